/*
 * Sorts a request into a file route by its path and method, then answers it from the fixtures
 * folder or, for an upload, from the request's own parts. filesRoute() makes that choice for both
 * isFileRequest() and answer(), so a request that was claimed is answered by the same branch.
 * Names cut from a path pass filesPlainName() before they are joined to a folder. Nothing is kept
 * between requests, and a fixture file is read again for each answer.
 */
#include "SandboxFiles.h"

#include "SandboxAccountServer.h"
#include "SandboxGateway.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <optional>

namespace {

enum class FilesRoute { None, Download, PrintPreview, Upload, Web };

// The method is part of the match: a POST to a download path ends as None and is left unclaimed.
// Only the resources test uses the route key, so that those pages are found with or without the
// "/manageapp" prefix; the other tests look at the path as sent.
FilesRoute filesRoute(const RequestContext &request)
{
    if (request.isApi)
        return FilesRoute::None;
    const QString &path = request.path;
    const bool get = request.method == QLatin1String("GET");
    if (path.startsWith(QLatin1String(SandboxGateway::DownloadPrefix)) && get)
        return FilesRoute::Download;
    if (path.startsWith(QLatin1String(SandboxGateway::PrintPreviewPrefix)) && get)
        return FilesRoute::PrintPreview;
    // The media centre's development file host posts to "<host>file/upload".
    if ((path == QLatin1String(SandboxGateway::UploadPath) || path == QLatin1String("/file/upload"))
        && request.method == QLatin1String("POST"))
        return FilesRoute::Upload;
    if ((path.startsWith(QLatin1String(SandboxGateway::WebPrefix)) || path.startsWith(QLatin1String(SandboxGateway::BIPrefix))
         || request.routeKey.startsWith(QLatin1String(SandboxGateway::ResourcesPrefix)))
        && get)
        return FilesRoute::Web;
    return FilesRoute::None;
}

// One file name from the request path: never a path of its own.
std::optional<QString> filesPlainName(const QString &name)
{
    // "a.pdf" passes; "..", "a/b" and "a\b" do not. An empty name is what remains when the path is
    // just the prefix, and it would otherwise point at the folder itself.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return std::nullopt;
    return name;
}

SandboxAnswer filesError(const QString &code, const QString &message, int status)
{
    SandboxAnswer answer = SandboxAnswer::json({{QStringLiteral("errcode"), code}, {QStringLiteral("errmsg"), message}});
    answer.status = status;
    return answer;
}

} // namespace

bool SandboxFiles::isFileRequest(const RequestContext &request)
{
    return filesRoute(request) != FilesRoute::None;
}

// Sees no method, so it accepts more than filesRoute() does; claims() goes by the request instead.
bool SandboxFiles::handles(const QString &routeKey) const
{
    return routeKey.startsWith(QLatin1String(SandboxGateway::DownloadPrefix))
        || routeKey.startsWith(QLatin1String(SandboxGateway::PrintPreviewPrefix))
        || routeKey == QLatin1String(SandboxGateway::UploadPath) || routeKey == QLatin1String("/file/upload")
        || routeKey.startsWith(QLatin1String(SandboxGateway::WebPrefix))
        || routeKey.startsWith(QLatin1String(SandboxGateway::BIPrefix))
        || routeKey.startsWith(QLatin1String(SandboxGateway::ResourcesPrefix));
}

SandboxAnswer SandboxFiles::answer(const RequestContext &request)
{
    switch (filesRoute(request)) {
    case FilesRoute::Download:
        return download(request, request.path);
    // Swaps the preview prefix for the download one, because download() cuts off exactly that
    // prefix to get the name.
    case FilesRoute::PrintPreview:
        return download(request, QLatin1String(SandboxGateway::DownloadPrefix)
                                     + request.path.mid(int(qstrlen(SandboxGateway::PrintPreviewPrefix))));
    case FilesRoute::Upload:
        return upload(request);
    case FilesRoute::Web:
        return webPage(request.path);
    case FilesRoute::None:
        break;
    }
    return filesError(QStringLiteral("404"), QStringLiteral("no such file"), 404);
}

