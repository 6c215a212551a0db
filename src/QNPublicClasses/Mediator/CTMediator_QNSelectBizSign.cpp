#include "CTMediator_QNSelectBizSign.h"

#include "CTMediatorParams.h"
#include "QNUserDefaults.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNSelectBizSign::goToMainTabBarController(const QVariantMap &params)
{
    const QString target = QNUserDefaults::idForKey(QStringLiteral("QNStaticLibraryName")).toString();
    return perform(target, QStringLiteral("MainTabBarController"), params);
}
