/*
 * Prepares a request and its body, and packs or unpacks gzip data through zlib. GET, HEAD and
 * DELETE carry the parameters in the query; other methods get a compact JSON body, compressed on
 * demand. An empty byte array means there is no body to send, while an empty optional means
 * failure.
 */
#include "StatisticsRequestSerializer.h"

#include "PZSOJSONUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <zlib.h>

std::optional<QByteArray> StatisticsRequestSerializer::requestBySerializingRequest(QNetworkRequest &request,
                                                                                   const QByteArray &method,
                                                                                   const QVariant &parameters,
                                                                                   QString *error) const
{
    // Defaults only fill gaps: a header the caller has already set keeps its value.
    for (auto it = defaultHeaders.cbegin(); it != defaultHeaders.cend(); ++it) {
        if (!request.hasRawHeader(it.key()))
            request.setRawHeader(it.key(), it.value());
    }
    const QByteArray upper = method.toUpper();
    if (upper == "GET" || upper == "HEAD" || upper == "DELETE") {
        QUrl url = request.url();
        QUrlQuery query(url);
        const QVariantMap map = parameters.toMap();
        // Items are added to the query the URL already has, without replacing any: "a=1" plus a
        // parameter a of 2 gives "a=1&a=2".
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            query.addQueryItem(it.key(), it.value().toString());
        url.setQuery(query);
        request.setUrl(url);
        return QByteArray();
    }
    if (!parameters.isValid())
        return QByteArray();

    const QVariant formatted = PZSOJSONUtil::formatParamsValue(parameters);
    QJsonDocument document;
    // The type is checked after formatting, and only an exact map or list passes; a plain string
    // or number ends in the error branch.
    const int type = formatted.metaType().id();
    if (type == QMetaType::QVariantMap)
        document = QJsonDocument(QJsonObject::fromVariantMap(formatted.toMap()));
    else if (type == QMetaType::QVariantList)
        document = QJsonDocument(QJsonArray::fromVariantList(formatted.toList()));
    else {
        if (error)
            *error = QStringLiteral("parameters are neither an object nor an array");
        return std::nullopt;
    }
    // Replaces the Content-Type set by the loop above, so a JSON body goes out without the charset
    // suffix.
    request.setRawHeader("Content-Type", "application/json");
    QByteArray body = document.toJson(QJsonDocument::Compact);
    if (requestBodyGZiped) {
        const auto compressed = gzip(body);
        if (!compressed) {
            if (error)
                *error = QStringLiteral("gzip failed");
            return std::nullopt;
        }
        // Body and header change together, and only after compression has worked, so the header
        // never announces gzip for a plain body.
        body = *compressed;
        request.setRawHeader("Content-Encoding", "gzip");
    }
    return body;
}

std::optional<QByteArray> StatisticsRequestSerializer::gzip(const QByteArray &data)
{
    z_stream stream{};
    // windowBits 15 + 16 writes the gzip wrapper; qCompress would write zlib's instead.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    QByteArray out;
    // deflateBound gives the worst-case size, which lets the single Z_FINISH call below write
    // everything without a loop.
    out.resize(qsizetype(deflateBound(&stream, uLong(data.size()))) + 32);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    // Only Z_STREAM_END means that all input was taken and the trailer written.
    if (result != Z_STREAM_END)
        return std::nullopt;
    out.resize(qsizetype(written));
    return out;
}

std::optional<QByteArray> StatisticsRequestSerializer::gunzip(const QByteArray &data)
{
    z_stream stream{};
    // Adding 32 to the window bits makes zlib detect a gzip or zlib header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray out;
    char buffer[16384];
    int result = Z_OK;
    // Unpacks in pieces of up to 16384 bytes: 40000 bytes come out as 16384, 16384 and 7232.
    // Truncated or empty input leads to Z_BUF_ERROR, which ends the loop and returns none.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    return out;
}
