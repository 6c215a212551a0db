/*
 * Holds the activity fields shared by the activity poster pages and builds the request parameters
 * common to them. Values handed over by name go through fromVariantMap() into an Args, and
 * setArgs() copies the filled ones into the page's fields, which derived pages read when they
 * prepare and build their requests.
 */
#include "ECNRActivityPosterController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECNRActivityPosterController::ECNRActivityPosterController(QWidget *parent)
    : ECNRSharePosterController(parent)
{
}

// The arguments hide the fields of the same name, so the id and type sent are the caller's, not
// necessarily the page's own. bizId depends on the scene: the activity's own page passes the
// activity id again, the goods poster page passes the goods id.
QVariantMap ECNRActivityPosterController::activityParams(const QString &scene, qint64 bizId, qint64 activityId,
                                                         int activityType) const
{
    QVariantMap params{{QStringLiteral("scene"), scene},
                       {QStringLiteral("from"), QStringLiteral("goods_detail")},
                       {QStringLiteral("bizId"), bizId},
                       {QStringLiteral("activityId"), activityId},
                       {QStringLiteral("activityType"), activityType}};
    addGuiderWid(params);
    return params;
}

ECNRActivityPosterController::Args ECNRActivityPosterController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("activityId", args.activityId);
    map.take("activityType", args.activityType);
    map.take("activityLevel", args.activityLevel);
    map.take("goodsId", args.goodsId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRActivityPosterController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECNRActivityPosterController::setArgs(const Args &args)
{
    if (args.activityId)
        activityId = *args.activityId;
    if (args.activityLevel)
        activityLevel = *args.activityLevel;
    if (args.activityType)
        activityType = *args.activityType;
    if (args.goodsId)
        goodsId = *args.goodsId;
    if (args.store)
        store = *args.store;
}

#include "moc_ECNRActivityPosterController.cpp"
