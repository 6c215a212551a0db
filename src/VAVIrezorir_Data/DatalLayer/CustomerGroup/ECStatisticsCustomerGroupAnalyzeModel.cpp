/*
 * Builds the customer group analysis in two passes: the mapper fills the declared properties, then
 * each set of lines is parsed from its own key.
 */
#include "ECStatisticsCustomerGroupAnalyzeModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

ECStatisticsCustomerGroupAnalyzeModelPtr ECStatisticsCustomerGroupAnalyzeModel::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    const QJsonObject object = data.toObject();
    auto model = std::make_shared<ECStatisticsCustomerGroupAnalyzeModel>(
        QNModelMapper::map<ECStatisticsCustomerGroupAnalyzeModel>(object));
    // The four sets of lines are not declared as properties, so they are filled by hand. A missing
    // key reads as undefined, which is no object, and leaves that pointer null.
    model->fansMemberChartVo = ECStatisticsLinesModel::modelWithJson(object.value(QStringLiteral("fansMemberChartVo")));
    model->perTicketSalesVo = ECStatisticsLinesModel::modelWithJson(object.value(QStringLiteral("perTicketSalesVo")));
    model->clientLevelChartVo = ECStatisticsLinesModel::modelWithJson(object.value(QStringLiteral("clientLevelChartVo")));
    model->balanceAmountChartVo =
        ECStatisticsLinesModel::modelWithJson(object.value(QStringLiteral("balanceAmountChartVo")));
    return model;
}

#include "moc_ECStatisticsCustomerGroupAnalyzeModel.cpp"
