// Whether the operator may give a whole-order discount and within whose limits: the evaluation
// of the two permissions against the signed-in user, and the store manager's SMS check as the
// operator uses it against the sandbox gateway (a wrong, an expired and a burnt code, the
// resend countdown on the app's clock, the masked number, and the confirm order it authorises).

#include "QNTestMain.h"
#include "ECAuthorizedAlertController.h"
#include "ECSendVerificationCodeViewController.h"
#include "ECSendVerificationCodeViewModel.h"
#include "ECEditWholeOrderDiscountViewController.h"
#include "ECWholeOrderDiscountPermissionsViewController.h"
#include "ECWholeOrderDiscountPermissionsViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "QNWidgetLookCheck.h"
#include "SandboxManagerAuth.h"
#include "PZIphoneAdaptation.h"
#include "SoftKeyboard.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway records requests by route, which lets the cases count the sends and read back the
// parameters of the last one.
const QString kWoaSendRoute = QStringLiteral("/zodud/ec/basicMsg/businessMobileCode");
const QString kWoaVerifyRoute = QStringLiteral("/zodud/ec/basicMsg/businessVerifyCode");
// The sandbox's default manager must have this number too: the step case reads the delivered code
// by it and expects its masked form in the sheet's title.
const QString kWoaManagerPhone = QStringLiteral("13900001234");
const QString kWoaOrderKey = QStringLiteral("CO-AUTH-1");
// An upper bound for steps that wait on the gateway. The polling macros go on as soon as their
// condition holds, so a generous value costs time only on failure.
constexpr int kWoaWaitMs = QNTestRunner::kPatienceMs;
// The signed-in user. initTestCase stores it as text, and a permission record counts as one's own
// when its wid equals this number.
constexpr qint64 kWoaMe = 9;

// The amount defaults to the same 50 for both roles, so unless a row sets it, the rate is what
// separates two records. Only a manager's record gets a phone, the one the SMS check writes to.
ECWholeOrderDiscountRoleInfo woaRole(qint64 type, qint64 wid, double rate, double amount = 50)
{
    ECWholeOrderDiscountRoleInfo role;
    role.roleType = type;
    role.entireOrderWid = wid;
    role.discount = rate;
    role.reducePrice = amount;
    if (type == ECWholeOrderDiscountRoleInfo::StoreManagerRole)
        role.phone = kWoaManagerPhone;
    return role;
}
} // namespace

