#pragma once
// The process-wide list of print set-up actions that business modules register for the
// account centre's "打印设置" entry: none hides the entry, one runs on a tap, several are offered
// as a list of their titles. Lives as long as the process and only grows. GUI thread.

#include "QNPrintSetupItem.h"

#include <QList>

class QNPrintSetupManager
{
public:
    static QNPrintSetupManager &sharedManager();
    QNPrintSetupManager(const QNPrintSetupManager &) = delete;
    QNPrintSetupManager &operator=(const QNPrintSetupManager &) = delete;

    static void addPrintSetupItemWithTitle(const QString &title, std::function<void()> actionBlock);
    // In order of registration.
    const QList<QNPrintSetupItem> &items() const { return m_items; }

private:
    QNPrintSetupManager() = default;
    QList<QNPrintSetupItem> m_items;
};
