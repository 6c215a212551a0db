/*
 * Answers after-sale requests (refunds, returns, exchanges) from cases kept in memory as JSON
 * objects and loaded from fixture files. A request enters through answer(), which picks a handler
 * by route; the handlers first check the acting store's right, and those that touch cases then
 * take the mutex and check which stores the acting one covers. A case's own operationList decides
 * what may be done to it: checkOperation reads that list, applyOperation moves the status, and
 * srSetStatus rebuilds the list for the new status. Stored records also hold private keys, which
 * the list and detail builders leave out of what they answer. Cases can be reset to the fixtures,
 * or saved and restored through state() and restoreState().
 */
#include "SandboxRights.h"

#include "SandboxOrders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <variant>

namespace {

const QString kSrDetailRoute = QStringLiteral("/ec/rights/rightsDetail");
const QString kSrFlagRoute = QStringLiteral("/ec/rights/rightsAddFlag");
const QString kSrFilterRoute = QStringLiteral("/ec/basicMsg/rightsFilter");
const QString kSrListRoute = QStringLiteral("/ec/rights/rightsList");
const QString kSrInfoRoute = QStringLiteral("/ec/rights/rightsInfo");
const QString kSrAgreeRoute = QStringLiteral("/ec/rights/agreeRights");
const QString kSrConfirmRoute = QStringLiteral("/ec/rights/rightsConfirmDeliveryGoods");
const QString kSrOfflineRefundRoute = QStringLiteral("/ec/rights/offlineRefund");
const QString kSrRefuseRoute = QStringLiteral("/ec/rights/refuseRights");
const QString kSrRefundAgainRoute = QStringLiteral("/ec/rights/rightsRefundAgain");
const QString kSrToOfflineRoute = QStringLiteral("/ec/rights/changeToRefundOffline");
const QString kSrRelatedRoute = QStringLiteral("/ec/rights/queryRelatedRightsOrder");
const QString kSrBatchAgreeRoute = QStringLiteral("/ec/rights/batchAgreeRightsOrder");
const QString kSrBatchCancelRoute = QStringLiteral("/ec/rights/batchCancelRightsOrder");
// These two names are compared with the whole route key, while the path constants above are
// compared with what SandboxOrders::route() makes of it.
const QString kSrOperationsApi = QStringLiteral("VAVIrezorir.rights.queryPageOperations");
const QString kSrDeliveryApi = QStringLiteral("VAVIrezorir.rights.updateRightsDeliveryInfo");
// The code a store must hold before any after-sale request is answered, and the one most
// operations carry as permissionCode. srCodes splits on semicolons and commas only, so the "#"
// signs stay part of one code.
const QString kSrRight = QStringLiteral("zoDud#work.rights#all");
// True while a case accepts return logistics. srSetStatus sets it for SrWaitReturn and clears it
// for every other status; updateDelivery refuses a case without it, and srDetailRecord strips it
// from the answer.
const QString kSrOwnKey = QStringLiteral("acceptsReturnLogistics");
// The sandbox's own facts about a case (its store, planned refund failures, its suit); never
// answered.
const QString kSrSandboxKey = QStringLiteral("sandbox");
// The store of a case that names none, both when its store is read and when openMerchantCase is
// given no store.
const QString kSrDefaultStore = QStringLiteral("7001");
// Shared by the flag remark and the refusal reason. It is compared with QString::size(), which
// counts UTF-16 units, so a character outside the basic plane counts as two.
constexpr int kSrMaxRemark = 200;
constexpr int kSrMaxPageSize = 50;

// Status codes of the cases.
enum SrStatus : qint64 {
    SrWaitMerchant = 1,
    SrWaitReturn = 2,
    SrWaitReceipt = 3,
    SrExchanging = 4,
    SrRefundFailed = 5,
    SrWaitOfflineRefund = 6,
    SrRefunded = 7,
    SrClosed = 8,
};
// Type 2 is refunded without a return and type 5 ends in an exchange. Every other type number
// follows the path of a return with a refund.
constexpr qint64 kSrRefundOnlyType = 2;
constexpr qint64 kSrExchangeType = 5;

// An unknown status gives an empty name, and openMerchantCase relies on that to tell whether a
// requested status exists.
QString srStatusName(qint64 status)
{
    switch (status) {
    case SrWaitMerchant: return QStringLiteral("待商家处理");
    case SrWaitReturn: return QStringLiteral("待买家退货");
    case SrWaitReceipt: return QStringLiteral("待商家收货");
    case SrExchanging: return QStringLiteral("换货中");
    case SrRefundFailed: return QStringLiteral("退款失败");
    case SrWaitOfflineRefund: return QStringLiteral("待线下退款");
    case SrRefunded: return QStringLiteral("退款成功");
    case SrClosed: return QStringLiteral("售后关闭");
    default: return QString();
    }
}

// Brings ids, store numbers and codes to one text form, so that 7001 and "7001" compare equal
// wherever JSON may carry either.
QString srText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // Integers are taken exactly before the value is looked at as a double, because a double
        // can't hold every whole number above 2^53.
        const QVariant exact = value.toVariant();
        if (exact.typeId() == QMetaType::LongLong)
            return QString::number(exact.toLongLong());
        const double d = value.toDouble();
        // A whole double is printed as an integer so that a large id doesn't come out in exponent
        // form: 1e10 gives "10000000000". The bound lies just below 2^53, where whole doubles are
        // still exact; a fraction such as 0.5 goes on to the next line.
        if (d == std::trunc(d) && std::fabs(d) < 9e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Null, missing, array and object values all become empty text, which callers treat as "not
    // given".
    return QString();
}

// A whole number given as a number or as text; none for anything else.
std::optional<qint64> srNumber(const QJsonValue &value)
{
    bool ok = false;
    // Text is trimmed and must be an integer as a whole: " 12 " gives 12, while "1.5", "12a" and
    // empty text give none. Booleans pass as 1 or 0, because srText spells them that way.
    const qint64 number = srText(value).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

// A missing or unreadable field reads as 0, so use srNumber where absent and zero must be told
// apart.
qint64 srInt(const QJsonObject &record, const QString &key)
{
    return srNumber(record.value(key)).value_or(0);
}

QJsonObject srError(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

QJsonObject srSuccess(const QJsonValue &data)
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")},
            {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"), data}};
}

// A file that can't be opened or parsed gives an empty object. A missing fixture therefore leaves
// its table or the cases empty instead of stopping the load.
QJsonObject srReadJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Checks the shape alone: 15 digits, or 17 digits followed by a digit or an X in either case. No
// check digit is computed.
bool srIdCard(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{15}|\\d{17}[\\dXx])$"));
    return pattern.match(text).hasMatch();
}

// Splits a joined list of codes, trimming each and dropping blanks: "a; b,,c" gives a, b and c. An
// empty text gives no codes, which refuseOperation takes as nothing to demand.
QStringList srCodes(const QString &joined)
{
    QStringList codes;
    for (const QString &part : joined.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            codes.append(part.trimmed());
    }
    return codes;
}

// Two decimals are always written, so 12.5 becomes "¥12.50".
QString srMoney(double amount)
{
    return QStringLiteral("¥") + QString::number(amount, 'f', 2);
}

QJsonObject srOperation(qint64 type, const QString &name, const QString &code, qint64 uiType)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("operationType"), type},
            {QStringLiteral("permissionCode"), code},
            {QStringLiteral("uiType"), uiType}};
}

// What a case of `kind` offers in `status`.
QJsonArray srOperationsFor(qint64 status, qint64 kind)
{
    // An exchange shares operation types 2 and 5 with a return and differs here in wording alone.
    // Its own course begins when the merchant confirms receipt, in applyOperation.
    const bool exchange = kind == kSrExchangeType;
    switch (status) {
    case SrWaitMerchant:
        if (kind == kSrRefundOnlyType)
            return {srOperation(1, QStringLiteral("同意退款"), kSrRight, 1),
                    srOperation(5, QStringLiteral("拒绝退款"), kSrRight, 0)};
        return {srOperation(2, exchange ? QStringLiteral("同意换货") : QStringLiteral("同意退货"), kSrRight, 1),
                srOperation(5, exchange ? QStringLiteral("拒绝换货") : QStringLiteral("拒绝退货"), kSrRight, 0)};
    case SrWaitReturn:
        // No path route in checkOperation asks for type 10. This step is carried out by
        // updateDelivery, which goes by the kSrOwnKey flag instead of this entry.
        return {srOperation(10, QStringLiteral("填写退货物流"), kSrRight, 1)};
    case SrWaitReceipt:
        return {srOperation(3, QStringLiteral("确认收货"), kSrRight, 1),
                srOperation(5, QStringLiteral("拒绝收货"), kSrRight, 0)};
    case SrRefundFailed:
        // Type 7 names no code, so refuseOperation lets it through and only the store right
        // checked by refuseStore applies to it.
        return {srOperation(6, QStringLiteral("重新退款"), kSrRight, 1),
                srOperation(7, QStringLiteral("线下转账"), QString(), 0)};
    case SrWaitOfflineRefund:
        return {srOperation(4, QStringLiteral("确认已打款"), kSrRight, 1)};
    default:
        // Exchanging, refunded and closed cases offer nothing, so each single or batch operation
        // on them is answered as stale.
        return {};
    }
}

// An unknown code still gets a general text; only an empty code gives no reason at all.
QString srFailReason(const QString &code)
{
    if (code == QLatin1String("NOTENOUGH"))
        return QStringLiteral("商户微信支付账户余额不足，退款失败");
    if (code == QLatin1String("FAIL"))
        return QStringLiteral("商户微信支付配置有误，退款失败");
    if (code == QLatin1String("USER_ACCOUNT_ABNORMAL"))
        return QStringLiteral("买家支付账户异常，退款失败");
    if (!code.isEmpty())
        return QStringLiteral("退款失败，请稍后重试");
    return QString();
}

QJsonObject srSandbox(const QJsonObject &record)
{
    return record.value(kSrSandboxKey).toObject();
}

void srSetSandbox(QJsonObject &record, const QString &key, const QJsonValue &value)
{
    // toObject() gives a copy, so the changed object has to be written back into the record at the
    // end or the edit is lost. Passing a null value removes the key.
    QJsonObject own = srSandbox(record);
    if (value.isUndefined() || value.isNull())
        own.remove(key);
    else
        own.insert(key, value);
    record.insert(kSrSandboxKey, own);
}

QString srStoreOf(const QJsonObject &record)
{
    const QString store = srText(srSandbox(record).value(QStringLiteral("storeId")));
    return store.isEmpty() ? kSrDefaultStore : store;
}

// The goods line of a case as the detail carries it; list cases keep it as flat fields.
QJsonObject srGoodsOf(const QJsonObject &record)
{
    // Cases come in two shapes: with a nested goods object, or with flat goods fields. Callers
    // that go through here need not know which one they hold.
    if (record.value(QStringLiteral("goods")).isObject())
        return record.value(QStringLiteral("goods")).toObject();
    // The order item id is made up from the case id: an "8" followed by the id padded to eleven
    // digits, so case 9301 gives "800000009301".
    return {{QStringLiteral("goodsTitle"), record.value(QStringLiteral("goodTitle"))},
            {QStringLiteral("imageUrl"), record.value(QStringLiteral("imageUrl"))},
            {QStringLiteral("skuName"), record.value(QStringLiteral("skuName"))},
            {QStringLiteral("skuNum"), record.value(QStringLiteral("skuNum"))},
            {QStringLiteral("orderItemId"), QStringLiteral("8%1").arg(srInt(record, QStringLiteral("id")), 11, 10, QLatin1Char('0'))},
            {QStringLiteral("warehouseName"), QStringLiteral("杭州仓")}};
}

// Works as an allow list for list rows. A field added to a case stays out of the list until its
// key is added here, which is also what keeps the private keys out.
const QStringList &srListKeys()
{
    static const QStringList keys{
        QStringLiteral("id"), QStringLiteral("orderNo"), QStringLiteral("rightsTypeLabel"),
        QStringLiteral("rightsType"), QStringLiteral("orderRightsSource"), QStringLiteral("refundMethod"),
        QStringLiteral("refundAmount"), QStringLiteral("refundBalance"), QStringLiteral("refundPoints"),
        QStringLiteral("rightsStatus"), QStringLiteral("actualRightsStatus"), QStringLiteral("rightsStatusName"),
        QStringLiteral("operationList"), QStringLiteral("amountReturnFailCode"), QStringLiteral("bizType"),
        QStringLiteral("bizInfoList"), QStringLiteral("tagInfo"), QStringLiteral("distributionRightsStatusName"),
        QStringLiteral("defaultAddressType"), QStringLiteral("rightsOuterCustomFieldVo"),
        QStringLiteral("showFreightInsuranceInfo"), QStringLiteral("outerRightsNo"), QStringLiteral("outerOrderNo"),
        QStringLiteral("applyTime")};
    return keys;
}

// A key that the case lacks is left out of the row instead of being sent as null.
QJsonObject srListRecord(const QJsonObject &record)
{
    QJsonObject row;
    for (const QString &key : srListKeys()) {
        if (record.contains(key))
            row.insert(key, record.value(key));
    }
    const QJsonObject goods = srGoodsOf(record);
    // The nested goods object spells this key "goodsTitle", while a flat row spells it
    // "goodTitle". Going through srGoodsOf first gives both shapes of case the same flat columns.
    row.insert(QStringLiteral("goodTitle"), goods.value(QStringLiteral("goodsTitle")));
    row.insert(QStringLiteral("imageUrl"), goods.value(QStringLiteral("imageUrl")));
    row.insert(QStringLiteral("skuName"), goods.value(QStringLiteral("skuName")));
    row.insert(QStringLiteral("skuNum"), goods.value(QStringLiteral("skuNum")));
    return row;
}

QJsonObject srKeyValue(const QString &key, const QString &value, int style = 0, int upSpacing = 0)
{
    QJsonObject row{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}, {QStringLiteral("style"), style}};
    // Sent only when positive, so rows without extra spacing carry no such key.
    if (upSpacing > 0)
        row.insert(QStringLiteral("upSpacing"), upSpacing);
    return row;
}

