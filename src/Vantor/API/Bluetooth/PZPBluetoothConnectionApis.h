/*
 * Declares one handler class per API name a page can call; they hold no state of their own and
 * differ in apiName() and run(). The dispatch builds the class name from the API name, so
 * "readBLECharacteristicValue" leads to PZReadBLECharacteristicValueApi and renaming a class cuts
 * it off from its API. None is marked PZPReusable, so the dispatch creates a new object for each
 * call.
 */
#pragma once
// The Bluetooth connection and characteristic APIs: connect and disconnect a device found by a
// scan, its connection-state listener, its services, characteristics and signal strength,
// notifications, reads and writes, and the value listener. All go through PZPBluetoothManager.

#include "PZPBluetoothApi.h"

class PZCreateBLEConnectionApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    // Q_INVOKABLE puts the constructor into the meta-object, so an instance can be created from
    // the class's QMetaObject alone.
    Q_INVOKABLE PZCreateBLEConnectionApi() = default;

protected:
    // Has to equal the name the page calls. The success answer in run() spells the same name out
    // again, so both change together.
    QString apiName() const override { return QStringLiteral("createBLEConnection"); }
    void run() override;
};

class PZCloseBLEConnectionApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZCloseBLEConnectionApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("closeBLEConnection"); }
    void run() override;
};

// run() checks neither the adapter nor parameters, so a page can register before the adapter is
// open.
class PZOnBLEConnectionStateChangeApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOnBLEConnectionStateChangeApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("onBLEConnectionStateChange"); }
    void run() override;
};

class PZOffBLEConnectionStateChangeApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOffBLEConnectionStateChangeApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("offBLEConnectionStateChange"); }
    void run() override;
};

// Answers inside run(), unlike the characteristics and RSSI queries, which hold themselves until a
// completion answers.
class PZGetBLEDeviceServicesApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetBLEDeviceServicesApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("getBLEDeviceServices"); }
    void run() override;
};

// Takes a serviceId besides the deviceId and returns both in its answer, so a page can match
// answers to calls.
class PZGetBLEDeviceCharacteristicsApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetBLEDeviceCharacteristicsApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("getBLEDeviceCharacteristics"); }
    void run() override;
};

class PZGetBLEDeviceRSSIApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetBLEDeviceRSSIApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("getBLEDeviceRSSI"); }
    void run() override;
};

class PZNotifyBLECharacteristicValueChangeApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZNotifyBLECharacteristicValueChangeApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("notifyBLECharacteristicValueChange"); }
    void run() override;
};

class PZReadBLECharacteristicValueApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZReadBLECharacteristicValueApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("readBLECharacteristicValue"); }
    void run() override;
};

// Expects the value as a JSON list, although its failure text speaks of an ArrayBuffer.
class PZWriteBLECharacteristicValueApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZWriteBLECharacteristicValueApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("writeBLECharacteristicValue"); }
    void run() override;
};

class PZOnBLECharacteristicValueChangeApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOnBLECharacteristicValueChangeApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("onBLECharacteristicValueChange"); }
    void run() override;
};

// Touches the value flag alone, so it needs no adapter, device or parameter.
class PZOffBLECharacteristicValueChangeApi : public PZPBluetoothApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZOffBLECharacteristicValueChangeApi() = default;

protected:
    QString apiName() const override { return QStringLiteral("offBLECharacteristicValueChange"); }
    void run() override;
};
