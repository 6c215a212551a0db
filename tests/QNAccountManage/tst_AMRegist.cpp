// The registration pages against the sandbox account server: the first page's opening state,
// located and chosen region, code, agreement, "下一步" and "立即登录"; the set-password page's
// checks, eye buttons and its success, failure and skip hand-overs to the creation wizard.

#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "SandboxAccountServer.h"
#include "AMAgreeOptionView.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMOneKeyLoginVC.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMRegistSetPasswordVC.h"
#include "AMRegistVC.h"
#include "AMStatisticsPoint.h"
#include "AMZoneInfoModel.h"
#include "OneTapLogin.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSearchBar.h"
#include "PZToastOverlay.h"
#include "QNAccountManageRoutes.h"
#include "QNAreaModel.h"
#include "QNBaseViewController.h"
#include "QNBuildSettings.h"
#include "QNMainWindow.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestLostAnswer.h"
#include "QNTestSession.h"
#include "QNTestStorage.h"
#include "PZStorageNotice.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"
#include "UIScreen_PZ.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

using Fixture = SandboxGateway::AccountFixture;

namespace {
const QString kKeyPair = QStringLiteral("/manage/exceedAuthority/getKeyPair");
const QString kModifyPassword = QStringLiteral("/manage/user/modifyPassword");
const QString kRegister = QStringLiteral("/manage/register/registerAccount");
const QString kPhoneCode = QStringLiteral("/manage/user/getPhoneCode");
const QString kLocation = QStringLiteral("/manage/register/ipTransferBySwitch");
} // namespace

class tst_AMRegist : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;
    QList<QNAccountManageRoutes::Destination> m_routes;
    QList<QVariantMap> m_events;

    static void type(QLineEdit *field, const QString &text)
    {
        QN_TYPE(field, text);
    }

    template<typename Page>
    Page *push(Page *page)
    {
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        QCoreApplication::processEvents();
        return page;
    }

    // A registration page whose location lookup has answered.
    AMRegistVC *openRegistration(bool fromOneKeyLogin = false)
    {
        const int lookups = m_gateway->count(kLocation);
        auto *page = push(new AMRegistVC(fromOneKeyLogin));
        [&] { QTRY_COMPARE(m_gateway->count(kLocation), lookups + 1); }();
        QCoreApplication::processEvents();
        return page;
    }

    static QLineEdit *phoneField(AMRegistVC *page) { return page->phoneNumberView()->phoneTextFiled()->searchTextFiled(); }
    static QLineEdit *codeField(AMRegistVC *page) { return page->codeView()->passwordTextFiled()->searchTextFiled(); }

    // A registration page with `phone`, its texted code and the agreement ticked, no toast left:
    // "下一步" signs up. Null when the code never came.
    AMRegistVC *filledRegistration(const QString &phone)
    {
        auto *page = openRegistration();
        type(phoneField(page), phone);
        if (!QNTestInput::tap(page->codeView()->sendVerificationCodeBtn())
            || !QNTestRunner::waitFor([page] { return page->timer()->timerIsRuning(); }))
            return nullptr;
        type(codeField(page), QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode));
        if (!QNTestInput::tap(page->agreeOptionView()->agreeBtn()))
            return nullptr;
        clearToasts();
        return page;
    }

    QJsonObject paramOfLast(const QString &route) const { return m_gateway->lastParam(route); }

    QList<QVariantMap> eventsNamed(const QString &elementid) const
    {
        QList<QVariantMap> found;
        for (const QVariantMap &event : m_events)
            if (event.value("pagename") == QStringLiteral("RegusterPage") && event.value("elementid") == elementid)
                found << event;
        return found;
    }

    void clearToasts() { PZToastOverlay::removeAll(m_window); }

