#include "CTMediator_QNSelectBizSign.h"

#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}
} // namespace

QVariant CTMediator_QNSelectBizSign::goToMainTabBarController(const QVariantMap &params)
{
    const QString target = QNUserDefaults::idForKey(QString::fromLatin1(QNStaticLibraryName)).toString();
    return perform(target, QStringLiteral("MainTabBarController"), params);
}
