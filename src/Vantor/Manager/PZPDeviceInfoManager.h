#pragma once
// The device facts the container reports to mini programs: the safe area, the theme, the
// readable model name, and six flags learned asynchronously (notifications allowed overall and
// for alerts, badges and sounds; Wi-Fi in use; Bluetooth not switched off), kept current from
// fetchSomeAsynDeviceInfo() on. One shared instance; main thread.

#include "QNLatestRequest.h"

#include <QObject>
#include <QVariantMap>

#include <atomic>
#include <memory>

namespace platform {
class BluetoothCentral;
}

class PZPDeviceInfoManager : public QObject
{
    Q_OBJECT
public:
    static PZPDeviceInfoManager &sharedManager();
    ~PZPDeviceInfoManager() override;

    // Starts the notification, Bluetooth and Wi-Fi sources; a second call starts them afresh.
    // With `bluetoothLater` the Bluetooth central is made by the first watchBluetooth() instead:
    // the host registers at launch, and a central loads the Bluetooth module, which never loads
    // at launch.
    void fetchSomeAsynDeviceInfo(bool bluetoothLater = false);
    // Makes the Bluetooth central once the sources were started with `bluetoothLater`; nothing
    // otherwise (no central is made before the sources are started, nor a second one).
    void watchBluetooth();
    // Stores the four notification flags when the platform's answer arrives (on a later turn).
    void checkNotificationAllowAuthorized();
    // "left", "right" (the full width), "width", "top", "bottom" (the full height), "height".
    QVariantMap getSafeArea() const;
    QString getTheme() const;
    // The model name of this machine's identifier.
    QString iphoneType() const;
    void centralManagerDidUpdateState(int state);

    bool notificationAuthorized() const { return m_notificationAuthorized; }
    bool notificationAlertAuthorized() const { return m_notificationAlertAuthorized; }
    bool notificationBadgeAuthorized() const { return m_notificationBadgeAuthorized; }
    bool notificationSoundAuthorized() const { return m_notificationSoundAuthorized; }
    bool WiFiEnabled() const { return m_wifiEnabled; }
    bool bluetoothEnabled() const { return m_bluetoothEnabled; }

private:
    PZPDeviceInfoManager() = default;

    QNLatestRequest m_notificationCheck;
    std::atomic_bool m_notificationAuthorized{false};
    std::atomic_bool m_notificationAlertAuthorized{false};
    std::atomic_bool m_notificationBadgeAuthorized{false};
    std::atomic_bool m_notificationSoundAuthorized{false};
    std::atomic_bool m_wifiEnabled{false};
    std::atomic_bool m_bluetoothEnabled{false};
    bool m_bluetoothPending = false;
    std::unique_ptr<platform::BluetoothCentral> m_centralMgr;
    QMetaObject::Connection m_reachability;
};
