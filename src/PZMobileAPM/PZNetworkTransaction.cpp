#include "PZNetworkTransaction.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QUrl>

#include <zlib.h>

namespace {
// gzip at zlib's default level; bytes that already are gzip data are taken as they are.
QByteArray ntGzip(const QByteArray &bytes)
{
    if (bytes.size() >= 2 && uchar(bytes.at(0)) == 0x1f && uchar(bytes.at(1)) == 0x8b)
        return bytes;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return bytes;
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QJsonValue ntDate(const std::optional<double> &seconds) { return seconds ? *seconds : 0.0; }

std::optional<double> ntDateBack(const QJsonValue &value)
{
    const double seconds = value.toDouble();
    return seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
}

QString ntBodyText(const QByteArray &bytes, bool *ok)
{
    QString text = QString::fromUtf8(bytes);
    *ok = !bytes.isEmpty() && text.toUtf8() == bytes;
    return text;
}
} // namespace

QByteArray PZHTTPResponse::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString PZHTTPResponse::mimeType() const
{
    return QString::fromLatin1(header("Content-Type").split(';').value(0).trimmed()).toLower();
}

void PZNetworkTransaction::setTaskMetrics(const std::optional<PZURLSessionTaskMetrics> &metrics) { m_taskMetrics = metrics; }

double PZNetworkTransaction::startTime() const { return m_taskMetrics ? m_taskMetrics->taskIntervalStart : startTimeValue; }

double PZNetworkTransaction::latency() const
{
    if (!m_taskMetrics)
        return latencyValue;
    if (m_taskMetrics->transactionMetrics.isEmpty())
        return 0;
    return m_taskMetrics->transactionMetrics.last().responseStartDate.value_or(0) - m_taskMetrics->taskIntervalStart;
}

double PZNetworkTransaction::duration() const { return m_taskMetrics ? m_taskMetrics->taskIntervalDuration : durationValue; }

int PZNetworkTransaction::responseContentType()
{
    if (m_contentType)
        return *m_contentType;
    // Without a response or a type nothing is kept: the next question looks again.
    if (!response || response->mimeType().isEmpty())
        return Unknown;
    const QString mime = response->mimeType();
    if (mime.startsWith(QLatin1String("application/json")))
        m_contentType = Json;
    else if (mime.startsWith(QLatin1String("application/xml")))
        m_contentType = Xml;
    else if (mime.startsWith(QLatin1String("text/")))
        m_contentType = Text;
    else
        m_contentType = Other;
    return *m_contentType;
}

qint64 PZNetworkTransaction::requestLength()
{
    if (requestLengthValue != 0)
        return requestLengthValue;
    const QUrl url = request.url();
    qint64 length = QStringLiteral("%1 %2 %3\r\n")
                        .arg(QString::fromLatin1(requestMethod), url.path(), QStringLiteral("HTTP/1.1"))
                        .toUtf8()
                        .size();
    for (const QByteArray &name : request.rawHeaderList())
        length += name.size() + 1 + request.rawHeader(name).size() + 1;
    length += requestBody.size();
    requestLengthValue = length;
    return length;
}

qint64 PZNetworkTransaction::responseLength()
{
    if (responseLengthValue != 0)
        return responseLengthValue;
    if (!response)
        return 0;
    QByteArray statusLine;
    if (!response->httpVersion.isEmpty()) {
        statusLine = response->httpVersion + ' ' + QByteArray::number(response->statusCode);
        if (!response->reasonPhrase.isEmpty())
            statusLine += ' ' + response->reasonPhrase;
    }
    if (statusLine.split(' ').size() == 2 && !statusLine.endsWith(' '))
        statusLine += ' ';
    if (!statusLine.endsWith("\r\n"))
        statusLine += "\r\n";
    QByteArray block;
    for (const auto &[name, value] : response->headers)
        block += name + ": " + value + "\r\n";
    block += "\r\n";
    const QByteArray body = response->header("Content-Encoding") == "gzip" ? ntGzip(responseBody) : responseBody;
    responseLengthValue = statusLine.size() + block.size() + body.size();
    return responseLengthValue;
}

QString PZNetworkTransaction::description() const
{
    return QStringLiteral("<PZNetworkTransaction: %1> id = %2; trace_id = %3; url = %4; duration = %5; receivedDataLength = %6")
        .arg(quintptr(this), 0, 16)
        .arg(requestID, traceID, request.url().toString())
        .arg(duration(), 0, 'f', 6)
        .arg(receivedDataLength);
}

std::optional<QString> PZNetworkTransaction::readableStringFromTransactionState(int state)
{
    switch (state) {
    case Unstarted: return QStringLiteral("Unstarted");
    case AwaitingResponse: return QStringLiteral("Awaiting Response");
    case ReceivingData: return QStringLiteral("Receiving Data");
    case Finished: return QStringLiteral("Finished");
    case Failed: return QStringLiteral("Failed");
    default: return std::nullopt;
    }
}

QJsonObject PZNetworkTransaction::dictionaryFromAllProperty()
{
    QJsonObject requestHeaders;
    for (const QByteArray &name : request.rawHeaderList())
        requestHeaders.insert(QString::fromLatin1(name), QString::fromLatin1(request.rawHeader(name)));
    QJsonObject requestObject{{QStringLiteral("url"), request.url().toString()},
                              {QStringLiteral("timeout"), request.transferTimeout() / 1000.0},
                              {QStringLiteral("http_method"), QString::fromLatin1(requestMethod)},
                              {QStringLiteral("headers"), requestHeaders}};
    bool utf8 = false;
    const QString requestText = ntBodyText(requestBody, &utf8);
    if (utf8)
        requestObject.insert(QStringLiteral("body"), requestText);
    QJsonObject responseHeaders;
    if (response) {
        for (const auto &[name, value] : response->headers)
            responseHeaders.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    QJsonObject responseObject{{QStringLiteral("status_code"), response ? response->statusCode : 0},
                               {QStringLiteral("recv_data_len"), receivedDataLength},
                               {QStringLiteral("responseDataMD5"), responseDataMD5},
                               {QStringLiteral("headers"), responseHeaders}};
    const QString responseText = ntBodyText(responseBody, &utf8);
    if (utf8)
        responseObject.insert(QStringLiteral("body"), responseText);
    QJsonObject dictionary{{QStringLiteral("id"), requestID},
                           {QStringLiteral("trace_id"), traceID},
                           {QStringLiteral("index"), requestIndex},
                           {QStringLiteral("request_mechanism"), requestMechanism},
                           {QStringLiteral("error"), error.value_or(QString())},
                           {QStringLiteral("start_time"), startTime()},
                           {QStringLiteral("latency"), latency()},
                           {QStringLiteral("duration"), duration()},
                           {QStringLiteral("is_session"), isUsingURLSession},
                           {QStringLiteral("state"), transactionState},
                           {QStringLiteral("request"), requestObject},
                           {QStringLiteral("request_length"), requestLength()},
                           {QStringLiteral("response"), responseObject},
                           {QStringLiteral("response_length"), responseLength()}};
    if (m_taskMetrics) {
        QJsonArray entries;
        for (const PZURLSessionTaskTransactionMetrics &m : m_taskMetrics->transactionMetrics) {
            entries.append(QJsonObject{{QStringLiteral("request_url"), m.requestUrl},
                                       {QStringLiteral("type"), m.resourceFetchType},
                                       {QStringLiteral("fetch_start"), ntDate(m.fetchStartDate)},
                                       {QStringLiteral("dns_start"), ntDate(m.domainLookupStartDate)},
                                       {QStringLiteral("dns_end"), ntDate(m.domainLookupEndDate)},
                                       {QStringLiteral("conn_start"), ntDate(m.connectStartDate)},
                                       {QStringLiteral("conn_end"), ntDate(m.connectEndDate)},
                                       {QStringLiteral("sec_conn_start"), ntDate(m.secureConnectionStartDate)},
                                       {QStringLiteral("sec_conn_end"), ntDate(m.secureConnectionEndDate)},
                                       {QStringLiteral("req_start"), ntDate(m.requestStartDate)},
                                       {QStringLiteral("req_end"), ntDate(m.requestEndDate)},
                                       {QStringLiteral("res_start"), ntDate(m.responseStartDate)},
                                       {QStringLiteral("res_end"), ntDate(m.responseEndDate)},
                                       {QStringLiteral("protocol"), m.networkProtocolName.isEmpty() ? QStringLiteral("h1") : m.networkProtocolName}});
        }
        const double start = m_taskMetrics->taskIntervalStart;
        dictionary.insert(QStringLiteral("task_metrics"),
                          QJsonObject{{QStringLiteral("redirect_count"), qint64(m_taskMetrics->redirectCount)},
                                      {QStringLiteral("task_interval"),
                                       QJsonObject{{QStringLiteral("start"), start},
                                                   {QStringLiteral("end"), start + m_taskMetrics->taskIntervalDuration},
                                                   {QStringLiteral("duration"), m_taskMetrics->taskIntervalDuration}}},
                                      {QStringLiteral("transaction_metrics"), entries}});
    }
    if (sessionTaskAPIUsage) {
        dictionary.insert(QStringLiteral("task_api_usage"),
                          QJsonObject{{QStringLiteral("session_id"), sessionTaskAPIUsage->taskSessionIdentify},
                                      {QStringLiteral("task_priority"), sessionTaskAPIUsage->taskPriority}});
    }
    if (sessionConfigAPIUsage) {
        const PZNetworkTaskSessionConfigAPIUsage &c = *sessionConfigAPIUsage;
        dictionary.insert(QStringLiteral("config_api_usage"),
                          QJsonObject{{QStringLiteral("pipelining"), c.sessionConfigShouldUsePipeliningEnabled},
                                      {QStringLiteral("timeout_request"), c.sessionConfigTimeoutIntervalForRequest},
                                      {QStringLiteral("timeout_response"), c.sessionConfigTimeoutIntervalForResource},
                                      {QStringLiteral("max_conn_per_host"), c.sessionConfigHTTPMaximumConnectionsPerHost}});
    }
    return dictionary;
}

std::unique_ptr<PZNetworkTransaction> PZNetworkTransaction::transactionFromPropertyDictionary(const QJsonObject &d)
{
    if (d.isEmpty() || !d.value(QStringLiteral("request")).isObject() || !d.value(QStringLiteral("response")).isObject())
        return nullptr;
    auto t = std::make_unique<PZNetworkTransaction>();
    t->requestID = d.value(QStringLiteral("id")).toString();
    t->requestIndex = d.value(QStringLiteral("index")).toInteger();
    t->requestMechanism = d.value(QStringLiteral("request_mechanism")).toString();
    const QString error = d.value(QStringLiteral("error")).toString();
    if (!error.isEmpty())
        t->error = error;
    t->startTimeValue = d.value(QStringLiteral("start_time")).toDouble();
    t->latencyValue = d.value(QStringLiteral("latency")).toDouble();
    t->durationValue = d.value(QStringLiteral("duration")).toDouble();
    t->isUsingURLSession = d.value(QStringLiteral("is_session")).toBool();
    t->transactionState = d.value(QStringLiteral("state")).toInt();
    const QJsonObject requestObject = d.value(QStringLiteral("request")).toObject();
    t->request = QNetworkRequest(QUrl(requestObject.value(QStringLiteral("url")).toString()));
    t->request.setTransferTimeout(int(requestObject.value(QStringLiteral("timeout")).toDouble() * 1000));
    t->requestMethod = requestObject.value(QStringLiteral("http_method")).toString(QStringLiteral("GET")).toLatin1();
    const QJsonObject requestHeaders = requestObject.value(QStringLiteral("headers")).toObject();
    for (auto it = requestHeaders.begin(); it != requestHeaders.end(); ++it)
        t->request.setRawHeader(it.key().toLatin1(), QNModelMapper::textOf(it.value()).toLatin1());
    t->requestBody = requestObject.value(QStringLiteral("body")).toString().toUtf8();
    t->hasRequestBody = !t->requestBody.isEmpty();
    t->requestLengthValue = d.value(QStringLiteral("request_length")).toInteger();
    const QJsonObject responseObject = d.value(QStringLiteral("response")).toObject();
    PZHTTPResponse response;
    response.url = t->request.url().toString();
    response.statusCode = responseObject.value(QStringLiteral("status_code")).toInt();
    response.httpVersion.clear();
    const QJsonObject responseHeaders = responseObject.value(QStringLiteral("headers")).toObject();
    for (auto it = responseHeaders.begin(); it != responseHeaders.end(); ++it)
        response.headers.append({it.key().toLatin1(), QNModelMapper::textOf(it.value()).toLatin1()});
    t->response = response;
    t->responseLengthValue = d.value(QStringLiteral("response_length")).toInteger();
    t->receivedDataLength = responseObject.value(QStringLiteral("recv_data_len")).toInteger();
    t->responseDataMD5 = responseObject.value(QStringLiteral("responseDataMD5")).toString();
    t->responseBody = responseObject.value(QStringLiteral("body")).toString().toUtf8();
    if (d.value(QStringLiteral("task_metrics")).isObject()) {
        const QJsonObject m = d.value(QStringLiteral("task_metrics")).toObject();
        PZURLSessionTaskMetrics metrics;
        metrics.redirectCount = quint64(m.value(QStringLiteral("redirect_count")).toInteger());
        const QJsonObject interval = m.value(QStringLiteral("task_interval")).toObject();
        metrics.taskIntervalStart = interval.value(QStringLiteral("start")).toDouble();
        metrics.taskIntervalDuration = interval.value(QStringLiteral("duration")).toDouble();
        for (const QJsonValue &value : m.value(QStringLiteral("transaction_metrics")).toArray()) {
            const QJsonObject e = value.toObject();
            PZURLSessionTaskTransactionMetrics entry;
            entry.requestUrl = t->request.url().toString();
            entry.resourceFetchType = e.value(QStringLiteral("type")).toInteger();
            entry.fetchStartDate = ntDateBack(e.value(QStringLiteral("fetch_start")));
            entry.domainLookupStartDate = ntDateBack(e.value(QStringLiteral("dns_start")));
            entry.domainLookupEndDate = ntDateBack(e.value(QStringLiteral("dns_end")));
            entry.connectStartDate = ntDateBack(e.value(QStringLiteral("conn_start")));
            entry.connectEndDate = ntDateBack(e.value(QStringLiteral("conn_end")));
            entry.secureConnectionStartDate = ntDateBack(e.value(QStringLiteral("sec_conn_start")));
            entry.secureConnectionEndDate = ntDateBack(e.value(QStringLiteral("sec_conn_end")));
            entry.requestStartDate = ntDateBack(e.value(QStringLiteral("req_start")));
            entry.requestEndDate = ntDateBack(e.value(QStringLiteral("req_end")));
            entry.responseStartDate = ntDateBack(e.value(QStringLiteral("res_start")));
            entry.responseEndDate = ntDateBack(e.value(QStringLiteral("res_end")));
            entry.networkProtocolName = e.value(QStringLiteral("protocol")).toString();
            metrics.transactionMetrics.append(entry);
        }
        t->setTaskMetrics(metrics);
    }
    if (d.value(QStringLiteral("task_api_usage")).isObject()) {
        const QJsonObject u = d.value(QStringLiteral("task_api_usage")).toObject();
        t->sessionTaskAPIUsage = PZNetworkTaskAPIUsage{u.value(QStringLiteral("session_id")).toString(),
                                                       u.value(QStringLiteral("task_priority")).toDouble()};
    }
    if (d.value(QStringLiteral("config_api_usage")).isObject()) {
        const QJsonObject c = d.value(QStringLiteral("config_api_usage")).toObject();
        t->sessionConfigAPIUsage = PZNetworkTaskSessionConfigAPIUsage{c.value(QStringLiteral("pipelining")).toBool(),
                                                                      c.value(QStringLiteral("timeout_request")).toDouble(),
                                                                      c.value(QStringLiteral("timeout_response")).toDouble(),
                                                                      c.value(QStringLiteral("max_conn_per_host")).toInteger()};
    }
    return t;
}
