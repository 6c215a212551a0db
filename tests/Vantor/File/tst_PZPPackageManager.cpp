// Packages against the sandbox's container server: when a version answer downloads (table of
// decisions), and the whole road from the version request through the download, the digest
// check, the unpacking and the notice to an open page; a broken, wrong or hostile package
// never lands and is never taken for the current one.

#include "QNTestMain.h"
#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPHttpTool.h"
#include "PZPPackageManager.h"
#include "PZToastPresenter.h"
#include "QNNotificationCenter.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SandboxContainerServer.h"
#include "SandboxZipWriter.h"
#include "SandboxGateway.h"
#include "PZPTestApiStage.h"
#include "QNTestBadAnswers.h"


#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Runs the package manager against a local gateway that plays the container server. A call to
// downloadPackageWithApp() returns before its work is done, so the tests wait for a notice, a
// toast or settled() and then look at the disk, the cached version and the server's counters. One
// gateway and one observer serve all tests; init() resets what they hold.
class tst_PZPPackageManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<SandboxGateway> m_gateway;
    QObject m_observer;
    // One entry for each download notice since init(). Its size tells how many packages have been
    // put in place, which a finished download alone does not show.
    QList<QVariantMap> m_notices;

    // The service belongs to the gateway, so this works only after initTestCase() has made one.
    SandboxContainerServer &server() { return m_gateway->service<SandboxContainerServer>(); }

    static QString packageRoot()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents/Vantor");
    }

    // With startApp() the app counts as open until removeApp() is called.
    // updateWaitsForTheOpenPage() depends on that.
    PZPAppPtr appFor(const QString &appId, bool preDownload = false)
    {
        PZPAppInfo info;
        info.appId = appId;
        info.userId = QStringLiteral("10001");
        info.appPath = QStringLiteral("index.html");
        const PZPAppPtr app = PZPApp::initWithAppInfo(info);
        if (preDownload)
            app->preDownloadApp();
        else
            app->startApp();
        return app;
    }

    // Waits until the downloads table is empty and the server saw `downloads` package GETs.
    bool settled(const QString &appId, int downloads)
    {
        // Both conditions are needed. The count alone is reached while the answer is still being
        // handled, and the table alone is also empty before the download has begun. The count is a
        // lower bound, so tests that care about the exact number compare it afterwards; with 0
        // only the table matters.
        return QNTestRunner::waitFor([&] {
            return server().downloadCount(appId) >= downloads && PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.isEmpty();
        });
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start());
        // Registered once for the whole run: doing it in init() would add another handler for each
        // test, and one notice would then be counted several times.
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QString::fromLatin1(PZPPackageDidDownloadNotification),
                                                          [this](const QNNotification &notice) { m_notices.append(notice.userInfo); });
    }

    void init()
    {
        server().reset();
        m_gateway->clearReceived();
        // The server forgot its tokens: so does the container.
        PZPTestApiStage::registerContainer(*m_gateway);
        // Folders and cached versions have to go together. A version left behind without its
        // folder would turn a first start into the case "same version, folder gone".
        QDir(packageRoot()).removeRecursively();
        // The cached answers (in the container's group) and any setting of the same names.
        for (const char *id : {"reportApp", "escapeApp", "linkApp"}) {
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(id));
            QNUserDefaults::removeObjectForKey(QStringLiteral("Vantor/") + QLatin1String(id));
        }
        // environmentChangeDropsEverything() leaves -1 stored here; the next test must not compare
        // its environment with that.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(PZPAppEnvKey));
        PZToastPresenter::clearRecentMessages();
        m_notices.clear();
    }

    // Nothing of this test may answer into the next one.
    void cleanup()
    {
        // init() clears the notices, toasts and cached versions, and an answer that arrives after
        // it would fill them again. Waiting requests count too, since they would start later.
        QTRY_VERIFY_WITH_TIMEOUT(PZPHttpTool::runningCount() == 0 && PZPHttpTool::waitingCount() == 0, QNTestRunner::kPatienceMs);
    }

    // The version on the server, the cached one and the presence of the folder decide together. A
    // cached id of 0 stands for nothing cached.
    void decisions_data()
    {
        QTest::addColumn<qint64>("serverId");
        QTest::addColumn<qint64>("cachedId");
        QTest::addColumn<bool>("onDisk");
        QTest::addColumn<bool>("downloads");
        QTest::newRow("first start") << qint64(1) << qint64(0) << false << true;
        QTest::newRow("same version on disk") << qint64(3) << qint64(3) << true << false;
        QTest::newRow("same version, folder gone") << qint64(3) << qint64(3) << false << true;
        QTest::newRow("new version") << qint64(4) << qint64(3) << true << true;
        // Any difference counts, not only a higher number: the server's 2 replaces the cached 3,
        // so a package can also be taken back to an earlier version.
        QTest::newRow("older version") << qint64(2) << qint64(3) << true << true;
        // The ids are equal and the folder is missing, as in "same version, folder gone", but the
        // answer is the opposite: with 0 on both sides there is no version to fetch.
        QTest::newRow("no id, nothing cached") << qint64(0) << qint64(0) << false << false;
        QTest::newRow("no id, cached one") << qint64(0) << qint64(3) << true << true;
    }

    void decisions()
    {
        QFETCH(qint64, serverId);
        QFETCH(qint64, cachedId);
        QFETCH(bool, onDisk);
        QFETCH(bool, downloads);
        QCOMPARE(PZPPackageManager::needsDownload(serverId, cachedId, onDisk), downloads);
    }

    void digests_data()
    {
        QTest::addColumn<QString>("digest");
        QTest::addColumn<QString>("md5Key");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << "0cc175b9c0f1b6a831c399e269772661" << "0cc175b9c0f1b6a831c399e269772661" << true;
        // Hex digits mean the same in either case, so a server that writes its digests in capitals
        // must not have its packages refused.
        QTest::newRow("upper case") << "0cc175b9c0f1b6a831c399e269772661" << "0CC175B9C0F1B6A831C399E269772661" << true;
        QTest::newRow("other") << "0cc175b9c0f1b6a831c399e269772661" << "92eb5ffee6ae2fec3ad71c777531578f" << false;
        // calculateFileMd5WithFilePath() answers an empty string for a file it cannot read. Two
        // empty strings are equal, yet they must not pass as a matching digest.
        QTest::newRow("no file") << "" << "" << false;
    }

    void digests()
    {
        QFETCH(QString, digest);
        QFETCH(QString, md5Key);
        QFETCH(bool, matches);
        QCOMPARE(PZPPackageManager::digestMatches(digest, md5Key), matches);
    }

    void digestOfFile()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("a.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a");
        // QFile buffers what is written. Closing it puts the byte on disk before the digest is
        // taken from a second handle.
        file.close();
        QCOMPARE(PZPPackageManager::calculateFileMd5WithFilePath(file.fileName()), QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
        QCOMPARE(PZPPackageManager::calculateFileMd5WithFilePath(dir.filePath(QStringLiteral("missing"))), QString());
    }

    // Three starts of one app, each resting on the state the last one left: nothing installed, the
    // same version installed, and the same version with its folder deleted.
    void firstStartDownloadsAndTells()
    {
        // A setting of another owner by the app's name stays as it was.
        QNUserDefaults::setStr(QStringLiteral("another setting"), QStringLiteral("reportApp"));
        const PZPAppPtr app = appFor(QStringLiteral("reportApp"));
        PZPPackageManager::downloadPackageWithApp(app);
        // The notice comes after the unpacking, so once it is here the folder can be checked
        // without further waiting.
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.size(), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(m_notices.first().value(QStringLiteral("appId")).toString(), QStringLiteral("reportApp"));
        QVERIFY(app->isPackageExist());
        QVERIFY(readAll(app->packageBaseDir() + QStringLiteral("/index.html")).contains("数据报表"));
        QCOMPARE(QDir(app->packageBaseDir()).entryList({QStringLiteral("*.zip")}), QStringList());
        QCOMPARE(PZPPackageManager::cachedVersionId(QStringLiteral("reportApp")), qint64(1));
        // The version is cached under a name with the prefix "Vantor/", so a setting that bears
        // the bare app id keeps its value.
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("reportApp")), std::optional<QString>(QStringLiteral("another setting")));
        QCOMPARE(server().initCount(), 1);

        // The same version again: nothing is fetched.
        PZPPackageManager::downloadPackageWithApp(appFor(QStringLiteral("reportApp")));
        // The second version request has to be awaited first. The download count is already 1 and
        // the table may still be empty, so settled() alone could return before the second start
        // had done anything.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(QStringLiteral("/vantorApi/sdk/getMiniVerInfo")) >= 2, QNTestRunner::kPatienceMs);
        QVERIFY(settled(QStringLiteral("reportApp"), 1));
        QCOMPARE(server().downloadCount(QStringLiteral("reportApp")), 1);
        // Still one: the container registers once and keeps its token for later requests.
        QCOMPARE(server().initCount(), 1);

        // Its folder gone: fetched again although the version is the same.
        QDir(packageRoot()).removeRecursively();
        // The cached id is still 1 and so is the server's. Only the missing folder makes the
        // decision turn to a download.
        PZPPackageManager::downloadPackageWithApp(appFor(QStringLiteral("reportApp")));
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.size(), 2, QNTestRunner::kPatienceMs);
        QCOMPARE(server().downloadCount(QStringLiteral("reportApp")), 2);
    }

    void updateWaitsForTheOpenPage()
    {
        const PZPAppPtr app = appFor(QStringLiteral("reportApp"));
        PZPPackageManager::downloadPackageWithApp(app);
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.size(), 1, QNTestRunner::kPatienceMs);
        // The server goes from version 1 to 2. The updated package carries a version.txt that the
        // first one lacks, which lets the checks below tell which of the two is unpacked.
        server().bumpVersion(QStringLiteral("reportApp"));
        PZPPackageManager::downloadPackageWithApp(app);
        QVERIFY(settled(QStringLiteral("reportApp"), 2));
        // The open page keeps the old package; the archive waits beside it.
        QCOMPARE(QDir(app->packageBaseDir()).entryList({QStringLiteral("*.zip")}).size(), 1);
        QVERIFY(!QFile::exists(app->packageBaseDir() + QStringLiteral("/version.txt")));
        QCOMPARE(m_notices.size(), 1);
        // The new version is remembered as soon as its archive has arrived and passed the digest
        // check, although the page still runs the old files.
        QCOMPARE(PZPPackageManager::cachedVersionId(QStringLiteral("reportApp")), qint64(2));
        // Closing the app is what unpacks the waiting archive. It happens within this call, since
        // the next line reads the result without waiting.
        PZPAppManager::sharedManager().removeApp(app);
        QCOMPARE(readAll(app->packageBaseDir() + QStringLiteral("/version.txt")), QByteArray("2"));
        QCOMPARE(QDir(app->packageBaseDir()).entryList({QStringLiteral("*.zip")}), QStringList());
    }

    void badDownloadsLeaveNothing_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<int>("md5Mode");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("lands");
        QTest::addColumn<QString>("toast");
        // The only row whose package lands: it shows over the whole road what digests() shows for
        // the comparison alone.
        QTest::newRow("upper-case digest") << "reportApp" << int(SandboxContainerServer::Md5Mode::UpperCase) << false << true << "";
        QTest::newRow("wrong digest") << "reportApp" << int(SandboxContainerServer::Md5Mode::Wrong) << false << false << "";
        QTest::newRow("failing download") << "reportApp" << int(SandboxContainerServer::Md5Mode::Right) << true << false << "";
        // The digest is right for this package and for the one with the link, so they get past
        // that check and fail in the unpacking, which is the step that shows the toast. An empty
        // toast in the rows above means that no message is checked.
        QTest::newRow("escaping entry") << "escapeApp" << int(SandboxContainerServer::Md5Mode::Right) << false << false
                                        << "小程序解压失败,请重新打开";
        QTest::newRow("symbolic link") << "linkApp" << int(SandboxContainerServer::Md5Mode::Right) << false << false
                                       << "小程序解压失败,请重新打开";
    }

    void badDownloadsLeaveNothing()
    {
        QFETCH(QString, appId);
        QFETCH(int, md5Mode);
        QFETCH(bool, failing);
        QFETCH(bool, lands);
        QFETCH(QString, toast);
        server().setMd5Mode(appId, SandboxContainerServer::Md5Mode(md5Mode));
        server().setDownloadFailing(appId, failing);
        const PZPAppPtr app = appFor(appId);
        PZPPackageManager::downloadPackageWithApp(app);
        // The server counts a request it answers with a failure too, so this also ends for the
        // failing row.
        QVERIFY(settled(appId, 1));
        if (lands) {
            QTRY_COMPARE_WITH_TIMEOUT(m_notices.size(), 1, QNTestRunner::kPatienceMs);
            QVERIFY(app->isPackageExist());
            return;
        }
        if (!toast.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(PZToastPresenter::recentMessages().contains(toast), QNTestRunner::kPatienceMs);
        QVERIFY(!app->isPackageExist());
        QVERIFY(m_notices.isEmpty());
        // The package root lies above the app's own folder, so a file here would mean that an
        // entry had climbed out of it.
        QVERIFY(!QFile::exists(packageRoot() + QStringLiteral("/escape.txt")));
        // isSymLink() looks at the entry itself and would also find a link whose target is
        // missing.
        QVERIFY(!QFileInfo(app->packageBaseDir() + QStringLiteral("/data")).isSymLink());
        // A wrong digest deletes the download and is not remembered: the next start tries again.
        if (md5Mode == int(SandboxContainerServer::Md5Mode::Wrong) || failing) {
            // Nothing may stay behind in either case. With the cached id at 0 and no folder,
            // needsDownload() says yes again on the next start.
            QCOMPARE(QDir(app->packageBaseDir()).entryList(QDir::Files), QStringList());
            QCOMPARE(PZPPackageManager::cachedVersionId(appId), qint64(0));
        }
    }

    // The server suggests the name of the installed entry page for an update whose digest is
    // wrong: the download has a name of the container's, and the installed page stays.
    void suggestedNameNeverReplacesAFile()
    {
        const PZPAppPtr app = appFor(QStringLiteral("reportApp"));
        PZPPackageManager::downloadPackageWithApp(app);
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.size(), 1, QNTestRunner::kPatienceMs);
        const QByteArray entry = readAll(app->packageBaseDir() + QStringLiteral("/index.html"));
        // readAll() gives an empty array for a missing file, so without this check the comparison
        // at the end could hold between two empty results.
        QVERIFY(entry.contains("数据报表"));
        server().bumpVersion(QStringLiteral("reportApp"));
        server().setSuggestedName(QStringLiteral("reportApp"), QStringLiteral("index.html"));
        server().setMd5Mode(QStringLiteral("reportApp"), SandboxContainerServer::Md5Mode::Wrong);
        PZPPackageManager::downloadPackageWithApp(app);
        QVERIFY(settled(QStringLiteral("reportApp"), 2));
        // Saved under the suggested name, the download would have overwritten the installed page
        // and then been deleted for its wrong digest, leaving the app without an entry page.
        QCOMPARE(readAll(app->packageBaseDir() + QStringLiteral("/index.html")), entry);
        QCOMPARE(QDir(app->packageBaseDir()).entryList({QStringLiteral("*.zip")}), QStringList());
    }

    // A package past 64 MiB is not kept, whatever its digest.
    void oversizedPackageIsStopped()
    {
        // A whole archive that would unpack: its entry page and 64 MiB stored beside it.
        auto padding = SandboxZipWriter::file("padding.bin", QByteArray(64 << 20, '\0'));
        // Zeros shrink to almost nothing when deflated. Stored as they are, the 64 << 20 =
        // 67,108,864 bytes stay in the archive, and the second entry and the zip headers carry it
        // past the limit.
        padding.deflate = false;
        server().setPackageBytes(QStringLiteral("reportApp"),
                                 SandboxZipWriter::archive({SandboxZipWriter::file("index.html", "<html></html>"), padding}));
        const PZPAppPtr app = appFor(QStringLiteral("reportApp"));
        PZPPackageManager::downloadPackageWithApp(app);
        QVERIFY(settled(QStringLiteral("reportApp"), 1));
        QVERIFY(!app->isPackageExist());
        // Hidden files are listed as well, so a partial download under a dotted name would be
        // noticed.
        QCOMPARE(QDir(app->packageBaseDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(PZPPackageManager::cachedVersionId(QStringLiteral("reportApp")), qint64(0));
    }

    void environmentChangeDropsEverything()
    {
        const PZPAppPtr report = appFor(QStringLiteral("reportApp"));
        PZPPackageManager::downloadPackageWithApp(report);
        QTRY_COMPARE_WITH_TIMEOUT(m_notices.size(), 1, QNTestRunner::kPatienceMs);
        // A setting of another owner that happens to carry an appId as its name.
        QNUserDefaults::setStr(QStringLiteral("another setting"), QStringLiteral("escapeApp"));
        // The environment differs from the one the first package was fetched in, while the address
        // still leads to the local gateway, so the requests that follow are answered.
        PZPAppConfig::sharedConfig().setEnvType(-1);
        PZPAppConfig::sharedConfig().setServerAddress(m_gateway->baseUrl() + QLatin1Char('/'));
        // Starting any app after the change clears the packages of all of them: linkApp is started
        // here, and it is reportApp's page and version that are gone. The checks follow without
        // waiting, so the clearing happens within this call.
        PZPPackageManager::downloadPackageWithApp(appFor(QStringLiteral("linkApp")));
        QCOMPARE(QNUserDefaults::integerForKey(QString::fromLatin1(PZPAppEnvKey)), qint64(-1));
        QVERIFY(!QFile::exists(report->htmlPath()));
        QCOMPARE(PZPPackageManager::cachedVersionId(QStringLiteral("reportApp")), qint64(0));
        // This app was never started here. Its bare name belongs to another owner's setting, so
        // clearing the cached versions must leave it alone.
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("escapeApp")), std::optional<QString>(QStringLiteral("another setting")));
        // The started download is seen to its end, so it does not write into the folders of the
        // next test.
        QVERIFY(settled(QStringLiteral("linkApp"), 1));
    }

    // A version answer it cannot read is told and names no package: nothing is fetched, kept
    // as the current version or opened. Made huge it holds no list, so it is the answer as it is.
    void unreadableVersionFetchesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("told");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        // The rows come from the shared list of bad answers, so a kind added there is tested here
        // as well. The row carries the index, with which the test finds the kind again.
        for (int k = 0; k < kinds.size(); ++k) {
            const bool asItIs = kinds.at(k).fault == SandboxGateway::DataFault::HugeRows;
            QTest::newRow(kinds.at(k).name) << k << (asItIs ? QString() : QStringLiteral("小程序版本信息有误，请稍后重试"));
        }
    }
    void unreadableVersionFetchesNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, told);
        const QString versionPath = QStringLiteral("/vantorApi/sdk/getMiniVerInfo");
        // Only the version request is disturbed. The package itself could be fetched, so a
        // download count of 0 shows that the container did not ask for it.
        m_gateway->setBehaviour(versionPath, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        const PZPAppPtr app = appFor(QStringLiteral("reportApp"));
        PZPPackageManager::downloadPackageWithApp(app);
        // The count shows that the request reached the server, the running count that its answer
        // has been dealt with. Either one alone could be true too early.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(versionPath) == 1 && PZPHttpTool::runningCount() == 0,
                                 QNTestRunner::kPatienceMs);
        if (told.isEmpty()) {
            QTRY_COMPARE_WITH_TIMEOUT(m_notices.size(), 1, QNTestRunner::kPatienceMs);
            QVERIFY(app->isPackageExist());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(PZToastPresenter::recentMessages().contains(told), QNTestRunner::kPatienceMs);
            // With 0 this waits only for an empty table; the next line then checks that nothing
            // was fetched.
            QVERIFY(settled(QStringLiteral("reportApp"), 0));
            QCOMPARE(server().downloadCount(QStringLiteral("reportApp")), 0);
            QCOMPARE(PZPPackageManager::cachedVersionId(QStringLiteral("reportApp")), qint64(0));
            QVERIFY(!app->isPackageExist());
            QVERIFY(m_notices.isEmpty());
        }
        // init() does not remove behaviours, so the disturbed version request would otherwise
        // spoil the tests that follow.
        m_gateway->clearBehaviours();
        PZToastPresenter::clearRecentMessages();
    }

    void refusedVersionRequestIsTold()
    {
        PZPPackageManager::downloadPackageWithApp(appFor(QStringLiteral("unknownApp")));
        // The text is the server's reason for refusing an id it does not know, passed on to the
        // user as a toast.
        QTRY_VERIFY_WITH_TIMEOUT(PZToastPresenter::recentMessages().contains(QStringLiteral("小程序不存在")), QNTestRunner::kPatienceMs);
        // The app's folder is not made ahead of the answer, so a refused app leaves no empty
        // folder behind.
        QVERIFY(!QFile::exists(packageRoot() + QStringLiteral("/unknownApp")));
    }
};

QN_TEST_MAIN(tst_PZPPackageManager)
#include "tst_PZPPackageManager.moc"
