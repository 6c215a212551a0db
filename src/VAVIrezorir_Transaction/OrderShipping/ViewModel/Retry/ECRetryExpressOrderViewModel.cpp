#include "ECRetryExpressOrderViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>

namespace {
void retryPutText(QVariantMap &params, const char *key, const QString &value)
{
    if (!value.isEmpty())
        params.insert(QLatin1String(key), value);
}
} // namespace

ECRetryExpressOrderViewModel::ECRetryExpressOrderViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariantMap ECRetryExpressOrderViewModel::retryParams() const
{
    QVariantMap params;
    retryPutText(params, "orderNo", orderNo);
    params.insert(QStringLiteral("isSplitPackage"), isSplitPackage);
    params.insert(QStringLiteral("isNeedLogistics"), isNeedLogistics);
    retryPutText(params, "deliveryId", deliveryId);
    if (!isNeedLogistics)
        return params;

    const ECExpressesModel &company = expressesModel;
    retryPutText(params, "deliveryCompanyCode", company.companyCode);
    retryPutText(params, "deliveryCompanyName", company.companyName);
    if (company.billTypeId == 2 || company.billTypeId == 3) {
        // An electronic waybill: the platform issues the number, so none is sent.
        QVariantMap extra;
        extra.insert(QStringLiteral("billTypeId"), qint64(company.billTypeId));
        extra.insert(QStringLiteral("accountId"), qint64(company.accountId));
        retryPutText(extra, "expressServiceType", serviceModel.selServiceType.expressServiceType);
        retryPutText(extra, "expressServiceTypeName", serviceModel.selServiceType.expressServiceName);
        retryPutText(extra, "expressCashBizId", serviceModel.expressCashBizId);
        if (!shippAddressModel.ID.isEmpty() || !shippAddressModel.address.isEmpty()) {
            QJsonObject sender = QNModelMapper::toJson(shippAddressModel);
            // The address's own keys only: the list's measured height is no part of it.
            sender.remove(QStringLiteral("ID"));
            sender.remove(QStringLiteral("cellHeight"));
            sender.insert(QStringLiteral("id"), shippAddressModel.ID);
            extra.insert(QStringLiteral("logisticsSender"), sender.toVariantMap());
        }
        params.insert(QStringLiteral("expressExtraInfo"), extra);
    } else {
        retryPutText(params, "deliveryNo", deliveryNo);
    }
    return params;
}

void ECRetryExpressOrderViewModel::retryExpressOrderSuccessBlock(
    std::function<void(const QString &message)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    ECChangeRequest::postWithLumexorUrl(
        RetryApi, requestVCName(), retryParams(),
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Only a "success" that says yes means the waybill order went out again: an entry
            // that is false (or no entry at all) is the platform saying it did not.
            const QJsonValue success = response.data.toObject().value(QStringLiteral("success"));
            if (ECOrderOpReply::isTrue(success)) {
                if (successBlock)
                    successBlock(QStringLiteral("重新发单成功"));
                return;
            }
            if (errorBlock)
                errorBlock(QStringLiteral("重新发单失败"));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECRetryExpressOrderViewModel.cpp"
