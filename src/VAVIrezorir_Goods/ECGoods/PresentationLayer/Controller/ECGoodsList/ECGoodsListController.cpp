/*
 * Shows one status tab's goods as table rows and turns taps on a row's operation panel into
 * confirmations, requests and page openings. The view model holds the rows and makes the requests;
 * this page draws cells and animates the index paths the view model hands back. A tap travels from
 * the cell's handler to operationAction, for types 3 to 5 through an alert to confirmWithType, and
 * then to a request whose callback updates the table. Edits on other pages return through a saved
 * block that looks the row up by goods id and reads it again.
 */
#include "ECGoodsListController.h"

#include "ECGoodsListManagerController.h"
#include "ECGoodsSharesController.h"

#include "CTMediator.h"
#include "ECGSCreatGoodsController.h"
#include "ECGoodsStockUpdateController.h"
#include "ECGoodsGlobalVariable.h"
#include "ECGoodsListTableViewCell.h"
#include "QNAlertView.h"
#include "QNLog.h"
#include "QNTableView.h"

#include <QPointer>

ECGoodsListController::ECGoodsListController(QWidget *parent)
    : ECGoodsListPageController({.rowHeight = kRowHeight, .sectionHeaderHeight = 10, .sectionFooterHeight = 0.1}, parent)
{
}

ECGoodsListController::~ECGoodsListController() = default;

// The page is created without a parent, so the caller has to give it an owner.
ECGoodsListController *ECGoodsListController::initWithGoodsType(quint64 goodsType)
{
    auto *page = new ECGoodsListController;
    page->viewModel()->listType = goodsType;
    return page;
}

void ECGoodsListController::setSource(qint64 source)
{
    // The page keeps its own copy because openEdit falls back on it when the edited row has left
    // the list.
    m_source = source;
    viewModel()->source = source;
}

void ECGoodsListController::contentOffsetChanged(int y)
{
    // Every scroll movement closes an open panel.
    if (y != m_lastOffset)
        closeShowOpCell();
    // Remembering the offset lets a repeated report of the same position leave the panel open. The
    // first report counts as movement only if it differs from 0.
    m_lastOffset = y;
}

void ECGoodsListController::showEvent(QShowEvent *event)
{
    ECGoodsListPageController::showEvent(event);
    // The manager is null unless setManagerViewController was called, so a list used without one
    // skips this step.
    if (m_manager)
        m_manager->updateAddNewGoodsBtnFront();
}

bool ECGoodsListController::finishManagerBatch()
{
    // False tells the caller that no manager is there to end batch mode.
    if (!m_manager)
        return false;
    m_manager->finishBatch();
    return true;
}

// --- table

void ECGoodsListController::fillCell(ECGoodsListTableViewCell &cell, const ECGoodsListModelPtr &model,
                                     const QNIndexPath &indexPath)
{
    cell.currencySign = store.currencySign;
    cell.setBaseModel(model);
    cell.index = indexPath.row;
}

QNTableViewCell *ECGoodsListController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECGoodsListTableViewCell::cellFromTableView<ECGoodsListTableViewCell>(table);
    const ECGoodsListModelPtr model = viewModel()->goodsAt(indexPath.row);
    // A row outside the list still returns a cell, because the table needs one, but it is neither
    // filled nor given a handler here.
    if (!model) {
        QNLog(QStringLiteral("索引越界了"));
        return cell;
    }
    fillCell(*cell, model, indexPath);
    QPointer<ECGoodsListController> self(this);
    cell->operationType = [self](quint64 type, const ECGoodsListModelPtr &row, qint64 index) {
        if (self)
            self->operationAction(type, row, index);
    };
    return cell;
}

void ECGoodsListController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    QPointer<ECGoodsListController> self(this);
    // The view model decides what the tap means and answers with a path: the first callback
    // redraws that row, the second fades its panel out as closeShowOpCell does.
    viewModel()->didSelectRowAtIndexPath(
        indexPath,
        [self](QNIndexPath path) {
            if (self)
                self->reloadRow(path);
        },
        [self](QNIndexPath path) {
            if (self)
                self->fadeRow(path, false);
        });
}

// Does nothing when the view model has no last selected row, so callers need not check whether a
// panel is open.
void ECGoodsListController::closeShowOpCell()
{
    if (const std::optional<QNIndexPath> path = viewModel()->lastSelectedModelIndex())
        fadeRow(*path, false);
}

// --- row operations

void ECGoodsListController::operationAction(quint64 type, const ECGoodsListModelPtr &model, qint64 index)
{
    switch (type) {
    // The panel opens only for a model that is still in the list; otherwise the tap is just
    // logged.
    case 0:
        if (!openOperationPanel(model))
            QNLog(QStringLiteral("无效的索引，model不在数组中"));
        break;
    case 1:
        // A choice leaves the panel open: it closes on a row tap, a scroll, batch mode or a
        // redraw of its row.
        openShare(model);
        break;
    case 2:
        openEdit(model, index);
        break;
    case 3:
    case 4:
    case 5: {
        const QString title = type == 3 ? QStringLiteral("确认上架该商品")
                              : type == 4 ? QStringLiteral("确认下架该商品")
                                          : QStringLiteral("确认删除该商品");
        QPointer<ECGoodsListController> self(this);
        // The lambda's index is the alert's answer and hides the row index of the same name. Only
        // answer 1 goes on, and it carries the model itself, so rows moving while the alert is up
        // do not change the target.
        QNAlertView::ask(
            [self, type, model](int index) {
                if (self && index == 1)
                    self->confirmWithType(type, model);
            },
            title, QString(), QStringLiteral("取消"), {QStringLiteral("确认")});
        break;
    }
    default:
        break;
    }
}

