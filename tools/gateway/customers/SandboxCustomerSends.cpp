/*
 * Simulates sending coupons and messages to customers, keeping coupon stock and the number each
 * customer holds, and lists the coupons that can be sent. answer() takes the lock, picks the route
 * and calls the matching method of Private, which validates the parameters, applies the checks its
 * route needs and then carries out the send or builds the list. Both coupon routes end in
 * sendCoupons(), the one place where a request draws stock. All data comes from load(), which
 * construction and reset() share. state() and restoreState() carry over stocks, held counts and
 * running tasks, but not the log of sends.
 */
#include "SandboxCustomerSends.h"

#include "SandboxJsonText.h"

#include "SandboxCustomerBook.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QJsonDocument>
#include <QSet>

#include <mutex>
#include <optional>

namespace {
const QString kSendsZodudPrefix = QStringLiteral("/zodud");
// This right decides which pair below applies: with it a store needs the "customermanage" right
// for coupons or messages, without it the guide's own one.
const char *const kSendsStoreWideRight = "zoDud#work.customermanage#all";
const char *const kSendsStoreCouponRight = "zoDud#work.customermanage#sendCoupons";
const char *const kSendsStoreMessageRight = "zoDud#work.customermanage#sendMessage";
const char *const kSendsGuideCouponRight = "zoDud#work.sendticket#all";
const char *const kSendsGuideMessageRight = "zoDud#work.mycustomer#sendMessage";

QJsonObject sendsReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A whole positive number sent as a JSON number or as digits; nothing otherwise.
std::optional<qint64> sendsId(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The upper limit is 2^53 - 1, up to which a double holds every whole number exactly;
        // beyond it two different ids could arrive as the same number. Ids sent as digits are
        // parsed as 64-bit integers and are not bound by it.
        if (number >= 1 && number <= 9007199254740991.0 && number == static_cast<double>(static_cast<qint64>(number)))
            return static_cast<qint64>(number);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        if (ok && number >= 1)
            return number;
    }
    return std::nullopt;
}

QString sendsRoute(const QString &routeKey)
{
    // Only the prefix is removed; no leading "/" is added, so the rest must equal a route constant
    // as it stands.
    return routeKey.startsWith(kSendsZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kSendsZodudPrefix.size()) : routeKey;
}

// Wid 1001 and template 5 give "1001:5". state() saves these keys as they are, so another format
// would no longer match counts saved earlier.
QString sendsKey(qint64 wid, qint64 templateId)
{
    return QString::number(wid) + QLatin1Char(':') + QString::number(templateId);
}

// The wids of a list, each once, in the order sent; nothing when one is no id.
std::optional<QList<qint64>> sendsWids(const QJsonValue &value)
{
    // An empty array gives an empty list, not "nothing", so callers that need a customer also test
    // isEmpty().
    if (!value.isArray())
        return std::nullopt;
    QList<qint64> wids;
    for (const QJsonValue &element : value.toArray()) {
        const std::optional<qint64> wid = sendsId(element);
        if (!wid)
            return std::nullopt;
        // Dropping repeats here means a customer named twice is served and counted once.
        if (!wids.contains(*wid))
            wids.append(*wid);
    }
    return wids;
}

// One coupon and how many pieces of it each customer gets; sendsCoupons() lets only numbers from 1
// to MaxCoupons through.
struct SendsCoupon
{
    qint64 templateId = 0;
    qint64 number = 0;
};

// Coupon entries under the route's own key names; nothing when one is malformed.
std::optional<QList<SendsCoupon>> sendsCoupons(const QJsonValue &value, const QString &idKey, const QString &numberKey)
{
    if (!value.isArray())
        return std::nullopt;
    QList<SendsCoupon> coupons;
    for (const QJsonValue &element : value.toArray()) {
        // An element that is no object turns into an empty one, lacks its id and so makes the
        // whole list malformed.
        const QJsonObject entry = element.toObject();
        const std::optional<qint64> id = sendsId(entry.value(idKey));
        const std::optional<qint64> number = sendsId(entry.value(numberKey));
        if (!id || !number || *number > SandboxCustomerSends::MaxCoupons)
            return std::nullopt;
        coupons.append({*id, *number});
    }
    return coupons;
}
} // namespace

