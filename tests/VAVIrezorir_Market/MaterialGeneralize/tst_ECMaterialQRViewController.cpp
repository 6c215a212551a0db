// The material QR poster page against the sandbox gateway: ready-made posters of the share
// information (no request; the web-page tab first) against posters made by the poster service
// (its request's parameters; the mini-program tab first), a single poster under its title, the
// merchant's ban on web posters, a failing or empty poster service (nothing to share), and the
// page's reports: every appearance, every tab applied and the items by tab and material type.

#include "QNTestMain.h"
#include "ECStoreContext.h"
#include "ECMaterialQRViewController.h"
#include "ECScrollImageBaseView.h"
#include "ECTestMaterialPromotion.h"
#include "PhotoAlbum.h"
#include "MessagingPlatform.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxMaterialPromotion.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The same key is used to count the poster requests and to read the parameters of the last one, so
// both checks speak of one service.
const QString kQrPosterApi = QStringLiteral("ZODud.Nav.Ext.getWaterMark");

// A null image gives an invalid colour, which equals none of the expected poster colours, so a
// missing poster fails the comparison instead of reading a pixel that does not exist. A 5 by 5
// image is read at column 2, row 2.
QColor qrCentre(const QImage &image)
{
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Returns the first item with the title, or null when the panel has none. The tests tap the result
// without a null check, so they must name an item the panel offers. The panel itself must not be
// null.
QNShareItemView *qrItem(const QNShareBgView *panel, const QString &title)
{
    for (QNShareItemView *item : panel->itemViews()) {
        if (item->itemModel().title == title)
            return item;
    }
    return nullptr;
}

// Keeps the order and any repeats. An event without an element id still takes its place as an
// empty string, so the list is as long as the event list.
QStringList qrIds(const QList<QVariantMap> &events)
{
    QStringList ids;
    for (const QVariantMap &event : events)
        ids << event.value("elementid").toString();
    return ids;
}

// Centre colours tell posters apart without comparing whole images. This one marks the ready-made
// web-page poster, expected where no request is made.
const QColor kPosterBillH5(0xf0, 0x8a, 0x24);
const QColor kPosterBillXcx(0x5a, 0x6b, 0xd8);
// The mini-program poster made by the service, expected in rows that make one request and open on
// tab 1.
const QColor kPosterMadeXcx(0x1a, 0xad, 0x19);
// The two codes differ in their centre module: light for the mini program's, dark for the web page's.
const QColor kPosterQrXcx(0xff, 0xff, 0xff);
// Dark, so a saved web-page code cannot be taken for the mini program's code or for either of the
// service's posters.
const QColor kPosterQrH5(0x00, 0x00, 0x00);
} // namespace

// Drives real pages through open() and then reads what the harness and the stage recorded. Both
// live as long as the test object, so each test depends on init() and drains the recorded reports
// before the step it wants to measure.
class tst_ECMaterialQRViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    ECTestMaterialPromotion::Stage m_stage;

    // The page as the share sheet opens it, pushed and done loading.
    QPointer<ECMaterialQRViewController> open(qint64 materialType, qint64 materialId, qint64 cyclicQuestId = 0)
    {
        // An unknown material ends here with a null pointer, before a page is created. Callers
        // check the result with QVERIFY, since a helper that returns a value cannot use that macro
        // itself.
        const ECMaterialGeneralizeSubModelPtr row = ECTestMaterialPromotion::sharedRow(materialType, materialId);
        if (!row)
            return nullptr;
        // QPointer turns null if the page is destroyed, which the wait below and the tests rely
        // on.
        QPointer<ECMaterialQRViewController> page = new ECMaterialQRViewController();
        // The store the share sheet was handed: the one the test set up.
        page->store = ECStoreContext::current();
        // Store, type, task id and model are all in place before the push, so the page never
        // appears without them.
        page->materialType = materialType;
        page->cyclicQuestId = cyclicQuestId;
        page->setModel(row);
        m_harness.push(page.data());
        // A destroyed page also ends the wait, at once instead of after the timeout; the null
        // pointer returned then fails the caller's check.
        if (!QNTestRunner::waitFor([page] { return !page || (page->isVisible() && !page->isLoadingShown()); }))
            return nullptr;
        return page;
    }

