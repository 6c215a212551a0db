#pragma once
// What the walk's steps look for on an order list tab: the tab itself and a footer button under
// one of its orders, found as a user scrolls to it. GUI thread.

#include <QString>
#include <QStringList>

class ECOrderListController;
class QNWalk;
class QWidget;

namespace ECWalkOrderList {
// The order list on screen when it is the tab of `filterType`.
[[nodiscard]] ECOrderListController *visibleTab(const QNWalk &walk, int filterType);

// The section of the first of `orders` that `tab` has loaded; -1 when none is there yet.
[[nodiscard]] int sectionOf(ECOrderListController *tab, const QStringList &orders);

// The reachable footer button `title` of `section`; until it is, the list scrolled to bring that
// section's footer into view, and nullptr.
[[nodiscard]] QWidget *footerButton(ECOrderListController *tab, int section, const QString &title);
} // namespace ECWalkOrderList
