/*
 * Answers a table's data source and delegate calls from a list of sections held in memory. The
 * constructor takes over both roles and reloads, addSection() appends and reloads, and a tap runs
 * the row's handler. Row lookups go through rowAt(), which turns a stale or out-of-range path into
 * null.
 */
#include "QNTableFormManager.h"

#include "QNTableViewCell.h"

#include <QLabel>

namespace {
const QString kFormRowIdentifier = QStringLiteral("QNTableFormManagerRow");
} // namespace

QNTableFormManager::QNTableFormManager(QNTableView *tableView) : m_tableView(tableView)
{
    if (!tableView)
        return;
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    tableView->reloadData();
}

QNTableFormManager::~QNTableFormManager()
{
    // Nothing calls back into a manager that is gone.
    if (m_tableView && m_tableView->dataSource() == this)
        m_tableView->setDataSource(nullptr);
    // Checked separately from the data source, so a role that another object has since taken over
    // is left in place.
    if (m_tableView && m_tableView->delegate() == this)
        m_tableView->setDelegate(nullptr);
}

void QNTableFormManager::addSection(const Section &section)
{
    m_sections.append(section);
    if (m_tableView)
        m_tableView->reloadData();
}

// The pointer refers into m_sections and holds only until that list changes.
const QNTableFormManager::Row *QNTableFormManager::rowAt(const QNIndexPath &indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= m_sections.size())
        return nullptr;
    const Section &section = m_sections.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < section.size() ? &section.at(indexPath.row) : nullptr;
}

int QNTableFormManager::numberOfSectionsInTableView(QNTableView *) { return int(m_sections.size()); }

int QNTableFormManager::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section).size()) : 0;
}

QNTableViewCell *QNTableFormManager::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    QNTableViewCell *cell = table->dequeueReusableCellWithIdentifier(kFormRowIdentifier);
    if (!cell)
        cell = new QNTableViewCell(QNTableViewCell::CellStyle::Default, kFormRowIdentifier);
    const Row *row = rowAt(indexPath);
    // Set even without a row, since a reused cell still carries its previous title.
    cell->textLabel()->setText(row ? row->title : QString());
    return cell;
}

double QNTableFormManager::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const Row *row = rowAt(indexPath);
    // Zero collapses an unknown row; a negative height would make the table use its default.
    return row ? row->height : 0;
}

void QNTableFormManager::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Deselects before the handler, which runs synchronously and may change the table.
    table->deselectRowAtIndexPath(indexPath, true);
    if (const Row *row = rowAt(indexPath); row && row->selectionHandler)
        row->selectionHandler();
}
