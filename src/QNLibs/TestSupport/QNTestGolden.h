#pragma once
// Golden files: a test's output compared with a file kept under tests/fixtures. On a mismatch
// the actual output is written beside the golden as "<golden>.actual" and a line diff of the
// two is printed, so the change can be read and, when it is meant, taken over. QN_UPDATE_GOLDEN=1
// in the environment rewrites the golden with the actual output instead (and passes). A missing
// golden is a failure, never written on its own. Failures are recorded as QtTest failures at the
// calling line; the functions return false after one.
//
//     QN_COMPARE_GOLDEN(modelJson, QDir(QNTestRunner::fixturesDir()).filePath("Module/list.model"));

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace QNTestGolden {
// Text compared byte for byte.
[[nodiscard]] bool compare(const QByteArray &actual, const QString &goldenPath,
                           const char *file = __builtin_FILE(), int line = __builtin_LINE());
// JSON compared as values (key order and layout do not count); written and diffed indented.
[[nodiscard]] bool compare(const QJsonObject &actual, const QString &goldenPath,
                           const char *file = __builtin_FILE(), int line = __builtin_LINE());
// The line diff the failure prints ("-" golden, "+" actual), at most `maxLines` lines.
QString lineDiff(const QByteArray &golden, const QByteArray &actual, int maxLines = 80);
} // namespace QNTestGolden

#define QN_COMPARE_GOLDEN(...) do { if (!QNTestGolden::compare(__VA_ARGS__)) return; } while (false)
