/*
 * Computes scroll positions and page numbers for a view and moves the view to them. geometry()
 * turns a scroll area's bars and viewport into a QNScrollGeometry; the functions that take this
 * struct are plain arithmetic on it, and those that take a view read a fresh one when called.
 * Every scroll request ends in setContentOffset(), which sets or animates both bars, so a position
 * outside a bar's range is cut to it.
 */
#include "UIScrollView_Addition.h"

#include "QNEasing.h"

#include <QAbstractScrollArea>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {

// The page that holds the middle of the view, counted from 0: with an extent of 300, offset 149
// gives 299 / 300 and so page 0, offset 150 gives page 1. Nothing limits the result upwards, as
// the content's size is not known here.
unsigned pageIndex(double offset, double extent)
{
    if (extent <= 0)
        return 0;
    const double q = (offset + extent / 2.0) / extent;
    // A negative quotient must not reach the cast, since converting it to unsigned is undefined.
    return q <= 0 ? 0u : unsigned(std::floor(q));
}

void moveBar(QScrollBar *bar, double value, bool animated)
{
    const int target = int(std::lround(value));
    if (!animated) {
        bar->setValue(target);
        return;
    }
    // Without a start value it runs from where the bar stands. The bar owns it until it deletes
    // itself on stopping.
    auto *animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(250);
    animation->setEasingCurve(QNEasing::inOut());
    // setValue() limits by itself, but an animation aimed past the range would hit the end early
    // and idle there: from 0 towards 900 with a maximum of 500, the bar would stand still for the
    // last 400.
    animation->setEndValue(qBound(bar->minimum(), target, bar->maximum()));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void setContentSize(QAbstractScrollArea *view, QSizeF size)
{
    // A QScrollArea works out its bars' ranges from its widget, so the widget is resized; ranges
    // set by hand would be lost at its next update.
    if (auto *area = qobject_cast<QScrollArea *>(view); area && area->widget()) {
        area->widget()->resize(size.toSize());
        return;
    }
    const QSize viewport = view->viewport()->size();
    // Content 1000 wide in a viewport of 600 leaves 400 to scroll; content smaller than the
    // viewport gives 0 instead of a negative maximum.
    view->horizontalScrollBar()->setRange(0, qMax(0, int(std::lround(size.width())) - viewport.width()));
    view->verticalScrollBar()->setRange(0, qMax(0, int(std::lround(size.height())) - viewport.height()));
}

} // namespace

// Only y carries the answer; x is a plain 0, so a caller that keeps the sideways position must
// take y alone.
QPointF UIScrollView_Addition::topContentOffset(const QNScrollGeometry &g) { return {0, -g.contentInset.top()}; }

// Content 1000 high with a bottom inset of 20 in bounds of 600 gives 420. Content shorter than the
// bounds, inset included, gives a negative offset, and isScrolledToBottom() then holds at offset 0
// already.
QPointF UIScrollView_Addition::bottomContentOffset(const QNScrollGeometry &g)
{
    return {0, g.contentSize.height() + g.contentInset.bottom() - g.boundsSize.height()};
}

QPointF UIScrollView_Addition::centerContentOffset(const QNScrollGeometry &g)
{
    return {0, (g.contentSize.height() + g.contentInset.bottom()) / 2.0 - g.boundsSize.height()};
}

QPointF UIScrollView_Addition::leftContentOffset(const QNScrollGeometry &g) { return {-g.contentInset.left(), 0}; }

QPointF UIScrollView_Addition::rightContentOffset(const QNScrollGeometry &g)
{
    return {g.contentSize.width() + g.contentInset.right() - g.boundsSize.width(), 0};
}

bool UIScrollView_Addition::isScrolledToTop(const QNScrollGeometry &g) { return g.contentOffset.y() <= topContentOffset(g).y(); }

bool UIScrollView_Addition::isScrolledToBottom(const QNScrollGeometry &g)
{
    return g.contentOffset.y() >= bottomContentOffset(g).y();
}

bool UIScrollView_Addition::isScrolledToLeft(const QNScrollGeometry &g) { return g.contentOffset.x() <= leftContentOffset(g).x(); }

bool UIScrollView_Addition::isScrolledToRight(const QNScrollGeometry &g)
{
    return g.contentOffset.x() >= rightContentOffset(g).x();
}

unsigned UIScrollView_Addition::verticalPageIndex(const QNScrollGeometry &g)
{
    return pageIndex(g.contentOffset.y(), g.frameSize.height());
}

unsigned UIScrollView_Addition::horizontalPageIndex(const QNScrollGeometry &g)
{
    return pageIndex(g.contentOffset.x(), g.frameSize.width());
}

