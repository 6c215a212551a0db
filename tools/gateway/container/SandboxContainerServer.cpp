/*
 * Plays the server side of a mini app container: sdkInit checks a signed request and hands out a
 * token with a salt, later SDK calls must be signed with both, and app packages are served from
 * archives held in memory. A separate login route checks the gateway's current session and issues
 * encrypted credentials. build() makes the archives and clears the tokens, at construction and on
 * reset(), while the setters change how later answers turn out. m_mutex guards this shared state
 * and is released before the session source is called or a download is delayed.
 */
#include "SandboxContainerServer.h"

#include "SandboxGateway.h"
#include "SandboxZipWriter.h"

#include "QNBuildSettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QUuid>

namespace {
// The digest is in lower-case hex, and signatures are compared with it as plain text, so a
// client's upper-case signature does not match.
QString containerHex(QCryptographicHash::Algorithm algorithm, const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

// Without a value, "data" is left out altogether instead of being sent as null; sdkInit() relies
// on this for its success answer without data. Each envelope gets a fresh ticket.
SandboxAnswer containerEnvelope(const QString &code, const QString &message, const QJsonValue &data = QJsonValue())
{
    QJsonObject envelope{{QStringLiteral("errcode"), code}, {QStringLiteral("errmsg"), message},
                         {QStringLiteral("globalTicket"), QUuid::createUuid().toString(QUuid::WithoutBraces)}};
    if (!data.isUndefined() && !data.isNull())
        envelope.insert(QStringLiteral("data"), data);
    return SandboxAnswer::json(envelope);
}

// Numbers are written as whole numbers, so a timestamp of 1700000000000 becomes exactly those
// digits and not an exponent form. That matters because the text goes into signatures.
QString containerText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}

// An unknown key gives an empty secret, which sdkInit() must refuse before trusting the digest,
// since a digest can be computed with an empty secret too.
QString containerSecretOf(const QString &key)
{
    if (key == QLatin1String(QNBuildSettings::QNVantorSDKKeyA))
        return QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA);
    if (key == QLatin1String(QNBuildSettings::QNVantorSDKKeyB))
        return QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretB);
    return {};
}
} // namespace

SandboxContainerServer::SandboxContainerServer(QString fixturesDir) : m_fixturesDir(std::move(fixturesDir))
{
    build();
}

bool SandboxContainerServer::isContainerPath(const QString &path)
{
    return path.startsWith(QLatin1String("/vantorApi/"));
}

bool SandboxContainerServer::isPackagePath(const QString &path)
{
    return path.startsWith(QLatin1String("/vantor/package/"));
}

namespace {
const QString kContainerLoginRoute = QStringLiteral("/manage/token/vantorLogin");
}

// Sees only the route text, whereas claims() looks at the request's path for the two prefixes and
// at its routeKey for the login.
bool SandboxContainerServer::handles(const QString &route) const
{
    return isContainerPath(route) || isPackagePath(route) || route == kContainerLoginRoute;
}

bool SandboxContainerServer::claims(const RequestContext &request) const
{
    return !request.isApi && (isContainerPath(request.path) || isPackagePath(request.path) || request.routeKey == kContainerLoginRoute);
}

void SandboxContainerServer::setSessionSource(std::function<QJsonObject()> source)
{
    // Stays in force across reset(), which does not touch m_session.
    std::lock_guard lock(m_mutex);
    m_session = std::move(source);
}

