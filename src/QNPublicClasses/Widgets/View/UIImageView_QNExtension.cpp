#include "UIImageView_QNExtension.h"

#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QVariant>

namespace {
// Per view: the address it was last given and the ticket of its load. A dynamic property lives
// and dies with the view, so nothing outside it has to be told when the view goes.
constexpr const char *kImageViewURLProperty = "qn_imageURL";
constexpr const char *kImageViewTicketProperty = "qn_imageTicket";
constexpr const char *kImageViewLoaderProperty = "qn_imageLoader";

QNImageLoader *imageViewLoader(const QWidget *view)
{
    QNImageLoader *own = view ? qobject_cast<QNImageLoader *>(view->property(kImageViewLoaderProperty).value<QObject *>())
                              : nullptr;
    return own ? own : QNImageLoader::shared();
}

// Remembers the new address and drops the view's earlier load.
void imageViewRemember(QWidget *view, const QString &address)
{
    const QVariant ticket = view->property(kImageViewTicketProperty);
    if (ticket.isValid())
        imageViewLoader(view)->cancel(ticket.toULongLong());
    view->setProperty(kImageViewTicketProperty, QVariant());
    view->setProperty(kImageViewURLProperty, address);
}

// The size a view draws its picture at, when that size does not come from the picture: a view of
// fixed size, or one sized by hand in a parent without a layout. Any other view (sized by a
// layout, perhaps from the picture's own size, or not sized yet) gets the picture as decoded.
QNImageLoader::Drawn imageViewDrawn(PZImageView *view)
{
    const bool fixed = view->minimumSize() == view->maximumSize();
    const bool placedByHand =
        view->testAttribute(Qt::WA_Resized) && view->parentWidget() && !view->parentWidget()->layout();
    if (view->size().isEmpty() || (!fixed && !placedByHand))
        return {};
    const qreal ratio = view->devicePixelRatioF();
    return {view->size() * ratio, Qt::IgnoreAspectRatio, ratio};
}

// A label that does not stretch its picture shows it fitted into its bounds, aspect kept.
QNImageLoader::Drawn imageViewDrawn(QLabel *label)
{
    if (label->hasScaledContents() || label->size().isEmpty())
        return {};
    const qreal ratio = label->devicePixelRatioF();
    return {label->size() * ratio, Qt::KeepAspectRatio, ratio};
}

template<class View>
void imageViewStart(View *view, const QUrl &url, const QString &address, std::function<void(View *, const QImage &)> arrived)
{
    QPointer<View> guard(view);
    const QNImageLoader::Ticket ticket = imageViewLoader(view)->load(
        url, view, [guard, address, arrived = std::move(arrived)](const QImage &image, const QString &) {
            if (!guard || guard->property(kImageViewURLProperty).toString() != address)
                return; // gone, or given another address since
            guard->setProperty(kImageViewTicketProperty, QVariant());
            arrived(guard, image);
        },
        imageViewDrawn(view));
    view->setProperty(kImageViewTicketProperty, QVariant::fromValue<qulonglong>(ticket));
}
// A label that does not stretch its picture gets it fitted into its bounds, aspect kept (a loaded
// picture arrives fitted already, from the loader's worker).
void imageLabelShow(QLabel *label, const QImage &image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    const QSize bounds = label->size() * label->devicePixelRatioF();
    if (!label->hasScaledContents() && !label->size().isEmpty() && !pixmap.isNull()
        && pixmap.size() != pixmap.size().scaled(bounds, Qt::KeepAspectRatio))
        pixmap = pixmap.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(label->hasScaledContents() ? 1.0 : label->devicePixelRatioF());
    label->setPixmap(pixmap);
}
} // namespace

QImage UIImageView_QNExtension::defaultPlaceholder()
{
    return QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"));
}

void UIImageView_QNExtension::qn_setImageWithURLString(PZImageView *view, const QString &urlString,
                                                       const QImage &placeholder)
{
    qn_setImageWithURL(view, urlString.isEmpty() ? QUrl() : QUrl(urlString), placeholder);
}

