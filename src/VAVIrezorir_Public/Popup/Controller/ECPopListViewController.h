#pragma once
// A ready-made dark action list in a bottom pop-up, with "取消" under it. The caller supplies
// the rows through callbacks (count, filling a prepared ECPopListCell, selection, cancel); the
// sheet is as high as the list plus the 10-point band and the 65-point button, at most the
// screen's height (a longer list scrolls). A row tap reports the row and closes; "取消" reports and closes; the blank area or a
// drag closes without a report. The rows are asked for when the list comes on screen and on
// reloadData(). Lifetime and thread as ECBasePopViewController.

#include "ECBasePopViewController.h"
#include "QNTableView.h"

#include <functional>

class ECPopListCell;
class QPushButton;

class ECPopListViewController : public ECBasePopViewController,
                                public QNTableViewDataSource,
                                public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECPopListViewController(QWidget *parent = nullptr);

    QNTableView *tableView();
    QPushButton *cancelBtn();

    std::function<int(int section)> numberOfRowsInSectionBlock;
    // Fills the prepared cell; a non-null result is shown instead of it.
    std::function<QNTableViewCell *(ECPopListCell *cell, const QNIndexPath &indexPath)> cellForRowAtIndexPathBlock;
    std::function<void(QNTableViewCell *cell, const QNIndexPath &indexPath)> didSelectRowAtIndexPathBlock;
    std::function<void()> onClickCancelBlock;

    // Asks for the rows again and fits the list's height to them.
    void reloadData();
    void onClickCancelBtnAction();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void createUI();

private:
    void trackContentHeight();

    QWidget *m_container = nullptr;
    QNTableView *m_tableView = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};
