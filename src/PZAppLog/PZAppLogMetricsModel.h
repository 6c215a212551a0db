#pragma once
// One network load of an exchange with its phases in whole milliseconds, built from the timing
// record the network layer gives for each transaction.

#include <QMap>
#include <QString>
#include <QUrl>
#include <optional>

// A transaction's timing record as the network layer knows it; times in seconds.
struct PZAppLogTransactionMetrics
{
    enum FetchType { Unknown = 0, NetworkLoad = 1, ServerPush = 2, LocalCache = 3 };
    int resourceFetchType = NetworkLoad;
    QUrl url;
    QString method;
    QMap<QString, QString> requestHeaders;
    std::optional<int> statusCode; // set for an HTTP answer
    QMap<QString, QString> responseHeaders;
    QString networkProtocolName;
    bool proxyConnection = false;
    bool cellular = false;
    qint64 requestHeaderBytesSent = 0;
    qint64 requestBodyBytesSent = 0;
    qint64 responseHeaderBytesReceived = 0;
    qint64 responseBodyBytesReceived = 0;
    QString localAddress;
    int localPort = 0;
    QString remoteAddress;
    int remotePort = 0;
    std::optional<double> fetchStart, domainLookupStart, domainLookupEnd, connectStart, connectEnd, secureConnectionStart,
        secureConnectionEnd, requestStart, requestEnd, responseStart, responseEnd;
};

struct PZAppLogMetricsModel
{
    QString path;
    QString req_url;
    std::optional<QString> req_params;
    QMap<QString, QString> req_headers;
    qint64 req_header_byte = 0;
    qint64 req_body_byte = 0;
    QMap<QString, QString> res_headers;
    qint64 status_code = 0;
    qint64 res_header_byte = 0;
    qint64 res_body_byte = 0;
    QString http_method;
    QString protocol_name;
    bool proxy_connection = false;
    bool cellular = false;
    QString local_ip;
    qint64 local_port = 0;
    QString remote_ip;
    qint64 remote_port = 0;
    qint64 dns_time = 0;
    qint64 tcp_time = 0;
    qint64 ssl_time = 0;
    qint64 req_time = 0;
    qint64 res_time = 0;
    qint64 req_total_time = 0;

    // Only a load over the network makes a model (not a cache answer or a push).
    static std::optional<PZAppLogMetricsModel> networkMetricsModelWithMetrics(const PZAppLogTransactionMetrics &metrics);
};
