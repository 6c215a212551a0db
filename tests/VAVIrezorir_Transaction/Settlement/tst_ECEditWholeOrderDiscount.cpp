// The whole-order discount editor: the range rules of rate and amount (exact, with the bounds
// the cashier is told), the values handed back, the two modes keeping their own values, and the
// store manager's authorisation that switches to the manager's limits.

#include "QNTestMain.h"
#include "ECCurrencySetting.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECEditWholeOrderDiscountViewController.h"
#include "ECEditWholeOrderDiscountViewModel.h"
#include "ECSendVerificationCodeViewController.h"
#include "ECSendVerificationCodeViewModel.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestEvents.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "PZIphoneAdaptation.h"
#include "QNTestToast.h"
#include "SoftKeyboard.h"
#include "SandboxManagerAuth.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The authorisation test asks the sandbox for the code sent to this number and expects its masked
// form, 139****1234, in the title. Changing the digits means changing that expected text as well.
const QString kEwdManagerPhone = QStringLiteral("13900001234");
constexpr int kEwdWaitMs = QNTestRunner::kPatienceMs;

// Builds the limits one role may grant: rate is the lowest rate allowed and amount the largest
// reduction. Type 1 gets wid 9, which resultCarriesTheChosenValues() expects back untouched
// together with the single roleList entry; any other type gets 900001.
ECWholeOrderDiscountRoleInfo ewdRole(qint64 type, double rate, double amount)
{
    ECWholeOrderDiscountRoleInfo role;
    role.roleType = type;
    role.entireOrderWid = type == 1 ? 9 : 900001;
    role.discount = rate;
    role.reducePrice = amount;
    role.roleList = QJsonArray{QJsonObject{{"merchantRoleId", 31}, {"merchantRoleName", "导购"}}};
    // Only type 2, the manager's role here, carries a phone; the authorisation step addresses its
    // code to it.
    if (type == 2) {
        role.phone = kEwdManagerPhone;
        role.zone = QStringLiteral("86");
    }
    return role;
}

// Describes a discount already on the order. Type 0 is a rate and type 1 an amount, the same
// numbering as the mode column and the view model's discountType. The page opens in the mode given
// here.
ECOBEntireOrderDiscountInfo ewdInUse(qint64 type, const QString &rate, const QString &amount)
{
    ECOBEntireOrderDiscountInfo info;
    info.entireOrderReduceType = type;
    info.entireOrderDiscount = ECDecimal::fromString(rate);
    info.entireOrderReduceAmount = ECDecimal::fromString(amount);
    return info;
}
} // namespace

