/*
 * Feeds a sectioned table from one order: goods lines come first, then a tax and a freight
 * section, with the amount inputs sitting in the section footers. An input writes its change into
 * the goods or order model and reports to orderEditPriceFooterView, where the view model works out
 * the total for the bottom bar. Confirming runs from the bar to sureAction, which sends through
 * the view model, reports to the list and detail pages and pops this one. The order and the store
 * have to be set before viewDidLoad, because the view model, the tax row and the bar take their
 * values there.
 */
#include "ECOrderEditPriceController.h"

#include "ECChangeRequest.h"

#include "ECGoodsCell.h"
#include "ECGoodsCellViewModel.h"
#include "ECOrderEditPriceTotalPriceView.h"
#include "ECOrderEditStyle.h"
#include "PZThemeManager.h"
#include "QNCommonFoldCell.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNString.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr const char *kEditPriceTopLine = "ECOrderEditPriceTopLine";
// Height for a header or footer that has nothing to show; the view methods return the empty view
// for the same sections.
constexpr double kEditPriceHairline = 0.01;
constexpr double kEditPriceEstimatedRow = 50;

QWidget *editPriceEmptyView()
{
    return UIView_Extension::tableViewNoneSpaceView();
}
} // namespace

ECOrderEditPriceController::ECOrderEditPriceController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECOrderEditPriceController::~ECOrderEditPriceController() = default;

// Made on first use. The const methods lineCount and foldRowAt read m_viewModel directly and
// cannot create it, so the page counts no lines until this has been called.
ECOrderEditPriceViewModel *ECOrderEditPriceController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderEditPriceViewModel>(this);
    return m_viewModel.get();
}

void ECOrderEditPriceController::setOrderModelVariant(const QVariant &value)
{
    // The stored type is compared exactly, without conversion. A variant of another type, an
    // invalid one included, leaves the current order in place, while a null shared pointer
    // replaces it and leaves the table without sections.
    if (value.metaType() == QMetaType::fromType<ECOrderModelPtr>())
        orderModel = value.value<ECOrderModelPtr>();
    else if (value.metaType() == QMetaType::fromType<ECOrderModel>())
        orderModel = std::make_shared<ECOrderModel>(value.value<ECOrderModel>());
}

void ECOrderEditPriceController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("修改价格"));
    // Has to come before the reload at the end of this method, since the sections are counted from
    // the view model's dataList.
    viewModel()->setOrderModel(orderModel);
    hideRefreshHeader();
    tableView()->setRowHeight(kEditPriceEstimatedRow);
    tableView()->setSeparatorColor(Qt::transparent);

    // Built once and handed out by foldRowAt at each reload, so it shows the tax amount as it was
    // at loading. Without an order it stays null.
    if (orderModel) {
        m_taxRow = std::make_shared<QNCommonCellModel>();
        m_taxRow->upSpacing = 0;
        m_taxRow->style = 2;
        m_taxRow->setKey(QStringLiteral("税费"));
        m_taxRow->setType(QStringLiteral("show"));
        m_taxRow->showUnderLine = false;
        m_taxRow->value = store.currencySign
            + QNString::formatTwoDecimals(orderModel->invoiceTexPaymentAmount());
    }

    m_bottomView = new QWidget(this);
    m_bottomView->setAutoFillBackground(true);
    QPalette palette = m_bottomView->palette();
    palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QString::fromLatin1(ECOrderEditStyle::kWhite)));
    m_bottomView->setPalette(palette);
    // QWidget::setParent hides the widget it moves, hence the explicit show() further down.
    totalPriceView()->setParent(m_bottomView);
    QPointer<ECOrderEditPriceController> self(this);
    totalPriceView()->setActionCallback([self] {
        if (self)
            self->sureAction();
    });
    totalPriceView()->setPrice(QNString::formatTwoDecimals(orderModel ? orderModel->paymentAmount : 0));
    m_bottomView->show();
    totalPriceView()->show();
    layoutBottomBar();
    tableView()->reloadData();
}

