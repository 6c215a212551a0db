/*
 * Forwards one call to the QNMergeWorkBench target through perform() and returns its result
 * unchanged.
 */
#include "CTMediator_QNMergeWorkBench.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNMergeWorkBench::geQNMWBAppDelegate()
{
    return perform(QStringLiteral("QNMergeWorkBench"), QStringLiteral("QNMWBAppDelegate"), {});
}
