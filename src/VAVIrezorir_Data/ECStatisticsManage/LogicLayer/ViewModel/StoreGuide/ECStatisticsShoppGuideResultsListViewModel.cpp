#include "ECStatisticsShoppGuideResultsListViewModel.h"

#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECStatisticsShoppGuideResultsListViewModel::ECStatisticsShoppGuideResultsListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECStatisticsShoppGuideResultsListViewModel::setShoppGuideType(quint64 type)
{
    m_shoppGuideType = type;
    m_hasSalesTarget = type == 0 || type == 2;
    m_hasUnit = type == 0 || type == 1;
}

int ECStatisticsShoppGuideResultsListViewModel::numberOfRowsInSection(int, bool isShopper) const
{
    return int(dataList().size()) + 1 + (isShopper ? 0 : 1);
}

ECStatisticsShoppGuideResultsListModelPtr ECStatisticsShoppGuideResultsListViewModel::guideAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECStatisticsShoppGuideResultsListModel>(dataList().at(index));
}

void ECStatisticsShoppGuideResultsListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = ECStatisticsGuidePeriodParams::performanceParams(guideFiltrateModel);
    params.insert(QStringLiteral("pageSize"), kPageSize);
    params.insert(QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size()));
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECStatisticsShoppGuideResultsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(PerformListPath), requestVCName(), params,
        [self, ticket, isHeader, completeBlock](const QNResponse &response) {
            if (!self || !ticket.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            if (isHeader)
                self->dataList().clear();
            // No setting in the answer reads 0: target and commission; a negative one, read
            // unsigned, is none of the known settings: neither target nor commission.
            self->setShoppGuideType(quint64(QNModelMapper::textOf(data.value(QStringLiteral("shopGuideSetting"))).toLongLong()));
            const QJsonObject pagination = data.value(QStringLiteral("paginationData")).toObject();
            for (const QJsonValue &row : pagination.value(QStringLiteral("pageList")).toArray()) {
                if (row.isObject())
                    self->dataList().append(std::make_shared<ECStatisticsShoppGuideResultsListModel>(
                        QNModelMapper::map<ECStatisticsShoppGuideResultsListModel>(row.toObject())));
            }
            const qint64 total = QNModelMapper::textOf(pagination.value(QStringLiteral("totalCount"))).toLongLong();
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

#include "moc_ECStatisticsShoppGuideResultsListViewModel.cpp"
