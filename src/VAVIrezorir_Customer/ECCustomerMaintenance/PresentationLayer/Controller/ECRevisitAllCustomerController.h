#pragma once
// The customers of one revisit task, to visit (searchType 100) or visited (101), reloaded from
// page 1 each time the list comes on screen (never by itself inside the search page). A row's
// revisit button offers the methods the merchant allows: "打电话" records the call, then dials
// (only digits, "+" and "-" of the number), "发消息" records the message, then switches to the
// chat tab, "送券" opens the coupon sending page with the customer chosen. The to-visit list has a
// bottom bar with the customer count that opens the batch page with the rows loaded. A tap on a
// to-visit row opens the customer's detail. GUI thread.

#include "ECCusMainBaseController.h"
#include "ECRevisitAllCustomerViewModel.h"
#include "QNFilterViewController.h"

#include <QPointer>

class ECRevisitAllCustomerCell;
#include "ECRevisitBatchOperationView.h"

class QPushButton;

class ECRevisitAllCustomerController : public ECCusMainBaseController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECRevisitAllCustomerController(QWidget *parent = nullptr);
    ~ECRevisitAllCustomerController() override;

    ECRevisitAllCustomerViewModel *viewModel() override
    {
        return static_cast<ECRevisitAllCustomerViewModel *>(ECCusMainBaseController::viewModel());
    }
    ECRevisitBatchOperationView *batchView() const { return m_batchView; }
    ECRevisitAllCustomerCell *cellAt(int row);
    // The revisit sheet while it is open.
    QNFilterViewController *revisitSheet() const { return m_sheet; }

    void addBatchOperationView();
    void didClickRevisitButtonAction(QPushButton *button, const QNIndexPath &indexPath);
    void didSelectRevisitItemActionWithTitle(const QString &title, const QNIndexPath &indexPath);
    // The number as it may be dialled: its digits, "+" and "-" only.
    static QString dialableNumber(const QString &phone);

    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using ECCusMainBaseController::tableViewDidFinishTriggerHeader;
    QString noDataShowDetailContent() override { return QStringLiteral("暂无数据"); }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    std::unique_ptr<ECCusmainBaseViewModel> makeViewModel() override
    {
        return QNBaseViewModel::viewModelWithVC<ECRevisitAllCustomerViewModel>(this);
    }
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBar();
    void updateBatchTip();
    // The row's customer, found again by id: rows may have been reloaded while a request ran.
    ECRevisitAllCustomerModelPtr customerFor(qint64 wid) const;

    QPointer<QWidget> m_batchHolder;
    QPointer<ECRevisitBatchOperationView> m_batchView;
    QPointer<QNFilterViewController> m_sheet;
};
