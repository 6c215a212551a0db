/*
 * Loads the promoter pages through the inherited paging and refreshes the invitation count from
 * the same answer.
 */
#include "ECSprovinDetailViewModel.h"

#include "QNModelMapper.h"

ECSprovinDetailViewModel::ECSprovinDetailViewModel(QObject *parent)
    : ECCustomerRecordPaging(parent)
{
}

ECSprovinDetailPageListModelPtr ECSprovinDetailViewModel::promoterAt(qsizetype index) const
{
    return recordOfRow<ECSprovinDetailPageListModel>(index);
}

void ECSprovinDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    loadRecordPage(
        kAchievementPath, {}, QStringLiteral("paginationData"), isHeader,
        [this](const QJsonObject &answer, const QJsonObject &) {
            // Maps the whole answer instead of the page, because inviteTuikeNum lies outside
            // paginationData; the rows and total then come from the nested page.
            const auto data = QNModelMapper::map<ECSprovinDetailDataModel>(answer);
            inviteTuikeNum = data.inviteTuikeNum;
            return RecordPage{records(data.paginationData.pageList), data.paginationData.totalCount};
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECSprovinDetailViewModel.cpp"
