#pragma once
// The case stage of the guide's task and clue tests: the counter session acting for store 7002,
// whose guide the task and clue fixtures follow, and the tasks' customers as the fixtures have
// them. GUI thread; once per case.

#include <QJsonObject>
#include <QJsonValue>

class QNPageHarness;

namespace ECTestGuideTasks {
// The harness reset, the counter acting for store 7002, the sandbox's task customers back to
// the fixtures and no toast left; false (with a warning) when the harness did not reset.
[[nodiscard]] bool resetCase(QNPageHarness &harness);

// A successful answer of the gateway carrying `data`, for cases that stage an answer of their own.
[[nodiscard]] QJsonObject envelope(const QJsonValue &data);
} // namespace ECTestGuideTasks
