/*
 * Shows and edits a goods item's sellable stock for one sales channel. viewDidLoad() turns the two
 * stock flags into the channel and asks the view model for the detail; the answer arrives in
 * addHeaderView(), which installs the goods header and reloads the table. The table answers then
 * read the view model's lists directly, by section for the SKU and by row for the warehouse. A
 * change goes from a cell to the card, on to updateSingleProductStockedit(), and ends in a fresh
 * read of the detail. Fold state is kept apart from those lists, by skuId, so it outlives each
 * reload.
 */
#include "ECNRGoodsModifyInventoryTableController.h"

#include "ECChangeRequest.h"
#include "QNSVP.h"

#include "ECNRGoodsModInvenCell.h"
#include "ECNRGoodsModInvenFirstCell.h"
#include "ECNRGoodsModInvenHeaderView.h"
#include "ECNRGoodsModInvenSectionHeader.h"
#include "ECNRGoodsModifyInvenPopController.h"
#include "ECNRGoodsModifyInventoryStyle.h"
#include "UIView_Extension.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"
#include "PZAnimationClock.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>

ECNRGoodsModifyInventoryTableController::ECNRGoodsModifyInventoryTableController(QWidget *parent)
    : QNBaseGeneralTableController(int(QNTableView::Style::Grouped), parent)
{
}

ECNRGoodsModifyInventoryTableController::~ECNRGoodsModifyInventoryTableController() = default;

ECGoodsModifyInventoryViewModel *ECNRGoodsModifyInventoryTableController::modifyViewModel()
{
    // Built on first use, so the table answers and the request share one instance whichever comes
    // first.
    if (!m_modifyViewModel)
        m_modifyViewModel = QNBaseViewModel::viewModelWithVC<ECGoodsModifyInventoryViewModel>(this);
    return m_modifyViewModel.get();
}

ECNRGoodsModInvenHeaderView *ECNRGoodsModifyInventoryTableController::headerView()
{
    // m_headerView is a QPointer: if the widget has been destroyed elsewhere, the next call builds
    // a new one. It stays hidden until addHeaderView() has a model to put into it.
    if (!m_headerView) {
        m_headerView = new ECNRGoodsModInvenHeaderView(this);
        m_headerView->hide();
    }
    return m_headerView;
}

bool ECNRGoodsModifyInventoryTableController::hasHeaderView() const
{
    // Both parts are needed: the flag alone would still say yes after the widget is gone, and the
    // pointer alone would say yes for a header that was built but not yet given to the table.
    return m_headerInstalled && m_headerView;
}

ECNRGoodsModInvenSectionHeader *ECNRGoodsModifyInventoryTableController::sectionHeader(int section) const
{
    // The cast only lets this const getter reach tableView(). The result is null when the table
    // has no header view for the section, as with single-SKU goods.
    auto *self = const_cast<ECNRGoodsModifyInventoryTableController *>(this);
    return qobject_cast<ECNRGoodsModInvenSectionHeader *>(self->tableView()->headerViewForSection(section));
}

void ECNRGoodsModifyInventoryTableController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    // With both flags set the online channel wins: the title is the general one, but the requests
    // go out with channel 1. With neither flag the channel is 0 and the title is not touched. This
    // must run before requestModifyInfoDetail(), which sends m_channelType.
    if (isModifyOnlineStock && isModifyOfflineStock) {
        setWindowTitle(QStringLiteral("修改可售库存"));
        m_channelType = 1;
    } else if (isModifyOnlineStock) {
        setWindowTitle(QStringLiteral("修改线上可售库存"));
        m_channelType = 1;
    } else if (isModifyOfflineStock) {
        setWindowTitle(QStringLiteral("修改线下可售库存"));
        m_channelType = 2;
    } else {
        m_channelType = 0;
    }
    tableView()->reloadData();
    requestModifyInfoDetail();
}

void ECNRGoodsModifyInventoryTableController::requestModifyInfoDetail()
{
    // The request may outlive the page, so the callback holds a QPointer and does nothing once the
    // page has been destroyed.
    QPointer<ECNRGoodsModifyInventoryTableController> self(this);
    modifyViewModel()->getQueryGoodsDetailGoodId(
        QVariant::fromValue(goodsId), m_channelType,
        [self](const ECGoodsModifyInventoryModel &) {
            if (self)
                self->addHeaderView();
        },
        [](const QString &) {});
}

void ECNRGoodsModifyInventoryTableController::addHeaderView()
{
    // Runs again after each successful read, not just the first: headerView() returns the same
    // widget, which is refilled and handed to the table again. The closing reloadData() is what
    // brings the new warehouse rows onto the page.
    ECNRGoodsModInvenHeaderView *header = headerView();
    header->setGeometry(0, 0, width(), NRStockStyle::kHeaderHeight);
    header->setInventoryModel(modifyViewModel()->inventoryInfoModel);
    tableView()->setTableHeaderView(header);
    tableView()->setTableHeaderViewHeight(NRStockStyle::kHeaderHeight);
    header->show();
    m_headerInstalled = true;
    tableView()->reloadData();
}

void ECNRGoodsModifyInventoryTableController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // Tests the member instead of calling headerView(), which would create the header on a resize
    // that comes before the first answer.
    if (m_headerView)
        m_headerView->resize(width(), NRStockStyle::kHeaderHeight);
}

void ECNRGoodsModifyInventoryTableController::updateSingleProductStockedit(const ECGoodswarehouseInfoModel &warehouse,
                                                                          qint64 editStockNum)
{
    // editStockNum is the signed difference and not the new total: taking 20 from a stock of 50
    // passes -20 here, with 50 beside it as the stock the user saw.
    QPointer<ECNRGoodsModifyInventoryTableController> self(this);
    modifyViewModel()->updateSingleProductStockeditStockNum(
        editStockNum, warehouse.singleProductId, warehouse.stockNum, m_channelType, warehouse.warehouseId,
        warehouse.skuId,
        [self](const std::optional<QJsonValue> &result) {
            // Whatever "result" holds, the server has answered the change: read the detail again.
            if (self && result)
                self->requestModifyInfoDetail();
        },
        [self](const QString &) {
            // The outcome is open at this point, so the failure goes to recover() with three
            // steps: read the stock again, finish as a success, or report the loss.
            if (!self)
                return;
            // A lost answer: the detail read again shows what the warehouse holds now, and
            // tells whether the change was made.
            ECChangeRequest::recover(
                self, self->modifyViewModel()->lastFailure,
                [self](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->modifyViewModel()->rereadStock(QVariant::fromValue(self->goodsId), self->m_channelType,
                                                             std::move(found));
                },
                [self] {
                    // The change turned out to be made. It is settled first, then the page is
                    // redrawn from the detail just read again, without another request.
                    self->modifyViewModel()->settleChange();
                    self->addHeaderView();
                },
                [self](const QString &lostText) {
                    // A refusal leaves the page as it was; after a re-read it shows what it read.
                    if (lostText.isEmpty())
                        return;
                    // An empty SKU list would blank the table, so the page is redrawn only when
                    // there is something to show. The text is shown in either case.
                    if (!self->modifyViewModel()->inventoryInfoModel.skuStockList.isEmpty())
                        self->addHeaderView();
                    QNSVP::showSVPWithType(2, lostText, 2, true, nullptr);
                });
        });
}

void ECNRGoodsModifyInventoryTableController::modifyWarehouseStock(const ECGoodswarehouseInfoModel &warehouse)
{
    // The card gets no parent and normally deletes itself after closing, so no pointer to it is
    // kept here.
    auto *pop = new ECNRGoodsModifyInvenPopController;
    pop->setStockNum(warehouse.stockNum);
    QPointer<ECNRGoodsModifyInventoryTableController> self(this);
    // The warehouse is captured by value: a reload while the card is open may replace the list
    // that the reference points into.
    pop->invenPopActionCallBack = [self, warehouse](qint64 change) {
        if (self)
            self->updateSingleProductStockedit(warehouse, change);
    };
    pop->show();
    // A card that was not presented will not close either, so its own deletion would not come and
    // it has to be released here.
    if (!pop->isPresented())
        pop->deleteLater();
}

bool ECNRGoodsModifyInventoryTableController::isMultiSku() const
{
    // Reads the member, as a const method cannot go through the creating getter. Without a view
    // model the goods count as single-SKU.
    return m_modifyViewModel && m_modifyViewModel->inventoryInfoModel.isMutiSku == 1;
}

