#pragma once
// One coupon list of the coupon-sending page (one per tab, and the coupon search's result list):
// coupon rows with their count steppers, this list's own choice of coupons, and the bottom area
// by `from`: with customers already chosen (1, 2) the sending bar "立即赠送" with the customers and
// the totals; otherwise "指定用户赠送" (choose the customers next, in the customer picker, which
// sends) and "当面送" (QR codes a customer scans), with the selection band above them.
// The chosen customers are the page's shared list; the choice is emptied by each refresh from the
// top and when the tab is entered, and on appearing it becomes what the customer picker holds.
// Made by the sending page (or the search page) and owned by it. GUI thread.

#include "ECStoreContext.h"
#include "ECBatchSendCouponsViewModel.h"
#include "ECMyCustomerPageListModel.h"
#include "ECSendCouponsPageListModel.h"
#include "ECSendCouponsViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

class ECSelectedCouponsInfoView;
class ECSendCouponsBottomView;
struct QNGeneralButtonsModel;
class QNGeneralButtonsView;

// The page's chosen customers: one list object shared by the container, every tab and the search.
using ECSendCouponsCustomerList = std::shared_ptr<ECMyCustomerRows>;

class ECSendCouponsViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 105;

    Q_INVOKABLE explicit ECSendCouponsViewController(QWidget *parent = nullptr);
    ~ECSendCouponsViewController() override;

    ECSendCouponsViewModel *viewModel() override;
    ECBatchSendCouponsViewModel *sendCouponsViewModel();

    quint64 from() const { return m_from; }
    // Also the bizType of both view models.
    void setFrom(quint64 from);
    // The store the list works for (its guide side, guide and currency), from the page that made it.
    void setStore(const ECStoreContext &store);
    // An empty list is made on first read when none was given.
    const ECSendCouponsCustomerList &selectedCustomerArr();
    void setSelectedCustomerArr(const ECSendCouponsCustomerList &customers) { m_selectedCustomerArr = customers; }
    bool isAppointCustomer() const { return m_isAppointCustomer; }
    void setIsAppointCustomer(bool on) { m_isAppointCustomer = on; }

    ECSendCouponsBottomView *bottomView() const { return m_bottomView; }
    QNGeneralButtonsView *bottomBtnView() const { return m_bottomBtnView; }
    ECSelectedCouponsInfoView *couponsInfoView() const { return m_couponsInfoView; }
    QWidget *customerVc() const { return m_customerVc; }
    // The choice's band text, "已选%ld种，共计%ld张券".
    QString selectionText();

    // Drops the choice and refreshes from the top.
    void reSetSelectedStatus();
    // Redraws the totals and the bottom areas.
    void reloadSubView();

    void onClickOnlineBtnAction();
    void onClickFaceSendBtnAction();
    void sendCouponsBottomBtnClick(quint64 action);
    void sendCoupons();

    QString noDataShowDetailContent() override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return kRowHeight; }
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void countChanged(const ECSendCouponsRow &coupon);
    void reloadRowOf(const ECSendCouponsRow &coupon);
    void layoutBottom();
    qint64 customerListType() const;

    std::unique_ptr<ECSendCouponsViewModel> m_viewModel;
    std::unique_ptr<ECBatchSendCouponsViewModel> m_sendCouponsViewModel;
    quint64 m_from = 0;
    ECStoreContext m_store;
    ECSendCouponsCustomerList m_selectedCustomerArr;
    bool m_isAppointCustomer = false;
    ECSendCouponsBottomView *m_bottomView = nullptr;
    QNGeneralButtonsView *m_bottomBtnView = nullptr;
    ECSelectedCouponsInfoView *m_couponsInfoView = nullptr;
    QPointer<QWidget> m_customerVc;
    bool m_handedOver = false;
};
