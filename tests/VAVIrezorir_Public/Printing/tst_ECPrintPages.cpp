// The print settings page and the printer device page as a merchant uses them: switching
// automatic printing, copies within 0 to 10, the paper width, previews from the static-file
// host (cached, failures told), settings kept when the page is left; the device page's
// sections, connecting a found printer, the bounded search indicator, Bluetooth switched off,
// and a machine without a Bluetooth adapter.

#include "QNTestMain.h"
#include "ECTestPrinter.h"
#include "QNTestEvents.h"
#include "BluetoothCentral.h"
#include "ECBluetoothManager.h"
#include "ECBluetoothSettingCell.h"
#include "ECDeviceManageCell.h"
#include "ECDeviceManagerViewController.h"
#include "ECDeviceMgrHeaderView.h"
#include "ECGlobalVariable.h"
#include "ECPrintReceiptPreviewPopController.h"
#include "ECPrintSettingController.h"
#include "ECPrinterManager.h"
#include "JWBluetoothManage.h"
#include "QNAlertController.h"
#include "PZThemeManager.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_PublicModule.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
using platform::BluetoothPeripheral;
using platform::MemoryBluetoothCentral;

// The identifier tells printers apart: it is what gets stored after a connection and what the
// search results are compared by. The name is only displayed.
const BluetoothPeripheral kECPagesPrinter{QStringLiteral("7A1C2D3E-0000-4000-8000-00000000A001"),
                                          QStringLiteral("Counter printer")};
const BluetoothPeripheral kECPagesOther{QStringLiteral("7A1C2D3E-0000-4000-8000-00000000B002"),
                                        QStringLiteral("Back office printer")};
} // namespace

// Drives the real pages by taps while in-memory centrals stand in for the radio. Two of them
// matter: the first one created reports the radio state, the latest one scans and connects. A test
// makes them report, sight a printer or fail, then checks the page, the toasts and the stored
// values.
class tst_ECPrintPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // Handed to ECTestPrinter::install(), which fills it as the code under test creates centrals.
    // The order counts, since stateCentral() and linkCentral() choose by position.
    QList<MemoryBluetoothCentral *> m_centrals;
    // Passed to ECTestPrinter by address, so a test that needs another radio state assigns it
    // before it opens a page.
    int m_radioState = platform::BluetoothCentral::PoweredOn;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // The first central, or null while none has been created.
    MemoryBluetoothCentral *stateCentral() const { return m_centrals.value(0); }
    // The latest central, and only once there are two, so the state central is never taken for it.
    // Null until then, which is why tests wait for it before they use it.
    MemoryBluetoothCentral *linkCentral() const { return m_centrals.size() > 1 ? m_centrals.last() : nullptr; }

    // Waits until the top page is a Page and the transition has ended, so that taps do not hit a
    // moving page. QTRY_VERIFY returns without a value on failure, which a function returning a
    // pointer cannot do, hence the lambda. After a timeout the function still returns, so callers
    // check the result.
    template<class Page>
    Page *waitForTop()
    {
        Page *page = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(nav()->topViewController())) != nullptr
                                         && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        }();
        return page;
    }

    // Opens the page by its class name from the current top page, then waits for it to settle.
    ECPrintSettingController *openSettings()
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECPrintSettingController"), false,
                                          QVariantMap());
        return waitForTop<ECPrintSettingController>();
    }

    static void clearToasts()
    {
        // Toasts are shown from the event loop: let a queued one appear before it is hidden.
        QCoreApplication::processEvents();
        QNSVP::dismissAll();
    }

    // Counts the requests the gateway received for exactly this preview file. Tests use it to tell
    // a download from a picture taken from the cache.
    int previewRequests(const QString &name) const
    {
        int count = 0;
        for (const SandboxGateway::Received &r : m_gateway->received())
            count += r.path == QLatin1String(SandboxGateway::PrintPreviewPrefix) + name ? 1 : 0;
        return count;
    }

    // Taps the page's own back button rather than popping the page in code, so whatever the page
    // does on leaving is exercised as well. False if there is no such button or the tap fails.
    static bool tapBack(QWidget *page)
    {
        QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
        return item && QNTestInput::tap(item->customView());
    }

    // Null when the row has no cell at present or the cell is of another class, so it can be
    // polled while the table reloads.
    static ECDeviceManageCell *cellAt(ECDeviceManagerViewController *page, int section, int row)
    {
        return qobject_cast<ECDeviceManageCell *>(page->tableView()->cellForRowAtIndexPath({section, row}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_PublicModule::registerModule();
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("ecstatic"));
        ECTestPrinter::install(m_centrals, &m_radioState);
    }

    void cleanupTestCase()
    {
        ECTestPrinter::uninstall();
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestPrinter::reset();
        // Emptied for each test, so that position 0 is again the first central created by that
        // test.
        m_centrals.clear();
        m_radioState = platform::BluetoothCentral::PoweredOn;
        // The remembered printer and the print settings outlive a page, so they are removed here;
        // otherwise one test's connection or copies would be the next one's starting point.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECBluetoothManager::kPrinterKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECPrintSettingModel::kStorageKey));
        // An account whose business sign has previews. noPreviewForTheECommerceLine() overwrites
        // this record with another sign.
        QNUserDefaults::setDict({{QStringLiteral("pid"), 1}, {QStringLiteral("bizSign"), QStringLiteral("ZIZurUruzez")}},
                                QString::fromLatin1(AMSelAccountModelKey));
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(1);
        clearToasts();
    }

    void settingsEditedAndKeptOnLeaving()
    {
        ECPrintSettingController *page = openSettings();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("打印设置"));

        // A fresh installation: not automatic, the copies row hidden and without height, 58 mm.
        QVERIFY(!page->switchButton()->isChecked());
        QVERIFY(!page->printNumView()->isVisible());
        QCOMPARE(page->printNumViewHeight(), 0);
        QVERIFY(page->smallFormatButton()->isChecked());
        QVERIFY(!page->bigFormatButton()->isChecked());

        QN_TAP(page->switchButton());
        QVERIFY(page->switchButton()->isChecked());
        QTRY_VERIFY(page->printNumView()->isVisible());
        QCOMPARE(page->printNumViewHeight(), 50);
        QCOMPARE(page->valueLabel()->text(), QStringLiteral("1"));

        // The copies go from 1 to 0, where minus is disabled. Ten taps on plus then reach exactly
        // 10, where plus is disabled, and one tap back gives 9, the value expected in the store.
        QN_TAP(page->minusButton());
        QCOMPARE(page->valueLabel()->text(), QStringLiteral("0"));
        QVERIFY(!page->minusButton()->isEnabled());
        for (int i = 0; i < 10; ++i)
            QN_TAP(page->plusButton());
        QCOMPARE(page->valueLabel()->text(), QStringLiteral("10"));
        QVERIFY(!page->plusButton()->isEnabled());
        QN_TAP(page->minusButton());
        QCOMPARE(page->valueLabel()->text(), QStringLiteral("9"));

        QN_TAP(page->bigFormatButton());
        QVERIFY(page->bigFormatButton()->isChecked());
        QVERIFY(!page->smallFormatButton()->isChecked());
        // Tapping the chosen width again keeps it chosen.
        QN_TAP(page->bigFormatButton());
        QVERIFY(page->bigFormatButton()->isChecked());

        QVERIFY(tapBack(page));
        QTRY_VERIFY(!nav()->isTransitionRunning() && !qobject_cast<ECPrintSettingController *>(nav()->topViewController()));
        // Read only after the page has been left, since leaving is what has to save the settings.
        const ECPrintSettingModel stored = ECPrinterManager::storedPrintSetting();
        QCOMPARE(stored.isAutomaticPrint, true);
        QCOMPARE(stored.printNum, 9);
        QCOMPARE(stored.format(), 80);
        QCOMPARE(stored.imageWidth, 120.96);
    }

    // A stored value outside 0 to 10 is shown as it is, not clamped, and only the button that
    // leads back towards the range is enabled: 12 allows minus, -2 allows plus.
    void storedCopiesOutsideTheRange_data()
    {
        QTest::addColumn<int>("printNum");
        QTest::addColumn<bool>("minus");
        QTest::addColumn<bool>("plus");
        QTest::newRow("above") << 12 << true << false;
        QTest::newRow("below") << -2 << false << true;
    }
    void storedCopiesOutsideTheRange()
    {
        QFETCH(int, printNum);
        QFETCH(bool, minus);
        QFETCH(bool, plus);
        ECPrintSettingModel record = ECPrintSettingModel::defaultRecord();
        record.isAutomaticPrint = true;
        record.printNum = printNum;
        // Saved before the page is opened, so the page meets the value when it loads its settings.
        ECPrinterManager().saveLocalPrintSettingInfoWithModel(record);
        ECPrintSettingController *page = openSettings();
        QVERIFY(page);
        QCOMPARE(page->valueLabel()->text(), QString::number(printNum));
        QCOMPARE(page->minusButton()->isEnabled(), minus);
        QCOMPARE(page->plusButton()->isEnabled(), plus);
    }

    void previewOfEachKindAtTheChosenWidth()
    {
        ECPrintSettingController *page = openSettings();
        QVERIFY(page);
        QVERIFY(page->previewTipLabel()->isVisible());
        // Chosen before the preview is asked for, because the width is part of the file name:
        // consume_80.png here, against vip_58.png at the default width in the next test.
        QN_TAP(page->bigFormatButton());
        QN_TAP(page->consumeView());
        ECPrintReceiptPreviewPopController *pop = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((pop = page->window()->findChild<ECPrintReceiptPreviewPopController *>())
                                     && pop->isPresented(), QNTestRunner::kPatienceMs);
        QCOMPARE(previewRequests(QStringLiteral("consume_80.png")), 1);
        // The consume sample at 80 mm is 400 × 600; the panel shows it at its own width.
        QVERIFY(pop->scrollView()->isVisible());
        // 48 in from each side of the 375-wide screen, 600 × 279 / 280 high, centred vertically.
        QCOMPARE(pop->width(), 375);
        // 48 + 279 + 48 = 375. The height 600 * 279 / 280 = 597.86 is cut to 597, but the centring
        // uses the uncut value: on a screen 812 high, y is 214.14 / 2, cut to 107.
        QCOMPARE(pop->scrollView()->geometry(),
                 QRect(48, int((pop->height() - 600.0 * 279 / 280) * 0.5), 279, 597));
        const int panel = pop->scrollView()->width();
        QCOMPARE(pop->imageView()->width(), panel);
        // Scaled in proportion from 400 × 600 with integer division: 279 * 600 / 400 = 418.
        QCOMPARE(pop->imageView()->height(), panel * 600 / 400);
        // The point (5, 5) lies beside the panel, so the tap reaches the blank area and closes the
        // preview. The button has to settle first, as the preview has only just come up.
        QN_SETTLE(pop->blankAreaButton(), QPoint(5, 5));
        QN_TAP(pop->blankAreaButton(), QPoint(5, 5));
        QTRY_VERIFY(!page->window()->findChild<ECPrintReceiptPreviewPopController *>());

        // Again: from the page's cache, without the loading indicator or a request.
        QN_TAP(page->consumeView());
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_VERIFY((pop = page->window()->findChild<ECPrintReceiptPreviewPopController *>()) && pop->isPresented());
        // Still the one request from the first preview, so the second picture came from the cache.
        QCOMPARE(previewRequests(QStringLiteral("consume_80.png")), 1);
        QN_SETTLE(pop->blankAreaButton(), QPoint(5, 5));
        QN_TAP(pop->blankAreaButton(), QPoint(5, 5));
        QTRY_VERIFY(!page->window()->findChild<ECPrintReceiptPreviewPopController *>());
    }

    void previewThatCannotBeDownloaded()
    {
        // Only the first request is answered with 404; with times at 1, the retry below gets the
        // normal answer.
        m_gateway->setBehaviour(QLatin1String(SandboxGateway::PrintPreviewPrefix) + QStringLiteral("vip_58.png"),
                                {.httpStatus = 404, .times = 1});
        ECPrintSettingController *page = openSettings();
        QVERIFY(page);
        QN_TAP(page->openCardView());
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::lastMessage() == QStringLiteral("预览图片下载失败"), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isLoadingShown());
        // A failed download must leave no entry behind, or the next tap would not ask the host
        // again.
        QVERIFY(page->cachePrintImages().isEmpty());
        clearToasts();
        // Nothing was cached: the next tap asks again and now succeeds.
        QN_SETTLE(page->openCardView());
        QN_TAP(page->openCardView());
        ECPrintReceiptPreviewPopController *pop = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((pop = page->window()->findChild<ECPrintReceiptPreviewPopController *>())
                                     && pop->isPresented(), QNTestRunner::kPatienceMs);
        // Two requests in all: the one that failed and the one that succeeded.
        QCOMPARE(previewRequests(QStringLiteral("vip_58.png")), 2);
        QN_SETTLE(pop->blankAreaButton(), QPoint(5, 5));
        QN_TAP(pop->blankAreaButton(), QPoint(5, 5));
        QTRY_VERIFY(!page->window()->findChild<ECPrintReceiptPreviewPopController *>());
    }

    void noPreviewForTheECommerceLine()
    {
        // Replaces the account from init() before the page is opened, so the page is built for the
        // other business sign.
        QNUserDefaults::setDict({{QStringLiteral("pid"), 1}, {QStringLiteral("bizSign"), QStringLiteral("VAVIrezorir")}},
                                QString::fromLatin1(AMSelAccountModelKey));
        ECPrintSettingController *page = openSettings();
        QVERIFY(page);
        QVERIFY(!page->previewTipLabel()->isVisible());
        for (QWidget *view : {page->shoppingView(), page->consumeView(), page->rechargeView(), page->openCardView()})
            QVERIFY(!view->isVisible());
    }

    void profileRowOpensTheSettings()
    {
        auto *holder = m_stage.push(new QNBaseViewController());
        // The row is placed on a plain page inside the navigation, away from its usual table, so
        // it has to open the settings by itself when tapped.
        auto *cell = new ECBluetoothSettingCell(QNTableViewCell::CellStyle::Default, QString(), holder);
        cell->setGeometry(0, 20, holder->width(), 50);
        cell->show();
        QN_SETTLE(cell);
        QN_TAP(cell);
        ECPrintSettingController *page = waitForTop<ECPrintSettingController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("打印设置"));
    }

    void devicePageConnectsAFoundPrinter()
    {
        ECPrintSettingController *settings = openSettings();
        QVERIFY(settings);
        // The device button waits for a first radio report, so the report is sent ahead of the tap
        // to open the page directly.
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        QN_TAP(settings->deviceButton());
        auto *page = waitForTop<ECDeviceManagerViewController>();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("设备管理"));
        // Nothing connected: the connected section has no rows and no header.
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(page->tableViewHeightForHeaderInSection(page->tableView(), 0), 0.0);
        // The section of available devices keeps one row even when it is empty, for the
        // placeholder. The row count is therefore 1 before and after a printer is found, and the
        // cell's visible name label is what tells the two apart.
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 1);
        ECDeviceManageCell *placeholder = cellAt(page, 1, 0);
        QVERIFY(placeholder && placeholder->placehodlerLabel()->isVisible());
        QCOMPARE(placeholder->placehodlerLabel()->text(), QStringLiteral("暂无可用设备"));
        // Tapping the placeholder connects nothing.
        QN_TAP(placeholder);
        QTRY_VERIFY(!page->isLoadingShown());

        // The link's new central reports the radio on; the search starts.
        QTRY_VERIFY(linkCentral());
        linkCentral()->report(platform::BluetoothCentral::PoweredOn);
        // The search starts only after the radio is reported on; the printer is sighted once
        // scanning has begun.
        QTRY_VERIFY(linkCentral()->scanning);
        linkCentral()->sight(kECPagesPrinter, -40);
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(1), 1);
        QTRY_VERIFY(cellAt(page, 1, 0) && cellAt(page, 1, 0)->bluetoothName()->isVisible());
        QCOMPARE(cellAt(page, 1, 0)->bluetoothName()->text(), kECPagesPrinter.name);
        QVERIFY(!cellAt(page, 1, 0)->tagButton()->isChecked());

        QN_TAP(cellAt(page, 1, 0));
        QTRY_VERIFY_WITH_TIMEOUT(page->tableView()->numberOfRowsInSection(0) == 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("连接成功"));
        QTRY_VERIFY(cellAt(page, 0, 0));
        QCOMPARE(cellAt(page, 0, 0)->bluetoothName()->text(), kECPagesPrinter.name);
        QVERIFY(cellAt(page, 0, 0)->tagButton()->isChecked());
        // The identifier is stored, not the name. A missing entry reads as an empty string and
        // fails the comparison.
        QCOMPARE(QNUserDefaults::strForKey(QString::fromLatin1(ECBluetoothManager::kPrinterKey)).value_or(QString()),
                 kECPagesPrinter.identifier);
        // The header gets its 42 points together with the first connected row; it was 0 while the
        // section was empty.
        QCOMPARE(page->tableViewHeightForHeaderInSection(page->tableView(), 0), 42.0);
        auto *header = qobject_cast<ECDeviceMgrHeaderView *>(page->tableView()->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->actionButton()->text(), QStringLiteral("打印测试"));

        // A new search lists the other printer, never the connected one.
        linkCentral()->sight(kECPagesOther, -60);
        auto *searchHeader = qobject_cast<ECDeviceMgrHeaderView *>(page->tableView()->headerViewForSection(1));
        QVERIFY(searchHeader);
        QCOMPARE(searchHeader->actionButton()->text(), QStringLiteral("搜索新设备"));
        QN_TAP(searchHeader->actionButton());
        QTRY_VERIFY(page->isLoadingShown());
        // The connected printer is sighted again during the search, which gives the page the
        // chance to list it wrongly.
        linkCentral()->sight(kECPagesPrinter, -40);
        QTRY_VERIFY(!page->isLoadingShown());
        for (const auto &found : page->printerMgr()->avildLinkList)
            QVERIFY(found.identifier != kECPagesPrinter.identifier);

        // Leaving stops a running search.
        searchHeader = qobject_cast<ECDeviceMgrHeaderView *>(page->tableView()->headerViewForSection(1));
        // The header was looked up again because the table may have replaced it when the search
        // results came in.
        QVERIFY(searchHeader);
        QN_TAP(searchHeader->actionButton());
        QTRY_VERIFY(linkCentral()->scanning);
        QVERIFY(tapBack(page));
        QTRY_VERIFY(!nav()->isTransitionRunning() && nav()->topViewController() == settings);
        // Checked without a retry: scanning must have stopped by the time the settings page is
        // back on top.
        QVERIFY(!linkCentral()->scanning);
    }

    // The header of each section: its texts, its 42-point grey band and the type its button reports.
    void deviceHeaderOfEachSection_data()
    {
        // Type 0 gets the texts of the connected section, and any other value those of the search
        // section. The button still reports the number it was given, so 7 comes back as 7 and not
        // as 1.
        QTest::addColumn<qint64>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        QTest::newRow("connected") << qint64(0) << "已连接设备" << "打印测试";
        QTest::newRow("available") << qint64(1) << "可用的设备" << "搜索新设备";
        QTest::newRow("any other type") << qint64(7) << "可用的设备" << "搜索新设备";
    }
    void deviceHeaderOfEachSection()
    {
        QFETCH(qint64, type);
        QFETCH(QString, name);
        QFETCH(QString, action);
        auto *page = new QNBaseViewController;
        ECDeviceMgrHeaderView *header = ECDeviceMgrHeaderView::createFromNib();
        header->setParent(page);
        header->setHeaderType(type);
        QCOMPARE(header->size(), QSize(375, 42));
        QCOMPARE(header->actionName()->text(), name);
        QCOMPARE(header->actionButton()->text(), action);
        QCOMPARE(header->contentView()->palette().color(QPalette::Window),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));
        QList<qint64> reported;
        header->didClickButtonBlock = [&reported](qint64 t) { reported << t; };
        m_stage.push(page);
        header->show();
        // The content view fills the header only after the layout has run, so its geometry is
        // polled.
        QTRY_COMPARE(header->contentView()->geometry(), header->rect());
        QN_TAP(header->actionButton());
        QCOMPARE(reported, QList<qint64>{type});
    }

    void searchIndicatorIsBounded()
    {
        // Asked for only so that the manager and its state central exist; the next line uses that
        // central. In other tests opening the settings page has done this.
        ECBluetoothManager::sharedshareInstance();
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        auto *page = m_stage.push(new ECDeviceManagerViewController());
        // The first bound belongs to the search, the second to connecting. Both are short here so
        // that the test need not wait for the normal limits.
        page->setIndicatorBoundsForTesting(200, 200);
        auto *header = qobject_cast<ECDeviceMgrHeaderView *>(page->tableView()->headerViewForSection(1));
        QVERIFY(header);
        QN_TAP(header->actionButton());
        QTRY_VERIFY(page->isLoadingShown());
        // The search never answers; the indicator still goes.
        QTRY_VERIFY(!page->isLoadingShown());
    }

    void failedConnectionClearsTheIndicator()
    {
        ECBluetoothManager::sharedshareInstance();
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        auto *page = m_stage.push(new ECDeviceManagerViewController());
        QTRY_VERIFY(linkCentral());
        linkCentral()->report(platform::BluetoothCentral::PoweredOn);
        QTRY_VERIFY(linkCentral()->scanning);
        // Keeps the connection pending after the tap, so the test decides how it ends. It has to
        // be set before the cell is tapped.
        linkCentral()->connectAtOnce = false;
        linkCentral()->sight(kECPagesPrinter, -40);
        QTRY_VERIFY(cellAt(page, 1, 0) && cellAt(page, 1, 0)->bluetoothName()->isVisible());
        QN_TAP(cellAt(page, 1, 0));
        // The indicator must be seen first; without this the wait for it to vanish would pass even
        // if it had never appeared.
        QTRY_VERIFY(page->isLoadingShown());
        linkCentral()->failConnection(kECPagesPrinter, QStringLiteral("连接超时"));
        QTRY_VERIFY(!page->isLoadingShown());
        // The toast carries the very text that the failed connection was given.
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("连接超时"));
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
    }

    void unansweredConnectionIndicatorIsBounded()
    {
        ECBluetoothManager::sharedshareInstance();
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        auto *page = m_stage.push(new ECDeviceManagerViewController());
        // The long first bound keeps the search limit out of the way, so the indicator can only go
        // in time through the second bound, the one for connecting.
        page->setIndicatorBoundsForTesting(60000, 200);
        QTRY_VERIFY(linkCentral());
        linkCentral()->report(platform::BluetoothCentral::PoweredOn);
        QTRY_VERIFY(linkCentral()->scanning);
        linkCentral()->connectAtOnce = false;
        linkCentral()->sight(kECPagesPrinter, -40);
        QTRY_VERIFY(cellAt(page, 1, 0) && cellAt(page, 1, 0)->bluetoothName()->isVisible());
        QN_TAP(cellAt(page, 1, 0));
        QTRY_VERIFY(page->isLoadingShown());
        // The printer never answers: the indicator goes at its bound, nothing is connected.
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
    }

    void bluetoothSwitchedOffClosesThePage()
    {
        ECPrintSettingController *settings = openSettings();
        QVERIFY(settings);
        stateCentral()->report(platform::BluetoothCentral::PoweredOn);
        QN_TAP(settings->deviceButton());
        auto *page = waitForTop<ECDeviceManagerViewController>();
        QVERIFY(page);
        // Sent while the device page is on top. The page has to raise an alert, and confirming it
        // leads back to the settings.
        stateCentral()->report(platform::BluetoothCentral::PoweredOff);
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->title(), QStringLiteral("蓝牙已关闭，请重新打开"));
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确定")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning() && nav()->topViewController() == settings, QNTestRunner::kPatienceMs);

        // With Bluetooth off the device button opens nothing.
        QN_TAP(settings->deviceButton());
        // The earlier alert was confirmed already. The title below differs from the first one,
        // which shows that this alert comes from the device button.
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->title(), QStringLiteral("手机蓝牙未开启，请手动开启!"));
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确定")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        // Nothing is expected to happen, so there is no condition to wait for. The pending events
        // are run first; otherwise a page opened a moment later would go unnoticed.
        QNTestEvents::settle();
        QVERIFY(!nav()->isTransitionRunning());
        QCOMPARE(nav()->topViewController(), settings);
    }

    // Tapped before the radio's first report, the device button waits for it: the radio on
    // opens the device page, the radio off says so and opens nothing.
    void deviceButtonBeforeTheRadioReports_data()
    {
        QTest::addColumn<int>("radio");
        QTest::addColumn<bool>("pageOpens");
        QTest::newRow("radio on") << int(platform::BluetoothCentral::PoweredOn) << true;
        QTest::newRow("radio off") << int(platform::BluetoothCentral::PoweredOff) << false;
    }
    void deviceButtonBeforeTheRadioReports()
    {
        QFETCH(int, radio);
        QFETCH(bool, pageOpens);
        // Assigned before the settings page is opened, so that the centrals created from then on
        // see the state the test will report.
        m_radioState = radio;
        ECPrintSettingController *settings = openSettings();
        QVERIFY(settings);
        QN_TAP(settings->deviceButton());
        // Lets the tap take full effect before checking that neither an alert nor a page came of
        // it while the state is unknown.
        QNTestEvents::settle();
        QVERIFY(!QNAlertView::lastPresented());
        QCOMPARE(nav()->topViewController(), settings);

        // The first report releases the waiting tap: radio on opens the device page without an
        // alert, radio off shows the alert and stays on the settings.
        stateCentral()->report(radio);
        if (pageOpens) {
            QVERIFY(waitForTop<ECDeviceManagerViewController>());
            QVERIFY(!QNAlertView::lastPresented());
            return;
        }
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->title(), QStringLiteral("手机蓝牙未开启，请手动开启!"));
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("确定")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确定")));
        // Waits for the alert to be gone before the top page is compared, so the settings are
        // checked in their final state.
        QTRY_VERIFY(!QNAlertView::lastPresented());
        QCOMPARE(nav()->topViewController(), settings);
    }

    void machineWithoutAdapterSaysSo()
    {
        // Set ahead of opening the page and then reported as well, so both ways of learning the
        // state agree that there is no adapter.
        m_radioState = platform::BluetoothCentral::Unsupported;
        ECPrintSettingController *settings = openSettings();
        QVERIFY(settings);
        stateCentral()->report(platform::BluetoothCentral::Unsupported);
        QN_TAP(settings->deviceButton());
        // The settings are offered, and the page still opens.
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible());
        QCOMPARE(alert->title(), QStringLiteral("温馨提示"));
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("取消")));
        // Declining the offer must not stop the navigation: the device page is expected on top
        // right after it.
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        auto *page = waitForTop<ECDeviceManagerViewController>();
        QVERIFY(page);
        ECDeviceManageCell *placeholder = nullptr;
        QTRY_VERIFY((placeholder = cellAt(page, 1, 0)) && placeholder->placehodlerLabel()->isVisible());
        // The placeholder names the missing adapter instead of the usual "暂无可用设备", so an empty
        // list is not taken for a search that found nothing.
        QCOMPARE(placeholder->placehodlerLabel()->text(), QStringLiteral("本机没有可用的蓝牙适配器，无法搜索打印机"));
    }
};

QN_TEST_MAIN(tst_ECPrintPages)
#include "tst_ECPrintPages.moc"
