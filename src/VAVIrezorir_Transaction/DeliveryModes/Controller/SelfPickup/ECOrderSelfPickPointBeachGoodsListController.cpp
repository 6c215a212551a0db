/*
 * Splits the lines of an order into two lists and serves them as two table sections, with a
 * select-all bar above the table. The lists share the same line objects, so a tick or an edited
 * quantity set through one is seen through the others. setItemList() is the entry: it rebuilds the
 * lists, makes the first choice, measures the height, places the bar and reloads the table. Taps
 * on a row or on the bar both go through choose(), then update the bar's count and notify the
 * page. The measured height has to agree with the row and header heights given to the table.
 */
#include "ECOrderSelfPickPointBeachGoodsListController.h"

#include "ECEditSendGoodsNumVC.h"
#include "ECOrderGoodsListHeaderView.h"
#include "ECOrderPickupStyle.h"
#include "ECOrdersGoodsListFooterView.h"
#include "ECStockupGoodsCell.h"
#include "QNSVP.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QPointer>
#include <QPushButton>

namespace {
// Compared with goodsSourceType; every other value counts as own goods.
constexpr qint64 kStockupDistribution = 2;
// Compared with rightsStatus. A line with this value cannot be ticked or unticked by a tap, and is
// left out of the first choice unless it is the sole own goods.
constexpr qint64 kStockupInAfterSale = 1;

// Returns a widget without a parent, so whoever receives it must take it over. The height is cut
// to whole pixels and kept at 1 or more: 0.4 becomes 0, then 1.
QWidget *stockupSpacer(double height, bool grey)
{
    auto *view = new QWidget;
    view->resize(UIView_Extension::screenWidth(), qMax(1, int(height)));
    if (grey)
        QNStylePalette::setBackground(view, ECOrderPickupStyle::theme(ECOrderPickupStyle::kAssistSexId));
    return view;
}
} // namespace

ECOrderSelfPickPointBeachGoodsListController::ECOrderSelfPickPointBeachGoodsListController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECOrderSelfPickPointBeachGoodsListController::~ECOrderSelfPickPointBeachGoodsListController() = default;

void ECOrderSelfPickPointBeachGoodsListController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCheckHeaderTouchable(m_canSplitPackage);
}

void ECOrderSelfPickPointBeachGoodsListController::setCheckHeaderTouchable(bool touchable)
{
    m_checkHeaderTouchable = touchable;
    // Taps then fall through the bar and its button: nothing answers them.
    checkHeader()->setAttribute(Qt::WA_TransparentForMouseEvents, !touchable);
    checkHeader()->selectBtn()->setAttribute(Qt::WA_TransparentForMouseEvents, !touchable);
}

void ECOrderSelfPickPointBeachGoodsListController::setCanSplitPackage(bool canSplit)
{
    // Stores the flag without touching what is on screen. The bar picks it up in
    // loadHasSelectAll() and the rows when their cells are next filled, hence the order of calls
    // the header asks for.
    m_canSplitPackage = canSplit;
}

// Builds the bar on first use, so any caller may come first, even setCheckHeaderTouchable() before
// there are lines.
ECOrderGoodsListHeaderView *ECOrderSelfPickPointBeachGoodsListController::checkHeader()
{
    if (!m_checkHeader) {
        m_checkHeader = new ECOrderGoodsListHeaderView(this);
        m_checkHeader->resize(UIView_Extension::screenWidth(), int(ECOrderPickupStyle::kSelectAllHeight));
        // Becomes null when the controller is destroyed, so a late call of the block does nothing.
        QPointer<ECOrderSelfPickPointBeachGoodsListController> self(this);
        m_checkHeader->setSelectAllblock([self](bool checkAll) {
            if (self)
                self->showSelectAll(checkAll);
        });
        // Stays hidden until addTableHeaderView() moves it into its strip, which happens from two
        // own goods up.
        m_checkHeader->hide();
    }
    return m_checkHeader;
}

// One editor serves all rows, so editQuantity() has to set the model and the callback again at
// each opening.
ECEditSendGoodsNumVC *ECOrderSelfPickPointBeachGoodsListController::sendGoodsNumVC()
{
    if (!m_sendGoodsNumVC)
        m_sendGoodsNumVC = new ECEditSendGoodsNumVC(this);
    return m_sendGoodsNumVC;
}

