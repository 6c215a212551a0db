// The gateway's file and page routes on their own: a download names one plain file of the
// fixtures (a path of its own is refused), the receipt previews' host serves the same files, an
// upload echoes a multipart form, and pages come from the web fixtures; only the right method on
// the right path is a file request, and a gateway API never is.

#include "QNTestMain.h"
#include "SandboxFiles.h"
#include "SandboxGateway.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// The request is filled in by hand, so these tests need no running gateway and no network. Fields
// not set here keep their defaults, and a test that needs a query, headers or form parts adds them
// afterwards.
RequestContext sfRequest(const QString &method, const QString &path, bool isApi = false)
{
    RequestContext request;
    request.method = method;
    request.path = path;
    // The prefix is tested with its closing slash but cut without it, so the key still starts with
    // a slash: "/manageapp/resources/license.html" becomes "/resources/license.html". A path
    // outside that base is its own key.
    request.routeKey = path.startsWith(QLatin1String("/manageapp/")) ? path.mid(int(qstrlen("/manageapp"))) : path;
    request.isApi = isApi;
    return request;
}

// Reads from the same folder the tests hand to SandboxFiles, so the expected bytes are the
// fixture's own and no copy of them is kept here. A file that cannot be opened reads as empty.
QByteArray sfFixture(const QString &relative)
{
    QFile file(QDir(SandboxGateway::defaultFixturesDir()).filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names are compared byte for byte, so their case matters. A header that is absent comes back
// empty, which is what the 404 rows of downloads() expect for the disposition.
QByteArray sfHeader(const SandboxAnswer &answer, const QByteArray &name)
{
    for (const auto &[key, value] : answer.headers) {
        if (key == name)
            return value;
    }
    return {};
}
} // namespace

// Qt Test runs each name_data() first and then name() once per row. Each test builds its own
// SandboxFiles, so the rows do not depend on their order.
class tst_SandboxFiles : public QObject
{
    Q_OBJECT

private slots:
    void whichRequestsAreFiles_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isApi");
        QTest::addColumn<bool>("file");
        QTest::newRow("download") << "GET" << "/download/bill_58.png" << false << true;
        QTest::newRow("download by POST") << "POST" << "/download/bill_58.png" << false << false;
        QTest::newRow("receipt preview") << "GET" << "/static/saas-app-ec-xapp-stc/images/print/bill_58.png" << false << true;
        QTest::newRow("upload") << "POST" << "/upload" << false << true;
        QTest::newRow("development file host") << "POST" << "/file/upload" << false << true;
        QTest::newRow("upload by GET") << "GET" << "/upload" << false << false;
        QTest::newRow("web page") << "GET" << "/web/license.html" << false << true;
        QTest::newRow("BI dashboard") << "GET" << "/bi/base/30002/7001" << false << true;
        QTest::newRow("agreement page") << "GET" << "/manageapp/resources/license.html" << false << true;
        // Differs from the "download" row in the API flag alone, so the flag must outweigh a
        // matching method and path.
        QTest::newRow("a gateway API of that path") << "GET" << "/download/bill_58.png" << true << false;
        QTest::newRow("a business route") << "POST" << "/manage/user/login" << false << false;
    }
    void whichRequestsAreFiles()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(bool, isApi);
        QFETCH(bool, file);
        const RequestContext request = sfRequest(method, path, isApi);
        // The static test and the object's claims() must give the same verdict on one request; a
        // change to either rule that leaves the other behind fails here.
        QCOMPARE(SandboxFiles::isFileRequest(request), file);
        QCOMPARE(SandboxFiles(SandboxGateway::defaultFixturesDir()).claims(request), file);
    }

    void downloads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filename");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("disposition");
        QTest::newRow("a fixture file") << "/download/bill_58.png" << "" << 200
                                        << QByteArray("attachment; filename=\"bill_58.png\"");
        // The asked name changes the header only: the body is still compared with bill_58.png. The
        // name's bytes are expected as they stand, without percent-encoding.
        QTest::newRow("the name the query asks") << "/download/bill_58.png" << "收据.png" << 200
                                                 << QByteArray("attachment; filename=\"收据.png\"");
        QTest::newRow("receipt preview host") << "/static/saas-app-ec-xapp-stc/images/print/bill_58.png" << "" << 200
                                              << QByteArray("attachment; filename=\"bill_58.png\"");
        QTest::newRow("no such file") << "/download/none.png" << "" << 404 << QByteArray();
        QTest::newRow("a parent folder") << "/download/.." << "" << 404 << QByteArray();
        // accounts.json is named through the parent folder; the answer must be the same 404 as for
        // a file that does not exist.
        QTest::newRow("a path of its own") << "/download/../accounts.json" << "" << 404 << QByteArray();
        QTest::newRow("no name") << "/download/" << "" << 404 << QByteArray();
    }
    void downloads()
    {
        QFETCH(QString, path);
        QFETCH(QString, filename);
        QFETCH(int, status);
        QFETCH(QByteArray, disposition);
        SandboxFiles files(SandboxGateway::defaultFixturesDir());
        RequestContext request = sfRequest(QStringLiteral("GET"), path);
        // An empty column means the query has no filename at all, which is a different request
        // from one with an empty filename.
        if (!filename.isEmpty())
            request.query.insert(QStringLiteral("filename"), filename);
        const SandboxAnswer answer = files.answer(request);
        QCOMPARE(answer.status, status);
        QCOMPARE(sfHeader(answer, "Content-Disposition"), disposition);
        // One fixture serves every 200 row. A row that downloads another file would need a column
        // of its own for the expected body.
        if (status == 200)
            QCOMPARE(answer.body, sfFixture(QStringLiteral("files/bill_58.png")));
    }

    void pages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // Read only for the 200 rows, so the 404 rows leave it empty.
        QTest::addColumn<QString>("fixture");
        QTest::newRow("web page") << "/web/license.html" << 200 << "web/license.html";
        // The numbers in the address choose no file: this path must give web/bi.html.
        QTest::newRow("every BI address") << "/bi/base/30002/7001" << 200 << "web/bi.html";
        QTest::newRow("agreement under the development base") << "/manageapp/resources/secret.html" << 200
                                                               << "web/secret.html";
        QTest::newRow("agreement under the release base") << "/resources/register.html" << 200 << "web/register.html";
        QTest::newRow("no such page") << "/web/none.html" << 404 << "";
        QTest::newRow("a path of its own") << "/web/../accounts.json" << 404 << "";
    }
    void pages()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, fixture);
        SandboxFiles files(SandboxGateway::defaultFixturesDir());
        const SandboxAnswer answer = files.answer(sfRequest(QStringLiteral("GET"), path));
        QCOMPARE(answer.status, status);
        // Checked before the status is looked at, so a page that is not found must be answered as
        // HTML too.
        QVERIFY(answer.contentType.startsWith("text/html"));
        if (status == 200)
            QCOMPARE(answer.body, sfFixture(fixture));
    }

    void uploadEchoesTheForm()
    {
        SandboxFiles files(SandboxGateway::defaultFixturesDir());
        RequestContext request = sfRequest(QStringLiteral("POST"), QStringLiteral("/upload"));
        // The same request is sent twice, and this first time it must still lack the multipart
        // flag: the 400 comes from that, as method and path are already right.
        QCOMPARE(files.answer(request).status, 400); // not a multipart form
        request.multipart = true;
        request.headers.insert(QStringLiteral("accesskey"), QStringLiteral("AK-1"));
        const QByteArray content("picture bytes");
        // The part without a file name is expected back under "fields", and the one with a file
        // name under "files".
        request.formParts = {{QStringLiteral("bizType"), QStringLiteral("bizType"), QString(), QString(), "avatar"},
                             {QStringLiteral("file"), QStringLiteral("file"), QStringLiteral("a.png"),
                              QStringLiteral("image/png"), content}};
        const SandboxAnswer answer = files.answer(request);
        QCOMPARE(answer.status, 200);
        const QJsonObject json = QJsonDocument::fromJson(answer.body).object();
        // The code must be a JSON string: toString() of a number gives an empty string, so a
        // numeric 0 would fail.
        QCOMPARE(json.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(json.value("fields").toObject().value("bizType").toString(), QStringLiteral("avatar"));
        QCOMPARE(json.value("accessKey").toString(), QStringLiteral("AK-1"));
        const QJsonObject file = json.value("files").toArray().first().toObject();
        QCOMPARE(file.value("filename").toString(), QStringLiteral("a.png"));
        QCOMPARE(file.value("contentType").toString(), QStringLiteral("image/png"));
        QCOMPARE(file.value("size").toInt(), int(content.size()));
        // toHex() writes lower-case digits and the comparison heeds case, so the answer's digest
        // must be lower case as well.
        QCOMPARE(file.value("md5").toString(),
                 QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex()));
    }
};

// The class is declared in a .cpp, so its moc output has to be included after it; Q_OBJECT's
// members would otherwise stay undefined at link time.
QN_TEST_MAIN(tst_SandboxFiles)
#include "tst_SandboxFiles.moc"
