/*
 * Draws one product group as a grid of tiles inside a container, with a line along the bottom. The
 * grid pulls its count and tiles from the current model through callbacks set once in the
 * constructor, so a reused cell needs only a new model and section. Filling the cell derives the
 * heights from the model, reloads the grid and then places the views; a resize only places them
 * again.
 */
#include "QNMWBApplyCell.h"

#include "QNLine.h"
#include "QNMWBTileGrid.h"
#include "QNMWBTiles.h"
#include "QNMergeWorkBenchStyle.h"

#include <cmath>

namespace {
namespace mwbs = QNMergeWorkBenchStyle;

// A plain widget does not paint its Window colour by itself, so the auto fill flag has to go with
// the palette.
void applyFill(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}
} // namespace

QNMWBApplyCell *QNMWBApplyCell::ApplyCellWithTableView(QNTableView *tableView, const QNMWBApplyModelPtr &model, qint64 section)
{
    QNMWBApplyCell *cell = nullptr;
    if (tableView)
        cell = qobject_cast<QNMWBApplyCell *>(tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(kReuseIdentifier)));
    if (!cell)
        cell = new QNMWBApplyCell(CellStyle::Default, QString::fromLatin1(kReuseIdentifier));
    // A reused cell still carries its former section, and the tap callback reports this field as
    // it stands at the time of the tap.
    cell->section = section;
    cell->setBaseModel(model);
    return cell;
}

QNMWBApplyCell::QNMWBApplyCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    applyFill(contentView(), Qt::white);
    m_containerView = new QWidget(contentView());
    applyFill(m_containerView, Qt::white);
    m_collectionView = new QNMWBTileGrid(m_containerView);
    applyFill(m_collectionView, Qt::white);
    // Half a point under the tiles: one device pixel, along the container's bottom.
    auto *line = new QNLineView(mwbs::hex(mwbs::kSeparator), m_containerView, 0.5);
    line->setEdge(Qt::BottomEdge);
    // The line lies over the bottom pixel of the container, so taps there must pass through it to
    // the tile below.
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lineView = line;
    m_lineView->hide();

    QNMWBTileGrid *grid = m_collectionView;
    // Returning 0 without a model is what lets the tile callback below use m_applyModel unchecked.
    grid->numberOfItemsBlock = [this] { return m_applyModel ? int(m_applyModel->menuList.size()) : 0; };
    grid->cellForItemBlock = [this](QNMWBTileGrid *g, int index) -> QWidget * {
        auto *tile = qobject_cast<QNMWBModulesCVCell *>(g->dequeueReusableTile(QString::fromLatin1(QNMWBModulesCVCell::kReuseIdentifier)));
        if (!tile) {
            tile = new QNMWBModulesCVCell;
            // Tags the new tile with the identifier the dequeue above asks for; without it the
            // tile could not be found again for reuse.
            QNMWBTileGrid::setTileReuseIdentifier(tile, QString::fromLatin1(QNMWBModulesCVCell::kReuseIdentifier));
        }
        const QNMWBItemBaseModel &entry = m_applyModel->menuList.at(index);
        tile->setUpTitle(entry.name, entry.icon);
        return tile;
    };
    grid->didSelectItemBlock = [this](int index) {
        // The model may have been replaced by a shorter one since the tiles were built, so the
        // index is checked again.
        if (m_applyModel && index < m_applyModel->menuList.size() && clickItemBlock)
            clickItemBlock(section, index, m_applyModel->menuList.at(index));
    };
}

// The cast is unchecked: whatever is passed must be null or a QNMWBApplyModel. Null, like a group
// without entries, folds both heights to 0.
void QNMWBApplyCell::dataFill(const QNBaseModelPtr &model)
{
    m_applyModel = std::static_pointer_cast<QNMWBApplyModel>(model);
    const double height = m_applyModel ? m_applyModel->calcCellHeight() : 0;
    if (height > 0 && m_applyModel) {
        const QNMWBApplyCustomModel &custom = m_applyModel->customModel();
        // Takes the insets off again from outside in. A cell height of 190 with container insets
        // of 10 above and below leaves a container of 170, and collection insets of 5 above and
        // below leave 160 for the grid, which is two lines of 80.
        m_containerHeight = height - custom.containerViewEdgeInsets.top() - custom.containerViewEdgeInsets.bottom();
        m_collectionViewHeight = m_containerHeight - custom.collectionViewEdgeInsets.top() - custom.collectionViewEdgeInsets.bottom();
        m_collectionView->setColumns(m_applyModel->columnCount());
        m_collectionView->setItemSize(m_applyModel->itemSize());
    } else {
        m_containerHeight = m_collectionViewHeight = 0;
    }
    // Columns and tile size are set before the reload so that the grid is rebuilt with the new
    // group's layout, not that of the group shown before.
    m_collectionView->reloadData();
    m_lineView->setVisible(m_applyModel && !m_applyModel->isHideUnderLine);
    place();
}

void QNMWBApplyCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    place();
}

// Widths follow the content view's current width, while heights come from the last fill. The
// grid's rectangle is relative to the container, so the container has to be placed first.
void QNMWBApplyCell::place()
{
    const QMarginsF container = m_applyModel ? m_applyModel->customModel().containerViewEdgeInsets : QMarginsF();
    const QMarginsF grid = m_applyModel ? m_applyModel->customModel().collectionViewEdgeInsets : QMarginsF();
    const int w = contentView()->width();
    m_containerView->setGeometry(int(container.left()), int(container.top()),
                                 qMax(0, int(w - container.left() - container.right())), int(std::lround(m_containerHeight)));
    m_collectionView->setGeometry(int(grid.left()), int(grid.top()),
                                  qMax(0, int(m_containerView->width() - grid.left() - grid.right())),
                                  int(std::lround(m_collectionViewHeight)));
    m_lineView->setGeometry(0, qMax(0, m_containerView->height() - 1), m_containerView->width(), 1);
    // Keeps the line above the grid, its sibling, which may reach down to the same bottom pixel.
    m_lineView->raise();
}

#include "moc_QNMWBApplyCell.cpp"
