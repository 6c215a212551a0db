#pragma once
// The booking information tab's requests: the customer's bookings page by page
// ("ec/book/queryCustomerBookInfoList") into dataList, and their summary
// ("ec/book/queryCustomerBookGeneralInfo"). Only the latest list answer and the latest summary
// answer are applied. An answer whose data cannot be read is refused with a message and changes
// nothing. Owned by its tab; main thread.

#include "ECMyCustomerDetailBookingInfoHeaderModel.h"
#include "ECMyCustomerDetailBookingInfoModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>
#include <memory>

using ECMyCustomerDetailBookingRow = std::shared_ptr<ECMyCustomerDetailBookingInfoPageListModel>;

class ECMyCustomerDetailBookingInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListPath = "/ec/book/queryCustomerBookInfoList";
    static constexpr const char *SummaryPath = "/ec/book/queryCustomerBookGeneralInfo";

    Q_INVOKABLE explicit ECMyCustomerDetailBookingInfoViewModel(QObject *parent = nullptr);
    ~ECMyCustomerDetailBookingInfoViewModel() override;

    qint64 queryWid = 0; // the customer

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The error block's text is always empty: the network layer has shown the server's message.
    void queryCustomerBookGeneralInfoSuccessBlock(std::function<void(const ECMyCustomerDetailBookingInfoHeaderDataModel &)> successBlock,
                                                  std::function<void(const QString &)> errorBlock);

    ECMyCustomerDetailBookingRow rowAt(qsizetype index) const;

private:
    QNLatestRequest m_listRequests;
    QNLatestRequest m_summaryRequests;
};
