#include "ECExtendTrackingListViewModel.h"

#include "QNModelShape.h"

ECExtendTrackingListViewModel::ECExtendTrackingListViewModel(QObject *parent)
    : ECOrderRecordListViewModel(parent)
{
}

void ECExtendTrackingListViewModel::queryDelayReceivedRecordSuccessBlock(RowsBlock successBlock, ErrorBlock errorBlock)
{
    // The answer's data is the array of records; none is an empty history. A record is its
    // wording and its time, the wording shown by a label that renders markup.
    queryRecords<ECExtendTrackingListModel>(
        QString::fromLatin1(QueryDelayReceivedRecordApi), {{QStringLiteral("orderNo"), orderNo}},
        [](const QJsonValue &data) { return data.toArray(); },
        [](const QJsonValue &data) {
            if (data.isUndefined() || data.isNull())
                return false;
            static const QNModelShape::Needs needs{{QStringLiteral("operationContext"), QStringLiteral("operationTime")},
                                                   {QStringLiteral("operationTime")},
                                                   {QStringLiteral("operationContext")}};
            return QNModelShape::readableList<ECExtendTrackingListModel>(data, needs);
        },
        QStringLiteral("收货延长记录数据有误，请稍后重试"), std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECExtendTrackingListViewModel.cpp"
