#pragma once
// The promoter tab's groups of one customer ("ec/guideCustomer/queryCustomerTuikeInfo"), all in
// one answer: no further page. Only the answer to the latest request is applied; a failure keeps
// the groups shown. Owned by its tab; main thread.

#include "ECMyCustomerDetailDistributionDataModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECMyCustomerDetailDistributionViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kTuikeInfoPath = QStringLiteral("ec/guideCustomer/queryCustomerTuikeInfo");

    Q_INVOKABLE explicit ECMyCustomerDetailDistributionViewModel(QObject *parent = nullptr);

    qint64 queryWid = 0;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    std::shared_ptr<ECMyCustomerDetailDistributionTuikeInfoModel> groupAt(qsizetype section) const;

private:
    QNLatestRequest m_requests;
};
