/*
 * Moves the consume request between its states: first request, update of a confirm order, backup
 * copy, and JSON in both directions.
 */
#include "ECConsumeSettlementRequestModel.h"

#include "ECConsumeSettlementResponseModel.h"
#include "QNModelMapper.h"

void ECConsumeSettlementRequestModel::followResponse(const ECConsumeSettlementResponseModel &response)
{
    consumeBizInfo.step = QStringLiteral("2");
    // An empty value is stored as a null string, the state both fields have before the first
    // answer.
    tradeTrackId = response.tradeTrackId.isEmpty() ? QString() : response.tradeTrackId;
    confirmOrderKey = response.confirmOrderKey.isEmpty() ? QString() : response.confirmOrderKey;
}

ECConsumeSettlementRequestModel ECConsumeSettlementRequestModel::cycleDeepCopy() const
{
    // Value members throughout: the copy owns its records and lists.
    ECConsumeSettlementRequestModel copy = *this;
    // The one field not carried over: the copy starts with the height of a fresh model.
    copy.cellHeight = QNBaseModel().cellHeight;
    return copy;
}

QJsonObject ECConsumeSettlementRequestModel::toJson() const
{
    return ECSettlementRecordJson::toJson(*this);
}

std::optional<ECConsumeSettlementRequestModel> ECConsumeSettlementRequestModel::fromJson(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    return QNModelMapper::map<ECConsumeSettlementRequestModel>(json.toObject());
}

#include "moc_ECConsumeSettlementRequestModel.cpp"
