#include "SandboxGoodsServices.h"

SandboxGoodsServices::SandboxGoodsServices(QString dir) : fixturesDir(std::move(dir))
{
    // The goods detail shows the SKUs' current price range and sellable stock.
    newRetailDetail.setFigures([this](qint64 goodsId, QJsonObject &detail) {
        if (const auto range = newRetailPrices.priceRange(goodsId)) {
            detail.insert(QStringLiteral("minSalePrice"), range->first);
            detail.insert(QStringLiteral("maxSalePrice"), range->second);
        }
        if (const auto stock = newRetailStock.goodsSellable(goodsId)) {
            detail.insert(QStringLiteral("onlineStockNum"), QString::number(stock->first));
            detail.insert(QStringLiteral("offlineStockNum"), QString::number(stock->second));
        }
    });
    // The sellable stock's goods and SKUs are the new-retail catalogue's.
    newRetailStock.setCatalogue([this](qint64 goodsId) { return newRetailGoods.goods(goodsId); });
    // A SKU row's stock figures are the sellable stock kept here (online, offline).
    newRetailPrices.setStockFigures([this](qint64 skuId) { return newRetailStock.sellable(skuId); });
    // A goods row of the list shows the prices and the sellable stock those services hold now, so
    // a price or stock change shows at the list's next refresh.
    newRetailGoods.setRowFigures([this](qint64 goodsId, QJsonObject &row) {
        if (const auto range = newRetailPrices.priceRange(goodsId)) {
            row.insert(QStringLiteral("minPrice"), range->first);
            row.insert(QStringLiteral("maxPrice"), range->second);
        }
        if (const auto stock = newRetailStock.goodsSellable(goodsId)) {
            row.insert(QStringLiteral("avaliableStockNum"), QString::number(stock->first));
            row.insert(QStringLiteral("storeStockNum"), QString::number(stock->second));
        }
    });
    // The share information names the goods as the new-retail catalogue does.
    newRetailShare.setGoodsSource([this](qint64 goodsId) { return newRetailGoods.goods(goodsId); });
}
