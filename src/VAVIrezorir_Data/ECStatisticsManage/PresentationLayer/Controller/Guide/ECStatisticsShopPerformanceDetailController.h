#pragma once
// One guide's performance for one fiscal period: the guide's header, commission by kind,
// performance income, customer quality and service targets. It loads the guide's own periods,
// keeps the opener's year and cycle in place of the server's default (the server's when the
// opener had none) and asks for the guide's figures; the period sheet of its bar button asks
// again. A commission row opens its calculation, "提成方案" the store's plan. GUI thread; owned by
// its navigation stack.

#include "ECStatisticsShopCommissionPlanController.h"
#include "ECStatisticsShopGuideBaseController.h"
#include "ECStatisticsShopPerformanceDetailArgs.h"
#include "QNTableView.h"

#include <QPointer>

#include <memory>

class ECNavTitleView;
class ECStaticShopGuideFiltrateTypeController;
class ECStatisticsDesMonostratumController;
class ECStatisticsShopGuideDetailViewModel;
class ECStatisticsStaticGuideFiltrateViewModel;
class QNButton;

class ECStatisticsShopPerformanceDetailController : public ECStatisticsShopGuideBaseController,
                                                    public QNTableViewDataSource,
                                                    public QNTableViewDelegate,
                                                    public QNEmptyDataSetSource
{
    Q_OBJECT
public:
    using Args = ECStatisticsShopPerformanceDetailArgs;
    static ECStatisticsShopPerformanceDetailController *open(QWidget *from, const Args &args);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECStatisticsShopPerformanceDetailController(QWidget *parent = nullptr);
    ~ECStatisticsShopPerformanceDetailController() override;

    const QString &guiderWid() const { return m_args.guiderWid; }
    ECStatisticsShopGuideDetailViewModel *guideDetailViewModel() const { return m_detail.get(); }
    ECStatisticsStaticGuideFiltrateViewModel *guideFiltrateViewModel() const { return m_filtrate.get(); }
    QNTableView *tableView() const { return m_table; }
    ECStatisticsShopCommissionPlanController *commissionPlanController() const { return m_plan; }
    ECStaticShopGuideFiltrateTypeController *shopGuideFiltrateController() const { return m_sheet; }
    ECNavTitleView *titleView() const { return m_titleView; }

    void loadCommissionPlan();
    void showFiltrateController();
    void loadGuideStoreDataTrend(int section);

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
    void loadGuideFiltrate();
    // The title view's subtitle: the period in force.
    void reloadShopGuideSubTitleData();
    void guidePerformDetail();
    void showEmptyState();
    void pushToCalculateDetail(qint64 commissionType);
    // 0 the trades credited to the guide, 1 the goods commission.
    void pushToPerformanceDetail(quint64 performanceType);
    void desBtnAction(QNButton *button, const QStringList &entries);
    void placeTable();

    Args m_args;
    std::unique_ptr<ECStatisticsShopGuideDetailViewModel> m_detail;
    std::unique_ptr<ECStatisticsStaticGuideFiltrateViewModel> m_filtrate;
    QNTableView *m_table = nullptr;
    ECStatisticsDesMonostratumController *m_desSheet = nullptr;
    ECStaticShopGuideFiltrateTypeController *m_sheet = nullptr;
    QPointer<ECStatisticsShopCommissionPlanController> m_plan;
    ECNavTitleView *m_titleView = nullptr;
};
