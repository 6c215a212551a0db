/*
 * Shows a tab of grouped rows that are requested once, when the view loads. The answer reaches the
 * view model and reloads the table, which then asks here for sections, row counts, heights and
 * cells. Those answers all go back to the view model's rows, and rowAt() turns a path outside them
 * into null. Heights come from hidden cells filled with the same row objects the visible cells
 * use, so what a measuring cell writes into a row is also seen when the row is drawn. The customer
 * id has to be set before the view loads, because the request is sent from there.
 */
#include "ECMyCustomerDetailOpensViewController.h"

#include "ECCustomerDetailStyle.h"
#include "QNCommonFoldCell.h"
#include "QNCommonFoldSingleCell.h"
#include "QNNewCommonCell.h"
#include "QNNormalMinCell.h"

#include <QPointer>

#include <algorithm>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
const QString kECOpensMinCellId = QStringLiteral("QNNormalMinCell");
const QString kECOpensCommonCellId = QStringLiteral("QNNewCommonCell");
} // namespace

ECMyCustomerDetailOpensViewController::ECMyCustomerDetailOpensViewController(QWidget *parent)
    : ECCustomerDetailChildViewController(1, parent)
{
}

ECMyCustomerDetailOpensViewController::~ECMyCustomerDetailOpensViewController() = default;

// The id is kept twice: the field serves a view model made later, the second line updates one that
// already exists. Setting it sends no request, so rows already loaded stay until something loads
// again.
void ECMyCustomerDetailOpensViewController::setQueryWid(qint64 queryWid)
{
    m_queryWid = queryWid;
    viewModel()->queryWid = queryWid;
}

ECMyCustomerDetailOpensViewModel *ECMyCustomerDetailOpensViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECMyCustomerDetailOpensViewModel>(this);
        m_viewModel->queryWid = m_queryWid;
    }
    return m_viewModel.get();
}

void ECMyCustomerDetailOpensViewController::viewDidLoad()
{
    ECCustomerDetailChildViewController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setRowHeight(kDefaultRowHeight);
    table->setTableFooterView(tableViewSpaceView());
    // The answer may come after the tab has been deleted; the guarded pointer is then null and the
    // reload is skipped.
    QPointer<ECMyCustomerDetailOpensViewController> self(this);
    // A failure was toasted by the request layer; the rows shown stay.
    viewModel()->getMyCustomerDetailOpensSuccessBlock(
        [self] {
            if (self)
                self->tableView()->reloadData();
        },
        nullptr);
}

// Reads the field and not viewModel(), which may create the model and so cannot be called from a
// const method. Before the model exists the section counts as empty, and a row number below 0 or
// past the end gives null, which callers have to expect.
QNCommonCellModelPtr ECMyCustomerDetailOpensViewController::rowAt(const QNIndexPath &indexPath) const
{
    const QNCommonCellSection rows = m_viewModel ? m_viewModel->rowsInSection(indexPath.section) : QNCommonCellSection();
    return indexPath.row >= 0 && indexPath.row < rows.size() ? rows.at(indexPath.row) : nullptr;
}

void ECMyCustomerDetailOpensViewController::prepareRow(const QNCommonCellModelPtr &row, const QNIndexPath &indexPath,
                                                       int count) const
{
    // This changes the shared row itself, so it has to run before the row is handed to a cell,
    // whether for measuring or for drawing. In a section of 3 rows it is row 2 that loses its
    // line.
    if (row && indexPath.row == count - 1)
        row->showUnderLine = false;
}

int ECMyCustomerDetailOpensViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECMyCustomerDetailOpensViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return int(viewModel()->rowsInSection(section).size());
}

QNTableViewCell *ECMyCustomerDetailOpensViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &indexPath)
{
    QNTableViewCell *cell = makeCell(table, indexPath);
    // White rows on the tabs' grey, so the blocks stand apart.
    ECCustomerDetailStyle::paint(cell, Qt::white);
    return cell;
}

