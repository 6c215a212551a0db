#pragma once
// The orders of an appointment's customer at its store, page by page
// ("ec/book/queryRelatedOrderList"), and the saving of the visit as came and placed orders with
// the chosen ones ("ec/book/dealWithBook": their numbers in the order chosen and the sum of their
// amounts, exact to the cent). dataList holds ECAsstOrderListDataInfo rows. Owned by the
// associated-order page; main thread; only the latest page answer is applied.

#include "ECAsstOrderListDataInfo.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QVariantMap>

#include <functional>

class ECAsstOrderListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using Block = std::function<void()>;

    static constexpr const char *kRelatedOrderPath = "ec/book/queryRelatedOrderList";

    Q_INVOKABLE explicit ECAsstOrderListViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;       // the customer (0 while unset)
    qint64 storeId = 0;        // the appointment's store (0 while unset)
    qint64 reserveOrderId = 0; // the appointment; left out of the save while 0

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The loaded orders, in list order.
    QList<ECAsstOrderListDataInfoPtr> orders() const;

    // The save's business parameters for `selected` (in the order given).
    QVariantMap dealParams(const QList<ECAsstOrderListDataInfoPtr> &selected) const;
    void allreadyTSAsstOrderList(const QList<ECAsstOrderListDataInfoPtr> &selected, Block successBlock,
                                 Block failBlock);

private:
    QNLatestRequest m_requests;
};
