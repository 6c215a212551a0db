#pragma once
// One tab of the coupon choice page: the coupons of the tab as rows, with the tick or the order
// number. A tap on a usable coupon goes to the page; a coupon that cannot be added now explains
// why. No refresh and no loading of its own. Owned by its page; GUI thread.

#include "ECOBSettlementTotalModel.h"
#include "QNBaseGeneralTableController.h"

#include <QList>

#include <memory>

class ECCartSession;

class ECSettlementCouponListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementCouponListViewController(QWidget *parent = nullptr);

    QList<ECOBCouponListModel> couponList;
    bool enableClickItem = false;
    bool isUseTickTag = false;
    // The billing the coupons belong to; the rows name its currency.
    std::shared_ptr<ECCartSession> cartSession;

    static double rowHeightFor(const ECOBCouponListModel &coupon);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    void setRefreshHeader() override {}
    void setRefreshFooter() override {}
    void tableHeaderBeginRefreshing() override;
    QString noDataShowDetailContent() override;
};
