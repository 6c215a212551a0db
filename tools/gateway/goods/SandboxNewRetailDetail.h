#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The new-retail goods detail and its marketing activities, for the goods of store 7006.
//
// "VAVIrezorir.goods.queryGoodsDetail" {"goodsId"} answers the detail record: "goodsId", "title",
// "defaultImageUrl", "onlineStockNum", "offlineStockNum" (texts), "isPutAway" (true off the
// shelf), "isCanSell", "saleChannelType" (1 not sold offline, 2 not sold online), "goodsShowType",
// "goodsBizType", "minSalePrice", "maxSalePrice" and, for a goods whose catalogue row has a page,
// "goodsOriginalUrl": the goods' own page served by the gateway ("/web/nr_goods_page.html?goodsId=…",
// on loopback). Stock texts not in the fixtures come from the row's "avaliableStockNum" (online)
// and "storeStockNum" (offline). The record is the
// catalogue's row (title, picture, shelf state — so a shelf change made in the list shows here —
// prices, stock) overlaid with the detail figures of fixtures "newretail_detail.json"; the
// integrator may let current prices and stock in through setFigures().
// "VAVIrezorir.goods.queryActivityListByGoodsId" {"goodsId", "applyTradeChannel"} answers
// {"pid", "storeId", "goodsId", "tradeChannel", "activityList": [{"activityId", "activityType",
// "name", "activityLevel"}]}: goods 560005 has three online activities (levels 1, 2 and 3) and
// one offline (level 1); every other goods none.
//
// Fixture goods (ids 560001–560350 of store 7006; the catalogue decides which exist):
//   560001 "鲜榨橙汁 330ml": stock 235 online, 142 offline, prices 12.50~15.80
//   560002 off the shelf; stock 240 and 140, prices 8.80~16.00
//   560003 barred from sale, sale channel 2 (no sharing); empty stock texts ("~" when shown)
//   560004 has no page of its own (no "goodsOriginalUrl")
//   560005 the activities above
//   560006 sold out: stock 0 online and offline
//
// Identity: the request acts at its "storeId" (ECService adds it at scene 2); a goods of another
// store, or a request of another store (7002), is refused with OtherStoreCode "该商品不属于当前门店";
// an unknown goods answers NoGoodsCode "商品不存在"; a request without "goodsId" BadRequestCode.
//
// Thread-safe: the gateway's worker threads call it concurrently. Hooks are called outside the
// service's own lock.
class SandboxNewRetailDetail : public SandboxService
{
public:
    static constexpr const char *DetailApi = "VAVIrezorir.goods.queryGoodsDetail";
    static constexpr const char *ActivitiesApi = "VAVIrezorir.goods.queryActivityListByGoodsId";
    static constexpr const char *StoreId = "7006";
    static constexpr qint64 FirstGoodsId = 560001;
    static constexpr qint64 LastGoodsId = 560350;
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *OtherStoreCode = "40302";
    static constexpr const char *NoGoodsCode = "31001";
    static constexpr const char *GoodsPage = "/web/nr_goods_page.html";

    explicit SandboxNewRetailDetail(const QString &fixturesDir);
    // With the goods catalogue (setCatalogue) from the start.
    SandboxNewRetailDetail(const QString &fixturesDir, std::function<std::optional<QJsonObject>(qint64 goodsId)> catalogue);
    ~SandboxNewRetailDetail() override;
    SandboxNewRetailDetail(const SandboxNewRetailDetail &) = delete;
    SandboxNewRetailDetail &operator=(const SandboxNewRetailDetail &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &gatewayAddress) const;

    // The goods catalogue: a goods' record as the goods list keeps it ("storeId", "title",
    // "defaultImageUrl", "isPutAway", "isCanSell", "minPrice"/"maxPrice", …), none for a goods it
    // does not hold. Unset: every id 560001–560350 is a goods of store 7006 on the shelf.
    void setCatalogue(std::function<std::optional<QJsonObject>(qint64 goodsId)> catalogue);
    // Called for every detail answered, to put current figures (prices, stock) into it.
    void setFigures(std::function<void(qint64 goodsId, QJsonObject &detail)> figures);

    // Another page address for a goods (a test's hostile or outside address); reset() forgets it.
    void setOriginalUrl(qint64 goodsId, const QString &address);
    void reset() override;

    // The detail record of a goods as answered now (without the store check), none when unknown.
    std::optional<QJsonObject> detail(qint64 goodsId, const QString &gatewayAddress) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
