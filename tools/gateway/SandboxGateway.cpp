#include "SandboxGateway.h"

#include "SandboxAccountServices.h"
#include "SandboxBillingServices.h"
#include "SandboxCustomerServices.h"
#include "SandboxDataServices.h"
#include "SandboxGoodsServices.h"
#include "SandboxGroupBuyServices.h"
#include "SandboxMarketingServices.h"
#include "SandboxMonitoringServices.h"
#include "SandboxOrderServices.h"
#include "SandboxWorkbenchServices.h"
#include "SandboxContainerServices.h"
#include "SandboxMiniAppServices.h"
#include "SandboxChangingRoutes.h"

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
#include <deque>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>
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

using Answer = SandboxAnswer;

// The server's workers: one thread per connection being served, started when every thread is
// busy. httplib's own pool has a fixed size (8 threads on a 2-core machine), and each held
// answer, each pending delay and each idle keep-alive connection keeps a thread: a test that holds
// more connections than that waited, its next request queued unanswered, until a client timed
// out. Threads idle for a while end; the listener's shutdown joins every one.
class SandboxWorkers final : public httplib::TaskQueue
{
public:
    SandboxWorkers() = default;
    SandboxWorkers(const SandboxWorkers &) = delete;
    SandboxWorkers &operator=(const SandboxWorkers &) = delete;
    ~SandboxWorkers() override { shutdown(); }

    void enqueue(std::function<void()> fn) override
    {
        std::lock_guard lock(m_mutex);
        joinEnded();
        m_jobs.push_back(std::move(fn));
        // Every job finds a thread at once: one is started while the jobs outnumber the idle.
        if (qsizetype(m_jobs.size()) > m_idle) {
            ++m_idle; // counted idle from its start, so the next job does not start another
            m_threads.emplace(++m_lastId, std::thread([this, id = m_lastId] { work(id); }));
        }
        m_wake.notify_one();
    }

    void shutdown() override
    {
        std::map<int, std::thread> threads;
        {
            std::lock_guard lock(m_mutex);
            m_shutdown = true;
        }
        m_wake.notify_all();
        for (;;) {
            {
                std::lock_guard lock(m_mutex);
                joinEnded();
                threads.swap(m_threads);
            }
            if (threads.empty())
                return;
            for (auto &[id, thread] : threads)
                thread.join();
            threads.clear();
        }
    }

private:
    // How long a thread with nothing to do waits for a job before it ends.
    static constexpr std::chrono::seconds kIdleEnd{5};
    // Threads kept however long they idle: the requests of one page need no new thread.
    static constexpr qsizetype kKept = 4;

    void work(int id)
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            const bool woke = m_wake.wait_for(lock, kIdleEnd, [this] { return !m_jobs.empty() || m_shutdown; });
            if (m_jobs.empty() && (m_shutdown || (!woke && qsizetype(m_threads.size()) > kKept))) {
                --m_idle;
                m_ended.push_back(id);
                return;
            }
            if (m_jobs.empty())
                continue;
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            --m_idle;
            lock.unlock();
            job();
            lock.lock();
            ++m_idle;
        }
    }

    // Joins the threads that have ended (under m_mutex; they no longer need it).
    void joinEnded()
    {
        for (int id : m_ended) {
            const auto it = m_threads.find(id);
            if (it == m_threads.end())
                continue;
            it->second.join();
            m_threads.erase(it);
        }
        m_ended.clear();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::map<int, std::thread> m_threads;
    std::vector<int> m_ended;
    qsizetype m_idle = 0;
    int m_lastId = 0;
    bool m_shutdown = false;
};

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
    if (behaviour.rawBody) {
        Answer raw{status, *behaviour.rawBody};
        if (!behaviour.rawContentType.isEmpty())
            raw.contentType = behaviour.rawContentType;
        return raw;
    }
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

// The data faults below walk every value of "data"; a list inside a list is left its size.
constexpr qsizetype kHugeRows = 100000;
// Past this many bytes a huge list stops growing: the app's engine refuses any answer over 16 MB
// the same way, and writing and sending tens of megabytes more only makes a loaded machine's
// answer late (a timeout, not the verdict the kind is for).
constexpr qsizetype kHugeListBytes = 17 * 1024 * 1024;
constexpr int kDeepNesting = 3000;
// Marks the texts that get a byte that is no UTF-8: a private-use character, replaced in the
// written answer (QJsonDocument writes only valid UTF-8).
constexpr char16_t kBadUtf8Mark = u'\uE000';

QJsonValue dataFaultOf(const QJsonValue &value, SandboxGateway::DataFault fault, bool inList)
{
    using F = SandboxGateway::DataFault;
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QJsonObject out;
        for (auto it = object.begin(); it != object.end(); ++it) {
            out.insert(it.key(), dataFaultOf(it.value(), fault, inList));
            if (fault == F::FirstKeyOnly)
                break;
        }
        return out;
    }
    case QJsonValue::Array: {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array[i] = dataFaultOf(array.at(i), fault, true);
        if (fault == F::HugeRows && !inList && !array.isEmpty()) {
            const QJsonValue first = array.first();
            const qsizetype rowBytes = QJsonDocument(QJsonArray{first}).toJson(QJsonDocument::Compact).size();
            const qsizetype rows = std::min(kHugeRows, std::max(array.size(), kHugeListBytes / std::max<qsizetype>(1, rowBytes) + 1));
            while (array.size() < rows)
                array.append(first);
        }
        return array;
    }
    case QJsonValue::String:
        if (fault == F::HtmlTexts)
            return QStringLiteral("<b>") + value.toString() + QStringLiteral("</b>");
        if (fault == F::InvalidUtf8)
            return value.toString() + QChar(kBadUtf8Mark);
        return value;
    default:
        return value;
    }
}

void applyDataFault(SandboxGateway::DataFault fault, Answer &answer)
{
    using F = SandboxGateway::DataFault;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &error);
    if (fault == F::None || !document.isObject())
        return;
    QJsonObject envelope = document.object();
    const QString key = QStringLiteral("data");
    const QJsonValue data = envelope.value(key);
    switch (fault) {
    case F::NoData:
        envelope.remove(key);
        break;
    case F::WrongTypes:
        envelope.insert(key, wrongTypesOf(data));
        break;
    case F::DeepNesting: {
        // Written by hand: QJsonDocument refuses to write what it would refuse to read.
        envelope.insert(key, QStringLiteral("\uE001"));
        QByteArray body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
        const QByteArray inner = QJsonDocument(QJsonArray{data}).toJson(QJsonDocument::Compact);
        const QByteArray nested = QByteArray(kDeepNesting - 1, '[') + inner + QByteArray(kDeepNesting - 1, ']');
        answer.body = body.replace(QByteArray("\"\xee\x80\x81\""), nested);
        return;
    }
    default:
        envelope.insert(key, dataFaultOf(data, fault, false));
        break;
    }
    answer.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    if (fault == F::InvalidUtf8)
        answer.body.replace(QByteArray("\xee\x80\x80"), QByteArray("\xff"));
}

// As sparse as an answer may be: every key of an object whose value is null, an empty list or
// an empty text left out, at every depth (a list keeps its elements where they are).
QJsonValue sparseOf(const QJsonValue &value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        QJsonObject out;
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QJsonValue field = it.value();
            if (field.isNull() || (field.isArray() && field.toArray().isEmpty())
                || (field.isString() && field.toString().isEmpty()))
                continue;
            out.insert(it.key(), sparseOf(field));
        }
        return out;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array[i] = sparseOf(array.at(i));
        return array;
    }
    return value;
}

// The walk's mode of every load, applied to one load's JSON answer.
void applyEveryLoad(const SandboxGateway::EveryLoad &everyLoad, Answer &answer)
{
    if (!answer.contentType.startsWith("application/json"))
        return;
    if (everyLoad.sparse) {
        const QJsonDocument document = QJsonDocument::fromJson(answer.body);
        if (document.isObject() && document.object().contains(QStringLiteral("data"))) {
            QJsonObject envelope = document.object();
            envelope.insert(QStringLiteral("data"), sparseOf(envelope.value(QStringLiteral("data"))));
            answer.body = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
        }
    }
    applyDataFault(everyLoad.fault, answer);
}

