/*
 * Shows an order's lines in an inner table that is sized to its content and leaves scrolling to
 * the table around it. setItemsList() drives the block: it measures the lines with an off-screen
 * prototype cell, adds up the height and reloads the inner table only when something shown has
 * changed. The inner table then asks this object, as its data source and delegate, for cells,
 * heights and header. Taps come back with a model, which lineOf() turns into the block's own line
 * before the outer delegate hears of it. The event filter on the inner viewport separates taps
 * from drags and passes drags outward.
 */
#include "ECOrderGoodsDetailGoodsCell.h"

#include "ECOrderDetailCellsStyle.h"
#include "ECOrderListHeaderView.h"
#include "UIView_Extension.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

ECOrderGoodsDetailGoodsCell::ECOrderGoodsDetailGoodsCell(CellStyle style, const QString &reuseIdentifier,
                                                         QWidget *parent)
    : QNBaseTableViewCell(style,
                          reuseIdentifier.isEmpty() ? QStringLiteral("ECOrderGoodsDetailGoodsCell") : reuseIdentifier,
                          parent)
{
    m_tableView = new QNTableView(QNTableView::Style::Plain, contentView());
    m_tableView->setObjectName(QStringLiteral("goodsBlockTable"));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setFrameShape(QFrame::NoFrame);
    // The block is as tall as its lines: wheel turns belong to the page's table around it.
    m_tableView->viewport()->installEventFilter(this);
    auto *layout = new QVBoxLayout(contentView());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    // As the layout loads it: goods rows show their after-sale details, nothing is measured yet.
    m_isShowRightsDetail = true;
    m_cellHeight = -1;
}

// The inner table is a child widget, deleted by the QWidget base only after this class's own
// members are gone. Detaching it here keeps late callbacks from reaching a half-destroyed block.
ECOrderGoodsDetailGoodsCell::~ECOrderGoodsDetailGoodsCell()
{
    // Rows of the inner table call back into this block while they go.
    m_tableView->setDataSource(nullptr);
    m_tableView->setDelegate(nullptr);
}

ECOrderGoodsDetailGoodsCell *ECOrderGoodsDetailGoodsCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECOrderGoodsDetailGoodsCell>(tableView);
}

ECOrderGoodsDetailGoodsCell *ECOrderGoodsDetailGoodsCell::xibView()
{
    // The block has no parent, so the caller owns it and must delete it or give it one.
    auto *block = new ECOrderGoodsDetailGoodsCell;
    block->setUpCell();
    return block;
}

QList<ECOrderGoodsModelPtr> ECOrderGoodsDetailGoodsCell::itemsOfOrder(const ECOrderModelPtr &order)
{
    QList<ECOrderGoodsModelPtr> items;
    if (!order)
        return items;
    items.reserve(order->itemList.size());
    // The pointer shares ownership of the order but points at the element inside itemList. A line
    // therefore keeps its whole order alive, and itemList must not be resized while such pointers
    // are in use, since that can move its elements.
    for (ECOrderGoodsModel &line : order->itemList)
        items.append(ECOrderGoodsModelPtr(order, &line));
    return items;
}

