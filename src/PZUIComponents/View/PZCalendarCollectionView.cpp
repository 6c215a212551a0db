/*
 * Shows a long run of months with few widgets: positions are computed from section tops, and cells
 * and headers are made or reused for whatever the scroll offset brings into view. reloadData()
 * asks the data blocks for counts, rebuilds the tops and refreshes the shown widgets in place; a
 * drag, a wheel turn or setContentOffset() moves m_offset and reports the scroll. Both paths end
 * in layoutVisible(), which recycles, places and pins, then tells the owner which sections came
 * and went. The tops are cached, so sizes must be set before reloadData().
 */
#include "PZCalendarCollectionView.h"

#include "PZCalendarDayCell.h"
#include "PZCalendarYearMonthView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kCalendarGridColumns = 7;
} // namespace

PZCalendarCollectionView::PZCalendarCollectionView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("calendarCollectionView"));
}

// The section tops keep the old row height until reloadData() runs, so a reload must follow a
// change of size, as in the calendar's initUI().
void PZCalendarCollectionView::setItemSize(const QSizeF &size)
{
    if (size == m_itemSize)
        return;
    m_itemSize = size;
    // Cells lay themselves out once, for the size they are made with: drop those of the old size.
    qDeleteAll(m_visibleCells);
    m_visibleCells.clear();
    qDeleteAll(m_freeCells);
    m_freeCells.clear();
}

void PZCalendarCollectionView::setSectionInset(double left, double right)
{
    m_insetLeft = left;
    m_insetRight = right;
}

// Rounds the item count up to whole rows: with 54-point rows and a 40-point header, 31 items take
// (31 + 6) / 7 = 5 rows and 310 points. A section with no items is just its header.
double PZCalendarCollectionView::sectionHeight(int section) const
{
    const int rows = (m_itemCounts.at(section) + kCalendarGridColumns - 1) / kCalendarGridColumns;
    return m_headerHeight + rows * m_itemSize.height();
}

double PZCalendarCollectionView::sectionTop(int section) const
{
    return section >= 0 && section < m_sectionTops.size() ? m_sectionTops.at(section) : 0;
}

double PZCalendarCollectionView::contentHeight() const
{
    return m_sectionTops.isEmpty() ? 0 : m_sectionTops.last();
}

QRectF PZCalendarCollectionView::itemFrame(int section, int item) const
{
    if (section < 0 || section >= m_itemCounts.size() || item < 0 || item >= m_itemCounts.at(section))
        return {};
    const int row = item / kCalendarGridColumns;
    const int column = item % kCalendarGridColumns;
    return QRectF(m_insetLeft + column * m_itemSize.width(),
                  m_sectionTops.at(section) + m_headerHeight + row * m_itemSize.height(), m_itemSize.width(),
                  m_itemSize.height());
}

double PZCalendarCollectionView::clampedY(double y) const
{
    const double maxY = std::max(0.0, contentHeight() - height());
    return std::clamp(y, 0.0, maxY);
}

void PZCalendarCollectionView::reloadData()
{
    const int sections = numberOfSectionsBlock ? std::max(0, numberOfSectionsBlock()) : 0;
    m_itemCounts.clear();
    m_sectionTops.clear();
    double top = 0;
    for (int s = 0; s < sections; ++s) {
        // The append comes first because sectionHeight() reads this count; a negative count
        // becomes 0.
        m_itemCounts.append(numberOfItemsBlock ? std::max(0, numberOfItemsBlock(s)) : 0);
        m_sectionTops.append(top);
        top += sectionHeight(s);
    }
    // One more top than there are sections: layoutVisible() reads at(s + 1) as the end of section
    // s, the last section included.
    m_sectionTops.append(top);
    // Every cell and header in view is asked for again, in place, so a tap's redraw does not
    // move widgets between days.
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        const int s = int(it.key() >> 32);
        const int item = int(quint32(it.key()));
        if (s < sections && item < m_itemCounts.at(s)) {
            // The block must not scroll or reload the grid from here: that could change the hash
            // under this iterator.
            if (cellForItemBlock)
                cellForItemBlock(it.value(), s, item);
            ++it;
            continue;
        }
        it.value()->hide();
        m_freeCells.append(it.value());
        it = m_visibleCells.erase(it);
    }
    for (auto it = m_visibleHeaders.begin(); it != m_visibleHeaders.end();) {
        if (it.key() < sections) {
            if (headerForSectionBlock)
                headerForSectionBlock(it.value(), it.key());
            ++it;
            continue;
        }
        it.value()->hide();
        m_freeHeaders.append(it.value());
        it = m_visibleHeaders.erase(it);
    }
    // Sections that are gone are no longer displayed.
    for (auto it = m_displayedHeaders.begin(); it != m_displayedHeaders.end();)
        it = *it < sections ? std::next(it) : m_displayedHeaders.erase(it);
    // Fewer or shorter sections may leave the offset past the end. This correction is not reported
    // through didScrollBlock.
    m_offset.setY(clampedY(m_offset.y()));
    layoutVisible();
}

