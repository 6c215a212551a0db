#include "SandboxGateway.h"

#include "SandboxAccountServer.h"
#include "SandboxOrders.h"
#include "SandboxPushQueue.h"
#include "SandboxActivityGoods.h"
#include "SandboxCarts.h"
#include "SandboxPayments.h"
#include "SandboxSettlement.h"
#include "SandboxSuits.h"
#include "SandboxPromotions.h"
#include "SandboxPayQR.h"
#include "SandboxManagerAuth.h"

#include "QNBuildSettings.h"

#include <httplib.h>

#include <openssl/evp.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QUrl>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

const QString SessionEndedCode = QStringLiteral("1010920200005");
const QString SignFailedCode = QStringLiteral("1010920100001");
const QString RefreshRefusedCode = QStringLiteral("1010920200006");

// The merged workbench's calls that must come on its channel ({"headers": {"channelType": 1}})
// for the signed-in user: a request for another user's workbench is refused.
const QStringList MergedWorkbenchApis{
    QStringLiteral("QNMerchantCenter.workbench.getWorkbenchApps"),
    QStringLiteral("QNMerchantCenter.config.queryBosCurrency"),
    QStringLiteral("QNMerchantCenter.workbench.getAnnouncementTypes"),
    QStringLiteral("QNMerchantCenter.message.getAnnouncements"),
    QStringLiteral("QNMerchantCenter.message.getAnnouncementDetail"),
    QStringLiteral("QNMerchantCenter.workbench.getScanTabList"),
    QStringLiteral("QNMerchantCenter.workbench.aggregationScan"),
};
const QString ChannelRefusedCode = QStringLiteral("1010920300001");
const QString IdentityRefusedCode = QStringLiteral("1010920300002");

// Keeps a long-running gateway process from growing without bound; counts stay exact.
constexpr qsizetype MaxKeptRequests = 10000;

struct Answer
{
    Answer() = default;
    Answer(int s, QByteArray b, QByteArray type = QByteArrayLiteral("application/json;charset=utf-8"))
        : status(s), body(std::move(b)), contentType(std::move(type))
    {
    }
    int status = 200;
    QByteArray body;
    QByteArray contentType = QByteArrayLiteral("application/json;charset=utf-8");
    QList<std::pair<QByteArray, QByteArray>> headers;
};

// What a path is for: the platform gateway proper, the app-configuration server, or the plain
// file and page routes that need no session.
enum class RouteKind { Gateway, Sdk, Download, Upload, Web };

struct Route
{
    QString path;
    QString key;
    bool isApi = false; // key came from "appApiName"
};

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Answer errorAnswer(const QString &code, const QString &message, int status = 200)
{
    return {status, compact({{QStringLiteral("errcode"), code}, {QStringLiteral("errmsg"), message}})};
}

QString digestHex(const QByteArray &data, const EVP_MD *md)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, md, nullptr) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

// The app-configuration server answers in its own envelope: "message", not "errmsg".
Answer sdkAnswer(const QString &code, const QString &message, const QJsonValue &data = QJsonValue())
{
    QJsonObject object{{QStringLiteral("errcode"), code}, {QStringLiteral("message"), message}};
    if (!data.isUndefined() && !data.isNull())
        object.insert(QStringLiteral("data"), data);
    return {200, compact(object)};
}

// One file name from the request path: never a path of its own.
std::optional<QString> plainName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return std::nullopt;
    return name;
}

QString md5Hex(const QByteArray &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_md5(), nullptr) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

QString randomHex(int byteCount)
{
    QByteArray bytes(byteCount, '\0');
    auto *generator = QRandomGenerator::system();
    for (char &byte : bytes)
        byte = char(generator->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

QString randomCipherKey()
{
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString key;
    auto *generator = QRandomGenerator::system();
    while (key.size() < 16)
        key.append(QLatin1Char(alphabet[generator->bounded(36)]));
    return key;
}

// The platform signs with the timestamp as text; clients send it as a string or a number.
QString scalarText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const qint64 integer = value.toInteger();
        if (double(integer) == value.toDouble())
            return QString::number(integer);
        return QString::number(value.toDouble(), 'f', 0);
    }
    return {};
}

bool needsSession(const Route &route, const QSet<QString> &openRoutes)
{
    if (openRoutes.contains(route.key))
        return false;
    if (route.isApi)
        return true;
    if (!route.key.startsWith(QLatin1String("/manage/")))
        return false;
    for (const char *open : {"/manage/token/refreshSecurity", "/manage/exceedAuthority/", "/manage/login/"}) {
        if (route.key.startsWith(QLatin1String(open)))
            return false;
    }
    return true;
}

// Route keys come from the network: they must never name a file outside the fixtures folder.
std::optional<QString> fixtureFile(const QString &dir, const Route &route)
{
    const auto badChar = [](const QString &text) {
        return text.contains(QLatin1Char('\\')) || text.contains(QChar(0));
    };
    if (route.isApi) {
        if (route.key.isEmpty() || route.key.contains(QLatin1Char('/')) || badChar(route.key)
            || route.key == QLatin1String(".") || route.key == QLatin1String(".."))
            return std::nullopt;
        return QDir(dir).filePath(QStringLiteral("api/") + route.key + QStringLiteral(".json"));
    }
    QString relative = route.key;
    if (!relative.startsWith(QLatin1Char('/')) || badChar(relative))
        return std::nullopt;
    relative.remove(0, 1);
    if (relative.endsWith(QLatin1Char('/')))
        relative.chop(1); // "/pz/post/" is the fixture of "/pz/post"
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // An empty part would let "//etc/x" become an absolute path.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    }
    return QDir(dir).filePath(QStringLiteral("paths/") + relative + QStringLiteral(".json"));
}

// Server-side sockets of our port that a client keeps open (keep-alive) hold a worker in its
// idle wait, and the server's join waits for that. Shutting them down wakes the worker at once.
// Client sockets in this process never match: their local port is an ephemeral one.
void dropAcceptedConnections(quint16 port)
{
    DIR *dir = opendir("/proc/self/fd");
    if (!dir)
        return;
    const int ownFd = dirfd(dir);
    while (dirent *entry = readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == ownFd)
            continue;
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        if (getsockname(int(fd), reinterpret_cast<sockaddr *>(&local), &length) != 0
            || local.ss_family != AF_INET)
            continue;
        const auto *in = reinterpret_cast<const sockaddr_in *>(&local);
        if (ntohs(in->sin_port) != port || in->sin_addr.s_addr != htonl(INADDR_LOOPBACK))
            continue;
        sockaddr_storage peer{};
        length = sizeof peer;
        if (getpeername(int(fd), reinterpret_cast<sockaddr *>(&peer), &length) != 0)
            continue; // the listening socket
        ::shutdown(int(fd), SHUT_RDWR);
    }
    closedir(dir);
}

