// A mini program's page keeps to its own app: it reads its own package's files (fetch, as XHR
// does) and nothing of another package (fetch, XHR, a script, a picture), it navigates within
// its package and to the hosts its domain list names, never to another port of this machine,
// an https site it does not list or another package, and its bridge calls store and write for
// its own app, whichever app is on screen. A synchronous call (the script prompt) whose
// handler has not answered lets its page be closed, popped or deleted, and the container goes on.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "PZPAppApi.h"
#include "PZFileSystemManager.h"
#include "PZPApiHandlers.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPBridge.h"
#include "PZPPageController.h"
#include "PZPTestApiStage.h"
#include "PZPWebView.h"
#include "PZPWebViewReusePool.h"
#include "HeavyModules.h"
#include "Reachability.h"
#include "SandboxGateway.h"
#include "WebEngineService.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

// A synchronous question the test's page asks; its handler keeps the answer back, and tells the
// test it was called.
class PZHoldReportSyncApi : public PZPAppApi
{
    Q_OBJECT
public:
    // Q_INVOKABLE makes the constructor reachable through the meta-object, so an instance can be
    // created from the class alone, without code that names the type.
    Q_INVOKABLE PZHoldReportSyncApi() = default;
    // Static because the test never holds the handler instance. closedWhileAskingSynchronously
    // sets it before the page asks and empties it afterwards; while it is empty the handler tells
    // nobody.
    static inline std::function<void()> called;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override
    {
        // The completion handler is moved into the base call, so the parameter must not be used
        // after this line.
        PZPAppApi::callApiWithParams(params, std::move(completionHandler));
        holdUntilReleased();
        // The zero timer runs the callback from the event loop, after this method has returned.
        // The callback closes or deletes the page, which must not happen inside the handler's own
        // call.
        if (called)
            QTimer::singleShot(0, called);
    }
};

