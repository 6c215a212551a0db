/*
 * Reads the stock detail of one goods item, sends the change of one warehouse's stock, and finds
 * out after a lost answer whether that change was made. A query's answer is checked first and then
 * stored by applyDetailData, so the three stored members change together or not at all. The change
 * and the later check share m_changeAction: the update records the body it sends there, and
 * rereadStock takes the warehouse and the expected stock from it. rereadStock runs through the
 * normal query, so it also renews the stored detail.
 */
#include "ECGoodsModifyInventoryViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

void ECGoodsModifyInventoryViewModel::applyDetailData(const QJsonValue &data)
{
    inventoryInfoModel = ECGoodsModifyInventoryModel::fromJson(data.toObject().value(QStringLiteral("detailVo")));
    // Set before the warehouses below, which are taken from this list.
    skuStockList = inventoryInfoModel.skuStockList;
    if (inventoryInfoModel.isMutiSku == 0) {
        // constFirst needs a list that is not empty, hence the test for goods without a SKU.
        warehouseInfoList = skuStockList.isEmpty() ? QList<ECGoodswarehouseInfoModel>()
                                                   : skuStockList.constFirst().warehouseInfoList;
    }
}

void ECGoodsModifyInventoryViewModel::getQueryGoodsDetailGoodId(const QVariant &goodsId, qint64 channelType,
                                                                DetailBlock successBlock, ErrorBlock errorBlock)
{
    // Taken before sending: each new query makes the tickets of earlier ones stale, and a stale
    // answer then calls neither block.
    const QNLatestRequest::Ticket generation = m_queryRequests.next();
    QPointer<ECGoodsModifyInventoryViewModel> self(this);
    const QVariantMap params{{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("channelType"), channelType}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kQueryApi), requestVCName(), params,
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // The page shows each warehouse's stock and changes it by its product and warehouse:
            // a warehouse without them would show a stock of 0 and send a change for nothing. No
            // detail is the empty one.
            static const QNModelShape::Needs needs{
                {QStringLiteral("detailVo.skuStockList.warehouseInfoList.stockNum"),
                 QStringLiteral("detailVo.skuStockList.warehouseInfoList.singleProductId"),
                 QStringLiteral("detailVo.skuStockList.warehouseInfoList.warehouseId")},
                {QStringLiteral("detailVo.skuStockList.warehouseInfoList.stockNum")},
                {QStringLiteral("detailVo.goodsTitle"), QStringLiteral("detailVo.skuStockList.title"),
                 QStringLiteral("detailVo.skuStockList.skuAttrValueName")}};
            const QJsonValue detail = response.data.toObject().value(QStringLiteral("detailVo"));
            // The object test comes first because toObject turns anything else into an empty
            // object, which would hide a wrong answer. On a failure here the previously stored
            // detail stays as it was.
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || !QNModelShape::fits<ECGoodsModifyInventoryModel>(detail)) {
                const QString message = QStringLiteral("库存数据有误，请稍后重试");
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            // Stored before the block runs: rereadStock's block reads skuStockList from the view
            // model, not from its argument.
            self->applyDetailData(response.data);
            if (successBlock)
                successBlock(self->inventoryInfoModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGoodsModifyInventoryViewModel::updateSingleProductStockeditStockNum(
    qint64 editStockNum, qint64 singleProductId, qint64 realStockNum, qint64 channelType, qint64 warehouseId,
    qint64 skuId, UpdateBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECGoodsModifyInventoryViewModel> self(this);
    const QVariantMap params{{QStringLiteral("editStockNum"), editStockNum},
                             {QStringLiteral("singleProductId"), singleProductId},
                             {QStringLiteral("realStockNum"), realStockNum},
                             {QStringLiteral("channelType"), channelType},
                             {QStringLiteral("warehouseId"), warehouseId},
                             {QStringLiteral("skuId"), skuId}};
    // The body has to be recorded before requestId is read below, as the id belongs to the change
    // being sent.
    m_changeAction.sendsBody(params);
    ECChangeRequest::postWithLumexorUrl(
        kUpdateApi, requestVCName(), m_changeAction.requestId(), params,
        [self, successBlock](const QNResponse &response) {
            // An answer has arrived, so the action ends here, whether or not there is a block to
            // tell.
            if (self)
                self->settleChange();
            if (!self || !successBlock)
                return;
            // Kept in a named object because found and constEnd must belong to the same one. A
            // "result" of null is passed on as a null value, a missing key as nullopt.
            const QJsonObject data = response.data.toObject();
            const auto found = data.constFind(QStringLiteral("result"));
            successBlock(found == data.constEnd() ? std::nullopt : std::optional<QJsonValue>(*found));
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self)
                return;
            // With a lost answer nobody knows whether the stock changed, so the action stays open
            // for a repeat under the same id or for rereadStock. Any other failure is an answer
            // and ends it.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->settleChange();
            // Stored before the block runs, so the block can look at the whole answer and not just
            // its message.
            self->lastFailure = response;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGoodsModifyInventoryViewModel::rereadStock(const QVariant &goodsId, qint64 channelType,
                                                  ECChangeRequest::FoundBlock found)
{
    // Copied before the query goes out, so the comparison does not depend on what the action holds
    // when the answer comes.
    const QVariantMap sent = m_changeAction.body().toMap();
    const qint64 product = sent.value(QStringLiteral("singleProductId")).toLongLong();
    const qint64 warehouseId = sent.value(QStringLiteral("warehouseId")).toLongLong();
    // editStockNum is signed: with 20 seen and a change of -3 the expected stock is 17, so reading
    // 17 gives Made and reading 20 gives NotMade.
    const qint64 expected = sent.value(QStringLiteral("realStockNum")).toLongLong()
                            + sent.value(QStringLiteral("editStockNum")).toLongLong();
    QPointer<ECGoodsModifyInventoryViewModel> self(this);
    // found must not be empty, as it is called without a test. It is not called when a later query
    // overtakes this one or the view model is gone.
    getQueryGoodsDetailGoodId(
        goodsId, channelType,
        [self, product, warehouseId, expected, found](const ECGoodsModifyInventoryModel &) {
            if (!self)
                return;
            for (const ECGoodsSkuStockInfomModel &sku : std::as_const(self->skuStockList)) {
                for (const ECGoodswarehouseInfoModel &warehouse : sku.warehouseInfoList) {
                    // Both ids must match: the same product in another warehouse has a stock of
                    // its own.
                    if (warehouse.singleProductId == product && warehouse.warehouseId == warehouseId) {
                        found(warehouse.stockNum == expected ? ECChangeRequest::Found::Made
                                                             : ECChangeRequest::Found::NotMade);
                        return;
                    }
                }
            }
            // The warehouse is not in the new detail, which proves neither outcome.
            found(ECChangeRequest::Found::Unknown);
        },
        [self, found](const QString &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

#include "moc_ECGoodsModifyInventoryViewModel.cpp"
