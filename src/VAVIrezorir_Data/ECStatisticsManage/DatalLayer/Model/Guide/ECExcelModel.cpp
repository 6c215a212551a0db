/*
 * Turns a server-described table into shared cells and flattens it for a grid: rowsWithJson keeps
 * the uneven rows, maxColum measures them, and allExcelItems evens them out.
 */
#include "ECExcelModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

QList<QList<ECExcelModelPtr>> ECExcelModel::rowsWithJson(const QJsonArray &rows)
{
    QList<QList<ECExcelModelPtr>> out;
    for (const QJsonValue &row : rows) {
        QList<ECExcelModelPtr> cells;
        for (const QJsonValue &cell : row.toArray())
            cells.append(std::make_shared<ECExcelModel>(QNModelMapper::map<ECExcelModel>(cell.toObject())));
        // A row that is not an array is still added, as an empty list, so later rows keep their
        // positions.
        out.append(cells);
    }
    return out;
}

int ECExcelModel::maxColum(const QList<QList<ECExcelModelPtr>> &rows)
{
    qsizetype longest = 0;
    for (const QList<ECExcelModelPtr> &row : rows)
        longest = qMax(longest, row.size());
    return int(longest);
}

QList<ECExcelModelPtr> ECExcelModel::allExcelItems(const QList<QList<ECExcelModelPtr>> &rows, int columns)
{
    QList<ECExcelModelPtr> items;
    for (const QList<ECExcelModelPtr> &row : rows) {
        // With rows of 3 and 1 cells and `columns` 3, this gives 6 items, the last two blank.
        for (int c = 0; c < columns; ++c)
            items.append(c < row.size() ? row.at(c) : std::make_shared<ECExcelModel>());
    }
    return items;
}

#include "moc_ECExcelModel.cpp"
