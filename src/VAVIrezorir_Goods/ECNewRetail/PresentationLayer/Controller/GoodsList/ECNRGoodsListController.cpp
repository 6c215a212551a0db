#include "ECNRGoodsListController.h"

#include "ECNRGoodsDetailScellViewModel.h"
#include "ECNRGoodsListStyle.h"
#include "ECNRGoodsListTableViewCell.h"
#include "QNAlertView.h"
#include "ECNRGoodsDetailViewController.h"
#include "ECNRGoodsModifyInventoryTableController.h"
#include "QNJumpVCViewModel.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"

#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>
#include <QVariant>

namespace NRLC = ECNRGoodsListStyle;

namespace {
// The index path a page handed to the detail comes back as it went.
std::optional<QNIndexPath> nrListIndexPathOf(const QVariant &value)
{
    if (value.canConvert<QNIndexPath>() && value.metaType() == QMetaType::fromType<QNIndexPath>())
        return value.value<QNIndexPath>();
    return std::nullopt;
}
} // namespace

ECNRGoodsListController::ECNRGoodsListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECNRGoodsListController::~ECNRGoodsListController()
{
    // A share sheet never shown has no owner but this page.
    if (m_shareController && !m_shareController->parent())
        delete m_shareController.data();
}

ECNRGoodsListController *ECNRGoodsListController::initWithGoodsType(quint64 goodsType)
{
    auto *page = new ECNRGoodsListController;
    page->viewModel()->listType = goodsType;
    return page;
}

ECNRGoodsListViewModel *ECNRGoodsListController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsListViewModel>(this);
    // The rows' prices show in the page's store's currency, whenever the store was handed.
    m_viewModel->currencySign = store.currencySign;
    return m_viewModel.get();
}

ECNRGoodsDetailScellViewModel *ECNRGoodsListController::editPriceViewModel()
{
    if (!m_editPriceViewModel)
        m_editPriceViewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);
    return m_editPriceViewModel.get();
}

void ECNRGoodsListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    auto *footer = new QWidget;
    footer->setFixedHeight(1);
    table->setTableFooterView(footer);
    table->setTableFooterViewHeight(NRLC::kSectionFooterHeight);
    connect(table, &QNTableView::contentOffsetChanged, this, [this](int y) { scrollViewDidScroll(y); });
}

void ECNRGoodsListController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // The filter changed while another tab was on screen.
    if (changeFillter) {
        changeFillter = false;
        beginHeaderRefresh();
    }
}

void ECNRGoodsListController::beginHeaderRefresh()
{
    loadViewIfNeeded();
    if (QNRefreshHeader *header = tableView()->refreshHeader())
        header->beginRefreshing();
    else
        loadData(true);
}

// --- table

int ECNRGoodsListController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECNRGoodsListController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECNRGoodsListTableViewCell::cellFromTableView<ECNRGoodsListTableViewCell>(table);
    cell->searchKey = viewModel()->highlightKey();
    cell->currencySign = store.currencySign;
    cell->sceneType = store.sceneType;
    cell->setBaseModel(viewModel()->goodsAt(indexPath.row));
    QPointer<ECNRGoodsListController> self(this);
    cell->operationType = [self](quint64 code, const ECNRGoodsListModelPtr &model) {
        if (self)
            self->operationAction(code, model);
    };
    return cell;
}

double ECNRGoodsListController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return NRLC::kRowHeight;
}

double ECNRGoodsListController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return NRLC::kSectionHeaderHeight;
}

double ECNRGoodsListController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return NRLC::kSectionFooterHeight;
}

ECNRGoodsListTableViewCell *ECNRGoodsListController::cellAt(const QNIndexPath &indexPath) const
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECNRGoodsListTableViewCell *>(
        const_cast<ECNRGoodsListController *>(this)->tableView()->cellForRowAtIndexPath(indexPath));
}

void ECNRGoodsListController::reloadRow(const QNIndexPath &indexPath)
{
    ECNRGoodsListTableViewCell *cell = cellAt(indexPath);
    const ECNRGoodsListModelPtr model = viewModel()->goodsAt(indexPath.row);
    if (cell && model) {
        cell->searchKey = viewModel()->highlightKey();
        cell->currencySign = store.currencySign;
        cell->sceneType = store.sceneType;
        cell->setBaseModel(model);
    }
}

void ECNRGoodsListController::fadeRow(const QNIndexPath &indexPath, bool show)
{
    if (ECNRGoodsListTableViewCell *cell = cellAt(indexPath))
        cell->showOperationView(show);
}

