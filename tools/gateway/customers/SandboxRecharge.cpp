/*
 * Opens and updates recharge confirmation orders at a store and keeps the balance that paid ones
 * add. A request passes the access, store and customer checks first, then a copy of its order is
 * changed under m_mutex, stored and turned into the answer. Payment goes through orderCents() for
 * the amount due and markPaid() to close the order, and the credit then shows in the balance of
 * later answers. Amounts are compared and summed in whole cents and become decimals only in what
 * is sent out.
 */
#include "SandboxRecharge.h"

#include "SandboxCustomerAccess.h"
#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Cents of an amount sent as a JSON number or as decimal text; none for anything else or for
// more than two decimals.
std::optional<qint64> rechargeCents(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double cents = value.toDouble() * 100;
        const double rounded = std::round(cents);
        // The tolerance absorbs binary rounding: 19.99 * 100 may land a hair off 1999 and still
        // counts, while 0.005 gives 0.5 and is refused. The finite test is needed for NaN, which
        // would slip through both comparisons. Negative numbers pass here, so callers must check
        // the sign.
        if (!std::isfinite(cents) || std::fabs(cents - rounded) > 1e-6 || std::fabs(rounded) > 1e15)
            return std::nullopt;
        return qint64(rounded);
    }
    static const QRegularExpression amount(QStringLiteral("^(\\d{1,12})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = amount.match(value.toString().trimmed());
    if (!value.isString() || !match.hasMatch())
        return std::nullopt;
    // The fraction is padded on the right, so "99.5" reads as 99 * 100 + 50 = 9950 and not 9905;
    // without a fraction the padding yields "00". The pattern has no sign, so negative text never
    // gets this far.
    return match.captured(1).toLongLong() * 100 + match.captured(2).leftJustified(2, QLatin1Char('0')).toLongLong();
}

// Two fixed decimals for messages: 9950 becomes "99.50" and 5 becomes "0.05".
QString rechargeCentsText(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// The plain decimal number of cents, as the server writes amounts (100, 99.5).
QJsonValue rechargeAmount(qint64 cents)
{
    return cents % 100 == 0 ? QJsonValue(cents / 100) : QJsonValue(double(cents) / 100.0);
}

// Reads the amounts of the store's offer, which may be numbers or text. An unreadable one counts
// as 0: as an upper limit that refuses every own amount, as the start of a reward tier it lets
// every amount reach the tier.
qint64 rechargeTextCents(const QJsonValue &value)
{
    return rechargeCents(value.isString() ? value : QJsonValue(SandboxJsonText::text(value))).value_or(0);
}

} // namespace

// Offers are keyed by store id and coupons by coupon id. Both are filled here and only read
// afterwards, which is why answerFor() may look at m_stores before it takes the lock.
SandboxRecharge::SandboxRecharge(const QString &fixturesDir) : m_fixturesDir(fixturesDir)
{
    const QJsonObject fixture = SandboxJsonText::readObject(fixturesDir + QStringLiteral("/recharge.json"));
    m_stores = fixture.value(QStringLiteral("stores")).toObject();
    m_coupons = fixture.value(QStringLiteral("coupons")).toObject();
}

bool SandboxRecharge::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(ConfirmOrderApi);
}

// Drops orders, credits and the key counter; the offers and the guide source stay.
void SandboxRecharge::reset()
{
    std::lock_guard lock(m_mutex);
    m_orders.clear();
    m_added.clear();
    m_next = 1;
    m_lastKey.clear();
}

void SandboxRecharge::setGuideSource(std::function<QJsonArray(const QString &storeId)> source)
{
    std::lock_guard lock(m_mutex);
    m_guideSource = std::move(source);
}

SandboxAnswer SandboxRecharge::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request));
}

