// The network log's files: fixed-length match entries that page from the end, records that read
// back newest first, failures kept apart, secrets never on disk, a full file moved aside.

#include "QNTestMain.h"
#include "QNTestStorage.h"
#include "PZNetworkLog.h"
#include "PZNetworkLogManager.h"
#include "QNLog.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {
struct Loaded
{
    bool called = false;
    bool hasArray = false;
    bool haveMore = false;
    QList<PZNetworkLogModel> models;
};

Loaded load(qint64 offset, qint64 count, uint filter = 0)
{
    PZNetworkLogManager::waitForSaves();
    Loaded out;
    QEventLoop loop;
    PZNetworkLogManager::loadDataListWithOffset(offset, count, filter, &loop,
                                                [&](const std::optional<QList<PZNetworkLogModel>> &page, bool more) {
                                                    out.called = true;
                                                    out.hasArray = page.has_value();
                                                    out.models = page.value_or(QList<PZNetworkLogModel>());
                                                    out.haveMore = more;
                                                    loop.quit();
                                                });
    loop.exec();
    return out;
}

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/')
           + QCoreApplication::applicationName() + QStringLiteral("/NetworkCache");
}

QByteArray fileBytes(const QString &name)
{
    QFile f(folder() + QLatin1Char('/') + name + QStringLiteral(".txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void save(int n, bool success = true, const QString &message = QStringLiteral("成功"))
{
    PZNetworkLog::pz_saveNetworkDataWithUrl(QStringLiteral("https://127.0.0.1/shop/api/%1").arg(n), QStringLiteral("A.b.c%1").arg(n),
                                            QStringLiteral("0xpage"), success ? 200 : 500, success, message,
                                            QJsonObject{{"n", n}}, QJsonObject{{"errcode", success ? "0" : "1"}},
                                            QMap<QString, QString>{{"Content-Type", "application/json"}},
                                            QMap<QString, QString>{{"Content-Length", "42"}});
}
} // namespace

class tst_PZNetworkLogStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        PZAppLogManager::setAutoRecord(true);
        PZAppLogManager::setBlacklist({});
        PZNetworkLogManager::setRotateBytesForTesting(0);
        PZNetworkLogManager::waitForSaves();
        QDir(folder()).removeRecursively();
    }

    // Every entry is the pretty-printed pair of eight-digit texts plus a comma: 58 bytes, each
    // pointing at its record, and the records fill the detail file exactly.
    void entriesHaveOneLengthAndCoverTheDetailFile()
    {
        QCOMPARE(PZNetworkLogManager::getDefaultMappingDataLength(), quint64(58));
        for (int i = 0; i < 5; ++i)
            save(i, i != 2, i == 3 ? QString() : QStringLiteral("成功"));
        PZNetworkLogManager::waitForSaves();
        const QByteArray match = fileBytes(QStringLiteral("norMatch"));
        const QByteArray detail = fileBytes(QStringLiteral("norDetail"));
        QCOMPARE(match.size(), 5 * 58);
        QVERIFY(match.startsWith("{\n  \""));
        // The first entry whole: a member per line two spaces in, " : " between key and value,
        // the two members in either order.
        const QByteArray firstLength = QJsonDocument::fromJson(match.left(57)).object().value("length").toString().toUtf8();
        QCOMPARE(firstLength.size(), 8);
        const QByteArray beginLine = "  \"beginOffset\" : \"00000000\"";
        const QByteArray lengthLine = "  \"length\" : \"" + firstLength + "\"";
        QVERIFY2(match.left(58) == "{\n" + beginLine + ",\n" + lengthLine + "\n},"
                     || match.left(58) == "{\n" + lengthLine + ",\n" + beginLine + "\n},",
                 match.left(58).constData());
        QJsonParseError error{};
        const QJsonArray entries = QJsonDocument::fromJson("[" + match.chopped(1) + "]", &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        qint64 next = 0;
        for (const QJsonValue &e : entries) {
            const QString length = e[QStringLiteral("length")].toString();
            const QString begin = e[QStringLiteral("beginOffset")].toString();
            QCOMPARE(length.size(), 8);
            QCOMPARE(begin.toLongLong(), next);
            const QByteArray record = detail.mid(begin.toLongLong(), length.toLongLong());
            QVERIFY(record.endsWith("},"));
            QVERIFY(QJsonDocument::fromJson(record.chopped(1)).isObject());
            next += length.toLongLong();
        }
        QCOMPARE(next, detail.size());
        // Key and value are set apart by " : ", two spaces per level.
        QVERIFY(detail.contains("\n  \"ApiName\" : \"A.b.c0\""));
        QVERIFY(detail.contains("\n    \"Content-Type\" : \"application/json\""));
        // An empty message stays empty in the file; only its model shows a placeholder.
        QVERIFY(detail.contains("\"infoMessage\" : \"\""));
        QCOMPARE(load(1, 1).models.first().message, QStringLiteral("暂无信息"));
        QCOMPARE(load(1, 1).models.first().orgDatas.value(QStringLiteral("httpStatusCode")).toInt(), 200);
    }

    void pages_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasArray");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("haveMore");
        QTest::addColumn<int>("newest"); // the number of the page's first record
        QTest::newRow("never written") << 0 << 0 << 20 << false << 0 << false << -1;
        QTest::newRow("first page, more behind") << 25 << 0 << 20 << true << 20 << true << 24;
        QTest::newRow("last page, partly full") << 25 << 20 << 20 << true << 5 << false << 4;
        QTest::newRow("exactly count remain") << 20 << 0 << 20 << true << 20 << false << 19;
        QTest::newRow("one more than count") << 21 << 0 << 20 << true << 20 << true << 20;
        QTest::newRow("offset at the end") << 20 << 20 << 20 << false << 0 << false << -1;
        QTest::newRow("offset past the end") << 3 << 10 << 20 << false << 0 << false << -1;
    }

    void pages()
    {
        QFETCH(int, stored);
        QFETCH(int, offset);
        QFETCH(int, count);
        for (int i = 0; i < stored; ++i)
            save(i);
        const Loaded page = load(offset, count);
        QTEST(page.hasArray, "hasArray");
        QTEST(int(page.models.size()), "rows");
        QTEST(page.haveMore, "haveMore");
        QFETCH(int, newest);
        if (newest >= 0) {
            QCOMPARE(page.models.first().apiName, QStringLiteral("A.b.c%1").arg(newest));
            // Newest first, one after the other.
            for (qsizetype i = 1; i < page.models.size(); ++i)
                QCOMPARE(page.models.at(i).apiName, QStringLiteral("A.b.c%1").arg(newest - i));
        }
        // A load leaves its pair existing, empty if it was new.
        QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/norMatch.txt")));
        QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/norDetail.txt")));
    }

    void failuresAreKeptApart()
    {
        for (int i = 0; i < 6; ++i)
            save(i, i % 2 == 0);
        const Loaded all = load(0, 10, PZNetworkLogManager::All);
        QCOMPARE(all.models.size(), 6);
        const Loaded failed = load(0, 10, PZNetworkLogManager::Failed);
        QCOMPARE(failed.models.size(), 3);
        QCOMPARE(failed.models.at(0).apiName, QStringLiteral("A.b.c5"));
        QCOMPARE(failed.models.at(2).apiName, QStringLiteral("A.b.c1"));
        QVERIFY(!failed.models.at(0).isSuccess);
        // The second page of failures counts in failures.
        QCOMPARE(load(2, 1, PZNetworkLogManager::Failed).models.first().apiName, QStringLiteral("A.b.c1"));
        // Nothing writes the successes' pair.
        QVERIFY(load(0, 10, PZNetworkLogManager::Succeeded).models.isEmpty());
    }

    void displayUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one slash: whole") << "host/path" << "URL：host/path";
        QTest::newRow("scheme, host, two segments") << "https://gw.example.com/shop/order" << "URL：gw.example.com/shop/order";
        QTest::newRow("deeper path: last three") << "https://gw.example.com/a/b/c" << "URL：a/b/c";
        QTest::newRow("no slash") << "nothing" << "URL：nothing";
    }

    void displayUrl()
    {
        QFETCH(QString, url);
        const PZNetworkLogModel model = PZNetworkLogModel::modelWithVCName(QStringLiteral("page"), url, QStringLiteral("A"), true,
                                                                           QStringLiteral("ok"), QStringLiteral("12-29 10:00:00 000"));
        QTEST(model.url, "shown");
        QCOMPARE(model.message, QStringLiteral("ok"));
    }

    // Session secrets, passwords and phones never reach the files, at any depth.
    // Whatever a text holds, the record reads back with it unchanged, keys and values alike.
    void textsReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("ok");
        QTest::newRow("quotes and backslashes") << QStringLiteral("a\"b\\c\\\"d");
        QTest::newRow("control characters") << QStringLiteral("line\nnext\ttab\r\u0001\u001f end");
        QTest::newRow("Chinese") << QStringLiteral("连衣裙“夏季”");
        QTest::newRow("outside the basic plane") << QString::fromUtf8("\xF0\x9F\x91\x97 dress");
        QTest::newRow("delete character") << QStringLiteral("a\u007fb");
        QTest::newRow("empty") << QString();
    }

    void textsReadBackAsWritten()
    {
        QFETCH(QString, text);
        PZNetworkLog::pz_saveNetworkDataWithUrl(QStringLiteral("https://127.0.0.1/shop/echo"), QStringLiteral("A.echo"),
                                                QStringLiteral("page"), 200, true, text,
                                                QJsonObject{{text, text}, {"list", QJsonArray{text, 1.5, true}}},
                                                QJsonObject{{"data", text}}, std::nullopt, std::nullopt);
        const Loaded page = load(0, 1);
        QVERIFY(page.hasArray);
        QCOMPARE(page.models.size(), 1);
        const QJsonObject record = page.models.first().orgDatas;
        QCOMPARE(record.value(QStringLiteral("infoMessage")).toString(), text);
        const QJsonObject request = record.value(QStringLiteral("requset")).toObject();
        QCOMPARE(request.value(text).toString(), text);
        QCOMPARE(request.value(QStringLiteral("list")).toArray(), (QJsonArray{text, 1.5, true}));
        QCOMPARE(record.value(QStringLiteral("response")).toObject().value(QStringLiteral("data")).toString(), text);
    }

    void secretsNeverReachTheFiles()
    {
        PZNetworkLog::pz_saveNetworkDataWithUrl(
            QStringLiteral("https://127.0.0.1/shop/login"), QStringLiteral("A.login"), QStringLiteral("page"), 200, false,
            QStringLiteral("失败"),
            QJsonObject{{"password", "p@ss-word"}, {"phone", "13812345678"}, {"inner", QJsonObject{{"refreshToken", "rt-secret"}}},
                        {"pwd", "pwd-secret"}, {"passwd", "passwd-secret"}, {"unionId", "union-secret"},
                        {"cardNo", "378282246310005"}, {"ticket", "ticket-secret"}, {"wechatAccountName", "微信名秘"},
                        {"leaderName", "团长秘"}, {"contact", "+852 5123 4567"}},
            QJsonObject{{"data", QJsonObject{{"token", "tok-secret"}, {"signSalt", "salt-secret"}}},
                        {"log", "passwd: hunter2 Cookie: SESSIONID=sess-secret; uid=uid-secret\n-----BEGIN RSA PRIVATE KEY-----\n"
                                "MIIEkey-secret\n-----END RSA PRIVATE KEY----- openid oOpen-secret-1 送货地址 文二路 12 号"}},
            QMap<QString, QString>{{"token", "tok-header"}, {"Accept", "application/json"}, {"Cookie", "SESSIONID=cookie-header"}},
            std::nullopt);
        PZNetworkLogManager::waitForSaves();
        const QByteArray all = fileBytes(QStringLiteral("norDetail")) + fileBytes(QStringLiteral("failDetail"));
        QVERIFY(!all.isEmpty());
        for (const char *secret : {"p@ss-word", "13812345678", "rt-secret", "tok-secret", "salt-secret", "tok-header",
                                   "pwd-secret", "passwd-secret", "union-secret", "378282246310005", "ticket-secret",
                                   "微信名秘", "团长秘", "5123 4567", "hunter2", "sess-secret", "uid-secret", "MIIEkey-secret",
                                   "oOpen-secret-1", "文二路", "cookie-header"})
            QVERIFY2(!all.contains(secret), secret);
        QVERIFY(all.contains("\"refreshToken\""));
        QVERIFY(all.contains("application/json"));
        const QJsonObject record = load(0, 1).models.first().orgDatas;
        QVERIFY(!record.value(QStringLiteral("requsetHeader")).toObject().contains(QStringLiteral("token")));
        // No response came with headers: the record has none.
        QVERIFY(!record.contains(QStringLiteral("responseHeader")));
        // Readable by the user alone.
        const QFileDevice::Permissions perms = QFileInfo(folder() + QStringLiteral("/norDetail.txt")).permissions();
        QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
    }

    // The records' layout: two spaces a level, "key" : value, an empty line inside an empty
    // object or list, no line break at the end.
    void prettyLayout_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QJsonObject{} << QByteArray("{\n\n}");
        QTest::newRow("nested, empty containers, escapes")
            << QJsonObject{{"a", 1},
                           {"b", QJsonObject{{"c", "d\"q"}}},
                           {"e", QJsonArray{1, "x", QJsonObject{}, QJsonArray{}}},
                           {"f", QJsonObject{}},
                           {"g", true},
                           {"h", QJsonValue::Null},
                           {"k\"ey: ", 2.5},
                           {"t", "line\nnext \\ \"{\""}}
            << QByteArray("{\n  \"a\" : 1,\n  \"b\" : {\n    \"c\" : \"d\\\"q\"\n  },\n  \"e\" : [\n    1,\n    \"x\",\n"
                          "    {\n\n    },\n    [\n\n    ]\n  ],\n  \"f\" : {\n\n  },\n  \"g\" : true,\n  \"h\" : null,\n"
                          "  \"k\\\"ey: \" : 2.5,\n  \"t\" : \"line\\nnext \\\\ \\\"{\\\"\"\n}");
    }

    void prettyLayout()
    {
        QFETCH(QJsonObject, object);
        QFETCH(QByteArray, expected);
        QCOMPARE(PZNetworkLogManager::prettyJson(object), expected);
        // A record is written member by member, its bodies from their compact writing: the same bytes.
        QCOMPARE(PZNetworkLogManager::recordBytes(object), expected + ',');
    }

    // Records of every kind of member: the record writer lays them out as prettyJson() does.
    void recordsLaidOutAsPrettyJson_data()
    {
        QTest::addColumn<QJsonObject>("record");
        const QString lone = QString(QChar(0xD800)) + QStringLiteral("x");
        QTest::newRow("scalars of every kind") << QJsonObject{{"b", false}, {"d", -1.5e-7}, {"i", qint64(9007199254740993)},
                                                              {"n", QJsonValue::Null}, {"s", "a\\"}, {"u", "连衣裙"}};
        QTest::newRow("control characters and a lone surrogate")
            << QJsonObject{{"c", QString::fromUtf8("a\tb\u0001c\u007f")}, {"l", lone}, {QStringLiteral("k\n") + lone, 1}};
        QTest::newRow("structure inside texts") << QJsonObject{{"t", "{\"a\":[1,2],\"b\":\"}\"}"}, {"x:,", "],["}};
        QTest::newRow("a body of lists of lists")
            << QJsonObject{{"requestData", QJsonArray{QJsonArray{}, QJsonArray{QJsonArray{1}}, QJsonObject{{"a", QJsonArray{}}}}},
                           {"url", "https://gw/test/echo"}};
        QTest::newRow("nested bodies, escaped keys")
            << QJsonObject{{"responseData", QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"body", QJsonObject{{"k\"\\", "v\\"}}},
                                                                                                      {"headers", QJsonObject{}}}}}},
                           {"requsetHeader", QJsonObject{{"content-type", "application/json"}}},
                           {"isSuccess", true}, {"statusCode", 200}};
        QTest::newRow("an empty list at the top") << QJsonObject{{"e", QJsonArray{}}};
    }

    void recordsLaidOutAsPrettyJson()
    {
        QFETCH(QJsonObject, record);
        QCOMPARE(PZNetworkLogManager::recordBytes(record), PZNetworkLogManager::prettyJson(record) + ',');
    }

    // A saved record's bytes are the layout of what it holds, whether its bodies were masked or
    // kept as they came, and whether they were small enough to stay JSON or not.
    void savedRecordsAreTheirLayout_data()
    {
        // JSON texts; anything else is a body given as a text.
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("response");
        const QByteArray padding(3000, 'p');
        QTest::newRow("plain bodies") << QByteArray(R"({"pageNum":1,"keyword":"连衣裙"})")
                                      << QByteArray(R"({"errcode":"0","data":{"list":[]}})");
        QTest::newRow("a secret member") << QByteArray(R"({"sign":"s-1","n":2})")
                                         << QByteArray(R"({"data":{"headers":{"token":"t-1"}}})");
        QTest::newRow("a phone in a text") << QByteArray(R"({"remark":"13812345678"})") << QByteArray(R"([{},"x"])");
        QTest::newRow("a body too large to stay JSON") << QByteArray(R"({"pad":")" + padding + R"("})")
                                                       << QByteArray(R"({"errcode":"0"})");
        QTest::newRow("a text body") << QByteArray("a=1&token=t-1") << QByteArray("{}");
    }

    void savedRecordsAreTheirLayout()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, response);
        auto valueOf = [](const QByteArray &text) {
            const QJsonDocument doc = QJsonDocument::fromJson(text);
            return doc.isObject() ? QJsonValue(doc.object()) : doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(QString::fromUtf8(text));
        };
        PZNetworkLogManager::saveNetworkDataWithUrl(QStringLiteral("https://127.0.0.1/shop/api/1"), QStringLiteral("A.b.c"),
                                                    QStringLiteral("0xpage"), 200, true, QStringLiteral("成功"), valueOf(request),
                                                    valueOf(response),
                                                    QMap<QString, QString>{{"Content-Type", "application/json"}, {"sign", "s-2"}},
                                                    QMap<QString, QString>{{"Content-Length", "42"}});
        PZNetworkLogManager::waitForSaves();
        const QByteArray detail = fileBytes(QStringLiteral("norDetail"));
        QVERIFY(detail.endsWith(','));
        QJsonParseError error{};
        const QJsonDocument record = QJsonDocument::fromJson(detail.chopped(1), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(record.isObject());
        QVERIFY(!detail.contains("s-1") && !detail.contains("t-1") && !detail.contains("s-2") && !detail.contains("13812345678"));
        QCOMPARE(detail, PZNetworkLogManager::prettyJson(record.object()) + ',');
    }

    // Wherever a secret or a personal number sits in a body (a text, a list, JSON carried inside
    // a text, a query in a text, an object under a secret key), neither pair of files holds it.
    // A disk that fills in the middle of an entry: the partial entry is cut off with its record,
    // so every later entry stays in line and the pages read whole records.
    void aFullDiskLeavesNoPartialEntry()
    {
        for (int i = 0; i < 30; ++i)
            save(i);
        PZNetworkLogManager::waitForSaves();
        const QString match = folder() + QStringLiteral("/norMatch.txt");
        const qint64 entries = QFileInfo(match).size();
        QCOMPARE(entries, 30 * 58);
        // A fresh, small record file, so the index is the file the disk runs out on.
        QVERIFY(QFile::remove(folder() + QStringLiteral("/norDetail.txt")));
        rlimit before{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before;
        full.rlim_cur = rlim_t(entries + 29); // room for half an entry
        QNTestStorage::NoticeSpy spy;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &full) == 0);
        save(100);
        PZNetworkLogManager::waitForSaves();
        QVERIFY(setrlimit(RLIMIT_FSIZE, &before) == 0);
        std::signal(SIGXFSZ, previousSignal);
        QCOMPARE(QFileInfo(match).size(), entries);
        // Told as the log's failure.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("log"));
        save(101);
        const Loaded newest = load(0, 1);
        QVERIFY(newest.hasArray);
        QCOMPARE(newest.models.size(), 1);
        QCOMPARE(newest.models.first().apiName, QStringLiteral("A.b.c101"));
        QCOMPARE(QFileInfo(match).size(), entries + 58);
    }

    void secretsInsideBodies_data()
    {
        QTest::addColumn<QJsonObject>("request");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QByteArray>("secret");
        const QJsonObject ok{{"errcode", "0"}};
        QTest::newRow("phone in a remark") << QJsonObject{{"remark", "请联系 13812345678 谢谢"}} << ok << QByteArray("13812345678");
        QTest::newRow("ID number in a text") << ok << QJsonObject{{"data", QJsonObject{{"memo", "证件 11010119900307123X"}}}}
                                             << QByteArray("19900307123X");
        QTest::newRow("JSON inside a text") << QJsonObject{{"payload", "{\"token\":\"tok-inner\",\"n\":1}"}} << ok << QByteArray("tok-inner");
        QTest::newRow("query inside a text") << QJsonObject{{"link", "https://x.example.com/a?sign=sg-query&b=1"}} << ok
                                             << QByteArray("sg-query");
        QTest::newRow("an object under a secret key") << ok << QJsonObject{{"data", QJsonObject{{"token", QJsonObject{{"value", "tok-obj"}}}}}}
                                                      << QByteArray("tok-obj");
        QTest::newRow("secrets in a list") << QJsonObject{{"rows", QJsonArray{QJsonObject{{"ldapPassword", "ldap-pw"}}}}} << ok
                                           << QByteArray("ldap-pw");
        QTest::newRow("encryptKey deep down") << ok << QJsonObject{{"a", QJsonObject{{"b", QJsonObject{{"encryptKey", "ek-deep"}}}}}}
                                              << QByteArray("ek-deep");
        QTest::newRow("verifyCode as a number") << QJsonObject{{"verifyCode", 482913}} << ok << QByteArray("482913");
    }

    void secretsInsideBodies()
    {
        QFETCH(QJsonObject, request);
        QFETCH(QJsonObject, answer);
        QFETCH(QByteArray, secret);
        PZNetworkLog::pz_saveNetworkDataWithUrl(QStringLiteral("https://127.0.0.1/shop/save"), QStringLiteral("A.save"),
                                                QStringLiteral("page"), 200, false, QStringLiteral("失败"), request, answer,
                                                std::nullopt, std::nullopt);
        PZNetworkLogManager::waitForSaves();
        const QByteArray all = fileBytes(QStringLiteral("norDetail")) + fileBytes(QStringLiteral("failDetail"));
        QVERIFY(all.contains("A.save"));
        QVERIFY2(!all.contains(secret), all.constData());
    }

    void nothingIsWrittenWhileRecordingIsOff()
    {
        PZAppLogManager::setAutoRecord(false);
        save(1);
        PZAppLogManager::setAutoRecord(true);
        QVERIFY(!load(0, 5).hasArray);
    }

    void clearingRemovesBothPairs()
    {
        save(1, false);
        save(2);
        PZNetworkLogManager::waitForSaves();
        QStringList lines;
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        bool done = false;
        PZNetworkLogManager::clearNetWorkLogcomplete([&done] { done = true; });
        QNLogging::setSink({});
        QVERIFY(done);
        for (const char *name : {"norDetail", "norMatch", "failDetail", "failMatch"})
            QVERIFY2(!QFileInfo::exists(folder() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".txt")), name);
        QCOMPARE(lines.filter(QStringLiteral("dele success")).size(), 4);
        QVERIFY(!load(0, 5).hasArray);
        save(3);
        QCOMPARE(load(0, 5).models.size(), 1);
    }

    // Files removed behind the store's back (the system empties its caches) are started anew by
    // the next save, which is then the log's only record.
    void filesRemovedOutsideAreStartedAnew()
    {
        save(1);
        save(2);
        PZNetworkLogManager::waitForSaves();
        QCOMPARE(load(0, 5).models.size(), 2);
        QVERIFY(QDir(folder()).removeRecursively());
        save(3);
        PZNetworkLogManager::waitForSaves();
        const auto page = load(0, 5);
        QCOMPARE(page.models.size(), 1);
        QCOMPARE(page.models.first().apiName, QStringLiteral("A.b.c3"));
        QVERIFY(!(QFileInfo(folder() + QStringLiteral("/norDetail.txt")).permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        // Removed and made again, empty, under the same names: the next save goes to the new files.
        for (const char *name : {"/norDetail.txt", "/norMatch.txt"}) {
            QVERIFY(QFile::remove(folder() + QLatin1String(name)));
            QFile made(folder() + QLatin1String(name));
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        save(4);
        PZNetworkLogManager::waitForSaves();
        const auto again = load(0, 5);
        QCOMPARE(again.models.size(), 1);
        QCOMPARE(again.models.first().apiName, QStringLiteral("A.b.c4"));
    }

    // A full detail file is moved aside and a new pair begins, so every page still parses.
    void aFullFileIsMovedAside()
    {
        PZNetworkLogManager::setRotateBytesForTesting(4000);
        for (int i = 0; i < 30; ++i)
            save(i);
        const Loaded page = load(0, 3);
        PZNetworkLogManager::setRotateBytesForTesting(0);
        QCOMPARE(page.models.size(), 3);
        QCOMPARE(page.models.first().apiName, QStringLiteral("A.b.c29"));
        QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/norDetail.old.txt")));
        QVERIFY(QFileInfo(folder() + QStringLiteral("/norDetail.txt")).size() < 4000);
    }

    // A match file cut inside an entry gives an empty page, not a crash or garbage.
    void aTornEntryGivesAnEmptyPage()
    {
        for (int i = 0; i < 3; ++i)
            save(i);
        PZNetworkLogManager::waitForSaves();
        QFile match(folder() + QStringLiteral("/norMatch.txt"));
        QVERIFY(match.open(QIODevice::Append));
        match.write("{\n  \"len");
        match.close();
        const Loaded page = load(0, 2);
        QVERIFY(page.hasArray);
        QVERIFY(page.models.isEmpty());
    }
};

QN_TEST_MAIN(tst_PZNetworkLogStore)
#include "tst_PZNetworkLogStore.moc"
