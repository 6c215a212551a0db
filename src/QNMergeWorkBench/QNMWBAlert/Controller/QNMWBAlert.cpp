/*
 * Fetches a list of pop-up messages and shows them one at a time, each at most once per period of
 * its display rule once it has been answered. The fetch stores the list and raises a flag in the
 * alert sort manager, which holds sequenceStarter as the way to begin. From there
 * alertRemindOrAdvert shows the message at the shared index or passes over it, and the answer to a
 * dialog records the period and moves on through alertNext. List, index, current dialog and
 * restart flag are shared by the whole process.
 */
#include "QNMWBAlert.h"
#include "QNModelShape.h"

#include "PZButton.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"
#include "QNAdvertAlertContentView.h"
#include "PZAlertController.h"
#include "QNAlertSortManager.h"
#include "QNAppConfigRouterHelper.h"
#include "QNMWBAlertRecord.h"
#include "QNNetworkGlobal.h"
#include "QNSessionParams.h"
#include "QNMergeWorkBenchStyle.h"

#include <QJsonArray>

namespace {
// Replaced as a whole by each readable answer, even while a dialog built from the old list is
// still open.
QList<QNAdvertRemindAlertModel> QNMWBAlertModels;
quint64 QNMWBAlertIndex = 0;
// The dialog on screen, and whether a new list arrived while it was: then the sequence starts
// again from the first message once it has been answered, instead of showing a second dialog.
QPointer<QWidget> s_currentAlert;
// Set by sequenceStarter while a dialog is open and used up by the next alertNext, so one restart
// follows however many requests came in.
bool s_restartPending = false;

constexpr int kAdvertWidth = 300;
constexpr int kAdvertHeight = 460;

// A caption the server left empty is no button.
QString captionOf(const std::optional<QNAdvertRemindAlertButtonModel> &button)
{
    // A missing button and an empty caption both give a null string, which is what the isNull
    // checks in alertRemindWithModel rely on.
    return button && !button->buttonName.isEmpty() ? button->buttonName : QString();
}

void sequenceStarter()
{
    if (s_currentAlert) {
        s_restartPending = true;
    } else {
        QNMWBAlertIndex = 0;
        QNMWBAlert::alertRemindOrAdvert();
    }
    // Lowered on both paths, because the request has either been started or been noted in
    // s_restartPending.
    QNAlertSortManager::sharedManager().setNeedAlertAdvertRemind(false);
}
} // namespace

void QNMWBAlert::getCommonDialogMsg()
{
    const QNNetworkGlobal &session = QNNetworkGlobal::sharedInstance();
    QVariantMap params;
    // A null id is replaced by an empty, non-null string, so targetId is sent as text in either
    // case.
    params.insert(QStringLiteral("targetId"), session.wid().isNull() ? QStringLiteral("") : session.wid());
    params.insert(QStringLiteral("targetType"), QStringLiteral("1"));
    QNSessionParams::insertInto(params, QNSessionParams::BosId | QNSessionParams::Vid);
    const QVariantMap common{{QStringLiteral("appApiName"), QString::fromLatin1(kAppApiName)}};
    PZNetworkServiceManager::POST(QString::fromLatin1(kBusiness), QString(), QString(), params, common, true, false, 0,
                                  [](bool succeeded, const PZNetworkResponseModel &response) {
                                      // Pop-ups of other kinds are none to show: the previous list
                                      // and flags stay.
                                      if (!succeeded || !QNModelShape::readableList<QNAdvertRemindAlertModel>(response.data))
                                          return;
                                      QNMWBAlertIndex = 0;
                                      QNMWBAlertModels = QNAdvertRemindAlertModel::listFromJson(response.data.toArray());
                                      // An empty list also lowers a flag left raised by an earlier
                                      // answer.
                                      QNAlertSortManager::sharedManager().setNeedAlertAdvertRemind(
                                          !QNMWBAlertModels.isEmpty());
                                  });
    QNAlertSortManager::sharedManager().setAlertAdvertRemindBlock(&sequenceStarter);
}

