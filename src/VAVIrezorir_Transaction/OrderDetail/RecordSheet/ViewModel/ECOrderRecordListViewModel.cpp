#include "ECOrderRecordListViewModel.h"

#include "ECService.h"

#include <QPointer>

ECOrderRecordListViewModel::ECOrderRecordListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOrderRecordListViewModel::queryRows(const QString &api, const QVariantMap &params, RecordsOf records,
                                           std::function<QNBaseModelPtr(const QJsonObject &)> row,
                                           RowsBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECOrderRecordListViewModel> self(this);
    ECService::postWithLumexorUrl(
        api, requestVCName(), params,
        [self, records, row = std::move(row), successBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            QList<QNBaseModelPtr> rows;
            for (const QJsonValue &value : records(response.data))
                rows.append(row(value.toObject()));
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
