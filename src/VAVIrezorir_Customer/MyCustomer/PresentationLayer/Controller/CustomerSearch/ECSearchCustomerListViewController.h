#pragma once
// The result list of the customer search page: the customer list page with a search entry and,
// while customers are chosen for a send (`from` 1), batch choice with the coupon-sending bottom
// bar, the chosen customers of this result set (list order, at most 20) and the coupon send
// itself. In task mode (`isAppointCustomerForCoupon`) it lists a guide task's appointed
// customers without check boxes and the send goes to all of them. Everything else (paging, rows, the
// filter page, the row tap that opens the detail) is the list page's.
// A new result set (a search, a pull to refresh) empties the whole choice: this list's and the
// list page's own, against which the page counts its 20 on a tap; and a choice handed back (the
// chosen-customer sheet) becomes both.
// GUI thread; the search page owns it as a child page.

#include "ECCustomerFiliterController.h" // the list page's inline accessor needs it whole
#include "ECMyCustomerViewController.h"
#include "ECSendCouponsPageListModel.h"

#include <QPointer>

#include <memory>

class ECBatchSendCouponsViewModel;
class ECSearchCustomerBottomView;
#include "QNBarButtonItem.h"

class ECSearchCustomerListViewController : public ECMyCustomerViewController
{
    Q_OBJECT
public:
    static constexpr int kFooterHeight = 100;

    Q_INVOKABLE explicit ECSearchCustomerListViewController(QWidget *parent = nullptr);
    ~ECSearchCustomerListViewController() override;

    // Made on first use and kept; in the page only with `from` 1.
    ECSearchCustomerBottomView *bottomView();

    quint64 from() const { return m_from; }
    // 1: batch choice and the bottom bar pinned to the bottom.
    void setFrom(quint64 from);
    qint64 cyclicQuestId() const { return m_cyclicQuestId; }
    void setCyclicQuestId(qint64 id);
    const ECMyCustomerRows &choosedCustomerMutArr() const { return m_choosedCustomerMutArr; }
    // The coupons chosen on the coupon page (the rows themselves), summed up in the bottom bar.
    const ECSendCouponsRows &selectCouponsMArr() const { return m_selectCouponsMArr; }
    virtual void setSelectCouponsMArr(const ECSendCouponsRows &coupons);
    ECBatchSendCouponsViewModel *sendCouponsViewModel();
    // The filter button the list page built last; the search page shows it.
    QNBarButtonItem *filiterItem() const { return m_filiterItem; }

    // Searches for `text` as typed, from page 1, with the filter conditions already chosen.
    using ECMyCustomerViewController::searchAction;
    void searchAction(const QString &text);

    // The bottom bar's actions: 0 the chosen coupons' sheet, 1 the chosen customers' sheet,
    // anything else the send.
    void customerBottomBtnClick(quint64 action);
    // The coupons left by the coupons' sheet; with none left the search page goes half a
    // second later.
    void formatCouponsList(const ECSendCouponsRows &coupons);
    virtual void sendCoupons();

    void getFiliterBarButton(QNBarButtonItem *filterItem) override;
    void getSelectedCustomer() override;
    void resetSubViewData() override;
    void formatCustomerList(const ECMyCustomerRows &list) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBottomView();

    QPointer<ECSearchCustomerBottomView> m_bottomView;
    ECSendCouponsRows m_selectCouponsMArr;
    std::unique_ptr<ECBatchSendCouponsViewModel> m_sendCouponsViewModel;
    quint64 m_from = 0;
    qint64 m_cyclicQuestId = 0;
    ECMyCustomerRows m_choosedCustomerMutArr;
    QPointer<QNBarButtonItem> m_filiterItem;
};