QSet<QString> loadOpenRoutes(const QString &dir)
{
    QSet<QString> routes;
    QFile file(QDir(dir).filePath(QStringLiteral("_open_routes.json")));
    if (!file.open(QIODevice::ReadOnly))
        return routes;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray()) {
        std::fprintf(stderr, "qn-gateway: _open_routes.json is not a JSON array; no route is open\n");
        return routes;
    }
    for (const QJsonValue &value : document.array()) {
        if (value.isString())
            routes.insert(value.toString());
    }
    return routes;
}

// The answer a behaviour puts in place of the route's own; nullopt when it only delays.
std::optional<Answer> injectedAnswer(const SandboxGateway::Behaviour &behaviour)
{
    if (behaviour.redirectTo) {
        Answer moved{behaviour.httpStatus > 0 ? behaviour.httpStatus : 302, QByteArray(),
                     QByteArrayLiteral("text/html;charset=utf-8")};
        moved.headers.append(std::make_pair(QByteArrayLiteral("Location"), behaviour.redirectTo->toUtf8()));
        return moved;
    }
    const int status = behaviour.httpStatus > 0 ? behaviour.httpStatus : 200;
    if (behaviour.rawBody)
        return Answer{status, *behaviour.rawBody};
    if (behaviour.malformedBody)
        return Answer{status, QByteArrayLiteral("<html><body>Bad Gateway")};
    if (!behaviour.errcode.isEmpty())
        return errorAnswer(behaviour.errcode, behaviour.errmsg, status);
    if (behaviour.httpStatus > 0)
        return errorAnswer(QString::number(status), QStringLiteral("injected failure"), status);
    return std::nullopt;
}

// Every value replaced by one of another kind, containers walked into: texts become
// objects, numbers lists, booleans texts, null a number; an object inside a list stays an
// object whose fields change in turn.
QJsonValue wrongTypesOf(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = wrongTypesOf(it.value());
        return object;
    }
    case QJsonValue::Array: {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array[i] = wrongTypesOf(array.at(i));
        return array;
    }
    case QJsonValue::String:
        return QJsonObject{{QStringLiteral("text"), value}};
    case QJsonValue::Double:
        return QJsonArray{value};
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("是") : QStringLiteral("否");
    default:
        return 0;
    }
}

// The transport and shape faults of a behaviour, applied to the answer the route gives.
void applyAnswerFaults(const SandboxGateway::Behaviour &behaviour, Answer &answer)
{
    if (behaviour.wrongTypes) {
        const QJsonDocument document = QJsonDocument::fromJson(answer.body);
        if (document.isObject())
            answer.body = QJsonDocument(wrongTypesOf(document.object()).toObject()).toJson(QJsonDocument::Compact);
    }
    if (behaviour.truncateBody)
        answer.body.truncate(answer.body.size() / 2);
    if (behaviour.oversizeBytes > 0) {
        const qint64 fill = qMax<qint64>(0, behaviour.oversizeBytes - 2);
        answer.body = '"' + QByteArray(fill, 'x') + '"';
    }
}

// Shows a client exactly what arrived: the parsed body (raw text when not JSON) and the headers.
Answer echoAnswer(const QJsonDocument &document, const QByteArray &body, const QMap<QString, QString> &headers)
{
    QJsonObject headerObject;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        headerObject.insert(it.key(), it.value());
    QJsonValue echoed = QString::fromUtf8(body);
    if (document.isObject())
        echoed = document.object();
    else if (document.isArray())
        echoed = document.array();
    const QJsonObject data{{QStringLiteral("body"), echoed}, {QStringLiteral("headers"), headerObject}};
    return {200, compact({{QStringLiteral("errcode"), QStringLiteral("0")},
                          {QStringLiteral("errmsg"), QStringLiteral("ok")},
                          {QStringLiteral("data"), data}})};
}

// httplib adds the connection's addresses as pseudo headers; they never arrived from the client.
bool isPseudoHeader(const std::string &name)
{
    for (const char *pseudo : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
        if (name == pseudo)
            return true;
    }
    return false;
}

} // namespace

struct SandboxGateway::Private
{
    explicit Private(QString dir) : fixturesDir(std::move(dir)), accounts(fixturesDir), orders(fixturesDir), carts(fixturesDir) {
        // The whole-order discount pricing enforces the operator's limits, and a verified
        // manager code marks its confirm order authorised.
        managerAuth.attachTo(settlement);
    }

    void handle(const httplib::Request &request, httplib::Response &response);
    std::optional<Answer> checkSdk(const Received &entry, const QJsonObject &json, const QString &path);
    Answer sdkAuthorise(const QJsonObject &json);
    Answer download(const httplib::Request &request, const QString &path) const;
    static Answer upload(const httplib::Request &request);
    Answer webPage(const QString &path) const;
    Answer refresh(const QJsonObject &body);
    Answer fixture(const Route &route, const QJsonObject &body);
    bool hasRuntimeFixture(const QString &key) const
    {
        std::lock_guard lock(mutex);
        return fixtures.contains(key);
    }
    // The account the current session signed in as: the stateful services act for it.
    QString sessionWid() const
    {
        std::lock_guard lock(mutex);
        return session.wid;
    }
    Answer scriptedOpsStatus(Answer answer);
    QJsonObject stateJson() const;
    void restoreState(const QJsonObject &state);
    bool writeState();
    void storagePut(const httplib::Request &request, httplib::Response &response,
                    const httplib::ContentReader &reader);
    QList<StoredObject> stored;
    std::optional<Behaviour> takeBehaviour(const QString &key);
    void record(Received received);
    bool pause(int ms); // true when stop() cut the wait short
    bool holdUntilReleased(const QString &key); // true when stop() ended the hold

    const QString fixturesDir;
    SandboxAccountServer accounts; // thread-safe on its own
    SandboxOrders orders; // thread-safe on its own
    SandboxPushQueue pushes; // thread-safe on its own
    SandboxCarts carts; // thread-safe on its own
    SandboxPayments payments; // thread-safe on its own
    SandboxPayQR payQr; // thread-safe on its own
    SandboxSettlement settlement{fixturesDir, carts}; // thread-safe on its own
    SandboxManagerAuth managerAuth; // thread-safe on its own

    // Guarded by `mutex`: the worker threads read and change these.
    mutable std::mutex mutex;
    Session session;
    QHash<QString, Behaviour> behaviours;
    QHash<QString, QJsonObject> fixtures;
    QList<QString> opsStatuses; // scripted answers of the creation task, next first
    QSet<QString> openRoutes;
    QList<Received> received;
    QHash<QString, int> counts;
    SandboxGateway::SdkSession sdk;
    bool sdkExpired = false;

    // Wakes delayed and held handlers when the gateway stops, or held ones when released.
    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    QHash<QString, int> heldNow; // guarded by stopMutex: requests parked per route
    QHash<QString, quint64> releases; // guarded by stopMutex: release() calls per route
    quint64 releasesOfAll = 0; // guarded by stopMutex

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> listenReturned{false};
    std::atomic<quint16> port{0};
    bool log = false;

