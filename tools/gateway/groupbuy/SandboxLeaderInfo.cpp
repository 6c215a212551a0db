/*
 * Keeps one leader record per store in memory and serves the reads, the save and the WeChat lookup
 * around it, plus the bank and region lists, which need no store. A request passes claims, answer
 * settles store, access and rights, and answerFor picks the route. The records start from the
 * fixture, and update is the one route that changes them. A lookup leaves its account in m_found,
 * and a later save at that store may adopt that identity, so binding a new one takes a lookup
 * first. Records, found accounts and lookup times share one lock.
 */
#include "SandboxLeaderInfo.h"

#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>

#include <algorithm>

namespace {
const QString kSliLeader = QString::fromLatin1(SandboxLeaderInfo::LeaderApi);
const QString kSliCommunity = QString::fromLatin1(SandboxLeaderInfo::CommunityApi);
const QString kSliUpdate = QString::fromLatin1(SandboxLeaderInfo::UpdateApi);
const QString kSliBank = QString::fromLatin1(SandboxLeaderInfo::BankApi);
const QString kSliWechat = QString::fromLatin1(SandboxLeaderInfo::WechatApi);

// Brings the forms of a path to one: "/manageapp/manage/area/areaListByLocation" becomes
// "manage/area/areaListByLocation". The slashes must go first, or the prefix test would miss; 10
// is the length of "manageapp/".
QString sliPath(QString route)
{
    while (route.startsWith(QLatin1Char('/')))
        route.remove(0, 1);
    if (route.startsWith(QLatin1String("manageapp/")))
        route.remove(0, 10);
    return route;
}

// Compares whole entries, so a longer code that merely contains the wanted one does not count.
bool sliHolds(const QString &rights, const QString &code)
{
    const QStringList entries = rights.split(QLatin1Char(';'));
    return std::any_of(entries.begin(), entries.end(), [&code](const QString &entry) { return entry.trimmed() == code; });
}

// The fields a save may change; everything else of the record stays the server's.
const QStringList kSliSaved{QStringLiteral("communityName"), QStringLiteral("leaderName"), QStringLiteral("wechatAccount"),
                            QStringLiteral("detailAddress"), QStringLiteral("provinceName"), QStringLiteral("provinceCode"),
                            QStringLiteral("cityName"), QStringLiteral("cityCode"), QStringLiteral("areaName"),
                            QStringLiteral("areaCode"), QStringLiteral("townName"), QStringLiteral("townCode"),
                            QStringLiteral("payMethod"), QStringLiteral("logoUrl"), QStringLiteral("realName"),
                            QStringLiteral("wechat"), QStringLiteral("wechatPhone"), QStringLiteral("appid"),
                            QStringLiteral("openid"), QStringLiteral("source"), QStringLiteral("autoStatus"),
                            QStringLiteral("autoGoodStatus")};
// The "type" key is left out altogether when empty, so only rows given one carry it.
QJsonObject sliRow(const QString &key, const QString &value, int style = 0, const QString &type = QString())
{
    QJsonObject row{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}, {QStringLiteral("style"), style}};
    if (!type.isEmpty())
        row.insert(QStringLiteral("type"), type);
    return row;
}

// Only the last four characters of an account or a phone leave the server.
QString sliMasked(const QString &text)
{
    // The four asterisks are fixed, so the result does not show the length: "1234567890" becomes
    // "****7890". Empty text stays empty, leaving a blank row value instead of asterisks.
    return text.size() <= 4 ? text : QStringLiteral("****") + text.right(4);
}

