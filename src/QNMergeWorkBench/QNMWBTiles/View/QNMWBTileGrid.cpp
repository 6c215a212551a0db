/*
 * Lays out the host's tiles by index and turns mouse presses into taps and moves. Tiles cycle
 * between the list in place and the pools: a tile is given back before the host is asked for its
 * replacement, so the host can dequeue that same widget. A press starts the hold timer, which
 * lifts the tile unless the pointer has wandered off first; the release then decides between move,
 * tap and nothing. Changes to the list end a running press, because the pressed index is only
 * valid for the list it was taken from.
 */
#include "QNMWBTileGrid.h"

#include <QMouseEvent>

#include <cmath>

namespace {
const char *const kTileReuseProperty = "qnmwbTileReuseIdentifier";
constexpr int kTileMoveSlop = 8; // a press that moves this far is no tap and no hold
} // namespace

QNMWBTileGrid::QNMWBTileGrid(QWidget *parent) : QWidget(parent)
{
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(kHoldMs);
    connect(&m_holdTimer, &QTimer::timeout, this, &QNMWBTileGrid::lift);
}

void QNMWBTileGrid::setItemSize(const QSizeF &size)
{
    if (size == m_itemSize)
        return;
    m_itemSize = size;
    place();
}

void QNMWBTileGrid::setColumns(int columns)
{
    // At least one column, since frameForItem() and sizeHint() divide by it.
    if (qMax(1, columns) == m_columns)
        return;
    m_columns = qMax(1, columns);
    place();
}

void QNMWBTileGrid::setTileReuseIdentifier(QWidget *tile, const QString &identifier)
{
    tile->setProperty(kTileReuseProperty, identifier);
}

QWidget *QNMWBTileGrid::dequeueReusableTile(const QString &identifier)
{
    QList<QWidget *> &pool = m_pool[identifier];
    return pool.isEmpty() ? nullptr : pool.takeLast();
}

int QNMWBTileGrid::tileCount() const
{
    int count = int(m_tiles.size());
    for (const QList<QWidget *> &pool : m_pool)
        count += int(pool.size());
    return count;
}

// With the dragging flag cleared, place() no longer skips the tile that was lifted.
void QNMWBTileGrid::endPress()
{
    m_holdTimer.stop();
    m_pressed = m_dragging = false;
}

// The tile stays a child of the grid while pooled, so it is destroyed with it.
void QNMWBTileGrid::giveBack(QWidget *tile)
{
    tile->hide();
    m_pool[tile->property(kTileReuseProperty).toString()].append(tile);
}

QWidget *QNMWBTileGrid::takeTile(int index)
{
    QWidget *tile = cellForItemBlock ? cellForItemBlock(this, index) : nullptr;
    if (!tile)
        return nullptr;
    // A tile in place must not also wait in a pool, or a later dequeue would hand it out twice.
    for (QList<QWidget *> &pool : m_pool)
        pool.removeAll(tile);
    tile->setParent(this);
    // Taps and holds are the grid's: the tile's own views never keep them.
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    return tile;
}

void QNMWBTileGrid::reloadData()
{
    endPress();
    for (QWidget *tile : std::as_const(m_tiles))
        giveBack(tile);
    m_tiles.clear();
    const int count = numberOfItemsBlock ? numberOfItemsBlock() : 0;
    for (int i = 0; i < count; ++i) {
        if (QWidget *tile = takeTile(i))
            m_tiles.append(tile);
    }
    place();
    for (QWidget *tile : std::as_const(m_tiles))
        tile->show();
    updateGeometry();
}

void QNMWBTileGrid::reloadItem(int index)
{
    if (index < 0 || index >= m_tiles.size())
        return;
    endPress();
    // Given back first: under the same identifier, the host's dequeue takes the last one pooled,
    // which is this widget.
    giveBack(m_tiles.at(index));
    QWidget *tile = takeTile(index);
    if (!tile) {
        m_tiles.removeAt(index);
        place();
        updateGeometry();
        return;
    }
    m_tiles[index] = tile;
    tile->setGeometry(frameForItem(index));
    tile->show();
}

void QNMWBTileGrid::insertItem(int index)
{
    if (index < 0 || index > m_tiles.size())
        return;
    endPress();
    QWidget *tile = takeTile(index);
    if (!tile)
        return;
    m_tiles.insert(index, tile);
    // Placed before it is shown, so a reused tile does not appear at its old position.
    place();
    tile->show();
    updateGeometry();
}

