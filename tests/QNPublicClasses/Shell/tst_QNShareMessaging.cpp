// The share manager's messaging-platform half against the platform double: registration and
// returning addresses, image messages and their size limits, mini-program cards, opening the
// messaging app, mini-program launches and their answers, and thumbnails taken from the image
// loader's caches (pictures served by the sandbox gateway).

#include "QNTestMain.h"
#include "MessagingPlatform.h"
#include "PZToastPresenter.h"
#include "QNConfig.h"
#include "QNImageLoader.h"
#include "QNShareManager.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "UIImage_QNExtension.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Noise defeats JPEG, so only a length limit keeps its encoding small.
QImage shareMessagingNoise(const QSize &size)
{
    // The values depend on the coordinates alone, so equal sizes give equal pictures and a test
    // can compare the result pixel by pixel. Pixel (1, 0), for example, is red 7919 % 256 = 239,
    // green 0 and blue 1, while (0, 1) starts with red 104729 % 256 = 25.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y * 31) % 256, (x + y * 13) % 256));
    return image;
}

// PNG is lossless, so the bytes decode to exactly the pixels that went in. The buffer writes
// through a pointer to the array, which therefore has to be declared first and outlive it.
QByteArray shareMessagingPng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

// QtTest runs the private slots in order, with init() before each case and each data row. Members
// are destroyed in reverse order, so the gateway goes before the temporary directory it was
// started with.
class tst_QNShareMessaging : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    // Not owned: init() hands the double to MessagingPlatform and keeps only this address for
    // setting answers and reading what was recorded. It must not be used once another instance has
    // been set.
    platform::MemoryMessagingPlatform *m_messaging = nullptr;

    QNShareManager &manager() { return QNShareManager::sharedQNShareManager(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        // A failed check returns from this function at once, so the configuration below is only
        // touched when the gateway exists.
        QVERIFY(m_gateway);
        // The test environment has a messaging app id and universal link (development has none).
        QNConfig::sharedQNConfig().configServer(0);
        // The link tests compare against this value. Were it empty, a manager that passed an empty
        // link straight through would satisfy the "empty" row without replacing anything.
        QVERIFY(!QNConfig::sharedQNConfig().wxUniversalLink().isEmpty());
    }

    // The manager, the platform instance and the configuration are shared by the whole process, so
    // each is put back here, including the environment chosen by configServer(0).
    void cleanupTestCase()
    {
        platform::MessagingPlatform::setInstance(nullptr);
        manager().resetForTesting();
        QNConfig::reloadForTesting();
    }

    void init()
    {
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        // The address has to be taken before the move below, which leaves the local pointer empty.
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
        // Answers still queued from the case before land before this one starts.
        QCoreApplication::processEvents();
        // The reset follows the event pass so that anything a late answer changed in the manager
        // is cleared too. Emptying the toast history last lets a case assert that no message was
        // shown.
        manager().resetForTesting();
        PZToastPresenter::clearRecentMessages();
    }

    // A null-like or empty universal link is replaced by the environment's; the platform's
    // answer is returned.
    void registrationUsesTheConfiguredLinkWhenNoneIsGiven_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("given") << QStringLiteral("https://links.example.invalid/app/") << false << true;
        QTest::newRow("empty") << QString() << true << true;
        QTest::newRow("null") << QStringLiteral("null") << true << true;
        // This row combines a replaced link with a refusal: the configured link is still what gets
        // registered, and the platform's false still comes back as the result.
        QTest::newRow("(null)") << QStringLiteral("(null)") << true << false;
        QTest::newRow("<null>") << QStringLiteral("<null>") << true << true;
    }
    void registrationUsesTheConfiguredLinkWhenNoneIsGiven()
    {
        QFETCH(QString, link);
        QFETCH(bool, configured);
        QFETCH(bool, accepted);
        m_messaging->acceptsRegistration = accepted;
        QCOMPARE(manager().registerApp(QStringLiteral("wx0123456789abcdef"), link), accepted);
        QCOMPARE(m_messaging->registeredAppIds, QStringList{QStringLiteral("wx0123456789abcdef")});
        // value(0) gives an empty string when nothing was registered, so a missing call shows up
        // as a failed comparison and not as an out-of-range access.
        QCOMPARE(m_messaging->registeredLinks.value(0),
                 configured ? QNConfig::sharedQNConfig().wxUniversalLink() : link);
    }

    void returningAddressesGoToThePlatform()
    {
        const QUrl back(QStringLiteral("wx0123456789abcdef://pay/?returnKey=1"));
        QVERIFY(manager().handleOpenUrl(back));
        QVERIFY(manager().handleOpenUniversalLink(QUrl(QStringLiteral("https://links.example.invalid/app/x"))));
        QCOMPARE(m_messaging->handledUrls.size(), 2);
        QCOMPARE(m_messaging->handledUrls.first(), back);
        // With the same address as before, only the platform's answer differs, which shows that
        // the manager passes that answer on and does not judge the address itself.
        m_messaging->takesUrls = false;
        QVERIFY(!manager().handleOpenUrl(back));

        // This replaces the double, so m_messaging is off limits for the rest of the case; init()
        // installs a fresh one for the next.
        platform::MessagingPlatform::setInstance(platform::makeDesktopMessagingPlatform());
        QVERIFY(!manager().handleOpenUrl(back));
    }

    // Image data goes unchanged up to 10,485,760 bytes; one byte more is compressed first.
    void imageDataAtTheSizeLimit()
    {
        const QByteArray png = shareMessagingPng(shareMessagingNoise(QSize(64, 64)));
        // Bytes after the picture's end do not change the picture but count towards the size.
        QByteArray atLimit = png;
        // The padding is computed from the encoded length to land exactly on the limit: a PNG of
        // 12,000 bytes would get 10,473,760 zeros. The count-and-fill constructor is needed
        // because a plain C string would end at its first zero.
        atLimit.append(QByteArray(10485760 - png.size(), '\0'));
        QCOMPARE(atLimit.size(), 10485760);
        // The comparison covers every byte, padding included. A picture that had been decoded and
        // encoded again would lose the zeros and fail here.
        QCOMPARE(QNShareManager::imageMessageData(atLimit), atLimit);

        QByteArray over = atLimit;
        // One more zero makes 10,485,761 bytes, the smallest size that has to be compressed.
        over.append('\0');
        const QByteArray sent = QNShareManager::imageMessageData(over);
        QVERIFY(sent.size() < 10485760);
        QVERIFY(!sent.isEmpty());
        // Undecodable data would give a null picture of size 0 by 0, so this one comparison checks
        // both that the result is readable and that its dimensions were kept.
        QCOMPARE(QImage::fromData(sent, "JPEG").size(), QSize(64, 64));
    }

    // The thumbnail keeps its size and goes as a JPEG encoding below 32,000 bytes.
    void imageMessageCarriesItsPartsAndAThumbnail_data()
    {
        QTest::addColumn<int>("scene");
        QTest::newRow("chat") << 0;
        QTest::newRow("moments") << 1;
    }
    void imageMessageCarriesItsPartsAndAThumbnail()
    {
        QFETCH(int, scene);
        // The picture and the thumbnail differ in size, 40 by 30 against 160 by 120, so swapping
        // the two arguments inside the manager would be noticed.
        const QImage image = shareMessagingNoise(QSize(40, 30));
        manager().shareImage(image, shareMessagingNoise(QSize(160, 120)), QStringLiteral("海报"),
                             QStringLiteral("长按识别"), quint64(scene));
        QCOMPARE(m_messaging->sentImages.size(), 1);
        const platform::MessagingImageMessage sent = m_messaging->sentImages.first();
        QCOMPARE(sent.scene, scene);
        QCOMPARE(sent.title, QStringLiteral("海报"));
        QCOMPARE(sent.description, QStringLiteral("长按识别"));
        // QImage equality also compares the pixel format, and the decoder may choose a different
        // one, hence the conversion. Exact equality also means that a picture this small must not
        // pass through a lossy encoding.
        QCOMPARE(QImage::fromData(sent.imageData).convertToFormat(QImage::Format_RGB32), image);
        // At 24 bits a pixel the thumbnail holds 160 * 120 * 3 = 57,600 bytes of noise, well above
        // the limit, so the encoder has real work to do.
        QVERIFY(sent.thumbData.size() < 32000);
        QCOMPARE(QImage::fromData(sent.thumbData, "JPEG").size(), QSize(160, 120));
        // The macro keeps the event loop turning while it waits, so a toast raised by a queued
        // answer is still caught.
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("分享成功")));
    }

    // An app id of fewer than 5 characters is refused with a toast that shows it; from 5 on
    // the app registers under it and the card goes to a chat.
    void miniProgramCardNeedsAnAppIdOfFiveCharacters_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<bool>("sent");
        // The rows sit on either side of the boundary: "wx12" has 4 characters and is refused,
        // "wx123" has 5 and is accepted.
        QTest::newRow("4") << QStringLiteral("wx12") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("5") << QStringLiteral("wx123") << true;
    }
    void miniProgramCardNeedsAnAppIdOfFiveCharacters()
    {
        QFETCH(QString, appId);
        QFETCH(bool, sent);
        manager().shareMiniProgramwebPageUrl(QStringLiteral("https://shop.example.invalid/h5"),
                                             QStringLiteral("gh_0123456789ab"), QStringLiteral("pages/goods?id=7"),
                                             QStringLiteral("好物推荐"), QStringLiteral("快来看看"),
                                             shareMessagingNoise(QSize(500, 400)), appId);
        QCOMPARE(m_messaging->sentMiniPrograms.size(), sent ? 1 : 0);
        if (!sent) {
            QVERIFY(QNTestToast::appears(QStringLiteral("请检查微信分享注册ID\n当前为:") + appId));
            // The length check has to come before registration: a refused id must never reach the
            // platform.
            QVERIFY(m_messaging->registeredAppIds.isEmpty());
            return;
        }
        QCOMPARE(m_messaging->registeredAppIds, QStringList{appId});
        // The call gave no link, so registration falls back to the configured one, as registerApp
        // does for an empty link.
        QCOMPARE(m_messaging->registeredLinks.value(0), QNConfig::sharedQNConfig().wxUniversalLink());
        const platform::MessagingMiniProgramMessage card = m_messaging->sentMiniPrograms.first();
        QCOMPARE(card.webPageUrl, QStringLiteral("https://shop.example.invalid/h5"));
        QCOMPARE(card.userName, QStringLiteral("gh_0123456789ab"));
        QCOMPARE(card.path, QStringLiteral("pages/goods?id=7"));
        QCOMPARE(card.title, QStringLiteral("好物推荐"));
        QCOMPARE(card.description, QStringLiteral("快来看看"));
        QCOMPARE(card.scene, 0);
        QCOMPARE(card.miniProgramType, 0);
        QVERIFY(!card.withShareTicket);
        // The noise takes 500 * 400 * 3 = 600,000 bytes at 24 bits a pixel, six times the limit.
        // Unlike the thumbnail of an image message, the card's picture is only required to decode;
        // its dimensions are not checked.
        QVERIFY(card.hdImageData.size() < 100000);
        QVERIFY(!QImage::fromData(card.hdImageData, "JPEG").isNull());
    }

    void miniProgramCardStopsWhenRegistrationIsRefused()
    {
        m_messaging->acceptsRegistration = false;
        manager().shareMiniProgramwebPageUrl(QString(), QStringLiteral("gh_1"), QString(), QStringLiteral("t"),
                                             QString(), QImage(), QStringLiteral("wx0123456789abcdef"),
                                             QStringLiteral("https://links.example.invalid/other/"));
        // The id has 18 characters and passes the length rule, so registration is attempted. The
        // double records the attempt even though it refuses it, and the link given by the caller
        // is used in place of the configured one.
        QCOMPARE(m_messaging->registeredLinks, QStringList{QStringLiteral("https://links.example.invalid/other/")});
        QVERIFY(m_messaging->sentMiniPrograms.isEmpty());
        QVERIFY(QNTestToast::appears(QStringLiteral("分享失败")));
    }

    void openingTheMessagingApp()
    {
        manager().openWechat();
        QCOMPARE(m_messaging->openedUrls, QList<QUrl>{QUrl(QStringLiteral("weixin://"))});
        m_messaging->installed = false;
        manager().openWechat();
        // The count stays at 1: without the messaging app the second call opens no address at all.
        QCOMPARE(m_messaging->openedUrls.size(), 1);
    }

    // The launch request carries the caller's values unchanged; the answer reaches the finish
    // callback as JSON with errCode, errStr, type and extMsg.
    void launchAnswerReachesTheFinishCallback()
    {
        // The answer has to be prepared before the launch, because the double replies to the
        // launch with whatever is set here.
        m_messaging->nextLaunchResponse.errCode = -2;
        m_messaging->nextLaunchResponse.errStr = QStringLiteral("用户取消");
        m_messaging->nextLaunchResponse.type = 2;
        m_messaging->nextLaunchResponse.extMsg = QStringLiteral("{\"paid\":1}");
        // The callback holds this list by reference and the manager keeps the callback after the
        // first answer, so every answer has to arrive before this function returns.
        QStringList answers;
        manager().openMiniProgramWithUserName(QStringLiteral("gh_abc"), QStringLiteral("pages/pay"), 2,
                                              QStringLiteral("ext"), QVariantMap{{QStringLiteral("k"), 1}},
                                              [&](const QString &answer) { answers << answer; });
        // The request is recorded during the call itself and can be checked at once; the answer
        // comes later through the event loop, which is why its check further down polls.
        QCOMPARE(m_messaging->launches.size(), 1);
        const platform::MessagingLaunchRequest request = m_messaging->launches.first();
        QCOMPARE(request.userName, QStringLiteral("gh_abc"));
        QCOMPARE(request.path, QStringLiteral("pages/pay"));
        QCOMPARE(request.miniProgramType, 2);
        QCOMPARE(request.extMsg, QStringLiteral("ext"));
        QCOMPARE(request.extDic.value(QStringLiteral("k")).toInt(), 1);
        QTRY_COMPARE(answers.size(), 1);
        const QJsonObject answer = QJsonDocument::fromJson(answers.first().toUtf8()).object();
        QCOMPARE(answer.value(QStringLiteral("errCode")).toInt(), -2);
        QCOMPARE(answer.value(QStringLiteral("errStr")).toString(), QStringLiteral("用户取消"));
        QCOMPARE(answer.value(QStringLiteral("type")).toInt(), 2);
        // extMsg is itself JSON but has to stay a string inside the answer. Had it been embedded
        // as an object, toString() would return an empty string.
        QCOMPARE(answer.value(QStringLiteral("extMsg")).toString(), QStringLiteral("{\"paid\":1}"));
        // Even a negative errCode raises no toast here; the launch's outcome is reported to the
        // callback alone.
        QVERIFY(PZToastPresenter::recentMessages().isEmpty());

        // The slot keeps its callback: a later answer reaches it again.
        platform::MessagingResponse again;
        again.kind = platform::MessagingResponse::Kind::LaunchMiniProgram;
        // onResp() runs the callback before it returns, so the count can be compared without
        // waiting.
        manager().onResp(again);
        QCOMPARE(answers.size(), 2);
    }

    void launchAnswerWithoutACallbackIsDropped()
    {
        platform::MessagingResponse early;
        early.kind = platform::MessagingResponse::Kind::LaunchMiniProgram;
        manager().onResp(early); // before any launch

        int called = 0;
        manager().openMiniProgramWithUserName(QStringLiteral("gh_a"), QString(), 0, QString(), {},
                                              [&](const QString &) { ++called; });
        // The first answer must be in before the next launch empties the slot; otherwise it would
        // find no callback and the count would stay at 0.
        QTRY_COMPARE(called, 1);
        // A launch without a callback empties the slot: its answer goes nowhere.
        manager().openMiniProgramWithUserName(QStringLiteral("gh_b"), QString(), 0, QString(), {}, nullptr);
        QCOMPARE(m_messaging->launches.size(), 2);
        manager().onResp(early);
        // This delivers the second launch's own queued answer as well, so the count covers both
        // that one and the answer passed in directly.
        QCoreApplication::processEvents();
        QCOMPARE(called, 1);

        platform::MessagingResponse other;
        other.kind = platform::MessagingResponse::Kind::Other;
        // A failure code on an answer of another kind must neither run a callback nor show a
        // toast.
        other.errCode = -1;
        manager().onResp(other);
        QVERIFY(PZToastPresenter::recentMessages().isEmpty());
    }

    void launchUnderAnotherAppIdNeedsItsRegistration_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }
    void launchUnderAnotherAppIdNeedsItsRegistration()
    {
        QFETCH(bool, accepted);
        m_messaging->acceptsRegistration = accepted;
        manager().openMiniProgramWithUserName(QStringLiteral("gh_c"), QStringLiteral("p"), 0, QString(), {},
                                              QStringLiteral("wxfedcba9876543210"), [](const QString &) {});
        QCOMPARE(m_messaging->registeredAppIds, QStringList{QStringLiteral("wxfedcba9876543210")});
        QCOMPARE(m_messaging->registeredLinks.value(0), QNConfig::sharedQNConfig().wxUniversalLink());
        // A refused registration stops the launch before any request is made, although the attempt
        // itself is recorded in both rows.
        QCOMPARE(m_messaging->launches.size(), accepted ? 1 : 0);
        // The refused row polls until the toast appears, while the accepted row expects none and
        // passes as soon as none is found.
        QTRY_COMPARE(QNTestToast::shown(QStringLiteral("打开小程序失败")), !accepted);
    }

    // A picture the loader fetched is found by its address in memory and, once the memory is
    // cleared, on disk; an empty key or an unknown address yields nothing.
    void thumbnailsFromTheLoadersCaches()
    {
        QVERIFY(UIImage_QNExtension::qn_getImageFromMemoryForKey(QString()).isNull());
        const QString address = m_gateway->baseUrl() + QStringLiteral("/download/album_red.png");
        // Both caches are emptied so that a picture left from earlier cannot answer the lookup;
        // the null result that follows proves the starting point.
        QNImageLoader::shared()->clearMemoryCache();
        QNImageLoader::shared()->clearDiskCache();
        QVERIFY(UIImage_QNExtension::qn_getImageFromMemoryForKey(address).isNull());
        bool loaded = false;
        // The callback writes to a local variable, so the wait below must see it run before the
        // function goes on. A failed load delivers a null picture, leaves the flag false and ends
        // in a timeout.
        QNImageLoader::shared()->load(QUrl(address), this, [&](const QImage &image, const QString &) {
            loaded = !image.isNull();
        });
        QTRY_VERIFY(loaded);
        const QImage fromMemory = UIImage_QNExtension::qn_getImageFromMemoryForKey(address);
        QVERIFY(!fromMemory.isNull());
        QNImageLoader::shared()->clearMemoryCache();
        // With the memory just cleared, a hit here has to come from disk, despite the method's
        // name.
        QCOMPARE(UIImage_QNExtension::qn_getImageFromMemoryForKey(address).size(), fromMemory.size());
    }
};

// The test class is declared in this source and not in a header, so its generated meta-object code
// has to be included after it.
QN_TEST_MAIN(tst_QNShareMessaging)
#include "tst_QNShareMessaging.moc"
