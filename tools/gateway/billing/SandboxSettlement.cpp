/*
 * Prices counter sales and keeps each result as a confirm order under its key. An update takes its
 * goods total from the carts, then lets the whole-order discount, coupons, codes, external
 * discount, cards, points and balance each take from one shrinking remainder before freight is
 * added. A consume request prices an amount typed at the counter through a shorter chain of its
 * own. A buyer with an external discount first gets a ticket, and the full price follows once that
 * ticket is settled and asked for. The public methods that touch this state take one mutex, and
 * the code behind them relies on it being held.
 */
#include "SandboxSettlement.h"

#include "SandboxCarts.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

#include <algorithm>
#include <mutex>

namespace {

// The delivery type collected in the store: it carries no freight and no delivery time, and it is
// the type for which a pickup site is looked up.
constexpr int kSettleSelfPickup = 3;
// Activity types 6 and 9 work as off switches: when the update's unusedActivityList names one, the
// coupons or codes sent along are ignored. Type 21 works the other way round, as the gift cards
// count only when usedActivityList names it.
constexpr qint64 kSettleCouponActivity = 6;
constexpr qint64 kSettleCodeActivity = 9;
constexpr qint64 kSettleExchangeCardActivity = 21;
constexpr qint64 kSettleExternalWaitType = 18;

// Brings ids, codes and amounts to one text form, so that 301 and "301" compare equal whichever
// way a request or fixture writes them. Null, missing, array and object values give an empty text.
QString settleText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString().trimmed();
    case QJsonValue::Double: {
        const QVariant v = value.toVariant();
        // An integer is written from its 64-bit form so that a long id keeps all its digits; going
        // through a double would round it beyond 2^53. Other numbers get six decimals, so 2.5
        // becomes "2.500000", which settleScaled reads but settleNumber does not.
        if (v.typeId() == QMetaType::LongLong)
            return QString::number(v.toLongLong());
        return QString::number(value.toDouble(), 'f', 6);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return QString();
    }
}

// Accepts whole numbers only. A fraction, a malformed text or a missing value gives the fallback,
// so a caller that must tell 0 from not sent passes a fallback outside its range, as deliveryInfo
// does with -1.
qint64 settleNumber(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 n = settleText(value).toLongLong(&ok);
    return ok ? n : fallback;
}

