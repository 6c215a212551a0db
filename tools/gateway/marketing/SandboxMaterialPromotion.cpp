/*
 * Answers the material promotion requests from one JSON fixture that the constructor reads into
 * lists and an id index. claims() decides whether a request belongs here; answer() has answerFor()
 * check session, body and guide identity, in that order, before it picks the method for the route.
 * Those methods filter the rows and cut them to a page with the mp helpers. The finished envelope
 * goes through mpAddressed() last, so the methods may return the gateway address marker as it
 * stands. Nothing writes the fixture data after construction, so it is read without a lock; the
 * mutex guards the poster failure switch alone.
 */
#include "SandboxMaterialPromotion.h"

#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QDir>
#include <QStringList>

namespace {
const QString kMpZodudPrefix = QStringLiteral("/zodud");
// Keys of the fixture materials that describe the sandbox's own bookkeeping, never answered.
const char *const kMpPrivateKeys[] = {"filters", "share", "servicePosters"};

QString mpText(const QJsonObject &object, const char *key)
{
    return SandboxJsonText::text(object.value(QLatin1String(key)));
}

// Rebuilds the value with the marker replaced in every string it holds, calling itself for list
// items and object members. Object keys, numbers, booleans and null come back unchanged.
QJsonValue mpAddressed(const QJsonValue &value, const QString &gateway)
{
    if (value.isString())
        return QString(value.toString()).replace(QString::fromLatin1(SandboxGateway::GatewayAddressMarker), gateway);
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue &each : value.toArray())
            array.append(mpAddressed(each, gateway));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = mpAddressed(it.value(), gateway);
        return object;
    }
    return value;
}

// Whether the value the material has for each entry's field is one of the entry's values.
bool mpMatchesFilters(const QJsonObject &filters, const QJsonArray &queryFilterList)
{
    // Entries are combined with AND, the values inside one entry with OR: for a material whose
    // activityType is "10", an entry listing "10" and "11" passes, and the next entry is then
    // tested. An empty list accepts everything.
    for (const QJsonValue &each : queryFilterList) {
        const QJsonObject entry = each.toObject();
        const QString field = mpText(entry, "fieldName");
        if (field.isEmpty())
            continue;
        QStringList values;
        for (const QJsonValue &value : entry.value(QStringLiteral("valueList")).toArray())
            values.append(SandboxJsonText::text(value));
        // A named field with an empty valueList fails here too, since an empty list contains
        // nothing, so it matches no material.
        if (!values.contains(SandboxJsonText::text(filters.value(field))))
            return false;
    }
    return true;
}

QJsonObject mpPage(const QList<QJsonObject> &rows, const SandboxJsonText::Page &page)
{
    QJsonArray pageList;
    // Page numbers start at 1. With 12 rows and a size of 10, index 2 starts at row 10 and yields
    // rows 10 and 11; index 3 yields an empty pageList, while totalCount stays 12.
    const qint64 start = (page.index - 1) * page.size;
    for (qint64 i = start; i >= 0 && i < rows.size() && i < start + page.size; ++i)
        pageList.append(rows.at(i));
    return {{"pageList", pageList}, {"totalCount", rows.size()}};
}

QJsonObject mpRow(const QJsonObject &material)
{
    QJsonObject row = material;
    for (const char *key : kMpPrivateKeys)
        row.remove(QLatin1String(key));
    return row;
}
} // namespace

SandboxMaterialPromotion::SandboxMaterialPromotion(const QString &fixturesDir)
{
    const QJsonObject fixtures =
        SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("material_promotion.json")));
    for (const QJsonValue &each : fixtures.value(QStringLiteral("materials")).toArray()) {
        const QJsonObject material = each.toObject();
        // The index is taken before the append, when the list size equals the position the
        // material is about to get; swapping the two lines would shift every lookup by one. If an
        // id occurs twice, the hash keeps the later position, while list() still walks both.
        m_byId.insert(mpText(material, "materialId"), m_materials.size());
        m_materials.append(material);
    }
    m_filters = fixtures.value(QStringLiteral("filters")).toObject();
    m_groups = fixtures.value(QStringLiteral("featureArticles")).toArray();
    m_tasks = fixtures.value(QStringLiteral("tasks")).toObject();
}

QString SandboxMaterialPromotion::routeOf(const QString &routeKey)
{
    QString key = routeKey;
    // The slash is part of the test but stays in the key:
    // "/zodud/ec/guideCommon/shareMaterialInfo" becomes "/ec/guideCommon/shareMaterialInfo", and a
    // path starting with "/zodudx" is left alone.
    if (key.startsWith(kMpZodudPrefix + QLatin1Char('/')))
        key = key.mid(kMpZodudPrefix.size());
    if (key.startsWith(QLatin1String("ec/")))
        key.prepend(QLatin1Char('/'));
    return key;
}

