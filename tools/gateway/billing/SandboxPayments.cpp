/*
 * Plays the payment server for counter sales, recharges and membership openings: it commits
 * orders, takes payments for them and prints their receipts. answer strips the route prefix, takes
 * the one mutex and hands the request's "param" to the Private method for that route. commit
 * creates an order with one trade id per payment method; pay accepts only the current ids, refresh
 * replaces them, and settlePayment ends a payment left pending. Other services are reached through
 * callbacks that run while the mutex is held, so a callback must not call back into this class.
 * state and restoreState carry methods, orders and the number counter across a restart.
 */
#include "SandboxPayments.h"

#include <QHash>
#include <QJsonDocument>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <mutex>

namespace {
// Route keys as they read after payRoute; handles and answer both list them, so a new route has to
// be added in both.
const QString kPayAbilityApi = QStringLiteral("ZODud.billing.queryPaymentAbilityList");
const QString kPayCommitApi = QStringLiteral("ZODud.billing.commitOrder");
const QString kPayRechargeCommitApi = QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder");
const QString kPayReceiptApi = QStringLiteral("ZODud.guideCommon.printReceipt");
const QString kPayRechargePayApi = QStringLiteral("ZODud.recharge.payOrder");
const QString kPayMethodListApi = QStringLiteral("ZODud.billing.queryPaymentMethodList");
const QString kPayStatusApi = QStringLiteral("ZODud.billing.getPaymentStatusInfo");
const QString kPayOperateRoute = QStringLiteral("/ec/guideOpenBill/payOperate");
const QString kPayFinishRoute = QStringLiteral("/ec/guideOpenBill/queryFinishInfo");
const QString kPayCancelRoute = QStringLiteral("/ec/order/cancelOrder");

// The product codes that get special treatment: 888 and 301 are paid as soon as they are
// committed, 999 is refused for recharge-like orders, and 1005 and 3001 need a scanned code in
// pay.
constexpr qint64 kPayCash = 888;
constexpr qint64 kPayConfirm = 301;
constexpr qint64 kPaySendCustomer = 999;
constexpr qint64 kPayCode = 1005;
// Not among the default methods, so it can be paid with only after setPaymentMethods or
// restoreState has brought in a method with this code.
constexpr qint64 kPayCodeOther = 3001;

// Lets both spellings of a route meet one constant: "/zodud/ec/order/cancelOrder" becomes
// "/ec/order/cancelOrder". The slash is part of the test but not of the cut, so the result keeps
// its leading slash and a route such as "/zodudx/a" stays whole.
QString payRoute(const QString &routeKey)
{
    static const QString prefix = QStringLiteral("/zodud");
    return routeKey.startsWith(prefix + QLatin1Char('/')) ? routeKey.mid(prefix.size()) : routeKey;
}

QJsonObject payOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject payError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

// Brings a field to one text form whether it was sent as text or number, so 9 and " 9 " compare
// equal to "9". Null, missing, array and object values all become the empty text.
QString payText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().trimmed();
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Below 9e15, which is under 2^53, a double holds whole numbers exactly, so they are
        // written in plain digits; the general format could give an exponent, which payInteger
        // could not read.
        if (std::floor(number) == number && std::fabs(number) < 9e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 17);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

// Accepts 301 and "301" alike. 1.5, an empty text or a missing field gives none, which lets
// callers tell an unreadable number from a real 0.
std::optional<qint64> payInteger(const QJsonValue &value)
{
    bool ok = false;
    const qint64 number = payText(value).toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// An amount in whole cents; none for anything that is not an amount of at most two decimals.
std::optional<qint64> payCents(const QJsonValue &value)
{
    if (value.isDouble()) {
        // Binary fractions miss whole cents slightly: 19.99 * 100 comes out just under 1999 and is
        // rounded to it. 1.005 lies half a cent from the nearest whole cent, far beyond the
        // tolerance, and is refused instead of rounded.
        const double cents = value.toDouble() * 100;
        const double rounded = std::round(cents);
        if (std::fabs(cents - rounded) > 1e-6)
            return std::nullopt;
        return qint64(rounded);
    }
    static const QRegularExpression amount(QStringLiteral("^(-?)(\\d+)(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = amount.match(payText(value));
    if (!match.hasMatch())
        return std::nullopt;
    // The decimals are filled up on the right, so in "12.5" the "5" becomes "50" and the result is
    // 1250, not 1205. Without decimals the group is empty and fills up to "00".
    const qint64 cents = match.captured(2).toLongLong() * 100 + match.captured(3).leftJustified(2, QLatin1Char('0')).toLongLong();
    // The sign is matched apart from the digits because "-0" would read as 0 and "-0.05" would
    // turn positive.
    return match.captured(1).isEmpty() ? cents : -cents;
}

// Sign and digits are written separately, since integer division drops the sign of small amounts:
// -5 / 100 is 0, yet the text has to be "-0.05". The cents are padded to two digits, so 1205 gives
// "12.05".
QString payCentsText(qint64 cents)
{
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? "-" : "").arg(std::abs(cents) / 100).arg(std::abs(cents) % 100, 2, 10, QLatin1Char('0'));
}

// The methods in force after load. One of them carries its code as "productNo" and the others as
// "productCode", so code that looks for a method goes through payMethodCode instead of reading
// either field itself.
QJsonArray payDefaultMethods()
{
    const QJsonArray shares{
        QJsonObject{{"shareLinkType", 1}, {"shareUrl", "https://applet.sandbox.invalid/pay"}},
        QJsonObject{{"shareLinkType", 0}, {"shareUrl", "https://mp.sandbox.invalid/pay"}},
    };
    return {
        QJsonObject{{"paymentMethodId", 11}, {"paymentType", 1}, {"productCode", kPayCash}, {"financePaymentMode", "CASH"},
                    {"paymentMethodName", "现金收款"}, {"paymentMethodDes", ""}, {"iconUrl", "{{GATEWAY}}/download/pay_cash.png"}},
        QJsonObject{{"paymentMethodId", 12}, {"paymentType", 2}, {"productCode", kPayCode}, {"financePaymentMode", "BARCODE"},
                    {"paymentMethodName", "扫码收款"}, {"paymentMethodDes", "扫描顾客的付款码"}, {"iconUrl", "{{GATEWAY}}/download/pay_scan.png"}},
        QJsonObject{{"paymentMethodId", 13}, {"paymentType", 3}, {"productNo", kPaySendCustomer}, {"financePaymentMode", "ONLINE"},
                    {"paymentMethodName", "发送给顾客"}, {"paymentMethodDes", "顾客在小程序或公众号中支付"}, {"iconUrl", "{{GATEWAY}}/download/pay_send.png"},
                    {"shareInfoList", shares}},
        QJsonObject{{"paymentMethodId", 14}, {"paymentType", 4}, {"productCode", kPayConfirm}, {"financePaymentMode", "OFFLINE"},
                    {"paymentMethodName", "记账收款"}, {"paymentMethodDes", ""}, {"iconUrl", "{{GATEWAY}}/download/pay_credit.png"}},
    };
}

// "productNo" counts only when "productCode" is missing or null; a "productCode" that is present
// but unreadable gives 0. 0 therefore stands for "no usable code", and commit refuses it for any
// order with an amount.
qint64 payMethodCode(const QJsonObject &method)
{
    const QJsonValue code = method.value(QStringLiteral("productCode"));
    return payInteger(code.isUndefined() || code.isNull() ? method.value(QStringLiteral("productNo")) : code).value_or(0);
}
} // namespace

// The data behind the service and the work on it. No method here locks: the public methods hold
// the mutex around each call, and since std::mutex is not recursive, locking again inside would
// hang.
struct SandboxPayments::Private
{
    // One committed order. Money is kept in whole cents so that comparing amounts is exact.
    struct Order
    {
        qint64 parentOrderNo = 0;
        qint64 orderNo = 0;
        qint64 pid = 0;
        qint64 storeId = 0;
        qint64 cents = 0;
        qint64 bizLineType = 0;
        qint64 sourceType = 0;
        // The method chosen at commit. pay leaves it alone even when another method is used, and
        // status, finish and receipt report by this code.
        qint64 productCode = 0;
        // The card template a membership opening pays for; 0 for other orders.
        qint64 memberCardTemplateId = 0;
        QString wid;
        QString tradeTrackId;
        QString status; // unpaid, paying, paid, cancelled
        // The recharge confirm order a recharge (source 2) pays for; empty for other orders.
        QString confirmOrderKey;
        // What a counter sale sold, for its receipt (empty for recharge-like orders).
        QJsonObject sale;
        // How often the trade ids were issued; it ends each id, which keeps ids of different
        // rounds distinct.
        int generation = 0;
        QMap<qint64, QString> tradeIds; // by product code
        // Ids replaced by renew. pay no longer takes them, but a status query or a receipt request
        // that still holds one finds the order.
        QStringList oldTradeIds;
    };

    mutable std::mutex mutex;
    QJsonArray methods;
    // Sorted by number, which is what lets lastParentOrderNo read the highest one off the end.
    QMap<qint64, Order> orders; // by parent order number
    qint64 nextNumber = 0;
    // Set by refuseNextCommit and used up by the first commit that gets as far as looking at it.
    std::optional<QJsonObject> refusal;
    // The recharge service's confirm orders: the cents a commit must carry, and its paid report.
    std::function<std::optional<qint64>(const QString &key)> rechargeCents;
    std::function<void(const QString &key)> rechargePaid;
    // Asked once at commit by confirm order key; the result is stored in the order, so a receipt
    // does not depend on the confirm order still existing.
    std::function<std::optional<QJsonObject>(const QString &key)> saleOf;
    std::function<QString(qint64)> storeName;
    // The record of an order this service did not commit (the order list's), or none.
    std::function<std::optional<QJsonObject>(qint64 orderNo)> otherOrder;

    // A paid recharge tells the recharge service (once per order: paid is final).
    void reportPaid(const Order &order) const
    {
        // Callers may call this after any status change: an order that is not paid, not a recharge
        // or without a key is passed over. settlePayment relies on that when a payment failed.
        if (rechargePaid && order.sourceType == 2 && !order.confirmOrderKey.isEmpty() && order.status == QLatin1String("paid"))
            rechargePaid(order.confirmOrderKey);
    }
    bool requireCheck = false;
    // The check opened last, by either way of checking. checkConfirmed belongs to the built-in way
    // alone; with both callbacks set, agreedCheck is asked instead.
    QString checkToken;
    bool checkConfirmed = false;
    std::function<QJsonObject(const QString &, const QString &)> openCheck;
    std::function<bool(const QString &)> agreedCheck;

    // Puts all data back to the start but leaves the callbacks, so the links to other services
    // outlive reset and restoreState. The counter starts from a fixed number, so the same commits
    // after a reset get the same order numbers.
    void load()
    {
        methods = payDefaultMethods();
        orders.clear();
        nextNumber = 2612180001;
        refusal.reset();
        requireCheck = false;
        checkToken.clear();
        checkConfirmed = false;
    }

    // Looks the code up in the methods in force now, which need not be those an older order was
    // committed with. When a code occurs twice, the first entry wins.
    std::optional<QJsonObject> method(qint64 code) const
    {
        for (const QJsonValue &entry : methods) {
            if (payMethodCode(entry.toObject()) == code)
                return entry.toObject();
        }
        return std::nullopt;
    }

    // Issues a new trade id for each method in force and retires the old ones. Order 2612180001
    // first gets "TR2612180001-888-1" for cash, and after a refresh "TR2612180001-888-2".
    // parentOrderNo has to be set before, because it is part of the id.
    void renew(Order &order)
    {
        order.generation += 1;
        for (const QString &old : std::as_const(order.tradeIds))
            order.oldTradeIds.append(old);
        order.tradeIds.clear();
        for (const QJsonValue &entry : std::as_const(methods)) {
            const qint64 code = payMethodCode(entry.toObject());
            order.tradeIds.insert(code, QStringLiteral("TR%1-%2-%3").arg(order.parentOrderNo).arg(code).arg(order.generation));
        }
    }

    // The methods with this order's trade ids filled in. Call it after renew, as commit and
    // refresh do: a method set since the last renewal has no id yet and would go out with an empty
    // one.
    QJsonArray orderMethods(const Order &order) const
    {
        QJsonArray list;
        for (const QJsonValue &entry : methods) {
            QJsonObject method = entry.toObject();
            const qint64 code = payMethodCode(method);
            method.insert(QStringLiteral("tradeId"), order.tradeIds.value(code));
            method.insert(QStringLiteral("partnerMode"), 2);
            // Derived from the method's own id, so method 11 gets payment id 511 in every order.
            method.insert(QStringLiteral("paymentId"), 500 + method.value(QStringLiteral("paymentMethodId")).toInt());
            list.append(method);
        }
        return list;
    }

    static QJsonObject orderInfo(const Order &order)
    {
        return {{"parentOrderNo", order.parentOrderNo},
                {"orderList", QJsonArray{QJsonObject{{"pid", order.pid}, {"orderNo", order.orderNo}}}}};
    }

    // Takes either number of an order, so 2612180001 and 26121800011 lead to the same one. Callers
    // pass -1 for a number they could not read, which matches no number given out here. The
    // pointer leads into the map and is good only while the mutex is held.
    Order *findByNumber(qint64 number)
    {
        for (Order &order : orders) {
            if (order.parentOrderNo == number || order.orderNo == number)
                return &order;
        }
        return nullptr;
    }

    Order *findByTradeId(const QString &tradeId)
    {
        for (Order &order : orders) {
            // Retired ids count too, so a client that missed a refresh can still ask about its
            // order.
            if (order.tradeIds.values().contains(tradeId) || order.oldTradeIds.contains(tradeId))
                return &order;
        }
        return nullptr;
    }

    static bool lineMatches(const Order &order, const QJsonValue &line)
    {
        // An unreadable or missing line is none and equals no number, so it counts as a mismatch.
        return payInteger(line) == order.bizLineType;
    }

    // The methods before any order exists, hence without trade ids. Channel and scene have to be 9
    // and 2 but may be sent as number or text.
    QJsonObject abilities(const QJsonObject &param) const
    {
        if (payText(param.value(QStringLiteral("channelType"))) != QLatin1String("9")
            || payText(param.value(QStringLiteral("sceneSource"))) != QLatin1String("2"))
            return payError(BadRequestCode, QStringLiteral("参数错误"));
        QJsonArray list;
        for (const QJsonValue &entry : methods)
            list.append(entry);
        return payOk(QJsonObject{{"paymentAbilityList", list}});
    }

    // Checks the request, then the forced refusal, then the balance check, and only then creates
    // the order. Everything that returns early leaves no order and uses up no number. The refusal
    // and the open balance check are answered with errcode 0, so a client has to read the fields
    // inside "data" to learn that nothing was committed.
    QJsonObject commit(const QJsonObject &param, bool rechargeLike, const QString &wid)
    {
        if (payText(param.value(QStringLiteral("channelType"))) != QLatin1String("9")
            || payText(param.value(QStringLiteral("sceneSource"))) != QLatin1String("2"))
            return payError(BadRequestCode, QStringLiteral("参数错误"));
        const qint64 source = payInteger(param.value(QStringLiteral("sourceType"))).value_or(0);
        const qint64 line = payInteger(param.value(QStringLiteral("bizLineType"))).value_or(0);
        const bool lineFits = rechargeLike ? (source == 2 && line == 2) || (source == 3 && line == 8)
                                           : (source == 0 || source == 1) && (line == 6 || line == 11 || line == 3);
        if (!lineFits)
            return payError(BadRequestCode, QStringLiteral("订单来源与业务线不符"));
        if (!rechargeLike && payText(param.value(QStringLiteral("confirmOrderKey"))).isEmpty())
            return payError(BadRequestCode, QStringLiteral("确认单不存在"));
        // An order without an amount has nothing to collect.
        const QJsonValue amount = param.value(QStringLiteral("orderAmount"));
        const std::optional<qint64> cents = amount.isUndefined() || amount.isNull() ? 0 : payCents(amount);
        if (!cents || *cents < 0)
            return payError(BadRequestCode, QStringLiteral("订单金额错误"));
        qint64 code = payInteger(param.value(QStringLiteral("productCode"))).value_or(0);
        // A recharge-like request may name its method one level down, in "paymentMethodInfo"; the
        // outer field wins when it holds a usable code.
        if (rechargeLike && code == 0)
            code = payInteger(param.value(QStringLiteral("paymentMethodInfo")).toObject().value(QStringLiteral("productCode"))).value_or(0);
        // A recharge pays the confirm order the server priced: its amount, not the body's word.
        // Nothing collected pays no confirm order (so none is marked paid).
        const QString rechargeKey = source == 2 && *cents > 0 ? payText(param.value(QStringLiteral("confirmOrderKey"))) : QString();
        // Without the callback the key is taken unchecked. With it, an empty key is refused
        // without asking, and the amounts have to agree to the cent.
        if (rechargeLike && source == 2 && *cents > 0 && rechargeCents) {
            const std::optional<qint64> priced = rechargeKey.isEmpty() ? std::nullopt : rechargeCents(rechargeKey);
            if (!priced)
                return payError(NoOrderCode, QStringLiteral("充值确认单不存在或已支付"));
            if (*priced != *cents)
                return payError(AmountMismatchCode, QStringLiteral("充值金额与确认单不一致"));
        }
        // Code 0 is tested by itself because a listed method without a readable code also counts
        // as 0 and would be found. A zero amount needs no method at all.
        if (*cents > 0 && (code == 0 || !method(code)))
            return payError(NoMethodCode, QStringLiteral("支付方式不可用"));
        if (rechargeLike && code == kPaySendCustomer)
            return payError(NoMethodCode, QStringLiteral("支付方式不可用"));
        // Reached only by requests that passed the checks above, so a faulty commit does not use
        // the refusal up. It is copied before the reset because it is still needed for the answer.
        if (refusal) {
            const QJsonObject switches = *refusal;
            refusal.reset();
            return payOk(QJsonObject{{"commitOrderSwitches", switches}});
        }
        const QString sentToken = payText(param.value(QStringLiteral("checkToken")));
        // Used only when both callbacks are set; with one missing, the built-in check below takes
        // over.
        if (requireCheck && openCheck && agreedCheck) {
            // Each commit without an agreed token opens another check, so the token to confirm is
            // the one in the latest answer.
            if (sentToken.isEmpty() || !agreedCheck(sentToken)) {
                const QJsonObject info = openCheck(QStringLiteral("100"), QStringLiteral("5.00"));
                checkToken = info.value(QStringLiteral("checkToken")).toString();
                return payOk(QJsonObject{{"validBizResult", QJsonObject{{"validSuccess", false}, {"validBizType", 1}, {"validBizInfo", info}}},
                                         {"commitOrderSwitches", QJsonObject{{"enableCommit", true}}}});
            }
        } else if (requireCheck && !(checkConfirmed && sentToken == checkToken)) {
            // A token the customer has not confirmed starts (or keeps) a check.
            if (checkToken.isEmpty() || payText(param.value(QStringLiteral("checkToken"))) != checkToken) {
                // "CK" and eight hex digits, padded with zeros. Reached when the request brings no
                // token or another one; repeating the open token skips this, so a client that asks
                // again keeps the check the customer is looking at.
                checkToken = QStringLiteral("CK%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
                checkConfirmed = false;
            }
            const QJsonObject info{
                {"checkToken", checkToken},
                {"point", 100},
                {"balance", "5.00"},
                {"qrCodeUrlList", QJsonArray{QJsonObject{{"qrcodeUrl", "https://check.sandbox.invalid/" + checkToken},
                                                         {"channel", 1},
                                                         {"channelName", "微信"}}}},
            };
            return payOk(QJsonObject{{"validBizResult", QJsonObject{{"validSuccess", false}, {"validBizType", 1}, {"validBizInfo", info}}},
                                     {"commitOrderSwitches", QJsonObject{{"enableCommit", true}}}});
        }

        Order order;
        order.parentOrderNo = nextNumber++;
        // The order number is the parent number with a 1 appended: 2612180001 gives 26121800011.
        // It never equals a parent number of the same length, so findByNumber can search both.
        order.orderNo = order.parentOrderNo * 10 + 1;
        order.pid = 1;
        order.storeId = 7001;
        order.cents = *cents;
        order.bizLineType = line;
        order.sourceType = source;
        order.productCode = code;
        order.tradeTrackId = payText(param.value(QStringLiteral("tradeTrackId")));
        order.wid = payText(param.value(QStringLiteral("buyerInfo")).toObject().value(QStringLiteral("wid")));
        // Each missing level reads as an empty object, so the chain needs no checks and ends at 0
        // for orders that open no card.
        order.memberCardTemplateId = payInteger(param.value(QStringLiteral("rechargeInfo")).toObject()
                                                    .value(QStringLiteral("openCardRequestVo")).toObject()
                                                    .value(QStringLiteral("memberCardTemplateId"))).value_or(0);
        // The buyer named in the request goes before the one the caller passed in.
        if (order.wid.isEmpty())
            order.wid = wid;
        if (!rechargeLike && saleOf) {
            // An unknown key does not stop the commit; the order keeps the default store and its
            // receipt has no goods lines.
            if (const std::optional<QJsonObject> sale = saleOf(payText(param.value(QStringLiteral("confirmOrderKey"))))) {
                order.sale = *sale;
                order.storeId = payInteger(sale->value(QStringLiteral("storeId"))).value_or(order.storeId);
            }
        }
        // Nothing to collect, cash and the offline method are settled at once. The rest stay
        // unpaid until pay or settlePayment.
        const bool finished = *cents == 0 || code == kPayCash || code == kPayConfirm;
        order.status = finished ? QStringLiteral("paid") : QStringLiteral("unpaid");
        order.confirmOrderKey = rechargeKey;
        // Status, source and key have to be set by now, since reportPaid decides by them.
        reportPaid(order);
        // Comes before the insert because the map stores a copy: ids issued afterwards would be in
        // the answer but not in the stored order, and pay would refuse them.
        renew(order);
        orders.insert(order.parentOrderNo, order);
        if (requireCheck)
            checkToken.clear();

        const QJsonObject data{
            {"isJumpToOrderFinishPage", finished},
            {"orderInfo", orderInfo(order)},
            {"paymentInfo", QJsonObject{{"pid", order.pid},
                                        {"storeId", order.storeId},
                                        {"paymentAmount", payCentsText(order.cents)},
                                        {"paymentMethodList", orderMethods(order)}}},
            {"ecBizWid", order.wid},
            {"validBizResult", QJsonObject{{"validSuccess", true}}},
            {"commitOrderSwitches", QJsonObject{{"enableCommit", true}, {"unableFactorList", QJsonArray()}}},
        };
        return payOk(data);
    }

    // Takes a payment by cash or scanned code. The order's state is looked at before amount and
    // trade id, so a closed order is reported as closed even when the rest of the request is
    // outdated. Each refusal returns before the order is changed.
    QJsonObject pay(const QJsonObject &param, bool rechargeRoute)
    {
        Order *order = findByNumber(payInteger(param.value(QStringLiteral("parentOrderNo"))).value_or(-1));
        if (!order)
            return payError(NoOrderCode, QStringLiteral("订单不存在"));
        const bool rechargeLike = order->sourceType == 2 || order->sourceType == 3;
        // Sources 2 and 3 are paid on the recharge route and the others on the counter route;
        // either kind on the wrong route is refused.
        if (rechargeLike != rechargeRoute)
            return payError(BadRequestCode, QStringLiteral("订单类型不符"));
        const QJsonValue line = param.value(QStringLiteral("bizLineType"));
        if (rechargeRoute || order->bizLineType == 11 ? !lineMatches(*order, line) : !line.isUndefined())
            return payError(WrongLineCode, QStringLiteral("业务线不匹配"));
        if (order->status == QLatin1String("cancelled"))
            return payError(OrderClosedCode, QStringLiteral("订单已取消"));
        if (order->status == QLatin1String("paid"))
            return payError(AlreadyPaidCode, QStringLiteral("订单已支付"));
        if (payText(param.value(QStringLiteral("channelType"))) != QLatin1String("9"))
            return payError(BadRequestCode, QStringLiteral("参数错误"));
        // An unreadable amount is none and equals no cents, so it ends here as a mismatch. 12.5
        // and "12.50" both give 1250 and pass.
        if (payCents(param.value(QStringLiteral("payAmount"))) != order->cents)
            return payError(AmountMismatchCode, QStringLiteral("支付金额与订单不一致"));
        const qint64 code = payInteger(param.value(QStringLiteral("productNo"))).value_or(0);
        // contains is needed besides the comparison: for an unknown code value gives an empty
        // text, and a request without "tradeId" would match it. Ids retired by a refresh fail here
        // as well.
        if (!order->tradeIds.contains(code) || order->tradeIds.value(code) != payText(param.value(QStringLiteral("tradeId"))))
            return payError(TradeExpiredCode, QStringLiteral("交易已失效，请重新发起"));
        const QString tradeId = order->tradeIds.value(code);
        // Any method with a trade id can be chosen now, so an order committed for scanning may
        // still be paid in cash.
        if (code == kPayCash) {
            order->status = QStringLiteral("paid");
            reportPaid(*order);
            return payOk(QJsonObject{{"tradeStatus", 1}, {"paymentStatus", "SUCCESS"}, {"tradeId", tradeId}});
        }
        if (code != kPayCode && code != kPayCodeOther)
            return payError(NoMethodCode, QStringLiteral("支付方式不可用"));
        static const QRegularExpression payCode(QStringLiteral("^\\d{18}$"));
        const QString authCode = payText(param.value(QStringLiteral("authCode")));
        if (!payCode.match(authCode).hasMatch())
            return payError(BadPayCodeCode, QStringLiteral("付款码无效，请重新扫描"));
        // The first two digits pick the outcome. "13" leaves the payment pending until
        // settlePayment is called, "19" fails and leaves the status as it was so that the customer
        // can try again, and any other 18 digits pay at once.
        if (authCode.startsWith(QLatin1String("13"))) {
            order->status = QStringLiteral("paying");
            return payOk(QJsonObject{{"tradeStatus", 0}, {"paymentStatus", "PAYING"}, {"tradeId", tradeId}});
        }
        if (authCode.startsWith(QLatin1String("19")))
            return payOk(QJsonObject{{"tradeStatus", 0}, {"paymentStatus", "FAILURE"}, {"failReason", "余额不足"}, {"tradeId", tradeId}});
        order->status = QStringLiteral("paid");
        reportPaid(*order);
        return payOk(QJsonObject{{"tradeStatus", 1}, {"paymentStatus", "SUCCESS"}, {"tradeId", tradeId}});
    }

    // A paid order is refused inside a successful answer ("success" false), not by an error code.
    // Cancelling twice succeeds both times, and a pending payment can be cancelled too, after
    // which settlePayment no longer applies to it.
    QJsonObject cancel(const QJsonObject &param)
    {
        Order *order = findByNumber(payInteger(param.value(QStringLiteral("orderNo"))).value_or(-1));
        if (!order)
            return payError(NoOrderCode, QStringLiteral("订单不存在"));
        if (order->status == QLatin1String("paid"))
            return payOk(QJsonObject{{"success", false}, {"failReason", "订单已支付，不能取消"}});
        order->status = QStringLiteral("cancelled");
        return payOk(QJsonObject{{"success", true}});
    }

    // Gives an open order new trade ids, after which pay refuses the earlier ones as expired. An
    // order whose payment is pending still counts as open.
    QJsonObject refresh(const QJsonObject &param)
    {
        Order *order = findByNumber(payInteger(param.value(QStringLiteral("parentOrderNo"))).value_or(-1));
        if (!order)
            return payError(NoOrderCode, QStringLiteral("订单不存在"));
        if (!lineMatches(*order, param.value(QStringLiteral("bizLineType"))))
            return payError(WrongLineCode, QStringLiteral("业务线不匹配"));
        if (payText(param.value(QStringLiteral("sceneSource"))) != QLatin1String("2")
            || payText(param.value(QStringLiteral("channelType"))) != QLatin1String("9"))
            return payError(BadRequestCode, QStringLiteral("参数错误"));
        if (order->status == QLatin1String("paid") || order->status == QLatin1String("cancelled"))
            return payError(OrderClosedCode, QStringLiteral("订单已关闭"));
        renew(*order);
        return payOk(QJsonObject{{"paymentMethodList", orderMethods(*order)}});
    }

    QJsonObject status(const QJsonObject &param)
    {
        // The trade id goes first, and the order number serves only when the id finds nothing.
        Order *order = findByTradeId(payText(param.value(QStringLiteral("tradeId"))));
        if (!order)
            order = findByNumber(payInteger(param.value(QStringLiteral("parentOrderNo"))).value_or(-1));
        if (!order)
            return payError(NoOrderCode, QStringLiteral("订单不存在"));
        if (!lineMatches(*order, param.value(QStringLiteral("bizLineType"))))
            return payError(WrongLineCode, QStringLiteral("业务线不匹配"));
        const bool paid = order->status == QLatin1String("paid");
        // tradeStatus is 1 for paid alone; unpaid, pending and cancelled all read 0. The id
        // returned is the current one of the committed method, so asking with a retired id also
        // yields its replacement.
        return payOk(QJsonObject{{"tradeStatus", paid ? 1 : 0},
                                 {"tradeId", order->tradeIds.value(order->productCode)},
                                 {"parentOrderNo", order->parentOrderNo}});
    }

    // The result page as labelled rows. A pending payment is shown like an unpaid one.
    QJsonObject finish(const QJsonObject &param)
    {
        Order *order = findByNumber(payInteger(param.value(QStringLiteral("parentOrderNo"))).value_or(-1));
        if (!order)
            return payError(NoOrderCode, QStringLiteral("订单不存在"));
        if (!lineMatches(*order, param.value(QStringLiteral("bizLineType"))))
            return payError(WrongLineCode, QStringLiteral("业务线不匹配"));
        // May be none, for a zero order without a method or after the methods were replaced; the
        // row then stays with an empty value.
        const std::optional<QJsonObject> chosen = method(order->productCode);
        const QString state = order->status == QLatin1String("paid") ? QStringLiteral("已支付")
            : order->status == QLatin1String("cancelled")             ? QStringLiteral("已取消")
                                                                       : QStringLiteral("待支付");
        const QJsonArray rows{
            QJsonObject{{"key", "订单编号"}, {"value", QString::number(order->parentOrderNo)}},
            QJsonObject{{"key", "实收金额"}, {"value", QStringLiteral("￥") + payCentsText(order->cents)}},
            QJsonObject{{"key", "支付方式"}, {"value", chosen ? chosen->value(QStringLiteral("paymentMethodName")).toString() : QString()}},
            QJsonObject{{"key", "支付状态"}, {"value", state}},
        };
        return payOk(QJsonObject{{"keyValues", rows}});
    }

    // The order a receipt request names: by order number (types 1 to 3) or, for a membership
    // opening (type 4), by one of its trade ids.
    const Order *receiptOrder(const QJsonObject &param) const
    {
        const QJsonObject info = param.value(QStringLiteral("printReceiptInfoVo")).toObject();
        // A readable order number settles the matter: if it is unknown, the trade id is not tried.
        if (const std::optional<qint64> number = payInteger(info.value(QStringLiteral("orderNo")))) {
            for (const Order &order : orders) {
                if (order.parentOrderNo == *number || order.orderNo == *number)
                    return &order;
            }
            return nullptr;
        }
        const QString trace = payText(info.value(QStringLiteral("traceId")));
        if (trace.isEmpty())
            return nullptr;
        for (const Order &order : orders) {
            if (order.tradeIds.values().contains(trace) || order.oldTradeIds.contains(trace))
                return &order;
        }
        return nullptr;
    }

    // A receipt, one line of text per row, as wide as the paper prints (32 characters on 58 mm,
    // 48 on 80 mm; a Chinese character takes two). `sale` holds the store's name ("storeName"),
    // the goods lines ("lines": "title", "count", "cents" of the line), the goods total and
    // discount ("goodsCents", "discountCents"; absent: not printed), what was paid ("paidCents"),
    // the payment method's name and state texts ("methodName", "stateText") and "orderNo".
    static QJsonObject receiptOf(const QJsonObject &param, const QJsonObject &sale)
    {
        const int width = payText(param.value(QStringLiteral("receiptFormat"))) == QLatin1String("80") ? 48 : 32;
        const auto columns = [](const QString &text) {
            int n = 0;
            for (const QChar c : text)
                n += c.unicode() < 0x2E80 ? 1 : 2;
            return n;
        };
        const auto padded = [&](const QString &text, int to) {
            // At least one blank even when the text is too long, so a long title pushes the later
            // columns right instead of running into them.
            return text + QString(qMax(1, to - columns(text)), QLatin1Char(' '));
        };
        const QString rule(width, QLatin1Char('-'));
        const QString yuan = QStringLiteral("￥");
        // On 32 columns the title gets 12 and the count 8, so amounts begin after 20; on 48
        // columns the title gets 20 and they begin after 28. The goods lines below use the same
        // widths and have to change together with this heading.
        QStringList body{QStringLiteral("收银小票"), rule,
                         padded(QStringLiteral("商品"), width / 2 - 4) + padded(QStringLiteral("数量"), 8) + QStringLiteral("金额")};
        for (const QJsonValue &value : sale.value(QStringLiteral("lines")).toArray()) {
            const QJsonObject line = value.toObject();
            body << padded(payText(line.value(QStringLiteral("title"))), width / 2 - 4)
                        + padded(QStringLiteral("x%1").arg(payInteger(line.value(QStringLiteral("count"))).value_or(0)), 8)
                        + yuan + payCentsText(payInteger(line.value(QStringLiteral("cents"))).value_or(0));
        }
        body << rule;
        // Printed when the total is present, even if it is 0; the discount below needs to be above
        // 0.
        if (const std::optional<qint64> goods = payInteger(sale.value(QStringLiteral("goodsCents"))))
            body << QStringLiteral("合计：") + yuan + payCentsText(*goods);
        if (const qint64 discount = payInteger(sale.value(QStringLiteral("discountCents"))).value_or(0); discount > 0)
            body << QStringLiteral("优惠：-") + yuan + payCentsText(discount);
        body << QStringLiteral("实付：") + yuan + payCentsText(payInteger(sale.value(QStringLiteral("paidCents"))).value_or(0));
        if (const QString method = payText(sale.value(QStringLiteral("methodName"))); !method.isEmpty())
            body << QStringLiteral("支付方式：") + method;
        if (const QString state = payText(sale.value(QStringLiteral("stateText"))); !state.isEmpty())
            body << QStringLiteral("支付状态：") + state;
        const QString orderNo = payText(sale.value(QStringLiteral("orderNo")));
        body << QStringLiteral("订单号：%1").arg(orderNo);
        return QJsonObject{{"receiptType", payInteger(param.value(QStringLiteral("receiptType"))).value_or(1)},
                           {"receiptPrintHead", payText(sale.value(QStringLiteral("storeName")))},
                           {"receiptPrintBody", body.join(QLatin1Char('\n'))},
                           {"receiptPrintFooter", QStringLiteral("谢谢惠顾，欢迎下次光临！")},
                           {"orderNo", orderNo},
                           {"qrCodeUrl", QStringLiteral("{{GATEWAY}}/download/print_qr.png")},
                           {"qrCodeInfo", QStringLiteral("扫码查看电子小票")}};
    }

    // The receipt of an order this service committed: a counter sale's goods as its confirm
    // order sold them; a recharge or a membership opening as one line of what was paid for.
    std::optional<QJsonObject> receipt(const QJsonObject &param)
    {
        const Order *order = receiptOrder(param);
        if (!order)
            return std::nullopt;
        QJsonArray lines;
        QJsonObject sale;
        // This branch sets no goods total, so the receipt shows the single line and the paid
        // amount without a sum.
        if (order->sourceType == 2 || order->sourceType == 3) {
            lines.append(QJsonObject{{"title", order->sourceType == 2 ? QStringLiteral("会员充值") : QStringLiteral("开通会员卡")},
                                     {"count", 1},
                                     {"cents", order->cents}});
        } else {
            for (const QJsonValue &value : order->sale.value(QStringLiteral("commodity")).toArray()) {
                const QJsonObject line = value.toObject();
                const qint64 pieces = payInteger(line.value(QStringLiteral("buyNum"))).value_or(0);
                const qint64 price = payCents(line.value(QStringLiteral("salePrice"))).value_or(0);
                // receiptOf expects the amount of the whole line, so three pieces at "12.50" give
                // 1250 * 3 = 3750 cents. An unreadable count or price makes it 0.
                lines.append(QJsonObject{{"title", payText(line.value(QStringLiteral("goodsTitle")))},
                                         {"count", pieces},
                                         {"cents", price * pieces}});
            }
            // Without a stored goods total, the order's own amount stands in.
            sale.insert(QStringLiteral("goodsCents"), payInteger(order->sale.value(QStringLiteral("goodsCents"))).value_or(order->cents));
            sale.insert(QStringLiteral("discountCents"), payInteger(order->sale.value(QStringLiteral("discountCents"))).value_or(0));
        }
        QString methodName;
        for (const QJsonValue &value : methods) {
            if (payMethodCode(value.toObject()) == order->productCode)
                methodName = value.toObject().value(QStringLiteral("paymentMethodName")).toString();
        }
        sale.insert(QStringLiteral("lines"), lines);
        sale.insert(QStringLiteral("paidCents"), order->cents);
        sale.insert(QStringLiteral("methodName"), methodName);
        sale.insert(QStringLiteral("stateText"), order->status == QLatin1String("paid")        ? QStringLiteral("已支付")
                                                 : order->status == QLatin1String("cancelled") ? QStringLiteral("已取消")
                                                                                                : QStringLiteral("待支付"));
        sale.insert(QStringLiteral("orderNo"), QString::number(order->orderNo));
        // Asked when printing and not at commit, so a receipt shows the name the store has now.
        sale.insert(QStringLiteral("storeName"), storeName ? storeName(order->storeId) : QString());
        return receiptOf(param, sale);
    }

    // The receipt of another order the gateway holds, from its record as the order list carries
    // it: each goods line with its count and what was paid for it, what the order paid, its
    // payment method and state, at the store that handles it.
    std::optional<QJsonObject> otherOrderReceipt(const QJsonObject &param) const
    {
        const std::optional<qint64> number =
            payInteger(param.value(QStringLiteral("printReceiptInfoVo")).toObject().value(QStringLiteral("orderNo")));
        if (!number || !otherOrder)
            return std::nullopt;
        // Asked from handles and again from answer, so a receipt request that reaches both looks
        // the record up twice.
        const std::optional<QJsonObject> order = otherOrder(*number);
        if (!order)
            return std::nullopt;
        QJsonArray lines;
        for (const QJsonValue &value : order->value(QStringLiteral("itemList")).toArray()) {
            const QJsonObject item = value.toObject();
            // The record's amount is already what was paid for the whole line, so it is not
            // multiplied by the count as in receipt.
            lines.append(QJsonObject{{"title", payText(item.value(QStringLiteral("goodsTitle")))},
                                     {"count", payInteger(item.value(QStringLiteral("skuNum"))).value_or(0)},
                                     {"cents", payCents(item.value(QStringLiteral("paymentAmount"))).value_or(0)}});
        }
        const QJsonObject sale{{"storeName", payText(order->value(QStringLiteral("processStoreTitle")))},
                               {"lines", lines},
                               {"paidCents", payCents(order->value(QStringLiteral("paymentAmount"))).value_or(0)},
                               {"methodName", payText(order->value(QStringLiteral("paymentTypeName")))},
                               {"stateText", payText(order->value(QStringLiteral("orderStatusName")))},
                               {"orderNo", payText(order->value(QStringLiteral("orderNo")))}};
        return receiptOf(param, sale);
    }

    // An order for callers outside, with the amount as text. JSON keys are texts, so a trade id is
    // found under "888" and not under a number.
    QJsonObject orderJson(const Order &order) const
    {
        QJsonObject tradeIds;
        for (auto it = order.tradeIds.cbegin(); it != order.tradeIds.cend(); ++it)
            tradeIds.insert(QString::number(it.key()), it.value());
        return {{"parentOrderNo", order.parentOrderNo}, {"orderNo", order.orderNo},
                {"amount", payCentsText(order.cents)}, {"bizLineType", order.bizLineType},
                {"sourceType", order.sourceType}, {"productCode", order.productCode},
                {"status", order.status}, {"tradeIds", tradeIds}, {"ecBizWid", order.wid},
                {"memberCardTemplateId", order.memberCardTemplateId}};
    }
};

SandboxPayments::SandboxPayments()
    : d(std::make_unique<Private>())
{
    d->load();
}

SandboxPayments::~SandboxPayments() = default;

// Judges by route alone and reads no shared data, so it needs no lock; the other overload calls it
// for that reason before taking one.
bool SandboxPayments::handles(const QString &routeKey) const
{
    const QString route = payRoute(routeKey);
    static const QStringList routes{kPayAbilityApi, kPayCommitApi, kPayRechargeCommitApi, kPayRechargePayApi,
                                    kPayMethodListApi, kPayStatusApi, kPayOperateRoute, kPayFinishRoute, kPayCancelRoute,
                                    kPayReceiptApi};
    return routes.contains(route);
}

// Cancel and receipt requests may concern orders held elsewhere, so for these two the body
// decides: unless the order is known here, the answer is false and the request is left to others.
bool SandboxPayments::handles(const QString &routeKey, const QJsonObject &body) const
{
    const QString route = payRoute(routeKey);
    if (route != kPayCancelRoute && route != kPayReceiptApi)
        return handles(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // A receipt is this service's for an order it committed or the gateway's order list holds;
    // the fixtures answer the others (the device page's test print, the printing tests' orders).
    std::lock_guard lock(d->mutex);
    if (route == kPayReceiptApi)
        return d->receiptOrder(param) != nullptr || d->otherOrderReceipt(param).has_value();
    const std::optional<qint64> number = payInteger(param.value(QStringLiteral("orderNo")));
    return number && d->findByNumber(*number) != nullptr;
}

QJsonObject SandboxPayments::answer(const QString &routeKey, const QJsonObject &body, const QString &wid)
{
    const QString route = payRoute(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // Held for the whole request, so checking and changing an order are one step. Of two payments
    // sent at once, the second finds the order already paid by the first.
    std::lock_guard lock(d->mutex);
    if (route == kPayAbilityApi)
        return d->abilities(param);
    if (route == kPayCommitApi || route == kPayRechargeCommitApi)
        return d->commit(param, route == kPayRechargeCommitApi, wid);
    if (route == kPayOperateRoute || route == kPayRechargePayApi)
        return d->pay(param, route == kPayRechargePayApi);
    if (route == kPayCancelRoute)
        return d->cancel(param);
    if (route == kPayReceiptApi) {
        // Orders committed here go first, so one that the order list also holds is printed from
        // its stored sale.
        if (std::optional<QJsonObject> printed = d->receipt(param))
            return payOk(*printed);
        if (std::optional<QJsonObject> printed = d->otherOrderReceipt(param))
            return payOk(*printed);
        return payError(NoOrderCode, QStringLiteral("订单不存在，无法打印小票"));
    }
    if (route == kPayMethodListApi)
        return d->refresh(param);
    if (route == kPayStatusApi)
        return d->status(param);
    if (route == kPayFinishRoute)
        return d->finish(param);
    return payError("404", QStringLiteral("no such payment route"));
}

void SandboxPayments::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// Orders already committed keep their trade ids until the next refresh, which issues them for the
// new list. reset brings the default methods back.
void SandboxPayments::setPaymentMethods(const QJsonArray &methods)
{
    std::lock_guard lock(d->mutex);
    d->methods = methods;
}

void SandboxPayments::setRechargeOrders(std::function<std::optional<qint64>(const QString &key)> cents,
                                        std::function<void(const QString &key)> paid)
{
    std::lock_guard lock(d->mutex);
    d->rechargeCents = std::move(cents);
    d->rechargePaid = std::move(paid);
}

// Holds for one commit. A second call before that commit replaces the reason and does not add
// another refusal.
void SandboxPayments::refuseNextCommit(const QString &reason, const QJsonValue &showType)
{
    std::lock_guard lock(d->mutex);
    d->refusal = QJsonObject{{"enableCommit", false},
                             {"unableFactorList", QJsonArray{QJsonObject{{"unableCommitReason", reason}, {"showType", showType}}}}};
}

void SandboxPayments::setRequireBalanceCheck(bool on)
{
    std::lock_guard lock(d->mutex);
    d->requireCheck = on;
    // Switching in either direction drops the open check, so a token handed out before is no
    // longer the current one.
    d->checkToken.clear();
    d->checkConfirmed = false;
}

void SandboxPayments::setBalanceChecks(std::function<QJsonObject(const QString &, const QString &)> open,
                                       std::function<bool(const QString &)> agreed)
{
    std::lock_guard lock(d->mutex);
    d->openCheck = std::move(open);
    d->agreedCheck = std::move(agreed);
}

QString SandboxPayments::lastCheckToken() const
{
    std::lock_guard lock(d->mutex);
    return d->checkToken;
}

void SandboxPayments::confirmBalanceCheck(const QString &token)
{
    std::lock_guard lock(d->mutex);
    // The empty text is excluded because checkToken is itself empty while no check is open, and
    // the two would match.
    if (!token.isEmpty() && token == d->checkToken)
        d->checkConfirmed = true;
}

// Ends a payment that pay left pending. A failed one goes back to unpaid with its trade ids
// intact, so the client can pay again without a refresh. A second call for the same payment finds
// another status and returns false.
bool SandboxPayments::settlePayment(qint64 parentOrderNo, bool paid)
{
    std::lock_guard lock(d->mutex);
    Private::Order *order = d->findByNumber(parentOrderNo);
    if (!order || order->status != QLatin1String("paying"))
        return false;
    order->status = paid ? QStringLiteral("paid") : QStringLiteral("unpaid");
    d->reportPaid(*order);
    return true;
}

void SandboxPayments::setConfirmOrders(std::function<std::optional<QJsonObject>(const QString &key)> sale)
{
    std::lock_guard lock(d->mutex);
    d->saleOf = std::move(sale);
}

void SandboxPayments::setOtherOrders(std::function<std::optional<QJsonObject>(qint64 orderNo)> order)
{
    std::lock_guard lock(d->mutex);
    d->otherOrder = std::move(order);
}

void SandboxPayments::setStoreNames(std::function<QString(qint64 storeId)> name)
{
    std::lock_guard lock(d->mutex);
    d->storeName = std::move(name);
}

// Covers orders committed here only; answer adds the gateway's other orders itself.
std::optional<QJsonObject> SandboxPayments::receipt(const QJsonObject &param) const
{
    std::lock_guard lock(d->mutex);
    return d->receipt(param);
}

std::optional<QJsonObject> SandboxPayments::order(qint64 parentOrderNo) const
{
    std::lock_guard lock(d->mutex);
    // Takes the parent number alone, unlike findByNumber, so the longer order number finds nothing
    // here.
    const auto it = d->orders.constFind(parentOrderNo);
    if (it == d->orders.cend())
        return std::nullopt;
    return d->orderJson(*it);
}

qint64 SandboxPayments::lastParentOrderNo() const
{
    std::lock_guard lock(d->mutex);
    return d->orders.isEmpty() ? 0 : d->orders.lastKey();
}

// Numbers go out as texts: order numbers and cents beyond 2^53 would not survive a JSON double.
QJsonObject SandboxPayments::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonArray orders;
    for (const Private::Order &order : d->orders) {
        QJsonObject tradeIds;
        for (auto it = order.tradeIds.cbegin(); it != order.tradeIds.cend(); ++it)
            tradeIds.insert(QString::number(it.key()), it.value());
        // generation is saved along with the ids, so a refresh after a restore goes on counting
        // and does not issue an earlier id again.
        orders.append(QJsonObject{{"parentOrderNo", QString::number(order.parentOrderNo)},
                                  {"orderNo", QString::number(order.orderNo)},
                                  {"pid", QString::number(order.pid)},
                                  {"storeId", QString::number(order.storeId)},
                                  {"cents", QString::number(order.cents)},
                                  {"bizLineType", QString::number(order.bizLineType)},
                                  {"sourceType", QString::number(order.sourceType)},
                                  {"productCode", QString::number(order.productCode)},
                                  {"wid", order.wid},
                                  {"memberCardTemplateId", QString::number(order.memberCardTemplateId)},
                                  {"tradeTrackId", order.tradeTrackId},
                                  {"status", order.status},
                                  {"generation", order.generation},
                                  {"sale", order.sale},
                                  {"tradeIds", tradeIds},
                                  {"oldTradeIds", QJsonArray::fromStringList(order.oldTradeIds)}});
    }
    return {{"methods", d->methods}, {"orders", orders}, {"nextNumber", QString::number(d->nextNumber)}};
}

// Replaces everything with the saved state. load runs first, so what the state lacks starts from
// the defaults, and a waiting refusal or an open check is dropped.
void SandboxPayments::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    d->load();
    // An empty list is taken over as "no methods"; only a missing or wrongly typed field keeps the
    // defaults.
    if (state.value(QStringLiteral("methods")).isArray())
        d->methods = state.value(QStringLiteral("methods")).toArray();
    for (const QJsonValue &value : state.value(QStringLiteral("orders")).toArray()) {
        const QJsonObject json = value.toObject();
        Private::Order order;
        order.parentOrderNo = payInteger(json.value(QStringLiteral("parentOrderNo"))).value_or(0);
        // Entries without a usable parent number are skipped: it is the key of the map, and they
        // would all land under 0.
        if (order.parentOrderNo == 0)
            continue;
        order.orderNo = payInteger(json.value(QStringLiteral("orderNo"))).value_or(0);
        order.pid = payInteger(json.value(QStringLiteral("pid"))).value_or(0);
        order.storeId = payInteger(json.value(QStringLiteral("storeId"))).value_or(0);
        order.cents = payInteger(json.value(QStringLiteral("cents"))).value_or(0);
        order.bizLineType = payInteger(json.value(QStringLiteral("bizLineType"))).value_or(0);
        order.sourceType = payInteger(json.value(QStringLiteral("sourceType"))).value_or(0);
        order.productCode = payInteger(json.value(QStringLiteral("productCode"))).value_or(0);
        order.wid = json.value(QStringLiteral("wid")).toString();
        order.memberCardTemplateId = payInteger(json.value(QStringLiteral("memberCardTemplateId"))).value_or(0);
        order.tradeTrackId = json.value(QStringLiteral("tradeTrackId")).toString();
        order.status = json.value(QStringLiteral("status")).toString();
        order.generation = json.value(QStringLiteral("generation")).toInt();
        order.sale = json.value(QStringLiteral("sale")).toObject();
        const QJsonObject tradeIds = json.value(QStringLiteral("tradeIds")).toObject();
        for (auto it = tradeIds.begin(); it != tradeIds.end(); ++it)
            order.tradeIds.insert(it.key().toLongLong(), it.value().toString());
        for (const QJsonValue &old : json.value(QStringLiteral("oldTradeIds")).toArray())
            order.oldTradeIds.append(old.toString());
        d->orders.insert(order.parentOrderNo, order);
    }
    // The counter only moves up from its start value, so a missing or smaller saved number leaves
    // the start value in place.
    d->nextNumber = qMax(d->nextNumber, payInteger(state.value(QStringLiteral("nextNumber"))).value_or(0));
}