class tst_PZPPageIsolation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the package folders outlive the
    // stage that shows pages from them.
    PZPTestApiStage m_stage;

    // Builds the path only; whoever needs the folder creates it.
    QString packageDir(const QString &name) const { return m_dir.filePath(name); }

    // Returns before the page has loaded. Callers wait until the third entry of results() is
    // "ready" before they act on the page.
    PZPPageController *openReport()
    {
        PZPPageController::Args args;
        args.app.appId = QStringLiteral("vantorReport");
        args.app.appPath = QStringLiteral("index.html");
        args.packageBaseDir = packageDir(QStringLiteral("report"));
        return m_stage.openPage(args);
    }

    // A document that has not run report.js yet gives an empty list. Since value(2) of a short
    // list is an empty string, callers can poll for "ready" without checking the size first.
    static QStringList results(PZPPageController *page)
    {
        const QVariant lines = PZPTestApiStage::evaluate(page, QStringLiteral("typeof reportResults === 'undefined' ? [] : reportResults"));
        return lines.toStringList();
    }

    // What the page's probes found so far, as JSON text.
    static QString probes(PZPPageController *page)
    {
        // Turned into text inside the page, so it comes back as one string. Before a test sets
        // window.probe the text is "{}", which counts as zero findings.
        return PZPTestApiStage::evaluate(page, QStringLiteral("JSON.stringify(window.probe || {})")).toString();
    }

    // One bridge call of a page of `appId`, answered through the page's script: the answer's
    // JSON object (tag, body).
    static QJsonObject callAs(const QString &appId, const QString &event, const QJsonObject &params)
    {
        // A bare QObject takes the page's place, so the bridge is exercised without a web view;
        // the app is known to it from setAppId and the address of the calling page.
        QObject page;
        PZPBridge bridge;
        bridge.setWebController(&page);
        bridge.setAppId(appId);
        QStringList scripts;
        // Records the script instead of running it, and reports an empty result at once so that a
        // caller waiting for the script to finish can carry on.
        bridge.setScriptRunner([&scripts](const QString &script, std::function<void(const QVariant &)> done) {
            scripts.append(script);
            if (done)
                done(QVariant());
        });
        // The same shape a page posts: the parameters travel as JSON text inside the call, and the
        // callback id must be an integer or the bridge refuses the call.
        const QVariantMap call{{QStringLiteral("event"), event},
                               {QStringLiteral("callbackId"), 1},
                               {QStringLiteral("paramsString"), QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact))}};
        bridge.userContentControllerDidReceiveScriptMessage(QStringLiteral("invokeHandler"), call,
                                                            QUrl(QStringLiteral("qnpkg://%1/index.html").arg(appId.toLower())));
        // The answer may arrive later, from the event loop. On a timeout the empty object has no
        // tag, so the caller's check for "success" or "fail" does not pass.
        if (!QTest::qWaitFor([&scripts] { return !scripts.isEmpty(); }, QNTestRunner::kPatienceMs))
            return {};
        // ServiceJSBridge.invokeCallbackHandler(1,<answer>)
        const QString script = scripts.first();
        // Cuts after the first comma and drops the closing bracket: from
        // "...invokeCallbackHandler(1,{"tag":"fail"})" remains {"tag":"fail"}. Commas inside the
        // JSON do no harm, because the id before the first one contains none.
        const QString literal = script.mid(script.indexOf(QLatin1Char(',')) + 1).chopped(1);
        return QJsonDocument::fromJson(literal.toUtf8()).object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_stage.startGateway());
        QVERIFY(m_dir.isValid());
        // Checked here because the engine pointer is used further down to serve the second
        // package.
        QVERIFY(platform::HeavyModules::webEngine());
        PZPApiHandlers::registerClasses();
        // The page reaches this handler under the event name holdReportSync.
        QNClassRegistry::instance().registerClass<PZHoldReportSyncApi>();
        // Fixes the network state for the whole run, so the getNetworkType call of the report page
        // does not depend on the machine. cleanupTestCase takes the override back.
        platform::Reachability::instance().setOverride(2);
        const QString report = packageDir(QStringLiteral("report"));
        // QFile::copy neither creates folders nor overwrites files, so the folder must exist first
        // and the names must be free, as they are in a new temporary directory.
        QDir().mkpath(report);
        for (const char *name : {"index.html", "report.js"})
            QVERIFY(QFile::copy(QNTestRunner::fixturesDir() + QStringLiteral("/gateway/container/reportApp/") + QLatin1String(name),
                                report + QLatin1Char('/') + QLatin1String(name)));
        // Another app's package, served by the same container.
        const QString other = packageDir(QStringLiteral("other"));
        QDir().mkpath(other);
        QFile secret(other + QStringLiteral("/secret.js"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        // Running this script leaves a mark on window, by which the script probe tells "ran" from
        // merely "loaded".
        secret.write("window.otherSecret = 'token-of-other';\n");
        // Closing flushes the text to disk before a page can ask for it.
        secret.close();
        // A real, decodable picture: with a broken one the probe's onerror would fire even if the
        // file had been delivered.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(other + QStringLiteral("/pic.png")));
        // Served in the same profile the pages use, so its files do exist for the engine and a
        // failed load means a refusal, not an unknown host.
        platform::HeavyModules::webEngine()->servePackage(PZPWebView::profileName(), QStringLiteral("vantorOther"), other);
    }

    void cleanupTestCase()
    {
        platform::Reachability::instance().clearOverride();
        // navigatesWithinItsAllowedHosts leaves its entry in this shared list, so it stays in
        // force for the later tests until here.
        PZPAppGlobal::sharedPZPAppGlobal().domainList.remove(QStringLiteral("vantorReport"));
    }

    // When this check fails, Qt Test skips the test function, so no test runs without a navigation
    // stack.
    void init() { QVERIFY(m_stage.showNavigation()); }

    void cleanup()
    {
        // The pages go before the pool is emptied, since a closed page hands its view back; in the
        // other order such a view could reach the next test.
        m_stage.closeNavigation();
        PZPWebViewReusePool::shareReusePool().clearReusableWebViews();
        PZPAppManager::sharedManager().resetForTesting();
    }

    void readsItsOwnPackageOnly()
    {
        PZPPageController *page = openReport();
        QTRY_COMPARE(results(page).value(2), QStringLiteral("ready"));
        // The script ends at once, while its probes finish later and write into window.probe. Each
        // probe writes its key on success and on failure alike, so none can stay silent. An XHR
        // that loads with an empty body counts as refused.
        PZPTestApiStage::evaluate(page, QStringLiteral(R"(
            window.probe = {};
            fetch('report.js').then(function (r) { return r.text(); }).then(function (t) {
                probe.ownFetch = t.indexOf('reportResults') >= 0 ? 'read' : 'wrong'; }, function (e) { probe.ownFetch = 'refused ' + e; });
            fetch('qnpkg://vantorother/secret.js').then(function (r) { return r.text(); }).then(function () {
                probe.otherFetch = 'read'; }, function () { probe.otherFetch = 'refused'; });
            var x = new XMLHttpRequest();
            x.open('GET', 'qnpkg://vantorother/secret.js');
            x.onload = function () { probe.otherXhr = x.responseText ? 'read' : 'refused'; };
            x.onerror = function () { probe.otherXhr = 'refused'; };
            x.send();
            var s = document.createElement('script');
            s.src = 'qnpkg://vantorother/secret.js';
            s.onload = function () { probe.otherScript = window.otherSecret ? 'ran' : 'loaded'; };
            s.onerror = function () { probe.otherScript = 'refused'; };
            document.head.appendChild(s);
            var i = new Image();
            i.onload = function () { probe.otherPicture = 'shown'; };
            i.onerror = function () { probe.otherPicture = 'refused'; };
            i.src = 'qnpkg://vantorother/pic.png';
            true;)"));
        // Five keys mean that all probes have settled: ownFetch, otherFetch, otherXhr, otherScript
        // and otherPicture.
        QTRY_COMPARE(QJsonDocument::fromJson(probes(page).toUtf8()).object().size(), 5);
        const QJsonObject found = QJsonDocument::fromJson(probes(page).toUtf8()).object();
        // The counter-check for the refusals below: fetch does work on package addresses, so
        // otherFetch failing is due to the other package and not to the scheme.
        QCOMPARE(found.value(QStringLiteral("ownFetch")).toString(), QStringLiteral("read"));
        QCOMPARE(found.value(QStringLiteral("otherFetch")).toString(), QStringLiteral("refused"));
        QCOMPARE(found.value(QStringLiteral("otherXhr")).toString(), QStringLiteral("refused"));
        // "loaded" would fail here too: the other package's script must not even be delivered.
        QCOMPARE(found.value(QStringLiteral("otherScript")).toString(), QStringLiteral("refused"));
        QCOMPARE(found.value(QStringLiteral("otherPicture")).toString(), QStringLiteral("refused"));
    }

    // Where the page's own script sends it: within the package, or a host its domain list names.
    void navigatesWithinItsAllowedHosts_data()
    {
        QTest::addColumn<QString>("target"); // "%1" is the gateway's port
        QTest::addColumn<bool>("allowed");
        QTest::newRow("its package") << "qnpkg://vantorreport/index.html?day=yesterday" << true;
        QTest::newRow("a listed host") << "http://127.0.0.1:%1/web/vantor_foreign.html" << true;
        // Same scheme and host as the listed entry, so the port alone has to make the difference.
        QTest::newRow("another port of this machine") << "http://127.0.0.1:%2/" << false;
        QTest::newRow("an https site not listed") << "https://localhost:%1/" << false;
        // This file exists and is being served, so the refusal comes from the page's navigation
        // rule.
        QTest::newRow("another package") << "qnpkg://vantorother/secret.js" << false;
    }
    void navigatesWithinItsAllowedHosts()
    {
        QFETCH(QString, target);
        QFETCH(bool, allowed);
        const quint16 port = m_stage.gateway().port();
        // The entry names scheme, host and port, and is in place before the page opens. Each row
        // replaces the entry of the row before.
        PZPAppGlobal::sharedPZPAppGlobal().domainList.insert(
            QStringLiteral("vantorReport"), QJsonArray{QStringLiteral("http://127.0.0.1:%1").arg(port)});
        // Targets without a marker pass through unchanged. "%2" becomes a neighbouring port: 40000
        // gives 40001, while 65535 gives 65534 because no higher port exists.
        const QUrl address(QString(target).replace(QLatin1String("%1"), QString::number(port))
                               .replace(QLatin1String("%2"), QString::number(port == 65535 ? port - 1 : port + 1)));
        PZPPageController *page = openReport();
        QTRY_COMPARE(results(page).value(2), QStringLiteral("ready"));
        // Created after the page is ready, so it counts just what the script below causes.
        QSignalSpy refused(page, &PZPPageController::navigationRefused);
        // The page navigates itself through location.href, as a mini program's own script would,
        // rather than being loaded from outside.
        page->webView()->surface()->runJavaScript(QStringLiteral("location.href = '%1';").arg(address.toString()));
        if (allowed) {
            QTRY_COMPARE(page->webView()->surface()->url(), address);
            // Checked once the address has arrived, when a refusal would already have been
            // counted.
            QCOMPARE(refused.count(), 0);
        } else {
            // A refused navigation must be reported with the address it was for, and must leave
            // the page on its entry address.
            QTRY_COMPARE(refused.count(), 1);
            QCOMPARE(refused.first().first().toUrl(), address);
            QCOMPARE(page->webView()->surface()->url(), QUrl(QStringLiteral("qnpkg://vantorreport/index.html")));
        }
    }

    // The page asks a synchronous question its handler does not answer, and is closed while
    // it waits: by the back button (the page goes later) or with its whole stack (at once).
    void closedWhileAskingSynchronously_data()
    {
        // The number selects the branch in the callback below; a new row needs a branch of its own
        // there, as every value other than 0 and 1 deletes the view.
        QTest::addColumn<int>("how");
        QTest::newRow("back button") << 0;
        QTest::newRow("stack deleted") << 1;
        QTest::newRow("view deleted") << 2;
    }
    void closedWhileAskingSynchronously()
    {
        QFETCH(int, how);
        // The QPointer turns null when the page is destroyed, which is how the test later sees
        // that it is gone.
        QPointer<PZPPageController> page = openReport();
        QTRY_COMPARE(results(page).value(2), QStringLiteral("ready"));
        // Looked up now, while the stack surely exists; the callback uses it in the back button
        // row alone.
        QWidget *back = m_stage.navigation()->findChild<QWidget *>(QStringLiteral("pzp_backButton"));
        QVERIFY(back);
        bool closed = false;
        // Runs from the event loop while the page's prompt is still waiting. It captures locals by
        // reference, so it has to be dropped before this function returns. In the last row the
        // view is deleted first, while its page still exists, and the stack follows.
        PZHoldReportSyncApi::called = [&] {
            if (how == 0)
                closed = QNTestInput::tap(back);
            else if (how == 1)
                m_stage.closeNavigation(), closed = true;
            else
                delete page->webView(), m_stage.closeNavigation(), closed = true;
        };
        // prompt() blocks the page's script until it is answered. The timeout lets the
        // runJavaScript call itself finish first, so the question is asked from a turn of its own.
        page->webView()->surface()->runJavaScript(QStringLiteral(
            "setTimeout(function () { prompt(JSON.stringify({event: 'holdReportSync', paramsString: '{}'})); }, 0);"));
        QTRY_VERIFY(closed);
        // Polled, because after a tap on the back button the page is destroyed some time later and
        // not within the tap.
        QTRY_VERIFY(!page);
        PZHoldReportSyncApi::called = {};
        // The container goes on: the next page opens and runs.
        if (!m_stage.navigation())
            QVERIFY(m_stage.showNavigation());
        // After the back button the old stack is still there and takes the new page; the other two
        // rows closed it and need a new one.
        PZPPageController *next = openReport();
        QTRY_COMPARE(results(next).value(2), QStringLiteral("ready"));
    }

    // Apps A and B both run, B on screen: A's page stores, reads and writes for A alone.
    void callsActForTheCallingApp()
    {
        PZPAppManager &manager = PZPAppManager::sharedManager();
        manager.resetForTesting();
        // Files left by an earlier run would make the checks for missing files and keys below
        // meaningless.
        QDir(PZFileSystemManager::projectRootAppsDirPath()).removeRecursively();
        // The order matters: the app added last becomes the current one, so appB is on screen.
        for (const char *id : {"appA", "appB"}) {
            PZPAppInfo info;
            info.appId = QLatin1String(id);
            info.userId = QStringLiteral("u1");
            info.appPath = QLatin1String(id) + QStringLiteral("/index.html");
            manager.addApp(PZPApp::initWithAppInfo(info));
        }
        QCOMPARE(manager.apps.size(), 2);
        // The precondition of the whole test: a handler that went by the current app instead of
        // the calling one would now serve A with B's data.
        QCOMPARE(manager.currentApp()->appInfo.appId, QStringLiteral("appB"));
        // An empty answer, as after a timeout, has no tag and so counts as a failure.
        const auto ok = [](const QJsonObject &answer) { return answer.value(QStringLiteral("tag")).toString() == QLatin1String("success"); };

        // B's data goes in first, so that a leak would have something to show to A.
        QVERIFY(ok(callAs(QStringLiteral("appB"), QStringLiteral("setStorage"),
                          {{QStringLiteral("key"), QStringLiteral("token")}, {QStringLiteral("data"), QStringLiteral("secret-of-b")}})));
        QVERIFY(ok(callAs(QStringLiteral("appB"), QStringLiteral("fileSystemManager.writeFile"),
                          {{QStringLiteral("filePath"), QStringLiteral("pzfile://usr/b.txt")}, {QStringLiteral("data"), QStringLiteral("of b")}})));

        // A reads none of B's data.
        const QJsonObject read = callAs(QStringLiteral("appA"), QStringLiteral("getStorage"), {{QStringLiteral("key"), QStringLiteral("token")}});
        QCOMPARE(read.value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
        // The exact text matters: A has a working store that lacks the key, which differs from the
        // "setStorage:failed" of an app that is not running.
        QCOMPARE(read.value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(),
                 QStringLiteral("getStorage:fail data not found"));
        const QJsonObject file = callAs(QStringLiteral("appA"), QStringLiteral("fileSystemManager.readFile"),
                                        {{QStringLiteral("filePath"), QStringLiteral("pzfile://usr/b.txt")}});
        QCOMPARE(file.value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));

        // A's writes land in A's folders; B's stay as B left them.
        const QJsonObject stored = callAs(QStringLiteral("appA"), QStringLiteral("setStorage"),
                                          {{QStringLiteral("key"), QStringLiteral("token")}, {QStringLiteral("data"), QStringLiteral("of a")}});
        // Prints the whole answer on failure, since the tag alone would not tell why the store
        // refused.
        QVERIFY2(ok(stored), QJsonDocument(stored).toJson().constData());
        QVERIFY(ok(callAs(QStringLiteral("appA"), QStringLiteral("fileSystemManager.writeFile"),
                          {{QStringLiteral("filePath"), QStringLiteral("pzfile://usr/a.txt")}, {QStringLiteral("data"), QStringLiteral("of a")}})));
        QVERIFY(QFileInfo::exists(PZFileSystemManager::appRootDirPath(QStringLiteral("appA")) + QStringLiteral("/usr/a.txt")));
        QVERIFY(!QFileInfo::exists(PZFileSystemManager::appRootDirPath(QStringLiteral("appB")) + QStringLiteral("/usr/a.txt")));
        const QJsonObject kept = callAs(QStringLiteral("appB"), QStringLiteral("getStorage"), {{QStringLiteral("key"), QStringLiteral("token")}});
        // Both apps used the key "token", so a shared store would now return "of a" here. On
        // success the body is the stored value itself; on failure it is an object with errMsg.
        QCOMPARE(kept.value(QStringLiteral("body")).toString(), QStringLiteral("secret-of-b"));
        const QJsonObject own = callAs(QStringLiteral("appA"), QStringLiteral("getStorage"), {{QStringLiteral("key"), QStringLiteral("token")}});
        QCOMPARE(own.value(QStringLiteral("body")).toString(), QStringLiteral("of a"));

        // A page of an app that is not running has no store and no folders at all.
        const QJsonObject ghost = callAs(QStringLiteral("appGhost"), QStringLiteral("setStorage"),
                                         {{QStringLiteral("key"), QStringLiteral("k")}, {QStringLiteral("data"), 1}});
        // appGhost was never added to the manager, so the call is answered with a failure even
        // though its page address fits its id.
        QCOMPARE(ghost.value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(), QStringLiteral("setStorage:failed"));
        // The failed call must not create the app's folder as a side effect either.
        QVERIFY(!QFileInfo::exists(PZFileSystemManager::appRootDirPath(QStringLiteral("appGhost"))));
    }
};

// The .moc include that follows is needed because the Q_OBJECT classes are defined in this source
// file; it supplies the meta-objects of both the handler and the test class.
QN_TEST_MAIN(tst_PZPPageIsolation)
#include "tst_PZPPageIsolation.moc"
