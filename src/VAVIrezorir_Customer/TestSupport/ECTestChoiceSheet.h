#pragma once
// The stage the choice sheet tests share: the harness on the main window with no session and
// animations that end at once, and each case ending with the bottom safe area put back, since
// the sheets' layout cases change it. GUI thread.

class QNPageHarness;
class QTemporaryDir;

namespace ECTestChoiceSheet {
// Instant animations and the harness started in `dir` without a session. False (with a warning
// naming the step) when `dir` is no folder or the harness did not start.
[[nodiscard]] bool startStage(QNPageHarness &harness, QTemporaryDir &dir);

// The bottom safe area back to none, then the harness reset; false as the reset is.
[[nodiscard]] bool endCase(QNPageHarness &harness);
} // namespace ECTestChoiceSheet
