#pragma once
// The store appointments in the screens walk, from the e-commerce workbench (store 7001): the
// appointment home page, pushed by class name as the marketing router opens it, once its status
// tabs and the first tab's days are in ("appointment-home"); the sort picker under the title
// ("appointment-sort"), closed by a tap below it; the filter panel with its time ranges and item
// names ("appointment-filter"), closed by a tap beside it; the phone search page with the
// orders of "139001" ("appointment-search"); then back to the workbench.

class QNWalk;

namespace ECAppointmentWalkSteps {
// Starts and ends on the e-commerce workbench.
void addAppointments(QNWalk &walk);
} // namespace ECAppointmentWalkSteps
