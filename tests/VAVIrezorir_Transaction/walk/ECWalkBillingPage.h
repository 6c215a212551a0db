#pragma once
// What the walk's steps look for on a billing page (the goods tab, the cart page): the add
// button of the first goods row and the mini cart at the bottom. GUI thread.

class QWidget;

namespace ECWalkBillingPage {
// The add button of the goods tab's first goods row: the right-most button its stepper shows;
// nullptr while no goods row is shown.
[[nodiscard]] QWidget *firstAddButton(QWidget *goodsTab);

// The mini cart shown on `page`; nullptr when none is shown.
[[nodiscard]] QWidget *miniCart(QWidget *page);
} // namespace ECWalkBillingPage
