// The saved-file APIs: a temporary file kept in "store", listed, described and removed by the
// path the save gave; the store's limit at its exact edge; the file digest by algorithm name;
// the fileSystemManager names reaching the same handlers; openDocument's types and refusals, and
// its handler living exactly as long as the preview it feeds.

#include "QNTestMain.h"
#include "DocumentPreview.h"
#include "PZFileSystemManager.h"
#include "PZPApiHandlers.h"
#include "PZPAppManager.h"
#include "PZPTestApiStage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

// Follows files through the saved-file calls and checks each step on the real disk below root().
// init() gives every data row a fresh pair of files, one in tmp and one in usr, whose exact bytes
// the size and digest checks rely on. call() and errMsg() suffice for APIs that answer at once.
// openDocument() works on the stage directly, as it also needs the handler object, the page and an
// in-memory preview that records what it was asked to show.
class tst_PZSavedFileApi : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;

    static QString root() { return PZFileSystemManager::appRootDirPath(QStringLiteral("savedApp")); }
    // The body of a call's first answer.
    QJsonObject call(const QString &api, const QJsonObject &params)
    {
        // The returned list holds the answers of this call alone, so calls can follow one another,
        // as in savedFileRoad(), without clearing the stage.
        return m_stage.call(api, params)->value(0).value(QStringLiteral("body")).toObject();
    }
    // Test methods with a local errMsg hide this one and have to call it with the class name in
    // front.
    QString errMsg(const QString &api, const QJsonObject &params) { return call(api, params).value(QStringLiteral("errMsg")).toString(); }

