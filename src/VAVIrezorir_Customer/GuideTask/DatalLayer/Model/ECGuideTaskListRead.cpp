#include "ECGuideTaskListRead.h"

#include "QNJsonRead.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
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

// The places of a record's keys, in the record's order, with the keys themselves. The records of
// one page carry the same keys in the same order: each next record's keys are compared with
// these where they stand, which makes no string of them (making a string of each key and
// looking it up was most of a record's reading).
class GtlrKeyOrder
{
public:
    // The record's values by field, into `v`; the record's own order is learnt when it differs.
    void take(const QJsonObject &json, QJsonValue (&v)[kGtlrFieldCount]);

private:
    QList<QCborValue> m_keys;
    QList<int> m_places; // the field of each key; -1 for keys the list does not read
};

void GtlrKeyOrder::take(const QJsonObject &json, QJsonValue (&v)[kGtlrFieldCount])
{
    // The same data as the object's, seen as a map whose keys are values: no copy is made.
    const QCborMap keys = QCborMap::fromJsonObject(json);
    if (keys.size() == m_keys.size()) {
        qsizetype i = 0;
        auto key = keys.constBegin();
        for (auto it = json.constBegin(); it != json.constEnd(); ++it, ++key, ++i) {
            if (key.key().compare(m_keys.at(i)) != 0)
                break;
            if (const int place = m_places.at(i); place >= 0)
                v[place] = it.value();
        }
        if (i == m_keys.size())
            return;
    }
    m_keys.clear();
    m_places.clear();
    m_keys.reserve(keys.size());
    m_places.reserve(keys.size());
    auto key = keys.constBegin();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it, ++key) {
        const int place = gtlrPlace(it.key());
        m_keys.append(key.key());
        m_places.append(place);
        if (place >= 0)
            v[place] = it.value();
    }
}

ECGuideTaskListModel gtlrTask(const QJsonObject &json, GtlrKeyOrder &order)
{
    QJsonValue v[kGtlrFieldCount];
    order.take(json, v);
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
} // namespace

ECGuideTaskListModel ECGuideTaskListRead::task(const QJsonObject &json)
{
    GtlrKeyOrder order;
    return gtlrTask(json, order);
}

ECGuideTaskListPageModel ECGuideTaskListRead::page(const QJsonObject &json)
{
    ECGuideTaskListPageModel page;
    read(json.value(QLatin1String("cellHeight")), page.cellHeight);
    // A value that is no list leaves the list empty; elements that are no record are dropped.
    if (const QJsonValue list = json.value(QLatin1String("pageList")); list.isArray()) {
        const QJsonArray array = list.toArray();
        page.pageList.reserve(array.size());
        GtlrKeyOrder order;
        for (const QJsonValue &element : array) {
            if (element.isObject())
                page.pageList.append(gtlrTask(element.toObject(), order));
        }
    }
    read(json.value(QLatin1String("totalCount")), page.totalCount);
    return page;
}
