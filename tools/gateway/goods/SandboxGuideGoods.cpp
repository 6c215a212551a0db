/*
 * Answers the two guide goods routes from one fixture that is read at construction and not changed
 * afterwards, so the const methods share it without a lock. A request's route is brought to one
 * form, then its "param" goes either to the list or to the share record. The list narrows a copy
 * of the goods step by step (task, key, id, filters), sorts what is left and cuts out one page.
 * The share record looks up a single goods and builds its addresses and pictures around the id.
 */
#include "SandboxGuideGoods.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>

namespace {
// Brings a route key to the form of ListRoute and ShareRoute, so that "/zodud/ec/guideGoods/x",
// "ec/guideGoods/x" and "/ec/guideGoods/x" compare equal.
QString guideGoodsRoute(const QString &routeKey)
{
    // The prefix is tested with its closing slash, but mid(6) drops just the six characters before
    // that slash, which then starts the remaining path.
    QString key = routeKey;
    if (key.startsWith(QLatin1String("/zodud/")))
        key = key.mid(6);
    if (!key.startsWith(QLatin1Char('/')))
        key.prepend(QLatin1Char('/'));
    return key;
}

// True when each condition finds a filter of the goods with the same type and the same id; both
// must agree within one filter. The "parentId" of a condition plays no part, and no conditions at
// all match any goods.
bool guideGoodsMatchesFilters(const QJsonObject &goods, const QJsonArray &conditions)
{
    const QJsonArray filters = goods.value(QStringLiteral("filters")).toArray();
    for (const QJsonValue &condition : conditions) {
        const QJsonObject wanted = condition.toObject();
        // The fallbacks differ on purpose: a missing number reads as -1 in the condition and as -2
        // in the goods' filter, so two missing values do not count as a match.
        const qint64 type = SandboxJsonText::integer(wanted.value(QStringLiteral("filterType")), -1);
        const qint64 id = SandboxJsonText::integer(wanted.value(QStringLiteral("filterId")), -1);
        const bool found = std::any_of(filters.begin(), filters.end(), [type, id](const QJsonValue &filter) {
            const QJsonObject own = filter.toObject();
            return SandboxJsonText::integer(own.value(QStringLiteral("filterType")), -2) == type
                   && SandboxJsonText::integer(own.value(QStringLiteral("filterId")), -2) == id;
        });
        if (!found)
            return false;
    }
    return true;
}
} // namespace

struct SandboxGuideGoods::Private
{
    QJsonArray categoryList;
    QList<QJsonObject> goods;
    QJsonObject tasks;
    QJsonObject share;

    // Scans the goods in fixture order and returns a copy of the first row with this id, or
    // nullopt.
    std::optional<QJsonObject> goodsById(qint64 goodsId) const
    {
        for (const QJsonObject &row : goods) {
            if (SandboxJsonText::integer(row.value(QStringLiteral("goodsId")), 0) == goodsId)
                return row;
        }
        return std::nullopt;
    }
};

SandboxGuideGoods::SandboxGuideGoods(const QString &fixturesDir) : d(std::make_unique<Private>())
{
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_goods.json")));
    d->categoryList = fixture.value(QStringLiteral("categoryList")).toArray();
    for (const QJsonValue &row : fixture.value(QStringLiteral("goods")).toArray())
        d->goods.append(row.toObject());
    d->tasks = fixture.value(QStringLiteral("tasks")).toObject();
    d->share = fixture.value(QStringLiteral("share")).toObject();
}

SandboxGuideGoods::~SandboxGuideGoods() = default;

bool SandboxGuideGoods::handles(const QString &routeKey) const
{
    const QString key = guideGoodsRoute(routeKey);
    return key == QLatin1String(ListRoute) || key == QLatin1String(ShareRoute);
}

