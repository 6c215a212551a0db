#include "QNAlertSortManager.h"

QNAlertSortManager &QNAlertSortManager::sharedManager()
{
    static QNAlertSortManager instance;
    return instance;
}

void QNAlertSortManager::setCanAlertVersionUpdate(bool value)
{
    m_canAlertVersionUpdate = value;
    versionGate();
}

void QNAlertSortManager::setNeedAlertVersionUpdate(bool value)
{
    m_needAlertVersionUpdate = value;
    versionGate();
}

void QNAlertSortManager::setCanAlertAdvertRemind(bool value)
{
    m_canAlertAdvertRemind = value;
    advertGate();
}

void QNAlertSortManager::setNeedAlertAdvertRemind(bool value)
{
    m_needAlertAdvertRemind = value;
    advertGate();
}

void QNAlertSortManager::versionGate()
{
    if (m_canAlertVersionUpdate && m_needAlertVersionUpdate && m_alertVersionUpdateBlock) {
        // A copy: the block may replace itself (or clear the flags) while it runs.
        const AlertBlock block = m_alertVersionUpdateBlock;
        block();
    }
}

void QNAlertSortManager::advertGate()
{
    if (m_canAlertAdvertRemind && m_needAlertAdvertRemind && m_alertAdvertRemindBlock) {
        const AlertBlock block = m_alertAdvertRemindBlock;
        block();
    }
}

void QNAlertSortManager::resetForTesting()
{
    m_canAlertVersionUpdate = m_needAlertVersionUpdate = false;
    m_canAlertAdvertRemind = m_needAlertAdvertRemind = false;
    m_alertVersionUpdateBlock = nullptr;
    m_alertAdvertRemindBlock = nullptr;
}