// Data and rules behind the public class. Its methods never lock: the public methods take the
// mutex first, and locking again in here would deadlock because it is not recursive.
struct SandboxCustomerSends::Private
{
    // load() runs after every member has its default value, and needs no lock since no other
    // thread can reach the object yet.
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    // "stock" is the live figure that sends reduce, while "shown" keeps the fixture entry
    // unchanged. A current stock must therefore be taken from the field, not from "shown".
    struct CouponStock
    {
        QString name;
        qint64 stock = 0;
        qint64 perCustomer = 0;
        QJsonObject shown; // the fixture entry: what the coupon list shows of it
    };
    // Where a customer is and which guide tasks appoint it (the customer book's fixtures).
    struct Appointed
    {
        // The store the customer belongs to; a send from another store does not reach it.
        QString storeId;
        QList<qint64> questIds;
    };

    void load();
    bool holds(const QString &store, const char *code) const;
    bool storeWide(const QString &store) const { return holds(store, kSendsStoreWideRight); }
    bool canSee(const RequestContext &request, const QString &store, qint64 wid) const;
    QJsonObject customer(qint64 wid) const;
    // Refusals shared by every route: no store, no right, a customer not the user's.
    std::optional<QJsonObject> refuse(const RequestContext &request, const QString &store, bool coupons,
                                      const QList<qint64> &wids) const;
    // Sends every coupon to every customer now; answers {success, failed, failures}.
    QJsonObject sendCoupons(const QList<qint64> &wids, const QList<SendsCoupon> &coupons, qint64 *successPieces,
                            qint64 *failedPieces);

    QJsonObject batchSend(const RequestContext &request, const QJsonObject &param);
    QJsonObject appointSend(const RequestContext &request, const QJsonObject &param);
    QJsonObject messageSend(const RequestContext &request, const QJsonObject &param);
    QJsonObject couponTabs(const QJsonObject &param) const;
    QJsonObject couponList(const RequestContext &request, const QJsonObject &param) const;

    const QString fixturesDir;
    // Mutable so that the const readers can lock it too. Guards every changing member below.
    mutable std::mutex mutex;
    QHash<qint64, CouponStock> coupons;
    // Needed because QHash keeps no order of its own. Each id in here also has an entry in
    // "coupons", which couponList() relies on.
    QList<qint64> couponOrder; // the fixture's order, which the coupon list keeps
    QJsonArray tabs;
    // The sorted map makes the customers of a guide task come out by ascending wid, so when stock
    // runs short the lower wids are served first.
    QMap<qint64, Appointed> appointed; // by wid, in wid order
    QHash<QString, qint64> held; // "wid:template" -> coupons the customer holds
    // A batch with more pieces than this over all its customers is answered as a background task.
    qint64 asyncPieces = 40;
    int maxRunningTasks = 2;
    // Counts up with each background batch and falls back to 0 only through finishTasks(), load()
    // or a restored state.
    int running = 0;
    // Accepted sends in order, with their receivers as requested, including those whose coupons or
    // messages then failed.
    QList<QJsonObject> sent;
};

