/*
 * Reaches the customer module for the goods side: the tip goes through perform with the caller's
 * dictionary as it is and no controller, while the customer picker is opened as a page with the
 * controller added.
 */
#include "CTMediator_VAVIrezorir_Goods.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::openPage;
using CTMediatorParams::perform;
} // namespace

void CTMediator_VAVIrezorir_Goods::showCustomer_TipInfoPop(const QVariantMap &parameter)
{
    perform(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("customerTipInfoPop"), parameter);
}

void CTMediator_VAVIrezorir_Goods::gotoECCustomer_SelectCustomer(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("GoodsSelectCustomer"), CTMediatorParams::inPlace(parameter, controller));
}
