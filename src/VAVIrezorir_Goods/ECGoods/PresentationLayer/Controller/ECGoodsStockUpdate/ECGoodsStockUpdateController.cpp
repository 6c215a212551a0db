/*
 * Runs the price and stock page as a table whose sections are the view model's SKUs. Arguments
 * arrive through setArgs, typed or unpacked by fromVariantMap, and viewDidLoad then starts the
 * query; a successful answer adds the bottom bar, the header and the rows, while a failed one
 * leaves the page without them. Fold taps and edits come back from the views as blocks and change
 * the unfolded count, the section headers and the bar. confirmAction ends the typing, saves, pops
 * the page and calls updatePriceStockBlock. The blocks given to views and requests hold the page
 * by QPointer, since they may run after it is gone.
 */
#include "ECGoodsStockUpdateController.h"

#include "ECGoodsStockUpdateBottomVIew.h"
#include "ECGoodsStockUpdateHeaderView.h"
#include "ECGoodsStockUpdateSectionView.h"
#include "ECGoodsStockUpdateStyle.h"
#include "ECGoodsStockUpdateTableViewCell.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIView_Extension.h"

#include <QApplication>
#include <QJsonObject>

namespace {
const char *const kStockUpdateDistributionTip =
    "分销商品价格需在供货商设定价格范围内，库存不能超过供货商最大可用库存";
const char *const kStockUpdateCouponTip = "付费券商品库存需 ≤ ( 优惠券库存 / 单件发放数量 )";

// The row a by-name opener handed over: the list's shared object, a copy, or a JSON-like map.
ECGoodsListModelPtr stockUpdateRowOf(const QVariant &value, const QString &currencySign)
{
    // Types are compared exactly, so a merely convertible value does not match. A shared pointer
    // passes through as it is, and the opener later gets back the very object it handed over.
    if (value.metaType() == QMetaType::fromType<ECGoodsListModelPtr>())
        return value.value<ECGoodsListModelPtr>();
    // A row passed by value becomes a new shared object, so the row handed back after a save is
    // this copy and not the opener's own.
    if (value.metaType() == QMetaType::fromType<ECGoodsListModel>())
        return std::make_shared<ECGoodsListModel>(value.value<ECGoodsListModel>());
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(QJsonObject::fromVariantMap(value.toMap()), currencySign));
    // A value of another type counts as no row; setListModel then gives the view model a default
    // one.
    return nullptr;
}
} // namespace

ECGoodsStockUpdateController *ECGoodsStockUpdateController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGoodsStockUpdateController>(from, args, animated);
}

ECGoodsStockUpdateController::Args ECGoodsStockUpdateController::fromVariantMap(const QVariantMap &params,
                                                                                QStringList *taken)
{
    Args args;
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The store has to be filled in before this point, because a map row is parsed with that
    // store's currency sign.
    QNHandOffMap map(params);
    QVariant row;
    if (map.take("listModel", row))
        args.listModel = stockUpdateRowOf(row, args.store->currencySign);
    CTMediatorBlock block;
    // The mediator's block takes a QVariant, so the shared row is wrapped before the call. An
    // absent or empty block leaves updatePriceStockBlock empty, and the save then goes back
    // without calling anything.
    if (map.take("updatePriceStockBlock", block) && block)
        args.updatePriceStockBlock = [block](const ECGoodsListModelPtr &changed) { block(QVariant::fromValue(changed)); };
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGoodsStockUpdateController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGoodsStockUpdateController::setArgs(const Args &args)
{
    // The block is replaced even by an empty one, whereas absent store arguments leave the page's
    // present store in place.
    updatePriceStockBlock = args.updatePriceStockBlock;
    if (args.store)
        store = *args.store;
    setListModel(args.listModel);
}

ECGoodsStockUpdateController::ECGoodsStockUpdateController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECGoodsStockUpdateController::~ECGoodsStockUpdateController() = default;

ECGoodsStockUpdateViewModel *ECGoodsStockUpdateController::viewModel()
{
    // Built on first use, because setArgs already needs it and may run before viewDidLoad.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGoodsStockUpdateViewModel>(this);
    return m_viewModel.get();
}

void ECGoodsStockUpdateController::setListModel(const ECGoodsListModelPtr &row)
{
    m_listModel = row;
    // The view model gets a copy of the row, or a default row for null; the shared object stays in
    // m_listModel for the header, the cells and the hand-back.
    viewModel()->setListModel(row ? *row : ECGoodsListModel());
    loadTipUI();
}

ECGoodsStockUpdateHeaderView *ECGoodsStockUpdateController::headerView()
{
    // The header starts as a hidden child of the page and is shown by addHeaderView. It is held by
    // QPointer, so if its owner deletes it the next call builds another.
    if (!m_headerView) {
        m_headerView = new ECGoodsStockUpdateHeaderView(this);
        m_headerView->setGeometry(0, 0, width(), GSUStyle::kHeaderHeightWithTip);
        m_headerView->hide();
    }
    return m_headerView;
}

ECGoodsStockUpdateBottomVIew *ECGoodsStockUpdateController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new ECGoodsStockUpdateBottomVIew(this);
        m_bottomView->hide();
        QPointer<ECGoodsStockUpdateController> self(this);
        m_bottomView->confirmBlock = [self] {
            if (self)
                self->confirmAction();
        };
        m_bottomView->allOperationBlock = [self](bool fold) {
            if (self)
                self->allOperationAction(fold);
        };
    }
    return m_bottomView;
}

