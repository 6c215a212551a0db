#include "ECGuideTaskListRead.h"

#include "QNJsonRead.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringView>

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

// The field an answer's key names (the record's property names), or -1: by length first, so
// a key costs a comparison or two rather than a hash.
int gtlrPlace(QStringView key)
{
    switch (key.size()) {
    case 5:
        return key == u"title" ? kGtlrTitle : -1;
    case 7:
        return key == u"endTime" ? kGtlrEndTime : -1;
    case 9:
        return key == u"questType" ? kGtlrQuestType
             : key == u"beginTime" ? kGtlrBeginTime
             : key == u"dataRange" ? kGtlrDataRange
                                   : -1;
    case 10:
        return key == u"cellHeight" ? kGtlrCellHeight : key == u"assessType" ? kGtlrAssessType : -1;
    case 11:
        return key == u"questStatus" ? kGtlrQuestStatus : -1;
    case 12:
        return key == u"taskProgress" ? kGtlrTaskProgress : -1;
    case 13:
        return key == u"cyclicQuestId" ? kGtlrCyclicQuestId : -1;
    case 14:
        return key == u"completionRate" ? kGtlrCompletionRate : key == u"progressStatus" ? kGtlrProgressStatus : -1;
    case 15:
        return key == u"taskProgressNum" ? kGtlrTaskProgressNum : -1;
    case 17:
        return key == u"customerDataRange" ? kGtlrCustomerDataRange : -1;
    case 21:
        return key == u"customerDataRangeDesc" ? kGtlrCustomerDataRangeDesc : -1;
    case 22:
        return key == u"completionQuantityDesc" ? kGtlrCompletionQuantityDesc : -1;
    default:
        return -1;
    }
}
} // namespace

ECGuideTaskListModel ECGuideTaskListRead::task(const QJsonObject &json)
{
    // One pass over the answer's keys finds every field; a search per field would look most of
    // them up in vain.
    QJsonValue v[kGtlrFieldCount];
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (const int place = gtlrPlace(it.key()); place >= 0)
            v[place] = it.value();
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
