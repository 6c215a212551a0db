/*
 * Builds condition trees from JSON and clones them. fromJson() and listFromJson() call each other,
 * one level of options per round, and the two deepCopy() overloads recurse the same way.
 */
#include "ECCustomerFiliterListConditionModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>

ECCustomerFiliterConditionPtr ECCustomerFiliterListConditionModel::fromJson(const QJsonObject &json)
{
    auto model = std::make_shared<ECCustomerFiliterListConditionModel>(QNModelMapper::map<ECCustomerFiliterListConditionModel>(json));
    // "subInfo" wins whenever it is there; the tag values of the tag system 2.0 come as
    // "tagAttrValues" otherwise.
    const QJsonValue sub = json.contains(QStringLiteral("subInfo")) ? json.value(QStringLiteral("subInfo"))
                                                                      : json.value(QStringLiteral("tagAttrValues"));
    // Filled by hand, as subInfo is not a declared property. A "subInfo" that is present but null
    // still wins and leaves the list empty.
    model->subInfo = listFromJson(sub);
    return model;
}

ECCustomerFiliterConditions ECCustomerFiliterListConditionModel::listFromJson(const QJsonValue &list)
{
    ECCustomerFiliterConditions models;
    if (!list.isArray())
        return models;
    const QJsonArray array = list.toArray();
    models.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            models << fromJson(element.toObject());
    }
    return models;
}

ECCustomerFiliterConditionPtr ECCustomerFiliterListConditionModel::deepCopy(const ECCustomerFiliterConditionPtr &model)
{
    if (!model)
        return nullptr;
    auto copy = std::make_shared<ECCustomerFiliterListConditionModel>(*model);
    // The copy constructor duplicated only the pointers, so without this step a mark set on an
    // option would show in the copy too.
    copy->subInfo = deepCopy(model->subInfo);
    return copy;
}

ECCustomerFiliterConditions ECCustomerFiliterListConditionModel::deepCopy(const ECCustomerFiliterConditions &models)
{
    ECCustomerFiliterConditions copies;
    copies.reserve(models.size());
    // Null entries stay null, which keeps count and positions equal to the source.
    for (const ECCustomerFiliterConditionPtr &model : models)
        copies << deepCopy(model);
    return copies;
}

#include "moc_ECCustomerFiliterListConditionModel.cpp"
