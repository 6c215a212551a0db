/*
 * Judges the workbench permission when the view loads and again after a store change, and lets the
 * answer decide what follows: doingNormalSomething when it is granted, the no-permission alert
 * when it is not. m_isChangeStore ties the steps together: loadjudgeJurisdiction sets it,
 * reloadTabbar does nothing without it, and doingNormalSomething clears it after the rebuild.
 * Answers arrive through callbacks that hold the page by QPointer, because the page may be gone by
 * then. The view model's state block shows or hides the notice bar, and m_noticeClosing shields a
 * running close from a second tap and from resizes.
 */
#include "ECBaseWorkBenchController.h"

#include "ASCollectionData.h"
#include "CTMediator.h"
#include "CTMediator_QNMessageNotice.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECAlertController.h"
#include "ECBaseWorkBenchNoticeView.h"
#include "ECCurrencySetting.h"
#include "ECMainTabBarController.h"
#include "ECPVSelectStoreController.h"
#include "ECWorkBenchPrinter.h"
#include "ECWorkBenchViewModel.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"
#include "QNHttpTool.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNPlistUtil.h"
#include "QNScreen.h"
#include "QNSVP.h"
#include "QNTabBarViewController.h"
#include "QNUserDefaults.h"

#include <QMetaObject>
#include <QShowEvent>
#include <QVariantAnimation>

namespace {
// noticeFrame picks one of the two by isIPhoneX(). The second is 34 larger, so the notice bar sits
// 34 points higher on those devices.
constexpr int kECWorkBenchTabBarHeight = 49;
constexpr int kECWorkBenchTabBarHeightX = 83;

void ecWorkBenchToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, {});
}
} // namespace

ECBaseWorkBenchController::ECBaseWorkBenchController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    if (!QNBaseWorkbenchViewModel::hasToastHandler())
        QNBaseWorkbenchViewModel::setToastHandler(ecWorkBenchToast);
    // The notice bar asks whether notifications are allowed; tests or the platform layer may
    // have installed their own answer already.
    auto hooks = QNBaseWorkbenchViewModel::deviceHooks();
    if (!hooks.isAllowedNotification) {
        hooks.isAllowedNotification = [] { return QNCommonTool::isAllowedNotification(); };
        QNBaseWorkbenchViewModel::setDeviceHooks(hooks);
    }
    // This already creates the view model, through autoDotCommonParams, so viewModelWithVC
    // receives a page whose subclass part is not yet constructed.
    reSetCommonParams();
}

// Defined here because the header only forward-declares ECWorkBenchViewModel, and unique_ptr needs
// the complete type to delete it.
ECBaseWorkBenchController::~ECBaseWorkBenchController() = default;

ECWorkBenchViewModel *ECBaseWorkBenchController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECWorkBenchViewModel>(this);
    return m_viewModel.get();
}

ECBaseWorkBenchNoticeView *ECBaseWorkBenchController::noticeView()
{
    // m_noticeView is a QPointer, so it turns null if the bar is destroyed and the next call
    // builds a new one. The bar is a child of the page, which deletes it.
    if (!m_noticeView) {
        m_noticeView = new ECBaseWorkBenchNoticeView(this);
        m_noticeView->setGeometry(noticeFrame());
        m_noticeView->hide();
    }
    return m_noticeView;
}

QVariantMap ECBaseWorkBenchController::autoDotCommonParams()
{
    return viewModel()->autoDotCommonParams();
}

QString ECBaseWorkBenchController::autoDotPlistName()
{
    return QStringLiteral("VAVIrezorirDot_plist.pz");
}

void ECBaseWorkBenchController::reSetCommonParams()
{
    const QVariant configuration =
        QNPlistUtil::decryptPlistJsonWithPath(QNPlistUtil::bundlePathForResource(autoDotPlistName()));
    // A configuration that does not decode to a map is passed on as nullopt, not as an empty map,
    // so the collector can tell the two apart.
    auto *statistics = ASCollectionData::sharedASCollectionData();
    statistics->loadConfigurationDic(configuration.typeId() == QMetaType::QVariantMap
                                         ? std::optional(configuration.toMap())
                                         : std::nullopt);
    statistics->updateCommonParams(QNHttpTool::settingBasiDotParams(autoDotCommonParams()));
}

void ECBaseWorkBenchController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    QNNotificationCenter::defaultCenter().addObserver(this, QNAccountCheckMerchantStatus,
                                                      [this](const QNNotification &) { merchantStatusDidChanged(); });
    // The state block and the bar's button handler are installed before the permission is judged,
    // so they are in place whenever its callbacks run.
    _defaultSettings();
    _addSubViews();
    _judgeJurisdiction();
    ECCurrencySetting::queryDefaultCurrency();
}

