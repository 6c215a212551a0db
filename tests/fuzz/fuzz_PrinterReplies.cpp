// The receipt printer's replies: the Bluetooth link sees any order of radio reports (state,
// sightings, connections accepted, refused or lost, characteristics offered, slices acknowledged
// or failed) around print jobs of any length. Each job ends exactly once, a job ends in success
// only with all its slices written in order, and no slice goes out without a printer.
#include "FuzzSupport.h"

#include "BluetoothCentral.h"
#include "JWBluetoothManage.h"

#include <QCoreApplication>

#include <vector>

namespace {

platform::MemoryBluetoothCentral *printerFuzzCentral = nullptr;

platform::BluetoothPeripheral printerFuzzPeripheral(uint8_t choice)
{
    // Few identities, so sightings, connections and losses meet the same printers.
    const int which = choice % 4;
    return {QStringLiteral("PRINTER-%1").arg(which), (choice & 0x10) ? QString() : QStringLiteral("JW-%1").arg(which)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    platform::BluetoothCentrals::setFactory([] {
        auto central = std::make_unique<platform::MemoryBluetoothCentral>();
        printerFuzzCentral = central.get();
        return central;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    std::vector<int> endings; // per job sent: how many times it ended
    std::vector<QByteArray> jobs;
    {
        JWBluetoothManage link;
        (void)link.centralState();
        for (int step = 0; step < 200; ++step) {
            const uint8_t op = input.byte();
            if (op == 0 && step > 0)
                break;
            platform::MemoryBluetoothCentral *central = printerFuzzCentral;
            const uint8_t arg = input.byte();
            switch (op % 15) {
            case 0: central->report(arg % 6); break;
            case 1: central->sight(printerFuzzPeripheral(arg), -int(input.byte())); break;
            case 2: link.connectPeripheral(printerFuzzPeripheral(arg), [](const auto &, const QString &) {}); break;
            case 3: central->acceptConnection(printerFuzzPeripheral(arg)); break;
            case 4: central->failConnection(printerFuzzPeripheral(arg), (arg & 0x20) ? QString() : QStringLiteral("refused")); break;
            case 5: central->disconnect(printerFuzzPeripheral(arg), (arg & 0x20) ? QString() : QStringLiteral("lost")); break;
            case 6: central->acknowledge((arg & 1) ? QStringLiteral("write failed") : QString()); break;
            case 7: {
                const int job = int(jobs.size());
                const QByteArray bytes(int(arg) * 5, char('A' + job % 26));
                jobs.push_back(bytes);
                endings.push_back(0);
                link.sendPrintData(bytes, [&endings, &jobs, job](bool success, const auto &, const QString &message) {
                    ++endings[job];
                    if (message.isEmpty())
                        abort();
                    if (!success)
                        return;
                    // A job that succeeded wrote all of its bytes as its last slices.
                    const QByteArray &bytes = jobs[job];
                    const qsizetype slices = qMax<qsizetype>(1, (bytes.size() + JWBluetoothManage::kSliceLength - 1)
                                                                    / JWBluetoothManage::kSliceLength);
                    const auto &writes = printerFuzzCentral->writes;
                    if (writes.size() < slices)
                        abort();
                    QByteArray written;
                    for (qsizetype i = writes.size() - slices; i < writes.size(); ++i)
                        written += writes.at(i).data;
                    if (written != bytes)
                        abort();
                });
                break;
            }
            case 8: link.cancelPeripheralConnection(link.connectedPerpheral()); break;
            case 9: link.beginScanPerpheralSuccess([](const auto &, const auto &) {}, [](int) {}); break;
            case 10: link.stopScanPeripheral(); break;
            case 11: link.autoConnectLastPeripheralCompletion([](const auto &, const QString &) {}); break;
            case 12: {
                platform::BluetoothCharacteristic characteristic;
                characteristic.serviceId = QStringLiteral("SERVICE-%1").arg(arg % 3);
                characteristic.uuid = QStringLiteral("CHAR-%1").arg(arg % 5);
                characteristic.properties = input.byte();
                central->characteristics.append(characteristic);
                break;
            }
            case 13: central->acknowledgeAll(); break;
            default:
                central->connectAtOnce = arg & 1;
                central->acknowledgeAtOnce = arg & 2;
                break;
            }
            // Writes go out only to a connected printer that offered a writable characteristic.
            if (!printerFuzzCentral->writes.isEmpty() && printerFuzzCentral->writes.last().peripheral.isNull())
                abort();
            for (int ended : endings)
                if (ended > 1)
                    abort();
        }
        int running = 0;
        for (int ended : endings)
            running += ended == 0;
        if (running != link.pendingJobCount())
            abort();
    }
    // Jobs left at exit are dropped without a word.
    for (int ended : endings)
        if (ended > 1)
            abort();
    return 0;
}