SandboxAnswer SandboxContainerServer::vantorLogin(const RequestContext &request)
{
    std::function<QJsonObject()> source;
    {
        // The callback is copied under the lock and called after it is released, so a slow source
        // does not hold up other requests. Without a source the session is empty and the login is
        // refused.
        std::lock_guard lock(m_mutex);
        source = m_session;
    }
    const QJsonObject session = source ? source() : QJsonObject();
    const QString key = session.value(QStringLiteral("aesKey")).toString();
    const QString refresh = session.value(QStringLiteral("refreshToken")).toString();
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    const QString timestamp = containerText(param.value(QStringLiteral("timestamp")));
    // The client proves that it holds the session by encrypting the refresh token followed
    // directly by the timestamp: "r1" and 1700 must decrypt to "r11700".
    const std::optional<QString> plain =
        SandboxGateway::aesDecrypt(param.value(QStringLiteral("refreshToken")).toString(), key);
    // The test for a failed decryption has to stand before *plain is read. All causes share one
    // refusal, so the answer does not tell which condition failed.
    if (request.sessionToken.isEmpty() || key.isEmpty() || refresh.isEmpty() || !plain || *plain != refresh + timestamp
        || containerText(param.value(QStringLiteral("vantorAppId"))).isEmpty()) {
        QJsonObject refused{{QStringLiteral("errcode"), QStringLiteral("1001")}, {QStringLiteral("errmsg"), QStringLiteral("应用授权失败")}};
        return SandboxAnswer::json(refused);
    }
    // The three credentials of one login share this 12-digit tag and differ in their prefix. They
    // are encrypted with the session's key and are not entered in m_tokens, so the signed SDK
    // calls do not accept them.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    QJsonObject data{{QStringLiteral("token"), SandboxGateway::aesEncrypt(QStringLiteral("vt-") + tag, key)},
                     {QStringLiteral("refreshToken"), SandboxGateway::aesEncrypt(QStringLiteral("vr-") + tag, key)},
                     {QStringLiteral("signSalt"), SandboxGateway::aesEncrypt(QStringLiteral("vs-") + tag, key)},
                     {QStringLiteral("userName"), session.value(QStringLiteral("wid")).toString()}};
    return SandboxAnswer::json({{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("errmsg"), QStringLiteral("success")},
                                {QStringLiteral("data"), data}});
}

void SandboxContainerServer::build()
{
    QList<SandboxZipWriter::Entry> pages;
    const QString root = m_fixturesDir + QStringLiteral("/container/reportApp");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(it.next());
    // A directory iterator promises no order; sorting keeps the order of the archive's entries the
    // same from one build to the next.
    files.sort();
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        // Entries are named relative to the app's root, so "js/a.js" below reportApp keeps just
        // that name. A file that cannot be opened is left out without an error.
        if (file.open(QIODevice::ReadOnly))
            pages.append(SandboxZipWriter::file(QDir(root).relativeFilePath(path).toUtf8(), file.readAll()));
    }
    // Taken only after the files are read, so disk access does not block requests. From here on
    // apps, tokens and counters are replaced in one step.
    std::lock_guard lock(m_mutex);
    m_apps.clear();
    // Expects m_mutex to be held. A fresh App brings back the default version, MD5 mode, download
    // count and failure switch; the entries are kept beside the archive because bumpVersion()
    // packs them again.
    const auto add = [this](const char *appId, const QList<SandboxZipWriter::Entry> &entries) {
        App app;
        app.entries = entries;
        app.zip = SandboxZipWriter::archive(entries);
        m_apps.insert(QString::fromLatin1(appId), app);
    };
    add("reportApp", pages);
    // This archive has an entry whose path leads out of the unpacking directory, and the next one
    // a symbolic link to /etc. Both are served like any other app, so a client's unpacker can be
    // tried against them.
    add("escapeApp", {SandboxZipWriter::file("index.html", "<html>escape</html>"), SandboxZipWriter::file("../escape.txt", "escaped")});
    add("linkApp", {SandboxZipWriter::file("index.html", "<html>link</html>"), SandboxZipWriter::symlink("data", "/etc")});
    m_tokens.clear();
    m_inits = 0;
    m_delayMs = 0;
}

// Restores the two settings that build() leaves alone; build() does the rest.
void SandboxContainerServer::reset()
{
    {
        std::lock_guard lock(m_mutex);
        m_expiresIn = 7200;
        m_initWithoutData = false;
    }
    // build() locks m_mutex itself, so the block above has to release it first.
    build();
}

