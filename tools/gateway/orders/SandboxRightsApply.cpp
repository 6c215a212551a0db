/*
 * Answers the three calls a merchant's refund request goes through: read the order, preview the
 * chosen lines, then apply. answer() parses the request, finds the order's rule and runs query(),
 * cashier() or apply() on the record that actOnOrder hands over. The rules are loaded in the
 * constructor and stay fixed, so what changes is the case numbering, the opener and the order
 * lines that apply() marks. The preview is lenient and falls back to allowed values, while apply()
 * refuses the same input with a code. A line once marked is refused in a later apply() and left
 * out of the preview's totals.
 */
#include "SandboxRightsApply.h"

#include "SandboxJsonText.h"
#include "SandboxOrders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <mutex>
#include <optional>

namespace {
const QString kSraQueryApi = QStringLiteral("VAVIrezorir.order.queryOrderDetailToRights");
const QString kSraCashierApi = QStringLiteral("VAVIrezorir.order.createCashierRightsPage");
const QString kSraApplyApi = QStringLiteral("VAVIrezorir.order.applyRights");
// Passed to actOnOrder for all three routes, so reading and previewing ask for the same right as
// applying.
const QString kSraRight = QStringLiteral("zoDud#work.rights#all");
// First number given out by apply(), and the one reset() goes back to.
constexpr qint64 kSraFirstCase = 9501;
constexpr qint64 kSraUnderRights = 1;

// What one order line permits. The linked ids must be part of the same request or apply() refuses
// it; the gifts are merely added to the preview by cashier(), and apply() does not ask for them.
// minNum and maxNum are inclusive bounds on the quantity. amountEditable is a number, where any
// value but 0 lets the preview keep a lower amount than the maximum.
struct SraLineRule
{
    QJsonArray types;
    QStringList linked;
    QStringList gifts;
    qint64 minNum = 1;
    qint64 maxNum = 1;
    qint64 amountEditable = 0;
    bool numEditable = false;
    QString lastRefundGoodsDetail;
};

// An order without such a rule is refused on every route. The lines are keyed by the line's id as
// text, the same form sraText gives for an id in a request or a record.
struct SraOrderRule
{
    qint64 orderStatus = 0;
    QJsonArray operations;
    QJsonObject merchantInfo;
    QHash<QString, SraLineRule> lines;
};

QString sraText(const QJsonValue &value)
{
    return SandboxJsonText::text(value);
}

// An amount in cents: a JSON number rounded to the cent, or a text of digits with at most two
// decimals. None for anything else (an empty text too: "no amount").
std::optional<qint64> sraCents(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double v = value.toDouble();
        // NaN, infinity and negatives are no amount. The upper bound keeps the product with 100 at
        // or below 1e15, well inside qint64 and still exact in a double.
        if (!std::isfinite(v) || v < 0 || v > 1e13)
            return std::nullopt;
        return qint64(std::llround(v * 100));
    }
    // Twelve digits at most, so that the cents cannot overflow. "12", "12." and "12.5" match; a
    // sign, a thousands separator or a third decimal does not.
    static const QRegularExpression amount(QStringLiteral("^(\\d{1,12})(?:\\.(\\d{0,2}))?$"));
    const QRegularExpressionMatch match = amount.match(value.toString().trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    QString fraction = match.captured(2);
    // The fraction is padded on the right before it is read: "12.5" has the fraction "5", which
    // becomes "50" and gives 1250 cents. Unpadded it would count as 5 cents and give 1205.
    while (fraction.size() < 2)
        fraction.append(QLatin1Char('0'));
    return match.captured(1).toLongLong() * 100 + fraction.toLongLong();
}

QString sraFormat(qint64 cents)
{
    // The cents are padded on the left to two digits, so 1205 gives "12.05" and not "12.5".
    // sraCents reads the result back to the same number, which cashier() relies on when it adds up
    // its goods.
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// Reads by way of the value's text, and takes the fallback when that text is no whole number, an
// empty one included. Callers choose the fallback to fit: -1 for a quantity makes it fail the
// range check.
qint64 sraInt(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 v = sraText(value).toLongLong(&ok);
    return ok ? v : fallback;
}

QJsonObject sraError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

// Looks at the first bizInfoList entry alone. With an absent or empty list, first() yields an
// undefined value, both codes read as 0 and the line is no gift.
bool sraIsGift(const QJsonObject &line)
{
    const QJsonObject first = line.value(QStringLiteral("bizInfoList")).toArray().first().toObject();
    return sraInt(first.value(QStringLiteral("bizType"))) == 32 && sraInt(first.value(QStringLiteral("subBizType"))) == 1;
}

// An absent or unreadable status reads as 0, which means the line is free. apply() sets the status
// to 1 and so closes the line to further requests.
bool sraUnderRights(const QJsonObject &line)
{
    return sraInt(line.value(QStringLiteral("rightsStatus"))) != 0;
}

// The line's paid amount for `quantity` of its units, rounded down to the cent.
qint64 sraMaxCents(const QJsonObject &line, qint64 quantity)
{
    const qint64 paid = sraCents(line.value(QStringLiteral("paymentAmount"))).value_or(0);
    // At least one unit, so a missing or zero skuNum cannot divide by zero.
    const qint64 units = qMax<qint64>(1, sraInt(line.value(QStringLiteral("skuNum")), 1));
    // Multiplies before dividing, so the loss is below one cent in total and not per unit: 100.00
    // paid for 3 units gives 33.33 for one, 66.66 for two and the full 100.00 for three.
    return paid * quantity / units;
}

// Ids are compared as text. Answers -1 for an unknown id, which callers must check before
// indexing.
qsizetype sraLineIndex(const QJsonArray &lines, const QString &id)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (sraText(lines.at(i).toObject().value(QStringLiteral("id"))) == id)
            return i;
    }
    return -1;
}

