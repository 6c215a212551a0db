#pragma once
// What the test tools' list offers and where the floating button opens nothing. The entries
// come from the enciphered table "PZTestTool_plist.pz": each "BasicLoadConfig" key switches its
// entries on by its presence alone; the sub-environment entry is there whenever the table reads.
// GUI thread.

#include "SESettingLogModel.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class SESwitchEntranceManager
{
public:
    // The table, or nothing when it is missing or unreadable.
    static std::optional<QVariantMap> loadPZTestToolDic();
    // Tests: read this table file in place of the bundled one (empty: the bundled one again).
    static void setTablePathForTesting(const QString &path);

    static bool judgeIsTestVerson() { return true; }

    // Installs the volume listener (with an action that does nothing) and the leak switch.
    static void SE_addSwitchEntrance();
    // Opens the tool list over the page on screen unless that page is one of ignoredPageNames().
    static void jumpToScreenVC();

    // The entries in list order, or nothing without a table.
    static std::optional<QList<SESettingLogModel>> analysisDatas();

    // Pages over which the button opens nothing: the tools' own pages, the app log's viewer
    // while it records, and the table's "needIgnoreVCNames".
    static QStringList ignoredPageNames();

    // The app log's first viewer page and its viewer pages, by the recorder's switch.
    static QString appLogListEntrance();
    static QStringList appLogListWhiteListNames();

    // Switches page-leak detection on when the table asks for it; the switch is installed by
    // the developer-tools module that owns the detection (none installed: nothing happens).
    static void openMemoryRuntime();
    static void setMemoryRuntimeSwitch(std::function<void(bool)> showMD);
    // The launch: from holdMemoryRuntime() on, openMemoryRuntime() only notes that it was asked
    // (the enciphered table is not read before the first scene is on screen);
    // releaseMemoryRuntime() then does what was asked.
    static void holdMemoryRuntime();
    static void releaseMemoryRuntime();
};
