/*
 * The page shows sections of key/value rows held in m_keyValues. They arrive either typed through
 * setKeyValues or as a loose variant through setArgs and the keyValues property, which
 * setKeyValuesVariant converts first. Each new value replaces all sections. The table answers go
 * through bounds-checked lookups, so an index from before a replacement finds no row instead of
 * reading past the list.
 */
#include "ECOrderInvoiceController.h"

#include "QNCommonCell.h"
#include "UIView_Extension.h"

#include <QVariantList>
#include <QVariantMap>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr double kInvoiceSectionHeader = 15;
constexpr double kInvoiceSectionFooter = 0.01;

// One row from what a parameter may hold; null for anything that is no row.
QNCommonCellModelPtr invoiceRowFrom(const QVariant &value)
{
    // The exact type is required, since canConvert alone also accepts values that merely convert.
    // The row stays shared with whoever handed it over.
    if (value.canConvert<QNCommonCellModelPtr>() && value.metaType() == QMetaType::fromType<QNCommonCellModelPtr>())
        return value.value<QNCommonCellModelPtr>();
    // A row given by value becomes a new object of its own, independent of the sender's.
    if (value.metaType() == QMetaType::fromType<QNCommonCellModel>())
        return std::make_shared<QNCommonCellModel>(value.value<QNCommonCellModel>());
    if (value.metaType().id() == QMetaType::QVariantMap)
        return QNCommonCellModel::fromVariant(value.toMap());
    return nullptr;
}
} // namespace

ECOrderInvoiceController::ECOrderInvoiceController(int, QWidget *parent) : QNBaseGeneralTableController(1, parent) {}

ECOrderInvoiceController::~ECOrderInvoiceController() = default;

void ECOrderInvoiceController::setKeyValues(const QList<QNCommonCellSection> &sections)
{
    m_keyValues = sections;
    // Before the view is loaded the sections are only stored; viewDidLoad reloads the table
    // itself.
    if (isViewLoaded())
        tableView()->reloadData();
}

QVariant ECOrderInvoiceController::keyValuesVariant() const { return QVariant::fromValue(m_keyValues); }

void ECOrderInvoiceController::setKeyValuesVariant(const QVariant &value)
{
    // Already in the page's own form, so taken whole. Null rows are not filtered on this path;
    // they count as rows but get zero height.
    if (value.metaType() == QMetaType::fromType<QList<QNCommonCellSection>>()) {
        setKeyValues(value.value<QList<QNCommonCellSection>>());
        return;
    }
    // Only lists count: a text or a number would otherwise convert into a list of itself.
    QList<QNCommonCellSection> sections;
    const QVariantList outer =
        value.metaType().id() == QMetaType::QVariantList ? value.toList() : QVariantList();
    // Bad elements are dropped, not the whole list. For example, [[row, 7], "x", []] gives two
    // sections: one holding the single row, and an empty one. The 7 is no row and "x" is no
    // section.
    for (const QVariant &sectionValue : outer) {
        QNCommonCellSection section;
        if (sectionValue.metaType() == QMetaType::fromType<QNCommonCellSection>()) {
            section = sectionValue.value<QNCommonCellSection>();
        } else if (sectionValue.metaType().id() == QMetaType::QVariantList) {
            for (const QVariant &rowValue : sectionValue.toList()) {
                if (QNCommonCellModelPtr row = invoiceRowFrom(rowValue))
                    section.append(row);
            }
        } else {
            continue;
        }
        // A section handed over as a typed value may carry null rows; those built from a list
        // above have none.
        section.removeAll(nullptr);
        sections.append(section);
    }
    // Runs even when nothing usable was found, so a value that is no list empties the page.
    setKeyValues(sections);
}

void ECOrderInvoiceController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("开票信息"));
    hideRefreshHeader();
    tableView()->reloadData();
}

// Null for an index outside the sections or rows, and also for a null row held in a section;
// callers must check.
QNCommonCellModelPtr ECOrderInvoiceController::rowAt(const QNIndexPath &indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= m_keyValues.size())
        return nullptr;
    const QNCommonCellSection &section = m_keyValues.at(indexPath.section);
    return indexPath.row >= 0 && indexPath.row < section.size() ? section.at(indexPath.row) : nullptr;
}

int ECOrderInvoiceController::numberOfSectionsInTableView(QNTableView *) { return int(m_keyValues.size()); }

int ECOrderInvoiceController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section >= 0 && section < m_keyValues.size() ? int(m_keyValues.at(section).size()) : 0;
}

QNTableViewCell *ECOrderInvoiceController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                          const QNIndexPath &indexPath)
{
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    // Without a row the cell is returned as it came from the table, with no model applied.
    if (QNCommonCellModelPtr row = rowAt(indexPath))
        cell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, indexPath.section));
    return cell;
}

double ECOrderInvoiceController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    // The row measures itself when a cell applies it: apply it once off screen, so the height
    // is complete before the row's own cell exists.
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonCell>();
    // Position and row count are the same as for the visible cell, so both apply the row under the
    // same conditions.
    m_measureCell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, indexPath.section));
    // Detaches the row, so the measuring cell, kept for the page's life, does not stay tied to it.
    // The height is read from the row, not from the cell.
    m_measureCell->setModel(nullptr, 0, 0);
    return row->cellHeight();
}

double ECOrderInvoiceController::tableViewHeightForHeaderInSection(QNTableView *, int) { return kInvoiceSectionHeader; }

double ECOrderInvoiceController::tableViewHeightForFooterInSection(QNTableView *, int) { return kInvoiceSectionFooter; }

QWidget *ECOrderInvoiceController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECOrderInvoiceController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

ECOrderInvoiceController::Args ECOrderInvoiceController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("keyValues", args.keyValues);
    // The names taken are reported only to callers that ask for them.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderInvoiceController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECOrderInvoiceController::setArgs(const Args &args)
{
    // An absent parameter leaves the present sections alone, while one that is present but
    // unusable clears them.
    if (args.keyValues)
        setKeyValuesVariant(*args.keyValues);
}

#include "moc_ECOrderInvoiceController.cpp"