ECOrderEditPriceTotalPriceView *ECOrderEditPriceController::totalPriceView()
{
    // The currency sign is the one store holds at the first call; setting another store later does
    // not reach a bar that already exists.
    if (!m_totalPriceView)
        m_totalPriceView = ECOrderEditPriceTotalPriceView::xibView(store.currencySign, this);
    return m_totalPriceView;
}

void ECOrderEditPriceController::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so the geometry layoutBottomBar gives the table is the one that
    // stays.
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomBar();
}

void ECOrderEditPriceController::layoutBottomBar()
{
    // A resize can arrive before viewDidLoad has built the bar; there is nothing to place then.
    if (!m_bottomView)
        return;
    // With a bottom safe area the bar grows, but the total view keeps kTotalBarHeight at its top,
    // so the extra strip shows just the bar's background. The table ends where the bar begins,
    // which keeps its last footer from lying underneath.
    const int bar = hasBottomSafeArea() ? ECOrderEditStyle::kTotalBarHeightWithSafeArea : ECOrderEditStyle::kTotalBarHeight;
    m_bottomView->setGeometry(0, height() - bar, width(), bar);
    totalPriceView()->setGeometry(0, 0, width(), ECOrderEditStyle::kTotalBarHeight);
    tableView()->setGeometry(0, 0, width(), height() - bar);
    m_bottomView->raise();
}

// The section tests all rest on this count. With three lines, sections 0 to 2 are goods, 3 is tax
// and 4 is freight.
int ECOrderEditPriceController::lineCount() const
{
    return m_viewModel ? int(m_viewModel->dataList().size()) : 0;
}

// --- table

int ECOrderEditPriceController::numberOfSectionsInTableView(QNTableView *)
{
    // An order with no lines to show still gets its tax and freight sections.
    return orderModel ? lineCount() + 2 : 0;
}

int ECOrderEditPriceController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // Row 0 is the goods cell, row 1 the fold cell with the price rows. The tax row is counted
    // even when the order has no invoice; tableViewHeightForRowAtIndexPath then gives it no
    // height.
    if (section < lineCount())
        return 2;
    return deliveryTypeValue() == kNoPriceDeliveryType ? 0 : 1;
}

// The drawn cell and the measuring cell both take their row from here, so content and height
// agree. Null is a normal answer for a missing line or order: foldCell then shows an empty row and
// the height becomes 0.
QNCommonCellModelPtr ECOrderEditPriceController::foldRowAt(const QNIndexPath &indexPath) const
{
    if (indexPath.section < lineCount()) {
        const ECOrderGoodsModelPtr line = m_viewModel->lineAt(indexPath.section);
        return line ? line->itemKeyValues() : nullptr;
    }
    if (isTaxSection(indexPath.section))
        return m_taxRow;
    return orderModel ? orderModel->modificationPriceKeyValues() : nullptr;
}

QNCommonFoldCell *ECOrderEditPriceController::foldCell(QNTableView *tableView, const QNCommonCellModelPtr &row)
{
    QNCommonFoldCell *cell = QNCommonFoldCell::cellFromTableView(tableView);
    if (row)
        cell->reSetModel(row, row->content);
    else
        cell->reSetModel(std::make_shared<QNCommonCellModel>(), {});
    QPointer<ECOrderEditPriceController> self(this);
    cell->tapAction = [self](QNCommonFoldCell *) {
        if (!self)
            return;
        // An amount being typed is stored before the inputs are made anew.
        if (QWidget *focused = self->focusWidget())
            focused->clearFocus();
        // Reloading replaces the footers too. An input destroyed in the middle of an edit stores
        // nothing, because its destructor removes the event filter, so the focus has to be cleared
        // before this call.
        self->tableView()->reloadData();
    };
    return cell;
}

