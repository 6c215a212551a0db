/*
 * Loads a picture by address into an image view: an empty address gives the placeholder, a cached
 * picture appears at once, and otherwise the placeholder stands until the download answers.
 * m_requested is the single awaited address, and an answer to another one is dropped. Layout
 * passes repeat the call with dimage, so a repeat must not start a second download.
 */
#include "ECImageViewSkin.h"

#include "QNImageAsset.h"
#include "QNImageLoader.h"

#include <QPointer>
#include <QUrl>

ECImageViewSkin::ECImageViewSkin(QWidget *parent) : PZImageView(parent) {}

void ECImageViewSkin::skin_url(const QString &url)
{
    skin_url(url, QString());
}

void ECImageViewSkin::skin_url(const QString &url, const QString &placeholder)
{
    skin_setImageWithURLString(url, placeholder);
}

void ECImageViewSkin::skin_setImageWithURLString(const QString &url, const QString &placeholder)
{
    const QImage placeholderImage = placeholder.isEmpty() ? QImage() : QNImageAsset::imageNamed(placeholder);
    if (url.isEmpty()) {
        m_requested.clear();
        setImage(placeholderImage);
        return;
    }
    QNImageLoader *loader = QNImageLoader::shared();
    const QUrl address(url);
    const QImage cached = loader->cachedImage(address);
    if (!cached.isNull()) {
        m_requested.clear();
        setImage(cached);
        return;
    }
    if (m_requested == url)
        return; // already on its way
    m_requested = url;
    setImage(placeholderImage);
    QPointer<ECImageViewSkin> guard(this);
    loader->load(address, this, [guard, url](const QImage &image, const QString &) {
        if (!guard || guard->m_requested != url)
            return; // given another address since
        // Cleared before the null check, so a failed address can be requested again.
        guard->m_requested.clear();
        if (!image.isNull())
            guard->setImage(image);
    });
}

void ECImageViewSkin::layoutSubviews()
{
    // With no dimage a layout pass leaves the view alone, so a picture set through skin_url
    // survives a resize.
    if (!dimage.isEmpty())
        skin_setImageWithURLString(dimage, dplaceholder);
}

void ECImageViewSkin::resizeEvent(QResizeEvent *event)
{
    PZImageView::resizeEvent(event);
    layoutSubviews();
}

void ECImageViewSkin::showEvent(QShowEvent *event)
{
    PZImageView::showEvent(event);
    layoutSubviews();
}

#include "moc_ECImageViewSkin.cpp"