// The information page's rows, as the server words them, from the leader record.
QJsonObject sliCommunityRows(const QJsonObject &record)
{
    // Reads a field of the record as text; the lambda holds a reference, so it must not outlive
    // this call.
    const auto text = [&record](const char *key) { return SandboxJsonText::text(record.value(QLatin1String(key))); };
    QJsonArray basic{sliRow(QStringLiteral("社区LOGO"), text("logoUrl"), 1),
                     sliRow(QStringLiteral("社区名称"), text("communityName")),
                     sliRow(QStringLiteral("社区状态"), QStringLiteral("营业中"), 99),
                     sliRow(QStringLiteral("团长姓名"), text("leaderName")),
                     sliRow(QStringLiteral("微信号"), text("wechatAccount")),
                     sliRow(QStringLiteral("手机号"), sliMasked(text("wechatPhone")), 0, QStringLiteral("click")),
                     sliRow(QStringLiteral("所在地区"), text("provinceName") + text("cityName") + text("areaName") + text("townName")),
                     sliRow(QStringLiteral("详细地址"), text("detailAddress"))};
    QJsonArray pay;
    // Only the number 1 selects Alipay; any other payMethod, or none, shows the bank card rows.
    // Each branch reads its own sub-object, so details kept for the other method stay in the
    // record without being shown.
    if (record.value(QStringLiteral("payMethod")).toInt() == 1) {
        const QJsonObject ali = record.value(QStringLiteral("aliPayInfo")).toObject();
        pay.append(sliRow(QStringLiteral("收款方式"), QStringLiteral("支付宝")));
        // The key's spelling "aplipayAccount" is part of the data format; changing it here alone
        // would blank the row.
        pay.append(sliRow(QStringLiteral("支付宝账号"), sliMasked(SandboxJsonText::text(ali.value(QStringLiteral("aplipayAccount"))))));
        pay.append(sliRow(QStringLiteral("认证姓名"), SandboxJsonText::text(ali.value(QStringLiteral("authName")))));
    } else {
        const QJsonObject card = record.value(QStringLiteral("bankCardInfo")).toObject();
        pay.append(sliRow(QStringLiteral("收款方式"), QStringLiteral("银行卡")));
        pay.append(sliRow(QStringLiteral("开户名"), SandboxJsonText::text(card.value(QStringLiteral("accountName")))));
        pay.append(sliRow(QStringLiteral("银行卡号"), sliMasked(SandboxJsonText::text(card.value(QStringLiteral("cardNumber"))))));
        pay.append(sliRow(QStringLiteral("开户银行"), SandboxJsonText::text(card.value(QStringLiteral("openingBank")))));
    }
    if (record.value(QStringLiteral("wechatOnlineLedger")).toInt() != 0)
        pay.append(sliRow(QStringLiteral("微信快速结算"), text("wechatAccountName"), 98));
    // QJsonValue::toInt does not convert strings, so only a numeric 1 reads as on; a missing field
    // reads as off.
    const auto onOff = [&record](const char *key) {
        return record.value(QLatin1String(key)).toInt() == 1 ? QStringLiteral("已开启") : QStringLiteral("已关闭");
    };
    const QJsonArray solitaire{sliRow(QStringLiteral("自动开启接龙"), onOff("autoStatus")),
                               sliRow(QStringLiteral("新品自动加入接龙"), onOff("autoGoodStatus"))};
    return {{QStringLiteral("keyValues"), basic},
            {QStringLiteral("payInfo"), pay},
            {QStringLiteral("solitaireInfo"), solitaire},
            {QStringLiteral("enableStatus"), 0},
            {QStringLiteral("message"), QStringLiteral("社区状态由平台审核后更新")},
            {QStringLiteral("weChatLedger"), 0},
            {QStringLiteral("wechatLedgermessage"),
             QJsonArray{QStringLiteral("填写后奖励可快速结算至微信零钱"), QStringLiteral("需绑定团长本人实名的微信")}}};
}
} // namespace

// The fixture path uses the parameter because m_fixture is initialised before m_fixturesDir. The
// body then fills the records through reset, so a new object and a reset one start out equal.
SandboxLeaderInfo::SandboxLeaderInfo(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("leader_info.json")))),
      m_fixturesDir(fixturesDir)
{
    reset();
}

