/*
 * Downloads files into a mini program's folders and uploads files from them, answering through
 * callbacks. Each direction has one shared family of listeners and running replies; the listener
 * and abort calls work only on that state. A transfer checks its address and path first and
 * answers a refusal at once. After that it holds its API object until the reply's finished handler
 * has answered and released it. Aborts by the page, refused redirects and a full quota all go
 * through abort(), so they end in that same handler.
 */
#include "PZTransferApi.h"

#include "KeptFile.h"

#include "PZFileSystemManagerFolderApi.h"
#include "PZFileSystemUtil.h"
#include "PZPDomainCheck.h"
#include "PZPLog.h"
#include "PZRequestApi.h"
#include "QNClassRegistry.h"
#include "QNModelMapper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {
struct TransferFamily
{
    PZPAppApi::CompletionHandler progress;
    PZPAppApi::CompletionHandler headers;
    // Replies by "requestTag". A transfer without a tag is not listed, so the page cannot abort
    // it; a second one with the same tag takes over the entry. The pointers turn null by
    // themselves when a reply is deleted.
    QHash<QString, QPointer<QNetworkReply>> running;
};

TransferFamily &transferFamily(bool upload)
{
    static TransferFamily download;
    static TransferFamily uploads;
    return upload ? uploads : download;
}

QVariantMap transferMessage(const QString &text) { return {{QStringLiteral("errMsg"), text}}; }

QString transferJson(const QJsonObject &object) { return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)); }

void transferApplyHeaders(QNetworkRequest &request, const QVariantMap &page, bool skipType)
{
    const QVariantMap header = page.value(QStringLiteral("header")).toMap();
    for (auto it = header.cbegin(); it != header.cend(); ++it) {
        const QString value = QNModelMapper::textOf(it.value());
        // A line break in a name or value would end the header line and begin another, so such a
        // header is left out whole; the others are still set.
        if (it.key().isEmpty() || it.key().contains(QLatin1Char('\n')) || it.key().contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))
            || value.contains(QLatin1Char('\r')))
            continue;
        // For a multipart body Qt writes this header itself, with the boundary between the parts,
        // but only when the request has none. A value from the page would leave the server without
        // the boundary.
        if (skipType && it.key().compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0)
            continue;
        request.setRawHeader(it.key().toUtf8(), value.toUtf8());
    }
    if (page.contains(QStringLiteral("timeout"))) {
        bool ok = false;
        const double timeout = page.value(QStringLiteral("timeout")).toString().toDouble(&ok);
        // In milliseconds. Numbers and text both pass through toString(), so 1500 and "1500" mean
        // the same. Zero, negative or unreadable values leave the request as it was, and so do
        // those too large for the int conversion below.
        if (ok && timeout > 0 && timeout < double(std::numeric_limits<int>::max()))
            request.setTransferTimeout(int(timeout));
    }
}

// The name a download is saved under: the address's last part, never a folder.
QString transferSaveName(const QUrl &url)
{
    const QString name = url.fileName(QUrl::FullyDecoded);
    // "/files/a.png" is saved as "a.png". An address ending in a slash has no last part and takes
    // the fixed name, as do the two names that stand for folders.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('\\')))
        return QStringLiteral("download");
    return name;
}

// Progress reports of one transfer: the family's listener hears them, and the header listener
// the first one after it was set, with the header fields of the running transfer of the
// reporting call's "requestTag" ({} when none has that tag or it has no response yet).
void transferReport(bool upload, const QString &tag, qint64 done, qint64 total)
{
    TransferFamily &family = transferFamily(upload);
    const qint64 percent = PZTransferApis::progressPercent(done, total);
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("onProgress: %1").arg(double(percent), 0, 'f', 2));
    if (family.progress) {
        family.progress(transferJson({{QStringLiteral("progress"), percent},
                                      {QStringLiteral("totalBytesWritten"), done},
                                      {QStringLiteral("totalBytesExpectedToWrite"), total}}),
                        QVariant());
    }
    if (family.headers) {
        // Taken out before it is called, so it fires once, and a new listener set from inside the
        // call is not wiped afterwards.
        const PZPAppApi::CompletionHandler listener = std::exchange(family.headers, PZPAppApi::CompletionHandler());
        const QPointer<QNetworkReply> reply = tag.isEmpty() ? QPointer<QNetworkReply>() : family.running.value(tag);
        const bool answered = reply && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        listener(answered ? transferJson({{QStringLiteral("header"), PZRequestApi::headerFieldsOf(reply)}}) : QStringLiteral("{}"), QVariant());
    }
}

