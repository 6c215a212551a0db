#pragma once
// The one place pages ask about the device's privacy permissions: the current status of six
// kinds in one vocabulary, a request that reaches the platform only while the user has not
// decided, the platform request itself, and a two-button alert that sends the user to the
// place where permissions are switched on. Keeps no state: every query asks the platform
// (platform::SystemPermissions) again. Class-level only; GUI thread.
//
// Pages of other modules pass kinds and statuses as the plain integers of the enums below.

#include <QString>
#include <functional>
#include <optional>

enum class PZAuthorizationType : int { camera = 0, album = 1, microphone = 2, notification = 3, calendar = 4, bluetooth = 5 };

enum class PZAuthorizationStatus : int { notDetermined = 0, authorized = 1, restricted = 2, denied = 3, limited = 4 };

class PZSystemAuthority
{
public:
    using Result = std::function<void(bool granted)>;

    // Raw integers of other modules; no value outside the enums' ranges.
    static std::optional<PZAuthorizationType> authorizationTypeFromRaw(int raw);
    static std::optional<PZAuthorizationStatus> authorizationStatusFromRaw(int raw);

    // The current status, at once; never waits for the platform.
    static PZAuthorizationStatus getAuthorizationStatusWithAuthorizationType(PZAuthorizationType authorizationType);
    // Without a result nothing happens. Undecided: the platform is asked and the answer comes
    // later on the GUI thread; decided: answered at once (true for authorized and limited).
    static void requestAuthorizationWithAuthorizationType(PZAuthorizationType authorizationType,
                                                          Result authorizationResult);
    // Asks the platform; the answer arrives on the GUI thread. Bluetooth, which has no platform
    // request, answers from its current status. A missing result is allowed.
    static void requestAuthorizationDirectWithAuthorizationType(PZAuthorizationType authorizationType,
                                                                Result authorizationResult);
    // The settings alert with the kind's message; a kind outside the enum shows nothing.
    static void alertGoToAppSystemSettingWithAuthorizationType(PZAuthorizationType authorizationType,
                                                               Result completion);
    // 0.3 s later: "温馨提示" with the message, "取消" and "立即开启"; only "立即开启" goes on to
    // the settings page (the completion then gets whether it opened).
    static void alertGoToAppSystemSettingWithMessage(const QString &message, Result completion);
    // Opens the settings page; the completion gets whether it opened, on the GUI thread. When
    // this machine has none, the user is told so and the completion is not called.
    static void goToAppSystemSettingWithCompletionHandler(Result completionHandler);

    // The message of the kind's settings alert; empty for a kind outside the enum.
    static QString settingMessageForAuthorizationType(PZAuthorizationType authorizationType);

    static constexpr int kAlertDelayMs = 300;
};
