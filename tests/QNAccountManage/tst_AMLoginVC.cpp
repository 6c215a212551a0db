// The sign-in page driven like a merchant drives it, against the sandbox account server: the
// two modes and what each shows, the agreement tick gating the login button, the send-code
// button and its countdown, password and SMS sign-in (store list or creation wizard, one login
// notification, the page's events), refused sign-ins that store nothing, login protection, and
// the login button taking no second tap while a sign-in is on its way.

#include "QNTestMain.h"
#include "QNTestLines.h"
#include "SandboxAccountServer.h"
#include "QNTestEvents.h"
#include "AMAgreeOptionView.h"
#include "AMConfig.h"
#include "AMDeadtimeTimer.h"
#include "AMForgetPasswordVC.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginVC.h"
#include "AMNetworkService.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMRegistVC.h"
#include "AMSafetyLoginVC.h"
#include "AMStatisticsPoint.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZMenuBar.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkDomainModel.h"
#include "PZSearchBar.h"
#include "PZToastOverlay.h"
#include "QNAccountManageRoutes.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"

#include <QImage>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Destination = QNAccountManageRoutes::Destination;
// The cases count requests, hold answers and release them by these strings. They must match the
// path the page really asks for: a check such as count(route) == 0 would pass on a misspelt route
// and prove nothing.
const QString kLoginRoute = QStringLiteral("/manage/user/login");
const QString kCodeLoginRoute = QStringLiteral("/manage/user/loginByPhoneCode");
const QString kPhoneCodeRoute = QStringLiteral("/manage/user/getPhoneCode");
using QNTestSession::kSmsCode;


// Typing, focus and text checks go to the line edit inside the bar, not to the bar itself.
QLineEdit *field(PZSearchBar *bar) { return bar->searchTextFiled(); }
} // namespace

// One stage, gateway and window serve the whole run, while init() wipes what a case can leave
// behind and openPage() gives the case a new page. The event, route and notification records are
// filled by hooks set in initTestCase(), so a case just drives the page and then reads them.
class tst_AMLoginVC : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage and filled in initTestCase() once the stage has started; null before
    // that.
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    // Starts as the harness's own stack and is replaced by openPage(), so a case has to open its
    // page before it asks this for the top page.
    QNNavigationViewController *m_nav = nullptr;
    QObject m_observer;
    // The element ids of the statistics events in the order they arrive. Several cases compare the
    // whole list, so an extra event or a changed order fails them.
    QStringList m_events;
    // Where the page asked to go after signing in. The handler records the destination and opens
    // nothing, so the sign-in page stays on the stack and can still be inspected.
    QList<Destination> m_routes;
    // A count rather than a flag, so that a login announced twice shows up as 2.
    int m_loginNotifications = 0;

    // A fresh page as the root of a fresh stack; `sim` is the carrier's country code.
    AMLoginVC *openPage(const QString &sim = QString())
    {
        // Set before the page is built, so the page finds this value whenever it picks its mode.
        // The lambda keeps its own copy of `sim` because the provider stays installed after this
        // call returns.
        AMLoginVC::setCarrierCountryCodeProviderForTesting([sim] { return sim; });
        auto *page = new AMLoginVC;
        m_nav = new QNNavigationViewController(page);
        m_stage.setRoot(m_nav);
        page->loadViewIfNeeded();
        QCoreApplication::processEvents();
        // Events recorded while the page was opening are dropped, so a case sees just what its own
        // input caused.
        m_events.clear();
        return page;
    }

    // Flips the box rather than setting it: one call on a fresh page ticks it, a second call
    // unticks it.
    void tick(AMLoginVC *page) { QN_TAP(page->agreeOptionView()->agreeBtn()); }

    // Text replaces what the row holds, and an empty string clears it;
    // sendCodeButtonFollowsPhone() relies on this to see the button go back to disabled.
    void typePhone(AMLoginVC *page, const QString &phone)
    {
        QLineEdit *phoneField = field(page->phoneNumberView()->phoneTextFiled());
        QN_TYPE(phoneField, phone);
    }

    // The same row takes the password or the SMS code, depending on the page's mode.
    void typeSecret(AMLoginVC *page, const QString &secret)
    {
        QLineEdit *secretField = field(page->passwordView()->passwordTextFiled());
        QN_TYPE(secretField, secret);
    }

    // Index 0 is SMS sign-in and index 1 is password sign-in. The tap lands on the centre of the
    // item's rectangle, so the bar itself has to work out which item was hit.
    void tapMenu(AMLoginVC *page, int index)
    {
        QN_TAP(page->menuBar(), page->menuBar()->itemRect(index).center().toPoint());
    }

    QString sendTitle(AMLoginVC *page) const { return page->passwordView()->sendVerificationCodeBtn()->title(); }

