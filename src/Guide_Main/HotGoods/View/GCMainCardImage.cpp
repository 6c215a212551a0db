#include "GCMainCardImage.h"

#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNShareManager.h"

#include <QPointer>
#include <QVariant>

namespace GCMainCardImage {
void load(PZImageView *view, const QString &url)
{
    if (!view)
        return;
    view->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    view->setProperty("gcCardImageUrl", url);
    if (url.isEmpty())
        return;
    QPointer<PZImageView> guard(view);
    QNShareManager::sharedQNShareManager().fetchImagesWithUrls({url}, [guard, url](const QList<QImage> &images) {
        if (!guard || guard->property("gcCardImageUrl").toString() != url || images.value(0).isNull())
            return;
        guard->setImage(images.first());
    });
}
} // namespace GCMainCardImage
