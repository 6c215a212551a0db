/*
 * Keeps one shared record of the radio's state and of the chosen printer, and passes connecting,
 * scanning and printing on to the single JWBluetoothManage link. State reports enter through
 * onState, which updates the flags, tries the remembered printer once the radio is on and then
 * answers the checks that were waiting. A connection made through connectPrinter stores the
 * printer's identifier in user defaults, while m_printer holds the record that printWithContent
 * requires. Callers therefore ask bluetoothIsOpen first, need a connected printer next, and print
 * last. Callbacks that touch the object hold it through QPointer, since it can be dropped before
 * they arrive.
 */
#include "ECBluetoothManager.h"

#include "BluetoothCentral.h"
#include "ECGlobalVariable.h"
#include "JWBluetoothManage.h"
#include "JWPrinter.h"
#include "QNAlertView.h"
#include "QNLog.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"
#include "SystemPermissions.h"

#include <QPointer>

#include <utility>

namespace {
std::unique_ptr<ECBluetoothManager> &ecBluetoothInstance()
{
    // Held in a function static so that it is made on first use, and in a unique_ptr so that a
    // reset can destroy it and leave the slot empty for the next one.
    static std::unique_ptr<ECBluetoothManager> instance;
    return instance;
}

void ecBluetoothToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

QString ecBluetoothPrinterKey()
{
    return QString::fromLatin1(ECBluetoothManager::kPrinterKey);
}

const QString kECReconnectFailedTip = QStringLiteral("连接打印机失败，请在打印设置中查看");
} // namespace

ECBluetoothManager *ECBluetoothManager::sharedshareInstance()
{
    auto &instance = ecBluetoothInstance();
    if (!instance)
        instance.reset(new ECBluetoothManager());
    return instance.get();
}

void ECBluetoothManager::resetSharedInstanceForTesting()
{
    ecBluetoothInstance().reset();
}

ECBluetoothManager::ECBluetoothManager()
{
    auto &center = QNNotificationCenter::defaultCenter();
    // Both handlers capture nothing and reach the manager through the shared instance. The
    // observer is registered under this, which is the key the destructor uses to remove both at
    // once.
    center.addObserver(this, QNAccountChangeNotificationName, [](const QNNotification &) { clearPrinterAndReset(); });
    center.addObserver(this, QNAccountLogoutNotificationName, [](const QNNotification &) { clearPrinterAndReset(); });

    m_alertTipsTimer.setSingleShot(true);
    // One timer serves every reconnection attempt: starting it again restarts the 10000 ms wait,
    // and being single-shot it gives at most one tip per start.
    m_alertTipsTimer.setInterval(kReconnectTipMs);
    connect(&m_alertTipsTimer, &QTimer::timeout, this, [this] { alertTips(QStringLiteral("kAlertErrorTips")); });

    // A central of our own, only for state reports; it scans nothing and connects nothing.
    m_bluetoothManager = platform::BluetoothCentrals::create();
    platform::BluetoothCentral::Delegate delegate;
    // The delegate may still be called while the manager is going away, so it checks a QPointer
    // instead of using this directly.
    QPointer<ECBluetoothManager> self(this);
    delegate.didUpdateState = [self](int state) {
        if (self)
            self->onState(state);
    };
    m_bluetoothManager->setDelegate(std::move(delegate));
}

ECBluetoothManager::~ECBluetoothManager()
{
    QNNotificationCenter::defaultCenter().removeObserver(this);
}

JWBluetoothManage *ECBluetoothManager::printerManager() const
{
    return JWBluetoothManage::sharedInstance();
}

