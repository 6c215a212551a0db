/*
 * Shows one group-buy activity as a table of three sections (details, settings, goods) between a
 * countdown bar at the top and an operation panel at the foot. The view model makes two requests,
 * detail and goods list, and the page is drawn only once both have answered since the last full
 * load. Operations change the state on the server and then load again instead of editing the local
 * record; a goods switch is the exception and flips its own row. Request callbacks hold the page
 * through a QPointer, so an answer that arrives after the page is gone does nothing.
 */
#include "ECGroupBuyActivityDetailController.h"

#include "ECGroupBuyActivityDetailInfoCell.h"
#include "ECGroupBuyActivityDetailSettingCell.h"
#include "ECGroupBuyActivityDetailTimeDownView.h"
#include "ECGroupBuyActivityGoodsCell.h"
#include "ECGroupBuyActivitySettingController.h"
#include "ECGroupBuyEventCalendarViewModel.h"
#include "ECGroupBuyShareController.h"
#include "ECGroupBuyUpdateAttentionViewModel.h"
#include "ECStatisticsDesMonostratumController.h"
#include "PZIphoneAdaptation.h"
#include "QNBuildSettings.h"
#include "QNBaseWebViewController.h"
#include "QNClock.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNotificationCenter.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNTableView.h"
#include "QNTimeCountDown.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace Style = VAVIrezorir_GroupBuyStyle;

namespace {
void groupBuyDetailToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }

// The bar at the top and the panel at the foot, in points.
constexpr int kDetailCountDownTag = 10001;
// The panel's numbers depend on each other: the button bar starts below the spacing and the check
// row, 10 + 40 = 50, and its 60 points fill the panel, 50 + 60 = 110. Changing one means changing
// the others.
constexpr int kDetailBottomHeight = 110;
constexpr int kDetailBottomSafeArea = 34;
constexpr int kDetailBarTop = 50;
constexpr int kDetailBarHeight = 60;

} // namespace

ECGroupBuyActivityDetailController *ECGroupBuyActivityDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupBuyActivityDetailController>(from, args, animated);
}

ECGroupBuyActivityDetailController::Args ECGroupBuyActivityDetailController::fromVariantMap(const QVariantMap &params,
                                                                                           QStringList *taken)
{
    Args args;
    // The store comes from the current context and not from the dictionary; only the three keys
    // below are read from it.
    args.store = ECStoreContext::current();
    QNHandOffMap map(params);
    map.take("activityId", args.activityId);
    map.take("title", args.title);
    map.take("type", args.type);
    // `taken` may be null when the caller does not need to know which keys were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGroupBuyActivityDetailController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECGroupBuyActivityDetailController::ECGroupBuyActivityDetailController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECGroupBuyActivityDetailController::~ECGroupBuyActivityDetailController() = default;

// Has to run before viewDidLoad, which sends the first requests through the view model filled
// here.
void ECGroupBuyActivityDetailController::setArgs(const Args &args)
{
    m_args = args;
    setWindowTitle(args.title);
    viewModel()->store = args.store;
    viewModel()->activityId = args.activityId;
}

// Built on first use and then kept, which is why the const readers further down cast their
// constness away to reach it.
ECGroupBuyActivityDetailViewModel *ECGroupBuyActivityDetailController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyActivityDetailViewModel>(this);
    return m_viewModel.get();
}

ECGroupBuyEventCalendarViewModel *ECGroupBuyActivityDetailController::eventCalendarViewModel()
{
    if (!m_eventCalendarViewModel)
    {
        m_eventCalendarViewModel = new ECGroupBuyEventCalendarViewModel(this);
        // The store is taken once, at creation, so setArgs must have run before the first reminder
        // is set or cancelled.
        m_eventCalendarViewModel->store = m_args.store;
    }
    return m_eventCalendarViewModel;
}

ECGroupBuyUpdateAttentionViewModel *ECGroupBuyActivityDetailController::updateAttentionViewModel()
{
    if (!m_updateAttentionViewModel)
        m_updateAttentionViewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyUpdateAttentionViewModel>(this);
    return m_updateAttentionViewModel.get();
}

