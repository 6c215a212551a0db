/*
 * Replaces the scanner's camera with one whose whole condition lives in a shared State: the
 * factory gives it to each device, start() stores the frame handler there, and feed() calls that
 * handler directly.
 */
#include "PZPTestCaptureDevice.h"

std::shared_ptr<PZPTestCaptureDevice::State> PZPTestCaptureDevice::install()
{
    auto state = std::make_shared<State>();
    PZPCaptureDevice::setFactory([state] { return std::make_unique<PZPTestCaptureDevice>(state); });
    return state;
}

void PZPTestCaptureDevice::uninstall() { PZPCaptureDevice::setFactory({}); }

bool PZPTestCaptureDevice::feed(const std::shared_ptr<State> &state, const QImage &picture)
{
    // stop() leaves the handler in place, so the running flag is what keeps pictures from a
    // stopped scanner.
    if (!state->running || !state->onFrame)
        return false;
    state->onFrame(picture);
    return true;
}

bool PZPTestCaptureDevice::start(FrameHandler onFrame)
{
    m_state->onFrame = std::move(onFrame);
    m_state->running = true;
    ++m_state->starts;
    return true;
}

void PZPTestCaptureDevice::setZoom(double factor)
{
    m_state->zoom = factor;
    m_state->zooms.append(factor);
}
