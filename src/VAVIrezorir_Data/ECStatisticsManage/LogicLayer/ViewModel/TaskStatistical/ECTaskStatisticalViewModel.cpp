/*
 * Builds the request for one day's tasks and turns each answer into row models. loadDatas draws a
 * ticket, posts requestParams and hands the answer's data to applyPage, which checks the whole
 * answer before it touches dataList or the explanation lines. A rejected answer therefore leaves
 * the earlier rows in place.
 */
#include "ECTaskStatisticalViewModel.h"

#include "AMUserInfoModel.h"
#include "ECPerformancePageAnswer.h"
#include "ECService.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kTsvBroken = QStringLiteral("任务统计数据异常，请稍后重试");

QDateTime tsvYesterday()
{
    return QNClock::now().toLocalTime().addSecs(-86400);
}
} // namespace

QString ECTaskStatisticalViewModel::yesterDay()
{
    return tsvYesterday().toString(QStringLiteral("yyyy-MM-dd"));
}

QString ECTaskStatisticalViewModel::lastDay()
{
    return tsvYesterday().toString(QStringLiteral("MM月dd日"));
}

QVariantMap ECTaskStatisticalViewModel::requestParams(bool isHeader) const
{
    // The day is worked out once, so both ends of the range fall on the same day: day D gives "D
    // 00:00:00" to "D 23:59:59". filterTime goes in unchecked, so whoever sets it must keep its
    // format.
    const QString day = filterTime.isEmpty() ? yesterDay() : filterTime;
    const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo();
    // Without a session user, or with a wid that is no number, the guide id sent is 0.
    const qint64 guide = user ? user->wid.toLongLong() : 0;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("storeId"), storeId);
    const QString pid = QNUserDefaults::strForKey(QString::fromLatin1(AMAccountPid)).value_or(QString());
    // Without a stored pid the key is left out altogether, not sent as 0.
    if (!pid.isEmpty())
        params.insert(QStringLiteral("pid"), pid.toLongLong());
    params.insert(QStringLiteral("queryParameter"),
                  QVariantMap{{QStringLiteral("startTime"), QStringLiteral("%1 00:00:00").arg(day)},
                              {QStringLiteral("endTime"), QStringLiteral("%1 23:59:59").arg(day)},
                              {QStringLiteral("guideId"), guide},
                              {QStringLiteral("status"), taskStatus},
                              {QStringLiteral("isNew"), 1}});
    return params;
}

void ECTaskStatisticalViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECTaskStatisticalViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(TaskAnalyzeApi), requestVCName(), requestParams(isHeader),
        ECPerformancePageAnswer::success(
            self.data(), ticket, kTsvBroken,
            [self, isHeader](const QJsonValue &data, bool *more) { return self->applyPage(data, isHeader, more); },
            completeBlock, errorBlock),
        ECPerformancePageAnswer::failure(self.data(), ticket, errorBlock));
}

bool ECTaskStatisticalViewModel::applyPage(const QJsonValue &data, bool isHeader, bool *haveMore)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue list = object.value(QStringLiteral("pageList"));
    // A missing or null list passes as an empty page; a value of another kind, such as an object,
    // rejects the answer.
    if (!list.isUndefined() && !list.isNull() && !list.isArray())
        return false;
    // Its figures of their kinds and its texts plain; a task without its name has an empty title.
    static const QNModelShape::Needs taskNeeds{
        {},
        {QStringLiteral("completeRate")},
        {QStringLiteral("taskName"), QStringLiteral("taskTime"), QStringLiteral("taskTarget"),
         QStringLiteral("taskCompleteDesc"), QStringLiteral("data.title"), QStringLiteral("data.value")}};
    if (list.isArray() && !(QNModelShape::rowsFit(list, ECTaskStaticalModel::staticMetaObject)
                            && QNModelShape::rowsMeet(list, taskNeeds)))
        return false;
    // This comes after the last check that can fail, so a bad refresh keeps the old rows. A later
    // page appends to what is there.
    if (isHeader)
        dataList().clear();
    for (const QJsonValue &task : list.toArray()) {
        if (task.isObject())
            dataList().append(ECTaskStaticalModel::modelWithJson(task));
    }
    // Lines that are no array count as none; texts only.
    QStringList lines;
    for (const QJsonValue &line : object.value(QStringLiteral("statiaTaskAwardDes")).toArray()) {
        if (line.isString())
            lines.append(line.toString());
    }
    // Replaced by each accepted answer, later pages included: a page without lines empties the
    // list.
    statiaTaskAwardDes = lines;
    // A total that does not parse counts as 0. It is set against all rows held so far, not this
    // page's alone: after two full pages the first argument is 20.
    const qint64 total = QNModelMapper::textOf(object.value(QStringLiteral("totalCount"))).toLongLong();
    if (haveMore)
        *haveMore = hasMorePages(dataList().size(), total);
    return true;
}

ECTaskStaticalModelPtr ECTaskStatisticalViewModel::taskAt(int row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The unchecked cast holds because applyPage appends only ECTaskStaticalModel rows; a row of
    // another type in dataList would break it.
    return std::static_pointer_cast<ECTaskStaticalModel>(dataList().at(row));
}

#include "moc_ECTaskStatisticalViewModel.cpp"
