#include "ECRightsOperationViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"

#include <QPointer>

namespace {
ECRightsOperationViewModel::QuestionPresenter &rightsOpPresenter()
{
    static ECRightsOperationViewModel::QuestionPresenter presenter;
    return presenter;
}

QVariant rightsOpNumber(const QVariant &value)
{
    // The tab of a page opened without one is 0.
    return value.isValid() && !value.isNull() ? value : QVariant(qint64(0));
}
} // namespace

ECRightsOperationViewModel::ECRightsOperationViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECRightsOperationViewModel::~ECRightsOperationViewModel() = default;

void ECRightsOperationViewModel::setQuestionPresenter(QuestionPresenter presenter)
{
    rightsOpPresenter() = std::move(presenter);
}

std::optional<ECExchangeRightsModel> ECRightsOperationViewModel::exchangeRightsRowAt(qint64, const QNIndexPath &)
{
    return std::nullopt;
}

QVariantMap ECRightsOperationViewModel::getExchangeOperationInfoWithLocationType(qint64 locationType,
                                                                                 qint64 operationType,
                                                                                 const QNIndexPath &at)
{
    const std::optional<ECExchangeRightsModel> row = exchangeRightsRowAt(locationType, at);
    if (!row)
        return {};
    if (locationType == ListLocation)
        indexPath = at;
    QVariantMap info;
    info.insert(QStringLiteral("status"), status);
    info.insert(QStringLiteral("types"), types);
    info.insert(QStringLiteral("orderNo"), row->orderNo);
    info.insert(QStringLiteral("rightsId"), row->rightsNo);
    info.insert(QStringLiteral("exchangeRightsId"), row->exchangeRightsId);
    info.insert(QStringLiteral("deliveryType"), row->deliveryType);
    info.insert(QStringLiteral("indexPath"), QVariant::fromValue(at));
    info.insert(QStringLiteral("filterType"), qint64(0));
    info.insert(QStringLiteral("rightsModel"), QVariant::fromValue(*row));
    QString title;
    QString confirm;
    if (operationType == ReshipExchangeType) {
        title = QStringLiteral("确定发货");
        confirm = QStringLiteral("发货");
    } else if (operationType == CancelExchangeType) {
        title = QStringLiteral("取消发货后换货将关闭，是否确认取消？");
        confirm = QStringLiteral("确认");
    }
    info.insert(QStringLiteral("title"), title);
    info.insert(QStringLiteral("message"), QString());
    info.insert(QStringLiteral("cancel"), QStringLiteral("取消"));
    info.insert(QStringLiteral("confirm"), confirm);
    return info;
}

void ECRightsOperationViewModel::exchangeOperationActionWithLocationType(qint64 locationType, qint64 operationType,
                                                                         const QNIndexPath &at,
                                                                         OperationCallBack callBack)
{
    if (operationType != ReshipExchangeType && operationType != CancelExchangeType)
        return;
    QVariantMap params = getExchangeOperationInfoWithLocationType(locationType, operationType, at);
    if (params.isEmpty())
        return;
    if (operationType == ReshipExchangeType) {
        params.insert(QStringLiteral("isExchange"), 1);
        if (callBack)
            callBack(PagePort, QString::fromLatin1(ExchangeShipPage), params);
        return;
    }
    const QuestionPresenter &ask = rightsOpPresenter();
    if (!ask)
        return;
    QPointer<ECRightsOperationViewModel> self(this);
    ask(params.value(QStringLiteral("title")).toString(), params.value(QStringLiteral("message")).toString(),
        params.value(QStringLiteral("cancel")).toString(), {params.value(QStringLiteral("confirm")).toString()},
        [self, params, callBack](int index) {
            // Only the confirm button (1) goes on; the view model may be gone by then.
            if (!self || index != 1 || !callBack)
                return;
            callBack(RequestPort, QString(), params);
        });
}

void ECRightsOperationViewModel::exchangeOperationActionWithLocationType(
    qint64, qint64 operationType, const ECExchangeRightsModel &rightsModel,
    std::function<void(const QVariant &)> successBlock, std::function<void(const QString &message)> errorBlock)
{
    if (operationType != CancelExchangeType)
        return;
    QVariantMap params;
    params.insert(QStringLiteral("rightsNo"), rightsModel.rightsNo);
    params.insert(QStringLiteral("exchangeNo"), rightsModel.exchangeRightsId);
    params.insert(QStringLiteral("cancelType"), 4);
    params.insert(QStringLiteral("operationSource"), 3);
    QPointer<ECRightsOperationViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CancelExchangeApi), requestVCName(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Presence is no success: only a "success" that says yes closed the exchange.
            const QJsonValue success = response.data.toObject().value(QStringLiteral("success"));
            if (ECOrderOpReply::isTrue(success)) {
                if (successBlock)
                    successBlock(QVariant());
                return;
            }
            if (errorBlock)
                errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("取消失败")));
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

QVariantMap ECRightsOperationViewModel::returnLogisticsParameters(const ECRightsModel &rightsModel) const
{
    QVariantMap params;
    params.insert(QStringLiteral("status"), rightsOpNumber(status));
    params.insert(QStringLiteral("types"), rightsOpNumber(types));
    params.insert(QStringLiteral("indexPath"), QVariant::fromValue(indexPath.value_or(QNIndexPath{0, 0})));
    params.insert(QStringLiteral("orderNo"), rightsModel.orderNo);
    params.insert(QStringLiteral("rightsId"), rightsModel.rightsId);
    params.insert(QStringLiteral("isShowFreightInsuranceInfo"), rightsModel.showFreightInsuranceInfo ? 1 : 0);
    params.insert(QStringLiteral("rightsModel"), QVariant::fromValue(rightsModel));
    params.insert(QStringLiteral("title"), QStringLiteral("填写退货物流"));
    return params;
}

bool ECRightsOperationViewModel::rightsOperationAction(const ECRightsModel &rightsModel, qint64 operationType,
                                                       const OperationCallBack &callBack)
{
    if (operationType != ECRightsOperationModel::ReturnLogisticsType)
        return false;
    if (callBack)
        callBack(PagePort, QString::fromLatin1(ReturnLogisticsPage), returnLogisticsParameters(rightsModel));
    return true;
}
