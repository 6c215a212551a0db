#include "CTMediator_QNMergeWorkBench.h"

namespace {
QVariant perform(const QString &target, const QString &action, const QVariantMap &params)
{
    return CTMediator::sharedInstance()->performTarget(target, action, params, false);
}
} // namespace

QVariant CTMediator_QNMergeWorkBench::geQNMWBAppDelegate()
{
    return perform(QStringLiteral("QNMergeWorkBench"), QStringLiteral("QNMWBAppDelegate"), {});
}
