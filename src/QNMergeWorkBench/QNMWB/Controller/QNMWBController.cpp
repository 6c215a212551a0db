/*
 * Runs the workbench's main page: a header over one table whose rows are the modules held by the
 * view model. Its answers end in refreshModules for the whole table or refreshAtIndex for one row.
 * hasData steers the table: unset means no result yet, false an empty result, true that there are
 * rows. A tapped entry goes through a route lookup and, for native routes, a version check, with a
 * ticket that lets only the newest tap act. Subviews are made on first use, and blocks that may
 * outlive the page hold it weakly.
 */
#include "QNMWBController.h"

#include "PZAnimationClock.h"
#include "QNMWBPublicNoticeDetailController.h"
#include "QNMWBImitateEntranceController.h"

#include "ASCollectionData.h"
#include "CTMediator_QNMessageNotice.h"
#include "PZAppConfigRouter.h"
#include "PZEmptyStatusView.h"
#include "QNBaseStyle.h"
#include "QNConfig.h"
#include "QNHexColor.h"
#include "QNHttpTool.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNMWBPageArgs.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNMWBAlert.h"
#include "QNMWBBottomView.h"
#include "QNMWBCell.h"
#include "QNMWBHeaderPopController.h"
#include "QNMWBHeaderView.h"
#include "QNMWBPublicNoticeSubPageController.h"
#include "PZMenuPageController.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNRefreshControl.h"
#include "QNSessionParams.h"
#include "QNTabBarViewController.h"
#include "QNTableViewCell.h"
#include "QNUserDefaults.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
const QString kBlankCellIdentifier = QStringLiteral("QNMWBBlankCell");
constexpr int kImitateButtonSize = 60;
constexpr int kImitateButtonRight = 20;
constexpr int kImitateButtonBottom = 45;

// Kept in a function-local static, so the setter may run before the first page exists and all
// workbench pages share the answer. Returned by reference, because the setter assigns to it.
std::function<int()> &notificationAuthorityProvider()
{
    static std::function<int()> provider;
    return provider;
}

std::function<double()> &outputVolumeProvider()
{
    static std::function<double()> provider;
    return provider;
}

// A desktop has no notification permission to ask for and no muted phone ringer: both bars
// stay away unless a platform answers otherwise.
int notificationAuthority()
{
    return notificationAuthorityProvider() ? notificationAuthorityProvider()() : 1;
}

double outputVolume()
{
    return outputVolumeProvider() ? outputVolumeProvider()() : 1.0;
}

using QNMergeWorkBenchStyle::hex;

// The palette colour alone paints nothing on a plain child widget; autoFillBackground makes Qt
// fill the widget with it before painting.
void fill(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

// Walks up from the parent, so the page itself is not taken for the bar. Gives null when the page
// is null or stands in no tab bar.
QNTabBarViewController *tabBarOf(const QWidget *page)
{
    for (QWidget *w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *tabBar = qobject_cast<QNTabBarViewController *>(w))
            return tabBar;
    }
    return nullptr;
}

// Tests for null, not for empty: a value that was never set is left out, while an empty text that
// was set is still sent.
void addIfPresent(QVariantMap &params, const QString &key, const QString &value)
{
    if (!value.isNull())
        params.insert(key, value);
}
} // namespace

QNMWBController::QNMWBController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
    // Set here already, before the page can be pushed; viewWillAppear sets it again on each
    // appearance.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

// Takes back the logout observer that viewDidLoad registers under this page.
QNMWBController::~QNMWBController()
{
    QNNotificationCenter::defaultCenter().removeObserver(this);
}

void QNMWBController::setNotificationAuthorityProvider(std::function<int()> provider)
{
    notificationAuthorityProvider() = std::move(provider);
}

void QNMWBController::setOutputVolumeProvider(std::function<double()> provider)
{
    outputVolumeProvider() = std::move(provider);
}

// The page asks this when it shows the button, when the button is tapped and when the entered
// route comes back, so a change of server type or switch in between is noticed.
bool QNMWBController::isImitateEntranceAllowed()
{
    const qint64 server = QNConfig::sharedQNConfig().serverType();
    return server == -1 || server == 0 || QNConfig::sharedQNConfig().isOverPowerLoginOn();
}

// Goes through viewModel(), which creates the model if need be, so a value handed over before the
// page has loaded reaches it too.
void QNMWBController::setIsRouterDeployFinished(bool finished)
{
    m_isRouterDeployFinished = finished;
    viewModel()->setIsRouterDeployFinished(finished);
}

// Made on first use, with its blocks set at once. They capture a QPointer, so an answer that
// arrives after the page is gone does nothing. The navigation controller is looked up on each
// request instead of being stored, so the answer fits the page's present place.
QNMWBViewModel *QNMWBController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBViewModel>(this);
        QPointer<QNMWBController> self(this);
        m_viewModel->pullMessageNoticeFinishedBlock = [self](int section) {
            if (self)
                self->refreshAtIndex(section);
        };
        m_viewModel->pullCustomModulesFinishedBlock = [self](int section) {
            if (self)
                self->refreshAtIndex(section);
        };
        m_viewModel->getNavBlock = [self]() -> QObject * {
            return self ? QNNavigationViewController::navigationControllerOf(self) : nullptr;
        };
    }
    return m_viewModel.get();
}

// Takes the title from the session once, at creation; a later change of node reaches it through
// changeOrganizationFinished.
QNMWBHeaderView *QNMWBController::headerView()
{
    if (!m_headerView) {
        m_headerView = new QNMWBHeaderView(this);
        // The node's name; a store account has no node, and then its store name stands there
        // rather than an empty title bar.
        const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
        m_headerView->setUpTitle(session.vidName().isEmpty() ? session.shopName() : session.vidName());
        QPointer<QNMWBController> self(this);
        m_headerView->clickTitleBlock = [self] {
            if (!self)
                return;
            self->report(ASCollectionData::EventNameSdkTap, {{QStringLiteral("button_name"), QStringLiteral("切换节点")}});
            const CTMediatorBlock block = [self](const QVariant &name) {
                if (self)
                    self->changeOrganizationFinished(name.toString());
            };
            QNPageEntry<QNMWBChangeOrganizationArgs>::open(self, {block});
        };
        m_headerView->clickMoreBlock = [self](const QRectF &rect) {
            if (!self)
                return;
            // Entries are told apart by their type string, and one of another type does nothing.
            // The result is tested before show, so a null popover just means that no menu appears.
            QNMWBHeaderPopController *pop = QNMWBHeaderPopController::popWithRect(
                rect, self->viewModel()->popList(), [self](const QNMWBHeaderPopModel &entry, int) {
                    if (!self)
                        return;
                    if (entry.typeString == QLatin1String(QNMWBHeaderPopEdit)) {
                        self->report(ASCollectionData::EventNameSdkTap,
                                     {{QStringLiteral("button_name"), QStringLiteral("自定义工作台")}});
                        // Handed to the editor page. When it is called back, the modules are
                        // loaded anew with the loading indicator, as no pull is running that could
                        // show the progress.
                        const CTMediatorBlock saved = [self](const QVariant &) {
                            if (self)
                                self->requestModules(false);
                        };
                        QNPageEntry<QNMWBEditArgs>::open(self, {saved});
                    } else if (entry.typeString == QLatin1String(QNMWBHeaderPopMessage)) {
                        self->report(ASCollectionData::EventNameSdkTap,
                                     {{QStringLiteral("button_name"), QStringLiteral("头部右上角消息点击")}});
                        self->gotoMessageModules();
                    }
                });
            if (pop)
                pop->show();
        };
    }
    return m_headerView;
}

// Lives inside the table's viewport, below the rows. It starts hidden: refreshModules decides
// whether it shows, and scrollViewDidScroll gives it its geometry.
QWidget *QNMWBController::placeholderView()
{
    if (!m_placeholderView) {
        m_placeholderView = new QWidget(tableView()->viewport());
        fill(m_placeholderView, hex(QNMergeWorkBenchStyle::kHeaderBlueColor));
        m_placeholderView->hide();
        m_placeholderView->lower();
    }
    return m_placeholderView;
}

// Made without a parent; tableViewCellForRowAtIndexPath later puts it into the blank cell and
// gives it its real size, so the zero height here does not matter. The phone width stands in while
// the page has no width yet.
PZEmptyStatusView *QNMWBController::noDataView()
{
    if (!m_noDataView) {
        const QRectF frame(0, QNMWBHeaderView::height(), width() > 0 ? width() : QNBaseStyle::kPhoneWidth, 0);
        m_noDataView = new PZEmptyStatusView(frame, PZEmptyStatusToTop::top120,
                                             QNImageAsset::imageNamed(QStringLiteral("QNMWB_No_Data_Main")),
                                             QStringLiteral("抱歉，暂无可用功能"), QStringLiteral("请前往电脑端操作"));
        m_noDataView->setBackgroundColor(QBrush(QNBaseStyle::color(QNBaseStyle::kPageBackgroundColorId)));
    }
    return m_noDataView;
}

QNMWBBottomView *QNMWBController::bottomSettingView()
{
    if (!m_bottomSettingView) {
        m_bottomSettingView = QNMWBBottomView::bottomViewWithType(QNMWBBottomView::TypeNotification, this);
        m_bottomSettingView->hide();
        m_bottomSettingView->makeConstraints();
        QPointer<QNMWBController> self(this);
        m_bottomSettingView->bottomClickBlock = [self](uint) {
            if (!self)
                return;
            self->pushPage(CTMediator_QNMessageNotice::messageConfigViewController());
        };
    }
    return m_bottomSettingView;
}

QNMWBBottomView *QNMWBController::bottomNoticeView()
{
    if (!m_bottomNoticeView) {
        m_bottomNoticeView = QNMWBBottomView::bottomViewWithType(QNMWBBottomView::TypeVolume, this);
        m_bottomNoticeView->hide();
        m_bottomNoticeView->makeConstraints();
        QPointer<QNMWBBottomView> bar(m_bottomNoticeView);
        // A tap only lowers this bar's flag. volumeSetUp sets the flag from the volume again on
        // later appearances, so the bar comes back if the volume is still 0 and notifications are
        // allowed.
        m_bottomNoticeView->bottomClickBlock = [bar](uint) {
            if (bar)
                bar->setShowFlag(false);
        };
    }
    return m_bottomNoticeView;
}

QPushButton *QNMWBController::imitateEntranceButton()
{
    if (!m_imitateEntranceButton) {
        auto *button = new QPushButton(QStringLiteral("神秘\n入口"), this);
        button->setObjectName(QStringLiteral("imitateEntranceButton"));
        QFont font = button->font();
        font.setBold(true);
        font.setPixelSize(13);
        button->setFont(font);
        // The radius is half the button's size, 60 / 2 = 30 px, which makes the 60 by 60 button
        // round. Both come from kImitateButtonSize, so they change together.
        button->setStyleSheet(QStringLiteral("QPushButton{background:#%1;color:#%2;border:none;"
                                             "border-radius:%3px;}")
                                  .arg(QLatin1String(QNMergeWorkBenchStyle::kBottomBarBackground),
                                       QLatin1String(QNMergeWorkBenchStyle::kBrandBlue))
                                  .arg(kImitateButtonSize / 2));
        button->hide();
        QPointer<QNMWBController> self(this);
        connect(button, &QPushButton::clicked, this, [self] {
            if (!self || !isImitateEntranceAllowed())
                return;
            const CTMediatorBlock finished = [self](const QVariant &value) {
                if (!self)
                    return;
                // The entrance page answers with one map; a key it leaves out becomes an empty
                // map, an empty text or 0.
                const QVariantMap answer = value.toMap();
                self->imitateEntranceFinished(answer.value(QStringLiteral("params")).toMap(),
                                              answer.value(QStringLiteral("appKey")).toString(),
                                              answer.value(QStringLiteral("realUrl")).toString(),
                                              answer.value(QStringLiteral("implType")).toULongLong());
            };
            QNMWBImitateEntranceController::open(self, {finished});
        });
        m_imitateEntranceButton = button;
    }
    return m_imitateEntranceButton;
}

// Sets up the views first and asks for data afterwards, so an answer finds the header, backdrop
// and scroll handler in place. The header is made before placeSubviews runs, because that method
// places only what exists.
void QNMWBController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    fill(this, Qt::white);
    headerView()->show();
    QNTableView *table = tableView();
    if (QNRefreshHeader *header = table->refreshHeader()) {
        header->stateLabel()->hide();
        fill(header, hex(QNMergeWorkBenchStyle::kHeaderBlueColor));
    }
    table->setTableHeaderView(nullptr);
    table->setTableHeaderViewHeight(0);
    table->setSeparatorColor(Qt::transparent);
    placeholderView();
    connect(table, &QNTableView::contentOffsetChanged, this, &QNMWBController::scrollViewDidScroll);
    placeSubviews();

    viewModel()->requestUserAuthWithParams({}, {});
    viewModel()->requestCurrencyWithParams({}, {});
    requestModules(false);

    QPointer<QNMWBController> self(this);
    QNNotificationCenter::defaultCenter().addObserver(this, QStringLiteral("QNAccountLogoutNotificationName"),
                                                      [](const QNNotification &) {
                                                          // The dialogs' display record starts
                                                          // afresh for the next user.
                                                          QNUserDefaults::setDict({}, QString::fromLatin1(kAlertCacheKey));
                                                      });
}

// The table becomes a child of the page, where placeSubviews finds it. Qt hides a widget when it
// gets a new parent, so show has to follow.
void QNMWBController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    placeSubviews();
}

// May run before the header, table or button exists. It therefore tests the members and searches
// for the table instead of calling the accessors, which could create them in the middle of a
// layout.
void QNMWBController::placeSubviews()
{
    const int headerHeight = int(QNMWBHeaderView::height());
    if (m_headerView)
        m_headerView->setGeometry(0, 0, width(), headerHeight);
    if (QNTableView *table = findChild<QNTableView *>()) {
        // The developer entrance floats at the bottom right: the table ends above it, so it never
        // lies over a tile or a goods picture.
        const bool entranceShown = m_imitateEntranceButton && !m_imitateEntranceButton->isHidden();
        // With the button shown, 45 + 60 = 105 px stay free below the table: a page 800 high with
        // a header of, say, 90 leaves it 800 - 90 - 105 = 605. The test above uses isHidden and
        // not isVisible, because a child of a page that is not on screen yet is not visible even
        // after show was called on it.
        const int bottomRoom = entranceShown ? kImitateButtonBottom + kImitateButtonSize : 0;
        table->setGeometry(0, headerHeight, width(), qMax(0, height() - headerHeight - bottomRoom));
    }
    // On a page 375 wide the left edge lies at 375 - 20 - 60 = 295.
    if (m_imitateEntranceButton)
        m_imitateEntranceButton->setGeometry(width() - kImitateButtonRight - kImitateButtonSize,
                                             height() - kImitateButtonBottom - kImitateButtonSize, kImitateButtonSize,
                                             kImitateButtonSize);
    if (m_imitateEntranceButton && m_imitateEntranceButton->isVisible())
        m_imitateEntranceButton->raise();
}

// The backdrop is as high and wide as the page, so it is placed again after each resize, from the
// table's current scroll offset.
void QNMWBController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeSubviews();
    scrollViewDidScroll(tableView()->contentOffsetY());
}

// Runs each time the page is shown, not just the first time. viewDidAppear waits for a later turn
// of the event loop and is dropped if the page has been hidden or destroyed by then.
void QNMWBController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    viewWillAppear();
    QPointer<QNMWBController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            self->viewDidAppear();
    });
}

void QNMWBController::viewWillAppear()
{
    // Hidden only while this page is on top: pages pushed from the workbench keep their bar
    // (and their way back).
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    volumeSetUp();
    showImitateEntrance();
}

void QNMWBController::viewDidAppear()
{
    QNMWBAlert::getCommonDialogMsg();
}

// placeSubviews has to follow both hide and show, as the table's height depends on whether the
// button is there. When the entrance is not allowed, the member is tested directly, so no button
// is made just to be hidden.
void QNMWBController::showImitateEntrance()
{
    if (!isImitateEntranceAllowed()) {
        if (m_imitateEntranceButton) {
            m_imitateEntranceButton->hide();
            placeSubviews();
        }
        return;
    }
    imitateEntranceButton()->show();
    placeSubviews();
}

// The notification permission comes first: while its bar is up, the method returns and the volume
// is not asked. As this runs on each appearance, a permission granted in the meantime removes the
// bar the next time the page is shown.
void QNMWBController::volumeSetUp()
{
    QNMWBBottomView *setting = bottomSettingView();
    QNMWBBottomView *notice = bottomNoticeView();
    if (notificationAuthority() != 1) {
        setting->setShowFlag(true);
        setting->show();
        setting->raise();
        return;
    }
    setting->setShowFlag(false);
    setting->hide();
    notice->setShowFlag(outputVolume() <= 0);
    if (notice->isVisible())
        notice->raise();
}

// refresh tells who shows the progress. It is true for a pull, whose header is already running and
// has to be ended here, and false for the other callers, which get the loading indicator. The
// block captures the value, so the end matches the start.
void QNMWBController::requestModules(bool refresh)
{
    if (!refresh)
        showLoading();
    QPointer<QNMWBController> self(this);
    viewModel()->requestWorkBenchModulesWithCompleteBlock([self, refresh](bool success) {
        if (!self)
            return;
        if (refresh) {
            if (QNRefreshHeader *header = self->tableView()->refreshHeader())
                header->endRefreshing();
        } else {
            self->hideLoading();
        }
        // A failure keeps rows already shown; a page without rows shows why it has none.
        if (success || !self->viewModel()->hasData())
            self->refreshModules();
    });
}

void QNMWBController::tableViewDidTriggerHeaderRefresh()
{
    requestModules(true);
}

// Brings the page in line with the view model. scrollViewDidScroll comes last, because the
// critical position that decides the header's style may have changed with the modules.
void QNMWBController::refreshModules()
{
    QNMWBViewModel *model = viewModel();
    placeholderView()->setVisible(model->showPlaceholder());
    const bool hasData = model->hasData().value_or(false);
    QPalette pal = tableView()->viewport()->palette();
    pal.setColor(QPalette::Window, hasData ? hex(QNMergeWorkBenchStyle::kListBackgroundColor) : QColor(Qt::white));
    tableView()->viewport()->setPalette(pal);
    tableView()->reloadData();
    // Reports only a load that answered with no modules. While hasData is unset, as after a failed
    // first load, nothing is reported.
    if (model->hasData() && !*model->hasData())
        report(ASCollectionData::EventNamePageShow, {{QStringLiteral("page_name"), QStringLiteral("店铺无数据展示")}});
    scrollViewDidScroll(tableView()->contentOffsetY());
}

// The index is checked twice: against the view model now and against the table when the queued
// block runs, as the list may have become shorter in between. With 5 modules the valid range is 0
// to 4; a block queued for row 4 that then finds 3 rows does nothing.
void QNMWBController::refreshAtIndex(int section)
{
    if (section < 0 || section >= viewModel()->rowCount())
        return;
    // Queued, so a refresh asked for during a table update runs after it.
    QPointer<QNMWBController> self(this);
    QTimer::singleShot(0, this, [self, section] {
        if (!self || section >= self->tableView()->numberOfRowsInSection(0))
            return;
        // Only this row is filled again (every height is asked again, as it may have changed
        // with messages or a card); it comes in with a short fade.
        self->m_refreshingRow = section;
        self->tableView()->reloadData();
        // Back to -1 right after the reload; otherwise the next full reload would keep the old
        // cells of the other rows.
        self->m_refreshingRow = -1;
        self->tableView()->fadeInRowAtIndexPath(QNIndexPath::indexPathForRow(section, 0));
    });
}

// Answers the table during the reload in refreshAtIndex. With m_refreshingRow at 2, rows 0, 1 and
// 3 keep their cells and row 2 is filled again; at -1 no cell is kept, so a full reload fills them
// all.
bool QNMWBController::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *, const QNIndexPath &indexPath)
{
    return m_refreshingRow >= 0 && indexPath.section == 0 && indexPath.row != m_refreshingRow;
}

// A failure shows only while there is no result at all. Once hasData is set, even to false, a
// failed reload leaves the page as it is.
bool QNMWBController::showsLoadFailure()
{
    return !viewModel()->hasData() && !viewModel()->loadFailure().isEmpty();
}

// The view is reused while the message stays the same and replaced when it changes. The old one
// goes through deleteLater, since this runs while the table is filling the cell that the view may
// still sit in.
PZEmptyStatusView *QNMWBController::loadFailureView()
{
    const QString message = viewModel()->loadFailure();
    if (m_loadFailureView && m_loadFailureText != message)
        m_loadFailureView->deleteLater(); // its title is fixed at creation
    if (!m_loadFailureView || m_loadFailureText != message) {
        const QRectF frame(0, QNMWBHeaderView::height(), width() > 0 ? width() : QNBaseStyle::kPhoneWidth, 0);
        m_loadFailureView = new PZEmptyStatusView(frame, PZEmptyStatusToTop::top120, QImage(), message,
                                                  QStringLiteral("下拉可重新加载"));
        m_loadFailureView->setObjectName(QStringLiteral("workbenchLoadFailure"));
        m_loadFailureView->setBackgroundColor(QBrush(QNBaseStyle::color(QNBaseStyle::kPageBackgroundColorId)));
        m_loadFailureText = message;
    }
    return m_loadFailureView;
}

// Has to agree with the height and cell methods. No result gives 0 rows, or 1 for the failure
// view; an empty result gives 1 row for the empty view; otherwise there is one row per module.
int QNMWBController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    const std::optional<bool> hasData = viewModel()->hasData();
    if (!hasData)
        return showsLoadFailure() ? 1 : 0;
    return *hasData ? int(viewModel()->rowCount()) : 1;
}

// The failure and empty rows take a fixed share of the viewport's height at the time of asking. A
// module states its own height, and an index without a module gets 0.
double QNMWBController::tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const std::optional<bool> hasData = viewModel()->hasData();
    if (!hasData)
        return showsLoadFailure() ? tableView->viewport()->height() * kNoDataRowShare : 0;
    if (!*hasData)
        return tableView->viewport()->height() * kNoDataRowShare;
    const QNMWBModelPtr module = viewModel()->moduleAt(indexPath.row);
    return module ? module->cellHeight() : 0;
}

// Serves two kinds of cell: a module cell when there are rows, otherwise a blank cell that carries
// the failure view or the empty view. Both views are kept as members and moved into the blank
// cell, so the one that does not apply has to be hidden before the cell is returned.
QNTableViewCell *QNMWBController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const std::optional<bool> hasData = viewModel()->hasData();
    if (hasData && *hasData) {
        const QNMWBModelPtr module = viewModel()->moduleAt(indexPath.row);
        QNMWBCell::QueryPrevModulesCountBlock previous;
        const uint type = module ? module->moduleType() : 0;
        if (type == QNMWBModel::ModuleTypeUsualModules) {
            QPointer<QNMWBController> self(this);
            // Lets the cell ask how many menu entries the module above it has, looked up at the
            // time of asking: section 3 reads module 2. A null module gives 0.
            previous = [self](int section) -> qint64 {
                if (!self)
                    return 0;
                const QNMWBModelPtr prev = self->viewModel()->moduleAt(section - 1);
                return prev ? prev->menuList.size() : 0;
            };
        }
        QNMWBCell *cell = QNMWBCell::MWBCellWithTableView(tableView, module, indexPath.row, previous);
        if (type == QNMWBModel::ModuleTypeQuickOperating || type == QNMWBModel::ModuleTypeUsualModules) {
            QPointer<QNMWBController> self(this);
            cell->clickItemBlock = [self](uint moduleType, int, int, const QNMWBItemBaseModel &entry) {
                if (self)
                    self->clickItemWithType(moduleType, entry);
            };
        } else {
            // Cleared explicitly, so a cell that carried a block for another module type does not
            // keep reacting to taps with it.
            cell->clickItemBlock = nullptr;
        }
        return cell;
    }
    QNTableViewCell *cell = tableView->dequeueReusableCellWithIdentifier(kBlankCellIdentifier);
    if (!cell) {
        cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, kBlankCellIdentifier);
        cell->setShowsSeparator(false);
    }
    // The parent is compared so that a view sitting in another cell is left alone.
    if (m_loadFailureView && m_loadFailureView->parentWidget() == cell->contentView() && !showsLoadFailure())
        m_loadFailureView->hide();
    if (!hasData && showsLoadFailure()) {
        if (m_noDataView && m_noDataView->parentWidget() == cell->contentView())
            m_noDataView->hide();
        fill(cell->contentView(), QNBaseStyle::color(QNBaseStyle::kPageBackgroundColorId));
        PZEmptyStatusView *failure = loadFailureView();
        // Qt hides a widget when it gets a new parent, so show has to come after this.
        failure->setParent(cell->contentView());
        failure->move(0, 0);
        failure->resize(tableView->viewport()->width(), int(tableView->viewport()->height() * kNoDataRowShare));
        failure->show();
    } else if (hasData && !*hasData) {
        fill(cell->contentView(), QNBaseStyle::color(QNBaseStyle::kPageBackgroundColorId));
        PZEmptyStatusView *empty = noDataView();
        empty->setParent(cell->contentView());
        empty->move(0, 0);
        empty->resize(tableView->viewport()->width(), int(tableView->viewport()->height() * kNoDataRowShare));
        empty->show();
    } else if (m_noDataView && m_noDataView->parentWidget() == cell->contentView()) {
        m_noDataView->hide();
    }
    return cell;
}

// Only the message row reacts as a whole. Taps on entries of the quick and usual modules come
// through clickItemBlock, so selecting those rows does nothing here.
void QNMWBController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const std::optional<bool> hasData = viewModel()->hasData();
    if (!hasData || !*hasData)
        return;
    const QNMWBModelPtr module = viewModel()->moduleAt(indexPath.row);
    if (!module || module->moduleType() != QNMWBModel::ModuleTypeMessageNotice)
        return;
    report(ASCollectionData::EventNameSdkTap, {{QStringLiteral("button_name"), QStringLiteral("功能卡片上方消息点击")}});
    gotoMessageModules();
}

// Takes a tap from the report to the opened route. Native routes pass through
// checkVersionUpdateWithItemModel first, the others are opened as soon as the lookup succeeds.
void QNMWBController::clickItemWithType(uint moduleType, const QNMWBItemBaseModel &itemModel)
{
    // The "all" entry needs no route: it selects the second tab, index 1, and returns before the
    // tap is reported or looked up. Without a tab bar, or with fewer than two tabs, it does
    // nothing.
    if (moduleType == QNMWBModel::ModuleTypeUsualModules && itemModel.itemType == QNMWBItemBaseModel::kItemTypeAll) {
        QNTabBarViewController *tabBar = tabBarOf(this);
        if (tabBar && tabBar->viewControllers().size() > 1)
            tabBar->setSelectedIndex(1);
        return;
    }
    if (moduleType == QNMWBModel::ModuleTypeQuickOperating || moduleType == QNMWBModel::ModuleTypeUsualModules) {
        QVariantMap params{{QStringLiteral("button_name"), moduleType == QNMWBModel::ModuleTypeQuickOperating
                                                                ? QStringLiteral("快捷操作")
                                                                : QStringLiteral("常用功能")}};
        addIfPresent(params, QStringLiteral("productId"), itemModel.productId);
        addIfPresent(params, QStringLiteral("productVersionId"), itemModel.productVersionId);
        addIfPresent(params, QStringLiteral("productInstanceId"), itemModel.productInstanceId);
        report(ASCollectionData::EventNameSdkTap, params);
    }
    showLoading();
    QVariantMap params = itemModel.retParamsDic();
    // Inserted after the entry's own parameters, so it replaces a value they may hold under the
    // same key.
    params.insert(QStringLiteral("comeFromType"), QStringLiteral("workbench"));
    // Only the latest tap may open something: an older lookup answering late is dropped.
    const QNLatestRequest::Ticket generation = m_routeRequests.next();
    QPointer<QNMWBController> self(this);
    PZAppConfigRouter::queryRouterConfig(
        itemModel.url(), params, true, false,
        [self, generation, itemModel](bool success, const PZAppConfigRouterItemPtr &item, const QString &message) {
            // An outdated answer returns before hideLoading, since the indicator now stands for
            // the newer tap: after taps A and B, a late answer for A changes nothing, and the
            // answer for B takes the indicator down.
            if (!self || !generation.isLatest())
                return;
            self->hideLoading();
            if (!success || !item) {
                self->makeToastWithMessage(message.isEmpty() ? QStringLiteral("找不到该应用，请联系客服") : message, 2);
                return;
            }
            if (item->implType == PZAppConfigRouterItemModel::Native)
                self->checkVersionUpdateWithItemModel(itemModel, item);
            else
                PZAppConfigRouter::handleWithRouterItem(item);
        });
}

// Continues the tap whose lookup has just succeeded. It takes the current ticket and not a new
// one, so the tap stays the latest until the user taps again. Loading is shown again because the
// lookup's answer has hidden it.
void QNMWBController::checkVersionUpdateWithItemModel(const QNMWBItemBaseModel &itemModel,
                                                      const PZAppConfigRouterItemPtr &routerItem)
{
    showLoading();
    const QNLatestRequest::Ticket generation = m_routeRequests.current();
    QPointer<QNMWBController> self(this);
    if (QNPublicVersionUpdateClass::versionUpdate().isChecking()) {
        // The start's own check still runs (a tap right after the workbench showed): this tap
        // waits for it rather than being refused.
        QNPublicVersionUpdateClass::afterCurrentCheck([self, generation, itemModel, routerItem] {
            // Starts the method anew instead of going straight to the check, so another check that
            // has begun in the meantime is waited for as well.
            if (self && generation.isLatest())
                self->checkVersionUpdateWithItemModel(itemModel, routerItem);
            else if (self)
                self->hideLoading();
        });
        return;
    }
    QNPublicVersionUpdateClass::checkVersionUpdateWithProductId(
        itemModel.productId, itemModel.name, routerItem->bizSign, true,
        [self, generation, routerItem](bool goOn, const std::optional<QString> &message) {
            if (!self)
                return;
            self->hideLoading();
            if (!generation.isLatest())
                return;
            // goOn opens the route. Otherwise the message is shown if there is one; without a
            // message, or with an empty one, the tap ends silently.
            if (goOn)
                PZAppConfigRouter::handleWithRouterItem(routerItem);
            else if (message && !message->isEmpty())
                self->makeToastWithMessage(*message, 2);
        });
}

// Moves the page over to the newly chosen node. The common report parameters are renewed first, so
// later reports carry them; the title, messages, user rights, modules and route table follow. The
// notification goes out last, when the page's own requests have been started.
void QNMWBController::changeOrganizationFinished(const QString &name)
{
    ASCollectionData::sharedASCollectionData()->updateCommonParams(QNHttpTool::settingBasiDotParams({}));
    headerView()->setUpTitle(name);
    CTMediator_QNMessageNotice::messageNoticInitialize();
    viewModel()->requestUserAuthWithParams({}, {});
    requestModules(false);
    PZAppConfigRouter::requestInitModules(QNSessionParams::build(QNSessionParams::Organisation), {});
    QNNotificationCenter::defaultCenter().postNotificationName(QString::fromLatin1(kChangeOrganizationNotification));
}

// The navigation controller is looked up first, so no page is created that nothing could take.
void QNMWBController::gotoMessageModules()
{
    auto *navigation = QNNavigationViewController::navigationControllerOf(this);
    if (!navigation)
        return;
    const QVariant result = CTMediator_QNMessageNotice::messageListViewController();
    auto *messages = qobject_cast<QWidget *>(result.value<QObject *>());
    // The message module is not part of every build: its tab then stays empty rather than
    // showing the mediator's safe-mode page.
    if (!messages || CTMediator::isFallbackPage(result)) {
        // The mediator's object is not used in this case, so it is deleted here; a null result
        // leaves nothing to delete.
        if (QObject *object = result.value<QObject *>())
            object->deleteLater();
        messages = new QWidget;
    }
    auto *notices = new QNMWBPublicNoticeSubPageController;
    QPointer<QNMWBController> self(this);
    notices->pushBlock = [self](const QNMWBPublicNoticeDetailController::Args &detail) {
        if (self)
            QNMWBPublicNoticeDetailController::open(self, detail);
    };
    // The message centre "消息通知": the message module's list under "消息", the announcements
    // under "公告", swiped sideways under a strip of the two titles.
    auto *centre = new PZMenuPageController(PZPageNavigationOrientation::horizontal,
                                            PZMenuPageMenuType::underNavigationBar,
                                            {QStringLiteral("消息"), QStringLiteral("公告")}, {messages, notices});
    centre->setWindowTitle(QStringLiteral("消息通知"));
    PZMenuBar *bar = centre->menuBar();
    bar->setNormalTitleColor(QNMergeWorkBenchStyle::hex(QNMergeWorkBenchStyle::kSecondaryText));
    bar->setNormalTitleFont(QNMergeWorkBenchStyle::font(15));
    bar->setSelectedTitleColor(QNMergeWorkBenchStyle::hex(QNMergeWorkBenchStyle::kMainText));
    bar->setSelectedTitleFont(QNMergeWorkBenchStyle::font(15, QFont::Medium));
    bar->setItemSpace(0);
    navigation->pushViewController(centre, true);
}

// The object either goes to the navigation controller or is deleted, and that includes a real page
// when this page stands in no navigation controller. A result without an object does nothing.
void QNMWBController::pushPage(const QVariant &result)
{
    // The mediator hands over what it made; anything that is no page is not kept.
    QObject *object = result.value<QObject *>();
    auto *page = qobject_cast<QWidget *>(object);
    auto *navigation = QNNavigationViewController::navigationControllerOf(this);
    if (page && navigation)
        navigation->pushViewController(page, true);
    else if (object)
        object->deleteLater();
}

void QNMWBController::imitateEntranceFinished(const QVariantMap &params, const QString &appKey,
                                              const QString &realUrl, quint64 implType)
{
    if (!isImitateEntranceAllowed())
        return;
    // The manual route page is still leaving; open the route once it has gone.
    QPointer<QNMWBController> self(this);
    // Waits kImitateEntranceDelayMs and then one more turn of the event loop. Both timers use the
    // page as their context, so its destruction cancels the jump. The router gets an empty
    // callback, so its result is not handled here.
    QTimer::singleShot(kImitateEntranceDelayMs, this, [self, params, appKey, realUrl, implType] {
        if (!self)
            return;
        QTimer::singleShot(0, self, [params, appKey, realUrl, implType] {
            PZAppConfigRouter::queryRouterConfigForImitateAppKey(appKey, realUrl, implType, params, {});
        });
    });
}

void QNMWBController::scrollViewDidScroll(int offsetY)
{
    // The backdrop sits one screen high right above the first row and moves with the content,
    // so pulling the list down shows brand blue instead of a gap.
    if (m_placeholderView) {
        const int screenHeight = qMax(height(), 1);
        // With a height of 800 and the list pulled down by 80, offsetY is -80 and the top edge
        // lies at 80 - 800 = -720, so the lower edge at 80 meets the first row. Scrolled up by
        // 200, the backdrop ends at -200, out of sight.
        m_placeholderView->setGeometry(0, -offsetY - screenHeight, width(), screenHeight);
        m_placeholderView->lower();
    }
    if (!m_headerView)
        return;
    // The comparison is strict: at exactly the critical position the header is still blue, and it
    // turns white only beyond it.
    const double critical = viewModel()->criticalStatePos();
    m_headerView->changeStyle(double(offsetY) > critical ? QNMWBHeaderView::StyleWhite : QNMWBHeaderView::StyleBlue);
}

void QNMWBController::report(int eventName, const QVariantMap &params)
{
    ASCollectionData::sharedASCollectionData()->collectionData(params, ASCollectionData::EventTypeCustom, eventName);
}

// Reads the hand-over parameters into typed ones. taken may be null; otherwise it receives the
// keys that were used, so the caller can tell them from the rest.
QNMWBController::Args QNMWBController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("isRouterDeployFinished", args.isRouterDeployFinished);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList QNMWBController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// An unset value leaves the page's flag as it is and does not reset it to false.
void QNMWBController::setArgs(const Args &args)
{
    if (args.isRouterDeployFinished)
        setIsRouterDeployFinished(*args.isRouterDeployFinished);
}

#include "moc_QNMWBController.cpp"