void QNMWBTileGrid::removeItem(int index)
{
    if (index < 0 || index >= m_tiles.size())
        return;
    endPress();
    giveBack(m_tiles.takeAt(index));
    place();
    updateGeometry();
}

QRect QNMWBTileGrid::frameForItem(int index) const
{
    const int row = index / m_columns;
    const int column = index % m_columns;
    const double x = column * m_itemSize.width();
    const double y = row * m_itemSize.height();
    // Both edges are rounded from the exact position, so neighbours meet without gap or overlap at
    // fractional sizes: at width 74.6 the first tile ends at pixel 74 and the second starts at 75.
    return QRect(QPoint(int(std::lround(x)), int(std::lround(y))),
                 QPoint(int(std::lround(x + m_itemSize.width())) - 1, int(std::lround(y + m_itemSize.height())) - 1));
}

int QNMWBTileGrid::indexAt(const QPoint &pos) const
{
    // Tests the places, not the widgets, so a dragged tile does not hide the place beneath it.
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (frameForItem(i).contains(pos))
            return i;
    }
    return -1;
}

void QNMWBTileGrid::place()
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (!(m_dragging && i == m_pressedIndex))
            m_tiles.at(i)->setGeometry(frameForItem(i));
    }
}

QSize QNMWBTileGrid::sizeHint() const
{
    // Rounds up to whole lines: 11 tiles in 5 columns give 15 / 5 = 3 lines, and no tiles give a
    // height of 0.
    const int lines = (int(m_tiles.size()) + m_columns - 1) / m_columns;
    return QSize(int(std::lround(m_columns * m_itemSize.width())), int(std::lround(lines * m_itemSize.height())));
}

void QNMWBTileGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressPos = event->position().toPoint();
    m_pressedIndex = indexAt(m_pressPos);
    m_pressed = m_pressedIndex >= 0;
    m_moved = false;
    if (m_pressed && moveItemBlock && (!canMoveItemBlock || canMoveItemBlock(m_pressedIndex)))
        m_holdTimer.start();
    event->accept();
}

void QNMWBTileGrid::lift()
{
    if (!m_pressed || m_moved || m_pressedIndex < 0 || m_pressedIndex >= m_tiles.size())
        return;
    m_dragging = true;
    QWidget *tile = m_tiles.at(m_pressedIndex);
    tile->raise();
    tile->move(tile->pos() + QPoint(0, -2)); // lifted: the user sees it come off the grid
}

void QNMWBTileGrid::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint pos = event->position().toPoint();
    if (m_dragging) {
        QWidget *tile = m_tiles.at(m_pressedIndex);
        const QRect home = frameForItem(m_pressedIndex);
        // Measured from the tile's place rather than its current position, so successive moves do
        // not add up.
        tile->move(home.topLeft() + (pos - m_pressPos));
    } else if ((pos - m_pressPos).manhattanLength() > kTileMoveSlop) {
        // A swipe, not a tap or a hold: the list around may scroll.
        m_moved = true;
        // The press itself stays on; m_moved is what keeps its release from counting as a tap.
        m_holdTimer.stop();
        event->ignore();
        return;
    }
    event->accept();
}

void QNMWBTileGrid::mouseReleaseEvent(QMouseEvent *event)
{
    m_holdTimer.stop();
    if (!m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    const QPoint pos = event->position().toPoint();
    if (m_dragging) {
        m_dragging = false;
        const int from = m_pressedIndex;
        // With 7 tiles in 5 columns of 75 by 80, a release at (200, 100) lies right of the last
        // tile and gives 6, while one at (-5, 20) gives the starting index and moves nothing.
        int to = indexAt(pos);
        if (to < 0) {
            // Past the last tile: the end of the grid.
            to = pos.y() >= sizeHint().height() || (pos.y() >= frameForItem(itemCount() - 1).top() && pos.x() > frameForItem(itemCount() - 1).right())
                     ? itemCount() - 1
                     : from;
        }
        // The tile returns to its old place even for a valid move: the order changes only when the
        // host acts on moveItemBlock.
        place();
        if (canMoveItemBlock && !canMoveItemBlock(to))
            to = from; // nothing lands in a fixed place
        if (to != from && moveItemBlock)
            moveItemBlock(from, to);
    } else if (!m_moved && indexAt(pos) == m_pressedIndex && didSelectItemBlock) {
        // Reached only when the tile was not lifted and the release is over the tile that was
        // pressed.
        didSelectItemBlock(m_pressedIndex);
    }
    event->accept();
}

#include "moc_QNMWBTileGrid.cpp"
