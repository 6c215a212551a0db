/*
 * Feeds a grouped table from the sections in dataList: counts, cells and heights all go through
 * rowsInSection() or rowAt(), which check the index. A row's style picks its cell class, and the
 * height method makes the same choice among hidden template cells, so that a row is measured by
 * the kind of cell that will show it. A style added to one of the two methods must be added to the
 * other, or the row gets the height of a different cell.
 */
#include "QNBaseReinforceTableViewController.h"

#include "QNBaseStyle.h"
#include "QNCommonCell.h"
#include "QNCommonCellSectionModel.h"
#include "QNCommonFoldCell.h"
#include "QNCommonFoldSingleCell.h"
#include "QNNormalMinCell.h"

#include <QPointer>

namespace {
}

// The style asked for is dropped; the base is handed 1 whatever the caller passes.
QNBaseReinforceTableViewController::QNBaseReinforceTableViewController(int, QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

QNBaseReinforceTableViewController::~QNBaseReinforceTableViewController() = default;

void QNBaseReinforceTableViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setRowHeight(100);
}

void QNBaseReinforceTableViewController::removeHeaderRefresh()
{
    tableView()->setRefreshHeader(nullptr);
}

void QNBaseReinforceTableViewController::removeFooterRefresh()
{
    tableView()->setRefreshFooter(nullptr);
}

// Wraps each list of rows in a section model and swaps the whole list. No reload is requested
// here, so that is left to the caller.
void QNBaseReinforceTableViewController::setSections(const QList<QNCommonCellSection> &sections)
{
    QList<QNBaseModelPtr> list;
    for (const auto &rows : sections)
        list.append(QNCommonCellSectionModel::sectionWithRows(rows));
    dataList() = list;
}

QNCommonCellSection QNBaseReinforceTableViewController::rowsInSection(int section) const
{
    auto *self = const_cast<QNBaseReinforceTableViewController *>(this);
    const auto &list = self->dataList();
    // An index outside the list counts as a section without rows, which makes rowAt() answer null
    // for it as well.
    if (section < 0 || section >= list.size())
        return {};
    // dataList holds only sections: setSections() is the one way rows get in.
    const auto *model = static_cast<const QNCommonCellSectionModel *>(list.at(section).get());
    return model ? model->rows : QNCommonCellSection();
}

QNCommonCellModelPtr QNBaseReinforceTableViewController::rowAt(const QNIndexPath &indexPath) const
{
    const QNCommonCellSection rows = rowsInSection(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < rows.size() ? rows.at(indexPath.row) : nullptr;
}

int QNBaseReinforceTableViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(dataList().size());
}

int QNBaseReinforceTableViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return int(rowsInSection(section).size());
}

QNTableViewCell *QNBaseReinforceTableViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                     const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    const int count = tableViewNumberOfRowsInSection(tableView, indexPath.section);
    // A missing row falls through to the plain cell at the end, so the table still gets a cell.
    const qint64 style = row ? row->style : 0;
    // The tap handlers are stored in cells and may run later; the guarded pointer turns null once
    // the page is destroyed, and the tap then does nothing.
    QPointer<QNBaseReinforceTableViewController> self(this);
    if (style == 1) {
        auto *cell = qobject_cast<QNNormalMinCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("QNNormalMinCell")));
        if (!cell)
            cell = new QNNormalMinCell(QNTableViewCell::CellStyle::Default, QStringLiteral("QNNormalMinCell"));
        cell->setModel(row, indexPath.row, count);
        return cell;
    }
    if (style == 2) {
        auto *cell = QNCommonFoldCell::cellFromTableView(tableView);
        cell->reSetModel(row, row ? row->content : QList<QNCommonCellModelPtr>());
        // The handler keeps the index path by value. It is assigned anew each time a cell is
        // filled, so a reused cell reloads the row it shows now and not the one it showed before.
        cell->tapAction = [self, indexPath](QNCommonFoldCell *) {
            // Only this row is filled again; the rows around it keep their cells and move.
            if (self)
                self->tableView()->reloadRowsAtIndexPaths({indexPath}, QNTableView::RowAnimation::None);
        };
        return cell;
    }
    if (style == 3) {
        auto *cell = QNCommonFoldSingleCell::cellFromTableView(tableView);
        cell->setBaseModel(row);
        // Unlike the style 2 handler, this one reloads the whole table, so it needs no index path.
        cell->tapAction = [self](QNCommonFoldSingleCell *) {
            if (self)
                self->tableView()->reloadData();
        };
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(tableView);
    // Set for every plain row, true or false, because a reused cell may still carry the indicator
    // of its previous row. It comes before setModel(), the same order in which the template cell
    // is prepared for measuring.
    cell->setDisclosureIndicator(style == -8 || style == -9);
    cell->setModel(row, indexPath.row, count);
    return cell;
}

