/*
 * Keeps an integer within limits and shows it in an editable field between a minus and a plus
 * button. Button taps, typed text, setValue and changes of the limits all end in applyRequest,
 * which clamps the request, updates the field and the buttons and then calls the owner's
 * callbacks. Only button taps ask valueShouldChanged first. m_value is what counts; the field may
 * differ from it for a while as the user types a number below the minimum.
 */
#include "QNStepper.h"

#include "QNImageAsset.h"
#include "QNWidgetControlsStyle.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {
namespace ControlsStyle = QNWidgetControlsStyle;

// The field's text read as C's integer conversion reads it: the leading digits, 0 when there
// are none; a number past the 64-bit range saturates (and is then clamped to the maximum).
qint64 stepperLeadingInteger(const QString &text)
{
    // Leading spaces and one sign are accepted, and reading stops at the first other character: "
    // -12ab" gives -12, an empty text 0.
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9'; ++i) {
        const int digit = text.at(i).unicode() - '0';
        // Tested before multiplying, so the value itself cannot overflow. After 922337203685477580
        // a 7 still fits and gives the largest 64-bit number, while an 8 saturates.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// current ± step without overflowing. A step past the 64-bit range is a request beyond every
// limit: `beyond` says which way (+1 above, -1 below, 0 none).
qint64 stepperSaturatingAdd(qint64 a, qint64 b, int *beyond)
{
    qint64 result = 0;
    *beyond = 0;
    // Overflow needs both numbers to have the same sign, so the sign of b tells the direction. The
    // flag is needed because a saturated result can equal a limit and would then pass for an
    // ordinary value in range.
    if (!__builtin_add_overflow(a, b, &result))
        return result;
    *beyond = b > 0 ? 1 : -1;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}
} // namespace

QNStepper::QNStepper(QWidget *parent)
    : QWidget(parent)
{
    setup();
}

QNStepper::~QNStepper() = default;

void QNStepper::setup()
{
    setObjectName(QStringLiteral("QNStepper"));
    m_minusBtn = new QPushButton(this);
    m_minusBtn->setObjectName(QStringLiteral("minusBtn"));
    m_plusBtn = new QPushButton(this);
    m_plusBtn->setObjectName(QStringLiteral("plusBtn"));
    m_textField = new QLineEdit(this);
    m_textField->setObjectName(QStringLiteral("textField"));
    for (QPushButton *button : {m_minusBtn, m_plusBtn}) {
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    m_textField->setAlignment(Qt::AlignCenter);
    m_textField->setFrame(false);
    // The stepper's border runs behind the field, so the field paints no ground of its own.
    QPalette fieldPalette = m_textField->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    m_textField->setPalette(fieldPalette);
    // The number pad: digits only.
    m_textField->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")),
                                                              m_textField));
    m_textField->setInputMethodHints(Qt::ImhDigitsOnly);
    // The field's own size hint is ignored; it takes the width the buttons leave.
    m_textField->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // textEdited reports only the user's edits, so the setText in displayValue does not come back
    // here as a new request.
    connect(m_textField, &QLineEdit::textEdited, this, &QNStepper::textFieldDidChange);
    connect(m_textField, &QLineEdit::editingFinished, this, &QNStepper::textFieldDidEndEditing);
    connect(m_minusBtn, &QPushButton::clicked, this, &QNStepper::minus);
    connect(m_plusBtn, &QPushButton::clicked, this, &QNStepper::plus);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(ControlsStyle::kStepperGap);
    m_layout->addWidget(m_minusBtn);
    m_layout->addWidget(m_textField, 1);
    m_layout->addWidget(m_plusBtn);

    // The fields are set directly, not through the setters, so building the stepper runs no
    // clamping. Until the owner sets limits, the whole 64-bit range is allowed.
    m_value = 0;
    m_minimumValue = std::numeric_limits<qint64>::min();
    m_maximumValue = std::numeric_limits<qint64>::max();
    m_stepValue = 1;
    setInputable(true);
    setBorderColor(ControlsStyle::stepperBorderColor());
    setBtnWidth(ControlsStyle::kStepperButtonWidth);
    setBorderWidth(0);
    setTextFieldWidth(ControlsStyle::kStepperFieldWidth);
    setTextFieldTextColor(ControlsStyle::stepperTextColor());
    setTextFieldFont(ControlsStyle::systemFont(ControlsStyle::kStepperFontSize, true));
    m_minusNormalImage = QNImageAsset::imageNamed(QStringLiteral("btn_minus_normal"));
    m_plusNormalImage = QNImageAsset::imageNamed(QStringLiteral("btn_plus_normal"));
    m_minusDisableImage = QNImageAsset::imageNamed(QStringLiteral("btn_minus_disable"));
    m_plusDisableImage = QNImageAsset::imageNamed(QStringLiteral("btn_plus_disable"));
    // The earlier refresh in setBtnWidth ran before the pictures were loaded, so the icons are
    // made again here.
    refreshButtonIcons();
    displayValue(m_value);
}

