#pragma once
// The workbench's grid of entry tiles: asks its host for the number of items and a filled tile
// per item, places them line by line at the host's item size without spacing, and hands tiles
// that leave the grid back to a pool per reuse identifier, so a reload reuses them. A tap on a
// tile reports its index; with moving on, a press held still for about half a second lifts the
// tile, which then follows the pointer and, released, reports the move (from, to). GUI thread;
// owns its tiles.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <QWidget>

#include <functional>

class QNMWBTileGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHoldMs = 500;

    explicit QNMWBTileGrid(QWidget *parent = nullptr);

    std::function<int()> numberOfItemsBlock;
    // A tile for the item, from dequeueReusableTile() or new; the grid takes it over.
    std::function<QWidget *(QNMWBTileGrid *grid, int index)> cellForItemBlock;
    std::function<void(int index)> didSelectItemBlock;
    // Set: a held tile can be moved; the host moves its item and the grid reloads.
    std::function<void(int from, int to)> moveItemBlock;
    // Set: a tile it answers false for is never lifted, and a move let go over it is cancelled.
    std::function<bool(int index)> canMoveItemBlock;

    void setItemSize(const QSizeF &size);
    QSizeF itemSize() const { return m_itemSize; }
    void setColumns(int columns);
    int columns() const { return m_columns; }

    // A tile of this identifier from the pool (hidden), or null.
    QWidget *dequeueReusableTile(const QString &identifier);
    static void setTileReuseIdentifier(QWidget *tile, const QString &identifier);

    void reloadData();
    // One item's tile asked for again in place (a changed mark); the other tiles stay as they are.
    void reloadItem(int index);
    // The host's item added at `index`: its tile made there, the later tiles moved on; the
    // other tiles stay the same widgets.
    void insertItem(int index);
    // The host's item at `index` gone: its tile back to the pool, the later tiles moved up.
    void removeItem(int index);
    int itemCount() const { return int(m_tiles.size()); }
    QWidget *tileAt(int index) const { return m_tiles.value(index); }
    QRect frameForItem(int index) const;
    int indexAt(const QPoint &pos) const;
    // The tile lifted by a held press; null while none is.
    QWidget *liftedTile() const { return m_dragging ? m_tiles.value(m_pressedIndex) : nullptr; }
    // A press is held on a tile that will lift when the hold is long enough.
    bool isHoldArmed() const { return m_holdTimer.isActive(); }
    // Every tile the grid holds: in place and in the pool (shows the reuse at work).
    int tileCount() const;

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void lift();
    void place();
    // The host's tile for `index`, taken out of the pool and made the grid's; null when none.
    QWidget *takeTile(int index);
    void giveBack(QWidget *tile);
    void endPress();

    QSizeF m_itemSize{75, 80};
    int m_columns = 5;
    QList<QWidget *> m_tiles;
    QHash<QString, QList<QWidget *>> m_pool;
    QTimer m_holdTimer;
    QPoint m_pressPos;
    int m_pressedIndex = -1;
    bool m_pressed = false;
    bool m_moved = false;
    bool m_dragging = false;
};
