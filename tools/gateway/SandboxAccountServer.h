#pragma once

#include "SandboxGateway.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

// The account server's side of the sandbox: RSA key pairs per `shortKey`, the fixture accounts
// (fixtures "accounts.json"), SMS codes with their check codes, and the sign-ins that open a
// gateway session. The gateway hands it every request whose route key it handles(); everything
// else on the account server (zones, countries, versions ...) is answered from fixture files.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxAccountServer
{
public:
    struct Outcome
    {
        QJsonObject answer;
        std::optional<SandboxGateway::Session> session; // set: this is the gateway's session now
        bool endSession = false; // the session is over (logout)
    };

    explicit SandboxAccountServer(const QString &fixturesDir);
    ~SandboxAccountServer();
    SandboxAccountServer(const SandboxAccountServer &) = delete;
    SandboxAccountServer &operator=(const SandboxAccountServer &) = delete;

    // Development and test servers live under "/manageapp", release at the root: both reach the
    // same route, "/manage/...".
    static QString routeKey(const QString &path);
    // Routes a client calls before it has a session; a stale token sent along is ignored.
    static bool isOpen(const QString &routeKey);
    // Routes answered in code here rather than from fixture files.
    static bool handles(const QString &routeKey);

    Outcome answer(const QString &routeKey, const QJsonObject &body);

    void expireSmsCodes();
    void resetAccounts();
    void setOneTapPhone(const QString &phone);
    std::optional<QString> password(const QString &phone, const QString &countryCode) const;
    bool hasAccount(const QString &phone, const QString &countryCode) const;
    // The accounts (registrations, passwords) as the gateway's state file keeps them, and back.
    QJsonObject state() const;
    void restoreState(const QJsonObject &state);

    // lower-case md5hex(salt + sortString(phone + regionCode + codeKey + timestamp) + salt).
    static QString checkCode(const QString &phone, const QString &regionCode, const QString &codeKey,
                             const QString &timestamp);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
