/*
 * Turns the network layer's callbacks into transactions, delegate notifications, page steps and
 * stored records. The callbacks copy their arguments into jobs on one serial queue, so the table
 * of live exchanges needs no lock and each exchange's moments are handled in the order they were
 * queued. A job finds its transaction by id and does nothing when the id is not live. Settings and
 * delegates may be touched from several threads and sit behind m_lock. A finish or failure takes
 * the exchange out of the table, while a transaction still waiting for its page is kept alive by
 * the pending table.
 */
#include "PZNetworkRecorder.h"

#include "QNClock.h"

#include "PZAPMConfig.h"
#include "PZAPMDBManager.h"
#include "PZAPMLog.h"
#include "PZNetworkTransaction.h"
#include "QNModelMapper.h"
#include "QNSerialQueue.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <atomic>
#include <cmath>
#include <memory>

namespace {
// False also when no application object exists, so a caller must not read false as proof that a
// GUI thread is there to post to.
bool nrOnGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Builds one JSON object keyed by header name, so when a name is repeated with the same spelling
// only its last value shows. The text is for the console only; the stored record carries no
// headers.
QString nrHeadersText(const QList<QPair<QByteArray, QByteArray>> &headers, bool leaveOutToken)
{
    QJsonObject object;
    for (const auto &[name, value] : headers) {
        // The session token's value stays out of the console; the header's name shows it was sent.
        const bool secret = leaveOutToken && name.compare("token", Qt::CaseInsensitive) == 0;
        object.insert(QString::fromLatin1(name), secret ? QString() : QString::fromLatin1(value));
    }
    return QString::fromUtf8(PZAPMLog::maskedJson(object));
}
} // namespace

// The instance is created on first use and never deleted, so queued jobs that captured "this" stay
// valid even while the process's static objects are torn down.
PZNetworkRecorder &PZNetworkRecorder::defaultRecorder()
{
    static PZNetworkRecorder *recorder = new PZNetworkRecorder;
    return *recorder;
}

PZNetworkRecorder::PZNetworkRecorder()
{
    // The exchange's moments come in bursts (answer head, data, end), at the same moments as the
    // app log's: one wake-up of the request recorders' shared thread takes them all.
    m_queue = new QNSerialQueue(QStringLiteral("PZNetworkRecorder"), QNSerialQueue::Placement::SharedThread);
}

// Every access to m_live, m_pagePending and m_nextIndex must go through here, since they have no
// lock of their own.
void PZNetworkRecorder::onQueue(std::function<void()> work)
{
    m_queue->async(std::move(work));
}

void PZNetworkRecorder::setCurrentPageFinder(std::function<QObject *()> finder)
{
    QMutexLocker guard(&m_lock);
    m_pageFinder = std::move(finder);
}

void PZNetworkRecorder::setPageStep(std::function<void(PZNetworkTransaction &)> step)
{
    QMutexLocker guard(&m_lock);
    m_pageStep = std::move(step);
}

// willSend() copies the function under the lock and calls it later, so a replacement counts from
// the next request on; a request already under way may still call the old one.
void PZNetworkRecorder::setPageStart(std::function<void(QObject *, const QString &)> start)
{
    QMutexLocker guard(&m_lock);
    m_pageStart = std::move(start);
}

void PZNetworkRecorder::setHostBlacklist(const QStringList &hosts)
{
    QMutexLocker guard(&m_lock);
    m_hostBlacklist = hosts;
}

// The pointer is not owned. Adding the same delegate twice keeps one entry, so it is told once per
// event and one removal is enough.
void PZNetworkRecorder::addDelegate(PZNetworkRecorderDelegate *delegate)
{
    QMutexLocker guard(&m_lock);
    if (!m_delegates.contains(delegate))
        m_delegates.append(delegate);
}

// Notifications run with the same lock held, so once this returns no callback into the delegate is
// running or will start, and the delegate may then be destroyed.
void PZNetworkRecorder::removeDelegate(PZNetworkRecorderDelegate *delegate)
{
    QMutexLocker guard(&m_lock);
    m_delegates.removeAll(delegate);
}

// Delegates are called on the recorder's thread with m_lock held. The mutex is not recursive: a
// delegate that calls a setter, addDelegate() or removeDelegate() from its callback would block
// forever.
void PZNetworkRecorder::notifyNew(PZNetworkTransaction &transaction)
{
    QMutexLocker guard(&m_lock);
    for (PZNetworkRecorderDelegate *delegate : std::as_const(m_delegates))
        delegate->recorderWantCacheNewTransaction(transaction);
}

