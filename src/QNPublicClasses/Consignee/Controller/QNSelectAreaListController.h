#pragma once
// One level of the region picker: the regions under the level above, one page only, the chosen
// row highlighted. Every tap reports the row through selectAreaBlock, also a tap on the row
// already chosen. Owned by the picker; GUI thread.

#include "QNAreaModel.h"
#include "QNAreasViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class QNSelectAreaListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using SelectAreaBlock = std::function<void(const QNAreaModel &area)>;

    explicit QNSelectAreaListController(qint64 areaListType = 0, QWidget *parent = nullptr);
    ~QNSelectAreaListController() override;

    QNAreasViewModel *viewModel() override;
    qint64 areaListType() const { return m_areaListType; }
    bool hasLoad() const { return m_hasLoad; }
    void setSelectAreaBlock(SelectAreaBlock block) { m_selectAreaBlock = std::move(block); }

    // Once loaded: forget the chosen row and the rows and ask the server again.
    void changeReload();
    // Once loaded: forget the chosen row and the rows and redraw.
    void resetData();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double verticalOffsetForEmptyDataSet(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    void setRefreshFooter() override {} // one page only

private:
    std::unique_ptr<QNAreasViewModel> m_viewModel;
    qint64 m_areaListType = 0;
    bool m_hasLoad = false;
    SelectAreaBlock m_selectAreaBlock;
};
