// The storage APIs through the dispatch: answers of each API and its synchronous twin, value
// types kept across the file, the store kept per mini program and user, the size limit around
// its exact edge, an unreadable store, and the property-list file read back by the reader.

#include "QNTestMain.h"
#include "PZFileSystemManager.h"
#include "PZPApiHandlers.h"
#include "PZPAppManager.h"
#include "PZStorageApi.h"
#include "PZStorageUtil.h"
#include "PZPTestApiStage.h"
#include "QNTestStorage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class tst_PZStorageApi : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;

    // Another mini program or user running, the container's folders kept.
    void open(const QString &appId, const QString &userId) { m_stage.startApp(appId, userId, PZPTestApiStage::Folders::Kept); }

    // The first answer of a call (its outcome), once what it changed is in the file; every
    // answer stays on the stage.
    QJsonObject call(const QString &api, const QString &paramsJson = QStringLiteral("{}"))
    {
        m_stage.clearAnswers();
        const auto answers = m_stage.call(api, paramsJson);
        PZStorageApis::waitForWrites();
        return answers->value(0);
    }

    static QString storeFile(const QString &appId, const QString &userId)
    {
        return PZFileSystemManager::appStorageDirPath(appId) + QStringLiteral("/storage_") + userId;
    }

private Q_SLOTS:
    void initTestCase() { PZPApiHandlers::registerClasses(); }

    void init()
    {
        m_stage.startApp(QStringLiteral("storeApp"), QStringLiteral("u1"));
    }

    void cleanupTestCase() { PZPAppManager::sharedManager().resetForTesting(); }

    // One call on a store holding {"k": "v"}: its tag and body as the page reads them.
    void answers_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        QTest::newRow("set") << "setStorage" << R"({"key":"n","data":1})" << "success" << R"({"errMsg":"setStorage:ok"})";
        QTest::newRow("set, no key") << "setStorage" << R"({"data":1})" << "fail" << R"({"errMsg":"setStorage:fail key is empty"})";
        QTest::newRow("set, no data") << "setStorage" << R"({"key":"n"})" << "fail" << R"({"errMsg":"setStorage:fail key is empty"})";
        // The bridge hands a page's nulls over as empty texts, which the store keeps.
        QTest::newRow("set, null data") << "setStorage" << R"({"key":"n","data":null})" << "success" << R"({"errMsg":"setStorage:ok"})";
        QTest::newRow("set, key not text") << "setStorage" << R"({"key":3,"data":1})" << "fail" << R"({"errMsg":"setStorage:failed"})";
        QTest::newRow("set sync") << "setStorageSync" << R"({"key":"n","data":1})" << "success" << R"({"errMsg":"setStorage:ok"})";
        QTest::newRow("set sync, failed: empty") << "setStorageSync" << R"({"key":3,"data":1})" << "success" << R"("")";
        QTest::newRow("get") << "getStorage" << R"({"key":"k"})" << "success" << R"("v")";
        QTest::newRow("get sync") << "getStorageSync" << R"({"key":"k"})" << "success" << R"("v")";
        QTest::newRow("get, no key") << "getStorage" << R"({})" << "fail" << R"({"errMsg":"getStorage:fail key is empty"})";
        QTest::newRow("get, missing") << "getStorage" << R"({"key":"x"})" << "fail" << R"({"errMsg":"getStorage:fail data not found"})";
        QTest::newRow("get sync, missing: empty") << "getStorageSync" << R"({"key":"x"})" << "success" << R"("")";
        QTest::newRow("remove") << "removeStorage" << R"({"key":"k"})" << "success" << R"({"errMsg":"removeStorage:ok"})";
        QTest::newRow("remove, no key") << "removeStorage" << R"({})" << "fail" << R"({"errMsg":"removeStorage:fail key is empty"})";
        QTest::newRow("remove, missing: get's text") << "removeStorage" << R"({"key":"x"})" << "fail"
                                                     << R"({"errMsg":"getStorage:fail data not found"})";
        QTest::newRow("clear") << "clearStorage" << R"({})" << "success" << R"({"errMsg":"clearStorage:ok"})";
        QTest::newRow("clear sync") << "clearStorageSync" << R"({})" << "success" << R"({"errMsg":"clearStorage:ok"})";
        QTest::newRow("info") << "getStorageInfoSync" << R"({})" << "success" << R"({"keys":["k"],"currentSize":"some","limitSize":51200})";
    }
    void answers()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        QCOMPARE(call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"k","data":"v"})")).value(QStringLiteral("tag")).toString(),
                 QStringLiteral("success"));
        const QJsonObject answer = call(api, params);
        QCOMPARE(answer.value(QStringLiteral("tag")).toString(), tag);
        const QJsonValue expected = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(body).toUtf8()).array().at(0);
        if (api.startsWith(QLatin1String("getStorageInfo"))) {
            // The size is the file's: only its presence and the other two fields are fixed.
            QJsonObject info = answer.value(QStringLiteral("body")).toObject();
            QVERIFY(info.value(QStringLiteral("currentSize")).toDouble() > 0);
            QCOMPARE(info.value(QStringLiteral("keys")), expected[QStringLiteral("keys")]);
            QCOMPARE(info.value(QStringLiteral("limitSize")), expected[QStringLiteral("limitSize")]);
            QCOMPARE(info.keys(), expected.toObject().keys());
        } else {
            QCOMPARE(answer.value(QStringLiteral("body")), expected);
        }
        // A synchronous API answers once; an asynchronous one then completes with the same body.
        if (api.endsWith(QLatin1String("Sync"))) {
            QCOMPARE(m_stage.answerTexts().size(), 1);
        } else {
            QCOMPARE(m_stage.answerTexts().size(), 2);
            const QJsonObject complete = QJsonDocument::fromJson(m_stage.answerTexts().at(1).toUtf8()).object();
            QCOMPARE(complete.value(QStringLiteral("tag")).toString(), QStringLiteral("complete"));
        }
    }

    // Values come back in the type they were stored in, across the file.
    void valueTypes_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("whole number") << "7";
        QTest::newRow("negative whole number") << "-9007199254740";
        QTest::newRow("real") << "2.5";
        QTest::newRow("true") << "true";
        QTest::newRow("false") << "false";
        QTest::newRow("text") << R"("七 seven")";
        QTest::newRow("empty text") << R"("")";
        QTest::newRow("array") << R"([1,"a",[true,2.25]])";
        QTest::newRow("object") << R"({"a":{"b":[1,2,3]},"c":"d"})";
        QTest::newRow("long text") << QStringLiteral("\"%1\"").arg(QString(300, QLatin1Char('x')));
    }
    void valueTypes()
    {
        QFETCH(QString, data);
        QCOMPARE(call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"","data":%1})").arg(data)).value(QStringLiteral("tag")).toString(),
                 QStringLiteral("success"));
        const QJsonObject answer = call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":""})"));
        const QJsonValue expected = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(data).toUtf8()).array().at(0);
        QCOMPARE(answer.value(QStringLiteral("body")), expected);
        // JSON keeps 7 and 7.0 apart only by text: the answer's text must show the kind.
        QVERIFY(m_stage.answerTexts().first().contains(QStringLiteral("\"body\":") + QString::fromUtf8(QJsonDocument(QJsonArray{expected}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)));
        // The file is a binary property list.
        QFile file(storeFile(QStringLiteral("storeApp"), QStringLiteral("u1")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("bplist00"));
    }

    // A null has no form in the file: such a store is not written, and the old file stays.
    void nullIsNotStored()
    {
        QCOMPARE(PZStorageUtil::dataWithDictionary({{QStringLiteral("n"), QVariant::fromValue(nullptr)}}), std::nullopt);
        QCOMPARE(PZStorageUtil::dataWithDictionary({{QStringLiteral("n"), QVariantList{1, QVariant()}}}), std::nullopt);
        const QString path = storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"));
        QVERIFY(QDir().mkpath(PZFileSystemManager::appStorageDirPath(QStringLiteral("storeApp"))));
        QVERIFY(PZStorageUtil::saveDictionary({{QStringLiteral("k"), 1}}, path));
        QVERIFY(!PZStorageUtil::saveDictionary({{QStringLiteral("k"), QVariant::fromValue(nullptr)}}, path));
        QCOMPARE(PZStorageUtil::dictionaryWithFilePath(path)->value(QStringLiteral("k")).toInt(), 1);
    }

    // A page's burst of writes: each is read back at once, from memory while its file waits,
    // and the file ends up holding them all; a removal and a clear within the burst hold too.
    void burstOfWritesReadsBackAndLands()
    {
        // Each set is answered once the write holding it landed.
        QList<PZPTestApiStage::CallAnswers> sets;
        for (int i = 0; i < 500; ++i) {
            m_stage.clearAnswers();
            sets.append(m_stage.call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"k%1","data":%1})").arg(i)));
            m_stage.clearAnswers();
            QCOMPARE(m_stage.call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":"k%1"})").arg(i))->value(0)
                         .value(QStringLiteral("body")).toInt(),
                     i);
        }
        QTRY_VERIFY(std::all_of(sets.cbegin(), sets.cend(), [](const auto &answers) { return !answers->isEmpty(); }));
        for (const auto &answers : std::as_const(sets))
            QCOMPARE(answers->value(0).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("removeStorage"), QStringLiteral(R"({"key":"k0"})"));
        PZStorageApis::waitForWrites();
        const std::optional<QVariantMap> stored = PZStorageUtil::dictionaryWithFilePath(storeFile(QStringLiteral("storeApp"), QStringLiteral("u1")));
        QVERIFY(stored);
        QCOMPARE(stored->size(), 499);
        QCOMPARE(stored->value(QStringLiteral("k499")).toInt(), 499);
        QVERIFY(!stored->contains(QStringLiteral("k0")));
        // A clear right after a write leaves no file behind, whenever the write would land.
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"late","data":1})"));
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("clearStorage"));
        PZStorageApis::waitForWrites();
        QVERIFY(!QFile::exists(storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"))));
    }

    // Two running mini programs' pages calling in one turn, one after the other (one handler
    // object serves them all): each call acts for its own page's app, and each app's store holds
    // its own keys only, in memory and in its file, which the writes behind the calls reach.
    void callsOfTwoAppsInOneTurn()
    {
        PZPAppInfo other;
        other.appId = QStringLiteral("otherApp");
        other.userId = QStringLiteral("u1");
        // Its own start page: an app of the same start path would replace the first.
        other.appPath = QStringLiteral("other/index.html");
        PZPAppManager::sharedManager().addApp(PZPApp::initWithAppInfo(other));
        // Every call's answers, each in its own list (a set is answered once its write landed).
        QList<std::shared_ptr<QStringList>> all;
        const auto callFor = [&all](const QString &app, const QString &api, const QString &paramsJson) {
            auto answers = std::make_shared<QStringList>();
            all.append(answers);
            QVariantMap params{{QStringLiteral("paramsString"), paramsJson}, {QStringLiteral("appKey"), app}};
            PZPAppApi::didRecieveHybridApi(api, params, [answers](const QVariant &result, const QVariant &) { answers->append(result.toString()); });
            return answers;
        };
        QList<std::shared_ptr<QStringList>> sets;
        for (int i = 0; i < 20; ++i) {
            const QString app = i % 2 ? QStringLiteral("otherApp") : QStringLiteral("storeApp");
            sets.append(callFor(app, QStringLiteral("setStorage"), QStringLiteral(R"({"key":"%1 k%2","data":%2})").arg(app).arg(i)));
            const QString otherApp = i % 2 ? QStringLiteral("storeApp") : QStringLiteral("otherApp");
            QCOMPARE(PZPTestApiStage::json(callFor(otherApp, QStringLiteral("getStorage"), QStringLiteral(R"({"key":"%1 k%2"})").arg(app).arg(i))->value(0))
                         .value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(),
                     QStringLiteral("getStorage:fail data not found"));
            QCOMPARE(PZPTestApiStage::json(callFor(app, QStringLiteral("getStorageSync"), QStringLiteral(R"({"key":"%1 k%2"})").arg(app).arg(i))->value(0))
                         .value(QStringLiteral("body")).toInt(),
                     i);
        }
        QTRY_VERIFY(std::all_of(sets.cbegin(), sets.cend(), [](const auto &answers) { return !answers->isEmpty(); }));
        for (const auto &answers : std::as_const(sets))
            QCOMPARE(PZPTestApiStage::json(answers->value(0)).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        // The writes land by themselves, behind the calls.
        for (const QString app : {QStringLiteral("storeApp"), QStringLiteral("otherApp")}) {
            const auto stored = [&app] { return PZStorageUtil::dictionaryWithFilePath(storeFile(app, QStringLiteral("u1"))); };
            QTRY_COMPARE(stored().value_or(QVariantMap()).size(), 10);
            const QVariantMap store = *stored();
            for (auto it = store.cbegin(); it != store.cend(); ++it)
                QVERIFY2(it.key().startsWith(app + QLatin1Char(' ')), qPrintable(it.key()));
        }
    }

    void storesApartPerAppAndUser()
    {
        call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"k","data":"u1 of storeApp"})"));
        open(QStringLiteral("storeApp"), QStringLiteral("u2"));
        QCOMPARE(call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":"k"})")).value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
        call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"k","data":"u2"})"));
        open(QStringLiteral("otherApp"), QStringLiteral("u1"));
        QCOMPARE(call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":"k"})")).value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
        QCOMPARE(call(QStringLiteral("getStorageInfo")).value(QStringLiteral("body")).toObject(),
                 QJsonObject({{QStringLiteral("keys"), QJsonArray()}, {QStringLiteral("currentSize"), 0}, {QStringLiteral("limitSize"), 51200}}));
        open(QStringLiteral("storeApp"), QStringLiteral("u1"));
        QCOMPARE(call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":"k"})")).value(QStringLiteral("body")).toString(), QStringLiteral("u1 of storeApp"));
        // Clearing one user's store leaves the other's, and a second clear is fine too.
        QCOMPARE(call(QStringLiteral("clearStorage")).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        QCOMPARE(call(QStringLiteral("clearStorage")).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        QVERIFY(!QFile::exists(storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"))));
        QVERIFY(QFile::exists(storeFile(QStringLiteral("storeApp"), QStringLiteral("u2"))));
        QVERIFY(QDir(PZFileSystemManager::appStorageDirPath(QStringLiteral("storeApp"))).exists());
    }

    // A user id that would name another folder has no store: nothing is written outside.
    void userIdNamingAFolderHasNoStore()
    {
        open(QStringLiteral("storeApp"), QStringLiteral("../../escape"));
        QCOMPARE(call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"k","data":1})")).value(QStringLiteral("body")).toObject(),
                 QJsonObject({{QStringLiteral("errMsg"), QStringLiteral("setStorage:failed")}}));
        QVERIFY(!QFile::exists(PZFileSystemManager::appStorageDirPath(QStringLiteral("storeApp")) + QStringLiteral("/../../escape")));
        QVERIFY(!QFile::exists(PZFileSystemManager::appRootDirPath(QStringLiteral("storeApp")) + QStringLiteral("/storage_../../escape")));
    }

    // The limit judges the store's size with the new entry, in a burst as across bursts: one
    // 1 MB value replaced 80 times, and 20 MB values removed before a new one, all fit.
    void limitCountsWhatAStoreHolds()
    {
        const QString path = storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"));
        const QString mb(1 << 20, QLatin1Char('m'));
        QCOMPARE(call(QStringLiteral("setStorage"), QString::fromUtf8(QJsonDocument(QJsonObject{{"key", "big"}, {"data", mb}}).toJson()))
                     .value(QStringLiteral("tag")).toString(),
                 QStringLiteral("success"));
        QList<PZPTestApiStage::CallAnswers> burst;
        for (int i = 0; i < 80; ++i) {
            const QString value = QString(mb).replace(0, 2, QString::number(i).rightJustified(2, QLatin1Char('0')));
            burst.append(m_stage.call(QStringLiteral("setStorage"), QJsonObject{{"key", "big"}, {"data", value}}));
        }
        PZStorageApis::waitForWrites();
        for (const auto &answers : std::as_const(burst))
            QCOMPARE(answers->value(0).value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(),
                     QStringLiteral("setStorage:ok"));
        QVERIFY(QFileInfo(path).size() < 2 << 20);
        QCOMPARE(PZStorageUtil::dictionaryWithFilePath(path)->value(QStringLiteral("big")).toString().left(2), QStringLiteral("79"));

        const QString twenty(20 << 20, QLatin1Char('t'));
        for (const char *key : {"a", "b"})
            QCOMPARE(call(QStringLiteral("setStorage"), QString::fromUtf8(QJsonDocument(QJsonObject{{"key", key}, {"data", twenty}}).toJson()))
                         .value(QStringLiteral("tag")).toString(),
                     QStringLiteral("success"));
        m_stage.clearAnswers();
        const auto removeA = m_stage.call(QStringLiteral("removeStorage"), QJsonObject{{"key", "a"}});
        const auto removeB = m_stage.call(QStringLiteral("removeStorage"), QJsonObject{{"key", "b"}});
        const auto setC = m_stage.call(QStringLiteral("setStorage"), QJsonObject{{"key", "c"}, {"data", twenty}});
        PZStorageApis::waitForWrites();
        QCOMPARE(removeA->value(0).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        QCOMPARE(removeB->value(0).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        QCOMPARE(setC->value(0).value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(),
                 QStringLiteral("setStorage:ok"));
        QCOMPARE(PZStorageUtil::dictionaryWithFilePath(path)->keys(), (QStringList{"big", "c"}));
        // Still a limit: one 20 MB value more fits, a second one does not.
        QCOMPARE(call(QStringLiteral("setStorage"), QString::fromUtf8(QJsonDocument(QJsonObject{{"key", "d"}, {"data", twenty}}).toJson())).value(QStringLiteral("tag")).toString(),
                 QStringLiteral("success"));
        QCOMPARE(call(QStringLiteral("setStorage"), QString::fromUtf8(QJsonDocument(QJsonObject{{"key", "e"}, {"data", twenty}}).toJson()))
                     .value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(),
                 QStringLiteral("setStorage:failed"));
        call(QStringLiteral("clearStorage"));
    }

    // A write that cannot land is told: the page gets the API's failure ("setStorage:failed",
    // "removeStorage:failed"; the synchronous twins their empty failure) and the store file stays
    // as it was, so every key stored before reads back and nothing of the failed change does.
    // Two roads: the rename (the store's file turned into a folder before the write behind the
    // call) and the flush (a disk with room for only `left` bytes more than the store: Qt's own
    // commit would take the cut file). A removal needs room for the whole smaller store beside
    // the old one, so its disk is fuller than the store.
    void failedWriteIsTold_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("road");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<bool>("behind"); // answered by the worker's write, not waited for
        QTest::addColumn<QJsonValue>("failure");
        const QString twoKb = QString::fromUtf8(QJsonDocument(QJsonObject{{"key", "lost"}, {"data", QString(2048, u'w')}}).toJson());
        const QString remove = QStringLiteral(R"({"key":"k3"})");
        const QJsonValue setFailed(QJsonObject{{"errMsg", "setStorage:failed"}});
        const QJsonValue removeFailed(QJsonObject{{"errMsg", "removeStorage:failed"}});
        const QJsonValue syncFailed(QStringLiteral(""));
        QTest::newRow("setStorage, rename") << "setStorage" << twoKb << "rename" << qint64(0) << false << setFailed;
        QTest::newRow("setStorage, rename, written behind") << "setStorage" << twoKb << "rename" << qint64(0) << true << setFailed;
        QTest::newRow("setStorageSync, rename") << "setStorageSync" << twoKb << "rename" << qint64(0) << false << syncFailed;
        QTest::newRow("removeStorage, rename") << "removeStorage" << remove << "rename" << qint64(0) << false << removeFailed;
        QTest::newRow("setStorage of 2 KB, 500 bytes left") << "setStorage" << twoKb << "flush" << qint64(500) << false << setFailed;
        QTest::newRow("setStorage, flush, written behind") << "setStorage" << twoKb << "flush" << qint64(500) << true << setFailed;
        QTest::newRow("setStorageSync, flush") << "setStorageSync" << twoKb << "flush" << qint64(500) << false << syncFailed;
        QTest::newRow("removeStorage, flush") << "removeStorage" << remove << "flush" << qint64(-2000) << false << removeFailed;
        QTest::newRow("removeStorage, flush, written behind") << "removeStorage" << remove << "flush" << qint64(-2000) << true
                                                              << removeFailed;
        QTest::newRow("removeStorageSync, flush") << "removeStorageSync" << remove << "flush" << qint64(-2000) << false << syncFailed;
    }
    void failedWriteIsTold()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, road);
        QFETCH(qint64, left);
        QFETCH(bool, behind);
        QFETCH(QJsonValue, failure);
        const QString path = storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"));
        const auto valueOf = [](int i) { return QStringLiteral("value %1 ").arg(i).repeated(40); };
        for (int i = 0; i < 10; ++i) {
            const QString entry = QString::fromUtf8(QJsonDocument(QJsonObject{{"key", QStringLiteral("k%1").arg(i)}, {"data", valueOf(i)}}).toJson());
            QCOMPARE(call(QStringLiteral("setStorage"), entry).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(before.size() > 3000);
        m_stage.clearAnswers();
        PZPTestApiStage::CallAnswers answers;
        if (road == QLatin1String("rename")) {
            // The store's file turns into a folder before the write behind the call: it cannot land.
            const auto block = [&path] { return QFile::remove(path) && QDir().mkdir(path); };
            if (api.endsWith(QLatin1String("Sync"))) {
                QVERIFY(block());
                answers = m_stage.call(api, params);
            } else {
                answers = m_stage.call(api, params);
                QVERIFY(answers->isEmpty()); // not told before its write
                QVERIFY(block());
            }
            if (behind)
                QTRY_VERIFY(!answers->isEmpty());
            else
                PZStorageApis::waitForWrites();
            // The folder gives way to the file as it was.
            QVERIFY(QDir(path).removeRecursively());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
            file.close();
        } else {
            const QNTestStorage::FileSizeLimit limit(before.size() + left);
            QVERIFY(limit.isSet());
            answers = m_stage.call(api, params);
            if (behind)
                QTRY_VERIFY(!answers->isEmpty());
            else
                PZStorageApis::waitForWrites();
        }
        QCOMPARE(answers->value(0).value(QStringLiteral("body")), failure);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":"k%1"})").arg(i)).value(QStringLiteral("body")).toString(),
                     valueOf(i));
        QCOMPARE(call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":"lost"})")).value(QStringLiteral("tag")).toString(),
                 QStringLiteral("fail"));
        // With room the same call lands.
        QCOMPARE(call(api, params).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        call(QStringLiteral("clearStorage"));
    }

    // An existing store may grow up to exactly 52428800 bytes by the estimate (its file's size
    // plus the new entry alone), not one byte more; a store that cannot be read counts as empty
    // and is replaced by the new key alone.
    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("over");
        QTest::addColumn<bool>("stored");
        QTest::newRow("exactly the limit") << qint64(0) << true;
        QTest::newRow("one byte over") << qint64(1) << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, over);
        QFETCH(bool, stored);
        const QString path = storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"));
        QVERIFY(QDir().mkpath(PZFileSystemManager::appStorageDirPath(QStringLiteral("storeApp"))));
        const qint64 entry = PZStorageUtil::dataWithDictionary({{QStringLiteral("big"), QStringLiteral("v")}})->size();
        {
            // Not a property list: the store reads as empty, but its size counts.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("not a property list") > 0);
            QVERIFY(file.resize(52428800 - entry + over));
        }
        const QJsonObject answer = call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"big","data":"v"})"));
        QCOMPARE(answer.value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(),
                 stored ? QStringLiteral("setStorage:ok") : QStringLiteral("setStorage:failed"));
        QCOMPARE(QFileInfo(path).size() == 52428800 - entry + over, !stored);
        if (stored)
            QCOMPARE(call(QStringLiteral("getStorageInfo")).value(QStringLiteral("body")).toObject().value(QStringLiteral("keys")).toArray(),
                     QJsonArray{QStringLiteral("big")});
    }

    // The size rule's estimate is the size of the bytes the store writes, worked out without
    // writing them: around each edge of the format's markers, references and offsets.
    void estimatedSizeIsTheWrittenSize_data()
    {
        QTest::addColumn<QVariantMap>("dictionary");
        const auto text = [](int length) { return QString(length, QLatin1Char('t')); };
        QTest::newRow("empty") << QVariantMap();
        QTest::newRow("short text") << QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}};
        QTest::newRow("14 and 15 characters") << QVariantMap{{text(14), text(15)}};
        QTest::newRow("non-ASCII") << QVariantMap{{QStringLiteral("键"), QStringLiteral("价格 é")}};
        QTest::newRow("numbers and booleans") << QVariantMap{{QStringLiteral("i"), 7}, {QStringLiteral("l"), qlonglong(1) << 40},
                                                             {QStringLiteral("d"), 1.5}, {QStringLiteral("f"), 2.5f}, {QStringLiteral("b"), true}};
        QTest::newRow("lists and maps") << QVariantMap{{QStringLiteral("list"), QVariantList{1, QStringLiteral("x"), QVariantMap{{QStringLiteral("y"), false}}}},
                                                       {QStringLiteral("texts"), QStringList{QStringLiteral("a"), text(20)}},
                                                       {QStringLiteral("wide"), QVariantList(15, 1)}};
        QVariantMap many;
        for (int i = 0; i < 130; ++i)
            many.insert(QStringLiteral("k%1").arg(i), i);
        QTest::newRow("over 255 objects") << many;
        QTest::newRow("offsets past 255 bytes") << QVariantMap{{QStringLiteral("k"), text(300)}};
        QTest::newRow("offsets past 65535 bytes") << QVariantMap{{QStringLiteral("k"), text(70000)}};
        QVariantMap huge;
        for (int i = 0; i < 33000; ++i)
            huge.insert(QStringLiteral("k%1").arg(i), i);
        QTest::newRow("over 65535 objects") << huge;
    }
    void estimatedSizeIsTheWrittenSize()
    {
        QFETCH(QVariantMap, dictionary);
        const std::optional<QByteArray> bytes = PZStorageUtil::dataWithDictionary(dictionary);
        QVERIFY(bytes);
        QCOMPARE(PZStorageUtil::sizeWithDictionary(dictionary), std::optional<qint64>(bytes->size()));
        for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
            QCOMPARE(PZStorageUtil::sizeWithEntry(it.key(), it.value()),
                     std::optional<qint64>(PZStorageUtil::dataWithDictionary({{it.key(), it.value()}})->size()));
            if (dictionary.size() > 20)
                break;
        }
        // What the file cannot hold has no size, at any depth.
        QVERIFY(!PZStorageUtil::sizeWithEntry(QStringLiteral("k"), QVariant()));
        QVERIFY(!PZStorageUtil::sizeWithEntry(QStringLiteral("k"), QVariantList{1, QVariantMap{{QStringLiteral("n"), QVariant()}}}));
    }

    // The first store of a user is written whatever its size.
    void firstStoreHasNoLimit()
    {
        const QString big(600000, QLatin1Char('x'));
        QCOMPARE(call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"a","data":"%1"})").arg(big)).value(QStringLiteral("tag")).toString(),
                 QStringLiteral("success"));
        QCOMPARE(call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":"a"})")).value(QStringLiteral("body")).toString().size(), 600000);
    }

    // getStorageInfo reports kilobytes of the file to two decimals as C's "%.2f" prints them:
    // 1536 bytes are 1.5, and 1152 bytes (1.125 exactly) are 1.12, the even neighbour.
    void infoSize_data()
    {
        QTest::addColumn<int>("fileBytes");
        QTest::addColumn<double>("kilobytes");
        QTest::newRow("1536 bytes") << 1536 << 1.5;
        QTest::newRow("1152 bytes, a half to round") << 1152 << double(1.12f);
    }
    void infoSize()
    {
        QFETCH(int, fileBytes);
        QFETCH(double, kilobytes);
        call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"k","data":1})"));
        const QString path = storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"));
        // A store of exactly that size: one text value padded to fit.
        const QString pad(fileBytes - 60, QLatin1Char('p'));
        QVariantMap store{{QStringLiteral("k"), pad}};
        QByteArray bytes = *PZStorageUtil::dataWithDictionary(store);
        const int missing = fileBytes - int(bytes.size());
        store.insert(QStringLiteral("k"), QString(pad.size() + missing, QLatin1Char('p')));
        QVERIFY(PZStorageUtil::saveDictionary(store, path));
        QCOMPARE(QFileInfo(path).size(), qint64(fileBytes));
        QCOMPARE(call(QStringLiteral("getStorageInfo")).value(QStringLiteral("body")).toObject().value(QStringLiteral("currentSize")).toDouble(), kilobytes);
    }

    // Broken or hostile property lists never crash the reader and read as no dictionary.
    void hostileStoreFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << QByteArray("bplist00");
        QTest::newRow("trailer beyond the file") << QByteArray("bplist00") + QByteArray(26, '\0') + QByteArray("\x01\x01", 2)
                                                       + QByteArray::fromHex("00000000000000ff") + QByteArray(8, '\0')
                                                       + QByteArray::fromHex("7fffffffffffffff");
        // One array (0xA1) whose only element is itself.
        QTest::newRow("array holding itself") << QByteArray("bplist00") + QByteArray::fromHex("a100") + QByteArray::fromHex("08")
                                                    + QByteArray(6, '\0') + QByteArray("\x01\x01", 2) + QByteArray::fromHex("0000000000000001")
                                                    + QByteArray(8, '\0') + QByteArray::fromHex("000000000000000a");
        QTest::newRow("truncated store") << PZStorageUtil::dataWithDictionary({{QStringLiteral("k"), QStringLiteral("v")}})->chopped(5);
    }
    void hostileStoreFiles()
    {
        QFETCH(QByteArray, bytes);
        const QString path = storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"));
        QVERIFY(QDir().mkpath(PZFileSystemManager::appStorageDirPath(QStringLiteral("storeApp"))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY(!PZStorageUtil::dictionaryWithFilePath(path));
        QCOMPARE(call(QStringLiteral("getStorage"), QStringLiteral(R"({"key":"k"})")).value(QStringLiteral("body")).toObject().value(QStringLiteral("errMsg")).toString(),
                 QStringLiteral("getStorage:fail data not found"));
        QCOMPARE(call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"n","data":2})")).value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        QCOMPARE(PZStorageUtil::dictionaryWithFilePath(path)->keys(), QStringList{QStringLiteral("n")});
    }
    // A store read earlier (its file's time long past, so nothing forces a new read) and then
    // changed: by the page's own write, or outside, in place, replaced, grown, broken or removed.
    // The next read answers the file as it is now.
    void changedStoreIsReadAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        QTest::newRow("set through the API") << "api" << "success" << R"("w")";
        QTest::newRow("rewritten in place, same size") << "inPlace" << "success" << R"("w")";
        QTest::newRow("replaced by another file") << "replaced" << "success" << R"("w")";
        QTest::newRow("grown") << "grown" << "success" << R"("longer value")";
        QTest::newRow("broken") << "broken" << "fail" << R"({"errMsg":"getStorage:fail data not found"})";
        QTest::newRow("removed") << "removed" << "fail" << R"({"errMsg":"getStorage:fail data not found"})";
    }
    void changedStoreIsReadAgain()
    {
        QFETCH(QString, change);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        const QString path = storeFile(QStringLiteral("storeApp"), QStringLiteral("u1"));
        const QString get = QStringLiteral(R"({"key":"k"})");
        QCOMPARE(call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"k","data":"v"})")).value(QStringLiteral("tag")).toString(),
                 QStringLiteral("success"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        for (int i = 0; i < 2; ++i)
            QCOMPARE(call(QStringLiteral("getStorage"), get).value(QStringLiteral("body")), QJsonValue(QStringLiteral("v")));

        const auto bytesOf = [](const QString &value) {
            return *PZStorageUtil::dataWithDictionary({{QStringLiteral("k"), value}});
        };
        if (change == QLatin1String("api")) {
            QCOMPARE(call(QStringLiteral("setStorage"), QStringLiteral(R"({"key":"k","data":"w"})")).value(QStringLiteral("tag")).toString(),
                     QStringLiteral("success"));
        } else if (change == QLatin1String("inPlace") || change == QLatin1String("grown") || change == QLatin1String("broken")) {
            const QByteArray bytes = change == QLatin1String("inPlace") ? bytesOf(QStringLiteral("w"))
                                   : change == QLatin1String("grown")   ? bytesOf(QStringLiteral("longer value"))
                                                                        : QByteArray("not a store");
            if (change == QLatin1String("inPlace"))
                QCOMPARE(bytes.size(), QFileInfo(path).size());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        } else if (change == QLatin1String("replaced")) {
            QVERIFY(PZStorageUtil::saveDictionary({{QStringLiteral("k"), QStringLiteral("w")}}, path));
        } else {
            QVERIFY(QFile::remove(path));
        }

        const QJsonObject answer = call(QStringLiteral("getStorage"), get);
        QCOMPARE(answer.value(QStringLiteral("tag")).toString(), tag);
        QCOMPARE(answer.value(QStringLiteral("body")), QJsonDocument::fromJson(QStringLiteral("[%1]").arg(body).toUtf8()).array().at(0));
    }
};

QN_TEST_MAIN(tst_PZStorageApi)
#include "tst_PZStorageApi.moc"