void PZNetworkRecorder::notifyUpdate(PZNetworkTransaction &transaction)
{
    const int state = transaction.transactionState;
    QMutexLocker guard(&m_lock);
    for (PZNetworkRecorderDelegate *delegate : std::as_const(m_delegates))
        delegate->recorderWantCacheTransactionAsUpdate(transaction, state);
}

// While the page is still being looked up, only the state is noted, for pageFound() to replay.
// Otherwise an exchange without a page, or whose page has since been destroyed, is passed over.
// The step is copied out and called without the lock, so it may use the recorder's setters.
void PZNetworkRecorder::pageStep(PZNetworkTransaction &transaction)
{
    if (const auto pending = m_pagePending.find(transaction.requestID.toULongLong()); pending != m_pagePending.end()) {
        pending->states.append(transaction.transactionState);
        return;
    }
    if (!transaction.viewController)
        return;
    std::function<void(PZNetworkTransaction &)> step;
    {
        QMutexLocker guard(&m_lock);
        step = m_pageStep;
    }
    if (step)
        step(transaction);
}

void PZNetworkRecorder::willSend(quint64 id, const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body,
                                 double startMs)
{
    const QString url = request.url().toString();
    const QString host = request.url().host();
    QPointer<QObject> page;
    std::function<QObject *()> finder;
    std::function<void(QObject *, const QString &)> start;
    {
        QMutexLocker guard(&m_lock);
        for (const QString &entry : std::as_const(m_hostBlacklist)) {
            // Every string ends with an empty one, so without the first test a blank entry would
            // silence every host.
            if (!entry.isEmpty() && host.endsWith(entry))
                return;
        }
        finder = m_pageFinder;
        start = m_pageStart;
    }
    // The framework's own strategy and record uploads never become records.
    const PZAPMConfig &config = PZAPMConfig::sharedConfig();
    const QString trace = config.traceBaseUrl();
    const QString strategy = config.strategyBaseUrl();
    // An unset base address must not take part in the comparison, because every address contains
    // the empty string and nothing would be recorded.
    if ((!trace.isEmpty() && url.contains(trace)) || (!strategy.isEmpty() && url.contains(strategy)))
        return;
    // A request of another thread (the picture loader's transfers) finds its page on the main
    // thread later; neither that thread nor the recorder's waits for the main thread. The
    // transaction is made at once, and its page steps wait, in order, until the page is known.
    const bool findOnMain = finder && !nrOnGuiThread();
    // Both callbacks run here before the job is queued, and outside m_lock, so the page has been
    // told of the request before the recorder's thread can report any step of it.
    if (finder && !findOnMain) {
        page = finder();
        if (page && start)
            start(page, QString::number(id));
    }
    // The page travels as a QPointer, which turns null if the page is destroyed before or after
    // the job runs. An id that is already live is ignored, so the first exchange keeps its
    // transaction.
    onQueue([this, id, request, verb, body, startMs, page, findOnMain]() mutable {
        if (m_live.contains(id))
            return;
        // The entry must exist before pageStep() is called below; that is what makes the first
        // step wait instead of being dropped for want of a page.
        if (findOnMain)
            m_pagePending.insert(id, {});
        auto transaction = std::make_shared<PZNetworkTransaction>();
        transaction->requestID = QString::number(id);
        transaction->request = request;
        transaction->requestMethod = verb;
        transaction->requestBody = body;
        transaction->hasRequestBody = !body.isEmpty();
        // Times arrive in milliseconds and are kept in seconds: a startMs of 1500 becomes 1.5.
        transaction->startTimeValue = startMs / 1000.0;
        transaction->requestIndex = m_nextIndex++;
        transaction->viewController = page;
        transaction->transactionState = PZNetworkTransaction::AwaitingResponse;
        m_live.insert(id, transaction);
        if (findOnMain)
            m_pagePending[id].transaction = transaction;
        notifyNew(*transaction);
        pageStep(*transaction);
    });
    if (findOnMain) {
        if (QCoreApplication *app = QCoreApplication::instance(); app && !QCoreApplication::closingDown()) {
            // Posted after the creating job was queued, so pageFound() always reaches the serial
            // queue behind it and finds the pending entry filled in.
            QMetaObject::invokeMethod(app, [this, id, finder, start] {
                QPointer<QObject> found = finder();
                if (found && start)
                    start(found, QString::number(id));
                onQueue([this, id, found] { pageFound(id, found); });
            }, Qt::QueuedConnection);
        }
    }
}