void PZCalendarCollectionView::setContentOffset(const QPointF &offset)
{
    m_offset = QPointF(offset.x(), clampedY(offset.y()));
    // Reported before the layout, so that the owner knows the scroll direction when the header
    // blocks run inside layoutVisible().
    if (didScrollBlock)
        didScrollBlock();
    layoutVisible();
}

void PZCalendarCollectionView::scrollToItemAtTop(int section, int item)
{
    const QRectF frame = itemFrame(section, item);
    if (frame.isNull())
        return;
    setContentOffset(QPointF(m_offset.x(), frame.top()));
}

PZCalendarDayCell *PZCalendarCollectionView::cellForItem(int section, int item) const
{
    return m_visibleCells.value(key(section, item));
}

PZCalendarYearMonthView *PZCalendarCollectionView::headerForSection(int section) const
{
    return m_visibleHeaders.value(section);
}

QList<int> PZCalendarCollectionView::displayedHeaderSections() const
{
    QList<int> sections(m_displayedHeaders.begin(), m_displayedHeaders.end());
    std::sort(sections.begin(), sections.end());
    return sections;
}

PZCalendarDayCell *PZCalendarCollectionView::dequeueCell()
{
    if (!m_freeCells.isEmpty())
        return m_freeCells.takeLast();
    auto *cell = new PZCalendarDayCell(QRect(0, 0, int(std::round(m_itemSize.width())), int(m_itemSize.height())), this);
    return cell;
}

void PZCalendarCollectionView::layoutVisible()
{
    const double top = m_offset.y();
    const double bottom = top + height();
    QSet<int> shownSections;
    QSet<quint64> shownItems;
    if (height() > 0) {
        // First section that reaches into view, by the ordered section tops.
        const auto first = std::upper_bound(m_sectionTops.begin(), m_sectionTops.end(), top);
        // upper_bound finds the first section that starts after the offset, so the one before it
        // holds the offset. With tops 0, 310 and 620 and an offset of 310 it points at index 2,
        // and the loop starts at section 1.
        int s = std::max(0, int(first - m_sectionTops.begin()) - 1);
        for (; s < m_itemCounts.size() && m_sectionTops.at(s) < bottom; ++s) {
            if (m_sectionTops.at(s + 1) <= top)
                continue;
            shownSections.insert(s);
            const int count = m_itemCounts.at(s);
            const double rowsTop = m_sectionTops.at(s) + m_headerHeight;
            // Negative while the header is still in view, hence the limit of 0. With the offset at
            // 100 and rows starting at 40, (100 - 40) / 54 makes row 1 the first one needed.
            const int firstRow = std::max(0, int(std::floor((top - rowsTop) / m_itemSize.height())));
            const int lastRow = int(std::floor((bottom - rowsTop) / m_itemSize.height()));
            for (int row = firstRow; row <= lastRow; ++row)
                for (int c = 0; c < kCalendarGridColumns; ++c) {
                    const int item = row * kCalendarGridColumns + c;
                    if (item < count)
                        shownItems.insert(key(s, item));
                }
        }
    }

    // Cells that left the view are freed first, so the next loop can reuse them in the same pass.
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        if (shownItems.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->hide();
        m_freeCells.append(it.value());
        it = m_visibleCells.erase(it);
    }
    for (quint64 k : std::as_const(shownItems)) {
        const int s = int(k >> 32);
        const int item = int(quint32(k));
        PZCalendarDayCell *cell = m_visibleCells.value(k);
        if (!cell) {
            cell = dequeueCell();
            m_visibleCells.insert(k, cell);
            if (cellForItemBlock)
                cellForItemBlock(cell, s, item);
        }
        const QRectF frame = itemFrame(s, item);
        const int x = int(std::round(frame.left()));
        const int y = int(std::round(frame.top() - top));
        // Both edges are rounded and the width is their difference, so neighbours meet without
        // gaps: with items 49.29 wide starting at 15, the first runs from 15 to 64 and the second
        // from 64 to 114, one pixel wider.
        cell->setGeometry(x, y, int(std::round(frame.right())) - x, int(frame.height()));
        cell->show();
    }

    for (auto it = m_visibleHeaders.begin(); it != m_visibleHeaders.end();) {
        if (shownSections.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->hide();
        m_freeHeaders.append(it.value());
        it = m_visibleHeaders.erase(it);
    }
    for (int s : std::as_const(shownSections)) {
        PZCalendarYearMonthView *header = m_visibleHeaders.value(s);
        if (!header) {
            header = m_freeHeaders.isEmpty() ? new PZCalendarYearMonthView(QRect(), this) : m_freeHeaders.takeLast();
            m_visibleHeaders.insert(s, header);
            if (headerForSectionBlock)
                headerForSectionBlock(header, s);
        }
        // Pinned: the top section's header stays at the top until its section's end pushes it up.
        const double pinned =
            std::min(std::max(m_sectionTops.at(s), top), m_sectionTops.at(s + 1) - m_headerHeight);
        // With the section ending at 310 and the offset at 290, pinned is min(290, 270) = 270, so
        // the header is drawn at -20, half pushed out.
        header->setGeometry(0, int(std::round(pinned - top)), width(), int(m_headerHeight));
        header->show();
        header->raise();
    }

    // Display changes after the scroll has been reported, as the platform's grid does.
    QList<int> appeared;
    QList<int> gone;
    for (int s : std::as_const(shownSections))
        if (!m_displayedHeaders.contains(s))
            appeared.append(s);
    for (int s : std::as_const(m_displayedHeaders))
        if (!shownSections.contains(s))
            gone.append(s);
    std::sort(appeared.begin(), appeared.end());
    std::sort(gone.begin(), gone.end());
    // Stored before the blocks run, and the blocks are called from separate lists, so a block that
    // scrolls the grid again starts from the new state.
    m_displayedHeaders = shownSections;
    for (int s : std::as_const(appeared))
        if (willDisplayHeaderBlock)
            willDisplayHeaderBlock(s);
    for (int s : std::as_const(gone))
        if (didEndDisplayingHeaderBlock)
            didEndDisplayingHeaderBlock(s);
}

void PZCalendarCollectionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_offset.setY(clampedY(m_offset.y()));
    layoutVisible();
}