void ECBaseWorkBenchController::_defaultSettings()
{
    QPointer<ECBaseWorkBenchController> page(this);
    viewModel()->notificationViewStatesBlock = [page](const QString &message, bool noticeHidden, bool goSettingHidden) {
        if (!page)
            return;
        // The title and the settings button are updated even when the bar is to stay hidden; the
        // geometry is reset only when it is to be shown.
        ECBaseWorkBenchNoticeView *bar = page->noticeView();
        bar->setNoticeTitle(message);
        bar->setSetBtnHidden(goSettingHidden);
        if (!noticeHidden) {
            // A bar closed earlier slid down; it comes back at its place.
            bar->setGeometry(page->noticeFrame());
            bar->raise();
        }
        bar->setVisible(!noticeHidden);
    };
}

void ECBaseWorkBenchController::_addSubViews()
{
    ECBaseWorkBenchNoticeView *bar = noticeView();
    bar->raise();
    QPointer<ECBaseWorkBenchController> page(this);
    bar->setNoticeBtnActionBlock([page](qint64 index) {
        if (page)
            page->noticeBtnAction(index);
    });
}

void ECBaseWorkBenchController::_judgeJurisdiction()
{
    QPointer<ECBaseWorkBenchController> page(this);
    viewModel()->judgeJurisdictionWithBeginBlock(
        [page] {
            if (page)
                page->showLoading();
        },
        [page](bool permitted, int) {
            if (!page)
                return;
            page->hideLoading();
            // Stored before the branch, so that the hooks run below already read the new
            // permission.
            page->m_isHaveWorkbenchJurisdiction = permitted;
            if (permitted) {
                page->doingNormalSomething();
            } else {
                page->reloadTabbar();
                page->shownoJurisdictionAlert();
            }
            // Checked again because the branch above may have replaced the tab bar that holds this
            // page. What follows runs for a granted and a refused permission alike.
            if (!page)
                return;
            page->prepareMessageAuth();
            CTMediator_QNMessageNotice::messageNoticInitialize();
        });
}

void ECBaseWorkBenchController::doingNormalSomething()
{
    // Must come before m_isChangeStore is cleared, or reloadTabbar would return early and the old
    // tab bar would stay after a store change.
    reloadTabbar();
    requestMerchantGlobalInfo();
    m_isChangeStore = false;
    CTMediator_VAVIrezorir::removeCustomerTagVersionNumber();
}

void ECBaseWorkBenchController::loadjudgeJurisdiction()
{
    // Set before the check, so that either outcome rebuilds the tab bar: the first callback
    // through the new judgement, the second directly, followed by the alert.
    m_isChangeStore = true;
    QPointer<ECBaseWorkBenchController> page(this);
    viewModel()->checkHasStoreIdBlock(
        [page] {
            if (page)
                page->ec_judgeJurisdiction();
        },
        [page] {
            if (!page)
                return;
            page->reloadTabbar();
            if (page)
                page->shownoJurisdictionAlert();
        });
}

void ECBaseWorkBenchController::ec_judgeJurisdiction()
{
    // Message notices are shut down and the stored permissions dropped before judging, so nothing
    // from the previous store carries over. The callback in _judgeJurisdiction starts the notices
    // again.
    CTMediator_QNMessageNotice::messageNoticExit();
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    QNUserDefaults::setBool(false, QString::fromLatin1(ECTurnCommissionAccountDetailsKey));
    _judgeJurisdiction();
}

void ECBaseWorkBenchController::changeStoresBtnAction()
{
    QPointer<ECBaseWorkBenchController> page(this);
    // loadjudgeJurisdiction is virtual, so a subclass's override runs when a store is picked.
    const CTMediatorBlock selected = [page](const QVariant &) {
        if (page)
            page->loadjudgeJurisdiction();
    };
    const CTMediatorBlock emptyStore = [page](const QVariant &) {
        if (!page)
            return;
        // Walks up from the page to the nearest e-commerce tab bar and has it select the profile
        // page. Without such an ancestor nothing happens.
        for (QWidget *w = page->parentWidget(); w; w = w->parentWidget()) {
            if (auto *tabBar = qobject_cast<ECMainTabBarController *>(w)) {
                tabBar->performSelectProfileController();
                return;
            }
        }
    };
    ECPVSelectStoreController::open(this, {selected, emptyStore}, true);
}

void ECBaseWorkBenchController::reloadTabbar()
{
    // On an ordinary first load the flag is false and the tab bar stays. This also ends the cycle
    // after a rebuild: a new workbench page judges again when it loads, but its own flag starts
    // false, so it does not rebuild once more.
    if (!m_isChangeStore)
        return;
    ECMainTabBarController::reloadRootTabBar();
}

void ECBaseWorkBenchController::requestMerchantGlobalInfo()
{
    // Both callbacks are empty: the page does not react to success or failure, and the caller is
    // not told when the request ends.
    viewModel()->requestMerchantGlobalInfoSuccessBlock([] {}, [](const QString &) {});
}

void ECBaseWorkBenchController::prepareMessageAuth()
{
    m_isHasPushAuth = viewModel()->hasPushAuth();
}

void ECBaseWorkBenchController::merchantStatusDidChanged()
{
    const bool overdue = viewModel()->isSolutionOverdue();
    QNLog(QStringLiteral("merchant solution overdue: %1").arg(overdue ? QStringLiteral("YES") : QStringLiteral("NO")));
}