bool SandboxLeaderInfo::handles(const QString &routeKey) const
{
    return routeKey == kSliLeader || routeKey == kSliCommunity || routeKey == kSliUpdate || routeKey == kSliBank
           || routeKey == kSliWechat || sliPath(routeKey) == QLatin1String(AreaPath);
}

// handles accepts the region path whatever the kind of request; here that path is taken only from
// a non-API request, and the other routes only from API requests.
bool SandboxLeaderInfo::claims(const RequestContext &request) const
{
    if (sliPath(request.routeKey) == QLatin1String(AreaPath))
        return !request.isApi;
    return request.isApi && handles(request.routeKey);
}

// Found accounts and lookup times are cleared with the records. Otherwise an identity looked up
// before the reset could still be bound after it, and the old lookups would still count against
// the limit.
void SandboxLeaderInfo::reset()
{
    std::lock_guard lock(m_lock);
    m_records.clear();
    m_found.clear();
    m_lookups.clear();
    const QJsonObject leaders = m_fixture.value(QStringLiteral("leaders")).toObject();
    for (auto it = leaders.begin(); it != leaders.end(); ++it)
        m_records.insert(it.key(), it.value().toObject().value(QStringLiteral("record")).toObject());
}

// Only the records are exported. Found accounts and lookup times are short-lived and are not part
// of the saved state.
QJsonObject SandboxLeaderInfo::state() const
{
    std::lock_guard lock(m_lock);
    QJsonObject records;
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        records.insert(it.key(), it.value());
    return {{QStringLiteral("records"), records}};
}

// Merges instead of replacing: a store in the state overwrites its record whole, a store absent
// from it keeps the current one, and unknown stores or values that are not objects are skipped.
// The set of stores therefore stays the one the fixture defines.
void SandboxLeaderInfo::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_lock);
    const QJsonObject records = state.value(QStringLiteral("records")).toObject();
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (m_records.contains(it.key()) && it.value().isObject())
            m_records.insert(it.key(), it.value().toObject());
    }
}

// Returns a copy taken under the lock. The mutex is not recursive, so code that already holds
// m_lock, such as update, must read m_records directly; calling this there would lock twice.
QJsonObject SandboxLeaderInfo::record(const QString &store) const
{
    std::lock_guard lock(m_lock);
    return m_records.value(store);
}

SandboxAnswer SandboxLeaderInfo::answer(const RequestContext &request)
{
    // A community store's requests name the community ("communityId") and no store; other
    // scenes name the store. Either way the session's account must work there.
    const QString community =
        SandboxJsonText::text(request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("communityId"))).trimmed();
    const QString acting = request.actingStore();
    const QString store = !community.isEmpty() && community != QLatin1String("0") ? community : acting;
    // The banks and the regions belong to no community.
    const bool anyone = request.routeKey == kSliBank || sliPath(request.routeKey) == QLatin1String(AreaPath);
    // Three cases: the shared lists skip the store check, a changing request must pass mayDo, and
    // a reading one must pass actsFor.
    if (std::optional<QJsonObject> refused = anyone ? std::nullopt : request.changes ? request.mayDo(store) : request.actsFor(store))
        return {200, SandboxJsonText::answerBody(*refused, request.gatewayAddress)};
    const QString rights = RequestContext::judgedRights(store, SandboxJsonText::storeRights(m_fixturesDir).value(store));
    // A body without "param" is itself taken as the parameters, so "location" may stand at the top
    // level.
    const QJsonObject param = request.json.contains(QStringLiteral("param"))
                                  ? request.json.value(QStringLiteral("param")).toObject()
                                  : request.json;
    // The region path is reduced to its bare form because answerFor compares it exactly.
    const QString route = sliPath(request.routeKey) == QLatin1String(AreaPath) ? QString::fromLatin1(AreaPath) : request.routeKey;
    return {200, SandboxJsonText::answerBody(answerFor(route, param, store, request.sessionWid, rights), request.gatewayAddress)};
}

