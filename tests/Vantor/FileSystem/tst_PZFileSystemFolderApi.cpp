// The folder, move and archive APIs on a small fixture: each call's answer text and what the
// areas hold afterwards; the store's size limit at its edge; unzip of the sandbox's packages,
// the one with a ".." entry and the one with a link refused with nothing written.

#include "QNTestMain.h"
#include "PZFileSystemManager.h"
#include "PZFileSystemUtil.h"
#include "PZPApiHandlers.h"
#include "PZPAppManager.h"
#include "SandboxContainerServer.h"
#include "SandboxGateway.h"
#include "SandboxZipWriter.h"
#include "PZPTestApiStage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Drives the file APIs through the stage the way a page would and compares both the answer and the
// real folders below root(). Qt Test runs init() before every data row, so a row may delete, move
// or overwrite fixture files without touching the next one. call() sends the request and returns
// the body of its first answer; exists() then looks at the disk, which catches a call that answers
// correctly but changes the wrong thing. The table in results_data() covers single calls, and the
// later methods cover sequences, size limits and archives.
class tst_PZFileSystemFolderApi : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;

    static QString root() { return PZFileSystemManager::appRootDirPath(QStringLiteral("fsApp")); }
    // True for files and folders alike, so a row can ask for "usr/empty" as well as "usr/a.txt".
    static bool exists(const QString &relative) { return QFileInfo::exists(root() + QLatin1Char('/') + relative); }

    // The body of a call's first answer; every answer stays on the stage.
    QJsonObject call(const QString &api, const QJsonObject &params)
    {
        // results() reads the raw text from answerTexts(), which gathers the answers of successive
        // calls. Clearing first makes index 0 there belong to this call.
        m_stage.clearAnswers();
        // If nothing was answered, value(0) gives an empty object and the body comes back empty,
        // so a comparison of errMsg fails on "" instead of crashing.
        return m_stage.call(api, params)->value(0).value(QStringLiteral("body")).toObject();
    }