    // The state file; empty: the state lives in memory only. Guarded by `stateMutex`, which
    // also keeps two writers from putting an older state over a newer one.
    std::mutex stateMutex;
    QString statePath;
    QByteArray savedState; // what the file holds, so an unchanged state is not written again
};

QJsonObject SandboxGateway::Private::stateJson() const
{
    QJsonObject json;
    {
        std::lock_guard lock(mutex);
        json.insert(QStringLiteral("session"), QJsonObject{{"wid", session.wid},
                                                           {"token", session.token},
                                                           {"signSalt", session.signSalt},
                                                           {"refreshToken", session.refreshToken},
                                                           {"aesKey", session.aesKey},
                                                           {"expiresIn", session.expiresIn}});
        json.insert(QStringLiteral("sdk"), QJsonObject{{"accessToken", sdk.accessToken},
                                                       {"signSalt", sdk.signSalt}});
    }
    json.insert(QStringLiteral("accounts"), accounts.state());
    json.insert(QStringLiteral("orders"), orders.state());
    json.insert(QStringLiteral("carts"), carts.state());
    json.insert(QStringLiteral("settlement"), settlement.state());
    json.insert(QStringLiteral("payments"), payments.state());
    return json;
}

void SandboxGateway::Private::restoreState(const QJsonObject &state)
{
    {
        const QJsonObject saved = state.value(QStringLiteral("session")).toObject();
        const QJsonObject savedSdk = state.value(QStringLiteral("sdk")).toObject();
        std::lock_guard lock(mutex);
        session.wid = saved.value(QStringLiteral("wid")).toString();
        session.token = saved.value(QStringLiteral("token")).toString();
        session.signSalt = saved.value(QStringLiteral("signSalt")).toString();
        session.refreshToken = saved.value(QStringLiteral("refreshToken")).toString();
        session.aesKey = saved.value(QStringLiteral("aesKey")).toString();
        session.expiresIn = saved.value(QStringLiteral("expiresIn")).toInteger(7200);
        sdk.accessToken = savedSdk.value(QStringLiteral("accessToken")).toString();
        sdk.signSalt = savedSdk.value(QStringLiteral("signSalt")).toString();
    }
    accounts.restoreState(state.value(QStringLiteral("accounts")).toObject());
    orders.restoreState(state.value(QStringLiteral("orders")).toObject());
    carts.restoreState(state.value(QStringLiteral("carts")).toObject());
    settlement.restoreState(state.value(QStringLiteral("settlement")).toObject());
    payments.restoreState(state.value(QStringLiteral("payments")).toObject());
}

// Atomic: a stop or crash mid-write leaves the previous file whole.
bool SandboxGateway::Private::writeState()
{
    std::lock_guard lock(stateMutex);
    if (statePath.isEmpty())
        return true;
    const QByteArray bytes = QJsonDocument(stateJson()).toJson(QJsonDocument::Compact);
    if (bytes == savedState)
        return true;
    QSaveFile file(statePath);
    // It holds the sessions' tokens: the user's alone, like the app's own secure storage.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "qn-gateway: cannot write the state file %s\n", qPrintable(statePath));
        return false;
    }
    savedState = bytes;
    return true;
}

bool SandboxGateway::Private::pause(int ms)
{
    std::unique_lock lock(stopMutex);
    return stopSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
}

bool SandboxGateway::Private::holdUntilReleased(const QString &key)
{
    std::unique_lock lock(stopMutex);
    const quint64 seen = releases.value(key);
    const quint64 seenOfAll = releasesOfAll;
    heldNow[key] += 1;
    stopSignal.wait(lock, [&] { return stopping || releases.value(key) != seen || releasesOfAll != seenOfAll; });
    heldNow[key] -= 1;
    return stopping;
}

void SandboxGateway::Private::record(Received entry)
{
    counts[entry.routeKey] += 1;
    received.append(std::move(entry));
    if (received.size() > MaxKeptRequests)
        received.removeFirst();
}

std::optional<SandboxGateway::Behaviour> SandboxGateway::Private::takeBehaviour(const QString &key)
{
    const auto it = behaviours.find(key);
    if (it == behaviours.end())
        return std::nullopt;
    Behaviour behaviour = *it;
    if (it->times > 0 && --it->times == 0)
        behaviours.erase(it);
    return behaviour;
}

