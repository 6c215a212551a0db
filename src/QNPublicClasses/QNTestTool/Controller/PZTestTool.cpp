/*
 * Puts a floating button over the delegate's main window, remembers the latest one, and starts the
 * entrance manager even when no button could be placed.
 */
#include "PZTestTool.h"

#include "PZTestToolWindow.h"
#include "SESwitchEntranceManager.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {
// The QPointer turns null when the main window destroys its button, so installedWindow() then
// returns nullptr.
QPointer<PZTestToolWindow> &testToolWindow()
{
    static QPointer<PZTestToolWindow> window;
    return window;
}
} // namespace

void PZTestTool::addTestMonitoringWithDelegate(QObject *delegate)
{
    addPropsForDelegate(delegate);
    SESwitchEntranceManager::SE_addSwitchEntrance();
}

void PZTestTool::addPropsForDelegate(QObject *delegate)
{
    if (!delegate)
        return;
    QWidget *mainWindow = nullptr;
    // An application delegate is whatever answers its main window.
    if (!QMetaObject::invokeMethod(delegate, "window", Qt::DirectConnection, Q_RETURN_ARG(QWidget *, mainWindow)) || !mainWindow)
        return;
    // Installing again over the same window keeps its button; another window gets a new one, which
    // becomes the remembered one.
    if (testToolWindow() && testToolWindow()->parentWidget() == mainWindow)
        return;
    testToolWindow() = getTestToolWindow(mainWindow);
}

PZTestToolWindow *PZTestTool::getTestToolWindow(QWidget *mainWindow) { return new PZTestToolWindow(mainWindow); }

PZTestToolWindow *PZTestTool::installedWindow() { return testToolWindow(); }

void PZTestTool::jumpToScreenVC() { SESwitchEntranceManager::jumpToScreenVC(); }
