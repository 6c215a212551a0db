#include "PZCommonToolWalkSteps.h"

#include "QNAlertController.h"
#include "QNButton.h"
#include "QNChangeEnvironmentManager.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QLineEdit>
#include <QTimer>

namespace PZCommonToolWalkSteps {

namespace {
// The fixture merchant and the sandbox's staff directory account.
const QString kToolsMerchantPhone = QStringLiteral("13800000001");
const QString kToolsStaff = QStringLiteral("qa.zhangwei");
const QString kToolsStaffPassword = QStringLiteral("Ldap#Staff2026");

QWidget *toolsVisibleByName(QNWalk &walk, const char *objectName)
{
    for (QWidget *widget : walk.window()->findChildren<QWidget *>(QString::fromLatin1(objectName))) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

QNTableView *toolsTableOf(QWidget *page) { return page ? page->findChild<QNTableView *>() : nullptr; }

// A page at rest whose table shows rows.
bool toolsListReady(QNWalk &walk, const char *pageClass)
{
    QWidget *page = walk.visibleNamed(pageClass);
    return QNWalk::settled(page) && toolsTableOf(page) && toolsTableOf(page)->totalRows() > 0;
}

bool toolsTapRow(QNWalk &walk, const char *pageClass, int row)
{
    return walk.tapRow(toolsTableOf(walk.visibleNamed(pageClass)), row);
}

// The tool list's rows in this build's table.
constexpr int kToolsNetworkLogRow = 0;
constexpr int kToolsAppLogRow = 1;
constexpr int kToolsMemoryRow = 3;
constexpr int kToolsSwitchEnvironmentRow = 2;
constexpr int kToolsOverPowerRow = 4;
constexpr int kToolsSubEnvironmentRow = 7;
constexpr int kToolsPagePerformanceRow = 8;
} // namespace

void addDeveloperTools(QNWalk &walk)
{
    // The performance overlay: its tab tapped open into the bar with every figure, then shut.
    walk.add(QStringLiteral("performance overlay"),
             [&walk] {
                 QWidget *overlay = toolsVisibleByName(walk, "PZMarginViewWindow");
                 return !walk.passInterruptions() && overlay && overlay->width() == 40;
             },
             [&walk] { walk.tap(toolsVisibleByName(walk, "PZMarginViewWindow")); });
    walk.add(QStringLiteral("performance overlay expanded"),
             [&walk] {
                 QWidget *overlay = toolsVisibleByName(walk, "PZMarginViewWindow");
                 QWidget *text = toolsVisibleByName(walk, "PZMarginLabel");
                 return overlay && overlay->width() == 300 && text;
             },
             [&walk] {
                 walk.save(QStringLiteral("overlay-expanded"));
                 walk.tap(toolsVisibleByName(walk, "PZMarginViewWindow"));
             });
    walk.add(QStringLiteral("test-tool button"),
             [&walk] {
                 QWidget *overlay = toolsVisibleByName(walk, "PZMarginViewWindow");
                 return !walk.passInterruptions() && toolsVisibleByName(walk, "PZTestToolWindow") && overlay
                        && overlay->width() == 40;
             },
             [&walk] {
                 walk.save(QStringLiteral("test-tool-button"));
                 walk.tap(toolsVisibleByName(walk, "PZTestToolWindow"));
             });
    walk.add(QStringLiteral("tool list"), [&walk] { return toolsListReady(walk, "PZSwitchEntranceSettingsController"); },
             [&walk] {
                 walk.save(QStringLiteral("tool-list"));
                 toolsTapRow(walk, "PZSwitchEntranceSettingsController", kToolsSubEnvironmentRow);
             });
    walk.add(QStringLiteral("sub-environments"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("PZSubEnvChangeController");
                 return QNWalk::settled(page) && toolsTableOf(page)->numberOfSections() == 2;
             },
             [&walk] {
                 walk.save(QStringLiteral("sub-environments"));
                 walk.tap(QNWalk::rightBarButtonOf(walk.visibleNamed("PZSubEnvChangeController")));
             });
    walk.add(QStringLiteral("sub-environment editor"), [&walk] { return toolsVisibleByName(walk, "PZSubEnvSaveButton"); },
             [&walk] {
                 walk.type(toolsVisibleByName(walk, "PZSubEnvKeyField"), QStringLiteral("lane"));
                 walk.type(toolsVisibleByName(walk, "PZSubEnvValueField"), QStringLiteral("blue"));
                 walk.type(toolsVisibleByName(walk, "PZSubEnvDescField"), QStringLiteral("蓝色泳道"));
                 walk.save(QStringLiteral("sub-environment-editor"));
                 walk.tap(toolsVisibleByName(walk, "PZSubEnvSaveButton"));
             });
    walk.add(QStringLiteral("sub-environment added"),
             [&walk] {
                 return !toolsVisibleByName(walk, "PZSubEnvSaveButton")
                        && QNWalk::labelHolding(walk.visibleNamed("PZSubEnvChangeController"), QStringLiteral("key: lane"));
             },
             [&walk] {
                 walk.save(QStringLiteral("sub-environment-added"));
                 walk.tap(QNWalk::buttonTitled(walk.visibleNamed("PZSubEnvChangeController"), QStringLiteral("配置子环境")));
             });
    walk.add(QStringLiteral("sub-environment enabled"),
             [&walk] { return QNWalk::buttonTitled(walk.visibleNamed("PZSubEnvChangeController"), QStringLiteral("清除子环境")); },
             [&walk] {
                 walk.save(QStringLiteral("sub-environment-enabled"));
                 walk.tap(QNWalk::buttonTitled(walk.visibleNamed("PZSubEnvChangeController"), QStringLiteral("清除子环境")));
             });
    // Disabled and deleted again, so the walk's later requests go as before.
    walk.add(QStringLiteral("sub-environment disabled"),
             [&walk] { return QNWalk::buttonTitled(walk.visibleNamed("PZSubEnvChangeController"), QStringLiteral("配置子环境")); },
             [&walk] { walk.tap(QNWalk::buttonTitled(walk.visibleNamed("PZSubEnvChangeController"), QStringLiteral("删除"))); });
    walk.add(QStringLiteral("sub-environment deleted"),
             [&walk] {
                 QWidget *page = walk.visibleNamed("PZSubEnvChangeController");
                 return QNWalk::settled(page) && toolsTableOf(page)->totalRows() == 0;
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visibleNamed("PZSubEnvChangeController"))); });

