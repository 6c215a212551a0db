/*
 * Runs a location request and turns its outcome into callbacks. Both public start methods store
 * their callback and share start(), which creates the platform manager once, asks for permission
 * while it is undecided and begins the updates. The manager's delegate leads to didUpdateLocation
 * or didFail, and each of these calls whichever callbacks are set. A callback stays stored after a
 * report until the next start of its kind replaces it.
 */
#include "QNTencentLBSManage.h"

#include "UIAlertController_PZ.h"
#include "SystemPermissions.h"
#include "QNConfig.h"
#include "QNLog.h"

#include <QPointer>

#include <charconv>

std::unique_ptr<QNTencentLBSManage> QNTencentLBSManage::manage()
{
    // The constructor is private and out of reach for std::make_unique, hence the plain new.
    return std::unique_ptr<QNTencentLBSManage>(new QNTencentLBSManage);
}

QNTencentLBSManage::~QNTencentLBSManage()
{
    // The manager is null when nothing was ever started.
    if (m_locationManager)
        m_locationManager->stopUpdatingLocation();
}

QString QNTencentLBSManage::coordinateText(double value)
{
    char buffer[64];
    // The fixed format rules out exponents: 39.9042 becomes "39.904200". to_chars writes no
    // terminating zero, so the length is taken from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

void QNTencentLBSManage::startLoaction(LocationBlock block)
{
    m_lblock = std::move(block);
    start();
}

void QNTencentLBSManage::startLoactionInfo(LocationInfoBlock block)
{
    m_linfoblock = std::move(block);
    start();
}

void QNTencentLBSManage::start()
{
    // The request level and the key are read only in this block; a repeated start reuses the
    // manager with the values it got the first time.
    if (!m_locationManager) {
        m_locationManager = platform::LocationManager::create();
        m_locationManager->requestLevel = qint64(m_requestLevel);
        m_locationManager->pausesLocationUpdatesAutomatically = false;
        m_locationManager->apiKey = QNConfig::sharedQNConfig().locationKey();
        // The delegate holds a guarded pointer, so a report delivered after this object is
        // destroyed does nothing.
        QPointer<QNTencentLBSManage> self(this);
        m_locationManager->setDelegate({[self](const platform::GeoLocation &location) {
                                            if (self)
                                                self->didUpdateLocation(location);
                                        },
                                        [self](platform::LocationManager::Error error) {
                                            if (self)
                                                self->didFail(error);
                                        }});
    }
    // Only an undecided status prompts the user. The updates are started in the same pass, without
    // checking the answer first.
    if (m_locationManager->authorizationStatus() == platform::LocationAuthorization::NotDetermined)
        m_locationManager->requestWhenInUseAuthorization();
    m_locationManager->startUpdatingLocation();
}

void QNTencentLBSManage::didUpdateLocation(const platform::GeoLocation &location)
{
    // A zero coordinate is the service's "not yet": wait for the next report.
    if (location.latitude == 0 || location.longitude == 0)
        return;
    const QString latitude = coordinateText(location.latitude);
    const QString longitude = coordinateText(location.longitude);
    // Stopped before the callbacks run: a callback that starts a new request would otherwise have
    // it stopped again by this report.
    m_locationManager->stopUpdatingLocation();
    // Copies: a callback may start this wrapper again or replace itself.
    const LocationBlock lblock = m_lblock;
    const LocationInfoBlock linfoblock = m_linfoblock;
    QPointer<QNTencentLBSManage> self(this);
    if (lblock)
        lblock(latitude, longitude);
    // The first callback may have destroyed this object, in which case the second one is dropped.
    if (self && linfoblock)
        linfoblock(true, location);
}

void QNTencentLBSManage::didFail(platform::LocationManager::Error)
{
    // Only a denied or restricted permission brings up the alert; other errors are just logged.
    // Both branches go on to the callbacks below.
    const platform::LocationAuthorization status = m_locationManager->authorizationStatus();
    if (status == platform::LocationAuthorization::Denied || status == platform::LocationAuthorization::Restricted) {
        // A platform alert, up at once; its first action leads to the settings.
        UIAlertController_PZ::alertNowWithTitle(
            QStringLiteral("温馨提示"), QStringLiteral("请您设置允许APP使用定位服务\n设置>隐私>位置"),
            {QStringLiteral("立即开启"), QStringLiteral("取消")}, [](PZButton *, int index) {
                // "取消" (and Escape) only closes the alert.
                if (index != 0)
                    return;
                platform::SystemPermissions &permissions = platform::SystemPermissions::instance();
                if (permissions.canOpenSettings())
                    permissions.openSettings({});
            });
    } else {
        QNLog(QStringLiteral(" 其他权限错误 定位失败"));
    }
    // Failure is told as false without a location to one callback and as two null texts to the
    // other. Copies and guard serve the same purpose as in didUpdateLocation, but the info
    // callback goes first here.
    const LocationBlock lblock = m_lblock;
    const LocationInfoBlock linfoblock = m_linfoblock;
    QPointer<QNTencentLBSManage> self(this);
    if (linfoblock)
        linfoblock(false, std::nullopt);
    if (self && lblock)
        lblock(QString(), QString());
}

#include "moc_QNTencentLBSManage.cpp"