// Packages, login and sdkInit are answered before the token check, since a client has no token
// until sdkInit succeeds. Everything after that needs a known token, a matching signature and a
// known app, tested in this order.
SandboxAnswer SandboxContainerServer::answer(const RequestContext &request)
{
    if (isPackagePath(request.path))
        return packageAnswer(request);
    if (request.routeKey == kContainerLoginRoute)
        return vantorLogin(request);
    if (request.path == QLatin1String("/vantorApi/sdk/sdkInit"))
        return sdkInit(request);
    const QJsonObject body = request.json;
    const QString token = request.headers.value(QStringLiteral("token"));
    QString salt;
    {
        std::lock_guard lock(m_mutex);
        if (token.isEmpty() || !m_tokens.contains(token))
            return containerEnvelope(QStringLiteral("40002"), QStringLiteral("token无效，请重新初始化"));
        // The salt is copied, so a token dropped after this point does not disturb the request in
        // progress.
        salt = m_tokens.value(token).salt;
    }
    const QString timestamp = containerText(body.value(QStringLiteral("timestamp")));
    // The signature is md5(md5(body + token + timestamp) + salt), with the inner digest as hex
    // text. The body is taken as the raw bytes received, because JSON written out again could
    // differ in spacing or key order and change the digest.
    const QString inner = containerHex(QCryptographicHash::Md5, request.body + token.toUtf8() + timestamp.toUtf8());
    if (request.headers.value(QStringLiteral("sign")) != containerHex(QCryptographicHash::Md5, (inner + salt).toUtf8()))
        return containerEnvelope(QStringLiteral("40003"), QStringLiteral("签名校验失败"));

    const QString appId = containerText(body.value(QStringLiteral("appId")));
    std::lock_guard lock(m_mutex);
    // The app is checked before the path, so an unknown path gives 40400 only together with a
    // known app, and 40004 otherwise.
    if (!m_apps.contains(appId))
        return containerEnvelope(QStringLiteral("40004"), QStringLiteral("小程序不存在"));
    if (request.path == QLatin1String("/vantorApi/sdk/queryMiniDomainList")) {
        return containerEnvelope(QStringLiteral("0"), QStringLiteral("success"),
                                 QJsonObject{{QStringLiteral("appId"), appId},
                                             {QStringLiteral("requestDomain"), QJsonArray{request.gatewayAddress}},
                                             {QStringLiteral("downloadDomain"), QJsonArray{request.gatewayAddress}},
                                             {QStringLiteral("uploadDomain"), QJsonArray{request.gatewayAddress}}});
    }
    if (request.path == QLatin1String("/vantorApi/sdk/getMiniVerInfo")) {
        const App &app = m_apps[appId];
        // Computed from the current archive on each query, so it follows bumpVersion() and
        // setPackageBytes() by itself.
        QString md5 = containerHex(QCryptographicHash::Md5, app.zip);
        if (app.md5 == Md5Mode::UpperCase)
            md5 = md5.toUpper();
        else if (app.md5 == Md5Mode::Wrong)
            md5 = containerHex(QCryptographicHash::Md5, QByteArrayLiteral("another package"));
        return containerEnvelope(
            QStringLiteral("0"), QStringLiteral("success"),
            QJsonObject{{QStringLiteral("id"), app.id},
                        {QStringLiteral("md5Key"), md5},
                        {QStringLiteral("url"), QStringLiteral("%1/vantor/package/%2/%3.zip").arg(request.gatewayAddress, appId).arg(app.id)}});
    }
    return containerEnvelope(QStringLiteral("40400"), QStringLiteral("接口不存在"));
}

