/*
 * Runs the workbench page from the choice of a store to the header card. Loading the page checks
 * for a chosen store and opens the store list when there is none. Both store choosers end in
 * didSelectStore, which raises m_isChangeStore and starts the store-id check and then the
 * permission check. The hooks doingNormalSomething and haveNotWorkbenchJurisdiction rebuild the
 * tab bar after such a change, and the first also picks the card by scene type. Cards are built on
 * demand, kept and swapped by showHeader. Callbacks that may outlive the page hold a QPointer to
 * it and do nothing once it is gone.
 */
#include "ECWorkBenchViewController.h"

#include "AMUserInfoModel.h"
#include "CTMediator.h"
#include "CTMediator_QNMessageNotice.h"
#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_Market.h"
#include "ECAlertController.h"
#include "ECCollectionDataViewModel.h"
#include "ECCurrencySetting.h"
#include "ECGlobalVariable.h"
#include "ECMBSelectStoreController.h"
#include "ECMainTabBarController.h"
#include "ECPVSelectStoreController.h"
#include "ECWorkBenchBusinessHeaderController.h"
#include "ECWorkBenchPrinter.h"
#include "QNClassRegistry.h"
#include "QNCommonTool.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavcDoubleDeckTitleView.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "VAVIrezorirStyle.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMetaObject>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

ECWorkBenchViewController::ECWorkBenchViewController(QWidget *parent)
    : QNBaseWorkbenchController(parent)
{
    // The page draws its own title area.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

ECWorkBenchViewController::~ECWorkBenchViewController() = default;

// Built on first use and then kept, so the entries are loaded once for each page. The page owns
// the object; callers must not delete it.
ECWorkBenchViewModel *ECWorkBenchViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECWorkBenchViewModel>(this);
        // Runs after the member is set, so a call back into viewModel() during loading finds this
        // object instead of building a second one.
        m_viewModel->loadEntries();
    }
    return m_viewModel.get();
}

// An object that is not a QWidget fails the cast and reaches the base page as nullptr.
void ECWorkBenchViewController::setMessageButton(QObject *button)
{
    QNBaseWorkbenchController::setMessageButton(qobject_cast<QWidget *>(button));
}

ECWorkBenchBusinessHeaderController *ECWorkBenchViewController::headerController() const
{
    if (!m_currentHeaderController || m_currentHeaderController != m_businessHeader)
        return nullptr;
    return qobject_cast<ECWorkBenchBusinessHeaderController *>(m_currentHeaderController.data());
}

QVariantMap ECWorkBenchViewController::autoDotCommonParams()
{
    return viewModel()->autoDotCommonParams();
}

QVariantMap ECWorkBenchViewController::intoPZMiniAppSDKParams()
{
    // Without a store the key is left out altogether rather than sent with an empty value.
    const QString storeId = QNGlobalVariable::sharedQNGlobalVariable().storeId();
    if (storeId.isEmpty())
        return {};
    return {{QStringLiteral("storeId"), storeId}};
}

QString ECWorkBenchViewController::autoDotPlistName()
{
    return QStringLiteral("VAVIrezorirDot_plist.pz");
}

void ECWorkBenchViewController::viewDidLoad()
{
    QNBaseWorkbenchController::viewDidLoad();
    applyTitle(QStringLiteral("请选择"));
    ECCurrencySetting::queryDefaultCurrency();
    QPointer<ECWorkBenchViewController> page(this);
    ECWorkBenchViewModel::checkSelectedStoreBlock(
        [page](const QString &storeName) {
            if (page)
                page->applyTitle(storeName);
        },
        [page] {
            // Run once the page is on its stack, so the store list has a stack to go on.
            QTimer::singleShot(0, page, [page] {
                if (page)
                    page->pushStoreListController(false);
            });
        });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Coming back from the background brings at most a spontaneous show event, which showEvent
        // ignores, so the ranking check also hangs on the app becoming active. With the page as
        // context, the connection ends when the page does.
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                getRankingListActiveStatus();
        });
    }
}

// Until the subtitle is reported, the two-line title keeps its placeholder. The report itself
// copies workbenchTitle(), so a title set earlier is not lost.
void ECWorkBenchViewController::applyTitle(const QString &title)
{
    setWorkbenchTitle(title);
    // Once the guide's card has given its subtitle, the two-line title carries the page's title.
    if (m_doubleTitleView && m_subTitleReported)
        m_doubleTitleView->setTitle(workbenchTitle());
}

void ECWorkBenchViewController::judgeJurisdiction()
{
    // Without a store there is nothing to judge; the store choice starts the check.
    if (ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId().isEmpty())
        return;
    QNBaseWorkbenchController::judgeJurisdiction();
}

// The order matters. reloadTabbar acts only while m_isChangeStore is set, so the flag is cleared
// last; until then it also keeps showEvent from loading the figures of a store change that is
// still being handled.
void ECWorkBenchViewController::doingNormalSomething()
{
    QNBaseWorkbenchController::doingNormalSomething();
    QPointer<ECWorkBenchViewController> page(this);
    // Rebuilding the root tab bar can destroy this page, which lives inside it. No member may be
    // touched afterwards until the guarded pointer has been checked.
    reloadTabbar();
    if (!page)
        return;
    reSetCommonParams();
    chooseHeader();
    // Empty when the scene has no card or the card could not be made; there are no figures to load
    // then.
    if (m_currentHeaderController) {
        m_currentHeaderController->doingLoadMessage();
        // The appearance this start is part of needs no second load of the same figures.
        m_headerJustLoaded = true;
        // The zero timer fires once control is back in the event loop, so the flag covers just the
        // show events delivered before that.
        QTimer::singleShot(0, this, [this] { m_headerJustLoaded = false; });
    }
    m_isChangeStore = false;
}

// The kind is ignored: each refusal leads to the same alert.
void ECWorkBenchViewController::haveNotWorkbenchJurisdiction(int)
{
    QPointer<ECWorkBenchViewController> page(this);
    reloadTabbar();
    if (page)
        shownoJurisdictionAlert();
}

// The plain title opens the picker sheet, whereas the two-line title of a guide pushes the store
// list.
void ECWorkBenchViewController::titleViewTapAction()
{
    showSelectStoreController();
}

void ECWorkBenchViewController::itemAction(const std::shared_ptr<QNBaseWorkbenchModel> &model)
{
    // The community shop's entry reaches its share sheet through its table action
    // ("goToECGroupBuy_CommunityShop:") like every other entry.
    QNBaseWorkbenchController::itemAction(model);
    if (!model)
        return;
    // An entry without an elementid goes through the base action but is not reported.
    if (!model->elementid.isEmpty())
        dotAction(*model);
}

void ECWorkBenchViewController::dotAction(const QNBaseWorkbenchModel &model)
{
    QVariantMap params{{QStringLiteral("elementid"), model.elementid},
                       {QStringLiteral("storeid"), QNGlobalVariable::sharedQNGlobalVariable().storeId()}};
    // This entry alone carries two more ids. When userInfo() yields nothing, the key is still
    // sent, with an empty wid.
    if (model.elementid == QLatin1String("communityshop")) {
        const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo();
        params.insert(QStringLiteral("tuanleaderwid"), user ? user->wid : QString());
        params.insert(QStringLiteral("communityid"), ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId());
    }
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("workbench"), model.elementid,
                                                                     params);
}

// The title changes at once, while the tab bar and the header wait for the outcome of the
// permission check.
void ECWorkBenchViewController::didSelectStore(const QString &storeName)
{
    applyTitle(storeName);
    // Set before the check answers: the normal start that follows rebuilds the tab bar.
    m_isChangeStore = true;
    loadjudgeJurisdiction();
}

void ECWorkBenchViewController::loadjudgeJurisdiction()
{
    QPointer<ECWorkBenchViewController> page(this);
    viewModel()->checkHasStoreIdBlock(
        [page] {
            if (!page)
                return;
            CTMediator_QNMessageNotice::messageNoticExit();
            // The permissions are always those of the new store.
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
            page->judgeJurisdiction();
        },
        [page] {
            if (!page)
                return;
            // The reload may take the page with it, hence the second look at the pointer before
            // the alert is shown.
            page->reloadTabbar();
            if (page)
                page->shownoJurisdictionAlert();
        });
}

