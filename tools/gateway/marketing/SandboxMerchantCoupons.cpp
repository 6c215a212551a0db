/*
 * Keeps each store's coupons in memory, loaded from a JSON fixture, and answers the list, detail,
 * stock, delete, add and update requests on them. answerFor() checks the session, reads the store
 * id from the body and asks for the edit right before the four changing routes. The route methods
 * then take the mutex once around lookup and change, because find() and load() do not lock
 * themselves. state() and restoreState() turn the stores and both counters into JSON and back,
 * sharing fromJson() with the fixture loading.
 */
#include "SandboxMerchantCoupons.h"

#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {
constexpr const char *kMcouponsEditRight = "zoDud#work.coupon#new";
// First id given to an added coupon after load(); restoreState() never lets the counter fall below
// it.
constexpr qint64 kMcouponsFirstNewId = 61101;
// The limit is 10,000,000 yuan held in cents, 1,000,000,000, so it compares directly with what
// mcouponsCents() returns. The limit itself is still accepted.
constexpr qint64 kMcouponsMostAmountCents = 10'000'000LL * 100;
constexpr qint64 kMcouponsMostCount = 100'000'000;
constexpr qint64 kMcouponsMostStartDays = 1000;
constexpr qint64 kMcouponsMostValidDays = 2000;
constexpr qint64 kMcouponsStatusValid = 5;
constexpr qint64 kMcouponsStatusExpired = 6;

// A yuan amount sent as a JSON number or its text, in cents; nothing when it is no plain decimal
// with at most two decimals (amounts never pass through binary floating point here).
std::optional<qint64> mcouponsCents(const QJsonValue &value)
{
    const QString text = SandboxJsonText::text(value, 15).trimmed();
    // No sign, exponent or grouping is allowed, so "-1", "1e3" and "1,000" give nothing. Twelve
    // whole digits at most keep the multiplication by 100 far inside qint64.
    static const QRegularExpression plain(QStringLiteral("^(\\d{1,12})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = plain.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The fraction is padded to two digits before it is read: "12.5" captures "5", which becomes
    // "50" and gives 1250 cents, while "12.05" gives 1205. Without a fraction it becomes "00".
    const QString fraction = (match.captured(2) + QStringLiteral("00")).left(2);
    return match.captured(1).toLongLong() * 100 + fraction.toLongLong();
}

double mcouponsYuan(qint64 cents) { return double(cents) / 100.0; }

bool mcouponsStoreHolds(const QString &fixturesDir, const QString &store, const char *code)
{
    // The signed-in account's rights there (the store's own for the service asked directly).
    const QStringList rights = RequestContext::judgedRights(store, SandboxJsonText::storeRights(fixturesDir).value(store))
                                   .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // The code has to equal one whole entry of the list; a longer right that merely contains it
    // does not count.
    return rights.contains(QString::fromLatin1(code));
}

// A whole number of the body; `otherwise` when absent, nothing when it is there but no whole number.
std::optional<qint64> mcouponsWhole(const QJsonObject &param, const char *key, std::optional<qint64> otherwise = std::nullopt)
{
    // A JSON null is treated like a missing key. Callers choose `otherwise` to say what absence
    // means: a usable default such as page 1, or a number outside the accepted range so that
    // absence is refused.
    const QJsonValue value = param.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return otherwise;
    // The smallest qint64 serves as the mark for "not a whole number", which keeps 0 and -1 usable
    // as real input.
    constexpr qint64 kNone = std::numeric_limits<qint64>::min();
    const qint64 number = SandboxJsonText::integer(value, kNone);
    if (number == kNone)
        return std::nullopt;
    return number;
}
} // namespace

SandboxMerchantCoupons::SandboxMerchantCoupons(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
{
    load();
}

// Puts back the fixture coupons and both counters, dropping every change. It takes no lock: the
// constructor needs none, and reset() already holds the mutex when it calls this.
void SandboxMerchantCoupons::load()
{
    m_stores.clear();
    m_nextId = kMcouponsFirstNewId;
    m_nextSync = 1;
    const QJsonObject fixtures = SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("merchant_coupons.json")));
    const QJsonObject stores = fixtures.value(QStringLiteral("stores")).toObject();
    for (auto it = stores.begin(); it != stores.end(); ++it) {
        // The subscript creates the store's entry even when none of its coupons can be read.
        // Coupons keep the order of the fixture, which is also the order list() pages through.
        QList<Coupon> &coupons = m_stores[it.key()];
        for (const QJsonValue &each : it.value().toArray()) {
            if (auto coupon = fromJson(each.toObject()))
                coupons.append(*coupon);
        }
    }
}

bool SandboxMerchantCoupons::handles(const QString &routeKey) const
{
    for (const char *api : {ListApi, DetailApi, StockApi, DeleteApi, AddApi, UpdateApi}) {
        if (routeKey == QLatin1String(api))
            return true;
    }
    return false;
}

SandboxAnswer SandboxMerchantCoupons::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request));
}

void SandboxMerchantCoupons::reset()
{
    std::lock_guard lock(m_mutex);
    load();
}

// Used for answers as well as for saved state. It leaves out deleteRefusal, so a client sees the
// refusal only on trying to delete; state() adds it itself. Amounts go out in yuan, 1250 cents as
// 12.5.
QJsonObject SandboxMerchantCoupons::toJson(const Coupon &coupon)
{
    QJsonObject json{{"cardTemplateId", coupon.id},
                     {"name", coupon.name},
                     {"cashTicketCondition", mcouponsYuan(coupon.conditionCents)},
                     {"cashTicketAmt", mcouponsYuan(coupon.amountCents)},
                     {"stock", coupon.stock},
                     {"totalCount", coupon.totalCount},
                     {"userTakeLimit", coupon.userTakeLimit},
                     {"expireDateType", coupon.expireDateType},
                     {"startDate", coupon.startDate},
                     {"expireDate", coupon.expireDate},
                     {"startDayCount", coupon.startDayCount},
                     {"expDayCount", coupon.expDayCount},
                     {"useNotice", coupon.useNotice},
                     {"couponDesc", coupon.couponDesc},
                     {"status", coupon.status},
                     {"settingVersion", coupon.settingVersion},
                     {"version", coupon.version}};
    return json;
}

std::optional<SandboxMerchantCoupons::Coupon> SandboxMerchantCoupons::fromJson(const QJsonObject &json)
{
    Coupon coupon;
    // The id is the one required field: an entry without a positive id is left out by load() and
    // restoreState(), and the others are still read.
    coupon.id = SandboxJsonText::integer(json.value(QStringLiteral("cardTemplateId")), 0);
    if (coupon.id <= 0)
        return std::nullopt;
    const auto number = [&json](const char *key, qint64 otherwise = 0) {
        return SandboxJsonText::integer(json.value(QLatin1String(key)), otherwise);
    };
    coupon.name = json.value(QStringLiteral("name")).toString();
    // An amount that cannot be read becomes 0 here, whereas add() refuses the request for it.
    coupon.conditionCents = mcouponsCents(json.value(QStringLiteral("cashTicketCondition"))).value_or(0);
    coupon.amountCents = mcouponsCents(json.value(QStringLiteral("cashTicketAmt"))).value_or(0);
    coupon.stock = number("stock");
    coupon.totalCount = number("totalCount");
    coupon.userTakeLimit = number("userTakeLimit");
    coupon.expireDateType = number("expireDateType");
    coupon.startDate = number("startDate");
    coupon.expireDate = number("expireDate");
    coupon.startDayCount = number("startDayCount");
    coupon.expDayCount = number("expDayCount");
    coupon.useNotice = json.value(QStringLiteral("useNotice")).toString();
    coupon.couponDesc = json.value(QStringLiteral("couponDesc")).toString();
    // Fixture coupons may leave out status and versions; they then count as valid, at version 1,
    // like a freshly added coupon.
    coupon.status = number("status", kMcouponsStatusValid);
    coupon.settingVersion = number("settingVersion", 1);
    coupon.version = number("version", 1);
    // Stays unset unless a text is given; having a value at all, even an empty one, is what makes
    // remove() refuse.
    if (json.value(QStringLiteral("deleteRefusal")).isString())
        coupon.deleteRefusal = json.value(QStringLiteral("deleteRefusal")).toString();
    return coupon;
}

QJsonObject SandboxMerchantCoupons::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject stores;
    for (auto it = m_stores.begin(); it != m_stores.end(); ++it) {
        QJsonArray coupons;
        for (const Coupon &coupon : it.value()) {
            QJsonObject json = toJson(coupon);
            // Without this the refusal would be lost after a restore, and the coupon would become
            // deletable.
            if (coupon.deleteRefusal)
                json.insert(QStringLiteral("deleteRefusal"), *coupon.deleteRefusal);
            coupons.append(json);
        }
        stores.insert(it.key(), coupons);
    }
    return QJsonObject{{"stores", stores}, {"nextId", m_nextId}, {"nextSync", m_nextSync}};
}

void SandboxMerchantCoupons::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    // A state without a stores object is ignored as a whole, before anything is cleared, so the
    // current coupons and counters stay.
    if (!state.value(QStringLiteral("stores")).isObject())
        return;
    m_stores.clear();
    const QJsonObject stores = state.value(QStringLiteral("stores")).toObject();
    for (auto it = stores.begin(); it != stores.end(); ++it) {
        QList<Coupon> &coupons = m_stores[it.key()];
        for (const QJsonValue &each : it.value().toArray()) {
            if (auto coupon = fromJson(each.toObject()))
                coupons.append(*coupon);
        }
    }
    // Both counters are kept at or above their starting values; a saved nextId of 5 or a missing
    // one gives 61101.
    m_nextId = std::max(kMcouponsFirstNewId, SandboxJsonText::integer(state.value(QStringLiteral("nextId")), kMcouponsFirstNewId));
    m_nextSync = std::max<qint64>(1, SandboxJsonText::integer(state.value(QStringLiteral("nextSync")), 1));
}

std::optional<QJsonObject> SandboxMerchantCoupons::coupon(const QString &storeId, qint64 cardTemplateId) const
{
    std::lock_guard lock(m_mutex);
    // The caller gets a JSON copy made under the lock, not a pointer into the list.
    if (const Coupon *found = find(storeId, cardTemplateId))
        return toJson(*found);
    return std::nullopt;
}

// Returns a pointer into the store's list, or null for an unknown store or id. The caller must
// hold the mutex and stop using the pointer once the list is changed or the lock released.
SandboxMerchantCoupons::Coupon *SandboxMerchantCoupons::find(const QString &store, qint64 id)
{
    auto it = m_stores.find(store);
    if (it == m_stores.end())
        return nullptr;
    for (Coupon &coupon : *it) {
        if (coupon.id == id)
            return &coupon;
    }
    return nullptr;
}

const SandboxMerchantCoupons::Coupon *SandboxMerchantCoupons::find(const QString &store, qint64 id) const
{
    // The other overload only searches and never inserts a store, so calling it from a const
    // method leaves the contents as they are.
    return const_cast<SandboxMerchantCoupons *>(this)->find(store, id);
}

QJsonObject SandboxMerchantCoupons::answerFor(const RequestContext &request)
{
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    // A missing or null param passes as an empty object, and each route then reports what it
    // lacks; another type, such as a list or a text, is refused.
    if (!paramValue.isObject() && !paramValue.isUndefined() && !paramValue.isNull())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    const QJsonObject param = paramValue.toObject();
    // The store the request acts at; merchant or store fields elsewhere in the body are ignored.
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    const QString route = request.routeKey;
    if (route == QLatin1String(ListApi))
        return list(store, param);
    if (route == QLatin1String(DetailApi))
        return detail(store, param);
    // Listing and detail were answered above, so they work without the edit right. The test comes
    // before the routes look at their input, so a request lacking the right learns nothing about
    // the coupon.
    if (!mcouponsStoreHolds(m_fixturesDir, store, kMcouponsEditRight))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("暂无权限,请联系管理员"));
    if (route == QLatin1String(StockApi))
        return changeStock(store, param);
    if (route == QLatin1String(DeleteApi))
        return remove(store, param);
    if (route == QLatin1String(AddApi))
        return add(store, param);
    // Update is the fallback for whatever was not matched above, so a new name in handles() also
    // needs a branch here.
    return update(store, param);
}

