#pragma once
// The guide's performance pages in the screens walk. The sales detail ("sales-detail") once a
// page has opened it: its filter icon the filter sheet ("sales-detail-filter", a category marked
// and confirmed: "sales-detail-filtered"), its search icon the search with a trade's goods found
// ("sales-detail-search"); then back to the page that opened it. The own performance from the
// guide's data board (needs a new-retail account for the hub's "业绩" tab). From the guide task
// page (its data button) the task statistics of yesterday's ended tasks ("task-statistics"),
// the tasks in progress ("task-statistics-ongoing") and the date wheel
// ("task-statistics-date"); back to the guide's workbench.

class QNWalk;

namespace ECSalesDetailWalkSteps {
// From the guide's workbench at its top: the data board opens the hub, its "业绩" tab the own
// performance ("own-performance"), "查看更多" the contribution list ("contribution-list"), its
// search icon the customer search with a name found ("contribution-search"); back to the
// workbench.
void addOwnPerformance(QNWalk &walk);
// From a new-retail store manager's workbench at rest: its "门店数据" tile opens the hub on the
// store's data, its "业绩" tab the store guide performance with the sales card's completion
// pop-over ("store-performance"); a ranking row the guide's detail ("guide-performance-detail"),
// its "业绩提成" row the calculation ("performance-calculation"), its plan button the store's
// commission plan ("commission-plan"), its "支付单数" row the sales detail (addSalesDetail); back
// to the workbench.
void addStorePerformance(QNWalk &walk);
// Starts with the sales detail opened on top; ends when it has gone.
void addSalesDetail(QNWalk &walk);
// Starts on the guide task page, in progress, at rest; ends on the guide's workbench.
void addTaskStatistics(QNWalk &walk);
} // namespace ECSalesDetailWalkSteps
