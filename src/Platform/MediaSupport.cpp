#include "MediaSupport.h"

#include "HeavyModules.h"
#include "MultimediaService.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<int> g_override{-1};
} // namespace

bool MediaSupport::playbackAvailable()
{
    const int forced = g_override.load();
    if (forced >= 0)
        return forced == 1;
    // Without decoders the back end offers no readable formats; asking is safe, a player is not.
    static const bool available = [] {
        MultimediaService *media = HeavyModules::multimedia();
        return media && media->canDecodeMedia();
    }();
    return available;
}

void MediaSupport::overridePlaybackAvailable(bool available) { g_override = available ? 1 : 0; }
void MediaSupport::resetOverride() { g_override = -1; }

} // namespace platform
