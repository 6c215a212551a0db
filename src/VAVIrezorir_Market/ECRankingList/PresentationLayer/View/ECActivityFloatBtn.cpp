/*
 * Plays a loaded picture as a loop of frames in a small transparent widget. setImageUrl() starts a
 * load, its callback passes the frames to setFrames(), and the timer then advances m_frame and
 * asks for a repaint, which draws the current frame.
 */
#include "ECActivityFloatBtn.h"

#include "ECActivityPictureFrames.h"
#include "ECRankingEntryStyle.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QUrl>

ECActivityFloatBtn::ECActivityFloatBtn(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("floatBtn"));
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_frames.isEmpty())
            return;
        m_frame = (m_frame + 1) % int(m_frames.size());
        update();
    });
}

int ECActivityFloatBtn::frameIntervalMs() const
{
    // Whole milliseconds: 8 frames get 250 each, while 3 frames get 666, so that loop takes 1998.
    return m_frames.isEmpty() ? 0 : ECRankingEntryStyle::kFloatLoopMs / int(m_frames.size());
}

void ECActivityFloatBtn::setImageUrl(const QString &imageUrl)
{
    m_imageUrl = imageUrl;
    // A later call takes a newer ticket, so a slow answer to an earlier address is dropped when it
    // arrives.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECActivityFloatBtn> self(this);
    ECActivityPictureFrames::load(QUrl(imageUrl), this, [self, generation](const QList<QImage> &frames) {
        // The last set-up wins; nothing loaded keeps the previous picture.
        if (!self || !generation.isLatest() || frames.isEmpty())
            return;
        self->setFrames(frames);
    });
}

void ECActivityFloatBtn::setFrames(const QList<QImage> &frames)
{
    m_frames = frames;
    // The index restarts with the new list, since the old one may lie beyond its end.
    m_frame = 0;
    m_timer->stop();
    // A still picture needs no timer, and the one of a previous animation has just been stopped.
    if (m_frames.size() > 1) {
        m_timer->setInterval(frameIntervalMs());
        m_timer->start();
    }
    update();
}

void ECActivityFloatBtn::paintEvent(QPaintEvent *)
{
    if (m_frames.isEmpty())
        return;
    const QImage &frame = m_frames.at(m_frame % int(m_frames.size()));
    QSizeF size = frame.size();
    // A 120 × 60 picture in a 60 × 60 button becomes 60 × 30 and is drawn 15 from the top.
    size.scale(QSizeF(rect().size()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame);
}

#include "moc_ECActivityFloatBtn.cpp"