bool SandboxMaterialPromotion::handles(const QString &routeKey) const
{
    const QString key = routeOf(routeKey);
    for (const char *route : {ListPath, SharePath, FilterApi, GroupApi, TaskListApi, WaterMarkApi}) {
        if (key == QLatin1String(route))
            return true;
    }
    return false;
}

bool SandboxMaterialPromotion::claims(const RequestContext &request) const
{
    if (!handles(request.routeKey))
        return false;
    // The poster API is shared with the goods share pages and the content library: only the
    // codes the promotion materials carry are this service's.
    if (request.routeKey == QLatin1String(WaterMarkApi)) {
        // Only the start of the code is compared, so "MPWM9999" is claimed even without such a
        // material; waterMark() then answers NoMaterialCode.
        return mpText(request.json.value(QStringLiteral("param")).toObject(), "waterMarkCode")
            .startsWith(QLatin1String(WaterMarkPrefix));
    }
    return true;
}

SandboxAnswer SandboxMaterialPromotion::answer(const RequestContext &request)
{
    QJsonObject envelope = answerFor(request);
    if (!request.gatewayAddress.isEmpty())
        envelope = mpAddressed(envelope, request.gatewayAddress).toObject();
    return SandboxAnswer::json(envelope);
}

void SandboxMaterialPromotion::reset()
{
    std::lock_guard lock(m_mutex);
    m_posterFails = false;
}

void SandboxMaterialPromotion::setPosterFailure(bool fails)
{
    std::lock_guard lock(m_mutex);
    m_posterFails = fails;
}

