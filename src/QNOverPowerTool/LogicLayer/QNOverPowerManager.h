#pragma once
// The override login's state: the switch "QN_overPower_switch_ON" (the login scene is the
// override-login page) and the active flag "QN_overPower_status_ing" (an override login holds);
// the account module's follow-up callbacks; the server group "overPowerDomains". The leave
// button's watcher (UI) brings the button back on every root change while both are on.
// Widgets-free; GUI thread.

#include <QString>

#include <functional>

class QNOverPowerManager
{
public:
    using Block = std::function<void()>;

    static bool powerOverSwitchON();
    static void beginOverPower();
    static void endOverPower();
    static bool powerOverLoginSuccess();
    static void setPowerOverLoginSuccess(bool active);

    // Replaces both callbacks (an empty one included).
    static void overPowerLoginSuccess(Block loginSuccess, Block logOutSuccess);
    static void runLoginSuccess();
    static void runLogOutSuccess();

    // Registers the five domains (dev, qa, pl, release, hoc = release) under "overPowerDomains".
    static void setBaseUrlForDev(const QString &dev, const QString &qa, const QString &pl, const QString &rel);

    // The leave button, shown by the UI part (none installed: nothing).
    static void showLogOutView();
    static void setLogOutViewShower(Block shower);
};
