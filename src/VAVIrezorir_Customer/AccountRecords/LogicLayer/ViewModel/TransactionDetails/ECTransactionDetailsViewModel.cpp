/*
 * Turns the tab's isGoods choice into a request path and hands the rest of a page load to the
 * inherited loadRecordPage, passing a parser for the page object.
 */
#include "ECTransactionDetailsViewModel.h"

#include "QNModelMapper.h"

ECTransactionDetailsViewModel::ECTransactionDetailsViewModel(QObject *parent)
    : ECCustomerRecordPaging(parent)
{
}

ECTransactionDetailsPageListModelPtr ECTransactionDetailsViewModel::recordAt(qsizetype row) const
{
    return recordOfRow<ECTransactionDetailsPageListModel>(row);
}

void ECTransactionDetailsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // isGoods is read at the moment of the call, so switching it affects the next load.
    loadRecordPage(
        isGoods ? kGoodsOrderPath : kConsumeOrderPath, {}, QString(), isHeader,
        [](const QJsonObject &, const QJsonObject &page) {
            const auto data = QNModelMapper::map<ECTransactionDetailsDataModel>(page);
            return RecordPage{records(data.pageList), data.totalCount};
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECTransactionDetailsViewModel.cpp"
