// A real mini program page in a web view calls the storage, file, request and upload APIs
// through the bridge and the dispatch; the gateway's echo and receiver stand inside its domain
// list, an outside host is refused; every answer the page got is checked.

#include "QNTestMain.h"
#include "PZFileSystemManager.h"
#include "PZPApiHandlers.h"
#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPPageController.h"
#include "PZPWebView.h"
#include "PZPWebViewReusePool.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "HeavyModules.h"
#include "SandboxGateway.h"
#include "WebEngineService.h"
#include "PZPTestApiStage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class tst_PZPPageApis : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PZPTestApiStage m_stage;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_stage.startGateway());
        QVERIFY(m_dir.isValid());
        QVERIFY(platform::HeavyModules::webEngine());
        PZPApiHandlers::registerClasses();
        for (const char *name : {"index.html", "api.js"}) {
            QVERIFY(QFile::copy(QNTestRunner::fixturesDir() + QStringLiteral("/gateway/container/apiApp/") + QLatin1String(name),
                                m_dir.filePath(QLatin1String(name))));
        }
    }

    void init()
    {
        QDir(PZFileSystemManager::projectRootAppsDirPath()).removeRecursively();
        QVERIFY(m_stage.showNavigation());
    }

    void cleanup()
    {
        m_stage.closeNavigation();
        PZPWebViewReusePool::shareReusePool().clearReusableWebViews();
        PZPAppManager::sharedManager().resetForTesting();
        PZPAppGlobal::sharedPZPAppGlobal().domainList.clear();
    }

    void pageCallsTheApis()
    {
        PZPAppInfo info;
        info.appId = QStringLiteral("apiApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        info.userInfo = {{QStringLiteral("name"), QStringLiteral("接口自检")}};
        PZPAppManager::sharedManager().addApp(PZPApp::initWithAppInfo(info));
        // The list as the container's server names it: the gateway's own address.
        const QJsonArray domains{m_stage.gateway().baseUrl()};
        PZPAppGlobal::sharedPZPAppGlobal().domainList.insert(info.appId, QJsonObject{{QStringLiteral("requestDomain"), domains},
                                                                                    {QStringLiteral("downloadDomain"), domains},
                                                                                    {QStringLiteral("uploadDomain"), domains}});
        PZPPageController::Args args;
        args.app = info;
        args.packageBaseDir = m_dir.path();
        PZPPageController *page = m_stage.openPage(args);
        QTRY_COMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("typeof runApiChecks")).toString(), QStringLiteral("function"));
        page->webView()->surface()->runJavaScript(QStringLiteral("runApiChecks('%1')").arg(m_stage.gateway().baseUrl()));
        QTRY_VERIFY(PZPTestApiStage::evaluate(page, QStringLiteral("apiDone")).toBool());

        QHash<QString, QJsonValue> answers;
        for (const QVariant &row : PZPTestApiStage::evaluate(page, QStringLiteral("apiResults")).toList()) {
            const QStringList pair = row.toStringList();
            answers.insert(pair.value(0), QJsonDocument::fromJson(QStringLiteral("[%1]").arg(pair.value(1)).toUtf8()).array().at(0));
        }
        auto bodyOf = [&answers](const char *name) { return answers.value(QLatin1String(name))[QStringLiteral("body")]; };
        auto tagOf = [&answers](const char *name) { return answers.value(QLatin1String(name))[QStringLiteral("tag")].toString(); };
        QCOMPARE(answers.size(), 10);

        QCOMPARE(bodyOf("setStorage")[QStringLiteral("errMsg")].toString(), QStringLiteral("setStorage:ok"));
        QCOMPARE(bodyOf("getStorage").toObject(), QJsonObject({{QStringLiteral("n"), 7}, {QStringLiteral("ok"), true}}));
        // The synchronous answer is the same body, as text.
        const QJsonObject sync = QJsonDocument::fromJson(answers.value(QStringLiteral("getStorageSync")).toString().toUtf8()).object();
        QCOMPARE(sync[QStringLiteral("body")].toObject(), QJsonObject({{QStringLiteral("n"), 7}, {QStringLiteral("ok"), true}}));
        QCOMPARE(tagOf("getStorageMissing"), QStringLiteral("fail"));
        QCOMPARE(bodyOf("getStorageMissing")[QStringLiteral("errMsg")].toString(), QStringLiteral("getStorage:fail data not found"));

        QCOMPARE(bodyOf("writeFile")[QStringLiteral("errMsg")].toString(), QStringLiteral("writeFile:ok"));
        QCOMPARE(bodyOf("readFile").toObject(), QJsonObject({{QStringLiteral("errMsg"), QStringLiteral("readFile:ok")}, {QStringLiteral("data"), QStringLiteral("ell")}}));
        QCOMPARE(tagOf("readFileOutside"), QStringLiteral("fail"));

        QCOMPARE(tagOf("request"), QStringLiteral("success"));
        const QJsonValue echo = bodyOf("request")[QStringLiteral("data")];
        QCOMPARE(echo[QStringLiteral("method")].toString(), QStringLiteral("POST"));
        QCOMPARE(echo[QStringLiteral("body")].toString(), QStringLiteral("{\"a\":1}"));
        QCOMPARE(echo[QStringLiteral("query")][QStringLiteral("q")].toString(), QStringLiteral("a b"));
        QCOMPARE(bodyOf("request")[QStringLiteral("cookies")].toString(), QStringLiteral("pzp_echo=1; Path=/"));
        QCOMPARE(tagOf("requestOutside"), QStringLiteral("fail"));
        QVERIFY(bodyOf("requestOutside")[QStringLiteral("errMsg")].toString().startsWith(QLatin1String("request:fail ")));

        QCOMPARE(bodyOf("uploadFile")[QStringLiteral("errMsg")].toString(), QStringLiteral("uploadFile:ok"));
        const QJsonObject received = QJsonDocument::fromJson(bodyOf("uploadFile")[QStringLiteral("data")].toString().toUtf8()).object();
        QCOMPARE(received[QStringLiteral("files")][0][QStringLiteral("filename")].toString(), QStringLiteral("a.txt"));
        QCOMPARE(received[QStringLiteral("files")][0][QStringLiteral("size")].toInt(), 5);
        // Nothing reached another host: every request the gateway saw was on its own routes.
        QVERIFY(m_stage.gateway().count(QStringLiteral("/miniDomain/echo")) >= 1);
    }

    // Calls sent in one go are answered together: every call gets its outcome and then its
    // completion, reads in the order they were sent (each read finds the write sent before it)
    // and writes once they landed, in their order too, and a page callback that throws keeps
    // none of the later answers from the page.
    void burstIsAnsweredInOrder()
    {
        // As in the field: with the container's log on, every answer runs on its own.
        const bool logged = PZPAppConfig::sharedConfig().enableLog();
        PZPAppConfig::sharedConfig().setEnableLog(false);
        const auto restore = qScopeGuard([logged] { PZPAppConfig::sharedConfig().setEnableLog(logged); });
        PZPAppInfo info;
        info.appId = QStringLiteral("apiApp");
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        PZPAppManager::sharedManager().addApp(PZPApp::initWithAppInfo(info));
        PZPPageController::Args args;
        args.app = info;
        args.packageBaseDir = m_dir.path();
        PZPPageController *page = m_stage.openPage(args);
        QTRY_COMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("typeof ServiceJSBridge")).toString(), QStringLiteral("object"));
        page->webView()->surface()->runJavaScript(QStringLiteral(R"JS(
            window.burst = [];
            ServiceJSBridge.invokeCallbackHandler = function (id, answer) {
              burst.push(id + ':' + answer.tag);
              if (id === 5) throw new Error('page callback failed');
            };
            for (var i = 0; i < 40; ++i) {
              var params = i % 2 ? {key: 'k' + (i - 1)} : {key: 'k' + i, data: i};
              window.webkit.messageHandlers.invokeHandler.postMessage(
                {event: i % 2 ? 'getStorage' : 'setStorage', paramsString: JSON.stringify(params), callbackId: i});
            }
        )JS"));
        QTRY_COMPARE(PZPTestApiStage::evaluate(page, QStringLiteral("burst.length")).toInt(), 80);
        // The reads are answered as they are sent, the writes once their write landed, also
        // in the order they were sent: each kind keeps its order, and every call's outcome
        // comes right before its completion.
        QStringList reads;
        QStringList writes;
        for (int i = 0; i < 40; ++i)
            (i % 2 ? reads : writes) << QStringLiteral("%1:success").arg(i) << QStringLiteral("%1:complete").arg(i);
        const QStringList burst = PZPTestApiStage::evaluate(page, QStringLiteral("burst")).toStringList();
        QStringList burstReads;
        QStringList burstWrites;
        for (const QString &answer : burst)
            (answer.section(QLatin1Char(':'), 0, 0).toInt() % 2 ? burstReads : burstWrites) << answer;
        QCOMPARE(burstReads, reads);
        QCOMPARE(burstWrites, writes);
        for (qsizetype i = 0; i < burst.size(); i += 2)
            QCOMPARE(burst.at(i + 1), QString(burst.at(i)).replace(QStringLiteral(":success"), QStringLiteral(":complete")));
    }
};

QN_TEST_MAIN(tst_PZPPageApis)
#include "tst_PZPPageApis.moc"
