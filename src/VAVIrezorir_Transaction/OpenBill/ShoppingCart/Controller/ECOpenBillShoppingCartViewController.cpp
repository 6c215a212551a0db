/*
 * Draws the view model's rows as table cells and turns taps, swipes and stepper changes into calls
 * on the shared ECOpenBillGoodsSingleton. Row and strip taps come in through operationCallback(),
 * which sorts them by type and passes them to handleRow(), handleGiftActivity() or an edit; a
 * stepper goes to quantityWillChange() and a swipe ends in commitDeleteOfRow(). A successful edit
 * finishes in syncReloadShoppingCartList(), which must rebuild the rows before the table reads
 * them. An answer can arrive after the page has closed, so the callbacks hold a QPointer to the
 * page and test it first. m_isFetchLatestData ties updateCustomer() to showEvent().
 */
#include "ECOpenBillShoppingCartViewController.h"

#include "ECOBShoppingCartCollectBillsViewController.h"
#include "ECFlexibleSuitDetailViewController.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECAlertController.h"
#include "ECGoodsStepper.h"
#include "ECOBShoppingCartModifySuitPopController.h"
#include "ECOpenBillCartStyle.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillMiniShoppingCartExtentionView.h"
#include "ECOpenBillShoppingCartClearCell.h"
#include "ECOpenBillShoppingCartCustomerCell.h"
#include "ECOpenBillShoppingCartFooterCell.h"
#include "ECOpenBillShoppingCartHeaderCell.h"
#include "ECOpenBillShoppingCartGoodsCell.h"
#include "ECOpenBillShoppingGiftsViewController.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillStyle.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNString.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

namespace {
// Compared with a row's cellClassName both when a height is measured and when a cell is made, so
// it has to match the name the view model writes. Goods rows are handled before
// ecCartPageMakeCell() is reached, which is why that function has no branch for them.
const char *const kCartPageGoodsCell = "ECOpenBillShoppingCartGoodsCell";

// A new cell of the row's class, reused under that name; a row without a drawing class still
// gets a cell: an empty one.
QNTableViewCell *ecCartPageMakeCell(const QString &name)
{
    constexpr auto style = QNTableViewCell::CellStyle::Default;
    if (name == QLatin1String("ECOpenBillShoppingCartCustomerCell"))
        return new ECOpenBillShoppingCartCustomerCell(style, name);
    if (name == QLatin1String("ECOpenBillShoppingCartHeaderCell"))
        return new ECOpenBillShoppingCartHeaderCell(style, name);
    if (name == QLatin1String("ECOpenBillShoppingCartFooterCell"))
        return new ECOpenBillShoppingCartFooterCell(style, name);
    if (name == QLatin1String("ECOpenBillShoppingCartClearCell"))
        return new ECOpenBillShoppingCartClearCell(style, name);
    return new QNBaseTableViewCell(style, name);
}
} // namespace

ECOpenBillShoppingCartViewController::ECOpenBillShoppingCartViewController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECOpenBillShoppingCartViewController::~ECOpenBillShoppingCartViewController() = default;

// Built on first use and owned by the page; callers get a plain pointer. rowAt() and eventFilter()
// read m_viewModel directly instead, so they cope with a null one and do not create it.
ECOpenBillShoppingCartViewModel *ECOpenBillShoppingCartViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOpenBillShoppingCartViewModel>(this);
    return m_viewModel.get();
}

// Created once as a child of the page. Its height feeds the layout: when the strip grows or
// shrinks, the mini cart is laid out again first, and then placeTable() reads the new bar height.
// The m_cartView test covers a report that comes while viewDidLoad() is still creating the mini
// cart, since the strip is made first as an argument of that call.
ECOpenBillMiniShoppingCartExtentionView *ECOpenBillShoppingCartViewController::giftToolView()
{
    if (!m_giftToolView) {
        m_giftToolView = new ECOpenBillMiniShoppingCartExtentionView(this);
        QPointer<ECOpenBillShoppingCartViewController> self(this);
        m_giftToolView->setFrameChangeCallback([self](double) {
            if (!self || !self->m_cartView)
                return;
            self->m_cartView->reloadSubViews();
            self->placeTable();
        });
    }
    return m_giftToolView;
}

