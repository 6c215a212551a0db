#pragma once
// The image view's own loading animation: the 19 "icon_loading_" frames (0-13, 15-19; there is
// no 14) or given frames, one pass a second. Start and stop are queued to the main thread even
// when called there; whether the view is already animating is tested at call time. GUI thread.

#include <QImage>
#include <QList>
#include <QStringList>

class PZImageView;

class UIImageView_PZ
{
public:
    static void showLoading(PZImageView *imageView);
    static void showLoading(PZImageView *imageView, const QList<QImage> &images);
    static void hideLoading(PZImageView *imageView);

    static QStringList loadingFrameNames();
    // The frames that exist, in order; names without an image are skipped.
    static QList<QImage> loadingFrames();
    // An image of the app's assets by name (":/images/<name>@2x.png", else "<name>.png");
    // null when absent.
    static QImage imageNamed(const QString &name);
};
