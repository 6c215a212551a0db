#pragma once
// Small shared readers of the material records: lists of shared records from a JSON value,
// and the reading of the "number object" and decimal fields, which keep the server's raw value
// (absent = an invalid QVariant). Stateless.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QVariant>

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

// The number a raw field holds: a JSON number, or text that reads as one ("12.5", " 3 ").
// Absent, null, booleans, empty or non-numeric text and non-finite values give nothing.
std::optional<double> numberOf(const QVariant &value);

} // namespace ECMContentMaterialJson
