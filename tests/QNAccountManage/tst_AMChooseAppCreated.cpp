// The two store-created pages: which button they offer, copying the set-up address, and
// entering the new store (stored as the chosen account and announced) or refusing a business
// line this application cannot open.

#include "QNTestMain.h"
#include "QNMarkupLabel.h"
#include "AMCreateSoulutionAppSuccessVC.h"
#include "AMSelAccountModel.h"
#include "AMSolutionInfoModel.h"
#include "AMSoulutionCreateSuccessViewController.h"
#include "AMUserInfoModel.h"
#include "PZButton.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkDomainModel.h"
#include "PZToastOverlay.h"
#include "QNBaseViewController.h"
#include "QNBuildSettings.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QFontMetricsF>
#include <QTest>

namespace {
// The one sign initTestCase puts into the business dictionary, so a record carrying it can be
// entered. The refusal tests use "NoSuchBiz", which has no entry there.
const QString kSupportedSign = QStringLiteral("ZIZurUruzez");
const QString kUnsupportedText = QStringLiteral("暂不支持登录此业务，敬请期待~");

// Builds an account from a complete default record with the caller's fields laid over it, so a
// test names just the fields it is about. A null value takes the key out of the record:
// {"appUsed", QVariant()} gives a record without "appUsed", while QVariant("") keeps the key with
// empty text. The two cases are separate rows in trialPageButton_data.
AMSelAccountModel createdAccount(const QVariantMap &fields)
{
    QVariantMap record{{"pid", "30001"}, {"merchantName", "试用云店铺"}, {"bizSign", kSupportedSign},
                       {"homePageUrl", "https://pc.example.invalid/store/30001"}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (it.value().isNull())
            record.remove(it.key());
        else
            record.insert(it.key(), it.value());
    }
    return AMSelAccountModel::fromRecord(record);
}
} // namespace

// Each test puts a page on the shared navigation stack or builds one directly, taps its buttons
// and then looks at three outcomes: the stored account, the number of announcements in
// m_accountChanges and the page on top. The first two outlive a page, so init clears them before
// each test and cleanup takes the stack back to its root.
class tst_AMChooseAppCreated : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and therefore destroyed before it, so the directory the harness was
    // started with still exists while the harness shuts down.
    QNPageHarness m_stage;
    // This pointer and the next two come from m_stage in initTestCase. The harness provides the
    // objects; nothing here deletes them.
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;
    QNNavigationViewController *m_nav = nullptr;
    QObject m_observer;
    // Announcements seen since init set it to zero. It is raised by the observer registered in
    // initTestCase, so 0 after a tap means that no account change was announced.
    int m_accountChanges = 0;

    // Pushes without animation, makes the view exist and lets queued events run, so the caller can
    // read labels and tap buttons straight away. It returns the page with its own type, which lets
    // a test create and push in one expression.
    template<typename Page>
    Page *push(Page *page)
    {
        m_nav->pushViewController(page, false);
        page->loadViewIfNeeded();
        QCoreApplication::processEvents();
        return page;
    }

