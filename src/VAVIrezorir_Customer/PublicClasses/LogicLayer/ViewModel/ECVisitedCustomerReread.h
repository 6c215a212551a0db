#pragma once
// The re-read of a revisit whose answer was lost: the task's visited customers, read again page
// by page, tell whether the revisit of one customer was recorded. Used by the task's customer
// list and the revisit-all page, which record revisits on the same task list. Main thread.

#include "ECChangeRequest.h"

#include <QString>

namespace ECVisitedCustomerReread {

// Reads "ZODud.guideReturnVisit.queryCyclicQuestCustomerList" (visitStatus 1) of the task from
// `pageIndex` on, `pageSize` rows a page, and tells Made when `customerWid` is among them,
// NotMade when the last page passed without it, Unknown when a read fails, an answer is not a
// list, or `pages` pages passed with more to come. Nothing is told after `context` is gone.
void find(const QObject *context, const QString &vcName, qint64 cyclicQuestId, qint64 customerWid,
          ECChangeRequest::FoundBlock found, qint64 pageIndex = 1);

inline constexpr int kPageSize = 100;
inline constexpr qint64 kPages = 10; // a re-read looks this far, then cannot tell

} // namespace ECVisitedCustomerReread
