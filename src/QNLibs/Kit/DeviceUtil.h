#pragma once
// Facts about the device and the app: versions, identifiers, the network hardware address and
// a readable model name looked up from the hardware identifier. Stateless; any thread.
// The build number is the application property "buildVersion" (set at launch), else the
// application version.

#include <QString>
#include <optional>

class DeviceUtil
{
public:
    static QString appVersion();
    static QString buildVersion();
    static QString systemVersion();
    static QString deviceInfo();
    static QString idfvString();
    static QString commonLanguangeUUID();
    // "AA:BB:CC:DD:EE:FF" of "en0", else of the first running non-loopback interface with a
    // hardware address; none when there is no such interface.
    static std::optional<QString> macString();
    // The readable model name of this machine's hardware identifier; the argument is unused.
    static QString getCurrentDeviceModel(const QString &unused = QString());
    // The table lookup itself: an identifier not in the table comes back unchanged.
    static QString modelNameForIdentifier(const QString &identifier);
    // "<version>@ios@<system>@<model>@<build>".
    static QString appInfo();
};
