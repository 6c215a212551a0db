#include "ECGoodsModifyInventoryViewModel.h"

#include "ECService.h"

#include <QJsonObject>
#include <QPointer>

void ECGoodsModifyInventoryViewModel::applyDetailData(const QJsonValue &data)
{
    inventoryInfoModel = ECGoodsModifyInventoryModel::fromJson(data.toObject().value(QStringLiteral("detailVo")));
    skuStockList = inventoryInfoModel.skuStockList;
    if (inventoryInfoModel.isMutiSku == 0) {
        warehouseInfoList = skuStockList.isEmpty() ? QList<ECGoodswarehouseInfoModel>()
                                                   : skuStockList.constFirst().warehouseInfoList;
    }
}

void ECGoodsModifyInventoryViewModel::getQueryGoodsDetailGoodId(const QVariant &goodsId, qint64 channelType,
                                                                DetailBlock successBlock, ErrorBlock errorBlock)
{
    const quint64 generation = ++m_queryGeneration;
    QPointer<ECGoodsModifyInventoryViewModel> self(this);
    const QVariantMap params{{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("channelType"), channelType}};
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kQueryApi), requestVCName(), params,
        [self, generation, successBlock](const QNResponse &response) {
            if (!self || generation != self->m_queryGeneration)
                return;
            self->applyDetailData(response.data);
            if (successBlock)
                successBlock(self->inventoryInfoModel);
        },
        [self, generation, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self || generation != self->m_queryGeneration)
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
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kUpdateApi), requestVCName(), params,
        [self, successBlock](const QNResponse &response) {
            if (!self || !successBlock)
                return;
            const QJsonObject data = response.data.toObject();
            const auto found = data.constFind(QStringLiteral("result"));
            successBlock(found == data.constEnd() ? std::nullopt : std::optional<QJsonValue>(*found));
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}
