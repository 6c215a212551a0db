#pragma once
// What the micro-mall and the new-retail goods list pages do alike, over a list service
// `ViewModel` (an ECGoodsListRowsViewModel) and a goods row `Cell` (with `showOperationView`):
// a grouped, paged, pull-to-refresh table of one section whose rows have the kind's heights, the
// row's operation panel (at most one open), the row redrawn in place, the shelf change of one row
// or of the batch with the loading indicator, and entering and leaving batch mode (the rows on
// screen animate into their new look). A successful batch change ends batch mode through the
// hosting manager, or here when there is none.
//
// The kinds' pages (ECGoodsListController, ECNRGoodsListController) fill their cells, answer the
// row operations and the scroll, and tell their manager. Owns its list service; every callback
// holds the page weakly. GUI thread.

#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"
#include "QNIndexPath.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

template<class ViewModel, class Cell>
class ECGoodsListPageController : public QNBaseGeneralTableController
{
public:
    using RowPtr = typename ViewModel::RowPtr;
    using IndexPaths = typename ViewModel::IndexPaths;

    // The sizes of a kind's table.
    struct Metrics
    {
        double rowHeight = 0;
        double sectionHeaderHeight = 0;
        double sectionFooterHeight = 0;
    };

    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    ViewModel *viewModel() override
    {
        if (!m_viewModel)
            m_viewModel = QNBaseViewModel::viewModelWithVC<ViewModel>(this);
        // The rows' prices show in the page's store's currency, whenever the store was handed.
        m_viewModel->currencySign = store.currencySign;
        return m_viewModel.get();
    }

    // The row on screen at `indexPath`, or none.
    Cell *cellAt(const QNIndexPath &indexPath) const
    {
        if (!isViewLoaded())
            return nullptr;
        return qobject_cast<Cell *>(const_cast<ECGoodsListPageController *>(this)->tableView()->cellForRowAtIndexPath(indexPath));
    }

    void listBatchAction(bool isBatch)
    {
        QPointer<ECGoodsListPageController> self(this);
        viewModel()->listBatchAction(
            isBatch,
            [self](QNIndexPath path) {
                if (self)
                    self->fadeRow(path, false);
            },
            [self] {
                if (!self)
                    return;
                // The rows on screen animate their pictures to or from the batch place.
                for (const QNIndexPath &path : self->tableView()->indexPathsForVisibleRows()) {
                    if (const RowPtr row = self->viewModel()->goodsAt(path.row))
                        row->isShowAnimation = true;
                }
                self->tableView()->reloadData();
            });
    }

    // The batch bar's confirmed change: 2 takes the selected goods off the shelf, 3 puts them on.
    void confirmBatchWithType(quint64 type)
    {
        if (type == 2)
            requestOnOffSale(1, nullptr);
        else if (type == 3)
            requestOnOffSale(0, nullptr);
    }
    // Target shelf state 1 (off) or 0 (on) of `model`, or in batch mode of the selected rows.
    virtual void requestOnOffSale(qint64 isPutAway, const RowPtr &model) { changeShelf(isPutAway, model); }

    // What a shelf change handed back: in batch mode the manager ends batch mode (reloading the
    // list, whose rows the service removed or flipped); else a row that stays is redrawn and a
    // row that left takes the table with it. A kind may animate the row instead.
    virtual void batchOnOffAction(const IndexPaths &paths)
    {
        if (viewModel()->isBatch()) {
            if (!finishManagerBatch())
                listBatchAction(false);
            return;
        }
        if (paths.isEmpty())
            return;
        if (viewModel()->keepsRowsOnShelfChange())
            reloadRow(paths.first());
        else
            tableView()->reloadData();
    }

    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return int(viewModel()->dataList().size()); }
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return m_metrics.rowHeight; }
    double tableViewHeightForHeaderInSection(QNTableView *, int) override { return m_metrics.sectionHeaderHeight; }
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return m_metrics.sectionFooterHeight; }

protected:
    // The table is grouped, whatever style is asked for.
    ECGoodsListPageController(Metrics metrics, QWidget *parent)
        : QNBaseGeneralTableController(1, parent), m_metrics(metrics)
    {
    }

    void viewDidLoad() override
    {
        QNBaseGeneralTableController::viewDidLoad();
        QNTableView *table = tableView();
        table->setSeparatorColor(Qt::transparent);
        auto *footer = new QWidget;
        footer->setFixedHeight(1);
        table->setTableFooterView(footer);
        table->setTableFooterViewHeight(m_metrics.sectionFooterHeight);
        connect(table, &QNTableView::contentOffsetChanged, this, [this](int y) { contentOffsetChanged(y); });
    }

    // The table scrolled to `offsetY`.
    virtual void contentOffsetChanged(int offsetY) = 0;
    // Fills `cell` with `model`, shown at `indexPath`.
    virtual void fillCell(Cell &cell, const RowPtr &model, const QNIndexPath &indexPath) = 0;
    // Tells the hosting manager to end batch mode; false when there is none.
    virtual bool finishManagerBatch() = 0;

    void reloadRow(const QNIndexPath &indexPath)
    {
        Cell *cell = cellAt(indexPath);
        const RowPtr model = viewModel()->goodsAt(indexPath.row);
        if (cell && model)
            fillCell(*cell, model, indexPath);
    }

    void fadeRow(const QNIndexPath &indexPath, bool show)
    {
        if (Cell *cell = cellAt(indexPath))
            cell->showOperationView(show);
    }

    // The row's "more": the open panel (if its row is still listed) closes and `model`'s opens,
    // so "more" on the open row leaves it open. False when `model` is not in the list.
    bool openOperationPanel(const RowPtr &model)
    {
        ViewModel *service = viewModel();
        if (service->lastSelectedModel) {
            if (const std::optional<QNIndexPath> open = service->indexPathOf(service->lastSelectedModel)) {
                service->lastSelectedModel->isShowOperationView = false;
                service->lastSelectedModel.reset();
                fadeRow(*open, false);
            }
        }
        const std::optional<QNIndexPath> path = service->indexPathOf(model);
        if (!path)
            return false;
        service->lastSelectedModel = model;
        model->isShowOperationView = true;
        fadeRow(*path, true);
        return true;
    }

    // Starts the pull-to-refresh control (a first page for the current keys).
    void beginHeaderRefresh()
    {
        loadViewIfNeeded();
        if (QNRefreshHeader *header = tableView()->refreshHeader())
            header->beginRefreshing();
        else
            loadData(true);
    }

    // The shelf change behind the loading indicator; the service tells a failure itself.
    void changeShelf(qint64 isPutAway, const RowPtr &model)
    {
        showLoading();
        QPointer<ECGoodsListPageController> self(this);
        viewModel()->changeShelfOfRows(
            model, isPutAway,
            [self](const IndexPaths &paths) {
                if (!self)
                    return;
                self->hideLoading();
                self->batchOnOffAction(paths);
            },
            [self](const QString &) {
                if (self)
                    self->hideLoading();
            });
    }

private:
    const Metrics m_metrics;
    std::unique_ptr<ViewModel> m_viewModel;
};
