#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

// The sandbox's customer tags, in both of the platform's tag back ends (fixtures
// "customer_tags.json" over the customer book): the tag system 2.0's library (ids 81001…: kind 1
// takes several values, 2 one value, 3 a text; 81015 is a condition tag of kind 4), the old back
// end's business tags (82001…, fifteen-odd over two pages once tags are created), the values
// created for text tags (890001…), and the tags each customer holds in either back end. Which back
// end the app uses is the customer book's status ("ZODud.guideCustomer.checkUpgradeStatus").
//
// Identity and rights, as the platform checks them: a request acts at its "storeId" for the
// session's account; a customer is reached only when SandboxCustomerBook::canSee lets that
// account see it (store 7002 acts as a guide: only its own customers). Reading the library needs
// "zoDud#work.customermanage" or "zoDud#work.mycustomer"; marking and removing need
// "zoDud#work.customermanage#tagging" or "zoDud#work.mycustomer#tagging"; creating a business tag
// "zoDud#work.customermanage#newTags" or "zoDud#work.mycustomer#newTags" (store 7001 only).
//
// Routes (path routes with or without the "/zodud" prefix; lists page by "pageIndex" from 1 and
// "pageSize", 10 by default):
//   "ZODud.guideCustomer.queryAllTagList" {"queryParameter": {"tagName" (part of the name),
//       "tagType" (kinds to list), "hideEnabled", "hideConditionTag"}} (without any of
//       "hideEnabled", "hideConditionTag" and "tagName" it is the customer filter's request): {"pageList": [{"tagId", "tagName", "type", "hasSub",
//       "tagAttrValues": [{"attrId", "text"}], colours}], "pageSize", "pageNum", "totalCount"}.
//   "ZODud.guideCustomer.addTagAttr" {"tagInfoList": [{"tagId", "tagName", "attrInfoList":
//       [{"text"}]}]}: a list of {"tagId" (as text), "tagName", "attrInfoList": [{"attrId",
//       "text"}]}, the values of text tags (a text given before keeps its id). Refused: a tag that
//       is not a text tag, a blank text, a text over 15 characters.
//   "ZODud.guideCustomer.addUserTag" {"customerWid": [wid, …], "listAddUserTagInfo": [{"tagId",
//       "listAttrId"}]}: data true; a tag held already takes the values (kind 2: the one value
//       replaces the held one). Refused, changing nothing: more than 10 tags at once, a customer
//       who would hold more than 10 tags (LimitCode), an attribute tag without a value, a value
//       not of its tag, two values for a kind-2 tag, an unknown tag.
//   "ZODud.guideCustomer.removeUserTag" {"customerWid", "listRemoveUserTagInfo": [{"tagId",
//       "listAttrId"}]}: the values go (0 or none: the whole tag), a tag left without values goes;
//       data false when the customer holds none of the tags.
//   "VAVIrezorir.guideCustomer.queryTagAttrByUser" {"customerWid"}: {"userTagInfoList": one row
//       per held value (a tag without values: one row without "attrInfo"): {"tagId", "tagName",
//       "attrInfo": {"attrId", "text"}, "attrInfoList"}, "pageSize", "pageNum", "totalCount"}.
//   "ec/guideCustomer/queryCustomerTagList" {"queryWid", "tagName"}: the customer's old tags
//       {"pageList": [{"tagId", "tagName"}], …, "totalCount"}.
//   "ec/guideCustomer/queryCustomerBusinessTagList" {"tagName"}: the business tags, as above.
//   "ec/guideCustomer/addCustomerBusinessTag" {"tagName", "sortIndex", "intro"}: {"tagId"};
//       refused: a blank name, a name over 10 characters, a name given already.
//   "ec/guideCustomer/markCustomerTag" {"customerWids": [wid, …], "tagIds": [id, …]}:
//       {"isSuccess": true}; refused like addUserTag.
//   "ec/guideCustomer/deleteCustomerTag" {"customerWid" (or "queryWid"), "tagIds"}:
//       {"isSuccess"}, false when the customer holds none of them.
// Every change shows in the next read and is kept in the gateway's state file.
//
// Fixture customers: 1001 holds 81001 (红色, 蓝色), 81002 (线上), 81003 (text "喜欢喝咖啡") and
// 81010 (是) and the old 82001, 82002, 82008; 1002 holds none; 1004 holds exactly 10 in each back
// end; store 7002's 2001 (the guide's own) holds 81004 (中) and 82003; 2013 (another guide's)
// 81001 and 82004.
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxCustomerTags : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoRightCode = "40301";
    static constexpr const char *NotVisibleCode = "40304";
    static constexpr const char *NoCustomerCode = "32001";
    static constexpr const char *LimitCode = "32101"; // more than 10 tags
    static constexpr int MaxTags = 10;
    static constexpr int MaxTextLength = 15;
    static constexpr int MaxNameLength = 10;

    explicit SandboxCustomerTags(const QString &fixturesDir);
    ~SandboxCustomerTags() override;
    SandboxCustomerTags(const SandboxCustomerTags &) = delete;
    SandboxCustomerTags &operator=(const SandboxCustomerTags &) = delete;

    bool handles(const QString &routeKey) const override;
    // The library list shares its name with the customer filter's tag list
    // (SandboxCustomerFilter): only the tagging pages' request (its "queryParameter" names
    // "hideEnabled", "hideConditionTag" or "tagName") is this service's.
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("customerTags"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    // What a customer holds now: 2.0 tag ids in held order, and the value ids of one of them.
    QList<qint64> tagIds(qint64 wid) const;
    QList<qint64> attrIds(qint64 wid, qint64 tagId) const;
    // The customer's old back end tag ids in held order.
    QList<qint64> oldTagIds(qint64 wid) const;
    // The business tag of this name, 0 when there is none.
    qint64 oldTagNamed(const QString &name) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
