/*
 * Loads the numbered loading frames from the app's assets and runs them on an image view. The
 * start path sets the frames and the pass time at once, then queues only the start itself;
 * stopping is queued the same way. The frame list is put together again on each call and nothing
 * is kept between calls, so the image view alone holds the animation state.
 */
#include "UIImageView_PZ.h"

#include "QNImageAsset.h"

#include "PZImageView.h"
#include "QNDispatch.h"

#include <QFile>
#include <QPointer>

QStringList UIImageView_PZ::loadingFrameNames()
{
    QStringList names;
    for (int i = 0; i <= 19; ++i) {
        if (i != 14)
            names << QN_PICTURE("icon_loading_%1").arg(i);
    }
    return names;
}

QImage UIImageView_PZ::imageNamed(const QString &name) { return QNImageAsset::imageNamed(name); }

QList<QImage> UIImageView_PZ::loadingFrames()
{
    QList<QImage> frames;
    for (const QString &name : loadingFrameNames()) {
        const QImage image = imageNamed(name);
        if (!image.isNull())
            frames << image;
    }
    return frames;
}

void UIImageView_PZ::showLoading(PZImageView *imageView) { showLoading(imageView, loadingFrames()); }

void UIImageView_PZ::showLoading(PZImageView *imageView, const QList<QImage> &images)
{
    if (!imageView || imageView->isAnimating())
        return;
    imageView->setAnimationImages(images);
    imageView->setAnimationDuration(1.0);
    // The block runs in a later main-loop turn; the QPointer reads null if the view has been
    // destroyed by then.
    QPointer<PZImageView> view(imageView);
    QNDispatch::async(imageView, [view] {
        if (view)
            view->startAnimating();
    });
}

void UIImageView_PZ::hideLoading(PZImageView *imageView)
{
    if (!imageView)
        return;
    QPointer<PZImageView> view(imageView);
    QNDispatch::async(imageView, [view] {
        if (view)
            view->stopAnimating();
    });
}
