/*
 * Builds the share data of a fixed range of goods from their ids, with a few ids getting
 * deliberately different fields. claims() decides by route and id whether a request belongs here,
 * answer() checks id and store, and shareInfo() puts the data together. The one piece of shared
 * state is the optional title source, which is copied under the mutex and called after its
 * release.
 */
#include "SandboxNewRetailShare.h"

#include "SandboxJsonText.h"

#include <mutex>

namespace {
// Used by both claims() and answer(), so the two read the id alike. A missing id gives 0, which
// claims() turns down and answer() reports as a bad request.
qint64 nrShareGoodsId(const QJsonObject &body)
{
    return SandboxJsonText::integer(body.value(QStringLiteral("param")).toObject().value(QStringLiteral("goodsId")), 0);
}
} // namespace

struct SandboxNewRetailShare::Private
{
    mutable std::mutex mutex;
    std::function<std::optional<QJsonObject>(qint64)> source;
};

SandboxNewRetailShare::SandboxNewRetailShare() : d(std::make_unique<Private>()) {}

SandboxNewRetailShare::~SandboxNewRetailShare() = default;

bool SandboxNewRetailShare::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(ShareApi);
}

// Narrower than handles(): the route alone is not enough, the id must lie in the range, ends
// included. 560003 is claimed too, so its refusal comes from here.
bool SandboxNewRetailShare::claims(const RequestContext &request) const
{
    if (!handles(request.routeKey))
        return false;
    const qint64 goodsId = nrShareGoodsId(request.json);
    return goodsId >= FirstGoodsId && goodsId <= LastGoodsId;
}

void SandboxNewRetailShare::setGoodsSource(std::function<std::optional<QJsonObject>(qint64)> source)
{
    std::lock_guard lock(d->mutex);
    d->source = std::move(source);
}

std::optional<QJsonObject> SandboxNewRetailShare::shareInfo(qint64 goodsId, const QString &gatewayAddress) const
{
    if (goodsId < FirstGoodsId || goodsId > LastGoodsId || goodsId == 560003)
        return std::nullopt;
    std::function<std::optional<QJsonObject>(qint64)> source;
    {
        // Copied so that the source runs unlocked and setGoodsSource() can replace it meanwhile.
        std::lock_guard lock(d->mutex);
        source = d->source;
    }
    const QString id = QString::number(goodsId);
    // The last three digits are padded with zeros: 560025 gives 25 and so "新零售商品025".
    QString title = goodsId == 560001 ? QStringLiteral("鲜榨橙汁 330ml")
                                      : QStringLiteral("新零售商品%1").arg(goodsId % 1000, 3, 10, QLatin1Char('0'));
    QString image = gatewayAddress + QStringLiteral("/download/goods_tea.png");
    if (source) {
        // A source that does not know the goods, or has an empty title for it, leaves the built-in
        // title standing.
        if (const std::optional<QJsonObject> row = source(goodsId)) {
            const QString rowTitle = row->value(QStringLiteral("title")).toString();
            if (!rowTitle.isEmpty())
                title = rowTitle;
        }
    }
    // The field stays in the answer with an empty text; by contrast, "extendMap" of 560012 is left
    // out altogether.
    if (goodsId == 560010)
        image.clear();
    if (goodsId == 560011)
        image = gatewayAddress + QStringLiteral("/download/img_corrupt.png");
    QJsonObject data{{QStringLiteral("goodsUrl"), QStringLiteral("https://retail.example.com/goods/detail?goodsId=%1").arg(id)},
                     {QStringLiteral("goodsShortUrl"), goodsId == 560009 ? QString() : QStringLiteral("https://s.example.com/r%1").arg(id)},
                     {QStringLiteral("miniGoodsUrl"), QStringLiteral("pages/retail/goods?goodsId=%1").arg(id)},
                     {QStringLiteral("userName"), goodsId == 560002 ? QString() : QStringLiteral("gh_sandbox_retail")},
                     {QStringLiteral("appId"), QStringLiteral("wx0sandbox0retail")},
                     {QStringLiteral("goods"), QJsonObject{{QStringLiteral("goodsId"), goodsId},
                                                           {QStringLiteral("title"), title},
                                                           {QStringLiteral("goodsDesc"), QStringLiteral("门店现货，当日可达")},
                                                           {QStringLiteral("defaultImageUrl"), image}}}};
    if (goodsId != 560012)
        data.insert(QStringLiteral("extendMap"), QJsonObject{{QStringLiteral("storeId"), 7006},
                                                             {QStringLiteral("channel"), QStringLiteral("newRetail")}});
    return data;
}

SandboxAnswer SandboxNewRetailShare::answer(const RequestContext &request)
{
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    const qint64 goodsId = nrShareGoodsId(request.json);
    if (goodsId <= 0)
        return SandboxAnswer::json(SandboxJsonText::error(BadRequestCode, QStringLiteral("缺少商品")));
    // Checked before the goods, so a request from another store gets this code even for an id that
    // cannot be shared.
    if (SandboxJsonText::text(param.value(QStringLiteral("storeId"))) != QLatin1String(StoreId))
        return SandboxAnswer::json(SandboxJsonText::error(OtherStoreCode, QStringLiteral("无权分享该门店的商品")));
    const std::optional<QJsonObject> info = shareInfo(goodsId, request.gatewayAddress);
    // None means an id outside the range or the barred 560003.
    if (!info)
        return SandboxAnswer::json(SandboxJsonText::error(NoShareCode, QStringLiteral("该商品暂不支持分享")));
    return SandboxAnswer::json(SandboxJsonText::success(*info));
}
