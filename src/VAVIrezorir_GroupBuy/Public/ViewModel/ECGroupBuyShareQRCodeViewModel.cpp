/*
 * Two static builders that keep no state: one makes the three share items of a poster page, the
 * other the parameters with which an activity's poster is requested. Optional parameters enter the
 * map only when they hold something, so the keys present depend on the arguments.
 */
#include "ECGroupBuyShareQRCodeViewModel.h"

#include "QNModelMapper.h"

QList<QNShareItemModel> ECGroupBuyShareQRCodeViewModel::shareItems(bool forStore)
{
    // The suffix picks the picture set: "QNShare_Download_QR" on a poster page, "QNShare_Download"
    // for the store.
    const QString suffix = forStore ? QString() : QStringLiteral("_QR");
    return {QNShareItemModel::addItem(QStringLiteral("保存图片"), QStringLiteral("QNShare_Download") + suffix, kSave),
            QNShareItemModel::addItem(QStringLiteral("微信好友"), QStringLiteral("QNShare_Wechat") + suffix, 0),
            QNShareItemModel::addItem(QStringLiteral("朋友圈"), QStringLiteral("QNShare_WeChatMoments") + suffix, 1)};
}

QVariantMap ECGroupBuyShareQRCodeViewModel::posterParams(qint64 activityId, qint64 activityType, const QString &scene,
                                                         const QString &waterMarkCode,
                                                         const QVariantMap &communityExtraInfo)
{
    QVariantMap params{{QStringLiteral("activityType"), activityType},
                       {QStringLiteral("activityId"), activityId},
                       {QStringLiteral("bizId"), activityId},
                       {QStringLiteral("from"), QStringLiteral("groupBuy")}};
    if (!scene.isEmpty())
        params.insert(QStringLiteral("scene"), scene);
    if (!waterMarkCode.isEmpty())
        params.insert(QStringLiteral("waterMarkCode"), waterMarkCode);
    if (!communityExtraInfo.isEmpty())
        params.insert(QStringLiteral("communityExtraInfo"), communityExtraInfo);
    // Lifted out of the nested map, which keeps its own copy. Trimming means a storeId of blanks
    // adds no top-level key.
    const QString storeId = QNModelMapper::textOf(communityExtraInfo.value(QStringLiteral("storeId"))).trimmed();
    if (!storeId.isEmpty())
        params.insert(QStringLiteral("storeId"), storeId);
    return params;
}

#include "moc_ECGroupBuyShareQRCodeViewModel.cpp"
