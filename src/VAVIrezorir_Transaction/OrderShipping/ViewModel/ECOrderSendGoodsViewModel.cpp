#include "ECOrderSendGoodsViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "ECOrderBeatchSendModel.h"
#include "QNModelShape.h"
#include "PZNetworkServiceManager.h"
#include "ECShipGoodsChoice.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

namespace {

const char *const kOSGSuccessText = "发货成功";
const char *const kOSGFailedText = "发货失败，请稍后重试";

void osgInsertText(QVariantMap &body, const char *key, const QString &value)
{
    if (!value.isEmpty())
        body.insert(QLatin1String(key), value);
}

// The sender address under the server's keys, "id" for the address's ID; fields never given
// stay out, as they would from the server.
QVariantMap osgSenderObject(const ECShippAddressModel &address)
{
    QJsonObject json = QNModelMapper::toJson(address);
    json.remove(QStringLiteral("cellHeight"));
    for (auto it = json.begin(); it != json.end();) {
        if (it->isString() && it->toString().isEmpty())
            it = json.erase(it);
        else
            ++it;
    }
    return json.toVariantMap();
}

// Why the quantity chosen for a line cannot ship, or an empty text when it can.
QString osgQuantityRefusalOf(const ECOrderGoodsModel &line)
{
    const qint64 quantity = line.editDeliverySkuNum();
    const QString title = line.goodsTitle.isEmpty() ? QStringLiteral("商品") : QStringLiteral("「%1」").arg(line.goodsTitle);
    if (line.unDeliverySkuNum <= 0 && quantity < 1)
        return QStringLiteral("%1已没有待发货的数量，请取消选择").arg(title);
    if (quantity < 1 || (line.unDeliverySkuNum > 0 && quantity > line.unDeliverySkuNum))
        return QStringLiteral("%1的发货数量应为1至%2件，请修改后再发货").arg(title).arg(line.unDeliverySkuNum);
    return QString();
}

void osgRefuse(const QString &text, const ECOrderSendGoodsViewModel::MessageBlock &errorBlock)
{
    // The network layer shows only the failures it recognises itself.
    PZToastPresenter::makeToastWithMessage(text);
    if (errorBlock)
        errorBlock(text);
}

} // namespace

ECOrderSendGoodsViewModel::ECOrderSendGoodsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOrderSendGoodsViewModel::setKeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    m_keyValues = rows;
    if (!m_keyValues.isEmpty() && m_keyValues.constLast())
        m_keyValues.constLast()->showUnderLine = false;
}

bool ECOrderSendGoodsViewModel::hasActivistGoods() const
{
    for (const ECOrderGoodsModel &line : deliveryOrderItemList) {
        if (line.rightsStatus == 1)
            return true;
    }
    return false;
}

std::optional<QVariantMap> ECOrderSendGoodsViewModel::sendGoodsParams(QString *refusal) const
{
    // A line that cannot ship is refused rather than left out: leaving it out would ship less
    // than the merchant chose, or an empty shipment when no line is left. A ship with no lines
    // at all (an order that needs no delivery, one period's package) stays as it is.
    // Distribution and after-sale lines by the goods list's own rule, so list and request
    // refuse alike.
    const QString unshippable = ECShipGoodsChoice::unshippableMessage(deliveryOrderItemList);
    if (!unshippable.isEmpty()) {
        if (refusal)
            *refusal = unshippable;
        return std::nullopt;
    }
    QVariantList lines;
    lines.reserve(deliveryOrderItemList.size());
    for (const ECOrderGoodsModel &line : deliveryOrderItemList) {
        const QString why = osgQuantityRefusalOf(line);
        if (!why.isEmpty()) {
            if (refusal)
                *refusal = why;
            return std::nullopt;
        }
        lines.append(QVariantMap{{QStringLiteral("itemId"), line.itemId},
                                 {QStringLiteral("skuId"), line.skuId},
                                 {QStringLiteral("deliverySkuNum"), line.editDeliverySkuNum()}});
    }

    QVariantMap body;
    body.insert(QStringLiteral("orderNo"), orderNo);
    osgInsertText(body, "deliveryOrderId", deliveryOrderId);
    body.insert(QStringLiteral("isSplitPackage"), isSplitPackage);
    body.insert(QStringLiteral("isNeedLogistics"), isNeedLogistics);
    if (isNeedLogistics) {
        osgInsertText(body, "deliveryCompanyCode", expressesModel.companyCode);
        osgInsertText(body, "deliveryCompanyName", expressesModel.companyName);
        body.insert(QStringLiteral("deliveryNo"), deliveryNo.isNull() ? QStringLiteral("") : deliveryNo);
        if (expressesModel.isElectronicWaybill()) {
            QVariantMap extra{{QStringLiteral("billTypeId"), expressesModel.billTypeId},
                              {QStringLiteral("accountId"), expressesModel.accountId}};
            osgInsertText(extra, "expressServiceType", serviceModel.selServiceType.expressServiceType);
            osgInsertText(extra, "expressServiceTypeName", serviceModel.selServiceType.expressServiceName);
            osgInsertText(extra, "expressCashBizId", serviceModel.expressCashBizId);
            if (!(shippAddressModel == ECShippAddressModel()))
                extra.insert(QStringLiteral("logisticsSender"), osgSenderObject(shippAddressModel));
            body.insert(QStringLiteral("expressExtraInfo"), extra);
        }
    }
    body.insert(QStringLiteral("deliveryOrderItemList"), lines);
    return body;
}

QVariantMap ECOrderSendGoodsViewModel::exchangeSendGoodsParams() const
{
    QVariantMap body;
    body.insert(QStringLiteral("exchangeNo"), exchangeNo);
    body.insert(QStringLiteral("operationSource"), QStringLiteral("3"));
    osgInsertText(body, "deliveryType", deliveryType);
    body.insert(QStringLiteral("deliveryStoreId"), store.workbenchId);
    if (isNeedLogistics) {
        QVariantMap logistics;
        osgInsertText(logistics, "deliveryCompanyCode", expressesModel.companyCode);
        osgInsertText(logistics, "deliveryCompanyName", expressesModel.companyName);
        logistics.insert(QStringLiteral("deliveryNo"), deliveryNo.isNull() ? QStringLiteral("") : deliveryNo);
        body.insert(QStringLiteral("deliveryExchangeVo"), logistics);
        body.insert(QStringLiteral("deliveryMethod"), QStringLiteral("1"));
    } else {
        body.insert(QStringLiteral("deliveryMethod"), QStringLiteral("2"));
    }
    return body;
}

void ECOrderSendGoodsViewModel::sendGoodsSuccess(MessageBlock successBlock, MessageBlock errorBlock)
{
    QString refusal;
    const std::optional<QVariantMap> params = sendGoodsParams(&refusal);
    if (!params) {
        osgRefuse(refusal, errorBlock);
        return;
    }
    const QByteArray key = QJsonDocument(QJsonObject::fromVariantMap(*params)).toJson(QJsonDocument::Compact);
    m_shipAction.sendsBody(key);
    m_shipLines = deliveryOrderItemList;
    QPointer<ECOrderSendGoodsViewModel> self(this);
    ECChangeRequest::postWithUrl(
        DeliveryOrderPath, requestVCName(), m_shipAction.requestId(), *params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (self)
                self->settleShip();
            if (ECOrderOpReply::refused(response)) {
                osgRefuse(ECOrderOpReply::failureText(response, QString::fromUtf8(kOSGFailedText)), errorBlock);
                return;
            }
            if (successBlock)
                successBlock(QString::fromUtf8(kOSGSuccessText));
        },
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->settleShip();
            // A lost answer is judged by what is left to ship, read again: shipped, the caller
            // goes on as after a success (its lists read the order again); not shipped, the
            // failure is told with the engine's text and a resend keeps the request id.
            ECChangeRequest::recover(
                self, response,
                [self](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadShipped(std::move(found));
                },
                [self, successBlock] {
                    self->settleShip();
                    if (successBlock)
                        successBlock(QString::fromUtf8(kOSGSuccessText));
                },
                [errorBlock, response](const QString &lostText) {
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

void ECOrderSendGoodsViewModel::rereadShipped(ECChangeRequest::FoundBlock found)
{
    if (!deliveryOrderId.isEmpty()) {
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    QPointer<ECOrderSendGoodsViewModel> self(this);
    ECService::postWithUrl(
        QStringLiteral("ec/order/queryDeliveryDetail"), requestVCName(), true, false,
        {{QStringLiteral("orderNo"), orderNo}},
        [self, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // An answer that is not the order's shipping (its number missing), of other kinds,
            // or whose lines lack what they are counted by, says nothing: a line missing from it
            // would count as shipped.
            static const QNModelShape::Needs needs{
                {QStringLiteral("orderNo"), QStringLiteral("unDeliveryGoodsList.itemId"),
                 QStringLiteral("unDeliveryGoodsList.unDeliverySkuNum")},
                {QStringLiteral("unDeliveryGoodsList.unDeliverySkuNum")},
                {QStringLiteral("orderNo"), QStringLiteral("unDeliveryGoodsList.itemId")}};
            if (!QNModelShape::readable<ECOrderBeatchSendModel>(response.data, needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // Units left per line now; a line no longer listed has none left.
            QHash<QString, qint64> left;
            const QJsonArray lines = response.data.toObject().value(QStringLiteral("unDeliveryGoodsList")).toArray();
            for (const QJsonValue &line : lines) {
                const auto goods = QNModelMapper::map<ECOrderGoodsModel>(line.toObject());
                left[goods.itemId] += goods.unDeliverySkuNum;
            }
            bool made = true;
            if (self->m_shipLines.isEmpty()) {
                for (qint64 units : std::as_const(left))
                    made = made && units == 0;
            } else {
                for (const ECOrderGoodsModel &sent : std::as_const(self->m_shipLines))
                    made = made && left.value(sent.itemId) <= sent.unDeliverySkuNum - sent.editDeliverySkuNum();
            }
            found(made ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

void ECOrderSendGoodsViewModel::exchangeSendGoodsSuccess(MessageBlock successBlock, MessageBlock errorBlock)
{
    ECChangeRequest::postWithLumexorUrl(
        DeliveryExchangeApi, requestVCName(), exchangeSendGoodsParams(),
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // Only a "success" the server set to true means the exchange went out: a false one,
            // or none, is a refusal inside a successful envelope.
            if (!ECOrderOpReply::isTrue(response.data.toObject().value(QStringLiteral("success")))) {
                osgRefuse(ECOrderOpReply::failureText(response, QString::fromUtf8(kOSGFailedText)), errorBlock);
                return;
            }
            if (successBlock)
                successBlock(QString::fromUtf8(kOSGSuccessText));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECOrderSendGoodsViewModel.cpp"
