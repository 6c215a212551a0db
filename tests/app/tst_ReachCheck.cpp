// Every name a user's tap can reach opens its page: the entries of the e-commerce workbench's
// table and of the merged workbench's fixture, every operation offered on the fixture orders,
// every route of the sandbox route table, and every name the app's code opens (the mediator's
// targets and actions, the classes pushed or made by name, the routes looked up), collected
// from the sources by QNReachScan so a new call is checked without being listed here. Names
// whose page is built later sit in kNotYetBuilt; the check fails when one of them starts to open
// (the list only shrinks) and when any other name falls back. A test-support library or any
// test that registers a class or operation under a name the app ships fails it too: a stand-in
// there would hide the page a user gets. Names that fall back today although nothing still to come builds them sit
// apart, in kKnownFaults, so the first list stays the work still to come.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "CTMediator_QNRouterJump.h"
#include "PZAnimationClock.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "QNAppLaunch.h"
#include "QNClassRegistry.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNReachScan.h"
#include "QNSVP.h"
#include "QNShareController.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// Pages and routes built later, each under the feature that will build it. Remove a name once
// it opens; the list only shrinks.
const QStringList kNotYetBuilt{
    // Account centre: the cancellation pages (risks, code, reason, result) "注销账号" and
    // "删除手机号" open once the account has passed the server's check.
    QStringLiteral("AMCancelAccountVC"),
    QStringLiteral("AMCancelAccountResultVC"),
};

// Names that fall back today although no feature still to come builds them: faults of the app
// as it stands (a route the table sends to a target that does not answer it, where a built page
// would do the job). Kept apart from kNotYetBuilt so that list stays the work still to come;
// remove a name once it opens.
const QStringList kKnownFaults{};

// Modules this system does not have: every call to them answers the fallback page object, which
// callers that drop the answer never show.
const QStringList kAbsentModules{QStringLiteral("Mall_Main"), QStringLiteral("QNCustomerIM"), QStringLiteral("QNHotel"),
                                 QStringLiteral("QNMessageNotice"), QStringLiteral("QNToStore")};
// Pages of those modules the app opens by class name: the message settings of the message
// notices, and the customer-service tab's page the instant-messaging module would hand in.
// A tap on them shows the fallback page.
const QStringList kAbsentModulePages{QStringLiteral("MNMessageConfigVC"), QStringLiteral("QNCustomerServiceController")};
// Actions their target answers with nothing by design: reachable by name, nothing opens.
const QStringList kAnswersNothing{QStringLiteral("VAVIrezorir_Transaction/OrderRank"),
                                  QStringLiteral("VAVIrezorir_Goods/ParticipatingGoodsList")};

QJsonDocument reachReadJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll());
}

struct Reach
{
    QString where;
    QString name;
    bool opens = false;
};

// The faults of what was reached against the list of names built later: a listed name that
// opens, an unlisted one that falls back, and a listed one nothing reaches (with `complete`,
// when every source was looked at).
QStringList reachFaults(const QList<Reach> &reached, const QStringList &notYetBuilt, bool complete)
{
    QStringList faults;
    QSet<QString> seen;
    QSet<QString> told;
    for (const Reach &reach : reached) {
        seen.insert(reach.name);
        const bool listed = notYetBuilt.contains(reach.name);
        QString fault;
        if (listed && reach.opens)
            fault = QStringLiteral("%1 opens now; take it off the list").arg(reach.name);
        else if (!listed && !reach.opens)
            fault = QStringLiteral("%1 falls back").arg(reach.name);
        // One line per name and place; a name opened from many places is told once per place.
        if (!fault.isEmpty() && !told.contains(reach.where + fault)) {
            told.insert(reach.where + fault);
            faults << reach.where + QStringLiteral(": ") + fault;
        }
    }
    if (complete) {
        for (const QString &name : notYetBuilt) {
            if (!seen.contains(name))
                faults << QStringLiteral("%1 is listed but nothing reaches it; take it off the list").arg(name);
        }
    }
    return faults;
}
} // namespace

