/*
 * Shows a list of items as a scrolling grid of cell widgets and passes a chosen one on to its
 * delegate. setDataList rebuilds the cells and layoutCells places them, again on each resize. A
 * click comes back through itemButtonClist to delegateAction, which looks the item up by position,
 * so m_dataList and m_cells must keep the same order.
 */
#include "ECRightsSearchCollectionView.h"

#include "ECRightsListStyle.h"
#include "QNStylePalette.h"

#include <QScrollArea>
#include <QScrollBar>

ECRightsSearchCollectionView::ECRightsSearchCollectionView(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECRightsListStyle;
    setAutoFillBackground(true);
    QNStylePalette::setBackground(this, theme(kAssistSexId), {QPalette::Button});
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutCells sizes the content itself, so the scroll area must not stretch it.
    m_scroll->setWidgetResizable(false);
    m_collectionView = new QWidget;
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setAutoFillBackground(true);
    QNStylePalette::setBackground(m_collectionView, theme(kAssistSexId), {QPalette::Button});
    // The scroll area takes ownership of the content widget, which was created without a parent.
    m_scroll->setWidget(m_collectionView);
    m_scroll->viewport()->setAutoFillBackground(false);
}

ECRightsSearchCollectionView::~ECRightsSearchCollectionView() = default;

// The grid has no parent yet; the caller has to give it one or delete it.
ECRightsSearchCollectionView *ECRightsSearchCollectionView::xibView() { return new ECRightsSearchCollectionView; }

ECRightsSearchFlowLayout ECRightsSearchCollectionView::layout()
{
    using namespace ECRightsListStyle;
    ECRightsSearchFlowLayout flow;
    flow.itemWidth = kGridItemWidth;
    flow.itemHeight = kGridItemHeight;
    flow.minimumLineSpacing = kGridLineSpacing;
    flow.minimumInteritemSpacing = 0;
    flow.insetTop = kGridInsetTop;
    flow.insetBottom = kGridInsetBottom;
    flow.insetSide = 0;
    return flow;
}

void ECRightsSearchCollectionView::setDataList(const QList<ECOrderTypesItemModel> &dataList)
{
    m_dataList = dataList;
    for (const QPointer<ECRightsSearchCollectionViewCell> &cell : m_cells)
        delete cell.data();
    // Deleted cells leave null pointers in the list, so it is emptied before the new cells go in.
    m_cells.clear();
    for (qsizetype i = 0; i < m_dataList.size(); ++i) {
        auto *cell = new ECRightsSearchCollectionViewCell(m_collectionView);
        cell->delegate = this;
        // Has to come before setItemModel, which reads the position to decide on the separator.
        cell->indexPath = QNIndexPath{0, int(i)};
        cell->setItemModel(m_dataList.at(i));
        // A child added to a parent that is already visible stays hidden until it is shown.
        cell->show();
        m_cells.append(cell);
    }
    layoutCells();
}

QList<ECRightsSearchCollectionViewCell *> ECRightsSearchCollectionView::cells() const
{
    QList<ECRightsSearchCollectionViewCell *> cells;
    for (const QPointer<ECRightsSearchCollectionViewCell> &cell : m_cells)
        if (cell)
            cells.append(cell);
    return cells;
}

void ECRightsSearchCollectionView::delegateAction(qint64 index)
{
    // An index outside the list or a missing delegate makes the call do nothing.
    if (index < 0 || index >= m_dataList.size() || !delegate)
        return;
    delegate->searchCollectView(this, m_dataList.at(index), index);
}

void ECRightsSearchCollectionView::itemButtonClist(ECRightsSearchCollectionViewCell *, const ECOrderTypesItemModel &,
                                                   const QNIndexPath &indexPath)
{
    delegateAction(indexPath.row);
}

void ECRightsSearchCollectionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    layoutCells();
}

void ECRightsSearchCollectionView::layoutCells()
{
    const ECRightsSearchFlowLayout flow = layout();
    const int width = qMax(flow.itemWidth, this->width() - 2 * flow.insetSide);
    // At a width of 375, three cells of 100 fit and 75 points stay free, giving two gaps of 37.5
    // and cells at x = 0, 137 and 275. A single column has no gap, which also avoids a division by
    // zero.
    const int columns = qMax(1, (width + flow.minimumInteritemSpacing) / (flow.itemWidth + flow.minimumInteritemSpacing));
    // As a flow layout does: the row's free width goes between its cells.
    const int free = width - columns * flow.itemWidth;
    const double gap = columns > 1 ? double(free) / (columns - 1) : 0;
    int bottom = flow.insetTop;
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        const int row = int(i) / columns;
        const int column = int(i) % columns;
        const int x = flow.insetSide + int(column * (flow.itemWidth + gap));
        const int y = flow.insetTop + row * (flow.itemHeight + flow.minimumLineSpacing);
        // A cell that is gone leaves its place empty; the others do not move up.
        if (m_cells.at(i))
            m_cells.at(i)->setGeometry(x, y, flow.itemWidth, flow.itemHeight);
        bottom = y + flow.itemHeight;
    }
    // Seven cells in three columns end at 20 + 2 * 50 + 30 = 150, so the content needs 170. It is
    // never lower than the view, so the background fills it.
    m_collectionView->resize(this->width(), qMax(height(), bottom + flow.insetBottom));
}

#include "moc_ECRightsSearchCollectionView.cpp"