// The region and bank routes come before the record lookup, so they work for a store without a
// leader record. The remaining routes need one, and whatever is not matched by then ends in
// update, so callers must pass only routes that handles accepts.
QJsonObject SandboxLeaderInfo::answerFor(const QString &route, const QJsonObject &param, const QString &store,
                                         const QString &wid, const QString &rights)
{
    if (route == QLatin1String(AreaPath)) {
        const QStringList parts = param.value(QStringLiteral("location")).toString().split(QLatin1Char(','));
        bool lngOk = false;
        bool latOk = false;
        // Both flags start false and are set only for exactly two parts, so "1", "1,2,3" and "1,x"
        // are all refused while "1,2" passes. The numbers themselves are not used: each valid
        // location gets the same fixture regions.
        if (parts.size() == 2) {
            parts.at(0).toDouble(&lngOk);
            parts.at(1).toDouble(&latOk);
        }
        if (!lngOk || !latOk)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("定位信息有误"));
        return SandboxJsonText::success(m_fixture.value(QStringLiteral("areas")).toObject());
    }
    if (route == kSliBank) {
        // The platform's bank dictionary: each bank's name as "label", its code as "value".
        QJsonArray dictList;
        for (const QJsonValue &bank : m_fixture.value(QStringLiteral("banks")).toArray())
            dictList.append(QJsonObject{{QStringLiteral("label"), bank.toObject().value(QStringLiteral("bankName"))},
                                        {QStringLiteral("value"), bank.toObject().value(QStringLiteral("bankCode"))}});
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("dictList"), dictList}});
    }
    // This check also guards update, which inserts its result without asking whether the store had
    // a record; without it a save could create one.
    const QJsonObject current = record(store);
    if (current.isEmpty())
        return SandboxJsonText::error(NotLeaderCode, QStringLiteral("当前门店不是社区团购点"));
    if (route == kSliLeader)
        return SandboxJsonText::success(current);
    if (route == kSliCommunity) {
        QJsonObject community;
        // Fields are picked by name so that payment details and the phone appear only in the
        // masked rows below. A field missing from the record is left out, since inserting an
        // undefined value into a QJsonObject adds no key.
        for (const char *key : {"communityName", "logoUrl", "leaderName", "wechatAccount", "provinceName", "cityName",
                                "areaName", "townName", "detailAddress", "autoStatus", "autoGoodStatus"})
            community.insert(QLatin1String(key), current.value(QLatin1String(key)));
        const QJsonObject rows = sliCommunityRows(current);
        for (auto it = rows.begin(); it != rows.end(); ++it)
            community.insert(it.key(), it.value());
        return SandboxJsonText::success(community);
    }
    if (route == kSliWechat)
        return wechat(param, store, wid);
    return update(param, store, rights);
}

// Limits lookups with a sliding window per account, then remembers the account found for the store
// so that update can accept its openid. The lock is held throughout, so two simultaneous lookups
// cannot both take the last free place.
QJsonObject SandboxLeaderInfo::wechat(const QJsonObject &param, const QString &store, const QString &wid)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    std::lock_guard lock(m_lock);
    QList<qint64> &times = m_lookups[wid];
    // Times older than 60000 ms are dropped before counting. With lookups at 0, 10, 20, 30 and 40
    // s, one at 50 s is refused; at 61 s the first has expired and the lookup goes through.
    times.erase(std::remove_if(times.begin(), times.end(), [now](qint64 t) { return now - t > 60000; }), times.end());
    if (times.size() >= LookupsPerMinute)
        return SandboxJsonText::error(RateLimitCode, QStringLiteral("查询过于频繁，请稍后再试"));
    // Recorded before the phone is checked, so lookups of a wrong phone use up the limit too. A
    // lookup refused for the rate is not recorded and does not lengthen the wait.
    times.append(now);
    // "wechatPhone" as the app sends it; "phone" as older callers did.
    const QString phone = SandboxJsonText::text(param.contains(QStringLiteral("wechatPhone")) ? param.value(QStringLiteral("wechatPhone"))
                                                                                            : param.value(QStringLiteral("phone")));
    // The phone comes from the fixture, not from the kept record: a save can change the record's
    // "wechatPhone", and that must not widen which phone may be looked up. A store without a
    // leader phone gives an empty string, hence the separate test for an empty phone.
    const QString own = m_fixture.value(QStringLiteral("leaders")).toObject().value(store).toObject()
                            .value(QStringLiteral("leaderPhone")).toString();
    // Only the leader's own phone: a lookup is no way to read other people's accounts.
    if (phone.isEmpty() || phone != own)
        return SandboxJsonText::error(ForeignPhoneCode, QStringLiteral("只能绑定团长本人手机号的微信"));
    // A phone with no account in the fixture still succeeds, with an object that holds only
    // "wechatPhone". Having no openid, it gives update no identity to accept.
    QJsonObject account = m_fixture.value(QStringLiteral("wechatAccounts")).toObject().value(phone).toObject();
    account.insert(QStringLiteral("wechatPhone"), phone);
    // Replaces the store's earlier find, so only the latest lookup counts for a save.
    m_found.insert(store, account);
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("wechatInfoList"), QJsonArray{account}}});
}

