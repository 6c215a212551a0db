/*
 * Keeps one scroll offset and maps it to a small set of reused cells. Jumps, slide steps, drags,
 * resizes and reloads all end in applyOffset, which stores the offset, picks the pages in sight,
 * gives each a cell and places it. slideTo animates by feeding applyOffset intermediate values and
 * runs a completion at the end. A mouse release either selects the page under the pointer or
 * slides to a page and then calls didEndDecelerating.
 */
#include "PZPagingCollectionView.h"

#include "PZIcycleImageCell.h"

#include <QMouseEvent>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Movement (points) below which a press and release is a tap.
constexpr double kPagingTapSlop = 6;
// Share of a page a drag must cover to turn the page.
constexpr double kPageTurnShare = 0.2;
} // namespace

PZPagingCollectionView::PZPagingCollectionView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PZPagingCollectionView"));
}

PZPagingCollectionView::~PZPagingCollectionView()
{
    if (m_animation)
        m_animation->stop();
}

void PZPagingCollectionView::setItemSize(const QSizeF &size)
{
    // Page positions depend on this width, so the visible pages are configured and placed again at
    // the unchanged offset.
    m_itemSize = size;
    reloadData();
}

double PZPagingCollectionView::pageWidth() const { return m_itemSize.width(); }

double PZPagingCollectionView::maxOffset() const
{
    const int count = numberOfItems ? numberOfItems() : 0;
    // Five pages of 300 in a view 300 wide give 1500 - 300 = 1200. Content narrower than the view
    // gives 0, so dragging cannot move it.
    return std::max(0.0, count * pageWidth() - width());
}

void PZPagingCollectionView::setContentOffsetX(double offset, bool animated)
{
    if (animated) {
        slideTo(offset, {});
        return;
    }
    if (m_animation)
        m_animation->stop();
    applyOffset(offset, false);
}

void PZPagingCollectionView::scrollToItem(int position, bool animated)
{
    const int count = numberOfItems ? numberOfItems() : 0;
    // Positions without an item are ignored and the strip stays where it is. For a page of 260 in
    // a view of 300, position 2 gives 520 - 20 = 500.
    if (position < 0 || position >= count)
        return;
    // Centred: the page's middle on the view's middle.
    const double offset = position * pageWidth() + (pageWidth() - width()) / 2;
    setContentOffsetX(offset, animated);
}

void PZPagingCollectionView::reloadData() { applyOffset(m_offset, true); }

void PZPagingCollectionView::slideTo(double offset, std::function<void()> done)
{
    // Stopping an animation before its end does not emit finished(), so the completion of an
    // interrupted slide is not run.
    if (m_animation)
        m_animation->stop();
    // With nothing to animate, the completion runs before slideTo returns; callers must be ready
    // for that.
    if (m_animationDuration <= 0 || offset == m_offset) {
        applyOffset(offset, false);
        if (done)
            done();
        return;
    }
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setEasingCurve(QEasingCurve::OutCubic);
    }
    // A slide that was cut short leaves no completion behind.
    m_animation->disconnect(this);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { applyOffset(value.toDouble(), false); });
    if (done)
        connect(m_animation, &QVariantAnimation::finished, this, [done] { done(); }, Qt::SingleShotConnection);
    m_animation->setDuration(m_animationDuration);
    m_animation->setStartValue(m_offset);
    m_animation->setEndValue(offset);
    m_animation->start();
}

