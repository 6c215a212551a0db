/*
 * Builds the guide figures in a fixed order: older keys are folded into the newer names, the
 * object is mapped onto the properties, and then the fields that depend on the mapped values or
 * have no property are filled.
 */
#include "ECStatisticsShoppGuideModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// The newer key, else the older one the server still sends.
void ecSgmAlias(QJsonObject &object, const char *key, const char *older)
{
    const QString name = QString::fromLatin1(key);
    const QJsonValue value = object.value(name);
    // An empty text or a 0 counts as present and wins over the older key. When the older key is
    // missing as well, inserting the undefined value removes the name from the object.
    if (value.isUndefined() || value.isNull())
        object.insert(name, object.value(QString::fromLatin1(older)));
}

QList<QNCommonCellModelPtr> ecSgmKeyValues(const QJsonValue &value)
{
    QList<QNCommonCellModelPtr> rows;
    for (const QJsonValue &row : value.toArray()) {
        if (row.isObject())
            rows.append(std::make_shared<QNCommonCellModel>(QNModelMapper::map<QNCommonCellModel>(row.toObject())));
    }
    return rows;
}
} // namespace

ECStatisticsShoppGuideModelPtr ECStatisticsShoppGuideModel::modelWithJson(const QJsonValue &json, qint64 sceneType)
{
    if (!json.isObject())
        return nullptr;
    QJsonObject object = json.toObject();
    ecSgmAlias(object, "getGapFans", "deductTargetFansPeopleNum");
    ecSgmAlias(object, "rePurchasePeopleNumRate", "rePurchasePeopleRate");
    ecSgmAlias(object, "openCardGapNum", "deductTargetOpenCardNum");
    auto model = std::make_shared<ECStatisticsShoppGuideModel>();
    QNModelMapper::mapInto(model.get(), staticMetaObject, object);
    model->achievementKeyValues = ecSgmKeyValues(object.value(QStringLiteral("achievementKeyValues")));
    model->customerQualityKeyValues = ecSgmKeyValues(object.value(QStringLiteral("customerQualityKeyValues")));
    // Read after mapping, which fills it. Package 10 in scene 2 is VIP, in scene 1 not.
    const qint64 package = model->ecPackageId;
    if ((package == 10 || package == 11 || package == 13 || package == 14) && sceneType != 1)
        model->isVip = true;
    if (model->saleAmountRanking.isEmpty())
        model->saleAmountRanking = QStringLiteral("-");
    return model;
}

#include "moc_ECStatisticsShoppGuideModel.cpp"
