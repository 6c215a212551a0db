#pragma once
// The SDK's process-wide state: the started app key, the host's user data, the running
// downloads by expected digest, the last page's parameters and folder, and the host's
// extension APIs (API name to class name). One shared instance; GUI thread only.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class PZMiniAppGlobal
{
public:
    static PZMiniAppGlobal &sharedPZMiniAppGlobal();

    QString appKey;
    QVariantMap userData;
    // Expected digest to the running download (its reply); entered at its first progress.
    QHash<QString, QPointer<QObject>> dowloadingTasks;
    QVariantMap businessParams;
    QString distFileName;
    QHash<QString, QString> extensionApiDic;

    void clean();

private:
    PZMiniAppGlobal() = default;
};

// The host's extension APIs: API name to the host class that answers it.
class PZMiniAppExtension
{
public:
    // A later name replaces the earlier; an empty class name removes it; an empty name is ignored.
    static void registerExtensionAPI(const QString &apiKey, const QString &className);
};

class PZMiniAppTool
{
public:
    // The desktop has no bottom safe area.
    static bool isIPhoneX() { return false; }
};
