#pragma once
// The guide's sales detail and task statistics in the screens walk, from the guide's workbench
// (store 7002): the shopping-guide header's sales figure opens the performance detail
// ("sales-detail"), its filter icon the filter sheet ("sales-detail-filter", a category
// marked and confirmed: "sales-detail-filtered"), its search icon the search with a trade's
// goods found ("sales-detail-search"); back to the workbench. From the guide task page (its
// data button) the task statistics of yesterday's ended tasks ("task-statistics"), the tasks in
// progress ("task-statistics-ongoing") and the date wheel ("task-statistics-date"); back to
// the guide's workbench.

class QNWalk;

namespace ECSalesDetailWalkSteps {
// From the guide's workbench at its top: the data board opens the hub, its "业绩" tab the own
// performance ("own-performance"), "查看更多" the contribution list ("contribution-list"), its
// search icon the customer search with a name found ("contribution-search"); back to the
// workbench.
void addOwnPerformance(QNWalk &walk);
// Starts and ends on the guide's workbench scrolled to its top.
void addSalesDetail(QNWalk &walk);
// Starts on the guide task page, in progress, at rest; ends on the guide's workbench.
void addTaskStatistics(QNWalk &walk);
} // namespace ECSalesDetailWalkSteps
