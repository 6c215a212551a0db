/*
 * Keeps a row of full-width pages under one pixel offset and makes or deletes page widgets as that
 * offset moves. Drags, swipes, settling and the owner's setContentOffsetX() end in applyOffset(),
 * which lays the pages out first and then reports the scroll. The pages come from the owner's
 * callbacks, so numberOfItems and cellForItem have to be set before the first reloadData(). During
 * a drag the page may take part of the movement, and what it returns moves the row.
 */
#include "ECMImagePreviewPager.h"

#include "ECMImagePreviewStyle.h"
#include "PZAnimationClock.h"

#include <QMouseEvent>
#include <QPointer>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

namespace IPS = ECMImagePreviewStyle;

ECMImagePreviewPager::ECMImagePreviewPager(QWidget *parent)
    : QWidget(parent)
    , m_settle(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("ECMImagePreviewPager"));
    setAutoFillBackground(true);
    IPS::setBackground(this, QColor(Qt::black));
    m_settle->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_settle, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        applyOffset(value.toDouble());
    });
    // finished fires when the animation runs out, not when stop() cuts it short, so a settle
    // interrupted by a press reports no end.
    connect(m_settle, &QVariantAnimation::finished, this, [this] {
        if (didEndDecelerating)
            didEndDecelerating();
    });
}

int ECMImagePreviewPager::count() const { return numberOfItems ? qMax(0, numberOfItems()) : 0; }

double ECMImagePreviewPager::maximumOffset() const { return qMax(0.0, (count() - 1) * pageWidth()); }

bool ECMImagePreviewPager::isDecelerating() const { return m_settle->state() == QAbstractAnimation::Running; }

int ECMImagePreviewPager::pageAt(double offset) const
{
    if (pageWidth() <= 0)
        return 0;
    // Adding half a page rounds to the nearest one: at width 400, offset 199 gives page 0 and
    // offset 200 gives page 1. The inner qMax keeps the upper bound at 0 when there are no items.
    return qBound(0, int(std::floor((offset + pageWidth() / 2) / pageWidth())), qMax(0, count() - 1));
}

void ECMImagePreviewPager::reloadData()
{
    m_dataLoaded = true;
    const QMap<int, QWidget *> old = m_cells;
    // Emptied before the callbacks run, so cellForItemAt() and visibleItems() no longer offer
    // pages that are on their way out.
    m_cells.clear();
    for (auto it = old.begin(); it != old.end(); ++it) {
        if (didEndDisplayingCell)
            didEndDisplayingCell(it.value(), it.key());
        it.value()->hide();
        it.value()->deleteLater();
    }
    m_offset = qBound(0.0, m_offset, maximumOffset());
    layoutCells();
}

void ECMImagePreviewPager::setContentOffsetX(double offset, bool animated)
{
    m_settle->stop();
    const double target = qBound(0.0, offset, maximumOffset());
    if (!animated) {
        applyOffset(target);
        return;
    }
    const int ms = PZAnimationClock::milliseconds(IPS::kSettleSeconds);
    if (ms <= 0) {
        applyOffset(target);
        // Without an animation there is no finished signal, so the end of an animated move is
        // reported here.
        if (didEndDecelerating)
            didEndDecelerating();
        return;
    }
    m_settle->setDuration(ms);
    m_settle->setStartValue(m_offset);
    m_settle->setEndValue(target);
    m_settle->start();
}

void ECMImagePreviewPager::applyOffset(double offset)
{
    m_offset = offset;
    layoutCells();
    if (didScroll)
        didScroll();
}