// Looks in the guide source first and falls back on the guide named in the customer's own record.
// Takes no lock although it reads m_guideSource, so the caller must hold m_mutex; the source
// itself therefore runs with the mutex held.
std::optional<QJsonObject> SandboxRecharge::guide(const QString &storeId, qint64 wid, const QJsonObject &customer) const
{
    if (m_guideSource) {
        for (const QJsonValue &value : m_guideSource(storeId)) {
            const QJsonObject entry = value.toObject();
            if (SandboxJsonText::integer(entry.value(QStringLiteral("guiderWid")), -1) == wid)
                return entry;
        }
    }
    if (SandboxJsonText::integer(customer.value(QStringLiteral("guiderWid")), -1) == wid)
        return QJsonObject{{"guiderWid", wid}, {"guiderName", customer.value(QStringLiteral("guiderName"))},
                           {"storeId", storeId.toLongLong()}};
    return std::nullopt;
}

QJsonObject SandboxRecharge::answerFor(const RequestContext &request)
{
    QJsonObject param;
    if (auto refusal = SandboxCustomerAccess::refuseRequest(request, &param, SandboxCustomerAccess::Param::Required))
        return *refusal;
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    // The store needs both the right and an offer in the fixture; lacking either gives the same
    // refusal.
    if (!SandboxCustomerBook::storeHolds(m_fixturesDir, store, QLatin1String(RechargeRight)) || !m_stores.contains(store))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("您的账号无充值权限，请联系店长"));
    const QJsonObject offer = m_stores.value(store).toObject();
    for (const char *key : {"bizLineType", "source"}) {
        if (SandboxJsonText::integer(param.value(QLatin1String(key)), -1) != 2)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    }
    qint64 customerWid = 0;
    QJsonObject customer;
    if (auto refusal = SandboxCustomerAccess::refuseCustomerId(m_fixturesDir, request, param.value(QStringLiteral("ecBizWid")),
                                                               QStringLiteral("无权为该客户充值"), &customerWid, &customer))
        return *refusal;

    const QJsonValue bizValue = param.value(QStringLiteral("rechargeBizInfo"));
    // Absent and null both mean an empty object, which is enough to open an order with no amount
    // yet; text, a number or an array is refused.
    if (!bizValue.isUndefined() && !bizValue.isNull() && !bizValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QJsonObject biz = bizValue.toObject();

    // Held until the answer is built, so no other call can pay or change the order between the
    // copy below and the insert at the end. All changes go to the copy, so a refused request
    // leaves the stored order as it was.
    std::lock_guard lock(m_mutex);
    const QString key = SandboxJsonText::text(param.value(QStringLiteral("confirmOrderKey")));
    Order order;
    if (!key.isEmpty()) {
        const auto found = m_orders.constFind(key);
        // An order of another store or account is answered exactly like an unknown key.
        if (found == m_orders.cend() || found->storeId != store || found->accountWid != request.sessionWid)
            return SandboxJsonText::error(NoOrderCode, QStringLiteral("充值确认单不存在"));
        if (found->paid)
            return SandboxJsonText::error(NoOrderCode, QStringLiteral("充值确认单已支付"));
        order = *found;
    }
    order.storeId = store;
    order.accountWid = request.sessionWid;
    // The customer comes from the current request, also for an existing order, and markPaid()
    // credits whoever was stored last.
    order.customerWid = customerWid;

    const QJsonValue balance = biz.value(QStringLiteral("rechargeBalance"));
    // Without an amount the order keeps its earlier one, so a request may change the guide alone.
    if (!balance.isUndefined() && !balance.isNull()) {
        const std::optional<qint64> cents = rechargeCents(balance);
        if (!cents || *cents <= 0)
            return SandboxJsonText::error(AmountRefusedCode, QStringLiteral("充值金额不正确"));
        const bool own = biz.value(QStringLiteral("isUserDefined")).toBool();
        if (own) {
            const qint64 low = rechargeTextCents(offer.value(QStringLiteral("minRechargeBalance")));
            const qint64 high = rechargeTextCents(offer.value(QStringLiteral("maxRechargeBalance")));
            if (!offer.value(QStringLiteral("isOpenCustomAmount")).toBool())
                return SandboxJsonText::error(AmountRefusedCode, QStringLiteral("不支持自定义充值金额"));
            // Both limits are included: with limits of 1 and 5000, 0.99 is 99 cents and refused,
            // while 5000 is 500000 cents and accepted.
            if (*cents < low || *cents > high)
                return SandboxJsonText::error(AmountRefusedCode, QStringLiteral("充值金额需在%1~%2元之间")
                                                                     .arg(rechargeCentsText(low), rechargeCentsText(high)));
        } else {
            bool offered = false;
            // Comparing cents makes 100, "100" and "100.00" the same offered amount.
            for (const QJsonValue &fixed : offer.value(QStringLiteral("fixedAmounts")).toArray())
                offered = offered || rechargeTextCents(fixed) == *cents;
            if (!offered)
                return SandboxJsonText::error(AmountRefusedCode, QStringLiteral("该充值金额不可用"));
        }
        order.cents = *cents;
        order.isUserDefined = own;
    }
    const QJsonValue guideValue = biz.value(QStringLiteral("guideWidId"));
    // An absent guide keeps the earlier choice, 0 clears it, and any other id must be found by
    // guide().
    if (!guideValue.isUndefined() && !guideValue.isNull()) {
        const qint64 guideWid = SandboxJsonText::integer(guideValue, -1);
        if (guideWid < 0)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("导购编号不正确"));
        if (guideWid != 0 && !guide(store, guideWid, customer))
            return SandboxJsonText::error(NoGuideCode, QStringLiteral("该导购不存在"));
        order.guideWid = guideWid;
    }
    // Numbered only after every check has passed, so a refused request uses up no number. Store
    // 7002 with m_next at 3 gives "RC700200003"; an existing order keeps its key.
    if (order.key.isEmpty()) {
        order.key = QStringLiteral("RC%1%2").arg(store).arg(m_next++, 5, 10, QLatin1Char('0'));
        m_lastKey = order.key;
    }
    m_orders.insert(order.key, order);
    return SandboxJsonText::success(orderAnswer(order, customer));
}

