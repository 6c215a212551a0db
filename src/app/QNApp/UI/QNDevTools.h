#pragma once
// The developer and test tools of development and test builds, in one place: their modules'
// registration before launch and their start at launch. A release build (QN_DEV_TOOLS off)
// compiles both to nothing and links none of the tools. GUI thread.

#include <QStringList>
#include <QVariantMap>

class QObject;
class QWidget;

namespace QNDevTools {
// Whether this build carries the tools.
bool compiledIn();
// Registers the tools' pages, targets and watchers.
void registerModules();
// The override login's server group (the launch's "overPowerBaseUrls" step).
void registerOverPowerBaseUrls();
// Starts the handling of a new environment choice (the launch's "environmentObserver" step).
void startEnvironmentChangeHandling(QObject *application, const QVariantMap &launchOptions);
// Installs the test-tool button over `delegate`'s main window, the volume listener and the
// leak switch (the launch's "testMonitor" step).
void installTestTools(QObject *delegate);
// A new performance overlay over `mainWindow`, owned by the caller (the launch's "marginView"
// step); none in a release build.
QWidget *makeMarginViewWindow(QWidget *mainWindow);
// The tools' stores (the page leak store) open and write nothing from holdStores() on: what
// they are told waits in memory, in order, until releaseStores(), and the enciphered tool table
// that switches leak detection on is read only then. The launch holds them before its first
// page is made and releases them once its first scene is on screen.
void holdStores();
void releaseStores();
}
