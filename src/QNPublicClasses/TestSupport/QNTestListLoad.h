#pragma once
// Test helper: one load of a paged list view model awaited, for view-model tests of every
// module. A list view model here is one with loadDatas(isHeader, success(more), failure()), as
// the app's paged lists are. GUI thread.

#include <QTest>

namespace QNTestListLoad {
// What one load of a list view model ended with.
struct ListLoad
{
    bool done = false;
    bool more = false;
    int errors = 0;
};

// One page of the list view model `vm` (the first when `isHeader`); the case fails when no
// answer comes within `timeoutMs` (by default the suites' patience with the sandbox).
template<class ViewModel>
ListLoad loadList(ViewModel &vm, bool isHeader, int timeoutMs = 30000)
{
    ListLoad outcome;
    vm.loadDatas(
        isHeader, [&outcome](bool more) { outcome.more = more; outcome.done = true; },
        [&outcome] { ++outcome.errors; outcome.done = true; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, timeoutMs); }();
    return outcome;
}
} // namespace QNTestListLoad
