#include "JWBluetoothManage.h"

#include "BluetoothCentral.h"
#include "QNLog.h"
#include "QNUserDefaults.h"

namespace {

const QString kJwPeripheralUuidKey = QStringLiteral("BluetoothPeripheral_uuid");

std::unique_ptr<JWBluetoothManage> &jwSharedSlot()
{
    static std::unique_ptr<JWBluetoothManage> instance;
    return instance;
}

} // namespace

JWBluetoothManage *JWBluetoothManage::sharedInstance()
{
    if (!jwSharedSlot())
        jwSharedSlot() = std::make_unique<JWBluetoothManage>();
    return jwSharedSlot().get();
}

void JWBluetoothManage::resetSharedInstance() { jwSharedSlot().reset(); }

JWBluetoothManage::JWBluetoothManage() = default;

JWBluetoothManage::~JWBluetoothManage()
{
    // Callbacks may point at objects already gone: nobody is told about jobs dropped at exit.
    m_jobs.clear();
    if (m_centralManager)
        m_centralManager->setDelegate({});
}

void JWBluetoothManage::makeCentral()
{
    m_centralManager = platform::BluetoothCentrals::create();
    platform::BluetoothCentral::Delegate delegate;
    delegate.didUpdateState = [this](int state) { onState(state); };
    delegate.didDiscoverPeripheral = [this](const Peripheral &p, int rssi) { onDiscover(p, rssi); };
    delegate.didConnectPeripheral = [this](const Peripheral &p) { onConnect(p); };
    delegate.didFailToConnectPeripheral = [this](const Peripheral &p, const QString &e) { onFailToConnect(p, e); };
    delegate.didDisconnectPeripheral = [this](const Peripheral &p, const QString &e) { onDisconnect(p, e); };
    delegate.didDiscoverServices = [this](const Peripheral &p, const QStringList &s, const QString &e) {
        onServices(p, s, e);
    };
    delegate.didDiscoverCharacteristics = [this](const Peripheral &p, const QString &s,
                                                 const QList<platform::BluetoothCharacteristic> &c,
                                                 const QString &e) { onCharacteristics(p, s, c, e); };
    delegate.didWriteValue = [this](const Peripheral &p, const platform::BluetoothCharacteristic &c,
                                    const QString &e) { onWrite(p, c, e); };
    m_centralManager->setDelegate(std::move(delegate));
    m_peripherals.clear();
    m_rssis.clear();
    m_printeChatactersArray.clear();
    m_connectedPerpheral = Peripheral();
    // The old central took its connection with it.
    if (m_jobRunning)
        finishJob(false, QStringLiteral("发送失败"));
}

platform::BluetoothCentral *JWBluetoothManage::central()
{
    if (!m_centralManager)
        makeCentral();
    return m_centralManager.get();
}

int JWBluetoothManage::centralState() { return central()->state(); }

int JWBluetoothManage::pendingJobCount() const { return int(m_jobs.size()); }

void JWBluetoothManage::scan() { central()->scanForPeripherals(); }

void JWBluetoothManage::beginScanPerpheralSuccess(ScanSuccess success, ScanFailure failure)
{
    m_scanPerpheralSuccess = std::move(success);
    m_scanPerpheralFailure = std::move(failure);
    if (!m_centralManager) {
        // A new central's first state report decides.
        makeCentral();
        return;
    }
    if (m_centralManager->state() == platform::BluetoothCentral::PoweredOn) {
        QNLog(QStringLiteral("开启扫描"));
        scan();
        return;
    }
    makeCentral();
}

void JWBluetoothManage::stopScanPeripheral()
{
    m_scanPerpheralSuccess = nullptr;
    m_scanPerpheralFailure = nullptr;
    if (m_centralManager)
        m_centralManager->stopScan();
}

void JWBluetoothManage::connectPeripheral(const Peripheral &peripheral, ConnectCompletion completion)
{
    m_connectCompletion = std::move(completion);
    if (!m_connectedPerpheral.isNull())
        cancelPeripheralConnection(m_connectedPerpheral);
    connectPeripheral(peripheral);
}

void JWBluetoothManage::connectPeripheral(const Peripheral &peripheral) { central()->connectPeripheral(peripheral); }

void JWBluetoothManage::autoConnectLastPeripheralCompletion(ConnectCompletion completion)
{
    m_connectCompletion = std::move(completion);
    m_autoConnect = true;
    if (central()->state() == platform::BluetoothCentral::PoweredOn) {
        QNLog(QStringLiteral("开启扫描"));
        scan();
    }
}

void JWBluetoothManage::cancelPeripheralConnection(const Peripheral &peripheral)
{
    if (peripheral.isNull())
        return;
    central()->cancelPeripheralConnection(peripheral);
    m_connectedPerpheral = Peripheral();
    m_printeChatactersArray.clear();
    // A job cut off half way would leave the printer with a partial receipt and its sender
    // waiting for ever.
    if (m_jobRunning)
        finishJob(false, QStringLiteral("发送失败"));
}

void JWBluetoothManage::sendPrintData(const QByteArray &data, PrintResult completion)
{
    Job job;
    job.data = data;
    job.completion = std::move(completion);
    m_jobs.push_back(std::move(job));
    startNextJob();
}

void JWBluetoothManage::startNextJob()
{
    while (!m_jobRunning && !m_jobs.empty()) {
        if (m_connectedPerpheral.isNull()) {
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            QNLog(QStringLiteral("print job of %1 bytes not sent: no printer connected").arg(job.data.size()));
            if (job.completion)
                job.completion(false, Peripheral(), QStringLiteral("未连接蓝牙设备"));
            continue;
        }
        if (m_printeChatactersArray.isEmpty()) {
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            QNLog(QStringLiteral("print job of %1 bytes not sent: no writable characteristic").arg(job.data.size()));
            if (job.completion)
                job.completion(false, m_connectedPerpheral, QStringLiteral("该蓝牙设备不支持写入数据"));
            continue;
        }
        m_jobRunning = true;
        m_jobCharacteristic = m_printeChatactersArray.last();
        m_jobPeripheral = m_connectedPerpheral;
        writeNextSlice();
    }
}

