/*
 * Loads one customer's transaction records page by page, from the goods or the consumption path as
 * isGoods says. Accepted answers are mapped and appended as shared rows; a malformed one is shown
 * to the user and reported through the error block, leaving the rows alone.
 */
#include "ECTransactionDetailsViewModel.h"

#include "ECAccountRecordsAnswer.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QPointer>

ECTransactionDetailsViewModel::ECTransactionDetailsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECTransactionDetailsPageListModelPtr ECTransactionDetailsViewModel::recordAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return {};
    return std::static_pointer_cast<ECTransactionDetailsPageListModel>(dataList().at(row));
}

void ECTransactionDetailsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Makes every earlier load stale; its answer is then dropped without a block being called.
    const quint64 generation = ++m_generation;
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    QPointer<ECTransactionDetailsViewModel> self(this);
    // isGoods is read once, at sending. After changing it, start a refresh: that drops the running
    // answer and keeps the two kinds of record out of one list.
    ECService::postWithUrl(
        isGoods ? kGoodsOrderPath : kConsumeOrderPath, requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            QJsonObject page;
            if (!ECAccountRecordsAnswer::readPage(response.data, QString(), &page)) {
                ECAccountRecordsAnswer::showMalformed();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<ECTransactionDetailsDataModel>(page);
            if (isHeader)
                self->dataList().clear();
            for (const auto &record : data.pageList)
                self->dataList().append(std::make_shared<ECTransactionDetailsPageListModel>(record));
            // Compared after appending: 30 rows of 30 answers false and ends the paging.
            if (completeBlock)
                completeBlock(self->dataList().size() < data.totalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
