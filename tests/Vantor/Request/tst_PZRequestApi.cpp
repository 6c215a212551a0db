// A mini program's own requests against the sandbox gateway's echo, inside the domain list the
// container's server gives: methods, data as query or body, headers, escapes kept, answers of
// each status and content type, cookies; addresses outside the list refused before anything is
// sent; a task aborted by its tag; the header listener's one event.

#include "QNTestMain.h"
#include "PZPApiHandlers.h"
#include "PZPAppConfig.h"
#include "PZPLog.h"
#include "PZPAppApi.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPAppletSDK.h"
#include "PZPStringCategory.h"
#include "PZRequestApi.h"
#include "SandboxGateway.h"
#include "PZPTestApiStage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <algorithm>

// Requests go through the stage to the container's request API and on to a local gateway, which
// records what reached it; the page's answers are collected in the stage in order. A finished
// request leaves two answers, the outcome first and the completion second, so cases wait for two
// and read index 0. Refusals are answered inside the call itself and are checked without waiting.
// The gateway must run before the app starts, since its address is the app's whole domain list,
// and init() clears answers and request state between cases.
class tst_PZRequestApi : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    QStringList m_events;

    void call(const QString &api, const QJsonObject &vueParams) { m_stage.call(api, vueParams); }
    // An index without an answer gives an empty object, so a missing answer shows up as a failed
    // comparison.
    QJsonObject answer(int index) const { return m_stage.answers().value(index); }
    QJsonObject body(int index) const { return answer(index).value(QStringLiteral("body")).toObject(); }
    // The route may bring its own query: "slow?ms=20000" becomes the base address followed by
    // "/miniDomain/slow?ms=20000".
    QString echoUrl(const QString &route = QStringLiteral("echo")) const { return m_stage.gateway().baseUrl() + QStringLiteral("/miniDomain/") + route; }

