#include "Target_QNOverPower.h"

#include "CTMediator.h"
#include "QNOverPowerLoginVC.h"
#include "QNOverPowerManager.h"

namespace {
QNOverPowerManager::Block overPowerBlockOf(const QVariant &value)
{
    if (!value.canConvert<CTMediatorBlock>())
        return {};
    const CTMediatorBlock block = value.value<CTMediatorBlock>();
    if (!block)
        return {};
    return [block] { block(QVariant()); };
}

QString overPowerTextOf(const QVariantMap &params, const char *key)
{
    const QVariant value = params.value(QString::fromLatin1(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}
} // namespace

QVariant Target_QNOverPower::Action_overPowerLoginVC(const QVariantMap &)
{
    return QVariant::fromValue<QObject *>(QNOverPowerLoginVC::loginVC());
}

QVariant Target_QNOverPower::Action_powerOverSwitchON(const QVariantMap &)
{
    return QVariant(QNOverPowerManager::powerOverSwitchON());
}

QVariant Target_QNOverPower::Action_beginOverPower(const QVariantMap &)
{
    QNOverPowerManager::beginOverPower();
    return {};
}

QVariant Target_QNOverPower::Action_endOverPower(const QVariantMap &)
{
    QNOverPowerManager::endOverPower();
    return {};
}

QVariant Target_QNOverPower::Action_showLogOutView(const QVariantMap &)
{
    QNOverPowerManager::showLogOutView();
    return {};
}

QVariant Target_QNOverPower::Action_overPowerLogin_logOut_success(const QVariantMap &params)
{
    QNOverPowerManager::overPowerLoginSuccess(overPowerBlockOf(params.value(QStringLiteral("loginSuccess"))),
                                              overPowerBlockOf(params.value(QStringLiteral("logOutSuccess"))));
    return {};
}

QVariant Target_QNOverPower::Action_setBaseUrl(const QVariantMap &params)
{
    if (params.isEmpty())
        return {};
    QNOverPowerManager::setBaseUrlForDev(overPowerTextOf(params, "devBaseUrl"), overPowerTextOf(params, "qaBaseUrl"),
                                         overPowerTextOf(params, "plBaseUrl"), overPowerTextOf(params, "releaseBaseUrl"));
    return {};
}

#include "moc_Target_QNOverPower.cpp"
