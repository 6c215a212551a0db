// The dispatch of bridge calls: handler class names by the name rule, the host's extension
// table before it, the parameters a handler receives, the answer forms of asynchronous and
// synchronous handlers, and the conversions of answers into the page's script.

#include "QNTestMain.h"
#include "PZMiniAppApiProtocol.h"
#include "PZPAppApi.h"
#include "PZPStringCategory.h"
#include "QNClassRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSize>
#include <QTest>

#include <utility>

// Handlers a test page calls: each answers with what it was given, as its kind answers.
class PZDispatchProbeApi : public PZPAppApi
{
    Q_OBJECT
public:
    // Q_INVOKABLE exposes the constructor to the meta-object system, which can then create the
    // class without knowing its type.
    Q_INVOKABLE PZDispatchProbeApi() = default;
    // Static because the dispatch creates the handler: the test holds no instance beforehand and
    // reads the result here afterwards.
    static QVariantMap lastParams;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override
    {
        // The base runs first, since vueParams(), success() and fail() below work on the call it
        // was given. The completion handler is moved into it and must not be used here afterwards.
        PZPAppApi::callApiWithParams(params, std::move(completionHandler));
        lastParams = params;
        // The page chooses the outcome: {"fail":true} takes the failing branch, {} the other one.
        if (vueParams().value(QStringLiteral("fail")).toBool())
            fail()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("dispatchProbe:fail no")}});
        else
            success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("dispatchProbe:ok")}});
    }
};
QVariantMap PZDispatchProbeApi::lastParams;

// Adds nothing but its name: dispatchProbeSync leads here, and the inherited body then answers in
// the synchronous form. Its errMsg therefore still says dispatchProbe.
class PZDispatchProbeSyncApi : public PZDispatchProbeApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDispatchProbeSyncApi() = default;
};

// Answers with the body it is handed, as success or failure.
class PZDispatchEchoApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDispatchEchoApi() = default;
    // The test sets body and fails before it dispatches. They outlast the call, so a test that
    // sets them has to set both.
    static QVariant body;
    static bool fails;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override
    {
        PZPAppApi::callApiWithParams(params, std::move(completionHandler));
        if (fails)
            fail()(body);
        else
            success()(body);
    }
};
QVariant PZDispatchEchoApi::body;
bool PZDispatchEchoApi::fails = false;

// Answers later: holds itself until then.
class PZDispatchLaterApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZDispatchLaterApi() = default;
    // A QPointer turns null when the handler is destroyed, which is how the test sees the end of
    // its life.
    static QPointer<PZDispatchLaterApi> running;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override
    {
        PZPAppApi::callApiWithParams(params, std::move(completionHandler));
        // Without the hold the object would go with the deferred deletes of its turn, before
        // finish() could answer.
        holdUntilReleased();
        running = this;
    }
    void finish()
    {
        // The answer comes before release(), because after that the object is free to go.
        success()(QVariantMap{{QStringLiteral("errMsg"), QStringLiteral("dispatchLater:ok")}});
        release();
    }
};
QPointer<PZDispatchLaterApi> PZDispatchLaterApi::running;

// Says it may serve call after call. Answers what it was given (its page's parameters and the
// app that called) unless told to keep quiet, keeps the answer block of its latest call for the
// test to try later, and calls itself once more from within a call when told to.
class PZDispatchReusedApi : public PZPAppApi
{
    Q_OBJECT
    Q_CLASSINFO("PZPReusable", "true")
public:
    Q_INVOKABLE PZDispatchReusedApi() = default;
    // The three statics carry results out of the handler: the latest answer block, the answers of
    // the nested call and the object that served it. They keep their values between tests, so
    // reuseRules resets the last two itself.
    static AnswerBlock kept;
    static QStringList innerAnswers;
    // Used for null checks and pointer comparison, not dereferenced, since the object may be gone
    // by then.
    static QObject *inner;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override
    {
        PZPAppApi::callApiWithParams(params, std::move(completionHandler));
        // A local copy, so the values read below stay those of this call even after the nested
        // dispatch.
        const QVariantMap page = vueParams();
        // The block of the call before, tried while this one is served.
        const AnswerBlock before = std::exchange(kept, success());
        // On the very first call there is no block before, hence the test for an empty one. The
        // "late" body is a marker: if the old block still worked, it would show up among the
        // collected answers.
        if (page.value(QStringLiteral("late")).toBool() && before)
            before(QVariantMap{{QStringLiteral("late"), true}});
        // Leaves after the block was stored but without an answer, which is the unanswered call
        // that reuseRules needs.
        if (page.value(QStringLiteral("quiet")).toBool())
            return;
        // The value of "inner" is already an object, not JSON text, and goes on as paramsString in
        // that form. With {"inner":{"n":1}} the nested call gets {"n":1}, which has no "inner", so
        // the nesting ends after one level.
        if (page.contains(QStringLiteral("inner"))) {
            QVariantMap again{{QStringLiteral("paramsString"), page.value(QStringLiteral("inner"))},
                              {QStringLiteral("appKey"), QStringLiteral("innerApp")}};
            // Runs while this object is still serving the outer call, so the dispatch has to find
            // another object for it.
            inner = PZPAppApi::didRecieveHybridApi(QStringLiteral("dispatchReused"), again, [](const QVariant &result, const QVariant &) {
                innerAnswers.append(result.toString());
            });
        }
        // Reads the calling app after the nested call, so an app left over from that call would
        // show in the outer answer.
        success()(QVariantMap{{QStringLiteral("app"), callerAppId().value_or(QStringLiteral("(host)"))}, {QStringLiteral("params"), page}});
    }
};
PZPAppApi::AnswerBlock PZDispatchReusedApi::kept;
QStringList PZDispatchReusedApi::innerAnswers;
QObject *PZDispatchReusedApi::inner = nullptr;

