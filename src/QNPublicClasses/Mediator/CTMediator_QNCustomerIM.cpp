/*
 * Forwards three calls to the QNCustomerIM target through perform(), returning whatever the action
 * answers.
 */
#include "CTMediator_QNCustomerIM.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNCustomerIM::getQNCustomerIMDelegate()
{
    return perform(QStringLiteral("QNCustomerIM"), QStringLiteral("QNCustomerIMDelegate"), {});
}

QVariant CTMediator_QNCustomerIM::loadImVC(const QVariantMap &parameter)
{
    // The dictionary is passed as given, without a "superController" key being added, and a miss
    // does not reach the missing-page presenter.
    return perform(QStringLiteral("QNCustomerIM"), QStringLiteral("imVC"), parameter);
}

QVariant CTMediator_QNCustomerIM::loadImWorkbenchView()
{
    return perform(QStringLiteral("QNCustomerIM"), QStringLiteral("imWorkbenchView"), {});
}
