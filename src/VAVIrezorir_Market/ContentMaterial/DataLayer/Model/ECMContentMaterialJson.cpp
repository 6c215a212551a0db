#include "ECMContentMaterialJson.h"

#include <QJsonValue>
#include <QMetaType>
#include <QString>

#include <cmath>

namespace ECMContentMaterialJson {

std::optional<double> numberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QVariant raw = value.metaType() == QMetaType::fromType<QJsonValue>()
                             ? value.value<QJsonValue>().toVariant()
                             : value;
    switch (raw.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const double number = raw.toDouble();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    case QMetaType::QString: {
        bool ok = false;
        const double number = raw.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace ECMContentMaterialJson
