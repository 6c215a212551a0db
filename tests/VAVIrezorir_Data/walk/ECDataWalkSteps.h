#pragma once
// The store data pages in the screens walk, from the guide's workbench (store 7002, which holds
// the store and guide statistics): a tap on the data board's first figure opens the store data
// hub on the guide's own data, its passenger flow chart drawn ("data-hub"); a touch on the chart
// shows the day's pop-over ("data-hub-popover"); the filter sheet ("data-filter") with another
// period chosen and closed by its button, the title and chart following ("data-hub-filtered");
// the customer groups tab with its charts ("data-customer-groups"); then back to the guide's
// workbench.

class QNWalk;

namespace ECDataWalkSteps {
// Starts and ends on the guide's workbench scrolled to its top.
void addStoreDataHub(QNWalk &walk);
// From a store manager's e-commerce workbench: its "门店数据" tile opens the hub on the store's
// data ("data-hub-store"), then back to the workbench.
void addStoreDataHubFromWorkbench(QNWalk &walk);
} // namespace ECDataWalkSteps
