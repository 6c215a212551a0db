/*
 * Fetches a picture and turns it into frames without holding up the GUI thread: load starts the
 * request, a pool thread runs decode on the bytes, and the frames are posted back to the
 * application's thread. A refused address or failed transfer skips decoding and reports an empty
 * list through rkFramesDeliver.
 */
#include "ECActivityPictureFrames.h"
#include "NetworkAccess.h"

#include "QNImageLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThreadPool>

namespace {
QNetworkAccessManager *rkFramesNetwork()
{
    static QPointer<QNetworkAccessManager> network;
    // The pointer becomes null when the manager is destroyed, so a later call makes a new one.
    if (!network)
        network = platform::NetworkAccess::make(QCoreApplication::instance());
    return network;
}

void rkFramesDeliver(QObject *context, const ECActivityPictureFrames::Completion &done, const QList<QImage> &frames)
{
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        context ? context : QCoreApplication::instance(),
        [guard, hadContext = context != nullptr, done, frames] {
            // hadContext tells a destroyed context from one that was never given; only the first
            // cancels the completion.
            if (hadContext && !guard)
                return;
            if (done)
                done(frames);
        },
        Qt::QueuedConnection);
}
} // namespace

QList<QImage> ECActivityPictureFrames::decode(const QByteArray &bytes)
{
    QList<QImage> frames;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(int(kMaxDecodedBytes / (1024 * 1024)));
    qint64 decodedBytes = 0;
    while (frames.size() < kMaxFrames) {
        // A frame is as large as the canvas: stop before one that would pass the budget.
        const QSize canvas = reader.size();
        // With a 1000 x 1000 canvas a frame counts 4,000,000 bytes: 33 frames make 132,000,000 and
        // a 34th would pass the 134,217,728 allowed, so 33 are returned.
        if (canvas.isValid() && decodedBytes + qint64(canvas.width()) * canvas.height() * 4 > kMaxDecodedBytes)
            break;
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        decodedBytes += frame.sizeInBytes();
        // The canvas size may be unknown, or a pixel may take more than four bytes, so the real
        // size is checked too.
        if (decodedBytes > kMaxDecodedBytes)
            break;
        frames.append(frame);
        if (!reader.supportsAnimation() || !reader.canRead())
            break;
    }
    return frames;
}

void ECActivityPictureFrames::load(const QUrl &url, QObject *context, Completion done)
{
    if (!QNImageLoader::isAllowedUrl(url)) {
        rkFramesDeliver(context, done, {});
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = rkFramesNetwork()->get(request);
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Aborting ends in finished with an error, so an oversized picture reports no frames.
        if (received > kMaxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guard, hadContext, done] {
        reply->deleteLater();
        if (hadContext && !guard)
            return;
        if (reply->error() != QNetworkReply::NoError) {
            rkFramesDeliver(guard, done, {});
            return;
        }
        const QByteArray bytes = reply->readAll();
        QThreadPool::globalInstance()->start([guard, hadContext, done, bytes] {
            const QList<QImage> frames = decode(bytes);
            // Posted to the application rather than the context, which the GUI thread may destroy
            // while this worker runs; the guard is tested over there.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard, hadContext, done, frames] {
                    if (hadContext && !guard)
                        return;
                    if (done)
                        done(frames);
                },
                Qt::QueuedConnection);
        });
    });
}
