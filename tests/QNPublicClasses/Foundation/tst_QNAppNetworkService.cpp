// The app network service against the sandbox gateway on loopback: product-key ids, the
// throttled workbench permissions, the upload kinds, and image batches downloaded and saved
// into a memory photo album (permission, failures, cancelling).

#include "QNTestMain.h"
#include "MCNetworkDomainManager.h"
#include "PZMediaCenterConfig.h"
#include "PZNetworkDomainManager.h"
#include "PhotoAlbum.h"
#include "QNClock.h"
#include "QNGlobalVariable.h"
#include "QNMiniAppService.h"
#include "QNNetworkGlobal.h"
#include "QNNetworkService.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <memory>

namespace {
// Holds what the latest answer of sendKeyForIds carried, plus how many answers came, so that a
// missing answer, a refusal and a repeated answer can be told apart.
struct IdsResult
{
    int calls = 0;
    bool ok = false;
    // An empty optional means that no ids were given at all, which differs from an empty map; the
    // failure cases check has_value() for this reason.
    std::optional<QVariantMap> ids;
    QString message;
};

// Collects what the callbacks of one batch report. The blocks keep a raw pointer to it, so it must
// outlive the last callback, which is why the cases wait for the batch to end before they return.
struct Batch
{
    // The second number is the size of the batch after the limit: 25 URLs give entries with 20
    // there.
    QList<std::tuple<qint64, qint64, QString, qint64>> begins;
    // Laid out like the entries of begins, with a success flag last. An empty URL reports false
    // there, an empty batch reports true.
    QList<std::tuple<qint64, qint64, QString, qint64, bool>> finishes;
    int completions = 0;
    QList<QImage> images;
    bool hasErrors = false;
    // Each map carries text and flags under "idx", "isSuccess", "reason" and "error". There is no
    // entry for an empty URL, so a position here can differ from the position in the URL list.
    QList<QVariantMap> statuses;
    // The album statuses handed to the refusal callback. A list shows both the value and whether
    // the callback came more than once.
    QList<int> noAuth;
    int saveBegins = 0;
    // Pictures saved so far, the total and the index. Failed pictures count in the total but not
    // as saved, so three pictures with one failure end with 2 of 3.
    QList<std::tuple<qint64, qint64, qint64>> saveProgress;
    int saveCompletions = 0;
    bool saveSuccess = false;
    QList<QVariantMap> saveStatuses;
    int saveCancels = 0;
};

// The blocks of one batch, all recording into `b`.
struct Blocks
{
    QNNetworkService::ProgressBeginBlock begin;
    QNNetworkService::ProgressFinishedBlock finished;
    QNNetworkService::DownloadCompletion completion;
    QNNetworkService::NoAuthBlock noAuth;
    QNNetworkService::SaveBeginBlock saveBegin;
    QNNetworkService::SaveProgressFinishedBlock saveProgress;
    QNNetworkService::SaveCompletion saveCompletion;
    QNNetworkService::SaveCancelBlock saveCancel;
};

// Every lambda copies the pointer, not the batch, so the blocks may be copied freely and still
// write to the same place. Progress is appended and endings are counted, which makes a callback
// that fires twice visible.
Blocks recordInto(Batch *b)
{
    Blocks blocks;
    blocks.begin = [b](qint64 d, qint64 t, const QString &u, qint64 i) { b->begins.append({d, t, u, i}); };
    blocks.finished = [b](qint64 d, qint64 t, const QString &u, qint64 i, bool s) { b->finishes.append({d, t, u, i, s}); };
    blocks.completion = [b](const QList<QImage> &images, bool errors, const QList<QVariantMap> &statuses) {
        ++b->completions;
        // A second completion would overwrite these values, so only the counter above can reveal
        // it.
        b->images = images;
        b->hasErrors = errors;
        b->statuses = statuses;
    };
    blocks.noAuth = [b](int status) { b->noAuth.append(status); };
    blocks.saveBegin = [b] { ++b->saveBegins; };
    blocks.saveProgress = [b](qint64 saved, qint64 total, qint64 index) { b->saveProgress.append({saved, total, index}); };
    blocks.saveCompletion = [b](bool success, const QList<QVariantMap> &statuses) {
        ++b->saveCompletions;
        b->saveSuccess = success;
        b->saveStatuses = statuses;
    };
    blocks.saveCancel = [b] { ++b->saveCancels; };
    return blocks;
}
} // namespace

