#pragma once
// The account module's analytics events (sign-in, one-tap, registration, welcome and privacy
// pages, activation, store creation) and the sign-in / registration reports to the
// install-attribution service. Each operation builds one event and hands it to the shared
// analytics facade; sign-in and registration events are recorded only after the user accepted
// the privacy rules, while the attribution service hears of them either way. Stateless apart
// from the test observer. Main thread.

#include "OneTapLogin.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class AMStatisticsPoint
{
public:
    // Activation events; the tracking basics (user, account, app, device) go underneath, the
    // event's own entries winning.
    static void applocationElementid(const QString &elementid, const QVariantMap &params);
    // Report to the install-attribution service, then (with consent) record the event.
    static void setRegisterWithAccountID(const QString &accountId, const QString &type);
    static void setLoginWithAccountID(const QString &accountId, const QString &type);
    // The sign-in / registration event; nothing without consent. Missing values go as "".
    static void login_RegistWithAccountid(const QString &accountId, const QString &pageName,
                                          const QString &elementid, const QString &type);
    static void createAppSuccess_statisticsPoint();
    static void loginWithEventtype(const QString &eventtype, const QString &elementid);
    static void registWithElementid(const QString &elementid, const QString &ID);
    // The caller's params replace the base entries (so "pv" events carry eventtype "view").
    static void oneKeyLoginElementid(const QString &elementid, const QString &pageName, const QVariantMap &params);
    static void welcomElementid(const QString &elementid, const QString &pageName, const QVariantMap &params);
    static void policyElementid(const QString &elementid, const QString &pageName);

    // The fields an event carries about a carrier one-tap SDK answer: "requestStatus" "success"
    // with the SDK app id, or "failure" with its code, message (its error text when it gives
    // none) and inner code.
    static QVariantMap oneTapResultFields(const platform::OneTapResult &result, const QString &sdkAppId);

    // Tests: every recorded event is handed here as well (empty function: none).
    static void setEventObserverForTesting(std::function<void(const QVariantMap &event)> observer);
};
