#pragma once
// The key/value rows the shipping records carry ("keyValues" lists): held as shared rows, as the
// pages' sections and cells share them, and handed to the model mapper as variant lists. Only
// object elements become rows; anything else in the list is skipped. Stateless; main thread.

#include "QNCommonCellModel.h"

#include <QList>
#include <QMetaType>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace ECShipRecordRows {

inline QVariantList toVariant(const QList<QNCommonCellModelPtr> &rows)
{
    QVariantList list;
    list.reserve(rows.size());
    for (const QNCommonCellModelPtr &row : rows) {
        if (row)
            list.append(QVariant::fromValue(*row));
    }
    return list;
}

inline QList<QNCommonCellModelPtr> fromVariant(const QVariantList &list)
{
    QList<QNCommonCellModelPtr> rows;
    rows.reserve(list.size());
    for (const QVariant &element : list) {
        if (element.metaType() == QMetaType::fromType<QNCommonCellModel>())
            rows.append(std::make_shared<QNCommonCellModel>(element.value<QNCommonCellModel>()));
        else if (element.typeId() == QMetaType::QVariantMap)
            rows.append(QNCommonCellModel::fromVariant(element.toMap()));
    }
    return rows;
}

} // namespace ECShipRecordRows
