/*
 * Answers the order routes for receiver changes, flags, receiving extensions and freight
 * insurance. answer() picks the route and hands work on an order to SandboxOrders::actOnOrder,
 * whose callback edits the order's record in place and returns the reply envelope. The extension
 * list is the thread between the parts: sorDelay adds to it, the record route returns it, and
 * decorateDetail counts it to add a row to a finished detail answer. The order state belongs to
 * SandboxOrders; nothing is kept here between calls.
 */
#include "SandboxOrderReceiver.h"

#include "SandboxOrders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kSORReceiverRoute = QStringLiteral("/ec/order/updateReceiverInfo");
const QString kSORFlagRoute = QStringLiteral("/ec/order/updateOrderFlag");
const QString kSORSettingApi = QStringLiteral("VAVIrezorir.order.querySettingDelayReceivedTime");
const QString kSORDelayApi = QStringLiteral("VAVIrezorir.order.delayAutoConfirmReceivedTime");
const QString kSORRecordApi = QStringLiteral("VAVIrezorir.order.queryDelayReceivedRecord");
const QString kSORInsuranceApi = QStringLiteral("VAVIrezorir.order.queryFreightInsuranceInfo");
const QString kSORRight = QStringLiteral("zoDud#work.order#all");
// Changing who receives an order is shipping management's right, not every order handler's.
const QString kSORReceiverRight = QStringLiteral("zoDud#work.order#shippingmanage");
// One key serves the order record and the detail answer's data, so decorateDetail adds its row
// only when the detail carries the list under this same name.
const QString kSORRecordsKey = QStringLiteral("delayReceivedRecords");
constexpr qint64 kSORShipped = 30;
constexpr qint64 kSORCompleted = 40;
// Both the setting answer and the text of each extension record use this count, which keeps the
// two in agreement.
constexpr int kSORDelayDays = 3;
constexpr int kSORMaxDelays = 2;
constexpr int kSORMaxRemark = 200;

QJsonObject sorOk(const QJsonValue &data, const QString &message = QStringLiteral("success"))
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("errmsg"), message}, {QStringLiteral("data"), data}};
}

// Unlike sorOk, the refusal carries no "data" key at all.
QJsonObject sorError(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

// Strings pass unchanged and numbers lose their fraction, so 12 and 12.7 both give "12". Null,
// booleans, arrays, objects and missing values give an empty text, which callers treat as not
// supplied.
QString sorText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger(qint64(value.toDouble())));
    return QString();
}

