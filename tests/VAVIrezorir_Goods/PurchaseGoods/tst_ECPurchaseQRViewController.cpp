// The guide goods QR poster page against the sandbox gateway: its four items in order, the tab
// the answer's posters choose (both, the mini-program one only, the QR-code one only), the
// element id of every item on each tab with the goods and task ids, the saved code of the shown
// tab, the poster frame below the header (with and without a home indicator), and a failed
// poster request that leaves the page.

#include "../NewRetail/NRShareTestStage.h"
#include "ASCollectionData.h"
#include "ECPurchaseQRViewController.h"
#include "ECScrollImageBaseView.h"
#include "PZStatistics.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNScreen.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "SandboxGateway.h"
#include "StatisticsConfiguration.h"
#include "StatisticsObject.h"
#include "UIScreen_PZ.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// The gateway keys the canned answer, the request count, the last parameters and the forced
// failure by this one name, so each test refers to the request through it.
const QString kPqrPosterApi = QStringLiteral("ZODud.Nav.Ext.getWaterMark");

// Keeps the parameters of every analytics event the pipeline completes.
class PqrDots : public IStatisticLifeCycle
{
public:
    // Grows by one map per event and is emptied by recordedDots(); between two such calls it holds
    // the events in the order they arrived.
    QList<QVariantMap> records;
    void rebasedStatisticParams(StatisticsObject &object) override { records << object.requestParams(); }
};
} // namespace

// Qt Test runs init() before every test function and every data row, and cleanup() after it even
// when a check failed. A typical case sets the poster answer, calls open(), waits with
// posterShown() until the picture is in place, acts on the page and then reads the analytics
// through recordedDots().
class tst_ECPurchaseQRViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    NRShareTestStage::Doubles m_doubles;
    // The analytics configuration receives this same shared pointer in initTestCase(), which is
    // why the tests can read here what the pipeline has appended.
    std::shared_ptr<PqrDots> m_dots = std::make_shared<PqrDots>();

    // Dereferences the harness pointer unchecked, so it may be called only once initTestCase() has
    // started the stage.
    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    QString file(const char *name) const { return gateway().baseUrl() + "/download/" + QLatin1String(name); }

    // Mini-program poster 4 × 3, QR-code poster 6 × 3: the shown picture's size tells which.
    void answerPosters(bool mini, bool web)
    {
        // Each flag switches a poster and its code together; an absent kind is sent as empty
        // strings, with the keys still present. For example, answerPosters(false, true) leaves
        // both xcx entries empty and fills both h5 ones. It has to run before open(), because
        // open() returns only after the request has reached the gateway.
        gateway().setFixture(kPqrPosterApi,
                             QJsonObject{{"errcode", 0},
                                         {"errmsg", ""},
                                         {"data", QJsonObject{{"xcxWaterMarkUrl", mini ? file("album_red.png") : ""},
                                                              {"xcxQrCode", mini ? file("album_green.png") : ""},
                                                              {"h5WaterMarkUrl", web ? file("album_blue.png") : ""},
                                                              {"h5QrCode", web ? file("img_sample.png") : ""}}}});
    }

    // The page as the guide goods share sheet opens it, for goods 88001 of task 95003.
    QPointer<ECPurchaseQRViewController> open()
    {
        QWidget *opener = m_stage.push(new QNBaseViewController);
        // The opener's push has to settle first, so that the later wait on the navigation stack
        // measures the poster page's own transition. A timeout returns null, which callers catch
        // with QVERIFY(page).
        if (!QTest::qWaitFor([&] { return GoodsTestStage::settled(nav()); }, GoodsTestStage::kPatienceMs))
            return nullptr;
        ECPurchaseQRViewController::Args args;
        args.bizId = 88001;
        args.scene = QStringLiteral("goods");
        args.waterMarkCode = QStringLiteral("guide_goods_detail");
        args.goodID = 88001;
        args.goodsTitle = QStringLiteral("纯棉圆领T恤");
        args.cyclicQuestId = 95003;
        args.store = ECStoreContext::current();
        // Held in a QPointer because the page can be destroyed while events are processed; the
        // wait below tests it before anything else and callers then see null instead of a dangling
        // pointer.
        QPointer<ECPurchaseQRViewController> page = ECPurchaseQRViewController::open(opener, args);
        // The count is compared for equality, so this relies on clearReceived() in init() and on a
        // single open() per case: a second one would bring the count to 2 and time out here.
        if (!QTest::qWaitFor(
                [&] { return page && GoodsTestStage::settled(nav()) && gateway().count(kPqrPosterApi) == 1; },
                GoodsTestStage::kPatienceMs))
            return nullptr;
        return page;
    }

    static bool posterShown(ECPurchaseQRViewController *page, const QSize &size)
    {
        // Size alone is not enough: transfers must also have finished and the poster area must
        // have settled before a tap or a check. The settle step runs only if the wait succeeded,
        // so a null page gives false and is not dereferenced.
        return QNTestRunner::waitFor([page, size] {
            return page && page->shareQRCodeView()->scrollImage().size() == size && QNTestTransfers::running() == 0;
        }) && QNTestInput::settle(page->shareBGView());
    }

    // The events recorded since the last call, in order: a sentinel follows them through the
    // same serial pipeline, so once it is in everything before it is too.
    QList<QVariantMap> recordedDots()
    {
        // The name must differ from every real page name, since it alone marks the end of the
        // batch.
        QVariantMap sentinel{{"pagename", "sentinel"}};
        ASCollectionData::sharedASCollectionData()->collectionData(&sentinel);
        // The emptiness test comes first because last() may not be called on an empty list.
        const bool arrived = QNTestRunner::waitFor([this] {
            return !m_dots->records.isEmpty() && m_dots->records.last().value("pagename") == QLatin1String("sentinel");
        });
        // On a timeout the result is a one-entry list holding only an error text. A caller's size
        // check of 1 still passes then, but its pagename comparison fails against an empty string,
        // so the timeout does not go unnoticed.
        QList<QVariantMap> events = arrived ? m_dots->records : QList<QVariantMap>{{{"error", "no sentinel"}}};
        if (arrived)
            events.removeLast();
        // Clearing does not affect the returned events, because QList detaches its shared data on
        // write; the next call therefore starts from an empty list.
        m_dots->records.clear();
        return events;
    }

