/*
 * Shows a bottom panel with one input field whose wording, keyboard and checks depend on the
 * pop-up's type, and hands the confirmed text to inputCallBack. Input is checked twice: the
 * field's shouldChange hook judges an edit before it is applied, and confirmAction checks the
 * whole text before it calls back and hides. The dimming of the confirm button runs beside these
 * checks and blocks nothing. The panel follows the soft keyboard through its show and hide
 * signals. The type has to be set before viewDidLoad, which builds the controls from it.
 */
#include "ECBatchPopViewController.h"

#include "ECEditGateTextField.h"
#include "ECGSStockPricesInputFilter.h"
#include "ECGSStockPricesStyle.h"
#include "QNSVP.h"
#include "QNString.h"
#include "SoftKeyboard.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {
namespace Style = ECGSStockPricesStyle;

// The dark panel with its rounded upper corners (the lower ones rest below the screen's edge).
class ECBatchPopPanel : public QWidget
{
public:
    using QWidget::QWidget;
    // Run on each resize, so the owner can place the panel's children without a layout class of
    // its own; may be empty.
    std::function<void()> layoutBlock;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (layoutBlock)
            layoutBlock();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Style::hex(Style::kBatchPanelColor));
        painter.drawRoundedRect(QRectF(rect()), Style::kBatchCornerRadius, Style::kBatchCornerRadius);
    }
};

struct ECBatchPopKind
{
    QString title;
    QString placeholder;
    bool showsSign = false;
    Qt::InputMethodHints keyboard = Qt::ImhNone;
};

// Types 1 and 2 are prices and show the currency sign, 3 is a stock count limited to digits. Any
// other type gets neutral wording and an unrestricted keyboard, and the input filter lets its
// edits through as well.
ECBatchPopKind batchPopKind(int type)
{
    switch (type) {
    case 1:
        return {QStringLiteral("批量设置销售价"), QStringLiteral("输入价格"), true, Qt::ImhFormattedNumbersOnly};
    case 2:
        return {QStringLiteral("批量设置市场价"), QStringLiteral("输入价格"), true, Qt::ImhFormattedNumbersOnly};
    case 3:
        return {QStringLiteral("批量设置库存"), QStringLiteral("输入库存"), false, Qt::ImhDigitsOnly};
    default:
        return {QStringLiteral("批量设置"), QStringLiteral("请输入"), false, Qt::ImhNone};
    }
}

void batchPopToast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, 2, true, nullptr);
}
} // namespace

ECBatchPopViewController::ECBatchPopViewController(QWidget *parent)
    : ECPopController(parent)
{
}

ECBatchPopViewController::~ECBatchPopViewController() = default;

QWidget *ECBatchPopViewController::popView()
{
    // Built on the first call and then reused, so it makes no difference whether the base class or
    // configUI asks first. The size is a starting value; the layout block follows later changes.
    if (!m_panel) {
        m_panel = new ECBatchPopPanel(this);
        m_panel->setObjectName(QStringLiteral("ECBatchPopView"));
        m_panel->resize(375, Style::kBatchPanelHeight);
    }
    return m_panel;
}

double ECBatchPopViewController::popViewCornerRadius() const
{
    return Style::kBatchCornerRadius;
}

void ECBatchPopViewController::viewDidLoad()
{
    ECPopController::viewDidLoad();
    // The order matters: addObserve connects to the text field that configUI creates.
    configUI();
    configKeyboard();
    addObserve();
}

