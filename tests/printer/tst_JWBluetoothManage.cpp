// The printer link against the recording central: slicing, the job queue (one result per job,
// failure on a slice error or a lost connection), scanning, connecting and reconnecting the
// remembered printer; and the desktop central on this machine.
#include "QNTestMain.h"

#include "BluetoothCentral.h"
#include "HeavyModules/HeavyModules.h"
#include "JWBluetoothManage.h"
#include "QNLog.h"
#include "QNUserDefaults.h"

#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using platform::BluetoothCharacteristic;
using platform::BluetoothPeripheral;
using platform::MemoryBluetoothCentral;

namespace {

// One finished print job as its callback reported it. The peripheral is kept as the identifier
// alone, so an empty string means the job ended with no printer connected.
struct PrintOutcome
{
    bool success = false;
    QString peripheral;
    QString message;
};

// The tests tell the two apart by identifier. The link remembers and matches printers by it, so
// the two values must stay different.
const BluetoothPeripheral kPrinter{QStringLiteral("AA:BB:CC:00:00:01"), QStringLiteral("Printer-58")};
const BluetoothPeripheral kOther{QStringLiteral("AA:BB:CC:00:00:02"), QStringLiteral("Printer-80")};

// Lists the length of each write in the order the central received it, acknowledged or not. Tests
// compare it with the expected cut, such as 120, 120, 10 for 250 bytes.
QList<int> sliceSizes(const MemoryBluetoothCentral &central)
{
    QList<int> sizes;
    for (const auto &write : central.writes)
        sizes.append(int(write.data.size()));
    return sizes;
}

// Builds bytes that differ from one slice to the next, so a repeated, lost or swapped slice shows
// up when the written data is compared. The values repeat only after 256 bytes, not after 120:
// byte 0 is 3, while byte 120, the first of the second slice, is 120 * 7 + 3 = 843, which wraps to
// 75.
QByteArray pattern(int length)
{
    QByteArray data(length, '\0');
    for (int i = 0; i < length; ++i)
        data[i] = char(i * 7 + 3);
    return data;
}

} // namespace

// Drives a real JWBluetoothManage while the test plays the radio: it reports power states,
// sightings, connections and acknowledgements on the recording central, then checks what the link
// wrote and reported. Nothing moves on until the test makes the central speak, so the order of
// those calls is the scenario itself.
class tst_JWBluetoothManage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // These pointers do not own anything: the factory gives each central away as a unique_ptr. An
    // earlier entry may already be destroyed, so go through central() rather than reading older
    // ones.
    QList<MemoryBluetoothCentral *> m_centrals; // every central the link made, last is current

    // Null until a link has asked the factory for a central, which happens on its first scan or
    // auto-connect and not on construction.
    MemoryBluetoothCentral *central() const { return m_centrals.isEmpty() ? nullptr : m_centrals.last(); }

    // Scans, sees the printer and connects it; the printer offers a write-only characteristic
    // without response first, then two writable ones.
    void connectPrinter(JWBluetoothManage &link, const BluetoothPeripheral &printer = kPrinter)
    {
        // The scan comes first because it makes the link create its central; before it, central()
        // would be null and the next line would crash.
        link.beginScanPerpheralSuccess([](const QList<BluetoothPeripheral> &, const QList<int> &) {}, [](int) {});
        // Set before the connection is accepted, so they are there when the link looks for them.
        // Of the four, only c-w1 and c-w2 carry the plain write property and should be kept; c-w2
        // comes last and is the one print data goes to.
        central()->characteristics = {{"svc-1", "c-nr", BluetoothCharacteristic::kPropertyWriteWithoutResponse},
                                      {"svc-1", "c-w1", BluetoothCharacteristic::kPropertyWrite | 0x02},
                                      {"svc-2", "c-read", 0x02},
                                      {"svc-2", "c-w2", BluetoothCharacteristic::kPropertyWrite}};
        central()->report(platform::BluetoothCentral::PoweredOn);
        central()->sight(printer, -40);
        link.connectPeripheral(printer, [](const BluetoothPeripheral &, const QString &) {});
        central()->acceptConnection(printer);
    }

    // The returned callback holds a reference to the list, so the list must stay alive as long as
    // a job sent with it can still report.
    static JWBluetoothManage::PrintResult recordInto(QList<PrintOutcome> &outcomes)
    {
        return [&outcomes](bool success, const BluetoothPeripheral &peripheral, const QString &message) {
            outcomes.append({success, peripheral.identifier, message});
        };
    }

