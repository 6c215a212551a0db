#pragma once
// The light impact tick a touch gives on a phone (the wave chart's compact mode ticks once per
// new selection). A desktop has no haptic engine, so its form does nothing; tests install a
// double that counts ticks instead. GUI thread.

#include <QList>

#include <memory>

namespace platform {

class Haptics
{
public:
    virtual ~Haptics() = default;
    enum class ImpactStyle { Light, Medium, Heavy };

    // One light impact.
    virtual void impactLight() = 0;
    // One impact of `style`; an engine without styles gives the light one.
    virtual void impact(ImpactStyle style)
    {
        if (style == ImpactStyle::Light)
            impactLight();
    }
    // The long vibration of the system's vibrate sound; nothing where there is no motor.
    virtual void vibrate() {}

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
    void impact(ImpactStyle style) override
    {
        styles.append(style);
        if (style == ImpactStyle::Light)
            impactLight();
    }
    void vibrate() override { ++vibrations; }
    int ticks = 0;
    int vibrations = 0;
    QList<ImpactStyle> styles;
};

} // namespace platform
