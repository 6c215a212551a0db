// The statistics record builder: an event's parameters (as callers and stored records hand
// them over, any JSON) become a record, its upload form (flattened, percent-encoded JSON,
// optionally gzip) and back; a stored record's text parses or is dropped.
#include "FuzzSupport.h"

#include "PZSOJSONUtil.h"
#include "StatisticsObject.h"
#include "StatisticsRequestSerializer.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t mode = input.byte();
    const QByteArray payload = input.rest();

    // A stored record's text, and gzip bytes from anywhere.
    const QVariant parsed = PZSOJSONUtil::jsonObject(QString::fromUtf8(payload));
    (void)StatisticsRequestSerializer::gunzip(payload);

    const StatisticsObject record = StatisticsObject::makeObjectWithParams(parsed.toMap());
    (void)PZSOJSONUtil::jsonString(record.requestParams());
    const QVariant upload = PZSOJSONUtil::formatParamsValue(parsed);
    (void)PZSOJSONUtil::jsonString(upload);

    StatisticsRequestSerializer serializer;
    serializer.requestBodyGZiped = mode & 1;
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1/collect")));
    QString error;
    const auto body = serializer.requestBySerializingRequest(request, (mode & 2) ? "GET" : "POST", parsed, &error);
    // A gzip body inflates again.
    if (body && serializer.requestBodyGZiped && !(mode & 2) && !body->isEmpty()
        && !StatisticsRequestSerializer::gunzip(*body))
        abort();
    return 0;
}
