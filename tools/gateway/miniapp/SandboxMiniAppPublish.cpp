/*
 * Answers a mini-app client's question whether a newer package exists, and serves the package
 * itself, from an in-memory table keyed by app key. reset() fills the table from the fixture
 * folder, while publish(), unpublish() and setPublishedMd5() change single entries of it. Both
 * JSON routes build their entries with entryFor(), whose packageUrl leads back to the download
 * branch of answer(). One mutex guards the table, and answer() holds it from start to end, so the
 * entries of one batch describe the same state.
 */
#include "SandboxMiniAppPublish.h"

#include "SandboxJsonText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>

namespace {
SandboxAnswer miniAppEnvelope(const QString &errcode, const QString &message, const QJsonValue &data = {})
{
    QJsonObject envelope{{QStringLiteral("errcode"), errcode}, {QStringLiteral("message"), message}};
    if (!data.isUndefined())
        envelope.insert(QStringLiteral("data"), data);
    return SandboxAnswer::json(envelope);
}

// Brings a version to text so that a JSON number and a string can be compared: 12 and "12" both
// give "12". Fifteen significant digits keep a number such as 1.1 from showing its binary
// rounding. A value of another type gives an empty text.
QString miniAppText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return QString();
}
} // namespace

SandboxMiniAppPublish::SandboxMiniAppPublish(const QString &fixturesDir)
    : m_dir(QDir(fixturesDir).filePath(QStringLiteral("miniapp")))
{
    reset();
}

void SandboxMiniAppPublish::reset()
{
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(m_dir).filePath(QStringLiteral("packages.json")));
    const QJsonObject packages = fixture.value(QStringLiteral("packages")).toObject();
    QHash<QString, Package> loaded;
    for (auto it = packages.begin(); it != packages.end(); ++it) {
        const QJsonObject item = it.value().toObject();
        QFile file(QDir(m_dir).filePath(item.value(QStringLiteral("zip")).toString()));
        // An entry whose zip cannot be opened is left out, so its app key is then answered like an
        // unknown one.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Package package;
        package.version = item.value(QStringLiteral("version"));
        package.zip = file.readAll();
        package.md5 = QString::fromLatin1(QCryptographicHash::hash(package.zip, QCryptographicHash::Md5).toHex());
        if (item.value(QStringLiteral("md5UpperCase")).toBool())
            package.md5 = package.md5.toUpper();
        loaded.insert(it.key(), package);
    }
    // The lock is taken only for the swap: reading and hashing the files does not hold up
    // requests, and these see either the old table or the complete new one. Packages added by
    // publish() are gone afterwards.
    std::lock_guard lock(m_mutex);
    m_packages = loaded;
}

void SandboxMiniAppPublish::publish(const QString &appKey, const QJsonValue &version, const QByteArray &zip)
{
    Package package{version, zip, QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Md5).toHex())};
    std::lock_guard lock(m_mutex);
    m_packages.insert(appKey, package);
}

void SandboxMiniAppPublish::unpublish(const QString &appKey)
{
    std::lock_guard lock(m_mutex);
    m_packages.remove(appKey);
}

void SandboxMiniAppPublish::setPublishedMd5(const QString &appKey, const QString &md5)
{
    std::lock_guard lock(m_mutex);
    // The check comes first because operator[] would insert an empty package for an unknown key,
    // and the app key would then count as published.
    if (m_packages.contains(appKey))
        m_packages[appKey].md5 = md5;
}

QString SandboxMiniAppPublish::publishedMd5(const QString &appKey) const
{
    std::lock_guard lock(m_mutex);
    return m_packages.value(appKey).md5;
}

QByteArray SandboxMiniAppPublish::zipOf(const QString &appKey) const
{
    std::lock_guard lock(m_mutex);
    return m_packages.value(appKey).zip;
}

bool SandboxMiniAppPublish::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(SinglePath) || routeKey == QLatin1String(BatchPath)
        || routeKey.startsWith(QLatin1String(PackagePrefix));
}