bool ECGoodsStockUpdateController::hasBottomView() const
{
    // An existing bar is not enough: bottomView() can build it early and hidden, and only
    // addBottomView marks it as added.
    return m_bottomAdded && m_bottomView;
}

ECGoodsStockUpdateSectionView *ECGoodsStockUpdateController::sectionView(int section) const
{
    // Gives null when the section has no header view or one of another class, so callers must
    // check the result.
    return qobject_cast<ECGoodsStockUpdateSectionView *>(const_cast<ECGoodsStockUpdateController *>(this)
                                                             ->tableView()
                                                             ->headerViewForSection(section));
}

void ECGoodsStockUpdateController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("修改价格 / 库存"));
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    QPointer<ECGoodsStockUpdateController> self(this);
    // True means that no section is unfolded: a count going from 1 to 0 passes true, from 0 to 1
    // passes false.
    connect(viewModel(), &ECGoodsStockUpdateViewModel::unFoldNumChanged, this, [this](qint64 newValue, qint64) {
        if (m_bottomView)
            m_bottomView->setBottomButtonType(newValue < 1);
    });
    showLoading();
    viewModel()->queryStockAndPriceSuccessBlock(
        [self](const QVariant &) {
            if (self)
                self->queryFinished(true);
        },
        [self](const QString &) {
            if (self)
                self->queryFinished(false);
        });
}

void ECGoodsStockUpdateController::queryFinished(bool succeeded)
{
    hideLoading();
    if (!succeeded)
        return;
    // The order matters: the answer may switch the tip on, which changes the header height that
    // addHeaderView reads. The reload comes last, when the SKUs and the table's final frame are in
    // place.
    loadTipUI();
    addBottomView();
    addHeaderView();
    tableView()->reloadData();
}

void ECGoodsStockUpdateController::loadTipUI()
{
    ECGoodsStockUpdateHeaderView *header = headerView();
    const std::shared_ptr<ECGoodsStockUpdateModel> &answer = viewModel()->dataModel();
    int height = GSUStyle::kHeaderHeight;
    // The distributor case is tested first, so goods that are also virtual show the distribution
    // tip. Before the query is answered there is no data model, and this is the only tip that can
    // appear.
    if (viewModel()->queryDistributorGoodsStock()) {
        header->setTipString(QString::fromUtf8(kStockUpdateDistributionTip));
        height = GSUStyle::kHeaderHeightWithTip;
    } else if (answer && answer->isVirtualGoods()) {
        header->setTipString(QString::fromUtf8(kStockUpdateCouponTip));
        height = GSUStyle::kHeaderHeightWithTip;
    }
    // The chosen height doubles as the flag for a visible tip, so the two header heights have to
    // stay different.
    header->setShowTipsContent(height == GSUStyle::kHeaderHeightWithTip);
    header->setGeometry(0, 0, width(), height);
    // The table is told of a new height only while it holds this header; before that,
    // addHeaderView passes the height on.
    if (tableView()->tableHeaderView() == header)
        tableView()->setTableHeaderViewHeight(height);
}

