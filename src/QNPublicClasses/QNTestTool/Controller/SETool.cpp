#include "SETool.h"

#include "PZCurrentActiveVC.h"
#include "QNAlertView.h"
#include "QNBaseScanController.h"
#include "QNChangeEnvironmentManager.h"
#include "QNCommonTool.h"
#include "QNJumpVCViewModel.h"
#include "QNMiniAppService.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNPresenPushPopManage.h"
#include "QNUserDefaults.h"

#include <QWidget>

QWidget *SETool::getCurrentVC() { return PZCurrentActiveVC::getCurrentVC(); }

QWidget *SETool::recursiveFindCurrentShowViewControllerFromViewController(QWidget *page)
{
    return PZCurrentActiveVC::recursiveFindCurrentShowViewControllerFromViewController(page);
}

QWidget *SETool::jumpToVC(const QString &name)
{
    QWidget *from = getCurrentVC();
    if (!from)
        return nullptr;
    QWidget *page = QNJumpVCViewModel::needJumpToVCName(name, QVariantMap());
    if (!page) {
        QNJumpVCViewModel::showMissingPage(from, name);
        return nullptr;
    }
    if (QNNavigationViewController::navigationControllerOf(from))
        return QNJumpVCViewModel::pushPage(from, page, true, name);
    auto *navigation = new QNNavigationViewController(page);
    auto *manage = new QNPresenPushPopManage(navigation);
    manage->presentViewController(from, navigation, true, {}, false);
    return page;
}

void SETool::changeManagerPower()
{
    QNAlertView::ask(
        [](int index) {
            if (index == 0)
                return;
            const QString key = QString::fromLatin1(QNOverPowerSwitchKey);
            QNUserDefaults::setBool(!QNUserDefaults::boolForKey(key), key);
            QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
            QNChangeEnvironmentManager::exitApplication(false);
        },
        QStringLiteral("提示"), QStringLiteral("点击确定程序将自动退出，重启后环境切换"), QStringLiteral("取消"),
        {QStringLiteral("确定")});
}

void SETool::clearHybridCache()
{
    QNAlertView::ask(
        [](int index) {
            if (index != 0)
                QNMiniAppService::shared()->clearCache();
        },
        QStringLiteral("确定清除?"), QString(), QStringLiteral("取消"), {QStringLiteral("确定")});
}

void SETool::downloadHybrid()
{
    QWidget *from = getCurrentVC();
    if (!from || !QNNavigationViewController::navigationControllerOf(from))
        return;
    auto *scan = new QNBaseScanController;
    scan->pzminiCompletionHandler = [](const QVariantMap &result) {
        QNMiniAppService::shared()->scanDownloadZipWithUrl(result.value(QStringLiteral("code")).toString());
    };
    QNJumpVCViewModel::pushPage(from, scan, true, QStringLiteral("QNBaseScanController"));
}