// Null before viewDidLoad() has made the bar item, and again once that item is destroyed.
QWidget *ECOpenBillShoppingCartViewController::selectCustomerButton() const
{
    return m_selectCustomerItem ? m_selectCustomerItem->customView() : nullptr;
}

void ECOpenBillShoppingCartViewController::viewDidLoad()
{
    // Raised before the first show, so that showEvent() reads the cart when the page first
    // appears.
    m_isFetchLatestData = true;
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("购物车"));
    QPointer<ECOpenBillShoppingCartViewController> self(this);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("选择客户"), [self](QAbstractButton *) {
        if (self)
            self->selectCustomer();
    });
    // The page becomes the item's owner; m_selectCustomerItem only watches it and turns null when
    // it is destroyed.
    item->setParent(this);
    m_selectCustomerItem = item;
    QNNavigationViewController::setRightBarButtonItem(this, item);
    m_cartView = ECOpenBillMiniShoppingCart::addInstanceToViewController(this, true, giftToolView());
    ECOpenBillStyle::setBackground(tableView()->viewport(), ECOpenBillStyle::theme("kAssist_sex"));
    // Presses on the rows reach the list's viewport: a leftward swipe there opens a line's delete.
    tableView()->viewport()->installEventFilter(this);
    tableView()->setRowHeight(50);
    // Any earlier placement, such as the one in addSubTableview(), counted the bar as 0 high
    // because m_cartView was still null. This one leaves room for it.
    placeTable();
}

void ECOpenBillShoppingCartViewController::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    placeTable();
}

void ECOpenBillShoppingCartViewController::setRefreshFooter()
{
    // The cart is one answer: no paging footer.
}

// Gives the table all the height above the mini cart. With a page 800 high and a bar of 60, the
// table gets 740; with a page only 40 high, qMax turns -20 into 0. It has to run after anything
// that changes the page size or the bar height.
void ECOpenBillShoppingCartViewController::placeTable()
{
    QNTableView *table = tableView();
    // Until the table is a direct child of this page, coordinates counted from the page's corner
    // would not fit it.
    if (table->parentWidget() != this)
        return;
    const int bar = m_cartView ? m_cartView->barHeight() : 0;
    table->setGeometry(0, 0, width(), qMax(0, height() - bar));
    // Keeps the mini cart above the table in the stacking order, whichever of the two was added
    // last.
    if (m_cartView)
        m_cartView->raise();
}

void ECOpenBillShoppingCartViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeTable();
}

void ECOpenBillShoppingCartViewController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // Returning from the collect-bills page, a suit page or the customer picker re-reads the
    // cart; not while a customer change is still running.
    if (m_isFetchLatestData)
        QNBaseGeneralTableController::tableHeaderBeginRefreshing();
    // The mini cart is refreshed on every show, even when the cart itself is not read again, and
    // may change height; the table is therefore placed after it.
    if (m_cartView)
        m_cartView->reloadSubViews();
    placeTable();
}

// Empty on purpose: a virtual call to start refreshing does nothing on this page. showEvent()
// names the base class in its call to get past this override; without the qualifier it would land
// here and the cart would not be read.
void ECOpenBillShoppingCartViewController::tableHeaderBeginRefreshing() {}

QString ECOpenBillShoppingCartViewController::noDataShowDetailContent()
{
    return QStringLiteral("暂无商品");
}

// Watches the viewport for a leftward swipe without consuming anything: each event still goes on
// to the base class, so ordinary handling of presses and moves continues.
bool ECOpenBillShoppingCartViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_viewModel && watched == tableView()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press anywhere else on the list closes an open delete, as on the phone (the
            // delete button keeps its own presses, so they never arrive here).
            closeSwipeDelete();
            // Remembered in viewport coordinates. Moves are ignored while no start is set, so a
            // swipe has to begin with a press on the list.
            m_swipeStart = static_cast<QMouseEvent *>(event)->position().toPoint();
            break;
        case QEvent::MouseMove:
            if (m_swipeStart) {
                const QPoint delta = static_cast<QMouseEvent *>(event)->position().toPoint() - *m_swipeStart;
                // The pointer must have gone more than 30 pixels left, with the vertical travel
                // under half of that distance. A move of (-40, 15) passes, as 30 is less than 40;
                // (-40, 25) fails, as 50 is not, and counts as scrolling.
                if (delta.x() < -30 && std::abs(delta.y()) * 2 < -delta.x()) {
                    // The point is copied before the reset empties it. Clearing the start lets one
                    // press reveal at most one delete button, and using the start rather than the
                    // current position picks the row where the swipe began, even if the pointer
                    // has drifted onto another.
                    const QPoint start = *m_swipeStart;
                    m_swipeStart.reset();
                    revealDeleteOnRowAt(start);
                }
            }
            break;
        case QEvent::MouseButtonRelease:
            m_swipeStart.reset();
            break;
        default:
            break;
        }
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

// Finds the visible row under the point and lays a delete button over its right end. A swipe that
// hits no row, or a row that cannot be deleted, still closes a button that was open, so at most
// one shows at a time.
void ECOpenBillShoppingCartViewController::revealDeleteOnRowAt(const QPoint &viewportPos)
{
    closeSwipeDelete();
    QNTableView *table = tableView();
    for (const QNIndexPath &indexPath : table->indexPathsForVisibleRows()) {
        QNTableViewCell *cell = table->cellForRowAtIndexPath(indexPath);
        const auto row = rowAt(indexPath);
        // The cell's geometry is compared directly with the press point, which relies on both
        // being in viewport coordinates.
        if (!cell || !row || !cell->geometry().contains(viewportPos))
            continue;
        // The row under the point has been found, so the search ends here instead of trying the
        // next one.
        if (!row->enableDeleteFromLeftSlide)
            return;
        auto *button = new QPushButton(QStringLiteral("删除"), cell);
        button->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;background:%2;}")
                                  .arg(ECOpenBillStyle::hex(ECOpenBillStyle::White).name(),
                                       ECOpenBillStyle::theme("kAssist_one").name()));
        // A strip 70 pixels wide at the right edge, as high as the row: in a cell 375 wide it
        // starts at x = 305. The button is a child of the cell and is destroyed with it.
        button->setGeometry(cell->width() - 70, 0, 70, cell->height());
        QPointer<ECOpenBillShoppingCartViewController> self(this);
        // The handler keeps its own copy of the record, so the click acts on the line that was
        // swiped even if the rows have been rebuilt by then.
        const ECOpenBillShoppingCartAdaptCellModel target = *row;
        connect(button, &QPushButton::clicked, this, [self, target] {
            if (!self)
                return;
            self->closeSwipeDelete();
            self->commitDeleteOfRow(target);
        });
        button->show();
        button->raise();
        m_swipeDeleteButton = button;
        return;
    }
}

void ECOpenBillShoppingCartViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    // The rows are about to be handed out again: a delete shown on one of them goes.
    closeSwipeDelete();
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
}

// Can be called at any time, with or without an open button. The button is hidden at once but
// destroyed later, because this also runs from the button's own clicked signal, where deleting the
// sender directly would pull it away in mid-signal. Clearing the pointer makes swipeDeleteButton()
// report null straight away.
void ECOpenBillShoppingCartViewController::closeSwipeDelete()
{
    if (m_swipeDeleteButton) {
        m_swipeDeleteButton->hide();
        m_swipeDeleteButton->deleteLater();
    }
    m_swipeDeleteButton = nullptr;
}

// The end of every successful edit. The view model rebuilds its rows from the current cart first;
// only then may the table reload, since its counts, heights and cells are all read from those
// rows.
void ECOpenBillShoppingCartViewController::syncReloadShoppingCartList()
{
    closeSwipeDelete();
    viewModel()->readyForShoppingCartData();
    QNTableView *table = tableView();
    // Done once, at the first rebuild that finds no source set; from then on an empty cart can ask
    // this page for its text.
    if (!table->emptyDataSetSource()) {
        table->setEmptyDataSetSource(this);
        table->setEmptyDataSetDelegate(this);
    }
    table->reloadData();
}

