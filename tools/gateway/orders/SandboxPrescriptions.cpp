/*
 * Answers four prescription-form APIs out of a JSON fixture held in memory. A request enters
 * through answer(), which hands the JSON body and the signed-in account to answerFor(); that
 * checks session, parameters and rights in this order, then passes on to list(), detail() or
 * review(). Both reads build their form through rowOf(), so a form looks the same in the list, the
 * detail and form(). review() alone changes a form, and reset() brings the fixture's state back.
 * One mutex guards forms, user rights and the review count; the private helpers expect it to be
 * held already and must not lock it again.
 */
#include "SandboxPrescriptions.h"

#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>

#include <algorithm>
#include <limits>

namespace {
const QString kSpFilter = QString::fromLatin1(SandboxPrescriptions::FilterApi);
const QString kSpList = QString::fromLatin1(SandboxPrescriptions::ListApi);
const QString kSpDetail = QString::fromLatin1(SandboxPrescriptions::DetailApi);
const QString kSpReview = QString::fromLatin1(SandboxPrescriptions::ReviewApi);

// Compares whole entries, so a longer code that merely contains the wanted one grants nothing:
// "a#all;b#all" holds "a#all" but not "a". Blanks around an entry and empty entries between
// semicolons do no harm.
bool spHolds(const QString &rights, const char *code)
{
    const QString wanted = QString::fromLatin1(code);
    for (const QString &entry : rights.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.trimmed() == wanted)
            return true;
    }
    return false;
}

qint64 spInt(const QJsonObject &object, const char *key, qint64 otherwise = 0)
{
    return SandboxJsonText::integer(object.value(QLatin1String(key)), otherwise);
}

QString spText(const QJsonObject &object, const char *key)
{
    return SandboxJsonText::text(object.value(QLatin1String(key)));
}

// A status outside 1 to 5 gives an empty name, which the rows then show as an empty value.
QString spStatusName(qint64 status)
{
    switch (status) {
    case 1: return QStringLiteral("待开方");
    case 2: return QStringLiteral("待审核");
    case 3: return QStringLiteral("审核通过");
    case 4: return QStringLiteral("审核拒绝");
    case 5: return QStringLiteral("已关闭");
    default: return QString();
    }
}

// The stores' clocks run on UTC+8.
QString spTimeText(const QString &ms)
{
    // Empty text means the event has not happened and has to stay empty; toLongLong() would turn
    // it into 0 and show 1970.01.01 08:00:00.
    if (ms.isEmpty())
        return QString();
    // The fixed offset keeps the text independent of the time zone of the machine the sandbox runs
    // on.
    return QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), QTimeZone(8 * 3600))
        .toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

QJsonObject spRow(const QString &key, const QString &value, qint64 style, double upSpacing)
{
    return QJsonObject{{"key", key}, {"value", value}, {"style", style}, {"upSpacing", upSpacing}, {"showUnderLine", false}};
}
} // namespace

// The store permission table is read once here and survives reset(); only what load() fills is
// read again. No lock is needed yet, since no other thread can know the object during
// construction.
SandboxPrescriptions::SandboxPrescriptions(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir), m_storeRights(SandboxJsonText::storeRights(fixturesDir))
{
    load();
}

// Takes no lock itself: reset() calls it with m_mutex held, and std::mutex cannot be locked twice
// by one thread. Forms and user rights are cleared before they are filled, so reviews and
// setUserRights() changes are gone afterwards.
void SandboxPrescriptions::load()
{
    m_fixture = SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("prescriptions.json")));
    m_forms.clear();
    for (const QJsonValue &value : m_fixture.value(QStringLiteral("forms")).toArray())
        m_forms.append(value.toObject());
    m_userRights.clear();
    const QJsonObject rights = m_fixture.value(QStringLiteral("rights")).toObject();
    // Flattens store -> wid -> codes into one hash with keys such as "7001/10006". setUserRights()
    // and rightsOf() build the same key, so a change of its form must be made in all three places.
    for (auto store = rights.begin(); store != rights.end(); ++store) {
        const QJsonObject users = store.value().toObject();
        for (auto user = users.begin(); user != users.end(); ++user)
            m_userRights.insert(store.key() + QLatin1Char('/') + user.key(), user.value().toString());
    }
    m_reviewed = 0;
    m_clock.reset();
}

