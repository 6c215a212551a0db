#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SandboxCarts;

// The sandbox's confirm orders: a counter-billing order priced from the cashier's choices, and a
// consume order priced from its amount. Every answer is a new confirm order under a new key; an
// update naming an earlier key of the same account and store carries that order's manager
// authorisation over. Only the latest 16 confirm orders are kept (older ones lapse). Goods and their prices come from the billing carts (SandboxCarts), never
// from the client.
//
// Fixture "settlement.json": delivery types, self-pickup sites, custom order fields, coupon codes
// and the members with their points, balance, coupons and cards:
//   5001001  5000 points (100 points = 1 yuan), balance 200.00; coupons CP20 (100 off 20, cash),
//            CP95 (9.5 折), CP500 (1000 off 50, below threshold for small orders); exchange card
//            GC1001 (30.00); stored-value cards SV2001 (15.00) and SV2002 (50.00); address 9001
//   5001018  an external discount ("银行立减" 5.00): its update answers wait (validBizType 18 and
//            the envelope's "globalTicket"); settleExternalDiscount() ends the wait and gives
//            the instruction the push service carries; the ticket query then answers the price
//   coupon codes CODE10 (10.00) and CODE5 (5.00), for any buyer
//
// Delivery: types 1 商家配送 (a fixed list of times, "deliveryTimeOffers" 1), 3 到店自提 (no time;
// sites "selfPickupSites", the one chosen or else the nearest to a position sent) and 2 同城配送
// (date and time slot, required: without one the order cannot be committed, "请选择配送时间");
// setDeliveryDatetimeType() switches a type to another kind (2: month and day). A chosen time
// the type does not offer is dropped. The chosen receiver address (address book, else the
// buyer's fixture addresses) leads "receiverAddressList"; "deliverToAddress" is false for an
// address marked unservable or one the buyer does not hold. City delivery offers a custom field
// of every kind (text, phone, ID card, number, e-mail, image, time, date, date and time,
// multi-level choice, tick option), the ID card one required. The guide's name comes from
// "cashierGuides.json" when it lists the guide. Goods flagged "isCrossBorder" in
// "billing_goods.json" (80011 黑巧克力) mark "hasOverseaGoods"; the request's ID card is then echoed into
// "idCardInfo" (never logged).
//
// An update without a goods line is refused ("请选择商品").
//
// Members only: goods flagged "isMembersOnly" in "billing_goods.json" (80009 海苔脆片) may be
// bought by members only. While the cart holds one and the buyer is none (no buyer, or one that
// is neither a fixture member nor holds a card opened at the counter, see setMemberCheck), the
// answer's "validBizResult" is {"validSuccess": false, "validBizType": 10, "validBizInfo":
// "仅限会员下单"}: the settlement asks "仅限会员下单，是否为客户开通会员？". Customer 1006 杨丽 of
// the customer book (a non-member with a phone) is a billing customer of store 7001 for it.
//
// Pricing, in exact cents: goods total; whole-order discount (a rate on the tenth scale in
// (0, 10], or a reduction up to the goods total; the operator-limit check below may refuse it);
// coupons (the buyer's own, each above its threshold, at most "superposableCouponNum"); coupon
// codes; the external discount; the exchange card; stored-value cards; points; balance; then
// freight (merchant delivery: the cashier's amount or the default; self-pickup: none). A refused
// choice is left out and reported in "discountCombinationInfo.discountActivityValidResult"
// (3 coupons or codes, 6 whole-order discount, 14 points or balance beyond what may be used).
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxSettlement : public SandboxService
{
public:
    static constexpr const char *UpdateApi = "ZODud.billing.updateGuideConfirmOrder";
    static constexpr const char *TicketApi = "ZODud.bill.getCashierConfirmOrderResponse";
    static constexpr const char *ConsumeApi = "ZODud.consume.updateOrInitConsumeConfirmOrder";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoTicketCode = "50011";       // "票据不存在"
    static constexpr const char *ExternalFailedCode = "50012"; // the external discount failed

    // A priced confirm order as collection reads it.
    struct ConfirmOrder
    {
        QString confirmOrderKey;
        QString tradeTrackId;
        QString wid;     // the account that priced it
        QString storeId;
        int bizLineType = 6; // 6 counter billing, 11 virtual goods, 3 consume
        qint64 buyerWid = 0;
        qint64 goodsCents = 0;
        qint64 discountCents = 0;
        qint64 freightCents = 0;
        qint64 orderCents = 0; // the amount to collect
        qint64 usedPoints = 0;
        qint64 usedBalanceCents = 0;
        bool managerAuthorised = false;
        QJsonObject data; // the answer's data
    };

    // What the operator-limit check sees of a whole-order discount.
    struct WholeOrderDiscountClaim
    {
        QString wid;
        QString storeId;
        bool managerAuthorised = false; // a manager authorised this confirm order
        int reduceType = 0;             // 0 a rate, 1 a reduction
        qint64 ratePerMille = 0;        // the share the buyer pays (rate 8.5 on the tenth scale -> 850)
        qint64 reduceCents = 0;         // the reduction the discount takes off
        qint64 goodsCents = 0;
    };
    // Answers the refusal text, or nothing when the operator may grant the discount.
    using WholeOrderDiscountCheck = std::function<std::optional<QString>(const WholeOrderDiscountClaim &)>;

    SandboxSettlement(const QString &fixturesDir, SandboxCarts &carts);
    ~SandboxSettlement();
    SandboxSettlement(const SandboxSettlement &) = delete;
    SandboxSettlement &operator=(const SandboxSettlement &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override
    {
        return SandboxAnswer::json(answer(request.routeKey, request.json, request.sessionWid));
    }
    // The whole answer envelope for a request body ({"param": {...}}) of the account `wid`.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &wid);

    std::optional<ConfirmOrder> confirmOrder(const QString &confirmOrderKey) const;
    // Marks a confirm order as authorised by a store manager (after a verified code); later
    // updates of it keep the mark. False for an unknown key.
    bool setManagerAuthorised(const QString &confirmOrderKey);
    void setWholeOrderDiscountCheck(WholeOrderDiscountCheck check);

    // Where the buyers' receiver addresses come from (the address book); without one, the
    // buyer's "addresses" of the fixture. An address marked "unservable" is not delivered to.
    using AddressLookup = std::function<std::optional<QJsonObject>(qint64 buyerWid, qint64 addressId)>;
    using AddressListLookup = std::function<QJsonArray(qint64 buyerWid)>;
    void setAddressLookup(AddressLookup address, AddressListLookup addresses);
    // Gives a delivery type another delivery-time kind (0 none, 1 a fixed list, 2 month and
    // day, 3 date and time slot) with that kind's offers, until the next reset.
    void setDeliveryDatetimeType(qint64 deliveryType, qint64 kind);

    // While on, every coupon or coupon code in use is refused (validBizType 3).
    void setRefuseCoupons(bool refuse);

    // Who else counts as a member besides the fixture's members (the cards opened at the
    // counter). Called with the settlement's lock held; must not call back into it.
    void setMemberCheck(std::function<bool(qint64 customerWid)> isMember);

    // Tickets of external discounts still waiting, oldest first.
    QStringList pendingExternalTickets() const;
    // Ends the wait of `ticket` and answers the push instruction {"kind": "instruction",
    // "type": 4004, "message": {"result", "ticket"[, "errorMsg"]}}; none for an unknown ticket.
    std::optional<QJsonObject> settleExternalDiscount(const QString &ticket, bool success,
                                                      const QString &errorMsg = QString());

    // No confirm orders, tickets or switches; the fixture again.
    void reset() override;
    // The confirm orders and counters as the gateway's state file keeps them, and back (tickets
    // and switches start anew).
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;
    QString stateKey() const override { return QStringLiteral("settlement"); }
    bool changesState() const override { return true; }

private:
    struct Private;
    std::unique_ptr<Private> d;
};