QJsonObject SandboxMaterialPromotion::answerFor(const RequestContext &request) const
{
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    if (!paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    const QJsonObject param = paramValue.toObject();
    const QString route = routeOf(request.routeKey);

    // The guide a request acts for is the signed-in one: a request naming another guide is
    // refused, whatever the app believes its user to be.
    const bool taskList = route == QLatin1String(TaskListApi);
    // The task list nests the guide, task id and filters one level deeper than the other routes;
    // its paging stays in the outer param.
    const QJsonObject query = taskList ? param.value(QStringLiteral("queryParameter")).toObject() : param;
    const QJsonValue guider = query.value(QStringLiteral("guiderWid"));
    const bool guiderOptional = route == QLatin1String(WaterMarkApi) || route == QLatin1String(FilterApi)
                                || route == QLatin1String(GroupApi);
    // An optional guide is skipped only when the key is absent; a JSON null counts as given and is
    // compared. For the list, share and task routes the comparison is unconditional.
    if ((!guiderOptional || !guider.isUndefined()) && SandboxJsonText::text(guider) != request.sessionWid)
        return SandboxJsonText::error(IdentityRefusedCode, QStringLiteral("导购身份不符"));

    if (route == QLatin1String(FilterApi)) {
        const QString type = mpText(param, "pageType");
        return SandboxJsonText::success(QJsonObject{{"filterList", m_filters.value(type).toArray()}});
    }
    if (route == QLatin1String(GroupApi))
        return groups(param);
    if (route == QLatin1String(ListPath))
        return list(param);
    if (taskList)
        return this->taskList(query, param);
    if (route == QLatin1String(WaterMarkApi))
        return waterMark(param);

    // Only the share route is left at this point. A route added to handles() needs its own branch
    // above, or it would be answered as a share request.
    const auto index = m_byId.constFind(mpText(param, "materialId"));
    if (index == m_byId.constEnd())
        return SandboxJsonText::error(NoMaterialCode, QStringLiteral("素材不存在"));
    return SandboxJsonText::success(m_materials.at(*index).value(QStringLiteral("share")));
}

QJsonObject SandboxMaterialPromotion::list(const QJsonObject &param) const
{
    const auto page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const QString type = mpText(param, "type");
    const QString search = mpText(param, "search").trimmed();
    const QJsonArray filters = param.value(QStringLiteral("queryFilterList")).toArray();
    const QString task = mpText(param, "cyclicQuestId");
    QStringList taskMaterials;
    // An unknown task leaves taskMaterials empty while the task id itself is not, so the
    // membership test below rejects every material and the page is empty. taskList() answers the
    // same case with an error.
    if (!task.isEmpty()) {
        for (const QJsonValue &each : m_tasks.value(task).toObject().value(QStringLiteral("materials")).toArray())
            taskMaterials.append(mpText(each.toObject(), "materialId"));
    }
    QList<QJsonObject> rows;
    for (const QJsonObject &material : m_materials) {
        if (mpText(material, "type") != type)
            continue;
        if (!task.isEmpty() && !taskMaterials.contains(mpText(material, "materialId")))
            continue;
        // The title test is case-sensitive; a search of blanks was trimmed to nothing and
        // restricts nothing.
        if (!search.isEmpty() && !mpText(material, "title").contains(search))
            continue;
        if (!mpMatchesFilters(material.value(QStringLiteral("filters")).toObject(), filters))
            continue;
        rows.append(mpRow(material));
    }
    return SandboxJsonText::success(mpPage(rows, *page));
}

QJsonObject SandboxMaterialPromotion::taskList(const QJsonObject &query, const QJsonObject &param) const
{
    const auto page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    const QJsonValue taskValue = m_tasks.value(mpText(query, "cyclicQuestId"));
    if (!taskValue.isObject())
        return SandboxJsonText::error(NoTaskCode, QStringLiteral("任务不存在"));
    const QJsonObject task = taskValue.toObject();
    const QJsonArray filters = query.value(QStringLiteral("queryFilterList")).toArray();
    QList<QJsonObject> rows;
    for (const QJsonValue &each : task.value(QStringLiteral("materials")).toArray()) {
        const QJsonObject entry = each.toObject();
        const auto index = m_byId.constFind(mpText(entry, "materialId"));
        // Task entries without a fixture material are dropped before paging, so they do not count
        // in totalCount.
        if (index == m_byId.constEnd())
            continue;
        const QJsonObject &material = m_materials.at(*index);
        // The filter object is built with the type as its one field; the material's own filters
        // are not consulted here as they are in list().
        if (!mpMatchesFilters(QJsonObject{{"materialType", material.value(QStringLiteral("type"))}}, filters))
            continue;
        QJsonObject row = mpRow(material);
        row.insert(QStringLiteral("customerDataRange"), task.value(QStringLiteral("customerDataRange")));
        row.insert(QStringLiteral("totalProgressRateDesc"), task.value(QStringLiteral("totalProgressRateDesc")));
        row.insert(QStringLiteral("simpleProgressRateDesc"), entry.value(QStringLiteral("simpleProgressRateDesc")));
        rows.append(row);
    }
    return SandboxJsonText::success(mpPage(rows, *page));
}

QJsonObject SandboxMaterialPromotion::groups(const QJsonObject &param) const
{
    const auto page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    QList<QJsonObject> rows;
    // Other page types still need valid paging and then get a successful, empty page.
    if (mpText(param, "pageType") == QLatin1String("3")) {
        for (const QJsonValue &each : m_groups)
            rows.append(each.toObject());
    }
    return SandboxJsonText::success(mpPage(rows, *page));
}

QJsonObject SandboxMaterialPromotion::waterMark(const QJsonObject &param) const
{
    if (SandboxJsonText::integer(param.value(QStringLiteral("source")), 0) != 9)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    {
        // The lock covers just the read of the switch and is released before the posters are put
        // together. The switch is tested before the code is looked up, so while it is on even an
        // unknown code gets PosterFailedCode.
        std::lock_guard lock(m_mutex);
        if (m_posterFails)
            return SandboxJsonText::error(PosterFailedCode, QStringLiteral("海报生成失败"));
    }
    const QString code = mpText(param, "waterMarkCode");
    // The prefix is cut off by its length, so "MPWM2003" looks up "2003"; comparing the prefix is
    // left to claims().
    const auto index = m_byId.constFind(code.mid(int(qstrlen(WaterMarkPrefix))));
    if (index == m_byId.constEnd())
        return SandboxJsonText::error(NoMaterialCode, QStringLiteral("素材不存在"));
    const QJsonObject &material = m_materials.at(*index);
    // A material without this key gets both posters. "none" gives neither, and a text other than
    // "none" and "both" gives the mini-program pair only.
    const QString kinds = material.value(QStringLiteral("servicePosters")).toString(QStringLiteral("both"));
    const QString download = QString::fromLatin1(SandboxGateway::GatewayAddressMarker)
                             + QString::fromLatin1(SandboxGateway::DownloadPrefix);
    const auto address = [&](const char *file) {
        return download + QLatin1String(file) + QStringLiteral("?code=") + code;
    };
    // All five keys are set up front, so an answer without posters has the same shape with empty
    // texts. h5Url is filled whatever the poster kinds are.
    QJsonObject posters{{"xcxWaterMarkUrl", ""}, {"xcxQrCode", ""}, {"h5WaterMarkUrl", ""}, {"h5QrCode", ""},
                        {"h5Url", mpText(material.value(QStringLiteral("share")).toObject(), "officialAccountUrl")}};
    if (kinds != QLatin1String("none")) {
        posters.insert(QStringLiteral("xcxWaterMarkUrl"), address("mp_poster_xcx.png"));
        posters.insert(QStringLiteral("xcxQrCode"), address("mp_qr_xcx.png"));
    }
    if (kinds == QLatin1String("both")) {
        posters.insert(QStringLiteral("h5WaterMarkUrl"), address("mp_poster_h5.png"));
        posters.insert(QStringLiteral("h5QrCode"), address("mp_qr_h5.png"));
    }
    return SandboxJsonText::success(posters);
}
