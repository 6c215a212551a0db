#include "PZSystemAuthority.h"

#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "SystemPermissions.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
using platform::SystemPermissions;

SystemPermissions::Kind pzAuthorityKind(PZAuthorizationType type)
{
    return SystemPermissions::Kind(int(type));
}

PZAuthorizationStatus pzAuthorityMapStatus(int platformStatus)
{
    switch (platformStatus) {
    case SystemPermissions::Restricted:
        return PZAuthorizationStatus::restricted;
    case SystemPermissions::Denied:
        return PZAuthorizationStatus::denied;
    case SystemPermissions::Authorized:
        return PZAuthorizationStatus::authorized;
    case SystemPermissions::Limited:
        return PZAuthorizationStatus::limited;
    default:
        return PZAuthorizationStatus::notDetermined;
    }
}

PZAuthorizationStatus pzAuthorityMapNotificationStatus(int platformStatus)
{
    switch (platformStatus) {
    case SystemPermissions::NotificationDenied:
        return PZAuthorizationStatus::denied;
    case SystemPermissions::NotificationAuthorized:
        return PZAuthorizationStatus::authorized;
    default:
        // Provisional and ephemeral permissions count as undecided.
        return PZAuthorizationStatus::notDetermined;
    }
}

void pzAuthorityPostToGui(std::function<void()> fn)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

} // namespace

std::optional<PZAuthorizationType> PZSystemAuthority::authorizationTypeFromRaw(int raw)
{
    if (raw < 0 || raw > 5)
        return std::nullopt;
    return PZAuthorizationType(raw);
}

std::optional<PZAuthorizationStatus> PZSystemAuthority::authorizationStatusFromRaw(int raw)
{
    if (raw < 0 || raw > 4)
        return std::nullopt;
    return PZAuthorizationStatus(raw);
}

PZAuthorizationStatus PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(
    PZAuthorizationType authorizationType)
{
    if (!authorizationTypeFromRaw(int(authorizationType)))
        return PZAuthorizationStatus::notDetermined;
    const int platformStatus = SystemPermissions::instance().status(pzAuthorityKind(authorizationType));
    return authorizationType == PZAuthorizationType::notification ? pzAuthorityMapNotificationStatus(platformStatus)
                                                                  : pzAuthorityMapStatus(platformStatus);
}

void PZSystemAuthority::requestAuthorizationWithAuthorizationType(PZAuthorizationType authorizationType,
                                                                  Result authorizationResult)
{
    if (!authorizationResult)
        return;
    switch (getAuthorizationStatusWithAuthorizationType(authorizationType)) {
    case PZAuthorizationStatus::notDetermined:
        requestAuthorizationDirectWithAuthorizationType(authorizationType, std::move(authorizationResult));
        return;
    case PZAuthorizationStatus::authorized:
    case PZAuthorizationStatus::limited:
        authorizationResult(true);
        return;
    case PZAuthorizationStatus::restricted:
    case PZAuthorizationStatus::denied:
        authorizationResult(false);
        return;
    }
}

void PZSystemAuthority::requestAuthorizationDirectWithAuthorizationType(PZAuthorizationType authorizationType,
                                                                        Result authorizationResult)
{
    if (!authorizationTypeFromRaw(int(authorizationType)))
        return;
    if (authorizationType == PZAuthorizationType::bluetooth) {
        // No platform prompt exists for it; callers still expect an answer on the GUI thread.
        const bool granted =
            getAuthorizationStatusWithAuthorizationType(authorizationType) == PZAuthorizationStatus::authorized;
        if (authorizationResult)
            pzAuthorityPostToGui([authorizationResult, granted] { authorizationResult(granted); });
        return;
    }
    const bool album = authorizationType == PZAuthorizationType::album;
    SystemPermissions::instance().request(
        pzAuthorityKind(authorizationType), [authorizationResult, album](bool granted, int status) {
            if (!authorizationResult)
                return;
            // A partial album is as good as a full one for the caller.
            authorizationResult(album ? (status == SystemPermissions::Authorized || status == SystemPermissions::Limited)
                                      : granted);
        });
}

QString PZSystemAuthority::settingMessageForAuthorizationType(PZAuthorizationType authorizationType)
{
    switch (authorizationType) {
    case PZAuthorizationType::camera:
        return QStringLiteral("请您设置允许App访问您的相机\n设置>隐私>相机");
    case PZAuthorizationType::album:
        return QStringLiteral("请您设置允许App访问您的相册\n设置>隐私>相册");
    case PZAuthorizationType::microphone:
        return QStringLiteral("请您设置允许App访问您的麦克风\n设置>隐私>麦克风");
    case PZAuthorizationType::notification:
        return QStringLiteral("请您设置允许App获取您的通知权限\n设置>通知");
    case PZAuthorizationType::calendar:
        return QStringLiteral("请您设置允许App访问您的日历\n设置>日历");
    case PZAuthorizationType::bluetooth:
        return QStringLiteral("请您设置允许App访问您的蓝牙\n设置>蓝牙");
    }
    return {};
}

void PZSystemAuthority::alertGoToAppSystemSettingWithAuthorizationType(PZAuthorizationType authorizationType,
                                                                       Result completion)
{
    const QString message = settingMessageForAuthorizationType(authorizationType);
    if (message.isEmpty())
        return;
    alertGoToAppSystemSettingWithMessage(message, std::move(completion));
}

void PZSystemAuthority::alertGoToAppSystemSettingWithMessage(const QString &message, Result completion)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    PZAnimationClock::after(kAlertDelayMs / 1000.0, app, [message, completion] {
        PZAlertController::alertWithTitle(QStringLiteral("温馨提示"), message, QStringLiteral("取消"),
                                          QStringLiteral("立即开启"), [completion](PZButton *, int index) {
                                              if (index == PZAlertController::sureActionIndex)
                                                  goToAppSystemSettingWithCompletionHandler(completion);
                                          });
    });
}

void PZSystemAuthority::goToAppSystemSettingWithCompletionHandler(Result completionHandler)
{
    SystemPermissions &permissions = SystemPermissions::instance();
    // Nothing to open: the user has already read where the switch is in the alert's message.
    if (!permissions.canOpenSettings())
        return;
    permissions.openSettings([completionHandler](bool opened) {
        if (completionHandler)
            completionHandler(opened);
    });
}
