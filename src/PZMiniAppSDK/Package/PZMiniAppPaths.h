#pragma once
// Page addresses and the page-path-to-app table of the SDK entry. GUI thread.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace PZMiniAppPaths {
struct Address
{
    QString path;
    std::optional<QVariantMap> parameters;
};
// "pz://<path>?parameter=<JSON>": "pz://" and "parameter=" removed as text, no percent-decoding.
Address parseAddress(const QString &address);
// The app keys the table holds for `paths`, in order (twice when a path comes twice).
QStringList appKeysForPaths(const QStringList &paths);
// One batch check of those app keys; none when the table holds none of the paths.
void updatePublishWithPaths(const QStringList &paths);
} // namespace PZMiniAppPaths
