#pragma once
// How the workbench pages treat a success answer they cannot read (a record that is a text or a
// list, a list that is a number, a count that is a record): as a failure that says so, never as
// an empty answer that leaves a card blank without a word. Main thread.

#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace ECWorkBenchAnswer {
// What the user reads when an answer cannot be read.
inline constexpr const char *kUnreadableMessage = "数据加载失败，请稍后重试";

// Whether `data` is a record whose named fields are each absent, null or a single number,
// switch or text without markup; an answer without a record is not (it would show every count
// as "0"), nor is a figure wrapped in markup (it would read "0" too).
bool isReadableCounts(const QJsonValue &data, const QStringList &scalarKeys);

// Logs which route answered so and returns kUnreadableMessage, which the caller shows through
// its own toast and hands to its error callback.
QString unreadable(const QString &route);
} // namespace ECWorkBenchAnswer
