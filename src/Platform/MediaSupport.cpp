#include "MediaSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>

namespace platform {
namespace {
std::atomic<int> g_override{-1};

bool probePlayback()
{
    // The playback element ("playbin") lives in the plugin library libgstplayback.
    QStringList dirs;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"GST_PLUGIN_SYSTEM_PATH_1_0", "GST_PLUGIN_SYSTEM_PATH", "GST_PLUGIN_PATH_1_0", "GST_PLUGIN_PATH"})
        dirs += env.value(QString::fromLatin1(name)).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    dirs += QDir(QStringLiteral("/usr/lib")).entryList({QStringLiteral("*-linux-gnu*")}, QDir::Dirs)
                .replaceInStrings(QRegularExpression(QStringLiteral("^(.*)$")), QStringLiteral("/usr/lib/\\1/gstreamer-1.0"));
    dirs << QStringLiteral("/usr/lib/gstreamer-1.0") << QStringLiteral("/usr/lib64/gstreamer-1.0");
    for (const QString &dir : dirs) {
        if (QFileInfo::exists(QDir(dir).filePath(QStringLiteral("libgstplayback.so"))))
            return true;
    }
    return false;
}
} // namespace

bool MediaSupport::playbackAvailable()
{
    const int forced = g_override.load();
    if (forced >= 0)
        return forced == 1;
    static const bool available = probePlayback();
    return available;
}

void MediaSupport::overridePlaybackAvailable(bool available) { g_override = available ? 1 : 0; }
void MediaSupport::resetOverride() { g_override = -1; }

} // namespace platform
