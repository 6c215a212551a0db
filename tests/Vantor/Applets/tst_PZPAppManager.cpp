// The start record's entry page and the running-app stack: where an entry page lies for every
// form of start path (and that no path leaves the package folder), which app a start replaces,
// and the unpacking of an archive that arrived in the package folder.

#include "QNTestMain.h"
#include "PZPApp.h"
#include "PZPAppManager.h"
#include "SandboxZipWriter.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {
PZPAppPtr managerTestApp(const QString &appId, const QString &path)
{
    PZPAppInfo info;
    info.appId = appId;
    info.userId = QStringLiteral("u1");
    info.appPath = path;
    return PZPApp::initWithAppInfo(info);
}

bool managerWrite(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class tst_PZPAppManager : public QObject
{
    Q_OBJECT

    QString documents() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents/Vantor");
    }

private slots:
    void init()
    {
        PZPAppManager::sharedManager().resetForTesting();
        QDir(documents()).removeRecursively();
    }

    void entryPaths_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("appPath");
        QTest::addColumn<QString>("html");   // below Documents/Vantor; "-" for no page
        QTest::addColumn<QString>("exeDir"); // below Documents/Vantor; "-" for none
        QTest::newRow("page") << "reportApp" << "index.html" << "reportApp/index.html" << "reportApp";
        QTest::newRow("page in a folder") << "reportApp" << "pages/home/index.html" << "reportApp/pages/home/index.html"
                                          << "reportApp/pages/home";
        QTest::newRow("page and route") << "reportApp" << "index.html#/report" << "reportApp/index.html" << "reportApp";
        QTest::newRow("two signs") << "reportApp" << "a/index.html#/x#y" << "reportApp/a/index.html" << "reportApp/a";
        QTest::newRow("web address") << "reportApp" << "https://h5.example.invalid/x" << "reportApp/https:/h5.example.invalid/x"
                                     << "reportApp/https:/h5.example.invalid";
        QTest::newRow("leaves the folder") << "reportApp" << "../other/index.html" << "-" << "-";
        QTest::newRow("leaves inside") << "reportApp" << "a/../../x.html" << "-" << "-";
        QTest::newRow("absolute") << "reportApp" << "/etc/passwd" << "-" << "-";
        QTest::newRow("backslash") << "reportApp" << "..\\x.html" << "-" << "-";
        QTest::newRow("appId with a slash") << "a/b" << "index.html" << "-" << "-";
        QTest::newRow("appId ..") << ".." << "index.html" << "-" << "-";
        QTest::newRow("empty appId") << "" << "index.html" << "-" << "-";
    }

    void entryPaths()
    {
        QFETCH(QString, appId);
        QFETCH(QString, appPath);
        QFETCH(QString, html);
        QFETCH(QString, exeDir);
        const PZPAppPtr app = managerTestApp(appId, appPath);
        QCOMPARE(app->htmlPath(), html == QLatin1String("-") ? QString() : documents() + QLatin1Char('/') + html);
        QCOMPARE(app->packageExeDir(), exeDir == QLatin1String("-") ? QString() : documents() + QLatin1Char('/') + exeDir);
        QVERIFY(!app->isPackageExist());
        if (html != QLatin1String("-")) {
            QVERIFY(managerWrite(app->htmlPath(), "<html></html>"));
            QVERIFY(app->isPackageExist());
        }
    }

    void stackOperations()
    {
        PZPAppManager &manager = PZPAppManager::sharedManager();
        const PZPAppPtr first = managerTestApp(QStringLiteral("reportApp"), QStringLiteral("index.html"));
        const PZPAppPtr again = managerTestApp(QStringLiteral("reportApp"), QStringLiteral("index.html"));
        const PZPAppPtr other = managerTestApp(QStringLiteral("reportApp"), QStringLiteral("index.html#/b"));
        const PZPAppPtr noPath1 = managerTestApp(QStringLiteral("a"), QString());
        const PZPAppPtr noPath2 = managerTestApp(QStringLiteral("a"), QString());
        first->startApp();
        again->startApp();
        QCOMPARE(manager.apps, (QList<PZPAppPtr>{again}));
        other->startApp();
        QCOMPARE(manager.apps, (QList<PZPAppPtr>{again, other}));
        QCOMPARE(manager.currentApp(), other);
        noPath1->startApp();
        noPath2->startApp();
        QCOMPARE(manager.apps.size(), 4);
        // Without a start path nothing is replaced, not even the same app started again; its
        // removal takes both entries.
        noPath2->startApp();
        QCOMPARE(manager.apps, (QList<PZPAppPtr>{again, other, noPath1, noPath2, noPath2}));
        manager.removeApp(noPath2);
        QCOMPARE(manager.apps, (QList<PZPAppPtr>{again, other, noPath1}));
        noPath2->startApp();
        QVERIFY(!manager.getAppByPath(QString()));
        QCOMPARE(manager.getAppByPath(QStringLiteral("index.html#/b")), other);
        QVERIFY(manager.isAppRunning(QStringLiteral("reportApp")));
        QVERIFY(!manager.isAppRunning(QStringLiteral("nope")));

        // A pre-download waits until an app of its appId starts.
        const PZPAppPtr pre = managerTestApp(QStringLiteral("later"), QStringLiteral("p.html"));
        pre->preDownloadApp();
        QVERIFY(pre->preDownload);
        QCOMPARE(manager.getAppByPath(QStringLiteral("p.html")), pre);
        managerTestApp(QStringLiteral("later"), QStringLiteral("q.html"))->startApp();
        QVERIFY(manager.preDownloadApps.isEmpty());

        manager.removeApp(other);
        QVERIFY(!manager.apps.contains(other));
        manager.removeApp(other); // not on the stack: still unpacks, nothing breaks
        manager.resetForTesting();
        QVERIFY(!manager.currentApp());
    }

    void unpacking()
    {
        const PZPAppPtr app = managerTestApp(QStringLiteral("reportApp"), QStringLiteral("index.html"));
        int calls = 0;
        bool last = false;
        auto done = [&](bool ok) { ++calls; last = ok; };
        app->unzipWithCompletion(done); // no folder
        QDir().mkpath(app->packageBaseDir());
        app->unzipWithCompletion(done); // empty folder
        QVERIFY(managerWrite(app->packageBaseDir() + QStringLiteral("/notes.txt"), "x"));
        app->unzipWithCompletion(done); // no archive
        QCOMPARE(calls, 0);

        const QString a = app->packageBaseDir() + QStringLiteral("/a.zip");
        const QString b = app->packageBaseDir() + QStringLiteral("/b.zip");
        QVERIFY(managerWrite(a, SandboxZipWriter::archive({SandboxZipWriter::file("index.html", "A")})));
        QVERIFY(managerWrite(b, SandboxZipWriter::archive({SandboxZipWriter::file("index.html", "B")})));
        app->unzipWithCompletion(done);
        QCOMPARE(calls, 1);
        QVERIFY(last);
        QVERIFY(!QFile::exists(a));
        QVERIFY(QFile::exists(b));
        QVERIFY(app->isPackageExist());

        // A broken archive stays for the next try and reports false.
        QVERIFY(QFile::remove(b));
        QVERIFY(managerWrite(b, "not a zip"));
        app->unzipWithCompletion(done);
        QCOMPARE(calls, 2);
        QVERIFY(!last);
        QVERIFY(QFile::exists(b));
    }
};

QN_TEST_GUILESS_MAIN(tst_PZPAppManager)
#include "tst_PZPAppManager.moc"