void SandboxGateway::Private::handle(const httplib::Request &request, httplib::Response &response)
{
    const QByteArray body = QByteArray::fromStdString(request.body);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject json = document.object();

    Route route;
    route.path = QString::fromStdString(request.path);
    route.key = SandboxAccountServer::routeKey(route.path);
    const QJsonValue apiName = json.value(QStringLiteral("appApiName"));
    if (apiName.isString() && !apiName.toString().isEmpty()) {
        route.key = apiName.toString();
        route.isApi = true;
    }

    Received entry;
    entry.method = QString::fromStdString(request.method);
    entry.path = route.path;
    entry.routeKey = route.key;
    entry.body = body;
    for (const auto &[name, value] : request.headers) {
        if (isPseudoHeader(name))
            continue;
        const QString key = QString::fromStdString(name).toLower();
        const QString text = QString::fromStdString(value);
        const auto existing = entry.headers.find(key);
        if (existing == entry.headers.end())
            entry.headers.insert(key, text);
        else
            *existing += QStringLiteral(", ") + text;
    }

    RouteKind kind = RouteKind::Gateway;
    if (!route.isApi) {
        if (route.path.startsWith(QLatin1String("/sdk/")))
            kind = RouteKind::Sdk;
        else if (route.path.startsWith(QLatin1String(DownloadPrefix)) && request.method == "GET")
            kind = RouteKind::Download;
        else if (route.path.startsWith(QLatin1String(PrintPreviewPrefix)) && request.method == "GET")
            kind = RouteKind::Download;
        // The media centre's development file host posts to "<host>file/upload".
        else if ((route.path == QLatin1String(UploadPath) || route.path == QLatin1String("/file/upload"))
                 && request.method == "POST")
            kind = RouteKind::Upload;
        else if ((route.path.startsWith(QLatin1String(WebPrefix)) || route.path.startsWith(QLatin1String(BIPrefix))
                  || route.key.startsWith(QLatin1String(ResourcesPrefix)))
                 && request.method == "GET")
            kind = RouteKind::Web;
    }

    std::optional<Answer> refusal;
    std::optional<Behaviour> behaviour;
    {
        std::lock_guard lock(mutex);
        const QString token = entry.headers.value(QStringLiteral("token"));
        if (kind == RouteKind::Sdk) {
            refusal = checkSdk(entry, json, route.path);
            entry.signChecked = route.path != QLatin1String(SdkAuthPath);
            entry.signValid = entry.signChecked && !refusal;
        } else if (kind != RouteKind::Gateway) {
            // Files and pages are public.
        } else if (!route.isApi && SandboxAccountServer::isOpen(route.key)) {
            // Sign-in and its preparations: a token left over from an old session must not block them.
        } else if (!token.isEmpty()) {
            entry.signChecked = true;
            if (session.token.isEmpty() || token != session.token) {
                refusal = errorAnswer(SessionEndedCode, QStringLiteral("登录已失效，请重新登录"));
            } else {
                const QString timestamp = scalarText(json.value(QStringLiteral("timestamp")));
                const QString expected = expectedSign(body, token, timestamp, session.signSalt);
                if (entry.headers.value(QStringLiteral("sign")) == expected)
                    entry.signValid = true;
                else
                    refusal = errorAnswer(SignFailedCode, QStringLiteral("签名校验失败"));
            }
        } else if (needsSession(route, openRoutes)) {
            refusal = errorAnswer(SessionEndedCode, QStringLiteral("请先登录"));
        }
        if (!refusal && route.isApi && MergedWorkbenchApis.contains(route.key)) {
            const QJsonObject param = json.value(QStringLiteral("param")).toObject();
            const QJsonValue channel = json.value(QStringLiteral("headers")).toObject().value(QStringLiteral("channelType"));
            const QString wid = scalarText(param.value(QStringLiteral("wid")));
            if (scalarText(channel) != QLatin1String("1"))
                refusal = errorAnswer(ChannelRefusedCode, QStringLiteral("渠道标识缺失"));
            else if (!session.wid.isEmpty() && wid != session.wid)
                refusal = errorAnswer(IdentityRefusedCode, QStringLiteral("无权访问该账号的工作台"));
        }
        record(entry);
        behaviour = takeBehaviour(route.key);
    }

    Answer answer;
    bool changesState = false; // the answer came from a handler that keeps state
    if (behaviour && ((behaviour->hold && holdUntilReleased(route.key))
                      || (behaviour->delayMs > 0 && pause(behaviour->delayMs)))) {
        // Cut short by stop(): a normal answer now would pretend the hold or delay ended.
        answer = errorAnswer(QStringLiteral("503"), QStringLiteral("gateway stopped"), 503);
    } else if (kind == RouteKind::Sdk && behaviour && !behaviour->errcode.isEmpty() && !behaviour->rawBody
               && !behaviour->malformedBody) {
        answer = sdkAnswer(behaviour->errcode, behaviour->errmsg);
        if (behaviour->httpStatus > 0)
            answer.status = behaviour->httpStatus;
    } else if (std::optional<Answer> injected = behaviour ? injectedAnswer(*behaviour) : std::nullopt) {
        answer = *injected;
    } else if (refusal) {
        answer = *refusal;
    } else if (kind == RouteKind::Sdk && route.path == QLatin1String(SdkAuthPath)) {
        answer = sdkAuthorise(json);
        changesState = true;
    } else if (kind == RouteKind::Download) {
        answer = route.path.startsWith(QLatin1String(PrintPreviewPrefix))
            ? download(request, QLatin1String(DownloadPrefix) + route.path.mid(int(qstrlen(PrintPreviewPrefix))))
            : download(request, route.path);
    } else if (kind == RouteKind::Upload) {
        answer = upload(request);
    } else if (kind == RouteKind::Web) {
        answer = webPage(route.path);
    } else if (!route.isApi && route.key == QLatin1String(RefreshPath)) {
        answer = refresh(json);
        changesState = true;
    } else if (!route.isApi && route.key == QLatin1String(EchoPath)) {
        answer = echoAnswer(document, body, entry.headers);
    } else if (!route.isApi && SandboxPushQueue::handles(route.key)) {
        QString sessionToken;
        {
            std::lock_guard lock(mutex);
            sessionToken = session.token;
        }
        const auto [status, pushBody] =
            pushes.answer(route.key, entry.headers.value(QStringLiteral("x-session-token")), sessionToken, json,
                          QString::fromStdString(request.get_param_value("wait")),
                          QString::fromStdString(request.get_param_value("ack")), [this](int ms) { return pause(ms); });
        answer = {status, pushBody};
    } else if (!route.isApi && SandboxAccountServer::handles(route.key)) {
        SandboxAccountServer::Outcome outcome = accounts.answer(route.key, json);
        if (outcome.session || outcome.endSession) {
            std::lock_guard lock(mutex);
            session = outcome.session.value_or(Session{});
        }
        answer = {200, compact(outcome.answer)};
        changesState = true;
    } else if (SandboxPromotions::handles(route.key) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(SandboxPromotions::answer(fixturesDir, route.key, json))};
    } else if (SandboxSuits::handles(fixturesDir, route.key, json) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(SandboxSuits::answer(fixturesDir, route.key, json))};
    } else if (payments.handles(route.key, json) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(payments.answer(route.key, json, sessionWid()))};
        changesState = true;
    } else if (SandboxPayQR::handles(route.key) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(payQr.answer(route.key, json, QStringLiteral("http://127.0.0.1:%1").arg(port.load())))};
    } else if (SandboxManagerAuth::handles(route.key) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(managerAuth.answer(route.key, json, sessionWid()))};
    } else if (SandboxSettlement::handles(route.key) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(settlement.answer(route.key, json, sessionWid()))};
        changesState = true;
    } else if (SandboxActivityGoods::handles(route.key) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(SandboxActivityGoods::answer(fixturesDir, route.key, json))};
    } else if (SandboxCarts::handles(route.key) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(carts.answer(route.key, json, sessionWid()))};
        changesState = true;
    } else if (SandboxOrders::handles(route.key) && !hasRuntimeFixture(route.key)) {
        answer = {200, compact(orders.answer(route.key, json))};
        changesState = true;
    } else {
        answer = fixture(route, json);
        if (!route.isApi && route.key == QLatin1String(OpsStatusPath))
            answer = scriptedOpsStatus(answer);
    }

    if (changesState)
        writeState();
    // Stateful services copy fixture values into their answers: their picture addresses and
    // dates are filled in here, once for all of them.
    if (answer.contentType.startsWith("application/json"))
        answer.body = substituteMarkers(answer.body, port.load(), QDateTime::currentDateTime());
    if (behaviour)
        applyAnswerFaults(*behaviour, answer);
    response.status = answer.status;
    for (const auto &[name, value] : answer.headers)
        response.set_header(name.toStdString(), value.toStdString());
    if (behaviour && behaviour->dropConnection) {
        // The declared length is never sent: the provider refuses at once, and the server
        // closes the connection after the headers.
        response.set_content_provider(size_t(qMax<qsizetype>(1, answer.body.size())), answer.contentType.toStdString(),
                                      [](size_t, size_t, httplib::DataSink &) { return false; });
    } else if (behaviour && behaviour->trickleMs > 0) {
        const int interval = behaviour->trickleMs;
        const QByteArray body = answer.body;
        response.set_content_provider(size_t(body.size()), answer.contentType.toStdString(),
                                      [this, body, interval](size_t offset, size_t, httplib::DataSink &sink) {
                                          constexpr size_t kPiece = 16;
                                          // stop() ends the trickle with the connection.
                                          if (pause(interval))
                                              return false;
                                          const size_t piece = std::min(kPiece, size_t(body.size()) - offset);
                                          return sink.write(body.constData() + offset, piece);
                                      });
    } else {
        response.set_content(answer.body.toStdString(), answer.contentType.toStdString());
    }

    if (log) {
        // Method, path, route key and status only: headers and bodies carry credentials.
        std::lock_guard lock(mutex);
        std::fprintf(stdout, "%s %s %s %d\n", request.method.c_str(), request.path.c_str(),
                     route.key.toUtf8().constData(), answer.status);
        std::fflush(stdout);
    }
}

Answer SandboxGateway::Private::refresh(const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString cipher = param.value(QStringLiteral("refreshToken")).toString();
    const QString timestamp = scalarText(param.value(QStringLiteral("timestamp")));
    const Answer refused = errorAnswer(RefreshRefusedCode, QStringLiteral("登录凭证失效"));

    std::lock_guard lock(mutex);
    if (session.refreshToken.isEmpty() || session.aesKey.isEmpty() || timestamp.isEmpty())
        return refused;
    const std::optional<QString> plain = aesDecrypt(cipher, session.aesKey);
    if (!plain || !plain->startsWith(session.refreshToken)
        || plain->mid(session.refreshToken.size()) != timestamp)
        return refused;

    Session next = session;
    next.token = randomHex(16);
    next.signSalt = randomHex(8);
    next.refreshToken = randomHex(16);
    next.aesKey = randomCipherKey();

    // The new credentials travel under the key the client already holds.
    const QString oldKey = session.aesKey;
    const QJsonObject data{
        {QStringLiteral("token"), aesEncrypt(next.token, oldKey)},
        {QStringLiteral("signSalt"), aesEncrypt(next.signSalt, oldKey)},
        {QStringLiteral("refreshToken"), aesEncrypt(next.refreshToken, oldKey)},
        {QStringLiteral("encryptKey"), aesEncrypt(next.aesKey, oldKey)},
        {QStringLiteral("expiresIn"), next.expiresIn},
        {QStringLiteral("timestamp"), QDateTime::currentMSecsSinceEpoch()},
    };
    session = next;
    return {200, compact({{QStringLiteral("errcode"), QStringLiteral("0")},
                          {QStringLiteral("errmsg"), QStringLiteral("success")},
                          {QStringLiteral("data"), data}})};
}

std::optional<Answer> SandboxGateway::Private::checkSdk(const Received &entry, const QJsonObject &json,
                                                        const QString &path)
{
    if (path == QLatin1String(SdkAuthPath))
        return std::nullopt;
    const QString token = entry.headers.value(QStringLiteral("token"));
    if (token.isEmpty() || sdk.accessToken.isEmpty() || sdkExpired || token != sdk.accessToken)
        return sdkAnswer(QLatin1String(SdkTokenInvalidCode), QStringLiteral("token已失效"));
    const QString timestamp = scalarText(json.value(QStringLiteral("timestamp")));
    const QString expected = expectedSign(entry.body, token, timestamp, sdk.signSalt);
    if (entry.headers.value(QStringLiteral("sign")) != expected)
        return sdkAnswer(QLatin1String(SdkSignRefusedCode), QStringLiteral("签名校验失败"));
    return std::nullopt;
}

Answer SandboxGateway::Private::sdkAuthorise(const QJsonObject &json)
{
    const Answer refused = sdkAnswer(QLatin1String(SdkSignatureRefusedCode), QStringLiteral("鉴权失败"));
    const QJsonObject param = json.value(QStringLiteral("param")).toObject();
    // The secret only ever enters the signature; a body that carries it is a client fault.
    if (param.contains(QStringLiteral("sdkSecret")) || param.contains(QStringLiteral("timestamp")))
        return refused;
    const QString key = param.value(QStringLiteral("sdkKey")).toString();
    QString secret;
    if (key == QLatin1String(QNBuildSettings::QNAppConfigSDKKeyA))
        secret = QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA);
    else if (key == QLatin1String(QNBuildSettings::QNAppConfigSDKKeyB))
        secret = QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretB);
    else
        return refused;
    const QString timestamp = scalarText(json.value(QStringLiteral("timestamp")));
    const QString expected = sdkSignature(key, timestamp, param.value(QStringLiteral("sdkVersion")).toString(),
                                          json.value(QStringLiteral("appVersion")).toString(), secret);
    if (timestamp.isEmpty() || param.value(QStringLiteral("signature")).toString() != expected)
        return refused;

    std::lock_guard lock(mutex);
    sdk.accessToken = randomHex(16);
    sdk.signSalt = randomHex(8);
    sdk.authorisations += 1;
    sdkExpired = false;
    return sdkAnswer(QStringLiteral("0"), QStringLiteral("success"),
                     QJsonObject{{QStringLiteral("accessToken"), sdk.accessToken},
                                 {QStringLiteral("signSalt"), sdk.signSalt}});
}

Answer SandboxGateway::Private::download(const httplib::Request &request, const QString &path) const
{
    const Answer missing = errorAnswer(QStringLiteral("404"), QStringLiteral("no such file"), 404);
    const std::optional<QString> name = plainName(path.mid(int(qstrlen(DownloadPrefix))));
    if (!name)
        return missing;
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("files/") + *name));
    if (!file.open(QIODevice::ReadOnly))
        return missing;
    Answer answer{200, file.readAll(), QByteArrayLiteral("application/octet-stream")};
    const QByteArray suggested = request.has_param("filename")
        ? QByteArray::fromStdString(request.get_param_value("filename"))
        : name->toUtf8();
    answer.headers.append({QByteArrayLiteral("Content-Disposition"),
                           QByteArrayLiteral("attachment; filename=\"") + suggested + '"'});
    return answer;
}

Answer SandboxGateway::Private::upload(const httplib::Request &request)
{
    if (!request.is_multipart_form_data())
        return errorAnswer(QStringLiteral("400"), QStringLiteral("not a multipart form"), 400);
    QJsonObject fields;
    QJsonArray files;
    for (const auto &[name, part] : request.files) {
        if (part.filename.empty() && part.content_type.empty()) {
            fields.insert(QString::fromStdString(name), QString::fromStdString(part.content));
            continue;
        }
        const QByteArray content = QByteArray::fromStdString(part.content);
        files.append(QJsonObject{{QStringLiteral("name"), QString::fromStdString(part.name)},
                                 {QStringLiteral("filename"), QString::fromStdString(part.filename)},
                                 {QStringLiteral("contentType"), QString::fromStdString(part.content_type)},
                                 {QStringLiteral("size"), content.size()},
                                 {QStringLiteral("md5"), md5Hex(content)}});
    }
    const QJsonValue accessKey = request.has_header("accessKey")
        ? QJsonValue(QString::fromStdString(request.get_header_value("accessKey")))
        : QJsonValue();
    return {200, compact({{QStringLiteral("errcode"), QStringLiteral("0")},
                          {QStringLiteral("fields"), fields},
                          {QStringLiteral("files"), files},
                          {QStringLiteral("accessKey"), accessKey}})};
}

