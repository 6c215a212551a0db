#include "AMPrivacyConsent.h"

#include "QNUserDefaults.h"

bool AMPrivacyConsent::isAgreeSecret() { return QNUserDefaults::boolForKey(QString::fromLatin1(AgreeSecretKey)); }

bool AMPrivacyConsent::privacyPolicyShowing()
{
    return QNUserDefaults::boolForKey(QString::fromLatin1(PolicyAlertShowingKey));
}

void AMPrivacyConsent::setAgreeSecret(bool agreed)
{
    QNUserDefaults::setBool(agreed, QString::fromLatin1(AgreeSecretKey));
}

void AMPrivacyConsent::setPrivacyPolicyShowing(bool showing)
{
    QNUserDefaults::setBool(showing, QString::fromLatin1(PolicyAlertShowingKey));
}

QString AMPrivacyConsent::cachedSecretVersion()
{
    const auto stored = QNUserDefaults::strForKey(QString::fromLatin1(CacheSecretVersionKey));
    return stored && !stored->isEmpty() ? *stored : QStringLiteral("-1");
}

void AMPrivacyConsent::setCachedSecretVersion(const QString &version)
{
    QNUserDefaults::setStr(version, QString::fromLatin1(CacheSecretVersionKey));
}
