// A real mini-app page in the web engine: the page of the mall package calls setHeadData,
// getUserInfo and hideProgressBar through "invokeHandler"; the header shows its title and right
// item, a tap on the item reaches the page's callback every time, the user data the page reads
// holds no signing salt or refresh token, and a page outside the package is never answered.

#include "MCNetworkDomainManager.h"
#include "PZAlbumChooser.h"
#include "PZButton.h"
#include "QNMainWindow.h"
#include "PZFileManager.h"
#include "PZMediaCenterConfig.h"
#include "PhotoAlbum.h"
#include "QNClock.h"
#include "QNTestAlert.h"
#include "QNTestSession.h"
#include "PZMiniAppApis.h"
#include "PZMiniAppGlobal.h"
#include "PZPageViewController.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {
// The mall package as the gateway serves it, unpacked.
QString packageFolder() { return QNTestRunner::fixturesDir() + QStringLiteral("/PZMiniAppSDK/shopApp"); }

// Stops at the first entry that can't be copied and returns false, leaving what was copied before
// it. QFile::copy never overwrites, so a file already at the target counts as a failure, and the
// target folder has to be new or free of the same names. A source with no entries gives true and
// an empty folder.
bool copyFolder(const QString &from, const QString &to)
{
    // QFile::copy makes no folders, so the target has to exist before its files arrive. mkpath
    // also makes the parents and succeeds when the folder is already there.
    QDir().mkpath(to);
    // Without NoDotAndDotDot the recursion would enter "." and "..".
    for (const QFileInfo &info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir() ? !copyFolder(info.filePath(), target) : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}
} // namespace

// The gateway, the cached copy of the package and the fixed clock are set up once and shared by
// the tests; init renews the harness and the user data before each of them. A package that a test
// adds to the cache stays there for the tests after it.
class tst_PZMiniAppPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds red.png, the one photo the album test picks. The album is given just the path, so the
    // folder has to outlive it.
    QTemporaryDir m_albumDir;
    QNPageHarness m_harness;

    // The script's value once the page has it (JSON text of `expression`).
    QString pageValue(PZPageViewController *page, const QString &expression)
    {
        // Shared because runJavaScript answers later, possibly after the wait has timed out and
        // this function has returned; the callback's own copy keeps the string alive.
        auto value = std::make_shared<QString>();
        // The result is JSON text: a number reads as 3, a string as "right" with its quotes. An
        // undefined value or a thrown error becomes empty text, which means "not there yet", so an
        // expression may name something the page hasn't set so far.
        const QString script = QStringLiteral("(function(){try{var v=%1;return v===undefined?'':JSON.stringify(v);}catch(e){return '';}})()")
                                   .arg(expression);
        // Each round starts one more evaluation and looks at what earlier ones have answered. The
        // expression can therefore run many times and must change nothing in the page. The first
        // text that isn't empty ends the wait, even if the value changes later; callers that
        // expect a change ask again.
        QTest::qWaitFor([&] {
            page->webView()->page()->runJavaScript(script, [value](const QVariant &v) { *value = v.toString(); });
            return !value->isEmpty();
        }, QNTestRunner::kPatienceMs);
        // Still empty after a timeout, so a comparison in the caller fails and parsing it as JSON
        // gives an empty object.
        return *value;
    }

    // The parameter from=test comes back in two tests: in businessParams, and as the page's answer
    // to pushAnyPage.
    PZPageViewController *openMall()
    {
        auto *page = new PZPageViewController;
        m_harness.push(page);
        page->loadPath(QStringLiteral("shopApp/index"), {{QStringLiteral("from"), QStringLiteral("test")}});
        return page;
    }

private slots:
    void initTestCase()
    {
        // Comes before the harness starts and the cache root is wiped, so that QStandardPaths
        // already gives its test locations by then.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_harness.start(m_dir));
        PZMiniAppApis::registerAll();
        // The same key names the folder that receives the package below, and the tests build their
        // paths with it.
        PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey = QStringLiteral("QNMergeWorkBench");
        // Leftovers of an earlier run would break two things: copyFolder fails on a file that
        // already exists, and missingPageWaitsForItsPackage needs the "later" package to be absent
        // at first.
        QDir(PZFileManager::cacheRoot()).removeRecursively();
        QVERIFY(copyFolder(packageFolder(), PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")) + QStringLiteral("/shopApp")));
        // The album test compares the uploaded photo with this size. A new QImage holds
        // uninitialised pixels, hence the fill.
        QImage red(64, 48, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(QDir(m_albumDir.path()).filePath(QStringLiteral("red.png"))));
        QNTestSession::registerBusiness(*m_harness.gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_harness.gateway()->baseUrl() + QStringLiteral("/"))});
        // The braces are part of the text handed over, not filled in here. Because the endpoint
        // begins with the gateway's base address, the album test can recognise a stored photo's
        // address by that beginning.
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(m_harness.gateway()->baseUrl()
                                                                 + QStringLiteral("/cos/{bucket}/{region}/"));
        // Time stands at the start of the run; the album test moves it on with advance, and
        // cleanupTestCase resets it.
        QNClock::setFixed(QDateTime::currentMSecsSinceEpoch());
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        // The salt and the refresh token are put in on purpose: their absence from the page's
        // answer means something only if they were there to begin with. wid is a number, not text,
        // and has to reach the page as one.
        PZMiniAppGlobal::sharedPZMiniAppGlobal().userData = {
            {QStringLiteral("phoneNo"), QStringLiteral("13800000001")}, {QStringLiteral("signSalt"), QStringLiteral("salt-1")},
            {QStringLiteral("refreshToken"), QStringLiteral("refresh-1")}, {QStringLiteral("token"), QStringLiteral("tok-1")},
            {QStringLiteral("storeId"), QStringLiteral("7002")}, {QStringLiteral("wid"), 9}};
    }
    void cleanupTestCase()
    {
        // Drops the album that the tests installed, before the harness is finished.
        platform::PhotoAlbum::setInstance(nullptr);
        QNClock::reset();
        m_harness.finish();
    }
    // Runs after a failed test too. One that stopped between opening the chooser and tapping its
    // done button would otherwise leave it on screen for the next test.
    void cleanup()
    {
        if (PZAlbumChooser *chooser = PZAlbumChooser::presented())
            delete chooser;
    }

    void headerAndUserData()
    {
        PZPageViewController *page = openMall();
        // Read without waiting, so loadPath has to set both values before it returns. From
        // "shopApp/index" it keeps the folder part with its slash, "shopApp/".
        QCOMPARE(PZMiniAppGlobal::sharedPZMiniAppGlobal().distFileName, QStringLiteral("shopApp/"));
        QCOMPARE(PZMiniAppGlobal::sharedPZMiniAppGlobal().businessParams.value(QStringLiteral("from")).toString(),
                 QStringLiteral("test"));
        // setHeadData: the title and the right item.
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("小程序商城"));
        // hideProgressBar took the loading HUD away.
        QTRY_VERIFY(!page->isLoadingShown());

        // The page fills answers.user when getUserInfo answers, and pageValue waits for that.
        // After a timeout the object is empty and the storeId comparison fails first, so the two
        // checks for absent keys below are never met by an empty object.
        const QJsonObject user = QJsonDocument::fromJson(pageValue(page, QStringLiteral("answers.user")).toUtf8()).object();
        QCOMPARE(user.value(QStringLiteral("storeId")).toString(), QStringLiteral("7002"));
        QCOMPARE(user.value(QStringLiteral("phoneNo")).toString(), QStringLiteral("13800000001"));
        // toInt gives 0 for text, so this also checks that wid arrived as a JSON number.
        QCOMPARE(user.value(QStringLiteral("wid")).toInt(), 9);
        QCOMPARE(user.value(QStringLiteral("sdkVersion")).toString(), QStringLiteral("1.0.0"));
        QCOMPARE(user.value(QStringLiteral("osType")).toString(), QStringLiteral("ios"));
        QCOMPARE(user.value(QStringLiteral("deviceType")).toString(), QString());
        QCOMPARE(user.value(QStringLiteral("isOpenLog")).toBool(), true);
        QCOMPARE(user.value(QStringLiteral("isPhoneX")).toBool(), false);
        QVERIFY(!user.contains(QStringLiteral("signSalt")));
        QVERIFY(!user.contains(QStringLiteral("refreshToken")));

        // Every tap on the right item answers the setHeadData callback.
        QNNavigationViewController *nav = m_harness.navigation();
        // The button counts as visible only when the views around it are shown as well, so the
        // page has to be on top before the tap.
        QTRY_VERIFY(nav->topViewController() == page);
        auto *share = QNNavigationViewController::rightBarButtonItem(page)->customView()->findChild<QNButton *>(
            QStringLiteral("PZHeadItem_right"));
        QVERIFY(share);
        QTRY_VERIFY(share->isVisible());
        QCOMPARE(share->currentTitle(), QStringLiteral("分享"));
        // The count must reach the tap's number before the next tap. After the second tap a first
        // reading may still be "1"; QTRY_COMPARE asks again until it is "2". Going past one shows
        // that the callback outlives its first answer.
        for (int tap = 1; tap <= 3; ++tap) {
            QVERIFY(QNTestInput::tap(share));
            QTRY_COMPARE(pageValue(page, QStringLiteral("clicks.length")), QString::number(tap));
        }
        QCOMPARE(pageValue(page, QStringLiteral("clicks[2].click")), QStringLiteral("\"right\""));
    }

    // The page may not move to a file outside its package, nor read one.
    void pagesOutsideThePackageAreNotAnswered()
    {
        // A copy of the same package, so the files are good and their place is the one thing that
        // differs from what the page may open.
        const QString outside = m_dir.filePath(QStringLiteral("outside"));
        QVERIFY(copyFolder(packageFolder(), outside));
        PZPageViewController *page = openMall();
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
        // The page's navigation may not leave the package.
        page->webView()->page()->runJavaScript(QStringLiteral("location.href = '%1'")
                                                   .arg(QUrl::fromLocalFile(outside + QStringLiteral("/index.html")).toString()));
        QCOMPARE(pageValue(page, QStringLiteral("location.pathname.indexOf('/outside/') < 0")), QStringLiteral("true"));
        // Nor may it read a file of the disk.
        page->webView()->page()->runJavaScript(
            QStringLiteral("fetch('%1').then(function(){window.__read='read';}).catch(function(){window.__read='refused';})")
                .arg(QUrl::fromLocalFile(outside + QStringLiteral("/index.html")).toString()));
        // window.__read stays undefined until the fetch settles, which pageValue takes as "not
        // yet"; the text then tells which way it went.
        QCOMPARE(pageValue(page, QStringLiteral("window.__read")), QStringLiteral("\"refused\""));
    }

    // fetch() of a file of the page's own package reads it, as XHR does.
    void fetchReadsItsOwnPackage()
    {
        PZPageViewController *page = openMall();
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
        // "wrong" means a body without an html tag, and "refused" carries the error, so a failed
        // comparison shows the reason.
        page->webView()->page()->runJavaScript(QStringLiteral(
            "fetch('index.html').then(function(r){return r.text();})"
            ".then(function(t){window.__own=t.indexOf('<html')>=0?'read':'wrong';},function(e){window.__own='refused '+e;})"));
        QCOMPARE(pageValue(page, QStringLiteral("window.__own")), QStringLiteral("\"read\""));
    }

    // Opens a package that isn't in the cache, checks that the page shows its loading state
    // without header items, then supplies the files and announces them.
    void missingPageWaitsForItsPackage()
    {
        auto *page = new PZPageViewController;
        m_harness.push(page);
        page->loadPath(QStringLiteral("later/index"), {});
        QTRY_VERIFY(page->isLoadingShown());
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(page));
        const QString folder = PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")) + QStringLiteral("/later");
        QVERIFY(copyFolder(packageFolder(), folder));
        // Posted after the copy is complete, because the page goes back to its files on this
        // notification. The copy is the mall package, so the right item appearing proves that its
        // script ran.
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("PZDownFileComplete"));
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
    }

    // chooseAlbumPhoto: the sheet's "从相册选取", one photo of the album, uploaded to the media
    // centre; the page's callback gets the photo and its stored address, once.
    void albumPhotoIsUploadedAndAnswered()
    {
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_albumDir.path();
        platform::PhotoAlbum::setInstance(std::move(album));
        QNClock::advance(5'000);
        PZPageViewController *page = openMall();
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
        // The last argument is the key under which the page keeps the answer, here answers[5].
        page->webView()->page()->runJavaScript(QStringLiteral(
            "call('chooseAlbumPhoto', {upload: true, accessKey: '1001', wid: 9, maxQuality: 200}, 5)"));
        QAbstractButton *fromAlbum = nullptr;
        // The assignment is repeated until the button exists. The second button belongs to the
        // same sheet, so it is looked up without waiting.
        QTRY_VERIFY((fromAlbum = QNTestAlert::button(m_harness.window(), QStringLiteral("从相册选取"))));
        QVERIFY(QNTestAlert::button(m_harness.window(), QStringLiteral("拍照")));
        QN_SETTLE(fromAlbum);
        QN_TAP(fromAlbum);
        PZAlbumChooser *chooser = nullptr;
        // The && keeps cells() from being called on a null chooser, and waiting for a cell keeps
        // first() below from meeting an empty list.
        QTRY_VERIFY((chooser = PZAlbumChooser::presented()) && !chooser->cells().isEmpty());
        QN_SETTLE(chooser->cells().first());
        QN_TAP(chooser->cells().first());
        QN_TAP(chooser->doneButton());
        const QJsonObject answer = QJsonDocument::fromJson(pageValue(page, QStringLiteral("answers[5]")).toUtf8()).object();
        // The photo went to the media centre's storage, and the address it answered came back.
        QVERIFY(answer.value(QStringLiteral("mediaCenterUrl")).toString().startsWith(m_harness.gateway()->baseUrl()));
        QCOMPARE(m_harness.gateway()->storedObjects().size(), 1);
        // JPEG loses detail, so the size is compared with red.png's 64 by 48 and not the pixels.
        const QImage photo = QImage::fromData(QByteArray::fromBase64(answer.value(QStringLiteral("imgBase64")).toString().toLatin1()), "JPEG");
        QCOMPARE(photo.size(), QSize(64, 48));
        QTRY_VERIFY(!page->isLoadingShown());
    }

    // The page reads the parameters it was opened with and saves a picture of its own (a data
    // address) to the album; each answer reaches the page's callback.
    void openingParametersAndAlbumSave()
    {
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // Taken before the move, which leaves album null. The pointer stays good while this album
        // is the installed one.
        platform::MemoryPhotoAlbum *saved = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        PZPageViewController *page = openMall();
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
        // Different keys, 6 and 7, keep the two answers apart. The canvas size returns as the size
        // of the written picture, 12 by 8.
        page->webView()->page()->runJavaScript(QStringLiteral(
            "call('pushAnyPage', {}, 6);"
            "var c = document.createElement('canvas'); c.width = 12; c.height = 8;"
            "c.getContext('2d').fillRect(0, 0, 12, 8);"
            "call('saveImage2Album', {base64Image: c.toDataURL('image/png')}, 7);"));
        QCOMPARE(pageValue(page, QStringLiteral("answers[6]")), QStringLiteral("{\"from\":\"test\"}"));
        QCOMPARE(pageValue(page, QStringLiteral("answers[7]")), QStringLiteral("{\"success\":true}"));
        QCOMPARE(saved->written.size(), 1);
        QCOMPARE(saved->written.first().size(), QSize(12, 8));
    }

    // The navigation log: a load's start, its first content and its end, in this order; and a
    // page of HTML text shown with the package's address as its base.
    void navigationLogAndHtmlText()
    {
        // Static, like previous below, because a message handler is a plain function pointer and a
        // lambda that captures can't become one.
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("qn.miniapp.debug=true"));
        static QtMessageHandler previous = nullptr;
        // A message can arrive before the assignment is done, while previous is still null, hence
        // the check in the handler. Messages of other categories go on to the earlier handler.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (QLatin1String(context.category) == QLatin1String("qn.miniapp"))
                lines << text;
            else if (previous)
                previous(type, context, text);
        });
        PZPageViewController *page = openMall();
        // Gives the position of a whole log line, or -1 if it hasn't been written. With start,
        // content and end at 0, 1 and 2, the comparisons below hold.
        const auto written = [](const char *line) {
            return lines.indexOf(QStringLiteral("~~~~~PZMiniApp内部测试消息:------->(%1)").arg(QString::fromUtf8(line)));
        };
        QTRY_VERIFY(written("加载完成") >= 0);
        // Needed before the order is compared: a missing start line gives -1, which is smaller
        // than any position and would pass as "earlier".
        QVERIFY(written("开始加载") >= 0);
        QVERIFY(written("开始加载") < written("内容开始返回"));
        QVERIFY(written("内容开始返回") < written("加载完成"));
        // Otherwise the first load's end line would satisfy the wait for the second load.
        lines.clear();
        // The final slash matters: without it, a relative address would replace "shopApp" instead
        // of going below it.
        const QString base = PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")) + QStringLiteral("/shopApp/");
        page->loadHTMLString(QStringLiteral("<html><body><p id=\"x\">文本页</p><img id=\"i\" src=\"img/more.png\"></body></html>"),
                             QUrl::fromLocalFile(base), {});
        QCOMPARE(pageValue(page, QStringLiteral("document.getElementById('x').textContent")), QStringLiteral("\"文本页\""));
        // Relative addresses resolve inside the package.
        QCOMPARE(pageValue(page, QStringLiteral("document.getElementById('i').src")),
                 QStringLiteral("\"qnpkg://%1/shopApp/img/more.png\"").arg(QUrl(page->webView()->url()).host()));
        QTRY_VERIFY(written("加载完成") >= 0);
        // The handler goes back first, then the debug rule is cleared, so later tests log as
        // before.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    }

    // Three forms of path: one that climbs out of the package, one from the disk's root, and one
    // with a single backslash where the separator should be. Each row is a run of its own, with
    // init and cleanup around it.
    void hostilePathsLoadNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("parent") << "../../etc/passwd";
        QTest::newRow("absolute") << "/etc/passwd";
        QTest::newRow("backslash") << "shopApp\\index";
    }
    void hostilePathsLoadNothing()
    {
        QFETCH(QString, path);
        auto *page = new PZPageViewController;
        m_harness.push(page);
        page->loadPath(path, {});
        // Checked straight after loadPath, without waiting: a refused path must not even create a
        // web view, whereas openMall's callers find one at once.
        QVERIFY(!page->webView());
        QVERIFY(page->indexPathUrl.isEmpty());
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output has to be included below.
QN_TEST_MAIN(tst_PZMiniAppPage)
#include "tst_PZMiniAppPage.moc"
