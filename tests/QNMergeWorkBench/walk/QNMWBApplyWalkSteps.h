#pragma once
// The merged workbench's apps tab in the screens walk: "应用" from the tab bar, its strip to
// "应用搜索" with a search, back, and the workbench tab again.

class QNWalk;
class QString;

namespace QNMWBApplyWalkSteps {
void addApps(QNWalk &walk);
// From the workbench: "应用", then the apps tab's tile titled `title`.
void addOpenApp(QNWalk &walk, const QString &title);
} // namespace QNMWBApplyWalkSteps
