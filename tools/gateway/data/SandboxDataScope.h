#pragma once

#include "SandboxService.h"
#include "SandboxStores.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>

// Who may see which statistics, as the platform checks it for every data request (store data
// hub, overview, trade, passenger flow, customer groups, guide fiscal periods). Every data
// service holds one and asks check() before answering.
//
// Whether the session's account may act at that store at all (an unknown account, another
// merchant's store, a store not its own) the gateway has judged before the data service is asked
// (RequestContext::refusal()); this scope adds only which statistics the account's rights there
// open. A request acts at the store of its "storeId" parameter; the rights are the signed-in
// account's own there (RequestContext::judgedRights: a viewer's own, the store's for a member),
// matched as whole ";"-separated entries; a service asked directly, outside the gateway, judges
// by the store's rights (SandboxStores, the one reader of the rights table). The business view
// is the parameters' "bizType" (absent: 0):
// Fixture stores for the statistics (documented with their rights):
//   7020 a new-retail store manager: store and guide statistics;
//   7021 a guide (zoDud#work.guider#all) with store and guide statistics;
//   7022 a guide with guide statistics only;
//   7002 the e-commerce account's guide store (the screens walk's guide): store and guide
//     statistics;
//   7001 and the others: no statistics right.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxDataScope
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *StoreStatisticsRight = "zoDud#work.statistics#all";
    static constexpr const char *GuideStatisticsRight = "zoDud#work.guiderstatistics#all";

    // What a request may see once checked.
    struct Scope
    {
        bool allowed = false;
        QJsonObject refusal;   // the envelope to answer when not allowed
        QJsonObject param;     // the request's "param" object (empty when none)
        qint64 bizType = 0;    // -1, 0 or 1
        QString storeId;
        QString guideWid;      // the session's account for bizType 1, else ""
    };

    explicit SandboxDataScope(const QString &fixturesDir);

    Scope check(const RequestContext &request) const;
    Scope check(const QJsonObject &body, const QString &sessionWid) const;
    // The same for a route whose business view is not a parameter but follows from the route
    // (the guide fiscal periods: queryType 2 is the guide's own view, 1 the store's).
    Scope checkAs(const QJsonObject &body, const QString &sessionWid, qint64 bizType) const;

    // Replaces a store's permission text for every account until reset() (a test switch over
    // the rights above).
    void setStoreRights(const QString &storeId, const QString &keys);
    void reset();

    // Whether `rights` holds `code` as one whole entry.
    static bool holds(const QString &rights, const char *code);
    // A route key without the "/zodud/" prefix and leading slashes.
    static QString route(const QString &routeKey);

private:
    Scope checked(const QJsonObject &body, const QString &sessionWid, std::optional<qint64> bizType) const;

    // The rights a request at `storeId` is judged by.
    QString rightsAt(const QString &storeId) const;

    SandboxStores m_stores; // the stores' own rights, for a scope asked outside the gateway
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_switched; // guarded by m_mutex: setStoreRights()
};
