#pragma once
// The held-request list of the token gate and the recycling registry: running transfers kept
// under the request name of the page that started them, so the page can cancel them all.
// Main thread only.

#include "PZNetworkRequestModel.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class QNetworkReply;

class PZNetworkOperateManager
{
public:
    static PZNetworkOperateManager &shared();

    static void cachedRequestForTokenExpire(const PZNetworkRequestModelPtr &model);
    static void removeCachedRequestForTokenExpire();
    static QList<PZNetworkRequestModelPtr> cachedRequestsForTokenExpire();

    static void cacheSessionTask(QNetworkReply *task, const PZNetworkRequestModelPtr &model);
    static void removeCacheSessionTask(QNetworkReply *task, const PZNetworkRequestModelPtr &model);
    static void stopAllCacheSessionTaskWithRequestVCName(const QString &requestVCName);
    static void stopAllCacheSessionTask();

    static int cachedTaskCount(const QString &requestVCName);
    static bool hasCachedTasks(const QString &requestVCName);

private:
    PZNetworkOperateManager() = default;
    QList<PZNetworkRequestModelPtr> m_held;
    QHash<QString, QList<QPointer<QNetworkReply>>> m_running;
};