SandboxAnswer SandboxContainerServer::sdkInit(const RequestContext &request)
{
    const QJsonObject body = request.json;
    // A field that is absent enters the signature as the text "(null)", while one present as JSON
    // null enters as empty text. The client has to build its string the same way.
    auto text = [&body](const char *key) {
        return body.contains(QLatin1String(key)) ? containerText(body.value(QLatin1String(key))) : QStringLiteral("(null)");
    };
    const QString key = text("sdkKey");
    const QString secret = containerSecretOf(key);
    // The parts are joined without separators in this fixed order, the secret last. With no nonce
    // sent, the text ends in "(null)" followed by the secret.
    const QString expected = containerHex(QCryptographicHash::Sha256,
                                          (key + text("deviceId") + text("bundleId") + text("timestamp") + text("nonce") + secret).toUtf8());
    if (secret.isEmpty() || containerText(body.value(QStringLiteral("signature"))) != expected)
        return containerEnvelope(QStringLiteral("40001"), QStringLiteral("SDK 认证失败"));
    const QString token = QStringLiteral("vtk-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString salt = QUuid::createUuid().toString(QUuid::Id128).left(16);
    int expiresIn = 0;
    {
        std::lock_guard lock(m_mutex);
        // Counts each correctly signed call, including those answered without data. In that mode
        // no token is stored either.
        ++m_inits;
        if (m_initWithoutData)
            return containerEnvelope(QStringLiteral("0"), QStringLiteral("success"));
        m_tokens.insert(token, {salt, key});
        // The lifetime is only announced to the client. answer() checks whether a token is
        // present, not its age; expireTokens() and build() are what remove tokens.
        expiresIn = m_expiresIn;
    }
    return containerEnvelope(QStringLiteral("0"), QStringLiteral("success"),
                             QJsonObject{{QStringLiteral("accessToken"), token},
                                         {QStringLiteral("signSalt"), salt},
                                         {QStringLiteral("expiresIn"), expiresIn}});
}

SandboxAnswer SandboxContainerServer::packageAnswer(const RequestContext &request)
{
    // "/vantor/package/reportApp/3.zip" splits into "reportApp" and "3.zip". Only the app is
    // looked up; the file name is not compared, so the URL of an earlier version delivers the
    // current archive.
    const QStringList parts = request.path.mid(int(qstrlen("/vantor/package/"))).split(QLatin1Char('/'));
    int delay = 0;
    QByteArray zip;
    QString name;
    {
        std::lock_guard lock(m_mutex);
        if (parts.size() != 2 || !m_apps.contains(parts.at(0)))
            return SandboxAnswer(404, QByteArrayLiteral("not found"), QByteArrayLiteral("text/plain"));
        App &app = m_apps[parts.at(0)];
        // Counted before the failure switch is tested, so a download answered with 500 counts as
        // well, while a 404 does not.
        ++app.downloads;
        if (app.failing)
            return SandboxAnswer(500, QByteArrayLiteral("package store unavailable"), QByteArrayLiteral("text/plain"));
        // Everything needed is copied here, so the pause below runs without the lock and a version
        // change meanwhile does not alter this answer.
        zip = app.zip;
        delay = m_delayMs;
        name = app.suggestedName.isEmpty() ? QStringLiteral("%1_%2.zip").arg(parts.at(0)).arg(app.id) : app.suggestedName;
    }
    // A pause that returns true ends the download with 503; without a pause function the delay is
    // skipped.
    if (delay > 0 && request.pause && request.pause(delay))
        return SandboxAnswer(503, QByteArrayLiteral("stopped"), QByteArrayLiteral("text/plain"));
    SandboxAnswer answer(200, zip, QByteArrayLiteral("application/zip"));
    answer.headers.append({QByteArrayLiteral("Content-Disposition"), QStringLiteral("attachment; filename=\"%1\"").arg(name).toUtf8()});
    return answer;
}

// An empty name brings back the default, such as "reportApp_3.zip" for version 3. Like the other
// setters for one app, this ignores an unknown appId.
void SandboxContainerServer::setSuggestedName(const QString &appId, const QString &name)
{
    std::lock_guard lock(m_mutex);
    if (m_apps.contains(appId))
        m_apps[appId].suggestedName = name;
}

// Replaces the archive but neither the version id nor the stored entries, so the next
// bumpVersion() packs the original pages again and drops these bytes.
void SandboxContainerServer::setPackageBytes(const QString &appId, const QByteArray &zip)
{
    std::lock_guard lock(m_mutex);
    if (m_apps.contains(appId))
        m_apps[appId].zip = zip;
}

void SandboxContainerServer::bumpVersion(const QString &appId)
{
    std::lock_guard lock(m_mutex);
    if (!m_apps.contains(appId))
        return;
    App &app = m_apps[appId];
    ++app.id;
    // A new version is another archive: the same pages and a marker naming the version.
    QList<SandboxZipWriter::Entry> entries = app.entries;
    // The marker goes into a copy of the list. app.entries stays without it, so after several
    // bumps the archive still holds a single "version.txt" with the latest number.
    entries.append(SandboxZipWriter::file("version.txt", QByteArray::number(app.id)));
    app.zip = SandboxZipWriter::archive(entries);
}

void SandboxContainerServer::setMd5Mode(const QString &appId, Md5Mode mode)
{
    std::lock_guard lock(m_mutex);
    if (m_apps.contains(appId))
        m_apps[appId].md5 = mode;
}

void SandboxContainerServer::setDownloadFailing(const QString &appId, bool failing)
{
    std::lock_guard lock(m_mutex);
    if (m_apps.contains(appId))
        m_apps[appId].failing = failing;
}

// Applies to later sdkInit answers; a lifetime already announced stays as it was.
void SandboxContainerServer::setExpiresIn(int seconds)
{
    std::lock_guard lock(m_mutex);
    m_expiresIn = seconds;
}

void SandboxContainerServer::setInitWithoutData(bool without)
{
    std::lock_guard lock(m_mutex);
    m_initWithoutData = without;
}

// Zero or less means no delay, and build() sets it back to 0.
void SandboxContainerServer::setDownloadDelayMs(int ms)
{
    std::lock_guard lock(m_mutex);
    m_delayMs = ms;
}

qint64 SandboxContainerServer::versionId(const QString &appId) const
{
    std::lock_guard lock(m_mutex);
    // value() answers a default App for an unknown id and, unlike operator[], does not insert one.
    return m_apps.value(appId).id;
}

QByteArray SandboxContainerServer::package(const QString &appId) const
{
    std::lock_guard lock(m_mutex);
    return m_apps.value(appId).zip;
}

int SandboxContainerServer::initCount() const
{
    std::lock_guard lock(m_mutex);
    return m_inits;
}

int SandboxContainerServer::downloadCount(const QString &appId) const
{
    std::lock_guard lock(m_mutex);
    return m_apps.value(appId).downloads;
}

// The next signed call with an old token gets 40002, and the client has to run sdkInit again.
void SandboxContainerServer::expireTokens()
{
    std::lock_guard lock(m_mutex);
    m_tokens.clear();
}

// Only tokens are kept, so clients can go on signing with them after a restore. Apps, versions,
// switches and counters are not part of the state.
QJsonObject SandboxContainerServer::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject tokens;
    for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it)
        tokens.insert(it.key(), QJsonObject{{QStringLiteral("salt"), it->salt}, {QStringLiteral("sdkKey"), it->sdkKey}});
    return {{QStringLiteral("tokens"), tokens}};
}

void SandboxContainerServer::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    const QJsonObject tokens = state.value(QStringLiteral("tokens")).toObject();
    for (auto it = tokens.begin(); it != tokens.end(); ++it) {
        const QJsonObject token = it.value().toObject();
        const QString salt = token.value(QStringLiteral("salt")).toString();
        // A token without a salt could not check signatures properly, so it is skipped. A missing
        // sdkKey is accepted, because answer() does not read it.
        if (it.key().isEmpty() || salt.isEmpty())
            continue;
        // Adds to the tokens already present and replaces one of the same name; nothing is cleared
        // first.
        m_tokens.insert(it.key(), {salt, token.value(QStringLiteral("sdkKey")).toString()});
    }
}
