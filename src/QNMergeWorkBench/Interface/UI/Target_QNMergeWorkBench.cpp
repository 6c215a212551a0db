/*
 * Answers the mediator's calls into this module, each action working on its own from a parameter
 * map. Objects go out as QObject pointers inside a QVariant, which does not own them. The route
 * jump compares the requested name with one fixed page before it creates anything.
 */
#include "Target_QNMergeWorkBench.h"

#include "QNClassRegistry.h"
#include "QNDeliverParams.h"
#include "QNMWBAppDelegate.h"
#include "QNMergeTabBarController.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"

namespace {
// The module's pages a route may open. Route tables come from the server, so nothing else
// of the module is reachable this way.
const QString kScanPage = QStringLiteral("QNMWBScanController");
} // namespace

Target_QNMergeWorkBench::~Target_QNMergeWorkBench() = default;

QVariant Target_QNMergeWorkBench::Action_MainTabBarController(const QVariantMap &params)
{
    return QVariant::fromValue<QObject *>(new QNMergeTabBarController(params));
}

void Target_QNMergeWorkBench::Action_RouterJump(const QVariantMap &params)
{
    auto *nav = qobject_cast<QNNavigationViewController *>(
        params.value(QStringLiteral("navigationController")).value<QObject *>());
    const QVariant routerUrl = params.value(QStringLiteral("routerUrl"));
    if (!nav || routerUrl.typeId() != QMetaType::QString || routerUrl.toString() != kScanPage)
        return;
    QObject *object = QNClassRegistry::instance().create(kScanPage);
    auto *page = qobject_cast<QWidget *>(object);
    // The registry creates by name, so the result is tested to be a widget; anything else is
    // deleted here, and deleting null does nothing.
    if (!page) {
        delete object;
        return;
    }
    const QVariant delivered = params.value(QStringLiteral("params"));
    // Set before the push, so the page already has its parameters when it is shown. A missing or
    // non-map value is delivered as nullopt, which stays distinct from an empty map.
    QNDeliverParams::setQnDeliverParams(page, delivered.typeId() == QMetaType::QVariantMap
                                                  ? std::optional(delivered.toMap())
                                                  : std::nullopt);
    nav->pushViewController(page, true);
}

QVariant Target_QNMergeWorkBench::Action_QNMWBAppDelegate(const QVariantMap &)
{
    return QVariant::fromValue<QObject *>(new QNMWBAppDelegate());
}

void Target_QNMergeWorkBench::Action_excuteInstruction(const QVariantMap &params)
{
    QNNotificationCenter::defaultCenter().postNotificationName(QNNotificationExcuteInstruction, params);
}

#include "moc_Target_QNMergeWorkBench.cpp"
