/*
 * Keeps one process-wide sound object, built on demand by shared() and replaced by setShared();
 * its desktop form looks up the effect once and replays it.
 */
#include "ScanSound.h"

#include "HeavyModules/HeavyModules.h"
#include "HeavyModules/MultimediaService.h"

#include <QUrl>

namespace platform {
namespace {

class DesktopScanSound : public ScanSound
{
public:
    void play() override
    {
        if (!m_tried) {
            // Asking the plugin loads the media back end: only on the first beep, never at launch.
            m_tried = true;
            MultimediaService *media = HeavyModules::multimedia();
            if (media && media->hasAudioOutput())
                m_effect = media->openSound(QUrl(QStringLiteral("qrc:/bundle/qrcode_Scan_sound.wav")));
        }
        // Null when the single try gave no effect; m_tried is already set, so later calls stay
        // silent too.
        if (m_effect)
            m_effect->play();
    }

private:
    bool m_tried = false;
    std::unique_ptr<SoundEffect> m_effect;
};

std::unique_ptr<ScanSound> &scanSoundInstance()
{
    static std::unique_ptr<ScanSound> instance;
    return instance;
}

} // namespace

ScanSound *ScanSound::shared()
{
    std::unique_ptr<ScanSound> &instance = scanSoundInstance();
    if (!instance)
        instance = std::make_unique<DesktopScanSound>();
    return instance.get();
}

// Destroys the previous object, so a pointer kept from shared() dangles; after null, the next
// shared() builds one that tries again.
void ScanSound::setShared(std::unique_ptr<ScanSound> sound) { scanSoundInstance() = std::move(sound); }

} // namespace platform
