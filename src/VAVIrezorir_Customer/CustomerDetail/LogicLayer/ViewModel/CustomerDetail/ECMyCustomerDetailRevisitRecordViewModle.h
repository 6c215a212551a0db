#pragma once
// The revisit tab's list: the guides' return visits to one customer, ten a page
// ("ZODud.guideCustomer.queryGuideVisitRecordList"); more pages while fewer than totalCount are
// loaded, and a page that brings no visit ends the paging. Only the answer to the latest request
// is applied. Owned by its tab; main thread.

#include "ECMyCustomerDetailRevisitRecordModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECMyCustomerDetailRevisitRecordViewModle : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kVisitRecordApi = QStringLiteral("ZODud.guideCustomer.queryGuideVisitRecordList");

    Q_INVOKABLE explicit ECMyCustomerDetailRevisitRecordViewModle(QObject *parent = nullptr);

    qint64 queryWid = 0;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    std::shared_ptr<ECMyCustomerDetailRevisitRecordModel> recordAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
