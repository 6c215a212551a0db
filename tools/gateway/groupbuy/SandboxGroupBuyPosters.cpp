/*
 * Answers poster requests with picture URLs that carry the activity id, after checking session,
 * template code, community and activity in that order. It keeps no state of its own: membership
 * and the started solitaire are asked of the shared activities object, which must outlive this
 * service. Failures are error envelopes under status 200.
 */
#include "SandboxGroupBuyPosters.h"

#include "SandboxGateway.h"
#include "SandboxGroupBuyActivities.h"
#include "SandboxJsonText.h"

#include <QJsonObject>

bool SandboxGroupBuyPosters::handles(const QString &routeKey) const { return routeKey == QLatin1String(WaterMarkApi); }

// Narrower than handles(), since it reads the body as well: a "param" that is missing or not an
// object yields an empty "from", and the claim fails.
bool SandboxGroupBuyPosters::claims(const RequestContext &request) const
{
    // The poster API is shared with the goods and material shares: only group-buy posters here.
    return handles(request.routeKey)
        && request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("from")).toString()
               == QLatin1String("groupBuy");
}

SandboxAnswer SandboxGroupBuyPosters::answer(const RequestContext &request)
{
    const auto reply = [&request](const QJsonObject &envelope) {
        return SandboxAnswer{200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
    };
    if (request.sessionWid.isEmpty())
        return reply(SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录")));
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    if (!SandboxJsonText::text(param.value(QStringLiteral("waterMarkCode"))).startsWith(QLatin1String("GB_")))
        return reply(SandboxJsonText::error(BadRequestCode, QStringLiteral("海报模板不存在")));
    QString communityId = SandboxJsonText::text(param.value(QStringLiteral("storeId"))).trimmed();
    if (communityId.isEmpty())
        communityId = request.actingStore();
    if (auto refused = request.actsFor(communityId))
        return reply(*refused);
    const QString activityId = SandboxJsonText::text(param.value(QStringLiteral("bizId"))).trimmed();
    // Tests against the id actsFor() has just accepted, so passing the account check for one
    // community opens no activity of another.
    if (!m_activities.belongsTo(activityId, communityId))
        return reply(SandboxJsonText::error(UnknownCode, QStringLiteral("活动不存在或不属于当前社区")));
    const QString download = QString::fromLatin1(SandboxGateway::GatewayAddressMarker) + QStringLiteral("/download/");
    const QString tail = QStringLiteral("?bizId=") + activityId;
    QJsonObject data{{QStringLiteral("h5WaterMarkUrl"), download + QStringLiteral("gb_poster_h5.png") + tail},
                     {QStringLiteral("h5QrCode"), download + QStringLiteral("cm_goods_b.png") + tail}};
    // An empty grouponId means no solitaire yet; the two mini-program keys are then absent rather
    // than empty.
    if (!m_activities.grouponId(activityId).isEmpty()) {
        data.insert(QStringLiteral("xcxWaterMarkUrl"), download + QStringLiteral("gb_poster_xcx.png") + tail);
        data.insert(QStringLiteral("xcxQrCode"), download + QStringLiteral("cm_goods_c.png") + tail);
    }
    return reply(SandboxJsonText::success(data));
}
