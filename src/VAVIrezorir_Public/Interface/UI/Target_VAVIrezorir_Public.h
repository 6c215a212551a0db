#pragma once
// The e-commerce public module's router target: the mediator finds it by the name
// "VAVIrezorir_Public". Its printer actions reconnect or forget the receipt printer; its first
// action seeds a signed-in state handed over by a host (user
// record, account, store, token, permissions, environment, scene) and registers the e-commerce
// hosts, so that the e-commerce pages work without the app's own sign-in. Only code inside the
// process reaches it: it is not an outside action, so no URL, web page or push can seed a
// session. Keeps no state; GUI thread.

#include <QObject>
#include <QVariantMap>

class Target_VAVIrezorir_Public : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir_Public() = default;

    // Keys: "wid" (with "signSalt", "timestamp", "expiresIn", "refreshToken", "phone",
    // "nickName": a new user record), "pid", "storeId", "token", "authKey", "serverType".
    // Secrets (token, sign salt, refresh token) go to secure storage only. An empty dictionary
    // only registers the e-commerce hosts.
    Q_INVOKABLE void Action_initLiveServiceData(const QVariantMap &params);

    // Reconnects the receipt printer the merchant chose, when one is remembered and printing
    // applies to the account (workbench pages, each time they appear). No parameters.
    Q_INVOKABLE void Action_autoConnectLastPrinter(const QVariantMap &params);
    // Forgets the chosen receipt printer (the store picker, when another store is chosen).
    Q_INVOKABLE void Action_clearPrinterAndReset(const QVariantMap &params);
};