void UIImageView_QNExtension::qn_setImageWithoutPlaceholder(PZImageView *view, const QString &urlString)
{
    if (!view)
        return;
    const QUrl url = urlString.isEmpty() ? QUrl() : QUrl(urlString);
    const QString address = url.toString(QUrl::FullyEncoded);
    imageViewRemember(view, address);
    view->setImage(QImage());
    if (url.isEmpty())
        return;
    imageViewStart<PZImageView>(view, url, address, [](PZImageView *target, const QImage &image) {
        if (!image.isNull())
            target->setImage(image);
    });
}

void UIImageView_QNExtension::qn_setImageWithURL(PZImageView *view, const QUrl &url, const QImage &placeholder)
{
    if (!view)
        return;
    const QImage shown = placeholder.isNull() ? defaultPlaceholder() : placeholder;
    const QString address = url.toString(QUrl::FullyEncoded);
    imageViewRemember(view, address);
    view->setImage(shown);
    if (url.isEmpty())
        return;
    // A failed load leaves the placeholder in place.
    imageViewStart<PZImageView>(view, url, address, [](PZImageView *target, const QImage &image) {
        if (!image.isNull())
            target->setImage(image);
    });
}

void UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(PZImageView *view, const QString &urlString,
                                                                          const QImage &placeholder,
                                                                          std::function<void()> completion)
{
    if (!view)
        return;
    if (urlString.isEmpty()) {
        imageViewRemember(view, QString());
        view->setImage(placeholder.isNull() ? defaultPlaceholder() : placeholder);
        return;
    }
    const QUrl url(urlString);
    // A text that is no address leaves the view as it is and completes nothing.
    if (!url.isValid() || url.scheme().isEmpty())
        return;
    const QString address = url.toString(QUrl::FullyEncoded);
    imageViewRemember(view, address);
    // The current image stays while loading. The loader decodes pictures upright already
    // (it applies their orientation flag), so what arrives is shown as it is.
    imageViewStart<PZImageView>(view, url, address, [completion = std::move(completion)](PZImageView *target, const QImage &image) {
        if (!image.isNull())
            target->setImage(image);
        if (completion)
            completion();
    });
}

void UIImageView_QNExtension::qn_setImageWithURLString(QLabel *label, const QString &urlString, const QImage &placeholder)
{
    if (!label)
        return;
    const QUrl url = urlString.isEmpty() ? QUrl() : QUrl(urlString);
    const QString address = url.toString(QUrl::FullyEncoded);
    imageViewRemember(label, address);
    imageLabelShow(label, placeholder.isNull() ? defaultPlaceholder() : placeholder);
    if (url.isEmpty())
        return;
    imageViewStart<QLabel>(label, url, address, [](QLabel *target, const QImage &image) {
        if (!image.isNull())
            imageLabelShow(target, image);
    });
}

void UIImageView_QNExtension::cancelImageLoad(QWidget *view)
{
    if (view)
        imageViewRemember(view, QString());
}

QString UIImageView_QNExtension::currentURLString(const QWidget *view)
{
    return view ? view->property(kImageViewURLProperty).toString() : QString();
}

void UIImageView_QNExtension::setImageLoader(QWidget *view, QNImageLoader *loader)
{
    if (!view || view->property(kImageViewLoaderProperty).value<QObject *>() == loader)
        return;
    // A load in flight belongs to the loader that started it.
    imageViewRemember(view, currentURLString(view));
    view->setProperty(kImageViewLoaderProperty, QVariant::fromValue<QObject *>(loader));
    if (loader)
        QObject::connect(loader, &QObject::destroyed, view, [view] { view->setProperty(kImageViewLoaderProperty, QVariant()); });
}

QNImageLoader *UIImageView_QNExtension::imageLoader(const QWidget *view)
{
    return imageViewLoader(view);
}