// One gateway and one album serve all cases, and init() brings both back to a known state. Image
// caches, user defaults and the map of running saves are not reset there, so cases that depend on
// them clear their keys, use an address of their own or accept a cached answer.
class tst_QNAppNetworkService : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after the temporary directory it is started with, so it is destroyed first and the
    // directory still exists while it shuts down.
    std::unique_ptr<SandboxGateway> m_gateway;
    // Borrowed pointer: initTestCase() moves the owner into PhotoAlbum::setInstance(), so this
    // must not be used once cleanupTestCase() has replaced the instance.
    platform::MemoryPhotoAlbum *m_album = nullptr;

    // The base URL has no trailing slash, so the path brings its own. Needs a started gateway.
    QString image(const QString &name) const { return m_gateway->baseUrl() + QStringLiteral("/download/") + name; }

    // Starts a batch that is downloaded and then saved, and returns its sign, the key of its
    // record in saveImagesMap() and the handle for cancelling. It does not wait: the caller must
    // keep the batch alive until its callbacks are done.
    QString startSaving(const QStringList &urls, Batch *b, bool askPermission = true, bool stopOnError = false)
    {
        const Blocks k = recordInto(b);
        // The true after the completion turns the saving on; cases that only download end their
        // argument list at the completion.
        return QNNetworkService::downloadImagesWithUrls(urls, true, stopOnError, k.begin, k.finished, k.completion, true,
                                                        askPermission, k.noAuth, k.saveBegin, k.saveProgress,
                                                        k.saveCompletion, k.saveCancel);
    }

    // Turns the asynchronous call into a blocking one by running the event loop until the answer
    // arrives. If none comes in time the test is marked as failed and the caller gets a result
    // with calls at 0.
    IdsResult askIds(const QString &key)
    {
        IdsResult result;
        QNNetworkService::sendKeyForIds(key, false, [&result](bool ok, const std::optional<QVariantMap> &ids, const QString &m) {
            ++result.calls;
            result.ok = ok;
            result.ids = ids;
            result.message = m;
        });
        // QTRY_COMPARE leaves its function with a plain return when it fails, which does not
        // compile in a function that returns a value. The lambda returns void and takes that
        // return instead.
        [&] { QTRY_COMPARE(result.calls, 1); }();
        return result;
    }

