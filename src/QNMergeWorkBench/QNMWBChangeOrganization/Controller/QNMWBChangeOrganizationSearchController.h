#pragma once
// The node search of "切换组织": found nodes with the keyword highlighted in their own and their
// parent's names; a tap makes the node the session's current node, hands its name to
// searchBlock and closes the search and the organisation page together. Opened from the
// organisation page's strip. GUI thread; owned by the navigation stack.

#include "CTMediator.h"
#include "QNBaseGeneralTableController.h"
#include "QNMWBChangeOrganizationViewModel.h"

#include <QPointer>
#include <memory>

class QNMWBPublicSearchView;

class QNMWBChangeOrganizationSearchController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        CTMediatorBlock searchBlock; // called with the chosen node's name
    };
    static QNMWBChangeOrganizationSearchController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { searchBlock = args.searchBlock; }

    Q_INVOKABLE explicit QNMWBChangeOrganizationSearchController(QWidget *parent = nullptr);
    ~QNMWBChangeOrganizationSearchController() override;

    CTMediatorBlock searchBlock;

    QNMWBChangeOrganizationSearchViewModel *viewModel() override;
    QNMWBPublicSearchView *searchView();
    // The white cover of the no-result state.
    QWidget *noDataView();

    void searchAction(const QString &text);

    void tableHeaderBeginRefreshing() override {}
    void loadData(bool isHeader) override;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override
    {
        return QNMWBChangeOrganizationItemModel::kRowHeight;
    }
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();

    std::unique_ptr<QNMWBChangeOrganizationSearchViewModel> m_viewModel;
    QPointer<QNMWBPublicSearchView> m_searchView;
    QPointer<QWidget> m_noDataView;
};
