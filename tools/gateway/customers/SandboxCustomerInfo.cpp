/*
 * Serves seven routes about one customer from customer_info.json and keeps the remarks that
 * clients add or delete in memory. answer() normalises the route, finds the customer's number,
 * checks visibility and then, under m_mutex, hands over to the helper of the route. The mutex
 * guards m_fixture, m_remarks and m_nextRemarkId together, because reset() replaces all three
 * while other threads may be answering. Pages other than remarks and addresses come straight from
 * the fixture through perCustomer(). Added remarks are never written back to the file, so reset()
 * returns to the fixture's remarks, while state() and restoreState() carry them elsewhere.
 */
#include "SandboxCustomerInfo.h"

#include "SandboxCustomerBook.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QUrl>

namespace {
const QString kCustInfoZodudPrefix = QStringLiteral("/zodud");

QJsonObject custInfoOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject custInfoError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

// A number sent as a number or as digits; -1 for anything else.
qint64 custInfoNumber(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The round trip through qint64 rejects fractions: 12.0 gives 12, but 12.5 gives -1.
        // Negative whole numbers come back unchanged, so callers that need a positive number test
        // for <= 0 and not for -1.
        return number == double(qint64(number)) ? qint64(number) : -1;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? number : -1;
    }
    return -1;
}

QString custInfoText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Going through qint64 keeps every digit of an id. QString::number on the double itself would
    // turn 1001021 into "1.00102e+06", and cursor comparisons would fail.
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}

// An unreadable file or malformed JSON gives an empty object, which the callers treat as a fixture
// without entries.
QJsonObject custInfoReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Fills "{wid}" in every text of a template.
QJsonValue custInfoFill(const QJsonValue &value, qint64 wid)
{
    // The result stays a text: "{wid}" for customer 1001 becomes "1001", not a number. Object keys
    // are copied without replacement; numbers, booleans and null fall through to the end
    // unchanged.
    if (value.isString())
        return value.toString().replace(QStringLiteral("{wid}"), QString::number(wid));
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &each : value.toArray())
            out.append(custInfoFill(each, wid));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.insert(it.key(), custInfoFill(it.value(), wid));
        return out;
    }
    return value;
}

bool custInfoIsPictureAddress(const QJsonValue &value)
{
    if (!value.isString())
        return false;
    // Strict parsing refuses malformed addresses that the tolerant mode would repair. The scheme
    // and host tests then drop relative paths and schemes such as "file" or "data". The address is
    // not fetched.
    const QUrl url(value.toString(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        && !url.host().isEmpty();
}
} // namespace

SandboxCustomerInfo::SandboxCustomerInfo(QString fixturesDir)
    : m_fixturesDir(std::move(fixturesDir))
{
    load();
}

// Takes no lock itself: the constructor calls it before the object is shared, and reset() calls it
// with m_mutex held. Locking here would block reset() on its own mutex.
void SandboxCustomerInfo::load()
{
    m_fixture = custInfoReadFile(QDir(m_fixturesDir).filePath(QStringLiteral("customer_info.json")));
    m_remarks.clear();
    m_nextRemarkId = 1;
    const QJsonObject remarks = m_fixture.value(QStringLiteral("remarks")).toObject();
    for (auto it = remarks.begin(); it != remarks.end(); ++it) {
        const qint64 wid = it.key().toLongLong();
        QJsonArray list;
        for (const QJsonValue &each : it.value().toArray()) {
            QJsonObject remark = each.toObject();
            // The owner comes from the key of the fixture entry, so each loaded remark carries the
            // same field as one made by addRemark().
            remark.insert(QStringLiteral("customerWid"), wid);
            // Keeps the counter one above the highest id of all customers: ids 4 and 9 leave it at
            // 10. A remark without a usable id contributes 0 and cannot lower it.
            m_nextRemarkId = std::max(m_nextRemarkId, custInfoNumber(remark.value(QStringLiteral("id"))) + 1);
            list.append(remark);
        }
        m_remarks.insert(wid, list);
    }
}

void SandboxCustomerInfo::reset()
{
    std::lock_guard lock(m_mutex);
    load();
}

bool SandboxCustomerInfo::canSee(const QString &fixturesDir, const QString &storeId, const QString &sessionWid, qint64 wid)
{
    // Builds the smallest request the book's rule is given here: the session and the store, placed
    // where a real body has them. No other field of the client's body takes part in the decision.
    RequestContext request;
    request.sessionWid = sessionWid;
    request.json = QJsonObject{{"param", QJsonObject{{"storeId", storeId}}}};
    return SandboxCustomerBook::canSee(fixturesDir, request, wid);
}

bool SandboxCustomerInfo::handles(const QString &routeKey) const
{
    // The slash after the prefix is kept, so the path routes match with or without it. answer()
    // must strip the key in the same way, or a route accepted here would miss its branch there.
    const QString key = routeKey.startsWith(kCustInfoZodudPrefix + QLatin1Char('/'))
        ? routeKey.mid(kCustInfoZodudPrefix.size()) : routeKey;
    return key == QLatin1String(KeyValueApi) || key == QLatin1String(AddressApi) || key == QLatin1String(FigureApi)
        || key == QLatin1String(MembershipRoute) || key == QLatin1String(RemarkListRoute)
        || key == QLatin1String(AddRemarkRoute) || key == QLatin1String(DeleteRemarkRoute);
}

SandboxAnswer SandboxCustomerInfo::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json, request.sessionWid));
}

// Looks up a customer's own entry in a section of the fixture and otherwise fills the section's
// "template". An own entry is returned as it stands, without replacing "{wid}". With neither, the
// result is an empty object. It reads m_fixture, so the caller must hold m_mutex.
QJsonObject SandboxCustomerInfo::perCustomer(const QString &section, qint64 wid) const
{
    const QJsonObject all = m_fixture.value(section).toObject();
    const QJsonValue own = all.value(QString::number(wid));
    if (own.isObject())
        return own.toObject();
    return custInfoFill(all.value(QStringLiteral("template")), wid).toObject();
}

QJsonObject SandboxCustomerInfo::answer(const QString &routeKey, const QJsonObject &body, const QString &sessionWid)
{
    const QString key = routeKey.startsWith(kCustInfoZodudPrefix + QLatin1Char('/'))
        ? routeKey.mid(kCustInfoZodudPrefix.size()) : routeKey;
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // The address and remark routes name the customer "customerWid", the other three "queryWid". A
    // new route has to be put on the right side here, or its number is read as missing and
    // refused.
    const bool byCustomerWid = key == QLatin1String(AddressApi) || key == QLatin1String(RemarkListRoute)
        || key == QLatin1String(AddRemarkRoute) || key == QLatin1String(DeleteRemarkRoute);
    const qint64 wid = custInfoNumber(param.value(byCustomerWid ? QStringLiteral("customerWid") : QStringLiteral("queryWid")));
    // Covers a missing or unreadable number, which arrives as -1, as well as zero and negative
    // ones.
    if (wid <= 0)
        return custInfoError(BadRequestCode, QStringLiteral("参数错误"));
    const QString storeId = custInfoText(param.value(QStringLiteral("storeId")));
    // Runs before any data is read or changed, so all routes share one rule. It uses no member
    // guarded by the mutex, which is why it can come before the lock.
    if (!canSee(m_fixturesDir, storeId, sessionWid, wid))
        return custInfoError(NoRightCode, QStringLiteral("无权查看该客户"));

    // Held until the chosen helper has built its answer. The private helpers rely on this and do
    // not lock; calling remarks() or state() from them would lock the non-recursive mutex twice.
    std::lock_guard lock(m_mutex);
    if (key == QLatin1String(KeyValueApi))
        return custInfoOk(QJsonObject{{"groupInfoList", perCustomer(QStringLiteral("basicInfo"), wid)
                                                           .value(QStringLiteral("groupInfoList"))}});
    if (key == QLatin1String(AddressApi))
        return addresses(wid, param);
    if (key == QLatin1String(FigureApi))
        return custInfoOk(QJsonObject{{"figureInfoList", perCustomer(QStringLiteral("figures"), wid)
                                                             .value(QStringLiteral("figureInfoList"))}});
    if (key == QLatin1String(MembershipRoute))
        return custInfoOk(perCustomer(QStringLiteral("membership"), wid));
    if (key == QLatin1String(RemarkListRoute))
        return remarkList(wid, param);
    if (key == QLatin1String(AddRemarkRoute))
        return addRemark(wid, param, storeId, sessionWid);
    // What remains is the delete route. The method needs a key that handles() accepts, since any
    // other would end here too.
    return deleteRemark(wid, param);
}

