#pragma once
// The plug-in side of the e-commerce workbench: asks the server which store the merchant's
// plug-in works on, and holds the plug-in mode the e-commerce requests follow (while it is on,
// the working store is the plug-in store, not the one chosen in the store picker). Main thread;
// completions arrive on the main thread.

#include <QString>

#include <functional>

class ECPluginInitialize
{
public:
    static constexpr const char *PluginStoreInfoPath = "/ec/basicMsg/pluginStoreInfo";

    // Success gets the plug-in store's id as text. An answer without a usable id (missing, empty,
    // null-like) is a failure like any other, with the server's message when it gave one.
    static void requestStoreInfoSuccessBlock(std::function<void(const QString &storeId)> success,
                                             std::function<void(const QString &message)> error);

    // The router's "intoPlug": the store scene, then the plug-in store asked for; its answer turns
    // plug-in mode on with that store. A failed answer puts the scene back as it was.
    static void intoPlug();
    // Plug-in mode on or off (the plug-in page turns it on when it starts).
    static void setPlugInMode(bool on);
    static bool isPlugIn();
    // Another store chosen: plug-in mode ends with the old store's plug-in store. It starts again
    // only from the new store's rights (its plug-in entry or the plug-in page opened under them).
    static void storeChosen();
    // The store the e-commerce requests work for now (the plug-in store in plug-in mode).
    static QString workbenchId();
    // Asks for the plug-in store (store scene first); a usable answer becomes the plug-in store.
    static void fetchPlugInStore();
};
