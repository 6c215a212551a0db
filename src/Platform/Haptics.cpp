#include "Haptics.h"

namespace platform {
namespace {

class DesktopHaptics : public Haptics
{
public:
    // No haptic engine on a desktop: the tick is felt nowhere, and nothing else stands in for it.
    void impactLight() override {}
};

std::unique_ptr<Haptics> &hapticsInstance()
{
    static std::unique_ptr<Haptics> instance;
    return instance;
}

} // namespace

Haptics *Haptics::shared()
{
    std::unique_ptr<Haptics> &instance = hapticsInstance();
    if (!instance)
        instance = std::make_unique<DesktopHaptics>();
    return instance.get();
}

void Haptics::setShared(std::unique_ptr<Haptics> haptics) { hapticsInstance() = std::move(haptics); }

} // namespace platform
