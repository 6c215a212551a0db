#pragma once
// The workbench editor in the screens walk: the header menu's "自定义工作台", the quick
// operations' sub-editor "添加快捷操作", both left by "取消" so the workbench stays as it was.

class QNWalk;

namespace QNMWBEditWalkSteps {
void addEditor(QNWalk &walk);
} // namespace QNMWBEditWalkSteps