bool sraTypeAllowed(const SraLineRule &rule, qint64 code)
{
    for (const QJsonValue &type : rule.types) {
        if (sraInt(type.toObject().value(QStringLiteral("lable"))) == code)
            return true;
    }
    return false;
}

// One requested entry, read once: which line, type, amount and quantity it names.
struct SraEntry
{
    QString id;
    std::optional<qint64> type;
    std::optional<qint64> cents; // none: no amount asked for
    bool badAmount = false;
    std::optional<qint64> quantity;
};

// Turns the request's list into entries without judging them against the order. `malformed` is set
// when the list is no array or an item has no id; the loop still goes on, but answer() then
// refuses the whole request.
QList<SraEntry> sraEntries(const QJsonObject &param, bool *malformed)
{
    QList<SraEntry> entries;
    *malformed = false;
    const QJsonValue list = param.value(QStringLiteral("orderItemList"));
    if (!list.isArray()) {
        *malformed = true;
        return entries;
    }
    for (const QJsonValue &element : list.toArray()) {
        const QJsonObject item = element.toObject();
        SraEntry entry;
        entry.id = sraText(item.value(QStringLiteral("itemId")));
        if (entry.id.isEmpty()) {
            *malformed = true;
            continue;
        }
        // The first key present wins, even if its value is 0: an item with rightsType 0 and
        // rightsStatus 2 gets type 0, which apply() lets through without a type check.
        for (const char *key : {"rightsType", "rightsStatus"}) {
            if (item.contains(QLatin1String(key))) {
                entry.type = sraInt(item.value(QLatin1String(key)));
                break;
            }
        }
        const QJsonValue amount = item.value(QStringLiteral("applyAmount"));
        // Absent, null and empty text all mean that no amount was asked for, and the maximum
        // applies. Anything else must parse; if not, badAmount keeps "unreadable" apart from "not
        // given", as `cents` is empty in both cases.
        if (!amount.isUndefined() && !amount.isNull() && !(amount.isString() && amount.toString().isEmpty())) {
            entry.cents = sraCents(amount);
            entry.badAmount = !entry.cents.has_value();
        }
        if (item.contains(QStringLiteral("rightsSkuNum")))
            entry.quantity = sraInt(item.value(QStringLiteral("rightsSkuNum")), -1);
        entries.append(entry);
    }
    return entries;
}
} // namespace

struct SandboxRightsApply::Private
{
    explicit Private(SandboxOrders &o) : orders(o) {}