// Builds the answer from the stored order, the store's offer and the customer's record. It reads
// m_added and calls guide() without locking, so m_mutex must already be held.
QJsonObject SandboxRecharge::orderAnswer(const Order &order, const QJsonObject &customer) const
{
    const QJsonObject offer = m_stores.value(order.storeId).toObject();
    QJsonArray amounts;
    for (const QJsonValue &fixed : offer.value(QStringLiteral("fixedAmounts")).toArray()) {
        const qint64 cents = rechargeTextCents(fixed);
        amounts.append(QJsonObject{{"fixedAmount", rechargeAmount(cents)},
                                   {"isSelected", !order.isUserDefined && order.cents == cents}});
    }
    QJsonArray activities;
    for (const QJsonValue &value : offer.value(QStringLiteral("activities")).toArray()) {
        QJsonArray details;
        for (const QJsonValue &detail : value.toObject().value(QStringLiteral("details")).toArray())
            details.append(QJsonObject{{"awardDetailInfo", detail}});
        activities.append(QJsonObject{{"name", value.toObject().value(QStringLiteral("name"))}, {"activityDetailList", details}});
    }
    QJsonObject reward{{"rewardPoints", 0}, {"rewardBalance", 0}, {"rewardGrowth", 0}, {"rewardCouponList", QJsonArray()}};
    if (order.cents) {
        for (const QJsonValue &value : offer.value(QStringLiteral("rewards")).toArray()) {
            const QJsonObject tier = value.toObject();
            // Each tier reached replaces the one before, so rewards do not add up and the fixture
            // must list tiers by rising "from". With tiers from 100 and 500, paying 300 earns the
            // first and 600 only the second.
            if (rechargeTextCents(tier.value(QStringLiteral("from"))) > *order.cents)
                continue;
            QJsonArray coupons;
            // Ids are turned into text because the coupon table has text keys; an id it lacks adds
            // an empty object.
            for (const QJsonValue &id : tier.value(QStringLiteral("coupons")).toArray())
                coupons.append(m_coupons.value(SandboxJsonText::text(id)).toObject());
            reward = QJsonObject{{"rewardPoints", tier.value(QStringLiteral("rewardPoints"))},
                                 {"rewardBalance", rechargeAmount(rechargeTextCents(tier.value(QStringLiteral("rewardBalance"))))},
                                 {"rewardGrowth", tier.value(QStringLiteral("rewardGrowth"))},
                                 {"rewardCouponList", coupons}};
        }
    }
    // The record's balance is in cents, unlike the offer's amounts: 12050 plus a paid 10000 is
    // 22050, sent as 220.5.
    const qint64 balanceCents = SandboxJsonText::integer(customer.value(QStringLiteral("balance")), 0)
                                + m_added.value(order.customerWid);
    QJsonObject guideInfo;
    if (order.guideWid != 0) {
        // The source may have stopped listing the guide since the order was stored; the answer
        // then still carries the guide's id and the store, without the name and the other details.
        const QJsonObject entry = guide(order.storeId, order.guideWid, customer).value_or(QJsonObject());
        guideInfo = QJsonObject{{"guideWid", order.guideWid},
                                {"guideName", entry.value(QStringLiteral("guiderName"))},
                                {"jobNumber", entry.value(QStringLiteral("jobNumber"))},
                                {"guiderPhone", entry.value(QStringLiteral("guiderPhone"))},
                                {"storeName", entry.value(QStringLiteral("storeName"))},
                                {"storeId", order.storeId.toLongLong()}};
    }
    const QJsonObject biz{
        {"isOpenGuide", offer.value(QStringLiteral("isOpenGuide")).toBool()},
        {"guideInfoVO", guideInfo},
        {"fixedAmountList", amounts},
        {"minRechargeBalance", rechargeAmount(rechargeTextCents(offer.value(QStringLiteral("minRechargeBalance"))))},
        {"maxRechargeBalance", rechargeAmount(rechargeTextCents(offer.value(QStringLiteral("maxRechargeBalance"))))},
        {"currentBalance", rechargeAmount(balanceCents)},
        {"isOpenCustomAmount", offer.value(QStringLiteral("isOpenCustomAmount")).toBool()},
        {"availableRechargeActivityList", activities},
        {"rewardInfo", reward},
    };
    return QJsonObject{
        {"confirmOrderKey", order.key},
        {"tradeTrackId", QStringLiteral("TT") + order.key},
        {"buyerInfo", QJsonObject{{"wid", order.customerWid}, {"nickname", customer.value(QStringLiteral("nickname"))},
                                  {"mobileNo", customer.value(QStringLiteral("phone"))},
                                  {"currentBalance", rechargeAmount(balanceCents)}}},
        {"merchantInfo", QJsonObject{{"operatorWid", order.accountWid}, {"operatorId", order.accountWid}}},
        {"confirmOrderBizInfo", biz},
        {"validBizResult", QJsonObject{{"validSuccess", true}, {"validBizType", 0}}},
    };
}

