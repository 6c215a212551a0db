// File download and multipart upload through the transfer client, against the sandbox
// gateway: where downloads land (and which server-suggested names are refused), atomic
// writes, and what an upload form carries.

#include "QNTestMain.h"
#include "PZNetworkServiceManager.h"
#include "PZNetworkTransfer.h"
#include "QNTestStorage.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QTest>

namespace {
// The engine's transfer client, as the engine hands it to every transfer.
QNetworkAccessManager *pzEngineTransferClient()
{
    return PZNetworkServiceManager::sharedManager().downloadManager();
}

// Gathers what one transfer reports back. The progress fields start at -1, so "no progress heard"
// stays distinct from a real count of 0.
struct Result
{
    int calls = 0;
    bool succeeded = false;
    PZNetworkResponseModel response;
    qint64 lastCompleted = -1;
    qint64 lastTotal = -1;
};

// The block writes through a reference, so the Result must outlive the transfer. The tests see to
// that by waiting for calls to become 1 before the Result leaves scope.
PZNetworkTransfer::FinishBlock finisher(Result &result)
{
    return [&result](bool ok, const PZNetworkResponseModel &response) {
        // Counted rather than flagged: a finish that came twice before the check would read 2, and
        // the comparison with 1 would fail.
        ++result.calls;
        result.succeeded = ok;
        result.response = response;
    };
}

PZNetworkTransfer::ProgressBlock progresser(Result &result)
{
    return [&result](qint64 completed, qint64 total) {
        result.lastCompleted = completed;
        result.lastTotal = total;
    };
}

// A file that is missing or cannot be opened reads as empty, so a comparison with non-empty
// content fails for a lost file just as it does for a damaged one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The 15 bytes the gateway must serve for /download/report.txt. The size matters too: the
// full-disk case needs it to exceed 8 bytes.
const QByteArray kReport = QByteArrayLiteral("hello transfer\n");
} // namespace

class tst_PZTransfer : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;

    // withName is separate from suggested because an empty name and no name at all are different
    // requests; the query is added only when it is set.
    QString downloadUrl(const QString &suggested = QString(), bool withName = false) const
    {
        QUrl url(m_gateway.baseUrl() + QStringLiteral("/download/report.txt"));
        if (withName) {
            QUrlQuery query;
            // QUrlQuery expects text that is already percent-encoded. Encoding first keeps
            // slashes, spaces and control bytes part of the name: "a/b/inner.txt" travels as
            // "a%2Fb%2Finner.txt", and the space in "月报 1.txt" as "%20".
            query.addQueryItem(QStringLiteral("filename"), QString::fromLatin1(QUrl::toPercentEncoding(suggested)));
            url.setQuery(query);
        }
        return url.toString();
    }

    // Runs one upload to its end and returns the gateway's JSON answer as a map, so that the
    // callers can check what the server saw of the form. It blocks in a nested event loop until
    // the finish block has run.
    QVariantMap upload(const QString &key, const QByteArray &data, const QString &name = QString(),
                       const QVariantMap &params = {}, const QMap<QString, QString> &headers = {})
    {
        Result result;
        PZNetworkTransfer::uploadWithUrl(pzEngineTransferClient(), m_gateway.baseUrl() + QStringLiteral("/upload"), key, data,
                                         QStringLiteral("photo.jpg"), QStringLiteral("image/jpeg"), name, params,
                                         headers, progresser(result), finisher(result));
        // On failure the Qt Test macros execute a bare return, which does not compile in a
        // function that returns a value. The void lambdas absorb it: the failure is recorded, and
        // control goes on to the next statement here.
        [&] { QTRY_COMPARE(result.calls, 1); }();
        [&] { QVERIFY(result.succeeded); }();
        return result.response.responseDictionary.toVariantMap();
    }

