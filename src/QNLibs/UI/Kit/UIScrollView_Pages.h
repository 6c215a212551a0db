#pragma once
// Paging arithmetic for horizontally or vertically paged scroll areas (w, h: the viewport;
// W, H: the content; x, y: the offset; see UIScrollView_Addition for how they are read).
// Callers use it only with paged content larger than the viewport; otherwise the percentage
// and the page are 0. GUI thread.

class QAbstractScrollArea;

class UIScrollView_Pages
{
public:
    static int pages(const QAbstractScrollArea *view);            // W / w, truncated
    static double scrollPercent(const QAbstractScrollArea *view); // x / (W - w)
    static int currentPage(const QAbstractScrollArea *view);      // (pages - 1) * percent, rounded
    static double pagesX(const QAbstractScrollArea *view);
    static double pagesY(const QAbstractScrollArea *view);
    static double currentPageX(const QAbstractScrollArea *view);
    static double currentPageY(const QAbstractScrollArea *view);
    static void setPageX(QAbstractScrollArea *view, double page, bool animated = false);
    static void setPageY(QAbstractScrollArea *view, double page, bool animated = false);
};
