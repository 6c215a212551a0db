#pragma once
// Facts about the device the app runs on: OS version, hardware model identifier and a
// per-install UUID (kept in the app data folder). Values can be overridden for tests.

#include <QString>

namespace platform {

struct DeviceFacts
{
    QString osVersion;     // such as "12"
    QString machineModel;  // hardware identifier, such as "x86_64"
    QString installUuid;   // stable for this installation
};

class DeviceInfo
{
public:
    static QString osVersion();
    static QString machineModel();
    static QString installUuid();
    // Test double: replaces the facts until reset (empty fields keep the real value).
    static void overrideFacts(const DeviceFacts &facts);
    static void resetFacts();
};

} // namespace platform
