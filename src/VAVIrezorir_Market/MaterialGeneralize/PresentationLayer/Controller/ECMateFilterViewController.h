#pragma once
// The material filter panel: the filter sections of one material type as rows of chips and,
// for image-text material (type 3), the material groups as a paged list, with a bottom bar that
// cancels, resets or confirms. It never presents itself: its users put the page into the side
// pop-up (ECModalPresentationFilterController::setChildController), hand it their applied filter
// list before each opening (setQueryFilterList) and get the result through didSelectFilterBlock
// (confirm: the new list and false; cancel: an empty list and true; reset: an empty list and
// false). Every list handed out is a copy the panel never changes afterwards.
//
// Keep the page (and so its view model and the chosen state) for the list's lifetime. The
// view model is made on first use with the page as its owner; a subclass may answer its own
// through viewModel(). GUI thread; blocks hold the page weakly.

#include "ECMateFilterModels.h"
#include "QNBaseViewController.h"
#include "QNTableView.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>

class ECMateFilterBottomView;
class ECMateFilterHeaderView;
class ECMateFilterViewCell;
class ECMateFilterViewItemCell;
class ECMateFilterViewModel;
class QNRefreshFooter;
class QNRefreshHeader;

class ECMateFilterViewController : public QNBaseViewController, public QNTableViewDataSource, public QNTableViewDelegate
{
    Q_OBJECT
public:
    using FilterList = QList<QVariantMap>;
    using DidSelectFilterBlock = std::function<void(const FilterList &filterList, bool isCancel)>;

    Q_INVOKABLE explicit ECMateFilterViewController(QWidget *parent = nullptr);
    ~ECMateFilterViewController() override;

    // The material type; set before first use.
    qint32 pageType = 0;
    DidSelectFilterBlock didSelectFilterBlock;
    // The confirm button keeps its normal look with nothing chosen; set before first use.
    bool isCanFilterWithNoItems = false;

    const FilterList &queryFilterList() const { return m_queryFilterList; }
    // The opening step: re-marks the values the list names, or fetches everything afresh when it
    // is empty.
    void setQueryFilterList(const FilterList &queryFilterList);

    ECMateFilterBottomView *bottomView();
    virtual ECMateFilterViewModel *viewModel();
    // The panel's scrolling list (its sections are the collection's sections).
    QNTableView *collectionView() const { return m_collectionView; }

    void reloadTaskFilterType();
    void loadData(bool isRefresh);
    void reloadRefreshView();
    void reloadCollectionViewHaveFilter(bool haveFilter);
    void bottomViewBtnbClick(int offset);

    // What the panel shows now: the sections (filter sections, then the material groups when
    // there are rows), and the visible views of a section's header, a chip, a group row.
    int numberOfSections() const;
    bool isGroupSection(int section) const;
    ECMateFilterHeaderView *headerView(int section) const;
    ECMateFilterViewItemCell *itemCell(int section, int item) const;
    ECMateFilterViewCell *groupCell(int item) const;
    QNRefreshHeader *refreshHeader() const;
    QNRefreshFooter *refreshFooter() const;

    // QNTableView
    int numberOfSectionsInTableView(QNTableView *) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPage();
    void didSelectItem(int section, int item);
    void reloadPanel();
    void handOn(const FilterList &filterList, bool isCancel);
    int chipRows(int section) const;

    FilterList m_queryFilterList;
    std::unique_ptr<ECMateFilterViewModel> m_viewModel;
    QPointer<ECMateFilterBottomView> m_bottomView;
    QNTableView *m_collectionView = nullptr;
    QPointer<QNRefreshHeader> m_refreshHeader;
    QPointer<QNRefreshFooter> m_refreshFooter;
    // Counts the panel was last reloaded with: it draws from these, never from lists that
    // changed since (a fetch whose group page is still due).
    QList<ECMateFilterItemModelPtr> m_shownSections;
    QList<ECMateFilterCellValueInfoModelPtr> m_shownGroups;
};
