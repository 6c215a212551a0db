/*
 * Answers the content material API calls and the signed video download from JSON fixtures read
 * once at construction, with collections and test switches kept in memory. claims() decides
 * whether a request belongs here; answer() then passes API calls to answerFor(), which checks
 * session and "param" before choosing a route, and the rest to download(). The list and the share
 * info both build on shown(), which turns a raw fixture material into the row a given user sees.
 * Fixture data stays unchanged after the constructor and is read without a lock. Collections and
 * switches are guarded by m_mutex, which is not recursive, so a caller holding it must not call a
 * method that locks it.
 */
#include "SandboxContentMaterial.h"

#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace {
constexpr qint64 kCmDay = 86400000;
constexpr qint64 kCmHour = 3600000;
// Stands in the fixture text where the signed video address belongs. The sign depends on the
// clock, so the address cannot be stored in the fixture; shown() puts it in for each row.
const QString kCmSignedPlaceholder = QStringLiteral("{{SIGNED_VIDEO}}");

QString cmText(const QJsonObject &object, const char *key)
{
    return SandboxJsonText::text(object.value(QLatin1String(key)));
}

// True for "1" and for "true" in any letter case, with blanks around it allowed. Any other text,
// "yes" included, counts as false.
bool cmFlag(const QJsonValue &value)
{
    const QString text = SandboxJsonText::text(value).trimmed().toLower();
    return text == QLatin1String("1") || text == QLatin1String("true");
}

// Walks arrays and objects to any depth and replaces inside every string value. Object keys,
// numbers, booleans and nulls come back as they were.
QJsonValue cmReplaced(const QJsonValue &value, const QString &from, const QString &to)
{
    if (value.isString())
        return QString(value.toString()).replace(from, to);
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &each : value.toArray())
            array.append(cmReplaced(each, from, to));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // The non-const begin() detaches this implicitly shared copy, so writing through the
        // iterator leaves the caller's value alone.
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = cmReplaced(it.value(), from, to);
        return object;
    }
    return value;
}
} // namespace

SandboxContentMaterial::SandboxContentMaterial(const QString &fixturesDir) : m_fixturesDir(fixturesDir)
{
    const QJsonObject fixtures =
        SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("content_material.json")));
    m_groups = fixtures.value(QStringLiteral("groups")).toArray();
    m_mediaList = fixtures.value(QStringLiteral("mediaList")).toArray();
    m_orderByList = fixtures.value(QStringLiteral("orderByList")).toArray();
    for (const QJsonValue &each : fixtures.value(QStringLiteral("materials")).toArray()) {
        const QJsonObject material = each.toObject();
        // The size before the append is the index the material is about to get, so these two lines
        // must keep their order: the first material maps to 0. With a duplicate id the later
        // material wins the lookup, while both stay in the list.
        m_byId.insert(cmText(material, "id"), m_materials.size());
        m_materials.append(material);
    }
    // Sets the starting values that are not in the fixtures, such as the signed video's suggested
    // name, so a new service and a reset one begin alike.
    reset();
}

bool SandboxContentMaterial::handles(const QString &routeKey) const
{
    for (const char *api : {GroupApi, ListApi, ShareInfoApi, CollectApi, WaterMarkApi}) {
        if (routeKey == QLatin1String(api))
            return true;
    }
    return false;
}

bool SandboxContentMaterial::claims(const RequestContext &request) const
{
    if (request.isApi) {
        // The goods share pages post the same poster API with their own watermark codes (or
        // none); only the codes the materials carry are this service's, the others stay with
        // the fixture file.
        if (request.routeKey == QLatin1String(WaterMarkApi)
            && !cmText(request.json.value(QStringLiteral("param")).toObject(), "waterMarkCode")
                    .startsWith(QLatin1String(MaterialWaterMarkPrefix)))
            return false;
        return handles(request.routeKey);
    }
    const QString prefix = QString::fromLatin1(SandboxGateway::DownloadPrefix);
    if (request.method != QLatin1String("GET") || !request.path.startsWith(prefix))
        return false;
    const QString name = request.path.mid(prefix.size());
    std::lock_guard lock(m_mutex);
    // The file set to fail is claimed too, whatever its name, so that download() gets to answer it
    // with the error. The empty check keeps a request for the bare prefix from matching while the
    // switch is off.
    return name == QLatin1String(SignedVideo) || (!m_failingDownload.isEmpty() && name == m_failingDownload);
}

SandboxAnswer SandboxContentMaterial::answer(const RequestContext &request)
{
    if (!request.isApi)
        return download(request);
    QJsonObject envelope = answerFor(request);
    // Addresses are built with a marker and get the real gateway address here, in one pass over
    // the whole envelope. If the request carries no gateway address, the markers stay in the
    // answer.
    if (!request.gatewayAddress.isEmpty()) {
        envelope = cmReplaced(envelope, QString::fromLatin1(SandboxGateway::GatewayAddressMarker), request.gatewayAddress)
                       .toObject();
    }
    return SandboxAnswer::json(envelope);
}

void SandboxContentMaterial::reset()
{
    m_clock.reset();
    std::lock_guard lock(m_mutex);
    m_collectors.clear();
    m_posterFails = false;
    m_posterFailBizId.clear();
    // Emptying the set also releases poster requests still waiting in waterMark(). They finish
    // after the reset and so count towards the new postersAnswered() total.
    m_heldPosters.clear();
    m_postersAnswered = 0;
    m_failingDownload.clear();
    m_signedVideoName = QStringLiteral("素材视频.mp4");
}

void SandboxContentMaterial::setPosterFailure(bool fails)
{
    std::lock_guard lock(m_mutex);
    m_posterFails = fails;
}

void SandboxContentMaterial::setPosterFailureForBizId(const QString &bizId)
{
    std::lock_guard lock(m_mutex);
    m_posterFailBizId = bizId;
}

// waterMark() polls this set, so a release takes effect at the waiting request's next check.
// Requests without "posterModeType" are not held, even with the same bizId.
void SandboxContentMaterial::setPosterHeld(const QString &bizId, bool held)
{
    std::lock_guard lock(m_mutex);
    if (held)
        m_heldPosters.insert(bizId);
    else
        m_heldPosters.remove(bizId);
}

int SandboxContentMaterial::postersAnswered() const
{
    std::lock_guard lock(m_mutex);
    return m_postersAnswered;
}

void SandboxContentMaterial::setFailingDownload(const QString &fileName)
{
    std::lock_guard lock(m_mutex);
    m_failingDownload = fileName;
}

void SandboxContentMaterial::setSignedVideoName(const QString &name)
{
    std::lock_guard lock(m_mutex);
    m_signedVideoName = name;
}

QString SandboxContentMaterial::signedVideoName() const
{
    std::lock_guard lock(m_mutex);
    return m_signedVideoName;
}

void SandboxContentMaterial::setNow(qint64 ms) { m_clock.setNow(ms); }
qint64 SandboxContentMaterial::now() const { return m_clock.now(); }

