#pragma once
// Keeps every mini program's package on the device up to date: asks the container's server for
// the newest version, compares it with the answer cached after the last good download, and when
// it differs (or the package folder is gone) downloads the archive into the package folder,
// checks its MD5 digest before anything is unpacked, has the app unpack it, and tells an open
// page through PZPPackageDidDownloadNotification. Class operations; no state of its own beyond
// the user defaults (cached answers, the environment marker) and the globals' table of running
// downloads. Main thread.

#include "PZPApp.h"

#include <QString>
#include <QVariantMap>

inline constexpr char PZPPackageDidDownloadNotification[] = "PZPPackageDidDownloadNotification";

class PZPPackageManager
{
public:
    static void downloadPackageWithApp(const PZPAppPtr &app);
    // `order` is the version answer's data; the download serves `app`.
    static void downloadZipWithResponseDic(const QVariantMap &order, const PZPAppPtr &app);
    // 32 lower-case hexadecimal digits, or "" when nothing exists at the path.
    static QString calculateFileMd5WithFilePath(const QString &filePath);
    static void unZipArchiveWithFilePath(const QString &filePath, const QString &destination);
    static void obtainZipSubsetWithFilePath(const QString &folderPath);

    // Whether a download's digest matches the server's (letters in either case).
    static bool digestMatches(const QString &digest, const QString &md5Key);
    // Whether a version answer asks for a download: another id than the cached one, or the
    // same real version while its package is not on disk.
    static bool needsDownload(qint64 serverId, qint64 cachedId, bool packageOnDisk);
    // The cached answer's "id" of an app (0 when nothing is cached).
    static qint64 cachedVersionId(const QString &appId);
};
