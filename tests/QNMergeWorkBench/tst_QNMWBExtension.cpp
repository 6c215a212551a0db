// The extension APIs the workbench offers to the containers: tab switching, opening the
// messaging application and its mini programs, and the mini-app pages' route jump (offered
// through the module's extension table).

#include "QNTestMain.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigSDK.h"
#include "QNBuildSettings.h"
#include "QNMWBVantorGoAppWorkbenchApi.h"
#include "QNMWBVantorOpenExternalAppsApi.h"
#include "QNMWBVantorOpenWeChatMiniProgramApi.h"
#include "QNMWBVantorPort.h"
#include "QNMergeTabBarController.h"
#include "QNClassRegistry.h"
#include "QNContainerExtensionApis.h"
#include "QNMergeWorkBenchModule.h"
#include "QNMergeWorkBenchRouterJumpApi.h"
#include "QNNavigationViewController.h"
#include "QNTestSession.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <QTest>

namespace {
// Calls the workbench's container APIs with parameter maps built by call() and checks both the
// side effects and the replies, which Answers collects through its completion handler. The URL
// opener, the mini program launcher, the workbench port and the router are shared between cases,
// so each case that uses one sets or resets it first. Hooks that capture locals are cleared again
// before the comparisons, because a failed QCOMPARE returns from the test at once. The
// table-driven cases also rely on the registrations made in initTestCase.
struct Answers
{
    // Both lists grow by one on every completion, whether it is a result or an error, so the size
    // of either one counts the answers.
    QVariantList values;
    QVariantList errors;
    // The handler captures this, so the Answers object must stay in place and outlive every call
    // that may still complete.
    PZMiniAppApiProtocol::CompletionHandler handler()
    {
        return [this](const QVariant &result, const QVariant &error) {
            values.append(result);
            errors.append(error);
        };
    }
};

// A call as the container hands it over from a page of the app `appKey` (the workbench's own
// by default).
QVariantMap call(const QString &event, const QVariantMap &vueParams, QObject *controller = nullptr,
                 const QString &appKey = QStringLiteral("QNMergeWorkBench"))
{
    QVariantMap params{{QStringLiteral("event"), event}, {QStringLiteral("vueParams"), vueParams},
                       {QStringLiteral("appKey"), appKey}};
    // Without a controller the key is left out altogether instead of carrying a null pointer. The
    // variant holds a QObject pointer even when a widget was passed in.
    if (controller)
        params.insert(QStringLiteral("controller"), QVariant::fromValue(controller));
    return params;
}
} // namespace

