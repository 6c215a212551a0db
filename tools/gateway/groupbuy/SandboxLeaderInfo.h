#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>

// A community leader's own information (fixtures "leader_info.json"), one record per community
// store (7030), which updateLeaderInfo replaces and both reads show.
//
// Routes (API names unless a path):
//   "VAVIrezorir.communityGroupon.getLeaderInfo" {}: the acting store's leader record.
//   "VAVIrezorir.communityGroupon.getCommunityInfo" {}: the community part of the same record.
//   "VAVIrezorir.communityGroupon.updateLeaderInfo" {the record's saved fields, "channelType" 9,
//       "BankCardInfo" or "AliPayInfo"}: {"result": true}. Refused: a store without a leader
//       record (NotLeaderCode), a "communityId" or "storeId" of another community, an account
//       without "zoDud#work.communityshop#all" there (a whole ";"-separated code), an empty
//       community name ("非法入参", errcode 1089930100006), a WeChat identity that is neither the
//       record's nor the one found for the leader's own phone (ForeignIdentityCode).
//   "VAVIrezorir.communityGroupon.getBankList" {}: the banks {"dictList": [{"label", "value"}]}.
//   "VAVIrezorir.communityGroupon.getWechatInfoByPhone" {"wechatPhone" (or "phone")}:
//       {"wechatInfoList": [the split account]} of the leader's own phone only (another phone: ForeignPhoneCode); at most five lookups a minute
//       per account (RateLimitCode).
//   path "manage/area/areaListByLocation" {"location": "lng,lat"}: {"responseVo": the region's
//       levels 1 to 5}; a location that is not two numbers is refused (BadRequestCode).
//
// Thread-safe: the records sit behind a lock.
class SandboxLeaderInfo : public SandboxService
{
public:
    static constexpr const char *LeaderApi = "VAVIrezorir.communityGroupon.getLeaderInfo";
    static constexpr const char *CommunityApi = "VAVIrezorir.communityGroupon.getCommunityInfo";
    static constexpr const char *UpdateApi = "VAVIrezorir.communityGroupon.updateLeaderInfo";
    static constexpr const char *BankApi = "VAVIrezorir.communityGroupon.getBankList";
    static constexpr const char *WechatApi = "VAVIrezorir.communityGroupon.getWechatInfoByPhone";
    static constexpr const char *AreaPath = "manage/area/areaListByLocation";
    static constexpr const char *ShopRight = "zoDud#work.communityshop#all";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotLeaderCode = "40310";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *ForeignIdentityCode = "40311";
    static constexpr const char *ForeignPhoneCode = "40312";
    static constexpr const char *RateLimitCode = "42901";
    static constexpr const char *InvalidCode = "1089930100006";
    static constexpr int LookupsPerMinute = 5;

    explicit SandboxLeaderInfo(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("leaderInfo"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The answer to `route` at `store` for the account `wid` holding `rights` there.
    QJsonObject answerFor(const QString &route, const QJsonObject &param, const QString &store, const QString &wid,
                          const QString &rights);
    // The record as kept now (empty when the store has none).
    QJsonObject record(const QString &store) const;

private:
    QJsonObject update(const QJsonObject &param, const QString &store, const QString &rights);
    QJsonObject wechat(const QJsonObject &param, const QString &store, const QString &wid);

    const QJsonObject m_fixture;
    const QString m_fixturesDir;
    mutable std::mutex m_lock;
    QHash<QString, QJsonObject> m_records;      // by store
    QHash<QString, QJsonObject> m_found;        // the account found last, by store
    QHash<QString, QList<qint64>> m_lookups;    // lookup times by account
};