void QNMWBAlert::alertRemindOrAdvert()
{
    // End of the sequence: with three messages it stops at index 3, and with an empty list at
    // once.
    if (QNMWBAlertIndex >= quint64(QNMWBAlertModels.size()))
        return;
    // Taken by value, since the dialog's callbacks outlive this call and a new fetch may replace
    // the list meanwhile.
    const QNAdvertRemindAlertModel model = QNMWBAlertModels.at(qsizetype(QNMWBAlertIndex));
    const QString rule = model.displayRule;
    const bool knownRule = rule == QLatin1String(QNAdvertRemindAlertModel::kRuleDay)
                           || rule == QLatin1String(QNAdvertRemindAlertModel::kRuleWeek)
                           || rule == QLatin1String(QNAdvertRemindAlertModel::kRuleMonth);
    const bool knownType = model.msgType == QLatin1String(QNAdvertRemindAlertModel::kMsgTypeRemind)
                           || model.msgType == QLatin1String(QNAdvertRemindAlertModel::kMsgTypeAdvert);
    const bool advertWithoutPicture =
        model.msgType == QLatin1String(QNAdvertRemindAlertModel::kMsgTypeAdvert) && model.msgContent.isEmpty();
    // A message that cannot be shown is passed over like one already answered, so the messages
    // behind it are not held up until the next fetch.
    if (!knownRule || model.alertId.isEmpty() || !knownType || advertWithoutPicture) {
        // alertNext calls back into this method, so a run of skipped messages is walked through
        // until one is shown or the list ends.
        alertNext();
        return;
    }
    const qint64 today = QNMWBAlertRecord::currentPeriodForRule(rule);
    // The recorded period equals the current one, so this message has already been answered in it.
    if (getAlertDateForAlertModel(model) == today) {
        alertNext();
        return;
    }
    // The period is fixed when the dialog opens: one left open into the next period still counts
    // for the one it opened in.
    auto finish = [model, today] { setAlertDate(today, model); };
    if (model.msgType == QLatin1String(QNAdvertRemindAlertModel::kMsgTypeRemind))
        alertRemindWithModel(model, finish);
    else
        alertAdvertWithModel(model, finish);
}

void QNMWBAlert::alertRemindWithModel(const QNAdvertRemindAlertModel &model, std::function<void()> finish)
{
    // The first button becomes cancel and the second sure; further buttons are ignored. A single
    // button therefore appears as cancel, with no sure beside it.
    const std::optional<QNAdvertRemindAlertButtonModel> first =
        model.buttons.isEmpty() ? std::nullopt : std::optional(model.buttons.at(0));
    const std::optional<QNAdvertRemindAlertButtonModel> second =
        model.buttons.size() >= 2 ? std::optional(model.buttons.at(1)) : std::nullopt;
    QString cancel = captionOf(first);
    const QString sure = captionOf(second);
    // A reminder without any caption still needs a way out on a phone, which has no Escape key.
    if (cancel.isNull() && sure.isNull())
        cancel = QString::fromUtf8(kCloseTitle);
    // The component closes itself on a press and reports the place: -2 cancel, -1 sure.
    PZAlertController *alert = PZAlertController::alertWithTitle(
        model.msgTitle.isEmpty() ? QString() : model.msgTitle, model.msgContent.isEmpty() ? QString() : model.msgContent,
        cancel, sure, [finish, first, second](PZButton *, int index) {
            if (index != PZAlertController::cancelActionIndex && index != PZAlertController::sureActionIndex)
                return;
            // Cleared before going on, because alertNext may open the next dialog right here and
            // store it in s_currentAlert; clearing afterwards would lose that one.
            s_currentAlert = nullptr;
            const std::optional<QNAdvertRemindAlertButtonModel> &button =
                index == PZAlertController::cancelActionIndex ? first : second;
            if (finish)
                finish();
            // A link interrupts the sequence: the index stays where it is, and enterWithUrl moves
            // on only if the route fails.
            if (button && !button->buttonLinkUrl.isEmpty())
                enterWithUrl(button->buttonLinkUrl);
            else
                alertNext();
        });
    s_currentAlert = alert;
}