class tst_QNMWBExtension : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the temporary directory is still there
    // while the gateway shuts down.
    std::unique_ptr<SandboxGateway> m_gateway;

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // Both addresses are pointed at the local gateway before the SDK is initialised, so
        // initialisation already sees them. The check above returns early if there is no gateway
        // to ask for its address.
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, 0);
        // routeJump looks up a table row and a class by name without registering anything itself,
        // so it depends on this having run.
        QNMergeWorkBenchModule::registerModule();
    }

    // The bar starts at index 2, so a selected value of 2 means no switch. The closed and answers
    // columns then tell acceptance from refusal: a call without a tab gives 2, 1, 1, while an
    // unknown tab gives 2, 0, 0.
    void goAppWorkbench_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QVariant>("tab");
        QTest::addColumn<bool>("fromTabBar");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("answers");

        QTest::newRow("apps") << "goAppWorkbench" << QVariant(QStringLiteral("apps")) << true << 1 << 1 << 1;
        QTest::newRow("mine") << "goAppWorkbench" << QVariant(QStringLiteral("mine")) << true << 3 << 1 << 1;
        QTest::newRow("no tab") << "goAppWorkbench" << QVariant() << true << 2 << 1 << 1;
        // With no tab to switch to, the call succeeds even outside a tab bar. Compare the later
        // row that names "apps" from outside, which closes and answers nothing.
        QTest::newRow("empty tab") << "goAppWorkbench" << QVariant(QString()) << false << 2 << 1 << 1;
        QTest::newRow("unknown tab") << "goAppWorkbench" << QVariant(QStringLiteral("orders")) << true << 2 << 0 << 0;
        QTest::newRow("not text") << "goAppWorkbench" << QVariant(2) << true << 2 << 1 << 1;
        QTest::newRow("outside a tab bar") << "goAppWorkbench" << QVariant(QStringLiteral("apps")) << false << 2 << 0
                                           << 0;
        // The tab and controller are valid here, so the event name alone makes the API ignore the
        // call, and it does so without an answer.
        QTest::newRow("other event") << "openExternalApps" << QVariant(QStringLiteral("apps")) << true << 2 << 0 << 0;
    }

    void goAppWorkbench()
    {
        QFETCH(QString, event);
        QFETCH(QVariant, tab);
        QFETCH(bool, fromTabBar);
        QFETCH(int, selected);
        QFETCH(int, closed);
        QFETCH(int, answers);

        // The close count lives in a shared object and would carry over from earlier rows; after
        // the reset, closed can be compared as an absolute number.
        QNMWBVantorPort::shared().reset();
        QNMergeTabBarController bar;
        bar.setSelectedIndex(2);
        QWidget outside;
        // The outside widget has no parent, so no tab bar can be reached by walking up from it.
        QWidget *controller = fromTabBar ? bar.viewControllers().at(2)->topViewController() : &outside;
        QVariantMap vue;
        // An invalid variant leaves the key out, which keeps "no tab" distinct from "empty tab",
        // where the key is present with empty text.
        if (tab.isValid())
            vue.insert(QStringLiteral("tab"), tab);
        Answers answered;
        QNMWBVantorGoAppWorkbenchApi api;
        api.extCallApiWithParams(call(event, vue, controller), answered.handler());
        // Runs whatever the API has queued, so late effects are counted, including unwanted ones
        // in the rows that expect none.
        QCoreApplication::processEvents();

        QCOMPARE(bar.selectedIndex(), selected);
        QCOMPARE(QNMWBVantorPort::shared().closeAllCount(), closed);
        QCOMPARE(answered.values.size(), answers);
        // Guarded because the list is empty in the rows that expect no answer, and first() needs
        // an element.
        if (answers)
            QCOMPARE(answered.values.first().toInt(), 1);
    }

    // The number 1 and the text "1" are both accepted. Every other row expects neither an opened
    // address nor an answer, so the page's call simply stays open.
    void openExternalApps_data()
    {
        QTest::addColumn<QVariant>("openObj");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<int>("opened");

        QTest::newRow("number") << QVariant(1) << true << QVariantList{true} << 1;
        QTest::newRow("text") << QVariant(QStringLiteral("1")) << true << QVariantList{true} << 1;
        QTest::newRow("not installed") << QVariant(1) << false << QVariantList() << 0;
        QTest::newRow("other app") << QVariant(2) << true << QVariantList() << 0;
        QTest::newRow("missing") << QVariant() << true << QVariantList() << 0;
        // A list holding 1 is not unwrapped to its element; it counts as an unsupported value.
        QTest::newRow("list") << QVariant(QVariantList{1}) << true << QVariantList() << 0;
    }

    void openExternalApps()
    {
        QFETCH(QVariant, openObj);
        QFETCH(bool, installed);
        QFETCH(QVariantList, answers);
        QFETCH(int, opened);

        QList<QUrl> openedUrls;
        // The first function says whether an address can be opened, the second opens it and
        // reports success. With installed false the second must not be reached, which the opened
        // count of 0 checks.
        QNMWBVantorOpenExternalAppsApi::setUrlOpener(
            {[installed](const QUrl &) { return installed; },
             [&openedUrls](const QUrl &url, std::function<void(bool)> done) {
                 openedUrls.append(url);
                 // Reports success straight away; this true is what the accepted rows expect back
                 // as the page's answer.
                 done(true);
             }});
        QVariantMap vue;
        if (openObj.isValid())
            vue.insert(QStringLiteral("openObj"), openObj);
        Answers answered;
        QNMWBVantorOpenExternalAppsApi api;
        api.extCallApiWithParams(call(QStringLiteral("openExternalApps"), vue), answered.handler());
        QCoreApplication::processEvents();
        // The opener refers to openedUrls and must not outlive this function. Clearing it ahead of
        // the comparisons holds even when one of them fails and returns.
        QNMWBVantorOpenExternalAppsApi::setUrlOpener({});

        QCOMPARE(answered.values, answers);
        QCOMPARE(openedUrls.size(), opened);
        if (opened)
            QCOMPARE(openedUrls.first(), QUrl(QStringLiteral("weixin://")));
    }

    void openWeChatMiniProgramAnswersTheLaunchResponse()
    {
        QStringList launched;
        QNMWBVantorOpenWeChatMiniProgramApi::setLauncher(
            [&launched](const QString &userName, const QString &path, int type, const QString &extMsg,
                        const QVariantMap &extDic, std::function<void(const QString &)> finish) {
                launched << userName << path << QString::number(type) << extMsg;
                // A failure here returns from the lambda alone, so finish is not called and the
                // comparison of answers below fails as well.
                QVERIFY(extDic.isEmpty());
                finish(QStringLiteral("{\"errCode\":0}"));
            });
        Answers answered;
        QNMWBVantorOpenWeChatMiniProgramApi api;
        api.extCallApiWithParams(call(QStringLiteral("openWeChatMiniProgram"),
                                      {{QStringLiteral("appId"), QStringLiteral("gh_1")},
                                       {QStringLiteral("pagePath"), QStringLiteral("pages/a")}}),
                                 answered.handler());
        QNMWBVantorOpenWeChatMiniProgramApi::setLauncher({});
        // Each launch appends four strings, so this comparison also proves there was exactly one
        // launch. The type arrives as 0 and the extra message is empty.
        QCOMPARE(launched, (QStringList{QStringLiteral("gh_1"), QStringLiteral("pages/a"), QStringLiteral("0"), QString()}));
        QCOMPARE(answered.values, QVariantList{QStringLiteral("{\"errCode\":0}")});

        // No messaging platform: nothing opens and the page's call stays unanswered.
        api.extCallApiWithParams(call(QStringLiteral("openWeChatMiniProgram"), {}), answered.handler());
        // The same Answers object already holds the reply to the first call, so a size still at 1
        // means the second call added nothing.
        QCOMPARE(answered.values.size(), 1);
    }

    // A page of another mini program (none, or one claiming nothing) is refused with the
    // answer it can read, and nothing switches, closes, opens or launches.
    void otherAppsAreRefused_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("appKey");
        // Three events with two app keys each give six rows; the event is part of the row name to
        // keep the names distinct.
        for (const char *event : {"goAppWorkbench", "openExternalApps", "openWeChatMiniProgram"}) {
            QTest::addRow("%s, other app", event) << event << "shopApp";
            QTest::addRow("%s, no app", event) << event << "";
        }
    }
    void otherAppsAreRefused()
    {
        QFETCH(QString, event);
        QFETCH(QString, appKey);
        QNMWBVantorPort::shared().reset();
        QNMergeTabBarController bar;
        bar.setSelectedIndex(2);
        int opened = 0;
        int launched = 0;
        QNMWBVantorOpenExternalAppsApi::setUrlOpener({[](const QUrl &) { return true; },
                                                      [&opened](const QUrl &, std::function<void(bool)> done) {
                                                          ++opened;
                                                          done(true);
                                                      }});
        QNMWBVantorOpenWeChatMiniProgramApi::setLauncher(
            [&launched](const QString &, const QString &, int, const QString &, const QVariantMap &,
                        std::function<void(const QString &)> finish) {
                ++launched;
                finish(QStringLiteral("{\"errCode\":0}"));
            });
        // Carries a valid argument for all three APIs at once, and the controller passed below
        // sits inside a tab bar. The app key is therefore the one thing left that can cause the
        // refusal.
        const QVariantMap vue{{QStringLiteral("tab"), QStringLiteral("apps")}, {QStringLiteral("openObj"), 1},
                              {QStringLiteral("appId"), QStringLiteral("gh_1")}};
        const QVariantMap params = call(event, vue, bar.viewControllers().at(2)->topViewController(), appKey);
        Answers answered;
        // Each API object is a temporary that is gone at the end of its statement, before the
        // pending events are processed.
        if (event == QLatin1String("goAppWorkbench"))
            QNMWBVantorGoAppWorkbenchApi().extCallApiWithParams(params, answered.handler());
        else if (event == QLatin1String("openExternalApps"))
            QNMWBVantorOpenExternalAppsApi().extCallApiWithParams(params, answered.handler());
        else
            QNMWBVantorOpenWeChatMiniProgramApi().extCallApiWithParams(params, answered.handler());
        QCoreApplication::processEvents();
        QNMWBVantorOpenExternalAppsApi::setUrlOpener({});
        QNMWBVantorOpenWeChatMiniProgramApi::setLauncher({});

        // Refusal is answered exactly once and as an error, unlike an unsupported argument from
        // the workbench's own app, which gets no answer.
        QCOMPARE(answered.errors.size(), 1);
        QCOMPARE(answered.errors.first().toMap().value(QStringLiteral("errmsg")).toString(), QStringLiteral("无权调用该接口"));
        QCOMPARE(bar.selectedIndex(), 2);
        QCOMPARE(QNMWBVantorPort::shared().closeAllCount(), 0);
        QCOMPARE(opened, 0);
        QCOMPARE(launched, 0);
    }

    // With the shared layer's and this module's registrations, every row of the containers'
    // extension tables makes an API.
    void everyExtensionTableRowMakesAnApi()
    {
        QNContainerExtensionApis::registerClasses();
        const QVariantList rows = QNContainerExtensionApis::extensionApiTables();
        // Without this check an empty table would pass, since the loop would have nothing to
        // verify.
        QVERIFY(!rows.isEmpty());
        QStringList keys;
        for (const QVariant &row : rows) {
            const QString className = row.toMap().value(QStringLiteral("apiClassName")).toString();
            // The registry hands over a raw pointer that is owned here, so each object is deleted
            // at the end of its round. The null check comes before protocolOf, and a failure
            // prints the class name.
            std::unique_ptr<QObject> api(QNClassRegistry::instance().create(className));
            QVERIFY2(api && QNContainerExtensionApis::protocolOf(api.get()), qPrintable(className));
            keys.append(row.toMap().value(QStringLiteral("apiKey")).toString());
        }
        // A repeated key shrinks the list: five rows with four distinct keys would compare 4 with
        // 5 and fail.
        keys.removeDuplicates();
        QCOMPARE(keys.size(), rows.size()); // one API per name
    }

    void routeJump_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("paramsJson");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("opened");

        QTest::newRow("known") << "page://mwb/scan" << "{\"code\":\"A1\"}" << "true" << 1;
        // Parameters that are not valid JSON do not stop the jump; the route is still found and
        // opened once.
        QTest::newRow("known, broken params") << "page://mwb/scan" << "{code" << "true" << 1;
        QTest::newRow("unknown") << "page://mwb/none" << QString() << "false" << 0;
        QTest::newRow("quote in url") << "page://mwb/x\", \"routeFind\" : \"true" << QString() << "false" << 0;
    }

    void routeJump()
    {
        QFETCH(QString, url);
        QFETCH(QString, paramsJson);
        QFETCH(QString, found);
        QFETCH(int, opened);

        auto &router = PZAppConfigRouter::sharedInstance();
        auto item = PZAppConfigRouterItemModel::create();
        item->virtualUrl = QStringLiteral("page://mwb/scan");
        item->realUrl = QStringLiteral("tavelo://QNMergeWorkBench/QNMWBScanController");
        router.routerModel().setRouterList({item});
        // The route list is put in by hand, so the flag that configuration is present is set by
        // hand too.
        router.hasConfigInfo = true;
        QList<QVariantMap> pushed;
        // Stands in for the page push and records the parameters the route was opened with. It
        // captures a local list, hence the reset to nullptr before the comparisons.
        router.registerOrginPushBlock = [&pushed](quint64, const PZAppConfigRouterItemPtr &routed) {
            pushed.append(routed->useParams);
        };

        // The mini-app pages reach it the way the container does: through the extension table's
        // row, by class name.
        QString apiKey;
        // The loop counts matches instead of stopping at the first, so a class listed twice is
        // caught by the comparison with 1.
        int rows = 0;
        for (const QVariant &row : QNContainerExtensionApis::extensionApiTables()) {
            if (row.toMap().value(QStringLiteral("apiClassName")).toString() != QLatin1String("QNMergeWorkBenchRouterJumpApi"))
                continue;
            ++rows;
            apiKey = row.toMap().value(QStringLiteral("apiKey")).toString();
        }
        QCOMPARE(rows, 1);
        QVERIFY(!apiKey.isEmpty());
        // This pointer stays the owner; the protocol pointer taken from it is used for the call
        // below and never deleted separately.
        std::unique_ptr<QObject> api(QNClassRegistry::instance().create(QStringLiteral("QNMergeWorkBenchRouterJumpApi")));
        PZMiniAppApiProtocol *protocol = QNContainerExtensionApis::protocolOf(api.get());
        QVERIFY(protocol);

        Answers answered;
        protocol->extCallApiWithParams(call(apiKey, {{QStringLiteral("url"), url}, {QStringLiteral("paramsJson"), paramsJson}}),
                                       answered.handler());
        QCoreApplication::processEvents();
        router.registerOrginPushBlock = nullptr;

        QCOMPARE(answered.values.size(), 1);
        QJsonParseError error;
        // The answer is JSON text, not a map, so it is parsed strictly. The error check matters
        // because a failed parse would otherwise just look like an empty object.
        const QJsonObject answer = QJsonDocument::fromJson(answered.values.first().toString().toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(answer.size(), 2);
        QCOMPARE(answer.value(QStringLiteral("routeUrl")).toString(), url);
        QCOMPARE(answer.value(QStringLiteral("routeFind")).toString(), found);
        QCOMPARE(pushed.size(), opened);
        // Testing opened first keeps first() off an empty list. The broken parameters start with
        // {c, not {", so the code value is checked for the well-formed row alone.
        if (opened && paramsJson.startsWith(QLatin1String("{\"")))
            QCOMPARE(pushed.first().value(QStringLiteral("code")).toString(), QStringLiteral("A1"));
    }
};

QN_TEST_MAIN(tst_QNMWBExtension)
#include "tst_QNMWBExtension.moc"
