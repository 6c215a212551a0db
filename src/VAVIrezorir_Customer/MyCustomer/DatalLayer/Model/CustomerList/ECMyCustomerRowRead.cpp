/*
 * Turns the JSON of the customer list's answer into model records by looking up fixed key names.
 * Each reader builds a RecordValues from one JSON object and a compile-time key table, copies the
 * values one by one into a fresh record and returns that record by value. answer() is the top of
 * the tree: it passes sortOption() and row() to QNJsonRead::records() as converters for its two
 * lists, and row() does the same with operation() and tag(). Calls share nothing but the constant
 * tables.
 */
#include "ECMyCustomerRowRead.h"

#include "QNJsonRead.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

namespace {
using QNJsonRead::read;
using QNJsonRead::RecordKeys;
using QNJsonRead::RecordValues;

// A key is spelled twice, here and in the reader that looks it up. A new field therefore needs its
// name in the table, a higher count in the angle brackets and a read line in operation(); the
// other tables work the same way.
constexpr RecordKeys<6> kMcrOperationKeys{{"cellHeight", "uiType", "parameter", "url", "name", "operationType"}};
constexpr RecordKeys<3> kMcrTagKeys{{"cellHeight", "tagType", "sort"}};
// nickname and nickName differ only in case and are two keys, which row() reads into two separate
// members. Odd spellings such as rePurchasNum are matched against the answer's keys, so tidying
// one here would lose its field.
constexpr RecordKeys<33> kMcrRowKeys{{"cellHeight", "status", "mid", "nickname", "discountRate", "appChannel", "jointRate",
                                   "dealRate", "balance", "consumeAmount", "point", "appChannelName", "cardType",
                                   "headUrl", "tuike", "userOperationList", "consumptivePower", "membership",
                                   "customerTagList", "nextTimePurchase", "phone", "isMembership", "lastConsumeTime",
                                   "averageOrderPrice", "pid", "consumeCount", "subscribe", "userTagList", "wid",
                                   "cardRankId", "guiderName", "nickName", "rePurchasNum"}};
constexpr RecordKeys<5> kMcrSortKeys{{"cellHeight", "name", "code", "sort", "field"}};
// Fields of the page object nested in the answer, not of the answer itself; cellHeight occurs on
// both levels and each goes into its own record.
constexpr RecordKeys<5> kMcrPageKeys{{"cellHeight", "pageList", "pageSize", "totalCount", "pageNum"}};
constexpr RecordKeys<4> kMcrAnswerKeys{{"cellHeight", "memberShipCount", "sortFild", "userListInfoResultList"}};
} // namespace

namespace ECMyCustomerRowRead {
ECMyCustomerUserOperationListModel operation(const QJsonObject &json)
{
    const RecordValues<kMcrOperationKeys> v(json);
    ECMyCustomerUserOperationListModel made;
    read(v[kMcrOperationKeys["cellHeight"]], made.cellHeight);
    read(v[kMcrOperationKeys["uiType"]], made.uiType);
    read(v[kMcrOperationKeys["parameter"]], made.parameter);
    read(v[kMcrOperationKeys["url"]], made.url);
    read(v[kMcrOperationKeys["name"]], made.name);
    read(v[kMcrOperationKeys["operationType"]], made.operationType);
    return made;
}

ECMyCustomerTagListModel tag(const QJsonObject &json)
{
    const RecordValues<kMcrTagKeys> v(json);
    ECMyCustomerTagListModel made;
    read(v[kMcrTagKeys["cellHeight"]], made.cellHeight);
    read(v[kMcrTagKeys["tagType"]], made.tagType);
    read(v[kMcrTagKeys["sort"]], made.sort);
    return made;
}

ECMyCustomerSortFildModel sortOption(const QJsonObject &json)
{
    const RecordValues<kMcrSortKeys> v(json);
    ECMyCustomerSortFildModel made;
    read(v[kMcrSortKeys["cellHeight"]], made.cellHeight);
    read(v[kMcrSortKeys["name"]], made.name);
    read(v[kMcrSortKeys["code"]], made.code);
    read(v[kMcrSortKeys["sort"]], made.sort);
    read(v[kMcrSortKeys["field"]], made.field);
    return made;
}

ECMyCustomerDataModel answer(const QJsonObject &json)
{
    const RecordValues<kMcrAnswerKeys> v(json);
    ECMyCustomerDataModel made;
    read(v[kMcrAnswerKeys["cellHeight"]], made.cellHeight);
    read(v[kMcrAnswerKeys["memberShipCount"]], made.memberShipCount);
    QNJsonRead::records(v[kMcrAnswerKeys["sortFild"]], made.sortFild, sortOption);
    // A page of another kind than an object leaves the page's defaults, as the mapper does.
    const QJsonValue &result = v[kMcrAnswerKeys["userListInfoResultList"]];
    // The page has a key table of its own, so a second lookup is built from the nested object.
    // When the block is skipped, pageList and the counts stay as constructed, while
    // memberShipCount and sortFild read above still stand.
    if (result.isObject()) {
        const RecordValues<kMcrPageKeys> page(result.toObject());
        // A reference and not a copy: the reads below have to land in the record that is returned.
        ECMyCustomerUserListInfoResultListModel &into = made.userListInfoResultList;
        read(page[kMcrPageKeys["cellHeight"]], into.cellHeight);
        QNJsonRead::records(page[kMcrPageKeys["pageList"]], into.pageList, row);
        read(page[kMcrPageKeys["pageSize"]], into.pageSize);
        read(page[kMcrPageKeys["totalCount"]], into.totalCount);
        read(page[kMcrPageKeys["pageNum"]], into.pageNum);
    }
    return made;
}

ECMyCustomerPageListModel row(const QJsonObject &json)
{
    const RecordValues<kMcrRowKeys> v(json);
    // Just a shorter name for the table; the reference can be constexpr because the table has
    // static storage.
    constexpr const auto &k = kMcrRowKeys;
    ECMyCustomerPageListModel made;
    read(v[k["cellHeight"]], made.cellHeight);
    read(v[k["status"]], made.status);
    read(v[k["mid"]], made.mid);
    read(v[k["nickname"]], made.nickname);
    read(v[k["discountRate"]], made.discountRate);
    read(v[k["appChannel"]], made.appChannel);
    read(v[k["jointRate"]], made.jointRate);
    read(v[k["dealRate"]], made.dealRate);
    read(v[k["balance"]], made.balance);
    read(v[k["consumeAmount"]], made.consumeAmount);
    read(v[k["point"]], made.point);
    read(v[k["appChannelName"]], made.appChannelName);
    read(v[k["cardType"]], made.cardType);
    read(v[k["headUrl"]], made.headUrl);
    read(v[k["tuike"]], made.tuike);
    // Lists of objects go through records() with a converter for their elements; userTagList
    // further down is taken by a plain read() instead.
    QNJsonRead::records(v[k["userOperationList"]], made.userOperationList, operation);
    read(v[k["consumptivePower"]], made.consumptivePower);
    read(v[k["membership"]], made.membership);
    QNJsonRead::records(v[k["customerTagList"]], made.customerTagList, tag);
    read(v[k["nextTimePurchase"]], made.nextTimePurchase);
    read(v[k["phone"]], made.phone);
    read(v[k["isMembership"]], made.isMembership);
    read(v[k["lastConsumeTime"]], made.lastConsumeTime);
    read(v[k["averageOrderPrice"]], made.averageOrderPrice);
    read(v[k["pid"]], made.pid);
    read(v[k["consumeCount"]], made.consumeCount);
    read(v[k["subscribe"]], made.subscribe);
    read(v[k["userTagList"]], made.userTagList);
    read(v[k["wid"]], made.wid);
    read(v[k["cardRankId"]], made.cardRankId);
    read(v[k["guiderName"]], made.guiderName);
    read(v[k["nickName"]], made.nickName);
    read(v[k["rePurchasNum"]], made.rePurchasNum);
    return made;
}
} // namespace ECMyCustomerRowRead
