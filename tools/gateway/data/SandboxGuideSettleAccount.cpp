/*
 * Keeps a settlement account per guide and also answers the bank list and the lookup of identities
 * by phone. answerFor serves the bank list before any scope check, and the other routes only for
 * the guide the scope names. Saved records lie over one fixture record: save writes them and
 * record reads them, falling back to the fixture. One non-recursive mutex guards the records, the
 * lookup times and the clock, so code holding it must not call record or setNow. state and
 * restoreState carry the saved records only, not the lookup times.
 */
#include "SandboxGuideSettleAccount.h"

#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

namespace {
// The keys save copies from a request; the rest is dropped. A new field of the record has to be
// listed here, or it is lost on the first save.
const char *const kSgsRecordKeys[] = {"dataDescList", "bankCardSettle", "alipaySettle", "weChatSettle",
                                       "onlineStatus", "haveOfflineInfo", "haveOnlineInfo", "settleType",
                                       "weChatOnLineInfo", "weChatOffLineInfo", "aliPayInfo", "bankInfo"};

// The rows of a group of the record.
QJsonArray sgsRows(const QJsonObject &record, const char *group)
{
    return record.value(QLatin1String(group)).toObject().value(QStringLiteral("keyValues")).toArray();
}
} // namespace

SandboxGuideSettleAccount::SandboxGuideSettleAccount(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_rewards.json")))),
      m_scope(fixturesDir)
{
}

bool SandboxGuideSettleAccount::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(GetApi) || routeKey == QLatin1String(SaveApi)
           || routeKey == QLatin1String(ChannelApi) || routeKey == QLatin1String(BankListApi);
}

bool SandboxGuideSettleAccount::claims(const RequestContext &request) const
{
    if (!request.isApi || !handles(request.routeKey))
        return false;
    // A community store's bank list (its requests name the community and the store "0") is the
    // leader information's, which answers it for no store.
    if (request.routeKey == QLatin1String(BankListApi)) {
        const QString community =
            SandboxJsonText::text(request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("communityId"))).trimmed();
        // An absent, blank or "0" community stays with this service. For another community claims
        // says no although handles still says yes to the same route, so the two are not
        // interchangeable.
        if (!community.isEmpty() && community != QLatin1String("0"))
            return false;
    }
    return true;
}

SandboxAnswer SandboxGuideSettleAccount::answer(const RequestContext &request)
{
    // Passing the request lets the read route check "withdrawStoreId" against the stores the
    // session acts for; a caller of answerFor that leaves it null skips that check. Refusals also
    // go out with status 200, told apart by the envelope.
    const QJsonObject envelope = answerFor(request.routeKey, request.json, request.sessionWid, &request);
    return {200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
}

void SandboxGuideSettleAccount::reset()
{
    std::lock_guard lock(m_mutex);
    m_records.clear();
    m_lookups.clear();
    // Back to the wall clock, so that a time set through setNow does not outlive the reset.
    m_now = -1;
    m_scope.reset();
}

QJsonObject SandboxGuideSettleAccount::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject records;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        records.insert(it.key(), it.value());
    return QJsonObject{{"records", records}};
}

void SandboxGuideSettleAccount::restoreState(const QJsonObject &state)
{
    // Replaces the saved records instead of merging: a guide missing from the state falls back to
    // the fixture record. Entries that are no objects are skipped, and the lookup times and the
    // clock stay as they are.
    std::lock_guard lock(m_mutex);
    m_records.clear();
    const QJsonObject records = state.value(QStringLiteral("records")).toObject();
    for (auto it = records.constBegin(); it != records.constEnd(); ++it)
        if (it.value().isObject())
            m_records.insert(it.key(), it.value().toObject());
}

QJsonObject SandboxGuideSettleAccount::record(const QString &wid) const
{
    std::lock_guard lock(m_mutex);
    // The fallback is the same fixture record for every guide who has not saved yet. The result is
    // a copy, so it stays valid after the lock is released.
    return m_records.value(wid, m_fixture.value(QStringLiteral("settleAccount")).toObject());
}

void SandboxGuideSettleAccount::setNow(qint64 ms)
{
    std::lock_guard lock(m_mutex);
    // Any negative time means the wall clock, because lookup tests for m_now >= 0.
    m_now = ms;
}

QJsonObject SandboxGuideSettleAccount::answerFor(const QString &api, const QJsonObject &body,
                                                 const QString &sessionWid, const RequestContext *request)
{
    // The bank dictionary belongs to no one: a community leader's editor asks it too.
    if (api == QLatin1String(BankListApi))
        return SandboxJsonText::success(QJsonObject{{"dictList", m_fixture.value(QStringLiteral("banks")).toArray()}});
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 1);
    if (!scope.allowed)
        return scope.refusal;
    if (api == QLatin1String(ChannelApi))
        return lookup(scope.guideWid, scope.param);
    if (api == QLatin1String(SaveApi))
        return save(scope.guideWid, scope.param);
    const QString store = SandboxJsonText::text(scope.param.value(QStringLiteral("withdrawStoreId")));
    // Only the read route comes this far. The store check runs only when a store is named and the
    // request brings its stores; a refusal is then returned before the record is read.
    if (!store.isEmpty() && request && request->stores) {
        if (const auto refused = request->actsFor(store))
            return *refused;
    }
    return SandboxJsonText::success(record(scope.guideWid));
}

