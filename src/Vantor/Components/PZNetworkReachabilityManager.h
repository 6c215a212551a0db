#pragma once
// The network as mini programs see it: connected or not, the type word ("wifi", "none",
// "unknow", or the mobile generation, empty where the platform cannot tell) and, on Wi-Fi, the
// signal bars. Follows platform::Reachability from monitorNetworkType() on. One shared
// instance for the process; main thread.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PZNetworkReachabilityManager : public QObject
{
    Q_OBJECT
public:
    using ChangeHandler = std::function<void(bool isConnected, const QString &networkType)>;

    static PZNetworkReachabilityManager &sharedManager();

    // Starts following the connection; the current status is reported at once.
    void monitorNetworkType();
    // The mobile generation word: this platform has no telephony query, so "".
    static QString getNetType() { return QString(); }
    // The status bar's bars: not readable here, so 0.
    static int getSignalStrength() { return 0; }

    bool isConnected() const { return m_isConnected; }
    std::optional<QString> networkType() const { return m_networkType; }
    std::optional<int> signalStrength() const { return m_signalStrength; }
    // One handler: setting it replaces the earlier one.
    void setOnNetworkTypeChange(ChangeHandler handler) { m_onChange = std::move(handler); }

private:
    PZNetworkReachabilityManager() = default;
    void report(int status);

    bool m_monitoring = false;
    bool m_isConnected = false;
    std::optional<QString> m_networkType;
    std::optional<int> m_signalStrength;
    ChangeHandler m_onChange;
};
