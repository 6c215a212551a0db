/*
 * Lays out a row of square cells around a centred current one and turns mouse input into paging or
 * item taps. The owner supplies the item count, the filling and the tap handler as blocks, and
 * reloadData() pulls from the first two. Reloading, scrolling and resizing all end in
 * layoutCells(), which places every cell relative to m_current.
 */
#include "ECOBBalanceCheckPageView.h"

#include "ECOBBalanceCheckCollectionViewCell.h"
#include "ECOBBalanceCheckStyle.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

namespace {
// A press that moves less than this is a tap.
constexpr int kPageTapSlop = 10;
} // namespace

ECOBBalanceCheckPageView::ECOBBalanceCheckPageView(QWidget *parent)
    : QWidget(parent)
{
}

void ECOBBalanceCheckPageView::reloadData()
{
    // An unset block or a negative count is treated as no items.
    const int count = numberOfItems ? qMax(0, numberOfItems()) : 0;
    // Surplus cells are deleted from the end and missing ones appended, so the rest keep their
    // widgets and are only refilled.
    while (m_cells.size() > count)
        delete m_cells.takeLast();
    while (m_cells.size() < count) {
        auto *cell = new ECOBBalanceCheckCollectionViewCell(this);
        cell->setGraphicsEffect(new QGraphicsOpacityEffect(cell));
        m_cells.append(cell);
    }
    for (int i = 0; i < count; ++i) {
        if (fillItem)
            fillItem(m_cells.at(i), i);
        // A child added to a parent that is already visible stays hidden until it is shown.
        m_cells.at(i)->show();
    }
    // The position survives a reload where it can: at index 3 with two items left it becomes 1.
    // The inner qMax keeps the upper bound at 0 for an empty list.
    m_current = qBound(0, m_current, qMax(0, count - 1));
    layoutCells();
}

void ECOBBalanceCheckPageView::scrollToIndex(int index)
{
    if (m_cells.isEmpty())
        return;
    // Clamped, so a swipe past either end stays on the last or first item.
    m_current = qBound(0, index, int(m_cells.size()) - 1);
    layoutCells();
}

void ECOBBalanceCheckPageView::layoutCells()
{
    // The current item sits centred; its neighbours follow at item width plus gap.
    const double centreX = width() / 2.0;
    const int top = qMax(0, (height() - itemSide) / 2);
    for (int i = 0; i < m_cells.size(); ++i) {
        const bool current = i == m_current;
        const double scale = current ? 1.0 : ECOBBalanceCheckStyle::kSideScale;
        const int side = int(itemSide * scale + 0.5);
        // The step uses the full itemSide, not the scaled side, so centres stay evenly spaced.
        // With width 375, side 200 and gap 20, the current cell starts at 87.5 and the next one is
        // centred at 407.5.
        const double x = centreX + (i - m_current) * double(itemSide + itemGap) - side / 2.0;
        ECOBBalanceCheckCollectionViewCell *cell = m_cells.at(i);
        cell->setGeometry(int(x + 0.5), top + (itemSide - side) / 2, side, side);
        if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(cell->graphicsEffect()))
            effect->setOpacity(current ? 1.0 : ECOBBalanceCheckStyle::kSideAlpha);
    }
}

void ECOBBalanceCheckPageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void ECOBBalanceCheckPageView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_pressPos = event->position().toPoint();
    event->accept();
}

void ECOBBalanceCheckPageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    const QPoint end = event->position().toPoint();
    const int dx = end.x() - m_pressPos.x();
    // Only horizontal movement counts: 10 pixels is still a tap, while -11 goes to the next item.
    // However long the swipe, it moves one item.
    if (qAbs(dx) > kPageTapSlop) {
        scrollToIndex(m_current + (dx < 0 ? 1 : -1));
        return;
    }
    for (int i = 0; i < m_cells.size(); ++i) {
        // The release point picks the cell, and a side cell is reported without being centred
        // first. A tap between cells reports nothing.
        if (m_cells.at(i)->geometry().contains(end)) {
            if (didSelectItem)
                didSelectItem(m_cells.at(i), i);
            return;
        }
    }
}

#include "moc_ECOBBalanceCheckPageView.cpp"