// None covers three cases: an unknown key, an order already paid and one without an amount.
std::optional<qint64> SandboxRecharge::orderCents(const QString &key) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_orders.constFind(key);
    if (found == m_orders.cend() || found->paid)
        return std::nullopt;
    return found->cents;
}

// Unlike orderCents(), this also shows paid orders; "cents" is null while no amount is set.
QJsonObject SandboxRecharge::order(const QString &key) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_orders.constFind(key);
    if (found == m_orders.cend())
        return {};
    return QJsonObject{{"key", found->key}, {"storeId", found->storeId}, {"accountWid", found->accountWid},
                       {"customerWid", found->customerWid}, {"cents", found->cents ? QJsonValue(*found->cents) : QJsonValue()},
                       {"isUserDefined", found->isUserDefined}, {"guideWid", found->guideWid}, {"paid", found->paid}};
}

void SandboxRecharge::markPaid(const QString &key)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_orders.find(key);
    // A paid order returns early, so a repeated call cannot credit the customer twice.
    if (found == m_orders.end() || found->paid)
        return;
    found->paid = true;
    m_added[found->customerWid] += found->cents.value_or(0);
}

// Only what paid orders added, without the balance in the customer's record.
qint64 SandboxRecharge::addedBalanceCents(qint64 customerWid) const
{
    std::lock_guard lock(m_mutex);
    return m_added.value(customerWid);
}

