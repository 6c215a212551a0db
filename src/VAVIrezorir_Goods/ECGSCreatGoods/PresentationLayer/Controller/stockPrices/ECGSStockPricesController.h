#pragma once
// The page "价格库存": the prices and stock of the goods item being created or edited. With one
// SKU it shows the sale price, market price and stock inputs and a row that opens the sale
// attributes; with several, a summary (price ranges, total stock), the sale-attributes and batch
// buttons and one row per SKU. An existing goods item's stock is never typed: the stock change
// dialog records a change against the stock the server holds.
//
// The page works on a copy of the create page's summary record: nothing it shows reaches the
// create page except through stockPricesBlock, called once on a successful "完成" (then the
// page pops); back asks "规格信息未保存，确认返回?" and leaves without calling it. It never
// contacts the server. Opened anew for every visit, typed (`open`) or by class name with the
// keys of ECGSStockPricesArgs; owned by the navigation stack; GUI thread.

#include "ECGSStockPricesHandOff.h"
#include "ECGSStockPricesViewModel.h"
#include "QNBaseTableViewController.h"

#include <QPointer>

#include <memory>

class ECBatchPopViewController;
class ECGSMultiInfoSetInfoCell;
class ECGSMultiSetSpecificationCell;
class ECGSSingleSpecificationCell;
class ECGSStockPricesCell;
class ECGSStockPricesSpecificationCell;
class ECGSStockPricesStockCell;
class ECUpdateInventoryVC;
class QNNavigationViewController;
class QPushButton;

class ECGSStockPricesController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    using Args = ECGSStockPricesArgs;
    static ECGSStockPricesController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr)
    {
        return Args::fromVariantMap(params, taken);
    }
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGSStockPricesController(QWidget *parent = nullptr);
    ~ECGSStockPricesController() override;

    bool isMultiSku = false;
    bool isFirstInit = false;
    QString goodsid;
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    QString categoryId;
    QList<qint64> selectedSaleAttrIdList;
    QList<ECGSSpecificationsModel> curSpecifications;
    QVariantMap curSkuMap;
    std::optional<ECGSStockPricesModel> stockPricesModel;
    ECGSStockPricesBlock stockPricesBlock;

    ECGSStockPricesViewModel *viewModel();
    ECGSStockPricesCell *priceCell();
    ECGSStockPricesCell *marketPriceCell();
    ECGSStockPricesStockCell *stockCell();
    ECGSMultiInfoSetInfoCell *multiInfoCell();
    ECGSSingleSpecificationCell *singleSpecificationCell();
    ECGSMultiSetSpecificationCell *multiSetSpecificationCell();
    QWidget *specificationsController() const { return m_specificationsController; }
    ECUpdateInventoryVC *updateInventoryVC();
    QPushButton *rightBtn() const { return m_rightBtn; }
    // The row of SKU `row` while it is on screen.
    ECGSStockPricesSpecificationCell *skuCell(int row) const;

    // The navigation controller's back hook: asks before leaving.
    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);
    // "完成".
    void saveAction();
    // Batch setting of kind 1 (sale price), 2 (market price) or 3 (stock).
    void batchSetting(int kind);
    // What a batch input of `kind` does to the SKUs (the pop-up's callback).
    void applyBatchInput(int kind, const QString &text);
    // The stock change dialog for `sku`, or for the whole goods item when none is given.
    void showUpdateInventory(const ECGSSpecificationsSKUModelPtr &sku, const QNIndexPath &indexPath = {});
    // The sale-attributes page's answer.
    void specificationsChosen(const QList<ECGSSpecificationsModel> &specifications);

    // The new `editStockNum` after the dialog's answer for a target holding `available` and
    // `edit` (current stock their sum); `capped` tells that the 999999 total was hit.
    static qint64 changedEditStock(qint64 available, qint64 edit, bool increase, qint64 count, bool *capped = nullptr);

    // Tables and measures.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void viewWillAppear();
    void viewDidAppear();
    void applyBackgrounds();
    void setUpRightButton();
    void setUpTable();
    void fillFromViewModel();
    void priceRefresh();
    void stockRefresh();
    void endEditing();
    void openSpecifications(bool withCurrent);
    void toast(const QString &message) const;

    std::unique_ptr<ECGSStockPricesViewModel> m_viewModel;
    QPointer<ECGSStockPricesCell> m_priceCell;
    QPointer<ECGSStockPricesCell> m_marketPriceCell;
    QPointer<ECGSStockPricesStockCell> m_stockCell;
    QPointer<ECGSMultiInfoSetInfoCell> m_multiInfoCell;
    QPointer<ECGSSingleSpecificationCell> m_singleSpecificationCell;
    QPointer<ECGSMultiSetSpecificationCell> m_multiSetSpecificationCell;
    QPointer<QWidget> m_specificationsController;
    QPointer<ECUpdateInventoryVC> m_updateInventoryVC;
    QPushButton *m_rightBtn = nullptr;
    bool m_appeared = false;
    bool m_saved = false;
};
