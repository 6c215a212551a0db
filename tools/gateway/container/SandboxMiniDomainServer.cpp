/*
 * Answers plain requests under one path prefix with echoed, canned or computed responses. Both
 * handles() and claims() test that prefix, claims() only for requests not marked as API calls.
 * Then answer() cuts the prefix off and tries the routes in turn: the first match returns, and a
 * path that matches none ends in the JSON 404. Nothing is kept between requests, so a response
 * depends on the request alone.
 */
#include "SandboxMiniDomainServer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kMiniDomainPrefix = QStringLiteral("/miniDomain/");

SandboxAnswer miniDomainJson(int status, const QJsonObject &object)
{
    return SandboxAnswer(status, QJsonDocument(object).toJson(QJsonDocument::Compact), QByteArrayLiteral("application/json"));
}
} // namespace

// Byte i is (i * 31 + 7) mod 256: 7, 38, 69 and so on, with i = 8 giving 255 and i = 9 wrapping to
// 30. As 31 is odd, the pattern repeats only after 256 bytes, so a shifted or cut download shows
// up in a comparison.
QByteArray SandboxMiniDomainServer::downloadBytes()
{
    QByteArray bytes(kDownloadSize, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31 + 7) & 0xff);
    return bytes;
}

bool SandboxMiniDomainServer::handles(const QString &route) const
{
    return route.startsWith(kMiniDomainPrefix);
}

bool SandboxMiniDomainServer::claims(const RequestContext &request) const
{
    return !request.isApi && request.path.startsWith(kMiniDomainPrefix);
}

SandboxAnswer SandboxMiniDomainServer::answer(const RequestContext &request)
{
    // "/miniDomain/status/404" becomes "status/404" here. This relies on the path starting with
    // the prefix, as claims() checks.
    const QString route = request.path.mid(kMiniDomainPrefix.size());
    if (route == QLatin1String("echo")) {
        QJsonObject headers;
        for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it)
            headers.insert(it.key(), it.value());
        QJsonObject query;
        for (auto it = request.query.cbegin(); it != request.query.cend(); ++it)
            query.insert(it.key(), it.value());
        SandboxAnswer answer = miniDomainJson(200, QJsonObject{{QStringLiteral("method"), request.method},
                                                               {QStringLiteral("path"), request.path},
                                                               {QStringLiteral("headers"), headers},
                                                               {QStringLiteral("query"), query},
                                                               {QStringLiteral("body"), QString::fromUtf8(request.body)}});
        answer.headers.append({QByteArrayLiteral("Set-Cookie"), QByteArrayLiteral("pzp_echo=1; Path=/")});
        return answer;
    }
    if (route.startsWith(QLatin1String("status/"))) {
        bool ok = false;
        // "status/404" gives 404. An empty or non-numeric code leaves ok false and, like 199 or
        // 600, is answered with 400.
        const int status = route.mid(7).toInt(&ok);
        if (!ok || status < 200 || status > 599)
            return miniDomainJson(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("bad status")}});
        return miniDomainJson(status, QJsonObject{{QStringLiteral("status"), status}});
    }
    if (route == QLatin1String("type")) {
        QString type = request.query.value(QStringLiteral("type"), QStringLiteral("text/plain"));
        if (request.query.contains(QStringLiteral("charset")))
            type += QStringLiteral(";charset=") + request.query.value(QStringLiteral("charset"));
        // The text is sent as UTF-8 whatever charset is named; the charset changes only the
        // header.
        return SandboxAnswer(200, request.query.value(QStringLiteral("body")).toUtf8(), type.toUtf8());
    }
    if (route.startsWith(QLatin1String("download/"))) {
        const QString type = request.query.value(QStringLiteral("type"), QStringLiteral("application/octet-stream"));
        // The name after "download/" is not looked at: each name gets the same bytes.
        return SandboxAnswer(200, downloadBytes(), type.toUtf8());
    }
    if (route == QLatin1String("upload")) {
        // A form with no part is still a form.
        if (!request.multipart && !request.headers.value(QStringLiteral("content-type")).startsWith(QLatin1String("multipart/form-data")))
            return miniDomainJson(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("not multipart")}});
        QJsonObject fields;
        QJsonArray files;
        for (const RequestContext::FormPart &part : request.formParts) {
            if (part.filename.isEmpty()) {
                // A part without a file name counts as a text field. If a field name repeats, the
                // last value wins, while files go into an array and keep repeats.
                fields.insert(part.field, QString::fromUtf8(part.content));
                continue;
            }
            files.append(QJsonObject{
                {QStringLiteral("field"), part.field},
                {QStringLiteral("filename"), part.filename},
                {QStringLiteral("contentType"), part.contentType},
                {QStringLiteral("size"), part.content.size()},
                {QStringLiteral("md5"), QString::fromLatin1(QCryptographicHash::hash(part.content, QCryptographicHash::Md5).toHex())}});
        }
        return miniDomainJson(200, QJsonObject{{QStringLiteral("fields"), fields}, {QStringLiteral("files"), files}});
    }
    if (route == QLatin1String("slow")) {
        // Text that is no number reads as 0, so the answer comes at once; 90000 is cut to 60000
        // below. Without a pause function there is no wait, and a pause that returns true ends in
        // the 503.
        const int ms = request.query.value(QStringLiteral("ms"), QStringLiteral("5000")).toInt();
        if (request.pause && request.pause(qBound(0, ms, 60000)))
            return SandboxAnswer(503, QByteArrayLiteral("stopped"), QByteArrayLiteral("text/plain"));
        return miniDomainJson(200, QJsonObject{{QStringLiteral("slow"), true}});
    }
    return miniDomainJson(404, QJsonObject{{QStringLiteral("error"), QStringLiteral("no such route")}});
}
