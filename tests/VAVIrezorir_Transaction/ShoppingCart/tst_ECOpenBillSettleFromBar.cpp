// Settling from the mini cart against the sandbox gateway: the settle tap prices the cart and
// opens the settlement page, which the stack then holds once, above at most its first two pages.

#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "QNTestLines.h"
#include "SandboxCarts.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

class tst_ECOpenBillSettleFromBar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_page;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    ECOpenBillGoodsSingleton *cart() const { return ECOpenBillGoodsSingleton::shareInstance(); }

    bool add(qint64 goodsId, qint64 skuId, qint64 buyNum) { return ECTestCart::add(m_page, {goodsId, skuId, buyNum}); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        gateway()->clearBehaviours();
        ECTestStore::actAsCounter(*gateway());
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        m_page = m_harness.push(new QNBaseViewController);
    }

    // The bar's white body rounds its two top corners by 10 over the page; the bottom corners
    // stay square. Both modes.
    void barBodyRoundsItsTopCorners_data()
    {
        QTest::addColumn<bool>("showOnly");
        QTest::newRow("full") << false;
        QTest::newRow("show only") << true;
    }
    void barBodyRoundsItsTopCorners()
    {
        QFETCH(bool, showOnly);
        ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(m_page, showOnly);
        QVERIFY(bar);
        QWidget *body = bar->containerView();
        QVERIFY(body);
        QCOMPARE(body->geometry(), bar->rect());
        QVERIFY(bar->topBgView()->parentWidget() == body);
        // The row of icon, labels and button is 50 high.
        QCOMPARE(bar->topBgView()->height(), 50);
        const QRegion clip = body->mask();
        QVERIFY(!clip.isEmpty());
        const int w = body->width();
        const int h = body->height();
        // The corner pixels are cut away; a point 10 in along the top edge's middle is kept.
        QVERIFY(!clip.contains(QPoint(0, 0)));
        QVERIFY(!clip.contains(QPoint(w - 1, 0)));
        QVERIFY(!clip.contains(QPoint(1, 1)));
        QVERIFY(clip.contains(QPoint(w / 2, 0)));
        QVERIFY(clip.contains(QPoint(10, 1)));
        QVERIFY(clip.contains(QPoint(0, 10)));
        QVERIFY(clip.contains(QPoint(0, h - 1)));
        QVERIFY(clip.contains(QPoint(w - 1, h - 1)));
        // Rounded by 10, no other radius; the bottom corners square.
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(body, 2, backdrop);
        QN_COMPARE_CORNER(image, body->rect(), Qt::TopLeftCorner, 10, backdrop, QColor(Qt::white), 12);
        QN_COMPARE_CORNER(image, body->rect(), Qt::TopRightCorner, 10, backdrop, QColor(Qt::white), 12);
        QN_COMPARE_CORNER(image, body->rect(), Qt::BottomLeftCorner, 0, backdrop, QColor(Qt::white), 12);
    }

    // The bar casts a soft shadow along its top edge onto the page (the scan page's bar casts
    // none); the page further up keeps its own colour.
    void barShadowAlongItsTop_data()
    {
        QTest::addColumn<bool>("showOnly");
        QTest::addColumn<bool>("shadow");
        QTest::newRow("full") << false << true;
        QTest::newRow("show only") << true << true;
        QTest::newRow("scan page's") << false << false;
    }
    void barShadowAlongItsTop()
    {
        QFETCH(bool, showOnly);
        QFETCH(bool, shadow);
        ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(m_page, showOnly, shadow);
        QVERIFY(bar);
        const QImage image = QNTestLines::drawn(m_page, 2);
        const int top = bar->y();
        const QColor page = QNTestLines::at(image, QPointF(187, top - 40));
        const QColor nearTop = QNTestLines::at(image, QPointF(187, top - 2));
        if (shadow)
            QVERIFY2(nearTop.lightness() < page.lightness(), qPrintable(nearTop.name() + QLatin1Char(' ') + page.name()));
        else
            QCOMPARE(nearTop, page);
        // Nothing of it lies over the bar's own row.
        QCOMPARE(QNTestLines::at(image, QPointF(187, top + 3)), QColor(Qt::white));
    }

    void showOnlyBarCountsPiecesOnItsButton()
    {
        ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(m_page, true);
        QVERIFY(bar->isOnlyShow());
        QVERIFY(!bar->badgeView());
        QVERIFY(!bar->shoppingCartImageView()->isVisible());
        QCOMPARE(bar->totalLabel()->x(), 10);
        QCOMPARE(bar->settlementBtn()->text(), QStringLiteral("结算(0)"));
        QVERIFY(add(80003, 800031, 2));
        QTRY_COMPARE(bar->settlementBtn()->text(), QStringLiteral("结算(2)"));
        QVERIFY(add(80001, 800011, 1));
        QTRY_COMPARE(bar->settlementBtn()->text(), QStringLiteral("结算(3)"));
        QVERIFY(bar->amountLabel()->x() > bar->totalLabel()->geometry().right());
        // The full bar keeps its icon, badge and its own caption.
        ECOpenBillMiniShoppingCart *full = ECOpenBillMiniShoppingCart::addInstanceToViewController(m_page);
        QVERIFY(full->badgeView());
        QCOMPARE(full->settlementBtn()->text(), QStringLiteral("去结算"));
        QCOMPARE(full->totalLabel()->x(), 50);
    }

    void settleLeavesTrimmedStack_data()
    {
        QTest::addColumn<int>("pagesAbove"); // pages between the billing page and the settle tap
        QTest::newRow("from the billing page") << 0;
        QTest::newRow("from the cart page") << 1;
        QTest::newRow("from the scan page above the cart") << 2;
    }
    void settleLeavesTrimmedStack()
    {
        QFETCH(int, pagesAbove);
        QVERIFY(add(80003, 800031, 2));
        QVERIFY(add(80001, 800011, 1));
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(m_page);
        QVERIFY(nav);
        QWidget *host = m_page;
        for (int i = 0; i < pagesAbove; ++i) {
            host = m_harness.push(new QNBaseViewController);
            QTRY_VERIFY(!nav->isTransitionRunning());
        }
        const QList<QWidget *> before = nav->viewControllers();
        const int billingIndex = int(before.indexOf(m_page));
        QVERIFY(billingIndex >= 0);
        ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(host);
        bar->show();
        QN_TAP(bar->settlementBtn());
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECOpenBillSettlementViewController *>(nav->topViewController()), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!nav->isTransitionRunning());
        auto *settlement = qobject_cast<ECOpenBillSettlementViewController *>(nav->topViewController());
        QVERIFY(settlement->viewModel()->responseModel().commodity.size() >= 2);
        QList<QWidget *> expected = before.mid(0, 2);
        expected.append(settlement);
        QCOMPARE(nav->viewControllers(), expected);
        QVERIFY(settlement->isVisible());
    }
};

QN_TEST_MAIN(tst_ECOpenBillSettleFromBar)
#include "tst_ECOpenBillSettleFromBar.moc"
