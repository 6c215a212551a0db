#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

// The sandbox's guide information of a customer (the detail page's tab "导购信息"): key/value
// rows about the customer's guide and their bond, built from the customer book (customers.json
// through SandboxCustomerBook).
//
//   "/ec/guideCustomer/queryCustomerGuideInfo" {"queryWid"}: {"keyValues": [rows of {"key",
//       "value", "type", "style", "upSpacing", "content"}]}: the section "专属导购" (its name,
//       style 0, opening the list with upSpacing 10; its number, style 1; the store), then the
//       section "绑定记录" (a fold row, style 2, with the first bind and the latest bind as its
//       content; upSpacing 10) and the service note (style 3).
//
// It acts for the session's account at the body's "storeId" and answers only customers that
// account may see (SandboxCustomerBook::canSee): another guide's customer without the store's
// customer-management right is NotVisibleCode, an unknown one NoCustomerCode, a wid that is no
// number BadRequestCode, a missing session NoSessionCode. Answered with or without the "/zodud"
// prefix. Stateless; thread-safe.
class SandboxCustomerGuideInfo : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotVisibleCode = "40304";
    static constexpr const char *NoCustomerCode = "32001";
    static constexpr const char *GuideInfoRoute = "/ec/guideCustomer/queryCustomerGuideInfo";

    explicit SandboxCustomerGuideInfo(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;

private:
    QJsonObject answerFor(const RequestContext &request) const;

    const QString m_fixturesDir;
    // The book's own times of each customer (createTime, membershipTime), read once.
    QHash<qint64, QJsonObject> m_filters;
};
