#pragma once
// The host's extension APIs: an API name a page calls, answered by a host class registered by
// name (one that answers extCallApiWithParams). The dispatch looks here before its own name
// rule. Main thread.

#include <QString>

class PZPExtension
{
public:
    // A later registration of the same name replaces the earlier one; an empty name or class
    // is ignored.
    static void registerExtensionAPI(const QString &apiKey, const QString &className);
};
