/*
 * Answers the community group-buy routes of the sandbox gateway from activities read out of a JSON
 * fixture and then changed in memory. A request passes from handles to answer, which strips the
 * route prefix and lets answerFor check session, community and rights before it takes the lock and
 * picks the operation. What an activity offers follows from stateOf, which compares the sandbox
 * clock with minute offsets from the clock's anchor, and from whether its grouponId is empty. The
 * activities and the per-community switches are shared state guarded by m_mutex. The reader
 * methods at the end lock for themselves, while load and the row builders rely on their caller.
 * state and restoreState carry the changes across a fresh load.
 */
#include "SandboxGroupBuyActivities.h"

#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>

namespace {
const QString kGbPrefix = QStringLiteral("VAVIrezorir.communityGroupon.");
// Names are matched whole and case-sensitively after the prefix. answerFor has no branch for an
// unknown name: whatever it does not recognise runs as saveGroupon, so a name added here needs its
// own branch there.
const QStringList kGbApis{QStringLiteral("queryActivityList"), QStringLiteral("updateAttentionStatus"),
                          QStringLiteral("queryGrouponInfo"), QStringLiteral("queryGrouponGoodsList"),
                          QStringLiteral("updateGrouponGoods"), QStringLiteral("saveGroupon"),
                          QStringLiteral("shareGrouponForLeader"), QStringLiteral("shareGrouponStore"),
                          QStringLiteral("queryLeaderUserContent"), QStringLiteral("addLeaderUserWriteContent"),
                          QStringLiteral("appIndex"), QStringLiteral("updateAutoStatus"),
                          QStringLiteral("updateAutoGoodStatus")};
// Each goods name of the fixture has its own picture, in the order of "goodsNames".
QString gbGoodsPicture(qint64 index) { return QStringLiteral("gb_fruit_%1.png").arg(index % 12 + 1, 2, 10, QLatin1Char('0')); }
// Position matters: the share answers use the first as share image, and shareGrouponStore uses the
// second as QR code and the third for "waCodeUrl".
const QStringList kGbPictures{QStringLiteral("cm_goods_a.png"), QStringLiteral("cm_goods_b.png"),
                              QStringLiteral("cm_goods_c.png")};
// These numbers go out as "activityState" and are what queryActivityList compares the requested
// "status" with, so changing one changes the protocol on both sides.
constexpr quint64 kGbNotStarted = 100;
constexpr quint64 kGbRunning = 230;
constexpr quint64 kGbEnded = 300;

// The name is decoded as UTF-8, so the literals passed in need UTF-8 encoding to come out as the
// intended Chinese text.
QJsonObject gbOperation(const char *name, int code)
{
    return {{QStringLiteral("name"), QString::fromUtf8(name)}, {QStringLiteral("operationType"), code}};
}

// One line of the detail page's "keyValues". Rows are plain unless a style is given;
// queryGrouponInfo uses style 1 for the condition row and 100 for the long text.
QJsonObject gbRow(const QString &key, const QString &value, double upSpacing, int style = 0)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}, {QStringLiteral("style"), style},
            {QStringLiteral("upSpacing"), upSpacing}, {QStringLiteral("showUnderLine"), false}};
}

// Formats whole cents without floating point. The cents part is padded to two digits, so 990 gives
// "9.90" and 1005 gives "10.05" instead of "10.5". It expects a non-negative amount, because the
// sign of the remainder would end up behind the point.
QString gbYuan(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}
} // namespace

// Loads without taking m_mutex, since no other thread can know the object while it is being
// constructed.
SandboxGroupBuyActivities::SandboxGroupBuyActivities(const QString &fixturesDir) : m_fixturesDir(fixturesDir)
{
    load();
}

// Rebuilds the activities and drops the switches, so earlier changes are lost unless restoreState
// puts them back. Once the object is in use the caller must hold m_mutex, as reset does, because
// pointers and references into m_activities die here.
void SandboxGroupBuyActivities::load()
{
    m_activities.clear();
    m_switches.clear();
    const QJsonObject fixture =
        SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("groupbuy_activities.json")));
    const QJsonArray names = fixture.value(QStringLiteral("goodsNames")).toArray();
    m_headers = fixture.value(QStringLiteral("headers")).toObject();
    for (const QJsonValue &value : fixture.value(QStringLiteral("activities")).toArray()) {
        const QJsonObject each = value.toObject();
        Activity activity;
        activity.activityId = SandboxJsonText::text(each.value(QStringLiteral("activityId")));
        activity.communityId = SandboxJsonText::text(each.value(QStringLiteral("communityId")));
        activity.name = each.value(QStringLiteral("activityName")).toString();
        // The four times stay offsets in minutes and are turned into timestamps by msOf on use, so
        // the same fixture yields running, coming and ended activities whatever the date is.
        activity.beginMin = SandboxJsonText::integer(each.value(QStringLiteral("beginMin")), 0);
        activity.endMin = SandboxJsonText::integer(each.value(QStringLiteral("endMin")), 0);
        activity.pickupBeginMin = SandboxJsonText::integer(each.value(QStringLiteral("pickupBeginMin")), 0);
        activity.pickupEndMin = SandboxJsonText::integer(each.value(QStringLiteral("pickupEndMin")), 0);
        // An empty grouponId means that no solitaire has been started. That one test decides the
        // offered operations, whether the buyer questions can change and whether saveGroupon is
        // accepted.
        activity.grouponId = each.value(QStringLiteral("grouponId")).toString();
        activity.attention = each.value(QStringLiteral("attention")).toBool();
        const qint64 count = SandboxJsonText::integer(each.value(QStringLiteral("goodsCount")), 0);
        // Goods are generated from their position, not listed in the fixture, so ids, stock and
        // prices are the same after every load with the same fixture.
        for (qint64 i = 0; i < count; ++i) {
            Goods goods;
            // The position counts from 1 and is padded to two digits: activity "501" gets "50101",
            // "50102" and so on. restoreState finds chosen goods by these ids, so the scheme has
            // to stay stable.
            goods.goodsId = QStringLiteral("%1%2").arg(activity.activityId).arg(i + 1, 2, 10, QLatin1Char('0'));
            // Names repeat from the start when there are more goods than names; the isEmpty test
            // also keeps the modulo from dividing by zero.
            goods.title = names.isEmpty() ? QStringLiteral("商品%1").arg(i + 1) : names.at(i % names.size()).toString();
            // The second product is sold out on purpose of the formula, the others grow with the
            // position: 20, 0, 26, 29. Any activity with two or more goods therefore has one with
            // "noStockType" 1.
            goods.stock = i == 1 ? 0 : 20 + i * 3;
            // Prices rise by 2.50 per position: 9.90, 12.40, 14.90. They are multiples of ten
            // cents, so the tenth taken as commission in goodsJson divides without a remainder.
            goods.priceCents = 990 + i * 250;
            // An activity that already has its solitaire in the fixture starts with its first
            // product chosen; the others start with none.
            goods.selected = !activity.grouponId.isEmpty() && i == 0;
            activity.goods.append(goods);
        }
        // The first two questions are mandatory and included, the last two optional and off.
        // addLeaderUserWriteContent can switch only the optional ones.
        activity.userItems = {{QStringLiteral("1"), QStringLiteral("姓名"), true, true},
                              {QStringLiteral("2"), QStringLiteral("手机号"), true, true},
                              {QStringLiteral("3"), QStringLiteral("楼栋门牌号"), false, false},
                              {QStringLiteral("4"), QStringLiteral("备注"), false, false}};
        m_activities.append(activity);
    }
}

bool SandboxGroupBuyActivities::handles(const QString &routeKey) const
{
    return routeKey.startsWith(kGbPrefix) && kGbApis.contains(routeKey.mid(kGbPrefix.size()));
}

// Brings back the fixture's state. load runs under the lock so that a request on another thread
// never sees a half-filled activity list.
void SandboxGroupBuyActivities::reset()
{
    m_clock.reset();
    std::lock_guard lock(m_mutex);
    load();
}

// Turns a fixture offset into epoch milliseconds. The anchor is cut to whole seconds before the
// minutes are added: with an anchor of 10500 ms, offset 5 gives (10 + 300) * 1000 = 310000.
qint64 SandboxGroupBuyActivities::msOf(qint64 minutes) const
{
    // Whole seconds, so a start "in five minutes" falls on a second a countdown can reach.
    return (m_clock.anchor() / 1000 + minutes * 60) * 1000;
}

// The start belongs to the running time and the end does not: at exactly msOf(beginMin) the
// activity runs, at exactly msOf(endMin) it has ended. The state is computed on each call and not
// stored, so it moves on with the clock without any update.
quint64 SandboxGroupBuyActivities::stateOf(const Activity &activity) const
{
    const qint64 now = m_clock.now();
    if (now < msOf(activity.beginMin))
        return kGbNotStarted;
    return now >= msOf(activity.endMin) ? kGbEnded : kGbRunning;
}

// Buttons for the activity's present state. Code 200 is sent under two names, for viewing a
// running solitaire and for the details of an ended activity, so the code alone does not tell the
// state.
QJsonArray SandboxGroupBuyActivities::operationsOf(const Activity &activity) const
{
    switch (stateOf(activity)) {
    case kGbNotStarted:
        return {activity.attention ? gbOperation("取消提醒", 110) : gbOperation("提醒我", 100)};
    case kGbRunning:
        if (activity.grouponId.isEmpty())
            return {gbOperation("发起接龙", 210)};
        return {gbOperation("分享活动", 220), gbOperation("查看接龙", 200)};
    default:
        return {gbOperation("查看详情", 200)};
    }
}

// The goods must be an element of activity.goods, because the picture and the price spread depend
// on its position there. Position 1 costs 1240 cents, so it answers minPrice "12.40", maxPrice
// "15.40", commissions "1.24" to "1.54" and former prices "17.40" to "20.40".
QJsonObject SandboxGroupBuyActivities::goodsJson(const Activity &activity, const Goods &goods) const
{
    const qint64 index = activity.goods.indexOf(goods);
    const QString picture = gbGoodsPicture(index);
    return {{QStringLiteral("goodsId"), goods.goodsId},
            {QStringLiteral("goodsCode"), QStringLiteral("GB") + goods.goodsId},
            {QStringLiteral("goodsTitle"), goods.title},
            {QStringLiteral("imageUrl"), QString::fromLatin1(SandboxGateway::GatewayAddressMarker)
                                             + QStringLiteral("/download/") + picture},
            {QStringLiteral("isSelected"), goods.selected},
            {QStringLiteral("stockNum"), goods.stock},
            {QStringLiteral("minPrice"), gbYuan(goods.priceCents)},
            {QStringLiteral("maxPrice"), gbYuan(goods.priceCents + (index % 2 ? 300 : 0))},
            {QStringLiteral("minCommission"), gbYuan(goods.priceCents / 10)},
            {QStringLiteral("maxCommission"), gbYuan((goods.priceCents + (index % 2 ? 300 : 0)) / 10)},
            {QStringLiteral("minOriginalPrice"), gbYuan(goods.priceCents + 500)},
            {QStringLiteral("maxOriginalPrice"), gbYuan(goods.priceCents + 800)},
            {QStringLiteral("isCanOperation"), stateOf(activity) != kGbEnded},
            {QStringLiteral("noStockType"), goods.stock == 0 ? 1 : 0}};
}

// The row shared by the activity list and the detail answer. Times are sent as text and the state
// as a number. The address parameter is unused: pictures keep the gateway marker, and answer hands
// the address to answerBody together with the finished envelope.
QJsonObject SandboxGroupBuyActivities::rowOf(const Activity &activity, const QString &) const
{
    QJsonArray goods;
    for (const Goods &each : activity.goods)
        goods.append(goodsJson(activity, each));
    return {{QStringLiteral("activityId"), activity.activityId},
            {QStringLiteral("grouponId"), activity.grouponId},
            {QStringLiteral("activityName"), activity.name},
            {QStringLiteral("beginTime"), QString::number(msOf(activity.beginMin))},
            {QStringLiteral("endTime"), QString::number(msOf(activity.endMin))},
            {QStringLiteral("pickupBeginTime"), QString::number(msOf(activity.pickupBeginMin))},
            {QStringLiteral("pickupEndTime"), QString::number(msOf(activity.pickupEndMin))},
            {QStringLiteral("activityState"), qint64(stateOf(activity))},
            {QStringLiteral("grouponDetailH5Url"),
             activity.grouponId.isEmpty() ? QString()
                                          : QStringLiteral("https://h5.sandbox.invalid/groupon/") + activity.grouponId},
            {QStringLiteral("goodsList"), goods},
            {QStringLiteral("operationList"), operationsOf(activity)}};
}

// Both ids must match, so an activity of another community looks just like one that does not
// exist. The pointer leads into m_activities and may be used only while the caller holds m_mutex.
SandboxGroupBuyActivities::Activity *SandboxGroupBuyActivities::activityOf(const QString &id, const QString &communityId)
{
    for (Activity &activity : m_activities) {
        if (activity.activityId == id && activity.communityId == communityId)
            return &activity;
    }
    return nullptr;
}

// Expects a route key that handles has accepted, since the prefix is cut off by length without a
// check. Refusals also go out with HTTP status 200; the error is in the envelope.
SandboxAnswer SandboxGroupBuyActivities::answer(const RequestContext &request)
{
    const QJsonObject envelope = answerFor(request.routeKey.mid(kGbPrefix.size()), request);
    return {200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
}

// The checks run from general to specific, and each returns before any state is touched.
// Operations that need no activity come first; the rest share one activity lookup further down.
QJsonObject SandboxGroupBuyActivities::answerFor(const QString &api, const RequestContext &request)
{
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    if (!paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QJsonObject param = paramValue.toObject();
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    // The community the leader acts for: the common parameter, which the session's account
    // must work at with the group-buy right. A body's own community choice is never trusted
    // beyond that.
    QString communityId = SandboxJsonText::text(param.value(QStringLiteral("communityId"))).trimmed();
    // Without a community the request acts at the store it names, judged the same way.
    if (communityId.isEmpty())
        communityId = request.actingStore();
    if (communityId.isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("缺少社区信息"));
    // Lists the operations that write. A new one has to be added here, otherwise it is judged by
    // actsFor like a reading request instead of by mayDo with ActivityRight.
    const bool change = api == QLatin1String("updateAttentionStatus") || api == QLatin1String("updateGrouponGoods")
        || api == QLatin1String("saveGroupon") || api == QLatin1String("addLeaderUserWriteContent")
        || api == QLatin1String("updateAutoStatus") || api == QLatin1String("updateAutoGoodStatus");
    if (auto refused = change ? request.mayDo(communityId, QString::fromLatin1(ActivityRight)) : request.actsFor(communityId))
        return *refused;
    // Reading requests have passed only actsFor so far, so the right itself is looked up here when
    // the request carries stores. The text is split at ";" and compared entry by entry, so a
    // longer right that merely contains this name does not count.
    if (request.stores && !request.rightsAt(communityId).split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(QString::fromLatin1(ActivityRight)))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("暂无社区团购权限"));
    // The query may repeat the community but not name a different one; the activities are looked
    // up with communityId, the value that was judged above.
    const QString queried = SandboxJsonText::text(query.value(QStringLiteral("communityId"))).trimmed();
    if (!queried.isEmpty() && queried != communityId)
        return SandboxJsonText::error(NoRightCode, QStringLiteral("暂无该社区的权限"));

    // Held to the end of the function, because the operations below work through pointers into
    // m_activities and must read and change it in one piece.
    std::lock_guard lock(m_mutex);
    if (api == QLatin1String("queryActivityList")) {
        const qint64 size = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
        const qint64 index = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
        if (size < 1 || size > 50 || index < 1)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
        // A missing status becomes 0, which equals none of the three states, so the answer is an
        // empty page with "totalCount" 0 and no error.
        const quint64 status = quint64(SandboxJsonText::integer(query.value(QStringLiteral("status")), 0));
        const QString only = SandboxJsonText::text(query.value(QStringLiteral("activityId"))).trimmed();
        QList<const Activity *> matching;
        for (const Activity &activity : m_activities) {
            if (activity.communityId == communityId && stateOf(activity) == status
                && (only.isEmpty() || activity.activityId == only))
                matching.append(&activity);
        }
        QJsonArray rows;
        // Pages count from 1: with size 10, page 2 covers positions 10 to 19. A page past the end
        // is empty but still carries the full "totalCount".
        for (qint64 i = (index - 1) * size; i < matching.size() && i < index * size; ++i)
            rows.append(rowOf(*matching.at(i), request.gatewayAddress));
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), rows},
                                                    {QStringLiteral("totalCount"), qint64(matching.size())}});
    }

    if (api == QLatin1String("appIndex")) {
        // The workbench header's notice and payment-account tip of the community; a community
        // without an entry has neither.
        const QJsonObject header = m_headers.value(communityId).toObject();
        // A text the header lacks is an undefined JSON value, which QJsonObject leaves out, so its
        // key is absent from the answer, while a missing "tipsStatus" is sent as 0.
        return SandboxJsonText::success(QJsonObject{
            {QStringLiteral("noticeTitle"), header.value(QStringLiteral("noticeTitle"))},
            {QStringLiteral("siteId"), header.value(QStringLiteral("siteId"))},
            {QStringLiteral("storeId"), communityId},
            {QStringLiteral("tipsStatus"), header.value(QStringLiteral("tipsStatus")).toInt()},
            {QStringLiteral("tipsContent"), header.value(QStringLiteral("tipsContent"))}});
    }
    if (api == QLatin1String("updateAutoStatus")) {
        const QJsonValue value = param.value(QStringLiteral("autoStatus"));
        // This switch arrives as the text "1" or "0", unlike "autoGoodStatus", which must be a
        // JSON boolean. The number 1 or a true is refused here.
        if (!value.isString() || (value.toString() != QLatin1String("1") && value.toString() != QLatin1String("0")))
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
        // The first change for a community creates its entry with both switches off, then sets
        // this one; the other half of the pair keeps its value.
        m_switches[communityId].first = value.toString() == QLatin1String("1");
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("result"), true}});
    }
    if (api == QLatin1String("updateAutoGoodStatus")) {
        const QJsonValue value = param.value(QStringLiteral("autoGoodStatus"));
        if (!value.isBool())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
        m_switches[communityId].second = value.toBool();
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("result"), true}});
    }
    if (api == QLatin1String("shareGrouponStore")) {
        const QString marker = QString::fromLatin1(SandboxGateway::GatewayAddressMarker);
        return SandboxJsonText::success(QJsonObject{
            {QStringLiteral("shareTitle"), QStringLiteral("翠苑社区团购点")},
            {QStringLiteral("shareImageUrl"), marker + QStringLiteral("/download/") + kGbPictures.first()},
            {QStringLiteral("shareUrl"), QStringLiteral("https://h5.sandbox.invalid/community/") + communityId},
            {QStringLiteral("shareIntroduction"), QStringLiteral("邻里团购，天天好物")},
            {QStringLiteral("qrCodeUrl"), marker + QStringLiteral("/download/") + kGbPictures.at(1)},
            {QStringLiteral("waCodeUrl"), marker + QStringLiteral("/download/") + kGbPictures.at(2)},
            {QStringLiteral("isValidQrCode"), 1},
            {QStringLiteral("isValidWACode"), 1}});
    }
    // From here on each operation needs an activity. Presence decides the source: an "activityId"
    // in param wins even if it is empty, and only when the key is absent is the query's used.
    const QString activityId = SandboxJsonText::text(
        param.contains(QStringLiteral("activityId")) ? param.value(QStringLiteral("activityId"))
                                                     : query.value(QStringLiteral("activityId"))).trimmed();
    Activity *activity = activityOf(activityId, communityId);
    if (!activity)
        return SandboxJsonText::error(UnknownCode, QStringLiteral("活动不存在或不属于当前社区"));

    if (api == QLatin1String("updateAttentionStatus")) {
        const QJsonValue status = param.value(QStringLiteral("status"));
        if (!status.isBool())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
        // Outside the time before the start, both setting and clearing the reminder are refused,
        // matching operationsOf, which offers these two only then.
        if (stateOf(*activity) != kGbNotStarted)
            return SandboxJsonText::error(StateCode, QStringLiteral("活动已开始，无需提醒"));
        activity->attention = status.toBool();
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("isSucceed"), true}});
    }
    if (api == QLatin1String("queryGrouponInfo")) {
        // Starts from the list row and adds the fields only the detail page has, so both views
        // agree on state, goods and operations.
        QJsonObject row = rowOf(*activity, request.gatewayAddress);
        // The range is written in the local time zone of the machine, while "beginTime" and
        // "endTime" in the same row are epoch milliseconds.
        const QString begin = QDateTime::fromMSecsSinceEpoch(msOf(activity->beginMin)).toString(QStringLiteral("yyyy.MM.dd HH:mm"));
        const QString end = QDateTime::fromMSecsSinceEpoch(msOf(activity->endMin)).toString(QStringLiteral("yyyy.MM.dd HH:mm"));
        row.insert(QStringLiteral("keyValues"),
                   QJsonArray{gbRow(QStringLiteral("活动名称"), activity->name, 0),
                              gbRow(QStringLiteral("活动时间"), begin + QStringLiteral(" - ") + end, 0),
                              gbRow(QStringLiteral("商品数量"), QString::number(activity->goods.size()), 10),
                              // The condition row with its explanation ("effectiveConditionsTips").
                              gbRow(QStringLiteral("生效条件"), QStringLiteral("满3件成团"), 0, 1),
                              gbRow(QStringLiteral("接龙状态"), activity->grouponId.isEmpty() ? QStringLiteral("未发起")
                                                                                              : QStringLiteral("已发起"), 0),
                              // A long text the leader unfolds.
                              gbRow(QStringLiteral("活动说明"),
                                    QStringLiteral("本活动商品由商家统一配送至社区提货点，团员下单后请在提货时间内凭提货码到提货点取货；"
                                                   "未达起送条件的接龙将自动取消并原路退款，团长提成在团员确认收货七天后结算。"),
                                    10, 100)});
        // Counts the questions buyers will see. A mandatory one counts even if it is not marked as
        // included: the initial four give 2, and switching on the remark gives 3.
        qint64 asked = 0;
        for (const UserItem &item : activity->userItems)
            asked += item.included || item.must ? 1 : 0;
        row.insert(QStringLiteral("userWriteInfoNumber"), QString::number(asked));
        // value answers a pair of false for a community that never set a switch and, unlike the
        // index operator, adds no entry.
        row.insert(QStringLiteral("autoStatus"), m_switches.value(communityId).first);
        row.insert(QStringLiteral("autoGoodStatus"), m_switches.value(communityId).second);
        // Taken from the clock stateOf uses, so a countdown against "beginTime" or "endTime" ends
        // when the state changes here.
        row.insert(QStringLiteral("systemTime"), QString::number(m_clock.now()));
        row.insert(QStringLiteral("effectiveConditionsTips"), QStringLiteral("活动商品在活动时间内下单有效"));
        return SandboxJsonText::success(row);
    }
    if (api == QLatin1String("queryGrouponGoodsList")) {
        const qint64 size = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
        const qint64 index = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
        if (size < 1 || size > 50 || index < 1)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
        QJsonArray rows;
        for (qint64 i = (index - 1) * size; i < activity->goods.size() && i < index * size; ++i)
            rows.append(goodsJson(*activity, activity->goods.at(i)));
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), rows},
                                                    {QStringLiteral("totalCount"), qint64(activity->goods.size())}});
    }
    if (api == QLatin1String("updateGrouponGoods")) {
        const QString goodsId = SandboxJsonText::text(param.value(QStringLiteral("goodsId"))).trimmed();
        // The default -1 makes a missing operation fail the check below instead of passing as 0,
        // which would deselect the product.
        const qint64 operation = SandboxJsonText::integer(param.value(QStringLiteral("operationType")), -1);
        if (operation != 0 && operation != 1)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
        // Goods may be chosen before the start as well as during the activity. Repeating a choice
        // succeeds and changes nothing.
        if (stateOf(*activity) == kGbEnded)
            return SandboxJsonText::error(StateCode, QStringLiteral("活动已结束，不能修改商品"));
        for (Goods &goods : activity->goods) {
            if (goods.goodsId == goodsId) {
                goods.selected = operation == 1;
                return SandboxJsonText::success(QJsonObject{{QStringLiteral("isSucceed"), true}});
            }
        }
        return SandboxJsonText::error(UnknownCode, QStringLiteral("商品不在该活动中"));
    }
    if (api == QLatin1String("shareGrouponForLeader")) {
        const QString marker = QString::fromLatin1(SandboxGateway::GatewayAddressMarker);
        QJsonArray images;
        // Uses the same position as goodsJson, so each shared picture is the one shown for that
        // product in the lists.
        for (qsizetype i = 0; i < activity->goods.size(); ++i)
            images.append(marker + QStringLiteral("/download/") + gbGoodsPicture(i));
        // "isValidWACode" turns to 1 only once a solitaire exists. The id is sent as a number
        // here, whereas the list rows send it as text; an id that is not numeric would become 0.
        return SandboxJsonText::success(QJsonObject{
            {QStringLiteral("shareTitle"), activity->name},
            {QStringLiteral("shareImageUrl"), marker + QStringLiteral("/download/") + kGbPictures.first()},
            {QStringLiteral("shareUrl"), QStringLiteral("https://h5.sandbox.invalid/activity/") + activity->activityId},
            {QStringLiteral("shareIntroduction"), QStringLiteral("社区团购，邻里同享")},
            {QStringLiteral("mulShareImageUrl"), images},
            {QStringLiteral("isValidQrCode"), 1},
            {QStringLiteral("isValidWACode"), activity->grouponId.isEmpty() ? 0 : 1},
            {QStringLiteral("isValidWACard"), 0},
            {QStringLiteral("scene"), QStringLiteral("groupBuy")},
            {QStringLiteral("waterMarkCode"), QStringLiteral("GB_ACTIVITY")},
            {QStringLiteral("activityType"), 1},
            {QStringLiteral("activityId"), activity->activityId.toLongLong()},
            {QStringLiteral("communityExtraInfo"),
             QJsonObject{{QStringLiteral("storeId"), activity->communityId}, {QStringLiteral("grouponId"), activity->grouponId}}}});
    }
    if (api == QLatin1String("queryLeaderUserContent")) {
        QJsonArray items;
        for (const UserItem &item : activity->userItems)
            items.append(QJsonObject{{QStringLiteral("id"), item.id}, {QStringLiteral("desc"), item.desc},
                                     {QStringLiteral("included"), item.included}, {QStringLiteral("mustIncluded"), item.must}});
        // Buyers who joined filled in what was asked: once the solitaire runs it stays.
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("canBeModify"), activity->grouponId.isEmpty()},
                                                    {QStringLiteral("userContent"), QJsonObject{{QStringLiteral("userContentItems"), items}}}});
    }
    if (api == QLatin1String("addLeaderUserWriteContent")) {
        if (!activity->grouponId.isEmpty())
            return SandboxJsonText::error(StateCode, QStringLiteral("接龙发起后，填写内容项不可修改"));
        const QJsonArray sent = param.value(QStringLiteral("userContent")).toObject().value(QStringLiteral("userContentItems")).toArray();
        // Changes only optional questions named in the request. Unknown ids are ignored, questions
        // left out keep their setting, an entry without "included" switches its question off, and
        // if an id is sent twice the last entry counts.
        for (UserItem &item : activity->userItems) {
            for (const QJsonValue &value : sent) {
                const QJsonObject each = value.toObject();
                if (SandboxJsonText::text(each.value(QStringLiteral("id"))) == item.id && !item.must)
                    item.included = each.value(QStringLiteral("included")).toBool();
            }
        }
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("result"), true}});
    }
    // saveGroupon
    if (stateOf(*activity) != kGbRunning)
        return SandboxJsonText::error(StateCode, QStringLiteral("活动未在进行中，不能发起接龙"));
    // A second start is refused, so the id handed out first stays valid and repeated taps cannot
    // start anything twice.
    if (!activity->grouponId.isEmpty())
        return SandboxJsonText::error(StateCode, QStringLiteral("已发起接龙，请勿重复发起"));
    // The id is derived from the activity, "G501" for activity "501", so it is repeatable between
    // runs. Setting it also locks the buyer questions and changes the offered operations from
    // starting to sharing and viewing.
    activity->grouponId = QStringLiteral("G") + activity->activityId;
    return SandboxJsonText::success(
        QJsonObject{{QStringLiteral("isSucceed"), true}, {QStringLiteral("grouponId"), activity->grouponId}});
}

