/*
 * Opens order, rights, goods and reward pages through the mediator, adding the controller to the
 * caller's own dictionary, and separately answers whether a permission code is held. The
 * permission check calls no module: it reads the stored text on each call, so a change in storage
 * shows at the next check.
 */
#include "CTMediator_VAVIrezorir_Data.h"
#include "QNPermissionCodes.h"

#include "CTMediatorParams.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
using CTMediatorParams::openPage;
} // namespace

void CTMediator_VAVIrezorir_Data::goToECOrderDetail(QObject *controller, QVariantMap *parameter)
{
    // The same target and action as CTMediator_VAVIrezorir_Market::goToTransaction_orderDetail, so
    // a renamed action has to change in both.
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderDetail"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Data::goToECRightDetail(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("rightDetail"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Data::gotoECGoods_PurchaseGoods(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("PurchaseGoods"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Data::gotoECData_RewardAccountDetail(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("RewardAccountDetail"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Data::gotoECData_SettlementRecord(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Data"), QStringLiteral("SettlementRecord"), CTMediatorParams::inPlace(parameter, controller));
}

bool CTMediator_VAVIrezorir_Data::hasAuthCode(const QString &code)
{
    // Decided before storage is read, so an entry without a code passes even when no permissions
    // are stored.
    if (code.isEmpty())
        return true;
    const std::optional<QString> stored = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    // The optional is tested before it is dereferenced; with nothing stored, a non-empty code
    // gives false.
    return stored && QNPermissionCodes::holds(*stored, code);
}
