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
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNTestAlert.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNShareManager.h"
#include "VideoPlayback.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

QString plainText(const QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

} // namespace

class tst_ECMImagePreview : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_downloads;
    QNPageHarness m_stage;
    platform::MemoryPhotoAlbum *m_album = nullptr;
    QPointer<ECMImagePreviewVC> m_preview;

    QString file(const QString &name) const { return m_stage.gateway()->baseUrl() + QStringLiteral("/download/") + name; }

    // A material of `mediaType` whose media entries have the given addresses.
    ECMContentMaterialListItemModelPtr material(int mediaType, const QStringList &addresses, bool withLink = false)
    {
        QJsonArray media;
        for (int i = 0; i < addresses.size(); ++i) {
            QJsonObject entry{{QStringLiteral("id"), QStringLiteral("m%1").arg(i)}};
            entry.insert(mediaType == 2 ? QStringLiteral("url") : QStringLiteral("coverPicUrl"), addresses.at(i));
            media.append(entry);
        }
        QJsonObject json{{QStringLiteral("id"), QStringLiteral("501")},
                         {QStringLiteral("mediaType"), mediaType},
                         {QStringLiteral("relatedType"), 1},
                         {QStringLiteral("relatedGoodsType"), 1},
                         {QStringLiteral("mediaList"), media}};
        if (withLink)
            json.insert(QStringLiteral("linkDataVo"), QJsonObject{{QStringLiteral("title"), QStringLiteral("保温杯")},
                                                                  {QStringLiteral("h5Url"), QString()}});
        return ECMContentMaterialListItemModel::modelWithJson(json);
    }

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
    ECMImagePreviewVC *open(const ECMContentMaterialListItemModelPtr &item, qint64 index)
    {
        auto *opener = m_stage.push(new QNBaseViewController);
        auto *preview = new ECMImagePreviewVC(item->mediaList, index, item, 0);
        preview->presentFrom(opener);
        m_preview = preview;
        if (!QNTestInput::settle(preview->backButton()))
            return nullptr;
        return preview;
    }

    static QWidget *shownPage(ECMImagePreviewVC *preview)
    {
        return preview->collectionView()->cellForItemAt(int(preview->currentIndex()));
    }

    static ECMImagePreviewVideoCell *videoPage(ECMImagePreviewVC *preview)
    {
        return qobject_cast<ECMImagePreviewVideoCell *>(shownPage(preview));
    }

    static platform::MemoryVideoPlayer *playerOf(ECMImagePreviewVideoCell *cell)
    {
        return cell ? dynamic_cast<platform::MemoryVideoPlayer *>(cell->player()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_downloads.isValid());
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        platform::VideoPlayback::useMemoryPlayers();
        QNShareManager::sharedQNShareManager().setDownloadFolder(m_downloads.path());
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
    }

    void cleanup()
    {
        // A preview left open goes with its stack: nothing of it reaches the next case.
        if (m_preview)
            delete m_preview->parentWidget();
        QTRY_VERIFY(m_preview.isNull());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanupTestCase()
    {
        platform::VideoPlayback::setFactory({});
        platform::PhotoAlbum::setInstance(nullptr);
    }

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
        auto *page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page && page->isVisible());
        QCOMPARE(page->index, start);
        QTRY_VERIFY(!page->imageView()->image().isNull());
        if (counter.isEmpty()) {
            QVERIFY(!preview->indexLabel()->isVisible());
            QN_SWIPE(preview->collectionView(), QPoint(-200, 0));
            QCOMPARE(preview->currentIndex(), 0);
            return;
        }
        QVERIFY(preview->indexLabel()->isVisible());
        QCOMPARE(plainText(preview->indexLabel()), counter);
        // The current number is the larger one.
        QVERIFY(preview->indexLabel()->text().contains(
            QStringLiteral("font-size:20px\">%1</span>").arg(start + 1)));
        QN_SWIPE(preview->collectionView(), QPoint(-200, 0));
        QTRY_COMPARE(plainText(preview->indexLabel()), afterNext);
        QN_SWIPE(preview->collectionView(), QPoint(200, 0));
        QTRY_COMPARE(plainText(preview->indexLabel()), afterBack);
    }

    // A short drag springs back; the page left behind is back at its whole picture.
    void shortDragStaysAndZoomIsRestored()
    {
        ECMImagePreviewVC *preview = open(material(1, pictures(3)), 0);
        QVERIFY(preview);
        auto *page = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(page);
        QTRY_VERIFY(!page->imageView()->image().isNull());
        QN_REACHABLE(page);
        QTest::mouseDClick(page, Qt::LeftButton, {}, page->rect().center());
        QTRY_VERIFY(page->zoomScale() > 1.0);
        QVERIFY(page->imageView()->width() > preview->width());
        QTest::mouseDClick(page, Qt::LeftButton, {}, page->rect().center());
        QTRY_COMPARE(page->zoomScale(), 1.0);
        QN_SWIPE(preview->collectionView(), QPoint(-30, 0));
        QTRY_COMPARE(preview->collectionView()->contentOffsetX(), 0.0);
        QCOMPARE(plainText(preview->indexLabel()), QStringLiteral("1/3"));
        // Zoomed in, then paged away and back: the picture is whole again.
        QTest::mouseDClick(page, Qt::LeftButton, {}, page->rect().center());
        QTRY_VERIFY(page->zoomScale() > 1.0);
        preview->collectionView()->setContentOffsetX(preview->collectionView()->pageWidth());
        QTRY_COMPARE(plainText(preview->indexLabel()), QStringLiteral("2/3"));
        QN_SWIPE(preview->collectionView(), QPoint(250, 0));
        QTRY_COMPARE(plainText(preview->indexLabel()), QStringLiteral("1/3"));
        auto *again = qobject_cast<ECMImagePreviewPhotoCell *>(shownPage(preview));
        QVERIFY(again);
        QCOMPARE(again->zoomScale(), 1.0);
    }

    void barHeight_data()
    {
        QTest::addColumn<bool>("withLink");
        QTest::addColumn<int>("height");
        QTest::newRow("no card") << false << 50;
        QTest::newRow("with card") << true << 145;
    }
    void barHeight()
    {
        QFETCH(bool, withLink);
        QFETCH(int, height);
        ECMImagePreviewVC *preview = open(material(1, pictures(2), withLink), 0);
        QVERIFY(preview);
        QCOMPARE(preview->toolBar()->height(), height);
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
        ECMImagePreviewVC *preview = open(material(1, {file(QStringLiteral("goods_cap.png")), file(name)}), 1);
        QVERIFY(preview);
        QN_TAP(preview->toolBar()->downLoadButton());
        if (status == platform::PhotoAlbum::Denied) {
            // Only the access alert: no transfer, no toast.
            QVERIFY(QNTestAlert::waitForAlert());
            QVERIFY(preview->viewModel()->downloadQueue().isEmpty());
            QCOMPARE(QNTestTransfers::running(), 0);
            QVERIFY(!QNTestToast::shown());
            return;
        }
        if (written) {
            QVERIFY(QNTestToast::appears(toast));
            QCOMPARE(m_album->written.size(), written);
        } else {
            // The failure says what went wrong, below the centre.
            QTRY_VERIFY(QNTestToast::shown());
            QVERIFY(!QNTestToast::shown(QStringLiteral("保存成功")));
            QVERIFY(m_album->written.isEmpty());
        }
        QTRY_VERIFY(preview->viewModel()->downloadQueue().isEmpty());
    }

    // A video page plays on a tap and pauses on the next; after the end a tap starts it over;
    // scrolling the pages and leaving the foreground pause it.
    void videoPlaysAndPauses()
    {
        ECMImagePreviewVC *preview = open(material(2, {file(QStringLiteral("clip.MP4")), file(QStringLiteral("goods_tea.png"))}), 0);
        QVERIFY(preview);
        ECMImagePreviewVideoCell *video = videoPage(preview);
        QVERIFY(video);
        QVERIFY(video->playControl()->isVisible());
        QN_TAP(video);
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
        player->setPosition(4000);
        player->playToEnd();
        QVERIFY(video->playControl()->isVisible());
        QN_TAP(video);
        QVERIFY(player->isPlaying());
        QCOMPARE(player->position(), 0);

        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("photoPreviewCollectionViewDidScroll"));
        QVERIFY(!player->isPlaying());
        QN_TAP(video);
        QVERIFY(player->isPlaying());
        // As the platform tells that the application went to the background.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!player->isPlaying());

        // Swiping to the picture pauses the video on its way out.
        QN_TAP(video);
        QVERIFY(player->isPlaying());
        QN_SWIPE(preview->collectionView(), QPoint(-200, 0));
        QTRY_COMPARE(plainText(preview->indexLabel()), QStringLiteral("2/2"));
        QVERIFY(platform::MemoryVideoPlayer::livePlayers().isEmpty() || !platform::MemoryVideoPlayer::livePlayers().first()->isPlaying());
    }

    void videoIsKnownByThePathSuffix_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("video");
        QTest::newRow("mp4") << "https://cdn.example.com/a/clip.mp4" << true;
        QTest::newRow("capitals") << "https://cdn.example.com/a/CLIP.MP4" << true;
        QTest::newRow("signed query") << "https://cdn.example.com/a/clip.mp4?sign=x" << true;
        QTest::newRow("fragment") << "https://cdn.example.com/a/clip.mov#t=3" << true;
        QTest::newRow("video name in the query") << "https://cdn.example.com/x.jpg?f=a.mp4" << false;
        QTest::newRow("picture") << "https://cdn.example.com/a/b.png" << false;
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
        ECMImagePreviewVC *preview = open(material(2, {file(QStringLiteral("clip.mp4?sign=1"))}), 0);
        QVERIFY(preview);
        QVERIFY(videoPage(preview));
        QVERIFY(!preview->indexLabel()->isVisible());
    }

    void closeButtonTakesThePageAway()
    {
        ECMImagePreviewVC *preview = open(material(1, pictures(2)), 0);
        QVERIFY(preview);
        // Swipes and taps on the pictures keep it.
        QN_TAP(shownPage(preview));
        QVERIFY(!m_preview.isNull() && preview->isVisible());
        QN_TAP(preview->backButton());
        QTRY_VERIFY(m_preview.isNull());
    }
};

QN_TEST_MAIN(tst_ECMImagePreview)
#include "tst_ECMImagePreview.moc"
