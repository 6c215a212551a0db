#pragma once
// One paged list of guide tasks of one progress status and one quest status: a tab or chip of
// the task page, and (through a subclass) the task search. It loads nothing when made; each time
// it comes on screen it refreshes from page 1, and a pull up loads the next page. An unfiltered
// list (quest status 999) reports its status and total through its refresh block after every
// load, failed ones included. A row's button opens the page the task is carried out on, by the
// task's kind: the task's customers, the guide goods list, the material list, or coupon sending.
// Owns its view model and its rows (their timers die with them). GUI thread.

#include "ECStoreContext.h"
#include "ECGuideTaskListViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QVariantMap>

#include <functional>
#include <memory>

class ECGuideTaskListCell;

class ECGuideTaskListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using RefreshListBlock = std::function<void(quint64 status, qint64 totalCount)>;

    ECGuideTaskListController(quint64 status, quint64 finishedStatus, RefreshListBlock refreshListBlock,
                              QWidget *parent = nullptr);
    ~ECGuideTaskListController() override;

    ECGuideTaskListViewModel *viewModel() override;
    // The store of the page holding the list, handed on to the pages a task opens.
    void setStore(const ECStoreContext &store) { m_store = store; }
    quint64 status() const { return m_status; }
    quint64 finishedStatus() const { return m_finishedStatus; }

    // The row's button: {"action": "cellCallBack", "model": the task}; other actions are ignored.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    ECGuideTaskListCell *cellAt(int row);

    QString noDataShowDetailContent() override;
    QPixmap noDataShowImage() override;
    void loadData(bool isHeader) override;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    // The search's own model, made by the subclass; the plain list makes one for its statuses.
    virtual std::unique_ptr<ECGuideTaskListViewModel> makeViewModel();

private:
    ECStoreContext m_store;
    void reportTotal();

    quint64 m_status = 0;
    quint64 m_finishedStatus = 999;
    RefreshListBlock m_refreshListBlock;
    std::unique_ptr<ECGuideTaskListViewModel> m_viewModel;
};
