/*
 * Takes a consumption amount and, if wanted, a part of it that is excluded from discounts, then
 * opens the settlement page with both. viewDidLoad() builds the widgets, after which
 * configureBaseData() gives them their currency sign, limits and callbacks. Typing only switches
 * the confirm button on or off; the amounts themselves are checked when it is clicked. The page's
 * bottom margin follows the soft keyboard so that the button stays above it.
 */
#include "ECConsumeHomeViewController.h"

#include "ECConsumeSettlementViewController.h"
#include "QNPageOpen.h"
#include "ECDecimal.h"
#include "ECDiscountInputView.h"
#include "ECSettlementStyle.h"
#include "PZViewAnimation.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "SoftKeyboard.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A typed amount; none when it is not a number above 0.
ECDecimal ecConsumeHomeAmount(const QString &text)
{
    // Callers test isSet(), so an empty field, "0" and "-5" all count as no amount.
    const ECDecimal amount = ECDecimal::fromString(text.trimmed());
    return amount.isPositive() ? amount : ECDecimal();
}

QLabel *ecConsumeHomeUnitLabel(QWidget *parent, double size)
{
    auto *label = new QLabel(parent);
    label->setFont(ECSettlementStyle::systemFont(size, true));
    ECSettlementStyle::setTextColor(label, ECSettlementStyle::theme(ECSettlementStyle::kMainColorId));
    return label;
}

} // namespace


ECConsumeHomeViewController::Args ECConsumeHomeViewController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    Args args;
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // Nothing is read from the map, so the list of taken keys is emptied.
    if (taken)
        taken->clear();
    return args;
}

QStringList ECConsumeHomeViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECConsumeHomeViewController::setArgs(const Args &args)
{
    // Without a store in the arguments the page keeps the one it has. Set it before viewDidLoad(),
    // because the currency sign is read from it there and not refreshed later.
    if (args.store)
        store = *args.store;
}

ECConsumeHomeViewController::ECConsumeHomeViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

void ECConsumeHomeViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("消费"));
    ECSettlementStyle::setBackground(this, ECSettlementStyle::hex(ECSettlementStyle::kWhite));

    auto *page = new QVBoxLayout(this);
    // Kept because keepConfirmAbove() moves the button by changing this layout's bottom margin.
    m_pageLayout = page;
    page->setContentsMargins(15, 20, 15, int(kConfirmRestingBottom));
    page->setSpacing(12);

    auto *consumeTitle = new QLabel(QStringLiteral("消费金额"), this);
    consumeTitle->setFont(ECSettlementStyle::systemFont(14));
    ECSettlementStyle::setTextColor(consumeTitle, ECSettlementStyle::theme(ECSettlementStyle::kMainTwoId));
    page->addWidget(consumeTitle);
    auto *consumeRow = new QHBoxLayout;
    m_consumeAmountUnit = ecConsumeHomeUnitLabel(this, 30);
    m_consumeInputView = new ECDiscountInputView(this);
    m_consumeInputView->setObjectName(QStringLiteral("consumeInputView"));
    m_consumeInputView->setMinimumHeight(50);
    m_consumeInputView->setPlaceholder(QStringLiteral("请输入消费金额"));
    consumeRow->addWidget(m_consumeAmountUnit);
    consumeRow->addWidget(m_consumeInputView, 1);
    page->addLayout(consumeRow);

    m_notJoinBgView = new QWidget(this);
    m_notJoinBgView->setFixedHeight(kNotJoinClosedHeight);
    auto *notJoin = new QVBoxLayout(m_notJoinBgView);
    notJoin->setContentsMargins(0, 0, 0, 0);
    m_notJoinButton = new QPushButton(QStringLiteral("输入不参与优惠金额"), m_notJoinBgView);
    m_notJoinButton->setObjectName(QStringLiteral("notJoinButton"));
    m_notJoinButton->setCheckable(true);
    m_notJoinButton->setFlat(true);
    m_notJoinButton->setFixedHeight(kNotJoinClosedHeight);
    notJoin->addWidget(m_notJoinButton, 0, Qt::AlignLeft);
    auto *notJoinRow = new QHBoxLayout;
    m_notJoinAmountUnit = ecConsumeHomeUnitLabel(m_notJoinBgView, 20);
    m_notJoinInputView = new ECDiscountInputView(m_notJoinBgView);
    m_notJoinInputView->setObjectName(QStringLiteral("notJoinInputView"));
    m_notJoinInputView->setMinimumHeight(40);
    m_notJoinInputView->setPlaceholder(QStringLiteral("请输入不参与优惠金额"));
    notJoinRow->addWidget(m_notJoinAmountUnit);
    notJoinRow->addWidget(m_notJoinInputView, 1);
    notJoin->addLayout(notJoinRow);
    page->addWidget(m_notJoinBgView);
    // The stretch takes the spare height and pushes the confirm button down to the bottom margin,
    // which is why changing that margin moves the button.
    page->addStretch(1);

    m_confirmButton = new QPushButton(QStringLiteral("确认"), this);
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_confirmButton->setFixedHeight(44);
    // updateConfirmButtonStatus() looks this effect up on the button to dim it; the button owns
    // it.
    m_confirmButton->setGraphicsEffect(new QGraphicsOpacityEffect(m_confirmButton));
    page->addWidget(m_confirmButton);

    connect(m_notJoinButton, &QPushButton::clicked, this, [this] { handleClickNotJoinButtonAction(); });
    connect(m_confirmButton, &QPushButton::clicked, this, [this] { handleClickConfirmButtonAction(); });
    // Must follow the creation of both inputs and the confirm button, as it reads and sets them
    // without null checks.
    configureBaseData();
    registerForKeyboardNotifications();
}

void ECConsumeHomeViewController::registerForKeyboardNotifications()
{
    // The connections end with the page, which is how the observers go when it is destroyed.
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this,
            [this](double height, double duration) { keepConfirmAbove(height, duration); });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this,
            [this](double duration) { keepConfirmAbove(kConfirmRestingBottom, duration); });
}

// Slides the button from where it stands now to `bottom` by interpolating the margin, for the
// keyboard's showing and hiding alike.
void ECConsumeHomeViewController::keepConfirmAbove(double bottom, double duration)
{
    const double from = m_confirmBottom;
    // Each keyboard change takes a new ticket, so an animation still running from an earlier one
    // stops writing the margin and the two do not fight.
    const QNLatestRequest::Ticket generation = m_keyboardRequests.next();
    QPointer<ECConsumeHomeViewController> self(this);
    PZViewAnimation::animate(this, duration, [self, from, bottom, generation](double t) {
        if (!self || !generation.isLatest())
            return;
        // Stored unrounded at every step, so an interrupting animation starts from the current
        // place. From 20 to 300, t = 0.5 gives 160.
        self->m_confirmBottom = from + (bottom - from) * t;
        QMargins margins = self->m_pageLayout->contentsMargins();
        margins.setBottom(int(std::lround(self->m_confirmBottom)));
        self->m_pageLayout->setContentsMargins(margins);
    });
}

void ECConsumeHomeViewController::configureBaseData()
{
    updateConfirmButtonStatus();
    const QString &sign = store.currencySign;
    m_consumeAmountUnit->setText(sign);
    m_notJoinAmountUnit->setText(sign);

    // Only the consumption field gets limits here. The excluded amount has no fixed ceiling: it is
    // measured against the consumption amount on confirm.
    m_consumeInputView->setMaximumValue(kMaximumAmount);
    m_consumeInputView->setMinimumValue(0.01);
    m_consumeInputView->setIsShowUnit(false);
    m_consumeInputView->setValueFont(ECSettlementStyle::numberFont(30));
    QPointer<ECConsumeHomeViewController> self(this);
    // The callback is stored in the input view, so it holds a guarded pointer and does nothing
    // once the page is gone.
    m_consumeInputView->observeTextFieldValueChangedBlock = [self](const QString &) {
        if (self)
            self->updateConfirmButtonStatus();
    };
    m_consumeInputView->becomeFirstResponder();

    m_notJoinInputView->setValueFont(ECSettlementStyle::numberFont(20));
    m_notJoinInputView->setIsShowUnit(false);
    m_notJoinInputView->observeTextFieldValueChangedBlock = [self](const QString &) {
        if (self)
            self->updateConfirmButtonStatus();
    };
    m_notJoinBgView->setFixedHeight(kNotJoinClosedHeight);
    m_notJoinInputView->setVisible(false);
    m_notJoinAmountUnit->setVisible(false);
}

