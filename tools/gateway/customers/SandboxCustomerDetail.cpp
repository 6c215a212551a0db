/*
 * Turns a request into a JSON answer in three steps: the route key is normalised, the session,
 * body and customer are checked, and a builder for the route assembles the fields. answerFor()
 * does the checking, so generalInfo(), visitRecords() and tuikeInfo() start from a customer record
 * that has already been found and permitted. Fixture details are loaded once in the constructor
 * and then only read, while counters and overrides change at run time under m_mutex. Recorded
 * calls flow back into visitRecords(). handles() has to accept a key before answer() is used,
 * since answerFor() treats a key it does not recognise as its last route.
 */
#include "SandboxCustomerDetail.h"

#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <charconv>

namespace {
const QString kDetailZodudPrefix = QStringLiteral("/zodud");

// Drops the six characters of the prefix but keeps the slash after it, so "/zodud/ec/x" becomes
// "/ec/x". The slash is part of the test, which leaves a key such as "/zodudx" untouched.
QString detailRoute(const QString &routeKey)
{
    return routeKey.startsWith(kDetailZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kDetailZodudPrefix.size())
                                                                      : routeKey;
}

// Cents as yuan with two decimals, exactly (never through a float).
QString detailYuan(qint64 cents)
{
    // The sign is split off first because integer division loses it for small amounts: -5 / 100 is
    // 0, yet the result has to read "-0.05".
    const bool negative = cents < 0;
    const qint64 whole = negative ? -cents : cents;
    // The remainder is padded to two digits, so 1205 cents give "12.05" and not "12.5".
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

// Going through text lets one parser serve the different JSON forms of an id. Text that is not a
// whole number, including empty text, sets *ok to false and returns 0, so callers test ok before
// using the result.
qint64 detailWid(const QJsonValue &value, bool *ok)
{
    const QString text = SandboxJsonText::text(value);
    return text.toLongLong(ok);
}
} // namespace

SandboxCustomerDetail::SandboxCustomerDetail(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
{
    // When the file cannot be opened or parsed, m_details stays empty and the lookups fall back:
    // rank names come out empty, and customers get two visits without a type.
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("customer_details.json")));
    if (file.open(QIODevice::ReadOnly))
        m_details = QJsonDocument::fromJson(file.readAll()).object();
}

SandboxCustomerDetail::~SandboxCustomerDetail() = default;

bool SandboxCustomerDetail::handles(const QString &routeKey) const
{
    const QString key = detailRoute(routeKey);
    return key == QLatin1String(GeneralInfoRoute) || key == QLatin1String(TuikeInfoRoute)
        || key == QLatin1String(RelationshipApi) || key == QLatin1String(VisitCallApi)
        || key == QLatin1String(VisitRecordApi) || key == QLatin1String(MessageRoute);
}

SandboxAnswer SandboxCustomerDetail::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request));
}

void SandboxCustomerDetail::reset()
{
    // Counts and overrides go together under one lock, so no reader sees a half-finished reset.
    // The callbacks and the loaded fixtures stay as they are.
    std::lock_guard lock(m_mutex);
    m_calls.clear();
    m_messages.clear();
    m_overrides.clear();
}

int SandboxCustomerDetail::messages(qint64 wid) const
{
    std::lock_guard lock(m_mutex);
    // value() gives 0 for a customer without messages and adds no entry to the hash.
    return m_messages.value(wid);
}

void SandboxCustomerDetail::overrideGeneralInfo(qint64 wid, const QJsonObject &fields)
{
    std::lock_guard lock(m_mutex);
    // The entry is created on first use and later calls merge into it key by key. Nulls are stored
    // as they come, because generalInfo() reads them as "remove this field": {"phone": null}
    // followed by {"source": 2} keeps both effects.
    QJsonObject &held = m_overrides[wid];
    for (auto it = fields.begin(); it != fields.end(); ++it)
        held.insert(it.key(), it.value());
}

void SandboxCustomerDetail::setMemberCheck(std::function<bool(qint64 wid)> check)
{
    std::lock_guard lock(m_mutex);
    m_memberCheck = std::move(check);
}

