/*
 * Sends one request and turns its answer into rows: the data is judged first, then each record
 * goes through the row maker, and the finished list replaces dataList.
 */
#include "ECOrderRecordListViewModel.h"

#include "ECService.h"

#include <QPointer>

ECOrderRecordListViewModel::ECOrderRecordListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOrderRecordListViewModel::queryRows(const QString &api, const QVariantMap &params, RecordsOf records,
                                           Readable readable, const QString &unreadableText,
                                           std::function<QNBaseModelPtr(const QJsonObject &)> row,
                                           RowsBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECOrderRecordListViewModel> self(this);
    ECService::postWithLumexorUrl(
        api, requestVCName(), params,
        [self, records, readable, unreadableText, row = std::move(row), successBlock,
         errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!readable(response.data)) {
                // The rows shown stay; none are made of what could not be read.
                self->noteUnreadableAnswer();
                // Calling an empty std::function throws, so each block is tested first.
                if (errorBlock)
                    errorBlock(unreadableText);
                return;
            }
            QList<QNBaseModelPtr> rows;
            // A value that is not an object becomes an empty one and still makes a row; no records
            // at all is a success with an empty list.
            for (const QJsonValue &value : records(response.data))
                rows.append(row(value.toObject()));
            // Stored before the success block runs, so that rowAt already finds the new rows
            // there.
            self->setDataList(rows);
            if (successBlock)
                successBlock(self->dataList());
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECOrderRecordListViewModel.cpp"