// Answers whether the transfer started; a refusal has been answered.
bool transferAddress(PZPAppApi *api, const QVariantMap &page, const char *kind, const QString &name, QUrl &url, QString &appId)
{
    // True means that url and appId are filled in and the address may be used. False means that
    // fail() has already been called, so the caller only has to return.
    const QVariant address = page.value(QStringLiteral("url"));
    if (address.typeId() != QMetaType::QString) {
        api->fail()(transferMessage(QStringLiteral("%1:fail parameter error: parameter.url should be String instead of Undefined;").arg(name)));
        return false;
    }
    url = PZPDomainCheck::parse(address.toString());
    // The list of the calling page's own mini program, not of the one on screen.
    appId = PZPDomainCheck::appIdOfPage(api->currentVC());
    if (!url.isValid() || !PZPDomainCheck::allowsForApp(url, appId, kind)) {
        api->fail()(transferMessage(QStringLiteral("%1:fail 地址 %2 不在小程序的合法域名列表中").arg(name, address.toString())));
        return false;
    }
    return true;
}

void transferCancel(bool upload, const QVariantMap &page)
{
    // An unknown or empty tag gives a null pointer and nothing happens. The entry is not removed
    // here: abort() leads to the finished handler, which removes it and answers the transfer's own
    // call.
    const QPointer<QNetworkReply> reply = transferFamily(upload).running.value(page.value(QStringLiteral("requestTag")).toString());
    if (reply && !reply->isFinished())
        reply->abort();
}
} // namespace

qint64 PZTransferApis::progressPercent(qint64 done, qint64 total)
{
    // Qt reports a total of -1 while the size is unknown, which gives 0 here. The division drops
    // the remainder, so 199 of 200 bytes is 99 and 100 appears only when everything has arrived;
    // more than the total still gives 100.
    if (total <= 0 || done <= 0)
        return 0;
    return qMin<qint64>(100, done * 100 / total);
}

void PZDownloadFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    QUrl url;
    QString appId;
    if (!transferAddress(this, page, PZPDomainCheck::kDownloadDomain, QStringLiteral("downloadFile"), url, appId))
        return;
    const QVariant given = page.value(QStringLiteral("filePath"));
    // filePath names the folder to save in, not the file; the file's name comes from the address.
    const QString filePath = given.typeId() == QMetaType::QString ? given.toString() : QString();
    QString folder;
    // A missing or empty filePath means the temporary folder. One that is present but not a string
    // does not count as missing: it goes on to the path checks as an empty path.
    if (filePath.isEmpty() && (!given.isValid() || given.typeId() == QMetaType::QString)) {
        folder = PZFileSystemUtil::tmpPath();
    } else if (PZFileSystemUtil::hasSchemaWithPath(filePath) && PZFileSystemUtil::isUsrDirWithPath(filePath)
               && PZFileSystemUtil::staysInArea(filePath)) {
        folder = PZFileSystemUtil::realPath(filePath);
        // A folder that is not there takes no file: a failure, not a success with a lost file.
        if (!QFileInfo(folder).isDir()) {
            fail()(transferMessage(QStringLiteral("downloadFile:fail no such file or directory, open %1").arg(filePath)));
            return;
        }
    } else {
        fail()(transferMessage(QStringLiteral("downloadFile:fail permission denied, open %1").arg(filePath)));
        return;
    }
    // With an empty folder the target below would become "/" plus the name, a file in the root of
    // the disk.
    if (folder.isEmpty()) {
        fail()(transferMessage(QStringLiteral("downloadFile:failed")));
        return;
    }
    QNetworkRequest request(url);
    transferApplyHeaders(request, page, false);
    const QString tag = page.value(QStringLiteral("requestTag")).toString();
    const QString target = folder + QLatin1Char('/') + transferSaveName(url);
    // The file counts in the calling app's quota as its other files do ("tmp" too): what it may
    // still keep, the file of the same name it replaces freed.
    const qint64 room = PZFileSystemUtil::quotaLeft(FILE_LIMIT_SIZE) + (QFileInfo(target).isFile() ? QFileInfo(target).size() : 0);
    // Shared pointers, because the readyRead and finished handlers both use the flag and the
    // writer after this function has returned.
    auto overQuota = std::make_shared<bool>(false);
    auto out = std::make_shared<platform::KeptFile::Writer>(target);
    // Opened before the request is sent, so a target that cannot be written costs no traffic.
    if (!out->open()) {
        fail()(transferMessage(QStringLiteral("downloadFile:failed")));
        return;
    }
    QNetworkReply *reply = PZRequestApi::manager().get(request);
    const std::shared_ptr<PZPTransferTimes> times = PZRequestApi::watchTimes(reply, 0);
    if (!tag.isEmpty())
        transferFamily(false).running.insert(tag, reply);
    // From here on the object has to stay alive until release(), which the finished handler calls;
    // a new way to end the transfer must lead there too.
    holdUntilReleased();
    QPointer<PZDownloadFileApi> self(this);
    // Each new address has to pass the same list as the first one; otherwise a listed host could
    // send the download on to an unlisted one. appId was taken at the start, so the list does not
    // change on the way.
    connect(reply, &QNetworkReply::redirected, reply, [reply, appId](const QUrl &target) {
        if (PZPDomainCheck::allowsForApp(target, appId, PZPDomainCheck::kDownloadDomain))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    // Past the room left the transfer stops, and nothing of it is kept.
    const auto keep = [room, overQuota, out, times](QNetworkReply *from, const QByteArray &bytes) {
        // After the abort the finished handler still passes on what was left to read; the flag
        // drops it.
        if (*overQuota)
            return;
        times->received += bytes.size();
        // Counted before it is written: with 5 MB of room exactly 5 MB still passes, and the part
        // that goes beyond is not written. The flag is set before abort() because that call can
        // run the finished handler before it returns, and the handler picks its answer by the
        // flag.
        if (times->received > room) {
            *overQuota = true;
            from->abort();
            return;
        }
        // A part that cannot be written fails the writer: its commit then answers false.
        out->write(bytes);
    };
    connect(reply, &QNetworkReply::readyRead, reply, [reply, keep] { keep(reply, reply->readAll()); });
    connect(reply, &QNetworkReply::downloadProgress, reply, [tag](qint64 done, qint64 total) { transferReport(false, tag, done, total); });
    // The reply is the context object, so this runs even when the API object is gone. File and
    // family are tidied up in both cases; only the answers and release() need self.
    connect(reply, &QNetworkReply::finished, reply, [self, reply, out, tag, folder, times, keep, overQuota] {
        reply->deleteLater();
        // Takes the bytes that no readyRead has handed over. It has to come before the result is
        // judged, since these bytes can still break the quota or fail to be written.
        keep(reply, reply->readAll());
        TransferFamily &family = transferFamily(false);
        // Only the transfer's own entry is removed; a newer one may have taken over the tag
        // meanwhile.
        if (!tag.isEmpty() && family.running.value(tag) == reply)
            family.running.remove(tag);
        // Without a response the attribute is missing and the status becomes 0, which fails the
        // range test below.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Any 2xx is a file, whatever its type.
        const bool ok = !*overQuota && reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299 && out->commit();
        if (!ok)
            out->cancel();
        if (self) {
            // The answered path names the calling app's folder, whichever app is on screen now.
            const PZPAppApi::CallingApp calling(self->callerAppId());
            if (ok) {
                if (PZPLog::enabled())
                    PZPLog::write(QStringLiteral("存储文件的路径: %1").arg(out->fileName()));
                self->success()(QVariantMap{{QStringLiteral("tempFilePath"), PZFileSystemUtil::schemePathWithRealPath(out->fileName())},
                                            {QStringLiteral("filePath"), folder},
                                            {QStringLiteral("statusCode"), status},
                                            {QStringLiteral("profile"), PZRequestApi::timingProfile(*times)},
                                            {QStringLiteral("errMsg"), QStringLiteral("downloadFile:ok")}});
            } else if (*overQuota) {
                self->fail()(transferMessage(QStringLiteral("本地存储空间超出%1MB大小的限制").arg(FILE_LIMIT_SIZE / 1024 / 1024)));
            } else {
                self->fail()(transferMessage(QStringLiteral("downloadFile:failed")));
            }
        }
        family.progress = {};
        // Comes after the answer, so the object is still held while the page's callback runs.
        if (self)
            self->release();
    });
}

void PZDownloadTaskAbortApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    transferCancel(false, vueParams());
    // The answer is the same empty text whether or not a transfer was found; that a download was
    // cut off is told by its own fail().
    if (this->completionHandler())
        this->completionHandler()(QString(), QVariant());
}

void PZDownloadTaskOnHeadersReceivedApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    // Replaces an earlier listener. transferReport() takes it out at the next report, so it has to
    // be set again to hear another one.
    transferFamily(false).headers = this->completionHandler();
}

void PZDownloadTaskOnProgressUpdateApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    // Stays for many reports, unlike the header listener, until a download ends. It is not tied to
    // a tag: it hears the progress of each running download.
    transferFamily(false).progress = this->completionHandler();
}

void PZUploadFileApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    const QVariantMap page = vueParams();
    QUrl url;
    QString appId;
    if (!transferAddress(this, page, PZPDomainCheck::kUploadDomain, QStringLiteral("uploadFile"), url, appId))
        return;
    const QString filePath = page.value(QStringLiteral("filePath")).toString();
    const QString name = page.value(QStringLiteral("name")).toString();
    // Only the mini program's own files leave: a virtual path inside its area, or a real path
    // that lies, links followed, in its "tmp" folder or in the folder of chosen pictures.
    QString source;
    // An empty filePath is not refused; source stays empty and the request goes out without a file
    // part.
    if (!filePath.isEmpty()) {
        if (PZFileSystemUtil::hasSchemaWithPath(filePath)) {
            if (PZFileSystemUtil::staysInArea(filePath))
                source = PZFileSystemUtil::realPath(filePath);
        } else {
            // canonicalFilePath() resolves links and ".." and is empty for a file that does not
            // exist, which then ends in the refusal below. The allowed folders are resolved in the
            // same way, because they may lie behind a link themselves and the texts would not
            // match.
            const QString real = QFileInfo(filePath).canonicalFilePath();
            for (const QString &allowed : {PZFileSystemUtil::tmpPath(), PZFileSystemUtil::chooseImagePath()}) {
                const QString folder = QFileInfo(allowed).canonicalFilePath();
                // The added slash keeps out neighbours: "/app/tmp2/a.png" begins with "/app/tmp",
                // but not with "/app/tmp/".
                if (!folder.isEmpty() && !real.isEmpty() && real.startsWith(folder + QLatin1Char('/')))
                    source = real;
            }
        }
        if (source.isEmpty()) {
            fail()(transferMessage(QStringLiteral("uploadFile:fail permission denied, open %1").arg(filePath)));
            return;
        }
    }
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // Without a field name or an ordinary file the body stays without parts, and the request is
    // still sent.
    if (!name.isEmpty() && !source.isEmpty() && QFileInfo(source).isFile()) {
        // setBodyDevice() does not take ownership, and Qt reads the file after this function has
        // returned. So the file belongs to the multipart body, and the body to the reply further
        // down; deleting the reply deletes all three.
        auto *file = new QFile(source, multipart);
        if (file->open(QIODevice::ReadOnly)) {
            QHttpPart part;
            QString field = name;
            // The field name stands between quotes in a header line, where a quote would end it
            // early and a line break would end the line: a"b is sent as ab.
            field.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            QString fileName = QFileInfo(source).fileName();
            fileName.remove(QLatin1Char('"'));
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(field, fileName).toUtf8());
            // Judged by the extension alone, without reading the file; an unknown extension gives
            // "application/octet-stream".
            part.setHeader(QNetworkRequest::ContentTypeHeader, QMimeDatabase().mimeTypeForFile(source, QMimeDatabase::MatchExtension).name().toUtf8());
            part.setBodyDevice(file);
            multipart->append(part);
        }
    }
    QNetworkRequest request(url);
    transferApplyHeaders(request, page, true);
    const QString tag = page.value(QStringLiteral("requestTag")).toString();
    QNetworkReply *reply = PZRequestApi::manager().post(request, multipart);
    multipart->setParent(reply);
    if (!tag.isEmpty())
        transferFamily(true).running.insert(tag, reply);
    holdUntilReleased();
    QPointer<PZUploadFileApi> self(this);
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &) {
        // An upload's body is not sent again elsewhere.
        reply->abort();
    });
    connect(reply, &QNetworkReply::uploadProgress, reply, [tag](qint64 done, qint64 total) { transferReport(true, tag, done, total); });
    connect(reply, &QNetworkReply::finished, reply, [self, reply, tag] {
        reply->deleteLater();
        const QByteArray bytes = reply->readAll();
        TransferFamily &family = transferFamily(true);
        if (!tag.isEmpty() && family.running.value(tag) == reply)
            family.running.remove(tag);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Stricter than a download: the response must also have an accepted content type, because
        // its body goes to the page as data and not to a file.
        const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299
                        && PZRequestApi::isAcceptableContentType(reply->header(QNetworkRequest::ContentTypeHeader).toString(), bytes.size());
        if (self) {
            if (ok) {
                // An object or array is passed on as compact text, so { "id": 7 } arrives as
                // {"id":7}. Other bodies, such as the plain text ok, arrive as an empty string
                // while the upload still counts as done.
                const QJsonDocument document = QJsonDocument::fromJson(bytes);
                const QString data = document.isObject() || document.isArray() ? QString::fromUtf8(document.toJson(QJsonDocument::Compact)) : QString();
                if (PZPLog::enabled())
                    PZPLog::write(QStringLiteral("存储文件的路径: %1").arg(data));
                self->success()(QVariantMap{{QStringLiteral("statusCode"), status},
                                            {QStringLiteral("data"), data},
                                            {QStringLiteral("errMsg"), QStringLiteral("uploadFile:ok")}});
            } else {
                self->fail()(transferMessage(QStringLiteral("uploadFile:failed")));
            }
        }
        family.progress = {};
        if (self)
            self->release();
    });
}

void PZUploadTaskAbortApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    transferCancel(true, vueParams());
    if (this->completionHandler())
        this->completionHandler()(QString(), QVariant());
}

void PZUploadTaskOnHeadersReceivedApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    // Uploads have their own place for this, so a download's header listener stays set.
    transferFamily(true).headers = this->completionHandler();
}

void PZUploadTaskOnProgressUpdateApi::callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    PZPAppApi::callApiWithParams(params, std::move(completionHandler));
    // Cleared when an upload ends, so a page that uploads again has to set it again.
    transferFamily(true).progress = this->completionHandler();
}

void PZTransferApis::registerClasses()
{
    QNClassRegistry &registry = QNClassRegistry::instance();
    // A new transfer class needs its own line in this list; nothing else here hands these classes
    // to the registry.
    registry.registerClass<PZDownloadFileApi>();
    registry.registerClass<PZDownloadTaskAbortApi>();
    registry.registerClass<PZDownloadTaskOnHeadersReceivedApi>();
    registry.registerClass<PZDownloadTaskOffHeadersReceivedApi>();
    registry.registerClass<PZDownloadTaskOnProgressUpdateApi>();
    registry.registerClass<PZDownloadTaskOffProgressUpdateApi>();
    registry.registerClass<PZUploadFileApi>();
    registry.registerClass<PZUploadTaskAbortApi>();
    registry.registerClass<PZUploadTaskOnHeadersReceivedApi>();
    registry.registerClass<PZUploadTaskOffHeadersReceivedApi>();
    registry.registerClass<PZUploadTaskOnProgressUpdateApi>();
    registry.registerClass<PZUploadTaskOffProgressUpdateApi>();
}

void PZTransferApis::resetForTesting()
{
    for (bool upload : {false, true}) {
        TransferFamily &family = transferFamily(upload);
        // The listeners go first, so nothing that the aborts below set off can reach them.
        family.progress = {};
        family.headers = {};
        for (const QPointer<QNetworkReply> &reply : std::as_const(family.running)) {
            if (reply)
                reply->abort();
        }
        family.running.clear();
    }
}

#include "moc_PZTransferApi.cpp"