private Q_SLOTS:
    void initTestCase()
    {
        PZPApiHandlers::registerClasses();
        // The order matters: the container is registered with the running gateway, and the domain
        // list is fetched for an app that has already started.
        QVERIFY(m_stage.startGateway());
        PZPTestApiStage::registerContainer(m_stage.gateway());
        m_stage.startApp(QStringLiteral("reportApp"), QStringLiteral("10001"), PZPTestApiStage::Folders::Kept);
        // The domains as the container's server names them for the app: the gateway's own.
        QVERIFY(PZPTestApiStage::fetchDomainList(QStringLiteral("reportApp")));
        // The list holds exactly one entry, scheme, host and port together, which the refusal
        // cases rely on.
        QCOMPARE(PZPAppGlobal::sharedPZPAppGlobal().domainList.value(QStringLiteral("reportApp"))[QStringLiteral("requestDomain")].toArray(),
                 QJsonArray{m_stage.gateway().baseUrl()});
    }

    void init()
    {
        m_stage.clearAnswers();
        m_events.clear();
        // Keeps request state, such as a header listener still waiting, from reaching the next
        // case.
        PZRequestApis::resetForTesting();
    }

    void cleanupTestCase()
    {
        PZRequestApis::resetForTesting();
        PZPAppManager::sharedManager().resetForTesting();
        PZPAppletSDK::resetForTesting();
    }

    // What the echo saw of each request, and what the page got back.
    void echo_data()
    {
        // An empty method or data leaves that parameter out of the call. Data is written as JSON
        // text, so quotes around it make a string and braces an object; query is the object the
        // echo parses from the address.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("sentMethod");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("sentBody");
        QTest::newRow("default get") << "" << "" << "" << "GET" << "{}" << "";
        QTest::newRow("POST") << "POST" << "" << R"({"a":1})" << "POST" << "{}" << R"({"a":1})";
        // The method is matched without regard to case and sent in capitals.
        QTest::newRow("post") << "post" << "" << R"({"a":1})" << "POST" << "{}" << R"({"a":1})";
        // A string is sent as it is, without the JSON quotes an encoder would put around it.
        QTest::newRow("put") << "put" << "" << R"("plain text")" << "PUT" << "{}" << "plain text";
        QTest::newRow("delete") << "DELETE" << "" << "" << "DELETE" << "{}" << "";
        // A method outside the supported ones does not fail; the request goes out as GET.
        QTest::newRow("patch sends get") << "patch" << "" << "" << "GET" << "{}" << "";
        // The whole object is appended as compact JSON. It contains no "=", so the echo reads
        // {"a":1} as one name with an empty value.
        QTest::newRow("get: an object is the query") << "get" << "" << R"({"a":1})" << "GET" << "{\"{\\\"a\\\":1}\":\"\"}" << "";
        // The address already has a query, so the text is added to it as a further pair and x=1
        // survives.
        QTest::newRow("get: text after the query") << "get" << "?x=1" << R"("y=2")" << "GET" << R"({"x":"1","y":"2"})" << "";
        // Existing escapes must not be escaped again: a%20b would turn into a%2520b, and the echo
        // would read back "a%20b" instead of "a b".
        QTest::newRow("escapes kept") << "get" << "?q=a%20b&r=%25" << "" << "GET" << R"({"q":"a b","r":"%"})" << "";
        QTest::newRow("spaces escaped once") << "get" << "?q=a b" << "" << "GET" << R"({"q":"a b"})" << "";
    }
    void echo()
    {
        QFETCH(QString, method);
        QFETCH(QString, suffix);
        QFETCH(QString, data);
        QFETCH(QString, sentMethod);
        QFETCH(QString, query);
        QFETCH(QString, sentBody);
        // A header value may be a number; 5 has to arrive as the text "5". The echo lists header
        // names in lower case, so they are looked up that way below.
        QJsonObject params{{QStringLiteral("url"), echoUrl() + suffix},
                           {QStringLiteral("header"), QJsonObject{{QStringLiteral("X-Number"), 5}, {QStringLiteral("X-Text"), QStringLiteral("t")}}}};
        if (!method.isEmpty())
            params.insert(QStringLiteral("method"), method);
        // The value is parsed inside an array because a JSON document is rooted in an array or an
        // object: "plain text" becomes ["plain text"], and element 0 is the bare string.
        if (!data.isEmpty())
            params.insert(QStringLiteral("data"), QJsonDocument::fromJson(QStringLiteral("[%1]").arg(data).toUtf8()).array().at(0));
        call(QStringLiteral("request"), params);
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(answer(0).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        const QJsonObject page = body(0);
        QCOMPARE(page.value(QStringLiteral("errMsg")).toString(), QStringLiteral("request:ok"));
        QCOMPARE(page.value(QStringLiteral("statusCode")).toInt(), 200);
        // The cookies field repeats the Set-Cookie header's text with its attributes, not just the
        // name and value.
        QCOMPARE(page.value(QStringLiteral("cookies")).toString(), QStringLiteral("pzp_echo=1; Path=/"));
        QVERIFY(page.value(QStringLiteral("header")).toObject().contains(QStringLiteral("Set-Cookie")));
        QVERIFY(page.value(QStringLiteral("profile")).toObject().value(QStringLiteral("fetchStart")).toDouble() > 0);
        // From here on the checks look at what the gateway received; those above look at what the
        // container gave the page.
        const QJsonObject echo = page.value(QStringLiteral("data")).toObject();
        QCOMPARE(echo.value(QStringLiteral("method")).toString(), sentMethod);
        QCOMPARE(echo.value(QStringLiteral("query")).toObject(), QJsonDocument::fromJson(query.toUtf8()).object());
        QCOMPARE(echo.value(QStringLiteral("body")).toString(), sentBody);
        const QJsonObject headers = echo.value(QStringLiteral("headers")).toObject();
        QCOMPARE(headers.value(QStringLiteral("x-number")).toString(), QStringLiteral("5"));
        QCOMPARE(headers.value(QStringLiteral("x-text")).toString(), QStringLiteral("t"));
        // No row sets a content type, so this is the container's default, sent even with a GET
        // that has no body.
        QCOMPARE(headers.value(QStringLiteral("content-type")).toString(), QStringLiteral("application/json"));
    }

    // Status and content type decide between success and "request: failed".
    void outcomes_data()
    {
        // The route's query tells the gateway which content type and body to answer with. For
        // failing rows the status and data columns are placeholders that are not compared.
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("dataType");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("data");
        QTest::newRow("201") << "status/201" << "json" << true << 201 << R"({"status":201})";
        QTest::newRow("404") << "status/404" << "json" << false << 0 << "";
        QTest::newRow("500") << "status/500" << "json" << false << 0 << "";
        QTest::newRow("json with charset") << "type?type=application/json&charset=utf-8&body=[1,2]" << "json" << true << 200 << "[1,2]";
        // An accepted type whose body does not parse as JSON is still a success; the page gets
        // null for the data.
        QTest::newRow("image/png") << "type?type=image/png&body=png" << "json" << true << 200 << "null";
        QTest::newRow("empty body is null") << "type?type=text/plain" << "JSON" << true << 200 << "null";
        // 7 is valid JSON but neither an object nor an array, so it counts as no data.
        QTest::newRow("a number is no object") << "type?type=application/json&body=7" << "json" << true << 200 << "null";
        // The content type alone can turn an answer into a failure.
        QTest::newRow("unlisted type") << "type?type=application/pdf&body=x" << "json" << false << 0 << "";
        // {} would parse, but a dataType other than json skips the parsing, so the data is null
        // here too.
        QTest::newRow("not json: raw body gives null") << "type?type=text/plain&body={}" << "text" << true << 200 << "null";
    }
    void outcomes()
    {
        QFETCH(QString, route);
        QFETCH(QString, dataType);
        QFETCH(bool, succeeds);
        QFETCH(int, status);
        QFETCH(QString, data);
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl(route)}, {QStringLiteral("dataType"), dataType}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(answer(0).value(QStringLiteral("tag")).toString(), succeeds ? QStringLiteral("success") : QStringLiteral("fail"));
        if (!succeeds) {
            // The failure body has this one key and no status, so the page cannot tell a 404 from
            // a 500 or from a refused content type.
            QCOMPARE(body(0), QJsonObject({{QStringLiteral("errMsg"), QStringLiteral("request: failed")}}));
            return;
        }
        QCOMPARE(body(0).value(QStringLiteral("statusCode")).toInt(), status);
        // The array wrapping lets "null" and "[1,2]" be compared as values. A missing "data" key
        // would be undefined, which differs from null, so the key has to be there.
        QCOMPARE(body(0).value(QStringLiteral("data")), QJsonDocument::fromJson(QStringLiteral("[%1]").arg(data).toUtf8()).array().at(0));
    }

    // Nothing leaves for an address outside the list; the answer names the refusal.
    void refusedAddresses_data()
    {
        // %1 is replaced with the gateway's host and port. Each address thus mentions the listed
        // gateway somewhere without leading to it, and a search for the listed text would wrongly
        // let it through.
        QTest::addColumn<QString>("url");
        QTest::newRow("outside host, listed host in the query") << "https://evil.example/?x=%1";
        QTest::newRow("file") << "file:///etc/passwd?%1";
        // The host starts with the listed one's characters but is a different host, so hosts must
        // be compared whole.
        QTest::newRow("listed host as a prefix") << "http://127.0.0.1.evil.example/%1";
        // The host is the same and the port is not; the port belongs to the match.
        QTest::newRow("another port") << "http://127.0.0.1:1/miniDomain/echo?%1";
        QTest::newRow("ftp") << "ftp://127.0.0.1/%1";
        QTest::newRow("user info") << "http://%1@evil.example/";
        QTest::newRow("no address") << "not an address %1";
    }
    void refusedAddresses()
    {
        QFETCH(QString, url);
        m_stage.gateway().clearReceived();
        call(QStringLiteral("request"), {{QStringLiteral("url"), url.arg(m_stage.gateway().baseUrl().mid(7))}});
        // The refusal has already been answered when call() returns, so there is no wait here.
        QCOMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(answer(0).value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
        // "request:fail " followed by a reason marks a refusal before sending; a request that was
        // sent and failed says "request: failed".
        QVERIFY2(body(0).value(QStringLiteral("errMsg")).toString().startsWith(QLatin1String("request:fail ")), qPrintable(m_stage.answerTexts().value(0)));
        QCOMPARE(m_stage.gateway().received().size(), 0);
    }

    void missingUrl()
    {
        call(QStringLiteral("request"), {{QStringLiteral("method"), QStringLiteral("get")}});
        // The missing parameter is reported under its JavaScript type name. The comparison covers
        // the whole body, so the closing semicolon counts.
        QCOMPARE(body(0), QJsonObject({{QStringLiteral("errMsg"), QStringLiteral("request:fail parameter error: parameter.url should be String instead of Undefined;")}}));
    }

    // An abort by tag ends the slow request with its own failure; the abort itself answers
    // with no result.
    void abortByTag_data()
    {
        QTest::addColumn<QString>("api");
        QTest::newRow("abort") << "requestTask.abort";
        // This call is expected to end the tagged request just as the abort does, so both rows
        // share one body.
        QTest::newRow("off headers received") << "requestTask.offHeadersReceived";
    }
    void abortByTag()
    {
        QFETCH(QString, api);
        // The gateway holds this answer back for 20 seconds, longer than the checks wait, so an
        // answer seen here comes from the abort.
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl(QStringLiteral("slow?ms=20000"))}, {QStringLiteral("requestTag"), QStringLiteral("t1")}});
        // The abort must meet a request that is already under way, and one that has not been
        // answered yet.
        QTRY_VERIFY(!m_stage.gateway().received().isEmpty());
        QCOMPARE(m_stage.answerTexts().size(), 0);
        call(api, {{QStringLiteral("requestTag"), QStringLiteral("t1")}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 3);
        // The abort's own empty answer, and the request's failure and completion.
        QStringList outcome = m_stage.answerTexts();
        // The order of the three answers is left open: the single empty one is counted and
        // removed, and the first of the rest is the request's failure.
        QCOMPARE(outcome.count(QString()), 1);
        outcome.removeAll(QString());
        const QJsonObject failure = PZPTestApiStage::json(outcome.value(0));
        QCOMPARE(failure.value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
        QCOMPARE(failure.value(QStringLiteral("body")).toObject(), QJsonObject({{QStringLiteral("errMsg"), QStringLiteral("request: failed")}}));
        // An unknown tag cancels nothing and is still answered.
        const qsizetype answered = m_stage.answerTexts().size();
        call(api, {{QStringLiteral("requestTag"), QStringLiteral("nobody")}});
        // The answer comes within the call, and exactly one is added, so no other request was
        // ended by it.
        QCOMPARE(m_stage.answerTexts().size(), answered + 1);
    }

    // Only the latest listener gets the header fields of the next request to finish, once.
    void headersListener()
    {
        QStringList first;
        QStringList second;
        // Both lists register for the same event in turn; the second registration replaces the
        // first, which therefore stays empty.
        for (QStringList *events : {&first, &second}) {
            QVariantMap params{{QStringLiteral("paramsString"), QStringLiteral("{}")}};
            // Registering directly with the API gives each listener its own callback, so events do
            // not mix with the answers the stage collects.
            PZPAppApi::didRecieveHybridApi(QStringLiteral("requestTask.onHeadersReceived"), params,
                                           [events](const QVariant &result, const QVariant &) { events->append(result.toString()); });
        }
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl()}, {QStringLiteral("requestTag"), QStringLiteral("h")}});
        QTRY_COMPARE(second.size(), 1);
        QVERIFY(first.isEmpty());
        const QJsonObject event = QJsonDocument::fromJson(second.first().toUtf8()).object();
        QCOMPARE(event.keys(), QStringList{QStringLiteral("header")});
        QCOMPARE(event[QStringLiteral("header")][QStringLiteral("Set-Cookie")].toString(), QStringLiteral("pzp_echo=1; Path=/"));
        m_stage.clearAnswers();
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl()}});
        // Waiting for the second request to finish first gives a stray event time to arrive before
        // the count is checked.
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(second.size(), 1);

        // A request without "requestTag" names no task: the listener gets {}.
        QStringList third;
        QVariantMap params{{QStringLiteral("paramsString"), QStringLiteral("{}")}};
        PZPAppApi::didRecieveHybridApi(QStringLiteral("requestTask.onHeadersReceived"), params,
                                       [&third](const QVariant &result, const QVariant &) { third.append(result.toString()); });
        m_stage.clearAnswers();
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl()}});
        QTRY_COMPARE(third.size(), 1);
        // The listener is still called once for the untagged request, but the header object is
        // empty although the echo did send header fields.
        QCOMPARE(third.first(), QStringLiteral("{\"header\":{}}"));
    }

    // The domain list is the calling page's own mini program's, not the one on screen's.
    void domainsOfTheCallingPage()
    {
        PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
        global.domainList.insert(QStringLiteral("coveredApp"), QJsonObject{{QStringLiteral("requestDomain"), QJsonArray{QStringLiteral("https://covered.example")}}});
        QWidget page;
        // This property on the page widget names the mini program whose list applies.
        page.setProperty("pzpAppId", QStringLiteral("coveredApp"));
        m_stage.setPage(&page);
        // The guard also runs when a check fails and returns early. It is declared after the page,
        // so it is destroyed first and the stage lets go of the page before the widget ends.
        const auto restore = qScopeGuard([this] {
            m_stage.setPage(nullptr);
            PZPAppGlobal::sharedPZPAppGlobal().domainList.remove(QStringLiteral("coveredApp"));
        });
        // "reportApp" is on screen and lists the gateway; the calling page's app does not.
        m_stage.gateway().clearReceived();
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl()}});
        // The app on screen would have allowed this address, so a refusal shows that the calling
        // page's list was used.
        QCOMPARE(answer(0).value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
        QCOMPARE(m_stage.gateway().received().size(), 0);
        // Its own list is the one that counts.
        global.domainList.insert(QStringLiteral("coveredApp"), QJsonObject{{QStringLiteral("requestDomain"), QJsonArray{m_stage.gateway().baseUrl()}}});
        m_stage.clearAnswers();
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl()}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(answer(0).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        // A page whose mini program has no list reaches nothing.
        page.setProperty("pzpAppId", QStringLiteral("unlistedApp"));
        m_stage.clearAnswers();
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl()}});
        // A missing list counts as an empty one and refuses everything; it does not lift the
        // restriction.
        QCOMPARE(answer(0).value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
    }

    // The timing profile: every key of the table, whole milliseconds; no "peerIP" or "port",
    // which this platform's client cannot tell.
    void timingProfile()
    {
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl()}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        const QJsonObject profile = body(0).value(QStringLiteral("profile")).toObject();
        QStringList keys{QStringLiteral("fetchStart"), QStringLiteral("domainLookupStart"), QStringLiteral("domainLookupEnd"),
                         QStringLiteral("connectStart"), QStringLiteral("connectEnd"), QStringLiteral("SSLconnectionStart"),
                         QStringLiteral("SSLconnectionEnd"), QStringLiteral("requestStart"), QStringLiteral("requestEnd"),
                         QStringLiteral("responseStart"), QStringLiteral("responseEnd"), QStringLiteral("socketReused"),
                         QStringLiteral("sendBytesCount"), QStringLiteral("receivedBytedCount"), QStringLiteral("estimate_nettype"),
                         QStringLiteral("throughputKbps")};
        QStringList present = profile.keys();
        // QJsonObject returns its keys sorted, so the expected ones are sorted too. Comparing the
        // full lists catches extra keys as well as missing ones.
        std::sort(keys.begin(), keys.end());
        QCOMPARE(present, keys);
        // Times are in whole milliseconds and a local answer may take less than one, so equal
        // values are accepted.
        QVERIFY(profile.value(QStringLiteral("responseEnd")).toDouble() >= profile.value(QStringLiteral("responseStart")).toDouble());
        QVERIFY(profile.value(QStringLiteral("responseStart")).toDouble() >= profile.value(QStringLiteral("fetchStart")).toDouble());
        QVERIFY(profile.value(QStringLiteral("receivedBytedCount")).toInt() > 0);
    }

    // The log: the answer line with the call's address, status, answer and "data" and the
    // header fields' names only; a failure its own line.
    void logLines()
    {
        QString written;
        PZPAppConfig::sharedConfig().setEnableLog(true);
        // The sink writes into a local string, so the guard below must remove it before that
        // string is destroyed, even after a failed check. It also turns the shared log switch off
        // again.
        PZPLog::setSinkForTesting([&written](const QByteArray &text) { written += QString::fromUtf8(text); });
        const auto restore = qScopeGuard([] {
            PZPLog::setSinkForTesting({});
            PZPAppConfig::sharedConfig().setEnableLog(false);
        });
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl()},
                                         {QStringLiteral("method"), QStringLiteral("POST")},
                                         {QStringLiteral("data"), QJsonObject{{QStringLiteral("day"), QStringLiteral("today")}}},
                                         {QStringLiteral("header"), QJsonObject{{QStringLiteral("X-Secret"), QStringLiteral("abc123")}}}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        // The first lines have a fixed order: the status, then the address as called, then the
        // answer.
        QVERIFY2(written.contains(QStringLiteral("收到响应：200\n接口名：%1\n返回值：").arg(echoUrl())), qPrintable(written));
        QVERIFY(written.contains(QStringLiteral("\n请求参数：{\"day\":\"today\"}\n请求头：")));
        // The header line names the fields but not their values (the echo's own answer above
        // may repeat them: that is the server's text).
        const QString headerLine = written.mid(written.indexOf(QStringLiteral("请求头："))).section(QLatin1Char('\n'), 0, 0);
        // headerLine ends at the first line break after the label, so a field name in another line
        // of the log cannot satisfy this check.
        QVERIFY2(headerLine.contains(QLatin1String("X-Secret")), qPrintable(headerLine));
        QVERIFY(!headerLine.contains(QLatin1String("abc123")));

        // Both the log text and the answers are emptied, so the checks below see just the failing
        // request.
        written.clear();
        m_stage.clearAnswers();
        call(QStringLiteral("request"), {{QStringLiteral("url"), echoUrl(QStringLiteral("status/500"))}, {QStringLiteral("data"), QStringLiteral("q=1")}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QVERIFY2(written.contains(QStringLiteral("\n收到失败的响应 ")), qPrintable(written));
        // contains() leaves open what follows the address, as this request has no method and so
        // goes out as GET with its data in the query.
        QVERIFY(written.contains(QStringLiteral("\n请求接口：%1").arg(echoUrl(QStringLiteral("status/500")))));
        // Text data is logged without quotes, while the object above was logged as compact JSON.
        QVERIFY(written.contains(QStringLiteral(",请求参数：q=1")));
    }
};

QN_TEST_MAIN(tst_PZRequestApi)
#include "tst_PZRequestApi.moc"