// The one place that builds the sign: signedVideoAddress() writes it and download() compares
// against it. Changing the order, the separator or the hash makes addresses already handed out
// fail the check.
QString SandboxContentMaterial::signFor(const QString &fileName, qint64 expires)
{
    const QByteArray text = (fileName + QLatin1Char(':') + QString::number(expires) + QLatin1Char(':')
                             + QString::fromLatin1(SignSecret))
                                .toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

QString SandboxContentMaterial::signedVideoAddress(const QString &gatewayAddress) const
{
    // The clock runs in milliseconds and the address carries whole seconds, rounded down: a clock
    // at 1700000000500 gives 1700086400, one day later.
    const qint64 expires = (m_clock.now() + kCmDay) / 1000;
    const QString name = QString::fromLatin1(SignedVideo);
    // The arg() overload with several arguments fills all places in one pass, so a percent sign
    // inside the gateway address is not taken for another placeholder.
    return QStringLiteral("%1%2%3?sign=%4&expires=%5")
        .arg(gatewayAddress, QString::fromLatin1(SandboxGateway::DownloadPrefix), name, signFor(name, expires),
             QString::number(expires));
}

bool SandboxContentMaterial::isCollected(const QString &wid, const QString &materialId) const
{
    std::lock_guard lock(m_mutex);
    // value() yields an empty set for a material nobody has collected and adds no entry, which
    // operator[] would do.
    return m_collectors.value(materialId).contains(wid);
}

qint64 SandboxContentMaterial::collectNum(const QString &materialId) const
{
    const auto index = m_byId.constFind(materialId);
    if (index == m_byId.constEnd())
        return 0;
    // The lookup above needs no lock because the index is fixed after construction; the lock is
    // for the collectors that collectNumLocked() reads.
    std::lock_guard lock(m_mutex);
    return collectNumLocked(m_materials.at(*index));
}

QStringList SandboxContentMaterial::materialIds() const
{
    QStringList ids;
    for (const QJsonObject &material : m_materials)
        ids.append(cmText(material, "id"));
    return ids;
}

// The caller must hold m_mutex. The result is the fixture's count plus the users collecting now:
// 12 in the fixture and 3 users give 15.
qint64 SandboxContentMaterial::collectNumLocked(const QJsonObject &material) const
{
    return SandboxJsonText::integer(material.value(QStringLiteral("collectNum")), 0)
        + m_collectors.value(cmText(material, "id")).size();
}

qint64 SandboxContentMaterial::publishTime(const QJsonObject &material) const
{
    // An hour before the anchor, so that today's material is already published.
    return m_clock.anchor() - SandboxJsonText::integer(material.value(QStringLiteral("daysAgo")), 0) * kCmDay - kCmHour;
}

QJsonObject SandboxContentMaterial::answerFor(const RequestContext &request)
{
    // The session is checked first, so a request without one gets NoSessionCode even if its
    // "param" is malformed too.
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    if (!paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    const QJsonObject param = paramValue.toObject();
    const QString route = request.routeKey;

    if (route == QLatin1String(GroupApi))
        return SandboxJsonText::success(m_groups);
    if (route == QLatin1String(ListApi))
        return list(param, request);
    if (route == QLatin1String(WaterMarkApi))
        return waterMark(param, request);

    // The two routes left both name a material, so they share this check, and collect() relies on
    // it for a known id. Since collect() is the fall-through, a route added to handles() needs its
    // own branch above, or it would be treated as a collect request.
    const auto index = m_byId.constFind(cmText(param, "materialId"));
    if (index == m_byId.constEnd())
        return SandboxJsonText::error(NoMaterialCode, QStringLiteral("素材不存在"));
    if (route == QLatin1String(ShareInfoApi))
        return SandboxJsonText::success(shareInfo(m_materials.at(*index), request));
    return collect(param, request.sessionWid);
}

QJsonObject SandboxContentMaterial::shown(const QJsonObject &material, const QString &wid,
                                          const RequestContext &request) const
{
    QJsonObject row = material;
    // These keys serve the filters, the publish date and the share info, and are not part of the
    // row. Code that needs them must read the raw material, as shareInfo() does for "bizId" and
    // the activity fields.
    for (const char *key : {"group", "daysAgo", "bizId", "related", "activityId", "activityType"})
        row.remove(QLatin1String(key));
    const qint64 published = publishTime(material);
    // The text is in the machine's local time zone, so the same publish time can read differently
    // on another host.
    row.insert(QStringLiteral("dateDesc"), QDateTime::fromMSecsSinceEpoch(published).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // Type 2 is video; a material without a numeric media type therefore counts as a photo.
    row.insert(QStringLiteral("isPhoto"), material.value(QStringLiteral("mediaType")).toInteger() != 2);
    row.insert(QStringLiteral("relatedGoodsType"), material.value(QStringLiteral("relatedGoodsType")).toInteger(1));
    row.insert(QStringLiteral("waterMarkCode"), QLatin1String(MaterialWaterMarkPrefix) + cmText(material, "id"));
    row.insert(QStringLiteral("scene"), material.value(QStringLiteral("relatedType")).toInteger() == 1
                                            ? QStringLiteral("goods_material")
                                            : QStringLiteral("activity_material"));
    // Both class ids come from the group: group 3001 gives "3001" and "sub3001".
    row.insert(QStringLiteral("extendMap"), QJsonObject{{"1st_classid", cmText(material, "group")},
                                                        {"2nd_classid", QStringLiteral("sub") + cmText(material, "group")}});
    if (material.contains(QStringLiteral("linkDataVo"))) {
        QJsonObject link = material.value(QStringLiteral("linkDataVo")).toObject();
        for (const char *key : {"startInDays", "endInDays"}) {
            if (!link.contains(QLatin1String(key)))
                continue;
            // The fixture stores activity dates as day offsets, so they move with the clock's
            // anchor. take() removes the offset as it reads it, and the absolute time goes in
            // under the public name: "endInDays" 5 becomes the anchor plus 432000000 ms. A missing
            // offset leaves that date out.
            const qint64 days = link.take(QLatin1String(key)).toInteger();
            link.insert(QLatin1String(key[0] == 's' ? "startDate" : "endDate"), double(m_clock.anchor() + days * kCmDay));
        }
        row.insert(QStringLiteral("linkDataVo"), link);
    }
    {
        // Count and flag are read under one lock so that they describe the same moment; otherwise
        // a collect in between could show a count without its user.
        std::lock_guard lock(m_mutex);
        row.insert(QStringLiteral("collectNum"), collectNumLocked(material));
        row.insert(QStringLiteral("isCollected"), m_collectors.value(cmText(material, "id")).contains(wid));
    }
    // The placeholder is replaced wherever it occurs in the row. Without a gateway address the
    // marker takes its place, which leaves the host open while the sign is already complete.
    return cmReplaced(row, kCmSignedPlaceholder, signedVideoAddress(request.gatewayAddress.isEmpty()
                                                                        ? QString::fromLatin1(SandboxGateway::GatewayAddressMarker)
                                                                        : request.gatewayAddress))
        .toObject();
}

QJsonObject SandboxContentMaterial::list(const QJsonObject &param, const RequestContext &request) const
{
    QJsonObject paging = param;
    // "pageNum" is accepted as another name for "pageIndex"; if both are sent, "pageIndex" wins.
    if (!paging.contains(QStringLiteral("pageIndex")) && paging.contains(QStringLiteral("pageNum")))
        paging.insert(QStringLiteral("pageIndex"), paging.value(QStringLiteral("pageNum")));
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(paging);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const QJsonValue queryValue = param.value(QStringLiteral("queryParameter"));
    // A missing or null "queryParameter" means no filter, since toObject() then gives an empty
    // object. Any other type that is not an object is refused.
    if (!queryValue.isUndefined() && !queryValue.isNull() && !queryValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("查询条件格式不正确"));
    const QJsonObject query = queryValue.toObject();

    const QString group = cmText(query, "customClassifyId");
    const QString search = query.value(QStringLiteral("search")).toString().trimmed();
    // The time bounds are kept as raw values because they apply only when they are JSON numbers; a
    // bound sent as text is ignored by the isDouble() checks below.
    const QJsonValue start = query.value(QStringLiteral("startTime"));
    const QJsonValue end = query.value(QStringLiteral("endTime"));
    QSet<qint64> mediaTypes;
    for (const QJsonValue &code : query.value(QStringLiteral("mediaTypeList")).toArray())
        mediaTypes.insert(SandboxJsonText::integer(code, 0));
    const QString relatedDataId = cmText(query, "relatedDataId");
    const qint64 orderBy = SandboxJsonText::integer(query.value(QStringLiteral("orderBy")), 1);

    QList<QJsonObject> matches;
    // A material must pass every filter that is set. Matches are collected in fixture order, which
    // the sorting below builds on.
    for (const QJsonObject &material : m_materials) {
        const qint64 published = publishTime(material);
        if (!group.isEmpty() && cmText(material, "group") != group)
            continue;
        if (!search.isEmpty() && !cmText(material, "title").contains(search, Qt::CaseInsensitive)
            && !cmText(material, "shareContent").contains(search, Qt::CaseInsensitive))
            continue;
        if (start.isDouble() && published < qint64(start.toDouble()))
            continue;
        if (end.isDouble() && published > qint64(end.toDouble()))
            continue;
        if (!mediaTypes.isEmpty() && !mediaTypes.contains(material.value(QStringLiteral("mediaType")).toInteger()))
            continue;
        if (!relatedDataId.isEmpty()
            && material.value(QStringLiteral("related")).toObject().value(QStringLiteral("relatedDataId")).toString() != relatedDataId)
            continue;
        matches.append(material);
    }
    // Any other order code leaves the fixture order, newest first, as it is. The sort is stable,
    // so materials with equal counts also keep that order.
    if (orderBy == 2 || orderBy == 3) {
        const char *key = orderBy == 2 ? "shareNum" : "collectNum";
        // Held for the whole sort: collectNumLocked() needs it, and counts changing midway would
        // give the sort an inconsistent comparison. It must be released before the rows are built,
        // because shown() locks the same mutex.
        std::lock_guard lock(m_mutex);
        std::stable_sort(matches.begin(), matches.end(), [this, key, orderBy](const QJsonObject &a, const QJsonObject &b) {
            const qint64 left = orderBy == 3 ? collectNumLocked(a) : a.value(QLatin1String(key)).toInteger();
            const qint64 right = orderBy == 3 ? collectNumLocked(b) : b.value(QLatin1String(key)).toInteger();
            return left > right;
        });
    }

    QJsonArray rows;
    // Pages count from 1: page 3 of size 10 starts at index 20, and with 24 matches it holds 4
    // rows. A page past the end gives no rows, while "totalCount" still covers all matches.
    const qint64 from = (page->index - 1) * page->size;
    for (qint64 i = from; i < qMin<qint64>(matches.size(), from + page->size); ++i)
        rows.append(shown(matches.at(i), request.sessionWid, request));
    return SandboxJsonText::success(QJsonObject{
        {"pageList", QJsonObject{{"pageList", rows}, {"totalCount", matches.size()}, {"pageNum", page->index}, {"pageSize", page->size}}},
        {"mediaList", m_mediaList},
        {"orderByList", m_orderByList}});
}

QJsonObject SandboxContentMaterial::shareInfo(const QJsonObject &material, const RequestContext &request) const
{
    // Starting from the shown row gives the share the same signed video address form, scene and
    // watermark code as the list.
    const QJsonObject row = shown(material, request.sessionWid, request);
    const bool video = row.value(QStringLiteral("mediaType")).toInteger() == 2;
    const bool moreGoods = row.value(QStringLiteral("relatedGoodsType")).toInteger() == 2;
    QJsonArray pictures;
    QJsonArray videos;
    // One of the two lists stays empty: a video material fills the videos from "url", any other
    // fills the pictures from "coverPicUrl".
    for (const QJsonValue &each : row.value(QStringLiteral("mediaList")).toArray()) {
        const QJsonObject media = each.toObject();
        if (video)
            videos.append(media.value(QStringLiteral("url")));
        else
            pictures.append(media.value(QStringLiteral("coverPicUrl")));
    }
    // A material without a link gives an empty object here, so "styleType" falls back to "1".
    // "needPoster" tests for the key itself and is also false for a material on several goods,
    // whose entries are listed separately.
    const QJsonObject link = row.value(QStringLiteral("linkDataVo")).toObject();
    QJsonObject info{{"picUrlList", pictures},
                     {"videoUrlList", videos},
                     {"mediaType", row.value(QStringLiteral("mediaType"))},
                     {"shareContent", row.value(QStringLiteral("shareContent"))},
                     {"needPoster", row.contains(QStringLiteral("linkDataVo")) && !moreGoods},
                     {"scene", row.value(QStringLiteral("scene"))},
                     {"waterMarkCode", row.value(QStringLiteral("waterMarkCode"))},
                     {"bizId", cmText(material, "bizId")},
                     {"activityType", material.value(QStringLiteral("activityType")).toInteger()},
                     {"activityId", cmText(material, "activityId")},
                     {"extendMap", row.value(QStringLiteral("extendMap"))},
                     {"posterModeType", 1},
                     {"styleType", link.value(QStringLiteral("styleType")).toString(QStringLiteral("1"))}};
    if (moreGoods) {
        QJsonArray goods;
        for (const QJsonValue &each : row.value(QStringLiteral("linkDataList")).toArray()) {
            const QJsonObject entry = each.toObject();
            goods.append(QJsonObject{{"bizId", cmText(entry, "bizId")},
                                     {"picType", cmText(entry, "picType")},
                                     {"styleType", cmText(entry, "styleType")},
                                     {"picUrl", entry.value(QStringLiteral("picUrl"))}});
        }
        info.insert(QStringLiteral("linkDataList"), goods);
    }
    return info;
}

QJsonObject SandboxContentMaterial::collect(const QJsonObject &param, const QString &wid)
{
    const QString id = cmText(param, "materialId");
    const QJsonValue state = param.value(QStringLiteral("isCollected"));
    // A missing state is refused because cmFlag() would read it as false and silently remove the
    // collection.
    if (state.isUndefined() || state.isNull())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("收藏状态缺失"));
    const bool collected = cmFlag(state);
    // The request carries the new state and is no toggle, and the collectors are a set, so
    // repeating it changes nothing. The lock lasts to the return, so the count includes this
    // change.
    std::lock_guard lock(m_mutex);
    if (collected)
        m_collectors[id].insert(wid);
    else
        m_collectors[id].remove(wid);
    // value() would give 0, the first material, for an unknown id; the check in answerFor() rules
    // that out.
    return SandboxJsonText::success(QJsonObject{{"materialId", id},
                                                {"isCollected", collected},
                                                {"collectNum", collectNumLocked(m_materials.at(m_byId.value(id)))}});
}

QJsonObject SandboxContentMaterial::waterMark(const QJsonObject &param, const RequestContext &request)
{
    if (SandboxJsonText::integer(param.value(QStringLiteral("source")), 0) != 9 || cmText(param, "waterMarkCode").isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("海报参数不正确"));
    const QJsonValue guider = param.value(QStringLiteral("guiderWid"));
    // "guiderWid" may be left out, but if it is given it has to match the session's own wid.
    if (!guider.isUndefined() && !guider.isNull() && SandboxJsonText::text(guider) != request.sessionWid)
        return SandboxJsonText::error(IdentityRefusedCode, QStringLiteral("无权生成该导购的海报"));

    // The presence of "posterModeType" decides, not its value. The hold and the failure by bizId
    // apply to these requests alone.
    const bool goodsEntry = param.contains(QStringLiteral("posterModeType"));
    const QString bizId = cmText(param, "bizId");
    // Locks for one look at a time, so the mutex is free during the pause and setPosterHeld() or
    // reset() can release the poster.
    const auto held = [this, goodsEntry, &bizId] {
        std::lock_guard lock(m_mutex);
        return goodsEntry && m_heldPosters.contains(bizId);
    };
    // A held poster waits on the worker thread; the gateway's stop ends the wait.
    while (held()) {
        // pause() returning true ends the wait with an error, and so does a request without a
        // pause function, which would otherwise spin. These answers return before the counter and
        // are not counted.
        if (!request.pause || request.pause(10))
            return SandboxJsonText::error(PosterFailedCode, QStringLiteral("海报生成失败"));
    }
    bool fails = false;
    {
        std::lock_guard lock(m_mutex);
        // Failed posters count as answered too. The failure switches are read after the wait, so
        // one set while a poster is held still applies to it. An empty m_posterFailBizId means
        // off; without that check, a request lacking a bizId would match it.
        ++m_postersAnswered;
        fails = m_posterFails || (goodsEntry && !m_posterFailBizId.isEmpty() && bizId == m_posterFailBizId);
    }
    if (fails)
        return SandboxJsonText::error(PosterFailedCode, QStringLiteral("海报生成失败"));

    // The marker is written even when the request has a gateway address; answer() replaces it
    // afterwards.
    const QString base = QString::fromLatin1(SandboxGateway::GatewayAddressMarker) + QLatin1String(SandboxGateway::DownloadPrefix);
    const QString code = QStringLiteral("code=") + cmText(param, "waterMarkCode");
    // For goods 80052 and code CMWM5005 the address ends in
    // "cm_poster_goods.png?bizId=80052&code=CMWM5005".
    if (goodsEntry) {
        return SandboxJsonText::success(QJsonObject{
            {"xcxWaterMarkUrl", base + QStringLiteral("cm_poster_goods.png?bizId=") + bizId + QLatin1Char('&') + code},
            {"h5WaterMarkUrl", QJsonValue::Null}});
    }
    return SandboxJsonText::success(QJsonObject{{"xcxWaterMarkUrl", base + QStringLiteral("cm_poster_xcx.png?") + code},
                                                {"h5WaterMarkUrl", base + QStringLiteral("cm_poster_h5.png?") + code}});
}

SandboxAnswer SandboxContentMaterial::download(const RequestContext &request) const
{
    const QString name = request.path.mid(int(qstrlen(SandboxGateway::DownloadPrefix)));
    QString failing;
    QString suggested;
    {
        // The switches are copied under the lock, so the file is read without holding up other
        // requests.
        std::lock_guard lock(m_mutex);
        failing = m_failingDownload;
        suggested = m_signedVideoName;
    }
    // Comes before the sign check, so the file set to fail answers 500 even for an address without
    // a valid sign.
    if (!failing.isEmpty() && name == failing)
        return {500, QByteArrayLiteral("download failed"), QByteArrayLiteral("text/plain")};
    // "expires" is in seconds and the clock in milliseconds, hence the factor; an expiry equal to
    // the clock still passes. A missing "expires" reads as 0, which is long past for a present-day
    // clock. The sign is computed again from the requested name and the parsed number, so changing
    // either one in the address gives 403.
    const bool ok = request.query.value(QStringLiteral("expires")).toLongLong() * 1000 >= m_clock.now()
        && request.query.value(QStringLiteral("sign"))
               == signFor(name, request.query.value(QStringLiteral("expires")).toLongLong());
    if (!ok)
        return {403, QByteArrayLiteral("sign refused"), QByteArrayLiteral("text/plain")};
    QFile file(QDir(m_fixturesDir).filePath(QStringLiteral("files/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {404, QByteArrayLiteral("no such file"), QByteArrayLiteral("text/plain")};
    SandboxAnswer answer{200, file.readAll(), QByteArrayLiteral("video/mp4")};
    // The suggested name is independent of the requested file name. It goes out as UTF-8 bytes,
    // which the default name with its Chinese characters needs.
    answer.headers.append({QByteArrayLiteral("Content-Disposition"),
                           QByteArrayLiteral("attachment; filename=\"") + suggested.toUtf8() + '"'});
    return answer;
}