    SandboxOrders &orders;
    // Read without the lock, which holds as long as nothing writes to it after load().
    QHash<QString, SraOrderRule> rules; // read once, never changed
    mutable std::mutex mutex;           // guards opener and nextCase
    CaseOpener opener;
    qint64 nextCase = kSraFirstCase;
    // Read and written under `mutex` as well.
    qint64 lastOpened = 0; // the opener's id of the last case, 0 when it gave none

    void load(const QString &dir);
    QJsonObject good(const QJsonObject &line, const SraLineRule &rule, const SraEntry *entry) const;
    QJsonObject query(const SraOrderRule &rule, const QJsonObject &record) const;
    QJsonObject cashier(const SraOrderRule &rule, const QJsonObject &record, const QList<SraEntry> &entries) const;
    QJsonObject apply(const SraOrderRule &rule, QJsonObject &record, const QJsonObject &param,
                      const QList<SraEntry> &entries);
};

// Fills `rules` from the "orders" object, keyed by order number. If the file cannot be opened or
// parsed the rules stay empty, and requests for an order are then answered with NotOfferedCode
// once they reach the rule lookup. A line that names no minNum or maxNum can be returned as one
// unit.
void SandboxRightsApply::Private::load(const QString &dir)
{
    QFile file(QDir(dir).filePath(QStringLiteral("rightsApply.json")));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject orderRules = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("orders")).toObject();
    for (auto it = orderRules.begin(); it != orderRules.end(); ++it) {
        const QJsonObject json = it.value().toObject();
        SraOrderRule rule;
        rule.orderStatus = sraInt(json.value(QStringLiteral("orderStatus")));
        rule.operations = json.value(QStringLiteral("operations")).toArray();
        rule.merchantInfo = json.value(QStringLiteral("merchantInfoModel")).toObject();
        const QJsonObject lines = json.value(QStringLiteral("lines")).toObject();
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            const QJsonObject l = line.value().toObject();
            SraLineRule lineRule;
            lineRule.types = l.value(QStringLiteral("types")).toArray();
            for (const QJsonValue &id : l.value(QStringLiteral("linked")).toArray())
                lineRule.linked.append(sraText(id));
            for (const QJsonValue &id : l.value(QStringLiteral("gifts")).toArray())
                lineRule.gifts.append(sraText(id));
            lineRule.minNum = sraInt(l.value(QStringLiteral("minNum")), 1);
            lineRule.maxNum = sraInt(l.value(QStringLiteral("maxNum")), 1);
            lineRule.amountEditable = sraInt(l.value(QStringLiteral("amountEditable")));
            lineRule.numEditable = l.value(QStringLiteral("numEditable")).toBool();
            lineRule.lastRefundGoodsDetail = l.value(QStringLiteral("lastRefundGoodsDetail")).toString();
            rule.lines.insert(line.key(), lineRule);
        }
        rules.insert(it.key(), rule);
    }
}

// Builds one line of the preview. `entry` may be null, for a line that was added and not
// requested; it then shows the maximum quantity and amount. Nothing is refused here: a quantity
// out of range becomes maxNum, and an unreadable amount counts as none.
QJsonObject SandboxRightsApply::Private::good(const QJsonObject &line, const SraLineRule &rule,
                                             const SraEntry *entry) const
{
    qint64 quantity = rule.maxNum;
    if (entry && entry->quantity && *entry->quantity >= rule.minNum && *entry->quantity <= rule.maxNum)
        quantity = *entry->quantity;
    // Depends on the quantity settled above, so that must come first. For a line of 3 units paid
    // 129.00 with quantity 2, the maximum is 86.00: a request for 100.00 is cut to 86.00, one for
    // 50.00 stays, and with amountEditable 0 both show 86.00.
    const qint64 maxCents = sraMaxCents(line, quantity);
    qint64 applyCents = maxCents;
    if (entry && entry->cents && rule.amountEditable != 0)
        applyCents = qMin(*entry->cents, maxCents);
    QJsonObject good;
    for (const char *key : {"id", "goodsTitle", "imageUrl", "skuNum", "price", "paymentAmount", "skuBarCode"}) {
        if (line.contains(QLatin1String(key)))
            good.insert(QLatin1String(key), line.value(QLatin1String(key)));
    }
    good.insert(QStringLiteral("rightsTypeList"), rule.types);
    good.insert(QStringLiteral("rightsSkuNum"), quantity);
    good.insert(QStringLiteral("minRightsSkuNum"), rule.minNum);
    good.insert(QStringLiteral("maxRightsSkuNum"), rule.maxNum);
    good.insert(QStringLiteral("rightsNumEditable"), rule.numEditable);
    good.insert(QStringLiteral("amountEditable"), rule.amountEditable);
    good.insert(QStringLiteral("maxPrice"), sraFormat(maxCents));
    good.insert(QStringLiteral("applyAmount"), sraFormat(applyCents));
    good.insert(QStringLiteral("refundDetail"), QStringLiteral("最多可退￥%1").arg(sraFormat(maxCents)));
    good.insert(QStringLiteral("lastRefundGoodsDetail"), rule.lastRefundGoodsDetail);
    good.insert(QStringLiteral("alreadyRights"), sraUnderRights(line));
    return good;
}

