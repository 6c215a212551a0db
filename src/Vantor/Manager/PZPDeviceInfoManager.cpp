#include "PZPDeviceInfoManager.h"

#include "QNLatestRequest.h"

#include "BluetoothCentral.h"
#include "DeviceInfo.h"
#include "Reachability.h"
#include "SystemPermissions.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWindow>

PZPDeviceInfoManager &PZPDeviceInfoManager::sharedManager()
{
    static PZPDeviceInfoManager *manager = new PZPDeviceInfoManager();
    return *manager;
}

PZPDeviceInfoManager::~PZPDeviceInfoManager() = default;

void PZPDeviceInfoManager::fetchSomeAsynDeviceInfo(bool bluetoothLater)
{
    checkNotificationAllowAuthorized();

    m_centralMgr.reset();
    m_bluetoothPending = true;
    if (!bluetoothLater)
        watchBluetooth();

    platform::Reachability &reachability = platform::Reachability::instance();
    disconnect(m_reachability);
    m_reachability = connect(&reachability, &platform::Reachability::statusChanged, this,
                             [this](int status) { m_wifiEnabled = status == 2; });
    m_wifiEnabled = reachability.status() == 2;
}

void PZPDeviceInfoManager::watchBluetooth()
{
    if (!m_bluetoothPending)
        return;
    m_bluetoothPending = false;
    m_centralMgr = platform::BluetoothCentrals::create();
    if (m_centralMgr) {
        platform::BluetoothCentral::Delegate delegate;
        delegate.didUpdateState = [this](int state) { centralManagerDidUpdateState(state); };
        m_centralMgr->setDelegate(std::move(delegate));
        centralManagerDidUpdateState(m_centralMgr->state());
    }
}

void PZPDeviceInfoManager::checkNotificationAllowAuthorized()
{
    // Read once, when the platform knows it: a status read at once would still be "not
    // determined" while the platform probes, and stay so until the next registration.
    // This platform has one switch for notifications: alerts, badges and sounds follow it.
    // Only the newest check's answer counts: a slow probe of an earlier check (the one at
    // registration) must not overwrite what a later one found.
    const QNLatestRequest::Ticket ticket = m_notificationCheck.next();
    platform::SystemPermissions::instance().statusWhenKnown(platform::SystemPermissions::Kind::Notification, [this, ticket](int status) {
        if (!ticket.isLatest())
            return;
        const bool authorized = status == platform::SystemPermissions::NotificationAuthorized;
        m_notificationAuthorized = authorized;
        m_notificationAlertAuthorized = authorized;
        m_notificationBadgeAuthorized = authorized;
        m_notificationSoundAuthorized = authorized;
    });
}

void PZPDeviceInfoManager::centralManagerDidUpdateState(int state)
{
    // Only a radio switched off counts as off; unknown and unsupported do not.
    m_bluetoothEnabled = state != platform::BluetoothCentral::PoweredOff;
}

QVariantMap PZPDeviceInfoManager::getSafeArea() const
{
    // The app's window is the phone's screen; the desktop has no insets.
    QSize screen;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->isVisible()) {
            screen = window->size();
            break;
        }
    }
    if (screen.isEmpty() && QGuiApplication::primaryScreen())
        screen = QGuiApplication::primaryScreen()->size();
    const double left = 0, right = 0, top = 0, bottom = 0;
    return {{QStringLiteral("left"), left},
            {QStringLiteral("right"), double(screen.width())},
            {QStringLiteral("width"), screen.width() - left - right},
            {QStringLiteral("top"), top},
            {QStringLiteral("bottom"), double(screen.height())},
            {QStringLiteral("height"), screen.height() - top - bottom}};
}

QString PZPDeviceInfoManager::getTheme() const
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightness() < 128 ? QStringLiteral("dark") : QStringLiteral("light");
}

QString PZPDeviceInfoManager::iphoneType() const { return platform::DeviceInfo::modelName(platform::DeviceInfo::machineModel()); }

#include "moc_PZPDeviceInfoManager.cpp"