// The rows the detail shows for a list case, from what the case is now.
QJsonObject srKeyValueInfo(const QJsonObject &record)
{
    const qint64 kind = srInt(record, QStringLiteral("rightsType"));
    QJsonArray rows;
    rows.append(srKeyValue(QStringLiteral("售后类型"), record.value(QStringLiteral("rightsTypeLabel")).toString()));
    rows.append(srKeyValue(QStringLiteral("售后状态"), record.value(QStringLiteral("rightsStatusName")).toString()));
    rows.append(srKeyValue(QStringLiteral("退款金额"), srMoney(record.value(QStringLiteral("refundAmount")).toDouble())));
    // Balance and points are optional rows: a zero or missing value drops the row, whereas the
    // refund amount is shown even when it is zero.
    if (record.value(QStringLiteral("refundBalance")).toDouble() != 0)
        rows.append(srKeyValue(QStringLiteral("退款余额"), srMoney(record.value(QStringLiteral("refundBalance")).toDouble())));
    if (srInt(record, QStringLiteral("refundPoints")) != 0)
        rows.append(srKeyValue(QStringLiteral("退还积分"),
                               QStringLiteral("%1积分").arg(srInt(record, QStringLiteral("refundPoints")))));
    rows.append(srKeyValue(QStringLiteral("退款方式"), srInt(record, QStringLiteral("refundMethod")) == 1
                                                         ? QStringLiteral("其他渠道退款")
                                                         : QStringLiteral("原路退回")));
    rows.append(srKeyValue(QStringLiteral("申请时间"), record.value(QStringLiteral("applyTime")).toString()));
    rows.append(srKeyValue(QStringLiteral("售后原因"), record.value(QStringLiteral("rightsReason")).toString(), 0, 10));
    rows.append(srKeyValue(QStringLiteral("买家凭证"), QString(), -11));
    // A refund-only case has no goods coming back, so the return rows are left out.
    if (kind != kSrRefundOnlyType) {
        rows.append(srKeyValue(QStringLiteral("退货物流"), QString(), -16, 10));
        rows.append(srKeyValue(QStringLiteral("退货说明"), QStringLiteral("查看"), -18, 10));
    }
    const QString refused = record.value(QStringLiteral("refusedReason")).toString();
    if (!refused.isEmpty())
        rows.append(srKeyValue(QStringLiteral("拒绝原因"), refused, 0, 10));
    return {{QStringLiteral("id"), record.value(QStringLiteral("id"))},
            {QStringLiteral("userName"), QStringLiteral("买家小张")},
            {QStringLiteral("keyValues"), rows}};
}

// Works on a copy of the case, so removing the private keys and filling in defaults doesn't touch
// what is stored.
QJsonObject srDetailRecord(const QJsonObject &record)
{
    QJsonObject detail = record;
    detail.remove(kSrOwnKey);
    detail.remove(kSrSandboxKey);
    // Set for cases that are kept in the list shape, such as those from openMerchantCase. Their
    // detail has to be built up below; the others return early.
    const bool listed = srSandbox(record).value(QStringLiteral("listed")).toBool();
    if (!listed)
        return detail; // the detail cases are kept as the detail answers them
    const qint64 status = srInt(record, QStringLiteral("rightsStatus"));
    const qint64 kind = srInt(record, QStringLiteral("rightsType"));
    // These fields belong to the list shape; the goods ones come back inside the goods object and
    // applyTime as a row of keyValueInfo.
    for (const QString &flat : {QStringLiteral("goodTitle"), QStringLiteral("imageUrl"), QStringLiteral("skuName"),
                                QStringLiteral("skuNum"), QStringLiteral("outerRightsNo"), QStringLiteral("outerOrderNo"),
                                QStringLiteral("applyTime")})
        detail.remove(flat);
    // Reads `record` and not `detail`, because the flat goods fields have just been removed from
    // `detail`.
    detail.insert(QStringLiteral("goods"), srGoodsOf(record));
    // Defaults of this kind are set only when the key is absent, so that values written later by
    // updateDelivery (deliveryInfo) or addFlag (flagRank, flagContent) are not overwritten.
    if (!detail.contains(QStringLiteral("referOrderType")))
        detail.insert(QStringLiteral("referOrderType"), 1);
    if (!detail.contains(QStringLiteral("deliveryInfo")))
        detail.insert(QStringLiteral("deliveryInfo"), QJsonObject());
    const bool offline = srInt(record, QStringLiteral("refundMethod")) == 1;
    detail.insert(QStringLiteral("refundAccountInfo"),
                  QJsonObject{{QStringLiteral("refundType"), offline ? 2 : 1},
                              {QStringLiteral("refundTypeName"), offline ? QStringLiteral("其他渠道退款") : QStringLiteral("原路退回")},
                              {QStringLiteral("refundAccount"), QString()},
                              {QStringLiteral("refundName"), QString()}});
    // Type 0 or a missing type means no default address, and the detail then carries an empty
    // object instead of leaving the key out.
    if (srInt(record, QStringLiteral("defaultAddressType")) != 0)
        detail.insert(QStringLiteral("defaultReturnAddress"),
                      QJsonObject{{QStringLiteral("address"), QStringLiteral("浙江省杭州市西湖区文三路 100 号")},
                                  {QStringLiteral("name"), QStringLiteral("王店长")},
                                  {QStringLiteral("phone"), QStringLiteral("13700000000")}});
    else
        detail.insert(QStringLiteral("defaultReturnAddress"), QJsonObject());
    if (!detail.contains(QStringLiteral("flagRank")))
        detail.insert(QStringLiteral("flagRank"), 0);
    if (!detail.contains(QStringLiteral("flagContent")))
        detail.insert(QStringLiteral("flagContent"), QString());
    // Stays empty outside the three waiting statuses below, where no timeout is announced.
    QString autoText;
    if (status == SrWaitMerchant)
        autoText = QStringLiteral("商家超时未处理，系统将自动同意售后申请");
    else if (status == SrWaitReturn)
        autoText = QStringLiteral("买家超时未退货，系统将自动关闭售后");
    else if (status == SrWaitReceipt)
        autoText = QStringLiteral("商家超时未确认收货，系统将自动确认收货");
    detail.insert(QStringLiteral("autoHandleText"), autoText);
    // Worked out from the current status on each call, so the reason disappears from the detail
    // once the case leaves SrRefundFailed.
    detail.insert(QStringLiteral("amountReturnFailReason"),
                  status == SrRefundFailed ? srFailReason(record.value(QStringLiteral("amountReturnFailCode")).toString())
                                           : QString());
    // Falls back to the goods picture, again taken from `record` because imageUrl is already gone
    // from `detail`.
    if (!detail.contains(QStringLiteral("reasonImageUrlList")))
        detail.insert(QStringLiteral("reasonImageUrlList"),
                      QJsonArray{record.value(QStringLiteral("imageUrl")).toString()});
    if (kind != kSrRefundOnlyType && !detail.contains(QStringLiteral("returnGoodsDes")))
        detail.insert(QStringLiteral("returnGoodsDes"),
                      QJsonArray{QStringLiteral("请买家保持商品完好"), QStringLiteral("退货时请附上售后单号")});
    // Must also be built from `record`: applyTime was removed from `detail` above and its row
    // would be empty.
    detail.insert(QStringLiteral("keyValueInfo"), srKeyValueInfo(record));
    return detail;
}

