// The balance-use check as the merchant and the customer's steps move it: what the order uses,
// the tip and the codes for each status of its own check (another check's reports change
// nothing), the taps that end it with their outcomes, the cancel confirmation, and the close
// 1.2 s after the customer agreed, timed on the app's clock.

#include "QNTestMain.h"
#include "SandboxPayQR.h"
#include "ECOBBalanceCheckCollectionViewCell.h"
#include "ECOBBalanceCheckPageView.h"
#include "ECOBBalanceCheckViewController.h"
#include "ECOBBalanceCheckViewModel.h"
#include "ECOBCustomAlertController.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Opens the real check controller on a sandbox gateway page and drives it from outside, by posted
// status notifications and by taps. openCheck takes a validation from the gateway, keeps its token
// and hands the controller a callback; report posts a status under that token; the outcome lands
// in m_outcome, where the tests read it. openCheck has to succeed before codes or a report with
// the default token is used. The clock is shared by the whole process, so init and cleanup both
// reset it.
class tst_ECOBBalanceCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // Turns null by itself when the controller is deleted, which lets waits and cleanup test it
    // after a check has ended.
    QPointer<ECOBBalanceCheckViewController> m_check;
    // Empty until the callback runs. A plain number would not do, because 0 is itself an outcome,
    // the one a confirmed cancel gives.
    std::optional<qint64> m_outcome;
    QString m_token;

    // Opens the check for a validation the gateway issued, over a page of its own.
    bool openCheck(const QString &point = QStringLiteral("100"), const QString &balance = QStringLiteral("12.5"))
    {
        const auto bizInfo = QNModelMapper::map<ECOBValidBizInfo>(m_harness.gateway()->service<SandboxPayQR>().openBalanceCheck(point, balance));
        m_token = bizInfo.checkToken;
        auto *page = m_harness.push(new QNBaseViewController);
        m_check = ECOBBalanceCheckViewController::checkControllerWithVaidBizInfo(
            bizInfo, [this](qint64 outcome) { m_outcome = outcome; });
        m_check->showFromParentVc(page);
        return QNTestRunner::waitFor([this] { return m_check && m_check->isPresented(); });
    }

    // A null token: the report as the platform's instruction carries it, without one.
    void report(qint64 status, const QString &message = QString(), const QString &token = QString(""))
    {
        QVariantMap info{{"status", status}};
        // Three cases: a null token leaves the key out, an empty one (the default) stands for
        // m_token, and other text is sent as given. So report(1) carries this check's token, while
        // report(1, QString(), QString()) carries none.
        if (!token.isNull())
            info.insert("checkToken", token.isEmpty() ? m_token : token);
        // Without this key the check shows its own text for the status; with it, the message
        // becomes the tip.
        if (!message.isNull())
            info.insert("message", message);
        QNNotificationCenter::defaultCenter().postNotificationName(ECOBBalanceCheckStatusNotificationKey, QVariant(), info);
    }

    // Fetched anew on each call, since a status can change the number of codes. Needs a live
    // m_check.
    QList<ECOBBalanceCheckCollectionViewCell *> codes() const { return m_check->pageView()->cells(); }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        // One object runs all tests and data rows, so an outcome left by the last one would
        // satisfy the next wait at once.
        m_outcome.reset();
        QNClock::reset();
    }
    void cleanup()
    {
        // Some tests leave the check open, such as the waiting and scanned rows; others have
        // already ended it.
        if (m_check)
            m_check->dismiss();
        QTRY_VERIFY(!m_check || !m_check->isPresented());
        // Releases a time fixed by the test. If the wait above fails it returns before this line,
        // which is why init resets the clock too.
        QNClock::reset();
    }

    void usedPointsAndBalance_data()
    {
        QTest::addColumn<QJsonObject>("answer"); // the validation as the commit answer carries it
        QTest::addColumn<QString>("text");
        QTest::newRow("points only") << QJsonObject{{"point", "100"}} << "使用积分：100";
        // A zero amount counts as unused, so "0" points leave no text, and 12.5 is shown with two
        // decimals.
        QTest::newRow("balance only") << QJsonObject{{"point", "0"}, {"balance", "12.5"}} << "使用余额：￥12.50";
        // The answer may carry JSON numbers as well as strings; both give the same text. A tab and
        // two spaces join the two parts.
        QTest::newRow("both, as numbers") << QJsonObject{{"point", 100}, {"balance", 12.5}}
                                          << "使用积分：100\t  使用余额：￥12.50";
        QTest::newRow("neither") << QJsonObject{} << "";
        QTest::newRow("not numbers") << QJsonObject{{"point", "abc"}, {"balance", "x"}} << "";
    }
    void usedPointsAndBalance()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, text);
        ECOBBalanceCheckViewModel model;
        model.setBizInfo(QNModelMapper::map<ECOBValidBizInfo>(answer));
        QCOMPARE(model.usedBalanceText, text);
    }

    void statusesOfItsOwnCheck()
    {
        QVERIFY(openCheck());
        QCOMPARE(m_check->usedBalanceLabel()->text(), QStringLiteral("使用积分：100\t  使用余额：￥12.50"));
        QCOMPARE(m_check->tipButton()->text(), QStringLiteral("请客户使用微信扫一扫"));
        QVERIFY(codes().size() >= 1);
        QVERIFY(m_check->cancelButton()->isVisible());

        report(1, QString());
        // Compared without a wait: the notification has to reach the label before the post
        // returns.
        QCOMPARE(m_check->tipButton()->text(), QStringLiteral("客户已扫描，待确认"));
        report(1, QStringLiteral("顾客正在确认"));
        QCOMPARE(m_check->tipButton()->text(), QStringLiteral("顾客正在确认"));

        // A report naming another check's token changes nothing.
        report(3, QString(), QStringLiteral("another-check"));
        // Had the foreign report been taken, the status would now be 3.
        QCOMPARE(m_check->viewModel()->checkStatus, qint64(1));
        QCOMPARE(m_check->tipButton()->text(), QStringLiteral("顾客正在确认"));

        // Expired codes keep their overlay when the customer scans again.
        report(2);
        for (ECOBBalanceCheckCollectionViewCell *cell : codes()) {
            QVERIFY(cell->refreshTipLabel()->isVisible());
            QCOMPARE(cell->refreshTipLabel()->property("plainText").toString(), QStringLiteral("二维码已过期\n点击刷新"));
        }
        report(1);
        QCOMPARE(m_check->tipButton()->text(), QStringLiteral("客户已扫描，待确认"));
        QVERIFY(codes().first()->refreshTipLabel()->isVisible());
        // A report without a status counts as waiting.
        QNNotificationCenter::defaultCenter().postNotificationName(ECOBBalanceCheckStatusNotificationKey, QVariant(),
                                                                   {{"checkToken", m_token}});
        // The status was 1 before this report, so 0 shows that the report was taken and not
        // skipped.
        QCOMPARE(m_check->viewModel()->checkStatus, qint64(0));
        QVERIFY(!m_outcome);
    }

    void tapOnACodeEndsTheCheck_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<int>("outcome"); // -1: the check stays
        QTest::newRow("waiting") << qint64(0) << -1;
        QTest::newRow("scanned") << qint64(1) << -1;
        // From here on a tap ends the check: expired and mismatch both give 1, a void trade gives
        // 3. Status 4 has no row because it ends the check without a tap.
        QTest::newRow("expired") << qint64(2) << 1;
        QTest::newRow("mismatch") << qint64(3) << 1;
        QTest::newRow("void trade") << qint64(5) << 3;
    }
    void tapOnACodeEndsTheCheck()
    {
        QFETCH(qint64, status);
        QFETCH(int, outcome);
        QVERIFY(openCheck());
        report(status);
        QN_SETTLE(codes().first());
        QN_TAP(codes().first());
        if (outcome < 0) {
            // Gives an outcome that arrives late the time to show up; checked straight after the
            // tap, its absence would prove little.
            QTest::qWait(50);
            QVERIFY(!m_outcome);
            QVERIFY(m_check->isPresented());
        } else {
            QTRY_VERIFY(m_outcome.has_value());
            QCOMPARE(*m_outcome, qint64(outcome));
        }
    }

    void agreedClosesAfterItsDelay()
    {
        QVERIFY(openCheck());
        // Fixed before the report, so that the delay is counted from a known moment: at 1199 ms
        // the check is still open, and 1 ms more makes the 1200 that closes it.
        QNClock::setFixed(1'800'000'000'000LL);
        report(4);
        QVERIFY(!m_check->cancelButton()->isVisible());
        // Agreement replaces the codes by a single entry that has a picture and no address to
        // encode.
        QCOMPARE(codes().size(), 1);
        QVERIFY(!m_check->viewModel()->qrCodeUrlList().first().image.isNull());
        QVERIFY(m_check->viewModel()->qrCodeUrlList().first().qrcodeUrl.isEmpty());
        QCOMPARE(m_check->tipButton()->text(), QStringLiteral("客户已确认，正在生成订单"));
        QNClock::advance(1199);
        // Real time passes here so that pending timers can run, while the fixed clock stays at
        // 1199.
        QTest::qWait(200);
        QVERIFY(!m_outcome);
        QNClock::advance(1);
        QTRY_VERIFY(m_outcome.has_value());
        QCOMPARE(*m_outcome, qint64(2));
    }

    void anotherChecksAgreementIsIgnored()
    {
        QVERIFY(openCheck());
        // A second check issued by the same gateway. It bypasses openCheck, so m_token still names
        // the check on screen.
        const QString other = m_harness.gateway()->service<SandboxPayQR>().openBalanceCheck(QStringLiteral("1"), QString()).value("checkToken").toString();
        QNClock::setFixed(1'800'000'000'000LL);
        report(4, QString(), other);
        // Well past the 1200 ms delay: an agreement taken by mistake would have ended the check
        // with outcome 2 by now. It would also have hidden the cancel button.
        QNClock::advance(5000);
        QTest::qWait(200);
        QVERIFY(!m_outcome);
        QVERIFY(m_check->cancelButton()->isVisible());
    }

    // The instruction carries no token: the check takes it as its own.
    void reportWithoutTokenIsTaken()
    {
        QVERIFY(openCheck());
        report(1, QString(), QString());
        QTRY_COMPARE(m_check->tipButton()->text(), QStringLiteral("客户已扫描，待确认"));
        report(2, QString(), QString());
        // Read from the view model's list and not from the cell; the tap below then ends the check
        // as in the expired row.
        QTRY_COMPARE(m_check->viewModel()->qrCodeUrlList().first().expireFailureText,
                     QStringLiteral("二维码已过期\n点击刷新"));
        QN_SETTLE(codes().first());
        QN_TAP(codes().first());
        QTRY_VERIFY(m_outcome.has_value());
        QCOMPARE(*m_outcome, qint64(1));
    }

    void cancelAsksFirst()
    {
        QVERIFY(openCheck());
        // The dimmed area closes nothing.
        QN_TAP(m_check, QPoint(10, 10));
        QVERIFY(m_check->isPresented());
        QN_SETTLE(m_check->cancelButton());
        QN_TAP(m_check->cancelButton());
        QTRY_VERIFY(ECOBCustomAlertController::lastPresented());
        ECOBCustomAlertController *confirm = ECOBCustomAlertController::lastPresented();
        // A tap near the corner of the confirmation, away from its buttons, must leave it open.
        QN_TAP(confirm, QPoint(5, 5));
        QVERIFY(ECOBCustomAlertController::lastPresented());
        QN_SETTLE(confirm->cancelButton());
        // Declining closes only the confirmation; no outcome is reported and later reports still
        // move the tip.
        QN_TAP(confirm->cancelButton());
        QTRY_VERIFY(!ECOBCustomAlertController::lastPresented());
        QVERIFY(!m_outcome);
        // The check goes on.
        report(1);
        QCOMPARE(m_check->tipButton()->text(), QStringLiteral("客户已扫描，待确认"));

        QN_SETTLE(m_check->cancelButton());
        QN_TAP(m_check->cancelButton());
        QTRY_VERIFY(ECOBCustomAlertController::lastPresented());
        // Fetched again because the first confirmation has been closed and its pointer must not be
        // reused.
        confirm = ECOBCustomAlertController::lastPresented();
        QN_SETTLE(confirm->confirmButton());
        QN_TAP(confirm->confirmButton());
        QTRY_VERIFY(m_outcome.has_value());
        // Only the confirm button reports the cancel, as outcome 0.
        QCOMPARE(*m_outcome, qint64(0));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc source has to be included
// after it.
QN_TEST_MAIN(tst_ECOBBalanceCheck)
#include "tst_ECOBBalanceCheck.moc"
