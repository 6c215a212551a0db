#pragma once
// The data module's face to the mediator (target name "VAVIrezorir_Data"). Each action pushes
// one page by class name from the page given as "superController" (nothing happens without one,
// and nothing is returned): the store data hub (with the caller's dictionary, or only "bizType"
// 1 for the guide's own performance), the guide performance and task pages, the reward pages
// and the group leader's data page. A page the app does not carry yet shows the house's
// missing-page fallback. Keeps no state; a new object per call. GUI thread.

#include <QObject>
#include <QVariantMap>

class Target_VAVIrezorir_Data : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE Target_VAVIrezorir_Data() = default;

    Q_INVOKABLE void Action_MainTabBarController(const QVariantMap &params);
    Q_INVOKABLE void Action_PerformanceController(const QVariantMap &params);
    Q_INVOKABLE void Action_MyPerformanceController(const QVariantMap &params);
    Q_INVOKABLE void Action_DataTabVC(const QVariantMap &params);
    Q_INVOKABLE void Action_TaskStatistical(const QVariantMap &params);
    Q_INVOKABLE void Action_SettLementAccount(const QVariantMap &params);
    Q_INVOKABLE void Action_RewardAccountDetail(const QVariantMap &params);
    Q_INVOKABLE void Action_SettlementRecord(const QVariantMap &params);
};