void ECGoodsStockUpdateController::addHeaderView()
{
    ECGoodsStockUpdateHeaderView *header = headerView();
    header->refreshData(m_listModel ? m_listModel->defaultImageUrl : QString(),
                        m_listModel ? m_listModel->title : QString());
    // The height set by loadTipUI is read before the table takes the header over and handed to it
    // afterwards, so a resize during the takeover cannot lose it.
    const int height = header->height();
    tableView()->setTableHeaderView(header);
    tableView()->setTableHeaderViewHeight(height);
    header->show();
}

void ECGoodsStockUpdateController::addBottomView()
{
    ECGoodsStockUpdateBottomVIew *bar = bottomView();
    // Must be set before layoutBottomBar, which otherwise gives the table the whole page and
    // leaves the bar unplaced.
    m_bottomAdded = true;
    bar->show();
    layoutBottomBar();
}

void ECGoodsStockUpdateController::layoutBottomBar()
{
    if (!m_bottomAdded || !m_bottomView) {
        tableView()->setGeometry(0, 0, width(), height());
        return;
    }
    // The bar's height is cut from the table's: on a page 700 high, a bar of 60 starts at 640 and
    // the table ends there, so the last section is not covered.
    const int bar = hasBottomSafeArea() ? GSUStyle::kBottomBarHeightWithSafeArea : GSUStyle::kBottomBarHeight;
    m_bottomView->setGeometry(0, height() - bar, width(), bar);
    tableView()->setGeometry(0, 0, width(), height() - bar);
    m_bottomView->raise();
}

void ECGoodsStockUpdateController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // Only the width follows the page; the height remains the one loadTipUI picked for the tip.
    // The header may not exist yet when the first resize arrives.
    if (m_headerView)
        m_headerView->resize(width(), m_headerView->height());
    layoutBottomBar();
}

bool ECGoodsStockUpdateController::isMultiSku() const
{
    // Reads the member directly so that asking does not create the view model; until an answer is
    // there the page counts as single-SKU.
    return m_viewModel && m_viewModel->dataModel() && m_viewModel->dataModel()->isMultiSku != 0;
}

// --- table

int ECGoodsStockUpdateController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->skuCount());
}

int ECGoodsStockUpdateController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const ECGoodsSkuItemModelPtr sku = viewModel()->skuAt(section);
    // Folding works through this count: a folded section has no row at all, and an unfolded one
    // has its single input row.
    return sku && sku->isUnfold ? 1 : 0;
}

QNTableViewCell *ECGoodsStockUpdateController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                             const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGoodsStockUpdateTableViewCell>(tableView);
    // The source, the currency sign and both blocks are in place before setBaseModel hands the
    // cell its SKU.
    cell->source = m_listModel ? m_listModel->source : 0;
    cell->setCurrencySign(store.currencySign);
    QPointer<ECGoodsStockUpdateController> self(this);
    cell->editBlock = [self](quint64 kind, const ECGoodsSkuItemModelPtr &sku) {
        if (self)
            self->accessEdit(kind, sku);
    };
    // Only records the refusal; confirmAction clears the flag before it ends the editing and reads
    // it afterwards.
    cell->priceRefusedBlock = [self](const ECGoodsSkuItemModelPtr &) {
        if (self)
            self->m_priceRefused = true;
    };
    cell->setBaseModel(viewModel()->skuAt(indexPath.section));
    return cell;
}

double ECGoodsStockUpdateController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECGoodsSkuItemModelPtr sku = viewModel()->skuAt(indexPath.section);
    return sku && sku->isUnfold ? GSUStyle::kRowHeight : 0;
}

double ECGoodsStockUpdateController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return isMultiSku() ? GSUStyle::kMultiSkuHeaderHeight : GSUStyle::kSingleSkuHeaderHeight;
}

double ECGoodsStockUpdateController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // The last section has its own footer height: with three SKUs, sections 0 and 1 get
    // kFooterHeight and section 2 gets kLastFooterHeight.
    return section + 1 < viewModel()->skuCount() ? GSUStyle::kFooterHeight
                                                 : GSUStyle::kLastFooterHeight;
}