// Case status moves.
void srSetStatus(QJsonObject &record, qint64 status)
{
    // Status, name, operations and the logistics flag have to change together. checkOperation goes
    // by operationList and updateDelivery by the flag, so changing the status number alone would
    // leave the old steps open.
    record.insert(QStringLiteral("rightsStatus"), status);
    record.insert(QStringLiteral("actualRightsStatus"), status);
    record.insert(QStringLiteral("rightsStatusName"), srStatusName(status));
    // The list depends on rightsType as well as on the status, so the type must be in the record
    // before this is called.
    record.insert(QStringLiteral("operationList"), srOperationsFor(status, srInt(record, QStringLiteral("rightsType"))));
    record.insert(kSrOwnKey, status == SrWaitReturn);
    // The failure code belongs to SrRefundFailed and is dropped on any move elsewhere; srRefund
    // adds it after moving a case there.
    if (status != SrRefundFailed)
        record.remove(QStringLiteral("amountReturnFailCode"));
}

// Decides how a refund that is now due turns out: waiting for an offline payment, failed as
// planned, or done. It is reached by agreeing to a refund-only case and by confirming receipt of
// returned goods.
void srRefund(QJsonObject &record)
{
    const QString failure = srSandbox(record).value(QStringLiteral("refundFails")).toString();
    // The offline method is tested first, so a planned failure on such a case is neither triggered
    // nor used up.
    if (srInt(record, QStringLiteral("refundMethod")) == 1) {
        srSetStatus(record, SrWaitOfflineRefund);
    } else if (!failure.isEmpty()) {
        // A planned failure is spent when it strikes. Its code was copied into `failure` above, so
        // it can still be stored after the plan is removed.
        srSetSandbox(record, QStringLiteral("refundFails"), QJsonValue());
        srSetStatus(record, SrRefundFailed);
        record.insert(QStringLiteral("amountReturnFailCode"), failure);
    } else {
        srSetStatus(record, SrRefunded);
    }
}

// The first operation of `types` the case offers now, or none.
std::optional<QJsonObject> srOffered(const QJsonObject &record, std::initializer_list<qint64> types)
{
    // Returns the whole entry and not just a yes or no, because refuseOperation needs the
    // permissionCode the case itself carries.
    for (const QJsonValue &element : record.value(QStringLiteral("operationList")).toArray()) {
        const QJsonObject operation = element.toObject();
        const std::optional<qint64> type = srNumber(operation.value(QStringLiteral("operationType")));
        if (type && std::find(types.begin(), types.end(), *type) != types.end())
            return operation;
    }
    return std::nullopt;
}

// The shared answer when the page acted on a state the case is no longer in, for instance a second
// click on an operation that has already run.
QJsonObject srStale()
{
    return srError(SandboxRights::StaleCode, QStringLiteral("售后单状态已变更，请刷新后重试"));
}

} // namespace

struct SandboxRights::Private
{
    // Loads without the lock, which is fine here because no other thread can reach the object
    // before its constructor has finished.
    explicit Private(SandboxOrders &o) : orders(o)
    {
        loadTables();
        loadCases();
    }

    QString fixturePath(const QString &name) const { return QDir(orders.fixturesDir()).filePath(name); }

    void loadTables()
    {
        const QJsonObject auth = srReadJson(fixturePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
        const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
        // Keyed by store id; each entry holds that store's codes joined in one string under
        // data.keys.
        for (auto it = answers.begin(); it != answers.end(); ++it) {
            const QString keys =
                it.value().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("keys")).toString();
            rights.insert(it.key(), srCodes(keys));
        }
        const QJsonObject stores = srReadJson(fixturePath(QStringLiteral("orders.json"))).value(QStringLiteral("stores")).toObject();
        for (auto it = stores.begin(); it != stores.end(); ++it) {
            // A store with an entry covers exactly the stores listed there, itself included only
            // if it is listed. srText lets the fixture write ids as numbers or as text.
            QSet<QString> covered;
            for (const QJsonValue &store : it.value().toArray())
                covered.insert(srText(store));
            coverage.insert(it.key(), covered);
        }
    }

    // Under the lock.
    void loadCases()
    {
        // Starts from nothing, so changes made to cases and cases opened since the last load are
        // gone afterwards.
        cases.clear();
        const QJsonObject fixture = srReadJson(fixturePath(QStringLiteral("rights.json")));
        filter = fixture.value(QStringLiteral("filter")).toObject();
        for (const QJsonValue &element : fixture.value(QStringLiteral("cases")).toArray()) {
            const QJsonObject record = element.toObject();
            // A case without a readable id can't be addressed and is skipped. If two share an id,
            // the later one wins.
            if (const std::optional<qint64> id = srNumber(record.value(QStringLiteral("id"))))
                cases.insert(*id, record);
        }
    }

    QSet<QString> covered(const QString &store) const
    {
        // A store without a coverage entry covers just itself.
        const auto it = coverage.constFind(store);
        return it != coverage.cend() ? *it : QSet<QString>{store};
    }

    // The rights a request at `store` is judged by: in the gateway, the signed-in account's own
    // there; the store's own for the service asked directly.
    QStringList heldAt(const QString &store) const
    {
        // For a store the fixture doesn't know, rights.value() gives an empty list, and
        // refuseStore then turns the request down.
        const RequestContext *request = RequestContext::answering();
        return request && request->stores ? srCodes(request->rightsAt(store)) : rights.value(store);
    }

    // The acting store's refusal for the after-sale routes, or none.
    std::optional<QJsonObject> refuseStore(const QJsonObject &param) const
    {
        // Touches neither `cases` nor `filter`, so callers run it before taking the lock. A
        // missing store gets its own code, apart from the one for a missing right.
        const QString store = srText(param.value(QStringLiteral("storeId")));
        if (store.isEmpty())
            return srError(SandboxOrders::NoStoreCode, QStringLiteral("请先选择门店"));
        if (!heldAt(store).contains(kSrRight))
            return srError(SandboxOrders::NoRightCode, QStringLiteral("当前账号在该门店没有此操作的权限"));
        return std::nullopt;
    }

    // Under the lock: the case `id` when the acting store may act on it, else the refusal.
    std::variant<QJsonObject *, QJsonObject> caseFor(const QJsonObject &param, const std::optional<qint64> &id)
    {
        // A missing or unreadable id is answered like an id that doesn't exist. Existence is
        // settled before coverage, since the store of a case can't be read until the case is
        // found.
        const auto found = id ? cases.find(*id) : cases.end();
        if (found == cases.end())
            return srError(NoCaseCode, QStringLiteral("售后单不存在"));
        if (!covered(srText(param.value(QStringLiteral("storeId")))).contains(srStoreOf(*found)))
            return srError(SandboxOrders::OtherStoreCode, QStringLiteral("无权操作其他门店的售后单"));
        // Points into `cases`, so it may be used only while the lock is held and as long as no
        // case is added or removed.
        return &*found;
    }

    // Runs `act` under the lock on the case named by `idKey` of `param`, once the acting store
    // holds the right and covers the case's store.
    QJsonObject actOnCase(const QJsonObject &param, const QString &idKey,
                          const std::function<QJsonObject(QJsonObject &record)> &act)
    {
        if (std::optional<QJsonObject> refusal = refuseStore(param))
            return *refusal;
        // std::mutex isn't recursive, so `act` runs with the lock held and must not take it again,
        // for example by calling rightsCase() or listRecord().
        std::lock_guard lock(mutex);
        auto found = caseFor(param, srNumber(param.value(idKey)));
        if (QJsonObject *refusal = std::get_if<QJsonObject>(&found))
            return *refusal;
        // `act` edits the stored case directly and nothing is rolled back. It therefore has to
        // finish its checks before its first change, as updateDelivery and addFlag do.
        return act(*std::get<QJsonObject *>(found));
    }

    // The refusal of running `operation` for the acting store: each of its codes is needed.
    std::optional<QJsonObject> refuseOperation(const QJsonObject &param, const QJsonObject &operation) const
    {
        const QStringList held = heldAt(srText(param.value(QStringLiteral("storeId"))));
        for (const QString &code : srCodes(operation.value(QStringLiteral("permissionCode")).toString())) {
            if (!held.contains(code))
                return srError(SandboxOrders::NoRightCode, QStringLiteral("当前账号没有此操作的权限"));
        }
        return std::nullopt;
    }

    // Checks one operation of `route` on `record` without changing it; the refusal, or none.
    std::optional<QJsonObject> checkOperation(const QString &route, const QJsonObject &record,
                                              const QJsonObject &param) const
    {
        // Each route stands for one operation type, except agreeing, which is type 1 for a refund
        // and type 2 for a return or exchange. What counts is whether the case offers it now, not
        // its status number.
        std::optional<QJsonObject> operation;
        if (route == kSrAgreeRoute)
            operation = srOffered(record, {1, 2});
        else if (route == kSrConfirmRoute)
            operation = srOffered(record, {3});
        else if (route == kSrOfflineRefundRoute)
            operation = srOffered(record, {4});
        else if (route == kSrRefuseRoute)
            operation = srOffered(record, {5});
        else if (route == kSrRefundAgainRoute)
            operation = srOffered(record, {6});
        else if (route == kSrToOfflineRoute)
            operation = srOffered(record, {7});
        // Also reached by a route that none of the branches above knows.
        if (!operation)
            return srStale();
        if (std::optional<QJsonObject> refusal = refuseOperation(param, *operation))
            return refusal;
        // A page that knows no type sends 0; any other type must be the case's.
        if (route == kSrAgreeRoute) {
            // On a case of type 2, a request with type 2, type 0 or no type passes, while type 5
            // is refused as a mismatch.
            const qint64 type = srNumber(param.value(QStringLiteral("rightsType"))).value_or(0);
            if (type != 0 && type != srInt(record, QStringLiteral("rightsType")))
                return srError(MismatchCode, QStringLiteral("售后类型与售后单不符"));
        }
        // Confirming an offline payment requires the page to send the status it saw. A missing
        // status is refused too, because an empty optional is unequal to any number.
        if (route == kSrOfflineRefundRoute
            && srNumber(param.value(QStringLiteral("rightsStatus"))) != srInt(record, QStringLiteral("rightsStatus")))
            return srStale();
        if (route == kSrRefuseRoute) {
            // A missing cancelType is refused in the same way as a wrong one.
            if (srNumber(param.value(QStringLiteral("cancelType"))) != qint64(2))
                return srError(MismatchCode, QStringLiteral("拒绝类型有误"));
            if (srText(param.value(QStringLiteral("refusedReason"))).size() > kSrMaxRemark)
                return srError(ReasonCode, QStringLiteral("拒绝原因最多200字"));
        }
        // Unlike refundFails, this plan isn't cleared when it strikes, so each retry fails again.
        // The case can still leave this status through the switch to an offline refund.
        if (route == kSrRefundAgainRoute && srSandbox(record).value(QStringLiteral("refundAgainFails")).toBool())
            return srError(RefundFailedCode, QStringLiteral("重新退款失败，请稍后再试或改为线下转账"));
        return std::nullopt;
    }

    // Carries out a checked operation.
    static void applyOperation(const QString &route, QJsonObject &record, const QJsonObject &param)
    {
        if (route == kSrAgreeRoute) {
            // Offering type 1 marks a refund-only case, which is refunded at once; others wait for
            // the buyer to send the goods back. This has to be read before the status moves, since
            // the move replaces the offered operations.
            if (srOffered(record, {1}))
                srRefund(record);
            else
                srSetStatus(record, SrWaitReturn);
        } else if (route == kSrConfirmRoute) {
            // An exchange moves on without any refund, so refundMethod and planned failures play
            // no part in it.
            if (srInt(record, QStringLiteral("rightsType")) == kSrExchangeType)
                srSetStatus(record, SrExchanging);
            else
                srRefund(record);
        } else if (route == kSrOfflineRefundRoute || route == kSrRefundAgainRoute) {
            // Both end as refunded directly. A retry doesn't pass through srRefund, since
            // checkOperation has already ruled on its planned failure.
            srSetStatus(record, SrRefunded);
        } else if (route == kSrRefuseRoute) {
            const QString reason = srText(param.value(QStringLiteral("refusedReason")));
            // The reason is optional: without one the case is closed all the same, and no empty
            // reason is stored.
            if (!reason.isEmpty())
                record.insert(QStringLiteral("refusedReason"), reason);
            srSetStatus(record, SrClosed);
        } else if (route == kSrToOfflineRoute) {
            // Marks the case as refunded by another channel, so the detail now shows that method
            // in place of the original one.
            record.insert(QStringLiteral("refundMethod"), 1);
            srSetStatus(record, SrWaitOfflineRefund);
        }
    }

    QJsonObject operate(const QString &route, const QJsonObject &param)
    {
        // The retry and the switch to offline name the case by "rightsId"; the other single
        // operations use "id".
        const bool byRightsId = route == kSrRefundAgainRoute || route == kSrToOfflineRoute;
        return actOnCase(param, byRightsId ? QStringLiteral("rightsId") : QStringLiteral("id"), [&](QJsonObject &record) {
            if (std::optional<QJsonObject> refusal = checkOperation(route, record, param))
                return *refusal;
            applyOperation(route, record, param);
            return srSuccess(true);
        });
    }

    // Both batch routes: every case is checked as its single operation, then all move.
    QJsonObject batch(const QString &route, const QJsonObject &param)
    {
        if (std::optional<QJsonObject> refusal = refuseStore(param))
            return *refusal;
        const bool agree = route == kSrBatchAgreeRoute;
        const QString single = agree ? kSrAgreeRoute : kSrRefuseRoute;
        const QJsonArray items =
            param.value(agree ? QStringLiteral("agreeRightsOrderInputVoList") : QStringLiteral("cancelRightsOrderInputVoList"))
                .toArray();
        if (items.isEmpty())
            return srError(SandboxOrders::BadRequestCode, QStringLiteral("请选择要处理的售后单"));
        std::lock_guard lock(mutex);
        // Checks and changes run in two passes under one lock. If the third of three cases is
        // refused, the first two have not been touched yet and the whole batch is answered with
        // that refusal.
        QList<std::pair<QJsonObject *, QJsonObject>> planned;
        for (const QJsonValue &element : items) {
            QJsonObject itemParam = element.toObject();
            // The store of the batch replaces any store an item names, so each item is judged by
            // the store that refuseStore has just checked. Other fields, such as cancelType and
            // rightsType, must come with each item.
            itemParam.insert(QStringLiteral("storeId"), param.value(QStringLiteral("storeId")));
            auto found = caseFor(itemParam, srNumber(itemParam.value(QStringLiteral("id"))));
            if (QJsonObject *refusal = std::get_if<QJsonObject>(&found))
                return *refusal;
            QJsonObject *record = std::get<QJsonObject *>(found);
            if (std::optional<QJsonObject> refusal = checkOperation(single, *record, itemParam))
                return *refusal;
            // These pointers stay valid until the second pass, because the lock is kept and
            // applyOperation edits records in place without adding or removing map entries.
            planned.append({record, itemParam});
        }
        for (auto &[record, itemParam] : planned)
            applyOperation(single, *record, itemParam);
        return srSuccess(true);
    }

