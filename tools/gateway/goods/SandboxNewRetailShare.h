#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The share information of the new-retail store's goods: "ZODud.goods.getSimpleShareGoodsInfoForApp"
// {"goodsId", "needPoster"} for goods 560001 to 560350 (store 7006). Asked before the
// micro-mall's SandboxGoods, it claims only those ids, so micro-mall goods keep their answers.
//
// A request acts at the store of its "storeId" parameter: only store 7006 may share these goods
// (any other store, or none, is refused with OtherStoreCode). The answer's "data":
//   {"goodsUrl", "goodsShortUrl", "miniGoodsUrl", "userName", "appId", "extendMap",
//    "goods": {"goodsId", "title", "goodsDesc", "defaultImageUrl"}}
// with the goods picture served by the gateway ("<gateway>/download/goods_tea.png").
//
// Goods with a particular answer (all others: every field present):
//   560001  "鲜榨橙汁 330ml", the main fixture of the share sheet
//   560002  no mini program ("userName" empty): "微信好友" sends a link card
//   560003  barred from sale and sold in another channel: refused with NoShareCode "该商品暂不支持分享"
//   560009  no short link ("goodsShortUrl" empty): copying does nothing
//   560010  no picture ("defaultImageUrl" empty): no item acts
//   560011  a card picture that cannot be decoded (mini-program card fails)
//   560012  no "extendMap"
// Titles come from the goods catalogue when a source is set (setGoodsSource), else
// "新零售商品NNN" (NNN the id's last three digits).
//
// Stateless apart from the source hook; thread-safe.
class SandboxNewRetailShare : public SandboxService
{
public:
    static constexpr const char *ShareApi = "ZODud.goods.getSimpleShareGoodsInfoForApp";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *OtherStoreCode = "40302";
    static constexpr const char *NoShareCode = "31004";
    static constexpr qint64 FirstGoodsId = 560001;
    static constexpr qint64 LastGoodsId = 560350;
    static constexpr const char *StoreId = "7006";

    SandboxNewRetailShare();
    ~SandboxNewRetailShare() override;
    SandboxNewRetailShare(const SandboxNewRetailShare &) = delete;
    SandboxNewRetailShare &operator=(const SandboxNewRetailShare &) = delete;

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;

    // The goods row of the catalogue (title, "defaultImageUrl") when the integrator wires one;
    // called outside this service's lock.
    void setGoodsSource(std::function<std::optional<QJsonObject>(qint64 goodsId)> source);
    // The "data" the share API answers for `goodsId` of store 7006; none for other ids.
    std::optional<QJsonObject> shareInfo(qint64 goodsId, const QString &gatewayAddress) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
