#pragma once
// The service of one customer ledger page: by `style` (0 stored value, 1 promoter account,
// 2 points) it loads pages of ten records from the ledger's path with the customer's
// `queryWid`, keeps the records in the inherited dataList (ECAccountDetailsPageListModel) and the
// header figures of the last good answer in headerMArr. Only the answer to the latest request is
// applied; a failed or malformed answer keeps records and figures (a malformed one shows a
// message). Owned by its page; main thread.

#include "ECAccountDetailsDataModel.h"
#include "ECStoreContext.h"
#include "ECCustomerRecordPaging.h"

#include <QList>
#include <QString>

class ECAccountDetailsViewModel : public ECCustomerRecordPaging
{
    Q_OBJECT
public:
    static inline const QString kStoreAccountPath = QStringLiteral("ec/guideCustomer/queryCustomerStoreAccountList");
    static inline const QString kTuikeAccountPath = QStringLiteral("ec/guideCustomer/queryCustomerTuikeAccountList");
    static inline const QString kPointPath = QStringLiteral("ec/guideCustomer/queryCustomerPointList");

    Q_INVOKABLE explicit ECAccountDetailsViewModel(QObject *parent = nullptr);

    quint64 style = 0;
    QString currencySign = ECStoreContext().currencySign; // of the page's store, for the header figures
    QList<ECAccountDetailsheaderItemModel> headerMArr;

    // The path of a style (the stored-value ledger's for an unknown one).
    static QString pathForStyle(quint64 style);
    // The header figures of one answer for a style, in display order.
    static QList<ECAccountDetailsheaderItemModel> headerItems(const ECAccountDetailsDataModel &data, quint64 style,
                                                              const QString &currencySign);
    ECAccountDetailsPageListModelPtr recordAt(qsizetype row) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};
