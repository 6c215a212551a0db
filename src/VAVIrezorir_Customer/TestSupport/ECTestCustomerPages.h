#pragma once
// The stage of the customer page tests that open their pages by class name, through the mediator,
// as the app does: the customer-detail stage with the mediator's fallback page installed, the
// mediator table and the customer module registered. GUI thread; once per test run.

class QNPageHarness;
class QTemporaryDir;

namespace ECTestCustomerPages {
// ECTestCustomerDetail::startStage in `dir`, then the mediator and the customer module
// registered; false (with a warning) when the stage did not start.
[[nodiscard]] bool startStage(QNPageHarness &harness, QTemporaryDir &dir);
} // namespace ECTestCustomerPages