private Q_SLOTS:
    // If the gateway does not start, Qt Test skips the test functions of this class, since each
    // would fail for the same reason.
    void initTestCase() { QVERIFY(m_gateway.start(0)); }

    // Runs before each test function and each data row. A check that fails returns early from its
    // test, so a 500 answer, a held reply or a shortened timeout must be undone here rather than
    // at the end of the test. Timeout 0 stands for the default, which
    // uploadTimesOutOnlyWithoutProgress reads back as 15000.
    void init()
    {
        m_gateway.clearBehaviours();
        PZNetworkTransfer::setUploadTimeoutMs(0);
    }

    void downloadDestination_data()
    {
        QTest::addColumn<bool>("useSuggested");
        QTest::addColumn<bool>("offerName");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("stored"); // relative to the target folder; empty = refused
        // The offered name would be refused if it were used. The row passes because an exact path
        // makes the server's suggestion irrelevant.
        QTest::newRow("exact path") << false << true << QStringLiteral("../ignored") << QStringLiteral("given.bin");
        QTest::newRow("server's name") << true << false << QString() << QStringLiteral("report.txt");
        QTest::newRow("offered name") << true << true << QStringLiteral("月报 1.txt") << QStringLiteral("月报 1.txt");
        // Plain folders are dropped and the last part kept. The rows below show the limit of that
        // leniency: "a/../../escape.txt" is refused outright, not reduced to "escape.txt".
        QTest::newRow("folders reduced to the base name")
            << true << true << QStringLiteral("a/b/inner.txt") << QStringLiteral("inner.txt");
        QTest::newRow("parent refused") << true << true << QStringLiteral("../escape.txt") << QString();
        QTest::newRow("nested parent refused") << true << true << QStringLiteral("a/../../escape.txt") << QString();
        QTest::newRow("absolute refused") << true << true << QStringLiteral("/tmp/escape.txt") << QString();
        QTest::newRow("drive path refused") << true << true << QStringLiteral("C:/escape.txt") << QString();
        QTest::newRow("dot-dot alone refused") << true << true << QStringLiteral("..") << QString();
        // The hex escape ends at "n", which is not a hex digit, so the name holds a single control
        // byte 1 between "bad" and "name.txt".
        QTest::newRow("control character refused") << true << true << QStringLiteral("bad\x01name.txt") << QString();
    }

    void downloadDestination()
    {
        QFETCH(bool, useSuggested);
        QFETCH(bool, offerName);
        QFETCH(QString, suggested);
        QFETCH(QString, stored);
        QTemporaryDir root;
        // The target sits one level below the temporary root, so a name that climbs out with ".."
        // would land in root, where the test can list it.
        const QString folder = root.filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkpath(folder));
        // The same argument means two things: the folder to store into when the suggested name is
        // used, otherwise the complete path of the file.
        const QString saveTo = useSuggested ? folder : QDir(folder).filePath(QStringLiteral("given.bin"));

        Result result;
        PZNetworkTransfer::downloadWithUrl(pzEngineTransferClient(), downloadUrl(suggested, offerName), saveTo, useSuggested,
                                           progresser(result), finisher(result));
        QTRY_COMPARE(result.calls, 1);
        if (stored.isEmpty()) {
            QVERIFY(!result.succeeded);
            QVERIFY(!result.response.error.isNull());
            // Nothing was written, inside the folder or next to it.
            QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
            QCOMPARE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"target"});
            return;
        }
        QVERIFY(result.succeeded);
        QCOMPARE(result.response.errcode, QStringLiteral("0"));
        QCOMPARE(result.response.response.statusCode, 200);
        const QString path = QDir(folder).filePath(stored);
        // The model reports the stored file as a file URL, not as a plain path, so the expected
        // value is converted first.
        QCOMPARE(result.response.filePath, QUrl::fromLocalFile(path));
        QCOMPARE(readFile(path), kReport);
        // The folder must hold the stored file and nothing else. Hidden is included so that a
        // leftover temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::Files | QDir::Hidden), QStringList{stored});
        // The last progress report has to reach the full 15 bytes; a transfer that reported only
        // its start would fail here.
        QCOMPARE(result.lastCompleted, qint64(kReport.size()));
    }

    // Sends three downloads to one path that already holds "old": a missing resource, a disk that
    // is too small, and a normal one. Only the last may change the file, and none may leave
    // another file beside it.
    void failedDownloadLeavesTheOldFile()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("keep.txt"));
        {
            // The inner scope closes the file, which flushes "old" to disk before the download
            // starts.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        Result missing;
        PZNetworkTransfer::downloadWithUrl(pzEngineTransferClient(), m_gateway.baseUrl() + QStringLiteral("/download/none.txt"), path, false,
                                           {}, finisher(missing));
        QTRY_COMPARE(missing.calls, 1);
        QVERIFY(!missing.succeeded);
        QCOMPARE(readFile(path), QByteArray("old"));

        // A disk with room for 5 bytes past the old file: the body cannot be written whole.
        Result full;
        {
            // The report needs 15 bytes and no file may grow past 8, so the write has to fail part
            // way. The guard's scope ends before the third download, which must be able to write
            // all 15.
            const QNTestStorage::FileSizeLimit limit(8);
            // Without this check, a platform that cannot set the limit would show up as a download
            // that wrongly succeeded.
            QVERIFY(limit.isSet());
            PZNetworkTransfer::downloadWithUrl(pzEngineTransferClient(), downloadUrl(), path, false, {}, finisher(full));
            QTRY_COMPARE(full.calls, 1);
        }
        QVERIFY(!full.succeeded);
        QCOMPARE(readFile(path), QByteArray("old"));
        // Besides the untouched content, no partly written file may remain in the folder, hidden
        // or not.
        QCOMPARE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::Files | QDir::Hidden), QStringList{"keep.txt"});

        Result replaced;
        PZNetworkTransfer::downloadWithUrl(pzEngineTransferClient(), downloadUrl(), path, false, {}, finisher(replaced));
        QTRY_COMPARE(replaced.calls, 1);
        QVERIFY(replaced.succeeded);
        QCOMPARE(readFile(path), kReport);
        QCOMPARE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::Files | QDir::Hidden),
                 QStringList{"keep.txt"});
    }

    void suggestedNameFromHeader_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("name");
        QTest::newRow("quoted") << QByteArray(R"(attachment; filename="a b.txt")") << "a b.txt";
        QTest::newRow("token") << QByteArray("attachment; filename=plain.txt") << "plain.txt";
        // filename* is percent-encoded UTF-8, so %E6%9C%88 decodes to 月. It wins over the plain
        // filename although that one comes first in the header.
        QTest::newRow("extended wins") << QByteArray(R"(attachment; filename="x.txt"; filename*=UTF-8''%E6%9C%88.txt)")
                                       << QStringLiteral("月.txt");
        // An empty header leaves only the address, whose last path segment, "path.bin", becomes
        // the name.
        QTest::newRow("none: the address") << QByteArray() << "path.bin";
    }

    void suggestedNameFromHeader()
    {
        QFETCH(QByteArray, header);
        // QTEST compares with the named column of the current row. The function works on the
        // header and address alone, so no transfer is needed.
        QTEST(PZNetworkTransfer::suggestedFilename(header, QUrl(QStringLiteral("http://127.0.0.1/dl/path.bin"))), "name");
    }

    void uploadForm()
    {
        // The length is given because the data begins with a zero byte: measured as a C string it
        // would be empty. Two control bytes and the ten of "jpeg-bytes" make 12.
        const QByteArray data("\x00\x01jpeg-bytes", 12);
        // The empty name makes the file part fall back to the form name "file". The number 3
        // returns as the text "3", since form fields carry text.
        const QVariantMap answer = upload(QStringLiteral("1001"), data, QString(),
                                          {{QStringLiteral("bizType"), QStringLiteral("avatar")}, {QStringLiteral("n"), 3}},
                                          {{QStringLiteral("X-Extra"), QStringLiteral("yes")}});
        const QVariantList files = answer.value(QStringLiteral("files")).toList();
        QCOMPARE(files.size(), 1);
        const QVariantMap part = files.first().toMap();
        QCOMPARE(part.value(QStringLiteral("name")).toString(), QStringLiteral("file"));
        QCOMPARE(part.value(QStringLiteral("filename")).toString(), QStringLiteral("photo.jpg"));
        QCOMPARE(part.value(QStringLiteral("contentType")).toString(), QStringLiteral("image/jpeg"));
        QCOMPARE(part.value(QStringLiteral("size")).toInt(), data.size());
        // The digest shows that the bytes arrived unchanged, including the zero byte at the front;
        // the size alone would not.
        QCOMPARE(part.value(QStringLiteral("md5")).toString(),
                 QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex()));
        const QVariantMap fields = answer.value(QStringLiteral("fields")).toMap();
        QCOMPARE(fields.value(QStringLiteral("bizType")).toString(), QStringLiteral("avatar"));
        QCOMPARE(fields.value(QStringLiteral("n")).toString(), QStringLiteral("3"));
        QCOMPARE(answer.value(QStringLiteral("accessKey")).toString(), QStringLiteral("1001"));

        // The key stayed on the client until an upload without one removed it.
        QCOMPARE(PZNetworkTransfer::defaultHeaders().value("accessKey"), QByteArray("1001"));
        // An empty key clears the stored one instead of keeping it, so this call must follow the
        // keyed upload to prove anything. The explicit name replaces the default "file".
        const QVariantMap keyless = upload(QString(), data, QStringLiteral("avatar"));
        QVERIFY(keyless.value(QStringLiteral("accessKey")).isNull());
        QCOMPARE(keyless.value(QStringLiteral("files")).toList().first().toMap().value(QStringLiteral("name")).toString(),
                 QStringLiteral("avatar"));
    }

    void uploadWithoutFileSendsFieldsAlone()
    {
        // The helper still passes photo.jpg and image/jpeg; it is the empty data that leaves the
        // file part out of the form.
        const QVariantMap answer = upload(QString(), QByteArray(), QString(), {{QStringLiteral("only"), QStringLiteral("field")}});
        QVERIFY(answer.value(QStringLiteral("files")).toList().isEmpty());
        QCOMPARE(answer.value(QStringLiteral("fields")).toMap().value(QStringLiteral("only")).toString(),
                 QStringLiteral("field"));
    }

    void uploadFromFile()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("doc.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4 small");
        }
        // The same kind of upload through a request model that names a file on disk instead of
        // carrying bytes. The finish block is set before the transfer is handed over, so the
        // result cannot be missed.
        auto model = PZNetworkRequestModel::create();
        model->setUrl(m_gateway.baseUrl() + QStringLiteral("/upload"));
        model->filePath = QUrl::fromLocalFile(path);
        model->fileName = QStringLiteral("doc.pdf");
        model->name = QStringLiteral("file");
        Result result;
        model->finishBlock = finisher(result);
        PZNetworkTransfer::upload(pzEngineTransferClient(), model);
        QTRY_COMPARE(result.calls, 1);
        QVERIFY(result.succeeded);
        const QJsonObject part =
            result.response.responseDictionary.value(QStringLiteral("files")).toArray().first().toObject();
        // "%PDF-1.4 small" is 14 bytes, so the whole file was read and sent.
        QCOMPARE(part.value(QStringLiteral("size")).toInt(), 14);
    }

    void uploadServerErrorIsAFailure()
    {
        SandboxGateway::Behaviour failing;
        // The request itself reaches the server here. The HTTP status alone must turn the finished
        // exchange into a failure with an error set.
        failing.httpStatus = 500;
        m_gateway.setBehaviour(QStringLiteral("/upload"), failing);
        Result result;
        PZNetworkTransfer::uploadWithUrl(pzEngineTransferClient(), m_gateway.baseUrl() + QStringLiteral("/upload"), QString(), "x",
                                         QStringLiteral("x.txt"), QStringLiteral("text/plain"), {}, finisher(result));
        QTRY_COMPARE(result.calls, 1);
        QVERIFY(!result.succeeded);
        QVERIFY(!result.response.error.isNull());
    }

    // An upload fails as timed out once nothing has moved for the transfer client's interval
    // (15 seconds; shortened here), not when it merely takes longer: an answer that keeps
    // arriving in pieces, each well inside the interval, succeeds.
    void uploadTimesOutOnlyWithoutProgress_data()
    {
        QTest::addColumn<bool>("stall");    // the server holds its answer
        QTest::addColumn<int>("trickleMs"); // the answer goes out 16 bytes per interval
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("server stalls after the body") << true << 0 << false;
        // At 16 bytes every 60 ms, about 8 pieces (some 130 bytes) go out in 500 ms. The answer
        // has to be longer than that for the row to outlast the interval, which the elapsed time
        // confirms below.
        QTest::newRow("answer trickles past the interval") << false << 60 << true;
    }
    void uploadTimesOutOnlyWithoutProgress()
    {
        QFETCH(bool, stall);
        QFETCH(int, trickleMs);
        QFETCH(bool, succeeds);
        SandboxGateway::Behaviour behaviour;
        behaviour.hold = stall;
        behaviour.trickleMs = trickleMs;
        // init() has just set 0, so this checks that 0 restores the default, before the test
        // shortens it.
        QCOMPARE(PZNetworkTransfer::uploadTimeoutMs(), 15000);
        PZNetworkTransfer::setUploadTimeoutMs(500);
        m_gateway.setBehaviour(QStringLiteral("/upload"), behaviour);
        Result result;
        QElapsedTimer clock;
        clock.start();
        PZNetworkTransfer::uploadWithUrl(pzEngineTransferClient(), m_gateway.baseUrl() + QStringLiteral("/upload"),
                                         QString(), QByteArray(64, 'x'), QStringLiteral("stall.txt"),
                                         QStringLiteral("text/plain"), progresser(result), finisher(result));
        // Half the default: a stall must end by the shortened interval, not by 15 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(result.calls, 1, 7500);
        // Lets go of a held answer once the result is in, so that it does not stay pending into
        // the next row. In the trickle row the answer has already arrived.
        m_gateway.releaseAll();
        QCOMPARE(result.succeeded, succeeds);
        if (succeeds) {
            QVERIFY2(clock.elapsed() > 500, "the trickle must outlast the interval to prove anything");
            QCOMPARE(result.response.responseDictionary.value(QStringLiteral("files")).toArray().size(), 1);
        } else {
            // The code has to be the timeout's own, so that a stall is not mistaken for another
            // kind of failure.
            QCOMPARE(result.response.errcode, QStringLiteral("-1001"));
            QVERIFY(!result.response.message.isEmpty());
        }
        PZNetworkTransfer::setUploadTimeoutMs(0);
    }

    // Without a network access manager nothing starts, and the caller still hears of it.
    void noManagerFinishesWithAFailure()
    {
        QTemporaryDir dir;
        Result download;
        QVERIFY(!PZNetworkTransfer::download(nullptr, [&] {
            auto model = PZNetworkRequestModel::create();
            model->setUrl(m_gateway.baseUrl() + QStringLiteral("/download/none.txt"));
            model->saveToPath = dir.filePath(QStringLiteral("none.txt"));
            model->finishBlock = finisher(download);
            return model;
        }()));
        // Compared at once, without waiting: with no manager the finish block must have run before
        // download() returned.
        QCOMPARE(download.calls, 1);
        QVERIFY(!download.succeeded);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.txt"))));

        // This local hides the helper method upload() for the rest of the test.
        Result upload;
        PZNetworkTransfer::uploadWithUrl(nullptr, m_gateway.baseUrl() + QStringLiteral("/upload"), QString(), "x",
                                         QStringLiteral("x.txt"), QStringLiteral("text/plain"), {}, finisher(upload));
        QCOMPARE(upload.calls, 1);
        QVERIFY(!upload.succeeded);
        QVERIFY(!upload.response.error.isNull());
    }
};

QN_TEST_GUILESS_MAIN(tst_PZTransfer)
#include "tst_PZTransfer.moc"
