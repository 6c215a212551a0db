// The mini-app's small APIs run through the dispatch as a page's call would: a Base64 image
// saved to the album (with or without its data-URL prefix, nothing saved for empty text, a
// failed save for bytes that are no picture or a refusing album), the progress HUD shown once
// however often it is asked for and taken away by one hide, the page's opening parameters and
// the user and device data with their fixed keys.

#include "PZAnimationClock.h"
#include "PZLoadingView.h"
#include "QNTestInput.h"
#include "QNButton.h"
#include "PZFileManager.h"
#include "PZMiniAppApis.h"
#include "PZMiniAppDispatch.h"
#include "PZMiniAppGlobal.h"
#include "PZPageViewController.h"
#include "PhotoAlbum.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestMain.h"

#include <QBuffer>
#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Held through a shared_ptr that the completion handler copies, so an answer arriving after its
// test has returned still writes to living memory. The count shows repeated answers, which the
// flag alone would hide; value keeps the latest one.
struct Answer
{
    bool answered = false;
    int count = 0;
    QVariant value;
};

// Encodes a plain blue picture in memory, so the rows need no image file. The size is the
// caller's, which lets saveImage2Album recognise the picture in the album by its dimensions.
QString pngBase64(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// For answers that arrive as JSON text. Anything that does not parse to an object gives an empty
// one, so later lookups find undefined values rather than failing here.
QJsonObject objectOf(const QVariant &answer)
{
    return QJsonDocument::fromJson(answer.toString().toUtf8()).object();
}
} // namespace