// The cases climb from the bare evaluation of permission records, through the step that picks
// editor, alert or refusal, to the SMS sheet itself. They share one stage and one sandbox, so
// init() and cleanup() put permissions, clock, toasts and open pop-ups back around every case.
// Outcomes arrive through callbacks that write into locals, which is why the cases poll before
// they compare.
class tst_ECWholeOrderDiscountAuthorisation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Borrowed from m_stage and null until initTestCase has started it; the stage keeps ownership.
    SandboxGateway *m_gateway = nullptr;

    // The sheet a case has open. A QPointer turns null when the sheet is deleted, so cleanup() can
    // tell a closed sheet from one left behind.
    QPointer<ECPresentationOverlay> m_popup;

    QWidget *rootPage() const { return m_stage.navigation()->topViewController(); }

    // Shows the sheet over the current page and notes it in m_popup for cleanup(). The callback
    // writes through the two pointers, so the flags must still exist when the sheet finishes.
    // completed says that an outcome came at all, result says which.
    ECSendVerificationCodeViewController *openSms(bool *completed, bool *result, const QString &zone = "86")
    {
        auto *sms = ECSendVerificationCodeViewController::codeInstanceWithConfirmOrderKey(
            kWoaOrderKey, QStringLiteral("T-AUTH-1"), kWoaManagerPhone, zone, [completed, result](bool success) {
                *completed = true;
                *result = success;
            });
        sms->showFromParentVc(rootPage());
        m_popup = sms;
        return sms;
    }

    static void clearToasts()
    {
        // A toast asked for a moment ago comes in through the event loop: let it arrive, then
        // take every toast off.
        QNTestEvents::settle();
        QNTestToast::clearAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
        // Stored once for all cases, so it has to outlast the stage reset in init(). The id goes
        // in as text and is read back as a number.
        QNUserDefaults::setDict({{QStringLiteral("wid"), QString::number(kWoaMe)}}, QString::fromLatin1(AMUserInfoModelKey));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // The sandbox service is reset apart from the stage, because permissions set by one case would
    // otherwise decide the next. Old toasts have to go too, since several cases look for a message
    // among the recent ones.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->service<SandboxManagerAuth>().reset();
        QNClock::reset();
        clearToasts();
    }

    void cleanup()
    {
        // A pop-up a failed case left open would refuse the next one.
        if (m_popup) {
            // Dismissing may take a few turns of the event loop, so the wait ends when the sheet
            // is deleted or no longer presented, whichever comes first.
            m_popup->dismiss();
            QTRY_VERIFY(!m_popup || !m_popup->isPresented());
        }
        QNClock::reset();
        clearToasts();
    }

    // Operator (A) and store manager (M) permissions against the signed-in wid 9.
    void permissionsDecideTheLimits_data()
    {
        // A lower rate is the deeper discount, so 7.0 allows more than 9.0. In the last column 0
        // means no manager is involved, 1 that the manager's deeper limit is on offer, and 2 that
        // another person's manager record supplies the limit.
        QTest::addColumn<QList<ECWholeOrderDiscountRoleInfo>>("roles");
        QTest::addColumn<bool>("authorised");
        QTest::addColumn<bool>("permission");
        QTest::addColumn<bool>("needAuthorisation");
        QTest::addColumn<double>("limitRate"); // of availableDiscountInfo; -1: none
        QTest::addColumn<bool>("offersManager");
        QTest::addColumn<qint64>("authorizedType");
        using R = QList<ECWholeOrderDiscountRoleInfo>;
        const qint64 other = 42;
        QTest::newRow("only my own") << R{woaRole(1, kWoaMe, 8.0)} << false << true << false << 8.0 << false << qint64(0);
        QTest::newRow("nothing") << R{} << false << false << false << -1.0 << false << qint64(0);
        // The record belongs to wid 42 and the user is 9, so it counts for nothing: no permission,
        // no limit and nobody to ask.
        QTest::newRow("only another's operator record") << R{woaRole(1, other, 8.0)} << false << false << false << -1.0 << false << qint64(0);
        // When the manager record carries the user's own wid, its 7.0 applies at once, with no SMS
        // check and nothing left to offer.
        QTest::newRow("I am the manager") << R{woaRole(1, kWoaMe, 9.0), woaRole(2, kWoaMe, 7.0)} << false << true << false << 7.0 << false << qint64(0);
        // Own rate 9.0, manager's 7.0: the limit in force stays 9.0 and the manager is offered.
        // The next row has the same records after authorisation, where 7.0 is in force and the
        // offer is gone.
        QTest::newRow("manager deeper, not yet authorised") << R{woaRole(1, kWoaMe, 9.0), woaRole(2, other, 7.0)} << false << true << false << 9.0 << true << qint64(1);
        QTest::newRow("manager deeper, authorised") << R{woaRole(1, kWoaMe, 9.0), woaRole(2, other, 7.0)} << true << true << false << 7.0 << false << qint64(2);
        // The manager's amount is far larger, 500 against 10, but his rate of 9.0 is shallower
        // than 7.0. Rates alone decide, so no offer is made.
        QTest::newRow("manager not deeper, whatever the amounts") << R{woaRole(1, kWoaMe, 7.0, 10), woaRole(2, other, 9.0, 500)} << false << true << false << 7.0 << false << qint64(0);
        QTest::newRow("equal rates offer nothing") << R{woaRole(1, kWoaMe, 8.1), woaRole(2, other, 8.1)} << false << true << false << 8.1 << false << qint64(0);
        // 8.1 and 8.09 differ by a hundredth, which a single-precision reading keeps but an
        // exact comparison must not lose either.
        QTest::newRow("a hundredth deeper offers the manager") << R{woaRole(1, kWoaMe, 8.1), woaRole(2, other, 8.09)} << false << true << false << 8.1 << true << qint64(1);
        // The rates differ in the third decimal only. Rounded to two they would both be 8.00 and
        // the offer would be lost.
        QTest::newRow("a thousandth deeper offers the manager") << R{woaRole(1, kWoaMe, 8.004), woaRole(2, other, 8.0)} << false << true << false << 8.004 << true << qint64(1);
        // The manager's limit is already filled in while permission is still refused, so a present
        // limit alone does not mean the discount may be given. needAuthorisation tells this row
        // from the authorised one below.
        QTest::newRow("only the manager, not authorised") << R{woaRole(2, other, 7.0)} << false << false << true << 7.0 << false << qint64(2);
        QTest::newRow("only the manager, authorised") << R{woaRole(2, other, 7.0)} << true << true << false << 7.0 << false << qint64(2);
        // The later 8.5 replaces the earlier 6.0 although 6.0 goes deeper: position in the list
        // decides, not the better rate.
        QTest::newRow("the last record of a type counts") << R{woaRole(1, kWoaMe, 6.0), woaRole(1, kWoaMe, 8.5)} << false << true << false << 8.5 << false << qint64(0);
    }

    void permissionsDecideTheLimits()
    {
        QFETCH(QList<ECWholeOrderDiscountRoleInfo>, roles);
        QFETCH(bool, authorised);
        QFETCH(double, limitRate);
        QFETCH(bool, offersManager);
        ECWholeOrderDiscountPermissionsViewModel model;
        // Set before handleRoleData, which reads it while it sorts out which limit applies.
        model.isShopManagerAuthorized = authorised;
        ECWholeOrderDiscountPermissionsModel answer;
        answer.roleInfo = roles;
        // The user's wid is an argument, so the rules are tested without depending on the stored
        // session.
        model.handleRoleData(answer, kWoaMe);
        QTEST(model.hasDiscountPermissions, "permission");
        QTEST(model.isNeedAuthorization, "needAuthorisation");
        QTEST(model.authorizedType, "authorizedType");
        // A limitRate of -1 stands for "no limit", so this line compares presence with presence
        // before the value is looked at.
        QCOMPARE(model.availableDiscountInfo.has_value(), limitRate >= 0);
        if (model.availableDiscountInfo)
            QCOMPARE(model.availableDiscountInfo->discount, limitRate);
        QCOMPARE(model.maximumDiscountInfo.has_value(), offersManager);
    }

    // Checks the link the table above leaves out: the wid really comes from the stored user info.
    void signedInUserIsTheSessionsWid()
    {
        QCOMPARE(ECWholeOrderDiscountPermissionsViewModel::signedInWid(), kWoaMe);
    }

    // The step from the whole-order discount row against the gateway's permissions.
    void stepOpensTheEditorWithTheLimitsInForce_data()
    {
        // The limits are those of the sandbox's default permissions: 9.0 from the operator's
        // record, and 7.0 from the manager's once the operator's is removed.
        QTest::addColumn<bool>("withOperator");
        QTest::addColumn<double>("limit");
        QTest::addColumn<bool>("authorisable");
        QTest::newRow("own permission, the manager's goes deeper") << true << 9.0 << true;
        QTest::newRow("only the manager's, authorised by SMS") << false << 7.0 << false;
    }

    void stepOpensTheEditorWithTheLimitsInForce()
    {
        QFETCH(bool, withOperator);
        QFETCH(double, limit);
        QFETCH(bool, authorisable);
        SandboxManagerAuth::Permissions permissions = SandboxManagerAuth::defaultPermissions();
        // Without the operator's record only the manager's is left, which forces the way through
        // alert and SMS check.
        if (!withOperator)
            permissions.operatorRole.reset();
        m_gateway->service<SandboxManagerAuth>().setPermissions(permissions);
        QWidget *root = rootPage();
        // A value the step is not expected to report, so an unchanged -1 proves that the callback
        // did not run.
        qint64 dismissed = -1;
        auto *step = ECWholeOrderDiscountPermissionsViewController::permissionControllerWithConfirmOrderKey(
            kWoaOrderKey, QStringLiteral("T-AUTH-1"), false, QVariant(), [&dismissed](qint64 code) { dismissed = code; });
        step->showFromParentVc(root);
        if (!withOperator) {
            ECAuthorizedAlertController *alert = nullptr;
            // The alert appears only after the permissions have been answered, so the search is
            // repeated inside the polled condition until it is there and presented.
            QTRY_VERIFY_WITH_TIMEOUT((alert = m_stage.window()->findChild<ECAuthorizedAlertController *>()) && alert->isPresented(), kWoaWaitMs);
            QCOMPARE(alert->titleLabel()->text(), QStringLiteral("没有整单优惠的权限\n是否获取店长授权？"));
            QN_SETTLE(alert->operationButton());
            // The app's own buttons on the alert, never the platform's grey ones.
            const QStringList alertFaults = QNWidgetLookCheck::phoneWidgetFaults(alert);
            QVERIFY2(alertFaults.isEmpty(), qPrintable(alertFaults.join(QLatin1Char('\n'))));
            QN_TAP(alert->operationButton());
            ECSendVerificationCodeViewController *sms = nullptr;
            QTRY_VERIFY((sms = m_stage.window()->findChild<ECSendVerificationCodeViewController *>()) && sms->isPresented());
            // The step opened this sheet, not openSms(), so it has to be registered by hand for
            // cleanup() to close it if a later check fails.
            m_popup = sms;
            QCOMPARE(sms->sendTitle()->text(), QStringLiteral("发送至店长手机 139****1234"));
            QN_SETTLE(sms->sendButton());
            const QStringList smsFaults = QNWidgetLookCheck::phoneWidgetFaults(sms);
            QVERIFY2(smsFaults.isEmpty(), qPrintable(smsFaults.join(QLatin1Char('\n'))));
            QN_TAP(sms->sendButton());
            // The message id arrives with the answer to the send. Waiting for it ensures that a
            // code has been delivered before the optional is dereferenced below.
            QTRY_VERIFY_WITH_TIMEOUT(!sms->viewModel()->msgId.isEmpty(), kWoaWaitMs);
            QN_TYPE(sms->textField(), *m_gateway->service<SandboxManagerAuth>().deliveredCode(kWoaManagerPhone));
            QN_TAP(sms->confirmButton());
        }
        ECEditWholeOrderDiscountViewController *editor = nullptr;
        // The cast gives null while another page is on top, so the poll ends once the editor has
        // been pushed.
        QTRY_VERIFY_WITH_TIMEOUT((editor = qobject_cast<ECEditWholeOrderDiscountViewController *>(
                                      m_stage.navigation()->topViewController())),
                                 kWoaWaitMs);
        QTRY_VERIFY(!m_stage.navigation()->isTransitionRunning());
        // "折扣"/"减价" and "店长授权" in the app's button looks.
        const QStringList editorFaults = QNWidgetLookCheck::phoneWidgetFaults(editor);
        QVERIFY2(editorFaults.isEmpty(), qPrintable(editorFaults.join(QLatin1Char('\n'))));
        QCOMPARE(editor->viewModel()->maximumDiscount, limit);
        QCOMPARE(editor->viewModel()->confirmOrderKey, kWoaOrderKey);
        QCOMPARE(editor->authorizedButton()->isVisible(), true);
        // The button shows in both rows but works only where the manager's limit goes deeper than
        // the one in force. After the SMS check 7.0 already applies and there is nothing more to
        // ask for.
        QCOMPARE(editor->authorizedButton()->isEnabled(), authorisable);
        QCOMPARE(editor->viewModel()->discountType, qint64(0)); // no discount in use: rate mode
        // Reaching the editor does not go through the dismiss callback; the refusal case below
        // expects code 1 from it.
        QCOMPARE(dismissed, qint64(-1));
        QVERIFY(!m_stage.window()->findChild<ECWholeOrderDiscountPermissionsViewController *>()
                || !m_stage.window()->findChild<ECWholeOrderDiscountPermissionsViewController *>()->isPresented());
    }

    void stepWithoutPermissionRefuses()
    {
        // The operator record belongs to wid 42 and there is no manager's, so the user has neither
        // a right of his own nor anyone to authorise him.
        SandboxManagerAuth::Permissions none;
        SandboxManagerAuth::Role other;
        other.wid = QStringLiteral("42");
        other.discount = 5;
        none.operatorRole = other;
        m_gateway->service<SandboxManagerAuth>().setPermissions(none);
        qint64 dismissed = -1;
        auto *step = ECWholeOrderDiscountPermissionsViewController::permissionControllerWithConfirmOrderKey(
            kWoaOrderKey, QString(), false, QVariant(), [&dismissed](qint64 code) { dismissed = code; });
        step->showFromParentVc(rootPage());
        // Code 1 tells the opener that permission was refused. It is awaited first, so the toast
        // is looked for after the step has finished.
        QTRY_COMPARE_WITH_TIMEOUT(dismissed, qint64(1), kWoaWaitMs);
        QVERIFY(QNSVP::recentMessages().contains(QStringLiteral("没有整单优惠权限，请联系管理员")));
        QCOMPARE(m_stage.navigation()->topViewController(), rootPage());
    }

    // Two ways to end the step without a decision. Both close it silently, unlike the refusal,
    // which reports a code.
    void stepClosesOnCancelOrFailure_data()
    {
        QTest::addColumn<bool>("failRequest");
        QTest::newRow("alert cancelled") << false;
        QTest::newRow("request failed") << true;
    }

    void stepClosesOnCancelOrFailure()
    {
        QFETCH(bool, failRequest);
        QWidget *root = rootPage();
        SandboxManagerAuth::Permissions permissions = SandboxManagerAuth::defaultPermissions();
        // Removing the operator's record makes the step ask about the manager, so there is an
        // alert to cancel.
        permissions.operatorRole.reset();
        m_gateway->service<SandboxManagerAuth>().setPermissions(permissions);
        if (failRequest) {
            // The refusal is set for this one API name and has to be in place before the step is
            // shown, as showing it starts the request.
            SandboxGateway::Behaviour refused;
            refused.errcode = QStringLiteral("50000");
            refused.errmsg = QStringLiteral("服务繁忙");
            m_gateway->setBehaviour(QStringLiteral("ZODud.billing.authorizedStoreManager"), refused);
        }
        qint64 dismissed = -1;
        // The step may delete itself on closing, so it is held in a QPointer and the wait below
        // accepts both a deleted and a hidden one.
        QPointer<ECWholeOrderDiscountPermissionsViewController> step =
            ECWholeOrderDiscountPermissionsViewController::permissionControllerWithConfirmOrderKey(
                kWoaOrderKey, QString(), false, QVariant(), [&dismissed](qint64 code) { dismissed = code; });
        step->showFromParentVc(root);
        if (!failRequest) {
            ECAuthorizedAlertController *alert = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((alert = m_stage.window()->findChild<ECAuthorizedAlertController *>()) && alert->isPresented(), kWoaWaitMs);
            QN_SETTLE(alert->cancelButton());
            QN_TAP(alert->cancelButton());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!step || !step->isPresented(), kWoaWaitMs);
        QCOMPARE(dismissed, qint64(-1));
        QCOMPARE(m_stage.navigation()->topViewController(), root);
        // Cancelling at the alert, or failing before it, must not have sent the manager an SMS.
        QVERIFY(!m_gateway->service<SandboxManagerAuth>().deliveredCode(kWoaManagerPhone));
    }

    // The title keeps the first three characters, puts four stars and then appends what follows
    // the seventh. "13900001234" becomes 139****1234; "1234567" has nothing after the seventh and
    // ends in the stars, as does "12345"; an empty number leaves the stars alone.
    void topMessageMasksTheNumber_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("shown");
        QTest::newRow("eleven digits") << "13900001234" << "发送至店长手机 139****1234";
        QTest::newRow("seven characters") << "1234567" << "发送至店长手机 123****";
        QTest::newRow("short") << "12345" << "发送至店长手机 123****";
        QTest::newRow("absent") << "" << "发送至店长手机 ****";
    }

    // The card sits 20 points above the keyboard (and the home strip) and is centred otherwise;
    // its buttons stay usable while it is lifted.
    void smsCardFollowsTheKeyboard()
    {
        auto scripted = std::make_unique<platform::ScriptedSoftKeyboard>();
        // Taken before the move, because the shared holder owns the keyboard afterwards. It must
        // not be used once the guard below has replaced that keyboard.
        platform::ScriptedSoftKeyboard *keys = scripted.get();
        platform::SoftKeyboard::setShared(std::move(scripted));
        // A failing QVERIFY or QCOMPARE returns from the function at once, so the scripted
        // keyboard is removed in a destructor; a last statement would be skipped and later cases
        // would inherit it.
        struct DesktopKeyboardAgain
        {
            ~DesktopKeyboardAgain() { platform::SoftKeyboard::setShared(nullptr); }
        } restore;
        bool completed = false;
        // Starts as true, so the false expected at the end can only have come from the callback.
        bool result = true;
        ECSendVerificationCodeViewController *sms = openSms(&completed, &result);
        QTRY_VERIFY(sms->isPresented());
        QWidget *card = sms->shadowBgView();
        QCOMPARE(card->height(), 185);
        // QRect::bottom() is top + height - 1, hence the extra 1. On a sheet 800 high, a card 185
        // high at 307 ends at 491 and leaves 308 below, while half the free space is 307 in whole
        // numbers. The checks for the centred card therefore allow a difference of 1.
        const auto gapBelow = [sms, card] { return sms->height() - card->geometry().bottom() - 1; };
        const int centred = (sms->height() - 185) / 2;
        QTRY_VERIFY(qAbs(gapBelow() - centred) <= 1);
        keys->show(250, 0.25);
        // With a keyboard of 250 the gap is 270, or 304 where the home strip adds its 34.
        const int lifted = 250 + 20 + (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
        QTRY_COMPARE(gapBelow(), lifted);
        keys->hide(0.25);
        QTRY_VERIFY(qAbs(gapBelow() - centred) <= 1);
        // Lifting a second time shows that hiding restored the starting position, and it leaves
        // the card raised for the tap on cancel.
        keys->show(250, 0.25);
        QTRY_COMPARE(gapBelow(), lifted);
        QN_TAP(sms->cancelButton());
        QTRY_VERIFY(completed);
        QVERIFY(!result);
    }

    void topMessageMasksTheNumber()
    {
        QFETCH(QString, phone);
        bool completed = false;
        bool result = false;
        // This sheet is built but not shown, as its title is ready after construction. It is not
        // registered in m_popup, so the case deletes it itself.
        auto *sms = ECSendVerificationCodeViewController::codeInstanceWithConfirmOrderKey(
            kWoaOrderKey, QString(), phone, QString(), [&](bool ok) { completed = true; result = ok; });
        QTEST(sms->sendTitle()->text(), "shown");
        // The middle four digits must not be readable. Short numbers are excused because the part
        // cut out may be empty, and every string contains the empty one.
        QVERIFY(!sms->sendTitle()->text().contains(phone.mid(3, 4)) || phone.size() < 7);
        delete sms;
    }

    // Wrong, expired, burnt and right codes, typed as the manager reads them out.
    void smsCheckAgainstTheGateway_data()
    {
        // The fault column steers what the case does before its last attempt; tip is the message
        // expected on the sheet and stays empty where the check succeeds.
        QTest::addColumn<QString>("fault"); // "wrong", "expired", "tries" or none
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("authorised");
        QTest::newRow("right code") << "" << "" << true;
        QTest::newRow("wrong code") << "wrong" << "验证码错误" << false;
        QTest::newRow("expired") << "expired" << "验证码已过期，请重新获取" << false;
        QTest::newRow("too many tries") << "tries" << "验证码错误次数过多，请重新获取" << false;
    }

    void smsCheckAgainstTheGateway()
    {
        QFETCH(QString, fault);
        QFETCH(QString, tip);
        QFETCH(bool, authorised);
        bool completed = false;
        bool result = false;
        auto *sms = openSms(&completed, &result);
        // A successful check may delete the sheet, so later steps ask this pointer whether it is
        // still there.
        QPointer<ECSendVerificationCodeViewController> alive(sms);
        QN_SETTLE(sms->sendButton());
        // Typed before any code was sent: nothing to confirm against.
        QN_TYPE(sms->textField(), "123456");
        QVERIFY(!sms->confirmButton()->isEnabled());
        QN_TAP(sms->sendButton());
        // Two waits for two moments: first the sandbox has issued the code, then the app has taken
        // in the answer and says so. Only after the second can the field be expected to be empty
        // of the 123456 typed before.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->service<SandboxManagerAuth>().deliveredCode(kWoaManagerPhone).has_value(), kWoaWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(QNSVP::recentMessages().contains(QStringLiteral("验证码已发送")), kWoaWaitMs);
        QVERIFY(sms->textField()->text().isEmpty());
        const QString code = *m_gateway->service<SandboxManagerAuth>().deliveredCode(kWoaManagerPhone);
        // The delivered code could happen to be 000000, so another value is used then; a "wrong"
        // code must differ from the real one.
        const QString wrong = code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000");
        if (fault == QLatin1String("tries")) {
            // Each wrong try is awaited before the next one. Typing clears the tip, so the text
            // seen in every round belongs to that round's answer. After MaxTries of them even the
            // right code typed below is refused.
            for (int i = 0; i < SandboxManagerAuth::MaxTries; ++i) {
                QN_TYPE(sms->textField(), wrong);
                QN_TAP(sms->confirmButton());
                QTRY_COMPARE_WITH_TIMEOUT(sms->verifyTip()->text(), QStringLiteral("验证码错误"), kWoaWaitMs);
            }
        }
        // Moves the sandbox's clock one second past the code's lifetime, without waiting, so that
        // the right code comes too late.
        if (fault == QLatin1String("expired"))
            m_gateway->service<SandboxManagerAuth>().advanceClock(SandboxManagerAuth::CodeLifetimeMs + 1000);
        // Only the "wrong" row types a wrong code here. The expired and the burnt rows type the
        // right one, which proves that the refusal comes from the code's state and not from its
        // digits.
        QN_TYPE(sms->textField(), fault == QLatin1String("wrong") ? wrong : code);
        QVERIFY(sms->verifyTip()->text().isEmpty()); // typing clears the last message
        QVERIFY(sms->confirmButton()->isEnabled());
        QN_TAP(sms->confirmButton());
        if (authorised) {
            QTRY_VERIFY_WITH_TIMEOUT(completed, kWoaWaitMs);
            QVERIFY(result);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(sms->verifyTip()->text(), tip, kWoaWaitMs);
            QVERIFY(!completed);
            // A refusal leaves the sheet open so that the manager can read out another code.
            QVERIFY(alive && alive->isPresented());
        }
        // The sandbox keeps the authorisation per confirm order and user. Asking it directly shows
        // that the sheet's outcome and the gateway's record agree.
        QCOMPARE(m_gateway->service<SandboxManagerAuth>().isAuthorised(kWoaOrderKey, m_gateway->session().wid), authorised);
        // The check names this confirm order; the typed code never outlives the check.
        const QJsonObject verify = m_gateway->lastParam(kWoaVerifyRoute);
        const QJsonObject business = verify.value(QStringLiteral("businessParam")).toObject();
        QCOMPARE(business.value(QStringLiteral("status")).toInt(), 1);
        QCOMPARE(business.value(QStringLiteral("confirmOrderKey")).toString(), kWoaOrderKey);
        QCOMPARE(business.value(QStringLiteral("tradeTrackId")).toString(), QStringLiteral("T-AUTH-1"));
        QCOMPARE(verify.value(QStringLiteral("regionCode")).toString(), QStringLiteral("86"));
        // After a refusal the sheet is still open, and cancelling it has to report completion as
        // well; after a success it may already be gone.
        if (alive) {
            QN_TAP(alive->cancelButton());
            QVERIFY(completed);
        }
    }

    // Opens the sheet with an empty area code: the key must be left out of the request altogether,
    // not sent with an empty value.
    void emptyAreaCodeIsNotSent()
    {
        bool completed = false;
        bool result = true;
        auto *sms = openSms(&completed, &result, QString());
        QN_SETTLE(sms->sendButton());
        QN_TAP(sms->sendButton());
        // The count shows that the request has reached the gateway, so the parameters read next
        // belong to this send.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kWoaSendRoute), 1, kWoaWaitMs);
        const QJsonObject send = m_gateway->lastParam(kWoaSendRoute);
        QVERIFY(!send.contains(QStringLiteral("regionCode")));
        QCOMPARE(send.value(QStringLiteral("phone")).toString(), kWoaManagerPhone);
        QCOMPARE(send.value(QStringLiteral("type")).toInt(), 0);
        QN_TAP(sms->cancelButton());
        QVERIFY(completed);
        QVERIFY(!result);
    }

    // 59S … 01S on the app's clock, then "重新发送"; a failed send counts down as well.
    void resendCountsDownOnTheClock()
    {
        // Fixed before the sheet opens, so the countdown starts at a known instant and moves only
        // when the case advances the clock.
        QNClock::setFixed(1'700'000'000'000);
        m_gateway->service<SandboxManagerAuth>().setPermissions({}); // no manager: the send is refused
        bool completed = false;
        bool result = false;
        auto *sms = openSms(&completed, &result);
        QN_SETTLE(sms->sendButton());
        QN_TAP(sms->sendButton());
        // The wait starts although the send was refused, so a failure cannot be used to send again
        // at once. The button is disabled for as long as seconds are shown.
        QTRY_COMPARE_WITH_TIMEOUT(sms->sendButton()->text(), QStringLiteral("59S"), kWoaWaitMs);
        QVERIFY(!sms->sendButton()->isEnabled());
        QVERIFY(!QNSVP::recentMessages().contains(QStringLiteral("验证码已发送")));
        QNClock::advance(1000);
        QTRY_COMPARE(sms->sendButton()->text(), QStringLiteral("58S"));
        // One jump of 57 seconds has to turn 58S into 01S, so the remaining time must be worked
        // out from the clock; a counter of timer ticks would lag far behind.
        QNClock::advance(57'000);
        QTRY_COMPARE(sms->sendButton()->text(), QStringLiteral("01S"));
        QVERIFY(!sms->sendButton()->isEnabled());
        // The last second leads straight to the resend text without a 00S: 1 + 57 + 1 = 59 seconds
        // after the tap the button works again.
        QNClock::advance(1000);
        QTRY_COMPARE(sms->sendButton()->text(), QStringLiteral("重新发送"));
        QVERIFY(sms->sendButton()->isEnabled());
        // Closes the sheet while the two flags its callback writes to are still in scope.
        QN_TAP(sms->cancelButton());
    }
};

QN_TEST_MAIN(tst_ECWholeOrderDiscountAuthorisation)
#include "tst_ECWholeOrderDiscountAuthorisation.moc"
