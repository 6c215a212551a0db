#pragma once
// The override login's face to the mediator (target name "QNOverPower"): the page, the switch,
// the leave button, the account module's follow-up callbacks and the server group. Keeps no
// state. GUI thread.

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class Target_QNOverPower : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_QNOverPower() = default;

    // A new override-login page (the caller owns it).
    Q_INVOKABLE QVariant Action_overPowerLoginVC(const QVariantMap &params);
    // The switch as a boolean, never none.
    Q_INVOKABLE QVariant Action_powerOverSwitchON(const QVariantMap &params);
    Q_INVOKABLE QVariant Action_beginOverPower(const QVariantMap &params);
    Q_INVOKABLE QVariant Action_endOverPower(const QVariantMap &params);
    Q_INVOKABLE QVariant Action_showLogOutView(const QVariantMap &params);
    // "loginSuccess" and "logOutSuccess" callbacks, either may be missing.
    Q_INVOKABLE QVariant Action_overPowerLogin_logOut_success(const QVariantMap &params);
    // "devBaseUrl", "qaBaseUrl", "plBaseUrl", "releaseBaseUrl" texts; an empty map changes nothing.
    Q_INVOKABLE QVariant Action_setBaseUrl(const QVariantMap &params);
};
