#pragma once
// The short beep of a code-reading page, played once per code read. The desktop form plays
// the bundled "qrcode_Scan_sound.wav" through the multimedia plugin, loaded on the first beep,
// and stays silent on a machine without audio output (or without the plugin). Tests install a
// double that counts beeps instead. GUI thread.

#include <memory>

namespace platform {

class ScanSound
{
public:
    virtual ~ScanSound() = default;
    virtual void play() = 0;

    // The sound in use: the desktop form unless a double was installed.
    static ScanSound *shared();
    // Takes ownership; null returns to the desktop form.
    static void setShared(std::unique_ptr<ScanSound> sound);
};

// Test double: counts the beeps.
class CountingScanSound : public ScanSound
{
public:
    void play() override { ++beeps; }
    int beeps = 0;
};

} // namespace platform
