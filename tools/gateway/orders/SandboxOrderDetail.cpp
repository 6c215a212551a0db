/*
 * Answers the detail read of an order and the confirmation that it arrived. Both requests pass
 * through sodAnswer, which hands SandboxOrders::actOnOrder a callback that gets the order's
 * record. For a read, sodDetail copies that record, merges in the order's entry from the fixture
 * file and composes the display rows, leaving the stored record as it was. For a confirm, the
 * callback changes the record itself, so the next read shows the new status. Each answer, refusals
 * included, then goes through SandboxOrderReceiver::decorateDetail before it is returned.
 */
#include "SandboxOrderDetail.h"

#include "SandboxOrderReceiver.h"
#include "SandboxOrders.h"
#include "SandboxPackages.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kSODDetailRoute = QStringLiteral("/ec/order/queryOrderDetail");
const QString kSODConfirmRoute = QStringLiteral("/ec/order/merchantConfirmReceived");
const QString kSODOrderRight = QStringLiteral("zoDud#work.order#all");
// A confirm of the whole order starts from status 30 only and leaves the order at 40.
constexpr qint64 kSODShipped = 30;
constexpr qint64 kSODCompleted = 40;

// Brings ids to text, so a request may send them as a string or a number. A number with a fraction
// is cut to its whole part (12.7 gives "12"), and null, missing or any other type gives an empty
// text.
QString sodText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // toInteger returns a stored whole number with all its digits; the cast double is only the
    // fallback for a number that is not whole.
    if (value.isDouble())
        return QString::number(value.toInteger(qint64(value.toDouble())));
    return QString();
}

