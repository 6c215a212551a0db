// Password reset end to end against the sandbox account server: the send-code button's rules
// and countdown titles, verifying the code and opening the new-password page with phone, code
// and message id, the new password accepted by the server (toast, back to the root page) and
// refusals shown where the page stays as it was.

#include "QNTestMain.h"
#include "SandboxAccountServer.h"
#include "QNTestEvents.h"
#include "AMChangePasswordVC.h"
#include "AMDeadtimeTimer.h"
#include "AMForgetPasswordVC.h"
#include "AMLoginRegisterViewModel.h"
#include "AMNetworkService.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkDomainModel.h"
#include "PZSearchBar.h"
#include "PZToastOverlay.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The number must belong to an account the sandbox server knows, because the reset test reads that
// account's password back.
const QString kPhone = QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone);
using QNTestSession::kSmsCode;


// Replaces what the field holds instead of adding to it; an empty text clears the field, which the
// send button and countdown tests rely on.
void retype(QLineEdit *field, const QString &text)
{
    QN_TYPE(field, text);
}
} // namespace

// The stage, window and gateway are shared by the whole run, while init() clears the state a case
// leaves behind and openPage() builds a new page stack.
class tst_AMForgetPassword : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, which keeps the temporary directory in
    // place for as long as the harness exists.
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;
    QWidget *m_root = nullptr;

    // Replaces the whole navigation stack, so m_nav and m_root change with it and a page from an
    // earlier call must no longer be used. Pending events are processed before returning, so the
    // caller starts with a page that has handled its first ones.
    AMForgetPasswordVC *openPage()
    {
        m_root = new QNBaseViewController;
        m_nav = new QNNavigationViewController(m_root);
        m_stage.setRoot(m_nav);
        auto *page = new AMForgetPasswordVC;
        m_nav->pushViewController(page, false);
        QCoreApplication::processEvents();
        return page;
    }

    QLineEdit *phoneField(AMForgetPasswordVC *page) const
    {
        return page->phoneNumberView()->phoneTextFiled()->searchTextFiled();
    }
    QLineEdit *codeField(AMForgetPasswordVC *page) const
    {
        // The code is typed into the field that this view exposes under a password name.
        return page->verificationCodeView()->passwordTextFiled()->searchTextFiled();
    }
    PZButton *send(AMForgetPasswordVC *page) const { return page->verificationCodeView()->sendVerificationCodeBtn(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The harness must be started before its gateway, window and navigation are fetched below.
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Qt Test runs this before every data row too, so rows of one test cannot affect each other. A
    // leftover phone would prefill the field, and a leftover user record would change the title of
    // the new-password page.
    void init()
    {
        QVERIFY(m_stage.reset());
        // countdownTitles() leaves the clock fixed, so it is released here for the next case.
        QNClock::reset();
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        m_gateway->clearReceived();
        QNUserDefaults::removeObjectForKey(QStringLiteral("QNUserPhone"));
        // Toasts of the previous case must not answer for this one.
        PZToastOverlay::removeAll(m_window);
        QNUserDefaults::removeObjectForKey(QStringLiteral("AMUserInfoModel"));
    }

    // One character is enough to enable the button; the number is not checked for completeness at
    // this stage. A stored phone fills the field when the page opens and enables the button
    // without typing.
    void sendButtonFollowsPhone()
    {
        AMForgetPasswordVC *page = openPage();
        QCOMPARE(m_nav->topViewController()->windowTitle(), QStringLiteral("忘记密码"));
        QVERIFY(page->phoneNumberView()->isVisible());
        QVERIFY(page->verificationCodeView()->isVisible());
        QVERIFY(page->nextBtn()->isVisible());
        QVERIFY(page->verificationCodeView()->titleLabel()->isVisible());
        QVERIFY(!send(page)->isEnabled());
        retype(phoneField(page), QStringLiteral("1"));
        QVERIFY(send(page)->isEnabled());
        retype(phoneField(page), QString());
        QVERIFY(!send(page)->isEnabled());

        QNUserDefaults::setStr(kPhone, QStringLiteral("QNUserPhone"));
        page = openPage();
        QCOMPARE(phoneField(page)->text(), kPhone);
        QVERIFY(send(page)->isEnabled());
    }

    void countdownTitles()
    {
        // With the clock fixed, the remaining seconds cannot change while the test waits for the
        // reply, so the exact title can be compared.
        QNClock::setFixed(QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch());
        AMForgetPasswordVC *page = openPage();
        retype(phoneField(page), kPhone);
        QN_TAP(send(page));
        QTRY_VERIFY(page->timer()->timerIsRuning());
        QCOMPARE(send(page)->title(), QStringLiteral("58s后重新获取")); // 59 s away, read at once
        QVERIFY(!page->viewModel()->msgId().isEmpty());
        // Clearing the phone during the countdown changes neither state nor title.
        retype(phoneField(page), QString());
        QVERIFY(send(page)->isEnabled());
        QCOMPARE(send(page)->title(), QStringLiteral("58s后重新获取"));
        QNClock::advance(59'000);
        // Runs the countdown step by hand after the clock has moved 59 seconds, so the test need
        // not wait for a real tick.
        page->timer()->tickForTesting();
        QCOMPARE(send(page)->title(), QStringLiteral("重新获取"));
        // After the countdown has ended, editing the phone brings back the first-time title;
        // during it, the edit above left the title alone.
        retype(phoneField(page), kPhone);
        QCOMPARE(send(page)->title(), QStringLiteral("获取验证码"));
    }

    // The title depends on the stored user record: one with isSetPassword true gives the change
    // title, and no record gives the set title.
    void resetEndToEnd_data()
    {
        QTest::addColumn<bool>("hasPassword");
        QTest::addColumn<QString>("title");
        QTest::newRow("account with a password") << true << QStringLiteral("修改密码");
        QTest::newRow("no stored record") << false << QStringLiteral("设置密码");
    }
    void resetEndToEnd()
    {
        QFETCH(bool, hasPassword);
        QFETCH(QString, title);
        if (hasPassword)
            QNUserDefaults::setObject(QVariantMap{{"wid", "10001"}, {"phone", kPhone}, {"isSetPassword", true}},
                                      QStringLiteral("AMUserInfoModel"));
        AMForgetPasswordVC *page = openPage();
        retype(phoneField(page), kPhone);
        QN_TAP(send(page));
        // The running timer is the sign that the code was sent, so the message id read next
        // belongs to this request.
        QTRY_VERIFY(page->timer()->timerIsRuning());
        const QString msgId = page->viewModel()->msgId();
        retype(codeField(page), kSmsCode);
        QN_TAP(page->nextBtn());
        QTRY_VERIFY(qobject_cast<AMChangePasswordVC *>(m_nav->topViewController()));
        auto *change = qobject_cast<AMChangePasswordVC *>(m_nav->topViewController());
        // Phone, code and message id must arrive together and unchanged, since the new page has no
        // fields of its own for them in this flow.
        QCOMPARE(change->phone(), kPhone);
        QCOMPARE(change->verifyCode(), kSmsCode);
        QCOMPARE(change->msgId(), msgId);
        QCOMPARE(change->windowTitle(), title);
        QTRY_VERIFY(change->finishBtn()->isVisible());
        QVERIFY(change->passwordTextFiled()->isVisible());

        QCOMPARE(change->passwordTextFiled()->echoMode(), QLineEdit::Password);
        QN_SETTLE(change->eyeSurePassword());
        QN_TAP(change->eyeSurePassword());
        QCOMPARE(change->passwordTextFiled()->echoMode(), QLineEdit::Normal);

        retype(change->passwordTextFiled(), QStringLiteral("NewPassw0rd"));
        QN_TAP(change->finishBtn());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("重置成功")));
        QTRY_COMPARE(m_nav->topViewController(), m_root);
        // Asks the server itself, so a success toast without a stored password would not pass. An
        // account without a password gives an empty optional and fails the comparison.
        QCOMPARE(m_gateway->service<SandboxAccountServer>().password(kPhone), std::optional<QString>(QStringLiteral("NewPassw0rd")));
    }

    // The rows stop the flow at different points: no code entered, a code that does not match, and
    // a code entered without one having been requested.
    void refusalsKeepThePage_data()
    {
        QTest::addColumn<bool>("sendFirst");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message"); // empty: whatever the server says
        QTest::newRow("empty code: no request") << true << QString() << QStringLiteral("请输入验证码");
        QTest::newRow("wrong code") << true << QStringLiteral("000000") << QStringLiteral("验证码错误");
        QTest::newRow("no code sent yet") << false << kSmsCode << QString();
    }
    void refusalsKeepThePage()
    {
        QFETCH(bool, sendFirst);
        QFETCH(QString, code);
        QFETCH(QString, message);
        AMForgetPasswordVC *page = openPage();
        retype(phoneField(page), kPhone);
        if (sendFirst) {
            QN_TAP(send(page));
            QTRY_VERIFY(page->timer()->timerIsRuning());
        }
        if (!code.isEmpty())
            retype(codeField(page), code);
        QN_TAP(page->nextBtn());
        // Waiting for the toast proves that the refusal has been handled; checking the page
        // earlier would pass simply because nothing had happened yet.
        QTRY_VERIFY(QNTestToast::shown(message));
        // Lets queued events run, so a page change already posted would show up in the next check.
        QCoreApplication::processEvents();
        QCOMPARE(m_nav->topViewController(), page);
        // The input must survive the refusal so that the user can correct it; in the first row
        // that means the code field is still empty.
        QCOMPARE(codeField(page)->text(), code);
        QCOMPARE(phoneField(page)->text(), kPhone);
    }
};

QN_TEST_MAIN(tst_AMForgetPassword)
#include "tst_AMForgetPassword.moc"