// Checks both indexes and gives null for a position outside the current rows or before the view
// model exists. The table may ask with an index from before a rebuild, so callers test the result
// before using it.
ECOpenBillShoppingCartViewModel::Row ECOpenBillShoppingCartViewController::rowAt(const QNIndexPath &indexPath) const
{
    const auto &sections = m_viewModel ? m_viewModel->sections() : QList<QList<ECOpenBillShoppingCartViewModel::Row>>();
    if (indexPath.section < 0 || indexPath.section >= sections.size())
        return nullptr;
    const auto &rows = sections.at(indexPath.section);
    if (indexPath.row < 0 || indexPath.row >= rows.size())
        return nullptr;
    return rows.at(indexPath.row);
}

int ECOpenBillShoppingCartViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->sections().size());
}

int ECOpenBillShoppingCartViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const auto &sections = viewModel()->sections();
    return section >= 0 && section < sections.size() ? int(sections.at(section).size()) : 0;
}

// A negative cellHeight means not measured yet. The first request stores the result in the row,
// later requests return it, and a stored 0 counts as measured too.
double ECOpenBillShoppingCartViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto row = rowAt(indexPath);
    // A row without a drawing class (a suit header of an unknown kind) takes no room.
    if (!row || row->cellClassName.isEmpty())
        return 0;
    if (row->cellHeight >= 0)
        return row->cellHeight;
    // Self-sizing rows (a line with its gift tag, the gift summary) are measured once per build;
    // a line's height comes from text metrics, kept by its tag text across rebuilds.
    const int width = tableView()->viewport()->width() > 0 ? tableView()->viewport()->width() : this->width();
    // The width used here is the viewport's, or the page's own while the viewport has not been
    // laid out and is still 0 wide.
    if (row->cellClassName == QLatin1String(kCartPageGoodsCell)) {
        row->cellHeight = viewModel()->rowHeights().goodsRowHeight(*row, width);
    } else if (row->cellClassName == QLatin1String("ECOpenBillShoppingCartFooterCell")) {
        // A throwaway cell measures the summary: it gets the real width first, then the record,
        // and only then is asked for its height, because the wrapping depends on both.
        ECOpenBillShoppingCartFooterCell measure;
        measure.resize(width, ECOpenBillCartStyle::kRowHeight);
        measure.setBaseModel(row);
        row->cellHeight = measure.fittedHeight();
    } else {
        row->cellHeight = 50;
    }
    return row->cellHeight;
}

// The gap above a section is stored on its first row, so a section without rows gets none.
double ECOpenBillShoppingCartViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    const auto &sections = viewModel()->sections();
    if (section < 0 || section >= sections.size() || sections.at(section).isEmpty())
        return 0;
    return sections.at(section).first()->sectionHeaderHeight;
}

// The gap looks the same above each section, so one identifier serves them all and the section
// number is not used. Without the identifier set on a new view, the table could not find it again
// for reuse.
QWidget *ECOpenBillShoppingCartViewController::tableViewViewForHeaderInSection(QNTableView *table, int)
{
    const QString identifier = QStringLiteral("ECOpenBillShoppingCartSectionGap");
    if (QWidget *gap = table->dequeueReusableHeaderFooterViewWithIdentifier(identifier))
        return gap;
    auto *gap = new QWidget;
    ECOpenBillStyle::setBackground(gap, ECOpenBillStyle::theme("kAssist_sex"));
    QNTableView::setHeaderFooterReuseIdentifier(gap, identifier);
    return gap;
}

