// The way in against a failing gateway: sign-in, the store list and the workbench, each with
// its route answering, in turn, half a body, a body whose every field has the wrong type, a
// 5 MB body, a trickle slower than the request's deadline and a connection dropped after the
// headers. The merchant sees a failure text, the stored session (user, token, secrets) is
// the one from before, and the app stays up.

#include "QNTestMain.h"
#include "AMAgreeOptionView.h"
#include "AMLoginVC.h"
#include "AMNetworkService.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMSelectAccountVC.h"
#include "AMSelectAccountViewModel.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "PZNetworkServiceManager.h"
#include "PZSearchBar.h"
#include "PZToastOverlay.h"
#include "QNAccountManageModule.h"
#include "QNBuildSettings.h"
#include "QNMWBController.h"
#include "QNMWBViewModel.h"
#include "QNMainSceneViewModer.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNMergeTabBarController.h"
#include "QNMergeWorkBenchModule.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"
#include "VAVIrezorir_OtherModule.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class WayInFault { Truncated, WrongTypes, Huge, Trickle, Dropped };
enum class WayInStep { SignIn, StoreList, Workbench };

const QString kWayInLoginRoute = QStringLiteral("/manage/user/login");
const QString kWayInStoreListRoute = QStringLiteral("/manage/userV2/queryMerchantList");
const QString kWayInWorkbenchRoute = QString::fromLatin1(QNMWBViewModel::kWorkbenchAppsApiName);
// The request deadline while the trickle runs; the trickle's pieces come faster than the
// engine's idle time-out, so only a deadline on the whole request can end it. Set just before
// the trickling request goes out: on a loaded machine any other request may take this long.
constexpr int kWayInDeadlineMs = 1500;

// The failure text the merchant sees for each fault.
QString wayInFailureText(WayInFault fault)
{
    switch (fault) {
    case WayInFault::Trickle:
        return QStringLiteral("请求超时，请稍后重试");
    case WayInFault::Dropped:
        return QStringLiteral("无法连接服务器，请稍后重试");
    default:
        return QStringLiteral("服务出错，请稍后重试");
    }
}

SandboxGateway::Behaviour wayInBehaviour(WayInFault fault)
{
    SandboxGateway::Behaviour behaviour;
    switch (fault) {
    case WayInFault::Truncated:
        behaviour.truncateBody = true;
        break;
    case WayInFault::WrongTypes:
        behaviour.wrongTypes = true;
        break;
    case WayInFault::Huge:
        behaviour.oversizeBytes = 5 * 1024 * 1024;
        break;
    case WayInFault::Trickle:
        behaviour.trickleMs = 300;
        break;
    case WayInFault::Dropped:
        behaviour.dropConnection = true;
        break;
    }
    return behaviour;
}

// What the session consists of on disk: the user record, the chosen account's identity and
// the secrets.
QVariantMap storedSession()
{
    QVariantMap session;
    for (const char *key : {AMUserInfoModelKey, QNNetworkGlobalWidKey})
        session.insert(QString::fromLatin1(key), QNUserDefaults::idForKey(QString::fromLatin1(key)));
    for (const char *key : {AMUserTokenKey, AMUserInfoSecretsKey, QNNetworkGlobalTokenKey, QNNetworkGlobalSignSaltKey,
                            QNNetworkGlobalRefreshTokenKey})
        session.insert(QStringLiteral("secure:") + QString::fromLatin1(key),
                       platform::SecureStorage::instance().read(QString::fromLatin1(key)).value_or(QString()));
    return session;
}

} // namespace

