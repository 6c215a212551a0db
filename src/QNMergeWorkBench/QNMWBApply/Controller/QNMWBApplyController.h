#pragma once
// "应用": every app of the merchant's organisation by product, five icon tiles a line under the
// product's name; the strip opens "应用搜索" (QNMWBApplySearchController). A tile opens its entry
// through the route table, a native page after its product's version check. Reloads when the
// organisation node changes. The merged tab bar's second tab, made by class name. GUI thread.

#include "QNBaseGeneralTableController.h"
#include "PZAppConfigRouterItemModel.h"
#include "QNMWBApplyViewModel.h"

#include <QPointer>
#include <memory>

class PZSearchBar;
class QNMWBApplySearchController;

// Opening an entry from either page: the event, the route lookup and, for a native page, the
// version check, with the page's loading indicator; only the page's latest tap opens anything.
class QNMWBApplyOpener
{
public:
    void open(QNBaseViewController *page, const QString &buttonName, const QNMWBItemBaseModel &entry);

private:
    void checkVersionUpdateWithItemModel(QNBaseViewController *page, const QNMWBItemBaseModel &entry,
                                         const PZAppConfigRouterItemPtr &routerItem);
    QNLatestRequest m_routeRequests;
};

class QNMWBApplyController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    static constexpr const char *kChangeOrganizationNotification = "Notification_ChangeOrganization";

    Q_INVOKABLE explicit QNMWBApplyController(QWidget *parent = nullptr);
    ~QNMWBApplyController() override;

    QNMWBApplyViewModel *viewModel() override;
    QWidget *searchView();
    PZSearchBar *searchBar() const { return m_searchBar; }

    void clickItem(qint64 section, int index, const QNMWBItemBaseModel &itemModel);
    void clickSearchAction();
    void receiveChangeOrganizationNotification();
    QWidget *searchPage() const { return m_searchPage; }

    int numberOfSectionsInTableView(QNTableView *) override { return int(viewModel()->dataList().size()); }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 1; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    std::unique_ptr<QNMWBApplyViewModel> m_viewModel;
    QPointer<QWidget> m_searchView;
    PZSearchBar *m_searchBar = nullptr;
    QPointer<QWidget> m_searchPage;
    QNMWBApplyOpener m_opener;
};

// The footer of the last group: white, its bottom corners rounded by 8.
QWidget *qnmwbApplyLastFooter(QNTableView *tableView);
