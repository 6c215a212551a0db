// The BI web page SDK without a web engine: the page address, the environment, and how a
// bridge message finds its operation (a closed set: registered names and built-ins only).

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "PZBIGoBackAPI.h"
#include "PZBILoading.h"
#include "PZDataBIAPI.h"
#include "PZDataBIBridge.h"
#include "PZDataBIConfig.h"
#include "PZDataBISDK.h"
#include "PZDataBIWebController.h"
#include "QNActivityIndicatorView.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QUrlQuery>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {
// An operation the app registers; remembers what it was called with.
class RecordingAPI : public QObject, public PZDataBIAPIProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZDataBIAPIProtocol)
public:
    // Static because the test never holds an instance: the SDK is given only the class name.
    // init() empties the list before every row.
    static inline QList<QVariantMap> calls;
    // Keeps the parameters and never calls the completion handler, so no test here may wait for a
    // completion.
    void callApiWithParams(const QVariantMap &params, CompletionHandler) override { calls.append(params); }
};

// Registered in the class registry under the name the old lookup would have built for "evil".
class PZBIEvilAPI : public QObject, public PZDataBIAPIProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZDataBIAPIProtocol)
public:
    // Has to stay 0 in every dispatch row; any other value means a class name was derived from the
    // event text.
    static inline int calls = 0;
    void callApiWithParams(const QVariantMap &, CompletionHandler) override { ++calls; }
};

// A registered class that is no bridge operation.
class NotAnAPI : public QObject
{
    Q_OBJECT
};
} // namespace