void ECOrderGoodsDetailGoodsCell::setDelegate(ECOrderGoodsDetailGoodsCellDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

ECOrderGoodsDetailGoodsCellDelegate *ECOrderGoodsDetailGoodsCell::delegate() const
{
    // With a tracking object the delegate lapses when that object is destroyed; every callback
    // below goes through this check.
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

ECGoodsCell *ECOrderGoodsDetailGoodsCell::cell()
{
    if (!m_cell) {
        // The prototype has no parent and belongs to the unique_ptr, so it is destroyed with the
        // block and not by the inner table.
        m_cell.reset(ECGoodsCell::xibViewModelType(0));
        ECGoodsCellViewModel *vm = m_cell->viewModel();
        vm->isShowskuCombination = true;
        vm->isShowsCustomMade = true;
        vm->showGoodsMessage = m_isShowGoodsMessage;
        m_tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return m_cell.get();
}

double ECOrderGoodsDetailGoodsCell::measureLine(const ECOrderGoodsModelPtr &line, int row)
{
    // A null line adds no height, which matches the 0 reported for its row.
    if (!line)
        return 0;
    // A line keeps the height it was measured at: adding it up needs no filling at all.
    if (line->cellHeight >= 0)
        return line->cellHeight;
    // The prototype is shared by all lines, so what one line needs has to be set again before
    // measuring. Callers also rely on the measuring call leaving its result in line->cellHeight,
    // where the test above finds it next time.
    ECGoodsCellViewModel *vm = cell()->viewModel();
    vm->store = m_store;
    // Filling narrows these switches to what the last line offered: every line starts afresh.
    vm->isShowskuCombination = true;
    vm->isShowsCustomMade = true;
    return vm->cellHeight(*line, QNIndexPath::indexPathForRow(row, 0), m_itemsList.size());
}

void ECOrderGoodsDetailGoodsCell::setItemsList(const QList<ECOrderGoodsModelPtr> &items)
{
    // The table hands the same lines again on every layout: when they are the same objects, all
    // still measured (a changed line has its height reset) and nothing else changed, the rows
    // shown are already right and only the kept heights are added up.
    bool changed = m_rowsStale || items != m_itemsList;
    m_itemsList = items;
    double total = ECOrderDetailCellsStyle::kGoodsHeaderHeight;
    for (int i = 0; i < m_itemsList.size(); ++i) {
        const ECOrderGoodsModelPtr &line = m_itemsList.at(i);
        // Tested before measureLine(), which fills in the height; afterwards a line that needed
        // measuring could no longer be told from one already measured. For example, heights 80 and
        // -1 force a reload, while 80 and 96 only add 176 to the header's height.
        changed = changed || !line || line->cellHeight < 0;
        total += measureLine(line, i);
    }
    if (changed)
        m_tableView->reloadData();
    // Cleared whether or not a reload ran: if the flag was set, changed was true and the rows have
    // just been reloaded.
    m_rowsStale = false;
    m_cellHeight = float(total);
}

ECOrderGoodsModelPtr ECOrderGoodsDetailGoodsCell::lineOf(const QNBaseModelPtr &model) const
{
    if (!model)
        return nullptr;
    for (const ECOrderGoodsModelPtr &line : m_itemsList) {
        // Matches by address, not by content, so two identical lines stay distinct. The cast
        // brings both sides to the same base type before comparing.
        if (line && static_cast<const QNBaseModel *>(line.get()) == model.get())
            return line;
    }
    return nullptr;
}

int ECOrderGoodsDetailGoodsCell::tableViewNumberOfRowsInSection(QNTableView *, int) { return int(m_itemsList.size()); }

QNTableViewCell *ECOrderGoodsDetailGoodsCell::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                             const QNIndexPath &indexPath)
{
    // value() yields a null pointer for a row outside the list, where at() would assert.
    const ECOrderGoodsModelPtr line = m_itemsList.value(indexPath.row);
    // The goods type goes into the request for a cell, with 0 for a missing line.
    ECGoodsCell *goods = ECGoodsCell::cellFromTableView(tableView, line ? line->goodsType : 0);
    goods->setDelegate(this, this);
    ECGoodsCellViewModel *vm = goods->viewModel();
    // A reused cell still carries the switches of the line it showed before, so they are all set
    // again, and before setGoodsModel() fills the cell from them.
    vm->store = m_store;
    vm->isShowRightsDetail = m_isShowRightsDetail;
    vm->showGoodsMessage = m_isShowGoodsMessage;
    vm->isShowskuCombination = true;
    vm->isShowsCustomMade = true;
    if (line)
        goods->setGoodsModel(line);
    return goods;
}

double ECOrderGoodsDetailGoodsCell::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECOrderGoodsModelPtr line = m_itemsList.value(indexPath.row);
    if (!line)
        return 0;
    // A height can be reset to a negative value after setItemsList() ran, so the line is measured
    // again here on demand.
    if (line->cellHeight < 0)
        measureLine(line, indexPath.row);
    return line->cellHeight;
}

double ECOrderGoodsDetailGoodsCell::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECOrderDetailCellsStyle::kGoodsHeaderHeight;
}

double ECOrderGoodsDetailGoodsCell::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECOrderDetailCellsStyle::kGoodsFooterHeight;
}

QWidget *ECOrderGoodsDetailGoodsCell::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    ECOrderListHeaderView *header = ECOrderListHeaderView::xibView();
    header->setIsShowSpces(false);
    if (m_orderModel)
        header->setUpDetailOrderModel(m_orderModel);
    header->section = section;
    return header;
}

QWidget *ECOrderGoodsDetailGoodsCell::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECOrderGoodsDetailGoodsCell::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // The selection serves as a tap signal only, so it is cleared at once, without animation,
    // before the delegate is told.
    tableView->deselectRowAtIndexPath(indexPath, false);
    const ECOrderGoodsModelPtr line = m_itemsList.value(indexPath.row);
    if (ECOrderGoodsDetailGoodsCellDelegate *target = delegate(); target && line)
        target->goodsItemSelect(this, line, indexPath);
}

