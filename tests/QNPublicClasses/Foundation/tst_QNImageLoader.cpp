// The one loader of server pictures and its image-view binding, against the sandbox gateway:
// formats, refused addresses, broken and oversized pictures, the byte cap, shared transfers,
// memory and disk cache, cancellation, and the views' placeholder and stale-answer rules.

#include "QNTestMain.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNStorageFailure.h"
#include "QNTestStorage.h"
#include "SandboxGateway.h"
#include "UIImageView_QNExtension.h"

#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {
struct ImageLoaderOutcome
{
    bool called = false;
    int calls = 0;
    QImage image;
    QString error;
};

// Starts a load whose outcome the test then waits for.
std::shared_ptr<ImageLoaderOutcome> imageLoaderStart(QNImageLoader *loader, const QUrl &url, QObject *context = nullptr)
{
    auto outcome = std::make_shared<ImageLoaderOutcome>();
    loader->load(url, context, [outcome](const QImage &image, const QString &error) {
        outcome->called = true;
        ++outcome->calls;
        outcome->image = image;
        outcome->error = error;
    });
    return outcome;
}

bool imageLoaderTopLeftIsDark(const QImage &image)
{
    const QColor c = image.pixelColor(2, 2);
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}
} // namespace

class tst_QNImageLoader : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;
    QTemporaryDir m_cacheDir;

    QUrl picture(const QString &name, const QString &query = QString()) const
    {
        QUrl url(m_gateway.baseUrl() + QStringLiteral("/download/") + name);
        if (!query.isEmpty())
            url.setQuery(query);
        return url;
    }
    int requests(const QString &name) const { return m_gateway.count(QStringLiteral("/download/") + name); }

    // Waits until a fresh load of `url` on the shared loader completes: every answer for that
    // address that was in flight has been handed out by then.
    static bool settleShared(const QUrl &url)
    {
        const auto outcome = imageLoaderStart(QNImageLoader::shared(), url);
        return QNTestRunner::waitFor([&] { return outcome->called; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        QVERIFY(m_cacheDir.isValid());
    }

    void init()
    {
        m_gateway.clearBehaviours();
        m_gateway.clearReceived();
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
    }

    void addressRules_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://img.example.com/a.png" << true;
        QTest::newRow("http loopback v4") << "http://127.0.0.1:8080/a.png" << true;
        QTest::newRow("http localhost") << "http://localhost/a.png" << true;
        QTest::newRow("http loopback v6") << "http://[::1]:80/a.png" << true;
        QTest::newRow("http elsewhere") << "http://img.example.com/a.png" << false;
        QTest::newRow("http private address") << "http://192.168.1.2/a.png" << false;
        QTest::newRow("http host named like loopback") << "http://127.0.0.1.example.com/a.png" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp loopback") << "ftp://127.0.0.1/a.png" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
        QTest::newRow("no scheme") << "img.example.com/a.png" << false;
        QTest::newRow("empty") << "" << false;
    }

    void addressRules()
    {
        QFETCH(QString, address);
        QTEST(QNImageLoader::isAllowedUrl(QUrl(address)), "allowed");
    }

    void refusedAddressSendsNothing()
    {
        QNImageLoader loader(m_cacheDir.filePath(QStringLiteral("refused")));
        // The gateway's own picture, but over plain http to a name that is not loopback.
        QUrl url = picture(QStringLiteral("img_sample.png"));
        url.setHost(QStringLiteral("sandbox.example.com"));
        const auto outcome = imageLoaderStart(&loader, url);
        QVERIFY(!outcome->called); // never inside load()
        QTRY_VERIFY(outcome->called);
        QVERIFY(outcome->image.isNull());
        QCOMPARE(outcome->error, QStringLiteral("图片地址无效"));
        QCOMPARE(loader.networkRequestCount(), 0);
        QCOMPARE(m_gateway.received().size(), 0);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "img_sample.png";
        QTest::newRow("jpeg") << "img_sample.jpg";
        QTest::newRow("webp") << "img_sample.webp";
    }

    void formats()
    {
        QFETCH(QString, name);
        QNImageLoader loader(m_cacheDir.filePath(QStringLiteral("formats")));
        const auto outcome = imageLoaderStart(&loader, picture(name));
        QTRY_VERIFY(outcome->called);
        QCOMPARE(outcome->error, QString());
        QCOMPARE(outcome->image.size(), QSize(64, 48));
        QVERIFY(imageLoaderTopLeftIsDark(outcome->image));
    }

    // A phone picture stored sideways with its orientation flag arrives upright.
    void orientationFlagApplied()
    {
        QNImageLoader loader(QString{});
        const auto outcome = imageLoaderStart(&loader, picture(QStringLiteral("img_rotated.jpg")));
        QTRY_VERIFY(outcome->called);
        QCOMPARE(outcome->image.size(), QSize(64, 48));
        QVERIFY(imageLoaderTopLeftIsDark(outcome->image));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("huge dimensions") << "img_oversized.png" << "图片过大";
        QTest::newRow("corrupt") << "img_corrupt.png" << "图片格式错误";
        QTest::newRow("not a picture") << "report.txt" << "图片格式错误";
        QTest::newRow("missing") << "img_missing.png" << "图片下载失败";
    }

    void failures()
    {
        QFETCH(QString, name);
        QNImageLoader loader(m_cacheDir.filePath(QStringLiteral("failures")));
        const auto outcome = imageLoaderStart(&loader, picture(name));
        QTRY_VERIFY(outcome->called);
        QVERIFY(outcome->image.isNull());
        QTEST(outcome->error, "error");
        // A failure is not cached: the next load asks again.
        const auto again = imageLoaderStart(&loader, picture(name));
        QTRY_VERIFY(again->called);
        QCOMPARE(requests(name), 2);
    }

    void serverErrorFails()
    {
        SandboxGateway::Behaviour broken;
        broken.httpStatus = 500;
        m_gateway.setBehaviour(QStringLiteral("/download/img_sample.png"), broken);
        QNImageLoader loader(QString{});
        const auto outcome = imageLoaderStart(&loader, picture(QStringLiteral("img_sample.png")));
        QTRY_VERIFY(outcome->called);
        QVERIFY(outcome->image.isNull());
        QCOMPARE(outcome->error, QStringLiteral("图片下载失败"));
    }

    // A body above the cap is refused (here from its declared length) and never decoded.
    void byteCap()
    {
        QNImageLoader::Limits limits;
        limits.maxDownloadBytes = 100; // the fixture PNG has 427 bytes
        QNImageLoader loader(QString{}, limits);
        const auto outcome = imageLoaderStart(&loader, picture(QStringLiteral("img_sample.png")));
        QTRY_VERIFY(outcome->called);
        QVERIFY(outcome->image.isNull());
        QCOMPARE(outcome->error, QStringLiteral("图片过大"));
        QVERIFY(loader.cachedImage(picture(QStringLiteral("img_sample.png"))).isNull());
    }

    void concurrentLoadsShareOneTransfer()
    {
        QNImageLoader loader(m_cacheDir.filePath(QStringLiteral("shared-transfer")));
        const auto first = imageLoaderStart(&loader, picture(QStringLiteral("img_sample.webp")));
        const auto second = imageLoaderStart(&loader, picture(QStringLiteral("img_sample.webp")));
        QTRY_VERIFY(first->called && second->called);
        QCOMPARE(first->image.size(), QSize(64, 48));
        QCOMPARE(second->image, first->image);
        QCOMPARE(requests(QStringLiteral("img_sample.webp")), 1);
        QCOMPARE(loader.networkRequestCount(), 1);
    }

    void cacheHitsSendNothing()
    {
        const QString dir = m_cacheDir.filePath(QStringLiteral("cache-hits"));
        const QUrl url = picture(QStringLiteral("img_sample.jpg"));
        {
            QNImageLoader loader(dir);
            const auto first = imageLoaderStart(&loader, url);
            QTRY_VERIFY(first->called);
            QCOMPARE(requests(QStringLiteral("img_sample.jpg")), 1);
            // Memory.
            QCOMPARE(loader.cachedImage(url).size(), QSize(64, 48));
            const auto second = imageLoaderStart(&loader, url);
            QVERIFY(!second->called);
            QTRY_VERIFY(second->called);
            QCOMPARE(second->image, first->image);
            QCOMPARE(requests(QStringLiteral("img_sample.jpg")), 1);
        }
        // Disk: a loader started afresh on the same folder.
        QNImageLoader restarted(dir);
        QVERIFY(restarted.cachedImage(url).isNull());
        const auto third = imageLoaderStart(&restarted, url);
        QTRY_VERIFY(third->called);
        QCOMPARE(third->image.size(), QSize(64, 48));
        QCOMPARE(requests(QStringLiteral("img_sample.jpg")), 1);
        QCOMPARE(restarted.networkRequestCount(), 0);
        // Cleared disk: asked again.
        restarted.clearMemoryCache();
        restarted.clearDiskCache();
        const auto fourth = imageLoaderStart(&restarted, url);
        QTRY_VERIFY(fourth->called);
        QCOMPARE(requests(QStringLiteral("img_sample.jpg")), 2);
    }

    // Decoding runs behind the GUI thread: loads from the network, the disk and at a drawn size
    // all arrive, and the GUI thread's own scheduling is left as it was.
    void workersLeaveTheGuiThreadAlone()
    {
#ifdef Q_OS_LINUX
        const id_t gui = id_t(syscall(SYS_gettid));
        errno = 0;
        const int before = getpriority(PRIO_PROCESS, gui);
        QCOMPARE(errno, 0);
        const QString dir = m_cacheDir.filePath(QStringLiteral("behind-gui"));
        const QUrl url = picture(QStringLiteral("img_sample.jpg"), QStringLiteral("behind=1"));
        {
            QNImageLoader loader(dir);
            const auto fetched = imageLoaderStart(&loader, url);
            QTRY_VERIFY(fetched->called);
            QCOMPARE(fetched->image.size(), QSize(64, 48));
        }
        QNImageLoader restarted(dir);
        std::optional<QImage> drawn;
        restarted.load(url, nullptr, [&drawn](const QImage &image, const QString &) { drawn = image; },
                       QNImageLoader::Drawn{QSize(32, 24)});
        QTRY_VERIFY(drawn);
        QCOMPARE(drawn->size(), QSize(32, 24));
        QCOMPARE(restarted.networkRequestCount(), 0);
        QCOMPARE(getpriority(PRIO_PROCESS, gui), before);
#else
        QSKIP("the workers' priority is only lowered on Linux");
#endif
    }

    // A disk that takes only a few hundred bytes more: the picture is still handed out, the
    // failed write is told as the cache's, and no cut entry stays: a loader started afresh on
    // the folder asks the network again and gets the whole picture.
    void fullDiskKeepsNoCutPicture()
    {
        const QString dir = m_cacheDir.filePath(QStringLiteral("full-disk"));
        const QUrl url = picture(QStringLiteral("img_sample.jpg"), QStringLiteral("full=1"));
        QNTestStorage::NoticeSpy spy;
        {
            QNImageLoader loader(dir);
            const QNTestStorage::FileSizeLimit limit(600);
            QVERIFY(limit.isSet());
            const auto outcome = imageLoaderStart(&loader, url);
            QTRY_VERIFY(outcome->called);
            QCOMPARE(outcome->image.size(), QSize(64, 48));
            QTRY_COMPARE(spy.count(), 1);
        }
        QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("cache"));
        QNImageLoader restarted(dir);
        const auto again = imageLoaderStart(&restarted, url);
        QTRY_VERIFY(again->called);
        QCOMPARE(again->image.size(), QSize(64, 48));
        QCOMPARE(restarted.networkRequestCount(), 1);
    }

    // A cache folder that cannot be written: the picture is still handed out, and the failed
    // write is reported as the cache's, naming its folder.
    void unwritableDiskCacheIsReported()
    {
        const QNTestStorage::UnwritableFolder unwritable;
        const QString folder = unwritable.path();
        QVERIFY(!folder.isEmpty());
        QNTestStorage::NoticeSpy spy;
        const QString cache = folder + QStringLiteral("/images");
        QNImageLoader loader(cache);
        const auto outcome = imageLoaderStart(&loader, picture(QStringLiteral("img_sample.jpg")));
        QTRY_VERIFY(outcome->called);
        QCOMPARE(outcome->image.size(), QSize(64, 48));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.lastUserInfo().value(QStringLiteral("what")).toString(), QStringLiteral("cache"));
        QVERIFY(spy.lastUserInfo().value(QStringLiteral("path")).toString().startsWith(cache));

        // A cache that can be written keeps the picture without a report.
        QNStorageFailure::resetForTesting();
        QNImageLoader writable(m_cacheDir.filePath(QStringLiteral("writable-cache")));
        const auto kept = imageLoaderStart(&writable, picture(QStringLiteral("img_sample.jpg")));
        QTRY_VERIFY(kept->called);
        QNImageLoader restarted(m_cacheDir.filePath(QStringLiteral("writable-cache")));
        const auto fromDisk = imageLoaderStart(&restarted, picture(QStringLiteral("img_sample.jpg")));
        QTRY_VERIFY(fromDisk->called);
        QCOMPARE(restarted.networkRequestCount(), 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(spy.count(), 1);
    }

    void goneContextAndCancelledTicketGetNothing()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway.setBehaviour(QStringLiteral("/download/img_sample.png"), held);
        QNImageLoader loader(QString{});
        const QUrl url = picture(QStringLiteral("img_sample.png"));
        auto context = std::make_unique<QObject>();
        const auto toGone = imageLoaderStart(&loader, url, context.get());
        auto cancelled = std::make_shared<bool>(false);
        const QNImageLoader::Ticket ticket = loader.load(url, nullptr, [cancelled](const QImage &, const QString &) {
            *cancelled = true;
        });
        QVERIFY(ticket != 0);
        const auto kept = imageLoaderStart(&loader, url);
        context.reset();
        loader.cancel(ticket);
        m_gateway.clearBehaviours(); // the transfer answers now, and so does any later one
        QTRY_VERIFY(kept->called);
        QCOMPARE(kept->image.size(), QSize(64, 48));
        QVERIFY(!toGone->called);
        QVERIFY(!*cancelled);
        QCOMPARE(requests(QStringLiteral("img_sample.png")), 1);
    }

    // Nobody waits any more: the transfer is dropped, and a later load starts afresh.
    void lastWaiterGoneEndsTransfer()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway.setBehaviour(QStringLiteral("/download/img_sample.png"), held);
        QNImageLoader loader(QString{});
        const QUrl url = picture(QStringLiteral("img_sample.png"));
        auto context = std::make_unique<QObject>();
        const auto gone = imageLoaderStart(&loader, url, context.get());
        QTRY_COMPARE(m_gateway.heldCount(QStringLiteral("/download/img_sample.png")), 1);
        QCOMPARE(requests(QStringLiteral("img_sample.png")), 1);
        context.reset();
        const auto later = imageLoaderStart(&loader, url);
        QTRY_VERIFY(later->called);
        QCOMPARE(later->image.size(), QSize(64, 48));
        QVERIFY(!gone->called);
        QCOMPARE(loader.networkRequestCount(), 2);
    }

    // A long list: a few transfers at a time, the rest wait in order; one that nobody waits for
    // any more by its turn is never sent.
    void transfersWaitTheirTurn()
    {
        QNImageLoader loader(QString{});
        QList<std::shared_ptr<ImageLoaderOutcome>> kept;
        std::vector<std::unique_ptr<QObject>> contexts;
        for (int i = 0; i < 12; ++i) {
            contexts.push_back(std::make_unique<QObject>());
            kept.append(imageLoaderStart(&loader, picture(QStringLiteral("img_sample.png"), QStringLiteral("n=%1").arg(i)),
                                         contexts.back().get()));
        }
        contexts.resize(8); // the last four rows scrolled away before their turn
        QTRY_VERIFY(std::all_of(kept.begin(), kept.begin() + 8, [](const auto &o) { return o->called; }));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(kept.at(i)->image.size(), QSize(64, 48));
        QVERIFY(settleShared(picture(QStringLiteral("img_sample.png"), QStringLiteral("n=settle"))));
        QCOMPARE(requests(QStringLiteral("img_sample.png")), 9);
        QCOMPARE(loader.networkRequestCount(), 8);
        for (int i = 8; i < 12; ++i)
            QVERIFY(!kept.at(i)->called);
    }

    // A list's worth of distinct pictures asked for at once, from the network or from the disk,
    // as decoded or at a drawn size: each caller hears exactly once, on the GUI thread, with its
    // picture (nothing lost or doubled on its way between the threads).
    void manyLoadsEachCompleteOnce_data()
    {
        QTest::addColumn<bool>("fromDisk");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("network") << false << QSize() << QSize(64, 48);
        QTest::newRow("network, drawn") << false << QSize(32, 24) << QSize(32, 24);
        QTest::newRow("disk") << true << QSize() << QSize(64, 48);
        QTest::newRow("disk, drawn") << true << QSize(32, 24) << QSize(32, 24);
    }

    void manyLoadsEachCompleteOnce()
    {
        QFETCH(bool, fromDisk);
        QFETCH(QSize, drawn);
        QFETCH(QSize, expected);
        constexpr int kCount = 60;
        const QString dir = m_cacheDir.filePath(QStringLiteral("many-%1").arg(QTest::currentDataTag()));
        const auto address = [this](int i) { return picture(QStringLiteral("img_sample.jpg"), QStringLiteral("many=%1").arg(i)); };
        if (fromDisk) {
            QNImageLoader warming(dir);
            QList<std::shared_ptr<ImageLoaderOutcome>> warmed;
            for (int i = 0; i < kCount; ++i)
                warmed.append(imageLoaderStart(&warming, address(i)));
            QTRY_VERIFY(std::all_of(warmed.cbegin(), warmed.cend(), [](const auto &o) { return o->called; }));
        }
        QNImageLoader loader(dir);
        QList<std::shared_ptr<ImageLoaderOutcome>> outcomes;
        bool offGuiThread = false;
        for (int i = 0; i < kCount; ++i) {
            auto outcome = std::make_shared<ImageLoaderOutcome>();
            loader.load(address(i), nullptr, [outcome, &offGuiThread](const QImage &image, const QString &error) {
                offGuiThread = offGuiThread || QThread::currentThread() != QCoreApplication::instance()->thread();
                outcome->called = true;
                ++outcome->calls;
                outcome->image = image;
                outcome->error = error;
            }, QNImageLoader::Drawn{drawn});
            outcomes.append(outcome);
        }
        QTRY_VERIFY(std::all_of(outcomes.cbegin(), outcomes.cend(), [](const auto &o) { return o->called; }));
        // One more through the same loader: a doubled answer would have come by the time it has.
        const auto last = imageLoaderStart(&loader, address(kCount));
        QTRY_VERIFY(last->called);
        for (const auto &outcome : std::as_const(outcomes)) {
            QCOMPARE(outcome->calls, 1);
            QCOMPARE(outcome->error, QString());
            QCOMPARE(outcome->image.size(), expected);
        }
        QVERIFY(!offGuiThread);
        QCOMPARE(loader.networkRequestCount(), fromDisk ? 1 : kCount + 1);
        QCOMPARE(requests(QStringLiteral("img_sample.jpg")), kCount + 1);
    }

    // The loader goes away while its work is under way (transfers waiting for their answers,
    // pictures being read from the disk and decoded): it goes without waiting for the answers,
    // and nothing is delivered afterwards.
    void loaderGoneWhileWorkUnderWay_data()
    {
        QTest::addColumn<bool>("fromDisk");
        QTest::newRow("transfers") << false;
        QTest::newRow("disk reads") << true;
    }

    void loaderGoneWhileWorkUnderWay()
    {
        QFETCH(bool, fromDisk);
        constexpr int kCount = 20;
        const QString dir = m_cacheDir.filePath(QStringLiteral("gone-%1").arg(QTest::currentDataTag()));
        const auto address = [this](int i) { return picture(QStringLiteral("img_sample.png"), QStringLiteral("gone=%1").arg(i)); };
        if (fromDisk) {
            QNImageLoader warming(dir);
            QList<std::shared_ptr<ImageLoaderOutcome>> warmed;
            for (int i = 0; i < kCount; ++i)
                warmed.append(imageLoaderStart(&warming, address(i)));
            QTRY_VERIFY(std::all_of(warmed.cbegin(), warmed.cend(), [](const auto &o) { return o->called; }));
        } else {
            SandboxGateway::Behaviour held;
            held.hold = true;
            m_gateway.setBehaviour(QStringLiteral("/download/img_sample.png"), held);
        }
        auto loader = std::make_unique<QNImageLoader>(dir);
        int calls = 0;
        for (int i = 0; i < kCount; ++i)
            loader->load(address(i), nullptr, [&calls](const QImage &, const QString &) { ++calls; });
        if (!fromDisk)
            QTRY_VERIFY(m_gateway.heldCount(QStringLiteral("/download/img_sample.png")) > 0);
        loader.reset();
        m_gateway.clearBehaviours();
        QVERIFY(settleShared(address(kCount)));
        QCOMPARE(calls, 0);
    }

    // A ticket cancelled while its picture is on a worker (read from the disk, or scaled from the
    // memory cache to its drawn size) gets nothing; a caller of the same address that stays gets
    // its picture, and so does one that asks again after the only caller cancelled.
    void cancelWhileOnWorker_data()
    {
        QTest::addColumn<bool>("decodedInMemory");
        QTest::addColumn<bool>("anotherStays");
        QTest::newRow("disk read, another stays") << false << true;
        QTest::newRow("disk read, alone") << false << false;
        QTest::newRow("scaling, another stays") << true << true;
        QTest::newRow("scaling, alone") << true << false;
    }

    void cancelWhileOnWorker()
    {
        QFETCH(bool, decodedInMemory);
        QFETCH(bool, anotherStays);
        QNImageLoader loader(m_cacheDir.filePath(QStringLiteral("cancel-%1").arg(QTest::currentDataTag())));
        const QUrl url = picture(QStringLiteral("img_sample.webp"), QStringLiteral("cancel=%1").arg(QTest::currentDataTag()));
        const auto first = imageLoaderStart(&loader, url); // to the disk, and in memory as decoded
        QTRY_VERIFY(first->called);
        QCOMPARE(first->image.size(), QSize(64, 48));
        if (!decodedInMemory)
            loader.clearMemoryCache();
        const QNImageLoader::Drawn drawn{QSize(20, 15)};
        bool cancelledHeard = false;
        const QNImageLoader::Ticket ticket =
            loader.load(url, nullptr, [&cancelledHeard](const QImage &, const QString &) { cancelledHeard = true; }, drawn);
        std::optional<QImage> stayed;
        const auto stay = [&stayed](const QImage &image, const QString &) { stayed = image; };
        if (anotherStays)
            loader.load(url, nullptr, stay, drawn);
        loader.cancel(ticket);
        if (!anotherStays)
            loader.load(url, nullptr, stay, drawn);
        QTRY_VERIFY(stayed);
        QCOMPARE(stayed->size(), QSize(20, 15));
        QVERIFY(imageLoaderTopLeftIsDark(*stayed));
        QVERIFY(!cancelledHeard);
        QCOMPARE(loader.networkRequestCount(), 1);
    }

    // A caller that wants to hear the bytes joins a transfer another caller started without
    // asking: it hears them all the same, the last report (all of the body) before its picture.
    void progressReachesCallerWhoJoinsLater()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway.setBehaviour(QStringLiteral("/download/img_sample.png"), held);
        QNImageLoader loader(QString{});
        const QUrl url = picture(QStringLiteral("img_sample.png"));
        const auto plain = imageLoaderStart(&loader, url);
        QTRY_COMPARE(m_gateway.heldCount(QStringLiteral("/download/img_sample.png")), 1);
        QList<QPair<qint64, qint64>> progress;
        bool heardAfterPicture = false;
        std::optional<QImage> joined;
        loader.downloadImage(
            url, nullptr, [&joined](const QImage &image, const QString &) { joined = image; }, 5000,
            [&](qint64 received, qint64 expected) {
                heardAfterPicture = heardAfterPicture || joined.has_value();
                progress.append({received, expected});
            });
        m_gateway.clearBehaviours();
        QTRY_VERIFY(plain->called && joined);
        QCOMPARE(joined->size(), QSize(64, 48));
        const qint64 size = QFileInfo(QFINDTESTDATA("../../fixtures/gateway/files/img_sample.png")).size();
        QVERIFY(size > 0);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), (QPair<qint64, qint64>{size, size}));
        QVERIFY(!heardAfterPicture);
        QCOMPARE(loader.networkRequestCount(), 1);
    }

    void downloadHelper()
    {
        auto outcome = std::make_shared<ImageLoaderOutcome>();
        QObject context;
        QNImageLoader::shared()->downloadImage(picture(QStringLiteral("img_sample.webp")), &context,
                                               [outcome](const QImage &image, const QString &error) {
                                                   outcome->called = true;
                                                   outcome->image = image;
                                                   outcome->error = error;
                                               },
                                               5000);
        QTRY_VERIFY(outcome->called);
        QCOMPARE(outcome->image.size(), QSize(64, 48));
    }

    // A server that does not answer in time: the helper's own time-out ends the wait.
    void downloadHelperTimesOut()
    {
        SandboxGateway::Behaviour silent;
        silent.hold = true; // no answer until the helper's own limit has passed
        m_gateway.setBehaviour(QStringLiteral("/download/img_sample.jpg"), silent);
        auto outcome = std::make_shared<ImageLoaderOutcome>();
        QObject context;
        QNImageLoader::shared()->downloadImage(picture(QStringLiteral("img_sample.jpg")), &context,
                                               [outcome](const QImage &image, const QString &error) {
                                                   outcome->called = true;
                                                   outcome->image = image;
                                                   outcome->error = error;
                                               },
                                               100);
        QTRY_VERIFY(outcome->called);
        QVERIFY(outcome->image.isNull());
        QCOMPARE(outcome->error, QStringLiteral("图片下载失败"));
        m_gateway.clearBehaviours();
    }

    // ---- The image-view binding.

    void emptyAddressShowsPlaceholderAtOnce_data()
    {
        QTest::addColumn<bool>("orientation");
        QTest::newRow("plain") << false;
        QTest::newRow("orientation") << true;
    }

    void emptyAddressShowsPlaceholderAtOnce()
    {
        QFETCH(bool, orientation);
        QWidget host;
        auto *view = new PZImageView(&host);
        host.show();
        const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"));
        QVERIFY(!placeholder.isNull());
        bool completed = false;
        if (orientation)
            UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(view, QString(), QImage(),
                                                                                 [&] { completed = true; });
        else
            UIImageView_QNExtension::qn_setImageWithURLString(view, QString());
        QCOMPARE(view->image(), placeholder);
        QCOMPARE(m_gateway.received().size(), 0);
        QVERIFY(!completed);
    }

    // A load that names where the picture is drawn gets it scaled there, in the painter's format;
    // every size of one address shares one transfer, and each size is kept in memory.
    void drawnSizesArriveReady_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("stretched") << QSize(120, 120) << int(Qt::IgnoreAspectRatio) << 2.0 << QSize(120, 120);
        QTest::newRow("smaller") << QSize(32, 24) << int(Qt::IgnoreAspectRatio) << 1.0 << QSize(32, 24);
        QTest::newRow("fitted") << QSize(40, 40) << int(Qt::KeepAspectRatio) << 1.0 << QSize(40, 30);
    }

    void drawnSizesArriveReady()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, mode);
        QFETCH(qreal, ratio);
        QFETCH(QSize, expected);
        QNImageLoader loader(m_cacheDir.filePath(QStringLiteral("drawn-%1").arg(QTest::currentDataTag())));
        const QUrl url = picture(QStringLiteral("img_sample.jpg"), QStringLiteral("drawn=%1").arg(QTest::currentDataTag()));
        const QNImageLoader::Drawn drawn{pixels, Qt::AspectRatioMode(mode), ratio};
        auto drawnOutcome = std::make_shared<ImageLoaderOutcome>();
        loader.load(url, nullptr, [drawnOutcome](const QImage &image, const QString &error) {
            drawnOutcome->called = true;
            drawnOutcome->image = image;
            drawnOutcome->error = error;
        }, drawn);
        const auto plain = imageLoaderStart(&loader, url);
        QTRY_VERIFY(drawnOutcome->called && plain->called);
        QCOMPARE(drawnOutcome->error, QString());
        QCOMPARE(drawnOutcome->image.size(), expected);
        QCOMPARE(drawnOutcome->image.devicePixelRatio(), ratio);
        QVERIFY(imageLoaderTopLeftIsDark(drawnOutcome->image));
        QCOMPARE(plain->image.size(), QSize(64, 48));
        // Ready for the raster painter as it is.
        for (const QImage &image : {drawnOutcome->image, plain->image})
            QVERIFY2(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied,
                     qPrintable(QString::number(int(image.format()))));
        QCOMPARE(loader.networkRequestCount(), 1);
        // Asked again at the same size: the kept picture, without a transfer or a new scaling.
        auto again = std::make_shared<ImageLoaderOutcome>();
        loader.load(url, nullptr, [again](const QImage &image, const QString &) {
            again->called = true;
            again->image = image;
        }, drawn);
        QTRY_VERIFY(again->called);
        QCOMPARE(again->image.cacheKey(), drawnOutcome->image.cacheKey());
        QCOMPARE(loader.networkRequestCount(), 1);
    }

    // A view of fixed size gets the picture at its own size (device pixels, its ratio kept).
    void fixedSizeViewGetsPictureOfItsSize()
    {
        QWidget host;
        auto *view = new PZImageView(&host);
        view->setFixedSize(30, 20);
        host.show();
        UIImageView_QNExtension::qn_setImageWithURLString(view, picture(QStringLiteral("img_sample.png")).toString(), QImage());
        const qreal ratio = view->devicePixelRatioF();
        QTRY_COMPARE(view->image().size(), QSize(30, 20) * ratio);
        QCOMPARE(view->image().deviceIndependentSize(), QSizeF(30, 20));
        QVERIFY(imageLoaderTopLeftIsDark(view->image()));
    }

    void viewShowsPlaceholderThenPicture()
    {
        QWidget host;
        auto *view = new PZImageView(&host);
        host.show();
        QImage own(8, 8, QImage::Format_RGB32);
        own.fill(Qt::gray);
        UIImageView_QNExtension::qn_setImageWithURLString(view, picture(QStringLiteral("img_sample.png")).toString(), own);
        QCOMPARE(view->image(), own);
        QTRY_COMPARE(view->image().size(), QSize(64, 48));
        QCOMPARE(UIImageView_QNExtension::currentURLString(view), picture(QStringLiteral("img_sample.png")).toString());
    }

    void failedLoadKeepsPlaceholder_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("corrupt") << "img_corrupt.png";
        QTest::newRow("oversized") << "img_oversized.png";
        QTest::newRow("not https") << "http://img.example.com/a.png";
        QTest::newRow("not an address") << "::not a url::";
    }

    void failedLoadKeepsPlaceholder()
    {
        QFETCH(QString, address);
        const QString full = address.contains(QLatin1Char(':')) ? address : picture(address).toString();
        QWidget host;
        auto *view = new PZImageView(&host);
        host.show();
        UIImageView_QNExtension::qn_setImageWithURLString(view, full);
        const QImage placeholder = UIImageView_QNExtension::defaultPlaceholder();
        QCOMPARE(view->image(), placeholder);
        QVERIFY(settleShared(QUrl(full)));
        QCOMPARE(view->image(), placeholder);
    }

    // The view is given another address before the first answer: the old picture never shows.
    void staleAnswerDropped()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway.setBehaviour(QStringLiteral("/download/img_sample.png"), held);
        QWidget host;
        auto *view = new PZImageView(&host);
        host.show();
        const QUrl older = picture(QStringLiteral("img_sample.png"));
        const QUrl newer = picture(QStringLiteral("img_rotated.jpg"));
        UIImageView_QNExtension::qn_setImageWithURL(view, older);
        UIImageView_QNExtension::qn_setImageWithURL(view, newer);
        QTRY_COMPARE(view->image().size(), QSize(64, 48));
        const QImage shown = view->image();
        m_gateway.clearBehaviours(); // the older answer comes now, last
        QVERIFY(settleShared(older)); // the older answer has been handed out by now
        QCOMPARE(view->image(), shown);
        QCOMPARE(view->image(), QNImageLoader::shared()->cachedImage(newer));
        QVERIFY(view->image() != QNImageLoader::shared()->cachedImage(older));
    }

    void viewDeletedBeforeAnswer()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway.setBehaviour(QStringLiteral("/download/img_sample.webp"), held);
        const QUrl url = picture(QStringLiteral("img_sample.webp"));
        auto host = std::make_unique<QWidget>();
        QPointer<PZImageView> view = new PZImageView(host.get());
        host->show();
        bool completed = false;
        UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(view, url.toString(), QImage(),
                                                                             [&] { completed = true; });
        host.reset();
        QVERIFY(!view);
        m_gateway.clearBehaviours(); // the answer comes after the view has gone
        QVERIFY(settleShared(url));
        QVERIFY(!completed);
    }

    void orientationVariantKeepsCurrentImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("sideways picture") << "img_rotated.jpg" << true;
        QTest::newRow("broken picture") << "img_corrupt.png" << false;
    }

    void orientationVariantKeepsCurrentImage()
    {
        QFETCH(QString, name);
        QFETCH(bool, arrives);
        QWidget host;
        auto *view = new PZImageView(&host);
        host.show();
        QImage current(10, 10, QImage::Format_RGB32);
        current.fill(Qt::white);
        view->setImage(current);
        int completions = 0;
        UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(view, picture(name).toString(), QImage(),
                                                                             [&] { ++completions; });
        QCOMPARE(view->image(), current); // no placeholder put in
        QTRY_COMPARE(completions, 1);
        if (arrives) {
            QCOMPARE(view->image().size(), QSize(64, 48));
            QVERIFY(imageLoaderTopLeftIsDark(view->image()));
        } else {
            QCOMPARE(view->image(), current);
        }
        QVERIFY(settleShared(picture(name)));
        QCOMPARE(completions, 1);
    }

    // Text that is no address: nothing changes and no completion comes.
    void orientationVariantIgnoresNonAddress()
    {
        QWidget host;
        auto *view = new PZImageView(&host);
        host.show();
        QImage current(10, 10, QImage::Format_RGB32);
        current.fill(Qt::white);
        view->setImage(current);
        bool completed = false;
        UIImageView_QNExtension::qn_setImageAlwaysOrientationUpWithURLString(view, QStringLiteral("not an address"),
                                                                             QImage(), [&] { completed = true; });
        QVERIFY(settleShared(picture(QStringLiteral("img_sample.png"))));
        QCOMPARE(view->image(), current);
        QVERIFY(!completed);
    }
};

QN_TEST_MAIN(tst_QNImageLoader)
#include "tst_QNImageLoader.moc"
