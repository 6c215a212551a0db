/*
 * Builds the field map of a tracking event from stored user and account values, device data and
 * session fields, then lets the caller's entries overwrite any of them.
 */
#include "QNHttpTool.h"

#include "DeviceInfo.h"
#include "QNNetworkGlobal.h"
#include "QNPersistedKeys.h"
#include "QNSessionParams.h"
#include "QNUserDefaults.h"

#include <QCoreApplication>

QVariantMap QNHttpTool::settingBasiDotParams(const QVariantMap &params)
{
    QVariantMap fields;
    // Leaves a key out when its value is invalid, null or an empty string, so a missing value
    // gives no field instead of a blank one.
    auto put = [&fields](const QString &key, const QVariant &value) {
        if (value.isValid() && !value.isNull() && !(value.typeId() == QMetaType::QString && value.toString().isEmpty()))
            fields.insert(key, value);
    };
    put(QStringLiteral("StatType"), QStringLiteral("saasapp"));
    const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    // Bypasses put, so the field is present even with no stored user, then as 0.
    fields.insert(QStringLiteral("wid"), user ? user->value(QStringLiteral("wid")).toLongLong() : qint64(0));
    if (const auto pid = QNUserDefaults::strForKey(QString::fromLatin1(AMAccountPid)))
        fields.insert(QStringLiteral("pid"), pid->toLongLong());
    if (const auto phone = QNUserDefaults::strForKey(QString::fromLatin1(AMUserPhoneKey)))
        put(QStringLiteral("accountid"), *phone);
    put(QStringLiteral("appVersion"), QCoreApplication::applicationVersion());
    put(QStringLiteral("platform"), QStringLiteral("ios"));
    put(QStringLiteral("model"), platform::DeviceInfo::machineModel());
    put(QStringLiteral("platformVersion"), platform::DeviceInfo::osVersion());
    put(QStringLiteral("appmarket"), QStringLiteral("appstore"));
    put(QStringLiteral("deviceid"), platform::DeviceInfo::installUuid());
    QNSessionParams::insertInto(fields, QNSessionParams::Organisation);
    // Runs last and skips put: even an empty value from the caller replaces a field set above.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        fields.insert(it.key(), it.value());
    return fields;
}
