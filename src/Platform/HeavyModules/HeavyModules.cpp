/*
 * Loads each plugin family on first request and hands out its service interface. An accessor such
 * as charts() calls load(), which tries the search paths in order, keeps the first plugin that
 * yields an object in the family's slot, and returns it to later callers. The search runs once per
 * family, so a failure lasts for the process. Slots are shared between threads: a mutex guards the
 * search, while atomics serve the quick checks.
 */
#include "HeavyModules.h"

#include "BluetoothService.h"
#include "ChartsService.h"
#include "KeychainService.h"
#include "MultimediaService.h"
#include "PositioningService.h"
#include "QNPluginPaths.h"
#include "SvgService.h"
#include "WebEngineService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QPluginLoader>

#include <array>
#include <atomic>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lcHeavy, "qn.heavymodules")

struct Slot
{
    QMutex mutex;
    std::atomic<QObject *> instance{nullptr};
    // Blocks a first load only: an instance already stored is still handed out.
    std::atomic<bool> withheld{false};
    bool tried = false;
    // The loader of the plugin in use, kept (and reachable) for the whole process.
    QPluginLoader *loader = nullptr;
};

Slot &slotOf(HeavyModules::Family family)
{
    // One slot a family: the last family names the count.
    static std::array<Slot, std::size_t(HeavyModules::Family::Svg) + 1> all;
    return all[std::size_t(family)];
}

QObject *load(HeavyModules::Family family)
{
    Slot &slot = slotOf(family);
    if (QObject *ready = slot.instance.load())
        return ready;
    // Tested before tried is set, so a withheld request does not use up the single attempt, and a
    // later one can still load.
    if (slot.withheld.load())
        return nullptr;
    QMutexLocker lock(&slot.mutex);
    // A thread that waited for the lock gets the first thread's result here; after a failed search
    // that is null, and the folders are not searched again.
    if (slot.tried)
        return slot.instance.load();
    slot.tried = true;
    const QString base = HeavyModules::pluginName(family);
    QStringList errors;
    for (const QString &dir : HeavyModules::searchPaths()) {
        // For the Svg family each folder is tried for qn_svg_plugin.so, then qn_svg_plugin; a file
        // that fails to load adds its error and the search goes on.
        for (const QString &suffix : {QStringLiteral(".so"), QString()}) {
            const QString path = QDir(dir).filePath(base + suffix);
            if (!QFileInfo::exists(path))
                continue;
            // Kept for the process: the services hand out objects whose code lives in the plugin.
            auto *loader = new QPluginLoader(path);
            if (QObject *object = loader->instance()) {
                // A probe on a pool thread may load first; the service belongs to the GUI thread.
                if (QCoreApplication::instance() && object->thread() != QCoreApplication::instance()->thread())
                    object->moveToThread(QCoreApplication::instance()->thread());
                slot.loader = loader;
                // Stored after the thread move, because callers may read the instance without
                // taking the lock.
                slot.instance.store(object);
                return object;
            }
            errors << loader->errorString();
            delete loader;
        }
    }
    qCWarning(lcHeavy) << "no usable" << base << "in" << HeavyModules::searchPaths() << errors;
    return nullptr;
}

} // namespace

QString HeavyModules::pluginName(Family family)
{
    switch (family) {
    case Family::WebEngine:
        return QStringLiteral("qn_webengine_plugin");
    case Family::Multimedia:
        return QStringLiteral("qn_multimedia_plugin");
    case Family::Positioning:
        return QStringLiteral("qn_positioning_plugin");
    case Family::Bluetooth:
        return QStringLiteral("qn_bluetooth_plugin");
    case Family::Charts:
        return QStringLiteral("qn_charts_plugin");
    case Family::Keychain:
        return QStringLiteral("qn_keychain_plugin");
    case Family::Svg:
        return QStringLiteral("qn_svg_plugin");
    }
    return QString();
}

QStringList HeavyModules::searchPaths()
{
    // Order decides which copy wins. With the application in /opt/app the search goes through
    // /opt/app, /opt/app/plugins, /opt/app/../lib/qnmerchant, then the build folder; without an
    // application object only the build folder is left.
    QStringList paths;
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        paths << appDir << appDir + QStringLiteral("/plugins") << appDir + QStringLiteral("/../lib/qnmerchant");
    }
    paths << QStringLiteral(QN_PLUGIN_BUILD_DIR);
    paths.removeDuplicates();
    return paths;
}

// Reads the slot without starting a load; false also after a failed attempt.
bool HeavyModules::isLoaded(Family family) { return slotOf(family).instance.load() != nullptr; }

void HeavyModules::setWithheld(Family family, bool withheld) { slotOf(family).withheld.store(withheld); }

// Null when nothing could be loaded, and also when the plugin's object does not implement this
// interface, so callers must check. The other accessors work the same way.
WebEngineService *HeavyModules::webEngine()
{
    return qobject_cast<WebEngineService *>(load(Family::WebEngine));
}

MultimediaService *HeavyModules::multimedia()
{
    return qobject_cast<MultimediaService *>(load(Family::Multimedia));
}

PositioningService *HeavyModules::positioning()
{
    return qobject_cast<PositioningService *>(load(Family::Positioning));
}

BluetoothService *HeavyModules::bluetooth()
{
    return qobject_cast<BluetoothService *>(load(Family::Bluetooth));
}

ChartsService *HeavyModules::charts()
{
    return qobject_cast<ChartsService *>(load(Family::Charts));
}

KeychainService *HeavyModules::keychain()
{
    return qobject_cast<KeychainService *>(load(Family::Keychain));
}

SvgService *HeavyModules::svg()
{
    return qobject_cast<SvgService *>(load(Family::Svg));
}

} // namespace platform
