// The goods QR poster page against the sandbox gateway: the poster request's parameters (the
// guide's wid only for a guide), the header by the posters the answer holds, switching tabs, the
// poster area's even margins, saving the poster and the QR code of the shown tab to the album,
// sending the poster picture to a chat or the moments feed, items that wait for the poster, and
// a failed request that leaves the page empty.

#include "QNTestMain.h"
#include "NRShareTestStage.h"
#include "ECNRGoodsShareQRCodeController.h"
#include "ECNRGoodsShareQRView.h"
#include "ECScrollImageBaseView.h"
#include "QNJumpVCViewModel.h"
#include "QNSVP.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"

#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// The gateway knows the poster request by this name: its fixture, its failure behaviour, its
// request count and its last parameters are all looked up under it.
const QString kNrQrWaterMarkApi = QStringLiteral("ZODud.Nav.Ext.getWaterMark");

// Titles come back in the order of the share bar, and callers compare whole lists, so an extra,
// missing or moved item fails the case.
QStringList nrQrTitles(QNShareQRController *page)
{
    return NRShareTestStage::itemTitles(page->shareBGView());
}

// Looks an item up by its visible title, not by its position, because the bar is shorter without
// the messaging app. Callers verify the result before they tap it.
QNShareItemView *nrQrItem(QNShareQRController *page, const QString &title)
{
    return NRShareTestStage::itemTitled(page->shareBGView(), title);
}
} // namespace

// One stage, gateway and set of doubles serve all cases. init() begins a case on them and
// cleanup() resets the stage, once for each data row too. A case first sets what the page reads
// while loading (role, poster answer, web poster setting, messaging app), then calls open(), and
// calls posterShown() before it touches the poster or taps an item that needs it.
class tst_ECNRGoodsShareQRCodeController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the temporary directory handed to start()
    // together with the stage still exists while the stage is torn down.
    QNPageHarness m_stage;
    NRShareTestStage::Doubles m_doubles;
    // Borrowed from m_stage and null until initTestCase() has started it. file() and
    // answerPosters() use it unchecked, so they belong in test bodies and not in member
    // initialisers.
    SandboxGateway *m_gateway = nullptr;

    // Gives the download address of a gateway file; with the tag "17", album_red.png becomes
    // <base>/download/album_red.png?case=17. Expected addresses are built here as well, so they
    // match the served ones character by character.
    QString file(const char *name, const QString &tag = QString()) const
    {
        QString url = m_gateway->baseUrl() + "/download/" + QLatin1String(name);
        if (!tag.isEmpty())
            url += "?case=" + tag; // an address of its own: not in the image cache yet
        return url;
    }

    // An empty address stands for a poster the goods do not have. Call it before open(): the page
    // sends its one poster request while loading, and a later fixture would not reach it.
    void answerPosters(const QString &xcxPoster, const QString &xcxQr, const QString &h5Poster, const QString &h5Qr)
    {
        m_gateway->setFixture(kNrQrWaterMarkApi,
                              QJsonObject{{"errcode", 0},
                                          {"errmsg", ""},
                                          {"data", QJsonObject{{"xcxWaterMarkUrl", xcxPoster}, {"xcxQrCode", xcxQr},
                                                               {"h5WaterMarkUrl", h5Poster}, {"h5QrCode", h5Qr},
                                                               {"h5Url", "https://shop.example.invalid/goods/1"}}}});
    }

    // The page as an opener builds it (from "QNShareQRController", fields set before it loads),
    // once the poster answer (or the failure) has been handled.
    QPointer<ECNRGoodsShareQRCodeController> open(qint64 goodsId = 560001)
    {
        QWidget *made = QNJumpVCViewModel::needJumpToVCName(QStringLiteral("ECNRGoodsShareQRCodeController"),
                                                            QStringLiteral("QNShareQRController"),
                                                            {{"goodsId", goodsId}, {"shareTitle", "鲜榨橙汁 330ml"}});
        QPointer<ECNRGoodsShareQRCodeController> page = qobject_cast<ECNRGoodsShareQRCodeController *>(made);
        // A widget of another type has not been pushed yet and still belongs to this function, so
        // it is deleted here; deleting null does nothing. The null result then fails the caller's
        // QVERIFY(page).
        if (!page) {
            delete made;
            return nullptr;
        }
        m_stage.push(page.data());
        // Both conditions are needed: a hidden loading indicator alone could mean that the request
        // has not gone out yet, and a counted request alone that its answer is still pending. The
        // page is tested first because the QPointer turns null if the page is destroyed during the
        // wait.
        if (!QNTestRunner::waitFor([&] { return page && m_gateway->count(kNrQrWaterMarkApi) > 0 && !page->isLoadingShown(); }))
            return nullptr;
        return page;
    }

    // The shown tab's poster is on screen (and so in the image cache).
    static bool posterShown(ECNRGoodsShareQRCodeController *page)
    {
        // The view is checked for null because a failed request leaves the page without one.
        // Settling comes last, once the picture is in, so that geometry is read and items are
        // tapped on a layout at rest.
        return QNTestRunner::waitFor([page] {
            return page && page->shareQRView() && !page->shareQRView()->imageView()->scrollImage().isNull()
                   && !page->cachedPoster().isNull() && QNTestTransfers::running() == 0;
        }) && QNTestInput::settle(page->shareBGView());
    }

private slots:
    void initTestCase()
    {
        // A failure here makes QtTest skip the test functions, so none of them runs with a null
        // gateway.
        QVERIFY(NRShareTestStage::start(m_stage, m_dir, m_doubles));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase()
    {
        // The last row of headerByPosters forbids web posters through a static call; the setting
        // is put back here so that it does not outlast this class.
        NRShareTestStage::forbidWebPosters(false);
        NRShareTestStage::finish(m_stage);
    }

    void init()
    {
        QVERIFY(NRShareTestStage::beginCase(m_stage, m_doubles, true));
    }

    // QtTest also runs this after a failed case, so the pages such a case pushed are cleared
    // before the next one begins.
    void cleanup() { QVERIFY(m_stage.reset()); }

    void requestParameters_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::newRow("store manager: no guide wid") << false;
        QTest::newRow("shopping guide: the guide's wid") << true;
    }
    void requestParameters()
    {
        QFETCH(bool, guide);
        // The role has to be set before open(), as the request is sent while the page loads.
        NRShareTestStage::actAs(guide);
        QPointer<ECNRGoodsShareQRCodeController> page = open(560001);
        QVERIFY(page);
        const QJsonObject sent = m_gateway->lastParam(kNrQrWaterMarkApi);
        QCOMPARE(sent.value("scene").toString(), QStringLiteral("goods"));
        QCOMPARE(sent.value("waterMarkCode").toString(), QStringLiteral("guide_goods_detail"));
        QCOMPARE(sent.value("from").toString(), QStringLiteral("goods_detail"));
        // Going through QVariant reads the id whether it was sent as a JSON number or as numeric
        // text.
        QCOMPARE(sent.value("bizId").toVariant().toLongLong(), 560001);
        // For a store manager the key must be absent altogether; a zero or empty wid would fail
        // here.
        QCOMPARE(sent.contains("guiderWid"), guide);
        if (guide)
            QCOMPARE(sent.value("guiderWid").toVariant().toLongLong(), NRShareTestStage::kSignedInWid);
        // A single request also means that the parameters read above are those of the page's
        // opening.
        QCOMPARE(m_gateway->count(kNrQrWaterMarkApi), 1);
    }

    void headerByPosters_data()
    {
        QTest::addColumn<bool>("mini");
        QTest::addColumn<bool>("official");
        QTest::addColumn<bool>("forbid");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("shownTab");
        // With two tabs the title is not compared, so its column stays empty.
        QTest::newRow("both posters: two tabs, mini program first") << true << true << false << true << "" << 1;
        QTest::newRow("mini program only") << true << false << false << false << "小程序" << 1;
        QTest::newRow("official account only") << false << true << false << false << "公众号" << 2;
        // Without any poster the page falls back to the official account tab, with its title and
        // an empty picture address.
        QTest::newRow("neither") << false << false << false << false << "公众号" << 2;
        QTest::newRow("web posters forbidden: mini program only") << true << true << true << false << "小程序" << 1;
    }
    void headerByPosters()
    {
        QFETCH(bool, mini);
        QFETCH(bool, official);
        QFETCH(bool, forbid);
        QFETCH(bool, tabs);
        QFETCH(QString, title);
        QFETCH(int, shownTab);
        NRShareTestStage::forbidWebPosters(forbid);
        // The four addresses differ, so the address the view holds tells both the tab and whether
        // it took the poster or the QR code.
        answerPosters(mini ? file("album_red.png") : "", mini ? file("album_green.png") : "",
                      official ? file("album_blue.png") : "", official ? file("img_sample.png") : "");
        QPointer<ECNRGoodsShareQRCodeController> page = open();
        QVERIFY(page);
        QCOMPARE(page->shareNavTabType, shownTab);
        QCOMPARE(page->miniProgramsButton()->isVisible(), tabs);
        QCOMPARE(page->officicalAccountButton()->isVisible(), tabs);
        if (!tabs) {
            QVERIFY(page->titleLabel()->isVisible());
            QCOMPARE(page->titleLabel()->text(), title);
        }
        // Tab 1 expects the red poster and tab 2 the blue one. With neither poster the shown tab
        // is 2 and the expected address is empty; a null QString equals an empty one, so either
        // form passes.
        const QString expected = shownTab == 1 ? file("album_red.png") : (official && !forbid ? file("album_blue.png") : QString());
        QCOMPARE(page->shareQRView()->imageURl(), expected);
        // The four items are there in all rows, even with no poster at all: the items depend on
        // the messaging app, not on the answer.
        QCOMPARE(nrQrTitles(page), (QStringList{"保存图片", "保存二维码", "朋友圈", "微信好友"}));
    }

    // The poster area sits 25 points in from both sides of the poster view.
    void posterKeepsEvenMargins()
    {
        QPointer<ECNRGoodsShareQRCodeController> page = open();
        QVERIFY(page);
        QVERIFY(posterShown(page));
        ECNRGoodsShareQRView *view = page->shareQRView();
        const QRect area = view->imageView()->geometry();
        QCOMPARE(area.left(), 25);
        // The right edge is taken as left plus width because QRect::right() is one less. In a view
        // 375 wide, an area at 25 with a width of 325 leaves 375 - 350 = 25.
        QCOMPARE(view->width() - (area.left() + area.width()), 25);
        QCOMPARE(area.top(), 0);
        QCOMPARE(area.height(), view->height());
    }

    void saveByTab_data()
    {
        QTest::addColumn<bool>("switchTab");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QSize>("saved"); // the picture's size tells which file was saved
        QTest::newRow("mini program: poster") << false << "保存图片" << QSize(4, 3);
        QTest::newRow("mini program: QR code") << false << "保存二维码" << QSize(160, 160);
        QTest::newRow("official account: poster") << true << "保存图片" << QSize(6, 3);
        QTest::newRow("official account: QR code") << true << "保存二维码" << QSize(160, 160);
    }
    void saveByTab()
    {
        QFETCH(bool, switchTab);
        QFETCH(QString, item);
        QFETCH(QSize, saved);
        QPointer<ECNRGoodsShareQRCodeController> page = open();
        QVERIFY(page);
        // Items do nothing until the shown poster has loaded, so a tap before this point would
        // save nothing.
        QVERIFY(posterShown(page));
        if (switchTab) {
            QN_TAP(page->officicalAccountButton());
            QCOMPARE(page->shareNavTabType, 2);
            QCOMPARE(page->shareQRView()->imageURl(), file("album_blue.png"));
            // The other tab has a poster of its own to load, so the wait is repeated after the
            // switch.
            QVERIFY(posterShown(page));
        }
        QNShareItemView *view = nrQrItem(page, item);
        QVERIFY(view);
        QN_TAP(view->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
        // Exactly one picture may be written: saving the poster must not save the QR code along
        // with it, nor the other way round.
        QTRY_COMPARE(m_doubles.album->written.size(), 1);
        QCOMPARE(m_doubles.album->written.first().size(), saved);
        QTRY_VERIFY(!page->isLoadingShown());
    }

    void pictureShares_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("scene");
        QTest::newRow("chat") << "微信好友" << 0;
        QTest::newRow("moments") << "朋友圈" << 1;
    }
    void pictureShares()
    {
        QFETCH(QString, item);
        QFETCH(int, scene);
        QPointer<ECNRGoodsShareQRCodeController> page = open();
        QVERIFY(page);
        QVERIFY(posterShown(page));
        QNShareItemView *view = nrQrItem(page, item);
        QVERIFY(view);
        QN_TAP(view->itemButton());
        QTRY_COMPARE(m_doubles.messaging->sentImages.size(), 1);
        const platform::MessagingImageMessage sent = m_doubles.messaging->sentImages.first();
        QCOMPARE(sent.scene, scene);
        // The title is the shareTitle that open() handed to the page.
        QCOMPARE(sent.title, QStringLiteral("鲜榨橙汁 330ml"));
        QVERIFY(sent.description.isEmpty());
        QVERIFY(!sent.imageData.isEmpty());
    }

    void withoutMessagingAppOnlySaving()
    {
        // Set before open(), as the page reads it when it chooses its items; the two that send to
        // the app are then left out.
        m_doubles.messaging->installed = false;
        QPointer<ECNRGoodsShareQRCodeController> page = open();
        QVERIFY(page);
        QCOMPARE(nrQrTitles(page), (QStringList{"保存图片", "保存二维码"}));
    }

    // Before the shown tab's poster has loaded no item acts, not even the separate QR code.
    void itemsWaitForThePoster()
    {
        // Other cases load the same files, so a plain address could come from the image cache and
        // the poster would be there at once. The time in milliseconds gives this run an address
        // not loaded before.
        const QString tag = QString::number(QDateTime::currentMSecsSinceEpoch());
        answerPosters(file("album_red.png", tag), file("album_green.png", tag), "", "");
        // The behaviour goes by the path alone, so it also holds the address with the ?case= part.
        // It must be in place before the page opens, or the download would already be through.
        m_gateway->setBehaviour(QStringLiteral("/download/album_red.png"), {.hold = true});
        QPointer<ECNRGoodsShareQRCodeController> page = open();
        QVERIFY(page);
        // open() returns while the poster is still held, since the loading indicator covers the
        // poster request and not the download. Waiting for the held download puts the taps below
        // between its start and its end.
        QTRY_COMPARE(m_gateway->heldCount(QStringLiteral("/download/album_red.png")), 1);
        QN_SETTLE(page->shareBGView());
        for (const QString &title : {QStringLiteral("保存二维码"), QStringLiteral("保存图片"), QStringLiteral("微信好友")}) {
            QNShareItemView *view = nrQrItem(page, title);
            QVERIFY(view);
            QN_TAP(view->itemButton());
        }
        QVERIFY(!page->isLoadingShown());
        // The QR code is a file of its own that the gateway would serve, so a count of 0 shows
        // that the tap was ignored and not merely waiting for a download.
        QCOMPARE(m_gateway->count(QStringLiteral("/download/album_green.png")), 0);
        QVERIFY(m_doubles.album->written.isEmpty());
        QVERIFY(m_doubles.messaging->sentImages.isEmpty());
        // Letting the download go shows that the same page still gets its poster, and leaves no
        // held transfer to the next case.
        m_gateway->release(QStringLiteral("/download/album_red.png"));
        QVERIFY(posterShown(page));
    }

    void failedRequestLeavesThePageEmpty()
    {
        m_gateway->setBehaviour(kNrQrWaterMarkApi, {.errcode = "50010", .errmsg = "海报服务繁忙"});
        QPointer<ECNRGoodsShareQRCodeController> page = open();
        // open() succeeds here too: the refused request was counted and its loading indicator has
        // gone.
        QVERIFY(page);
        QVERIFY(QNTestToast::appears(QStringLiteral("海报服务繁忙")));
        // The poster view is made only after a good answer, so it is null here and not just
        // hidden.
        QVERIFY(!page->shareQRView());
        QVERIFY(!page->miniProgramsButton()->isVisible());
        QVERIFY(!page->titleLabel()->isVisible());
        QVERIFY(!page->shareBGView()->isVisible());
        // With nothing else on the page, the back button is the way out and must stay within
        // reach.
        QN_REACHABLE(page->backButton());
    }
};

// The test class with its Q_OBJECT is defined in this .cpp, so the moc output has to be included
// below it.
QN_TEST_MAIN(tst_ECNRGoodsShareQRCodeController)
#include "tst_ECNRGoodsShareQRCodeController.moc"
