#pragma once
// The store data overview: a store's figures for one period as a single table — the core
// indicators (today's with the time of their last update), the trend of one indicator tab (not
// for yesterday), the trade-conversion funnel (not for today) and the goods ranking by sales,
// receivable amount or visitors. Its only input is the period (setSelectFillterModel): every new
// period reloads the figures, then the ranking and the trend, and starts the ranking again on the
// receivable amount. A statistics page of the data hub that keeps the hub hooks of its base.
//
// The indicator and chart cells are single instances per period kept by the page, so the chosen
// tab and the drawn chart survive reloads; the goods header lives as long as the page. Answers
// of an earlier period or an overtaken request are dropped. GUI thread; requests are cancelled
// with the page.

#include "ECBaseStatisticsController.h"
#include "ECStatisticsDataOverFiltrateModel.h"
#include "ECStatisticsDataOverIndicatorsCell.h"
#include "ECStatisticsDataOverIndicatorsChartCell.h"
#include "QNTableView.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class ECStatisticsDataOverViewModel;
class ECStatisticsDataOvervGoodsHeader;
class ECStatisticsDesMonostratumController;
class QNTableViewCell;

class ECStatisticsDataOverviewController : public ECBaseStatisticsController,
                                           public QNTableViewDataSource,
                                           public QNTableViewDelegate
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECStatisticsDataOverviewController(QWidget *parent = nullptr);
    ~ECStatisticsDataOverviewController() override;

    QNTableView *tableView();
    ECStatisticsDesMonostratumController *desMonostratumController();
    ECStatisticsDataOverViewModel *viewModel();
    // Created on first use for the period in force; null before the table asks for them.
    ECStatisticsDataOverIndicatorsCell *indicatorsCell() const { return m_indicatorsCell; }
    ECStatisticsDataOverIndicatorsChartCell *indicatorsChartCell() const { return m_indicatorsChartCell; }
    ECStatisticsDataOvervGoodsHeader *goodsHeader();

    ECStatisticsDataOverFiltrateModelPtr selectFillterModel() const { return m_selectFillterModel; }
    // The page's one input (the hub hands its date range here): stores a copy of the period
    // here and in the view model, so the filter editing its own period in place changes nothing
    // until it is handed over again; drops the indicator and chart cells (rebuilt on next use),
    // resets the goods header to the receivable-amount ranking and loads the figures.
    void setSelectFillterModel(const ECStatisticsDataOverFiltrateModelPtr &range) override;

    void queryMerchantRealTimeData();
    void loadChartData();
    void loadTopTenGoods(bool showHUD);
    // Shows the explanations beside `button`; nothing for an empty list.
    void desBtnAction(QWidget *button, const QStringList &descriptionDes);

    // Table data source and delegate.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

    QWidget *loadIndicatorsHeader();
    QWidget *loadFunnelHeader(int section);
    QNTableViewCell *loadTradeTransformationCell(QNTableView *tableView, const QNIndexPath &indexPath);
    QNTableViewCell *loadGoodsCell(QNTableView *tableView, const QNIndexPath &indexPath);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Reloads the table, then frees the indicator and chart cells of earlier periods that the
    // reload put back into the table's pool.
    void reloadTable();
    QNTableViewCell *indicatorsRow();
    QNTableViewCell *chartRow();

    QPointer<QNTableView> m_tableView;
    ECStatisticsDesMonostratumController *m_desMonostratumController = nullptr;
    std::unique_ptr<ECStatisticsDataOverViewModel> m_viewModel;
    QPointer<ECStatisticsDataOverIndicatorsCell> m_indicatorsCell;
    QPointer<ECStatisticsDataOverIndicatorsChartCell> m_indicatorsChartCell;
    QPointer<ECStatisticsDataOvervGoodsHeader> m_goodsHeader;
    ECStatisticsDataOverFiltrateModelPtr m_selectFillterModel;
    QList<QPointer<QNTableViewCell>> m_droppedCells;
};
