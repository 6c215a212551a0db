/*
 * Reads a finite double out of a raw QVariant by handing it to the mapper as a JSON value, whether
 * it holds a QJsonValue or a plain one.
 */
#include "ECMContentMaterialJson.h"

#include "QNModelMapper.h"

#include <QJsonValue>
#include <QMetaType>

#include <cmath>

namespace ECMContentMaterialJson {

std::optional<double> numberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QJsonValue json = value.metaType() == QMetaType::fromType<QJsonValue>() ? value.value<QJsonValue>()
                                                                                 : QJsonValue::fromVariant(value);
    // Refused before the conversion, so the answer does not depend on how the mapper treats
    // booleans.
    if (json.isBool())
        return std::nullopt;
    // The mapper's one reading of numbers, numeric text included.
    QVariant number;
    if (!QNModelMapper::convert(json, QMetaType::fromType<double>(), number))
        return std::nullopt;
    // A NaN would slip through a magnitude check like integerOf's, as comparisons with it are
    // false.
    const double result = number.toDouble();
    return std::isfinite(result) ? std::optional<double>(result) : std::nullopt;
}

} // namespace ECMContentMaterialJson
