/*
 * Opens the logistics, data tab and phone number pages from a copy of the caller's dictionary with
 * the controller added. The caller's dictionary is const and stays unchanged, so one can be reused
 * for several calls, unlike with the pointer-taking methods elsewhere.
 */
#include "CTMediator_VAVIrezorir_GroupBuy.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::openPage;
} // namespace

void CTMediator_VAVIrezorir_GroupBuy::goToECLogistics(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("Logistics"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir_GroupBuy::goToGroupBugDataTabVC(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("DataTabVC"), CTMediatorParams::copy(parameter, controller));
}

void CTMediator_VAVIrezorir_GroupBuy::goToAM_UpdatePhoneNumber(QObject *controller, const QVariantMap &parameter)
{
    openPage(QStringLiteral("VAVIrezorir"), QStringLiteral("UpdatePhoneNumber"), CTMediatorParams::copy(parameter, controller));
}
