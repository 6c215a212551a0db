#pragma once
// The JSON form of settlement records, as request bodies and saved copies carry them:
// integer, flag and floating-point fields always (0 or false when unset); text, amount, list,
// raw and record fields only when set (a null text, an unset amount, an empty list, an invalid
// variant are "not set"); nested records in their own form, and the inherited `cellHeight` too.
// Reading goes through the one JSON mapper. Records whose field may be absent keep it as a
// std::optional member behind a QVariant property; the helpers below convert for them.
// Stateless; any thread.

#include "ECDecimal.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMetaObject>
#include <QVariant>

#include <optional>

class ECSettlementRecordJson
{
public:
    template<class T>
    static QJsonObject toJson(const T &record)
    {
        return toJson(&record, T::staticMetaObject);
    }
    static QJsonObject toJson(const void *gadget, const QMetaObject &mo);

    template<class T>
    static QJsonArray toJsonArray(const QList<T> &records)
    {
        QJsonArray array;
        for (const T &record : records)
            array.append(toJson(record));
        return array;
    }

    // One value in the JSON form (a gadget, list, map, amount or scalar); undefined when the
    // value counts as not set.
    static QJsonValue valueToJson(const QVariant &value);

    // Optional fields behind QVariant properties.
    static QVariant variantOf(const std::optional<qint64> &value);
    static QVariant variantOf(const std::optional<bool> &value);
    static std::optional<qint64> integerFrom(const QVariant &value);
    static std::optional<bool> flagFrom(const QVariant &value);

    template<class T>
    static QVariant recordVariant(const std::optional<T> &record)
    {
        return record ? QVariant::fromValue(*record) : QVariant();
    }
    // A record from a variant holding the record itself or a JSON-like map; none otherwise.
    template<class T>
    static std::optional<T> recordFrom(const QVariant &value)
    {
        if (value.metaType() == QMetaType::fromType<T>())
            return value.value<T>();
        const QJsonValue json = QJsonValue::fromVariant(value);
        if (!json.isObject())
            return std::nullopt;
        return mapRecord<T>(json.toObject());
    }

    template<class T>
    static T mapRecord(const QJsonObject &json);
};

#include "QNModelMapper.h"

template<class T>
T ECSettlementRecordJson::mapRecord(const QJsonObject &json)
{
    return QNModelMapper::map<T>(json);
}
