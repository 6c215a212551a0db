// The staff override login as the app wires it: with the switch on the login scene is the
// override-login page; signing in as the fixture merchant with the staff directory account runs
// the account module's follow-up (the account choice) with the leave button "退出越权" above it;
// leaving signs out at the sandbox gateway and brings the login scene back.

#include "QNTestMain.h"
#include "AMAppDelegate.h"
#include "AMSelectAccountVC.h"
#include "AMWelcomeVC.h"
#include "CTMediatorFallbackPage.h"
#include "PZAnimationClock.h"
#include "PZNetworkServiceAlertView.h"
#include "QNAccountManageModule.h"
#include "QNConfig.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNOverPowerLogOutView.h"
#include "QNOverPowerLoginVC.h"
#include "QNOverPowerManager.h"
#include "QNOverPowerToolModule.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class tst_QNOverPowerScene : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNMainWindow> m_window;
    std::unique_ptr<AMAppDelegate> m_accounts;

    QNOverPowerLoginVC *overPowerPage() const
    {
        auto *navigation = qobject_cast<QNNavigationViewController *>(m_window->rootPage());
        return navigation ? qobject_cast<QNOverPowerLoginVC *>(navigation->topViewController()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        CTMediatorFallbackPage::install();
        PZNetworkServiceAlertView::install();
        QNAccountManageModule::registerModule();
        QNOverPowerToolModule::registerModule();
        const QString base = m_gateway->baseUrl() + QStringLiteral("/manageapp/manage");
        QNOverPowerManager::setBaseUrlForDev(base, base, base, base);
        // The account module's follow-up, as its launch registers it.
        m_accounts = std::make_unique<AMAppDelegate>();
        m_accounts->registerOverPowerTool();
        // No one signed in; the override login switched on.
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalInfo();
        QNUserDefaults::removeObjectForKey(QStringLiteral("AMUserInfoModel"));
        QNOverPowerManager::beginOverPower();
        QNConfig::sharedQNConfig().setServerType(-1);
        // The welcome has been seen.
        QNUserDefaults::setBool(true, QString::fromLatin1(AMWelcomeVC::NeedShowWelcomeKey));
        m_window = std::make_unique<QNMainWindow>();
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window.get());
    }
    void cleanupTestCase()
    {
        QNOverPowerManager::endOverPower();
        m_window.reset();
    }

    void signInAsTheMerchantThenLeaveToTheLoginScene()
    {
        QTRY_VERIFY(overPowerPage());
        QPointer<QNOverPowerLoginVC> page = overPowerPage();
        QN_SETTLE(page->loginBtn());
        QN_TYPE(page->areaCodeTextField(), "0086");
        QN_TYPE(page->phoneTextField(), "13800000001");
        QN_TYPE(page->ladpAccountTextField(), "qa.zhangwei");
        QN_TYPE(page->ladpPasswordTextField(), "Ldap#Staff2026");
        QN_TAP(page->loginBtn());
        // The account module's follow-up: the account choice over the override page.
        QTRY_VERIFY(m_window->findChild<AMSelectAccountVC *>() && m_window->findChild<AMSelectAccountVC *>()->isVisible());
        QTRY_VERIFY(QNOverPowerLogOutView::logOutViewShowIng());
        QNOverPowerLogOutView *leave = QNOverPowerLogOutView::logOutViewShowIng();
        QCOMPARE(leave->parentWidget(), m_window.get());
        QCOMPARE(QNNetworkGlobal::sharedInstance().wid(), QStringLiteral("10001"));

        QN_TAP(leave);
        PZNetworkServiceAlertView *ask = nullptr;
        QTRY_VERIFY((ask = m_window->findChild<PZNetworkServiceAlertView *>()) && ask->isVisible());
        QN_SETTLE(ask);
        QN_TAP(QNTestAlert::button(ask, QStringLiteral("确定")));
        QTRY_VERIFY(!QNOverPowerLogOutView::logOutViewShowIng());
        // Signed out: the login scene again, still the override page while the switch is on.
        QTRY_VERIFY(!page && overPowerPage());
        QTRY_VERIFY(!m_window->findChild<AMSelectAccountVC *>());
        QVERIFY(QNNetworkGlobal::sharedInstance().wid().isEmpty());
        QVERIFY(!QNOverPowerManager::powerOverLoginSuccess());
    }
};

QN_TEST_MAIN(tst_QNOverPowerScene)
#include "tst_QNOverPowerScene.moc"
