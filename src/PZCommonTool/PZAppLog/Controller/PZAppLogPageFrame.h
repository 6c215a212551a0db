#pragma once
// The frame the app-log list pages share: background of the style header, an empty table footer, the
// pull-to-refresh header, the edit/cancel bar item; and the dismiss item a page shows when it
// is the first of its stack (opened full screen by the test tools).

#include <QString>
#include <functional>

class QNBarButtonItem;
class QNBaseTableViewController;

namespace PZAppLogPageFrame {
void apply(QNBaseTableViewController *page, std::function<void()> refresh);
// "编辑" or, while the table edits, "取消"; a tap runs `toggle`.
QNBarButtonItem *editItem(QNBaseTableViewController *page, bool editing, std::function<void()> toggle);
void addDismissItemWhenRoot(QNBaseTableViewController *page);
} // namespace PZAppLogPageFrame
