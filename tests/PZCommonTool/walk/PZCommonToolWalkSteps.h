#pragma once
// The developer tools' part of the screens walk, at its end (the override login signs the
// staff member in as the merchant): the floating "呼出测试工具" button and its list, "子环境设置"
// with its editor (a pair added, enabled, disabled and deleted again), the network log and a
// record's detail, the app log's hosts (with their row actions), days, requests and a request's
// detail, "内存检测列表", "切换环境" (a row chosen,
// then "取消"), and the override login: the mode switched on from the list (the app quits and
// is opened again), the override-login page, the sign-in as the fixture merchant with the staff
// directory account, and "退出越权" back to the login scene.

class QNWalk;

namespace PZCommonToolWalkSteps {
void addDeveloperTools(QNWalk &walk);
} // namespace PZCommonToolWalkSteps