void SandboxCustomerDetail::setVisitObserver(
    std::function<void(const QString &storeId, const QString &guideWid, const QList<qint64> &wids)> observer)
{
    m_visitObserver = std::move(observer);
}

void SandboxCustomerDetail::setPointsSource(std::function<std::optional<qint64>(qint64 wid)> source)
{
    std::lock_guard lock(m_mutex);
    m_pointsSource = std::move(source);
}

int SandboxCustomerDetail::visitCalls(qint64 wid) const
{
    std::lock_guard lock(m_mutex);
    return m_calls.value(wid);
}

QJsonObject SandboxCustomerDetail::answerFor(const RequestContext &request)
{
    const QString key = detailRoute(request.routeKey);
    // The session is checked before the body is looked at, so a request without one gets
    // NoSessionCode however malformed the rest is.
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    // A left-out or null "param" passes and becomes an empty object; the later checks then refuse
    // the missing customer. Text, numbers and arrays are refused here.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    const QJsonObject param = paramValue.toObject();

    // The one customer a request is about, checked against what the acting user may see.
    auto visible = [&](const QJsonValue &value, QJsonObject *record) -> std::optional<QJsonObject> {
        // Returns the refusal, or nullopt when the customer may be used, in which case *record
        // holds the book's entry. Existence is tested before visibility, which keeps
        // NoCustomerCode and NotVisibleCode apart.
        bool ok = false;
        const qint64 wid = detailWid(value, &ok);
        if (!ok || wid <= 0)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("客户编号不正确"));
        *record = SandboxCustomerBook::customer(m_fixturesDir, wid);
        if (record->isEmpty())
            return SandboxJsonText::error(NoCustomerCode, QStringLiteral("未查询到该客户"));
        if (!SandboxCustomerBook::canSee(m_fixturesDir, request, wid))
            return SandboxJsonText::error(NotVisibleCode, QStringLiteral("无权查看该客户"));
        return std::nullopt;
    };

    QJsonObject record;
    // This route does not go through visible(): a customer of another guide has to answer
    // "isRelation": false, not a refusal.
    if (key == QLatin1String(RelationshipApi)) {
        bool ok = false;
        const qint64 wid = detailWid(param.value(QStringLiteral("customerWid")), &ok);
        record = ok ? SandboxCustomerBook::customer(m_fixturesDir, wid) : QJsonObject();
        if (record.isEmpty())
            return SandboxJsonText::error(NoCustomerCode, QStringLiteral("未查询到该客户"));
        // The session id is known to be non-empty here, so a customer without a guide compares as
        // unrelated.
        const bool related = record.value(QStringLiteral("guiderWid")).toString() == request.sessionWid;
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("isRelation"), related}});
    }
    if (key == QLatin1String(VisitCallApi)) {
        const QJsonArray wids = param.value(QStringLiteral("customerWids")).toArray();
        if (wids.isEmpty())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择客户"));
        // Customers are collected first and counted after the loop, which makes the request all or
        // nothing. With [1001, 0] the second id is refused and 1001 gains no call.
        QList<qint64> called;
        for (const QJsonValue &value : wids) {
            if (auto refusal = visible(value, &record))
                return *refusal;
            called.append(record.value(QStringLiteral("wid")).toInteger());
        }
        {
            // A customer listed twice is counted twice, and the observer receives the same list
            // with the repeat in it.
            std::lock_guard lock(m_mutex);
            for (qint64 wid : called)
                ++m_calls[wid];
        }
        // Called after the lock's block has ended. m_mutex is not recursive, so an observer that
        // asks visitCalls() while it was held would deadlock; as placed, it can do so and sees the
        // new counts.
        if (m_visitObserver)
            m_visitObserver(SandboxJsonText::text(param.value(QStringLiteral("storeId"))), request.sessionWid, called);
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("isSuccess"), true}});
    }
    if (key == QLatin1String(MessageRoute)) {
        if (auto refusal = visible(param.value(QStringLiteral("customerWid")), &record))
            return *refusal;
        const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
        // Either right is enough, and the store is refused only when it holds neither. Seeing the
        // customer was checked first, so an unseen customer is reported as such even where the
        // right is missing too.
        if (!SandboxCustomerBook::storeHolds(m_fixturesDir, store, QStringLiteral("zoDud#work.mycustomer#sendMessage"))
            && !SandboxCustomerBook::storeHolds(m_fixturesDir, store, QStringLiteral("zoDud#work.customermanage#sendMessage")))
            return SandboxJsonText::error(NoRightCode, QStringLiteral("当前账号没有给客户发消息的权限"));
        // Locked only once the checks have passed, so refused requests leave the count unchanged.
        std::lock_guard lock(m_mutex);
        ++m_messages[record.value(QStringLiteral("wid")).toInteger()];
        return SandboxJsonText::success(QJsonObject{});
    }
    // The remaining routes name their customer "queryWid" and share this one check.
    if (auto refusal = visible(param.value(QStringLiteral("queryWid")), &record))
        return *refusal;
    const qint64 wid = record.value(QStringLiteral("wid")).toInteger();
    if (key == QLatin1String(GeneralInfoRoute))
        return SandboxJsonText::success(generalInfo(wid, record));
    if (key == QLatin1String(VisitRecordApi))
        return visitRecords(wid, record, param);
    // Reached by elimination: a new route added to handles() needs its own branch above, or it
    // would be answered with the promoter information.
    return SandboxJsonText::success(tuikeInfo(record));
}

