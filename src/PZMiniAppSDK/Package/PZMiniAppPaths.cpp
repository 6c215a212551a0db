/*
 * Splits a page address into its path and JSON parameters, and turns page paths into app keys so
 * that one batch publish check covers them.
 */
#include "PZMiniAppPaths.h"

#include "PZFileManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace PZMiniAppPaths {

Address parseAddress(const QString &address)
{
    const QStringList pieces = address.split(QLatin1Char('?'));
    Address parsed;
    parsed.path = pieces.first();
    parsed.path.remove(QStringLiteral("pz://"));
    if (pieces.size() >= 2) {
        QString text = pieces.at(1);
        text.remove(QStringLiteral("parameter="));
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        // Text that is no JSON object, such as an array or broken JSON, leaves the parameters
        // unset, while {} gives an empty map.
        if (document.isObject())
            parsed.parameters = document.object().toVariantMap();
    }
    return parsed;
}

QStringList appKeysForPaths(const QStringList &paths)
{
    QStringList keys;
    for (const QString &path : paths) {
        if (path == QLatin1String("payment/index"))
            keys.append(QStringLiteral("PluginPaymentManagement"));
    }
    return keys;
}

void updatePublishWithPaths(const QStringList &paths)
{
    const QStringList keys = appKeysForPaths(paths);
    if (!keys.isEmpty())
        PZFileManager::getPublishNewestVersionAppKeys(keys);
}

} // namespace PZMiniAppPaths
