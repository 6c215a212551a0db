#pragma once

#include "SandboxClock.h"
#include "SandboxService.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <typeinfo>

class QDateTime;

// A loopback stand-in for the platform's HTTP gateway. It answers from JSON fixtures, checks the
// token and sign headers the way the platform does, rotates the session on a token refresh, and
// injects delays, HTTP errors, malformed bodies and error codes on request.
//
// Owns one HTTP server bound to 127.0.0.1 that runs on its own thread; requests are handled on
// the server's worker threads, so every member function is thread-safe. The destructor stops the
// server. Start/stop may be repeated; each start binds anew.
//
// What the platform's services answer in code (orders, carts, payments, sign-in ...) lives in
// SandboxService classes kept in a table: handle() checks a request's transport, sign, session
// and injected faults once, then asks the table; service<T>() reaches one for tests.
//
// Changes are done once: a request on a route of SandboxChangingRoutes whose body carries a
// top-level "requestId" text (inside the signed body) is handed to its service only the first
// time for the signed-in account and that id; a repeat is answered with that first answer
// (a repeat that arrives while the first still runs waits for it). Faults are applied to a
// replayed answer as to any other; ids are kept in memory only (the latest 4096).
class SandboxGateway
{
public:
    // The signed-in session the gateway checks requests against.
    struct Session
    {
        QString wid;
        QString token;
        QString signSalt;
        QString refreshToken;
        QString aesKey; // the client's current 16-character string-cipher key
        qint64 expiresIn = 7200;
    };

    // What becomes of a JSON answer's "data", the envelope ("errcode", "errmsg") left as it is.
    enum class DataFault {
        None,
        HugeRows, // every list in "data" not inside another list holds 100,000 copies of its first element
        DeepNesting, // "data" sits inside 3,000 nested lists
        InvalidUtf8, // every text in "data" carries a byte that is no UTF-8
        HtmlTexts, // every text in "data" wrapped in markup: "<b>…</b>"
        FirstKeyOnly, // every object in "data", at every depth, keeps only its first key
        WrongTypes, // every value in "data", at every depth, of another kind (as wrongTypes)
        NoData, // no "data" key
    };

    // Names of the data faults for a command line: "huge-rows", "deep-nesting", "invalid-utf8",
    // "html-texts", "first-key-only", "wrong-types", "no-data"; nullopt for any other name.
    static std::optional<DataFault> dataFaultNamed(const QString &name);
    static QStringList dataFaultNames();

    // What becomes of every load's answer (the walk's modes): the answers of every route that is
    // not a change (SandboxChangingRoutes), nor sign-in and the session a user needs to reach a
    // store (isSessionRoute), nor a file, a page, the app configuration's or the mini-program
    // container's own server. `fault` makes each one's "data" bad in that way; `sparse` serves
    // each as sparse as an answer may be: every key of an object in "data", at every depth, whose
    // value is null, an empty list or an empty text left out. Both apply after a route's
    // behaviours have made their answer (a behaviour's own faults after them).
    struct EveryLoad
    {
        DataFault fault = DataFault::None;
        bool sparse = false;
    };
    void setEveryLoad(const EveryLoad &everyLoad);
    EveryLoad everyLoad() const;
    // The routes kept whole in those modes besides the changes: sign-in and its preparations,
    // the token refresh, the signed-in account's identity, its stores and the store choice.
    static bool isSessionRoute(const QString &routeKey);

    // A fault to inject on one route. A hold comes first, then the delay; then, when any of redirectTo,
    // httpStatus, malformedBody, errcode or rawBody is set, that answer replaces the normal one.
    struct Behaviour
    {
        int delayMs = 0;
        int httpStatus = 0; // 0 = the route's normal status
        bool malformedBody = false; // answer bytes that are not JSON
        QString errcode; // non-empty: answer {"errcode": errcode, "errmsg": errmsg}
        QString errmsg;
        std::optional<QByteArray> rawBody; // answer exactly these bytes
        QByteArray rawContentType; // non-empty: the Content-Type of rawBody (else the JSON type)
        int times = -1; // apply this many times, then drop; -1 = forever
        // Faults of the answer's transport and shape, applied to whatever answer the route
        // gives (its own, or one of the above), in this order:
        bool wrongTypes = false; // every field of the JSON answer, at every depth, holds a value of another kind
        // A JSON answer whose envelope stays readable while its "data" is not what a page reads
        // (applied before wrongTypes): see DataFault.
        DataFault dataFault = DataFault::None;
        bool truncateBody = false; // only the first half of the body's bytes
        qint64 oversizeBytes = 0; // > 0: a JSON text of this many bytes in place of the body
        int trickleMs = 0; // > 0: the body goes out 16 bytes at a time, one piece per interval
        bool dropConnection = false; // the headers go out, then the connection closes without a body
        // Answer a redirect (httpStatus, 302 by default) to this address, with no body. The
        // gateway never follows it itself.
        std::optional<QString> redirectTo;
        // Before all of the above: the request is recorded, then waits unanswered until
        // release() of its route (or clearBehaviours(), or stop(), which ends it unanswered), so a test
        // sees the page's loading state for as long as it needs, however slow the machine.
        bool hold = false;
        // After the route's handler has answered (a change is made by then): the answer waits
        // unsent until release() of its route, as hold does, so the client's time-out passes
        // while the server's state has already moved. heldCount() counts it while it waits.
        bool holdAnswer = false;
        // > 0: after the route's handler has answered (a change is made by then), a proxy's error
        // page of this HTTP status goes out in place of its answer (a 502 after the change).
        int statusAfterChange = 0;
        // Non-empty: only a request whose body holds this text takes the behaviour (one upload of
        // several, told apart by a field); the others of the route pass it by and do not count.
        QString bodyContains;
    };

    struct Received
    {
        QString method;
        QString path;
        QString routeKey;
        QMap<QString, QString> headers; // lower-case names
        QByteArray body;
        bool signChecked = false;
        bool signValid = false;
    };

    static constexpr const char *RefreshPath = "/manage/token/refreshSecurity";
    static constexpr const char *EchoPath = "/test/echo";

    // The app-configuration server's side: "/sdk/auth/sdkInit" checks the SDK key's signature
    // (key pairs of the build settings) and issues an access token and sign salt; every other
    // "/sdk/..." route wants that token and a sign made with that salt.
    static constexpr const char *SdkAuthPath = "/sdk/auth/sdkInit";
    static constexpr const char *SdkTokenInvalidCode = "1010920125003"; // a re-authorisation code
    static constexpr const char *SdkSignatureRefusedCode = "1010920125001";
    static constexpr const char *SdkSignRefusedCode = "1010920125010";
    struct SdkSession
    {
        QString accessToken;
        QString signSalt;
        int authorisations = 0; // successful authorisations since start
    };
    SdkSession sdkSession() const;
    // The issued token stops being accepted (as when it expires on the server); the next
    // request that carries it is answered with SdkTokenInvalidCode.
    void expireSdkToken();
    // sha256hex(sdkKey + timestamp + sdkVersion + appVersion + sdkSecret), lower-case hex.
    static QString sdkSignature(const QString &sdkKey, const QString &timestamp, const QString &sdkVersion,
                                const QString &appVersion, const QString &sdkSecret);

    // Files: GET "/download/<name>" answers the bytes of fixtures "files/<name>" with a
    // Content-Disposition naming "<name>", or the query's "filename" verbatim (so tests can
    // offer hostile names). POST "/upload" reads a multipart form and answers
    // {"errcode":"0","fields":{...},"files":[{"name","filename","contentType","size","content"}],
    //  "accessKey": header or null}. GET "/web/<name>" answers fixtures "web/<name>" as HTML, and
    // GET "/bi/..." (any BI dashboard address) answers fixtures "web/bi.html".
    static constexpr const char *DownloadPrefix = "/download/";
    // In fixture files, this text stands for the gateway's own address ("http://127.0.0.1:PORT"),
    // so answers can name pictures that "/download/" serves.
    static constexpr const char *GatewayAddressMarker = "{{GATEWAY}}";
    // Dates relative to the gateway's clock, so a fixture's deadlines stay near "now":
    // "{{NOW}}", "{{NOW+3d}}", "{{NOW-90m}}" (units d, h, m, s) stand for the epoch milliseconds;
    // "{{NOW+3d|s}}" for epoch seconds and "{{NOW+3d|yyyy-MM-dd HH:mm:ss}}" for local time text.
    // Returns the text with these and GatewayAddressMarker replaced.
    static QByteArray substituteMarkers(QByteArray text, quint16 port, const QDateTime &now);
    static constexpr const char *UploadPath = "/upload";
    static constexpr const char *WebPrefix = "/web/";
    static constexpr const char *BIPrefix = "/bi/";
    // The account server's agreement pages ("<HTML base>license.html" ...): GET
    // "[/manageapp]/resources/<name>" answers fixtures "web/<name>".
    static constexpr const char *ResourcesPrefix = "/resources/";
    // The static-file host of the receipt previews: GET "<prefix><name>" answers fixtures
    // "files/<name>" (bill_58.png, vip_80.png, ...).
    static constexpr const char *PrintPreviewPrefix = "/static/saas-app-ec-xapp-stc/images/print/";

    // The account server, under "/manageapp/manage/..." (development, test) and "/manage/..."
    // (release) alike; both count under the route key "/manage/...". Key pairs per `shortKey`
    // (RSA-1024, PKCS#1 v1.5), SMS codes (the build setting QNSandboxSmsCode), the one-tap token
    // (QNSandboxOneTapToken) and the accounts of fixtures "accounts.json". A successful sign-in
    // (password, SMS code, registration, one-tap) becomes the gateway's session; a logout ends it.
    struct AccountFixture
    {
        static constexpr const char *CountryCode = "0086";
        static constexpr const char *Password = "Passw0rd!"; // of every fixture account that has one
        static constexpr const char *NormalPhone = "13800000001"; // wid 10001
        static constexpr const char *NewPhone = "13800000002"; // wid 10002, isNewAccount 1
        static constexpr const char *ProtectedPhone = "13800000003"; // wid 10003, isLoginProtection 1
        static constexpr const char *NoPasswordPhone = "13800000004"; // wid 10004, isSetPassword false
        static constexpr const char *UnknownPhone = "13900000009"; // no account; SMS sign-in registers it
        static constexpr const char *NormalWid = "10001";
        // Error codes of the account server.
        static constexpr const char *KeyExpiredCode = "10001"; // unknown shortKey
        static constexpr const char *DecryptFailedCode = "10002";
        static constexpr const char *WrongPasswordCode = "10010"; // "账号或密码错误"
        static constexpr const char *NoPasswordCode = "10011";
        static constexpr const char *WrongSmsCode = "10020"; // "验证码错误"
        static constexpr const char *ExpiredSmsCode = "10021"; // "验证码已过期，请重新获取"
        static constexpr const char *NoSmsCode = "10022"; // unknown msgId
        static constexpr const char *WrongCheckCode = "10030";
        static constexpr const char *AlreadyRegisteredCode = "10040";
        static constexpr const char *NotRegisteredCode = "10041";
        static constexpr const char *OneTapRefusedCode = "10050";
    };
    // The accounts, SMS codes and one-tap number are SandboxAccountServer's.

    // The media centre's object storage: PUT "/cos/<bucket>/<region>/<key>" streams the object
    // (never held whole), checks the Authorization signature and "x-cos-security-token" against
    // the credentials that the "/media/fileupload/preUpload" answer hands out, and keeps the
    // object's size and MD5. The route key for behaviours is StoragePrefix.
    static constexpr const char *StoragePrefix = "/cos/";
    struct StoredObject
    {
        QString path; // "/cos/<bucket>/<region>/<key>"
        qint64 size = 0;
        QString md5;
    };
    QList<StoredObject> storedObjects() const;
    // HMAC-SHA1 object-storage signature: hex(HMAC(hex(HMAC(keyTime, secretKey)),
    // "sha1\n" + keyTime + "\n" + hex(SHA1(method + "\n" + path + "\n\nhost=" + host + "\n")) + "\n")).
    static QString storageSignature(const QString &secretKey, const QString &method, const QString &path,
                                    const QString &host, const QString &keyTime);

    // The fixtures of the source tree this gateway was built from.
    static QString defaultFixturesDir();

    explicit SandboxGateway(QString fixturesDir = defaultFixturesDir());
    ~SandboxGateway();
    SandboxGateway(const SandboxGateway &) = delete;
    SandboxGateway &operator=(const SandboxGateway &) = delete;

    // Binds 127.0.0.1:port (0 = any free port) and returns once the server accepts connections.
    bool start(quint16 port = 0);
    // Stops quickly even while clients hold keep-alive connections or a delay is pending.
    void stop();
    bool isRunning() const;
    quint16 port() const; // 0 while stopped
    QString baseUrl() const; // "http://127.0.0.1:PORT"
    QString fixturesDir() const;
    // The instant the fixture files' "{{NOW…}}" markers count from: real time until a test fixes
    // it (at the instant its app clock is fixed, so a fixture's deadlines lie where it expects).
    SandboxClock &markerClock();

