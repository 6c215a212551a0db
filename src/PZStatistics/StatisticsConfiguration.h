#pragma once
// What the statistics pipeline is built from: its settings and the exchangeable services (HTTP
// client, local store, key source, lifecycle hook), each created on first read unless a test or
// the app installs its own. Lives as long as the statistics core; main thread, except that the
// services themselves are thread-safe.

#include "StatisticsObject.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QNetworkReply;

// The HTTP client the upload tasks post through. Callbacks run on the main thread; the returned
// reply is the request in flight (abort() cancels it and reports a failure).
class INetwork
{
public:
    using Success = std::function<void(QNetworkReply *task, const QByteArray &response)>;
    using Failure = std::function<void(QNetworkReply *task, const QString &error)>;
    virtual ~INetwork() = default;
    virtual QPointer<QNetworkReply> GET(const QString &url, const QVariant &parameters, Success success, Failure failure) = 0;
    virtual QPointer<QNetworkReply> POST(const QString &url, const QVariant &parameters, Success success, Failure failure) = 0;
};

// The local store of events not yet accepted by the server.
class IStatisticsCache
{
public:
    virtual ~IStatisticsCache() = default;
    virtual qint64 insertOneStatistics(const StatisticsObject &object) = 0;
    virtual QList<StatisticsObject> queryAllStatistics() = 0;
    virtual bool updateStatisticsDataFailCount(const QList<StatisticsObject> &objects) = 0;
    virtual bool removeStatistics(const QStringList &identityIDs) = 0;
};

class IKeyGenerator
{
public:
    virtual ~IKeyGenerator() = default;
    virtual QString generate() = 0;
};

// Optional hook called with every completed event.
class IStatisticLifeCycle
{
public:
    virtual ~IStatisticLifeCycle() = default;
    virtual void rebasedStatisticParams(StatisticsObject &object) = 0;
};

class StatisticsConfiguration
{
public:
    StatisticsConfiguration();
    ~StatisticsConfiguration();

    QString url;
    QString httpMethod = QStringLiteral("POST");
    bool supportGPRS = true;
    quint64 maxRetryCount = 5;
    quint64 maxConcurrentOperationCount = 3;
    bool requestBodyGZiped = false;
    bool enableLog = false;
    QVariantMap commonParams;
    QString networkReachabilityDomain;

    quint64 limitCount() const { return m_limitCount; }
    // 0 would never hand anything over; it stores 1.
    void setLimitCount(quint64 count) { m_limitCount = count == 0 ? 1 : count; }

    // Folder of the store's database file; empty = the app data folder.
    QString cacheFolder;

    IStatisticsCache *cache();
    void setCache(std::shared_ptr<IStatisticsCache> cache) { m_cache = std::move(cache); }
    INetwork *network();
    void setNetwork(std::shared_ptr<INetwork> network) { m_network = std::move(network); }
    IKeyGenerator *keyGenerator();
    void setKeyGenerator(std::shared_ptr<IKeyGenerator> generator) { m_keyGenerator = std::move(generator); }
    IStatisticLifeCycle *lifeCycleWatcher() const { return m_lifeCycleWatcher.get(); }
    void setLifeCycleWatcher(std::shared_ptr<IStatisticLifeCycle> watcher) { m_lifeCycleWatcher = std::move(watcher); }

private:
    quint64 m_limitCount = 1;
    std::shared_ptr<IStatisticsCache> m_cache;
    std::shared_ptr<INetwork> m_network;
    std::shared_ptr<IKeyGenerator> m_keyGenerator;
    std::shared_ptr<IStatisticLifeCycle> m_lifeCycleWatcher;
};

class StatisticsUUIDKeyGenerator : public IKeyGenerator
{
public:
    // Canonical upper-case UUID text, 36 characters.
    QString generate() override;
    static QString uuidString();
};
