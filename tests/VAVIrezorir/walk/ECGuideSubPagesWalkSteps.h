#pragma once
// The guide workbench's sub-pages in the screens walk, from the guide's workbench at rest: its
// common apps' "全部" to the apps tab, "添加应用" and "完成" there, back to the workbench; the
// quick-entry menu's "数据管理" with "数据说明"; its "扫一扫" to the scan page. Ends on the guide's
// workbench.

class QNWalk;

namespace ECGuideSubPagesWalkSteps {
void addGuideSubPages(QNWalk &walk);
// From a merchant workbench at rest that shows "插件中心": the plug-in page with its counts, then
// back to the workbench.
void addPlugInPage(QNWalk &walk);
}