// Empties each container before filling it, so it can run again at reset() and bring back the
// fixtures' stocks and counts. If the file is missing there are simply no coupons, and the two
// limits take their defaults of 40 and 2.
void SandboxCustomerSends::Private::load()
{
    const QJsonObject fixture = sendsReadFile(QDir(fixturesDir).filePath(QStringLiteral("customer_sends.json")));
    coupons.clear();
    couponOrder.clear();
    for (const QJsonValue &element : fixture.value(QStringLiteral("coupons")).toArray()) {
        const QJsonObject entry = element.toObject();
        const std::optional<qint64> id = sendsId(entry.value(QStringLiteral("cardTemplateId")));
        if (!id)
            continue;
        coupons.insert(*id, CouponStock{entry.value(QStringLiteral("cardTemplateName")).toString(),
                                        entry.value(QStringLiteral("stock")).toInteger(),
                                        entry.value(QStringLiteral("perCustomer")).toInteger(), entry});
        couponOrder.append(*id);
    }
    tabs = fixture.value(QStringLiteral("tabs")).toArray();
    appointed.clear();
    const QJsonObject book = sendsReadFile(QDir(fixturesDir).filePath(QStringLiteral("customers.json")));
    for (const QJsonValue &element : book.value(QStringLiteral("customers")).toArray()) {
        const QJsonObject entry = element.toObject();
        const std::optional<qint64> wid = sendsId(entry.value(QStringLiteral("wid")));
        if (!wid)
            continue;
        // A customer whose task list is missing or malformed still gets an entry with its store,
        // but belongs to no task.
        const std::optional<QList<qint64>> quests =
            sendsWids(entry.value(QStringLiteral("filters")).toObject().value(QStringLiteral("questIds")));
        appointed.insert(*wid, Appointed{SandboxJsonText::text(entry.value(QStringLiteral("storeId"))),
                                         quests.value_or(QList<qint64>{})});
    }
    asyncPieces = fixture.value(QStringLiteral("asyncPieces")).toInteger(40);
    maxRunningTasks = fixture.value(QStringLiteral("maxRunningTasks")).toInt(2);
    held.clear();
    for (const QJsonValue &element : fixture.value(QStringLiteral("held")).toArray()) {
        const QJsonObject entry = element.toObject();
        const std::optional<qint64> wid = sendsId(entry.value(QStringLiteral("wid")));
        const std::optional<qint64> id = sendsId(entry.value(QStringLiteral("cardTemplateId")));
        // Several fixture rows for the same customer and coupon add up.
        if (wid && id)
            held[sendsKey(*wid, *id)] += entry.value(QStringLiteral("number")).toInteger();
    }
    running = 0;
    sent.clear();
}

bool SandboxCustomerSends::Private::holds(const QString &store, const char *code) const
{
    return SandboxCustomerBook::storeHolds(fixturesDir, store, QString::fromLatin1(code));
}

bool SandboxCustomerSends::Private::canSee(const RequestContext &request, const QString &store, qint64 wid) const
{
    // The acting store's own customers, and of those the ones this user may act on.
    const auto it = appointed.constFind(wid);
    // Unknown customers and those of another store are turned away before the customer book is
    // asked.
    return it != appointed.constEnd() && it->storeId == store && SandboxCustomerBook::canSee(fixturesDir, request, wid);
}

QJsonObject SandboxCustomerSends::Private::customer(qint64 wid) const
{
    return SandboxCustomerBook::customer(fixturesDir, wid);
}

// The checks run before any stock or log entry is touched, so a refusal has no side effects. An
// empty wid list would test the right alone.
std::optional<QJsonObject> SandboxCustomerSends::Private::refuse(const RequestContext &request, const QString &store,
                                                                 bool couponSend, const QList<qint64> &wids) const
{
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    // Example: a store with the store-wide right that sends coupons needs
    // "customermanage#sendCoupons"; one without it needs "sendticket#all". Holding the other right
    // of the pair does not help.
    const bool wide = storeWide(store);
    const char *right = couponSend ? (wide ? kSendsStoreCouponRight : kSendsGuideCouponRight)
                                   : (wide ? kSendsStoreMessageRight : kSendsGuideMessageRight);
    if (!holds(store, right))
        return SandboxJsonText::error(NoRightCode, couponSend ? QStringLiteral("当前账号在该门店没有发券的权限")
                                                              : QStringLiteral("当前账号在该门店没有发送消息的权限"));
    for (qint64 wid : wids) {
        // One customer out of reach refuses the whole request instead of being left out.
        if (!canSee(request, store, wid))
            return SandboxJsonText::error(NotYoursCode, QStringLiteral("包含无权操作的客户，请重新选择"));
    }
    return std::nullopt;
}

