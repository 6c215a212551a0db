#pragma once
// One coupon list of the sending pages ("ec/guideCoupon/queryGuideCouponList", ten a page): one
// instance per tab page and per search page, made by its page (viewModelWithVC) and set up before
// its first load. The rows are shared coupon objects (rows(), also dataList()); a refresh replaces
// them, so every chosen count starts again at 0, and a failed load keeps the rows and their counts.
// Only the answer to the latest load is applied (tabs and searches may overlap). Main thread.

#include "ECStoreContext.h"
#include "ECSendCouponsPageListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QVariantMap>

class ECSendCouponsViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(QString couponTitle MEMBER couponTitle)
    Q_PROPERTY(qint64 bizType MEMBER bizType)
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(qint64 tabType MEMBER tabType)
public:
    ECStoreContext store; // the store the page works for: its guide side
    static constexpr const char *CouponListPath = "ec/guideCoupon/queryGuideCouponList";
    // bizType: whose coupons, the store's or the shopping guide's; 0 decides by the user's role.
    static constexpr qint64 StoreSide = 1;
    static constexpr qint64 GuideSide = 2;

    Q_INVOKABLE explicit ECSendCouponsViewModel(QObject *parent = nullptr);

    // Search text; a null text sends no name filter.
    QString couponTitle;
    qint64 bizType = 0;
    qint64 cyclicQuestId = 0;
    qint64 tabType = 0;

    // The loaded coupons in display order.
    const ECSendCouponsRows &rows() const { return m_rows; }
    // The body of the next load, as sent (the e-commerce context is added by the network layer).
    QVariantMap listParams(bool isHeader) const;

    // Refresh (isHeader) or next page; completeBlock tells whether more rows follow.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    ECSendCouponsRows m_rows;
    QNLatestRequest m_requests;
};
