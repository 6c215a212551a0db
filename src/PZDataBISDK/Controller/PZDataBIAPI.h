#pragma once
// Runs a BI bridge operation by event name. Handlers come from a closed set: the operations
// this SDK brings ("goBack") and those the app registered by name (classes of QNClassRegistry
// implementing PZDataBIAPIProtocol). A page's event name is only ever a key into that set;
// it never becomes a class name. GUI thread.

#include "PZDataBIAPIProtocol.h"

#include <QStringList>

class PZDataBIAPI
{
public:
    // False when nothing ran (empty or unknown name, or no valid handler).
    static bool didRecieveHybridApiWithApi(const QString &api, const QVariantMap &params,
                                           PZDataBIAPIProtocol::CompletionHandler completionHandler);
    static QStringList builtInApis();
};
