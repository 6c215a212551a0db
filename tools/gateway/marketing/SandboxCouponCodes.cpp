/*
 * Answers the coupon code routes from fixtures held in memory: look up a code, test whether it can
 * be consumed, consume it, and page through a store's history. Requests enter through answer(),
 * which strips the route prefix and leaves the decision to answerFor(). A consume marks the code
 * used and puts the same line into the store's log and into its list of added lines. state()
 * exports just those added lines, and restoreState() reloads the fixtures and replays them. One
 * mutex guards the stores and the clock, and the private helpers expect their caller to hold it.
 */
#include "SandboxCouponCodes.h"

#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>

namespace {
const QString kCcCheck = QStringLiteral("ec/coupon/checkConsumeCouponByCode");
const QString kCcConsume = QStringLiteral("ec/coupon/consumeCoupon");
const QString kCcLog = QStringLiteral("ec/coupon/queryCouponConsumeLogList");
const QString kCcDetail = QStringLiteral("ec/coupon/getCouponByCode");

// The route without the "/zodud" prefix and leading slash.
QString couponCodesRoute(const QString &routeKey)
{
    // "/zodud/ec/coupon/consumeCoupon" loses its first 7 characters and becomes
    // "ec/coupon/consumeCoupon", the form the route constants use.
    QString key = routeKey;
    if (key.startsWith(QLatin1String("/zodud/")))
        key = key.mid(7);
    while (key.startsWith(QLatin1Char('/')))
        key = key.mid(1);
    return key;
}

QJsonObject couponCodesRow(const QString &key, const QString &value, double upSpacing, int style = 0)
{
    return QJsonObject{{"key", key}, {"value", value}, {"style", style}, {"upSpacing", upSpacing}};
}

// Entries are compared whole after trimming, so a longer right that merely contains the wanted
// code does not grant it.
bool couponCodesHolds(const QString &rights, const char *code)
{
    const QString wanted = QString::fromLatin1(code);
    for (const QString &entry : rights.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.trimmed() == wanted)
            return true;
    }
    return false;
}
} // namespace

// The rights are read once here and are const, so reset() and restoreState() bring back codes and
// history but do not reread rights.
SandboxCouponCodes::SandboxCouponCodes(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir), m_rights(SandboxJsonText::storeRights(fixturesDir))
{
    load();
}

// Rebuilds every store from the fixture file, dropping consumed codes and added lines. It takes no
// lock because reset() and restoreState() call it while holding the non-recursive mutex. The clock
// is left alone.
void SandboxCouponCodes::load()
{
    m_stores.clear();
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("coupon_codes.json")));
    const QJsonObject stores = fixture.value(QStringLiteral("stores")).toObject();
    for (auto it = stores.begin(); it != stores.end(); ++it) {
        const QJsonObject each = it.value().toObject();
        Store store;
        for (const QJsonValue &value : each.value(QStringLiteral("codes")).toArray()) {
            Code code;
            code.record = value.toObject();
            code.used = code.record.value(QStringLiteral("used")).toBool();
            // The flag moves out of the record so that Code::used is its one home and a consume
            // has a single place to change.
            code.record.remove(QStringLiteral("used"));
            store.codes.append(code);
        }
        store.log = each.value(QStringLiteral("log")).toArray();
        m_stores.insert(it.key(), store);
    }
}

bool SandboxCouponCodes::handles(const QString &routeKey) const
{
    const QString key = couponCodesRoute(routeKey);
    return key == kCcCheck || key == kCcConsume || key == kCcLog || key == kCcDetail;
}

SandboxAnswer SandboxCouponCodes::answer(const RequestContext &request)
{
    // No lock is taken here, since answerFor() locks the mutex itself and a second lock on the
    // same thread would deadlock.
    return SandboxAnswer::json(answerFor(couponCodesRoute(request.routeKey), request.json, request.sessionWid));
}

void SandboxCouponCodes::reset()
{
    std::lock_guard lock(m_mutex);
    m_now = 0;
    load();
}

