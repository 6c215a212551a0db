/*
 * Fills two members that the page reads back: tabList from data built here, and popModel from a
 * server answer. In both cases the member is set before the success block runs, and the block
 * receives a null QVariant, so callers take the result from the member. Each callback holds a
 * QPointer to the view model and does nothing once it is gone.
 */
#include "ECGuideTaskPageViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGuideTaskPageViewModel::ECGuideTaskPageViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QJsonArray ECGuideTaskPageViewModel::tabData()
{
    // Chip statuses are a separate set from tab statuses: 1 on a tab means ended, while 1 on a
    // chip means completed.
    const auto chip = [](const char *name, int status) { return QJsonObject{{"statusDesc", QString::fromUtf8(name)}, {"status", status}}; };
    return QJsonArray{
        QJsonObject{{"status", 0}, {"statusDesc", QStringLiteral("进行中")}, {"count", 0}, {"subStatusList", QJsonArray{}}},
        QJsonObject{{"status", 1},
                    {"statusDesc", QStringLiteral("已结束")},
                    {"count", 0},
                    {"subStatusList", QJsonArray{chip("全部", 999), chip("未完成", 0), chip("已完成", 1)}}},
    };
}

void ECGuideTaskPageViewModel::requestTabSuccessBlock(SuccessBlock success, ErrorBlock)
{
    QPointer<ECGuideTaskPageViewModel> self(this);
    // With this as context object, Qt also drops the queued call if the view model is destroyed
    // before the event loop reaches it.
    QMetaObject::invokeMethod(
        this,
        [self, success] {
            if (!self)
                return;
            self->tabList = QNModelMapper::mapList<ECGuideTaskPageModel>(tabData());
            if (success)
                success(QVariant());
        },
        Qt::QueuedConnection);
}

void ECGuideTaskPageViewModel::requestPopSuccessBlock(SuccessBlock success, ErrorBlock error)
{
    QPointer<ECGuideTaskPageViewModel> self(this);
    ECService::postWithLumexorUrl(
        kRemindApi, requestVCName(), QVariantMap{{QStringLiteral("remindMsgCount"), kRemindMsgCount}},
        [self, success, error](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Without completed tasks (no list, an empty one) there is nothing to remind of: no
            // card and nothing told. Tasks to name need their count (no heading of a count the
            // answer does not hold), figures that are numbers and titles without markup.
            static const QNModelShape::Needs needs{
                {}, {QStringLiteral("totalCompletionQuestQty")}, {QStringLiteral("completionCyclicQuests.questTitle")}};
            // toObject() turns null or any other type into an empty object, so named is then false
            // and the verdict rests on readable(). One listed task without a total is an error,
            // whereas a total of 0 passes the null check.
            const QJsonObject data = response.data.toObject();
            const QJsonValue listed = data.value(QStringLiteral("completionCyclicQuests"));
            const bool named = listed.isArray() && !listed.toArray().isEmpty();
            const QJsonValue total = data.value(QStringLiteral("totalCompletionQuestQty"));
            if (!QNModelShape::readable<ECGuideTaskListPopModel>(response.data, needs)
                || (named && (total.isUndefined() || total.isNull()))) {
                const QString message = QStringLiteral("任务提醒数据格式错误");
                // The service toasts refusals, but this answer arrived as a success, so the toast
                // has to be raised here. popModel keeps its earlier value.
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                if (error)
                    error(message);
                return;
            }
            self->popModel = QNModelMapper::map<ECGuideTaskListPopModel>(response.data.toObject());
            if (success)
                success(QVariant());
        },
        [self, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && error)
                error(response.message);
        });
}

#include "moc_ECGuideTaskPageViewModel.cpp"
