/*
 * Gathers the helpers for session key storage, text and data encryption, MD5 digests, JSON text
 * and device names. A session key is encrypted under a default key held in memory before it goes
 * to secure storage. AESKeyEncrypt and AESKeyDecrypt read it back from there on each call instead
 * of caching it. The default key must therefore be set before the first save, and be the same
 * again when the entry is read. The JSON encoders meet in jsonDataEncoded, which decides what
 * counts as encodable.
 */
#include "PZNetworkTool.h"

#include "DeviceInfo.h"
#include "QNClock.h"
#include "QNDataCrypto.h"
#include "QNModelMapper.h"
#include "SecureStorage.h"
#include "WBAESUtil.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

namespace {
// The one storage entry that save, remove and read share. Under another name, a session key saved
// earlier would no longer be found.
const QString kSessionKeyName = QStringLiteral("PZNETWORK_APP_ENCRYPTKEY_AES_KEY");

// Returns a reference, so the setter and all readers work on the same string. Setting a new value
// does not re-encrypt a session key already stored under the previous one.
QString &defaultKey()
{
    static QString key;
    return key;
}

// Built on the first call and then shared. Names repeat, so the table cannot be searched
// backwards: "iPhone9,1" and "iPhone9,3" both give "iPhone 7".
const QHash<QString, QString> &modelTable()
{
    static const QHash<QString, QString> table = {
        {"Watch1,1", "Apple Watch 38mm"}, {"Watch1,2", "Apple Watch 42mm"},
        {"Watch2,3", "Apple Watch Series 2 38mm"}, {"Watch2,4", "Apple Watch Series 2 42mm"},
        {"Watch2,6", "Apple Watch Series 1 38mm"}, {"Watch1,7", "Apple Watch Series 1 42mm"},
        {"iPod1,1", "iPod touch 1"}, {"iPod2,1", "iPod touch 2"}, {"iPod3,1", "iPod touch 3"},
        {"iPod4,1", "iPod touch 4"}, {"iPod5,1", "iPod touch 5"}, {"iPod7,1", "iPod touch 6"},
        {"iPhone1,1", "iPhone 1G"}, {"iPhone1,2", "iPhone 3G"}, {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4 (GSM)"}, {"iPhone3,2", "iPhone 4"}, {"iPhone3,3", "iPhone 4 (CDMA)"},
        {"iPhone4,1", "iPhone 4S"}, {"iPhone5,1", "iPhone 5"}, {"iPhone5,2", "iPhone 5"},
        {"iPhone5,3", "iPhone 5c"}, {"iPhone5,4", "iPhone 5c"}, {"iPhone6,1", "iPhone 5s"},
        {"iPhone6,2", "iPhone 5s"}, {"iPhone7,1", "iPhone 6 Plus"}, {"iPhone7,2", "iPhone 6"},
        {"iPhone8,1", "iPhone 6s"}, {"iPhone8,2", "iPhone 6s Plus"}, {"iPhone8,4", "iPhone SE"},
        {"iPhone9,1", "iPhone 7"}, {"iPhone9,3", "iPhone 7"}, {"iPhone9,2", "iPhone 7 Plus"},
        {"iPhone9,4", "iPhone 7 Plus"}, {"iPad1,1", "iPad 1"}, {"iPad2,1", "iPad 2 (WiFi)"},
        {"iPad2,2", "iPad 2 (GSM)"}, {"iPad2,3", "iPad 2 (CDMA)"}, {"iPad2,4", "iPad 2"},
        {"iPad2,5", "iPad mini 1"}, {"iPad2,6", "iPad mini 1"}, {"iPad2,7", "iPad mini 1"},
        {"iPad3,1", "iPad 3 (WiFi)"}, {"iPad3,2", "iPad 3 (4G)"}, {"iPad3,3", "iPad 3 (4G)"},
        {"iPad3,4", "iPad 4"}, {"iPad3,5", "iPad 4"}, {"iPad3,6", "iPad 4"},
        {"iPad4,1", "iPad Air"}, {"iPad4,2", "iPad Air"}, {"iPad4,3", "iPad Air"},
        {"iPad4,4", "iPad mini 2"}, {"iPad4,5", "iPad mini 2"}, {"iPad4,6", "iPad mini 2"},
        {"iPad4,7", "iPad mini 3"}, {"iPad4,8", "iPad mini 3"}, {"iPad4,9", "iPad mini 3"},
        {"iPad5,1", "iPad mini 4"}, {"iPad5,2", "iPad mini 4"}, {"iPad5,3", "iPad Air 2"},
        {"iPad5,4", "iPad Air 2"}, {"iPad6,3", "iPad Pro (9.7 inch)"}, {"iPad6,4", "iPad Pro (9.7 inch)"},
        {"iPad6,7", "iPad Pro (12.9 inch)"}, {"iPad6,8", "iPad Pro (12.9 inch)"},
        {"AppleTV2,1", "Apple TV 2"}, {"AppleTV3,1", "Apple TV 3"}, {"AppleTV3,2", "Apple TV 3"},
        {"AppleTV5,3", "Apple TV 4"}, {"i386", "Simulator x86"}, {"x86_64", "Simulator x64"},
    };
    return table;
}
} // namespace

QString PZNetworkTool::nowDateToTimestamp()
{
    // Lets one caller at a time read the clock. It does not make results distinct: two calls close
    // together can return the same text.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    return QString::number(QNClock::nowMs());
}

// Once saved, the new key replaces the stored one, so AESKeyDecrypt no longer has the key for text
// encrypted before.
QString PZNetworkTool::makeAESKey()
{
    const QString key = randomStringBylength(16);
    saveAESKey(key);
    return key;
}

void PZNetworkTool::setDefoutAesKey(const QString &key) { defaultKey() = key; }

QString PZNetworkTool::getDefout_Aes_Key() { return defaultKey(); }

// An empty key means "forget the session key": the entry is removed, and the result is that of the
// removal.
bool PZNetworkTool::saveAESKey(const QString &key)
{
    auto &storage = platform::SecureStorage::instance();
    if (key.isEmpty())
        return storage.remove(kSessionKeyName);
    return storage.write(kSessionKeyName, encrypt(key, defaultKey()));
}

// Gives nullopt when nothing is stored, and also when decryption under the current default key
// yields none.
std::optional<QString> PZNetworkTool::getAESKey()
{
    const auto stored = platform::SecureStorage::instance().read(kSessionKeyName);
    if (!stored || stored->isEmpty())
        return std::nullopt;
    return decrypt(*stored, defaultKey());
}

std::optional<QString> PZNetworkTool::AESKeyEncrypt(const QString &text)
{
    const auto key = getAESKey();
    // Only a null text is refused here; an empty but non-null one is still encrypted.
    // AESKeyDecrypt refuses both.
    if (!key || text.isNull())
        return std::nullopt;
    return encrypt(text, *key);
}

std::optional<QString> PZNetworkTool::AESKeyDecrypt(const QString &text)
{
    const auto key = getAESKey();
    if (!key || text.isEmpty())
        return std::nullopt;
    return decrypt(text, *key);
}

QString PZNetworkTool::randomStringBylength(int length) { return WBAESUtil::randomStringBylength(length); }

QString PZNetworkTool::encrypt(const QString &text, const QString &key) { return WBAESUtil::encrypt(text, key); }

std::optional<QString> PZNetworkTool::decrypt(const QString &text, const QString &key)
{
    return WBAESUtil::decrypt(text, key);
}

std::optional<QByteArray> PZNetworkTool::AES256EncryptData(const QByteArray &data, const QString &key)
{
    return QNDataCrypto::AES256EncryptWithKey(data, key);
}

std::optional<QByteArray> PZNetworkTool::AES256DecryptData(const QByteArray &data, const QString &key)
{
    return QNDataCrypto::AES256DecryptWithKey(data, key);
}

QString PZNetworkTool::machineModel() { return platform::DeviceInfo::machineModel(); }

QString PZNetworkTool::machineModelName() { return modelNameForIdentifier(machineModel()); }

QString PZNetworkTool::modelNameForIdentifier(const QString &identifier)
{
    // An identifier missing from the table comes back unchanged: "iPhone8,4" gives "iPhone SE",
    // while "iPhone99,9" stays "iPhone99,9".
    return modelTable().value(identifier, identifier);
}

// Hashes the UTF-8 bytes, so the digest equals dataMd5String over the same text in UTF-8.
QString PZNetworkTool::stringMd5String(const QString &text) { return dataMd5String(text.toUtf8()); }

QString PZNetworkTool::dataMd5String(const QByteArray &data)
{
    // The digest is 32 lower-case hex digits, which matters wherever it is compared as text.
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// Accepts only an object or array at the top; a bare string, number, bool or null gives nullopt.
// QJsonObject keeps its keys sorted, so {"b":1,"a":2} is written as {"a":2,"b":1}, without spaces.
std::optional<QByteArray> PZNetworkTool::jsonDataEncoded(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return std::nullopt;
}

std::optional<QString> PZNetworkTool::jsonStringEncodedWithDic(const QJsonValue &value)
{
    const auto data = jsonDataEncoded(value);
    if (!data)
        return std::nullopt;
    return QString::fromUtf8(*data);
}

std::optional<QString> PZNetworkTool::jsonStringEncodedWithDic(const QVariant &value)
{
    // Only values JSON can carry: a date, a byte buffer or a custom type makes the whole value
    // unencodable rather than silently turning into text.
    std::function<bool(const QVariant &)> encodable = [&](const QVariant &v) -> bool {
        switch (v.metaType().id()) {
        // Invalid and null pointer variants pass because they become JSON null.
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
        case QMetaType::QString:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        case QMetaType::Double:
        case QMetaType::Float:
            // JSON has no form for NaN or infinity. One such number, however deep, rejects
            // everything: {"a":[1,inf]} gives nullopt.
            return qIsFinite(v.toDouble());
        case QMetaType::QVariantMap:
            // Checks the values recursively and stops at the first bad one; an empty map passes.
            for (const auto &item : v.toMap())
                if (!encodable(item))
                    return false;
            return true;
        case QMetaType::QVariantList:
        case QMetaType::QStringList:
            for (const auto &item : v.toList())
                if (!encodable(item))
                    return false;
            return true;
        case QMetaType::QJsonObject:
        case QMetaType::QJsonArray:
        case QMetaType::QJsonValue:
            return true;
        // QVariantHash also ends here, although Qt could convert it; only QVariantMap is accepted
        // as a dictionary.
        default:
            return false;
        }
    };
    // Must come before fromVariant, which would turn a date into a string without complaint.
    // Passing is not enough for a result: a plain 5 passes, but jsonDataEncoded then refuses it as
    // a top-level value.
    if (!encodable(value))
        return std::nullopt;
    return jsonStringEncodedWithDic(QJsonValue::fromVariant(value));
}

// Unlike the encoders, this returns text for scalars too, leaving their form to textOf.
QString PZNetworkTool::prettyJson(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented));
    return QNModelMapper::textOf(value);
}
