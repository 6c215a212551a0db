/*
 * Forwards two calls to the Mall_Main target through perform(), which does not keep the target
 * object.
 */
#include "CTMediator_Mall_Main.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_Mall_Main::getMallAppDelegate()
{
    return perform(QStringLiteral("Mall_Main"), QStringLiteral("Mall_MainAppDelegate"), {});
}

void CTMediator_Mall_Main::getMallConfigInfoParameter(const QVariantMap &parameter)
{
    // The result is dropped, so a caller learns nothing about a miss.
    perform(QStringLiteral("Mall_Main"), QStringLiteral("Mall_GetMallConfigInfo"), parameter);
}