QJsonObject SandboxGuideSettleAccount::save(const QString &wid, const QJsonObject &param)
{
    // Read before the lock below is taken: record locks the same mutex and would deadlock inside
    // it.
    const QJsonObject previous = record(wid);
    // Built from nothing, not from the previous record, so a listed key the request leaves out is
    // gone after the save. Callers have to send the whole record.
    QJsonObject kept;
    for (const char *key : kSgsRecordKeys)
        if (param.contains(QLatin1String(key)))
            kept.insert(QLatin1String(key), param.value(QLatin1String(key)));
    // Whether the split applies is the server's to say.
    kept.insert(QStringLiteral("onlineStatus"), previous.value(QStringLiteral("onlineStatus")));
    const qint64 settleType = SandboxJsonText::integer(kept.value(QStringLiteral("settleType")), 0);
    // Indexed by settleType, with an unused entry at 0. The range test must stay first in the
    // condition, as it keeps the index within the array. Type 2, for example, needs "alipaySettle"
    // to be 1 in the record held before this save.
    static const char *const offered[] = {"", "bankCardSettle", "alipaySettle", "weChatSettle"};
    if (settleType < 1 || settleType > 3
        || SandboxJsonText::integer(previous.value(QLatin1String(offered[settleType])), 0) != 1)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("不支持的结算方式"));
    static const QRegularExpression cardNumber(QStringLiteral("^[0-9]{12,20}$"));
    for (const QJsonValue &row : sgsRows(kept, "bankInfo")) {
        const QJsonObject each = row.toObject();
        const QString field = each.value(QStringLiteral("fieldName")).toString();
        const QString value = SandboxJsonText::text(each.value(QStringLiteral("value")));
        // An empty card number passes, so a form without a bank card can be saved; 11 digits are
        // refused and 12 accepted.
        if (field == QLatin1String("bankNum") && !value.isEmpty() && !cardNumber.match(value).hasMatch())
            return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("银行卡号格式错误"));
        if (field == QLatin1String("bankAddress")) {
            for (const char *code : {"province", "city"}) {
                const QJsonValue v = each.value(QLatin1String(code));
                // An absent or null region code is accepted. The fallback of -1 makes text that is
                // no number fail the same test as a negative code, while 0 passes.
                if (!v.isUndefined() && !v.isNull() && SandboxJsonText::integer(v, -1) < 0)
                    return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("开户地区错误"));
            }
        }
    }
    // Locked only once every check has passed, so a refused save leaves the old record in place.
    std::lock_guard lock(m_mutex);
    m_records.insert(wid, kept);
    return SandboxJsonText::success(true);
}

QJsonObject SandboxGuideSettleAccount::lookup(const QString &wid, const QJsonObject &param)
{
    {
        // The block ends the lock before the fixture is searched. The reference into m_lookups is
        // only good while the lock is held, since another guide's first lookup may rehash the
        // table.
        std::lock_guard lock(m_mutex);
        const qint64 now = m_now >= 0 ? m_now : QDateTime::currentMSecsSinceEpoch();
        QList<qint64> &times = m_lookups[wid];
        // A sliding window, where an entry exactly 60000 ms old no longer counts. After lookups at
        // 0, 1, 2, 3 and 4 s, one at 30 s is refused and one at 60 s passes, because the first has
        // dropped out.
        times.removeIf([now](qint64 t) { return now - t >= 60000; });
        if (times.size() >= LookupsPerMinute)
            return SandboxJsonText::error(RateLimitCode, QStringLiteral("查询过于频繁，请稍后再试"));
        // Refused lookups are not recorded and so do not lengthen the wait. Lookups that find
        // nothing do count, as the phone is compared only afterwards.
        times.append(now);
    }
    const QString phone = SandboxJsonText::text(param.value(QStringLiteral("phone")));
    QJsonArray found;
    // Only the guide's own bound phone finds anything: a lookup is no search of other people.
    if (phone == m_fixture.value(QStringLiteral("channelPhone")).toString()) {
        for (const QJsonValue &each : m_fixture.value(QStringLiteral("channels")).toArray()) {
            QJsonObject channel = each.toObject();
            channel.insert(QStringLiteral("wechatPhone"), phone);
            found.append(channel);
        }
    }
    // A phone that does not match gets a success with an empty list, not an error.
    return SandboxJsonText::success(QJsonObject{{"channelInfoList", found}});
}