// The transport and shape faults of a behaviour, applied to the answer the route gives.
void applyAnswerFaults(const SandboxGateway::Behaviour &behaviour, Answer &answer)
{
    applyDataFault(behaviour.dataFault, answer);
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

// A route the gateway answers from its own state (the session, the app-configuration token) or
// for diagnosis, kept in the service table like any other.
class SandboxGatewayRoute final : public SandboxService
{
public:
    using Claim = std::function<bool(const RequestContext &)>;
    using Answerer = std::function<SandboxAnswer(const RequestContext &)>;
    SandboxGatewayRoute(QString path, Claim claim, Answerer answerer, bool changesState)
        : m_path(std::move(path)), m_claim(std::move(claim)), m_answer(std::move(answerer)), m_changesState(changesState)
    {
    }
    bool handles(const QString &route) const override { return route == m_path; }
    bool claims(const RequestContext &request) const override { return m_claim(request); }
    SandboxAnswer answer(const RequestContext &request) override { return m_answer(request); }
    bool yieldsToRuntimeFixtures() const override { return false; }
    bool changesState() const override { return m_changesState; }

private:
    const QString m_path;
    const Claim m_claim;
    const Answerer m_answer;
    const bool m_changesState;
};

struct SandboxGateway::Private
{
    explicit Private(QString dir);

    void handle(const httplib::Request &request, httplib::Response &response);
    std::optional<Answer> checkSdk(const Received &entry, const QJsonObject &json, const QString &path);
    Answer sdkAuthorise(const QJsonObject &json);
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
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port.load()); }
    SandboxClock markerClock;
    QDateTime markerNow() const { return QDateTime::fromMSecsSinceEpoch(markerClock.now()); }
    // The first service of the table that claims the request; null when none does.
    SandboxService *serviceFor(const RequestContext &request) const;
    QJsonObject stateJson() const;
    void restoreState(const QJsonObject &state);
    bool writeState();
    void storagePut(const httplib::Request &request, httplib::Response &response,
                    const httplib::ContentReader &reader);
    QList<StoredObject> stored;
    std::optional<Behaviour> takeBehaviour(const QString &key, const QByteArray &body = {});
    void record(Received received);
    bool pause(int ms); // true when stop() cut the wait short
    bool holdUntilReleased(const QString &key); // true when stop() ended the hold

    const QString fixturesDir;
    // The services by area, each thread-safe on its own and each area with its own table in the
    // order its services are asked; `services` is the gateway's table, fixed at construction.
    SandboxAccountServices account{fixturesDir};
    SandboxBillingServices billing{fixturesDir};
    SandboxOrderServices orders{fixturesDir};
    SandboxGoodsServices goods{fixturesDir};
    SandboxCustomerServices customers{fixturesDir, billing.payments};
    SandboxMarketingServices marketing{fixturesDir};
    SandboxDataServices data{fixturesDir};
    SandboxGroupBuyServices groupBuy{fixturesDir};
    SandboxWorkbenchServices workbench{fixturesDir, orders.orders, orders.rightsCases};
    SandboxContainerServices container{fixturesDir};
    SandboxMiniAppServices miniApp{fixturesDir};
    SandboxMonitoringServices monitoring{fixturesDir};
    std::vector<std::unique_ptr<SandboxService>> ownRoutes;
    QList<SandboxService *> services;
    // The services that answer no store's data (files, sign-in, the store list itself, pushes,
    // the new merchant's creation task): every other one is judged by the session's account.
    QSet<const SandboxService *> storeless;

    // Guarded by `mutex`: the worker threads read and change these.
    mutable std::mutex mutex;
    Session session;
    // By route, in the order they were set: a request takes the first whose body text matches.
    QHash<QString, QList<Behaviour>> behaviours;
    QHash<QString, QJsonObject> fixtures;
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

    // Changes done once: (account, request id) -> the first answer of the service; nullopt
    // while that first request still runs, so a repeat arriving meanwhile waits for it.
    // Memory only: a restarted gateway forgets them, as a platform's window would close.
    std::mutex onceMutex;
    std::condition_variable onceSignal;
    QHash<QString, std::optional<Answer>> onceAnswers; // guarded by onceMutex
    QList<QString> onceOrder; // guarded by onceMutex: the keys, oldest first
    // A resend follows its lost answer within moments: the latest ids are enough, and a long run
    // of counter sales (every cart change carries an id) keeps no more than these answers.
    static constexpr qsizetype MaxOnceAnswers = 64;
    // The service's answer to a change, once per account and request id.
    // `owner`: whose ids these are (the session's wid; empty for a sign-up, made before any).
    Answer answerOnce(SandboxService &service, const RequestContext &context, const QString &owner,
                      const QString &requestId);

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> listenReturned{false};
    std::atomic<quint16> port{0};
    bool log = false;
    EveryLoad everyLoad; // guarded by `mutex`

    // The state file; empty: the state lives in memory only. Guarded by `stateMutex`, which
    // also keeps two writers from putting an older state over a newer one.
    std::mutex stateMutex;
    QString statePath;
    QString errorLogPath; // set before start(); written under errorLogMutex
    std::mutex errorLogMutex;
    void logError(const QString &route, const SandboxAnswer &answer, const QString &wid);
    QByteArray savedState; // what the file holds, so an unchanged state is not written again
};

