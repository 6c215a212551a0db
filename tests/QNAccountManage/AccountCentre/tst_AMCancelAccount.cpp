// The account cancellation against the sandbox gateway, as a user goes: my account → "注销账号"
// → the phone's code → the risks (blocked until the agreement is ticked) → a reason → the
// result. A throw-away account is cancelled; the refusals (a store-bound account, another
// phone's code, a server error) each leave the user where the server's answer says.

#include "QNTestMain.h"
#include "QNClock.h"
#include "AMCancelAccountConditionVC.h"
#include "AMCancelAccountResultVC.h"
#include "AMCancelAccountVC.h"
#include "AMCancelAccountWarningVC.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMNetworkService.h"
#include "AMPasswordView.h"
#include "AMUserInfoVC.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "PZSearchBar.h"
#include "QNAccountManageAccountCentreRegistration.h"
#include "QNBaseWebViewController.h"
#include "QNClassRegistry.h"
#include "QNConfig.h"
#include "QNMarkupLabel.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestLostAnswer.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "QNWidgetLookCheck.h"
#include "QNBuildSettings.h"
#include "SandboxAccountServer.h"
#include "SandboxGateway.h"
#include "UrlOpener.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These keys are the gateway's handle on a route: the same string arms a behaviour, counts the
// requests received and fetches the last body sent. A key that does not match the route the app
// calls would leave a count at 0 rather than raise an error.
const QString kDropLogoutRoute = QStringLiteral("/manage/user/accountLogout");
const QString kDropReasonRoute = QStringLiteral("/manage/user/queryDropAccountReason");
const QString kDropCheckRoute = QStringLiteral("/manage/user/checkDropAccount");
const QString kDropCodeRoute = QStringLiteral("/manage/user/getPhoneCode");
// Throw-away fixture accounts: one free to cancel, one a store still binds.
const QString kFreePhone = QStringLiteral("13800000012");
// Each wid belongs to the phone declared just above it. signInAs gives the gateway the wid and the
// stored record both values, so the two constants of a pair have to change together.
const QString kFreeWid = QStringLiteral("10012");
const QString kBoundPhone = QStringLiteral("13800000013");
const QString kBoundWid = QStringLiteral("10013");

// The four ways a change's answer is lost on its way back, shared by every module's tests.
using QNTestLostAnswer::loseAnswer;
// The names returned here serve as data-row tags and are passed on unchanged to lostAnswer and
// loseAnswer, so one string selects both how the answer is lost and how the test brings the loss
// about.
QStringList lostKinds() { return QNTestLostAnswer::kinds(); }
SandboxGateway::Behaviour lostAnswer(const QString &kind) { return QNTestLostAnswer::behaviour(kind); }

// The request ids the route received, oldest first.
QStringList requestIds(const SandboxGateway &gateway, const QString &routeKey)
{
    return QNTestRequests::requestIds(gateway, routeKey);
}
} // namespace

