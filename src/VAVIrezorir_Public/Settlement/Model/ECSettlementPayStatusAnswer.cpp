#include "ECSettlementPayStatusAnswer.h"

#include "ECSettlementPayResultModel.h"
#include "PZNetworkResponseModel.h"
#include "QNModelMapper.h"

#include <QJsonObject>

namespace ECSettlementPayStatusAnswer {
bool takeTradeStatus(const PZNetworkResponseModel &response, ECSettlementPayResultModel &payInfo)
{
    if (!response.data.isObject())
        return false;
    const auto answer = QNModelMapper::map<ECSettlementPayResultModel>(response.data.toObject());
    payInfo.setTradeStatus(answer.tradeStatus());
    return true;
}

QString failureMessage(const PZNetworkResponseModel &response, const PZNetworkError &error)
{
    return error.isNull() ? response.message : QString();
}
} // namespace ECSettlementPayStatusAnswer