// Keeps no call state of its own either, but does not say so itself: one object per call.
class PZDispatchReusedHeirApi : public PZDispatchReusedApi
{
    Q_OBJECT
public:
    // Qt's class info lookup also searches base classes, so the PZPReusable mark can be seen from
    // here by inheritance. reuseRules expects that it does not count.
    Q_INVOKABLE PZDispatchReusedHeirApi() = default;
};

// A host's handler: it implements the protocol and does not derive from PZPAppApi, so it has no
// success or fail blocks and calls the completion handler directly.
class QNDispatchTestExtension : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE QNDispatchTestExtension() = default;
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override
    {
        // Gives back the page's "answer" value, or true when the page sent none; the true reaches
        // the page as the text "1", without tag and body.
        completionHandler(params.value(QStringLiteral("vueParams")).toMap().value(QStringLiteral("answer"), true), QVariant());
    }
};

// A class of the right name that is no handler: it must never run for a page.
class PZDispatchStrangerApi : public QObject
{
    Q_OBJECT
public:
    // Registered and named by the rule, so dispatchStranger does find it; what must stop the call
    // is its type.
    Q_INVOKABLE PZDispatchStrangerApi() = default;
};

// Tests the dispatch from outside: probe handlers are registered by class name, a call goes in
// through didRecieveHybridApi, and the texts a page would get are compared. Most tests collect
// them in m_answers through dispatch(); those that need the raw result or an id for each callback
// bring their own lambda.
class tst_PZPAppApi : public QObject
{
    Q_OBJECT

    QStringList m_answers;

    // Returns the object that serves the call, or null when none does. The map is taken by value,
    // so callers can pass a braced list. The callback keeps `this`, so a late answer still lands
    // in m_answers.
    QObject *dispatch(const QString &api, QVariantMap params)
    {
        return PZPAppApi::didRecieveHybridApi(api, params, [this](const QVariant &result, const QVariant &) {
            // Turned into text as for a page, so that answers of different types, such as a
            // boolean, compare as strings.
            m_answers.append(PZPStringCategory::pzp_converStringFromResponse(result));
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // An unregistered class is not found by the dispatch, so a new probe needs its line here
        // before a test can call it.
        auto &registry = QNClassRegistry::instance();
        registry.registerClass<PZDispatchProbeApi>();
        registry.registerClass<PZDispatchProbeSyncApi>();
        registry.registerClass<PZDispatchLaterApi>();
        registry.registerClass<PZDispatchEchoApi>();
        registry.registerClass<QNDispatchTestExtension>();
        registry.registerClass<PZDispatchStrangerApi>();
        registry.registerClass<PZDispatchReusedApi>();
        registry.registerClass<PZDispatchReusedHeirApi>();
    }

    // Qt Test calls this before each test function and again before each data row.
    void init()
    {
        m_answers.clear();
        // Has to be empty at the start, because the extension test takes an empty map as proof
        // that the probe did not run.
        PZDispatchProbeApi::lastParams.clear();
        // Drops the mapping of dispatchProbe set by the extension test, which would otherwise take
        // the probe's calls in later tests.
        PZPAppApi::setExtensionApiDic({});
    }

    void classNames_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("className");
        // The plain rule: raise the first letter, put PZ before and Api after.
        QTest::newRow("plain") << "setClipboardData" << "PZSetClipboardDataApi";
        QTest::newRow("synchronous") << "getStorageSync" << "PZGetStorageSyncApi";
        QTest::newRow("one dot") << "fileSystemManager.truncate" << "PZFileSystemManagerTruncateApi";
        QTest::newRow("one dot, synchronous") << "fileSystemManager.truncateSync" << "PZFileSystemManagerTruncateSyncApi";
        // Traced: "a" becomes "A", the first dot goes and "bc" becomes "Bc", the second dot goes
        // and "de" stays as it is. Together that is ABcde, and so PZABcdeApi.
        QTest::newRow("two dots: only the first raises") << "a.bc.de" << "PZABcdeApi";
        QTest::newRow("already upper case") << "FileSystemManager.readFile" << "PZFileSystemManagerReadFileApi";
        QTest::newRow("no dot, same class") << "fileSystemManagerReadFile" << "PZFileSystemManagerReadFileApi";
        // A first character that has no upper case form is kept, and the name is still built.
        QTest::newRow("first character no letter") << "_x" << "PZ_xApi";
        // An empty class name means there is no handler. Both an empty API and one with nothing
        // after the dot give it, not a bare "PZApi".
        QTest::newRow("empty") << "" << "";
        QTest::newRow("dot last") << "share." << "";
    }
    void classNames()
    {
        QFETCH(QString, api);
        QFETCH(QString, className);
        QCOMPARE(PZPAppApi::handlerClassName(api), className);
    }

    // What the page receives for each kind of handler and outcome.
    void answerForms_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<bool>("fails");
        // The whole answers in order. An asynchronous handler gives two, its outcome and then
        // "complete" with the same body; a synchronous one gives a single answer.
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("asynchronous success") << "dispatchProbe" << false
            << QStringList{"{\"body\":{\"errMsg\":\"dispatchProbe:ok\"},\"tag\":\"success\"}",
                           "{\"body\":{\"errMsg\":\"dispatchProbe:ok\"},\"tag\":\"complete\"}"};
        QTest::newRow("asynchronous failure") << "dispatchProbe" << true
            << QStringList{"{\"body\":{\"errMsg\":\"dispatchProbe:fail no\"},\"tag\":\"fail\"}",
                           "{\"body\":{\"errMsg\":\"dispatchProbe:fail no\"},\"tag\":\"complete\"}"};
        QTest::newRow("synchronous success") << "dispatchProbeSync" << false
            << QStringList{"{\"body\":{\"errMsg\":\"dispatchProbe:ok\"},\"tag\":\"success\"}"};
        // A synchronous failure is not marked by its tag: the errMsg is dropped and the page sees
        // an empty body under "success".
        QTest::newRow("synchronous failure: success, empty body") << "dispatchProbeSync" << true
            << QStringList{"{\"body\":\"\",\"tag\":\"success\"}"};
    }
    void answerForms()
    {
        QFETCH(QString, api);
        QFETCH(bool, fails);
        QFETCH(QStringList, answers);
        // The probe reads the flag from the page's parameters, so the same row data drives both
        // the asynchronous and the synchronous class.
        QVariantMap params{{QStringLiteral("event"), api},
                           {QStringLiteral("paramsString"), fails ? QStringLiteral("{\"fail\":true}") : QStringLiteral("{}")}};
        QVERIFY(dispatch(api, params));
        QCOMPARE(m_answers, answers);
    }

    // The answer texts are what a JSON document of {"tag", "body"} writes, whatever the body:
    // texts with every kind of character, numbers, nesting, and values JSON cannot carry.
    void answerTexts_data()
    {
        // Rows give just the body; the expected text is computed in the test, so a new kind of
        // value needs one line here.
        QTest::addColumn<QVariant>("body");
        QTest::newRow("plain text") << QVariant(QStringLiteral("setStorage:ok"));
        // A null QString and an empty one are different in Qt but both are the text "" in JSON.
        QTest::newRow("empty and null texts") << QVariant(QVariantMap{{QStringLiteral("a"), QString()}, {QStringLiteral("b"), QStringLiteral("")}});
        // JSON requires escapes for quotes, backslashes and characters below 0x20. The slash and
        // 0x7f need none, so they show whether too much is escaped.
        QTest::newRow("escapes") << QVariant(QStringLiteral("q\"b\\s/\b\f\n\r\t") + QChar(0x01) + QChar(0x1f) + QChar(0x7f));
        QTest::newRow("unicode") << QVariant(QStringLiteral("价格 é") + QChar(0x2028) + QChar(0xfeff));
        QTest::newRow("surrogate pair") << QVariant(QString::fromUtf8("\xf0\x9f\x98\x80 smile"));
        // Half of a surrogate pair has no valid UTF-8 form, so the answer must hold whatever Qt's
        // own writer puts in its place.
        QTest::newRow("lone surrogate") << QVariant(QString(QChar(0xd800)) + QStringLiteral("x"));
        // Sorted by character code, capitals come first and "_" (0x5f) precedes "a" (0x61): B, a_,
        // aa, b, é.
        QTest::newRow("keys sorted as JSON sorts") << QVariant(QVariantMap{{QStringLiteral("b"), 1}, {QStringLiteral("aa"), 2}, {QStringLiteral("B"), 3},
                                                                          {QStringLiteral("é"), 4}, {QStringLiteral("a_"), true}});
        QTest::newRow("escaped key") << QVariant(QVariantMap{{QStringLiteral("k\"\n"), false}});
        // Limits of number types: 9007199254740993 is 2^53 + 1, which a double cannot hold
        // exactly, and 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit integer.
        QTest::newRow("whole numbers") << QVariant(QVariantList{0, -1, qlonglong(9007199254740993LL), uint(4294967295U), qulonglong(18446744073709551615ULL)});
        // NaN and infinity have no JSON number form. The last value is a float, a different
        // QVariant type from the doubles before it.
        QTest::newRow("reals") << QVariant(QVariantList{1.5, 1.0, 1e20, -0.0, 3.14159265358979, qQNaN(), qInf(), 1.5f});
        QTest::newRow("nested") << QVariant(QVariantMap{{QStringLiteral("list"), QVariantList{QVariantMap{{QStringLiteral("x"), QStringList{"a", "b"}}}, QVariant()}},
                                                        {QStringLiteral("empty"), QVariantMap()}, {QStringLiteral("none"), QVariantList()}});
        QTest::newRow("null") << QVariant();
        QTest::newRow("text list") << QVariant(QStringList{QStringLiteral("a\tb"), QString()});
        QTest::newRow("JSON cannot carry: no body") << QVariant(QByteArray("x"));
        // A value of an unsupported type deep in a body must come out as Qt's conversion has it,
        // without disturbing the entry beside it.
        QTest::newRow("inside a map") << QVariant(QVariantMap{{QStringLiteral("a"), QVariant::fromValue(QSize(1, 2))}, {QStringLiteral("b"), 1}});
        QVariant deep = QStringLiteral("bottom");
        // Wraps the text in 40 lists, one inside the other, to take the writer through deep
        // nesting.
        for (int i = 0; i < 40; ++i)
            deep = QVariantList{deep};
        QTest::newRow("deep") << deep;
    }
    void answerTexts()
    {
        QFETCH(QVariant, body);
        // Qt's own JSON writer is the reference. The object is written with its keys sorted, so
        // "body" stands before "tag" although the tag was put in first.
        const auto expected = [&body](const char *tag) {
            QJsonObject answer{{QStringLiteral("tag"), QString::fromLatin1(tag)}};
            answer.insert(QStringLiteral("body"), QJsonValue::fromVariant(body));
            return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
        };
        QStringList texts;
        const auto echo = [&](bool fails) {
            texts.clear();
            // Both statics are set before the dispatch, since the handler answers during the call.
            PZDispatchEchoApi::body = body;
            PZDispatchEchoApi::fails = fails;
            QVariantMap params{{QStringLiteral("paramsString"), QStringLiteral("{}")}};
            // QVERIFY returns from the lambda alone. If it fails, texts is still empty and the
            // comparison after the call fails as well.
            QVERIFY(PZPAppApi::didRecieveHybridApi(QStringLiteral("dispatchEcho"), params,
                                                   [&texts](const QVariant &result, const QVariant &) { texts.append(result.toString()); }));
        };
        // Twice each, so an answer given again is still the one of its body.
        for (int round = 0; round < 2; ++round) {
            echo(false);
            QCOMPARE(texts, (QStringList{expected("success"), expected("complete")}));
            // Success and failure give the same body under different tags, so an answer remembered
            // by its body alone would be caught here.
            echo(true);
            QCOMPARE(texts, (QStringList{expected("fail"), expected("complete")}));
        }
        // Lets go of the row's value, which would otherwise stay in the static after the test.
        PZDispatchEchoApi::body = QVariant();
    }

