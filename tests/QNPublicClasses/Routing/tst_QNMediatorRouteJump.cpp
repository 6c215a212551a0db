#include "QNTestMain.h"
#include "QNBaseWebViewController.h"
#include "CTMediator.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"
#include "PZNetworkDomainManager.h"
#include "PZPageJumpApi.h"
#include "QNAppConfigRouterHelper.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNTestNavigation.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
struct RouteAnswer
{
    // A count instead of a flag tells no answer, one answer and a repeated answer apart.
    int calls = 0;
    bool success = false;
    PZAppConfigRouterItemPtr item;
    QString message;
    // The returned closure holds a pointer to this object, so a RouteAnswer has to stay in scope
    // until its answer has arrived. The tests see to that by waiting on calls before they return.
    QNAppConfigRouterHelper::FinishedBlock block()
    {
        return [this](bool ok, const PZAppConfigRouterItemPtr &i, const QString &m) {
            ++calls;
            success = ok;
            item = i;
            message = m;
        };
    }
};

using QNTestNavigation::finishTransition;
} // namespace

// Qt Test runs the private slots in order of declaration. A slot named X_data supplies the rows
// for X, and init() runs again before each row, not just before each function.
class tst_QNMediatorRouteJump : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    QList<PZAppConfigRouterItemPtr> m_dispatched;

    void addRoute(const QString &key, const QString &paramsJson)
    {
        auto item = PZAppConfigRouterItemModel::create();
        item->virtualUrl = key;
        item->setAppKey(QStringLiteral("VAVIrezorir_Transaction"));
        item->setParamsJson(paramsJson);
        PZAppConfigRouter::sharedInstance().routerModel().routerMap.insert(key, item);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        auto &router = PZAppConfigRouter::sharedInstance();
        router.hasConfigInfo = true;
        // Records the item where a page would be opened, so a dispatch can be checked as a list
        // size without any navigation controller.
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_dispatched << item; };
        // The two routes differ in one decisive point: "orders" brings a productVersionId of its
        // own and can do without the id request, while "plain" has only a tab and needs the
        // gateway.
        addRoute(QStringLiteral("page://{bosId}/{key}/orders"), QStringLiteral("{\"productVersionId\":\"pv\"}"));
        addRoute(QStringLiteral("page://{bosId}/{key}/plain"), QStringLiteral("{\"tab\":\"1\"}"));
        // The real web page the page table names; it makes no web view until shown.
        QNClassRegistry::instance().registerClass<QNBaseWebViewController>();
        PZPageJumpApi::setAllowedWebHosts({QStringLiteral("example.com")});
    }
    void init()
    {
        m_dispatched.clear();
        // Rows that expect exactly one id request depend on this; otherwise requests from earlier
        // rows would be counted too.
        m_gateway->clearReceived();
    }
    void cleanupTestCase() { m_gateway->stop(); }

    // --- route-table jump
    void idsAlreadyInTheRoute()
    {
        RouteAnswer answer;
        // The boolean in this four-argument form is not passIdCheck: with true, this same route
        // makes no id request here, whereas passIdCheck set to true in idsFromTheGateway() makes
        // one.
        QNAppConfigRouterHelper::routerForChangeKeysWithPath("page://bos-7/kk/orders", std::nullopt, true, answer.block());
        QCOMPARE(answer.calls, 0); // answered on the main queue, later
        QTRY_COMPARE(answer.calls, 1);
        QVERIFY(answer.success);
        QCOMPARE(answer.item->useParams.value("productVersionId").toString(), QString("pv"));
        QCOMPARE(m_dispatched.size(), 1);
        QCOMPARE(m_gateway->count("QNMerchantCenter.common.getIdsOfProductByKey"), 0);
    }

    void idsFromTheGateway_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("passIdCheck");
        QTest::addColumn<bool>("handle");
        // This route already has a productVersionId, so only the forced check explains the
        // request. The next row forces nothing and still needs the request, because its route has
        // no ids.
        QTest::newRow("forced id check, dispatched") << "page://bos-7/kk/orders" << true << true;
        QTest::newRow("no ids in the route, not dispatched") << "page://bos-7/kk/plain" << false << false;
    }
    void idsFromTheGateway()
    {
        QFETCH(QString, url);
        QFETCH(bool, passIdCheck);
        QFETCH(bool, handle);
        RouteAnswer answer;
        QNAppConfigRouterHelper::routerForChangeKeysWithPath(url, std::nullopt, passIdCheck, handle, answer.block());
        QTRY_COMPARE(answer.calls, 1);
        QVERIFY2(answer.success, qPrintable(answer.message));
        QCOMPARE(answer.item->useParams.value("productId").toString(), QString("1001"));
        QCOMPARE(answer.item->useParams.value("wid").toString(), QString("9")); // the session's wins
        // Read without a further wait, so with handle set the push block must have run by the time
        // the answer is delivered. With handle off the caller still gets the full item.
        QCOMPARE(m_dispatched.size(), handle ? 1 : 0);
        QCOMPARE(m_gateway->count("QNMerchantCenter.common.getIdsOfProductByKey"), 1);
    }

    void queryJoinsTheExtraParameters()
    {
        RouteAnswer answer;
        // Both sources carry "tab": the query's 9 must beat the extra parameter's 2. "from" exists
        // only in the query and "keep" only in the map, and both must survive the merge.
        QNAppConfigRouterHelper::routerForChangeKeysWithPath("page://bos-7/kk/orders?from=scan&tab=9",
                                                             QVariantMap{{"tab", "2"}, {"keep", "k"}}, false,
                                                             answer.block());
        QTRY_COMPARE(answer.calls, 1);
        QCOMPARE(answer.item->useParams.value("tab").toString(), QString("9"));
        QCOMPARE(answer.item->useParams.value("keep").toString(), QString("k"));
        QCOMPARE(answer.item->useParams.value("from").toString(), QString("scan"));
    }

    void unknownRoutesAndKeysFail()
    {
        RouteAnswer missing;
        QNAppConfigRouterHelper::routerForChangeKeysWithPath("page://bos-7/kk/nowhere", std::nullopt, true, missing.block());
        // No waiting here: an address that matches no route is answered inside the call itself,
        // unlike the successful jumps, which answer later.
        QCOMPARE(missing.calls, 1);
        QVERIFY(!missing.success);
        QVERIFY(!missing.message.isEmpty());
        RouteAnswer scheme;
        QNAppConfigRouterHelper::routerForChangeKeysWithPath("https://x/y", std::nullopt, true, scheme.block());
        QCOMPARE(scheme.message, QString("找不到该应用，请联系客服"));

        // A route whose key the gateway does not know: the gateway's message, nothing dispatched.
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("1010920200404");
        refuse.errmsg = QStringLiteral("key值不存在");
        m_gateway->setBehaviour(QStringLiteral("QNMerchantCenter.common.getIdsOfProductByKey"), refuse);
        RouteAnswer unknownKey;
        QNAppConfigRouterHelper::routerForChangeKeysWithPath("page://bos-7/zz/plain", std::nullopt, true, unknownKey.block());
        QTRY_COMPARE(unknownKey.calls, 1);
        // Removed before the checks below, because a failing check leaves the function at once and
        // init() does not remove behaviours.
        m_gateway->clearBehaviours();
        QVERIFY(!unknownKey.success);
        QVERIFY(!unknownKey.item);
        QCOMPARE(unknownKey.message, QString("key值不存在"));
        QCOMPARE(m_dispatched.size(), 0);
    }

    // --- page-jump extension call
    void webAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https, listed host") << "https://example.com/a" << true;
        QTest::newRow("https, sub-domain") << "https://m.example.com/a" << true;
        QTest::newRow("http, listed host") << "http://example.com/a" << false;
        QTest::newRow("look-alike host") << "https://example.com.evil.io/a" << false;
        // The text ends in "example.com" but has no dot before it, so a bare suffix comparison
        // would wrongly accept it.
        QTest::newRow("suffix without dot") << "https://badexample.com/" << false;
        // What stands before the @ is user information; the host of this address is evil.io.
        QTest::newRow("credentials trick") << "https://example.com@evil.io/" << false;
        QTest::newRow("file scheme") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // Loopback is the exception to both rules: plain http is accepted, and the host is not in
        // the configured list.
        QTest::newRow("http on loopback") << "http://127.0.0.1:8080/x" << true;
    }
    void webAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(PZPageJumpApi::isAllowedWebAddress(address), allowed);
    }

    void pageTableEntries_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("expectedDepth");
        // Depths count from a stack of three: the root, one page and the caller. Opening a page
        // gives 4, one step back gives 2, going to the root leaves 1, and a target that opens
        // nothing keeps 3.
        QTest::newRow("page by name") << "webPage" << 4;
        QTest::newRow("per library") << "customerDetail" << 3; // not a registered page: nothing opens
        QTest::newRow("to root") << "backToRoot" << 1;
        QTest::newRow("one back") << "back" << 2;
        QTest::newRow("not in the table") << "nothing" << 3;
    }
    void pageTableEntries()
    {
        QFETCH(QString, target);
        QFETCH(int, expectedDepth);
        // The value comes first and the key second. The library name decides which page table is
        // read, so it has to be stored before the call.
        QNUserDefaults::setStr(QStringLiteral("VAVIrezorir"), QStringLiteral("QNStaticLibraryName"));
        QNNavigationViewController nav(new QNBaseViewController);
        nav.pushViewController(new QNBaseViewController, false);
        auto *caller = new QNBaseViewController;
        nav.pushViewController(caller, false);
        PZPageJumpApi api;
        api.extCallApiWithParams({{"controller", QVariant::fromValue<QObject *>(caller)},
                                  {"vueParams", QVariantMap{{"target", target}, {"operation", "{}"}}}},
                                 {});
        QVERIFY(finishTransition(nav));
        QCOMPARE(nav.viewControllers().size(), expectedDepth);
    }

    // Each to-store edition reads the one to-store table; other products their own.
    void pageTableByProduct_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("table");
        QTest::newRow("e-commerce") << "VAVIrezorir" << "PageJump-VAVIrezorir_plist.pz";
        QTest::newRow("to-store") << "QNToStore" << "PageJump-QNToStore_plist.pz";
        QTest::newRow("to-store chain") << "QNToStoreChain" << "PageJump-QNToStore_plist.pz";
        QTest::newRow("to-store lite") << "QNToStoreLite" << "PageJump-QNToStore_plist.pz";
    }
    void pageTableByProduct()
    {
        QFETCH(QString, library);
        QFETCH(QString, table);
        QNUserDefaults::setStr(library, QStringLiteral("QNStaticLibraryName"));
        QCOMPARE(PZPageJumpApi::pageTableName(), table);
    }

    void operationReachesThePage_data()
    {
        QTest::addColumn<QVariant>("operation");
        QTest::addColumn<QString>("expectedWebPath");
        // The operation may arrive as JSON text or as a map, and both must reach the page. An
        // accepted address gains "?APP=true"; a refused one leaves the web path empty, yet the
        // page still opens.
        QTest::newRow("JSON text, allowed address")
            << QVariant("{\"orderNo\":\"E1\",\"load_url\":\"https://m.example.com/x\"}") << "https://m.example.com/x?APP=true";
        QTest::newRow("dictionary, refused address")
            << QVariant(QVariantMap{{"orderNo", "E1"}, {"load_url", "https://evil.io/x"}}) << "";
    }
    void operationReachesThePage()
    {
        QFETCH(QVariant, operation);
        QFETCH(QString, expectedWebPath);
        QNUserDefaults::setStr(QStringLiteral("VAVIrezorir"), QStringLiteral("QNStaticLibraryName"));
        QNNavigationViewController nav(new QNBaseViewController);
        QVariant answered;
        PZPageJumpApi api;
        api.extCallApiWithParams({{"controller", QVariant::fromValue<QObject *>(nav.topViewController())},
                                  {"vueParams", QVariantMap{{"target", "webPage"}, {"operation", operation}}}},
                                 [&answered](const QVariant &result, const QVariant &) { answered = result; });
        QVERIFY(!answered.isValid()); // the call itself never answers
        // The new page must be on top of the stack as soon as the call returns, before the
        // transition has finished.
        auto *page = qobject_cast<QNBaseWebViewController *>(nav.topViewController());
        QVERIFY(page);
        QCOMPARE(page->webPath(), expectedWebPath);
        QVERIFY(!page->hasWebView());
        // The navigation controller is a local object, so the transition is brought to its end
        // before the controller is destroyed.
        QVERIFY(finishTransition(nav));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this .cpp and not in
// a header.
QN_TEST_MAIN(tst_QNMediatorRouteJump)
#include "tst_QNMediatorRouteJump.moc"
