#include "CTMediator_VAVIrezorir_Transaction.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::openPage;
} // namespace

void CTMediator_VAVIrezorir_Transaction::selectCustomer(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("SelectCustomer"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoOpenMembersResult(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("OpenMembersResult"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoOpenMembersAddData(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("OpenMembersAddData"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoGoodsDetailH5(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("NRGoodsDetailH5"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoParticipatingGoods(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("ParticipatingGoodsList"), CTMediatorParams::inPlace(parameter, controller));
}