void SandboxCouponCodes::setNow(qint64 ms)
{
    std::lock_guard lock(m_mutex);
    m_now = ms;
}

// Reads m_now without locking, so call it with the mutex held. Zero or a negative value selects
// the wall clock.
qint64 SandboxCouponCodes::nowMs() const
{
    return m_now > 0 ? m_now : QDateTime::currentMSecsSinceEpoch();
}

// The pointer leads into store.codes, so it holds only while the mutex is held and the list is not
// rebuilt or resized. With duplicate codes the first one wins.
SandboxCouponCodes::Code *SandboxCouponCodes::codeOf(Store &store, const QString &code)
{
    for (Code &each : store.codes) {
        if (each.record.value(QStringLiteral("code")).toString() == code)
            return &each;
    }
    return nullptr;
}

QJsonArray SandboxCouponCodes::rowsOf(const Code &code) const
{
    const QJsonObject &r = code.record;
    QJsonArray rows{couponCodesRow(QStringLiteral("券名称"), r.value(QStringLiteral("couponName")).toString(), 15),
                    couponCodesRow(QStringLiteral("券类型"), r.value(QStringLiteral("couponTypeDesc")).toString(), 0),
                    couponCodesRow(QStringLiteral("优惠内容"), r.value(QStringLiteral("benefit")).toString(), 0),
                    couponCodesRow(QStringLiteral("券码"), r.value(QStringLiteral("code")).toString(), 0),
                    couponCodesRow(QStringLiteral("有效期"), r.value(QStringLiteral("validity")).toString(), 15),
                    couponCodesRow(QStringLiteral("使用说明"), r.value(QStringLiteral("notice")).toString(), 0, 3)};
    // Codes already used in the fixtures have usedAt 0 and get no time row, which would otherwise
    // show a date in 1970.
    if (code.used && code.usedAt > 0) {
        rows.append(couponCodesRow(QStringLiteral("核销时间"),
                                   QDateTime::fromMSecsSinceEpoch(code.usedAt).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")),
                                   15));
    }
    return rows;
}

