#pragma once
// Names of the notifications modules exchange, spelled as every module spells them.

#include <QString>

inline const QString QNAccountLoginNotificationName = QStringLiteral("QNAccountLoginNotificationName");
inline const QString QNAccountChangeNotificationName = QStringLiteral("QNAccountChangeNotificationName");
inline const QString QNAccountLogoutNotificationName = QStringLiteral("QNAccountLogoutNotificationName");
inline const QString DidChangeEnvironmentConfigurationNotification =
    QStringLiteral("DidChangeEnvironmentConfigurationNotification");