void ECGroupBuyActivityDetailController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(m_args.title);
    tableView()->setSeparatorColor(Qt::transparent);
    Style::paint(tableView()->viewport(), Style::theme(Style::kSpacerTheme));
    hideRefreshHeader();
    QPointer<ECGroupBuyActivityDetailController> self(this);
    // Only the detail is asked for again. The goods flag is still set from the earlier load, so
    // this one answer is enough to redraw the page.
    QNNotificationCenter::defaultCenter().addObserver(this, QStringLiteral("ECGroupBuyActivityDetailRefersh"),
                                                      [self](const QNNotification &) {
                                                          if (self)
                                                              self->loadActiveDetailRequest();
                                                      });
    loadInitData();
}

void ECGroupBuyActivityDetailController::tableHeaderBeginRefreshing()
{
    // The page loads itself (loadInitData); the base's automatic first refresh does nothing.
}

// The footer asks for a further page of goods and leaves both load flags alone, so its answer
// redraws the page without waiting for a new detail.
void ECGroupBuyActivityDetailController::tableViewDidTriggerFooterRefresh() { loadActiveGoodsListRequest(false); }

// A full reload. Both flags are cleared before either request goes out; cleared later, they could
// wipe out an answer that had already come in, and the page would never be redrawn. The two
// answers may arrive in either order.
void ECGroupBuyActivityDetailController::loadInitData()
{
    m_loadActiveDetail = false;
    m_loadActiveGoodsList = false;
    loadActiveDetailRequest();
    loadActiveGoodsListRequest(true);
}

// Also used alone after a change to the activity. The goods flag then keeps its value, so the
// redraw follows at once if the goods have already answered, and otherwise waits for them.
void ECGroupBuyActivityDetailController::loadActiveDetailRequest()
{
    showLoading();
    QPointer<ECGroupBuyActivityDetailController> self(this);
    viewModel()->requestActivityDetailSuccessBlock(
        [self](const QJsonObject &) {
            if (!self)
                return;
            self->m_loadActiveDetail = true;
            self->hideLoading();
            self->hiddeaAllLoad();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // A failure counts as an answer too. Without this the goods that did load would stay
            // hidden, because hiddeaAllLoad waits for both flags.
            self->m_loadActiveDetail = true;
            self->hiddeaAllLoad();
            self->hideLoading();
            groupBuyDetailToast(message);
        });
}

void ECGroupBuyActivityDetailController::loadActiveGoodsListRequest(bool isHeader)
{
    QPointer<ECGroupBuyActivityDetailController> self(this);
    viewModel()->loadDatas(
        isHeader,
        [self, isHeader](bool more) {
            if (!self)
                return;
            self->m_loadActiveGoodsList = true;
            self->hiddeaAllLoad();
            // Ends the header or footer refresh after the new rows are in the table, with the
            // server's word on whether more pages follow.
            self->tableViewDidFinishTriggerHeader(isHeader, false, more);
        },
        [self, isHeader] {
            if (!self)
                return;
            self->m_loadActiveGoodsList = true;
            self->hiddeaAllLoad();
            // A failed load brings no news about further pages, so the page's present value is
            // handed back.
            self->tableViewDidFinishTriggerHeader(isHeader, false, self->haveMoreDatas());
        });
}

// The gate both requests pass through. On a first load the earlier answer finds the other flag
// false and returns; the later one draws the table and both bars. After that, a single request
// finds both flags true and redraws each time.
void ECGroupBuyActivityDetailController::hiddeaAllLoad()
{
    if (!m_loadActiveDetail || !m_loadActiveGoodsList)
        return;
    tableView()->reloadData();
    addSubView();
    // Offered once, right after the solitaire started, when the activity can be shared.
    if (m_isSolitaire) {
        // The flag drops even when the activity cannot be shared, so a later reload does not bring
        // up the sheet out of nowhere.
        m_isSolitaire = false;
        if (viewModel()->canShowShare())
            showShare();
    }
}

// Takes both ids from the loaded record, so there is nothing to share until a detail has arrived.
void ECGroupBuyActivityDetailController::showShare()
{
    if (!viewModel()->detailModel)
        return;
    // One sheet at a time: a second tap that arrives while the first sheet is up opens nothing.
    if (m_shareSheet && m_shareSheet->isVisible())
        return;
    auto *sheet = new ECGroupBuyShareController;
    // Remembered for the check above, which lets a new sheet open once this one is no longer
    // visible.
    m_shareSheet = sheet;
    sheet->activityId = viewModel()->detailModel->activityId;
    sheet->grouponId = viewModel()->detailModel->grouponId;
    sheet->shareFromeDot = QStringLiteral("communitygroup");
    sheet->store = m_args.store;
    sheet->show();
}

