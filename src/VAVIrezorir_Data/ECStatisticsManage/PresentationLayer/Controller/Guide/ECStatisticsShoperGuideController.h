#pragma once
// The hub's "业绩" tab in the guide's own view: for the fiscal period the hub hands over, the
// guide's own performance (amount, target, rank, the reward behind an eye), the guide's
// customers (how many, who contributed most, "查看更多" to the contribution list) and the
// store's completion ranking, page by page. Each period starts a full load of the figures and
// the first ranking page side by side; the table is redrawn once both have ended. The own card
// and "查看详情" open the guide's own detail. GUI thread; owned by the hub.

#include "ECStatisticsShopGuideBaseController.h"
#include "ECStatisticsShoperGuideViewModel.h"
#include "ECStatisticsShoppGuideResultsListViewModel.h"
#include "QNTableView.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class ECStatisticsDesMonostratumController;
class QNButton;

class ECStatisticsShoperGuideController : public ECStatisticsShopGuideBaseController,
                                          public QNTableViewDataSource,
                                          public QNTableViewDelegate,
                                          public QNEmptyDataSetSource
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsShoperGuideController(QWidget *parent = nullptr);
    ~ECStatisticsShoperGuideController() override;

    // Stores the period and starts a full load; without a chosen year: "没有有效数据", nothing asked.
    void setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model) override;

    ECStatisticsShoperGuideViewModel *viewModel() const { return m_viewModel.get(); }
    ECStatisticsShoppGuideResultsListViewModel *resultsListViewModel() const { return m_resultsList.get(); }
    QNTableView *tableView() const { return m_table; }
    ECStatisticsDesMonostratumController *desMonostratumController();
    int reloadCount() const { return m_reloadCount; }
    bool isShowingEmpty() const { return m_showEmpty; }

    // The section's detail link, or null where it has none (section 2, or section 1 with fewer
    // than two customers).
    QWidget *detailLink(int section) const;

    void tableViewDidTriggerFooterRefresh();

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int) override { return 50; }
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 0.01; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString descriptionForEmptyDataSet(QNTableView *) override { return QStringLiteral("没有有效数据"); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
public:
    void setFloatingCoverTop(int y) override;
    // The room kept below the last figure (the table's footer), 0 without a switch over the table.
    int bottomClearance() const;
private:
    void loadDatas();
    void queryResultsList(bool firstPage);
    void finshLoad();
    void openOwnDetail();
    void openContributionList();
    void desBtnAction(QNButton *button, const QStringList &entries);
    void placeTable();
    // The table's footer: the room from the switch's top to the table's bottom, and a margin.
    void placeClearance();

    std::unique_ptr<ECStatisticsShoperGuideViewModel> m_viewModel;
    std::unique_ptr<ECStatisticsShoppGuideResultsListViewModel> m_resultsList;
    QNTableView *m_table = nullptr;
    QPointer<ECStatisticsDesMonostratumController> m_desSheet;
    QNLatestRequest m_loads;
    bool m_isLoadCustomerAndSaleInfo = false;
    bool m_isLoadResultsList = false;
    bool m_showEmpty = false;
    int m_reloadCount = 0;
    int m_coverTop = -1; // the floating switch's top edge in this page; -1: none
    QWidget *m_clearance = nullptr;
};
