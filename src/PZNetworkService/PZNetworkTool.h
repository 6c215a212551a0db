#pragma once
// Small functions of the request road: the session's text cipher and its two keys, the
// millisecond timestamp, MD5 digests, the compact JSON used for bodies and signatures, and the
// device model name.
//
// The session key lives only in secure storage (encrypted with the default key); the default
// key lives in memory, handed in at start-up from the build settings.

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <optional>

class PZNetworkTool
{
public:
    static QString nowDateToTimestamp();

    static QString makeAESKey();
    static void setDefoutAesKey(const QString &key);
    static QString getDefout_Aes_Key();
    // Stores the session key; an empty key removes it.
    // False when secure storage could not keep it.
    static bool saveAESKey(const QString &key);
    static std::optional<QString> getAESKey();
    static std::optional<QString> AESKeyEncrypt(const QString &text);
    static std::optional<QString> AESKeyDecrypt(const QString &text);

    static QString randomStringBylength(int length);
    static QString encrypt(const QString &text, const QString &key);
    static std::optional<QString> decrypt(const QString &text, const QString &key);
    static std::optional<QByteArray> AES256EncryptData(const QByteArray &data, const QString &key);
    static std::optional<QByteArray> AES256DecryptData(const QByteArray &data, const QString &key);

    static QString machineModel();
    static QString machineModelName();
    static QString modelNameForIdentifier(const QString &identifier);

    static QString stringMd5String(const QString &text);
    static QString dataMd5String(const QByteArray &data);

    // Compact JSON text of an object or array (keys in the order the body uses); none for
    // anything else.
    static std::optional<QByteArray> jsonDataEncoded(const QJsonValue &value);
    static std::optional<QString> jsonStringEncodedWithDic(const QJsonValue &value);
    static std::optional<QString> jsonStringEncodedWithDic(const QVariant &value);
    static QString prettyJson(const QJsonValue &value);
};
