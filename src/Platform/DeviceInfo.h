#pragma once
// Facts about the device the app runs on: OS version, hardware model identifier and a
// per-install UUID (kept in the file "install-id" in the app data folder, made on first use).
// Values can be overridden for tests. Thread-safe.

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
    // The readable model name of a machine identifier ("iPhone12,1" -> "iPhone 11", "x86_64"
    // -> "iPhone Simulator"); "unknown iOS Device" for an identifier not in the table.
    static QString modelName(const QString &machineIdentifier);
    // Test double: replaces the facts until reset (empty fields keep the real value).
    static void overrideFacts(const DeviceFacts &facts);
    // Drops the override and the cached values: the next installUuid() reads the file again,
    // as after a restart.
    static void resetFacts();
};

} // namespace platform
