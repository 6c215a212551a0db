/*
 * Prepares statistics records and hands them to PZStatistics. Registration picks the upload
 * address, builds the configuration and may start automatic tracking. A loaded table maps page and
 * button keys to parameter sets; pageWillAppear and buttonDidSendAction look an entry up and send
 * it, and a key without an entry sends nothing. These and the direct collectionData calls all end
 * in requestWithParams, which stamps the time and chooses between a named and an unnamed record.
 */
#include "ASCollectionData.h"

#include "PZAutoTrackAnalyticsSDK.h"
#include "PZSOJSONUtil.h"
#include "PZStatistics.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNGatewayAddress.h"
#include "QNLog.h"
#include "QNPlistUtil.h"
#include "STLLog.h"
#include "StatisticsConfiguration.h"
#include "StatisticsConstants.h"
#include "StatisticsObject.h"

#include <QDebug>
#include <QFile>
#include <atomic>

namespace {
// Until registration says otherwise, behave as a release build: no parameter prints.
std::atomic<qint64> g_serverType{2};

std::function<void(StatisticsConfiguration &)> &preparer()
{
    static std::function<void(StatisticsConfiguration &)> fn;
    return fn;
}

QString joinUrl(const char *host, const char *path)
{
    QString base = QNGatewayAddress::atRunTime(host);
    // The path brings its own slash: a base "a//" and the path "/pz/post" give "a/pz/post".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QString::fromLatin1(path);
}

// Parameters may carry personal data: they are printed only in development and test builds,
// and only while the statistics log is on.
bool mayPrintParams()
{
    // Read once, so both comparisons see the same number even if registration runs on another
    // thread meanwhile.
    const qint64 type = g_serverType.load();
    return STLLog::sharedLog()->enableLog() && (type == -1 || type == 0);
}
} // namespace

ASCollectionData *ASCollectionData::sharedASCollectionData()
{
    static ASCollectionData instance;
    return &instance;
}

QString ASCollectionData::uploadUrlForServerType(qint64 serverType)
{
    if (serverType == -1)
        return joinUrl(QNBuildSettings::QNDevStatisticsHost, "/pz/post/");
    if (serverType == 0)
        return joinUrl(QNBuildSettings::QNTestStatisticsHost, "/pz/post");
    // Numbers other than -1 and 0, unknown ones included, get the release address.
    return joinUrl(QNBuildSettings::QNReleaseStatisticsHost, "/pz/post");
}

void ASCollectionData::setConfigurationPreparer(std::function<void(StatisticsConfiguration &)> fn)
{
    preparer() = std::move(fn);
}

void ASCollectionData::registerWithServerType(qint64 serverType, bool isAutoTrack, bool enableLog)
{
    g_serverType.store(serverType);
    auto configuration = std::make_shared<StatisticsConfiguration>();
    configuration->url = uploadUrlForServerType(serverType);
    configuration->setLimitCount(1);
    configuration->supportGPRS = true;
    configuration->maxRetryCount = 5;
    configuration->maxConcurrentOperationCount = 3;
    configuration->requestBodyGZiped = true;
    // Runs after the defaults, so the preparer can override them, and before registration, so its
    // changes are in the configuration that gets registered.
    if (preparer())
        preparer()(*configuration);
    PZStatistics::sharedManager()->registerConfiguration(configuration);
    // Tracking starts last, once the configuration is registered.
    if (isAutoTrack) {
        PZAutoTrackConfigOptions options;
        options.autoTrackEventType = PZAutoTrackConfigOptions::AppStart | PZAutoTrackConfigOptions::AppEnd
            | PZAutoTrackConfigOptions::AppClick | PZAutoTrackConfigOptions::AppViewScreen;
        options.enableTrackAppCrash = false;
        options.enableTrackPageLeave = true;
        options.enableLog = enableLog;
        PZAutoTrackAnalyticsSDK::startWithConfigOptions(options);
    }
}

void ASCollectionData::updateCommonParams(const QVariantMap &params)
{
    m_basicsDict = params;
    PZStatistics::sharedManager()->updateCommonParams(params);
}

void ASCollectionData::loadConfiguration(const QString &path)
{
    QVariant table;
    if (path.endsWith(QLatin1String(".plist"), Qt::CaseInsensitive)) {
        table = QNPlistUtil::readPlistWithPath(path);
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            table = PZSOJSONUtil::jsonObject(QString::fromUtf8(file.readAll()));
    }
    // Anything but a map, such as the invalid value left by a JSON file that can't be opened,
    // becomes nullopt, which empties the tables instead of keeping the earlier ones.
    loadConfigurationDic(table.metaType().id() == QMetaType::QVariantMap ? std::optional(table.toMap()) : std::nullopt);
}

