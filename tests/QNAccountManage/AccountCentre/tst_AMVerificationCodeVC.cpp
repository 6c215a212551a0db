// The password page of the account centre against the sandbox gateway: its title from the
// stored record, the code sent to the signed-in phone with its countdown, an empty code refused
// without a request, and a checked code leading to the new-password page.

#include "QNTestMain.h"
#include "AMChangePasswordVC.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMNetworkService.h"
#include "AMPasswordView.h"
#include "AMVerificationCodeVC.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZNetworkDomainManager.h"
#include "PZSearchBar.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "SandboxAccountServer.h"
#include "SandboxGateway.h"

#include <QDateTime>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kCodeRoute = QStringLiteral("/manage/user/getPhoneCode");
const QString kVerifyRoute = QStringLiteral("/manage/user/verifyCode");
} // namespace

// The tests push the page directly, without going through the account page, and steer time through
// QNClock rather than waiting for it. Sending a code gives the view model a message id and starts
// the countdown; the next button then sends the typed code for checking, and success passes phone,
// code and id on to the new-password page. A test that depends on a sent code waits for the timer
// to run first.
class tst_AMVerificationCodeVC : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Destroyed before m_dir, which is declared above it, so the directory is still there while
    // the stage goes down.
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    // Replaces the whole record. hasPassword decides between the two titles, so it has to be
    // stored before the page opens.
    static void storeUser(bool hasPassword)
    {
        QVERIFY(QNUserDefaults::setDict({{"phone", "13800000001"}, {"countryCode", "0086"}, {"wid", "10001"},
                                         {"isSetPassword", hasPassword}},
                                        QString::fromLatin1(AMUserInfoModelKey)));
    }

    // Returns once the next button can be seen. The lambda takes the bare return of a failed wait,
    // so even then the page comes back, with the failure recorded.
    AMVerificationCodeVC *openPage()
    {
        auto *page = m_stage.push(new AMVerificationCodeVC());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(page->nextBtn() && page->nextBtn()->isVisible(), QNTestRunner::kPatienceMs); }();
        return page;
    }

    // Walks from the page through its code view to the line edit without null checks, so the page
    // should come from openPage(), which has waited for it to be built.
    static QLineEdit *codeField(AMVerificationCodeVC *page)
    {
        return page->verificationCodeView()->passwordTextFiled()->searchTextFiled();
    }
    static PZButton *send(AMVerificationCodeVC *page) { return page->verificationCodeView()->sendVerificationCodeBtn(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        PZAnimationClock::setInstant(true);
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        // The countdown tests stop the clock at a fixed time and move it by hand. Without this the
        // next test would start with their time.
        QNClock::reset();
        // Every test has to start with no code sent: checkBeforeAnyCodeIsSent() expects the server
        // to ask for one first.
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        storeUser(true);
    }

    void titleFollowsThePassword_data()
    {
        QTest::addColumn<bool>("hasPassword");
        QTest::addColumn<QString>("title");
        QTest::newRow("password set") << true << "修改密码";
        QTest::newRow("no password yet") << false << "设置密码";
    }

    void titleFollowsThePassword()
    {
        QFETCH(bool, hasPassword);
        QFETCH(QString, title);
        storeUser(hasPassword);
        AMVerificationCodeVC *page = openPage();
        QCOMPARE(page->windowTitle(), title);
        QCOMPARE(send(page)->title(), QStringLiteral("获取验证码"));
        // Ready at once: brand-coloured and tappable, the code field holding the keyboard.
        QCOMPARE(send(page)->titleColor(UIControlState::normal).value_or(QColor()), UIColor_PZ::brandColor());
        QVERIFY(send(page)->isEnabled());
        // Focus may arrive only after the page is shown, so it is waited for and not read at once.
        QTRY_VERIFY_WITH_TIMEOUT(codeField(page)->hasFocus(), QNTestRunner::kPatienceMs);
    }

    void countdown_data()
    {
        // A whole number of seconds left reads one lower: thirty seconds in, 29 are left and the
        // title says 28. With a fraction the part after the point is dropped, so 58.5 left reads
        // 58 and half a second reads 0.
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("grey"); // 9E9E9E while counting, else the brand colour
        // 59 seconds from the send, whole seconds left cut down.
        QTest::newRow("at once") << qint64(0) << "58s后重新获取" << true;
        QTest::newRow("half a second") << qint64(500) << "58s后重新获取" << true;
        QTest::newRow("thirty seconds") << qint64(30'000) << "28s后重新获取" << true;
        QTest::newRow("last tick") << qint64(58'500) << "0s后重新获取" << true;
        // The deadline itself counts as passed: at exactly 59 seconds the first title and the
        // brand colour are back.
        QTest::newRow("deadline passed") << qint64(59'000) << "获取验证码" << false;
    }

    void countdown()
    {
        QFETCH(qint64, elapsedMs);
        QFETCH(QString, title);
        // The clock is stopped before the tap, so the deadline falls at exactly 09:00:59 and does
        // not depend on how long the request takes.
        QNClock::setFixed(QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch());
        AMVerificationCodeVC *page = openPage();
        QN_TAP(send(page));
        // The countdown begins when the send has succeeded. Moving the clock before that would
        // move the deadline along with it.
        QTRY_VERIFY_WITH_TIMEOUT(page->timer()->timerIsRuning(), QNTestRunner::kPatienceMs);
        // The code goes to the signed-in user's phone, of the password kind.
        const QJsonObject sent = m_gateway->lastParam(kCodeRoute);
        QCOMPARE(sent.value(QStringLiteral("phone")).toString(), QStringLiteral("13800000001"));
        QCOMPARE(sent.value(QStringLiteral("type")).toInteger(), 0);
        QNClock::advance(elapsedMs);
        // Moving the clock does not redraw the title; this tick makes the timer compare its
        // deadline with the new time.
        page->timer()->tickForTesting();
        QCOMPARE(send(page)->title(), title);
        QFETCH(bool, grey);
        QCOMPARE(send(page)->titleColor(UIControlState::normal).value_or(QColor()),
                 grey ? QColor(0x9E, 0x9E, 0x9E) : UIColor_PZ::brandColor());
        QCOMPARE(send(page)->titleFont(), UIFont_PZ::barndMediumFont(14));
        // The countdown leaves the button tappable.
        QVERIFY(send(page)->isEnabled());
    }

    // The button stays tappable while it counts: a tap texts a new code, and its success
    // counts the 59 seconds again from then.
    void sendDuringTheCountdownRestartsIt()
    {
        QNClock::setFixed(QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch());
        AMVerificationCodeVC *page = openPage();
        QN_TAP(send(page));
        QTRY_VERIFY_WITH_TIMEOUT(page->timer()->timerIsRuning(), QNTestRunner::kPatienceMs);
        // The count and the message id of the first send are kept, so the second can be recognised
        // by what changes.
        const int sent = m_gateway->count(kCodeRoute);
        const QString firstMsgId = page->viewModel()->msgId();
        QNClock::advance(30'000);
        page->timer()->tickForTesting();
        QCOMPARE(send(page)->title(), QStringLiteral("28s后重新获取"));
        QN_TAP(send(page));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCodeRoute), sent + 1, QNTestRunner::kPatienceMs);
        // The request count rises before the answer is handled. A new message id shows that the
        // second success has arrived, and the restarted countdown can be read.
        QTRY_VERIFY_WITH_TIMEOUT(page->viewModel()->msgId() != firstMsgId, QNTestRunner::kPatienceMs);
        QCOMPARE(send(page)->title(), QStringLiteral("58s后重新获取"));
        // The new deadline runs from the second send: sent at 09:00:30, it ends at 09:01:29, not
        // at the first 09:00:59.
        QCOMPARE(page->timer()->deadTime(), QNClock::now().addSecs(59));
        // Now 88.5 seconds after the first send and 58.5 after the second. Under the old deadline
        // the countdown would be long over; under the new one it shows its last second.
        QNClock::advance(58'500);
        page->timer()->tickForTesting();
        QCOMPARE(send(page)->title(), QStringLiteral("0s后重新获取"));
    }

    void emptyCodeIsRefusedWithoutARequest()
    {
        AMVerificationCodeVC *page = openPage();
        QN_TAP(page->nextBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("请输入验证码")));
        // The empty code is caught on the page itself, so the server sees no check at all.
        QCOMPARE(m_gateway->count(kVerifyRoute), 0);
        QCOMPARE(m_stage.navigation()->topViewController(), page);
    }

    void checkedCodeLeadsToTheNewPassword()
    {
        AMVerificationCodeVC *page = openPage();
        QN_TAP(send(page));
        QTRY_VERIFY_WITH_TIMEOUT(page->timer()->timerIsRuning(), QNTestRunner::kPatienceMs);
        // Read before the page is left, to compare with the id handed to the next page. The code
        // was sent under this id, so the two must travel together.
        const QString msgId = page->viewModel()->msgId();
        QVERIFY(!msgId.isEmpty());
        QN_TYPE(codeField(page), QNTestSession::kSmsCode);
        QN_TAP(page->nextBtn());
        AMChangePasswordVC *change = nullptr;
        // The assignment sits inside the condition, so change holds the page as soon as the cast
        // succeeds and can be used below.
        QTRY_VERIFY_WITH_TIMEOUT((change = qobject_cast<AMChangePasswordVC *>(m_stage.navigation()->topViewController())),
                                 QNTestRunner::kPatienceMs);
        QCOMPARE(change->phone(), QStringLiteral("13800000001"));
        QCOMPARE(change->verifyCode(), QNTestSession::kSmsCode);
        QCOMPARE(change->msgId(), msgId);
    }

    // Before any code was sent the check goes out without a message id, of the password kind,
    // and the server's refusal is told; the page and the typed code stay.
    void checkBeforeAnyCodeIsSent()
    {
        AMVerificationCodeVC *page = openPage();
        QN_TYPE(codeField(page), QNTestSession::kSmsCode);
        QN_TAP(page->nextBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("请先获取验证码")));
        QCOMPARE(m_gateway->count(kVerifyRoute), 1);
        const QJsonObject sent = m_gateway->lastParam(kVerifyRoute);
        QVERIFY(!sent.contains(QStringLiteral("msgId")));
        // The default of -1 keeps a missing type from passing as 0.
        QCOMPARE(sent.value(QStringLiteral("type")).toInteger(-1), 0);
        QCOMPARE(sent.value(QStringLiteral("phone")).toString(), QStringLiteral("13800000001"));
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        QCOMPARE(codeField(page)->text(), QNTestSession::kSmsCode);
    }

    void wrongCodeStays()
    {
        AMVerificationCodeVC *page = openPage();
        QN_TAP(send(page));
        QTRY_VERIFY_WITH_TIMEOUT(page->timer()->timerIsRuning(), QNTestRunner::kPatienceMs);
        // A real code is asked for first, so the refusal is about the code typed and not about
        // none having been sent. The value must differ from kSmsCode.
        QN_TYPE(codeField(page), QStringLiteral("000000"));
        QN_TAP(page->nextBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("验证码错误")));
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        // The refused code stays in the field, where the user can correct it.
        QCOMPARE(codeField(page)->text(), QStringLiteral("000000"));
    }
};

QN_TEST_MAIN(tst_AMVerificationCodeVC)
#include "tst_AMVerificationCodeVC.moc"
