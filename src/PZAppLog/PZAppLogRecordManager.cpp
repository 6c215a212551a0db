#include "PZAppLogRecordManager.h"

#include "PZAppLogManager.h"
#include "QNLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThreadPool>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
QThreadPool &recordWriter()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setObjectName(QStringLiteral("com.tavelo.app.log.queue.record"));
        return p;
    }();
    return *pool;
}

// A host or day names a folder: only what a host name or a date can hold, never "." or "..".
bool isSafeName(const QString &name)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_\\-\\[\\]:]+(\\.[A-Za-z0-9_\\-\\[\\]:]+)*$"));
    return !name.isEmpty() && name.size() <= 255 && allowed.match(name).hasMatch();
}

// A text kept in the file: masked, cut when huge, JSON written back compact.
std::optional<QString> kept(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString masked = QNLogging::maskSecrets(*text);
    const QJsonDocument doc = QJsonDocument::fromJson(masked.toUtf8());
    if (doc.isObject() || doc.isArray())
        masked = QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    return QNLogging::excerpt(masked, PZAppLogRecordManager::kMaxBodyBytes);
}

QJsonObject recordObject(const PZAppLogModel &r)
{
    QJsonObject o;
    o.insert(QStringLiteral("domain"), r.domain);
    o.insert(QStringLiteral("path"), r.path);
    if (r.statusCode)
        o.insert(QStringLiteral("statusCode"), *r.statusCode);
    o.insert(QStringLiteral("accurateTime"), r.accurateTime);
    const std::pair<const char *, std::optional<QString>> texts[] = {
        {"reqParamsString", kept(r.reqParamsString)},
        {"respParamsString", kept(r.respParamsString)},
        {"reqHeadersString", kept(r.reqHeadersString)},
        {"respHeadersString", kept(r.respHeadersString)}};
    for (const auto &[key, value] : texts)
        if (value)
            o.insert(QLatin1String(key), *value);
    return o;
}

bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(bytes);
    return file.commit();
}

void append(const QString &host, const QString &day, const QString &json)
{
    if (!isSafeName(host) || !isSafeName(day))
        return;
    const QString root = PZAppLogRecordManager::appLogFolder();
    QDir().mkpath(root);
    const QString dayFolder = root + QLatin1Char('/') + host + QLatin1Char('/') + day;
    QDir().mkpath(dayFolder);
    const QString path = dayFolder + QLatin1Char('/') + day + QStringLiteral(".plist");
    QStringList texts;
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const std::optional<QStringList> stored = PZAppLogRecordManager::textsOfPlist(file.readAll());
        if (!stored)
            return; // an unreadable day file is left for the viewer to clear
        texts = *stored;
    }
    texts.prepend(json);
    while (texts.size() > PZAppLogRecordManager::kMaxRecordsPerDay)
        texts.removeLast();
    writeAtomically(path, PZAppLogRecordManager::plistOfTexts(texts));
}
} // namespace

QString PZAppLogRecordManager::appLogFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents/PZAppLog");
}

void PZAppLogRecordManager::handleRecord(const PZAppLogModel &record)
{
    const QString host = record.host;
    const QString day = record.date;
    const QJsonObject object = recordObject(record);
    recordWriter().start([=] {
        const std::optional<QString> json = PZAppLogModel::pz_app_log_jsonWithDic(object);
        if (json)
            append(host, day, *json);
    });
}

void PZAppLogRecordManager::waitForAppends()
{
    QSemaphore done;
    recordWriter().start([&done] { done.release(); });
    done.acquire();
}

QByteArray PZAppLogRecordManager::plistOfTexts(const QStringList &texts)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("array"));
    for (const QString &text : texts)
        xml.writeTextElement(QStringLiteral("string"), text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

std::optional<QStringList> PZAppLogRecordManager::textsOfPlist(const QByteArray &plist)
{
    QXmlStreamReader xml(plist);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return std::nullopt;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("array"))
        return std::nullopt;
    QStringList texts;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("string"))
            return std::nullopt;
        texts.append(xml.readElementText());
    }
    if (xml.hasError())
        return std::nullopt;
    return texts;
}
