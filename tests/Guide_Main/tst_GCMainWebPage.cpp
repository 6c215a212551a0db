// The guide web page: opened by the module's route jump, its share button, and its strict
// policy — https documents of the configured server hosts only (http only on loopback), no
// other scheme, and no native bridge — with a real engine against the sandbox's pages; and the
// guide's native routes, which open only their fixed customer pages, with the route's parameters.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "CTMediator.h"
#include "GCMainWebViewController.h"
#include "Guide_MainModule.h"
#include "PZNetworkDomainManager.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "SandboxGateway.h"
#include "Target_Guide_Main.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
// The customer module's actions as the mediator saw them asked, with what each was given; the
// module is not part of this runner, so the app answers each with the missing page.
struct GCRouteCall
{
    QString action;
    QVariantMap params;
};
} // namespace

// Every test starts with a new navigation stack holding only a root controller, while the gateway
// and the registered module are shared by the whole run. That is why the tests read a stack of 1
// as "nothing opened" and 2 as "the page and no more".
class tst_GCMainWebPage : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;
    std::unique_ptr<QNNavigationViewController> m_nav;

    QString pageUrl(const QString &name) const
    {
        return QStringLiteral("http://127.0.0.1:%1/web/%2").arg(m_gateway.port()).arg(name);
    }

    // Opens the page as the workbench's route does and waits for its document.
    GCMainWebViewController *jump(const QVariantMap &params)
    {
        CTMediator::sharedInstance()->performOutsideTarget(
            "Guide_Main", "RouterJump",
            {{"routerUrl", "webview"}, {"params", params},
             {"navigationController", QVariant::fromValue<QObject *>(m_nav.get())}});
        // When the route opens nothing the root controller is still on top, so the cast gives
        // null. Callers check the result with QVERIFY before using it.
        auto *page = qobject_cast<GCMainWebViewController *>(m_nav->topViewController());
        if (!page)
            return nullptr;
        page->loadViewIfNeeded();
        // The spy counts only signals sent after it is made, so it has to exist before the wait
        // below runs the event loop.
        QSignalSpy loaded(page->webView(), &QWebEngineView::loadFinished);
        // QTRY_VERIFY leaves its function with a plain return when it fails, which would not
        // compile in a function that returns a pointer. The void lambda takes that return instead.
        // After a timeout the test is marked as failed, but jump() still goes on and hands back
        // the page.
        [&] { QTRY_VERIFY(loaded.count() >= 1); }();
        return page;
    }

