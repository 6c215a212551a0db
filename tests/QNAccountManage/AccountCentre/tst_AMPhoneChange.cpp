// The phone change against the sandbox gateway, as a user goes: my account → "手机号管理" →
// "修改手机号" → the old phone's code → the new phone and its code → a password → signed out,
// the account now named by the new phone. A change carrying the old phone's code is refused,
// and so is a password the rule refuses; both leave the user signed in. A change whose answer is
// lost (held past the time-out, cut short, reset, a 502 after it) is made once.

#include "QNTestMain.h"
#include "QNClock.h"
#include "AMBindNewPhoneNumberVC.h"
#include "AMCancelAccountResultVC.h"
#include "AMCancelAccountVC.h"
#include "AMCheckUserPhoneNumberVC.h"
#include "AMCodeFormVC.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMNetworkService.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberManageVC.h"
#include "AMPhoneNumberView.h"
#include "AMSetNewPasswordVC.h"
#include "AMUserInfoVC.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZNetworkDomainManager.h"
#include "PZSearchBar.h"
#include "QNAccountManageAccountCentreRegistration.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestLostAnswer.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxAccountServer.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kOldPhone = QStringLiteral("13800000001");
const QString kNewPhone = QStringLiteral("13800000010");
const QString kModifyRoute = QStringLiteral("/manage/user/modifyPhone");
} // namespace

