#pragma once
// The followed figures of data management, three tiles to a row, each with a close mark. A press
// held on a tile for half a second drags it to another place among the followed tiles; the order
// is the shared list's own, so the save sends it. GUI thread; owned by the followed block.

#include "ECGuideWorkBenchDMModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class ECGuideDataMangerCell;
class QTimer;

class ECGuideUserFocusDataChildController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLongPressMs = 500;
    explicit ECGuideUserFocusDataChildController(QWidget *parent = nullptr);

    // The view model's own list: a drag reorders it.
    void setDataSource(QList<ECGuideWorkBenchDMItemPtr> *list);
    void reloadData();
    void setDeleteItemActionBlock(std::function<void(const ECGuideWorkBenchDMItemPtr &)> block)
    {
        m_deleteItemActionBlock = std::move(block);
    }
    // Moves the tile at `from` to `to`, as a finished drag does.
    void moveItem(int from, int to);
    QList<ECGuideDataMangerCell *> tiles() const { return m_tiles; }
    QRect tileRect(int index) const;
    // A press held long enough has lifted a tile, which follows the finger until let go.
    bool isDragging() const { return m_dragFrom >= 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int indexAt(const QPoint &point) const;

    QList<ECGuideWorkBenchDMItemPtr> *m_dataSource = nullptr;
    QList<ECGuideDataMangerCell *> m_tiles;
    std::function<void(const ECGuideWorkBenchDMItemPtr &)> m_deleteItemActionBlock;
    QTimer *m_pressTimer = nullptr;
    QPointer<ECGuideDataMangerCell> m_pressed;
    int m_dragFrom = -1;
    QPoint m_dragOffset;
};