    // A map answered again after it changed answers what it holds now.
    void changedBodyAnswersAnew()
    {
        QVariantMap body{{QStringLiteral("errMsg"), QStringLiteral("a:ok")}};
        QStringList texts;
        const auto echo = [&] {
            texts.clear();
            // The static shares its data with the local map, as Qt containers do until one of them
            // is changed.
            PZDispatchEchoApi::body = body;
            PZDispatchEchoApi::fails = false;
            QVariantMap params{{QStringLiteral("paramsString"), QStringLiteral("{}")}};
            PZPAppApi::didRecieveHybridApi(QStringLiteral("dispatchEcho"), params,
                                           [&texts](const QVariant &result, const QVariant &) { texts.append(result.toString()); });
            // With the static's share dropped, the next insert can change the map's data in place
            // instead of copying it. An answer remembered by the address of that data alone would
            // then be out of date.
            PZDispatchEchoApi::body = QVariant();
            // The first text is the success answer. value(0) gives an empty string when there is
            // none, so the comparison fails instead of indexing an empty list.
            return texts.value(0);
        };
        QCOMPARE(echo(), QStringLiteral("{\"body\":{\"errMsg\":\"a:ok\"},\"tag\":\"success\"}"));
        body.insert(QStringLiteral("errMsg"), QStringLiteral("b:ok"));
        QCOMPARE(echo(), QStringLiteral("{\"body\":{\"errMsg\":\"b:ok\"},\"tag\":\"success\"}"));
        // A second holder of the same data: the insert below has to copy first, so `kept` stays at
        // the single entry b:ok.
        const QVariantMap kept = body;
        body.insert(QStringLiteral("n"), 1);
        QCOMPARE(echo(), QStringLiteral("{\"body\":{\"errMsg\":\"b:ok\",\"n\":1},\"tag\":\"success\"}"));
        // Back to the earlier contents through the earlier data; the "n" from the answer in
        // between must be gone.
        body = kept;
        QCOMPARE(echo(), QStringLiteral("{\"body\":{\"errMsg\":\"b:ok\"},\"tag\":\"success\"}"));
    }

