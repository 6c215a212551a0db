/*
 * Turns the data source's answers into child widgets and keeps them at their frames less a scroll
 * offset. reloadData() is where widgets come from: it runs the layout, records each frame in
 * content coordinates and hands over to placeWidgets(), which runs again whenever the offset
 * changes. Presses, drags and wheel turns end either in a selection, tested against the recorded
 * item frames, or in a new offset set through setContentOffsetY(). The data source blocks must be
 * set before reloadData(), since nothing here watches them.
 */
#include "PZCollectionView.h"

#include "PZFrame.h"
#include "PZViewAnimation.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

#include <cmath>

namespace {
using PZFrame::placed;

// Section goes in the high 32 bits, item in the low: section 1, item 2 gives 0x100000002. The step
// through quint32 keeps a negative item from spreading its sign bits over the section's half.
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
    // Deleted at once, not on a later turn, so pointers got earlier from cellForItem() end here.
    qDeleteAll(m_widgets);
    m_widgets.clear();
    m_widgetFrames.clear();
    m_cells.clear();
    m_itemFrames.clear();
    m_layout->prepareLayout();
    // A paging view holds all its content; a plain one what its bounds show.
    QRectF shown(rect());
    if (m_pagingEnabled)
        shown.setHeight(std::max(shown.height(), contentSize().height()));
    for (const UICollectionViewLayoutAttributes &element : m_layout->layoutAttributesForElementsInRect(shown)) {
        QWidget *widget = nullptr;
        if (element.representedElementCategory == UICollectionViewLayoutAttributes::Category::cell) {
            // Recorded even when no widget comes back, so such an item can still be selected.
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
        widget->show();
        // Both lists grow together; placeWidgets() relies on index i meaning the same widget in
        // each.
        m_widgets.append(widget);
        m_widgetFrames.append(element.frame);
    }
    // The content may have shrunk: with paging on, 900 points of content in a 300 point view bring
    // an offset of 700 down to 600.
    m_offsetY = std::clamp(m_offsetY, 0.0, maxOffsetY());
    placeWidgets();
    updateGeometry();
}

void PZCollectionView::placeWidgets()
{
    for (qsizetype i = 0; i < m_widgets.size(); ++i)
        m_widgets.at(i)->setGeometry(placed(m_widgetFrames.at(i).translated(0, -m_offsetY)));
}

void PZCollectionView::setPagingEnabled(bool enabled)
{
    // Only the flag changes here; widgets below the bounds come with the next reloadData().
    m_pagingEnabled = enabled;
    if (!enabled)
        setContentOffsetY(0);
}

double PZCollectionView::maxOffsetY() const
{
    return m_pagingEnabled ? std::max(0.0, contentSize().height() - height()) : 0.0;
}

void PZCollectionView::setContentOffsetY(double offset, bool animated)
{
    const double target = std::clamp(offset, 0.0, maxOffsetY());
    // Unanimated calls take a number too, so a drag makes a running slide's number stale and the
    // slide stops writing the offset.
    const int slide = ++m_slide;
    if (!animated) {
        m_offsetY = target;
        placeWidgets();
        return;
    }
    const double from = m_offsetY;
    PZViewAnimation::animate(this, kPageSeconds, [this, slide, from, target](double p) {
        if (slide != m_slide)
            return;
        m_offsetY = from + (target - from) * p;
        placeWidgets();
    });
}

void PZCollectionView::settleOnPage(int page)
{
    const double h = height();
    // Page 2 of a 300 point view is offset 600. The clamp lets callers pass a page before the
    // first or after the last.
    if (h > 0)
        setContentOffsetY(std::clamp(page * h, 0.0, maxOffsetY()), true);
}

QWidget *PZCollectionView::cellForItem(const PZIndexPath &indexPath) const
{
    // Null when the path has no widget.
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
    // Moves and the release both count from this offset, not from the previous move.
    m_pressOffsetY = m_offsetY;
    m_dragging = false;
}

void PZCollectionView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !m_pagingEnabled)
        return;
    const int dy = event->position().toPoint().y() - m_pressPos.y();
    // Once past the slop it stays a drag, even if the pointer returns to where it started.
    if (!m_dragging && std::abs(dy) <= kTapSlop)
        return;
    m_dragging = true;
    setContentOffsetY(m_pressOffsetY - dy);
}

void PZCollectionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    const QPointF at = event->position();
    if (m_dragging) {
        m_dragging = false;
        const double h = height();
        const double dy = at.y() - m_pressPos.y();
        // Counted from the offset at the press, so one drag turns at most one page. In a 300 point
        // view pressed at offset 300 the page is 1: a dy of -70 leads to page 2, 70 to page 0, and
        // 40 slides back to 1.
        int page = h > 0 ? int(std::lround(m_pressOffsetY / h)) : 0;
        if (dy <= -h * kPageTurnShare)
            ++page;
        else if (dy >= h * kPageTurnShare)
            --page;
        settleOnPage(page);
        return;
    }
    if ((at.toPoint() - m_pressPos).manhattanLength() > kTapSlop || !didSelectItemBlock)
        return;
    // Item frames are in content coordinates, so the offset is added before the test; the first
    // frame holding the point wins.
    const QPointF inContent = at + QPointF(0, m_offsetY);
    for (const auto &[indexPath, itemFrame] : std::as_const(m_itemFrames)) {
        if (itemFrame.contains(inContent)) {
            didSelectItemBlock(indexPath);
            return;
        }
    }
}

void PZCollectionView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y();
    if (!m_pagingEnabled || steps == 0 || height() <= 0) {
        // The base class ignores the event, which lets a surrounding scroll area have it.
        QWidget::wheelEvent(event);
        return;
    }
    // One page a turn, from the page being shown.
    const int page = int(std::lround(m_offsetY / height()));
    // During a slide the nearest page counts: at offset 100 of a 300 point page that is still 0,
    // so a second turn down aims at page 1 again.
    settleOnPage(steps < 0 ? page + 1 : page - 1);
    event->accept();
}

#include "moc_PZCollectionView.cpp"