void ECOrderSelfPickPointBeachGoodsListController::setItemList(const QList<ECOrderGoodsModel> &lines)
{
    m_itemList.clear();
    m_commonItemList.clear();
    m_distributionItemList.clear();
    m_selectGoodsArray.clear();
    for (const ECOrderGoodsModel &line : lines) {
        auto copy = std::make_shared<ECOrderGoodsModel>(line);
        // The choice list was just emptied, so a tick carried in by the caller's line would have
        // no entry in it.
        copy->isSelect = false;
        m_itemList.append(copy);
        (copy->goodsSourceType == kStockupDistribution ? m_distributionItemList : m_commonItemList).append(copy);
    }
    // Has to wait for the whole loop, because it branches on the final number of own goods.
    selectAllGoods();
    refreshBeachList();

    const qsizetype own = m_commonItemList.size();
    const qsizetype distribution = m_distributionItemList.size();
    // Repeats the table's own sums. With 3 own and 2 distribution lines: 5 rows, the select-all
    // bar, the spacer and 2 feet for section 0, then the note and 1 foot for section 1. The last
    // row of a section has no foot, hence the "- 1". A change to a row or header height must be
    // made here too.
    m_viewHeight = ECOrderPickupStyle::kRowHeight * double(m_itemList.size());
    if (own >= 2)
        m_viewHeight += ECOrderPickupStyle::kSelectAllHeight;
    if (own >= 1)
        m_viewHeight += ECOrderPickupStyle::kSpacerHeight + ECOrderPickupStyle::kFootHeight * double(own - 1);
    if (distribution >= 1)
        m_viewHeight += ECOrderPickupStyle::kNoteHeight + ECOrderPickupStyle::kFootHeight * double(distribution - 1);

    addTableHeaderView();
    tableView()->reloadData();
    loadHasSelectAll();
}

void ECOrderSelfPickPointBeachGoodsListController::selectAllGoods()
{
    if (m_commonItemList.size() == 1) {
        // A single goods is the whole stock-up, whatever its after-sale state: the page refuses
        // the stock-up when it is under after-sale.
        choose(m_commonItemList.first(), true);
        return;
    }
    // With statuses 0, 1, 0 the first and third lines are chosen and the bar shows 2.
    for (const GoodsPtr &line : std::as_const(m_commonItemList)) {
        if (line->rightsStatus != kStockupInAfterSale)
            choose(line, true);
    }
    checkHeader()->setSelectCount(int(m_selectGoodsArray.size()));
}

// Keeps isSelect and m_selectGoodsArray in step; changing one alone would make the ticks disagree
// with what the page gets back. New choices go to the end, which gives the choice order.
void ECOrderSelfPickPointBeachGoodsListController::choose(const GoodsPtr &line, bool chosen)
{
    line->isSelect = chosen;
    if (chosen) {
        // Compares shared pointers, not contents, so two lines with equal data remain separate
        // choices, while choosing the same line twice adds it once.
        if (!m_selectGoodsArray.contains(line))
            m_selectGoodsArray.append(line);
    } else {
        m_selectGoodsArray.removeAll(line);
    }
}

// Derives the bar's tick from the choice rather than storing it. With two lines of status 0 and
// both chosen the tick is on; after one is unticked, 1 differs from 2 and it goes off.
void ECOrderSelfPickPointBeachGoodsListController::loadHasSelectAll()
{
    const auto open = std::count_if(m_commonItemList.cbegin(), m_commonItemList.cend(),
                                    [](const GoodsPtr &line) { return line->rightsStatus == 0; });
    if (open > 0) {
        checkHeader()->setIsCheckAll(m_selectGoodsArray.size() == open);
        setCheckHeaderTouchable(m_canSplitPackage);
    } else {
        setCheckHeaderTouchable(false);
    }
}

void ECOrderSelfPickPointBeachGoodsListController::showSelectAll(bool checkAll)
{
    // Starting from an empty list puts the choice back into table order: C, A chosen by hand
    // becomes A, B, C.
    if (checkAll)
        m_selectGoodsArray.clear();
    for (const GoodsPtr &line : std::as_const(m_commonItemList)) {
        if (line->rightsStatus == kStockupInAfterSale)
            continue;
        choose(line, checkAll);
        refillVisibleRow(line);
    }
    checkHeader()->setSelectCount(int(m_selectGoodsArray.size()));
    refreshBeachList();
}

// Redraws one own-goods row from its line without reloading the table. A line that is not in
// section 0, or no longer listed, gives index -1 and is ignored.
void ECOrderSelfPickPointBeachGoodsListController::refillVisibleRow(const GoodsPtr &line)
{
    const int row = int(m_commonItemList.indexOf(line));
    if (row < 0 || !isViewLoaded())
        return;
    // The cast yields null when there is no such cell, and the row is then skipped.
    if (auto *cell = qobject_cast<ECStockupGoodsCell *>(tableView()->cellForRowAtIndexPath({0, row})))
        cell->setBaseModel(line);
}

