/*
 * Passes frames on from a source while running, keeps the newest one and serves still requests
 * from it. Requests made before the first frame wait in a list that onFrame empties.
 */
#include "ECIDCardCaptureSession.h"

#include "QNScanFrameSource.h"

#include <QTimer>

ECIDCardCaptureSession::ECIDCardCaptureSession(QNScanFrameSource *source, QObject *parent)
    : QObject(parent)
    , m_source(source ? source : new QNCameraFrameSource)
{
    m_source->setParent(this);
    connect(m_source, &QNScanFrameSource::frameReady, this, &ECIDCardCaptureSession::onFrame);
}

ECIDCardCaptureSession::~ECIDCardCaptureSession() { m_source->stop(); }

void ECIDCardCaptureSession::start()
{
    m_running = true;
    m_source->start();
}

void ECIDCardCaptureSession::stop()
{
    m_running = false;
    m_source->stop();
}

QString ECIDCardCaptureSession::unavailableReason() const { return m_source->unavailableReason(); }

void ECIDCardCaptureSession::captureStillImage(StillHandler handler)
{
    if (!handler)
        return;
    if (m_lastFrame.isNull()) {
        m_waitingStills << std::move(handler);
        return;
    }
    const QImage still = m_lastFrame;
    // The handler runs from the event loop, never inside this call, and gets the frame that was
    // newest at the time of asking.
    QTimer::singleShot(0, this, [handler = std::move(handler), still] { handler(still); });
}

void ECIDCardCaptureSession::onFrame(const QImage &frame)
{
    // Frames that arrive after stop() are dropped. Waiting requests stay queued and are served by
    // the first frame after the next start().
    if (!m_running || frame.isNull())
        return;
    m_lastFrame = frame;
    Q_EMIT frameReady(frame);
    // The list is emptied before the handlers run, so each runs once even if one of them causes
    // another frame to be delivered.
    const QList<StillHandler> waiting = std::exchange(m_waitingStills, {});
    for (const StillHandler &handler : waiting)
        handler(frame);
}

#include "moc_ECIDCardCaptureSession.cpp"
