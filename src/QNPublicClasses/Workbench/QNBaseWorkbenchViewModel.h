#pragma once
// The data side of a workbench page: its entries (read from the business line's enciphered
// table), whether the user may use the workbench and which entries are permitted (plain
// substring tests on the stored permission string; they only gate the interface, the server
// checks every operation itself), whether an entry may be opened now (with a toast when not),
// the business line's plug-ins, and the notice bar shown when order notifications would be
// missed. Business lines subclass it. Main thread.

#include "QNBaseWorkbenchModel.h"
#include "QNUserAuthViewModel.h"

#include <QVariantMap>

#include <functional>
#include <memory>

class QNBaseWorkbenchViewModel : public QNUserAuthViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kWorkbenchCode = "App#work";
    static constexpr const char *kPushCode = "work.push";
    static constexpr const char *kNotificationOffMessage = "开启消息通知，不错过新订单消息！";
    static constexpr const char *kVolumeLowMessage = "打开铃声并调高音量，不错过新的语音通知！";
    static constexpr double kVolumeThreshold = 0.5;
    static constexpr int kMediaVolumeDelayMs = 300;

    // no-permission kinds of judgeJurisdictionWithBeginBlock
    static constexpr int kNoWorkbenchPermission = 0;
    static constexpr int kPermissionRequestFailed = 1;

    using NotificationStatesBlock = std::function<void(const QString &message, bool noticeHidden, bool goSettingHidden)>;
    using JudgeComplete = std::function<void(bool permitted, int noPermissionKind)>;

    explicit QNBaseWorkbenchViewModel(QObject *parent = nullptr);
    ~QNBaseWorkbenchViewModel() override;

    // Reads the entry table named by dataSourcePlistName() into dataList. Call once after
    // construction (a subclass's overrides are not reachable from the base constructor).
    void loadEntries();

    // Overridden by business lines.
    virtual QString dataSourcePlistName() const { return QString(); }
    virtual std::optional<QVariantMap> requestUserAuthParams() const { return std::nullopt; }
    virtual bool isNeedStoreId() const { return true; }
    // The store the entries work on; a business line whose store is not the session's own says
    // which. Default: the installed store-id source, else the session's pid.
    virtual QString currentStoreId() const;

    // The entries, typed.
    QList<std::shared_ptr<QNBaseWorkbenchModel>> entries() const;

    void judgeJurisdictionWithBeginBlock(std::function<void()> beginBlock, JudgeComplete complete);
    void requestUserAuthSuccessedDoingEventWithComplete(JudgeComplete complete);
    void requestUserAuthWithBeginBlock(std::function<void()> beginBlock, JudgeComplete complete);
    void requestUserAuthCompleteBlock(std::function<void(bool)> completeBlock);
    void setUpPermissionswithJurisdictionKeys(const QString &jurisdictionKeys, bool workBenchJurisdiction);
    // True when any ";"-separated part of `jurisdictionCode` occurs in `jurisdictionKeys`.
    static bool dealJurisdictionKeys(const QString &jurisdictionKeys, const QString &jurisdictionCode);

    bool isCanJumpWithModel(const QNBaseWorkbenchModel &model);
    bool isCanJump();
    bool isCanJumpWithJurisdictionCode(const QString &jurisdictionCode, const QString &itemTitle);
    bool hasPushAuth() const;

    void initPlugList();
    QVariantMap plustInitedList() const { return m_plustInitedList; }

    void judgeNotificationViewNeedShowStates();
    void judgeCloseEvent();
    // The system volume changed (the platform layer reports it).
    void systemVolumeDidChange();
    // The application became active again (also observed by the view model itself).
    void applicationDidBecomeActive();
    bool isRemovedNotification() const { return m_isRemovedNotification; }

    QString notificationViewMessage() const { return m_notificationViewMessage; }
    bool notificationViewStates() const { return m_notificationViewStates; }
    bool goSettingBtnStates() const { return m_goSettingBtnStates; }
    NotificationStatesBlock notificationViewStatesBlock;

    bool isSolutionOverdue() const;

    // Device answers the notice bar needs; the UI installs the real ones at launch.
    struct DeviceHooks
    {
        std::function<bool()> isAllowedNotification;
        std::function<double()> outputVolume;
        std::function<double()> mediaVolume;
    };
    static void setDeviceHooks(DeviceHooks hooks);
    static DeviceHooks deviceHooks();
    // How this layer shows a toast (type 2, 2 seconds, touches pass). Default: the toast seam.
    static void setToastHandler(std::function<void(const QString &)> handler);
    static bool hasToastHandler();
    // The chosen store id; default the session's pid.
    static void setStoreIdSource(std::function<QString()> source);

protected:
    void toast(const QString &message) const;
    // Where a bundle table of that name is read from (tests point it elsewhere).
    virtual QString bundleTablePath(const QString &resourceName) const;

private:
    void judgeMediaVolumeShowStates();
    void reportNotificationStates();

    QString m_notificationViewMessage;
    // Whether the user's rights were read: until then no entry is refused as not granted (an
    // unread answer is no answer that the right is missing).
    bool m_rightsRead = false;
    bool m_notificationViewStates = true;
    bool m_goSettingBtnStates = true;
    bool m_isRemovedNotification = false;
    QVariantMap m_plustInitedList;
};
