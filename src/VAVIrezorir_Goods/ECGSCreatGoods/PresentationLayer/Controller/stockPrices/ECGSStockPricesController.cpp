/*
 * Drives the price and stock page in two modes, one SKU or several, chosen by the view model's
 * isMultiSku. Arguments go from the page's fields into the view model in viewDidLoad; edits come
 * back through callbacks on the rows, the batch pop-up, the stock dialog and the attributes page.
 * Those callbacks write to the view model's summary or SKUs first, and priceRefresh or
 * stockRefresh then recomputes the ranges and total and pushes them into the kept rows. Answering
 * the sale-attributes page can switch the mode while the page is open, so rows, heights and
 * backgrounds ask the view model each time. saveAction checks the input before handing the result
 * over.
 */
#include "ECGSStockPricesController.h"

#include "ECBatchPopViewController.h"
#include "ECEditGateTextField.h"
#include "ECGSDescartesSkuViewModel.h"
#include "ECGSMultiInfoSetInfoCell.h"
#include "ECGSMultiSetSpecificationCell.h"
#include "ECGSNumberText.h"
#include "ECGSSingleSpecificationCell.h"
#include "ECGSSpecificationsController.h"
#include "ECGSStockPricesCell.h"
#include "ECGSStockPricesSpecificationCell.h"
#include "ECGSStockPricesStockCell.h"
#include "ECGSStockPricesStyle.h"
#include "ECUpdateInventoryIncrementVC.h"
#include "ECUpdateInventoryVC.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNString.h"


#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {
namespace PageStyle = ECGSStockPricesStyle;

// Highest current stock that an increase in the stock dialog may reach. The message in
// showUpdateInventory spells the same number out as text, so the two have to change together.
constexpr qint64 kStockPricesMaxStock = 999999;

// A plain child widget does not paint its palette's Window colour by itself, so auto-fill has to
// be on for the colour to show.
void stockPricesPageBackground(QWidget *widget, const QColor &color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}
// A fixed row belongs to the page until the table takes it (it may never, in the other mode).
template<class Row>
Row *keptRow(Row *row, QWidget *page)
{
    row->setParent(page);
    // The explicit hide keeps the row from appearing at the page's top left corner when the page
    // itself is shown, since Qt shows children that were not hidden on purpose along with their
    // parent.
    row->hide();
    return row;
}
} // namespace

ECGSStockPricesController *ECGSStockPricesController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGSStockPricesController>(from, args, animated);
}

QStringList ECGSStockPricesController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Has to run before viewDidLoad, which copies these fields into the view model once; a later
// change to the mode, attributes or summary here would not reach it. stockPricesBlock is
// different: saveAction reads it from the page at the moment of saving.
void ECGSStockPricesController::setArgs(const Args &args)
{
    categoryId = args.categoryId;
    goodsid = args.goodsid;
    isMultiSku = args.isMultiSku;
    selectedSaleAttrIdList = args.selectedSaleAttrIdList;
    curSkuMap = args.curSkuMap;
    curSpecifications = args.curSpecifications;
    stockPricesModel = args.stockPricesModel;
    stockPricesBlock = args.stockPricesBlock;
    // The store is optional in the arguments; without one the page keeps the store it already has.
    if (args.store)
        store = *args.store;
}

ECGSStockPricesController::ECGSStockPricesController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
}

ECGSStockPricesController::~ECGSStockPricesController()
{
    // The table, its cells and the dialogs go with the page's children.
}

// Made on first use and kept for the page's life, so every row callback and refresh works on the
// same summary and SKU list.
ECGSStockPricesViewModel *ECGSStockPricesController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGSStockPricesViewModel>(this);
    return m_viewModel.get();
}

void ECGSStockPricesController::toast(const QString &message) const
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

