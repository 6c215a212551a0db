#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The new-retail merchant's single products and their stock in each of its stores, for the
// inventory lookup (fixture "store_stock.json").
//
// Products: 880001 "鲜榨橙汁 330ml", 880002 "冷萃咖啡 250ml", 880003 "手工巧克力礼盒",
// 880004 "矿泉水 550ml", 880005 "橙汁 1L 家庭装" (no picture) as written, then 880006-880025
// generated ("单品006"…, code "P880006"…), 25 in all, in id order. Every product's bar code is
// the EAN-13 code of "69" + the 10-digit zero-padded id ("6900008800012" for 880001,
// "6900008800036" for 880003, "6900008800043" for 880004).
// Stores: twelve, 7006 "新零售旗舰店" (the store the tests work in) first, then 7101-7111;
// 7105 "下沙大学城店" has no phone, 7106 "临平新城店" the 5-character phone "12345".
// Stock of product p in the store at fixture position i (0-based): real = ((7 i) mod 12) * 10 +
// (p mod 10) + 3, available = real - (i mod 3) * 2, so no two stores of one product tie.
// A product's list figure "availableStockNum" is the sum of its stores' available stock.
//
// "VAVIrezorir.stock.querySingleProductListWithPage" {"pageSize", "pageIndex", "queryParameter":
// {"search", "searchType", "isQueryStock"}}: one page of products, {"pageList": [{"singleProductId",
// "defaultImg", "title", "productCode", "availableStockNum"}], "totalCount"}. With "search":
// searchType 7 keeps the products whose title contains it or whose product or bar code equals it;
// 2 (a scanned code) those whose bar code or product code equals it; any other type is refused.
// "VAVIrezorir.stock.queryStoreStockWithPage" {"pageSize", "pageIndex", "queryParameter":
// {"productId", "storeName"}, "orderBy": [{"field", "sort"}]}: {"orderBy": the four sort entries
// [{"name", "code", "sort"}], "paginationData": {"pageList": [{"storeId", "productId", "storeName",
// "storeTel", "availableStockNum", "realStockNum"}], "totalCount"}}; "storeName" keeps the stores
// whose name contains it; without "orderBy" the stores come in fixture order, with it by the
// field ("storeId", "realStockNum" or "availableStockNum") numerically, "asc" or "desc", ties by
// store id. Stock figures are answered as text.
//
// Refusals (Chinese errmsg): a request whose "storeId" is not the merchant's store 7006
// (NoRightCode, "无权查看该门店的库存"); a page size outside 1..100, a page below 1, an unknown
// search type, sort field or direction (BadRequestCode, "参数错误"); an unknown product
// (NotFoundCode, "单品不存在").
//
// Stateless apart from the fixture read at construction; thread-safe.
class SandboxStoreStock : public SandboxService
{
public:
    static constexpr const char *ProductListApi = "VAVIrezorir.stock.querySingleProductListWithPage";
    static constexpr const char *StoreStockApi = "VAVIrezorir.stock.queryStoreStockWithPage";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotFoundCode = "40401";

    explicit SandboxStoreStock(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}); `gatewayAddress` replaces
    // "{{GATEWAY}}" in picture addresses.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &gatewayAddress) const;

    // The product as the list answers it (picture address unexpanded), plus "barCode".
    std::optional<QJsonObject> product(qint64 singleProductId) const;
    // Every store's stock of the product in fixture order, as the store list answers it.
    QList<QJsonObject> storeStock(qint64 singleProductId) const;
    int productCount() const { return int(m_products.size()); }

private:
    QJsonObject productList(const QJsonObject &param, const QString &gatewayAddress) const;
    QJsonObject storeList(const QJsonObject &param) const;
    qint64 availableTotal(qint64 singleProductId) const;

    QString m_merchantStore;
    QList<QJsonObject> m_products;
    QList<QJsonObject> m_stores;
    QJsonArray m_orderBy;
};
