#include "ECExtendTrackingListViewModel.h"

ECExtendTrackingListViewModel::ECExtendTrackingListViewModel(QObject *parent)
    : ECOrderRecordListViewModel(parent)
{
}

void ECExtendTrackingListViewModel::queryDelayReceivedRecordSuccessBlock(RowsBlock successBlock, ErrorBlock errorBlock)
{
    // The answer's data is the array of records; anything else is an empty history.
    queryRecords<ECExtendTrackingListModel>(
        QString::fromLatin1(QueryDelayReceivedRecordApi), {{QStringLiteral("orderNo"), orderNo}},
        [](const QJsonValue &data) { return data.toArray(); }, std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECExtendTrackingListViewModel.cpp"
