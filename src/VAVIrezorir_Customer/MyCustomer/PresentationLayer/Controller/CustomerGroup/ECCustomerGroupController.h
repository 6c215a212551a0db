#pragma once
// The paged list of customer groups: the groups tab's list, or (isFromSearchController) the
// result list the group search embeds, which loads nothing until the first search. A group tap
// opens the customer list of that group by class name ({"viewModel.crowdIdList": [id], "title":
// the group's name}); no list type is passed. The tab's list shows a floating tip card until it
// is closed. Owns its view model. GUI thread.

#include "ECStoreContext.h"
#include "ECCustomerGroupBottomTipView.h"
#include "ECCustomerGroupViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

class ECCustomerGroupCell;

class ECCustomerGroupController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECCustomerGroupController(QWidget *parent = nullptr);
    ~ECCustomerGroupController() override;

    ECCustomerGroupViewModel *viewModel() override;
    // The store the groups are shown for, handed on to a group's customer list.
    void setStore(const ECStoreContext &store) { m_store = store; }
    ECCustomerGroupCell *cellAt(int row);
    // The tip card's container; null in search mode and once closed.
    QWidget *tipContainer() const { return m_tipContainer; }
    ECCustomerGroupBottomTipView *tipView() const { return m_tipView; }

    // Opens the group search page with a new result list in search mode.
    void didClickSearchBarAction();
    // Called by the search page for every search made in its bar.
    Q_INVOKABLE void loadDataWithSearchKey(const QString &searchKey);
    // A new list of this class in search mode, for the search page to embed.
    static ECCustomerGroupController *getSubViewControllerOfSearchControllerWithVc(ECCustomerGroupController *controller);

    void tableHeaderBeginRefreshing() override;
    QString noDataShowDetailContent() override;
    // In search mode the empty text picks out the searched name: composed markup, every part
    // escaped (the name is the user's text).
    bool descriptionIsMarkupForEmptyDataSet(QNTableView *tableView) override;
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECStoreContext m_store;
    void addBottomTipView();
    void layoutTip();

    std::unique_ptr<ECCustomerGroupViewModel> m_viewModel;
    QPointer<QWidget> m_tipContainer;
    QPointer<ECCustomerGroupBottomTipView> m_tipView;
};
