#include "PZNetworkTransfer.h"

#include "KeptFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>

namespace {
const QByteArray kAccessKey = QByteArrayLiteral("accessKey");

QMap<QByteArray, QByteArray> &clientHeaders()
{
    static QMap<QByteArray, QByteArray> headers;
    return headers;
}

int g_uploadTimeoutMs = PZNetworkTransfer::kDefaultUploadTimeoutMs;

PZHttpResponse httpResponseOf(QNetworkReply *reply, const QString &suggested)
{
    PZHttpResponse response;
    response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        response.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
    response.suggestedFilename = suggested;
    return response;
}

PZNetworkError errorOf(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    PZNetworkError error = PZNetworkErrors::fromReply(reply->error(), status, false);
    if (error.localizedDescription.isEmpty())
        error.localizedDescription = reply->errorString();
    return error;
}

bool statusOk(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299;
}

void finishWith(const PZNetworkRequestModelPtr &model, const PZNetworkResponseModel &response)
{
    if (model->finishBlock)
        model->finishBlock(response.succeed(), response);
}

QString formValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QVariantMap)
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
    if (value.typeId() == QMetaType::QVariantList)
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    return value.toString();
}

// Quotes and line breaks in a form part's names would end the header early.
QByteArray quoted(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + bytes + '"';
}

// State of one running download: where the bytes go once the headers named the file.
struct DownloadState
{
    std::unique_ptr<platform::KeptFile::Writer> file;
    QString destination;
    QString suggested;
    std::optional<PZNetworkError> refusal;
    bool prepared = false;
};
} // namespace

QMap<QByteArray, QByteArray> PZNetworkTransfer::defaultHeaders()
{
    return clientHeaders();
}

int PZNetworkTransfer::uploadTimeoutMs()
{
    return g_uploadTimeoutMs;
}

void PZNetworkTransfer::setUploadTimeoutMs(int ms)
{
    g_uploadTimeoutMs = ms > 0 ? ms : kDefaultUploadTimeoutMs;
}

