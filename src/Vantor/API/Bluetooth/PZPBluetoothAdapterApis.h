/*
 * Declares one handler class per page call, each supplying just its name and its run(). The base
 * class takes the parameters in and then calls run(), which answers through success(), fail() or,
 * for listeners, sendEvent().
 */
#pragma once
// The Bluetooth adapter and discovery APIs: open and close the adapter, its state and its
// listener, the scan, the device-found listener, the devices found and those the system holds
// connected. All go through PZPBluetoothManager.

#include "PZPBluetoothApi.h"

class PZOpenBluetoothAdapterApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    // Invokable, so that Qt's meta-object system can construct the class without knowing its type
    // at compile time; each handler here needs this.
    Q_INVOKABLE PZOpenBluetoothAdapterApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("openBluetoothAdapter"); }
    void run() override;
};

class PZCloseBluetoothAdapterApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZCloseBluetoothAdapterApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("closeBluetoothAdapter"); }
    void run() override;
};

class PZGetBluetoothAdapterStateApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetBluetoothAdapterStateApi() = default;

protected:
    // Failure texts are built from this name, but the ok text in run() spells it out, so both have
    // to change together.
    QString apiName() const override { return QStringLiteral("getBluetoothAdapterState"); }
    void run() override;
};

// One call is answered many times: the object stays alive in the manager's slot and sends an event
// at each change.
class PZOnBluetoothAdapterStateChangeApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOnBluetoothAdapterStateChangeApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("onBluetoothAdapterStateChange"); }
    void run() override;
};

// Works through a flag shared by the whole process, so it silences the listener whichever page
// registered it.
class PZOffBluetoothAdapterStateChangeApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOffBluetoothAdapterStateChangeApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("offBluetoothAdapterStateChange"); }
    void run() override;
};

// Takes "services" and "allowDuplicatesKey" from the page and hands them to the manager before the
// scan starts.
class PZStartBluetoothDevicesDiscoveryApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZStartBluetoothDevicesDiscoveryApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("startBluetoothDevicesDiscovery"); }
    void run() override;
};

class PZStopBluetoothDevicesDiscoveryApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZStopBluetoothDevicesDiscoveryApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("stopBluetoothDevicesDiscovery"); }
    void run() override;
};

// Like the adapter listener, a later registration takes over the single slot, so only the newest
// call receives devices.
class PZOnBluetoothDeviceFoundApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOnBluetoothDeviceFoundApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("onBluetoothDeviceFound"); }
    void run() override;
};

class PZOffBluetoothDeviceFoundApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOffBluetoothDeviceFoundApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("offBluetoothDeviceFound"); }
    void run() override;
};

// A one-time reading of the manager's device list, which needs no device-found listener.
class PZGetBluetoothDevicesApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetBluetoothDevicesApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("getBluetoothDevices"); }
    void run() override;
};

// Takes an optional "services" list to narrow the answer, which getBluetoothDevices does not.
class PZGetConnectedBluetoothDevicesApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetConnectedBluetoothDevicesApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("getConnectedBluetoothDevices"); }
    void run() override;
};


namespace PZPBluetoothApis {
// Registers every Bluetooth handler class by name, for the dispatch.
void registerClasses();
}