Answer SandboxGateway::Private::webPage(const QString &path) const
{
    const Answer missing{404, QByteArrayLiteral("<html><body>not found</body></html>"),
                         QByteArrayLiteral("text/html;charset=utf-8")};
    // Every BI dashboard address (base/pid/storeId) is answered by one stand-in page.
    const QString key = SandboxAccountServer::routeKey(path);
    const std::optional<QString> name = path.startsWith(QLatin1String(BIPrefix))
        ? std::optional<QString>(QStringLiteral("bi.html"))
        : key.startsWith(QLatin1String(ResourcesPrefix)) ? plainName(key.mid(int(qstrlen(ResourcesPrefix))))
                                                          : plainName(path.mid(int(qstrlen(WebPrefix))));
    if (!name)
        return missing;
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("web/") + *name));
    if (!file.open(QIODevice::ReadOnly))
        return missing;
    return {200, file.readAll(), QByteArrayLiteral("text/html;charset=utf-8")};
}

Answer SandboxGateway::Private::fixture(const Route &route, const QJsonObject &body)
{
    {
        std::lock_guard lock(mutex);
        const auto it = fixtures.constFind(route.key);
        if (it != fixtures.cend())
            return {200, compact(*it)};
    }
    const Answer missing = errorAnswer(QStringLiteral("404"), QStringLiteral("no fixture"), 404);
    const std::optional<QString> path = fixtureFile(fixturesDir, route);
    if (!path)
        return missing;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return missing;
    // Picture addresses in fixtures point back at this gateway, whatever port it was given.
    const QByteArray text = substituteMarkers(file.readAll(), port.load(), QDateTime::currentDateTime());
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return errorAnswer(QStringLiteral("500"), QStringLiteral("fixture is not a JSON object"), 500);
    QJsonObject object = document.object();
    // {"_byParam": name, "_answers": {value: answer}, "_otherwise": answer}: answers that depend
    // on one business parameter (the children of an area code, say). An answer may itself choose
    // by a further parameter (a list by status, then by page); a dotted name ("query.search")
    // reads a nested object of the parameters.
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // {"_sessionParam": name}: the parameter must name the signed-in user, as the platform
    // checks that a guide asks only for their own figures; anything else is refused.
    if (const QJsonValue sessionParam = object.value(QStringLiteral("_sessionParam")); sessionParam.isString()) {
        const QJsonValue value = param.value(sessionParam.toString());
        const QString given = value.isDouble() ? QString::number(value.toInteger()) : value.toString();
        const QString wid = sessionWid();
        if (given.isEmpty() || given != wid)
            return errorAnswer(QStringLiteral("403"), QStringLiteral("无权查看其他用户的数据"));
    }
    for (QJsonValue byParam = object.value(QStringLiteral("_byParam")); byParam.isString();
         byParam = object.value(QStringLiteral("_byParam"))) {
        QJsonValue value = param.value(byParam.toString());
        if (value.isUndefined()) {
            const QStringList path = byParam.toString().split(QLatin1Char('.'));
            value = param;
            for (const QString &key : path)
                value = value.toObject().value(key);
        }
        QString valueText = value.isDouble() ? QString::number(value.toInteger()) : value.toString();
        // A list parameter (the ids of a batch) answers by its elements joined with commas.
        if (value.isArray()) {
            QStringList parts;
            for (const QJsonValue &element : value.toArray())
                parts << (element.isDouble() ? QString::number(element.toInteger()) : element.toString());
            valueText = parts.join(QLatin1Char(','));
        }
        const QJsonObject answers = object.value(QStringLiteral("_answers")).toObject();
        if (!valueText.isEmpty() && answers.value(valueText).isObject()) {
            object = answers.value(valueText).toObject();
            continue;
        }
        const QJsonValue otherwise = object.value(QStringLiteral("_otherwise"));
        if (!otherwise.isObject())
            return missing;
        object = otherwise.toObject();
    }
    return {200, compact(object)};
}

Answer SandboxGateway::Private::scriptedOpsStatus(Answer answer)
{
    QString status;
    {
        std::lock_guard lock(mutex);
        if (opsStatuses.isEmpty())
            return answer;
        status = opsStatuses.takeFirst();
    }
    QJsonObject object = QJsonDocument::fromJson(answer.body).object();
    if (answer.status != 200 || object.isEmpty())
        object = {{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("errmsg"), QStringLiteral("success")}};
    QJsonObject data = object.value(QStringLiteral("data")).toObject();
    data.insert(QStringLiteral("status"), status);
    object.insert(QStringLiteral("data"), data);
    return {200, compact(object)};
}

QString SandboxGateway::storageSignature(const QString &secretKey, const QString &method, const QString &path,
                                         const QString &host, const QString &keyTime)
{
    const QByteArray signKey =
        QMessageAuthenticationCode::hash(keyTime.toUtf8(), secretKey.toUtf8(), QCryptographicHash::Sha1).toHex();
    const QByteArray httpString = method.toLower().toUtf8() + '\n' + path.toUtf8() + "\n\nhost="
        + QUrl::toPercentEncoding(host) + '\n';
    const QByteArray stringToSign = "sha1\n" + keyTime.toUtf8() + '\n'
        + QCryptographicHash::hash(httpString, QCryptographicHash::Sha1).toHex() + '\n';
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(stringToSign, signKey, QCryptographicHash::Sha1).toHex());
}

QList<SandboxGateway::StoredObject> SandboxGateway::storedObjects() const
{
    std::lock_guard lock(d->mutex);
    return d->stored;
}

void SandboxGateway::Private::storagePut(const httplib::Request &request, httplib::Response &response,
                                         const httplib::ContentReader &reader)
{
    StoredObject object;
    object.path = QString::fromStdString(request.path);
    QCryptographicHash md5(QCryptographicHash::Md5);
    reader([&](const char *data, size_t length) {
        md5.addData(QByteArrayView(data, qsizetype(length)));
        object.size += qint64(length);
        return true;
    });
    object.md5 = QString::fromLatin1(md5.result().toHex());

    Received entry;
    entry.method = QStringLiteral("PUT");
    entry.path = object.path;
    entry.routeKey = QString::fromLatin1(StoragePrefix);
    for (const auto &[name, value] : request.headers) {
        if (!isPseudoHeader(name))
            entry.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
    }
    std::optional<Behaviour> behaviour;
    {
        std::lock_guard lock(mutex);
        record(entry);
        behaviour = takeBehaviour(entry.routeKey);
    }
    const auto answer = [&response](int status, const char *code) {
        response.status = status;
        response.set_content(std::string("<Error><Code>") + code + "</Code></Error>", "application/xml");
    };
    if (behaviour && behaviour->httpStatus > 0) {
        answer(behaviour->httpStatus, "InjectedError");
        return;
    }
    // The credentials of the current pre-upload answer.
    Route preUpload;
    preUpload.path = preUpload.key = QStringLiteral("/media/fileupload/preUpload");
    const QJsonObject cos = QJsonDocument::fromJson(fixture(preUpload, {}).body)
                                .object().value(QStringLiteral("data")).toObject()
                                .value(QStringLiteral("cosTempInfo")).toObject();
    QMap<QString, QString> fields;
    for (const QString &pair : entry.headers.value(QStringLiteral("authorization")).split(QLatin1Char('&')))
        fields.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    const QString expected = storageSignature(cos.value(QStringLiteral("secretKey")).toString(), QStringLiteral("PUT"),
                                              object.path, entry.headers.value(QStringLiteral("host")),
                                              fields.value(QStringLiteral("q-key-time")));
    if (fields.value(QStringLiteral("q-ak")) != cos.value(QStringLiteral("secretId")).toString()
        || entry.headers.value(QStringLiteral("x-cos-security-token")) != cos.value(QStringLiteral("sessionToken")).toString()
        || fields.value(QStringLiteral("q-signature")) != expected) {
        answer(403, "SignatureDoesNotMatch");
        return;
    }
    {
        std::lock_guard lock(mutex);
        stored.append(object);
    }
    response.status = 200;
    response.set_header("ETag", ("\"" + object.md5 + "\"").toStdString());
}

