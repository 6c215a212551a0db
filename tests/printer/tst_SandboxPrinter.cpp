// The sandbox's printer as the printer link meets it when QN_SANDBOX_PRINTER names a paper
// file: found by a scan, connected, every receipt on the paper byte for byte whatever its
// slicing; a paper that cannot be written fails the print; without the variable the link gets
// the real radio.
#include "QNTestMain.h"

#include "BluetoothCentral.h"
#include "JWBluetoothManage.h"
#include "QNUserDefaults.h"
#include "SandboxBluetoothCentral.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

using platform::BluetoothPeripheral;

namespace {
const char *const kSandboxPaperVariable = "QN_SANDBOX_PRINTER";

// Byte i is (i * 13 + 5) mod 256, giving 5, 18, 31 and so on. As 13 is odd, the pattern repeats
// only after 256 bytes, so a lost, repeated or swapped slice changes the content: offset 120
// starts with 29, not 5.
QByteArray sandboxReceipt(int length)
{
    QByteArray data(length, '\0');
    for (int i = 0; i < length; ++i)
        data[i] = char(i * 13 + 5);
    return data;
}

struct SandboxPrintOutcome
{
    // Tells a print that has not reported yet from one that failed, since success is false in both
    // cases.
    bool done = false;
    bool success = false;
    QString message;
};
} // namespace

class tst_SandboxPrinter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Scans as the device page does and connects what it found; the found list.
    QList<BluetoothPeripheral> findAndConnect(JWBluetoothManage &link)
    {
        QList<BluetoothPeripheral> found;
        link.beginScanPerpheralSuccess([&found](const QList<BluetoothPeripheral> &peripherals,
                                                const QList<int> &) { found = peripherals; },
                                       [](int) {});
        // A scan that finds nothing within a minute returns the empty list, so the callers' size
        // check fails before first() is called on it.
        if (!QTest::qWaitFor([&found] { return !found.isEmpty(); }, 60000))
            return found;
        link.stopScanPeripheral();
        link.connectPeripheral(found.first(), [](const BluetoothPeripheral &, const QString &) {});
        // The caller checks the stage.
        (void)QTest::qWaitFor([&link] { return link.stage() == 2; }, 60000);
        return found;
    }

    // The callback keeps a reference, so the outcome must stay alive until the print reports.
    static JWBluetoothManage::PrintResult recordInto(SandboxPrintOutcome &outcome)
    {
        return [&outcome](bool success, const BluetoothPeripheral &, const QString &message) {
            outcome = {true, success, message};
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before init(), which removes a key from these defaults; the temporary folder
        // keeps that away from the standard settings file.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini"));
    }

    void init()
    {
        platform::BluetoothCentrals::setFactory({});
        QNUserDefaults::removeObjectForKey(QStringLiteral("BluetoothPeripheral_uuid"));
    }

    // QtTest runs this after each row, failed ones included, so the variable does not leak into
    // the next.
    void cleanup() { qunsetenv(kSandboxPaperVariable); }

    // With slices of 120 bytes, 121 leaves a last slice of one byte and 1000 makes eight full
    // slices and one of 40.
    void aReceiptReachesThePaperWhole_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("one byte") << 1;
        QTest::newRow("one slice") << 120;
        QTest::newRow("a slice and a byte") << 121;
        QTest::newRow("a receipt") << 1000;
    }

    void aReceiptReachesThePaperWhole()
    {
        QFETCH(int, length);
        // A paper per length, so no row reads bytes an earlier one printed.
        const QString paper = m_dir.filePath(QStringLiteral("paper-%1.bin").arg(length));
        qputenv(kSandboxPaperVariable, paper.toUtf8());

        JWBluetoothManage link;
        const QList<BluetoothPeripheral> found = findAndConnect(link);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().name, QStringLiteral("QN-Sandbox-Printer"));
        QCOMPARE(link.connectedPerpheral(), found.first());
        QCOMPARE(link.stage(), 2);

        SandboxPrintOutcome first;
        SandboxPrintOutcome second;
        link.sendPrintData(sandboxReceipt(length), recordInto(first));
        // Sent without waiting for the first print, so the two must queue. Waiting for the second
        // alone is enough: had the first not finished by then, its success would still be false.
        link.sendPrintData(QByteArray("\x1b@", 2), recordInto(second));
        QTRY_VERIFY(second.done);
        QVERIFY(first.success);
        QCOMPARE(first.message, QStringLiteral("已成功发送至蓝牙设备"));
        QVERIFY(second.success);

        QFile file(paper);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), sandboxReceipt(length) + QByteArray("\x1b@", 2));
    }

    void aPaperThatCannotBeWrittenFailsThePrint()
    {
        // The folder is never created, so the printer is still found and only the print fails.
        qputenv(kSandboxPaperVariable, m_dir.filePath(QStringLiteral("no-such-folder/paper.bin")).toUtf8());
        JWBluetoothManage link;
        QCOMPARE(findAndConnect(link).size(), 1);
        SandboxPrintOutcome outcome;
        link.sendPrintData(sandboxReceipt(300), recordInto(outcome));
        QTRY_VERIFY(outcome.done);
        QVERIFY(!outcome.success);
        QCOMPARE(outcome.message, QStringLiteral("发送失败"));
    }

    void withoutTheVariableTheLinkGetsTheRealRadio()
    {
        qunsetenv(kSandboxPaperVariable);
        const std::unique_ptr<platform::BluetoothCentral> central = platform::BluetoothCentrals::create();
        // Checked first because the cast of a null pointer is null too and would pass the next
        // line.
        QVERIFY(central);
        QVERIFY(!dynamic_cast<platform::SandboxBluetoothCentral *>(central.get()));
        // An empty variable is no paper either.
        qputenv(kSandboxPaperVariable, QByteArray(" "));
        // The value is a single space, so a blank variable has to count as unset, not just a
        // zero-length one.
        const std::unique_ptr<platform::BluetoothCentral> again = platform::BluetoothCentrals::create();
        QVERIFY(!dynamic_cast<platform::SandboxBluetoothCentral *>(again.get()));
    }
};

QN_TEST_MAIN(tst_SandboxPrinter)
#include "tst_SandboxPrinter.moc"
