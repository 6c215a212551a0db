#pragma once
// "修改价格 / 库存": the sale price and stock of every SKU of one existing goods item. Reads the
// SKUs once, shows one foldable section per SKU (its input row inside when unfolded), a bottom
// bar that folds or unfolds every section and the confirm button, which sends the edited SKUs;
// after a successful save the page goes back and hands the goods row to its opener. A save whose
// answer is lost is judged by the SKUs read again: made, the page goes back as after a success
// with "网络异常，已刷新最新状态"; not made, the failure is told and every edit stays for a
// resend under the same request id. Opened by
// the goods list (typed, or by class name with "listModel" and "updatePriceStockBlock"). Owns
// its view model and views; completions do nothing once it is gone. GUI thread.

#include "CTMediator.h"
#include "ECGoodsListModel.h"
#include "ECGoodsStockUpdateViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECGoodsStockUpdateBottomVIew;
class ECGoodsStockUpdateHeaderView;
class ECGoodsStockUpdateSectionView;

class ECGoodsStockUpdateController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using UpdateBlock = std::function<void(const ECGoodsListModelPtr &row)>;

    // The goods row (the list's own object, handed back unchanged after a save) and the call
    // made after a successful save; it may be absent.
    struct Args
    {
        ECGoodsListModelPtr listModel;
        UpdateBlock updatePriceStockBlock;
        std::optional<ECStoreContext> store;
    };
    static ECGoodsStockUpdateController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: "listModel" (the row, shared or as a value or a JSON-like map)
    // and "updatePriceStockBlock" (a CTMediatorBlock, called with the shared row).
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECGoodsStockUpdateController(QWidget *parent = nullptr);
    ~ECGoodsStockUpdateController() override;

    ECGoodsStockUpdateViewModel *viewModel() override;
    const ECGoodsListModelPtr &listModel() const { return m_listModel; }
    // Stores the row, hands it to the view model and lays out the tip.
    void setListModel(const ECGoodsListModelPtr &row);
    UpdateBlock updatePriceStockBlock;
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    ECGoodsStockUpdateHeaderView *headerView();
    ECGoodsStockUpdateBottomVIew *bottomView();
    // Whether the bar is on the page (only after a successful query).
    bool hasBottomView() const;
    ECGoodsStockUpdateSectionView *sectionView(int section) const;

    void loadTipUI();
    void accessSectionViewFold(const ECGoodsSkuItemModelPtr &sku);
    void allOperationAction(bool fold);
    void accessEdit(quint64 kind, const ECGoodsSkuItemModelPtr &sku);
    void confirmAction();

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableHeaderBeginRefreshing() override {}
    QString descriptionForEmptyDataSet(QNTableView *) override { return QString(); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void queryFinished(bool succeeded);
    void addBottomView();
    void addHeaderView();
    void layoutBottomBar();
    bool isMultiSku() const;

    std::unique_ptr<ECGoodsStockUpdateViewModel> m_viewModel;
    ECGoodsListModelPtr m_listModel;
    QPointer<ECGoodsStockUpdateHeaderView> m_headerView;
    QPointer<ECGoodsStockUpdateBottomVIew> m_bottomView;
    bool m_bottomAdded = false;
    // A price refused while the confirm tap ended its editing: that save does not go out.
    bool m_priceRefused = false;
};
