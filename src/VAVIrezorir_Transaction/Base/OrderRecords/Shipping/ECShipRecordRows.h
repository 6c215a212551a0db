#pragma once
// The key/value rows the shipping records carry ("keyValues" lists): held as shared rows, as the
// pages' sections and cells share them, and handed to the model mapper as the answer's JSON
// array, which each row is mapped from directly (a long ship detail carries some hundred rows).
// Only object elements become rows; anything else in the list is skipped. Stateless; main thread.

#include "QNCommonCellModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <memory>

namespace ECShipRecordRows {

inline QJsonArray toJson(const QList<QNCommonCellModelPtr> &rows)
{
    QJsonArray array;
    for (const QNCommonCellModelPtr &row : rows) {
        if (row)
            array.append(QNModelMapper::toJson(*row));
    }
    return array;
}

inline QList<QNCommonCellModelPtr> fromJson(const QJsonArray &array)
{
    QList<QNCommonCellModelPtr> rows;
    rows.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            continue;
        auto row = std::make_shared<QNCommonCellModel>();
        QNModelMapper::mapInto(row.get(), QNCommonCellModel::staticMetaObject, element.toObject());
        rows.append(row);
    }
    return rows;
}

} // namespace ECShipRecordRows