// The state is recorded first, because a value of 0 or more is what makes later checks answer at
// once instead of queueing. The flags follow, then the reconnection, and the queued checks come
// last so that they see the finished state.
void ECBluetoothManager::onState(int state)
{
    m_bluetoothState = state;
    switch (state) {
    case platform::BluetoothCentral::Unknown:
    case platform::BluetoothCentral::Resetting:
    case platform::BluetoothCentral::Unsupported:
    case platform::BluetoothCentral::Unauthorized:
        // These four states count as "not permitted", which makes answerBluetoothCheck offer the
        // settings. A plain PoweredOff leaves this flag alone and leads to the "switch it on"
        // alert instead.
        m_isBluetoothImpower = false;
        setBluetoothOpen(false);
        break;
    case platform::BluetoothCentral::PoweredOff:
        setBluetoothOpen(false);
        break;
    case platform::BluetoothCentral::PoweredOn:
        // Must come before the reconnection, which gives up at once while m_isBluetoothOpen is
        // still false.
        setBluetoothOpen(true);
        autoConnectLastPrinter();
        break;
    default:
        break;
    }
    if (m_waitingChecks.isEmpty())
        return;
    // Every check asked before this report hears one answer, with at most one alert.
    const QList<std::function<void(bool)>> waiting = std::exchange(m_waitingChecks, {});
    // Evaluated once, outside the loop, because the call may show an alert. Three queued checks
    // thus give one alert and three equal answers. The queue was emptied beforehand, so a callback
    // may ask again without disturbing the loop.
    const bool open = answerBluetoothCheck(this);
    for (const auto &answer : waiting) {
        if (answer)
            answer(open);
    }
}

void ECBluetoothManager::setBluetoothOpen(bool open)
{
    m_isBluetoothOpen = open;
    // Observers hear every report, not only changes: a page waiting for "off" must hear it even
    // when the previous report already said so.
    emit isBluetoothOpenChanged(open);
}

void ECBluetoothManager::setPrinter(const Peripheral &printer)
{
    m_printer = printer;
    emit printerChanged();
}

// Without a stored account the sign stays empty, matches neither business line and gives false.
// The first line also needs scene 1 or 2; the second applies in every scene.
bool ECBluetoothManager::showPrintSettingItem()
{
    const std::optional<QVariantMap> account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
    const QString bizSign = account ? account->value(QStringLiteral("bizSign")).toString() : QString();
    if (bizSign == QLatin1String("ZIZurUruzez")) {
        const qint64 scene = ECGlobalVariable::sharedECGlobalVariable().sceneType();
        return scene == 1 || scene == 2;
    }
    return bizSign == QLatin1String("VAVIrezorir");
}

void ECBluetoothManager::bluetoothIsOpen(std::function<void(bool)> answer)
{
    ECBluetoothManager *manager = sharedshareInstance();
    // A manager made a moment ago (the first print of a session) has not heard the radio yet:
    // "off" would be a guess, so the answer waits for the central's first report, which every
    // central sends on its own.
    if (manager->m_bluetoothState < 0) {
        manager->m_waitingChecks.append(std::move(answer));
        return;
    }
    const bool open = answerBluetoothCheck(manager);
    if (answer)
        answer(open);
}

// Tests the open flag first, so an open radio never leads to an alert, then tells a radio that is
// merely off (false) from one that is not permitted (true). The true does not depend on the button
// pressed in the alert, so callers go on to their own printer check.
bool ECBluetoothManager::answerBluetoothCheck(ECBluetoothManager *manager)
{
    if (manager->m_isBluetoothOpen)
        return true;
    if (manager->m_isBluetoothImpower) {
        QNAlertView::ask(nullptr, QStringLiteral("手机蓝牙未开启，请手动开启!"), QString(), QString(),
                         {QStringLiteral("确定")});
        return false;
    }
    QNAlertView::ask(
        [](int index) {
            // Index 1 is the button offered after the cancel button, so cancelling does nothing.
            if (index == 1)
                platform::SystemPermissions::instance().openSettings(nullptr);
        },
        QStringLiteral("温馨提示"), QStringLiteral("请您设置允许APP使用蓝牙服务\n设置>隐私>蓝牙"), QStringLiteral("取消"),
        {QStringLiteral("立即开启")});
    return true;
}

void ECBluetoothManager::scanVaildPrinterWithComplete(std::function<void(const QList<Peripheral> &)> complete)
{
    JWBluetoothManage *link = sharedshareInstance()->printerManager();
    // The list is handed over before the scan is stopped, and that stop is what makes the first
    // report the last one. If the scan fails, it is stopped too, but complete is not called.
    link->beginScanPerpheralSuccess(
        [complete](const QList<Peripheral> &peripherals, const QList<int> &) {
            if (complete)
                complete(peripherals);
            stopScanningPrinters();
        },
        [](int) { stopScanningPrinters(); });
}

void ECBluetoothManager::stopScanningPrinters()
{
    sharedshareInstance()->printerManager()->stopScanPeripheral();
}

void ECBluetoothManager::clearPrinterAndReset()
{
    // The stored key goes first and unconditionally, so a printer that is remembered but not
    // connected is forgotten as well and no later reconnection can pick it up.
    QNUserDefaults::removeObjectForKey(ecBluetoothPrinterKey());
    ECBluetoothManager *manager = sharedshareInstance();
    if (!manager->m_printer.isNull()) {
        // Needs m_printer as its argument, so the connection is cancelled before the record is
        // emptied.
        manager->printerManager()->cancelPeripheralConnection(manager->m_printer);
        manager->setPrinter(Peripheral());
    }
}

void ECBluetoothManager::autoConnectRememberedPrinter()
{
    if (!showPrintSettingItem())
        return;
    sharedshareInstance()->autoConnectLastPrinter();
}

// Runs on each PoweredOn report and on request from workbench pages, so it returns silently unless
// the account prints, the radio is on, an identifier is stored and no printer is held yet. The
// last condition keeps repeated calls from reconnecting a printer already in use.
void ECBluetoothManager::autoConnectLastPrinter()
{
    const std::optional<QString> remembered = QNUserDefaults::strForKey(ecBluetoothPrinterKey());
    if (!showPrintSettingItem() || !m_isBluetoothOpen || !remembered || remembered->isEmpty() || !m_printer.isNull())
        return;
    JWBluetoothManage *link = printerManager();
    link->stopScanPeripheral();
    // Started before the link is asked, so a completion that arrives at once can still stop it. If
    // nothing arrives within the interval, alertTips ends the scan and shows the failure tip; a
    // success after that still sets the printer.
    m_alertTipsTimer.start();
    m_connectedMessage = QStringLiteral("连接成功");
    QPointer<ECBluetoothManager> self(this);
    link->autoConnectLastPeripheralCompletion([self](const Peripheral &peripheral, const QString &error) {
        if (!self)
            return;
        if (!error.isEmpty()) {
            ecBluetoothToast(kECReconnectFailedTip);
        } else {
            self->setPrinter(peripheral);
            // Later connections reported through the same completion stay quiet.
            if (!self->m_connectedMessage.isEmpty()) {
                ecBluetoothToast(self->m_connectedMessage);
                self->m_connectedMessage.clear();
            }
        }
        self->m_alertTipsTimer.stop();
    });
}

void ECBluetoothManager::alertTips(const QString &tips)
{
    Q_UNUSED(tips);
    printerManager()->stopScanPeripheral();
    // A printer may have been connected by another path while the timer ran, and then the failure
    // tip would be untrue.
    if (m_printer.isNull())
        ecBluetoothToast(kECReconnectFailedTip);
}

// On failure the stored identifier and the held printer stay as they were, so a failed choice does
// not displace the earlier printer. On success the identifier is stored before printerChanged is
// emitted, so observers already find the new one.
void ECBluetoothManager::connectPrinter(const Peripheral &peripheral)
{
    QPointer<ECBluetoothManager> self(this);
    printerManager()->connectPeripheral(peripheral, [self](const Peripheral &connected, const QString &error) {
        if (!self)
            return;
        if (!error.isEmpty()) {
            ecBluetoothToast(error);
            emit self->connectPrinterFailed(error);
            return;
        }
        QNUserDefaults::setStr(connected.identifier, ecBluetoothPrinterKey());
        self->setPrinter(connected);
        ecBluetoothToast(QStringLiteral("连接成功"));
    });
}

// Reports through exactly one channel per outcome: the callback if given, otherwise a toast.
// Without a printer this happens before the call returns, so callers must have their bookkeeping
// ready before they call.
void ECBluetoothManager::printWithContent(const JWPrinter &content, PrintResult result)
{
    if (m_printer.isNull()) {
        const QString message = QStringLiteral("没有可用的打印机进行打印");
        if (result)
            result(false, message);
        else
            ecBluetoothToast(message);
        return;
    }
    // Only the length goes to the log: a receipt carries the customer's order and amounts.
    QNLog(QStringLiteral("receipt handed to the printer: %1 bytes").arg(content.getFinalData().size()));
    printerManager()->sendPrintData(
        content.getFinalData(), [result](bool success, const Peripheral &, const QString &message) {
            // The link may report without a text; the fallback keeps the toast or the callback's
            // message from being empty.
            QString text = message;
            if (text.isEmpty())
                text = success ? QStringLiteral("打印成功") : QStringLiteral("发生未知错误，打印失败");
            if (result)
                result(success, text);
            else
                ecBluetoothToast(text);
        });
}

#include "moc_ECBluetoothManager.cpp"