class tst_AMPhoneChange : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QObject m_observer;
    int m_logouts = 0;

    template<class T>
    T *waitForTop()
    {
        T *page = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<T *>(m_stage.navigation()->topViewController()))
                                         && !m_stage.navigation()->isTransitionRunning(),
                                     QNTestRunner::kPatienceMs);
        }();
        return page;
    }

    static QLineEdit *codeField(AMPasswordView *row) { return row->passwordTextFiled()->searchTextFiled(); }

    // My account → 手机号管理 → 修改手机号 → the old phone's code checked: the new phone's page.
    AMBindNewPhoneNumberVC *reachNewPhonePage(QString *oldMsgId = nullptr)
    {
        auto *info = m_stage.push(new AMUserInfoVC());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(info->cellAt(2), QNTestRunner::kPatienceMs); }();
        if (!QNTestTable::tapRow(info->tableView(), {0, 2}))
            return nullptr;
        auto *manage = waitForTop<AMPhoneNumberManageVC>();
        if (!manage)
            return nullptr;
        [&] { QCOMPARE(manage->phoneLabel()->text(), QStringLiteral("+86  138****0001")); }();
        if (!QNTestInput::tap(manage->changePhone()))
            return nullptr;
        auto *check = waitForTop<AMCheckUserPhoneNumberVC>();
        if (!check)
            return nullptr;
        // The old phone in its display form after seven spaces; the code field holds the
        // keyboard, and a tap on the old phone neither focuses nor edits it.
        [&] { QCOMPARE(check->oldPhoneNumber()->text(), QStringLiteral("旧手机号       +86  138****0001")); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(codeField(check->verificationCodeView())->hasFocus(), QNTestRunner::kPatienceMs); }();
        if (!QNTestInput::tap(check->oldPhoneNumber()))
            return nullptr;
        [&] { QVERIFY(!check->oldPhoneNumber()->hasFocus()); }();
        [&] { QVERIFY(check->oldPhoneNumber()->isReadOnly()); }();
        if (!QNTestInput::tap(check->verificationCodeView()->sendVerificationCodeBtn()))
            return nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT(check->timer()->timerIsRuning(), QNTestRunner::kPatienceMs); }();
        [&] { QCOMPARE(m_gateway->lastParam(QStringLiteral("/manage/user/getPhoneCode")).value("type").toInteger(), 5); }();
        if (oldMsgId)
            *oldMsgId = check->viewModel()->msgId();
        if (!QNTestInput::type(codeField(check->verificationCodeView()), QNTestSession::kSmsCode)
            || !QNTestInput::tap(check->nextBtn()))
            return nullptr;
        return waitForTop<AMBindNewPhoneNumberVC>();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        PZAnimationClock::setInstant(true);
        QNAccountManage::registerAccountCentre();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QNAccountLogoutNotificationName,
                                                          [this](const QNNotification &) { ++m_logouts; });
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        QNTestSession::signInAs(*m_gateway, QStringLiteral("10001"));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
        QVERIFY(QNUserDefaults::setDict({{"phone", kOldPhone}, {"countryCode", "0086"}, {"wid", "10001"},
                                         {"isSetPassword", true}},
                                        QString::fromLatin1(AMUserInfoModelKey)));
        m_logouts = 0;
    }

    // "删除手机号" is the account's cancellation check: an account that already applied opens
    // the application's result, any other the cancellation's first step, and a refusal is
    // told on the page, which stays.
    void deletePhoneRunsTheCancellationCheck_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("not applied") << false << QString();
        QTest::newRow("already applied") << true << QString();
        QTest::newRow("refused") << false << QStringLiteral("当前账号已绑定店铺，请先解除绑定后再注销");
    }

    void deletePhoneRunsTheCancellationCheck()
    {
        QFETCH(bool, applied);
        QFETCH(QString, refusal);
        auto &accounts = m_gateway->service<SandboxAccountServer>();
        if (applied) {
            QJsonObject state = accounts.state();
            QJsonArray list = state.value(QStringLiteral("accounts")).toArray();
            for (qsizetype i = 0; i < list.size(); ++i) {
                QJsonObject account = list.at(i).toObject();
                if (account.value(QStringLiteral("phone")).toString() == kOldPhone)
                    account.insert(QStringLiteral("dropApplied"), true);
                list[i] = account;
            }
            state.insert(QStringLiteral("accounts"), list);
            accounts.restoreState(state);
        }
        const QString route = QStringLiteral("/manage/user/checkDropAccount");
        if (!refusal.isEmpty()) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = QStringLiteral("1010920201048");
            refuse.errmsg = refusal;
            m_gateway->setBehaviour(route, refuse);
        }
        auto *manage = m_stage.push(new AMPhoneNumberManageVC());
        QTRY_VERIFY_WITH_TIMEOUT(manage->deletePhone() && manage->deletePhone()->isVisible(), QNTestRunner::kPatienceMs);
        QCOMPARE(manage->windowTitle(), QStringLiteral("手机号管理"));
        QCOMPARE(manage->deletePhone()->title(), QStringLiteral("删除手机号"));
        // Side by side, of equal width, the delete button on the left.
        QCOMPARE(manage->deletePhone()->width(), manage->changePhone()->width());
        QCOMPARE(manage->deletePhone()->y(), manage->changePhone()->y());
        QVERIFY(manage->deletePhone()->x() < manage->changePhone()->x());
        QN_TAP(manage->deletePhone());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(route), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(route).value(QStringLiteral("phone")).toString(), kOldPhone);
        if (!refusal.isEmpty()) {
            QVERIFY(QNTestToast::appears(refusal));
            QCOMPARE(m_stage.navigation()->topViewController(), manage);
            QVERIFY(!manage->isLoadingShown());
            m_gateway->clearBehaviours();
        } else if (applied) {
            QVERIFY(waitForTop<AMCancelAccountResultVC>());
        } else {
            QVERIFY(waitForTop<AMCancelAccountVC>());
        }
    }

    // The password page: the eye lies clear over the field's F9F9F9, 24 from the trailing edge;
    // a tap selects it and shows the typed text in clear, the next hides it again, and neither
    // clears it.
    void passwordPageEyeShowsAndHides()
    {
        auto *page = m_stage.push(new AMSetNewPasswordVC(kNewPhone, QStringLiteral("0086"), QNTestSession::kSmsCode,
                                                         QStringLiteral("m1")));
        QTRY_VERIFY_WITH_TIMEOUT(page->finishBtn() && page->finishBtn()->isVisible(), QNTestRunner::kPatienceMs);
        PZButton *eye = page->eyeSurePassword();
        QLineEdit *field = page->passwordTextFiled();
        const QRect eyeOnPage(eye->mapTo(page, QPoint()), eye->size());
        QCOMPARE(eyeOnPage.size(), QSize(32, 32));
        QCOMPARE(page->width() - (eyeOnPage.x() + eyeOnPage.width()), 24);
        QCOMPARE(eyeOnPage.y() + 16, field->mapTo(page, QPoint()).y() + field->height() / 2);
        const QImage shot = page->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        QCOMPARE(shot.pixelColor((eyeOnPage.topLeft() + QPoint(1, 1)) * ratio), QColor(0xF9, 0xF9, 0xF9));
        QN_TYPE(field, QStringLiteral("NewPass123"));
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QN_TAP(eye);
        QVERIFY(eye->isChecked());
        QCOMPARE(field->echoMode(), QLineEdit::Normal);
        QN_TAP(eye);
        QVERIFY(!eye->isChecked());
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QCOMPARE(field->text(), QStringLiteral("NewPass123"));
    }

    void changeRefused_data()
    {
        QTest::addColumn<bool>("oldPhonesCode");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        // A code sent to the old phone must not change the account to another number.
        QTest::newRow("the old phone's code") << true << "NewPass123" << "验证码错误";
        QTest::newRow("password without digits") << false << "onlyletters" << "密码需为8-16位，必须包含数字和字母";
        QTest::newRow("empty password") << false << "" << "请输入密码";
    }

    void changeRefused()
    {
        QFETCH(bool, oldPhonesCode);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        QString oldMsgId;
        AMBindNewPhoneNumberVC *bind = reachNewPhonePage(&oldMsgId);
        QVERIFY(bind);
        QString msgId = oldMsgId;
        if (!oldPhonesCode) {
            QN_TYPE(bind->phoneNumberView()->phoneTextFiled()->searchTextFiled(), kNewPhone);
            QN_TAP(bind->verificationCodeView()->sendVerificationCodeBtn());
            QTRY_VERIFY_WITH_TIMEOUT(bind->timer()->timerIsRuning(), QNTestRunner::kPatienceMs);
            msgId = bind->viewModel()->msgId();
        }
        // The password page as the new phone's page would open it, with that code's message id.
        auto *page = m_stage.push(new AMSetNewPasswordVC(kNewPhone, QStringLiteral("0086"), QNTestSession::kSmsCode, msgId));
        QTRY_VERIFY_WITH_TIMEOUT(page->finishBtn() && page->finishBtn()->isVisible(), QNTestRunner::kPatienceMs);
        if (!password.isEmpty())
            QN_TYPE(page->passwordTextFiled(), password);
        QN_TAP(page->finishBtn());
        QVERIFY(QNTestToast::appears(toast));
        QCOMPARE(m_logouts, 0);
        // An empty password is refused before any request; the page stays with what was typed.
        QCOMPARE(m_gateway->count(kModifyRoute), password.isEmpty() ? 0 : 1);
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        QCOMPARE(page->passwordTextFiled()->text(), password);
        QVERIFY(m_gateway->service<SandboxAccountServer>().hasAccount(kOldPhone));
        QVERIFY(!m_gateway->service<SandboxAccountServer>().hasAccount(kNewPhone));
        QCOMPARE(m_gateway->session().wid, QStringLiteral("10001"));
    }

    // On both change pages a tap on "获取验证码" during the countdown texts a new code (a new
    // message id) and counts the 59 seconds from it; the new phone's page opens with its
    // phone field holding the keyboard.
    void sendDuringTheCountdownSendsANewCode_data()
    {
        QTest::addColumn<bool>("newPhonePage");
        QTest::newRow("old phone") << false;
        QTest::newRow("new phone") << true;
    }

    void sendDuringTheCountdownSendsANewCode()
    {
        QFETCH(bool, newPhonePage);
        AMBindNewPhoneNumberVC *bind = reachNewPhonePage();
        QVERIFY(bind);
        QLineEdit *phone = bind->phoneNumberView()->phoneTextFiled()->searchTextFiled();
        QTRY_VERIFY_WITH_TIMEOUT(phone->hasFocus(), QNTestRunner::kPatienceMs);
        AMCodeFormVC *page = bind;
        AMPasswordView *row = bind->verificationCodeView();
        if (newPhonePage) {
            QN_TYPE(phone, kNewPhone);
            QN_TAP(row->sendVerificationCodeBtn());
            QTRY_VERIFY_WITH_TIMEOUT(bind->timer()->timerIsRuning(), QNTestRunner::kPatienceMs);
        } else {
            m_stage.navigation()->popViewControllerAnimated(false);
            auto *check = waitForTop<AMCheckUserPhoneNumberVC>();
            QVERIFY(check);
            QVERIFY(check->timer()->timerIsRuning());
            page = check;
            row = check->verificationCodeView();
        }
        const QString route = QStringLiteral("/manage/user/getPhoneCode");
        const int sent = m_gateway->count(route);
        const QString firstMsgId = page->viewModel()->msgId();
        const QDateTime firstDeadline = page->timer()->deadTime();
        QVERIFY(row->sendVerificationCodeBtn()->title().endsWith(QStringLiteral("s后重新获取")));
        // Five seconds into the countdown: the new code counts its own 59 s from now.
        QNClock::advance(5000);
        QN_TAP(row->sendVerificationCodeBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(route), sent + 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->viewModel()->msgId() != firstMsgId, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(route).value("type").toInteger(), newPhonePage ? 2 : 5);
        QVERIFY(page->timer()->timerIsRuning());
        QVERIFY(page->timer()->deadTime() >= firstDeadline.addMSecs(5000));
        QVERIFY(row->sendVerificationCodeBtn()->title().endsWith(QStringLiteral("s后重新获取")));
    }

    // The phone change's answer lost after the server made it. The server ended the session
    // with it (the phone is the login name), so nothing about the account can be read again:
    // the same change is asked for again under the same request id. It changes nothing a second
    // time, and its refusal as signed out sends the user to sign in, as a change told made
    // would; no failure is told on the way.
    void phoneChangeLostIsAskedAgainAndMadeOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : QNTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void phoneChangeLostIsAskedAgainAndMadeOnce()
    {
        QFETCH(QString, kind);
        const QNTestLostAnswer::Scope scope(*m_gateway);
        const SandboxGateway::Session signedIn = m_gateway->session();
        AMBindNewPhoneNumberVC *bind = reachNewPhonePage();
        QVERIFY(bind);
        QN_TYPE(bind->phoneNumberView()->phoneTextFiled()->searchTextFiled(), kNewPhone);
        QN_TAP(bind->verificationCodeView()->sendVerificationCodeBtn());
        QTRY_VERIFY_WITH_TIMEOUT(bind->timer()->timerIsRuning(), QNTestRunner::kPatienceMs);
        QN_TYPE(codeField(bind->verificationCodeView()), QNTestSession::kSmsCode);
        QN_TAP(bind->nextBtn());
        AMSetNewPasswordVC *password = waitForTop<AMSetNewPasswordVC>();
        QVERIFY(password);
        QN_TYPE(password->passwordTextFiled(), QStringLiteral("NewPass123"));
        m_gateway->setBehaviour(kModifyRoute, QNTestLostAnswer::behaviour(kind));
        QN_TAP(password->finishBtn());
        QVERIFY(QNTestLostAnswer::loseAnswer(*m_gateway, kModifyRoute, kind));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kModifyRoute), 2, QNTestRunner::kPatienceMs);
        // Refused as signed out: the user signs in again, with the new phone.
        QVERIFY(QNTestToast::appears(QStringLiteral("登录已失效，请重新登录")));
        QTRY_COMPARE_WITH_TIMEOUT(m_logouts, 1, QNTestRunner::kPatienceMs);
        auto &accounts = m_gateway->service<SandboxAccountServer>();
        for (const char *failure : {"请求超时，请稍后重试", "服务出错，请稍后重试", "服务出错，请稍后重试（502）",
                                    "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(failure)), failure);
        QVERIFY(accounts.hasAccount(kNewPhone));
        QVERIFY(!accounts.hasAccount(kOldPhone));
        QCOMPARE(accounts.password(kNewPhone).value_or(QString()), QStringLiteral("NewPass123"));
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kModifyRoute);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        // The session the cases after this one sign in on.
        m_gateway->setSession(signedIn);
    }

    // Last: the sign-out it ends in clears the app's session for the cases after it.
    void phoneChangedSignsOut()
    {
        AMBindNewPhoneNumberVC *bind = reachNewPhonePage();
        QVERIFY(bind);
        QLineEdit *phone = bind->phoneNumberView()->phoneTextFiled()->searchTextFiled();
        QVERIFY(phone->text().isEmpty());
        // Grey until a phone is typed; spaces alone keep it grey.
        QVERIFY(!bind->verificationCodeView()->sendVerificationCodeBtn()->isEnabled());
        QCOMPARE(bind->verificationCodeView()->sendVerificationCodeBtn()->titleColor(UIControlState::normal).value_or(QColor()),
                 QColor(0x9E, 0x9E, 0x9E));
        QCOMPARE(phone->placeholderText(), QStringLiteral("请输入修改后的手机号码"));
        QN_TYPE(phone, QStringLiteral("   "));
        QVERIFY(!bind->verificationCodeView()->sendVerificationCodeBtn()->isEnabled());
        QN_TYPE(phone, kNewPhone);
        QVERIFY(bind->verificationCodeView()->sendVerificationCodeBtn()->isEnabled());
        // Clearing greys it again.
        QN_TYPE(phone, QString());
        QVERIFY(!bind->verificationCodeView()->sendVerificationCodeBtn()->isEnabled());
        QN_TYPE(phone, kNewPhone);
        QVERIFY(bind->verificationCodeView()->sendVerificationCodeBtn()->isEnabled());
        QN_TAP(bind->verificationCodeView()->sendVerificationCodeBtn());
        QTRY_VERIFY_WITH_TIMEOUT(bind->timer()->timerIsRuning(), QNTestRunner::kPatienceMs);
        // While the countdown runs, clearing the field leaves the button as it is.
        QN_TYPE(phone, QString());
        QVERIFY(bind->verificationCodeView()->sendVerificationCodeBtn()->isEnabled());
        QN_TYPE(phone, kNewPhone);
        const QJsonObject sent = m_gateway->lastParam(QStringLiteral("/manage/user/getPhoneCode"));
        QCOMPARE(sent.value(QStringLiteral("phone")).toString(), kNewPhone);
        QCOMPARE(sent.value(QStringLiteral("oldPhone")).toString(), kOldPhone);
        QCOMPARE(sent.value(QStringLiteral("type")).toInteger(), 2);
        QN_TYPE(codeField(bind->verificationCodeView()), QNTestSession::kSmsCode);
        QN_TAP(bind->nextBtn());
        AMSetNewPasswordVC *password = waitForTop<AMSetNewPasswordVC>();
        QVERIFY(password);
        QCOMPARE(password->windowTitle(), QStringLiteral("设置密码"));
        QN_TYPE(password->passwordTextFiled(), QStringLiteral("NewPass123"));
        QN_TAP(password->finishBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_logouts, 1, QNTestRunner::kPatienceMs);
        auto &accounts = m_gateway->service<SandboxAccountServer>();
        QVERIFY(accounts.hasAccount(kNewPhone));
        QVERIFY(!accounts.hasAccount(kOldPhone));
        QCOMPARE(accounts.password(kNewPhone).value_or(QString()), QStringLiteral("NewPass123"));
        QVERIFY(m_gateway->session().wid.isEmpty());
    }
};

QN_TEST_MAIN(tst_AMPhoneChange)
#include "tst_AMPhoneChange.moc"
