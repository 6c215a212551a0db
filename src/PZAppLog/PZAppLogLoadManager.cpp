#include "PZAppLogLoadManager.h"

#include "NSArray_Log.h"
#include "NSDictionary_Log.h"
#include "PZAppLogRecordManager.h"
#include "KeptFile.h"
#include "QNModelMapper.h"
#include "QNStorageFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The full path of a relative one, or nothing when it would leave the app-log folder.
std::optional<QString> inside(const QString &relative)
{
    if (relative.isEmpty() || relative.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(relative))
        return std::nullopt;
    for (const QString &part : relative.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    return PZAppLogRecordManager::appLogFolder() + QLatin1Char('/') + relative;
}

QJsonValue parsedContainer(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

QString PZAppLogLoadModel::readable(const QJsonValue &value)
{
    // The app's one log rendering of dictionaries and lists: nested values get no indentation
    // of their own, and the last comma of the whole text goes.
    if (value.isObject())
        return NSDictionary_Log::descriptionWithLocale(value.toObject().toVariantMap());
    if (value.isArray())
        return NSArray_Log::descriptionWithLocale(value.toArray().toVariantList());
    return QStringLiteral("(null)");
}

PZAppLogLoadModel PZAppLogLoadModel::initWithJSON(const QString &json)
{
    PZAppLogLoadModel m;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    const QJsonObject o = doc.isObject() ? doc.object() : QJsonObject();
    m.domain = o.value(QStringLiteral("domain")).toString();
    m.path = o.value(QStringLiteral("path")).toString();
    m.statusCode = o.value(QStringLiteral("statusCode")).toString();
    m.accurateTime = o.value(QStringLiteral("accurateTime")).toString();
    m.reqParams = parsedContainer(o.value(QStringLiteral("reqParamsString")).toString());
    m.respParams = parsedContainer(o.value(QStringLiteral("respParamsString")).toString());
    m.reqHeaders = parsedContainer(o.value(QStringLiteral("reqHeadersString")).toString());
    m.respHeaders = parsedContainer(o.value(QStringLiteral("respHeadersString")).toString());
    m.reqParamsString = readable(m.reqParams);
    m.respParamsString = readable(m.respParams);
    m.reqHeadersString = readable(m.reqHeaders);
    m.respHeadersString = readable(m.respHeaders);
    const QJsonValue apiName = m.reqParams.toObject().value(QStringLiteral("appApiName"));
    if (apiName.isString())
        m.apiName = apiName.toString();
    m.isSuccess = m.statusCode == QLatin1String("200");
    if (m.respParams.isObject()) {
        const QJsonObject resp = m.respParams.toObject();
        const QJsonValue ticket = resp.value(QStringLiteral("globalTicket"));
        if (ticket.isString())
            m.globalTicket = ticket.toString();
        if (resp.contains(QStringLiteral("errcode")))
            m.isSuccess = QNModelMapper::textOf(resp.value(QStringLiteral("errcode"))) == QLatin1String("0");
    }
    return m;
}

std::optional<QStringList> PZAppLogLoadManager::loadSubPathForBasePath()
{
    return loadSubPath(PZAppLogRecordManager::appLogFolder());
}

std::optional<QStringList> PZAppLogLoadManager::loadSubPath(const QString &path)
{
    const std::optional<QString> folder = path == PZAppLogRecordManager::appLogFolder() ? std::optional<QString>(path) : inside(path);
    if (!folder)
        return std::nullopt;
    const QDir dir(*folder);
    if (!dir.exists())
        return std::nullopt;
    QStringList names;
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (!name.startsWith(QLatin1Char('.')))
            names.append(name);
    if (names.isEmpty())
        return std::nullopt;
    return names;
}

QList<PZAppLogLoadModel> PZAppLogLoadManager::loadList(const QString &relativePath)
{
    const std::optional<QString> path = inside(relativePath);
    if (!path)
        return {};
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<QStringList> texts = PZAppLogRecordManager::textsOfPlist(file.readAll());
    QList<PZAppLogLoadModel> records;
    for (const QString &text : texts.value_or(QStringList()))
        records.append(PZAppLogLoadModel::initWithJSON(text));
    return records;
}

QList<PZAppLogLoadModel> PZAppLogLoadManager::getErrorList(const QList<PZAppLogLoadModel> &records)
{
    QList<PZAppLogLoadModel> failed;
    for (const auto &r : records)
        if (!r.isSuccess)
            failed.append(r);
    return failed;
}

void PZAppLogLoadManager::resetPlistWithPath(const QString &relativePath)
{
    // The records made before the clear go first, or they would come back after it.
    PZAppLogRecordManager::waitForAppends();
    const std::optional<QString> path = inside(relativePath);
    if (!path || !QFileInfo(*path).dir().exists())
        return;
    platform::KeptFile::Options options;
    options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!platform::KeptFile::write(*path, PZAppLogRecordManager::plistOfTexts({}), options))
        QNStorageFailure::report(QNStorageFailure::kLog, *path);
}

bool PZAppLogLoadManager::deleteFilesWithPath(const QString &relativePath)
{
    PZAppLogRecordManager::waitForAppends();
    const std::optional<QString> path = inside(relativePath);
    if (!path)
        return false;
    const QFileInfo info(*path);
    if (info.isDir())
        return QDir(*path).removeRecursively();
    return info.exists() && QFile::remove(*path);
}
