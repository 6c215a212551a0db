#pragma once
// The stage every goods page test starts on, micro-mall, new-retail and inventory alike: the
// e-commerce test stage (instant animations, the page harness on the in-process sandbox gateway
// with the goods businesses, the app's colour map, the mediator) with the goods module
// registered. Each test then acts as the store and with the rights its cases need. GUI thread;
// start() once per test class, before its first case.

#include <QList>
#include <QTest>

class QNNavigationViewController;
class QNPageHarness;
class QTemporaryDir;

namespace GoodsTestStage {
// Starts `stage` on `dir` as above. False when any of it fails.
bool start(QNPageHarness &stage, const QTemporaryDir &dir);

// No push or pop animates on `nav` (pages pushed by name animate in).
bool settled(const QNNavigationViewController *nav);

// How long a case waits for the sandbox's answer before it fails.
inline constexpr int kPatienceMs = 30000;

// What one load of a goods list view model ended with.
struct ListLoad
{
    bool done = false;
    bool more = false;
    int errors = 0;
};

// One page of the goods list view model `vm` (the first when `isHeader`) loaded from the sandbox;
// the case fails when no answer comes.
template<class ViewModel>
ListLoad loadList(ViewModel &vm, bool isHeader)
{
    ListLoad outcome;
    vm.loadDatas(
        isHeader, [&outcome](bool more) { outcome.more = more; outcome.done = true; },
        [&outcome] { ++outcome.errors; outcome.done = true; });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(outcome.done, kPatienceMs); }();
    return outcome;
}

// The goods ids of the rows of `vm`, in their order.
template<class ViewModel>
QList<qint64> goodsIds(const ViewModel &vm)
{
    QList<qint64> list;
    for (const auto &row : vm.goodsList())
        list << row->goodsId;
    return list;
}
} // namespace GoodsTestStage
