#pragma once
// One entry of the test tools' list: its text, its picture and the kind that decides what a tap
// does. Widgets-free value type.

#include <QString>

class SESettingLogModel
{
public:
    enum Kind : qint64 {
        SwitchEnvironment = 0,
        MemoryMonitor = 1,
        NetworkLog = 2,
        AppLog = 3,
        OverPowerMode = 4,
        ClearMiniAppPackage = 5,
        DownloadMiniAppPackage = 6,
        SubEnvironmentHeaders = 7,
        // The page performance panel over the page the list was opened on.
        PagePerformance = 8,
    };

    QString title;
    QString image;
    qint64 settingLogType = SwitchEnvironment;

    bool operator==(const SESettingLogModel &) const = default;
};