void PZCalendarCollectionView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->position();
    m_lastDragPos = m_pressPos;
    event->accept();
}

void PZCalendarCollectionView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF pos = event->position();
    if (!m_dragging) {
        if (std::abs(pos.y() - m_pressPos.y()) < QApplication::styleHints()->startDragDistance())
            return;
        m_dragging = true;
        if (willBeginDraggingBlock)
            willBeginDraggingBlock();
    }
    // On the first step m_lastDragPos is still the press position, so the content catches up with
    // the distance used by the threshold. Moving the mouse down lowers the offset.
    const double dy = pos.y() - m_lastDragPos.y();
    m_lastDragPos = pos;
    setContentOffset(QPointF(m_offset.x(), m_offset.y() - dy));
}

void PZCalendarCollectionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        return;
    }
    // A tap selects the enabled day cell under it; a press on a header selects nothing.
    QWidget *hit = childAt(event->position().toPoint());
    // childAt() returns the deepest child, such as a label in a cell, so climb to the grid's
    // direct child. With no child there, the cast gives null.
    while (hit && hit->parentWidget() != this)
        hit = hit->parentWidget();
    auto *cell = qobject_cast<PZCalendarDayCell *>(hit);
    if (!cell || !cell->isEnabled())
        return;
    // All bits set would be section -1, item -1, which no shown cell has, so it can stand for "not
    // found".
    const quint64 k = m_visibleCells.key(cell, ~quint64(0));
    if (k == ~quint64(0))
        return;
    if (didSelectItemBlock)
        didSelectItemBlock(int(k >> 32), int(quint32(k)));
}

// Pixel deltas are used as they come; otherwise 120 angle units make a notch, which scrolls 162
// points with 54-point rows.
void PZCalendarCollectionView::wheelEvent(QWheelEvent *event)
{
    // A notch moves three rows, as lists do on the desktop.
    const double dy = !event->pixelDelta().isNull() ? event->pixelDelta().y()
                                                     : event->angleDelta().y() / 120.0 * 3 * m_itemSize.height();
    if (dy == 0) {
        event->ignore();
        return;
    }
    setContentOffset(QPointF(m_offset.x(), m_offset.y() - dy));
    event->accept();
}

void PZCalendarCollectionView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

#include "moc_PZCalendarCollectionView.cpp"