    void setSession(const Session &session);
    Session session() const;

    // The state file, so that a restarted gateway still knows its users (scripts/run.sh's
    // gateway; tests keep their state in memory): the signed-in session, the app-configuration
    // token, and the stateful services' data (each service's state() under its stateKey():
    // accounts, orders, carts, settlement, payments) as JSON. setStateFile() restores what the file holds, when it exists, and from
    // then on the file (owner-only: it holds tokens) is rewritten atomically after every request
    // whose handler keeps state, on setSession() and on stop(). A file that does not read is
    // moved aside to "<file>.corrupt" and the gateway goes on from the fixtures (answers false).
    // An empty path keeps the state in memory only. Key pairs, SMS codes, behaviours and
    // run-time fixtures are never kept.
    bool setStateFile(const QString &path);
    bool saveState(); // false when the file cannot be written
    // Appends one line to `path` ("route<TAB>errcode<TAB>errmsg<TAB>session wid") for every JSON answer whose
    // "errcode" is not "0" and every answer of HTTP status 400 or above: the screens walk lists
    // the refusals it met, so an error a user would read cannot pass unseen. Empty: none kept.
    void setErrorLog(const QString &path);

    // Route key: the body's top-level "appApiName" for gateway calls, else the URL path (without
    // a leading "/manageapp"). A fixture file may answer by one business parameter:
    // {"_byParam": "areaCode", "_answers": {"1": {...}}, "_otherwise": {...}}; an answer may choose
    // again by another parameter, and a dotted name ("queryParameter.search") reads a nested one;
    // a list parameter is looked up by its elements joined with commas ("9001,9002").
    // {"_sessionParam": "guiderWid"} refuses (errcode "403") a request whose parameter of that
    // name is not the signed-in user's wid.
    void setBehaviour(const QString &routeKey, const Behaviour &behaviour);
    // One more behaviour of the route beside those set: a request takes the first, in the order
    // given, that its body matches (bodyContains).
    void addBehaviour(const QString &routeKey, const Behaviour &behaviour);
    // Also lets every held request go on.
    void clearBehaviours();
    // Requests parked by a `hold` behaviour: how many wait on the route now, and letting all of
    // them go on (each then answers as its behaviour and the route say).
    int heldCount(const QString &routeKey) const;
    void release(const QString &routeKey);
    void releaseAll();

    // Answers added at run time take precedence over fixture files and over the services that
    // yield to them. clearFixtures() also drops the pushes still queued (SandboxPushQueue), the
    // balance checks (SandboxPayQR) and the creation task's script (SandboxOpsTask).
    void setFixture(const QString &routeKey, const QJsonObject &answer);
    void clearFixtures();

    // The free-trial creation task's status route (SandboxOpsTask.h).
    static constexpr const char *OpsStatusPath = "/manage/registerV2/getNewOpsStatus";

    // The services in the order they are asked; the gateway owns them for its whole life.
    const QList<SandboxService *> &services() const;
    // The service of type T: gateway.service<SandboxCarts>().cart(key). Every service class is
    // registered once; asking for another type is a programming error and aborts.
    template <typename T>
    T &service() const
    {
        for (SandboxService *each : services()) {
            if (T *found = dynamic_cast<T *>(each))
                return *found;
        }
        missingService(typeid(T).name());
        Q_UNREACHABLE();
    }

    QList<Received> received() const; // the most recent requests, oldest first
    void clearReceived();
    int count(const QString &routeKey) const; // all requests on the route since the last clear
    // The body's "param" object of the latest request on the route; empty when there is none.
    QJsonObject lastParam(const QString &routeKey) const;

    // md5hex(md5hex(body + token + timestamp) + salt), lower-case hex.
    static QString expectedSign(const QByteArray &body, const QString &token,
                                const QString &timestamp, const QString &salt);
    // The platform's string cipher: AES-128-ECB with PKCS#7 padding; the key is the first 16
    // UTF-8 bytes of the key text, zero-filled; output is URL-safe Base64 without padding.
    static QString aesEncrypt(const QString &plain, const QString &key);
    // Accepts Base64 with or without padding; nullopt when the text does not decrypt to UTF-8.
    static std::optional<QString> aesDecrypt(const QString &cipher, const QString &key);

private:
    [[noreturn]] static void missingService(const char *type);

    struct Private;
    std::unique_ptr<Private> d;
};
