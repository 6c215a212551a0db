#include "ECRightsDetailInputLogisticsViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNSVP.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECRightsDetailInputLogisticsViewModel::ECRightsDetailInputLogisticsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECRightsDetailInputLogisticsViewModel::setOperationList(const QList<ECRightsOperationModel> &operations)
{
    QList<ECRightsOperationModel> kept;
    const QNPermissionCodes::Granted tokens = ECRightsOperationModel::permissionTokens();
    for (const ECRightsOperationModel &operation : operations) {
        if (operation.isPermitted(tokens))
            kept.append(operation);
    }
    m_operationList = kept;
}

QList<QNGeneralButtonsModel> ECRightsDetailInputLogisticsViewModel::loadOpBtnsModel() const
{
    QList<QNGeneralButtonsModel> buttons;
    for (const ECRightsOperationModel &operation : m_operationList)
        buttons.append(QNGeneralButtonsModel::model(operation.name, QString::number(operation.operationType),
                                                    QNGeneralButtonTypeOutlined));
    return buttons;
}

void ECRightsDetailInputLogisticsViewModel::queryPageOperations(std::function<void()> successBlock,
                                                                std::function<void(const QString &)> errorBlock)
{
    const QVariantMap params{{QStringLiteral("pageType"), QStringLiteral("updateRightsDeliveryInfo")},
                             {QStringLiteral("source"), QStringLiteral("App")}};
    QPointer<ECRightsDetailInputLogisticsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(OperationsApi), requestVCName(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Each operation is a button sending its type: operations of another kind, without
            // their type or with markup in their names, offer buttons that do the wrong thing.
            static const QNModelShape::Needs needs{{QStringLiteral("operations.operationType")},
                                                   {QStringLiteral("operations.operationType")},
                                                   {QStringLiteral("operations.name")}};
            const QJsonValue list = response.data.toObject().value(QStringLiteral("operations"));
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || (!list.isUndefined() && !list.isNull() && !QNModelShape::rowsFit(list, ECRightsOperationModel::staticMetaObject))) {
                const QString message = QStringLiteral("售后操作数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            const QJsonArray operations = list.toArray();
            self->setOperationList(QNModelMapper::mapList<ECRightsOperationModel>(operations));
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

QVariantMap ECRightsDetailInputLogisticsViewModel::updateParams() const
{
    QVariantMap info;
    info.insert(QStringLiteral("deliverySource"), 1);
    if (selectOpIndex >= 0 && selectOpIndex < m_operationList.size()) {
        const qint64 type = m_operationList.at(selectOpIndex).operationType;
        if (type == ECRightsOperationModel::ConfirmPermissionType)
            info.insert(QStringLiteral("confirmPermission"), true);
        else if (type == ECRightsOperationModel::RefusePermissionType)
            info.insert(QStringLiteral("confirmPermission"), false);
    }
    const qint64 way = isNeedLogistics ? 1 : 3;
    // Returned at the store, no freight is paid back.
    info.insert(QStringLiteral("isShowFreightInsuranceInfo"), way == 3 ? false : isShowFreightInsuranceInfo);
    // The buyer's identity only for the claim the page asked it for.
    if (isShowFreightInsuranceInfo && isNeedLogistics) {
        if (!buyerCertName.isEmpty())
            info.insert(QStringLiteral("buyerCertName"), buyerCertName);
        if (!buyerCertNo.isEmpty())
            info.insert(QStringLiteral("buyerCertNo"), buyerCertNo);
        if (!buyerAlipayAccountNo.isEmpty())
            info.insert(QStringLiteral("buyerAlipayAccountNo"), buyerAlipayAccountNo);
    }
    info.insert(QStringLiteral("refundDeliveryType"), way);
    if (way == 1) {
        if (expressesModel) {
            info.insert(QStringLiteral("deliveryCompanyCode"), expressesModel->companyCode);
            info.insert(QStringLiteral("deliveryCompany"), expressesModel->companyName);
        }
        info.insert(QStringLiteral("deliveryNo"), deliveryNo.isNull() ? QString(QLatin1String("")) : deliveryNo);
    }
    return {{QStringLiteral("id"), rightsId}, {QStringLiteral("deliveryInfo"), info}};
}

void ECRightsDetailInputLogisticsViewModel::updateRightsDeliveryInfo(std::function<void(const QString &)> successBlock,
                                                                     std::function<void(const QString &)> errorBlock)
{
    QPointer<ECRightsDetailInputLogisticsViewModel> self(this);
    const QString vcName = requestVCName();
    const QVariantMap params = updateParams();
    const QString requestId = ECChangeRequest::pendingId(vcName, UpdateApi, params);
    ECChangeRequest::postWithLumexorUrl(
        UpdateApi, vcName, requestId, params,
        [self, vcName, successBlock](const PZNetworkResponseModel &) {
            ECChangeRequest::settlePending(UpdateApi, vcName);
            if (self && successBlock)
                successBlock(QStringLiteral("操作成功"));
        },
        [self, vcName, params, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(UpdateApi, vcName);
            if (!self)
                return;
            // A lost answer: the case read again tells whether it carries the return as sent.
            ECChangeRequest::recover(
                self, response,
                [vcName, params](ECChangeRequest::FoundBlock found) {
                    ECService::postWithUrl(
                        QString::fromLatin1(RightsDetailPath), vcName, true, false,
                        {{QStringLiteral("id"), params.value(QStringLiteral("id"))}},
                        [params, found](const PZNetworkResponseModel &read) {
                            // The return's way (a number) and waybill as written, on the case's
                            // delivery record; anything less tells nothing.
                            static const QNModelShape::Needs needs{
                                {QStringLiteral("deliveryInfo"), QStringLiteral("deliveryInfo.refundDeliveryType")},
                                {QStringLiteral("deliveryInfo.refundDeliveryType")},
                                {QStringLiteral("deliveryInfo.deliveryNo")}};
                            const QJsonObject data = read.data.toObject();
                            if (data.isEmpty() || !QNModelShape::meets(data, needs)) {
                                found(ECChangeRequest::Found::Unknown);
                                return;
                            }
                            const QJsonObject held = data.value(QStringLiteral("deliveryInfo")).toObject();
                            const QVariantMap sent = params.value(QStringLiteral("deliveryInfo")).toMap();
                            const qint64 way = sent.value(QStringLiteral("refundDeliveryType")).toLongLong();
                            const bool made =
                                held.value(QStringLiteral("refundDeliveryType")).toVariant().toLongLong() == way
                                && (way != 1
                                    || held.value(QStringLiteral("deliveryNo")).toString()
                                           == sent.value(QStringLiteral("deliveryNo")).toString());
                            found(made ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
                        },
                        [found](const PZNetworkResponseModel &, const PZNetworkError &) {
                            found(ECChangeRequest::Found::Unknown);
                        });
                },
                [vcName, successBlock] {
                    ECChangeRequest::settlePending(UpdateApi, vcName);
                    if (successBlock)
                        successBlock(QStringLiteral("操作成功"));
                },
                [errorBlock, response](const QString &lostText) {
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2.0, true, nullptr);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

#include "moc_ECRightsDetailInputLogisticsViewModel.cpp"
