#include "ECNRActivityPosterController.h"

ECNRActivityPosterController::ECNRActivityPosterController(QWidget *parent)
    : ECNRSharePosterController(parent)
{
}

QVariantMap ECNRActivityPosterController::activityParams(const QString &scene, qint64 bizId, qint64 activityId,
                                                         int activityType)
{
    QVariantMap params{{QStringLiteral("scene"), scene},
                       {QStringLiteral("from"), QStringLiteral("goods_detail")},
                       {QStringLiteral("bizId"), bizId},
                       {QStringLiteral("activityId"), activityId},
                       {QStringLiteral("activityType"), activityType}};
    addGuiderWid(params);
    return params;
}
