/*
 * Asks for an amount of money in a box over a dimmed backdrop. Typing is filtered edit by edit
 * through textFieldShouldChangeCharacters, and confirmAction checks the whole text again, because
 * some edits that pass the filter still give an unusable amount. A valid amount goes to
 * inputCallBack as text and the pop-up stays open, while cancelling closes and deletes it. It is
 * created through loadDisposeInputPopView, which sets the currency sign and the size, and then
 * opened with show().
 */
#include "ECApptDisposeInputPopView.h"

#include "QNMoney.h"
#include "ECApptHandleStyle.h"
#include "ECEditGateTextField.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
namespace Style = ECApptHandleStyle;

void apptPopToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}
} // namespace

ECApptDisposeInputPopView::ECApptDisposeInputPopView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ECApptDisposeInputPopView"));
    m_box = new QWidget(this);
    m_box->setObjectName(QStringLiteral("inputBox"));
    Style::setBackground(m_box, Style::hex(Style::kWhite));

    m_titleLabel = new QLabel(QStringLiteral("到店消费金额"), m_box);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(Style::systemFont(16, true));
    Style::setTextColor(m_titleLabel, Style::theme(Style::kMainTwoId));

    m_signLabel = new QLabel(m_box);
    m_signLabel->setObjectName(QStringLiteral("signLabel"));
    m_signLabel->setFont(Style::systemFont(18, true));
    Style::setTextColor(m_signLabel, Style::theme(Style::kMainTwoId));

    m_moneyTextField = new ECEditGateTextField(m_box);
    m_moneyTextField->setObjectName(QStringLiteral("moneyTextField"));
    m_moneyTextField->setPlaceholderText(QStringLiteral("请输入消费金额"));
    m_moneyTextField->setFont(Style::systemFont(16));
    m_moneyTextField->setFrame(false);
    m_moneyTextField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The gate runs before each edit and a false answer drops that edit. Capturing this is fine
    // for lifetime, as the field is a descendant of the pop-up and is destroyed with it.
    m_moneyTextField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return textFieldShouldChangeCharacters(location, length, replacement);
    };
    // The return key only ends editing.
    connect(m_moneyTextField, &QLineEdit::returnPressed, m_moneyTextField, [this] { m_moneyTextField->clearFocus(); });

    m_fieldLine = new QWidget(m_box);
    Style::setBackground(m_fieldLine, Style::hex(Style::kLine));

    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_box);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setFlat(true);
    m_cancelButton->setFont(Style::systemFont(16));
    Style::setTextColor(m_cancelButton, Style::theme(Style::kMainFourId));
    connect(m_cancelButton, &QPushButton::clicked, this, &ECApptDisposeInputPopView::cancelAction);

    m_confirmButton = new QPushButton(QStringLiteral("确定"), m_box);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_confirmButton->setFlat(true);
    m_confirmButton->setFont(Style::systemFont(16, true));
    Style::setTextColor(m_confirmButton, Style::theme(Style::kMainOneId));
    connect(m_confirmButton, &QPushButton::clicked, this, &ECApptDisposeInputPopView::confirmAction);
}

// Covers the parent's area as it is at this moment; a later resize of the parent is not followed
// here. The view is not shown yet, so the caller can set its callbacks before calling show().
ECApptDisposeInputPopView *ECApptDisposeInputPopView::loadDisposeInputPopView(QWidget *parent, const QString &currencySign)
{
    auto *view = new ECApptDisposeInputPopView(parent);
    view->m_signLabel->setText(currencySign);
    if (parent)
        view->setGeometry(parent->rect());
    return view;
}

// QWidget::show is not virtual, so this version runs only when called through this class's type. A
// call through a QWidget pointer would skip the raise and the focus.
void ECApptDisposeInputPopView::show()
{
    QWidget::show();
    raise();
    m_moneyTextField->setFocus(Qt::OtherFocusReason);
}

