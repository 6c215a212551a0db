#pragma once
// Builds the statistics request: default headers, the flattened, percent-encoded JSON body and,
// when requestBodyGZiped is set, its gzip form with "Content-Encoding: gzip". Stateless apart
// from its settings; any thread.

#include <QByteArray>
#include <QMap>
#include <QNetworkRequest>
#include <QString>
#include <QVariant>
#include <optional>

class StatisticsRequestSerializer
{
public:
    bool requestBodyGZiped = false;
    QMap<QByteArray, QByteArray> defaultHeaders{{"Content-Type", "application/json; charset=utf-8"},
                                                 {"Accept", "application/json"}};

    // Fills `request` (headers, and the query for GET/HEAD/DELETE) and returns the body; none
    // (with `error` set) when the parameters cannot be written as JSON.
    std::optional<QByteArray> requestBySerializingRequest(QNetworkRequest &request, const QByteArray &method,
                                                          const QVariant &parameters, QString *error) const;

    // gzip (RFC 1952) through zlib; none when zlib fails.
    static std::optional<QByteArray> gzip(const QByteArray &data);
    // Inflates gzip or zlib data; none when it is neither (tests and diagnostics).
    static std::optional<QByteArray> gunzip(const QByteArray &data);
};
