#pragma once
// The one Bluetooth Low Energy central of the printing feature: scans for printers, keeps the
// named peripherals in range with their signal strengths, connects one printer at a time,
// remembers the last connected printer across restarts ("BluetoothPeripheral_uuid") and
// reconnects it on request, finds its writable characteristics and writes print jobs in
// slices of 120 bytes with response.
//
// Print jobs queue: one job at a time, in the order sent; a job's slices are written one after
// another, each after the previous acknowledgement, and the job ends with exactly one result:
// success when every slice was acknowledged, failure on the first slice error, on a lost
// connection or when no printer can take it. Only lengths and outcomes are logged, never bytes.
//
// One instance per process (sharedInstance), living as long as the process; its central is
// made on first use. GUI thread only; every callback runs on the GUI thread.

#include "HeavyModules/BluetoothService.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class JWBluetoothManage
{
public:
    using Peripheral = platform::BluetoothPeripheral;
    using ScanSuccess = std::function<void(const QList<Peripheral> &peripherals, const QList<int> &rssis)>;
    using ScanFailure = std::function<void(int state)>;
    // The peripheral tried and the error (empty on success).
    using ConnectCompletion = std::function<void(const Peripheral &peripheral, const QString &error)>;
    // Success, the printer (null when none was connected) and the message.
    using PrintResult = std::function<void(bool success, const Peripheral &peripheral, const QString &message)>;
    using DisConnectBlock = std::function<void(const Peripheral &peripheral, const QString &error)>;

    static constexpr int kSliceLength = 120;

    static JWBluetoothManage *sharedInstance();
    // Drops the shared instance (and its central); tests start each case from a fresh link.
    static void resetSharedInstance();

    JWBluetoothManage();
    ~JWBluetoothManage();
    JWBluetoothManage(const JWBluetoothManage &) = delete;
    JWBluetoothManage &operator=(const JWBluetoothManage &) = delete;

    void beginScanPerpheralSuccess(ScanSuccess success, ScanFailure failure);
    void stopScanPeripheral();
    void connectPeripheral(const Peripheral &peripheral, ConnectCompletion completion);
    void connectPeripheral(const Peripheral &peripheral);
    void autoConnectLastPeripheralCompletion(ConnectCompletion completion);
    void cancelPeripheralConnection(const Peripheral &peripheral);
    // Queues a print job; completion runs once with its outcome.
    void sendPrintData(const QByteArray &data, PrintResult completion);

    DisConnectBlock disConnectBlock() const { return m_disConnectBlock; }
    void setDisConnectBlock(DisConnectBlock block) { m_disConnectBlock = std::move(block); }

    bool autoConnect() const { return m_autoConnect; }
    // 0 connected (or lost), 1 services discovered, 2 a writable characteristic found.
    int stage() const { return m_stage; }
    // The connected printer, null when none.
    Peripheral connectedPerpheral() const { return m_connectedPerpheral; }
    QList<Peripheral> peripherals() const { return m_peripherals; }
    QList<int> rssis() const { return m_rssis; }
    // Writable characteristics of the connected printer, in discovery order (all written with response).
    QList<platform::BluetoothCharacteristic> printeChatactersArray() const { return m_printeChatactersArray; }
    // The central's state (see platform::BluetoothCentral::State), making the central if needed.
    int centralState();
    // Jobs waiting behind the running one, plus the running one.
    int pendingJobCount() const;

private:
    struct Job
    {
        QByteArray data;
        PrintResult completion;
        int nextOffset = 0;
        int writeCount = 0;
        int responseCount = 0;
    };

    void makeCentral();
    platform::BluetoothCentral *central();
    void scan();
    void startNextJob();
    void writeNextSlice();
    void finishJob(bool success, const QString &message);
    void failAllJobs(const QString &message);

    void onState(int state);
    void onDiscover(const Peripheral &peripheral, int rssi);
    void onConnect(const Peripheral &peripheral);
    void onFailToConnect(const Peripheral &peripheral, const QString &error);
    void onDisconnect(const Peripheral &peripheral, const QString &error);
    void onServices(const Peripheral &peripheral, const QStringList &services, const QString &error);
    void onCharacteristics(const Peripheral &peripheral, const QString &service,
                           const QList<platform::BluetoothCharacteristic> &characteristics, const QString &error);
    void onWrite(const Peripheral &peripheral, const platform::BluetoothCharacteristic &characteristic,
                 const QString &error);

    std::unique_ptr<platform::BluetoothCentral> m_centralManager;
    QList<Peripheral> m_peripherals;
    QList<int> m_rssis;
    QList<platform::BluetoothCharacteristic> m_printeChatactersArray;
    Peripheral m_connectedPerpheral;
    int m_stage = 0;
    bool m_autoConnect = false;
    ScanSuccess m_scanPerpheralSuccess;
    ScanFailure m_scanPerpheralFailure;
    ConnectCompletion m_connectCompletion;
    DisConnectBlock m_disConnectBlock;
    std::deque<Job> m_jobs; // front is running when m_jobRunning
    bool m_jobRunning = false;
    platform::BluetoothCharacteristic m_jobCharacteristic;
    Peripheral m_jobPeripheral;
    // A result callback may send again or destroy nothing; this guards re-entry while finishing.
    bool m_finishing = false;
};