// Checks everything before it writes, so a refused save leaves the record as it was. The caller
// has already made sure that the store has a record.
QJsonObject SandboxLeaderInfo::update(const QJsonObject &param, const QString &store, const QString &rights)
{
    for (const char *key : {"communityId", "storeId"}) {
        const QString named = SandboxJsonText::text(param.value(QLatin1String(key)));
        // A community store's requests carry "storeId" "0": no store named.
        if (!named.isEmpty() && named != QLatin1String("0") && named != store)
            return SandboxJsonText::error(NotLeaderCode, QStringLiteral("不能修改其他社区的信息"));
    }
    if (!sliHolds(rights, QString::fromLatin1(ShopRight)))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("暂无社区管理权限"));
    // The name is required in each save, even one that changes only other fields.
    if (param.value(QStringLiteral("communityName")).toString().trimmed().isEmpty())
        return SandboxJsonText::error(InvalidCode, QStringLiteral("非法入参"));
    std::lock_guard lock(m_lock);
    // The record is read again under the lock and not taken from the caller's copy, so a save
    // finished in between is not lost.
    QJsonObject current = m_records.value(store);
    const QString openid = param.value(QStringLiteral("openid")).toString();
    // Must run before the loop below overwrites the kept openid. With "A" in the record and "B"
    // found, a save may send "A", "B" or none, while "C" is refused.
    if (!openid.isEmpty() && openid != current.value(QStringLiteral("openid")).toString()
        && openid != m_found.value(store).value(QStringLiteral("openid")).toString())
        return SandboxJsonText::error(ForeignIdentityCode, QStringLiteral("微信账户不是团长本人的"));
    // Only listed fields are copied and absent ones keep their value, so a partial save is
    // possible and unlisted keys are ignored.
    for (const QString &key : kSliSaved) {
        if (param.contains(key))
            current.insert(key, param.value(key));
    }
    // The request spells this key with a capital, the record with a small letter; the object is
    // replaced whole, not merged.
    if (param.contains(QStringLiteral("BankCardInfo")))
        current.insert(QStringLiteral("bankCardInfo"), param.value(QStringLiteral("BankCardInfo")));
    if (param.contains(QStringLiteral("AliPayInfo")))
        current.insert(QStringLiteral("aliPayInfo"), param.value(QStringLiteral("AliPayInfo")));
    // The profile fields come from the looked-up account, never from the request. The test for an
    // empty openid matters when nothing was found: both sides would be empty and equal, and
    // inserting the undefined values would remove the record's own fields.
    if (openid == m_found.value(store).value(QStringLiteral("openid")).toString() && !openid.isEmpty()) {
        for (const char *key : {"headUrl", "nickname", "wechatAccountName"})
            current.insert(QLatin1String(key), m_found.value(store).value(QLatin1String(key)));
    }
    m_records.insert(store, current);
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("result"), true}});
}
