#pragma once
// The composition root: makes the application object, wires the services, registers the
// modules, launches the delegate chain and runs the event loop. The app's main() is this call;
// a program that drives the app (the screens walk, built with the tests) passes an extension
// that adds its options and starts its work on the launched window.
//
// Runs on the main thread, once per process; returns the event loop's exit code.

#include <functional>

class QCommandLineParser;
class QWidget;

class QNAppLaunch
{
public:
    struct Extension
    {
        // Adds the program's own options before the command line is read.
        std::function<void(QCommandLineParser &parser)> addOptions;
        // Whether the debug log stays on (as with --debug).
        std::function<bool(const QCommandLineParser &parser)> wantsDebugLog;
        // After the options were read, before any module registers or launches.
        std::function<void(const QCommandLineParser &parser)> beforeLaunch;
        // The main window is up and the launch has run; the event loop starts next.
        std::function<void(QWidget *mainWindow, const QCommandLineParser &parser)> launched;
    };

    // `version`: the application's version, as the build names it.
    static int run(int argc, char *argv[], const char *version, const Extension &extension = {});
    // Every business module registers its targets and pages, as the launch does before the app
    // asks for them (a check of what the app can reach registers the same).
    static void registerModules();
};
