#pragma once
// The container's sign-in: the exchange of the session's refresh token for a container app's
// login data, the app information a container start needs, and the local cache of login data
// per app (in secure storage, valid only for the refresh token it was made with, dropped at
// logout and at a change of account). Main thread.

#include "QNBaseViewModel.h"
#include "QNMWBVantorPort.h"

#include <QVariantMap>

#include <functional>
#include <optional>

class QNMWBContainerLogin : public QNBaseViewModel
{
    Q_OBJECT
public:
    using AppInfoFinished =
        std::function<void(bool success, const std::optional<QNMWBVantorPort::AppInfo> &info, const QString &message)>;
    using LoginDataFinished =
        std::function<void(bool success, const std::optional<QVariantMap> &loginData, const QString &message)>;

    static const QString kVantorLoginInfoDic;
    static const QString kVantorLoginPath;
    static const QString kDefaultLogoutMessage;

    explicit QNMWBContainerLogin(QObject *parent = nullptr);
    ~QNMWBContainerLogin() override;

    // The app information for starting `appId` at `path`, its login data from the cache when it
    // was made with the current refresh token, else from an exchange (then cached).
    void getAppInfoWithAppId(const QString &appId, const QString &path, const QVariantMap &otherParams,
                             AppInfoFinished finishedBlock);
    // The token exchange; the answer's secrets decrypted (those that do not decrypt are left out).
    void getAppInfoWithAppId(const QString &appId, const QString &refreshToken, LoginDataFinished finishedBlock);

    // The container reports a lost login: the session ends with its message (or a default one).
    static void loginStatusChange(const QVariant &params);

    static QVariantMap vantorLoginInfo();
    static void setVantorLoginInfo(const QVariantMap &cache);
    static void removeVantorLoginInfo();
    // Clears the cache on logout and on a change of account (once per process).
    static void observeSessionEnd();
};
