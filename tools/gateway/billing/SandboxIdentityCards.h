#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>

// The customers' stored identity cards that a cross-border counter order needs (fixtures
// "identityCards.json": cards by customer wid; member 5001001 holds two, 110 and 111).
//
// - "ZODud.billing.queryUserIdentifyInfoes" {"customerWid", "storeId"}: the customer's cards,
//   {"pageList": [{"id", "idcardName", "idcardNumber", "idcardFrontUrl", "idcardBackUrl",
//   "isDefault", "authenticated"}]} in the order they were stored; a customer without cards has
//   an empty list.
// - "ZODud.billing.addUserIdentifyInfo" {"idcardName", "idcardNumber", "idcardFrontUrl",
//   "idcardBackUrl", "customerWid", "customerType", "storeId"}: stores a card. With
//   "customerType" 1 the card goes to "customerWid" and the answer is {"result": true, "id"};
//   with 0 (no customer on the bill) nothing is kept for later and the answer is {"result": true}
//   without an id, as the platform answers a card that is only carried on the order.
//   Refused (BadRequestCode): a blank name or one beyond 20 characters, a number that is neither
//   15 digits nor 17 digits and a digit or X, or whose month or day is 00 or out of range; a
//   photo address that this gateway's upload and watermark did not hand out (anything but
//   "<gateway>/download/<name>").
//
// Both routes act for the body's "storeId", which must hold the counter-billing right
// ("zoDud#work.openbilling", permission table of "paths/manage/user/getWorkbenchAuthKey.json"),
// and a named customer must be one of that store's ("billing_customers.json"); else NoRightCode
// or NotCustomerCode. Identity numbers are personal data: nothing here logs them.
// Stored cards are the service's state (state key "identityCards").
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxIdentityCards : public SandboxService
{
public:
    static constexpr const char *QueryApi = "ZODud.billing.queryUserIdentifyInfoes";
    static constexpr const char *AddApi = "ZODud.billing.addUserIdentifyInfo";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotCustomerCode = "50005";
    static constexpr qint64 TwoCardsCustomer = 5001001;
    static constexpr int MaxNameLength = 20;

    explicit SandboxIdentityCards(QString fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}); `gatewayAddress` is
    // "http://127.0.0.1:PORT", the only host whose photo addresses are taken.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &gatewayAddress);
    void reset() override;

    // The customer's cards now.
    QJsonArray cards(qint64 customerWid) const;
    // Whether the number passes the platform's 15/18-character identity check.
    static bool isValidNumber(const QString &number);

    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("identityCards"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

private:
    void load();

    const QString m_fixturesDir;
    mutable std::mutex m_mutex;
    QHash<qint64, QJsonArray> m_cards; // customer wid -> cards
    QHash<QString, QString> m_rights; // store -> permission text
    QHash<QString, QList<qint64>> m_customers; // store -> customers' wids
    qint64 m_nextId = 1;
};
