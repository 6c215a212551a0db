/*
 * Turns taps on two buttons and the end of typing in a number field into calls of one callback,
 * m_willChange. Taps call it directly with m_value plus or minus 1, while typed text travels from
 * the FocusOut filter through endTyping(), which parses and clamps it, to propose(). setValue() is
 * the one method that changes m_value, and it refreshes the text, visibility and enabled states
 * together. Bounds changed later therefore reach the buttons at the next setValue().
 * setStepperStyle() and setValue() both set the visibility of minus and field, so the later call
 * decides what shows.
 */
#include "ECGoodsStepper.h"

#include "ECOpenBillStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNSVP.h"
#include "UIButton_Block.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

namespace {

constexpr double kStepperButtonSide = 24;
constexpr double kStepperWideWidth = 55;
constexpr double kStepperFieldGap = 10;

// The integer the text starts with: its leading digits; a text that does not start with a digit
// (empty, letters, a blank or a sign first) gives 0, and digits too many for 64 bits give the
// largest 64-bit value.
qint64 ecStepperLeadingInteger(const QString &text)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const int digit = c.unicode() - '0';
        // Tested before multiplying, because signed overflow is undefined. With n =
        // 922337203685477580 a next digit 7 still fits and gives exactly kMax, while 8 lowers the
        // limit to ...579 and returns kMax.
        if (n > (kMax - digit) / 10)
            return kMax;
        n = n * 10 + digit;
    }
    return n;
}

} // namespace

ECGoodsStepper::ECGoodsStepper(QWidget *parent)
    : QWidget(parent)
{
    m_minusNormalImage = QNImageAsset::imageNamed(QN_PICTURE("ec_openbill_goods_minus.png"));
    m_plusNormalImage = QNImageAsset::imageNamed(QN_PICTURE("ec_openbill_goods_plus.png"));

    m_minusButton = new QNButton(this);
    m_minusButton->setImage(m_minusNormalImage);
    m_minusImageName = QStringLiteral("ec_openbill_goods_minus.png");
    m_plusButton = new QNButton(this);
    m_plusButton->setImage(m_plusNormalImage);
    m_plusImageName = QStringLiteral("ec_openbill_goods_plus.png");

    m_textField = new QLineEdit(this);
    m_textField->setFrame(false);
    m_textField->setAlignment(Qt::AlignCenter);
    m_textField->setInputMethodHints(Qt::ImhDigitsOnly);
    m_textField->setStyleSheet(QStringLiteral("QLineEdit { border-radius: 5px; background: %1; }")
                                   .arg(ECOpenBillStyle::hex(ECOpenBillStyle::StepperFieldBackground).name()));
    // The filter is how this widget learns that the field lost focus; without it typed numbers
    // would never be proposed.
    m_textField->installEventFilter(this);

    UIButton_Block::setEnlargeEdgeWithTop(m_minusButton, 10, 5, 10, 10);
    UIButton_Block::setEnlargeEdgeWithTop(m_plusButton, 10, 10, 10, 5);

    // No bound is checked here: a tap at the maximum is stopped by the disabled state that
    // setValue() gave the button. The minus button relies on the same.
    connect(m_plusButton, &QAbstractButton::clicked, this, [this] {
        if (m_willChange)
            m_willChange(this, m_value, m_value + 1);
    });
    connect(m_minusButton, &QAbstractButton::clicked, this, [this] {
        if (m_willChange)
            m_willChange(this, m_value, m_value - 1);
    });
    // The Done key ends typing; the end of typing (focus leaving) judges the text.
    connect(m_textField, &QLineEdit::returnPressed, this, [this] { m_textField->clearFocus(); });

    layoutChildren();
    m_minimumValue = 1;
    m_maximumValue = 99999;
    // Starts with the plus button alone: 0 hides minus and field. It comes after the bounds
    // because setValue() compares against them.
    setValue(0);
}

ECGoodsStepper::~ECGoodsStepper() = default;

QSize ECGoodsStepper::sizeHint() const
{
    return QSize(90, 24);
}

// Does not call m_willChange, so an owner can call it from inside that callback without a loop.
void ECGoodsStepper::setValue(qint64 value)
{
    m_value = value;
    m_textField->setText(QString::number(value));
    // The value and text are already in step here, so if hiding a focused field sends FocusOut,
    // endTyping() finds equal numbers and proposes nothing.
    applyVisibility(value != 0);
    // Above the minimum and below the maximum, not merely different from them: a value that an
    // owner set outside the bounds must not offer a step further out.
    m_minusButton->setEnabled(value > m_minimumValue);
    m_plusButton->setEnabled(value < m_maximumValue);
}

void ECGoodsStepper::applyVisibility(bool shown)
{
    m_minusButton->setVisible(shown);
    m_textField->setVisible(shown);
}

