#pragma once
// The sellable stock of one goods item by SKU and warehouse, for one sales channel: the goods at
// the top, one foldable section per SKU (single-SKU goods: one section without header) whose
// rows are the column heads and one row per warehouse; a warehouse whose stock may be changed
// here offers "修改", which opens the stock change card, and a change the server accepts reloads
// the whole detail (folds kept). Opened by class name from the goods list with "goodsId",
// "isModifyOnlineStock", "isModifyOfflineStock" and "indexPath" (kept only); it hands nothing
// back. Owns its view model and views; answers that arrive after it is gone change nothing.
// GUI thread.

#include "ECGoodsModifyInventoryViewModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNIndexPath.h"

#include <QPointer>
#include <QSet>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsModInvenHeaderView;
class ECNRGoodsModInvenSectionHeader;

class ECNRGoodsModifyInventoryTableController : public QNBaseGeneralTableController
{
    Q_OBJECT
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(bool isModifyOnlineStock MEMBER isModifyOnlineStock)
    Q_PROPERTY(bool isModifyOfflineStock MEMBER isModifyOfflineStock)
    Q_PROPERTY(QNIndexPath indexPath MEMBER indexPath)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> goodsId;
        std::optional<bool> isModifyOnlineStock;
        std::optional<bool> isModifyOfflineStock;
        std::optional<QNIndexPath> indexPath;
    };
    static ECNRGoodsModifyInventoryTableController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The table is grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECNRGoodsModifyInventoryTableController(QWidget *parent = nullptr);
    ~ECNRGoodsModifyInventoryTableController() override;

    qint64 goodsId = 0;
    bool isModifyOnlineStock = false;
    bool isModifyOfflineStock = false;
    QNIndexPath indexPath;
    // 1 online, 2 offline; 0 while neither flag is set.
    qint64 channelType() const { return m_channelType; }
    // The skuIds of the folded sections; lives as long as the page.
    const QSet<qint64> &unfoldSet() const { return m_unfoldSet; }

    ECGoodsModifyInventoryViewModel *modifyViewModel();
    QNBaseViewModel *viewModel() override { return modifyViewModel(); }
    ECNRGoodsModInvenHeaderView *headerView();
    bool hasHeaderView() const;
    ECNRGoodsModInvenSectionHeader *sectionHeader(int section) const;

    void requestModifyInfoDetail();
    void addHeaderView();
    void updateSingleProductStockedit(const ECGoodswarehouseInfoModel &warehouse, qint64 editStockNum);
    // Opens the stock change card for the warehouse.
    void modifyWarehouseStock(const ECGoodswarehouseInfoModel &warehouse);
    void tableHeaderBeginRefreshing() override {}

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // While one SKU folds or unfolds, the other sections keep their cells as they are.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    QString descriptionForEmptyDataSet(QNTableView *) override { return QString(); }
    QPixmap imageForEmptyDataSet(QNTableView *) override { return QPixmap(); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isMultiSku() const;
    // The SKU of a section with several SKUs, its fold state refreshed from the fold set.
    ECGoodsSkuStockInfomModel *skuOfSection(int section);
    // The warehouse a row shows, its skuId set to its section's SKU; null for no such row.
    ECGoodswarehouseInfoModel *warehouseAt(const QNIndexPath &indexPath);
    void foldSection(qint64 skuId);

    std::unique_ptr<ECGoodsModifyInventoryViewModel> m_modifyViewModel;
    QPointer<ECNRGoodsModInvenHeaderView> m_headerView;
    bool m_headerInstalled = false;
    qint64 m_channelType = 0;
    QSet<qint64> m_unfoldSet;
    int m_foldingSection = -1; // the section a fold reloads; -1 outside one
};
