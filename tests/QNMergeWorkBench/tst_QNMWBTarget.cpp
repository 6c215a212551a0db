// The workbench's mediator target and application delegate: the tab bar it builds, the one
// native page routes may open, the instruction notification, and the permission refresh on
// becoming active.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediator_QNRouterJump.h"
#include "CTMediator_QNSelectBizSign.h"
#include "PZNetworkDomainManager.h"
#include "QNClock.h"
#include "QNDeliverParams.h"
#include "QNMWBAppDelegate.h"
#include "QNMWBScanController.h"
#include "QNMergeTabBarController.h"
#include "QNMergeWorkBenchModule.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "Target_QNMergeWorkBench.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// The target's actions are reached through the mediator by name, and their effect is read from
// outside: the returned object, the navigation stack, the posted notification or the gateway's
// record. There is no init() here, so a test that counts requests clears the record itself.
class tst_QNMWBTarget : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    // Target and action are plain strings, so a misspelt action is noticed only when a test runs,
    // not when it is compiled.
    static QVariant perform(const QString &action, const QVariantMap &params)
    {
        return CTMediator::sharedInstance()->performTarget(QStringLiteral("QNMergeWorkBench"), action, params, false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("manageapp"),
            {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl() + QStringLiteral("/manageapp"))});
        QNMergeWorkBenchModule::registerModule();
    }

    void mainTabBarComesFromTheStoredModule()
    {
        // The value comes first and the key second. The stored name is the same target name that
        // perform() uses; the call below does not mention it.
        QNUserDefaults::setStr(QStringLiteral("QNMergeWorkBench"), QStringLiteral("QNStaticLibraryName"));
        auto *profile = new QWidget();
        const QVariant answer = CTMediator_QNSelectBizSign::goToMainTabBarController(
            {{QStringLiteral("profileController"), QVariant::fromValue<QObject *>(profile)}});
        // The answer holds only a bare pointer, so the test takes ownership here and the bar is
        // deleted at the end.
        std::unique_ptr<QNMergeTabBarController> bar(qobject_cast<QNMergeTabBarController *>(answer.value<QObject *>()));
        QVERIFY(bar);
        QCOMPARE(bar->profileController(), profile);
    }

    void routerJump_data()
    {
        // A QVariant and not a string, so that one row can pass the number 42 in place of a page
        // name.
        QTest::addColumn<QVariant>("routerUrl");
        QTest::addColumn<bool>("withNavigation");
        QTest::addColumn<QVariant>("params");
        QTest::addColumn<int>("pushed");

        const QVariantMap params{{QStringLiteral("code"), QStringLiteral("A1")}};
        QTest::newRow("scan page") << QVariant(QStringLiteral("QNMWBScanController")) << true << QVariant(params) << 1;
        // An invalid QVariant stands for "no params": the test then leaves the key out of the call
        // altogether.
        QTest::newRow("no params") << QVariant(QStringLiteral("QNMWBScanController")) << true << QVariant() << 1;
        // Page names are matched with exact case.
        QTest::newRow("other case") << QVariant(QStringLiteral("qnmwbscancontroller")) << true << QVariant(params) << 0;
        QTest::newRow("other page") << QVariant(QStringLiteral("QNMWBController")) << true << QVariant(params) << 0;
        QTest::newRow("not text") << QVariant(42) << true << QVariant(params) << 0;
        QTest::newRow("no navigation") << QVariant(QStringLiteral("QNMWBScanController")) << false << QVariant(params)
                                       << 0;
    }

    void routerJump()
    {
        QFETCH(QVariant, routerUrl);
        QFETCH(bool, withNavigation);
        QFETCH(QVariant, params);
        QFETCH(int, pushed);

        // The stack starts with one root page, so the expected size is 1 when the jump is refused
        // and 2 when it is accepted.
        QNNavigationViewController nav(new QWidget());
        QVariantMap call{{QStringLiteral("routerUrl"), routerUrl}};
        if (params.isValid())
            call.insert(QStringLiteral("params"), params);
        if (withNavigation)
            call.insert(QStringLiteral("navigationController"), QVariant::fromValue<QObject *>(&nav));
        else
            call.insert(QStringLiteral("navigationController"), QVariant::fromValue<QObject *>(new QObject(this)));
        // In the row without navigation the key is still present but holds an ordinary QObject, so
        // the target has to check the type and not just the presence.
        perform(QStringLiteral("RouterJump"), call);

        QCOMPARE(nav.viewControllers().size(), 1 + pushed);
        if (pushed) {
            auto *page = qobject_cast<QNMWBScanController *>(nav.viewControllers().last());
            QVERIFY(page);
            // For the row without params both sides become an empty map, so the page may have
            // stored either nothing or an empty map.
            QCOMPARE(QNDeliverParams::qnDeliverParams(page).value_or(QVariantMap()), params.toMap());
        }
    }

    void routeTableReachesTheScanPageFromOutside()
    {
        QNNavigationViewController nav(new QWidget());
        // Uses the public jump helper in place of perform(), the way another module would reach
        // the page.
        CTMediator_QNRouterJump::routerJumpWithTarget(QStringLiteral("QNMergeWorkBench"), &nav,
                                                      QStringLiteral("QNMWBScanController"), QVariantMap());
        QCOMPARE(nav.viewControllers().size(), 2);
    }

    void instructionIsPostedWhole_data()
    {
        QTest::addColumn<QVariantMap>("instruction");
        QTest::newRow("empty") << QVariantMap();
        QTest::newRow("filled") << QVariantMap{{QStringLiteral("type"), 3}, {QStringLiteral("body"), QStringLiteral("x")}};
    }

    void instructionIsPostedWhole()
    {
        QFETCH(QVariantMap, instruction);
        QList<QNNotification> seen;
        // Declared after the list and therefore destroyed before it, while the list the observer
        // writes to still exists.
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(&context, QNNotificationExcuteInstruction,
                                                          [&seen](const QNNotification &n) { seen.append(n); });
        perform(QStringLiteral("excuteInstruction"), instruction);
        // Nothing runs the event loop between the action and this line, so the notification has to
        // be delivered before perform() returns.
        QCOMPARE(seen.size(), 1);
        // The whole parameter map travels as the notification's object, even when it is empty;
        // userInfo is not used.
        QCOMPARE(seen.first().object.toMap(), instruction);
        QVERIFY(seen.first().userInfo.isEmpty());
    }

    void becomingActiveRefreshesPermissionsOnlyForTheMainApp_data()
    {
        QTest::addColumn<QVariant>("account");
        QTest::addColumn<int>("requests");
        QTest::newRow("main app") << QVariant(QVariantMap{{QStringLiteral("bizSign"), QStringLiteral("KJMainApp")}}) << 1;
        QTest::newRow("other app") << QVariant(QVariantMap{{QStringLiteral("bizSign"), QStringLiteral("Hotel")}}) << 0;
        // An invalid value stands for nobody having chosen an account.
        QTest::newRow("no account") << QVariant() << 0;
    }

    void becomingActiveRefreshesPermissionsOnlyForTheMainApp()
    {
        QFETCH(QVariant, account);
        QFETCH(int, requests);
        QNUserDefaults::setObject(account, QStringLiteral("AMSelAccountModel"));
        QNClock::advance(5000); // past the refresh's rate limit
        // Each row counts from zero, so requests of the row before must not remain in the record.
        m_gateway->clearReceived();
        const QVariant answer = perform(QStringLiteral("QNMWBAppDelegate"), {});
        // The action hands back a bare pointer; the unique_ptr deletes the delegate when the row
        // ends.
        std::unique_ptr<QObject> delegate(answer.value<QObject *>());
        QVERIFY(qobject_cast<QNMWBAppDelegate *>(delegate.get()));
        bool launched = false;
        // invokeMethod finds the method by name and argument types and returns false when none
        // matches, so a changed signature fails here.
        QVERIFY(QMetaObject::invokeMethod(delegate.get(), "applicationDidFinishLaunchingWithOptions",
                                          Q_RETURN_ARG(bool, launched), Q_ARG(QObject *, nullptr),
                                          Q_ARG(QVariantMap, QVariantMap())));
        QVERIFY(launched);
        QVERIFY(QMetaObject::invokeMethod(delegate.get(), "applicationDidBecomeActive", Q_ARG(QObject *, nullptr)));
        const QString route = QStringLiteral("/manage/userV2/getWorkbenchAuthKey");
        // Waiting makes sense only when a request is expected; a wait for 0 would pass at once and
        // prove nothing.
        if (requests)
            QTRY_COMPARE(m_gateway->count(route), requests);
        // Leaves time for an unwanted or second request to arrive before the exact count is
        // compared.
        QTest::qWait(50);
        QCOMPARE(m_gateway->count(route), requests);
    }
};

// The generated .moc belongs after the class, because Q_OBJECT is used in this .cpp.
QN_TEST_MAIN(tst_QNMWBTarget)
#include "tst_QNMWBTarget.moc"