// Hands out a filled cell for a row. Goods rows take their own path because the cell's stepper
// also has to be connected; the other classes share the general path below.
QNTableViewCell *ECOpenBillShoppingCartViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                     const QNIndexPath &indexPath)
{
    const auto row = rowAt(indexPath);
    const QString className = row ? row->cellClassName : QString();
    if (className == QLatin1String(kCartPageGoodsCell)) {
        auto *cell = qobject_cast<ECOpenBillShoppingCartGoodsCell *>(tableView->dequeueReusableCellWithIdentifier(className));
        if (!cell) {
            cell = new ECOpenBillShoppingCartGoodsCell(QNTableViewCell::CellStyle::Default, className);
        }
        // Set on reused cells as well as new ones, since a cell from the reuse pool may still
        // carry an earlier sign.
        cell->goodsView()->setCurrencySign(ECOpenBillGoodsSingleton::shareInstance()->currencySign());
        cell->setBaseModel(row);
        ECGoodsStepper *stepper = cell->goodsView()->stepper();
        QPointer<ECOpenBillShoppingCartViewController> self(this);
        // The handler gets a copy of the line and is replaced on each pass, so a reused cell edits
        // the line it now shows and not the one it showed before. A cell kept by
        // tableViewKeepsCellForRowAtIndexPath() does not pass here and goes on with the copy from
        // its last pass.
        const ECOpenBillShoppingCartSingleGoodsModel line = row->goodsInfo;
        stepper->setStepperValueWillChangeBlock([self, line](ECGoodsStepper *changed, qint64, qint64 value) {
            if (self)
                self->quantityWillChange(changed, line, value);
        });
        return cell;
    }
    // A row without a class name skips the reuse pool and gets a new empty cell each time.
    QNTableViewCell *cell = className.isEmpty() ? nullptr : tableView->dequeueReusableCellWithIdentifier(className);
    if (!cell) {
        cell = ecCartPageMakeCell(className);
        cell->setSeparatorInset(QMargins(15, 0, 15, 0));
        cell->setLayoutMargins(QMargins());
        cell->setPreservesSuperviewLayoutMargins(false);
    }
    if (auto *base = qobject_cast<QNBaseTableViewCell *>(cell)) {
        // An empty or plain cell gets no record. Its baseModel() then stays null, and
        // tableViewKeepsCellForRowAtIndexPath() declines to keep it.
        if (row && !className.isEmpty() && className != QLatin1String("UITableViewCell"))
            base->setBaseModel(row);
    }
    return cell;
}

bool ECOpenBillShoppingCartViewController::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *cell,
                                                                               const QNIndexPath &indexPath)
{
    // An edit's answer changes a line or two: a row in view whose record is equal to the one its
    // cell shows keeps the cell (and takes the new record, so taps act on the current cart).
    auto *base = qobject_cast<QNBaseTableViewCell *>(cell);
    const auto row = rowAt(indexPath);
    if (!base || !row)
        return false;
    // This page's cells are handed only its rows (tableViewCellForRowAtIndexPath).
    const auto shown = std::static_pointer_cast<ECOpenBillShoppingCartAdaptCellModel>(base->baseModel());
    if (!shown)
        return false;
    // The height a list measured into the shown record is no part of what the row shows.
    const double measured = row->cellHeight;
    // The new row borrows the shown row's height for the comparison and gets its own back right
    // after, before either return. If the shown record was measured at 96 and the new one still
    // holds -1, they would otherwise differ in that field alone and an unchanged row would be
    // drawn again.
    row->cellHeight = shown->cellHeight;
    const bool same = *shown == *row;
    row->cellHeight = measured;
    if (!same)
        return false;
    base->keepBaseModel(row);
    return true;
}

// Sends a stepper's change to the cart service. On success the stepper takes the number the
// service answers with, which may differ from the one asked for, and the rows are rebuilt; on
// failure its text goes back to the last value and the rows stay. The stepper has its own guard
// because its cell can be destroyed while the request runs.
void ECOpenBillShoppingCartViewController::quantityWillChange(ECGoodsStepper *stepper,
                                                              const ECOpenBillShoppingCartSingleGoodsModel &line,
                                                              qint64 value)
{
    QPointer<ECOpenBillShoppingCartViewController> self(this);
    QPointer<ECGoodsStepper> guardStepper(stepper);
    showLoading();
    ECOpenBillGoodsSingleton::shareInstance()->modifyShoppingCartGoodsWithGoodsModel(
        line, value, this,
        [self, guardStepper](qint64 buyNum) {
            if (!self)
                return;
            self->hideLoading();
            if (guardStepper)
                guardStepper->setValue(buyNum);
            self->syncReloadShoppingCartList();
        },
        [self, guardStepper] {
            if (!self)
                return;
            self->hideLoading();
            if (guardStepper)
                guardStepper->resetTextFieldValueToLastTime();
        });
}

namespace {
// The common shape of an edit: loading shown, the call, loading hidden, a rebuild on success.
void ecCartPageEdit(ECOpenBillShoppingCartViewController *page,
                    const std::function<void(ECOpenBillGoodsSingleton::Completion)> &call)
{
    QPointer<ECOpenBillShoppingCartViewController> self(page);
    page->showLoading();
    // A failed edit only hides the loading indicator, and the rows stay as they were. After the
    // page has closed, the answer is dropped.
    call([self](bool ok) {
        if (!self)
            return;
        self->hideLoading();
        if (ok)
            self->syncReloadShoppingCartList();
    });
}
} // namespace

// Binds the given customer, or removes the bound one when given nullopt.
void ECOpenBillShoppingCartViewController::updateCustomer(const std::optional<ECSettlementSelectCustomerModel> &customer)
{
    // Lowered before the request starts, so that a page coming back into view from the picker does
    // not read the cart while the change is under way. The answer raises it again on success and
    // on failure alike; otherwise later shows would stop refreshing.
    m_isFetchLatestData = false;
    QPointer<ECOpenBillShoppingCartViewController> self(this);
    showLoading();
    ECOpenBillGoodsSingleton::shareInstance()->updateShoppingCartWithCustomerInfo(customer, this, [self](bool ok) {
        if (!self)
            return;
        self->hideLoading();
        self->m_isFetchLatestData = true;
        if (ok)
            self->syncReloadShoppingCartList();
    });
}

void ECOpenBillShoppingCartViewController::deleteGoods(const ECOpenBillShoppingCartSingleGoodsModel &goods)
{
    // ecCartPageEdit() runs this function before it returns, so the plain this is still valid
    // here. Only done is called later, and it carries the guarded pointer. The edits below follow
    // the same pattern.
    ecCartPageEdit(this, [this, goods](auto done) {
        ECOpenBillGoodsSingleton::shareInstance()->deleteShoppingCartGoods(goods, this, done);
    });
}

// The key is either a suit header's activityGroupKey or the skuKey of a line in a suit. A buyNum
// of 0 removes the suit, which is how commitDeleteOfRow() uses it.
void ECOpenBillShoppingCartViewController::modifySuitGoodsWithSkuKey(const QString &skuKey, qint64 buyNum)
{
    ecCartPageEdit(this, [this, skuKey, buyNum](auto done) {
        ECOpenBillGoodsSingleton::shareInstance()->modifyShoppingCartSuitWithKey(skuKey, buyNum, this, done);
    });
}

void ECOpenBillShoppingCartViewController::clearInvaildGoods()
{
    ecCartPageEdit(this, [this](auto done) {
        ECOpenBillGoodsSingleton::shareInstance()->clearShoppingCartInvalidGoodsInfoWithRequestVC(this, done);
    });
}

void ECOpenBillShoppingCartViewController::switchMemberPriceWithGoodsModel(const ECOpenBillShoppingCartSingleGoodsModel &goods,
                                                                           qsizetype index)
{
    ecCartPageEdit(this, [this, goods, index](auto done) {
        ECOpenBillGoodsSingleton::shareInstance()->switchShoppingCartMemberWithGoodsModel(goods, index, this, done);
    });
}

// Only the activity's id and type go to the service, together with the choice. A false giving is
// sent as well, not dropped here.
void ECOpenBillShoppingCartViewController::handleSelectedGif(const ECOpenBillShoppingCartGiftActivityGroupModel &activity,
                                                             bool giving)
{
    const qint64 activityId = activity.activityRule.activityId;
    const qint64 activityType = activity.activityRule.activityType;
    ecCartPageEdit(this, [this, giving, activityId, activityType](auto done) {
        ECOpenBillGoodsSingleton::shareInstance()->addGiftToShoppingCartWithSendGiftStatus(giving, activityId,
                                                                                          activityType, this, done);
    });
}