void ECOrderSelfPickPointBeachGoodsListController::addTableHeaderView()
{
    const bool show = m_commonItemList.size() >= 2;
    // The strip is built for the first list with two or more own goods and afterwards only shown
    // or hidden.
    if (show && !m_tableHeaderView) {
        m_tableHeaderView = stockupSpacer(ECOrderPickupStyle::kSelectAllHeight, true);
        m_tableHeaderView->setParent(this);
        checkHeader()->setParent(m_tableHeaderView);
    }
    if (m_tableHeaderView) {
        m_tableHeaderView->setVisible(show);
        // Qt hides a widget when its parent is changed, so the bar must be shown itself and not
        // just its strip.
        checkHeader()->setVisible(show);
    }
    layoutList();
}

void ECOrderSelfPickPointBeachGoodsListController::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    layoutList();
}

void ECOrderSelfPickPointBeachGoodsListController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutList();
}

// Puts the bar at the top and gives the table the rest. It runs whenever the bar, the table or the
// size changes, since each can come first.
void ECOrderSelfPickPointBeachGoodsListController::layoutList()
{
    // isHidden() tells whether the strip was hidden explicitly. isVisible() would also be false
    // while the page is not yet on screen, and the table would then be laid over the bar's place.
    const bool header = m_tableHeaderView && !m_tableHeaderView->isHidden();
    const int top = header ? int(ECOrderPickupStyle::kSelectAllHeight) : 0;
    if (header) {
        m_tableHeaderView->setGeometry(0, 0, width(), top);
        checkHeader()->setGeometry(0, 0, width(), top);
        m_tableHeaderView->raise();
    }
    if (isViewLoaded() && tableView()->parentWidget() == this)
        tableView()->setGeometry(0, top, width(), qMax(0, height() - top));
}

const QList<ECOrderSelfPickPointBeachGoodsListController::GoodsPtr> &
ECOrderSelfPickPointBeachGoodsListController::sectionLines(int section) const
{
    // Any section other than 0 gets the distribution lines, so the row count checks the number
    // before calling this.
    return section == 0 ? m_commonItemList : m_distributionItemList;
}

// Copies the lines by value; later ticks or edits do not reach a list already handed out.
QList<ECOrderGoodsModel> ECOrderSelfPickPointBeachGoodsListController::selectGoodsArray() const
{
    QList<ECOrderGoodsModel> chosen;
    chosen.reserve(m_selectGoodsArray.size());
    for (const GoodsPtr &line : m_selectGoodsArray)
        chosen.append(*line);
    return chosen;
}

qint64 ECOrderSelfPickPointBeachGoodsListController::selectGoodsCount() const
{
    // Adds up pieces, not lines: two chosen lines with quantities 3 and 1 give 4.
    qint64 sum = 0;
    for (const GoodsPtr &line : m_selectGoodsArray)
        sum += line->editDeliverySkuNum();
    return sum;
}

void ECOrderSelfPickPointBeachGoodsListController::refreshBeachList()
{
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOrderSelfPickPointBeachController")}, QVariantMap());
}

int ECOrderSelfPickPointBeachGoodsListController::numberOfSectionsInTableView(QNTableView *) { return 2; }

int ECOrderSelfPickPointBeachGoodsListController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section == 0 || section == 1 ? int(sectionLines(section).size()) : 0;
}

QNTableViewCell *ECOrderSelfPickPointBeachGoodsListController::tableViewCellForRowAtIndexPath(
    QNTableView *table, const QNIndexPath &indexPath)
{
    ECStockupGoodsCell *cell = ECStockupGoodsCell::cellFromTableView(table);
    const QList<GoodsPtr> &lines = sectionLines(indexPath.section);
    // An index outside the list returns the cell unfilled instead of reading past the end.
    if (indexPath.row < 0 || indexPath.row >= lines.size())
        return cell;
    const GoodsPtr line = lines.at(indexPath.row);
    // The foot goes under every row but the last; tableViewHeightForRowAtIndexPath() adds its
    // height by the same rule.
    cell->setShowFootView(indexPath.row < lines.size() - 1);
    cell->setShowCheck(m_commonItemList.size() >= 2);
    cell->setBisSignType(m_bisSignType);
    cell->setBaseModel(line);
    if (!m_canSplitPackage)
        cell->setCanEdit(false);
    QPointer<ECOrderSelfPickPointBeachGoodsListController> self(this);
    // The callback holds the line weakly, so a cell does not keep a replaced line alive through
    // it.
    std::weak_ptr<ECOrderGoodsModel> weakLine = line;
    cell->setCallback([self, weakLine, indexPath] {
        const GoodsPtr target = weakLine.lock();
        if (self && target)
            self->editQuantity(target, indexPath);
    });
    return cell;
}