bool SandboxPrescriptions::handles(const QString &routeKey) const
{
    return routeKey == kSpFilter || routeKey == kSpList || routeKey == kSpDetail || routeKey == kSpReview;
}

bool SandboxPrescriptions::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxPrescriptions::answer(const RequestContext &request)
{
    const QJsonObject envelope = answerFor(request.routeKey, request.json, request.sessionWid, &request);
    // Refusals also travel with status 200; the client tells them apart by the code inside the
    // envelope.
    return {200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
}

void SandboxPrescriptions::reset()
{
    std::lock_guard lock(m_mutex);
    load();
}

void SandboxPrescriptions::setUserRights(const QString &storeId, const QString &wid, const QString &codes)
{
    std::lock_guard lock(m_mutex);
    m_userRights.insert(storeId + QLatin1Char('/') + wid, codes);
}

int SandboxPrescriptions::reviewed() const
{
    std::lock_guard lock(m_mutex);
    return m_reviewed;
}

QJsonObject SandboxPrescriptions::form(const QString &id) const
{
    std::lock_guard lock(m_mutex);
    for (const QJsonObject &each : m_forms) {
        // Goes through rowOf(), so the caller gets a copy without the store and patient fields,
        // and changing it does not touch the held form.
        if (spText(each, "id") == id)
            return rowOf(each);
    }
    return {};
}

// Looks in three places and takes the first that applies, without merging them: the user's own
// entry, the request's account rights, the store's table. Call it with m_mutex held.
QString SandboxPrescriptions::rightsOf(const QString &storeId, const QString &wid, const RequestContext *request) const
{
    const QString key = storeId + QLatin1Char('/') + wid;
    const auto it = m_userRights.constFind(key);
    // Tests for the entry's presence, not for its text: a user set to empty codes has no rights at
    // all and does not fall back to the store's.
    if (it != m_userRights.cend())
        return *it;
    if (request && request->stores)
        return request->rightsAt(storeId);
    return m_storeRights.value(storeId);
}

QJsonObject SandboxPrescriptions::answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid,
                                            const RequestContext *request)
{
    if (sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
    const QJsonValue paramValue = body.value(QStringLiteral("param"));
    // A missing or null "param" counts as an empty object and goes on; text, a number or an array
    // is refused.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QJsonObject param = paramValue.toObject();
    const QString storeId = spText(param, "storeId");

    std::lock_guard lock(m_mutex);
    // Answered before the rights check, because the filter tabs need a session only.
    if (api == kSpFilter)
        return SandboxJsonText::success(QJsonObject{{"mainFilter", m_fixture.value(QStringLiteral("filter"))}});

    // The user's rights at the acting store; the operations the client chose to show say nothing.
    const QString rights = rightsOf(storeId, sessionWid, request);
    if (!spHolds(rights, ViewRight))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("您没有查看处方单的权限，请联系管理员"));
    if (api == kSpList)
        return list(param, storeId);

    const QString medicalNo = spText(param, "medicalNo");
    // Iterates by non-const reference because review() writes its decision straight into the
    // element of m_forms.
    for (QJsonObject &each : m_forms) {
        // A form of another store is no form of this one: the same answer as an unknown number.
        if (medicalNo.isEmpty() || spText(each, "id") != medicalNo || spText(each, "storeId") != storeId)
            continue;
        if (api == kSpDetail)
            return SandboxJsonText::success(detail(each));
        // Checked only once the form is found, so a viewer without the review right gets
        // NoFormCode for an unknown number and NoRightCode for an existing one. Whatever API name
        // is left at this point is treated as a review, so a further API needs its own branch
        // above.
        if (!spHolds(rights, ReviewRight))
            return SandboxJsonText::error(NoRightCode, QStringLiteral("您没有审核处方单的权限，请联系管理员"));
        return review(each, param, sessionWid);
    }
    return SandboxJsonText::error(NoFormCode, QStringLiteral("处方单不存在"));
}

// Works on a copy and takes out the store and patient fields, which serve only the service itself;
// detail() therefore reads the patient from the held form. Status name and operations are derived
// from the current status on each call, so they follow a review at once.
QJsonObject SandboxPrescriptions::rowOf(const QJsonObject &f) const
{
    QJsonObject row = f;
    row.remove(QStringLiteral("storeId"));
    row.remove(QStringLiteral("patient"));
    const qint64 status = spInt(f, "medicalStatus");
    row.insert(QStringLiteral("medicalStatusName"), spStatusName(status));
    QJsonArray operations;
    if (status == 2)
        operations.append(QJsonObject{{"uiType", 1},
                                      {"operationType", ReviewOperation},
                                      {"permissionCode", QString::fromLatin1(ReviewRight)},
                                      {"name", QStringLiteral("审核处方")},
                                      {"url", ""},
                                      {"parameter", QJsonObject{}}});
    row.insert(QStringLiteral("operationList"), operations);
    return row;
}

QJsonObject SandboxPrescriptions::list(const QJsonObject &param, const QString &storeId) const
{
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
    const QString bizStore = spText(param, "ecBizStoreId");
    // "0" and an absent value both mean the acting store.
    if (!bizStore.isEmpty() && bizStore != QLatin1String("0") && bizStore != storeId)
        return SandboxJsonText::error(NoRightCode, QStringLiteral("您没有查看该门店处方单的权限"));
    const QJsonValue queryValue = param.value(QStringLiteral("queryParameter"));
    if (!queryValue.isUndefined() && !queryValue.isNull() && !queryValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QJsonObject query = queryValue.toObject();
    // The fallback -1 is also the value of the "all" tab, so an absent status and that tab take
    // the same path.
    const qint64 status = spInt(query, "medicalStatus", -1);
    const QJsonObject time = query.value(QStringLiteral("queryTime")).toObject();
    const qint64 start = spInt(time, "startTime", 0);
    // With no end time the upper bound is the largest qint64, so nothing is cut off. Both bounds
    // are inclusive.
    const qint64 end = spInt(time, "endTime", std::numeric_limits<qint64>::max());
    const qint64 searchType = spInt(query, "searchType", 0);
    const QString keyword = spText(query, "keyword").trimmed();

    QList<QJsonObject> matching;
    for (const QJsonObject &f : m_forms) {
        if (spText(f, "storeId") != storeId)
            continue;
        if (status != -1 && spInt(f, "medicalStatus") != status)
            continue;
        const qint64 created = spInt(f, "createTime");
        if (created < start || created > end)
            continue;
        // A search type other than 1, 2 or 3 with a keyword leaves found false and matches no
        // form, while an empty keyword switches the search off for every type.
        if (searchType != 0 && !keyword.isEmpty()) {
            bool found = false;
            if (searchType == 1)
                found = spText(f, "id") == keyword;
            else if (searchType == 2)
                found = spText(f, "orderNo") == keyword;
            else if (searchType == 3)
                found = spText(f.value(QStringLiteral("verifyResult")).toObject(), "verifyUserName").contains(keyword);
            if (!found)
                continue;
        }
        matching.append(f);
    }
    // Newest first; the stable sort keeps forms with equal creation times in fixture order, so
    // that successive pages neither repeat nor skip one.
    std::stable_sort(matching.begin(), matching.end(), [](const QJsonObject &l, const QJsonObject &r) {
        return spInt(l, "createTime") > spInt(r, "createTime");
    });
    QJsonArray rows;
    // Page numbers start at 1: with 25 matches and size 10, page 3 starts at i = 20 and ends after
    // 24. A page past the end has no rows, yet totalCount still gives all matches.
    for (qint64 i = (page->index - 1) * page->size; i < matching.size() && i < page->index * page->size; ++i)
        rows.append(rowOf(matching.at(int(i))));
    return SandboxJsonText::success(QJsonObject{{"totalCount", matching.size()}, {"pageList", rows}});
}

QJsonObject SandboxPrescriptions::detail(const QJsonObject &f) const
{
    const QJsonObject info = f.value(QStringLiteral("prescriptionInfo")).toObject();
    const QJsonObject verify = f.value(QStringLiteral("verifyResult")).toObject();
    const QJsonObject patient = f.value(QStringLiteral("patient")).toObject();
    const qint64 status = spInt(f, "medicalStatus");
    QJsonArray rows{spRow(QStringLiteral("处方单号"), spText(f, "id"), 0, 0),
                    spRow(QStringLiteral("订单编号"), spText(f, "orderNo"), 0, 0),
                    spRow(QStringLiteral("处方状态"), spStatusName(status), 0, 0),
                    spRow(QStringLiteral("下单时间"), spTimeText(spText(f, "createTime")), 0, 0)};
    // A form still waiting for its prescription (1) has nothing to show here; all other statuses,
    // closed ones included, get these four rows.
    if (status != 1) {
        rows.append(spRow(QStringLiteral("处方编号："), spText(info, "prescriptionNo"), 1, 10));
        rows.append(spRow(QStringLiteral("开方机构："), spText(info, "prescriptionOrg"), 1, 0));
        rows.append(spRow(QStringLiteral("开方时间："), spTimeText(spText(info, "prescriptionTime")), 1, 0));
        rows.append(spRow(QStringLiteral("处方图片"), spText(info, "prescriptionImgUrl"), -1, 0));
    }
    if (status == 3 || status == 4) {
        rows.append(spRow(QStringLiteral("审核人："), spText(verify, "verifyUserName"), 1, 10));
        rows.append(spRow(QStringLiteral("审核时间："), spTimeText(spText(verify, "verifyTime")), 1, 0));
        // The reason row appears only when there is a text, so an approved form shows none.
        if (!spText(verify, "refuseReason").isEmpty())
            rows.append(spRow(QStringLiteral("拒绝原因："), spText(verify, "refuseReason"), 1, 0));
    }
    if (status == 5)
        rows.append(spRow(QStringLiteral("关闭时间："), spTimeText(spText(f, "closeTime")), 1, 10));
    rows.append(spRow(QStringLiteral("处方药品"), QString(), -2, 10));
    rows.append(spRow(QStringLiteral("病症图片"), QString(), -3, 10));
    const QJsonArray medication{
        spRow(QStringLiteral("用药人"), spText(patient, "name"), 0, 10),
        spRow(QStringLiteral("性别"), spText(patient, "sex"), 0, 0),
        spRow(QStringLiteral("年龄"), spText(patient, "age"), 0, 0),
        spRow(QStringLiteral("诊断"), spText(patient, "diagnosis"), 0, 0)};
    return QJsonObject{{"keyvalueData", QJsonObject{{"keyValues", rows}, {"medicationKeyValue", medication}}},
                       {"data", rowOf(f)}};
}

// Expects the caller to have checked the rights and to hold m_mutex; f is the held form itself.
// All checks come before the first write, so a refused review leaves the form and the count as
// they were.
QJsonObject SandboxPrescriptions::review(QJsonObject &f, const QJsonObject &param, const QString &wid)
{
    const QString verifyType = spText(param, "verifyType");
    if (verifyType != QLatin1String("1") && verifyType != QLatin1String("2"))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("审核类型错误"));
    // Makes a decision final: after the first review the status is 3 or 4, so a second one, even
    // with the same verdict, ends here and is not counted.
    if (spInt(f, "medicalStatus") != 2)
        return SandboxJsonText::error(NotReviewableCode, QStringLiteral("该处方单已审核，请刷新后重试"));
    const qint64 status = verifyType == QLatin1String("1") ? 3 : 4;
    // Read once, so the form and its verifyResult carry the same time.
    const QString now = QString::number(m_clock.now());
    f.insert(QStringLiteral("medicalStatus"), status);
    f.insert(QStringLiteral("medicalStatusName"), spStatusName(status));
    f.insert(QStringLiteral("verifyTime"), now);
    // toObject() returns a copy, so the changed object has to be put back into the form below.
    QJsonObject verify = f.value(QStringLiteral("verifyResult")).toObject();
    verify.insert(QStringLiteral("verifyTime"), now);
    verify.insert(QStringLiteral("verifyUserId"), wid);
    // An account without an entry among the fixture's reviewers appears under its wid, so the name
    // is not left blank.
    verify.insert(QStringLiteral("verifyUserName"),
                  m_fixture.value(QStringLiteral("reviewers")).toObject().value(wid).toString(wid));
    verify.insert(QStringLiteral("refuseReason"), QString());
    f.insert(QStringLiteral("verifyResult"), verify);
    ++m_reviewed;
    return SandboxJsonText::success(QJsonObject{{"success", true}});
}
