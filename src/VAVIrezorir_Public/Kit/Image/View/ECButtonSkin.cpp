/*
 * Turns picture addresses into the button's pictures, one per control state. The skin_url
 * overloads and the layout passes all end in skin_setImageWithURLString, which shows the
 * placeholder, a cached picture, or the placeholder followed by a download. m_requested holds the
 * awaited address of each state; the download callback compares against it, so a late answer to a
 * replaced address is dropped.
 */
#include "ECButtonSkin.h"

#include "QNImageAsset.h"
#include "QNImageLoader.h"

#include <QPointer>
#include <QUrl>

ECButtonSkin::ECButtonSkin(QWidget *parent) : QNButton(parent) {}

void ECButtonSkin::skin_url(const QString &url)
{
    skin_url(url, QString(QLatin1String("")));
}

void ECButtonSkin::skin_url(const QString &url, const QString &placeholder)
{
    skin_url(url, placeholder, QNControlState::Normal);
}

void ECButtonSkin::skin_url(const QString &url, const QString &placeholder, QNControlState state)
{
    skin_setImageWithURLString(url, state, placeholder);
}

void ECButtonSkin::skin_setImageWithURLString(const QString &url, QNControlState state, const QString &placeholder)
{
    const QImage placeholderImage = placeholder.isEmpty() ? QImage() : QNImageAsset::imageNamed(placeholder);
    const int key = int(state);
    if (url.isEmpty()) {
        // Forgetting the awaited address makes a late answer to an earlier one fail the callback's
        // check, so it cannot replace the placeholder.
        m_requested.remove(key);
        setImage(placeholderImage, state);
        return;
    }
    QNImageLoader *loader = QNImageLoader::shared();
    const QUrl address(url);
    // Every layout pass comes here: a picture already decoded is shown at once, without a
    // placeholder flashing in between.
    const QImage cached = loader->cachedImage(address);
    if (!cached.isNull()) {
        m_requested.remove(key);
        setImage(cached, state);
        return;
    }
    // A resize during the download would otherwise start another one. A state with nothing awaited
    // reads as an empty string, which cannot equal the non-empty url here.
    if (m_requested.value(key) == url)
        return; // already on its way
    m_requested.insert(key, url);
    setImage(placeholderImage, state);
    QPointer<ECButtonSkin> guard(this);
    loader->load(address, this, [guard, key, url, state](const QImage &image, const QString &) {
        if (!guard || guard->m_requested.value(key) != url)
            return; // given another address since
        // Cleared on failure too: the placeholder stays and the next layout pass asks again.
        guard->m_requested.remove(key);
        if (!image.isNull())
            guard->setImage(image, state);
    });
}

void ECButtonSkin::layoutSubviews()
{
    skin_setImageWithURLString(dimage, QNControlState::Normal, dplaceholder);
    skin_setImageWithURLString(himage, QNControlState::Highlighted, dplaceholder);
    skin_setImageWithURLString(simage, QNControlState::Selected, dplaceholder);
    skin_setImageWithURLString(disableimage, QNControlState::Disabled, dplaceholder);
}

void ECButtonSkin::resizeEvent(QResizeEvent *event)
{
    QNButton::resizeEvent(event);
    layoutSubviews();
}

void ECButtonSkin::showEvent(QShowEvent *event)
{
    QNButton::showEvent(event);
    layoutSubviews();
}

#include "moc_ECButtonSkin.cpp"
