#pragma once
// Follows every HTTP exchange of the app's network managers (platform::NetworkAccess) from its
// request to its finish or failure: one PZNetworkTransaction per live exchange, one "app.http"
// record (row type 2) for each finished exchange whose request had a body, and every started,
// finished and failed exchange of a page handed to the page step. The callers' threads only take
// the time and copies and queue the rest on the recorder's own serial thread. The page on screen
// is taken on the GUI thread: at once for a request made there, a turn later for a request of
// another thread (whose page steps are held back, in order, until then). No thread ever waits
// for the GUI thread.
// The monitoring framework's own strategy and trace requests are never recorded.
// PZNetworkMonitor switches the recording on and off. Both live for the process.

#include "NetworkAccess.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class PZNetworkTransaction;
class QNSerialQueue;

class PZNetworkRecorderDelegate
{
public:
    virtual ~PZNetworkRecorderDelegate() = default;
    virtual void recorderWantCacheNewTransaction(PZNetworkTransaction &) {}
    virtual void recorderWantCacheTransactionAsUpdate(PZNetworkTransaction &, int /*state*/) {}
};

class PZNetworkRecorder : public platform::NetworkObserver
{
public:
    static PZNetworkRecorder &defaultRecorder();

    // The page on screen, asked on the GUI thread when a request is made; none elsewhere.
    void setCurrentPageFinder(std::function<QObject *()> finder);
    // Called on the recorder's thread for new (1), finished (3) and failed (4) exchanges of a page.
    void setPageStep(std::function<void(PZNetworkTransaction &)> step);
    // Called on the GUI thread as a page's request is made (its id as the transaction's): the page
    // knows of the request before it can appear, so it is never reported without it.
    void setPageStart(std::function<void(QObject *page, const QString &requestID)> start);
    // Hosts whose exchanges are ignored (an entry matches a host it is a suffix of).
    void setHostBlacklist(const QStringList &hosts);
    void addDelegate(PZNetworkRecorderDelegate *delegate);
    void removeDelegate(PZNetworkRecorderDelegate *delegate);

    void willSend(quint64 id, const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body,
                  double startMs) override;
    void responseReceived(quint64 id, int status, const QByteArray &reason,
                          const QList<QPair<QByteArray, QByteArray>> &headers, double atMs) override;
    void dataReceived(quint64 id, qint64 length) override;
    void finished(quint64 id, const QByteArray &body, double atMs) override;
    void failed(quint64 id, const QString &error, double atMs) override;

    // The record written for a finished exchange.
    static QJsonObject networkRecordFor(PZNetworkTransaction &transaction);
    // Tests: waits until the recorder's thread has done everything queued so far.
    void drainForTesting();
    int liveCountForTesting();

private:
    PZNetworkRecorder();
    void onQueue(std::function<void()> work);
    void notifyNew(PZNetworkTransaction &transaction);
    void notifyUpdate(PZNetworkTransaction &transaction);
    void pageStep(PZNetworkTransaction &transaction);
    void pageFound(quint64 id, const QPointer<QObject> &page);

    struct PendingPage
    {
        std::shared_ptr<PZNetworkTransaction> transaction;
        QList<int> states;
    };

    QNSerialQueue *m_queue = nullptr;
    // Recorder thread only:
    QHash<quint64, std::shared_ptr<PZNetworkTransaction>> m_live;
    // Transactions of other threads' requests whose page is still being looked up.
    QHash<quint64, PendingPage> m_pagePending;
    qint64 m_nextIndex = 0;
    // Behind m_lock:
    QMutex m_lock;
    std::function<QObject *()> m_pageFinder;
    std::function<void(PZNetworkTransaction &)> m_pageStep;
    std::function<void(QObject *, const QString &)> m_pageStart;
    QStringList m_hostBlacklist;
    QList<PZNetworkRecorderDelegate *> m_delegates;
};

class PZNetworkMonitor : public PZNetworkRecorderDelegate
{
public:
    static PZNetworkMonitor &sharedMonitor();
    void start();
    void stop();
    bool isRunning() const { return m_running; }

private:
    bool m_running = false;
};
