#pragma once
// The host's extension APIs of the mini-app container: registers their classes by name (the
// container creates them from the enciphered API tables "PZMiniExtensionAPIs" and
// "QNMergeWorkBenchAPIs") and reads those tables. Called once from the launch. GUI thread.

#include <QVariantList>

class QObject;
class PZMiniAppApiProtocol;

class QNContainerExtensionApis
{
public:
    static void registerClasses();
    // The {"apiKey", "apiClassName"} rows of both tables that exist.
    static QVariantList extensionApiTables();
    // The protocol of an API instance, or nullptr when it has none.
    static PZMiniAppApiProtocol *protocolOf(QObject *api);
};
