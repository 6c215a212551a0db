#pragma once
// Where the scanning page gets its pictures from. The camera source runs the first video
// input through the media plugin (loaded on the first start); tests and desktops without a
// camera hand pictures in directly.
// GUI thread.

#include <QImage>
#include <QObject>

#include <memory>

namespace platform {
class CameraFeed;
}

class QNScanFrameSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start() {}
    virtual void stop() {}
    // Why no picture can come (e.g. no camera); empty while the source works.
    virtual QString unavailableReason() const { return {}; }

Q_SIGNALS:
    void frameReady(const QImage &frame);
};

// Pictures handed in by code: a test, or a picture chosen from a file.
class QNImageFrameSource : public QNScanFrameSource
{
    Q_OBJECT
public:
    using QNScanFrameSource::QNScanFrameSource;
    void feed(const QImage &frame) { Q_EMIT frameReady(frame); }
};

class QNCameraFrameSource : public QNScanFrameSource
{
    Q_OBJECT
public:
    explicit QNCameraFrameSource(QObject *parent = nullptr);
    ~QNCameraFrameSource() override;
    void start() override;
    void stop() override;
    QString unavailableReason() const override { return m_reason; }

private:
    std::unique_ptr<platform::CameraFeed> m_feed;
    QString m_reason;
};