QNTableViewCell *ECMyCustomerDetailOpensViewController::makeCell(QNTableView *table, const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    const int count = tableViewNumberOfRowsInSection(table, indexPath.section);
    prepareRow(row, indexPath, count);
    // A missing row counts as style 0 and ends at the plain cell below, which is then given a null
    // row; the table still gets a cell.
    const qint64 style = row ? row->style : 0;
    if (style == 1) {
        auto *cell = qobject_cast<QNNormalMinCell *>(table->dequeueReusableCellWithIdentifier(kECOpensMinCellId));
        if (!cell)
            cell = new QNNormalMinCell(QNTableViewCell::CellStyle::Default, kECOpensMinCellId);
        cell->setModel(row, indexPath.row, count);
        return cell;
    }
    if (style == 2) {
        auto *cell = QNCommonFoldCell::cellFromTableView(table);
        cell->reSetModel(row, row ? row->content : QList<QNCommonCellModelPtr>());
        // The action is set again at each fill because a reused cell may still carry the one from
        // its former row. The path is captured by value and names the row as it stood at this
        // fill.
        QPointer<ECMyCustomerDetailOpensViewController> self(this);
        // Folded or unfolded: only this row is asked again and takes its new height at once;
        // the others keep their cells.
        cell->tapAction = [self, indexPath](QNCommonFoldCell *) {
            if (self)
                self->tableView()->reloadRowsAtIndexPaths({indexPath}, QNTableView::RowAnimation::None);
        };
        return cell;
    }
    if (style == 3) {
        auto *cell = QNCommonFoldSingleCell::cellFromTableView(table);
        cell->setBaseModel(row);
        return cell;
    }
    auto *cell = qobject_cast<QNNewCommonCell *>(table->dequeueReusableCellWithIdentifier(kECOpensCommonCellId));
    if (!cell)
        cell = new QNNewCommonCell(QNTableViewCell::CellStyle::Default, kECOpensCommonCellId);
    cell->setModel(row, indexPath.row, count);
    return cell;
}

double ECMyCustomerDetailOpensViewController::tableViewHeightForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    const int count = tableViewNumberOfRowsInSection(table, indexPath.section);
    prepareRow(row, indexPath, count);
    // Before the first layout the viewport can have no width. Measuring at 0 would wrap the text
    // wrongly, so the screen width stands in.
    const int width = table->viewport()->width() > 0 ? table->viewport()->width() : int(ECCustomerDetailStyle::screenWidth());
    // The row's own height is what its cell measured into it; a row no cell has measured yet is
    // measured here first, so its value is never cut off.
    switch (row->style) {
    case 1: {
        if (!m_measureMinCell)
            m_measureMinCell = std::make_unique<QNNormalMinCell>();
        // The width is set before the row, so that the cell is laid out at the width the table
        // will give it. The larger of the two heights wins: a row asking for 44 whose cell needs
        // 63 gets 63.
        m_measureMinCell->resize(width, m_measureMinCell->height());
        m_measureMinCell->setModel(row, indexPath.row, count);
        const double needed = m_measureMinCell->heightForWidth(width);
        // The measuring cell outlives this call, so it is emptied and does not go on showing a row
        // that a reload may replace.
        m_measureMinCell->setModel(nullptr, 0, 0);
        return std::max(row->cellHeight(), needed);
    }
    case 2:
        if (!m_measureFoldCell)
            m_measureFoldCell = std::make_unique<QNCommonFoldCell>();
        m_measureFoldCell->resize(width, m_measureFoldCell->height());
        m_measureFoldCell->reSetModel(row, row->content);
        return m_measureFoldCell->heightForWidth(width);
    case 3:
        if (!m_measureSingleCell)
            m_measureSingleCell = std::make_unique<QNCommonFoldSingleCell>();
        m_measureSingleCell->resize(width, m_measureSingleCell->height());
        m_measureSingleCell->setBaseModel(row);
        return m_measureSingleCell->heightForWidth(width);
    default:
        if (!m_measureCell)
            m_measureCell = std::make_unique<QNNewCommonCell>();
        // Filling the cell is done for its effect on the row: cellHeight() is read only
        // afterwards, once the cell has been filled and emptied again.
        m_measureCell->setModel(row, indexPath.row, count);
        m_measureCell->setModel(nullptr, 0, 0);
        return row->cellHeight();
    }
}

double ECMyCustomerDetailOpensViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    // The space a block asks for above it, grey between the blocks.
    const QNCommonCellModelPtr first = rowAt({section, 0});
    // The first row speaks for its whole section: an upSpacing of 10 gives a 10 high gap, while 0,
    // or a section without rows, falls back to 0.01.
    return first && first->upSpacing > 0 ? first->upSpacing : kSectionFooterHeight;
}

QWidget *ECMyCustomerDetailOpensViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    auto *spacer = new QWidget;
    ECCustomerDetailStyle::paint(spacer, ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme));
    return spacer;
}

double ECMyCustomerDetailOpensViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kSectionFooterHeight;
}

ECMyCustomerDetailOpensViewController::Args ECMyCustomerDetailOpensViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("queryWid", args.queryWid);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECMyCustomerDetailOpensViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECMyCustomerDetailOpensViewController::setArgs(const Args &args)
{
    // An empty field leaves the present id alone, so a hand-off without "queryWid" does not reset
    // it to 0.
    if (args.queryWid)
        setQueryWid(*args.queryWid);
}

#include "moc_ECMyCustomerDetailOpensViewController.cpp"
