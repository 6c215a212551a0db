/*
 * Opens the camera feed on the first successful start and reuses it afterwards, passing its
 * pictures on as frameReady; a failed start leaves no feed, so the next start tries again.
 */
#include "QNScanFrameSource.h"

#include "HeavyModules.h"
#include "MultimediaService.h"

#include <QPointer>

QNCameraFrameSource::QNCameraFrameSource(QObject *parent)
    : QNScanFrameSource(parent)
{
}

QNCameraFrameSource::~QNCameraFrameSource() = default;

void QNCameraFrameSource::start()
{
    if (m_feed) {
        m_feed->start();
        return;
    }
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    if (!media) {
        m_reason = tr("未检测到可用的相机");
        return;
    }
    QPointer<QNCameraFrameSource> self(this);
    m_feed = media->openCamera(
        [self](const QImage &frame) {
            // A picture that arrives after the source is gone is dropped here.
            if (self)
                Q_EMIT self->frameReady(frame);
        },
        &m_reason);
    if (m_feed)
        m_feed->start();
}

void QNCameraFrameSource::stop()
{
    if (m_feed)
        m_feed->stop();
}

#include "moc_QNScanFrameSource.cpp"