void ECWorkBenchViewController::showSelectStoreController()
{
    QPointer<ECWorkBenchViewController> page(this);
    // The block carries a QVariant, so the store's name is unwrapped here before the common path
    // in didSelectStore.
    const CTMediatorBlock selected = [page](const QVariant &storeName) {
        if (page)
            page->didSelectStore(storeName.toString());
    };
    // A new sheet each time; it is deleted after its close, or at once when it cannot come up.
    auto *picker = new ECMBSelectStoreController;
    picker->setSelectedStoreBlock(selected);
    picker->show();
    if (!picker->isPresented())
        picker->deleteLater();
}

void ECWorkBenchViewController::pushStoreListController(bool animated)
{
    QPointer<ECWorkBenchViewController> page(this);
    const CTMediatorBlock selected = [page](const QVariant &storeName) {
        if (page)
            page->didSelectStore(storeName.toString());
    };
    // With no store to choose from, the user is sent to the profile tab. The tab bar is looked up
    // through the parents at the time of the call, and without one nothing happens.
    const CTMediatorBlock emptyStore = [page](const QVariant &) {
        if (!page)
            return;
        for (QWidget *w = page->parentWidget(); w; w = w->parentWidget()) {
            if (auto *tabBar = qobject_cast<ECMainTabBarController *>(w)) {
                tabBar->performSelectProfileController();
                return;
            }
        }
    };
    // The two blocks are told apart by position alone: the choice first, the empty list second.
    ECPVSelectStoreController::open(this, {selected, emptyStore}, animated);
}

void ECWorkBenchViewController::shownoJurisdictionAlert()
{
    QPointer<ECWorkBenchViewController> page(this);
    // The block ignores its argument, so whichever button it reports, the picker opens.
    auto *alert = ECAlertController::alertControllerWithTitle(
        QStringLiteral("温馨提示"), QStringLiteral("您暂无工作台管理权限\n请联系店铺管理员或重新选择门店"),
        QStringLiteral("ECGuide_WB_Bgimage"), QStringLiteral("选择门店"), 2, [page](qint64) {
            if (page)
                page->showSelectStoreController();
        });
    alert->showFromParentVC(this);
}

// Reads the flag without clearing it; doingNormalSomething does that after the new header is in
// place. Callers must expect the page to be gone on return.
void ECWorkBenchViewController::reloadTabbar()
{
    if (!m_isChangeStore)
        return;
    ECMainTabBarController::reloadRootTabBar();
}

void ECWorkBenchViewController::getRankingListActiveStatus()
{
    // The app can become active while another page is on top, and no check is wanted then. The
    // test is by type, so another instance of this class would pass too.
    if (!qobject_cast<ECWorkBenchViewController *>(QNCommonTool::getCurrentVC()))
        return;
    CTMediator_VAVIrezorir_Market::getRankingListActiveStatus(
        {{QStringLiteral("showActivity"), false}, {QStringLiteral("fromCommon"), true}});
}

void ECWorkBenchViewController::chooseHeader()
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    // Each choice starts from the plain title, so moving from a guide to another role or scene
    // cannot leave the two-line title behind.
    showDoubleTitle(false);
    switch (global.sceneType()) {
    case 1:
    case 3:
        showHeader(businessHeader());
        break;
    case 2:
        if (global.isGuide()) {
            // The title view has to exist before the card is made: a subtitle reported while
            // m_doubleTitleView is empty is dropped, not kept for later.
            showDoubleTitle(true);
            showHeader(shoppingGuideHeader());
        } else {
            showHeader(businessHeader());
        }
        break;
    case 4:
        showHeader(groupBuyHeader());
        break;
    case 6:
        // This scene has no card, so the area shrinks to height 0 while cards already built stay
        // hidden for later use.
        showHeader(nullptr);
        break;
    default:
        // A scene this page does not know keeps whatever it showed.
        break;
    }
}

