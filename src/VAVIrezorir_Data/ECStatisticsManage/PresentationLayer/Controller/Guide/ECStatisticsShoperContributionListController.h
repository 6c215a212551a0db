#pragma once
// "销售业绩贡献榜": the signed-in guide's customers ranked by contribution over the period the
// own performance page had chosen (frozen at opening), the first three on a podium, the rest
// as rows ten a page. The bar offers the customer search and the explanation of the figures.
// Opened from the own performance page's customer section. Owns its view model. GUI thread.

#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsShoperContributionListViewModel.h"
#include "ECStoreContext.h"
#include "QNBarButtonItem.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

class ECNavTitleView;

class ECStatisticsShoperContributionListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
        ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
        ECStoreContext store;
    };
    static ECStatisticsShoperContributionListController *open(QWidget *from, const Args &args);
    void setArgs(const Args &args);

    explicit ECStatisticsShoperContributionListController(QWidget *parent = nullptr);
    ~ECStatisticsShoperContributionListController() override;

    ECStatisticsShoperContributionListViewModel *viewModel() override;
    const ECStatisticsStaticGuideFiltrateModelPtr &guideFiltrateModel() const { return m_guideFiltrateModel; }
    ECNavTitleView *titleView();
    ECStatisticsDesMonostratumController *desMonostratumController();
    QAbstractButton *searchButton() const;
    QAbstractButton *explanationButton() const;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QString noDataShowDetailContent() override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECStatisticsShoperContributionListViewModel> m_viewModel;
    ECStatisticsStaticGuideFiltrateModelPtr m_guideFiltrateModel;
    ECStoreContext m_store;
    ECNavTitleView *m_titleView = nullptr;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;
    QPointer<QNBarButtonItem> m_barItem;
    QPointer<QNBarButtonItem> m_searchItem;
    QPointer<QNBarButtonItem> m_desItem;
};
