#pragma once
// Small shared readers of the material records: lists of shared records from a JSON value,
// the fields of the records' hand readers that QNJsonRead has no reader for (read as
// QNModelMapper reads them), and the reading of the "number object" and decimal fields, which
// keep the server's raw value (absent = an invalid QVariant). Stateless.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace ECMContentMaterialJson {

template<class T>
QList<std::shared_ptr<T>> mapList(const QJsonValue &value, std::shared_ptr<T> (*make)(const QJsonObject &))
{
    QList<std::shared_ptr<T>> list;
    if (!value.isArray())
        return list;
    const QJsonArray array = value.toArray();
    list.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            list.append(make(element.toObject()));
    }
    return list;
}

// A raw field: the value as it came (a JSON number, text, object or list); missing or null
// keeps the field.
inline bool readRaw(const QJsonValue &value, QVariant &field)
{
    if (value.isUndefined() || value.isNull())
        return false;
    field = value.toVariant();
    return true;
}

// A map field: an object's members; anything else keeps the field.
inline bool readMap(const QJsonValue &value, QVariantMap &field)
{
    if (!value.isObject())
        return false;
    field = value.toObject().toVariantMap();
    return true;
}

// The number a raw field holds: a JSON number, or text that reads as one ("12.5", " 3 ").
// Absent, null, booleans, empty or non-numeric text and non-finite values give nothing.
std::optional<double> numberOf(const QVariant &value);

} // namespace ECMContentMaterialJson