void QNMWBAlert::alertAdvertWithModel(const QNAdvertRemindAlertModel &model, std::function<void()> finish)
{
    if (model.msgContent.isEmpty())
        return;
    auto *content = new QNAdvertAlertContentView(QRect(0, 0, kAdvertWidth, kAdvertHeight), model.msgContent);
    // Presented with the component's backdrop and its animations in and out; held for closing.
    QPointer<PZAlertController> alert = PZAlertController::alertWithAlertView(content, nullptr);
    const QString link = model.msgLinkUrl;
    // Shared by the close button and the picture tap. The guarded pointer skips the dismissal if
    // the dialog has been destroyed in the meantime.
    auto close = [alert] {
        s_currentAlert = nullptr;
        if (alert)
            alert->dismissAlertView();
    };
    // The period is recorded first, so that a restart from index 0 finds this message answered and
    // passes over it.
    content->closeButton()->setActionBlock([finish, close](PZButton *, int) {
        if (finish)
            finish();
        close();
        alertNext();
    });
    // A tap on the picture counts as an answer too, with or without a link to follow.
    content->imageTapActionBlock = [finish, close, link] {
        if (finish)
            finish();
        close();
        if (!link.isEmpty())
            enterWithUrl(link);
        else
            alertNext();
    };
    s_currentAlert = alert.data();
}

void QNMWBAlert::alertNext()
{
    // Going back to the start does not repeat answered messages: if the first two are recorded for
    // the current period, the walk from 0 stops at the third.
    if (s_restartPending) {
        s_restartPending = false;
        QNMWBAlertIndex = 0;
    } else {
        ++QNMWBAlertIndex;
    }
    alertRemindOrAdvert();
}

void QNMWBAlert::enterWithUrl(const QString &url)
{
    s_currentAlert = nullptr;
    const QVariantMap params{{QStringLiteral("comeFromType"), QStringLiteral("workbench-common-dialog")}};
    // The route is resolved with a callback, and comeFromType tells it that the page was opened
    // from this dialog.
    QNAppConfigRouterHelper::routerForChangeKeysWithPath(
        url, params, true, [](bool success, const PZAppConfigRouterItemPtr &, const QString &message) {
            if (success)
                return; // the page opens; the rest waits for the next time the workbench shows
            if (!message.isEmpty())
                PZToastPresenter::makeToastWithMessage(message);
            alertNext();
        });
}

qint64 QNMWBAlert::getAlertDateForAlertModel(const QNAdvertRemindAlertModel &model)
{
    return QNMWBAlertRecord::getAlertDateForAlertModel(model);
}

void QNMWBAlert::setAlertDate(qint64 period, const QNAdvertRemindAlertModel &model)
{
    QNMWBAlertRecord::setAlertDate(period, model);
}

QList<QNAdvertRemindAlertModel> QNMWBAlert::alertModels()
{
    return QNMWBAlertModels;
}

quint64 QNMWBAlert::alertIndex()
{
    return QNMWBAlertIndex;
}

QWidget *QNMWBAlert::currentAlert()
{
    // Null when no dialog is open, and also once the dialog has been destroyed, because the
    // guarded pointer clears itself.
    return s_currentAlert.data();
}

void QNMWBAlert::resetForTesting()
{
    QNMWBAlertModels.clear();
    QNMWBAlertIndex = 0;
    s_restartPending = false;
    // Deleted directly rather than with deleteLater, so the dialog is gone when this returns,
    // without waiting for the event loop.
    if (s_currentAlert)
        delete s_currentAlert.data();
    s_currentAlert = nullptr;
}
