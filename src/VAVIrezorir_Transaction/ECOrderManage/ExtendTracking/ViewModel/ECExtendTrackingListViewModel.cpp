/*
 * Fetches an order's extension history with one POST and keeps it as typed records for the sheet's
 * rows. The caller sets orderNo first, since the request reads it when it is sent. On success the
 * whole list is replaced before the callback runs, so recordAt already matches the new rows.
 */
#include "ECExtendTrackingListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>


ECExtendTrackingListViewModel::ECExtendTrackingListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

const ECExtendTrackingListModel *ECExtendTrackingListViewModel::recordAt(qsizetype row) const
{
    // An index outside the list gives null. The pointer is borrowed from the list, so don't keep
    // it across a reload.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // Only this view model fills the list, with records.
    return static_cast<const ECExtendTrackingListModel *>(dataList().at(row).get());
}

void ECExtendTrackingListViewModel::queryDelayReceivedRecordSuccessBlock(
    std::function<void(const QList<QNBaseModelPtr> &)> successBlock, std::function<void(const QString &)> errorBlock)
{
    QPointer<ECExtendTrackingListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryDelayReceivedRecordApi), requestVCName(), {{QStringLiteral("orderNo"), orderNo}},
        [self, successBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            QList<QNBaseModelPtr> rows;
            // Anything but an array of records is an empty history.
            for (const QJsonValue &value : response.data.toArray()) {
                rows.append(std::make_shared<ECExtendTrackingListModel>(
                    QNModelMapper::map<ECExtendTrackingListModel>(value.toObject())));
            }
            self->setDataList(rows);
            if (successBlock)
                successBlock(self->dataList());
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // A failure leaves the list as it was and passes on only the server's message.
            if (errorBlock)
                errorBlock(response.message);
        });
}