// Both refusals come before the first insert, so a refused change leaves the record as it was.
QJsonObject sorReceiver(QJsonObject &record, const QJsonObject &param)
{
    const QJsonObject info = param.value(QStringLiteral("receiverInfo")).toObject();
    const QString name = sorText(info.value(QStringLiteral("receiverName"))).trimmed();
    const QString area = sorText(info.value(QStringLiteral("receiverArea")));
    const QString address = sorText(info.value(QStringLiteral("receiverAddress"))).trimmed();
    if (name.isEmpty() || area.isEmpty() || address.isEmpty())
        return sorError(SandboxOrders::BadRequestCode, QStringLiteral("收货信息不完整"));
    // The comparison covers every status from 40 up, so a cancelled order at 99 is refused along
    // with a completed one at 40.
    if (record.value(QStringLiteral("orderStatus")).toInteger() >= kSORCompleted)
        return sorError(SandboxOrders::StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
    QStringList place;
    // The order of these keys is the order of the written address. Empty parts are skipped and no
    // separator is added: "A省", "B市", "C区" and the street "D路1号" become "A省B市C区D路1号".
    for (const char *key : {"receiverProvince", "receiverCity", "receiverArea", "receiverCounty"}) {
        const QString part = sorText(info.value(QLatin1String(key)));
        if (!part.isEmpty())
            place << part;
    }
    const QString fullAddress = place.join(QString()) + address;
    QJsonObject delivery = record.value(QStringLiteral("deliveryDetail")).toObject();
    QJsonObject receiver = delivery.value(QStringLiteral("logisticsDeliveryDetail")).toObject();
    // A field the request leaves out is stored as an empty text, so an old value such as the
    // county does not linger beside the new region.
    for (const char *key : {"receiverName", "receiverMobile", "receiverProvince", "receiverCity", "receiverArea",
                            "receiverCounty", "idCardNo"}) {
        const QString part = sorText(info.value(QLatin1String(key)));
        receiver.insert(QLatin1String(key), part);
    }
    receiver.insert(QStringLiteral("receiverAddress"), fullAddress);
    receiver.insert(QStringLiteral("receiverZip"), sorText(param.value(QStringLiteral("receiverZip"))));
    receiver.insert(QStringLiteral("receiverExt"), info.value(QStringLiteral("receiverExt")).toObject());
    const QJsonObject photos = info.value(QStringLiteral("idCardExtraInfo")).toObject();
    // Photos are replaced only when new ones are sent; otherwise those already on the order stay.
    if (!photos.isEmpty())
        receiver.insert(QStringLiteral("idCardExtraInfo"), photos);
    // QJsonObject hands out copies, so the edited receiver goes back into the delivery and the
    // delivery into the record.
    delivery.insert(QStringLiteral("logisticsDeliveryDetail"), receiver);
    record.insert(QStringLiteral("deliveryDetail"), delivery);
    // The record also holds the receiver at its top level. Shipping reads those flat fields before
    // the nested ones, so both must change together.
    record.insert(QStringLiteral("receiverName"), receiver.value(QStringLiteral("receiverName")));
    record.insert(QStringLiteral("receiverMobile"), receiver.value(QStringLiteral("receiverMobile")));
    record.insert(QStringLiteral("receiverAddress"), fullAddress);
    return sorOk(true);
}

QJsonObject sorDelay(QJsonObject &record)
{
    if (record.value(QStringLiteral("orderStatus")).toInteger() != kSORShipped)
        return sorError(SandboxOrders::StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
    QJsonArray records = record.value(kSORRecordsKey).toArray();
    // With no record or one the extension goes ahead; with two it is refused.
    if (records.size() >= kSORMaxDelays)
        return sorError(SandboxOrders::StateChangedCode, QStringLiteral("该订单延长收货次数已达上限"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Prepending keeps the list newest first, the order in which the record route returns it.
    records.prepend(QJsonObject{{QStringLiteral("operationTime"), double(now)},
                                {QStringLiteral("operationContext"),
                                 QStringLiteral("商家延长自动收货时间%1天").arg(kSORDelayDays)}});
    record.insert(kSORRecordsKey, records);
    return sorOk(true, QStringLiteral("延长收货成功"));
}

QJsonObject sorInsurance(SandboxOrders &orders, const QJsonObject &param)
{
    const QString number = sorText(param.value(QStringLiteral("insuranceNo")));
    // The fixture is read on each call. A missing or unreadable file leaves no policies, so every
    // number is then answered as not found.
    QFile file(QDir(orders.fixturesDir()).filePath(QStringLiteral("freightInsuranceLogs.json")));
    QJsonObject policies;
    if (file.open(QIODevice::ReadOnly))
        policies = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject policy = policies.value(number).toObject();
    if (number.isEmpty() || policy.isEmpty())
        return sorError(SandboxOrders::NoOrderCode, QStringLiteral("运费险信息不存在"));
    QJsonObject scoped = param;
    // The policy's own order number replaces whatever the request sent, so the store, right and
    // coverage checks apply to the order the policy belongs to.
    scoped.insert(QStringLiteral("orderNo"), policy.value(QStringLiteral("orderNo")));
    return orders.actOnOrder(scoped, kSORRight, [&policy](QJsonObject &) {
        QJsonObject data{{QStringLiteral("insuranceNo"), policy.value(QStringLiteral("insuranceNo"))}};
        if (policy.contains(QStringLiteral("insuranceLogs")))
            data.insert(QStringLiteral("insuranceLogs"), policy.value(QStringLiteral("insuranceLogs")));
        return sorOk(data);
    });
}

} // namespace

// Keep this list in step with answer(), which treats a route it does not recognise as a query for
// extension records.
bool SandboxOrderReceiver::handles(const QString &routeKey) const
{
    const QString route = SandboxOrders::route(routeKey);
    return route == kSORReceiverRoute || route == kSORFlagRoute || route == kSORSettingApi || route == kSORDelayApi
        || route == kSORRecordApi || route == kSORInsuranceApi;
}

QJsonObject SandboxOrderReceiver::answer(const QString &routeKey, const QJsonObject &body)
{
    SandboxOrders &orders = m_orders;
    const QString route = SandboxOrders::route(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (route == kSORSettingApi)
        return sorOk(QJsonObject{{QStringLiteral("days"), kSORDelayDays}});
    if (route == kSORInsuranceApi)
        return sorInsurance(orders, param);
    if (route == kSORFlagRoute) {
        const QJsonArray numbers = param.value(QStringLiteral("orderNoList")).toArray();
        // The fallback of -1 makes a missing, fractional or text rank fail the range test below; 0
        // and 5 themselves pass.
        const qint64 rank = param.value(QStringLiteral("flagRank")).toInteger(-1);
        const QString remark = sorText(param.value(QStringLiteral("flagContent")));
        if (numbers.isEmpty() || rank < 0 || rank > 5)
            return sorError(SandboxOrders::BadRequestCode, QStringLiteral("参数错误"));
        if (remark.size() > kSORMaxRemark)
            return sorError(SandboxOrders::BadRequestCode, QStringLiteral("标记内容最多200字"));
        QJsonObject last = sorOk(true);
        // Each order is checked on its own and the first refusal ends the loop. With three numbers
        // and the second refused, the first has already been handled and the third is not reached.
        for (const QJsonValue &number : numbers) {
            QJsonObject scoped = param;
            scoped.insert(QStringLiteral("orderNo"), number);
            last = orders.actOnOrder(scoped, kSORRight, [rank, &remark](QJsonObject &record) {
                record.insert(QStringLiteral("flagRank"), rank);
                record.insert(QStringLiteral("flagContent"), remark);
                return sorOk(true);
            });
            if (last.value(QStringLiteral("errcode")).toString() != QLatin1String("0"))
                return last;
        }
        return last;
    }
    if (route == kSORReceiverRoute)
        return orders.actOnOrder(param, kSORReceiverRight, [&param](QJsonObject &record) { return sorReceiver(record, param); });
    // Only the extension and its record query remain here. An order that was never extended
    // answers with an empty list.
    return orders.actOnOrder(param, kSORRight, [&route](QJsonObject &record) {
        if (route == kSORDelayApi)
            return sorDelay(record);
        return sorOk(record.value(kSORRecordsKey).toArray());
    });
}

void SandboxOrderReceiver::decorateDetail(QJsonObject &answer)
{
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    const qsizetype extended = data.value(kSORRecordsKey).toArray().size();
    if (extended == 0)
        return;
    QJsonArray rows = data.value(QStringLiteral("keyValues")).toArray();
    // The record row sits before the action rows the detail gathers into its operations row.
    qsizetype at = rows.size();
    // Without a row of style -13 the position stays at the end. For styles 0, 0, -13, -13 the new
    // row goes in at index 2.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).toObject().value(QStringLiteral("style")).toInteger() == -13) {
            at = i;
            break;
        }
    }
    rows.insert(at, QJsonObject{{QStringLiteral("style"), -22},
                                {QStringLiteral("key"), QStringLiteral("延长收货")},
                                {QStringLiteral("value"), QStringLiteral("已延长<font color=\"#FF5B45\">%1</font>次").arg(extended)},
                                {QStringLiteral("upSpacing"), 10},
                                {QStringLiteral("showUnderLine"), false}});
    data.insert(QStringLiteral("keyValues"), rows);
    answer.insert(QStringLiteral("data"), data);
}