void ECGSStockPricesController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("价格库存"));
    isFirstInit = true;

    ECGSStockPricesViewModel *vm = viewModel();
    // A goods id marks an existing item. This flag decides whether stock is typed directly or
    // changed through the dialog, and how a batch stock is stored.
    vm->isEditGoods = !goodsid.isEmpty();
    vm->isMultiSku = isMultiSku;
    // These go in before the total below is taken, because that loop walks the view model's SKU
    // list and not the page's own fields.
    if (isMultiSku) {
        vm->selectedSaleAttrIdList = selectedSaleAttrIdList;
        vm->curSkuMap = curSkuMap;
        vm->setCurSpecifications(curSpecifications);
    }
    // The summary starts from the create page's record; with several SKUs its stock is what the
    // SKUs hold, summed in 64 bits.
    ECGSStockPricesModel summary = stockPricesModel.value_or(ECGSStockPricesModel());
    if (isMultiSku) {
        // SKUs with current stocks of 5, 0 and 7 give a summary stock of "12"; null entries add
        // nothing.
        qint64 total = 0;
        for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(vm->skuSpecifications)) {
            if (sku)
                total = ECGSNumberText::saturatingAdd(total, sku->currentStockNum());
        }
        summary.setStockNum(QString::number(total));
    }
    vm->setStockPricesModel(summary);

    // From here on the steps read the view model: the background depends on its mode and the rows
    // on its summary, so both have to be filled first.
    applyBackgrounds();
    setUpRightButton();
    setUpTable();
    fillFromViewModel();
}

// Called once on loading and again after each accepted attribute choice, because the choice can
// change the mode and with it the colour. The table's viewport covers the page, so both are
// painted.
void ECGSStockPricesController::applyBackgrounds()
{
    const QColor color = viewModel()->isMultiSku ? QColor(Qt::white) : PageStyle::theme(PageStyle::kSingleBackgroundId);
    stockPricesPageBackground(this, color);
    stockPricesPageBackground(tableView()->viewport(), color);
}

void ECGSStockPricesController::setUpRightButton()
{
    auto *container = new QWidget;
    // The button is 24 high in a container of 30 and starts at 3, which leaves 3 above and 3 below
    // and centres it.
    container->setFixedSize(48, 30);
    m_rightBtn = new QPushButton(QStringLiteral("完成"), container);
    m_rightBtn->setObjectName(QStringLiteral("rightBtn"));
    m_rightBtn->setGeometry(0, 3, 48, 24);
    // Without focus of its own, a click on the button leaves the focus in the field being typed
    // in. That is why saveAction ends the editing itself before it reads anything.
    m_rightBtn->setFocusPolicy(Qt::NoFocus);
    m_rightBtn->setFont(PageStyle::systemFont(PageStyle::kDoneFontSize));
    m_rightBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none; border-radius: %3px; }")
                                  .arg(PageStyle::hex(PageStyle::kDoneTitleColor).name(),
                                       PageStyle::hex(PageStyle::kDoneBackground).name())
                                  .arg(PageStyle::kDoneCornerRadius));
    QPointer<ECGSStockPricesController> self(this);
    connect(m_rightBtn, &QPushButton::clicked, this, [self] {
        if (self)
            self->saveAction();
    });
    auto *item = new QNBarButtonItem(container, this);
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

void ECGSStockPricesController::setUpTable()
{
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    table->setRowHeight(50);
    auto *footer = new QWidget;
    table->setTableFooterView(footer);
    // The empty footer lets the last row scroll clear of the bottom edge, with a different height
    // on screens that have a home indicator.
    table->setTableFooterViewHeight(PZIphoneAdaptation::isIPhoneX() ? PageStyle::kFooterHeightWithHomeIndicator
                                                                     : PageStyle::kFooterHeight);
}

void ECGSStockPricesController::fillFromViewModel()
{
    ECGSStockPricesViewModel *vm = viewModel();
    // The ranges and the total are prepared first, since the rows are filled from them just below.
    // The fixed rows are kept objects and the table's cell method does not set their values, so
    // they need filling here; reloadData alone would leave them as they were.
    vm->initRriceAreaStockNumber();
    if (vm->isMultiSku) {
        multiInfoCell()->updateSaleprice(vm->priceArea, vm->originaPriceArea, vm->totalStock);
    } else {
        priceCell()->setValue(vm->priceArea);
        marketPriceCell()->setValue(vm->originaPriceArea);
        stockCell()->setValue(vm->totalStock);
    }
    tableView()->reloadData();
}