SandboxAnswer SandboxFiles::download(const RequestContext &request, const QString &path) const
{
    // A refused name and an absent file get the same answer.
    const SandboxAnswer missing = filesError(QStringLiteral("404"), QStringLiteral("no such file"), 404);
    const std::optional<QString> name = filesPlainName(path.mid(int(qstrlen(SandboxGateway::DownloadPrefix))));
    if (!name)
        return missing;
    QFile file(QDir(m_fixturesDir).filePath(QStringLiteral("files/") + *name));
    if (!file.open(QIODevice::ReadOnly))
        return missing;
    SandboxAnswer answer{200, file.readAll(), QByteArrayLiteral("application/octet-stream")};
    const QByteArray suggested = request.query.contains(QStringLiteral("filename"))
        ? request.query.value(QStringLiteral("filename")).toUtf8()
        : name->toUtf8();
    answer.headers.append({QByteArrayLiteral("Content-Disposition"),
                           QByteArrayLiteral("attachment; filename=\"") + suggested + '"'});
    return answer;
}

SandboxAnswer SandboxFiles::upload(const RequestContext &request)
{
    if (!request.multipart)
        return filesError(QStringLiteral("400"), QStringLiteral("not a multipart form"), 400);
    QJsonObject fields;
    QJsonArray files;
    for (const RequestContext::FormPart &part : request.formParts) {
        // A part counts as a plain field only when it has neither a file name nor a content type.
        // A repeated field keeps its last value, while files are listed one by one in the order
        // sent.
        if (part.filename.isEmpty() && part.contentType.isEmpty()) {
            fields.insert(part.field, QString::fromUtf8(part.content));
            continue;
        }
        // The content is not sent back; its size and MD5 are enough to tell whether the bytes
        // arrived whole.
        files.append(QJsonObject{
            {QStringLiteral("name"), part.name},
            {QStringLiteral("filename"), part.filename},
            {QStringLiteral("contentType"), part.contentType},
            {QStringLiteral("size"), part.content.size()},
            {QStringLiteral("md5"), QString::fromLatin1(QCryptographicHash::hash(part.content, QCryptographicHash::Md5).toHex())}});
    }
    // A header that was not sent gives null, which keeps it apart from one sent empty.
    const QJsonValue accessKey = request.headers.contains(QStringLiteral("accesskey"))
        ? QJsonValue(request.headers.value(QStringLiteral("accesskey")))
        : QJsonValue();
    return SandboxAnswer::json({{QStringLiteral("errcode"), QStringLiteral("0")},
                                {QStringLiteral("fields"), fields},
                                {QStringLiteral("files"), files},
                                {QStringLiteral("accessKey"), accessKey}});
}

SandboxAnswer SandboxFiles::webPage(const QString &path) const
{
    const SandboxAnswer missing{404, QByteArrayLiteral("<html><body>not found</body></html>"),
                                QByteArrayLiteral("text/html;charset=utf-8")};
    // Every BI dashboard address (base/pid/storeId) is answered by one stand-in page.
    const QString key = SandboxAccountServer::routeKey(path);
    // "/manageapp/resources/a.html" has the key "/resources/a.html", gives "a.html" and opens
    // "web/a.html". A path that matches no earlier case is taken to start with the web prefix,
    // which filesRoute() has made sure of.
    const std::optional<QString> name = path.startsWith(QLatin1String(SandboxGateway::BIPrefix))
        ? std::optional<QString>(QStringLiteral("bi.html"))
        : key.startsWith(QLatin1String(SandboxGateway::ResourcesPrefix))
        ? filesPlainName(key.mid(int(qstrlen(SandboxGateway::ResourcesPrefix))))
        : filesPlainName(path.mid(int(qstrlen(SandboxGateway::WebPrefix))));
    if (!name)
        return missing;
    QFile file(QDir(m_fixturesDir).filePath(QStringLiteral("web/") + *name));
    if (!file.open(QIODevice::ReadOnly))
        return missing;
    return {200, file.readAll(), QByteArrayLiteral("text/html;charset=utf-8")};
}
