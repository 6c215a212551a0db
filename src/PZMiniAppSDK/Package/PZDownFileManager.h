#pragma once
// Download, digest check, unpacking and record of one package answer. The package's MD5 is
// compared (letter case aside) before anything is unpacked; the record is stored only after a
// good unpacking, so a failed one leaves the previous package and record in force. A good
// unpacking deletes the zip and posts "PZDownFileComplete". Class operations only; GUI thread.

#include <QString>
#include <QVariantMap>

#include <optional>

inline constexpr const char *scanDebug = "scanDebug";
inline constexpr const char *PZDownFileCompleteNotification = "PZDownFileComplete";

class PZDownFileManager
{
public:
    static void downloadZipWithResponseDic(const QVariantMap &response);
    // True when every entry was unpacked; `error` (Chinese) tells why not.
    static bool unzipPackageWithFilePath(const QString &zipPath, const QString &destination, QString *error = nullptr);
    static QString calculateFileMd5WithFilePath(const QString &path);
    static void obtainZipSubsetWithFilePath(const QString &folder);
};
