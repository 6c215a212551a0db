#include "ECStatisticsShopGuideTaskListViewModel.h"

#include "ECService.h"
#include "ECShopGuideTaskStatistisViewModel.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

ECStatisticsShopGuideTaskListViewModel::ECStatisticsShopGuideTaskListViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

int ECStatisticsShopGuideTaskListViewModel::numberOfRowsInSection(int) const
{
    return int(dataList().size()) + 1;
}

ECShoppGuideTaskListModelPtr ECStatisticsShopGuideTaskListViewModel::guideAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECShoppGuideTaskListModel>(dataList().at(index));
}

QVariantMap ECStatisticsShopGuideTaskListViewModel::requestParams(bool isHeader) const
{
    const auto direction = [](const QString &sort) { return sort.isEmpty() ? QStringLiteral("ASC") : sort; };
    QVariantMap query;
    ECStatisticsGuidePeriodParams::addPeriod(query, guideFiltrateModel, "startTime", "endTime");
    QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                       {QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size())},
                       {QStringLiteral("storeId"), storeId},
                       {QStringLiteral("orderBy"),
                        QVariantList{QVariantMap{{QStringLiteral("field"), QStringLiteral("taskFinishNum")},
                                                 {QStringLiteral("sort"), direction(sortFinishNum)}},
                                     QVariantMap{{QStringLiteral("field"), QStringLiteral("finishRate")},
                                                 {QStringLiteral("sort"), direction(sortFinishRate)}}}},
                       {QStringLiteral("queryParameter"), query}};
    ECShopGuideTaskStatistisViewModel::insertPid(params);
    return params;
}

void ECStatisticsShopGuideTaskListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECStatisticsShopGuideTaskListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(AssessGuideListApi), requestVCName(), requestParams(isHeader),
        [self, ticket, isHeader, completeBlock](const QNResponse &response) {
            if (!self || !ticket.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            if (isHeader)
                self->dataList().clear();
            for (const QJsonValue &row : data.value(QStringLiteral("pageList")).toArray()) {
                if (row.isObject())
                    self->dataList().append(std::make_shared<ECShoppGuideTaskListModel>(
                        QNModelMapper::map<ECShoppGuideTaskListModel>(row.toObject())));
            }
            const qint64 total = qint32(QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong());
            if (completeBlock)
                completeBlock(hasMorePages(self->dataList().size(), total));
        },
        [self, ticket, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (!self || !ticket.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECStatisticsShopGuideTaskListViewModel.cpp"
