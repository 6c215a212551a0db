// The material media preview on the page harness against the sandbox gateway: it opens on the
// tapped page with the counter "n/m" (hidden for one page) and pages by swiping; save puts the
// current picture into the (memory) album with its toast, and does nothing without an address
// or without album access; a video page plays and pauses on taps (from the start after the end)
// and pauses when the pages scroll or the application leaves the foreground; an address is a
// video by the suffix of its path; the close button takes the page away. Videos play on the
// memory player, so no media back end is needed.

#include "QNTestMain.h"
#include "ECMImagePreviewBottomView.h"
#include "ECMImagePreviewPager.h"
#include "ECMImagePreviewPhotoCell.h"
#include "ECMImagePreviewVC.h"
#include "ECMImagePreviewVideoCell.h"
#include "ECMImagePreviewViewModel.h"
#include "ECTestStage.h"
#include "PZImageView.h"
#include "PhotoAlbum.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNMarkupLabel.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "ECContentMaterialSharePopController.h"
#include "QNShareManager.h"
#include "QNTestRequests.h"
#include "SandboxContentMaterial.h"
#include "SandboxGateway.h"
#include "SandboxJsonText.h"
#include "UIImageView_QNExtension.h"
#include "HeavyModules.h"
#include "MediaSupport.h"
#include "VideoPlayback.h"
#include "ECContentMaterialShareIndicatorView.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The same strings key the fixtures, the holds, the releases and the request counts of the
// gateway, so a case scripts and counts one and the same request.
const QString kWaterMark = QStringLiteral("ZODud.Nav.Ext.getWaterMark");
const QString kShareInfo = QStringLiteral("ZODud.guide.getCustomMaterialShareInfo");

// What the counter shows.
QString plainText(const QLabel *label)
{
    // The counter carries span markup, so comparing it with "4/5" needs the text as shown and not
    // the source with its tags. A label of another class falls back to its own text. The label
    // must not be null: the cast would let it through and text() would then be called on it.
    const auto *markup = qobject_cast<const QNMarkupLabel *>(label);
    return markup ? markup->shownText() : label->text();
}

} // namespace

// The cases share one harness window and one gateway, and init() and cleanup() keep them apart. A
// case builds a record with material() or severalGoods(), or takes one from the library with
// loaded(), lets open() present the preview over a fresh page, and then drives it with taps and
// swipes. What arrives through the gateway or slides into place is awaited with QTRY checks, while
// plain QCOMPARE and QVERIFY mark what must hold at that very moment.
class tst_ECMImagePreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Handed to the share manager as its download folder, so what it fetches during the run goes
    // away with this object.
    QTemporaryDir m_downloads;
    // Declared after the two directories and therefore destroyed before them: the harness is gone
    // by the time the folder it was started with is removed.
    QNPageHarness m_stage;
    // Not owned. init() moves each album into platform::PhotoAlbum and keeps this pointer to set
    // the access status and to read what was written, so it has to be taken anew whenever the
    // album is replaced.
    platform::MemoryPhotoAlbum *m_album = nullptr;
    // Set by open(). It turns null when the preview is destroyed, which is how the cases and
    // cleanup() tell that the page has really gone and is not merely hidden.
    QPointer<ECMImagePreviewVC> m_preview;

    // An address below the gateway's /download/ path. The name is appended as it stands, so a
    // query in it survives: "clip.mp4?sign=1" ends in that same query. The harness must have been
    // started, since the base address is the gateway's.
    QString file(const QString &name) const { return m_stage.gateway()->baseUrl() + QStringLiteral("/download/") + name; }

    // A material of `mediaType` whose media entries have the given addresses.
    ECMContentMaterialListItemModelPtr material(int mediaType, const QStringList &addresses, bool withLink = false)
    {
        // Entries get the ids m0, m1 and so on in the order of the addresses, so a page index is
        // also the index into `addresses`.
        QJsonArray media;
        for (int i = 0; i < addresses.size(); ++i) {
            QJsonObject entry{{QStringLiteral("id"), QStringLiteral("m%1").arg(i)}};
            // Type 2 is read from `url`; for the other types the address goes into `coverPicUrl`.
            // An address under the wrong key would leave the page without its media.
            entry.insert(mediaType == 2 ? QStringLiteral("url") : QStringLiteral("coverPicUrl"), addresses.at(i));
            media.append(entry);
        }
        // relatedGoodsType 1 makes open() hand over mediaList; with 2 it would hand over
        // linkDataList, which this record does not fill.
        QJsonObject json{{QStringLiteral("id"), QStringLiteral("501")},
                         {QStringLiteral("mediaType"), mediaType},
                         {QStringLiteral("relatedType"), 1},
                         {QStringLiteral("relatedGoodsType"), 1},
                         {QStringLiteral("mediaList"), media}};
        // The card has a title but an empty h5Url. That is enough for barHeight() to see the card,
        // and it is what lets lookUpWithoutLinkToasts() end in its toast.
        if (withLink)
            json.insert(QStringLiteral("linkDataVo"), QJsonObject{{QStringLiteral("title"), QStringLiteral("保温杯")},
                                                                  {QStringLiteral("h5Url"), QString()}});
        return ECMContentMaterialListItemModel::modelWithJson(json);
    }

    // A picture material on several goods: a poster entry still without its poster, a plain
    // picture entry and a poster entry whose poster is known.
    ECMContentMaterialListItemModelPtr severalGoods(const QString &knownPoster = QString())
    {
        // The order matters, because cases address the entries by index: 0 is the poster still to
        // be asked for, 1 the plain picture, 2 the poster given by `knownPoster`. With the default
        // argument entry 2 has no poster either, and posterComesOnDemand() still expects a single
        // request, the one for the page on show.
        const QJsonArray goods{
            QJsonObject{{"id", "g1"}, {"picType", 2}, {"styleType", 3}, {"picUrl", file("goods_tea.png")},
                        {"posterPicUrl", ""}},
            QJsonObject{{"id", "g2"}, {"picType", 1}, {"picUrl", file("goods_cap.png")}},
            QJsonObject{{"id", "g3"}, {"picType", 2}, {"styleType", 1}, {"picUrl", file("goods_tee.png")},
                        {"posterPicUrl", knownPoster}}};
        return ECMContentMaterialListItemModel::modelWithJson(
            QJsonObject{{"id", "601"}, {"mediaType", 1}, {"relatedType", 1}, {"relatedGoodsType", 2},
                        {"waterMarkCode", "WM7"}, {"scene", "goodsPoster"}, {"linkDataList", goods}});
    }

    // Needs a started harness. The switches a case sets through it live in the gateway's service
    // and not in this class, which is why init() resets it.
    SandboxContentMaterial &library() const { return m_stage.gateway()->service<SandboxContentMaterial>(); }

    // The material of `id` as the list loads it from the library's first page.
    ECMContentMaterialListItemModelPtr loaded(const QString &id)
    {
        // Goes through the list's own view model, so the record has passed the same parsing as in
        // the application. Null means that the load did not finish in time or that the first page
        // has no such id; callers check for it.
        auto listModel = QNBaseViewModel::viewModelWithVC<ECMContentMaterialViewModel>(this);
        bool done = false;
        // Both callbacks set the one flag, so the wait ends whichever of them the load calls.
        // Whether it brought anything is judged afterwards by searching the list.
        listModel->loadDatas(true, [&done](bool) { done = true; }, [&done] { done = true; });
        if (!QNTestRunner::waitFor([&done] { return done; }))
            return nullptr;
        for (const ECMContentMaterialListItemModelPtr &item : listModel->materialList()) {
            if (item->ID == id)
                return item;
        }
        return nullptr;
    }

    // Names repeat after the fifth: pictures(7) would end with goods_cap.png and goods_tea.png
    // again, through 5 % 5 = 0 and 6 % 5 = 1. The cases here ask for five at most, so their pages
    // differ.
    QStringList pictures(int count) const
    {
        const QStringList names{QStringLiteral("goods_cap.png"), QStringLiteral("goods_tea.png"),
                                QStringLiteral("goods_tee.png"), QStringLiteral("goods_water.png"),
                                QStringLiteral("goods_mango.png")};
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << file(names.at(i % names.size()));
        return list;
    }

    // The preview opened as the list opens it, over a page of the stack, once it has slid in.
    ECMImagePreviewVC *open(const ECMContentMaterialListItemModelPtr &item, qint64 index, qint64 cyclicQuestId = 0)
    {
        // A fresh page goes onto the stack for each opening, so a case may open twice, as the
        // poster cases do after closing the first preview.
        auto *opener = m_stage.push(new QNBaseViewController);
        // As the list hands them over: the goods entries for a material on several goods.
        auto *preview = new ECMImagePreviewVC(item->relatedGoodsType == 2 ? item->linkDataList : item->mediaList, index,
                                              item, cyclicQuestId);
        preview->presentFrom(opener);
        // Stored before the wait below: if the preview does not settle, the case ends early and
        // cleanup() still finds it to delete.
        m_preview = preview;
        // Taps and geometry checks make sense once the slide-in is over. Null is returned when the
        // back button does not come to rest, so callers verify the result before using it.
        if (!QNTestInput::settle(preview->backButton()))
            return nullptr;
        return preview;
    }

    // Asks for the cell anew on each call. A cell can be destroyed when its page leaves the
    // screen, so a pointer kept across paging may no longer be the page on show.
    static QWidget *shownPage(ECMImagePreviewVC *preview)
    {
        return preview->collectionView()->cellForItemAt(int(preview->currentIndex()));
    }

    // Null on a picture page, which makes the cast itself the test of whether an address was taken
    // for a video.
    static ECMImagePreviewVideoCell *videoPage(ECMImagePreviewVC *preview)
    {
        return qobject_cast<ECMImagePreviewVideoCell *>(shownPage(preview));
    }

    // Accepts a null cell and a cell without a player, and gives null for both as well as for a
    // player of another kind. Cases therefore verify the pointer before reading the position or
    // the playing state.
    static platform::MemoryVideoPlayer *playerOf(ECMImagePreviewVideoCell *cell)
    {
        return cell ? dynamic_cast<platform::MemoryVideoPlayer *>(cell->player()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        // Checked first, because the harness and the share manager are both pointed at these
        // folders below.
        QVERIFY(m_dir.isValid() && m_downloads.isValid());
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        // A process-wide setting for the whole run. videoWithoutBackEnd() takes it away for its
        // own duration and has to put it back.
        platform::VideoPlayback::useMemoryPlayers();
        QNShareManager::sharedQNShareManager().setDownloadFolder(m_downloads.path());
    }

    void init()
    {
        // The harness goes back to its start before the library and the album are renewed, so each
        // data row begins without the pages of the one before.
        QVERIFY(m_stage.reset());
        // libraryPosterOfAGoodsEntry() switches poster failure on without switching it off itself;
        // the later library cases count on this reset.
        library().reset();
        // A new album per row means that a denied status or a written picture ends with its row.
        // The raw pointer is taken before the move, since the unique_ptr is null afterwards.
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
    }

    void cleanup()
    {
        // Held answers are let go first: a transfer still waiting for one would keep the running
        // count above zero and the last check here would time out. Qt Test calls cleanup() after a
        // failed case too, so this also covers cases that left early with a hold in place.
        m_stage.gateway()->releaseAll();
        // A preview left open goes with its stack: nothing of it reaches the next case.
        if (m_preview)
            delete m_preview->parentWidget();
        // Waited for and not just checked, since a preview closed by its button may still be on
        // its way out when the case ends.
        QTRY_VERIFY(m_preview.isNull());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanupTestCase()
    {
        // The player factory and the album are global, so both are taken back after the last case
        // and do not outlive the test object.
        platform::VideoPlayback::setFactory({});
        platform::PhotoAlbum::setInstance(nullptr);
    }

    // `start` counts from 0 and the counter from 1, so start 3 of 5 reads "4/5". `afterNext` is
    // read after one swipe forward, and `afterBack` after one swipe back from there, not from the
    // start.
    void opensOnTheTappedPageAndPages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("counter"); // empty: hidden
        QTest::addColumn<QString>("afterNext");
        QTest::addColumn<QString>("afterBack");
        QTest::newRow("one picture") << 1 << 0 << QString() << QString() << QString();
        QTest::newRow("fourth of five") << 5 << 3 << "4/5" << "5/5" << "4/5";
        QTest::newRow("first of three") << 3 << 0 << "1/3" << "2/3" << "1/3";
        // At the last page the swipe forward has nowhere to go and the counter stays at "2/2"; the
        // swipe back then leads to "1/2".
        QTest::newRow("last of two") << 2 << 1 << "2/2" << "2/2" << "1/2";
    }
    void opensOnTheTappedPageAndPages()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(QString, counter);
        QFETCH(QString, afterNext);
        QFETCH(QString, afterBack);
        ECMImagePreviewVC *preview = open(material(1, pictures(count)), start);
        QVERIFY(preview);
        // The tapped page at once, without a slide.
        QCOMPARE(preview->collectionView()->contentOffsetX(), double(start * preview->collectionView()->pageWidth()));
        // The cast doubles as the check that a picture address made a photo page and not a video
        // page.
        auto *page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->index, start);
        QTRY_VERIFY(!page->imageView()->image().isNull());
        // This is the row with one picture. A swipe must leave it at index 0, and the counter
        // checks below are skipped because the label is hidden.
        if (counter.isEmpty()) {
            QVERIFY(!preview->indexLabel()->isVisible());
            QN_SWIPE(preview->collectionView(), QPoint(-200, 0));
            QCOMPARE(preview->currentIndex(), 0);
            return;
        }
        QVERIFY(preview->indexLabel()->isVisible());
        QCOMPARE(plainText(preview->indexLabel()), counter);
        // The current number is the larger one.
        const auto *counterLabel = qobject_cast<QNMarkupLabel *>(preview->indexLabel());
        // plainText() also accepts an ordinary label, so the class is verified here before its
        // markup is read.
        QVERIFY(counterLabel);
        QVERIFY(counterLabel->shownMarkup().contains(QStringLiteral("font-size:20px")));
        // Only the current number stands inside the span, with the slash directly after it: for
        // start 3 the markup has to contain ">4</span>/". A span around the whole counter would
        // not match.
        QVERIFY(counterLabel->shownMarkup().contains(QStringLiteral(">%1</span>/").arg(start + 1)));
        QN_SWIPE(preview->collectionView(), QPoint(-200, 0));
        QTRY_COMPARE(plainText(preview->indexLabel()), afterNext);
        QN_SWIPE(preview->collectionView(), QPoint(200, 0));
        QTRY_COMPARE(plainText(preview->indexLabel()), afterBack);
    }

    // A short drag springs back; the page left behind is back at its whole picture.
    void shortDragStaysAndZoomIsRestored()
    {
        // A double click toggles the zoom. The case goes through the toggle once on its own, then
        // a drag at normal scale, and last a zoomed page that is left and returned to.
        ECMImagePreviewVC *preview = open(material(1, pictures(3)), 0);
        QVERIFY(preview);
        auto *page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page);
        QTRY_VERIFY(!page->imageView()->image().isNull());
        // QTest::mouseDClick delivers to the widget it is given even when another one covers it,
        // so that the page can be reached is checked beforehand.
        QN_REACHABLE(page);
        QTest::mouseDClick(page, Qt::LeftButton, {}, page->rect().center());
        QTRY_VERIFY(page->zoomScale() > 1.0);
        QVERIFY(page->imageView()->width() > preview->width());
        QTest::mouseDClick(page, Qt::LeftButton, {}, page->rect().center());
        QTRY_COMPARE(page->zoomScale(), 1.0);
        // 30 pixels are too few to turn the page, where the 200 of the paging case are enough.
        // Both the offset and the counter must end where they began.
        QN_SWIPE(preview->collectionView(), QPoint(-30, 0));
        QTRY_COMPARE(preview->collectionView()->contentOffsetX(), 0.0);
        QCOMPARE(plainText(preview->indexLabel()), QStringLiteral("1/3"));
        // Zoomed in, then paged away and back: the picture is whole again.
        QTest::mouseDClick(page, Qt::LeftButton, {}, page->rect().center());
        QTRY_VERIFY(page->zoomScale() > 1.0);
        // One page width is the offset of index 1, hence "2/3" next. Setting it directly leaves
        // the zoomed page without a drag on the enlarged picture.
        preview->collectionView()->setContentOffsetX(preview->collectionView()->pageWidth());
        QTRY_COMPARE(plainText(preview->indexLabel()), QStringLiteral("2/3"));
        QN_SWIPE(preview->collectionView(), QPoint(250, 0));
        QTRY_COMPARE(plainText(preview->indexLabel()), QStringLiteral("1/3"));
        // The page is looked up again because the first cell may have been replaced while it was
        // off screen; `page` is not used beyond this point.
        auto *again = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(again);
        QCOMPARE(again->zoomScale(), 1.0);
    }

    void barHeight_data()
    {
        QTest::addColumn<bool>("withLink");
        QTest::addColumn<int>("height");
        QTest::newRow("no card") << false << 50;
        // The card accounts for 95 pixels of the bar: 145 against 50 without it.
        QTest::newRow("with card") << true << 145;
    }
    void barHeight()
    {
        QFETCH(bool, withLink);
        QFETCH(int, height);
        ECMImagePreviewVC *preview = open(material(1, pictures(2), withLink), 0);
        QVERIFY(preview);
        QCOMPARE(preview->toolBar()->height(), height);
        // QRect::bottom() is top + height - 1, so a bar flush with the lower edge of a page 400
        // high has its bottom at 399. Comparing with the plain height would be one off.
        QCOMPARE(preview->toolBar()->geometry().bottom(), preview->height() - 1);
        QCOMPARE(preview->toolBar()->cardContainer()->isVisible(), withLink);
        QN_REACHABLE(preview->toolBar()->downLoadButton());
        QN_REACHABLE(preview->toolBar()->shareButton());
    }

    void savesTheShownPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("toast"); // empty: none
        QTest::newRow("picture") << "goods_tea.png" << int(platform::PhotoAlbum::Authorized) << 1 << "保存成功";
        // A toast does appear in this row. The column is empty because its wording is not
        // compared: the case asks for some toast that is not the success one, and for an empty
        // album.
        QTest::newRow("missing file") << "missing.png" << int(platform::PhotoAlbum::Authorized) << 0 << "";
        QTest::newRow("album denied") << "goods_tea.png" << int(platform::PhotoAlbum::Denied) << 0 << "";
    }
    void savesTheShownPicture()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(int, written);
        QFETCH(QString, toast);
        m_album->status = status;
        // The picture under test is the second page, opened directly. In the missing-file row,
        // saving the first page by mistake would write goods_cap.png and fail the check for an
        // empty album.
        ECMImagePreviewVC *preview = open(material(1, {file(QStringLiteral("goods_cap.png")), file(name)}), 1);
        QVERIFY(preview);
        QN_TAP(preview->toolBar()->downLoadButton());
        if (status == platform::PhotoAlbum::Denied) {
            // Only the access alert: no transfer, no toast.
            QVERIFY(QNTestAlert::waitForAlert());
            // The access question comes before anything is queued, so by the time the alert is up
            // the queue and the transfers must be empty already, without waiting.
            QVERIFY(preview->viewModel()->downloadQueue().isEmpty());
            QCOMPARE(QNTestTransfers::running(), 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        // The toast is awaited first and the album read after it: success may be announced only
        // once the picture has been written.
        if (written) {
            QVERIFY(QNTestToast::appears(toast));
            QCOMPARE(m_album->written.size(), written);
        } else {
            // The failure says what went wrong, below the centre.
            QTRY_VERIFY(QNTestToast::shown());
            QVERIFY(!QNTestToast::shown(QStringLiteral("保存成功")));
            QVERIFY(m_album->written.isEmpty());
        }
        // Holds for the failed download too: its address must not stay in the queue as if it were
        // still being fetched.
        QTRY_VERIFY(preview->viewModel()->downloadQueue().isEmpty());
    }

    // A video page plays on a tap and pauses on the next; after the end a tap starts it over;
    // scrolling the pages and leaving the foreground pause it.
    void videoPlaysAndPauses()
    {
        // The suffix is in capitals on purpose. The second entry gives the pages something to
        // scroll to, which the drag at the end of the case needs.
        ECMImagePreviewVC *preview = open(material(2, {file(QStringLiteral("clip.MP4")), file(QStringLiteral("goods_tea.png"))}), 0);
        QVERIFY(preview);
        ECMImagePreviewVideoCell *video = videoPage(preview);
        QVERIFY(video);
        QVERIFY(video->playControl()->isVisible());
        QN_TAP(video);
        // Fetched after the first tap; the memory player stands for the real one and is what the
        // rest of the case reads.
        platform::MemoryVideoPlayer *player = playerOf(video);
        QVERIFY(player);
        QCOMPARE(player->source(), QUrl(file(QStringLiteral("clip.MP4"))));
        QVERIFY(player->isPlaying());
        QVERIFY(!video->playControl()->isVisible());
        QN_TAP(video);
        QVERIFY(!player->isPlaying());
        QVERIFY(video->playControl()->isVisible());

        QN_TAP(video);
        QVERIFY(player->isPlaying());
        // Moved away from 0 before the end is played, so that the position 0 after the next tap
        // shows a real restart and not a position that had never changed.
        player->setPosition(4000);
        player->playToEnd();
        QVERIFY(video->playControl()->isVisible());
        QN_TAP(video);
        QVERIFY(player->isPlaying());
        QCOMPARE(player->position(), 0);

        // Posting the notification by its name tests the cell's reaction apart from any scrolling.
        // The pause must have happened when the call returns, hence no wait.
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("photoPreviewCollectionViewDidScroll"));
        QVERIFY(!player->isPlaying());
        QN_TAP(video);
        QVERIFY(player->isPlaying());
        // As the platform tells that the application went to the background.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!player->isPlaying());

        // A drag of the pages, even one that springs back, pauses it.
        QN_TAP(video);
        QVERIFY(player->isPlaying());
        // Too short to turn the page, so the pause comes from the drag itself and not from the
        // video leaving the screen.
        QN_SWIPE(preview->collectionView(), QPoint(-30, 0));
        QVERIFY(!player->isPlaying());
        QVERIFY(video->playControl()->isVisible());
        // The same cell is still on show: the drag paused the video without replacing its page.
        QCOMPARE(videoPage(preview), video);
    }

    // A video left playing stops when its page goes off screen.
    void videoLeavingTheScreenStops()
    {
        ECMImagePreviewVC *preview = open(material(2, {file(QStringLiteral("clip.mp4")), file(QStringLiteral("b.mp4"))}), 0);
        QVERIFY(preview);
        // Guarded because the cell is expected to be destroyed further down; a plain pointer could
        // not tell that.
        QPointer<ECMImagePreviewVideoCell> video = videoPage(preview);
        QVERIFY(video);
        QN_TAP(video.data());
        QVERIFY(playerOf(video)->isPlaying());
        preview->collectionView()->setContentOffsetX(preview->collectionView()->pageWidth());
        QTRY_VERIFY(video.isNull());
        QCOMPARE(plainText(preview->indexLabel()), QStringLiteral("2/2"));
        // Zero says two things: the player of the first page went with its cell, and the second
        // page, though it is a video too, has made none because nobody tapped it.
        QCOMPARE(platform::MemoryVideoPlayer::livePlayers().size(), 0);
    }

    void videoWithoutBackEnd()
    {
        // Both ways to a player are closed: no factory, and the platform reporting that playback
        // is not available.
        platform::VideoPlayback::setFactory({});
        platform::MediaSupport::overridePlaybackAvailable(false);
        // A failing QVERIFY returns from the function at once, so the restoring sits in a guard.
        // Otherwise one failure here would leave the later video cases without the memory players.
        auto restore = qScopeGuard([] {
            platform::MediaSupport::resetOverride();
            platform::VideoPlayback::useMemoryPlayers();
        });
        // Compared with its earlier value and not with false, since something else in the process
        // may have loaded the module already. What counts is that showing the page does not load
        // it.
        const bool loadedBefore = platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Multimedia);
        ECMImagePreviewVC *preview = open(material(2, {file(QStringLiteral("cm_video.mp4"))}), 0);
        QVERIFY(preview);
        ECMImagePreviewVideoCell *video = videoPage(preview);
        QVERIFY(video);
        QVERIFY(!video->messageLabel()->isVisible());
        QCOMPARE(platform::HeavyModules::isLoaded(platform::HeavyModules::Family::Multimedia), loadedBefore);
        // The message belongs to the tap: before it the page looks like any other video page,
        // after it there is no player, the reason is shown and the play control stays.
        QN_TAP(video);
        QVERIFY(!video->player());
        QVERIFY(video->messageLabel()->isVisible());
        QCOMPARE(video->messageLabel()->text(), QStringLiteral("当前设备无法播放视频"));
        QVERIFY(video->playControl()->isVisible());
    }

    void videoIsKnownByThePathSuffix_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("video");
        QTest::newRow("mp4") << "https://cdn.example.com/a/clip.mp4" << true;
        QTest::newRow("capitals") << "https://cdn.example.com/a/CLIP.MP4" << true;
        QTest::newRow("signed query") << "https://cdn.example.com/a/clip.mp4?sign=x" << true;
        QTest::newRow("fragment") << "https://cdn.example.com/a/clip.mov#t=3" << true;
        // The path ends in x.jpg; the .mp4 belongs to the query, so a search through the whole
        // address would wrongly find a video.
        QTest::newRow("video name in the query") << "https://cdn.example.com/x.jpg?f=a.mp4" << false;
        QTest::newRow("picture") << "https://cdn.example.com/a/b.png" << false;
        // Only the last segment of the path counts. Here it is "picture", which has no suffix,
        // although the folder before it ends in .mp4.
        QTest::newRow("dotted folder") << "https://cdn.example.com/v.mp4/picture" << false;
        QTest::newRow("ts") << "https://cdn.example.com/live/seg.ts" << true;
        QTest::newRow("mkv") << "https://cdn.example.com/a.mkv" << true;
        QTest::newRow("no suffix") << "https://cdn.example.com/a" << false;
        QTest::newRow("empty") << "" << false;
    }
    void videoIsKnownByThePathSuffix()
    {
        QFETCH(QString, address);
        QFETCH(bool, video);
        QCOMPARE(ECMImagePreviewVC::isVideoAddress(address), video);
    }

    // A video address with a query is a video page and is saved as a video.
    void signedVideoIsAVideoPage()
    {
        // file() keeps the query, so the address really ends in "?sign=1" and a test on the end of
        // the whole string would miss the suffix. With a single entry the counter stays hidden.
        ECMImagePreviewVC *preview = open(material(2, {file(QStringLiteral("clip.mp4?sign=1"))}), 0);
        QVERIFY(preview);
        QVERIFY(videoPage(preview));
        QVERIFY(!preview->indexLabel()->isVisible());
    }

    // A poster page without its poster shows the plain picture with the loading indicator and
    // asks for the poster; the answer's address replaces the picture and stays in the record, so
    // the next opening shows it at once without asking again.
    void posterComesOnDemand_data()
    {
        // Carried as QJsonValue because null and an empty string have to stay apart: null moves on
        // to the web poster, while an empty string counts as the answer and leaves the page
        // without a poster.
        QTest::addColumn<QJsonValue>("xcx");
        QTest::addColumn<QJsonValue>("h5");
        QTest::addColumn<QString>("expected"); // a file name, or empty: no poster
        QTest::newRow("mini program poster") << QJsonValue("goods_mango.png") << QJsonValue("goods_water.png") << "goods_mango.png";
        QTest::newRow("null gives way to the web poster") << QJsonValue(QJsonValue::Null) << QJsonValue("goods_water.png") << "goods_water.png";
        QTest::newRow("empty does not give way") << QJsonValue("") << QJsonValue("goods_water.png") << "";
        QTest::newRow("both null") << QJsonValue(QJsonValue::Null) << QJsonValue(QJsonValue::Null) << "";
    }
    void posterComesOnDemand()
    {
        QFETCH(QJsonValue, xcx);
        QFETCH(QJsonValue, h5);
        QFETCH(QString, expected);
        // Turns a file name into a gateway address and passes null and "" through unchanged, since
        // those two are the very cases to be told apart.
        const auto address = [this](const QJsonValue &v) {
            return v.isString() && !v.toString().isEmpty() ? QJsonValue(file(v.toString())) : v;
        };
        SandboxGateway &gateway = *m_stage.gateway();
        gateway.setFixture(kWaterMark, SandboxJsonText::success(QJsonObject{{"xcxWaterMarkUrl", address(xcx)},
                                                                             {"h5WaterMarkUrl", address(h5)}}));
        // With the answer held, the state in between can be examined: plain picture, loading
        // indicator, one request. It must be set before open(), because showing the page is what
        // sends the request.
        SandboxGateway::Behaviour held;
        held.hold = true;
        gateway.setBehaviour(kWaterMark, held);
        const ECMContentMaterialListItemModelPtr item = severalGoods();
        // The entry is kept apart from the page, so the poster can be read from the record itself
        // after the answer.
        const ECMContentMaterialItemMediaInfoModelPtr entry = item->linkDataList.first();
        ECMImagePreviewVC *preview = open(item, 0);
        QVERIFY(preview);
        auto *page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page);
        QCOMPARE(UIImageView_QNExtension::currentURLString(page->imageView()), file("goods_tea.png"));
        QTRY_VERIFY(page->isLoadingShown());
        QTRY_COMPARE(gateway.count(kWaterMark), 1);
        const QJsonObject asked = QNTestRequests::params(gateway, kWaterMark).constFirst();
        // The request is put together from two places: the goods id and its styleType 3 come from
        // the entry, the code WM7 and the scene from the material.
        QCOMPARE(asked.value("bizId").toString(), QStringLiteral("g1"));
        QCOMPARE(asked.value("posterModeType").toString(), QStringLiteral("3"));
        QCOMPARE(asked.value("waterMarkCode").toString(), QStringLiteral("WM7"));
        QCOMPARE(asked.value("scene").toString(), QStringLiteral("goodsPoster"));
        QCOMPARE(asked.value("source").toInt(), 9);
        QCOMPARE(asked.value("posterScene").toString(), QStringLiteral("app"));
        // Saving waits for the poster: there is nothing to save yet.
        QN_TAP(preview->toolBar()->downLoadButton());
        QVERIFY(preview->viewModel()->downloadQueue().isEmpty());

        gateway.release(kWaterMark);
        const QString poster = expected.isEmpty() ? QString() : file(expected);
        QTRY_VERIFY(!page->isLoadingShown());
        QTRY_COMPARE(entry->posterPicUrl, poster);
        // Without a poster the picture's address is empty as well: once the answer is in, the
        // plain picture does not stay as a substitute.
        QCOMPARE(UIImageView_QNExtension::currentURLString(page->imageView()), poster);
        if (!expected.isEmpty())
            QTRY_VERIFY(!page->imageView()->image().isNull());

        // Closed and opened again: the record already has its poster.
        QN_TAP(preview->backButton());
        QTRY_VERIFY(m_preview.isNull());
        // Takes the hold off before the second opening, so that the further request made by the
        // rows without a poster gets its answer.
        gateway.clearBehaviours();
        preview = open(item, 0);
        QVERIFY(preview);
        page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page);
        // An empty poster in the record is the same as none, so reopening asks again and the count
        // goes from 1 to 2.
        if (expected.isEmpty()) {
            // Still none: asked once more.
            QTRY_COMPARE(gateway.count(kWaterMark), 2);
            return;
        }
        QCOMPARE(UIImageView_QNExtension::currentURLString(page->imageView()), poster);
        QTRY_VERIFY(!page->imageView()->image().isNull());
        // Read after the picture has arrived, which gives an unwanted second request time to show
        // up in the count.
        QCOMPARE(gateway.count(kWaterMark), 1);
        QVERIFY(!page->isLoadingShown());
    }

    // The poster's answer reaches the record also when the page has gone in the meantime.
    void posterOutlivesThePage()
    {
        SandboxGateway &gateway = *m_stage.gateway();
        gateway.setFixture(kWaterMark, SandboxJsonText::success(QJsonObject{{"xcxWaterMarkUrl", file("goods_mango.png")}}));
        SandboxGateway::Behaviour held;
        held.hold = true;
        gateway.setBehaviour(kWaterMark, held);
        const ECMContentMaterialListItemModelPtr item = severalGoods();
        QVERIFY(open(item, 0));
        // The request has to be on its way before the page closes; otherwise there would be no
        // answer left to outlive it.
        QTRY_COMPARE(gateway.count(kWaterMark), 1);
        QN_TAP(m_preview->backButton());
        QTRY_VERIFY(m_preview.isNull());
        // Released only after the preview is destroyed, so the poster can reach the record solely
        // through what the request itself keeps, not through the page.
        gateway.release(kWaterMark);
        QTRY_COMPARE(item->linkDataList.first()->posterPicUrl, file("goods_mango.png"));
    }

    // The plain picture entry and an entry with its poster ask for nothing and save what they show.
    void severalGoodsPagesSaveWhatTheyShow_data()
    {
        // Indexes into severalGoods(). Index 0 is left out because it is the entry that does ask
        // for its poster.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain picture") << 1 << "goods_cap.png";
        QTest::newRow("known poster") << 2 << "goods_water.png";
    }
    void severalGoodsPagesSaveWhatTheyShow()
    {
        QFETCH(int, index);
        QFETCH(QString, shown);
        SandboxGateway &gateway = *m_stage.gateway();
        ECMImagePreviewVC *preview = open(severalGoods(file("goods_water.png")), index);
        QVERIFY(preview);
        auto *page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page);
        QCOMPARE(UIImageView_QNExtension::currentURLString(page->imageView()), file(shown));
        QTRY_VERIFY(!page->imageView()->image().isNull());
        QVERIFY(!page->isLoadingShown());
        QN_TAP(preview->toolBar()->downLoadButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
        QCOMPARE(m_album->written.size(), 1);
        // Counted last, after opening, showing and saving, so it covers a request from any of the
        // three.
        QCOMPARE(gateway.count(kWaterMark), 0);
    }

    // Share asks for the material's share information (the several-goods flow, with its goods
    // posters, only for a material on several goods) and opens the pop-up with the answer.
    void shareOpensThePopUp_data()
    {
        QTest::addColumn<int>("relatedGoodsType");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("posterRequests");
        QTest::newRow("single goods") << 1 << false << 0;
        // Anything but 2 takes the plain flow: with 0 no poster is asked, just as with 1.
        QTest::newRow("neither single nor several") << 0 << false << 0;
        QTest::newRow("several goods") << 2 << false << 1;
        QTest::newRow("refused") << 1 << true << 0;
    }
    void shareOpensThePopUp()
    {
        QFETCH(int, relatedGoodsType);
        QFETCH(bool, fails);
        QFETCH(int, posterRequests);
        SandboxGateway &gateway = *m_stage.gateway();
        if (fails) {
            SandboxGateway::Behaviour refused;
            refused.errcode = QStringLiteral("500");
            refused.errmsg = QStringLiteral("素材已下架");
            gateway.setBehaviour(kShareInfo, refused);
        } else {
            // The answer holds one poster entry whatever the row. The rows on single goods thereby
            // show that it is ignored there, and the several-goods row gets exactly one poster
            // request out of it.
            gateway.setFixture(kShareInfo, SandboxJsonText::success(QJsonObject{
                {"shareContent", "夏日新品"}, {"mediaType", 1}, {"needPoster", false},
                {"picUrlList", QJsonArray{file("goods_cap.png")}},
                {"linkDataList", QJsonArray{QJsonObject{{"bizId", "g1"}, {"picType", "2"}, {"styleType", "3"}}}}}));
        }
        gateway.setFixture(kWaterMark, SandboxJsonText::success(QJsonObject{{"xcxWaterMarkUrl", file("goods_mango.png")}}));
        ECMContentMaterialListItemModelPtr item = material(1, pictures(2));
        // With 2, open() passes linkDataList, which material() left without entries. No page is
        // there to ask for a poster, so the one request counted at the end comes from sharing.
        item->relatedGoodsType = relatedGoodsType;
        // 88 has to travel the whole way: into the request for the share information and on into
        // the pop-up.
        ECMImagePreviewVC *preview = open(item, 0, 88);
        QVERIFY(preview);
        QN_TAP(preview->toolBar()->shareButton());
        QTRY_COMPARE(gateway.count(kShareInfo), 1);
        const QJsonObject asked = QNTestRequests::params(gateway, kShareInfo).constFirst();
        QCOMPARE(asked.value("materialId").toString(), QStringLiteral("501"));
        QCOMPARE(asked.value("cyclicQuestId").toInteger(), 88);
        if (fails) {
            QVERIFY(QNTestToast::appears(QStringLiteral("素材已下架")));
            // The indicator has to go after a refusal too, or the preview would be left looking
            // busy with no pop-up to follow.
            QTRY_VERIFY(!preview->isLoadingShown());
            QVERIFY(!m_stage.window()->findChild<ECContentMaterialSharePopController *>());
            return;
        }
        QTRY_VERIFY(m_stage.window()->findChild<ECContentMaterialSharePopController *>());
        auto *pop = m_stage.window()->findChild<ECContentMaterialSharePopController *>();
        QTRY_VERIFY(pop->isVisible());
        QCOMPARE(pop->shareInfo()->materialId, QStringLiteral("501"));
        QCOMPARE(pop->shareInfo()->cyclicQuestId, 88);
        QTRY_VERIFY(!preview->isLoadingShown());
        // Poster requests may still be running when the pop-up is already visible, so the count
        // below is read once the transfers have ended.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway.count(kWaterMark), posterRequests);
        QN_REACHABLE(pop->cancelBtn());
    }

    // Without album access share and save end at the access alert.
    void deniedAlbumStopsShare()
    {
        m_album->status = platform::PhotoAlbum::Denied;
        ECMImagePreviewVC *preview = open(material(1, pictures(2)), 0);
        QVERIFY(preview);
        QN_TAP(preview->toolBar()->shareButton());
        QVERIFY(QNTestAlert::waitForAlert());
        // Access is asked before the gateway: with the alert up, no request for share information
        // may have been sent and nothing may be loading.
        QCOMPARE(m_stage.gateway()->count(kShareInfo), 0);
        QVERIFY(!preview->isLoadingShown());
    }

    void lookUpWithoutLinkToasts()
    {
        ECMImagePreviewVC *preview = open(material(1, pictures(2), true), 0);
        QVERIFY(preview);
        // Called directly with the current record. Its card has an empty h5Url, so the look-up has
        // nowhere to go and says so in a toast.
        preview->handleClickActivityLogicWithItemModel(preview->currentModel());
        QVERIFY(QNTestToast::appears(QStringLiteral("无可用链接")));
    }

    // Closing while a video is still being saved cancels the save: no toast follows.
    void closingCancelsARunningSave()
    {
        SandboxGateway &gateway = *m_stage.gateway();
        SandboxGateway::Behaviour held;
        held.hold = true;
        // The hold is keyed by the path alone, while the download queue checked below is keyed by
        // the full address, base included.
        gateway.setBehaviour(QStringLiteral("/download/clip.mp4"), held);
        ECMImagePreviewVC *preview = open(material(2, {file(QStringLiteral("clip.mp4"))}), 0);
        QVERIFY(preview);
        QN_TAP(preview->toolBar()->downLoadButton());
        // Waits until the request has reached the gateway. Closing before that would not be
        // closing during a running save.
        QTRY_COMPARE(gateway.count(QStringLiteral("/download/clip.mp4")), 1);
        QCOMPARE(preview->viewModel()->downloadQueue().size(), 1);
        QVERIFY(preview->viewModel()->downloadQueue().contains(file(QStringLiteral("clip.mp4"))));
        QN_TAP(preview->backButton());
        QTRY_VERIFY(m_preview.isNull());
        // The answer is still held here, so the transfer can have ended only by being cancelled,
        // not by being completed.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // Lets the late answer go after all, to show that it no longer leads to a toast or to a
        // video in the album.
        gateway.releaseAll();
        QVERIFY(!QNTestToast::shown());
        QVERIFY(m_album->writtenVideos.isEmpty());
    }

    // A new window size (the desktop's turn of the phone) keeps the page on show.
    void resizeKeepsThePage()
    {
        ECMImagePreviewVC *preview = open(material(1, pictures(4)), 2);
        QVERIFY(preview);
        QCOMPARE(plainText(preview->indexLabel()), QStringLiteral("3/4"));
        QWidget *window = m_stage.window();
        // Kept for the way back: the window belongs to the harness and serves the following cases
        // as well.
        const QSize before = window->size();
        window->resize(600, 400);
        QTRY_COMPARE(preview->width(), 600);
        // The offset is in pixels, so it has to follow the page width: index 2 at a width of 600
        // means 1200. An offset kept from the former width would stand between pages or on another
        // one.
        QCOMPARE(preview->collectionView()->contentOffsetX(), 2.0 * preview->collectionView()->pageWidth());
        QCOMPARE(plainText(preview->indexLabel()), QStringLiteral("3/4"));
        window->resize(before);
        QTRY_COMPARE(preview->width(), before.width());
        QCOMPARE(preview->collectionView()->contentOffsetX(), 2.0 * preview->collectionView()->pageWidth());
    }

    // The library's material on several goods: its first poster entry gets the poster the
    // library draws for that goods, kept in the material for the next opening; when posters fail
    // the placeholder stands and nothing is left loading.
    void libraryPosterOfAGoodsEntry_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("drawn") << false;
        QTest::newRow("failing") << true;
    }
    void libraryPosterOfAGoodsEntry()
    {
        QFETCH(bool, fails);
        library().setPosterFailure(fails);
        const ECMContentMaterialListItemModelPtr item = loaded(QStringLiteral("5005"));
        QVERIFY(item);
        QCOMPARE(item->relatedGoodsType, 2);
        // The entry is looked up by its goods id, since its place in the list is the library's
        // affair. If it is missing, -1 stays and the check after the loop ends the case.
        qsizetype index = -1;
        for (qsizetype i = 0; i < item->linkDataList.size(); ++i) {
            if (item->linkDataList.at(i)->bizId == QStringLiteral("80052"))
                index = i;
        }
        QVERIFY(index >= 0);
        const ECMContentMaterialItemMediaInfoModelPtr entry = item->linkDataList.at(index);
        // The library lists its posters already drawn; this one is to be drawn on demand.
        entry->posterPicUrl.clear();
        // Held before opening, so the loading indicator and the plain picture can be seen before
        // the library answers.
        library().setPosterHeld(QStringLiteral("80052"), true);
        ECMImagePreviewVC *preview = open(item, index);
        QVERIFY(preview);
        auto *page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page);
        QTRY_VERIFY(page->isLoadingShown());
        QCOMPARE(UIImageView_QNExtension::currentURLString(page->imageView()), entry->picUrl);
        library().setPosterHeld(QStringLiteral("80052"), false);
        QTRY_VERIFY(!page->isLoadingShown());
        if (fails) {
            QVERIFY(QNTestToast::appears(QStringLiteral("海报生成失败")));
            QVERIFY(entry->posterPicUrl.isEmpty());
            // The plain picture shown while waiting is gone as well: no address is left and the
            // image is the default placeholder.
            QCOMPARE(UIImageView_QNExtension::currentURLString(page->imageView()), QString());
            QCOMPARE(page->imageView()->image(), UIImageView_QNExtension::defaultPlaceholder());
            return;
        }
        QTRY_VERIFY(!entry->posterPicUrl.isEmpty());
        // Compared by its beginning because a query follows the file name; the next check finds
        // the goods id in it.
        QVERIFY(entry->posterPicUrl.startsWith(file(QStringLiteral("cm_poster_goods.png"))));
        QVERIFY(entry->posterPicUrl.contains(QStringLiteral("bizId=80052")));
        QTRY_VERIFY(!page->imageView()->image().isNull());
        // Remembered instead of compared with a fixed number, so the second opening is judged by
        // one thing: that it adds no request.
        const int asked = m_stage.gateway()->count(kWaterMark);
        QN_TAP(preview->backButton());
        QTRY_VERIFY(m_preview.isNull());
        preview = open(item, index);
        QVERIFY(preview);
        page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page);
        QCOMPARE(UIImageView_QNExtension::currentURLString(page->imageView()), entry->posterPicUrl);
        QCOMPARE(m_stage.gateway()->count(kWaterMark), asked);
    }

    // The library's video comes at a signed address: a video page, saved as a video.
    void librarySignedVideoIsSavedAsAVideo()
    {
        const ECMContentMaterialListItemModelPtr item = loaded(QStringLiteral("5004"));
        QVERIFY(item);
        QVERIFY(!item->mediaList.isEmpty());
        // Makes sure the library really gives a signed address; without a query the case would
        // prove nothing beyond an ordinary .mp4.
        QVERIFY(QUrl(item->mediaList.first()->url).hasQuery());
        ECMImagePreviewVC *preview = open(item, 0);
        QVERIFY(preview);
        QVERIFY(videoPage(preview));
        QN_TAP(preview->toolBar()->downLoadButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
        // The album keeps videos apart from pictures, so the two lists together show that the file
        // was saved as the right kind.
        QCOMPARE(m_album->writtenVideos.size(), 1);
        QVERIFY(m_album->written.isEmpty());
        QTRY_VERIFY(preview->viewModel()->downloadQueue().isEmpty());
    }

    // Sharing the library's material on several goods asks the posters of its poster entries
    // through the preview's own poster reading, and opens the pop-up with them.
    void librarySeveralGoodsShare()
    {
        const ECMContentMaterialListItemModelPtr item = loaded(QStringLiteral("5005"));
        QVERIFY(item);
        ECMImagePreviewVC *preview = open(item, 0);
        QVERIFY(preview);
        // Taken before the tap, so the difference below leaves out what loading the list and
        // opening the page had asked for by then.
        const int before = m_stage.gateway()->count(kWaterMark);
        QN_TAP(preview->toolBar()->shareButton());
        QTRY_VERIFY(m_stage.window()->findChild<ECContentMaterialSharePopController *>());
        auto *pop = m_stage.window()->findChild<ECContentMaterialSharePopController *>();
        QCOMPARE(pop->shareInfo()->materialId, QStringLiteral("5005"));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // 80052 and 80053 are posters; 80051 is shared with its plain picture.
        QVERIFY(m_stage.gateway()->count(kWaterMark) - before >= 2);
        // The list has a place for each of the three goods, the plain picture included, and keeps
        // their order: 80051 at 0, 80052 at 1, 80053 at 2.
        QCOMPARE(pop->shareInfo()->WaterMarkList.size(), 3);
        QVERIFY(pop->shareInfo()->WaterMarkList.at(1).contains(QStringLiteral("bizId=80052")));
    }

    void closeButtonTakesThePageAway()
    {
        // Closing is awaited through the guarded pointer: the preview has to be destroyed in the
        // end, not just hidden.
        ECMImagePreviewVC *preview = open(material(1, pictures(2)), 0);
        QVERIFY(preview);
        // Swipes and taps on the pictures keep it.
        QN_TAP(shownPage(preview));
        QVERIFY(!m_preview.isNull() && preview->isVisible());
        QN_TAP(preview->backButton());
        QTRY_VERIFY(m_preview.isNull());
    }
};

// The class with Q_OBJECT is declared in a source file, so the meta-object code generated for it
// has to be included here, after the class.
QN_TEST_MAIN(tst_ECMImagePreview)
#include "tst_ECMImagePreview.moc"
