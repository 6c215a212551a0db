#pragma once
// The appointment detail page ("预约单详情"): the status, what the visit consumed (the amount,
// "未消费" or the linked orders) and the server's key/value rows, with a bottom bar to handle the
// appointment ("处理") or change an earlier outcome ("修改") through the handling sheet. A saved
// outcome reloads the page; "came and placed orders" opens the associated-order page, whose
// submission reloads it too. A linked order opens in the transaction module for users holding
// the order right. Loads only at start and after those results; no pull-to-refresh.
//
// Opened typed or by class name with "reserveOrderId" (and "type"; 3 lets the table take the full
// height). GUI thread; owned by the navigation stack; its requests go with it.

#include "ECApptDisposeVC.h"
#include "ECApptOrderDetailViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QPushButton;

class ECApptOrderDetailVC : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(qint64 reserveOrderId MEMBER reserveOrderId)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<int> type;
        std::optional<qint64> reserveOrderId;
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECApptOrderDetailVC(QWidget *parent = nullptr);
    ~ECApptOrderDetailVC() override;

    int type = 0;
    qint64 reserveOrderId = 0;
    // Run when the user leaves by the back item (the list refreshes its row).
    std::function<void()> refreshCallBack;

    ECApptOrderDetailViewModel *viewModel() override;

    QWidget *bottomView() const { return m_bottomView; }
    QPushButton *disposeBtn() const { return m_disposeBtn; }
    double bottomViewHeight() const { return m_bottomViewHeight; }
    double disposeViewBottom() const { return m_disposeViewBottom; }
    // The handling sheet opened last, while it is up.
    ECApptDisposeVC *disposeSheet() const { return m_disposeSheet; }

    using QNBaseGeneralTableController::loadData;
    void loadData();
    void btnAction();
    void backAction();

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadTableViewUI();
    void layoutPage();
    void loadBtnUI();
    void operateFinishRefreshApptList();
    void disposeClickCallBack();

    std::unique_ptr<ECApptOrderDetailViewModel> m_viewModel;
    QWidget *m_bottomView = nullptr;
    QPushButton *m_disposeBtn = nullptr;
    QPointer<ECApptDisposeVC> m_disposeSheet;
    double m_bottomViewHeight = 0;
    double m_disposeViewBottom = 0;
};
