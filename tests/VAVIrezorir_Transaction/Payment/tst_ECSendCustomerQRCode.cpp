// The customer QR code page against the sandbox gateway: the tabs and share targets each link
// offers, one code request per channel while its picture is kept, the amount as shown, copying
// and sending the link, saving the picture, and leaving only on the merchant's word.

#include "QNTestMain.h"
#include "ECAlertController.h"
#include "ECSendCustomerQRCodeViewController.h"
#include "MessagingPlatform.h"
#include "PZAnimationClock.h"
#include "PhotoAlbum.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The two links differ in their path, so the url in a code request tells which channel asked for
// it.
const QString kQrApi = QStringLiteral("ZODud.navigation.getChannelQRCode");
const QString kQrApplet = QStringLiteral("https://shop.example.com/applet/pay?o=1");
const QString kQrPublic = QStringLiteral("https://shop.example.com/mp/pay?o=1");
} // namespace

// The photo album and the messaging app are in-memory doubles installed once for the whole class.
// They record what the page hands them, and init() empties those records so that each test can
// compare plain counts from zero.
class tst_ECSendCustomerQRCode : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // Neither pointer owns its object. The platform singletons do, from initTestCase() until
    // cleanupTestCase() replaces them with null.
    platform::MemoryMessagingPlatform *m_messaging = nullptr;
    platform::MemoryPhotoAlbum *m_album = nullptr;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    ECSendCustomerQRCodeViewController *open(const QVariantMap &links, const QString &amount = QStringLiteral("￥12.50"))
    {
        // As the collection module hands them: a link not in `links`, or a null text, is absent;
        // an empty one is given.
        const auto link = [&links](const char *key) {
            // A missing key yields an invalid QVariant, whose toString() is a null QString and so
            // becomes nullopt. QStringLiteral("") is empty but not null, so it stays a given link;
            // isEmpty() here would merge the two cases.
            const QString text = links.value(QString::fromLatin1(key)).toString();
            return text.isNull() ? std::nullopt : std::optional<QString>(text);
        };
        ECSendCustomerQRCodeViewController::Args args;
        args.payAmount = amount;
        args.iconUrl = gateway()->baseUrl() + QStringLiteral("/download/album_red.png");
        args.appletLink = link("appletLink");
        args.publicAccountLink = link("publicAccountLink");
        // The page opens itself on top of the current one. The wait afterwards lets the transition
        // finish, so tests can tap straight away; null means it did not open or did not settle.
        auto *page = ECSendCustomerQRCodeViewController::open(nav()->topViewController(), args, false);
        if (!page || !QNTestRunner::waitFor([this] { return !nav()->isTransitionRunning(); }))
            return nullptr;
        return page;
    }

    // Returns the titles in the order of the views, so comparing the list checks the order of the
    // share targets as well as their presence.
    static QStringList itemTitles(ECSendCustomerQRCodeViewController *page)
    {
        QStringList titles;
        for (QNShareItemView *item : page->shareBGView()->itemViews())
            titles << item->itemTitleLabel()->text();
        return titles;
    }

    // Finds a target by its visible title and gives null when the page does not offer it.
    static QPushButton *item(ECSendCustomerQRCodeViewController *page, const QString &title)
    {
        for (QNShareItemView *view : page->shareBGView()->itemViews()) {
            if (view->itemTitleLabel()->text() == title)
                return view->itemButton();
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // The pointer has to be taken before the move, because the unique_ptr is null afterwards.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        auto messaging = std::make_unique<platform::MemoryMessagingPlatform>();
        m_messaging = messaging.get();
        platform::MessagingPlatform::setInstance(std::move(messaging));
    }
    void cleanupTestCase()
    {
        platform::PhotoAlbum::setInstance(nullptr);
        platform::MessagingPlatform::setInstance(nullptr);
        m_harness.finish();
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        // Restored each time because one data row runs without the messaging app, which would
        // otherwise carry over to the tests after it.
        m_messaging->installed = true;
        m_messaging->sentLinks.clear();
        m_messaging->sentImages.clear();
        m_album->written.clear();
        // Messages outlive the page that showed them, so an old one could satisfy a later check.
        QNSVP::clearRecentMessages();
    }

    // Channel 1 is the mini program and 0 the official account. Link targets belong to the
    // official account, and "发送链接" also needs the messaging app. With both links the page starts
    // on the mini program, hence channel 1 and the two picture targets in the last row.
    void tabsAndTargetsFollowTheLinks_data()
    {
        QTest::addColumn<QVariantMap>("links");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("title"); // empty: the two tabs
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("url");
        const QStringList applet{"发送图片", "保存图片"};
        QTest::newRow("mini program only") << QVariantMap{{"appletLink", kQrApplet}} << true << "小程序"
                                           << applet << 1 << kQrApplet;
        QTest::newRow("official account only")
            << QVariantMap{{"publicAccountLink", kQrPublic}} << true << "公众号"
            << QStringList{"发送链接", "发送图片", "复制链接", "保存图片"} << 0 << kQrPublic;
        QTest::newRow("official account, no messaging app")
            << QVariantMap{{"publicAccountLink", kQrPublic}} << false << "公众号"
            << QStringList{"发送图片", "复制链接", "保存图片"} << 0 << kQrPublic;
        QTest::newRow("both") << QVariantMap{{"appletLink", kQrApplet}, {"publicAccountLink", kQrPublic}}
                              << true << "" << applet << 1 << kQrApplet;
    }
    void tabsAndTargetsFollowTheLinks()
    {
        QFETCH(QVariantMap, links);
        QFETCH(bool, installed);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        QFETCH(int, channel);
        QFETCH(QString, url);
        // Set before the page opens, since the targets offered depend on it.
        m_messaging->installed = installed;
        ECSendCustomerQRCodeViewController *page = open(links);
        QVERIFY(page);
        if (title.isEmpty()) {
            QVERIFY(page->miniProgramsButton()->isVisible());
            QVERIFY(page->officicalAccountButton()->isVisible());
        } else {
            QVERIFY(page->titleLabel()->isVisible());
            QCOMPARE(page->titleLabel()->text(), title);
        }
        QCOMPARE(itemTitles(page), items);
        QTRY_COMPARE(gateway()->count(kQrApi), 1);
        const QJsonObject sent = gateway()->lastParam(kQrApi);
        // Channel 0 is a real value, so the default is -1: a request without channelType would
        // otherwise pass as the official account.
        QCOMPARE(sent.value("channelType").toInt(-1), channel);
        QCOMPARE(sent.value("url").toString(), url);
        QTRY_VERIFY(!page->isLoadingShown());
        // The page was given "￥12.50" and drops the trailing zero.
        QCOMPARE(page->amountLabel()->text(), QStringLiteral("￥12.5"));
    }

    // Goes from the mini program to the official account and back. The first two steps cost one
    // request each; the return must be served from the url already kept, so the count stays at 2.
    void eachChannelIsAskedOnceWhileItsCodeIsKept()
    {
        ECSendCustomerQRCodeViewController *page =
            open({{"appletLink", kQrApplet}, {"publicAccountLink", kQrPublic}});
        QVERIFY(page);
        QTRY_COMPARE(gateway()->count(kQrApi), 1);
        // The first code must be stored before the tab changes, otherwise the return could rightly
        // ask for it again.
        QTRY_VERIFY(!page->viewModel()->appletUrl.isEmpty());
        QN_SETTLE(page->officicalAccountButton());
        QN_TAP(page->officicalAccountButton());
        QTRY_COMPARE(gateway()->count(kQrApi), 2);
        QCOMPARE(gateway()->lastParam(kQrApi).value("channelType").toInt(-1), 0);
        QTRY_VERIFY(!page->viewModel()->publicAccountUrl.isEmpty());
        QCOMPARE(itemTitles(page).size(), 4);
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(page->miniProgramsButton());
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(itemTitles(page).size(), 2);
        // Gives an unwanted third request time to reach the gateway before the count is read.
        QTest::qWait(50);
        QCOMPARE(gateway()->count(kQrApi), 2);
    }

    void anEmptyCodeIsNotKept()
    {
        // A successful answer with an empty url, so what is tested is the missing code and not an
        // error.
        gateway()->setFixture(kQrApi, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"qrCodeUrl", ""}}}});
        ECSendCustomerQRCodeViewController *page =
            open({{"appletLink", kQrApplet}, {"publicAccountLink", kQrPublic}});
        QVERIFY(page);
        QTRY_COMPARE(gateway()->count(kQrApi), 1);
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(page->officicalAccountButton());
        QTRY_VERIFY(!page->isLoadingShown());
        QN_TAP(page->miniProgramsButton());
        // Three requests for the same walk that takes two when codes arrive: mini program,
        // official account, mini program again. An empty url must not count as a kept code, or the
        // merchant could not get one by switching tabs.
        QTRY_COMPARE(gateway()->count(kQrApi), 3);
        QVERIFY(page->viewModel()->appletUrl.isEmpty());
    }

    void copyLinkPutsTheMessageOnThePasteboard()
    {
        // The clipboard is shared by the whole process, so a known text goes in first; anything
        // else found later was put there by the page.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        ECSendCustomerQRCodeViewController *page = open({{"publicAccountLink", kQrPublic}});
        QVERIFY(page);
        QTRY_VERIFY(!page->isLoadingShown());
        QPushButton *copy = item(page, QStringLiteral("复制链接"));
        QVERIFY(copy);
        QN_SETTLE(copy);
        QN_TAP(copy);
        // The copied text is the invitation, a line break and then the bare link.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("您心仪的商品已下单，点击立即支付\n") + kQrPublic);
    }

    void copyOfAnEmptyLinkSaysSo()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // The empty official account link counts as given and the null mini program link as
        // absent. That is why the page shows the official account's title and still offers to
        // copy.
        ECSendCustomerQRCodeViewController *page = open({{"publicAccountLink", QStringLiteral("")}, {"appletLink", QString()}});
        QVERIFY(page);
        QCOMPARE(page->titleLabel()->text(), QStringLiteral("公众号"));
        QTRY_VERIFY(!page->isLoadingShown());
        QPushButton *copy = item(page, QStringLiteral("复制链接"));
        QVERIFY(copy);
        QN_SETTLE(copy);
        QN_TAP(copy);
        QTRY_VERIFY(QNSVP::recentMessages().contains(QStringLiteral("链接为空")));
        // The old text must survive: with no link to offer, the page must not overwrite it with
        // the invitation alone.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void sendAndSaveUseTheShownCode()
    {
        ECSendCustomerQRCodeViewController *page = open({{"publicAccountLink", kQrPublic}});
        QVERIFY(page);
        // Sending and saving use the code on display, so loading has to be over first.
        QTRY_VERIFY(!page->isLoadingShown());
        QN_SETTLE(item(page, QStringLiteral("发送链接")));
        QN_TAP(item(page, QStringLiteral("发送链接")));
        QTRY_COMPARE(m_messaging->sentLinks.size(), 1);
        QCOMPARE(m_messaging->sentLinks.first().url, kQrPublic);
        QCOMPARE(m_messaging->sentLinks.first().title, QStringLiteral("请您支付"));
        QCOMPARE(m_messaging->sentLinks.first().description, QStringLiteral("您心仪的商品已下单，快来支付吧~"));
        QCOMPARE(m_messaging->sentLinks.first().scene, 0);
        QN_TAP(item(page, QStringLiteral("发送图片")));
        QTRY_COMPARE(m_messaging->sentImages.size(), 1);
        QN_TAP(item(page, QStringLiteral("保存图片")));
        QTRY_COMPARE(m_album->written.size(), 1);
        // The saved picture is compared with a fresh grab of the centre view, so it must have the
        // size of the whole rendered card and not of the bare code image.
        QCOMPARE(m_album->written.first().size(), page->centerView()->grab().toImage().size());
    }

    void backAsksBeforeLeaving()
    {
        ECSendCustomerQRCodeViewController *page = open({{"appletLink", kQrApplet}});
        QVERIFY(page);
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(page));
        QN_SETTLE(page->backButton());
        QN_TAP(page->backButton());
        QTRY_VERIFY(ECAlertController::lastPresented());
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->titleText(), QStringLiteral("是否退出支付？"));
        QCOMPARE(alert->message(), QStringLiteral("可在 工作台-订单管理 模块查看此订单"));
        // Buttons are found by tag, 1 for staying and 0 for leaving, and their titles are checked
        // separately.
        QPushButton *stay = alert->buttonWithTag(1);
        QPushButton *leave = alert->buttonWithTag(0);
        QVERIFY(stay && leave);
        QCOMPARE(stay->text(), QStringLiteral("继续支付"));
        QCOMPARE(leave->text(), QStringLiteral("返回工作台"));
        QN_SETTLE(stay);
        QN_TAP(stay);
        // The first alert must be gone before back is tapped again, or the next wait would find
        // the old one.
        QTRY_VERIFY(!ECAlertController::lastPresented());
        QCOMPARE(nav()->topViewController(), page);

        QN_TAP(page->backButton());
        QTRY_VERIFY(ECAlertController::lastPresented());
        // Fetched again because this is a second alert; the earlier pointer belongs to the one
        // already dismissed.
        leave = ECAlertController::lastPresented()->buttonWithTag(0);
        QN_SETTLE(leave);
        QN_TAP(leave);
        QTRY_COMPARE(nav()->viewControllers().size(), 1);
    }
};

QN_TEST_MAIN(tst_ECSendCustomerQRCode)
#include "tst_ECSendCustomerQRCode.moc"
