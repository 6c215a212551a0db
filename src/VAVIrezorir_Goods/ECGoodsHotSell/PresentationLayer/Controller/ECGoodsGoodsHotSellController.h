#pragma once
// "热销商品榜": the store's best-selling goods under the server's sort choices, each descending or
// ascending, with the fiscal-year cycle under the title. The list loads once the sort bar has
// made its first choice; a tap on a row's image opens the goods detail, its share button the hot
// goods share sheet. Without any sort choice the list loads in the server's own order. GUI
// thread; owned by its navigation stack.

#include "ECGoodsGoodsHotSellSortView.h"
#include "ECGoodsGoodsHotSellViewModel.h"
#include "ECNavTitleView.h"
#include "ECGoodsHotGoodsSinglesSalesCell.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECGoodsGoodsHotSellController : public QNBaseGeneralTableController, public ECGoodsHotGoodsSinglesSalesCellDelegate
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static ECGoodsGoodsHotSellController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGoodsGoodsHotSellController(QWidget *parent = nullptr);
    ~ECGoodsGoodsHotSellController() override;

    ECGoodsGoodsHotSellViewModel *viewModel() override;
    ECStoreContext store;
    ECNavTitleView *navTitleView();
    ECGoodsGoodsHotSellSortView *sortView() const { return m_sortView; }

    void loadSortData();
    void addSortView();
    // The base's own first load is left out: the sort bar's first choice loads the list.
    void tableHeaderBeginRefreshing() override {}
    QString noDataShowDetailContent() override;
    void hotGoodsSinglesSalesCell(ECGoodsHotGoodsSinglesSalesCell *cell, const ECGoodsGoodsHotModelPtr &model,
                                  qint64 type) override;
    ECGoodsHotGoodsSinglesSalesCell *cellAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSortBar();
    void refreshFromTop();

    std::unique_ptr<ECGoodsGoodsHotSellViewModel> m_viewModel;
    QPointer<ECNavTitleView> m_navTitleView;
    QPointer<QWidget> m_sortContainer;
    QPointer<ECGoodsGoodsHotSellSortView> m_sortView;
};