private slots:
    void initTestCase()
    {
        // The link stores the last connected printer in the user defaults. Pointing them at a
        // temporary file keeps the tests away from the real settings of whoever runs them.
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
    }

    // Runs before each test and each data row. The remembered printer is removed because the
    // defaults file is shared by the whole run, and a printer left by one test could be
    // reconnected in another.
    void init()
    {
        m_centrals.clear();
        QNUserDefaults::removeObjectForKey(QStringLiteral("BluetoothPeripheral_uuid"));
        platform::BluetoothCentrals::setFactory([this] {
            auto central = std::make_unique<MemoryBluetoothCentral>();
            // The raw pointer has to be noted before the return, which moves ownership to the
            // link.
            m_centrals.append(central.get());
            return central;
        });
    }

    // Qt Test calls this after a failed test too, so the factory, which captures this object, does
    // not stay installed.
    void cleanup() { platform::BluetoothCentrals::setFactory({}); }

    void connectingFindsTheWritableCharacteristics()
    {
        JWBluetoothManage link;
        connectPrinter(link);
        QCOMPARE(link.connectedPerpheral(), kPrinter);
        // The stages seen in these tests: 0 is not connected, 1 is connected without a usable
        // characteristic, 2 is ready to print.
        QCOMPARE(link.stage(), 2);
        QCOMPARE(link.printeChatactersArray().size(), 2);
        QCOMPARE(link.printeChatactersArray().last().uuid, QStringLiteral("c-w2"));
        // Written on connecting, without a separate save. The auto-connect after a restart relies
        // on this key.
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("BluetoothPeripheral_uuid")).value_or(QString()),
                 kPrinter.identifier);
        QVERIFY(!central()->scanning); // a connection ends the scan
    }

    // The rows sit on both sides of the slice limit. 120 and 240 must not end with an empty slice,
    // and 121 and 241 must send the single byte left over.
    void dataGoesOutIn120ByteSlices_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("slices");
        QTest::newRow("1") << 1 << QList<int>{1};
        QTest::newRow("120") << 120 << QList<int>{120};
        QTest::newRow("121") << 121 << QList<int>{120, 1};
        QTest::newRow("240") << 240 << QList<int>{120, 120};
        QTest::newRow("241") << 241 << QList<int>{120, 120, 1};
        QTest::newRow("250") << 250 << QList<int>{120, 120, 10};
    }

    void dataGoesOutIn120ByteSlices()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, slices);
        JWBluetoothManage link;
        connectPrinter(link);
        QList<PrintOutcome> outcomes;
        const QByteArray data = pattern(length);
        link.sendPrintData(data, recordInto(outcomes));
        // With 250 bytes the loop runs three times, acknowledging 120, 120 and 10. The check for
        // no outcomes also holds in the last round, when everything is written: success is
        // reported on the last acknowledgement, not on the last write.
        for (int i = 0; i < slices.size(); ++i) {
            // One slice in flight: the next waits for this one's acknowledgement.
            QCOMPARE(central()->writes.size(), i + 1);
            QCOMPARE(central()->unacknowledged.size(), 1);
            QVERIFY(outcomes.isEmpty());
            QVERIFY(central()->acknowledge());
        }
        QCOMPARE(sliceSizes(*central()), slices);
        QCOMPARE(central()->writtenData(), data);
        for (const auto &write : std::as_const(central()->writes)) {
            QCOMPARE(write.characteristic.uuid, QStringLiteral("c-w2"));
            // Writes with response are what produce the acknowledgements that pace the slices.
            QCOMPARE(write.writeType, int(platform::BluetoothCentral::WithResponse));
        }
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(outcomes.first().success);
        QCOMPARE(outcomes.first().peripheral, kPrinter.identifier);
        QCOMPARE(outcomes.first().message, QStringLiteral("已成功发送至蓝牙设备"));
    }

    void aSliceErrorFailsTheJobOnce()
    {
        JWBluetoothManage link;
        connectPrinter(link);
        QList<PrintOutcome> outcomes;
        // 250 bytes make three slices. The first is acknowledged and the second fails, so the
        // third, of 10 bytes, must not go out.
        link.sendPrintData(pattern(250), recordInto(outcomes));
        QVERIFY(central()->acknowledge());
        QVERIFY(central()->acknowledge(QStringLiteral("write failed")));
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.first().success);
        QCOMPARE(outcomes.first().message, QStringLiteral("发送失败"));
        // The rest of the receipt is not sent, and nothing reports again.
        QCOMPARE(central()->writes.size(), 2);
        // acknowledge() returns false when no write is waiting, which shows that the failed job
        // left nothing in flight.
        QVERIFY(!central()->acknowledge());
        QCOMPARE(outcomes.size(), 1);
        // The link takes the next job normally.
        link.sendPrintData(pattern(10), recordInto(outcomes));
        QVERIFY(central()->acknowledge());
        QCOMPARE(outcomes.size(), 2);
        QVERIFY(outcomes.last().success);
    }

    void aDisconnectMidSendFailsTheJobAndTheQueue()
    {
        JWBluetoothManage link;
        connectPrinter(link);
        QList<PrintOutcome> outcomes;
        QList<QString> lost;
        link.setDisConnectBlock([&lost](const BluetoothPeripheral &p, const QString &) { lost.append(p.identifier); });
        link.sendPrintData(pattern(250), recordInto(outcomes));
        link.sendPrintData(pattern(30), recordInto(outcomes));
        // The count includes the job being sent, not just the one waiting behind it.
        QCOMPARE(link.pendingJobCount(), 2);
        QVERIFY(central()->acknowledge());
        central()->disconnect(kPrinter, QStringLiteral("link lost"));
        QCOMPARE(outcomes.size(), 2);
        QVERIFY(!outcomes.at(0).success);
        // The two jobs fail with different messages. The first was under way and reports a failed
        // send with the printer's identifier; the second had not begun and ends like a job sent
        // with no printer.
        QCOMPARE(outcomes.at(0).message, QStringLiteral("发送失败"));
        QCOMPARE(outcomes.at(0).peripheral, kPrinter.identifier);
        QVERIFY(!outcomes.at(1).success);
        QCOMPARE(outcomes.at(1).message, QStringLiteral("未连接蓝牙设备"));
        QCOMPARE(lost, QList<QString>{kPrinter.identifier});
        QVERIFY(link.connectedPerpheral().isNull());
        QVERIFY(link.printeChatactersArray().isEmpty());
        QCOMPARE(link.stage(), 0);
        QCOMPARE(link.pendingJobCount(), 0);
        // Both writes belong to the first job: its first slice and the one released by the
        // acknowledgement. The queued job wrote nothing.
        QCOMPARE(central()->writes.size(), 2);
    }

    // Copies sent back to back print one after another, each with its own result.
    void severalCopiesQueueOneJobAtATime()
    {
        JWBluetoothManage link;
        connectPrinter(link);
        QList<PrintOutcome> outcomes;
        const QByteArray first = pattern(130);
        const QByteArray second = QByteArray(130, 'b');
        const QByteArray third = QByteArray(5, 'c');
        link.sendPrintData(first, recordInto(outcomes));
        link.sendPrintData(second, recordInto(outcomes));
        link.sendPrintData(third, recordInto(outcomes));
        // Three jobs are queued, but only the first slice of the first one is out.
        QCOMPARE(central()->writes.size(), 1);
        QVERIFY(central()->acknowledge());
        QVERIFY(outcomes.isEmpty());
        QVERIFY(central()->acknowledge()); // the first job's last slice
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(central()->writes.size(), 3); // the second job has begun
        // Drains the rest until nothing waits: 120 and 10 from the second job, then the 5 bytes of
        // the third.
        while (central()->acknowledge()) {
        }
        QCOMPARE(outcomes.size(), 3);
        for (const PrintOutcome &outcome : std::as_const(outcomes))
            QVERIFY(outcome.success);
        QCOMPARE(sliceSizes(*central()), (QList<int>{120, 10, 120, 10, 5}));
        QCOMPARE(central()->writtenData(), first + second + third);
    }

    // A sender that sends the next copy from a result: each copy still gets its own result.
    void aResultMaySendTheNextCopy()
    {
        JWBluetoothManage link;
        connectPrinter(link);
        // Each write is now acknowledged inside the write call, so a result arrives while
        // sendPrintData is still running and the next copy is sent from within it. The queue has
        // to survive that nesting.
        central()->acknowledgeAtOnce = true;
        QList<PrintOutcome> outcomes;
        int copiesLeft = 3;
        // Declared before it is assigned so that the lambda can call itself through the reference.
        std::function<void()> sendCopy;
        sendCopy = [&] {
            link.sendPrintData(pattern(130), [&](bool success, const BluetoothPeripheral &p, const QString &message) {
                outcomes.append({success, p.identifier, message});
                if (--copiesLeft > 0)
                    sendCopy();
            });
        };
        sendCopy();
        // No acknowledgement was given by hand, so all three copies finished before sendCopy()
        // returned.
        QCOMPARE(outcomes.size(), 3);
        QCOMPARE(sliceSizes(*central()), (QList<int>{120, 10, 120, 10, 120, 10}));
        QCOMPARE(link.pendingJobCount(), 0);
    }

    void aCancelledConnectionFailsTheRunningJob()
    {
        JWBluetoothManage link;
        connectPrinter(link);
        QList<PrintOutcome> outcomes;
        link.sendPrintData(pattern(300), recordInto(outcomes));
        link.cancelPeripheralConnection(kPrinter);
        QCOMPARE(central()->cancelRequests, QList<BluetoothPeripheral>{kPrinter});
        // The job fails as soon as the cancel is asked for; the central has not reported a
        // disconnect here.
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.first().success);
        QVERIFY(link.connectedPerpheral().isNull());
        // A late acknowledgement changes nothing.
        central()->acknowledge();
        QCOMPARE(outcomes.size(), 1);
        // Nothing to cancel without a peripheral.
        link.cancelPeripheralConnection(BluetoothPeripheral());
        QCOMPARE(central()->cancelRequests.size(), 1);
    }

    void jobsWithoutAPrinterFailAtOnce()
    {
        JWBluetoothManage link;
        QList<PrintOutcome> outcomes;
        link.sendPrintData(pattern(10), recordInto(outcomes));
        QCOMPARE(outcomes.size(), 1);
        QVERIFY(!outcomes.first().success);
        QVERIFY(outcomes.first().peripheral.isEmpty());
        QCOMPARE(outcomes.first().message, QStringLiteral("未连接蓝牙设备"));

        // A printer that only takes writes without response cannot print.
        link.beginScanPerpheralSuccess([](const QList<BluetoothPeripheral> &, const QList<int> &) {}, [](int) {});
        central()->characteristics = {{"svc-1", "c-nr", BluetoothCharacteristic::kPropertyWriteWithoutResponse}};
        central()->report(platform::BluetoothCentral::PoweredOn);
        link.connectPeripheral(kPrinter, [](const BluetoothPeripheral &, const QString &) {});
        central()->acceptConnection(kPrinter);
        // Connected, but the only characteristic was turned down, so the link stops short of stage
        // 2 and the job below fails with its own message instead of the one for a missing printer.
        QCOMPARE(link.stage(), 1);
        link.sendPrintData(pattern(10), recordInto(outcomes));
        QCOMPARE(outcomes.size(), 2);
        QCOMPARE(outcomes.last().peripheral, kPrinter.identifier);
        QCOMPARE(outcomes.last().message, QStringLiteral("该蓝牙设备不支持写入数据"));
        QVERIFY(central()->writes.isEmpty());
    }

    void scanningKeepsOneEntryPerPeripheral()
    {
        JWBluetoothManage link;
        QList<QList<BluetoothPeripheral>> reports;
        QList<int> failures;
        link.beginScanPerpheralSuccess(
            [&reports](const QList<BluetoothPeripheral> &list, const QList<int> &) { reports.append(list); },
            [&failures](int state) { failures.append(state); });
        QCOMPARE(m_centrals.size(), 1);
        // The scan waits for the central to report that it is powered on.
        QCOMPARE(central()->scanRequests, 0);
        central()->report(platform::BluetoothCentral::PoweredOn);
        QCOMPARE(central()->scanRequests, 1);
        central()->sight(kPrinter, -70);
        central()->sight(kOther, -60);
        central()->sight(BluetoothPeripheral{QStringLiteral("AA:BB:CC:00:00:03"), QString()}, -30);
        central()->sight(BluetoothPeripheral{kPrinter.identifier, QStringLiteral("Printer-58 renamed")}, -50);
        // Four sightings give three reports: the nameless device is ignored, while the renamed
        // printer updates its entry and is reported again.
        QCOMPARE(reports.size(), 3);
        // Peripherals compare equal despite the new name, so the name needs its own check on the
        // next line.
        QCOMPARE(link.peripherals(), (QList<BluetoothPeripheral>{kPrinter, kOther}));
        QCOMPARE(link.peripherals().first().name, QStringLiteral("Printer-58 renamed"));
        // Each strength sits at the same index as its peripheral, and the first was updated from
        // -70 to -50.
        QCOMPARE(link.rssis(), (QList<int>{-50, -60}));

        // Nobody waiting: the next sighting stops the scan and changes nothing.
        link.stopScanPeripheral();
        // Started on the central directly, past the link, so that a sighting arrives with no scan
        // callback waiting.
        central()->scanForPeripherals();
        central()->sight(BluetoothPeripheral{QStringLiteral("AA:BB:CC:00:00:04"), QStringLiteral("New")}, -20);
        QVERIFY(!central()->scanning);
        QCOMPARE(link.peripherals().size(), 2);
        QCOMPARE(reports.size(), 3);

        // Bluetooth off: a scan asked for now makes a new central, whose report is the failure.
        central()->report(platform::BluetoothCentral::PoweredOff);
        link.beginScanPerpheralSuccess([](const QList<BluetoothPeripheral> &, const QList<int> &) {},
                                       [&failures](int state) { failures.append(state); });
        QCOMPARE(m_centrals.size(), 2);
        QVERIFY(link.peripherals().isEmpty());
        central()->report(platform::BluetoothCentral::Unauthorized);
        // The single entry also shows that switching off after the scan was stopped did not reach
        // the first failure callback.
        QCOMPARE(failures, QList<int>{3});
    }

    // After a restart only the printer that connected last is reconnected, and only by itself.
    void reconnectsTheRememberedPrinterAfterARestart()
    {
        {
            // The inner scope destroys this link, so only the identifier in the user defaults
            // carries over, as in a real restart.
            JWBluetoothManage before;
            connectPrinter(before, kOther);
        }
        QList<QString> connected;
        JWBluetoothManage link;
        link.autoConnectLastPeripheralCompletion(
            [&connected](const BluetoothPeripheral &p, const QString &error) {
                if (error.isEmpty())
                    connected.append(p.identifier);
            });
        QVERIFY(link.autoConnect());
        central()->report(platform::BluetoothCentral::PoweredOn);
        QCOMPARE(central()->scanRequests, 1);
        central()->sight(kPrinter, -40);
        central()->sight(BluetoothPeripheral{kOther.identifier, QString()}, -40); // nameless: ignored
        // Neither sighting qualifies: the first is a different printer, the second has the right
        // identifier but no name.
        QVERIFY(central()->connectRequests.isEmpty());
        central()->sight(kOther, -45);
        QCOMPARE(central()->connectRequests, QList<BluetoothPeripheral>{kOther});
        central()->acceptConnection(kOther);
        QCOMPARE(connected, QList<QString>{kOther.identifier});
        // The flag drops once the remembered printer is connected.
        QVERIFY(!link.autoConnect());
        QCOMPARE(link.connectedPerpheral(), kOther);
    }

    void aFailedConnectionReportsTheError()
    {
        JWBluetoothManage link;
        link.beginScanPerpheralSuccess([](const QList<BluetoothPeripheral> &, const QList<int> &) {}, [](int) {});
        central()->report(platform::BluetoothCentral::PoweredOn);
        QString error;
        link.connectPeripheral(kPrinter, [&error](const BluetoothPeripheral &, const QString &e) { error = e; });
        central()->failConnection(kPrinter, QStringLiteral("timeout"));
        QCOMPARE(error, QStringLiteral("timeout"));
        QVERIFY(link.connectedPerpheral().isNull());
        QCOMPARE(link.stage(), 0);
    }

    // Receipts may hold customers' names and amounts: the log gets lengths and outcomes only.
    void printJobsLogNoReceiptContent()
    {
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines.append(line); });
        JWBluetoothManage link;
        connectPrinter(link);
        // 27 bytes of customer text and 200 of filler make the 227 bytes looked for in the log.
        const QByteArray receipt = QByteArray("CUSTOMER-ZHANG 13800001111 ") + QByteArray(200, 'x');
        bool done = false;
        link.sendPrintData(receipt, [&done](bool, const BluetoothPeripheral &, const QString &) { done = true; });
        central()->acknowledgeAll();
        // Removed before the checks, because a failing QVERIFY returns at once and would leave the
        // sink writing to a destroyed list.
        QNLogging::setSink({});
        QVERIFY(done);
        const QString all = lines.join('\n');
        // Proves that the sink really heard the job; without it the checks for absent text would
        // pass on an empty log.
        QVERIFY(all.contains(QStringLiteral("227 bytes")));
        QVERIFY(!all.contains(QStringLiteral("CUSTOMER")));
        QVERIFY(!all.contains(QStringLiteral("xxxx")));
        // Catches a receipt logged as a hex dump, which the plain text checks would miss.
        QVERIFY(!all.contains(QString::fromLatin1(receipt.left(16).toHex())));
    }

    // This machine has no Bluetooth adapter (or no plugin): the desktop central says so at once.
    void theDesktopCentralReportsAMissingAdapterAtOnce()
    {
        // Undoes the factory set by init(), so the link gets the desktop central.
        platform::BluetoothCentrals::setFactory({});
        JWBluetoothManage link;
        // QtBluetooth stays out of the process until the link needs its central.
        QVERIFY(!platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Bluetooth));
        QList<int> failures;
        link.beginScanPerpheralSuccess([](const QList<BluetoothPeripheral> &, const QList<int> &) {},
                                       [&failures](int state) { failures.append(state); });
        if (link.centralState() == platform::BluetoothCentral::PoweredOn)
            QSKIP("this machine has a working Bluetooth adapter");
        // Waits in the event loop, since the report may come after the scan call has returned.
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.first(), int(platform::BluetoothCentral::Unsupported));
        QVERIFY(platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Bluetooth));
        QList<PrintOutcome> outcomes;
        link.sendPrintData(pattern(5), recordInto(outcomes));
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.first().message, QStringLiteral("未连接蓝牙设备"));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QN_TEST_MAIN(tst_JWBluetoothManage)
#include "tst_JWBluetoothManage.moc"