QJsonArray SandboxCustomerInfo::addressesOf(qint64 wid) const
{
    // {"count": n} makes n numbered addresses; "list" gives them as they are.
    const QJsonObject entry = perCustomer(QStringLiteral("addresses"), wid);
    if (entry.contains(QStringLiteral("list")))
        return entry.value(QStringLiteral("list")).toArray();
    const QJsonObject pattern = m_fixture.value(QStringLiteral("addressPattern")).toObject();
    QJsonArray list;
    // Without a "count" this is -1, so the loop does not run and the list is empty.
    const qint64 count = custInfoNumber(entry.value(QStringLiteral("count")));
    for (qint64 i = 1; i <= count; ++i) {
        QJsonObject address = pattern;
        // Ids are derived from the customer and position, so they stay the same between requests
        // and can serve as cursors: customer 1001's 21st address is 1001021.
        address.insert(QStringLiteral("id"), wid * 1000 + i);
        address.insert(QStringLiteral("wid"), wid);
        address.insert(QStringLiteral("name"), pattern.value(QStringLiteral("name")).toString().arg(i));
        // The number is padded with zeros to eight digits: customer 1001, address 1 gives 10010001
        // and the phone "13910010001".
        address.insert(QStringLiteral("phone"), QStringLiteral("139%1").arg(wid * 10000 + i, 8, 10, QLatin1Char('0')));
        address.insert(QStringLiteral("address"), pattern.value(QStringLiteral("address")).toString().arg(i));
        address.insert(QStringLiteral("isDefault"), i == 1);
        list.append(address);
    }
    return list;
}

QJsonObject SandboxCustomerInfo::addresses(qint64 wid, const QJsonObject &param) const
{
    const QJsonArray all = addressesOf(wid);
    qint64 size = custInfoNumber(param.value(QStringLiteral("size")));
    // A missing, unreadable or non-positive size becomes 20, and a larger one than 50 is cut to 50
    // instead of refused.
    if (size <= 0)
        size = 20;
    size = std::min<qint64>(size, 50);
    qsizetype from = 0;
    const QString cursor = custInfoText(param.value(QStringLiteral("nextStartCursorId")));
    if (!cursor.isEmpty()) {
        // -1 marks "not found", so an unknown cursor is refused and not mistaken for the first
        // address at 0.
        from = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (custInfoText(all.at(i).toObject().value(QStringLiteral("id"))) == cursor) {
                from = i;
                break;
            }
        }
        if (from < 0)
            return custInfoError(BadRequestCode, QStringLiteral("地址游标无效"));
    }
    QJsonArray page;
    for (qsizetype i = from; i < all.size() && page.size() < size; ++i)
        page.append(all.at(i));
    // The cursor names the first address of the next page, not the last one sent. With 45
    // addresses and size 20, the pages start at 0, 20 and 40; the last holds five, next is 45 and
    // no cursor is sent.
    const qsizetype next = from + page.size();
    QJsonObject data{{"addressList", page}, {"hasNext", next < all.size()}};
    if (next < all.size())
        data.insert(QStringLiteral("nextStartCursorId"), custInfoText(all.at(next).toObject().value(QStringLiteral("id"))));
    return custInfoOk(data);
}

QJsonObject SandboxCustomerInfo::remarkList(qint64 wid, const QJsonObject &param) const
{
    const QJsonArray all = m_remarks.value(wid);
    qint64 pageSize = custInfoNumber(param.value(QStringLiteral("pageSize")));
    if (pageSize <= 0)
        pageSize = 10;
    pageSize = std::min<qint64>(pageSize, 50);
    qint64 pageIndex = custInfoNumber(param.value(QStringLiteral("pageIndex")));
    if (pageIndex <= 0)
        pageIndex = 1;
    QJsonArray page;
    // Page 2 of size 10 over 12 remarks covers indexes 10 and 11. A page beyond the end is an
    // empty list that still reports the full totalCount.
    for (qint64 i = (pageIndex - 1) * pageSize; i < all.size() && page.size() < pageSize; ++i)
        page.append(all.at(i));
    return custInfoOk(QJsonObject{{"pageList", page}, {"pageSize", pageSize}, {"pageNum", pageIndex},
                                  {"totalCount", all.size()}});
}

