/*
 * Converts filter groups and their choices between JSON and shared objects, in both directions.
 * Incoming arrays pass through groupsFromJson, which creates new groups, and setting a group's
 * choices also updates its grid height. Associated filters stay loose maps, except that "filters"
 * holds typed groups, which are taken out and converted separately on the way in and out.
 */
#include "ECOrderManageTypesModel.h"

#include "QNModelMapper.h"

namespace {

constexpr int kOMTChoicesPerRow = 4;
constexpr double kOMTChoiceHeight = 30;
constexpr double kOMTChoiceRowSpacing = 15;
const QString kOMTFiltersKey = QStringLiteral("filters");

QJsonArray omtGroupsToJson(const ECOrderFiltrateTypeList &groups)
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
    // A later single value does not clear valueArray, and queryValues() prefers a non-empty
    // valueArray.
    if (value.typeId() == QMetaType::QVariantList)
        valueArray = value.toList();
    else
        m_value = value;
}

QVariantList ECOrderFiltrateTypeItemModel::queryValues() const
{
    if (!valueArray.isEmpty())
        return valueArray;
    // An invalid or null value adds nothing to the query, rather than an empty entry.
    if (m_value.isValid() && !m_value.isNull())
        return {m_value};
    return {};
}

void ECOrderFiltrateTypeModel::setFilterValueList(const QList<ECOrderFiltrateTypeItemModelPtr> &items)
{
    m_filterValueList = items;
    loadDataHeight();
}

void ECOrderFiltrateTypeModel::loadDataHeight()
{
    const qsizetype count = m_filterValueList.size();
    // Rounds up to whole rows: 5 choices give 1 + 1 = 2 rows and a height of 2 * 30 + 2 * 15 = 90,
    // 8 choices also give 90, and none give 0.
    const qsizetype rows = count / kOMTChoicesPerRow + (count % kOMTChoicesPerRow != 0 ? 1 : 0);
    cellHeight = double(rows) * kOMTChoiceHeight + double(rows) * kOMTChoiceRowSpacing;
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
    // Goes through the setter so that cellHeight follows the new choices.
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
    // A missing key or a value of another type gives an empty list. The returned list is a copy,
    // but it points to the same groups, so picks made through it are seen by other holders.
    return associated.value(kOMTFiltersKey).value<ECOrderFiltrateTypeList>();
}

QJsonArray ECOrderManageTypesModel::filterListJson() const { return omtGroupsToJson(filterList); }

QJsonArray ECOrderManageTypesModel::associatedFiltersJson() const
{
    QJsonArray array;
    for (const QVariantMap &element : associatedFilters) {
        QVariantMap plain = element;
        // The typed list is no plain JSON value, so it leaves the copy before fromVariantMap and
        // is written by the group conversion below.
        plain.remove(kOMTFiltersKey);
        QJsonObject object = QJsonObject::fromVariantMap(plain);
        // Testing for the key keeps an entry without "filters" apart from one with an empty list,
        // which is written as [].
        if (element.contains(kOMTFiltersKey))
            object.insert(kOMTFiltersKey, omtGroupsToJson(filtersOf(element)));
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
        // toVariantMap() has turned "filters" into a plain variant list, which filtersOf() could
        // not read as groups. It is replaced by typed groups when it is an array, and otherwise
        // stays out.
        entry.remove(kOMTFiltersKey);
        const QJsonValue filters = object.value(kOMTFiltersKey);
        if (filters.isArray())
            entry.insert(kOMTFiltersKey, QVariant::fromValue(groupsFromJson(filters.toArray())));
        converted.append(entry);
    }
    associatedFilters = converted;
}

#include "moc_ECOrderManageTypesModel.cpp"