private slots:
    // Qt Test skips the cases if a check fails here. The stage has to start first, since the
    // gateway, window and navigation pointers below are taken from it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
        // This hook and the route handler below capture `this` and are held outside the object, so
        // cleanupTestCase() swaps them for empty ones.
        AMStatisticsPoint::setEventObserverForTesting(
            [this](const QVariantMap &e) { m_events.append(e.value(QStringLiteral("elementid")).toString()); });
        QNAccountManageRoutes::setHandlerForTesting([this](Destination d, QObject *) { m_routes.append(d); });
        // Registered once for the whole run; init() sets the counter back to 0 between cases.
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QNAccountLoginNotificationName,
                                                          [this](const QNNotification &) { ++m_loginNotifications; });
    }

    // The hooks are emptied before the stage is torn down, so nothing that happens during the
    // teardown is recorded through them.
    void cleanupTestCase()
    {
        AMStatisticsPoint::setEventObserverForTesting({});
        QNAccountManageRoutes::setHandlerForTesting({});
        AMLoginVC::setCarrierCountryCodeProviderForTesting({});
        m_stage.finish();
    }

    // Qt Test runs this before each test function and again for each data row, so the rows of one
    // case do not see each other's accounts, requests or stored session.
    void init()
    {
        QVERIFY(m_stage.reset());
        // countdownAfterCodeRequest() pins the clock; without this a later case would run with
        // time standing still.
        QNClock::reset();
        // smsSignInOfNewAccount() registers its phone on the server. The reset makes that phone
        // new again, whatever order the cases run in.
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        // Request counts are compared with exact numbers, so requests from an earlier case must be
        // gone. Clearing the behaviours does the same for a held route left by a case that failed
        // halfway.
        m_gateway->clearReceived();
        m_gateway->clearBehaviours();
        // A stored session would break the checks that nothing was stored, and a stored phone
        // would prefill the row and enable the send-code button.
        QNUserDefaults::removeObjectForKey(QStringLiteral("AMUserInfoModel"));
        QNUserDefaults::removeObjectForKey(QStringLiteral("QNUserPhone"));
        // Toasts of the previous case must not answer for this one.
        PZToastOverlay::removeAll(m_window);
        // m_events is not cleared here because openPage() does it once the page has loaded.
        m_routes.clear();
        m_loginNotifications = 0;
    }

    void modeAtLoad_data()
    {
        QTest::addColumn<QString>("sim");
        QTest::addColumn<bool>("codeMode");
        QTest::newRow("no SIM: password") << QString() << false;
        QTest::newRow("carrier country code: SMS") << QStringLiteral("cn") << true;
    }
    void modeAtLoad()
    {
        QFETCH(QString, sim);
        QFETCH(bool, codeMode);
        AMLoginVC *page = openPage(sim);
        QCOMPARE(page->isVerificationCodeLogin(), codeMode);
        QCOMPARE(page->menuBar()->selectedIndex(), codeMode ? 0 : 1);
        // isHidden() tells whether the widget itself was hidden, while isVisible() also needs its
        // parents to be on screen. Checking both separates a wrong mode from a page that is not
        // showing.
        QCOMPARE(page->passwordView()->eyeBtn()->isHidden(), codeMode);
        QCOMPARE(page->passwordView()->sendVerificationCodeBtn()->isHidden(), !codeMode);
        QCOMPARE(field(page->passwordView()->passwordTextFiled())->placeholderText(),
                 codeMode ? QStringLiteral("请输入验证码") : QStringLiteral("请输入密码"));
        QVERIFY(page->menuBar()->isVisible());
        QVERIFY(page->loginBtn()->isVisible());
        QVERIFY(page->registBtn()->isVisible());
        // The divider and the forgot-password link come and go together: password mode shows both,
        // SMS mode neither.
        QCOMPARE(page->lineView()->isVisible(), !codeMode);
        QCOMPARE(page->forgetBtn()->isVisible(), !codeMode);
        QCOMPARE(page->passwordView()->eyeBtn()->isVisible(), !codeMode);
        // The registration agreement is named in SMS mode, the mode in which signing in can also
        // create an account (see smsSignInOfNewAccount()).
        QCOMPARE(page->agreeOptionView()->infoTextView()->toPlainText().contains(QStringLiteral("《注册协议》")), codeMode);
        // The register link: centred in SMS mode, left of the divider in password mode.
        const QRectF regist = page->registBtn()->frame();
        // With the divider's left edge at 200, the link has to end at 184, and anything strictly
        // between 183 and 185 passes. The tolerance covers rounding of the label's width.
        if (codeMode)
            QCOMPARE(regist.center().x(), page->width() / 2.0);
        else
            QVERIFY(qAbs(regist.right() - (page->lineView()->geometry().left() - 16.0)) < 1);
        // The login button is visible but takes no touches yet, since the agreement starts
        // unticked.
        QVERIFY(!page->loginBtn()->isUserInteractionEnabled());
        QVERIFY(QNNavigationViewController::prefersNavigationBarHidden(page));
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(page));
    }

    // The divider between the links: 0.5 wide and 16 high in E0E0E0, one device pixel across at a
    // device pixel ratio of 2.
    void dividerIsHalfPoint()
    {
        AMLoginVC *page = openPage(QString());
        QWidget *line = page->lineView();
        QVERIFY(line->isVisible());
        QCOMPARE(line->height(), 16);
        // QWidget sizes are whole numbers, so width() cannot tell 0.5 from 1. The case draws the
        // line at a ratio of 2 and measures the coloured stripe instead: 0.5 × 2 = 1 pixel.
        const QImage image = QNTestLines::drawn(line, 2);
        QCOMPARE(QNTestLines::thickness(image, QColor(0xE0, 0xE0, 0xE0)), 1);
    }

    void menuSwitchesModeAndClearsSecret()
    {
        AMLoginVC *page = openPage();
        typePhone(page, QStringLiteral("13800000001"));
        // The value does not matter as long as it is not empty; the mode change has to wipe it.
        typeSecret(page, QStringLiteral("abc"));
        tapMenu(page, 0);
        QVERIFY(page->isVerificationCodeLogin());
        QVERIFY(field(page->passwordView()->passwordTextFiled())->text().isEmpty());
        QCOMPARE(field(page->phoneNumberView()->phoneTextFiled())->text(), QStringLiteral("13800000001"));
        QVERIFY(page->agreeOptionView()->infoTextView()->toPlainText().endsWith(QStringLiteral("《注册协议》")));
        // The phone survived the switch, so the send-code button is usable at once, without the
        // number being typed again.
        QVERIFY(page->passwordView()->sendVerificationCodeBtn()->isEnabled());
        // Tapping the item already shown still resets the code field and closes the keyboard.
        typeSecret(page, QStringLiteral("1234"));
        // The selected index stays 0 here, so a page that reacted just to a change of index would
        // keep "1234".
        tapMenu(page, 0);
        QVERIFY(field(page->passwordView()->passwordTextFiled())->text().isEmpty());
        QVERIFY(!field(page->passwordView()->passwordTextFiled())->hasFocus());
        tapMenu(page, 1);
        QVERIFY(!page->isVerificationCodeLogin());
        // The full text is compared, which shows that the registration agreement was removed again
        // on the way back to password mode.
        QCOMPARE(page->agreeOptionView()->infoTextView()->toPlainText(),
                 QStringLiteral("阅读并同意《服务协议》《个人信息处理规则》"));
        QVERIFY(!page->forgetBtn()->isHidden());
    }

    void agreementGatesLogin()
    {
        AMLoginVC *page = openPage();
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone));
        typeSecret(page, QString::fromLatin1(SandboxGateway::AccountFixture::Password));
        // Phone and password are both valid, so the missing tick is the one thing that can stop
        // this sign-in.
        QN_TAP(page->loginBtn());
        QCoreApplication::processEvents();
        QVERIFY(!m_events.contains(QStringLiteral("clickLogin")));
        tick(page);
        QVERIFY(page->agreeOptionView()->agreeBtn()->isChecked());
        QVERIFY(page->loginBtn()->isUserInteractionEnabled());
        // Unticking has to close the button again; a gate that opened once and stayed open would
        // fail here.
        tick(page);
        QVERIFY(!page->loginBtn()->isUserInteractionEnabled());
        QN_TAP(page->loginBtn());
        QCoreApplication::processEvents();
        QCOMPARE(m_gateway->count(kLoginRoute), 0);
    }

    void sendCodeButtonFollowsPhone()
    {
        AMLoginVC *page = openPage(QStringLiteral("cn"));
        PZButton *send = page->passwordView()->sendVerificationCodeBtn();
        QVERIFY(!send->isEnabled());
        // Disabled: nothing a merchant can tap.
        QVERIFY(QNUserInput::whyUnreachable(send).contains(QStringLiteral("disabled")));
        QVERIFY(m_events.isEmpty());
        QCOMPARE(m_gateway->count(kPhoneCodeRoute), 0);
        // One digit is enough to enable the button: it follows whether the row is empty, not
        // whether the number is complete.
        typePhone(page, QStringLiteral("1"));
        QVERIFY(send->isEnabled());
        typePhone(page, QString());
        QVERIFY(!send->isEnabled());

        // A stored phone prefills the row and enables the button at once.
        QNUserDefaults::setStr(QStringLiteral("13800000001"), QStringLiteral("QNUserPhone"));
        // The phone was stored before this call because a new page reads it while loading. `send`
        // still points at the first page's button, so the new button is fetched from the new page.
        page = openPage(QStringLiteral("cn"));
        QCOMPARE(field(page->phoneNumberView()->phoneTextFiled())->text(), QStringLiteral("13800000001"));
        QVERIFY(page->passwordView()->sendVerificationCodeBtn()->isEnabled());
    }

    void countdownAfterCodeRequest()
    {
        // The countdown is worked out from QNClock, so pinning the clock before the request makes
        // the titles below exact, however long the test really takes.
        QNClock::setFixed(QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch());
        AMLoginVC *page = openPage(QStringLiteral("cn"));
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone));
        QN_TAP(page->passwordView()->sendVerificationCodeBtn());
        QTRY_VERIFY(m_events.contains(QStringLiteral("getCodeSuccess")));
        QCOMPARE(m_events.first(), QStringLiteral("getCode"));
        QVERIFY(page->timer()->timerIsRuning());
        QCOMPARE(sendTitle(page), QStringLiteral("58s后重新获取")); // 59 s away, read at once
        // 21 s later 38 s of the 59 remain, and the title reads one lower, as at the start: 58 −
        // 21 = 37. The tick is given by hand because moving the clock does not redraw the title.
        QNClock::advance(21'000);
        page->timer()->tickForTesting();
        QCOMPARE(sendTitle(page), QStringLiteral("37s后重新获取"));

        // Editing the phone during the countdown leaves the button alone, and a second tap
        // sends no second SMS.
        typePhone(page, QString());
        QCOMPARE(sendTitle(page), QStringLiteral("37s后重新获取"));
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone));
        QN_TAP(page->passwordView()->sendVerificationCodeBtn());
        QCoreApplication::processEvents();
        QCOMPARE(m_gateway->count(kPhoneCodeRoute), 1);

        // A mode change resets the title (checked before any event can deliver a tick); the
        // next tick shows the countdown again.
        page->updateUIWithIsVerificationCodeLogin(true);
        QCOMPARE(sendTitle(page), QStringLiteral("获取验证码"));
        page->timer()->tickForTesting();
        QCOMPARE(sendTitle(page), QStringLiteral("37s后重新获取"));

        // 21 + 38 = 59 s, exactly the deadline. The tick that finds no time left has to stop the
        // timer and bring back the plain title.
        QNClock::advance(38'000);
        page->timer()->tickForTesting();
        QVERIFY(!page->timer()->timerIsRuning());
        QCOMPARE(sendTitle(page), QStringLiteral("获取验证码"));
    }

    void passwordSignIn()
    {
        AMLoginVC *page = openPage();
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone));
        typeSecret(page, QString::fromLatin1(SandboxGateway::AccountFixture::Password));
        tick(page);
        QN_TAP(page->loginBtn());
        // The sign-in is asynchronous. QTRY_COMPARE keeps the event loop running until the
        // notification arrives or its timeout passes.
        QTRY_COMPARE(m_loginNotifications, 1);
        QCOMPARE(m_routes, QList<Destination>{Destination::StoreList});
        // No code was requested in this case, so the list holds the sign-in's events alone: the
        // tap, the request and the result.
        QCOMPARE(m_events, (QStringList{"clickLogin", "login", "loginSuccess"}));
        const auto stored = AMUserInfoModel::userInfo();
        QVERIFY(stored);
        QCOMPARE(stored->wid, QString::fromLatin1(SandboxGateway::AccountFixture::NormalWid));
        // Polled, because the loading indicator may still be up when the notification is counted.
        // Once it is gone the button has to work again, as the agreement is still ticked.
        QTRY_VERIFY(!page->isLoadingShown());
        QVERIFY(page->loginBtn()->isUserInteractionEnabled());
    }

    void smsSignInOfNewAccount()
    {
        AMLoginVC *page = openPage(QStringLiteral("cn"));
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::NewPhone));
        QN_TAP(page->passwordView()->sendVerificationCodeBtn());
        // The countdown starts after the code request has succeeded, so a running timer means the
        // server has a code to check against.
        QTRY_VERIFY(page->timer()->timerIsRuning());
        typeSecret(page, kSmsCode);
        tick(page);
        // Drops the events of the code request, so that the comparison below covers the sign-in
        // alone.
        m_events.clear();
        QN_TAP(page->loginBtn());
        QTRY_COMPARE(m_loginNotifications, 1);
        // An account created by this sign-in has no store yet and goes to the creation wizard,
        // where the existing account in passwordSignIn() goes to the store list.
        QCOMPARE(m_routes, QList<Destination>{Destination::CreationWizard});
        QCOMPARE(m_events, (QStringList{"clickLogin", "loginByPhoneCode", "codeRegisterSuccess"}));
        QVERIFY(AMUserInfoModel::userInfo());
        // QTRY_COMPARE stops as soon as the count reaches 1. Running the pending events and
        // comparing again catches a second notification queued behind the first.
        QCoreApplication::processEvents();
        QCOMPARE(m_loginNotifications, 1);
    }

    void refusedSignInStoresNothing_data()
    {
        QTest::addColumn<bool>("codeMode");
        QTest::addColumn<bool>("expireCodes");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("event");
        QTest::newRow("wrong password") << false << false << QStringLiteral("wrong-pass1") << QStringLiteral("账号或密码错误")
                                        << QStringLiteral("loginFailure");
        QTest::newRow("expired code") << true << true << kSmsCode << QStringLiteral("验证码已过期，请重新获取")
                                      << QStringLiteral("codeLoginFailure");
    }
    void refusedSignInStoresNothing()
    {
        QFETCH(bool, codeMode);
        QFETCH(bool, expireCodes);
        QFETCH(QString, secret);
        QFETCH(QString, message);
        QFETCH(QString, event);
        AMLoginVC *page = openPage(codeMode ? QStringLiteral("cn") : QString());
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone));
        // The code has to be issued before it can expire, so the request comes first and
        // expireSmsCodes() after it.
        if (codeMode) {
            QN_TAP(page->passwordView()->sendVerificationCodeBtn());
            QTRY_VERIFY(page->timer()->timerIsRuning());
        }
        if (expireCodes)
            m_gateway->service<SandboxAccountServer>().expireSmsCodes();
        typeSecret(page, secret);
        tick(page);
        QN_TAP(page->loginBtn());
        // The event and the toast are polled separately, so the case does not depend on which
        // comes first.
        QTRY_VERIFY(m_events.contains(event));
        QTRY_VERIFY(QNTestToast::shown(message));
        QVERIFY(!AMUserInfoModel::userInfo());
        // A refused sign-in must not remember the phone either, or the next page would open with
        // it filled in.
        QVERIFY(!QNUserDefaults::strForKey(QStringLiteral("QNUserPhone")));
        QVERIFY(m_routes.isEmpty());
        QCOMPARE(m_loginNotifications, 0);
        // The page and both fields stay as they were.
        QCOMPARE(field(page->passwordView()->passwordTextFiled())->text(), secret);
        // The button was locked while the request ran. A refusal has to unlock it so the merchant
        // can try again without ticking a second time.
        QVERIFY(page->loginBtn()->isUserInteractionEnabled());
    }

    void loginProtectionPushesProtectionPage_data()
    {
        QTest::addColumn<bool>("codeMode");
        QTest::newRow("password sign-in asks for a code") << false;
        QTest::newRow("SMS sign-in asks for the password") << true;
    }
    void loginProtectionPushesProtectionPage()
    {
        QFETCH(bool, codeMode);
        AMLoginVC *page = openPage(codeMode ? QStringLiteral("cn") : QString());
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::ProtectedPhone));
        if (codeMode) {
            QN_TAP(page->passwordView()->sendVerificationCodeBtn());
            QTRY_VERIFY(page->timer()->timerIsRuning());
        }
        typeSecret(page, codeMode ? kSmsCode : QString::fromLatin1(SandboxGateway::AccountFixture::Password));
        tick(page);
        QN_TAP(page->loginBtn());
        QTRY_VERIFY(qobject_cast<AMSafetyLoginVC *>(m_nav->topViewController()));
        auto *safety = qobject_cast<AMSafetyLoginVC *>(m_nav->topViewController());
        // The second page asks for whichever proof the first did not: after a password it wants a
        // code, after a code it wants the password.
        QCOMPARE(safety->isVerificationCodeLogin(), !codeMode);
        QCOMPARE(m_loginNotifications, 0);
        QVERIFY(m_routes.isEmpty());
        QVERIFY(!AMUserInfoModel::userInfo());
        // The server's answer is kept as pending in the page's view model and is not stored, so
        // leaving the protection page leaves nobody signed in.
        QVERIFY(page->loginViewModel()->hasPendingSession());
        // The first step is recorded as a success although the sign-in is not finished; the
        // notification and the route wait for the second step.
        QVERIFY(m_events.contains(codeMode ? QStringLiteral("codeLoginSuccess") : QStringLiteral("loginSuccess")));
    }

    void protectionPageFinishesSignIn()
    {
        AMLoginVC *page = openPage();
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::ProtectedPhone));
        typeSecret(page, QString::fromLatin1(SandboxGateway::AccountFixture::Password));
        tick(page);
        QN_TAP(page->loginBtn());
        QTRY_VERIFY(qobject_cast<AMSafetyLoginVC *>(m_nav->topViewController()));
        auto *safety = qobject_cast<AMSafetyLoginVC *>(m_nav->topViewController());
        // The page is on top of the stack before its slide-in ends; the checks and taps below wait
        // until it has come to rest.
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        QCOMPARE(safety->tipLabel()->text(), QStringLiteral("您已开启登录保护，还需输入「验证码」才能登录"));
        // The phone is carried over from the first page, so the merchant does not type it again.
        QCOMPARE(field(safety->phoneNumberView()->phoneTextFiled())->text(),
                 QString::fromLatin1(SandboxGateway::AccountFixture::ProtectedPhone));
        QVERIFY(safety->viewModel()->completesProtection());
        QVERIFY(safety->loginBtn()->isVisible());
        QVERIFY(safety->passwordView()->sendVerificationCodeBtn()->isVisible());

        // A wrong code is refused and still stores nothing.
        QN_TAP(safety->passwordView()->sendVerificationCodeBtn());
        QTRY_VERIFY(safety->timer()->timerIsRuning());
        QLineEdit *code = field(safety->passwordView()->passwordTextFiled());
        // This must differ from kSmsCode, or the step meant to be refused would complete the
        // sign-in.
        QN_TYPE(code, QStringLiteral("000000"), false);
        QN_TAP(safety->loginBtn());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("验证码错误")));
        QVERIFY(!AMUserInfoModel::userInfo());
        // The toast takes the touches while it shows; the merchant goes on once it has gone.
        PZToastOverlay::removeAll(m_window);

        QN_TYPE(code, kSmsCode);
        QN_TAP(safety->loginBtn());
        // The count was 0 after the password step and has to end at 1, so both steps together
        // announce one login.
        QTRY_COMPARE(m_loginNotifications, 1);
        QCOMPARE(m_routes, QList<Destination>{Destination::StoreList});
        const auto stored = AMUserInfoModel::userInfo();
        QVERIFY(stored);
        QCOMPARE(stored->phone, QString::fromLatin1(SandboxGateway::AccountFixture::ProtectedPhone));
    }

    void bottomLinksPushTheirPages()
    {
        AMLoginVC *page = openPage();
        QN_TAP(page->forgetBtn());
        // Checked without waiting: the push changes the top page at once and only the animation
        // takes time. The case lets that animation end before popping.
        QVERIFY(qobject_cast<AMForgetPasswordVC *>(m_nav->topViewController()));
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        m_nav->popViewControllerAnimated(false);
        QTRY_COMPARE(m_nav->topViewController(), page);
        QN_TAP(page->registBtn());
        QVERIFY(qobject_cast<AMRegistVC *>(m_nav->topViewController()));
    }

    // The page gone while its sign-in is on its way: its end cancels the request (the key pair's
    // or the sign-in's), and the cancellation still reaches the page's completion, which records
    // the failed result; no toast, no session, no next page and no login notification.
    void signInAnswerAfterThePageIsGone_data()
    {
        QTest::addColumn<bool>("codeMode");
        QTest::addColumn<QString>("heldRoute");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("password, sign-in held")
            << false << kLoginRoute << QStringList{"clickLogin", "login", "loginFailure"};
        // Password sign-in fetches a key pair before it sends the sign-in itself. "login" is
        // expected in this row too, so it is recorded before the key pair has arrived.
        QTest::newRow("password, key pair held")
            << false << QStringLiteral("/manage/exceedAuthority/getKeyPair") << QStringList{"clickLogin", "login", "loginFailure"};
        QTest::newRow("SMS, sign-in held")
            << true << kCodeLoginRoute << QStringList{"clickLogin", "loginByPhoneCode", "codeLoginFailure"};
    }

    void signInAnswerAfterThePageIsGone()
    {
        QFETCH(bool, codeMode);
        QFETCH(QString, heldRoute);
        QFETCH(QStringList, events);
        AMLoginVC *page = openPage(codeMode ? QStringLiteral("cn") : QString());
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone));
        if (codeMode) {
            QN_TAP(page->passwordView()->sendVerificationCodeBtn());
            QTRY_VERIFY(page->timer()->timerIsRuning());
            typeSecret(page, kSmsCode);
        } else {
            typeSecret(page, QString::fromLatin1(SandboxGateway::AccountFixture::Password));
        }
        tick(page);
        m_events.clear();
        // The check at the end looks for a toast of whatever text, so one left by the code request
        // would fail it.
        QNTestToast::clearAll();
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        // The hold is set after the code request has finished and just before the tap, so that it
        // catches this sign-in alone.
        m_gateway->setBehaviour(heldRoute, hold);
        QN_TAP(page->loginBtn());
        // Waits until the request has reached the gateway. Removing the page sooner would test a
        // sign-in that was not yet on its way.
        QTRY_COMPARE(m_gateway->heldCount(heldRoute), 1);
        m_stage.setRoot(new QWidget);
        // Deferred deletions are delivered here explicitly, because processEvents() does not run
        // them. From this line on `page` is gone and must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The failure event arrives while the answer is still held, which shows that it comes from
        // the cancellation and not from a reply.
        QTRY_COMPARE(m_events, events);
        // Now the late answer is let go. Once no transfer is running, the second comparison shows
        // that it added no event.
        m_gateway->release(heldRoute);
        m_gateway->setBehaviour(heldRoute, SandboxGateway::Behaviour());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(m_events, events);
        QVERIFY(!QNTestToast::shown());
        QCOMPARE(m_loginNotifications, 0);
        QVERIFY(m_routes.isEmpty());
        QVERIFY(!AMUserInfoModel::userInfo());
    }

    void secondTapWhileSigningInSendsNothing()
    {
        AMLoginVC *page = openPage();
        typePhone(page, QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone));
        typeSecret(page, QString::fromLatin1(SandboxGateway::AccountFixture::Password));
        tick(page);
        QN_TAP(page->loginBtn());
        // Checked straight after the tap, with no waiting: the page has to lock itself before
        // control returns, or a quick second tap could slip through.
        QVERIFY(page->isSigningIn());
        QVERIFY(!page->loginBtn()->isUserInteractionEnabled());
        QN_TAP(page->loginBtn());
        // Unticking and ticking again does not reopen the button mid-flight.
        tick(page);
        // The second flip leaves the box ticked again, so the last check of this case can expect
        // the button to reopen when the sign-in ends.
        tick(page);
        QVERIFY(!page->loginBtn()->isUserInteractionEnabled());
        QTRY_COMPARE(m_loginNotifications, 1);
        // Both counts are read after the sign-in has ended: the extra tap added neither a request
        // nor a click event.
        QCOMPARE(m_gateway->count(kLoginRoute), 1);
        QCOMPARE(m_events.count(QStringLiteral("clickLogin")), 1);
        QVERIFY(page->loginBtn()->isUserInteractionEnabled());
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the .moc include after this line is
// needed for its meta-object code to be compiled in; its name has to follow the name of the source
// file.
QN_TEST_MAIN(tst_AMLoginVC)
#include "tst_AMLoginVC.moc"
