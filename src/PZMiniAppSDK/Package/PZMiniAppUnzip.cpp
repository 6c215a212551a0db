#include "PZMiniAppUnzip.h"

#include "QNZipReader.h"

namespace {
// A mini-app is a handful of pages and pictures: far below the reader's general caps.
constexpr int kMiniAppMaxEntries = 2000;
constexpr qint64 kMiniAppMaxBytes = qint64(64) * 1024 * 1024;
} // namespace

namespace PZMiniAppUnzip {
bool extract(const QString &zipPath, const QString &destination, QString *error)
{
    QNZipLimits limits;
    limits.maxEntries = kMiniAppMaxEntries;
    limits.maxTotalBytes = kMiniAppMaxBytes;
    const QNZipReader::Result result = QNZipReader::extract(zipPath, destination, limits);
    if (!result.ok && error)
        *error = result.error.isEmpty() ? QStringLiteral("安装包解压失败") : result.error;
    return result.ok;
}
} // namespace PZMiniAppUnzip
