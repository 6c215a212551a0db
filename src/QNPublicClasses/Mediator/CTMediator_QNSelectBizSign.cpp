#include "CTMediator_QNSelectBizSign.h"

#include "QNUserDefaults.h"

namespace {
QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}
} // namespace

QVariant CTMediator_QNSelectBizSign::goToMainTabBarController(const QVariantMap &params)
{
    const QString target = QNUserDefaults::idForKey(QStringLiteral("QNStaticLibraryName")).toString();
    return perform(target, QStringLiteral("MainTabBarController"), params);
}