QString PZNetworkTransfer::suggestedFilename(const QByteArray &contentDisposition, const QUrl &url)
{
    const QString header = QString::fromUtf8(contentDisposition);
    static const QRegularExpression extended(QStringLiteral(R"re(filename\*\s*=\s*([^']*)'[^']*'([^;]+))re"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression quotedName(QStringLiteral(R"re(filename\s*=\s*"((?:[^"\\]|\\.)*)")re"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression plainName(QStringLiteral(R"re(filename\s*=\s*([^;"]+))re"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (const auto match = extended.match(header); match.hasMatch())
        return QUrl::fromPercentEncoding(match.captured(2).trimmed().toLatin1());
    if (const auto match = quotedName.match(header); match.hasMatch()) {
        QString name = match.captured(1);
        name.replace(QRegularExpression(QStringLiteral(R"(\\(.))")), QStringLiteral("\\1"));
        return name;
    }
    if (const auto match = plainName.match(header); match.hasMatch())
        return match.captured(1).trimmed();
    return url.fileName(QUrl::FullyDecoded);
}

std::optional<QString> PZNetworkTransfer::safeFileName(const QString &suggested)
{
    if (suggested.isEmpty())
        return std::nullopt;
    for (const QChar c : suggested) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Format)
            return std::nullopt;
    }
    QString path = suggested;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('~')) || drive.match(path).hasMatch())
        return std::nullopt;
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")))
        return std::nullopt;
    const QString base = parts.last().trimmed();
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return std::nullopt;
    return base;
}

void PZNetworkTransfer::downloadWithUrl(QNetworkAccessManager *manager, const QString &url, const QString &saveToPath, bool useSuggestedFilename,
                                        ProgressBlock progress, FinishBlock finish)
{
    auto model = PZNetworkRequestModel::create();
    model->setUrl(url);
    model->saveToPath = saveToPath;
    model->useSuggestedFilename = useSuggestedFilename;
    model->finishBlock = std::move(finish);
    model->progressBlock = std::move(progress);
    download(manager, model);
}

QNetworkReply *PZNetworkTransfer::download(QNetworkAccessManager *manager, const PZNetworkRequestModelPtr &model)
{
    if (!model)
        return nullptr;
    if (!manager) {
        finishWith(model, PZNetworkResponseModel::modelWithError(
                              PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("下载未能开始"))));
        return nullptr;
    }
    const QUrl url(model->url());
    if (!url.isValid() || url.scheme().isEmpty() || model->saveToPath.isEmpty()) {
        finishWith(model, PZNetworkResponseModel::modelWithError(
                              PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("下载地址无效"))));
        return nullptr;
    }
    // A plain GET: the JSON client's headers do not apply, nor its time-out.
    QNetworkRequest request(url);
    request.setTransferTimeout(60000);
    QNetworkReply *reply = manager->get(request);
    auto state = std::make_shared<DownloadState>();

    // Chooses and opens the destination once the headers are in; refuses unsafe names.
    const auto prepare = [model, state, reply] {
        if (state->prepared)
            return;
        state->prepared = true;
        if (!statusOk(reply) && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 300)
            return; // an error answer: nothing is written
        state->suggested = suggestedFilename(reply->rawHeader("Content-Disposition"), reply->url());
        if (model->useSuggestedFilename) {
            const std::optional<QString> name = safeFileName(state->suggested);
            if (!name) {
                state->refusal = PZNetworkErrors::make(PZNetworkErrors::kBadServerResponse,
                                                       QStringLiteral("服务器建议的文件名无效"));
                reply->abort();
                return;
            }
            state->destination = QDir(model->saveToPath).filePath(*name);
        } else {
            state->destination = model->saveToPath;
        }
        const QFileInfo info(state->destination);
        QDir().mkpath(info.absolutePath());
        state->file = std::make_unique<platform::KeptFile::Writer>(state->destination);
        if (!state->file->open()) {
            state->refusal = PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("无法写入下载文件"));
            state->file.reset();
            reply->abort();
        }
    };

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, prepare);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [prepare, state, reply] {
        prepare();
        if (state->file)
            state->file->write(reply->readAll());
        else
            reply->readAll();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [model](qint64 received, qint64 total) {
        if (model->progressBlock)
            model->progressBlock(received, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [model, state, reply, prepare] {
        reply->deleteLater();
        if (state->refusal) {
            if (state->file)
                state->file->cancel();
            finishWith(model, PZNetworkResponseModel::modelWithError(*state->refusal));
            return;
        }
        if (!statusOk(reply)) {
            if (state->file)
                state->file->cancel();
            finishWith(model, PZNetworkResponseModel::modelWithError(errorOf(reply)));
            return;
        }
        prepare(); // an empty body has neither read nor header signals of its own
        if (state->refusal || !state->file) {
            finishWith(model, PZNetworkResponseModel::modelWithError(state->refusal.value_or(
                                  PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("无法写入下载文件")))));
            return;
        }
        state->file->write(reply->readAll());
        if (!state->file->commit()) {
            finishWith(model, PZNetworkResponseModel::modelWithError(
                                  PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("无法写入下载文件"))));
            return;
        }
        finishWith(model, PZNetworkResponseModel::modelWithResponse(httpResponseOf(reply, state->suggested),
                                                                    QUrl::fromLocalFile(state->destination)));
    });
    return reply;
}

void PZNetworkTransfer::uploadWithUrl(QNetworkAccessManager *manager, const QString &url, const QString &accessKey, const QByteArray &fileDatas,
                                      const QString &fileName, const QString &mimeType, ProgressBlock progress,
                                      FinishBlock finish)
{
    uploadWithUrl(manager, url, accessKey, fileDatas, fileName, mimeType, QString(), {}, {}, std::move(progress),
                  std::move(finish));
}

void PZNetworkTransfer::uploadWithUrl(QNetworkAccessManager *manager, const QString &url, const QString &accessKey, const QByteArray &fileDatas,
                                      const QString &fileName, const QString &mimeType, const QString &name,
                                      const QVariantMap &params, const QMap<QString, QString> &headers,
                                      ProgressBlock progress, FinishBlock finish)
{
    auto model = PZNetworkRequestModel::create();
    model->setUrl(url);
    model->accessKey = accessKey;
    model->params = QJsonObject::fromVariantMap(params);
    model->fileDatas = fileDatas;
    model->fileName = fileName;
    model->progressBlock = std::move(progress);
    model->finishBlock = std::move(finish);
    model->mimeType = mimeType;
    model->name = name.isEmpty() ? QStringLiteral("file") : name;
    model->headers = headers;
    upload(manager, model);
}

QNetworkReply *PZNetworkTransfer::upload(QNetworkAccessManager *manager, const PZNetworkRequestModelPtr &model)
{
    if (!model)
        return nullptr;
    if (!manager) {
        finishWith(model, PZNetworkResponseModel::modelWithError(
                              PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("上传未能开始"))));
        return nullptr;
    }
    // The key stays on the client for later uploads, until one comes without a key.
    if (model->accessKey.isEmpty())
        clientHeaders().remove(kAccessKey);
    else
        clientHeaders().insert(kAccessKey, model->accessKey.toUtf8());

    const QUrl url(model->url());
    if (!url.isValid() || url.scheme().isEmpty()) {
        finishWith(model, PZNetworkResponseModel::modelWithError(
                              PZNetworkErrors::make(PZNetworkErrors::kBadURL, QStringLiteral("上传地址无效"))));
        return nullptr;
    }

    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const QJsonObject fields = model->params.toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=" + quoted(it.key()));
        part.setBody(formValue(it.value().toVariant()).toUtf8());
        form->append(part);
    }
    std::unique_ptr<QFile> file;
    if (model->fileDatas.isEmpty() && model->filePath.isLocalFile()) {
        file = std::make_unique<QFile>(model->filePath.toLocalFile());
        if (!file->open(QIODevice::ReadOnly))
            file.reset();
    }
    if (!model->fileDatas.isEmpty() || file) {
        const QString fieldName = model->name.isEmpty() ? QStringLiteral("file") : model->name;
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          "form-data; name=" + quoted(fieldName) + "; filename=" + quoted(model->fileName));
        if (!model->mimeType.isEmpty())
            part.setRawHeader("Content-Type", model->mimeType.toUtf8());
        if (file) {
            part.setBodyDevice(file.get());
            file.release()->setParent(form);
        } else {
            part.setBody(model->fileDatas);
        }
        form->append(part);
    }

    QNetworkRequest request(url);
    // The transfer client builds the upload: its own time-out without progress applies.
    request.setTransferTimeout(g_uploadTimeoutMs);
    const auto defaults = clientHeaders();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (it.key().compare("Content-Type", Qt::CaseInsensitive) != 0)
            request.setRawHeader(it.key(), it.value());
    }
    for (auto it = model->headers.cbegin(); it != model->headers.cend(); ++it) {
        if (it.key().compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) != 0)
            request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }
    QNetworkReply *reply = manager->post(request, form);
    form->setParent(reply);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [model](qint64 sent, qint64 total) {
        if (model->progressBlock)
            model->progressBlock(sent, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [model, reply] {
        reply->deleteLater();
        if (!statusOk(reply)) {
            finishWith(model, PZNetworkResponseModel::modelWithError(errorOf(reply)));
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        finishWith(model, PZNetworkResponseModel::modelWithResponseDictionary(document.object()));
    });
    return reply;
}
