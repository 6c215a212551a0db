#include "ECGuideTaskListRead.h"

#include "QNJsonRead.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>

namespace {
using QNJsonRead::read;

// The record's fields, in the order the mapper applies them (the base's first).
enum GtlrField {
    kGtlrCellHeight,
    kGtlrCyclicQuestId,
    kGtlrTitle,
    kGtlrQuestType,
    kGtlrCustomerDataRange,
    kGtlrCustomerDataRangeDesc,
    kGtlrCompletionQuantityDesc,
    kGtlrCompletionRate,
    kGtlrBeginTime,
    kGtlrEndTime,
    kGtlrProgressStatus,
    kGtlrQuestStatus,
    kGtlrDataRange,
    kGtlrAssessType,
    kGtlrTaskProgress,
    kGtlrTaskProgressNum,
    kGtlrFieldCount
};

// The answer's keys are the record's property names.
const QHash<QString, int> &gtlrPlaces()
{
    static const QHash<QString, int> places{
        {QStringLiteral("cellHeight"), kGtlrCellHeight},
        {QStringLiteral("cyclicQuestId"), kGtlrCyclicQuestId},
        {QStringLiteral("title"), kGtlrTitle},
        {QStringLiteral("questType"), kGtlrQuestType},
        {QStringLiteral("customerDataRange"), kGtlrCustomerDataRange},
        {QStringLiteral("customerDataRangeDesc"), kGtlrCustomerDataRangeDesc},
        {QStringLiteral("completionQuantityDesc"), kGtlrCompletionQuantityDesc},
        {QStringLiteral("completionRate"), kGtlrCompletionRate},
        {QStringLiteral("beginTime"), kGtlrBeginTime},
        {QStringLiteral("endTime"), kGtlrEndTime},
        {QStringLiteral("progressStatus"), kGtlrProgressStatus},
        {QStringLiteral("questStatus"), kGtlrQuestStatus},
        {QStringLiteral("dataRange"), kGtlrDataRange},
        {QStringLiteral("assessType"), kGtlrAssessType},
        {QStringLiteral("taskProgress"), kGtlrTaskProgress},
        {QStringLiteral("taskProgressNum"), kGtlrTaskProgressNum},
    };
    return places;
}
} // namespace

ECGuideTaskListModel ECGuideTaskListRead::task(const QJsonObject &json)
{
    // One pass over the answer's keys finds every field; a search per field would look most of
    // them up in vain.
    QJsonValue v[kGtlrFieldCount];
    const QHash<QString, int> &places = gtlrPlaces();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const auto place = places.constFind(it.key());
        if (place != places.constEnd())
            v[*place] = it.value();
    }
    ECGuideTaskListModel task;
    read(v[kGtlrCellHeight], task.cellHeight);
    read(v[kGtlrCyclicQuestId], task.cyclicQuestId);
    read(v[kGtlrTitle], task.title);
    read(v[kGtlrQuestType], task.questType);
    read(v[kGtlrCustomerDataRange], task.customerDataRange);
    read(v[kGtlrCustomerDataRangeDesc], task.customerDataRangeDesc);
    read(v[kGtlrCompletionQuantityDesc], task.completionQuantityDesc);
    read(v[kGtlrCompletionRate], task.completionRate);
    read(v[kGtlrBeginTime], task.beginTime);
    // Through the setter, as the mapper writes it: the time text follows.
    if (double end = task.endTime(); read(v[kGtlrEndTime], end))
        task.setEndTime(end);
    read(v[kGtlrProgressStatus], task.progressStatus);
    read(v[kGtlrQuestStatus], task.questStatus);
    read(v[kGtlrDataRange], task.dataRange);
    read(v[kGtlrAssessType], task.assessType);
    read(v[kGtlrTaskProgress], task.taskProgress);
    read(v[kGtlrTaskProgressNum], task.taskProgressNum);
    return task;
}

ECGuideTaskListPageModel ECGuideTaskListRead::page(const QJsonObject &json)
{
    ECGuideTaskListPageModel page;
    read(json.value(QLatin1String("cellHeight")), page.cellHeight);
    // A value that is no list leaves the list empty; elements that are no record are dropped.
    if (const QJsonValue list = json.value(QLatin1String("pageList")); list.isArray()) {
        const QJsonArray array = list.toArray();
        page.pageList.reserve(array.size());
        for (const QJsonValue &element : array) {
            if (element.isObject())
                page.pageList.append(task(element.toObject()));
        }
    }
    read(json.value(QLatin1String("totalCount")), page.totalCount);
    return page;
}