// The cases share one harness, one gateway and one stored user record, so init() puts these back
// before each case and each data row. Most cases start from one of two helpers, reachCodePage() or
// reachReasonsPage(), the second building on the first. The others push a page directly when the
// steps before it do not matter.
class tst_AMCancelAccount : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from the harness: null until initTestCase() has started m_stage, and not deleted
    // here.
    SandboxGateway *m_gateway = nullptr;

    // Waits until the top page has type T and the transition has ended, since a tap during a
    // transition could reach the wrong page. The QTRY macro leaves its function with a bare
    // return, which a function returning a pointer cannot contain, hence the lambda around it. A
    // time-out therefore records the failure but still comes back here, normally with null, and
    // callers have to check the result.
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

    // Signs in on both sides: the session the gateway answers for and the user record the app
    // keeps. If only one changed, the app would name one account while the gateway served another.
    // The "0086" stored here is what cancellationApplied() later expects in the request body, and
    // the result page shows it as "+86". A failing QVERIFY leaves only this helper, not the case
    // that called it.
    void signInAs(const QString &phone, const QString &wid)
    {
        QNTestSession::signInAs(*m_gateway, wid);
        QVERIFY(QNUserDefaults::setDict({{"phone", phone}, {"countryCode", "0086"}, {"wid", wid},
                                         {"isSetPassword", true}},
                                        QString::fromLatin1(AMUserInfoModelKey)));
    }

    // The account server's own record: has this phone's account applied for cancellation?
    bool dropApplied(const QString &phone) const
    {
        // Reads the server's state afresh at each call, so the answer reflects what was applied
        // and not what a page shows.
        const QJsonArray accounts = m_gateway->service<SandboxAccountServer>().state().value(QStringLiteral("accounts")).toArray();
        for (const QJsonValue &account : accounts) {
            if (account.toObject().value(QStringLiteral("phone")).toString() == phone)
                return account.toObject().value(QStringLiteral("dropApplied")).toBool();
        }
        // A phone with no account gives false as well, the same as an account that has not
        // applied.
        return false;
    }

    // The row's own field is a wrapper; the QLineEdit inside it is what takes the typed text.
    static QLineEdit *codeField(AMPasswordView *row) { return row->passwordTextFiled()->searchTextFiled(); }

    // My account → "注销账号": the code page, a code sent to the account's phone.
    AMCancelAccountVC *reachCodePage()
    {
        // The walk starts at the my-account page instead of pushing the code page, so it also
        // covers the check behind "注销账号" that picks the next page. An account that has already
        // applied lands on the result page instead, and this helper would then give null.
        auto *info = m_stage.push(new AMUserInfoVC());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(info->cancelAccountButton() && info->cancelAccountButton()->isVisible(),
                                       QNTestRunner::kPatienceMs); }();
        if (!QNTestInput::tap(info->cancelAccountButton()))
            return nullptr;
        auto *code = waitForTop<AMCancelAccountVC>();
        if (!code)
            return nullptr;
        if (!QNTestInput::tap(code->verificationCodeView()->sendVerificationCodeBtn()))
            return nullptr;
        // The running countdown is taken as the sign that the code was sent. Callers read the
        // message id or the deadline as soon as this returns, so returning right after the tap
        // would be too early. A time-out here is recorded as a failure, but the page is still
        // returned.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(code->timer()->timerIsRuning(), QNTestRunner::kPatienceMs); }();
        return code;
    }

    // The code typed and checked, the risks accepted: the reasons page with its reasons.
    AMCancelAccountConditionVC *reachReasonsPage()
    {
        AMCancelAccountVC *code = reachCodePage();
        if (!code)
            return nullptr;
        // The || chain keeps the order and stops at the first step that fails: the code has to be
        // in the field before the next button is tapped, just as the agreement below has to be
        // ticked before the continue button responds.
        if (!QNTestInput::type(codeField(code->verificationCodeView()), QNTestSession::kSmsCode)
            || !QNTestInput::tap(code->nextBtn()))
            return nullptr;
        auto *warning = waitForTop<AMCancelAccountWarningVC>();
        if (!warning || !QNTestInput::tap(warning->agreeBtn()) || !QNTestInput::tap(warning->iknowBtn()))
            return nullptr;
        auto *reasons = waitForTop<AMCancelAccountConditionVC>();
        if (!reasons)
            return nullptr;
        // The page can be on top before its reasons are there. Callers tap rows and read
        // dataArray() straight away, so the first row has to exist by then.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(reasons->cellAt(0), QNTestRunner::kPatienceMs); }();
        return reasons;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        // The gateway is fetched after start() has succeeded; the lines below and every later case
        // go through this pointer.
        m_gateway = m_stage.gateway();
        PZAnimationClock::setInstant(true);
        QNAccountManage::registerAccountCentre();
        // The agreement link is expected to bring up this web page class, see
        // agreementOpensLogoutPage().
        QNClassRegistry::instance().registerClass<QNBaseWebViewController>();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
    }

    void cleanupTestCase()
    {
        // cancellationApplied() installs a handler that refers to a list on its own stack. Should
        // a check there return before the handler is reset, this call drops it before the harness
        // is taken down.
        platform::UrlOpener::setHandler({});
        m_stage.finish();
    }

    void init()
    {
        // A request left over from the previous case could still reach the gateway after the
        // counters are cleared and be counted for the next case, so the transfers have to run out
        // first.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(m_stage.reset());
        m_gateway->clearBehaviours();
        // With the received requests cleared, cases can compare a count with an absolute 0 or 1.
        // Clearing the behaviours likewise keeps a refusal or a held answer from leaking into the
        // next row.
        m_gateway->clearReceived();
        // A successful cancellation leaves dropApplied set on the account. Without this reset the
        // next case's tap on "注销账号" would open the result page, and reachCodePage() would fail.
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
        signInAs(kFreePhone, kFreeWid);
    }

    void risksAreBlockedUntilTicked()
    {
        // The page is pushed with a made-up code and message id. No server check happens in this
        // case; the two values only have to arrive unchanged on the reasons page, which the last
        // lines compare.
        auto *warning = m_stage.push(new AMCancelAccountWarningVC(QStringLiteral("123456"), QStringLiteral("m1")));
        QTRY_VERIFY_WITH_TIMEOUT(warning->iknowBtn() && warning->iknowBtn()->isVisible(), QNTestRunner::kPatienceMs);
        QCOMPARE(warning->cells().size(), 4);
        QCOMPARE(warning->cells().at(0)->label()->text(),
                 QStringLiteral("泰珑账号一旦注销无法登录，且会解除与第三方账号的绑定关系"));
        QCOMPARE(warning->cells().at(3)->label()->text(),
                 QStringLiteral("账号注销后不代表注销前该账号的行为和相关责任得到豁免或减轻"));
        // Each risk as styled text: #757575, 6 points between its lines, whole inside its row.
        for (AMCancelAccountWarningTVCell *cell : warning->cells()) {
            QNMarkupLabel *text = cell->label();
            QCOMPARE(text->lineSpacing(), 6.0);
            QCOMPARE(text->palette().color(QPalette::WindowText), QColor(0x75, 0x75, 0x75));
            // Positions are whole pixels, so 40 and 41 both pass, each being 0.5 away, while 39 or
            // 42 is 1.5 away and fails.
            QVERIFY(qAbs(text->x() - 40.5) <= 0.5); // 40.5 in whole pixels
            // Compares the height the text needs at its actual width with the height it was given.
            // If a wrapped line did not fit, the needed height would be the larger, and the
            // message prints both.
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
                     qPrintable(QStringLiteral("%1 of %2").arg(text->heightForWidth(text->width())).arg(text->height())));
        }
        // Unticked: the continue button stays where it is, drawn at half opacity.
        QCOMPARE(warning->iknowBtn()->alpha(), 0.5);
        // The opacity is only the look; this tap shows that the page also refuses to go on. The
        // later tap, after ticking and unticking, shows that the block follows the box's present
        // state and is not lifted for good by the first tick.
        QN_TAP(warning->iknowBtn());
        QCOMPARE(m_stage.navigation()->topViewController(), warning);
        QN_TAP(warning->agreeBtn());
        QCOMPARE(warning->iknowBtn()->alpha(), 1.0);
        QN_TAP(warning->agreeBtn());
        QCOMPARE(warning->iknowBtn()->alpha(), 0.5);
        QN_TAP(warning->iknowBtn());
        QCOMPARE(m_stage.navigation()->topViewController(), warning);
        QN_TAP(warning->agreeBtn());
        QN_TAP(warning->iknowBtn());
        auto *reasons = waitForTop<AMCancelAccountConditionVC>();
        QVERIFY(reasons);
        QCOMPARE(reasons->verifyCode(), QStringLiteral("123456"));
        QCOMPARE(reasons->msgId(), QStringLiteral("m1"));
    }

    void agreementOpensLogoutPage()
    {
        auto *warning = m_stage.push(new AMCancelAccountWarningVC(QStringLiteral("123456"), QStringLiteral("m1")));
        QTRY_VERIFY_WITH_TIMEOUT(warning->agreementBtn() && warning->agreementBtn()->isVisible(),
                                 QNTestRunner::kPatienceMs);
        QN_TAP(warning->agreementBtn());
        auto *web = waitForTop<QNBaseWebViewController>();
        QVERIFY(web);
        QVERIFY(web->webPath().startsWith(QNConfig::sharedQNConfig().serverHtmlAddress() + QStringLiteral("logout.html")));
        // With an empty server address the comparison above would shrink to "logout.html" alone
        // and could still pass, so the address is checked as well.
        QVERIFY(!QNConfig::sharedQNConfig().serverHtmlAddress().isEmpty());
        m_stage.navigation()->popViewControllerAnimated(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->topViewController(), warning, QNTestRunner::kPatienceMs);
        // Coming back finds the box as it was left.
        QVERIFY(!warning->agreeBtn()->isChecked());
    }

    void emptyCodeIsRefusedWithoutRequest()
    {
        AMCancelAccountVC *code = reachCodePage();
        QVERIFY(code);
        QCOMPARE(m_gateway->lastParam(kDropCodeRoute).value(QStringLiteral("type")).toInteger(), 3);
        QCOMPARE(m_gateway->lastParam(kDropCodeRoute).value(QStringLiteral("phone")).toString(), kFreePhone);
        QVERIFY(code->oldPhoneNumber()->text().startsWith(QStringLiteral("账号")));
        // The phone is shown with its middle four digits masked: 13800000012 keeps 138 and 0012
        // and reads 138****0012.
        QVERIFY(code->oldPhoneNumber()->text().endsWith(QStringLiteral("138****0012")));
        const int before = m_gateway->count(QStringLiteral("/manage/user/verifyCode"));
        QN_TAP(code->nextBtn());
        // The toast is awaited before the count is read: once it is up the tap has been handled,
        // so an unchanged count means that no request was made, not that one has yet to leave.
        QVERIFY(QNTestToast::appears(QStringLiteral("请输入验证码")));
        QCOMPARE(m_gateway->count(QStringLiteral("/manage/user/verifyCode")), before);
        QCOMPARE(m_stage.navigation()->topViewController(), code);
    }

    // A second code asked for during the countdown restarts it, and the pages after the check
    // carry that newer code's message id.
    void sendDuringTheCountdownSendsANewCode()
    {
        AMCancelAccountVC *code = reachCodePage();
        QVERIFY(code);
        const int sent = m_gateway->count(kDropCodeRoute);
        const QString firstMsgId = code->viewModel()->msgId();
        const QDateTime firstDeadline = code->timer()->deadTime();
        QVERIFY(code->verificationCodeView()->sendVerificationCodeBtn()->title().endsWith(QStringLiteral("s后重新获取")));
        // Five seconds into the countdown: the new code counts its own 60 s from now.
        QNClock::advance(5000);
        QN_TAP(code->verificationCodeView()->sendVerificationCodeBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kDropCodeRoute), sent + 1, QNTestRunner::kPatienceMs);
        // The count rises when the gateway receives the request, which is before the app has taken
        // in the answer. The new id is therefore awaited separately; reading it at once could
        // still give the first one.
        QTRY_VERIFY_WITH_TIMEOUT(code->viewModel()->msgId() != firstMsgId, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kDropCodeRoute).value(QStringLiteral("type")).toInteger(), 3);
        QVERIFY(code->timer()->timerIsRuning());
        // If the first code was sent at second 0, its deadline is second 60. The second is sent at
        // second 5 or a little later, so its deadline is at least 65. A countdown that was merely
        // left running would still end at 60 and fail here.
        QVERIFY(code->timer()->deadTime() >= firstDeadline.addMSecs(5000));
        const QString newMsgId = code->viewModel()->msgId();
        QN_TYPE(codeField(code->verificationCodeView()), QNTestSession::kSmsCode);
        QN_TAP(code->nextBtn());
        auto *warning = waitForTop<AMCancelAccountWarningVC>();
        QVERIFY(warning);
        QCOMPARE(warning->msgId(), newMsgId);
        QCOMPARE(warning->verifyCode(), QNTestSession::kSmsCode);
    }

    void sureWithoutReasonSendsNothing()
    {
        AMCancelAccountConditionVC *reasons = reachReasonsPage();
        QVERIFY(reasons);
        QN_TAP(reasons->sureBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("请选择注销原因")));
        QCOMPARE(m_gateway->count(kDropLogoutRoute), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("wid");
        // An empty errcode leaves the route without an injected behaviour, so the store-bound row
        // tests the account server's own refusal. A row with both alertText and toast empty
        // expects no particular message, only that loading ends and the page stays as it was.
        QTest::addColumn<QString>("errcode"); // injected; empty: the gateway's own answer
        QTest::addColumn<QString>("errmsg");
        QTest::addColumn<QString>("alertText"); // empty: a toast instead
        QTest::addColumn<QString>("toast");
        QTest::newRow("account bound to a store")
            << kBoundPhone << kBoundWid << "" << "" << "检测到您的账号已被店铺绑定，请先解除店铺绑定后再注销" << "";
        QTest::newRow("store code without message") << kFreePhone << kFreeWid << "1010920201048" << "" << "" << "";
        QTest::newRow("server error") << kFreePhone << kFreeWid << "500" << "系统繁忙，请稍后重试" << ""
                                      << "系统繁忙，请稍后重试";
    }

    void refusals()
    {
        QFETCH(QString, phone);
        QFETCH(QString, wid);
        QFETCH(QString, errcode);
        QFETCH(QString, errmsg);
        QFETCH(QString, alertText);
        QFETCH(QString, toast);
        // Replaces the account init() signed in, before any page is built, so that the pages and
        // the gateway agree on the row's account.
        signInAs(phone, wid);
        if (!errcode.isEmpty()) {
            SandboxGateway::Behaviour refuse;
            refuse.errcode = errcode;
            refuse.errmsg = errmsg;
            m_gateway->setBehaviour(kDropLogoutRoute, refuse);
        }
        AMCancelAccountConditionVC *reasons = reachReasonsPage();
        QVERIFY(reasons);
        // The index is section 0, row 1, the same entry as dataArray().at(1), which is compared
        // further down.
        QN_TAP_ROW(reasons->tableView(), {0, 1});
        QN_TAP(reasons->sureBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kDropLogoutRoute), 1, QNTestRunner::kPatienceMs);
        if (!alertText.isEmpty()) {
            PZAlertController *alert = QNTestAlert::waitForAlert();
            QVERIFY(alert);
            QVERIFY(QNTestAlert::visibleTexts(alert).contains(QStringLiteral("注销失败")));
            QVERIFY(QNTestAlert::visibleTexts(alert).contains(alertText));
            QN_TAP(QNTestAlert::button(alert, QStringLiteral("知道了")));
            // Back to the second page of the stack, out of the cancellation.
            QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->topViewController(),
                                      m_stage.navigation()->viewControllers().value(1), QNTestRunner::kPatienceMs);
            // The comparison above checks a position in the stack, not what stands there; this one
            // makes sure that the page reached is not the reasons page itself.
            QVERIFY(!qobject_cast<AMCancelAccountConditionVC *>(m_stage.navigation()->topViewController()));
        } else {
            if (!toast.isEmpty())
                QVERIFY(QNTestToast::appears(toast));
            QTRY_VERIFY_WITH_TIMEOUT(!reasons->isLoadingShown(), QNTestRunner::kPatienceMs);
            QCOMPARE(m_stage.navigation()->topViewController(), reasons);
            // The choice survives the refusal, so the user can confirm again without picking a
            // reason a second time.
            QCOMPARE(reasons->selectedString(), reasons->dataArray().at(1));
        }
        // Nothing applied: the session goes on.
        QCOMPARE(m_gateway->session().wid, wid);
    }

    // A code sent to another phone cancels nothing, though the body names the signed-in account.
    void anotherPhonesCodeIsRefused()
    {
        signInAs(QStringLiteral("13800000001"), QStringLiteral("10001"));
        AMCancelAccountVC *code = reachCodePage();
        QVERIFY(code);
        // Kept as a copy because the sign-in changes next. The id still belongs to the code sent
        // to the first account's phone.
        const QString othersMsgId = code->viewModel()->msgId();
        QVERIFY(!othersMsgId.isEmpty());
        // Another account signs in on the same gateway, the code still on record.
        signInAs(kFreePhone, kFreeWid);
        // The reasons page is pushed directly, since the usual way would first check the code. The
        // code itself is the right one, so the message id of another phone is the one thing that
        // does not fit.
        auto *reasons = m_stage.push(new AMCancelAccountConditionVC(QNTestSession::kSmsCode, othersMsgId));
        QTRY_VERIFY_WITH_TIMEOUT(reasons->cellAt(0), QNTestRunner::kPatienceMs);
        QN_TAP_ROW(reasons->tableView(), {0, 0});
        QN_TAP(reasons->sureBtn());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kDropLogoutRoute), 1, QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::appears(QStringLiteral("验证码错误")));
        QCOMPARE(m_gateway->session().wid, kFreeWid);
        QCOMPARE(m_stage.navigation()->topViewController(), reasons);
    }

    // The application is made and the user stays signed in: customer service completes it.
    void cancellationApplied()
    {
        AMCancelAccountConditionVC *reasons = reachReasonsPage();
        QVERIFY(reasons);
        QCOMPARE(reasons->dataArray().size(), 4);
        QN_TAP_ROW(reasons->tableView(), {0, 2});
        // The choice is single: the tapped row is marked and another is not.
        QVERIFY(reasons->cellAt(2)->selelctedBtn()->isChecked());
        QVERIFY(!reasons->cellAt(0)->selelctedBtn()->isChecked());
        // Taken from the row before confirming, while the reasons page is on top. The request is
        // later expected to carry this visible text as its reason, not an index.
        const QString reason = reasons->cellAt(2)->label()->text();
        QN_TAP(reasons->sureBtn());
        auto *result = waitForTop<AMCancelAccountResultVC>();
        QVERIFY(result);
        QCOMPARE(result->phoneTitleLabel()->text(), QStringLiteral("您的账号 +86  138****0012 申请注销成功"));
        QCOMPARE(result->subTitleLabel()->text(), QStringLiteral("客服会在3个工作日内处理完成，请耐心等待"));
        // The service number reads whole, beside its label and inside the screen: nothing on
        // the page is cut.
        const QString number = QString::fromUtf8(QNBuildSettings::AMServicePhoneNumber);
        QCOMPARE(result->kfPhoneNumber()->titleLabel()->text(), number);
        const QFontMetrics numberMetrics(result->kfPhoneNumber()->titleFont());
        // Measures the title in the button's own font: a title wider than the button would be cut
        // or elided even though its text compares equal.
        QVERIFY2(numberMetrics.horizontalAdvance(number) <= result->kfPhoneNumber()->width(),
                 qPrintable(QStringLiteral("%1 px of title on a %2 px button")
                                .arg(numberMetrics.horizontalAdvance(number)).arg(result->kfPhoneNumber()->width())));
        const QStringList faults = QNWidgetLookCheck::textAndCoverFaults(result);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The button's position is relative to its parent, so it is mapped into the page's
        // coordinates before asking whether the whole rectangle, not just a corner, lies inside
        // the page.
        const QRect numberOnPage(result->kfPhoneNumber()->mapTo(result, QPoint(0, 0)), result->kfPhoneNumber()->size());
        QVERIFY(result->rect().contains(numberOnPage));
        const QJsonObject sent = m_gateway->lastParam(kDropLogoutRoute);
        QCOMPARE(sent.value(QStringLiteral("phone")).toString(), kFreePhone);
        QCOMPARE(sent.value(QStringLiteral("countryCode")).toString(), QStringLiteral("0086"));
        QCOMPARE(sent.value(QStringLiteral("verifyCode")).toString(), QNTestSession::kSmsCode);
        QCOMPARE(sent.value(QStringLiteral("reason")).toString(), reason);
        QVERIFY(dropApplied(kFreePhone));
        // Still signed in, the stored record kept.
        QCOMPARE(m_gateway->session().wid, kFreeWid);
        QVERIFY(QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)));

        // The service number dials through "tel://".
        QList<QUrl> opened;
        // The handler stands in for the system's dialler and returns true to report the link as
        // handled. It holds a reference to the local list, so it has to be removed before this
        // case ends.
        platform::UrlOpener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QN_TAP(result->kfPhoneNumber());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QStringLiteral("tel"));
        platform::UrlOpener::setHandler({});

        // On the same session, "注销账号" shows the application already made.
        m_stage.navigation()->popToRootViewControllerAnimated(false);
        // A fresh my-account page on the same session: this time the server's record has
        // dropApplied set, so the tap leads to the result page where reachCodePage() would find
        // the code page.
        auto *info = m_stage.push(new AMUserInfoVC());
        QTRY_VERIFY_WITH_TIMEOUT(info->cancelAccountButton() && info->cancelAccountButton()->isVisible(),
                                 QNTestRunner::kPatienceMs);
        QN_TAP(info->cancelAccountButton());
        QVERIFY(waitForTop<AMCancelAccountResultVC>());

    }

    // The user goes back while the cancellation is on its way: once the server has applied it,
    // the result page still comes up on the stack the user is on.
    void cancellationAppliedAfterLeavingThePage()
    {
        AMCancelAccountConditionVC *reasons = reachReasonsPage();
        QVERIFY(reasons);
        QN_TAP_ROW(reasons->tableView(), {0, 1});
        SandboxGateway::Behaviour hold;
        // The gateway takes the request but keeps its answer back until release() below, which
        // fixes the order: sent, page left, answered.
        hold.hold = true;
        m_gateway->setBehaviour(kDropLogoutRoute, hold);
        QN_TAP(reasons->sureBtn());
        // Going back before the request has arrived would test a different situation, so the count
        // is awaited first.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kDropLogoutRoute), 1, QNTestRunner::kPatienceMs);
        // QPointer turns null when the page is destroyed. Waiting for that proves that the answer
        // arrives after the page is gone; the plain reasons pointer must not be used from then on.
        QPointer<AMCancelAccountConditionVC> left(reasons);
        QNBarButtonItem *back = m_stage.navigation()->navigationBar()->leftItem();
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        QTRY_VERIFY_WITH_TIMEOUT(!left, QNTestRunner::kPatienceMs);
        QVERIFY(qobject_cast<AMCancelAccountWarningVC *>(m_stage.navigation()->topViewController()));
        m_gateway->release(kDropLogoutRoute);
        auto *result = waitForTop<AMCancelAccountResultVC>();
        QVERIFY(result);
        QCOMPARE(result->phoneTitleLabel()->text(), QStringLiteral("您的账号 +86  138****0012 申请注销成功"));
        QVERIFY(dropApplied(kFreePhone));
        QCOMPARE(m_gateway->session().wid, kFreeWid);
    }

    // The cancellation's answer lost after the server applied it: the account's own check reads
    // the application back, and the user sees its result, not a failure.
    void lostAnswerOfTheCancellation_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : lostKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfTheCancellation()
    {
        QFETCH(QString, kind);
        AMCancelAccountConditionVC *reasons = reachReasonsPage();
        QVERIFY(reasons);
        QN_TAP_ROW(reasons->tableView(), {0, 1});
        // The walk through my account may already have used the check route, so the count is taken
        // here and compared as a difference: exactly one more check, the re-read after the lost
        // answer.
        const int checks = m_gateway->count(kDropCheckRoute);
        // Armed after the reasons page is reached and before the confirming tap, so that the loss
        // falls on the cancellation itself.
        m_gateway->setBehaviour(kDropLogoutRoute, lostAnswer(kind));
        QN_TAP(reasons->sureBtn());
        QVERIFY(loseAnswer(*m_gateway, kDropLogoutRoute, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        auto *result = waitForTop<AMCancelAccountResultVC>();
        QVERIFY(result);
        QCOMPARE(result->phoneTitleLabel()->text(), QStringLiteral("您的账号 +86  138****0012 申请注销成功"));
        QVERIFY(!reasons->isLoadingShown());
        // One submission in total: the lost answer is settled by reading the state back, not by
        // sending the cancellation again.
        QCOMPARE(m_gateway->count(kDropLogoutRoute), 1);
        QCOMPARE(m_gateway->count(kDropCheckRoute), checks + 1);
        QVERIFY(dropApplied(kFreePhone));
        QCOMPARE(m_gateway->session().wid, kFreeWid);
        for (const char *failure : {"请求超时，请稍后重试", "服务出错，请稍后重试", "服务出错，请稍后重试（502）",
                                    "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(failure)), failure);
        // An answer may still be held at the gateway, as one kind of loss keeps it past the
        // time-out. It is let go here so that it does not hang over into the next row.
        m_gateway->releaseAll();
    }

    // A lost answer whose re-read fails too: the failure is told and the page keeps its choice;
    // a second "确定" resends the same application under the same request id, which the server,
    // having applied it the first time, answers as then.
    void secondTapAfterALostAnswerIsDoneOnce()
    {
        AMCancelAccountConditionVC *reasons = reachReasonsPage();
        QVERIFY(reasons);
        QN_TAP_ROW(reasons->tableView(), {0, 1});
        m_gateway->setBehaviour(kDropLogoutRoute, lostAnswer(QStringLiteral("truncated body")));
        SandboxGateway::Behaviour checkDown;
        checkDown.httpStatus = 502;
        checkDown.malformedBody = true;
        // Only one check fails. The behaviour is set after the reasons page is reached, so a check
        // made on the way there cannot use it up.
        checkDown.times = 1;
        m_gateway->setBehaviour(kDropCheckRoute, checkDown);
        QN_TAP(reasons->sureBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
        QTRY_VERIFY_WITH_TIMEOUT(!reasons->isLoadingShown(), QNTestRunner::kPatienceMs);
        QCOMPARE(m_stage.navigation()->topViewController(), reasons);
        QCOMPARE(reasons->selectedString(), reasons->dataArray().at(1));
        // The heart of the case: the user has been told of a failure although the server has
        // already applied the cancellation.
        QVERIFY(dropApplied(kFreePhone));
        QNTestToast::clearAll();

        QN_TAP(reasons->sureBtn());
        QVERIFY(waitForTop<AMCancelAccountResultVC>());
        const QStringList ids = requestIds(*m_gateway, kDropLogoutRoute);
        QCOMPARE(ids.size(), 2);
        // Two empty ids would also compare equal, so the first must not be empty before the
        // comparison means anything.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QCOMPARE(m_gateway->session().wid, kFreeWid);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class definition, for its meta-object code to be compiled.
QN_TEST_MAIN(tst_AMCancelAccount)
#include "tst_AMCancelAccount.moc"