class tst_WayInFaults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QStringList m_toasts;
    SandboxGateway::Session m_session;

    // Whether the window shows `text` now (a toast, or a label of the page), remembering what
    // it has shown so that a toast already gone still counts.
    bool shown(const QString &text)
    {
        for (PZToastOverlay *toast : PZToastOverlay::overlaysOn(m_window))
            m_toasts.append(toast->message());
        for (QLabel *label : m_window->findChildren<QLabel *>()) {
            if (label->isVisible())
                m_toasts.append(label->text());
        }
        return m_toasts.contains(text);
    }

    // The sign-in page with the fixture account's number and password typed, the agreement
    // ticked and the login button tapped.
    void signIn(AMLoginVC *page)
    {
        m_stage.setRoot(new QNNavigationViewController(page));
        page->loadViewIfNeeded();
        QCoreApplication::processEvents();
        QN_TYPE(page->phoneNumberView()->phoneTextFiled()->searchTextFiled(),
                QString::fromLatin1(SandboxGateway::AccountFixture::NormalPhone));
        QN_TYPE(page->passwordView()->passwordTextFiled()->searchTextFiled(),
                QString::fromLatin1(SandboxGateway::AccountFixture::Password));
        QN_TAP(page->agreeOptionView()->agreeBtn());
        QN_TAP(page->loginBtn());
    }

    // The short deadline for the request about to fail, when it trickles.
    static void armDeadline(WayInFault fault)
    {
        if (fault == WayInFault::Trickle)
            PZNetworkServiceManager::sharedManager().setJsonDeadlineMs(kWayInDeadlineMs);
    }

    AMSelectAccountVC *openStoreList()
    {
        auto *list = new AMSelectAccountVC(true);
        m_stage.setRoot(new QNNavigationViewController(list));
        return list;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        // As the app wires it at launch: the service layers' failure toasts reach the window.
        PZToastOverlay::install();
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, 0);
        QNMediatorRegistration::registerMediatorModule();
        QNAccountManageModule::registerModule();
        QNMergeWorkBenchModule::registerModule();
        VAVIrezorir_OtherModule::registerModule();
        QNMainSceneViewModer::sharedQNMainSceneViewModer().into(m_window);
        // A merchant who has signed in before: the session every case must leave as it is.
        signIn(new AMLoginVC);
        QTRY_VERIFY_WITH_TIMEOUT(!storedSession().value(QStringLiteral("secure:QNTokenKey")).toString().isEmpty(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!storedSession().value(QString::fromLatin1(AMUserInfoModelKey)).isNull(), QNTestRunner::kPatienceMs);
        m_session = m_gateway->session();
    }

    void cleanupTestCase()
    {
        PZNetworkServiceManager::sharedManager().setJsonDeadlineMs(PZNetworkServiceManager::kDefaultJsonDeadlineMs);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        // A sign-in the gateway carried out but whose answer broke on the way changed only the
        // gateway's side; the app's session is the one the gateway knows again.
        m_gateway->setSession(m_session);
        m_gateway->clearBehaviours();
        PZNetworkServiceManager::sharedManager().setJsonDeadlineMs(PZNetworkServiceManager::kDefaultJsonDeadlineMs);
        PZToastOverlay::removeAll(m_window);
        m_toasts.clear();
    }

    void eachStepFailsSafely_data()
    {
        QTest::addColumn<WayInStep>("step");
        QTest::addColumn<WayInFault>("fault");
        const std::pair<const char *, WayInStep> steps[] = {
            {"sign-in", WayInStep::SignIn}, {"store list", WayInStep::StoreList}, {"workbench", WayInStep::Workbench}};
        const std::pair<const char *, WayInFault> faults[] = {{"truncated", WayInFault::Truncated},
                                                              {"wrong types", WayInFault::WrongTypes},
                                                              {"5 MB", WayInFault::Huge},
                                                              {"trickle", WayInFault::Trickle},
                                                              {"dropped", WayInFault::Dropped}};
        for (const auto &[stepName, step] : steps) {
            for (const auto &[faultName, fault] : faults)
                QTest::addRow("%s, %s", stepName, faultName) << step << fault;
        }
    }
    void eachStepFailsSafely()
    {
        QFETCH(WayInStep, step);
        QFETCH(WayInFault, fault);
        const QString text = wayInFailureText(fault);
        const QVariantMap before = storedSession();

        if (step == WayInStep::SignIn) {
            m_gateway->setBehaviour(kWayInLoginRoute, wayInBehaviour(fault));
            auto *page = new AMLoginVC;
            armDeadline(fault);
            signIn(page);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY2_WITH_TIMEOUT(shown(text), qPrintable(m_toasts.join(u'|')), QNTestRunner::kPatienceMs);
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
            // Still on the sign-in page, which takes another try.
            QVERIFY(!qobject_cast<QNMergeTabBarController *>(m_window->rootPage()));
            QVERIFY(page->loginBtn()->isUserInteractionEnabled());
        } else if (step == WayInStep::StoreList) {
            m_gateway->setBehaviour(kWayInStoreListRoute, wayInBehaviour(fault));
            armDeadline(fault);
            AMSelectAccountVC *list = openStoreList();
            QTRY_VERIFY2_WITH_TIMEOUT(shown(text), qPrintable(m_toasts.join(u'|')), QNTestRunner::kPatienceMs);
            QCOMPARE(list->tableView()->numberOfRowsInSection(0), 0);
        } else {
            m_gateway->setBehaviour(kWayInWorkbenchRoute, wayInBehaviour(fault));
            AMSelectAccountVC *list = openStoreList();
            QTRY_VERIFY_WITH_TIMEOUT(list->tableView()->numberOfRowsInSection(0) > 0, QNTestRunner::kPatienceMs);
            // A store other than the one chosen last (choosing that one again only goes back).
            int row = -1;
            for (int i = 0; i < list->tableView()->numberOfRowsInSection(0) && row < 0; ++i) {
                const auto account = list->viewModel()->accountAt(i);
                if (account && !AMSelectAccountViewModel::isCurrentAccount(*account))
                    row = i;
            }
            QVERIFY(row >= 0);
            QNTableView *table = list->tableView();
            armDeadline(fault);
            QN_TAP_ROW(table, {0, row});
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QNMergeTabBarController *>(m_window->rootPage()), QNTestRunner::kPatienceMs);
            auto *workbench = qobject_cast<QNMWBController *>(
                qobject_cast<QNMergeTabBarController *>(m_window->rootPage())->mwbController());
            QVERIFY(workbench);
            QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kWayInWorkbenchRoute) > 0, QNTestRunner::kPatienceMs);
            QTRY_VERIFY2_WITH_TIMEOUT(shown(text), qPrintable(m_toasts.join(u'|')), QNTestRunner::kPatienceMs);
        }
        // Nothing of the session changed, and the app still answers.
        QCOMPARE(storedSession(), before);
        m_gateway->clearBehaviours();
        QCoreApplication::processEvents();
        QVERIFY(m_window->isVisible());
    }
};

QN_TEST_MAIN(tst_WayInFaults)
#include "tst_WayInFaults.moc"
