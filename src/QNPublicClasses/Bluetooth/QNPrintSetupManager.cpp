#include "QNPrintSetupManager.h"

QNPrintSetupManager &QNPrintSetupManager::sharedManager()
{
    static QNPrintSetupManager manager;
    return manager;
}

void QNPrintSetupManager::addPrintSetupItemWithTitle(const QString &title, std::function<void()> actionBlock)
{
    sharedManager().m_items.append(QNPrintSetupItem::itemWithTitle(title, std::move(actionBlock)));
}
