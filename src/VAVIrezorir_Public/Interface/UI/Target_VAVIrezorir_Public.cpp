/*
 * Writes a handed-over session into the places the e-commerce code reads it from: user defaults,
 * secure storage and the shared global objects. Most values are written only when present and not
 * empty, so a partial handover leaves the other stored values as they were. The e-commerce network
 * service is configured last, after the values are in place. The printer actions pass straight on
 * to the Bluetooth manager.
 */
#include "Target_VAVIrezorir_Public.h"

#include "ECBluetoothManager.h"
#include "ECGlobalVariable.h"
#include "ECService.h"
#include "PZNetworkResponseModel.h"
#include "QNConfig.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The user record's fields a host may hand over; the secrets among them never reach user
// defaults.
const char *const kECSeedPlainFields[] = {"wid", "timestamp", "expiresIn", "phone", "nickName"};
const char *const kECSeedSecretFields[] = {"signSalt", "refreshToken"};

// True only for a key that is present with a non-empty value; a host sending an empty text is
// treated as not sending it.
bool ecSeedHas(const QVariantMap &params, const char *key)
{
    const auto it = params.constFind(QLatin1String(key));
    return it != params.cend() && !QNString::isEmpty(*it);
}

QString ecSeedText(const QVariantMap &params, const char *key)
{
    return QNModelMapper::textOf(params.value(QLatin1String(key)));
}

void ecSeedUserRecord(const QVariantMap &params)
{
    // Copies the values in the type the host gave; a key that is absent stays out of the record,
    // while an empty value is kept.
    QVariantMap record;
    for (const char *key : kECSeedPlainFields) {
        const auto it = params.constFind(QLatin1String(key));
        if (it != params.cend())
            record.insert(QLatin1String(key), *it);
    }
    QJsonObject secrets;
    for (const char *key : kECSeedSecretFields) {
        if (params.contains(QLatin1String(key)))
            secrets.insert(QLatin1String(key), ecSeedText(params, key));
    }
    // The whole record is replaced: its secrets too, so no secret of an earlier user survives.
    QNUserDefaults::setDict(record, QString::fromLatin1(AMUserInfoModelKey));
    // Written even when no secret was handed over: the empty object replaces what an earlier user
    // left.
    platform::SecureStorage::instance().write(QString::fromLatin1(AMUserInfoSecretsKey),
                                              QString::fromUtf8(QJsonDocument(secrets).toJson(QJsonDocument::Compact)));
}
} // namespace

void Target_VAVIrezorir_Public::Action_initLiveServiceData(const QVariantMap &params)
{
    if (!params.isEmpty()) {
        // A handover without a wid leaves the stored user record and its secrets untouched.
        if (ecSeedHas(params, "wid"))
            ecSeedUserRecord(params);
        if (ecSeedHas(params, "pid"))
            QNUserDefaults::setStr(ecSeedText(params, "pid"), QString::fromLatin1(AMAccountPid));
        // Not guarded like its neighbours: each non-empty handover sets the store, even one
        // without the key.
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(ecSeedText(params, "storeId"));
        if (ecSeedHas(params, "token"))
            platform::SecureStorage::instance().write(QString::fromLatin1(AMUserTokenKey), ecSeedText(params, "token"));
        if (ecSeedHas(params, "authKey"))
            QNUserDefaults::setEncryptStr(ecSeedText(params, "authKey"), QString::fromLatin1(AMJurisdictionKeys));
        // Records the environment only; the servers configured at launch stay.
        QNConfig::sharedQNConfig().setServerType(
            PZNetworkResponseModel::leadingInteger(params.value(QStringLiteral("serverType")).toString()).value_or(0));
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(1);
    }
    // Outside the condition, so an empty dictionary still gets here.
    ECService::ecnetworkServiceConfig();
}

void Target_VAVIrezorir_Public::Action_autoConnectLastPrinter(const QVariantMap &params)
{
    Q_UNUSED(params);
    ECBluetoothManager::autoConnectRememberedPrinter();
}

void Target_VAVIrezorir_Public::Action_clearPrinterAndReset(const QVariantMap &params)
{
    Q_UNUSED(params);
    ECBluetoothManager::clearPrinterAndReset();
}

#include "moc_Target_VAVIrezorir_Public.cpp"
