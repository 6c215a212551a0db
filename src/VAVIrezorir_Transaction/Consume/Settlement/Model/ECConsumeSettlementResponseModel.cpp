/*
 * Turns an answer's data into a confirm order in two separate steps: readable judges the JSON and
 * fromData maps it without repeating that judgement.
 */
#include "ECConsumeSettlementResponseModel.h"

#include "QNModelMapper.h"
#include "QNModelShape.h"

bool ECConsumeSettlementResponseModel::readable(const QJsonValue &data)
{
    // Without its key the order cannot be committed, without its amount the page would show a
    // figure of nothing.
    static const QNModelShape::Needs needs{
        {QStringLiteral("confirmOrderKey"), QStringLiteral("orderAmount")},
        {QStringLiteral("orderAmount"), QStringLiteral("paymentInfo.costAmount"),
         QStringLiteral("paymentInfo.partNotParticipateAmount"), QStringLiteral("paymentInfo.maxUsePoints"),
         QStringLiteral("paymentInfo.userPoints"), QStringLiteral("paymentInfo.maxUseBalance"),
         QStringLiteral("paymentInfo.userBalance")},
        {QStringLiteral("confirmOrderKey"), QStringLiteral("tradeTrackId"), QStringLiteral("confirmOrderBizInfo.guideInfo.guideName")}};
    // The lists name, in order, the paths that must be there, those holding numbers and those
    // holding text. orderAmount stands in the first two, so it must be both present and a number.
    return QNModelShape::readable<ECConsumeSettlementResponseModel>(data, needs);
}

std::optional<ECConsumeSettlementResponseModel> ECConsumeSettlementResponseModel::fromData(const QJsonValue &data)
{
    if (!data.isObject())
        return std::nullopt;
    return QNModelMapper::map<ECConsumeSettlementResponseModel>(data.toObject());
}

#include "moc_ECConsumeSettlementResponseModel.cpp"
