#include "ECPluginInitialize.h"

#include "ECService.h"
#include "QNString.h"

#include <QJsonObject>

namespace {

// The id as the server may send it: text or a whole number; "" for anything else.
QString ecPluginStoreIdText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return QString();
}

} // namespace

void ECPluginInitialize::requestStoreInfoSuccessBlock(std::function<void(const QString &)> success,
                                                      std::function<void(const QString &)> error)
{
    ECService::postWithUrl(
        QString::fromLatin1(PluginStoreInfoPath), QString(), {},
        [success, error](const QNResponse &response) {
            const QString id = ecPluginStoreIdText(response.data.toObject().value(QStringLiteral("id")));
            if (QNString::isEmpty(id) || id == QLatin1String("<null>") || id == QLatin1String("(null)")) {
                if (error)
                    error(response.message);
                return;
            }
            if (success)
                success(id);
        },
        [error](const QNResponse &response, const PZNetworkError &) {
            if (error)
                error(response.message);
        });
}
