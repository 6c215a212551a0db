// The e-commerce image helpers against the sandbox gateway's pictures: thumbnail addresses and
// placeholders, downloading and saving to the album with the status the latest caller hears,
// and the skins whose pictures come as addresses.

#include "QNTestMain.h"
#include "ECButtonSkin.h"
#include "ECImageManager.h"
#include "ECImageViewSkin.h"
#include "PZImageView.h"
#include "PZToastPresenter.h"
#include "PhotoAlbum.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNSVP.h"
#include "QNTestEvents.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"
#include "UIImageView_ECExtension.h"
#include "UIImageView_QNExtension.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One answer of the download callback, with image and status kept together so that a row can check
// both.
struct ECImageOutcome
{
    QImage image;
    // 99 is none of the statuses the rows expect (0, 1 and 3), so a value nobody filled in can't
    // pass for a real answer.
    uint status = 99;
};
} // namespace

// Gateway, album and window are set up once and shared by the tests, and the image manager, loader
// and toast helpers are shared instances as well. What one row leaves in them would be seen by the
// next, so init() empties the recorded writes and messages before each row.
class tst_ECImage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the directory is removed: members go in
    // reverse order.
    std::unique_ptr<SandboxGateway> m_gateway;
    // Borrowed. The album itself is handed over to PhotoAlbum in initTestCase(), so this pointer
    // must not be used once cleanupTestCase() has replaced the instance.
    platform::MemoryPhotoAlbum *m_album = nullptr;
    std::unique_ptr<QWidget> m_window;

    // Needs the running gateway for the base address, so it can't be used before initTestCase().
    // The name goes in unescaped: "missing.png" becomes the base address plus
    // "/download/missing.png", the picture the failure rows ask for.
    QString picture(const char *name) const
    {
        return m_gateway->baseUrl() + QStringLiteral("/download/") + QLatin1String(name);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true); // the loader's cache stays out of the user's
        // A failed check in initTestCase() makes QTest skip the test functions, so the tests may
        // use m_gateway without looking.
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The raw pointer has to be taken before the move below, which leaves the local unique_ptr
        // empty.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        // Parent of the views under test. Qt holds back the resize events of a hidden widget, and
        // a child isn't visible before its parent is, so the window must be up before a skin can
        // be expected to lay out and load.
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Pending work is settled first, then the window goes, and the gateway stops last, while
    // nothing on screen depends on it any more.
    void cleanupTestCase()
    {
        QNTestEvents::settle();
        QNSVP::dismissAll();
        m_window.reset();
        platform::PhotoAlbum::setInstance(nullptr);
        m_gateway->stop();
    }

    // QTest calls this before each data row too, not just once per test function.
    void init()
    {
        m_album->written.clear();
        m_album->failingWrites.clear();
        m_album->writeAttempts = 0;
        PZToastPresenter::clearRecentMessages();
        QNTestEvents::settle();
        QNSVP::dismissAll();
        // Cleared after settling and dismissing, so a message that arrives late from the previous
        // row is dropped as well and can't turn up in this row's list.
        QNSVP::clearRecentMessages();
    }

    // The expected form is the address up to its question mark, then "?imageMogr2/thumbnail/",
    // width "x" height, and "/quality/" with the number.
    void thumbnailAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "https://img.example.invalid/a.jpg" << QSizeF(100, 100) << 70
                               << "https://img.example.invalid/a.jpg?imageMogr2/thumbnail/100x100/quality/70";
        // The old query "?x=1&y=2" is replaced as a whole. Nothing of it is joined to the new one.
        QTest::newRow("query dropped") << "https://img.example.invalid/a.jpg?x=1&y=2" << QSizeF(100, 100) << 60
                                       << "https://img.example.invalid/a.jpg?imageMogr2/thumbnail/100x100/quality/60";
        // 80.5 keeps its fraction while 120, also stored as a floating-point number, is written
        // without decimals.
        QTest::newRow("fraction kept") << "https://img.example.invalid/a.jpg" << QSizeF(80.5, 120) << 90
                                       << "https://img.example.invalid/a.jpg?imageMogr2/thumbnail/80.5x120/quality/90";
    }

    void thumbnailAddress()
    {
        QFETCH(QString, url);
        QFETCH(QSizeF, size);
        QFETCH(int, quality);
        QFETCH(QString, expected);
        QCOMPARE(UIImageView_ECExtension::thumbnailURLString(url, size, quality), expected);
    }

    // With a null address the picture is compared straight after the call, so the placeholder has
    // to be set before the call returns. A placeholder given by the caller takes the place of the
    // standard one.
    void thumbnailPlaceholders()
    {
        PZImageView view(m_window.get());
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(&view, QString());
        QCOMPARE(view.image(), QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
        QImage own(5, 5, QImage::Format_ARGB32);
        own.fill(Qt::green);
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(&view, QString(), own);
        QCOMPARE(view.image(), own);
    }

    // Follows one view through three loads: the default form, the form with a completion, and a
    // picture that fails.
    void thumbnailLoads()
    {
        PZImageView view(m_window.get());
        view.resize(100, 100);
        view.show();
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(&view, picture("img_sample.jpg") + "?v=3");
        // The expected address carries 100x100, the size given to the view above, and quality 70,
        // and "?v=3" is gone. Comparing the view's current address shows this without waiting for
        // the transfer.
        QCOMPARE(UIImageView_QNExtension::currentURLString(&view),
                 picture("img_sample.jpg") + QStringLiteral("?imageMogr2/thumbnail/100x100/quality/70"));
        // The event loop hasn't run since the call, so the view must still show the placeholder
        // here.
        const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"));
        QCOMPARE(view.image(), placeholder); // meanwhile
        QTRY_VERIFY_WITH_TIMEOUT(view.image() != placeholder && !view.image().isNull(), QNTestRunner::kPatienceMs);

        // The form with a completion hears the loader's result.
        QImage arrived;
        // Success is reported as an empty text, so a marker is needed to tell "succeeded" from
        // "not called yet".
        QString error = QStringLiteral("none yet");
        UIImageView_ECExtension::ec_setThumbnailWithURLString(&view, picture("img_sample.png"), QImage(),
                                                              [&](const QImage &image, const QString &text) {
                                                                  arrived = image;
                                                                  error = text;
                                                              });
        QTRY_VERIFY_WITH_TIMEOUT(!arrived.isNull(), QNTestRunner::kPatienceMs);
        QCOMPARE(error, QString());
        // The form with a completion asks for quality 60, where the default form above asks for
        // 70.
        QVERIFY(UIImageView_QNExtension::currentURLString(&view).endsWith(QStringLiteral("/quality/60")));

        // The marker is set again because the wait below has to watch the text: arrived still
        // holds the previous picture. That it is null afterwards shows that the failure handed
        // over a null image.
        error = QStringLiteral("none yet");
        UIImageView_ECExtension::ec_setThumbnailWithURLString(&view, picture("missing.png"), QImage(),
                                                              [&](const QImage &image, const QString &text) {
                                                                  arrived = image;
                                                                  error = text;
                                                              });
        QTRY_VERIFY_WITH_TIMEOUT(error != QStringLiteral("none yet"), QNTestRunner::kPatienceMs);
        QVERIFY(arrived.isNull());
        QVERIFY(!error.isEmpty());
        // The caller passed a null placeholder, yet the view ends on the standard one and doesn't
        // keep the earlier picture.
        QCOMPARE(view.image(), placeholder);
    }

    // In these rows 1 means downloaded without saving, 3 downloaded and saved, and 0 failed.
    // withImage is separate from the status because a refused save still delivers the picture.
    void downloadAndSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("albumFails");
        // The values below need their u suffix: QTest checks each value's type against its column,
        // and a plain 1 would be an int.
        QTest::addColumn<uint>("status");
        QTest::addColumn<bool>("withImage");
        QTest::addColumn<QStringList>("shareToasts");
        QTest::newRow("downloaded only") << "img_sample.png" << false << false << 1u << true << QStringList();
        QTest::newRow("saved") << "img_sample.jpg" << true << false << 3u << true << QStringList{"已保存到手机相册"};
        // Status 0 together with an image: the download worked and the album turned the picture
        // down.
        QTest::newRow("album refuses") << "img_thumb.jpg" << true << true << 0u << true << QStringList{"保存失败"};
        QTest::newRow("download fails") << "missing.png" << true << false << 0u << false << QStringList();
        // Without an address the caller is still answered, with 0 and a null image, so it doesn't
        // wait for ever.
        QTest::newRow("no address") << "" << true << false << 0u << false << QStringList();
    }

    void downloadAndSave()
    {
        QFETCH(QString, name);
        QFETCH(bool, save);
        QFETCH(bool, albumFails);
        QFETCH(uint, status);
        QFETCH(bool, withImage);
        QFETCH(QStringList, shareToasts);
        // init() empties this set again, so the refusal stays within its row.
        if (albumFails)
            m_album->failingWrites = {0};
        QList<ECImageOutcome> outcomes;
        // An empty name must become a null address. picture("") would give the bare "/download/"
        // path, which is a request of its own and not the case meant here.
        const QString url = name.isEmpty() ? QString() : picture(name.toLatin1().constData());
        ECImageManager::sharedECImageManager().requestImageWithURL(
            url, save, [&](const QImage &image, uint reported) { outcomes << ECImageOutcome{image, reported}; });
        // The callback writes to a local list by reference, so the row waits for the answer before
        // it goes on.
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, QNTestRunner::kPatienceMs);
        QCOMPARE(outcomes.first().status, status);
        QCOMPARE(!outcomes.first().image.isNull(), withImage);
        // The album gains a picture for status 3 alone; in the refused row the list stays empty.
        QCOMPARE(m_album->written.size(), status == 3 ? 1 : 0);
        // The share manager's outcome as a text-only toast below the centre, then "保存成功".
        QStringList told = shareToasts;
        // The "saved" row thus expects two messages in this order, "已保存到手机相册" and "保存成功", the
        // refused row just "保存失败", and the others none.
        if (status == 3)
            told << QStringLiteral("保存成功");
        // Retried, since the messages may still be on their way when the callback has already run.
        QTRY_COMPARE(QNSVP::recentMessages(), told);
        QVERIFY(PZToastPresenter::recentMessages().isEmpty());
        QNSVP::dismissAll();
    }

    // Overlapping downloads: each caller hears its own result only, never the other's.
    void eachCallerHearsItsOwn()
    {
        QList<QColor> first;
        QList<QColor> second;
        auto &manager = ECImageManager::sharedECImageManager();
        manager.requestImageWithURL(picture("album_red.png"), false,
                                    [&](const QImage &image, uint) { first << image.pixelColor(0, 0); });
        // Goes out before the event loop gets another turn, so both downloads are pending on the
        // one shared manager.
        manager.requestImageWithURL(picture("album_blue.png"), false,
                                    [&](const QImage &image, uint) { second << image.pixelColor(0, 0); });
        // Waits for the sum, so a crossed delivery ends the wait as well and shows up in the
        // lists: a first caller who heard both would hold red and blue.
        QTRY_COMPARE_WITH_TIMEOUT(first.size() + second.size(), 2, QNTestRunner::kPatienceMs);
        // Leaves time for a surplus callback to arrive. Compared at once, the lists could match
        // before a second answer came in.
        QTest::qWait(100);
        QCOMPARE(first, QList<QColor>{QColor(Qt::red)});
        QCOMPARE(second, QList<QColor>{QColor(Qt::blue)});
    }

    // dimage serves the normal state and simage the selected one. Highlighted and disabled get no
    // address here, and they show the picture named by dplaceholder.
    void buttonSkin()
    {
        const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder"));
        ECButtonSkin button(m_window.get());
        // The fields are filled before the first layout. No load is called for below; sizing and
        // showing the button is enough to start it.
        button.dimage = picture("album_green.png");
        button.simage = picture("album_red.png");
        button.dplaceholder = QStringLiteral("qn_public_image_placehoder");
        button.resize(60, 40);
        button.show();
        // Meanwhile the placeholder; an empty address keeps it for good.
        QCOMPARE(button.imageForState(QNControlState::Highlighted), placeholder);
        // The two pictures arrive independently, so each state has its own wait. The colours are
        // checked afterwards to show that neither went to the wrong state.
        QTRY_VERIFY_WITH_TIMEOUT(button.imageForState(QNControlState::Normal) != placeholder, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(button.imageForState(QNControlState::Selected) != placeholder, QNTestRunner::kPatienceMs);
        QCOMPARE(button.imageForState(QNControlState::Normal).pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(button.imageForState(QNControlState::Selected).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(button.imageForState(QNControlState::Highlighted), placeholder);
        QCOMPARE(button.imageForState(QNControlState::Disabled), placeholder);

        // A later layout pass takes the decoded picture at once.
        const int transfers = QNImageLoader::shared()->networkRequestCount();
        // The width changes from 60 to 80 so that Qt really sends a resize event; the same size
        // would send none. Normal must be green with no wait in between, and the unchanged request
        // count shows that nothing was fetched again.
        button.resize(80, 40);
        QCOMPARE(button.imageForState(QNControlState::Normal).pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(QNImageLoader::shared()->networkRequestCount(), transfers);

        // A null address replaces the red picture, already loaded, by the placeholder before the
        // call returns.
        button.skin_url(QString(), QStringLiteral("qn_public_image_placehoder"), QNControlState::Selected);
        QCOMPARE(button.imageForState(QNControlState::Selected), placeholder);
    }

    // The same idea for an image view with a single address: without one, layout leaves the
    // picture alone.
    void imageViewSkin()
    {
        ECImageViewSkin view(m_window.get());
        QImage before(3, 3, QImage::Format_ARGB32);
        before.fill(Qt::black);
        view.setImage(before);
        view.resize(40, 40);
        view.show();
        QCOMPARE(view.image(), before); // no address: unchanged on layout

        view.dimage = picture("album_blue.png");
        view.dplaceholder = QStringLiteral("qn_public_image_placehoder");
        // Another size than 40x40, so that a new layout pass takes up the address set above.
        view.resize(50, 50);
        // The null check comes first because a null image has no pixel at 0, 0 to read.
        QTRY_VERIFY_WITH_TIMEOUT(!view.image().isNull() && view.image().pixelColor(0, 0) == QColor(Qt::blue), QNTestRunner::kPatienceMs);

        view.skin_url(QString(), QStringLiteral("qn_public_image_placehoder"));
        QCOMPARE(view.image(), QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    }
};

// The moc include has to follow the class: with Q_OBJECT in a .cpp file, the generated code needs
// the full definition above it.
QN_TEST_MAIN(tst_ECImage)
#include "tst_ECImage.moc"
