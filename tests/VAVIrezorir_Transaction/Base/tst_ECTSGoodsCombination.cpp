// The combination goods sheet against the sandbox gateway: the request it sends, the rows and
// the list height (capped at two thirds of the screen), closing by the header's button and by
// a tap outside, a second show while open, a close while loading, failed and malformed answers,
// and opening again after a close.

#include "QNTestMain.h"
#include "ECTSGoodsCombinationCell.h"
#include "ECTSGoodsCombinationController.h"
#include "ECTSGoodsCombinationHeader.h"
#include "ECTSGoodsCombinationViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr const char *kCombinationApi = "VAVIrezorir.order.queryOrderItemProductInfo";
const QString kCombinationOrderNo = QStringLiteral("E20261218000101");
} // namespace

class tst_ECTSGoodsCombination : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_opener;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    static void clearToast()
    {
        QTest::qWait(1);
        QNSVP::dismissAll();
    }

    ECTSGoodsCombinationController *makeSheet(const QString &itemId)
    {
        m_opener = m_harness.push(new QNBaseViewController);
        auto *sheet = new ECTSGoodsCombinationController(m_opener);
        sheet->orderNo = kCombinationOrderNo;
        sheet->itemId = itemId;
        return sheet;
    }

    // Shows the sheet and waits until its list has slid up with `rows` rows.
    static bool openAndWait(ECTSGoodsCombinationController *sheet, int rows)
    {
        sheet->show();
        return QNTestRunner::waitFor(
            [sheet, rows] {
                QNTableView *table = sheet->tableView();
                return table->isVisible() && table->numberOfRowsInSection(0) == rows && !sheet->isLoadingShown()
                       && table->y() == int(QNScreen::mainScreenHeight() - sheet->couponsHeight());
            });
    }

    static bool isClosed(ECTSGoodsCombinationController *sheet, QWidget *opener)
    {
        return !sheet->isShow() && !sheet->isVisible() && sheet->parentWidget() == opener;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"));
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        clearToast();
        PZToastPresenter::clearRecentMessages();
    }
    void cleanup()
    {
        QNScreen::setBottomSafeAreaInset(0);
        QVERIFY(m_harness.reset());
    }

    // The order number and line id go out as text; each single goods shows its name, code and
    // quantity; the list sits at the bottom over the dimmed window; the header's close button
    // slides it away and the sheet goes back under its opener.
    void listsTheSingleGoodsAndClosesByButton()
    {
        ECTSGoodsCombinationController *sheet = makeSheet(QStringLiteral("80010001"));
        QVERIFY(openAndWait(sheet, 3));
        const QJsonObject sent = gateway()->lastParam(QString::fromLatin1(kCombinationApi));
        QCOMPARE(sent.value("orderNo"), QJsonValue(kCombinationOrderNo));
        QCOMPARE(sent.value("itemId"), QJsonValue(QStringLiteral("80010001")));
        QCOMPARE(sheet->parentWidget(), static_cast<QWidget *>(m_harness.window()));
        QCOMPARE(sheet->geometry(), m_harness.window()->rect());
        QCOMPARE(sheet->palette().color(QPalette::Window), QColor(0, 0, 0, 153));

        QNTableView *table = sheet->tableView();
        QCOMPARE(sheet->couponsHeight(), 3 * 80.0 + 50);
        QCOMPARE(table->geometry(), QRect(0, 812 - 290, 375, 290));
        auto *first = qobject_cast<ECTSGoodsCombinationCell *>(table->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->cellTitle()->text(), QStringLiteral("单品1"));
        QCOMPARE(first->cellSubTitle()->text(), QStringLiteral("编码:SP0001"));
        QCOMPARE(first->cellCount()->text(), QStringLiteral("x2")); // a number in the answer
        QCOMPARE(table->rectForRowAtIndexPath({0, 2}).height(), 80.0);
        auto *header = qobject_cast<ECTSGoodsCombinationHeader *>(table->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->height(), 50);

        QN_TAP(header->closeButton());
        QTRY_VERIFY(isClosed(sheet, m_opener));
        QCOMPARE(table->y(), 812);
        QCOMPARE(sheet->palette().color(QPalette::Window).alpha(), 0);
        QCOMPARE(gateway()->count(QString::fromLatin1(kCombinationApi)), 1);
    }

    // The list slides down and the dimming fades over 0.25 s, easing in and out: a quarter of
    // the time covers about 13 % of the way (a linear slide would cover a quarter).
    void closingEasesInAndOut()
    {
        ECTSGoodsCombinationController *sheet = makeSheet(QStringLiteral("80010001"));
        QVERIFY(openAndWait(sheet, 3));
        QNTableView *table = sheet->tableView();
        const int top = table->y();
        const int way = 812 - top;
        auto *header = qobject_cast<ECTSGoodsCombinationHeader *>(table->headerViewForSection(0));
        QVERIFY(header);
        PZAnimationClock::setManual(true);
        QN_TAP(header->closeButton());
        PZAnimationClock::advance(0.0625);
        const int moved = table->y() - top;
        const int alpha = sheet->palette().color(QPalette::Window).alpha();
        PZAnimationClock::advance(0.25);
        PZAnimationClock::setManual(false);
        PZAnimationClock::setInstant(true);
        // Within a few points of 13 %: the animation timer may take its first frame a little late.
        QVERIFY2(moved > 0 && moved < way * 0.2, qPrintable(QString::number(moved)));
        QVERIFY2(alpha < 153 && alpha > 153 * 0.8, qPrintable(QString::number(alpha)));
        QTRY_VERIFY(isClosed(sheet, m_opener));
        QCOMPARE(table->y(), 812);
    }

    // Height: rows × 80 + 50, plus 34 with a home indicator, never above 0.66 of the screen.
    void listHeight_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<bool>("notched");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("height");
        QTest::newRow("three goods") << "80010001" << false << 3 << 290.0;
        QTest::newRow("three goods, notched") << "80010001" << true << 3 << 324.0;
        QTest::newRow("ten goods, notched: capped") << "80010002" << true << 10 << 535.92;
        QTest::newRow("no goods: the header only") << "80019999" << false << 0 << 50.0;
        QTest::newRow("no goods, notched") << "80019999" << true << 0 << 84.0;
    }
    void listHeight()
    {
        QFETCH(QString, itemId);
        QFETCH(bool, notched);
        QFETCH(int, rows);
        QFETCH(double, height);
        QNScreen::setBottomSafeAreaInset(notched ? 34 : 0);
        ECTSGoodsCombinationController *sheet = makeSheet(itemId);
        QVERIFY(openAndWait(sheet, rows));
        QCOMPARE(sheet->couponsHeight(), height);
        QCOMPARE(sheet->tableView()->height(), qRound(height));
        if (rows == 10) {
            // The last rows lie below the capped list: the user scrolls to them.
            QVERIFY(sheet->tableView()->contentHeight() > height);
            QN_SCROLL(sheet->tableView()->viewport(), QPoint(0, -1200));
            QTRY_VERIFY(sheet->tableView()->cellForRowAtIndexPath({0, 9}) != nullptr);
        }
        QN_TAP(sheet->backgroundButton(), QPoint(180, 100));
        QTRY_VERIFY(isClosed(sheet, m_opener));
    }

    // A second show while the sheet is open asks nothing again.
    void showWhileOpenDoesNothing()
    {
        ECTSGoodsCombinationController *sheet = makeSheet(QStringLiteral("80010001"));
        QVERIFY(openAndWait(sheet, 3));
        sheet->show();
        QTest::qWait(50);
        QCOMPARE(gateway()->count(QString::fromLatin1(kCombinationApi)), 1);
        QVERIFY(sheet->isVisible());
    }

    // Closed while the goods are loading: the late answer shows nothing and the sheet stays
    // closed. (The loading overlay lies over the tap area, so the action is run directly.)
    void closedWhileLoadingStaysClosed()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        gateway()->setBehaviour(QString::fromLatin1(kCombinationApi), held);
        ECTSGoodsCombinationController *sheet = makeSheet(QStringLiteral("80010001"));
        sheet->show();
        QVERIFY(sheet->isShow());
        QTRY_VERIFY(sheet->isLoadingShown());
        QTRY_COMPARE(gateway()->heldCount(QString::fromLatin1(kCombinationApi)), 1);
        sheet->btnAction();
        QTRY_VERIFY(isClosed(sheet, m_opener));
        gateway()->release(QString::fromLatin1(kCombinationApi));
        QTRY_COMPARE(sheet->viewModel()->items.size(), qsizetype(3));
        QTest::qWait(50);
        QVERIFY(isClosed(sheet, m_opener));
        QVERIFY(sheet->tableView()->y() >= 812);
        QTRY_VERIFY(!sheet->isLoadingShown());
    }

    // Closed and opened again for another line before the first answer came: the late answer
    // of the first opening is dropped, the list keeps the second line's goods.
    void lateAnswerOfAnEarlierOpeningIsDropped()
    {
        SandboxGateway::Behaviour heldOnce;
        heldOnce.hold = true;
        heldOnce.times = 1;
        gateway()->setBehaviour(QString::fromLatin1(kCombinationApi), heldOnce);
        ECTSGoodsCombinationController *sheet = makeSheet(QStringLiteral("80010001"));
        sheet->show();
        QTRY_COMPARE(gateway()->heldCount(QString::fromLatin1(kCombinationApi)), 1);
        sheet->btnAction();
        QTRY_VERIFY(isClosed(sheet, m_opener));
        sheet->itemId = QStringLiteral("80010002");
        QVERIFY(openAndWait(sheet, 10));
        gateway()->release(QString::fromLatin1(kCombinationApi));
        // The late answer has arrived and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        QCOMPARE(gateway()->count(QString::fromLatin1(kCombinationApi)), 2);
        QCOMPARE(sheet->viewModel()->items.size(), qsizetype(10));
        QCOMPARE(sheet->tableView()->numberOfRowsInSection(0), 10);
        QVERIFY(sheet->isVisible());
    }

    // The page that made the sheet goes away while it is open: the sheet goes with it.
    void goesWithItsOpener()
    {
        QPointer<ECTSGoodsCombinationController> sheet = makeSheet(QStringLiteral("80010001"));
        QVERIFY(openAndWait(sheet, 3));
        QVERIFY(m_harness.popToRoot());
        QTRY_VERIFY(!sheet);
    }

    // A refused or malformed answer closes the sheet after its message.
    void failedLoadCloses_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("message");
        QTest::newRow("server refuses") << "80010003" << "组合商品信息不存在";
        QTest::newRow("data is not a list") << "80010004" << "组合商品信息有误，请稍后重试";
    }
    void failedLoadCloses()
    {
        QFETCH(QString, itemId);
        QFETCH(QString, message);
        ECTSGoodsCombinationController *sheet = makeSheet(itemId);
        sheet->show();
        QTRY_COMPARE(PZToastPresenter::recentMessages(), QStringList{message});
        QTRY_VERIFY(isClosed(sheet, m_opener));
        QVERIFY(!sheet->tableView()->isVisible());
        QVERIFY(sheet->viewModel()->items.isEmpty());
    }

    // Opening again after a tap outside dims again, loads the new line and slides it up. The
    // first opening is dimmed at once; the next one fades in from clear.
    void opensAgainAfterClose()
    {
        // The fades take their time here: what shows right after the tap is what a user sees.
        PZAnimationClock::setInstant(false);
        const auto instantAgain = qScopeGuard([] { PZAnimationClock::setInstant(true); });
        ECTSGoodsCombinationController *sheet = makeSheet(QStringLiteral("80010001"));
        sheet->show();
        QCOMPARE(sheet->palette().color(QPalette::Window), QColor(0, 0, 0, 153));
        QVERIFY(openAndWait(sheet, 3));
        QN_TAP(sheet->backgroundButton(), QPoint(180, 100));
        QTRY_VERIFY(isClosed(sheet, m_opener));
        sheet->itemId = QStringLiteral("80010002");
        sheet->show();
        QCOMPARE(sheet->palette().color(QPalette::Window).alpha(), 0);
        QVERIFY(openAndWait(sheet, 10));
        QCOMPARE(gateway()->count(QString::fromLatin1(kCombinationApi)), 2);
        QCOMPARE(gateway()->lastParam(QString::fromLatin1(kCombinationApi)).value("itemId"),
                 QJsonValue(QStringLiteral("80010002")));
        QCOMPARE(sheet->palette().color(QPalette::Window), QColor(0, 0, 0, 153));
        QVERIFY(sheet->isVisible());
    }
};

QN_TEST_MAIN(tst_ECTSGoodsCombination)
#include "tst_ECTSGoodsCombination.moc"