private slots:
    void initTestCase()
    {
        // Comes first because the preparer below builds its address from the running gateway and
        // its cache folder from the stage's directory.
        QVERIFY(NRShareTestStage::start(m_stage, m_dir, m_doubles));
        // Installed ahead of the registration so that the analytics setup uses the sandbox
        // address, the temporary folder and the recorder.
        ASCollectionData::setConfigurationPreparer([this](StatisticsConfiguration &configuration) {
            configuration.cacheFolder = m_dir.path();
            configuration.url = gateway().baseUrl() + QStringLiteral("/pz/post");
            configuration.setLifeCycleWatcher(m_dots);
        });
        ASCollectionData::registerWithServerType(0, false, false);
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    }
    void cleanupTestCase()
    {
        QNScreen::setBottomSafeAreaInset(0);
        NRShareTestStage::finish(m_stage);
    }
    void init()
    {
        // A failure here makes Qt Test skip the test function, so the cases can count on a
        // prepared stage.
        QVERIFY(NRShareTestStage::beginCase(m_stage, m_doubles, true));
        NRShareTestStage::actAs(true);
        gateway().clearReceived();
        // Both posters are the default answer; a test that needs another one replaces it before
        // opening the page.
        answerPosters(true, true);
    }
    void cleanup()
    {
        // posterFrame() changes this global inset and does not restore it itself, so it is reset
        // here for the next row or test.
        QNScreen::setBottomSafeAreaInset(0);
        QNSVP::dismissAll();
    }

    void itemsAndRequest()
    {
        QPointer<ECPurchaseQRViewController> page = open();
        QVERIFY(page);
        QCOMPARE(NRShareTestStage::itemTitles(page->shareBGView()),
                 (QStringList{"保存二维码", "保存图片", "朋友圈", "微信好友"}));
        const QJsonObject sent = gateway().lastParam(kPqrPosterApi);
        QCOMPARE(sent.value("bizId").toInteger(), 88001);
        // open() leaves the activity type and id unset, hence the zeros expected here and on the
        // next check.
        QCOMPARE(sent.value("activityType").toInteger(), 0);
        QCOMPARE(sent.value("activityId").toInteger(), 0);
        QCOMPARE(sent.value("scene").toString(), QStringLiteral("goods"));
        QCOMPARE(sent.value("waterMarkCode").toString(), QStringLiteral("guide_goods_detail"));
        // This value is not among the arguments open() fills in; it is expected to match the
        // signed-in identity of the stage.
        QCOMPARE(sent.value("guiderWid").toInteger(), NRShareTestStage::kSignedInWid);
    }

    // The title is compared only when the tab buttons are hidden, so the row with both posters
    // leaves it empty.
    void tabByPosters_data()
    {
        QTest::addColumn<bool>("mini");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("element");
        QTest::newRow("both: tab 1") << true << true << true << "" << 1 << "smallprogram";
        QTest::newRow("mini program only") << true << false << false << "小程序" << 1 << "smallprogram";
        QTest::newRow("QR code only") << false << true << false << "公众号" << 2 << "codeposter";
    }
    void tabByPosters()
    {
        QFETCH(bool, mini);
        QFETCH(bool, web);
        QFETCH(bool, tabs);
        QFETCH(QString, title);
        QFETCH(int, tab);
        QFETCH(QString, element);
        // Overrides the answer from init() while no page is open yet.
        answerPosters(mini, web);
        (void)recordedDots();
        // Earlier events were drained just above, so the single event expected below must stem
        // from opening the page.
        QPointer<ECPurchaseQRViewController> page = open();
        QVERIFY(page);
        // The expected tab picks the picture size: tab 1 waits for 4 × 3, tab 2 for 6 × 3.
        QVERIFY(posterShown(page, tab == 1 ? QSize(4, 3) : QSize(6, 3)));
        QCOMPARE(page->shareNavTabType, tab);
        QCOMPARE(page->miniProgramsButton()->isVisible(), tabs);
        QCOMPARE(page->officicalAccountButton()->isVisible(), tabs);
        if (!tabs)
            QCOMPARE(page->titleLabel()->text(), title);
        const QList<QVariantMap> dots = recordedDots();
        QCOMPARE(dots.size(), 1);
        QCOMPARE(dots.first().value("pagename").toString(), QStringLiteral("codepostersshare"));
        QCOMPARE(dots.first().value("elementid").toString(), element);
    }

    // Every item records its tab's element id with the goods and the task; the code saved is the
    // shown tab's.
    void itemEventsByTab_data()
    {
        QTest::addColumn<bool>("secondTab");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("element");
        QTest::newRow("tab 1, 微信好友") << false << "微信好友" << "wechatsharexcx";
        QTest::newRow("tab 1, 朋友圈") << false << "朋友圈" << "wechatfriendssharexcx";
        QTest::newRow("tab 1, 保存图片") << false << "保存图片" << "savepicturexcx";
        QTest::newRow("tab 1, 保存二维码") << false << "保存二维码" << "savecodexcx";
        QTest::newRow("tab 2, 微信好友") << true << "微信好友" << "wechatshare";
        QTest::newRow("tab 2, 朋友圈") << true << "朋友圈" << "wechatfriendsshare";
        QTest::newRow("tab 2, 保存图片") << true << "保存图片" << "savepicture";
        QTest::newRow("tab 2, 保存二维码") << true << "保存二维码" << "savecode";
    }
    void itemEventsByTab()
    {
        QFETCH(bool, secondTab);
        QFETCH(QString, item);
        QFETCH(QString, element);
        QPointer<ECPurchaseQRViewController> page = open();
        QVERIFY(page);
        // With both posters answered the page starts on tab 1, so its picture is awaited even in
        // the second-tab rows, before the switch is tapped.
        QVERIFY(posterShown(page, QSize(4, 3)));
        if (secondTab) {
            QN_TAP(page->officicalAccountButton());
            QVERIFY(posterShown(page, QSize(6, 3)));
            QCOMPARE(page->shareNavTabType, 2);
        }
        (void)recordedDots();
        // The list was emptied just above, so whatever opening the page or switching tabs recorded
        // does not count towards the one event expected from this tap.
        QNShareItemView *view = NRShareTestStage::itemTitled(page->shareBGView(), item);
        QVERIFY(view);
        QN_TAP(view->itemButton());
        const QList<QVariantMap> dots = recordedDots();
        QCOMPARE(dots.size(), 1);
        QCOMPARE(dots.first().value("pagename").toString(), QStringLiteral("codepostersshare"));
        QCOMPARE(dots.first().value("elementid").toString(), element);
        QCOMPARE(dots.first().value("eventtype").toString(), QStringLiteral("tap"));
        QCOMPARE(dots.first().value("goodsid").toLongLong(), qint64(88001));
        QCOMPARE(dots.first().value("cyclic_quest_id").toLongLong(), qint64(95003));
        if (item == QStringLiteral("保存二维码")) {
            // album_green.png (the mini-program code) on tab 1, img_sample.png on tab 2.
            QTRY_COMPARE(m_doubles.album->written.size(), 1);
            // The path of the downloaded file tells which code was fetched, and the count of 1
            // rules out a repeated download.
            QCOMPARE(gateway().count(secondTab ? QStringLiteral("/download/img_sample.png")
                                               : QStringLiteral("/download/album_green.png")),
                     1);
            QTRY_VERIFY(!page->isLoadingShown());
        } else if (item == QStringLiteral("保存图片")) {
            QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
            QTRY_COMPARE(m_doubles.album->written.size(), 1);
            // The written picture's size identifies the poster: 6 × 3 after the switch to tab 2,
            // otherwise 4 × 3.
            QCOMPARE(m_doubles.album->written.first().size(), secondTab ? QSize(6, 3) : QSize(4, 3));
        } else {
            // Covers both share items; they differ only in the scene, 1 for 朋友圈 and 0 for 微信好友,
            // while title and description both carry the goods title passed to open().
            QTRY_COMPARE(m_doubles.messaging->sentImages.size(), 1);
            const platform::MessagingImageMessage sent = m_doubles.messaging->sentImages.first();
            QCOMPARE(sent.scene, item == QStringLiteral("朋友圈") ? 1 : 0);
            QCOMPARE(sent.title, QStringLiteral("纯棉圆领T恤"));
            QCOMPARE(sent.description, QStringLiteral("纯棉圆领T恤"));
        }
    }

    // x 25, y = status bar + 44, width = screen − 50, height = screen − status bar − 44 − 125,
    // less 34 with a home indicator; a hidden status bar counts 44 there and 20 elsewhere.
    void posterFrame_data()
    {
        QTest::addColumn<double>("statusBar");
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("status bar 20") << 20.0 << 0.0 << QRect(25, 64, 325, 812 - 20 - 44 - 125);
        QTest::newRow("hidden, no home indicator") << 0.0 << 0.0 << QRect(25, 64, 325, 812 - 20 - 44 - 125);
        // Worked through: y is 44 + 44 = 88 and the height is 812 − 44 − 44 − 125 − 34 = 565. The
        // next row reports a real bar of 44 and must give the same frame.
        QTest::newRow("hidden, home indicator") << 0.0 << 34.0 << QRect(25, 88, 325, 812 - 44 - 44 - 125 - 34);
        QTest::newRow("status bar 44, home indicator") << 44.0 << 34.0 << QRect(25, 88, 325, 812 - 44 - 44 - 125 - 34);
    }
    void posterFrame()
    {
        QFETCH(double, statusBar);
        QFETCH(double, safeArea);
        QFETCH(QRect, frame);
        const double before = UIScreen_PZ::statusBarFrameHeight();
        UIScreen_PZ::setStatusBarFrameHeight(statusBar);
        QNScreen::setBottomSafeAreaInset(safeArea);
        const QRect made = ECPurchaseQRViewController::posterFrame(QSize(375, 812));
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once and would leave the changed height to later tests.
        UIScreen_PZ::setStatusBarFrameHeight(before);
        QCOMPARE(made, frame);
    }

    void thePosterSitsInItsFrame()
    {
        QPointer<ECPurchaseQRViewController> page = open();
        QVERIFY(page);
        // Uses the page's real size, so it checks that the live layout follows the same
        // calculation that posterFrame() tests with fixed numbers.
        QCOMPARE(page->shareQRCodeView()->geometry(), ECPurchaseQRViewController::posterFrame(page->size()));
        QVERIFY(page->shareQRCodeView()->isVisible());
    }

    void aFailedRequestLeavesThePage()
    {
        gateway().setBehaviour(kPqrPosterApi, {.errcode = "50010", .errmsg = "海报服务繁忙"});
        // The steps of open() are repeated here because the test needs the opener itself for its
        // last check, and open() returns only the page.
        QWidget *opener = m_stage.push(new QNBaseViewController);
        QVERIFY(QTest::qWaitFor([&] { return GoodsTestStage::settled(nav()); }, GoodsTestStage::kPatienceMs));
        ECPurchaseQRViewController::Args args;
        args.goodID = 88001;
        args.cyclicQuestId = 95003;
        QPointer<ECPurchaseQRViewController> page = ECPurchaseQRViewController::open(opener, args);
        QVERIFY(QNTestToast::appears(QStringLiteral("海报服务繁忙")));
        // Accepts either outcome of leaving: the page is already destroyed, or it still exists but
        // is off the navigation stack. The check after it confirms that the opener is on top
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(!page || !nav()->viewControllers().contains(page.data()), GoodsTestStage::kPatienceMs);
        QTRY_COMPARE(nav()->topViewController(), opener);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file;
// without it the meta-object code would be missing at link time.
QN_TEST_MAIN(tst_ECPurchaseQRViewController)
#include "tst_ECPurchaseQRViewController.moc"