class tst_ReachCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    PZAppConfigRouterModel m_routes;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    QString gatewayFixture(const QString &relative) const
    {
        return QDir(m_stage.gateway()->fixturesDir()).filePath(relative);
    }

    static QString sourceRoot() { return QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("../../src")); }
    static QString testsRoot() { return QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("../../tests")); }

    // Whatever a tap opened is a page of its own, not the fallback page, and no toast said the
    // page is missing; the stack goes back to its root for the next name.
    bool openedAPage(const QList<QWidget *> &before)
    {
        // An entry that shows a share sheet (the community store's) opens that sheet, no page.
        bool sheet = false;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QNShareController *shown : top->findChildren<QNShareController *>()) {
                if (shown->isVisible() && !before.contains(shown)) {
                    sheet = true;
                    shown->showAnimate(false);
                }
            }
        }
        if (sheet)
            (void)QTest::qWaitFor([] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    for (QNShareController *shown : top->findChildren<QNShareController *>())
                        if (shown->isVisible())
                            return false;
                return true;
            });
        // A transition that never ends shows below as no page pushed.
        (void)QTest::qWaitFor([this] { return !nav()->isTransitionRunning(); });
        const QList<QWidget *> now = nav()->viewControllers();
        const bool pushed = now != before && !now.isEmpty() && !before.contains(now.last());
        const bool fallback = pushed && qobject_cast<CTMediatorFallbackPage *>(now.last());
        const bool missingToast = QNSVP::isShowing() && QNSVP::lastMessage() == CTMediator::kFallbackMessage;
        QNSVP::dismiss();
        [[maybe_unused]] const bool back = m_stage.popToRoot();
        return (pushed && !fallback && !missingToast) || (sheet && !missingToast);
    }

    static bool pageOpens(const QString &className)
    {
        const QMetaObject *meta = QNClassRegistry::instance().metaObject(className);
        return meta && meta->inherits(&QWidget::staticMetaObject);
    }

    static bool isAbsentTarget(const QString &className)
    {
        return className.startsWith(QLatin1String("Target_")) && kAbsentModules.contains(className.mid(7))
            && !QNClassRegistry::instance().contains(className);
    }

    // A target/action pair the code calls: the target answers it, or the Part's answer holds for
    // an absent module (no target class: the fallback object) or an action answered by nothing.
    static bool callAnswers(const QString &target, const QString &action)
    {
        CTMediator *mediator = CTMediator::sharedInstance();
        const QString targetClass = QStringLiteral("Target_") + target;
        if (kAnswersNothing.contains(target + QLatin1Char('/') + action))
            return QNClassRegistry::instance().contains(targetClass) && !mediator->canPerformTarget(target, action);
        return mediator->canPerformTarget(target, action) || isAbsentTarget(targetClass);
    }

    // `params` as the workbench hands them on: the entry's parameters with its dispatch keys.
    bool operationOpens(const QString &operation, const QVariantMap &params = {})
    {
        CTMediator *mediator = CTMediator::sharedInstance();
        if (!mediator->respondsToAction(operation, 2))
            return false;
        const QList<QWidget *> before = nav()->viewControllers();
        mediator->performAction(operation, {QVariant::fromValue<QObject *>(nav()->topViewController()), params});
        return openedAPage(before);
    }

    bool routeOpens(const QString &url)
    {
        QString key = url;
        if (!m_routes.routerMap.contains(key))
            key = PZAppConfigRouter::convertPath(url, nullptr, nullptr, nullptr);
        const PZAppConfigRouterItemPtr item = m_routes.routerMap.value(key);
        if (!item)
            return false;
        // Mini-programs, container apps and web pages open through their own containers.
        if (item->implType != PZAppConfigRouterItemModel::Native)
            return true;
        const QList<QWidget *> before = nav()->viewControllers();
        CTMediator_QNRouterJump::routerJumpWithTarget(item->appKey(), nav(), item->parsedPath(), item->params());
        return openedAPage(before);
    }

    // What the names a scan found open; each name is tried once.
    QList<Reach> reachOfScan(const QNReachScan::Result &scan)
    {
        using QNReachScan::Kind;
        QList<Reach> reached;
        QHash<QString, bool> tried;
        for (const QNReachScan::Use &use : scan.app) {
            QString name = use.first;
            if (use.kind == Kind::MediatorCall)
                name += QLatin1Char('/') + use.second;
            const QString key = QString::number(int(use.kind)) + QLatin1Char(' ') + name;
            if (!tried.contains(key)) {
                bool opens = false;
                switch (use.kind) {
                case Kind::MediatorCall: opens = callAnswers(use.first, use.second); break;
                case Kind::Operation: opens = CTMediator::sharedInstance()->respondsToAction(use.first, 2); break;
                case Kind::PageClass:
                    opens = pageOpens(use.first)
                        || (kAbsentModulePages.contains(use.first) && !QNClassRegistry::instance().contains(use.first));
                    break;
                case Kind::RegistryClass:
                    opens = QNClassRegistry::instance().contains(use.first) || isAbsentTarget(use.first)
                        || (kAbsentModulePages.contains(use.first) && !QNClassRegistry::instance().contains(use.first));
                    break;
                case Kind::Route: opens = routeOpens(use.first); break;
                case Kind::Registration: break;
                }
                tried.insert(key, opens);
            }
            reached.append({use.where, name, tried.value(key)});
        }
        return reached;
    }

    // A test-support library's registration under a name the app ships (registered by a module,
    // or opened by the app's code) puts a stand-in where a user gets the real page or the
    // fallback.
    static QSet<QString> openedNames(const QNReachScan::Result &scan)
    {
        QSet<QString> opened;
        for (const QNReachScan::Use &use : scan.app) {
            opened.insert(use.first);
            if (use.kind == QNReachScan::Kind::MediatorCall)
                opened.insert(QStringLiteral("Target_") + use.first);
        }
        return opened;
    }

    // A class a module registers, an operation the mediator answers, or a name the app's code
    // opens (an absent module's target or page among them).
    static bool isShipped(const QString &name, const QSet<QString> &opened)
    {
        if (QNClassRegistry::instance().contains(name) || opened.contains(name))
            return true;
        for (int argc = 0; argc <= 4; ++argc) {
            if (CTMediator::sharedInstance()->respondsToAction(name, argc))
                return true;
        }
        return false;
    }

    static QStringList supportFaults(const QNReachScan::Result &scan)
    {
        const QSet<QString> opened = openedNames(scan);
        QStringList faults;
        for (const QNReachScan::Use &use : scan.registrations) {
            if (isShipped(use.first, opened))
                faults << QStringLiteral("%1: test support registers %2, a name the app ships").arg(use.where, use.first);
        }
        return faults;
    }

    // A test's registration under a shipped name: the test would pass on its double while a user
    // gets the real page or the fallback.
    static QStringList testFaults(const QNReachScan::Result &tests, const QNReachScan::Result &app)
    {
        const QSet<QString> opened = openedNames(app);
        QStringList faults;
        for (const QNReachScan::Use &use : tests.registrations) {
            // A module the app does not have: a double there shows how the app meets it.
            if ((use.first.startsWith(QLatin1String("Target_")) && kAbsentModules.contains(use.first.mid(7))
                 && !QNClassRegistry::instance().contains(use.first))
                || (kAbsentModulePages.contains(use.first) && !QNClassRegistry::instance().contains(use.first)))
                continue;
            if (isShipped(use.first, opened))
                faults << QStringLiteral("%1: the test registers %2, a name the app ships").arg(use.where, use.first);
        }
        return faults;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        SandboxGateway *gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*gateway, QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNMediatorRegistration::registerMediatorModule();
        QNAppLaunch::registerModules();
        const QJsonObject table = reachReadJson(gatewayFixture(QStringLiteral("paths/sdk/routing/getSdkRoutingListByBosId.json"))).object();
        m_routes = PZAppConfigRouterModel::modelWithJSONArray(table.value(QStringLiteral("data")).toObject()
                                                                  .value(QStringLiteral("list")).toArray());
        QVERIFY(!m_routes.routerList().isEmpty());
    }

    void cleanupTestCase() { m_stage.finish(); }

    void everyNameOpensItsPage()
    {
        QVERIFY(m_stage.reset());
        QList<Reach> reached;

        // The e-commerce workbench's entry table: a page class or a named mediator operation.
        const QString tablePath = QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("../../resources/tables/ECWorkbench.json"));
        const QJsonArray entries = reachReadJson(tablePath).array();
        QVERIFY(!entries.isEmpty());
        for (const QJsonValue &value : entries) {
            const QJsonObject entry = value.toObject();
            const QString title = entry.value(QStringLiteral("titleName")).toString();
            const QJsonObject dispatch = entry.value(QStringLiteral("dispenseModules")).toObject();
            const QString action = dispatch.value(QStringLiteral("frameWorkAction")).toString();
            if (!action.isEmpty()) {
                QVariantMap params = entry.value(QStringLiteral("params")).toObject().toVariantMap();
                for (auto it = dispatch.constBegin(); it != dispatch.constEnd(); ++it)
                    params.insert(it.key(), it.value().toVariant());
                // An entry that dispatches to a module's target is reached under that action.
                const QString name = dispatch.contains(QStringLiteral("action"))
                                         ? dispatch.value(QStringLiteral("target")).toString() + QLatin1Char('/')
                                               + dispatch.value(QStringLiteral("action")).toString()
                                         : action;
                reached.append({QStringLiteral("workbench entry ") + title, name, operationOpens(action, params)});
            } else {
                const QString page = entry.value(QStringLiteral("jumpVCName")).toString();
                reached.append({QStringLiteral("workbench entry ") + title, page, pageOpens(page)});
            }
        }

        // The merged workbench's entries of the sandbox account: routes of the route table.
        const QJsonArray modules = reachReadJson(gatewayFixture(QStringLiteral("api/QNMerchantCenter.workbench.getWorkbenchApps.json")))
                                       .object().value(QStringLiteral("data")).toObject()
                                       .value(QStringLiteral("workbenchList")).toArray();
        QVERIFY(!modules.isEmpty());
        for (const QJsonValue &module : modules) {
            for (const QJsonValue &menu : module.toObject().value(QStringLiteral("menuList")).toArray()) {
                const QString url = menu.toObject().value(QStringLiteral("url")).toString();
                // Component routes are cards drawn in place, not pages a tap opens.
                if (url.startsWith(QLatin1String("page://")))
                    reached.append({QStringLiteral("merged workbench entry ") + menu.toObject().value(QStringLiteral("name")).toString(),
                                    url, routeOpens(url)});
            }
        }

        // Every operation offered on the fixture orders, through the order operation dispatcher.
        QObject *made = QNClassRegistry::instance().create(QStringLiteral("ECOrderOpBtnListViewModel"));
        QVERIFY(made);
        std::unique_ptr<QObject> dispatcher(made);
        const QJsonObject orderState = reachReadJson(gatewayFixture(QStringLiteral("orders.json"))).object();
        QJsonArray orders;
        for (const QJsonValue &stored : orderState.value(QStringLiteral("orders")).toArray())
            orders.append(stored.toObject().value(QStringLiteral("order")));
        for (const QJsonValue &generated : orderState.value(QStringLiteral("generated")).toArray())
            orders.append(generated.toObject().value(QStringLiteral("order")));
        QVERIFY(!orders.isEmpty());
        int operations = 0;
        for (const QJsonValue &order : orders) {
            const QVariantMap orderMap = order.toObject().toVariantMap();
            for (const QJsonValue &op : order.toObject().value(QStringLiteral("operationList")).toArray()) {
                ++operations;
                QString page;
                QVERIFY(QMetaObject::invokeMethod(dispatcher.get(), "pageOfOperation", Qt::DirectConnection,
                                                  Q_RETURN_ARG(QString, page),
                                                  Q_ARG(QVariantMap, op.toObject().toVariantMap()),
                                                  Q_ARG(QVariantMap, orderMap)));
                if (page.isEmpty()) // confirms or toasts on the page itself
                    continue;
                reached.append({QStringLiteral("order %1 operation %2")
                                    .arg(orderMap.value(QStringLiteral("orderNo")).toString(),
                                         op.toObject().value(QStringLiteral("name")).toString()),
                                page, pageOpens(page)});
            }
        }
        QVERIFY(operations > 0);

        // Every route of the sandbox table, the guide cards' lookups among them.
        for (const PZAppConfigRouterItemPtr &item : m_routes.routerList()) {
            if (item->virtualUrl.startsWith(QLatin1String("page://")))
                reached.append({QStringLiteral("route"), item->virtualUrl, routeOpens(item->virtualUrl)});
        }

        // Every name the app's code opens. The route table itself looks nothing up.
        const QNReachScan::Result scan = QNReachScan::scan(sourceRoot(), {QStringLiteral("PZAppConfig/")});
        QVERIFY2(scan.files > 1000, qPrintable(sourceRoot()));
        // The sources hold calls of every kind the scan knows; none of them silently stops matching.
        for (QNReachScan::Kind kind : {QNReachScan::Kind::MediatorCall, QNReachScan::Kind::PageClass,
                                       QNReachScan::Kind::RegistryClass, QNReachScan::Kind::Route}) {
            QVERIFY(std::any_of(scan.app.cbegin(), scan.app.cend(),
                                [kind](const QNReachScan::Use &use) { return use.kind == kind; }));
        }
        const qsizetype fromTables = reached.size();
        reached += reachOfScan(scan);

        QStringList faults = reachFaults(reached, kNotYetBuilt + kKnownFaults, true);
        faults += supportFaults(scan);
        // No test anywhere stands in for a shipped name.
        const QNReachScan::Result tests = QNReachScan::scanTests(testsRoot(), sourceRoot(), {QStringLiteral("fixtures/")});
        QVERIFY2(tests.files > 100, qPrintable(testsRoot()));
        faults += testFaults(tests, scan);
        qInfo("reach check: %lld names reached from the tables, %lld calls in %d source files, %lld on the "
              "not-yet-built list, %lld known faults",
              qlonglong(fromTables), qlonglong(scan.app.size()), scan.files, qlonglong(kNotYetBuilt.size()),
              qlonglong(kKnownFaults.size()));
        for (const QString &name : kKnownFaults)
            qInfo("known fault: %s falls back", qPrintable(name));
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The check itself: sources naming a class, an action, an operation and a route that nobody
    // registers (written out, through a constant, a local choice or a file-local helper), a
    // listed name that opens, and a test-support library registering a stand-in under a shipped
    // name, are each a fault; the names that do exist, comments and texts are not, nor the real
    // page under its own name.
    void refusesWhatNoModuleRegisters()
    {
        QVERIFY(m_stage.reset());
        const QString fixture = QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("reach/src"));
        const QNReachScan::Result scan = QNReachScan::scan(fixture);
        QCOMPARE(scan.files, 3);
        QStringList faults = reachFaults(reachOfScan(scan),
                                         {QStringLiteral("ECReachListedLaterController"), QStringLiteral("ECOrderDetailController")},
                                         false);
        faults += supportFaults(scan);
        QStringList expected{
            QStringLiteral("ReachFixturePage.cpp:16: ECReachMissingPageController falls back"),
            QStringLiteral("ReachFixturePage.cpp:17: ECReachMissingMadeController falls back"),
            QStringLiteral("ReachFixturePage.cpp:18: VAVIrezorir_Transaction/reachMissingAction falls back"),
            QStringLiteral("ReachFixturePage.cpp:19: VAVIrezorir_Reach/orderDetail falls back"),
            QStringLiteral("ReachFixturePage.cpp:20: reachMissingOperation:parameter: falls back"),
            QStringLiteral("ReachFixturePage.cpp:21: page://{bosId}/{key}/reach/missing falls back"),
            QStringLiteral("ReachFixturePage.cpp:25: ECOrderDetailController opens now; take it off the list"),
            QStringLiteral("ReachFixturePage.cpp:29: ECReachHelperPageController falls back"),
            QStringLiteral("ReachFixturePage.cpp:30: page://{bosId}/{key}/reach/helper falls back"),
            QStringLiteral("ReachFixturePage.cpp:32: ECReachChosenController falls back"),
            QStringLiteral("TestSupport/ReachFixtureSupport.cpp:13: test support registers ECOrderDetailController, a name the app ships"),
            QStringLiteral("TestSupport/ReachFixtureSupport.cpp:14: test support registers Target_VAVIrezorir_Transaction, a name the app ships"),
            QStringLiteral("TestSupport/ReachFixtureSupport.cpp:15: test support registers ECReachMissingPageController, a name the app ships"),
            QStringLiteral("TestSupport/ReachFixtureSupport.cpp:18: test support registers ECOrderListController, a name the app ships"),
        };
        faults.sort();
        expected.sort();
        QCOMPARE(faults, expected);

        // Any test file, not only the support libraries, and every form of registration.
        const QString testsFixture = QDir(QNTestRunner::fixturesDir()).filePath(QStringLiteral("reach/tests"));
        const QNReachScan::Result tests = QNReachScan::scanTests(testsFixture, fixture);
        QCOMPARE(tests.files, 1);
        QStringList testFaultsFound = testFaults(tests, scan);
        QStringList testExpected{
            QStringLiteral("Module/tst_ReachFixtureDoubles.cpp:20: the test registers ECOrderDetailController, a name the app ships"),
            QStringLiteral("Module/tst_ReachFixtureDoubles.cpp:21: the test registers QNBaseWebViewController, a name the app ships"),
            QStringLiteral("Module/tst_ReachFixtureDoubles.cpp:22: the test registers Target_VAVIrezorir_Transaction, a name the app ships"),
            QStringLiteral("Module/tst_ReachFixtureDoubles.cpp:23: the test registers goToTransaction_orderDetail, a name the app ships"),
            QStringLiteral("Module/tst_ReachFixtureDoubles.cpp:25: the test registers ECOrderListController, a name the app ships"),
        };
        testFaultsFound.sort();
        testExpected.sort();
        QCOMPARE(testFaultsFound, testExpected);
    }
};

QN_TEST_MAIN(tst_ReachCheck)
#include "tst_ReachCheck.moc"