void ECGSStockPricesController::showEvent(QShowEvent *event)
{
    QNBaseTableViewController::showEvent(event);
    viewWillAppear();
    QPointer<ECGSStockPricesController> self(this);
    // The zero timer puts the appearing step off until the event loop runs again, after the show
    // event has been handled. The page may be hidden or gone by then, hence both checks.
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            self->viewDidAppear();
    });
}

void ECGSStockPricesController::viewWillAppear()
{
    viewModel()->priceStockPageViewPvDot();
}

void ECGSStockPricesController::viewDidAppear()
{
    // Only the first appearance moves the focus. Coming back from the sale-attributes page shows
    // this page again and must not pull the cursor into the price field.
    if (!isFirstInit)
        return;
    isFirstInit = false;
    // A new goods item with one SKU starts typing its sale price.
    if (!viewModel()->isMultiSku && !viewModel()->isEditGoods)
        priceCell()->cellTextField()->setFocus(Qt::OtherFocusReason);
}

// ---- The fixed rows, made once and kept.

ECGSStockPricesCell *ECGSStockPricesController::priceCell()
{
    // Made on first use. The currency sign is taken at that moment, so the store has to be set
    // before anything asks for this row; a later change of store would not reach it.
    if (!m_priceCell) {
        m_priceCell = keptRow(ECGSStockPricesCell::cellFromLayout(), this);
        m_priceCell->setCurrencySign(store.currencySign);
        m_priceCell->setObjectName(QStringLiteral("priceCell"));
        m_priceCell->setPlaceholder(QStringLiteral("请输入"));
        m_priceCell->setCellTitle(QStringLiteral("销售价"));
        QPointer<ECGSStockPricesController> self(this);
        m_priceCell->priceChangedBlock = [self](const QString &text) {
            if (!self)
                return;
            const ECGSStockPricesModelPtr &summary = self->viewModel()->stockPricesModel();
            // With one SKU the price range is a single point, so the typed text becomes both ends:
            // typing 12.5 gives a minimum and a maximum of 12.5.
            summary->setMinPrice(text);
            summary->setMaxPrice(text);
        };
    }
    return m_priceCell;
}

ECGSStockPricesCell *ECGSStockPricesController::marketPriceCell()
{
    if (!m_marketPriceCell) {
        m_marketPriceCell = keptRow(ECGSStockPricesCell::cellFromLayout(), this);
        m_marketPriceCell->setCurrencySign(store.currencySign);
        m_marketPriceCell->setObjectName(QStringLiteral("marketPriceCell"));
        m_marketPriceCell->setPlaceholder(QStringLiteral("请输入"));
        m_marketPriceCell->setCellTitle(QStringLiteral("市场价"));
        QPointer<ECGSStockPricesController> self(this);
        m_marketPriceCell->priceChangedBlock = [self](const QString &text) {
            if (!self)
                return;
            const ECGSStockPricesModelPtr &summary = self->viewModel()->stockPricesModel();
            // Both ends of the market price range get the same text, as for the sale price.
            summary->setOriginalMinPrice(text);
            summary->setOriginalMaxPrice(text);
        };
    }
    return m_marketPriceCell;
}

ECGSStockPricesStockCell *ECGSStockPricesController::stockCell()
{
    if (!m_stockCell) {
        m_stockCell = keptRow(ECGSStockPricesStockCell::cellFromLayout(), this);
        m_stockCell->setObjectName(QStringLiteral("stockCell"));
        m_stockCell->setPlaceholder(QStringLiteral("请输入"));
        QPointer<ECGSStockPricesController> self(this);
        // Typed stock is recorded as the edit part, not as the stock the server holds; the current
        // stock is the sum of the two.
        m_stockCell->stockChangedBlock = [self](const QString &text) {
            if (self)
                self->viewModel()->stockPricesModel()->setEditStockNum(text);
        };
        m_stockCell->changeStockAction = [self] {
            if (!self)
                return;
            self->viewModel()->priceStockPageChangeStockTapDot();
            // No SKU is passed, which makes the dialog work on the summary of the whole goods
            // item.
            self->showUpdateInventory(nullptr);
        };
    }
    return m_stockCell;
}

