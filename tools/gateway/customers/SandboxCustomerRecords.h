#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <mutex>

// The sandbox's records of what a customer did and booked, shown in the customer detail's
// behaviour and booking tabs (fixtures "customer_records.json", keyed by the customer's wid).
// Read-only: nothing a request sends changes them.
//
// Identity and rights, as the platform checks them: a request acts at the store of its
// "storeId" parameter for the signed-in account; it reaches a customer only when the customer
// book lets that account see the customer (the store's customers with the store-wide customer
// right, else only the guide's own). A customer the request may not see answers NoRightCode and
// nothing about the customer; a request without its customer answers BadRequestCode.
//
// Routes:
//   "ZODud.Customer.BehaviourRecordList" {"customerWid", "pageSize" (10, at most 50),
//       "pageIndex" (from 1)}: {"pageList": visits, "totalCount"}. A visit carries "sessionid",
//       "statTypeName", "storeName", "inPageName", "outPageName", "sharedGuide", "sharedTuike",
//       "inType", "startTime", "endTime" (0: no end), "keepingTime", "keepingTimeStr"; its stamps
//       are seconds in some fixtures and milliseconds in others, as the platform sends both.
//   "ZODud.Customer.GetRecordDetailBySession" {"customerWid", "sessionId"}: {"records":
//       [{"content", "timestamp"}]}; a visit of another customer, or one without steps, has none.
//       Without "sessionId": BadRequestCode.
//   "/ec/book/queryCustomerBookInfoList" (with or without the "/zodud" prefix) {"queryWid",
//       "pageSize", "pageIndex"}: {"pageList": bookings, "pageSize", "pageNum", "totalCount"}.
//   "/ec/book/queryCustomerBookGeneralInfo" {"queryWid"}: {"totalOrderNum", "inStoreOrderNum",
//       "consumeAmount"}; a customer without bookings answers zeros.
//
// Fixture customers: 1001 (store 7001) twelve visits and twelve bookings (two pages each), steps
// for visits "s1001-01" (three, one without a stamp), "s1001-02" (forty) and "s1001-03" (none);
// 1002 nothing; 1003 figures sent as text; 2001 (the guide's own at store 7002) three visits and one
// booking; 2013 another guide's customer at store 7002.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxCustomerRecords : public SandboxService
{
public:
    static constexpr const char *BehaviourListApi = "ZODud.Customer.BehaviourRecordList";
    static constexpr const char *BehaviourDetailApi = "ZODud.Customer.GetRecordDetailBySession";
    static constexpr const char *BookingListPath = "/ec/book/queryCustomerBookInfoList";
    static constexpr const char *BookingSummaryPath = "/ec/book/queryCustomerBookGeneralInfo";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr int MaxPageSize = 50;

    explicit SandboxCustomerRecords(QString fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The whole answer envelope of a route for a request (its body in request.json).
    QJsonObject answerEnvelope(const RequestContext &request) const;

private:
    const QJsonObject &records() const;

    QString m_fixturesDir;
    mutable std::once_flag m_loaded;
    mutable QJsonObject m_records;
};