    void parametersReachTheHandler_data()
    {
        // All three columns are QVariant, so that an invalid one can mean "not there" for a
        // parameter as well as for the result.
        QTest::addColumn<QVariant>("paramsString");
        QTest::addColumn<QVariant>("ownVueParams");
        QTest::addColumn<QVariant>("vueParams");
        const QVariantMap object{{QStringLiteral("data"), QStringLiteral("x")}};
        QTest::newRow("JSON text of an object") << QVariant(QStringLiteral("{\"data\":\"x\"}")) << QVariant() << QVariant(object);
        QTest::newRow("an object itself") << QVariant(object) << QVariant() << QVariant(object);
        // Handlers get an empty text where the page sent null, so the key exists and reads as a
        // string.
        QTest::newRow("nulls become empty texts") << QVariant(QStringLiteral("{\"data\":null}")) << QVariant()
            << QVariant(QVariantMap{{QStringLiteral("data"), QString()}});
        // Valid JSON is not enough: page parameters have to be an object, and for a list the
        // handler sees none.
        QTest::newRow("JSON text of a list: none") << QVariant(QStringLiteral("[1]")) << QVariant() << QVariant();
        QTest::newRow("no JSON: none") << QVariant(QStringLiteral("{data")) << QVariant() << QVariant();
        QTest::newRow("a number: none") << QVariant(5) << QVariant() << QVariant();
        // A paramsString that yields no object leaves the vueParams the caller had already set.
        QTest::newRow("page's own kept when nothing parses") << QVariant(QStringLiteral("[]")) << QVariant(object) << QVariant(object);
        // Replaced as a whole, not merged: the earlier "data" is gone and just {"a":1} remains.
        QTest::newRow("page's own replaced") << QVariant(QStringLiteral("{\"a\":1}")) << QVariant(object)
            << QVariant(QVariantMap{{QStringLiteral("a"), 1}});
        // Without a paramsString the caller's own value would stay, but a text is no parameter
        // map, so it is taken out.
        QTest::newRow("page's own of the wrong type dropped") << QVariant() << QVariant(QStringLiteral("text")) << QVariant();
    }
    void parametersReachTheHandler()
    {
        QFETCH(QVariant, paramsString);
        QFETCH(QVariant, ownVueParams);
        QFETCH(QVariant, vueParams);
        QObject page;
        QVariantMap params{{QStringLiteral("event"), QStringLiteral("dispatchProbe")},
                           {QStringLiteral("callbackId"), 7},
                           {QStringLiteral("extra"), QStringLiteral("kept")},
                           {QStringLiteral("controller"), QVariant::fromValue<QObject *>(&page)}};
        // Inserted only when valid, so those rows test a missing key and not a key with a null
        // value.
        if (paramsString.isValid())
            params.insert(QStringLiteral("paramsString"), paramsString);
        if (ownVueParams.isValid())
            params.insert(QStringLiteral("vueParams"), ownVueParams);
        QVERIFY(dispatch(QStringLiteral("dispatchProbe"), params));
        const QVariantMap seen = PZDispatchProbeApi::lastParams;
        // A missing key reads as an invalid QVariant, which equals the expected QVariant() of the
        // "none" rows. Numbers inside the maps compare by value, so the type the JSON parser chose
        // for 1 does not matter.
        QCOMPARE(seen.value(QStringLiteral("vueParams")), vueParams);
        // Entries the dispatch has no use for must reach the handler as well.
        QCOMPARE(seen.value(QStringLiteral("extra")).toString(), QStringLiteral("kept"));
        QCOMPARE(seen.value(QStringLiteral("callbackId")).toInt(), 7);
        // The controller arrives as the same object pointer, not as a text or a copy.
        QCOMPARE(seen.value(QStringLiteral("controller")).value<QObject *>(), &page);
    }

