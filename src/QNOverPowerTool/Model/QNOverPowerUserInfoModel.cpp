#include "QNOverPowerUserInfoModel.h"

#include "AMUserInfoModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonValue>

namespace {
QString *overPowerFieldOf(QNOverPowerUserInfoModel &model, const QString &name)
{
    static const QStringList names = QNOverPowerUserInfoModel::fieldNames();
    QString *fields[] = {&model.countryCode, &model.expiresIn, &model.headImg, &model.isMerchantPrivate,
                         &model.ldapUserName, &model.mail, &model.nickName, &model.phone, &model.qq,
                         &model.refreshToken, &model.signSalt, &model.timestamp, &model.token, &model.weixin,
                         &model.wid};
    const qsizetype index = names.indexOf(name);
    return index < 0 ? nullptr : fields[index];
}
} // namespace

QStringList QNOverPowerUserInfoModel::fieldNames()
{
    return {QStringLiteral("countryCode"), QStringLiteral("expiresIn"), QStringLiteral("headImg"),
            QStringLiteral("isMerchantPrivate"), QStringLiteral("ldapUserName"), QStringLiteral("mail"),
            QStringLiteral("nickName"), QStringLiteral("phone"), QStringLiteral("qq"), QStringLiteral("refreshToken"),
            QStringLiteral("signSalt"), QStringLiteral("timestamp"), QStringLiteral("token"), QStringLiteral("weixin"),
            QStringLiteral("wid")};
}

QNOverPowerUserInfoModel QNOverPowerUserInfoModel::modelWithDictionary(const QVariantMap &dictionary)
{
    QNOverPowerUserInfoModel model;
    for (const QString &name : fieldNames()) {
        const QVariant value = dictionary.value(name);
        if (!value.isValid() || value.isNull())
            continue;
        // Texts and numbers are kept; an object or a list is no value of these fields.
        const QJsonValue json = QJsonValue::fromVariant(value);
        if (!json.isString() && !json.isDouble() && !json.isBool())
            continue;
        *overPowerFieldOf(model, name) = QNModelMapper::textOf(value);
    }
    return model;
}

QVariantMap QNOverPowerUserInfoModel::modelToDictionary() const
{
    QVariantMap dictionary;
    auto *self = const_cast<QNOverPowerUserInfoModel *>(this);
    for (const QString &name : fieldNames()) {
        const QString *field = overPowerFieldOf(*self, name);
        if (!field->isEmpty())
            dictionary.insert(name, *field);
    }
    return dictionary;
}

QNOverPowerUserInfoModel QNOverPowerUserInfoModel::userInfo()
{
    return modelWithDictionary(QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap()));
}

bool QNOverPowerUserInfoModel::saveUserInfoDictionary(const QVariantMap &data, const QString &clientKey)
{
    const QNOverPowerUserInfoModel model = modelWithDictionary(data);
    QVariantMap record = model.modelToDictionary();
    // The record's numbers as the session keeps them.
    record.insert(QStringLiteral("expiresIn"), model.expiresIn.toDouble());
    record.insert(QStringLiteral("timestamp"), model.timestamp.toDouble());
    const auto session = AMUserInfoModel::prepareUserInfoDictionary(record, clientKey);
    if (!session)
        return false;
    if (!AMUserInfoModel::commitUserSession(*session))
        return false;
    return QNUserDefaults::setStr(model.ldapUserName, QString::fromLatin1(QNLdapUserNameKey));
}
