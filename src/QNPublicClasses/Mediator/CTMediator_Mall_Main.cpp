#include "CTMediator_Mall_Main.h"

namespace {
QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}
} // namespace

QVariant CTMediator_Mall_Main::getMallAppDelegate()
{
    return perform(QStringLiteral("Mall_Main"), QStringLiteral("Mall_MainAppDelegate"), {});
}

void CTMediator_Mall_Main::getMallConfigInfoParameter(const QVariantMap &parameter)
{
    perform(QStringLiteral("Mall_Main"), QStringLiteral("Mall_GetMallConfigInfo"), parameter);
}
