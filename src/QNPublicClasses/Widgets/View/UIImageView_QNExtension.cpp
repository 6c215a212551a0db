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

// Remembers the new address and drops the view's earlier load.
void imageViewRemember(QWidget *view, const QString &address)
{
    const QVariant ticket = view->property(kImageViewTicketProperty);
    if (ticket.isValid())
        QNImageLoader::shared()->cancel(ticket.toULongLong());
    view->setProperty(kImageViewTicketProperty, QVariant());
    view->setProperty(kImageViewURLProperty, address);
}

template<class View>
void imageViewStart(View *view, const QUrl &url, const QString &address, std::function<void(View *, const QImage &)> arrived)
{
    QPointer<View> guard(view);
    const QNImageLoader::Ticket ticket = QNImageLoader::shared()->load(
        url, view, [guard, address, arrived = std::move(arrived)](const QImage &image, const QString &) {
            if (!guard || guard->property(kImageViewURLProperty).toString() != address)
                return; // gone, or given another address since
            guard->setProperty(kImageViewTicketProperty, QVariant());
            arrived(guard, image);
        });
    view->setProperty(kImageViewTicketProperty, QVariant::fromValue<qulonglong>(ticket));
}
// A label that does not stretch its picture gets it fitted into its bounds, aspect kept.
void imageLabelShow(QLabel *label, const QImage &image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    if (!label->hasScaledContents() && !label->size().isEmpty() && !pixmap.isNull())
        pixmap = pixmap.scaled(label->size() * label->devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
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
