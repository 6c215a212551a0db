#pragma once
// Finds and loads the plugins that carry the heavy Qt modules, each on its first use, so
// launching the app maps none of them. A plugin is looked for beside the executable, in its
// "plugins" folder, and in the build tree's plugin folder (tests run from there); a missing
// plugin makes the service null, and callers treat that as "not available on this machine".
// Thread-safe; the services live on the GUI thread and stay loaded for the process.

#include <QString>
#include <QStringList>

namespace platform {

class BluetoothService;
class ChartsService;
class KeychainService;
class MultimediaService;
class PositioningService;
class SvgService;
class WebEngineService;

class HeavyModules
{
public:
    enum class Family { WebEngine, Multimedia, Positioning, Bluetooth, Charts, Keychain, Svg };

    static WebEngineService *webEngine();
    static MultimediaService *multimedia();
    static PositioningService *positioning();
    static BluetoothService *bluetooth();
    static ChartsService *charts();
    static KeychainService *keychain();
    static SvgService *svg();

    // Whether the family's plugin has been loaded in this process.
    static bool isLoaded(Family family);
    // A withheld family answers null, as on a machine without its plugin, until released; one
    // already loaded stays in use. For runs that show pages of a family without its engine.
    static void setWithheld(Family family, bool withheld);
    // The plugin's file base name ("qn_webengine_plugin").
    static QString pluginName(Family family);
    // Folders searched, in order.
    static QStringList searchPaths();
};

} // namespace platform
