#pragma once
// The stage every goods page test starts on, micro-mall, new-retail and inventory alike: the
// e-commerce test stage (instant animations, the page harness on the in-process sandbox gateway
// with the goods businesses, the app's colour map, the mediator) with the goods module
// registered. Each test then acts as the store and with the rights its cases need. GUI thread;
// start() once per test class, before its first case.

class QNNavigationViewController;
class QNPageHarness;
class QTemporaryDir;

namespace GoodsTestStage {
// Starts `stage` on `dir` as above. False when any of it fails.
bool start(QNPageHarness &stage, const QTemporaryDir &dir);

// No push or pop animates on `nav` (pages pushed by name animate in).
bool settled(const QNNavigationViewController *nav);
} // namespace GoodsTestStage
