#pragma once
// The key/value rows the shipping records carry ("keyValues" lists): held as shared rows, as the
// pages' sections and cells share them, and handed to the model mapper as the answer's JSON
// array, which each row is mapped from directly (a long ship detail carries some hundred rows;
// the usual key/value rows are read by hand, the rest by the mapper).
// Only object elements become rows; anything else in the list is skipped. Stateless; main thread.

#include "QNCommonCellModel.h"
#include "QNJsonRead.h"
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

// A row of the usual shape (a key, a value, a type, a spacing, nothing else) read directly,
// exactly as the mapper reads it (the setters in declaration order); false, with the row
// untouched, for any other row.
inline bool readCommonRow(const QJsonObject &json, QNCommonCellModel &row)
{
    QJsonValue key;
    QJsonValue value;
    QJsonValue type;
    QJsonValue upSpacing;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const QString name = it.key();
        if (name == QLatin1String("key"))
            key = it.value();
        else if (name == QLatin1String("value"))
            value = it.value();
        else if (name == QLatin1String("type"))
            type = it.value();
        else if (name == QLatin1String("upSpacing"))
            upSpacing = it.value();
        else
            return false;
    }
    QString text;
    if (QNJsonRead::read(key, text))
        row.setKey(text);
    QNJsonRead::read(value, row.value);
    if (QNJsonRead::read(type, text))
        row.setType(text);
    QNJsonRead::read(upSpacing, row.upSpacing);
    return true;
}

inline QList<QNCommonCellModelPtr> fromJson(const QJsonArray &array)
{
    QList<QNCommonCellModelPtr> rows;
    rows.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isObject())
            continue;
        auto row = std::make_shared<QNCommonCellModel>();
        const QJsonObject json = element.toObject();
        if (!readCommonRow(json, *row))
            QNModelMapper::mapInto(row.get(), QNCommonCellModel::staticMetaObject, json);
        rows.append(row);
    }
    return rows;
}

} // namespace ECShipRecordRows
