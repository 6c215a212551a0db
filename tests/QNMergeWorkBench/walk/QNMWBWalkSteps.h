#pragma once
// The merged workbench's part of the screens walk: its notice, the main tab bar, the more menu
// with the message centre and one announcement, the aggregated scan from the quick operations
// with its manual entry, and the cards further down; and its entries, tapped as a user does.

#include <QString>

class QNWalk;

namespace QNMWBWalkSteps {
// From the notice over a freshly opened workbench to the workbench at rest again, scrolled
// back to its top after saving the guide cards below the common functions.
void addWorkbench(QNWalk &walk);
// Taps the workbench entry named `name` once the workbench shows it.
void addOpenEntry(QNWalk &walk, const QString &name);
} // namespace QNMWBWalkSteps