void ECNRGoodsListController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    QPointer<ECNRGoodsListController> self(this);
    viewModel()->didSelectRowAtIndexPath(
        indexPath,
        [self](QNIndexPath) {
            if (self)
                self->tableView()->reloadData();
        },
        [self, indexPath](std::optional<QNIndexPath> open, bool hadOpenPanel) {
            if (!self)
                return;
            if (hadOpenPanel) {
                if (open)
                    self->fadeRow(*open, false);
                return;
            }
            self->goTodetail(indexPath);
        });
}

void ECNRGoodsListController::scrollViewDidScroll(int offsetY)
{
    QNTableView *table = tableView();
    // Bounces above the top and past the bottom say nothing about the direction.
    if (offsetY <= 0 || offsetY >= table->contentHeight() - table->viewport()->height())
        return;
    if (float(offsetY) == contentOffsetY)
        return;
    const bool up = float(offsetY) > contentOffsetY;
    contentOffsetY = float(offsetY);
    if (m_manager)
        QMetaObject::invokeMethod(m_manager, "isScrolloingUp", Q_ARG(bool, up));
}

// --- row operations

void ECNRGoodsListController::operationAction(quint64 type, const ECNRGoodsListModelPtr &model)
{
    ECNRGoodsListViewModel *service = viewModel();
    const std::optional<QNIndexPath> path = service->indexPathOf(model);
    // A record the list no longer holds (reloaded meanwhile) does nothing.
    if (!model || !path)
        return;
    switch (type) {
    case ECNRGoodsListTableViewCell::CodeMore: {
        if (service->lastSelectedModel) {
            if (const std::optional<QNIndexPath> open = service->indexPathOf(service->lastSelectedModel)) {
                service->lastSelectedModel->isShowOperationView = false;
                service->lastSelectedModel.reset();
                fadeRow(*open, false);
            }
        }
        service->lastSelectedModel = model;
        model->isShowOperationView = true;
        fadeRow(*path, true);
        break;
    }
    case ECNRGoodsListTableViewCell::CodeShare:
        openShare(model);
        break;
    case ECNRGoodsListTableViewCell::CodePrice:
        editPriceCanToDetail(*path);
        break;
    case ECNRGoodsListTableViewCell::CodePutOn:
    case ECNRGoodsListTableViewCell::CodeTakeOff: {
        const QString title = type == ECNRGoodsListTableViewCell::CodePutOn ? QStringLiteral("确认上架该商品")
                                                                             : QStringLiteral("确认下架该商品");
        // The confirmation holds the page and the record until it is answered.
        QPointer<ECNRGoodsListController> self(this);
        QNAlertView::ask(
            [self, type, model](int index) {
                if (self && index == 1)
                    self->confirmWithType(type, model);
            },
            title, QString(), QStringLiteral("取消"), {QStringLiteral("确认")});
        break;
    }
    case ECNRGoodsListTableViewCell::CodeInventory:
        modifyInventoryVC(*path);
        break;
    default:
        break;
    }
}

void ECNRGoodsListController::confirmWithType(quint64 type, const ECNRGoodsListModelPtr &model)
{
    if (type == ECNRGoodsListTableViewCell::CodeTakeOff)
        requestOnOffSale(ECNRGoodsListModel::OffShelf, model);
    else if (type == ECNRGoodsListTableViewCell::CodePutOn)
        requestOnOffSale(ECNRGoodsListModel::OnShelf, model);
}

void ECNRGoodsListController::requestOnOffSale(qint64 isPutAway, const ECNRGoodsListModelPtr &model)
{
    if (isPutAway == -1)
        return;
    // Outside batch mode there is nothing to change without a record.
    if (!model && !viewModel()->isBatch())
        return;
    showLoading();
    QPointer<ECNRGoodsListController> self(this);
    viewModel()->updateGoodsShelfStatusGoodsModel(
        model, isPutAway,
        [self](const ECNRGoodsListViewModel::IndexPaths &paths) {
            if (!self)
                return;
            self->hideLoading();
            self->batchOnOffAction(paths);
        },
        [self](const QString &) {
            // The list service has shown the message; the rows stay as they were.
            if (self)
                self->hideLoading();
        });
}

void ECNRGoodsListController::batchOnOffAction(const ECNRGoodsListViewModel::IndexPaths &)
{
    if (viewModel()->isBatch()) {
        if (m_manager)
            QMetaObject::invokeMethod(m_manager, "finishBatch");
        else
            listBatchAction(false);
    }
    tableView()->reloadData();
}

void ECNRGoodsListController::confirmBatchWithType(quint64 type)
{
    if (type == 2)
        requestOnOffSale(ECNRGoodsListModel::OffShelf, nullptr);
    else if (type == 3)
        requestOnOffSale(ECNRGoodsListModel::OnShelf, nullptr);
}