QNTableViewCell *ECOrderEditPriceController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    if (indexPath.section < lineCount() && indexPath.row == 0) {
        const ECOrderGoodsModelPtr line = viewModel()->lineAt(indexPath.section);
        ECGoodsCell *cell = ECGoodsCell::cellFromTableView(table, line ? line->goodsType : 0);
        cell->cellType(1);
        // The display switches are set ahead of setGoodsModel, so they are in place when the line
        // is bound.
        ECGoodsCellViewModel *cellViewModel = cell->viewModel();
        cellViewModel->store = store;
        cellViewModel->showBottomRight = false;
        cellViewModel->showWarehouse = false;
        cellViewModel->isShowskuCombination = false;
        if (line)
            cell->setGoodsModel(line);
        return cell;
    }
    QNCommonFoldCell *cell = foldCell(table, foldRowAt(indexPath));
    // The separator is looked up by object name, so a reused cell keeps the one it has instead of
    // gaining another at each pass.
    if (indexPath.section < lineCount() && !cell->findChild<QWidget *>(QString::fromLatin1(kEditPriceTopLine))) {
        auto *line = new QWidget(cell);
        line->setObjectName(QString::fromLatin1(kEditPriceTopLine));
        line->setAutoFillBackground(true);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QString::fromLatin1(ECOrderEditStyle::kGreyFill)));
        line->setPalette(palette);
        line->setGeometry(ECOrderEditStyle::kInputMargin, 0, qMax(0, width() - 2 * ECOrderEditStyle::kInputMargin), 1);
        line->show();
    }
    // A cell that served a goods line can come back for the tax or freight row, where the
    // separator must not show.
    if (QWidget *line = cell->findChild<QWidget *>(QString::fromLatin1(kEditPriceTopLine)))
        line->setVisible(indexPath.section < lineCount());
    return cell;
}

double ECOrderEditPriceController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    if (indexPath.section < lineCount() && indexPath.row == 0)
        return ECOrderEditStyle::kGoodsRowHeight;
    // Tested ahead of foldRowAt, because m_taxRow exists whether or not the order has an invoice.
    if (isTaxSection(indexPath.section) && !(orderModel && orderModel->existingInvoice()))
        return 0;
    const QNCommonCellModelPtr row = foldRowAt(indexPath);
    if (!row)
        return 0;
    // One cell kept outside the table serves as a ruler: it is filled with the row in question and
    // asked for its height, so long content gets the room it needs.
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonFoldCell>();
    m_measureCell->reSetModel(row, row->content);
    // Before the first layout the viewport may have no width; the page's own width is used then,
    // so the row is not measured against zero.
    const int width = table->viewport()->width() > 0 ? table->viewport()->width() : this->width();
    return m_measureCell->heightForWidth(width);
}

double ECOrderEditPriceController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    // The same invoice test decides the tax section's row height, header and footer, each with its
    // view. Change them together, or a section without an invoice leaves a gap or squeezes a view
    // into a hairline.
    if (isTaxSection(section) && !(orderModel && orderModel->existingInvoice()))
        return kEditPriceHairline;
    return ECOrderEditStyle::kSpaceHeaderHeight;
}

QWidget *ECOrderEditPriceController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (isTaxSection(section) && !(orderModel && orderModel->existingInvoice()))
        return editPriceEmptyView();
    return UIView_Extension::tableViewSpaceView();
}

double ECOrderEditPriceController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    if (section < lineCount()) {
        const ECOrderGoodsModelPtr line = viewModel()->lineAt(section);
        // Source type 2 gets no input in tableViewViewForFooterInSection, so its footer shrinks to
        // match.
        return line && line->goodsSourceType == 2 ? kEditPriceHairline : ECOrderEditStyle::kInputHeight;
    }
    if (isTaxSection(section))
        return orderModel && orderModel->existingInvoice() ? ECOrderEditStyle::kInputHeight : kEditPriceHairline;
    return ECOrderEditStyle::kInputHeight;
}

QWidget *ECOrderEditPriceController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    // A new input each time: it shows the change stored in the model.
    auto makeInput = [this, section] {
        ECOrderEditPriceFooterView *input = ECOrderEditPriceFooterView::xibView(store.currencySign);
        input->setDelegate(this, this);
        input->setSection(section);
        return input;
    };
    if (section < lineCount()) {
        const ECOrderGoodsModelPtr line = viewModel()->lineAt(section);
        // A distribution line's price is the distributor's: no input.
        if (!line || line->goodsSourceType == 2)
            return editPriceEmptyView();
        ECOrderEditPriceFooterView *input = makeInput();
        input->setGoodsModel(line);
        return input;
    }
    if (isTaxSection(section)) {
        if (!(orderModel && orderModel->existingInvoice()))
            return editPriceEmptyView();
        ECOrderEditPriceFooterView *input = makeInput();
        input->setIsShowFreeFreight(true);
        // The type comes before the order, because setOrderModel picks the limit and the stored
        // change by view type.
        input->setViewType(ECOrderEditPriceFooterView::InvoiceTax);
        input->setOrderModel(orderModel);
        return input;
    }
    // The freight footer keeps its height for this delivery type, so a blank widget fills it.
    if (deliveryTypeValue() == kNoPriceDeliveryType)
        return new QWidget;
    ECOrderEditPriceFooterView *input = makeInput();
    input->setIsShowFreeFreight(true);
    input->setViewType(ECOrderEditPriceFooterView::Freight);
    input->setOrderModel(orderModel);
    return input;
}

