#pragma once

#include "SandboxGateway.h"
#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The account server's side of the sandbox: RSA key pairs per `shortKey`, the fixture accounts
// (fixtures "accounts.json"), SMS codes with their check codes, and the sign-ins that open a
// gateway session. The gateway hands it every request whose route key it handles(); everything
// else on the account server (zones, countries, versions ...) is answered from fixture files.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxAccountServer : public SandboxService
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
    bool handles(const QString &routeKey) const override;
    // Only plain paths: a gateway API of that name is none of the account server's.
    bool claims(const RequestContext &request) const override { return !request.isApi && handles(request.routeKey); }
    // Sign-ins and logouts hand the gateway its new session through the session hook.
    SandboxAnswer answer(const RequestContext &request) override;
    // Sign-in is always the account server's own, whatever fixtures a test set.
    bool yieldsToRuntimeFixtures() const override { return false; }
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("accounts"); }
    void reset() override { resetAccounts(); }
    // Called with the session a sign-in opened, or an empty one when a logout ended it.
    void setSessionHook(std::function<void(const SandboxGateway::Session &)> hook);
    // The gateway's current session (its client key decrypts a phone change's password).
    void setSessionSource(std::function<SandboxGateway::Session()> source);

    Outcome answer(const QString &routeKey, const QJsonObject &body);

    // Every SMS code issued so far answers ExpiredSmsCode from now on.
    void expireSmsCodes();
    // Back to the accounts of the fixture file (passwords, registrations); codes are forgotten.
    void resetAccounts();
    // The number the one-tap token stands for (default: "oneTapPhone" of accounts.json, the
    // normal account). A number without an account is registered on the way.
    void setOneTapPhone(const QString &phone);
    std::optional<QString> password(const QString &phone,
                                    const QString &countryCode = QString::fromLatin1(SandboxGateway::AccountFixture::CountryCode)) const;
    bool hasAccount(const QString &phone,
                    const QString &countryCode = QString::fromLatin1(SandboxGateway::AccountFixture::CountryCode)) const;
    // Whether an account of this wid exists (a fixture account or one registered since).
    bool hasWid(const QString &wid) const;
    // The accounts (registrations, passwords) as the gateway's state file keeps them, and back.
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // lower-case md5hex(salt + sortString(phone + regionCode + codeKey + timestamp) + salt).
    static QString checkCode(const QString &phone, const QString &regionCode, const QString &codeKey,
                             const QString &timestamp);

private:
    struct Private;
    std::unique_ptr<Private> d;
    std::function<void(const SandboxGateway::Session &)> m_sessionHook; // set once, before the gateway starts
    std::function<SandboxGateway::Session()> m_sessionSource; // set once, before the gateway starts
};
