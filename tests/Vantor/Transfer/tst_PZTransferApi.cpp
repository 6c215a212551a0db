// Downloads and uploads of a mini program against the sandbox gateway's routes inside the
// domains the container's server gives: where a download lands and what it answers for each
// status and type, the progress percentage, the listeners, and which files an upload may send
// (the gateway's multipart receiver reports what arrived).

#include "QNTestMain.h"
#include "PZFileSystemManager.h"
#include "PZFileSystemUtil.h"
#include "PZPApiHandlers.h"
#include "PZPAppApi.h"
#include "PZPAppManager.h"
#include "PZPAppletSDK.h"
#include "PZPStringCategory.h"
#include "PZTransferApi.h"
#include "SandboxGateway.h"
#include "SandboxMiniDomainServer.h"
#include "PZPTestApiStage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// The stage holds the page's answers for the tests. Each call() adds two entries to them, and the
// tests read the first of the pair: the first call is at index 0, the second at 2, the third at 4.
// A transfer is answered after its call has returned, so the tests wait until the pair is there
// before they read a body.
class tst_PZTransferApi : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;

    void call(const QString &api, const QJsonObject &vueParams) { m_stage.call(api, vueParams); }
    QJsonObject answer(int index) const { return m_stage.answers().value(index); }
    QJsonObject body(int index) const { return answer(index).value(QStringLiteral("body")).toObject(); }
    QString route(const QString &path) const { return m_stage.gateway().baseUrl() + QStringLiteral("/miniDomain/") + path; }
    static QString root() { return PZFileSystemManager::appRootDirPath(QStringLiteral("reportApp")); }

