#pragma once
// The monitoring framework's configuration: app key, server environment and its servers, the
// user data its records carry, the strategy last received, the network's reachability and the
// console switch; and the one question every upload asks, canReport(). One process-wide
// instance for the life of the process. The host and the manager write it on the main thread;
// monitors, the record store's queue and the watchers read it from any thread: dictionaries
// and the strategy are replaced whole and read as snapshots, numbers and flags atomically.

#include <QMutex>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <optional>

struct PZStrategyModel
{
    bool onlyWifi = false;
    bool canUpload = false;
    qint32 maxCount = 0;

    // From the decoded "jsonConfig" object: truth values of booleans, numbers or texts; a
    // whole number from a number or a numeric text; a missing key reads as false or 0.
    static PZStrategyModel fromJson(const class QJsonObject &config);
};

class PZAPMConfig
{
public:
    static PZAPMConfig &sharedConfig();
    static QString getSDKVersion() { return QStringLiteral("1.0.6"); }
    // The base address followed directly by `path` (no separator added).
    static QString getTraceUrl(const QString &path);
    static QString getStrategyUrl(const QString &path);

    bool enableLog() const { return m_enableLog.load(); }
    // Release and ad hoc builds never print: the console carries request bodies.
    void setEnableLog(bool on);

    qint64 envType() const { return m_envType.load(); }
    // -1 development, 0 test ("qa"), 1 pre-release ("pl"), 2 release and 3 ad hoc
    // ("production"): sets the identifier and both servers; any other value keeps them.
    void setEnvType(qint64 type);
    QString envIdentifier() const;
    QString traceBaseUrl() const;
    QString strategyBaseUrl() const;
    // Whether `url` may carry records: https, or plain http to the development servers and to
    // this machine.
    bool mayPostTo(const QString &url) const;

    QString appKey() const;
    void setAppKey(const QString &key);

    // Builds userData ("appid", the installation's "cuid", then the host's entries) and
    // thumbUserData (its "appid", "pid", "wid", "cuid" and "nickname").
    void setUserData(const std::optional<QVariantMap> &data);
    QVariantMap userData() const;
    QVariantMap thumbUserData() const;

    std::optional<PZStrategyModel> strategy() const;
    void setStrategy(const std::optional<PZStrategyModel> &strategy);

    qint64 reachabilityStatus() const { return m_reachability.load(); }
    void setReachabilityStatus(qint64 status) { m_reachability.store(status); }

    // A strategy allows upload, the network is reachable, and Wi-Fi when the strategy asks.
    bool canReport() const;

    // Tests and the user-defaults key of the installation's id.
    static constexpr const char *kCuidKey = "cuid";
    void resetForTesting();

private:
    PZAPMConfig() = default;

    std::atomic<bool> m_enableLog{false};
    std::atomic<qint64> m_envType{0};
    std::atomic<qint64> m_reachability{0};
    mutable QMutex m_lock; // guards the texts, dictionaries and strategy below
    QString m_envIdentifier;
    QString m_traceBaseUrl;
    QString m_strategyBaseUrl;
    QString m_appKey;
    QVariantMap m_userData;
    QVariantMap m_thumbUserData;
    std::optional<PZStrategyModel> m_strategy;
};
