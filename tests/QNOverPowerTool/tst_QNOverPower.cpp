// The staff override login against the sandbox gateway: the page's field checks, the sign-in as
// the fixture merchant with the staff directory account (the session stored as an ordinary
// sign-in stores it, secrets only in secure storage), a wrong staff password refused, and the
// leave button "退出越权" ending it; the user record, the transport rule and the router target.

#include "QNTestMain.h"
#include "AMUserInfoModel.h"
#include "CTMediator.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceAlertView.h"
#include "QNClassRegistry.h"
#include "QNMainWindow.h"
#include "QNNetworkGlobal.h"
#include "QNOverPowerLogOutView.h"
#include "QNOverPowerLoginVC.h"
#include "QNOverPowerLoginViewModel.h"
#include "QNOverPowerManager.h"
#include "QNOverPowerToolModule.h"
#include "QNOverPowerUserInfoModel.h"
#include "QNPageHarness.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kKeyPairRoute = QStringLiteral("/manage/exceedAuthority/getKeyPair");
const QString kLoginRoute = QStringLiteral("/manage/exceedAuthority/loginByLdap");
const QString kStaff = QStringLiteral("qa.zhangwei");
const QString kStaffPassword = QStringLiteral("Ldap#Staff2026");
} // namespace

class tst_QNOverPower : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    int m_logins = 0;
    int m_logouts = 0;

    QNOverPowerLoginVC *openLoginPage()
    {
        auto *page = m_stage.push(new QNOverPowerLoginVC);
        return page;
    }

    // Types the four fields (an empty text leaves its field empty) and taps "登录".
    bool signIn(QNOverPowerLoginVC *page, const QString &area, const QString &phone, const QString &staff,
                const QString &password)
    {
        const std::pair<QLineEdit *, QString> fields[] = {{page->areaCodeTextField(), area},
                                                          {page->phoneTextField(), phone},
                                                          {page->ladpAccountTextField(), staff},
                                                          {page->ladpPasswordTextField(), password}};
        for (const auto &[field, text] : fields) {
            if (!text.isEmpty() && !QNTestInput::type(field, text))
                return false;
        }
        return QNTestInput::tap(page->loginBtn());
    }

    QString alertText(QWidget *alert) { return QNTestAlert::visibleTexts(alert).join(QLatin1Char('|')); }

    // The engine's message alert over the window, once a user can reach it.
    PZNetworkServiceAlertView *waitForServiceAlert()
    {
        PZNetworkServiceAlertView *alert = nullptr;
        if (!QTest::qWaitFor([&] {
                alert = m_stage.window()->findChild<PZNetworkServiceAlertView *>();
                return alert && alert->isVisible();
            }))
            return nullptr;
        return QNTestInput::settle(alert) ? alert : nullptr;
    }
    // Closes it with "确定", as a user does.
    bool closeServiceAlert(PZNetworkServiceAlertView *alert)
    {
        QPointer<PZNetworkServiceAlertView> guard(alert);
        if (!QNTestInput::tap(QNTestAlert::button(alert, QStringLiteral("确定"))))
            return false;
        return QTest::qWaitFor([&] { return !guard || !guard->isVisible(); });
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZNetworkServiceAlertView::install();
        QNOverPowerToolModule::registerModule();
        const QString base = m_stage.gateway()->baseUrl() + QStringLiteral("/manageapp/manage");
        QNOverPowerManager::setBaseUrlForDev(base, base, base, base);
        QNOverPowerManager::overPowerLoginSuccess([this] { ++m_logins; }, [this] { ++m_logouts; });
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNOverPowerLogOutView::hideLogOutView();
        QNOverPowerManager::setPowerOverLoginSuccess(false);
        QNUserDefaults::removeObjectForKey("QNLdapUserName");
        m_logins = 0;
        m_logouts = 0;
    }

    // Only the first empty field is told, and nothing is sent.
    void fieldChecks_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << "" << "" << "" << "" << "请输入国家区号";
        QTest::newRow("no phone") << "0086" << "" << kStaff << kStaffPassword << "请输入用户手机号";
        QTest::newRow("no staff account") << "0086" << "13800000001" << "" << kStaffPassword << "请输入ldap账号";
        QTest::newRow("no staff password") << "0086" << "13800000001" << kStaff << "" << "请输入ldap密码";
    }
    void fieldChecks()
    {
        QFETCH(QString, area);
        QFETCH(QString, phone);
        QFETCH(QString, staff);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QNOverPowerLoginVC *page = openLoginPage();
        QVERIFY(signIn(page, area, phone, staff, password));
        PZNetworkServiceAlertView *alert = waitForServiceAlert();
        QVERIFY(alert);
        QVERIFY2(alertText(alert).contains(message), qPrintable(alertText(alert)));
        QVERIFY(closeServiceAlert(alert));
        QVERIFY(page->loginBtn()->isEnabled());
        QVERIFY(QNTestRequests::params(*m_stage.gateway(), kKeyPairRoute).isEmpty());
    }

    void signInAsTheMerchantThenLeave()
    {
        QNOverPowerLoginVC *page = openLoginPage();
        QVERIFY(signIn(page, "0086", "13800000001", kStaff, kStaffPassword));
        QTRY_VERIFY(QNOverPowerLogOutView::logOutViewShowIng());
        QCOMPARE(m_logins, 1);
        QVERIFY(page->loginBtn()->isEnabled());
        QVERIFY(QNOverPowerManager::powerOverLoginSuccess());
        // The password travelled encrypted, never as typed.
        const QJsonObject sent = QNTestRequests::params(*m_stage.gateway(), kLoginRoute).value(0);
        QVERIFY(!sent.value("ldapPassword").toString().isEmpty());
        QVERIFY(sent.value("ldapPassword").toString() != kStaffPassword);
        QCOMPARE(sent.value("ldapUserName").toString(), kStaff);
        // Stored as an ordinary sign-in: the merchant's wid for the session, the secrets only in
        // secure storage.
        QCOMPARE(QNNetworkGlobal::sharedInstance().wid(), QStringLiteral("10001"));
        const QVariantMap record = QNUserDefaults::dictForKey("AMUserInfoModel").value_or(QVariantMap());
        QCOMPARE(record.value("ldapUserName").toString(), kStaff);
        for (const char *secret : {"token", "signSalt", "refreshToken"})
            QVERIFY2(!record.contains(QString::fromLatin1(secret)), secret);
        QVERIFY(platform::SecureStorage::instance().read(QStringLiteral("QNTokenKey")));
        QCOMPARE(QNUserDefaults::strForKey("QNLdapUserName").value_or(QString()), kStaff);

        // The leave button: a drag follows the finger without limits, a tap asks.
        QNOverPowerLogOutView *leave = QNOverPowerLogOutView::logOutViewShowIng();
        QCOMPARE(leave->geometry(), QRect(m_stage.window()->width() - 80, 100, 65, 25));
        // A drag moves it with the finger; the tap that follows asks.
        const QPoint start = leave->pos();
        QN_SWIPE(leave, QPoint(-100, -40));
        QTRY_COMPARE(leave->pos(), start + QPoint(-100, -40));
        QN_TAP(leave);
        PZNetworkServiceAlertView *ask = waitForServiceAlert();
        QVERIFY(ask);
        QVERIFY(alertText(ask).contains(QStringLiteral("是否退出越权登录？")));
        QN_TAP(QNTestAlert::button(ask, QStringLiteral("确定")));
        QTRY_VERIFY(!QNOverPowerLogOutView::logOutViewShowIng());
        QCOMPARE(m_logouts, 1);
        QVERIFY(!QNOverPowerManager::powerOverLoginSuccess());
        QCOMPARE(QNTestRequests::params(*m_stage.gateway(), "/manage/exceedAuthority/logoutByLdap").value(0)
                     .value("ldapUserName").toString(),
                 kStaff);
    }

    // There is never more than one, and a drag is not kept inside the window.
    void leaveButtonDragsWithoutLimits()
    {
        int taps = 0;
        QNOverPowerLogOutView::showLogOutViewWithActionBlock([&taps] { ++taps; });
        QNOverPowerLogOutView::showLogOutViewWithActionBlock([&taps] { taps += 10; });
        QCOMPARE(m_stage.window()->findChildren<QNOverPowerLogOutView *>().size(), 1);
        QNOverPowerLogOutView *leave = QNOverPowerLogOutView::logOutViewShowIng();
        QVERIFY(leave);
        QN_SWIPE(leave, QPoint(0, -110));
        QTRY_VERIFY(leave->y() < 0);
        QCOMPARE(taps, 0);
        QNOverPowerLogOutView::hideLogOutView();
        QTRY_VERIFY(!QNOverPowerLogOutView::logOutViewShowIng());
    }

    void aWrongStaffPasswordIsRefused_data()
    {
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong password") << kStaff << "Ldap#Wrong" << "13800000001" << "ldap账号或密码错误";
        QTest::newRow("unknown staff account") << "qa.nobody" << kStaffPassword << "13800000001" << "ldap账号或密码错误";
        QTest::newRow("no such merchant user") << kStaff << kStaffPassword << "13900009999" << "该手机号未注册";
    }
    void aWrongStaffPasswordIsRefused()
    {
        QFETCH(QString, staff);
        QFETCH(QString, password);
        QFETCH(QString, phone);
        QFETCH(QString, message);
        QNOverPowerManager::setPowerOverLoginSuccess(true);
        const QString widBefore = QNNetworkGlobal::sharedInstance().wid();
        QNOverPowerLoginVC *page = openLoginPage();
        QVERIFY(signIn(page, "0086", phone, staff, password));
        PZNetworkServiceAlertView *alert = waitForServiceAlert();
        QVERIFY(alert);
        QVERIFY2(alertText(alert).contains(message), qPrintable(alertText(alert)));
        QVERIFY(closeServiceAlert(alert));
        QTRY_VERIFY(page->loginBtn()->isEnabled());
        QVERIFY(!QNOverPowerLogOutView::logOutViewShowIng());
        // A failed login clears the active flag and signs nobody in.
        QVERIFY(!QNOverPowerManager::powerOverLoginSuccess());
        QCOMPARE(m_logins, 0);
        QCOMPARE(QNNetworkGlobal::sharedInstance().wid(), widBefore);
    }

    void thePasswordGoesOnlyOverAnEncryptedLink_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://gateway.example.com/manage" << true;
        QTest::newRow("http to this machine") << "http://127.0.0.1:18080/manageapp/manage" << true;
        QTest::newRow("http to localhost") << "http://localhost:8080/manage" << true;
        QTest::newRow("http elsewhere") << "http://gateway.example.com/manage" << false;
        QTest::newRow("http to a LAN address") << "http://192.168.1.20/manage" << false;
        QTest::newRow("no address") << "" << false;
    }
    void thePasswordGoesOnlyOverAnEncryptedLink()
    {
        QFETCH(QString, domain);
        QFETCH(bool, allowed);
        QCOMPARE(QNOverPowerLoginViewModel::isSecureDomain(domain), allowed);
    }

    void userRecord_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QVariantMap>("record");
        QTest::newRow("numbers become their text, empty fields left out")
            << QVariantMap{{"wid", 10001}, {"expiresIn", 7200}, {"phone", "13800000001"}, {"nickName", ""}}
            << QVariantMap{{"wid", "10001"}, {"expiresIn", "7200"}, {"phone", "13800000001"}, {"timestamp", "0"}};
        QTest::newRow("null and other types keep the default")
            << QVariantMap{{"mail", QVariant::fromValue(nullptr)}, {"qq", QVariantList{1}}, {"timestamp", qint64(1700000000000)}}
            << QVariantMap{{"timestamp", "1700000000000"}};
        QTest::newRow("nothing") << QVariantMap() << QVariantMap{{"timestamp", "0"}};
    }
    void userRecord()
    {
        QFETCH(QVariantMap, data);
        QFETCH(QVariantMap, record);
        QCOMPARE(QNOverPowerUserInfoModel::modelWithDictionary(data).modelToDictionary(), record);
    }

    void routerTarget()
    {
        auto *mediator = CTMediator::sharedInstance();
        QNUserDefaults::setBool(false, "QN_overPower_switch_ON");
        const QVariant off = mediator->performTarget("QNOverPower", "powerOverSwitchON", {}, false);
        QCOMPARE(off.typeId(), QMetaType::Bool);
        QCOMPARE(off.toBool(), false);
        mediator->performTarget("QNOverPower", "beginOverPower", {}, false);
        QVERIFY(QNOverPowerManager::powerOverSwitchON());
        mediator->performTarget("QNOverPower", "endOverPower", {}, false);
        QVERIFY(!QNOverPowerManager::powerOverSwitchON());
        auto *page = qobject_cast<QNOverPowerLoginVC *>(mediator->performTarget("QNOverPower", "overPowerLoginVC", {}, false)
                                                           .value<QObject *>());
        QVERIFY(page);
        delete page;
        // An empty map keeps the servers; one address alone leaves the others empty.
        auto &domains = PZNetworkDomainManager::sharedManager();
        const auto before = domains.currentDomainForBusiness("overPowerDomains");
        mediator->performTarget("QNOverPower", "setBaseUrl", {}, false);
        QCOMPARE(domains.currentDomainForBusiness("overPowerDomains")->networkDomain, before->networkDomain);
        const QString base = m_stage.gateway()->baseUrl() + QStringLiteral("/manageapp/manage");
        QNOverPowerManager::setBaseUrlForDev(base, base, base, base);
    }
};

QN_TEST_MAIN(tst_QNOverPower)
#include "tst_QNOverPower.moc"