    void extensionTableComesFirst_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("served");
        QTest::addColumn<QStringList>("answers");
        // No "answer" is sent, so the extension gives true. It arrives as "1", a single answer
        // with no tag and body around it.
        QTest::newRow("host's class, boolean answer") << "QNDispatchTestExtension" << true << QStringList{"1"};
        // Once an API is in the host's table, a class that cannot be found ends the call; there is
        // no falling back to the built-in handler.
        QTest::newRow("missing class: nothing, not the container's") << "QNNoSuchClass" << false << QStringList{};
    }
    void extensionTableComesFirst()
    {
        QFETCH(QString, className);
        QFETCH(bool, served);
        QFETCH(QStringList, answers);
        // The key is the API name as the page calls it, and the value is the class name as
        // registered.
        PZPAppApi::setExtensionApiDic({{QStringLiteral("dispatchProbe"), className}});
        QCOMPARE(dispatch(QStringLiteral("dispatchProbe"), {{QStringLiteral("paramsString"), QStringLiteral("{}")}}) != nullptr, served);
        QCOMPARE(m_answers, answers);
        // PZDispatchProbeApi is registered for this API, so an empty map shows that the host's
        // entry kept it from running.
        QVERIFY(PZDispatchProbeApi::lastParams.isEmpty());
    }

    void noHandlerNoAnswer_data()
    {
        QTest::addColumn<QString>("api");
        QTest::newRow("no class of the name") << "noSuchThing";
        // Tells the type check apart from a failed lookup, which the row above covers.
        QTest::newRow("a class that is no handler") << "dispatchStranger";
        QTest::newRow("empty name") << "";
        // The part before the dot names a registered handler; a name cut short must not lead to
        // it.
        QTest::newRow("dot last") << "dispatchProbe.";
    }
    void noHandlerNoAnswer()
    {
        QFETCH(QString, api);
        // Both signs are needed: a null return tells the bridge that nothing serves the call, and
        // no answers means the page hears nothing.
        QVERIFY(!dispatch(api, {{QStringLiteral("paramsString"), QStringLiteral("{}")}}));
        QVERIFY(m_answers.isEmpty());
    }

    // A handler that answers later lives until it has answered; one whose page went answers nothing.
    void laterAnswersAndGoneHandlers()
    {
        {
            QVERIFY(dispatch(QStringLiteral("dispatchLater"), {}));
            // Carries out pending deleteLater calls at once. A handler that had not held itself
            // would be destroyed here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(PZDispatchLaterApi::running);
            PZDispatchLaterApi::running->finish();
            // One success and one complete, as for an asynchronous handler that answers straight
            // away.
            QCOMPARE(m_answers.size(), 2);
            // Waits for the release to take effect, since the deletion may need a turn of the
            // event loop.
            QTRY_VERIFY(!PZDispatchLaterApi::running);
        }
        m_answers.clear();
        // On the heap, so the test can delete it while the call is still open.
        auto *page = new QObject;
        QVERIFY(dispatch(QStringLiteral("dispatchLater"), {{QStringLiteral("controller"), QVariant::fromValue(page)}}));
        QPointer<PZDispatchLaterApi> handler = PZDispatchLaterApi::running;
        // Taken while the handler is alive, to be called after it has gone.
        PZPAppApi::AnswerBlock late = handler->success();
        delete page;
        // The hold does not outlast the page: with the controller deleted, the handler goes
        // although it was not released.
        QTRY_VERIFY(!handler);
        // The block outlives its handler, so calling it has to do nothing instead of reaching the
        // destroyed object.
        late(QVariantMap{});
        QVERIFY(m_answers.isEmpty());
    }

    // Calls of one turn served by one object of a class that may serve call after call: each
    // call's answers go to its own callback, in order, with its own parameters and calling app;
    // between calls the object holds nothing of the last one, and a block of an earlier call
    // answers nothing.
    void reusedHandlerAnswersEachCallItsOwn()
    {
        // The id is that of the callback that was called, so an answer sent to another call's
        // callback shows up as a wrong pair.
        QList<QPair<int, QString>> answers;
        QObject page;
        const auto call = [&answers, &page](int id, const QString &app, const QString &paramsJson) {
            // The page lives until the end of the test, so the controller's end plays no part in
            // whether the object is reused.
            QVariantMap params{{QStringLiteral("paramsString"), paramsJson}, {QStringLiteral("appKey"), app},
                               {QStringLiteral("controller"), QVariant::fromValue<QObject *>(&page)}};
            return PZPAppApi::didRecieveHybridApi(QStringLiteral("dispatchReused"), params, [&answers, id](const QVariant &result, const QVariant &) {
                answers.append({id, result.toString()});
            });
        };
        auto *first = qobject_cast<PZPAppApi *>(call(1, QStringLiteral("appA"), QStringLiteral(R"({"token":"of A"})")));
        QVERIFY(first);
        // Copied now, because the next call replaces `kept` with its own block.
        const PZPAppApi::AnswerBlock ofFirst = PZDispatchReusedApi::kept;
        // Idle: nothing of appA's call is left in it.
        QVERIFY(first->vueParams().isEmpty());
        // Left-over state would hand appA's identity or parameters to the next caller, here appB,
        // so each kind is checked on its own.
        QVERIFY(!first->callerAppId());
        QVERIFY(!first->currentVC());
        QVERIFY(!first->completionHandler());
        // The same pointer comes back although the app is a different one.
        QCOMPARE(call(2, QStringLiteral("appB"), QStringLiteral(R"({"n":2})")), first);
        // The third call tries the second's block while it is served.
        QCOMPARE(call(3, QStringLiteral("appB"), QStringLiteral(R"({"late":true})")), first);
        // The blocks of the first and the third call are tried after their calls were answered.
        // Were one still open, a body of just {"late":true} would be added to the list compared
        // below.
        ofFirst(QVariantMap{{QStringLiteral("late"), true}});
        PZDispatchReusedApi::kept(QVariantMap{{QStringLiteral("late"), true}});
        const QList<QPair<int, QString>> expected{
            {1, R"({"body":{"app":"appA","params":{"token":"of A"}},"tag":"success"})"},
            {1, R"({"body":{"app":"appA","params":{"token":"of A"}},"tag":"complete"})"},
            {2, R"({"body":{"app":"appB","params":{"n":2}},"tag":"success"})"},
            {2, R"({"body":{"app":"appB","params":{"n":2}},"tag":"complete"})"},
            {3, R"({"body":{"app":"appB","params":{"late":true}},"tag":"success"})"},
            {3, R"({"body":{"app":"appB","params":{"late":true}},"tag":"complete"})"},
        };
        // Exactly two answers for each of the three calls; the comparison of the whole list also
        // rules out extra ones.
        QCOMPARE(answers, expected);
        // It outlives the turn, still holding nothing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<PZPAppApi> kept(first);
        QVERIFY(kept);
        QVERIFY(first->vueParams().isEmpty());
    }

    // A handler run by the host itself, inside another app's call, acts for the app its own
    // parameters name.
    void callerAppIsTheCallsOwn()
    {
        QStringList answers;
        // On the stack and called directly, so no dispatch prepares the parameters or the calling
        // app.
        PZDispatchReusedApi handler;
        // Marks appX as the calling app for as long as this object lives. It needs its name: an
        // unnamed temporary would end at the semicolon.
        const PZPAppApi::CallingApp serving(QStringLiteral("appX"));
        handler.callApiWithParams({{QStringLiteral("appKey"), QStringLiteral("appY")}},
                                  [&answers](const QVariant &result, const QVariant &) { answers.append(result.toString()); });
        // appY from the handler's own parameters wins over the surrounding appX. No vueParams were
        // passed, so params is empty.
        QCOMPARE(answers.value(0), QStringLiteral(R"({"body":{"app":"appY","params":{}},"tag":"success"})"));
    }

    // Only a call that was answered leaves its object to the next call (one that answered
    // nothing goes, as the synchronous bridge waits for that), only for the class that says so
    // itself, and a call made while the object serves gets another one.
    void reuseRules()
    {
        QStringList answers;
        const auto call = [&answers](const QString &api, const QString &paramsJson) {
            QVariantMap params{{QStringLiteral("paramsString"), paramsJson}, {QStringLiteral("appKey"), QStringLiteral("appA")}};
            // QPointer, because the test asks later whether the object was deleted, and a raw
            // pointer could not tell.
            return QPointer<QObject>(PZPAppApi::didRecieveHybridApi(api, params, [&answers](const QVariant &result, const QVariant &) {
                answers.append(result.toString());
            }));
        };
        const QPointer<QObject> quiet = call(QStringLiteral("dispatchReused"), QStringLiteral(R"({"quiet":true})"));
        QVERIFY(quiet);
        QVERIFY(answers.isEmpty());
        // The unanswered object still exists here, so a different pointer means that it was passed
        // over and not that its address was used again.
        QVERIFY(call(QStringLiteral("dispatchReused"), QStringLiteral("{}")) != quiet);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Having answered nothing, it was due for deletion like a handler that serves a single
        // call.
        QVERIFY(!quiet);

        const QPointer<QObject> heir = call(QStringLiteral("dispatchReusedHeir"), QStringLiteral("{}"));
        QVERIFY(heir);
        // The heir answered its call, unlike the quiet one, so its class is the sole reason for
        // getting a new object.
        QVERIFY(call(QStringLiteral("dispatchReusedHeir"), QStringLiteral("{}")) != heir);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!heir);

        // Other tests have used the same statics, so the nested part starts from empty ones.
        answers.clear();
        PZDispatchReusedApi::innerAnswers.clear();
        PZDispatchReusedApi::inner = nullptr;
        // The nested call happens inside this one, so by the time it returns both sets of answers
        // are complete.
        const QPointer<QObject> outer = call(QStringLiteral("dispatchReused"), QStringLiteral(R"({"inner":{"n":1}})"));
        QVERIFY(PZDispatchReusedApi::inner);
        // Serving the nested call with the same object would overwrite the parameters and the app
        // of the outer call.
        QVERIFY(PZDispatchReusedApi::inner != outer.data());
        QCOMPARE(PZDispatchReusedApi::innerAnswers,
                 (QStringList{R"({"body":{"app":"innerApp","params":{"n":1}},"tag":"success"})",
                              R"({"body":{"app":"innerApp","params":{"n":1}},"tag":"complete"})"}));
        // The outer call answers after the nested one and must still carry appA and its own
        // parameters.
        QCOMPARE(answers,
                 (QStringList{R"({"body":{"app":"appA","params":{"inner":{"n":1}}},"tag":"success"})",
                              R"({"body":{"app":"appA","params":{"inner":{"n":1}}},"tag":"complete"})"}));
        // One of the two serves the next call.
        const QPointer<QObject> next = call(QStringLiteral("dispatchReused"), QStringLiteral("{}"));
        // Which of the two objects is kept is left open; the test asks only that one of them is
        // used again.
        QVERIFY(next == outer || next.data() == PZDispatchReusedApi::inner);
    }

    void conversions_data()
    {
        // Two steps: the response becomes a text, and that text becomes a piece of script. The
        // literal is made from the text, not from the response.
        QTest::addColumn<QVariant>("response");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        // Booleans become the digits 1 and 0, not the words true and false.
        QTest::newRow("true") << QVariant(true) << "1" << "1";
        QTest::newRow("false") << QVariant(false) << "0" << "0";
        QTest::newRow("whole number") << QVariant(42) << "42" << "42";
        QTest::newRow("fraction") << QVariant(1.5) << "1.5" << "1.5";
        // The literal is written anew from the parsed object, so its keys come out sorted: "tag"
        // first in the text, "body" first in the literal.
        QTest::newRow("object text") << QVariant("{\"tag\":\"success\",\"body\":{\"errMsg\":\"a:ok\"}}")
            << "{\"tag\":\"success\",\"body\":{\"errMsg\":\"a:ok\"}}" << "{\"body\":{\"errMsg\":\"a:ok\"},\"tag\":\"success\"}";
        QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("a"), 1}}) << "{\"a\":1}" << "{\"a\":1}";
        QTest::newRow("list") << QVariant(QVariantList{1, QStringLiteral("b")}) << "[1,\"b\"]" << "[1,\"b\"]";
        // A text that is no JSON object, list or number becomes a quoted string.
        QTest::newRow("plain text is quoted") << QVariant(QStringLiteral("hello")) << "hello" << "\"hello\"";
        // Pasted unquoted into a call, this text would end the call and start another. The quotes
        // keep it a single argument.
        QTest::newRow("script in a text stays a text") << QVariant(QStringLiteral("1);alert(1);(")) << "1);alert(1);("
            << "\"1);alert(1);(\"";
        // U+2028 is legal in JSON, but JavaScript engines before ES2019 take it as a line end
        // inside a string literal, so it has to be escaped.
        QTest::newRow("quotes and separators escaped") << QVariant(QStringLiteral("a\"b") + QChar(0x2028))
            << QStringLiteral("a\"b") + QChar(0x2028) << "\"a\\\"b\\u2028\"";
        // No response gives an empty text, and an empty text gives the word undefined, so the
        // script still has an argument.
        QTest::newRow("none") << QVariant() << "" << "undefined";
        QTest::newRow("other type") << QVariant(QByteArray("x")) << "" << "undefined";
    }
    void conversions()
    {
        QFETCH(QVariant, response);
        QFETCH(QString, text);
        QFETCH(QString, literal);
        const QString converted = PZPStringCategory::pzp_converStringFromResponse(response);
        QCOMPARE(converted, text);
        QCOMPARE(PZPStringCategory::scriptLiteralOf(converted), literal);
        // The same answer again, after another one: the same literal.
        QCOMPARE(PZPStringCategory::scriptLiteralOf(QStringLiteral("other")), QStringLiteral("\"other\""));
        QCOMPARE(PZPStringCategory::scriptLiteralOf(converted), literal);
    }

    // Answers coming back in any order, more of them than are remembered, each time give the
    // literal their text gives.
    void literalsOfRepeatedAnswers()
    {
        // Rounds 0 and 2 use n * 7 (0 to 133), round 1 uses n itself (0 to 19). The third round
        // thus asks again for the answers of the first, after others have come in between.
        for (int round = 0; round < 3; ++round)
            for (int n = 0; n < 20; ++n) {
                const QString answer = QStringLiteral("{\"tag\":\"success\",\"body\":{\"n\":%1}}").arg(n * (round % 2 ? 1 : 7));
                QCOMPARE(PZPStringCategory::scriptLiteralOf(answer),
                         QStringLiteral("{\"body\":{\"n\":%1},\"tag\":\"success\"}").arg(n * (round % 2 ? 1 : 7)));
                // "0x" to "19x" begin like numbers but are no JSON, so they must be quoted and not
                // cut down to their digits.
                QCOMPARE(PZPStringCategory::scriptLiteralOf(QString::number(n) + QStringLiteral("x")),
                         QStringLiteral("\"%1x\"").arg(n));
            }
        // 5004 characters, to cover a long answer. It is compact JSON already, so the literal
        // equals the text.
        const QString longAnswer = QStringLiteral("[\"") + QString(5000, u'a') + QStringLiteral("\"]");
        for (int i = 0; i < 2; ++i)
            QCOMPARE(PZPStringCategory::scriptLiteralOf(longAnswer), longAnswer);
    }

    void jsonObjects_data()
    {
        // Unlike scriptLiteralOf, this parser answers with values, and null is replaced by an
        // empty text at each depth the rows reach.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("object") << "{\"a\":{\"b\":null}}"
            << QVariant(QVariantMap{{QStringLiteral("a"), QVariantMap{{QStringLiteral("b"), QString()}}}});
        QTest::newRow("list") << "[null,1]" << QVariant(QVariantList{QString(), 1});
        // A lone number is not accepted as a result: it gives the same empty text as broken JSON,
        // so callers cannot tell the two apart.
        QTest::newRow("plain value") << "5" << QVariant(QString());
        QTest::newRow("no JSON") << "{x" << QVariant(QString());
    }
    void jsonObjects()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        // Compared as QVariant, so an empty text and an invalid value count as different results.
        QCOMPARE(PZPStringCategory::pzp_jsonObject(text), value);
    }
};

QN_TEST_GUILESS_MAIN(tst_PZPAppApi)
#include "tst_PZPAppApi.moc"
