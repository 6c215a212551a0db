#pragma once
// The light impact tick a touch gives on a phone (the wave chart's compact mode ticks once per
// new selection). A desktop has no haptic engine, so its form does nothing; tests install a
// double that counts ticks instead. GUI thread.

#include <memory>

namespace platform {

class Haptics
{
public:
    virtual ~Haptics() = default;
    // One light impact.
    virtual void impactLight() = 0;

    // The engine in use: the desktop form unless a double was installed.
    static Haptics *shared();
    // Takes ownership; null returns to the desktop form.
    static void setShared(std::unique_ptr<Haptics> haptics);
};

// Test double: counts the ticks.
class CountingHaptics : public Haptics
{
public:
    void impactLight() override { ++ticks; }
    int ticks = 0;
};

} // namespace platform
