#pragma once
// Shorthands for one coordinate of a scroll area's content size and offset, the offsets at
// which the content's edges are reached, scrolling there, and page-wise scrolling. The
// arithmetic works on a geometry value (testable on its own); the widget forms read it from a
// QAbstractScrollArea: content size = scroll range + viewport, offset = scroll bar values,
// bounds = frame = viewport size, no insets (a
// scroll bar cannot scroll before the start). GUI thread.

#include <QMarginsF>
#include <QPointF>
#include <QSizeF>

class QAbstractScrollArea;

struct QNScrollGeometry
{
    QSizeF contentSize;
    QPointF contentOffset;
    QMarginsF contentInset; // left, top, right, bottom
    QSizeF boundsSize;
    QSizeF frameSize;
};

class UIScrollView_Addition
{
public:
    // Arithmetic.
    static QPointF topContentOffset(const QNScrollGeometry &g);
    static QPointF bottomContentOffset(const QNScrollGeometry &g);
    static QPointF centerContentOffset(const QNScrollGeometry &g);
    static QPointF leftContentOffset(const QNScrollGeometry &g);
    static QPointF rightContentOffset(const QNScrollGeometry &g);
    static bool isScrolledToTop(const QNScrollGeometry &g);
    static bool isScrolledToBottom(const QNScrollGeometry &g);
    static bool isScrolledToLeft(const QNScrollGeometry &g);
    static bool isScrolledToRight(const QNScrollGeometry &g);
    // Page under the centre of the frame; 0 while pulled more than half a page before the start.
    static unsigned verticalPageIndex(const QNScrollGeometry &g);
    static unsigned horizontalPageIndex(const QNScrollGeometry &g);

    // On a widget.
    static QNScrollGeometry geometry(const QAbstractScrollArea *view);
    static double contentWidth(const QAbstractScrollArea *view);
    static double contentHeight(const QAbstractScrollArea *view);
    static void setContentWidth(QAbstractScrollArea *view, double width);   // (width, frame height)
    static void setContentHeight(QAbstractScrollArea *view, double height); // (frame width, height)
    static double contentOffsetX(const QAbstractScrollArea *view);
    static double contentOffsetY(const QAbstractScrollArea *view);
    static void setContentOffsetX(QAbstractScrollArea *view, double x);
    static void setContentOffsetY(QAbstractScrollArea *view, double y);
    static void setContentOffset(QAbstractScrollArea *view, const QPointF &offset, bool animated);
    static void scrollToTopAnimated(QAbstractScrollArea *view, bool animated);
    static void scrollToBottomAnimated(QAbstractScrollArea *view, bool animated);
    static void scrollToLeftAnimated(QAbstractScrollArea *view, bool animated);
    static void scrollToRightAnimated(QAbstractScrollArea *view, bool animated);
    static void scrollToCenterAnimated(QAbstractScrollArea *view, bool animated);
    static unsigned verticalPageIndex(const QAbstractScrollArea *view);
    static unsigned horizontalPageIndex(const QAbstractScrollArea *view);
    static void scrollToVerticalPageIndex(QAbstractScrollArea *view, unsigned index, bool animated);
    static void scrollToHorizontalPageIndex(QAbstractScrollArea *view, unsigned index, bool animated);
};
