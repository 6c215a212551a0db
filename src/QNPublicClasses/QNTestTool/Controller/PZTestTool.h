#pragma once
// Installs the test tools at launch: the floating button over the application delegate's main
// window (a delegate answers `window()`), then the volume listener and the leak switch.
// GUI thread.

class PZTestToolWindow;
class QWidget;
class QObject;

class PZTestTool
{
public:
    static void addTestMonitoringWithDelegate(QObject *delegate);
    static void addPropsForDelegate(QObject *delegate);
    // The button over `mainWindow`, which owns it.
    static PZTestToolWindow *getTestToolWindow(QWidget *mainWindow);
    // The button installed last, or nullptr (its window gone, or never installed).
    static PZTestToolWindow *installedWindow();
    static void jumpToScreenVC();
};