// The caller must hold m_mutex; locking again in here would deadlock, as std::mutex is not
// recursive. Versions are compared for equality, not order: with 3 published, a client naming 3 or
// "3" gets isUpdate false, while one naming 2 or 4 gets true.
QJsonObject SandboxMiniAppPublish::entryFor(const QString &appKey, const QJsonValue &packageVersion, const QString &base) const
{
    const auto it = m_packages.constFind(appKey);
    // isUpdate when the client names no version or another one than the published.
    if (it == m_packages.cend()
        || (!packageVersion.isUndefined() && !packageVersion.isNull() && miniAppText(packageVersion) == miniAppText(it->version)))
        return {{QStringLiteral("isUpdate"), false}, {QStringLiteral("appKey"), appKey}};
    // The version goes out in the JSON type it was published with, and the address starts with the
    // gateway address of the request being answered.
    return {{QStringLiteral("isUpdate"), true},
            {QStringLiteral("appKey"), appKey},
            {QStringLiteral("packageUrl"), base + QLatin1String(PackagePrefix) + appKey + QStringLiteral(".zip")},
            {QStringLiteral("packageMd5"), it->md5},
            {QStringLiteral("updateVersion"), it->version}};
}

SandboxAnswer SandboxMiniAppPublish::answer(const RequestContext &request)
{
    std::lock_guard lock(m_mutex);
    if (request.routeKey.startsWith(QLatin1String(PackagePrefix))) {
        // "/miniapp/package/demo.zip" becomes "demo.zip" here and, with the four characters of the
        // suffix cut off below, the app key "demo".
        QString name = request.routeKey.mid(qsizetype(qstrlen(PackagePrefix)));
        if (!name.endsWith(QLatin1String(".zip")))
            return {404, QByteArrayLiteral("not found"), QByteArrayLiteral("text/plain")};
        name.chop(4);
        const auto it = m_packages.constFind(name);
        if (it == m_packages.cend())
            return {404, QByteArrayLiteral("not found"), QByteArrayLiteral("text/plain")};
        SandboxAnswer answer{200, it->zip, QByteArrayLiteral("application/zip")};
        answer.headers.append({QByteArrayLiteral("Content-Disposition"),
                               QByteArrayLiteral("attachment; filename=\"") + name.toUtf8() + QByteArrayLiteral(".zip\"")});
        return answer;
    }
    if (request.routeKey == QLatin1String(SinglePath)) {
        const QJsonValue appKey = request.json.value(QStringLiteral("appKey"));
        if (!appKey.isString() || appKey.toString().isEmpty())
            return miniAppEnvelope(QString::fromLatin1(BadRequestCode), QStringLiteral("appKey不能为空"));
        return miniAppEnvelope(QStringLiteral("0"), QStringLiteral("success"),
                               entryFor(appKey.toString(), request.json.value(QStringLiteral("packageVersion")),
                                        request.gatewayAddress));
    }
    // Of the routes handles() accepts, only the batch is left at this point.
    const QJsonValue list = request.json.value(QStringLiteral("sdkRequestList"));
    if (!list.isArray())
        return miniAppEnvelope(QString::fromLatin1(BadRequestCode), QStringLiteral("sdkRequestList不能为空"));
    QJsonArray answers;
    for (const QJsonValue &value : list.toArray()) {
        // An item that is not an object reads as an empty one and still gets an entry, so the
        // answers stay in step with the requests. The key is spelled "appkey" here, but "appKey"
        // in the single request and in the answers.
        const QJsonObject item = value.toObject();
        answers.append(entryFor(item.value(QStringLiteral("appkey")).toString(), item.value(QStringLiteral("packageVersion")),
                                request.gatewayAddress));
    }
    return miniAppEnvelope(QStringLiteral("0"), QStringLiteral("success"), QJsonObject{{QStringLiteral("sdkResponseList"), answers}});
}
