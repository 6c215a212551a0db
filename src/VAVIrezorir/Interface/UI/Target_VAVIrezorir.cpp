#include "Target_VAVIrezorir.h"

#include "ECGlobalVariable.h"
#include "ECMainTabBarController.h"
#include "ZODudDelegate.h"

Target_VAVIrezorir::~Target_VAVIrezorir() = default;

QVariant Target_VAVIrezorir::Action_MainTabBarController(const QVariantMap &params)
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    global.isPlug_in = false;
    return QVariant::fromValue<QObject *>(new ECMainTabBarController(params));
}

QVariant Target_VAVIrezorir::Action_ZODudDelegate(const QVariantMap &)
{
    return QVariant::fromValue<QObject *>(new ZODudDelegate());
}