void ECOrderEditPriceController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
}

// --- changes

void ECOrderEditPriceController::orderEditPriceFooterView(ECOrderEditPriceFooterView *)
{
    // The input has already written its change to the model when it calls this, so the total is
    // computed from current values.
    totalPriceView()->setPrice(viewModel()->upDataTotalPrice());
}

void ECOrderEditPriceController::sureAction()
{
    // With nothing to send, the page stays open and no request starts.
    if (!viewModel()->canEditPrice()) {
        QNSVP::showSVPWithType(ECOrderEditStyle::kToastType, QStringLiteral("请选择要修改的价格或运费"),
                               ECOrderEditStyle::kToastSeconds, true, {});
        return;
    }
    showLoading();
    QPointer<ECOrderEditPriceController> self(this);
    viewModel()->orderEditPriceSuccess(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            QNSVP::showSVPWithType(ECOrderEditStyle::kToastType, message, ECOrderEditStyle::kToastSeconds, true, {});
            // The other pages are told before the pop, while this one is still on the navigation
            // stack.
            self->refreshOrderList();
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QString &) {
            // The error text passed in is not shown; lastFailure goes to recover instead. The
            // loading state stays up during the reread, until one of the two endings below takes
            // it down.
            if (!self)
                return;
            // A lost answer is judged by the order read again: repriced, the page ends as after a
            // success; not, the failure is told and a resend keeps the request id.
            ECChangeRequest::recover(
                self, self->viewModel()->lastFailure,
                [self](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->viewModel()->rereadAmount(std::move(found));
                },
                [self] {
                    self->hideLoading();
                    self->viewModel()->settle();
                    self->refreshOrderList();
                    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                        nav->popViewControllerAnimated(true);
                },
                [self](const QString &lostText) {
                    self->hideLoading();
                    // An empty text means there is nothing to tell; the page stays open in both
                    // cases.
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(ECOrderEditStyle::kToastType, lostText, ECOrderEditStyle::kToastSeconds,
                                               true, {});
                });
        });
}

void ECOrderEditPriceController::refreshOrderList()
{
    // Keys without a value are left out, so a receiver can tell unknown from empty. The receivers
    // are named by class name, so these strings and the keys must match what those pages expect.
    QVariantMap params;
    if (orderModel && !orderModel->orderNo.isNull())
        params.insert(QStringLiteral("orderNo"), orderModel->orderNo);
    if (filterType.isValid())
        params.insert(QStringLiteral("filterType"), filterType);
    if (m_indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*m_indexPath));
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController")}, params);
}

// Reads the map without touching a page; setArgs applies the result. The caller may pass null for
// taken if it does not need the names of the keys that were used.
ECOrderEditPriceController::Args ECOrderEditPriceController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderModel", args.orderModel);
    map.take("indexPath", args.indexPath);
    map.take("filterType", args.filterType);
    map.take("deliveryDetail", args.deliveryDetail);
    // Entered by name (the order operations, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderEditPriceController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECOrderEditPriceController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.deliveryDetail)
        deliveryDetail = *args.deliveryDetail;
    if (args.filterType)
        filterType = *args.filterType;
    if (args.indexPath)
        setIndexPath(*args.indexPath);
    // Goes through the variant setter, so a value of a foreign type is ignored here as well.
    if (args.orderModel)
        setOrderModelVariant(*args.orderModel);
}

#include "moc_ECOrderEditPriceController.cpp"
