#include "ECActivityViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>

ECActivityViewModel::ECActivityViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECActivityViewModel::malformedMessage() { return QStringLiteral("活动数据格式错误，请稍后重试"); }

ECactivityInfoModelPtr ECActivityViewModel::activityAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECactivityInfoModel>(*this, row);
}

QVariantMap ECActivityViewModel::requestParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    QVariantMap query{{QStringLiteral("activityType"), 1}};
    // The tab of all activities names no status at all.
    if (status)
        query.insert(QStringLiteral("status"), *status);
    params.insert(QStringLiteral("queryParameter"), query);
    return params;
}

bool ECActivityViewModel::handleAnswer(const QJsonValue &data, bool isHeader)
{
    // A card is at least an activity's id (its detail opens with it) and status (the state the
    // card and the tabs are about), its figures numbers and its texts plain; a page without them
    // or without any data is not taken and the rows on screen stay. A missing list is no
    // activities (the empty state), a missing title an empty one, a missing total 0.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList.activityId"), QStringLiteral("pageList.status")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.activityId"), QStringLiteral("pageList.status"),
         QStringLiteral("pageList.startDate"), QStringLiteral("pageList.endDate")},
        {QStringLiteral("pageList.title"), QStringLiteral("pageList.statusDesc")}};
    if (!QNModelShape::readable<ECactivityListModel>(data, needs))
        return false;
    const auto page = QNModelMapper::map<ECactivityListModel>(data.toObject());
    totalCount = page.totalCount;
    if (isHeader)
        dataList().clear();
    for (const ECactivityInfoModel &activity : page.pageList)
        dataList().append(std::make_shared<ECactivityInfoModel>(activity));
    return true;
}

void ECActivityViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    ECPagedListSupport::postCountedWithLumexorUrl(
        this, m_requests, kListApi, requestParams(isHeader),
        [this, isHeader](const QJsonValue &data) { return handleAnswer(data, isHeader); }, totalCount,
        malformedMessage(), std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECActivityViewModel.cpp"
