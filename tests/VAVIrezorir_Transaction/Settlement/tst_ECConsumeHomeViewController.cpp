// The consume amount entry as a cashier uses it: typing the amounts, the not-participating area,
// the confirm checks with their messages, the consume settlement page it opens against the
// sandbox gateway with its amount rows, and the page cleared after a paid consume.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECConsumeHomeViewController.h"
#include "ECConsumeSettlementViewController.h"
#include "ECCurrencySetting.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECSettlementConsumeAmountCell.h"
#include "ECSettlementDeductionInfoPointCell.h"
#include "ECSettlementDeductionInfoVC.h"
#include "ECSettlementReceivablesCell.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "SoftKeyboard.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QFont>
#include <QTest>

namespace {
// The tests use this name to count the confirm order's calls, read its last parameters and script
// its answers, so it has to match what the settlement page sends exactly.
const QString kHomeConsumeApi = QStringLiteral("ZODud.consume.updateOrInitConsumeConfirmOrder");
}

// Every test starts on a bare root page pushed by init(), opens the entry through openHome(),
// drives it with typed text and taps, and then checks two sides: what the widgets show and what
// the gateway recorded. The gateway and its call counts live as long as the harness, so tests
// compare counts before and after an action.
class tst_ECConsumeHomeViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory it was started with
    // still exists.
    QNPageHarness m_harness;
    // A QPointer turns null by itself when the page is deleted, so a root from an earlier test
    // cannot dangle here.
    QPointer<QNBaseViewController> m_root;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return QNNavigationViewController::navigationControllerOf(m_root); }

    // The entry page as the router opens it.
    ECConsumeHomeViewController *openHome()
    {
        // Returns null on a time-out instead of failing here, because QVERIFY expands to a plain
        // return and cannot be used in a function that returns a value. Callers must therefore
        // check the result with QVERIFY(home).
        QVariantMap params;
        CTMediator_VAVIrezorir_Customer::goConsumeHome(m_root, &params);
        if (!QNTestRunner::waitFor([this] { return qobject_cast<ECConsumeHomeViewController *>(nav()->topViewController()); }))
            return nullptr;
        // The entry can already be the top controller while its push is still running, so the
        // transition is waited for separately before anything is typed or tapped.
        if (!QNTestRunner::waitFor([this] { return !nav()->isTransitionRunning(); }))
            return nullptr;
        return qobject_cast<ECConsumeHomeViewController *>(nav()->topViewController());
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
        // The amount unit on the entry and the "¥100.00" texts on the settlement page are compared
        // against this sign.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        ECTestStore::actAsCounter(*gateway());
        QNSVP::dismiss();
        // Needed between data rows: two neighbouring rows expect the same message, and the check
        // searches the recent messages, so one left by the first row would let the second pass
        // without any new message.
        QNSVP::clearRecentMessages();
        // nav() is looked up from this page, so the push has to come before any use of it.
        m_root = m_harness.push(new QNBaseViewController);
    }

    void confirmChecksTheAmounts_data()
    {
        QTest::addColumn<QString>("consume");
        QTest::addColumn<QString>("notJoin"); // empty: the area stays closed; "open": opened, left empty
        QTest::addColumn<QString>("message"); // empty: the settlement page opens
        // The expected cost and part are held as text and compared as numbers; an empty part means
        // that the request must not carry the field at all.
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("part");
        // A part alone is enough to enable the button, so the missing consume amount is caught
        // only when confirm is tapped.
        QTest::newRow("only the part") << QString() << "5" << "请输入0.01~100000的金额" << QString() << QString();
        QTest::newRow("zero") << "0" << QString() << "请输入0.01~100000的金额" << QString() << QString();
        // The upper limit is inclusive: 100000 itself goes through to the settlement page.
        QTest::newRow("the maximum") << "100000" << QString() << QString() << "100000" << QString();
        // Together with the next row this fixes the boundary: a part of 50 out of 50 is accepted,
        // 50.01 out of 50 is refused.
        QTest::newRow("part equal to the amount") << "50" << "50" << QString() << "50" << "50";
        QTest::newRow("part a cent more") << "50" << "50.01" << "不参与优惠金额不能超出消费金额" << QString() << QString();
        QTest::newRow("area left empty") << "88.8" << "open" << QString() << "88.8" << QString();
    }
    void confirmChecksTheAmounts()
    {
        QFETCH(QString, consume);
        QFETCH(QString, notJoin);
        QFETCH(QString, message);
        QFETCH(QString, cost);
        QFETCH(QString, part);
        ECConsumeHomeViewController *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->consumeAmountUnit()->text(), QStringLiteral("¥"));
        QVERIFY(!home->confirmButton()->isEnabled());
        if (!consume.isEmpty())
            QN_TYPE(home->consumeInputView()->textField(), consume);
        if (!notJoin.isEmpty()) {
            QN_TAP(home->notJoinButton());
            // Compared once, without retrying, so the area must have its full open height by the
            // time the tap returns.
            QCOMPARE(home->notJoinBgView()->height(), ECConsumeHomeViewController::kNotJoinOpenHeight);
            if (notJoin != QLatin1String("open")) {
                QN_TYPE(home->notJoinInputView()->textField(), notJoin);
                QCOMPARE(home->notJoinInputView()->value(), notJoin);
            }
        }
        QVERIFY(home->confirmButton()->isEnabled());
        // In the row without a consume amount this compares with a null QString, which Qt treats
        // as equal to an empty one.
        QCOMPARE(home->consumeInputView()->value(), consume);
        // Taken just before the tap, because calls made by earlier rows may still be counted.
        const int before = gateway()->count(kHomeConsumeApi);
        QN_TAP(home->confirmButton());
        if (!message.isEmpty()) {
            QTRY_VERIFY2(QNSVP::recentMessages().contains(message), qPrintable(QNSVP::recentMessages().join(u'|')));
            // A refused amount leaves the cashier on the entry, and no confirm order is sent.
            QCOMPARE(nav()->topViewController(), home);
            QCOMPARE(gateway()->count(kHomeConsumeApi), before);
            return;
        }
        QTRY_VERIFY(qobject_cast<ECConsumeSettlementViewController *>(nav()->topViewController()));
        QTRY_COMPARE(gateway()->count(kHomeConsumeApi), before + 1);
        // Read only after the count has risen; before that, the last parameters could belong to an
        // earlier row.
        const QJsonObject amounts = gateway()->lastParam(kHomeConsumeApi).value("consumeBizInfo").toObject()
                                        .value("consumeDiscountInfo").toObject();
        QCOMPARE(amounts.value("costAmount").toDouble(), cost.toDouble());
        // Checks the presence of the key and not just its value, so an area opened but left empty
        // must omit the field instead of sending 0.
        QCOMPARE(amounts.contains("partNotParticipateAmount"), !part.isEmpty());
        if (!part.isEmpty())
            QCOMPARE(amounts.value("partNotParticipateAmount").toDouble(), part.toDouble());
    }

    void typingAboveTheMaximumIsRefused()
    {
        ECConsumeHomeViewController *home = openHome();
        QVERIFY(home);
        // The first six characters make 100000, the maximum. The seventh would make 1000001, so it
        // is dropped and the field keeps what it had.
        QN_TYPE(home->consumeInputView()->textField(), QStringLiteral("1000001"));
        QCOMPARE(home->consumeInputView()->value(), QStringLiteral("100000"));
    }

    // The amounts in DIN Alternate bold: the consume amount 30, the not-participating one 20.
    void amountFaces()
    {
        ECConsumeHomeViewController *home = openHome();
        QVERIFY(home);
        const QFont consume = home->consumeInputView()->textField()->font();
        const QFont notJoin = home->notJoinInputView()->textField()->font();
        // family() reports the family that was asked for, not the one the system resolved, so this
        // holds even on a machine without the font.
        QCOMPARE(consume.family(), QStringLiteral("DINAlternate-Bold"));
        QCOMPARE(notJoin.family(), QStringLiteral("DINAlternate-Bold"));
        QVERIFY(consume.bold() && notJoin.bold());
        // pixelSize() is -1 for a font sized in points, so these sizes must be set in pixels.
        QCOMPARE(consume.pixelSize(), 30);
        QCOMPARE(notJoin.pixelSize(), 20);
    }

    // The confirm button sits the keyboard's height above the bottom while the keyboard is up,
    // and 30 points above it otherwise; it stays usable in both places.
    void confirmFollowsTheKeyboard()
    {
        auto scripted = std::make_unique<platform::ScriptedSoftKeyboard>();
        // Ownership moves into setShared() below, so the raw pointer is kept for scripting the
        // keyboard and is valid only while that keyboard stays shared.
        platform::ScriptedSoftKeyboard *keys = scripted.get();
        platform::SoftKeyboard::setShared(std::move(scripted));
        // A failed QVERIFY or QTRY_COMPARE returns from the test early; the destructor still runs
        // then, so the scripted keyboard does not stay shared for the tests that follow.
        struct DesktopKeyboardAgain
        {
            ~DesktopKeyboardAgain() { platform::SoftKeyboard::setShared(nullptr); }
        } restore;
        ECConsumeHomeViewController *home = openHome();
        QVERIFY(home);
        QPushButton *confirm = home->confirmButton();
        // QRect::bottom() is top + height - 1, hence the extra 1. With a page 800 high and a
        // button at 720 that is 50 high, bottom() is 769 and the gap is 800 - 769 - 1 = 30.
        const auto gapBelow = [home, confirm] { return home->height() - confirm->geometry().bottom() - 1; };
        QTRY_COMPARE(gapBelow(), 30);
        keys->show(280, 0.25);
        QTRY_COMPARE(gapBelow(), 280);
        keys->hide(0.25);
        QTRY_COMPARE(gapBelow(), 30);
        // A second, different height shows that the gap follows the keyboard each time it appears
        // and is not kept from the first showing.
        keys->show(260, 0.25);
        QTRY_COMPARE(gapBelow(), 260);
        QN_TYPE(home->consumeInputView()->textField(), QStringLiteral("12"));
        QN_TAP(confirm);
        QTRY_VERIFY(qobject_cast<ECConsumeSettlementViewController *>(nav()->topViewController()));
    }

    void closingTheAreaDropsItsValue()
    {
        ECConsumeHomeViewController *home = openHome();
        QVERIFY(home);
        QN_TAP(home->notJoinButton());
        QN_TYPE(home->notJoinInputView()->textField(), QStringLiteral("12"));
        // The part alone enables the button here, since no consume amount was typed. That makes
        // the button's state after closing a sign of whether the 12 was dropped.
        QVERIFY(home->confirmButton()->isEnabled());
        QN_TAP(home->notJoinButton());
        QTRY_COMPARE(home->notJoinBgView()->height(), ECConsumeHomeViewController::kNotJoinClosedHeight);
        QVERIFY(!home->notJoinInputView()->isVisible());
        QVERIFY(!home->confirmButton()->isEnabled());
        QN_TAP(home->notJoinButton());
        // Reopening must show an empty field, so closing clears the value and does not merely hide
        // it.
        QCOMPARE(home->notJoinInputView()->value(), QString());
    }

    void settlementShowsTheConsumeAndRestartClears()
    {
        ECConsumeHomeViewController *home = openHome();
        QVERIFY(home);
        QN_TYPE(home->consumeInputView()->textField(), QStringLiteral("100"));
        QN_TAP(home->notJoinButton());
        QN_TYPE(home->notJoinInputView()->textField(), QStringLiteral("40"));
        QN_TAP(home->confirmButton());
        QTRY_VERIFY(qobject_cast<ECConsumeSettlementViewController *>(nav()->topViewController()));
        auto *page = qobject_cast<ECConsumeSettlementViewController *>(nav()->topViewController());
        // One row for the consume amount and one for the not-participating part; the rows are
        // built after the page opens, so their number is waited for.
        QTRY_VERIFY(page->findChildren<ECSettlementConsumeAmountCell *>().size() == 2);
        QStringList rows;
        for (ECSettlementConsumeAmountCell *cell : page->findChildren<ECSettlementConsumeAmountCell *>()) {
            QTRY_VERIFY(cell->isVisible());
            rows << cell->keyLabel()->text() + u'=' + cell->contentLabel()->text();
        }
        // findChildren() follows the object tree, not the order on screen, so the rows are sorted
        // to make the comparison independent of it.
        rows.sort();
        QCOMPARE(rows, (QStringList{"不参与优惠金额=¥40.00", "消费金额=¥100.00"}));
        QTRY_VERIFY(page->findChild<ECSettlementReceivablesCell *>());
        // The part of 40 only stays out of the discounts; it is not taken off, so the amount to
        // collect is 100 and not 60.
        QTRY_COMPARE(page->findChild<ECSettlementReceivablesCell *>()->contentLabel()->text(), QStringLiteral("¥100.00"));
        QCOMPARE(page->viewModel()->wrapperOrderParamsModel().consumeBizRequest.orderEntrance, qint64(4));

        // Back on the entry after a paid consume, the result page clears it.
        QVERIFY(QMetaObject::invokeMethod(home, "reStartOperation"));
        // The call above is direct, as both sides are on the same thread, so the fields can be
        // read at once without waiting.
        QCOMPARE(home->consumeInputView()->value(), QString());
        QCOMPARE(home->notJoinInputView()->value(), QString());
        QVERIFY(!home->confirmButton()->isEnabled());
    }

    // Points the server refused: the update fails, the edit is forgotten and the points row
    // shows the points of the last good answer again; the next update starts from that answer.
    void refusedPointsShowTheAcceptedPoints()
    {
        // The figures agree with each other: 200 points take 2 off 100, which leaves 98. The 500
        // points typed later are within both 3000 and 5000, so only the scripted answer refuses
        // them.
        const QJsonObject priced{
            {"confirmOrderKey", "CONSUME-P"},
            {"tradeTrackId", "TRACK-P"},
            {"orderAmount", "98"},
            {"paymentInfo",
             QJsonObject{{"costAmount", "100"},
                         {"enableDisplayPoint", true},
                         {"maxUsePoints", 3000},
                         {"userPoints", 5000},
                         {"discountInfo", QJsonObject{{"pointDiscountAmount", "2"},
                                                      {"pointDiscountInfo", QJsonObject{{"usedPoints", 200}}}}}}}};
        gateway()->clearBehaviours();
        gateway()->setFixture(kHomeConsumeApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", priced}});
        ECConsumeHomeViewController *home = openHome();
        QVERIFY(home);
        QN_TYPE(home->consumeInputView()->textField(), QStringLiteral("100"));
        QN_TAP(home->confirmButton());
        ECConsumeSettlementViewController *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<ECConsumeSettlementViewController *>(nav()->topViewController())));
        QTRY_VERIFY(page->viewModel()->hasResponse() && !page->isLoadingShown());
        ECSettlementDeductionInfoPointCell *points = nullptr;
        QTRY_VERIFY((points = page->findChild<ECSettlementDeductionInfoPointCell *>()) && points->isVisible());
        // The row may lie below the visible part of the page; it is scrolled into view with a
        // vertical margin of 60 before it is typed into.
        if (auto *scroll = page->findChild<QScrollArea *>())
            scroll->ensureWidgetVisible(points, 0, 60);
        QCOMPARE(points->inputView()->textField()->text(), QStringLiteral("200"));

        SandboxGateway::Behaviour refused;
        refused.errcode = QStringLiteral("50001");
        refused.errmsg = QStringLiteral("积分不可用");
        // Only one call is refused; later calls get the priced fixture again.
        refused.times = 1;
        gateway()->setBehaviour(kHomeConsumeApi, refused);
        const int before = gateway()->count(kHomeConsumeApi);
        QN_TYPE(points->inputView()->textField(), QStringLiteral("500"));
        // Return commits the typed points, and the page sends the update that is counted next.
        QN_KEY(points->inputView()->textField(), Qt::Key_Return);
        QTRY_COMPARE(gateway()->count(kHomeConsumeApi), before + 1);
        QTRY_VERIFY(!page->isLoadingShown());
        QVERIFY(QNTestToast::consume(QStringLiteral("积分不可用")));
        // Looked up again because the refresh may have rebuilt the row, which would leave the
        // earlier pointer stale.
        QTRY_VERIFY((points = page->findChild<ECSettlementDeductionInfoPointCell *>()) && points->isVisible());
        QTRY_COMPARE(points->inputView()->textField()->text(), QStringLiteral("200"));
        QVERIFY(!page->viewModel()->resetLastestDataWhenError);
        // With the refused 500 gone from the request model, the next update does not send it
        // again.
        QVERIFY(!page->viewModel()->requestModel().discountInfo.usedPoint.isSet());
        gateway()->clearBehaviours();
    }
};

QN_TEST_MAIN(tst_ECConsumeHomeViewController)
#include "tst_ECConsumeHomeViewController.moc"