ECGSMultiInfoSetInfoCell *ECGSStockPricesController::multiInfoCell()
{
    // This row gets no callbacks: it only shows the ranges and total that fillFromViewModel,
    // priceRefresh and stockRefresh push into it.
    if (!m_multiInfoCell) {
        m_multiInfoCell = keptRow(ECGSMultiInfoSetInfoCell::cellFromLayout(), this);
        m_multiInfoCell->setObjectName(QStringLiteral("multiInfoCell"));
    }
    return m_multiInfoCell;
}

ECGSSingleSpecificationCell *ECGSStockPricesController::singleSpecificationCell()
{
    if (!m_singleSpecificationCell) {
        m_singleSpecificationCell = keptRow(ECGSSingleSpecificationCell::cellFromLayout(), this);
        m_singleSpecificationCell->setObjectName(QStringLiteral("singleSpecificationCell"));
        QPointer<ECGSStockPricesController> self(this);
        m_singleSpecificationCell->actionblock = [self] {
            if (!self)
                return;
            self->viewModel()->priceStockPagemultiSpecificationButtonTapDot();
            // Editing ends before the other page opens, so that a half-typed price or stock is
            // already in the view model when the choice comes back and the rows are refreshed.
            self->endEditing();
            self->openSpecifications(false);
        };
    }
    return m_singleSpecificationCell;
}

ECGSMultiSetSpecificationCell *ECGSStockPricesController::multiSetSpecificationCell()
{
    if (!m_multiSetSpecificationCell) {
        m_multiSetSpecificationCell = keptRow(ECGSMultiSetSpecificationCell::cellFromLayout(), this);
        m_multiSetSpecificationCell->setObjectName(QStringLiteral("multiSetSpecificationCell"));
        QPointer<ECGSStockPricesController> self(this);
        m_multiSetSpecificationCell->actionblock = [self](int kind) {
            if (!self)
                return;
            self->endEditing();
            // Kind 0 is the sale-attributes button and opens the page with the present choice; the
            // other kinds go on as the batch kinds 1 to 3.
            if (kind == 0)
                self->openSpecifications(true);
            else
                self->batchSetting(kind);
        };
    }
    return m_multiSetSpecificationCell;
}

// SKU rows live in section 2. The result is null when the table has no cell for that row, so
// callers have to check it.
ECGSStockPricesSpecificationCell *ECGSStockPricesController::skuCell(int row) const
{
    if (!const_cast<ECGSStockPricesController *>(this)->tableView())
        return nullptr;
    return qobject_cast<ECGSStockPricesSpecificationCell *>(
        const_cast<ECGSStockPricesController *>(this)->tableView()->cellForRowAtIndexPath({2, row}));
}

// ---- The table.

int ECGSStockPricesController::numberOfSectionsInTableView(QNTableView *)
{
    // Section 0 holds the summary or the three inputs, section 1 the two attribute rows, section 2
    // one row per SKU. The count stays the same in both modes, which keeps skuCell's section
    // number valid.
    return 3;
}

int ECGSStockPricesController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    switch (section) {
    case 0:
        return viewModel()->isMultiSku ? 1 : 3;
    case 1:
        // Both attribute rows exist in either mode; the height method gives the one that does not
        // apply a height of 0. A change of mode thus needs only a reload, with no rows to add or
        // remove.
        return 2;
    case 2:
        return int(viewModel()->skuSpecifications.size());
    default:
        return 0;
    }
}

double ECGSStockPricesController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const bool multi = viewModel()->isMultiSku;
    switch (indexPath.section) {
    case 0:
        return multi ? PageStyle::kSummaryRowHeight : PageStyle::kInputRowHeight;
    case 1:
        if (indexPath.row == 0)
            return multi ? 0 : PageStyle::kSingleSetRowHeight;
        return multi ? PageStyle::kMultiSetRowHeight : 0;
    default:
        return PageStyle::kSkuRowHeight;
    }
}

