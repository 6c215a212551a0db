#pragma once
// The SDK's own HTTP client for its publishing server: a JSON POST answered in a small envelope
// and the download of a package file, apart from the app's network engine (no token, sign or
// common parameters). One shared instance with its two sessions, made on first use; requests
// start and answer on the GUI thread.

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

struct PZResponse
{
    QString errcode;
    QString message;
    QString globalTicket;
    QString monitorTrackId;
    QJsonValue data;
    bool succeed = false; // errcode is exactly "0"
    QString saveFullPath;

    // The envelope's fields by name; a numeric errcode counts as its decimal text.
    static PZResponse fromJson(const QJsonObject &answer);
};

struct PZRequest
{
    enum Method : unsigned { Post = 1, Download = 3 };

    QString url;
    bool isUseSuggestedFilename = false;
    QString saveToPath;
    unsigned methodType = Post;
    unsigned requestType = 1;
    unsigned responseType = 1;
    QVariantMap params;
    std::function<void(qint64 completed, qint64 expected)> progress;
    std::function<void(const PZResponse &)> success;
    // The answer when one arrived, and the transport's error text when the request failed.
    std::function<void(const std::optional<PZResponse> &, const std::optional<QString> &error)> failure;
};

class PZMiniAppHttpTool : public QObject
{
    Q_OBJECT
public:
    static PZMiniAppHttpTool &sharedPZMiniAppHttpTool();
    // Starts the request; the reply is the running task (deleted once it has answered).
    static QNetworkReply *requestWithModel(const PZRequest &request);
    static void responseJson(const std::optional<QJsonObject> &answer, const PZRequest &request,
                             const std::optional<QString> &error);
    // A package larger than this is refused while it arrives.
    static constexpr qint64 kMaxPackageBytes = 64LL * 1024 * 1024;

private:
    PZMiniAppHttpTool();
    QNetworkAccessManager *normalManager();
    QNetworkAccessManager *downloadManager();
    QNetworkAccessManager *m_normal = nullptr;
    QNetworkAccessManager *m_download = nullptr;
};

class PZMiniAppNetWorkService
{
public:
    // `path` is appended to the server address as it is.
    static QNetworkReply *postWithUrl(const QString &path, const QVariantMap &params,
                                      std::function<void(const PZResponse &)> success,
                                      std::function<void(const std::optional<PZResponse> &, const std::optional<QString> &)> fail);
    static QNetworkReply *downloadWithUrl(const QString &url, const QString &saveToPath, bool isUseSuggestedFilename,
                                          std::function<void(qint64, qint64)> progress,
                                          std::function<void(const PZResponse &)> success,
                                          std::function<void(const std::optional<PZResponse> &, const std::optional<QString> &)> fail);
};