// The request is passed as the old value too, so valueDidChanged is called only when clamping
// alters it. With a maximum of 10, setting 5 is not reported, while setting 12 calls valueDidMax
// and then valueDidChanged(12, 10).
void QNStepper::setValue(qint64 value) { changeValue(value, value); }

void QNStepper::setMinimumValue(qint64 minimumValue)
{
    m_minimumValue = minimumValue;
    // Applies the current value again under the new limit: a value of 3 with a new minimum of 5
    // becomes 5 and is reported as a change from 3 to 5. The buttons are brought up to date as
    // well.
    changeValue(m_value, m_value);
}

void QNStepper::setMaximumValue(qint64 maximumValue)
{
    m_maximumValue = maximumValue;
    changeValue(m_value, m_value);
}

void QNStepper::setInputable(bool inputable)
{
    m_inputable = inputable;
    // The field still shows the value; it only stops taking touches and the focus.
    m_textField->setAttribute(Qt::WA_TransparentForMouseEvents, !inputable);
    m_textField->setFocusPolicy(inputable ? Qt::StrongFocus : Qt::NoFocus);
    m_textField->setReadOnly(!inputable);
}

void QNStepper::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void QNStepper::setBorderWidth(double width)
{
    m_borderWidth = width;
    update();
}

void QNStepper::setBtnWidth(double width)
{
    m_btnWidth = width;
    // A negative width counts as 0, since a widget cannot have one.
    const int w = qMax(0, qRound(width));
    m_minusBtn->setFixedWidth(w);
    m_plusBtn->setFixedWidth(w); // the plus button follows the minus button's width
    refreshButtonIcons();
    updateGeometry();
}

void QNStepper::setTextFieldWidth(double width)
{
    // This width enters only the size hint. The field's real width is whatever the layout has left
    // between the buttons.
    m_textFieldWidth = width;
    updateGeometry();
}

void QNStepper::setTextFieldTextColor(const QColor &color)
{
    m_textFieldTextColor = color;
    QPalette palette = m_textField->palette();
    palette.setColor(QPalette::Text, color);
    m_textField->setPalette(palette);
}

void QNStepper::setTextFieldFont(const QFont &font)
{
    m_textFieldFont = font;
    m_textField->setFont(font);
}

void QNStepper::setMinusNormalImage(const QImage &image)
{
    m_minusNormalImage = image;
    refreshButtonIcons();
}

void QNStepper::setPlusNormalImage(const QImage &image)
{
    m_plusNormalImage = image;
    refreshButtonIcons();
}

void QNStepper::setMinusDisableImage(const QImage &image)
{
    m_minusDisableImage = image;
    refreshButtonIcons();
}

void QNStepper::setPlusDisableImage(const QImage &image)
{
    m_plusDisableImage = image;
    refreshButtonIcons();
}

void QNStepper::refreshButtonIcons()
{
    const auto iconOf = [](const QImage &normal, const QImage &disabled) {
        QIcon icon;
        // Null pictures are left out. With no disabled picture, Qt derives a greyed one from the
        // normal picture.
        if (!normal.isNull())
            icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
        if (!disabled.isNull())
            icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
        return icon;
    };
    const int side = qMax(0, qRound(m_btnWidth));
    m_minusBtn->setIcon(iconOf(m_minusNormalImage, m_minusDisableImage));
    m_plusBtn->setIcon(iconOf(m_plusNormalImage, m_plusDisableImage));
    m_minusBtn->setIconSize(QSize(side, side));
    m_plusBtn->setIconSize(QSize(side, side));
}

void QNStepper::minus()
{
    // -step itself overflows for the smallest step; that is a step up past the range.
    int beyond = 0;
    const qint64 proposed = m_stepValue == std::numeric_limits<qint64>::min()
                                ? stepperSaturatingAdd(m_value, std::numeric_limits<qint64>::max(), &beyond)
                                : stepperSaturatingAdd(m_value, -m_stepValue, &beyond);
    step(proposed, beyond);
}