    // The network log: the walk's own requests, newest first; a record's detail with its
    // request headers shown; back to the list of tools.
    walk.add(QStringLiteral("tool list for the network log"),
             [&walk] { return toolsListReady(walk, "PZSwitchEntranceSettingsController"); },
             [&walk] { toolsTapRow(walk, "PZSwitchEntranceSettingsController", kToolsNetworkLogRow); });
    walk.add(QStringLiteral("network log"), [&walk] { return toolsListReady(walk, "PZNetworkLogListViewController"); },
             [&walk] {
                 walk.save(QStringLiteral("network-log"));
                 toolsTapRow(walk, "PZNetworkLogListViewController", 0);
             });
    walk.add(QStringLiteral("network log detail"),
             [&walk] { return QNWalk::settled(walk.visibleNamed("PZNetworkLogDetailViewController")); },
             [&walk] {
                 walk.save(QStringLiteral("network-log-detail"));
                 walk.tap(toolsVisibleByName(walk, "PZNetworkLogRequestHeaders"));
             });
    walk.add(QStringLiteral("network log detail with headers"),
             [&walk] {
                 auto *toggle = qobject_cast<QNButton *>(toolsVisibleByName(walk, "PZNetworkLogRequestHeaders"));
                 return QNWalk::settled(walk.visibleNamed("PZNetworkLogDetailViewController")) && toggle && toggle->isSelected();
             },
             [&walk] {
                 walk.save(QStringLiteral("network-log-detail-headers"));
                 walk.tap(QNWalk::backButtonOf(walk.visibleNamed("PZNetworkLogDetailViewController")));
             });
    walk.add(QStringLiteral("network log again"),
             [&walk] {
                 return !walk.visibleNamed("PZNetworkLogDetailViewController") && toolsListReady(walk, "PZNetworkLogListViewController");
             },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visibleNamed("PZNetworkLogListViewController"))); });

    // The app log: the walk's hosts, their row actions behind the edit item, the first host's
    // days, that day's requests and the newest one's detail; back to the list of tools.
    walk.add(QStringLiteral("tool list for the app log"),
             [&walk] {
                 return !walk.visibleNamed("PZNetworkLogListViewController") && toolsListReady(walk, "PZSwitchEntranceSettingsController");
             },
             [&walk] { toolsTapRow(walk, "PZSwitchEntranceSettingsController", kToolsAppLogRow); });
    walk.add(QStringLiteral("app-log hosts"), [&walk] { return toolsListReady(walk, "PZAppLogDomainController"); },
             [&walk] {
                 walk.save(QStringLiteral("app-log-hosts"));
                 walk.tap(QNWalk::rightBarButtonOf(walk.visibleNamed("PZAppLogDomainController")));
             });
    walk.add(QStringLiteral("app-log hosts editing"), [&walk] { return toolsVisibleByName(walk, "PZAppLogRowAction"); },
             [&walk] {
                 walk.save(QStringLiteral("app-log-hosts-editing"));
                 walk.tap(QNWalk::rightBarButtonOf(walk.visibleNamed("PZAppLogDomainController")));
             });
    walk.add(QStringLiteral("app-log hosts again"),
             [&walk] { return !toolsVisibleByName(walk, "PZAppLogRowAction") && toolsListReady(walk, "PZAppLogDomainController"); },
             [&walk] {
                 QNTableView *table = toolsTableOf(walk.visibleNamed("PZAppLogDomainController"));
                 walk.tapRow(table, 0, table->numberOfRowsInSection(1) > 0 ? 1 : 0);
             });
    walk.add(QStringLiteral("app-log days"), [&walk] { return toolsListReady(walk, "PZAppLogDateController"); },
             [&walk] {
                 walk.save(QStringLiteral("app-log-days"));
                 toolsTapRow(walk, "PZAppLogDateController", 0);
             });
    walk.add(QStringLiteral("app-log requests"), [&walk] { return toolsListReady(walk, "PZAppLogListController"); },
             [&walk] {
                 walk.save(QStringLiteral("app-log-requests"));
                 toolsTapRow(walk, "PZAppLogListController", 0);
             });
    walk.add(QStringLiteral("app-log detail"), [&walk] { return toolsListReady(walk, "PZAppLogDetailController"); },
             [&walk] {
                 walk.save(QStringLiteral("app-log-detail"));
                 walk.tap(QNWalk::backButtonOf(walk.visibleNamed("PZAppLogDetailController")));
             });
    walk.add(QStringLiteral("app-log requests again"),
             [&walk] { return !walk.visibleNamed("PZAppLogDetailController") && toolsListReady(walk, "PZAppLogListController"); },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visibleNamed("PZAppLogListController"))); });
    walk.add(QStringLiteral("app-log days again"),
             [&walk] { return !walk.visibleNamed("PZAppLogListController") && toolsListReady(walk, "PZAppLogDateController"); },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visibleNamed("PZAppLogDateController"))); });
    walk.add(QStringLiteral("app-log hosts at the end"),
             [&walk] { return !walk.visibleNamed("PZAppLogDateController") && toolsListReady(walk, "PZAppLogDomainController"); },
             [&walk] { walk.tap(QNWalk::backButtonOf(walk.visibleNamed("PZAppLogDomainController"))); });

    // The page leak list: the classes with pages alive, newest first.
    walk.add(QStringLiteral("tool list for the leak list"),
             [&walk] { return !walk.visibleNamed("PZAppLogDomainController") && toolsListReady(walk, "PZSwitchEntranceSettingsController"); },
             [&walk] { toolsTapRow(walk, "PZSwitchEntranceSettingsController", kToolsMemoryRow); });
    walk.add(QStringLiteral("leak list"), [&walk] { return QNWalk::settled(walk.visibleNamed("PZ_MDListController")); },
             [&walk] {
                 walk.save(QStringLiteral("leak-list"));
                 walk.tap(QNWalk::backButtonOf(walk.visibleNamed("PZ_MDListController")));
             });

    // The page performance panel over the page the list was opened on; a tap puts it away and
    // the button opens the list again.
    walk.add(QStringLiteral("tool list for the page performance"),
             [&walk] { return !walk.visibleNamed("PZ_MDListController") && toolsListReady(walk, "PZSwitchEntranceSettingsController"); },
             [&walk] { toolsTapRow(walk, "PZSwitchEntranceSettingsController", kToolsPagePerformanceRow); });
    walk.add(QStringLiteral("page performance"),
             [&walk] {
                 return !walk.visibleNamed("PZSwitchEntranceSettingsController") && toolsVisibleByName(walk, "PZPagePerfView");
             },
             [&walk] {
                 walk.save(QStringLiteral("page-performance"));
                 walk.tap(toolsVisibleByName(walk, "PZPagePerfView"));
             });
    walk.add(QStringLiteral("page performance put away"),
             [&walk] { return !toolsVisibleByName(walk, "PZPagePerfView") && toolsVisibleByName(walk, "PZTestToolWindow"); },
             [&walk] { walk.tap(toolsVisibleByName(walk, "PZTestToolWindow")); });

    walk.add(QStringLiteral("tool list again"),
             [&walk] { return !walk.visibleNamed("PZ_MDListController") && toolsListReady(walk, "PZSwitchEntranceSettingsController"); },
             [&walk] { toolsTapRow(walk, "PZSwitchEntranceSettingsController", kToolsSwitchEnvironmentRow); });
    walk.add(QStringLiteral("environment switch"), [&walk] { return toolsListReady(walk, "SESwitchEnvironmentController"); },
             [&walk] {
                 toolsTapRow(walk, "SESwitchEnvironmentController", 2);
                 walk.type(toolsVisibleByName(walk, "PZSwitchEnvironmentSubEnvField"), QStringLiteral("feature-x"));
                 walk.save(QStringLiteral("environment-switch"));
                 // Confirming would move the walk's app to another environment: it leaves with "取消".
                 walk.tap(toolsVisibleByName(walk, "PZSwitchEnvironmentCancel"));
             });

    walk.add(QStringLiteral("override mode from the list"),
             [&walk] {
                 return !walk.visibleNamed("SESwitchEnvironmentController")
                        && toolsListReady(walk, "PZSwitchEntranceSettingsController");
             },
             [&walk] {
                 // Confirming quits the app; the user opens it again.
                 QNChangeEnvironmentManager::setQuitHandler([&walk] { QTimer::singleShot(0, &walk, [&walk] { walk.restart(); }); });
                 toolsTapRow(walk, "PZSwitchEntranceSettingsController", kToolsOverPowerRow);
             });
    walk.add(QStringLiteral("override mode question"), [&walk] { return walk.visible<QNAlertController>(); },
             [&walk] {
                 walk.save(QStringLiteral("override-mode-question"));
                 walk.tap(QNWalk::buttonTitled(walk.visible<QNAlertController>(), QStringLiteral("确定")));
             });
    walk.add(QStringLiteral("override login"), [&walk] { return QNWalk::settled(walk.visibleNamed("QNOverPowerLoginVC")); },
             [&walk] {
                 walk.type(toolsVisibleByName(walk, "QNOverPowerAreaCode"), QStringLiteral("0086"));
                 walk.type(toolsVisibleByName(walk, "QNOverPowerPhone"), kToolsMerchantPhone);
                 walk.type(toolsVisibleByName(walk, "QNOverPowerLdapAccount"), kToolsStaff);
                 walk.type(toolsVisibleByName(walk, "QNOverPowerLdapPassword"), kToolsStaffPassword);
                 walk.save(QStringLiteral("override-login"));
                 walk.tap(toolsVisibleByName(walk, "QNOverPowerLoginButton"));
             });
    walk.add(QStringLiteral("signed in by override"),
             [&walk] {
                 return toolsVisibleByName(walk, "QNOverPowerLogOutView") && QNWalk::settled(walk.visibleNamed("AMSelectAccountVC"));
             },
             [&walk] {
                 walk.save(QStringLiteral("override-signed-in"));
                 walk.tap(toolsVisibleByName(walk, "QNOverPowerLogOutView"));
             });
    walk.add(QStringLiteral("leave question"), [&walk] { return toolsVisibleByName(walk, "PZNetworkServiceAlert"); },
             [&walk] {
                 walk.save(QStringLiteral("override-leave-question"));
                 walk.tap(QNWalk::buttonTitled(toolsVisibleByName(walk, "PZNetworkServiceAlert"), QStringLiteral("确定")));
             });
    walk.add(QStringLiteral("override left"),
             [&walk] {
                 return !toolsVisibleByName(walk, "QNOverPowerLogOutView") && QNWalk::settled(walk.visibleNamed("QNOverPowerLoginVC"));
             },
             [&walk] { walk.save(QStringLiteral("override-left")); });
}

} // namespace PZCommonToolWalkSteps
