#include "QNScanFrameSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

QNCameraFrameSource::QNCameraFrameSource(QObject *parent)
    : QNScanFrameSource(parent)
{
}

QNCameraFrameSource::~QNCameraFrameSource() { stop(); }

void QNCameraFrameSource::start()
{
    if (m_camera) {
        m_camera->start();
        return;
    }
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    if (inputs.isEmpty()) {
        m_reason = tr("未检测到可用的相机");
        return;
    }
    m_camera = new QCamera(inputs.first(), this);
    // A camera that cannot be opened fails without an error signal: ask at once.
    if (!m_camera->isAvailable()) {
        m_reason = tr("相机不可用，请检查相机权限");
        delete m_camera;
        m_camera = nullptr;
        return;
    }
    m_session = new QMediaCaptureSession(this);
    m_sink = new QVideoSink(this);
    m_session->setCamera(m_camera);
    m_session->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &QNCameraFrameSource::onFrame);
    m_camera->start();
}

void QNCameraFrameSource::stop()
{
    if (m_camera)
        m_camera->stop();
}

void QNCameraFrameSource::onFrame(const QVideoFrame &frame)
{
    if (frame.isValid())
        Q_EMIT frameReady(frame.toImage());
}
