#pragma once
// Loading of server pictures into image views through the app's one loader (QNImageLoader).
// Each view remembers the address it was last given: an answer for an older address, or for a
// view that is gone, is dropped. GUI thread.

#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>

class PZImageView;
class QLabel;
class QNImageLoader;
class QWidget;

class UIImageView_QNExtension
{
public:
    // The shared placeholder picture "qn_public_image_placehoder".
    static QImage defaultPlaceholder();

    // Shows the placeholder (the shared one when none is given) at once and the picture when it
    // arrives; the placeholder stays when the address is empty or the load fails.
    static void qn_setImageWithURLString(PZImageView *view, const QString &urlString,
                                         const QImage &placeholder = QImage());
    static void qn_setImageWithURL(PZImageView *view, const QUrl &url, const QImage &placeholder = QImage());
    // The same with no placeholder at all: the view stays empty while loading and when the load
    // fails or the address is empty.
    static void qn_setImageWithoutPlaceholder(PZImageView *view, const QString &urlString);

    // Keeps the view's current image while loading (an empty address still shows the
    // placeholder); the picture arrives upright. completion runs after every load that was
    // started, with or without a picture, unless the view is gone or has been given another
    // address since.
    static void qn_setImageAlwaysOrientationUpWithURLString(PZImageView *view, const QString &urlString,
                                                            const QImage &placeholder = QImage(),
                                                            std::function<void()> completion = {});

    // The same for a label (logos and icons laid out as labels): the picture becomes its pixmap,
    // fitted into the label unless the label stretches its contents.
    static void qn_setImageWithURLString(QLabel *label, const QString &urlString, const QImage &placeholder = QImage());

    // Forgets the view's address and drops its load, leaving the image as it is (a reused row
    // that has no picture to show).
    static void cancelImageLoad(QWidget *view);

    // The address the view was last given (empty when none); for the view's owner and tests.
    static QString currentURLString(const QWidget *view);

    // The loader the view's pictures go through from now on (null: the shared one again). Pages
    // that show private pictures give their views a loader without disk cache.
    static void setImageLoader(QWidget *view, QNImageLoader *loader);
    static QNImageLoader *imageLoader(const QWidget *view);
};
