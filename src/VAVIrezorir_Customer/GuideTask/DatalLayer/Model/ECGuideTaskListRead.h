#pragma once
// A hand reader for the guide task list's answer (its "data": "pageList" and "totalCount"),
// which the task lists read on every page they load. Gives exactly the records
// QNModelMapper::map gives (same fields, same leniency: numbers as text and text as numbers
// convert, a missing, null or unreadable value keeps the default, list elements that are no
// record are dropped; the end time goes through its setter, so the time text comes out alike),
// only without the meta-object's per-field work. Plain functions; main thread (the time text
// reads QNClock).

#include "ECGuideTaskListModel.h"

#include <QJsonObject>

namespace ECGuideTaskListRead {
ECGuideTaskListModel task(const QJsonObject &json);
ECGuideTaskListPageModel page(const QJsonObject &json);
} // namespace ECGuideTaskListRead