QNTableViewCell *ECGSStockPricesController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                          const QNIndexPath &indexPath)
{
    ECGSStockPricesViewModel *vm = viewModel();
    const bool multi = vm->isMultiSku;
    if (indexPath.section == 0) {
        if (multi)
            return multiInfoCell();
        if (indexPath.row == 0 || indexPath.row == 1) {
            ECGSStockPricesCell *cell = indexPath.row == 0 ? priceCell() : marketPriceCell();
            cell->setCanEdit(!multi);
            return cell;
        }
        ECGSStockPricesStockCell *cell = stockCell();
        // An existing item's stock row is read-only and offers the change button instead; a new
        // item's row takes typing and hides the button.
        if (vm->isEditGoods) {
            cell->setCanEdit(false);
            cell->setShowChangeStock(!multi);
        } else {
            cell->setCanEdit(!multi);
            cell->setShowChangeStock(false);
        }
        return cell;
    }
    if (indexPath.section == 1)
        return indexPath.row == 0 ? static_cast<QNTableViewCell *>(singleSpecificationCell())
                                  : static_cast<QNTableViewCell *>(multiSetSpecificationCell());

    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGSStockPricesSpecificationCell>(tableView);
    QPointer<ECGSStockPricesController> self(this);
    // Sign, edit flag, callbacks and path are set on every request, so a cell that served another
    // row before carries nothing over from it. The SKU itself is set last, when the settings it is
    // shown with are in place.
    cell->indexPath = indexPath;
    cell->setCurrencySign(store.currencySign);
    cell->setIsEditGoods(vm->isEditGoods);
    cell->changeStockBlock = [self](ECGSStockPricesSpecificationCell *, const ECGSSpecificationsSKUModelPtr &sku,
                                    const QNIndexPath &path) {
        if (!self)
            return;
        QNLog(QStringLiteral("多规格变更库存"));
        self->showUpdateInventory(sku, path);
    };
    cell->stockChangedBlock = [self](ECGSStockPricesSpecificationCell *, const ECGSSpecificationsSKUModelPtr &,
                                     const QNIndexPath &) {
        if (self)
            self->stockRefresh();
    };
    // Sale and market price share one handler, because priceRefresh recomputes both ranges anyway.
    const auto priceChanged = [self](ECGSStockPricesSpecificationCell *, const ECGSSpecificationsSKUModelPtr &,
                                     const QNIndexPath &) {
        if (self)
            self->priceRefresh();
    };
    cell->priceChangedBlock = priceChanged;
    cell->marketPriceChangedBlock = priceChanged;
    const int row = indexPath.row;
    // A row outside the SKU list gets a null SKU rather than an index out of range.
    cell->setSkuModel(row >= 0 && row < vm->skuSpecifications.size() ? vm->skuSpecifications.at(row)
                                                                      : ECGSSpecificationsSKUModelPtr());
    return cell;
}

void ECGSStockPricesController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // Rows act through their own fields and buttons, so the selection is dropped at once and no
    // highlight stays behind.
    tableView->deselectRowAtIndexPath(indexPath, false);
}

// ---- Refreshes.

void ECGSStockPricesController::priceRefresh()
{
    // The ranges are recomputed before they are shown. The table is not reloaded here, because
    // this also runs while a price in an SKU row is being edited; callers that change many rows at
    // once reload it themselves.
    ECGSStockPricesViewModel *vm = viewModel();
    vm->upDateRriceArea();
    vm->upDateOriginaRriceArea();
    if (vm->isMultiSku) {
        multiInfoCell()->setSalepriceValue(vm->priceArea);
        multiInfoCell()->setMarketpriceValue(vm->originaPriceArea);
    } else {
        priceCell()->setValue(vm->priceArea);
        marketPriceCell()->setValue(vm->originaPriceArea);
    }
}

// Recomputes the total, then shows it where the present mode needs it. The change button is set
// again because an attribute choice may just have switched the mode. Like priceRefresh, it leaves
// the SKU rows alone.
void ECGSStockPricesController::stockRefresh()
{
    ECGSStockPricesViewModel *vm = viewModel();
    vm->upDateTotalStock();
    if (vm->isEditGoods)
        stockCell()->setShowChangeStock(!vm->isMultiSku);
    if (vm->isMultiSku)
        multiInfoCell()->setStockValue(vm->totalStock);
    else if (vm->isEditGoods)
        // Back to one SKU, an existing goods item keeps the stock the server holds: the row shows
        // that, as the summary counts it, rather than a total of nothing.
        stockCell()->setValue(vm->stockPricesModel()->stockNum());
    else
        stockCell()->setValue(vm->totalStock);
}

