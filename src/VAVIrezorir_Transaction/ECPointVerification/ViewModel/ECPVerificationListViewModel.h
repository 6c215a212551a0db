#pragma once
// One tab of the self-pickup orders: loads the orders of one status page by page
// ("ec/selfPickup/queryOrderList", self-pickup deliveries only) and reloads a single order
// ("ec/selfPickup/getOrderInfo") after an operation on it. dataList holds the
// ECPVerificationListModel records in server order, one per table section. Only the answer to
// the latest list request is applied. Owned by its tab page; main thread.

#include "ECPVerificationListModel.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>

class ECPVerificationListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // Tab types, also the order status the tab asks for.
    static constexpr quint64 AwaitingStockUp = 1;
    static constexpr quint64 AwaitingVerification = 2;
    static constexpr quint64 Verified = 3;

    using SingleSuccess = std::function<void(const ECPVerificationListModelPtr &order)>;
    using SingleError = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECPVerificationListViewModel(QObject *parent = nullptr);

    quint64 pVerificationType = 0;
    qint64 totalCount = 0;
    QString orderNo; // the order orderSingleInfoSuccessBlock reloads

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    void orderSingleInfoSuccessBlock(SingleSuccess successBlock, SingleError errorBlock);
    // 80, or 82 for every goods line but the last of an order with several.
    double heightForRowAtIndexPath(const QNIndexPath &indexPath) const;

    ECPVerificationListModelPtr orderAt(qsizetype section) const;
    // The section showing the order numbered `orderNo`, or -1.
    qsizetype sectionOfOrder(const QString &orderNo) const;

    // The list request's body for a page (public for tests of the paging).
    QVariantMap listParams(bool isHeader) const;

private:
    QNLatestRequest m_listRequests;
};
