#include "ZODudDelegate.h"
#include "QNPermissionCodes.h"

#include "CTMediator_VAVIrezorir.h"
#include "ECGlobalVariable.h"
#include "ECPushDispatcher.h"
#include "ECService.h"
#include "PZDataBISDK.h"
#include "QNCommonTool.h"
#include "QNConfig.h"
#include "QNPersistedKeys.h"
#include "QNUserAuthViewModel.h"
#include "QNUserDefaults.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {
// Longest activity id and title a reminder link may carry; the reminder writes far shorter ones.
constexpr int kZODudMaxIdLength = 64;
constexpr int kZODudMaxTitleLength = 200;
} // namespace

ZODudDelegate::~ZODudDelegate() = default;

bool ZODudDelegate::applicationDidFinishLaunchingWithOptions(QObject *, const QVariantMap &)
{
    ECService::ecnetworkServiceConfig();
    PZDataBISDK::initSDKWithEnvType(int(QNConfig::sharedQNConfig().serverType()));
    return true;
}

void ZODudDelegate::applicationDidBecomeActive(QObject *)
{
    // Not at launch: the long poll's network stack (its manager, threads, the first request)
    // would be paid before the first scene is painted, for a message that can wait that long.
    ECPushDispatcher::startForApp();
}

std::optional<QVariantMap> ZODudDelegate::analysisUrl(const QString &url)
{
    const QString decoded = QUrl::fromPercentEncoding(url.toUtf8());
    const QStringList pieces = decoded.split(QStringLiteral("params="));
    if (pieces.size() < 2)
        return std::nullopt;
    QVariantMap params;
    for (const QString &item : pieces.at(1).split(QStringLiteral("&&"))) {
        const QStringList parts = item.split(QLatin1Char(':'));
        const QString key = parts.value(0);
        if (key.isEmpty())
            continue;
        // Reminder notes encode each value, so a title's ":" or "&&" cannot cut it or add a key.
        params.insert(key, QUrl::fromPercentEncoding(parts.value(1).toUtf8()));
    }
    return params;
}

QString ZODudDelegate::currentBizSign()
{
    const auto account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
    if (!account)
        return QString();
    const QVariant sign = account->value(QStringLiteral("bizSign"));
    return sign.typeId() == QMetaType::QString ? sign.toString() : QString();
}

bool ZODudDelegate::hasAuth(const QString &code)
{
    return QNPermissionCodes::holds(QNUserAuthViewModel::jurisdictionKeys(), code);
}

bool ZODudDelegate::isPlainIdentifier(const QString &text)
{
    if (text.isEmpty() || text.size() > kZODudMaxIdLength)
        return false;
    for (const QChar c : text) {
        const bool ok = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!ok)
            return false;
    }
    return true;
}

bool ZODudDelegate::applicationOpenURLOptions(QObject *, const QUrl &url, const QVariantMap &)
{
    const QString bizSign = currentBizSign();
    if (bizSign.isEmpty())
        return true;
    const auto params = analysisUrl(url.toString(QUrl::FullyEncoded));
    if (!params)
        return true;
    if (!params->contains(QStringLiteral("bizSign")) || params->value(QStringLiteral("bizSign")).toString() != bizSign)
        return true;
    const QString workbenchId = ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId();
    if (!params->contains(QStringLiteral("communityID"))
        || params->value(QStringLiteral("communityID")).toString() != workbenchId)
        return true;
    QPointer<QWidget> page = QNCommonTool::getCurrentVC();
    if (params->value(QStringLiteral("sourceType")).toString() != QLatin1String(kReminderSourceType)
        || !hasAuth(QString::fromLatin1(kGroupActivityCode)))
        return true;
    // The link names only which activity to show: the page and the keys it sets are fixed here,
    // and the id must be a plain identifier before it reaches a page that builds requests from it.
    const QString activityId = params->value(QStringLiteral("activityId")).toString();
    if (!isPlainIdentifier(activityId) || !page)
        return true;
    const QString title = params->value(QStringLiteral("title")).toString().left(kZODudMaxTitleLength);
    // The page on top when the link arrived, held weakly: gone or off screen by then, nothing opens.
    QTimer::singleShot(kOpenDelayMs, page, [page, activityId, title] {
        if (!page || !page->isVisible())
            return;
        QVariantMap parameter{{QStringLiteral("activityId"), activityId}, {QStringLiteral("title"), title}};
        CTMediator_VAVIrezorir::goToECGroupBuy_ActivityDetail(page, &parameter);
    });
    return true;
}

#include "moc_ZODudDelegate.cpp"