// Each pair of customer and coupon entry succeeds or fails as a whole; there is no partial
// delivery. The returned counts are such pairs, while the two pointers add up pieces, so callers
// must set those to 0 first. Entries are worked through customer by customer, and earlier
// customers draw on the stock first.
QJsonObject SandboxCustomerSends::Private::sendCoupons(const QList<qint64> &wids, const QList<SendsCoupon> &list,
                                                       qint64 *successPieces, qint64 *failedPieces)
{
    qint64 success = 0;
    qint64 failed = 0;
    QJsonArray failures;
    for (qint64 wid : wids) {
        for (const SendsCoupon &coupon : list) {
            // Records one failed pair: one more in the count, but all of its pieces in
            // "failedPieces". Every call is followed by "continue", so a pair gets a single
            // reason.
            auto fail = [&](int reasonId, const QString &reason, const QString &name) {
                ++failed;
                *failedPieces += coupon.number;
                failures.append(QJsonObject{{"cardTemplateId", coupon.templateId},
                                            {"cardTemplateName", name},
                                            {"wid", wid},
                                            {"widName", customer(wid).value(QStringLiteral("nickname")).toString()},
                                            {"failureNum", coupon.number},
                                            {"reasonId", reasonId},
                                            {"reason", reason}});
            };
            const auto it = coupons.find(coupon.templateId);
            if (it == coupons.end()) {
                fail(3, QStringLiteral("优惠券不存在"), QString());
                continue;
            }
            const QString key = sendsKey(wid, coupon.templateId);
            // Example: with a limit of 3 and 1 already held, sending 2 is fine and sending 3 is
            // refused with reason 2. Tested before the stock, so a customer over the limit gets
            // that reason even when the stock is also short.
            if (held.value(key) + coupon.number > it->perCustomer) {
                fail(2, QStringLiteral("超过每人限领数量"), it->name);
                continue;
            }
            // Example: with stock 3 and 2 pieces for each of two customers, the first takes 2 and
            // the second fails with reason 1, leaving 1 in stock.
            if (it->stock < coupon.number) {
                fail(1, QStringLiteral("优惠券库存不足"), it->name);
                continue;
            }
            // Stock and held count change together, after all tests, so a failed pair alters
            // neither.
            it->stock -= coupon.number;
            held[key] += coupon.number;
            ++success;
            *successPieces += coupon.number;
        }
    }
    return QJsonObject{{"successCount", success}, {"failedCount", failed}, {"failureAsyncIssueCouponVoList", failures}};
}

