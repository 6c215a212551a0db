#include "ECPluginInitialize.h"

#include "ECGlobalVariable.h"
#include "ECService.h"
#include "QNLatestRequest.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QJsonObject>

#include <optional>

namespace {
// The one door to the e-commerce context for the plug-in mode.
ECGlobalVariable &ecPlugGlobal()
{
    return ECGlobalVariable::sharedECGlobalVariable();
}

// The newest entry into the plug-in mode; a store chosen since makes it stale.
QNLatestRequest &ecPlugEntry()
{
    static QNLatestRequest entry;
    return entry;
}
} // namespace

void ECPluginInitialize::requestStoreInfoSuccessBlock(std::function<void(const QString &)> success,
                                                      std::function<void(const QString &)> error)
{
    // answer unjudged: only the store's "id" is read, as its text; without one the plug-in does not start
    ECService::postWithUrl(
        QString::fromLatin1(PluginStoreInfoPath), QString(), {},
        [success, error](const QNResponse &response) {
            const QString id = QNModelMapper::textOf(response.data.toObject().value(QStringLiteral("id")));
            if (QNString::isEmpty(id) || id == QLatin1String("<null>") || id == QLatin1String("(null)")) {
                if (error)
                    error(response.message);
                return;
            }
            if (success)
                success(id);
        },
        [error](const QNResponse &response, const PZNetworkError &) {
            if (error)
                error(response.message);
        });
}

void ECPluginInitialize::intoPlug()
{
    // A failed request must not leave the merchant in the plug-in scene with the chosen store's
    // id: the scene the workbench had before comes back.
    const QString sceneKey = QString::fromLatin1(ECStoreSceneTypeKey);
    const std::optional<QString> sceneBefore = QNUserDefaults::strForKey(sceneKey);
    ecPlugGlobal().setSceneType(1);
    const QString sceneSet = QNUserDefaults::strForKey(sceneKey).value_or(QString());
    const QNLatestRequest::Ticket entry = ecPlugEntry().next();
    requestStoreInfoSuccessBlock(
        [](const QString &storeId) {
            ecPlugGlobal().isPlug_in = true;
            ecPlugGlobal().setPlug_storeId(storeId);
        },
        [sceneBefore, sceneKey, sceneSet, entry](const QString &) {
            // Only the scene this entry set goes back: one the merchant chose while the request
            // ran (another store, a later entry, a sign-out) stays.
            if (!entry.isLatest() || QNUserDefaults::strForKey(sceneKey).value_or(QString()) != sceneSet)
                return;
            if (sceneBefore)
                QNUserDefaults::setStr(*sceneBefore, sceneKey);
            else
                QNUserDefaults::removeObjectForKey(sceneKey);
        });
}

void ECPluginInitialize::setPlugInMode(bool on)
{
    ecPlugGlobal().isPlug_in = on;
}

void ECPluginInitialize::storeChosen()
{
    ecPlugEntry().drop();
    ecPlugGlobal().endPlugIn();
}

bool ECPluginInitialize::isPlugIn()
{
    return ecPlugGlobal().isPlug_in;
}

QString ECPluginInitialize::workbenchId()
{
    return ecPlugGlobal().getWorkbenchId();
}

void ECPluginInitialize::fetchPlugInStore()
{
    ecPlugGlobal().setSceneType(1);
    requestStoreInfoSuccessBlock([](const QString &storeId) { ecPlugGlobal().setPlug_storeId(storeId); }, {});
}
