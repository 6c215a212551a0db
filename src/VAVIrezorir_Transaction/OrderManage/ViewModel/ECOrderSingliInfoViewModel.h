#pragma once
// Re-reads one order after a page changed it, so the list can replace or drop that order. One
// instance serves every order of a page: an answer is dropped only when a later re-read of the
// same order was sent, so quick refreshes of two orders both arrive. Owned by its page; main thread.

#include "ECStoreContext.h"
#include "ECOrderModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QHash>
#include <QString>

#include <functional>

class ECOrderSingliInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    ECStoreContext store; // the store of the list asking
    using SuccessBlock = std::function<void(const ECOrderModelPtr &order)>;
    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECOrderSingliInfoViewModel(QObject *parent = nullptr);

    QString orderNo;
    QString ecBizStoreId; // a store search's store
    qint64 searchType = 0;

    // The body of the re-read.
    QVariantMap singleRequestParams() const;
    // Success gets the order as the server has it now; failure the server's message.
    void orderSingleInfoSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);

private:
    QNLatestRequest m_requests; // one kind per order number
};
