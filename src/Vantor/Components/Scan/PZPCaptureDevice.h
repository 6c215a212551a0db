#pragma once
// The scanner's camera: its pictures, zoom, torch and focus, and the codes found in a picture.
// The default device is the first video input of the media plugin (loaded on first use);
// tests install a device of their own through setFactory. GUI thread, except detect (any).

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>

struct PZPDetectedCode
{
    QString text;
    QString type;            // a type string of PZPScanCodeKinds
    QList<QPointF> corners;  // in the picture's pixels, from the bottom-left corner clockwise
};

class PZPCaptureDevice
{
public:
    using FrameHandler = std::function<void(const QImage &frame)>;
    using Factory = std::function<std::unique_ptr<PZPCaptureDevice>()>;

    virtual ~PZPCaptureDevice() = default;
    // Whether the machine has a video input at all.
    virtual bool hasVideoDevice() = 0;
    // Starts handing pictures to `onFrame`; false when the camera cannot run.
    virtual bool start(FrameHandler onFrame) = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual double minimumZoom() const = 0;
    virtual double maximumZoom() const = 0;
    virtual double zoom() const = 0;
    virtual void setZoom(double factor) = 0;
    virtual bool hasFlash() const = 0;
    virtual bool hasTorch() const = 0;
    virtual bool isTorchOn() const = 0;
    virtual void setTorchOn(bool on) = 0;
    virtual bool supportsContinuousFocus() const = 0;
    virtual void focusContinuously() = 0;
    // The codes of `types` in the picture, the most certain first. Any thread.
    virtual QList<PZPDetectedCode> detect(const QImage &picture, const QStringList &types) = 0;

    // The codes of `types` the media plugin's detector finds in a picture. Any thread.
    static QList<PZPDetectedCode> detectInPicture(const QImage &picture, const QStringList &types);
    // The QR codes the picture detector finds in a still picture (camera-independent, high
    // accuracy), the most certain first; their type is PZPScanCodeKinds::kPictureQR. Any thread.
    static QList<PZPDetectedCode> detectQRCodesInPicture(const QImage &picture);

    static std::unique_ptr<PZPCaptureDevice> make();
    // Replaces the default device for the devices made later (empty: the camera again).
    static void setFactory(Factory factory);
};
