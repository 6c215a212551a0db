#pragma once
// The account module's analytics events (login page taps, one-tap page, privacy prompt,
// activation) and the sign-in / registration reports to the install-attribution service. Events
// go to the shared analytics facade; sign-in and registration events are recorded only after
// the user accepted the privacy rules. Reports go to platform::InstallAttribution. Main thread.

#include <QString>
#include <QVariantMap>

#include <functional>

class AMStatisticsPoint
{
public:
    static void loginWithEventtype(const QString &eventtype, const QString &elementid);
    static void oneKeyLoginElementid(const QString &elementid, const QString &pageName, const QVariantMap &params);
    static void policyElementid(const QString &elementid, const QString &pageName);
    static void applocationElementid(const QString &elementid, const QVariantMap &params);
    // Report to the install-attribution service, then (with consent) record the event.
    static void setLoginWithAccountID(const QString &accountId, const QString &type);
    static void setRegisterWithAccountID(const QString &accountId, const QString &type);

    // Tests: every recorded event is handed here as well (empty function: none).
    static void setEventObserverForTesting(std::function<void(const QVariantMap &event)> observer);
};
