/*
 * Follows each admitted request from sending to its end and hands the app log manager one finished
 * record for it. willSend() opens an entry under the request's id, responseReceived() fills in the
 * answer, and finished() or failed() goes through close(), which removes the entry and builds the
 * timing record. The entries sit in one hash behind a mutex, which is released before the manager
 * is called.
 */
#include "PZAppLogNetworkObserver.h"

#include "NetworkAccess.h"
#include "PZAppLogManager.h"
#include "QNClock.h"

#include <QHash>
#include <QMutex>

namespace {
struct Exchange
{
    PZAppLogRequest request;
    QString accurateTime;
    QUrl url;
    QString method;
    double startMs = 0;
    // Stays unset when the exchange ends without an answer; the response phase then comes out as
    // 0.
    std::optional<double> responseMs;
    std::optional<PZAppLogResponse> response;
    QMap<QString, QString> requestHeaders;
};

class AppLogObserver : public platform::NetworkObserver
{
public:
    void willSend(quint64 id, const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body,
                  double startMs) override
    {
        // The switch is read only here: a request sent while it is off gets no entry, so its later
        // callbacks find nothing and return.
        if (!PZAppLogManager::appLogEnable())
            return;
        PZAppLogRequest r;
        r.url = request.url();
        r.method = verb;
        r.body = body;
        for (const QByteArray &name : request.rawHeaderList())
            r.headers.insert(QString::fromLatin1(name), QString::fromUtf8(request.rawHeader(name)));
        // Admitted (and timed) now; recorded whole when it ends.
        const std::optional<QString> time = PZAppLogManager::admitRequest(r);
        if (!time)
            return;
        const QMutexLocker locker(&m_lock);
        m_exchanges.insert(id, Exchange{r, *time, r.url, QString::fromLatin1(verb), startMs, std::nullopt, std::nullopt, r.headers});
    }

    void responseReceived(quint64 id, int status, const QByteArray &,
                          const QList<QPair<QByteArray, QByteArray>> &headers, double atMs) override
    {
        const QMutexLocker locker(&m_lock);
        auto it = m_exchanges.find(id);
        if (it == m_exchanges.end())
            return;
        PZAppLogResponse response{it->url, status, {}};
        for (const auto &[name, value] : headers)
            response.headers.insert(QString::fromLatin1(name), QString::fromUtf8(value));
        it->response = response;
        // A later answer under the same id replaces the status and headers, but the first answer's
        // moment is kept.
        if (!it->responseMs)
            it->responseMs = atMs;
    }

    void dataReceived(quint64, qint64) override {}

    void finished(quint64 id, const QByteArray &body, double atMs) override { close(id, body, std::nullopt, atMs); }

    void failed(quint64 id, const QString &error, double atMs) override { close(id, QByteArray(), error, atMs); }

private:
    void close(quint64 id, const QByteArray &body, const std::optional<QString> &error, double atMs)
    {
        // The entry is moved out of the hash under the lock, so a second end for the same id finds
        // nothing and records nothing.
        Exchange exchange;
        {
            const QMutexLocker locker(&m_lock);
            auto it = m_exchanges.find(id);
            if (it == m_exchanges.end())
                return;
            exchange = *it;
            m_exchanges.erase(it);
        }
        // Qt tells the moments of the whole exchange, not its connection's phases.
        PZAppLogTransactionMetrics metrics;
        metrics.url = exchange.url;
        metrics.method = exchange.method;
        metrics.requestHeaders = exchange.requestHeaders;
        // Callback times are milliseconds, the record's are seconds. Start 1000, answer 1200 and
        // end 1500 become 1.0, 1.2 and 1.5, which the metrics model turns into res_time 300 and
        // req_total_time 500; req_time stays 0 because no requestEnd is set.
        metrics.fetchStart = exchange.startMs / 1000.0;
        metrics.requestStart = exchange.startMs / 1000.0;
        if (exchange.responseMs)
            metrics.responseStart = *exchange.responseMs / 1000.0;
        metrics.responseEnd = atMs / 1000.0;
        if (exchange.response) {
            metrics.statusCode = exchange.response->statusCode;
            metrics.responseHeaders = exchange.response->headers;
        }
        metrics.responseBodyBytesReceived = body.size();
        PZAppLogManager::recordExchange(PZAppLogManager::getSignWithTask(id), exchange.request, exchange.accurateTime, body,
                                        exchange.response, QList<PZAppLogTransactionMetrics>{metrics}, error);
    }

    QMutex m_lock;
    QHash<quint64, Exchange> m_exchanges;
};
} // namespace

void PZAppLogNetworkObserver::install()
{
    // The static's initializer runs once even with concurrent callers, so repeated calls add no
    // second observer. The observer is never deleted, and the clock is set before it is added.
    static AppLogObserver *observer = [] {
        auto *o = new AppLogObserver;
        platform::NetworkAccess::setClock([] { return double(QNClock::nowMs()); });
        platform::NetworkAccess::addObserver(o);
        return o;
    }();
    Q_UNUSED(observer)
}