QJsonObject SandboxRightsApply::Private::query(const SraOrderRule &rule, const QJsonObject &record) const
{
    QJsonObject data;
    // Inserting an undefined value into a QJsonObject removes the key, so a field the record lacks
    // is left out of the answer and not sent as null.
    for (const char *key : {"orderNo", "orderType", "enableDelivery", "itemList", "paymentInfo"})
        data.insert(QLatin1String(key), record.value(QLatin1String(key)));
    data.insert(QStringLiteral("orderStatus"), rule.orderStatus);
    data.insert(QStringLiteral("merchantInfoModel"), rule.merchantInfo);
    data.insert(QStringLiteral("operationList"), rule.operations);
    return SandboxJsonText::success(data);
}

// Previews the refund without changing the record. Works in three steps: drop repeated ids, add
// the linked and gift lines, then build each good and sum the ones still free.
QJsonObject SandboxRightsApply::Private::cashier(const SraOrderRule &rule, const QJsonObject &record,
                                                const QList<SraEntry> &entries) const
{
    const QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
    QJsonArray goods;
    QSet<QString> listed;
    for (const SraEntry &entry : entries)
        listed.insert(entry.id);
    QList<QString> order;
    // Holds pointers into `entries`, which must outlive this map. For an id requested twice the
    // first entry counts.
    QHash<QString, const SraEntry *> byId;
    for (const SraEntry &entry : entries) {
        if (!byId.contains(entry.id)) {
            order.append(entry.id);
            byId.insert(entry.id, &entry);
        }
    }
    // The requested lines first, then what goes with them and was not requested.
    QStringList extra;
    for (const QString &id : std::as_const(order)) {
        const SraLineRule lineRule = rule.lines.value(id);
        // Goes one level deep: the linked lines of an added line are not followed. Checking both
        // `listed` and `extra` keeps a line from showing twice when two requested lines share a
        // gift.
        for (const QString &other : lineRule.linked + lineRule.gifts) {
            if (!listed.contains(other) && !extra.contains(other))
                extra.append(other);
        }
    }
    qint64 totalCents = 0;
    qint64 totalMaxCents = 0;
    for (const QString &id : order + extra) {
        const qsizetype at = sraLineIndex(lines, id);
        // An id that is not on the order or has no rule is dropped from the preview; apply()
        // refuses it.
        if (at < 0 || !rule.lines.contains(id))
            continue;
        // For an added line byId has no entry, and value() gives a null pointer, which good()
        // accepts.
        const QJsonObject good = this->good(lines.at(at).toObject(), rule.lines.value(id), byId.value(id));
        // A line already in a case is still shown, but does not count towards either total.
        if (!good.value(QStringLiteral("alreadyRights")).toBool()) {
            totalCents += sraCents(good.value(QStringLiteral("applyAmount"))).value_or(0);
            totalMaxCents += sraCents(good.value(QStringLiteral("maxPrice"))).value_or(0);
        }
        goods.append(good);
    }
    // Judged over the whole order and not just the requested lines. Gifts are passed over, so an
    // order whose paid lines are all in cases counts as done even if its gift is not.
    bool all = true;
    for (const QJsonValue &line : lines) {
        const QJsonObject l = line.toObject();
        if (!sraIsGift(l) && !sraUnderRights(l))
            all = false;
    }
    return SandboxJsonText::success(QJsonObject{{"hasBeenAllRights", all},
                                                {"amountEditable", 1},
                                                {"totalMaxPrice", sraFormat(totalMaxCents)},
                                                {"totalRefundAmount", sraFormat(totalCents)},
                                                {"isShowAccount", false},
                                                {"goodsList", goods}});
}

