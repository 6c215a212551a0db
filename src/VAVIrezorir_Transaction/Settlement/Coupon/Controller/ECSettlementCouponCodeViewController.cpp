/*
 * Takes one code from typing or from a pushed scan page and hands it back exactly once before
 * leaving the navigation stack. The arguments must be set before viewDidLoad, which reads them to
 * choose the texts, the scan button and the prefilled code. The use button, the return key, the
 * bar button and the scan result all end in backActionWithCode, which sends the result to the
 * receiver and then pops the page. Geometry is computed by hand in placeViews, which runs again on
 * each resize and each keyboard change.
 */
#include "ECSettlementCouponCodeViewController.h"

#include "QNPageOpen.h"

#include "ECSettlementDeductionStyle.h"
#include "ECSettlementScanCouponViewController.h"
#include "PZIphoneAdaptation.h"
#include "QNNavigationViewController.h"
#include "SoftKeyboard.h"
#include "UIBarButtonItem_Extension.h"
#include "UIResponder_Callback.h"

#include <QLineEdit>
#include <QPushButton>
#include "QNHandOffMap.h"

namespace {
constexpr int kCodeFieldTop = 15;
constexpr int kCodeFieldHeight = 50;
constexpr int kCodeSide = 15;
constexpr int kCodeScanWidth = 60;
constexpr int kCodeBottomBarHeight = 60;
constexpr double kCodeHomeIndicator = 34;
constexpr double kCodeDisabledAlpha = 0.3;
} // namespace

ECSettlementCouponCodeViewController *ECSettlementCouponCodeViewController::open(QWidget *from, const Args &args,
                                                                                 bool animated)
{
    return qnOpenPage<ECSettlementCouponCodeViewController>(from, args, animated);
}

// Stores the values only; once viewDidLoad has run, a new type no longer changes the title or the
// scan button, though backActionWithCode still reads it.
void ECSettlementCouponCodeViewController::setArgs(const Args &args)
{
    setType(args.type);
    setUsedCode(args.usedCode);
}

ECSettlementCouponCodeViewController::ECSettlementCouponCodeViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

ECSettlementCouponCodeViewController::~ECSettlementCouponCodeViewController() = default;

void ECSettlementCouponCodeViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    namespace S = ECSettlementDeductionStyle;
    const bool couponCode = m_type == 1;
    setWindowTitle(couponCode ? QStringLiteral("优惠券") : QStringLiteral("优惠码"));

    QPointer<ECSettlementCouponCodeViewController> self(this);
    auto *item = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("不使用"), [self](QAbstractButton *) {
        // No value means that no code is to be used, which differs from handing back an empty
        // text.
        if (self)
            self->backActionWithCode(std::nullopt);
    });
    QNNavigationViewController::setRightBarButtonItem(this, item);
    m_unuseButton = qobject_cast<QAbstractButton *>(item->customView());

    auto *fieldBox = new QWidget(this);
    fieldBox->setObjectName(QStringLiteral("couponCodeFieldBox"));
    S::setBackground(fieldBox, S::hex(S::kWhite));
    m_inputView = new QLineEdit(fieldBox);
    m_inputView->setObjectName(QStringLiteral("couponCodeInput"));
    m_inputView->setFrame(false);
    m_inputView->setFont(S::systemFont(15));
    m_inputView->setPlaceholderText(couponCode ? QStringLiteral("请输入优惠券券码") : QStringLiteral("请输入优惠码的码值"));
    m_inputView->setText(m_usedCode);
    // Connected after the prefill above, so setting the code in use doesn't count as an edit and
    // doesn't enable the button.
    connect(m_inputView, &QLineEdit::textChanged, this, [this] { updateUseButton(); });
    // The return key hands back whatever the field holds, an empty text included.
    connect(m_inputView, &QLineEdit::returnPressed, this, [this] {
        m_inputView->clearFocus();
        backActionWithCode(m_inputView->text());
    });

    m_scanButton = new QPushButton(QStringLiteral("扫码"), fieldBox);
    m_scanButton->setObjectName(QStringLiteral("couponCodeScan"));
    m_scanButton->setFlat(true);
    m_scanButton->setFont(S::systemFont(14));
    S::setTextColor(m_scanButton, S::theme(S::kMainOneId));
    m_scanButton->setVisible(couponCode);
    connect(m_scanButton, &QPushButton::clicked, this, [this] { handleScanButtonClicked(); });

    m_bottomView = new QWidget(this);
    m_bottomView->setObjectName(QStringLiteral("couponCodeBottom"));
    S::setBackground(m_bottomView, S::hex(S::kWhite));
    m_useButton = new QPushButton(QStringLiteral("使用"), m_bottomView);
    m_useButton->setObjectName(QStringLiteral("couponCodeUse"));
    m_useButton->setFont(S::systemFont(18));
    m_useButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
                                   .arg(S::theme(S::kMainOneId).name(), S::hex(S::kWhite).name())
                                   .arg(S::kConfirmButtonRadius));
    connect(m_useButton, &QPushButton::clicked, this, [this] { handleUseButtonClicked(); });
    // The bar starts disabled, also when the code in use fills the field: only an edit enables it.
    m_useButton->setEnabled(false);
    S::setAlpha(m_useButton, kCodeDisabledAlpha);

    // The on-screen keyboard lifts the bottom bar onto it while the page lives.
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this,
            [this](double height, double) { keyboardHeightChanged(height); });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this, [this](double) { keyboardHeightChanged(0); });
    placeViews();
}

void ECSettlementCouponCodeViewController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Focus is taken on the first show only, so coming back from the scan page doesn't move it
    // into the field again.
    if (!m_focusTaken && m_inputView) {
        m_focusTaken = true;
        m_inputView->setFocus(Qt::OtherFocusReason);
    }
}

void ECSettlementCouponCodeViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeViews();
}

void ECSettlementCouponCodeViewController::placeViews()
{
    // A resize may come before viewDidLoad has made the views; the field stands for all of them
    // here, since placeViews is first called there after the last one is made.
    if (!m_inputView)
        return;
    const int w = width();
    QWidget *box = m_inputView->parentWidget();
    box->setGeometry(0, kCodeFieldTop, w, kCodeFieldHeight);
    // isVisibleTo answers correctly even while the page itself is still hidden, where isVisible
    // would be false. At a width of 375 the field is 285 wide beside the scan button (375 - 15 -
    // 60 - 15) and 345 without it.
    const int fieldRight = m_scanButton->isVisibleTo(box) ? w - kCodeSide - kCodeScanWidth : w - kCodeSide;
    m_inputView->setGeometry(kCodeSide, 0, qMax(0, fieldRight - kCodeSide), kCodeFieldHeight);
    m_scanButton->setGeometry(w - kCodeSide - kCodeScanWidth, 0, kCodeScanWidth, kCodeFieldHeight);
    // On phones with a home indicator the bar grows from 60 to 94; the button keeps its place at
    // the top, so the extra strip lies below it.
    const int barHeight = kCodeBottomBarHeight + int(PZIphoneAdaptation::isIPhoneX() ? kCodeHomeIndicator : 0);
    m_bottomView->setGeometry(0, height() - int(m_bottomViewBottomConstraints) - barHeight, w, barHeight);
    namespace S = ECSettlementDeductionStyle;
    m_useButton->setGeometry(S::kConfirmButtonSide, S::kConfirmButtonTop, qMax(0, w - 2 * S::kConfirmButtonSide),
                             S::kConfirmButtonHeight);
}

void ECSettlementCouponCodeViewController::updateUseButton()
{
    const bool filled = !m_inputView->text().isEmpty();
    m_useButton->setEnabled(filled);
    ECSettlementDeductionStyle::setAlpha(m_useButton, filled ? 1.0 : kCodeDisabledAlpha);
}

void ECSettlementCouponCodeViewController::keyboardHeightChanged(double height)
{
    // The bar rests on the keyboard; the keyboard already covers the home indicator's strip.
    const double indicator = PZIphoneAdaptation::isIPhoneX() ? kCodeHomeIndicator : 0;
    // With a keyboard height of 336 and an indicator of 34 the offset is 302. The 94 high bar then
    // has its lower 34 behind the keyboard and its upper 60 directly above it. qMax keeps the bar
    // from sinking below the page when the keyboard is lower than the indicator.
    m_bottomViewBottomConstraints = height > 0 ? qMax(0.0, height - indicator) : 0;
    placeViews();
}

void ECSettlementCouponCodeViewController::handleUseButtonClicked()
{
    m_inputView->clearFocus();
    backActionWithCode(m_inputView->text());
}

void ECSettlementCouponCodeViewController::handleScanButtonClicked()
{
    m_inputView->clearFocus();
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    auto *scan = new ECSettlementScanCouponViewController;
    QPointer<ECSettlementCouponCodeViewController> self(this);
    // The scan page may outlive this one, hence the guarded pointer. Its result takes the same
    // path as a typed code, and a scan result without a value is handed back as no code.
    scan->scanResultBlock = [self](const std::optional<QString> &code) {
        if (self)
            self->backActionWithCode(code);
    };
    nav->pushViewController(scan, true);
}

void ECSettlementCouponCodeViewController::backActionWithCode(const std::optional<QString> &code)
{
    // One hand-back per opening: a second tap while the page leaves would price the order twice.
    if (m_handedBack)
        return;
    // Set before the callback runs, so a nested call made during the hand-back returns at once.
    m_handedBack = true;
    // Type 1 is sent as "coupon" and any other type as "code". The "code" key is left out when
    // there is no value: the unuse button on a coupon page sends just the type, while the return
    // key on an empty field sends the type and an empty code.
    QVariantMap params{{QStringLiteral("type"), m_type == 1 ? QStringLiteral("coupon") : QStringLiteral("code")}};
    if (code)
        params.insert(QStringLiteral("code"), *code);
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QString::fromLatin1(kReceiverClassName)}, params);
    leaveAfterHandBack();
}

void ECSettlementCouponCodeViewController::leaveAfterHandBack()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const QList<QWidget *> pages = nav->viewControllers();
    // On a stack of settlement page, this page and scan page the index is 1, so the pop goes to
    // page 0 and removes both upper pages. Testing index > 0 also covers -1, when this page isn't
    // on the stack, and keeps index - 1 in range.
    const qsizetype index = pages.indexOf(this);
    // A hand-back from a scan started here: the scan page and this page both leave, back to the
    // page below this one.
    if (qobject_cast<ECSettlementScanCouponViewController *>(nav->topViewController()) && index > 0) {
        nav->popToViewController(pages.at(index - 1), true);
        return;
    }
    // If some other page is on top, nothing is popped, so a page that isn't part of this flow
    // stays open.
    if (nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

ECSettlementCouponCodeViewController::Args ECSettlementCouponCodeViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // Keys that are absent leave the defaults of Args in place; the taken list is what tells them
    // apart from values that were given.
    map.take("type", args.type);
    map.take("usedCode", args.usedCode);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSettlementCouponCodeViewController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // Without this check, a map holding only "usedCode" would reset a type of 1 to the default 0.
    if (taken.contains(QLatin1String("type")))
        setType(args.type);
    if (taken.contains(QLatin1String("usedCode")))
        setUsedCode(args.usedCode);
    return taken;
}

#include "moc_ECSettlementCouponCodeViewController.cpp"
