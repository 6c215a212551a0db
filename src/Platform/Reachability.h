#pragma once
// Network reachability over QNetworkInformation. Status values: -1 not yet known, 0 not
// reachable, 1 reachable over mobile data, 2 reachable over Wi-Fi/LAN. A missing backend or
// an unknown state counts as reachable for callers that only ask isReachable().
// A process-wide object living on the main thread; create it after the QCoreApplication.

#include <QObject>
#include <QString>

namespace platform {

class Reachability : public QObject
{
    Q_OBJECT
public:
    static Reachability &instance();

    // The backend (network plugins, a system bus connection) is not needed to draw a first
    // scene: between holdBackend() and releaseBackend() the object exists with its status
    // unknown, and the release starts the backend, announcing the status it finds.
    static void holdBackend();
    static void releaseBackend();
    static bool backendStarted();

    int status() const;
    bool isReachable() const { return status() != 0; }
    // The status as mini programs name network types: "unknow" (not yet known), "none",
    // "wifi" (Wi-Fi or LAN), and for mobile data the generation word, which this platform
    // cannot tell: the empty text.
    static QString typeWord(int status);

    // Test double: pins the status until clearOverride(). statusChanged is emitted whenever
    // the status callers see changes, by the network or by these two calls.
    void setOverride(int status);
    void clearOverride();

Q_SIGNALS:
    void statusChanged(int status);

private:
    explicit Reachability(QObject *parent = nullptr);
    void start();
    bool m_started = false;
    int m_status = -1;
    int m_override = -2; // -2: no override
};

} // namespace platform
