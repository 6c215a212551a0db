#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// Creating and editing goods over the sandbox's goods store (SandboxGoods): a created goods is
// kept there, so the management list and its re-reads show it, and an edit changes the stored
// goods in place.
//
//   "VAVIrezorir.goods.creatGoodQueryGoodsDetail" {"goodsId"}: {"goods"}, the stored goods as the
//       edit page reads it: "title", "goodsImageUrl", "goodsDescImageList", "isMultiSku",
//       "skuList" (each with "skuAttrKey", prices and "availableStockNum"), "skuMap" (multi: by
//       "skuAttrKey"; single: {"singleSku"}), "selectedSaleAttrInfoList",
//       "selectedSaleAttrIdList", "categoryList" (two levels) and the record's other fields.
//   "VAVIrezorir.goods.createGoods" {"goods"}: {"goodsId"}; the goods goes to the head of the
//       acting store's list, on the shelf, own goods.
//   "VAVIrezorir.goods.updateGoods" {"goods"}: {"goods"}, the changed goods as the detail reads
//       it. A stored SKU (by "skuId") moves its stock by "editStockNum" from what the store holds
//       now; a new SKU starts at "availableStockNum" + "editStockNum"; stored SKUs left out go.
//
// Identity and rights as the goods store checks them: the store of "storeId" acts, creating and
// editing need the goods right, and another store's goods answers OtherStoreCode. A goods is
// refused as a whole (errcode 40002, nothing stored) when its title is empty or longer than 60,
// it has no cover image or more than 6, more than 20 detail images, no category, no SKU, a price
// that is no amount of at most two decimals or above 9999999999, a market price below the sale
// price, or a stock outside 0 to 999999.
//
// Thread-safe: the goods store locks its own state.
class SandboxGoods;

class SandboxGoodsCreation : public SandboxService
{
public:
    static constexpr const char *DetailApi = "VAVIrezorir.goods.creatGoodQueryGoodsDetail";
    static constexpr const char *CreateApi = "VAVIrezorir.goods.createGoods";
    static constexpr const char *UpdateApi = "VAVIrezorir.goods.updateGoods";

    explicit SandboxGoodsCreation(SandboxGoods &goods) : m_goods(goods) {}

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override { return SandboxAnswer::json(answer(request.routeKey, request.json)); }
    // The whole answer envelope for a request body ({"param": {...}}).
    QJsonObject answer(const QString &routeKey, const QJsonObject &body);
    bool changesState() const override { return true; }

    // The detail of a stored goods as the edit page reads it.
    static QJsonObject detailOf(const QJsonObject &record);

private:
    SandboxGoods &m_goods;
};
