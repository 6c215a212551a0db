// The one-tap entry page against the sandbox gateway and a scripted carrier SDK: when it opens
// the carrier's page, where a successful exchange leads, and that every other outcome falls
// back, once, to the embedded login or registration page.

#include "QNTestMain.h"
#include "SandboxAccountServer.h"
#include "AMLoginVC.h"
#include "AMNetworkService.h"
#include "AMOneKeyLoginVC.h"
#include "AMPrivacyConsent.h"
#include "AMRegistVC.h"
#include "AMSafetyLoginVC.h"
#include "AMStatisticsPoint.h"
#include "AMUserInfoModel.h"
#include "InstallAttribution.h"
#include "OneTapLogin.h"
#include "PZButton.h"
#include "QNAccountManageRoutes.h"
#include "QNBuildSettings.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNTestInput.h"
#include "QNTestLostAnswer.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using Destination = QNAccountManageRoutes::Destination;

// Drives a real entry page inside a navigation controller, with gateway fixtures answering for the
// server and a scripted SDK for the carrier. init() installs the SDK, the attribution recorder and
// the observers before a page exists. A case then sets the switch answer, calls open(), and where
// the carrier's page is up, taps its login. Answers arrive through the event loop, so cases wait
// for one visible result with QTRY macros and then read the rest: recorded routes, statistics
// events, login notifications, the stored user and the page's embedded content.
class tst_AMOneKeyLoginVC : public QObject
{
    Q_OBJECT

private:
    // Declared before the gateway because members are destroyed in reverse order: the session
    // started on this directory ends before the directory is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    // Borrowed pointer: init() hands the object itself to platform::OneTapLogin. Do not use it
    // once cleanup() has replaced the instance. The same holds for m_attribution.
    platform::ScriptedOneTapLogin *m_sdk = nullptr;
    platform::RecordingInstallAttribution *m_attribution = nullptr;
    QList<QVariantMap> m_events;
    // Filled by the handler set in init(), which only notes the destination, so a case can check
    // where the page wanted to go without that page being built.
    QList<Destination> m_routes;
    int m_loginNotifications = 0;
    std::unique_ptr<QNNavigationViewController> m_navigation;
    // The page is created without a parent and handed to the navigation controller, and the test
    // never deletes it itself. QPointer turns null if the page is destroyed, so no stale address
    // is kept between cases.
    QPointer<AMOneKeyLoginVC> m_page;

    // Sets a successful answer (errcode "0") whose data carries the given switch value. An
    // undefined value leaves the key out: true gives {"configStatus": true}, null gives
    // {"configStatus": null}, undefined gives {}. That keeps "null" and "missing" two distinct
    // rows.
    void setConfigStatus(const QJsonValue &status)
    {
        QJsonObject data;
        if (!status.isUndefined())
            data.insert(QStringLiteral("configStatus"), status);
        m_gateway->setFixture(QStringLiteral("/manage/register/getOneClickConfig"),
                              QJsonObject{{QStringLiteral("errcode"), QStringLiteral("0")},
                                          {QStringLiteral("errmsg"), QStringLiteral("成功")},
                                          {QStringLiteral("data"), data}});
    }

    // Shows the page as the root of a new navigation stack. The switch answer has to be set before
    // this call, as the page asks for it without further help from the test. isLogin also picks
    // the fallback: true leads to AMLoginVC, false to AMRegistVC.
    AMOneKeyLoginVC *open(bool isLogin)
    {
        m_page = new AMOneKeyLoginVC(isLogin);
        m_navigation = std::make_unique<QNNavigationViewController>(m_page.data());
        m_navigation->resize(375, 812);
        m_navigation->show();
        return m_page;
    }

    QStringList elementIds() const
    {
        QStringList ids;
        for (const QVariantMap &event : m_events)
            ids.append(event.value(QStringLiteral("elementid")).toString());
        return ids;
    }

