/*
 * Changes an order's amounts, cancels an order and lists the reasons for cancelling. Edits and
 * cancels run as callbacks of SandboxOrders::actOnOrder on the order's record, and each makes all
 * its checks before its first write, so a refusal leaves the record untouched. Amounts are turned
 * into whole cents on the way in, added and compared as integers, and written back as texts with
 * two decimals. After an amount edit the display rows are rebuilt from the new values, so they
 * agree with the amounts beside them.
 */
#include "SandboxOrderEdits.h"

#include "SandboxOrders.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>
#include <optional>

namespace {

const QString kSOEAmountRoute = QStringLiteral("/ec/order/updateOrderAmount");
const QString kSOEReasonsRoute = QStringLiteral("/ec/order/findCancelReasonList");
const QString kSOECancelRoute = QStringLiteral("/ec/order/cancelOrder");
const QString kSOEOrderRight = QStringLiteral("zoDud#work.order#all");
// Only orders at status 10 or 20 can have their amounts edited or be cancelled.
constexpr qint64 kSOEUnpaid = 10;
constexpr qint64 kSOEToShip = 20;

// Makes a number and a text with the same digits equal, for ids and amounts alike. Null, missing
// and other types give an empty text.
QString soeText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // Ids beyond 2^53 arrive as whole numbers: every digit counts.
        const QVariant exact = value.toVariant();
        // Qt keeps a whole JSON number as a 64-bit integer; going through double would round
        // 9007199254740993 to 9007199254740992.
        if (exact.typeId() == QMetaType::LongLong)
            return QString::number(exact.toLongLong());
        const double d = value.toDouble();
        // Below 9e15 a double holds each whole number exactly and the cast cannot overflow.
        // Anything else is written with up to 17 significant digits, so 1.5 gives "1.5".
        if (d == std::trunc(d) && std::fabs(d) < 9e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    return QString();
}

QJsonObject soeError(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

QJsonObject soeSuccess(const QJsonValue &data)
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")},
            {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"), data}};
}

// A signed decimal text with at most two decimals, in whole cents; none for anything else.
// Absent means no change.
std::optional<qint64> soeChangeCents(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return 0;
    // The pattern lets digits be missing on either side of the point, so ".5" is 50 cents and "5."
    // is 500. It also lets through a bare sign or point, which the test for two empty groups then
    // refuses. The limit of 12 whole digits keeps the multiplication by 100 far inside qint64.
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d{0,2}))?$"));
    const QString text = soeText(value).trimmed();
    const QRegularExpressionMatch match = decimal.match(text);
    if (text.isEmpty() || !match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty())
        || match.captured(2).size() > 12)
        return std::nullopt;
    const qint64 whole = match.captured(2).isEmpty() ? 0 : match.captured(2).toLongLong();
    // Padding makes one decimal count as tenths: "-1.5" has the fraction "5", padded to "500" and
    // cut to "50", so the result is 1 * 100 + 50 with the sign put back, -150.
    const QString fraction = (match.captured(3) + QStringLiteral("00")).left(2);
    const qint64 cents = whole * 100 + fraction.toLongLong();
    return match.captured(1) == QLatin1String("-") ? -cents : cents;
}

// An amount the record holds (number or text) in whole cents.
qint64 soeRecordCents(const QJsonValue &value)
{
    if (value.isString()) {
        const std::optional<qint64> cents = soeChangeCents(value);
        // A text that is no valid amount counts as 0 here, whereas the same text in a request is
        // refused.
        return cents.value_or(0);
    }
    // Rounding is needed because most decimals are inexact in binary: 19.99 * 100 comes out just
    // under 1999, and a plain cast would lose a cent.
    return qint64(std::llround(value.toDouble() * 100.0));
}

// The sign is written apart from the digits, because integer division drops it for small amounts:
// -5 / 100 is 0, yet -5 cents must read "-0.05". The cents are padded to two digits, so 1205 gives
// "12.05".
QString soeMoney(qint64 cents)
{
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QJsonObject soeRow(const QString &key, const QString &value, const QJsonArray &content = {})
{
    QJsonObject row{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}, {QStringLiteral("style"), 2}};
    // A row nested inside another has no content of its own, so it goes without the key.
    if (!content.isEmpty())
        row.insert(QStringLiteral("content"), content);
    return row;
}

// The rows the price-edit page shows: per line its paid amount, for the order the freight.
void soePriceRows(QJsonObject &record)
{
    QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines.at(i).toObject();
        line.insert(QStringLiteral("itemKeyValues"),
                    soeRow(QStringLiteral("实付金额"),
                           soeMoney(soeRecordCents(line.value(QStringLiteral("paymentAmount")))),
                           {soeRow(QStringLiteral("商品金额"),
                                   soeMoney(soeRecordCents(line.value(QStringLiteral("skuAmount")))))}));
        // at() gave a copy of the line, so it has to be put back into the array, and the array
        // into the record.
        lines[i] = line;
    }
    record.insert(QStringLiteral("itemList"), lines);
    record.insert(QStringLiteral("modificationPriceKeyValues"),
                  soeRow(QStringLiteral("运费"),
                         soeMoney(soeRecordCents(record.value(QStringLiteral("deliveryPaymentAmount")))),
                         {soeRow(QStringLiteral("分销商品运费"),
                                 soeMoney(soeRecordCents(record.value(QStringLiteral("unchangeDeliveryAmount")))))}));
}

QJsonObject soeUpdateAmount(QJsonObject &record, const QJsonObject &param)
{
    // A missing status, or one held as text, reads as 0 and is refused.
    const qint64 status = qint64(record.value(QStringLiteral("orderStatus")).toDouble());
    if (status != kSOEUnpaid && status != kSOEToShip)
        return soeError(SandboxOrders::StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
    const QJsonObject refusedCut = soeError(SandboxOrderEdits::CutTooDeepCode, QStringLiteral("减价金额不能超过实付金额"));
    const QJsonObject badAmount = soeError(SandboxOrders::BadRequestCode, QStringLiteral("改价金额格式不正确"));

    // Everything is checked before anything changes, so a refused request leaves the order.
    QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
    // Ids are compared as text on both sides, so a line whose id is the number 501 is found by an
    // itemId of "501".
    QHash<QString, qsizetype> lineIndex;
    for (qsizetype i = 0; i < lines.size(); ++i)
        lineIndex.insert(soeText(lines.at(i).toObject().value(QStringLiteral("id"))), i);
    qint64 total = 0;
    QHash<qsizetype, qint64> newLineCents;
    for (const QJsonValue &element : param.value(QStringLiteral("updatedItemList")).toArray()) {
        const QJsonObject change = element.toObject();
        const auto index = lineIndex.constFind(soeText(change.value(QStringLiteral("itemId"))));
        if (index == lineIndex.cend())
            return soeError(SandboxOrders::BadRequestCode, QStringLiteral("订单商品不存在"));
        // The amount is a signed difference, not a new price. A change without one counts as 0,
        // but an empty text is refused.
        const std::optional<qint64> cents = soeChangeCents(change.value(QStringLiteral("updatedAmount")));
        if (!cents)
            return badAmount;
        const qint64 paid = soeRecordCents(lines.at(*index).toObject().value(QStringLiteral("paymentAmount")));
        // A line may go down to exactly 0.00 but not below: with 20.00 paid, "-20" passes and
        // "-20.01" is refused.
        if (paid + *cents < 0)
            return refusedCut;
        newLineCents.insert(*index, paid + *cents);
        total += *cents;
    }
    const std::optional<qint64> freight = soeChangeCents(param.value(QStringLiteral("updatedDeliveryAmount")));
    const std::optional<qint64> tax = soeChangeCents(param.value(QStringLiteral("updatedInvoiceTexAmount")));
    if (!freight || !tax)
        return badAmount;
    const qint64 paidFreight = soeRecordCents(record.value(QStringLiteral("deliveryPaymentAmount")));
    const qint64 fixedFreight = soeRecordCents(record.value(QStringLiteral("unchangeDeliveryAmount")));
    // A cut may not reach into the fixed part of the freight: with 10.00 paid and 6.00 fixed, "-4"
    // leaves 600 cents and passes, "-5" leaves 500 and is refused. A raise is not held to this
    // floor, so it passes even where the freight already lies under it.
    if (*freight < 0 && paidFreight + *freight < fixedFreight)
        return refusedCut;
    if (paidFreight + *freight < 0)
        return refusedCut;
    const qint64 paidTax = soeRecordCents(record.value(QStringLiteral("invoiceTexPaymentAmount")));
    if (paidTax + *tax < 0)
        return refusedCut;
    total += *freight + *tax;
    // The total moves by the sum of the requested changes and is not added up anew from the lines,
    // so whatever else it includes is kept. One line at "-1.50" and freight at "2" turn 30.00 into
    // 30.50.
    const qint64 orderTotal = soeRecordCents(record.value(QStringLiteral("paymentAmount"))) + total;
    if (orderTotal < 0)
        return refusedCut;

    // The first writes come after the last refusal. They go to the local copy of the lines, which
    // reaches the record with the insert below.
    for (auto it = newLineCents.cbegin(); it != newLineCents.cend(); ++it) {
        QJsonObject line = lines.at(it.key()).toObject();
        line.insert(QStringLiteral("paymentAmount"), soeMoney(it.value()));
        lines[it.key()] = line;
    }
    record.insert(QStringLiteral("itemList"), lines);
    // Stored as text even where the record held a number; soeRecordCents reads both, so a later
    // edit can start from these values.
    record.insert(QStringLiteral("deliveryPaymentAmount"), soeMoney(paidFreight + *freight));
    record.insert(QStringLiteral("invoiceTexPaymentAmount"), soeMoney(paidTax + *tax));
    record.insert(QStringLiteral("paymentAmount"), soeMoney(orderTotal));
    soePriceRows(record);
    return soeSuccess(true);
}

// Read from disk on each call. A missing or malformed file gives an empty list, and with no known
// reasons each cancel is refused.
QJsonArray soeReasons(const SandboxOrders &orders)
{
    QFile file(QDir(orders.fixturesDir()).filePath(QStringLiteral("cancelReasons.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("cancelReasonList")).toArray();
}

QJsonObject soeCancel(QJsonObject &record, const QJsonObject &param, const QJsonArray &reasons)
{
    const QString reasonId = soeText(param.value(QStringLiteral("cancelReasonId")));
    bool known = false;
    // An empty id never matches, so a request without a reason cannot pair up with a list entry
    // that has no id.
    for (const QJsonValue &reason : reasons)
        known = known || (!reasonId.isEmpty() && soeText(reason.toObject().value(QStringLiteral("id"))) == reasonId);
    // The reason is judged before the status, so an unknown reason gets this answer even when the
    // order can no longer be cancelled.
    if (!known)
        return soeError(SandboxOrders::BadRequestCode, QStringLiteral("请选择取消理由"));
    const qint64 status = qint64(record.value(QStringLiteral("orderStatus")).toDouble());
    if (status != kSOEUnpaid && status != kSOEToShip)
        return soeError(SandboxOrders::StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
    record.insert(QStringLiteral("orderStatus"), SandboxOrderEdits::CancelledStatus);
    record.insert(QStringLiteral("orderStatusName"), QStringLiteral("已取消"));
    record.insert(QStringLiteral("enableDelivery"), false);
    record.insert(QStringLiteral("operationList"), QJsonArray());
    // Inserting an undefined value into a QJsonObject removes the key, so a request without this
    // text leaves no reason text on the record. The same holds for the next line.
    record.insert(QStringLiteral("cancelReason"), param.value(QStringLiteral("cancelReason")));
    record.insert(QStringLiteral("specificCancelReason"), param.value(QStringLiteral("specificCancelReason")));
    return soeSuccess(true);
}

} // namespace

bool SandboxOrderEdits::handles(const QString &routeKey) const
{
    const QString route = SandboxOrders::route(routeKey);
    return route == kSOEAmountRoute || route == kSOEReasonsRoute || route == kSOECancelRoute;
}

QJsonObject SandboxOrderEdits::answer(const QString &routeKey, const QJsonObject &body)
{
    SandboxOrders &orders = m_orders;
    const QString route = SandboxOrders::route(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (route == kSOEReasonsRoute) {
        // Another cancelType is no error: it gets a success answer with an empty list. The type
        // may come as the text "2" or the number 2.
        if (soeText(param.value(QStringLiteral("cancelType"))) != QLatin1String("2"))
            return soeSuccess(QJsonObject{{QStringLiteral("cancelReasonList"), QJsonArray()}});
        return soeSuccess(QJsonObject{{QStringLiteral("cancelReasonList"), soeReasons(orders)}});
    }
    if (route == kSOECancelRoute) {
        // Read before the callback is handed over, so the callback needs only the record and
        // values already at hand.
        const QJsonArray reasons = soeReasons(orders);
        return orders.actOnOrder(param, kSOEOrderRight,
                                 [&](QJsonObject &record) { return soeCancel(record, param, reasons); });
    }
    // Each route not matched above is taken as an amount edit, so a route added to handles() needs
    // its own branch before this point.
    return orders.actOnOrder(param, kSOEOrderRight,
                             [&](QJsonObject &record) { return soeUpdateAmount(record, param); });
}
