#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>

// The sandbox's side of one customer's information pages, keyed by the fixture customers' wids
// (fixtures "customer_info.json"):
//
// - "VAVIrezorir.Customer.BasicInfoKeyValue" {"queryWid"}: {"groupInfoList"}, the key/value groups
//   of the basic information page (a customer without its own entry gets the template's groups).
// - "ZODud.Customer.BasicInfoAddress" {"customerWid", "size", "nextStartCursorId"}: one page of
//   delivery addresses by cursor: {"addressList", "hasNext", "nextStartCursorId"}; a missing
//   cursor starts at the first address, an unknown one is refused (BadRequestCode).
// - "ZODud.guideCustomer.queryUserFigureInfo" {"queryWid"}: {"figureInfoList"}.
// - "/ec/guideCustomer/queryCustomerMembershipInfo" {"queryWid"}: {"keyValues"}.
// - "/ec/guideCustomer/queryCustomerRemarkList" {"customerWid", "pageSize", "pageIndex"}: the
//   remarks, newest first: {"pageList", "pageSize", "pageNum", "totalCount"}.
// - "/ec/guideCustomer/addCustomerRemark" {"customerWid", "wordRemark", "pictureRemark"} and
//   "/ec/guideCustomer/deleteCustomerRemark" {"customerWid", "remarkId"}: {"isSuccess": true}.
//   The writer is the session's account and the store the body's "storeId" — never values the
//   client sends. A text beyond 200 characters, more than 5 pictures, a picture that is not an
//   address or a remark with neither is refused; a delete of a remark the customer has not is
//   refused.
//
// Every route acts for the body's "storeId" and the session: a customer the acting user may not
// see (another store's, another guide's) is refused with NoRightCode. The "/zodud" host prefix
// of path requests is accepted too. Remarks are the service's state (state key "customerInfo").
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxCustomerInfo : public SandboxService
{
public:
    static constexpr const char *KeyValueApi = "VAVIrezorir.Customer.BasicInfoKeyValue";
    static constexpr const char *AddressApi = "ZODud.Customer.BasicInfoAddress";
    static constexpr const char *FigureApi = "ZODud.guideCustomer.queryUserFigureInfo";
    static constexpr const char *MembershipRoute = "/ec/guideCustomer/queryCustomerMembershipInfo";
    static constexpr const char *RemarkListRoute = "/ec/guideCustomer/queryCustomerRemarkList";
    static constexpr const char *AddRemarkRoute = "/ec/guideCustomer/addCustomerRemark";
    static constexpr const char *DeleteRemarkRoute = "/ec/guideCustomer/deleteCustomerRemark";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr int MaxRemarkLength = 200;
    static constexpr int MaxRemarkPictures = 5;

    // Fixture customers with something special: every kind of row, 45 addresses, two faces and
    // twelve remarks (one with seven pictures); one without phone, addresses, faces or remarks.
    static constexpr qint64 FullCustomer = 1001;
    static constexpr qint64 NoPhoneCustomer = 1002;

    explicit SandboxCustomerInfo(QString fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope for a request body ({"param": {...}}) of the session `sessionWid`.
    QJsonObject answer(const QString &routeKey, const QJsonObject &body, const QString &sessionWid);
    void reset() override;

    // The customer's remarks now, newest first.
    QJsonArray remarks(qint64 wid) const;

    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("customerInfo"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // Whether the acting store and session may see the customer (the customer book's rule).
    static bool canSee(const QString &fixturesDir, const QString &storeId, const QString &sessionWid, qint64 wid);

private:
    QJsonObject remarkList(qint64 wid, const QJsonObject &param) const;
    QJsonObject addRemark(qint64 wid, const QJsonObject &param, const QString &storeId, const QString &sessionWid);
    QJsonObject deleteRemark(qint64 wid, const QJsonObject &param);
    QJsonObject addresses(qint64 wid, const QJsonObject &param) const;
    QJsonArray addressesOf(qint64 wid) const;
    QJsonObject perCustomer(const QString &section, qint64 wid) const;
    void load();

    const QString m_fixturesDir;
    QJsonObject m_fixture;
    mutable std::mutex m_mutex;
    QHash<qint64, QJsonArray> m_remarks; // newest first
    qint64 m_nextRemarkId = 1;
};
