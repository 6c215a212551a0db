// The print settings and the device manager's test prints: the label's command text line by
// line and its size in GB18030, the receipt starting with the printer's initialise commands,
// the my page's "打印设置" with two registered entries opening the page whose rows run them,
// and a test print without a printer told by the printer layer's message.

#include "QNTestMain.h"
#include "AMAccountTVCCell.h"
#include "AMPrintSetupTVCell.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "AMAccountVC.h"
#include "AMAccountViewModel.h"
#include "AMDeviceManagerVC.h"
#include "AMPrintSetupVC.h"
#include "PZAnimationClock.h"
#include "PZLabel.h"
#include "QNAccountManageAccountCentreRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNPrintSetupManager.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

class tst_AMPrintSetup : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_ran;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNAccountManage::registerAccountCentre();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void labelLines_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "SIZE 40mm,30mm";
        QTest::newRow("2") << 2 << "GAP 2,0";
        QTest::newRow("11") << 11 << "SET DEBUG LABEL";
        QTest::newRow("12") << 12 << "CLS";
        QTest::newRow("13") << 13 << "TEXT 0,25,\"TSS24.BF2\",0,1,1,\"0001      堂食      1/6\"";
        QTest::newRow("14") << 14 << "BAR 0, 50, 300, 2";
        QTest::newRow("15") << 15 << "TEXT 0,65,\"TSS24.BF2\",0,1,1,\"菜品名称（规格）\"";
        QTest::newRow("18") << 18 << "TEXT 0,185,\"TSS24.BF2\",0,1,1,\"19-06-24 20:47 ￥10.10\"";
        QTest::newRow("19") << 19 << "TEXT 0,210,\"TSS24.BF2\",0,1,1,\"智慧餐厅（长江路店）\"";
        QTest::newRow("20") << 20 << "PRINT 1";
        QTest::newRow("21") << 21 << "EOP";
    }

    void labelLines()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList lines = AMDeviceManagerVC::tagLines();
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.at(line - 1), text);
    }

    void labelAndReceiptBytes()
    {
        QCOMPARE(AMDeviceManagerVC::tagLines().join(QLatin1Char('\n')).size(), 449);
        const QByteArray label = AMDeviceManagerVC::tagBytes();
        QCOMPARE(label.size(), 486);
        QVERIFY(label.startsWith("SIZE 40mm,30mm\nGAP 2,0"));
        QVERIFY(!label.endsWith('\n'));
        // The label has no ESC/POS framing; the receipt starts with the initialise command.
        QVERIFY(!label.contains("\x1b\x40"));
        QVERIFY(AMDeviceManagerVC::receiptBytes().startsWith("\x1b\x40"));
    }

    void printSettingsRunTheRegisteredEntries()
    {
        QNPrintSetupManager::addPrintSetupItemWithTitle(QStringLiteral("小票打印"), [this] { m_ran << "小票打印"; });
        QNPrintSetupManager::addPrintSetupItemWithTitle(QStringLiteral("标签打印"), [this] { m_ran << "标签打印"; });
        auto *my = m_stage.push(new AMAccountVC());
        QTRY_VERIFY_WITH_TIMEOUT(my->cellAt(1, 1), QNTestRunner::kPatienceMs);
        int printRow = -1;
        const auto rows = my->viewModel()->sections().at(0);
        for (int row = 0; row < rows.size(); ++row)
            if (rows.at(row)->title == QStringLiteral("打印设置"))
                printRow = row;
        QVERIFY(printRow > 0);
        // Two entries: the row opens the page rather than running one of them.
        QCOMPARE(rows.at(printRow)->tapActionType, 1u);
        QN_TAP_ROW(my->tableView(), {0, printRow});
        AMPrintSetupVC *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<AMPrintSetupVC *>(m_stage.navigation()->topViewController()))
                                     && !m_stage.navigation()->isTransitionRunning(),
                                 QNTestRunner::kPatienceMs);
        QCOMPARE(page->windowTitle(), QStringLiteral("打印设置"));
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        auto *first = qobject_cast<AMPrintSetupTVCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        auto *second = qobject_cast<AMPrintSetupTVCell *>(page->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(first && second);
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("标签打印"));
        // The title from 14 to 50 before the right edge, full height; the arrow 14 × 14, 14 from
        // the right; a top line on every row but the first, 14 from both sides.
        const int w = second->contentView()->width();
        QCOMPARE(second->titleLabel()->geometry(), QRect(14, 0, w - 14 - 50, second->contentView()->height()));
        QCOMPARE(second->arrowIcon()->geometry(), QRect(w - 28, (second->contentView()->height() - 14) / 2, 14, 14));
        QVERIFY(first->topLineView()->isHidden());
        QVERIFY(!second->topLineView()->isHidden());
        QCOMPARE(second->topLineView()->geometry(), QRect(14, 0, w - 28, 1));
        QCOMPARE(AMPrintSetupTVCell::kTopLineHeight, 0.5);
        // Seen at ratio 2: a white row on the page's grey, its top line one device pixel of
        // F2F2F2, and no separator of the list below it.
        const QImage row = QNTestLines::drawn(second);
        const QColor line(0xF2, 0xF2, 0xF2);
        QCOMPARE(QNTestLines::thickness(row, line), 1);
        QCOMPARE(QNTestLines::at(row, QPointF(w / 2.0, 0.25)), line);
        QCOMPARE(QNTestLines::at(row, QPointF(w / 2.0, 0.75)), QColor(Qt::white));
        QCOMPARE(QNTestLines::at(row, QPointF(w / 2.0, second->height() - 0.25)), QColor(Qt::white));
        QCOMPARE(QNTestLines::at(row, QPointF(7, second->height() / 2.0)), QColor(Qt::white));
        QN_TAP_ROW(page->tableView(), {0, 1});
        QCOMPARE(m_ran, QStringList{QStringLiteral("标签打印")});
        // The page itself opens nothing.
        QCOMPARE(m_stage.navigation()->topViewController(), page);
    }

    void testPrintWithoutAPrinter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("toast");
        QTest::newRow("receipt") << 1 << "未连接蓝牙设备";
        QTest::newRow("label") << 2 << "未连接蓝牙设备";
        QTest::newRow("unknown kind does nothing") << 3 << "";
    }

    void testPrintWithoutAPrinter()
    {
        QFETCH(int, kind);
        QFETCH(QString, toast);
        auto *page = m_stage.push(new AMDeviceManagerVC());
        QTRY_VERIFY_WITH_TIMEOUT(page->actionBlock() != nullptr, QNTestRunner::kPatienceMs);
        QNTestToast::clearAll();
        // What the device page's "打印测试" sheet hands over for "小票" (1) and "标签" (2).
        page->actionBlock()(kind);
        if (toast.isEmpty())
            QVERIFY(!QNTestToast::shown());
        else
            QVERIFY(QNTestToast::appears(toast));
    }
};

QN_TEST_MAIN(tst_AMPrintSetup)
#include "tst_AMPrintSetup.moc"