    QJsonObject related(const QJsonObject &param)
    {
        return actOnCase(param, QStringLiteral("rightsId"), [&](QJsonObject &record) {
            // An order number of 0 or none skips the check; any other must be the order of this
            // case.
            const qint64 orderNo = srNumber(param.value(QStringLiteral("orderNo"))).value_or(0);
            if (orderNo != 0 && orderNo != srInt(record, QStringLiteral("orderNo")))
                return srError(MismatchCode, QStringLiteral("订单与售后单不符"));
            const QString suit = srSandbox(record).value(QStringLiteral("suit")).toString();
            // The requested case heads the group. Without a suit it stands there alone and the
            // message stays empty.
            QJsonArray group{groupGoods(record)};
            if (!suit.isEmpty()) {
                const qint64 own = srInt(record, QStringLiteral("id"));
                // std::as_const iterates without detaching the shared map, into which `record`
                // refers. The case itself is skipped by id, since it is in the group already.
                for (const QJsonObject &other : std::as_const(cases)) {
                    if (srInt(other, QStringLiteral("id")) != own
                        && srSandbox(other).value(QStringLiteral("suit")).toString() == suit)
                        group.append(groupGoods(other));
                }
            }
            return srSuccess(QJsonObject{
                {QStringLiteral("bizMessage"),
                 suit.isEmpty() ? QString() : QStringLiteral("以下商品为组合商品，需与当前商品一起处理")},
                {QStringLiteral("rightsOrderDetailVoList"), group}});
        });
    }

    // Takes the goods through srGoodsOf, so a suit may mix cases of both shapes.
    static QJsonObject groupGoods(const QJsonObject &record)
    {
        const QJsonObject goods = srGoodsOf(record);
        return {{QStringLiteral("id"), record.value(QStringLiteral("id"))},
                {QStringLiteral("rightsType"), record.value(QStringLiteral("rightsType"))},
                {QStringLiteral("imageUrl"), goods.value(QStringLiteral("imageUrl"))},
                {QStringLiteral("goodsTitle"), goods.value(QStringLiteral("goodsTitle"))},
                {QStringLiteral("skuName"), goods.value(QStringLiteral("skuName"))},
                {QStringLiteral("refundAmount"), record.value(QStringLiteral("refundAmount"))},
                {QStringLiteral("orderNo"), record.value(QStringLiteral("orderNo"))},
                {QStringLiteral("skuNum"), goods.value(QStringLiteral("skuNum"))},
                {QStringLiteral("bizInfoList"), record.value(QStringLiteral("bizInfoList"))},
                {QStringLiteral("tagInfo"), record.value(QStringLiteral("tagInfo"))}};
    }

    // Whether `record` passes the list's filters and search.
    static bool matches(const QJsonObject &record, const QJsonObject &param)
    {
        // A missing status and -100 both mean any status.
        if (const std::optional<qint64> status = srNumber(param.value(QStringLiteral("rightsStatus")));
            status && *status != -100 && *status != srInt(record, QStringLiteral("rightsStatus")))
            return false;
        static const QList<std::pair<QString, QString>> fields{
            {QStringLiteral("rightsTypes"), QStringLiteral("rightsType")},
            {QStringLiteral("refundMethods"), QStringLiteral("refundMethod")},
            {QStringLiteral("orderRightsSources"), QStringLiteral("orderRightsSource")}};
        // Values within one filter are alternatives, while the filters themselves must all hold:
        // rightsTypes [2,5] with refundMethods [1] keeps a type 5 case with method 1 and drops a
        // type 5 case with method 0. An empty or missing list doesn't filter.
        for (const auto &[filterKey, field] : fields) {
            const QJsonValue values = param.value(filterKey);
            if (!values.isArray() || values.toArray().isEmpty())
                continue;
            bool hit = false;
            // Compared as text, so a page may send 2 or "2". A field the case lacks counts as 0.
            for (const QJsonValue &value : values.toArray())
                hit = hit || srText(value) == QString::number(srInt(record, field));
            if (!hit)
                return false;
        }
        if (param.value(QStringLiteral("distributionStatuses")).isArray()
            && !param.value(QStringLiteral("distributionStatuses")).toArray().isEmpty()
            && record.value(QStringLiteral("distributionRightsStatusName")).toString().isEmpty())
            return false;
        // The search is by part of a number, so "93" finds case 9301. An empty or blank key passes
        // whatever the filters above let through.
        const QString key = srText(param.value(QStringLiteral("keyWord"))).trimmed();
        if (key.isEmpty())
            return true;
        const QString byId = srText(record.value(QStringLiteral("id")));
        const QString byOrder = srText(record.value(QStringLiteral("orderNo")));
        const QString byOuter = srText(record.value(QStringLiteral("outerRightsNo")));
        const QString byOuterOrder = srText(record.value(QStringLiteral("outerOrderNo")));
        // A missing search type becomes 99, which falls to the default and searches all four
        // numbers, as any other unlisted type does.
        switch (srNumber(param.value(QStringLiteral("searchType"))).value_or(99)) {
        case 1: return byId.contains(key);
        case 2: return byOrder.contains(key);
        case 6: return byOuter.contains(key);
        case 5: return byOuterOrder.contains(key);
        default:
            return byId.contains(key) || byOrder.contains(key) || byOuter.contains(key) || byOuterOrder.contains(key);
        }
    }

