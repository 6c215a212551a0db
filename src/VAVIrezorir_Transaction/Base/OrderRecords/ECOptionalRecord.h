#pragma once
// Nested records whose absence means something (no ID-card photos, no fee given) are held as
// std::optional and reach the model mapper as a QJsonValue property: a JSON object fills the
// record, anything else leaves it absent, and the record goes back to JSON as an object or null.

#include "QNModelMapper.h"

#include <QJsonValue>

#include <optional>

class ECOptionalRecord
{
public:
    template<class T>
    static QJsonValue toJson(const std::optional<T> &record)
    {
        return record ? QJsonValue(QNModelMapper::toJson(*record)) : QJsonValue(QJsonValue::Null);
    }

    template<class T>
    static void assign(std::optional<T> &record, const QJsonValue &json)
    {
        if (json.isObject())
            record = QNModelMapper::map<T>(json.toObject());
        else
            record.reset();
    }

    // A number given as number or text; absent (or no number) leaves it absent.
    static QJsonValue numberToJson(const std::optional<double> &number)
    {
        return number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null);
    }
    static void assignNumber(std::optional<double> &number, const QJsonValue &json)
    {
        QVariant converted;
        if (QNModelMapper::convert(json, QMetaType::fromType<double>(), converted))
            number = converted.toDouble();
        else
            number.reset();
    }
};
