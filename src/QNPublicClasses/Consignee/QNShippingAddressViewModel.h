#pragma once
// The data side of the shipping-address list: one customer's addresses loaded a page at a time
// by the server's cursor, and the chosen one (the default address, or the one chosen before).
// Shows nothing: each load ends in one completion. Owned by its list page; main thread.

#include "QNBaseViewModel.h"
#include "QNShippingAddressModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

using QNShippingAddressModelPtr = std::shared_ptr<QNShippingAddressModel>;

// One row of the list as the paged base keeps it; the address itself is `address`.
struct QNShippingAddressRowModel : QNBaseModel
{
    QNShippingAddressModel address;
};

class QNShippingAddressViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNShippingAddressViewModel(QObject *parent = nullptr);

    QString customerWid; // required: every load sends it
    QString addressId;   // the address chosen before, preselected
    QString productId;
    QString productInstanceId;
    QString productVersionId;
    // The chosen address: the record of one of the rows (the same object), or none.
    QNShippingAddressModelPtr selectedMode;

    // The record of row `index` (sharing the row's lifetime), or none when out of range.
    QNShippingAddressModelPtr addressAt(qsizetype index) const;

    // First page on refresh, else the next one (never without the server's cursor: then it
    // completes at once with no more pages). Answers to an older call are dropped.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // productId, productInstanceId and productVersionId, each only when set.
    QVariantMap basicInfo() const;

    // The cursor as last received (JSON null marks the last page); none before.
    std::optional<QJsonValue> nextScrollIndex() const { return m_nextScrollIndex; }

private:
    std::optional<QJsonValue> m_nextScrollIndex;
    QNLatestRequest m_listRequests;
};
