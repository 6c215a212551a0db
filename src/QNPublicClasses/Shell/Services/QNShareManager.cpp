#include "QNShareManager.h"

#include "QNConfig.h"

QNShareManager &QNShareManager::sharedQNShareManager()
{
    static QNShareManager instance;
    return instance;
}

bool QNShareManager::registerApp(const QString &appId, const QString &universalLink)
{
    m_appId = appId;
    m_universalLink = universalLink.isEmpty() ? QNConfig::sharedQNConfig().wxUniversalLink() : universalLink;
    ++m_registrations;
    return false;
}

bool QNShareManager::handleOpenUrl(const QUrl &) { return false; }
bool QNShareManager::handleOpenUniversalLink(const QVariant &) { return false; }

void QNShareManager::resetForTesting()
{
    m_appId.clear();
    m_universalLink.clear();
    m_registrations = 0;
}
