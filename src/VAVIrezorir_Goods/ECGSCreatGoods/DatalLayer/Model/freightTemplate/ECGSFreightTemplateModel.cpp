/*
 * Builds the freight answer from its JSON object; a template list that is missing or not an array
 * comes out empty.
 */
#include "ECGSFreightTemplateModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>

namespace {
std::optional<ECGSFreightTemplateItemModel> freightTemplateAt(const QJsonObject &data, const char *key)
{
    const QJsonValue value = data.value(QLatin1String(key));
    // A missing key reads as undefined and a JSON null as null, so both give nullopt instead of a
    // default template with id 0.
    if (!value.isObject())
        return std::nullopt;
    return QNModelMapper::map<ECGSFreightTemplateItemModel>(value.toObject());
}
} // namespace

ECGSFreightTemplateModel ECGSFreightTemplateModel::fromJson(const QJsonObject &data)
{
    ECGSFreightTemplateModel model;
    model.selectedFreightTemplate = freightTemplateAt(data, "selectedFreightTemplate");
    model.defaultFreightTemplate = freightTemplateAt(data, "defaultFreightTemplate");
    model.freightTemplateList =
        QNModelMapper::mapList<ECGSFreightTemplateItemModel>(data.value(QStringLiteral("freightTemplateList")).toArray());
    return model;
}