void ECNRGoodsListController::editPriceCanToDetail(const QNIndexPath &indexPath)
{
    const ECNRGoodsListModelPtr model = viewModel()->goodsAt(indexPath.row);
    if (!model)
        return;
    QPointer<ECNRGoodsListController> self(this);
    editPriceViewModel()->editPriceGate(
        [self](bool show) {
            if (!self)
                return;
            if (show)
                self->showLoading();
            else
                self->hideLoading();
        },
        [self, model] {
            if (!self)
                return;
            // The answer may come after a refresh: the record is found again where it is now.
            if (const std::optional<QNIndexPath> now = self->viewModel()->indexPathOf(model))
                self->goTodetail(*now);
        });
}

void ECNRGoodsListController::modifyInventoryVC(const QNIndexPath &indexPath)
{
    const ECNRGoodsListModelPtr model = viewModel()->goodsAt(indexPath.row);
    if (!model)
        return;
    ECNRGoodsModifyInventoryTableController::open(
        this, {model->goodsId, model->isModifyOnlineStock, model->isModifyOfflineStock, indexPath});
}

void ECNRGoodsListController::goTodetail(const QNIndexPath &indexPath)
{
    const ECNRGoodsListModelPtr model = viewModel()->goodsAt(indexPath.row);
    if (!model)
        return;
    ECNRGoodsDetailViewController::open(this, {.goodsId = model->goodsId, .indexPath = QVariant::fromValue(indexPath),
                                               .store = store});
}

void ECNRGoodsListController::openShare(const ECNRGoodsListModelPtr &model)
{
    if (!m_shareController)
        m_shareController = new ECNRGoodsShareController;
    // Every share overwrites the goods fields of the one sheet.
    ECNRGoodsShareController::Args goods;
    goods.goodsId = model->goodsId;
    goods.goodsImage = model->defaultImageUrl;
    goods.goodsBizType = int(model->goodsBizType);
    goods.isPutAway = int(model->isPutAway);
    goods.isCanSell = model->isCanSell;
    goods.goodsShowType = int(model->goodsShowType);
    goods.title = model->title;
    goods.disPlaySalePrice = model->disPlaySalePrice;
    goods.store = store;
    m_shareController->setArgs(goods);
    m_shareController->show();
}

// --- results from other pages

void ECNRGoodsListController::operationCallback(const QVariantMap &params)
{
    ECNRGoodsListViewModel *service = viewModel();
    bool okId = false;
    const qint64 goodsId = params.value(QStringLiteral("goodsId")).toLongLong(&okId);
    bool okState = false;
    const qint64 isPutAway = params.value(QStringLiteral("isPutAway")).toLongLong(&okState);
    if (!okId || !okState)
        return;
    // The row is found by its goods: the place the detail was opened from may be stale (the
    // list refreshed or lost rows meanwhile) and other lists hold the goods elsewhere. The
    // place is only tried first.
    ECNRGoodsListModelPtr model;
    if (const std::optional<QNIndexPath> hint = nrListIndexPathOf(params.value(QStringLiteral("indexPath")))) {
        const ECNRGoodsListModelPtr atHint = service->goodsAt(hint->row);
        if (atHint && atHint->goodsId == goodsId)
            model = atHint;
    }
    if (!model) {
        for (const ECNRGoodsListModelPtr &row : service->goodsList()) {
            if (row->goodsId == goodsId) {
                model = row;
                break;
            }
        }
    }
    const std::optional<QNIndexPath> path = service->indexPathOf(model);
    if (!model || !path)
        return;
    model->isPutAway = isPutAway;
    if (service->listType == ECNRGoodsListViewModel::ListAll) {
        reloadRow(*path);
        return;
    }
    if (service->lastSelectedModel == model)
        service->lastSelectedModel.reset();
    service->handleDataList(model);
    tableView()->reloadData();
}

// --- batch mode

void ECNRGoodsListController::listBatchAction(bool isBatch)
{
    QPointer<ECNRGoodsListController> self(this);
    viewModel()->listBatchAction(
        isBatch,
        [self](QNIndexPath path) {
            if (self)
                self->fadeRow(path, false);
        },
        [self] {
            if (!self)
                return;
            // The rows on screen animate into their new look.
            for (const QNIndexPath &path : self->tableView()->indexPathsForVisibleRows()) {
                if (const ECNRGoodsListModelPtr row = self->viewModel()->goodsAt(path.row))
                    row->isShowAnimation = true;
            }
            self->tableView()->reloadData();
        });
}
