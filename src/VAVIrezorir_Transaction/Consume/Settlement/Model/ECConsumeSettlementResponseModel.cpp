#include "ECConsumeSettlementResponseModel.h"

#include "QNModelMapper.h"

std::optional<ECConsumeSettlementResponseModel> ECConsumeSettlementResponseModel::fromData(const QJsonValue &data)
{
    if (!data.isObject())
        return std::nullopt;
    return QNModelMapper::map<ECConsumeSettlementResponseModel>(data.toObject());
}

#include "moc_ECConsumeSettlementResponseModel.cpp"
