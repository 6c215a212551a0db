/*
 * Turns a sign-in answer into a stored session and rebuilds the user from what was stored. Data
 * runs from prepareUserInfoDictionary, which checks and decrypts in memory, to commitUserSession,
 * which splits it: plain fields go to user defaults, enciphered secrets to secure storage and
 * decrypted values to the network layer. userInfo joins the first two halves again, so its token,
 * salt and refresh token are still enciphered. kSecretFields decides what is kept out of the plain
 * record, both when a record is mapped and when a single field is set.
 */
#include "AMUserInfoModel.h"

#include "PZNetworkTool.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNNetworkGlobal.h"
#include "QNPersistedKeys.h"
#include "QNStorageFailure.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The names must match the record's own keys exactly: withoutSecrets removes by them and
// saveUserInfoObject refuses them. A new secret field has to be added here, or it lands in user
// defaults with the plain fields.
const QStringList kSecretFields = {QStringLiteral("token"), QStringLiteral("signSalt"), QStringLiteral("refreshToken")};

// A number the mapper's way (numbers as text convert); none when absent, null or no number.
std::optional<double> optionalNumberOf(const QVariant &value)
{
    QVariant number;
    if (!QNModelMapper::convert(QJsonValue::fromVariant(value), QMetaType::fromType<double>(), number))
        return std::nullopt;
    return number.toDouble();
}

// Works on its by-value copy, so the caller's dictionary still holds the secrets for decryption
// afterwards.
QVariantMap withoutSecrets(QVariantMap record)
{
    for (const QString &field : kSecretFields)
        record.remove(field);
    return record;
}

// Treats a missing field, a failed decryption and an empty plain text alike as none, so a caller
// that gets a value has a non-empty one.
std::optional<QString> decrypted(const QVariantMap &data, const QString &field, const QString &key)
{
    const QString cipher = QNModelMapper::textOf(data.value(field));
    if (cipher.isEmpty())
        return std::nullopt;
    const auto plain = PZNetworkTool::decrypt(cipher, key);
    if (!plain || plain->isEmpty())
        return std::nullopt;
    return plain;
}

} // namespace

AMUserInfoModel AMUserInfoModel::fromRecord(const QVariantMap &record)
{
    AMUserInfoModel model = QNModelMapper::map<AMUserInfoModel>(record);
    // These two are not Q_PROPERTY members, so the mapper leaves them alone and they are read by
    // hand; an absent number stays none instead of becoming 0.
    model.expiresIn = optionalNumberOf(record.value(QStringLiteral("expiresIn")));
    model.timestamp = optionalNumberOf(record.value(QStringLiteral("timestamp")));
    // Only the dictionary loses its secrets. The mapped token, signSalt and refreshToken members
    // keep whatever the record carried, which userInfo relies on below.
    model.record = withoutSecrets(record);
    return model;
}

std::optional<AMUserInfoModel> AMUserInfoModel::userInfo()
{
    const auto record = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    if (!record)
        return std::nullopt;
    AMUserInfoModel model = fromRecord(*record);
    // The secrets of the record come from secure storage; a record written by an older build
    // may still carry them itself, and then those are used.
    if (const auto stored = platform::SecureStorage::instance().read(QString::fromLatin1(AMUserInfoSecretsKey))) {
        // Text that is not valid JSON parses to an empty object, so the secrets then stay empty
        // and the plain fields are still returned.
        const QJsonObject secrets = QJsonDocument::fromJson(stored->toUtf8()).object();
        if (model.token.isEmpty())
            model.token = secrets.value(QStringLiteral("token")).toString();
        if (model.signSalt.isEmpty())
            model.signSalt = secrets.value(QStringLiteral("signSalt")).toString();
        if (model.refreshToken.isEmpty())
            model.refreshToken = secrets.value(QStringLiteral("refreshToken")).toString();
    }
    return model;
}

std::optional<AMUserSession> AMUserInfoModel::prepareUserInfoDictionary(const QVariantMap &data,
                                                                        const QString &clientKey)
{
    // saveUserInfoDictionary passes an empty key when no client key is stored, so that case ends
    // here before anything is mapped.
    if (clientKey.isEmpty())
        return std::nullopt;
    AMUserSession session;
    session.user = fromRecord(data);
    if (session.user.wid.isEmpty())
        return std::nullopt;
    const auto token = decrypted(data, QStringLiteral("token"), clientKey);
    const auto signSalt = decrypted(data, QStringLiteral("signSalt"), clientKey);
    const auto refreshToken = decrypted(data, QStringLiteral("refreshToken"), clientKey);
    // All three or nothing: one secret that does not decrypt drops the whole session, so a partly
    // usable one is not committed.
    if (!token || !signSalt || !refreshToken)
        return std::nullopt;
    session.token = *token;
    session.signSalt = *signSalt;
    session.refreshToken = *refreshToken;
    // The enciphered forms travel along with the decrypted ones because commitUserSession puts
    // these, not the plain texts, under the record's secure storage keys.
    session.receivedToken = QNModelMapper::textOf(data.value(QStringLiteral("token")));
    session.receivedSignSalt = QNModelMapper::textOf(data.value(QStringLiteral("signSalt")));
    session.receivedRefreshToken = QNModelMapper::textOf(data.value(QStringLiteral("refreshToken")));
    session.clientKey = clientKey;
    // An answer without these numbers gives 0 here, while the optional in session.user still tells
    // that they were absent.
    session.expiresIn = session.user.expiresIn.value_or(0);
    session.timestamp = session.user.timestamp.value_or(0);
    return session;
}