// Run before saving, leaving, or opening the attributes or batch input, so that pending text is
// recorded first. A focused widget outside this page is left alone.
void ECGSStockPricesController::endEditing()
{
    // The focused field hands over what it holds as its editing ends.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
}

// ---- Sale attributes.

void ECGSStockPricesController::openSpecifications(bool withCurrent)
{
    // Each opening makes its own page; the one before is already gone or goes with its stack.
    m_specificationsController.clear();
    ECGSSpecificationsController::Args args;
    args.categoryId = categoryId;
    // Opened from the one-SKU row, the page starts with nothing chosen. From the multi-SKU row it
    // starts with the present attributes, and their ids are wrapped one by one because that page
    // takes a list of variants.
    if (withCurrent) {
        args.curSpecifications = viewModel()->curSpecifications();
        for (qint64 id : std::as_const(viewModel()->selectedSaleAttrIdList))
            args.selectedSaleAttrIdList.append(id);
    }
    QPointer<ECGSStockPricesController> self(this);
    // The attributes page answers each time it goes off screen, so this can run more than once for
    // one opening, and also when nothing was changed.
    args.specificationsblock = [self](const QList<ECGSSpecificationsModel> &chosen) {
        if (self)
            self->specificationsChosen(chosen);
    };
    m_specificationsController = ECGSSpecificationsController::open(this, args);
}

// Takes the choice into the view model, then refreshes in a fixed order: the view model first,
// because it may switch between one and several SKUs, and after it the prices, stock, rows and
// background, which all depend on that mode. An empty choice with one SKU changes nothing and
// stops early; with several SKUs it goes through.
void ECGSStockPricesController::specificationsChosen(const QList<ECGSSpecificationsModel> &specifications)
{
    QNLog(QStringLiteral("选中的规格"));
    ECGSStockPricesViewModel *vm = viewModel();
    if (!vm->isMultiSku && specifications.isEmpty())
        return;
    // Combinations multiply: two attributes with 3 and 4 chosen values make 12 SKUs. On a refusal
    // nothing on the page is redrawn.
    if (!vm->upDateSelectSpecifications(specifications)) {
        // More combinations than one goods item may have: the choice is not taken.
        toast(QStringLiteral("规格组合最多%1个").arg(ECGSDescartesSkuViewModel::kMaxSkuCount));
        return;
    }
    priceRefresh();
    stockRefresh();
    tableView()->reloadData();
    applyBackgrounds();
}

// ---- Batch setting.

void ECGSStockPricesController::batchSetting(int kind)
{
    auto *pop = new ECBatchPopViewController;
    pop->type = kind;
    pop->currencySign = store.currencySign;
    QPointer<ECGSStockPricesController> self(this);
    // The pop-up is shown over the navigation controller and not inside this page, so its answer
    // checks that the page still exists.
    pop->inputCallBack = [self](int type, const QString &text) {
        if (self)
            self->applyBatchInput(type, text);
    };
    pop->show(QNNavigationViewController::navigationControllerOf(this));
}