QWidget *QNBaseReinforceTableViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    auto *spacer = new QWidget;
    spacer->setObjectName(QStringLiteral("sectionSpacer"));
    // A plain QWidget does not paint its palette's Window colour by itself; without this the
    // spacer colour set below would not show.
    spacer->setAutoFillBackground(true);
    QPalette palette = spacer->palette();
    palette.setColor(QPalette::Window, QColor(QLatin1Char('#') + QLatin1String(QNBaseStyle::kGroupSpacerHex)));
    spacer->setPalette(palette);
    return spacer;
}

double QNBaseReinforceTableViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kSectionHeaderHeight;
}

double QNBaseReinforceTableViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kSectionFooterHeight;
}

// Fold rows and compact rows take their height from a template cell, plain rows from the row
// itself after a template has applied it. Templates are created on first need and then reused for
// later rows, and each is given the table's width before its model. An index path without a row
// gets height 0.
double QNBaseReinforceTableViewController::tableViewHeightForRowAtIndexPath(QNTableView *tableView,
                                                                            const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    // The viewport may have no width yet when heights are first asked for; the page's own width
    // stands in then.
    const int width = tableView->viewport()->width() > 0 ? tableView->viewport()->width() : this->width();
    if (row->style == 2) {
        if (!m_measureFoldCell)
            m_measureFoldCell = std::make_unique<QNCommonFoldCell>();
        m_measureFoldCell->resize(width, m_measureFoldCell->height());
        m_measureFoldCell->reSetModel(row, row->content);
        return m_measureFoldCell->heightForWidth(width);
    }
    if (row->style == 3) {
        if (!m_measureSingleCell)
            m_measureSingleCell = std::make_unique<QNCommonFoldSingleCell>();
        m_measureSingleCell->resize(width, m_measureSingleCell->height());
        m_measureSingleCell->setBaseModel(row);
        return m_measureSingleCell->heightForWidth(width);
    }
    const int count = tableViewNumberOfRowsInSection(tableView, indexPath.section);
    if (row->style == 1) {
        // The compact cell writes nothing into the row, so the row alone would answer 24 and cut
        // the value off; the row is as tall as the cell needs, or as its own fields ask if more.
        if (!m_measureMinCell)
            m_measureMinCell = std::make_unique<QNNormalMinCell>();
        m_measureMinCell->resize(width, m_measureMinCell->height());
        m_measureMinCell->setModel(row, indexPath.row, count);
        const double needed = m_measureMinCell->heightForWidth(width);
        m_measureMinCell->setModel(nullptr, 0, 0);
        // With a row asking for 24 and a cell needing 60 the answer is 60; with a row asking for
        // 80 it stays 80.
        return std::max(row->cellHeight(), needed);
    }
    // Apply the row the way its cell will, so the height is complete before the cell exists.
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonCell>();
    m_measureCell->setDisclosureIndicator(row->style == -8 || row->style == -9);
    m_measureCell->setModel(row, indexPath.row, count);
    m_measureCell->setModel(nullptr, 0, 0);
    // cellHeight() is textHeight plus twice margin_top, plus moreHeight for a row marked isTop or
    // isBottom: 20, 10 and 5 give 45 for a marked row and 40 for others. Reading it before the
    // template has applied the row could miss values the cell writes into it.
    return row->cellHeight();
}

#include "moc_QNBaseReinforceTableViewController.cpp"