QJsonObject SandboxCustomerDetail::generalInfo(qint64 wid, const QJsonObject &record) const
{
    // The fallback applies when "nickname" is missing or not text. An empty "nickname" counts as
    // present and stays empty.
    const QString nickname = record.value(QStringLiteral("nickname")).toString(record.value(QStringLiteral("nickName")).toString());
    std::function<bool(qint64)> memberCheck;
    {
        // The callback is copied under the lock and run after it, so a check that calls back into
        // this object does not deadlock, and setMemberCheck() can replace it meanwhile.
        std::lock_guard lock(m_mutex);
        memberCheck = m_memberCheck;
    }
    // The book's own flag is tested first; the callback runs only for customers the book does not
    // list as members.
    const bool member = record.value(QStringLiteral("membership")).toBool() || (memberCheck && memberCheck(wid));
    const bool tuike = record.value(QStringLiteral("tuike")).toBool();
    const QString rank = SandboxJsonText::text(record.value(QStringLiteral("cardRankId")));
    QJsonArray membership;
    if (member) {
        // A rank that "rankNames" does not list gives an empty value, but the row itself stays.
        membership.append(QJsonObject{{"lable", "会员等级"},
                                      {"value", m_details.value(QStringLiteral("rankNames")).toObject().value(rank).toString()},
                                      {"type", "1"}});
        membership.append(QJsonObject{{"lable", "会员卡号"}, {"value", QStringLiteral("NO.%1").arg(wid)}, {"type", "2"}});
    }
    const qint64 consumeAmount = record.value(QStringLiteral("consumeAmount")).toInteger();
    const qint64 consumeCount = record.value(QStringLiteral("consumeCount")).toInteger();
    const qint64 average = record.value(QStringLiteral("averageOrderPrice")).toInteger();
    const QString last = record.value(QStringLiteral("lastConsumeTime")).toString();
    QString lastText = QStringLiteral("--");
    if (!last.isEmpty()) {
        const qint64 stamp = last.toLongLong();
        // The length of the text decides the unit: up to ten digits are seconds, eleven or more
        // are milliseconds. "1700000000" has ten and is multiplied to 1700000000000;
        // "1700000000000" has thirteen and is taken as it is.
        const qint64 ms = last.size() >= 11 ? stamp : stamp * 1000;
        // The fixed offset of eight hours keeps the day the same whatever time zone the host runs
        // in.
        lastText = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone(8 * 3600)).toString(QStringLiteral("yyyy.MM.dd"));
    }
    QJsonArray trades{QJsonObject{{"lable", "累计消费"}, {"value", detailYuan(consumeAmount)}, {"type", "1"}},
                      QJsonObject{{"lable", "消费次数"}, {"value", QString::number(consumeCount)}, {"type", "1"}},
                      QJsonObject{{"lable", "客单价"}, {"value", detailYuan(average)}, {"type", "1"}},
                      QJsonObject{{"lable", "最近消费"}, {"value", lastText}, {"type", "2"}}};
    // Kept as text so that a missing rate can be told from a rate of 0: the first gives an empty
    // "bargainIndex", the second "0%".
    const QString dealRate = SandboxJsonText::text(record.value(QStringLiteral("dealRate")));
    QJsonObject info{{"nickname", nickname},
                     {"phone", record.value(QStringLiteral("phone")).toString()},
                     {"headUrl", record.value(QStringLiteral("headUrl")).toString()},
                     {"membershipLable", membership},
                     {"bargainIndex", dealRate.isEmpty() ? QString() : dealRate + QLatin1Char('%')},
                     {"tradeStatistics", trades},
                     // Balances are kept in cents; the answer carries yuan.
                     {"currentBalance", double(record.value(QStringLiteral("balance")).toInteger()) / 100.0},
                     {"currentPoint", record.value(QStringLiteral("point")).toInteger()},
                     {"couponCount", wid % 4},
                     {"isTuike", tuike},
                     {"isDisplayGuider", true},
                     {"isDisplayVisitRecord", true},
                     {"isDisplayTrade", true},
                     {"source", 1},
                     {"lastConsumeTime", last}};
    // For other customers the key is left out altogether, not sent as 0.
    if (tuike)
        info.insert(QStringLiteral("cash"), 88.5);
    QJsonObject late;
    std::function<std::optional<qint64>(qint64)> pointsSource;
    {
        // One lock covers both copies, so the override and the points source belong to the same
        // moment. They are used further down, without the lock.
        std::lock_guard lock(m_mutex);
        late = m_overrides.value(wid);
        pointsSource = m_pointsSource;
    }
    // Changes info in place, and a null takes the key out instead of writing a null into the
    // answer. The same rule serves the fixture's overrides and the late ones.
    auto apply = [&info](const QJsonObject &override) {
        for (auto it = override.begin(); it != override.end(); ++it) {
            if (it.value().isNull())
                info.remove(it.key());
            else
                info.insert(it.key(), it.value());
        }
    };
    // The layers are applied from weakest to strongest. If the book says 100 points, the fixture
    // override 200, the points source 300 and a late override 400, the answer is 400; without the
    // late one it is 300. Swapping these steps changes who wins.
    apply(m_details.value(QStringLiteral("overrides")).toObject().value(QString::number(wid)).toObject());
    // Points changed since the fixtures show as they stand now.
    if (pointsSource) {
        // An empty optional means the source has nothing to say, and the value found so far stays.
        if (const std::optional<qint64> points = pointsSource(wid))
            info.insert(QStringLiteral("currentPoint"), *points);
    }
    apply(late);
    return info;
}