// Kinds 1 and 2 write the text as the sale or market price of every SKU, kind 3 sets their stock,
// and any other kind does nothing. Null SKUs are skipped. The refresh updates only the summary, so
// the reload is what makes the SKU rows show the new values.
void ECGSStockPricesController::applyBatchInput(int kind, const QString &text)
{
    QNLog(QStringLiteral("输入类型 %1   内容：%2").arg(kind).arg(text));
    ECGSStockPricesViewModel *vm = viewModel();
    switch (kind) {
    case 1:
    case 2:
        for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(vm->skuSpecifications)) {
            if (!sku)
                continue;
            if (kind == 1)
                sku->setSalePrice(text);
            else
                sku->setOriginalPrice(text);
        }
        priceRefresh();
        tableView()->reloadData();
        break;
    case 3:
        for (const ECGSSpecificationsSKUModelPtr &sku : std::as_const(vm->skuSpecifications)) {
            if (!sku)
                continue;
            if (vm->isEditGoods) {
                // Every SKU ends at the typed stock: its change is measured from what the server holds.
                const qint64 typed = ECGSNumberText::leadingInt64(text);
                const qint64 available = ECGSNumberText::leadingInt64(sku->availableStockNum());
                // With 30 held by the server, a typed 50 is stored as +20 and a typed 10 as -20.
                // An earlier change is replaced and not added to.
                const qint64 difference = ECGSNumberText::saturatingAdd(typed, -available);
                sku->setEditStockNum(QString::number(difference));
                QNLog(QStringLiteral("差值：%1  editStockNum：%2   availableStockNum：%3")
                          .arg(difference)
                          .arg(sku->editStockNum(), sku->availableStockNum()));
            } else {
                // For a new item the held part is reset to 0, so the sum of both parts is exactly
                // the typed stock.
                sku->setAvailableStockNum(QStringLiteral("0"));
                sku->setEditStockNum(text);
            }
        }
        stockRefresh();
        tableView()->reloadData();
        break;
    default:
        break;
    }
}

// ---- The stock change dialog.

ECUpdateInventoryVC *ECGSStockPricesController::updateInventoryVC()
{
    // One dialog serves the whole item and every SKU; showUpdateInventory gives it a new count,
    // direction and callback each time.
    if (!m_updateInventoryVC)
        m_updateInventoryVC = new ECUpdateInventoryVC(this);
    return m_updateInventoryVC;
}

// Works on the change and never on the held stock. With 100 held and a change of -20 the current
// stock is 80: adding 30 returns 10, for a stock of 110; taking 30 returns -50, for a stock of 50.
qint64 ECGSStockPricesController::changedEditStock(qint64 available, qint64 edit, bool increase, qint64 count,
                                                   bool *capped)
{
    const qint64 current = ECGSNumberText::saturatingAdd(available, edit);
    if (capped)
        *capped = false;
    if (increase) {
        // The limit applies to the resulting stock, not to the change. With 999990 held and no
        // change yet, adding 20 would give 1000010, so the result is 9, which brings the stock to
        // exactly 999999, and capped is set.
        if (ECGSNumberText::saturatingAdd(current, count) <= kStockPricesMaxStock)
            return ECGSNumberText::saturatingAdd(edit, count);
        if (capped)
            *capped = true;
        return ECGSNumberText::saturatingAdd(kStockPricesMaxStock, -available);
    }
    // Taking exactly the current stock still fits here and gives 0. Taking 90 from a stock of 80
    // with 100 held falls through and returns -100, so the stock ends at 0 and not at -10.
    if (count <= current)
        return ECGSNumberText::saturatingAdd(edit, -count);
    // Down to nothing: the change takes back all the server holds.
    return -available;
}

void ECGSStockPricesController::showUpdateInventory(const ECGSSpecificationsSKUModelPtr &sku,
                                                    const QNIndexPath &indexPath)
{
    ECUpdateInventoryVC *dialog = updateInventoryVC();
    // The dialog may still be open for another target, so it is closed before its count and
    // callback are replaced.
    if (dialog->isPresented())
        dialog->dismiss();
    const ECGSStockPricesModelPtr summary = viewModel()->stockPricesModel();
    const qint64 current = sku ? sku->currentStockNum() : summary->currentStockNum();
    dialog->setInventoryCount(current);
    dialog->setIncrease(true);
    QPointer<ECGSStockPricesController> self(this);
    // The SKU arrives as a reference that need not outlast this call, while the answer comes
    // later, so the callback holds its own copy. A null copy stands for the whole goods item.
    const ECGSSpecificationsSKUModelPtr target = sku;
    dialog->onClickDoneBlock = [self, target, indexPath](bool increase, qint64 count) {
        if (!self)
            return;
        const ECGSStockPricesModelPtr record = self->viewModel()->stockPricesModel();
        // Both parts are read when the answer arrives, not when the dialog opened, so the count is
        // applied to the values as they are then.
        const QString availableText = target ? target->availableStockNum() : record->availableStockNum();
        const QString editText = target ? target->editStockNum() : record->editStockNum();
        bool capped = false;
        const qint64 edit = changedEditStock(ECGSNumberText::leadingInt64(availableText),
                                             ECGSNumberText::leadingInt64(editText), increase, count, &capped);
        // The capped change is still stored below; the message only tells why the stock is lower
        // than asked for.
        if (capped)
            QNSVP::showSVPWithType(2, QStringLiteral("总量最大999999"), 2, true, nullptr);
        if (target) {
            target->setEditStockNum(QString::number(edit));
            self->stockRefresh();
            // The row may have scrolled away or show a different SKU by now. The cell is redrawn
            // only if it still shows the changed one.
            if (ECGSStockPricesSpecificationCell *cell = self->skuCell(indexPath.row); cell && cell->skuModel() == target)
                cell->setSkuModel(target);
        } else {
            record->setEditStockNum(QString::number(edit));
            // Only the stock row is rewritten here, with the summary's own stock; the total over
            // the SKUs plays no part with one SKU.
            self->stockCell()->setValue(record->stockNum());
        }
    };
    dialog->showFromParentVC(this);
}