SandboxGateway::Private::Private(QString dir) : fixturesDir(std::move(dir))
{
    // What one area needs of another, and of the gateway itself.
    // The QR service's steps reach the device through the push queue.
    billing.payQr.attach([this] { return address(); }, &account.pushes);
    account.accounts.setSessionHook([this](const Session &next) {
        std::lock_guard lock(mutex);
        session = next;
    });
    account.accounts.setSessionSource([this] {
        std::lock_guard lock(mutex);
        return session;
    });
    // A recharge confirm order names the store's cashier guides; its commit must carry the
    // order's amount, and a paid one raises the customer's balance.
    customers.recharge.setGuideSource([this](const QString &storeId) { return billing.cashierGuides.guides(storeId); });
    billing.payments.setRechargeOrders([this](const QString &key) { return customers.recharge.orderCents(key); },
                                       [this](const QString &key) { customers.recharge.markPaid(key); });
    // A counter sale's receipt prints what its confirm order sold, at its store.
    billing.payments.setConfirmOrders([this](const QString &key) -> std::optional<QJsonObject> {
        const std::optional<SandboxSettlement::ConfirmOrder> sale = billing.settlement.confirmOrder(key);
        if (!sale)
            return std::nullopt;
        return QJsonObject{{"storeId", sale->storeId},
                           {"commodity", sale->data.value(QStringLiteral("commodity"))},
                           {"goodsCents", QString::number(sale->goodsCents)},
                           {"discountCents", QString::number(sale->discountCents)},
                           {"orderCents", QString::number(sale->orderCents)}};
    });
    // An order of the order list prints its own receipt from the order detail.
    billing.payments.setOtherOrders([this](qint64 orderNo) { return orders.orders.order(QString::number(orderNo)); });
    billing.payments.setStoreNames([this](qint64 storeId) {
        const std::optional<SandboxStores::Store> store = account.stores.store(storeId);
        return store ? store->name : QString();
    });
    // A customer's scan reaches the device as a push.
    customers.customerStatus.attach([this] { return address(); }, &account.pushes);
    // A card opened at the counter makes its customer a member for members-only goods.
    billing.settlement.setMemberCheck([this](qint64 wid) { return customers.openMembers.isMember(wid); });

    const auto plainPath = [](const char *path) {
        return [key = QString::fromLatin1(path)](const RequestContext &request) {
            return !request.isApi && request.routeKey == key;
        };
    };
    ownRoutes.push_back(std::make_unique<SandboxGatewayRoute>(
        QString::fromLatin1(SdkAuthPath),
        [](const RequestContext &request) { return !request.isApi && request.path == QLatin1String(SdkAuthPath); },
        [this](const RequestContext &request) { return sdkAuthorise(request.json); }, true));
    ownRoutes.push_back(std::make_unique<SandboxGatewayRoute>(
        QString::fromLatin1(RefreshPath), plainPath(RefreshPath),
        [this](const RequestContext &request) { return refresh(request.json); }, true));
    ownRoutes.push_back(std::make_unique<SandboxGatewayRoute>(
        QString::fromLatin1(EchoPath), plainPath(EchoPath),
        [](const RequestContext &request) { return echoAnswer(request.document, request.body, request.headers); }, false));

    storeless = {ownRoutes[0].get(), ownRoutes[1].get(), ownRoutes[2].get()};
    for (SandboxService *service : account.table())
        storeless.insert(service);
    for (SandboxService *service : groupBuy.table())
        storeless.insert(service);
    for (SandboxService *service : container.table())
        storeless.insert(service);
    for (SandboxService *service : miniApp.table())
        storeless.insert(service);
    for (SandboxService *service : monitoring.table())
        storeless.insert(service);

    // Asked in this order: the first that claims a request answers it. The gateway's own routes
    // first, then the material library (its signed video and failing downloads come before the
    // plain files), then each area's table, the areas in this order.
    services = {ownRoutes[0].get(), ownRoutes[1].get(), ownRoutes[2].get(), &marketing.contentMaterial};
    const QList<SandboxService *> areas[] = {account.table(), billing.table(), orders.table(), goods.table(),
                                             customers.table(), marketing.table(), data.table(),
                                             groupBuy.table(),
                                             workbench.table(), container.table(), miniApp.table(),
                                             monitoring.table()};
    for (const QList<SandboxService *> &area : areas)
        services.append(area);
}

