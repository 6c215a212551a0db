#pragma once
// One tab of a revisit task's customers (to visit or visited), or, in its search subclass, all
// of them matching a text. Rows open the customer detail; a row's button starts the revisit:
// the allowed modes as a bottom sheet, the revisit recorded on the server, and only then the
// call dialled (digits, "+" and "-" only) or the customer-service tab selected. The more control
// opens the customer's related tasks. GUI thread; owned by the task customers page.

#include "ECStoreContext.h"
#include "ECGuideTaskCustomerListViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

#include "QNFilterViewController.h"

class ECGuideTaskCustomerListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGuideTaskCustomerListController(QWidget *parent = nullptr);
    ECGuideTaskCustomerListController(quint64 status, const QString &cyclicQuestId, QWidget *parent = nullptr);
    static ECGuideTaskCustomerListController *initWithStatus(quint64 status, const QString &cyclicQuestId);
    // The store of the task page, handed on to the customer's detail page.
    void setStore(const ECStoreContext &store) { m_store = store; }
    ~ECGuideTaskCustomerListController() override;

    ECGuideTaskCustomerListViewModel *viewModel() override;

    // The row callbacks: {"action": "cellCallBack", "operation": "returnVisit" | "moreRelative",
    // "listModel": the row's record}.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    // The revisit of one customer, from its row or from its related-task pop-up.
    void returnVisit(const ECGuideTaskCustomerRow &record);

    // The sheet of revisit modes while it is up.
    QNFilterViewController *revisitSheet() const { return m_sheet; }
    // Whether a number may be handed to the dialler: digits, "+" and "-" only.
    static bool isDialable(const QString &phone);

signals:
    // A revisit was recorded on the server (the task's progress moved).
    void revisitRecorded();

public:
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void revisitWithTitle(const ECGuideTaskCustomerRow &record, const QString &title);
    void openRelatedTasks(const ECGuideTaskCustomerRow &record);

    std::unique_ptr<ECGuideTaskCustomerListViewModel> m_viewModel;
    QPointer<QNFilterViewController> m_sheet;
    ECStoreContext m_store;
};
