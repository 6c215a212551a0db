// The share manager: the platform's answer told as a toast, the share identity the
// registration uses, cards sent only after a registration, and pictures saved to the album,
// fetched from the sandbox: several answer once, when all have finished; pictures by address to
// the share sheet in list order, the app's own sheet where the platform has none.

#include "QNTestMain.h"
#include "MessagingPlatform.h"
#include "PZAnimationClock.h"
#include "PZPImageShareSheet.h"
#include "PZPShareManager.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "PZPToast.h"
#include "PhotoAlbum.h"
#include "SandboxGateway.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

class tst_PZPShareManager : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;
    std::unique_ptr<QWidget> m_window;
    platform::MemoryMessagingPlatform *m_platform = nullptr;
    platform::MemoryPhotoAlbum *m_album = nullptr;

    QString picture(const QString &name) const { return QStringLiteral("%1/download/%2").arg(m_gateway.baseUrl(), name); }

    QStringList toastTexts() const
    {
        QStringList texts;
        for (PZPToastHud *hud : m_window->findChildren<PZPToastHud *>())
            texts.append(hud->label()->text());
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        // Toasts keep their own time here: the test reads them while they stand.
        PZAnimationClock::setInstant(false);
    }

    void init()
    {
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_platform = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        PZPShareManager::shareManager().shareAppId = QStringLiteral("wxStored");
        PZPShareManager::shareManager().universalLink = QStringLiteral("https://stored.example/link/");
    }
    void cleanup()
    {
        m_window.reset();
        QTRY_VERIFY(!visibleSheet());
    }

    static PZPImageShareSheet *visibleSheet()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (PZPImageShareSheet *sheet : top->findChildren<PZPImageShareSheet *>())
                if (sheet->isVisible())
                    return sheet;
        return nullptr;
    }
    static QColor colourOf(const QImage &image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

    // A picture's data goes unchanged up to 10,485,760 bytes; one byte more is recompressed to fit.
    void imageDataAtTheSizeLimit()
    {
        QImage noise(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + 3 * y) % 256));
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, "PNG"));
        // Bytes after the picture's end do not change the picture but count towards the size.
        QByteArray atLimit = png + QByteArray(10485760 - png.size(), '\0');
        QCOMPARE(atLimit.size(), 10485760);
        QCOMPARE(PZPShareManager::imageMessageData(atLimit), atLimit);
        const QByteArray sent = PZPShareManager::imageMessageData(atLimit + '\0');
        QVERIFY(!sent.isEmpty());
        QVERIFY(sent.size() <= 10485760);
        QCOMPARE(QImage::fromData(sent).size(), QSize(64, 64));
    }

    void resultTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("done") << 0 << "" << "分享成功";
        QTest::newRow("cancelled") << -2 << "" << "已取消分享";
        QTest::newRow("failed with a reason") << -3 << "发送失败" << "发送失败";
        QTest::newRow("failed without one") << -1 << "" << "分享失败";
    }
    void resultTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(QString, text);
        m_platform->nextResponse = {code, error, platform::MessagingResponse::Kind::SendMessage, 0, QString()};
        PZPShareManager::shareManager().shareLinkURL(QStringLiteral("https://example.invalid/a"), QStringLiteral("标题"),
                                                     QStringLiteral("描述"), QImage(), 0);
        QCOMPARE(m_platform->sentLinks.size(), 1);
        QTRY_COMPARE(toastTexts(), QStringList{text});
    }

    void otherAnswersTellNothing()
    {
        PZPShareManager::shareManager().onResp({0, QString(), platform::MessagingResponse::Kind::LaunchMiniProgram, 0, QString()});
        QVERIFY(toastTexts().isEmpty());
    }

    void registrationIdentity_data()
    {
        QTest::addColumn<QString>("appId");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("usedId");
        QTest::addColumn<QString>("usedLink");
        QTest::newRow("both given") << "wxGiven" << "https://given.example/" << "wxGiven" << "https://given.example/";
        QTest::newRow("no link: both stored") << "wxGiven" << "" << "wxStored" << "https://stored.example/link/";
        QTest::newRow("no identity: both stored") << "" << "https://given.example/" << "wxStored" << "https://stored.example/link/";
    }
    void registrationIdentity()
    {
        QFETCH(QString, appId);
        QFETCH(QString, link);
        QFETCH(QString, usedId);
        QFETCH(QString, usedLink);
        QVERIFY(PZPShareManager::shareManager().registerApp(appId, link));
        QCOMPARE(m_platform->registeredAppIds.last(), usedId);
        QCOMPARE(m_platform->registeredLinks.last(), usedLink);
    }

    void cardOnlyAfterRegistration_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("registered") << true;
        QTest::newRow("refused") << false;
    }
    void cardOnlyAfterRegistration()
    {
        QFETCH(bool, accepted);
        m_platform->acceptsRegistration = accepted;
        QImage large(1600, 1200, QImage::Format_RGB32);
        large.fill(Qt::blue);
        PZPShareManager::shareManager().shareMiniProgramwebPageUrl(QStringLiteral("https://example.invalid/"), QStringLiteral("gh_1"),
                                                                   QStringLiteral("pages/index"), QStringLiteral("标题"),
                                                                   QStringLiteral("描述"), large, QString(), QString());
        QCOMPARE(m_platform->sentMiniPrograms.size(), accepted ? 1 : 0);
        if (accepted) {
            QVERIFY(m_platform->sentMiniPrograms.first().hdImageData.size() <= 100000);
            QCOMPARE(m_platform->sentMiniPrograms.first().scene, 0);
        }
    }

    void savingOnePicture_data()
    {
        QTest::addColumn<bool>("hasImage");
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("toast");
        QTest::newRow("saved") << true << false << true << "已保存到手机相册";
        QTest::newRow("no picture") << false << false << false << "保存失败";
        QTest::newRow("album refused") << true << true << false << "保存失败";
    }
    void savingOnePicture()
    {
        QFETCH(bool, hasImage);
        QFETCH(bool, writeFails);
        QFETCH(bool, saved);
        QFETCH(QString, toast);
        if (writeFails)
            m_album->failingWrites = {0};
        QImage image;
        if (hasImage) {
            image = QImage(20, 20, QImage::Format_RGB32);
            image.fill(Qt::green);
        }
        QList<bool> answers;
        PZPShareManager::shareManager().saveToPhoto(image, [&](bool success) { answers.append(success); });
        QCOMPARE(answers, QList<bool>{saved});
        QTRY_COMPARE(toastTexts(), QStringList{toast});
    }

    // Several pictures answer once, after the last one finished: true only when each was saved.
    void savingPicturesByAddress_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("failingWrites");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("written");
        QTest::newRow("all saved") << QStringList{"album_red.png", "album_blue.png"} << QList<int>{} << true << 2;
        QTest::newRow("one missing") << QStringList{"album_red.png", "no_such_picture.png", "album_green.png"} << QList<int>{}
                                     << false << 2;
        QTest::newRow("one write refused") << QStringList{"album_red.png", "album_blue.png"} << QList<int>{1} << false << 1;
        QTest::newRow("none given") << QStringList{} << QList<int>{} << false << 0;
    }
    void savingPicturesByAddress()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, failingWrites);
        QFETCH(bool, saved);
        QFETCH(int, written);
        m_album->failingWrites = failingWrites;
        QStringList urls;
        for (const QString &name : names)
            urls.append(picture(name));
        QList<bool> answers;
        PZPShareManager::shareManager().saveToPhotosWithUrl(urls, [&](bool success) { answers.append(success); });
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(answers.first(), saved);
        QCOMPARE(m_album->written.size(), written);
        // No toast for pictures saved by address.
        QVERIFY(toastTexts().isEmpty());
    }

    // Pictures by address reach the sheet in list order; those that do not arrive or decode,
    // and addresses other than http(s), are left out; all failing still presents a sheet.
    void shareSheetPictures_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::newRow("all arrive") << QStringList{"album_red.png", "album_blue.png", "album_green.png"}
                                    << QList<QColor>{Qt::red, Qt::blue, Qt::green};
        QTest::newRow("one missing") << QStringList{"album_blue.png", "no_such_picture.png", "album_red.png"}
                                     << QList<QColor>{Qt::blue, Qt::red};
        QTest::newRow("a local file") << QStringList{"file:///etc/hosts", "album_green.png"} << QList<QColor>{Qt::green};
        QTest::newRow("none decode") << QStringList{"no_such_picture.png", "missing_too.png"} << QList<QColor>{};
    }
    void shareSheetPictures()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QList<QColor>, colours);
        QStringList urls;
        for (const QString &address : addresses)
            urls.append(address.contains(QLatin1Char(':')) ? address : picture(address));
        PZPShareManager::shareManager().shareImageUrls(urls, m_window.get());
        QTRY_COMPARE(m_platform->presented.size(), 1);
        QList<QColor> shown;
        for (const QImage &image : m_platform->presented.first())
            shown.append(colourOf(image));
        QCOMPARE(shown, colours);
    }

    void shareSheetWithoutPicturesDoesNothing()
    {
        PZPShareManager::shareManager().shareImageUrls({}, m_window.get());
        QVERIFY(m_platform->presented.isEmpty());
        QVERIFY(!visibleSheet());
    }

    // Where the platform has no sheet the app's own comes up with the pictures; its targets
    // save them all to the album or copy the first, and the sheet goes.
    void appShareSheet_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("written");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("toast");
        QTest::newRow("save") << "保存图片" << 2 << false << "已保存到手机相册";
        QTest::newRow("copy") << "复制图片" << 0 << true << "已复制";
    }
    void appShareSheet()
    {
        QFETCH(QString, target);
        QFETCH(int, written);
        QFETCH(bool, copied);
        QFETCH(QString, toast);
        m_platform->sheetAvailable = false;
        QGuiApplication::clipboard()->clear();
        PZPShareManager::shareManager().shareImageUrls({picture(QStringLiteral("album_red.png")), picture(QStringLiteral("album_blue.png"))},
                                                       m_window.get());
        PZPImageShareSheet *sheet = nullptr;
        QTRY_VERIFY((sheet = visibleSheet()));
        QCOMPARE(sheet->images().size(), 2);
        QCOMPARE(sheet->thumbnails().size(), 2);
        QCOMPARE(colourOf(sheet->images().first()), QColor(Qt::red));
        QPushButton *button = nullptr;
        const QList<QNShareItemModel> items = sheet->shownItems();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).title == target)
                button = sheet->shareBGView()->itemViews().value(i)->itemButton();
        QVERIFY(button);
        QN_TAP(button);
        QTRY_VERIFY(!visibleSheet());
        QCOMPARE(m_album->written.size(), written);
        QCOMPARE(!QGuiApplication::clipboard()->image().isNull(), copied);
        if (copied)
            QCOMPARE(colourOf(QGuiApplication::clipboard()->image()), QColor(Qt::red));
        QVERIFY(m_platform->presented.isEmpty());
        QTRY_COMPARE(toastTexts(), QStringList{toast});
    }
};

QN_TEST_MAIN(tst_PZPShareManager)
#include "tst_PZPShareManager.moc"
