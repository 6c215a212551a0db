#include "SandboxBluetoothCentral.h"

#include "KeptFile.h"

#include <QFile>
#include <QObject>

namespace platform {

QString SandboxBluetoothCentral::paperFromEnvironment()
{
    return qEnvironmentVariable(kEnvironmentVariable).trimmed();
}

std::unique_ptr<BluetoothCentral> SandboxBluetoothCentral::fromEnvironment()
{
    const QString paper = paperFromEnvironment();
    if (paper.isEmpty())
        return nullptr;
    return std::make_unique<SandboxBluetoothCentral>(paper);
}

SandboxBluetoothCentral::SandboxBluetoothCentral(QString paperFile)
    : m_paperFile(std::move(paperFile))
    , m_context(new QObject)
{
    // A new central reports its radio once, like a real one.
    later([this] {
        if (m_delegate.didUpdateState)
            m_delegate.didUpdateState(PoweredOn);
    });
}

SandboxBluetoothCentral::~SandboxBluetoothCentral()
{
    delete m_context;
}

BluetoothPeripheral SandboxBluetoothCentral::printer()
{
    return {QString::fromLatin1(kPrinterIdentifier), QString::fromUtf8(kPrinterName)};
}

void SandboxBluetoothCentral::later(std::function<void()> report)
{
    QMetaObject::invokeMethod(m_context, std::move(report), Qt::QueuedConnection);
}

void SandboxBluetoothCentral::scanForPeripherals()
{
    m_scanning = true;
    later([this] {
        if (m_scanning && m_delegate.didDiscoverPeripheral)
            m_delegate.didDiscoverPeripheral(printer(), kSignalStrength);
    });
}

void SandboxBluetoothCentral::stopScan()
{
    m_scanning = false;
}

void SandboxBluetoothCentral::connectPeripheral(const BluetoothPeripheral &peripheral)
{
    later([this, peripheral] {
        if (peripheral != printer()) {
            if (m_delegate.didFailToConnectPeripheral)
                m_delegate.didFailToConnectPeripheral(peripheral, QStringLiteral("peripheral not in range"));
            return;
        }
        m_connected = true;
        if (m_delegate.didConnectPeripheral)
            m_delegate.didConnectPeripheral(peripheral);
    });
}

void SandboxBluetoothCentral::cancelPeripheralConnection(const BluetoothPeripheral &peripheral)
{
    if (peripheral != printer() || !m_connected)
        return;
    m_connected = false;
    later([this, peripheral] {
        if (m_delegate.didDisconnectPeripheral)
            m_delegate.didDisconnectPeripheral(peripheral, QString());
    });
}

void SandboxBluetoothCentral::discoverServices(const BluetoothPeripheral &peripheral)
{
    later([this, peripheral] {
        if (m_delegate.didDiscoverServices)
            m_delegate.didDiscoverServices(peripheral, {QString::fromLatin1(kServiceId)}, QString());
    });
}

void SandboxBluetoothCentral::discoverCharacteristics(const BluetoothPeripheral &peripheral, const QString &service)
{
    later([this, peripheral, service] {
        QList<BluetoothCharacteristic> found;
        if (service == QLatin1String(kServiceId)) {
            found.append({service, QString::fromLatin1(kCharacteristicId),
                          BluetoothCharacteristic::kPropertyWrite | BluetoothCharacteristic::kPropertyWriteWithoutResponse});
        }
        if (m_delegate.didDiscoverCharacteristics)
            m_delegate.didDiscoverCharacteristics(peripheral, service, found, QString());
    });
}

void SandboxBluetoothCentral::writeValue(const BluetoothPeripheral &peripheral, const QByteArray &data,
                                         const BluetoothCharacteristic &characteristic, int writeType)
{
    QString error;
    if (!m_connected || peripheral != printer()) {
        error = QStringLiteral("not connected");
    } else {
        KeptFile::Appender paper(m_paperFile);
        if (!paper.open() || !paper.append(data))
            error = QStringLiteral("the printer could not take the data");
    }
    if (writeType != WithResponse)
        return;
    later([this, peripheral, characteristic, error] {
        if (m_delegate.didWriteValue)
            m_delegate.didWriteValue(peripheral, characteristic, error);
    });
}

void SandboxBluetoothCentral::readRSSI(const BluetoothPeripheral &peripheral)
{
    later([this, peripheral] {
        const bool inReach = m_connected && peripheral == printer();
        if (m_delegate.didReadRSSI)
            m_delegate.didReadRSSI(peripheral, kSignalStrength, inReach ? QString() : QStringLiteral("not connected"));
    });
}

} // namespace platform