ECGoodsSkuStockInfomModel *ECNRGoodsModifyInventoryTableController::skuOfSection(int section)
{
    QList<ECGoodsSkuStockInfomModel> &skus = modifyViewModel()->skuStockList;
    if (section < 0 || section >= skus.size())
        return nullptr;
    ECGoodsSkuStockInfomModel &sku = skus[section];
    // isFold is only a copy for the views. Models from a new answer know nothing of earlier folds,
    // so the flag is set from the set at each access. The returned pointer aims into the list and
    // holds only until that list changes.
    sku.isFold = m_unfoldSet.contains(sku.skuId);
    return &sku;
}

ECGoodswarehouseInfoModel *ECNRGoodsModifyInventoryTableController::warehouseAt(const QNIndexPath &indexPath)
{
    ECGoodsModifyInventoryViewModel *model = modifyViewModel();
    // Row 0 holds the column heads, so row 1 is warehouse 0. Row 0 itself gives index -1 and is
    // turned away by the range check below.
    const qsizetype index = indexPath.row - 1;
    QList<ECGoodswarehouseInfoModel> *warehouses = nullptr;
    if (isMultiSku()) {
        ECGoodsSkuStockInfomModel *sku = skuOfSection(indexPath.section);
        if (!sku)
            return nullptr;
        warehouses = &sku->warehouseInfoList;
    } else if (model->inventoryInfoModel.isMutiSku == 0) {
        warehouses = &model->warehouseInfoList;
    }
    // warehouses is still null when isMutiSku is neither 0 nor 1; such goods have no warehouse
    // rows.
    if (!warehouses || index < 0 || index >= warehouses->size())
        return nullptr;
    // A reference into the view model's list, so the skuId written below stays in the model and
    // travels with the cell's copy into the change request.
    ECGoodswarehouseInfoModel &warehouse = (*warehouses)[index];
    // The row belongs to its section's SKU, whatever the server sent.
    if (indexPath.section >= 0 && indexPath.section < model->skuStockList.size())
        warehouse.skuId = model->skuStockList.at(indexPath.section).skuId;
    return &warehouse;
}

// --- table

int ECNRGoodsModifyInventoryTableController::numberOfSectionsInTableView(QNTableView *)
{
    // Single-SKU goods keep one section even before the detail has arrived; its row count is
    // decided separately.
    return isMultiSku() ? int(modifyViewModel()->skuStockList.size()) : 1;
}

int ECNRGoodsModifyInventoryTableController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    ECGoodsModifyInventoryViewModel *model = modifyViewModel();
    if (isMultiSku()) {
        const ECGoodsSkuStockInfomModel *sku = skuOfSection(section);
        // A folded SKU loses its column heads too. Unfolded, a SKU with 3 warehouses has 4 rows.
        if (!sku || sku->isFold)
            return 0;
        return int(sku->warehouseInfoList.size()) + 1;
    }
    if (model->inventoryInfoModel.isMutiSku == 0)
        return int(model->warehouseInfoList.size()) + 1;
    return 0;
}

QNTableViewCell *ECNRGoodsModifyInventoryTableController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                        const QNIndexPath &indexPath)
{
    if (indexPath.row == 0) {
        return QNBaseTableViewCell::cellFromTableView<ECNRGoodsModInvenFirstCell>(tableView);
    }
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECNRGoodsModInvenCell>(tableView);
    const ECGoodswarehouseInfoModel *warehouse = warehouseAt(indexPath);
    // A row without a warehouse gets an empty model, so a reused cell does not go on showing its
    // former warehouse.
    cell->setInventoryModel(warehouse ? *warehouse : ECGoodswarehouseInfoModel());
    QPointer<ECNRGoodsModifyInventoryTableController> self(this);
    // The cell hands back the warehouse it shows, so the callback needs no index path that a
    // reload could make stale.
    cell->modInvenActionCallBack = [self](const ECGoodswarehouseInfoModel &chosen) {
        if (self)
            self->modifyWarehouseStock(chosen);
    };
    return cell;
}

double ECNRGoodsModifyInventoryTableController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return NRStockStyle::kRowHeight;
}

double ECNRGoodsModifyInventoryTableController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return isMultiSku() ? NRStockStyle::kSectionHeaderHeight : NRStockStyle::kNoSectionHeaderHeight;
}

