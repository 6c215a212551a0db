#pragma once
// Download, digest check, unpacking and record of one package answer. The package's MD5 is
// compared (letter case aside) before anything is unpacked; the record is stored only after a
// good unpacking, so a failed one leaves the previous package and record in force. A good
// unpacking deletes the zip and posts "PZDownFileComplete". Class operations only; GUI thread.

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

inline constexpr const char *scanDebug = "scanDebug";
inline constexpr const char *PZDownFileCompleteNotification = "PZDownFileComplete";

// What the screen shows of the debugging download: its start, each progress fraction (0 to 1),
// and its end (whether the file arrived). The SDK's UI part installs it; without one the
// download runs unseen.
struct PZDebugDownloadIndicator
{
    std::function<void()> started;
    std::function<void(double fraction)> progress;
    std::function<void(bool arrived)> finished;
};

class PZDownFileManager
{
public:
    // `debugDownload` only from the scanned debugging download: there, and only in a
    // development build with the developer tools, the digest "scanDebug" skips the digest test.
    // A server answer naming "scanDebug" is tested like any other (and so never unpacked).
    static void downloadZipWithResponseDic(const QVariantMap &response, bool debugDownload = false);
    // Whether this build carries the debugging download at all.
    static bool debugDownloadAvailable();
    static void setDebugDownloadIndicator(PZDebugDownloadIndicator indicator);
    // True when every entry was unpacked; `error` (Chinese) tells why not.
    static bool unzipPackageWithFilePath(const QString &zipPath, const QString &destination, QString *error = nullptr);
    static QString calculateFileMd5WithFilePath(const QString &path);
    static void obtainZipSubsetWithFilePath(const QString &folder);
};
