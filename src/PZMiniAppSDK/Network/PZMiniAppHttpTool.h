#pragma once
// The SDK's own HTTP client for its publishing server: a JSON POST answered in a small envelope
// and the download of a package file, apart from the app's network engine (no token, sign or
// common parameters). One shared instance with its two sessions, made on first use: posts run
// at most 5 at once, downloads at most 3 (a request past the limit waits its turn). A package
// is refused past 64 MB while it arrives, so a hostile server cannot fill memory and disk.
// Requests start and answer on the GUI thread.

#include <QByteArray>
#include <QJsonValue>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QNetworkAccessManager;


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
    // An upload's file; nothing of the SDK sets them.
    QUrl fileUrl;
    QString fileName;
    QByteArray fileDatas;
    QString mimeType;
    std::function<void(qint64 completed, qint64 expected)> progress;
    std::function<void(const PZResponse &)> success;
    // The answer when one arrived, and the transport's error text when the request failed.
    std::function<void(const std::optional<PZResponse> &, const std::optional<QString> &error)> failure;
};

// One request of the tool: waiting for its session's turn, then running. cancel() ends it
// either way (a waiting one answers its failure at once, a running one is aborted and answers
// as its session's failure). Deleted once it has answered.
class PZMiniAppTask : public QObject
{
    Q_OBJECT
public:
    explicit PZMiniAppTask(QObject *parent) : QObject(parent) {}
    bool isRunning() const { return !m_reply.isNull(); }
    void cancel();

private:
    friend class PZMiniAppHttpTool;
    QPointer<QNetworkReply> m_reply;
    std::function<void()> m_start;
    std::function<void()> m_cancelWaiting;
    bool m_done = false;
};

class PZMiniAppHttpTool : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNormalOperations = 5;
    static constexpr int kDownloadOperations = 3;

    static PZMiniAppHttpTool &sharedPZMiniAppHttpTool();
    // Starts the request, or queues it while its session is full; the task is deleted once it
    // has answered.
    static PZMiniAppTask *requestWithModel(const PZRequest &request);
    // Requests of a session running now and waiting (tests, diagnostics).
    int runningCount(unsigned methodType) const;
    int waitingCount(unsigned methodType) const;
    // The body fields of the SDK's service: version, system, device and package id around
    // `param`; and the tracking fields with `params` added over them.
    static QVariantMap settingBasicParams(const QVariant &param);
    static QVariantMap settingBasiDotParams(const QVariantMap &params);
    static void responseJson(const std::optional<QJsonObject> &answer, const PZRequest &request,
                             const std::optional<QString> &error);
    // A package larger than this is refused while it arrives.
    static constexpr qint64 kMaxPackageBytes = 64LL * 1024 * 1024;
    // Sees every record requestWithModel() is handed, before it runs (tests).
    static void setRequestObserverForTesting(std::function<void(const PZRequest &)> observer);

private:
    struct Session
    {
        int running = 0;
        QList<QPointer<PZMiniAppTask>> waiting;
    };
    PZMiniAppHttpTool();
    QNetworkAccessManager *normalManager();
    QNetworkAccessManager *downloadManager();
    Session &session(unsigned methodType);
    const Session &session(unsigned methodType) const;
    void enqueue(PZMiniAppTask *task, unsigned methodType);
    void finished(PZMiniAppTask *task, unsigned methodType);
    QNetworkReply *startPost(const PZRequest &request);
    QNetworkReply *startDownload(const PZRequest &request);
    QNetworkAccessManager *m_normal = nullptr;
    QNetworkAccessManager *m_download = nullptr;
    Session m_posts;
    Session m_downloads;
};

class PZMiniAppNetWorkService
{
public:
    using Success = std::function<void(const PZResponse &)>;
    using Failure = std::function<void(const std::optional<PZResponse> &, const std::optional<QString> &)>;
    // The one builder both calls go through: a new request record of these values (the
    // parameters only for a post; the recycle flag is not kept), run by the tool.
    static PZMiniAppTask *requestWithUrl(const QString &url, const QString &saveToPath, bool isUseSuggestedFilename,
                                         bool isNeedAutoRecycle, unsigned methodType, unsigned requestType,
                                         unsigned responseType, const QVariantMap &params,
                                         std::function<void(qint64, qint64)> progress, Success success, Failure fail);
    // `path` is appended to the server address as it is.
    static PZMiniAppTask *postWithUrl(const QString &path, const QVariantMap &params,
                                      std::function<void(const PZResponse &)> success,
                                      std::function<void(const std::optional<PZResponse> &, const std::optional<QString> &)> fail);
    static PZMiniAppTask *downloadWithUrl(const QString &url, const QString &saveToPath, bool isUseSuggestedFilename,
                                          std::function<void(qint64, qint64)> progress,
                                          std::function<void(const PZResponse &)> success,
                                          std::function<void(const std::optional<PZResponse> &, const std::optional<QString> &)> fail);
};
