#pragma once
// Build settings of the remote log, kept in this one place until the build-settings file
// carries them: the log servers' base addresses (each ending in "/applog/") and the signing
// salt shared with the log server (29 characters). Development values for the local sandbox.

namespace PZRemoteLogSettings {
inline constexpr char DevServerAddress[] = "http://127.0.0.1:18080/applog/";
inline constexpr char TestServerAddress[] = "http://127.0.0.1:18080/applog/";
inline constexpr char ReleaseServerAddress[] = "http://127.0.0.1:18080/applog/";
inline constexpr char SignSalt[] = "QnDevRemoteLogSignSalt-000001";
static_assert(sizeof(SignSalt) - 1 == 29, "the signing salt has 29 characters");
} // namespace PZRemoteLogSettings
