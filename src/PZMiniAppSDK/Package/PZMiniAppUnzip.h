#pragma once
// Unpacks a package archive into its app folder through the app's one safe zip reader: every
// entry is normalised, and "..", absolute paths, links and archives over the size and count
// caps are refused before anything is written. GUI thread (packages are small).

#include <QString>

namespace PZMiniAppUnzip {
// True when every entry was written; `error` (Chinese) tells why not.
bool extract(const QString &zipPath, const QString &destination, QString *error);
} // namespace PZMiniAppUnzip
