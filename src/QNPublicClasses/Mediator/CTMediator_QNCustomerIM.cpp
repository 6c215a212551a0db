#include "CTMediator_QNCustomerIM.h"

namespace {
QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}
} // namespace

QVariant CTMediator_QNCustomerIM::getQNCustomerIMDelegate()
{
    return perform(QStringLiteral("QNCustomerIM"), QStringLiteral("QNCustomerIMDelegate"), {});
}

QVariant CTMediator_QNCustomerIM::loadImVC(const QVariantMap &parameter)
{
    return perform(QStringLiteral("QNCustomerIM"), QStringLiteral("imVC"), parameter);
}

QVariant CTMediator_QNCustomerIM::loadImWorkbenchView()
{
    return perform(QStringLiteral("QNCustomerIM"), QStringLiteral("imWorkbenchView"), {});
}