// Does not go through ecCartPageEdit(), because a success here also empties the local cart and
// leaves the page.
void ECOpenBillShoppingCartViewController::clearShoppingCart()
{
    QPointer<ECOpenBillShoppingCartViewController> self(this);
    showLoading();
    ECOpenBillGoodsSingleton::shareInstance()->clearShoppingCartWithRequestVC(this, [self](bool ok) {
        if (!self)
            return;
        self->hideLoading();
        // A failed clear leaves the cart on the server: the page stays with its rows.
        if (!ok)
            return;
        // The static function on the service, not this method. It has to come before the rebuild,
        // which would otherwise bring back the old rows from the cart still held in memory.
        ECOpenBillGoodsSingleton::clearShoppingCart();
        self->syncReloadShoppingCartList();
        auto *nav = QNNavigationViewController::navigationControllerOf(self);
        // The page may have been covered by another one while the request ran. Popping then would
        // take that other page away, so this happens only while the cart page is on top.
        if (nav && nav->topViewController() == self)
            nav->popViewControllerAnimated(true);
    });
}

void ECOpenBillShoppingCartViewController::gatherTogetherSingle(const ECOpenBillShoppingCartActivityRuleModel &activityRule)
{
    ECOBShoppingCartCollectBillsViewController::open(this, {activityRule});
}

// Opens the picker with the bound customer, or with an invalid QVariant when there is none. The
// answer comes back through the block in params and ends in updateCustomer().
void ECOpenBillShoppingCartViewController::selectCustomer()
{
    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    QPointer<ECOpenBillShoppingCartViewController> self(this);
    QVariantMap params = CTMediator_VAVIrezorir_Transaction::customerPickerParams(
        cart->customerInfo ? QVariant::fromValue(*cart->customerInfo) : QVariant(), std::nullopt);
    // The picker calls this with the chosen customer, the guide and a count.
    params.insert(QStringLiteral("didSelectGuideBlock"),
                  QVariant::fromValue(std::function<void(const QVariant &, const QVariant &, qint64)>(
                      [self](const QVariant &customer, const QVariant &, qint64) {
                          if (!self)
                              return;
                          // An answer that holds no customer removes the bound one. The guide and
                          // the count are not used.
                          if (customer.canConvert<ECSettlementSelectCustomerModel>())
                              self->updateCustomer(customer.value<ECSettlementSelectCustomerModel>());
                          else
                              self->updateCustomer(std::nullopt);
                      })));
    CTMediator_VAVIrezorir_Transaction::selectCustomer(this, &params);
}

void ECOpenBillShoppingCartViewController::commitDeleteOfRow(const ECOpenBillShoppingCartAdaptCellModel &row)
{
    // Tested again here because the method is public and can be reached without the swipe, which
    // makes the same check.
    if (!row.enableDeleteFromLeftSlide)
        return;
    const ECOpenBillShoppingCartSingleGoodsModel line = row.goodsInfo;
    // An empty skuKey marks a line outside any suit, which is deleted without asking.
    if (QNString::isEmpty(line.skuKey)) {
        deleteGoods(line);
        return;
    }
    QPointer<ECOpenBillShoppingCartViewController> self(this);
    // Copied because row is only a reference and may be gone by the time the question is answered.
    const QString skuKey = line.skuKey;
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QStringLiteral("是否删除该商品？"), QStringLiteral("删除该商品后所在套装也将删除"), QString(),
        QStringLiteral("取消"), 0, QStringLiteral("确定"), 2, [self, skuKey](qint64 tag) {
            if (self && tag > 0)
                self->modifySuitGoodsWithSkuKey(skuKey, 0);
        });
    alert->showFromParentVC(this);
}

// The three named types return even when their payload does not fit, so they never reach the row
// handling at the end. Any other type, or none, is treated as a row tap if model holds exactly a
// row record, and is otherwise ignored.
void ECOpenBillShoppingCartViewController::operationCallback(const QVariantMap &params)
{
    const QString type = params.value(QStringLiteral("type")).toString();
    const QVariant model = params.value(QStringLiteral("model"));
    if (type == QLatin1String("checkMemberPrice")) {
        // A missing index reads as 0 through toLongLong().
        if (model.canConvert<ECOpenBillShoppingCartSingleGoodsModel>())
            switchMemberPriceWithGoodsModel(model.value<ECOpenBillShoppingCartSingleGoodsModel>(),
                                            params.value(QStringLiteral("index")).toLongLong());
        return;
    }
    if (type == QLatin1String("updateInfoFromOpenMember")) {
        const QVariant customer = params.value(QStringLiteral("customer"));
        // Unlike the picker's answer, a value that is not a customer is ignored here and the bound
        // customer stays.
        if (customer.canConvert<ECSettlementSelectCustomerModel>())
            updateCustomer(customer.value<ECSettlementSelectCustomerModel>());
        return;
    }
    if (type == QLatin1String("bottomAction")) {
        if (model.metaType() == QMetaType::fromType<ECOpenBillShoppingCartGiftActivityGroupModel>())
            handleGiftActivity(model.value<ECOpenBillShoppingCartGiftActivityGroupModel>());
        return;
    }
    if (model.metaType() == QMetaType::fromType<ECOpenBillShoppingCartAdaptCellModel>())
        handleRow(model.value<ECOpenBillShoppingCartAdaptCellModel>());
}

