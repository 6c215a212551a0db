/*
 * Turns one transaction's timing record into the flat model the log keeps, by copying fields and
 * reducing pairs of optional moments in seconds to durations. A fetch type other than NetworkLoad
 * yields nothing.
 */
#include "PZAppLogMetricsModel.h"

#include <cmath>

namespace {
// A phase in whole milliseconds, rounded up: 0.2 ms is 1 ms, no time at all is 0.
qint64 phase(const std::optional<double> &from, const std::optional<double> &to)
{
    // A phase with either moment missing counts as 0, so 0 can also mean "not measured".
    if (!from || !to)
        return 0;
    // Taking off 1e-9 before rounding up absorbs tiny floating-point noise: 300.00000000000006
    // stays 300 instead of becoming 301.
    return static_cast<qint64>(std::ceil((*to - *from) * 1000.0 - 1e-9));
}
} // namespace

std::optional<PZAppLogMetricsModel> PZAppLogMetricsModel::networkMetricsModelWithMetrics(const PZAppLogTransactionMetrics &m)
{
    if (m.resourceFetchType != PZAppLogTransactionMetrics::NetworkLoad)
        return std::nullopt;
    PZAppLogMetricsModel model;
    model.req_url = m.url.toString(QUrl::FullyEncoded);
    const QString path = m.url.path(QUrl::FullyEncoded);
    const qsizetype semicolon = path.indexOf(QLatin1Char(';'));
    // The params are what follows the first semicolon of the path, not the query: "/a;x=1?b=2"
    // gives "x=1". Without a semicolon they stay unset.
    if (semicolon >= 0)
        model.req_params = path.mid(semicolon + 1);
    model.req_headers = m.requestHeaders;
    model.req_header_byte = m.requestHeaderBytesSent;
    model.req_body_byte = m.requestBodyBytesSent;
    model.res_header_byte = m.responseHeaderBytesReceived;
    model.res_body_byte = m.responseBodyBytesReceived;
    model.local_ip = m.localAddress;
    model.local_port = m.localPort;
    model.remote_ip = m.remoteAddress;
    model.remote_port = m.remotePort;
    model.cellular = m.cellular;
    // Without a status the model keeps code 0 and empty response headers.
    if (m.statusCode) {
        model.res_headers = m.responseHeaders;
        model.status_code = *m.statusCode;
    }
    model.http_method = m.method;
    model.protocol_name = m.networkProtocolName;
    model.proxy_connection = m.proxyConnection;
    model.dns_time = phase(m.domainLookupStart, m.domainLookupEnd);
    model.tcp_time = phase(m.connectStart, m.connectEnd);
    model.ssl_time = phase(m.secureConnectionStart, m.secureConnectionEnd);
    model.req_time = phase(m.requestStart, m.requestEnd);
    model.res_time = phase(m.responseStart, m.responseEnd);
    model.req_total_time = phase(m.fetchStart, m.responseEnd);
    return model;
}