void ASCollectionData::loadConfigurationDic(const std::optional<QVariantMap> &configuration)
{
    m_spotDict = configuration.value_or(QVariantMap());
    // An absent section becomes an empty map, so lookups in it find nothing.
    m_spotActionDict = m_spotDict.value(QStringLiteral("ActionDic")).toMap();
    m_spotPageDict = m_spotDict.value(QStringLiteral("PageDic")).toMap();
}

QString ASCollectionData::etForType(int etType)
{
    switch (etType) {
    case EventTypeAutoTrack:
        return QString::fromLatin1(StatisticsEt_AUTOTRACK);
    case EventTypeCustom:
        return QString::fromLatin1(StatisticsEt_CUSTOM);
    // An unknown type gives an empty name, which makes requestWithParams send the record without
    // names.
    default:
        return QString();
    }
}

QString ASCollectionData::enForType(int enType)
{
    switch (enType) {
    case EventNamePageShow:
        return QString::fromLatin1(StatisticsEn_PAGESHOW);
    case EventNameSdkTap:
        return QString::fromLatin1(StatisticsEn_TAP);
    case EventNameBackground:
        return QString::fromLatin1(StatisticsEn_BACKGROUD);
    case EventNameForeground:
        return QString::fromLatin1(StatisticsEn_FOREGROUND);
    case EventNameFinishLaunching:
        return QString::fromLatin1(StatisticsEn_LAUNCH);
    default:
        return QString();
    }
}

// Works on the caller's own map, which comes back with "timestamp" added.
void ASCollectionData::collectionData(QVariantMap *params) { requestWithParams(params, QString(), QString()); }

void ASCollectionData::collectionData(const QVariantMap &params, int etType, int enType)
{
    // The copy takes the timestamp, leaving the caller's map as it was.
    QVariantMap copy = params;
    requestWithParams(&copy, etForType(etType), enForType(enType));
}

void ASCollectionData::collectionData(const QVariantMap &params, const QString &et, const QString &en)
{
    QVariantMap copy = params;
    requestWithParams(&copy, et, en);
}

void ASCollectionData::requestWithParams(QVariantMap *params, const QString &et, const QString &en)
{
    if (!params)
        return;
    // Printed before the timestamp is added, so the text lacks the one that is sent.
    if (mayPrintParams())
        qInfo().noquote() << QStringLiteral("拼装参数上报：%1")
                                 .arg(QNLogging::maskSecrets(PZSOJSONUtil::jsonString(*params).value_or(QString())));
    // A clock value of 1500 is stored as the text "1500" and replaces a "timestamp" the caller
    // supplied.
    params->insert(QStringLiteral("timestamp"), QString::number(QNClock::nowMs()));
    const StatisticsObject object = StatisticsObject::makeObjectWithParams(*params);
    // Names count only as a pair: et "a" with an empty en takes the branch that passes neither.
    if (!et.isEmpty() && !en.isEmpty())
        PZStatistics::sharedManager()->addStatistic(object, et, en);
    else
        PZStatistics::sharedManager()->addStatistic(object);
}

std::optional<QVariantMap> ASCollectionData::getLiefViewControllerIdentificationWithKey(const QString &key) const
{
    const QVariant entry = m_spotPageDict.value(key);
    // A missing key yields an invalid value and so nullopt; an entry that is an empty map is
    // returned and still gets reported.
    if (entry.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return entry.toMap();
}

std::optional<QVariantMap> ASCollectionData::getControlIdentificationWithKey(const QString &key) const
{
    const QVariant entry = m_spotActionDict.value(key);
    if (entry.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return entry.toMap();
}

void ASCollectionData::pageWillAppear(const QString &controllerClassName, qint64 viewTag)
{
    // Class "Home" with tag 3 looks up "Home_3". The entry is a copy, so the removals below leave
    // the table intact for the next appearance.
    auto entry = getLiefViewControllerIdentificationWithKey(QStringLiteral("%1_%2").arg(controllerClassName).arg(viewTag));
    if (!entry)
        return;
    // Only a non-empty "et" or "en" leaves the parameters; an empty one stays with them.
    const auto takeNonEmpty = [&entry](const QString &key) {
        const QString value = entry->value(key).toString();
        if (!value.isEmpty())
            entry->remove(key);
        return value;
    };
    const QString et = takeNonEmpty(QStringLiteral("et"));
    const QString en = takeNonEmpty(QStringLiteral("en"));
    requestWithParams(&*entry, et, en);
}

void ASCollectionData::buttonDidSendAction(const QString &currentControllerClassName, const QString &selectorName,
                                           qint64 buttonTag)
{
    // Class "Home", selector "tap" and tag 7 look up "Home_tap_7".
    auto entry = getControlIdentificationWithKey(
        QStringLiteral("%1_%2_%3").arg(currentControllerClassName, selectorName).arg(buttonTag));
    if (!entry)
        return;
    // Unlike for pages, "et" and "en" stay among the parameters and the record goes out without
    // separate names.
    requestWithParams(&*entry, QString(), QString());
}