SandboxGateway::SandboxGateway(QString fixturesDir)
    : d(std::make_unique<Private>(std::move(fixturesDir)))
{
    // Commits that wait for the customer's agreement use the balance checks of the QR service.
    d->payments.setBalanceChecks([this](const QString &point, const QString &balance) { return openBalanceCheck(point, balance); },
                                 [this](const QString &token) { return isBalanceCheckAgreed(token); });
}

SandboxGateway::~SandboxGateway()
{
    stop();
}

QByteArray SandboxGateway::substituteMarkers(QByteArray text, quint16 port, const QDateTime &now)
{
    text.replace(GatewayAddressMarker, "http://127.0.0.1:" + QByteArray::number(port));
    if (!text.contains("{{NOW"))
        return text;
    static const QRegularExpression token(QStringLiteral(R"(\{\{NOW(?:([+-])(\d+)([dhms]))?(?:\|([^}]+))?\}\})"));
    const QString source = QString::fromUtf8(text);
    QString out;
    qsizetype from = 0;
    for (auto it = token.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        qint64 seconds = 0;
        if (match.hasCaptured(2)) {
            const QChar unit = match.captured(3).at(0);
            const qint64 per = unit == u'd' ? 86400 : unit == u'h' ? 3600 : unit == u'm' ? 60 : 1;
            seconds = match.captured(2).toLongLong() * per * (match.captured(1) == u'-' ? -1 : 1);
        }
        const QDateTime when = now.addSecs(seconds);
        const QString format = match.captured(4);
        out += QStringView(source).mid(from, match.capturedStart() - from);
        out += format.isEmpty() ? QString::number(when.toMSecsSinceEpoch())
            : format == u's' ? QString::number(when.toSecsSinceEpoch())
                             : when.toString(format);
        from = match.capturedEnd();
    }
    out += QStringView(source).mid(from);
    return out.toUtf8();
}

bool SandboxGateway::start(quint16 port)
{
    if (d->server)
        return false;

    {
        std::lock_guard lock(d->mutex);
        d->openRoutes = loadOpenRoutes(d->fixturesDir);
    }
    {
        std::lock_guard lock(d->stopMutex);
        d->stopping = false;
    }
    d->log = qEnvironmentVariableIntValue("QN_GATEWAY_LOG") == 1;

    auto server = std::make_unique<httplib::Server>();
    // Without no-delay every keep-alive answer waits ~40 ms for the peer's delayed ACK.
    server->set_tcp_nodelay(true);
    server->set_keep_alive_timeout(1);
    server->set_read_timeout(2, 0);
    server->set_write_timeout(2, 0);
    // httplib's default adds SO_REUSEPORT, which lets a second gateway bind the same port and
    // silently take half the traffic; a port in use must make start() fail instead.
    server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        d->handle(request, response);
    };
    const std::string any = ".*";
    // Registered first: the storage streams bodies instead of reading them whole.
    server->Put("/cos/.*", [this](const httplib::Request &request, httplib::Response &response,
                                  const httplib::ContentReader &reader) { d->storagePut(request, response, reader); });
    server->Get(any, handler);
    server->Post(any, handler);
    server->Put(any, handler);
    server->Patch(any, handler);
    server->Delete(any, handler);
    server->Options(any, handler);

    int bound = -1;
    if (port == 0)
        bound = server->bind_to_any_port("127.0.0.1");
    else if (server->bind_to_port("127.0.0.1", port))
        bound = port;
    if (bound <= 0)
        return false;

    d->listenReturned = false;
    httplib::Server *raw = server.get();
    d->server = std::move(server);
    d->thread = std::thread([this, raw] {
        raw->listen_after_bind();
        d->listenReturned = true;
    });
    // stop() before the accept loop runs would leave join() waiting forever.
    while (!raw->is_running() && !d->listenReturned)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!raw->is_running()) {
        d->thread.join();
        d->server.reset();
        return false;
    }
    d->port = quint16(bound);
    return true;
}

void SandboxGateway::stop()
{
    if (!d->server)
        return;
    {
        std::lock_guard lock(d->stopMutex);
        d->stopping = true;
    }
    d->stopSignal.notify_all();
    d->server->stop();
    dropAcceptedConnections(d->port);
    d->thread.join();
    d->server.reset();
    d->port = 0;
    d->writeState();
}

bool SandboxGateway::isRunning() const
{
    return d->server && d->server->is_running();
}

quint16 SandboxGateway::port() const
{
    return d->port;
}

QString SandboxGateway::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->port.load());
}

QString SandboxGateway::fixturesDir() const
{
    return d->fixturesDir;
}

void SandboxGateway::resetOrders() { d->orders.reset(); }
SandboxPayments &SandboxGateway::payments() { return d->payments; }
void SandboxGateway::resetCarts()
{
    d->carts.reset();
    d->settlement.reset();
}
SandboxSettlement &SandboxGateway::settlement() { return d->settlement; }
SandboxManagerAuth &SandboxGateway::managerAuth() const { return d->managerAuth; }
QJsonObject SandboxGateway::cart(const QString &cartKey) const { return d->carts.cart(cartKey); }
int SandboxGateway::cartCount() const { return d->carts.cartCount(); }
bool SandboxGateway::invalidateCartLine(const QString &cartKey, qint64 goodsId, const QString &reason)
{
    return d->carts.invalidateLine(cartKey, goodsId, reason);
}

std::optional<QJsonObject> SandboxGateway::order(const QString &orderNo) const { return d->orders.order(orderNo); }

void SandboxGateway::setSession(const Session &session)
{
    {
        std::lock_guard lock(d->mutex);
        d->session = session;
    }
    d->writeState();
}

