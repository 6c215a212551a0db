#pragma once
// The read-only detail of one self-pickup order ("ec/selfPickup/queryOrderDetail"): the order as
// the server sends it and its information rows grouped into table sections (a row with
// upSpacing above 0 opens a section; rows ahead of the first such row form the first). Only the
// answer to the latest load is applied; a failed load leaves everything as it was. Owned by its
// page; main thread.

#include "ECOrderModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ECPVerificationDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(QObject *)>; // always handed nullptr
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECPVerificationDetailViewModel(QObject *parent = nullptr);

    QString orderNo;
    std::optional<QString> selfPickupOrderId; // sent only when set
    ECOrderModelPtr orderDetail;
    QList<QNCommonCellSection> sepArray;

    void loadOrderdetaiSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    void sepData();
    static QList<QNCommonCellSection> sepdataBySpace(const QList<QNCommonCellModelPtr> &rows);
    // The logistics number: the city delivery's for delivery type 2, else the first logistics
    // order's; empty when there is none.
    QString deliveryNo() const;

private:
    QNLatestRequest m_loadRequests;
};