// The refusals come first, then the size limits, then the task limit, and only after them is
// anything recorded or drawn. The limits answer a success envelope whose "sendCouponErrorCode"
// tells what happened.
QJsonObject SandboxCustomerSends::Private::batchSend(const RequestContext &request, const QJsonObject &param)
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    const std::optional<QList<qint64>> wids = sendsWids(param.value(QStringLiteral("issueWidList")));
    const std::optional<QList<SendsCoupon>> list = sendsCoupons(param.value(QStringLiteral("couponBatchIssueNumVoList")),
                                                                QStringLiteral("cardTemplateId"), QStringLiteral("number"));
    const QJsonValue channel = param.value(QStringLiteral("acquireChannel"));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    // Without a readable list of customers and coupons, or with a channel other than 944 or 945,
    // the request is refused as malformed.
    if (!wids || wids->isEmpty() || !list || list->isEmpty()
        || (SandboxJsonText::text(channel) != QLatin1String("944") && SandboxJsonText::text(channel) != QLatin1String("945")))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    if (std::optional<QJsonObject> refusal = refuse(request, store, true, *wids))
        return *refusal;

    // The zeros are the answer for every path that reports no outcome: the limits below and the
    // background case.
    QJsonObject data{{"successCount", 0}, {"failedCount", 0}, {"isAsync", false}, {"sendCouponErrorCode", 0},
                     {"failureAsyncIssueCouponVoList", QJsonArray()}};
    // Sums the pieces one customer would get over all entries, and counts different coupons in a
    // set, so repeated entries of a coupon are one kind.
    qint64 total = 0;
    QSet<qint64> kinds;
    for (const SendsCoupon &coupon : *list) {
        total += coupon.number;
        kinds.insert(coupon.templateId);
    }
    // Code 2 means too large a batch. A single entry above MaxCoupons never gets here, because
    // sendsCoupons() already rejects it as malformed; this test is about the sum.
    if (wids->size() > MaxCustomers || total > MaxCoupons || kinds.size() > MaxKinds) {
        data.insert(QStringLiteral("sendCouponErrorCode"), 2);
        return SandboxJsonText::success(data);
    }
    // Example with the default of 40: 2 pieces for 20 customers make 40 and are sent at once; 3
    // pieces for 14 customers make 42 and become a background task.
    const bool async = total * wids->size() > asyncPieces;
    // Code 1 means all task slots are taken. Nothing is recorded or sent, so the same request can
    // be repeated once slots are free.
    if (async && running >= maxRunningTasks) {
        data.insert(QStringLiteral("isAsync"), true);
        data.insert(QStringLiteral("sendCouponErrorCode"), 1);
        return SandboxJsonText::success(data);
    }

    QJsonArray sentCoupons;
    for (const SendsCoupon &coupon : *list)
        sentCoupons.append(QJsonObject{{"cardTemplateId", coupon.templateId}, {"number", coupon.number}});
    QJsonArray sentWids;
    for (qint64 wid : *wids)
        sentWids.append(wid);
    // A channel sent as a number is kept, one sent as text is parsed, so the log holds a number in
    // both cases.
    QJsonObject record{{"route", QString::fromLatin1(BatchSendCouponApi)}, {"storeId", store},
                       {"guiderWid", request.sessionWid}, {"wids", sentWids}, {"coupons", sentCoupons},
                       {"acquireChannel", channel.toInt(SandboxJsonText::text(channel).toInt())}, {"async", async}};
    if (const std::optional<qint64> quest = sendsId(param.value(QStringLiteral("cyclicQuestId"))))
        record.insert(QStringLiteral("cyclicQuestId"), *quest);
    sent.append(record);

    qint64 successPieces = 0;
    qint64 failedPieces = 0;
    // Runs for background batches too, so their stock and held counts change right here; only the
    // answer keeps quiet about the result.
    const QJsonObject outcome = sendCoupons(*wids, *list, &successPieces, &failedPieces);
    if (async) {
        // The background task carries the sends out; its outcome is the task record's, not this answer's.
        ++running;
        data.insert(QStringLiteral("isAsync"), true);
        return SandboxJsonText::success(data);
    }
    // The outcome uses the same keys as the zeros set above and replaces them.
    for (auto it = outcome.begin(); it != outcome.end(); ++it)
        data.insert(it.key(), it.value());
    return SandboxJsonText::success(data);
}

