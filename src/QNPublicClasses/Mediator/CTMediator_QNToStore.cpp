/*
 * Forwards two calls to the QNToStore target through perform().
 */
#include "CTMediator_QNToStore.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNToStore::getTSToStoreAppDelegate()
{
    return perform(QStringLiteral("QNToStore"), QStringLiteral("TSAppDelegate"), {});
}

void CTMediator_QNToStore::printOrder(const QVariantMap &parameter)
{
    // The dictionary is passed on unchanged and the result is dropped.
    perform(QStringLiteral("QNToStore"), QStringLiteral("PrintOrder"), parameter);
}