// Each test opens a page, sends a call through the dispatch with an Answer to fill, and then
// checks both the answer and the page, album or bar it should have changed. The SDK's global
// object and the album instance are shared by the whole process, so init() resets the parts that
// the tests write.
class tst_PZMiniAppOtherApis : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // Not owned: the PhotoAlbum instance owns the album. The pointer is good from init() until the
    // next setInstance call, so no test may keep it longer.
    platform::MemoryPhotoAlbum *m_album = nullptr;

    // Runs `api` as the page's call with `vue` as its parameters; the answer fills *answer.
    bool call(const QString &api, const QVariantMap &vue, QObject *page, const std::shared_ptr<Answer> &answer)
    {
        // The parameters travel as compact JSON text, the form a page sends, so the dispatch's own
        // parsing is part of every test; an empty map is sent as "{}". The page goes along as a
        // QObject pointer under "controller".
        QVariantMap params{{QStringLiteral("paramsString"),
                            QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(vue)).toJson(QJsonDocument::Compact))},
                           {QStringLiteral("controller"), QVariant::fromValue<QObject *>(page)}};
        // The result says whether the dispatch ran an API, not whether it has answered. Some calls
        // answer before this returns and others later, so callers check the Answer separately.
        return PZMiniAppDispatch::didRecieveHybridApiWithApi(api, params, page, [answer](const QVariant &value, const QVariant &) {
            answer->answered = true;
            ++answer->count;
            answer->value = value;
        });
    }

    // The page goes onto the harness's navigation stack and is not deleted by the tests. The bar
    // and title checks need it there, since they read the navigation controller's state.
    PZPageViewController *openPage()
    {
        auto *page = new PZPageViewController;
        m_harness.push(page);
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(m_dir));
        PZMiniAppApis::registerAll();
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // Taken before the move below, which leaves the unique_ptr empty.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        // pushAnyPage and userInfoFixedKeys fill these maps; without clearing, one row's values
        // would show up in the next row's answer.
        PZMiniAppGlobal::sharedPZMiniAppGlobal().businessParams.clear();
        PZMiniAppGlobal::sharedPZMiniAppGlobal().userData.clear();
    }
    void cleanupTestCase()
    {
        platform::PhotoAlbum::setInstance(nullptr);
        m_harness.finish();
    }

    void saveImage2Album_data()
    {
        QTest::addColumn<QVariant>("base64Image");
        QTest::addColumn<bool>("albumRefuses");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("saved");
        // The 30 × 20 size is checked again on the saved picture. It is not square, so swapped
        // sides would show.
        const QString png = pngBase64(QSize(30, 20));
        QTest::newRow("bare Base64") << QVariant(png) << false << "{\"success\":true}" << 1;
        QTest::newRow("data-URL prefix") << QVariant(QStringLiteral("data:image/png;base64,") + png) << false
                                         << "{\"success\":true}" << 1;
        // Carriage return, line feed and a space are put in after the 16th character; the decoding
        // has to skip them and still yield the whole picture.
        QTest::newRow("line breaks inside") << QVariant(png.left(16) + QStringLiteral("\r\n ") + png.mid(16)) << false
                                            << "{\"success\":true}" << 1;
        // Nothing to save is answered with an empty object, distinct from the success:false of a
        // save that was tried and failed.
        QTest::newRow("empty text") << QVariant(QString()) << false << "{}" << 0;
        QTest::newRow("absent") << QVariant() << false << "{}" << 0;
        // Once the prefix is cut off nothing is left, so this counts as empty text and not as a
        // broken picture.
        QTest::newRow("prefix only") << QVariant(QStringLiteral("data:image/png;base64,")) << false << "{}" << 0;
        // The Base64 itself is valid here; it is the decoded bytes that form no image.
        QTest::newRow("not a picture") << QVariant(QString::fromLatin1(QByteArray("plain words").toBase64())) << false
                                       << "{\"success\":false}" << 0;
        QTest::newRow("album refuses") << QVariant(png) << true << "{\"success\":false}" << 0;
    }
    void saveImage2Album()
    {
        QFETCH(QVariant, base64Image);
        QFETCH(bool, albumRefuses);
        QFETCH(QString, expected);
        QFETCH(int, saved);
        // The set holds write numbers counted from 0, so the single write this row makes is the
        // one refused.
        if (albumRefuses)
            m_album->failingWrites = {0};
        PZPageViewController *page = openPage();
        QVariantMap vue;
        // An invalid QVariant leaves the key out altogether, while the "empty text" row is a valid
        // QVariant and sends the key with an empty string. Both must give the same answer.
        if (base64Image.isValid())
            vue.insert(QStringLiteral("base64Image"), base64Image);
        auto answer = std::make_shared<Answer>();
        QVERIFY(call(QStringLiteral("saveImage2Album"), vue, page, answer));
        QTRY_VERIFY(answer->answered);
        // Compared as parsed documents, so key order and spacing in the answer's text do not
        // matter.
        QCOMPARE(QJsonDocument::fromJson(answer->value.toString().toUtf8()),
                 QJsonDocument::fromJson(expected.toUtf8()));
        QCOMPARE(m_album->written.size(), saved);
        if (saved)
            QCOMPARE(m_album->written.first().size(), QSize(30, 20));
        // Answered once, and no second answer follows later.
        QCoreApplication::processEvents();
        // The events processed just above give a queued second answer the chance to arrive before
        // the count is read.
        QCOMPARE(answer->count, 1);
    }

    // Two shows leave one HUD; one hide takes it away, also the page's own loading HUD; a hide
    // without a HUD only completes. Each answers with no value.
    void progressBar()
    {
        PZPageViewController *page = openPage();
        // Starts from a page without any HUD, whatever opening it may have shown; otherwise the
        // counts below could include one that no call asked for.
        page->hideLoading();
        QTRY_VERIFY(!page->isLoadingShown() && !PZLoadingView::isShowing());
        // Counts the HUDs that are direct children of the page and not marked pz_removed. A HUD
        // already taken away can remain a child for a while, so counting children alone would give
        // too many.
        const auto huds = [page] {
            int count = 0;
            for (PZLoadingView *hud : page->findChildren<PZLoadingView *>(QString(), Qt::FindDirectChildrenOnly))
                count += hud->property("pz_removed").toBool() ? 0 : 1;
            return count;
        };
        // Two calls before the first HUD has landed, as a page's script sends them.
        for (int i = 0; i < 2; ++i) {
            auto answer = std::make_shared<Answer>();
            QVERIFY(call(QStringLiteral("showProgressBar"), {}, page, answer));
            // Checked without waiting: showProgressBar answers before the call returns, while the
            // HUD itself may appear later, which is why isLoadingShown is waited for after the
            // loop.
            QVERIFY(answer->answered);
            QVERIFY(!answer->value.isValid());
        }
        QTRY_VERIFY(page->isLoadingShown());
        // Lets anything the second call queued run first; a second HUD landing late would then be
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(huds(), 1);
        // And one more once it shows.
        auto third = std::make_shared<Answer>();
        QVERIFY(call(QStringLiteral("showProgressBar"), {}, page, third));
        QCoreApplication::processEvents();
        QCOMPARE(huds(), 1);

        auto hidden = std::make_shared<Answer>();
        QVERIFY(call(QStringLiteral("hideProgressBar"), {}, page, hidden));
        QTRY_VERIFY(hidden->answered);
        QVERIFY(!hidden->value.isValid());
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(huds(), 0);
        auto again = std::make_shared<Answer>();
        // No HUD is left at this point. The call must still complete, or a page that hides twice
        // would wait for an answer.
        QVERIFY(call(QStringLiteral("hideProgressBar"), {}, page, again));
        QTRY_VERIFY(again->answered);
        QVERIFY(!page->isLoadingShown());

        // The loading HUD the page shows itself goes with the same hide.
        page->showLoading();
        QTRY_VERIFY(page->isLoadingShown());
        auto loading = std::make_shared<Answer>();
        QVERIFY(call(QStringLiteral("hideProgressBar"), {}, page, loading));
        QTRY_VERIFY(!page->isLoadingShown());
    }

    void pushAnyPage_data()
    {
        QTest::addColumn<QVariantMap>("opening");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no parameters") << QVariantMap() << "{}";
        QTest::newRow("parameters") << QVariantMap{{QStringLiteral("from"), QStringLiteral("workbench")}, {QStringLiteral("n"), 3}}
                                    << "{\"from\":\"workbench\",\"n\":3}";
    }
    void pushAnyPage()
    {
        QFETCH(QVariantMap, opening);
        QFETCH(QString, expected);
        PZMiniAppGlobal::sharedPZMiniAppGlobal().businessParams = opening;
        PZPageViewController *page = openPage();
        // Counted after the test's own page is pushed, so a difference at the end could come only
        // from the API call.
        const int pages = m_harness.navigation()->viewControllers().size();
        auto answer = std::make_shared<Answer>();
        QVERIFY(call(QStringLiteral("pushAnyPage"), {}, page, answer));
        QTRY_VERIFY(answer->answered);
        QCOMPARE(QJsonDocument::fromJson(answer->value.toString().toUtf8()), QJsonDocument::fromJson(expected.toUtf8()));
        // No page is opened.
        QCOMPARE(m_harness.navigation()->viewControllers().size(), pages);
    }

    // The fixed keys replace the host's keys of the same name; the signing salt and the refresh
    // token never reach the page.
    // A tappable title: bold 18 black text with its icon right of it, 4 points apart; a tap
    // shows the second icon and keeps the layout.
    void theTappableTitleHasItsIconOnTheRight()
    {
        PZMiniAppGlobal &global = PZMiniAppGlobal::sharedPZMiniAppGlobal();
        global.appKey = QStringLiteral("QNMergeWorkBench");
        global.distFileName = QStringLiteral("shopApp/");
        // The icon names are looked up below the app's folder, then distFileName, then "img/".
        // distFileName carries its own trailing slash, so "shopApp/" and "img/" join directly.
        const QString folder = PZFileManager::appFolder(global.appKey) + QStringLiteral("/shopApp/img/");
        QVERIFY(QDir().mkpath(folder));
        QImage arrow(22, 22, QImage::Format_ARGB32);
        arrow.fill(Qt::black);
        QVERIFY(arrow.save(folder + QStringLiteral("down.png")));
        // Made 16 wide against 22 for the first icon, so the width of the current image tells
        // which of the two is showing.
        QVERIFY(arrow.scaled(16, 22).save(folder + QStringLiteral("up.png")));
        PZPageViewController *page = openPage();
        auto answer = std::make_shared<Answer>();
        QVERIFY(call(QStringLiteral("setHeadData"),
                     {{QStringLiteral("titleClick"), true}, {QStringLiteral("title"), QStringLiteral("西湖店")},
                      {QStringLiteral("titleIcons"), QStringList{QStringLiteral("down.png"), QStringLiteral("up.png")}}},
                     page, answer));
        // Read straight after the call without waiting, so setHeadData has to install the title
        // view before it returns.
        auto *title = qobject_cast<QNButton *>(QNNavigationViewController::titleView(page));
        QVERIFY(title);
        QCOMPARE(title->size(), QSize(150, 44));
        QCOMPARE(title->titleColorForState(QNControlState::Normal), QColor(Qt::black));
        QVERIFY(title->titleFont().bold());
        QCOMPARE(title->titleFont().pixelSize(), 18);
        // Checks the 4-point gap and that text and icon together are centred on 75, half the 150
        // width. With text 54 wide and the 22 icon the group is 80 wide and runs from 35 to 115;
        // with the 16 icon it is 74 and runs from 38 to 112. The group therefore has to move when
        // the icon changes.
        const auto laidOut = [title] {
            return qAbs(title->imageFrame().left() - title->titleFrame().right() - 4) < 0.01
                   && qAbs((title->titleFrame().left() + title->imageFrame().right()) / 2 - 75) < 0.01;
        };
        QVERIFY2(laidOut(), qPrintable(QStringLiteral("%1 %2").arg(title->titleFrame().right()).arg(title->imageFrame().left())));
        QN_SETTLE(title);
        QN_TAP(title);
        // The answer comes with the tap. A count of exactly 1 also shows that setting the title
        // did not answer by itself.
        QTRY_COMPARE(answer->count, 1);
        QCOMPARE(title->currentImage().width(), 16);
        QVERIFY(laidOut());
    }

    // titleBarVisible hides and shows the bar animated: it slides up out of the top over 0.2 s
    // while the page grows into its place, and slides back as the page gives it up again.
    void theBarSlidesAwayAndBack()
    {
        PZPageViewController *page = openPage();
        QNNavigationViewController *nav = m_harness.navigation();
        QNNavigationBar *bar = nav->navigationBar();
        QTRY_COMPARE(page->height(), nav->height() - 44);
        QCOMPARE(nav->navigationBarShown(), 1.0);
        // From here time moves only through advance(), so the halfway state can be checked without
        // depending on the machine's speed.
        PZAnimationClock::setManual(true);
        // A failed QVERIFY returns from the test at once; the guard still gives the clock back, or
        // later animations would stand still.
        const auto restore = qScopeGuard([] { PZAnimationClock::setManual(false); });
        auto answer = std::make_shared<Answer>();
        QVERIFY(call(QStringLiteral("setHeadData"), {{QStringLiteral("titleBarVisible"), false}}, page, answer));
        QCoreApplication::processEvents();
        QCOMPARE(nav->navigationBarShown(), 1.0); // not gone at once
        PZAnimationClock::advance(0.1);
        const double half = nav->navigationBarShown();
        // Halfway through the 0.2 s. The wide bounds leave room for an easing curve, where half
        // the time need not be half the distance.
        QVERIFY2(half > 0.1 && half < 0.9, qPrintable(QString::number(half)));
        QVERIFY(bar->isVisible());
        QVERIFY(bar->y() < 0 && bar->y() > -44); // sliding out of the top, whole
        QCOMPARE(bar->height(), 44);
        // Brings the total to 0.22 s, just past the end, so rounding cannot leave the animation a
        // step short.
        PZAnimationClock::advance(0.12);
        QCOMPARE(nav->navigationBarShown(), 0.0);
        QVERIFY(!bar->isVisible());
        QTRY_COMPARE(page->height(), nav->height());
        // Changing the bar's visibility gives the page no answer, unlike the tap on a title.
        QVERIFY(!answer->answered);

        QVERIFY(call(QStringLiteral("setHeadData"), {{QStringLiteral("titleBarVisible"), true}}, page, answer));
        QCoreApplication::processEvents();
        PZAnimationClock::advance(0.1);
        QVERIFY(nav->navigationBarShown() > 0.1 && nav->navigationBarShown() < 0.9);
        QVERIFY(bar->isVisible());
        PZAnimationClock::advance(0.12);
        QCOMPARE(nav->navigationBarShown(), 1.0);
        QCOMPARE(bar->y(), 0);
        // Waited for, unlike the bar's position: the page gets its new height through a later
        // layout pass.
        QTRY_COMPARE(page->height(), nav->height() - 44);
    }

    void userInfoFixedKeys()
    {
        // The host's values contradict the fixed ones on purpose: "android", "pad" and a false
        // isOpenLog must all be replaced, while storeId has no fixed counterpart and must come
        // through unchanged.
        PZMiniAppGlobal::sharedPZMiniAppGlobal().userData = {
            {QStringLiteral("osType"), QStringLiteral("android")}, {QStringLiteral("deviceType"), QStringLiteral("pad")},
            {QStringLiteral("isOpenLog"), false}, {QStringLiteral("storeId"), QStringLiteral("7002")},
            {QStringLiteral("signSalt"), QStringLiteral("salt-1")}, {QStringLiteral("refreshToken"), QStringLiteral("refresh-1")}};
        PZPageViewController *page = openPage();
        auto answer = std::make_shared<Answer>();
        QVERIFY(call(QStringLiteral("getUserInfo"), {}, page, answer));
        QTRY_VERIFY(answer->answered);
        const QJsonObject user = objectOf(answer->value);
        QCOMPARE(user.value(QStringLiteral("osType")).toString(), QStringLiteral("ios"));
        // Needed beside the next check: toString() gives an empty string for a missing key too, so
        // only this shows that deviceType is present as text.
        QVERIFY(user.value(QStringLiteral("deviceType")).isString());
        QCOMPARE(user.value(QStringLiteral("deviceType")).toString(), QString());
        QCOMPARE(user.value(QStringLiteral("isOpenLog")), QJsonValue(true));
        // The host supplied no isPhoneX. Comparing with QJsonValue(false) also fails for a missing
        // key, which toBool() would report as false.
        QCOMPARE(user.value(QStringLiteral("isPhoneX")), QJsonValue(false));
        QCOMPARE(user.value(QStringLiteral("sdkVersion")).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(user.value(QStringLiteral("storeId")).toString(), QStringLiteral("7002"));
        QVERIFY(!user.contains(QStringLiteral("signSalt")));
        QVERIFY(!user.contains(QStringLiteral("refreshToken")));
    }
};

QN_TEST_MAIN(tst_PZMiniAppOtherApis)
#include "tst_PZMiniAppOtherApis.moc"
