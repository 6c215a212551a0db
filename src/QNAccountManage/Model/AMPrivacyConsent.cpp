#include "AMPrivacyConsent.h"

#include "QNUserDefaults.h"

bool AMPrivacyConsent::isAgreeSecret() { return QNUserDefaults::boolForKey(QString::fromLatin1(AgreeSecretKey)); }

bool AMPrivacyConsent::privacyPolicyShowing()
{
    return QNUserDefaults::boolForKey(QString::fromLatin1(PolicyAlertShowingKey));
}

bool AMPrivacyConsent::setAgreeSecret(bool agreed)
{
    return QNUserDefaults::setBool(agreed, QString::fromLatin1(AgreeSecretKey));
}

bool AMPrivacyConsent::setPrivacyPolicyShowing(bool showing)
{
    return QNUserDefaults::setBool(showing, QString::fromLatin1(PolicyAlertShowingKey));
}

QString AMPrivacyConsent::cachedSecretVersion()
{
    const auto stored = QNUserDefaults::strForKey(QString::fromLatin1(CacheSecretVersionKey));
    return stored && !stored->isEmpty() ? *stored : QStringLiteral("-1");
}

bool AMPrivacyConsent::setCachedSecretVersion(const QString &version)
{
    return QNUserDefaults::setStr(version, QString::fromLatin1(CacheSecretVersionKey));
}
