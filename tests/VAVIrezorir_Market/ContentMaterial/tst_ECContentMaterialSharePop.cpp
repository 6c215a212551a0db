// The material share pop-up over the window, saving the sandbox gateway's pictures, posters and
// videos into a memory album: the copied text, one batch of pictures and posters (also past 20
// addresses), a video material's two batches, failures and "重新保存" (which stops the batch
// still running), "去微信分享" opening the messaging app and reporting the share, nothing to
// save, and closing by "取消" or by going to the background.

#include "QNTestMain.h"
#include "ASCollectionData.h"
#include "ECContentMaterialShareIndicatorView.h"
#include "ECContentMaterialSharePopController.h"
#include "ECMContentMaterialViewModel.h"
#include "ECTestContentMaterial.h"
#include "ECTestStage.h"
#include "MessagingPlatform.h"
#include "PZAnimationClock.h"
#include "PZStatistics.h"
#include "PhotoAlbum.h"
#include "QNActivityIndicatorView.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNLog.h"
#include "QNMarkupLabel.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNShareManager.h"
#include "QNTestInput.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxContentMaterial.h"
#include "SandboxGateway.h"
#include "StatisticsConfiguration.h"
#include "StatisticsObject.h"

#include <QClipboard>
#include <QFileInfo>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Keeps the parameters of every analytics event the pipeline completes.
class SharePopDots : public IStatisticLifeCycle
{
public:
    // Shared by the whole run: the pipeline appends here and recordedDots() takes the list out, so
    // an event left unread by one test would be counted in the next.
    QList<QVariantMap> records;
    void rebasedStatisticParams(StatisticsObject &object) override { records << object.requestParams(); }
};

// Expected in two situations: after every batch was saved, and at once when there was nothing to
// save.
const QString kSharePopHint = QStringLiteral("点击“去微信分享”，即可打开朋友圈，粘贴文案、上传图片后将素材分享至朋友圈");
const QString kSharePopFailed = QStringLiteral("内容保存失败，请点击重新保存");

// What makes the first saving fail in failureThenRetryThenShare.
enum class SharePopFault { PosterDownloadOnce, AlbumRefusesOne, OnlyPictureOnce, PermissionRefused };
} // namespace
// addColumn() and QFETCH need the enum as a meta type. The macro specialises a Qt template, so it
// has to stand at global scope, after the enum is complete and outside the unnamed namespace.
Q_DECLARE_METATYPE(SharePopFault)

