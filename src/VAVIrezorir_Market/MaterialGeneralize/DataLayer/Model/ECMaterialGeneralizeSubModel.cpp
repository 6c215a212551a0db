/*
 * Turns JSON into material items and list pages, and supplies the text fallbacks of an item. A
 * page builds each item through the item's own factory, which in turn hands a nested share object
 * to the share model's factory. fillWithJson is separate from the factory so a subclass can fill
 * its inherited part the same way.
 */
#include "ECMaterialGeneralizeSubModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

QString ECMaterialGeneralizeSubModel::title()
{
    if (m_title.isEmpty())
        m_title = QStringLiteral(" ");
    return m_title;
}

QString ECMaterialGeneralizeSubModel::descriptionString()
{
    if (m_descriptionString.isEmpty())
        m_descriptionString = QStringLiteral("");
    return m_descriptionString;
}

void ECMaterialGeneralizeSubModel::fillWithJson(const QJsonValue &json)
{
    if (!json.isObject())
        return;
    const QJsonObject object = json.toObject();
    QNModelMapper::mapInto(this, ECMaterialGeneralizeSubModel::staticMetaObject, object);
    // shareModel is not a property, so the mapper does not see it and it is read by hand. A
    // missing key gives null here, which leaves the pointer already held in place.
    if (const auto share = ECMaterialGeneralizeShareModel::modelWithJson(object.value(QStringLiteral("shareModel"))))
        shareModel = share;
}

ECMaterialGeneralizeSubModelPtr ECMaterialGeneralizeSubModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECMaterialGeneralizeSubModel>();
    model->fillWithJson(json);
    return model;
}

ECMaterialGeneralizeModelPtr ECMaterialGeneralizeModel::modelWithJson(const QJsonValue &data)
{
    auto model = std::make_shared<ECMaterialGeneralizeModel>();
    if (!data.isObject())
        return model;
    const QJsonObject object = data.toObject();
    QNModelMapper::mapInto(model.get(), ECMaterialGeneralizeModel::staticMetaObject, object);
    for (const QJsonValue &element : object.value(QStringLiteral("pageList")).toArray()) {
        if (element.isObject())
            model->pageList.append(ECMaterialGeneralizeSubModel::modelWithJson(element));
    }
    return model;
}

#include "moc_ECMaterialGeneralizeSubModel.cpp"
