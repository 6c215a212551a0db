/*
 * Builds the share list on the first call of shareItems() and hands out that same list by
 * reference afterwards, so additions made by a caller stay in it.
 */
#include "ECMaterialShareViewModel.h"


ECMaterialShareViewModel::ECMaterialShareViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QList<QNShareItemModel> &ECMaterialShareViewModel::shareItems()
{
    // The flag marks the build, not an empty list, so a list that a caller has emptied is not
    // filled again. The store has to be set before the first call, because a later change to it no
    // longer alters the items.
    if (!m_built) {
        m_built = true;
        const QNShareItemModel poster =
            QNShareItemModel::addItem(QStringLiteral("二维码海报"), QStringLiteral("QNSharePosters_MoreImgs"), 2);
        if (store.appDonotShareH5Posters) {
            m_shareItems = {poster};
        } else {
            m_shareItems = {
                QNShareItemModel::addItem(QStringLiteral("微信好友"), QStringLiteral("QNShare_Wechat"), 0),
                QNShareItemModel::addItem(QStringLiteral("朋友圈"), QStringLiteral("QNShare_WeChatMoments"), 1),
                poster,
                QNShareItemModel::addItem(QStringLiteral("发送给客户"), QStringLiteral("QNShare_sendCustomer"), 8),
                QNShareItemModel::addItem(QStringLiteral("复制链接"), QStringLiteral("QNShare_Copylink"), 4),
                QNShareItemModel::addItem(QStringLiteral("保存图片"), QStringLiteral("QNShare_Download"), 5),
                QNShareItemModel::addItem(QStringLiteral("多图分享"), QStringLiteral("QNShare_imgs"), 6),
            };
        }
    }
    return m_shareItems;
}

#include "moc_ECMaterialShareViewModel.cpp"