// The receivers come from the task and not from the request. Types 1 and 2 send the content named
// by "dataId", type 3 sends coupons.
QJsonObject SandboxCustomerSends::Private::appointSend(const RequestContext &request, const QJsonObject &param)
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    // Text that is no number becomes 0 and falls outside the range below.
    const int msgType = SandboxJsonText::text(param.value(QStringLiteral("msgType"))).toInt();
    if (msgType < 1 || msgType > 3)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const std::optional<qint64> quest = sendsId(param.value(QStringLiteral("cyclicQuestId")));
    // The task decides who receives: its customers at this store that this user may act on.
    QList<qint64> taskWids;
    // Testing "quest" in the loop condition means a missing task id finds no customers. Past the
    // next check the list is not empty, so "quest" surely has a value when it is read for the log.
    for (auto it = appointed.constBegin(); quest && it != appointed.constEnd(); ++it) {
        if (it->questIds.contains(*quest) && canSee(request, store, it.key()))
            taskWids.append(it.key());
    }
    // Comes before the check of rights, so a task without customers in this user's reach looks the
    // same as an unknown one.
    if (taskWids.isEmpty())
        return SandboxJsonText::error(NoTaskCode, QStringLiteral("任务不存在或已结束"));
    const QString dataId = SandboxJsonText::text(param.value(QStringLiteral("dataId")));
    std::optional<QList<SendsCoupon>> list;
    if (msgType == 3) {
        // This route calls the fields "couponId" and "couponNum", unlike the batch route. The list
        // is filled for type 3 only and must not be read for the others.
        list = sendsCoupons(param.value(QStringLiteral("couponList")), QStringLiteral("couponId"), QStringLiteral("couponNum"));
        if (!list || list->isEmpty())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    } else if (dataId.isEmpty()) {
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    }
    // The customers have already passed canSee() above, so what this adds is the test of the
    // sending right.
    if (std::optional<QJsonObject> refusal = refuse(request, store, msgType == 3, taskWids))
        return *refusal;

    QJsonArray sentWids;
    for (qint64 wid : taskWids)
        sentWids.append(wid);
    QJsonObject record{{"route", QString::fromLatin1(AppointSendApi)}, {"storeId", store}, {"guiderWid", request.sessionWid},
                       {"msgType", msgType}, {"dataId", dataId}, {"wids", sentWids}, {"cyclicQuestId", *quest}};
    QJsonObject data;
    if (msgType == 3) {
        QJsonArray sentCoupons;
        for (const SendsCoupon &coupon : *list)
            sentCoupons.append(QJsonObject{{"cardTemplateId", coupon.templateId}, {"number", coupon.number}});
        record.insert(QStringLiteral("coupons"), sentCoupons);
        qint64 successPieces = 0;
        qint64 failedPieces = 0;
        // The returned pair counts are ignored because this route answers in pieces. Example: 2
        // pieces for each of 3 customers, one of them over the limit, give "success" 4 and "fail"
        // 2.
        sendCoupons(taskWids, *list, &successPieces, &failedPieces);
        data = QJsonObject{{"success", successPieces}, {"fail", failedPieces}};
    } else {
        QJsonArray reached;
        qint64 fail = 0;
        for (qint64 wid : taskWids) {
            const QJsonObject known = customer(wid);
            // Only a customer whose record says "subscribe" is false misses the message; one
            // without the field counts as reached.
            if (known.contains(QStringLiteral("subscribe")) && !known.value(QStringLiteral("subscribe")).toBool())
                ++fail;
            else
                reached.append(wid);
        }
        data = QJsonObject{{"success", reached.size()}, {"fail", fail}, {"successWidList", reached}};
    }
    sent.append(record);
    return SandboxJsonText::success(data);
}

// Sends content to customers picked by the user, so no coupons and no stock are involved. Any
// refusal happens before the send is logged.
QJsonObject SandboxCustomerSends::Private::messageSend(const RequestContext &request, const QJsonObject &param)
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    const int msgType = SandboxJsonText::text(param.value(QStringLiteral("msgType"))).toInt();
    const QString dataId = SandboxJsonText::text(param.value(QStringLiteral("dataId")));
    const std::optional<QList<qint64>> wids = sendsWids(param.value(QStringLiteral("customerWidList")));
    // Only types 1 and 2 exist here; type 3, the coupons of appointSend(), is refused.
    if ((msgType != 1 && msgType != 2) || dataId.isEmpty() || !wids || wids->isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    // Counts customers after repeats are dropped.
    if (wids->size() > MaxCustomers)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("一次最多发送给20位客户"));
    if (std::optional<QJsonObject> refusal = refuse(request, store, false, *wids))
        return *refusal;

    QJsonArray sentWids;
    QJsonArray reached;
    qint64 fail = 0;
    // The log gets everyone addressed, the answer only those reached. Example: 3 customers, one
    // with "subscribe" false, give "success" 2 and "fail" 1.
    for (qint64 wid : *wids) {
        sentWids.append(wid);
        const QJsonObject known = customer(wid);
        if (known.contains(QStringLiteral("subscribe")) && !known.value(QStringLiteral("subscribe")).toBool())
            ++fail;
        else
            reached.append(wid);
    }
    sent.append(QJsonObject{{"route", QString::fromLatin1(SendMessagePath)}, {"storeId", store},
                            {"guiderWid", request.sessionWid}, {"msgType", msgType}, {"dataId", dataId},
                            {"wids", sentWids}});
    return SandboxJsonText::success(QJsonObject{{"success", reached.size()}, {"fail", fail}, {"successWidList", reached}});
}

