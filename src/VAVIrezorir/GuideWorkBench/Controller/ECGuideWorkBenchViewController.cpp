/*
 * Runs the guide's workbench page: an info view at the top and a table of five cards below, both
 * filled from one view model. Loading or a pull on the refresh header sends the data requests, and
 * their answers reach the screen through table reloads. Appearing or coming back to the foreground
 * starts a second chain: the tips request, then either the settlement reminder or the ranking
 * activity. m_isShowActivity tells that chain whether the page may still put something on screen.
 * Views and model are built on first use, and the blocks handed out hold the page through a
 * QPointer, since an answer may come after the page is gone.
 */
#include "ECGuideWorkBenchViewController.h"

#include "ECGuideWorkBenchDMController.h"
#include "ECGuideWorkBenchScanController.h"
#include "ECNewManualViewController.h"

#include "CTMediator.h"
#include "CTMediator_QNMessageNotice.h"
#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_Market.h"
#include "ECAlertController.h"
#include "ECCollectionDataViewModel.h"
#include "ECGlobalVariable.h"
#include "ECGuideWorkBenchStyle.h"
#include "ECGuideWorkBenchViewModel.h"
#include "ECMBSelectStoreController.h"
#include "ECNewbieTudorialView.h"
#include "ECWorbenchMineTaskCell.h"
#include "ECWorkBenMyCustomerCell.h"
#include "ECWorkBenchHelpCell.h"
#include "ECWorkBenchHotGoodsCell.h"
#include "ECWorkBenchNoticeBoardCell.h"
#include "ECWorkBenchTableHeaderView.h"
#include "ECWorkBenchUserInfoView.h"
#include "NSObject_ECExtension.h"
#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"
#include "QNClassRegistry.h"
#include "QNCommonTool.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNRefreshControl.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "UIView_Extension.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>

namespace {
constexpr double kGuideWBFooterHeight = 40;

// The channel list a change report carries: the notification's object, or the list itself.
QList<ECGuideWBMessageInfoModel> guideWBChannels(const QVariant &reported)
{
    QVariant object = reported;
    if (reported.typeId() == QMetaType::QVariantMap && reported.toMap().contains(QStringLiteral("object")))
        object = reported.toMap().value(QStringLiteral("object"));
    // A list that already holds the typed models is returned as it is. A plain QVariantList is
    // kept out of this branch so that its entries go through the mapper.
    if (object.canConvert<QList<ECGuideWBMessageInfoModel>>() && object.typeId() != QMetaType::QVariantList)
        return object.value<QList<ECGuideWBMessageInfoModel>>();
    // toList() gives an empty list for a value that is no list, so a report without usable content
    // maps nothing.
    return QNModelMapper::mapList<ECGuideWBMessageInfoModel>(object.toList());
}
} // namespace

ECGuideWorkBenchViewController::ECGuideWorkBenchViewController(QWidget *parent) : ECBaseWorkBenchController(parent)
{
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

ECGuideWorkBenchViewController::~ECGuideWorkBenchViewController()
{
    // The removal takes no argument, so a page destroyed before viewDidLoad must not call it: it
    // has registered nothing.
    if (m_messageNoticeRegistered)
        CTMediator_QNMessageNotice::removeMessageChangeNotice();
    // A tutorial never presented (the user had seen it) belongs to no window: it ends here.
    if (m_newbieTudorialView && !m_newbieTudorialView->parent())
        delete m_newbieTudorialView.data();
}

bool ECGuideWorkBenchViewController::isGuideWorkBench(QWidget *page)
{
    // qobject_cast turns a null page into null, so "no current page" simply answers false.
    return qobject_cast<ECGuideWorkBenchViewController *>(page) != nullptr;
}

ECWorkBenchUserInfoView *ECGuideWorkBenchViewController::guiderInfoView()
{
    if (!m_guiderInfoView) {
        // The page is the parent and deletes the view with itself.
        m_guiderInfoView = new ECWorkBenchUserInfoView(this);
        QPointer<ECGuideWorkBenchViewController> page(this);
        m_guiderInfoView->setSubBtnActionBlock([page](qint64 value) {
            if (page)
                page->subBtnAction(value);
        });
    }
    return m_guiderInfoView;
}

ECWorkBenchTableHeaderView *ECGuideWorkBenchViewController::tableHeaderView()
{
    if (!m_tableHeaderView) {
        m_tableHeaderView = new ECWorkBenchTableHeaderView(QRect());
        QPointer<ECGuideWorkBenchViewController> page(this);
        // The header view reports its own height. The table keeps a separate figure for the space
        // above the rows, so both are set, and the reload then lays the rows out below the new
        // height. Until the first report the header takes no room, as viewDidLoad sets it to 0.
        m_tableHeaderView->setHeaderViewHeightBlock([page](double height) {
            if (!page || !page->m_tableHeaderView)
                return;
            page->m_tableHeaderView->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(height));
            page->tableView()->setTableHeaderViewHeight(height);
            page->tableView()->reloadData();
        });
    }
    return m_tableHeaderView;
}

