#pragma once
// The hub's "业绩" tab for a store manager: the store's guide performance for the fiscal period
// the hub hands over. Each period starts a full load — the store figures, page 1 of the shown
// list and the task assessment side by side — and the table is redrawn once, when all three have
// ended (a load started later drops the earlier one's answers). Sections: the sales card, the
// service targets, the task statistics and, for a VIP store, the ranking that switches between
// the guides' performance and their tasks. A ranking row opens the guide's detail. GUI thread;
// owned by the hub.

#include "ECShopGuideTaskStatistisViewModel.h"
#include "ECStatisticsShopGuideBaseController.h"
#include "ECStatisticsShopGuideTaskListViewModel.h"
#include "ECStatisticsShoppGuideResultsListViewModel.h"
#include "ECStatisticsShoppGuideViewModel.h"
#include "QNLatestRequest.h"
#include "QNTableView.h"

#include <QList>
#include <QStringList>

#include <memory>

class ECStatisticsDesMonostratumController;
class QNButton;

class ECStatisticsShopStoreGuideController : public ECStatisticsShopGuideBaseController,
                                             public QNTableViewDataSource,
                                             public QNTableViewDelegate,
                                             public QNEmptyDataSetSource
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsShopStoreGuideController(QWidget *parent = nullptr);
    ~ECStatisticsShopStoreGuideController() override;

    // Stores the period and starts a full load; a period without a chosen year shows
    // "没有有效数据" and asks nothing.
    void setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model) override;

    ECStatisticsShoppGuideViewModel *viewModel() const { return m_viewModel.get(); }
    ECStatisticsShoppGuideResultsListViewModel *resultsListViewModel() const { return m_resultsList.get(); }
    ECStatisticsShopGuideTaskListViewModel *shopGuideTaskListViewModel() const { return m_taskList.get(); }
    ECShopGuideTaskStatistisViewModel *taskStatiaViewModel() const { return m_taskStatia.get(); }
    QNTableView *tableView() const { return m_table; }
    ECStatisticsDesMonostratumController *desMonostratumController() const { return m_desSheet; }

    // 1 the guides' performance ranking, 0 their tasks.
    quint64 subListType() const { return m_subListType; }
    // The chosen switch button of sections 2 and 3.
    const QList<int> &headerBtnStateArr() const { return m_headerBtnStateArr; }
    // How often the table was redrawn after a load.
    int reloadCount() const { return m_reloadCount; }

    void tableViewDidTriggerHeaderRefresh();
    void tableViewDidTriggerFooterRefresh();
    void reloadtableViewSection(int section, int tag);
    void loadGuideStoreDataTrend(int section);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 0.01; }
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QString descriptionForEmptyDataSet(QNTableView *) override { return QStringLiteral("没有有效数据"); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void queryPerformanceData(const QNLatestRequest::Ticket &load);
    void querySalesPerformanceList(bool firstPage, const QNLatestRequest::Ticket &load);
    void queryGuideTaskList(bool firstPage, const QNLatestRequest::Ticket &load);
    void queryTaskStatiaData(const QNLatestRequest::Ticket &load);
    void listEnded(const QNLatestRequest::Ticket &load, bool succeeded, bool more);
    void hiddenLoadHUD();
    void desBtnAction(QNButton *button, const QStringList &entries);
    void handToViewModels();
    void placeTable();
    bool isVipStore() const;

    std::unique_ptr<ECStatisticsShoppGuideViewModel> m_viewModel;
    std::unique_ptr<ECStatisticsShoppGuideResultsListViewModel> m_resultsList;
    std::unique_ptr<ECStatisticsShopGuideTaskListViewModel> m_taskList;
    std::unique_ptr<ECShopGuideTaskStatistisViewModel> m_taskStatia;
    QNTableView *m_table = nullptr;
    ECStatisticsDesMonostratumController *m_desSheet = nullptr;
    quint64 m_subListType = 1;
    QList<int> m_headerBtnStateArr{1536, 1536};
    bool m_isQueryPerformanceData = true;
    bool m_isQuerySalesPerformanceList = true;
    bool m_isQueryTaskStatiaData = true;
    bool m_isQueryshopGuideTaskList = true;
    int m_reloadCount = 0;
    QNLatestRequest m_loads;
};