void PZNetworkRecorder::pageFound(quint64 id, const QPointer<QObject> &page)
{
    // Taking the entry out first is essential: pageStep() would otherwise see the id as still
    // pending and append to the very list being replayed. An unknown id gives an empty entry, and
    // nothing happens.
    const PendingPage pending = m_pagePending.take(id);
    if (!pending.transaction)
        return;
    PZNetworkTransaction &t = *pending.transaction;
    t.viewController = page;
    // The steps held back run now, each with the state it was taken in.
    const auto now = t.transactionState;
    // If the exchange finished before its page was known, the list holds AwaitingResponse and
    // Finished, and the page step runs twice in that order. Only the state is set back; other
    // fields, such as the end time, already have their latest values. With a null page the replay
    // does nothing.
    for (const auto state : pending.states) {
        t.transactionState = state;
        pageStep(t);
    }
    // The real state is put back because later notifications read it from the same shared
    // transaction.
    t.transactionState = now;
}

void PZNetworkRecorder::responseReceived(quint64 id, int status, const QByteArray &reason,
                                         const QList<QPair<QByteArray, QByteArray>> &headers, double atMs)
{
    // Delegates hear of the answer's head, but no page step is taken for it.
    onQueue([this, id, status, reason, headers, atMs] {
        const auto it = m_live.find(id);
        if (it == m_live.end())
            return;
        PZNetworkTransaction &t = **it;
        PZHTTPResponse response;
        response.url = t.request.url().toString();
        response.statusCode = status;
        response.reasonPhrase = reason;
        response.headers = headers;
        t.response = response;
        t.transactionState = PZNetworkTransaction::ReceivingData;
        t.latencyValue = atMs / 1000.0 - t.startTime();
        notifyUpdate(t);
    });
}

// Each call adds the length of one piece to the running total, so the caller must pass the piece's
// size and not the sum so far.
void PZNetworkRecorder::dataReceived(quint64 id, qint64 length)
{
    onQueue([this, id, length] {
        const auto it = m_live.find(id);
        if (it == m_live.end())
            return;
        (*it)->receivedDataLength += length;
        notifyUpdate(**it);
    });
}

void PZNetworkRecorder::finished(quint64 id, const QByteArray &body, double atMs)
{
    onQueue([this, id, body, atMs] {
        const auto it = m_live.find(id);
        if (it == m_live.end())
            return;
        // A copy of the shared pointer, not a reference into the table, keeps the transaction
        // alive past the removal at the end of the job.
        const std::shared_ptr<PZNetworkTransaction> t = *it;
        t->endTime = atMs / 1000.0;
        t->durationValue = t->endTime - t->startTime();
        // Body and digest are kept only for a recognised content type, but the ticket search below
        // reads the passed body whatever its type.
        if (t->responseContentType() != PZNetworkTransaction::Other && !body.isEmpty()) {
            t->responseDataMD5 = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex());
            t->responseBody = body;
        }
        t->transactionState = PZNetworkTransaction::Finished;
        // The answer's key is read only from a body that can hold it: spelled out, or written
        // with escapes (which need a backslash). Most answers have neither, and are not parsed.
        if (!body.isEmpty() && (body.contains("globalTicket") || body.contains('\\'))) {
            const QJsonDocument document = QJsonDocument::fromJson(body);
            if (document.isObject() && document.object().contains(QStringLiteral("globalTicket")))
                t->traceID = QNModelMapper::textOf(document.object().value(QStringLiteral("globalTicket")));
        }
        // The record is built after the end time, duration and body are set, since it reads them.
        // Exchanges without a request body still reach the delegates and the page step.
        if (t->hasRequestBody) {
            const QJsonObject record = networkRecordFor(*t);
            PZAPMDBManager::insertItem(record, PZAPMDBManager::Network);
        }
        notifyUpdate(*t);
        pageStep(*t);
        m_live.remove(id);
    });
}