void ECGoodsStepper::setPlusImage(const QString &name)
{
    m_plusImageName = name;
    m_plusNormalImage = QNImageAsset::imageNamed(name);
    m_plusButton->setImage(m_plusNormalImage);
}

void ECGoodsStepper::setMinusImage(const QString &name)
{
    m_minusImageName = name;
    // An empty name means no picture, so the asset lookup is skipped and the button gets a null
    // image.
    m_minusNormalImage = name.isEmpty() ? QImage() : QNImageAsset::imageNamed(name);
    m_minusButton->setImage(m_minusNormalImage);
}

void ECGoodsStepper::setStepperStyle(qint64 style)
{
    m_stepperStyle = style;
    switch (style) {
    case 0:
        applyVisibility(false);
        setPlusImage(QN_PICTURE("ec_openbill_single_plus.png"));
        setMinusImage(QString());
        m_plusWidth = kStepperButtonSide;
        break;
    case 1:
        applyVisibility(true);
        setPlusImage(QN_PICTURE("ec_openbill_goods_plus"));
        setMinusImage(QN_PICTURE("ec_openbill_goods_minus"));
        m_plusWidth = kStepperButtonSide;
        break;
    case 2:
        applyVisibility(true);
        setPlusImage(QN_PICTURE("ec_openbill_single_plus"));
        setMinusImage(QN_PICTURE("ec_openbill_single_minus"));
        m_plusWidth = kStepperButtonSide;
        m_textField->setReadOnly(true);
        m_textField->setStyleSheet(QStringLiteral("QLineEdit { border-radius: 5px; background: %1; }")
                                       .arg(ECOpenBillStyle::hex(ECOpenBillStyle::StepperFieldReadOnly).name()));
        break;
    case 3:
        applyVisibility(false);
        setPlusImage(QN_PICTURE("ec_openbill_single_more_add"));
        setMinusImage(QString());
        m_plusWidth = kStepperWideWidth;
        break;
    default:
        break;
    }
    // A style can change m_plusWidth while the widget keeps its size, so no resize event would
    // move the children.
    layoutChildren();
}

void ECGoodsStepper::resetTextFieldValueToLastTime()
{
    m_textField->setText(QString::number(m_value));
}

void ECGoodsStepper::forbidInputView()
{
    m_textField->setReadOnly(true);
    ECOpenBillStyle::setTextColor(m_textField, ECOpenBillStyle::hex(ECOpenBillStyle::StepperForbiddenText));
}

void ECGoodsStepper::inputViewResignFirstResponder()
{
    if (m_textField->hasFocus())
        m_textField->clearFocus(); // the focus-out ends typing
}

void ECGoodsStepper::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void ECGoodsStepper::layoutChildren()
{
    const int w = width();
    const int h = height();
    const int side = int(kStepperButtonSide);
    const int plusW = int(m_plusWidth);
    const int y = (h - side) / 2;
    m_plusButton->setGeometry(w - plusW, y, plusW, side);
    m_minusButton->setGeometry(0, y, plusW, side);
    const int fieldX = plusW + int(kStepperFieldGap);
    // Minus gets the same width as plus, which keeps the field centred. At width 90 with 24-wide
    // buttons the field starts at 34 and is 90 - 24 - 10 - 34 = 22 wide; with 55-wide buttons the
    // result is -40, held at 0.
    const int fieldW = qMax(0, w - plusW - int(kStepperFieldGap) - fieldX);
    m_textField->setGeometry(fieldX, (h - 24) / 2, fieldW, 24);
}

bool ECGoodsStepper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textField && event->type() == QEvent::FocusOut)
        endTyping();
    // The event is passed on, so the line edit still does its own focus-out work.
    return QWidget::eventFilter(watched, event);
}

void ECGoodsStepper::endTyping()
{
    const qint64 n = ecStepperLeadingInteger(m_textField->text());
    if (n == m_value)
        return;
    // Empty or non-numeric text parses to 0 as well, so typing can never propose 0; the old number
    // returns instead.
    if (n == 0) {
        resetTextFieldValueToLastTime();
        return;
    }
    if (n > m_maximumValue) {
        QNSVP::showSVPWithType(1, QStringLiteral("最多可添加%1件").arg(m_maximumValue), 2.0, true, nullptr);
        m_textField->setText(QString::number(m_maximumValue));
    }
    // With bounds 1 to 10, typing 25 shows the toast, writes 10 and proposes 10. With a minimum of
    // 3, typing 2 proposes 3. The inner qMax keeps the range valid when the maximum is below the
    // minimum, since qBound needs ordered limits.
    propose(qBound(m_minimumValue, n, qMax(m_minimumValue, m_maximumValue)));
}

void ECGoodsStepper::propose(qint64 proposed)
{
    if (m_willChange)
        m_willChange(this, m_value, proposed);
}

#include "moc_ECGoodsStepper.cpp"
