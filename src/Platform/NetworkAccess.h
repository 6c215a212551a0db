#pragma once
// The app's one way to make a QNetworkAccessManager. Its managers tee every exchange to the
// network observers that are registered (the performance monitoring's recorder) and change
// nothing of it: the request goes out as given and the reply reaches its caller untouched; the
// response body is copied (peeked) just before the caller's own finished handlers run. With no
// observer a reply costs nothing extra. Observers are called on the thread of the reply
// (normally the GUI thread) and must only copy and queue; add and remove from any thread.

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QObject;

namespace platform {

class NetworkObserver
{
public:
    virtual ~NetworkObserver() = default;
    // `id` is unique in the process. `startMs` is QDateTime's wall clock, milliseconds.
    virtual void willSend(quint64 id, const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body,
                          double startMs) = 0;
    virtual void responseReceived(quint64 id, int status, const QByteArray &reason,
                                  const QList<QPair<QByteArray, QByteArray>> &headers, double atMs) = 0;
    virtual void dataReceived(quint64 id, qint64 length) = 0;
    virtual void finished(quint64 id, const QByteArray &body, double atMs) = 0;
    virtual void failed(quint64 id, const QString &error, double atMs) = 0;
};

class NetworkAccess
{
public:
    static QNetworkAccessManager *make(QObject *parent);
    static void addObserver(NetworkObserver *observer);
    // The moments the observers are told, in milliseconds since the epoch: the wall clock until
    // a layer above hands its own (the app's one clock, so tests can move time).
    static void setClock(std::function<double()> msSinceEpoch);
    static void removeObserver(NetworkObserver *observer);
};

} // namespace platform