private slots:
    void initTestCase()
    {
        // The gateway comes first because its address is part of the server list set up below, and
        // the page policy is built on that list.
        QVERIFY(m_gateway.start(0));
        Guide_MainModule::registerModule();
        // The app's servers: a secured production host and the loopback sandbox.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            "guideweb", {PZNetworkDomainModel::modelTitle("dev", m_gateway.baseUrl()),
                         PZNetworkDomainModel::modelTitle("release", "https://h5.guide.example.com")});
    }

    void init()
    {
        m_nav = std::make_unique<QNNavigationViewController>(new QNBaseViewController());
        m_nav->resize(375, 812);
        m_nav->show();
    }

    void cleanup()
    {
        m_nav.reset();
        // The handler belongs to the class, not to one page, and the share test's handler holds a
        // reference to a local list. Clearing it after every test, failed ones included, keeps a
        // later page from writing to a list that is gone.
        GCMainWebViewController::setShareHandler({});
    }

    // Most refused rows differ from an allowed address in one respect, so a failing row points at
    // the check that broke.
    void policy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("configured https host") << "https://h5.guide.example.com/task?id=1" << true;
        // QUrl lowercases the host while parsing, so the policy sees the same host as in the row
        // above.
        QTest::newRow("host in capitals") << "https://H5.Guide.Example.com/task" << true;
        QTest::newRow("loopback sandbox over http") << pageUrl("qn_page1.html") << true;
        QTest::newRow("configured host over http") << "http://h5.guide.example.com/task" << false;
        QTest::newRow("other host") << "https://evil.example.com/" << false;
        // The host here is h5.guide.example.com.evil.com. A comparison that only looked at how the
        // host starts would let it through.
        QTest::newRow("configured name as a prefix") << "https://h5.guide.example.com.evil.com/" << false;
        // Everything before the @ is user info, so the host is evil.com although the address text
        // begins like a configured one.
        QTest::newRow("user info before the host") << "https://h5.guide.example.com@evil.com/" << false;
        // The host itself is configured, so only a check of the user info can refuse this row.
        QTest::newRow("credentials on a configured host") << "https://u:p@h5.guide.example.com/" << false;
        // Both the name and the port differ from the sandbox address that pageUrl() builds.
        QTest::newRow("loopback not configured") << "http://localhost:9/page" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
        QTest::newRow("javascript") << "javascript:alert(document.cookie)" << false;
        QTest::newRow("custom scheme") << "tavelo://Guide_Main/webview" << false;
        // The host is a configured one, which leaves the scheme as the only ground for refusal.
        QTest::newRow("ftp") << "ftp://h5.guide.example.com/a" << false;
    }

    void policy()
    {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        QCOMPARE(GCMainWebViewController::isNavigationAllowed(QUrl(address)), allowed);
    }

    void routeJumpOpensThePageAndRefusesWhatLeavesIt()
    {
        // Escaped once already: decoded and escaped once more it arrives unchanged.
        GCMainWebViewController *page = jump({{"loadUrl", pageUrl("qn_page1.html") + "?name=%E5%AF%BC%E8%B4%AD"}});
        QVERIFY(page);
        QCOMPARE(page->params().value("loadUrl").toString(), pageUrl("qn_page1.html") + "?name=%E5%AF%BC%E8%B4%AD");
        // Only the start is compared, so the page may add text after the query, but the escaped
        // name must come through unaltered: a second escaping would turn %E5 into %25E5.
        QVERIFY(page->webPath().startsWith(pageUrl("qn_page1.html") + "?name=%E5%AF%BC%E8%B4%AD"));
        QTRY_COMPARE(page->windowTitle(), QString("First"));
        QVERIFY(page->refusedNavigations().isEmpty());
        // No share button unless asked for.
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(page));

        // A document that tries to leave for a foreign host, or for the sandbox under a name
        // that is not configured, stays where it is. (The engine itself stops pages from
        // opening local files; the policy table above covers those schemes.)
        page->webView()->page()->runJavaScript("location.href = 'https://evil.example.com/steal'");
        // Scripts run asynchronously, so the refusal has to be waited for. Waiting here before
        // sending the next script also fixes the order of the list, which the first() and last()
        // checks rely on.
        QTRY_COMPARE(page->refusedNavigations().size(), 1);
        QCOMPARE(page->refusedNavigations().first().host(), QString("evil.example.com"));
        page->webView()->page()->runJavaScript(
            QString("location.href = 'http://localhost:%1/web/qn_page2.html'").arg(m_gateway.port()));
        QTRY_COMPARE(page->refusedNavigations().size(), 2);
        QCOMPARE(page->refusedNavigations().last().host(), QString("localhost"));
        QVERIFY(page->webView()->url().toString().startsWith(pageUrl("qn_page1.html")));
        QCOMPARE(page->windowTitle(), QString("First"));

        // Same-host navigation goes on: the user taps the link where the page draws it.
        QPoint link;
        // The script returns the link's centre in viewport coordinates, which serve as widget
        // coordinates for the tap below. With left 8 and width 40, x is 28. The array arrives as a
        // list of two numbers, and the callback stores it in the local variable later, from the
        // event loop.
        page->webView()->page()->runJavaScript(
            "(function () { const r = document.getElementById('next').getBoundingClientRect();"
            " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()",
            [&link](const QVariant &centre) {
                const QVariantList xy = centre.toList();
                if (xy.size() == 2)
                    link = QPoint(xy.at(0).toInt(), xy.at(1).toInt());
            });
        // A QPoint is null while both coordinates are 0, so the untouched default means that the
        // answer has not come yet.
        QTRY_VERIFY(!link.isNull());
        // QWebEngineView draws the page and takes mouse input in an inner widget, its focus proxy.
        // A tap sent to the view itself would not reach the document.
        QWidget *surface = page->webView()->focusProxy();
        QVERIFY(surface);
        QN_SETTLE(surface, link);
        QN_TAP(surface, link);
        QTRY_COMPARE(page->windowTitle(), QString("Second"));
    }

    void newWindowsOpenInThePageUnderItsPolicy()
    {
        GCMainWebViewController *page = jump({{"loadUrl", pageUrl("qn_page1.html")}});
        QVERIFY(page);
        QTRY_COMPARE(page->windowTitle(), QString("First"));
        page->webView()->page()->runJavaScript("window.open('https://evil.example.com/popup')");
        QTRY_COMPARE(page->refusedNavigations().size(), 1);
        QCOMPARE(page->windowTitle(), QString("First"));
        // The relative address resolves against the current page, so it stays on the allowed host
        // and loads in the same view.
        page->webView()->page()->runJavaScript("window.open('qn_page2.html')");
        QTRY_COMPARE(page->windowTitle(), QString("Second"));
        // The root and one page: a pushed window would make it 3.
        QCOMPARE(m_nav->viewControllers().size(), 2);
    }

    void scriptMessagesReachNoNativeCode()
    {
        // This document asks the native side to close the page while it loads.
        GCMainWebViewController *page = jump({{"loadUrl", pageUrl("qn_page1.html#early")}});
        QVERIFY(page);
        // The spies start after the document has loaded, so its own early message may have gone by
        // uncounted. The script below posts another one for them to see.
        QSignalSpy arrived(page, &QNBaseWebViewController::scriptMessageArrived);
        QSignalSpy handled(page, &QNBaseWebViewController::scriptMessageHandled);
        page->webView()->page()->runJavaScript(
            "window.webkit.messageHandlers.finishWebView.postMessage({})");
        QTRY_VERIFY(arrived.count() >= 1);
        // A count of zero means something only because the wait above proved that a message did
        // arrive.
        QCOMPARE(handled.count(), 0);
        // This also covers the early message: had it closed the page, only the root would be left.
        QCOMPARE(m_nav->viewControllers().size(), 2);
    }

    void shareButtonWhenAskedFor_data()
    {
        QTest::addColumn<QVariant>("isShare");
        QTest::addColumn<bool>("shown");
        QTest::newRow("text 1") << QVariant("1") << true;
        QTest::newRow("number 1") << QVariant(1) << true;
        QTest::newRow("text 0") << QVariant("0") << false;
        QTest::newRow("missing") << QVariant() << false;
    }

    void shareButtonWhenAskedFor()
    {
        QFETCH(QVariant, isShare);
        QFETCH(bool, shown);
        QVariantMap params{{"loadUrl", pageUrl("qn_page2.html")}, {"goodsId", "610001"}};
        // An invalid QVariant stands for the "missing" row, so the key is left out instead of
        // being passed with an empty value.
        if (isShare.isValid())
            params.insert("isShare", isShare);
        QList<QVariantMap> shared;
        GCMainWebViewController::setShareHandler([&](const QVariantMap &p) { shared << p; });
        GCMainWebViewController *page = jump(params);
        QVERIFY(page);
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(page);
        QCOMPARE(item != nullptr, shown);
        // Without a button the item is null, and there is nothing to tap.
        if (!shown)
            return;
        QN_TAP(item->customView());
        QCOMPARE(shared.size(), 1);
        QCOMPARE(shared.first().value("goodsId").toString(), QString("610001"));
    }

    void otherJumpsOpenNothing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("params");
        // The address is on a configured host, so only the route's name can keep the page from
        // opening.
        QTest::newRow("other route") << "goods" << QVariantMap{{"loadUrl", "https://h5.guide.example.com/"}};
        QTest::newRow("no address") << "webview" << QVariantMap{{"title", "x"}};
    }

    void otherJumpsOpenNothing()
    {
        QFETCH(QString, route);
        QFETCH(QVariantMap, params);
        CTMediator::sharedInstance()->performOutsideTarget(
            "Guide_Main", "RouterJump",
            {{"routerUrl", route}, {"params", params}, {"navigationController", QVariant::fromValue<QObject *>(m_nav.get())}});
        // No wait is needed, since a page that opens is on the stack as soon as the call returns;
        // jump() relies on the same thing.
        QCOMPARE(m_nav->viewControllers().size(), 1);
    }

    // The route table is the server's: a fixed list of routes opens the customer module's pages,
    // handing the route's parameters on with the page to push from.
    void customerRoutesOpenTheirPages_data()
    {
        // An empty action means that the customer module must not be asked at all.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("action");
        QTest::newRow("task list") << "tasklist" << "GuideTaskList";
        QTest::newRow("task customers") << "reVisit" << "GuideTaskCustomerRevisit";
        QTest::newRow("customer clues") << "customercues" << "CustomerClues";
        QTest::newRow("customer book") << "mycustomer" << "MyCustomer";
        QTest::newRow("a page outside the list") << "invitecustomer" << "";
        // The last segment is a listed route, but the whole text is what counts, so a full address
        // matches nothing.
        QTest::newRow("a full address") << "tavelo://Guide_Main/guidetask/tasklist" << "";
    }

    void customerRoutesOpenTheirPages()
    {
        QFETCH(QString, route);
        QFETCH(QString, action);
        QList<GCRouteCall> calls;
        CTMediator::sharedInstance()->setCallObserver(
            [&calls](const QString &target, const QString &called, const QVariantMap &params, bool) {
                if (target == QLatin1String("VAVIrezorir_Customer"))
                    calls.append({called, params});
            });
        // Taken before the jump, so it is the controller the customer page has to be pushed from.
        QObject *from = m_nav->viewControllers().last();
        CTMediator::sharedInstance()->performOutsideTarget(
            "Guide_Main", "RouterJump",
            {{"routerUrl", route}, {"params", QVariantMap{{"source", "card"}}},
             {"navigationController", QVariant::fromValue<QObject *>(m_nav.get())}});
        // The mediator is shared and the observer refers to the local list, so it is removed
        // before a failing comparison can end the test.
        CTMediator::sharedInstance()->setCallObserver({});
        QStringList actions;
        for (const GCRouteCall &call : std::as_const(calls))
            actions << call.action;
        // Comparing whole lists catches a second call as well as a wrong or unexpected one.
        QCOMPARE(actions, action.isEmpty() ? QStringList() : QStringList{action});
        if (action.isEmpty())
            return;
        QCOMPARE(calls.first().params.value("source").toString(), QStringLiteral("card"));
        QCOMPARE(calls.first().params.value("superController").value<QObject *>(), from);
    }

    void escapingHappensOnce_data()
    {
        QTest::addColumn<QString>("loadUrl");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "https://h5.guide.example.com/a?b=1&c=2" << "https://h5.guide.example.com/a?b=1&c=2";
        // The two characters become three UTF-8 bytes each and the space becomes %20, while the
        // separators ? and = stay as they are.
        QTest::newRow("raw text") << "https://h5.guide.example.com/a?n=导购 1"
                                  << "https://h5.guide.example.com/a?n=%E5%AF%BC%E8%B4%AD%201";
        QTest::newRow("already escaped") << "https://h5.guide.example.com/a?n=%E5%AF%BC%E8%B4%AD%201"
                                         << "https://h5.guide.example.com/a?n=%E5%AF%BC%E8%B4%AD%201";
    }

    void escapingHappensOnce()
    {
        QFETCH(QString, loadUrl);
        QFETCH(QString, escaped);
        QCOMPARE(Target_Guide_Main::escapedLoadUrl(loadUrl), escaped);
    }
};

QN_TEST_MAIN(tst_GCMainWebPage)
#include "tst_GCMainWebPage.moc"
