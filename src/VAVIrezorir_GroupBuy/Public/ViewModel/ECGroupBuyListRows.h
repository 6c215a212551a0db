#pragma once
// The group-buy lists' rows found again by their server id: a one-row reload replaces the row
// it came for, or drops it when the answer no longer lists it (it left the tab).

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <memory>

namespace ECGroupBuyListRows {
template<class Model>
std::shared_ptr<Model> at(const QList<QNBaseModelPtr> &rows, qsizetype row)
{
    if (row < 0 || row >= rows.size())
        return nullptr;
    return std::static_pointer_cast<Model>(rows.at(row));
}

template<class Model>
qsizetype rowOf(const QList<QNBaseModelPtr> &rows, QString Model::*id, const QString &value)
{
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (const auto model = at<Model>(rows, row); model && (*model).*id == value)
            return row;
    }
    return -1;
}

// Replaces the row of `value` by `replacement`, or removes it when `replacement` is null;
// false when no row has that id.
template<class Model>
bool replace(QList<QNBaseModelPtr> &rows, QString Model::*id, const QString &value, const std::shared_ptr<Model> &replacement)
{
    const qsizetype row = rowOf(rows, id, value);
    if (row < 0)
        return false;
    if (replacement)
        rows[row] = replacement;
    else
        rows.removeAt(row);
    return true;
}
} // namespace ECGroupBuyListRows
