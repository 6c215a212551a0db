#pragma once
// The verification history, page by page ("ec/coupon/queryCouponConsumeLogList", newest first),
// grouped under the server's date labels: a record whose label equals the last section's joins
// it (so a page continues the page before), any other opens a new section at the end. Only the
// answer to the latest request is applied; a failed or malformed answer keeps the sections held.
// Owned by its page; GUI thread; no widgets.

#include "ECVerificationListSubModel.h"
#include "QNArrayFieldGrouping.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECVerificationListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kLogPath = "ec/coupon/queryCouponConsumeLogList";

    Q_INVOKABLE explicit ECVerificationListViewModel(QObject *parent = nullptr);

    // Records loaded so far; 0 at start and after each refresh.
    qint32 loadTotalCount = 0;

    // The date sections: "titleKey" the label, "dataKey" the records in server order.
    const QList<QNFieldGroup> &dateSections() const { return m_sections; }
    // The record at a row of a section; none outside.
    std::optional<ECVerificationListSubModel> recordAt(int section, int row) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // 1 for a refresh, else the page after the records loaded (10 loaded: 2).
    qint64 getPageIndexWithIsHeader(bool isHeader) const;

private:
    QList<QNFieldGroup> m_sections;
    QNLatestRequest m_requests;
};
