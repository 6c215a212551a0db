#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>

// The sandbox's customer points: the account a points change shows and the change itself, with
// the points each changed customer holds now and the ledger rows the changes wrote.
//
// Routes (path routes with or without the "/zodud" prefix and the leading "/"):
//   "/ec/guideCustomer/queryCustomerAccountInfo" {"queryWid"}: {"wid", "pid", "nickName",
//       "headUrl", "isMembership", "rankName" (members: the card rank's name), "currentPoint",
//       "currentAmount" (yuan)}.
//   "ec/guideCustomer/modifyPoint" {"widList": [wid, …], "operatorType" (1 raise, 2 lower),
//       "changePoint" (a whole number above 0), "changeReason" (optional)}: {"allSuccess",
//       "changePointList": [{"wid", "pid", "mid", "source", "type" (the operator type),
//       "pointLogId", "changePoint", "currentPoint", "code" ("0" done, RefusedCode not), "messege"}]}.
//       A lowering below 0 points is refused for that customer ("积分不足，扣减失败", its points
//       unchanged, "allSuccess" false); the others of the request change.
//
// Identity and rights, as the platform checks them: a request acts at its "storeId" for the
// session's account; every customer must be one that account may see (SandboxCustomerBook::canSee:
// NotVisibleCode otherwise, NoCustomerCode for an unknown one, and nothing changes); a change needs
// the store's right "zoDud#work.customermanage#modifyIntegral" or "zoDud#work.mycustomer#modifyIntegral"
// from the permission table (store 7001 holds it, 7002 does not: NoRightCode). The operator written
// into the ledger row is the session's account, never the body's "operatorId".
//
// State: a customer's points start from the customer book's "point" (customers.json; 1001 王芳
// 50, 1002 李伟 150, …) or a "currentPoint" override of customer_details.json; each change keeps
// the new figure (points()), which the customer detail's general information answers as
// "currentPoint", and a ledger row shaped like those of "ec/guideCustomer/queryCustomerPointList"
// (pointRecords(), newest first). Kept in the gateway's state file under "customerPoints".
// Thread-safe.
class SandboxCustomerPoints : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *NotVisibleCode = "40304";
    static constexpr const char *NoCustomerCode = "32001";
    static constexpr const char *RefusedCode = "60001";
    static constexpr const char *AccountInfoRoute = "/ec/guideCustomer/queryCustomerAccountInfo";
    static constexpr const char *ModifyPointRoute = "/ec/guideCustomer/modifyPoint";

    explicit SandboxCustomerPoints(const QString &fixturesDir);
    ~SandboxCustomerPoints() override;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("customerPoints"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // The points of a customer whose points were changed; nothing for one never changed.
    std::optional<qint64> points(qint64 wid) const;
    // The ledger rows the changes of this customer wrote, newest first.
    QJsonArray pointRecords(qint64 wid) const;

private:
    QJsonObject answerFor(const RequestContext &request);
    QJsonObject accountInfo(qint64 wid, const QJsonObject &record) const;
    QJsonObject modify(const RequestContext &request, const QJsonObject &param);
    qint64 startingPoints(qint64 wid, const QJsonObject &record) const;

    const QString m_fixturesDir;
    QJsonObject m_details;
    mutable std::mutex m_mutex;
    QHash<qint64, qint64> m_points;
    QHash<qint64, QJsonArray> m_records;
    qint64 m_nextLogId = 1;
};