void ECMImagePreviewPager::layoutCells()
{
    // A page made or removed here may lay out again (a display callback showing a view). No
    // page exists before the first reloadData(): the owner sets the start offset first.
    if (m_inLayout || !m_dataLoaded)
        return;
    m_inLayout = true;
    const int w = width();
    const int n = count();
    int first = 0;
    int last = -1;
    if (w > 0 && n > 0) {
        first = qBound(0, int(std::floor(m_offset / w)), n - 1);
        // A page that merely touches the right edge is left out: at width 400, offset 400 gives
        // first 1 and last 1, offset 500 gives 1 and 2. With no items the range stays 0 to -1,
        // which removes every page.
        last = qBound(0, int(std::ceil((m_offset + w) / w)) - 1, n - 1);
    }
    for (const int index : m_cells.keys()) {
        if (index >= first && index <= last)
            continue;
        QWidget *cell = m_cells.take(index);
        if (didEndDisplayingCell)
            didEndDisplayingCell(cell, index);
        cell->hide();
        cell->deleteLater();
    }
    for (int index = first; index <= last; ++index) {
        QWidget *cell = m_cells.value(index);
        const QRect frame(int(std::lround(index * double(w) - m_offset)), 0, w, height());
        if (cell) {
            cell->setGeometry(frame);
            continue;
        }
        if (!cellForItem)
            break;
        cell = cellForItem(index);
        if (!cell)
            continue;
        cell->setParent(this);
        cell->setGeometry(frame);
        // Registered before willDisplayCell so the owner can already find the page through
        // cellForItemAt(). setParent() leaves a widget hidden, hence the show() at the end.
        m_cells.insert(index, cell);
        if (willDisplayCell)
            willDisplayCell(cell, index);
        cell->show();
    }
    m_inLayout = false;
}

void ECMImagePreviewPager::settle(int page)
{
    setContentOffsetX(page * pageWidth(), true);
}

void ECMImagePreviewPager::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void ECMImagePreviewPager::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press stops a settling page where it is, as a finger does.
    m_settle->stop();
    m_pressed = true;
    m_dragging = false;
    m_pressAt = event->position();
    m_lastAt = m_pressAt;
    m_pressOffset = m_offset;
    m_pressPage = pageAt(m_offset);
    event->accept();
}

void ECMImagePreviewPager::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF at = event->position();
    if (!m_dragging) {
        if ((at - m_pressAt).manhattanLength() < IPS::kDragThreshold)
            return;
        m_dragging = true;
        m_lastAt = m_pressAt;
    }
    QPointF delta = at - m_lastAt;
    m_lastAt = at;
    // The page nearest the middle gets the movement first. If it returns nothing horizontal the
    // row stays put; otherwise a move to the left, a negative x, makes the offset larger.
    if (auto *page = dynamic_cast<ECMImagePreviewPage *>(m_cells.value(pageAt(m_offset))))
        delta = page->panBy(delta);
    if (!qFuzzyIsNull(delta.x()))
        applyOffset(qBound(0.0, m_offset - delta.x(), maximumOffset()));
}

void ECMImagePreviewPager::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (!m_dragging) {
        const int index = pageAt(m_offset);
        QPointer<QWidget> cell = m_cells.value(index);
        if (auto *page = dynamic_cast<ECMImagePreviewPage *>(cell.data()))
            page->pageTapped(cell->mapFrom(this, event->position().toPoint()));
        return;
    }
    m_dragging = false;
    // The pages moved: a drag long enough turns one page, a short one springs back.
    const double moved = m_offset - m_pressOffset;
    int target = m_pressPage;
    // At width 400 the threshold is 80 pixels: pressed at offset 400 on page 1, a release at 490
    // goes to page 2 and one at 470 returns to page 1. Counting from m_pressPage limits a drag to
    // one page either way.
    if (moved > pageWidth() * IPS::kPageTurnShare)
        target = m_pressPage + 1;
    else if (moved < -pageWidth() * IPS::kPageTurnShare)
        target = m_pressPage - 1;
    target = qBound(0, target, qMax(0, count() - 1));
    settle(target);
}

void ECMImagePreviewPager::wheelEvent(QWheelEvent *event)
{
    // A horizontal wheel or touch-pad swipe turns one page per notch.
    const QPoint delta = event->angleDelta();
    // Events that arrive during a settle are passed on, so they do not add up to further pages. A
    // photo page ignores wheel events without Ctrl, which is how they get here.
    if (std::abs(delta.x()) <= std::abs(delta.y()) || isDecelerating()) {
        event->ignore();
        return;
    }
    settle(qBound(0, pageAt(m_offset) + (delta.x() < 0 ? 1 : -1), qMax(0, count() - 1)));
    event->accept();
}

#include "moc_ECMImagePreviewPager.cpp"
