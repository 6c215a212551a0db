/*
 * Keeps the monitoring settings and answers from them where records may be posted and whether an
 * upload may run now. The environment type picks an identifier and two base addresses, which the
 * URL builders put before a path and the posting check compares with. Texts, maps and the strategy
 * are copied in and out under one mutex; the type, the log switch and the reachability are atomics
 * read without it. Until a known environment type is set, both base addresses are empty.
 */
#include "PZAPMConfig.h"

#include "QNBuildSettings.h"
#include "QNGatewayAddress.h"
#include "QNUrlPolicy.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

namespace {
// Texts count by word or by numeric value: " Yes " and "2" are true, "on" and "0" are false. Null,
// arrays, objects and a missing key are false too.
bool apmTruth(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return value.toDouble() != 0;
    if (value.isString()) {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("yes"))
            return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0;
    }
    return false;
}

qint32 apmWhole(const QJsonValue &value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return 0;
    }
    // Clamped before the cast, because converting a double outside the qint32 range is undefined:
    // 3e9 becomes 2147483647, while 2.9 is cut to 2.
    if (number >= 2147483647.0)
        return 2147483647;
    if (number <= -2147483648.0)
        return -2147483647 - 1;
    return qint32(number);
}

QString apmCuid()
{
    const QString key = QString::fromLatin1(PZAPMConfig::kCuidKey);
    // An empty stored id counts as none; otherwise the id made on first need is returned on later
    // calls.
    if (const auto stored = QNUserDefaults::strForKey(key); stored && !stored->isEmpty())
        return *stored;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QNUserDefaults::setStr(made, key);
    return made;
}
} // namespace

PZStrategyModel PZStrategyModel::fromJson(const QJsonObject &config)
{
    PZStrategyModel model;
    model.onlyWifi = apmTruth(config.value(QStringLiteral("onlyWifi")));
    model.canUpload = apmTruth(config.value(QStringLiteral("canUpload")));
    model.maxCount = apmWhole(config.value(QStringLiteral("maxCount")));
    return model;
}

PZAPMConfig &PZAPMConfig::sharedConfig()
{
    static PZAPMConfig config;
    return config;
}

QString PZAPMConfig::getTraceUrl(const QString &path) { return sharedConfig().traceBaseUrl() + path; }
QString PZAPMConfig::getStrategyUrl(const QString &path) { return sharedConfig().strategyBaseUrl() + path; }

void PZAPMConfig::setEnableLog(bool on)
{
    // Types 2 and 3 refuse the switch here, and setEnvType clears it on entering them, so either
    // order of the two calls leaves it off.
    const qint64 type = envType();
    m_enableLog.store(on && type != 2 && type != 3);
}

void PZAPMConfig::setEnvType(qint64 type)
{
    // Stored before the value is checked: after 0, a call with 7 makes envType() answer 7 while
    // the identifier and addresses of 0 stay.
    m_envType.store(type);
    const char *identifier = nullptr;
    const char *trace = nullptr;
    const char *strategy = nullptr;
    switch (type) {
    case -1:
    case 0:
        identifier = type == -1 ? "development" : "qa";
        trace = QNBuildSettings::QNApmDevTraceHost;
        strategy = QNBuildSettings::QNApmDevStrategyHost;
        break;
    case 1:
    case 2:
    case 3:
        identifier = type == 1 ? "pl" : "production";
        trace = QNBuildSettings::QNApmReleaseTraceHost;
        strategy = QNBuildSettings::QNApmReleaseStrategyHost;
        break;
    default:
        return;
    }
    QMutexLocker guard(&m_lock);
    m_envIdentifier = QString::fromLatin1(identifier);
    m_traceBaseUrl = QNGatewayAddress::atRunTime(trace);
    m_strategyBaseUrl = QNGatewayAddress::atRunTime(strategy);
    if (type == 2 || type == 3)
        m_enableLog.store(false);
}

QString PZAPMConfig::envIdentifier() const
{
    QMutexLocker guard(&m_lock);
    return m_envIdentifier;
}

QString PZAPMConfig::traceBaseUrl() const
{
    QMutexLocker guard(&m_lock);
    return m_traceBaseUrl;
}

QString PZAPMConfig::strategyBaseUrl() const
{
    QMutexLocker guard(&m_lock);
    return m_strategyBaseUrl;
}

bool PZAPMConfig::mayPostTo(const QString &address) const
{
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (QNUrlPolicy::isHttpsOrLoopbackHttp(url))
        return true;
    // Plain http only to the development servers, and never in a production environment.
    const qint64 type = envType();
    if (url.scheme() != QLatin1String("http") || (type != -1 && type != 0))
        return false;
    return address.startsWith(traceBaseUrl()) || address.startsWith(strategyBaseUrl());
}

QString PZAPMConfig::appKey() const
{
    QMutexLocker guard(&m_lock);
    return m_appKey;
}

void PZAPMConfig::setAppKey(const QString &key)
{
    QMutexLocker guard(&m_lock);
    m_appKey = key;
}

void PZAPMConfig::setUserData(const std::optional<QVariantMap> &data)
{
    QVariantMap result;
    result.insert(QStringLiteral("appid"), QCoreApplication::applicationName());
    result.insert(QStringLiteral("cuid"), apmCuid());
    if (data) {
        // The host's entries go in last and replace the defaults, so a "cuid" from the host wins
        // over the stored one.
        for (auto it = data->begin(); it != data->end(); ++it)
            result.insert(it.key(), it.value());
    }
    QVariantMap thumb;
    for (const char *name : {"appid", "pid", "wid", "cuid", "nickname"}) {
        const QString key = QString::fromLatin1(name);
        if (result.contains(key))
            thumb.insert(key, result.value(key));
    }
    // Both maps are built before the lock is taken, so readers wait only for the assignments and
    // the user defaults are not touched under it.
    QMutexLocker guard(&m_lock);
    m_userData = result;
    m_thumbUserData = thumb;
}

QVariantMap PZAPMConfig::userData() const
{
    QMutexLocker guard(&m_lock);
    return m_userData;
}

QVariantMap PZAPMConfig::thumbUserData() const
{
    QMutexLocker guard(&m_lock);
    return m_thumbUserData;
}

std::optional<PZStrategyModel> PZAPMConfig::strategy() const
{
    QMutexLocker guard(&m_lock);
    return m_strategy;
}

void PZAPMConfig::setStrategy(const std::optional<PZStrategyModel> &strategy)
{
    QMutexLocker guard(&m_lock);
    m_strategy = strategy;
}

bool PZAPMConfig::canReport() const
{
    // The getter locks the mutex itself, which is not recursive, so it must not be held here. The
    // copy keeps both strategy tests on the same values if another thread replaces the strategy
    // meanwhile.
    const auto current = strategy();
    if (!current || !current->canUpload)
        return false;
    const qint64 status = reachabilityStatus();
    if (status != 1 && status != 2)
        return false;
    // Status 2 is Wi-Fi: with onlyWifi set, 1 answers false and 2 true; without it both answer
    // true.
    return !current->onlyWifi || status == 2;
}

void PZAPMConfig::resetForTesting()
{
    // The installation id in the user defaults is left alone, so a later setUserData finds the
    // same one.
    m_enableLog.store(false);
    m_envType.store(0);
    m_reachability.store(0);
    QMutexLocker guard(&m_lock);
    m_envIdentifier.clear();
    m_traceBaseUrl.clear();
    m_strategyBaseUrl.clear();
    m_appKey.clear();
    m_userData.clear();
    m_thumbUserData.clear();
    m_strategy.reset();
}
