/*
 * Forwards message calls to the QNMessageNotice target. Most go through perform(), which does not
 * keep the target object. The two observer registrations call the mediator directly and ask it to
 * cache the target, because an observer has to outlive the call that adds it. Each has a removal
 * that first tells the target to stop observing and then releases the cached object.
 */
#include "CTMediator_QNMessageNotice.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNMessageNotice::getMNMessageAppDelegate()
{
    return perform(QStringLiteral("QNMessageNotice"), QStringLiteral("MNMessageAppDelegate"), {});
}

QVariant CTMediator_QNMessageNotice::messageButton()
{
    // The result may be the mediator's fallback page instead of a button, so its kind has to be
    // checked before it is placed in a view.
    return perform(QStringLiteral("QNMessageNotice"), QStringLiteral("addMessageButton"), {});
}

QVariant CTMediator_QNMessageNotice::messageCell()
{
    return perform(QStringLiteral("QNMessageNotice"), QStringLiteral("addMessageConfigEntranceCell"), {});
}

void CTMediator_QNMessageNotice::messageNoticInitialize()
{
    // Sends no parameters and drops the result; messageNoticExit() is its counterpart under a
    // separate action.
    perform(QStringLiteral("QNMessageNotice"), QStringLiteral("messageNoticInitialize"), {});
}

void CTMediator_QNMessageNotice::messageNoticExit()
{
    perform(QStringLiteral("QNMessageNotice"), QStringLiteral("messageNoticExit"), {});
}

QVariant CTMediator_QNMessageNotice::messageConfigViewController()
{
    return perform(QStringLiteral("QNMessageNotice"), QStringLiteral("MNMessageConfigVC"), {});
}

QVariant CTMediator_QNMessageNotice::messageListViewController()
{
    return perform(QStringLiteral("QNMessageNotice"), QStringLiteral("MNMessageListVC"), {});
}

void CTMediator_QNMessageNotice::postMessageChangeNotice()
{
    perform(QStringLiteral("QNMessageNotice"), QStringLiteral("PostMessageChangeNotice"), {});
}

void CTMediator_QNMessageNotice::postNotificationForQueryWorkbenchMsgList()
{
    perform(QStringLiteral("QNMessageNotice"), QStringLiteral("PostNotificationForQueryWorkbenchMsgList"), {});
}

void CTMediator_QNMessageNotice::pushToMessageListViewController(QObject *controller)
{
    // The dictionary starts empty, so without a controller the action gets no "superController"
    // key at all. The call goes through perform(), not openPage(), so a miss is not handed to the
    // missing-page presenter.
    QVariantMap params;
    if (controller)
        CTMediatorParams::setSuperController(params, controller);
    perform(QStringLiteral("QNMessageNotice"), QStringLiteral("PushToMessageViewControllerExit"), params);
}

namespace {
// Shared by both registrations. An empty block leaves the key out, so the action can tell "no
// callback" from the missing key.
QVariantMap callbackParams(const CTMediatorBlock &block)
{
    QVariantMap params;
    if (block)
        params.insert(QStringLiteral("showReslutCallBack"), QVariant::fromValue(block));
    return params;
}
} // namespace

void CTMediator_QNMessageNotice::addMessageChangeNotice(const CTMediatorBlock &showReslutCallBack)
{
    // The final true asks the mediator to keep the target; perform() passes false and would not
    // keep the observer's owner alive.
    CTMediator::sharedInstance()->performTarget(QStringLiteral("QNMessageNotice"),
                                                QStringLiteral("AddMessageChangeNoticeObserver"),
                                                callbackParams(showReslutCallBack), true);
}

void CTMediator_QNMessageNotice::removeMessageChangeNotice()
{
    // The order matters: the observer is removed while the target is still cached, and only then
    // is the cached target released.
    perform(QStringLiteral("QNMessageNotice"), QStringLiteral("RemoveMessageChangeNoticeObserver"), {});
    CTMediator::sharedInstance()->releaseCachedTargetWithTargetName(QStringLiteral("QNMessageNotice"));
}

void CTMediator_QNMessageNotice::addObserverForWorkbenchMsgList(const CTMediatorBlock &showReslutCallBack)
{
    // Cached for the same reason as in addMessageChangeNotice(), under the same target name.
    CTMediator::sharedInstance()->performTarget(QStringLiteral("QNMessageNotice"),
                                                QStringLiteral("AddObserverForWorkbenchMsgList"),
                                                callbackParams(showReslutCallBack), true);
}

void CTMediator_QNMessageNotice::removeObserverForWorkbenchMsgList()
{
    // Removal again comes before release, since the release may drop the last hold on the target.
    perform(QStringLiteral("QNMessageNotice"), QStringLiteral("RemoveObserverForWorkbenchMsgList"), {});
    CTMediator::sharedInstance()->releaseCachedTargetWithTargetName(QStringLiteral("QNMessageNotice"));
}
