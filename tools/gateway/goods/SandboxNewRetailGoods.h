#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The sandbox's new-retail goods catalogue: the goods of the new-retail store 7006 with their
// SKUs, shelf state, figures and filter tags, and the filter conditions the goods list offers.
// Hand-written goods come from the fixtures "newretail_goods.json", the rest are generated. Shelf
// changes are kept, so the next list read (and every service reading goods() — the detail, the
// share) shows them; they survive a restart in the gateway's state file under "newRetailGoods".
//
// Claimed requests: those acting at store 7006 (ECService adds "storeId" at the store scene), and
// shelf changes naming a catalogue goods whatever store asks (so a forged request of another
// store is refused here rather than answered by the micro-mall's goods). Everything else on these
// paths stays with SandboxGoods, which is asked after this service.
//
// Identity and rights, as the platform checks them: a request acts at its "storeId"; shelf
// changes need "zoDud#work.newretailgoods" in that store's entry of the permission table
// (fixtures "paths/manage/user/getWorkbenchAuthKey.json": 7006 holds it, 7001 and 7002 not) and
// only the store's own goods; an unknown goods is refused. Refusals carry a Chinese errmsg.
//
// Routes (path routes with or without the "/zodud" prefix):
//   "/ec/goods/queryGoodsList" {"pageSize", "start" (rows already loaded; else from
//       "pageIndex"), "goodsStatus" (0 on the shelf, 1 off; absent: all), "search" with
//       "searchType" (6 or absent: title or SPU code contains the text; 4: bar code equals it),
//       "filterConditionList" ([{"filterType", "parentId", "filterId"}]: a goods matches when it
//       carries every entry's type and id)} -> {"pageList", "totalCount"}. Rows in ascending
//       goods id: the hand-written goods 560001–560008 head the first page.
//   "/ec/goods/updateGoodsShelfStatus" {"isPutAway": 1 take off | 0 put on, "goodsIdList"}
//       -> {"result": true}; all or nothing. A list naming 560008 changes nothing and answers
//       {"result": false} with the refusal text (setShelfRefusalMessage; empty is allowed) while
//       the refusal is on (setRefusesShelfChange).
//   "/ec/goods/getFilterConditions" {"selectType": 1} -> {"conditionList": [{"type", "title",
//       "itemList": [{"id", "title", "type", "parentId", "hasSub"}]}]}: 商品分组 (13 items, so
//       the list folds; 101 饮品 has two sub-conditions, 102 烘焙 an empty sub-list), 商品类型,
//       库存, 价格区间.
//   "/ec/goods/getSubConditions" {"type", "id"} -> {"subConditionList"} of that item (empty for
//       an item without any).
//
// Fixture goods (store 7006; SPU code "SPU<id>", bar code "69" + the id in 11 digits, SKU ids
// goodsId * 10 + n):
//   560001  "鲜榨橙汁 330ml", three SKUs, on the shelf, 12.50~15.80 (the detail, price and stock pages)
//   560002  two SKUs, off the shelf
//   560003  barred from sale (isCanSell false), sale channel 2 (no sharing), empty stock texts
//   560004  no "goodsOriginalUrl" (its page is gone)
//   560005  activities of levels 1–3
//   560006  sold out (stock 0 online and in store)
//   560007  a single SKU (the head store's price switch is the price service's)
//   560008  its shelf change is answered {"result": false}
//   560009–560350  generated "新零售商品009"…: one SKU, every third off the shelf, each in one
//       分组 (101 + id % 13; the 饮品 ones also in 果汁 or 乳饮), a type, a stock and a price band.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxNewRetailGoods : public SandboxService
{
public:
    static constexpr const char *StoreId = "7006";
    static constexpr qint64 FirstGoodsId = 560001;
    static constexpr qint64 LastGoodsId = 560350;
    static constexpr qint64 ShelfRefusedGoodsId = 560008;
    static constexpr const char *GoodsRight = "zoDud#work.newretailgoods";
    static constexpr const char *NoStoreCode = "40001";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *OtherStoreCode = "40302";
    static constexpr const char *NoGoodsCode = "31001";

    explicit SandboxNewRetailGoods(const QString &fixturesDir);
    ~SandboxNewRetailGoods() override;
    SandboxNewRetailGoods(const SandboxNewRetailGoods &) = delete;
    SandboxNewRetailGoods &operator=(const SandboxNewRetailGoods &) = delete;

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json));
    }
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("newRetailGoods"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;
    void reset() override;

    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);

    // The list row of a goods as the list answers it (before the row figures), plus "storeId",
    // "spuCode", "barCode", "skuList": [{"skuId", "skuName"}] and "goodsOriginalUrl" when it has
    // one; none for a goods not in the catalogue.
    std::optional<QJsonObject> goods(qint64 goodsId) const;
    // Called for every row the list answers, outside this service's lock, to fill in current
    // prices and stock from the services that keep them. None: the catalogue's own figures.
    void setRowFigures(std::function<void(qint64 goodsId, QJsonObject &row)> figures);
    // The text a refused shelf change (goods 560008) answers with; empty is allowed.
    void setShelfRefusalMessage(const QString &message);
    // Whether goods 560008's shelf changes are refused (the fixtures' way, until reset()); off,
    // it changes like any other goods.
    void setRefusesShelfChange(bool refuses);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