// Checks each entry before it changes anything, so a refusal leaves the record, the numbering and
// the opener untouched. Then it takes a case number, opens the case and marks the lines, in that
// order, because the marks carry the final case id.
QJsonObject SandboxRightsApply::Private::apply(const SraOrderRule &rule, QJsonObject &record, const QJsonObject &param,
                                              const QList<SraEntry> &entries)
{
    QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
    QSet<QString> sent;
    for (const SraEntry &entry : entries)
        sent.insert(entry.id);
    qint64 totalCents = 0;
    for (const SraEntry &entry : entries) {
        const qsizetype at = sraLineIndex(lines, entry.id);
        if (at < 0)
            return sraError(SandboxOrders::BadRequestCode, QStringLiteral("商品不存在"));
        const QJsonObject line = lines.at(at).toObject();
        const QString title = line.value(QStringLiteral("goodsTitle")).toString();
        if (sraUnderRights(line))
            return sraError(UnderRightsCode, QStringLiteral("%1已在售后中").arg(title));
        if (!rule.lines.contains(entry.id))
            return sraError(NotOfferedCode, QStringLiteral("%1不支持售后").arg(title));
        const SraLineRule &lineRule = rule.lines[entry.id];
        // No type, or type 0, leaves the choice open and passes; any other must be among the
        // line's types.
        if (entry.type && *entry.type != 0 && !sraTypeAllowed(lineRule, *entry.type))
            return sraError(TypeCode, QStringLiteral("%1不支持该售后类型").arg(title));
        // Without a quantity the request is for maxNum units. The range is checked before the
        // amount, since the maximum refund is worked out from this quantity.
        const qint64 quantity = entry.quantity.value_or(lineRule.maxNum);
        if (quantity < lineRule.minNum || quantity > lineRule.maxNum)
            return sraError(QuantityCode, QStringLiteral("%1售后数量超出范围").arg(title));
        if (entry.badAmount)
            return sraError(SandboxOrders::BadRequestCode, QStringLiteral("退款金额格式错误"));
        const qint64 maxCents = sraMaxCents(line, quantity);
        const qint64 cents = entry.cents.value_or(maxCents);
        if (cents > maxCents)
            return sraError(AmountCode, QStringLiteral("%1退款金额超出可退金额").arg(title));
        // Compared with the ids of the whole request, so the order in which linked lines are sent
        // does not matter.
        for (const QString &other : lineRule.linked) {
            if (!sent.contains(other))
                return sraError(LinkedCode, QStringLiteral("%1需与关联商品一同退款").arg(title));
        }
        totalCents += cents;
    }

    qint64 caseId = 0;
    CaseOpener open;
    {
        // Takes the number and a copy of the opener under the lock, then lets go before calling
        // it. std::mutex is not recursive, so an opener that called lastCaseId() or
        // setCaseOpener() with the lock held would deadlock.
        std::lock_guard lock(mutex);
        caseId = nextCase++;
        open = opener;
    }
    QJsonObject first;
    // The case shows the goods of the first requested line, while its refundAmount covers all
    // entries. The index is valid because the checks above passed.
    for (const SraEntry &entry : entries) {
        first = lines.at(sraLineIndex(lines, entry.id)).toObject();
        break;
    }
    if (open) {
        const qint64 opened = open(QJsonObject{
            {"id", caseId},
            {"storeId", sraText(param.value(QStringLiteral("storeId")))},
            {"orderNo", record.value(QStringLiteral("orderNo"))},
            {"rightsStatus", 1},
            {"rightsStatusName", QStringLiteral("待商家处理")},
            {"rightsType", sraInt(param.value(QStringLiteral("rightsType")), 2)},
            {"refundMethod", sraInt(param.value(QStringLiteral("refundMethod")))},
            {"refundAmount", sraFormat(totalCents)},
            {"rightsCauseType", sraInt(param.value(QStringLiteral("rightsCauseType")))},
            {"goods", QJsonObject{{"goodsTitle", first.value(QStringLiteral("goodsTitle"))},
                                  {"imageUrl", first.value(QStringLiteral("imageUrl"))},
                                  {"skuName", first.value(QStringLiteral("skuName"))},
                                  {"skuNum", sraInt(first.value(QStringLiteral("skuNum")))},
                                  {"orderItemId", sraText(first.value(QStringLiteral("id")))}}},
        });
        // A positive id from the opener replaces the number taken here, so the order lines and the
        // answer name the case as the opener knows it. With 0 or less, or with no opener, the own
        // number stands.
        if (opened > 0) {
            caseId = opened;
            std::lock_guard lock(mutex);
            lastOpened = opened;
        }
    }
    for (const SraEntry &entry : entries) {
        const qsizetype at = sraLineIndex(lines, entry.id);
        QJsonObject line = lines.at(at).toObject();
        line.insert(QStringLiteral("rightsStatus"), kSraUnderRights);
        line.insert(QStringLiteral("rightsStatusName"), QStringLiteral("售后中"));
        line.insert(QStringLiteral("rightsOrderId"), QString::number(caseId));
        lines[at] = line;
    }
    // `lines` is a copy, so the marks reach the record only through this insert.
    record.insert(QStringLiteral("itemList"), lines);
    return SandboxJsonText::success(QJsonObject{{"rightsId", caseId}, {"refundAmount", sraFormat(totalCents)}});
}

