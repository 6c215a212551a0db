#pragma once
// How the shipping pages go back after a request went through: a push or pop still running on
// their stack would drop the pop and leave the page of a shipped order open (a second tap would
// ship again), so the leave waits until the stack has settled. GUI thread.

#include <QWidget>

#include <functional>

namespace ECShipPageLeave {
// Runs `leave` now when `page`'s stack is idle, else once its running transition has ended (or
// its top page has appeared); never after `page` has gone. Without a stack nothing runs.
void whenSettled(QWidget *page, std::function<void()> leave);
} // namespace ECShipPageLeave
