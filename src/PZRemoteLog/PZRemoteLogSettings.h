#pragma once
// The remote log's build settings: the log servers' base addresses (each ending in "/applog/")
// and the signing salt shared with the log server (29 characters).

#include "QNBuildSettings.h"

namespace PZRemoteLogSettings {
inline constexpr const char *DevServerAddress = QNBuildSettings::QNDevRemoteLogHost;
inline constexpr const char *TestServerAddress = QNBuildSettings::QNTestRemoteLogHost;
inline constexpr const char *ReleaseServerAddress = QNBuildSettings::QNReleaseRemoteLogHost;
inline constexpr const char *SignSalt = QNBuildSettings::QNRemoteLogSignSalt;
static_assert(sizeof(QNBuildSettings::QNRemoteLogSignSalt) - 1 == 29, "the signing salt has 29 characters");
} // namespace PZRemoteLogSettings
