/*
 * Adds no views or data of its own to the base cell; it supplies a default reuse identifier and a
 * typed way to get the cell from a table.
 */
#include "ECDimensionViewSubCell.h"

ECDimensionViewSubCell::ECDimensionViewSubCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style,
                          reuseIdentifier.isEmpty() ? QStringLiteral("ECDimensionViewSubCell") : reuseIdentifier,
                          parent)
{
}

ECDimensionViewSubCell *ECDimensionViewSubCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECDimensionViewSubCell>(tableView);
}

#include "moc_ECDimensionViewSubCell.cpp"