QJsonObject SandboxCustomerDetail::visitRecords(qint64 wid, const QJsonObject &record, const QJsonObject &param) const
{
    // Both flags start as true because a left-out size or index is not parsed and takes its
    // default of 10 or 1.
    bool sizeOk = true;
    bool indexOk = true;
    const QString sizeText = SandboxJsonText::text(param.value(QStringLiteral("pageSize")));
    const QString indexText = SandboxJsonText::text(param.value(QStringLiteral("pageIndex")));
    const qint64 pageSize = sizeText.isEmpty() ? 10 : sizeText.toLongLong(&sizeOk);
    const qint64 pageIndex = indexText.isEmpty() ? 1 : indexText.toLongLong(&indexOk);
    // Text that does not parse and values out of range get the same refusal. A size of 100 is
    // still accepted, 101 is not.
    if (!sizeOk || !indexOk || pageSize <= 0 || pageSize > 100 || pageIndex <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const QJsonValue listed = m_details.value(QStringLiteral("visitCounts")).toObject().value(QString::number(wid));
    // The type is tested, not the value, so a listed 0 really means no visits; only a missing or
    // non-numeric entry falls back to 2.
    const qint64 fixed = listed.isDouble() ? listed.toInteger() : 2;
    qint64 calls = 0;
    {
        // The count is read once, so the total and the rows of this page agree even if another
        // call is recorded meanwhile.
        std::lock_guard lock(m_mutex);
        calls = m_calls.value(wid);
    }
    // The calls made come first (newest), then the fixture's visits.
    const qint64 total = calls + fixed;
    const QJsonArray types = m_details.value(QStringLiteral("visitTypes")).toArray();
    const QString guideWid = record.value(QStringLiteral("guiderWid")).toString();
    const QString guideName = record.value(QStringLiteral("guiderName")).toString();
    const QDateTime first = QDateTime(QDate(2026, 12, 1), QTime(10, 30), QTimeZone(8 * 3600));
    QJsonArray page;
    // i runs over calls and fixture visits as one list, newest first. With 3 calls and 13 fixed
    // visits the total is 16, and page 2 of size 10 covers i = 10 to 15, which are fixed visits 7
    // to 12.
    for (qint64 i = (pageIndex - 1) * pageSize; i < total && i < pageIndex * pageSize; ++i) {
        if (i < calls) {
            // Call k (from 1) at k minutes past 10:30 on the second of December: after every fixed visit.
            page.append(QJsonObject{{"visitTime", first.addDays(1).addSecs(60 * (calls - i)).toString(QStringLiteral("yyyy-MM-dd HH:mm"))},
                                    {"guiderName", guideName.isEmpty() ? guideWid : guideName},
                                    {"visitTypeDesc", types.isEmpty() ? QString() : types.at(0).toString()},
                                    {"visitList", QJsonArray{}}});
            // The rows below are for fixed visits and would get a negative v here. With 2 calls, i
            // = 0 shows 10:32 and i = 1 shows 10:31.
            continue;
        }
        // The newest first: fixed visit v was v days before the first of December.
        const qint64 v = i - calls;
        // The types repeat in turn: with three of them, visit 4 takes type 1. The test for an
        // empty list also keeps the modulo from dividing by zero.
        page.append(QJsonObject{{"visitTime", first.addDays(-v).toString(QStringLiteral("yyyy-MM-dd HH:mm"))},
                                {"guiderName", guideName.isEmpty() ? guideWid : guideName},
                                {"visitTypeDesc", types.isEmpty() ? QString() : types.at(int(v % types.size())).toString()},
                                {"visitList", QJsonArray{QStringLiteral("回访任务%1").arg(v + 1), QStringLiteral("生日关怀")}}});
    }
    return SandboxJsonText::success(QJsonObject{{"pageList", page}, {"totalCount", total}, {"pageSize", pageSize},
                                                {"pageIndex", pageIndex}});
}

QJsonObject SandboxCustomerDetail::tuikeInfo(const QJsonObject &record) const
{
    QJsonArray groups;
    // The groups are added for promoters only; their order in the array is the order in the
    // answer.
    if (record.value(QStringLiteral("tuike")).toBool()) {
        const QString rankName = m_details.value(QStringLiteral("tuikeRankNames")).toObject().value(QStringLiteral("201")).toString();
        groups.append(QJsonObject{{"lable", "推客信息"}, {"value", ""}, {"type", "1"},
                                  {"subSet", QJsonArray{QJsonObject{{"lable", "推客等级"}, {"value", rankName}, {"type", "0"}, {"subSet", ""}},
                                                        QJsonObject{{"lable", "上级推客"}, {"value", record.value(QStringLiteral("guiderName")).toString()}, {"type", "0"}, {"subSet", ""}}}}});
        // The commission of "88.50" is the same amount as the "cash" of 88.5 in generalInfo(), so
        // the two have to change together to stay consistent.
        groups.append(QJsonObject{{"lable", "推广数据"}, {"value", ""}, {"type", "0"},
                                  {"subSet", QJsonArray{QJsonObject{{"lable", "推广订单"}, {"value", "12"}, {"type", "0"}, {"subSet", ""}},
                                                        QJsonObject{{"lable", "累计佣金"}, {"value", "88.50"}, {"type", "1"}, {"subSet", ""}}}}});
    }
    // The key is present for other customers too, with an empty array.
    return QJsonObject{{"tuikeInfo", groups}};
}
