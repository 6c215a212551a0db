// The group leaderboard event's web page with a real web engine against the page the sandbox
// gateway serves: it loads the address it was opened with, launches the mini program a tap on
// the page asks for through the messaging platform (the preview version outside release) and
// still closes on the page's "finishWebView", reads only an object of texts, answers no page of
// another host (nor its own host over plain http off this machine), and refuses to leave for
// plain http outside this machine.

#include "QNTestMain.h"
#include "ECGroupActivityDetailWebController.h"
#include "MessagingPlatform.h"
#include "PZAnimationClock.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "SandboxGateway.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

class tst_ECGroupActivityWebPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway m_gateway;
    platform::MemoryMessagingPlatform *m_messaging = nullptr;

    QString eventUrl(const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("http://%1:%2/web/leaderboard?activityId=99001&guiderId=Ab-_9z&channel=ios")
            .arg(host)
            .arg(m_gateway.port());
    }

    // The page opened by name as the activity list opens it, its document loaded.
    ECGroupActivityDetailWebController *open()
    {
        QNNavigationViewController *nav = m_stage.navigation();
        QNJumpVCViewModel::viewController(nav->topViewController(), QStringLiteral("ECGroupActivityDetailWebController"),
                                          QVariantMap{{QStringLiteral("webPath"), eventUrl()}});
        ECGroupActivityDetailWebController *page = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            page = nav->viewTransitionInProgress() || nav->isTransitionRunning()
                       ? nullptr
                       : qobject_cast<ECGroupActivityDetailWebController *>(nav->topViewController());
            return page && page->isVisible() && page->webView();
        });
        if (!shown || !QNTestRunner::waitFor([&] { return page->windowTitle() == QStringLiteral("门店排行榜"); }))
            return nullptr;
        return page;
    }

    static void run(ECGroupActivityDetailWebController *page, const QString &script)
    {
        page->webView()->page()->runJavaScript(script);
    }

    // Posts `body` as "goMiniprogram" and then a message of another name; true once both arrived.
    static bool post(ECGroupActivityDetailWebController *page, const QString &body)
    {
        QSignalSpy arrived(page, &QNBaseWebViewController::scriptMessageArrived);
        run(page, QStringLiteral("window.webkit.messageHandlers.goMiniprogram.postMessage(%1);"
                                 "window.webkit.messageHandlers.afterMiniprogram.postMessage(null);")
                      .arg(body));
        return QNTestRunner::waitFor([&] { return arrived.count() >= 2; });
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_gateway.start(0));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        QNClassRegistry::instance().registerClass<ECGroupActivityDetailWebController>();
    }
    void cleanupTestCase()
    {
        m_stage.finish();
        platform::MessagingPlatform::setInstance(nullptr);
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
    }

    void tapOnThePageLaunchesItsMiniProgram()
    {
        ECGroupActivityDetailWebController *page = open();
        QVERIFY(page);
        QVERIFY(page->webView()->url().toString().startsWith(eventUrl()));
        // The user taps the page's button where the page draws it.
        QPoint button;
        page->webView()->page()->runJavaScript(
            "(function () { const r = document.getElementById('open').getBoundingClientRect();"
            " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()",
            [&button](const QVariant &centre) {
                const QVariantList xy = centre.toList();
                if (xy.size() == 2)
                    button = QPoint(xy.at(0).toInt(), xy.at(1).toInt());
            });
        QTRY_VERIFY(!button.isNull());
        QWidget *surface = page->webView()->focusProxy();
        QVERIFY(surface);
        QN_SETTLE(surface, button);
        QSignalSpy opened(page, &ECGroupActivityDetailWebController::miniProgramOpened);
        QN_TAP(surface, button);
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(m_messaging->launches.size(), 1);
        QCOMPARE(m_messaging->launches.first().userName, QStringLiteral("gh_leaderboard"));
        QCOMPARE(m_messaging->launches.first().path, QStringLiteral("pages/board/index"));
        // Outside release and ad hoc the preview version opens.
        QCOMPARE(m_messaging->launches.first().miniProgramType, 2);
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        // The page's own "finishWebView" still closes it: the base hears every message first.
        QNNavigationViewController *nav = m_stage.navigation();
        const int depth = int(nav->viewControllers().size());
        run(page, QStringLiteral("window.webkit.messageHandlers.finishWebView.postMessage(null);"));
        QTRY_COMPARE(int(nav->viewControllers().size()), depth - 1);
        QVERIFY(nav->topViewController() != page);
    }

    // (Both keys given: the tap above.)
    void onlyAnObjectOfTextsLaunches_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("launches");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("path");
        QTest::newRow("no keys: empty name and path") << "{}" << true << "" << "";
        QTest::newRow("not an object") << "'gh_a'" << false << "" << "";
        QTest::newRow("a name that is no text") << "{userName: 5, pathname: 'p'}" << false << "" << "";
    }
    void onlyAnObjectOfTextsLaunches()
    {
        QFETCH(QString, body);
        QFETCH(bool, launches);
        QFETCH(QString, userName);
        QFETCH(QString, path);
        ECGroupActivityDetailWebController *page = open();
        QVERIFY(page);
        QVERIFY(post(page, body));
        QCOMPARE(m_messaging->launches.size(), launches ? 1 : 0);
        if (launches) {
            QCOMPARE(m_messaging->launches.first().userName, userName);
            QCOMPARE(m_messaging->launches.first().path, path);
        }
    }

    // Another host's document (here the same machine under another name) gets no launch.
    void anotherHostsPageIsNotAnswered()
    {
        ECGroupActivityDetailWebController *page = open();
        QVERIFY(page);
        run(page, QStringLiteral("location.href = '%1'").arg(eventUrl(QStringLiteral("localhost"))));
        QTRY_VERIFY(page->webView()->url().host() == QStringLiteral("localhost"));
        QTRY_COMPARE(page->windowTitle(), QStringLiteral("门店排行榜"));
        QVERIFY(post(page, QStringLiteral("{pathname: 'pages/a', userName: 'gh_a'}")));
        QVERIFY(m_messaging->launches.isEmpty());
    }

    // Who gets a launch: the main frame of the page's own scheme, host and port, and that only
    // over https or over http to this machine.
    void miniProgramAnsweredFrom_data()
    {
        QTest::addColumn<QString>("webPath");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("answered");
        const QString event = QStringLiteral("https://h5.example.com/board?activityId=99001");
        QTest::newRow("the event page") << event << "https://h5.example.com/board?activityId=99001&APP=true" << true;
        QTest::newRow("another page of its host") << event << "https://h5.example.com/rules" << true;
        QTest::newRow("http to this machine") << "http://127.0.0.1:8080/web/leaderboard"
                                              << "http://127.0.0.1:8080/web/leaderboard?APP=true" << true;
        QTest::newRow("plain http elsewhere") << "http://h5.example.com/board" << "http://h5.example.com/board"
                                              << false;
        QTest::newRow("its host over http") << event << "http://h5.example.com/board" << false;
        QTest::newRow("another host") << event << "https://evil.example.com/board" << false;
        QTest::newRow("a sub-domain") << event << "https://a.h5.example.com/board" << false;
        QTest::newRow("another port") << event << "https://h5.example.com:8443/board" << false;
        QTest::newRow("no address") << event << "" << false;
    }
    void miniProgramAnsweredFrom()
    {
        QFETCH(QString, webPath);
        QFETCH(QString, frame);
        QFETCH(bool, answered);
        ECGroupActivityDetailWebController page;
        page.setWebPath(webPath);
        QCOMPARE(page.answersMiniProgramFrom(QUrl(frame)), answered);
    }

    void plainHttpOutsideThisMachineIsRefused()
    {
        ECGroupActivityDetailWebController *page = open();
        QVERIFY(page);
        QSignalSpy refused(page, &QNBaseWebViewController::navigationRefused);
        run(page, QStringLiteral("location.href = 'http://192.0.2.10/leaderboard'"));
        QTRY_COMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toUrl().host(), QStringLiteral("192.0.2.10"));
        QVERIFY(page->webView()->url().toString().startsWith(eventUrl()));
    }
};

QN_TEST_MAIN(tst_ECGroupActivityWebPage)
#include "tst_ECGroupActivityWebPage.moc"
