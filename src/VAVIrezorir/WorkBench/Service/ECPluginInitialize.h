#pragma once
// The plug-in side of the e-commerce workbench: asks the server which store the merchant's
// plug-in works on. Stateless; main thread; completions arrive on the main thread.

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
};
