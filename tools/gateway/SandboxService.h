#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class SandboxStores;

// One answer of the sandbox gateway, before the injected faults of its route are applied.
struct SandboxAnswer
{
    SandboxAnswer() = default;
    SandboxAnswer(int s, QByteArray b, QByteArray type = QByteArrayLiteral("application/json;charset=utf-8"))
        : status(s), body(std::move(b)), contentType(std::move(type))
    {
    }
    // A 200 answer carrying this JSON envelope.
    static SandboxAnswer json(const QJsonObject &envelope)
    {
        return {200, QJsonDocument(envelope).toJson(QJsonDocument::Compact)};
    }

    int status = 200;
    QByteArray body;
    QByteArray contentType = QByteArrayLiteral("application/json;charset=utf-8");
    QList<std::pair<QByteArray, QByteArray>> headers;
};

// What a service sees of one request once the gateway has checked its transport, sign and
// session and found no injected fault that replaces the answer. Built on the handling worker
// thread and valid only during answer().
struct RequestContext
{
    // One part of a multipart form body.
    struct FormPart
    {
        QString field; // the form field's name
        QString name;  // the part's own name
        QString filename;
        QString contentType;
        QByteArray content;
    };

    QString method;
    QString path;
    QString routeKey; // the body's "appApiName", else the path without "/manageapp"
    bool isApi = false; // routeKey came from "appApiName"
    QByteArray body;
    QJsonDocument document; // the body parsed; null when it is not JSON
    QJsonObject json; // the body's object ({"param": {...}}), empty when it is none
    QMap<QString, QString> headers; // lower-case names
    QMap<QString, QString> query; // the first value of each query parameter
    bool multipart = false;
    QList<FormPart> formParts;

    QString sessionWid; // the signed-in account the stateful services act for; empty unless the
                        // request carried the session's token
    QString sessionToken;
    // The accounts' stores and rights the gateway judges by; null in a context a test builds
    // for a service alone (then nothing below refuses).
    const SandboxStores *stores = nullptr;
    bool changes = false; // the route is one of the gateway's marked changes (SandboxChangingRoutes)

    // The rights of the session's account, never of the store a body names (SandboxStores.cpp).
    // The place the request acts at, as the app fills it by scene ("sceneType"): the community
    // ("communityId") in scene 4, where the store id is "0"; the site ("siteId") in scene 3;
    // the store ("storeId") otherwise or when that id is missing. Each is read from the body's
    // "param" first, then from the body.
    QString actingStore() const;
    // Every place the request names, the acting one first: besides it, a "storeId" (not "0")
    // and a "communityId" the body also names, which services act on whatever the scene says.
    QStringList namedPlaces() const;
    // The refusal envelope when the session's account may not act for `storeId` (unknown
    // account, another merchant's store, not its store); nothing when it may.
    std::optional<QJsonObject> actsFor(const QString &storeId) const;
    // The same for a change there, which also needs the account to hold `right` there (empty:
    // any member who is not only a viewer).
    std::optional<QJsonObject> mayDo(const QString &storeId, const QString &right = {}) const;
    // The account's rights text at `storeId` (";"-separated); empty when not a member.
    QString rightsAt(const QString &storeId) const;
    // The gateway's check of every store service's request before the service answers it:
    // actsFor each of namedPlaces(), for a change mayDo, and an unknown account refused even
    // where no store is named; a guide the body names ("guiderWid", "guideWid", "gwid") that is
    // an account must work at each of those places.
    std::optional<QJsonObject> refusal() const;

    // The request the gateway is answering on this thread: set around a service's answer, so
    // a service's own right checks judge by the signed-in account wherever the service reads
    // the store from. Null outside (a service a test asks directly).
    static const RequestContext *answering();
    // The rights a service judges a request by at `storeId`: in the gateway, the signed-in
    // account's own there (a viewer's own, nothing where it is no member, whatever the store
    // grants its members); for a service asked directly, `alone` (the store's own rights).
    static QString judgedRights(const QString &storeId, const QString &alone);
    // Marks `context` as the request answered on this thread for the guard's lifetime.
    class Answering
    {
    public:
        explicit Answering(const RequestContext &context);
        ~Answering();
        Answering(const Answering &) = delete;
        Answering &operator=(const Answering &) = delete;

    private:
        const RequestContext *m_previous;
    };
    QString gatewayAddress; // "http://127.0.0.1:PORT"
    // Waits `ms` and answers true when the gateway is stopping meanwhile.
    std::function<bool(int ms)> pause;
    // The answer the fixtures give this route (a run-time fixture first, then the files).
    std::function<SandboxAnswer()> fixtureAnswer;
};

// One service of the sandbox gateway: the routes it answers in code rather than from fixture
// files, and the state behind them. The gateway keeps its services in a table, checks the
// transport, sign, session and injected faults of a request once, and then hands it to the first
// service that claims it; a request no service claims is answered from the fixtures.
//
// Every service is called on the gateway's worker threads, concurrently: implementations are
// thread-safe. The gateway owns its services for its whole life.
class SandboxService
{
public:
    virtual ~SandboxService() = default;

    // Whether the route key is one this service answers.
    virtual bool handles(const QString &route) const = 0;
    // Whether this request is the service's. Services that share a route with another one (a
    // suit's SKU query, a payment order's cancellation) look at the body too.
    virtual bool claims(const RequestContext &request) const { return handles(request.routeKey); }
    virtual SandboxAnswer answer(const RequestContext &request) = 0;
    // Back to the fixtures' state; stateless services have nothing to forget.
    virtual void reset() {}

    // A run-time fixture (SandboxGateway::setFixture) of a claimed route answers in the service's
    // place, so a test can put any answer on a computed route.
    virtual bool yieldsToRuntimeFixtures() const { return true; }
    // Whether an answer may change what the gateway's state file keeps.
    virtual bool changesState() const { return false; }
    // The key of this service's part of the state file; empty when it keeps none there.
    virtual QString stateKey() const { return {}; }
    virtual QJsonObject state() const { return {}; }
    virtual void restoreState(const QJsonObject &) {}
};
