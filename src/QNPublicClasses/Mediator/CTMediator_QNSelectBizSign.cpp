/*
 * Opens the main tab bar of whichever target name the user defaults hold.
 */
#include "CTMediator_QNSelectBizSign.h"

#include "QNPersistedKeys.h"
#include "CTMediatorParams.h"
#include "QNUserDefaults.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNSelectBizSign::goToMainTabBarController(const QVariantMap &params)
{
    // Read on each call, so a changed setting takes effect the next time.
    const QString target = QNUserDefaults::idForKey(QString::fromLatin1(QNStaticLibraryName)).toString();
    return perform(target, QStringLiteral("MainTabBarController"), params);
}
