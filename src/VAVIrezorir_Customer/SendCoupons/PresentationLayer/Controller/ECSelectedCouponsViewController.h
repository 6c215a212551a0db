#pragma once
// The sheet of the coupons chosen for a send, over the lower 70 % of the window on a dimmed
// background: one row per coupon with its count stepper. Counts change in the opener's own
// coupon objects (the limits are the batch send view model's); lowering a coupon to 0 asks
// before it leaves the list. Whenever the sheet closes (the close icon, a touch on the dimmed
// area, removing the last coupon) the block gets the coupons left, possibly none.
//
// Use (the coupon strip of the coupon-sending bar):
//     ECSelectedCouponsViewController::loadECSelectedCouponsViewControllerWithCouponsList(
//         coupons, [this](const ECSendCouponsRows &left) { ... })->show();
// The presented stack owns the sheet until it closes. GUI thread.

#include "ECStoreContext.h"
#include "ECSendCouponsPageListModel.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ECBatchSendCouponsViewModel;

class ECSelectedCouponsViewController : public QWidget, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    ECStoreContext store; // the store of the page that shows the sheet, set before it shows
    using SelectedCouponsBlock = std::function<void(const ECSendCouponsRows &left)>;

    explicit ECSelectedCouponsViewController(QWidget *parent = nullptr);
    ~ECSelectedCouponsViewController() override;

    static ECSelectedCouponsViewController *loadECSelectedCouponsViewControllerWithCouponsList(
        const ECSendCouponsRows &couponsList, SelectedCouponsBlock selectedCouponsBlock);

    void show();
    // Closes the sheet, then hands the coupons left to the block.
    void dismissSelf();
    // After a confirmed removal: the table again, or the sheet closes when nothing is left.
    void removeUnCheckCoupons(int row);

    const ECSendCouponsRows &couponsList() const { return m_couponsList; }
    ECBatchSendCouponsViewModel *sendCouponsViewModel();
    QNTableView *tableView() const { return m_tableView; }
    QNButton *closeButton() const { return m_closeButton; }

    int tableViewNumberOfRowsInSection(QNTableView *, int) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *, int) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void viewDidLoad();
    void countChanged(const ECSendCouponsRow &coupon);

    ECSendCouponsRows m_couponsList;
    SelectedCouponsBlock m_selectedCouponsBlock;
    std::unique_ptr<ECBatchSendCouponsViewModel> m_sendCouponsViewModel;
    QNTableView *m_tableView = nullptr;
    QPointer<QNButton> m_closeButton;
    QPointer<QNNavigationViewController> m_navigation;
    bool m_closing = false;
};
