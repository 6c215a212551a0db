#pragma once
// File downloads of the media-centre SDK, streamed to disk with progress. With the suggested
// name, the destination is a folder and the server's name is reduced to a base name inside it
// and made unique. Start on the GUI thread; success and failure run there.

#include <QString>
#include <QUrl>
#include <functional>

class PZMediaCenterDownload
{
public:
    using ProgressBlock = std::function<void(double fraction)>;
    using SuccessBlock = std::function<void(const QUrl &fileUrl)>;
    using FailureBlock = std::function<void(const QString &message)>;

    static void downloadFileWithUrl(const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                    ProgressBlock progress, SuccessBlock success, FailureBlock failure);
    static void downloadFileWithUrl(const QString &url, const QString &saveToPath, ProgressBlock progress,
                                    SuccessBlock success, FailureBlock failure);
};