private Q_SLOTS:
    // The order counts: the gateway has to be up before the container is registered against it,
    // and the domain list comes last, for the transfers are checked against it. A failed QVERIFY
    // here makes Qt Test skip the test functions.
    void initTestCase()
    {
        PZPApiHandlers::registerClasses();
        QVERIFY(m_stage.startGateway());
        PZPTestApiStage::registerContainer(m_stage.gateway());
        QVERIFY(PZPTestApiStage::fetchDomainList(QStringLiteral("reportApp")));
    }

    // Runs before each data row, not once per function. Clearing the answers lets each row count
    // them from 0. usr/docs has to exist before a download can name it as its folder: a missing
    // folder is answered as an error and is not made.
    void init()
    {
        m_stage.clearAnswers();
        PZTransferApis::resetForTesting();
        m_stage.startApp(QStringLiteral("reportApp"), QStringLiteral("10001"));
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/usr/docs")));
    }

    void cleanupTestCase()
    {
        PZTransferApis::resetForTesting();
        PZPAppManager::sharedManager().resetForTesting();
        PZPAppletSDK::resetForTesting();
    }

    void progressPercent_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("percent");
        QTest::newRow("a quarter") << qint64(50) << qint64(200) << qint64(25);
        // 199 of 200 is 99.5 percent and has to give 99, so a page does not see 100 before the
        // whole body is in.
        QTest::newRow("cut toward zero") << qint64(199) << qint64(200) << qint64(99);
        QTest::newRow("all") << qint64(200) << qint64(200) << qint64(100);
        // Qt's network reply gives a total of -1 when the size is not known; the percentage stays
        // 0 then. A total of 0 must give 0 too, without a division by it.
        QTest::newRow("unknown total") << qint64(5) << qint64(-1) << qint64(0);
        QTest::newRow("empty body") << qint64(0) << qint64(0) << qint64(0);
    }
    void progressPercent()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(qint64, percent);
        QCOMPARE(PZTransferApis::progressPercent(done, total), percent);
    }

    // Where a download lands, and what the page is told.
    void downloads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filePath"); // null: absent
        QTest::addColumn<QString>("errMsg");
        QTest::addColumn<QString>("saved"); // below the root; empty when nothing is saved
        // A null string stands for a parameter that is left out, while "" in a row becomes an
        // empty string that is not null and is sent. Both have to land in tmp.
        const QString absent;
        QTest::newRow("into tmp") << "download/a.bin" << absent << "downloadFile:ok" << "/tmp/a.bin";
        QTest::newRow("empty filePath: tmp") << "download/b.bin" << "" << "downloadFile:ok" << "/tmp/b.bin";
        QTest::newRow("into a usr folder") << "download/c.bin" << "pzfile://usr/docs" << "downloadFile:ok" << "/usr/docs/c.bin";
        QTest::newRow("image/png is a file too") << "download/p.png?type=image/png" << absent << "downloadFile:ok" << "/tmp/p.png";
        QTest::newRow("missing usr folder") << "download/d.bin" << "pzfile://usr/none" << "downloadFile:fail no such file or directory, open pzfile://usr/none" << "";
        QTest::newRow("store refused") << "download/e.bin" << "pzfile://store/x" << "downloadFile:fail permission denied, open pzfile://store/x" << "";
        QTest::newRow("device path refused") << "download/f.bin" << "/tmp" << "downloadFile:fail permission denied, open /tmp" << "";
        QTest::newRow("404") << "status/404" << absent << "downloadFile:failed" << "";
    }
    void downloads()
    {
        QFETCH(QString, path);
        QFETCH(QString, filePath);
        QFETCH(QString, errMsg);
        QFETCH(QString, saved);
        QJsonObject params{{QStringLiteral("url"), route(path)}};
        // isNull(), not isEmpty(): the row with an empty filePath has to send the parameter.
        if (!filePath.isNull())
            params.insert(QStringLiteral("filePath"), filePath);
        call(QStringLiteral("downloadFile"), params);
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(body(0).value(QStringLiteral("errMsg")).toString(), errMsg);
        // A failed download must also leave tmp empty, so that no part of a body stays behind. A
        // file of an earlier row, such as a.bin, would fail this as well, so the check needs tmp
        // to start empty.
        if (saved.isEmpty()) {
            QCOMPARE(answer(0).value(QStringLiteral("tag")).toString(), QStringLiteral("fail"));
            QVERIFY(QDir(root() + QStringLiteral("/tmp")).entryList(QDir::Files).isEmpty());
            return;
        }
        QCOMPARE(body(0).value(QStringLiteral("tempFilePath")).toString(), QStringLiteral("pzfile:/") + saved);
        QCOMPARE(body(0).value(QStringLiteral("statusCode")).toInt(), 200);
        // The answer's filePath is the real folder on disk and not the file: for c.bin it is the
        // absolute path of usr/docs under the root.
        QCOMPARE(body(0).value(QStringLiteral("filePath")).toString(), QFileInfo(root() + saved).absolutePath());
        QFile file(root() + saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), SandboxMiniDomainServer::downloadBytes());
    }

    // A download counts in the app's 100 MB: one that does not fit what is left stops with the
    // store limit's answer and keeps nothing; one that fits lands.
    void downloadWithinTheQuota_data()
    {
        // The bytes the app may still store. The rows lie on both sides of the limit: a body one
        // byte larger than the room is refused, and one that fills it to the last byte lands.
        QTest::addColumn<qint64>("left");
        QTest::addColumn<QString>("errMsg");
        QTest::newRow("one byte short") << qint64(SandboxMiniDomainServer::kDownloadSize - 1) << "本地存储空间超出100MB大小的限制";
        QTest::newRow("room enough") << qint64(SandboxMiniDomainServer::kDownloadSize) << "downloadFile:ok";
    }
    void downloadWithinTheQuota()
    {
        QFETCH(qint64, left);
        QFETCH(QString, errMsg);
        QFile filler(root() + QStringLiteral("/usr/filler.bin"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // 104857600 is 100 * 1024 * 1024, the whole limit in bytes. resize() gives the file its
        // length without writing data, and that length has to count in full for the rows to come
        // out as they do.
        QVERIFY(filler.resize(104857600 - left));
        filler.close();
        // A failed QVERIFY or QCOMPARE returns from the function at once, and the guard still
        // removes the filler. Left behind, it would fill almost the whole quota for the tests that
        // follow.
        const auto removeFiller = qScopeGuard([&filler] { filler.remove(); });
        QDir(root() + QStringLiteral("/tmp")).removeRecursively();
        call(QStringLiteral("downloadFile"), {{QStringLiteral("url"), route(QStringLiteral("download/q.bin"))}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(body(0).value(QStringLiteral("errMsg")).toString(), errMsg);
        QCOMPARE(QFile::exists(root() + QStringLiteral("/tmp/q.bin")), errMsg == QLatin1String("downloadFile:ok"));
        // Hidden entries count too, so a part file kept under a name with a leading dot would show
        // up here.
        QCOMPARE(QDir(root() + QStringLiteral("/tmp")).entryList(QDir::Files | QDir::Hidden).size(), errMsg == QLatin1String("downloadFile:ok") ? 1 : 0);
    }

    void downloadOutsideTheDomains()
    {
        m_stage.gateway().clearReceived();
        // A local address stands in the query: a check that searched the whole URL text instead of
        // its host could take this for a known server.
        call(QStringLiteral("downloadFile"), {{QStringLiteral("url"), QStringLiteral("https://evil.example/a.bin?x=127.0.0.1")}});
        // A plain QCOMPARE, with no wait: the refusal has to be answered before the call returns.
        QCOMPARE(m_stage.answerTexts().size(), 2);
        QVERIFY(body(0).value(QStringLiteral("errMsg")).toString().startsWith(QLatin1String("downloadFile:fail ")));
        call(QStringLiteral("uploadFile"), {{QStringLiteral("url"), QStringLiteral("file:///etc/passwd")}});
        QVERIFY(body(2).value(QStringLiteral("errMsg")).toString().startsWith(QLatin1String("uploadFile:fail ")));
        call(QStringLiteral("downloadFile"), {});
        QCOMPARE(body(4).value(QStringLiteral("errMsg")).toString(), QStringLiteral("downloadFile:fail parameter error: parameter.url should be String instead of Undefined;"));
        QCOMPARE(m_stage.gateway().received().size(), 0);
    }

    // The progress listener hears the transfer up to its whole size; the header listener gets
    // one event; after the transfer the progress slot is empty.
    void downloadListeners()
    {
        // callApart() keeps a listener's events in a list of its own, so they do not add to the
        // answers counted below. The listeners are set before the download starts, or its first
        // events could pass unheard.
        const auto progress = m_stage.callApart(QStringLiteral("downloadTask.onProgressUpdate"));
        const auto headers = m_stage.callApart(QStringLiteral("downloadTask.onHeadersReceived"));
        call(QStringLiteral("downloadFile"), {{QStringLiteral("url"), route(QStringLiteral("download/g.bin"))}, {QStringLiteral("requestTag"), QStringLiteral("g")}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QVERIFY(!progress->isEmpty());
        const QJsonObject last = QJsonDocument::fromJson(progress->last().toUtf8()).object();
        QCOMPARE(last.value(QStringLiteral("totalBytesWritten")).toInt(), SandboxMiniDomainServer::kDownloadSize);
        QCOMPARE(last.value(QStringLiteral("progress")).toInt(), 100);
        // The event of the transfer with the call's tag: its response's header fields.
        QCOMPARE(headers->size(), 1);
        const QJsonObject event = QJsonDocument::fromJson(headers->first().toUtf8()).object();
        QCOMPARE(event.keys(), QStringList{QStringLiteral("header")});
        QVERIFY(!event.value(QStringLiteral("header")).toObject().isEmpty());
        // The full timing profile goes with the file.
        const QJsonObject profile = body(0).value(QStringLiteral("profile")).toObject();
        for (const char *key : {"fetchStart", "domainLookupStart", "domainLookupEnd", "connectStart", "connectEnd", "SSLconnectionStart",
                                "SSLconnectionEnd", "requestStart", "requestEnd", "responseStart", "responseEnd", "socketReused",
                                "sendBytesCount", "receivedBytedCount", "estimate_nettype", "throughputKbps"})
            QVERIFY2(profile.contains(QLatin1String(key)), key);
        QCOMPARE(profile.value(QStringLiteral("receivedBytedCount")).toInt(), SandboxMiniDomainServer::kDownloadSize);
        QVERIFY(profile.value(QStringLiteral("responseEnd")).toDouble() >= profile.value(QStringLiteral("responseStart")).toDouble());
        // A missing number reads as 0, and 0 >= 0 would pass the compare of the two times above;
        // this line rules that out.
        QVERIFY(profile.value(QStringLiteral("responseStart")).toDouble() > 0);
        // The count after the first download. The second must not add to it, which shows that the
        // progress listener served one transfer and was dropped with it.
        const int heard = int(progress->size());
        // A transfer without a tag names none: the header listener gets {}.
        const auto untagged = m_stage.callApart(QStringLiteral("downloadTask.onHeadersReceived"));
        call(QStringLiteral("downloadFile"), {{QStringLiteral("url"), route(QStringLiteral("download/h.bin"))}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 4);
        QCOMPARE(progress->size(), heard);
        QCOMPARE(*untagged, QStringList{QStringLiteral("{}")});
    }

    void downloadAborted()
    {
        // The route holds its answer for 20 seconds, longer than the waits below last (5 seconds
        // by default), so an answer within them comes from the abort and not from the server.
        call(QStringLiteral("downloadFile"), {{QStringLiteral("url"), route(QStringLiteral("slow?ms=20000"))}, {QStringLiteral("requestTag"), QStringLiteral("s")}});
        QTRY_VERIFY(!m_stage.gateway().received().isEmpty());
        // Taking the progress listener off with a transfer's tag aborts that transfer. The off
        // call has one empty answer of its own, and the download then answers as failed.
        const auto aborted = m_stage.callApart(QStringLiteral("downloadTask.offProgressUpdate"), {{QStringLiteral("requestTag"), QStringLiteral("s")}});
        QCOMPARE(*aborted, QStringList{QString()});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(body(0).value(QStringLiteral("errMsg")).toString(), QStringLiteral("downloadFile:failed"));
    }

    // Which files an upload sends, as the gateway's receiver saw them.
    void uploads_data()
    {
        QTest::addColumn<QString>("filePath");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("errMsg");
        // How far the upload gets: 1 is a file that arrives, 0 a form sent without a file part, -1
        // a refusal before any request goes out.
        QTest::addColumn<int>("files");
        QTest::newRow("a usr file") << "pzfile://usr/docs/u.txt" << "file" << "uploadFile:ok" << 1;
        QTest::newRow("a tmp file by its real path") << "<tmp>/picked.png" << "photo" << "uploadFile:ok" << 1;
        QTest::newRow("no name: no file part") << "pzfile://usr/docs/u.txt" << "" << "" << 0;
        QTest::newRow("names nothing: no file part") << "pzfile://usr/docs/none.txt" << "file" << "" << 0;
        QTest::newRow("a device file refused") << "/etc/hostname" << "file" << "uploadFile:fail permission denied, open /etc/hostname" << -1;
        // The path starts with tmp and yet leads to the app's store, so comparing the start of the
        // text is not enough to refuse it.
        QTest::newRow("out of tmp by dot-dot refused") << "<tmp>/../Storage/storage_10001" << "file" << "uploadFile:fail permission denied, open <tmp>/../Storage/storage_10001" << -1;
        // Here the text has no dot-dot either; the link has to be followed to see that it ends
        // outside tmp.
        QTest::newRow("a link out of tmp refused") << "<tmp>/link" << "file" << "uploadFile:fail permission denied, open <tmp>/link" << -1;
        QTest::newRow("a chosen picture") << "<chosen>/chosen.png" << "photo" << "uploadFile:ok" << 1;
        QTest::newRow("beside the chosen pictures refused") << "<chosen>/../beside.png" << "photo"
                                                            << "uploadFile:fail permission denied, open <chosen>/../beside.png" << -1;
    }
    void uploads()
    {
        QFETCH(QString, filePath);
        QFETCH(QString, name);
        QFETCH(QString, errMsg);
        QFETCH(int, files);
        const QString tmp = PZFileSystemUtil::tmpPath();
        filePath.replace(QStringLiteral("<tmp>"), tmp);
        // A refusal repeats the path as the page sent it, dot-dot included, so the expected
        // message gets the same replacement.
        errMsg.replace(QStringLiteral("<tmp>"), tmp);
        const QString chosen = PZFileSystemUtil::chooseImagePath();
        filePath.replace(QStringLiteral("<chosen>"), chosen);
        errMsg.replace(QStringLiteral("<chosen>"), chosen);
        // Both pictures are written, so that the one beside the folder is refused for its place
        // and not because it is missing. Each QFile closes at the end of its turn, which hands its
        // bytes over before the upload reads them.
        for (const QString &path : {chosen + QStringLiteral("/chosen.png"), chosen + QStringLiteral("/../beside.png")}) {
            QFile picture(path);
            QVERIFY(picture.open(QIODevice::WriteOnly));
            picture.write("chosen png");
        }
        QFile usr(root() + QStringLiteral("/usr/docs/u.txt"));
        QVERIFY(usr.open(QIODevice::WriteOnly));
        usr.write("upload me");
        usr.close();
        QFile picked(tmp + QStringLiteral("/picked.png"));
        QVERIFY(picked.open(QIODevice::WriteOnly));
        picked.write("png bytes");
        picked.close();
        QDir().mkpath(root() + QStringLiteral("/Storage"));
        QFile store(root() + QStringLiteral("/Storage/storage_10001"));
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write("secret");
        store.close();
        QTemporaryDir outside;
        QFile::link(outside.path(), tmp + QStringLiteral("/link"));
        m_stage.gateway().clearReceived();
        // The page asks for text/plain as the Content-Type. The receiver still has to find the
        // file part in the rows that send one, so this header must not take the place of the
        // multipart type with its boundary.
        QJsonObject params{{QStringLiteral("url"), route(QStringLiteral("upload"))}, {QStringLiteral("filePath"), filePath},
                           {QStringLiteral("header"), QJsonObject{{QStringLiteral("Content-Type"), QStringLiteral("text/plain")}}}};
        if (!name.isEmpty())
            params.insert(QStringLiteral("name"), name);
        call(QStringLiteral("uploadFile"), params);
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        if (files < 0) {
            QCOMPARE(body(0).value(QStringLiteral("errMsg")).toString(), errMsg);
            QCOMPARE(m_stage.gateway().received().size(), 0);
            return;
        }
        if (files == 0) {
            // The form goes out without parts; the sandbox's HTTP server refuses such a form
            // as malformed before its receiver sees it, and the page is told of the refusal.
            QCOMPARE(body(0).value(QStringLiteral("errMsg")).toString(), QStringLiteral("uploadFile:failed"));
            return;
        }
        QCOMPARE(body(0).value(QStringLiteral("errMsg")).toString(), errMsg);
        QCOMPARE(body(0).value(QStringLiteral("statusCode")).toInt(), 200);
        // The answer's JSON object comes as its text.
        const QJsonObject received = QJsonDocument::fromJson(body(0).value(QStringLiteral("data")).toString().toUtf8()).object();
        const QJsonArray parts = received.value(QStringLiteral("files")).toArray();
        QCOMPARE(parts.size(), files);
        if (files == 1) {
            QCOMPARE(parts.at(0)[QStringLiteral("field")].toString(), name);
            QCOMPARE(parts.at(0)[QStringLiteral("filename")].toString(), QFileInfo(filePath).fileName());
            // realPath() has to take both forms a row may use, a pzfile URL and a path on disk.
            // Equal MD5 sums show that the bytes arrived unchanged.
            QFile sent(PZFileSystemUtil::realPath(filePath));
            QVERIFY(sent.open(QIODevice::ReadOnly));
            QCOMPARE(parts.at(0)[QStringLiteral("md5")].toString(), QString::fromLatin1(QCryptographicHash::hash(sent.readAll(), QCryptographicHash::Md5).toHex()));
        }
    }

    // The route answers with the text given in body, as text/plain. That is no JSON object, so the
    // upload still counts as ok while data comes out empty: "thanks" does not reach the page.
    void uploadPlainAnswerGivesEmptyData()
    {
        QFile file(root() + QStringLiteral("/usr/docs/u.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        call(QStringLiteral("uploadFile"), {{QStringLiteral("url"), route(QStringLiteral("type?type=text/plain&body=thanks"))},
                                            {QStringLiteral("filePath"), QStringLiteral("pzfile://usr/docs/u.txt")},
                                            {QStringLiteral("name"), QStringLiteral("file")}});
        QTRY_COMPARE(m_stage.answerTexts().size(), 2);
        QCOMPARE(body(0).value(QStringLiteral("errMsg")).toString(), QStringLiteral("uploadFile:ok"));
        QCOMPARE(body(0).value(QStringLiteral("data")).toString(), QString());
    }
};

QN_TEST_MAIN(tst_PZTransferApi)
#include "tst_PZTransferApi.moc"
