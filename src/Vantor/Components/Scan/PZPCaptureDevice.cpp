/*
 * Puts the multimedia module's camera and code detector behind PZPCaptureDevice. make() hands out
 * the camera-backed device unless a factory has been set. That device opens its feed on start and
 * passes zoom, torch and focus calls on to it. Reading codes from a picture needs no feed, only
 * the module; without it the list is empty.
 */
#include "PZPCaptureDevice.h"

#include "HeavyModules.h"
#include "MultimediaService.h"
#include "PZPScanCodeKinds.h"

namespace {

// Held in a function so that it is built on first use, whichever code asks first. The reference
// lets setFactory replace it in place.
PZPCaptureDevice::Factory &captureDeviceFactory()
{
    static PZPCaptureDevice::Factory factory;
    return factory;
}

class PZPCameraCaptureDevice : public PZPCaptureDevice
{
public:
    bool hasVideoDevice() override
    {
        platform::MultimediaService *media = platform::HeavyModules::multimedia();
        return media && media->hasVideoInput();
    }
    bool start(FrameHandler onFrame) override
    {
        platform::MultimediaService *media = platform::HeavyModules::multimedia();
        if (!media)
            return false;
        // The feed is kept through stop, so a later start resumes it with the handler it was
        // opened with. A failed opening leaves it null, and the next start tries again.
        if (!m_feed) {
            QString reason;
            m_feed = media->openCamera(std::move(onFrame), &reason);
        }
        if (!m_feed)
            return false;
        m_feed->start();
        m_running = true;
        return true;
    }
    void stop() override
    {
        if (m_feed)
            m_feed->stop();
        m_running = false;
    }
    bool isRunning() const override { return m_running; }
    // Until a feed exists the zoom range is 1 to 1.
    double minimumZoom() const override { return m_feed ? m_feed->minimumZoom() : 1; }
    double maximumZoom() const override { return m_feed ? m_feed->maximumZoom() : 1; }
    double zoom() const override { return m_feed ? m_feed->zoom() : 1; }
    void setZoom(double factor) override
    {
        if (m_feed)
            m_feed->setZoom(factor);
    }
    // A desktop camera's lamp is its torch; there is no separate flash.
    bool hasFlash() const override { return hasTorch(); }
    bool hasTorch() const override { return m_feed && m_feed->hasTorch(); }
    bool isTorchOn() const override { return m_feed && m_feed->isTorchOn(); }
    void setTorchOn(bool on) override
    {
        if (m_feed)
            m_feed->setTorchOn(on);
    }
    bool supportsContinuousFocus() const override { return bool(m_feed); }
    void focusContinuously() override
    {
        if (m_feed)
            m_feed->focusContinuously();
    }
    QList<PZPDetectedCode> detect(const QImage &picture, const QStringList &types) override
    {
        return detectInPicture(picture, types);
    }

private:
    std::unique_ptr<platform::CameraFeed> m_feed;
    bool m_running = false;
};

} // namespace

QList<PZPDetectedCode> PZPCaptureDevice::detectInPicture(const QImage &picture, const QStringList &types)
{
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    const int flags = PZPScanCodeKinds::detectorFlagsOf(types);
    QList<PZPDetectedCode> codes;
    // Types that map to no detector flag end here with an empty list, without a detection.
    if (!media || !flags)
        return codes;
    for (const platform::DetectedCode &found : media->detectCodes(picture, flags))
        codes.append({found.text, PZPScanCodeKinds::kindOfDetectorFlag(found.kind), found.corners});
    return codes;
}

// The scanning page calls this on a pool thread, so it works from its argument and locals alone.
// The kind is always kPictureQR, not one mapped from the detector's flag.
QList<PZPDetectedCode> PZPCaptureDevice::detectQRCodesInPicture(const QImage &picture)
{
    platform::MultimediaService *media = platform::HeavyModules::multimedia();
    QList<PZPDetectedCode> codes;
    if (!media)
        return codes;
    for (const platform::DetectedCode &found : media->detectCodes(picture, platform::DetectedCode::QR))
        codes.append({found.text, QLatin1String(PZPScanCodeKinds::kPictureQR), found.corners});
    return codes;
}

std::unique_ptr<PZPCaptureDevice> PZPCaptureDevice::make()
{
    // The factory's result is returned as it is, with no fallback to the camera.
    if (captureDeviceFactory())
        return captureDeviceFactory()();
    return std::make_unique<PZPCameraCaptureDevice>();
}

// Applies to later make() calls; an empty factory brings the camera device back.
void PZPCaptureDevice::setFactory(Factory factory) { captureDeviceFactory() = std::move(factory); }