// A refusal has no "data" key; the success answers below carry errcode "0" and "data".
QJsonObject sodError(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

QJsonObject sodRow(qint64 style, const QString &key, const QString &value, double upSpacing = 0,
                   bool underLine = true, const QString &type = QString())
{
    QJsonObject row{{QStringLiteral("style"), style},
                    {QStringLiteral("key"), key},
                    {QStringLiteral("value"), value},
                    {QStringLiteral("upSpacing"), upSpacing},
                    {QStringLiteral("showUnderLine"), underLine}};
    // The key is left out, not sent empty, when a row has no type.
    if (!type.isEmpty())
        row.insert(QStringLiteral("type"), type);
    return row;
}

// The file is read again on each detail request, so an edit to it shows without a restart. A
// missing or malformed file, or an order without an entry, gives an empty object, and the detail
// is then built from the record alone.
QJsonObject sodExtras(const SandboxOrders &orders, const QString &orderNo)
{
    QFile file(QDir(orders.fixturesDir()).filePath(QStringLiteral("orderDetails.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(orderNo).toObject();
}

// Accepts a number or a text, since records hold amounts in both forms: 12.5 and "12.5" both give
// "12.50". A missing amount or an unreadable text gives "0.00".
QString sodMoney(const QJsonValue &value)
{
    const double amount = value.isString() ? value.toString().toDouble() : value.toDouble();
    return QString::number(amount, 'f', 2);
}

// The order's record in the detail shape, with the rows a merchant reads.
QJsonObject sodDetail(const QJsonObject &record, const QJsonObject &extras)
{
    // A copy: the additions below belong to this one answer. Written to the record, they would
    // pile up, as the extra operations are appended on each read.
    QJsonObject detail = record;
    const qint64 status = record.value(QStringLiteral("orderStatus")).toInteger();
    const QString orderNo = sodText(record.value(QStringLiteral("orderNo")));

    // Delivery: the list's flat receiver fields fill what the record's details do not carry.
    QJsonObject delivery = record.value(QStringLiteral("deliveryDetail")).toObject();
    // When the record has no delivery type either, the type reads as 0 below, and the receiver
    // rows are left out.
    if (!delivery.contains(QStringLiteral("deliveryType")))
        delivery.insert(QStringLiteral("deliveryType"), record.value(QStringLiteral("deliveryType")));
    const qint64 deliveryType = delivery.value(QStringLiteral("deliveryType")).toInteger();
    const QString receiverKey = deliveryType == 2 ? QStringLiteral("cityDeliveryDetail") : QStringLiteral("logisticsDeliveryDetail");
    QJsonObject receiver = delivery.value(receiverKey).toObject();
    for (const char *key : {"receiverName", "receiverMobile", "receiverAddress", "receiverProvince", "receiverCity",
                            "receiverArea", "receiverCounty", "receiverExt"}) {
        const QString name = QString::fromLatin1(key);
        // Only missing keys are filled, so the nested delivery details win over the record's flat
        // fields, and these win over the fixture's receiver. A key that is present with an empty
        // text counts as filled and stays empty.
        if (!receiver.contains(name) && record.contains(name))
            receiver.insert(name, record.value(name));
    }
    const QJsonObject extraReceiver = extras.value(QStringLiteral("receiver")).toObject();
    for (auto it = extraReceiver.begin(); it != extraReceiver.end(); ++it) {
        if (!receiver.contains(it.key()))
            receiver.insert(it.key(), it.value());
    }
    // Types 1 and 2 get their receiver object even when it is empty; another type gets one only if
    // some field was found for it.
    if (deliveryType == 1 || deliveryType == 2 || !receiver.isEmpty())
        delivery.insert(receiverKey, receiver);
    // Set in each answer, as false when the fixture entry does not mention it.
    delivery.insert(QStringLiteral("isSplitPackage"), extras.value(QStringLiteral("isSplitPackage")).toBool());
    if (extras.contains(QStringLiteral("idCardExtraInfo")))
        delivery.insert(QStringLiteral("currentDeliveryTypeIDCardInfo"), extras.value(QStringLiteral("idCardExtraInfo")));
    detail.insert(QStringLiteral("deliveryDetail"), delivery);

    // Operations the detail offers beyond the row's, by the order's current status.
    QJsonArray operations = record.value(QStringLiteral("operationList")).toArray();
    // The fixture keys these operations by the status as text: an order at 30 gets the list under
    // "30", and once it is confirmed the next read takes the list under "40". A status without a
    // list adds nothing.
    for (const QJsonValue &op : extras.value(QStringLiteral("operations")).toObject().value(QString::number(status)).toArray())
        operations.append(op);
    detail.insert(QStringLiteral("operationList"), operations);

    // Copied only when present, so the detail has no empty placeholders for these parts.
    for (const char *key : {"invoiceInfoKeyValues", "freightInsuranceInfo", "logisticsMessage", "logisticsMessageType"}) {
        const QString name = QString::fromLatin1(key);
        if (extras.contains(name))
            detail.insert(name, extras.value(name));
    }

    QJsonArray rows;
    rows.append(sodRow(0, QStringLiteral("订单编号"), orderNo, 10, true, QStringLiteral("copy")));
    rows.append(sodRow(0, QStringLiteral("订单状态"), record.value(QStringLiteral("orderStatusName")).toString()));
    rows.append(sodRow(0, QStringLiteral("订单来源"), record.value(QStringLiteral("orderSourceName")).toString(), 0, false));
    rows.append(sodRow(-1, QStringLiteral("商品信息"), QString(), 10, false));
    rows.append(sodRow(0, QStringLiteral("实付金额"), sodMoney(record.value(QStringLiteral("paymentAmount"))), 10));
    rows.append(sodRow(0, QStringLiteral("运费"), sodMoney(record.value(QStringLiteral("deliveryAmount"))), 0, false));
    if (deliveryType == 1 || deliveryType == 2) {
        // Both texts go into one arg call, which replaces the markers in a single pass, so a name
        // that itself contains "%2" is not altered. trimmed() removes the space left over when the
        // name or the mobile is missing.
        const QString person = QStringLiteral("%1 %2").arg(receiver.value(QStringLiteral("receiverName")).toString(),
                                                          receiver.value(QStringLiteral("receiverMobile")).toString());
        rows.append(sodRow(-5, QStringLiteral("收货人"), person.trimmed(), 10));
        rows.append(sodRow(0, QStringLiteral("收货地址"), receiver.value(QStringLiteral("receiverAddress")).toString()));
        // A city delivery keeps one package object, the other type a list; an empty object or list
        // counts as no package, and the row is left out.
        const bool hasPackage = deliveryType == 2 ? !receiver.value(QStringLiteral("logisticsOrder")).toObject().isEmpty()
                                                  : !receiver.value(QStringLiteral("logisticsOrderList")).toArray().isEmpty();
        if (hasPackage)
            rows.append(sodRow(-3, QStringLiteral("物流单号"), QString()));
    }
    if (extras.contains(QStringLiteral("idCardExtraInfo")))
        rows.append(sodRow(-12, QStringLiteral("身份证照片"), QString()));
    // An empty invoice list gives no row, whereas the ID card row above and the insurance row
    // below need only their key to be present.
    if (!extras.value(QStringLiteral("invoiceInfoKeyValues")).toArray().isEmpty())
        rows.append(sodRow(-10, QStringLiteral("发票信息"), QStringLiteral("查看"), 10));
    if (extras.contains(QStringLiteral("freightInsuranceInfo")))
        rows.append(sodRow(-24, QStringLiteral("运费险"), QStringLiteral("<font color=\"#999999\">已投保</font>"), 10));
    // The action rows the detail gathers into its operations row.
    rows.append(sodRow(-13, QStringLiteral("复制订单号"), orderNo, 10));
    rows.append(sodRow(-17, QStringLiteral("打印小票"), QString()));
    if (extras.value(QStringLiteral("couponCodes")).toBool())
        rows.append(sodRow(-14, QStringLiteral("查看券码"), QString()));
    // Added whatever the status, unlike the row for extending the receipt, which needs status 30.
    rows.append(sodRow(-2, QStringLiteral("取消订单"), QString()));
    // Shown by the detail only when the order offers the merchant-started after-sale (operation 25).
    rows.append(sodRow(-15, QStringLiteral("商家发起售后"), QString()));
    if (status == kSODShipped)
        rows.append(sodRow(-21, QStringLiteral("延长收货"), QString()));
    rows.append(sodRow(-4, QString(), QString()));
    if (!record.value(QStringLiteral("buyerRemark")).toString().isEmpty())
        rows.append(sodRow(0, QStringLiteral("买家留言"), record.value(QStringLiteral("buyerRemark")).toString(), 10, false));
    detail.insert(QStringLiteral("keyValues"), rows);
    return detail;
}

} // namespace

bool SandboxOrderDetail::handles(const QString &routeKey) const
{
    const QString route = SandboxOrders::route(routeKey);
    return route == kSODDetailRoute || route == kSODConfirmRoute;
}

namespace {

QJsonObject sodAnswer(SandboxOrders &orders, const QString &routeKey, const QJsonObject &body)
{
    const QString route = SandboxOrders::route(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // Used only to find the fixture entry; the order itself is picked by actOnOrder from the same
    // param.
    const QString orderNo = sodText(param.value(QStringLiteral("orderNo")));
    if (route == kSODDetailRoute) {
        const QJsonObject extras = sodExtras(orders, orderNo);
        return orders.actOnOrder(param, kSODOrderRight, [&extras](QJsonObject &record) {
            return QJsonObject{{QStringLiteral("errcode"), QStringLiteral("0")},
                               {QStringLiteral("errmsg"), QStringLiteral("success")},
                               {QStringLiteral("data"), sodDetail(record, extras)}};
        });
    }
    // Whatever is not the detail route is treated as a confirm, so handles() must have accepted
    // the key before this is called.
    const QString deliveryOrderId = sodText(param.value(QStringLiteral("deliveryOrderId")));
    return orders.actOnOrder(param, kSODOrderRight, [&deliveryOrderId](QJsonObject &record) {
        // One package of a city delivery arrived: the package side judges it.
        if (!deliveryOrderId.isEmpty()) {
            // No value means the package was confirmed. This branch returns before the status test
            // below, which guards only the confirm of the whole order.
            if (std::optional<QJsonObject> refusal = SandboxPackages::confirmCityPackage(record, deliveryOrderId))
                return *refusal;
            return QJsonObject{{QStringLiteral("errcode"), QStringLiteral("0")},
                               {QStringLiteral("errmsg"), QStringLiteral("success")},
                               {QStringLiteral("data"), true}};
        }
        // Also stops a repeated confirm: the first one leaves the status at 40, so the second is
        // refused and changes nothing.
        if (record.value(QStringLiteral("orderStatus")).toInteger() != kSODShipped)
            return sodError(SandboxOrders::StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
        // A whole city delivery arrived: every package on its way did.
        if (record.value(QStringLiteral("deliveryType")).toInteger() == 2) {
            const QJsonArray packages = record.value(QStringLiteral("deliveryDetail")).toObject()
                                            .value(QStringLiteral("logisticsDeliveryDetail")).toObject()
                                            .value(QStringLiteral("logisticsOrderList")).toArray();
            // The list was taken out of the record beforehand, so the record can change during the
            // loop without disturbing it. The results are not looked at: a refused package does
            // not keep the order from completing.
            for (const QJsonValue &package : packages)
                SandboxPackages::confirmCityPackage(record, sodText(package.toObject().value(QStringLiteral("id"))));
        }
        record.insert(QStringLiteral("orderStatus"), kSODCompleted);
        record.insert(QStringLiteral("orderStatusName"), QStringLiteral("已完成"));
        record.insert(QStringLiteral("enableDelivery"), false);
        // Clears the operations of the row; a detail read can still append those the fixture lists
        // under "40".
        record.insert(QStringLiteral("operationList"), QJsonArray());
        return QJsonObject{{QStringLiteral("errcode"), QStringLiteral("0")},
                           {QStringLiteral("errmsg"), QStringLiteral("success")},
                           {QStringLiteral("data"), true}};
    });
}

} // namespace

QJsonObject SandboxOrderDetail::answer(const QString &routeKey, const QJsonObject &body)
{
    QJsonObject answer = sodAnswer(m_orders, routeKey, body);
    // Works on the finished envelope, so it meets a detail object, a plain true or a refusal
    // without data.
    SandboxOrderReceiver::decorateDetail(answer);
    return answer;
}