QNScrollGeometry UIScrollView_Addition::geometry(const QAbstractScrollArea *view)
{
    QNScrollGeometry g;
    if (!view)
        return g;
    const QSize viewport = view->viewport()->size();
    const QScrollBar *h = view->horizontalScrollBar();
    const QScrollBar *v = view->verticalScrollBar();
    // The reverse of setContentSize(): a maximum of 400 and a viewport of 600 make 1000. Smaller
    // content reads as the viewport's size this way, so a QScrollArea's widget is asked for its
    // real size next.
    g.contentSize = QSizeF(h->maximum() + viewport.width(), v->maximum() + viewport.height());
    if (auto *area = qobject_cast<const QScrollArea *>(view); area && area->widget())
        g.contentSize = area->widget()->size();
    g.contentOffset = QPointF(h->value(), v->value());
    // Scroll bars cannot scroll before the start, so a widget has no content insets.
    g.boundsSize = viewport;
    g.frameSize = viewport;
    return g;
}

double UIScrollView_Addition::contentWidth(const QAbstractScrollArea *view) { return geometry(view).contentSize.width(); }

double UIScrollView_Addition::contentHeight(const QAbstractScrollArea *view) { return geometry(view).contentSize.height(); }

// The height becomes the viewport's and is not kept, so setContentWidth() followed by
// setContentHeight() leaves the width at the viewport's.
void UIScrollView_Addition::setContentWidth(QAbstractScrollArea *view, double width)
{
    if (view)
        setContentSize(view, QSizeF(width, geometry(view).frameSize.height()));
}

void UIScrollView_Addition::setContentHeight(QAbstractScrollArea *view, double height)
{
    if (view)
        setContentSize(view, QSizeF(geometry(view).frameSize.width(), height));
}

double UIScrollView_Addition::contentOffsetX(const QAbstractScrollArea *view) { return geometry(view).contentOffset.x(); }

double UIScrollView_Addition::contentOffsetY(const QAbstractScrollArea *view) { return geometry(view).contentOffset.y(); }

void UIScrollView_Addition::setContentOffsetX(QAbstractScrollArea *view, double x)
{
    if (view)
        setContentOffset(view, QPointF(x, contentOffsetY(view)), false);
}

void UIScrollView_Addition::setContentOffsetY(QAbstractScrollArea *view, double y)
{
    if (view)
        setContentOffset(view, QPointF(contentOffsetX(view), y), false);
}

// The ranges in force at the call limit the move, so a new content size has to be set first.
void UIScrollView_Addition::setContentOffset(QAbstractScrollArea *view, const QPointF &offset, bool animated)
{
    if (!view)
        return;
    // Scroll bars cannot go before the start: offsets above the top or left stop at 0.
    moveBar(view->horizontalScrollBar(), offset.x(), animated);
    moveBar(view->verticalScrollBar(), offset.y(), animated);
}

// A null view needs no check here: geometry() answers with a default struct and setContentOffset()
// returns.
void UIScrollView_Addition::scrollToTopAnimated(QAbstractScrollArea *view, bool animated)
{
    const QNScrollGeometry g = geometry(view);
    setContentOffset(view, QPointF(g.contentOffset.x(), -g.contentInset.top()), animated);
}

void UIScrollView_Addition::scrollToBottomAnimated(QAbstractScrollArea *view, bool animated)
{
    const QNScrollGeometry g = geometry(view);
    setContentOffset(view, QPointF(g.contentOffset.x(), bottomContentOffset(g).y()), animated);
}

void UIScrollView_Addition::scrollToLeftAnimated(QAbstractScrollArea *view, bool animated)
{
    const QNScrollGeometry g = geometry(view);
    setContentOffset(view, QPointF(-g.contentInset.left(), g.contentOffset.y()), animated);
}

void UIScrollView_Addition::scrollToRightAnimated(QAbstractScrollArea *view, bool animated)
{
    const QNScrollGeometry g = geometry(view);
    setContentOffset(view, QPointF(rightContentOffset(g).x(), g.contentOffset.y()), animated);
}

void UIScrollView_Addition::scrollToCenterAnimated(QAbstractScrollArea *view, bool animated)
{
    setContentOffset(view, QPointF(0, centerContentOffset(geometry(view)).y()), animated);
}

unsigned UIScrollView_Addition::verticalPageIndex(const QAbstractScrollArea *view) { return verticalPageIndex(geometry(view)); }

unsigned UIScrollView_Addition::horizontalPageIndex(const QAbstractScrollArea *view)
{
    return horizontalPageIndex(geometry(view));
}

// Moves the other axis too: x goes to 0, where scrollToTopAnimated() keeps it. Page 2 in a
// viewport 600 high is offset 1200; an index past the last page stops at the end of the range.
void UIScrollView_Addition::scrollToVerticalPageIndex(QAbstractScrollArea *view, unsigned index, bool animated)
{
    setContentOffset(view, QPointF(0, geometry(view).frameSize.height() * index), animated);
}

void UIScrollView_Addition::scrollToHorizontalPageIndex(QAbstractScrollArea *view, unsigned index, bool animated)
{
    setContentOffset(view, QPointF(geometry(view).frameSize.width() * index, 0), animated);
}