// ---- Leaving.

void ECGSStockPricesController::saveAction()
{
    // The focused field hands over its text first; otherwise the checks and the result would miss
    // what was typed last.
    endEditing();
    ECGSStockPricesViewModel *vm = viewModel();
    if (vm->isMultiSku) {
        QNLog(QStringLiteral("多规格类型, 库存和销售价格需要都输入"));
        // An empty message means the input passed. Any other text is shown and the page stays
        // open, with nothing handed over.
        const QString message = vm->checkSkuInput();
        if (!message.isEmpty()) {
            toast(message);
            return;
        }
        // Runs after the checks and before the callback, which is given the SKU list and attribute
        // ids straight from the view model.
        vm->assemblingSkuListAndselectedSaleAttrList();
        if (stockPricesBlock)
            stockPricesBlock(*vm->stockPricesModel(), vm->skuList, vm->curSpecifications(), vm->selectedSaleAttrIdList,
                             vm->curSkuMap);
    } else {
        const QString sale = priceCell()->inputValue();
        const QString market = marketPriceCell()->inputValue();
        if (sale.isEmpty()) {
            toast(QStringLiteral("请输入销售价格"));
            return;
        }
        // The market price is optional and compared only when given. The comparison is by number,
        // since as text "9" would sort above "10". A sale price of 12.5 with a market price of 10
        // is refused; equal prices pass.
        if (!market.isEmpty() && QNString::leadingDoubleValue(sale) > QNString::leadingDoubleValue(market)) {
            toast(QStringLiteral("市场价不可小于销售价"));
            return;
        }
        if (stockCell()->inputValue().isEmpty()) {
            toast(QStringLiteral("请输入库存数"));
            return;
        }
        vm->assemblingSkuListAndselectedSaleAttrList();
        if (stockPricesBlock)
            stockPricesBlock(*vm->stockPricesModel(), vm->skuList, std::nullopt, std::nullopt, std::nullopt);
    }
    m_saved = true;
    // The page pops after the callback has had its data. Without a navigation controller the
    // result is still delivered and the page simply stays.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

// Asks on every back, whether or not anything was changed, and does not leave by itself: the pop
// happens in the answer.
void ECGSStockPricesController::navBackAction(QNNavigationViewController *nav, bool isPresenPush)
{
    Q_UNUSED(isPresenPush);
    endEditing();
    QPointer<ECGSStockPricesController> self(this);
    QPointer<QNNavigationViewController> stack(nav);
    QNAlertView::ask(
        [self, stack](int index) {
            // Cancel is button 0 and confirm button 1, so any answer but 1 keeps the page. The
            // question is answered later, when the page may be gone already.
            if (!self || index != 1)
                return;
            // The stack that asked is used while it exists; otherwise the page looks up the one it
            // is in now.
            QNNavigationViewController *navigation = stack ? stack.data()
                                                           : QNNavigationViewController::navigationControllerOf(self);
            if (navigation)
                navigation->popViewControllerAnimated(true);
        },
        QString(), QStringLiteral("规格信息未保存，确认返回?"), QStringLiteral("取消"), {QStringLiteral("确认")});
}

#include "moc_ECGSStockPricesController.cpp"