    QJsonObject list(const QJsonObject &param)
    {
        if (std::optional<QJsonObject> refusal = refuseStore(param))
            return *refusal;
        QSet<QString> stores = covered(srText(param.value(QStringLiteral("storeId"))));
        // Empty or "0" asks for every store the acting one covers. A named store outside that set
        // is refused outright instead of giving an empty list.
        const QString asked = srText(param.value(QStringLiteral("ecBizStoreId")));
        if (!asked.isEmpty() && asked != QLatin1String("0")) {
            if (!stores.contains(asked))
                return srError(SandboxOrders::OtherStoreCode, QStringLiteral("无权查看该门店的售后单"));
            stores = {asked};
        }
        // Out-of-range paging is pulled into range, not refused: page 0 becomes 1 and a size of
        // 200 becomes 50, with 10 as the size when none is given. The answer reports the values
        // actually used.
        const qint64 pageIndex = std::max<qint64>(1, srNumber(param.value(QStringLiteral("pageIndex"))).value_or(1));
        const qint64 pageSize =
            std::clamp<qint64>(srNumber(param.value(QStringLiteral("pageSize"))).value_or(10), 1, kSrMaxPageSize);
        std::lock_guard lock(mutex);
        QJsonArray page;
        qint64 total = 0;
        // Newest first: the highest id heads the list.
        for (auto it = cases.cend(); it != cases.cbegin();) {
            // The iterator starts one past the last case, so it has to step back before it is
            // read. The map is ordered by id, which makes this walk go from the highest id down.
            --it;
            if (!stores.contains(srStoreOf(*it)) || !matches(*it, param))
                continue;
            // `total` holds the number of matches before this one. Page 2 with size 10 therefore
            // takes the matches counted 10 to 19.
            if (total >= (pageIndex - 1) * pageSize && total < pageIndex * pageSize)
                page.append(srListRecord(*it));
            // Counting goes on after the page is full, because totalCount covers every match.
            ++total;
        }
        return srSuccess(QJsonObject{{QStringLiteral("pageList"), page},
                                     {QStringLiteral("totalCount"), total},
                                     {QStringLiteral("pageIndex"), pageIndex},
                                     {QStringLiteral("pageSize"), pageSize}});
    }

    QJsonObject updateDelivery(QJsonObject &record, const QJsonObject &param) const
    {
        // Goes by the flag and not by the status number, so a case kept in the detail shape has to
        // bring the flag with it.
        if (!record.value(kSrOwnKey).toBool())
            return srError(StateCode, QStringLiteral("当前售后状态不能填写退货物流"));
        const QJsonObject info = param.value(QStringLiteral("deliveryInfo")).toObject();
        const std::optional<qint64> way = srNumber(info.value(QStringLiteral("refundDeliveryType")));
        // Type 1 is a parcel and needs the courier fields below; type 3 is a return handed in at
        // the store and needs nothing more.
        if (!way || (*way != 1 && *way != 3))
            return srError(LogisticsCode, QStringLiteral("请选择退货方式"));
        QJsonObject delivery;
        delivery.insert(QStringLiteral("refundDeliveryType"), *way);
        if (*way == 1) {
            // One to 32 Latin letters, digits or hyphens. An empty number fails here as well, so
            // it needs no test of its own.
            static const QRegularExpression waybill(QStringLiteral("^[A-Za-z0-9-]{1,32}$"));
            const QString code = srText(info.value(QStringLiteral("deliveryCompanyCode")));
            const QString company = srText(info.value(QStringLiteral("deliveryCompany")));
            const QString number = srText(info.value(QStringLiteral("deliveryNo")));
            if (code.isEmpty() || company.isEmpty())
                return srError(LogisticsCode, QStringLiteral("请选择快递公司"));
            if (!waybill.match(number).hasMatch())
                return srError(LogisticsCode, QStringLiteral("请输入正确的快递单号"));
            const QString certNo = srText(info.value(QStringLiteral("buyerCertNo")));
            // The identity number is optional and its form is checked only when it is given.
            if (!certNo.isEmpty() && !srIdCard(certNo))
                return srError(LogisticsCode, QStringLiteral("买家身份证号码不正确"));
            delivery.insert(QStringLiteral("deliveryCompany"), company);
            delivery.insert(QStringLiteral("deliveryCompanyCode"), code);
            delivery.insert(QStringLiteral("deliveryNo"), number);
            delivery.insert(QStringLiteral("deliveryType"), 1);
            delivery.insert(QStringLiteral("newDeliveryMsg"), QStringLiteral("买家已寄出退货，等待商家收货"));
        } else {
            delivery.insert(QStringLiteral("newDeliveryMsg"), QStringLiteral("买家已到店退货"));
        }
        delivery.insert(QStringLiteral("newDeliveryMsgTime"),
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
        // The buyer's identity goes to the platform's claim only; the case never keeps it.
        record.insert(QStringLiteral("deliveryInfo"), delivery);
        // A listed case follows the standard course, and srSetStatus gives it the usual operations
        // for SrWaitReceipt.
        if (srSandbox(record).value(QStringLiteral("listed")).toBool()) {
            srSetStatus(record, SrWaitReceipt);
            return srSuccess(true);
        }
        // A case kept in the detail shape is moved by hand, because srSetStatus would replace its
        // own operations with the standard list. Clearing the flag makes a second submission fail
        // with StateCode.
        record.insert(kSrOwnKey, false);
        record.insert(QStringLiteral("rightsStatus"), 3);
        record.insert(QStringLiteral("actualRightsStatus"), 3);
        record.insert(QStringLiteral("rightsStatusName"), QStringLiteral("待商家收货"));
        QJsonArray operations;
        // Removes just the step that has now been done, type 10, and keeps the others in their
        // order.
        for (const QJsonValue &operation : record.value(QStringLiteral("operationList")).toArray()) {
            if (srNumber(operation.toObject().value(QStringLiteral("operationType"))) != qint64(10))
                operations.append(operation);
        }
        record.insert(QStringLiteral("operationList"), operations);
        return srSuccess(true);
    }

    static QJsonObject addFlag(QJsonObject &record, const QJsonObject &param)
    {
        // A rank from 1 to 5 is required, so a flag can be changed here but not taken off. The
        // remark may be empty, which overwrites an earlier one.
        const std::optional<qint64> rank = srNumber(param.value(QStringLiteral("flagRank")));
        if (!rank || *rank < 1 || *rank > 5)
            return srError(FlagCode, QStringLiteral("请选择标记"));
        const QString remark = srText(param.value(QStringLiteral("flagContent")));
        if (remark.size() > kSrMaxRemark)
            return srError(FlagCode, QStringLiteral("备注最多200字"));
        record.insert(QStringLiteral("flagRank"), *rank);
        record.insert(QStringLiteral("flagContent"), remark);
        return srSuccess(true);
    }

    // Held by reference, so the SandboxOrders object must outlive this one.
    SandboxOrders &orders;
    mutable std::mutex mutex;
    // The order by id matters: list() walks it backwards to show the newest first, and
    // openMerchantCase takes the next id from the last key.
    QMap<qint64, QJsonObject> cases;               // guarded by mutex
    QJsonObject filter;                            // guarded by mutex
    QHash<QString, QStringList> rights;            // fixed after load
    QHash<QString, QSet<QString>> coverage;        // fixed after load
};

// Reads all fixtures right away, so the object can answer as soon as it exists.
SandboxRights::SandboxRights(SandboxOrders &orders)
    : d(std::make_unique<Private>(orders))
{
}

// Defaulted here, after Private is defined, because destroying the owned object needs its complete
// type.
SandboxRights::~SandboxRights() = default;

// Keep this set in step with answer(). A path added here without a branch there ends in operate(),
// which has no operation for it.
bool SandboxRights::handles(const QString &routeKey) const
{
    static const QSet<QString> routes{kSrDetailRoute, kSrFlagRoute, kSrFilterRoute, kSrListRoute,
                                      kSrInfoRoute, kSrAgreeRoute, kSrConfirmRoute, kSrOfflineRefundRoute,
                                      kSrRefuseRoute, kSrRefundAgainRoute, kSrToOfflineRoute, kSrRelatedRoute,
                                      kSrBatchAgreeRoute, kSrBatchCancelRoute};
    return routes.contains(SandboxOrders::route(routeKey)) || routeKey == kSrOperationsApi
        || routeKey == kSrDeliveryApi;
}

QJsonObject SandboxRights::answer(const QString &routeKey, const QJsonObject &body)
{
    const QString route = SandboxOrders::route(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // Checked against the whole key, as in handles(). It asks for the store right but looks at no
    // case.
    if (routeKey == kSrOperationsApi) {
        if (const std::optional<QJsonObject> refusal = d->refuseStore(param))
            return *refusal;
        QJsonArray operations;
        // Only this page type has a button; any other gets a successful answer with an empty list.
        if (srText(param.value(QStringLiteral("pageType"))) == QLatin1String("updateRightsDeliveryInfo"))
            operations.append(srOperation(13, QStringLiteral("提交"), kSrRight, 1));
        return srSuccess(QJsonObject{{QStringLiteral("operations"), operations}});
    }
    if (routeKey == kSrDeliveryApi)
        return d->actOnCase(param, QStringLiteral("id"), [&](QJsonObject &record) { return d->updateDelivery(record, param); });
    if (route == kSrFlagRoute)
        return d->actOnCase(param, QStringLiteral("id"), [&](QJsonObject &record) { return Private::addFlag(record, param); });
    if (route == kSrFilterRoute) {
        if (const std::optional<QJsonObject> refusal = d->refuseStore(param))
            return *refusal;
        // reset() and restoreState() reload the filter as well, so even this read needs the lock.
        std::lock_guard lock(d->mutex);
        return srSuccess(d->filter);
    }
    if (route == kSrListRoute)
        return d->list(param);
    if (route == kSrInfoRoute)
        return d->actOnCase(param, QStringLiteral("id"), [](QJsonObject &record) { return srSuccess(srListRecord(record)); });
    if (route == kSrRelatedRoute)
        return d->related(param);
    if (route == kSrBatchAgreeRoute || route == kSrBatchCancelRoute)
        return d->batch(route, param);
    if (route == kSrDetailRoute)
        return d->actOnCase(param, QStringLiteral("id"), [](QJsonObject &record) { return srSuccess(srDetailRecord(record)); });
    // What is left are the six single operations, which share one path of check and apply.
    return d->operate(route, param);
}

// Returns cases and filter to the fixtures. Rights and coverage are not reloaded, which is what
// lets them be read without the lock.
void SandboxRights::reset()
{
    std::lock_guard lock(d->mutex);
    d->loadCases();
}

// Gives the records as stored, private keys included, because restoreState needs each case's
// store, planned failures and shape. It is therefore meant for saving, not for answering a page.
QJsonObject SandboxRights::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonArray cases;
    for (const QJsonObject &record : d->cases)
        cases.append(record);
    return {{QStringLiteral("cases"), cases}};
}

void SandboxRights::restoreState(const QJsonObject &state)
{
    const QJsonArray cases = state.value(QStringLiteral("cases")).toArray();
    // A state without cases changes nothing: the current ones stay, and not even the fixtures are
    // reloaded.
    if (cases.isEmpty())
        return;
    std::lock_guard lock(d->mutex);
    // Saved cases replace their fixtures; fixture cases added since the state was saved stay.
    d->loadCases();
    for (const QJsonValue &element : cases) {
        const QJsonObject record = element.toObject();
        // A saved case takes the place of the fixture case with the same id, and one without a
        // readable id is skipped.
        if (const std::optional<qint64> id = srNumber(record.value(QStringLiteral("id"))))
            d->cases.insert(*id, record);
    }
}

// Takes no store and checks no right, so that is up to the caller. The result is a built copy, and
// changing it doesn't change the case.
std::optional<QJsonObject> SandboxRights::rightsCase(qint64 id) const
{
    std::lock_guard lock(d->mutex);
    const auto found = d->cases.constFind(id);
    if (found == d->cases.constEnd())
        return std::nullopt;
    return srDetailRecord(*found);
}

// The same lookup in the shape of a list row, also without a store or right check.
std::optional<QJsonObject> SandboxRights::listRecord(qint64 id) const
{
    std::lock_guard lock(d->mutex);
    const auto found = d->cases.constFind(id);
    if (found == d->cases.constEnd())
        return std::nullopt;
    return srListRecord(*found);
}

// Turns a list-shaped record into a full case and returns its new id. Missing fields get defaults,
// so a caller can pass very little.
qint64 SandboxRights::openMerchantCase(const QJsonObject &listRecord)
{
    std::lock_guard lock(d->mutex);
    // New ids start at 9301 and stay above every existing one: with 120 as the highest id the next
    // is 9301, with 9400 it is 9401. An id in the given record is overwritten below.
    const qint64 id = d->cases.isEmpty() ? 9301 : std::max<qint64>(9301, d->cases.lastKey() + 1);
    QJsonObject record = listRecord;
    // Private facts passed in by the caller are not taken over; a fresh set is written at the end.
    record.remove(kSrSandboxKey);
    record.insert(QStringLiteral("id"), id);
    // The type is settled before srSetStatus runs, because the offered operations depend on it.
    // Without a readable type the case becomes refund-only.
    const qint64 kind = srNumber(record.value(QStringLiteral("rightsType"))).value_or(kSrRefundOnlyType);
    record.insert(QStringLiteral("rightsType"), kind);
    if (record.value(QStringLiteral("rightsTypeLabel")).toString().isEmpty())
        record.insert(QStringLiteral("rightsTypeLabel"), kind == kSrRefundOnlyType ? QStringLiteral("仅退款")
                                                         : kind == kSrExchangeType ? QStringLiteral("换货")
                                                                                   : QStringLiteral("退货退款"));
    if (!record.contains(QStringLiteral("orderRightsSource")))
        record.insert(QStringLiteral("orderRightsSource"), 1);
    if (!record.contains(QStringLiteral("defaultAddressType")))
        record.insert(QStringLiteral("defaultAddressType"), 1);
    const qint64 status = srNumber(record.value(QStringLiteral("rightsStatus"))).value_or(SrWaitMerchant);
    // Read before srSetStatus, which overwrites the list. If the caller gave an array, even an
    // empty one, it is put back afterwards and takes precedence over the standard operations.
    const QJsonValue offered = record.value(QStringLiteral("operationList"));
    // A status without a name, such as 42, falls back to SrWaitMerchant, so a case can't start in
    // a state that has no operations defined for it.
    srSetStatus(record, srStatusName(status).isEmpty() ? qint64(SrWaitMerchant) : status);
    if (offered.isArray())
        record.insert(QStringLiteral("operationList"), offered);
    if (!record.contains(QStringLiteral("applyTime")))
        record.insert(QStringLiteral("applyTime"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
    // The store moves from the open fields into the private ones, where srStoreOf looks for it and
    // where it stays out of the answers.
    const QString store = srText(listRecord.value(QStringLiteral("storeId")));
    record.remove(QStringLiteral("storeId"));
    // "listed" makes srDetailRecord build the detail from the flat fields and lets updateDelivery
    // move the case through srSetStatus.
    record.insert(kSrSandboxKey, QJsonObject{{QStringLiteral("storeId"), store.isEmpty() ? kSrDefaultStore : store},
                                             {QStringLiteral("listed"), true}});
    d->cases.insert(id, record);
    return id;
}
