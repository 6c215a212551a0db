/*
 * Builds filter groups from JSON, each with its options, a chosen option and the height its chips
 * take up. Options are parsed apart from the mapped properties and handed over through
 * setFilterValueList, which sets the choice before measuring.
 */
#include "ECStatisticsFiltrateTypeModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
constexpr int kFiltrateTypeModelChipsPerRow = 3;
constexpr double kFiltrateTypeModelChipHeight = 30;
constexpr double kFiltrateTypeModelRowSpacing = 15;
} // namespace

void ECStatisticsFiltrateTypeModel::setFilterValueList(const QList<ECStatisticsFiltrateTypeItemModelPtr> &list)
{
    filterValueList = list;
    // Shares the pointer instead of copying the option, so the choice can be compared with the
    // list's entries by identity.
    if (!filterValueList.isEmpty())
        selectItem = filterValueList.first();
    loadDataHeight();
}

void ECStatisticsFiltrateTypeModel::loadDataHeight()
{
    // -1 marks a height not yet measured; once set, later calls keep it.
    if (cellHeight != -1)
        return;
    const qsizetype count = filterValueList.size();
    // Rounds up to whole rows: 7 options give 2 full rows and one left over, so 3 rows and 3 * 30
    // + 3 * 15 = 135. The spacing counts once per row, the last included.
    qsizetype rows = count / kFiltrateTypeModelChipsPerRow;
    if (count % kFiltrateTypeModelChipsPerRow != 0)
        ++rows;
    cellHeight = double(rows) * kFiltrateTypeModelChipHeight + double(rows) * kFiltrateTypeModelRowSpacing;
}

ECStatisticsFiltrateTypeModelPtr ECStatisticsFiltrateTypeModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsFiltrateTypeModel>();
    if (!json.isObject())
        return model;
    const QJsonObject object = json.toObject();
    QNModelMapper::mapInto(model.get(), ECStatisticsFiltrateTypeModel::staticMetaObject, object);
    // A missing or malformed list is an empty one, so the row is measured (0) either way.
    QList<ECStatisticsFiltrateTypeItemModelPtr> list;
    // filterValueList is not a declared property, so its options are built here, in the order
    // sent.
    for (const QJsonValue &option : object.value(QStringLiteral("filterValueList")).toArray()) {
        if (option.isObject())
            list.append(ECStatisticsFiltrateTypeItemModel::modelWithJson(option));
    }
    model->setFilterValueList(list);
    return model;
}

QList<ECStatisticsFiltrateTypeModelPtr> ECStatisticsFiltrateTypeModel::modelsWithJson(const QJsonValue &array)
{
    QList<ECStatisticsFiltrateTypeModelPtr> groups;
    for (const QJsonValue &group : array.toArray()) {
        if (group.isObject())
            groups.append(modelWithJson(group));
    }
    return groups;
}

#include "moc_ECStatisticsFiltrateTypeModel.cpp"
