/*
 * Asks for the workbench permissions again whenever the application becomes active and the stored
 * account belongs to the main application.
 */
#include "QNMWBAppDelegate.h"

#include "QNNetworkService.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

QNMWBAppDelegate::~QNMWBAppDelegate() = default;

bool QNMWBAppDelegate::applicationDidFinishLaunchingWithOptions(QObject *, const QVariantMap &)
{
    return true;
}

void QNMWBAppDelegate::applicationDidBecomeActive(QObject *)
{
    const std::optional<QVariantMap> account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
    // An account without a bizSign reads as an empty string and is skipped too.
    if (!account || account->value(QStringLiteral("bizSign")).toString() != QLatin1String("KJMainApp"))
        return;
    QNNetworkService::getMergeWorkBenchAuthWithFinished([](bool, const QString &) {});
}

#include "moc_QNMWBAppDelegate.cpp"
