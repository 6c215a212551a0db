#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

// The signed-in guide's settlement account, the banks of its form and the messaging-wallet
// identities bound to the guide's own phone (fixtures "guide_rewards.json": "settleAccount", a
// form of every row kind: bank card (name, number, bank, region), Alipay and the offline and
// online messaging-wallet groups, every kind offered, online split on; "banks"; "channels" and
// "channelPhone" 13800138006, the phone every guide's identities are bound to).
//
// Routes (gateway calls by "appApiName"; business parameters under "param"):
//   "VAVIrezorir.guideData.getGuiderSettleAccount" {"withdrawStoreId" (optional, a store the
//       session may act for)}: the guide's record, as last saved;
//   "VAVIrezorir.guideData.saveSettleAccount" {the whole record}: kept whole for the next read
//       (record keys only; the request's common parameters are dropped). Refused: a settle type
//       not offered, a bank number that is not 12 to 20 digits, a region that is no number. The
//       guide's "onlineStatus" stays the server's: a client cannot switch the split on or off;
//   "VAVIrezorir.guideData.getChannelInfo" {"phone", "online" "1" | "2"}: {"channelInfoList":
//       [{"headUrl", "nickName", "sourceName", "wechatPhone", "appid", "openId", "source",
//       "checked"}]}: the identities of the guide's own phone only (another phone finds none),
//       at most LookupsPerMinute lookups a minute per guide (then RateLimitCode);
//   "VAVIrezorir.communityGroupon.getBankList" {"source", "dicType", ...}: {"dictList":
//       [{"label", "value"}]}.
// Scope: the guide's own view of the statistics check (SandboxDataScope.h).
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxGuideSettleAccount : public SandboxService
{
public:
    static constexpr const char *GetApi = "VAVIrezorir.guideData.getGuiderSettleAccount";
    static constexpr const char *SaveApi = "VAVIrezorir.guideData.saveSettleAccount";
    static constexpr const char *ChannelApi = "VAVIrezorir.guideData.getChannelInfo";
    static constexpr const char *BankListApi = "VAVIrezorir.communityGroupon.getBankList";
    static constexpr const char *RateLimitCode = "42901";
    static constexpr int LookupsPerMinute = 5;

    explicit SandboxGuideSettleAccount(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("guideSettleAccounts"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The guide's record as the next read answers it.
    QJsonObject record(const QString &wid) const;
    // Moves the lookup window's clock (ms); tests pass a time, the gateway the wall clock.
    void setNow(qint64 ms);

    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid,
                          const RequestContext *request = nullptr);

private:
    QJsonObject save(const QString &wid, const QJsonObject &param);
    QJsonObject lookup(const QString &wid, const QJsonObject &param);

    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
    mutable std::mutex m_mutex;
    QHash<QString, QJsonObject> m_records;     // guarded: saved records per guide
    QHash<QString, QList<qint64>> m_lookups;   // guarded: lookup times per guide, last minute
    qint64 m_now = -1;                         // guarded: -1 the wall clock
};