ECGuideWorkBenchViewModel *ECGuideWorkBenchViewController::guideWbViewModel()
{
    // Built once and kept, so the lists of the last load stay available to cells and heights
    // between requests.
    if (!m_guideWbViewModel)
        m_guideWbViewModel = QNBaseViewModel::viewModelWithVC<ECGuideWorkBenchViewModel>(this);
    return m_guideWbViewModel.get();
}

ECNewbieTudorialView *ECGuideWorkBenchViewController::newbieTudorialView()
{
    if (!m_newbieTudorialView) {
        // Created without a parent, which is what the destructor goes by when it decides whether
        // the view is still its own to delete.
        m_newbieTudorialView = new ECNewbieTudorialView();
        const bool tall = PZIphoneAdaptation::isIPhoneX();
        m_newbieTudorialView->setContentImageArr(
            tall ? QStringList{QN_PICTURE("ECGuide_WB_Newbie_Page_1"), QN_PICTURE("ECGuide_WB_Newbie_Page_2"),
                               QN_PICTURE("ECGuide_WB_Newbie_Page_3")}
                 : QStringList{QN_PICTURE("ECGuide_WB_Newbie_SmallPage_1"), QN_PICTURE("ECGuide_WB_Newbie_SmallPage_2"),
                               QN_PICTURE("ECGuide_WB_Newbie_SmallPage_3")});
        QPointer<ECGuideWorkBenchViewController> page(this);
        // For a new user viewDidAppear leaves the tips request out; the end of the tutorial sends
        // it instead, so the reminder does not come up over the tutorial.
        m_newbieTudorialView->setNewbieTudorialEndBlock([page] {
            if (page)
                page->requestWorkBenchDataTips();
        });
    }
    return m_newbieTudorialView;
}

ECAlertController *ECGuideWorkBenchViewController::workBenchAlert()
{
    // One alert is built and shown again on later occasions, so its block must not rely on
    // anything from a single showing.
    if (!m_workBenchAlert) {
        QPointer<ECGuideWorkBenchViewController> page(this);
        m_workBenchAlert = ECAlertController::alertControllerWithTitle(
            QStringLiteral("请填写结算账户信息"),
            QStringLiteral("可至【提成奖励-账户详情-结算账户】页面填\n写账户信息以确保正常获得提成"),
            QStringLiteral("暂不填写"), 0, QStringLiteral("去填写"), 2, [page](qint64 index) {
                if (!page)
                    return;
                if (index == 1) {
                    QVariantMap params{{QStringLiteral("showOnlineInfo"), 1}};
                    CTMediator_VAVIrezorir::goToECData_GuideSettlementAction(page, &params);
                } else if (index == 0) {
                    // Declining resumes the chain that the reminder interrupted: the ranking
                    // activity is asked for now. Index 1 leaves for the settlement page and does
                    // not ask.
                    page->getRankingListActiveStatus();
                }
            });
    }
    return m_workBenchAlert;
}

void ECGuideWorkBenchViewController::viewDidLoad()
{
    ECBaseWorkBenchController::viewDidLoad();
    // Must come before layoutPage(), which places the info view only if it exists already.
    guiderInfoView()->show();
    setRefreshHeader();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setAttribute(Qt::WA_StyledBackground);
    table->setStyleSheet(QStringLiteral("QNTableView { background: white; border: none; }"));
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(table, &QNTableView::contentOffsetChanged, this, &ECGuideWorkBenchViewController::scrollViewDidScroll);
    layoutPage();
    table->setTableHeaderView(tableHeaderView());
    table->setTableHeaderViewHeight(0);

    QPointer<ECGuideWorkBenchViewController> page(this);
    // A change report first goes into the model and is then drawn from there, so the red point and
    // the notice card read the same state.
    CTMediator_QNMessageNotice::addMessageChangeNotice([page](const QVariant &reported) {
        if (!page)
            return;
        page->guideWbViewModel()->formatNoticeList(guideWBChannels(reported));
        page->reloadNoticeViewData();
    });
    m_messageNoticeRegistered = true;
    // Raised before the page first appears; otherwise the first tips answer could not bring up the
    // reminder.
    m_isShowActivity = true;
    QNNotificationCenter::defaultCenter().addObserver(
        this, QString::fromLatin1(kWillEnterForegroundNotification), [page](const QNNotification &) {
            if (page)
                page->willEnterForeground();
        });
    // The desktop has no foreground notice of its own: coming back from hidden counts as one.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Compared with the state before this change, hence worked out before m_applicationState
        // is overwritten. Hidden to Active counts as a return; Inactive to Active, a window that
        // merely lost the focus, does not.
        const bool back = state == Qt::ApplicationActive
            && (m_applicationState == Qt::ApplicationHidden || m_applicationState == Qt::ApplicationSuspended);
        m_applicationState = state;
        if (back)
            willEnterForeground();
    });
    newbieTudorialView()->show();
    awakenTodoSomthing();
}

void ECGuideWorkBenchViewController::willEnterForeground()
{
    // Set before the request, because the answer reads it in showRewardInfoAlert().
    m_isShowActivity = true;
    requestWorkBenchDataTips();
    awakenTodoSomthing();
}

void ECGuideWorkBenchViewController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    // QWidget::setParent() hides the widget, so it has to be shown again.
    table->show();
    layoutPage();
}

void ECGuideWorkBenchViewController::layoutPage()
{
    // The info view keeps the screen's width and is centred, while the table takes the full page
    // width: with a page 500 wide and a screen width of 390 the view starts at x = (500 - 390) / 2
    // = 55.
    const int headerHeight = ECWorkBenchUserInfoView::headerHeight();
    if (m_guiderInfoView)
        m_guiderInfoView->setGeometry((width() - int(QNScreen::mainScreenWidth())) / 2, 0,
                                      int(QNScreen::mainScreenWidth()), headerHeight);
    // qMax keeps the height at 0 when the page is lower than the header, as it can be before its
    // first real size.
    tableView()->setGeometry(0, headerHeight, width(), qMax(0, height() - headerHeight));
    // The table may have been added after the info view and would then lie above it.
    if (m_guiderInfoView)
        m_guiderInfoView->raise();
}

void ECGuideWorkBenchViewController::resizeEvent(QResizeEvent *event)
{
    ECBaseWorkBenchController::resizeEvent(event);
    layoutPage();
}

void ECGuideWorkBenchViewController::showEvent(QShowEvent *event)
{
    ECBaseWorkBenchController::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; they are not an appearance of the page and start no new requests.
    if (!event->spontaneous()) {
        // After the base's appearance work, once the page is on screen.
        QTimer::singleShot(0, this, &ECGuideWorkBenchViewController::viewDidAppear);
    }
}

void ECGuideWorkBenchViewController::hideEvent(QHideEvent *event)
{
    ECBaseWorkBenchController::hideEvent(event);
    // Minimising the window is not leaving the page, so the flag and the activity entry stay as
    // they are.
    if (event->spontaneous())
        return;
    // A tips answer that arrives from now on finds the flag down and shows no reminder.
    m_isShowActivity = false;
    CTMediator_VAVIrezorir_Market::dismissActivityEntry();
}

void ECGuideWorkBenchViewController::viewDidAppear()
{
    // The call was queued by showEvent, and the page may have been hidden again before it ran.
    if (!isVisible())
        return;
    ECCollectionDataViewModel::dotWorkbenchTypePvActionWithdotParam(QVariantMap());
    if (!ECNewbieTudorialView::isNewUser())
        requestWorkBenchDataTips();
}

void ECGuideWorkBenchViewController::doingLoadMessage()
{
    requestWorkBenchDataPerformance();
}

void ECGuideWorkBenchViewController::doingNormalSomething()
{
    ECBaseWorkBenchController::doingNormalSomething();
    // Sent for guides alone; other roles get just the base class's work.
    if (ECGlobalVariable::sharedECGlobalVariable().isGuide())
        ECCollectionDataViewModel::dotSigninAndawakenAppAction(QStringLiteral("signin"));
}