void ECOpenBillShoppingCartViewController::handleGiftActivity(const ECOpenBillShoppingCartGiftActivityGroupModel &activity)
{
    // While the conditions are not met, the tap leads to the page for collecting more goods; once
    // they are, it offers the gifts, and the answer, yes or no, goes to handleSelectedGif().
    if (!activity.meetConditions()) {
        gatherTogetherSingle(activity.activityRule);
        return;
    }
    QPointer<ECOpenBillShoppingCartViewController> self(this);
    ECOpenBillShoppingGiftsViewController::showControllerWithTitle(activity.activityRule.ruleContent,
                                                                   activity.giftGoodsList, [self, activity](bool give) {
                                                                       if (self)
                                                                           self->handleSelectedGif(activity, give);
                                                                   });
}

// Picks the action for a tapped row by its style. Rows that open a page or a question change
// nothing by themselves; the edit follows from the answer given there.
void ECOpenBillShoppingCartViewController::handleRow(const ECOpenBillShoppingCartAdaptCellModel &row)
{
    using Cell = ECOpenBillShoppingCartAdaptCellModel;
    switch (row.getCellStyle()) {
    case Cell::CustomerRow:
        // The tap on the customer row removes the bound customer; choosing one goes through
        // selectCustomer().
        updateCustomer(std::nullopt);
        break;
    case Cell::HeaderThresholdMetRow:
    case Cell::HeaderThresholdNotMetRow:
        gatherTogetherSingle(row.headerActivityRule);
        break;
    case Cell::WholeSetSuitHeaderRow: {
        // Starts from the current number of sets. The pop-up never goes below 1, so this path
        // cannot remove the suit; that is left to the swipe's delete, which passes 0. The key is
        // copied below because the pop-up outlives row.
        auto *pop = new ECOBShoppingCartModifySuitPopController(row.groupModel.activityGroupBuyNum);
        QPointer<ECOpenBillShoppingCartViewController> self(this);
        const QString key = row.groupModel.activityGroupKey;
        pop->setDidClickConfirmBtnBlock([self, key](qint64 sets) {
            if (self)
                self->modifySuitGoodsWithSkuKey(key, sets);
        });
        pop->showFromParentVc(this);
        break;
    }
    case Cell::FlexibleSuitHeaderRow:
        ECFlexibleSuitDetailViewController::open(this, {std::nullopt, row.headerActivityRule.activityId});
        break;
    case Cell::InvalidHeaderRow:
        clearInvaildGoods();
        break;
    case Cell::ValidGoodsRow:
        // A valid line reacts to a tap only when it carries a gift tag, and then opens that tag's
        // activity.
        if (row.goodsInfo.hasGiftTagInfo)
            gatherTogetherSingle(row.goodsInfo.giftTagInfo);
        break;
    case Cell::ClearRow: {
        QPointer<ECOpenBillShoppingCartViewController> self(this);
        QNAlertView::ask(
            [self](int index) {
                // Only index 1 clears the cart; any other answer leaves it alone.
                if (self && index == 1)
                    self->clearShoppingCart();
            },
            QString(), QStringLiteral("是否清空商品及客户信息？"), QStringLiteral("取消"), {QStringLiteral("确定")});
        break;
    }
    default:
        break; // 2, 8, 10: nothing to do
    }
}

#include "moc_ECOpenBillShoppingCartViewController.cpp"
