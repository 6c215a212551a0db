#include "SESwitchEntranceManager.h"

#include "PZNetworkLog.h"
#include "SETool.h"
#include "SEVolumeUtil.h"
#include "QNPersistedKeys.h"
#include "QNPlistUtil.h"
#include "QNUserDefaults.h"
#include "QNImageAsset.h"
#include "QNModelMapper.h"

#include <QWidget>

#include <utility>

namespace {
QString &testToolTablePath()
{
    static QString path;
    return path;
}

std::function<void(bool)> &memoryRuntimeSwitch()
{
    static std::function<void(bool)> showMD;
    return showMD;
}

bool g_memoryRuntimeHeld = false;
bool g_memoryRuntimeAsked = false;

// The title of the package clearing entry: the version of the mini-app package stored under
// the chosen account's business sign, when there is one.
QString clearPackageTitle()
{
    const auto account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
    const QString bizSign = account ? QNModelMapper::textOf(account->value(QStringLiteral("bizSign"))) : QString();
    if (!bizSign.isEmpty()) {
        const QVariant record = QNUserDefaults::idForKey(bizSign);
        const QString version = record.typeId() == QMetaType::QVariantMap
            ? QNModelMapper::textOf(record.toMap().value(QStringLiteral("updateVersion")))
            : QString();
        if (!version.isEmpty())
            return QStringLiteral("清理PZminiApp包(%1)").arg(version);
    }
    return QStringLiteral("清理PZminiApp包(无)");
}
} // namespace

std::optional<QVariantMap> SESwitchEntranceManager::loadPZTestToolDic()
{
    const QString path = testToolTablePath().isEmpty()
        ? QNPlistUtil::bundlePathForResource(QStringLiteral("PZTestTool_plist.pz"))
        : testToolTablePath();
    if (path.isEmpty())
        return std::nullopt;
    const QVariant root = QNPlistUtil::decryptPlistJsonWithPath(path);
    if (root.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return root.toMap();
}

void SESwitchEntranceManager::setTablePathForTesting(const QString &path) { testToolTablePath() = path; }

std::optional<QList<SESettingLogModel>> SESwitchEntranceManager::analysisDatas()
{
    const auto table = loadPZTestToolDic();
    if (!table)
        return std::nullopt;
    const QVariantMap config = table->value(QStringLiteral("BasicLoadConfig")).toMap();
    auto has = [&config](const char *key) { return config.contains(QString::fromLatin1(key)); };
    QList<SESettingLogModel> entries;
    if (has("IsNeedNetworkLog")) {
        entries.append({QStringLiteral("接口日志"), QN_PICTURE("qn_public_interface_change"), SESettingLogModel::NetworkLog});
        entries.append({QStringLiteral("接口日志V2"), QN_PICTURE("qn_public_interface_change"), SESettingLogModel::AppLog});
    }
    if (has("IsNeedSwitchEntrance"))
        entries.append({QStringLiteral("切换环境"), QN_PICTURE("qn_public_change"), SESettingLogModel::SwitchEnvironment});
    if (has("IsNeedMemoryRuntime"))
        entries.append({QStringLiteral("内存监控"), QN_PICTURE("qn_public_memory"), SESettingLogModel::MemoryMonitor});
    if (has("IsNeedOverPower")) {
        // The title names the mode a tap switches to.
        const bool on = QNUserDefaults::boolForKey(QString::fromLatin1(QNOverPowerSwitchKey));
        entries.append({on ? QStringLiteral("非越权登录") : QStringLiteral("越权登录"), QN_PICTURE("qn_public_authority"),
                        SESettingLogModel::OverPowerMode});
    }
    if (has("isNeedScanDownloadHybrid"))
        entries.append({QStringLiteral("更新PZminiApp包"), QN_PICTURE("qn_public_download"),
                        SESettingLogModel::DownloadMiniAppPackage});
    if (has("isNeedClearHybridCache"))
        entries.append({clearPackageTitle(), QN_PICTURE("qn_public_delete"), SESettingLogModel::ClearMiniAppPackage});
    entries.append({QStringLiteral("子环境设置"), QN_PICTURE("qn_public_change"), SESettingLogModel::SubEnvironmentHeaders});
    if (has("IsNeedPagePerf"))
        entries.append({QStringLiteral("页面性能"), QN_PICTURE("qn_public_memory"), SESettingLogModel::PagePerformance});
    return entries;
}

QString SESwitchEntranceManager::appLogListEntrance()
{
    return PZAppLogManager::autoRecord() ? QStringLiteral("PZAppLogDomainController") : QStringLiteral("UIViewController");
}

QStringList SESwitchEntranceManager::appLogListWhiteListNames()
{
    if (!PZAppLogManager::autoRecord())
        return {};
    return {QStringLiteral("PZAppLogDomainController"), QStringLiteral("PZAppLogDateController"),
            QStringLiteral("PZAppLogListController"), QStringLiteral("PZAppLogDetailController")};
}

QStringList SESwitchEntranceManager::ignoredPageNames()
{
    QStringList names{QStringLiteral("PZSwitchEntranceSettingsController"), QStringLiteral("PZNetworkLogListViewController"),
                      QStringLiteral("PZNetworkLogDetailViewController"), QStringLiteral("SESwitchEnvironmentController"),
                      QStringLiteral("PZ_MDListController"), QStringLiteral("QNBaseScanController")};
    names += appLogListWhiteListNames();
    if (const auto table = loadPZTestToolDic()) {
        const QVariantList extra =
            table->value(QStringLiteral("BasicConfig")).toMap().value(QStringLiteral("needIgnoreVCNames")).toList();
        for (const QVariant &name : extra) {
            if (name.typeId() == QMetaType::QString)
                names.append(name.toString());
        }
    }
    return names;
}

void SESwitchEntranceManager::openMemoryRuntime()
{
    if (g_memoryRuntimeHeld) {
        g_memoryRuntimeAsked = true;
        return;
    }
    const auto table = loadPZTestToolDic();
    if (!table || !table->value(QStringLiteral("BasicLoadConfig")).toMap().contains(QStringLiteral("IsNeedMemoryRuntime")))
        return;
    if (memoryRuntimeSwitch())
        memoryRuntimeSwitch()(true);
}

void SESwitchEntranceManager::holdMemoryRuntime() { g_memoryRuntimeHeld = true; }

void SESwitchEntranceManager::releaseMemoryRuntime()
{
    if (!g_memoryRuntimeHeld)
        return;
    g_memoryRuntimeHeld = false;
    if (std::exchange(g_memoryRuntimeAsked, false))
        openMemoryRuntime();
}

void SESwitchEntranceManager::setMemoryRuntimeSwitch(std::function<void(bool)> showMD)
{
    memoryRuntimeSwitch() = std::move(showMD);
}

void SESwitchEntranceManager::SE_addSwitchEntrance()
{
    if (!judgeIsTestVerson())
        return;
    SEVolumeUtil::shareInstance().registerVolumeChangeEvent([] {});
    openMemoryRuntime();
}

void SESwitchEntranceManager::jumpToScreenVC()
{
    QWidget *page = SETool::getCurrentVC();
    const QString name = page ? QString::fromLatin1(page->metaObject()->className()) : QString();
    if (!name.isEmpty() && ignoredPageNames().contains(name))
        return;
    SETool::jumpToVC(QStringLiteral("PZSwitchEntranceSettingsController"));
}
