#include "PZPSystemInfoApis.h"

#include "DeviceInfo.h"
#include "PZPAppConfig.h"
#include "PZPDeviceInfoManager.h"
#include "SystemPermissions.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>
#include <QWidget>

namespace {

QWidget *systemInfoMainWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active->window();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isWindow())
            return window;
    }
    return nullptr;
}

int systemInfoGranted(platform::SystemPermissions::Kind kind)
{
    const int status = platform::SystemPermissions::instance().status(kind);
    if (kind == platform::SystemPermissions::Kind::Location)
        return status == platform::SystemPermissions::Authorized || status == platform::SystemPermissions::AuthorizedWhenInUse ? 1 : 0;
    return status == platform::SystemPermissions::Authorized ? 1 : 0;
}

} // namespace

QVariantMap PZGetSystemInfoApi::systemInfo()
{
    using Kind = platform::SystemPermissions::Kind;
    QWidget *window = systemInfoMainWindow();
    QScreen *screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    PZPDeviceInfoManager &device = PZPDeviceInfoManager::sharedManager();
    QVariantMap info{{QStringLiteral("errMsg"), QStringLiteral("getSystemInfo:ok")},
                     {QStringLiteral("SDKVersion"), PZPAppConfig::sharedConfig().sdkVersion()}};
    const QString model = device.iphoneType();
    if (!model.isEmpty())
        info.insert(QStringLiteral("model"), model);
    if (screen) {
        info.insert(QStringLiteral("pixelRatio"), screen->devicePixelRatio());
        info.insert(QStringLiteral("screenWidth"), double(screen->geometry().width()));
        info.insert(QStringLiteral("screenHeight"), double(screen->geometry().height()));
    }
    if (window) {
        info.insert(QStringLiteral("windowWidth"), double(window->width()));
        info.insert(QStringLiteral("windowHeight"), double(window->height()));
    }
    // The status bar is the safe area's top inset.
    const QVariantMap safeArea = device.getSafeArea();
    if (safeArea.contains(QStringLiteral("top")))
        info.insert(QStringLiteral("statusBarHeight"), safeArea.value(QStringLiteral("top")).toDouble());
    const QStringList languages = QLocale::system().uiLanguages();
    if (!languages.isEmpty())
        info.insert(QStringLiteral("language"), languages.first());
    if (!QCoreApplication::applicationVersion().isEmpty())
        info.insert(QStringLiteral("version"), QCoreApplication::applicationVersion());
    info.insert(QStringLiteral("system"), QStringLiteral("%1 %2").arg(QSysInfo::productType(), platform::DeviceInfo::osVersion()));
    info.insert(QStringLiteral("platform"), QStringLiteral("iOS"));
    info.insert(QStringLiteral("albumAuthorized"), systemInfoGranted(Kind::Album));
    info.insert(QStringLiteral("cameraAuthorized"), systemInfoGranted(Kind::Camera));
    info.insert(QStringLiteral("microphoneAuthorized"), systemInfoGranted(Kind::Microphone));
    info.insert(QStringLiteral("locationAuthorized"), systemInfoGranted(Kind::Location));
    info.insert(QStringLiteral("locationEnabled"),
                platform::SystemPermissions::instance().status(Kind::Location) != platform::SystemPermissions::Restricted);
    info.insert(QStringLiteral("wifiEnabled"), device.WiFiEnabled());
    if (!safeArea.isEmpty())
        info.insert(QStringLiteral("safeArea"), safeArea);
    const QString theme = device.getTheme();
    if (!theme.isEmpty())
        info.insert(QStringLiteral("theme"), theme);
    const QString host = QCoreApplication::organizationDomain().isEmpty()
                             ? QCoreApplication::applicationName()
                             : QCoreApplication::organizationDomain() + QLatin1Char('.') + QCoreApplication::applicationName();
    if (!host.isEmpty())
        info.insert(QStringLiteral("host"), host);
    const bool portrait = screen && (screen->orientation() == Qt::PortraitOrientation || screen->orientation() == Qt::InvertedPortraitOrientation);
    // A window taller than wide is held upright, whatever the desktop screen says.
    const bool upright = portrait || (window && window->height() > window->width());
    info.insert(QStringLiteral("deviceOrientation"), upright ? QStringLiteral("portrait") : QStringLiteral("landscape"));
    info.insert(QStringLiteral("brand"), QStringLiteral("iPhone"));
    info.insert(QStringLiteral("bluetoothEnabled"), device.bluetoothEnabled());
    info.insert(QStringLiteral("notificationAuthorized"), device.notificationAuthorized());
    info.insert(QStringLiteral("notificationAlertAuthorized"), device.notificationAlertAuthorized());
    info.insert(QStringLiteral("notificationBadgeAuthorized"), device.notificationBadgeAuthorized());
    info.insert(QStringLiteral("notificationSoundAuthorized"), device.notificationSoundAuthorized());
    return info;
}

void PZGetSystemInfoApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    success()(systemInfo());
}

#include "moc_PZPSystemInfoApis.cpp"