// Sets the same end values as finished() but writes no "app.http" record; the failure is told only
// through the delegates and the page step.
void PZNetworkRecorder::failed(quint64 id, const QString &error, double atMs)
{
    onQueue([this, id, error, atMs] {
        const auto it = m_live.find(id);
        if (it == m_live.end())
            return;
        const std::shared_ptr<PZNetworkTransaction> t = *it;
        t->endTime = atMs / 1000.0;
        t->durationValue = t->endTime - t->startTime();
        t->error = error;
        t->transactionState = PZNetworkTransaction::Failed;
        notifyUpdate(*t);
        pageStep(*t);
        m_live.remove(id);
    });
}

// Takes the transaction as it stands, so it must run on the recorder's thread while the exchange
// is live. The console text is put together only when logging is on.
QJsonObject PZNetworkRecorder::networkRecordFor(PZNetworkTransaction &t)
{
    const QString url = t.request.url().toString(QUrl::FullyEncoded);
    if (PZAPMConfig::sharedConfig().enableLog()) {
        QList<QPair<QByteArray, QByteArray>> requestHeaders;
        for (const QByteArray &name : t.request.rawHeaderList())
            requestHeaders.append({name, t.request.rawHeader(name)});
        PZAPMLog::print(QStringLiteral("==========网络监控==========\nURL: %1 \nrequestHeader: %2 \nmethod: %3 \nparams: %4 \n"
                                       "duration: %5 \nresponseHeader: %6 \nresponse: %7")
                            .arg(url, nrHeadersText(requestHeaders, true), QString::fromLatin1(t.requestMethod),
                                 PZAPMLog::maskedText(t.requestBody))
                            .arg(t.duration(), 0, 'f', 6)
                            .arg(nrHeadersText(t.response ? t.response->headers : QList<QPair<QByteArray, QByteArray>>(), false),
                                 PZAPMLog::maskedText(t.responseBody)));
    }
    // A status code of 0 stands for an exchange that ended without a response head.
    const QJsonObject http{{QStringLiteral("url"), url},
                           {QStringLiteral("user"), QJsonObject::fromVariantMap(PZAPMConfig::sharedConfig().thumbUserData())},
                           {QStringLiteral("method"), QString::fromLatin1(t.requestMethod)},
                           {QStringLiteral("status_code"), t.response ? t.response->statusCode : 0}};
    // Seconds go back to whole milliseconds, rounded down: a duration of 0.2579 gives 257.
    return {{QStringLiteral("error"), 0},
            {QStringLiteral("type"), QStringLiteral("request")},
            {QStringLiteral("name"), QStringLiteral("app.http")},
            {QStringLiteral("meta"), QJsonObject{{QStringLiteral("http"), http}}},
            {QStringLiteral("start"), qint64(std::floor(t.startTime() * 1000.0))},
            {QStringLiteral("duration"), qint64(std::floor(t.duration() * 1000.0))},
            {QStringLiteral("resource"), QStringLiteral("POST %1").arg(url)}};
}

// The quit is posted rather than called, so it is not lost when the job runs before exec() has
// started. Work queued after this call, such as the result of a page lookup still waiting on the
// main thread, is not covered.
void PZNetworkRecorder::drainForTesting()
{
    QEventLoop loop;
    onQueue([&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    loop.exec();
}

int PZNetworkRecorder::liveCountForTesting()
{
    int count = 0;
    QEventLoop loop;
    onQueue([this, &count, &loop] {
        // Counted on the recorder's thread because m_live belongs to it; the value is written
        // before the quit is posted, so it is there when exec() returns.
        count = int(m_live.size());
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    return count;
}

PZNetworkMonitor &PZNetworkMonitor::sharedMonitor()
{
    static PZNetworkMonitor monitor;
    return monitor;
}

// The observer is added last, so the delegate and the clock are in place before the first exchange
// is seen. A second call does nothing. The flag is a plain bool, so start() and stop() belong on
// one thread.
void PZNetworkMonitor::start()
{
    if (m_running)
        return;
    m_running = true;
    PZNetworkRecorder::defaultRecorder().addDelegate(this);
    platform::NetworkAccess::setClock([] { return double(QNClock::nowMs()); });
    platform::NetworkAccess::addObserver(&PZNetworkRecorder::defaultRecorder());
}

void PZNetworkMonitor::stop()
{
    if (!m_running)
        return;
    m_running = false;
    // The reverse of start(): the source of events is cut before the delegate is taken off. The
    // clock stays set.
    platform::NetworkAccess::removeObserver(&PZNetworkRecorder::defaultRecorder());
    PZNetworkRecorder::defaultRecorder().removeDelegate(this);
}
