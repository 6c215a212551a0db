/*
 * Runs a page that lists one day's tasks under a fixed header, with the day taken from a date
 * wheel and the status from the header's buttons. Both choices take the same path: the callback
 * writes the value into the view model first and calls beginRefresh() second, so the load finds
 * the new filter. The view model, header, wheel and explanation are built on first use, since
 * layout can ask for some of them before viewDidLoad() has finished. The table reads its row count
 * and its rows from the view model.
 */
#include "ECTaskStatisticalViewController.h"

#include "ECSelectTimerView.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECTaskStatisticalStyle.h"
#include "ECTaskStatisticalViews.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QDate>

namespace {
constexpr const char *kTscTipImage = "EC_cusmain_tip_icon";
} // namespace

ECTaskStatisticalViewController::ECTaskStatisticalViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECTaskStatisticalViewController::~ECTaskStatisticalViewController()
{
    // The wheel and the explanation sit in the window, not in the page.
    delete m_datePickView.data();
    // Both members are QPointers: a view that has already removed itself reads as null here, and
    // deleting null does nothing.
    delete m_desMonostratumController.data();
}

ECTaskStatisticalViewModel *ECTaskStatisticalViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskStatisticalViewModel>(this);
        // Status 1 is the ended tasks the page starts with; the header's state buttons overwrite
        // it.
        m_viewModel->taskStatus = 1;
        m_viewModel->storeId = m_store.storeId;
    }
    return m_viewModel.get();
}

ECTaskStatisticalHeaderView *ECTaskStatisticalViewController::headerView()
{
    if (!m_headerView)
        m_headerView = new ECTaskStatisticalHeaderView(this);
    return m_headerView;
}

ECStatisticsDesMonostratumController *ECTaskStatisticalViewController::desMonostratumController()
{
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController;
    return m_desMonostratumController;
}

void ECTaskStatisticalViewController::viewDidLoad()
{
    // The store must be in place before the base's viewDidLoad(), because that call already starts
    // the first refresh.
    viewModel()->storeId = m_store.storeId;
    // The base's first refresh loads yesterday's ended tasks.
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("任务统计"));
    // Captured by value in the callbacks below; it turns null when the page is destroyed, so a
    // late tap ends at the check.
    QPointer<ECTaskStatisticalViewController> self(this);
    const QString tip = QString::fromLatin1(kTscTipImage);
    m_tipItem = UIBarButtonItem_Extension::itemWithImageName(tip, tip, [self](QAbstractButton *button) {
        if (!self || !button)
            return;
        // The button sits outside the page, so its centre goes to window coordinates first and
        // from there into the page's. A centre 22 pixels above the page's top gives y = -22, and
        // -12 is passed on.
        const QPoint centre = button->mapTo(button->window(), button->rect().center());
        const QPoint inPage = self->mapFrom(self->window(), centre);
        self->desMonostratumController()->showToController(self, self->viewModel()->statiaTaskAwardDes, inPage.y() + 10);
    });
    m_tipItem->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, m_tipItem);

    ECTaskStatisticalHeaderView *header = headerView();
    header->setSeleterTimeStr(ECTaskStatisticalViewModel::lastDay());
    header->show();
    tableView()->setSeparatorColor(Qt::transparent);
    header->dateBtnClick = [self] {
        if (self)
            self->showDateWheel();
    };
    header->stateBtnClick = [self](quint64 status) {
        if (!self)
            return;
        self->viewModel()->taskStatus = status;
        self->beginRefresh();
    };
    // The date wheel is ready before the first tap.
    makeDateWheel();
    placeParts();
}

void ECTaskStatisticalViewController::showDateWheel()
{
    makeDateWheel();
    m_datePickView->show();
}

void ECTaskStatisticalViewController::makeDateWheel()
{
    // The wheel takes itself away once hidden; the next one opens again on the day in force.
    if (m_datePickView)
        return;
    ECSelectTimerView *wheel = ECSelectTimerView::createInstance();
    // On the day the page shows (yesterday until one is chosen), not on today: confirming at
    // once keeps the list as it is.
    const QString day = viewModel()->filterTime.isEmpty() ? ECTaskStatisticalViewModel::yesterDay() : viewModel()->filterTime;
    // The filter day is kept as yyyy-MM-dd but handed to the wheel as yyyy年MM月dd日, so month 03 and
    // day 05 arrive as 03月05日. A text that does not parse leaves selectedTime untouched.
    const QDate shown = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (shown.isValid())
        wheel->selectedTime = shown.toString(QStringLiteral("yyyy年MM月dd日"));
    wheel->setType(2);
    QPointer<ECTaskStatisticalViewController> self(this);
    wheel->didSelectedTime = [self](const ECSelectTimerModel &time) {
        if (!self)
            return;
        self->headerView()->setSeleterTimeStr(QStringLiteral("%1月%2日").arg(time.month, time.day));
        // Stored with dashes because the next makeDateWheel() parses this text to reopen on the
        // same day; the header label above leaves the year out.
        self->viewModel()->filterTime = QStringLiteral("%1-%2-%3").arg(time.year, time.month, time.day);
        self->beginRefresh();
    };
    // Hiding the wheel, rather than choosing a day, is what resets the header's date button.
    wheel->viewHideHandle = [self] {
        if (self)
            self->headerView()->dateBtnUnSelect();
    };
    m_datePickView = wheel;
}

void ECTaskStatisticalViewController::beginRefresh()
{
    // With no refresh header, or with one already refreshing, the load is started directly, so a
    // filter changed during a running refresh still gets its own request.
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (!header || header->isRefreshing())
        loadData(true);
    else
        header->beginRefreshing();
}

void ECTaskStatisticalViewController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    placeParts();
}

void ECTaskStatisticalViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeParts();
}

void ECTaskStatisticalViewController::placeParts()
{
    const int top = ECTaskStatisticalStyle::kHeaderHeight;
    headerView()->setGeometry(0, 0, width(), top);
    // The table takes what the header leaves; a page shorter than the header gives it height 0,
    // not a negative one.
    tableView()->setGeometry(0, top, width(), qMax(0, height() - top));
}

int ECTaskStatisticalViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECTaskStatisticalViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECTaskStatisticalCell>(table);
    cell->setCellModel(viewModel()->taskAt(indexPath.row));
    return cell;
}

double ECTaskStatisticalViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECTaskStatisticalStyle::kRowHeight;
}

ECTaskStatisticalViewController::Args ECTaskStatisticalViewController::fromVariantMap(const QVariantMap &params,
                                                                                      QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // Entered by name: the store of the moment.
    args.store = ECStoreContext::current();
    // The caller may pass null when it does not need the names of the parameters that were read.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECTaskStatisticalViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECTaskStatisticalViewController::setArgs(const Args &args)
{
    m_store = args.store;
    // Before the view model exists it is enough to keep the store, since viewModel() copies it on
    // creation. No load is started here.
    if (m_viewModel)
        m_viewModel->storeId = m_store.storeId;
}

#include "moc_ECTaskStatisticalViewController.cpp"
