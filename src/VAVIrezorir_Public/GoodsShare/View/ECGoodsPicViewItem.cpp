/*
 * Loads one picture through the shared loader and paints it centred and whole on white. Both ways
 * of giving an address end in c_qn_setImageWithURLString, which drops the load under way before
 * starting another. m_ticket ties the two ends together: it is non-zero while a load is pending
 * and goes back to 0 when the answer comes.
 */
#include "ECGoodsPicViewItem.h"

#include "QNImageAsset.h"
#include "QNImageLoader.h"

#include <QPainter>
#include <QUrl>

ECGoodsPicViewItem::ECGoodsPicViewItem(QWidget *parent)
    : PZImageView(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// Remembers the address as well; calling c_qn_setImageWithURLString directly leaves imageUrl() as
// it was.
void ECGoodsPicViewItem::setImageUrl(const QString &imageUrl)
{
    m_imageUrl = imageUrl;
    c_qn_setImageWithURLString(imageUrl, QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
}

void ECGoodsPicViewItem::c_qn_setImageWithURLString(const QString &urlString, const QImage &placeholder)
{
    const QImage shown = placeholder.isNull() ? QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"))
                                              : placeholder;
    // Without the cancel, a slow picture of an earlier address could arrive after, and replace,
    // that of the newer one.
    if (m_ticket)
        QNImageLoader::shared()->cancel(m_ticket);
    m_ticket = 0;
    if (urlString.isEmpty()) {
        setImage(shown);
        return;
    }
    // The placeholder goes in just where nothing is shown yet, so changing the address does not
    // flash back to it.
    if (image().isNull())
        setImage(shown);
    // The loader reads the picture upright (its reader applies the orientation tag).
    m_ticket = QNImageLoader::shared()->load(QUrl(urlString), this, [this](const QImage &picture, const QString &) {
        m_ticket = 0;
        // A failed load keeps what is on show and does not count as loaded.
        if (picture.isNull())
            return;
        m_isLoaded = true;
        setImage(picture);
    });
}

void ECGoodsPicViewItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QImage shown = image();
    if (shown.isNull() || shown.width() <= 0 || shown.height() <= 0)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Uses the smaller ratio: a 200x100 picture in a 70x70 frame becomes 70x35 and starts at y =
    // 17.5, with white above and below.
    const QSizeF fitted = QSizeF(shown.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, shown);
}

#include "moc_ECGoodsPicViewItem.cpp"