// Addresses and class registrations are set once, while init() restores the environment, the
// registered operations and the recorded calls before every row. The tests then enter at different
// depths: the address builder, the operation lookup in PZDataBIAPI, the bridge in front of it, and
// the page and loading indicator. They all share the PZDataBIConfig singleton, so whatever a test
// registers would reach the next one without that reset.
class tst_PZDataBISDK : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Three distinct addresses let a test tell which environment was picked. The reserved
        // .invalid domain never resolves, so nothing here can reach a real server.
        PZDataBIConfig::setBaseAddresses(QStringLiteral("https://bi-test.example.invalid/menu"),
                                         QStringLiteral("https://bi-pre.example.invalid/menu"),
                                         QStringLiteral("https://bi.example.invalid/menu"));
        auto &registry = QNClassRegistry::instance();
        // All three must be in the class registry for the negative rows to mean something:
        // PZBIEvilAPI could be found if a name were built from "evil", and NotAnAPI is found but
        // does not implement the operation interface.
        registry.registerClass<RecordingAPI>();
        registry.registerClass<PZBIEvilAPI>();
        registry.registerClass<NotAnAPI>();
    }

    void init()
    {
        PZDataBISDK::initSDKWithEnvType(0);
        // The table belongs to the process-wide configuration; a "record" entry left by one row
        // would make another row's unregistered event run.
        PZDataBIConfig::sharedInstance().extensionApiDic().clear();
        RecordingAPI::calls.clear();
        PZBIEvilAPI::calls = 0;
    }

    // Negative and zero values use the first address, 1 the second, and both 2 and 3 the third. A
    // value outside these, such as 5, changes nothing.
    void environment_data()
    {
        QTest::addColumn<int>("env");
        QTest::addColumn<QString>("base");
        QTest::newRow("development") << -1 << "https://bi-test.example.invalid/menu";
        QTest::newRow("pre-release") << 1 << "https://bi-pre.example.invalid/menu";
        QTest::newRow("release") << 2 << "https://bi.example.invalid/menu";
        QTest::newRow("ad hoc") << 3 << "https://bi.example.invalid/menu";
        QTest::newRow("unknown keeps the previous") << 5 << "https://bi-pre.example.invalid/menu";
    }

    void environment()
    {
        QFETCH(int, env);
        // Gives the unknown row a defined previous state: 1 selects the pre-release address, and
        // the following 5 must leave it in place.
        PZDataBISDK::initSDKWithEnvType(1);
        PZDataBISDK::initSDKWithEnvType(env);
        QTEST(PZDataBIConfig::sharedInstance().webBaseUrl, "base");
        QCOMPARE(PZDataBISDK::getSDKVersion(), QStringLiteral("1.0.2"));
    }

    void pageAddress()
    {
        const QUrl plain = PZDataBISDK::pageUrlWithToken(QStringLiteral("tok"), QStringLiteral("p1"),
                                                         QStringLiteral("s2"), {});
        QCOMPARE(plain.toString(), QStringLiteral("https://bi-test.example.invalid/menu/p1/s2?token=tok"));

        // The extra parameters travel as one query value, extraParam, holding Base64 of their JSON
        // text. The number checks that a value other than a string survives the round trip.
        const QVariantMap extra{{QStringLiteral("from"), QStringLiteral("workbench")}, {QStringLiteral("n"), 1}};
        const QUrl withExtra = PZDataBISDK::pageUrlWithToken(QStringLiteral("tok"), QStringLiteral("p1"),
                                                             QStringLiteral("s2"), extra);
        const QUrlQuery query(withExtra);
        // Percent-encoding is undone before the Base64 step, since "+", "/" and "=" may be escaped
        // inside a query.
        const QByteArray json = QByteArray::fromBase64(
            query.queryItemValue(QStringLiteral("extraParam"), QUrl::FullyDecoded).toLatin1());
        // The number may come back from JSON as another numeric type than int; QVariant compares
        // numbers by value, so the maps still match.
        QCOMPARE(QJsonDocument::fromJson(json).object().toVariantMap(), extra);
        QVERIFY(json.contains('\n')); // pretty-printed
    }

    void addressPartsCannotChangeTheAddress()
    {
        // Hostile parts stay inside their own segment or value.
        const QUrl url = PZDataBISDK::pageUrlWithToken(QStringLiteral("a+b&admin=1"), QStringLiteral("../x"),
                                                       QStringLiteral("s/2?q#f"), {{QStringLiteral("k"), QStringLiteral("±")}});
        QVERIFY(url.isValid());
        QCOMPARE(url.host(), QStringLiteral("bi-test.example.invalid"));
        const QUrlQuery query(url);
        // The "&" must stay inside the token's value, otherwise "admin=1" would become a parameter
        // of its own. The "+" must also come back as a plus and not as a space.
        QCOMPARE(query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded), QStringLiteral("a+b&admin=1"));
        QVERIFY(!query.hasQueryItem(QStringLiteral("admin")));
        QVERIFY(url.fragment().isEmpty());
        // Compared in encoded form, where an escaped slash can be told from a separator: "../x"
        // becomes the single segment "..%2Fx", so it cannot climb out of "/menu".
        QCOMPARE(url.path(QUrl::FullyEncoded), QStringLiteral("/menu/..%2Fx/s%2F2%3Fq%23f"));
    }

    void openPageMakesItCurrent()
    {
        // The page is never pushed onto a stack, so the test owns it and deletes it.
        std::unique_ptr<PZDataBIWebController> page(
            PZDataBISDK::openPageWithToken(QStringLiteral("tok"), QStringLiteral("p"), QStringLiteral("s"), {}));
        QCOMPARE(PZDataBIConfig::sharedInstance().webController.data(), page.get());
        QVERIFY(page->url.endsWith(QStringLiteral("/menu/p/s?token=tok")));
        // Opening only prepares the controller. The web view is not created until the view is
        // loaded, which lets this test run without an engine.
        QVERIFY(!page->hasWebView());
    }

    // The SDK's two diagnostic lines go to standard error each time, the app's debug log on or
    // off, and never carry the session's token.
    void diagnosticLinesGoToStandardError()
    {
        // Switches the app's debug category off, so the lines captured below cannot have come
        // through it.
        QLoggingCategory::setFilterRules(QStringLiteral("qn.debug=false"));
        QTemporaryFile capture;
        QVERIFY(capture.open());
        // Text still buffered from earlier must go to the real standard error before the
        // descriptor is redirected.
        std::fflush(stderr);
        // Keeps a duplicate of the original descriptor so that it can be put back after the
        // capture.
        const int saved = ::dup(STDERR_FILENO);
        QVERIFY(saved >= 0);
        ::dup2(capture.handle(), STDERR_FILENO);
        // Opening a page writes the first of the two lines, the one with the request address.
        std::unique_ptr<PZDataBIWebController> page(PZDataBISDK::openPageWithToken(
            QStringLiteral("secret-session-77"), QStringLiteral("p"), QStringLiteral("s"), {}));
        PZDataBIConfig::writeDiagnostic(
            QStringLiteral("webView加载失败---Could not load https://bi.example.invalid/menu/p/s?token=secret-session-77"));
        // Pushes buffered output into the file while the redirection still holds; after the
        // restore it would land on the real standard error and be missing from the capture.
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        QLoggingCategory::setFilterRules(QString());
        // The redirected descriptor shares its offset with the file, which now stands at the end
        // of the written text, so reading has to start over from 0.
        capture.seek(0);
        const QString written = QString::fromUtf8(capture.readAll());
        // One header for each diagnostic: the request address from opening the page and the load
        // failure written directly.
        QCOMPARE(written.count(QStringLiteral("=====BISDK版本1.0.2日志输出=====\n")), 2);
        QVERIFY2(written.contains(QStringLiteral("=====\n请求url=")), qPrintable(written));
        QVERIFY(written.contains(QStringLiteral("=====\nwebView加载失败---Could not load")));
        QVERIFY2(!written.contains(QStringLiteral("secret-session-77")), qPrintable(written));
        QVERIFY(written.contains(QStringLiteral("token=***")));
    }

    // "ran" is the value the lookup returns and "recorded" the number of calls that reached
    // RecordingAPI.
    void dispatch_data()
    {
        QTest::addColumn<QVariantList>("registrations");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("ran");
        QTest::addColumn<int>("recorded");
        const QVariantMap recording{{"apiKey", "record"}, {"apiClassName", "RecordingAPI"}};
        QTest::newRow("registered") << QVariantList{recording} << "record" << true << 1;
        // The second entry reuses the key "record", so the lookup ends at NotAnAPI. Nothing runs,
        // and the first registration is not used as a fallback.
        QTest::newRow("later registration replaces")
            << QVariantList{recording, QVariantMap{{"apiKey", "record"}, {"apiClassName", "NotAnAPI"}}} << "record"
            << false << 0;
        QTest::newRow("class not in the registry") << QVariantList{QVariantMap{{"apiKey", "x"}, {"apiClassName", "Nope"}}}
                                                   << "x" << false << 0;
        QTest::newRow("unknown event") << QVariantList{recording} << "other" << false << 0;
        QTest::newRow("no class name is built from the event") << QVariantList{} << "evil" << false << 0;
        // Event names are matched exactly: "goBack" is built in, "GoBack" is unknown. This differs
        // from the bridge's channel name, where letter case does not matter.
        QTest::newRow("nor from a built-in's other spelling") << QVariantList{} << "GoBack" << false << 0;
        QTest::newRow("empty event") << QVariantList{recording} << "" << false << 0;
    }

    void dispatch()
    {
        QFETCH(QVariantList, registrations);
        QFETCH(QString, event);
        PZDataBISDK::registerAPIs(registrations);
        // The result and the recorded calls are checked separately, so a lookup that claims
        // success without running the operation fails as well.
        QTEST(PZDataBIAPI::didRecieveHybridApiWithApi(event, {{QStringLiteral("a"), 1}}, {}), "ran");
        QTEST(int(RecordingAPI::calls.size()), "recorded");
        QCOMPARE(PZBIEvilAPI::calls, 0);
    }

    void bridgeMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<bool>("hasParams");
        const QJsonObject object{{"eventType", "record"}, {"params", QJsonObject{{"a", 1}}}};
        const QString text = QString::fromUtf8(QJsonDocument(object).toJson());
        QTest::newRow("object body") << "dispatchWebEvent" << QJsonValue(object) << 1 << true;
        QTest::newRow("JSON text body") << "dispatchWebEvent" << QJsonValue(text) << 1 << true;
        QTest::newRow("name in other letter case") << "DISPATCHwebEVENT" << QJsonValue(object) << 1 << true;
        // The operation still runs when "params" is a string, but it receives neither the values
        // nor the controller.
        QTest::newRow("params not an object")
            << "dispatchWebEvent" << QJsonValue(QJsonObject{{"eventType", "record"}, {"params", "x"}}) << 1 << false;
        QTest::newRow("other name") << "finishWebView" << QJsonValue(object) << 0 << false;
        // Text that does not parse and a body that is not an object are dropped without running
        // anything.
        QTest::newRow("text that is no JSON") << "dispatchWebEvent" << QJsonValue("{broken") << 0 << false;
        QTest::newRow("array body") << "dispatchWebEvent" << QJsonValue(QJsonArray{1}) << 0 << false;
    }

    void bridgeMessages()
    {
        QFETCH(QString, name);
        QFETCH(QJsonValue, body);
        QFETCH(bool, hasParams);
        // Registered for every row, so a row that expects 0 calls fails on its name or body and
        // not for want of an operation.
        PZDataBISDK::registerAPI(QStringLiteral("record"), QStringLiteral("RecordingAPI"));
        PZDataBIWebController page;
        PZDataBIConfig::sharedInstance().webController = &page;
        // Hands the message straight to the bridge, so neither a web view nor a loaded document is
        // involved.
        PZDataBIBridge().onReceiveJSMessage(name, body);
        QTEST(int(RecordingAPI::calls.size()), "recorded");
        if (RecordingAPI::calls.isEmpty())
            return;
        const QVariantMap params = RecordingAPI::calls.first();
        QCOMPARE(params.value(QStringLiteral("a")).toInt(), hasParams ? 1 : 0);
        // The bridge adds the current page to the parameters under "webController", but only when
        // the message carried a parameter object.
        QCOMPARE(params.value(QStringLiteral("webController")).value<QObject *>(), hasParams ? &page : nullptr);
    }

    // The page was never loaded and so has no history; goBack has to pop it from the stack. The
    // call passes no parameters, but opening the page has already made it the current one.
    void goBackOnTheFirstDocumentPops()
    {
        QNNavigationViewController nav(new QWidget());
        auto *page = PZDataBISDK::openPageWithToken(QStringLiteral("t"), QStringLiteral("p"), QStringLiteral("s"), {});
        nav.pushViewController(page, false);
        QCOMPARE(nav.viewControllers().size(), 2);
        QVERIFY(PZDataBIAPI::didRecieveHybridApiWithApi(QStringLiteral("goBack"), {}, {}));
        QTRY_COMPARE(nav.viewControllers().size(), 1);
    }

    // The loading indicator: a turning white spinner on a black bezel at 0.9, faded in over
    // its show; one at a time.
    void loadingIndicator()
    {
        QWidget window;
        window.resize(375, 812);
        window.show();
        QApplication::setActiveWindow(&window);
        // Sampled before the indicator appears, as the reference for the blending check further
        // down.
        const QColor behind = window.grab().toImage().pixelColor(window.rect().center());
        // With the clock in manual mode the fade moves only when advance() is called, so the
        // opacity can be checked at exact moments.
        PZAnimationClock::setManual(true);
        PZBILoading::showLoading();
        QWidget *bezel = PZBILoading::indicator();
        QVERIFY(bezel);
        QCOMPARE(bezel->parentWidget(), &window);
        auto *spinner = bezel->findChild<QNActivityIndicatorView *>();
        QVERIFY(spinner);
        QVERIFY(spinner->isAnimating());
        QVERIFY(spinner->isVisible());
        QCOMPARE(spinner->color(), QColor(Qt::white));
        QVERIFY(bezel->findChildren<QLabel *>().isEmpty()); // no still glyph
        auto opacity = [bezel] {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(bezel->graphicsEffect());
            // No effect on the widget means it is drawn fully opaque, so that case counts as 1.0.
            return effect ? effect->opacity() : 1.0;
        };
        QCOMPARE(opacity(), 0.0);
        PZAnimationClock::advance(0.075);
        // After 0.075 of 0.3 seconds a linear fade would be at 0.25; the expected 0.129 shows that
        // it starts slowly.
        QVERIFY2(qAbs(opacity() - 0.129) < 0.01, qPrintable(QString::number(opacity())));
        PZAnimationClock::advance(0.225);
        QTRY_COMPARE(opacity(), 1.0);
        PZAnimationClock::setManual(false);
        // The bezel: black at 0.9 over the window where the spinner does not draw.
        const QColor seen = window.grab().toImage().pixelColor(bezel->geometry().topLeft() + QPoint(40, 8));
        // Black at 0.9 lets a tenth of the background through: a red value of 240 would become 24.
        // The tolerance of 2 absorbs rounding.
        QVERIFY2(qAbs(seen.red() - behind.red() * 0.1) <= 2, qPrintable(seen.name()));
        const int turned = spinner->step();
        // Compares the step with an earlier reading to show that the spinner really turns once the
        // clock runs by itself again.
        QTRY_VERIFY(spinner->step() > turned);
        // The earlier bezel and spinner pointers must not be used after this call, since the
        // indicator they belong to is about to be deleted.
        PZBILoading::showLoading(); // a second replaces the first
        QCOMPARE(window.findChildren<QNActivityIndicatorView *>().size(), 2); // the first is going
        // The replaced indicator is deleted from the event loop, so the count drops to 1 only
        // while polling.
        QTRY_COMPARE(window.findChildren<QNActivityIndicatorView *>().size(), 1);
        PZBILoading::hideLoading();
        QVERIFY(!PZBILoading::isShowing());
    }
};

QN_TEST_MAIN(tst_PZDataBISDK)
#include "tst_PZDataBISDK.moc"
