#pragma once
// The ID-card selection's list: the stored cards of the bill's customer, the card the
// settlement already carries marked. One request per page life; only its latest answer is
// applied. Owned by its page; main thread.

#include "ECSettlementIDCardInfoModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>
#include <memory>

class ECSettlementIDCardInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString idCardID MEMBER idCardID)
public:
    static constexpr const char *CardListApi = "ZODud.billing.queryUserIdentifyInfoes";

    Q_INVOKABLE explicit ECSettlementIDCardInfoViewModel(QObject *parent = nullptr);

    // The id of the card the settlement carries, set by the opener.
    QString idCardID;
    // The bill's customer whose cards are listed.
    qint64 customerWid = 0;

    // Completion: true when the list was replaced; false (list kept) on a failure.
    void requestFetchIDCardListWithCompletionBlock(std::function<void(bool ok)> completion);

    std::shared_ptr<ECSettlementIDCardInfoModel> rowAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
