#pragma once
// What the consignee list pages ("身份信息", "收货地址") share: the page and table on the page
// background, the "新增…" button bar along the bottom that opens the page's add page, the
// fields a route or an opener may deliver, a row count from the view model's list, and the
// page's own empty state in place of the table's generic one. Subclasses give the rows, the add
// page and the empty state. GUI thread; the bottom bar is a child of the page.

#include "QNBaseGeneralTableController.h"

#include <QList>
#include <utility>

class QNConsigneeListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    QWidget *bottomView() const { return m_bottomView; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;

protected:
    QNConsigneeListController(const QString &title, const QString &addTitle, QWidget *parent);

    // The view model's fields delivered parameters may set, by parameter name.
    virtual QList<std::pair<const char *, QString *>> deliveredFields() = 0;
    virtual void openAddPage() = 0;
    // Shows the page's empty state on `table` (its list is empty).
    virtual void showEmptyState(QNTableView *table) = 0;
    // After a row was chosen and reported: back to the page below.
    void closeAfterChoice();

    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBottomView();

    QString m_addTitle;
    QWidget *m_bottomView = nullptr;
};
