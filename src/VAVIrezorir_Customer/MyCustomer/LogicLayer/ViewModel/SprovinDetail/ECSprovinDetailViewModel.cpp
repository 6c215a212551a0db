/*
 * Loads the promoters belonging to one customer page by page, together with the invited total that
 * the answer carries beside the page. Rows are kept as shared objects in the base's data list, and
 * only the latest load may change them or call its blocks.
 */
#include "ECSprovinDetailViewModel.h"

#include "ECAccountRecordsAnswer.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QPointer>

ECSprovinDetailViewModel::ECSprovinDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECSprovinDetailPageListModelPtr ECSprovinDetailViewModel::promoterAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return {};
    // Unchecked cast, valid because loadDatas() fills the list with this type alone.
    return std::static_pointer_cast<ECSprovinDetailPageListModel>(dataList().at(index));
}

void ECSprovinDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const quint64 generation = ++m_generation;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    QPointer<ECSprovinDetailViewModel> self(this);
    ECService::postWithUrl(
        kAchievementPath, requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            // The page is nested under "paginationData". No page is taken out here, because the
            // whole object is mapped below to reach the total as well.
            if (!ECAccountRecordsAnswer::readPage(response.data, QStringLiteral("paginationData"), nullptr)) {
                ECAccountRecordsAnswer::showMalformed();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<ECSprovinDetailDataModel>(response.data.toObject());
            // Replaced by every accepted answer, further pages included, while the rows are
            // emptied only on a refresh.
            self->inviteTuikeNum = data.inviteTuikeNum;
            if (isHeader)
                self->dataList().clear();
            for (const auto &promoter : data.paginationData.pageList)
                self->dataList().append(std::make_shared<ECSprovinDetailPageListModel>(promoter));
            // 10 rows loaded of 25 answers true, so another page can be asked for.
            if (completeBlock)
                completeBlock(self->dataList().size() < data.paginationData.totalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