double ECNRGoodsModifyInventoryTableController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return NRStockStyle::kSectionFooterHeight;
}

QWidget *ECNRGoodsModifyInventoryTableController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    if (!isMultiSku())
        return nullptr;
    const ECGoodsSkuStockInfomModel *sku = skuOfSection(section);
    if (!sku)
        return nullptr;
    const QString identifier = QString::fromLatin1(ECNRGoodsModInvenSectionHeader::staticMetaObject.className());
    // The cast gives null both when nothing can be reused and when the view has another type;
    // either way a new header is made and registered under the class name.
    auto *view = qobject_cast<ECNRGoodsModInvenSectionHeader *>(
        tableView->dequeueReusableHeaderFooterViewWithIdentifier(identifier));
    if (!view) {
        view = new ECNRGoodsModInvenSectionHeader;
        QNTableView::setHeaderFooterReuseIdentifier(view, identifier);
    }
    view->setSectionInfo(*sku);
    QPointer<ECNRGoodsModifyInventoryTableController> self(this);
    // Copied out because sku points into the list, which may be replaced before the user taps the
    // fold button.
    const qint64 skuId = sku->skuId;
    view->foldBtnActionClick = [self, skuId] {
        if (self)
            self->foldSection(skuId);
    };
    return view;
}

QWidget *ECNRGoodsModifyInventoryTableController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

void ECNRGoodsModifyInventoryTableController::foldSection(qint64 skuId)
{
    // Found by identity: the header's section may have moved since it was laid out.
    QList<ECGoodsSkuStockInfomModel> &skus = modifyViewModel()->skuStockList;
    for (int section = 0; section < skus.size(); ++section) {
        ECGoodsSkuStockInfomModel &sku = skus[section];
        if (sku.skuId != skuId)
            continue;
        // Toggles by the set, not by the old flag: an id not in the set becomes folded and is
        // inserted, one already there is unfolded and removed.
        sku.isFold = !m_unfoldSet.contains(skuId);
        if (sku.isFold)
            m_unfoldSet.insert(skuId);
        else
            m_unfoldSet.remove(skuId);
        // Only this SKU's section is filled again; its rows fade in.
        m_foldingSection = section;
        tableView()->reloadData();
        // Must be reset right after the reload; otherwise later reloads would keep stale cells in
        // the other sections.
        m_foldingSection = -1;
        // Counts the rows after the reload: a section just folded has none, so only unfolding
        // fades anything in.
        for (int row = 0; row < tableView()->numberOfRowsInSection(section); ++row)
            tableView()->fadeInRowAtIndexPath(QNIndexPath::indexPathForRow(row, section));
        return;
    }
}

bool ECNRGoodsModifyInventoryTableController::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *,
                                                                                  const QNIndexPath &indexPath)
{
    // Outside a fold m_foldingSection is -1 and no cell is kept, so an ordinary reload fills every
    // row anew.
    return m_foldingSection >= 0 && indexPath.section != m_foldingSection;
}

ECNRGoodsModifyInventoryTableController *ECNRGoodsModifyInventoryTableController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECNRGoodsModifyInventoryTableController>(from, args, animated);
}

ECNRGoodsModifyInventoryTableController::Args ECNRGoodsModifyInventoryTableController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("goodsId", args.goodsId);
    map.take("isModifyOnlineStock", args.isModifyOnlineStock);
    map.take("isModifyOfflineStock", args.isModifyOfflineStock);
    map.take("indexPath", args.indexPath);
    // taken is optional; a caller that passes it learns which keys were consumed.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsModifyInventoryTableController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECNRGoodsModifyInventoryTableController::setArgs(const Args &args)
{
    // Only fields that hold a value are copied. The two stock flags must be set before
    // viewDidLoad(), since the channel is worked out there and not here.
    if (args.goodsId)
        goodsId = *args.goodsId;
    if (args.indexPath)
        indexPath = *args.indexPath;
    if (args.isModifyOfflineStock)
        isModifyOfflineStock = *args.isModifyOfflineStock;
    if (args.isModifyOnlineStock)
        isModifyOnlineStock = *args.isModifyOnlineStock;
}

#include "moc_ECNRGoodsModifyInventoryTableController.cpp"
