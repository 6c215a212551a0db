#include "UIImageView_QNExtension.h"

#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"

#include <QPointer>
#include <QVariant>

namespace {
// Per view: the address it was last given and the ticket of its load. A dynamic property lives
// and dies with the view, so nothing outside it has to be told when the view goes.
constexpr const char *kImageViewURLProperty = "qn_imageURL";
constexpr const char *kImageViewTicketProperty = "qn_imageTicket";

// Remembers the new address and drops the view's earlier load.
void imageViewRemember(PZImageView *view, const QString &address)
{
    const QVariant ticket = view->property(kImageViewTicketProperty);
    if (ticket.isValid())
        QNImageLoader::shared()->cancel(ticket.toULongLong());
    view->setProperty(kImageViewTicketProperty, QVariant());
    view->setProperty(kImageViewURLProperty, address);
}

void imageViewStart(PZImageView *view, const QUrl &url, const QString &address,
                    std::function<void(PZImageView *, const QImage &)> arrived)
{
    QPointer<PZImageView> guard(view);
    const QNImageLoader::Ticket ticket = QNImageLoader::shared()->load(
        url, view, [guard, address, arrived = std::move(arrived)](const QImage &image, const QString &) {
            if (!guard || guard->property(kImageViewURLProperty).toString() != address)
                return; // gone, or given another address since
            guard->setProperty(kImageViewTicketProperty, QVariant());
            arrived(guard, image);
        });
    view->setProperty(kImageViewTicketProperty, QVariant::fromValue<qulonglong>(ticket));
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
    imageViewStart(view, url, address, [](PZImageView *target, const QImage &image) {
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
    imageViewStart(view, url, address, [completion = std::move(completion)](PZImageView *target, const QImage &image) {
        if (!image.isNull())
            target->setImage(image);
        if (completion)
            completion();
    });
}

QString UIImageView_QNExtension::currentURLString(const PZImageView *view)
{
    return view ? view->property(kImageViewURLProperty).toString() : QString();
}
