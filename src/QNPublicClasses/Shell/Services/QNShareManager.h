#pragma once
// The messaging-platform share manager as far as the shell uses it: registering the app and
// taking back the platform's callbacks. The desktop build has no messaging-platform SDK, so a
// registration is only remembered (and answers false) and no URL or universal link is taken.
// One instance; main thread.

#include <QString>
#include <QUrl>
#include <QVariant>

class QNShareManager
{
public:
    static QNShareManager &sharedQNShareManager();

    // An empty universal link is replaced by the environment's one.
    bool registerApp(const QString &appId, const QString &universalLink);
    bool handleOpenUrl(const QUrl &url);
    bool handleOpenUniversalLink(const QVariant &userActivity);

    QString registeredAppId() const { return m_appId; }
    QString registeredUniversalLink() const { return m_universalLink; }
    int registrations() const { return m_registrations; }
    void resetForTesting();

private:
    QNShareManager() = default;
    QString m_appId;
    QString m_universalLink;
    int m_registrations = 0;
};
