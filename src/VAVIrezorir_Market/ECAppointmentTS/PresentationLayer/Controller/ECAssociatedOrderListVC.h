#pragma once
// "到店-关联订单": the orders of an appointment's customer at its store, page by page, one table
// section per order (its head, goods lines and received amount). The user picks up to ten (a tap
// on any part of an order picks or unpicks it) and submits, which saves the visit as came and
// placed those orders; operateCallBack then runs and the page pops. A refresh drops the picks,
// loading further pages keeps them; a failed submission keeps them for another try.
//
// Opened typed: set the view model's queryWid, storeId and reserveOrderId first. GUI thread;
// owned by the navigation stack; its requests go with it.

#include "ECAsstOrderListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

class ECAssociatedOrderListVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    static constexpr int kMaxSelection = 10;

    // Always the grouped table, whatever style is asked for.
    Q_INVOKABLE explicit ECAssociatedOrderListVC(QWidget *parent = nullptr);
    ~ECAssociatedOrderListVC() override;

    ECAsstOrderListViewModel *viewModel() override;
    std::function<void()> operateCallBack;
    // The picked orders, in the order they were picked.
    QList<ECAsstOrderListDataInfoPtr> selectArray;

    QLabel *selectCountLabel() const { return m_selectCountLabel; }
    QPushButton *submitButton() const { return m_submitButton; }
    double btnViewBottom() const { return m_btnViewBottom; }

    // Picks or unpicks the order shown in `section`.
    void selectAction(int section);
    void btnAction();

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadTableViewUI();
    void loadBottomViewUI();
    void layoutPage();
    void updateSelectCount();
    // The section showing the order numbered `orderNo` now; -1 when it is gone.
    int sectionOfOrder(qint64 orderNo) const;
    ECAsstOrderListDataInfoPtr orderAt(int section) const;

    std::unique_ptr<ECAsstOrderListViewModel> m_viewModel;
    QWidget *m_bottomBar = nullptr;
    QLabel *m_selectCountLabel = nullptr;
    QPushButton *m_submitButton = nullptr;
    double m_btnViewBottom = 0;
};