class tst_ECContentMaterialSharePop : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The share manager's download folder, kept apart from m_dir, which holds the analytics cache.
    // gatewayVideoShare() checks that a saved video lies directly in it.
    QTemporaryDir m_videos;
    QNPageHarness m_stage;
    // Not owned. init() gives the album to PhotoAlbum::setInstance() and keeps this pointer for
    // looking inside, so it is good only until the next init() or cleanupTestCase().
    platform::MemoryPhotoAlbum *m_album = nullptr;
    // Borrowed in the same way as m_album, and replaced before each test row.
    platform::MemoryMessagingPlatform *m_messaging = nullptr;
    // A shared pointer because the statistics configuration receives it as its life cycle watcher
    // while the tests go on reading the records.
    std::shared_ptr<SharePopDots> m_dots = std::make_shared<SharePopDots>();
    QStringList m_log;

    // The name may carry a query, as in "report.txt?filename=a.mp4". Usable only after
    // initTestCase() has started the stage, since the address comes from the running gateway.
    QString file(const QString &name) const
    {
        return m_stage.gateway()->baseUrl() + QStringLiteral("/download/") + name;
    }
    // The path alone, without host or query. A behaviour set for "report.txt" is thus meant for
    // every address of that file, whatever its filename parameter.
    static QString route(const QString &name) { return QStringLiteral("/download/") + name; }
    // Requests for this route stay unanswered until releaseAll(), which keeps a batch in its
    // running state for as long as a test needs to look at it. The behaviour stays set after that,
    // so tests also call clearBehaviours().
    void hold(const QString &name)
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_stage.gateway()->setBehaviour(route(name), held);
    }
    // With times set to 1 only the first request fails; the same address succeeds when "重新保存" asks
    // again, so a retry needs no further setup.
    void failOnce(const QString &name, int status = 404)
    {
        SandboxGateway::Behaviour failing;
        failing.httpStatus = status;
        failing.times = 1;
        m_stage.gateway()->setBehaviour(route(name), failing);
    }

    // The common base of the tests' hand-made materials. The copied text and the id M1001 are
    // compared literally later, in the clipboard checks and in the share event's mat_id, so
    // changing them here means changing those checks.
    static ECMContentMaterialShareInfoModelPtr pictures(const QStringList &pics, const QStringList &posters)
    {
        auto info = std::make_shared<ECMContentMaterialShareInfoModel>();
        info->mediaType = 1;
        info->shareContent = QStringLiteral("春季新品上市，扫码立享八折");
        info->picUrlList = pics;
        info->WaterMarkList = posters;
        info->relatedType = 1;
        info->materialId = QStringLiteral("M1001");
        return info;
    }
    // Starts from pictures() with an empty picture list, so text and material id are the same. The
    // clips go into their own list, and media type 2 makes the media row speak of videos.
    static ECMContentMaterialShareInfoModelPtr videos(const QStringList &clips, const QStringList &posters,
                                                      qint64 relatedType = 1)
    {
        auto info = pictures({}, posters);
        info->mediaType = 2;
        info->videoUrlList = clips;
        info->relatedType = relatedType;
        return info;
    }

    // The pop-up shown over the window's top page, as its openers show it.
    ECContentMaterialSharePopController *open(const ECMContentMaterialShareInfoModelPtr &info)
    {
        // Nothing here deletes the pop-up. Callers hold it in a QPointer, which turns null once
        // the object is destroyed, so a test can watch it go without touching a dangling pointer.
        auto *pop = new ECContentMaterialSharePopController(info);
        pop->show();
        if (!pop->isPresented()) {
            // qFail() only records the failure and does not leave the calling test, so a null
            // pointer is returned and each caller has to follow up with QVERIFY(pop).
            QTest::qFail("the share pop-up did not come up", __FILE__, __LINE__);
            return nullptr;
        }
        return pop;
    }

    // The events recorded since the last look, in order: a sentinel event follows them through
    // the same serial pipeline, so once it arrived everything before it has too.
    QList<QVariantMap> recordedDots()
    {
        QVariantMap sentinel{{"pagename", "sentinel"}};
        ASCollectionData::sharedASCollectionData()->collectionData(&sentinel);
        // Looking at the last record is enough, because the sentinel is the last event sent by
        // this thread of the test and the earlier ones sit before it in the list.
        const bool arrived = QNTestRunner::waitFor([this] {
            return !m_dots->records.isEmpty() && m_dots->records.last().value("pagename") == QLatin1String("sentinel");
        });
        // A timeout yields one made-up entry instead of an empty list. A caller expecting one
        // event gets past its size check but then fails on the page name, so a stalled pipeline
        // cannot pass as a good result.
        if (!arrived)
            return {QVariantMap{{"error", "sentinel never arrived"}}};
        QList<QVariantMap> events = m_dots->records;
        // The sentinel is dropped before returning, so the size callers compare counts real events
        // only.
        events.removeLast();
        m_dots->records.clear();
        return events;
    }

    // Compares pixels, since a label does not tell which asset it shows. Both images are brought
    // to one format first because images of different formats do not compare equal, and the asset
    // is requested at 22 × 22 to match the size in the row.
    static bool showsIcon(ECContentMaterialShareIndicatorView *row, const char *name)
    {
        const QImage expected = QNImageAsset::imageNamed(QString::fromLatin1(name), QSize(22, 22))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = row->tagImageView()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Two null images compare equal, so without the null check a missing asset and an empty
        // label would pass as the right icon.
        return !expected.isNull() && shown == expected;
    }
    // isVisible() is true only when the parents are shown as well, so a hidden row counts as not
    // spinning even if its indicator were still animating.
    static bool spinning(ECContentMaterialShareIndicatorView *row)
    {
        return row->indicatorView()->isVisible() && row->indicatorView()->isAnimating();
    }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip all test functions, so none runs without
        // its folders or gateway.
        QVERIFY(m_videos.isValid());
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        // open() asks isPresented() right after show(), and several tests measure buttons without
        // waiting, so no animation may take real time.
        PZAnimationClock::setInstant(true);
        // Sends the analytics to the sandbox gateway and its cache to the temporary folder, and
        // installs m_dots as the watcher that recordedDots() depends on. The gateway's address is
        // read here, so the stage has to be started first.
        ASCollectionData::setConfigurationPreparer([this](StatisticsConfiguration &configuration) {
            configuration.cacheFolder = m_dir.path();
            configuration.url = m_stage.gateway()->baseUrl() + QStringLiteral("/pz/post");
            configuration.setLifeCycleWatcher(m_dots);
        });
        ASCollectionData::registerWithServerType(0, false, false);
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
        QNLogging::setSink([this](const QString &line) { m_log << line; });
    }

    void cleanupTestCase()
    {
        // The sink's lambda captures this object and writes to m_log, so it is taken out before
        // the object can be destroyed.
        QNLogging::setSink({});
        // From here on m_album is no longer to be used, and after the next line neither is
        // m_messaging.
        platform::PhotoAlbum::setInstance(nullptr);
        platform::MessagingPlatform::setInstance(nullptr);
        QNShareManager::sharedQNShareManager().resetForTesting();
        m_stage.finish();
    }

    void cleanup() { QNClock::reset(); }

    // Qt Test calls this before each data row, not just once for each function, so every row
    // starts with its own album, messaging platform, page and empty caches.
    void init()
    {
        QVERIFY(m_stage.reset());
        // Gives the window a top page, over which open() then shows the pop-up.
        m_stage.push(new QNBaseViewController());
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
        QNShareManager::sharedQNShareManager().resetForTesting();
        // Set after the reset, so that the reset cannot undo it.
        QNShareManager::sharedQNShareManager().setDownloadFolder(m_videos.path());
        // The same few sandbox pictures serve many tests. A picture still in the memory or disk
        // cache would be served without a request, and then hold() and failOnce() would have
        // nothing to act on.
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
        // Emptied so that the text found later can only have been copied by this row's pop-up.
        QGuiApplication::clipboard()->clear();
        // Called for its side effect: it waits for events still in the pipeline from the previous
        // row and throws them away.
        recordedDots();
        m_log.clear();
        // Downloads left over from the previous row have to end first, since later tests wait for
        // this same count to reach 0.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // A picture material saves its pictures and then its posters as one batch in the media row
    // (no poster row), counting from 0 to the whole list, also past 20 addresses.
    void picturesAndPostersSaveAsOneBatch_data()
    {
        QTest::addColumn<int>("pictureCount");
        QTest::addColumn<int>("posterCount");
        QTest::newRow("3 pictures and 1 poster") << 3 << 1;
        QTest::newRow("posters only") << 0 << 2;
        // 20 + 5 = 25 addresses, so the one batch goes past 20 only when pictures and posters are
        // counted together.
        QTest::newRow("25 pictures and posters") << 20 << 5;
    }
    void picturesAndPostersSaveAsOneBatch()
    {
        QFETCH(int, pictureCount);
        QFETCH(int, posterCount);
        const QStringList names{QStringLiteral("album_red.png"), QStringLiteral("album_green.png"),
                                QStringLiteral("album_blue.png")};
        QStringList pics;
        QStringList posters;
        // Three files stand for any number of pictures, and the query makes each address
        // different: i = 4 gives 4 % 3 = 1, so album_green.png?pic=4. With plain names the long
        // list would hold the same three addresses over and over.
        for (int i = 0; i < pictureCount; ++i)
            pics << file(names.at(i % 3)) + QStringLiteral("?pic=%1").arg(i);
        for (int i = 0; i < posterCount; ++i)
            posters << file(QStringLiteral("goods_tea.png")) + QStringLiteral("?poster=%1").arg(i);
        const int total = pictureCount + posterCount;

        QPointer<ECContentMaterialSharePopController> pop = open(pictures(pics, posters));
        QVERIFY(pop);
        ECContentMaterialShareIndicatorView *media = pop->saveImageIndicatorView();
        QCOMPARE(pop->titleLabel()->text(), QStringLiteral("保存分享"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("春季新品上市，扫码立享八折"));
        QCOMPARE(pop->cpTextIndicatorView()->textLabel()->shownText(), QStringLiteral("文案已复制成功"));
        QVERIFY(showsIcon(pop->cpTextIndicatorView(), "ec_cm_saveShare_success"));
        // Read straight after open() without waiting, which shows that the row starts at 0 with
        // the full total: for 3 pictures and 1 poster it reads (0/4).
        QCOMPARE(media->textLabel()->shownText(), QStringLiteral("图片正保存到相册(0/%1)").arg(total));
        QVERIFY(spinning(media));
        // A picture material counts its posters in the media row, so the poster row must stay
        // hidden even though there are posters.
        QVERIFY(!pop->saveWaterMaskIndicatorView()->isVisible());
        QVERIFY(!pop->operationBtn()->isVisible());

        // arg() replaces both %1 marks with the same number, giving (4/4) for the first row.
        QTRY_COMPARE(media->textLabel()->shownText(), QStringLiteral("图片已保存到相册(%1/%1)").arg(total));
        QVERIFY(showsIcon(media, "ec_cm_saveShare_success"));
        QVERIFY(!media->indicatorView()->isVisible());
        QCOMPARE(m_album->written.size(), total);
        QCOMPARE(pop->resultLabel()->text(), kSharePopHint);
        QVERIFY(pop->operationBtn()->isVisible());
        QCOMPARE(pop->operationBtn()->text(), QStringLiteral("去微信分享"));
    }

    // A video material: the videos and the posters save side by side, each in its own row,
    // both counting from 0; the poster row names goods for related type 1, else an activity.
    void videoMaterialRunsTwoBatches_data()
    {
        QTest::addColumn<qint64>("relatedType");
        QTest::addColumn<QString>("posterWord");
        QTest::newRow("goods") << qint64(1) << QStringLiteral("商品");
        QTest::newRow("activity") << qint64(2) << QStringLiteral("活动");
    }
    void videoMaterialRunsTwoBatches()
    {
        QFETCH(qint64, relatedType);
        QFETCH(QString, posterWord);
        // All three files are held, so neither batch can advance and both rows can be seen at 0 of
        // 2 together. The two clips share the one route of report.txt.
        for (const char *name : {"report.txt", "album_red.png", "album_green.png"})
            hold(QString::fromLatin1(name));
        const QStringList clips{file(QStringLiteral("report.txt?filename=a.mp4")),
                                file(QStringLiteral("report.txt?filename=b.mov"))};
        const QStringList posters{file(QStringLiteral("album_red.png")), file(QStringLiteral("album_green.png"))};
        QPointer<ECContentMaterialSharePopController> pop = open(videos(clips, posters, relatedType));
        QVERIFY(pop);
        ECContentMaterialShareIndicatorView *media = pop->saveImageIndicatorView();
        ECContentMaterialShareIndicatorView *poster = pop->saveWaterMaskIndicatorView();
        QTRY_COMPARE(media->textLabel()->shownText(), QStringLiteral("视频正保存到相册(0/2)"));
        QCOMPARE(poster->textLabel()->shownText(), posterWord + QStringLiteral("海报正保存到相册(0/2)"));
        QVERIFY(spinning(media) && spinning(poster));
        QVERIFY(media->isVisible() && poster->isVisible());
        QVERIFY(!pop->operationBtn()->isVisible());
        QCOMPARE(pop->resultLabel()->text(), QString());

        // First lets the waiting requests go, then removes the behaviours so that any request made
        // afterwards is not held again.
        m_stage.gateway()->releaseAll();
        m_stage.gateway()->clearBehaviours();
        // This label is to appear only when both batches have succeeded, so one wait covers both
        // rows and the checks below need none.
        QTRY_COMPARE(pop->operationBtn()->text(), QStringLiteral("去微信分享"));
        QCOMPARE(media->textLabel()->shownText(), QStringLiteral("视频已保存到相册(2/2)"));
        QCOMPARE(poster->textLabel()->shownText(), posterWord + QStringLiteral("海报已保存到相册(2/2)"));
        QVERIFY(showsIcon(media, "ec_cm_saveShare_success") && showsIcon(poster, "ec_cm_saveShare_success"));
        // The album keeps videos and pictures in separate lists; 2 in each shows that no file was
        // saved as the wrong kind.
        QCOMPARE(m_album->writtenVideos.size(), 2);
        QCOMPARE(m_album->written.size(), 2);
        QCOMPARE(pop->resultLabel()->text(), kSharePopHint);
    }

    // The first saving fails: the failure line, the error icon and the count in red, and
    // "重新保存", which copies and saves everything again; then "去微信分享" opens the messaging
    // app and reports the share, each tap again, and the pop-up stays.
    void failureThenRetryThenShare_data()
    {
        QTest::addColumn<SharePopFault>("fault");
        QTest::newRow("a poster fails to download") << SharePopFault::PosterDownloadOnce;
        QTest::newRow("the album refuses a picture") << SharePopFault::AlbumRefusesOne;
        QTest::newRow("the only picture fails to download") << SharePopFault::OnlyPictureOnce;
        QTest::newRow("album permission refused") << SharePopFault::PermissionRefused;
    }
    void failureThenRetryThenShare()
    {
        QFETCH(SharePopFault, fault);
        // The default is 2 pictures and 2 posters, a total of 4. Only the OnlyPictureOnce case
        // shrinks it to 1, which is why the total is taken after the switch.
        QStringList pics{file(QStringLiteral("album_red.png")), file(QStringLiteral("album_green.png"))};
        QStringList posters{file(QStringLiteral("album_blue.png")), file(QStringLiteral("goods_tea.png"))};
        switch (fault) {
        case SharePopFault::PosterDownloadOnce:
            failOnce(QStringLiteral("goods_tea.png"));
            break;
        case SharePopFault::AlbumRefusesOne:
            // Only a write of the first run is refused. The retry is expected to add all 4, so
            // this entry must not match any of its writes.
            m_album->failingWrites = {1};
            break;
        case SharePopFault::OnlyPictureOnce:
            pics = {file(QStringLiteral("album_red.png"))};
            posters.clear();
            failOnce(QStringLiteral("album_red.png"));
            break;
        case SharePopFault::PermissionRefused:
            // An undecided status makes the pop-up ask for permission, and the prepared answer
            // then refuses it.
            m_album->status = platform::PhotoAlbum::NotDetermined;
            m_album->requestAnswer = platform::PhotoAlbum::Denied;
            break;
        }
        const int total = int(pics.size() + posters.size());
        auto info = pictures(pics, posters);
        // These three values are looked for in the share event at the end of the test.
        info->cyclicQuestId = 88;
        info->extendMap = {{QStringLiteral("1st_classid"), QStringLiteral("11")},
                           {QStringLiteral("2nd_classid"), QStringLiteral("22")}};
        QPointer<ECContentMaterialSharePopController> pop = open(info);
        QVERIFY(pop);
        ECContentMaterialShareIndicatorView *media = pop->saveImageIndicatorView();

        QTRY_COMPARE(pop->resultLabel()->text(), kSharePopFailed);
        QCOMPARE(pop->operationBtn()->text(), QStringLiteral("重新保存"));
        QVERIFY(showsIcon(media, "ec_cm_saveShare_error"));
        QVERIFY(!media->indicatorView()->isVisible());
        // Only the beginning is compared, because how far the count got depends on the fault and
        // on which downloads finished first.
        QVERIFY2(media->text().startsWith(QStringLiteral("图片正保存到相册(")), qPrintable(media->text()));
        // When the album refuses one picture the row still counts up to (4/4). A full count
        // therefore does not mean success; the wording with "正保存" and the error icon tell the
        // failure.
        if (fault == SharePopFault::AlbumRefusesOne)
            QCOMPARE(media->text(), QStringLiteral("图片正保存到相册(%1/%1)").arg(total));
        // The count, and only the count, is red.
        const QString shown = media->textLabel()->shownMarkup();
        // Finds the colour by its position in the markup: it has to come after the start of the
        // sentence and before the first closing bracket. A missing colour gives -1 and fails the
        // next check.
        const qsizetype red = shown.indexOf(QStringLiteral("ff5050"), 0, Qt::CaseInsensitive);
        QVERIFY2(red > shown.indexOf(QStringLiteral("图片正保存到相册(")), qPrintable(shown));
        QVERIFY2(shown.indexOf(QLatin1Char(')')) > red, qPrintable(shown));
        // The markup may only add colour; the readable text has to stay the same as the row's
        // plain text.
        QCOMPARE(media->textLabel()->shownText(), media->text());
        QVERIFY(m_messaging->openedUrls.isEmpty());

        // Has to happen before the tap, because the retry needs the permission as soon as it
        // starts saving.
        if (fault == SharePopFault::PermissionRefused)
            m_album->status = platform::PhotoAlbum::Authorized; // allowed in the settings meanwhile
        // Emptied again to prove that the retry itself copies the text and that the check does not
        // see the first copy.
        QGuiApplication::clipboard()->clear();
        // The first run may already have saved some pictures. The retry saves the whole list
        // again, not just what was missing, so the growth is compared with the total instead of
        // the absolute size.
        const qsizetype before = m_album->written.size();
        QN_TAP(pop->operationBtn());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("春季新品上市，扫码立享八折"));
        QTRY_COMPARE(pop->operationBtn()->text(), QStringLiteral("去微信分享"));
        QCOMPARE(media->textLabel()->shownText(), QStringLiteral("图片已保存到相册(%1/%1)").arg(total));
        QVERIFY(!media->textLabel()->shownMarkup().contains(QStringLiteral("ff5050"), Qt::CaseInsensitive));
        QVERIFY(showsIcon(media, "ec_cm_saveShare_success"));
        QCOMPARE(m_album->written.size() - before, total);
        QCOMPARE(pop->resultLabel()->text(), kSharePopHint);

        // The second tap shows that sharing does not use up the button. Opened addresses add up to
        // 1 and then 2, while recordedDots() empties its list each time, so the event count is 1
        // after each tap.
        for (int tap = 1; tap <= 2; ++tap) {
            QN_TAP(pop->operationBtn());
            QCOMPARE(m_messaging->openedUrls.size(), tap);
            QVERIFY(pop->isPresented());
            const QList<QVariantMap> events = recordedDots();
            QCOMPARE(events.size(), 1);
            const QVariantMap &event = events.first();
            QCOMPARE(event.value("pagename").toString(), QStringLiteral("contentmaterial"));
            QCOMPARE(event.value("elementid").toString(), QStringLiteral("wxshare"));
            QCOMPARE(event.value("eventtype").toString(), QStringLiteral("tap"));
            QCOMPARE(event.value("cyclic_quest_id").toLongLong(), qint64(88));
            QCOMPARE(event.value("mat_id").toString(), QStringLiteral("M1001"));
            QCOMPARE(event.value("1st_classid").toString(), QStringLiteral("11"));
            QCOMPARE(event.value("2nd_classid").toString(), QStringLiteral("22"));
        }
    }

    // "重新保存" while the other batch still runs stops that batch: its late pictures are
    // neither saved nor shown, and the new batch alone fills the row.
    void retryStopsTheBatchStillRunning()
    {
        // The video fails once with status 500 and the red poster is held, so the media row fails
        // while the poster batch cannot finish.
        failOnce(QStringLiteral("report.txt"), 500);
        hold(QStringLiteral("album_red.png"));
        const QStringList posters{file(QStringLiteral("album_red.png")), file(QStringLiteral("album_green.png"))};
        QPointer<ECContentMaterialSharePopController> pop =
            open(videos({file(QStringLiteral("report.txt?filename=a.mp4"))}, posters));
        QVERIFY(pop);
        ECContentMaterialShareIndicatorView *poster = pop->saveWaterMaskIndicatorView();
        // The video failed while the posters still load: failed at once.
        QTRY_COMPARE(pop->resultLabel()->text(), kSharePopFailed);
        QVERIFY(showsIcon(pop->saveImageIndicatorView(), "ec_cm_saveShare_error"));
        QVERIFY(spinning(poster));

        // The hold on the red poster is still set, so the new poster batch waits as well. That
        // lets the video reach 1/1 while the poster row is still spinning.
        QN_TAP(pop->operationBtn());
        QTRY_COMPARE(pop->saveImageIndicatorView()->textLabel()->shownText(), QStringLiteral("视频已保存到相册(1/1)"));
        QVERIFY(spinning(poster));
        m_stage.gateway()->releaseAll();
        m_stage.gateway()->clearBehaviours();
        QTRY_COMPARE(pop->operationBtn()->text(), QStringLiteral("去微信分享"));
        QCOMPARE(poster->textLabel()->shownText(), QStringLiteral("商品海报已保存到相册(2/2)"));
        // The row is complete already, but answers meant for the stopped batch may still be on
        // their way. Waiting until nothing runs gives them the chance to do harm before the last
        // two checks.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Exactly the 2 posters of the new batch. The green one was never held, so in the first
        // batch it could arrive before the retry; a larger number would mean the stopped batch had
        // written too.
        QCOMPARE(m_album->written.size(), 2);
        QCOMPARE(poster->textLabel()->shownText(), QStringLiteral("商品海报已保存到相册(2/2)"));
    }

    // Nothing to save: both saving rows hidden and finished at once, two buttons side by side.
    void nothingToSave_data()
    {
        QTest::addColumn<qint64>("mediaType");
        QTest::newRow("picture material") << qint64(1);
        QTest::newRow("video material") << qint64(2);
    }
    void nothingToSave()
    {
        QFETCH(qint64, mediaType);
        auto info = pictures({}, {});
        info->mediaType = mediaType;
        QPointer<ECContentMaterialSharePopController> pop = open(info);
        QVERIFY(pop);
        QVERIFY(!pop->saveImageIndicatorView()->isVisible());
        QVERIFY(!pop->saveWaterMaskIndicatorView()->isVisible());
        // Compared without waiting: with both lists empty the pop-up has to be finished by the
        // time open() returns.
        QCOMPARE(pop->resultLabel()->text(), kSharePopHint);
        QVERIFY(pop->operationBtn()->isVisible());
        QCOMPARE(pop->operationBtn()->text(), QStringLiteral("去微信分享"));
        // (375 − 60) / 2 each; the operation button 10 in from the card's right edge.
        QCOMPARE(pop->cancelBtn()->width(), 157);
        // 375 − 60 = 315, and half of that is 157.5, which becomes 157 in whole pixels.
        QCOMPARE(pop->operationBtn()->width(), 157);
        // QRect::right() is the last pixel column inside the button, not the edge behind it, hence
        // the extra − 1. In a card 375 wide the button ends at column 364, and 375 − 364 − 1 = 10.
        QCOMPARE(pop->bgView()->width() - pop->operationBtn()->geometry().right() - 1, 10);
        QCOMPARE(pop->cancelBtn()->x(), 10);
        QCOMPARE(pop->cancelBtn()->y(), pop->operationBtn()->y());
        QN_REACHABLE(pop->cancelBtn());
    }

    // The share event: the task id only when there is one, the class ids only when given; with
    // no messaging app nothing opens and the share is reported all the same.
    void shareEventParameters_data()
    {
        QTest::addColumn<qint64>("cyclicQuestId");
        QTest::addColumn<QVariantMap>("extendMap");
        QTest::addColumn<bool>("installed");
        // Keys that must not be in the event at all. The list also decides which values are
        // compared at the end of the test.
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("task and classes") << qint64(7) << QVariantMap{{"1st_classid", "3"}, {"2nd_classid", "4"}}
                                          << true << QStringList{};
        // A task id of 0 stands for no task, so the key has to be left out instead of being sent
        // as 0.
        QTest::newRow("no task") << qint64(0) << QVariantMap{{"1st_classid", "3"}, {"2nd_classid", "4"}} << true
                                 << QStringList{"cyclic_quest_id"};
        QTest::newRow("no second class") << qint64(7) << QVariantMap{{"1st_classid", "3"}} << true
                                         << QStringList{"2nd_classid"};
        QTest::newRow("no messaging app") << qint64(7) << QVariantMap{} << false
                                          << QStringList{"1st_classid", "2nd_classid"};
    }
    void shareEventParameters()
    {
        QFETCH(qint64, cyclicQuestId);
        QFETCH(QVariantMap, extendMap);
        QFETCH(bool, installed);
        QFETCH(QStringList, absent);
        m_messaging->installed = installed;
        // With nothing to save the button offers sharing from the start, so the test can tap it
        // without waiting for a download.
        auto info = pictures({}, {});
        info->cyclicQuestId = cyclicQuestId;
        info->extendMap = extendMap;
        QPointer<ECContentMaterialSharePopController> pop = open(info);
        QVERIFY(pop);
        QN_TAP(pop->operationBtn());
        QCOMPARE(m_messaging->openedUrls.size(), installed ? 1 : 0);
        QVERIFY(pop->isPresented());
        const QList<QVariantMap> events = recordedDots();
        QCOMPARE(events.size(), 1);
        const QVariantMap &event = events.first();
        QCOMPARE(event.value("pagename").toString(), QStringLiteral("contentmaterial"));
        QCOMPARE(event.value("elementid").toString(), QStringLiteral("wxshare"));
        QCOMPARE(event.value("mat_id").toString(), QStringLiteral("M1001"));
        // Tests for the key itself, because value() on a missing key gives an invalid variant that
        // reads like an empty string or 0.
        for (const QString &key : absent)
            QVERIFY2(!event.contains(key), qPrintable(key));
        if (!absent.contains(QStringLiteral("cyclic_quest_id")))
            QCOMPARE(event.value("cyclic_quest_id").toLongLong(), cyclicQuestId);
        // Every row that gives a first class uses "3". The second class is checked here only for
        // being absent; its value is compared in failureThenRetryThenShare().
        if (!absent.contains(QStringLiteral("1st_classid")))
            QCOMPARE(event.value("1st_classid").toString(), QStringLiteral("3"));
    }

    // While saving only "取消" shows, full width; a tap outside the card does nothing. "取消" and
    // going to the background close the pop-up and stop the saving (a window merely losing
    // focus does not); the closed pop-up is gone and says so in the debug log.
    void closingStopsTheSaving_data()
    {
        QTest::addColumn<int>("how"); // 0 tap "取消", else the application state reached
        QTest::addColumn<bool>("closes");
        QTest::newRow("取消") << 0 << true;
        QTest::newRow("suspended") << int(Qt::ApplicationSuspended) << true;
        QTest::newRow("hidden") << int(Qt::ApplicationHidden) << true;
        QTest::newRow("inactive") << int(Qt::ApplicationInactive) << false;
    }
    void closingStopsTheSaving()
    {
        QFETCH(int, how);
        QFETCH(bool, closes);
        // With the red picture held the batch cannot finish, so the pop-up stays in its saving
        // state until the test acts.
        hold(QStringLiteral("album_red.png"));
        QPointer<ECContentMaterialSharePopController> pop =
            open(pictures({file(QStringLiteral("album_red.png")), file(QStringLiteral("album_green.png"))}, {}));
        QVERIFY(pop);
        QVERIFY(!pop->operationBtn()->isVisible());
        // 325 wide while "取消" stands alone, against 157 once the second button is beside it.
        QCOMPARE(pop->cancelBtn()->width(), 375 - 50);
        QCOMPARE(pop->resultLabel()->text(), QString());
        QN_TAP(pop->blankAreaButton(), QPoint(5, 5));
        QVERIFY(pop->isPresented());

        if (how == 0) {
            QN_TAP(pop->cancelBtn());
        } else {
            // Only the signal is sent; the application's real state does not change, so whoever
            // listens has to go by the signal's argument.
            emit qGuiApp->applicationStateChanged(Qt::ApplicationState(how));
            // Coming back to the front afterwards.
            emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        }
        if (!closes) {
            QVERIFY(pop->isPresented());
            return;
        }
        // The QPointer turns null when the object is really destroyed, not merely hidden. The wait
        // allows for a deletion that happens later in the event loop.
        QTRY_VERIFY(!pop);
        QTRY_VERIFY(m_log.filter(QStringLiteral("----ECContentMaterialSharePopController----dealloc----")).size() == 1);
        // Now the held download may answer although its pop-up is gone. Once no transfer is left,
        // an empty album shows that the late picture was dropped.
        m_stage.gateway()->releaseAll();
        m_stage.gateway()->clearBehaviours();
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // This covers the green picture too, which was never held and could have been downloaded
        // before the closing.
        QCOMPARE(m_album->written.size(), 0);
    }

    // A video material as the material service answers its share: the signed video lands in
    // the album under a name of our own with a known video extension, whatever name the server
    // suggests, beside the two watermark posters; a failing download fails the video row.
    void gatewayVideoShare_data()
    {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<bool>("downloadFails");
        QTest::addColumn<QString>("extension");
        QTest::newRow("the server's own name") << QString() << false << QStringLiteral("mp4");
        // From a suggested name only a known video extension may survive: "../../evil.mov" keeps
        // mov but loses its path and its name, while "run.sh" in the next row has no video
        // extension and is saved as mp4.
        QTest::newRow("a name climbing out") << QStringLiteral("../../evil.mov") << false << QStringLiteral("mov");
        QTest::newRow("not a video") << QStringLiteral("run.sh") << false << QStringLiteral("mp4");
        QTest::newRow("the download fails") << QString() << true << QString();
    }
    void gatewayVideoShare()
    {
        QFETCH(QString, suggested);
        QFETCH(bool, downloadFails);
        QFETCH(QString, extension);
        SandboxGateway &gateway = *m_stage.gateway();
        ECTestContentMaterial::beginCase(gateway);
        SandboxContentMaterial &material = ECTestContentMaterial::service(gateway);
        if (!suggested.isEmpty())
            material.setSignedVideoName(suggested);
        if (downloadFails)
            material.setFailingDownload(QString::fromLatin1(SandboxContentMaterial::SignedVideo));

        auto viewModel = QNBaseViewModel::viewModelWithVC<ECMContentMaterialViewModel>(this);
        ECMContentMaterialShareInfoModelPtr info;
        // Kept apart from info, so that an answer without a model fails at QVERIFY(info) and does
        // not look like a timeout.
        bool answered = false;
        viewModel->getCustomMaterialShareInfoWithMaterialId(QStringLiteral("5004"), 1,
                                                            [&](const ECMContentMaterialShareInfoModelPtr &answer) {
                                                                info = answer;
                                                                answered = true;
                                                            });
        QTRY_VERIFY(answered);
        QVERIFY(info);
        // The next three checks pin what the service answers: one video and two posters, from
        // which the row texts (1/1) and (2/2) below follow.
        QCOMPARE(info->mediaType, qint64(2));
        QCOMPARE(info->videoUrlList.size(), 1);
        QCOMPARE(info->WaterMarkList.size(), 2);

        QPointer<ECContentMaterialSharePopController> pop = open(info);
        QVERIFY(pop);
        ECContentMaterialShareIndicatorView *media = pop->saveImageIndicatorView();
        // A row stops spinning on success and on failure alike, so this one wait serves every data
        // row, including the failing download.
        QTRY_VERIFY(!spinning(media) && !spinning(pop->saveWaterMaskIndicatorView()));
        QCOMPARE(pop->saveWaterMaskIndicatorView()->textLabel()->shownText(),
                 QStringLiteral("商品海报已保存到相册(2/2)"));
        // Checked before the branch: the posters are a batch of their own and are saved even when
        // the video fails.
        QCOMPARE(m_album->written.size(), 2);
        if (downloadFails) {
            // A failed row keeps the "正保存" wording with the count it had reached, here 0 of 1.
            QCOMPARE(media->textLabel()->shownText(), QStringLiteral("视频正保存到相册(0/1)"));
            QVERIFY(showsIcon(media, "ec_cm_saveShare_error"));
            QCOMPARE(pop->resultLabel()->text(), kSharePopFailed);
            QVERIFY(m_album->writtenVideos.isEmpty());
            return;
        }
        QCOMPARE(media->textLabel()->shownText(), QStringLiteral("视频已保存到相册(1/1)"));
        QCOMPARE(pop->operationBtn()->text(), QStringLiteral("去微信分享"));
        QCOMPARE(m_album->writtenVideos.size(), 1);
        const QFileInfo saved(m_album->writtenVideos.first());
        // Canonical paths resolve links and "..", so a temporary folder reached through a link
        // still matches, and a file that had climbed out of the folder would be noticed.
        QCOMPARE(saved.canonicalPath(), QFileInfo(m_videos.path()).canonicalFilePath());
        // For mov the pattern becomes ^video-[0-9a-f]{32}\.mov$. Being anchored at both ends, it
        // leaves no room for any part of the server's name.
        const QRegularExpression form(QStringLiteral("^video-[0-9a-f]{32}\\.") + extension + QLatin1Char('$'));
        QVERIFY2(form.match(saved.fileName()).hasMatch(), qPrintable(saved.fileName()));
        // The right name alone is not enough; an empty file would mean that the content was never
        // written.
        QVERIFY(saved.size() > 0);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file; without
// it the class's meta-object code would not be compiled in and linking would fail.
QN_TEST_MAIN(tst_ECContentMaterialSharePop)
#include "tst_ECContentMaterialSharePop.moc"