void QNStepper::plus()
{
    // The step may be negative, and the buttons then work the other way round: with a step of -2,
    // plus takes 5 to 3.
    int beyond = 0;
    const qint64 proposed = stepperSaturatingAdd(m_value, m_stepValue, &beyond);
    step(proposed, beyond);
}

void QNStepper::step(qint64 proposed, int beyond)
{
    // The owner is asked about the unclamped number: at 9 with a step of 5 and a maximum of 10 it
    // sees 14, and if it agrees the value becomes 10. A refusal leaves value, field and buttons
    // untouched.
    if (valueShouldChanged && !valueShouldChanged(m_value, proposed))
        return;
    applyRequest(m_value, proposed, beyond);
}

void QNStepper::changeValue(qint64 from, qint64 to) { applyRequest(from, to, 0); }

void QNStepper::applyRequest(qint64 from, qint64 to, int beyond)
{
    // Copies: a callback may replace the stepper's callbacks or the limits.
    const qint64 min = m_minimumValue;
    const qint64 max = m_maximumValue;
    // The limit callbacks are for requests beyond a limit, not for reaching it. With a minimum of
    // 0, going from 2 to 0 only disables the minus button, while a request for -1 shows 0 and
    // calls valueDidMin. The value is stored before the callback runs, so the callback can read
    // it.
    if (to < min || beyond < 0) {
        displayValue(min);
        m_minusBtn->setEnabled(false);
        m_plusBtn->setEnabled(true);
        if (valueDidMin)
            valueDidMin();
    } else if (to > max || beyond > 0) {
        displayValue(max);
        m_minusBtn->setEnabled(true);
        m_plusBtn->setEnabled(false);
        if (valueDidMax)
            valueDidMax();
    } else if (to == min || to == max) {
        displayValue(to);
        // When both limits are equal, this turns both buttons off.
        m_minusBtn->setEnabled(to != min);
        m_plusBtn->setEnabled(to != max);
    } else {
        displayValue(to);
        m_minusBtn->setEnabled(true);
        m_plusBtn->setEnabled(true);
    }
    // Compares with the value as it stands after the limit callback, which may itself have changed
    // it. A request clamped back to where it started is not reported as a change.
    if (m_value != from && valueDidChanged)
        valueDidChanged(from, m_value);
}

void QNStepper::displayValue(qint64 v)
{
    m_value = v;
    const QString text = QString::number(v);
    // Setting the text moves the cursor to the end, so an unchanged text is left alone. Typing 5
    // after a "0" gives "05", which is read as 5 and rewritten as "5".
    if (m_textField->text() != text)
        m_textField->setText(text);
}

void QNStepper::textFieldDidChange(const QString &text)
{
    const qint64 typed = stepperLeadingInteger(text);
    // A number below the minimum may be the first digits of one within the range (minimum 10:
    // "1" on the way to "15"), so it is left as typed until editing ends; anything above the
    // maximum can only grow, so it is clamped at once.
    if (typed < m_minimumValue) {
        // An empty field at a minimum of 0 or less reads as 0, which is in range; it shows "0".
        return;
    }
    // With limits of 1 and 99, typing "100" turns into 99 at once. Clearing the field reads as 0,
    // which is below the minimum, so it stays empty and the old value is kept.
    changeValue(m_value, typed);
}

void QNStepper::textFieldDidEndEditing()
{
    // Settles what typing left open: with a minimum of 10, a field left at "1" becomes 10 and
    // valueDidMin is called.
    changeValue(m_value, stepperLeadingInteger(m_textField->text()));
}

QSize QNStepper::sizeHint() const
{
    // Two buttons, the two gaps beside the field and the wanted field width: buttons of 30, gaps
    // of 5 and a field of 40 make 110.
    const int width = 2 * qRound(m_btnWidth) + 2 * ControlsStyle::kStepperGap + qRound(m_textFieldWidth);
    return QSize(width, qMax(qRound(m_btnWidth), m_textField->sizeHint().height()));
}

void QNStepper::paintEvent(QPaintEvent *)
{
    if (m_borderWidth <= 0)
        return;
    QPainter painter(this);
    QPen pen(m_borderColor);
    pen.setWidthF(m_borderWidth);
    painter.setPen(pen);
    // A pen paints half its width on each side of the line, so the rectangle is moved in by half.
    // Otherwise the outer half of the border would be cut off at the widget's edge.
    const double half = m_borderWidth / 2;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

#include "moc_QNStepper.cpp"