// Stores an order directly, without the checks on right, customer and amount that answerFor()
// makes, so those are up to the caller. It draws on the same counter, which keeps its keys apart
// from those of the route.
QString SandboxRecharge::open(const QString &storeId, const QString &accountWid, qint64 customerWid, qint64 cents)
{
    std::lock_guard lock(m_mutex);
    Order order;
    order.key = QStringLiteral("RC%1%2").arg(storeId).arg(m_next++, 5, 10, QLatin1Char('0'));
    order.storeId = storeId;
    order.accountWid = accountWid;
    order.customerWid = customerWid;
    order.cents = cents;
    m_orders.insert(order.key, order);
    m_lastKey = order.key;
    return order.key;
}

QString SandboxRecharge::lastKey() const
{
    std::lock_guard lock(m_mutex);
    return m_lastKey;
}

// Ids and cents are written as text because a JSON number held as a double loses exactness above
// 2^53. The last key is not saved, so lastKey() is empty after a restore until a new order is
// opened.
QJsonObject SandboxRecharge::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonArray orders;
    for (const Order &order : m_orders)
        orders.append(QJsonObject{{"key", order.key}, {"storeId", order.storeId}, {"accountWid", order.accountWid},
                                  {"customerWid", QString::number(order.customerWid)},
                                  {"cents", order.cents ? QJsonValue(QString::number(*order.cents)) : QJsonValue()},
                                  {"isUserDefined", order.isUserDefined}, {"guideWid", QString::number(order.guideWid)},
                                  {"paid", order.paid}});
    QJsonObject added;
    for (auto it = m_added.cbegin(); it != m_added.cend(); ++it)
        added.insert(QString::number(it.key()), QString::number(it.value()));
    return QJsonObject{{"orders", orders}, {"added", added}, {"next", QString::number(m_next)}};
}

void SandboxRecharge::restoreState(const QJsonObject &state)
{
    // reset() locks m_mutex itself, so it has to finish before the lock below is taken.
    reset();
    std::lock_guard lock(m_mutex);
    for (const QJsonValue &value : state.value(QStringLiteral("orders")).toArray()) {
        const QJsonObject entry = value.toObject();
        Order order;
        order.key = entry.value(QStringLiteral("key")).toString();
        if (!order.key.startsWith(QLatin1String("RC")))
            continue;
        order.storeId = entry.value(QStringLiteral("storeId")).toString();
        order.accountWid = entry.value(QStringLiteral("accountWid")).toString();
        order.customerWid = SandboxJsonText::integer(entry.value(QStringLiteral("customerWid")), 0);
        // -1 stands for a missing or null amount, which leaves the order without one.
        const qint64 cents = SandboxJsonText::integer(entry.value(QStringLiteral("cents")), -1);
        if (cents >= 0)
            order.cents = cents;
        order.isUserDefined = entry.value(QStringLiteral("isUserDefined")).toBool();
        order.guideWid = SandboxJsonText::integer(entry.value(QStringLiteral("guideWid")), 0);
        order.paid = entry.value(QStringLiteral("paid")).toBool();
        m_orders.insert(order.key, order);
    }
    const QJsonObject added = state.value(QStringLiteral("added")).toObject();
    for (auto it = added.begin(); it != added.end(); ++it)
        m_added.insert(it.key().toLongLong(), SandboxJsonText::integer(it.value(), 0));
    // Continuing the saved count keeps new keys from overwriting restored orders; anything below 1
    // is raised to 1.
    m_next = qMax<qint64>(1, SandboxJsonText::integer(state.value(QStringLiteral("next")), 1));
}