private slots:
    // Qt Test skips the test functions when this one fails, so no case runs on a stage that did
    // not start.
    void initTestCase() { QVERIFY(ECTestMaterialPromotion::start(m_harness, m_dir, m_stage)); }
    void cleanupTestCase()
    {
        // A run may end on a row that forbade web posters, for example when that row was picked
        // alone, so the switch is put back before the stage is finished.
        ECTestMaterialPromotion::forbidWebPosters(false);
        ECTestMaterialPromotion::finish(m_harness);
    }
    // Qt Test calls this before every data row, not once per function, so a row never has to undo
    // what an earlier row recorded.
    void init() { QVERIFY(ECTestMaterialPromotion::beginCase(m_harness, m_stage)); }

    // Which posters the page offers, under which tab, and whether it asked the poster service.
    void postersAndTabs_data()
    {
        // The values of a row are matched to the columns by position and exact type. The ids
        // therefore need their qint64 wrapper: a bare 2 would be an int and be rejected.
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<qint64>("materialId");
        QTest::addColumn<bool>("forbidWebPosters");
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<QString>("title"); // the single title when there are no tabs
        QTest::addColumn<int>("tab");
        QTest::addColumn<QColor>("shown"); // invalid: no poster
        QTest::addColumn<QStringList>("reports"); // on opening, in order
        // Tab 2 is the web page, tab 1 the mini program. With ready-made posters the web tab is
        // applied twice before the page appears, hence two codeposter reports ahead of pv.
        QTest::newRow("both ready-made: web page first") << qint64(2) << qint64(2001) << false << 0 << true << ""
                                                         << 2 << kPosterBillH5 << QStringList{"codeposter", "codeposter", "pv"};
        // The tab value and the reports are those of the row above; a single poster changes just
        // the header, which shows the title in place of the two buttons.
        QTest::newRow("only the web poster ready-made") << qint64(2) << qint64(2002) << false << 0 << false << "公众号"
                                                        << 2 << kPosterBillH5 << QStringList{"codeposter", "codeposter", "pv"};
        // Here the appearance comes first and the tab is applied once, after the service has
        // answered, so the order is the reverse of the ready-made rows.
        QTest::newRow("both from the service: mini program first")
            << qint64(2) << qint64(2003) << false << 1 << true << "" << 1 << kPosterMadeXcx
            << QStringList{"pv", "smallprogram"};
        // The service is asked and supplies one poster, so the tab is still 1 but the title
        // replaces the buttons.
        QTest::newRow("the service makes the mini-program one") << qint64(3) << qint64(3002) << false << 1 << false
                                                                << "小程序" << 1 << kPosterMadeXcx
                                                                << QStringList{"pv", "smallprogram"};
        // The ban does not stop the request. It removes the web poster from the answer, which
        // leaves one poster and therefore a title instead of tabs.
        QTest::newRow("web posters forbidden: the service's is blanked")
            << qint64(1) << qint64(1002) << true << 1 << false << "小程序" << 1 << kPosterMadeXcx
            << QStringList{"pv", "smallprogram"};
        // Same material and same expectations as the first row, with the ban on: it has no effect
        // on posters that came with the share information.
        QTest::newRow("web posters forbidden: a ready-made one stays")
            << qint64(2) << qint64(2001) << true << 0 << true << "" << 2 << kPosterBillH5
            << QStringList{"codeposter", "codeposter", "pv"};
        // The service is asked and answers without a poster. The page then settles on tab 2 and
        // its title, and the invalid colour selects the check for a null image.
        QTest::newRow("no poster at all") << qint64(3) << qint64(3003) << false << 1 << false << "公众号" << 2 << QColor()
                                          << QStringList{"pv", "codeposter"};
    }
    void postersAndTabs()
    {
        QFETCH(qint64, materialType);
        QFETCH(qint64, materialId);
        QFETCH(bool, forbidWebPosters);
        QFETCH(int, requests);
        QFETCH(bool, tabs);
        QFETCH(QString, title);
        QFETCH(int, tab);
        QFETCH(QColor, shown);
        QFETCH(QStringList, reports);
        // Set before the page exists, and by every row, so a true from one row does not carry over
        // into the next.
        ECTestMaterialPromotion::forbidWebPosters(forbidWebPosters);
        // Reading the reports also empties them. This call throws away what came before, so the
        // list compared below holds the opening alone.
        ECTestMaterialPromotion::recordedDots(m_stage);
        QPointer<ECMaterialQRViewController> page = open(materialType, materialId);
        QVERIFY(page);
        // Polled, because the tab may be applied only after the service answers. The plain checks
        // that follow rely on that having happened.
        QTRY_COMPARE(page->shareNavTabType, tab);
        // A count of 0 proves that ready-made posters are shown without asking the service.
        QCOMPARE(m_harness.gateway()->count(kQrPosterApi), requests);
        QCOMPARE(page->miniProgramsButton()->isVisible(), tabs);
        QCOMPARE(page->officicalAccountButton()->isVisible(), tabs);
        // Title and tab buttons exclude each other: one of the two is visible in every row,
        // including the one without a poster.
        QCOMPARE(page->titleLabel()->isVisible(), !tabs);
        if (!tabs)
            QCOMPARE(page->titleLabel()->text(), title);
        // The image may arrive after the tab is set, so its colour is waited for.
        if (shown.isValid())
            QTRY_COMPARE(qrCentre(page->shareQRCodeView()->scrollImage()), shown);
        else
            QVERIFY(page->shareQRCodeView()->scrollImage().isNull());
        // Compares the whole list, so a missing, repeated or reordered report fails: two
        // codeposter entries and then pv is not the same as one and then pv.
        QCOMPARE(qrIds(ECTestMaterialPromotion::recordedDots(m_stage)), reports);
        QTRY_VERIFY(!page->isLoadingShown());
    }

    // The poster request names the share's activity, watermark and scene, the page and the
    // signed-in guide (left out for a user who is not a guide).
    void posterRequest_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::newRow("guide") << true;
        QTest::newRow("not a guide") << false;
    }
    void posterRequest()
    {
        QFETCH(bool, guide);
        // The role is chosen before the page opens, because the request goes out while it loads.
        ECTestMaterialPromotion::actAsGuide(guide);
        QPointer<ECMaterialQRViewController> page = open(2, 2003);
        QVERIFY(page);
        // With exactly one request counted, the last parameters are certain to be this page's.
        QTRY_COMPARE(m_harness.gateway()->count(kQrPosterApi), 1);
        const QJsonObject sent = m_harness.gateway()->lastParam(kQrPosterApi);
        QCOMPARE(sent.value("source").toInt(), 9);
        QCOMPARE(sent.value("posterScene").toString(), QStringLiteral("app"));
        QCOMPARE(sent.value("from").toString(), QStringLiteral("market_list"));
        QCOMPARE(sent.value("waterMarkCode").toString(), QStringLiteral("MPWM2003"));
        QCOMPARE(sent.value("scene").toString(), QStringLiteral("material_share"));
        // The ids of the share information are distinct numbers, here 20030 and 200300 for
        // material 2003, so swapped fields would show.
        QCOMPARE(sent.value("bizId").toInteger(), 20030);
        QCOMPARE(sent.value("activityId").toInteger(), 200300);
        QCOMPARE(sent.value("activityType").toInteger(), 2);
        // The material id travels as text inside the nested map. toString() on a JSON number gives
        // an empty string, so a numeric id would fail here.
        QCOMPARE(sent.value("extendMap").toObject().value("materialId").toString(), QStringLiteral("2003"));
        // Tests for the key itself: for a user who is not a guide, a zero or null under it would
        // be wrong too.
        QCOMPARE(sent.contains("guiderWid"), guide);
        if (guide)
            QCOMPARE(sent.value("guiderWid").toInteger(), 10006);
        // The poster is shown in both rows, so leaving out the guide does not keep the page from
        // finishing.
        QTRY_COMPARE(qrCentre(page->shareQRCodeView()->scrollImage()), kPosterMadeXcx);
    }

    // A failing poster service leaves no tab, no poster and items that do nothing.
    void posterServiceFails()
    {
        // Must be set before the page opens, since opening it sends the request.
        ECTestMaterialPromotion::service(*m_harness.gateway()).setPosterFailure(true);
        QPointer<ECMaterialQRViewController> page = open(2, 2004);
        QVERIFY(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("海报生成失败")));
        // Neither tab was applied, unlike the empty answer in postersAndTabs, which still ends on
        // tab 2.
        QCOMPARE(page->shareNavTabType, 0);
        QVERIFY(!page->miniProgramsButton()->isVisible());
        QVERIFY(!page->markModel());
        QVERIFY(page->shareQRCodeView()->scrollImage().isNull());
        // Drops the reports of the opening, so anything found after the taps could only come from
        // the items.
        ECTestMaterialPromotion::recordedDots(m_stage);
        QNTestToast::clearAll();
        // The items are still offered without a poster. One that saves and one that sends are
        // tapped, to cover both paths.
        QN_TAP(qrItem(page->shareBGView(), QStringLiteral("保存图片"))->itemButton());
        QN_TAP(qrItem(page->shareBGView(), QStringLiteral("微信好友"))->itemButton());
        QVERIFY(ECTestMaterialPromotion::recordedDots(m_stage).isEmpty());
        QVERIFY(m_stage.album->written.isEmpty());
        QVERIFY(m_stage.messaging->sentImages.isEmpty());
        QVERIFY(!page->isLoadingShown());
    }

    // Items save the current tab's poster or code, or send the poster shown; each reports its id
    // for the tab and the material type, with the page's count type and the task id as a number.
    void itemsByTab_data()
    {
        QTest::addColumn<qint64>("materialType");
        QTest::addColumn<qint64>("materialId");
        QTest::addColumn<bool>("miniTab");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("elementid");
        QTest::addColumn<QString>("counttype");
        QTest::addColumn<QColor>("saved"); // invalid: sends instead
        // An activity subject's web code uses specialpageqrcode, without the word save that its
        // mini-program counterpart has.
        QTest::newRow("activity subject, web QR code") << qint64(1) << qint64(1001) << false << "保存二维码"
                                                       << "specialpageqrcode" << "sharespecialpage" << kPosterQrH5;
        // Not simply the web id with xcx added, so each tab's id has to be spelled out.
        QTest::newRow("activity subject, mini QR code") << qint64(1) << qint64(1001) << true << "保存二维码"
                                                        << "specialpagesaveqrcodexcx" << "sharespecialpage" << kPosterQrXcx;
        // Interactive marketing ids have no page prefix, and the count type is hdactivity.
        QTest::newRow("interactive marketing, web QR code") << qint64(5) << qint64(5001) << false << "保存二维码"
                                                            << "qrcode" << "hdactivity" << kPosterQrH5;
        QTest::newRow("image-text, mini poster") << qint64(3) << qint64(3004) << true << "保存图片"
                                                 << "materialpagesavepicturexcx" << "sharematerialpage" << kPosterMadeXcx;
        QTest::newRow("shop page, moments from the mini tab") << qint64(2) << qint64(2003) << true << "朋友圈"
                                                              << "shoppagewechatfriendssharexcx" << "shareshoppage"
                                                              << QColor();
        // The invalid colour marks an item that sends; which scene is expected follows from the
        // item's title.
        QTest::newRow("interactive marketing, chat") << qint64(5) << qint64(5002) << false << "微信好友"
                                                     << "wechatshare" << "hdactivity" << QColor();
    }
    void itemsByTab()
    {
        QFETCH(qint64, materialType);
        QFETCH(qint64, materialId);
        QFETCH(bool, miniTab);
        QFETCH(QString, item);
        QFETCH(QString, elementid);
        QFETCH(QString, counttype);
        QFETCH(QColor, saved);
        QPointer<ECMaterialQRViewController> page = open(materialType, materialId, 880001);
        QVERIFY(page);
        // Every material here gets its posters from the service and so opens on tab 1. Rows for
        // the web tab really switch; the others tap the tab already chosen.
        QTRY_COMPARE(page->shareNavTabType, 1);
        QN_TAP(miniTab ? page->miniProgramsButton() : page->officicalAccountButton());
        // The items act on what is shown, so the tap has to wait for the new poster. The literal
        // colour is the service's web-page poster.
        QTRY_COMPARE(qrCentre(page->shareQRCodeView()->scrollImage()), miniTab ? kPosterMadeXcx : QColor(0xe0, 0x54, 0x4c));
        // Clears the reports of the opening and of the tab tap, which leaves exactly one for the
        // item.
        ECTestMaterialPromotion::recordedDots(m_stage);
        QN_TAP(qrItem(page->shareBGView(), item)->itemButton());
        if (saved.isValid()) {
            QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
            QTRY_COMPARE(m_stage.album->written.size(), 1);
            // The centre tells code from poster: saving the code on the web tab must give black,
            // not the red of the poster on screen.
            QCOMPARE(qrCentre(m_stage.album->written.first()), saved);
        } else {
            QTRY_COMPARE(m_stage.messaging->sentImages.size(), 1);
            // Scene 1 is moments and 0 a chat.
            QCOMPARE(m_stage.messaging->sentImages.first().scene, item == QStringLiteral("朋友圈") ? 1 : 0);
        }
        const QList<QVariantMap> events = ECTestMaterialPromotion::recordedDots(m_stage);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().value("pagename").toString(), QStringLiteral("share"));
        QCOMPARE(events.first().value("elementid").toString(), elementid);
        QCOMPARE(events.first().value("counttype").toString(), counttype);
        QCOMPARE(events.first().value("cyclic_quest_id").toLongLong(), 880001);
        // The reported id is not the material id: 1001 is reported as 71001.
        QCOMPARE(events.first().value("mat_id").toString(), QString::number(materialId + 70000));
    }

    // Coming back to the page from one pushed over it counts as another appearance.
    void everyAppearanceReported()
    {
        QPointer<ECMaterialQRViewController> page = open(2, 2001);
        QVERIFY(page);
        // Waiting for the poster first makes sure that the reports of the opening are complete
        // before they are read and dropped.
        QTRY_COMPARE(qrCentre(page->shareQRCodeView()->scrollImage()), kPosterBillH5);
        QCOMPARE(qrIds(ECTestMaterialPromotion::recordedDots(m_stage)), (QStringList{"codeposter", "codeposter", "pv"}));
        auto *over = new QNBaseViewController();
        m_harness.push(over);
        // The page must be seen to disappear first; otherwise the visibility check after the pop
        // would pass without any return.
        QTRY_VERIFY(!page->isVisible());
        QNNavigationViewController::navigationControllerOf(over)->popViewControllerAnimated(false);
        QTRY_VERIFY(page->isVisible());
        // Returning adds one pv and no tab report, so the tab is not applied again.
        QCOMPARE(qrIds(ECTestMaterialPromotion::recordedDots(m_stage)), QStringList{"pv"});
    }
};

QN_TEST_MAIN(tst_ECMaterialQRViewController)
#include "tst_ECMaterialQRViewController.moc"
