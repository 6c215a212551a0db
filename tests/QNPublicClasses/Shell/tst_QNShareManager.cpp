// The share manager against the messaging-platform and album doubles and the sandbox gateway's
// pictures: link messages and their thumbnails, the outcome messages, album saves one by one
// and by URL list, the system share sheet, and downloads that fail or never end.

#include "QNTestMain.h"
#include "MessagingPlatform.h"
#include "PZNetworkDomainManager.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"
#include "PhotoAlbum.h"
#include "QNImageLoader.h"
#include "QNShareManager.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// One gateway serves all the cases, while the album and messaging doubles are replaced before
// each. A case sets up a double or the gateway, calls the manager, and reads the outcome from its
// callback, from what the doubles recorded and from the toast lists. Those lists belong to the
// process and are emptied in init(), because the cases look for a text anywhere in them.
class tst_QNShareManager : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Owned here and started once; init() clears the behaviours that a case has set on it.
    std::unique_ptr<SandboxGateway> m_gateway;
    // Borrowed, like m_messaging: the installed instance owns the object, and init() sets both
    // anew for each case.
    platform::MemoryPhotoAlbum *m_album = nullptr;
    platform::MemoryMessagingPlatform *m_messaging = nullptr;

    QString picture(const QString &name) const { return m_gateway->baseUrl() + QStringLiteral("/download/") + name; }
    QNShareManager &manager() { return QNShareManager::sharedQNShareManager(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
    }

    void cleanupTestCase()
    {
        // The doubles sit in process-wide slots, so they are taken out by hand; m_album and
        // m_messaging must not be used after this.
        platform::PhotoAlbum::setInstance(nullptr);
        platform::MessagingPlatform::setInstance(nullptr);
        manager().resetForTesting();
    }

    void init()
    {
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The pointer has to be taken before the move, which leaves the unique_ptr null.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
        manager().resetForTesting();
        // Cleared here and not at the end of a case, so a held answer is lifted even when the case
        // that set it failed half way.
        m_gateway->clearBehaviours();
        // Every case fetches its pictures afresh.
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
        PZToastPresenter::clearRecentMessages();
        // A toast still showing is closed first, then the record is emptied, so that no earlier
        // text can satisfy a later check.
        QNSVP::dismissAll();
        QNSVP::clearRecentMessages();
    }

    // Whatever its size and shape, the thumbnail reaches the platform as a 200 × 200 JPEG below
    // 60,000 bytes; title, description, address and scene go unchanged.
    void linkMessageCarriesAnAspectFilledThumbnail_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scene");
        QTest::newRow("wide, chat") << QSize(900, 300) << 0;
        QTest::newRow("tall, moments") << QSize(120, 1600) << 1;
        QTest::newRow("tiny") << QSize(3, 3) << 0;
    }
    void linkMessageCarriesAnAspectFilledThumbnail()
    {
        QFETCH(QSize, size);
        QFETCH(int, scene);
        // Noise defeats JPEG, so only the length limit can keep the data small.
        QImage image(size, QImage::Format_RGB32);
        // Neighbouring pixels differ strongly: (1, 0) gets red 7919 % 256 = 239 and blue 1, and
        // (2, 0) gets red 222 and blue 2.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y * 31) % 256, (x + y * 13) % 256));
        QVERIFY(manager().shareLinkURL(QStringLiteral("https://shop.example.invalid/g/1"), QStringLiteral("春季新款"),
                                       QStringLiteral("限时优惠"), image, quint64(scene)));
        // No wait is needed: the message reaches the platform within shareLinkURL().
        QCOMPARE(m_messaging->sentLinks.size(), 1);
        const platform::MessagingLinkMessage sent = m_messaging->sentLinks.first();
        QCOMPARE(sent.url, QStringLiteral("https://shop.example.invalid/g/1"));
        QCOMPARE(sent.title, QStringLiteral("春季新款"));
        QCOMPARE(sent.description, QStringLiteral("限时优惠"));
        QCOMPARE(sent.scene, scene);
        QVERIFY(sent.thumbData.size() < 60000);
        const QImage thumb = QImage::fromData(sent.thumbData, "JPEG");
        QVERIFY(!thumb.isNull());
        QVERIFY(thumb.width() <= 200 && thumb.height() <= 200);
        // Equal sides show that the picture was filled and not fitted: 900 × 300 fitted into 200
        // would come out about 200 × 67.
        QCOMPARE(thumb.width(), thumb.height());
    }

    void outcomeOfAMessageIsShown_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sent") << 0 << QString() << QStringLiteral("分享成功");
        QTest::newRow("cancelled") << -2 << QString() << QStringLiteral("已取消分享");
        // A text sent along with the failure is shown as it is. The general wording appears only
        // when the text is empty, as in the next row, and the cancel code has a message of its
        // own.
        QTest::newRow("failed with a text") << -1 << QStringLiteral("发送失败") << QStringLiteral("发送失败");
        QTest::newRow("failed without a text") << -3 << QString() << QStringLiteral("分享失败");
    }
    void outcomeOfAMessageIsShown()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The response must be set before sharing, since the double answers the next message with
        // it. It starts from a fresh object so that only the two fields below differ from the
        // defaults.
        m_messaging->nextResponse = platform::MessagingResponse();
        m_messaging->nextResponse.errCode = code;
        m_messaging->nextResponse.errStr = text;
        manager().shareLinkURL(QStringLiteral("https://shop.example.invalid/g/2"), QStringLiteral("t"), QString(),
                               QImage(), 0);
        // The app's own text toast, not the component library's.
        QTRY_VERIFY(QNSVP::recentMessages().contains(shown));
        QCOMPARE(QNSVP::lastMessage(), shown);
        QVERIFY(!PZToastPresenter::recentMessages().contains(shown));
        // A null picture does not stop the message; it goes out with empty thumbnail data.
        QVERIFY(m_messaging->sentLinks.first().thumbData.isEmpty());
    }

    // On a system without the messaging app the message cannot go out and the guide is told so.
    void desktopWithoutTheMessagingAppReportsFailure()
    {
        platform::MessagingPlatform::setInstance(platform::makeDesktopMessagingPlatform());
        // Installing the desktop platform replaced the double, so the old pointer is dropped;
        // init() sets a new one for the next case.
        m_messaging = nullptr;
        QVERIFY(!manager().isWeixinInstalled());
        manager().shareLinkURL(QStringLiteral("https://shop.example.invalid/g/3"), QStringLiteral("t"), QString(),
                               QImage(), 1);
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("分享失败")));
    }

    void savingOneImage_data()
    {
        QTest::addColumn<bool>("nullImage");
        QTest::addColumn<bool>("albumFails");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("shown");
        QTest::newRow("saved") << false << false << true << QStringLiteral("已保存到手机相册");
        QTest::newRow("no image") << true << false << false << QStringLiteral("保存失败");
        QTest::newRow("album refuses") << false << true << false << QStringLiteral("保存失败");
    }
    void savingOneImage()
    {
        QFETCH(bool, nullImage);
        QFETCH(bool, albumFails);
        QFETCH(bool, success);
        QFETCH(QString, shown);
        // The list holds positions of write attempts counted from 0, so {0} refuses the first and
        // here only write.
        if (albumFails)
            m_album->failingWrites = {0};
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QList<bool> answers;
        manager().saveToPhoto(nullImage ? QImage() : image, [&answers](bool ok) { answers.append(ok); });
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.first(), success);
        // Told by the app's text toast below the centre, not the component library's.
        QTRY_VERIFY(QNSVP::recentMessages().contains(shown));
        // The component library has its own toast list. The text must be missing there, which
        // shows that the message went out through one channel only.
        QVERIFY(!PZToastPresenter::recentMessages().contains(shown));
        QNSVP::dismissAll();
        // In both failing rows nothing is kept, whether the picture was null or the album refused
        // it.
        QCOMPARE(m_album->written.size(), success ? 1 : 0);
    }

    // (true, 0) once all are saved; (false, 0) once per failed picture and then never (true, 0);
    // (false, 2) for an empty list.
    void savingPicturesByAddress_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("failingWrites");
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("allSaved");
        // Counts the pictures that got as far as the album, so a download that fails or cannot be
        // read as a picture lowers it. A refusal by the album still counts as an attempt and
        // lowers only the written column.
        QTest::addColumn<int>("attempts");
        QTest::addColumn<int>("written");
        QTest::newRow("three saved") << QStringList{"album_red.png", "album_green.png", "album_blue.png"}
                                     << QList<int>{} << 0 << true << 3 << 3;
        QTest::newRow("one missing on the server") << QStringList{"album_red.png", "missing.png", "album_blue.png"}
                                                   << QList<int>{} << 1 << false << 2 << 2;
        // The text file downloads well but is no picture: two addresses, one attempt, one failure.
        QTest::newRow("one that is no picture") << QStringList{"album_red.png", "report.txt"} << QList<int>{} << 1
                                                << false << 1 << 1;
        // Position 1 is the second write. Both pictures reach the album, so 2 attempts leave 1
        // written.
        QTest::newRow("album refuses one") << QStringList{"album_red.png", "album_green.png"} << QList<int>{1} << 1
                                           << false << 2 << 1;
    }
    void savingPicturesByAddress()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, failingWrites);
        QFETCH(int, failures);
        QFETCH(bool, allSaved);
        QFETCH(int, attempts);
        QFETCH(int, written);
        m_album->failingWrites = failingWrites;
        QStringList urls;
        for (const QString &name : names)
            urls.append(picture(name));
        QList<std::pair<bool, quint64>> answers;
        manager().cusSaveToPhotosWithUrl(urls, [&answers](bool ok, quint64 state) { answers.append({ok, state}); });
        // The attempts are awaited first and the answers after them, since the pictures arrive in
        // no fixed order.
        QTRY_COMPARE(m_album->writeAttempts, attempts);
        // One answer per failure, plus a single one when everything was saved: three saved gives 0
        // + 1 = 1, and one missing out of three gives 1 + 0 = 1. Successes beside a failure are
        // not reported.
        QTRY_COMPARE(int(answers.size()), failures + (allSaved ? 1 : 0));
        QCOMPARE(m_album->written.size(), written);
        for (const auto &answer : answers) {
            // The flag is the same for all the answers of a row, because true is never sent once a
            // picture has failed.
            QCOMPARE(answer.first, allSaved);
            QCOMPARE(answer.second, quint64(0));
        }
    }

    void savingAnEmptyListAnswersAtOnce()
    {
        QList<std::pair<bool, quint64>> answers;
        manager().cusSaveToPhotosWithUrl({}, [&answers](bool ok, quint64 state) { answers.append({ok, state}); });
        // Compared without waiting, so the callback has to run inside the call. The state 2 sets
        // an empty list apart from a failed picture, which reports 0.
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first(), std::make_pair(false, quint64(2)));
        QCOMPARE(m_album->writeAttempts, 0);
    }

    // A picture that never arrives ends as a failure once the transfer times out.
    void aPictureThatNeverArrivesFails()
    {
        SandboxGateway::Behaviour slow;
        // The time-out is long enough for the picture that does come, however loaded the
        // machine; the other one never comes within it.
        slow.hold = true; // until the next case
        m_gateway->setBehaviour(QStringLiteral("/download/album_blue.png"), slow);
        manager().setImageFetchTimeoutMs(5000);
        QList<QImage> fetched;
        bool answered = false;
        manager().fetchImagesWithUrls({picture("album_red.png"), picture("album_blue.png")},
                                      [&](const QList<QImage> &images) {
                                          fetched = images;
                                          answered = true;
                                      });
        QTRY_VERIFY(answered);
        // The result keeps one entry per address in the order asked. A picture that did not arrive
        // leaves a null image in its place, so callers can match images to addresses by position.
        QCOMPARE(fetched.size(), 2);
        QVERIFY(!fetched.at(0).isNull());
        QVERIFY(fetched.at(1).isNull());
    }

    // Addresses that are not web addresses are never read.
    void onlyWebAddressesAreFetched()
    {
        QList<QImage> fetched;
        bool answered = false;
        const QString local = QFINDTESTDATA("tst_QNShareManager.cpp");
        manager().fetchImagesWithUrls({QStringLiteral("file://") + local, QStringLiteral("not an address")},
                                      [&](const QList<QImage> &images) {
                                          fetched = images;
                                          answered = true;
                                      });
        QTRY_VERIFY(answered);
        // Refused addresses keep their places as null images too, and the callback still comes.
        QCOMPARE(fetched.size(), 2);
        QVERIFY(fetched.at(0).isNull() && fetched.at(1).isNull());
    }

    void systemShareSheetGetsThePicturesThatArrived()
    {
        manager().shareImageUrls({picture("album_red.png"), picture("missing.png"), picture("album_green.png")},
                                 nullptr);
        QTRY_COMPARE(m_messaging->presented.size(), 1);
        // Three addresses were asked for and one is missing, so the sheet gets 2 pictures. The
        // null image is left out here, unlike in the result of fetchImagesWithUrls().
        QCOMPARE(m_messaging->presented.first().size(), 2);

        // With no sheet to present, the user is told by the general failure toast even though the
        // picture itself can be fetched.
        m_messaging->sheetAvailable = false;
        manager().shareImageUrls({picture("album_red.png")}, nullptr);
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("分享失败")));

        manager().shareImageUrls({}, nullptr);
        // Still the one sheet from the first call: neither the unavailable sheet nor the empty
        // list added another.
        QCOMPARE(m_messaging->presented.size(), 1);
    }
};

QN_TEST_MAIN(tst_QNShareManager)
#include "tst_QNShareManager.moc"