void ECBatchPopViewController::configUI()
{
    QColor mask(Qt::black);
    mask.setAlphaF(Style::kBatchMaskAlpha);
    setMaskColor(mask);

    // Title, placeholder, sign and keyboard are fixed here, while the edit and confirm checks read
    // the type each time. Changing it later would leave the wording of one type with the rules of
    // another.
    const ECBatchPopKind kind = batchPopKind(type);
    QWidget *panel = popView();
    const QColor text = Style::hex(Style::kBatchTextColor);

    m_titleLabel = new QLabel(kind.title, panel);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(Style::systemFont(17, true));
    QPalette titlePalette = m_titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, text);
    m_titleLabel->setPalette(titlePalette);

    m_yangJiaoImageV = new QLabel(currencySign, panel);
    m_yangJiaoImageV->setObjectName(QStringLiteral("yangJiaoImageV"));
    m_yangJiaoImageV->setFont(Style::systemFont(20, true));
    m_yangJiaoImageV->setPalette(titlePalette);
    m_yangJiaoImageV->setVisible(kind.showsSign);

    m_countTF = new ECEditGateTextField(panel);
    m_countTF->setObjectName(QStringLiteral("countTF"));
    m_countTF->setFrame(false);
    m_countTF->setFont(Style::systemFont(Style::kBatchPlaceholderFontSize));
    m_countTF->setInputMethodHints(kind.keyboard);
    m_countTF->setPlaceholderText(kind.placeholder);
    QPalette fieldPalette = m_countTF->palette();
    fieldPalette.setColor(QPalette::Base, Qt::transparent);
    fieldPalette.setColor(QPalette::Text, text);
    fieldPalette.setColor(QPalette::PlaceholderText, Style::hex(Style::kBatchPlaceholderColor));
    m_countTF->setPalette(fieldPalette);
    // Installed before the field can take input, so typed edits pass the filter from the first
    // character.
    m_countTF->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return textFieldShouldChangeCharactersInRange(location, length, replacement);
    };

    auto *line = new QWidget(panel);
    line->setObjectName(QStringLiteral("lineView"));
    line->setAutoFillBackground(true);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::Window, Style::hex(Style::kBatchLineColor));
    line->setPalette(linePalette);

    m_confirmBtn = new QPushButton(QStringLiteral("确定"), panel);
    m_confirmBtn->setObjectName(QStringLiteral("confirmBtn"));
    // Without focus of its own, the button leaves it in the field when tapped, so a rejected
    // confirm does not close the keyboard.
    m_confirmBtn->setFocusPolicy(Qt::NoFocus);
    m_confirmBtn->setFont(Style::systemFont(16));
    // The radius of 22 is half the button's height of 44, which makes the ends round.
    m_confirmBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: 22px; }")
                                    .arg(text.name(), Style::hex(Style::kBatchConfirmColor).name()));
    // The opacity effect is what highlightConfirmBtnWithText looks up to dim the button; without
    // it the opacity would be stored but not seen.
    m_confirmBtn->setGraphicsEffect(new QGraphicsOpacityEffect(m_confirmBtn));
    connect(m_confirmBtn, &QPushButton::clicked, this, [this] { confirmAction(); });

    const bool showsSign = kind.showsSign;
    auto layout = [this, panel, line, showsSign] {
        const int w = panel->width();
        m_titleLabel->setGeometry(15, 20, w - 30, 24);
        m_yangJiaoImageV->setGeometry(30, 70, 22, 44);
        // The field starts further right when the sign is shown. On a panel 375 wide it runs from
        // 54 with a width of 291, or from 30 with a width of 315; both end 30 before the right
        // edge.
        const int fieldLeft = showsSign ? 54 : 30;
        m_countTF->setGeometry(fieldLeft, 70, w - 30 - fieldLeft, 44);
        line->setGeometry(30, 115, w - 60, 1);
        m_confirmBtn->setGeometry(30, 150, w - 60, 44);
    };
    // The cast holds because popView() creates the panel as an ECBatchPopPanel. The block is also
    // run once directly, since the panel may not be resized again before it is shown.
    static_cast<ECBatchPopPanel *>(panel)->layoutBlock = layout;
    layout();
    highlightConfirmBtnWithText(m_countTF->text());
}

void ECBatchPopViewController::configKeyboard()
{
    // The app has no keyboard manager that would shift the page: the panel moves itself.
}

void ECBatchPopViewController::addObserve()
{
    connect(m_countTF, &QLineEdit::textChanged, this, [this] { textDidChange(); });
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    // The keyboard object is shared and can outlive this pop-up; passing this as context ends the
    // connections when the pop-up is destroyed.
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this,
            [this](double height, double duration) { keyBoardWillShow(height, duration); });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this,
            [this](double duration) { keyBoardWillHide(duration); });
}