QJsonObject SandboxCustomerInfo::addRemark(qint64 wid, const QJsonObject &param, const QString &storeId,
                                           const QString &sessionWid)
{
    const QJsonValue word = param.value(QStringLiteral("wordRemark"));
    // A missing text is allowed because pictures alone can make a remark; null or any other type
    // is refused. The pictures below follow the same rule.
    if (!word.isUndefined() && !word.isString())
        return custInfoError(BadRequestCode, QStringLiteral("参数错误"));
    const QString text = word.toString();
    // Counts UTF-16 units of the untrimmed text, so exactly 200 passes and surrounding blanks
    // count.
    if (text.size() > MaxRemarkLength)
        return custInfoError(BadRequestCode, QStringLiteral("备注不能超过%1字").arg(MaxRemarkLength));
    const QJsonValue pictures = param.value(QStringLiteral("pictureRemark"));
    if (!pictures.isUndefined() && !pictures.isArray())
        return custInfoError(BadRequestCode, QStringLiteral("参数错误"));
    const QJsonArray pictureList = pictures.toArray();
    if (pictureList.size() > MaxRemarkPictures)
        return custInfoError(BadRequestCode, QStringLiteral("最多只能上传%1张图片").arg(MaxRemarkPictures));
    for (const QJsonValue &picture : pictureList) {
        if (!custInfoIsPictureAddress(picture))
            return custInfoError(BadRequestCode, QStringLiteral("图片地址无效"));
    }
    // Trimming serves this test alone: blanks without a picture are refused, but blanks beside a
    // picture are stored as sent.
    if (text.trimmed().isEmpty() && pictureList.isEmpty())
        return custInfoError(BadRequestCode, QStringLiteral("备注内容不能为空"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The id is taken after all checks, so a refused remark uses none up. Both times share one
    // clock reading and are equal on a new remark.
    const QJsonObject remark{{"id", m_nextRemarkId++}, {"wordRemark", text}, {"pictureRemark", pictureList},
                             {"updateTime", now}, {"createTime", now}, {"customerWid", wid},
                             {"guiderWid", sessionWid.toLongLong()}, {"storeId", storeId.toLongLong()},
                             {"pid", 3006}};
    // Creates an empty list for a customer's first remark. Prepending keeps the newest-first order
    // that remarkList() pages through without sorting.
    QJsonArray &list = m_remarks[wid];
    list.prepend(remark);
    return custInfoOk(QJsonObject{{"isSuccess", true}});
}

QJsonObject SandboxCustomerInfo::deleteRemark(qint64 wid, const QJsonObject &param)
{
    const qint64 remarkId = custInfoNumber(param.value(QStringLiteral("remarkId")));
    // The search stays within this customer's list, so another customer's remark id ends in the
    // refusal below. The reference makes the removal act on the stored list.
    QJsonArray &list = m_remarks[wid];
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (custInfoNumber(list.at(i).toObject().value(QStringLiteral("id"))) == remarkId) {
            list.removeAt(i);
            return custInfoOk(QJsonObject{{"isSuccess", true}});
        }
    }
    return custInfoError(BadRequestCode, QStringLiteral("备注不存在"));
}

QJsonArray SandboxCustomerInfo::remarks(qint64 wid) const
{
    std::lock_guard lock(m_mutex);
    return m_remarks.value(wid);
}

QJsonObject SandboxCustomerInfo::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject remarks;
    // JSON keys are texts, so the numbers are written as digits and restoreState() parses them
    // back. The counter travels along so that ids continue after a restore.
    for (auto it = m_remarks.begin(); it != m_remarks.end(); ++it)
        remarks.insert(QString::number(it.key()), it.value());
    return {{"remarks", remarks}, {"nextRemarkId", m_nextRemarkId}};
}

void SandboxCustomerInfo::restoreState(const QJsonObject &state)
{
    // A state without "remarks" changes nothing; an empty "remarks" object clears them all.
    if (!state.contains(QStringLiteral("remarks")))
        return;
    std::lock_guard lock(m_mutex);
    m_remarks.clear();
    const QJsonObject remarks = state.value(QStringLiteral("remarks")).toObject();
    for (auto it = remarks.begin(); it != remarks.end(); ++it)
        m_remarks.insert(it.key().toLongLong(), it.value().toArray());
    // A missing or unreadable counter reads as -1 and is raised to 1, the lowest id load() starts
    // from.
    m_nextRemarkId = std::max<qint64>(1, custInfoNumber(state.value(QStringLiteral("nextRemarkId"))));
}
