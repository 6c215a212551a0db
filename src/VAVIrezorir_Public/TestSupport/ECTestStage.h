#pragma once
// The stage e-commerce page tests of every business module start on: instant animations, the
// page harness on the in-process sandbox gateway with the e-commerce businesses (zodud under its
// own prefix, lumexor), the app's colour map and the mediator registered. The test then
// registers the module whose pages it drives. GUI thread; once per test class, before its first
// case.

#include <memory>

class QNPageHarness;
class QTemporaryDir;
class SandboxGateway;

namespace ECTestStage {
// Starts `stage` on `dir` as above. False when any of it fails.
bool start(QNPageHarness &stage, const QTemporaryDir &dir);
// The gateway alone, for view-model tests that show no page: the signed-in session on `dir` with
// the e-commerce businesses as above, acting as the e-commerce account (ECTestStore::kWid).
// Null when it could not start.
std::unique_ptr<SandboxGateway> startGateway(const QTemporaryDir &dir);
} // namespace ECTestStage
