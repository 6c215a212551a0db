#pragma once
// A camera for the scanner's tests: installed with install(), it hands the pictures a test
// feeds to the running scanner and finds codes in them with the real detector; its zoom range,
// torch and video input are the test's to set, and it records every zoom set. Remove with
// uninstall(). GUI thread.

#include "PZPCaptureDevice.h"

#include <memory>

class PZPTestCaptureDevice : public PZPCaptureDevice
{
public:
    struct State
    {
        bool hasVideo = true;
        bool running = false;
        int starts = 0;
        double minimum = 1;
        double maximum = 10;
        double zoom = 1;
        QList<double> zooms;
        bool flash = true;
        bool torch = true;
        bool torchOn = false;
        bool focusedContinuously = false;
        FrameHandler onFrame;
    };

    // Every scanner made afterwards gets a device sharing the returned state.
    static std::shared_ptr<State> install();
    static void uninstall();
    // Hands a picture to the running scanner; false when none runs.
    static bool feed(const std::shared_ptr<State> &state, const QImage &picture);

    explicit PZPTestCaptureDevice(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    bool hasVideoDevice() override { return m_state->hasVideo; }
    bool start(FrameHandler onFrame) override;
    void stop() override { m_state->running = false; }
    bool isRunning() const override { return m_state->running; }
    double minimumZoom() const override { return m_state->minimum; }
    double maximumZoom() const override { return m_state->maximum; }
    double zoom() const override { return m_state->zoom; }
    void setZoom(double factor) override;
    bool hasFlash() const override { return m_state->flash; }
    bool hasTorch() const override { return m_state->torch; }
    bool isTorchOn() const override { return m_state->torchOn; }
    void setTorchOn(bool on) override { m_state->torchOn = on; }
    bool supportsContinuousFocus() const override { return true; }
    void focusContinuously() override { m_state->focusedContinuously = true; }
    QList<PZPDetectedCode> detect(const QImage &picture, const QStringList &types) override
    {
        return detectInPicture(picture, types);
    }

private:
    std::shared_ptr<State> m_state;
};
