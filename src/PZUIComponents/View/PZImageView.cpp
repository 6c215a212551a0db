#include "PZImageView.h"

#include <QCache>
#include <QHashFunctions>
#include <QPainter>
#include <QTimer>

namespace {
// A picture scaled to a size: the same placeholder or picture in many new views (a page's rows
// built again on every answer) is scaled once for all of them.
struct ScaledKey
{
    qint64 from = 0;
    QSize pixels;
    qreal ratio = 1;

    bool operator==(const ScaledKey &other) const
    {
        return from == other.from && pixels == other.pixels && ratio == other.ratio;
    }
};

size_t qHash(const ScaledKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.from, key.pixels.width(), key.pixels.height(), key.ratio);
}

// Shared by all views, GUI thread only; bounded by size in KiB (a few screens of thumbnails),
// least recently used first out. A picture's cache key changes with its pixels, so an entry
// never stands for another picture.
QCache<ScaledKey, QImage> &keptScaled()
{
    static QCache<ScaledKey, QImage> kept(4 * 1024);
    return kept;
}
} // namespace

void PZImageView::forgetKeptScaled() { keptScaled().clear(); }

PZImageView::PZImageView(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_timer, &QTimer::timeout, this, &PZImageView::advance);
}

PZImageView::PZImageView(const QImage &image, QWidget *parent)
    : PZImageView(parent)
{
    setImage(image);
}

void PZImageView::setImage(const QImage &image)
{
    // The same picture again (a row refilled with its placeholder) changes nothing.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    updateGeometry();
    update();
}

void PZImageView::setAnimationImages(const QList<QImage> &images)
{
    m_animationImages = images;
    if (images.isEmpty())
        stopAnimating();
    update();
}

void PZImageView::setAnimationDuration(double seconds) { m_animationDuration = seconds; }

void PZImageView::startAnimating()
{
    if (m_animationImages.isEmpty())
        return;
    // Without a duration, thirty frames a second, as the platform does.
    const double cycle = m_animationDuration > 0 ? m_animationDuration : m_animationImages.size() / 30.0;
    m_timer->setInterval(qMax(1, int(cycle * 1000 / m_animationImages.size())));
    m_frame = 0;
    m_timer->start();
    update();
}

void PZImageView::stopAnimating()
{
    m_timer->stop();
    m_frame = 0;
    update();
}

bool PZImageView::isAnimating() const { return m_timer->isActive(); }

void PZImageView::advance()
{
    if (m_animationImages.isEmpty()) {
        stopAnimating();
        return;
    }
    m_frame = (m_frame + 1) % int(m_animationImages.size());
    update();
}

QSize PZImageView::sizeHint() const
{
    const QImage &shown = m_image.isNull() && !m_animationImages.isEmpty() ? m_animationImages.first() : m_image;
    return shown.isNull() ? QSize(0, 0) : shown.deviceIndependentSize().toSize();
}

void PZImageView::paintEvent(QPaintEvent *)
{
    const QImage &shown = isAnimating() && m_frame < m_animationImages.size() ? m_animationImages.at(m_frame) : m_image;
    if (shown.isNull())
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (isAnimating() || shown.size() == pixels) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), shown);
        return;
    }
    // A picture of another size is scaled into the view once, as it would be drawn (the same
    // smooth scaling onto nothing), and then only copied: a row repainted with its placeholder
    // scaled the placeholder on every paint.
    if (m_scaled.isNull() || m_scaledFrom != shown.cacheKey() || m_scaled.size() != pixels
        || m_scaled.devicePixelRatio() != ratio) {
        ScaledKey key{shown.cacheKey(), pixels, ratio};
        if (const QImage *hit = keptScaled().object(key)) {
            m_scaled = *hit;
        } else {
            QImage scaled(pixels, QImage::Format_ARGB32_Premultiplied);
            scaled.setDevicePixelRatio(ratio);
            scaled.fill(Qt::transparent);
            QPainter onto(&scaled);
            onto.setRenderHint(QPainter::SmoothPixmapTransform);
            onto.drawImage(QRectF(rect()), shown);
            onto.end();
            m_scaled = scaled;
            keptScaled().insert(key, new QImage(scaled), qsizetype(pixels.width()) * pixels.height() * 4 / 1024 + 1);
        }
        m_scaledFrom = shown.cacheKey();
    }
    painter.drawImage(QPointF(0, 0), m_scaled);
}

#include "moc_PZImageView.cpp"
