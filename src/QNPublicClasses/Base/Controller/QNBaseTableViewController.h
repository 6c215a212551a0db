#pragma once
// Base of pages built around one table: makes the table with the app's look on first use,
// answers it with empty defaults and measures self-sizing rows once per model (the height is
// cached in the model's cellHeight). GUI thread; the table is a child of the page.

#include "QNBaseViewController.h"
#include "QNBaseViewModel.h"
#include "QNTableView.h"

#include <memory>

class QNTableFormManager;
class QNTableViewCell;

class QNBaseTableViewController : public QNBaseViewController,
                                  public QNTableViewDataSource,
                                  public QNTableViewDelegate
{
    Q_OBJECT
public:
    // style 0 plain, 1 grouped.
    explicit QNBaseTableViewController(int style = 0, QWidget *parent = nullptr);
    ~QNBaseTableViewController() override;

    int style() const { return m_style; }

    // Created on first read; the page is its data source and delegate.
    QNTableView *tableView();
    // Takes ownership; the page stays out of the new table's wiring.
    void setTableView(QNTableView *tableView);
    // The form manager of the table, made on first read: from then on the table's data source
    // and delegate in place of the page. A subclass may set its own (taking ownership).
    QNTableFormManager *manager();
    void setManager(std::unique_ptr<QNTableFormManager> manager);

    // Height of a self-sizing row: the cached cellHeight when > 0, else the cell is filled with
    // the model, laid out at the page width and measured, and the result is cached.
    double autoAdjustedCell(QNTableViewCell *cell, const QNBaseModelPtr &baseModel);

    // Table answers subclasses override.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void scrollViewWillBeginDragging(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    // Places the table in the page; pages that place it themselves override.
    virtual void addSubTableview();
    // Whether the window has a bottom safe area (a home indicator); desktop windows have none.
    virtual bool hasBottomSafeArea() const;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_style = 0;
    QPointer<QNTableView> m_tableView;
    std::unique_ptr<QNTableFormManager> m_manager;
};
