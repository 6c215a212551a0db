#pragma once
// One paged task list: a status tab of the task record centre, or the search page's results.
// Rows open the task detail; the failure button of a row opens its failed sends. The creator
// sets the view model's status and query parameter before the list loads. GUI thread; owned
// by the page that shows it.

#include "ECTaskRecordSubViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECTaskRecordCell;

class ECTaskRecordSubController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECTaskRecordSubController(QWidget *parent = nullptr);
    ~ECTaskRecordSubController() override;

    ECTaskRecordSubViewModel *viewModel() override;

    // The list must reload when it next comes on screen.
    bool isBeginRefresh() const { return m_isBeginRefresh; }
    void setIsBeginRefresh(bool on) { m_isBeginRefresh = on; }

    // Lists the tasks whose operating account matches `text`; blank text changes nothing.
    void searchAction(const QString &text);

    // A refresh asked for while one runs starts over with the conditions in force; the
    // earlier answer is dropped.
    void tableHeaderBeginRefreshing() override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;
    // A failed load: an answer the network layer accepted but that held no task page is told
    // here (server failures it has shown itself).
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    QString noDataShowDetailContent() override;

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<ECTaskRecordSubViewModel> m_viewModel;
    bool m_isBeginRefresh = false;
};
