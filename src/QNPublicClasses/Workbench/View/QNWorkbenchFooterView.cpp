/*
 * Turns a list of entries into a grid of tiles and forwards their taps to the footer's own
 * tapAction. The filter runs only in setDataSource, so a later permission change redraws a tile
 * but does not add or remove one. The size hint follows the number of tiles shown, not the length
 * of m_dataSource.
 */
#include "QNWorkbenchFooterView.h"

#include "QNWorkbenchFooterItem.h"

#include <QPointer>

namespace {
int g_screenWidth = 375;
constexpr int kColumns = 3;
}

QNWorkbenchFooterView::QNWorkbenchFooterView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void QNWorkbenchFooterView::setScreenWidth(int width)
{
    if (width > 0)
        g_screenWidth = width;
}

int QNWorkbenchFooterView::tileSize()
{
    return g_screenWidth / kColumns;
}

void QNWorkbenchFooterView::setDataSource(const QList<std::shared_ptr<QNBaseWorkbenchModel>> &dataSource)
{
    m_dataSource = dataSource;
    QList<std::shared_ptr<QNBaseWorkbenchModel>> visible;
    for (const auto &entry : dataSource) {
        // Null entries are dropped. An entry without permission stays only if jumpVCName is empty.
        if (entry && (entry->isHaveJurisdiction() || entry->jumpVCName.isEmpty()))
            visible.append(entry);
    }
    // Tiles are never reused: a rebuild starts from nothing.
    for (QNWorkbenchFooterItem *item : std::as_const(m_allSubItems)) {
        item->hide();
        // Deletion waits for the event loop, so a tap handler may rebuild the grid while the
        // tapped tile is still handling its click.
        item->deleteLater();
    }
    m_allSubItems.clear();
    const int size = tileSize();
    QPointer<QNWorkbenchFooterView> self(this);
    for (int i = 0; i < visible.size(); ++i) {
        auto *item = QNWorkbenchFooterItem::workbenchFooterItem();
        item->setParent(this);
        m_allSubItems.insert(i, item);
        item->tapAction = [self](const std::shared_ptr<QNBaseWorkbenchModel> &model) {
            if (self && self->tapAction)
                self->tapAction(model);
        };
        // Tiles fill row by row: with size 125, index 4 lands in column 1, row 1, at (125, 125).
        item->setGeometry(size * (i % kColumns), size * (i / kColumns), size, size);
        item->show();
        item->setModel(visible.at(i));
    }
    updateGeometry();
    setMinimumHeight(sizeHint().height());
}

QSize QNWorkbenchFooterView::sizeHint() const
{
    // Rounds up so that a partly filled row counts: 7 tiles give 9 / 3 = 3 rows, and none give 0.
    const int rows = (int(m_allSubItems.size()) + kColumns - 1) / kColumns;
    return QSize(g_screenWidth, rows * tileSize());
}

#include "moc_QNWorkbenchFooterView.cpp"