void ECGuideWorkBenchViewController::showSelectStoreController()
{
    // The store picker sheet; a new one each time, deleted after its close (or at once when it
    // cannot come up).
    QPointer<ECGuideWorkBenchViewController> page(this);
    const CTMediatorBlock selected = [page](const QVariant &) {
        if (page)
            page->loadjudgeJurisdiction();
    };
    auto *picker = new ECMBSelectStoreController;
    picker->setSelectedStoreBlock(selected);
    picker->show();
    if (!picker->isPresented())
        picker->deleteLater();
}

void ECGuideWorkBenchViewController::requestWorkBenchDataPerformance()
{
    ECGuideWorkBenchViewModel *model = guideWbViewModel();
    // Read anew at every load and set before the requests go out, so a changed guide is picked up.
    // Text that is not a number becomes 0.
    model->setGuiderWid(ECGlobalVariable::sharedECGlobalVariable().guideWid().toLongLong());
    QPointer<ECGuideWorkBenchViewController> page(this);
    // The variadic parameters let one block serve three requests whatever their success blocks are
    // given. The cells read the lists from the model, so the arguments are not needed.
    auto reloadTable = [page](auto &&...) {
        if (page)
            page->tableView()->reloadData();
    };
    // This request alone ends the refresh header, on success and on failure. The three list
    // requests below run beside it and may still be under way when the header stops; each reloads
    // the table when it succeeds.
    model->requestWorkBenchDataPerformanceSuccessBlock(
        [page](const QJsonValue &) {
            if (!page)
                return;
            page->reloadSubViews();
            if (QNRefreshHeader *header = page->tableView()->refreshHeader())
                header->endRefreshing();
        },
        [page](const QString &) {
            // The header stops spinning after a failure too: the toast has told what happened.
            if (page) {
                if (QNRefreshHeader *header = page->tableView()->refreshHeader())
                    header->endRefreshing();
            }
        });
    model->requestWorkBenchCyclicQuestListSuccessBlock(reloadTable, {});
    model->requestWorkBenchCustomerBehaviorListSuccessBlock(reloadTable, {});
    model->requestWorkBenchHotGoodListSuccessBlock(reloadTable, {});
    CTMediator_QNMessageNotice::postMessageChangeNotice();
    // Draws the lists as the model holds them now, without waiting for the answers.
    tableView()->reloadData();
}

void ECGuideWorkBenchViewController::reloadSubViews()
{
    // These two views stand outside the rows and are not refilled by a table reload, so they get
    // the new figures here.
    guiderInfoView()->setDataPerformanceModel(guideWbViewModel()->rerformanceModel());
    tableHeaderView()->setDataPerformanceList(guideWbViewModel()->dataPerformanceList());
}

void ECGuideWorkBenchViewController::reloadNoticeViewData()
{
    guiderInfoView()->setIsShowRedPoint(guideWbViewModel()->hasUnread());
    // A new cell is made for every display, so a reload shows the new list.
    tableView()->reloadData();
}

void ECGuideWorkBenchViewController::subBtnAction(qint64 value)
{
    // The values come from the info view's buttons, through the block set in guiderInfoView(); a
    // value without a case does nothing.
    switch (value) {
    case 0:
        showSelectStoreController();
        break;
    case 1:
        ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(
            QVariantMap{{QStringLiteral("elementid"), QStringLiteral("message")}});
        CTMediator_QNMessageNotice::pushToMessageListViewController(this);
        break;
    case 2:
        // Hands over the cycle name of the last loaded performance data and the store that is
        // current at the tap.
        ECGuideWorkBenchDMController::open(
            this, {guideWbViewModel()->rerformanceModel().cycleDisplayName, ECStoreContext::current()});
        break;
    case 3:
        ECGuideWorkBenchScanController::open(this);
        break;
    case 4:
        ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(
            QVariantMap{{QStringLiteral("elementid"), QStringLiteral("inviteposter_01")}});
        CTMediator_VAVIrezorir::goToECCustomer_InviteCustomer(this);
        break;
    default:
        break;
    }
}

void ECGuideWorkBenchViewController::requestWorkBenchDataTips()
{
    // With another page or an alert in front nothing is requested, so the chain does not start
    // behind it.
    if (!isGuideWorkBench(QNCommonTool::getCurrentVC()))
        return;
    QPointer<ECGuideWorkBenchViewController> page(this);
    guideWbViewModel()->requestWorkBenchDataTipsSuccessBlock(
        [page](const ECGuideWorkBenchRewardTipsInfoModel &tips) {
            if (!page)
                return;
            // Exactly one way is taken: the reminder, whose decline button goes on to the ranking
            // activity, or the activity at once.
            if (tips.showSettlementTips)
                page->showRewardInfoAlert();
            else
                page->getRankingListActiveStatus();
        },
        [page](const QString &) {
            // A failed tips request does not hold up the ranking activity.
            if (page)
                page->getRankingListActiveStatus();
        });
}