void ECOrderGoodsDetailGoodsCell::orderFooterCell(ECGoodsCell *, const QNBaseModelPtr &model,
                                                  const std::optional<QNIndexPath> &)
{
    // The row hands back a base model. If it matches no current line, for instance because the
    // list was replaced, the tap is dropped; the three handlers below work the same way.
    const ECOrderGoodsModelPtr line = lineOf(model);
    if (ECOrderGoodsDetailGoodsCellDelegate *target = delegate(); target && line)
        target->goodsDetailGoodsCellRightAction(this, line);
}

void ECOrderGoodsDetailGoodsCell::orderCombinationCell(ECGoodsCell *, const QNBaseModelPtr &model,
                                                       const std::optional<QNIndexPath> &)
{
    const ECOrderGoodsModelPtr line = lineOf(model);
    if (ECOrderGoodsDetailGoodsCellDelegate *target = delegate(); target && line)
        target->goodsCombinationCellRightAction(this, line);
}

void ECOrderGoodsDetailGoodsCell::orderCustomMadeCell(ECGoodsCell *, const QNBaseModelPtr &model,
                                                      const std::optional<QNIndexPath> &)
{
    const ECOrderGoodsModelPtr line = lineOf(model);
    if (ECOrderGoodsDetailGoodsCellDelegate *target = delegate(); target && line)
        target->goodsCustomMadeAction(this, line);
}

void ECOrderGoodsDetailGoodsCell::orderGoodsMessageActionAtCell(ECGoodsCell *, const QNBaseModelPtr &model,
                                                                const std::optional<QNIndexPath> &)
{
    const ECOrderGoodsModelPtr line = lineOf(model);
    if (ECOrderGoodsDetailGoodsCellDelegate *target = delegate(); target && line)
        target->goodsMessageSelect(this, line);
}

QNTableView *ECOrderGoodsDetailGoodsCell::outerTable() const
{
    // The walk starts at the parent, so the inner table, which is a child, cannot be found by
    // mistake. An off-screen block with no parent gets null, and forwarding then does nothing.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *outer = qobject_cast<QNTableView *>(up))
            return outer;
    }
    return nullptr;
}

void ECOrderGoodsDetailGoodsCell::forwardMouse(QEvent::Type type, const QPointF &globalPos, Qt::MouseButtons buttons)
{
    QNTableView *outer = outerTable();
    if (!outer)
        return;
    QWidget *viewport = outer->viewport();
    const QPointF local = viewport->mapFromGlobal(globalPos);
    // sendEvent() delivers synchronously and takes no ownership, so an event on the stack is
    // enough. The position is mapped afresh because the two viewports have different origins.
    QMouseEvent copy(type, local, globalPos, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &copy);
}

bool ECOrderGoodsDetailGoodsCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tableView->viewport())
        return QNBaseTableViewCell::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        // Hand the turn to the table around the block, which scrolls the page.
        if (QNTableView *outer = outerTable())
            QCoreApplication::sendEvent(outer->viewport(), event);
        // The turn is consumed even with no outer table, so the inner table does not scroll by
        // itself.
        return true;
    case QEvent::MouseButtonPress: {
        // A tap stays with the block (its rows select); a drag belongs to the page's table, which
        // learns of the press only once the pointer has moved far enough to be a drag.
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressGlobal = mouse->globalPosition();
        m_pressed = mouse->button() == Qt::LeftButton;
        m_forwardingDrag = false;
        // Returning false lets the inner table see the press, which it needs to select a row if
        // this turns out to be a tap.
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The distance is the sum of both axes. From a press at (100, 200), a move to (102, 201)
        // gives 3 and is still a tap; (102, 202) gives 4 and starts the drag.
        if (m_pressed && !m_forwardingDrag
            && (mouse->globalPosition() - m_pressGlobal).manhattanLength() >= kDragStartDistance) {
            m_forwardingDrag = true;
            // The outer table missed the real press, so it gets one at the original position
            // first; the move that follows then covers the full distance and loses nothing to the
            // threshold.
            forwardMouse(QEvent::MouseButtonPress, m_pressGlobal, Qt::LeftButton);
        }
        if (m_forwardingDrag)
            forwardMouse(QEvent::MouseMove, mouse->globalPosition(), Qt::LeftButton);
        return true; // the block itself never scrolls or bounces
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressed = false;
        // No drag was started, so the release goes on to the inner table and completes the tap.
        if (!m_forwardingDrag)
            return false;
        m_forwardingDrag = false;
        forwardMouse(QEvent::MouseButtonRelease, mouse->globalPosition(), Qt::NoButton);
        return true; // a drag selects no row
    }
    default:
        return QNBaseTableViewCell::eventFilter(watched, event);
    }
}

#include "moc_ECOrderGoodsDetailGoodsCell.cpp"
