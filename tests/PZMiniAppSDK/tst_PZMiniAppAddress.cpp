// Page addresses, page paths and the path-to-app table of the SDK entry, and the answer script
// the bridge writes back into a page.

#include "PZFileManager.h"
#include "PZMiniAppApi.h"
#include "PZMiniAppDispatch.h"
#include "PZMiniAppGlobal.h"
#include "PZMiniAppPaths.h"
#include "QNTestMain.h"

#include <QTest>

#include <cmath>
#include <limits>

// A test API that answers the parameters it was handed.
class PZEchoParamsTestApi : public PZMiniAppApi
{
    Q_OBJECT
public:
    // Completes synchronously, before returning, with the received map as the answer's value and
    // an invalid QVariant as its second argument. dispatchParses depends on that: it reads its
    // local answer straight after the dispatch call, without running the event loop.
    void callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler) override
    {
        PZMiniAppApi::callApiWithParams(params, completionHandler);
        completionHandler(params, QVariant());
    }
};

// Works from tables: Qt Test runs each slot once per row of the _data function with the same name,
// and QFETCH reads the columns by name and type, so a column and its QFETCH must change together.
class tst_PZMiniAppAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The key lives in the process-wide global, so it holds for every test here.
        // dispatchParses expects it in the answer and pagePathsStayInThePackage expects it as the
        // folder name.
        PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey = QStringLiteral("QNMergeWorkBench");
        // The registered name must equal what builtInClassName makes of the call name:
        // "echoParamsTest" gets its first letter raised, then "PZ" before and "Api" after, which
        // gives "PZEchoParamsTestApi".
        PZMiniAppDispatch::registerBuiltIn(QStringLiteral("PZEchoParamsTestApi"), [] { return new PZEchoParamsTestApi; });
    }

    // The dispatch hands the API the page's parameters parsed, and the calling app as the SDK's
    // own: a page cannot name another app to pass the in-house check of the extension APIs.
    void dispatchParses_data()
    {
        // A QVariant rather than a QString, because one row passes a number where text is
        // expected.
        QTest::addColumn<QVariant>("paramsString");
        QTest::addColumn<bool>("hasVue");
        QTest::newRow("object") << QVariant(QStringLiteral("{\"a\":1}")) << true;
        // Valid JSON, but the top level has to be an object to become a parameter map, so this row
        // ends like the unparsable ones.
        QTest::newRow("array") << QVariant(QStringLiteral("[1]")) << false;
        QTest::newRow("not json") << QVariant(QStringLiteral("oops")) << false;
        QTest::newRow("not text") << QVariant(5) << false;
    }
    void dispatchParses()
    {
        QFETCH(QVariant, paramsString);
        QFETCH(bool, hasVue);
        QVariantMap answer;
        QObject owner;
        // The page also sends a vueParams map of its own, {b: 2}. Rows whose text does not parse
        // must end without any vueParams, so this shows that the sent map does not survive in
        // place of the parsed one.
        const bool ran = PZMiniAppDispatch::didRecieveHybridApiWithApi(
            QStringLiteral("echoParamsTest"),
            {{QStringLiteral("paramsString"), paramsString}, {QStringLiteral("appKey"), QStringLiteral("forged")},
             {QStringLiteral("vueParams"), QVariantMap{{QStringLiteral("b"), 2}}}},
            &owner, [&answer](const QVariant &value, const QVariant &) { answer = value.toMap(); });
        QVERIFY(ran);
        QCOMPARE(answer.value(QStringLiteral("appKey")).toString(), QStringLiteral("QNMergeWorkBench"));
        QCOMPARE(answer.contains(QStringLiteral("vueParams")), hasVue);
        if (hasVue)
            QCOMPARE(answer.value(QStringLiteral("vueParams")).toMap().value(QStringLiteral("a")).toInt(), 1);
        // A name that no API answers runs nothing.
        QVERIFY(!PZMiniAppDispatch::didRecieveHybridApiWithApi(QStringLiteral("echo.paramsTest"), {}, &owner, {}));
    }

    // The address is cut and searched as plain text, not parsed as a URL; several rows hold
    // results that a URL parser would not give.
    void addressIsSplitAsText_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hasParameters");
        QTest::addColumn<QString>("name");
        QTest::newRow("no question mark") << "pz://payment/index" << "payment/index" << false << "";
        QTest::newRow("json object") << "pz://payment/index?parameter={\"name\":\"a\"}" << "payment/index" << true << "a";
        // The text falls into three pieces at the question marks; the second holds the parameters
        // and the trailing "x" is dropped, so the JSON still parses.
        QTest::newRow("second mark cuts") << "pz://p/i?parameter={\"name\":\"a\"}?x" << "p/i" << true << "a";
        // Unparsable parameters do not spoil the path: it is still returned, only the map is
        // missing.
        QTest::newRow("not json") << "pz://p/i?parameter=oops" << "p/i" << false << "";
        QTest::newRow("removed in the middle") << "pz://a/pz://b?parameter={\"name\":\"xparameter=y\"}" << "a/b" << true << "xy";
        QTest::newRow("no percent decoding") << "pz://p/i?parameter={\"name\":\"%20\"}" << "p/i" << true << "%20";
    }
    void addressIsSplitAsText()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        QFETCH(bool, hasParameters);
        QFETCH(QString, name);
        const PZMiniAppPaths::Address parsed = PZMiniAppPaths::parseAddress(address);
        QCOMPARE(parsed.path, path);
        // Missing parameters are an empty optional, which differs from an empty map; the name is
        // compared just for rows that have a map.
        QCOMPARE(parsed.parameters.has_value(), hasParameters);
        if (parsed.parameters)
            QCOMPARE(parsed.parameters->value(QStringLiteral("name")).toString(), name);
    }

    void pagePathsStayInThePackage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file"); // below the app folder; empty: refused
        QTest::newRow("folder and name") << "pages/index/index" << "pages/index/index.html";
        QTest::newRow("name only") << "index" << "index.html";
        // Resolved, this would climb out: "pages/.." is the app folder itself, and the second ".."
        // is the folder above it. Any such piece refuses the whole path instead of being
        // normalised.
        QTest::newRow("parent piece") << "pages/../../secret" << "";
        QTest::newRow("leading parent") << "../index" << "";
        QTest::newRow("absolute") << "/etc/passwd" << "";
        // The backslash and the drive letter below count as path syntax on Windows, so both are
        // refused even though neither contains a "..".
        QTest::newRow("backslash") << "pages\\index" << "";
        QTest::newRow("empty piece") << "pages//index" << "";
        QTest::newRow("drive") << "C:/index" << "";
        QTest::newRow("empty") << "" << "";
    }
    void pagePathsStayInThePackage()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        // A refusal is an empty string. An accepted path gets the app's folder in front and
        // ".html" behind, so "index" ends as ".../PZMiniApp/QNMergeWorkBench/index.html".
        const QString expected = file.isEmpty()
            ? QString()
            : PZFileManager::documentsPath() + QStringLiteral("/PZMiniApp/QNMergeWorkBench/") + file;
        QCOMPARE(PZFileManager::pageFilePath(path), expected);
    }

    void pathTableNamesThePaymentApp()
    {
        QCOMPARE(PZMiniAppPaths::appKeysForPaths({QStringLiteral("other/index")}), QStringList());
        // Unknown paths add nothing and repeated ones are not merged: of three paths "x" drops
        // out, and the two payment paths give the same key twice.
        QCOMPARE(PZMiniAppPaths::appKeysForPaths({QStringLiteral("payment/index"), QStringLiteral("x"),
                                                  QStringLiteral("payment/index")}),
                 QStringList({QStringLiteral("PluginPaymentManagement"), QStringLiteral("PluginPaymentManagement")}));
    }

    void apiNamesBecomeClassNames_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("className");
        QTest::newRow("lower first") << "chooseAlbumPhoto" << "PZChooseAlbumPhotoApi";
        QTest::newRow("upper first") << "ChooseAlbumPhoto" << "PZChooseAlbumPhotoApi";
        // Only the first letter changes, so the point stays in the result. No C++ class can bear
        // such a name, which fits dispatchParses, where "echo.paramsTest" runs nothing.
        QTest::newRow("point kept") << "choose.albumPhoto" << "PZChoose.albumPhotoApi";
        // Empty stays empty instead of turning into "PZApi".
        QTest::newRow("empty") << "" << "";
    }
    void apiNamesBecomeClassNames()
    {
        QFETCH(QString, api);
        QFETCH(QString, className);
        QCOMPARE(PZMiniAppDispatch::builtInClassName(api), className);
    }

    void callbackIdsAreWholeNumbers_data()
    {
        QTest::addColumn<QVariant>("callbackId");
        QTest::addColumn<QString>("text"); // empty: refused
        // A whole double is written without a decimal part, 7.0 as "7", since the id goes into the
        // script as text.
        QTest::newRow("number") << QVariant(7.0) << "7";
        QTest::newRow("number text") << QVariant(QStringLiteral("12")) << "12";
        QTest::newRow("fraction") << QVariant(1.5) << "";
        QTest::newRow("script") << QVariant(QStringLiteral("alert(1)")) << "";
        QTest::newRow("negative text") << QVariant(QStringLiteral("-1")) << "";
        QTest::newRow("absent") << QVariant() << "";
        // Far above the 64-bit integer limit of about 9.2e18. Such a double has no fraction, so a
        // check for wholeness alone would let it through, and converting it to an integer is
        // undefined in C++.
        QTest::newRow("number past a whole id") << QVariant(7.77778e23) << "";
        QTest::newRow("negative number") << QVariant(-3.0) << "";
        // NaN makes every ordered comparison false, so a range check has to be phrased so that a
        // false comparison refuses.
        QTest::newRow("not a number") << QVariant(std::nan("")) << "";
        QTest::newRow("infinity") << QVariant(std::numeric_limits<double>::infinity()) << "";
    }
    void callbackIdsAreWholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, callbackId);
        const std::optional<QString> id = PZMiniAppDispatch::callbackIdText(callbackId);
        QCOMPARE(id.value_or(QString()), text);
    }

    void answersAreWrittenAsJson_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("script");
        // Text that is itself JSON goes in unquoted, so the page's handler receives an object and
        // not a string.
        QTest::newRow("json text") << QVariant(QStringLiteral("{\"click\":\"left\"}"))
                                   << "ServiceJSBridge.invokeCallbackHandler(3,{\"click\":\"left\"})";
        QTest::newRow("none") << QVariant() << "ServiceJSBridge.invokeCallbackHandler(3,null)";
        QTest::newRow("empty map") << QVariant(QVariantMap()) << "ServiceJSBridge.invokeCallbackHandler(3,{})";
        // Text that is no JSON becomes a JSON string literal. Its inner quotes are escaped, so the
        // whole text remains one argument of the call and cannot end it early.
        QTest::newRow("plain text quoted") << QVariant(QStringLiteral("a\");alert(1);(\""))
                                           << "ServiceJSBridge.invokeCallbackHandler(3,\"a\\\");alert(1);(\\\"\")";
    }
    void answersAreWrittenAsJson()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, script);
        QCOMPARE(PZMiniAppDispatch::answerScript(QStringLiteral("3"), answer).value_or(QString()), script);
    }
};

// The .moc include belongs after the classes: both Q_OBJECT classes are declared in this .cpp, so
// their generated code needs the full definitions above it.
QN_TEST_MAIN(tst_PZMiniAppAddress)
#include "tst_PZMiniAppAddress.moc"
