#pragma once
// Base of list pages that load their rows page by page: ties the pull-to-refresh header and
// the load-more footer to the view model's loadDatas(), keeps the footer in step with whether
// the server has more rows, shows the "暂无数据" empty state and can size rows by measuring a
// template cell. Owns its view model. GUI thread.

#include "QNBaseTableViewController.h"

#include <memory>

class QNBaseTableViewCell;

class QNBaseGeneralTableController : public QNBaseTableViewController,
                                     public QNEmptyDataSetSource,
                                     public QNEmptyDataSetDelegate
{
    Q_OBJECT
public:
    explicit QNBaseGeneralTableController(int style = 0, QWidget *parent = nullptr);
    ~QNBaseGeneralTableController() override;

    // Made on first read for this page; subclasses override to return their own.
    virtual QNBaseViewModel *viewModel();
    QList<QNBaseModelPtr> &dataList() { return viewModel()->dataList(); }
    // Template for measured rows; none by default (rows are then 50 high).
    virtual QNBaseTableViewCell *cell() { return nullptr; }

    bool haveMoreDatas() const { return m_haveMoreDatas; }
    void setHaveMoreDatas(bool more) { m_haveMoreDatas = more; }

    virtual void setRefreshHeader();
    virtual void setRefreshFooter();
    virtual void tableHeaderBeginRefreshing();
    virtual void tableViewDidTriggerHeaderRefresh();
    virtual void tableViewDidTriggerFooterRefresh();
    virtual void loadData(bool isHeader);
    virtual void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas);
    // The finishing step, queued on the main loop; pages that load by other means call it too.
    virtual void tableViewDidFinishTriggerHeader(bool isHeader, bool reload);
    // A load-more answer was added to the data: the table takes it in. By default the rows
    // after the ones shown are inserted when the list is one section of the data list's rows
    // and the rows in view still show their records, else it reloads whole; a page whose
    // answers append sections inserts them instead.
    virtual void tableViewDidAppendPage(QNTableView *tableView);
    virtual QString noDataShowDetailContent();
    virtual QPixmap noDataShowImage();

    void hideRefreshHeader();
    // Sets haveMoreDatas and brings the footer in step at once; header and rows untouched.
    void resetMoreDataView(bool more);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *) override { return 1; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    // Empty state.
    QString descriptionForEmptyDataSet(QNTableView *) override { return noDataShowDetailContent(); }
    QPixmap imageForEmptyDataSet(QNTableView *) override { return noDataShowImage(); }
    double verticalOffsetForEmptyDataSet(QNTableView *tableView) override;
    bool emptyDataSetShouldAllowScroll(QNTableView *) override { return true; }
    void emptyDataSetWillAppear(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    // Shows a hidden footer and leaves no-more-rows, or hides it, by haveMoreDatas.
    void syncFooterWithMoreDatas();
    // The last load ended on an answer its page told it could not read: a page's own empty view
    // stays hidden, as the base's empty state does.
    bool lastLoadUnreadable() const { return m_lastLoadUnreadable; }

private:
    std::unique_ptr<QNBaseViewModel> m_viewModel;
    bool m_haveMoreDatas = false;
    bool m_lastLoadUnreadable = false;
};