void ECGuideWorkBenchViewController::showRewardInfoAlert()
{
    // The page may have been hidden between the request and its answer. Then the reminder is
    // skipped and the chain moves on to a step that checks the current page itself.
    if (m_isShowActivity)
        showWorkBenchAlert();
    else
        getRankingListActiveStatus();
}

void ECGuideWorkBenchViewController::showWorkBenchAlert()
{
    // An alert already on screen (this reminder or another) is not covered by a second one.
    if (qobject_cast<ECAlertController *>(QNCommonTool::getCurrentVC()) || ECAlertController::lastPresented())
        return;
    // Reached when no other alert is up. After the early return above, the ranking activity is not
    // asked for from here either.
    workBenchAlert()->showFromParentVC(this);
}

void ECGuideWorkBenchViewController::getRankingListActiveStatus()
{
    // Checked again although the tips request checked it: this runs after an answer or a button
    // press, and the user may have moved to another page meanwhile.
    if (!isGuideWorkBench(QNCommonTool::getCurrentVC()))
        return;
    CTMediator_VAVIrezorir_Market::getRankingListActiveStatus(
        QVariantMap{{QStringLiteral("showActivity"), m_isShowActivity}});
}

// Runs at load and at each return to the foreground, and reports "awaken" just for a guide with
// this page on top; "signin" is reported by doingNormalSomething().
void ECGuideWorkBenchViewController::awakenTodoSomthing()
{
    if (isGuideWorkBench(NSObject_ECExtension::ec_topNavigationController())
        && ECGlobalVariable::sharedECGlobalVariable().isGuide())
        ECCollectionDataViewModel::dotSigninAndawakenAppAction(QStringLiteral("awaken"));
}

void ECGuideWorkBenchViewController::setRefreshHeader()
{
    QPointer<ECGuideWorkBenchViewController> page(this);
    // A pull runs the full load; the header keeps spinning until the performance request in it
    // answers.
    auto *header = new QNRefreshHeader([page] {
        if (page)
            page->requestWorkBenchDataPerformance();
    });
    header->setObjectName(QStringLiteral("guideRefreshHeader"));
    // Without this attribute a QWidget subclass may not paint a style sheet background. The object
    // name in the selector keeps the colour to the header itself, so its child labels do not take
    // it on.
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#guideRefreshHeader { background: %1; }")
                              .arg(ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::kBlueHeader)));
    // Both labels may be absent, hence the checks before hiding them.
    if (header->lastUpdatedTimeLabel())
        header->lastUpdatedTimeLabel()->hide();
    if (header->stateLabel())
        header->stateLabel()->hide();
    header->setArrowImage(QNImageAsset::imageNamed(QStringLiteral("ECGuide_WB_Refresh_Icon")));
    header->setLoadingColor(Qt::white);
    tableView()->setRefreshHeader(header);
}

void ECGuideWorkBenchViewController::scrollViewDidScroll(int y)
{
    guiderInfoView()->setIsHighlighted(y >= kHighlightOffset);
    // The offset is negative while the table is pulled down past its top. The uncovered area then
    // takes the refresh header's blue: y = -20 gives blue, y = 0 and above give white.
    const QString background = y < 0 ? ECGuideWorkBenchStyle::css(ECGuideWorkBenchStyle::kBlueHeader)
                                     : QStringLiteral("white");
    tableView()->setStyleSheet(QStringLiteral("QNTableView { background: %1; border: none; }").arg(background));
    tableView()->setProperty("guideBackground", background);
}

double ECGuideWorkBenchViewController::heightForRow(int row) const
{
    // Reads the member instead of calling guideWbViewModel(), which is not const and would create
    // the model. Without a model the lists count as empty.
    const ECGuideWorkBenchViewModel *model = m_guideWbViewModel.get();
    switch (row) {
    case 0:
        return 90;
    case 1:
        // The cards with lists have a low form for an empty list. With both lists empty rows 0 to
        // 3 take 90 + 145 + 90 + 185 = 510, with both filled 90 + 175 + 90 + 370 = 725. These
        // figures depend on the model, so a list change needs a table reload.
        return model && !model->cyclicQuestList().isEmpty() ? 175 : 145;
    case 2:
        return 90;
    case 3:
        return model && !model->customerList().isEmpty() ? 370 : 185;
    case 4:
        return ECWorkBenchHotGoodsCell::cellHeightForCount(model ? int(model->hotGoodsList().size()) : 0);
    default:
        return 0;
    }
}

int ECGuideWorkBenchViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    // Tied to the row numbers in heightForRow(), the identifiers and cell cases below and the
    // selection switch; a new card has to be added to all of them.
    return 5;
}

QNTableViewCell *ECGuideWorkBenchViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                const QNIndexPath &indexPath)
{
    ECGuideWorkBenchViewModel *model = guideWbViewModel();
    // A new cell each time: every card is filled once from the lists as they stand. The cards
    // the table put aside are dropped, so their tiles and countdowns do not pile up.
    static const char *const identifiers[] = {"ECWorkBenchNoticeBoardCell", "ECWorbenchMineTaskCell",
                                              "ECWorkBenchHelpCell", "ECWorkBenMyCustomerCell",
                                              "ECWorkBenchHotGoodsCell"};
    // The bound keeps the array access in range and agrees with the switch below: a row of 7 would
    // give index 4, the hot goods card, which is also the default case.
    const QString identifier = QString::fromLatin1(identifiers[qBound(0, indexPath.row, 4)]);
    // Loops until the table has no cell of this kind left. deleteLater() puts the deletion off to
    // the event loop, so a cell whose own handler caused the reload is not destroyed while that
    // handler runs.
    while (QNTableViewCell *old = tableView->dequeueReusableCellWithIdentifier(identifier))
        old->deleteLater();
    switch (indexPath.row) {
    case 0: {
        auto *cell = new ECWorkBenchNoticeBoardCell(QNTableViewCell::CellStyle::Default,
                                                    QStringLiteral("ECWorkBenchNoticeBoardCell"));
        cell->setNoticeList(model->noticeList());
        cell->setIsUnread(model->hasUnread());
        return cell;
    }
    case 1: {
        auto *cell = new ECWorbenchMineTaskCell(QNTableViewCell::CellStyle::Default,
                                                QStringLiteral("ECWorbenchMineTaskCell"));
        // The list goes in together with its read flag in one call, so the card is filled from a
        // matching pair; the customer and hot goods cards do the same.
        cell->setCyclicQuestList(model->cyclicQuestList(), model->cyclicQuestListRead());
        return cell;
    }
    case 2:
        return new ECWorkBenchHelpCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECWorkBenchHelpCell"));
    case 3: {
        auto *cell = new ECWorkBenMyCustomerCell(QNTableViewCell::CellStyle::Default,
                                                 QStringLiteral("ECWorkBenMyCustomerCell"));
        cell->setCustomerInfoList(model->customerList(), model->customerListRead());
        return cell;
    }
    default: {
        auto *cell = new ECWorkBenchHotGoodsCell(QNTableViewCell::CellStyle::Default,
                                                 QStringLiteral("ECWorkBenchHotGoodsCell"));
        cell->setGoosList(model->hotGoodsList(), model->hotGoodsListRead());
        return cell;
    }
    }
}

void ECGuideWorkBenchViewController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView,
                                                                      const QNIndexPath &indexPath)
{
    // Done first, so that the row is not left selected when the user comes back from the page it
    // opens.
    tableView->deselectRowAtIndexPath(indexPath, false);
    switch (indexPath.row) {
    case 0:
        // Without notices the tap is neither recorded nor followed.
        if (guideWbViewModel()->noticeList().isEmpty())
            return;
        ECCollectionDataViewModel::dotWorkbenchTypeTapActionWithdotParam(
            QVariantMap{{QStringLiteral("elementid"), QStringLiteral("message")}});
        CTMediator_QNMessageNotice::pushToMessageListViewController(this);
        // Draws the red point and the notice card again from the model's unread state after the
        // message list has been opened.
        reloadNoticeViewData();
        break;
    case 2:
        ECNewManualViewController::open(this);
        break;
    case 4:
        CTMediator_VAVIrezorir::goToECHotGoods_list(this);
        break;
    // Rows 1 and 3 open nothing from a tap on the row itself.
    default:
        break;
    }
}

double ECGuideWorkBenchViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Goes through heightForRow(), so the table and direct callers get the same height for a row.
    return heightForRow(indexPath.row);
}

double ECGuideWorkBenchViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kGuideWBFooterHeight;
}

QWidget *ECGuideWorkBenchViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECGuideWorkBenchViewController.cpp"
