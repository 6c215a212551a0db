/*
 * Fills a share item from the three arguments, storing each one as given.
 */
#include "QNShareItemModel.h"

QNShareItemModel QNShareItemModel::addItem(const QString &title, const QString &imageName, quint64 shareType)
{
    QNShareItemModel item;
    item.title = title;
    item.imageName = imageName;
    item.shareType = shareType;
    return item;
}