// Both builders return the height they take up, 0 when they show nothing, and the table gets the
// rest: on a page 800 high with no countdown and a 110 panel it is 690 high. The heights are kept
// for resizeEvent.
void ECGroupBuyActivityDetailController::addSubView()
{
    m_topHeight = addCountDownViewHeader();
    m_bottomHeight = addBottomView();
    tableView()->setGeometry(0, m_topHeight, width(), std::max(0, height() - m_topHeight - m_bottomHeight));
}

// Works with the heights kept by addSubView and does not rebuild the bars, so resizing neither
// restarts the countdown nor replaces buttons in use.
void ECGroupBuyActivityDetailController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // The lower bound of 0 keeps the height from turning negative on a page shorter than its two
    // bars.
    tableView()->setGeometry(0, m_topHeight, width(), std::max(0, height() - m_topHeight - m_bottomHeight));
    if (m_countDownContainer)
        m_countDownContainer->setGeometry(0, 0, width(), ECGroupBuyActivityDetailTimeDownView::kHeight);
    if (m_bottomBGView && !m_bottomBGView->isHidden()) {
        m_bottomBGView->setGeometry(0, height() - m_bottomHeight, width(), m_bottomHeight);
        if (m_initiateButton)
            m_initiateButton->setGeometry(15, 10, width() - 15, 40);
        if (m_buttonsView)
            m_buttonsView->setGeometry(0, kDetailBarTop, width(), kDetailBarHeight);
    }
}

// Replaces the countdown bar and returns its height. State 0 is treated like an ended activity: no
// bar, and the table starts at the top edge.
int ECGroupBuyActivityDetailController::addCountDownViewHeader()
{
    // The bar of the previous drawing goes; a new one is built when the activity has not ended.
    if (m_countDownContainer) {
        m_countDownContainer->hide();
        // The old bar vanishes at once but is destroyed only back in the event loop, so an event
        // still being handled inside it ends on a live object.
        m_countDownContainer->deleteLater();
        m_countDownContainer = nullptr;
        // The inner view is a child of the container and goes with it. Null also tells the
        // countdown callback that there is no bar to write on.
        m_timeDownHeaderView = nullptr;
    }
    const quint64 state = viewModel()->activityState();
    if (state == 0 || state == ECGroupBuyActivityDetailModel::kEnded) {
        // A count left over from the previous drawing has no bar any more and must not run on.
        if (m_timeCountDown)
            m_timeCountDown->stop();
        return 0;
    }
    m_countDownContainer = new QWidget(this);
    m_countDownContainer->setProperty("tag", kDetailCountDownTag);
    m_countDownContainer->setGeometry(0, 0, width(), ECGroupBuyActivityDetailTimeDownView::kHeight);
    m_timeDownHeaderView = new ECGroupBuyActivityDetailTimeDownView(m_countDownContainer);
    m_timeDownHeaderView->setGeometry(m_countDownContainer->rect());
    m_countDownContainer->show();
    m_countDownContainer->raise();
    // Comes after the bar is built, because showCountDown writes to m_timeDownHeaderView.
    showCountDown();
    return ECGroupBuyActivityDetailTimeDownView::kHeight;
}