// Takes a snapshot under the lock, in the form restoreState reads. Chosen goods are stored by id,
// so they can be found again after the list has been rebuilt.
QJsonObject SandboxGroupBuyActivities::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject activities;
    for (const Activity &activity : m_activities) {
        QJsonArray chosen;
        for (const Goods &goods : activity.goods) {
            if (goods.selected)
                chosen.append(goods.goodsId);
        }
        activities.insert(activity.activityId, QJsonObject{{QStringLiteral("attention"), activity.attention},
                                                           {QStringLiteral("grouponId"), activity.grouponId},
                                                           {QStringLiteral("chosen"), chosen}});
    }
    QJsonObject switches;
    // Holds only communities that have an entry; the others read as off after a restore into fresh
    // state too.
    for (auto it = m_switches.cbegin(); it != m_switches.cend(); ++it)
        switches.insert(it.key(), QJsonObject{{QStringLiteral("autoStatus"), it->first}, {QStringLiteral("autoGoodStatus"), it->second}});
    return {{QStringLiteral("activities"), activities}, {QStringLiteral("switches"), switches}};
}

// Lays a snapshot over the activities already loaded, so it belongs after load, which would wipe
// it. Activities and switches the snapshot does not mention keep their present values, and saved
// activities the fixture does not know are ignored.
void SandboxGroupBuyActivities::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    const QJsonObject activities = state.value(QStringLiteral("activities")).toObject();
    const QJsonObject switches = state.value(QStringLiteral("switches")).toObject();
    for (auto it = switches.constBegin(); it != switches.constEnd(); ++it)
        m_switches.insert(it.key(), {it->toObject().value(QStringLiteral("autoStatus")).toBool(),
                                     it->toObject().value(QStringLiteral("autoGoodStatus")).toBool()});
    for (Activity &activity : m_activities) {
        if (!activities.contains(activity.activityId))
            continue;
        // For an activity that is mentioned the snapshot replaces these fields completely: a
        // missing "attention" reads as false, a missing "grouponId" as not started, and a missing
        // "chosen" deselects every product.
        const QJsonObject saved = activities.value(activity.activityId).toObject();
        activity.attention = saved.value(QStringLiteral("attention")).toBool();
        activity.grouponId = saved.value(QStringLiteral("grouponId")).toString();
        const QJsonArray chosen = saved.value(QStringLiteral("chosen")).toArray();
        for (Goods &goods : activity.goods)
            goods.selected = chosen.contains(goods.goodsId);
    }
}

// Looks up by activity id alone, without a community, and answers false for an unknown id.
bool SandboxGroupBuyActivities::attention(const QString &activityId) const
{
    std::lock_guard lock(m_mutex);
    for (const Activity &activity : m_activities) {
        if (activity.activityId == activityId)
            return activity.attention;
    }
    return false;
}

// Empty both for an unknown activity and for one whose solitaire has not been started; a caller
// cannot tell the two apart.
QString SandboxGroupBuyActivities::grouponId(const QString &activityId) const
{
    std::lock_guard lock(m_mutex);
    for (const Activity &activity : m_activities) {
        if (activity.activityId == activityId)
            return activity.grouponId;
    }
    return {};
}

// An unknown activity or a product that is not in it answers false, the same as a product that is
// not chosen.
bool SandboxGroupBuyActivities::isSelected(const QString &activityId, const QString &goodsId) const
{
    std::lock_guard lock(m_mutex);
    for (const Activity &activity : m_activities) {
        if (activity.activityId != activityId)
            continue;
        for (const Goods &goods : activity.goods) {
            if (goods.goodsId == goodsId)
                return goods.selected;
        }
    }
    return false;
}

// An empty community never matches, not even an activity whose own communityId is empty because
// the fixture gave none.
bool SandboxGroupBuyActivities::belongsTo(const QString &activityId, const QString &communityId) const
{
    std::lock_guard lock(m_mutex);
    for (const Activity &activity : m_activities) {
        if (activity.activityId == activityId)
            return !communityId.isEmpty() && activity.communityId == communityId;
    }
    return false;
}

// False for a community without an entry; asking does not create one, so it leaves no trace in
// state.
bool SandboxGroupBuyActivities::autoStatus(const QString &communityId) const
{
    std::lock_guard lock(m_mutex);
    return m_switches.value(communityId).first;
}

bool SandboxGroupBuyActivities::autoGoodStatus(const QString &communityId) const
{
    std::lock_guard lock(m_mutex);
    return m_switches.value(communityId).second;
}
