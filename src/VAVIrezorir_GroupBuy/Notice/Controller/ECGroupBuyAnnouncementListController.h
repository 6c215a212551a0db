#pragma once
// The announcement list "系统公告": the leader's system announcements in the server's order, one
// section each under a band with its publishing time, paged with pull-to-refresh. A tap opens
// the announcement's detail. Pushed by class name from the workbench header's notice bar; takes
// no parameter. Owns its view model. GUI thread; owned by the navigation stack.

#include "ECGroupBuyAnnouncementListViewModel.h"
#include "ECGroupBuyPageArgs.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECGroupBuyAnnouncementListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using Args = ECGroupBuyAnnouncementListArgs;

    Q_INVOKABLE explicit ECGroupBuyAnnouncementListController(QWidget *parent = nullptr);
    ~ECGroupBuyAnnouncementListController() override;

    static ECGroupBuyAnnouncementListController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &) {}

    ECGroupBuyAnnouncementListViewModel *viewModel() override;
    // The band text shown over a section, for the tests and the walk.
    QString bandText(int section);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECGroupBuyAnnouncementListViewModel> m_viewModel;
};
