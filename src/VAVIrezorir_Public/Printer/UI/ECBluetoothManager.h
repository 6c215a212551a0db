#pragma once
// The e-commerce modules' view of the receipt printer: watches whether Bluetooth is on and
// allowed (through a central of its own that only reports states), remembers the printer the
// merchant chose ("ECPrinterDidConnectKey"), reconnects it when Bluetooth comes on and when a
// workbench appears, connects a newly chosen printer, scans for the device page, hands finished
// receipts to the one printer link and forgets the printer on account change, logout and store
// change. Tells the merchant each outcome with a toast.
//
// Made on first use, lives as long as the process (tests may drop it). GUI thread only; the
// link and the central report on the GUI thread.

#include "HeavyModules/BluetoothService.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class JWBluetoothManage;
class JWPrinter;

class ECBluetoothManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isBluetoothOpen READ isBluetoothOpen NOTIFY isBluetoothOpenChanged)

public:
    using Peripheral = platform::BluetoothPeripheral;
    // Outcome of one receipt handed to the printer.
    using PrintResult = std::function<void(bool success, const QString &message)>;

    static constexpr const char *kPrinterKey = "ECPrinterDidConnectKey";
    static constexpr int kReconnectTipMs = 10000;

    static ECBluetoothManager *sharedshareInstance();
    // Tests: the next sharedshareInstance() starts afresh (own central, no printer held).
    static void resetSharedInstanceForTesting();

    ~ECBluetoothManager() override;

    // Whether receipt printing applies to the chosen account's business line and scene.
    static bool showPrintSettingItem();
    // Asked before printing and before opening the device page. Off: an alert, false. Not
    // permitted (or no usable radio): an alert offering the settings, true. Before the radio's
    // first report nothing is known yet: the answer waits for that report (checks asked
    // meanwhile share one answer and one alert). Otherwise it comes before this call returns.
    static void bluetoothIsOpen(std::function<void(bool open)> answer);
    // Scans once: the callback hears every named printer seen so far at the first sighting.
    static void scanVaildPrinterWithComplete(std::function<void(const QList<Peripheral> &)> complete);
    static void stopScanningPrinters();
    // Forgets the chosen printer and closes its connection.
    static void clearPrinterAndReset();
    // The mediator's way in for workbench pages: where the account prints, the connection is
    // made here, so the radio has reported its state before the first print asks for it, and the
    // remembered printer is reconnected. An account that does not print never wakes the stack.
    static void autoConnectRememberedPrinter();

    bool isBluetoothOpen() const { return m_isBluetoothOpen; }
    bool isBluetoothImpower() const { return m_isBluetoothImpower; }
    // The last state the own central reported (-1 before the first report).
    int bluetoothState() const { return m_bluetoothState; }
    // The printer chosen or reconnected; a lost connection leaves it set.
    Peripheral printer() const { return m_printer; }
    JWBluetoothManage *printerManager() const;

    void autoConnectLastPrinter();
    void connectPrinter(const Peripheral &peripheral);
    // Hands the receipt's bytes to the link. Without `result` the outcome is toasted; with it
    // the caller hears it instead (and may aggregate several copies into one toast).
    void printWithContent(const JWPrinter &content, PrintResult result = {});
    void alertTips(const QString &tips);

    // Tests: how long a reconnection may take before the failure tip.
    void setReconnectTipDelayForTesting(int ms) { m_alertTipsTimer.setInterval(ms); }
    bool isReconnectTipPending() const { return m_alertTipsTimer.isActive(); }

signals:
    void isBluetoothOpenChanged(bool open);
    void printerChanged();
    // A printer chosen on the device page could not be connected (the toast has been shown).
    void connectPrinterFailed(const QString &error);

private:
    ECBluetoothManager();
    void onState(int state);
    void setPrinter(const Peripheral &printer);
    void setBluetoothOpen(bool open);
    // The check's answer for the state reported last; shows the alert it calls for.
    static bool answerBluetoothCheck(ECBluetoothManager *manager);

    bool m_isBluetoothOpen = false;
    bool m_isBluetoothImpower = true;
    int m_bluetoothState = -1;
    Peripheral m_printer;
    std::unique_ptr<platform::BluetoothCentral> m_bluetoothManager;
    QTimer m_alertTipsTimer;
    QString m_connectedMessage;
    // Checks asked before the first report.
    QList<std::function<void(bool)>> m_waitingChecks;
};
