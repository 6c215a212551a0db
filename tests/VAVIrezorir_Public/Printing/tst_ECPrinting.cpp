// Receipt printing end to end: the printer connection (which accounts print, reconnecting the
// remembered printer with its one success toast and its failure tip, forgetting it on logout)
// and the print manager against the sandbox gateway's receipts and the recording Bluetooth
// double (bytes of a receipt, copies, outcomes, missing printer, server failures), and the
// print settings surviving a restart.

#include "QNTestMain.h"
#include "QNTestTransfers.h"
#include "ECTestPrinter.h"
#include "QNTestEvents.h"
#include "BluetoothCentral.h"
#include "CTMediator.h"
#include "ECBluetoothManager.h"
#include "ECGlobalVariable.h"
#include "ECPrintSettingController.h"
#include "ECPrinterManager.h"
#include "JWBluetoothManage.h"
#include "JWPrinter.h"
#include "PZNetworkLog.h"
#include "QNTestNetworkLog.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestBadAnswers.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "SandboxBluetoothCentral.h"
#include "VAVIrezorir_PublicModule.h"
#include "QNMainWindow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {
using platform::BluetoothPeripheral;
using platform::MemoryBluetoothCentral;

// The cases store and compare the identifier, so it is the identifier that makes this the
// remembered printer.
const BluetoothPeripheral kECPrintingPrinter{QStringLiteral("6F1C2D3E-0000-4000-8000-00000000A001"),
                                             QStringLiteral("Printer-58")};
// A second printer in range. It is sighted before the remembered one, so a reconnection that took
// the first device it saw would be caught.
const BluetoothPeripheral kECPrintingOther{QStringLiteral("6F1C2D3E-0000-4000-8000-00000000B002"),
                                           QStringLiteral("Printer-80")};

// Expected text has to be in the encoding the printer receives. GB18030 keeps ASCII as single
// bytes and gives a character such as 完 two, so "x1" and 完 are both two bytes long here.
QByteArray ecPrintingGb(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// Lets expected bytes be written in spaced pairs: "1B 61 01" becomes the three bytes 0x1B 0x61
// 0x01.
QByteArray ecPrintingHex(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// One text line as the receipt lays it out: centred, normal size.
QByteArray ecPrintingLine(const QString &text)
{
    // ESC a 1 centres, GS ! 0 sets the normal size and the closing LF prints the line. Newlines
    // inside the text go through as plain 0A, so a block of several lines carries the six leading
    // bytes once, not once a line.
    return ecPrintingHex("1B 61 01 1D 21 00") + ecPrintingGb(text) + ecPrintingHex("0A");
}
} // namespace

// The connection, the link, the toasts and the user defaults are shared by the whole process, so
// what one case leaves behind would reach the next; init() clears it before each case and each
// data row. Qt Test runs the slots in the order they are declared, which is what keeps the logout
// case at the end.
class tst_ECPrinting : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory it is started with, so it is destroyed before that directory is
    // removed.
    QNPageHarness m_stage;
    // Borrowed from the stage and null until initTestCase() has started it.
    SandboxGateway *m_gateway = nullptr;
    // Every central made since the case began: the connection's own first, then the link's.
    QList<MemoryBluetoothCentral *> m_centrals;
    // The recording centrals are given the address of this field, so a case picks the radio by
    // assigning here before the app makes a central. init() puts it back to on.
    int m_radioState = platform::BluetoothCentral::PoweredOn;

    // Null until the connection exists, so a case first asks for
    // ECBluetoothManager::sharedshareInstance(), or goes through the mediator, and only then
    // reports a radio state.
    MemoryBluetoothCentral *stateCentral() const { return m_centrals.value(0); }
    // Null while only the connection's own central has been made, which is why cases that wait for
    // a scan test the pointer first. The last entry is taken so that a link central made later is
    // the one looked at.
    MemoryBluetoothCentral *linkCentral() const { return m_centrals.size() > 1 ? m_centrals.last() : nullptr; }

    // Used before an action whose toast matters, so that a later check can match only a toast
    // shown since.
    static void clearToasts()
    {
        // Toasts are shown from the event loop: let one asked for a moment ago appear, then take
        // it off with any waiting behind it.
        QNTestEvents::settle();
        // Dismissing comes before clearing the two message records, so that neither the screen nor
        // the records still hold an old toast when the case goes on.
        QNSVP::dismissAll();
        PZToastPresenter::clearRecentMessages();
        QNSVP::clearRecentMessages();
    }

    // Answers of the receipt route that have come back (and been handled) so far.
    static int receiptAnswers()
    {
        // Reads the network log, so it counts only while recording is on; the case that uses it
        // switches recording on and empties the log before its first request.
        const QList<QNTestNetworkLog::Record> records = QNTestNetworkLog::records();
        return int(std::count_if(records.cbegin(), records.cend(), [](const QNTestNetworkLog::Record &r) {
            return r.apiName == QLatin1String(ECPrinterManager::kReceiptApi);
        }));
    }

    // Whether printing applies depends on both the business line and the scene, and they live in
    // different places: the stored account model and the global variable. They are set together so
    // that no case runs with half of the previous account.
    static void setAccount(const QString &bizSign, qint64 scene)
    {
        QNUserDefaults::setDict({{QStringLiteral("pid"), 1}, {QStringLiteral("bizSign"), bizSign}},
                                QString::fromLatin1(AMSelAccountModelKey));
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene);
    }

    // Every central the app makes is a recording double whose radio is in m_radioState, with a
    // printer that connects at once and takes writes.
    void installRecordingCentrals()
    {
        // The list and the radio state are members of this object, so cleanupTestCase() uninstalls
        // the factory while they still exist.
        ECTestPrinter::install(m_centrals, &m_radioState);
    }

    // The connection with the radio on and the printer connected and ready to write.
    ECBluetoothManager *connectedPrinter()
    {
        // Asking for the shared connection makes the first central, so stateCentral() can be used
        // on the next line. Reporting the radio before that would go through a null pointer.
        ECBluetoothManager *manager = ECBluetoothManager::sharedshareInstance();
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        manager->connectPrinter(kECPrintingPrinter);
        // Holding a printer is not enough to print, because the connection keeps its printer after
        // the link is lost. Stage 2 of the link is awaited as well. QVERIFY cannot be used in a
        // function that returns a value, so a timeout comes back as null and the calling case has
        // to check it.
        if (!QNTestRunner::waitFor([&] { return !manager->printer().isNull() && JWBluetoothManage::sharedInstance()->stage() == 2; }))
            return nullptr;
        // Takes away the toast of the connection itself, so the case sees only what its own print
        // causes.
        clearToasts();
        return manager;
    }

    // The parameters of the receipt requests that have reached the gateway. A request is counted
    // even while its answer is held back, which onlyTheLatestReceiptPrints() relies on.
    QList<QJsonObject> receiptRequests() const
    {
        return QNTestRequests::params(*m_gateway, QLatin1String(ECPrinterManager::kReceiptApi));
    }

    // Acknowledges slices as the printer takes them until the link has nothing left to send.
    void drainPrinter()
    {
        // The comma expression acknowledges again at each poll, because taking one slice lets the
        // link write the next. One more evaluation after success does no harm, as nothing is left
        // to acknowledge. A timeout returns from this helper only: the case is marked as failed
        // but still runs on.
        QTRY_VERIFY_WITH_TIMEOUT((linkCentral()->acknowledgeAll(), JWBluetoothManage::sharedInstance()->pendingJobCount() == 0), QNTestRunner::kPatienceMs);
    }

    // The bytes of the order-number bar code as the builder appends it, without its own
    // initialisation.
    static QByteArray barCodeBytes(const QString &orderNo)
    {
        JWPrinter builder;
        builder.appendBarCodeWithInfo(orderNo);
        // A new builder starts with the seven bytes 1B 40 1B 32 1B 4D 00, the same ones a whole
        // receipt starts with. Skipping them leaves the bar code alone.
        return builder.getFinalData().mid(7);
    }

private slots:
    void initTestCase()
    {
        // A failed check here stops the whole run, so later cases can count on the directory, the
        // stage and the gateway.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_PublicModule::registerModule();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        // Installed before any case runs, so that the first central the app asks for is already a
        // recording one.
        installRecordingCentrals();
    }

    void cleanupTestCase()
    {
        // The factory goes first, so nothing made while the stage shuts down is recorded into this
        // object.
        ECTestPrinter::uninstall();
        m_stage.finish();
    }

    void init()
    {
        // The list holds plain pointers to centrals made in the previous case. It is emptied
        // straight after the reset, so that index 0 is again the connection's own central.
        ECTestPrinter::reset();
        m_centrals.clear();
        m_radioState = platform::BluetoothCentral::PoweredOn;
        // A remembered printer left in the defaults would start a reconnection in a case that
        // expects none, and saved print settings would change the copies and the paper width.
        // These keys are therefore removed before the case makes its connection.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECBluetoothManager::kPrinterKey));
        QNUserDefaults::removeObjectForKey(QStringLiteral("BluetoothPeripheral_uuid"));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECPrintSettingModel::kStorageKey));
        // An account for which printing applies, as most cases here need; the business line case
        // sets its own.
        setAccount(QStringLiteral("VAVIrezorir"), 1);
        QVERIFY(m_stage.reset());
        clearToasts();
    }

    // Scene 3 is refused for ZIZurUruzez and accepted for VAVIrezorir, so the scene alone does not
    // decide. Scene 1 is accepted for ZIZurUruzez and refused for QNToStore, so the line matters
    // as well.
    void printingAppliesByBusinessLine_data()
    {
        QTest::addColumn<QString>("bizSign");
        QTest::addColumn<qint64>("scene");
        QTest::addColumn<bool>("applies");
        QTest::newRow("retail store") << "ZIZurUruzez" << qint64(1) << true;
        QTest::newRow("retail scene 2") << "ZIZurUruzez" << qint64(2) << true;
        QTest::newRow("retail site") << "ZIZurUruzez" << qint64(3) << false;
        QTest::newRow("e-commerce") << "VAVIrezorir" << qint64(3) << true;
        QTest::newRow("other line") << "QNToStore" << qint64(1) << false;
    }
    void printingAppliesByBusinessLine()
    {
        QFETCH(QString, bizSign);
        QFETCH(qint64, scene);
        QFETCH(bool, applies);
        setAccount(bizSign, scene);
        QCOMPARE(ECBluetoothManager::showPrintSettingItem(), applies);
        // A remembered printer is reconnected only where printing applies, when a workbench
        // asks through the mediator.
        QNUserDefaults::setStr(kECPrintingPrinter.identifier, QString::fromLatin1(ECBluetoothManager::kPrinterKey));
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Public"),
                                                    QStringLiteral("autoConnectLastPrinter"), {}, false);
        // Where printing applies, the link is set to reconnect once the radio is on. The report is
        // sent only in this branch, because in the other there is no central to send it.
        if (applies) {
            stateCentral()->report(platform::BluetoothCentral::PoweredOn);
            QVERIFY(JWBluetoothManage::sharedInstance()->autoConnect());
        } else {
            // Not even the connection's own central may be made, so an account without printing
            // leaves the radio alone although a printer is stored.
            QVERIFY(m_centrals.isEmpty());
        }
    }

    void workbenchWakesTheRadioBeforeTheFirstPrint()
    {
        // A workbench appearing (through the mediator) makes the connection even when no
        // printer is remembered, so the radio's state is known by the first print; it reconnects
        // nothing.
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Public"),
                                                    QStringLiteral("autoConnectLastPrinter"), {}, false);
        // One central means that only the connection was made; the link has not asked for its own
        // yet.
        QCOMPARE(m_centrals.size(), 1);
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        QVERIFY(ECBluetoothManager::sharedshareInstance()->isBluetoothOpen());
        QVERIFY(!JWBluetoothManage::sharedInstance()->autoConnect());
        QVERIFY(!ECBluetoothManager::sharedshareInstance()->isReconnectTipPending());

        // The store picker forgets the chosen printer through the mediator.
        ECBluetoothManager *manager = connectedPrinter();
        // The shared connection is already there, so this adds the link and a live printer to it,
        // giving the next call something to forget.
        QVERIFY(manager);
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Public"),
                                                    QStringLiteral("clearPrinterAndReset"), {}, false);
        // Both places are checked: the printer held in memory and the stored identifier. If the
        // stored one stayed, a later start would reconnect a printer the merchant had left behind.
        QVERIFY(manager->printer().isNull());
        QVERIFY(!QNUserDefaults::strForKey(QString::fromLatin1(ECBluetoothManager::kPrinterKey)));
    }

    // The first print of a session may come before the radio has said anything: the check waits
    // for its first report, and what the merchant hears follows that report. Two prints asked
    // meanwhile each go on when the radio is on, and share one alert when it is off.
    void firstPrintWaitsForTheRadio_data()
    {
        // The last column is the number of alerts for two waiting prints. With the radio on, each
        // print goes on to find no printer and asks for itself, giving 2; with it off they share
        // 1.
        QTest::addColumn<bool>("sandboxPrinter");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("alertTitle");
        QTest::addColumn<int>("alerts");
        QTest::newRow("radio on") << false << int(platform::BluetoothCentral::PoweredOn)
                                  << QStringLiteral("蓝牙设备未连接，是否跳转设置页面？") << 2;
        QTest::newRow("radio off") << false << int(platform::BluetoothCentral::PoweredOff)
                                   << QStringLiteral("手机蓝牙未开启，请手动开启!") << 1;
        // The sandbox's printer reports its radio on by itself, a loop turn after it is made.
        QTest::newRow("sandbox printer") << true << int(platform::BluetoothCentral::PoweredOn)
                                         << QStringLiteral("蓝牙设备未连接，是否跳转设置页面？") << 2;
    }
    void firstPrintWaitsForTheRadio()
    {
        QFETCH(bool, sandboxPrinter);
        QFETCH(int, radio);
        QFETCH(QString, alertTitle);
        QFETCH(int, alerts);
        const QString paper = m_dir.filePath(QStringLiteral("first-print-paper.bin"));
        // The sandbox row replaces the factory for the whole process. The guard puts the recording
        // one back even when a check returns early, since init() does not install it again.
        auto restoreFactory = qScopeGuard([this] {
            ECTestPrinter::reset();
            installRecordingCentrals();
        });
        if (sandboxPrinter) {
            // The path is captured by value because the factory outlives this block and may be
            // called later from the event loop.
            platform::BluetoothCentrals::setFactory(
                [paper] { return std::make_unique<platform::SandboxBluetoothCentral>(paper); });
        } else {
            m_radioState = radio;
        }

        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        // Both prints are asked for before any radio report, so they have to wait together. The
        // same order number is used twice to show that the second is not dropped as a repeat.
        manager->autoPrintFunction(false, QStringLiteral("202612170001"), ECPrinterManager::CounterBill, page);
        manager->autoPrintFunction(false, QStringLiteral("202612170001"), ECPrinterManager::CounterBill, page);
        // The sandbox printer reports by itself, so silence before the report can be checked only
        // with the recording double, whose report is sent by hand.
        if (!sandboxPrinter) {
            // Nothing is said while the radio has not reported.
            QNTestEvents::settle();
            QVERIFY(!QNAlertView::lastPresented());
            stateCentral()->report(radio);
        }
        QNAlertController *alert = nullptr;
        // The pointer is fetched again at each poll, because no alert exists yet when the wait
        // starts.
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->title(), alertTitle);
        // Gives a second alert the time to appear before counting. Without it the radio off row
        // could pass although another alert was on its way.
        QNTestEvents::settle();
        QStringList titles;
        for (QNAlertController *shown : m_stage.window()->findChildren<QNAlertController *>()) {
            if (shown->isVisible())
                titles.append(shown->title());
        }
        // QStringList(2, title) is a list with the title twice, so this one comparison checks both
        // the number of visible alerts and the text of each.
        QCOMPARE(titles, QStringList(alerts, alertTitle));
        // The printer is checked before the receipt is fetched: without one, nothing is asked of
        // the server.
        QVERIFY(receiptRequests().isEmpty());
    }

    void reconnectsRememberedPrinterOnce()
    {
        // The identifier is stored before the connection is made. No mediator call follows: making
        // the connection and reporting the radio on is enough here to start the scan.
        QNUserDefaults::setStr(kECPrintingPrinter.identifier, QString::fromLatin1(ECBluetoothManager::kPrinterKey));
        QNUserDefaults::setStr(kECPrintingPrinter.identifier, QStringLiteral("BluetoothPeripheral_uuid"));
        ECBluetoothManager *manager = ECBluetoothManager::sharedshareInstance();
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        QVERIFY(manager->isBluetoothOpen());
        QVERIFY(manager->isReconnectTipPending());
        QTRY_VERIFY(linkCentral() && linkCentral()->scanning);
        // The wrong printer comes first. The scan has to go past it and connect only the stored
        // identifier, sighted next.
        linkCentral()->sight(kECPrintingOther, -50);
        linkCentral()->sight(kECPrintingPrinter, -40);
        QTRY_COMPARE(manager->printer().identifier, kECPrintingPrinter.identifier);
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("连接成功")));
        // The success has to cancel the waiting failure tip, or the merchant would be told of a
        // failure while the printer is connected.
        QVERIFY(!manager->isReconnectTipPending());
        clearToasts();

        // Connected again through the same completion: no second success toast.
        linkCentral()->disconnect(kECPrintingPrinter);
        // Goes through the link directly, so the connection hears only of the completion. With the
        // pending flag already down, that completion has to stay silent.
        JWBluetoothManage::sharedInstance()->connectPeripheral(kECPrintingPrinter);
        QTRY_COMPARE(JWBluetoothManage::sharedInstance()->connectedPerpheral().identifier, kECPrintingPrinter.identifier);
        // There is no event to wait for when nothing should happen, so a toast is given 50 ms to
        // turn up.
        QTest::qWait(50);
        QVERIFY(!QNSVP::isShowing());
    }

    void reconnectionThatNeverSucceedsTipsOnce()
    {
        QNUserDefaults::setStr(kECPrintingPrinter.identifier, QString::fromLatin1(ECBluetoothManager::kPrinterKey));
        ECBluetoothManager *manager = ECBluetoothManager::sharedshareInstance();
        // Shortens the wait to 100 ms, and does so before the radio report that starts the
        // attempt.
        manager->setReconnectTipDelayForTesting(100);
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        QTRY_VERIFY(linkCentral() && linkCentral()->scanning);
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("连接打印机失败，请在打印设置中查看")));
        // Giving up also ends the scan, so the radio does not go on searching after the merchant
        // has been told.
        QVERIFY(!linkCentral()->scanning);
        QVERIFY(manager->printer().isNull());
        clearToasts();
        // Three times the tip delay: a tip that repeated itself would have come back by now.
        QTest::qWait(300);
        QVERIFY(!QNSVP::isShowing());
    }

    void receiptBytesAsTheServerLaysThemOut()
    {
        QStringList logged;
        QNLogging::setSink([&logged](const QString &line) { logged.append(line); });
        // The sink writes into a local list. The guard is declared after the list and so runs
        // before the list is destroyed, also when a check fails half way.
        auto stopLogging = qScopeGuard([] { QNLogging::setSink({}); });
        QVERIFY(connectedPrinter());
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        manager->autoPrintFunction(false, QStringLiteral("202612170001"), ECPrinterManager::CounterBill, page);
        // Looks in the record of recent messages and not at the toast on screen, which may already
        // have been replaced or faded when the poll comes round.
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::recentMessages().contains(QStringLiteral("小票打印中")), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isLoadingShown());

        const QList<QJsonObject> sent = receiptRequests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("receiptFormat").toInt(), 58);
        QCOMPARE(sent[0].value("receiptType").toInt(), 1);
        QCOMPARE(sent[0].value("printRemark").toInt(), 1);
        // The order number has to travel as a JSON number, not as text. 202612170001 is beyond the
        // 32-bit limit of 2147483647, so it is read back with toInteger(); toInt() would give its
        // default of 0.
        QVERIFY(sent[0].value("printReceiptInfoVo").toObject().value("orderNo").isDouble());
        QCOMPARE(sent[0].value("printReceiptInfoVo").toObject().value("orderNo").toInteger(), 202612170001LL);

        // The outcome toast follows the last acknowledged slice, so the record is emptied before
        // draining starts.
        clearToasts();
        drainPrinter();
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("已成功发送至蓝牙设备")));

        const QByteArray data = linkCentral()->writtenData();
        // The link cuts a receipt into slices of at most 120 bytes; a larger single write fails
        // the case here.
        for (const auto &write : linkCentral()->writes)
            QVERIFY(write.data.size() <= 120);
        const QString head = QStringLiteral("示例旗舰店（58mm）");
        const QString body = QStringLiteral("收银小票\n--------------------------------\n商品        数量    金额\n"
                                            "纯棉T恤      x2     ￥158.00\n帆布鞋       x1     ￥299.00\n"
                                            "--------------------------------\n合计：￥457.00\n实付：￥457.00");
        // In printing order: the initialisation, the head, the body as one block, then the bar
        // code and its line feed. The bar code's own first three bytes are cut off with mid(3), as
        // the centring command 1B 61 01 is spelled out in front of it.
        QByteArray start = ecPrintingHex("1B 40 1B 32 1B 4D 00") + ecPrintingLine(head) + ecPrintingLine(body)
                           + ecPrintingHex("1B 61 01") + barCodeBytes(QStringLiteral("202612170001")).mid(3)
                           + ecPrintingHex("0A");
        QVERIFY2(data.startsWith(start), "head, body and bar code");
        // The QR picture: centred raster bands 280 dots wide (the narrowest a scanner reads
        // off the paper), then its caption and the footer.
        const QByteArray qr = ecPrintingHex("1B 61 01 1B 33 00 1B 2A 21 18 01");
        QCOMPARE(data.mid(start.size(), qr.size()), qr);
        const int bands = int(data.count(ecPrintingHex("1B 33 00 1B 2A 21 18 01")));
        // The height is rounded up to whole bands of 24 dots: 303 / 24 gives 12, where plain
        // division of 280 would give 11 and cut off the bottom of the picture.
        QCOMPARE(bands, (280 + 23) / 24);
        // ESC 2 brings the normal line spacing back after the bands; without it the caption and
        // the footer would print on top of each other.
        const QByteArray end = ecPrintingHex("0A 1B 32 0A") + ecPrintingLine(QStringLiteral("扫码查看电子小票"))
                               + ecPrintingLine(QStringLiteral("谢谢惠顾，欢迎下次光临！")) + ecPrintingHex("0A 0A");
        QVERIFY2(data.endsWith(end), "QR caption and footer");
        // With both ends compared, the total length shows that nothing else lies between them. A
        // band is 280 columns of 3 bytes plus 10 bytes of commands, so 850, and 12 bands make
        // 10200 bytes; the 3 are the centring command before the first band.
        QCOMPARE(data.size(), start.size() + 3 + bands * (3 * 280 + 10) + end.size());

        // The receipt's texts reach the printer only, never a log.
        QVERIFY(!logged.isEmpty());
        for (const QString &line : logged) {
            QVERIFY2(!line.contains(QStringLiteral("纯棉T恤")) && !line.contains(QStringLiteral("扫码查看电子小票")),
                     qPrintable(line.left(200)));
        }
    }

    void copiesAndTheirOneOutcome_data()
    {
        // The number of copies in the settings counts for automatic prints only: with 3 saved, a
        // print the merchant asks for gives 1 copy and an automatic one gives 3.
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("printNum");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("failure"); // "" all acknowledged, "slice" a slice error, "drop" a lost connection
        QTest::addColumn<QString>("outcome");
        QTest::newRow("asked for: one copy") << false << 3 << 1 << "" << "已成功发送至蓝牙设备";
        QTest::newRow("automatic: three copies") << true << 3 << 3 << "" << "已成功发送至蓝牙设备";
        QTest::newRow("second copy fails") << true << 3 << 3 << "slice" << "发送失败";
        QTest::newRow("printer drops mid-send") << true << 2 << 2 << "drop" << "发送失败";
    }
    void copiesAndTheirOneOutcome()
    {
        QFETCH(bool, automatic);
        QFETCH(int, printNum);
        QFETCH(int, copies);
        QFETCH(QString, failure);
        QFETCH(QString, outcome);
        ECPrintSettingModel settings = ECPrintSettingModel::defaultRecord();
        settings.isAutomaticPrint = true;
        settings.printNum = printNum;
        // Saved through a throwaway manager, so the manager made below has to find the settings in
        // storage, as a real page would.
        ECPrinterManager().saveLocalPrintSettingInfoWithModel(settings);
        QVERIFY(connectedPrinter());
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        manager->autoPrintFunction(automatic, QStringLiteral("202612170003"), ECPrinterManager::Recharge, page);
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::recentMessages().contains(QStringLiteral("小票打印中")), QNTestRunner::kPatienceMs);
        clearToasts();
        // Builds the bytes of one copy from the receipt this manager has just fetched, which gives
        // both the number of slices per copy and the expected output.
        const QByteArray one = manager->receiptBytes(manager->combineImageAndText({}));
        // Rounds up to whole slices: 120 bytes make 1 slice and 121 make 2.
        const int slicesPerCopy = int((one.size() + 119) / 120);
        JWBluetoothManage *link = JWBluetoothManage::sharedInstance();
        // Each copy is a job of its own. None has finished yet, because the double acknowledges
        // only when told to.
        QCOMPARE(link->pendingJobCount(), copies);

        if (failure == QLatin1String("slice")) {
            // The first copy goes through; a slice of the second is refused.
            // (qWaitFor, not QTRY_VERIFY: that evaluates its condition once more at the end.)
            for (int i = 0; i < slicesPerCopy; ++i)
                QVERIFY(QNTestRunner::waitFor([this] { return linkCentral()->acknowledge(); }));
            // One slice past the first copy, so the refusal falls in the second. In this row a
            // third copy is still queued, and the outcome must be a failure told once.
            QVERIFY(QNTestRunner::waitFor([this] { return linkCentral()->acknowledge(QStringLiteral("write refused")); }));
        } else if (failure == QLatin1String("drop")) {
            QVERIFY(QNTestRunner::waitFor([this] { return linkCentral()->acknowledge(); }));
            // One slice has been taken and the link goes away in the middle of the copy, with the
            // rest of the queue still waiting.
            linkCentral()->disconnect(kECPrintingPrinter, QStringLiteral("link lost"));
        }
        // After a drop there is nobody left to acknowledge anything. The lost connection itself
        // has to empty the queue, which the pending count below checks.
        if (failure != QLatin1String("drop"))
            drainPrinter();
        QTRY_VERIFY(QNTestToast::shown(outcome));
        QCOMPARE(link->pendingJobCount(), 0);
        if (failure.isEmpty()) {
            // The copies follow each other byte for byte, with nothing added between them.
            QCOMPARE(linkCentral()->writtenData(), one.repeated(copies));
            QVERIFY(!QNTestToast::shown(QStringLiteral("发送失败")));
        }
        // One toast for all copies.
        clearToasts();
        QNTestEvents::settle();
        QVERIFY(!QNSVP::isShowing());
    }

    void automaticPrintFollowsTheSetting_data()
    {
        // The first row saves 2 copies, so only the switch can be what stops the print. In the
        // second the switch is on and the receipt is still fetched and announced, but zero copies
        // send no bytes.
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("printNum");
        QTest::addColumn<bool>("requested");
        QTest::newRow("automatic printing off") << false << 2 << false;
        QTest::newRow("zero copies") << true << 0 << true;
    }
    void automaticPrintFollowsTheSetting()
    {
        QFETCH(bool, automatic);
        QFETCH(int, printNum);
        QFETCH(bool, requested);
        ECPrintSettingModel settings = ECPrintSettingModel::defaultRecord();
        settings.isAutomaticPrint = automatic;
        settings.printNum = printNum;
        ECPrinterManager().saveLocalPrintSettingInfoWithModel(settings);
        QVERIFY(connectedPrinter());
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        manager->autoPrintFunction(true, QStringLiteral("202612170001"), ECPrinterManager::CounterBill, page);
        // Only the row that makes a request has a toast to wait for; the other relies on the
        // settling below.
        if (requested)
            QTRY_VERIFY_WITH_TIMEOUT(QNSVP::recentMessages().contains(QStringLiteral("小票打印中")), QNTestRunner::kPatienceMs);
        QNTestEvents::settle();
        // A transfer still running could bring a receipt after the final check, so the case waits
        // until none is left.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(receiptRequests().size(), requested ? 1 : 0);
        QNTestEvents::settle();
        // The printer is connected and ready, so an empty list of writes means that nothing was
        // sent, not that nothing could be.
        QVERIFY(linkCentral()->writes.isEmpty());
    }

    void receiptIdentityByType_data()
    {
        QTest::addColumn<bool>("testPrint");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("key");
        // Kept as a JSON value so that the comparison covers the type too: a trade id goes out as
        // text and an order number as a number.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("remark");
        QTest::newRow("membership by trade id") << false << qint64(4) << "traceId" << QJsonValue("T-9001") << 1;
        QTest::newRow("consume by number") << false << qint64(2) << "orderNo" << QJsonValue(202612170002LL) << 1;
        // A test print has no order behind it: it sends a fixed number as a counter receipt, and
        // with the remark switched off.
        QTest::newRow("test print") << true << qint64(1) << "orderNo" << QJsonValue(123456789012LL) << 0;
    }
    void receiptIdentityByType()
    {
        QFETCH(bool, testPrint);
        QFETCH(qint64, type);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(int, remark);
        QVERIFY(connectedPrinter());
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        bool done = false;
        if (testPrint)
            manager->testPrintWithComplete([&done](bool) { done = true; });
        else if (type == 4)
            manager->autoPrintFunctionTradeId(false, value.toString(), page);
        else
            manager->autoPrintFunction(false, QString::number(value.toInteger()), type, page);
        QTRY_COMPARE_WITH_TIMEOUT(receiptRequests().size(), 1, QNTestRunner::kPatienceMs);
        const QJsonObject sent = receiptRequests().first();
        QCOMPARE(sent.value("receiptType").toInteger(), type);
        QCOMPARE(sent.value("printRemark").toInt(), remark);
        const QJsonObject info = sent.value("printReceiptInfoVo").toObject();
        // Exactly one key may be present, so an order number and a trade id are not sent side by
        // side.
        QCOMPARE(info.keys(), QStringList{key});
        QCOMPARE(info.value(key), value);
        // The callback writes to a local variable, so the case stays until it has run.
        if (testPrint)
            QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs);
    }

    void serverFailuresPrintNothing_data()
    {
        // 404 and 500 are order numbers for which the sandbox gateway gives these answers. The
        // first row shows a refusal with its message, the second an answer that holds no receipt.
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("toast");
        QTest::newRow("server refuses") << "404" << "订单不存在，无法打印小票";
        QTest::newRow("answer without a receipt") << "500" << "小票数据异常，无法打印";
    }
    void serverFailuresPrintNothing()
    {
        QFETCH(QString, orderNo);
        QFETCH(QString, toast);
        QVERIFY(connectedPrinter());
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        manager->autoPrintFunction(false, orderNo, ECPrinterManager::CounterBill, page);
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(toast), QNTestRunner::kPatienceMs);
        // The loading cover has to go after a failure as well, or the page would stay blocked.
        QTRY_VERIFY(!page->isLoadingShown());
        QNTestEvents::settle();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(linkCentral()->writes.isEmpty());
    }

    // A receipt answer that cannot be read is told, and the printer is sent nothing: no receipt
    // of nothing, of markup or of the wrong figures.
    void unreadableReceiptPrintsNothing_data()
    {
        QNTestBadAnswers::Telling telling;
        // An empty message marks the kind of answer that is expected to print, which the case
        // below reads as its success branch.
        telling.huge = QString(); // a receipt has no rows to multiply: it prints as it is
        QNTestBadAnswers::addRows(QStringLiteral("小票数据异常，无法打印"), telling);
    }
    void unreadableReceiptPrintsNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QVERIFY(connectedPrinter());
        m_gateway->setBehaviour(QString::fromLatin1(ECPrinterManager::kReceiptApi),
                                QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        // The behaviour stays on the receipt route until it is cleared, so the guard also covers
        // the early return and failed checks.
        auto clearBehaviour = qScopeGuard([this] { m_gateway->clearBehaviours(); });
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        bool finished = false;
        bool printed = false;
        // The identity is set by hand and the query called directly, because only this way does
        // the case get the callback that says whether anything was printed.
        manager->receiptType = ECPrinterManager::CounterBill;
        manager->orderNo = QStringLiteral("202612170001");
        manager->queryPrintReceiptDataWithComplete([&](bool ok) {
            finished = true;
            printed = ok;
        });
        QTRY_VERIFY_WITH_TIMEOUT(finished, QNTestRunner::kPatienceMs);
        // For the answer that still makes a receipt, the footer among the written bytes shows that
        // it was printed to its end.
        if (message.isEmpty()) {
            QVERIFY(printed);
            drainPrinter();
            QVERIFY(linkCentral()->writtenData().contains(ecPrintingGb(QStringLiteral("谢谢惠顾，欢迎下次光临！"))));
            return;
        }
        QVERIFY(!printed);
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(message), QNTestRunner::kPatienceMs);
        QVERIFY(linkCentral()->writes.isEmpty());
        // An empty queue matters as much as no writes: a job left waiting would print the bad
        // receipt later.
        QCOMPARE(JWBluetoothManage::sharedInstance()->pendingJobCount(), 0);
        clearToasts();
    }

    void onlyTheLatestReceiptPrints()
    {
        QVERIFY(connectedPrinter());
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        SandboxGateway::Behaviour held;
        held.hold = true;
        // Only one answer is held, so the second request on the same route is answered at once and
        // overtakes the first.
        held.times = 1;
        m_gateway->setBehaviour(QString::fromLatin1(ECPrinterManager::kReceiptApi), held);
        PZAppLogManager::setAutoRecord(true);
        QNTestNetworkLog::clear();
        auto stopRecording = qScopeGuard([] { PZAppLogManager::setAutoRecord(false); });
        manager->autoPrintFunction(false, QStringLiteral("202612170001"), ECPrinterManager::CounterBill, page);
        QTRY_COMPARE(receiptRequests().size(), 1);
        // The second print is not asked for until the first answer is really held; otherwise the
        // hold could fall on the wrong request.
        QTRY_COMPARE(m_gateway->heldCount(QString::fromLatin1(ECPrinterManager::kReceiptApi)), 1);
        manager->autoPrintFunction(false, QStringLiteral("202612170003"), ECPrinterManager::Recharge, page);
        QTRY_COMPARE(receiptRequests().size(), 2);
        // One answer handled while the first is still held: this is the recharge receipt's, so the
        // later request has finished first.
        QTRY_COMPARE(receiptAnswers(), 1);
        m_gateway->release(QString::fromLatin1(ECPrinterManager::kReceiptApi));
        // Both answers handled, the first one last and dropped as stale: one receipt, the
        // recharge one.
        QTRY_COMPARE(receiptAnswers(), 2);
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("小票打印中")));
        drainPrinter();
        const QByteArray data = linkCentral()->writtenData();
        // The initialisation bytes open each receipt, so counting them counts the receipts
        // printed.
        QCOMPARE(data.count(ecPrintingHex("1B 40 1B 32 1B 4D 00")), 1);
        QVERIFY(data.contains(ecPrintingGb(QStringLiteral("充值金额：￥500.00"))));
        QVERIFY(!data.contains(ecPrintingGb(QStringLiteral("纯棉T恤"))));
    }

    // "小票打印中" asked for while the connection's toast fades out still reaches the merchant,
    // and so does the outcome after it.
    void printingToastFollowsAFadingOne()
    {
        QVERIFY(connectedPrinter());
        QNSVP::showSVPWithType(2, QStringLiteral("连接成功"), 2, true, nullptr);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("连接成功"));
        // The order matters: the toast has to be on screen before it is dismissed, so that the
        // print's own toast is asked for during the fade.
        QNSVP::dismiss(); // fading out now
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        manager->autoPrintFunction(false, QStringLiteral("202612170001"), ECPrinterManager::CounterBill, page);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("小票打印中"));
        QVERIFY(QNSVP::isShowing());
        // The last message alone could be recorded without being drawn, so the view itself must be
        // visible too.
        QVERIFY(QNSVP::hud()->isVisible());
        drainPrinter();
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("已成功发送至蓝牙设备"));
        const QStringList seen = QNSVP::recentMessages();
        // Cutting the record at the printing toast ignores the connection's earlier one. What
        // remains must be exactly these two messages in this order, with no repeat.
        QCOMPARE(seen.mid(seen.indexOf(QStringLiteral("小票打印中"))),
                 (QStringList{QStringLiteral("小票打印中"), QStringLiteral("已成功发送至蓝牙设备")}));
    }

    // A picture that cannot be had must not cost the merchant the receipt. Order 600 gives such an
    // answer: the text 不会打印 is left out with the picture, and printing goes on to the closing line
    // 完.
    void missingQrPicturePrintsWithoutIt()
    {
        QVERIFY(connectedPrinter());
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        manager->autoPrintFunction(false, QStringLiteral("600"), ECPrinterManager::CounterBill, page);
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::recentMessages().contains(QStringLiteral("小票打印中")), QNTestRunner::kPatienceMs);
        drainPrinter();
        const QByteArray data = linkCentral()->writtenData();
        QVERIFY(!data.contains(ecPrintingGb(QStringLiteral("不会打印"))));
        QVERIFY(data.endsWith(ecPrintingHex("0A") + ecPrintingLine(QStringLiteral("完")) + ecPrintingHex("0A 0A")));
    }

    void noPrinterAsksToOpenTheSettings()
    {
        // Makes the connection, and with it the central that the next line reports through. No
        // printer is connected, which is the point of the case.
        ECBluetoothManager::sharedshareInstance();
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        manager->autoPrintFunction(false, QStringLiteral("202612170001"), ECPrinterManager::CounterBill, page);
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->title(), QStringLiteral("蓝牙设备未连接，是否跳转设置页面？"));
        // The button is left to come to rest before it is tapped, as the alert may still be moving
        // into place.
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确认")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        // The settings page has to be on top with the transition finished, so the next case does
        // not reset the stage in the middle of an animation.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECPrintSettingController *>(m_stage.navigation()->topViewController())
                                     && !m_stage.navigation()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        // Confirming only opens the settings; the print that led there is not taken up again by
        // itself.
        QVERIFY(receiptRequests().isEmpty());
    }

    void bluetoothOffStopsThePrint()
    {
        ECBluetoothManager::sharedshareInstance();
        // The radio's state is checked ahead of the printer, so the merchant is told to switch
        // Bluetooth on and is not sent to the settings page.
        stateCentral()->report(platform::BluetoothCentral::PoweredOff);
        QNBaseViewController *page = m_stage.push(new QNBaseViewController());
        auto manager = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(page);
        manager->autoPrintFunction(false, QStringLiteral("202612170001"), ECPrinterManager::CounterBill, page);
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->title(), QStringLiteral("手机蓝牙未开启，请手动开启!"));
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确定")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QNTestEvents::settle();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(receiptRequests().isEmpty());
    }

    // Losing the link does not forget the printer, so a printer() that is not null says which one
    // was chosen and not that it can be reached. Printing then has to find out for itself and tell
    // the merchant.
    void lostConnectionStillHoldsThePrinter()
    {
        ECBluetoothManager *manager = connectedPrinter();
        QVERIFY(manager);
        linkCentral()->disconnect(kECPrintingPrinter);
        QCOMPARE(manager->printer().identifier, kECPrintingPrinter.identifier);
        JWPrinter receipt;
        receipt.appendText(QStringLiteral("测试"), 1);
        manager->printWithContent(receipt);
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("未连接蓝牙设备")));
    }

    void settingsSurviveARestart()
    {
        ECPrinterManager first;
        first.queryLocalPrintSettingInfo();
        // The defaults when nothing is stored: no automatic print, one copy, 58 mm paper and a
        // picture width of 100.
        QCOMPARE(first.printSetting.isAutomaticPrint, false);
        QCOMPARE(first.printSetting.printNum, 1);
        QCOMPARE(first.printSetting.format(), 58);
        QCOMPARE(first.printSetting.imageWidth, 100.0);

        first.printSetting.isAutomaticPrint = true;
        first.printSetting.printNum = 4;
        first.printSetting.setFormat(80);
        // Setting the paper width also sets the picture width, 120.96 for 80 mm, so a picture
        // width chosen earlier does not survive a call to setFormat().
        QCOMPARE(first.printSetting.imageWidth, 120.96);
        first.saveLocalPrintSettingInfoWithModel(first.printSetting);

        // What a new process reads: the settings file itself.
        const QString path = QNUserDefaults::standardPath();
        {
            // Opened in a block of its own, so this reader is closed again before the store is
            // pointed at the same file.
            QSettings file(path, QSettings::IniFormat);
            QVERIFY(file.contains(QStringLiteral("localPrintSettings")));
        }
        // Pointing the store at its own path again stands in for the restart, so the second
        // manager reads what was saved.
        QNUserDefaults::setStandardPathForTesting(path);
        ECPrinterManager second;
        second.queryLocalPrintSettingInfo();
        QCOMPARE(second.printSetting.isAutomaticPrint, true);
        QCOMPARE(second.printSetting.printNum, 4);
        QCOMPARE(second.printSetting.format(), 80);
        QCOMPARE(second.printSetting.imageWidth, 120.96);

        ECPrintSettingModel other;
        other.setFormat(58);
        // 58 mm set explicitly gives 69.12, not the 100 a default record starts with. The unlisted
        // format 76 leaves the same 69.12.
        QCOMPARE(other.imageWidth, 69.12);
        other.setFormat(76);
        QCOMPARE(other.imageWidth, 69.12);
    }

    // The width in points is raised until points times scale reaches about 280 dots. 100 on 3x is
    // 300 dots and stays 100; 69.12 on 3x is only 207, so 280 / 3 gives 93; on 2x both widths fall
    // short and become 140; on 1x 120.96 becomes 280.
    void qrPictureWidth_data()
    {
        QTest::addColumn<double>("imageWidth");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("points");
        QTest::newRow("default on 3x") << 100.0 << 3.0 << 100;
        QTest::newRow("58 mm on 3x") << 69.12 << 3.0 << 93;
        QTest::newRow("default on 2x") << 100.0 << 2.0 << 140;
        QTest::newRow("58 mm on 2x") << 69.12 << 2.0 << 140;
        QTest::newRow("80 mm on 1x") << 120.96 << 1.0 << 280;
    }
    void qrPictureWidth()
    {
        QFETCH(double, imageWidth);
        QFETCH(double, scale);
        QFETCH(int, points);
        QCOMPARE(ECPrinterManager::qrPictureWidth(imageWidth, scale), points);
    }

    // Last: a logout also ends the test session.
    void logoutAndAccountChangeForgetThePrinter_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::newRow("logout") << QNAccountLogoutNotificationName;
        QTest::newRow("account change") << QNAccountChangeNotificationName;
    }
    void logoutAndAccountChangeForgetThePrinter()
    {
        QFETCH(QString, notification);
        ECBluetoothManager *manager = connectedPrinter();
        QVERIFY(manager);
        // Connecting has to have stored the identifier first, or finding it gone later would prove
        // nothing.
        QCOMPARE(QNUserDefaults::strForKey(QString::fromLatin1(ECBluetoothManager::kPrinterKey)).value_or(QString()),
                 kECPrintingPrinter.identifier);
        QNNotificationCenter::defaultCenter().postNotificationName(notification);
        // Checked with no wait in between: the printer has to be forgotten by the time the
        // notification call returns.
        QVERIFY(manager->printer().isNull());
        QVERIFY(!QNUserDefaults::strForKey(QString::fromLatin1(ECBluetoothManager::kPrinterKey)));
        // The live link is cut as well, so a printer of the old account does not stay connected
        // under the next one.
        QVERIFY(linkCentral()->cancelRequests.contains(kECPrintingPrinter));
        // The next workbench appearance tries nothing.
        const int scans = linkCentral()->scanRequests;
        // With nothing remembered the call must not start a scan, so the count taken before it
        // stays the same.
        ECBluetoothManager::autoConnectRememberedPrinter();
        QCOMPARE(linkCentral()->scanRequests, scans);
        QVERIFY(!JWBluetoothManage::sharedInstance()->autoConnect());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code has to be included after it.
QN_TEST_MAIN(tst_ECPrinting)
#include "tst_ECPrinting.moc"
