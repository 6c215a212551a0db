#include "UIScrollView_Pages.h"

#include "UIScrollView_Addition.h"

#include <QAbstractScrollArea>

#include <cmath>

namespace {
double ratio(double a, double b) { return b > 0 ? a / b : 0.0; }
} // namespace

int UIScrollView_Pages::pages(const QAbstractScrollArea *view)
{
    const QNScrollGeometry g = UIScrollView_Addition::geometry(view);
    return int(ratio(g.contentSize.width(), g.frameSize.width()));
}

double UIScrollView_Pages::scrollPercent(const QAbstractScrollArea *view)
{
    const QNScrollGeometry g = UIScrollView_Addition::geometry(view);
    return ratio(g.contentOffset.x(), g.contentSize.width() - g.frameSize.width());
}

int UIScrollView_Pages::currentPage(const QAbstractScrollArea *view)
{
    return int(std::lround((pages(view) - 1) * scrollPercent(view)));
}

double UIScrollView_Pages::pagesX(const QAbstractScrollArea *view)
{
    const QNScrollGeometry g = UIScrollView_Addition::geometry(view);
    return ratio(g.contentSize.width(), g.frameSize.width());
}

double UIScrollView_Pages::pagesY(const QAbstractScrollArea *view)
{
    const QNScrollGeometry g = UIScrollView_Addition::geometry(view);
    return ratio(g.contentSize.height(), g.frameSize.height());
}

double UIScrollView_Pages::currentPageX(const QAbstractScrollArea *view)
{
    const QNScrollGeometry g = UIScrollView_Addition::geometry(view);
    return ratio(g.contentOffset.x(), g.frameSize.width());
}

double UIScrollView_Pages::currentPageY(const QAbstractScrollArea *view)
{
    const QNScrollGeometry g = UIScrollView_Addition::geometry(view);
    return ratio(g.contentOffset.y(), g.frameSize.height());
}

void UIScrollView_Pages::setPageX(QAbstractScrollArea *view, double page, bool animated)
{
    const QNScrollGeometry g = UIScrollView_Addition::geometry(view);
    UIScrollView_Addition::setContentOffset(view, QPointF(page * g.frameSize.width(), g.contentOffset.y()), animated);
}

void UIScrollView_Pages::setPageY(QAbstractScrollArea *view, double page, bool animated)
{
    const QNScrollGeometry g = UIScrollView_Addition::geometry(view);
    UIScrollView_Addition::setContentOffset(view, QPointF(g.contentOffset.x(), page * g.frameSize.height()), animated);
}
