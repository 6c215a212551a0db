/*
 * Converts the order filter definition between the server's JSON and shared objects, and gives the
 * values a choice contributes to a query. Groups and choices are held by shared pointer, so copies
 * of a list refer to the same objects. The associated filters stay variant maps, except that their
 * "filters" entry holds a typed group list, which needs its own conversion in both directions.
 */
#include "ECOrderManageTypesModel.h"

#include "QNModelMapper.h"

namespace {

constexpr int kChoicesPerRow = 4;
constexpr double kChoiceHeight = 30;
constexpr double kChoiceRowSpacing = 15;
const QString kFiltersKey = QStringLiteral("filters");

QJsonArray groupsToJson(const ECOrderFiltrateTypeList &groups)
{
    QJsonArray array;
    for (const ECOrderFiltrateTypeModelPtr &group : groups) {
        if (group)
            array.append(QNModelMapper::toJson(*group));
    }
    return array;
}

} // namespace

void ECOrderFiltrateTypeItemModel::setValue(const QVariant &value)
{
    // A list and a single value are kept in separate places, and setting one does not clear the
    // other.
    if (value.typeId() == QMetaType::QVariantList)
        valueArray = value.toList();
    else
        m_value = value;
}

QVariantList ECOrderFiltrateTypeItemModel::queryValues() const
{
    // A non-empty list wins over the single value. With neither, the result is empty; a value of 0
    // still counts as a value.
    if (!valueArray.isEmpty())
        return valueArray;
    if (m_value.isValid() && !m_value.isNull())
        return {m_value};
    return {};
}

void ECOrderFiltrateTypeModel::setFilterValueList(const QList<ECOrderFiltrateTypeItemModelPtr> &items)
{
    m_filterValueList = items;
    // cellHeight is stored, not computed on reading, so it must be renewed whenever the choices
    // are replaced.
    loadDataHeight();
}

void ECOrderFiltrateTypeModel::loadDataHeight()
{
    const qsizetype count = m_filterValueList.size();
    // Rounds up to full rows, and each row, the last included, carries its spacing. Five choices
    // give 5 / 4 = 1 row plus 1 for the remainder, so 2 * 30 + 2 * 15 = 90; four give 45 and none
    // give 0.
    const qsizetype rows = count / kChoicesPerRow + (count % kChoicesPerRow != 0 ? 1 : 0);
    cellHeight = double(rows) * kChoiceHeight + double(rows) * kChoiceRowSpacing;
}

QJsonArray ECOrderFiltrateTypeModel::filterValueListJson() const
{
    QJsonArray array;
    for (const ECOrderFiltrateTypeItemModelPtr &item : m_filterValueList) {
        if (item)
            array.append(QNModelMapper::toJson(*item));
    }
    return array;
}

void ECOrderFiltrateTypeModel::setFilterValueListJson(const QJsonArray &items)
{
    QList<ECOrderFiltrateTypeItemModelPtr> list;
    for (const QJsonValue &element : items) {
        if (element.isObject())
            list.append(std::make_shared<ECOrderFiltrateTypeItemModel>(
                QNModelMapper::map<ECOrderFiltrateTypeItemModel>(element.toObject())));
    }
    // Goes through the setter so that the height follows the mapped choices.
    setFilterValueList(list);
}

ECOrderFiltrateTypeList ECOrderManageTypesModel::groupsFromJson(const QJsonArray &groups)
{
    ECOrderFiltrateTypeList list;
    for (const QJsonValue &element : groups) {
        if (!element.isObject())
            continue;
        auto group = std::make_shared<ECOrderFiltrateTypeModel>();
        QNModelMapper::mapInto(group.get(), ECOrderFiltrateTypeModel::staticMetaObject, element.toObject());
        list.append(group);
    }
    return list;
}

ECOrderFiltrateTypeList ECOrderManageTypesModel::filtersOf(const QVariantMap &associated)
{
    // A missing entry reads as an empty list. The groups are shared, so changing one through the
    // result changes it in the map too.
    return associated.value(kFiltersKey).value<ECOrderFiltrateTypeList>();
}

QJsonArray ECOrderManageTypesModel::filterListJson() const { return groupsToJson(filterList); }

QJsonArray ECOrderManageTypesModel::associatedFiltersJson() const
{
    QJsonArray array;
    for (const QVariantMap &element : associatedFilters) {
        QVariantMap plain = element;
        // The typed group list has no plain JSON form that fromVariantMap could produce, so it is
        // taken out here and converted separately below.
        plain.remove(kFiltersKey);
        QJsonObject object = QJsonObject::fromVariantMap(plain);
        // An element without the key is written without it, rather than gaining an empty array.
        if (element.contains(kFiltersKey))
            object.insert(kFiltersKey, groupsToJson(filtersOf(element)));
        array.append(object);
    }
    return array;
}

void ECOrderManageTypesModel::setAssociatedFiltersJson(const QJsonArray &elements)
{
    QList<QVariantMap> converted;
    for (const QJsonValue &element : elements) {
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        QVariantMap entry = object.toVariantMap();
        // toVariantMap has turned the groups into plain variants, which filtersOf could not read
        // as shared groups. The entry is put back typed, and only if it was an array.
        entry.remove(kFiltersKey);
        const QJsonValue filters = object.value(kFiltersKey);
        if (filters.isArray())
            entry.insert(kFiltersKey, QVariant::fromValue(groupsFromJson(filters.toArray())));
        converted.append(entry);
    }
    // Assigned once at the end, replacing the earlier elements; input without any objects leaves
    // the list empty.
    associatedFilters = converted;
}