// The page tests share one stage, and each opens its own editor through open().
// resultCarriesTheChosenValues() needs no page and drives the view model directly.
class tst_ECEditWholeOrderDiscount : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the temporary directory outlives the
    // stage that was started in it.
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Opens the editor on top of the current page and returns once the navigation has come to
    // rest. The result is null if the opened widget is not the editor, so callers check it before
    // use. Leaving out inUse means no discount on the order; leaving out manager means no higher
    // limits to switch to.
    ECEditWholeOrderDiscountViewController *open(const ECWholeOrderDiscountRoleInfo &limits, qint64 authorizedType,
                                                 const QVariant &inUse = QVariant(),
                                                 const std::optional<ECWholeOrderDiscountRoleInfo> &manager = std::nullopt)
    {
        // As the permission step hands them.
        ECEditWholeOrderDiscountViewController::Args args;
        args.availableDiscountInfo = limits;
        args.confirmOrderKey = QStringLiteral("CO-EDIT");
        args.tradeTrackId = QStringLiteral("T-EDIT");
        args.authorizedType = authorizedType;
        // An invalid QVariant leaves the field as Args constructs it, which is how a test says
        // that no discount is in use.
        if (inUse.isValid())
            args.entireOrderDiscountInfo = inUse.value<ECOBEntireOrderDiscountInfo>();
        args.maximumDiscountInfo = manager;
        QWidget *page = ECEditWholeOrderDiscountViewController::open(nav()->topViewController(), args, false);
        // QTRY_VERIFY leaves its function with a plain return on failure, which would not compile
        // in a function returning a pointer. The void lambda takes that return, so after a timeout
        // the failure is recorded and open() still goes on to the cast.
        [&] { QTRY_VERIFY(!nav()->isTransitionRunning()); }();
        return qobject_cast<ECEditWholeOrderDiscountViewController *>(page);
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
        // The businesses are registered on the stage's gateway, so this has to come after start().
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_TransactionModule::registerModule();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Qt Test runs this before each test function and again before each data row. Codes delivered
    // and authorisations granted in one run are therefore gone in the next, and a message found by
    // rangeRules() comes from its own row.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_stage.gateway()->service<SandboxManagerAuth>().reset();
        clearToasts();
    }

    // Limits 8.0 and 50, or 8.25 (whose one-decimal text is the bound).
    void rangeRules_data()
    {
        // Rates are on a scale of ten: 8.0 means paying 80% of the price, so a smaller number is a
        // deeper discount. With a limit of 8.0, 7.9 goes too far, while 10 is the full price and
        // lies above the lightest rate, 9.9.
        QTest::addColumn<double>("deepest");
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString rate = QStringLiteral("请输入 8.0 ~ 9.9 范围内的折扣");
        const QString amount = QStringLiteral("请输入 0.01 ~ 50.00 范围内的减价");
        QTest::newRow("rate 7.9 deeper than allowed") << 8.0 << qint64(0) << "7.9" << rate;
        QTest::newRow("rate 8.0 at the limit") << 8.0 << qint64(0) << "8.0" << "";
        QTest::newRow("rate 8 at the limit") << 8.0 << qint64(0) << "8" << "";
        QTest::newRow("rate 9.9 lightest") << 8.0 << qint64(0) << "9.9" << "";
        QTest::newRow("rate 10 is no discount") << 8.0 << qint64(0) << "10" << rate;
        // 8.2 is numerically below 8.25 and would fail a plain comparison. It passes because the
        // bound is the text shown to the cashier, "8.2".
        QTest::newRow("rate bound is the one-decimal text") << 8.25 << qint64(0) << "8.2" << "";
        QTest::newRow("amount 0") << 8.0 << qint64(1) << "0" << amount;
        QTest::newRow("amount 0.01") << 8.0 << qint64(1) << "0.01" << "";
        QTest::newRow("amount 50") << 8.0 << qint64(1) << "50" << "";
        QTest::newRow("amount 50.01") << 8.0 << qint64(1) << "50.01" << amount;
    }

    void rangeRules()
    {
        QFETCH(double, deepest);
        QFETCH(qint64, mode);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The in-use type selects the mode the page opens in, so no mode button is tapped. The
        // amount limit is 50 in every row; only the rate limit varies.
        ECEditWholeOrderDiscountViewController *page = open(ewdRole(1, deepest, 50), 0, QVariant::fromValue(ewdInUse(mode, "", "")));
        QVERIFY(page);
        QN_REACHABLE(page->inputView()->textField());
        // The expected text knows two limits only: 8.0, and "8.2" for anything else. A row with
        // another deepest value needs this line extended.
        QCOMPARE(page->maximumTipText(), mode == 0 ? QStringLiteral("最高折扣权限：%1 折").arg(deepest == 8.0 ? "8.0" : "8.2")
                                                   : QStringLiteral("最高减价额度：50.00 元"));
        QN_TYPE(page->inputView()->textField(), typed);
        QN_TAP(page->confirmButton());
        // An accepted value closes the editor. A refused one shows the message, keeps the editor
        // on top and leaves the typed text in place for correction.
        if (message.isEmpty()) {
            QTRY_VERIFY(nav()->topViewController() != page);
        } else {
            QTRY_VERIFY(QNSVP::recentMessages().contains(message));
            QCOMPARE(nav()->topViewController(), page);
            QCOMPARE(page->inputView()->value(), typed);
        }
    }

    void resultCarriesTheChosenValues_data()
    {
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("usedDiscount");
        QTest::addColumn<double>("usedReduceAmount");
        // The value of the mode not chosen is expected back as 0, even though the order already
        // carries both a rate and an amount.
        QTest::newRow("rate 8.5") << qint64(0) << "8.5" << 8.5 << 0.0;
        QTest::newRow("amount 12") << qint64(1) << "12" << 0.0 << 12.0;
    }

    void resultCarriesTheChosenValues()
    {
        QFETCH(qint64, mode);
        QFETCH(QString, typed);
        ECEditWholeOrderDiscountViewModel model;
        model.setAvailableDiscountInfo(ewdRole(1, 8.0, 50));
        // The discount in use is deliberately of the opposite mode, with 9.5 and 3 as its values.
        // For the rate row the type in use is 1 while 0 is chosen, so a result copied from the old
        // discount would fail the checks below.
        model.setEntireOrderDiscountInfo(ewdInUse(mode == 0 ? 1 : 0, "9.5", "3"));
        model.discountType = mode;
        (mode == 0 ? model.discountValue : model.reduceValue) = typed;
        // Both typed values lie within the limits: 8.5 between 8.0 and 9.9, 12 between 0.01 and
        // 50. getResultData() then writes the outcome into availableDiscountInfo(), which is where
        // the checks read it.
        QVERIFY(model.checkInputValue());
        model.getResultData();
        QCOMPARE(model.availableDiscountInfo().entireOrderReduceType, mode);
        QTEST(model.availableDiscountInfo().usedDiscount, "usedDiscount");
        QTEST(model.availableDiscountInfo().usedReduceAmount, "usedReduceAmount");
        // Whose permission it is goes back unchanged.
        QCOMPARE(model.availableDiscountInfo().entireOrderWid, qint64(9));
        QCOMPARE(model.availableDiscountInfo().roleList.size(), 1);
    }

    // The confirm button rides above the decimal pad and comes back down when the pad goes.
    void confirmFollowsTheKeyboard_data()
    {
        QTest::addColumn<double>("keyboard");
        QTest::newRow("tall keyboard") << 300.0;
        QTest::newRow("keyboard within the home strip") << 20.0;
    }
    void confirmFollowsTheKeyboard()
    {
        QFETCH(double, keyboard);
        auto scripted = std::make_unique<platform::ScriptedSoftKeyboard>();
        // Ownership moves into SoftKeyboard on the next line, so this raw pointer is kept to drive
        // the keyboard afterwards. It must not be used once the shared keyboard has been replaced.
        platform::ScriptedSoftKeyboard *keys = scripted.get();
        platform::SoftKeyboard::setShared(std::move(scripted));
        // A destructor undoes the replacement because a failing QVERIFY returns early; without it
        // the scripted keyboard would stay in force for later tests.
        struct DesktopKeyboardAgain
        {
            ~DesktopKeyboardAgain() { platform::SoftKeyboard::setShared(nullptr); }
        } restore;
        ECEditWholeOrderDiscountViewController *page = open(ewdRole(1, 8, 50), 0);
        QVERIFY(page);
        const int resting = page->confirmButton()->y();
        // At rest the button's top edge is 60 above the bottom of the page.
        QCOMPARE(resting + 60, page->height());
        const double strip = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
        keys->show(keyboard, 0.25);
        // The button rises only by the part of the keyboard that exceeds the home strip. With a
        // strip of 34, a keyboard of 300 lifts it by 266 and one of 20 leaves it in place; with no
        // strip the lifts are 300 and 20.
        QTRY_COMPARE(page->confirmButton()->y(), resting - int(qMax(0.0, keyboard - strip)));
        // Typing and confirming while the keyboard is up shows that the button still works in its
        // raised position.
        QN_TYPE(page->inputView()->textField(), QStringLiteral("8.5"));
        QN_TAP(page->confirmButton());
        QTRY_VERIFY(nav()->topViewController() != page);
        // The keyboard goes down only after the editor has left the top, so the change arrives
        // when the page is no longer in front.
        keys->hide(0.25);
    }

    void confirmReturnsWhenTheKeyboardGoes()
    {
        auto scripted = std::make_unique<platform::ScriptedSoftKeyboard>();
        platform::ScriptedSoftKeyboard *keys = scripted.get();
        platform::SoftKeyboard::setShared(std::move(scripted));
        struct DesktopKeyboardAgain
        {
            ~DesktopKeyboardAgain() { platform::SoftKeyboard::setShared(nullptr); }
        } restore;
        ECEditWholeOrderDiscountViewController *page = open(ewdRole(1, 8, 50), 0);
        QVERIFY(page);
        const int resting = page->confirmButton()->y();
        // 336 exceeds the strip of either device kind, so the button has to move. The exact
        // distance is checked in confirmFollowsTheKeyboard(); here only the way back to the
        // resting position must be exact.
        keys->show(336, 0.25);
        QTRY_VERIFY(page->confirmButton()->y() < resting);
        keys->hide(0.25);
        QTRY_COMPARE(page->confirmButton()->y(), resting);
    }

    // What the two mode buttons draw after a tap on "减价": that one filled and outlined in
    // "#2589FF", the rate one a flat "#F7F7F7" face outlined in "#CACCD1"; no bevelled desktop face.
    void modeButtonsDrawTheChosenMode()
    {
        // With no discount in use the editor starts in rate mode, so the tap below is a real
        // change of mode.
        ECEditWholeOrderDiscountViewController *page = open(ewdRole(1, 8.0, 50), 0);
        QVERIFY(page);
        QVERIFY(page->discountButton()->isChecked());
        QN_TAP(page->reduceButton());
        QVERIFY(page->reduceButton()->isChecked());
        struct Look {
            QPushButton *button;
            QColor face, border;
        };
        const QColor blue(0x25, 0x89, 0xFF);
        for (const Look &look : {Look{page->reduceButton(), blue, blue},
                                 Look{page->discountButton(), QColor(0xF7, 0xF7, 0xF7), QColor(0xCA, 0xCC, 0xD1)}}) {
            const QString name = look.button->text();
            QVERIFY2(QNUserInput::whyUnreachable(look.button).isEmpty(), qPrintable(name));
            const QImage shot = look.button->grab().toImage();
            const int middle = shot.height() / 2;
            // The outline is probed at the middle of the left and top edges, away from the
            // corners. Colours are compared exactly, so any shading or blending at these points
            // fails.
            QVERIFY2(shot.pixelColor(0, middle) == look.border, qPrintable(name + " border " + shot.pixelColor(0, middle).name()));
            QVERIFY2(shot.pixelColor(shot.width() / 2, 0) == look.border, qPrintable(name + " top border"));
            // These points lie three pixels in from the left, right and top edges, where a bevel
            // or a thicker outline would show. They also stay clear of the caption in the centre.
            for (const QPoint &p : {QPoint(3, middle), QPoint(shot.width() - 4, middle), QPoint(shot.width() / 2, 3)})
                QVERIFY2(shot.pixelColor(p) == look.face, qPrintable(name + " face " + shot.pixelColor(p).name()));
        }
    }

    void modesKeepTheirOwnValues()
    {
        // An amount of 20 is in use, so the editor opens in amount mode and shows it with two
        // decimals.
        ECEditWholeOrderDiscountViewController *page = open(ewdRole(1, 8.0, 50), 0, QVariant::fromValue(ewdInUse(1, "", "20")));
        QVERIFY(page);
        QVERIFY(page->reduceButton()->isChecked());
        QCOMPARE(page->inputView()->value(), QStringLiteral("20.00"));
        // This page was opened with authorizedType 0 and no manager limits, so there is nothing to
        // offer; authorisationSwitchesToTheManagersLimits() covers the opposite case.
        QVERIFY(page->authorizedButton()->isHidden());
        QN_TAP(page->discountButton());
        QVERIFY(page->discountButton()->isChecked());
        QVERIFY(!page->reduceButton()->isChecked());
        // The 20.00 of the amount mode must not appear as a rate. With nothing entered in this
        // mode, confirming is disabled.
        QCOMPARE(page->inputView()->value(), QString());
        QVERIFY(!page->confirmButton()->isEnabled());
        QCOMPARE(page->maximumTipText(), QStringLiteral("最高折扣权限：8.0 折"));
        // A second tap on a checkable button could uncheck it and leave no mode chosen; the mode
        // has to stay.
        QN_TAP(page->discountButton()); // the mode already chosen
        QVERIFY(page->discountButton()->isChecked());
        QN_TAP(page->reduceButton());
        QCOMPARE(page->inputView()->value(), QStringLiteral("20.00"));
        QVERIFY(page->confirmButton()->isEnabled());
        // A third decimal is refused by the input in amount mode.
        QN_TYPE(page->inputView()->textField(), "12.345");
        // The last digit is dropped, not rounded: 12.345 becomes 12.34 rather than 12.35.
        QCOMPARE(page->inputView()->value(), QStringLiteral("12.34"));
        // Leaving without a discount.
        QN_TAP(page->noDiscountButton());
        QTRY_VERIFY(nav()->topViewController() != page);
    }

    void authorisationSwitchesToTheManagersLimits()
    {
        // The cashier may go down to 9.0 and the manager to 7.0, so the 7.5 typed at the end can
        // pass only under the manager's limits.
        ECEditWholeOrderDiscountViewController *page =
            open(ewdRole(1, 9.0, 50), 1, QVariant(), ewdRole(2, 7.0, 200));
        QVERIFY(page);
        QVERIFY(page->discountButton()->isChecked()); // no discount in use: rate mode
        QVERIFY(page->authorizedButton()->isVisible());
        QVERIFY(page->authorizedButton()->isEnabled());
        QCOMPARE(page->maximumTipText(), QStringLiteral("最高折扣权限：9.0 折"));
        QN_TAP(page->authorizedButton());
        ECSendVerificationCodeViewController *sms = nullptr;
        // The code page is looked up under the window, not as the navigation's top page, and is
        // used only once it reports itself presented.
        QTRY_VERIFY((sms = m_stage.window()->findChild<ECSendVerificationCodeViewController *>()) && sms->isPresented());
        QCOMPARE(sms->sendTitle()->text(), QStringLiteral("发送至店长手机 139****1234"));
        QN_SETTLE(sms->sendButton());
        QN_TAP(sms->sendButton());
        // Two separate waits: the sandbox has the code as soon as it handles the request, but the
        // page learns the msgId only when the reply arrives. Confirming between the two would act
        // on a page that has no message id yet.
        QTRY_VERIFY_WITH_TIMEOUT(m_stage.gateway()->service<SandboxManagerAuth>().deliveredCode(kEwdManagerPhone).has_value(), kEwdWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!sms->viewModel()->msgId.isEmpty(), kEwdWaitMs);
        QN_TYPE(sms->textField(), *m_stage.gateway()->service<SandboxManagerAuth>().deliveredCode(kEwdManagerPhone));
        QN_TAP(sms->confirmButton());
        // The disabled button is the sign that the authorisation has come back. It stays visible,
        // and from here on the tip shows the manager's limit.
        QTRY_VERIFY_WITH_TIMEOUT(!page->authorizedButton()->isEnabled(), kEwdWaitMs);
        QVERIFY(page->authorizedButton()->isVisible());
        QCOMPARE(page->maximumTipText(), QStringLiteral("最高折扣权限：7.0 折"));
        QCOMPARE(page->viewModel()->authorizedType, qint64(2));
        // The grant is recorded under the confirmOrderKey set in open() and the wid of the
        // session, so both must match what the page sent.
        QVERIFY(m_stage.gateway()->service<SandboxManagerAuth>().isAuthorised(QStringLiteral("CO-EDIT"), m_stage.gateway()->session().wid));
        // The deeper rate now passes.
        QTRY_VERIFY(!m_stage.window()->findChild<ECSendVerificationCodeViewController *>());
        // The code page has to be gone first, since it was presented over the editor. 7.5 lies
        // between the two limits: refused at 9.0, accepted at 7.0.
        QN_TYPE(page->inputView()->textField(), "7.5");
        QN_TAP(page->confirmButton());
        QTRY_VERIFY(nav()->topViewController() != page);
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included at the end,
// after the full class definition.
QN_TEST_MAIN(tst_ECEditWholeOrderDiscount)
#include "tst_ECEditWholeOrderDiscount.moc"