// A decimal amount as an exact count of 1/10^scale units, rounding half up on the next digit;
// nothing for anything that is not a plain decimal.
std::optional<qint64> settleScaled(const QJsonValue &value, int scale)
{
    // Works on the digits of the text, so the conversion itself adds no binary rounding. With
    // scale 2, "12.345" gives 1200 + 34 + 1 = 1235; with scale 0, "12.5" gives 13.
    QString text = settleText(value);
    if (text.isEmpty())
        return std::nullopt;
    // The sign is set aside and put back at the end, so halves round away from zero: "-1.005"
    // gives -101.
    bool negative = false;
    if (text.startsWith(u'-')) {
        negative = true;
        text.remove(0, 1);
    }
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    // Only the first point splits the text; a second one stays in the fraction and fails the digit
    // check below, as a plus sign or an exponent does in either part.
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    for (const QString &part : {whole, fraction}) {
        for (const QChar c : part) {
            if (!c.isDigit())
                return std::nullopt;
        }
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // Has to be read before the next line cuts the fraction to the scale, because the deciding
    // digit is the first one cut off.
    const bool roundUp = fraction.size() > scale && fraction.at(scale) >= u'5';
    // Pads as well as cuts: at scale 2 the fraction of "9.5" becomes "50", giving 950 where a bare
    // 5 would give 905.
    fraction = fraction.leftJustified(scale, u'0', true);
    qint64 units = whole.isEmpty() ? 0 : whole.toLongLong();
    for (int i = 0; i < scale; ++i)
        units *= 10;
    units += fraction.isEmpty() ? 0 : fraction.toLongLong();
    if (roundUp)
        ++units;
    return negative ? -units : units;
}

// Missing and malformed amounts both count as 0 here. Steps that must tell "not sent" from "0",
// such as the freight, call settleScaled themselves.
qint64 settleCents(const QJsonValue &value)
{
    return settleScaled(value, 2).value_or(0);
}

// The sign is written separately because -5 / 100 is 0 in integers and would lose it: -5 gives
// "-0.05" and 1205 gives "12.05".
QString settleMoney(qint64 cents)
{
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 a = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3").arg(sign).arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

// The global ticket goes on the envelope only for answers that wait on an external discount; the
// others leave the member out.
QJsonObject settleOk(const QJsonValue &data, const QString &globalTicket = QString())
{
    QJsonObject envelope{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
    if (!globalTicket.isEmpty())
        envelope.insert(QStringLiteral("globalTicket"), globalTicket);
    return envelope;
}

QJsonObject settleError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

// An unreadable file or one that is not a JSON object gives an empty object, so later lookups fall
// back to their defaults instead of failing.
QJsonObject settleReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool settleHasActivity(const QJsonArray &list, qint64 type)
{
    for (const QJsonValue &value : list) {
        if (settleNumber(value) == type)
            return true;
    }
    return false;
}

// The verdict on the discounts the request chose. A refusal does not stop the pricing: the steps
// after it still run and the answer keeps errcode "0", with the refusal reported inside it.
struct SettleValidResult
{
    bool success = true;
    int type = 0;
    QString info;

    void refuse(int refusedType, const QString &message)
    {
        if (!success)
            return; // the first refusal is the one reported
        success = false;
        type = refusedType;
        info = message;
    }
    QJsonObject json() const
    {
        QJsonObject out{{"validSuccess", success}, {"validBizType", type}};
        if (!success)
            out.insert(QStringLiteral("validBizInfo"), info);
        return out;
    }
};

// One pricing in progress: the request's choices, what is left to pay, and what each step took.
struct SettlePricing
{
    QJsonObject param;
    QJsonObject biz;
    QJsonObject discounts;
    QJsonArray unused;
    QJsonArray usedActivities;
    QString wid;
    QString storeId;
    qint64 buyerWid = 0;
    // Empty when no buyer was sent or the fixture does not know the wid; the coupon, card, points
    // and balance steps then find nothing to offer, so they need no separate check for it.
    QJsonObject member;
    // Carried over from the confirm order the request names, so a manager's approval survives
    // re-pricing as long as each update names the order before it.
    bool authorised = false;
    QJsonObject data; // the carts' answer, then the confirm order's
    qint64 goodsCents = 0;
    // What the buyer still has to pay for goods, in cents. It starts at goodsCents and afterwards
    // shrinks only through take(), so goodsCents minus remaining equals the sum of the amounts
    // taken.
    qint64 remaining = 0;
    SettleValidResult valid;

    qint64 entireCents = 0;
    QJsonObject entireInfo;
    qint64 superposable = 1;
    QStringList appliedCodes;
    qint64 couponCents = 0;
    QJsonArray inputCoupons;
    QJsonArray validCoupons;
    QJsonArray invalidCoupons;
    qint64 codeCents = 0;
    QJsonArray inputCodes;
    qint64 externalCents = 0;
    QJsonValue externalLabel;
    qint64 giftCardCents = 0;
    QStringList chosenGiftCards;
    qint64 storedCents = 0;
    QStringList chosenStored;
    qint64 userPoints = 0;
    qint64 maxPoints = 0;
    qint64 usedPoints = 0;
    qint64 pointCents = 0;
    qint64 userBalance = 0;
    qint64 maxBalance = 0;
    qint64 balanceCents = 0;
    int deliveryType = 1;
    QStringList unableReasons; // what keeps the order from being committed
    qint64 freightCents = 0;
    qint64 discountCents = 0;
    qint64 orderCents = 0;

    // Takes at most what is left to pay.
    qint64 take(qint64 cents)
    {
        // With 50 cents left, a request for 80 takes 50 and leaves 0. A negative amount takes
        // nothing, so no step can raise what is left.
        const qint64 taken = std::clamp<qint64>(cents, 0, remaining);
        remaining -= taken;
        return taken;
    }
};

// The returned card is the fixture's record and not the request's, so the balance that pays never
// comes from the request. A number the member does not hold gives nothing.
std::optional<QJsonObject> settleCardOf(const QJsonObject &member, const QString &list, const QString &number)
{
    for (const QJsonValue &value : member.value(list).toArray()) {
        if (settleText(value.toObject().value(QStringLiteral("giftCardNo"))) == number)
            return value.toObject();
    }
    return std::nullopt;
}

// The buyer's cards of one kind, the chosen ones selected in the order chosen.
QJsonArray settleCardsJson(const QJsonObject &member, const QString &list, const QStringList &chosen)
{
    QJsonArray out;
    int index = 0;
    for (const QJsonValue &value : member.value(list).toArray()) {
        QJsonObject card = value.toObject();
        const bool selected = chosen.contains(settleText(card.value(QStringLiteral("giftCardNo"))));
        card.insert(QStringLiteral("isValid"), true);
        card.insert(QStringLiteral("enableSelect"), true);
        card.insert(QStringLiteral("isSelected"), selected);
        if (selected)
            card.insert(QStringLiteral("selectedIndex"), ++index);
        out.append(card);
    }
    return out;
}

// An update that waits for its external discount. The whole request body is kept so that
// answerTicket can price it again with the discount once settleExternalDiscount has moved the
// state from Pending to Ready; Failed answers with errorMsg or a standard text.
struct SettleTicket
{
    QString wid;
    QString storeId;
    QJsonObject body;
    enum State { Pending, Ready, Failed } state = Pending;
    QString errorMsg;
};

} // namespace

// State and pricing behind the public class. No method here locks: the public methods take the
// mutex first, and as std::mutex is not recursive, calling one of them from in here would lock it
// twice. The same holds for the callbacks, which run while the lock is held and must not call back
// into the locking methods of SandboxSettlement.
struct SandboxSettlement::Private
{
    explicit Private(const QString &dir, SandboxCarts &c)
        : fixturesDir(dir)
        , carts(c)
    {
        load();
    }

    QString fixturesDir;
    // Held by reference, so the carts must outlive this object.
    SandboxCarts &carts;
    mutable std::mutex mutex;
    QJsonObject fixture;
    QJsonObject guides_;
    QSet<qint64> crossBorderGoods;
    QSet<qint64> membersOnlyGoods;
    std::function<bool(qint64)> memberCheck;
    QHash<qint64, qint64> timeKinds; // delivery type -> time kind a test set
    // When set, these two replace the fixture's addresses altogether; nothing falls back to the
    // fixture if they find none.
    SandboxSettlement::AddressLookup addressLookup;
    SandboxSettlement::AddressListLookup addressesLookup;
    // Holds the same keys as orderKeys: keep() is the one place that adds or drops a single order,
    // and load() clears both.
    QHash<QString, ConfirmOrder> orders;
    QStringList orderKeys; // oldest first: a long session keeps only the latest confirm orders
    QHash<QString, SettleTicket> tickets;
    QStringList ticketOrder;
    bool refuseCoupons = false;
    WholeOrderDiscountCheck wholeOrderCheck;
    // Neither counter is touched by load(), so a ticket or key issued before a reset is not issued
    // a second time after it.
    qint64 nextTicket = 1;
    qint64 nextConsume = 1;

    // Runs at construction, on reset() and at the start of restoreState(). It reads the fixtures
    // afresh and drops orders, tickets and the settings for time kinds and refused coupons, while
    // the callbacks and the counters stay as they are.
    void load()
    {
        fixture = settleReadFile(QDir(fixturesDir).filePath(QStringLiteral("settlement.json")));
        // Read by path: the guides' names, when the cashier guides' file is there.
        guides_ = settleReadFile(QDir(fixturesDir).filePath(QStringLiteral("cashierGuides.json")));
        crossBorderGoods.clear();
        membersOnlyGoods.clear();
        const QJsonObject goods = settleReadFile(QDir(fixturesDir).filePath(QStringLiteral("billing_goods.json")));
        for (const QJsonValue &value : goods.value(QStringLiteral("goods")).toArray()) {
            if (value.toObject().value(QStringLiteral("isCrossBorder")).toBool())
                crossBorderGoods.insert(settleNumber(value.toObject().value(QStringLiteral("goodsId"))));
            if (value.toObject().value(QStringLiteral("isMembersOnly")).toBool())
                membersOnlyGoods.insert(settleNumber(value.toObject().value(QStringLiteral("goodsId"))));
        }
        timeKinds.clear();
        orders.clear();
        orderKeys.clear();
        tickets.clear();
        ticketOrder.clear();
        refuseCoupons = false;
    }

    QJsonObject customer(qint64 wid) const
    {
        // 0 means no buyer. Stopping here also keeps a fixture entry without a readable wid, which
        // would read as 0, from being taken for one.
        if (wid == 0)
            return {};
        for (const QJsonValue &value : fixture.value(QStringLiteral("customers")).toArray()) {
            if (settleNumber(value.toObject().value(QStringLiteral("wid"))) == wid)
                return value.toObject();
        }
        return {};
    }

    // The confirm order an update names, when it belongs to the same account and store.
    const ConfirmOrder *previous(const QJsonObject &param, const QString &wid) const
    {
        // The pointer returned leads into the orders hash, so it holds only until keep() next
        // changes that hash; callers copy what they need before then.
        const QString key = settleText(param.value(QStringLiteral("confirmOrderKey")));
        const auto it = orders.constFind(key);
        // A key of another account or store answers exactly like an unknown one.
        if (key.isEmpty() || it == orders.constEnd() || it->wid != wid
            || it->storeId != settleText(param.value(QStringLiteral("storeId"))))
            return nullptr;
        return &*it;
    }

    QJsonObject buyerOf(qint64 buyerWid) const
    {
        const QJsonObject member = customer(buyerWid);
        QJsonObject buyer{{"wid", buyerWid}};
        if (!member.isEmpty()) {
            buyer.insert(QStringLiteral("nickname"), member.value(QStringLiteral("nickname")));
            buyer.insert(QStringLiteral("phone"), member.value(QStringLiteral("phone")));
            buyer.insert(QStringLiteral("memberLevelName"), member.value(QStringLiteral("memberLevelName")));
        }
        return buyer;
    }

    // ---- Counter billing

    QJsonObject answerUpdate(const QJsonObject &body, const QString &wid)
    {
        const QJsonObject param = body.value(QStringLiteral("param")).toObject();
        const qint64 buyerWid = settleNumber(param.value(QStringLiteral("ecBizWid")));
        const QJsonObject member = customer(buyerWid);
        if (!member.value(QStringLiteral("externalDiscount")).toObject().isEmpty()) {
            // Priced later: the answer only says so and names the ticket of the wait.
            const QJsonObject priced = price(body, wid, false);
            // A failed pricing goes back as it is, before a ticket number is used up or a ticket
            // stored.
            if (priced.value(QStringLiteral("errcode")).toString() != QLatin1String("0"))
                return priced;
            const QString ticket = QStringLiteral("EXT%1").arg(nextTicket++, 6, 10, QLatin1Char('0'));
            SettleTicket waiting;
            waiting.wid = wid;
            waiting.storeId = settleText(param.value(QStringLiteral("storeId")));
            waiting.body = body;
            tickets.insert(ticket, waiting);
            ticketOrder.append(ticket);
            // A changed copy: the confirm order that price() has already kept stays without the
            // waiting verdict and the ticket.
            QJsonObject data = priced.value(QStringLiteral("data")).toObject();
            data.insert(QStringLiteral("validBizResult"),
                        QJsonObject{{"validSuccess", false},
                                    {"validBizType", kSettleExternalWaitType},
                                    {"validBizInfo", QStringLiteral("正在查询外部优惠信息")}});
            data.insert(QStringLiteral("globalTicket"), ticket);
            return settleOk(data, ticket);
        }
        return price(body, wid, false);
    }

    QJsonObject answerTicket(const QJsonObject &body, const QString &wid)
    {
        const QJsonObject param = body.value(QStringLiteral("param")).toObject();
        const QString ticket = settleText(param.value(QStringLiteral("ticket")));
        const auto it = tickets.constFind(ticket);
        // A ticket issued to another account is reported as not found, the same as an unknown one.
        if (ticket.isEmpty() || it == tickets.constEnd() || it->wid != wid)
            return settleError(NoTicketCode, QStringLiteral("票据不存在"));
        switch (it->state) {
        case SettleTicket::Pending: {
            QJsonObject data{{"validBizResult", QJsonObject{{"validSuccess", false},
                                                            {"validBizType", kSettleExternalWaitType},
                                                            {"validBizInfo", QStringLiteral("正在查询外部优惠信息")}}},
                             {"globalTicket", ticket}};
            return settleOk(data, ticket);
        }
        case SettleTicket::Failed:
            return settleError(ExternalFailedCode, it->errorMsg.isEmpty() ? QStringLiteral("查询外部优惠异常")
                                                                           : it->errorMsg);
        case SettleTicket::Ready:
            break;
        }
        // Prices the stored request from the start: the carts are asked again, and the result is
        // kept as a confirm order. The ticket stays in the map, so asking again prices again.
        return price(it->body, wid, true);
    }

    // Prices the update `body` for the account `wid`: goods from the carts, then every choice
    // in the order the header lists them, each taking from what is left to pay.
    QJsonObject price(const QJsonObject &body, const QString &wid, bool withExternal)
    {
        // The carts answer the same request first and supply the goods lines, their total and the
        // confirm order key. Their error is passed on unchanged, and nothing is kept for it.
        QJsonObject goodsAnswer = carts.answer(QString::fromLatin1(UpdateApi), body, wid);
        if (goodsAnswer.value(QStringLiteral("errcode")).toString() != QLatin1String("0"))
            return goodsAnswer;
        SettlePricing p;
        p.data = goodsAnswer.value(QStringLiteral("data")).toObject();
        // A confirm order is an order of goods: without a line there is nothing to price.
        if (p.data.value(QStringLiteral("commodity")).toArray().isEmpty())
            return settleError(BadRequestCode, QStringLiteral("请选择商品"));
        // The order of these steps is part of the price. Each takes from what the ones before
        // left, so a rate coupon after a whole-order discount works on the reduced amount: 8.5 on
        // 100.00 less 10.00 takes 13.50, not 15.00.
        startPricing(p, body, wid);
        priceWholeOrderDiscount(p);
        priceCoupons(p);
        priceCouponCodes(p);
        // Left out on the first pricing of a waiting update, which therefore shows the price
        // without the external discount.
        if (withExternal)
            priceExternalDiscount(p);
        priceCards(p);
        pricePointsAndBalance(p);
        // Has to follow every step that takes money: it sums the amounts taken and forms the order
        // total from what is left.
        priceFreight(p);
        fillConfirmOrder(p);
        // Comes last because it stores a copy of p.data, which fillConfirmOrder has just
        // completed.
        keepConfirmOrder(p);
        return settleOk(p.data);
    }

    // The request's choices, the buyer and the goods total.
    void startPricing(SettlePricing &p, const QJsonObject &body, const QString &wid) const
    {
        p.param = body.value(QStringLiteral("param")).toObject();
        p.wid = wid;
        p.goodsCents = settleCents(p.data.value(QStringLiteral("totalAmount")));
        p.remaining = p.goodsCents;
        p.storeId = settleText(p.param.value(QStringLiteral("storeId")));
        p.buyerWid = settleNumber(p.param.value(QStringLiteral("ecBizWid")));
        p.member = customer(p.buyerWid);
        // A first pricing names no known order, so it starts without a manager's authorisation; a
        // later one inherits the flag from the order it names.
        const ConfirmOrder *before = previous(p.param, wid);
        p.authorised = before && before->managerAuthorised;
        p.biz = p.param.value(QStringLiteral("confirmBizInfoReq")).toObject();
        p.discounts = p.param.value(QStringLiteral("discountInfo")).toObject();
        p.unused = p.param.value(QStringLiteral("unusedActivityList")).toArray();
        p.usedActivities = p.param.value(QStringLiteral("usedActivityList")).toArray();
    }

    // A rate on the tenth scale or a reduction, within range and the operator's limits.
    void priceWholeOrderDiscount(SettlePricing &p) const
    {
        const QJsonObject entire = p.discounts.value(QStringLiteral("usedEntireOrderDiscountInfo")).toObject();
        if (entire.isEmpty())
            return;
        // reduceType 0 is a rate, anything else a fixed reduction. The rate is written on a scale
        // of ten and read to two decimals, so "9.5" becomes 950 per mille; a missing rate becomes
        // 0, which the rate branch refuses as out of range.
        WholeOrderDiscountClaim claim{p.wid, p.storeId, p.authorised,
                                      int(settleNumber(entire.value(QStringLiteral("entireOrderReduceType")))),
                                      settleScaled(entire.value(QStringLiteral("discount")), 2).value_or(0),
                                      0, p.goodsCents};
        std::optional<QString> refusal;
        // The price after the rate is rounded half up and the reduction is the difference: 9.5 on
        // 99.99 gives (9999 * 950 + 500) / 1000 = 9499, so 500 cents come off.
        if (claim.reduceType == 0) {
            if (claim.ratePerMille <= 0 || claim.ratePerMille > 1000)
                refusal = QStringLiteral("整单折扣超出范围");
            else
                claim.reduceCents = p.goodsCents - (p.goodsCents * claim.ratePerMille + 500) / 1000;
        } else {
            claim.reduceCents = settleCents(entire.value(QStringLiteral("reduceAmount")));
            // A reduction of the whole goods amount is allowed; zero, a negative or an unreadable
            // amount is refused.
            if (claim.reduceCents <= 0 || claim.reduceCents > p.goodsCents)
                refusal = QStringLiteral("整单减价超出范围");
        }
        // The operator's own limits (unless a manager authorised this order).
        if (!refusal && wholeOrderCheck)
            refusal = wholeOrderCheck(claim);
        // A refused discount leaves entireCents at 0 and entireInfo empty, so paymentInfo leaves
        // out the details, and the later steps price as if none had been asked for.
        if (refusal) {
            p.valid.refuse(6, *refusal);
            return;
        }
        p.entireCents = p.take(claim.reduceCents);
        p.entireInfo = QJsonObject{{"activityType", 26},
                                   {"activityId", 0},
                                   {"discountAmount", settleMoney(p.entireCents)},
                                   {"entireOrderReduceType", claim.reduceType}};
        if (claim.reduceType == 0)
            p.entireInfo.insert(QStringLiteral("entireOrderDiscount"), double(claim.ratePerMille) / 100.0);
        else
            p.entireInfo.insert(QStringLiteral("entireOrderReduceAmount"), settleMoney(claim.reduceCents));
    }

    // The buyer's own coupons, each above its threshold, at most "superposableCouponNum"; then
    // every coupon the buyer holds, listed as reachable or not.
    void priceCoupons(SettlePricing &p) const
    {
        const QJsonArray owned = p.member.value(QStringLiteral("coupons")).toArray();
        p.superposable = settleNumber(fixture.value(QStringLiteral("superposableCouponNum")), 1);
        QJsonArray used = p.discounts.value(QStringLiteral("usedCouponList")).toArray();
        // Switching the coupons off empties only the request's choice; the buyer's coupons are
        // still listed further down.
        if (settleHasActivity(p.unused, kSettleCouponActivity))
            used = {};
        if (!used.isEmpty()) {
            std::optional<QString> refusal;
            if (refuseCoupons)
                refusal = QStringLiteral("优惠券已失效，请重新选择");
            else if (used.size() > p.superposable)
                refusal = QStringLiteral("最多叠加%1张优惠券").arg(p.superposable);
            // Coupons are all or nothing: the chosen ones are only collected in this loop, and
            // money is taken after each has passed, so a bad second coupon does not leave the
            // first one applied.
            QList<QJsonObject> chosen;
            for (const QJsonValue &value : std::as_const(used)) {
                if (refusal)
                    break;
                const QString code = settleText(value.toObject().value(QStringLiteral("code")));
                const auto found = std::find_if(owned.begin(), owned.end(), [&code](const QJsonValue &c) {
                    return settleText(c.toObject().value(QStringLiteral("code"))) == code;
                });
                // The last test refuses a code sent twice, since the first pass has already put it
                // on the applied list.
                if (code.isEmpty() || found == owned.end() || p.appliedCodes.contains(code))
                    refusal = QStringLiteral("优惠券不可用");
                else if (settleCents(found->toObject().value(QStringLiteral("cashTicketCondition"))) > p.goodsCents)
                    refusal = QStringLiteral("未满足优惠券使用门槛");
                else {
                    // The threshold is held against the full goods amount, not against what
                    // earlier discounts left, so a coupon from 100.00 stays usable on goods of
                    // 100.00 after a whole-order discount.
                    chosen.append(found->toObject());
                    p.appliedCodes.append(code);
                }
            }
            if (refusal) {
                p.valid.refuse(3, *refusal);
                // Cleared so that the list of owned coupons below marks none as selected after a
                // refusal.
                p.appliedCodes.clear();
            } else {
                for (const QJsonObject &coupon : std::as_const(chosen)) {
                    qint64 off = 0;
                    // Type 1 is a rate read to one decimal on a scale of ten: "8.5" becomes 85
                    // percent, and 100.00 left to pay gives 1500 cents off. A missing rate becomes
                    // 100 percent and takes nothing.
                    if (settleNumber(coupon.value(QStringLiteral("type"))) == 1) {
                        const qint64 rate = settleScaled(coupon.value(QStringLiteral("discount")), 1).value_or(100);
                        off = p.remaining - (p.remaining * rate + 50) / 100;
                    } else {
                        // A fixed amount may exceed what is left; take() caps it, and couponCents
                        // counts only what was really taken.
                        off = settleCents(coupon.value(QStringLiteral("cashTicketAmt")));
                    }
                    p.couponCents += p.take(off);
                    QJsonObject entry = coupon;
                    entry.insert(QStringLiteral("isSelected"), true);
                    entry.insert(QStringLiteral("isValid"), true);
                    p.inputCoupons.append(entry);
                }
            }
        }
        // Runs for all coupons the buyer owns whether or not any was used, so the answer can list
        // them; one below its threshold goes to the invalid list with its reason.
        for (const QJsonValue &value : owned) {
            QJsonObject coupon = value.toObject();
            const bool reachable = settleCents(coupon.value(QStringLiteral("cashTicketCondition"))) <= p.goodsCents;
            coupon.insert(QStringLiteral("isValid"), reachable);
            coupon.insert(QStringLiteral("isSelected"), p.appliedCodes.contains(settleText(coupon.value(QStringLiteral("code")))));
            if (reachable) {
                p.validCoupons.append(coupon);
            } else {
                coupon.insert(QStringLiteral("reasonList"), QJsonArray{QStringLiteral("未满足使用门槛")});
                p.invalidCoupons.append(coupon);
            }
        }
    }

    // Coupon codes, for any buyer.
    void priceCouponCodes(SettlePricing &p) const
    {
        const QJsonArray codes = settleHasActivity(p.unused, kSettleCodeActivity)
                                     ? QJsonArray()
                                     : p.discounts.value(QStringLiteral("usedCouponCodeList")).toArray();
        for (const QJsonValue &value : codes) {
            const QString code = settleText(value.toObject().value(QStringLiteral("code")));
            const QJsonArray known = fixture.value(QStringLiteral("couponCodes")).toArray();
            const auto found = std::find_if(known.begin(), known.end(), [&code](const QJsonValue &c) {
                return settleText(c.toObject().value(QStringLiteral("code"))) == code;
            });
            if (refuseCoupons) {
                p.valid.refuse(3, QStringLiteral("优惠券已失效，请重新选择"));
                break;
            }
            // Unlike coupons, codes are taken one by one: a refusal ends the loop, and the codes
            // accepted before it stay applied.
            if (found == known.end()) {
                p.valid.refuse(3, QStringLiteral("券码不存在"));
                break;
            }
            p.codeCents += p.take(settleCents(found->toObject().value(QStringLiteral("cashTicketAmt"))));
            QJsonObject entry = found->toObject();
            entry.insert(QStringLiteral("isSelected"), true);
            entry.insert(QStringLiteral("isValid"), true);
            p.inputCodes.append(entry);
        }
    }

    // The external discount, once its wait is over.
    static void priceExternalDiscount(SettlePricing &p)
    {
        const QJsonObject external = p.member.value(QStringLiteral("externalDiscount")).toObject();
        if (external.isEmpty())
            return;
        p.externalLabel = external.value(QStringLiteral("label"));
        p.externalCents = p.take(settleCents(external.value(QStringLiteral("amount"))));
    }

    // The buyer's exchange card (when the exchange activity is in use) and stored-value cards.
    static void priceCards(SettlePricing &p)
    {
        if (settleHasActivity(p.usedActivities, kSettleExchangeCardActivity)) {
            for (const QJsonValue &value : p.discounts.value(QStringLiteral("giftCardList")).toArray()) {
                const QString number = settleText(value.toObject().value(QStringLiteral("giftCardNo")));
                // A card number the member does not hold is skipped without a refusal. A card that
                // is found pays with its whole balance, capped by what is left.
                if (const auto card = settleCardOf(p.member, QStringLiteral("giftCards"), number)) {
                    p.giftCardCents += p.take(settleCents(card->value(QStringLiteral("balance"))));
                    p.chosenGiftCards.append(number);
                }
            }
        }
        for (const QJsonValue &value : p.discounts.value(QStringLiteral("storedValueCardList")).toArray()) {
            const QString number = settleText(value.toObject().value(QStringLiteral("giftCardNo")));
            // The second condition lets a card number sent twice pay only once.
            if (const auto card = settleCardOf(p.member, QStringLiteral("storedValueCards"), number);
                card && !p.chosenStored.contains(number)) {
                p.storedCents += p.take(settleCents(card->value(QStringLiteral("balance"))));
                p.chosenStored.append(number);
            }
        }
    }

    // Points and balance, each at most what the buyer holds and what is left to pay.
    void pricePointsAndBalance(SettlePricing &p) const
    {
        // Kept at 1 or more because points are turned into cents by dividing by it further down.
        const qint64 pointsPerYuan = std::max<qint64>(1, settleNumber(fixture.value(QStringLiteral("pointsPerYuan")), 100));
        p.userPoints = settleNumber(p.member.value(QStringLiteral("userPoints")));
        // Cents left times points per yuan over 100: with 2550 cents left and 50 points to the
        // yuan, 1275 points cover the rest, and a buyer who holds fewer is limited to those.
        p.maxPoints = std::min(p.userPoints, p.remaining * pointsPerYuan / 100);
        const std::optional<qint64> askedPoints = settleScaled(p.discounts.value(QStringLiteral("usedPoint")), 0);
        if (askedPoints && *askedPoints > 0) {
            // Asking for too many is refused outright rather than cut down to the limit; the order
            // is then priced with no points.
            if (*askedPoints > p.maxPoints) {
                p.valid.refuse(14, QStringLiteral("积分超出本单可用数量"));
            } else {
                p.usedPoints = *askedPoints;
                // The way back from points to cents: 1275 points at 50 to the yuan are 2550 cents.
                p.pointCents = p.take(p.usedPoints * 100 / pointsPerYuan);
            }
        }
        p.userBalance = settleCents(p.member.value(QStringLiteral("userBalance")));
        // Set after the points are taken, so points and balance together cannot pay more than what
        // was left before them.
        p.maxBalance = std::min(p.userBalance, p.remaining);
        const std::optional<qint64> askedBalance = settleScaled(p.discounts.value(QStringLiteral("usedBalance")), 2);
        if (askedBalance && *askedBalance > 0) {
            if (*askedBalance > p.maxBalance)
                p.valid.refuse(14, QStringLiteral("余额超出本单可用金额"));
            else
                p.balanceCents = p.take(*askedBalance);
        }
    }

    // Merchant delivery: the cashier's amount or the default; self-pickup: none.
    void priceFreight(SettlePricing &p) const
    {
        p.deliveryType = int(settleNumber(p.biz.value(QStringLiteral("deliveryType")), 1));
        if (p.deliveryType != kSettleSelfPickup) {
            // A typed 0 is a valid free delivery; only a missing, malformed or negative amount
            // falls back to the fixture's default.
            const std::optional<qint64> typed = settleScaled(p.biz.value(QStringLiteral("orderFreightAmount")), 2);
            p.freightCents = typed && *typed >= 0 ? *typed : settleCents(fixture.value(QStringLiteral("defaultFreight")));
        }
        // All eight amounts went through take(), so discountCents equals goodsCents minus
        // remaining.
        p.discountCents = p.entireCents + p.couponCents + p.codeCents + p.externalCents + p.giftCardCents
            + p.storedCents + p.pointCents + p.balanceCents;
        // Freight is added after every deduction, so no discount, card, points or balance pays for
        // it.
        p.orderCents = p.remaining + p.freightCents;
    }

    // The guide's record: its name (and job number) from the cashier guides of the store when
    // that file lists the guide, else a name made from the id.
    QJsonObject guideRecord(qint64 guide, const QString &storeId) const
    {
        QJsonObject record{{"guiderWid", guide}, {"guiderName", QStringLiteral("导购%1").arg(guide)}, {"isOpenGuide", true}};
        const QJsonArray guides = guides_.value(QStringLiteral("stores")).toObject().value(storeId).toArray();
        for (const QJsonValue &value : guides) {
            const QJsonObject entry = value.toObject();
            if (settleNumber(entry.value(QStringLiteral("guiderWid"))) != guide)
                continue;
            record.insert(QStringLiteral("guiderName"), entry.value(QStringLiteral("guiderName")));
            if (entry.contains(QStringLiteral("jobNumber")))
                record.insert(QStringLiteral("jobNumber"), entry.value(QStringLiteral("jobNumber")));
            break;
        }
        return record;
    }

    // The buyer's address `id`, from the address book when one is attached, else from the
    // buyer's own fixture addresses; none for an address the buyer does not hold.
    std::optional<QJsonObject> buyerAddress(const SettlePricing &p, qint64 id) const
    {
        if (addressLookup)
            return addressLookup(p.buyerWid, id);
        for (const QJsonValue &value : p.member.value(QStringLiteral("addresses")).toArray()) {
            if (settleNumber(value.toObject().value(QStringLiteral("id"))) == id)
                return value.toObject();
        }
        return std::nullopt;
    }

    // Chooses its source the way buyerAddress does, so the list and the chosen address come from
    // one place as long as both lookups are set together.
    QJsonArray buyerAddresses(const SettlePricing &p) const
    {
        if (addressesLookup)
            return addressesLookup(p.buyerWid);
        return p.member.value(QStringLiteral("addresses")).toArray();
    }

    // Any one flag is enough. An address without flags counts as servable, and "deliverable"
    // matters only when present and false.
    static bool settleUnservable(const QJsonObject &address)
    {
        return address.value(QStringLiteral("unservable")).toBool() || address.value(QStringLiteral("outOfRange")).toBool()
               || (address.contains(QStringLiteral("deliverable")) && !address.value(QStringLiteral("deliverable")).toBool(true));
    }

    // The chosen time when the type offers it ([code] of a fixed list, [first, second] of the
    // two-column kinds); empty otherwise.
    static QJsonArray settleOfferedTime(const QJsonObject &type, const QJsonArray &chosen)
    {
        // Kind 0 has no time to choose, so any time sent with it is dropped. The time must still
        // be on the current offer, which is why it is looked up instead of simply echoed.
        const qint64 kind = settleNumber(type.value(QStringLiteral("deliveryDatetimeType")));
        if (kind == 1 && chosen.size() == 1) {
            for (const QJsonValue &option : type.value(QStringLiteral("fixedDeliveryDatetimeResponseVoList")).toArray()) {
                if (settleText(option.toObject().value(QStringLiteral("code"))) == settleText(chosen.at(0)))
                    return chosen;
            }
        } else if (kind != 0 && kind != 1 && chosen.size() == 2) {
            for (const QJsonValue &offer : type.value(QStringLiteral("deliveryDatetimeList")).toArray()) {
                const QJsonObject entry = offer.toObject();
                if (settleText(entry.value(QStringLiteral("date"))) == settleText(chosen.at(0))
                    && entry.value(QStringLiteral("time")).toArray().contains(chosen.at(1)))
                    return chosen;
            }
        }
        return QJsonArray();
    }

    // A delivery type as offered: its time kind (the fixture's, or the one a test set) with
    // that kind's offers, and the cashier's time when it is on offer.
    QJsonObject offeredType(const QJsonObject &fixtureType, bool selected, const QJsonArray &chosenTime) const
    {
        QJsonObject type = fixtureType;
        const qint64 code = settleNumber(type.value(QStringLiteral("deliveryType")));
        qint64 kind = settleNumber(type.value(QStringLiteral("deliveryDatetimeType")));
        // A kind set through setDeliveryDatetimeType wins over the fixture's, except for
        // self-pickup, which the next check puts back to 0.
        if (timeKinds.contains(code))
            kind = timeKinds.value(code);
        if (code == kSettleSelfPickup)
            kind = 0; // picked up in the store: no delivery time
        type.insert(QStringLiteral("deliveryDatetimeType"), kind);
        const QJsonObject offers = fixture.value(QStringLiteral("deliveryTimeOffers")).toObject().value(QString::number(kind)).toObject();
        // Both lists go first, so that an overridden kind cannot leave the fixture's list of
        // another kind behind.
        type.remove(QStringLiteral("fixedDeliveryDatetimeResponseVoList"));
        type.remove(QStringLiteral("deliveryDatetimeList"));
        if (kind == 1)
            type.insert(QStringLiteral("fixedDeliveryDatetimeResponseVoList"), offers.value(QStringLiteral("fixed")));
        else if (kind != 0)
            type.insert(QStringLiteral("deliveryDatetimeList"), offers.value(QStringLiteral("list")));
        type.insert(QStringLiteral("isSelected"), selected);
        // Has to come after the kind and its list are in place, as settleOfferedTime reads both
        // from this object.
        type.insert(QStringLiteral("selectedDatetimeList"), selected ? settleOfferedTime(type, chosenTime) : QJsonArray());
        return type;
    }

    // The buyer may not place the order: members-only goods in the cart, and no member buying.
    bool needsMembership(const SettlePricing &p) const
    {
        bool membersOnly = false;
        for (const QJsonValue &line : p.data.value(QStringLiteral("commodity")).toArray()) {
            if (membersOnlyGoods.contains(settleNumber(line.toObject().value(QStringLiteral("goodsId")))))
                membersOnly = true;
        }
        if (!membersOnly)
            return false;
        // A sale without a buyer cannot be a member's, so it fails without asking anyone.
        if (p.buyerWid == 0)
            return true;
        // Being a fixture customer is enough; the member check is asked only for the others, and
        // without one they count as non-members.
        return customer(p.buyerWid).isEmpty() && !(memberCheck && memberCheck(p.buyerWid));
    }

    bool hasCrossBorderGoods(const SettlePricing &p) const
    {
        for (const QJsonValue &line : p.data.value(QStringLiteral("commodity")).toArray()) {
            if (crossBorderGoods.contains(settleNumber(line.toObject().value(QStringLiteral("goodsId")))))
                return true;
        }
        return false;
    }

    // Delivery: the types on offer, the one in use with its time, the pickup site (chosen, or
    // the nearest to the position sent), guide, receiver address and the buyer's ID card.
    QJsonObject deliveryInfo(SettlePricing &p) const
    {
        QJsonArray deliveryTypes;
        const QJsonArray chosenTime = p.biz.value(QStringLiteral("selectedDatetimeList")).toArray();
        QJsonObject selectedType;
        for (const QJsonValue &value : fixture.value(QStringLiteral("deliveryTypes")).toArray()) {
            const bool selected = settleNumber(value.toObject().value(QStringLiteral("deliveryType"))) == p.deliveryType;
            const QJsonObject type = offeredType(value.toObject(), selected, chosenTime);
            if (selected)
                selectedType = type;
            deliveryTypes.append(type);
        }
        // The placeholder with site id 0 stays when the type is not self-pickup, when no site was
        // chosen and no position sent, or when the chosen id is unknown.
        QJsonObject site{{"selfPickupSiteId", 0}, {"enableSelectSelfPickup", true}};
        const qint64 siteId = settleNumber(p.biz.value(QStringLiteral("selfPickupSiteId")));
        const double latitude = p.biz.value(QStringLiteral("latitude")).toDouble();
        const double longitude = p.biz.value(QStringLiteral("longitude")).toDouble();
        // 0 for both coordinates stands for no position sent, as a missing number also reads as 0.
        const bool hasPosition = latitude != 0 || longitude != 0;
        double nearest = -1;
        for (const QJsonValue &value : fixture.value(QStringLiteral("selfPickupSites")).toArray()) {
            if (p.deliveryType != kSettleSelfPickup)
                break;
            const QJsonObject candidate = value.toObject();
            // An explicit choice switches the nearest-site search off, even if no site has that
            // id.
            if (siteId != 0) {
                if (settleNumber(candidate.value(QStringLiteral("selfPickupSiteId"))) == siteId)
                    site = candidate;
                continue;
            }
            if (!hasPosition)
                continue;
            // Squared differences in degrees serve only to compare the sites with each other; the
            // figure never leaves this loop.
            const double dLat = candidate.value(QStringLiteral("latitude")).toDouble() - latitude;
            const double dLng = candidate.value(QStringLiteral("longitude")).toDouble() - longitude;
            const double distance = dLat * dLat + dLng * dLng;
            if (nearest < 0 || distance < nearest) {
                nearest = distance;
                site = candidate;
            }
        }
        const bool toAddress = p.deliveryType == 1 || p.deliveryType == 2;
        const bool oversea = hasCrossBorderGoods(p);
        QJsonObject bizInfo{{"enableFreight", p.deliveryType != kSettleSelfPickup},
                            {"selfPickUpSiteInfo", site},
                            {"hasOverseaGoods", oversea},
                            {"deliveryTypeList", deliveryTypes},
                            {"customFieldMap", fixture.value(QStringLiteral("customFieldMap"))}};
        // The guide is on unless the request says false, and without a guide id the account making
        // the sale is the guide.
        if (p.biz.value(QStringLiteral("isSelectGuide")).toBool(true)) {
            const qint64 guide = settleNumber(p.biz.value(QStringLiteral("guideWidId")), settleNumber(p.wid));
            bizInfo.insert(QStringLiteral("guideInfo"), guideRecord(guide, p.storeId));
        }
        // The chosen address leads the list; without a choice the buyer's first one does.
        QJsonArray addresses = buyerAddresses(p);
        // -1 stands for no choice, which leaves 0 usable as an address id.
        const qint64 addressId = settleNumber(p.biz.value(QStringLiteral("receiverAddressId")), -1);
        if (addressId >= 0) {
            const std::optional<QJsonObject> chosen = buyerAddress(p, addressId);
            if (chosen) {
                // The chosen address goes in front and is left out of the rest, so it appears once
                // even though the book lists it too. An id the buyer does not hold leaves the list
                // in its own order.
                QJsonArray ordered{*chosen};
                for (const QJsonValue &value : addresses) {
                    if (settleNumber(value.toObject().value(QStringLiteral("id"))) != addressId)
                        ordered.append(value);
                }
                addresses = ordered;
            }
            // An address the buyer does not hold is never delivered to.
            bizInfo.insert(QStringLiteral("deliverToAddress"), chosen.has_value() && !settleUnservable(*chosen));
        } else if (toAddress && !addresses.isEmpty()) {
            // Without a choice the first address decides. For a type other than 1 or 2, or a buyer
            // with no address, deliverToAddress is left out altogether rather than set to false.
            bizInfo.insert(QStringLiteral("deliverToAddress"), !settleUnservable(addresses.at(0).toObject()));
        }
        bizInfo.insert(QStringLiteral("receiverAddressList"), addresses);
        if (oversea) {
            // The card travels back as the cashier sent it; it is never written to the log.
            const QJsonObject card = p.biz.value(QStringLiteral("idCardInfo")).toObject();
            QJsonObject echoed;
            for (const char *key : {"idCardId", "idCardName", "idCardNo", "idCardFrontUrl", "idCardBackUrl"}) {
                if (card.contains(QLatin1String(key)))
                    echoed.insert(QLatin1String(key), card.value(QLatin1String(key)));
            }
            // Either an id or a number is enough. The id goes through a variant because it may be
            // sent as a number, for which toString() on the JSON value would be empty.
            echoed.insert(QStringLiteral("authenticated"), !echoed.value(QStringLiteral("idCardId")).toVariant().toString().isEmpty()
                                                               || !echoed.value(QStringLiteral("idCardNo")).toString().isEmpty());
            bizInfo.insert(QStringLiteral("idCardInfo"), echoed);
        }
        // A type that requires a delivery time cannot be committed without one.
        if (selectedType.value(QStringLiteral("requiredCustomDatetime")).toBool()
            && selectedType.value(QStringLiteral("selectedDatetimeList")).toArray().isEmpty())
            p.unableReasons.append(QStringLiteral("请选择配送时间"));
        return bizInfo;
    }

    // What was taken off and what the buyer could still use.
    QJsonObject paymentInfo(const SettlePricing &p) const
    {
        QJsonObject discountInfo{{"couponDiscountAmount", settleMoney(p.couponCents)},
                                 {"couponCodeDiscountAmount", settleMoney(p.codeCents)},
                                 {"pointDiscountAmount", settleMoney(p.pointCents)},
                                 {"balanceDiscountAmount", settleMoney(p.balanceCents)},
                                 {"pointDiscountInfo", QJsonObject{{"usedPoints", p.usedPoints}}},
                                 {"balanceDiscountInfo", QJsonObject{{"usedBalance", settleMoney(p.balanceCents)}}},
                                 {"entireOrderDiscountAmount", settleMoney(p.entireCents)},
                                 {"giftCardDiscountAmount", settleMoney(p.giftCardCents)},
                                 {"storedValueCardDiscountAmount", settleMoney(p.storedCents)}};
        if (!p.entireInfo.isEmpty())
            discountInfo.insert(QStringLiteral("entireOrderDiscountInfo"), p.entireInfo);
        // Left out when nothing was taken, even if the buyer has an external discount on file, as
        // happens while its ticket is pending.
        if (p.externalCents > 0) {
            discountInfo.insert(QStringLiteral("externalDiscountAmount"), settleMoney(p.externalCents));
            discountInfo.insert(QStringLiteral("externalDiscountInfo"), QJsonObject{{"label", p.externalLabel}});
        }
        // The enable flags depend on the buyer being in the fixture; coupon codes are the
        // exception and stay open to everyone.
        const bool isMember = !p.member.isEmpty();
        // paymentAmount includes the freight, whereas totalDiscountAmount covers goods only, so
        // the two do not add up to the goods amount when there is freight.
        return QJsonObject{
            {"paymentAmount", settleMoney(p.orderCents)},
            {"orderFreightAmount", settleMoney(p.freightCents)},
            {"maxUsePoints", p.maxPoints},
            {"maxUseBalance", settleMoney(p.maxBalance)},
            {"userPoints", p.userPoints},
            {"userBalance", settleMoney(p.userBalance)},
            {"enableUsePoints", isMember && p.userPoints > 0},
            {"enableUseBalance", isMember && p.userBalance > 0},
            {"enableUseCoupon", isMember},
            {"enableUseCouponCode", true},
            {"enableStoredValueCard", isMember && p.member.contains(QStringLiteral("storedValueCards"))},
            {"enableGiftCard", isMember && p.member.contains(QStringLiteral("giftCards"))},
            {"totalDiscountAmount", settleMoney(p.discountCents)},
            {"superposableCouponNum", p.superposable},
            {"discountInfo", discountInfo},
            {"discountCombinationInfo",
             QJsonObject{{"discountActivityValidResult", p.valid.json()},
                         {"validCouponList", p.validCoupons},
                         {"invalidCouponList", p.invalidCoupons},
                         {"inputCouponList", p.inputCoupons},
                         {"inputCouponCodeList", p.inputCodes},
                         {"validGiftCardList", settleCardsJson(p.member, QStringLiteral("giftCards"), p.chosenGiftCards)},
                         {"storedValueCardList",
                          settleCardsJson(p.member, QStringLiteral("storedValueCards"), p.chosenStored)}}}};
    }

    // The carts' answer becomes the confirm order: goods lines in its form, amounts, buyer,
    // payment and delivery.
    void fillConfirmOrder(SettlePricing &p) const
    {
        // Adds the names the confirm order uses beside the carts' own, which stay in place; the
        // line keeps its goodsId, which needsMembership reads again below.
        QJsonArray commodity;
        for (const QJsonValue &value : p.data.value(QStringLiteral("commodity")).toArray()) {
            QJsonObject line = value.toObject();
            line.insert(QStringLiteral("goodsTitle"), line.value(QStringLiteral("title")));
            line.insert(QStringLiteral("originSalePrice"), line.value(QStringLiteral("salePrice")));
            line.insert(QStringLiteral("availableStockNum"), line.value(QStringLiteral("stockNum")));
            line.insert(QStringLiteral("storeId"), settleNumber(p.param.value(QStringLiteral("storeId"))));
            commodity.append(line);
        }
        const QJsonObject payment = paymentInfo(p);
        // Must run before the factors are gathered, because it appends to p.unableReasons when a
        // required delivery time is missing.
        const QJsonObject bizInfo = deliveryInfo(p);

        const bool empty = commodity.isEmpty();
        QJsonArray factors;
        if (empty)
            factors.append(QJsonObject{{"unableCommitReason", QStringLiteral("请选择商品")}});
        for (const QString &reason : p.unableReasons)
            factors.append(QJsonObject{{"unableCommitReason", reason}});
        QJsonObject &data = p.data;
        data.insert(QStringLiteral("commodity"), commodity);
        data.insert(QStringLiteral("giftList"), QJsonArray());
        data.insert(QStringLiteral("goodsAmount"), settleMoney(p.goodsCents));
        data.insert(QStringLiteral("goodsTotalNum"), [&commodity] {
            qint64 pieces = 0;
            for (const QJsonValue &line : commodity)
                pieces += settleNumber(line.toObject().value(QStringLiteral("buyNum")));
            return pieces;
        }());
        data.insert(QStringLiteral("discountAmount"), settleMoney(p.discountCents));
        data.insert(QStringLiteral("orderAmount"), settleMoney(p.orderCents));
        data.insert(QStringLiteral("buyerInfo"), buyerOf(p.buyerWid));
        data.insert(QStringLiteral("merchantInfo"), QJsonObject{{"merchantRoleId", 0},
                                                                {"merchantRoleName", QString()},
                                                                {"authorizationStatus", p.authorised ? 1 : 0}});
        data.insert(QStringLiteral("paymentInfo"), payment);
        data.insert(QStringLiteral("confirmOrderBizInfo"), bizInfo);
        // Only the factors block the commit. A refused discount is reported in paymentInfo and
        // leaves the order open to commit without it.
        data.insert(QStringLiteral("commitOrderSwitches"),
                    QJsonObject{{"enableCommit", factors.isEmpty()}, {"unableFactorList", factors}});
        // Tells whether the buyer may order at all and is independent of the discount verdict in
        // paymentInfo; its type 10 is the membership refusal.
        data.insert(QStringLiteral("validBizResult"),
                    needsMembership(p) ? QJsonObject{{"validSuccess", false},
                                                     {"validBizType", 10},
                                                     {"validBizInfo", QStringLiteral("仅限会员下单")}}
                                       : QJsonObject{{"validSuccess", true}, {"validBizType", 0}});
        data.insert(QStringLiteral("needMembershipCommitOrder"), false);
    }

    // The priced confirm order, as collection reads it later.
    // Every priced answer is a new confirm order, each holding its whole answer (goods, the
    // buyer's addresses): a day of counter sales would pile them up. A real platform lets an
    // unpaid confirm order lapse; the sandbox keeps the latest kKeptConfirmOrders, far more than
    // one billing re-prices, and forgets the oldest.
    static constexpr qsizetype kKeptConfirmOrders = 16;
    void keep(const QString &key, const ConfirmOrder &order)
    {
        // A key kept again replaces its order but holds its old place in line, so orderKeys never
        // lists a key twice.
        if (!orders.contains(key))
            orderKeys.append(key);
        orders.insert(key, order);
        // The newest key stands at the end, so a seventeenth order pushes out the first and not
        // itself. Update and consume orders share the limit.
        while (orderKeys.size() > kKeptConfirmOrders)
            orders.remove(orderKeys.takeFirst());
    }

    // Stores the amounts as cents beside the full answer, so later readers need not parse money
    // texts. The key comes from the carts' answer and is the one a later update names.
    void keepConfirmOrder(const SettlePricing &p)
    {
        ConfirmOrder order;
        order.confirmOrderKey = settleText(p.data.value(QStringLiteral("confirmOrderKey")));
        order.tradeTrackId = settleText(p.data.value(QStringLiteral("tradeTrackId")));
        order.wid = p.wid;
        order.storeId = p.storeId;
        order.bizLineType = int(settleNumber(p.param.value(QStringLiteral("bizLineType")), 6));
        order.buyerWid = p.buyerWid;
        order.goodsCents = p.goodsCents;
        order.discountCents = p.discountCents;
        order.freightCents = p.freightCents;
        order.orderCents = p.orderCents;
        order.usedPoints = p.usedPoints;
        order.usedBalanceCents = p.balanceCents;
        order.managerAuthorised = p.authorised;
        order.data = p.data;
        keep(order.confirmOrderKey, order);
    }

    // ---- Consume

    QJsonObject answerConsume(const QJsonObject &body, const QString &wid)
    {
        const QJsonObject param = body.value(QStringLiteral("param")).toObject();
        const QJsonObject biz = param.value(QStringLiteral("consumeBizInfo")).toObject();
        const QJsonObject amounts = biz.value(QStringLiteral("consumeDiscountInfo")).toObject();
        const QJsonObject discounts = param.value(QStringLiteral("discountInfo")).toObject();
        const QString storeId = settleText(param.value(QStringLiteral("storeId")));
        if (wid.isEmpty())
            return settleError(BadRequestCode, QStringLiteral("请先登录"));
        const std::optional<qint64> cost = settleScaled(amounts.value(QStringLiteral("costAmount")), 2);
        // The amount is 1 to 10,000,000 cents, that is 0.01 to 100000.00.
        if (!cost || *cost < 1 || *cost > 10000000)
            return settleError(BadRequestCode, QStringLiteral("消费金额不正确"));
        // The part that takes no part in promotions; a negative amount counts as 0 and one above
        // the cost as the whole cost.
        const qint64 excluded =
            std::clamp<qint64>(settleScaled(amounts.value(QStringLiteral("partNotParticipateAmount")), 2).value_or(0), 0, *cost);
        // Step 2 re-prices an existing confirm order, which must be known for this account and
        // store; other steps start a new one.
        const bool update = settleText(biz.value(QStringLiteral("step"))) == QLatin1String("2");
        const ConfirmOrder *before = update ? previous(param, wid) : nullptr;
        if (update && !before)
            return settleError(BadRequestCode, QStringLiteral("确认单不存在"));

        const qint64 buyerWid = settleNumber(param.value(QStringLiteral("ecBizWid")));
        const QJsonObject member = customer(buyerWid);
        const bool isMember = !member.isEmpty();
        SettleValidResult valid;
        qint64 remaining = *cost - excluded; // the part that takes discounts
        auto take = [&remaining](qint64 cents) {
            const qint64 taken = std::clamp<qint64>(cents, 0, remaining);
            remaining -= taken;
            return taken;
        };
        const bool useMembership = isMember && amounts.value(QStringLiteral("useMembership")).toBool();
        // Membership takes 5 percent off first: with 100.00 of cost and 20.00 excluded, 8000 gives
        // (8000 * 95 + 50) / 100 = 7600, so 400 cents come off.
        const qint64 membershipCents = useMembership ? take(remaining - (remaining * 95 + 50) / 100) : 0;

        qint64 couponCents = 0;
        QStringList appliedCoupons;
        QJsonArray inputCoupons;
        // Coupons are used unless the request switches them off with false; the list of owned
        // coupons is sent either way.
        const bool couponsOn = amounts.value(QStringLiteral("enableUseCoupon")).toBool(true);
        const QJsonArray owned = member.value(QStringLiteral("coupons")).toArray();
        for (const QJsonValue &value : discounts.value(QStringLiteral("usedCouponList")).toArray()) {
            if (!couponsOn)
                break;
            const QString code = settleText(value.toObject().value(QStringLiteral("code")));
            const auto found = std::find_if(owned.begin(), owned.end(), [&code](const QJsonValue &c) {
                return settleText(c.toObject().value(QStringLiteral("code"))) == code;
            });
            // The threshold is held against the part that takes discounts, before any came off. A
            // refusal ends the loop, and coupons already taken stay.
            if (refuseCoupons || found == owned.end()
                || settleCents(found->toObject().value(QStringLiteral("cashTicketCondition"))) > *cost - excluded) {
                valid.refuse(3, QStringLiteral("优惠券不可用"));
                break;
            }
            const QJsonObject coupon = found->toObject();
            // The fixed amount is replaced for type 1 by a rate on what is left at this point, so
            // the order of the coupons matters.
            qint64 off = settleCents(coupon.value(QStringLiteral("cashTicketAmt")));
            if (settleNumber(coupon.value(QStringLiteral("type"))) == 1)
                off = remaining - (remaining * settleScaled(coupon.value(QStringLiteral("discount")), 1).value_or(100) + 50) / 100;
            couponCents += take(off);
            appliedCoupons.append(code);
            QJsonObject entry = coupon;
            entry.insert(QStringLiteral("isSelected"), true);
            inputCoupons.append(entry);
        }
        qint64 codeCents = 0;
        QJsonArray inputCodes;
        for (const QJsonValue &value : discounts.value(QStringLiteral("usedCouponCodeList")).toArray()) {
            const QString code = settleText(value.toObject().value(QStringLiteral("code")));
            const QJsonArray known = fixture.value(QStringLiteral("couponCodes")).toArray();
            const auto found = std::find_if(known.begin(), known.end(), [&code](const QJsonValue &c) {
                return settleText(c.toObject().value(QStringLiteral("code"))) == code;
            });
            if (refuseCoupons || found == known.end()) {
                valid.refuse(3, QStringLiteral("券码不存在"));
                break;
            }
            codeCents += take(settleCents(found->toObject().value(QStringLiteral("cashTicketAmt"))));
            inputCodes.append(found->toObject());
        }
        // In the example above, 7600 left plus the 2000 excluded gives 9600. Moving this line up
        // would let coupons and codes reduce the excluded part.
        remaining += excluded; // points and balance pay the whole rest
        const qint64 pointsPerYuan = std::max<qint64>(1, settleNumber(fixture.value(QStringLiteral("pointsPerYuan")), 100));
        const qint64 userPoints = settleNumber(member.value(QStringLiteral("userPoints")));
        const qint64 maxPoints = std::min(userPoints, remaining * pointsPerYuan / 100);
        qint64 usedPoints = 0;
        qint64 pointCents = 0;
        const std::optional<qint64> askedPoints = settleScaled(discounts.value(QStringLiteral("usedPoint")), 0);
        if (askedPoints && *askedPoints > 0) {
            if (*askedPoints > maxPoints) {
                valid.refuse(14, QStringLiteral("积分超出本单可用数量"));
            } else {
                usedPoints = *askedPoints;
                pointCents = take(usedPoints * 100 / pointsPerYuan);
            }
        }
        const qint64 userBalance = settleCents(member.value(QStringLiteral("userBalance")));
        const qint64 maxBalance = std::min(userBalance, remaining);
        qint64 balanceCents = 0;
        const std::optional<qint64> askedBalance = settleScaled(discounts.value(QStringLiteral("usedBalance")), 2);
        if (askedBalance && *askedBalance > 0) {
            if (*askedBalance > maxBalance)
                valid.refuse(14, QStringLiteral("余额超出本单可用金额"));
            else
                balanceCents = take(*askedBalance);
        }
        // The excluded part went out of the remainder and came back whole, so orderCents equals
        // the cost minus discountCents. There is no freight in this chain.
        const qint64 discountCents = membershipCents + couponCents + codeCents + pointCents + balanceCents;
        const qint64 orderCents = remaining;

        QJsonArray validCoupons;
        QJsonArray invalidCoupons;
        for (const QJsonValue &value : owned) {
            QJsonObject coupon = value.toObject();
            const bool reachable = settleCents(coupon.value(QStringLiteral("cashTicketCondition"))) <= *cost - excluded;
            coupon.insert(QStringLiteral("isValid"), reachable);
            coupon.insert(QStringLiteral("isSelected"), appliedCoupons.contains(settleText(coupon.value(QStringLiteral("code")))));
            if (!reachable)
                coupon.insert(QStringLiteral("reasonList"), QJsonArray{QStringLiteral("未满足使用门槛")});
            (reachable ? validCoupons : invalidCoupons).append(coupon);
        }

        // Key and track share one serial on a first pricing. An update gets a new key but keeps
        // the track id of the order it names, so CONSUME000002 may still carry TRACKC000001.
        const qint64 serial = nextConsume++;
        const QString key = QStringLiteral("CONSUME%1").arg(serial, 6, 10, QLatin1Char('0'));
        const QString track = before ? before->tradeTrackId : QStringLiteral("TRACKC%1").arg(serial, 6, 10, QLatin1Char('0'));
        // The consume order always allows the commit; refused coupons, points or balance show only
        // in discountActivityValidResult.
        QJsonObject data{
            {"tradeTrackId", track},
            {"confirmOrderKey", key},
            {"orderAmount", settleMoney(orderCents)},
            {"buyerInfo", buyerOf(buyerWid)},
            {"commitOrderSwitches", QJsonObject{{"enableCommit", true}, {"unableFactorList", QJsonArray()}}},
            {"paymentInfo",
             QJsonObject{{"partNotParticipatePromotion", excluded > 0},
                         {"partNotParticipateAmount", settleMoney(excluded)},
                         {"costAmount", settleMoney(*cost)},
                         {"maxUsePoints", maxPoints},
                         {"userPoints", userPoints},
                         {"maxUseBalance", settleMoney(maxBalance)},
                         {"userBalance", settleMoney(userBalance)},
                         {"enableDisplayMembership", isMember},
                         {"useMembership", useMembership},
                         {"enableDisplayCouponCode", true},
                         {"enableDisplayCoupon", isMember},
                         {"enableDisplayPoint", isMember && userPoints > 0},
                         {"enableDisplayBalance", isMember && userBalance > 0},
                         {"discountInfo",
                          QJsonObject{{"totalDiscountAmount", settleMoney(discountCents)},
                                      {"membershipDiscountAmount", settleMoney(membershipCents)},
                                      {"couponDiscountAmount", settleMoney(couponCents)},
                                      {"couponCodeDiscountAmount", settleMoney(codeCents)},
                                      {"pointDiscountAmount", settleMoney(pointCents)},
                                      {"balanceDiscountAmount", settleMoney(balanceCents)},
                                      {"pointDiscountInfo", QJsonObject{{"usedPoints", usedPoints}}},
                                      {"balanceDiscountInfo", QJsonObject{{"usedBalance", settleMoney(balanceCents)}}},
                                      {"membershipDiscountInfo", QJsonObject{{"discountRate", useMembership ? "9.5" : ""}}}}},
                         {"discountCombinationInfo",
                          QJsonObject{{"discountActivityValidResult", valid.json()},
                                      {"validCouponList", validCoupons},
                                      {"invalidCouponList", invalidCoupons},
                                      {"inputCouponList", inputCoupons},
                                      {"inputCouponCodeList", inputCodes}}}}}};
        const bool isSelectGuide = biz.value(QStringLiteral("isSelectGuide")).toBool(true);
        if (isSelectGuide) {
            const qint64 guide = settleNumber(biz.value(QStringLiteral("guideWidId")), settleNumber(wid));
            data.insert(QStringLiteral("confirmOrderBizInfo"), QJsonObject{{"guideInfo", guideRecord(guide, storeId)}});
        }

        ConfirmOrder order;
        order.confirmOrderKey = key;
        order.tradeTrackId = track;
        order.wid = wid;
        order.storeId = storeId;
        order.bizLineType = 3;
        order.buyerWid = buyerWid;
        order.goodsCents = *cost;
        order.discountCents = discountCents;
        order.orderCents = orderCents;
        order.usedPoints = usedPoints;
        order.usedBalanceCents = balanceCents;
        // Read from the earlier order before keep() runs, because adding an order can move or drop
        // the one that before points to.
        order.managerAuthorised = before && before->managerAuthorised;
        order.data = data;
        keep(key, order);
        return settleOk(data);
    }
};

// Reads the fixtures at once, so the directory must be filled before; a missing file gives empty
// data, not an error.
SandboxSettlement::SandboxSettlement(const QString &fixturesDir, SandboxCarts &carts)
    : d(std::make_unique<Private>(fixturesDir, carts))
{
}

// Defined here because std::unique_ptr needs the complete Private to delete it.
SandboxSettlement::~SandboxSettlement() = default;

bool SandboxSettlement::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(UpdateApi) || routeKey == QLatin1String(TicketApi)
           || routeKey == QLatin1String(ConsumeApi);
}

// Holds the lock for the whole request, including the call into the carts and the callbacks, so a
// pricing never sees half-changed state and requests run one after another.
QJsonObject SandboxSettlement::answer(const QString &routeKey, const QJsonObject &body, const QString &wid)
{
    std::lock_guard lock(d->mutex);
    if (routeKey == QLatin1String(UpdateApi))
        return d->answerUpdate(body, wid);
    if (routeKey == QLatin1String(TicketApi))
        return d->answerTicket(body, wid);
    if (routeKey == QLatin1String(ConsumeApi))
        return d->answerConsume(body, wid);
    return settleError("404", QStringLiteral("no such settlement route"));
}

// Returns a copy, which stays valid after the order has been pushed out by newer ones.
std::optional<SandboxSettlement::ConfirmOrder> SandboxSettlement::confirmOrder(const QString &confirmOrderKey) const
{
    std::lock_guard lock(d->mutex);
    const auto it = d->orders.constFind(confirmOrderKey);
    if (it == d->orders.constEnd())
        return std::nullopt;
    return *it;
}

// Marks only the kept order; its stored answer is not rewritten. The mark reaches the cashier with
// the next update that names this key, through previous(). False means the key is unknown or
// already dropped.
bool SandboxSettlement::setManagerAuthorised(const QString &confirmOrderKey)
{
    std::lock_guard lock(d->mutex);
    auto it = d->orders.find(confirmOrderKey);
    if (it == d->orders.end())
        return false;
    it->managerAuthorised = true;
    return true;
}

// Without a check only the range tests in priceWholeOrderDiscount apply. The setting survives
// reset().
void SandboxSettlement::setWholeOrderDiscountCheck(WholeOrderDiscountCheck check)
{
    std::lock_guard lock(d->mutex);
    d->wholeOrderCheck = std::move(check);
}

void SandboxSettlement::setAddressLookup(AddressLookup address, AddressListLookup addresses)
{
    std::lock_guard lock(d->mutex);
    d->addressLookup = std::move(address);
    d->addressesLookup = std::move(addresses);
}

// Lasts until reset() or restoreState(), which clear it through load(); for self-pickup it has no
// effect.
void SandboxSettlement::setDeliveryDatetimeType(qint64 deliveryType, qint64 kind)
{
    std::lock_guard lock(d->mutex);
    d->timeKinds.insert(deliveryType, kind);
}

void SandboxSettlement::setMemberCheck(std::function<bool(qint64)> isMember)
{
    std::lock_guard lock(d->mutex);
    d->memberCheck = std::move(isMember);
}

// Acts on coupons and codes in updates and consume orders alike, from the next request on, until
// load() clears it.
void SandboxSettlement::setRefuseCoupons(bool refuse)
{
    std::lock_guard lock(d->mutex);
    d->refuseCoupons = refuse;
}

QStringList SandboxSettlement::pendingExternalTickets() const
{
    std::lock_guard lock(d->mutex);
    QStringList pending;
    for (const QString &ticket : std::as_const(d->ticketOrder)) {
        if (d->tickets.value(ticket).state == SettleTicket::Pending)
            pending.append(ticket);
    }
    return pending;
}

// Records the outcome of the outside query and returns the message that announces it; nothing is
// sent from here. Pricing waits until the ticket is asked for again through answerTicket. An
// unknown ticket gives nothing.
std::optional<QJsonObject> SandboxSettlement::settleExternalDiscount(const QString &ticket, bool success,
                                                                    const QString &errorMsg)
{
    std::lock_guard lock(d->mutex);
    auto it = d->tickets.find(ticket);
    if (it == d->tickets.end())
        return std::nullopt;
    it->state = success ? SettleTicket::Ready : SettleTicket::Failed;
    it->errorMsg = errorMsg;
    QJsonObject message{{"result", success}, {"ticket", ticket}};
    if (!success && !errorMsg.isEmpty())
        message.insert(QStringLiteral("errorMsg"), errorMsg);
    return QJsonObject{{"kind", "instruction"}, {"type", 4004}, {"message", message}};
}

void SandboxSettlement::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// Numbers go out as texts: wids and cents beyond 2^53 would not survive a JSON double.
QJsonObject SandboxSettlement::state() const
{
    // Tickets, callbacks and test settings are not part of the saved state, only the kept orders
    // and the two counters.
    std::lock_guard lock(d->mutex);
    QJsonObject orders;
    for (auto it = d->orders.cbegin(); it != d->orders.cend(); ++it) {
        const ConfirmOrder &order = it.value();
        orders.insert(it.key(), QJsonObject{{"confirmOrderKey", order.confirmOrderKey},
                                            {"tradeTrackId", order.tradeTrackId},
                                            {"wid", order.wid},
                                            {"storeId", order.storeId},
                                            {"bizLineType", order.bizLineType},
                                            {"buyerWid", QString::number(order.buyerWid)},
                                            {"goodsCents", QString::number(order.goodsCents)},
                                            {"discountCents", QString::number(order.discountCents)},
                                            {"freightCents", QString::number(order.freightCents)},
                                            {"orderCents", QString::number(order.orderCents)},
                                            {"usedPoints", QString::number(order.usedPoints)},
                                            {"usedBalanceCents", QString::number(order.usedBalanceCents)},
                                            {"managerAuthorised", order.managerAuthorised},
                                            {"data", order.data}});
    }
    return {{"orders", orders},
            {"nextTicket", QString::number(d->nextTicket)},
            {"nextConsume", QString::number(d->nextConsume)}};
}

void SandboxSettlement::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    // Starts from freshly loaded fixtures, so orders and tickets from before are gone.
    d->load();
    const QJsonObject orders = state.value(QStringLiteral("orders")).toObject();
    for (auto it = orders.begin(); it != orders.end(); ++it) {
        const QJsonObject json = it.value().toObject();
        ConfirmOrder order;
        order.confirmOrderKey = json.value(QStringLiteral("confirmOrderKey")).toString();
        order.tradeTrackId = json.value(QStringLiteral("tradeTrackId")).toString();
        order.wid = json.value(QStringLiteral("wid")).toString();
        order.storeId = json.value(QStringLiteral("storeId")).toString();
        order.bizLineType = json.value(QStringLiteral("bizLineType")).toInt(6);
        // Reads back the texts that state() wrote; settleNumber takes them at full 64-bit
        // precision.
        order.buyerWid = settleNumber(json.value(QStringLiteral("buyerWid")));
        order.goodsCents = settleNumber(json.value(QStringLiteral("goodsCents")));
        order.discountCents = settleNumber(json.value(QStringLiteral("discountCents")));
        order.freightCents = settleNumber(json.value(QStringLiteral("freightCents")));
        order.orderCents = settleNumber(json.value(QStringLiteral("orderCents")));
        order.usedPoints = settleNumber(json.value(QStringLiteral("usedPoints")));
        order.usedBalanceCents = settleNumber(json.value(QStringLiteral("usedBalanceCents")));
        order.managerAuthorised = json.value(QStringLiteral("managerAuthorised")).toBool();
        order.data = json.value(QStringLiteral("data")).toObject();
        // Goes through keep() so that orderKeys is rebuilt and the limit on kept orders holds for
        // a large saved state too.
        d->keep(it.key(), order);
    }
    // The counters only move forward: with 5 here and 3 saved it stays 5, so a number already
    // given out is not reused.
    d->nextTicket = qMax(d->nextTicket, settleNumber(state.value(QStringLiteral("nextTicket")), 1));
    d->nextConsume = qMax(d->nextConsume, settleNumber(state.value(QStringLiteral("nextConsume")), 1));
}
