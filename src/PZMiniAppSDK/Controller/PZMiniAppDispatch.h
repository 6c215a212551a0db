#pragma once
// The road of one page call: the bridge reads the page's message, the dispatch finds the API
// for its name (the host's extension table first, then the SDK's own "PZ<Name>Api" classes),
// makes one API object for the call and runs it; its answer goes back into the page as
// "ServiceJSBridge.invokeCallbackHandler(<callbackId>,<answer>)". A call whose callbackId is not
// a whole number, or whose parameters are not a JSON object, is refused before any API runs.
// GUI thread.

#include "PZMiniAppApiProtocol.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class PZMiniAppApi;
class QObject;

namespace PZMiniAppDispatch {
// The SDK's own API classes by class name (tests and the module register theirs at start).
void registerBuiltIn(const QString &className, std::function<PZMiniAppApi *()> factory);
// "chooseAlbumPhoto" -> "PZChooseAlbumPhotoApi".
QString builtInClassName(const QString &api);
// Runs `api` with `params`; `owner` keeps the API object (a page controller). Answers false when
// no API answers the name.
bool didRecieveHybridApiWithApi(const QString &api, QVariantMap params, QObject *owner,
                                PZMiniAppApiProtocol::CompletionHandler completionHandler);
// The callbackId as the script's number text; none when it is not a whole number.
std::optional<QString> callbackIdText(const QVariant &callbackId);
// The answer script for one answer value (JSON text kept, none as null, anything else as JSON).
std::optional<QString> answerScript(const QString &callbackId, const QVariant &answer);
} // namespace PZMiniAppDispatch