bool AMUserInfoModel::commitUserSession(const AMUserSession &session)
{
    auto &secure = platform::SecureStorage::instance();
    // Every write is tried, so as much as can be kept is kept; any failure is reported.
    bool stored = QNUserDefaults::setDict(session.user.record, QString::fromLatin1(AMUserInfoModelKey));
    // The call stands to the left of && on purpose: with the operands swapped, an earlier failure
    // would short-circuit and skip this write. The later steps follow the same pattern.
    stored = QNUserDefaults::setStr(session.user.phone, QString::fromLatin1(AMUserPhoneKey)) && stored;
    const QJsonObject secrets{{QStringLiteral("token"), session.receivedToken},
                              {QStringLiteral("signSalt"), session.receivedSignSalt},
                              {QStringLiteral("refreshToken"), session.receivedRefreshToken}};
    bool secured = secure.write(QString::fromLatin1(AMUserInfoSecretsKey),
                                QString::fromUtf8(QJsonDocument(secrets).toJson(QJsonDocument::Compact)));
    secured = secure.write(QString::fromLatin1(AMUserTokenKey), session.receivedToken) && secured;
    // The settings report their own failures; the secure store sits below that channel.
    if (!secured)
        QNStorageFailure::report(QNStorageFailure::kSession, QStringLiteral("secure storage"));
    stored = secured && stored;
    // The network layer takes the decrypted values, unlike the secure storage entries above, which
    // hold them as received.
    stored = QNNetworkGlobal::sharedInstance().setWid(session.user.wid, session.token, session.signSalt,
                                                      session.refreshToken, session.expiresIn, session.timestamp)
        && stored;
    stored = PZNetworkTool::saveAESKey(session.clientKey) && stored;
    if (!stored)
        QNLog(QStringLiteral("the session could not be stored: the data folder is read-only or full"));
    return stored;
}

bool AMUserInfoModel::saveUserInfoDictionary(const QVariantMap &data)
{
    const auto session = prepareUserInfoDictionary(data, PZNetworkTool::getAESKey().value_or(QString()));
    if (!session)
        return false;
    return commitUserSession(*session);
}

void AMUserInfoModel::removeUserInfo()
{
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMUserInfoModelKey));
    auto &secure = platform::SecureStorage::instance();
    secure.remove(QString::fromLatin1(AMUserInfoSecretsKey));
    secure.remove(QString::fromLatin1(AMUserTokenKey));
}

// Reads the whole record, changes one entry and writes the whole record back. Models already
// returned by userInfo do not see the change.
void AMUserInfoModel::saveUserInfoObject(const QVariant &object, const QString &key)
{
    QVariantMap record = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
    if (object.isValid() && !object.isNull() && !key.isEmpty() && !kSecretFields.contains(key))
        record.insert(key, object);
    QNUserDefaults::setDict(record, QString::fromLatin1(AMUserInfoModelKey));
}

// Replaces four characters by four stars, so the length stays the same. With "0086", "12345678901"
// becomes "123****8901"; a shorter "12345678" falls to the second rule and becomes "1234****".
// Texts of four characters or fewer come back unmasked.
QString AMUserInfoModel::maskedPhone(const QString &phone, const QString &countryCode)
{
    QString masked = phone;
    const QString stars = QStringLiteral("****");
    if (countryCode == QLatin1String("0086") && masked.size() >= 11)
        masked.replace(3, 4, stars);
    else if (masked.size() > 4)
        masked.replace(masked.size() - 4, 4, stars);
    return masked;
}

QString AMUserInfoModel::countryCodePhone()
{
    // Once filled, the text is returned without reading the stores again, so a zone or phone
    // changed later shows up on a new instance, not on this one. An empty result is not kept and
    // is worked out again on the next call.
    if (!countryCodePhoneText.isEmpty())
        return countryCodePhoneText;
    const auto stored = userInfo();
    if (!stored || stored->phone.isEmpty())
        return QString();
    // The zone chosen on the sign-in pages, not the record's: the account module keeps it under
    // "AMAreaDict" (mainland China when none was chosen).
    const auto zone = QNUserDefaults::dictForKey(QString::fromLatin1(AMAreaDictKey));
    const QString displayName = zone ? zone->value(QStringLiteral("displayName")).toString() : QStringLiteral("+86");
    // The masking rule follows the record's country code, while the zone text in front comes from
    // the sign-in choice, so the two can differ.
    countryCodePhoneText = displayName + QStringLiteral("  ") + maskedPhone(stored->phone, stored->countryCode);
    return countryCodePhoneText;
}

#include "moc_AMUserInfoModel.cpp"