private slots:
    // Runs once before all cases. The gateway has to be up first, because every domain registered
    // below is built from its base URL.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        // Stops here when the gateway did not start, before the pointer is used for the addresses.
        QVERIFY(m_gateway);
        auto &domains = PZNetworkDomainManager::sharedManager();
        for (const char *business : {"lumexor", "manageapp"})
            domains.setNetworkBusiness(QString::fromLatin1(business),
                                       {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl())});
        // The media centre's domain is registered with a trailing slash, unlike the two businesses
        // above; keep the difference when changing either.
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl() + QStringLiteral("/"))});
        // The braces are passed on as they are. Nothing is filled in here, so the setting is a
        // template and not yet a usable address.
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(m_gateway->baseUrl()
                                                                 + QStringLiteral("/cos/{bucket}/{region}/"));
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // Must be taken before the move below, which leaves the unique_ptr empty.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
    }

    void cleanupTestCase()
    {
        platform::PhotoAlbum::setInstance(nullptr);
        // A case that fails between fixing the clock and its own reset returns early, so the clock
        // is released here as well.
        QNClock::reset();
    }

    // Qt Test calls this before each case and before each data row, so request counts and album
    // counters start from zero in every row.
    void init()
    {
        m_gateway->clearReceived();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        // Full access is the default, so that the saving cases reach the album without asking;
        // albumPermission() overrides both values.
        m_album->status = platform::PhotoAlbum::Authorized;
        m_album->requestAnswer = platform::PhotoAlbum::Authorized;
        m_album->failingWrites.clear();
        m_album->written.clear();
        m_album->writeAttempts = 0;
        m_album->requestCount = 0;
        // Drops the hook that the cancelling case leaves behind, which would otherwise run in
        // later writes.
        m_album->beforeWrite = nullptr;
    }

    void idsWithoutARealKeyAnswerLaterWithoutARequest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty key") << QString() << false << QStringLiteral("key值不存在");
        // An unfilled template key counts as success with no ids and no message, while the empty
        // key is an error.
        QTest::newRow("unfilled placeholder") << QStringLiteral("{key}") << true << QString();
    }
    void idsWithoutARealKeyAnswerLaterWithoutARequest()
    {
        QFETCH(QString, key);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        bool calledAtOnce = false;
        int calls = 0;
        IdsResult result;
        QNNetworkService::sendKeyForIds(key, true, [&](bool s, const std::optional<QVariantMap> &ids, const QString &m) {
            ++calls;
            result = {calls, s, ids, m};
        });
        // Taken right after the call, before the event loop can run. The answer must never arrive
        // inside the call itself, so a caller can finish its own set-up first.
        calledAtOnce = calls > 0;
        QVERIFY(!calledAtOnce);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(result.ok, ok);
        QVERIFY(!result.ids.has_value());
        QCOMPARE(result.message, message);
        // init() emptied the list, so zero proves that neither key caused any request, not just
        // none on the ids route.
        QCOMPARE(m_gateway->received().size(), 0);
    }

    // The session's identity wins over the answer's; a session field that is absent keeps the
    // answer's entry.
    void idsAreMergedWithTheSession()
    {
        const QString api = QStringLiteral("QNMerchantCenter.common.getIdsOfProductByKey");
        m_gateway->setFixture(api, QJsonObject{{"errcode", "0"},
                                               {"data", QJsonObject{{"wid", "answer-wid"}, {"vid", "answer-vid"},
                                                                    {"productId", "1001"}}}});
        // Takes the vid out of the session while its wid stays. That gives one field of each sort:
        // wid is overridden by the session, vid falls back to the answer.
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalVidInfo();
        const IdsResult result = askIds(QStringLiteral("goods"));
        QVERIFY(result.ok);
        QVERIFY(result.ids.has_value());
        // The session's "9" replaces "answer-wid", although the server did send a value.
        QCOMPARE(result.ids->value(QStringLiteral("wid")).toString(), QStringLiteral("9"));
        QCOMPARE(result.ids->value(QStringLiteral("vid")).toString(), QStringLiteral("answer-vid"));
        QCOMPARE(result.ids->value(QStringLiteral("productId")).toString(), QStringLiteral("1001"));
        QCOMPARE(m_gateway->count(api), 1);
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway);
        // These headers are an object inside the JSON body, not the HTTP headers of the request.
        QCOMPARE(body.value(QStringLiteral("headers")).toObject().value(QStringLiteral("channelType")).toInt(), 1);
    }

    void idsFailures_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        // A zero errcode alone is not enough: without data the call fails with its own message,
        // and the server's "ok" is not passed on. A real refusal does pass the server's text on.
        QTest::newRow("success without data") << QJsonObject{{"errcode", "0"}, {"errmsg", "ok"}}
                                              << QStringLiteral("返回ids结果为空");
        QTest::newRow("server refusal") << QJsonObject{{"errcode", "4001"}, {"errmsg", "产品不存在"}}
                                        << QStringLiteral("产品不存在");
    }
    void idsFailures()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        m_gateway->setFixture(QStringLiteral("QNMerchantCenter.common.getIdsOfProductByKey"), answer);
        const IdsResult result = askIds(QStringLiteral("goods"));
        QVERIFY(!result.ok);
        QVERIFY(!result.ids.has_value());
        QCOMPARE(result.message, message);
    }

    // At most one permission request per 1.5 s by the stored time; a throttled call does not
    // even answer. A clock moved back waits until it passes the stored time by 1.5 s.
    void permissionsAreThrottledByTheStoredTime()
    {
        const QString route = QStringLiteral("/manage/userV2/getWorkbenchAuthKey");
        // Near the real time: the session's token must stay fresh for the signed requests.
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
        QNClock::setFixed(t0);
        // Without a stored time the first call cannot be throttled by an earlier case.
        QNUserDefaults::removeObjectForKey(QStringLiteral("lyxKeyForAuth_placeholder"));
        QNMiniAppService::shared()->clearRecordedCalls();
        int answers = 0;
        QString codes;
        // A failed QVERIFY returns from this lambda only, before the count goes up, so an
        // unsuccessful answer also makes the wait for the count fail.
        auto finished = [&](bool ok, const QString &text) {
            QVERIFY(ok);
            ++answers;
            codes = text;
        };
        QNNetworkService::getMergeWorkBenchAuthWithFinished(finished);
        QTRY_COMPARE(answers, 1);
        QCOMPARE(codes, QStringLiteral("App#work;zoDud#work.recharge;zoDud#work.pluginPayment#all"));
        // The very text given to the callback is also what is stored, encrypted, under this key.
        QCOMPARE(QNUserDefaults::decryptStrForKey(QStringLiteral("AMJurisdictionKeys")), std::optional<QString>(codes));
        // An unthrottled call also asks the mini app service once for its newest published
        // versions. The records were cleared above, so the count belongs to this call.
        const auto calls = QNMiniAppService::shared()->recordedCalls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.constFirst().operation, QStringLiteral("getPublishNewestVersionAppKeys"));

        // The limit is inclusive: 1499 ms after the stored time is still throttled, 1500 ms is let
        // through.
        QNClock::setFixed(t0 + 1499);
        QNNetworkService::getMergeWorkBenchAuthWithFinished(finished);
        // A throttled call gives no signal to wait for, so this leaves time for an unwanted
        // request to reach the gateway.
        QTest::qWait(50);
        QCOMPARE(m_gateway->count(route), 1);
        QNClock::setFixed(t0 + 1500);
        QNNetworkService::getMergeWorkBenchAuthWithFinished(finished);
        QTRY_COMPARE(answers, 2);
        QCOMPARE(m_gateway->count(route), 2);

        // The clock stands at t0 + 1500 and the stored time is now t0 + 100000, so the difference
        // is -98500 ms. That is below 1500, so the call is throttled although the stored time lies
        // ahead.
        QNUserDefaults::setInt(t0 + 100'000, QStringLiteral("lyxKeyForAuth_placeholder"));
        QNNetworkService::getMergeWorkBenchAuthWithFinished(finished);
        QTest::qWait(50);
        QCOMPARE(m_gateway->count(route), 2);
        QCOMPARE(answers, 2);
        QNClock::reset();
    }

    void emptyPermissionListKeepsTheStoredOnes()
    {
        QNClock::setFixed(QDateTime::currentMSecsSinceEpoch());
        QNUserDefaults::removeObjectForKey(QStringLiteral("lyxKeyForAuth_placeholder"));
        // A known value to find again afterwards: an empty list must neither erase nor replace it.
        QNUserDefaults::setEncryptStr(QStringLiteral("kept#code"), QStringLiteral("AMJurisdictionKeys"));
        m_gateway->setFixture(QStringLiteral("/manage/userV2/getWorkbenchAuthKey"),
                              QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"codeList", QJsonArray()}}}});
        int answers = 0;
        bool success = false;
        // Starts as text that is not empty, so the check for emptiness below proves that the
        // callback delivered an empty string.
        QString codes = QStringLiteral("unset");
        QNNetworkService::getMergeWorkBenchAuthWithFinished([&](bool ok, const QString &text) {
            ++answers;
            success = ok;
            codes = text;
        });
        QTRY_COMPARE(answers, 1);
        QVERIFY(success);
        QVERIFY(codes.isEmpty());
        QCOMPARE(QNUserDefaults::decryptStrForKey(QStringLiteral("AMJurisdictionKeys")),
                 std::optional<QString>(QStringLiteral("kept#code")));
        QNClock::reset();
    }

    // All rows upload the same report.txt, so the audio and video content types follow from the
    // kind and not from the file. The first row passes the video kind together with a picture to
    // show that the picture decides.
    void uploadsPickTheMediaCentreOperation_data()
    {
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<uint>("kind");
        QTest::addColumn<QString>("confirmPath");
        QTest::addColumn<QString>("contentType");
        QTest::newRow("image wins over path and kind") << true << 3u << "/media/fileupload/image/confirmUpload" << "image/*";
        QTest::newRow("audio") << false << 2u << "/media/fileupload/audio/confirmUpload" << "audio/mp3";
        QTest::newRow("video") << false << 3u << "/media/fileupload/video/confirmUpload" << "video/*";
        QTest::newRow("other kind") << false << 7u << "/media/fileupload/confirmUpload" << "text/plain";
    }
    void uploadsPickTheMediaCentreOperation()
    {
        QFETCH(bool, withImage);
        QFETCH(uint, kind);
        QFETCH(QString, confirmPath);
        QFETCH(QString, contentType);
        QImage picture(3, 2, QImage::Format_RGB32);
        // A new QImage of a given size has uninitialised pixels, so it is filled before use.
        picture.fill(Qt::red);
        const QString path = QNTestRunner::fixturesDir() + QStringLiteral("/gateway/files/report.txt");
        m_gateway->clearReceived();
        int successes = 0;
        QString address;
        QNNetworkService::uploadFileWithFilePath(
            path, withImage ? picture : QImage(), 42, kind, nullptr,
            [&](const QString &url, const QVariant &) {
                ++successes;
                // QFAIL leaves only this lambda, but it marks the case as failed and keeps the
                // error text in the log.
                address = url;
            },
            [](const QString &message) { QFAIL(qPrintable(message)); });
        QTRY_COMPARE(successes, 1);
        QVERIFY(address.startsWith(m_gateway->baseUrl()));
        QCOMPARE(m_gateway->count(confirmPath), 1);
        // The first request received is the one that prepares the upload; the confirmation checked
        // above comes later. That earlier check also guarantees that the list is not empty here.
        const QJsonObject pre = QJsonDocument::fromJson(m_gateway->received().constFirst().body).object();
        QCOMPARE(pre.value(QStringLiteral("accessKey")).toInteger(), 42);
        QCOMPARE(pre.value(QStringLiteral("contentType")).toString(), contentType);
    }

    // An empty list still runs through begin, finished and completion once each, so a caller
    // waiting for the end is not left hanging. It counts as a success without errors.
    void emptyBatchAnswersAtOnceWithNothing()
    {
        Batch b;
        const Blocks k = recordInto(&b);
        QNNetworkService::downloadImagesWithUrls({}, true, false, k.begin, k.finished, k.completion);
        QTRY_COMPARE(b.completions, 1);
        QCOMPARE(b.begins.size(), 1);
        QCOMPARE(b.begins.constFirst(), std::make_tuple(qint64(0), qint64(0), QString(), qint64(0)));
        QCOMPARE(b.finishes.size(), 1);
        QVERIFY(std::get<4>(b.finishes.constFirst()));
        QVERIFY(b.images.isEmpty());
        QVERIFY(!b.hasErrors);
        QVERIFY(b.statuses.isEmpty());
    }

    // Empty URLs fail at once and get no status; statuses follow the URLs' order.
    void batchKeepsUrlOrderAndSkipsEmptyUrls()
    {
        Batch b;
        const Blocks k = recordInto(&b);
        QNNetworkService::downloadImagesWithUrls({image("album_red.png"), QString(), image("album_blue.png")}, false,
                                                 false, k.begin, k.finished, k.completion);
        // Checked without waiting: all three begins, that of the empty URL included, are reported
        // before the call returns.
        QCOMPARE(b.begins.size(), 3);
        QCOMPARE(b.finishes.size(), 1); // the empty one, at once
        QVERIFY(!std::get<4>(b.finishes.constFirst()));
        QTRY_COMPARE(b.completions, 1);
        QCOMPARE(b.images.size(), 2);
        QCOMPARE(b.images.at(0).width(), 4); // red is 4 wide, blue 6
        QCOMPARE(b.images.at(1).width(), 6);
        QCOMPARE(b.statuses.size(), 2);
        QCOMPARE(b.statuses.at(0).value(QStringLiteral("idx")).toString(), QStringLiteral("0"));
        // The blue picture is third in the list but has "1" here, because the numbering skips the
        // empty URL.
        QCOMPARE(b.statuses.at(1).value(QStringLiteral("idx")).toString(), QStringLiteral("1"));
        // Both real pictures arrived, so the error flag comes from the empty URL alone.
        QVERIFY(b.hasErrors);
        QCOMPARE(b.finishes.size(), 3);
    }

    void onlyTwentyUrlsAreUsedAndRepeatsAllCount()
    {
        Batch b;
        const Blocks k = recordInto(&b);
        const QStringList urls(25, image("album_red.png"));
        QNNetworkService::downloadImagesWithUrls(urls, true, false, k.begin, k.finished, k.completion);
        QTRY_COMPARE(b.completions, 1);
        // Repeats count as pictures of their own; the image loader fetches the address once.
        QVERIFY(m_gateway->count(QStringLiteral("/download/album_red.png")) <= 1);
        QCOMPARE(b.images.size(), 20);
        QCOMPARE(b.begins.size(), 20);
        // The total is the shortened number from the first begin on, never the 25 that were passed
        // in.
        for (const auto &begin : b.begins)
            QCOMPARE(std::get<1>(begin), qint64(20));
        QVERIFY(!b.hasErrors);
    }

    void failedImagesCarryTheDownloadError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QStringLiteral("missing.png");
        // This file exists and is delivered, but it does not decode as a picture. It must end in
        // the same reason as a missing one.
        QTest::newRow("not an image") << QStringLiteral("report.txt");
    }
    void failedImagesCarryTheDownloadError()
    {
        QFETCH(QString, name);
        Batch b;
        const Blocks k = recordInto(&b);
        // Without stop-on-error the second picture still has to arrive after the first one failed.
        QNNetworkService::downloadImagesWithUrls({image(name), image("album_green.png")}, true, false, k.begin,
                                                 k.finished, k.completion);
        QTRY_COMPARE(b.completions, 1);
        QVERIFY(b.hasErrors);
        QCOMPARE(b.images.size(), 1);
        QCOMPARE(b.statuses.at(0).value(QStringLiteral("isSuccess")).toInt(), 0);
        QCOMPARE(b.statuses.at(0).value(QStringLiteral("reason")).toString(), QStringLiteral("Download Error"));
        QVERIFY(!b.statuses.at(0).value(QStringLiteral("error")).toString().isEmpty());
        QCOMPARE(b.statuses.at(1).value(QStringLiteral("isSuccess")).toInt(), 1);
    }

    // The first failure stops a stop-on-error batch: the image still loading is cancelled and
    // counted as failed, and the completion comes once, without it.
    void firstFailureCancelsTheRunningImages()
    {
        SandboxGateway::Behaviour held; // until the next case: it cannot come before the failure
        held.hold = true;
        m_gateway->setBehaviour(QStringLiteral("/download/album_blue.png"), held);
        Batch b;
        const Blocks k = recordInto(&b);
        // An address no earlier test loaded, so that no cache answers it before the delay.
        QNNetworkService::downloadImagesWithUrls(
            {image("album_red.png"), image("missing.png"), image("album_blue.png") + QStringLiteral("?cancelled=1")},
            true, true, k.begin, k.finished, k.completion);
        QTRY_COMPARE(b.completions, 1);
        QVERIFY(b.hasErrors);
        // The first image may or may not have arrived before the failure; the slow one cannot.
        QVERIFY(b.images.size() <= 1);
        // With stop-on-error each of the three still gets a status, whether it finished, failed or
        // was cancelled.
        QCOMPARE(b.statuses.size(), 3);
        QCOMPARE(b.statuses.at(1).value(QStringLiteral("isSuccess")).toInt(), 0);
        QCOMPARE(b.statuses.at(2).value(QStringLiteral("isSuccess")).toInt(), 0);
        QVERIFY2(b.statuses.at(2).value(QStringLiteral("error")).toString().contains(QStringLiteral("cancel")),
                 qPrintable(b.statuses.at(2).value(QStringLiteral("error")).toString()));
        // Gives the cancelled download time to end, since a late end must not cause a second
        // completion.
        QTest::qWait(20);
        QCOMPARE(b.completions, 1);
    }

    void savingWritesEachDownloadedImage_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("failingWrites");
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("written");
        QTest::addColumn<QStringList>("reasons");
        QTest::newRow("all saved") << QStringList{"album_red.png", "album_green.png"} << QList<int>{} << true << 2
                                   << QStringList{"", ""};
        QTest::newRow("one failed to download") << QStringList{"album_red.png", "missing.png", "album_blue.png"}
                                                << QList<int>{} << false << 2
                                                << QStringList{"", "Download Error", ""};
        // The numbers in failingWrites count write attempts from 0, so 1 refuses the green
        // picture. Red and blue are still written, which makes 2.
        QTest::newRow("album refuses one") << QStringList{"album_red.png", "album_green.png", "album_blue.png"}
                                           << QList<int>{1} << false << 2 << QStringList{"", "Save Error", ""};
    }
    void savingWritesEachDownloadedImage()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, failingWrites);
        QFETCH(bool, success);
        QFETCH(int, written);
        QFETCH(QStringList, reasons);
        m_album->failingWrites = failingWrites;
        QStringList urls;
        for (const QString &name : names)
            urls.append(image(name));
        Batch b;
        const QString sign = startSaving(urls, &b);
        QVERIFY(!sign.isEmpty());
        // The record exists as soon as the call returns, so a cancel can find it from the first
        // moment.
        QVERIFY(QNGlobalVariable::sharedQNGlobalVariable().saveImagesMap().contains(sign));
        QTRY_COMPARE(b.saveCompletions, 1);
        QCOMPARE(b.completions, 1);
        QCOMPARE(b.saveBegins, 1);
        QCOMPARE(b.saveSuccess, success);
        QCOMPARE(m_album->written.size(), written);
        // One report per URL, also for a picture that never arrived: with one failed download out
        // of three there are three reports, and the last one says 2 of 3.
        QCOMPARE(b.saveProgress.size(), names.size());
        QCOMPARE(std::get<1>(b.saveProgress.constLast()), qint64(names.size()));
        QCOMPARE(std::get<0>(b.saveProgress.constLast()), qint64(written));
        // A saved picture has an empty reason or none at all; reading a missing entry as text
        // gives an empty string too.
        for (int i = 0; i < reasons.size(); ++i)
            QCOMPARE(b.saveStatuses.at(i).value(QStringLiteral("reason")).toString(), reasons.at(i));
        // A finished save keeps its record.
        QVERIFY(QNGlobalVariable::sharedQNGlobalVariable().saveImagesMap().contains(sign));
    }

    // A batch is named by the time it started and a counter, so two batches of one instant
    // never share a record.
    void batchesOfOneInstantGetTheirOwnNames()
    {
        // The instant in milliseconds appears in the name as seconds with six decimals:
        // 1700000000123 becomes 1700000000.123000, followed by an underscore and the counter.
        QNClock::setFixed(1700000000123);
        Batch first;
        Batch second;
        const QString one = startSaving({image(QStringLiteral("album_red.png"))}, &first);
        const QString two = startSaving({image(QStringLiteral("album_red.png"))}, &second);
        // The names are already made when the calls return, so the downloads and saves can run on
        // the real clock.
        QNClock::reset();
        const QRegularExpression form(QStringLiteral("^1700000000\\.123000_[0-9]+$"));
        QVERIFY2(form.match(one).hasMatch(), qPrintable(one));
        QVERIFY2(form.match(two).hasMatch(), qPrintable(two));
        QVERIFY(one != two);
        QTRY_COMPARE(first.saveCompletions, 1);
        // Both saves must be over before the two batches go out of scope, because their callbacks
        // write into them.
        QTRY_COMPARE(second.saveCompletions, 1);
    }

    void albumPermission_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("noAuth");
        QTest::addColumn<int>("written");
        // The answer 3 would grant access, so an unwanted question would show up as a written
        // picture and a request count of 1.
        QTest::newRow("not determined, may not ask") << 0 << false << 3 << QList<int>{0} << 0;
        QTest::newRow("restricted") << 1 << true << 3 << QList<int>{1} << 0;
        QTest::newRow("denied") << 2 << true << 3 << QList<int>{2} << 0;
        // The refusal callback gets the status after the question, 2, and not the 0 from before
        // it.
        QTest::newRow("asked and refused") << 0 << true << 2 << QList<int>{2} << 0;
        QTest::newRow("asked and granted") << 0 << true << 3 << QList<int>{} << 1;
        // Limited access is enough for writing and needs no question.
        QTest::newRow("limited access") << 4 << false << 3 << QList<int>{} << 1;
    }
    void albumPermission()
    {
        QFETCH(int, status);
        QFETCH(bool, mayAsk);
        QFETCH(int, answer);
        QFETCH(QList<int>, noAuth);
        QFETCH(int, written);
        m_album->status = status;
        m_album->requestAnswer = answer;
        Batch b;
        startSaving({image("album_red.png")}, &b, mayAsk);
        // The download completes whatever the album allows; the permission only decides about the
        // saving.
        QTRY_COMPARE(b.completions, 1);
        if (written > 0) {
            QTRY_COMPARE(b.saveCompletions, 1);
        } else {
            QTRY_COMPARE(b.noAuth.size(), 1);
            // Leaves time for a write that must not happen after the refusal.
            QTest::qWait(20);
        }
        QCOMPARE(b.noAuth, noAuth);
        QCOMPARE(m_album->written.size(), written);
        // The user is asked only when the status is still undetermined and the caller allows it;
        // restricted and denied are final.
        QCOMPARE(m_album->requestCount, status == 0 && mayAsk ? 1 : 0);
    }

    // The save callbacks stay silent when no picture arrived, so a caller must treat the download
    // completion as the end of such a batch.
    void nothingDownloadedMeansNoSaving()
    {
        Batch b;
        startSaving({image("missing.png")}, &b);
        QTRY_COMPARE(b.completions, 1);
        QTest::qWait(20);
        QCOMPARE(b.saveBegins, 0);
        QCOMPARE(b.noAuth.size(), 0);
        QCOMPARE(b.saveCompletions, 0);
    }

    // A cancel during the saving stops before the next image: what was written stays, the
    // cancel callback replaces the completion and the record goes.
    void cancelStopsTheSavingBeforeTheNextImage()
    {
        // Shared with the write, and opened for good however the case ends: a failed check
        // must not leave the album's worker waiting (the application's pool waits for it at exit).
        auto reached = std::make_shared<std::atomic<bool>>(false);
        auto go = std::make_shared<QSemaphore>();
        const auto open = qScopeGuard([go] { go->release(1 << 20); });
        // Holds the first write in the album's worker thread until the semaphore opens. The flag
        // is atomic because this thread sets it and the test's thread reads it.
        m_album->beforeWrite = [reached, go](int attempt) {
            if (attempt == 0) {
                *reached = true;
                go->acquire();
            }
        };
        Batch b;
        const QString sign =
            startSaving({image("album_red.png"), image("album_green.png"), image("album_blue.png")}, &b);
        // The cancel has to fall into a write that is under way; sent earlier, it could stop the
        // batch before anything was written.
        QTRY_VERIFY(reached->load());
        QNNetworkService::cancelSaveImagesWithSign(sign);
        // Must come after the cancel. The other way round, the worker could go on to the second
        // picture before the cancel is noticed.
        go->release();
        QTRY_COMPARE(b.saveCancels, 1);
        QCOMPARE(b.saveCompletions, 0);
        // The write that was held still finishes and is kept; green and blue are never begun.
        QCOMPARE(m_album->written.size(), 1);
        // A cancelled save loses its record, whereas a finished one keeps it.
        QVERIFY(!QNGlobalVariable::sharedQNGlobalVariable().saveImagesMap().contains(sign));
    }

    void cancelWithoutARecordDoesNothing()
    {
        // A reference to the live map, so the later checks see any change made by the two calls.
        // Its size is compared with an earlier one because finished saves of other cases leave
        // their records in it.
        auto &map = QNGlobalVariable::sharedQNGlobalVariable().saveImagesMap();
        const auto before = map.size();
        QNNetworkService::cancelSaveImagesWithSign(QString());
        // Looking up an unknown sign must not create an entry for it.
        QNNetworkService::cancelSaveImagesWithSign(QStringLiteral("0x0_unknown"));
        QCOMPARE(map.size(), before);
        QVERIFY(!map.contains(QStringLiteral("0x0_unknown")));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code is included below, after
// the class definition it needs; without it the program does not link.
QN_TEST_MAIN(tst_QNAppNetworkService)
#include "tst_QNAppNetworkService.moc"
