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
    : ECGoodsListPageController({.rowHeight = NRLC::kRowHeight,
                                 .sectionHeaderHeight = NRLC::kSectionHeaderHeight,
                                 .sectionFooterHeight = NRLC::kSectionFooterHeight},
                                parent)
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

ECNRGoodsDetailScellViewModel *ECNRGoodsListController::editPriceViewModel()
{
    if (!m_editPriceViewModel)
        m_editPriceViewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailScellViewModel>(this);
    return m_editPriceViewModel.get();
}

void ECNRGoodsListController::showEvent(QShowEvent *event)
{
    ECGoodsListPageController::showEvent(event);
    // The filter changed while another tab was on screen.
    if (changeFillter) {
        changeFillter = false;
        beginHeaderRefresh();
    }
}

// --- table

QNTableViewCell *ECNRGoodsListController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // A reload refills each row in view on the cell that showed it (a row's filling sets all it
    // shows): entering batch mode then keeps each row's picture, texts and layout work, where
    // cells handed round the rows loaded every picture and laid out every title again.
    auto *cell = qobject_cast<ECNRGoodsListTableViewCell *>(table->dequeueReusableCellWithIdentifier(
        QString::fromLatin1(ECNRGoodsListTableViewCell::staticMetaObject.className()), indexPath));
    if (!cell)
        cell = ECNRGoodsListTableViewCell::cellFromTableView<ECNRGoodsListTableViewCell>(table);
    fillCell(*cell, viewModel()->goodsAt(indexPath.row), indexPath);
    QPointer<ECNRGoodsListController> self(this);
    cell->operationType = [self](quint64 code, const ECNRGoodsListModelPtr &model) {
        if (self)
            self->operationAction(code, model);
    };
    return cell;
}

void ECNRGoodsListController::fillCell(ECNRGoodsListTableViewCell &cell, const ECNRGoodsListModelPtr &model,
                                       const QNIndexPath &)
{
    cell.searchKey = viewModel()->highlightKey();
    cell.currencySign = store.currencySign;
    cell.sceneType = store.sceneType;
    cell.setBaseModel(model);
}

bool ECNRGoodsListController::finishManagerBatch()
{
    if (!m_manager)
        return false;
    QMetaObject::invokeMethod(m_manager, "finishBatch");
    return true;
}

void ECNRGoodsListController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    QPointer<ECNRGoodsListController> self(this);
    viewModel()->didSelectRowAtIndexPath(
        indexPath,
        [self](QNIndexPath path) {
            // Only the tapped row's mark changed: its cell is refilled, the others stay.
            if (self)
                self->reloadRow(path);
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
    case ECNRGoodsListTableViewCell::CodeMore:
        openOperationPanel(model);
        break;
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
    // The list service has shown a failure's message; the rows stay as they were.
    changeShelf(isPutAway, model);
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

#include "moc_ECNRGoodsListController.cpp"
