#pragma once
// The camera session of the ID-card photo page: pictures of a frame source (the camera through
// the media plugin, or pictures handed in by a test), a torch switch and a still picture on
// request. A still is the newest picture, or the next one when none has come yet, and is
// delivered on the GUI thread; pictures stay in memory, nothing is written anywhere. Desktop
// cameras have no torch: the switch is remembered and reported, nothing lights up. GUI thread;
// owns its source.

#include <QImage>
#include <QObject>

#include <functional>

class QNScanFrameSource;

class ECIDCardCaptureSession : public QObject
{
    Q_OBJECT
public:
    using StillHandler = std::function<void(const QImage &image)>;

    // Takes `source` over (the camera when null).
    explicit ECIDCardCaptureSession(QNScanFrameSource *source, QObject *parent = nullptr);
    ~ECIDCardCaptureSession() override;

    // The area of the preview codes would be read in; kept for the camera, no code is read.
    QRectF regionOfInterest;
    bool stillCaptureEnabled = true;

    void start();
    void stop();
    bool isRunning() const { return m_running; }
    // Why no picture can come (no camera); empty while the camera works.
    QString unavailableReason() const;

    bool isTorchOn() const { return m_torchOn; }
    void setTorchOn(bool on) { m_torchOn = on; }

    // Asks for a still; `handler` runs once, on the GUI thread.
    void captureStillImage(StillHandler handler);
    QImage lastFrame() const { return m_lastFrame; }

Q_SIGNALS:
    void frameReady(const QImage &frame);

private:
    void onFrame(const QImage &frame);

    QNScanFrameSource *m_source = nullptr;
    QImage m_lastFrame;
    QList<StillHandler> m_waitingStills;
    bool m_running = false;
    bool m_torchOn = false;
};