QJsonObject SandboxMerchantCoupons::list(const QString &store, const QJsonObject &param) const
{
    // Absent paging means page 1 with 10 rows, but a value that is present and no whole number is
    // refused instead of replaced by the default.
    const auto pageNum = mcouponsWhole(param, "pageNum", 1);
    const auto pageSize = mcouponsWhole(param, "pageSize", 10);
    if (!pageNum || *pageNum < 1 || !pageSize || *pageSize < 1 || *pageSize > 50)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const auto status = mcouponsWhole(param.value(QStringLiteral("queryParameter")).toObject(), "status", kMcouponsStatusValid);
    if (!status || (*status != kMcouponsStatusValid && *status != kMcouponsStatusExpired))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("优惠券状态不正确"));
    std::lock_guard lock(m_mutex);
    QJsonArray rows;
    qint64 total = 0;
    // Position among the matching coupons, not in the whole list: page 2 with size 10 starts at 10
    // and takes matches 10 to 19.
    const qint64 first = (*pageNum - 1) * *pageSize;
    for (const Coupon &coupon : m_stores.value(store)) {
        if (coupon.status != *status)
            continue;
        if (total >= first && total < first + *pageSize)
            rows.append(toJson(coupon));
        // Counting goes on past the page, because totalCount must cover every coupon with the
        // status.
        ++total;
    }
    return SandboxJsonText::success(QJsonObject{{"pageList", rows}, {"pageSize", *pageSize}, {"totalCount", total}, {"pageNum", *pageNum}});
}