// Needs a store but no particular right.
QJsonObject SandboxCustomerSends::Private::couponTabs(const QJsonObject &param) const
{
    if (SandboxJsonText::text(param.value(QStringLiteral("storeId"))).isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    QJsonArray list;
    for (const QJsonValue &tab : tabs) {
        const QJsonObject entry = tab.toObject();
        // Copies just these three fields, so anything else a fixture tab carries stays out of the
        // answer.
        list.append(QJsonObject{{"tabName", entry.value(QStringLiteral("tabName"))},
                                {"tabType", entry.value(QStringLiteral("tabType"))},
                                {"tabOrder", entry.value(QStringLiteral("tabOrder"))}});
    }
    return SandboxJsonText::success(QJsonObject{{"guideCouponTabList", list}});
}

// Checks the rights for the chosen side, filters the coupons in fixture order and cuts out one
// page at the end.
QJsonObject SandboxCustomerSends::Private::couponList(const RequestContext &, const QJsonObject &param) const
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    const QString side = SandboxJsonText::text(param.value(QStringLiteral("bizType")));
    const std::optional<qint64> pageIndex = sendsId(param.value(QStringLiteral("pageIndex")));
    const std::optional<qint64> pageSize = sendsId(param.value(QStringLiteral("pageSize")));
    // Page index and size are required, and a size above 100 is refused rather than cut down.
    if ((side != QLatin1String("1") && side != QLatin1String("2")) || !pageIndex || !pageSize || *pageSize > 100)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const bool wide = storeWide(store);
    // Side "1" is open only to stores with the store-wide right. Side "2" is open to both kinds,
    // each with its own coupon right.
    if (side == QLatin1String("1") && !wide)
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前账号在该门店没有门店券的权限"));
    if (!holds(store, wide ? kSendsStoreCouponRight : kSendsGuideCouponRight))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前账号在该门店没有发券的权限"));
    const std::optional<qint64> tab = sendsId(param.value(QStringLiteral("tabType")));
    const std::optional<qint64> quest = sendsId(param.value(QStringLiteral("cyclicQuestId")));
    const QString title = param.value(QStringLiteral("couponTitle")).toString();

    QJsonArray matching;
    for (qint64 id : couponOrder) {
        // On a const hash operator[] returns a copy; binding it to a reference keeps that copy,
        // and "shown" inside it, alive for this round of the loop.
        const CouponStock &coupon = coupons[id];
        const QJsonObject &shown = coupon.shown;
        const std::optional<QList<qint64>> tabTypes = sendsWids(shown.value(QStringLiteral("tabTypes")));
        const std::optional<QList<qint64>> quests = sendsWids(shown.value(QStringLiteral("questIds")));
        // A filter that was not sent lets everything pass, but once sent it drops coupons whose
        // fixture entry has no such list. Tab, task and title must all match.
        if (tab && !tabTypes.value_or(QList<qint64>{}).contains(*tab))
            continue;
        if (quest && !quests.value_or(QList<qint64>{}).contains(*quest))
            continue;
        if (!title.isEmpty() && !coupon.name.contains(title))
            continue;
        QJsonObject row{{"couponTemplateId", id},
                        {"couponTitle", coupon.name},
                        {"stock", coupon.stock},
                        {"userTakeLimit", coupon.perCustomer},
                        {"status", 1},
                        {"isGuideCoupon", side == QLatin1String("2") ? QStringLiteral("1") : QStringLiteral("0")}};
        // Fields the fixture leaves out stay absent from the row instead of appearing as null.
        for (const char *key : {"type", "cashTicketAmt", "discount", "cashTicketCondition", "subCouponType",
                                "minCashTicketAmt", "maxCashTicketAmt", "expireDateString", "expireDateType",
                                "imageUrl"}) {
            const QString name = QString::fromLatin1(key);
            if (shown.contains(name))
                row.insert(name, shown.value(name));
        }
        matching.append(row);
    }
    QJsonArray page;
    // Example: 23 matches with size 10 and index 3 start at 20 and give the last 3 rows; index 4
    // starts at 30 and gives none. "totalCount" is 23 either way.
    const qint64 first = (*pageIndex - 1) * *pageSize;
    for (qint64 i = first; i >= 0 && i < matching.size() && i < first + *pageSize; ++i)
        page.append(matching.at(i));
    return SandboxJsonText::success(QJsonObject{{"pageList", page},
                                                {"pageSize", *pageSize},
                                                {"pageNum", *pageIndex},
                                                {"totalCount", matching.size()}});
}

