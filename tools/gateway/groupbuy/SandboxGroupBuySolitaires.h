#pragma once

#include "SandboxClock.h"
#include "SandboxService.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

// The sandbox's solitaires of community group leaders (fixtures "groupbuy_solitaires.json"):
// per community its solitaires with their states, goods, earnings, delivery and operations.
// Solitaires with times (minutes from the service's clock, setNow(), advance()) are not started
// (110) before their start, in progress (100) until their end and awaiting shipment (200)
// after it; the others keep their fixture state. A confirmed receipt moves 210 to 220.
//
// Identity and rights, as the platform checks them: the community is the common "communityId"
// (else the acting store); the session's account must work there and hold
// "zoDud#work.grouponlist" there (NoRightCode otherwise); a solitaire of another community is
// unknown there (UnknownCode).
//
// Routes ("VAVIrezorir.communityGroupon." API names; bodies in "param"):
//   queryGrouponMyList {"pageIndex", "pageSize" (numbers or text), "queryParameter":
//       {"grouponStatus" (0 every state), "grouponId"}}: {"pageList", "totalCount"}.
//   grouponSigning {"grouponId"}: {"isSucceed": true} for a solitaire awaiting receipt, then
//       received; StateCode for any other.
//   queryGrouponOrderInfo {"grouponId"}: {"goodsDesc"}, the order summary (may be empty).
//
// Fixture solitaires of community 7030: G42002 in progress (ends in a day, not yet effective),
// G42003 starting 5 minutes after the clock, G42005 awaiting shipment, G42007 awaiting receipt
// (express SF1234567890), G42009 received, without operations, detail or summary; G43001-G43007
// received, so "全部" holds two pages. G42901 belongs to community 7010. Receipts are kept in
// the gateway's state file.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxGroupBuySolitaires : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *UnknownCode = "42001";
    static constexpr const char *StateCode = "42002";
    static constexpr const char *SolitaireRight = "zoDud#work.grouponlist";

    explicit SandboxGroupBuySolitaires(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("groupBuySolitaires"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    void setNow(qint64 ms) { m_clock.setNow(ms); }
    void advance(qint64 ms) { m_clock.advance(ms); }
    qint64 now() const { return m_clock.now(); }
    // Minutes from the clock's anchor as the epoch milliseconds the rows carry.
    qint64 msOf(qint64 minutes) const;

    // For tests: a solitaire's state now (0 when unknown).
    quint64 status(const QString &grouponId) const;

private:
    struct Solitaire
    {
        QString grouponId;
        QString activityId;
        QString communityId;
        QString name;
        quint64 status = 0;
        bool timed = false;
        qint64 beginMin = 0;
        qint64 endMin = 0;
        qint64 pickupBeginMin = 0;
        qint64 pickupEndMin = 0;
        qint64 goodsCount = 0;
        QString commission;
        bool effective = true;
        QString deliveryNo;
        QString deliveryCompanyCode;
        QString deliveryCompanyName;
        QString summary;
        bool noOperations = false;
        bool noDetail = false;
    };

    void load();
    QJsonObject answerFor(const QString &api, const RequestContext &request);
    quint64 statusOf(const Solitaire &solitaire) const;
    QJsonObject rowOf(const Solitaire &solitaire) const;

    const QString m_fixturesDir;
    SandboxClock m_clock;
    mutable std::mutex m_mutex;
    QList<Solitaire> m_solitaires;
};
