/*
 * Fetches the state log of one freight insurance with one POST and keeps it as typed entries, in
 * the order received. Set insuranceNo before the query, as it is read when the request is sent.
 * The list is replaced before the success callback runs, so entryAt can be used inside it.
 */
#include "ECFreightInsuranceListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECFreightInsuranceListViewModel::ECFreightInsuranceListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

const ECFreightInsuranceListModel *ECFreightInsuranceListViewModel::entryAt(qsizetype row) const
{
    // Null for a row outside the list. The entry belongs to the list, and a new query's result may
    // free it.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // Only this view model fills the list, with log entries.
    return static_cast<const ECFreightInsuranceListModel *>(dataList().at(row).get());
}

void ECFreightInsuranceListViewModel::queryFreightInsuranceInfoSuccessBlock(
    std::function<void(const QList<QNBaseModelPtr> &)> successBlock, std::function<void(const QString &)> errorBlock)
{
    QPointer<ECFreightInsuranceListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryFreightInsuranceInfoApi), requestVCName(), {{QStringLiteral("insuranceNo"), insuranceNo}},
        [self, successBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            QList<QNBaseModelPtr> rows;
            // The log sits one level down, under "insuranceLogs". If the data is no object or the
            // key is missing or not an array, the conversions yield an empty array and the list is
            // cleared without an error.
            for (const QJsonValue &value : response.data.toObject().value(QStringLiteral("insuranceLogs")).toArray())
                rows.append(std::make_shared<ECFreightInsuranceListModel>(
                    QNModelMapper::map<ECFreightInsuranceListModel>(value.toObject())));
            self->setDataList(rows);
            if (successBlock)
                successBlock(self->dataList());
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // On failure the earlier entries stay in place.
            if (errorBlock)
                errorBlock(response.message);
        });
}
