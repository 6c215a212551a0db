#pragma once
// The service of one tab of a customer's transactions: pages of ten goods orders (`isGoods`) or
// consume orders of the customer `queryWid`, kept in the inherited dataList
// (ECTransactionDetailsPageListModel). Only the answer to the latest request is applied; a failed
// or malformed answer keeps the rows (a malformed one shows a message). Owned by its list; main
// thread.

#include "ECTransactionDetailsDataModel.h"
#include "ECCustomerRecordPaging.h"

class ECTransactionDetailsViewModel : public ECCustomerRecordPaging
{
    Q_OBJECT
public:
    static inline const QString kGoodsOrderPath = QStringLiteral("ec/guideCustomer/queryCustomerGoodsOrderList");
    static inline const QString kConsumeOrderPath = QStringLiteral("ec/guideCustomer/queryCustomerConsumeOrderList");

    Q_INVOKABLE explicit ECTransactionDetailsViewModel(QObject *parent = nullptr);

    bool isGoods = true;

    ECTransactionDetailsPageListModelPtr recordAt(qsizetype row) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};