// Whatever is not the list route is answered as a share request, so handles() must have accepted
// the key before. A missing "param" becomes an empty object. The gateway address is passed on here
// because the envelopes still hold its placeholder.
SandboxAnswer SandboxGuideGoods::answer(const RequestContext &request)
{
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    const QJsonObject envelope = guideGoodsRoute(request.routeKey) == QLatin1String(ListRoute) ? list(param) : shareInfo(param);
    return {200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
}

QJsonObject SandboxGuideGoods::list(const QJsonObject &param) const
{
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数有误"));
    // A working copy: the filters and sorts below change this list and leave the fixture's goods
    // as they are for the next request.
    QList<QJsonObject> rows = d->goods;
    QString progress;
    if (param.contains(QStringLiteral("cyclicQuestId"))) {
        const QString quest = SandboxJsonText::text(param.value(QStringLiteral("cyclicQuestId")));
        const QJsonObject task = d->tasks.value(quest).toObject();
        // An unknown task and a task with an empty record look the same here, and both are
        // refused.
        if (task.isEmpty())
            return SandboxJsonText::error(NoTaskCode, QStringLiteral("任务不存在"));
        // The rows now follow the order of the task's id list, not the fixture's, and ids without
        // a goods row are skipped.
        QList<QJsonObject> ofTask;
        for (const QJsonValue &id : task.value(QStringLiteral("goods")).toArray()) {
            if (const std::optional<QJsonObject> row = d->goodsById(SandboxJsonText::integer(id, 0)))
                ofTask.append(*row);
        }
        rows = ofTask;
        progress = task.value(QStringLiteral("progress")).toString();
    }
    // Keeps the rows that pass the test. It works on "rows" by reference, so successive calls add
    // up: a row must pass all the filters that the request brings.
    const auto keep = [&rows](const std::function<bool(const QJsonObject &)> &test) {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&test](const QJsonObject &row) { return !test(row); }),
                   rows.end());
    };
    // A present "searchKey" wins and "scanKey" is then not looked at. An empty key has to be ruled
    // out explicitly, since every title contains the empty string and the whole list would come
    // back.
    if (param.contains(QStringLiteral("searchKey"))) {
        const QString key = SandboxJsonText::text(param.value(QStringLiteral("searchKey")));
        keep([&key](const QJsonObject &row) {
            return !key.isEmpty()
                   && (row.value(QStringLiteral("title")).toString().contains(key, Qt::CaseInsensitive)
                       || row.value(QStringLiteral("spuCode")).toString().compare(key, Qt::CaseInsensitive) == 0);
        });
    } else if (param.contains(QStringLiteral("scanKey"))) {
        // A scanned key must equal the code exactly, including case, while the typed search above
        // ignores case.
        const QString key = SandboxJsonText::text(param.value(QStringLiteral("scanKey")));
        keep([&key](const QJsonObject &row) {
            return !key.isEmpty()
                   && (row.value(QStringLiteral("barCode")).toString() == key
                       || row.value(QStringLiteral("spuCode")).toString() == key);
        });
    }
    if (param.contains(QStringLiteral("goodsId"))) {
        const qint64 goodsId = SandboxJsonText::integer(param.value(QStringLiteral("goodsId")), 0);
        keep([goodsId](const QJsonObject &row) {
            return SandboxJsonText::integer(row.value(QStringLiteral("goodsId")), 0) == goodsId;
        });
    }
    const QJsonArray conditions = param.value(QStringLiteral("filterConditionList")).toArray();
    if (!conditions.isEmpty())
        keep([&conditions](const QJsonObject &row) { return guideGoodsMatchesFilters(row, conditions); });
    // Only the first "orderBy" entry counts. Without one, first() gives an undefined value, the
    // field is empty and the rows keep the order they have.
    const QString field = param.value(QStringLiteral("orderBy")).toArray().first().toObject().value(QStringLiteral("field")).toString();
    if (field == QLatin1String("salesNum")) {
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("salesNum")).toDouble() > b.value(QStringLiteral("salesNum")).toDouble();
        });
    } else if (field == QLatin1String("price")) {
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("minSalePrice")).toDouble() < b.value(QStringLiteral("minSalePrice")).toDouble();
        });
    } else if (field == QLatin1String("commission")) {
        // Forms two groups and does not compare the texts: commissions "", "5%", "", "3%" come out
        // as "5%", "3%", "", "".
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return !a.value(QStringLiteral("commissionDesc")).toString().isEmpty()
                   && b.value(QStringLiteral("commissionDesc")).toString().isEmpty();
        });
    }
    QJsonArray pageList;
    // Page numbers count from 1: page 3 of size 10 starts at row 20, so with 25 rows it holds rows
    // 20 to 24. A page past the end is empty but still reports the full count.
    const qint64 first = (page->index - 1) * page->size;
    for (qint64 i = first; i < rows.size() && i < first + page->size; ++i) {
        // The row is a copy, so dropping the internal "filters" and adding the task's progress
        // affects this answer alone.
        QJsonObject row = rows.at(i);
        row.remove(QStringLiteral("filters"));
        if (!progress.isEmpty())
            row.insert(QStringLiteral("simpleProgressRateDesc"), progress);
        pageList.append(row);
    }
    // The total is that of the filtered rows before paging, which a client needs to work out the
    // number of pages.
    return SandboxJsonText::success(QJsonObject{
        {QStringLiteral("categoryList"), d->categoryList},
        {QStringLiteral("paginationData"),
         QJsonObject{{QStringLiteral("pageList"), pageList}, {QStringLiteral("totalCount"), qint64(rows.size())}}}});
}

QJsonObject SandboxGuideGoods::shareInfo(const QJsonObject &param) const
{
    const qint64 goodsId = SandboxJsonText::integer(param.value(QStringLiteral("goodsId")), 0);
    const std::optional<QJsonObject> row = d->goodsById(goodsId);
    // Unknown goods and goods of channel 2 get the same refusal; a missing channel reads as 0 and
    // may be shared. The row can be dereferenced below because of this return.
    if (!row || SandboxJsonText::integer(row->value(QStringLiteral("saleChannelType")), 0) == 2)
        return SandboxJsonText::error(NoShareCode, QStringLiteral("该商品暂不支持分享"));
    const QString id = QString::number(goodsId);
    const QJsonArray allImages = d->share.value(QStringLiteral("images")).toArray();
    QJsonArray images;
    // Goods 88001 gets all the pictures and the others the first three; qMin keeps the loop inside
    // a fixture list that is shorter.
    const qsizetype count = goodsId == 88001 ? allImages.size() : qMin<qsizetype>(3, allImages.size());
    for (qsizetype i = 0; i < count; ++i)
        images.append(allImages.at(i));
    // The comparison is between JSON values, so the fixture must list these ids as numbers; a text
    // id would not be found. A match blanks just "userName" and leaves the mini program path in
    // place.
    const bool noMini = d->share.value(QStringLiteral("noMiniProgram")).toArray().contains(QJsonValue(goodsId));
    QJsonObject extend{{QStringLiteral("goodsId"), goodsId}};
    // The task id goes back as the JSON value it came as, number or text.
    if (param.contains(QStringLiteral("cyclicQuestId")))
        extend.insert(QStringLiteral("cyclicQuestId"), param.value(QStringLiteral("cyclicQuestId")));
    QJsonObject data{
        {QStringLiteral("goodsUrl"), QStringLiteral("https://shop.example.com/guide/goods?goodsId=%1").arg(id)},
        {QStringLiteral("goodsShortUrl"), QStringLiteral("https://s.example.com/g%1").arg(id)},
        {QStringLiteral("goodsOriginalUrl"), QStringLiteral("https://shop.example.com/guide/goods/detail?goodsId=%1&from=guide").arg(id)},
        {QStringLiteral("miniGoodsUrl"), QStringLiteral("pages/goods/detail?goodsId=%1").arg(id)},
        {QStringLiteral("userName"), noMini ? QString() : d->share.value(QStringLiteral("userName")).toString()},
        {QStringLiteral("appId"), d->share.value(QStringLiteral("appId")).toString()},
        {QStringLiteral("bizId"), goodsId},
        {QStringLiteral("scene"), QStringLiteral("goods")},
        {QStringLiteral("waterMarkCode"), QStringLiteral("guide_goods_detail")},
        {QStringLiteral("extendMap"), extend},
        {QStringLiteral("goods"),
         QJsonObject{{QStringLiteral("goodsId"), goodsId},
                     {QStringLiteral("title"), row->value(QStringLiteral("title"))},
                     {QStringLiteral("goodsDesc"), QStringLiteral("导购推荐，门店同款")},
                     {QStringLiteral("defaultImageUrl"), row->value(QStringLiteral("imageUrl"))},
                     {QStringLiteral("goodsImageUrl"), images},
                     {QStringLiteral("salePrice"), row->value(QStringLiteral("minSalePrice"))}}}};
    const QJsonObject related = d->share.value(QStringLiteral("related")).toObject().value(id).toObject();
    data.insert(QStringLiteral("relatedCustomMaterial"), !related.isEmpty());
    // Copied last, so a key of the related record replaces one of the same name set above.
    for (auto it = related.begin(); it != related.end(); ++it)
        data.insert(it.key(), it.value());
    return SandboxJsonText::success(data);
}
