/*
 * Builds the commission plan and the calculation from JSON by reading each key by hand, since
 * these structs declare no properties to map. Single values go through the two helpers below, and
 * table rows go to ECExcelModel::rowsWithJson. Both builders always return a model.
 */
#include "ECStatisticsShopGuidePlanModels.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
QString ecSgpmText(const QJsonObject &object, const char *key)
{
    return QNModelMapper::textOf(object.value(QString::fromLatin1(key)));
}

qint64 ecSgpmInteger(const QJsonObject &object, const char *key)
{
    // Goes through text, so a number sent as a string is read too: "2" gives 2. Text that is not a
    // whole number, such as "" or "1.5", gives 0.
    return ecSgpmText(object, key).toLongLong();
}
} // namespace

ECStatisticsShopPerformanceCommissionPlanModelPtr ECStatisticsShopPerformanceCommissionPlanModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsShopPerformanceCommissionPlanModel>();
    const QJsonObject object = json.toObject();
    model->title = ecSgpmText(object, "title");
    for (const QJsonValue &value : object.value(QStringLiteral("details")).toArray()) {
        const QJsonObject kind = value.toObject();
        ECStatisticsShopPerformanceCommissionPlanExcelModel excel;
        excel.commissionType = ecSgpmInteger(kind, "commissionType");
        excel.commissionTypeStr = ecSgpmText(kind, "commissionTypeStr");
        excel.detailRows = ECExcelModel::rowsWithJson(kind.value(QStringLiteral("detailRows")).toArray());
        // Copying the entry copies its rows' pointers, so the cells themselves are shared, not
        // duplicated.
        model->details.append(excel);
    }
    return model;
}

ECStatisticsShopCalculateDetailModelPtr ECStatisticsShopCalculateDetailModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECStatisticsShopCalculateDetailModel>();
    const QJsonObject object = json.toObject();
    model->commissionAmount = ecSgpmText(object, "commissionAmount");
    // A missing or non-array value converts to an empty array, so the loop adds nothing.
    for (const QJsonValue &value : object.value(QStringLiteral("targetPerformance")).toArray())
        model->targetPerformance.append({ecSgpmText(value.toObject(), "title"), ecSgpmText(value.toObject(), "performance")});
    const QJsonObject sub = object.value(QStringLiteral("calculateDetail")).toObject();
    // Must stay a reference: the assignments below fill the model's own member, not a copy.
    ECStatisticsShopCalculateDetailSubModel &detail = model->calculateDetail;
    detail.awardType = ecSgpmInteger(sub, "awardType");
    detail.awardTypeStr = ecSgpmText(sub, "awardTypeStr");
    detail.calculateType = ecSgpmInteger(sub, "calculateType");
    detail.calculateTypeStr = ecSgpmText(sub, "calculateTypeStr");
    detail.amountType = ecSgpmInteger(sub, "amountType");
    detail.amountTypeStr = ecSgpmText(sub, "amountTypeStr");
    detail.detailRows = ECExcelModel::rowsWithJson(sub.value(QStringLiteral("detailRows")).toArray());
    return model;
}

#include "moc_ECStatisticsShopGuidePlanModels.cpp"
