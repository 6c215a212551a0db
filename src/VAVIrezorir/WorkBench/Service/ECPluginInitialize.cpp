/*
 * Posts one request and turns its answer into exactly one of two outcomes, a usable store id or an
 * error message.
 */
#include "ECPluginInitialize.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonObject>

void ECPluginInitialize::requestStoreInfoSuccessBlock(std::function<void(const QString &)> success,
                                                      std::function<void(const QString &)> error)
{
    ECService::postWithUrl(
        QString::fromLatin1(PluginStoreInfoPath), QString(), {},
        [success, error](const QNResponse &response) {
            const QString id = QNModelMapper::textOf(response.data.toObject().value(QStringLiteral("id")));
            // A null that was turned into text on its way would otherwise pass as an id, so both
            // spellings are refused.
            if (QNString::isEmpty(id) || id == QLatin1String("<null>") || id == QLatin1String("(null)")) {
                if (error)
                    error(response.message);
                return;
            }
            if (success)
                success(id);
        },
        [error](const QNResponse &response, const PZNetworkError &) {
            // Either callback may be empty; calling an empty std::function would throw.
            if (error)
                error(response.message);
        });
}