void ECConsumeHomeViewController::updateConfirmButtonStatus()
{
    // Any text in either field enables the button, even one that is no valid amount; the click
    // handler does the real check.
    const bool enabled = !m_consumeInputView->value().trimmed().isEmpty()
                         || !m_notJoinInputView->value().trimmed().isEmpty();
    m_confirmButton->setEnabled(enabled);
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_confirmButton->graphicsEffect()))
        effect->setOpacity(enabled ? 1.0 : 0.3);
}

void ECConsumeHomeViewController::handleClickNotJoinButtonAction()
{
    // The button is checkable: the click has already flipped its state.
    const bool open = m_notJoinButton->isChecked();
    m_notJoinBgView->setFixedHeight(open ? kNotJoinOpenHeight : kNotJoinClosedHeight);
    m_notJoinInputView->setVisible(open);
    m_notJoinAmountUnit->setVisible(open);
    // Cleared on opening and on closing, so an amount typed earlier cannot be sent from the hidden
    // field. The button is then refreshed directly, as this text may have been the only one.
    m_notJoinInputView->setValue(QString());
    updateConfirmButtonStatus();
    if (open)
        m_notJoinInputView->becomeFirstResponder();
    else
        m_notJoinInputView->resignFirstResponder();
}

void ECConsumeHomeViewController::handleClickConfirmButtonAction()
{
    m_consumeInputView->resignFirstResponder();
    m_notJoinInputView->resignFirstResponder();
    const ECDecimal consume = ecConsumeHomeAmount(m_consumeInputView->value());
    const ECDecimal notJoin = ecConsumeHomeAmount(m_notJoinInputView->value());
    // Both bounds are allowed: 0.01 and 100000 pass, 100000.01 is refused. The bounds are built
    // from text to be compared as decimals, without a double's rounding.
    if (!consume.isSet() || consume.compare(ECDecimal::fromString(QStringLiteral("0.01"))) < 0
        || consume.compare(ECDecimal::fromString(QStringLiteral("100000"))) > 0) {
        QNSVP::showSVPWithType(1, QStringLiteral("请输入0.01~100000的金额"), 2, true, nullptr);
        return;
    }
    // An unset excluded amount skips this test. Equal amounts pass: with 50 consumed, 50 may be
    // excluded but 50.01 may not.
    if (notJoin.isSet() && notJoin.compare(consume) > 0) {
        QNSVP::showSVPWithType(1, QStringLiteral("不参与优惠金额不能超出消费金额"), 2, true, nullptr);
        return;
    }
    auto *settlement = new ECConsumeSettlementViewController;
    // A reference into the new page's own request, so the two assignments below fill it directly.
    // They come before the push so that the page has its amounts when it is shown.
    ECConsumeSettlementParamsConsumeDiscountInfoModel &amounts =
        settlement->viewModel()->requestModel().consumeBizInfo.consumeDiscountInfo;
    amounts.costAmount = consume;
    amounts.partNotParticipateAmount = notJoin;
    // The settlement page was created without a parent, so if there is no navigation controller to
    // push it on, it has to be deleted here.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->pushViewController(settlement, true);
    else
        delete settlement;
}

// Empties both amounts for a new entry, which disables the confirm button again. The
// excluded-amount area stays open or closed as it was.
void ECConsumeHomeViewController::reStartOperation()
{
    m_consumeInputView->setValue(QString());
    m_notJoinInputView->setValue(QString());
    updateConfirmButtonStatus();
}

#include "moc_ECConsumeHomeViewController.cpp"
