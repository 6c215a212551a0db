/*
 * Answers a table's questions about rows, cells and heights from m_sections. Style 3 splits cell
 * and rowHeight the same way: both must agree on which cell type a row uses, or the height is
 * measured for the wrong one. Both go through rowAt, which gives null for an index outside the
 * data.
 */
#include "ECVerificationRowsTable.h"

#include "ECVerificationStyle.h"
#include "QNCommonCell.h"
#include "QNCommonFoldSingleCell.h"
#include "QNTableView.h"
#include "UIView_Extension.h"

ECVerificationRowsTable::ECVerificationRowsTable() = default;
ECVerificationRowsTable::~ECVerificationRowsTable() = default;

QNCommonCellModelPtr ECVerificationRowsTable::rowAt(const QNIndexPath &indexPath) const
{
    // The section is checked before at() is called, because QList::at requires a valid index.
    if (indexPath.section < 0 || indexPath.section >= m_sections.size())
        return nullptr;
    const QNCommonCellSection &rows = m_sections.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < rows.size() ? rows.at(indexPath.row) : nullptr;
}

int ECVerificationRowsTable::numberOfRows(int section) const
{
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section).size()) : 0;
}

QNTableViewCell *ECVerificationRowsTable::cell(QNTableView *table, const QNIndexPath &indexPath,
                                               std::function<void()> folded) const
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    // A null row takes the common cell below, while rowHeight gives it 0.
    if (row && row->style == 3) {
        auto *cell = QNCommonFoldSingleCell::cellFromTableView(table);
        cell->setBaseModel(row);
        // Set on every call, since a recycled cell would otherwise still hold the callback of its
        // earlier use.
        cell->tapAction = [folded](QNCommonFoldSingleCell *) {
            if (folded)
                folded();
        };
        return cell;
    }
    // The dequeue may yield nothing or another type; the cast turns both into null and a new cell
    // is made.
    auto *cell = qobject_cast<QNCommonCell *>(table->dequeueReusableCellWithIdentifier(QString::fromLatin1(QNCommonCell::kReuseIdentifier)));
    if (!cell)
        cell = new QNCommonCell(QNTableViewCell::CellStyle::Default, QString::fromLatin1(QNCommonCell::kReuseIdentifier));
    cell->setModel(row, indexPath.row, numberOfRows(indexPath.section));
    return cell;
}

double ECVerificationRowsTable::rowHeight(QNTableView *table, const QNIndexPath &indexPath) const
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    if (row->style == 3) {
        // Measured at the table's width as the row is folded now.
        const int width = table && table->viewport()->width() > 0 ? table->viewport()->width() : 375;
        // One off-screen cell is made on first need and reused for later measuring, which is why
        // the member is mutable in a const method.
        if (!m_measureFold)
            m_measureFold = std::make_unique<QNCommonFoldSingleCell>();
        // The measuring cell takes the table's width, or 375 while the viewport has none yet,
        // before it is given the row and asked for its height.
        m_measureFold->resize(width, m_measureFold->height());
        m_measureFold->setBaseModel(row);
        return m_measureFold->heightForWidth(width);
    }
    // Position and row count go in here just as they do to setModel in cell, so height and drawing
    // rest on the same inputs.
    return QNCommonCell::heightOfRow(row, indexPath.row, numberOfRows(indexPath.section));
}

QWidget *ECVerificationRowsTable::headerView()
{
    return UIView_Extension::tableViewSpaceView();
}

double ECVerificationRowsTable::headerHeight()
{
    return ECVerificationStyle::kSpacerHeight;
}

double ECVerificationRowsTable::footerHeight()
{
    return ECVerificationStyle::kKeyValueFooter;
}
