#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <utility>

// The sellable stock of the new-retail store's goods (store 7006), per SKU, warehouse and sales
// channel (1 online, 2 offline).
//
// Goods: the catalogue hook (setCatalogue, wired to the new-retail goods catalogue) gives a goods'
// store, title, picture and SKUs ({"storeId", "title", "defaultImageUrl", "skuList": [{"skuId",
// "skuName"}]}); without it, or for a goods it does not know, goods 560001-560350 of store 7006
// with one SKU (goodsId * 10 + 1) stand in, titled "新零售商品NNN". Fixture
// `newretail_stock.json`: hand-written SKUs and warehouses (560001: three SKUs; SKU 5600011 has a
// non-editable warehouse 8002 and one of an unknown kind 8009, SKU 5600013 none; 560002: two SKUs;
// 560006 sold out everywhere); every other SKU gets the default warehouses 8001 (商家仓) and
// 8002 (独立仓), sold out on a channel the catalogue shows at "0" ("avaliableStockNum" online,
// "storeStockNum" offline), or no warehouses at all when both texts are empty (560003). A
// warehouse's single product id is skuId * 100 + its position (from 1).
//
// "VAVIrezorir.goods.queryGoodsInventoryDetail" {"goodsId", "channelType", "storeId"} answers
// {"detailVo": {"goodsId", "goodsTitle", "defaultImageUrl", "isMutiSku", "skuStockList": [{"skuId",
// "title", "productType", "skuAttrValueName", "warehouseInfoList": [{"warehouseId",
// "singleProductId", "stockNum", "warehouseRelationType", "isModifyStock", "skuId"}]}]}}, the
// stock of the asked channel.
// "VAVIrezorir.goods.updateSingleProductStock" {"editStockNum", "singleProductId", "realStockNum",
// "channelType", "warehouseId", "skuId", "storeId"} adds the signed change and answers
// {"result": true}. Refused with a Chinese errmsg: no store (40010), a store without
// "zoDud#work.newretailgoods" (40300), a goods, SKU or warehouse of another store or of none
// (40400 / 40301), a channel other than 1 or 2 or a missing number (40002), a warehouse whose
// stock may not be changed here (40302), a "realStockNum" that is not the current stock (40900:
// someone changed it meanwhile), a result below 0 or beyond 64 bits (40901).
//
// Thread-safe: the gateway's worker threads call it concurrently; the catalogue hook is called
// outside the service's lock.
class SandboxNewRetailStock : public SandboxService
{
public:
    static constexpr const char *QueryApi = "VAVIrezorir.goods.queryGoodsInventoryDetail";
    static constexpr const char *UpdateApi = "VAVIrezorir.goods.updateSingleProductStock";
    static constexpr const char *StockRight = "zoDud#work.newretailgoods";
    static constexpr const char *StoreId = "7006";
    static constexpr qint64 FirstGoodsId = 560001;
    static constexpr qint64 LastGoodsId = 560350;
    static constexpr int Online = 1;
    static constexpr int Offline = 2;

    using Catalogue = std::function<std::optional<QJsonObject>(qint64 goodsId)>;

    explicit SandboxNewRetailStock(QString fixturesDir);

    // Set once, before the gateway starts.
    void setCatalogue(Catalogue catalogue);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("newRetailStock"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The SKU's sellable stock summed over its warehouses: (online, offline); none for a SKU of
    // no known goods or one stocked in no warehouse.
    std::optional<std::pair<qint64, qint64>> sellable(qint64 skuId) const;
    // The goods' sellable stock summed over its SKUs that hold figures; none when none does (the
    // goods' list row and detail then keep the catalogue's own texts).
    std::optional<std::pair<qint64, qint64>> goodsSellable(qint64 goodsId) const;
    // One warehouse's stock of a channel; none when the SKU has no such warehouse.
    std::optional<qint64> stock(qint64 skuId, qint64 warehouseId, int channelType) const;
    // Sets one warehouse's stock of a channel as another device would (tests: stale figures);
    // false when the SKU has no such warehouse.
    bool setStock(qint64 skuId, qint64 warehouseId, int channelType, qint64 value);

private:
    struct Warehouse
    {
        qint64 warehouseId = 0;
        qint64 singleProductId = 0;
        int relationType = 0;
        bool editable = true;
        qint64 online = 0;
        qint64 offline = 0;
    };
    struct Sku
    {
        qint64 skuId = 0;
        QString title;
        QList<Warehouse> warehouses;
    };
    struct Goods
    {
        qint64 goodsId = 0;
        QString storeId;
        QString title;
        QString imageUrl;
        QList<Sku> skus;
    };

    void load();
    // The goods, materialised on first use (the catalogue asked outside the lock).
    std::optional<Goods> goodsRecord(qint64 goodsId) const;
    std::optional<Goods> describe(qint64 goodsId) const;
    QJsonObject query(const QJsonObject &param);
    QJsonObject update(const QJsonObject &param);
    static std::optional<std::pair<qint64, qint64>> sellableOf(const Sku &sku);
    static QJsonObject toJson(const Goods &goods);
    static Goods fromJson(const QJsonObject &json);

    const QString m_fixturesDir;
    Catalogue m_catalogue; // set before the gateway starts
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_rights;   // store id -> its permission text
    QList<Warehouse> m_defaultWarehouses;
    QHash<qint64, QJsonObject> m_fixtureGoods; // hand-written goods by id
    mutable QHash<qint64, Goods> m_goods;      // materialised goods by id (the SKU of goods g is g * 10 + n)
};
