#pragma once
// The coupon choice list: pages of ten coupons ("/ec/guideCustomer/querySelectableCouponList",
// with the search's "keyWord" when there is one), and the coupons the user marked, in the order
// they were marked. A refresh empties the list and the choice together; further pages keep the
// choice. Only the latest load's answer applies. Owned by its page; main thread.

#include "ECSelectCouponsModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

class ECSelectCouponsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *CouponListPath = "/ec/guideCustomer/querySelectableCouponList";

    Q_INVOKABLE explicit ECSelectCouponsViewModel(QObject *parent = nullptr);

    QString keyWord;
    QList<ECSelectCouponsRow> &selectedFileList() { return m_selectedFileList; }

    ECSelectCouponsRow rowAt(qsizetype index) const;
    bool isSelected(const ECSelectCouponsRow &row) const { return m_selectedFileList.contains(row); }
    // Marks the row, or takes the mark away when it has one.
    void toggle(const ECSelectCouponsRow &row);

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    QList<ECSelectCouponsRow> m_selectedFileList;
    QNLatestRequest m_requests;
};