SandboxCustomerSends::SandboxCustomerSends(const QString &fixturesDir) : d(std::make_unique<Private>(fixturesDir)) {}

SandboxCustomerSends::~SandboxCustomerSends() = default;

bool SandboxCustomerSends::handles(const QString &routeKey) const
{
    const QString key = sendsRoute(routeKey);
    return key == QLatin1String(BatchSendCouponApi) || key == QLatin1String(AppointSendApi)
        || key == QLatin1String(SendMessagePath) || key == QLatin1String(CouponTabsApi)
        || key == QLatin1String(CouponListPath);
}

// The lock covers the whole request, so the stock tested in sendCoupons() is still the same when
// it is drawn.
SandboxAnswer SandboxCustomerSends::answer(const RequestContext &request)
{
    const QString key = sendsRoute(request.routeKey);
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    std::lock_guard lock(d->mutex);
    if (key == QLatin1String(BatchSendCouponApi))
        return SandboxAnswer::json(d->batchSend(request, param));
    if (key == QLatin1String(AppointSendApi))
        return SandboxAnswer::json(d->appointSend(request, param));
    if (key == QLatin1String(CouponTabsApi))
        return SandboxAnswer::json(d->couponTabs(param));
    if (key == QLatin1String(CouponListPath))
        return SandboxAnswer::json(d->couponList(request, param));
    // Message sending is the case left over, so a new route needs its branch above this line.
    return SandboxAnswer::json(d->messageSend(request, param));
}

// Reads the fixture files again, so edits to them take effect here, and also clears the log of
// sends and the running tasks.
void SandboxCustomerSends::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// Saves only what sends change. Names, limits and tabs come from the fixtures at the next start.
QJsonObject SandboxCustomerSends::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonObject stocks;
    for (auto it = d->coupons.constBegin(); it != d->coupons.constEnd(); ++it)
        stocks.insert(QString::number(it.key()), it->stock);
    QJsonObject held;
    for (auto it = d->held.constBegin(); it != d->held.constEnd(); ++it)
        held.insert(it.key(), it.value());
    return QJsonObject{{"stocks", stocks}, {"held", held}, {"running", d->running}};
}

void SandboxCustomerSends::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    const QJsonObject stocks = state.value(QStringLiteral("stocks")).toObject();
    for (auto it = stocks.begin(); it != stocks.end(); ++it) {
        // A saved stock for a coupon the fixtures no longer have is ignored, and a coupon missing
        // from the saved state keeps its present stock.
        const auto coupon = d->coupons.find(it.key().toLongLong());
        if (coupon != d->coupons.end())
            coupon->stock = it.value().toInteger(coupon->stock);
    }
    const QJsonObject held = state.value(QStringLiteral("held")).toObject();
    // Cleared first because the saved counts already include what the fixture gave; keeping both
    // would mix old and new figures.
    d->held.clear();
    for (auto it = held.begin(); it != held.end(); ++it)
        d->held.insert(it.key(), it.value().toInteger());
    d->running = state.value(QStringLiteral("running")).toInt();
}

// Returns a copy taken under the lock, so the caller can read it while further sends arrive.
QList<QJsonObject> SandboxCustomerSends::sends() const
{
    std::lock_guard lock(d->mutex);
    return d->sent;
}

// -1 stands for an unknown coupon, to tell it apart from one that is sold out at 0.
qint64 SandboxCustomerSends::stock(qint64 cardTemplateId) const
{
    std::lock_guard lock(d->mutex);
    const auto it = d->coupons.constFind(cardTemplateId);
    return it == d->coupons.constEnd() ? -1 : it->stock;
}

int SandboxCustomerSends::runningTasks() const
{
    std::lock_guard lock(d->mutex);
    return d->running;
}

// Frees the task slots and nothing more: the coupons of background batches were already drawn when
// batchSend() accepted them.
void SandboxCustomerSends::finishTasks()
{
    std::lock_guard lock(d->mutex);
    d->running = 0;
}
