#include "CTMediator_QNToStore.h"

namespace {
QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}
} // namespace

QVariant CTMediator_QNToStore::getTSToStoreAppDelegate()
{
    return perform(QStringLiteral("QNToStore"), QStringLiteral("TSAppDelegate"), {});
}

void CTMediator_QNToStore::printOrder(const QVariantMap &parameter)
{
    perform(QStringLiteral("QNToStore"), QStringLiteral("PrintOrder"), parameter);
}