QWidget *ECGoodsStockUpdateController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    const QString identifier = QString::fromLatin1(ECGoodsStockUpdateSectionView::kReuseIdentifier);
    auto *view = qobject_cast<ECGoodsStockUpdateSectionView *>(tableView->dequeueReusableHeaderFooterViewWithIdentifier(identifier));
    // Nothing to reuse, or a view of another class: a new one is made and tagged with the
    // identifier under which later calls look for it.
    if (!view) {
        view = new ECGoodsStockUpdateSectionView;
        QNTableView::setHeaderFooterReuseIdentifier(view, identifier);
    }
    QPointer<ECGoodsStockUpdateController> self(this);
    view->foldBlock = [self](const ECGoodsSkuItemModelPtr &sku) {
        if (self)
            self->accessSectionViewFold(sku);
    };
    view->updateUIWithMultiSku(isMultiSku(), viewModel()->skuAt(section), store.currencySign);
    return view;
}

QWidget *ECGoodsStockUpdateController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

// --- actions

void ECGoodsStockUpdateController::accessSectionViewFold(const ECGoodsSkuItemModelPtr &sku)
{
    if (!sku)
        return;
    ECGoodsStockUpdateViewModel *model = viewModel();
    // isUnfold must already hold the new state when this is called. With two sections open,
    // folding one takes the count to 1 and folding the other to 0, which switches the bar's
    // button; the count is kept from going below zero.
    if (sku->isUnfold)
        model->setUnFoldNum(model->unFoldNum() + 1);
    else if (model->unFoldNum() != 0)
        model->setUnFoldNum(model->unFoldNum() - 1);
    if (model->indexOfSku(sku.get()) < 0)
        return;
    // An empty update pair is used here in place of reloadData; the section's row count and height
    // already follow from isUnfold.
    tableView()->beginUpdates();
    tableView()->endUpdates();
}

void ECGoodsStockUpdateController::allOperationAction(bool fold)
{
    viewModel()->setCloseStatus(fold);
    // Every section may have changed its fold state, so the whole table is read again.
    tableView()->reloadData();
}

void ECGoodsStockUpdateController::accessEdit(quint64, const ECGoodsSkuItemModelPtr &sku)
{
    // The block carries the SKU and no index, so its section is looked up here; a SKU outside the
    // list updates no header, but the confirm button is still refreshed.
    const qsizetype section = viewModel()->indexOfSku(sku.get());
    if (section >= 0) {
        if (ECGoodsStockUpdateSectionView *header = sectionView(int(section)))
            header->updateHasEdit(sku);
    }
    if (m_bottomView)
        m_bottomView->updateConfirmButtonStatus();
}

void ECGoodsStockUpdateController::confirmAction()
{
    // A price still being typed is taken (and a distribution price checked) before the save.
    m_priceRefused = false;
    // clearFocus delivers the focus-out at once, so a refusal raised by the cell has set
    // m_priceRefused before the check below. Focus outside this page is left alone.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    // A refused price stops the save with the page still open, and a second tap during a running
    // save is ignored.
    if (m_priceRefused || viewModel()->isSaving())
        return;
    showLoading();
    QPointer<ECGoodsStockUpdateController> self(this);
    const auto handBack = [self] {
        if (!self)
            return;
        self->hideLoading();
        // Row and block are copied out before the pop, because the page may be destroyed by it.
        // The block runs last, and also when no navigation controller is found.
        const ECGoodsListModelPtr row = self->m_listModel;
        const UpdateBlock block = self->updatePriceStockBlock;
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->popViewControllerAnimated(true);
        if (block)
            block(row);
    };
    viewModel()->saveStockAndPriceSuccessBlock(
        [handBack](const QVariant &) { handBack(); },
        [self, handBack](const QString &message) {
            if (!self)
                return;
            // A lost answer is judged by the SKUs read again: moved as asked, the page goes back
            // as after a success; not moved, the failure is told and every edit stays.
            ECGoodsStockUpdateViewModel *model = self->viewModel();
            // The loading indicator stays up while the SKUs are read again; it is taken down by
            // handBack or by the failure block.
            ECChangeRequest::recover(
                self, model->lastFailure,
                [self](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->viewModel()->rereadSaved(std::move(found));
                },
                [self, handBack] {
                    self->viewModel()->settle();
                    handBack();
                },
                [self, message](const QString &lostText) {
                    self->hideLoading();
                    // A text from the recovery replaces the save's own message, and if both are
                    // empty no toast appears.
                    const QString told = lostText.isEmpty() ? message : lostText;
                    if (!QNString::isEmpty(told))
                        QNSVP::showSVPWithType(GSUStyle::kMessageToastType, told, GSUStyle::kToastSeconds, true,
                                               nullptr);
                });
        });
}

#include "moc_ECGoodsStockUpdateController.cpp"
