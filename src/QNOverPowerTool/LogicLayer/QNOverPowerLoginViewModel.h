#pragma once
// The override login's three requests under the business key "overPowerDomains": the key pair,
// the login (staff password and the login's AES key RSA-encrypted under the pair's public key)
// and the logout. The engine shows nothing; callers get the server's "errmsg" or the engine's
// text. The staff password goes out only over https (http only to this machine) and is never
// logged. Widgets-free; callbacks on the main thread.

#include <QString>
#include <QVariantMap>

#include <functional>

class QNOverPowerLoginViewModel
{
public:
    static inline const QString kBusiness = QStringLiteral("overPowerDomains");

    using KeyPairSuccess = std::function<void(const QString &shortKey, const QString &publicKey)>;
    using Failure = std::function<void(const QString &message)>;
    using Finish = std::function<void(bool success, const QString &message)>;

    static void getKeyPairWithRequestVCName(const QString &requestVCName, KeyPairSuccess successBlock, Failure failBlock);
    static void loginByLdapWithRequestVCName(const QString &requestVCName, const QString &phone,
                                             const QString &countryCode, const QString &ldapUserName,
                                             const QString &ldapPassword, const QString &shortKey,
                                             const QString &publicKey, Finish finish);
    static void logOutByLdapWithRequestVCName(const QString &requestVCName, Finish finish);
    static QVariantMap commonParamsWithBusinessParams(const QVariantMap &businessParams);

    // Whether a password may travel to `domain`: https, or http to this machine only.
    static bool isSecureDomain(const QString &domain);
};