    // Returns the first event with exactly this id, so a repeated event goes unnoticed here. With
    // no match the map is empty and value() gives an invalid QVariant, which makes the caller's
    // comparison fail instead of crashing.
    QVariantMap recordedEvent(const QString &elementId) const
    {
        for (const QVariantMap &event : m_events)
            if (event.value(QStringLiteral("elementid")).toString() == elementId)
                return event;
        return {};
    }

private Q_SLOTS:
    void init()
    {
        // A fresh store per case: nothing signed in yet.
        m_dir = std::make_unique<QTemporaryDir>();
        // On failure QVERIFY returns from init() at once, so the lines below never work with an
        // unusable directory or a null gateway.
        QVERIFY(m_dir->isValid());
        m_gateway = QNTestSession::start(*m_dir);
        QVERIFY(m_gateway);
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));

        auto sdk = std::make_unique<platform::ScriptedOneTapLogin>();
        // The raw pointer is taken before the move, since the unique_ptr is null afterwards.
        m_sdk = sdk.get();
        platform::OneTapLogin::setInstance(std::move(sdk));
        auto attribution = std::make_unique<platform::RecordingInstallAttribution>();
        m_attribution = attribution.get();
        platform::InstallAttribution::setInstance(std::move(attribution));
        // Baseline for the cases: consent given and no consent prompt up. A case that needs the
        // prompt overrides this before open().
        AMPrivacyConsent::setAgreeSecret(true);
        AMPrivacyConsent::setPrivacyPolicyShowing(false);

        // Qt Test runs all cases and data rows on one object, so whatever an earlier row recorded
        // would still be counted here.
        m_events.clear();
        m_routes.clear();
        m_loginNotifications = 0;
        // This observer and the two below capture this object, so each has its counterpart in
        // cleanup().
        AMStatisticsPoint::setEventObserverForTesting([this](const QVariantMap &event) { m_events.append(event); });
        QNAccountManageRoutes::setHandlerForTesting(
            [this](Destination destination, QObject *) { m_routes.append(destination); });
        QNNotificationCenter::defaultCenter().addObserver(this, QNAccountLoginNotificationName,
                                                          [this](const QNNotification &) { ++m_loginNotifications; });
    }

    void cleanup()
    {
        // The page goes first, while the gateway, the SDK and the observers it may still call are
        // in place. The gateway goes last.
        m_navigation.reset();
        QNNotificationCenter::defaultCenter().removeObserver(this);
        QNAccountManageRoutes::setHandlerForTesting(nullptr);
        AMStatisticsPoint::setEventObserverForTesting(nullptr);
        platform::OneTapLogin::setInstance(nullptr);
        platform::InstallAttribution::setInstance(nullptr);
        m_gateway.reset();
    }

    // The server's switch decides whether the carrier's page opens at all.
    void switchDecidesOpening_data()
    {
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<bool>("promptShowing");
        QTest::addColumn<bool>("opens");
        QTest::newRow("on") << QJsonValue(true) << false << true;
        // The number 1 has to count as on, just like the boolean true.
        QTest::newRow("on as number") << QJsonValue(1) << false << true;
        QTest::newRow("off") << QJsonValue(false) << false << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false << false;
        // The switch alone is not enough: with the consent prompt showing, the page takes the
        // fallback although the server said on.
        QTest::newRow("on, consent prompt up") << QJsonValue(true) << true << false;
    }
    void switchDecidesOpening()
    {
        QFETCH(QJsonValue, status);
        QFETCH(bool, promptShowing);
        QFETCH(bool, opens);
        setConfigStatus(status);
        AMPrivacyConsent::setPrivacyPolicyShowing(promptShowing);
        AMOneKeyLoginVC *page = open(true);
        if (opens) {
            // Waits because opening depends on the switch answer, which comes in through the event
            // loop. The count must be exactly one.
            QTRY_COMPARE(m_sdk->callCount(QStringLiteral("open")), 1);
            QVERIFY(!page->contentPage());
            // Here sdkAppID is 1, while the SY_Login event carries QNOneTapAppId under the same
            // key. The two events are not interchangeable.
            QCOMPARE(recordedEvent(QStringLiteral("openLoginAuth")).value(QStringLiteral("sdkAppID")), QVariant(1));
        } else {
            QTRY_VERIFY(page->contentPage());
            // The fallback is embedded as a child of the entry page, not pushed on the navigation
            // stack.
            QTRY_VERIFY(page->contentPage()->parentWidget() == page);
            QVERIFY(qobject_cast<AMLoginVC *>(page->contentPage()));
            // Read only after the fallback has appeared. Any earlier, zero would also hold while
            // the switch answer was still on its way.
            QCOMPARE(m_sdk->callCount(QStringLiteral("open")), 0);
            QTRY_VERIFY(!page->isLoadingShown());
        }
        // The page view is reported whichever way the switch went, so this stands outside both
        // branches.
        QCOMPARE(recordedEvent(QStringLiteral("pv")).value(QStringLiteral("eventtype")), QVariant(QStringLiteral("view")));
        QCOMPARE(recordedEvent(QStringLiteral("pv")).value(QStringLiteral("pagename")), QVariant(QStringLiteral("OnKeyLoginPage")));
    }

    // A switch request that fails outright (HTTP 500) is treated like a switch that is off. Opened
    // with isLogin false, the page embeds registration instead of login.
    void failedSwitchRequestFallsBackToRegistration()
    {
        SandboxGateway::Behaviour failure;
        failure.httpStatus = 500;
        m_gateway->setBehaviour(QStringLiteral("/manage/register/getOneClickConfig"), failure);
        AMOneKeyLoginVC *page = open(false);
        QTRY_VERIFY(page->contentPage());
        QVERIFY(qobject_cast<AMRegistVC *>(page->contentPage()));
    }

    // A successful exchange signs in and hands over to the store list.
    void exchangeSignsInExistingAccount()
    {
        setConfigStatus(true);
        AMOneKeyLoginVC *page = open(true);
        QTRY_COMPARE(m_sdk->callCount(QStringLiteral("open")), 1);
        QVERIFY(m_sdk->tapLogin());
        // The route is the one result waited for. The checks below do not wait, so the
        // notification, the closing of the carrier's page and the storing of the user must all be
        // done by the time the route is seen.
        QTRY_COMPARE(m_routes.size(), 1);
        QCOMPARE(m_routes.first(), Destination::StoreList);
        QCOMPARE(m_loginNotifications, 1);
        QVERIFY(!m_sdk->isAuthorisationPageOpen());
        QVERIFY(m_sdk->loadingHidden());
        QVERIFY(!page->contentPage());

        const auto user = AMUserInfoModel::userInfo();
        QVERIFY(user);
        QVERIFY(!QNNetworkGlobal::sharedInstance().token().isEmpty());
        QCOMPARE(QNNetworkGlobal::sharedInstance().wid(), user->wid);
        const auto reports = m_attribution->reports();
        QCOMPARE(reports.size(), 1);
        // An existing account is reported as Login. The new-account row of
        // exchangeRoutesByAccount() expects Register instead.
        QCOMPARE(reports.first().kind, platform::InstallAttribution::Report::Login);
        QCOMPARE(reports.first().type, QStringLiteral("SY_Quick"));
        QCOMPARE(recordedEvent(QStringLiteral("SY_Login")).value(QStringLiteral("requestStatus")),
                 QVariant(QStringLiteral("success")));
        QCOMPARE(recordedEvent(QStringLiteral("SY_Login")).value(QStringLiteral("sdkAppID")),
                 QVariant(QString::fromLatin1(QNBuildSettings::QNOneTapAppId)));
    }

    // Where the exchange leads depends on the account the server answers.
    void exchangeRoutesByAccount_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("new account") << QString::fromLatin1(SandboxGateway::AccountFixture::NewPhone)
                                     << QStringLiteral("wizard");
        QTest::newRow("login protection") << QString::fromLatin1(SandboxGateway::AccountFixture::ProtectedPhone)
                                          << QStringLiteral("protection");
    }
    void exchangeRoutesByAccount()
    {
        QFETCH(QString, phone);
        QFETCH(QString, outcome);
        // The number is never typed into the page: the sandbox server supplies it for the one-tap
        // exchange, so it has to be set before the tap.
        m_gateway->service<SandboxAccountServer>().setOneTapPhone(phone);
        setConfigStatus(true);
        open(true);
        QTRY_COMPARE(m_sdk->callCount(QStringLiteral("open")), 1);
        QVERIFY(m_sdk->tapLogin());
        // Any outcome text other than "wizard" takes the protection branch, so a new kind of row
        // needs a branch of its own.
        if (outcome == QLatin1String("wizard")) {
            QTRY_COMPARE(m_routes.size(), 1);
            QCOMPARE(m_routes.first(), Destination::CreationWizard);
            QCOMPARE(m_attribution->reports().size(), 1);
            QCOMPARE(m_attribution->reports().first().kind, platform::InstallAttribution::Report::Register);
            QCOMPARE(m_loginNotifications, 1);
            QVERIFY(AMUserInfoModel::userInfo());
        } else {
            // Nothing is stored until the protection page completes the sign-in.
            QTRY_VERIFY(qobject_cast<AMSafetyLoginVC *>(m_navigation->topViewController()));
            QVERIFY(m_routes.isEmpty());
            QCOMPARE(m_loginNotifications, 0);
            QVERIFY(!AMUserInfoModel::userInfo());
            QCOMPARE(QNNetworkGlobal::sharedInstance().wid(), QStringLiteral("9"));
        }
    }

    // The one-tap sign-up's answer lost after the server made the account: asked again under
    // its request id and answered as the first time, it leads to the wizard as a whole answer
    // does, the account made once.
    void lostSignUpIsAskedAgainAndMadeOnce_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : QNTestLostAnswer::kinds())
            QTest::newRow(kind.toUtf8()) << kind;
    }
    void lostSignUpIsAskedAgainAndMadeOnce()
    {
        QFETCH(QString, kind);
        // Has to stay a named local: it lives until the end of the case, covering both the lost
        // request and its repeat.
        const QNTestLostAnswer::Scope scope(*m_gateway);
        const QString route = QStringLiteral("/manage/register/oneClickRegisterAndLogin");
        m_gateway->service<SandboxAccountServer>().setOneTapPhone(QString::fromLatin1(SandboxGateway::AccountFixture::NewPhone));
        setConfigStatus(true);
        open(true);
        QTRY_COMPARE(m_sdk->callCount(QStringLiteral("open")), 1);
        // Set before the tap, as the tap is what sends the exchange on this route.
        m_gateway->setBehaviour(route, QNTestLostAnswer::behaviour(kind));
        QVERIFY(m_sdk->tapLogin());
        QVERIFY(QNTestLostAnswer::loseAnswer(*m_gateway, route, kind));
        QTRY_COMPARE(m_routes.size(), 1);
        QCOMPARE(m_routes.first(), Destination::CreationWizard);
        QCOMPARE(m_loginNotifications, 1);
        QVERIFY(AMUserInfoModel::userInfo());
        const QStringList ids = QNTestRequests::requestIds(*m_gateway, route);
        QCOMPARE(ids.size(), 2);
        // Two empty ids would be equal as well, so the comparison below means something only once
        // the first is known to hold text.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
    }

    // Every failure of the carrier side or of the exchange ends in one fallback.
    void failuresFallBackOnce_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("page does not open") << QStringLiteral("open");
        QTest::newRow("login reported an error") << QStringLiteral("login");
        QTest::newRow("token refused by the server") << QStringLiteral("token");
    }
    void failuresFallBackOnce()
    {
        QFETCH(QString, failure);
        setConfigStatus(true);
        // Results are queued before open(): the "open" one is used up as soon as the page asks the
        // SDK to open, which may happen before the test gets control back.
        if (failure == QLatin1String("open"))
            m_sdk->queueOpenResult(platform::OneTapResult::failure(1023, QStringLiteral("取号失败"), 7));
        else if (failure == QLatin1String("login"))
            m_sdk->queueLoginResult(platform::OneTapResult::failure(1031, QStringLiteral("用户取消"), 3));
        else
            m_sdk->queueLoginResult(platform::OneTapResult::success({{QStringLiteral("token"), QStringLiteral("forged")}}));
        AMOneKeyLoginVC *page = open(true);
        // A failed attempt to open counts as a call too, so this holds for all three rows.
        QTRY_COMPARE(m_sdk->callCount(QStringLiteral("open")), 1);
        // When the carrier's page failed to open there is nothing to tap.
        if (failure != QLatin1String("open"))
            QVERIFY(m_sdk->tapLogin());
        QTRY_VERIFY(page->contentPage());
        QTRY_VERIFY(page->contentPage()->parentWidget() == page);
        QWidget *content = page->contentPage();
        // A late second failure report changes nothing.
        page->otherTypeLogin();
        // Gives anything the late report may have queued time to run before the content is
        // compared.
        QTest::qWait(20);
        QCOMPARE(page->contentPage(), content);
        // Catches a second login page added beside the first even if contentPage() still returned
        // the old one. Only direct children count, so widgets nested deeper do not disturb the
        // number.
        QCOMPARE(page->findChildren<AMLoginVC *>(Qt::FindDirectChildrenOnly).size(), 1);
        QVERIFY(!m_sdk->isAuthorisationPageOpen());
        QVERIFY(m_routes.isEmpty());
        QCOMPARE(m_loginNotifications, 0);
        QVERIFY(!AMUserInfoModel::userInfo());
        if (failure == QLatin1String("open")) {
            // This id ends in "page", unlike the "openLoginAuth" event checked in
            // switchDecidesOpening(), and recordedEvent() matches whole ids. The values trace back
            // to the queued failure(1023, "取号失败", 7): code to errorCode, 7 to innerCode, text to
            // desc.
            const QVariantMap opened = recordedEvent(QStringLiteral("openLoginAuthpage"));
            QCOMPARE(opened.value(QStringLiteral("requestStatus")), QVariant(QStringLiteral("failure")));
            QCOMPARE(opened.value(QStringLiteral("errorCode")), QVariant(1023));
            QCOMPARE(opened.value(QStringLiteral("innerCode")), QVariant(7));
            QCOMPARE(opened.value(QStringLiteral("desc")), QVariant(QStringLiteral("取号失败")));
        }
    }

    void registrationModeConfiguration()
    {
        // With the switch off the carrier's page stays closed, and the configuration is read by
        // calling the page's method directly.
        setConfigStatus(false);
        AMOneKeyLoginVC *page = open(false);
        const platform::OneTapUIConfiguration &c = page->oneKeyLoginUIConfigure();
        QCOMPARE(c.loginButtonTitle, QStringLiteral("本机号码一键注册"));
        QCOMPARE(c.agreements.size(), 2);
        QCOMPARE(c.agreements.first().name, QStringLiteral("《注册协议》"));
        QCOMPARE(c.agreements.last().name, QStringLiteral("《个人信息处理规则》"));
        QCOMPARE(c.agreementClosingVerb, QStringLiteral("注册"));
        QVERIFY(c.manualClose);
        QVERIFY(c.backButtonHidden);
        // The custom area offers the way out.
        QWidget area;
        area.resize(375, 812);
        // customArea is a callback that fills the widget it is given. The test supplies a plain
        // window of the same size as the page, and it must be exposed before the button can be
        // tapped.
        c.customArea(&area);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        auto *other = area.findChild<PZButton *>();
        QVERIFY(other);
        QCOMPARE(other->title(), QStringLiteral("其他手机号注册"));
        QN_TAP(other);
        QTRY_VERIFY(qobject_cast<AMRegistVC *>(page->contentPage()));
    }
};

QN_TEST_MAIN(tst_AMOneKeyLoginVC)
#include "tst_AMOneKeyLoginVC.moc"
