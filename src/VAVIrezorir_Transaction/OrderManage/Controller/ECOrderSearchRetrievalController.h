#pragma once
// The store lookup under the order search's bar: the stores whose name (or number) matches the
// typed keyword, page by page, the keyword highlighted in each name. A tap on a store hides the
// lookup and reports the store with the lookup's search type. Loads only when asked (or pulled
// down), never by itself when shown. Owned by the search page as its child; GUI thread.

#include "ECOrderSearchRetrievalModel.h"
#include "ECOrderSearchRetrievalViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class ECOrderSearchRetrievalController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECOrderSearchRetrievalModel &store, qint64 searchType)>;

    explicit ECOrderSearchRetrievalController(QWidget *parent = nullptr);
    ~ECOrderSearchRetrievalController() override;

    ECOrderSearchRetrievalViewModel *viewModel() override;
    void setSelectBlock(SelectBlock block) { m_selectBlock = std::move(block); }

    // Empties the list, takes the type and then the keyword, and loads page 1 when `showSearch`.
    void changeType(qint64 type, const QString &searchStr, bool showSearch);
    // Shows the lookup and loads page 1 for `searchStr`.
    void setSearchStr(const QString &searchStr);
    void resetData();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECOrderSearchRetrievalViewModel> m_viewModel;
    SelectBlock m_selectBlock;
};
