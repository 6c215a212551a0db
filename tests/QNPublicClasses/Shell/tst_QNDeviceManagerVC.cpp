// The account centre's Bluetooth printer page against the recording central: the lists and
// their headers, connecting by a tap, the printer already connected, a failed connection, the
// test-print sheet, the radio's states, a lost printer, the rows' corners, and opening the page
// by class name.

#include "QNMainWindow.h"
#include "QNTestMain.h"

#include "BluetoothCentral.h"
#include "JWBluetoothManage.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNDeviceManagerTVCell.h"
#include "QNDeviceManagerVC.h"
#include "QNJumpVCViewModel.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNUserDefaults.h"
#include "UIColor_PZ.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using platform::BluetoothCentral;
using platform::BluetoothCharacteristic;
using platform::BluetoothPeripheral;
using platform::MemoryBluetoothCentral;

namespace {

// The identifiers differ in the last digit only, while the names are what the cells show. Tests
// compare whole peripherals in the request lists and names in the rows.
const BluetoothPeripheral kFirst{QStringLiteral("AA:00:00:00:00:01"), QStringLiteral("GP-58 小票机")};
const BluetoothPeripheral kSecond{QStringLiteral("AA:00:00:00:00:02"), QStringLiteral("XP-80")};
const BluetoothPeripheral kThird{QStringLiteral("AA:00:00:00:00:03"), QStringLiteral("Label-40")};

// A central that leaves the test's list when its owner drops it (the link makes a new one
// when a search is asked for while the radio is not on).
class DeviceTrackedCentral : public platform::MemoryBluetoothCentral
{
public:
    // Enters itself in the list as a plain pointer, so the list has to outlive the central.
    explicit DeviceTrackedCentral(QList<platform::MemoryBluetoothCentral *> *list) : m_list(list)
    {
        m_list->append(this);
    }
    // Leaving the list here keeps linkCentral() from handing out a deleted central.
    ~DeviceTrackedCentral() override { m_list->removeAll(this); }

private:
    QList<platform::MemoryBluetoothCentral *> *m_list;
};

// Answers an empty text both for a section without a header and for a header without a label, so a
// failed comparison shows an empty string and does not crash.
QString headerLabelText(QNTableView *table, int section)
{
    QWidget *header = table->headerViewForSection(section);
    if (!header)
        return QString();
    const auto labels = header->findChildren<PZLabel *>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}

} // namespace

// Two centrals are at work: the page's own, which reports the radio's state to the page, and the
// printer link's, which scans and connects. The tests play the radio and the printers by calling
// report(), sight(), acceptConnection() and the like on them, then look at the table, the toasts
// and the recorded requests.
class tst_QNDeviceManagerVC : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Live centrals in order of creation. The list owns none of them; each belongs to whoever
    // asked the factory for it.
    QList<MemoryBluetoothCentral *> m_centrals;
    MemoryBluetoothCentral *m_permission = nullptr; // the page's own central
    // The types the page passed to its action block, in order: 1 for a receipt and 2 for a label.
    QList<qint64> m_prints;

    MemoryBluetoothCentral *permissionCentral() const { return m_permission; }
    // The printer link's current central.
    MemoryBluetoothCentral *linkCentral() const
    {
        // Goes from the newest back and skips the page's own central. With a link central, the
        // page's and then a newer link central in the list, the last one is the answer.
        for (qsizetype i = m_centrals.size() - 1; i >= 0; --i)
            if (m_centrals.at(i) != m_permission)
                return m_centrals.at(i);
        return nullptr;
    }

    QNDeviceManagerVC *openPage()
    {
        // The link may already have a central at this point, so only growth during the push shows
        // that the page made one.
        const qsizetype before = m_centrals.size();
        auto *page = m_stage.push(new QNDeviceManagerVC);
        // Takes the last central made during the push for the page's own, so this holds only as
        // long as the page creates its central after any the link needs.
        m_permission = m_centrals.size() > before ? m_centrals.last() : nullptr;
        page->setActionBlock([this](qint64 type) { m_prints.append(type); });
        return page;
    }

    // The radio is on: the page searches, the link scans and sees the printers.
    void radioOnWith(const QList<BluetoothPeripheral> &inRange)
    {
        // The page's central reports first, since that is what makes the page search. The search
        // may replace the link's central, so linkCentral() is asked for only afterwards, and anew
        // at each step.
        permissionCentral()->report(BluetoothCentral::PoweredOn);
        linkCentral()->report(BluetoothCentral::PoweredOn);
        // Each printer is a little weaker than the one before it: -40, -41, -42.
        int rssi = -40;
        for (const BluetoothPeripheral &p : inRange)
            linkCentral()->sight(p, rssi--);
    }

    // Null when the row has no cell at the moment or the cell is of another type, so tests wait
    // with QN_SETTLE before they use a cell.
    QNDeviceManagerTVCell *cellAt(QNDeviceManagerVC *page, int section, int row)
    {
        return qobject_cast<QNDeviceManagerTVCell *>(page->mainTableView()->cellForRowAtIndexPath({section, row}));
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QNMediatorRegistration::registerMediatorModule();
    }

    void cleanupTestCase()
    {
        // The factory captures this test object, and a central the shared manager still holds
        // would write to m_centrals when it goes. Both are let go here, while the object and its
        // list still exist.
        platform::BluetoothCentrals::setFactory({});
        JWBluetoothManage::resetSharedInstance();
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        PZToastPresenter::clearRecentMessages();
        m_prints.clear();
        // Drops the pointers only. An old central that is deleted later finds the list without
        // itself, and its removeAll() then does nothing.
        m_centrals.clear();
        // A printer remembered from an earlier test would connect by itself and change the
        // sections the next test expects.
        QNUserDefaults::removeObjectForKey(QStringLiteral("BluetoothPeripheral_uuid"));
        m_permission = nullptr;
        // Set before the shared manager is reset, so that the manager's next instance gets its
        // central from this factory.
        platform::BluetoothCentrals::setFactory([this]() -> std::unique_ptr<platform::BluetoothCentral> {
            auto central = std::make_unique<DeviceTrackedCentral>(&m_centrals);
            // One writable characteristic, so that a connected printer has something the link can
            // write to.
            central->characteristics = {{"svc", "w", BluetoothCharacteristic::kPropertyWrite}};
            return central;
        });
        JWBluetoothManage::resetSharedInstance();
    }

    void cleanup()
    {
        for (PZAlertController *alert : PZAlertController::presentedSheets())
            alert->dismissAlertView();
        // Sheets may take a moment to close, and the page below them is popped only after they are
        // gone.
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QVERIFY(m_stage.popToRoot());
    }

    void withoutAPrinterOneSectionListsThePrintersInRange()
    {
        QNDeviceManagerVC *page = openPage();
        QCOMPARE(page->windowTitle(), QStringLiteral("设备管理"));
        QVERIFY(permissionCentral());
        QCOMPARE(permissionCentral()->scanRequests, 1); // the permission prompt
        radioOnWith({kFirst, kSecond});
        QNTableView *table = page->mainTableView();
        // With no printer connected there is no section for one, so the available printers are
        // section 0.
        QCOMPARE(table->numberOfSections(), 1);
        QCOMPARE(table->numberOfRowsInSection(0), 2);
        QCOMPARE(headerLabelText(table, 0), QStringLiteral("可用设备"));
        QVERIFY(page->headerButton(0));
        QCOMPARE(page->headerButton(0)->title(), QStringLiteral("搜索新设备"));
        // 70 × 40 at (screen width − 84, 0), its title aligned to the right edge.
        PZButton *search = page->headerButton(0);
        // The right margin is 84 − 70 = 14. In a viewport 375 wide the button runs from 291 to
        // 361.
        QCOMPARE(search->geometry(), QRect(table->viewport()->width() - 84, 0, 70, 40));
        // QRect::right() is the last pixel inside, so 1 is added to get the edge. One pixel of
        // rounding is let through.
        QVERIFY(std::abs(search->titleLabel()->geometry().right() + 1 - 70) <= 1);
        // The title must be narrower than the button; a label as wide as the button would pass the
        // check above without being aligned.
        QVERIFY(search->titleLabel()->x() > 0);
        QN_SETTLE(cellAt(page, 0, 1));
        QCOMPARE(cellAt(page, 0, 0)->bluetoothName()->text(), kFirst.name);
        QCOMPARE(cellAt(page, 0, 1)->bluetoothName()->text(), kSecond.name);
        QVERIFY(!cellAt(page, 0, 0)->isConnectedShown());
        // The dividing line is missing in the first row and shown in the second, so it lies
        // between rows and not above the list.
        QVERIFY(cellAt(page, 0, 0)->lineView()->isHidden());
        QVERIFY(!cellAt(page, 0, 1)->lineView()->isHidden());
        // The search indicator does not outlast 3 seconds.
        QTRY_VERIFY(page->isLoadingShown());
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);

        // "搜索新设备" searches again.
        const int scans = linkCentral()->scanRequests;
        QN_TAP(page->headerButton(0));
        QCOMPARE(linkCentral()->scanRequests, scans + 1);
    }

    // Nothing in range: the empty list tells the user to search.
    void anEmptyListSaysWhatToDo()
    {
        QNDeviceManagerVC *page = openPage();
        radioOnWith({});
        QNTableView *table = page->mainTableView();
        // The footer comes with a later reload of the table, so it is waited for before its label
        // is looked up.
        QTRY_VERIFY(table->footerViewForSection(0));
        auto *hint = table->footerViewForSection(0)->findChild<QLabel *>(QStringLiteral("noDeviceHint"));
        QVERIFY(hint);
        QTRY_VERIFY(hint->isVisible());
        QCOMPARE(hint->text(), QStringLiteral("暂无可用设备，点击“搜索新设备”查找打印机"));
        QCOMPARE(headerLabelText(table, 0), QStringLiteral("可用设备"));
        QN_SETTLE(page->headerButton(0));
        QCOMPARE(page->headerButton(0)->title(), QStringLiteral("搜索新设备"));
    }

    void tappingAPrinterConnectsItAndMovesItUp()
    {
        QNDeviceManagerVC *page = openPage();
        radioOnWith({kFirst, kSecond});
        QN_SETTLE(cellAt(page, 0, 1));
        QN_TAP(cellAt(page, 0, 1));
        QTRY_VERIFY(page->isLoadingShown());
        // Compares the whole list, so a second request or one for the other printer fails as well.
        QCOMPARE(linkCentral()->connectRequests, QList<BluetoothPeripheral>{kSecond});
        // Plays the printer's answer; until then the page stays in its loading state.
        linkCentral()->acceptConnection(kSecond);
        QTRY_VERIFY(PZToastOverlay::isShowing(m_stage.window(), QStringLiteral("连接成功")));
        QTRY_VERIFY(!page->isLoadingShown());

        QNTableView *table = page->mainTableView();
        // The connected printer now has section 0 to itself, and the rest move to section 1. With
        // two printers in range that makes one row in each.
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(headerLabelText(table, 0), QStringLiteral("已连接设备"));
        QCOMPARE(page->headerButton(0)->title(), QStringLiteral("打印测试"));
        QCOMPARE(headerLabelText(table, 1), QStringLiteral("可用设备"));
        QCOMPARE(table->numberOfRowsInSection(0), 1);
        QCOMPARE(table->numberOfRowsInSection(1), 1);
        // One printer is still available, so the hint for an empty list must not be there.
        QVERIFY(!table->footerViewForSection(1)->findChild<QLabel *>(QStringLiteral("noDeviceHint")));
        QN_SETTLE(cellAt(page, 0, 0));
        QNDeviceManagerTVCell *connected = cellAt(page, 0, 0);
        QCOMPARE(connected->bluetoothName()->text(), kSecond.name);
        QVERIFY(connected->isConnectedShown());
        QCOMPARE(connected->bluetoothIcon()->objectName(), QStringLiteral("qn_icon_bluetooth_connected"));
        QCOMPARE(connected->bluetoothName()->palette().color(QPalette::WindowText), UIColor_PZ::brandColor());
        QCOMPARE(cellAt(page, 1, 0)->bluetoothName()->text(), kFirst.name);
        QCOMPARE(cellAt(page, 1, 0)->bluetoothIcon()->objectName(), QStringLiteral("qn_icon_bluetooth_notconnected"));

        // The printer already connected: a tap does nothing at all.
        PZToastOverlay::removeAll(m_stage.window());
        QN_SETTLE(cellAt(page, 0, 0));
        QN_TAP(cellAt(page, 0, 0));
        // There is no event to wait for when nothing should happen, so an unwanted request or
        // toast gets 100 ms to appear.
        QTest::qWait(100);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(linkCentral()->connectRequests.size(), 1);
        // The success toast was removed before the tap, so a toast seen now would come from the
        // tap itself.
        QVERIFY(!PZToastOverlay::isShowing(m_stage.window()));
    }

    // The printer used last connects by itself once the radio is on, and only that one.
    void theLastPrinterReconnectsByItself()
    {
        // Must be stored before the page opens and the printers are seen; init() has removed
        // whatever was there.
        QNUserDefaults::setStr(kSecond.identifier, QStringLiteral("BluetoothPeripheral_uuid"));
        QNDeviceManagerVC *page = openPage();
        radioOnWith({kFirst, kSecond, kThird});
        QCOMPARE(linkCentral()->connectRequests, QList<BluetoothPeripheral>{kSecond});
        linkCentral()->acceptConnection(kSecond);
        QNTableView *table = page->mainTableView();
        QCOMPARE(table->numberOfSections(), 2);
        QN_SETTLE(cellAt(page, 0, 0));
        QCOMPARE(cellAt(page, 0, 0)->bluetoothName()->text(), kSecond.name);
        QVERIFY(cellAt(page, 0, 0)->isConnectedShown());
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        // The success toast belongs to a connection the user asked for; reconnecting by itself
        // stays silent.
        QVERIFY(!PZToastOverlay::isShowing(m_stage.window(), QStringLiteral("连接成功")));
    }

    void aFailedConnectionSaysSoAndKeepsTheLists()
    {
        QNDeviceManagerVC *page = openPage();
        radioOnWith({kFirst, kSecond});
        QN_SETTLE(cellAt(page, 0, 0));
        QN_TAP(cellAt(page, 0, 0));
        linkCentral()->failConnection(kFirst, QStringLiteral("timeout"));
        QTRY_VERIFY(PZToastOverlay::isShowing(m_stage.window(), QStringLiteral("连接失败")));
        QTRY_VERIFY(!page->isLoadingShown());
        // No section for a connected printer appears, and the printer that failed stays in the
        // list for another try.
        QCOMPARE(page->mainTableView()->numberOfSections(), 1);
        QCOMPARE(page->mainTableView()->numberOfRowsInSection(0), 2);
    }

    void testPrintsGoToTheHook_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QList<qint64>>("prints");
        QTest::newRow("receipt") << QStringLiteral("小票") << QList<qint64>{1};
        QTest::newRow("label") << QStringLiteral("标签") << QList<qint64>{2};
        QTest::newRow("cancel") << QStringLiteral("取消") << QList<qint64>{};
    }

    void testPrintsGoToTheHook()
    {
        QFETCH(QString, choice);
        QFETCH(QList<qint64>, prints);
        QNDeviceManagerVC *page = openPage();
        radioOnWith({kFirst});
        QN_SETTLE(cellAt(page, 0, 0));
        QN_TAP(cellAt(page, 0, 0));
        linkCentral()->acceptConnection(kFirst);
        QTRY_VERIFY(page->headerButton(0));
        // After connecting, section 0 is the connected printer's, so its button opens the
        // test-print sheet and no longer starts a search.
        QN_SETTLE(page->headerButton(0));
        QN_TAP(page->headerButton(0));
        QTRY_COMPARE(PZAlertController::presentedSheets().size(), 1);
        PZAlertController *sheet = PZAlertController::presentedSheets().first();
        QCOMPARE(sheet->actionButtons().size(), 2);
        for (int i = 0; i < 2; ++i) {
            // The title is not inside the button but beside it, so the search starts from their
            // common parent.
            auto *title = sheet->actionButtons().at(i)->parentWidget()->findChild<QLabel *>(QStringLiteral("sheetRowTitle"));
            QVERIFY(title);
            QCOMPARE(title->text(), i == 0 ? QStringLiteral("小票") : QStringLiteral("标签"));
        }
        QCOMPARE(sheet->cancelButton()->title(), QStringLiteral("取消"));
        // Any choice other than the two titles falls to the cancel button, which is how the cancel
        // row gets there.
        PZButton *target = choice == QStringLiteral("小票")   ? sheet->actionButtons().at(0)
                           : choice == QStringLiteral("标签") ? sheet->actionButtons().at(1)
                                                              : sheet->cancelButton();
        QN_SETTLE(target);
        QN_TAP(target);
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        // For the cancel row both lists are empty: closing the sheet must not call the action
        // block.
        QCOMPARE(m_prints, prints);
    }

    void aLostPrinterStartsANewSearch()
    {
        QNDeviceManagerVC *page = openPage();
        radioOnWith({kFirst});
        QN_SETTLE(cellAt(page, 0, 0));
        QN_TAP(cellAt(page, 0, 0));
        linkCentral()->acceptConnection(kFirst);
        // Taken after the connection, so the one extra scan below can only come from losing the
        // printer.
        const int scans = linkCentral()->scanRequests;
        linkCentral()->disconnect(kFirst, QStringLiteral("switched off"));
        QCOMPARE(linkCentral()->scanRequests, scans + 1);
        QTRY_VERIFY(page->isLoadingShown());
        linkCentral()->sight(kFirst, -50);
        // Seen again, the printer counts as an available one: a single section with a single row,
        // and no connected section left over.
        QCOMPARE(page->mainTableView()->numberOfSections(), 1);
        QCOMPARE(page->mainTableView()->numberOfRowsInSection(0), 1);
    }

    void radioStatesThatCloseThePage_data()
    {
        // The state travels as an int, since that is how the test hands it to report().
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("powered off") << int(BluetoothCentral::PoweredOff) << QStringLiteral("蓝牙未开启，请手动开启");
        QTest::newRow("unsupported") << int(BluetoothCentral::Unsupported) << QStringLiteral("设备不支持");
        QTest::newRow("unknown") << int(BluetoothCentral::Unknown) << QStringLiteral("设备不支持");
    }

    void radioStatesThatCloseThePage()
    {
        QFETCH(int, state);
        QFETCH(QString, message);
        QNDeviceManagerVC *page = openPage();
        radioOnWith({kFirst});
        QN_SETTLE(cellAt(page, 0, 0));
        QN_TAP(cellAt(page, 0, 0));
        linkCentral()->acceptConnection(kFirst);
        QPointer<QNDeviceManagerVC> guard(page);
        // Only the page's central hears of the change, so a cancel request on the link's central
        // shows that the page itself passed it on.
        permissionCentral()->report(state);
        // Only switching the radio off drops the printer connected before; the other states close
        // the page and leave the connection alone.
        if (state == BluetoothCentral::PoweredOff)
            QCOMPARE(linkCentral()->cancelRequests, QList<BluetoothPeripheral>{kFirst});
        else
            QVERIFY(linkCentral()->cancelRequests.isEmpty());
        QTRY_VERIFY(QNTestAlert::visibleTexts(m_stage.window()).contains(message));
        // The page has to stay until the user confirms the message; the report alone must not
        // remove it.
        QVERIFY(guard);
        QN_SETTLE(QNTestAlert::button(m_stage.window(), QStringLiteral("确定")));
        QN_TAP(QNTestAlert::button(m_stage.window(), QStringLiteral("确定")));
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning());
        // The page may already be deleted here, so its pointer is only compared and never
        // followed.
        QTRY_VERIFY(m_stage.navigation()->topViewController() != page);
    }

    void radioStatesThatKeepThePage()
    {
        QNDeviceManagerVC *page = openPage();
        permissionCentral()->report(BluetoothCentral::Resetting);
        QTRY_VERIFY(PZToastOverlay::isShowing(m_stage.window(), QStringLiteral("正在重置")));
        permissionCentral()->report(BluetoothCentral::Unauthorized);
        QTRY_VERIFY(QNTestAlert::visibleTexts(m_stage.window()).contains(QStringLiteral("请您设置允许APP使用蓝牙服务\n设置>隐私>蓝牙")));
        QVERIFY(QNTestAlert::button(m_stage.window(), QStringLiteral("立即开启")));
        // Neither the toast nor the alert closes the page; it is still on top while the alert is
        // open.
        QCOMPARE(m_stage.navigation()->topViewController(), page);
    }

    // Only the first row of a section has rounded top corners, only the last rounded bottom
    // corners; a middle row has none, also when its cell showed an end row before.
    void onlyTheEndRowsOfASectionAreRounded()
    {
        QNDeviceManagerVC *page = openPage();
        radioOnWith({kFirst, kSecond, kThird});
        page->mainTableView()->reloadData(); // cells come back from the reuse pool in another order
        QN_SETTLE(cellAt(page, 0, 2));
        const QColor background = UIColor_PZ::shex(QStringLiteral("F9F9F9"));
        const QColor white(Qt::white);
        // Grabs again and again until the first row is painted with its corner. One picture then
        // serves all the comparisons, so they see the same moment.
        QTRY_VERIFY(page->mainTableView()->viewport()->grab().toImage().pixelColor(
                        cellAt(page, 0, 0)->geometry().topLeft() + QPoint(1, 1)) == background);
        const QImage shot = page->mainTableView()->viewport()->grab().toImage();
        // Looks one pixel in from the corner. Under a rounded corner the table's background shows
        // there, under a square one the white of the cell.
        auto topLeft = [&](int row) { return shot.pixelColor(cellAt(page, 0, row)->geometry().topLeft() + QPoint(1, 1)); };
        auto bottomLeft = [&](int row) {
            // bottomLeft() is the last pixel row inside the rectangle, so one step inwards goes
            // up.
            return shot.pixelColor(cellAt(page, 0, row)->geometry().bottomLeft() + QPoint(1, -1));
        };
        QCOMPARE(topLeft(0), background);
        QCOMPARE(bottomLeft(0), white);
        // The middle row is white at both ends. A cell that was an end row before and kept its
        // mask would show the background here.
        QCOMPARE(topLeft(1), white);
        QCOMPARE(bottomLeft(1), white);
        QCOMPARE(topLeft(2), white);
        QCOMPARE(bottomLeft(2), background);
    }

    void thePageOpensByClassName()
    {
        // Opened without openPage(), so m_permission stays null and the central helpers are of no
        // use in this test.
        QWidget *root = m_stage.navigation()->topViewController();
        QNJumpVCViewModel::viewController(root, QStringLiteral("QNDeviceManagerVC"), QVariantMap());
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning());
        // The cast gives null if another kind of page, or still the root, is on top.
        auto *page = qobject_cast<QNDeviceManagerVC *>(m_stage.navigation()->topViewController());
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("设备管理"));
    }
};

QN_TEST_MAIN(tst_QNDeviceManagerVC)
#include "tst_QNDeviceManagerVC.moc"
