// A real mini-app page in the web engine: the page of the mall package calls setHeadData,
// getUserInfo and hideProgressBar through "invokeHandler"; the header shows its title and right
// item, a tap on the item reaches the page's callback every time, the user data the page reads
// holds no signing salt or refresh token, and a page outside the package is never answered.

#include "PZFileManager.h"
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

#include <QDir>
#include <QFile>
#include <QJsonDocument>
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

bool copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &info : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + info.fileName();
        if (info.isDir() ? !copyFolder(info.filePath(), target) : !QFile::copy(info.filePath(), target))
            return false;
    }
    return true;
}
} // namespace

class tst_PZMiniAppPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    // The script's value once the page has it (JSON text of `expression`).
    QString pageValue(PZPageViewController *page, const QString &expression)
    {
        auto value = std::make_shared<QString>();
        const QString script = QStringLiteral("(function(){try{var v=%1;return v===undefined?'':JSON.stringify(v);}catch(e){return '';}})()")
                                   .arg(expression);
        QTest::qWaitFor([&] {
            page->webView()->page()->runJavaScript(script, [value](const QVariant &v) { *value = v.toString(); });
            return !value->isEmpty();
        }, QNTestRunner::kPatienceMs);
        return *value;
    }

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
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_harness.start(m_dir));
        PZMiniAppApis::registerAll();
        PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey = QStringLiteral("QNMergeWorkBench");
        QDir(PZFileManager::cacheRoot()).removeRecursively();
        QVERIFY(copyFolder(packageFolder(), PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")) + QStringLiteral("/shopApp")));
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        PZMiniAppGlobal::sharedPZMiniAppGlobal().userData = {
            {QStringLiteral("phoneNo"), QStringLiteral("13800000001")}, {QStringLiteral("signSalt"), QStringLiteral("salt-1")},
            {QStringLiteral("refreshToken"), QStringLiteral("refresh-1")}, {QStringLiteral("token"), QStringLiteral("tok-1")},
            {QStringLiteral("storeId"), QStringLiteral("7002")}, {QStringLiteral("wid"), 9}};
    }
    void cleanupTestCase() { m_harness.finish(); }

    void headerAndUserData()
    {
        PZPageViewController *page = openMall();
        QCOMPARE(PZMiniAppGlobal::sharedPZMiniAppGlobal().distFileName, QStringLiteral("shopApp/"));
        QCOMPARE(PZMiniAppGlobal::sharedPZMiniAppGlobal().businessParams.value(QStringLiteral("from")).toString(),
                 QStringLiteral("test"));
        // setHeadData: the title and the right item.
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("小程序商城"));
        // hideProgressBar took the loading HUD away.
        QTRY_VERIFY(!page->isLoadingShown());

        const QJsonObject user = QJsonDocument::fromJson(pageValue(page, QStringLiteral("answers.user")).toUtf8()).object();
        QCOMPARE(user.value(QStringLiteral("storeId")).toString(), QStringLiteral("7002"));
        QCOMPARE(user.value(QStringLiteral("phoneNo")).toString(), QStringLiteral("13800000001"));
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
        QTRY_VERIFY(nav->topViewController() == page);
        auto *share = QNNavigationViewController::rightBarButtonItem(page)->customView()->findChild<QNButton *>(
            QStringLiteral("PZHeadItem_right"));
        QVERIFY(share);
        QTRY_VERIFY(share->isVisible());
        QCOMPARE(share->currentTitle(), QStringLiteral("分享"));
        for (int tap = 1; tap <= 3; ++tap) {
            QVERIFY(QNTestInput::tap(share));
            QTRY_COMPARE(pageValue(page, QStringLiteral("clicks.length")), QString::number(tap));
        }
        QCOMPARE(pageValue(page, QStringLiteral("clicks[2].click")), QStringLiteral("\"right\""));
    }

    // A page outside the package (its own folder is not the app's) is not answered.
    void pagesOutsideThePackageAreNotAnswered()
    {
        const QString outside = m_dir.filePath(QStringLiteral("outside"));
        QVERIFY(copyFolder(packageFolder(), outside));
        PZPageViewController *page = openMall();
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
        // The page's navigation may not leave the package.
        page->webView()->page()->runJavaScript(QStringLiteral("location.href = '%1'")
                                                   .arg(QUrl::fromLocalFile(outside + QStringLiteral("/index.html")).toString()));
        QCOMPARE(pageValue(page, QStringLiteral("location.pathname.indexOf('/outside/') < 0")), QStringLiteral("true"));
    }

    void missingPageWaitsForItsPackage()
    {
        auto *page = new PZPageViewController;
        m_harness.push(page);
        page->loadPath(QStringLiteral("later/index"), {});
        QTRY_VERIFY(page->isLoadingShown());
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(page));
        const QString folder = PZFileManager::appFolder(QStringLiteral("QNMergeWorkBench")) + QStringLiteral("/later");
        QVERIFY(copyFolder(packageFolder(), folder));
        QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("PZDownFileComplete"));
        QTRY_VERIFY(QNNavigationViewController::rightBarButtonItem(page));
    }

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
        QVERIFY(!page->webView());
        QVERIFY(page->indexPathUrl.isEmpty());
    }
};

QN_TEST_MAIN(tst_PZMiniAppPage)
#include "tst_PZMiniAppPage.moc"
