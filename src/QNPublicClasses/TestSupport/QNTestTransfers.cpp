#include "QNTestTransfers.h"

#include "PZNetworkServiceManager.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

int QNTestTransfers::running()
{
    // A reply is the client's child until it is deleted after its answer was delivered.
    const auto replies = PZNetworkServiceManager::sharedManager().normalManager()->findChildren<QNetworkReply *>(
        QString(), Qt::FindDirectChildrenOnly);
    int count = 0;
    for (const QNetworkReply *reply : replies)
        count += reply->isRunning() ? 1 : 0;
    return count;
}
