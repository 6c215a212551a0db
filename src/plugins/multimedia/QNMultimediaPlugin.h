#pragma once
// The multimedia service: camera feeds and capture, music and sounds, video playback, media-file probes on
// QtMultimedia, and codes in pictures on ZXing. The media back end starts with the first call
// that needs it, not with the plugin.

#include "MultimediaService.h"

#include <QImage>

#include <QObject>

class QNMultimediaPlugin : public QObject, public platform::MultimediaService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QN_MULTIMEDIA_SERVICE_IID)
    Q_INTERFACES(platform::MultimediaService)
public:
    bool hasVideoInput() override;
    bool hasAudioOutput() override;
    bool hasAudioInput() override;
    bool canDecodeMedia() override;
    std::unique_ptr<platform::CameraFeed> openCamera(std::function<void(const QImage &)> onFrame, QString *reason) override;
    std::unique_ptr<platform::MusicPlayer> openMusic(const QString &path) override;
    std::unique_ptr<platform::SoundEffect> openSound(const QUrl &source) override;
    double mediaDuration(const QString &path, int timeoutMs) override;
    void probeVideo(const QUrl &url, bool wantFrame, int timeoutMs, bool blocking,
                    std::function<void(qint64, const QImage &)> done) override;
    QString decodeCode(const QImage &image) override;
    QList<platform::DetectedCode> detectCodes(const QImage &image, int kinds) override;
    QImage encodeQRCode(const QString &text, int size) override;
    std::unique_ptr<platform::VideoPlayer> openVideo(QWidget *surface) override;
    QWidget *createCameraCapture(QWidget *parent, platform::CameraCaptureRequest request) override;
};
