// The protection page on its own against the sandbox gateway: its texts per mode, the button
// and underline following the field, a wrong second factor storing nothing, and a right one
// storing the session, opening the store list and then announcing the sign-in once.

#include "QNTestMain.h"
#include "QNTestEvents.h"
#include "AMLoginRegisterViewModel.h"
#include "AMNetworkService.h"
#include "AMPasswordView.h"
#include "AMSafetyLoginVC.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSearchBar.h"
#include "PZToastOverlay.h"
#include "QNAccountManageRoutes.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxAccountServer.h"
#include "SecureStorage.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Destination = QNAccountManageRoutes::Destination;
} // namespace

// Each case starts from the state init() leaves and builds its own page through openPage();
// gateway, window and observer are set up once in initTestCase(). The route handler and the
// notification observer both append to m_steps, so the order of two separate mechanisms can be
// compared as one list.
class tst_AMSafetyLogin : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the harness is gone before the
    // temporary directory it was started with is removed.
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;
    QObject m_observer;
    // What happened, in order: "route" for the store list, "login" for the notification.
    QStringList m_steps;

    // Builds a fresh page as the root of a new navigation controller, which replaces the one in
    // m_nav. The phone is set before the view is loaded, and one round of event processing lets
    // posted work run before the caller asserts on labels and visibility.
    AMSafetyLoginVC *openPage(bool codeMode)
    {
        auto *page = new AMSafetyLoginVC(codeMode);
        page->setPhone(QString::fromLatin1(SandboxGateway::AccountFixture::ProtectedPhone));
        m_nav = new QNNavigationViewController(page);
        m_stage.setRoot(m_nav);
        page->loadViewIfNeeded();
        QCoreApplication::processEvents();
        return page;
    }

    static QLineEdit *field(AMSafetyLoginVC *page) { return page->passwordView()->passwordTextFiled()->searchTextFiled(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        // Only the store list is recorded; a route to another destination adds nothing to m_steps.
        // The handler captures this, so cleanupTestCase() has to put an empty one in its place.
        QNAccountManageRoutes::setHandlerForTesting([this](Destination d, QObject *) {
            if (d == Destination::StoreList)
                m_steps.append(QStringLiteral("route"));
        });
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QNAccountLoginNotificationName,
                                                          [this](const QNNotification &) { m_steps.append("login"); });
    }

    void cleanupTestCase()
    {
        QNAccountManageRoutes::setHandlerForTesting({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        m_gateway->clearBehaviours();
        // The failure cases assert that no user record exists, so one left by a successful sign-in
        // would make them fail.
        AMUserInfoModel::removeUserInfo();
        PZToastOverlay::removeAll(m_window);
        // Cleared last, so a step recorded during the resets above does not count for the next
        // case.
        m_steps.clear();
    }

    void textsAndInputState_data()
    {
        QTest::addColumn<bool>("codeMode");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("code") << true << "您已开启登录保护，还需输入「验证码」才能登录" << "请输入验证码";
        QTest::newRow("password") << false << "您已开启登录保护，还需输入「密码」才能登录" << "请输入密码";
    }

    void textsAndInputState()
    {
        QFETCH(bool, codeMode);
        QFETCH(QString, explanation);
        QFETCH(QString, placeholder);
        AMSafetyLoginVC *page = openPage(codeMode);
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("已开启安全保护"));
        QCOMPARE(page->subTitleLabel()->text(), explanation);
        QCOMPARE(field(page)->placeholderText(), placeholder);
        QCOMPARE(page->safeLoginBtn()->title(), QStringLiteral("安全登录"));
        // isVisibleTo(page) tells whether the widget would show if the page did, so the result
        // does not depend on the window being on screen. The send-code button belongs to code mode
        // only, which is why the flag itself is the expected value.
        QCOMPARE(page->passwordView()->sendVerificationCodeBtn()->isVisibleTo(page), codeMode);
        QVERIFY(!page->safeLoginBtn()->isUserInteractionEnabled());
        QVERIFY(!page->passwordView()->passwordLineV()->isVisibleTo(page));

        // One character is enough to enable the button and show the underline; the Backspace below
        // empties the field and must undo both.
        QN_TYPE(field(page), QStringLiteral("1"), false);
        QVERIFY(page->safeLoginBtn()->isUserInteractionEnabled());
        QVERIFY(page->passwordView()->passwordLineV()->isVisibleTo(page));
        QN_KEY(field(page), Qt::Key_Backspace);
        QVERIFY(!page->safeLoginBtn()->isUserInteractionEnabled());
        QVERIFY(!page->passwordView()->passwordLineV()->isVisibleTo(page));
    }

    // Both bodies carry errcode "0", so the request itself counts as a success and the failure has
    // to come from what the data lacks or holds.
    void unusableAnswerIsAFailedSignIn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no token or salt")
            << QByteArray(R"({"errcode":"0","errmsg":"success","data":{"wid":"10003","phone":"13800000003"}})");
        QTest::newRow("secrets that do not decrypt")
            << QByteArray(R"({"errcode":"0","errmsg":"success","data":{"wid":"10003","phone":"13800000003",)"
                          R"("token":"bm90LWNpcGhlcg","signSalt":"bm90LWNpcGhlcg","refreshToken":"bm90LWNpcGhlcg"}})");
    }

    void unusableAnswerIsAFailedSignIn()
    {
        QFETCH(QByteArray, body);
        SandboxGateway::Behaviour answer;
        answer.rawBody = body;
        m_gateway->setBehaviour(QStringLiteral("/manage/user/login"), answer);
        AMSafetyLoginVC *page = openPage(false);
        // The right password is typed, which leaves the replaced answer as the only cause of
        // failure.
        QN_TYPE(field(page), QString::fromLatin1(SandboxGateway::AccountFixture::Password), false);
        QN_TAP(page->safeLoginBtn());
        // The toast is awaited first: the checks below assert that nothing happened, and before
        // the answer is in they would hold without proving anything.
        QTRY_VERIFY_WITH_TIMEOUT(QNTestToast::shown(QStringLiteral("登录失败，请重试")), QNTestRunner::kPatienceMs);
        QVERIFY(m_steps.isEmpty());
        QVERIFY(!AMUserInfoModel::userInfo());
        QVERIFY(!platform::SecureStorage::instance().read(QString::fromLatin1(AMUserTokenKey)).has_value());
    }

    // Wrong and right password are tried on the same page, which shows that a refused attempt
    // leaves it usable.
    void secondStep()
    {
        AMSafetyLoginVC *page = openPage(false);
        QN_TYPE(field(page), QStringLiteral("wrong-pass"), false);
        QN_TAP(page->safeLoginBtn());
        QTRY_VERIFY_WITH_TIMEOUT(!PZToastOverlay::overlaysOn(m_window).isEmpty(), QNTestRunner::kPatienceMs);
        QVERIFY(m_steps.isEmpty());
        QVERIFY(!AMUserInfoModel::userInfo());
        // The toast takes the touches while it shows; the merchant goes on once it has gone.
        PZToastOverlay::removeAll(m_window);

        QN_TYPE(field(page), QString::fromLatin1(SandboxGateway::AccountFixture::Password));
        QN_TAP(page->safeLoginBtn());
        // The whole list is compared, so "login" before "route" never matches.
        QTRY_COMPARE_WITH_TIMEOUT(m_steps, (QStringList{"route", "login"}), QNTestRunner::kPatienceMs);
        const auto stored = AMUserInfoModel::userInfo();
        QVERIFY(stored);
        QCOMPARE(stored->phone, QString::fromLatin1(SandboxGateway::AccountFixture::ProtectedPhone));
        // The running session must know the account too, not just the stored record.
        QCOMPARE(QNNetworkGlobal::sharedInstance().wid(), QStringLiteral("10003"));
    }
};

QN_TEST_MAIN(tst_AMSafetyLogin)
#include "tst_AMSafetyLogin.moc"