void JWBluetoothManage::writeNextSlice()
{
    Job &job = m_jobs.front();
    const int length = int(qMin<qsizetype>(kSliceLength, job.data.size() - job.nextOffset));
    const QByteArray slice = job.data.mid(job.nextOffset, length);
    job.nextOffset += length;
    ++job.writeCount;
    // The next slice goes after this one's acknowledgement (onWrite), so a failed slice stops the
    // job before the rest of the receipt is printed.
    central()->writeValue(m_jobPeripheral, slice, m_jobCharacteristic, platform::BluetoothCentral::WithResponse);
}

void JWBluetoothManage::onWrite(const Peripheral &, const platform::BluetoothCharacteristic &, const QString &error)
{
    if (!m_jobRunning)
        return; // an acknowledgement of a job that already ended
    Job &job = m_jobs.front();
    ++job.responseCount;
    if (!error.isEmpty()) {
        finishJob(false, QStringLiteral("发送失败"));
        return;
    }
    if (job.nextOffset >= job.data.size()) {
        finishJob(true, QStringLiteral("已成功发送至蓝牙设备"));
        return;
    }
    writeNextSlice();
}

void JWBluetoothManage::finishJob(bool success, const QString &message)
{
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    m_jobRunning = false;
    const Peripheral peripheral = m_jobPeripheral;
    // Lengths and outcomes only: receipt contents stay out of the log.
    QNLog(QStringLiteral("print job of %1 bytes: %2 of %3 slices acknowledged, %4")
              .arg(job.data.size())
              .arg(job.responseCount)
              .arg(job.writeCount)
              .arg(success ? QStringLiteral("sent") : QStringLiteral("failed")));
    if (job.completion)
        job.completion(success, peripheral, message);
    startNextJob();
}

void JWBluetoothManage::onState(int state)
{
    if (state == platform::BluetoothCentral::PoweredOn) {
        scan();
        return;
    }
    if (m_scanPerpheralFailure)
        m_scanPerpheralFailure(state);
}

void JWBluetoothManage::onDiscover(const Peripheral &peripheral, int rssi)
{
    QNLog(QStringLiteral("扫描中...."));
    if (!m_scanPerpheralSuccess && !m_scanPerpheralFailure && !m_autoConnect) {
        stopScanPeripheral();
        return;
    }
    if (peripheral.name.isEmpty())
        return;
    const qsizetype known = m_peripherals.indexOf(peripheral);
    if (known >= 0) {
        m_peripherals[known] = peripheral;
        m_rssis[known] = rssi;
    } else {
        m_peripherals.append(peripheral);
        m_rssis.append(rssi);
    }
    if (m_scanPerpheralSuccess)
        m_scanPerpheralSuccess(m_peripherals, m_rssis);
    if (m_autoConnect && peripheral.identifier == QNUserDefaults::strForKey(kJwPeripheralUuidKey).value_or(QString()))
        central()->connectPeripheral(peripheral);
}

void JWBluetoothManage::onConnect(const Peripheral &peripheral)
{
    m_connectedPerpheral = peripheral;
    m_autoConnect = false;
    QNUserDefaults::setStr(peripheral.identifier, kJwPeripheralUuidKey);
    central()->stopScan(); // the scan callbacks stay stored
    if (m_connectCompletion)
        m_connectCompletion(peripheral, QString());
    m_stage = 0;
    central()->discoverServices(peripheral);
}

void JWBluetoothManage::onFailToConnect(const Peripheral &peripheral, const QString &error)
{
    QNLog(QStringLiteral("连接失败 %1").arg(error));
    if (m_connectCompletion)
        m_connectCompletion(peripheral, error.isEmpty() ? QStringLiteral("连接失败") : error);
    m_stage = 0;
}

void JWBluetoothManage::onDisconnect(const Peripheral &peripheral, const QString &error)
{
    if (m_connectedPerpheral == peripheral) {
        m_connectedPerpheral = Peripheral();
        m_printeChatactersArray.clear();
    }
    m_stage = 0;
    if (m_jobRunning && m_jobPeripheral == peripheral)
        finishJob(false, QStringLiteral("发送失败"));
    if (m_disConnectBlock) {
        const DisConnectBlock block = m_disConnectBlock; // the block may replace itself
        block(peripheral, error);
    }
}

void JWBluetoothManage::onServices(const Peripheral &peripheral, const QStringList &services, const QString &error)
{
    m_stage = 1;
    if (!error.isEmpty()) {
        QNLog(QStringLiteral("发现服务出错 错误原因-%1").arg(error));
        return;
    }
    for (const QString &service : services)
        central()->discoverCharacteristics(peripheral, service);
}

void JWBluetoothManage::onCharacteristics(const Peripheral &peripheral, const QString &,
                                          const QList<platform::BluetoothCharacteristic> &characteristics,
                                          const QString &error)
{
    if (peripheral != m_connectedPerpheral)
        return; // a late answer about a printer no longer connected
    if (!error.isEmpty()) {
        QNLog(QStringLiteral("发现特性出错 错误原因-%1").arg(error));
    } else {
        for (const platform::BluetoothCharacteristic &c : characteristics) {
            if (c.properties & platform::BluetoothCharacteristic::kPropertyWrite)
                m_printeChatactersArray.append(c);
        }
    }
    if (!m_printeChatactersArray.isEmpty())
        m_stage = 2;
}
