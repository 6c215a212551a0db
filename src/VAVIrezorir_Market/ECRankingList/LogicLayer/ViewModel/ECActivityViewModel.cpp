#include "ECActivityViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECActivityViewModel::ECActivityViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECActivityViewModel::malformedMessage() { return QStringLiteral("活动数据格式错误，请稍后重试"); }

ECactivityInfoModelPtr ECActivityViewModel::activityAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return {};
    return std::static_pointer_cast<ECactivityInfoModel>(dataList().at(row));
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
    // No data is an empty page; data or a list of the wrong shape is not trusted and the rows
    // on screen stay.
    if (!(data.isUndefined() || data.isNull() || data.isObject()))
        return false;
    const QJsonValue list = data.toObject().value(QStringLiteral("pageList"));
    if (!(list.isUndefined() || list.isNull() || list.isArray()))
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
    const quint64 generation = ++m_generation;
    QPointer<ECActivityViewModel> self(this);
    ECService::postWithLumexorUrl(
        kListApi, requestVCName(), requestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            if (!self->handleAnswer(response.data, isHeader)) {
                QNSVP::showSVPWithType(2, malformedMessage(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (completeBlock)
                completeBlock(self->dataList().size() < self->totalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