// Swaps the visible card. The old one leaves the layout and is hidden but not deleted, so coming
// back to it reuses the same widget; nullptr closes the area.
void ECWorkBenchViewController::showHeader(ECWorkBenchBaseHeaderController *header)
{
    QWidget *area = headerView();
    auto *layout = qobject_cast<QVBoxLayout *>(area->layout());
    if (!layout) {
        layout = new QVBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    if (m_currentHeaderController && m_currentHeaderController != header) {
        layout->removeWidget(m_currentHeaderController);
        m_currentHeaderController->hide();
    }
    // Set before the view is loaded, because a card's height callback is obeyed only while that
    // card is the current one.
    m_currentHeaderController = header;
    if (!header) {
        setHeaderAreaHeight(0);
        return;
    }
    // A card that was swapped out is no longer in the layout and is added again here. Changing the
    // parent hides a widget, so show() has to come after this step.
    if (layout->indexOf(header) < 0) {
        if (header->parentWidget() != area)
            header->setParent(area);
        layout->addWidget(header);
    }
    header->loadViewIfNeeded();
    header->show();
    // Read after loadViewIfNeeded, so the height is that of a loaded view. It also makes up for
    // reports dropped while the card was hidden.
    setHeaderAreaHeight(header->headerHeight());
}

void ECWorkBenchViewController::setHeaderAreaHeight(double height)
{
    // Rounds to whole pixels and never goes below zero: 120.6 gives 121 and -3 gives 0.
    headerView()->setFixedHeight(qMax(0, qRound(height)));
}

ECWorkBenchBaseHeaderController *ECWorkBenchViewController::businessHeader()
{
    // The pointer empties itself if the header is deleted along with its parent area, and the next
    // call then builds a new one.
    if (!m_businessHeader) {
        auto *header = new ECWorkBenchBusinessHeaderController(headerView());
        header->hide();
        QPointer<ECWorkBenchViewController> page(this);
        // A hidden header may still report a height, which must not resize the area under another
        // card. The raw header pointer is only compared here, never followed.
        header->setReloadHeaderHeight([page, header](double height) {
            if (page && page->m_currentHeaderController == header)
                page->setHeaderAreaHeight(height);
        });
        m_businessHeader = header;
    }
    return m_businessHeader;
}

// The card is made by class name, so no header of its class is needed here. If the name yields
// nothing or an object of another type, that object is deleted, nullptr is returned and the next
// call tries again.
ECWorkBenchBaseHeaderController *ECWorkBenchViewController::shoppingGuideHeader()
{
    if (!m_shoppingGuideHeader) {
        QObject *made = QNClassRegistry::instance().create(QString::fromLatin1(kShoppingGuideHeaderClass));
        auto *header = qobject_cast<ECWorkBenchBaseHeaderController *>(made);
        if (!header) {
            delete made;
            return nullptr;
        }
        header->setParent(headerView());
        header->hide();
        QPointer<ECWorkBenchViewController> page(this);
        // The card reports the guide's subtitle; the page's own title goes above it.
        const CTMediatorBlock showSubTitle = [page](const QVariant &subTitle) {
            if (!page)
                return;
            QNNavcDoubleDeckTitleView *title = page->m_doubleTitleView;
            if (!title)
                return;
            // From here on applyTitle keeps the upper line in step with the page's title.
            page->m_subTitleReported = true;
            title->setTitle(page->workbenchTitle());
            title->setSubTitle(subTitle.toString());
        };
        // The card takes the block through its setter when it declares one, else as a property.
        if (header->metaObject()->indexOfMethod("setShowSubTitleBlock(CTMediatorBlock)") >= 0)
            QMetaObject::invokeMethod(header, "setShowSubTitleBlock", Q_ARG(CTMediatorBlock, showSubTitle));
        else
            header->setProperty("showSubTitleBlock", QVariant::fromValue(showSubTitle));
        header->setReloadHeaderHeight([page, header](double height) {
            if (page && page->m_currentHeaderController == header)
                page->setHeaderAreaHeight(height);
        });
        m_shoppingGuideHeader = header;
    }
    return m_shoppingGuideHeader;
}

ECWorkBenchBaseHeaderController *ECWorkBenchViewController::groupBuyHeader()
{
    if (!m_groupBuyHeader) {
        QPointer<ECWorkBenchViewController> page(this);
        const CTMediatorBlock reloadHeight = [page](const QVariant &height) {
            // The block is handed over before the header exists, so it compares through the member
            // instead of a captured pointer. Without the null test two empty pointers would count
            // as equal, and a report made during creation would set the height.
            if (page && page->m_currentHeaderController && page->m_currentHeaderController == page->m_groupBuyHeader)
                page->setHeaderAreaHeight(height.toDouble());
        };
        const QVariant made = CTMediator_VAVIrezorir::getECGroupBuy_WorkBenchHeaderView(
            {{QStringLiteral("reloadHeaderHeightCallBack"), QVariant::fromValue(reloadHeight)}});
        auto *header = qobject_cast<ECWorkBenchBaseHeaderController *>(made.value<QObject *>());
        if (!header) {
            // The group-buy module is not part of this build: its fallback page (ours to delete)
            // is no header.
            delete made.value<QObject *>();
            return nullptr;
        }
        // The header area becomes the owner, so the card is deleted with the page's widgets.
        header->setParent(headerView());
        header->hide();
        m_groupBuyHeader = header;
    }
    return m_groupBuyHeader;
}

void ECWorkBenchViewController::showDoubleTitle(bool shown)
{
    // Made only when first shown; hiding a title that was never needed builds nothing.
    if (shown && !m_doubleTitleView) {
        QPointer<ECWorkBenchViewController> page(this);
        m_doubleTitleView = QNNavcDoubleDeckTitleView::navcDoubleDeckTitleViewWithTitle(
            QStringLiteral("请选择"), QStringLiteral("-"), true, [page](QNNavcDoubleDeckTitleView *) {
                if (page)
                    page->pushStoreListController(true);
            });
        m_doubleTitleView->enSureLocationWithView(navcView());
        m_doubleTitleView->setTitleColor(VAVIrezorirStyle::hex(VAVIrezorirStyle::kDoubleTitleHex));
        m_doubleTitleView->setSubTitleColor(VAVIrezorirStyle::hex(VAVIrezorirStyle::kDoubleSubTitleHex));
    }
    // One title is visible at a time. The arrow belongs to the plain title and also needs a page
    // on which a store can be chosen.
    labTitle()->setVisible(!shown);
    downArrowImg()->setVisible(!shown && isNeedSelectedStoreEvent());
    if (m_doubleTitleView) {
        m_doubleTitleView->setVisible(shown);
        if (shown)
            m_doubleTitleView->raise();
    }
}

void ECWorkBenchViewController::showEvent(QShowEvent *event)
{
    QNBaseWorkbenchController::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and do not count as a new appearance of the page.
    if (event->spontaneous())
        return;
    // Figures are refreshed on a return to the page. During a store change the load is left to
    // doingNormalSomething, which has just done it when m_headerJustLoaded is set.
    if (isHaveWorkbenchJurisdiction() && !m_isChangeStore && m_currentHeaderController && !m_headerJustLoaded)
        m_currentHeaderController->doingLoadMessage();
    ECWorkBenchPrinter::autoConnectLastPrinter();
    CTMediator_VAVIrezorir::clearInstance();
    // Once the page is on screen.
    QTimer::singleShot(0, this, [this] { getRankingListActiveStatus(); });
}

void ECWorkBenchViewController::hideEvent(QHideEvent *event)
{
    QNBaseWorkbenchController::hideEvent(event);
    // Minimising the window sends a spontaneous hide, which leaves the activity entry alone; only
    // a hide from within the app dismisses it.
    if (!event->spontaneous())
        CTMediator_VAVIrezorir_Market::dismissActivityEntry();
}

#include "moc_ECWorkBenchViewController.cpp"
