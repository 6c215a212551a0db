#pragma once
// The signed-in user's record. The record's plain fields are kept in user defaults under
// "AMUserInfoModel" (read by the workbench, the launch sequence and the scene switcher); its
// secrets never are: the token, sign salt and refresh token as the server sent them (enciphered
// under the client key), the token under "QNTokenKey", the decrypted session and the client key
// all live in platform::SecureStorage only.
//
// A sign-in first prepares the session (decrypts every secret with the sign-in's own client key,
// storing nothing) and commits it only when everything decrypted. Main thread (secure storage).

#include "QNPersistedKeys.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>


struct AMUserSession;

struct AMUserInfoModel
{
    Q_GADGET
    // The record's scalar fields, filled by QNModelMapper; the two optional numbers are read
    // through QNModelMapper::convert, since "absent" differs from 0 for them.
    Q_PROPERTY(QString wid MEMBER wid)
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(QString headImg MEMBER headImg)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString token MEMBER token)
    Q_PROPERTY(QString refreshToken MEMBER refreshToken)
    Q_PROPERTY(QString signSalt MEMBER signSalt)
    Q_PROPERTY(QString weixin MEMBER weixin)
    Q_PROPERTY(QString qq MEMBER qq)
    Q_PROPERTY(QString mail MEMBER mail)
    Q_PROPERTY(bool isSetPassword MEMBER isSetPassword)
    Q_PROPERTY(bool isMerchantPrivate MEMBER isMerchantPrivate)
    Q_PROPERTY(qint64 isNewAccount MEMBER isNewAccount)
    Q_PROPERTY(qint64 isLoginProtection MEMBER isLoginProtection)
    Q_PROPERTY(QString countryCode MEMBER countryCode)

public:
    QString wid;   // a number or numeric text in the record, as text here
    QString nickName;
    QString headImg;
    QString phone;
    QString token;        // enciphered as received (from secure storage)
    QString refreshToken; // enciphered as received (from secure storage)
    QString signSalt;     // enciphered as received (from secure storage)
    std::optional<double> expiresIn; // seconds
    std::optional<double> timestamp; // milliseconds since 1970
    QString weixin;
    QString qq;
    QString mail;
    bool isSetPassword = false;
    bool isMerchantPrivate = false; // a private merchant creates no applications
    qint64 isNewAccount = 0;        // non-zero for an account the server has just created
    qint64 isLoginProtection = 0;   // non-zero when login protection is on
    QString countryCode;            // "0086" form
    QVariantMap record; // the stored dictionary, without secrets
    // The zone and masked phone once computed for this instance (see countryCodePhone()).
    QString countryCodePhoneText;

    // The chosen zone's display name, two spaces and the stored record's phone masked; computed
    // once per instance from the stored record (whatever instance is asked). Empty when the
    // stored record has no phone.
    QString countryCodePhone();
    // Masks a phone the way the account pages show it: "0086" phones of 11 or more characters
    // hide the 4 from index 3, other phones longer than 4 hide their last 4.
    static QString maskedPhone(const QString &phone, const QString &countryCode);

    // Maps a record dictionary leniently (numbers as text and text as numbers convert).
    static AMUserInfoModel fromRecord(const QVariantMap &record);

    // None when no record is stored.
    static std::optional<AMUserInfoModel> userInfo();

    // Decrypts token, signSalt and refreshToken of a sign-in answer's `data` with `clientKey`.
    // None when `data` has no wid, or any of the three is missing or does not decrypt. Stores
    // nothing.
    static std::optional<AMUserSession> prepareUserInfoDictionary(const QVariantMap &data, const QString &clientKey);
    // Stores the record (without secrets), the phone, the token as received, the session and the
    // client key, in that order. False when any of them could not be written (a read-only or
    // full data folder): the session then lasts only as long as this run.
    static bool commitUserSession(const AMUserSession &session);
    // What the merchant is told when a session could not be stored.
    static constexpr const char *kSessionNotStoredMessage = "无法保存登录信息，请检查存储空间或数据目录权限后重试";
    // prepareUserInfoDictionary with the current client key, then commitUserSession. False (and
    // nothing stored) when the answer does not make a session, or when it could not be stored.
    static bool saveUserInfoDictionary(const QVariantMap &data);
    // Removes the stored record and its secrets (logout).
    static void removeUserInfo();
    // Sets one field of the stored record (an empty record when none is stored) and writes it
    // back; a null object or an empty key writes it back unchanged. The secret fields cannot be
    // set this way: they live in secure storage only. The session and the token are not touched.
    static void saveUserInfoObject(const QVariant &object, const QString &key);
};

// A prepared sign-in: the decrypted session secrets, the answer's secrets as received, the
// client key they were decrypted with and the user record. Held in memory only.
struct AMUserSession
{
    AMUserInfoModel user;
    QString token;         // decrypted
    QString signSalt;      // decrypted
    QString refreshToken;  // decrypted
    QString receivedToken; // as received (enciphered)
    QString receivedSignSalt;
    QString receivedRefreshToken;
    QString clientKey;
    double expiresIn = 0;
    double timestamp = 0;
};