SandboxRightsApply::SandboxRightsApply(const QString &fixturesDir, SandboxOrders &orders)
    : d(std::make_unique<Private>(orders))
{
    d->load(fixturesDir);
}

SandboxRightsApply::~SandboxRightsApply() = default;

// Must be asked before answer(), which treats any key other than the query and cashier routes as
// an apply.
bool SandboxRightsApply::handles(const QString &routeKey) const
{
    return routeKey == kSraQueryApi || routeKey == kSraCashierApi || routeKey == kSraApplyApi;
}

// Replaces the opener for later requests; an apply() that has already copied the old one still
// calls that.
void SandboxRightsApply::setCaseOpener(CaseOpener opener)
{
    std::lock_guard lock(d->mutex);
    d->opener = std::move(opener);
}

// Prefers the opener's id. Without one it is the last number given out, or 9500 when none has been
// since the start or a reset.
qint64 SandboxRightsApply::lastCaseId() const
{
    std::lock_guard lock(d->mutex);
    return d->lastOpened > 0 ? d->lastOpened : d->nextCase - 1;
}

// Restarts the numbering at 9501 but keeps the opener and the rules. The marks on order lines live
// in the order records and are not touched here.
void SandboxRightsApply::reset()
{
    std::lock_guard lock(d->mutex);
    d->nextCase = kSraFirstCase;
    d->lastOpened = 0;
}

QJsonObject SandboxRightsApply::answer(const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString orderNo = sraText(param.value(QStringLiteral("orderNo")));
    if (orderNo.isEmpty())
        return sraError(SandboxOrders::BadRequestCode, QStringLiteral("缺少订单号"));
    bool malformed = false;
    QList<SraEntry> entries;
    // The query names no lines, so it alone may come without an orderItemList.
    if (routeKey != kSraQueryApi) {
        entries = sraEntries(param, &malformed);
        if (malformed || entries.isEmpty())
            return sraError(SandboxOrders::BadRequestCode, QStringLiteral("请选择售后商品"));
    }
    return d->orders.actOnOrder(param, kSraRight, [&](QJsonObject &record) {
        // Looked up inside the callback, so whatever actOnOrder refuses by itself is answered
        // before a missing rule is.
        const auto rule = d->rules.constFind(orderNo);
        if (rule == d->rules.constEnd())
            return sraError(NotOfferedCode, QStringLiteral("该订单暂不支持商家发起售后"));
        if (routeKey == kSraQueryApi)
            return d->query(*rule, record);
        if (routeKey == kSraCashierApi)
            return d->cashier(*rule, record, entries);
        return d->apply(*rule, record, param, entries);
    });
}