bool SandboxGateway::setStateFile(const QString &path)
{
    std::lock_guard lock(d->stateMutex);
    d->statePath = path;
    d->savedState.clear();
    if (path.isEmpty())
        return true;
    QFile file(path);
    if (!file.exists())
        return true;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Kept for a look, out of the way of the next write: the gateway starts from the fixtures.
        QFile::remove(path + QStringLiteral(".corrupt"));
        QFile::rename(path, path + QStringLiteral(".corrupt"));
        std::fprintf(stderr, "qn-gateway: the state file does not read; starting from the fixtures (kept as %s.corrupt)\n",
                     qPrintable(path));
        return false;
    }
    d->restoreState(document.object());
    d->savedState = bytes;
    return true;
}

bool SandboxGateway::saveState() { return d->writeState(); }

SandboxGateway::Session SandboxGateway::session() const
{
    std::lock_guard lock(d->mutex);
    return d->session;
}

void SandboxGateway::setBehaviour(const QString &routeKey, const Behaviour &behaviour)
{
    std::lock_guard lock(d->mutex);
    if (behaviour.times == 0)
        d->behaviours.remove(routeKey);
    else
        d->behaviours.insert(routeKey, behaviour);
}

void SandboxGateway::clearBehaviours()
{
    {
        std::lock_guard lock(d->mutex);
        d->behaviours.clear();
    }
    releaseAll();
}

int SandboxGateway::heldCount(const QString &routeKey) const
{
    std::lock_guard lock(d->stopMutex);
    return d->heldNow.value(routeKey);
}

void SandboxGateway::release(const QString &routeKey)
{
    {
        std::lock_guard lock(d->stopMutex);
        d->releases[routeKey] += 1;
    }
    d->stopSignal.notify_all();
}

void SandboxGateway::releaseAll()
{
    {
        std::lock_guard lock(d->stopMutex);
        d->releasesOfAll += 1;
    }
    d->stopSignal.notify_all();
}

void SandboxGateway::setFixture(const QString &routeKey, const QJsonObject &answer)
{
    std::lock_guard lock(d->mutex);
    d->fixtures.insert(routeKey, answer);
}

void SandboxGateway::pushToDevice(const QJsonObject &message)
{
    d->pushes.enqueue(message);
}

QJsonObject SandboxGateway::openBalanceCheck(const QString &point, const QString &balance)
{
    return d->payQr.openBalanceCheck(point, balance, baseUrl());
}

bool SandboxGateway::balanceCheckStep(const QString &checkToken, int status, const QString &message)
{
    const std::optional<QJsonObject> push = d->payQr.balanceCheckStep(checkToken, status, message);
    if (push)
        d->pushes.enqueue(*push);
    return push.has_value();
}

bool SandboxGateway::isBalanceCheckAgreed(const QString &checkToken) const
{
    return d->payQr.isBalanceCheckAgreed(checkToken);
}

int SandboxGateway::pendingPushes() const
{
    return d->pushes.pending();
}

void SandboxGateway::clearFixtures()
{
    d->pushes.clear();
    d->payQr.reset();
    std::lock_guard lock(d->mutex);
    d->fixtures.clear();
    d->opsStatuses.clear();
}

void SandboxGateway::scriptOpsTask(const QList<QString> &statuses)
{
    std::lock_guard lock(d->mutex);
    d->opsStatuses = statuses;
}

int SandboxGateway::scriptedOpsStatusesLeft() const
{
    std::lock_guard lock(d->mutex);
    return int(d->opsStatuses.size());
}

QList<SandboxGateway::Received> SandboxGateway::received() const
{
    std::lock_guard lock(d->mutex);
    return d->received;
}

void SandboxGateway::clearReceived()
{
    std::lock_guard lock(d->mutex);
    d->received.clear();
    d->stored.clear();
    d->counts.clear();
}

int SandboxGateway::count(const QString &routeKey) const
{
    std::lock_guard lock(d->mutex);
    return d->counts.value(routeKey);
}

QJsonObject SandboxGateway::lastParam(const QString &routeKey) const
{
    const QList<Received> requests = received();
    for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
        if (it->routeKey == routeKey)
            return QJsonDocument::fromJson(it->body).object().value(QStringLiteral("param")).toObject();
    }
    return {};
}

SandboxGateway::SdkSession SandboxGateway::sdkSession() const
{
    std::lock_guard lock(d->mutex);
    return d->sdk;
}

void SandboxGateway::expireSmsCodes()
{
    d->accounts.expireSmsCodes();
}

void SandboxGateway::resetAccounts()
{
    d->accounts.resetAccounts();
}

void SandboxGateway::setOneTapPhone(const QString &phone)
{
    d->accounts.setOneTapPhone(phone);
}

std::optional<QString> SandboxGateway::accountPassword(const QString &phone, const QString &countryCode) const
{
    return d->accounts.password(phone, countryCode);
}

bool SandboxGateway::hasAccount(const QString &phone, const QString &countryCode) const
{
    return d->accounts.hasAccount(phone, countryCode);
}

QString SandboxGateway::smsCheckCode(const QString &phone, const QString &regionCode, const QString &codeKey,
                                     const QString &timestamp)
{
    return SandboxAccountServer::checkCode(phone, regionCode, codeKey, timestamp);
}

void SandboxGateway::expireSdkToken()
{
    std::lock_guard lock(d->mutex);
    d->sdkExpired = true;
}

QString SandboxGateway::sdkSignature(const QString &sdkKey, const QString &timestamp, const QString &sdkVersion,
                                     const QString &appVersion, const QString &sdkSecret)
{
    return digestHex((sdkKey + timestamp + sdkVersion + appVersion + sdkSecret).toUtf8(), EVP_sha256());
}

QString SandboxGateway::expectedSign(const QByteArray &body, const QString &token,
                                     const QString &timestamp, const QString &salt)
{
    const QString inner = md5Hex(body + token.toUtf8() + timestamp.toUtf8());
    return md5Hex(inner.toLatin1() + salt.toUtf8());
}

namespace {

QByteArray cipherKey(const QString &key)
{
    QByteArray bytes = key.toUtf8().left(16);
    bytes.append(QByteArray(16 - bytes.size(), '\0'));
    return bytes;
}

std::optional<QByteArray> runCipher(bool encrypt, const QByteArray &input, const QString &key)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!context)
        return std::nullopt;
    const QByteArray keyBytes = cipherKey(key);
    const auto *keyData = reinterpret_cast<const unsigned char *>(keyBytes.constData());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, keyData, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    QByteArray output(input.size() + 16, '\0');
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char *>(input.constData()), int(input.size()))
            != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
        return std::nullopt;
    output.truncate(written + finalWritten);
    return output;
}

} // namespace

QString SandboxGateway::aesEncrypt(const QString &plain, const QString &key)
{
    const std::optional<QByteArray> cipher = runCipher(true, plain.toUtf8(), key);
    if (!cipher)
        return {};
    return QString::fromLatin1(
        cipher->toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QString> SandboxGateway::aesDecrypt(const QString &cipher, const QString &key)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        cipher.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % 16 != 0)
        return std::nullopt;
    const std::optional<QByteArray> plain = runCipher(false, decoded.decoded, key);
    if (!plain)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(*plain);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}