private Q_SLOTS:
    // The handlers are registered once for the run, before the first call goes through the
    // dispatch.
    void initTestCase() { PZPApiHandlers::registerClasses(); }

    // Builds the same small tree for each row: files in usr, tmp and store, a folder with content,
    // an empty one and a nested one.
    void init()
    {
        // The app is started before the files are put, because the stage writes them for the app
        // it is running.
        m_stage.startApp(QStringLiteral("fsApp"));
        QVERIFY(m_stage.put(QStringLiteral("usr/a.txt"), "a"));
        QVERIFY(m_stage.put(QStringLiteral("usr/docs/b.txt"), "b"));
        QVERIFY(m_stage.put(QStringLiteral("tmp/t.png"), "png"));
        QVERIFY(m_stage.put(QStringLiteral("store/s.txt"), "s"));
        // put() takes a file with content, so folders without files are made directly on the disk.
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/usr/empty")));
        // Serves two rows: usr/x/usr is an empty folder whose last part is "usr", and usr/x is a
        // folder standing where saveFile is told to write.
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/usr/x/usr")));
    }

    void cleanupTestCase() { PZPAppManager::sharedManager().resetForTesting(); }

    // One row is one call: the API name, its parameters as JSON text, the expected errMsg and up
    // to two paths to check. For a failing Sync call the errMsg is not compared, see results().
    void results_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("errMsg");
        QTest::addColumn<QString>("present"); // a path below the root that exists afterwards
        QTest::addColumn<QString>("absent");  // and one that does not
        // An empty path tells results() to skip that check.
        const QString none;
        QTest::newRow("mkdir") << "fileSystemManager.mkdir" << "{\"dirPath\":\"pzfile://usr/n\"}" << "mkdir:ok" << "usr/n" << none;
        // Without "recursive" the parent has to exist. The check on usr/p shows that the refused
        // call did not create the first half of the path.
        QTest::newRow("mkdir, parent missing") << "fileSystemManager.mkdir" << "{\"dirPath\":\"pzfile://usr/p/q\"}" << "mkdir:fail no such file or directory, mkdir pzfile://usr/p/q" << none << "usr/p";
        QTest::newRow("mkdir recursive") << "fileSystemManager.mkdirSync" << "{\"dirPath\":\"pzfile://usr/p/q\",\"recursive\":true}" << "mkdir:ok" << "usr/p/q" << none;
        // In this answer the path follows the words directly, without the ", mkdir" of the other
        // refusals. The texts are compared whole, so such differences matter.
        QTest::newRow("mkdir existing") << "fileSystemManager.mkdir" << "{\"dirPath\":\"pzfile://usr/docs\"}" << "mkdir:fail file already exists pzfile://usr/docs" << none << none;
        // The parent, tmp, exists, so this refusal comes from the area and not from the path.
        QTest::newRow("mkdir in tmp") << "fileSystemManager.mkdir" << "{\"dirPath\":\"pzfile://tmp/n\"}" << "mkdir:fail permission denied, mkdir pzfile://tmp/n" << none << "tmp/n";
        QTest::newRow("rmdir empty") << "fileSystemManager.rmdir" << "{\"dirPath\":\"pzfile://usr/empty\"}" << "rmdir:ok" << none << "usr/empty";
        QTest::newRow("rmdir not empty") << "fileSystemManager.rmdir" << "{\"dirPath\":\"pzfile://usr/docs\"}" << "rmdir:fail directory not empty" << "usr/docs/b.txt" << none;
        QTest::newRow("rmdir recursive") << "fileSystemManager.rmdir" << "{\"dirPath\":\"pzfile://usr/docs\",\"recursive\":true}" << "rmdir:ok" << none << "usr/docs";
        // "recursive" does not help for the area's own folder, and a.txt shows that nothing was
        // deleted before the refusal.
        QTest::newRow("rmdir usr itself") << "fileSystemManager.rmdir" << "{\"dirPath\":\"pzfile://usr\",\"recursive\":true}" << "rmdir:fail permission denied, rmdir pzfile://usr" << "usr/a.txt" << none;
        // The folder is empty and lies two levels below the area, and is refused all the same as
        // its path ends in "usr". Its being there from init() rules out a plain "no such file"
        // case.
        QTest::newRow("rmdir a folder named usr") << "fileSystemManager.rmdir" << "{\"dirPath\":\"pzfile://usr/x/usr\"}" << "rmdir:fail permission denied, rmdir pzfile://usr/x/usr" << "usr/x/usr" << none;
        // To rmdir a file is as good as no folder, so the answer is the one for a path that does
        // not exist, and the file stays.
        QTest::newRow("rmdir a file") << "fileSystemManager.rmdir" << "{\"dirPath\":\"pzfile://usr/a.txt\"}" << "rmdir:fail no such file or directory, rmdir pzfile://usr/a.txt" << "usr/a.txt" << none;
        QTest::newRow("readdir tmp") << "fileSystemManager.readdir" << "{\"dirPath\":\"pzfile://tmp\"}" << "readdir:fail permission denied, readdir pzfile://tmp" << none << none;
        // The expected text is compared as it is spelled here, letter for letter.
        QTest::newRow("readdir a file") << "fileSystemManager.readdir" << "{\"dirPath\":\"pzfile://usr/a.txt\"}" << "readdir:fail not a director, readdir pzfile://usr/a.txt" << none << none;
        // With no dirPath given, the path part of the answer reads "(null)".
        QTest::newRow("readdir missing") << "fileSystemManager.readdir" << "{}" << "readdir:fail no such file or directory, readdir (null)" << none << none;
        QTest::newRow("unlink usr") << "fileSystemManager.unlink" << "{\"filePath\":\"pzfile://usr/a.txt\"}" << "unlink:ok" << none << "usr/a.txt";
        QTest::newRow("unlink store") << "fileSystemManager.unlinkSync" << "{\"filePath\":\"pzfile://store/s.txt\"}" << "unlink:ok" << none << "store/s.txt";
        // The refusal names "open" and not "unlink" as the operation, and the file in tmp is left
        // alone.
        QTest::newRow("unlink tmp") << "fileSystemManager.unlink" << "{\"filePath\":\"pzfile://tmp/t.png\"}" << "unlink:fail permission denied, open pzfile://tmp/t.png" << "tmp/t.png" << none;
        // Leaving out filePath is answered with the wording of a script error and not with a file
        // error.
        QTest::newRow("unlink nothing") << "fileSystemManager.unlink" << "{}" << "unlink:fail Cannot read property 'startsWith' of undefined" << none << none;
        QTest::newRow("unlink missing") << "fileSystemManager.unlink" << "{\"filePath\":\"pzfile://usr/none\"}" << "unlink:fail no such file or directory pzfile://usr/none" << none << none;
        // Two spaces stand before the path in this answer, and the comparison counts them.
        QTest::newRow("unlink folder") << "fileSystemManager.unlink" << "{\"filePath\":\"pzfile://usr/docs\"}" << "unlink:fail operation not permitted, unlink  pzfile://usr/docs" << "usr/docs" << none;
        QTest::newRow("rename tmp to usr") << "fileSystemManager.rename" << "{\"oldPath\":\"pzfile://tmp/t.png\",\"newPath\":\"pzfile://usr/t.png\"}" << "rename:ok" << "usr/t.png" << "tmp/t.png";
        // store can be read from, as the copy rows do, but it is refused as the target of a
        // rename.
        QTest::newRow("rename to store") << "fileSystemManager.rename" << "{\"oldPath\":\"pzfile://usr/a.txt\",\"newPath\":\"pzfile://store/a.txt\"}" << "rename:fail permission denied, rename pzfile://usr/a.txt -> pzfile://store/a.txt" << "usr/a.txt" << "store/a.txt";
        // As a failing Sync call, this row's "rename:failed" is not compared. It merely tells
        // results() that the call fails, and the check on usr/a.txt shows that the source was not
        // moved.
        QTest::newRow("rename onto a file") << "fileSystemManager.renameSync" << "{\"oldPath\":\"pzfile://usr/a.txt\",\"newPath\":\"pzfile://usr/docs/b.txt\"}" << "rename:failed" << "usr/a.txt" << none;
        // The target lies inside the folder being moved, so the move cannot be done. The answer is
        // the short "rename:failed", not the permission text of the row for store.
        QTest::newRow("rename usr folder away") << "fileSystemManager.rename" << "{\"oldPath\":\"pzfile://usr\",\"newPath\":\"pzfile://usr/docs/u\"}" << "rename:failed" << "usr/a.txt" << "usr/docs/u";
        QTest::newRow("copy") << "fileSystemManager.copyFile" << "{\"srcPath\":\"pzfile://store/s.txt\",\"destPath\":\"pzfile://usr/s.txt\"}" << "copyFile:ok" << "usr/s.txt" << none;
        // A file at the target is no obstacle for copyFile, whereas rename refuses it. Since
        // usr/a.txt exists beforehand, the answer text is what decides this row.
        QTest::newRow("copy over a file") << "fileSystemManager.copyFile" << "{\"srcPath\":\"pzfile://store/s.txt\",\"destPath\":\"pzfile://usr/a.txt\"}" << "copyFile:ok" << "usr/a.txt" << none;
        QTest::newRow("copy over a folder") << "fileSystemManager.copyFile" << "{\"srcPath\":\"pzfile://store/s.txt\",\"destPath\":\"pzfile://usr/docs\"}" << "copyFile:fail permission denied, copyFile pzfile://store/s.txt  -> pzfile://usr/docs" << none << none;
        // The file stays; the answer is the one a failed copy gives.
        QTest::newRow("copy onto itself") << "fileSystemManager.copyFile" << "{\"srcPath\":\"pzfile://usr/a.txt\",\"destPath\":\"pzfile://usr/a.txt\"}" << "copyFile:fail permission denied, copyFile pzfile://usr/a.txt  -> pzfile://usr/a.txt" << "usr/a.txt" << none;
        // usr/docs/../a.txt leads to usr/a.txt, so source and target are one file although the
        // texts differ. A comparison of the path texts alone would miss it; the answer repeats
        // both spellings as given.
        QTest::newRow("copy onto itself, other spelling") << "fileSystemManager.copyFile" << "{\"srcPath\":\"pzfile://usr/a.txt\",\"destPath\":\"pzfile://usr/docs/../a.txt\"}" << "copyFile:fail permission denied, copyFile pzfile://usr/a.txt  -> pzfile://usr/docs/../a.txt" << "usr/a.txt" << none;
        QTest::newRow("copy a folder") << "fileSystemManager.copyFile" << "{\"srcPath\":\"pzfile://usr/docs\",\"destPath\":\"pzfile://usr/d2\"}" << "copyFile:fail permission denied, copyFile pzfile://usr/docs  -> pzfile://usr/d2" << none << "usr/d2";
        // The answer names the target, whose folder does not exist, and copyFile does not create
        // usr/m on the way.
        QTest::newRow("copy into a missing folder") << "fileSystemManager.copyFile" << "{\"srcPath\":\"pzfile://usr/a.txt\",\"destPath\":\"pzfile://usr/m/a.txt\"}" << "copyFile:fail no such file or directory, copyFile pzfile://usr/m/a.txt" << none << "usr/m";
        // With no filePath the file goes into store under its own name. It is a move: tmp/t.png is
        // gone afterwards.
        QTest::newRow("save") << "fileSystemManager.saveFile" << "{\"tempFilePath\":\"pzfile://tmp/t.png\"}" << "saveFile:ok" << "store/t.png" << "tmp/t.png";
        // usr/x is a folder made by init(), hence the directory error. The temporary file must
        // survive a refused save.
        QTest::newRow("save into usr") << "fileSystemManager.saveFile" << "{\"tempFilePath\":\"pzfile://tmp/t.png\",\"filePath\":\"pzfile://usr/x\"}" << "saveFile:fail EISDIR: illegal operation on a directory, read pzfile://usr/x" << "tmp/t.png" << none;
        // usr/a.txt exists, but as it is not in tmp it is answered like a temporary file that is
        // not there.
        QTest::newRow("save not from tmp") << "fileSystemManager.saveFile" << "{\"tempFilePath\":\"pzfile://usr/a.txt\"}" << "saveFile:fail tempFilePath file not exist" << "usr/a.txt" << none;
        // The source is not an archive either, yet the answer is about permission: the target is
        // judged before the archive is opened. The path named is that of the archive.
        QTest::newRow("unzip from usr to tmp") << "fileSystemManager.unzip" << "{\"zipFilePath\":\"pzfile://usr/a.txt\",\"targetPath\":\"pzfile://tmp\"}" << "unzip:fail permission denied, unzip pzfile://usr/a.txt" << none << none;
        QTest::newRow("unzip missing") << "fileSystemManager.unzip" << "{\"zipFilePath\":\"pzfile://usr/none.zip\"}" << "unzip:fail no such file or directory, unzip pzfile://usr/none.zip" << none << none;
        // The file holds the single byte "a", so it is found but cannot be unpacked, which gives a
        // different answer from a path with nothing there.
        QTest::newRow("unzip not a zip") << "fileSystemManager.unzip" << "{\"zipFilePath\":\"pzfile://usr/a.txt\"}" << "unzip:fail unzip failed" << none << none;
        QTest::newRow("unzip a folder") << "fileSystemManager.unzip" << "{\"zipFilePath\":\"pzfile://usr/docs\"}" << "unzip:fail unzip failed" << "usr/docs/b.txt" << none;
        // A number as targetPath still has to end in an ordinary answer; it is the same as for the
        // unusable archive above.
        QTest::newRow("unzip, target not a text") << "fileSystemManager.unzip" << "{\"zipFilePath\":\"pzfile://usr/a.txt\",\"targetPath\":5}" << "unzip:fail unzip failed" << none << none;
    }
    // Makes the row's call, then checks the answer and the disk. The disk is checked after
    // refusals too, where it shows that nothing was changed.
    void results()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, errMsg);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        // The parameters must be valid JSON: a typing error in a row would parse to an empty
        // object and turn the row into a call without parameters.
        const QJsonObject body = call(api, QJsonDocument::fromJson(params.toUtf8()).object());
        // A failing Sync call answers with an empty body under the tag "success", so there is no
        // errMsg to read and the whole text is compared. A Sync call that succeeds carries its
        // errMsg like the others.
        if (api.endsWith(QLatin1String("Sync")) && !errMsg.endsWith(QLatin1String(":ok")))
            QCOMPARE(m_stage.answerTexts().value(0), QStringLiteral("{\"body\":\"\",\"tag\":\"success\"}"));
        else
            QCOMPARE(body.value(QStringLiteral("errMsg")).toString(), errMsg);
        if (!present.isEmpty())
            QVERIFY2(exists(present), qPrintable(present));
        if (!absent.isEmpty())
            QVERIFY2(!exists(absent), qPrintable(absent));
    }

    // Covers what the table cannot: the contents of an answer beyond errMsg, and a second save
    // under a name already taken.
    void readdirAndSave()
    {
        QJsonObject body = call(QStringLiteral("fileSystemManager.readdir"), {{QStringLiteral("dirPath"), QStringLiteral("pzfile://usr")}});
        QStringList names;
        for (const QJsonValue &name : body.value(QStringLiteral("files")).toArray())
            names.append(name.toString());
        // Sorted so that the test does not depend on the order in which the folder is read.
        names.sort();
        // Direct children of both kinds are named, without their paths; b.txt inside docs is not
        // in the list.
        QCOMPARE(names, (QStringList{QStringLiteral("a.txt"), QStringLiteral("docs"), QStringLiteral("empty"), QStringLiteral("x")}));
        body = call(QStringLiteral("fileSystemManager.saveFile"), {{QStringLiteral("tempFilePath"), QStringLiteral("pzfile://tmp/t.png")}});
        // The page gets the pzfile path of the saved file, not its real place on the disk.
        QCOMPARE(body.value(QStringLiteral("savedFilePath")).toString(), QStringLiteral("pzfile://store/t.png"));
        // Another file of the same name is not stored over the first.
        QVERIFY(m_stage.put(QStringLiteral("tmp/t.png"), "other"));
        // The first save moved the file out of tmp, which is why it had to be put again. This save
        // meets store/t.png and has to fail.
        body = call(QStringLiteral("fileSystemManager.saveFile"), {{QStringLiteral("tempFilePath"), QStringLiteral("pzfile://tmp/t.png")}});
        QCOMPARE(body.value(QStringLiteral("errMsg")).toString(), QStringLiteral("saveFile:fail"));
    }

    // The store holds 100 bytes less than 104857600: 100 more bytes fit, 101 do not.
    void storeLimit_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("errMsg");
        // The limit itself is allowed: 104857500 + 100 = 104857600. One byte more makes 104857601,
        // and the answer is then the bare limit text without "saveFile:fail" before it.
        QTest::newRow("exactly the limit") << 100 << "saveFile:ok";
        QTest::newRow("one byte over") << 101 << "本地存储空间超出100MB大小的限制";
    }
    void storeLimit()
    {
        QFETCH(int, bytes);
        QFETCH(QString, errMsg);
        // The fixture's one byte would spoil the sum: 104857500 + 1 + 100 is already over the
        // limit, and the first row would fail.
        QFile::remove(root() + QStringLiteral("/store/s.txt"));
        QFile filler(root() + QStringLiteral("/store/filler.bin"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // resize() sets the length without the test having to write 100 MB of data; the length is
        // what the limit has to count.
        QVERIFY(filler.resize(104857600 - 100));
        filler.close();
        QVERIFY(m_stage.put(QStringLiteral("tmp/new.bin"), QByteArray(bytes, 'n')));
        QCOMPARE(call(QStringLiteral("fileSystemManager.saveFile"), {{QStringLiteral("tempFilePath"), QStringLiteral("pzfile://tmp/new.bin")}})
                     .value(QStringLiteral("errMsg")).toString(),
                 errMsg);
    }

    // The sandbox's packages: the report app unpacks; the one with "../escape.txt" and the one
    // with a link are refused, and nothing of them lands anywhere.
    void unzipPackages_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("errMsg");
        // The id picks a package from the sandbox's fixtures. The two refused packages get the
        // same answer as a file that is no archive, so the page is not told the reason.
        QTest::newRow("pages") << "reportApp" << "unzip:ok";
        QTest::newRow("dot-dot entry") << "escapeApp" << "unzip:fail unzip failed";
        QTest::newRow("link entry") << "linkApp" << "unzip:fail unzip failed";
    }
    void unzipPackages()
    {
        QFETCH(QString, appId);
        QFETCH(QString, errMsg);
        // Used here as the source of the package bytes; the unzip call itself reads them from
        // usr/p.zip.
        SandboxContainerServer server(SandboxGateway::defaultFixturesDir());
        QVERIFY(m_stage.put(QStringLiteral("usr/p.zip"), server.package(appId)));
        // Made before the call, so that the emptiness check after a refusal looks at a folder that
        // was there.
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/usr/out")));
        const QJsonObject body = call(QStringLiteral("fileSystemManager.unzip"), {{QStringLiteral("zipFilePath"), QStringLiteral("pzfile://usr/p.zip")},
                                                                                 {QStringLiteral("targetPath"), QStringLiteral("pzfile://usr/out")}});
        QCOMPARE(body.value(QStringLiteral("errMsg")).toString(), errMsg);
        const bool ok = errMsg == QLatin1String("unzip:ok");
        // index.html has to be there exactly when the answer is ok, so one line checks both
        // outcomes.
        QCOMPARE(exists(QStringLiteral("usr/out/index.html")), ok);
        // From usr/out, the entry "../escape.txt" leads to usr/escape.txt. The next check looks in
        // a second place, the folder that holds the apps.
        QVERIFY(!exists(QStringLiteral("usr/escape.txt")));
        QVERIFY(!QFileInfo::exists(PZFileSystemManager::projectRootAppsDirPath() + QStringLiteral("/escape.txt")));
        // Looking for index.html would not notice other entries unpacked before the bad one was
        // met; the whole folder has to be empty.
        if (!ok)
            QVERIFY(QDir(root() + QStringLiteral("/usr/out")).isEmpty());
    }

    // The app's files stay within 100 MB over all its areas: an archive unpacked again and
    // again, and the writes after it, stop at the quota with the store limit's answer, and
    // nothing of the refused call is written.
    void quotaStopsUnzipAndWrites()
    {
        const QString quota = QStringLiteral("本地存储空间超出100MB大小的限制");
        // 30 MiB of zeros, some thirty kilobytes packed.
        QVERIFY(m_stage.put(QStringLiteral("tmp/big.zip"),
                            SandboxZipWriter::archive({SandboxZipWriter::file("big.bin", QByteArray(30 << 20, '\0'))})));
        // One copy is 31457280 bytes. Three make 94371840 and fit; a fourth would make 125829120,
        // over 104857600.
        for (int copy = 1; copy <= 4; ++copy) {
            // A folder of its own for each copy, so that the copies add up. Unpacking over the
            // same file would free what it replaces.
            const QString target = QStringLiteral("pzfile://usr/copy%1").arg(copy);
            const QJsonObject body = call(QStringLiteral("fileSystemManager.unzip"),
                                          {{QStringLiteral("zipFilePath"), QStringLiteral("pzfile://tmp/big.zip")}, {QStringLiteral("targetPath"), target}});
            QCOMPARE(body.value(QStringLiteral("errMsg")).toString(), copy < 4 ? QStringLiteral("unzip:ok") : quota);
            // Checked together with the answer: a file cut off at the quota would still count as
            // written.
            QCOMPARE(exists(QStringLiteral("usr/copy%1/big.bin").arg(copy)), copy < 4);
            // The refused call leaves no new empty folder.
            QCOMPARE(QFileInfo::exists(root() + QStringLiteral("/usr/copy%1").arg(copy)), copy < 4);
        }
        // Some 9 MiB are left: a write of 10 MiB, an append of 10 MiB and a copy of 30 MiB are refused.
        const QString tenMiB(10 << 20, QLatin1Char('x'));
        // By the store limit's 104857600, three copies leave exactly 10485760 bytes, which is the
        // size of this text. The archive in tmp and the small fixture files tip it over, so the
        // case depends on those being counted too.
        QCOMPARE(call(QStringLiteral("fileSystemManager.writeFile"), {{QStringLiteral("filePath"), QStringLiteral("pzfile://usr/w.txt")},
                                                                        {QStringLiteral("data"), tenMiB}})
                     .value(QStringLiteral("errMsg")).toString(),
                 quota);
        // The refusal has to come before the file is created, not after part of it is written.
        QVERIFY(!exists(QStringLiteral("usr/w.txt")));
        QCOMPARE(call(QStringLiteral("fileSystemManager.appendFile"), {{QStringLiteral("filePath"), QStringLiteral("pzfile://usr/a.txt")},
                                                                         {QStringLiteral("data"), tenMiB}})
                     .value(QStringLiteral("errMsg")).toString(),
                 quota);
        // Still the one byte from init(): an append that is refused leaves the old content as it
        // was.
        QCOMPARE(QFileInfo(root() + QStringLiteral("/usr/a.txt")).size(), 1);
        // The source is already inside the app's folders, but a copy needs its full 31457280 bytes
        // again.
        QCOMPARE(call(QStringLiteral("fileSystemManager.copyFile"), {{QStringLiteral("srcPath"), QStringLiteral("pzfile://usr/copy1/big.bin")},
                                                                       {QStringLiteral("destPath"), QStringLiteral("pzfile://usr/c.bin")}})
                     .value(QStringLiteral("errMsg")).toString(),
                 quota);
        QVERIFY(!exists(QStringLiteral("usr/c.bin")));
        // A write that replaces a file counts what it frees.
        QCOMPARE(call(QStringLiteral("fileSystemManager.writeFile"), {{QStringLiteral("filePath"), QStringLiteral("pzfile://usr/copy1/big.bin")},
                                                                        {QStringLiteral("data"), tenMiB}})
                     .value(QStringLiteral("errMsg")).toString(),
                 QStringLiteral("writeFile:ok"));
        // Another app has its own quota.
        m_stage.startApp(QStringLiteral("fsOther"), QStringLiteral("u"), PZPTestApiStage::Folders::Kept);
        // w.txt was refused for fsApp above and is accepted here. root() still points to fsApp's
        // folder, so the answer alone is checked.
        QCOMPARE(call(QStringLiteral("fileSystemManager.writeFile"), {{QStringLiteral("filePath"), QStringLiteral("pzfile://usr/w.txt")},
                                                                        {QStringLiteral("data"), tenMiB}})
                     .value(QStringLiteral("errMsg")).toString(),
                 QStringLiteral("writeFile:ok"));
    }

    // Without a targetPath the archive unpacks into usr itself.
    void unzipIntoUsrByDefault()
    {
        QVERIFY(m_stage.put(QStringLiteral("tmp/k.zip"), SandboxZipWriter::archive({SandboxZipWriter::file("k/inner.txt", "inner")})));
        QCOMPARE(call(QStringLiteral("fileSystemManager.unzip"), {{QStringLiteral("zipFilePath"), QStringLiteral("pzfile://tmp/k.zip")}})
                     .value(QStringLiteral("errMsg")).toString(),
                 QStringLiteral("unzip:ok"));
        // The folder k exists nowhere but in the entry's name, so unpacking has to create it.
        QVERIFY(exists(QStringLiteral("usr/k/inner.txt")));
    }
};

// The class has Q_OBJECT and lives in a .cpp, so its moc output is included below, after the class
// is complete.
QN_TEST_MAIN(tst_PZFileSystemFolderApi)
#include "tst_PZFileSystemFolderApi.moc"
