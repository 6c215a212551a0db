#pragma once
// One tab of the commission records: income records (page type 1) or settlements (2), ten a
// page, pull down to reload, pull up for the next page; rows are read-only. GUI thread; a child
// page of ECGuideRewardRecordPageController.

#include "QNBaseGeneralTableController.h"

#include <memory>

class ECGuideRewardRecordViewModel;

class ECGuideRewardRecordListViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    explicit ECGuideRewardRecordListViewController(qint64 pageType, const QString &currencySign,
                                                   QWidget *parent = nullptr);
    ~ECGuideRewardRecordListViewController() override;

    qint64 pageType() const { return m_pageType; }
    QNBaseViewModel *viewModel() override;
    ECGuideRewardRecordViewModel *recordViewModel();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    qint64 m_pageType = 1;
    QString m_sign;
    std::unique_ptr<ECGuideRewardRecordViewModel> m_viewModel;
};
