/*
 * Lays the followed figures out in a grid and lets a held press reorder them. An event filter on
 * the tiles records the press and starts a timer; when it fires the tile counts as lifted, moves
 * follow the pointer, and the release hands the old and new index to moveItem(). The tiles and the
 * caller's list run in parallel by index, so a change made to the list from outside must be
 * followed by reloadData().
 */
#include "ECGuideUserFocusDataChildController.h"

#include "ECGuideDataMangerCell.h"
#include "QNScreen.h"

#include <QMouseEvent>
#include <QTimer>

namespace {
int gufTileWidth() { return int((QNScreen::mainScreenWidth() - 45) / 3); }
constexpr int kGufTileHeight = 50;
constexpr int kGufGap = 10;
} // namespace

ECGuideUserFocusDataChildController::ECGuideUserFocusDataChildController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("guideFocusList"));
    m_pressTimer = new QTimer(this);
    m_pressTimer->setSingleShot(true);
    m_pressTimer->setInterval(kLongPressMs);
    connect(m_pressTimer, &QTimer::timeout, this, [this] {
        if (!m_pressed)
            return;
        // A reload during the press can leave the pressed tile waiting for deletion and no longer
        // in m_tiles; indexOf() then gives -1 and no drag starts.
        m_dragFrom = int(m_tiles.indexOf(m_pressed.data()));
        if (m_dragFrom >= 0)
            m_pressed->raise();
    });
}

void ECGuideUserFocusDataChildController::setDataSource(QList<ECGuideWorkBenchDMItemPtr> *list)
{
    m_dataSource = list;
    reloadData();
}

QRect ECGuideUserFocusDataChildController::tileRect(int index) const
{
    const int w = gufTileWidth();
    // On a 375 wide screen tiles are 110 wide, so index 4 is column 1, row 1, at (120, 60).
    return QRect((index % 3) * (w + kGufGap), (index / 3) * (kGufTileHeight + kGufGap), w, kGufTileHeight);
}

int ECGuideUserFocusDataChildController::indexAt(const QPoint &point) const
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        // Tests the grid places, not where the tiles are now, so a lifted tile doesn't hide the
        // place beneath it. The gaps between places belong to none and give -1.
        if (tileRect(i).contains(point))
            return i;
    }
    return -1;
}

void ECGuideUserFocusDataChildController::reloadData()
{
    m_pressTimer->stop();
    // The drag index refers to the old tiles, so a reload ends a drag in progress.
    m_dragFrom = -1;
    for (ECGuideDataMangerCell *tile : std::as_const(m_tiles)) {
        tile->hide();
        tile->deleteLater();
    }
    m_tiles.clear();
    if (!m_dataSource)
        return;
    for (int i = 0; i < m_dataSource->size(); ++i) {
        auto *tile = new ECGuideDataMangerCell(true, tileRect(i).size(), this);
        tile->setInfoModel(m_dataSource->at(i));
        tile->setGeometry(tileRect(i));
        tile->setItemBtnActionBlock([this](const ECGuideWorkBenchDMItemPtr &item) {
            if (m_deleteItemActionBlock)
                m_deleteItemActionBlock(item);
        });
        tile->installEventFilter(this);
        tile->show();
        m_tiles << tile;
    }
}

void ECGuideUserFocusDataChildController::moveItem(int from, int to)
{
    if (!m_dataSource || from < 0 || from >= m_dataSource->size() || to < 0 || to >= m_dataSource->size())
        return;
    // Takes the item out and inserts it again, shifting those between: A B C D moved from 0 to 2
    // becomes B C A D. The tiles get the same move, which keeps both lists in step.
    m_dataSource->move(from, to);
    m_tiles.move(from, to);
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles.at(i)->setGeometry(tileRect(i));
}

bool ECGuideUserFocusDataChildController::eventFilter(QObject *watched, QEvent *event)
{
    auto *tile = qobject_cast<ECGuideDataMangerCell *>(watched);
    if (!tile || !m_tiles.contains(tile))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            m_pressed = tile;
            m_dragOffset = static_cast<QMouseEvent *>(event)->position().toPoint();
            m_pressTimer->start();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (m_dragFrom >= 0 && m_pressed == tile) {
            // Subtracting the point where the press landed keeps that spot of the tile under the
            // pointer.
            tile->move(tile->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint()) - m_dragOffset);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        m_pressTimer->stop();
        const int from = m_dragFrom;
        m_dragFrom = -1;
        const bool mine = m_pressed == tile;
        m_pressed.clear();
        if (from >= 0 && mine) {
            // The tile's centre decides the target, wherever on the tile it was grabbed.
            const int to = indexAt(tile->geometry().center());
            if (to >= 0)
                moveItem(from, to);
            else
                moveItem(from, from);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECGuideUserFocusDataChildController.cpp"
