#pragma once
// The app-configuration client's own HTTP tool: prepares the common body, authorises with the
// SDK key (access token and sign salt, memory only), signs each post and re-authorises when
// the server asks for it. Its own network session, not the app's request engine.
// One instance for the process; main thread.

#include "PZAppConfigRequest.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

class PZAppConfigHttpTool : public QObject
{
    Q_OBJECT
public:
    static PZAppConfigHttpTool &sharedInstance();

    QNetworkAccessManager *normalManager();
    QString token;
    QString signSalt;

    // Authorises first when no token is held, or joins the authorisation in flight.
    static QNetworkReply *requestWithModel(const PZAppConfigRequestPtr &model);
    // Starts no authorisation while a token is held; without one (after a start) or while an
    // authorisation is in flight it waits for it as requestWithModel() does, since the server
    // refuses a request without a token.
    static QNetworkReply *requestNoDetermineJurisdictionWithModel(const PZAppConfigRequestPtr &model);
    static QNetworkReply *requestWithModel(const PZAppConfigRequestPtr &model, bool isDetermineJurisdiction);
    static QNetworkReply *determineJurisdictionRequest(const PZAppConfigRequestPtr &waiting);

    static QVariantMap basicParams(const QVariantMap &params, bool isDetermineJurisdiction);
    static QVariantMap getSignatureWithParams(const QVariantMap &params);
    // md5hex(md5hex(compact body + token + body timestamp) + signSalt).
    static QString settingSign(const QVariantMap &body, const QString &token, const QString &signSalt);
    static QByteArray compactJson(const QVariantMap &body);
    // Re-authorisation codes of the server.
    static bool isReauthorisationCode(const QString &errcode);
    static constexpr int kMaxAuthorisations = 3;

    // Model name of a hardware identifier ("iPhone9,1" -> "iPhone 7"); the identifier itself
    // when unknown.
    static QString deviceTypeForMachine(const QString &machine);

private:
    PZAppConfigHttpTool() = default;
    QNetworkReply *post(const PZAppConfigRequestPtr &model, bool signed_, std::function<void(QNetworkReply *)> done);
    void responseJson(QNetworkReply *reply, const PZAppConfigRequestPtr &model);

    QNetworkAccessManager *m_manager = nullptr;
    // One authorisation at a time per server: every authorisation replaces the server's one
    // token, so two at once would each void the other's and their requests would fail in turn.
    // Requests that need one while it is in flight wait here, by the server it was sent to, and go
    // out with its token; an authorisation still on its way to a server the app has left (an
    // environment switch) serves only its own waiters, never those of the server now used.
    QHash<QString, QList<PZAppConfigRequestPtr>> m_waitingForToken;
    bool authorising() const { return !m_waitingForToken.isEmpty(); }
};