QJsonObject SandboxCouponCodes::answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid)
{
    if (sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
    const QJsonValue paramValue = body.value(QStringLiteral("param"));
    // A missing or null "param" counts as an empty object and fails later on its missing fields,
    // if the route needs them; a string, number or array is refused at once.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QJsonObject param = paramValue.toObject();
    const QString storeId = SandboxJsonText::text(param.value(QStringLiteral("storeId")));

    // Held until the return, so testing and setting the used flag is one step. Of two threads
    // consuming the same code, one gets true and the other UsedCode.
    std::lock_guard lock(m_mutex);
    // Stands in for an unknown store, so the paths below need no null test. It has no codes, so a
    // consume can't get far enough to write into this temporary.
    Store empty;
    auto found = m_stores.find(storeId);
    Store &store = found != m_stores.end() ? *found : empty;

    if (route == kCcLog) {
        const qint64 size = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
        const qint64 index = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
        if (size < 1 || size > 50 || index < 1)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
        QJsonArray page;
        // With 24 lines and size 10, page 3 runs from i = 20 to 23 and page 4 is empty, while
        // totalCount stays 24.
        for (qint64 i = (index - 1) * size; i < store.log.size() && i < index * size; ++i)
            page.append(store.log.at(int(i)));
        return SandboxJsonText::success(QJsonObject{{"totalCount", store.log.size()}, {"pageList", page}});
    }

    // The right comes first: a store without it learns nothing about any code.
    if (route == kCcConsume && !couponCodesHolds(RequestContext::judgedRights(storeId, m_rights.value(storeId)), VerifyRight))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前门店没有核销优惠券的权限"));
    const QJsonValue codeValue = param.value(QStringLiteral("code"));
    // A string keeps its spaces, as trimming serves just the emptiness test below. " 880012345678"
    // therefore passes that test but doesn't match the code stored without the space.
    const QString text = codeValue.isString() ? codeValue.toString() : SandboxJsonText::text(codeValue);
    if (text.trimmed().isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请输入券码"));
    Code *code = codeOf(store, text);
    if (!code)
        return SandboxJsonText::error(UnknownCode, QStringLiteral("券码不存在，请核对后重试"));
    if (route == kCcDetail)
        return SandboxJsonText::success(QJsonObject{{"keyValues", rowsOf(*code)}});
    // Check and consume share this refusal, while the detail route has already returned and so
    // still shows used codes.
    if (code->used)
        return SandboxJsonText::error(UsedCode, QStringLiteral("该券码已核销，请勿重复核销"));
    if (route == kCcCheck)
        return SandboxJsonText::success(QJsonObject{{"keyValues", rowsOf(*code)}});

    // Consume: the code is used from now on and heads the store's history.
    code->used = true;
    // The time is read once and reused for the line's date and group, so the two can't fall on
    // different days around midnight.
    code->usedAt = nowMs();
    const QJsonObject &r = code->record;
    const QJsonObject line{{"code", text},
                           {"couponName", r.value(QStringLiteral("couponName"))},
                           {"couponType", r.value(QStringLiteral("couponType"))},
                           {"couponTypeDesc", r.value(QStringLiteral("couponTypeDesc"))},
                           {"consumeDate", code->usedAt},
                           {"consumeDateGroup", QDateTime::fromMSecsSinceEpoch(code->usedAt).toString(QStringLiteral("yyyy年MM月dd日"))},
                           {"operatorWid", sessionWid}};
    store.log.prepend(line);
    // The log also holds fixture lines, so new ones are kept apart here for state() to save
    // without repeating the fixtures.
    store.added.prepend(line);
    return SandboxJsonText::success(true);
}

// An empty result covers both an unknown store and an unknown code, which keeps them distinct from
// a known code that is unused.
std::optional<bool> SandboxCouponCodes::isUsed(const QString &storeId, const QString &code) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_stores.constFind(storeId);
    if (found == m_stores.cend())
        return std::nullopt;
    for (const Code &each : found->codes) {
        if (each.record.value(QStringLiteral("code")).toString() == code)
            return each.used;
    }
    return std::nullopt;
}

int SandboxCouponCodes::logCount(const QString &storeId) const
{
    std::lock_guard lock(m_mutex);
    // value() yields a default Store for an unknown id, so the count is 0 and no entry is created.
    return int(m_stores.value(storeId).log.size());
}

QJsonObject SandboxCouponCodes::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject stores;
    for (auto it = m_stores.cbegin(); it != m_stores.cend(); ++it) {
        // Stores without new lines are left out, so a freshly loaded service exports an empty
        // "added" object.
        if (!it->added.isEmpty())
            stores.insert(it.key(), it->added);
    }
    return QJsonObject{{"added", stores}};
}

void SandboxCouponCodes::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    // Starting from the fixtures keeps a second restore from stacking lines on the first. The
    // clock set by setNow() survives.
    load();
    const QJsonObject stores = state.value(QStringLiteral("added")).toObject();
    for (auto it = stores.begin(); it != stores.end(); ++it) {
        auto found = m_stores.find(it.key());
        // A saved store that the fixtures don't have is skipped, not created.
        if (found == m_stores.end())
            continue;
        const QJsonArray added = it.value().toArray();
        // Oldest first, so each line lands on top of the ones before it.
        for (qsizetype i = added.size() - 1; i >= 0; --i) {
            // For saved lines [B, A], A is prepended first and then B, so the log begins B, A and
            // the saved order is kept.
            const QJsonObject line = added.at(i).toObject();
            Code *code = codeOf(*found, line.value(QStringLiteral("code")).toString());
            // Lines whose code is gone or already used are dropped, which also stops a duplicated
            // line from entering the history twice.
            if (!code || code->used)
                continue;
            code->used = true;
            // JSON numbers are doubles, which hold present-day millisecond times exactly, so the
            // cast loses nothing.
            code->usedAt = qint64(line.value(QStringLiteral("consumeDate")).toDouble());
            found->log.prepend(line);
            found->added.prepend(line);
        }
    }
}
