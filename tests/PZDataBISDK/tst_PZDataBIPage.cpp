// The BI page with a real web engine against the sandbox gateway's dashboard stand-in: the
// "dispatchWebEvent" channel (any letter case, BI host only), goBack through history or off
// the stack, and navigation that may not leave the page's host.

#include "QNTestMain.h"
#include "PZBILoading.h"
#include "PZDataBIConfig.h"
#include "PZDataBISDK.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "SandboxGateway.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QTest>

#include <memory>

// The gateway runs for the whole class, while init and cleanup build and drop a navigation stack
// around every test row. Tests get a page on that stack from open() or build one by hand, send it
// messages through dispatch(), and then poll, because the engine answers asynchronously. The SDK's
// configuration is shared by the whole process, so a test that changes the base address has to set
// it back.
class tst_PZDataBIPage : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;
    // Holds the root controller plus the pushed page, so a size of 2 means the page is still there
    // and 1 means it was popped.
    std::unique_ptr<QNNavigationViewController> m_nav;

    QString base(const QString &host) const
    {
        return QStringLiteral("http://%1:%2/bi/menu").arg(host).arg(m_gateway.port());
    }

    // Returns a page whose first document has finished loading. The spy can be attached after
    // loadViewIfNeeded() because loadFinished is delivered later, from the event loop.
    PZDataBIWebController *open()
    {
        auto *page = PZDataBISDK::openPageWithToken(QStringLiteral("session-token"), QStringLiteral("p1"),
                                                    QStringLiteral("s1"), {});
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        QSignalSpy loaded(page->webView(), &QWebEngineView::loadFinished);
        // QTRY_VERIFY leaves the enclosing function with a plain return, which a function
        // returning a pointer cannot do. On a timeout the failure is recorded, but only the lambda
        // ends and open() still returns the page.
        [&] { QTRY_VERIFY(loaded.count() >= 1); }();
        return page;
    }

    static void dispatch(PZDataBIWebController *page, const QString &name, const QString &event)
    {
        // The page defines its script once its document has loaded (again after going back);
        // a message sent before that would be lost.
        auto ready = std::make_shared<bool>(false);
        // Each poll starts a new query and returns what earlier answers have stored, so the first
        // poll normally sees false. An answer can still arrive after this function has returned,
        // which is why the callback shares ownership of the flag.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
            page->webView()->page()->runJavaScript(QStringLiteral("typeof qnDispatch === 'function'"),
                                                   [ready](const QVariant &value) { *ready = value.toBool(); });
            return *ready;
        }()),
                                 QNTestRunner::kPatienceMs);
        // Both strings are pasted between single quotes in the script, so they must not contain
        // quotes or backslashes. The call does not wait for delivery; callers have to poll for the
        // effect.
        page->webView()->page()->runJavaScript(QStringLiteral("qnDispatch('%1', '%2')").arg(name, event));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // Environment 0 uses the first address, so the other two can stay empty.
        PZDataBIConfig::setBaseAddresses(base(QStringLiteral("127.0.0.1")), QString(), QString());
        PZDataBISDK::initSDKWithEnvType(0);
    }

    void init()
    {
        m_nav = std::make_unique<QNNavigationViewController>(new QNBaseViewController());
        m_nav->resize(375, 812);
        m_nav->show();
    }

    void cleanup() { m_nav.reset(); }

    void loadsAndHidesTheIndicator()
    {
        PZDataBIWebController *page = open();
        QCOMPARE(page->webView()->url().path(), QStringLiteral("/bi/menu/p1/s1"));
        // The indicator may still be up when loadFinished arrives, hence the polling.
        QTRY_VERIFY(!PZBILoading::isShowing());
        QVERIFY(page->isAcceptingMessages());
    }

    void goBackUsesHistoryFirst_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("exact name") << "dispatchWebEvent";
        QTest::newRow("other letter case") << "DispatchWEBEvent";
    }

    // Walks p1/s1 to p1/s2, then sends goBack twice: the first returns to p1/s1 with the stack
    // still at 2, the second finds no history and pops the page, leaving 1.
    void goBackUsesHistoryFirst()
    {
        QFETCH(QString, name);
        PZDataBIWebController *page = open();
        // Loading straight into the view adds a second history entry without pushing another
        // controller.
        page->webView()->load(QUrl(base(QStringLiteral("127.0.0.1")) + QStringLiteral("/p1/s2")));
        QTRY_COMPARE(page->webView()->url().path(), QStringLiteral("/bi/menu/p1/s2"));
        QTRY_VERIFY(page->webView()->history()->canGoBack());
        // While the document has history, the stack's interactive pop is expected to be off for
        // this page.
        QTRY_VERIFY(QNNavigationViewController::isInteractivePopDisabled(page));

        dispatch(page, name, QStringLiteral("goBack"));
        QTRY_COMPARE(page->webView()->url().path(), QStringLiteral("/bi/menu/p1/s1"));
        QCOMPARE(m_nav->viewControllers().size(), 2);

        QSignalSpy loaded(page->webView(), &QWebEngineView::loadFinished);
        // The second goBack may only be sent once the history reports nothing to return to;
        // otherwise it would not test the pop.
        QTRY_VERIFY(!page->webView()->history()->canGoBack());
        dispatch(page, name, QStringLiteral("goBack"));
        QTRY_COMPARE(m_nav->viewControllers().size(), 1);
    }

    void otherHostsCannotDispatch()
    {
        // The page is served from 127.0.0.1, but the BI host is now "localhost".
        PZDataBIConfig::setBaseAddresses(base(QStringLiteral("localhost")), QString(), QString());
        PZDataBISDK::initSDKWithEnvType(0);
        // Built by hand because the SDK would build the address from the "localhost" base. Making
        // the page current is therefore done here too.
        auto *page = new PZDataBIWebController();
        page->url = base(QStringLiteral("127.0.0.1")) + QStringLiteral("/p/s?token=t");
        PZDataBIConfig::sharedInstance().webController = page;
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        QSignalSpy loaded(page->webView(), &QWebEngineView::loadFinished);
        QTRY_VERIFY(loaded.count() >= 1);

        QSignalSpy arrived(page, &PZDataBIWebController::scriptMessageArrived);
        dispatch(page, QStringLiteral("dispatchWebEvent"), QStringLiteral("goBack"));
        // Waiting for the arrival shows that the message was received and refused, so the
        // unchanged stack below cannot be the result of a lost message.
        QTRY_COMPARE(arrived.count(), 1);
        // The signal's third argument tells whether the message was accepted.
        QCOMPARE(arrived.first().at(2).toBool(), false);
        QCOMPARE(m_nav->viewControllers().size(), 2);

        // Puts back the address that the following tests load from.
        PZDataBIConfig::setBaseAddresses(base(QStringLiteral("127.0.0.1")), QString(), QString());
        PZDataBISDK::initSDKWithEnvType(0);
    }

    void navigationStaysOnTheHost()
    {
        PZDataBIWebController *page = open();
        const QUrl before = page->webView()->url();
        QSignalSpy arrived(page, &PZDataBIWebController::scriptMessageArrived);
        // Only the host differs; the port is the gateway's own, so a navigation that got through
        // would be counted there.
        page->webView()->page()->runJavaScript(
            QStringLiteral("location.href = 'http://localhost:%1/web/qn_page2.html'").arg(m_gateway.port()));
        // A later message proves the page is still the BI page that was loaded.
        dispatch(page, QStringLiteral("dispatchWebEvent"), QStringLiteral("noSuchEvent"));
        QTRY_COMPARE(arrived.count(), 1);
        QCOMPARE(page->webView()->url(), before);
        // A count of zero shows that the request was stopped before it reached the server, not
        // merely that the view kept its old address.
        QCOMPARE(m_gateway.count(QStringLiteral("/web/qn_page2.html")), 0);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source file
// rather than a header.
QN_TEST_MAIN(tst_PZDataBIPage)
#include "tst_PZDataBIPage.moc"
