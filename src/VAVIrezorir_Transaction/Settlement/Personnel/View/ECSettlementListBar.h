#pragma once
// The layout the settlement's picker pages (guides, ID cards) share: the list above a white bar
// at the bottom edge holding one wide button, the bar taller by the home indicator where there
// is one. GUI thread.

class QWidget;

namespace ECSettlementListBar {
// `table` over the page's height less the bar's, then `bar` (with its `button`) under it; no
// bar (null) still leaves its room below the list.
void place(QWidget *page, QWidget *table, QWidget *bar, QWidget *button);
} // namespace ECSettlementListBar
