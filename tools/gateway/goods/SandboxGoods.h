#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The sandbox's goods store: the micro-mall's goods by id with their SKUs (prices, stock, the
// supplier's bounds of distribution goods, the coupon record of paid-coupon goods), shelf state,
// source, type and store, loaded from fixtures "goods.json". Every change is kept, so the next
// read (list, one-row re-read, stock and price query) shows it; the state survives a restart in
// the gateway's state file under "goods".
//
// Identity and rights, as the platform checks them: a request acts at the store of its
// "storeId" parameter (ECService adds it at scene types 1, 2 and 6) and sees and changes only
// that store's goods; a goods of another store answers OtherStoreCode. Changes (shelf, delete,
// stock and price) need the right "zoDud#work.goods#all" in the store's entry of the permission
// table (fixtures "paths/manage/user/getWorkbenchAuthKey.json": store 7001 holds it, 7002 not).
//
// Routes (path routes with or without the "/zodud" prefix):
//   "/ec/goods/queryGoodsList"  pages of the acting store's goods, newest first. Claimed only
//       when the body carries "queryDrawGoods" (the management list always sends it); other
//       callers of the path (the multi-goods poster) keep the fixture answers. Body: "pageSize"
//       (10), "start" (rows already loaded; else from "pageIndex"), "source" (0 all, 1 own, 2
//       distribution), "goodsStatus" (0 on the shelf, 1 off the shelf, 2 sold out; absent: all),
//       "search" (part of the title), "filterConditionList" ([{"filterType", "parentId",
//       "filterId"}]: a goods matches when it carries every entry's type and id), "queryProfit"
//       (distribution rows carry "minProfit"/"maxProfit"). Answer {"pageList", "totalCount"}.
//   "/ec/goods/updateGoodsShelfStatus" {"isPutAway": 0|1, "goodsIdList"}; all or nothing.
//   "/ec/goods/deleteGoods" {"goodsIdList"}; all or nothing.
//   "/ec/goods/queryGoodsInfo" {"goodsId" (text or number), "source", "queryProfit"}: one row.
//   "/ec/goods/getFilterConditions": {"conditionList"} of the fixtures.
//   "/ec/goods/getSubConditions" {"type", "id"}: {"subConditionList"} of that option.
//   "/ec/fxMarket/getFxMarketUrl": {"url"} of the distribution market page.
//   "/ec/goods/queryStockAndPrice" {"goodsId", "queryDistributorGoodsStock"}: the SKUs.
//   "/ec/goods/saveStockAndPrice" {"goodsId", "operateType", "skuList": [{"skuId", "goodsId",
//       "salePrice", "editStockNum", "availableStockNum", "bizSkuVo"}]}: the stock moves by
//       "editStockNum" from the stock the store holds now (never set to the echoed value), the
//       price is set. Refused as a whole (nothing changes) when one entry breaks a rule: a price
//       that is no amount of at most two decimals; distribution goods (source 2): a price outside
//       the advised range (lockPriceStatus 1) or cost to market price (otherwise), more added
//       than "supplierStockMax", more removed than the stock; paid-coupon goods (goodsBizType 3,
//       subGoodsType 301): more added than couponStockNum / issueNum - stock (no limit when
//       issueNum is 0); any goods: a stock that would fall below 0.
//   "ZODud.goods.getSimpleShareGoodsInfoForApp" {"goodsId", "needPoster"}: the share links.
//
// Fixture goods of store 7001 (goods 89001 of store 7002 is for refusals):
//   81001  single SKU, on the shelf (12.50, stock 20)
//   81002  three SKUs (size S/M/L), on the shelf, numbers written as text in its answers
//   81003  distribution goods (source 2), two SKUs, advised range on one, cost to market on the other
//   81004  paid-coupon goods (goodsBizType 3, subGoodsType 301): coupon stock 10, issue count 3
//   81005  off the shelf;  81006  sold out (stock 0)
//   81101 to 81119  generated single-SKU goods: with the above, three pages of 25 goods
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxGoods : public SandboxService
{
public:
    static constexpr const char *NoStoreCode = "40001";    // "请先选择门店"
    static constexpr const char *BadRequestCode = "40002"; // a parameter missing or malformed
    static constexpr const char *NoRightCode = "40301";    // the acting store lacks the right
    static constexpr const char *OtherStoreCode = "40302"; // the goods is another store's
    static constexpr const char *NoGoodsCode = "31001";    // "商品不存在"
    static constexpr const char *PriceRangeCode = "31002"; // a price outside the allowed range
    static constexpr const char *StockLimitCode = "31003"; // a stock change beyond its bound
    static constexpr const char *GoodsRight = "zoDud#work.goods#all";

    explicit SandboxGoods(const QString &fixturesDir);
    ~SandboxGoods() override;
    SandboxGoods(const SandboxGoods &) = delete;
    SandboxGoods &operator=(const SandboxGoods &) = delete;

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override { return SandboxAnswer::json(answer(request.routeKey, request.json)); }
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("goods"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;
    void reset() override;

    // The route key without the "/zodud" prefix.
    static QString route(const QString &routeKey);
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);

    // The goods record as the store keeps it ("storeId", the row fields, "skuList",
    // "filters"), or none.
    std::optional<QJsonObject> goods(qint64 goodsId) const;
    // The list row of a goods as the list and the one-row re-read answer it.
    std::optional<QJsonObject> row(qint64 goodsId, bool withProfit = true) const;
    // A new goods of `storeId` at the head of the list; the record's "goodsId" (and each SKU's
    // "skuId" when missing) is assigned. Returns the id.
    qint64 addGoods(const QString &storeId, QJsonObject record);
    // Runs `change` on the record under the lock; false when there is no such goods.
    bool updateGoods(qint64 goodsId, const std::function<void(QJsonObject &record)> &change);
    // The acting store's refusal (no store, or without the goods right when `needRight`), or
    // none. For the routes other files add over this store.
    std::optional<QJsonObject> refuse(const QJsonObject &param, bool needRight) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
