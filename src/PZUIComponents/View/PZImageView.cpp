#include "PZImageView.h"

#include "QNRoundedBox.h"

#include <QCache>
#include <QHashFunctions>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace {
// A picture scaled to a size: the same placeholder or picture in many new views (a page's rows
// built again on every answer) is scaled once for all of them.
struct ScaledKey
{
    qint64 from = 0;
    QSize pixels;
    qreal ratio = 1;
    int mode = 0;

    bool operator==(const ScaledKey &other) const
    {
        return from == other.from && pixels == other.pixels && ratio == other.ratio && mode == other.mode;
    }
};

size_t qHash(const ScaledKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.from, key.pixels.width(), key.pixels.height(), key.ratio, key.mode);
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

void PZImageView::setContentMode(ContentMode mode)
{
    if (mode == m_contentMode)
        return;
    m_contentMode = mode;
    m_scaled = QImage();
    update();
}

void PZImageView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

void PZImageView::setStretchCaps(int left, int top)
{
    m_capLeft = left;
    m_capTop = top;
    m_scaled = QImage();
    update();
}

void PZImageView::drawShown(QPainter &painter, const QImage &shown) const
{
    const QRectF bounds(rect());
    if (m_capLeft >= 0 && m_capTop >= 0 && !shown.isNull()) {
        // Three columns and three rows: the caps at their size, the one point between stretched.
        const QSizeF points = shown.deviceIndependentSize();
        const double r = shown.devicePixelRatio();
        const double cl = std::min<double>(m_capLeft, std::max(0.0, points.width() - 1));
        const double ct = std::min<double>(m_capTop, std::max(0.0, points.height() - 1));
        const double cr = std::max(0.0, points.width() - cl - 1);
        const double cb = std::max(0.0, points.height() - ct - 1);
        const double sx[4] = {0, cl, cl + 1, points.width()};
        const double sy[4] = {0, ct, ct + 1, points.height()};
        const double dx[4] = {0, cl, std::max(cl, bounds.width() - cr), bounds.width()};
        const double dy[4] = {0, ct, std::max(ct, bounds.height() - cb), bounds.height()};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const QRectF target(QPointF(dx[col], dy[row]), QPointF(dx[col + 1], dy[row + 1]));
                const QRectF source(QPointF(sx[col] * r, sy[row] * r), QPointF(sx[col + 1] * r, sy[row + 1] * r));
                if (target.width() > 0 && target.height() > 0 && source.width() > 0 && source.height() > 0)
                    painter.drawImage(target, shown, source);
            }
        return;
    }
    const QSizeF own = shown.size();
    if (m_contentMode == ContentMode::ScaleToFill || own.isEmpty() || bounds.isEmpty()) {
        painter.drawImage(bounds, shown);
        return;
    }
    const double sx = bounds.width() / own.width();
    const double sy = bounds.height() / own.height();
    if (m_contentMode == ContentMode::ScaleAspectFill) {
        // The middle of the picture at the view's ratio: what overflows the bounds is not drawn.
        const double scale = std::max(sx, sy);
        const QSizeF part(bounds.width() / scale, bounds.height() / scale);
        const QRectF source(QPointF((own.width() - part.width()) / 2, (own.height() - part.height()) / 2), part);
        painter.drawImage(bounds, shown, source);
        return;
    }
    const double scale = std::min(sx, sy);
    const QSizeF drawn = own * scale;
    painter.drawImage(QRectF(bounds.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), shown);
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
    if (m_cornerRadius <= 0) {
        paintShown(painter, shown);
        return;
    }
    // Rounded: drawn off screen, then cut antialiased (a clip path cuts in whole device pixels).
    const qreal ratio = devicePixelRatioF();
    QImage layer((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter onto(&layer);
        paintShown(onto, shown);
    }
    QNRoundedBox::cutOutside(layer, QRectF(rect()), m_cornerRadius);
    painter.drawImage(QPointF(0, 0), layer);
}

void PZImageView::paintShown(QPainter &painter, const QImage &shown)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (isAnimating() || (shown.size() == pixels && m_contentMode == ContentMode::ScaleToFill && m_capLeft < 0)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        drawShown(painter, shown);
        return;
    }
    // A picture of another size is scaled into the view once, as it would be drawn (the same
    // smooth scaling onto nothing), and then only copied: a row repainted with its placeholder
    // scaled the placeholder on every paint.
    if (m_scaled.isNull() || m_scaledFrom != shown.cacheKey() || m_scaled.size() != pixels
        || m_scaled.devicePixelRatio() != ratio) {
        ScaledKey key{shown.cacheKey(), pixels, ratio, int(m_contentMode) + 16 * (m_capLeft + 1) + 4096 * (m_capTop + 1)};
        if (const QImage *hit = keptScaled().object(key)) {
            m_scaled = *hit;
        } else {
            QImage scaled(pixels, QImage::Format_ARGB32_Premultiplied);
            scaled.setDevicePixelRatio(ratio);
            scaled.fill(Qt::transparent);
            QPainter onto(&scaled);
            onto.setRenderHint(QPainter::SmoothPixmapTransform);
            drawShown(onto, shown);
            onto.end();
            m_scaled = scaled;
            keptScaled().insert(key, new QImage(scaled), qsizetype(pixels.width()) * pixels.height() * 4 / 1024 + 1);
        }
        m_scaledFrom = shown.cacheKey();
    }
    painter.drawImage(QPointF(0, 0), m_scaled);
}

#include "moc_PZImageView.cpp"