// Decides on one edit from the text before it and the replacement. The replacement must be empty,
// a single point or text that validateNick accepts. Only one point is allowed, and once two
// decimals are present nothing more can be inserted, though deleting and replacing still work.
bool ECApptDisposeInputPopView::textFieldShouldChangeCharacters(qsizetype location, qsizetype length,
                                                                const QString &replacement)
{
    Q_UNUSED(location);
    const QString text = m_moneyTextField->text();
    const QString point = QStringLiteral(".");
    if (!replacement.isEmpty() && replacement != point && !QNString::validateNick(replacement))
        return false;
    if (replacement == point) {
        if (text.contains(point))
            return false;
        // False is returned although the text has changed: the field already holds "0.", and
        // letting the edit through as well would add a second point.
        if (text.isEmpty()) {
            // A first point follows a zero: the field writes both itself.
            m_moneyTextField->setText(QStringLiteral("0."));
            return false;
        }
        // The digits behind the cursor are not counted, so a point put into "12345" after the 1
        // gives "1.2345". confirmAction turns that down.
        return true;
    }
    if (length > 0)
        return true;
    const qsizetype pointAt = text.indexOf(point);
    // With "12.34" the point is at 2 and the size is 5 = 2 + 3, so another digit is refused, even
    // before the point. "12.3" has size 4, so one more is let in.
    return !(pointAt >= 0 && text.size() == pointAt + 3);
}

// The checks run from the most specific message to the most general: empty, too many decimals,
// then unreadable or out of range. Each failure leaves the pop-up open with its text for
// correction.
void ECApptDisposeInputPopView::confirmAction()
{
    const QString text = m_moneyTextField->text();
    if (text.isEmpty()) {
        apptPopToast(QStringLiteral("请输入消费金额"));
        return;
    }
    // A pasted tail can bring a third decimal; an amount of a visit has cents at most.
    if (QNMoney::hasMoreThanTwoDecimals(text)) {
        apptPopToast(QStringLiteral("消费金额最多两位小数"));
        return;
    }
    const std::optional<QNMoney> money = QNMoney::fromText(text);
    // The limit is 99999999900 cents, which does not fit in 32 bits, hence the qint64 before the
    // multiplication. 999999999 passes and 999999999.01 is refused, as is zero.
    constexpr qint64 kMaxCents = qint64(999999999) * 100;
    if (!money || money->cents() <= 0 || money->cents() > kMaxCents) {
        apptPopToast(QStringLiteral("请输入0-999999999的数字"));
        return;
    }
    // The text is passed on as typed, not as the parsed amount. Closing the pop-up after this is
    // left to the callback.
    if (inputCallBack)
        inputCallBack(text);
}

void ECApptDisposeInputPopView::cancelAction()
{
    // Copied first, so the function stays alive while it runs even if the pop-up or its member
    // goes away. The view is hidden at once, but deleteLater waits for the event loop, because
    // this call comes from a click on one of its own child buttons.
    const auto callBack = cancelCallBack;
    hide();
    deleteLater();
    if (callBack)
        callBack();
}

// Fills only the translucent backdrop, so the parent shows through; the white box is a child and
// is painted on top.
void ECApptDisposeInputPopView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor backdrop(Qt::black);
    backdrop.setAlphaF(Style::kPopBackdropAlpha);
    painter.fillRect(rect(), backdrop);
}

void ECApptDisposeInputPopView::mousePressEvent(QMouseEvent *event)
{
    // Touches on the pop-up stay here: the sheet below would close on them.
    event->accept();
}

void ECApptDisposeInputPopView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBox();
}

void ECApptDisposeInputPopView::layoutBox()
{
    const int w = std::min(Style::kPopWidth, width() - 2 * Style::kSide);
    const int x = (width() - w) / 2;
    // This works out to half the view's height minus the box height, so the box ends at the
    // middle. With a height of 800 and a box of 200: 300 - 100 = 200, and the box spans 200 to
    // 400. A view lower than two box heights puts it at the top.
    const int y = std::max(0, (height() - Style::kPopHeight) / 2 - Style::kPopHeight / 2);
    m_box->setGeometry(x, y, w, Style::kPopHeight);
    m_titleLabel->setGeometry(0, 16, w, 24);
    const int fieldTop = 56;
    m_signLabel->setGeometry(Style::kSide + 5, fieldTop, 20, Style::kPopFieldHeight);
    m_moneyTextField->setGeometry(Style::kSide + 28, fieldTop, w - 2 * Style::kSide - 28, Style::kPopFieldHeight);
    m_fieldLine->setGeometry(Style::kSide, fieldTop + Style::kPopFieldHeight, w - 2 * Style::kSide, 1);
    const int buttonsTop = Style::kPopHeight - Style::kPopButtonHeight;
    m_cancelButton->setGeometry(0, buttonsTop, w / 2, Style::kPopButtonHeight);
    // Takes w - w / 2 so that an odd width leaves no gap: 301 splits into 150 and 151.
    m_confirmButton->setGeometry(w / 2, buttonsTop, w - w / 2, Style::kPopButtonHeight);
}

#include "moc_ECApptDisposeInputPopView.cpp"
