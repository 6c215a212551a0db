#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// The sandbox's customer detail: a customer's general information, the guide relationship check,
// the record of a call to the customer, the guides' return visits and the promoter information,
// built from the customer book (customers.json through SandboxCustomerBook) and the detail
// fixtures (customer_details.json).
//
// Every route acts for the session's account at the body's "storeId" and answers only customers
// that account may see (SandboxCustomerBook::canSee): another guide's customer without the store's
// customer-management right is NotVisibleCode, an unknown one NoCustomerCode, a missing session
// NoSessionCode; the client's word about the guide is never taken.
//
//   "/ec/guideCustomer/queryCustomerGeneralInfo" {"queryWid"}: {"nickname" (or the book's
//       "nickName"), "phone", "headUrl", "membershipLable" (members: the card rank and card
//       number), "bargainIndex" (the deal rate with "%"), "tradeStatistics" (total spent, trades,
//       average order, last trade; amounts in yuan from the book's cents), "currentBalance",
//       "cash" (promoters only), "currentPoint", "couponCount" (wid mod 4), "isTuike",
//       "isDisplayGuider" and "isDisplayVisitRecord" (true unless overridden), "isDisplayTrade",
//       "source", "lastConsumeTime"}; a fixture override replaces a field (null removes it), and
//       a test's override (overrideGeneralInfo) replaces it again until the next reset.
//   "/ec/guideCustomer/customerMessage" {"customerWid", "terminal"}: {} once a conversation is
//       opened (counted, messages()); besides seeing the customer, the acting store must hold
//       a send-message right ("zoDud#work.mycustomer#sendMessage" or
//       "zoDud#work.customermanage#sendMessage"), else NoRightCode: the app's own permission
//       list only chooses its buttons.
//   "VAVIrezorir.guide.checkGuideRelationship" {"customerWid"}: {"isRelation"}: whether the
//       customer's guide is the session's account.
//   "ZODud.guideReturnVisit.visitCall" {"customerWids": [wid, …]}: {"isSuccess": true}, each call
//       counted (visitCalls()); one customer the user may not see refuses the whole request.
//   "ZODud.guideCustomer.queryGuideVisitRecordList" {"pageSize" (10), "pageIndex" (from 1),
//       "queryWid"}: {"pageList": [{"visitTime", "guiderName", "visitTypeDesc", "visitList"}],
//       "totalCount"}; 2 visits per customer unless "visitCounts" says otherwise (1001: 13,
//       1002: none), after the calls made to the customer (newest first, the first visit type).
//   "/ec/guideCustomer/queryCustomerTuikeInfo" {"queryWid"}: {"tuikeInfo": groups of {"lable",
//       "value", "type", "subSet": [{"lable", "value", "type", "subSet"}]}}: for a promoter the
//       group "推客信息" (type "1", leading to the performance page) and "推广数据" (type "0",
//       its row "累计佣金" of type "1"); nothing for other customers.
// Path routes are answered with or without the "/zodud" prefix. Thread-safe.
class SandboxCustomerDetail : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NotVisibleCode = "40304";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *NoCustomerCode = "32001";
    static constexpr const char *GeneralInfoRoute = "/ec/guideCustomer/queryCustomerGeneralInfo";
    static constexpr const char *TuikeInfoRoute = "/ec/guideCustomer/queryCustomerTuikeInfo";
    static constexpr const char *MessageRoute = "/ec/guideCustomer/customerMessage";
    static constexpr const char *RelationshipApi = "VAVIrezorir.guide.checkGuideRelationship";
    static constexpr const char *VisitCallApi = "ZODud.guideReturnVisit.visitCall";
    static constexpr const char *VisitRecordApi = "ZODud.guideCustomer.queryGuideVisitRecordList";

    explicit SandboxCustomerDetail(const QString &fixturesDir);
    ~SandboxCustomerDetail() override;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // How many calls to this customer were recorded since the last reset.
    int visitCalls(qint64 wid) const;
    // How many conversations with this customer were opened since the last reset.
    int messages(qint64 wid) const;
    // Fields of the customer's general information that answer differently from now on (a null
    // value removes the field), as after a change made elsewhere; merged into earlier ones and
    // dropped by reset().
    void overrideGeneralInfo(qint64 wid, const QJsonObject &fields);
    // Where a customer's points stand now, when something changed them (the points service);
    // the general information answers that as "currentPoint". A test's override still wins.
    void setPointsSource(std::function<std::optional<qint64>(qint64 wid)> source);
    // Whether a customer holds a card opened since the fixtures were written (the membership
    // service); such a customer's general information shows the member's card.
    void setMemberCheck(std::function<bool(qint64 wid)> check);
    // Told of every recorded call (acting store, session account, customers), as the guide tasks
    // count a call as a revisit.
    void setVisitObserver(std::function<void(const QString &storeId, const QString &guideWid, const QList<qint64> &wids)> observer);

private:
    QJsonObject answerFor(const RequestContext &request);
    QJsonObject generalInfo(qint64 wid, const QJsonObject &record) const;
    QJsonObject visitRecords(qint64 wid, const QJsonObject &record, const QJsonObject &param) const;
    QJsonObject tuikeInfo(const QJsonObject &record) const;

    const QString m_fixturesDir;
    QJsonObject m_details;
    mutable std::mutex m_mutex;
    QHash<qint64, int> m_calls;
    QHash<qint64, int> m_messages;
    QHash<qint64, QJsonObject> m_overrides;
    std::function<std::optional<qint64>(qint64 wid)> m_pointsSource;
    std::function<bool(qint64 wid)> m_memberCheck;
    std::function<void(const QString &storeId, const QString &guideWid, const QList<qint64> &wids)> m_visitObserver;
};
