#include "PZCollectionView.h"

#include "PZFrame.h"

#include <QMouseEvent>

#include <cmath>

namespace {
using PZFrame::placed;

quint64 keyOf(const PZIndexPath &p) { return (quint64(quint32(p.section)) << 32) | quint32(p.item); }

// A press and release further apart than this is a drag, not a selection.
constexpr int kTapSlop = 6;
} // namespace

PZCollectionView::PZCollectionView(std::unique_ptr<UICollectionViewLeftAlignedFlowLayout> layout, QWidget *parent)
    : QWidget(parent)
    , m_layout(layout ? std::move(layout) : std::make_unique<UICollectionViewLeftAlignedFlowLayout>())
{
    setObjectName(QStringLiteral("PZCollectionView"));
    m_layout->setCollectionView(this);
}

PZCollectionView::~PZCollectionView()
{
    // The layout must not reach back into a half-destroyed view.
    m_layout->setCollectionView(nullptr);
}

int PZCollectionView::numberOfSections() const
{
    return numberOfSectionsBlock ? std::max(0, numberOfSectionsBlock()) : 1;
}

int PZCollectionView::numberOfItemsInSection(int section) const
{
    return numberOfItemsBlock ? std::max(0, numberOfItemsBlock(section)) : 0;
}

QRectF PZCollectionView::frame() const { return QRectF(geometry()); }

void PZCollectionView::reloadData()
{
    qDeleteAll(m_widgets);
    m_widgets.clear();
    m_cells.clear();
    m_itemFrames.clear();
    m_layout->prepareLayout();
    for (const UICollectionViewLayoutAttributes &element : m_layout->layoutAttributesForElementsInRect(QRectF(rect()))) {
        QWidget *widget = nullptr;
        if (element.representedElementCategory == UICollectionViewLayoutAttributes::Category::cell) {
            m_itemFrames.append({element.indexPath, element.frame});
            if (cellForItemBlock)
                widget = cellForItemBlock(element.indexPath);
            if (widget)
                m_cells.insert(keyOf(element.indexPath), widget);
        } else if (supplementaryViewBlock) {
            widget = supplementaryViewBlock(element.representedElementKind, element.indexPath);
        }
        if (!widget)
            continue;
        widget->setParent(this);
        widget->setGeometry(placed(element.frame));
        widget->show();
        m_widgets.append(widget);
    }
    updateGeometry();
}

QWidget *PZCollectionView::cellForItem(const PZIndexPath &indexPath) const
{
    return m_cells.value(keyOf(indexPath));
}

QSizeF PZCollectionView::contentSize() const { return m_layout->collectionViewContentSize(); }

QSize PZCollectionView::sizeHint() const
{
    return QSize(width(), int(std::ceil(contentSize().height())));
}

void PZCollectionView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressPos = event->position().toPoint();
}

void PZCollectionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    const QPointF at = event->position();
    if ((at.toPoint() - m_pressPos).manhattanLength() > kTapSlop || !didSelectItemBlock)
        return;
    for (const auto &[indexPath, itemFrame] : std::as_const(m_itemFrames)) {
        if (itemFrame.contains(at)) {
            didSelectItemBlock(indexPath);
            return;
        }
    }
}

#include "moc_PZCollectionView.cpp"
