#pragma once
// The stage every goods page test starts on, micro-mall, new-retail and inventory alike: the
// e-commerce test stage (instant animations, the page harness on the in-process sandbox gateway
// with the goods businesses, the app's colour map, the mediator) with the goods module
// registered. Each test then acts as the store and with the rights its cases need. GUI thread;
// start() once per test class, before its first case.

#include "QNTestListLoad.h"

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

// One page of a list view model loaded and awaited; the case fails when no answer comes.
using QNTestListLoad::ListLoad;
template<class ViewModel>
ListLoad loadList(ViewModel &vm, bool isHeader)
{
    return QNTestListLoad::loadList(vm, isHeader, kPatienceMs);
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