void PZPagingCollectionView::applyOffset(double offset, bool reconfigureAll)
{
    m_offset = offset;
    const int count = numberOfItems ? numberOfItems() : 0;
    const double w = pageWidth();
    std::set<int> wanted;
    // A page width of zero leaves the wanted set empty, which also avoids the division; all cells
    // then end up hidden.
    if (w > 0) {
        // With pages and view 300 wide, offset 450 gives floor(1.5) = 1 to ceil(2.5) - 1 = 2. At
        // offset 300 the result is page 1 alone, because the ceiling minus one leaves out a page
        // that only touches the right edge.
        const int first = std::max(0, int(std::floor(offset / w)));
        const int last = std::min(count - 1, int(std::ceil((offset + width()) / w)) - 1);
        for (int p = first; p <= last; ++p)
            wanted.insert(p);
    }
    // Pages leaving the view free their cells for the pages coming in.
    std::vector<PZIcycleImageCell *> free;
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (reconfigureAll || !wanted.count(it->first)) {
            free.push_back(it->second);
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    // Cells left idle by earlier passes join the free list too, behind those just released, so a
    // new cell is built only when none is spare.
    for (PZIcycleImageCell *cell : m_cells) {
        const bool inUse = std::any_of(m_visible.begin(), m_visible.end(),
                                       [cell](const auto &entry) { return entry.second == cell; });
        if (!inUse && std::find(free.begin(), free.end(), cell) == free.end())
            free.push_back(cell);
    }
    for (int p : wanted) {
        if (m_visible.count(p))
            continue;
        PZIcycleImageCell *cell = nullptr;
        if (!free.empty()) {
            cell = free.front();
            free.erase(free.begin());
        } else {
            cell = new PZIcycleImageCell(this);
            m_cells.push_back(cell);
        }
        // The cell is registered before configureCell runs, so visibleCells() already lists it
        // inside the callback.
        m_visible[p] = cell;
        if (configureCell)
            configureCell(cell, p);
    }
    for (PZIcycleImageCell *cell : free)
        cell->hide();
    for (const auto &[p, cell] : m_visible) {
        // Both edges are rounded and the width is their difference, so neighbours meet without a
        // gap. Pages of 100.4 at offset 0 cover 0 to 100 and 100 to 201.
        const double x = p * w - offset;
        cell->setGeometry(QRect(int(std::lround(x)), 0, int(std::lround(x + w)) - int(std::lround(x)),
                                int(std::lround(m_itemSize.height()))));
        cell->show();
    }
}

void PZPagingCollectionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyOffset(m_offset, false);
}

void PZPagingCollectionView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press catches a moving strip where it is, and that offset becomes the base for the drag.
    if (m_animation)
        m_animation->stop();
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->position();
    m_pressOffset = m_offset;
}

void PZPagingCollectionView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const double dx = event->position().x() - m_pressPos.x();
    if (!m_dragging && std::abs(dx) < kPagingTapSlop)
        return;
    m_dragging = true;
    // The offset is worked out from the press, not added up move by move, so clamping at an end
    // leaves no error behind. Pressed at x 200 with offset 600, a move to 150 gives 650.
    applyOffset(std::clamp(m_pressOffset - dx, 0.0, maxOffset()), false);
}

void PZPagingCollectionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    const double w = pageWidth();
    if (!m_dragging) {
        if (w > 0 && didSelectItem) {
            const int position = int(std::floor((m_offset + event->position().x()) / w));
            const int count = numberOfItems ? numberOfItems() : 0;
            if (position >= 0 && position < count)
                didSelectItem(position);
        }
        return;
    }
    m_dragging = false;
    if (w <= 0)
        return;
    const double dx = event->position().x() - m_pressPos.x();
    // The page nearest the offset at the press is the reference, and a drag turns by one page at
    // most, however long it is. With pages of 300, a drag of -70 from offset 300 passes the 60
    // needed and goes to page 2.
    const int startPage = int(std::lround(m_pressOffset / w));
    int page = startPage;
    if (dx <= -w * kPageTurnShare)
        page = startPage + 1;
    else if (dx >= w * kPageTurnShare)
        page = startPage - 1;
    // The page number may lie one past either end here; the clamp turns it into a valid offset.
    const double target = std::clamp(page * w, 0.0, maxOffset());
    slideTo(target, [this] {
        if (didEndDecelerating)
            didEndDecelerating();
    });
}

#include "moc_PZPagingCollectionView.cpp"
