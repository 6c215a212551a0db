// A running mini program in a real web view: the package's entry page calls an asynchronous
// API (success, then complete), a synchronous one through the prompt and unknown ones, and
// reports what came back, text for text; a page of another origin in the same view gets no
// answer. Also the pool behind the pages (a closed page's view serves the next page, wiped),
// the wait for a missing package, and the back button.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "PZPAppApi.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPAppletSDK.h"
#include "PZPHttpTool.h"
#include "SandboxContainerServer.h"
#include "VantorModule.h"
#include "PZPApiHandlers.h"
#include "PZPBridge.h"
#include "PZPLaunchLoading.h"
#include "PZPLoadingTitleView.h"
#include "PZPPageController.h"
#include "PZPWebView.h"
#include "PZPWebViewReusePool.h"
#include "MemoryWarning.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "HeavyModules.h"
#include "Reachability.h"
#include "SandboxGateway.h"
#include "WebEngineService.h"
#include "PZPTestApiStage.h"
#include "PZPAppConfig.h"
#include "PZPLog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QHash>
#include <QScopeGuard>

#include <csignal>
#include <unistd.h>

namespace {
// The web content processes this test started: the engine's processes below this one that a
// zygote forked (renderers keep the zygote's command line; the zygote itself is the child of
// this process or of the engine's helper).
QList<pid_t> pageRendererProcesses()
{
    QHash<pid_t, pid_t> parentOf;
    QHash<pid_t, QByteArray> commandOf;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        parentOf.insert(pid, text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toInt());
        commandOf.insert(pid, cmdline.readAll());
    }
    const pid_t self = getpid();
    auto ours = [&](pid_t pid) {
        for (pid_t at = parentOf.value(pid); at > 1; at = parentOf.value(at)) {
            if (at == self)
                return true;
        }
        return false;
    };
    QList<pid_t> found;
    for (auto it = commandOf.cbegin(); it != commandOf.cend(); ++it) {
        const pid_t parent = parentOf.value(it.key());
        if (ours(it.key())
            && (it.value().contains("--type=renderer")
                || (it.value().contains("--type=zygote") && commandOf.value(parent).contains("--type=zygote"))))
            found.append(it.key());
    }
    return found;
}
} // namespace

// The report page's synchronous question, answered as a synchronous handler answers.
class PZGetReportSummarySyncApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZGetReportSummarySyncApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override
    {
        PZPAppApi::callApiWithParams(params, std::move(completionHandler));
        if (vueParams().value(QStringLiteral("day")).toString() != QLatin1String("today"))
            fail()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getReportSummarySync:fail day")}});
        else
            success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("getReportSummarySync:ok")},
                                  {QStringLiteral("turnover"), QStringLiteral("12860.00")}});
    }
};