// Counts to the end of a running activity and to the beginning of any other. For one from 10:00 to
// 12:00, opened at 09:00, it counts one hour; at 10:00 the page reloads and, if the server now
// calls it ongoing, the count goes on to 12:00.
void ECGroupBuyActivityDetailController::showCountDown()
{
    if (!viewModel()->detailModel)
        return;
    const bool running = viewModel()->activityState() == ECGroupBuyActivityDetailModel::kOngoing;
    const QString deadlineStamp = running ? viewModel()->detailModel->endTime : viewModel()->detailModel->beginTime;
    const QDateTime deadline = ECGroupBuyEventCalendarViewModel::timeOf(deadlineStamp);
    // Cut to whole seconds, the finest unit of the pattern below. The same value serves the check
    // and the start of the count, so a deadline that passes the check lies at least one second
    // ahead: at 09:59:59.6 the count to 10:00:00 starts from 09:59:59.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QNClock::now().toSecsSinceEpoch());
    // An unreadable deadline, or one already past, would reload at once, and again for as long
    // as the server lists the same times: the bar shows zeros and the page does not reload.
    if (!deadline.isValid() || deadline <= now) {
        if (m_timeCountDown)
            m_timeCountDown->stop();
        m_timeDownHeaderView->showDownTimeIsStartInt(running, 0, 0, 0, 0);
        return;
    }
    // One timer object serves every redraw; a new count is started on it instead of adding a
    // second timer beside it.
    if (!m_timeCountDown)
        m_timeCountDown = new QNTimeCountDown(this);
    const QString pattern = QStringLiteral("yyyy.MM.dd HH:mm:ss");
    QPointer<ECGroupBuyActivityDetailController> self(this);
    m_timeCountDown->startTime(
        QNString::dateWithTimeInterval(now.toSecsSinceEpoch(), pattern),
        QNString::dateWithTimeIntervalString(deadlineStamp, pattern),
        [self, running](qint64 day, qint64 hour, qint64 minute, qint64 second, bool over) {
            // The bar may have been removed by a redraw while the page itself lives on, so both
            // are checked.
            if (!self || !self->m_timeDownHeaderView)
                return;
            self->m_timeDownHeaderView->showDownTimeIsStartInt(running, day, hour, minute, second);
            // The new state is not worked out here: the server is asked again, and its answer
            // decides which bar and operations follow.
            if (over)
                self->loadInitData();
        });
}

// Rebuilds the panel from the loaded record and returns its height; without a record or without
// operations it returns 0 and the table reaches the foot of the page.
int ECGroupBuyActivityDetailController::addBottomView()
{
    if (m_bottomBGView) {
        m_bottomBGView->hide();
        m_bottomBGView->deleteLater();
        m_bottomBGView = nullptr;
    }
    // Both were children of the old panel. They are cleared before the early return below, so that
    // resizeEvent and operationButtons do not touch widgets about to be destroyed.
    m_buttonsView = nullptr;
    m_initiateButton = nullptr;
    if (!viewModel()->detailModel || viewModel()->detailModel->operationList.isEmpty())
        return 0;
    // 10 spacing, the 40-high check row and the 60-high button bar; a bottom safe area below.
    const int height = kDetailBottomHeight + (PZIphoneAdaptation::isIPhoneX() ? kDetailBottomSafeArea : 0);
    m_bottomBGView = new QWidget(this);
    Style::paint(m_bottomBGView, Qt::white);
    m_bottomBGView->setGeometry(0, this->height() - height, width(), height);
    // The automatic solitaire's check button above the operations.
    m_initiateButton = new QPushButton(QStringLiteral("下次活动自动发起接龙，可在编辑社区处关闭"), m_bottomBGView);
    const bool automatic = viewModel()->detailModel->autoStatus;
    m_initiateButton->setProperty("selected", automatic);
    // The title sits 10 points right of the picture: the picture's canvas carries the gap past
    // the button's own icon spacing (4).
    const QImage check = QNImageAsset::imageNamed(
        automatic ? QN_PICTURE("EC_ModifyIntegral_choose_select") : QN_PICTURE("EC_ModifyIntegral_choose_normal"), QSize(18, 18));
    // 18 points of picture and 6 left empty: 6 + 4 of icon spacing make the gap of 10.
    QPixmap canvas(24, 18);
    // A new pixmap holds undefined pixels, so it has to be cleared before the picture is drawn on
    // it.
    canvas.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the canvas before the
        // icon is made from it.
        QPainter painter(&canvas);
        painter.drawImage(QRect(0, 0, 18, 18), check);
    }
    m_initiateButton->setIcon(QIcon(canvas));
    m_initiateButton->setIconSize(QSize(24, 18));
    m_initiateButton->setFont(Style::font(15));
    m_initiateButton->setCursor(Qt::PointingHandCursor);
    m_initiateButton->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; "
                                                   "text-align: left; padding-left: 0px; }")
                                        .arg(Style::sheetColour(Style::kTitleColor)));
    m_initiateButton->setGeometry(15, 10, width() - 15, 40);
    connect(m_initiateButton, &QPushButton::clicked, this, [this] { clickInitiate(); });
    // Created with an empty frame; its real place is set below, once it is a child of the panel.
    m_buttonsView = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 0, viewModel()->loadOpBtnsModel());
    m_buttonsView->setParent(m_bottomBGView);
    m_buttonsView->setIsHideTopLine(false);
    m_buttonsView->setGeometry(0, kDetailBarTop, width(), kDetailBarHeight);
    QPointer<ECGroupBuyActivityDetailController> self(this);
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &button) {
        // The operation type arrives as text. Text that is not a number becomes 0.
        if (self)
            self->opBtnsAction(button.operationType.toULongLong());
    });
    m_buttonsView->show();
    m_bottomBGView->show();
    m_bottomBGView->raise();
    return height;
}

// Follows the order of the operation models and leaves out those for which the bar has no button;
// the list is empty while no panel is shown.
QList<QAbstractButton *> ECGroupBuyActivityDetailController::operationButtons() const
{
    QList<QAbstractButton *> buttons;
    if (!m_buttonsView)
        return buttons;
    auto *self = const_cast<ECGroupBuyActivityDetailController *>(this);
    for (const QNGeneralButtonsModel &model : self->viewModel()->loadOpBtnsModel()) {
        if (QAbstractButton *button = m_buttonsView->getButtonWithoperationType(model.operationType))
            buttons << button;
    }
    return buttons;
}

// Decides whether a web address may be opened in the app: https only, and a host named in the
// build settings' comma-separated list. An empty list allows nothing.
bool ECGroupBuyActivityDetailController::isAllowedWebDetail(const QUrl &url)
{
    // An address with a user name or password in it is refused as well, since that part stands
    // before the host and can be misread as the host.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || !url.userInfo().isEmpty())
        return false;
    // Host and entries are both put in lower case, so the comparison does not depend on how either
    // was written.
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const QString &each : QString::fromUtf8(QNBuildSettings::QNGroupBuyWebHosts).split(QLatin1Char(','))) {
        const QString entry = each.trimmed().toLower();
        // A doubled or trailing comma yields an empty entry, which must not count as a host.
        if (entry.isEmpty())
            continue;
        // An entry with a leading dot covers the domain and everything below it, any other entry
        // just that host. For ".b.c", the host "b.c" equals the entry without its dot and "a.b.c"
        // ends with it, while "ab.c" does neither because the dot is part of the comparison.
        if (entry.startsWith(QLatin1Char('.')) ? (host == entry.mid(1) || host.endsWith(entry)) : host == entry)
            return true;
    }
    return false;
}

ECStatisticsDesMonostratumController *ECGroupBuyActivityDetailController::desMonostratumController()
{
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

void ECGroupBuyActivityDetailController::desBtnAction(QWidget *button, const QStringList &descriptionDes)
{
    if (!button)
        return;
    // The button sits in a table cell that scrolls, so its centre is converted to page
    // coordinates; only the height is used. The button must be a descendant of this page for mapTo
    // to work.
    const QPoint centre = button->mapTo(this, button->rect().center());
    desMonostratumController()->showToController(this, descriptionDes, centre.y());
}

// Carries out an operation by the code its button was given. A code not listed here does nothing,
// so an operation added on the server has no effect until a case is written for it.
void ECGroupBuyActivityDetailController::opBtnsAction(quint64 code)
{
    switch (code) {
    case ECGroupBuyOperation::kRemind:
        showEventCalendar(true);
        break;
    case ECGroupBuyOperation::kCancelRemind:
        showEventCalendar(false);
        break;
    case ECGroupBuyOperation::kView: {
        // The server's address opens only over https and on the platform's own hosts.
        const QUrl url(viewModel()->detailModel ? viewModel()->detailModel->grouponDetailH5Url : QString());
        // Without a loaded record the address is empty, which fails this check and ends in the
        // same toast.
        if (!isAllowedWebDetail(url)) {
            groupBuyDetailToast(QStringLiteral("链接地址无效"));
            break;
        }
        QNBaseWebViewController::open(this, {url.toString(), windowTitle()});
        break;
    }
    // Both codes send the same request; the code is passed on only so that the activity list
    // learns which of the two took place.
    case ECGroupBuyOperation::kStartSolitaire:
    case ECGroupBuyOperation::kStartSolitaireAgain:
        initiateSolitaireRequest(code);
        break;
    case ECGroupBuyOperation::kShare:
        showShare();
        break;
    default:
        break;
    }
}

void ECGroupBuyActivityDetailController::initiateSolitaireRequest(quint64 code)
{
    showLoading();
    QPointer<ECGroupBuyActivityDetailController> self(this);
    viewModel()->requestSavePouponSuccessBlock(
        [self, code](const QJsonObject &) {
            if (!self)
                return;
            self->hideLoading();
            self->refreshOrderList(code);
            // Set before the reload, because hiddeaAllLoad reads it when the answers are in and
            // offers the share sheet then. A failed request never sets it.
            self->m_isSolitaire = true;
            self->loadInitData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            groupBuyDetailToast(message);
        });
}

void ECGroupBuyActivityDetailController::clickInitiate()
{
    if (!viewModel()->detailModel)
        return;
    // The wanted value goes beside the record, not into it, so the check mark changes only when
    // the reloaded detail redraws the panel. A failure therefore leaves the old mark, and a second
    // tap before the reload sends the same value again instead of reversing the first.
    viewModel()->autoStatus = !viewModel()->detailModel->autoStatus;
    QPointer<ECGroupBuyActivityDetailController> self(this);
    viewModel()->requestUpdateAutoStatusSuccessBlock(
        [self](const QJsonObject &) {
            if (self)
                self->loadActiveDetailRequest();
        },
        [self](const QString &message) {
            if (self)
                groupBuyDetailToast(message);
        });
}

// The wanted value comes from the switch in the settings row, so unlike clickInitiate this does
// not need a loaded record. Success fetches the detail again, and the row is then filled with the
// server's state.
void ECGroupBuyActivityDetailController::requestAutoGoodStatus(bool wanted)
{
    viewModel()->autoGoodStatus = wanted;
    QPointer<ECGroupBuyActivityDetailController> self(this);
    viewModel()->requestUpdateAutoGoodStatusSuccessBlock(
        [self](const QJsonObject &) {
            if (self)
                self->loadActiveDetailRequest();
        },
        [self](const QString &message) {
            if (self)
                groupBuyDetailToast(message);
        });
}

// Reports a finished operation to the activity list, naming the activity by the id and type this
// page was opened with.
void ECGroupBuyActivityDetailController::refreshOrderList(quint64 code)
{
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECGroupBuyActivityList")},
        {{QStringLiteral("opType"), code}, {QStringLiteral("activityId"), m_args.activityId}, {QStringLiteral("type"), m_args.type}});
}

// The first of two steps: the calendar entry is added or removed, and only then does
// updateAttention tell the server. The order matters for a failure: one in the calendar leaves the
// server untouched, while one on the server is undone in the calendar.
void ECGroupBuyActivityDetailController::showEventCalendar(bool add)
{
    if (!viewModel()->detailModel)
        return;
    const ECGroupBuyActivityDetailModel record = *viewModel()->detailModel;
    QPointer<ECGroupBuyActivityDetailController> self(this);
    eventCalendarViewModel()->eventCalendarId(record.activityId, record.activityName, record.beginTime, record.endTime,
                                              add, [self, add](int result) {
                                                  if (!self)
                                                      return;
                                                  // Only kFailed stops here; every other result goes
                                                  // on to the server.
                                                  if (result == ECGroupBuyEventCalendarViewModel::kFailed) {
                                                      groupBuyDetailToast(QStringLiteral("操作失败"));
                                                      return;
                                                  }
                                                  self->updateAttention(add);
                                              });
}

void ECGroupBuyActivityDetailController::updateAttention(bool add)
{
    if (!viewModel()->detailModel)
        return;
    // A copy, because it travels into the failure callback: the undo must name the same entry with
    // the same times even if a reload has replaced the record meanwhile.
    const ECGroupBuyActivityDetailModel record = *viewModel()->detailModel;
    showLoading();
    ECGroupBuyUpdateAttentionViewModel *attention = updateAttentionViewModel();
    // The view model is reused between calls, so all three fields are set anew before each
    // request.
    attention->status = add;
    attention->grouponId = record.grouponId;
    attention->activityId = record.activityId;
    QPointer<ECGroupBuyActivityDetailController> self(this);
    attention->requestUpdateAttentionSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            groupBuyDetailToast(message);
            self->loadInitData();
            self->refreshOrderList(ECGroupBuyOperation::kRemind);
        },
        [self, record, add](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            groupBuyDetailToast(message);
            // The server kept the old state: the calendar goes back to it.
            self->eventCalendarViewModel()->eventCalendarId(record.activityId, record.activityName, record.beginTime,
                                                            record.endTime, !add, nullptr);
        });
}

// The row's own flag changes only after the server has agreed, so a refusal leaves nothing to undo
// in the list. A goods id that is not in the list is ignored.
void ECGroupBuyActivityDetailController::requestUpdateGoodsModel(const QString &goodsId)
{
    const qsizetype row = viewModel()->rowOfGoods(goodsId);
    if (row < 0)
        return;
    // The request works on a copy of the row, taken before the waiting begins; no pointer into the
    // list is kept across the request.
    viewModel()->upGoodsModel = *viewModel()->goodsAt(row);
    showLoading();
    QPointer<ECGroupBuyActivityDetailController> self(this);
    viewModel()->requestUpdateGoodsSuccessBlock(
        [self, goodsId](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            groupBuyDetailToast(message);
            // The row is found again by its goods: a reload meanwhile may have moved it.
            const qsizetype at = self->viewModel()->rowOfGoods(goodsId);
            if (at < 0)
                return;
            ECGroupBuyActivityListGoodsModel *goods = self->viewModel()->goodsAt(at);
            goods->isSelected = !goods->isSelected;
            self->reloadDataWith(goodsId);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            groupBuyDetailToast(message);
        });
}

void ECGroupBuyActivityDetailController::reloadDataWith(const QString &goodsId)
{
    // Only that row is drawn again; a row out of view is filled when it comes in.
    const qsizetype row = viewModel()->rowOfGoods(goodsId);
    if (row < 0)
        return;
    // Section 2 holds the goods. When the row has no cell on screen, the cast gives null and
    // nothing is drawn.
    if (auto *cell = qobject_cast<ECGroupBuyActivityGoodsCell *>(tableView()->cellForRowAtIndexPath({2, int(row)})))
        cell->setBaseModel(viewModel()->dataList().at(row));
}

// The ended state is tested first, so an ended activity shows that text even when it has goods.
QString ECGroupBuyActivityDetailController::goodsHeaderText() const
{
    auto *self = const_cast<ECGroupBuyActivityDetailController *>(this);
    if (self->viewModel()->activityState() == ECGroupBuyActivityDetailModel::kEnded)
        return QStringLiteral("活动已经结束了，下次来早一点哦~");
    if (!self->viewModel()->dataList().isEmpty())
        return QStringLiteral("选择商品,发起接龙");
    return QStringLiteral("商家暂未添加活动商品哦");
}

// The details as plain text, one line per row and a blank line between groups: a group of a and b
// followed by a group of c gives "a：1", "b：2", an empty line and "c：3".
QString ECGroupBuyActivityDetailController::infoText() const
{
    auto *self = const_cast<ECGroupBuyActivityDetailController *>(this);
    QStringList groups;
    for (const auto &group : self->viewModel()->keyValues) {
        QStringList lines;
        for (const ECGroupBurActivityDetailCellModel &row : group)
            lines << row.key() + QStringLiteral("：") + row.value;
        groups << lines.join(QLatin1Char('\n'));
    }
    return groups.join(QStringLiteral("\n\n"));
}

int ECGroupBuyActivityDetailController::numberOfSectionsInTableView(QNTableView *) { return 3; }

// All detail groups share a single cell in section 0. Sections 0 and 1 stay without rows until
// their data is there, so the cells are not asked for earlier.
int ECGroupBuyActivityDetailController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section == 0)
        return viewModel()->keyValues.isEmpty() ? 0 : 1;
    if (section == 1)
        return viewModel()->detailModel ? 1 : 0;
    return int(viewModel()->dataList().size());
}

// With "3" stored it ends in "已设置3项"; without a record the number is left blank.
QString ECGroupBuyActivityDetailController::settingText() const
{
    auto *self = const_cast<ECGroupBuyActivityDetailController *>(this);
    const QString count = self->viewModel()->detailModel ? self->viewModel()->detailModel->userWriteInfoNumber : QString();
    return QStringLiteral("需用户填写    已设置%1项").arg(count);
}

void ECGroupBuyActivityDetailController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // The settings page works on this page's own view model, not on a copy. The QPointer turns
    // null when the view model is destroyed, so that page has to check it.
    if (indexPath.section == 1)
        ECGroupBuyActivitySettingController::open(this, {QPointer<ECGroupBuyActivityDetailViewModel>(viewModel())});
}

// Each cell gets its callbacks and side values first and its model last, so that whatever filling
// the cell triggers finds them in place.
QNTableViewCell *ECGroupBuyActivityDetailController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                    const QNIndexPath &indexPath)
{
    QPointer<ECGroupBuyActivityDetailController> self(this);
    if (indexPath.section == 0) {
        auto *cell = ECGroupBuyActivityDetailInfoCell::cellFromTableView<ECGroupBuyActivityDetailInfoCell>(table);
        // Group and row are positions in keyValues; nothing is drawn again when flipFoldedRow
        // reports no change.
        cell->foldBlock = [self](int group, int row) {
            // The flipped row is measured anew: the section's height follows its text.
            if (self && self->viewModel()->flipFoldedRow(group, row))
                self->tableView()->reloadData();
        };
        cell->desBlock = [self](QWidget *button) {
            if (self && self->viewModel()->detailModel)
                self->desBtnAction(button, {self->viewModel()->detailModel->effectiveConditionsTips});
        };
        cell->setKeyValues(viewModel()->keyValues);
        return cell;
    }
    if (indexPath.section == 1) {
        auto *cell = ECGroupBuyActivityDetailSettingCell::cellFromTableView<ECGroupBuyActivityDetailSettingCell>(table);
        cell->tapCallback = [self](bool wanted) {
            if (self)
                self->requestAutoGoodStatus(wanted);
        };
        cell->tapSettingCallBack = [self] {
            if (self)
                ECGroupBuyActivitySettingController::open(self, {QPointer<ECGroupBuyActivityDetailViewModel>(self->viewModel())});
        };
        // The cell receives its own copy of the record, so nothing done to it there reaches the
        // page's record.
        if (viewModel()->detailModel)
            cell->setBaseModel(std::make_shared<ECGroupBuyActivityDetailModel>(*viewModel()->detailModel));
        return cell;
    }
    auto *cell = ECGroupBuyActivityGoodsCell::cellFromTableView<ECGroupBuyActivityGoodsCell>(table);
    cell->activeOver = viewModel()->activityState() == ECGroupBuyActivityDetailModel::kEnded;
    cell->currencySign = m_args.store.currencySign;
    cell->switchBlock = [self](const QString &goodsId) {
        if (self)
            self->requestUpdateGoodsModel(goodsId);
    };
    // The list may have become shorter since the table last counted its rows; such a row keeps an
    // unfilled cell instead of reading past the end.
    if (indexPath.row < viewModel()->dataList().size())
        cell->setBaseModel(viewModel()->dataList().at(indexPath.row));
    return cell;
}

double ECGroupBuyActivityDetailController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // The height depends on how the text wraps at the given width. Before the page is laid out its
    // width can be 0, and the screen width stands in for it.
    if (indexPath.section == 0)
        return ECGroupBuyActivityDetailInfoCell::heightFor(viewModel()->keyValues, width() > 0 ? width() : int(Style::screenWidth()));
    if (indexPath.section == 1)
        return ECGroupBuyActivityDetailSettingCell::kRowHeight;
    return ECGroupBuyActivityGoodsCell::kRowHeight;
}

double ECGroupBuyActivityDetailController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    // The first two headers are mere gaps of 15; the goods header needs 40 for its line of text.
    return section < 2 ? 15 : 40;
}

double ECGroupBuyActivityDetailController::tableViewHeightForFooterInSection(QNTableView *, int) { return 0.01; }

QWidget *ECGroupBuyActivityDetailController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section < 2)
        return UIView_Extension::tableViewSpaceView();
    // A new label on every call, so the text matches the state and the list at the time of the
    // reload.
    auto *label = new QLabel(goodsHeaderText());
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Style::font(13));
    label->setStyleSheet(QStringLiteral("color: %1; background-color: %2;")
                             .arg(Style::theme("kMain_three").name(), Style::theme("kAssist_sex").name()));
    return label;
}

QWidget *ECGroupBuyActivityDetailController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECGroupBuyActivityDetailController.cpp"
