#include "QNBaseGeneralTableController.h"

#include "QNBaseStyle.h"
#include "QNBaseTableViewCell.h"
#include "QNDispatch.h"
#include "QNImageAsset.h"
#include "QNRefreshControl.h"

#include <QLabel>
#include <QPointer>

QNBaseGeneralTableController::QNBaseGeneralTableController(int style, QWidget *parent)
    : QNBaseTableViewController(style, parent)
{
}

QNBaseGeneralTableController::~QNBaseGeneralTableController()
{
    if (QNTableView *table = findChild<QNTableView *>()) {
        table->setEmptyDataSetSource(nullptr);
        table->setEmptyDataSetDelegate(nullptr);
    }
}

QNBaseViewModel *QNBaseGeneralTableController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC(this);
    return m_viewModel.get();
}

void QNBaseGeneralTableController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setRefreshHeader();
    setRefreshFooter();
    tableHeaderBeginRefreshing();
}

void QNBaseGeneralTableController::setRefreshHeader()
{
    QPointer<QNBaseGeneralTableController> self(this);
    auto *header = new QNRefreshHeader([self] {
        if (self)
            self->tableViewDidTriggerHeaderRefresh();
    });
    header->lastUpdatedTimeLabel()->hide();
    tableView()->setRefreshHeader(header);
}

void QNBaseGeneralTableController::setRefreshFooter()
{
    QPointer<QNBaseGeneralTableController> self(this);
    auto *footer = new QNRefreshFooter([self] {
        if (self)
            self->tableViewDidTriggerFooterRefresh();
    });
    footer->setRefreshHidden(true);
    tableView()->setRefreshFooter(footer);
}

void QNBaseGeneralTableController::tableHeaderBeginRefreshing()
{
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->beginRefreshing();
}

void QNBaseGeneralTableController::tableViewDidTriggerHeaderRefresh() { loadData(true); }
void QNBaseGeneralTableController::tableViewDidTriggerFooterRefresh() { loadData(false); }

void QNBaseGeneralTableController::loadData(bool isHeader)
{
    QPointer<QNBaseGeneralTableController> self(this);
    viewModel()->loadDatas(
        isHeader,
        [self, isHeader](bool more) {
            if (self)
                self->tableViewDidFinishTriggerHeader(isHeader, true, more);
        },
        [self, isHeader] {
            if (self)
                self->tableViewDidFinishTriggerHeader(isHeader, false);
        });
}

void QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool more)
{
    m_haveMoreDatas = more;
    tableViewDidFinishTriggerHeader(isHeader, reload);
}

void QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    // Taken now, whatever the outcome: the note speaks of the load that ended.
    const bool unreadable = viewModel() && viewModel()->takeUnreadableAnswer() && !reload;
    // Queued, bound to the page: a page closed meanwhile gets nothing.
    QNDispatch::async(this, [this, isHeader, reload, unreadable] {
        m_lastLoadUnreadable = unreadable;
        QNTableView *table = tableView();
        // No empty state before the first load has ended.
        if (!table->emptyDataSetSource()) {
            table->setEmptyDataSetSource(this);
            table->setEmptyDataSetDelegate(this);
        }
        if (reload && !isHeader)
            tableViewDidAppendPage(table);
        else if (reload)
            table->reloadData();
        else if (table->totalRows() == 0 && !unreadable)
            table->reloadEmptyDataSet(); // a failed first load shows the empty state
        // An unreadable answer is told by its page alone: "暂无数据" under it would say there is
        // nothing, where there is something the app could not read.
        if (isHeader) {
            if (QNRefreshHeader *header = table->refreshHeader())
                header->endRefreshing();
            syncFooterWithMoreDatas();
        } else if (QNRefreshFooter *footer = table->refreshFooter()) {
            if (m_haveMoreDatas)
                footer->endRefreshing();
            else
                footer->endRefreshingWithNoMoreData();
        }
    });
}

void QNBaseGeneralTableController::tableViewDidAppendPage(QNTableView *table)
{
    // A list of one section whose rows are the data list's, with the rows in view still showing
    // the records they were filled with, only grew at its end: the new rows are inserted, the
    // rows shown stay as they are. Any other shape (sections, extra rows, records replaced)
    // reloads whole.
    const QList<QNBaseModelPtr> &rows = dataList();
    QNTableViewDataSource *source = table->dataSource();
    const int held = table->numberOfSections() == 1 ? table->numberOfRowsInSection(0) : -1;
    bool appended = source && held >= 0 && source->numberOfSectionsInTableView(table) == 1 && rows.size() > held
                    && source->tableViewNumberOfRowsInSection(table, 0) == rows.size();
    const QList<QNIndexPath> shown = appended ? table->indexPathsForVisibleRows() : QList<QNIndexPath>();
    for (const QNIndexPath &indexPath : shown) {
        const auto *cell = qobject_cast<const QNBaseTableViewCell *>(table->cellForRowAtIndexPath(indexPath));
        if (!cell || indexPath.row >= held || cell->baseModel() != rows.at(indexPath.row)) {
            appended = false;
            break;
        }
    }
    if (appended)
        table->insertRows(0, held, int(rows.size()) - held);
    else
        table->reloadData();
}

void QNBaseGeneralTableController::syncFooterWithMoreDatas()
{
    QNRefreshFooter *footer = tableView()->refreshFooter();
    if (!footer)
        return;
    if (m_haveMoreDatas) {
        footer->setRefreshHidden(false);
        if (footer->state() == QNRefreshFooter::State::NoMoreData)
            footer->resetNoMoreData();
        else if (footer->isRefreshing())
            footer->endRefreshing();
    } else {
        footer->setRefreshHidden(true);
    }
}

void QNBaseGeneralTableController::hideRefreshHeader()
{
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->setRefreshHidden(true);
}

void QNBaseGeneralTableController::resetMoreDataView(bool more)
{
    m_haveMoreDatas = more;
    syncFooterWithMoreDatas();
}

QString QNBaseGeneralTableController::noDataShowDetailContent() { return QStringLiteral("暂无数据"); }

QPixmap QNBaseGeneralTableController::noDataShowImage()
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_placeholder_noMessage")));
}

int QNBaseGeneralTableController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(dataList().size());
}

QNTableViewCell *QNBaseGeneralTableController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &indexPath)
{
    const QString identifier = QStringLiteral("UITableViewCell");
    auto *cell = qobject_cast<QNBaseTableViewCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new QNBaseTableViewCell(QNTableViewCell::CellStyle::Default, identifier);
    if (indexPath.row >= 0 && indexPath.row < dataList().size())
        cell->setBaseModel(dataList().at(indexPath.row));
    return cell;
}

double QNBaseGeneralTableController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    QNBaseTableViewCell *templateCell = cell();
    if (!templateCell || indexPath.row < 0 || indexPath.row >= dataList().size())
        return QNBaseStyle::kGeneralRowHeight;
    return autoAdjustedCell(templateCell, dataList().at(indexPath.row));
}

double QNBaseGeneralTableController::verticalOffsetForEmptyDataSet(QNTableView *table)
{
    // Centred in the window (the phone screen), not in the table, wherever the table sits.
    QWidget *screen = table->window();
    const double tableTop = table->mapTo(screen, QPoint(0, 0)).y();
    return screen->height() / 2.0 - tableTop - table->height() / 2.0;
}

void QNBaseGeneralTableController::emptyDataSetWillAppear(QNTableView *table)
{
    table->setContentOffsetY(0, true, QNBaseStyle::kEmptyScrollBackMs);
}

#include "moc_QNBaseGeneralTableController.cpp"
