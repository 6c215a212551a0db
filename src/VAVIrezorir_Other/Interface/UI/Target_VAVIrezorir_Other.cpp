/*
 * Two mediator entries end in the same push of the task record centre: one takes page and
 * parameters from its caller, the other accepts a single route and passes empty parameters.
 */
#include "Target_VAVIrezorir_Other.h"

#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"

#include <QWidget>

namespace {
const QString kTargetCentrePage = QStringLiteral("ECTaskRecordCenterController");
} // namespace

void Target_VAVIrezorir_Other::Action_TaskRecordCenter(const QVariantMap &params)
{
    // A missing key and an object that is not a widget both give null here, so the call ends
    // without a push.
    auto *from = qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
    if (!from)
        return;
    QNJumpVCViewModel::viewController(from, kTargetCentrePage, params);
}

void Target_VAVIrezorir_Other::Action_RouterJump(const QVariantMap &params)
{
    auto *nav = qobject_cast<QNNavigationViewController *>(
        params.value(QStringLiteral("navigationController")).value<QObject *>());
    const QVariant routerUrl = params.value(QStringLiteral("routerUrl"));
    // Route tables come from the server: they reach the centre and nothing else here.
    if (!nav || routerUrl.typeId() != QMetaType::QString || routerUrl.toString() != kTargetCentrePage)
        return;
    // A navigation controller without a top page has nothing to push from.
    QWidget *top = nav->topViewController();
    if (!top)
        return;
    QNJumpVCViewModel::viewController(top, kTargetCentrePage, QVariantMap());
}

#include "moc_Target_VAVIrezorir_Other.cpp"