void ECOrderSelfPickPointBeachGoodsListController::editQuantity(const GoodsPtr &line, const QNIndexPath &)
{
    ECEditSendGoodsNumVC *editor = sendGoodsNumVC();
    editor->setGoodsModel(*line);
    QPointer<ECOrderSelfPickPointBeachGoodsListController> self(this);
    std::weak_ptr<ECOrderGoodsModel> weakLine = line;
    editor->setDeliveryCountBlock([self, weakLine](const ECOrderGoodsModel &edited) {
        const GoodsPtr target = weakLine.lock();
        if (!self || !target)
            return;
        // Writes to the shared line, so selectGoodsArray() and selectGoodsCount() use the new
        // quantity without the choice being touched.
        target->setEditDeliverySkuNum(edited.editDeliverySkuNum());
        // Only that row is drawn again; the page's count row follows at its next reload.
        self->refillVisibleRow(target);
    });
    editor->showEditSendGoodsNum();
}

double ECOrderSelfPickPointBeachGoodsListController::tableViewHeightForRowAtIndexPath(QNTableView *,
                                                                                       const QNIndexPath &indexPath)
{
    const qsizetype rows = sectionLines(indexPath.section).size();
    // Of 3 rows, rows 0 and 1 are a foot higher and row 2 has the bare height.
    return indexPath.row == rows - 1 ? ECOrderPickupStyle::kRowHeight
                                     : ECOrderPickupStyle::kRowHeight + ECOrderPickupStyle::kFootHeight;
}

// Uses the same conditions as tableViewViewForHeaderInSection(), so that a height and its view
// belong together.
double ECOrderSelfPickPointBeachGoodsListController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    if (section == 1 && !m_distributionItemList.isEmpty())
        return ECOrderPickupStyle::kNoteHeight;
    if (section == 0 && !m_commonItemList.isEmpty())
        return ECOrderPickupStyle::kSpacerHeight;
    return ECOrderPickupStyle::kNoneHeight;
}

double ECOrderSelfPickPointBeachGoodsListController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECOrderPickupStyle::kNoneHeight;
}

QWidget *ECOrderSelfPickPointBeachGoodsListController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section == 1 && !m_distributionItemList.isEmpty()) {
        auto *note = new ECOrdersGoodsListFooterView;
        note->setDesStr(QStringLiteral("说明：分销市场的商品由供货商进行备货"));
        return note;
    }
    if (section == 0 && !m_commonItemList.isEmpty())
        return stockupSpacer(ECOrderPickupStyle::kSpacerHeight, true);
    return UIView_Extension::tableViewNoneSpaceView();
}

QWidget *ECOrderSelfPickPointBeachGoodsListController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECOrderSelfPickPointBeachGoodsListController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                                   const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(table, indexPath);
    // Distribution goods and a single own goods are not selectable, so the tap ends here without a
    // message.
    if (indexPath.section != 0 || m_commonItemList.size() < 2)
        return;
    if (!m_canSplitPackage) {
        QNSVP::showSVPWithType(ECOrderPickupStyle::kToastType, QStringLiteral("商品不可以编辑"),
                               ECOrderPickupStyle::kToastSeconds, true, {});
        return;
    }
    if (indexPath.row < 0 || indexPath.row >= m_commonItemList.size())
        return;
    const GoodsPtr line = m_commonItemList.at(indexPath.row);
    // Ignored silently, as in showSelectAll().
    if (line->rightsStatus == kStockupInAfterSale)
        return;
    // The toggle reads isSelect, which is reliable because choose() sets it together with the
    // list.
    choose(line, !line->isSelect);
    refillVisibleRow(line);
    checkHeader()->setSelectCount(int(m_selectGoodsArray.size()));
    // Unticking one row has to clear the bar's tick, and ticking the last open one has to set it.
    loadHasSelectAll();
    tableView()->reloadData();
    refreshBeachList();
}

#include "moc_ECOrderSelfPickPointBeachGoodsListController.cpp"
