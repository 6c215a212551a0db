// The web page base with a real web engine against pages served by the sandbox gateway:
// title, loading bar, history and back, the script message that closes the page (and from
// which origin), telephone links, and the disappearing notification.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "QNBarButtonItem.h"
#include "QNBaseWebViewController.h"
#include "QNCallManagerVC.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "SandboxGateway.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QTest>

// Runs a real QNBaseWebViewController inside a navigation stack, on documents fetched from a local
// gateway that starts once for the whole class. The usual path is open(), which pushes a page and
// waits for its load, then a script or a tap, then a check of the page, the stack depth or a spy.
// The engine works asynchronously, so its effects are awaited with the QTRY macros, and a
// document's title often serves as the sign that it has arrived.
class tst_QNWebPage : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;
    // Replaced for every test, so the stack depth starts at one and no page is carried over.
    std::unique_ptr<QNNavigationViewController> m_nav;

    QString pageUrl(const QString &name, const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("http://%1:%2/web/%3").arg(host).arg(m_gateway.port()).arg(name);
    }

    // Pushes a web page for `address` and waits until its document has loaded.
    QNBaseWebViewController *open(const QString &address, const QString &title = QString())
    {
        auto *page = new QNBaseWebViewController();
        page->setWebPath(address);
        page->setWindowTitle(title);
        m_nav->pushViewController(page, false);
        // The web view has to exist before a spy can be attached to it. The spy follows in the
        // same turn, before the event loop runs again, so a finish reported later is counted.
        page->loadViewIfNeeded();
        QSignalSpy loaded(page->webView(), &QWebEngineView::loadFinished);
        // The wait sits in a lambda because a failing QTRY_VERIFY does a plain return, which does
        // not compile in a function returning a pointer. A timeout therefore records the failure
        // but leaves just the lambda, and open() still returns the page. An empty address loads
        // nothing, so there is no finish to wait for.
        if (!address.isEmpty())
            [&] { QTRY_VERIFY(loaded.count() >= 1); }();
        return page;
    }

    void run(QNBaseWebViewController *page, const QString &script)
    {
        // The script runs later in the engine and its result is dropped, so callers wait for its
        // effect instead.
        page->webView()->page()->runJavaScript(script);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_gateway.start(0)); }

    void init()
    {
        // The root is a plain controller, which makes a web page the second entry: a depth of 2
        // means the page is still there, 1 means it has left.
        m_nav = std::make_unique<QNNavigationViewController>(new QNBaseViewController());
        m_nav->resize(375, 812);
        m_nav->show();
    }

    void cleanup()
    {
        m_nav.reset();
        // The opener is static and outlives the test, while the telephone test's lambda refers to
        // a local list. Resetting it here keeps a later call from reaching that list, even when
        // the test stopped early.
        QNCallManagerVC::setUrlOpener({});
    }

    void noAddressOpensEmpty()
    {
        QNBaseWebViewController *page = open(QString());
        QCOMPARE(page->webPath(), QString());
        QVERIFY(page->webView()->url().isEmpty());
    }

    void titleAndLoadingBar()
    {
        QNBaseWebViewController *page = open(pageUrl(QStringLiteral("qn_page1.html")), QStringLiteral("Opener"));
        QTRY_COMPARE(page->windowTitle(), QStringLiteral("First"));
        QWidget *bar = page->progressLayer();
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), page->webView());
        // After the load completes the bar fades and then collapses.
        QTRY_COMPARE(page->progressOpacity(), 0.0);
        QTRY_COMPARE(bar->width(), 0);

        // The progress is fed in by hand, so the width is exact: a page 375 wide gives 187 by
        // integer division. It also shows that a bar already faded and collapsed comes back at
        // full opacity.
        page->observeEstimatedProgress(0.5);
        QCOMPARE(bar->width(), page->width() / 2);
        QCOMPARE(bar->height(), 3);
        QCOMPARE(page->progressOpacity(), 1.0);

        // Switching the bar off detaches it from the web view but leaves the object alive, which
        // the next checks rely on. Later progress must not show it again.
        page->setShowProgress(false);
        QVERIFY(!bar->parent());
        page->observeEstimatedProgress(0.8);
        QVERIFY(!bar->isVisible());
    }

    // A document without a title of its own blanks the title the opener gave.
    void untitledDocumentBlanksTheTitle()
    {
        QNBaseWebViewController *page = open(pageUrl(QStringLiteral("qn_untitled.html")), QStringLiteral("Opener"));
        QTRY_COMPARE(page->windowTitle(), QString());
    }

    void historyTakesTheBackButtonFirst()
    {
        QNBaseWebViewController *page = open(pageUrl(QStringLiteral("qn_page1.html")));
        QVERIFY(!QNNavigationViewController::isInteractivePopDisabled(page));
        // A navigation the user starts (a script's click without a gesture would be skipped by
        // the engine's back-navigation rules).
        page->webView()->load(QUrl(pageUrl(QStringLiteral("qn_page2.html"))));
        QTRY_COMPARE(page->windowTitle(), QStringLiteral("Second"));
        // The title and the history are reported separately, so each gets its own wait.
        QTRY_VERIFY(page->canGoBack());
        QTRY_VERIFY(QNNavigationViewController::isInteractivePopDisabled(page));

        // The stack's back item asks the page, which gives the step to the document.
        const auto backItem = [page] {
            // Looked up afresh for every use, so that no view is kept from an item the stack has
            // since replaced. Null means that there is no back item.
            QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
            return item ? item->customView() : nullptr;
        };
        QVERIFY(backItem());
        QN_TAP(backItem());
        QTRY_COMPARE(page->windowTitle(), QStringLiteral("First"));
        // Still two controllers: the tap was spent on the document's history and did not pop the
        // page.
        QCOMPARE(m_nav->viewControllers().size(), 2);
        QTRY_VERIFY(!page->canGoBack());

        // With no history left, the same back item leaves the page.
        QN_TAP(backItem());
        QTRY_COMPARE(m_nav->viewControllers().size(), 1);
    }

    void navigationBarPreference()
    {
        QNBaseWebViewController *page = open(QString());
        QVERIFY(!page->navigationBarHidden());
        page->setNavigationBarHidden(true);
        QVERIFY(QNNavigationViewController::prefersNavigationBarHidden(page));
        page->setNavigationBarHidden(false);
        QVERIFY(!QNNavigationViewController::prefersNavigationBarHidden(page));
    }

    void finishWebViewBeforeTheChannelIsUp()
    {
        // The returned pointer is left unused because the document closes its own page, which may
        // be gone by the time the depth is checked.
        open(pageUrl(QStringLiteral("qn_page1.html#early")));
        QTRY_COMPARE(m_nav->viewControllers().size(), 1);
    }

    void finishWebViewFromAnotherOriginIsIgnored()
    {
        QNBaseWebViewController *page = open(pageUrl(QStringLiteral("qn_page1.html")));
        page->webView()->load(QUrl(pageUrl(QStringLiteral("qn_page2.html"), QStringLiteral("localhost"))));
        QTRY_COMPARE(page->windowTitle(), QStringLiteral("Second"));
        QSignalSpy arrived(page, &QNBaseWebViewController::scriptMessageArrived);
        run(page, QStringLiteral("window.webkit.messageHandlers.finishWebView.postMessage(null)"));
        // Waiting for the message first gives the depth check its meaning: the message did reach
        // the page and still did not pop it.
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(arrived.first().at(0).toString(), QStringLiteral("finishWebView"));
        QCOMPARE(m_nav->viewControllers().size(), 2);

        // Other names have no effect in the base, even from the page's own origin.
        page->webView()->load(QUrl(page->webPath()));
        QTRY_COMPARE(page->windowTitle(), QStringLiteral("First"));
        run(page, QStringLiteral("window.webkit.messageHandlers.somethingElse.postMessage({})"));
        // The spy keeps counting across loads, so the second message brings the total to 2.
        QTRY_COMPARE(arrived.count(), 2);
        QCOMPARE(m_nav->viewControllers().size(), 2);
    }

    // Only the first load is the app's own choice; whatever the document or its server does
    // later keeps to the same rule (https, or http to this machine), and the page never shows a
    // data: or blob: document.
    void laterNavigationsKeepTheFirstRule_data()
    {
        QTest::addColumn<QString>("how"); // "script", "load" or "redirect"
        QTest::addColumn<QString>("target"); // %1 stands for the gateway's port
        QTest::addColumn<bool>("allowed");
        QTest::newRow("script to http elsewhere") << "script" << "http://shop.invalid/offer" << false;
        // The target is empty because a blob address does not exist until the script creates it
        // inside the page.
        QTest::newRow("script to a blob document") << "blob" << "" << false;
        QTest::newRow("load of a data document") << "load" << "data:text/html,<title>Data</title>" << false;
        QTest::newRow("redirect to http elsewhere") << "redirect" << "http://shop.invalid/offer" << false;
        QTest::newRow("redirect to loopback http") << "redirect" << "http://localhost:%1/web/qn_page2.html" << true;
        QTest::newRow("script to loopback http") << "script" << "http://localhost:%1/web/qn_page2.html" << true;
    }
    void laterNavigationsKeepTheFirstRule()
    {
        QFETCH(QString, how);
        QFETCH(QString, target);
        QFETCH(bool, allowed);
        // Calling arg() on a text without a place marker makes Qt print a warning, so the other
        // targets are left as they are.
        if (target.contains(QLatin1String("%1")))
            target = target.arg(m_gateway.port());
        auto *page = new QNBaseWebViewController();
        // Attached before the push, since in the redirect rows the refusal comes during the very
        // first load; open() would return too late for that.
        QSignalSpy refused(page, &QNBaseWebViewController::navigationRefused);
        if (how == QLatin1String("redirect")) {
            SandboxGateway::Behaviour hop;
            hop.redirectTo = target;
            m_gateway.setBehaviour(QStringLiteral("/web/hop.html"), hop);
            page->setWebPath(pageUrl(QStringLiteral("hop.html")));
            m_nav->pushViewController(page, false);
            page->loadViewIfNeeded();
        } else {
            page->setWebPath(pageUrl(QStringLiteral("qn_page1.html")));
            m_nav->pushViewController(page, false);
            page->loadViewIfNeeded();
            QTRY_COMPARE(page->windowTitle(), QStringLiteral("First"));
            if (how == QLatin1String("load"))
                page->webView()->load(QUrl(target));
            else if (how == QLatin1String("blob"))
                run(page, QStringLiteral("location.href = URL.createObjectURL("
                                         "new Blob(['<title>Blob</title>'], {type: 'text/html'}))"));
            else
                run(page, QStringLiteral("location.href = '%1'").arg(target));
        }
        if (allowed) {
            QTRY_COMPARE(page->windowTitle(), QStringLiteral("Second"));
            QCOMPARE(page->webView()->url().host(), QStringLiteral("localhost"));
            QCOMPARE(refused.count(), 0);
        } else {
            QTRY_COMPARE(refused.count(), 1);
            const QUrl url = refused.first().at(0).toUrl();
            // The blob row has no target to take a scheme from, so its scheme is spelled out; the
            // other rows yield http or data.
            QCOMPARE(url.scheme(), how == QLatin1String("blob") ? QStringLiteral("blob") : QUrl(target).scheme());
            QVERIFY(page->windowTitle() != QLatin1String("Blob") && page->windowTitle() != QLatin1String("Data"));
            QVERIFY(page->webView()->url().host() != QLatin1String("shop.invalid"));
        }
        m_gateway.clearBehaviours();
    }

    void telephoneLinkCallsAndStays()
    {
        QList<QUrl> opened;
        // Takes the place of the real opener, so no call is placed, and returns true to report the
        // link as handled.
        QNCallManagerVC::setUrlOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QNBaseWebViewController *page = open(pageUrl(QStringLiteral("qn_page1.html")));
        const QUrl before = page->webView()->url();
        run(page, QStringLiteral("document.getElementById('call').click()"));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QUrl(QStringLiteral("tel:13800138000")));
        QCOMPARE(page->webView()->url(), before);
    }

    void disappearingPostsTheAddress()
    {
        QVariantList posted;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(&context, QStringLiteral("WEBCONTROLLER_POP_NOTIFICATIONNAME"),
                                                          [&posted](const QNNotification &n) { posted << n.object; });
        QNBaseWebViewController *page = open(pageUrl(QStringLiteral("qn_page2.html")));
        m_nav->pushViewController(new QNBaseViewController(), false);
        QTRY_VERIFY(!posted.isEmpty());
        // The posted object is the normalised address, with its APP=true marker, and not the text
        // given to open().
        QCOMPARE(posted.last().toString(), page->webPath());
    }

    // The page is about to disappear when a push over it or its own pop starts: the address is
    // posted once, while the page is still on screen.
    void disappearingIsPostedWhenTheSlideStarts_data()
    {
        QTest::addColumn<bool>("pop");
        QTest::newRow("a page pushed over it") << false;
        QTest::newRow("its own pop") << true;
    }
    void disappearingIsPostedWhenTheSlideStarts()
    {
        QFETCH(bool, pop);
        QNBaseWebViewController *page = open(pageUrl(QStringLiteral("qn_page2.html")));
        // The stack must be at rest first, so that the slide awaited at the end is the one started
        // below.
        QTRY_VERIFY(!m_nav->viewTransitionInProgress());
        QList<bool> visibleAtPost;
        QObject context;
        QNNotificationCenter::defaultCenter().addObserver(
            &context, QStringLiteral("WEBCONTROLLER_POP_NOTIFICATIONNAME"),
            [&visibleAtPost, page](const QNNotification &) { visibleAtPost << page->isVisible(); });
        if (pop)
            m_nav->popViewControllerAnimated(true);
        else
            m_nav->pushViewController(new QNBaseViewController(), true);
        // Compared without waiting: the post has to happen inside the push or pop call itself. One
        // true entry means one post, made while the page was visible.
        QCOMPARE(visibleAtPost, QList<bool>{true});
        QTRY_VERIFY(!m_nav->viewTransitionInProgress());
        // The end of the slide must not post a second time. Just the list is read here, as a
        // popped page may no longer exist.
        QCOMPARE(visibleAtPost.size(), 1);
    }
};

QN_TEST_MAIN(tst_QNWebPage)
#include "tst_QNWebPage.moc"
