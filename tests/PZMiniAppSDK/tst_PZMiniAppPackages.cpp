// The publishing server's checks and the package downloads against the sandbox gateway: the
// envelope's outcomes, the single and batch bodies, the environment check, the digest test and
// the package record in secure storage.

#include "PZDownFileManager.h"
#include "PZFileManager.h"
#include "PZMiniAppConfig.h"
#include "PZMiniAppGlobal.h"
#include "PZMiniAppHttpTool.h"
#include "PZMiniAppProgressHUD.h"
#include "PZMiniAppSDKModule.h"
#include "QNNotificationCenter.h"
#include "QNPersistedKeys.h"
#include "QNTestBadAnswers.h"
#include "QNTestMain.h"
#include "QNTestStorage.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxMiniAppPublish.h"
#include "DeviceInfo.h"
#include "SecureStorage.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
constexpr const char *kSinglePath = "/miniapp/sdkPublish/publishNewestVersion";
constexpr const char *kBatchPath = "/miniapp/sdkPublish/publishNewestVersionBatch";
constexpr const char *kShopZip = "/miniapp/package/shopApp.zip";
} // namespace

class tst_PZMiniAppPackages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SandboxGateway m_gateway;
    int m_completions = 0;
    std::unique_ptr<QWidget> m_window;

    QVariantMap answerFor(const QString &appKey, const QString &zip) const
    {
        return {{QStringLiteral("packageUrl"), m_gateway.baseUrl() + QStringLiteral("/miniapp/package/") + zip},
                {QStringLiteral("packageMd5"), m_gateway.service<SandboxMiniAppPublish>().publishedMd5(appKey)},
                {QStringLiteral("bizSign"), QStringLiteral("QNMergeWorkBench")},
                {QStringLiteral("updateVersion"), 3}};
    }
    static void trickle(SandboxGateway &gateway)
    {
        SandboxGateway::Behaviour slow;
        slow.trickleMs = 10;
        gateway.setBehaviour(QString::fromLatin1(kShopZip), slow);
    }

    QJsonObject lastBody(const char *path) const
    {
        QJsonObject body;
        for (const SandboxGateway::Received &received : m_gateway.received()) {
            if (received.path == QLatin1String(path))
                body = QJsonDocument::fromJson(received.body).object();
        }
        return body;
    }
    int packageGets() const
    {
        int n = 0;
        for (const SandboxGateway::Received &received : m_gateway.received())
            n += received.path.startsWith(QLatin1String("/miniapp/package/")) ? 1 : 0;
        return n;
    }
    void start(const QString &appKey, int env)
    {
        PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey = appKey;
        PZMiniAppConfig::sharedConfig().setEnvType(env);
        PZMiniAppConfig::sharedConfig().serverAddress = m_gateway.baseUrl() + QStringLiteral("/miniapp/");
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        QVERIFY(m_gateway.start(0));
        QNNotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(PZDownFileCompleteNotification),
                                                          [this](const QNNotification &) { ++m_completions; });
        // The SDK's UI part shows the debugging download over this window.
        PZMiniAppSDKModule::registerModule();
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 667);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanupTestCase() { m_window.reset(); }

    void init()
    {
        // A download a test before left running ends before this one starts.
        m_gateway.clearBehaviours();
        QTRY_COMPARE(PZMiniAppHttpTool::sharedPZMiniAppHttpTool().runningCount(PZRequest::Download), 0);
        QTRY_COMPARE(PZMiniAppHttpTool::sharedPZMiniAppHttpTool().runningCount(PZRequest::Post), 0);
        QDir(PZFileManager::cacheRoot()).removeRecursively();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(PZMiniAppEnvKey));
        for (const char *key : {"QNMergeWorkBench", "shopApp"})
            PZFileManager::removePackageRecord(QString::fromLatin1(key));
        m_gateway.service<SandboxMiniAppPublish>().reset();
        m_gateway.clearFixtures();
        m_gateway.clearBehaviours();
        m_gateway.clearReceived();
        m_completions = 0;
        start(QStringLiteral("QNMergeWorkBench"), 0);
        if (PZMiniAppProgressHUD *hud = PZMiniAppProgressHUD::current())
            hud->hideNow();
        QTRY_VERIFY(!m_window->findChild<PZMiniAppProgressHUD *>());
        PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.clear();
    }

    // Nothing a test started may answer into the next one: a batch answered after its test
    // ended would start its package's download there (counted as that test's, and unpacked).
    void cleanup()
    {
        QTRY_VERIFY(PZMiniAppHttpTool::sharedPZMiniAppHttpTool().findChildren<QNetworkReply *>().isEmpty());
    }

    // What the caller of a POST sees, answer by answer.
    void postOutcomes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outcome"); // success, response, error, neither
        QTest::newRow("numeric zero") << QByteArray("{\"errcode\":0,\"data\":{\"a\":1}}") << 0 << "success";
        QTest::newRow("text zero") << QByteArray("{\"errcode\":\"0\"}") << 0 << "success";
        QTest::newRow("double zero") << QByteArray("{\"errcode\":\"00\"}") << 0 << "response";
        QTest::newRow("empty code") << QByteArray("{\"errcode\":\"\"}") << 0 << "response";
        QTest::newRow("no code") << QByteArray("{\"succeed\":true}") << 0 << "response";
        QTest::newRow("status 500") << QByteArray("{\"errcode\":\"0\"}") << 500 << "error";
        QTest::newRow("not json") << QByteArray("<html>") << 0 << "neither";
        QTest::newRow("json array") << QByteArray("[1,2]") << 0 << "neither";
    }
    void postOutcomes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        SandboxGateway::Behaviour behaviour;
        behaviour.rawBody = body;
        behaviour.httpStatus = status;
        m_gateway.setBehaviour(QString::fromLatin1(kSinglePath), behaviour);
        QString outcomeText;
        PZMiniAppNetWorkService::postWithUrl(
            QStringLiteral("sdkPublish/publishNewestVersion"), {{QStringLiteral("appKey"), QStringLiteral("x")}},
            [&outcomeText](const PZResponse &) { outcomeText = QStringLiteral("success"); },
            [&outcomeText](const std::optional<PZResponse> &response, const std::optional<QString> &error) {
                outcomeText = response ? QStringLiteral("response") : error ? QStringLiteral("error") : QStringLiteral("neither");
            });
        QFETCH(QString, outcome);
        QString seen;
        QTRY_VERIFY(!(seen = outcomeText).isEmpty());
        QCOMPARE(seen, outcome);
        // The request went to the server address followed directly by the path, as JSON.
        QCOMPARE(m_gateway.received().last().headers.value(QStringLiteral("content-type")),
                 QStringLiteral("application/json; encoding=utf-8"));
    }

    void firstSingleCheckSendsNoVersion()
    {
        PZFileManager::loadModule();
        QTRY_COMPARE(m_gateway.count(QString::fromLatin1(kSinglePath)), 1);
        const QJsonObject body = lastBody(kSinglePath);
        QCOMPARE(body.value(QStringLiteral("appKey")).toString(), QStringLiteral("QNMergeWorkBench"));
        QCOMPARE(body.value(QStringLiteral("env")).toInt(-9), 0);
        QVERIFY(body.contains(QStringLiteral("appVersion")));
        QVERIFY(!body.contains(QStringLiteral("packageVersion")));
        QCOMPARE(QNUserDefaults::integerForKey(QString::fromLatin1(PZMiniAppEnvKey)), 0);
    }

    void singleCheckSendsTheRecordedVersion()
    {
        PZFileManager::setPackageRecord(QStringLiteral("QNMergeWorkBench"), {{QStringLiteral("updateVersion"), 3}});
        PZFileManager::loadModule();
        QTRY_COMPARE(m_gateway.count(QString::fromLatin1(kSinglePath)), 1);
        QCOMPARE(lastBody(kSinglePath).value(QStringLiteral("packageVersion")).toInt(), 3);
    }

    // Stored environment 1, current 2: cache and record go before the check.
    void environmentChangeClearsTheCache()
    {
        QNUserDefaults::setInt(1, QString::fromLatin1(PZMiniAppEnvKey));
        QDir().mkpath(PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")) + QStringLiteral("/old"));
        PZFileManager::setPackageRecord(QStringLiteral("QNMergeWorkBench"), {{QStringLiteral("updateVersion"), 3}});
        start(QStringLiteral("QNMergeWorkBench"), 2);
        // An app key the server has no package for: nothing arrives to be recorded again.
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("nothing")});
        QTRY_COMPARE(m_gateway.count(QString::fromLatin1(kBatchPath)), 1);
        QVERIFY(!QDir(PZFileManager::cacheRoot() + QStringLiteral("/QNMergeWorkBench/old")).exists());
        QVERIFY(!PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")));
        // The batch check does not store the environment; the single check does.
        QCOMPARE(QNUserDefaults::integerForKey(QString::fromLatin1(PZMiniAppEnvKey)), 1);
        PZFileManager::loadModule();
        QTRY_COMPARE(m_gateway.count(QString::fromLatin1(kSinglePath)), 1);
        QVERIFY(!lastBody(kSinglePath).contains(QStringLiteral("packageVersion")));
        QCOMPARE(QNUserDefaults::integerForKey(QString::fromLatin1(PZMiniAppEnvKey)), 2);
    }

    void batchItemsNameTheirVersion()
    {
        PZFileManager::setPackageRecord(QStringLiteral("QNMergeWorkBench"), {{QStringLiteral("shopApp_packageVersion"), 2}});
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopApp"), QStringLiteral("other")});
        QTRY_COMPARE(m_gateway.count(QString::fromLatin1(kBatchPath)), 1);
        const QJsonArray items = lastBody(kBatchPath).value(QStringLiteral("sdkRequestList")).toArray();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toObject().value(QStringLiteral("appkey")).toString(), QStringLiteral("shopApp"));
        QCOMPARE(items.at(0).toObject().value(QStringLiteral("packageVersion")).toInt(), 2);
        QCOMPARE(items.at(1).toObject().value(QStringLiteral("appkey")).toString(), QStringLiteral("other"));
        QVERIFY(!items.at(1).toObject().contains(QStringLiteral("packageVersion")));
        QVERIFY(!items.at(0).toObject().contains(QStringLiteral("appKey")));
        // The server has a newer shopApp: its package lands.
        QTRY_COMPARE(m_completions, 1);
    }

    // A package whose bytes do not match the published digest is deleted; nothing is unpacked,
    // recorded or announced, and the previous record stays.
    void digestMismatchKeepsThePreviousPackage()
    {
        const QVariantMap previous{{QStringLiteral("updateVersion"), 1}};
        PZFileManager::setPackageRecord(QStringLiteral("QNMergeWorkBench"), previous);
        m_gateway.service<SandboxMiniAppPublish>().setPublishedMd5(QStringLiteral("shopApp"),
                                                                   QStringLiteral("0123456789abcdef0123456789abcdef"));
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopApp")});
        QTRY_COMPARE(packageGets(), 1);
        QTRY_VERIFY(PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.isEmpty());
        QTRY_VERIFY(QDir(PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")))
                        .entryList(QDir::Files | QDir::NoDotAndDotDot)
                        .isEmpty());
        QCOMPARE(m_completions, 0);
        QCOMPARE(PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap()), previous);
    }

    // A package the disk cannot take whole: the download fails with "安装包保存失败" and the
    // package saved before under that name stays as it was.
    void fullDiskKeepsThePackageBefore()
    {
        const QString path = m_dir.filePath(QStringLiteral("kept.zip"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("old package"), qint64(11));
        }
        std::optional<QString> error;
        bool saved = false;
        {
            const QNTestStorage::FileSizeLimit limit(20);
            QVERIFY(limit.isSet());
            PZMiniAppNetWorkService::downloadWithUrl(
                m_gateway.baseUrl() + QString::fromLatin1(kShopZip), path, false, {}, [&saved](const PZResponse &) { saved = true; },
                [&error](const std::optional<PZResponse> &, const std::optional<QString> &message) {
                    error = message.value_or(QStringLiteral("(none)"));
                });
            QTRY_VERIFY(error || saved);
        }
        QVERIFY(!saved);
        QCOMPARE(*error, QStringLiteral("安装包保存失败"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old package"));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept.zip*")}, QDir::Files | QDir::Hidden), QStringList{"kept.zip"});
    }

    // A good package: unpacked into the SDK's own folder, its zip deleted, the page controller
    // told, and then recorded with the batch entry's version key.
    void goodPackageUnpacksThenRecords()
    {
        const QString folder = PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench"));
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopApp")});
        QTRY_COMPARE(m_completions, 1);
        QVERIFY(QFile::exists(folder + QStringLiteral("/shopApp/index.html")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/shopApp/img/more.png")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/shopApp.zip")));
        const QVariantMap record = PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap());
        QCOMPARE(record.value(QStringLiteral("shopApp_packageVersion")).toInt(), 3);
        QCOMPARE(record.value(QStringLiteral("bizSign")).toString(), QStringLiteral("QNMergeWorkBench"));
        QVERIFY(PZFileManager::checkFile(QStringLiteral("shopApp/index")));
        // The next batch names the version it holds, and the server has nothing newer.
        m_gateway.clearReceived();
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopApp")});
        QTRY_COMPARE(m_gateway.count(QString::fromLatin1(kBatchPath)), 1);
        QCOMPARE(lastBody(kBatchPath).value(QStringLiteral("sdkRequestList")).toArray().at(0).toObject()
                     .value(QStringLiteral("packageVersion")).toInt(), 3);
    }

    // Digests are hexadecimal: one published in capitals is the same digest.
    // A version answer it cannot read names no package: nothing is fetched, unpacked or
    // recorded, by the single check as by the batch. Made huge, the single answer holds no list
    // and is the answer as it is; the batch's lists far more apps than it asked for.
    void unreadableVersionFetchesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<bool>("fetched");
        const QList<QNTestBadAnswers::Kind> kinds = QNTestBadAnswers::kinds();
        for (bool batch : {false, true}) {
            for (int k = 0; k < kinds.size(); ++k) {
                const bool huge = kinds.at(k).fault == SandboxGateway::DataFault::HugeRows;
                QTest::addRow("%s, %s", batch ? "batch" : "single", kinds.at(k).name) << k << batch << (huge && !batch);
            }
        }
    }
    void unreadableVersionFetchesNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, batch);
        QFETCH(bool, fetched);
        const QString path = QString::fromLatin1(batch ? kBatchPath : kSinglePath);
        m_gateway.setBehaviour(path, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        if (batch) {
            PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopApp")});
        } else {
            start(QStringLiteral("shopApp"), 0);
            PZFileManager::loadModule();
        }
        QTRY_VERIFY(m_gateway.count(path) == 1
                    && PZMiniAppHttpTool::sharedPZMiniAppHttpTool().runningCount(PZRequest::Post) == 0);
        if (fetched) {
            QTRY_COMPARE(m_completions, 1);
            return;
        }
        QTRY_COMPARE(PZMiniAppHttpTool::sharedPZMiniAppHttpTool().runningCount(PZRequest::Download), 0);
        QCOMPARE(packageGets(), 0);
        QCOMPARE(m_completions, 0);
        QVERIFY(PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.isEmpty());
        const QVariantMap record = PZFileManager::packageRecord(PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey).value_or(QVariantMap());
        QVERIFY(!record.contains(QStringLiteral("updateVersion")) && !record.contains(QStringLiteral("shopApp_packageVersion")));
    }

    void upperCaseDigestIsAccepted()
    {
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopAppUpper")});
        QTRY_COMPARE(m_completions, 1);
        QCOMPARE(PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap())
                     .value(QStringLiteral("shopAppUpper_packageVersion")).toInt(), 4);
    }

    // Two app keys' packages in one record: each keeps its version key, so neither is fetched
    // again by the next batch.
    void batchRecordsKeepEveryAppsVersion()
    {
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopApp")});
        QTRY_COMPARE(m_completions, 1);
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopAppUpper")});
        QTRY_COMPARE(m_completions, 2);
        const QVariantMap record = PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap());
        QCOMPARE(record.value(QStringLiteral("shopApp_packageVersion")).toInt(), 3);
        QCOMPARE(record.value(QStringLiteral("shopAppUpper_packageVersion")).toInt(), 4);
    }

    // Packages that would write outside their folder, or that the shared reader refuses as
    // "unzip -t" does, are refused whole: nothing of them is written, nothing announced, and the
    // previous record stays in force.
    void hostilePackagesAreRefused_data()
    {
        QTest::addColumn<QString>("appKey");
        QTest::addColumn<QString>("escaped"); // where the hostile entry would have landed
        QTest::newRow("parent entry") << "parentEntry" << PZFileManager::cacheRoot() + QStringLiteral("/escaped.html");
        QTest::newRow("absolute entry") << "absoluteEntry" << QStringLiteral("/tmp/absolute-escaped.html");
        QTest::newRow("symbolic link") << "symlinkEntry" << PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")) + QStringLiteral("/shopApp/link");
        // The shop's own entries, one of them listed twice over the same bytes ("unzip -t":
        // overlapped components): nothing of it lands.
        QTest::newRow("overlapped entries") << "overlapEntry" << PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")) + QStringLiteral("/shopApp/img/more.png");
    }
    void hostilePackagesAreRefused()
    {
        QFETCH(QString, appKey);
        QFETCH(QString, escaped);
        QFile::remove(escaped);
        const QVariantMap previous{{QStringLiteral("updateVersion"), 1}};
        PZFileManager::setPackageRecord(QStringLiteral("QNMergeWorkBench"), previous);
        const QString folder = PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench"));
        PZFileManager::getPublishNewestVersionAppKeys({appKey});
        // The refused zip stays in the folder, as a failed unpacking leaves it.
        QTRY_VERIFY(QFile::exists(folder + QLatin1Char('/') + appKey + QStringLiteral(".zip")));
        QVERIFY(!QFileInfo::exists(escaped));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/shopApp/index.html")));
        QCOMPARE(m_completions, 0);
        QCOMPARE(PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap()), previous);
    }

    void digestIsTheFileMd5()
    {
        const QString path = m_dir.filePath(QStringLiteral("abc.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
        file.close();
        QCOMPARE(PZDownFileManager::calculateFileMd5WithFilePath(path), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(PZDownFileManager::calculateFileMd5WithFilePath(m_dir.filePath(QStringLiteral("missing"))), QString());
    }

    // An older install's record in user defaults moves into secure storage and leaves defaults.
    void recordMovesIntoSecureStorage()
    {
        const QVariantMap old{{QStringLiteral("updateVersion"), 7}, {QStringLiteral("bizSign"), QStringLiteral("QNMergeWorkBench")}};
        QVERIFY(QNUserDefaults::setDict(old, QStringLiteral("QNMergeWorkBench")));
        QCOMPARE(PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap()), old);
        QVERIFY(!QNUserDefaults::dictForKey(QStringLiteral("QNMergeWorkBench")));
        QVERIFY(platform::SecureStorage::instance().read(QString::fromLatin1(PZMiniAppRecordPrefix) + QStringLiteral("QNMergeWorkBench")));
        QCOMPARE(PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap()), old);
    }

    void clearCacheKeepsTheEnvironment()
    {
        QNUserDefaults::setInt(0, QString::fromLatin1(PZMiniAppEnvKey));
        QDir().mkpath(PZFileManager::appFolder(QStringLiteral("another")));
        PZFileManager::setPackageRecord(QStringLiteral("QNMergeWorkBench"), {{QStringLiteral("updateVersion"), 3}});
        PZFileManager::clearCache();
        QVERIFY(!QDir(PZFileManager::cacheRoot()).exists());
        QVERIFY(!PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")));
        QVERIFY(QNUserDefaults::idForKey(QString::fromLatin1(PZMiniAppEnvKey)).isValid());
    }

    // The debugging download records version 1000 before it starts and tests no digest; a release
    // build has no debugging download at all: nothing is recorded or fetched. (moc does not see
    // NDEBUG, so the function exists in both builds and only its body differs.)
    void debugDownloadRecordsItsVersionFirst()
    {
        PZFileManager::loadModuleWithUrl(m_gateway.baseUrl() + QStringLiteral("/miniapp/package/shopApp.zip"));
        const QVariantMap record = PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap());
#ifndef NDEBUG
        QCOMPARE(record.value(QStringLiteral("updateVersion")).toInt(), 1000);
        QCOMPARE(record.value(QStringLiteral("packageMd5")).toString(), QStringLiteral("scanDebug"));
        QTRY_COMPARE(packageGets(), 1);
#else
        QVERIFY(!record.contains(QStringLiteral("updateVersion")));
        QCOMPARE(packageGets(), 0);
#endif
        QCOMPARE(m_gateway.count(QString::fromLatin1(kSinglePath)), 0);
    }

    // The debugging download shows a round progress HUD of at least 150 by 100 that fills as
    // the package comes, then "Hybrid包下载完成", hidden two seconds later.
    void debugDownloadShowsItsProgressThenItsMessage()
    {
#ifdef NDEBUG
        QSKIP("a release build has no debugging download");
#endif
        trickle(m_gateway);
        PZFileManager::loadModuleWithUrl(m_gateway.baseUrl() + QString::fromLatin1(kShopZip));
        QPointer<PZMiniAppProgressHUD> hud;
        QTRY_VERIFY((hud = m_window->findChild<PZMiniAppProgressHUD *>()) && hud->isVisible());
        QCOMPARE(hud->mode(), PZMiniAppProgressHUD::Mode::Round);
        QVERIFY(hud->boxSize().width() >= 150 && hud->boxSize().height() >= 100);
        QTRY_VERIFY(hud->progress() > 0 && hud->progress() < 1);
        QTRY_COMPARE(hud->text(), QStringLiteral("Hybrid包下载完成"));
        QCOMPARE(hud->mode(), PZMiniAppProgressHUD::Mode::Text);
        QCOMPARE(hud->hideDelayMs(), 2000);
        QVERIFY(hud->isVisible());
        QTRY_COMPARE(m_completions, 1);
        QTRY_VERIFY_WITH_TIMEOUT(hud.isNull(), 6000);
    }

    // A debugging download that fails takes its HUD down with no message.
    void failedDebugDownloadHidesTheHud()
    {
#ifdef NDEBUG
        QSKIP("a release build has no debugging download");
#endif
        SandboxGateway::Behaviour missing;
        missing.httpStatus = 404;
        m_gateway.setBehaviour(QString::fromLatin1(kShopZip), missing);
        PZFileManager::loadModuleWithUrl(m_gateway.baseUrl() + QString::fromLatin1(kShopZip));
        QPointer<PZMiniAppProgressHUD> hud;
        QTRY_VERIFY((hud = m_window->findChild<PZMiniAppProgressHUD *>()));
        QTRY_VERIFY(hud.isNull());
        QCOMPARE(m_completions, 0);
    }

    // Only the scanned debugging download skips the digest: a server answer that names
    // "scanDebug" as its digest is tested, deleted and never unpacked, and shows no HUD.
    void aServerScanDebugDigestIsTested()
    {
        m_gateway.service<SandboxMiniAppPublish>().setPublishedMd5(QStringLiteral("shopApp"), QStringLiteral("scanDebug"));
        PZFileManager::getPublishNewestVersionAppKeys({QStringLiteral("shopApp")});
        QTRY_COMPARE(packageGets(), 1);
        QTRY_VERIFY(PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.isEmpty());
        QTRY_VERIFY(QDir(PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")))
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                        .isEmpty());
        QCOMPARE(m_completions, 0);
        QVERIFY(!m_window->findChild<PZMiniAppProgressHUD *>());
        QVERIFY(!PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")));
    }

    // The second answer comes once the server is sending the package, or right after the
    // first, before anything of it arrived.
    void theSameDigestIsFetchedOnce_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::newRow("while the package comes") << true;
        QTest::newRow("before anything arrived") << false;
    }
    // A second answer naming a digest already on its way fetches nothing more.
    void theSameDigestIsFetchedOnce()
    {
        QFETCH(bool, sending);
        trickle(m_gateway);
        const QVariantMap answer = answerFor(QStringLiteral("shopApp"), QStringLiteral("shopApp.zip"));
        const QString md5 = answer.value(QStringLiteral("packageMd5")).toString();
        PZDownFileManager::downloadZipWithResponseDic(answer);
        if (sending)
            QTRY_COMPARE(packageGets(), 1);
        QVERIFY(PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.value(md5));
        PZDownFileManager::downloadZipWithResponseDic(answer);
        QTRY_COMPARE(m_completions, 1);
        QCOMPARE(packageGets(), 1);
        QVERIFY(PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.isEmpty());
    }

    void anotherDigestCancelsTheRunningDownload_data() { theSameDigestIsFetchedOnce_data(); }
    // A package of another digest cancels the download under way, whether anything of it
    // arrived yet or not: only the new one is unpacked and recorded.
    void anotherDigestCancelsTheRunningDownload()
    {
        QFETCH(bool, sending);
        trickle(m_gateway);
        const QVariantMap first = answerFor(QStringLiteral("shopApp"), QStringLiteral("shopApp.zip"));
        const QString firstMd5 = first.value(QStringLiteral("packageMd5")).toString();
        PZDownFileManager::downloadZipWithResponseDic(first);
        if (sending)
            QTRY_COMPARE(packageGets(), 1);
        QVERIFY(PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.value(firstMd5));
        QVariantMap second = answerFor(QStringLiteral("shopAppUpper"), QStringLiteral("shopApp.zip"));
        second.insert(QStringLiteral("updateVersion"), 4);
        PZDownFileManager::downloadZipWithResponseDic(second);
        QVERIFY(!PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.contains(firstMd5));
        QTRY_COMPARE(m_completions, 1);
        QTRY_VERIFY(PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.isEmpty());
        QCOMPARE(packageGets(), 2);
        QCOMPARE(PZFileManager::packageRecord(QStringLiteral("QNMergeWorkBench")).value_or(QVariantMap())
                     .value(QStringLiteral("updateVersion")).toInt(), 4);
        // The cancelled one never reports an arrival.
        QTest::qWait(50);
        QCOMPARE(m_completions, 1);
    }

    // Posts run at most 5 at once and downloads at most 3; the others wait their turn and all
    // answer in the end. A waiting request that is cancelled answers its failure at once.
    void sessionsRunAtMostFiveAndThree()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway.setBehaviour(QString::fromLatin1(kSinglePath), held);
        m_gateway.setBehaviour(QString::fromLatin1(kShopZip), held);
        PZMiniAppHttpTool &tool = PZMiniAppHttpTool::sharedPZMiniAppHttpTool();
        int posts = 0;
        int downloads = 0;
        int cancelled = 0;
        for (int i = 0; i < 7; ++i)
            PZMiniAppNetWorkService::postWithUrl(QStringLiteral("sdkPublish/publishNewestVersion"),
                                                 {{QStringLiteral("appKey"), QStringLiteral("shopApp")}},
                                                 [&posts](const PZResponse &) { ++posts; },
                                                 [&posts](const std::optional<PZResponse> &, const std::optional<QString> &) { ++posts; });
        QList<QPointer<PZMiniAppTask>> tasks;
        for (int i = 0; i < 5; ++i)
            tasks << PZMiniAppNetWorkService::downloadWithUrl(
                m_gateway.baseUrl() + QString::fromLatin1(kShopZip), m_dir.filePath(QStringLiteral("d%1.zip").arg(i)), false, {},
                [&downloads](const PZResponse &) { ++downloads; },
                [&cancelled](const std::optional<PZResponse> &, const std::optional<QString> &) { ++cancelled; });
        QCOMPARE(tool.runningCount(PZRequest::Post), 5);
        QCOMPARE(tool.waitingCount(PZRequest::Post), 2);
        QCOMPARE(tool.runningCount(PZRequest::Download), 3);
        QCOMPARE(tool.waitingCount(PZRequest::Download), 2);
        QTRY_COMPARE(m_gateway.heldCount(QString::fromLatin1(kSinglePath)), 5);
        QTRY_COMPARE(m_gateway.heldCount(QString::fromLatin1(kShopZip)), 3);
        // The last waiting download is cancelled: it answers and never goes out.
        QVERIFY(tasks.last() && !tasks.last()->isRunning());
        tasks.last()->cancel();
        QCOMPARE(cancelled, 1);
        QCOMPARE(tool.waitingCount(PZRequest::Download), 1);
        m_gateway.clearBehaviours();
        QTRY_COMPARE(posts, 7);
        QTRY_COMPARE(downloads, 4);
        QCOMPARE(cancelled, 1);
        QCOMPARE(tool.runningCount(PZRequest::Post), 0);
        QCOMPARE(tool.runningCount(PZRequest::Download), 0);
        QCOMPARE(m_gateway.count(QString::fromLatin1(kShopZip)), 4);
    }

    void basicParams()
    {
        const QVariantMap basic = PZMiniAppHttpTool::settingBasicParams(QStringLiteral("x"));
        QCOMPARE(basic.value(QStringLiteral("sdkVersion")).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(basic.value(QStringLiteral("osType")).toString(), QStringLiteral("ios"));
        QCOMPARE(basic.value(QStringLiteral("deviceid")).toString(), platform::DeviceInfo::installUuid());
        QCOMPARE(basic.value(QStringLiteral("appPackageId")).toString(), QCoreApplication::applicationName());
        QCOMPARE(basic.value(QStringLiteral("param")).toString(), QStringLiteral("x"));
        QCOMPARE(basic.size(), 5);
        const QVariantMap dot = PZMiniAppHttpTool::settingBasiDotParams({{QStringLiteral("platform"), QStringLiteral("own")},
                                                                         {QStringLiteral("event"), QStringLiteral("e1")}});
        QCOMPARE(dot.value(QStringLiteral("appVersion")).toString(), QCoreApplication::applicationVersion());
        QCOMPARE(dot.value(QStringLiteral("appmarket")).toString(), QStringLiteral("appstore"));
        QCOMPARE(dot.value(QStringLiteral("deviceid")).toString(), platform::DeviceInfo::installUuid());
        // The given entries go over the fixed ones.
        QCOMPARE(dot.value(QStringLiteral("platform")).toString(), QStringLiteral("own"));
        QCOMPARE(dot.value(QStringLiteral("event")).toString(), QStringLiteral("e1"));
        QCOMPARE(PZMiniAppHttpTool::settingBasiDotParams({}).value(QStringLiteral("platform")).toString(), QStringLiteral("ios"));
    }
};

QN_TEST_MAIN(tst_PZMiniAppPackages)
#include "tst_PZMiniAppPackages.moc"