void ECBatchPopViewController::viewWillAppear()
{
    ECPopController::viewWillAppear();
    // The field can take the focus once the pop-up is on screen.
    QTimer::singleShot(0, this, [this] {
        if (isPresented() && m_countTF)
            m_countTF->setFocus(Qt::OtherFocusReason);
    });
}

void ECBatchPopViewController::viewWillDisappear()
{
    ECPopController::viewWillDisappear();
    // Giving up the focus also lets the soft keyboard go with the pop-up.
    if (m_countTF)
        m_countTF->clearFocus();
}

void ECBatchPopViewController::keyBoardWillShow(double height, double duration)
{
    // Negative moves up: a keyboard 300 high shifts the panel by -300, and hiding it brings the
    // shift back to 0. Signals that arrive while the pop-up is not presented are ignored, as the
    // keyboard may belong to another page.
    if (isPresented())
        animateTranslation(-height, duration);
}

void ECBatchPopViewController::keyBoardWillHide(double duration)
{
    if (isPresented())
        animateTranslation(0, duration);
}

void ECBatchPopViewController::textDidChange()
{
    highlightConfirmBtnWithText(m_countTF->text());
}

void ECBatchPopViewController::highlightConfirmBtnWithText(const QString &text)
{
    // Only dims: a price with decimals still confirms.
    m_confirmOpacity = QNString::isPureInt(text) ? 1.0 : 0.3;
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_confirmBtn ? m_confirmBtn->graphicsEffect() : nullptr))
        effect->setOpacity(m_confirmOpacity);
}

bool ECBatchPopViewController::isValid(const QString &text, const QString &regex)
{
    return ECGSStockPricesInputFilter::isValid(text, regex);
}

bool ECBatchPopViewController::textFieldShouldChangeCharactersInRange(qsizetype location, qsizetype length,
                                                                      const QString &replacement)
{
    // Deletions are accepted without a judgement, so the user can always shorten the text.
    if (replacement.isEmpty())
        return true;
    using Field = ECGSStockPricesInputFilter::Field;
    if (type != 1 && type != 2 && type != 3)
        return true;
    const Field field = type == 3 ? Field::Stock : Field::Price;
    // The filter receives the text as it was before the edit, together with the range to replace,
    // and can work out the result from them.
    const auto verdict = ECGSStockPricesInputFilter::judge(field, m_countTF ? m_countTF->text() : QString(),
                                                           location, length, replacement);
    // The toast depends on its own text, not on the verdict, so it appears whenever the filter
    // supplies one.
    if (!verdict.limitToast.isEmpty())
        batchPopToast(1, verdict.limitToast);
    return verdict.accepted;
}

// An empty result means the text may be confirmed. For type 3, "" asks for a quantity, "12.5" asks
// for a whole number and "12" passes. Every other type, including unknown ones, only has to be
// non-empty, since the format of a price was judged while typing.
QString ECBatchPopViewController::confirmationMessage(int type, const QString &text)
{
    if (type == 3) {
        if (text.isEmpty())
            return QStringLiteral("请输入库存数量");
        if (!QNString::isPureInt(text))
            return QStringLiteral("请输入正整数");
        return {};
    }
    if (text.isEmpty())
        return QStringLiteral("请输入价格");
    return {};
}

void ECBatchPopViewController::confirmAction()
{
    const QString text = m_countTF ? m_countTF->text() : QString();
    const QString message = confirmationMessage(type, text);
    if (!message.isEmpty()) {
        batchPopToast(2, message);
        return;
    }
    // The text is handed on as typed, without conversion to a number, so the receiver has to parse
    // it. This happens before hide(), and a rejected text returns earlier and leaves the pop-up
    // open for correction.
    if (inputCallBack)
        inputCallBack(type, text);
    hide();
}

#include "moc_ECBatchPopViewController.cpp"
