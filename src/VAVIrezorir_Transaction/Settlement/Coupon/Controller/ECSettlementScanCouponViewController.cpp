/*
 * Runs the coupon scanning page: a scanned code, or the right button as an empty result, passes
 * through one delivery point that stops the camera, calls scanResultBlock and then leaves the
 * page. Leaving waits for any running navigation transition and happens only while this page is on
 * top. The manual button takes another way, which never calls the block: it goes back to a code
 * page directly below, or puts a new one in this page's place.
 */
#include "ECSettlementScanCouponViewController.h"

#include "ECSettlementCouponCodeViewController.h"
#include "ECSettlementDeductionStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNNavigationViewController.h"

#include <QPushButton>

namespace {
constexpr int kScanCouponBar = 60;
// The extra 34 lie below the button, which keeps the height of 60 at the top of the bar on both
// kinds of screen.
constexpr int kScanCouponBarHomeIndicator = 94;
} // namespace

ECSettlementScanCouponViewController::ECSettlementScanCouponViewController(QWidget *parent)
    : QNBaseScanController(parent)
{
}

void ECSettlementScanCouponViewController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    namespace S = ECSettlementDeductionStyle;
    setTitle(QStringLiteral("扫描优惠券"));
    setScanHint(QStringLiteral("扫描客户出示的优惠券二维码"));
    rightNavcBarBtn->setText(QStringLiteral("不使用"));

    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("scanCouponBottomBar"));
    S::setBackground(m_bottomBar, S::hex(S::kWhite));
    m_manualButton = new QPushButton(QStringLiteral("手动查找"), m_bottomBar);
    m_manualButton->setObjectName(QStringLiteral("scanCouponManual"));
    m_manualButton->setFlat(true);
    m_manualButton->setFont(S::systemFont(18));
    m_manualButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:%1;}")
                                      .arg(S::theme(S::kMainOneId).name()));
    connect(m_manualButton, &QPushButton::clicked, this, [this] { handleManualButtonClicked(); });
    // A resize that came before the bar existed was skipped, so the first placing is done here.
    placeBottomBar();
}

void ECSettlementScanCouponViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseScanController::resizeEvent(event);
    placeBottomBar();
}

void ECSettlementScanCouponViewController::placeBottomBar()
{
    // A resize can arrive before viewDidLoad has built the bar.
    if (!m_bottomBar)
        return;
    const int barHeight = PZIphoneAdaptation::isIPhoneX() ? kScanCouponBarHomeIndicator : kScanCouponBar;
    m_bottomBar->setGeometry(0, height() - barHeight, width(), barHeight);
    m_manualButton->setGeometry(0, 0, width(), kScanCouponBar);
    // Keeps the bar above sibling widgets that would otherwise cover it.
    m_bottomBar->raise();
}

void ECSettlementScanCouponViewController::scanResultWithText(const QString &text)
{
    QNBaseScanController::scanResultWithText(text);
    deliver(text);
}

void ECSettlementScanCouponViewController::rightNavcBarButtonDidClickedEvent()
{
    // "不使用" is a scan that read nothing.
    deliver(std::nullopt);
}

void ECSettlementScanCouponViewController::deliver(const std::optional<QString> &code)
{
    // The camera may read the same code again before the page has gone: one result per opening.
    if (m_delivered)
        return;
    // Set before the callback runs, so a scan or a button press that arrives from inside the
    // callback is dropped too.
    m_delivered = true;
    stopScan();
    // The callback is free to change the stack and may destroy this page; no member is touched
    // after it unless the page still lives.
    QPointer<ECSettlementScanCouponViewController> self(this);
    if (scanResultBlock)
        scanResultBlock(code);
    if (!self)
        return;
    leaveIfOnTop();
}

void ECSettlementScanCouponViewController::leaveIfOnTop()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // A running transition drops pops: leave once it is over, unless the receiver has taken the
    // stack past this page meanwhile.
    if (nav->isTransitionRunning() || nav->viewTransitionInProgress()) {
        QPointer<ECSettlementScanCouponViewController> self(this);
        const auto retry = [self] {
            if (self)
                self->leaveIfOnTop();
        };
        // Either signal may be the one that ends the wait. If both fire, the second call does no
        // harm: it checks the transition and the top page afresh.
        connect(nav, &QNNavigationViewController::transitionFinished, this, retry, Qt::SingleShotConnection);
        connect(nav, &QNNavigationViewController::viewControllerDidAppear, this, retry, Qt::SingleShotConnection);
        return;
    }
    // When the receiver has already put another page on top, a pop would remove that page instead
    // of this one.
    if (nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

void ECSettlementScanCouponViewController::handleManualButtonClicked()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const QList<QWidget *> pages = nav->viewControllers();
    const qsizetype index = pages.indexOf(this);
    // With the stack [list, code page, scan page] the index is 2 and the page at 1 is a code page,
    // so a pop returns to it and no second one is stacked. Index 0 has no page below, and -1 means
    // this page is not in the stack.
    if (index > 0 && qobject_cast<ECSettlementCouponCodeViewController *>(pages.at(index - 1))) {
        nav->popViewControllerAnimated(true);
        return;
    }
    // The typed entry takes this page's place: once covered, the scan page leaves the stack.
    auto *codePage = new ECSettlementCouponCodeViewController;
    codePage->setType(1);
    nav->pushViewController(codePage, false);
    // Without this the code page's hand-back would land on the scan page again.
    QList<QWidget *> stack = nav->viewControllers();
    // The stack is read after the push so that it holds the new page. This page is taken out only
    // if the push really put the code page on top; otherwise the stack stays as it is.
    if (nav->topViewController() == codePage && stack.removeOne(this))
        nav->setViewControllers(stack, false);
}

#include "moc_ECSettlementScanCouponViewController.cpp"
