#include "AMStatisticsPoint.h"

#include "AMPrivacyConsent.h"
#include "ASCollectionData.h"
#include "InstallAttribution.h"
#include "QNBuildSettings.h"

namespace {

QString deviceId() { return platform::InstallAttribution::instance().deviceId(); }

std::function<void(const QVariantMap &)> &observer()
{
    static std::function<void(const QVariantMap &)> instance;
    return instance;
}

void record(QVariantMap event)
{
    if (observer())
        observer()(event);
    ASCollectionData::sharedASCollectionData()->collectionData(&event);
}

QVariantMap merged(QVariantMap base, const QVariantMap &extra)
{
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

QVariantMap accountEvent(const QString &pageName, const QString &elementId, const QString &accountId,
                         const QString &type)
{
    const QString device = deviceId();
    auto text = [](const QString &value) { return value.isNull() ? QString(QLatin1String("")) : value; };
    return {
        {QStringLiteral("pagename"), pageName},
        {QStringLiteral("elementid"), elementId},
        {QStringLiteral("eventtype"), QStringLiteral("tap")},
        {QStringLiteral("channel"), QStringLiteral("AppStore")},
        {QStringLiteral("type"), text(type)},
        {QStringLiteral("sdkAppKey"), QString::fromUtf8(QNBuildSettings::QNInstallAttributionAppKey)},
        {QStringLiteral("DeviceId"), text(device)},
        {QStringLiteral("accountId"), text(accountId)},
    };
}

} // namespace

void AMStatisticsPoint::loginWithEventtype(const QString &eventtype, const QString &elementid)
{
    record({{QStringLiteral("pagename"), QStringLiteral("LoginPage")},
            {QStringLiteral("elementid"), elementid},
            {QStringLiteral("eventtype"), eventtype},
            {QStringLiteral("sdkAppKey"), 1}});
}

void AMStatisticsPoint::oneKeyLoginElementid(const QString &elementid, const QString &pageName,
                                             const QVariantMap &params)
{
    record(merged({{QStringLiteral("pagename"), pageName},
                   {QStringLiteral("elementid"), elementid},
                   {QStringLiteral("eventtype"), QStringLiteral("tap")}},
                  params));
}

void AMStatisticsPoint::policyElementid(const QString &elementid, const QString &pageName)
{
    record({{QStringLiteral("pagename"), pageName},
            {QStringLiteral("elementid"), elementid},
            {QStringLiteral("eventtype"), QStringLiteral("tap")}});
}

void AMStatisticsPoint::applocationElementid(const QString &elementid, const QVariantMap &params)
{
    record(merged({{QStringLiteral("pagename"), QStringLiteral("activationApp")},
                   {QStringLiteral("elementid"), elementid},
                   {QStringLiteral("eventtype"), QStringLiteral("tap")}},
                  params));
}

void AMStatisticsPoint::setLoginWithAccountID(const QString &accountId, const QString &type)
{
    platform::InstallAttribution::instance().reportLogin(accountId, type);
    if (AMPrivacyConsent::isAgreeSecret())
        record(accountEvent(QStringLiteral("TaveloLoginView"), QStringLiteral("UserLogin"), accountId, type));
}

void AMStatisticsPoint::setRegisterWithAccountID(const QString &accountId, const QString &type)
{
    platform::InstallAttribution::instance().reportRegister(accountId, type);
    if (AMPrivacyConsent::isAgreeSecret())
        record(accountEvent(QStringLiteral("TaveloRegistView"), QStringLiteral("UserRegister"), accountId, type));
}

void AMStatisticsPoint::setEventObserverForTesting(std::function<void(const QVariantMap &)> value)
{
    observer() = std::move(value);
}
