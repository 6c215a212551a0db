#pragma once
// The right bar items of the order and after-sale management pages: the search button outermost
// and, when the page offers a filter, the filter button beside it, both in one container item on
// the page's navigation bar. A page builds them anew whenever the filter's image changes; the
// item built before goes with the next event-loop turn. The buttons belong to the bar item; the
// actions run only while the page lives. GUI thread.

#include <QString>

#include <functional>

class QAbstractButton;
class QNBarButtonItem;
class QWidget;

struct ECManageBarButtons
{
    QNBarButtonItem *item = nullptr;
    QNBarButtonItem *search = nullptr;
    QNBarButtonItem *filter = nullptr; // none without a filter

    // Sets the items on page's bar in place of previous (which may be null). filterImage is the
    // filter button's image while nothing is pressed.
    static ECManageBarButtons install(QWidget *page, QNBarButtonItem *previous, bool withFilter,
                                      const QString &filterImage, std::function<void()> showFilter,
                                      std::function<void()> showSearch);
    // The button an item shows; null without the item.
    static QAbstractButton *buttonOf(const QNBarButtonItem *item);
};
