#pragma once

#include "SandboxService.h"
#include "SandboxZipWriter.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <mutex>

// The sandbox's mini-program container server and its packages. The container keeps a token
// of its own, apart from the app's session: "token" and "sign" here are the container's.
//
// Routes (paths; JSON bodies with the container's common parameters):
//   "/vantorApi/sdk/sdkInit" {"sdkKey", "deviceId", "bundleId", "timestamp", "nonce",
//       "signature"}: signature = sha256 hex of sdkKey + deviceId + bundleId + timestamp + nonce
//       + the key's secret (the build settings' QNVantorSDKKeyA/B and their secrets); answers
//       {"accessToken", "signSalt", "expiresIn": 7200 unless setExpiresIn}. A wrong key or signature is "40001".
//   Every other route needs a token issued here and "sign" = md5 hex(md5 hex(body + token +
//       timestamp) + salt); else "40002" (token) or "40003" (sign).
//   "/vantorApi/sdk/queryMiniDomainList" {"appId", "nonce"}: the app's request domains.
//   "/vantorApi/sdk/getMiniVerInfo" {"appId", "appVersion"}: {"id", "md5Key", "url"} of the
//       app's newest package; an unknown appId is "40004" "小程序不存在".
//   GET "/vantor/package/<appId>/<id>.zip": the package, suggested as "<appId>_<id>.zip".
//   "/manage/token/vantorLogin" (the app's session, signed as every session call) {"param":
//       {"vantorAppId", "timestamp", "refreshToken"}}: the refresh token enciphered with its
//       time stamp under the session's key must be the session's; answers a container app's
//       login data ("token", "refreshToken", "signSalt" enciphered under that key, "userName").
//
// Packages: "reportApp" is built from tests/fixtures/gateway/container/reportApp/ (its pages),
// "escapeApp" holds an entry "../escape.txt", "linkApp" a symbolic link; every app starts at id
// 1. Knobs (tests): bumpVersion, setMd5Mode (right, wrong, upper case), setDownloadFailing,
// setDownloadDelayMs. Counts of the inits and package downloads for tests. Thread-safe.
class SandboxContainerServer : public SandboxService
{
public:
    enum class Md5Mode { Right, Wrong, UpperCase };

    explicit SandboxContainerServer(QString fixturesDir);

    bool handles(const QString &route) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool yieldsToRuntimeFixtures() const override { return true; }

    void bumpVersion(const QString &appId);
    void setMd5Mode(const QString &appId, Md5Mode mode);
    void setDownloadFailing(const QString &appId, bool failing);
    void setDownloadDelayMs(int ms);
    // The file name the package's answer suggests from now on (empty: "<appId>_<id>.zip").
    void setSuggestedName(const QString &appId, const QString &name);
    // The bytes served (and digested) as the app's package from now on.
    void setPackageBytes(const QString &appId, const QByteArray &zip);
    // The lifetime, in seconds, the next issued tokens are given (7200 by default).
    void setExpiresIn(int seconds);
    // The next initialisations succeed ("0") but carry no "data" (a broken server).
    void setInitWithoutData(bool without);
    qint64 versionId(const QString &appId) const;
    QByteArray package(const QString &appId) const;
    int initCount() const;
    int downloadCount(const QString &appId) const;
    // Forgets issued tokens, so the next call needs a new one.
    void expireTokens();

    // The issued tokens are kept in the gateway's state file, as the app's sessions are: the
    // container keeps its token across the app's restarts, so a gateway started again must
    // still know it.
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("containerTokens"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // Where the app's session is read (the gateway installs it).
    void setSessionSource(std::function<QJsonObject()> source);

    static bool isContainerPath(const QString &path);
    static bool isPackagePath(const QString &path);

private:
    struct App
    {
        qint64 id = 1;
        QList<SandboxZipWriter::Entry> entries;
        QByteArray zip;
        Md5Mode md5 = Md5Mode::Right;
        bool failing = false;
        int downloads = 0;
        QString suggestedName;
    };
    struct Token
    {
        QString salt;
        QString sdkKey;
    };

    SandboxAnswer sdkInit(const RequestContext &request);
    SandboxAnswer packageAnswer(const RequestContext &request);
    SandboxAnswer vantorLogin(const RequestContext &request);
    void build();

    const QString m_fixturesDir;
    mutable std::mutex m_mutex;
    QHash<QString, App> m_apps;
    QHash<QString, Token> m_tokens;
    int m_inits = 0;
    int m_delayMs = 0;
    int m_expiresIn = 7200;
    bool m_initWithoutData = false;
    std::function<QJsonObject()> m_session;
};