SandboxService *SandboxGateway::Private::serviceFor(const RequestContext &request) const
{
    for (SandboxService *service : services) {
        if (service->claims(request))
            return service;
    }
    return nullptr;
}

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
    for (const SandboxService *service : services) {
        if (const QString key = service->stateKey(); !key.isEmpty())
            json.insert(key, service->state());
    }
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
    for (SandboxService *service : services) {
        if (const QString key = service->stateKey(); !key.isEmpty())
            service->restoreState(state.value(key).toObject());
    }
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

std::optional<SandboxGateway::Behaviour> SandboxGateway::Private::takeBehaviour(const QString &key,
                                                                           const QByteArray &body)
{
    const auto it = behaviours.find(key);
    if (it == behaviours.end())
        return std::nullopt;
    QList<Behaviour> &list = *it;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).bodyContains.isEmpty() && !body.contains(list.at(i).bodyContains.toUtf8()))
            continue;
        Behaviour behaviour = list.at(i);
        if (list[i].times > 0 && --list[i].times == 0)
            list.removeAt(i);
        if (list.isEmpty())
            behaviours.erase(it);
        return behaviour;
    }
    return std::nullopt;
}

void SandboxGateway::Private::handle(const httplib::Request &request, httplib::Response &response)
{
    RequestContext context;
    context.method = QString::fromStdString(request.method);
    context.path = QString::fromStdString(request.path);
    context.body = QByteArray::fromStdString(request.body);
    context.document = QJsonDocument::fromJson(context.body);
    context.json = context.document.object();
    context.routeKey = SandboxAccountServer::routeKey(context.path);
    const QJsonValue apiName = context.json.value(QStringLiteral("appApiName"));
    if (apiName.isString() && !apiName.toString().isEmpty()) {
        context.routeKey = apiName.toString();
        context.isApi = true;
    }
    for (const auto &[name, value] : request.headers) {
        if (isPseudoHeader(name))
            continue;
        const QString key = QString::fromStdString(name).toLower();
        const QString text = QString::fromStdString(value);
        const auto existing = context.headers.find(key);
        if (existing == context.headers.end())
            context.headers.insert(key, text);
        else
            *existing += QStringLiteral(", ") + text;
    }
    for (const auto &[name, value] : request.params) {
        const QString key = QString::fromStdString(name);
        if (!context.query.contains(key))
            context.query.insert(key, QString::fromStdString(value));
    }
    context.multipart = request.is_multipart_form_data();
    for (const auto &[field, part] : request.files) {
        context.formParts.append({QString::fromStdString(field), QString::fromStdString(part.name),
                                  QString::fromStdString(part.filename), QString::fromStdString(part.content_type),
                                  QByteArray::fromStdString(part.content)});
    }
    context.gatewayAddress = address();
    context.pause = [this](int ms) { return pause(ms); };
    const Route route{context.path, context.routeKey, context.isApi};
    context.fixtureAnswer = [this, &route, &context] { return fixture(route, context.json); };

    Received entry;
    entry.method = context.method;
    entry.path = route.path;
    entry.routeKey = route.key;
    entry.body = context.body;
    entry.headers = context.headers;

    // The app-configuration server keeps a session of its own; files and pages are public.
    const bool sdkRoute = !route.isApi && route.path.startsWith(QLatin1String("/sdk/"));
    const bool publicRoute = !sdkRoute && SandboxFiles::isFileRequest(context);
    // The mini-program container's server keeps a token and sign of its own (it checks them).
    const bool containerRoute = !route.isApi
        && (SandboxContainerServer::isContainerPath(route.path) || SandboxContainerServer::isPackagePath(route.path));

    // Transport and sign: the session, the sign and the merged workbench's channel.
    std::optional<Answer> refusal;
    std::optional<Behaviour> behaviour;
    {
        std::lock_guard lock(mutex);
        const QString token = entry.headers.value(QStringLiteral("token"));
        if (sdkRoute) {
            refusal = checkSdk(entry, context.json, route.path);
            entry.signChecked = route.path != QLatin1String(SdkAuthPath);
            entry.signValid = entry.signChecked && !refusal;
        } else if (publicRoute || containerRoute) {
            // Files and pages are public; the container's server judges its own calls.
        } else if (!route.isApi && SandboxAccountServer::isOpen(route.key)) {
            // Sign-in and its preparations: a token left over from an old session must not block them.
        } else if (!token.isEmpty()) {
            entry.signChecked = true;
            if (session.token.isEmpty() || token != session.token) {
                refusal = errorAnswer(SessionEndedCode, QStringLiteral("登录已失效，请重新登录"));
            } else {
                const QString timestamp = scalarText(context.json.value(QStringLiteral("timestamp")));
                const QString expected = expectedSign(context.body, token, timestamp, session.signSalt);
                if (entry.headers.value(QStringLiteral("sign")) == expected)
                    entry.signValid = true;
                else
                    refusal = errorAnswer(SignFailedCode, QStringLiteral("签名校验失败"));
            }
        } else if (needsSession(route, openRoutes)) {
            refusal = errorAnswer(SessionEndedCode, QStringLiteral("请先登录"));
        }
        if (!refusal && route.isApi && MergedWorkbenchApis.contains(route.key)) {
            const QJsonObject param = context.json.value(QStringLiteral("param")).toObject();
            const QJsonValue channel = context.json.value(QStringLiteral("headers")).toObject().value(QStringLiteral("channelType"));
            const QString wid = scalarText(param.value(QStringLiteral("wid")));
            if (scalarText(channel) != QLatin1String("1"))
                refusal = errorAnswer(ChannelRefusedCode, QStringLiteral("渠道标识缺失"));
            else if (!session.wid.isEmpty() && wid != session.wid)
                refusal = errorAnswer(IdentityRefusedCode, QStringLiteral("无权访问该账号的工作台"));
        }
        behaviour = takeBehaviour(route.key, entry.body);
        record(entry);
    }

    // Faults and behaviours, then the service that claims the request; a run-time fixture of
    // the route answers in place of a service that yields to it, and the fixtures answer the rest.
    Answer answer;
    bool changesState = false; // the answer came from a service that keeps state
    if (behaviour && ((behaviour->hold && holdUntilReleased(route.key))
                      || (behaviour->delayMs > 0 && pause(behaviour->delayMs)))) {
        // Cut short by stop(): a normal answer now would pretend the hold or delay ended.
        answer = errorAnswer(QStringLiteral("503"), QStringLiteral("gateway stopped"), 503);
    } else if (sdkRoute && behaviour && !behaviour->errcode.isEmpty() && !behaviour->rawBody && !behaviour->malformedBody) {
        answer = sdkAnswer(behaviour->errcode, behaviour->errmsg);
        if (behaviour->httpStatus > 0)
            answer.status = behaviour->httpStatus;
    } else if (std::optional<Answer> injected = behaviour ? injectedAnswer(*behaviour) : std::nullopt) {
        answer = *injected;
    } else if (refusal) {
        answer = *refusal;
    } else if (SandboxService *service = serviceFor(context);
               service && !(service->yieldsToRuntimeFixtures() && hasRuntimeFixture(route.key))) {
        {
            // Read after the delay: the services act for the session as it is now.
            std::lock_guard lock(mutex);
            context.sessionWid = session.wid;
            context.sessionToken = session.token;
        }
        // Rights by the signed-in account, judged here once for every store service: the
        // store a body names is only a choice among the account's own. A refused forgery is never
        // kept as a request id's first answer.
        context.stores = &account.stores;
        context.changes = SandboxChangingRoutes::contains(route.key);
        std::optional<QJsonObject> judged;
        if (!storeless.contains(service)) {
            // A change acts for the session only when the request carried its token and sign.
            if (context.changes && !entry.signValid)
                context.sessionWid.clear();
            judged = context.refusal();
        }
        if (judged) {
            answer = SandboxAnswer::json(*judged);
        } else {
            const RequestContext::Answering answering(context);
            // A marked change with a request id is done once: a repeat gets the first answer.
            const QJsonValue requestId = context.json.value(QStringLiteral("requestId"));
            if (context.changes && requestId.isString() && !requestId.toString().isEmpty())
                answer = answerOnce(*service, context,
                                    SandboxChangingRoutes::startsSession(route.key) ? QString() : context.sessionWid,
                                    requestId.toString());
            else
                answer = service->answer(context);
            changesState = service->changesState();
        }
    } else {
        answer = fixture(route, context.json);
    }

    if (changesState)
        writeState();
    // Stateful services copy fixture values into their answers: their picture addresses and
    // dates are filled in here, once for all of them.
    if (answer.contentType.startsWith("application/json"))
        answer.body = substituteMarkers(answer.body, port.load(), markerNow());
    if (!errorLogPath.isEmpty())
        logError(route.key, answer, [this] { std::lock_guard lock(mutex); return session.wid; }());
    // The change is made; its answer now waits (the client's time-out passes meanwhile).
    if (behaviour && behaviour->holdAnswer && holdUntilReleased(route.key))
        answer = errorAnswer(QStringLiteral("503"), QStringLiteral("gateway stopped"), 503);
    if (behaviour && behaviour->statusAfterChange > 0) {
        const QByteArray status = QByteArray::number(behaviour->statusAfterChange);
        answer = Answer{behaviour->statusAfterChange, "<html><body><h1>" + status + "</h1></body></html>",
                        QByteArrayLiteral("text/html;charset=utf-8")};
    }
    // The walk's modes: every load made bad one way, or sparse; changes and the session stay whole.
    if (const EveryLoad mode = [this] { std::lock_guard lock(mutex); return everyLoad; }();
        (mode.fault != DataFault::None || mode.sparse) && !sdkRoute && !publicRoute && !containerRoute
        && !SandboxChangingRoutes::contains(route.key) && !isSessionRoute(route.key))
        applyEveryLoad(mode, answer);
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

Answer SandboxGateway::Private::answerOnce(SandboxService &service, const RequestContext &context,
                                           const QString &owner, const QString &requestId)
{
    const QString key = owner + QLatin1Char('\n') + requestId;
    {
        std::unique_lock lock(onceMutex);
        onceSignal.wait(lock, [&] {
            const auto it = onceAnswers.constFind(key);
            return it == onceAnswers.cend() || it->has_value();
        });
        const auto it = onceAnswers.constFind(key);
        if (it != onceAnswers.cend())
            return **it;
        onceAnswers.insert(key, std::nullopt);
        onceOrder.append(key);
        while (onceOrder.size() > MaxOnceAnswers) {
            const auto oldest = onceAnswers.constFind(onceOrder.constFirst());
            if (oldest != onceAnswers.cend() && !oldest->has_value())
                break; // still running: kept until it has answered
            onceAnswers.remove(onceOrder.takeFirst());
        }
    }
    const Answer answer = service.answer(context);
    {
        std::lock_guard lock(onceMutex);
        onceAnswers.insert(key, answer);
    }
    onceSignal.notify_all();
    return answer;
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
    const QByteArray text = substituteMarkers(file.readAll(), port.load(), markerNow());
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
    // The container's login exchange checks the app's own session.
    d->container.server.setSessionSource([this] {
        const Session current = session();
        return QJsonObject{{QStringLiteral("wid"), current.wid}, {QStringLiteral("aesKey"), current.aesKey},
                           {QStringLiteral("refreshToken"), current.refreshToken}};
    });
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
    server->new_task_queue = [] { return new SandboxWorkers; };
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

SandboxClock &SandboxGateway::markerClock()
{
    return d->markerClock;
}

const QList<SandboxService *> &SandboxGateway::services() const
{
    return d->services;
}

void SandboxGateway::missingService(const char *type)
{
    qFatal("SandboxGateway: no service of type %s", type);
}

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

void SandboxGateway::Private::logError(const QString &route, const SandboxAnswer &answer, const QString &wid)
{
    QString code;
    QString message;
    if (answer.status >= 400) {
        code = QString::number(answer.status);
    }
    if (answer.contentType.startsWith("application/json")) {
        const QJsonObject envelope = QJsonDocument::fromJson(answer.body).object();
        const QJsonValue errcode = envelope.value(QStringLiteral("errcode"));
        const QString text = errcode.isDouble() ? QString::number(errcode.toInteger()) : errcode.toString();
        if (!text.isEmpty() && text != QLatin1String("0")) {
            code = text;
            message = envelope.value(QStringLiteral("errmsg")).toString();
        }
    }
    if (code.isEmpty())
        return;
    std::lock_guard lock(errorLogMutex);
    QFile file(errorLogPath);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((route + QLatin1Char('\t') + code + QLatin1Char('\t') + message.simplified() + QLatin1Char('\t') + wid
                    + QLatin1Char('\n')).toUtf8());
}

void SandboxGateway::setErrorLog(const QString &path)
{
    d->errorLogPath = path;
}

bool SandboxGateway::saveState() { return d->writeState(); }

SandboxGateway::Session SandboxGateway::session() const
{
    std::lock_guard lock(d->mutex);
    return d->session;
}

namespace {
const std::pair<const char *, SandboxGateway::DataFault> DataFaultNames[] = {
    {"huge-rows", SandboxGateway::DataFault::HugeRows},
    {"deep-nesting", SandboxGateway::DataFault::DeepNesting},
    {"invalid-utf8", SandboxGateway::DataFault::InvalidUtf8},
    {"html-texts", SandboxGateway::DataFault::HtmlTexts},
    {"first-key-only", SandboxGateway::DataFault::FirstKeyOnly},
    {"wrong-types", SandboxGateway::DataFault::WrongTypes},
    {"no-data", SandboxGateway::DataFault::NoData},
};
} // namespace

std::optional<SandboxGateway::DataFault> SandboxGateway::dataFaultNamed(const QString &name)
{
    for (const auto &[text, fault] : DataFaultNames) {
        if (name == QLatin1String(text))
            return fault;
    }
    return std::nullopt;
}

QStringList SandboxGateway::dataFaultNames()
{
    QStringList names;
    for (const auto &entry : DataFaultNames)
        names.append(QString::fromLatin1(entry.first));
    return names;
}

void SandboxGateway::setEveryLoad(const EveryLoad &everyLoad)
{
    std::lock_guard lock(d->mutex);
    d->everyLoad = everyLoad;
}

SandboxGateway::EveryLoad SandboxGateway::everyLoad() const
{
    std::lock_guard lock(d->mutex);
    return d->everyLoad;
}

bool SandboxGateway::isSessionRoute(const QString &routeKey)
{
    // Sign-up and sign-in, their key pairs and codes, the creation wizard's choices that a new
    // merchant passes on the way, the refresh, the account's identity and rights, and the lists a
    // user picks the merchant and the store from: without them no page after sign-in is reached.
    static const QStringList session{
        QString::fromLatin1(RefreshPath),
        QStringLiteral("/manage/user/logout"),
        QStringLiteral("/manage/user/getUserInfo"),
        QStringLiteral("/manage/registerV2/getSwitchStatusV2"),
        QStringLiteral("/manage/registerV2/queryIndustryList"),
        QStringLiteral("/manage/registerV2/querySolutionsByIndustryV2"),
        QStringLiteral("/manage/userV2/queryMerchantList"),
        QStringLiteral("/manage/userV2/getWorkbenchAuthKey"),
        QString::fromLatin1(SandboxStores::RightsPath),
        QString::fromLatin1(SandboxStores::SceneListPath),
    };
    QString key = routeKey;
    if (key.startsWith(QLatin1String("/zodud/")))
        key = key.mid(6);
    return SandboxAccountServer::isOpen(key) || session.contains(key);
}

void SandboxGateway::setBehaviour(const QString &routeKey, const Behaviour &behaviour)
{
    std::lock_guard lock(d->mutex);
    if (behaviour.times == 0)
        d->behaviours.remove(routeKey);
    else
        d->behaviours.insert(routeKey, {behaviour});
}

void SandboxGateway::addBehaviour(const QString &routeKey, const Behaviour &behaviour)
{
    std::lock_guard lock(d->mutex);
    if (behaviour.times != 0)
        d->behaviours[routeKey].append(behaviour);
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

void SandboxGateway::clearFixtures()
{
    d->account.pushes.clear();
    d->billing.payQr.reset();
    d->account.opsTask.reset();
    std::lock_guard lock(d->mutex);
    d->fixtures.clear();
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
