#include "AMUserInfoModel.h"
#include "QNModelMapper.h"

#include "PZNetworkTool.h"
#include "QNNetworkGlobal.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QStringList kSecretFields = {QStringLiteral("token"), QStringLiteral("signSalt"), QStringLiteral("refreshToken")};

qint64 integerOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? qint64(number) : 0;
}

bool boolOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes"))
            return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0;
    }
    return value.toBool();
}

double numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0;
}

std::optional<double> optionalNumberOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

QVariantMap withoutSecrets(QVariantMap record)
{
    for (const QString &field : kSecretFields)
        record.remove(field);
    return record;
}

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
    AMUserInfoModel model;
    const auto text = [&record](const char *key) { return QNModelMapper::textOf(record.value(QLatin1String(key))); };
    model.wid = text("wid");
    model.nickName = text("nickName");
    model.headImg = text("headImg");
    model.phone = text("phone");
    model.token = text("token");
    model.refreshToken = text("refreshToken");
    model.signSalt = text("signSalt");
    model.expiresIn = optionalNumberOf(record.value(QStringLiteral("expiresIn")));
    model.timestamp = optionalNumberOf(record.value(QStringLiteral("timestamp")));
    model.weixin = text("weixin");
    model.qq = text("qq");
    model.mail = text("mail");
    model.isSetPassword = boolOf(record.value(QStringLiteral("isSetPassword")));
    model.isMerchantPrivate = boolOf(record.value(QStringLiteral("isMerchantPrivate")));
    model.isNewAccount = integerOf(record.value(QStringLiteral("isNewAccount")));
    model.isLoginProtection = integerOf(record.value(QStringLiteral("isLoginProtection")));
    model.countryCode = text("countryCode");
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
    if (clientKey.isEmpty())
        return std::nullopt;
    AMUserSession session;
    session.user = fromRecord(data);
    if (session.user.wid.isEmpty())
        return std::nullopt;
    const auto token = decrypted(data, QStringLiteral("token"), clientKey);
    const auto signSalt = decrypted(data, QStringLiteral("signSalt"), clientKey);
    const auto refreshToken = decrypted(data, QStringLiteral("refreshToken"), clientKey);
    if (!token || !signSalt || !refreshToken)
        return std::nullopt;
    session.token = *token;
    session.signSalt = *signSalt;
    session.refreshToken = *refreshToken;
    session.receivedToken = QNModelMapper::textOf(data.value(QStringLiteral("token")));
    session.receivedSignSalt = QNModelMapper::textOf(data.value(QStringLiteral("signSalt")));
    session.receivedRefreshToken = QNModelMapper::textOf(data.value(QStringLiteral("refreshToken")));
    session.clientKey = clientKey;
    session.expiresIn = numberOf(data.value(QStringLiteral("expiresIn")));
    session.timestamp = numberOf(data.value(QStringLiteral("timestamp")));
    return session;
}

void AMUserInfoModel::commitUserSession(const AMUserSession &session)
{
    auto &secure = platform::SecureStorage::instance();
    QNUserDefaults::setDict(session.user.record, QString::fromLatin1(AMUserInfoModelKey));
    QNUserDefaults::setStr(session.user.phone, QString::fromLatin1(AMUserPhoneKey));
    const QJsonObject secrets{{QStringLiteral("token"), session.receivedToken},
                              {QStringLiteral("signSalt"), session.receivedSignSalt},
                              {QStringLiteral("refreshToken"), session.receivedRefreshToken}};
    secure.write(QString::fromLatin1(AMUserInfoSecretsKey),
                 QString::fromUtf8(QJsonDocument(secrets).toJson(QJsonDocument::Compact)));
    secure.write(QString::fromLatin1(AMUserTokenKey), session.receivedToken);
    QNNetworkGlobal::sharedInstance().setWid(session.user.wid, session.token, session.signSalt, session.refreshToken,
                                             session.expiresIn, session.timestamp);
    PZNetworkTool::saveAESKey(session.clientKey);
}

bool AMUserInfoModel::saveUserInfoDictionary(const QVariantMap &data)
{
    const auto session = prepareUserInfoDictionary(data, PZNetworkTool::getAESKey().value_or(QString()));
    if (!session)
        return false;
    commitUserSession(*session);
    return true;
}

void AMUserInfoModel::removeUserInfo()
{
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMUserInfoModelKey));
    auto &secure = platform::SecureStorage::instance();
    secure.remove(QString::fromLatin1(AMUserInfoSecretsKey));
    secure.remove(QString::fromLatin1(AMUserTokenKey));
}

void AMUserInfoModel::saveUserInfoObject(const QVariant &object, const QString &key)
{
    QVariantMap record = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
    if (object.isValid() && !object.isNull() && !key.isEmpty() && !kSecretFields.contains(key))
        record.insert(key, object);
    QNUserDefaults::setDict(record, QString::fromLatin1(AMUserInfoModelKey));
}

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
    if (!countryCodePhoneText.isEmpty())
        return countryCodePhoneText;
    const auto stored = userInfo();
    if (!stored || stored->phone.isEmpty())
        return QString();
    // The zone chosen on the sign-in pages, not the record's: the account module keeps it under
    // "AMAreaDict" (mainland China when none was chosen).
    const auto zone = QNUserDefaults::dictForKey(QStringLiteral("AMAreaDict"));
    const QString displayName = zone ? zone->value(QStringLiteral("displayName")).toString() : QStringLiteral("+86");
    countryCodePhoneText = displayName + QStringLiteral("  ") + maskedPhone(stored->phone, stored->countryCode);
    return countryCodePhoneText;
}
