/*
 * Reads a share answer into records and turns those records back into request parameters. Both
 * parameters() methods list the declared Qt properties, so a new member is sent only once it has a
 * Q_PROPERTY. linkDataList has none, so it is parsed and written out by separate steps. The goods
 * entries are handled here too, through the same helper.
 */
#include "ECMContentMaterialShareInfoModel.h"

#include "ECMContentMaterialJson.h"
#include "QNModelMapper.h"

#include <QMetaProperty>
#include <QVariantList>

namespace {

// The gadget's readable properties that hold a value, as request parameters.
QVariantMap presentFields(const void *gadget, const QMetaObject &mo)
{
    QVariantMap values;
    // Counting from 0 instead of propertyOffset() takes in the inherited properties as well.
    for (int i = 0; i < mo.propertyCount(); ++i) {
        const QMetaProperty property = mo.property(i);
        // The pointer is untyped, so it must point to an object of the type that mo describes;
        // both callers pass this with their own staticMetaObject.
        const QVariant value = property.readOnGadget(gadget);
        // Inside this switch, continue moves the loop to the next property and so leaves the field
        // out, while break goes on to the insert.
        switch (value.metaType().id()) {
        case QMetaType::QString:
            // The mapper leaves an empty answer text null: empty and absent read alike.
            if (value.toString().isEmpty())
                continue;
            break;
        case QMetaType::QStringList:
            if (value.toStringList().isEmpty())
                continue;
            break;
        case QMetaType::QVariantMap:
            if (value.toMap().isEmpty())
                continue;
            break;
        // Zero and false are valid values and are sent: a relatedType of 0 goes out as 0.
        default:
            if (!value.isValid())
                continue;
            break;
        }
        values.insert(QString::fromLatin1(property.name()), value);
    }
    return values;
}

} // namespace

QVariantMap ECMContentMaterialMoreGoodsShareInfoModel::parameters() const
{
    return presentFields(this, staticMetaObject);
}

ECMContentMaterialMoreGoodsShareInfoModelPtr
ECMContentMaterialMoreGoodsShareInfoModel::modelWithJson(const QJsonObject &json)
{
    return std::make_shared<ECMContentMaterialMoreGoodsShareInfoModel>(
        QNModelMapper::map<ECMContentMaterialMoreGoodsShareInfoModel>(json));
}

QVariantMap ECMContentMaterialShareInfoModel::parameters() const
{
    QVariantMap values = presentFields(this, staticMetaObject);
    // With no goods the key is left out altogether, not sent as an empty list.
    if (!linkDataList.isEmpty()) {
        QVariantList entries;
        for (const ECMContentMaterialMoreGoodsShareInfoModelPtr &entry : linkDataList) {
            if (entry)
                entries.append(entry->parameters());
        }
        values.insert(QStringLiteral("linkDataList"), entries);
    }
    return values;
}

ECMContentMaterialShareInfoModelPtr ECMContentMaterialShareInfoModel::modelWithJson(const QJsonObject &json)
{
    auto model = std::make_shared<ECMContentMaterialShareInfoModel>(QNModelMapper::map<ECMContentMaterialShareInfoModel>(json));
    model->linkDataList = ECMContentMaterialJson::mapList<ECMContentMaterialMoreGoodsShareInfoModel>(
        json.value(QStringLiteral("linkDataList")), &ECMContentMaterialMoreGoodsShareInfoModel::modelWithJson);
    return model;
}

#include "moc_ECMContentMaterialShareInfoModel.cpp"
