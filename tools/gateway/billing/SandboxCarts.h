#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

// The sandbox's counter billing: the goods offered for billing (fixture "billing_goods.json":
// goods with their groups, codes, tags and SKUs) and the server carts of billing sessions by cart
// key. It answers the goods search by pages, the SKU query of one goods and the cart's add and
// clear, so a later add shows in the cart that an earlier one opened.
//
// Every request acts for the signed-in account (the session's wid, taken from the token) at the
// store of its "storeId" parameter, which must hold "zoDud#work.openbilling" in the permission
// table of fixtures "paths/manage/user/getWorkbenchAuthKey.json". A cart belongs to the account
// and store that opened it: an add without "cartKey" opens a new cart, an add or clear naming a
// cart of another account or store, or an unknown one, is refused ("购物车不存在"). The server
// keeps its own rules as the platform does: a quantity beyond the SKU's stock when the goods may
// not be oversold, a limited goods without a customer ("ecBizWid"), a SKU not entered in stock
// and a goods that may not be billed are refused, whatever the client checked before. A request
// naming a customer ("ecBizWid" other than 0) must name one of the acting store's customers
// (fixture "billing_customers.json"), else it is refused whatever it asks.
//
// Fixture goods (group 101 上衣 with sub-groups 10101 T恤 and 10102 衬衫, 102 饮品, 103 零食):
//   80001..80012  ordinary single-SKU goods in stock (T恤, 衬衫, 饮品, 零食), 12 of them so that
//                 "全部" has two pages
//   80013  multi-SKU goods (three SKUs, bar codes 6900130001..3)
//   80014  zero stock, overselling not allowed
//   80015  limited goods (goodsLimitSwitch 1): needs a customer
//   80016  may not be billed ("isCanAdd" false: "该商品已下架")
//   80017  its SKU is not entered in the store's stock
//   80018  virtual goods (goodsBizType 3)
//
// The cart's edits (quantity, member price, delete, invalid lines, gift choice, suit sets), its
// re-read (the buyer follows "ecBizWid"), the activity information of a gift activity
// ("giftActivities" of the fixture: threshold over the activity's goods) and the order
// confirmation ("updateGuideConfirmOrder") are answered too. Lines are kept by goods, SKU,
// activity and suit key; totals and line prices are always the server's own (a member price
// where the SKU has "memberPrice" and the line switched to it). The confirmation refuses goods
// lines naming another store or account than the request's session, and prices the cart of the
// request's trade track id (or the goods sent) itself, whatever prices the client wrote.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxCarts : public SandboxService
{
public:
    static constexpr const char *NoRightCode = "40301";   // the acting store may not bill
    static constexpr const char *NoCartCode = "50001";    // "购物车不存在"
    static constexpr const char *NoGoodsCode = "50002";   // "商品不存在"
    static constexpr const char *NoStockCode = "50003";   // "库存不足"
    static constexpr const char *NeedCustomerCode = "50004"; // "此商品限购，需选择客户"
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotCustomerCode = "50005"; // "ecBizWid" is no customer of the store

    explicit SandboxCarts(const QString &fixturesDir);
    ~SandboxCarts();
    SandboxCarts(const SandboxCarts &) = delete;
    SandboxCarts &operator=(const SandboxCarts &) = delete;

    // Gateway APIs: "ZODud.billing.searchGoodsForApp", "ZODud.billing.newQuerySkuDetailInfoForApp",
    // "ZODud.billing.addOfflineCartGoods", "ZODud.billing.clearOfflineCartGoods",
    // "ZODud.billing.modifyOfflineCartGoods", "ZODud.billing.getOfflineUserCart",
    // "ZODud.billing.getOfflineCartActivityInfo", "ZODud.billing.updateGuideConfirmOrder".
    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json, request.sessionWid));
    }
    // The whole answer envelope for a request body ({"param": {...}}) of the account `wid`.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &wid);

    // No carts, the fixture's goods again; then the reset hook runs (outside the carts' lock).
    void reset() override;
    // What else forgets its state with the carts (the confirm orders priced from them).
    void setResetHook(std::function<void()> hook);
    // The cart under `cartKey` as a cart answer's data would carry it now; empty when none.
    QJsonObject cart(const QString &cartKey) const;
    int cartCount() const;
    // Marks the cart's line of `goodsId` as no longer buyable, as when the goods goes off sale.
    bool invalidateLine(const QString &cartKey, qint64 goodsId, const QString &reason);
    // The carts and their counters as the gateway's state file keeps them, and back (the goods
    // stay the fixture's).
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;
    QString stateKey() const override { return QStringLiteral("carts"); }
    bool changesState() const override { return true; }

private:
    struct Private;
    std::unique_ptr<Private> d;
};
