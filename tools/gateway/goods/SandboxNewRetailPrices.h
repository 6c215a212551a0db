#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class SandboxNewRetailGoods;

// The sandbox's store prices of the new-retail store's SKUs: each SKU's store sale price, the
// merchant's unified price and the advised bounds (two, only one, or none), the head store's
// switch that lets a store change its prices, and the price change itself. Changes are kept (the
// next SKU page shows them) and survive a restart in the gateway's state file under
// "newRetailPrices".
//
// Where the SKUs come from: goods listed in the fixture "newretail_prices.json" carry their own
// SKUs; every other goods the catalogue knows (the new-retail goods list's goods, looked up by
// id: "storeId", "skuList": [{"skuId", "skuName"}], "minPrice" and "maxPrice") gets one row per
// catalogue SKU with the fixture's "defaults", priced at the catalogue's range (the last of
// several SKUs at "maxPrice", the others at "minPrice"). Sellable stock of a row comes from the stock hook when one is set (the
// stock service's online and offline totals), else from the fixture.
//
// Identity and rights, as the platform checks them: a request acts at the store of its
// "storeId" parameter and sees only that store's goods (another store's or an unknown goods:
// NoGoodsCode "商品不存在"). A price change also needs "zoDud#work.nrgoodsupprice" in the store's
// entry of the permission table ("paths/manage/user/getWorkbenchAuthKey.json": 7006 holds it,
// 7002 not), the store's head-store switch, a goods the head store has not locked, and for every
// entry a price of at most two decimals inside the SKU's advised range (a SKU without any bound,
// or with both bounds 0, takes no price change); the change is all or nothing. An entry whose
// "originalPrice" is not the price the store holds now is refused (StaleCode), so a change made
// meanwhile elsewhere is never overwritten unseen.
//
// Routes (API names):
//   "VAVIrezorir.goods.querySkuListWithPage" {"pageSize" (10), "pageIndex" (from 1),
//       "queryParameter": {"goodsId"}}: {"pageList": [{"skuId", "goodsId", "skuInfoList",
//       "salePrice", "merchantSalePrice", "adviseSalePriceMin", "adviseSalePriceMax",
//       "onlineStockNum", "offlineStockNum"}], "totalCount"}; prices as two-decimal texts.
//   "VAVIrezorir.goods.getGoodsStoreConfig" {}: {"storeGoodsPriceConfig": the acting store's
//       switch} (stores not in the fixture: false).
//   "VAVIrezorir.goods.updatePrice" {"goodsId", "updateStorePrice" 1, "skuList": [{"skuId",
//       "originalPrice", "salePrice"}]}: data true.
//
// Fixture goods (store 7006): 560001 three SKUs 5600011 (10.00 to 20.00, price 12.50),
//   5600012 (only a lower bound 10.00; an empty middle sales-property value), 5600013 (no bound,
//   no sales-property value, no online stock); 560002 two SKUs (only an upper bound 20.00;
//   bounds 0 and 0); 560005, 560006 one SKU each; 560007 locked by the head store (its price
//   change is refused whatever the switch); 560900 twenty-five SKUs for paging (not a list goods).
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxNewRetailPrices : public SandboxService
{
public:
    static constexpr const char *SkuListApi = "VAVIrezorir.goods.querySkuListWithPage";
    static constexpr const char *StoreConfigApi = "VAVIrezorir.goods.getGoodsStoreConfig";
    static constexpr const char *UpdatePriceApi = "VAVIrezorir.goods.updatePrice";
    static constexpr const char *PriceRight = "zoDud#work.nrgoodsupprice";

    static constexpr const char *NoStoreCode = "40001";    // "请先选择门店"
    static constexpr const char *BadRequestCode = "40002"; // a parameter missing or malformed
    static constexpr const char *NoRightCode = "40301";    // the acting store lacks the price right
    static constexpr const char *SwitchOffCode = "40303";  // the head store does not allow it
    static constexpr const char *NoGoodsCode = "31001";    // "商品不存在"
    static constexpr const char *PriceRangeCode = "31002"; // a price outside the advised range
    static constexpr const char *StaleCode = "31004";      // the original price is no longer current

    // A goods of the catalogue by id: its "storeId" and "skuList" ([{"skuId", "skuName"}]).
    using Catalogue = std::function<std::optional<QJsonObject>(qint64 goodsId)>;
    // Online and offline sellable stock of a SKU, or none when the stock service has no figures.
    using StockFigures = std::function<std::optional<std::pair<qint64, qint64>>(qint64 skuId)>;

    SandboxNewRetailPrices(const QString &fixturesDir, Catalogue catalogue);
    // Over the new-retail goods list's catalogue, which must outlive this service.
    SandboxNewRetailPrices(const QString &fixturesDir, const SandboxNewRetailGoods &goods);
    ~SandboxNewRetailPrices() override;
    SandboxNewRetailPrices(const SandboxNewRetailPrices &) = delete;
    SandboxNewRetailPrices &operator=(const SandboxNewRetailPrices &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json));
    }
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("newRetailPrices"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;
    void reset() override;

    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);

    // The lowest and highest store sale price of the goods' SKUs as two-decimal texts, or none
    // for a goods without SKUs.
    std::optional<std::pair<QString, QString>> priceRange(qint64 goodsId) const;
    // The store sale price of a SKU as a two-decimal text, or none.
    std::optional<QString> salePrice(qint64 skuId) const;
    // The stock hook; called outside the service's lock. An empty function drops it.
    void setStockFigures(StockFigures figures);
    // The head store's switch for `storeId` (tests turn it off); reset() restores the fixture's.
    void setPriceSwitch(const QString &storeId, bool on);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