private slots:
    void initTestCase()
    {
        // Sheets come up and go at once: the tests wait for what a user sees, not for the clock.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        QNAccountManageRoutes::setHandlerForTesting(
            [this](QNAccountManageRoutes::Destination d, QObject *) { m_routes.append(d); });
        AMStatisticsPoint::setEventObserverForTesting([this](const QVariantMap &event) { m_events << event; });
        // The login page that "立即登录" opens talks to the carrier SDK: a scripted one here.
        platform::OneTapLogin::setInstance(std::make_unique<platform::ScriptedOneTapLogin>());
    }

    void cleanupTestCase()
    {
        QNAccountManageRoutes::setHandlerForTesting(nullptr);
        AMStatisticsPoint::setEventObserverForTesting(nullptr);
        m_stage.finish();
        platform::OneTapLogin::setInstance(nullptr);
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->service<SandboxAccountServer>().resetAccounts();
        clearToasts();
        m_routes.clear();
        m_events.clear();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
    }

    void cleanup()
    {
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        for (PZAlertController *sheet : PZAlertController::presentedSheets())
            sheet->dismissSheetView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        // A test may have replaced the whole stack: start each from a plain root again.
        m_nav->setViewControllers({new QNBaseViewController}, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Both fields start hidden with the closed eye; each eye flips only its own field.
    void setPasswordPageStartsHidden()
    {
        auto *page = push(new AMRegistSetPasswordVC(Fixture::UnknownPhone, "m1", "246810"));
        QCOMPARE(page->windowTitle(), QStringLiteral("泰珑店宝"));
        QVERIFY(QNNavigationViewController::prefersNavigationBarHidden(page));
        QCOMPARE(page->titleLabel()->y(),
                 int(UIScreen_PZ::statusBarFrameHeight() + UIScreen_PZ::kNavigationBarHeight + 36));
        QCOMPARE(page->password()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->surePassword()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->password()->placeholderText(), QStringLiteral("密码(8-16位，包含数字和字母)"));
        QCOMPARE(page->surePassword()->placeholderText(), QStringLiteral("请再次输入密码"));
        QVERIFY(!page->eyePassword()->isChecked());
        QVERIFY(!page->eyeSurePassword()->isChecked());
        QTRY_COMPARE(page->window()->focusWidget(), page->password());
        QN_TAP(page->eyePassword());
        QCOMPARE(page->password()->echoMode(), QLineEdit::Normal);
        QCOMPARE(page->surePassword()->echoMode(), QLineEdit::Password);
        QN_TAP(page->eyeSurePassword());
        QN_TAP(page->eyePassword());
        QCOMPARE(page->password()->echoMode(), QLineEdit::Password);
        QCOMPARE(page->surePassword()->echoMode(), QLineEdit::Normal);
        // Placement: the second field 16 under the first, the eyes centred on their fields.
        QCOMPARE(page->surePassword()->y(), page->password()->geometry().bottom() + 1 + 16);
        QCOMPARE(page->eyePassword()->geometry().center().y(), page->password()->geometry().center().y());
    }

    void setPasswordChecks_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("toast");
        QTest::newRow("both empty") << "" << "" << "请输入密码";
        QTest::newRow("second empty") << "abc12345" << "" << "请输入密码";
        QTest::newRow("first empty") << "" << "abc12345" << "请输入密码";
        QTest::newRow("different") << "abc12345" << "abc12346" << "两次密码不一致";
    }
    void setPasswordChecks()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, toast);
        auto *page = push(new AMRegistSetPasswordVC(Fixture::UnknownPhone, "m1", "246810"));
        type(page->password(), first);
        type(page->surePassword(), second);
        QN_TAP(page->finishBtn());
        QTRY_VERIFY(QNTestToast::shown(toast));
        QCOMPARE(m_gateway->count(kKeyPair), 0);
        QVERIFY(m_routes.isEmpty());
    }

    void skipOpensTheWizard()
    {
        auto *page = push(new AMRegistSetPasswordVC(Fixture::UnknownPhone, "m1", "246810"));
        QN_TAP(page->skipBtn());
        QCOMPARE(m_routes, QList<QNAccountManageRoutes::Destination>{QNAccountManageRoutes::Destination::CreationWizard});
        QCOMPARE(m_gateway->count(kModifyPassword), 0);
    }

    // The whole road: code of type 6, agreement, "下一步" registers the phone, the set-password
    // page sets the password with that code and hands over to the wizard.
    void registrationRoad()
    {
        const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
        const QString code = QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode);
        QVERIFY(!m_gateway->service<SandboxAccountServer>().hasAccount(phone));
        auto *page = openRegistration(true);
        type(page->phoneNumberView()->phoneTextFiled()->searchTextFiled(), phone);
        QN_TAP(page->codeView()->sendVerificationCodeBtn());
        QTRY_VERIFY(page->timer()->timerIsRuning());
        QVERIFY(page->codeView()->sendVerificationCodeBtn()->title().endsWith(QStringLiteral("s后重新获取")));
        QCOMPARE(page->viewModel()->type(), quint64(6));
        QVERIFY(!page->viewModel()->msgId().isEmpty());
        // The button stays tappable while it counts: a second tap texts a new code.
        const QString firstMsgId = page->viewModel()->msgId();
        QN_TAP(page->codeView()->sendVerificationCodeBtn());
        QTRY_COMPARE(m_gateway->count(kPhoneCode), 2);
        QTRY_VERIFY(page->viewModel()->msgId() != firstMsgId);
        QVERIFY(page->timer()->timerIsRuning());

        type(page->codeView()->passwordTextFiled()->searchTextFiled(), code);
        // Without the agreement ticked "下一步" does nothing.
        QN_TAP(page->nextBtn());
        QCOMPARE(m_gateway->count(kRegister), 0);
        QN_TAP(page->agreeOptionView()->agreeBtn());
        QVERIFY(page->agreeOptionView()->agreeBtn()->isChecked());
        page->applyArea({QNAreaModel::fromMap({{"country", "1"}, {"countryName", "中国"}}),
                         QNAreaModel::fromMap({{"areaCode", "330000"}, {"areaName", "浙江省"}}),
                         QNAreaModel::placeholder(), QNAreaModel::placeholder()});
        QCOMPARE(page->viewModel()->address(), QStringLiteral("中国/浙江省"));
        const QString msgId = page->viewModel()->msgId();
        QN_TAP(page->nextBtn());
        QTRY_VERIFY(qobject_cast<AMRegistSetPasswordVC *>(m_nav->topViewController()));
        QVERIFY(m_gateway->service<SandboxAccountServer>().hasAccount(phone));
        const QJsonObject sent = paramOfLast(kRegister);
        QCOMPARE(sent.value("country").toString(), QStringLiteral("1"));
        QCOMPARE(sent.value("province").toString(), QStringLiteral("330000"));
        QCOMPARE(sent.value("address").toString(), QStringLiteral("中国/浙江省"));
        QVERIFY(!sent.contains("city"));
        QCOMPARE(sent.value("msgId").toString(), msgId);
        auto *setPassword = qobject_cast<AMRegistSetPasswordVC *>(m_nav->topViewController());
        QCOMPARE(setPassword->phone(), phone);
        QCOMPARE(setPassword->msgId(), msgId);
        QCOMPARE(setPassword->verifyCode(), code);

        // The push slides in; the merchant types once the page is in place.
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        type(setPassword->password(), QStringLiteral("Newpass88"));
        type(setPassword->surePassword(), QStringLiteral("Newpass88"));
        // The first answer is lost after the server set the password: the same action is asked
        // for again under the same request id, which the server answers as the first time, and
        // the wizard opens with no failure told.
        SandboxGateway::Behaviour cut;
        cut.truncateBody = true;
        cut.times = 1;
        m_gateway->setBehaviour(kModifyPassword, cut);
        QN_TAP(setPassword->finishBtn());
        QTRY_COMPARE(m_routes.size(), 1);
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QStringList ids = QNTestRequests::requestIds(*m_gateway, kModifyPassword);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QCOMPARE(m_routes.first(), QNAccountManageRoutes::Destination::CreationWizard);
        // The server's word on success is shown while the wizard opens.
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("success")));
        QCOMPARE(m_gateway->service<SandboxAccountServer>().password(phone), std::optional<QString>(QStringLiteral("Newpass88")));
        QVERIFY(!setPassword->isSubmitting());
    }

    // The sign-up's answer lost after the server made the account: the same sign-up is asked
    // for again under its request id, answered as the first time, and the password page opens;
    // no failure and no "already registered" is told.
    void registrationLostIsAskedAgainAndMadeOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : QNTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void registrationLostIsAskedAgainAndMadeOnce()
    {
        QFETCH(QString, kind);
        const QNTestLostAnswer::Scope scope(*m_gateway);
        const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
        AMRegistVC *page = filledRegistration(phone);
        QVERIFY(page);
        m_gateway->setBehaviour(kRegister, QNTestLostAnswer::behaviour(kind));
        QN_TAP(page->nextBtn());
        QVERIFY(QNTestLostAnswer::loseAnswer(*m_gateway, kRegister, kind));
        QTRY_VERIFY(qobject_cast<AMRegistSetPasswordVC *>(m_nav->topViewController()));
        QCOMPARE(m_gateway->count(kRegister), 2);
        const QStringList ids = QNTestRequests::requestIds(*m_gateway, kRegister);
        QCOMPARE(ids.size(), 2);
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        QVERIFY(m_gateway->service<SandboxAccountServer>().hasAccount(phone));
        for (const char *failure : {"请求超时，请稍后重试", "服务出错，请稍后重试", "服务出错，请稍后重试（502）",
                                    "无法连接服务器，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(failure)), failure);
    }

    // A failed step shows the server's message and stays on the page.
    void failuresShowTheServerMessage()
    {
        auto *page = push(new AMRegistVC);
        type(page->phoneNumberView()->phoneTextFiled()->searchTextFiled(), QString::fromLatin1(Fixture::UnknownPhone));
        type(page->codeView()->passwordTextFiled()->searchTextFiled(), QStringLiteral("000000"));
        QN_TAP(page->agreeOptionView()->agreeBtn());
        QN_TAP(page->nextBtn());
        QTRY_VERIFY(QNTestToast::shown(QString()));
        QCOMPARE(m_nav->topViewController(), page);
        clearToasts();

        auto *setPassword = push(new AMRegistSetPasswordVC(Fixture::NormalPhone, "unknown-msg", "000000"));
        type(setPassword->password(), QStringLiteral("Newpass88"));
        type(setPassword->surePassword(), QStringLiteral("Newpass88"));
        clearToasts();
        QN_TAP(setPassword->finishBtn());
        QTRY_VERIFY(QNTestToast::shown(QString()));
        QVERIFY(m_routes.isEmpty());
        QCOMPARE(m_gateway->service<SandboxAccountServer>().password(QString::fromLatin1(Fixture::NormalPhone)),
                 std::optional<QString>(QString::fromLatin1(Fixture::Password)));
    }

    // Either way in, the page opens blank and ready: no stored phone, the send button on, "下一步"
    // off, the page view reported. From the one-tap page it has no bar and no back-swipe, and
    // its title sits below where the bar would be.
    void registrationOpens_data()
    {
        QTest::addColumn<bool>("fromOneKeyLogin");
        QTest::newRow("from the login page") << false;
        QTest::newRow("inside the one-tap page") << true;
    }
    void registrationOpens()
    {
        QFETCH(bool, fromOneKeyLogin);
        QNUserDefaults::setObject(QString::fromLatin1(Fixture::NormalPhone), QStringLiteral("QNUserPhone"));
        auto *page = openRegistration(fromOneKeyLogin);
        QNUserDefaults::removeObjectForKey(QStringLiteral("QNUserPhone"));
        QCOMPARE(page->fromOneKeyLogin(), fromOneKeyLogin);
        QCOMPARE(QNNavigationViewController::prefersNavigationBarHidden(page), fromOneKeyLogin);
        QCOMPARE(QNNavigationViewController::isInteractivePopDisabled(page), fromOneKeyLogin);
        const double barHeight = UIScreen_PZ::statusBarFrameHeight() + UIScreen_PZ::kNavigationBarHeight;
        QCOMPARE(page->titleLabel()->y(), int(22 + (fromOneKeyLogin ? barHeight : 0)));
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("欢迎注册泰珑"));
        QCOMPARE(phoneField(page)->text(), QString());
        QCOMPARE(codeField(page)->placeholderText(), QStringLiteral("请输入验证码"));
        QVERIFY(page->codeView()->sendVerificationCodeBtn()->isEnabled());
        QCOMPARE(page->codeView()->sendVerificationCodeBtn()->title(), QStringLiteral("获取验证码"));
        QVERIFY(!page->nextBtn()->isUserInteractionEnabled());
        QVERIFY(!page->agreeOptionView()->agreeBtn()->isChecked());
        QCOMPARE(page->gologinBtn()->title(), QStringLiteral("立即登录"));
        // Pushed from the login page, its navigation bar offers the way back.
        if (!fromOneKeyLogin) {
            QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(page);
            QVERIFY(back && back->customView());
            QN_REACHABLE(back->customView());
        }
        const QList<QVariantMap> views = eventsNamed(QStringLiteral("pv"));
        QCOMPARE(views.size(), 1);
        QCOMPARE(views.first().value("eventtype").toString(), QStringLiteral("view"));
    }

    // The send button is on at first even with no phone (a tap explains); afterwards it
    // follows the phone text, blanks not counting.
    void sendButtonFollowsThePhone()
    {
        auto *page = openRegistration();
        PZButton *send = page->codeView()->sendVerificationCodeBtn();
        QN_TAP(send);
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("请输入手机号!")));
        QCOMPARE(m_gateway->count(kPhoneCode), 0);
        // The toast takes the touches while it shows; the merchant types once it has gone.
        PZToastOverlay::removeAll(m_window);
        type(phoneField(page), QStringLiteral("   "));
        QCOMPARE(phoneField(page)->text(), QStringLiteral("   "));
        QVERIFY(!send->isEnabled());
        type(phoneField(page), QStringLiteral("139"));
        QVERIFY(send->isEnabled());
        for (int i = 0; i < 3; ++i)
            QN_KEY(phoneField(page), Qt::Key_Backspace);
        QCOMPARE(phoneField(page)->text(), QString());
        QVERIFY(!send->isEnabled());
    }

    // The looked-up region fills the row in its four-part form; the view model's text leaves
    // the empty names out. A failed or countryless answer leaves the placeholder.
    void locatedRegion_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("address");
        const QJsonObject full{{"country", "1"}, {"countryStr", "中国"}, {"province", 330000}, {"provinceStr", "浙江省"},
                               {"city", 330100}, {"cityStr", "杭州市"}, {"area", 330106}, {"areaStr", "西湖区"}};
        QJsonObject provinceOnly = full;
        provinceOnly.remove("cityStr");
        provinceOnly.remove("areaStr");
        QJsonObject noCountry = full;
        noCountry.remove("countryStr");
        auto ok = [](const QJsonObject &data) { return QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}}; };
        QTest::newRow("full") << ok(full) << "中国/浙江省/杭州市/西湖区" << "中国/浙江省/杭州市/西湖区";
        QTest::newRow("province only") << ok(provinceOnly) << "中国/浙江省//" << "中国/浙江省";
        QTest::newRow("no country") << ok(noCountry) << "请选择" << "";
        QTest::newRow("refused") << QJsonObject{{"errcode", "500"}, {"errmsg", "服务异常"}} << "请选择" << "";
    }
    void locatedRegion()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, shown);
        QFETCH(QString, address);
        m_gateway->setFixture(kLocation, answer);
        auto *page = openRegistration();
        QTRY_COMPARE(page->addressLabel()->text(), shown);
        QCOMPARE(page->viewModel()->address(), address);
        const bool located = shown != QStringLiteral("请选择");
        QCOMPARE(bool(page->addressLabel()->alignment() & Qt::AlignLeft), located);
        QCOMPARE(page->addressLabel()->textColor(), QColor(located ? "#212121" : "#C4C4C4"));
        QVERIFY(!QNTestToast::shown(QString())); // a failed lookup stays silent
        // Rendered: the row's "F9F9F9" shows around the text; nothing is painted over it.
        const QImage shot = m_window->grab().toImage();
        QWidget *label = page->addressLabel();
        const QPoint clear = located ? QPoint(label->width() - 3, label->height() / 2) : QPoint(3, label->height() / 2);
        QCOMPARE(shot.pixelColor(label->mapTo(m_window, clear)).name(), QStringLiteral("#f9f9f9"));
        QCOMPARE(shot.pixelColor(page->chooseAddressView()->mapTo(m_window, QPoint(8, 8))).name(), QStringLiteral("#f9f9f9"));
    }

    // A chosen region shows the names that are there, joined by "/"; a choice without a country
    // changes nothing. A tap on the row opens the region chooser.
    void chosenRegion_data()
    {
        QTest::addColumn<QList<QNAreaModel>>("chosen");
        QTest::addColumn<QString>("shown");
        const QNAreaModel china = QNAreaModel::fromMap({{"country", "1"}, {"countryName", "中国"}});
        const QNAreaModel zhejiang = QNAreaModel::fromMap({{"areaCode", "330000"}, {"areaName", "浙江省"}});
        const QNAreaModel hangzhou = QNAreaModel::fromMap({{"areaCode", "330100"}, {"areaName", "杭州市"}});
        const QNAreaModel none = QNAreaModel::placeholder();
        QTest::newRow("country only") << QList<QNAreaModel>{china, none, none, none} << "中国";
        QTest::newRow("gap in the middle") << QList<QNAreaModel>{china, zhejiang, none, hangzhou} << "中国/浙江省/杭州市";
        QTest::newRow("nothing chosen") << QList<QNAreaModel>{none, none, none, none} << "";
        QTest::newRow("empty") << QList<QNAreaModel>{} << "";
    }
    void chosenRegion()
    {
        QFETCH(QList<QNAreaModel>, chosen);
        QFETCH(QString, shown);
        auto *page = openRegistration();
        QTRY_COMPARE(page->addressLabel()->text(), QStringLiteral("中国/浙江省/杭州市/西湖区"));
        const QList<QNAreaModel> located = page->viewModel()->areaArray();
        page->applyArea(chosen);
        if (shown.isEmpty()) {
            QCOMPARE(page->addressLabel()->text(), QStringLiteral("中国/浙江省/杭州市/西湖区"));
            QCOMPARE(page->viewModel()->areaArray(), located);
        } else {
            QCOMPARE(page->addressLabel()->text(), shown);
            QCOMPARE(page->viewModel()->address(), shown);
            QCOMPARE(page->viewModel()->areaArray(), chosen);
        }
        QVERIFY(PZAlertController::presentedSheets().isEmpty());
        QN_TAP(page->chooseAddressView());
        QTRY_COMPARE(PZAlertController::presentedSheets().size(), 1);
        QCOMPARE(PZAlertController::presentedSheets().first()->titleLabel()->text(), QStringLiteral("请选择地区"));
    }

    // "下一步" follows the tick both ways; with it, missing input is named and nothing is sent,
    // while the two "reguster" events go out with "1" and the phone text.
    void nextChecks_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no phone") << "" << "246810" << "请输入手机号";
        QTest::newRow("no code") << "13900000009" << "" << "请输入验证码";
    }
    void nextChecks()
    {
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(QString, toast);
        auto *page = openRegistration();
        type(phoneField(page), phone);
        type(codeField(page), code);
        PZButton *agree = page->agreeOptionView()->agreeBtn();
        QN_TAP(agree);
        QVERIFY(page->nextBtn()->isUserInteractionEnabled());
        QN_TAP(agree);
        QVERIFY(!agree->isChecked());
        QVERIFY(!page->nextBtn()->isUserInteractionEnabled());
        QN_TAP(page->nextBtn());
        QVERIFY(eventsNamed(QStringLiteral("reguster")).isEmpty());
        QN_TAP(agree);
        QN_TAP(page->nextBtn());
        QTRY_VERIFY(QNTestToast::shown(toast));
        QCOMPARE(m_gateway->count(kRegister), 0);
        QCOMPARE(m_gateway->count(kKeyPair), 0);
        QCOMPARE(phoneField(page)->text(), phone);
        QCOMPARE(codeField(page)->text(), code);
        const QList<QVariantMap> taps = eventsNamed(QStringLiteral("reguster"));
        QCOMPARE(taps.size(), 2);
        QCOMPARE(taps.at(0).value("sdkAppID").toString(), QStringLiteral("1"));
        QCOMPARE(taps.at(1).value("sdkAppID").toString(), phone);
        QCOMPARE(taps.at(1).value("eventtype").toString(), QStringLiteral("tap"));
    }

    // With no region known at all the registration goes out without region fields.
    void registrationWithoutRegion()
    {
        m_gateway->setFixture(kLocation, QJsonObject{{"errcode", "500"}, {"errmsg", "服务异常"}});
        const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
        auto *page = openRegistration();
        type(phoneField(page), phone);
        QN_TAP(page->codeView()->sendVerificationCodeBtn());
        QTRY_VERIFY(page->timer()->timerIsRuning());
        type(codeField(page), QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode));
        QN_TAP(page->agreeOptionView()->agreeBtn());
        QN_TAP(page->nextBtn());
        QTRY_VERIFY(qobject_cast<AMRegistSetPasswordVC *>(m_nav->topViewController()));
        const QJsonObject sent = paramOfLast(kRegister);
        QCOMPARE(sent.value("phone").toString(), phone);
        for (const char *key : {"country", "province", "city", "region", "address"})
            QVERIFY2(!sent.contains(QLatin1String(key)), key);
    }

    // With a data folder that cannot be written, "下一步" still answers: the server registers the
    // phone, but the session could not be kept, and the merchant is told so on the page.
    void unwritableDataFolderIsReported()
    {
        QNTestStorage::UnwritableDefaults unwritable;
        QVERIFY(!unwritable.path().isEmpty());
        platform::SecureStorage::setInstance(platform::makeFileSecureStorage(unwritable.path()));
        const auto restore = qScopeGuard([] { platform::SecureStorage::setInstance(platform::makeMemorySecureStorage()); });

        PZStorageNotice::install(); // as the app's launch does
        const QString phone = QString::fromLatin1(Fixture::UnknownPhone);
        AMRegistVC *page = filledRegistration(phone);
        QVERIFY(page);
        QN_TAP(page->nextBtn());
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("无法保存登录信息，请检查存储空间或数据目录权限后重试")));
        // The page's own message stands for the app's general one.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!QNTestToast::shown(QStringLiteral("数据未能保存，请检查存储空间或数据目录权限")));
        QVERIFY(m_gateway->service<SandboxAccountServer>().hasAccount(phone));
        QCOMPARE(m_nav->topViewController(), page);
        QVERIFY(!page->isLoadingShown());
        // The button takes another try once the folder is fixed.
        QVERIFY(page->nextBtn()->isUserInteractionEnabled());
    }

    // Leaving the page during the countdown takes the timer with it.
    void leavingStopsTheCountdown()
    {
        auto *page = openRegistration();
        type(phoneField(page), QString::fromLatin1(Fixture::UnknownPhone));
        QN_TAP(page->codeView()->sendVerificationCodeBtn());
        QTRY_VERIFY(page->timer()->timerIsRuning());
        QPointer<AMDeadtimeTimer> timer = page->timer();
        QPointer<AMRegistVC> guard = page;
        m_nav->popViewControllerAnimated(false);
        QTRY_VERIFY(!guard);
        QVERIFY(!timer);
    }

    // "立即登录" leaves the one-tap login page as the only page: back cannot return here.
    void goLoginReplacesTheStack()
    {
        auto *page = openRegistration();
        QPointer<AMRegistVC> guard = page;
        QN_TAP(page->gologinBtn());
        QTRY_VERIFY(!m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress());
        QCOMPARE(m_nav->viewControllers().size(), 1);
        QVERIFY(qobject_cast<AMOneKeyLoginVC *>(m_nav->topViewController()));
        QTRY_VERIFY(!guard);
    }
};

QN_TEST_MAIN(tst_AMRegist)
#include "tst_AMRegist.moc"
