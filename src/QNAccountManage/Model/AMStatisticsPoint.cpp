#include "AMStatisticsPoint.h"

#include "AMPrivacyConsent.h"
#include "ASCollectionData.h"
#include "InstallAttribution.h"
#include "QNBuildSettings.h"
#include "QNHttpTool.h"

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

// A missing value goes out as an empty text rather than as a null the server cannot read.
QString text(const QString &value) { return value.isNull() ? QString(QLatin1String("")) : value; }

QVariantMap accountEvent(const QString &pageName, const QString &elementId, const QString &accountId,
                         const QString &type)
{
    const QString device = deviceId();
    return {
        {QStringLiteral("pagename"), text(pageName)},
        {QStringLiteral("elementid"), text(elementId)},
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

void AMStatisticsPoint::welcomElementid(const QString &elementid, const QString &pageName, const QVariantMap &params)
{
    record(merged({{QStringLiteral("pagename"), pageName},
                   {QStringLiteral("elementid"), elementid},
                   {QStringLiteral("eventtype"), QStringLiteral("tap")}},
                  params));
}

void AMStatisticsPoint::registWithElementid(const QString &elementid, const QString &ID)
{
    record({{QStringLiteral("pagename"), QStringLiteral("RegusterPage")},
            {QStringLiteral("elementid"), elementid},
            {QStringLiteral("eventtype"), QStringLiteral("tap")},
            {QStringLiteral("sdkAppID"), ID}});
}

void AMStatisticsPoint::createAppSuccess_statisticsPoint()
{
    record({{QStringLiteral("pagename"), QStringLiteral("ChooseSolutionPage")},
            {QStringLiteral("elementid"), QStringLiteral("createshop")},
            {QStringLiteral("eventtype"), QStringLiteral("tap")},
            {QStringLiteral("channel"), QStringLiteral("AppStore")}});
}

void AMStatisticsPoint::policyElementid(const QString &elementid, const QString &pageName)
{
    record({{QStringLiteral("pagename"), pageName},
            {QStringLiteral("elementid"), elementid},
            {QStringLiteral("eventtype"), QStringLiteral("tap")}});
}

void AMStatisticsPoint::applocationElementid(const QString &elementid, const QVariantMap &params)
{
    record(QNHttpTool::settingBasiDotParams(merged({{QStringLiteral("pagename"), QStringLiteral("activationApp")},
                                                    {QStringLiteral("elementid"), elementid},
                                                    {QStringLiteral("eventtype"), QStringLiteral("tap")}},
                                                   params)));
}

void AMStatisticsPoint::setLoginWithAccountID(const QString &accountId, const QString &type)
{
    platform::InstallAttribution::instance().reportLogin(accountId, type);
    login_RegistWithAccountid(accountId, QStringLiteral("TaveloLoginView"), QStringLiteral("UserLogin"), type);
}

void AMStatisticsPoint::setRegisterWithAccountID(const QString &accountId, const QString &type)
{
    platform::InstallAttribution::instance().reportRegister(accountId, type);
    login_RegistWithAccountid(accountId, QStringLiteral("TaveloRegistView"), QStringLiteral("UserRegister"), type);
}

void AMStatisticsPoint::login_RegistWithAccountid(const QString &accountId, const QString &pageName,
                                                  const QString &elementid, const QString &type)
{
    if (AMPrivacyConsent::isAgreeSecret())
        record(accountEvent(pageName, elementid, accountId, type));
}

QVariantMap AMStatisticsPoint::oneTapResultFields(const platform::OneTapResult &result, const QString &sdkAppId)
{
    if (!result.hasError())
        return {{QStringLiteral("requestStatus"), QStringLiteral("success")}, {QStringLiteral("sdkAppID"), sdkAppId}};
    const QString desc = result.message.isEmpty() ? result.error.value_or(QString()) : result.message;
    return {{QStringLiteral("requestStatus"), QStringLiteral("failure")},
            {QStringLiteral("errorCode"), result.code},
            {QStringLiteral("desc"), desc},
            {QStringLiteral("innerCode"), result.innerCode},
            {QStringLiteral("sdkAppID"), sdkAppId}};
}

void AMStatisticsPoint::setEventObserverForTesting(std::function<void(const QVariantMap &)> value)
{
    observer() = std::move(value);
}
