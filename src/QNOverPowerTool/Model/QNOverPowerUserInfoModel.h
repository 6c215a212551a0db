#pragma once
// The merchant user an override login returns, fifteen texts as the answer's "data" names them.
// Saving it stores the user and the session as an ordinary sign-in does: the plain record in the
// user defaults, the token, salt and refresh token only in secure storage (decrypted with the
// login's AES key for the session). Widgets-free; GUI thread.

#include <QString>
#include <QVariantMap>

class QNOverPowerUserInfoModel
{
public:
    QString countryCode;
    QString expiresIn;
    QString headImg;
    QString isMerchantPrivate;
    QString ldapUserName;
    QString mail;
    QString nickName;
    QString phone;
    QString qq;
    QString refreshToken;
    QString signSalt;
    QString timestamp = QStringLiteral("0");
    QString token;
    QString weixin;
    QString wid;

    static QStringList fieldNames();
    // Members present and not null, as text (numbers as their decimal text; other types
    // leave the field at its default).
    static QNOverPowerUserInfoModel modelWithDictionary(const QVariantMap &dictionary);
    // The non-empty fields under their names.
    QVariantMap modelToDictionary() const;
    // The stored user record's model.
    static QNOverPowerUserInfoModel userInfo();
    // False (nothing stored) when the answer holds no session that decrypts with the login's key.
    static bool saveUserInfoDictionary(const QVariantMap &data, const QString &clientKey);
};