class tst_PZPPageController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PZPTestApiStage m_stage;
    int m_removed = 0;

    QString packageDir(const QString &name) const { return m_dir.filePath(name); }

    void copyReportPackage(const QString &to)
    {
        QDir().mkpath(to);
        for (const char *name : {"index.html", "report.js"}) {
            QFile::remove(to + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(QFile::copy(QNTestRunner::fixturesDir() + QStringLiteral("/gateway/container/reportApp/") + QLatin1String(name),
                                to + QLatin1Char('/') + QLatin1String(name)));
        }
    }

    PZPPageController *openPage(const QString &appId, const QString &folder, const QString &appPath = QStringLiteral("index.html"))
    {
        PZPPageController::Args args;
        args.app.appId = appId;
        args.app.appPath = appPath;
        args.app.userInfo = {{QStringLiteral("name"), QStringLiteral("经营日报")}};
        args.packageBaseDir = folder;
        args.removeApp = [this] { ++m_removed; };
        return m_stage.openPage(args);
    }

    // What the page wrote down so far (its reportResults), read from the page itself.
    static QStringList results(PZPPageController *page)
    {
        if (!page->webView() || !page->webView()->surface())
            return {};
        const QVariant lines = PZPTestApiStage::evaluate(page, QStringLiteral("typeof reportResults === 'undefined' ? [] : reportResults"));
        return lines.isValid() ? lines.toStringList() : QStringList{QStringLiteral("no answer from the page")};
    }

    platform::ManualMemoryWarningSource *m_memoryWarnings = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_stage.startGateway());
        QVERIFY(m_dir.isValid());
        QVERIFY(platform::HeavyModules::webEngine());
        PZPApiHandlers::registerClasses();
        QNClassRegistry::instance().registerClass<PZGetReportSummarySyncApi>();
        platform::Reachability::instance().setOverride(2);
        auto warnings = std::make_unique<platform::ManualMemoryWarningSource>();
        m_memoryWarnings = warnings.get();
        platform::MemoryWarning::setSource(std::move(warnings));
        copyReportPackage(packageDir(QStringLiteral("report")));
    }

    void cleanupTestCase()
    {
        platform::Reachability::instance().clearOverride();
        platform::MemoryWarning::setSource(nullptr);
    }

    void init()
    {
        m_removed = 0;
        QVERIFY(m_stage.showNavigation());
    }

    void cleanup()
    {
        m_stage.closeNavigation();
        PZPWebViewReusePool::shareReusePool().clearReusableWebViews();
    }

    void entryPageCallsTheBridge()
    {
        PZPPageController *page = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QCOMPARE(page->titleView()->title(), QStringLiteral("经营日报"));
        const QStringList expected{
            QStringLiteral("getReportSummarySync sync \"{\\\"body\\\":{\\\"errMsg\\\":\\\"getReportSummarySync:ok\\\",\\\"turnover\\\":\\\"12860.00\\\"},\\\"tag\\\":\\\"success\\\"}\""),
            QStringLiteral("noSuchApiSync sync \"\""),
            QStringLiteral("ready"),
            QStringLiteral("getNetworkType 1 {\"body\":{\"errMsg\":\"getNetworkType:ok\",\"networkType\":\"wifi\",\"signalStrength\":0},\"tag\":\"success\"}"),
            QStringLiteral("getNetworkType 1 {\"body\":{\"errMsg\":\"getNetworkType:ok\",\"networkType\":\"wifi\",\"signalStrength\":0},\"tag\":\"complete\"}"),
        };
        QTRY_COMPARE(results(page).size(), expected.size());
        QCOMPARE(results(page), expected);
        // The launch view went with the first load.
        QTRY_VERIFY(!page->loadingView());
    }

    // The whole road: the start asks the sandbox for the newest package, downloads and checks it,
    // unpacks it, and the entry page then calls the bridge.
    void downloadedPackageAnswersItsPage()
    {
        VantorModule::registerModule();
        m_stage.gateway().service<SandboxContainerServer>().reset();
        PZPTestApiStage::registerContainer(m_stage.gateway());
        PZPAppInfo info;
        info.appId = QStringLiteral("reportApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        info.userInfo = {{QStringLiteral("name"), QStringLiteral("数据报表")}};
        QVERIFY(PZPAppletSDK::startAppWithInfo(info, m_stage.navigation()));
        // What the user waits for, however slow the machine: the check, download and unpack end
        // with the page on screen, and the entry page's calls come back.
        QTRY_COMPARE_WITH_TIMEOUT(m_stage.navigation()->viewControllers().size(), 2, QNTestRunner::kPatienceMs);
        auto *page = qobject_cast<PZPPageController *>(m_stage.navigation()->topViewController());
        QVERIFY(page);
        QCOMPARE(page->titleView()->title(), QStringLiteral("数据报表"));
        QTRY_COMPARE_WITH_TIMEOUT(results(page).size(), 5, QNTestRunner::kPatienceMs);
        QCOMPARE(results(page).value(2), QStringLiteral("ready"));
        QCOMPARE(results(page).value(4),
                 QStringLiteral("getNetworkType 1 {\"body\":{\"errMsg\":\"getNetworkType:ok\",\"networkType\":\"wifi\",\"signalStrength\":0},\"tag\":\"complete\"}"));
        m_stage.navigation()->popViewControllerAnimated(false);
        QTRY_VERIFY_WITH_TIMEOUT(PZPAppManager::sharedManager().apps.isEmpty(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(PZPHttpTool::runningCount() == 0 && PZPHttpTool::waitingCount() == 0, QNTestRunner::kPatienceMs);
    }

    void anotherOriginGetsNoAnswer()
    {
        PZPPageController *page = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QTRY_COMPARE(results(page).value(2), QStringLiteral("ready"));
        QSignalSpy refused(page->bridge(), &PZPBridge::callRefused);
        // A host the app's domain list names: the page may go there, its calls stay unanswered.
        PZPAppGlobal::sharedPZPAppGlobal().domainList.insert(
            QStringLiteral("vantorReport"), QJsonArray{QStringLiteral("http://127.0.0.1:%1").arg(m_stage.gateway().port())});
        page->webView()->surface()->load(QUrl(QStringLiteral("http://127.0.0.1:%1/web/vantor_foreign.html").arg(m_stage.gateway().port())));
        QTRY_COMPARE(refused.count(), 2);
        PZPAppGlobal::sharedPZPAppGlobal().domainList.remove(QStringLiteral("vantorReport"));
        QCOMPARE(refused.first().first().toString(), QStringLiteral("不是小程序包内的页面，调用已忽略"));
        QCOMPARE(results(page), QStringList{QStringLiteral("sync \"\"")});
    }

    // Hostile calls of the package's own page are refused before any handler runs.
    void badCallsAreRefused_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reason");
        QTest::newRow("callback id a script") << "{event: 'getNetworkType', callbackId: '1);alert(2'}" << "调用编号无效，应为整数";
        QTest::newRow("callback id a fraction") << "{event: 'getNetworkType', callbackId: 1.5}" << "调用编号无效，应为整数";
        QTest::newRow("no callback id") << "{event: 'getNetworkType'}" << "调用编号无效，应为整数";
        QTest::newRow("no event") << "{callbackId: 3}" << "调用缺少接口名称";
        QTest::newRow("not an object") << "'getNetworkType'" << "调用格式错误，应为对象";
    }
    void badCallsAreRefused()
    {
        QFETCH(QString, script);
        QFETCH(QString, reason);
        PZPPageController *page = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QTRY_COMPARE(results(page).size(), 5);
        QSignalSpy refused(page->bridge(), &PZPBridge::callRefused);
        page->webView()->surface()->runJavaScript(QStringLiteral("window.webkit.messageHandlers.invokeHandler.postMessage(%1);").arg(script));
        QTRY_COMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().toString(), reason);
        QCOMPARE(results(page).size(), 5);
    }

    // A closed page's view serves the next page, wiped and without the launch view; two pages
    // open at once hold two views; after the memory answer a new view comes with the launch view.
    void poolHandsOnViews()
    {
        PZPWebViewReusePool &pool = PZPWebViewReusePool::shareReusePool();
        PZPPageController *first = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QVERIFY(first->loadingView());
        QPointer<PZPWebView> firstView = first->webView();
        QTRY_COMPARE(results(first).size(), 5);
        QCOMPARE(pool.visiableCount(), 1);

        QVERIFY(m_stage.navigation()->popViewControllerAnimated(false));
        QTRY_VERIFY(firstView && !firstView->holdObject());
        QTRY_COMPARE(pool.reusableCount(), 1);
        QTRY_COMPARE(m_removed, 1);

        PZPPageController *second = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QCOMPARE(second->webView(), firstView.data());
        QVERIFY(!second->loadingView());
        QTRY_COMPARE(results(second).size(), 5);
        // Behind the entry page lies only the wipe's blank page: no step back.
        QVERIFY(!second->webView()->canGoBack());

        PZPPageController *third = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QVERIFY(third->webView() != second->webView());
        QCOMPARE(pool.visiableCount(), 2);

        m_stage.navigation()->popToRootViewControllerAnimated(false);
        QTRY_COMPARE(pool.reusableCount(), 2);
        // The system's memory warning empties the idle set.
        m_memoryWarnings->fire();
        QCOMPARE(pool.reusableCount(), 0);
        QTRY_VERIFY(!firstView);
        PZPPageController *fourth = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QVERIFY(fourth->loadingView());
    }

    // A page whose holder went without handing its view back leaves the in-use set.
    void goneHolderLeavesNoView()
    {
        PZPWebViewReusePool &pool = PZPWebViewReusePool::shareReusePool();
        auto holder = std::make_unique<QWidget>();
        QVERIFY(pool.getReusedWebViewWithHolder(holder.get(), QStringLiteral("a"), QString()));
        QCOMPARE(pool.visiableCount(), 1);
        holder.reset();
        QCOMPARE(pool.visiableCount(), 0);
        QVERIFY(!pool.getReusedWebViewWithHolder(nullptr, QString(), QString()));
        // A view the pool never handed out is ignored.
        pool.recycleReusedWebView(nullptr);
        QCOMPARE(pool.reusableCount(), 0);
    }

    void waitsForTheMissingPackage()
    {
        const QString folder = packageDir(QStringLiteral("late"));
        PZPPageController *page = openPage(QStringLiteral("lateReport"), folder, QStringLiteral("index.html#/today"));
        QVERIFY(!page->isPackageExist());
        QCOMPARE(page->webView()->surface()->url(), QUrl());
        copyReportPackage(folder);
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("PZPPackageDidDownloadNotification"), QVariant(),
                                                                   {{QStringLiteral("appId"), QStringLiteral("otherApp")}});
        QCOMPARE(page->webView()->surface()->url(), QUrl());
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("PZPPackageDidDownloadNotification"), QVariant(),
                                                                   {{QStringLiteral("appId"), QStringLiteral("lateReport")}});
        QTRY_COMPARE(page->webView()->surface()->url(), QUrl(QStringLiteral("qnpkg://latereport/index.html#/today")));
        QTRY_COMPARE(results(page).size(), 5);
    }

    // The route of the start path reaches the page as written, its second "#" included, and
    // whatever text it holds (a closing script tag, line separators) stays text.
    void routeAsWritten_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("a second hash") << "/x#y";
        QTest::newRow("a closing script tag") << "/x#</script><script>window.injected=1</script>";
        QTest::newRow("line separators") << QString::fromUtf8("/x#a\u2028b\u2029c");
    }
    void routeAsWritten()
    {
        QFETCH(QString, route);
        PZPPageController *page = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")),
                                           QStringLiteral("index.html#") + route);
        QTRY_COMPARE(results(page).size(), 5);
        QCOMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("decodeURIComponent(location.hash)")).toString(), QLatin1Char('#') + route);
        QCOMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("location.pathname")).toString(), QStringLiteral("/index.html"));
        QCOMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("typeof window.injected")).toString(), QStringLiteral("undefined"));
        // The entry page is the history's start: the back button leaves the mini program.
        QVERIFY(!page->webView()->canGoBack());
    }

    // A web start address keeps its route as written too.
    void webRouteAsWritten()
    {
        const QString address = QStringLiteral("http://127.0.0.1:%1/web/vantor_foreign.html").arg(m_stage.gateway().port());
        PZPPageController *page = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")), address + QStringLiteral("#/x#y"));
        QTRY_COMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("location.pathname")).toString(), QStringLiteral("/web/vantor_foreign.html"));
        QCOMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("location.hash")).toString(), QStringLiteral("#/x#y"));
    }

    // Each navigation's start, commit and end reach the container's log; when the page's web
    // content process dies, the page loads again by itself.
    void navigationLogAndRendererCrash()
    {
        QStringList written;
        PZPAppConfig::sharedConfig().setEnableLog(true);
        PZPLog::setSinkForTesting([&written](const QByteArray &text) { written.append(QString::fromUtf8(text)); });
        const auto restore = qScopeGuard([] {
            PZPLog::setSinkForTesting({});
            PZPAppConfig::sharedConfig().setEnableLog(false);
        });
        PZPPageController *page = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QTRY_COMPARE(results(page).size(), 5);
        QTRY_VERIFY(written.join(QString()).contains(QLatin1String("<webView> didFinishNavigation")));
        const QString log = written.join(QString());
        const qsizetype started = log.indexOf(QLatin1String("<webView> didStartProvisionalNavigation"));
        const qsizetype committed = log.indexOf(QLatin1String("<webView> didCommitNavigation"));
        QVERIFY(started >= 0);
        QVERIFY(committed > started);
        QVERIFY(log.indexOf(QLatin1String("<webView> didFinishNavigation")) > committed);

        // The page's own state marks this document; the reloaded one has none.
        PZPTestApiStage::evaluate(page, QStringLiteral("window.beforeCrash = 1"));
        QCOMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("window.beforeCrash")).toInt(), 1);
        const QList<pid_t> renderers = pageRendererProcesses();
        QVERIFY(!renderers.isEmpty());
        written.clear();
        for (pid_t pid : renderers)
            ::kill(pid, SIGKILL);
        // Loaded again by itself: a new navigation that finishes, a fresh document.
        QTRY_VERIFY(written.join(QString()).contains(QLatin1String("<webView> didFinishNavigation")));
        QTRY_COMPARE(results(page).size(), 5);
        QCOMPARE(results(page).value(2), QStringLiteral("ready"));
        QCOMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("typeof window.beforeCrash")).toString(), QStringLiteral("undefined"));
    }

    // The back button walks the page's history first, then leaves the mini program.
    void backButtonWalksHistoryThenLeaves()
    {
        PZPPageController *page = openPage(QStringLiteral("vantorReport"), packageDir(QStringLiteral("report")));
        QTRY_COMPARE(results(page).size(), 5);
        // A second page of the package (the engine skips, on the way back, entries a script
        // added without the user's tap).
        page->webView()->surface()->load(QUrl(QStringLiteral("qnpkg://vantorreport/index.html?day=yesterday")));
        QTRY_VERIFY(page->webView()->canGoBack());
        QTRY_VERIFY(QNNavigationViewController::isInteractivePopDisabled(page));
        QWidget *back = page->findChild<QWidget *>(QStringLiteral("pzp_backButton"));
        if (!back)
            back = m_stage.navigation()->findChild<QWidget *>(QStringLiteral("pzp_backButton"));
        QVERIFY(back);
        QN_TAP(back);
        QTRY_VERIFY(!page->webView()->canGoBack());
        QCOMPARE(m_stage.navigation()->viewControllers().size(), 2);
        QTRY_VERIFY(!QNNavigationViewController::isInteractivePopDisabled(page));
        QN_TAP(back);
        QTRY_COMPARE(m_stage.navigation()->viewControllers().size(), 1);
        QTRY_COMPARE(m_removed, 1);
    }
};

QN_TEST_MAIN(tst_PZPPageController)
#include "tst_PZPPageController.moc"
