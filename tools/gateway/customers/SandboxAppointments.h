#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <mutex>

// The sandbox's store appointments (fixtures "appointments.json"): customers' booked visits to a
// store by day and time slot, listed by status, searched by phone, filtered by appointment item
// and time range, sorted, read one by one, handled (the outcome of the visit recorded), and the
// customer's orders at the store that a visit can be linked to.
//
// Identity and rights, as the platform checks them: a request acts at the store of its "storeId"
// parameter; the signed-in account's rights there give the scope (RequestContext::judgedRights: a
// member's are the store's entry of the permission table "paths/manage/user/getWorkbenchAuthKey.json"). With "zoDud#work.reservations" the store's appointments are all reachable
// ("store"); else with "zoDud#work.appointmentguider" only those booked with the session's own
// account as guide ("guide"); with neither, every appointment route but the status and sort
// lists answers NoRightCode. The request's own "permiss" is never read: a guide sending "store"
// still reaches only their own appointments. An appointment out of scope answers as unknown.
//
// Routes (paths with or without the "/zodud" prefix and leading slash; a "param" that is no
// object is BadRequestCode):
//   "ec/book/queryStatusList" {}: {"orderStatusList": [{"id", "text"}]} — 0 "待处理", 2 "已到店",
//       1 "未到店", 3 "已取消", in that order (ids are not positions).
//   "ZODud.book.queryAppReserveOrderSortReg" {}: {"reserveSortReg": [{"title", "type"}]} — "1"
//       "预约时间正序" (also when absent or unknown), "2" "预约时间倒序", "3" "下单时间倒序".
//   "ec/book/queryBookList" {"status" (absent: every status), "userPhone" (digits within the
//       phone), "reserveId" (0: any item), "rangeReserveTimeId" (0: any; 1 上午, 2 下午, 3 晚上),
//       "appReserveSort", "pageSize" (1–50, 10), "pageIndex" (from 1), "reserveOrderId" (just that
//       appointment, no other condition)}: {"totalCount", "pageList": [{"date" (the day's
//       noon UTC+8, ms, as text: one date in any device's time zone), "dateTitle" "预约日期", "count" (the day's matching
//       appointments over all pages), "createTime", "reserveOrderList": [row]}]}: the page's rows
//       grouped by consecutive equal days. A row: "reserveOrderId", "queryWid", "storeId",
//       "reserveTitle", "status", "statusName", "reservePeriodTime", "userNickname", "userPhone",
//       "reserveTime" (ms), "consumeAmount", "guideName".
//   "ec/book/queryBookNameList" {"pageSize", "pageIndex"}: {"totalCount" 12, "pageList":
//       [{"title", "reserveId"}]} — items 501–512 (two pages).
//   "ec/book/queryBookDetail" {"reserveOrderId"}: {"id", "status", "statusName", "queryWid",
//       "storeId", "consumeType", "consumeAmount", "keyValues" (rows {"key", "value", "type",
//       "upSpacing"}: the first row has upSpacing 0 and is not meant to be shown), "relatedOrderList"
//       [{"orderNo", "orderAmount", "createTime"}]}. Unknown: NoAppointmentCode.
//   "ec/book/dealWithBook" {"reserveOrderId", "status" 1 | 2, "consumeType" (with 2: 1 no
//       spending, 2 orders in "orderNoList" (1–10 of the customer's orders at the store),
//       3 "consumeAmount" above 0 and at most 999999999), "consumeAmount"}: {"isSucceed": true}
//       and the appointment takes the outcome (status 1 "未到店" / 2 "已到店"). A cancelled
//       appointment (3) cannot be handled (NotHandledCode); a bad outcome is BadRequestCode.
//   "ec/book/queryRelatedOrderList" {"queryWid", "queryStoreId" (must be the acting store, else
//       NoRightCode), "pageSize", "pageIndex"}: {"totalCount", "pageList": [{"orderNo",
//       "orderAmount", "orderStatus", "createTime", "goodsInfoVOList"}]}, newest first.
//
// Fixture appointments (reserveOrderId; days 2026-12-21 to 12-25):
//   Store 7001 (store scope): 880001–880025 waiting (0), 3, 8, 4, 6 and 4 on the five days (three
//   pages of 10: page 1 ends inside the 22nd, page 2 inside the 24th); every third booked with
//   guide "李导购" (the session's account 10006), the next with "王导购", the others without a
//   guide. 880026–880031 not arrived (1), three each on the 21st and 22nd; 880032–880037 arrived
//   (2): 880032 no spending, 880033 12.5 spent, 880034 two linked orders, 880035, 880036 99.9,
//   880037; 880038–880040 cancelled (3) on the 24th. Customer 20001 "张小姐" 13900139000 booked
//   880004 (waiting, the 22nd), 880026 (not arrived) and 880034 (arrived, linked orders);
//   she has 25 orders at 7001 (2026121900000101–125: three pages; amounts 10.5, 20, 99.9, 128,
//   45.25 in turn; status 10 on some, no goods on every seventh).
//   Store 7002 (guide scope): 880041–880044 waiting and 880045 arrived, the session's own;
//   880046–880048 waiting, another guide's (10099). 880041's customer (21041) has two orders.
//   Other stores (7005, …): no appointment right.
//
// Test switches (kept until reset()): setDealFailure(true) answers every dealWithBook with
// {"isSucceed": false} and changes nothing; setStoreRights(store, keys) replaces a store's
// permission text. dealt() counts the outcomes saved since reset().
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxAppointments : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *NoAppointmentCode = "34001";
    static constexpr const char *NotHandledCode = "34002";
    static constexpr const char *StoreRight = "zoDud#work.reservations";
    static constexpr const char *GuideRight = "zoDud#work.appointmentguider";
    static constexpr const char *StatusListPath = "ec/book/queryStatusList";
    static constexpr const char *SortListApi = "ZODud.book.queryAppReserveOrderSortReg";
    static constexpr const char *ListPath = "ec/book/queryBookList";
    static constexpr const char *NameListPath = "ec/book/queryBookNameList";
    static constexpr const char *DetailPath = "ec/book/queryBookDetail";
    static constexpr const char *DealPath = "ec/book/dealWithBook";
    static constexpr const char *RelatedOrdersPath = "ec/book/queryRelatedOrderList";

    explicit SandboxAppointments(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    void setDealFailure(bool fails);
    void setStoreRights(const QString &storeId, const QString &keys);
    int dealt() const;
    // The appointment as the service holds it now (empty when unknown).
    QJsonObject appointment(qint64 reserveOrderId) const;
    // The answer envelope of a route (without the "/zodud" prefix) to a request body.
    QJsonObject answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid);

private:
    enum class Scope { None, Guide, Store };

    void load();
    Scope scopeOf(const QString &storeId) const;
    bool reachable(const QJsonObject &appointment, const QString &storeId, Scope scope, const QString &wid) const;
    QJsonObject list(const QJsonObject &param, const QString &storeId, Scope scope, const QString &wid) const;
    QJsonObject detail(const QJsonObject &appointment) const;
    QJsonObject deal(QJsonObject &appointment, const QJsonObject &param);
    QJsonObject relatedOrders(const QJsonObject &param, const QString &storeId) const;
    QJsonObject rowOf(const QJsonObject &appointment) const;
    QList<QJsonObject> ordersOf(qint64 storeId, qint64 wid) const;

    const QString m_fixturesDir;
    QHash<QString, QString> m_fixtureRights; // the stores' own, for the service asked directly

    mutable std::mutex m_mutex;
    QJsonObject m_fixture;
    QList<QJsonObject> m_appointments;
    QHash<QString, QString> m_switched; // setStoreRights(): a store's rights for every account
    bool m_dealFails = false;
    int m_dealt = 0;
};
