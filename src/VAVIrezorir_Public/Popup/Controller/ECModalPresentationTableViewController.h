#pragma once
// The bottom list pop-up: a white table, as high as its rows (plus the home-indicator band) but
// at most 60 % of the view, that slides up from the lower edge in 0.3 s and down again on every
// close. A row tap closes the list and then reports the row's index once; any other close
// reports -1 as it starts. Rows are cells of the class named in the data model, each handed its
// model through setBaseModel(). GUI thread.

#include "ECModalPresentationDataModel.h"
#include "ECModalPresentationViewController.h"
#include "QNTableView.h"

#include <functional>

class ECModalPresentationTableViewController : public ECModalPresentationViewController,
                                               public QNTableViewDataSource,
                                               public QNTableViewDelegate
{
    Q_OBJECT
public:
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kHeightLimit = 0.6;

    explicit ECModalPresentationTableViewController(QWidget *parent = nullptr);

    QNTableView *tableView() const { return m_tableView; }
    const ECModalPresentationDataModel &dataModel() const { return m_dataModel; }
    void setDataModel(const ECModalPresentationDataModel &model);
    std::function<void(qint64)> viewDismissBlock() const { return m_viewDismissBlock; }
    void setViewDismissBlock(std::function<void(qint64)> block) { m_viewDismissBlock = std::move(block); }

    // Slides the list down, then closes without a further fade.
    void dismissWithCompletion(Completion completion) override;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void configureTableView();
    void layoutUI();

private:
    void slideDown(Completion completion);

    QNTableView *m_tableView = nullptr;
    ECModalPresentationDataModel m_dataModel;
    std::function<void(qint64)> m_viewDismissBlock;
    bool m_sliding = false;
};
