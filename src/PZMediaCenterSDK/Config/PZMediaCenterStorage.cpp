/*
 * Builds an object's address, signs a PUT for it and sends it, reporting back through two
 * callbacks. upload() checks its input, opens the file if there is one, signs with authorization()
 * and hands the request to one network client shared by all managers. A manager holds just its
 * region and an unfilled endpoint template, and no method changes them, so one instance can serve
 * overlapping uploads. The state of a single upload lives in its reply and the handlers connected
 * to it.
 */
#include "PZMediaCenterStorage.h"

#include "QNClock.h"
#include "QNUrlPolicy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace {
// Created on first use, so the application object must exist by then; as its child, the client is
// destroyed with it. Automatic deletion is on because nothing here deletes a reply: it goes after
// finishing and takes its child file along.
QNetworkAccessManager *storageClient()
{
    static QNetworkAccessManager *client = nullptr;
    if (!client) {
        client = new QNetworkAccessManager(QCoreApplication::instance());
        client->setAutoDeleteReplies(true);
    }
    return client;
}
} // namespace

PZMediaCenterTransferManager::PZMediaCenterTransferManager(QString region, QString endpointTemplate)
    : m_region(std::move(region)), m_endpointTemplate(std::move(endpointTemplate))
{
}

QString PZMediaCenterTransferManager::objectUrl(const QString &bucket, const QString &object) const
{
    QString base = m_endpointTemplate;
    // Percent-encoding also escapes braces and slashes, so a bucket name can neither add a path
    // segment nor bring in a second "{region}" for the next replacement.
    base.replace(QStringLiteral("{bucket}"), QString::fromLatin1(QUrl::toPercentEncoding(bucket)));
    base.replace(QStringLiteral("{region}"), QString::fromLatin1(QUrl::toPercentEncoding(m_region)));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // Leading slashes are dropped because the base already ends in one; slashes inside the key
    // stay separators. The key "/a b/c.png" becomes "a%20b/c.png".
    QString key = object;
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    return base + QString::fromLatin1(QUrl::toPercentEncoding(key, "/"));
}

QByteArray PZMediaCenterTransferManager::authorization(const PZMediaCenterCredentials &credentials,
                                                       const QByteArray &method, const QByteArray &path,
                                                       const QByteArray &host, const QByteArray &keyTime)
{
    // The secret does not sign the request directly. It first keys a hash of the time window, and
    // the hex text of that result (not its raw bytes) keys the final signature.
    const QByteArray signKey =
        QMessageAuthenticationCode::hash(keyTime, credentials.secretKey.toUtf8(), QCryptographicHash::Sha1).toHex();
    // The empty line between path and host is the slot for URL parameters. None are signed, which
    // matches the empty q-url-param-list below; a parameter or header added to the signature must
    // appear in both places.
    const QByteArray httpString = method.toLower() + '\n' + path + "\n\nhost=" + QUrl::toPercentEncoding(host) + '\n';
    const QByteArray stringToSign =
        "sha1\n" + keyTime + '\n' + QCryptographicHash::hash(httpString, QCryptographicHash::Sha1).toHex() + '\n';
    const QByteArray signature =
        QMessageAuthenticationCode::hash(stringToSign, signKey, QCryptographicHash::Sha1).toHex();
    return "q-sign-algorithm=sha1&q-ak=" + credentials.secretId.toUtf8() + "&q-sign-time=" + keyTime
        + "&q-key-time=" + keyTime + "&q-header-list=host&q-url-param-list=&q-signature=" + signature;
}

void PZMediaCenterTransferManager::upload(const Upload &upload, ProgressBlock progress, FinishBlock finish) const
{
    const QUrl url(objectUrl(upload.bucket, upload.object));
    // Failures found before sending call `finish` synchronously, before upload() returns; later
    // ones arrive through the reply's finished signal.
    const auto fail = [finish](const QString &error) {
        if (finish)
            finish(error);
    };
    if (upload.bucket.isEmpty() || upload.object.isEmpty()) {
        fail(QStringLiteral("存储桶或文件名为空"));
        return;
    }
    // Credentials travel only over TLS; plain HTTP is allowed for the loopback sandbox alone.
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && !QNUrlPolicy::isLoopbackHost(url.host()))) {
        fail(QStringLiteral("存储地址无效"));
        return;
    }
    std::unique_ptr<QIODevice> device;
    qint64 size = 0;
    if (!upload.filePath.isEmpty()) {
        auto file = std::make_unique<QFile>(upload.filePath);
        if (!file->open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("文件读取失败"));
            return;
        }
        size = file->size();
        device = std::move(file);
    }

    QNetworkRequest request(url);
    // The window is in whole seconds and lasts one hour: at 1700000000 it reads
    // "1700000000;1700003600". The clock must therefore be roughly right for the storage to accept
    // the request.
    const qint64 now = QNClock::nowMs() / 1000;
    const QByteArray keyTime = QByteArray::number(now) + ';' + QByteArray::number(now + 3600);
    const QByteArray host = url.port() > 0 ? url.host().toUtf8() + ':' + QByteArray::number(url.port())
                                           : url.host().toUtf8();
    request.setRawHeader("Authorization", authorization(upload.credentials, "PUT", url.path(QUrl::FullyDecoded).toUtf8(),
                                                        host, keyTime));
    if (!upload.credentials.sessionToken.isEmpty())
        request.setRawHeader("x-cos-security-token", upload.credentials.sessionToken.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);

    QNetworkReply *reply = nullptr;
    if (device) {
        request.setHeader(QNetworkRequest::ContentLengthHeader, size);
        reply = storageClient()->put(request, device.get());
        // The reply takes ownership only after put() has returned it. The file has to outlive this
        // function, as the request reads from it while sending.
        device.release()->setParent(reply); // streamed from disk; closed with the reply
    } else {
        reply = storageClient()->put(request, upload.body);
    }
    auto sent = std::make_shared<qint64>(0);
    // The signal reports running totals, while the callback also wants the step since the last
    // report: totals of 100 and then 250 give steps of 100 and 150. Repeated totals and unknown
    // sizes are skipped. The counter is shared because it must outlive this call.
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [progress, sent](qint64 done, qint64 total) {
        if (!progress || total <= 0 || done == *sent)
            return;
        const qint64 step = done - *sent;
        *sent = done;
        progress(step, done, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, fail, finish] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Status 0 means that no HTTP answer came, so the network error text is used; otherwise
        // the text is the status, such as "HTTP 403". The text must not be empty, since an empty
        // one reports success.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            const QString text = status > 0 ? QStringLiteral("HTTP %1").arg(status) : reply->errorString();
            fail(text);
            return;
        }
        if (finish)
            finish(QString());
    });
}