private slots:
    void initTestCase()
    {
        // QVERIFY leaves the function when it fails, and Qt Test then runs none of the test
        // functions, so these can use the pointers taken below without checking them.
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        m_nav = m_stage.navigation();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        // Maps the supported sign to the library name that trialPageButton later expects from
        // staticLibraryName().
        QNGlobalVariable::sharedQNGlobalVariable().setBizSignDict({{kSupportedSign, "QNMergeWorkBench"}});
        // Registered once for the whole run, not in init, so one announcement raises the counter
        // by one however many tests have run before.
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QNAccountChangeNotificationName,
                                                          [this](const QNNotification &) { ++m_accountChanges; });
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_accountChanges = 0;
        // The tests that expect no selected account rely on this: without it, an account stored by
        // an earlier test would still be found.
        AMSelAccountModel::removeAccount();
        // A toast left from the test before could satisfy a wait for the same text, or take the
        // tap meant for a button.
        PZToastOverlay::removeAll(m_window);
    }

    void cleanup()
    {
        QVERIFY(m_stage.popToRoot());
    }

    void trialPageButton_data()
    {
        QTest::addColumn<QVariant>("appUsed");
        QTest::addColumn<QString>("title");
        QTest::newRow("1 enters") << QVariant("1") << QStringLiteral("进入店铺");
        QTest::newRow("number 1 enters") << QVariant(1) << QStringLiteral("进入店铺");
        QTest::newRow("0 closes") << QVariant("0") << QStringLiteral("关闭");
        QTest::newRow("2 closes") << QVariant("2") << QStringLiteral("关闭");
        QTest::newRow("empty closes") << QVariant("") << QStringLiteral("关闭");
        // An invalid QVariant is null, so createdAccount removes the key and the page sees a
        // record that has no "appUsed" at all.
        QTest::newRow("absent closes") << QVariant() << QStringLiteral("关闭");
        // The text's integer value: its leading integer, after white space.
        QTest::newRow("1.0 enters") << QVariant("1.0") << QStringLiteral("进入店铺");
        QTest::newRow("spaced 1 enters") << QVariant(" 1") << QStringLiteral("进入店铺");
        QTest::newRow("1.5 enters") << QVariant("1.5") << QStringLiteral("进入店铺");
        // The whole leading integer is compared, not the first digit: "10" reads as 10, which is
        // not 1, and closes. "1.5" reads as 1 and enters.
        QTest::newRow("10 closes") << QVariant("10") << QStringLiteral("关闭");
    }
    void trialPageButton()
    {
        QFETCH(QVariant, appUsed);
        QFETCH(QString, title);
        // A known page underneath gives the closing button somewhere to return to, so the test can
        // check that exactly the created page was left.
        auto *below = push(new QNBaseViewController);
        auto *page = push(new AMCreateSoulutionAppSuccessVC(createdAccount({{"appUsed", appUsed}})));
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("创建店铺成功"));
        auto *info = qobject_cast<QNMarkupLabel *>(page->infoLabel());
        QVERIFY(info);
        // shownText() is compared with its line break: the two lines here are the ones whose
        // height trialPageBarAndAddressAsWritten measures.
        QCOMPARE(info->shownText(), QStringLiteral("请您先登录到泰珑PC端商家后台\n绑定小程序/公众号、认证店铺等操作"));
        QCOMPARE(page->enterBtn()->title(), title);
        QN_TAP(page->enterBtn());
        if (title == QStringLiteral("关闭")) {
            // Leaving the page may take some turns of the event loop, so the top page is polled.
            // Once it has changed, the counter shows that closing announced nothing.
            QTRY_COMPARE(m_nav->topViewController(), below);
            QCOMPARE(m_accountChanges, 0);
        } else {
            // The announcement is awaited first; the stored account is read after it, since an
            // observer told of the change must already find the new account in place.
            QTRY_COMPARE(m_accountChanges, 1);
            const auto stored = AMSelAccountModel::selectedAccountModel();
            QVERIFY(stored);
            QCOMPARE(stored->pid, QStringLiteral("30001"));
            QCOMPARE(AMSelAccountModel::staticLibraryName(), QStringLiteral("QNMergeWorkBench"));
        }
    }

    // A business line the application cannot open is refused before anything is stored.
    void unsupportedBusinessRefused()
    {
        // "appUsed" is 1 so that the button offers entry. The refusal then comes from the business
        // sign and not from a closing button.
        auto *page = push(new AMCreateSoulutionAppSuccessVC(createdAccount({{"appUsed", "1"}, {"bizSign", "NoSuchBiz"}})));
        QVERIFY(!AMCreateSoulutionAppSuccessVC::isSelectLocalLife(page->accountModel()));
        QN_TAP(page->enterBtn());
        // The toast marks the point at which the tap has been dealt with. The checks below expect
        // that nothing happened and would prove little if they ran earlier.
        QTRY_VERIFY(QNTestToast::shown(kUnsupportedText));
        QCOMPARE(m_accountChanges, 0);
        QVERIFY(!AMSelAccountModel::selectedAccountModel());
        QCOMPARE(m_nav->topViewController(), page);
    }

    void trialPageCopiesAddress()
    {
        auto *page = push(new AMCreateSoulutionAppSuccessVC(createdAccount({{"appUsed", "1"}})));
        QCOMPARE(page->linkLabel()->text(), QStringLiteral("https://pc.example.invalid/store/30001"));
        QN_TAP(page->copyBtn());
        // The clipboard is read right after the tap without polling, so copying has to happen
        // within the tap itself; the toast may follow later.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://pc.example.invalid/store/30001"));
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("复制成功")));
    }

    // The page sits on a white bar whatever bar the wizard's pages before it painted, and shows
    // the address as written, markup characters and all.
    void trialPageBarAndAddressAsWritten()
    {
        // Painted grey beforehand so that the white bar found below must come from the page and
        // cannot be what was there already.
        m_nav->navigationBar()->setBarColor(QColor(0xF9, 0xF9, 0xF9));
        // Holds both a tag and an ampersand. Read as rich text the label would lose "<b>", and the
        // copied text must still equal this string character for character.
        const QString address = QStringLiteral("https://pc.example.invalid/<b>store</b>?a=1&b=2");
        auto *page = push(new AMCreateSoulutionAppSuccessVC(createdAccount({{"appUsed", "1"}, {"homePageUrl", address}})));
        QTRY_COMPARE(m_nav->navigationBar()->barColor(), QColor(Qt::white));
        QCOMPARE(page->linkLabel()->textFormat(), Qt::PlainText);
        // The info text's two lines with 4 points below each; a narrower page keeps two lines.
        auto *info = qobject_cast<QNMarkupLabel *>(page->infoLabel());
        QVERIFY(info);
        QCOMPARE(info->lineSpacing(), 4.0);
        const double line = QFontMetricsF(info->font()).height();
        // Two lines, each followed by 4 points: with a font height of 16 the label should be 2 *
        // (16 + 4) = 40 high. The tolerance of 1.5 accepts 38.5 to 41.5, because widget heights
        // are whole numbers and font heights need not be.
        QVERIFY2(qAbs(info->height() - 2 * (line + 4)) <= 1.5, qPrintable(QString::number(info->height())));
        QN_TAP(page->copyBtn());
        QCOMPARE(QGuiApplication::clipboard()->text(), address);
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("复制成功")));
    }

    void groupPageButton_data()
    {
        QTest::addColumn<QVariant>("appUsed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("arrow");
        QTest::newRow("1 enters") << QVariant(1) << QStringLiteral("进入店铺") << true;
        // Here this page differs from the trial page, where 2 closes. The rows for 1, 2 and "2.0"
        // enter, and those whose leading integer is 0 close, "0.9" and "abc" among them.
        QTest::newRow("2 enters too") << QVariant("2") << QStringLiteral("进入店铺") << true;
        QTest::newRow("0 closes") << QVariant(0) << QStringLiteral("关闭") << false;
        QTest::newRow("missing closes") << QVariant() << QStringLiteral("关闭") << false;
        QTest::newRow("2.0 enters") << QVariant("2.0") << QStringLiteral("进入店铺") << true;
        QTest::newRow("0.9 closes") << QVariant("0.9") << QStringLiteral("关闭") << false;
        QTest::newRow("text closes") << QVariant("abc") << QStringLiteral("关闭") << false;
    }
    void groupPageButton()
    {
        QFETCH(QVariant, appUsed);
        QFETCH(QString, title);
        QFETCH(bool, arrow);
        auto *below = push(new QNBaseViewController);
        // Prepared before its view exists, as the solution-group page does.
        auto *page = new AMSoulutionCreateSuccessViewController;
        QVariantMap data{{"pid", "40001"}, {"bizSign", kSupportedSign}};
        // The row without a value leaves the key out of the dictionary instead of passing an
        // invalid value under it.
        if (appUsed.isValid())
            data.insert("appUsed", appUsed);
        page->setSoulutionDict(data);
        push(page);
        QCOMPARE(page->enterStoreButton()->title(), title);
        // The arrow belongs to the entering button; a closing one has no image. QString() equals
        // any empty string here, null or not.
        QCOMPARE(page->enterStoreImageName(), arrow ? QStringLiteral("am_icon_arrow_right_bule") : QString());
        QN_TAP(page->enterStoreButton());
        // The arrow column also says which way the tap goes: rows with an arrow enter the store,
        // the others return to the page below.
        if (arrow) {
            QTRY_COMPARE(m_accountChanges, 1);
            // The model is dereferenced without a check because the line above leaves the function
            // unless the announcement has arrived.
            QCOMPARE(AMSelAccountModel::selectedAccountModel()->pid, QStringLiteral("40001"));
        } else {
            QTRY_COMPARE(m_nav->topViewController(), below);
            QCOMPARE(m_accountChanges, 0);
        }
    }

    // The record entered is the stored user's with the answer's fields over it.
    void groupPageRecordMergesUser()
    {
        // "pid" and "logo" are also in the answer below and must lose to it; "wid" and
        // "merchantName" are not and must survive. So pid 1 becomes 40001, while wid stays 9.
        QNUserDefaults::setDict({{"wid", "9"}, {"merchantName", "用户自己的名字"}, {"logo", "u.png"}, {"pid", "1"}},
                                QString::fromLatin1(AMUserInfoModelKey));
        // Not pushed, so no view is asked for: the merged record has to be ready as soon as
        // setSoulutionDict returns.
        AMSoulutionCreateSuccessViewController page;
        page.setSoulutionDict({{"pid", "40001"}, {"bizSign", kSupportedSign}, {"appUsed", 1}, {"logo", "new.png"}});
        QCOMPARE(page.solutionInfo().pid, QStringLiteral("40001"));
        QCOMPARE(page.solutionInfo().wid, QStringLiteral("9"));
        QCOMPARE(page.solutionInfo().merchantName, QStringLiteral("用户自己的名字"));
        QCOMPARE(page.solutionInfo().logo, QStringLiteral("new.png"));
        QCOMPARE(page.appused(), 1);
        // Takes the stored user away again, so that later tests do not get its fields merged into
        // their records.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMUserInfoModelKey));
    }

    // Without a solution the page offers the merchant back office this build is configured with.
    void groupPageDefaultAddressIsTheConfiguredBackOffice()
    {
        auto *page = new AMSoulutionCreateSuccessViewController;
        page->setSoulutionDict({{"pid", "40003"}, {"bizSign", kSupportedSign}, {"appUsed", 1}});
        push(page);
        const QString configured = QString::fromUtf8(QNBuildSettings::QNMerchantBackOfficeUrl);
        // With an empty configured address the title check below would also pass for a button that
        // shows nothing.
        QVERIFY(!configured.isEmpty());
        QCOMPARE(page->showUrlBtn()->title(), configured);
        QN_TAP(page->showUrlBtn());
        QCOMPARE(QGuiApplication::clipboard()->text(), configured);
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("复制成功")));
        PZToastOverlay::removeAll(m_window);
    }

    void groupPageAddressAndRefusal()
    {
        auto *page = new AMSoulutionCreateSuccessViewController;
        AMSolutionInfoModel solution;
        solution.linkUrl = QStringLiteral("https://pc.example.invalid/solution/7");
        // The solution's own address takes the place of the configured back office that the
        // previous test expects. It is set before the push, while the page has no view yet.
        page->setSolutionCellInfo(solution);
        // "appUsed" is 1, so the button offers entry and the unknown sign alone causes the
        // refusal.
        page->setSoulutionDict({{"pid", "40002"}, {"bizSign", "NoSuchBiz"}, {"appUsed", 1}});
        push(page);
        QCOMPARE(page->showUrlBtn()->title(), solution.linkUrl);
        QN_TAP(page->showUrlBtn());
        QCOMPARE(QGuiApplication::clipboard()->text(), solution.linkUrl);
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("复制成功")));
        // The toast takes the touches while it shows; the merchant goes on once it has gone.
        PZToastOverlay::removeAll(m_window);
        QN_TAP(page->enterStoreButton());
        QTRY_VERIFY(QNTestToast::shown(kUnsupportedText));
        QCOMPARE(m_accountChanges, 0);
        QVERIFY(!AMSelAccountModel::selectedAccountModel());
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included here, after the
// class is complete.
QN_TEST_MAIN(tst_AMChooseAppCreated)
#include "tst_AMChooseAppCreated.moc"