QJsonObject SandboxMerchantCoupons::detail(const QString &store, const QJsonObject &param) const
{
    const auto id = mcouponsWhole(param, "cardTemplateId");
    if (!id || *id <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择优惠券"));
    std::lock_guard lock(m_mutex);
    if (const Coupon *found = find(store, *id))
        return SandboxJsonText::success(toJson(*found));
    return SandboxJsonText::error(NotFoundCode, QStringLiteral("优惠券不存在"));
}

QJsonObject SandboxMerchantCoupons::changeStock(const QString &store, const QJsonObject &param)
{
    const auto id = mcouponsWhole(param, "cardTemplateId");
    const auto change = mcouponsWhole(param, "stockChange");
    if (!id || *id <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择优惠券"));
    // Bounding the change in both directions also keeps the sums below small. A change of 0 is
    // accepted and still raises the version.
    if (!change || *change > kMcouponsMostCount || *change < -kMcouponsMostCount)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请输入正确的库存数量"));
    std::lock_guard lock(m_mutex);
    Coupon *found = find(store, *id);
    if (!found)
        return SandboxJsonText::error(NotFoundCode, QStringLiteral("优惠券不存在"));
    if (found->status != kMcouponsStatusValid)
        return SandboxJsonText::error(ExpiredCode, QStringLiteral("优惠券已过期，不能修改库存"));
    // Both results are tested before either is stored, so a refusal changes nothing. With a stock
    // of 5 and a total of 20, a change of -5 leaves 0 and 15, and -6 is refused.
    if (found->stock + *change < 0 || found->totalCount + *change < 0)
        return SandboxJsonText::error(RefusedCode, QStringLiteral("库存不足，不能再减少"));
    if (found->totalCount + *change > kMcouponsMostCount)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("库存数量可设置1到100000000内"));
    // Stock and total move by the same amount, so their difference stays the same.
    found->stock += *change;
    found->totalCount += *change;
    // Only version rises, not settingVersion. Since update() compares both, a stock change still
    // makes an edit based on the earlier data stale.
    ++found->version;
    return SandboxJsonText::success(
        QJsonObject{{"cardTemplateId", found->id}, {"stock", found->stock}, {"totalCount", found->totalCount}, {"version", found->version}});
}

QJsonObject SandboxMerchantCoupons::remove(const QString &store, const QJsonObject &param)
{
    const auto id = mcouponsWhole(param, "cardTemplateId");
    if (!id || *id <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择优惠券"));
    std::lock_guard lock(m_mutex);
    const Coupon *found = find(store, *id);
    if (!found)
        return SandboxJsonText::error(NotFoundCode, QStringLiteral("优惠券不存在"));
    // A refusal is a successful envelope with "success" false and the reason inside, so callers
    // have to read that field and not just the envelope's code.
    if (found->deleteRefusal)
        return SandboxJsonText::success(QJsonObject{{"success", false}, {"reason", *found->deleteRefusal}, {"cardTemplateId", *id}});
    QList<Coupon> &coupons = m_stores[store];
    // Takes out every coupon with this id in the store, should there be duplicates. `found` points
    // into this list and must not be used afterwards.
    coupons.erase(std::remove_if(coupons.begin(), coupons.end(), [&](const Coupon &each) { return each.id == *id; }), coupons.end());
    return SandboxJsonText::success(QJsonObject{{"success", true}, {"reason", QString()}, {"cardTemplateId", *id}});
}

QJsonObject SandboxMerchantCoupons::add(const QString &store, const QJsonObject &param)
{
    // The checks run in a fixed order and the first failure decides the message. No lock is held
    // and no counter has moved yet, so a refused request uses up no id.
    const auto bad = [](const QString &message) { return SandboxJsonText::error(BadRequestCode, message); };
    Coupon coupon;
    coupon.name = param.value(QStringLiteral("name")).toString().trimmed();
    if (coupon.name.isEmpty())
        return bad(QStringLiteral("请输入优惠券名称"));
    const auto condition = mcouponsCents(param.value(QStringLiteral("cashTicketCondition")));
    // A condition of 0 is allowed, but the field must be there; the amount below has to be at
    // least one cent.
    if (!condition || *condition > kMcouponsMostAmountCents)
        return bad(QStringLiteral("金额可设置10000000内"));
    const auto amount = mcouponsCents(param.value(QStringLiteral("cashTicketAmt")));
    if (!amount || *amount < 1 || *amount > kMcouponsMostAmountCents)
        return bad(QStringLiteral("减免金额可设置0.01到10000000内"));
    // The default 0 lies below the minimum, so a missing stock gets the range message. The limit
    // and the expiry type work the same way.
    const auto stock = mcouponsWhole(param, "stock", 0);
    if (!stock || *stock < 1 || *stock > kMcouponsMostCount)
        return bad(QStringLiteral("库存数量可设置1到100000000内"));
    const auto limit = mcouponsWhole(param, "userTakeLimit", 0);
    if (!limit || *limit < 1 || *limit > kMcouponsMostCount)
        return bad(QStringLiteral("限领数量可设置1到100000000内"));
    const auto style = mcouponsWhole(param, "expireDateType", 0);
    if (!style || (*style != 1 && *style != 2))
        return bad(QStringLiteral("请选择有效期类型"));
    coupon.conditionCents = *condition;
    coupon.amountCents = *amount;
    coupon.stock = *stock;
    coupon.totalCount = *stock;
    coupon.userTakeLimit = *limit;
    coupon.expireDateType = *style;
    // Type 1 has a fixed start and end date, type 2 counts days. Only the fields of the chosen
    // type are read; those of the other type are not copied from the request.
    if (*style == 1) {
        const auto start = mcouponsWhole(param, "startDate", 0);
        const auto end = mcouponsWhole(param, "expireDate", 0);
        if (!start || !end || *start <= 0 || *end < *start)
            return bad(QStringLiteral("请选择正确的有效期"));
        coupon.startDate = *start;
        coupon.expireDate = *end;
    } else {
        // The default is -1 because 0 start days is a real choice: an absent startDayCount is
        // refused, while 0 passes.
        const auto startDays = mcouponsWhole(param, "startDayCount", -1);
        const auto validDays = mcouponsWhole(param, "expDayCount", -1);
        if (!startDays || *startDays < 0 || *startDays > kMcouponsMostStartDays)
            return bad(QStringLiteral("领取后生效可设置1000内"));
        if (!validDays || *validDays < 1 || *validDays > kMcouponsMostValidDays)
            return bad(QStringLiteral("领取后有效期可设置1到2000内"));
        coupon.startDayCount = *startDays;
        coupon.expDayCount = *validDays;
    }
    coupon.useNotice = param.value(QStringLiteral("useNotice")).toString();
    coupon.couponDesc = param.value(QStringLiteral("couponDesc")).toString();
    // Dates are milliseconds since the epoch. The clock is consulted only here; later calls go by
    // the stored status. Day-counted coupons always start as valid.
    coupon.status = (*style == 1 && coupon.expireDate < QDateTime::currentMSecsSinceEpoch()) ? kMcouponsStatusExpired
                                                                                            : kMcouponsStatusValid;
    coupon.settingVersion = 1;
    coupon.version = 1;
    std::lock_guard lock(m_mutex);
    // Id and sync code are drawn under the same lock as the insertion, so two concurrent requests
    // cannot get the same ones. Right after load() the first added coupon gets 61101 and sync code
    // 1.
    coupon.id = m_nextId++;
    const qint64 sync = m_nextSync++;
    // New coupons go to the front, so they head the first page; a store not seen before gets its
    // entry here.
    m_stores[store].prepend(coupon);
    return SandboxJsonText::success(QJsonObject{{"syncCode", sync}, {"cardTemplateId", coupon.id}});
}

QJsonObject SandboxMerchantCoupons::update(const QString &store, const QJsonObject &param)
{
    const auto id = mcouponsWhole(param, "cardTemplateId");
    if (!id || *id <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择优惠券"));
    // A missing version reads as 0, which cannot match an added coupon, as those start at 1.
    const auto version = mcouponsWhole(param, "version", 0);
    const auto settingVersion = mcouponsWhole(param, "settingVersion", 0);
    std::lock_guard lock(m_mutex);
    Coupon *found = find(store, *id);
    if (!found)
        return SandboxJsonText::error(NotFoundCode, QStringLiteral("优惠券不存在"));
    // Refuses an edit made on outdated data: if a coupon was read at version 1 and a stock change
    // has since made it 2, an edit sending 1 gets StaleCode. This is tested before the status, so
    // the caller is told to refresh first.
    if (!version || !settingVersion || *version != found->version || *settingVersion != found->settingVersion)
        return SandboxJsonText::error(StaleCode, QStringLiteral("优惠券已被修改，请刷新后重试"));
    if (found->status != kMcouponsStatusValid)
        return SandboxJsonText::error(ExpiredCode, QStringLiteral("优惠券已过期，不能编辑"));
    // The new date is worked out in a local first, so a refused one leaves the coupon as it was.
    // For day-counted coupons a sent expireDate is ignored, and an absent one keeps the old date.
    qint64 expireDate = found->expireDate;
    if (found->expireDateType == 1) {
        const auto end = mcouponsWhole(param, "expireDate", found->expireDate);
        if (!end || *end < found->startDate)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("结束时间不能早于开始时间"));
        expireDate = *end;
    }
    found->expireDate = expireDate;
    // A text replaces the old one, even an empty text, which clears it; an absent field or another
    // type keeps it. Name, amounts and limits in the request are not looked at.
    if (param.value(QStringLiteral("useNotice")).isString())
        found->useNotice = param.value(QStringLiteral("useNotice")).toString();
    if (param.value(QStringLiteral("couponDesc")).isString())
        found->couponDesc = param.value(QStringLiteral("couponDesc")).toString();
    // Both versions rise, so the next edit has to send the new pair. The answer returns only
    // version; settingVersion comes with list or detail.
    ++found->version;
    ++found->settingVersion;
    return SandboxJsonText::success(QJsonObject{{"cardTemplateId", found->id}, {"version", found->version}});
}