// Maps the panel's numbers to requests: 3 puts on the shelf, 4 takes off, 5 deletes. Other types
// are ignored.
void ECGoodsListController::confirmWithType(quint64 type, const ECGoodsListModelPtr &model)
{
    if (type == 5)
        requestDeleteGoods(model);
    else if (type == 4)
        requestOnOffSale(ECGoodsListModel::OffShelf, model);
    else if (type == 3)
        requestOnOffSale(ECGoodsListModel::OnShelf, model);
}

void ECGoodsListController::batchOnOffAction(const IndexPaths &paths)
{
    // The empty test also protects the code below, which takes paths.first() and so needs at least
    // one entry.
    if (viewModel()->isBatch() || paths.isEmpty()) {
        ECGoodsListPageController::batchOnOffAction(paths);
        return;
    }
    // The service has flipped the row (and closed its panel) or removed it already.
    if (viewModel()->keepsRowsOnShelfChange())
        tableView()->reloadRowsAtIndexPaths({paths.first()}, QNTableView::RowAnimation::Fade);
    else
        tableView()->deleteRowsAtIndexPaths({paths.first()}, QNTableView::RowAnimation::Left);
}

void ECGoodsListController::openShare(const ECGoodsListModelPtr &model)
{
    // The sheet belongs to its own stack once shown and goes with it: a new one per share,
    // which also starts every share from nothing.
    if (!m_shareController)
        m_shareController = ECGoodsSharesController::xibView();
    // Store and row are set before the sheet shows, and again on a sheet that is still alive, so a
    // second share never shows the first one's goods.
    m_shareController->viewModel()->store = store;
    m_shareController->viewModel()->listModel = model;
    m_shareController->show();
}

void ECGoodsListController::openEdit(const ECGoodsListModelPtr &model, qint64 index)
{
    if (!model)
        return;
    QPointer<ECGoodsListController> self(this);
    // The id is copied now because the callbacks run after the other page has saved, when the list
    // may hold a different row object.
    const qint64 goodsId = model->goodsId;
    // Own goods open the create/edit page if the add right is there. Distribution goods, or any
    // goods without that right, get the stock page.
    if (ECGoodsGlobalVariable::sharedECGoodsGlobalVariable().hasAddNewGoods()
        && model->source != ECGoodsListModel::SourceDistribution) {
        // The create/edit page reports its save; the row is found again by the goods id, and
        // its source is the one it has when the report comes.
        const CTMediatorBlock saved = [self, goodsId, index](const QVariant &) {
            if (!self)
                return;
            // A row that has left the list gives no path; the query then still goes out, with the
            // page's own source.
            const std::optional<QNIndexPath> path = self->viewModel()->indexPathOfGoodsId(goodsId);
            const ECGoodsListModelPtr row = path ? self->viewModel()->goodsAt(path->row) : nullptr;
            self->updatePriceStockRefreshWithSource(row ? row->source : self->m_source, QString::number(goodsId), index);
        };
        ECGSCreatGoodsController::open(this, {.goodsId = QString::number(goodsId), .index = index,
                                              .updatePriceStockBlock = saved, .store = store});
        return;
    }
    // The stock page edits a copy of the row; after its save the list asks the server again.
    const ECGoodsStockUpdateController::UpdateBlock saved = [self, goodsId](const ECGoodsListModelPtr &) {
        if (!self)
            return;
        // Unlike the create/edit branch, a row that is gone ends the matter here, since this query
        // needs the row's model.
        const std::optional<QNIndexPath> path = self->viewModel()->indexPathOfGoodsId(goodsId);
        if (path)
            self->updatePriceStockRefreshItem(self->viewModel()->goodsAt(path->row));
    };
    // Thanks to the copy, edits that are never saved leave the list's row untouched.
    ECGoodsStockUpdateController::open(this, {std::make_shared<ECGoodsListModel>(*model), saved, store});
}

void ECGoodsListController::requestDeleteGoods(const ECGoodsListModelPtr &model)
{
    showLoading();
    QPointer<ECGoodsListController> self(this);
    viewModel()->deleteGoods(
        model,
        [self](std::optional<QNIndexPath> path) {
            if (!self)
                return;
            self->hideLoading();
            // Without a path there is no table row to remove, so only the loading indicator goes.
            if (path)
                self->tableView()->deleteRowsAtIndexPaths({*path}, QNTableView::RowAnimation::Left);
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

// Queries by source and id, so it works without a row model. Both callbacks hide the loading
// indicator, which would otherwise stay up after a failure.
void ECGoodsListController::updatePriceStockRefreshWithSource(qint64 source, const QString &goodsId, qint64 index)
{
    showLoading();
    QPointer<ECGoodsListController> self(this);
    viewModel()->queryGoodsInfoWithSource(
        source, goodsId, index,
        [self](QNIndexPath path) {
            if (!self)
                return;
            self->hideLoading();
            self->reloadRow(path);
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

// The counterpart of updatePriceStockRefreshWithSource for callers that still hold the row's
// model.
void ECGoodsListController::updatePriceStockRefreshItem(const ECGoodsListModelPtr &model)
{
    showLoading();
    QPointer<ECGoodsListController> self(this);
    viewModel()->queryGoodsInfo(
        model,
        [self](QNIndexPath path) {
            if (!self)
                return;
            self->hideLoading();
            self->reloadRow(path);
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

#include "moc_ECGoodsListController.cpp"