void ECBaseWorkBenchController::noticeBtnAction(qint64 index)
{
    if (index == 0) {
        QNJumpVCViewModel::viewController(this, QString::fromLatin1(kMessageConfigPage), QVariantMap());
        return;
    }
    // Indexes other than 0 and 1 are ignored, and so is a second close while the first still runs;
    // otherwise the second slide would start from a half-moved position and judgeCloseEvent would
    // run twice.
    if (index != 1 || m_noticeClosing)
        return;
    ECBaseWorkBenchNoticeView *bar = noticeView();
    const QRect from = bar->geometry();
    m_noticeClosing = true;
    QPointer<ECBaseWorkBenchController> page(this);
    // Shared by the animated and the immediate close. The flag is cleared first, so that if
    // judgeCloseEvent brings the bar back, resizes and a new close work on it again.
    auto finish = [page] {
        if (!page)
            return;
        page->m_noticeClosing = false;
        page->noticeView()->hide();
        page->viewModel()->judgeCloseEvent();
    };
    const int ms = PZAnimationClock::milliseconds(kNoticeCloseSeconds);
    // With no animation time the bar jumps to its end position, but finish still goes through the
    // clock, so both paths complete by callback and not inside noticeBtnAction.
    if (ms <= 0) {
        bar->move(from.x(), from.y() + ECBaseWorkBenchNoticeView::kBarHeight);
        PZAnimationClock::after(0, this, finish);
        return;
    }
    // Slides the bar down by its own height; x stays as it was at the start. The animation deletes
    // itself when it stops, so no pointer to it is kept.
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(from.y());
    animation->setEndValue(from.y() + ECBaseWorkBenchNoticeView::kBarHeight);
    QPointer<ECBaseWorkBenchNoticeView> target(bar);
    connect(animation, &QVariantAnimation::valueChanged, bar, [target, from](const QVariant &value) {
        if (target)
            target->move(from.x(), value.toInt());
    });
    connect(animation, &QVariantAnimation::finished, this, finish);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECBaseWorkBenchController::shownoJurisdictionAlert()
{
    QPointer<ECBaseWorkBenchController> page(this);
    auto *alert = ECAlertController::alertControllerWithTitle(
        QStringLiteral("温馨提示"), QStringLiteral("您暂无工作台管理权限\n请联系店铺管理员或重新选择门店"),
        QStringLiteral("ECGuide_WB_Bgimage"), QStringLiteral("选择门店"), 2, [page](qint64) {
            // The base showSelectStoreController is empty, so the button leads to a store choice
            // only in a subclass that overrides it.
            if (page)
                page->showSelectStoreController();
        });
    alert->showFromParentVC(this);
}

// Messages load only once the permission is granted and no store change is under way. Before the
// first answer m_isHaveWorkbenchJurisdiction is false, so an early appearance skips them; the
// printer and mediator calls run regardless.
void ECBaseWorkBenchController::viewWillAppear()
{
    // The page hides the bar by its own preference (set at construction): hiding the stack's
    // bar would take the back button from every page pushed over the workbench.
    if (m_isHaveWorkbenchJurisdiction && !m_isChangeStore)
        doingLoadMessage();
    ECWorkBenchPrinter::autoConnectLastPrinter();
    CTMediator_VAVIrezorir::clearInstance();
}

void ECBaseWorkBenchController::showEvent(QShowEvent *event)
{
    QNBaseTableViewController::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and do not count as the page appearing.
    if (!event->spontaneous())
        viewWillAppear();
}

void ECBaseWorkBenchController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    // A closing bar is left to its animation, and a hidden one gets its place when the state block
    // shows it. isHidden() is used because a bar meant to be shown must also follow a resize while
    // the page itself is off screen.
    if (m_noticeView && !m_noticeClosing && !m_noticeView->isHidden())
        m_noticeView->setGeometry(noticeFrame());
}

QRect ECBaseWorkBenchController::noticeFrame() const
{
    // Placed against the screen: the bar's top edge sits 30 points above the tab bar's top.
    const int tabBarHeight = PZIphoneAdaptation::isIPhoneX() ? kECWorkBenchTabBarHeightX : kECWorkBenchTabBarHeight;
    // With a screen height of 812, a bar height of 30 and the tab bar height of 83, screenY is 812
    // - 30 - 83 = 699. If the page starts 44 below the window's top, its own y becomes 699 - 44 =
    // 655.
    const int screenY = int(QNScreen::mainScreenHeight()) - ECBaseWorkBenchNoticeView::kBarHeight - tabBarHeight;
    const QWidget *top = window();
    // Screen and window are taken to share the same top edge. A page that is its own window has no
    // offset.
    const int pageTop = top && top != this ? mapTo(top, QPoint(0, 0)).y() : 0;
    return QRect(0, screenY - pageTop, int(QNScreen::mainScreenWidth()), ECBaseWorkBenchNoticeView::kBarHeight);
}

#include "moc_ECBaseWorkBenchController.cpp"