private Q_SLOTS:
    void initTestCase() { PZPApiHandlers::registerClasses(); }

    // "png!" is 4 bytes and "abc" is 3, the sizes expected further down. Nothing is put into
    // store, so a test that writes there directly has to make the folder.
    void init()
    {
        m_stage.startApp(QStringLiteral("savedApp"));
        QVERIFY(m_stage.put(QStringLiteral("tmp/a.png"), "png!"));
        QVERIFY(m_stage.put(QStringLiteral("usr/u.txt"), "abc"));
    }

    void cleanupTestCase() { PZPAppManager::sharedManager().resetForTesting(); }

    void openDocument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("errMsg"); // empty: the preview opens and nothing is answered
        // The extension is compared without regard to case, while the preview still gets the file
        // name as written.
        QTest::newRow("PDF in capitals") << "pzfile://usr/report.PDF" << "";
        QTest::newRow("docx in store") << "pzfile://store/plan.docx" << "";
        QTest::newRow("xlsx in tmp") << "pzfile://tmp/sheet.xlsx" << "";
        // u.txt exists, so the type alone is the reason for this refusal.
        QTest::newRow("txt") << "pzfile://usr/u.txt" << "openDocument:fail filetype not supported";
        // The name is "pdf" with no dot, so it has no extension. No such file exists either, and
        // as the type is what gets answered, it is checked before the file.
        QTest::newRow("no extension") << "pzfile://usr/pdf" << "openDocument:fail filetype not supported";
        QTest::newRow("tmp pdf, nothing there") << "pzfile://tmp/none.pdf" << "openDocument:fail file not exist";
        // The name passes the type check, but what stands there is a folder, which does not count
        // as a document.
        QTest::newRow("folder named like a document") << "pzfile://usr/folder.pdf" << "openDocument:fail file not exist";
        QTest::newRow("real path") << "/etc/report.pdf" << "openDocument:fail file not exist";
        // From usr, three steps up lead two levels above the app's root. The answer is the same as
        // for a file that is not there.
        QTest::newRow("climbing out") << "pzfile://usr/../../../report.pdf" << "openDocument:fail file not exist";
        // The empty path leaves the parameter out. The answer is about the file and not the type,
        // so an absent path is judged before the extension.
        QTest::newRow("absent") << "" << "openDocument:fail file not exist";
    }
    void openDocument()
    {
        QFETCH(QString, path);
        QFETCH(QString, errMsg);
        auto preview = std::make_unique<platform::MemoryDocumentPreview>();
        // The plain pointer is taken before the move hands the preview over; it stays usable as
        // long as this instance is the one set. A new one per row starts with an empty record.
        platform::MemoryDocumentPreview *shown = preview.get();
        platform::DocumentPreview::setInstance(std::move(preview));
        QVERIFY(m_stage.put(QStringLiteral("usr/report.PDF"), "%PDF-1.4"));
        QVERIFY(m_stage.put(QStringLiteral("store/plan.docx"), "PK"));
        QVERIFY(m_stage.put(QStringLiteral("tmp/sheet.xlsx"), "PK"));
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/usr/folder.pdf")));
        QObject page;
        m_stage.setPage(&page);
        // The stage's own list is read below, so answers from before this call must not be in it.
        m_stage.clearAnswers();
        // A reference to the stage's list, so it shows what the call adds afterwards.
        const QStringList &answers = m_stage.answerTexts();
        if (path.isEmpty())
            m_stage.call(QStringLiteral("openDocument"));
        else
            m_stage.call(QStringLiteral("openDocument"), QJsonObject{{QStringLiteral("filePath"), path}});
        // A QPointer turns null when its object is deleted, which lets the test watch the
        // handler's end without owning it.
        QPointer<QObject> handler = m_stage.lastHandler();
        QVERIFY(handler);
        if (!errMsg.isEmpty()) {
            // A refusal is answered twice, and the first answer carries the errMsg.
            QCOMPARE(answers.size(), 2);
            QCOMPARE(QJsonDocument::fromJson(answers.first().toUtf8()).object().value(QStringLiteral("body"))[QStringLiteral("errMsg")].toString(), errMsg);
            QVERIFY(shown->shown.isEmpty());
            return;
        }
        // Opening is silent: there is no answer while the preview is up.
        QVERIFY(answers.isEmpty());
        QCOMPARE(shown->shown.size(), 1);
        QCOMPARE(shown->shown.first().over.data(), &page);
        const QString real = QFileInfo(root() + QLatin1Char('/') + path.mid(9)).absoluteFilePath();
        QCOMPARE(shown->shown.first().items, QList<QUrl>{QUrl::fromLocalFile(real)});
        // The handler feeds the preview while it is open and goes once it is closed.
        QCoreApplication::processEvents();
        // Pending events have been handled by now, so a handler that had queued its own end too
        // early would have had its chance to go.
        QVERIFY(handler);
        shown->close();
        // The deletion may come through the event loop after close(), so the check waits for it
        // instead of looking once.
        QTRY_VERIFY(!handler);
    }

    // One file's whole life, each step using the path the save returned, with bare names and
    // fileSystemManager names mixed.
    void savedFileRoad()
    {
        const QJsonObject saved = call(QStringLiteral("saveFile"), {{QStringLiteral("tempFilePath"), QStringLiteral("pzfile://tmp/a.png")}});
        QCOMPARE(saved.value(QStringLiteral("errMsg")).toString(), QStringLiteral("saveFile:ok"));
        const QString path = saved.value(QStringLiteral("savedFilePath")).toString();
        QCOMPARE(path, QStringLiteral("pzfile://store/a.png"));
        // Saving moves the file; a copy left in tmp would take up its size twice.
        QVERIFY(!QFile::exists(root() + QStringLiteral("/tmp/a.png")));
        // A file in a subfolder shows how deep the list goes and gives the later steps a folder to
        // refuse.
        QVERIFY(m_stage.put(QStringLiteral("store/sub/b.txt"), "bb"));
        const QJsonArray list = call(QStringLiteral("fileSystemManager.getSavedFileList"), {}).value(QStringLiteral("fileList")).toArray();
        QStringList paths;
        for (const QJsonValue &entry : list)
            paths.append(entry[QStringLiteral("filePath")].toString());
        paths.sort();
        // The list goes down into subfolders and names the folder itself beside the file in it. It
        // is sorted first, so the order of the answer is left open.
        QCOMPARE(paths, (QStringList{QStringLiteral("pzfile://store/a.png"), QStringLiteral("pzfile://store/sub"), QStringLiteral("pzfile://store/sub/b.txt")}));
        const QJsonObject info = call(QStringLiteral("getSavedFileInfo"), {{QStringLiteral("filePath"), path}});
        QCOMPARE(info.value(QStringLiteral("size")).toInt(), 4);
        // The time differs from run to run, so it gets a lower bound instead of an exact value.
        QVERIFY(info.value(QStringLiteral("createTime")).toDouble() > 1.6e9);
        QCOMPARE(errMsg(QStringLiteral("getSavedFileInfo"), {{QStringLiteral("filePath"), QStringLiteral("pzfile://store/sub")}}),
                 QStringLiteral("getSavedFileInfo:fail pzfile://store/sub is directory"));
        QCOMPARE(errMsg(QStringLiteral("fileSystemManager.removeSavedFile"), {{QStringLiteral("filePath"), path}}), QStringLiteral("removeSavedFile:ok"));
        // The file was removed one step before under the other name; finding nothing now shows
        // that both names work on the same store.
        QCOMPARE(errMsg(QStringLiteral("removeSavedFile"), {{QStringLiteral("filePath"), path}}), QStringLiteral("removeSavedFile:fail file not exist"));
        // A folder is not removed, and its answer is the bare "fail", apart from that for a file
        // not found. The next check shows its content untouched.
        QCOMPARE(errMsg(QStringLiteral("removeSavedFile"), {{QStringLiteral("filePath"), QStringLiteral("pzfile://store/sub")}}), QStringLiteral("removeSavedFile:fail"));
        QVERIFY(QFile::exists(root() + QStringLiteral("/store/sub/b.txt")));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("errMsg");
        // The file exists, but saveFile takes its source from tmp, so the answer is as if nothing
        // were there.
        QTest::newRow("save from usr") << "saveFile" << "pzfile://usr/u.txt" << "saveFile:fail tempFilePath file not exist";
        QTest::newRow("save nothing there") << "saveFile" << "pzfile://tmp/none.png" << "saveFile:fail tempFilePath file not exist";
        // a.png exists too, yet the saved-file calls look in store alone. getFileInfo below has no
        // such bound and reads usr.
        QTest::newRow("saved info of tmp") << "getSavedFileInfo" << "pzfile://tmp/a.png" << "getSavedFileInfo:fail file not exist";
        QTest::newRow("remove from usr") << "removeSavedFile" << "pzfile://usr/u.txt" << "removeSavedFile:fail file not exist";
        QTest::newRow("file info missing") << "getFileInfo" << "pzfile://usr/none" << "getFileInfo:fail file not exist";
        QTest::newRow("file info folder") << "getFileInfo" << "pzfile://usr" << "getFileInfo:fail pzfile://usr is directory";
    }
    void refusals()
    {
        QFETCH(QString, api);
        QFETCH(QString, path);
        QFETCH(QString, errMsg);
        // saveFile takes its source under another key than the rest; with the wrong key the call
        // would test an absent parameter.
        const QString key = api == QLatin1String("saveFile") ? QStringLiteral("tempFilePath") : QStringLiteral("filePath");
        QCOMPARE(tst_PZSavedFileApi::errMsg(api, {{key, path}}), errMsg);
        // Both fixture files have to outlive every refusal, including the two that name them as
        // the file to save or to remove.
        QVERIFY(QFile::exists(root() + QStringLiteral("/usr/u.txt")));
        QVERIFY(QFile::exists(root() + QStringLiteral("/tmp/a.png")));
    }

    void saveLimit_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("errMsg");
        QTest::newRow("exactly the limit") << 100 << "saveFile:ok";
        QTest::newRow("one byte over") << 101 << "本地存储空间超出100MB大小的限制";
    }
    void saveLimit()
    {
        QFETCH(int, bytes);
        QFETCH(QString, errMsg);
        // init() leaves store without files, and opening a file for writing does not create its
        // folder.
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/store")));
        QFile filler(root() + QStringLiteral("/store/filler.bin"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // 104857500 bytes by length alone: 100 more reach the limit exactly and are accepted, 101
        // go one over.
        QVERIFY(filler.resize(104857600 - 100));
        filler.close();
        QVERIFY(m_stage.put(QStringLiteral("tmp/n.bin"), QByteArray(bytes, 'n')));
        QCOMPARE(tst_PZSavedFileApi::errMsg(QStringLiteral("saveFile"), {{QStringLiteral("tempFilePath"), QStringLiteral("pzfile://tmp/n.bin")}}), errMsg);
        // A save that fits takes the file out of tmp; a refused one must leave it there so that
        // the page does not lose it.
        QCOMPARE(QFile::exists(root() + QStringLiteral("/tmp/n.bin")), bytes > 100);
    }

    void digests_data()
    {
        QTest::addColumn<QString>("algorithm");
        QTest::addColumn<QString>("digest");
        // The digests are the well-known ones for "abc", the content of u.txt. An empty algorithm
        // leaves the parameter out, and md5 is then used.
        QTest::newRow("none: md5") << "" << "900150983cd24fb0d6963f7d28e17f72";
        QTest::newRow("SHA1 in capitals") << "SHA1" << "a9993e364706816aba3e25717850c26c9cd0d89d";
        // A name other than the ones handled is not an error: the digest is the same md5 as in the
        // first row.
        QTest::newRow("sha256: md5") << "sha256" << "900150983cd24fb0d6963f7d28e17f72";
    }
    void digests()
    {
        QFETCH(QString, algorithm);
        QFETCH(QString, digest);
        QJsonObject params{{QStringLiteral("filePath"), QStringLiteral("pzfile://usr/u.txt")}};
        if (!algorithm.isEmpty())
            params.insert(QStringLiteral("digestAlgorithm"), algorithm);
        const QJsonObject body = call(QStringLiteral("fileSystemManager.getFileInfo"), params);
        QCOMPARE(body.value(QStringLiteral("errMsg")).toString(), QStringLiteral("getFileInfo:ok"));
        QCOMPARE(body.value(QStringLiteral("size")).toInt(), 3);
        QCOMPARE(body.value(QStringLiteral("digest")).toString(), digest);
    }
};

QN_TEST_MAIN(tst_PZSavedFileApi)
#include "tst_PZSavedFileApi.moc"
