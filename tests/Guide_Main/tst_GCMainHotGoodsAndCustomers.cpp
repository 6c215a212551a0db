// The hot-products and my-customers cards as the workbench gets them from the card host, on
// the sandbox gateway's lists: what they show, the strip's paging by swipe, the pages their
// taps open through the route table, and the rich texts built from server texts.

#include "QNTestMain.h"
#include "GCCurrencySetting.h"
#include "GCMainHotGoodsPrice.h"
#include "GCMainHotGoodsView.h"
#include "GCMainMineCustomerView.h"
#include "GCMainMoreView.h"
#include "GCMainNoDataView.h"
#include "GCMainShareTool.h"
#include "GCMainViewController.h"
#include "GCPublicPageControl.h"
#include "Guide_CommonGlobalVariable.h"
#include "Guide_MainModule.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterItemModel.h"
#include "PZNetworkDomainManager.h"
#include "PZShareView.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNHostileMarkup.h"
#include "QNMarkupLabel.h"
#include "QNPageHarness.h"
#include "QNSafeTextDocument.h"
#include "QNScreen.h"
#include "QNTestInput.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {
// The braces are literal text. The route table is keyed by this string with the placeholders still
// in it, and the tests compare an opened item's virtualUrl with the same string, so filling in
// real values here would break both the lookup and the comparisons.
const QString kHotCustPrefix = QStringLiteral("page://{bosId}/{key}/Orvandel/opportunities/");
const QString kHotCustHotApi = QStringLiteral("OSGuide.hotgoods.queryWorkbenchGoodsList");
const QString kHotCustCustomerApi = QStringLiteral("OSGuide.mycustomer.queryWorkBenchBehaviors");
const QString kHotCustDetailApi = QStringLiteral("OSGuide.customer.getCustomDetailURL");

// Builds one product whose name, id and tag depend on i: for i = 3 they are 商品3, "300103" and
// 近7天销量30件. The two prices differ, so the product has a price range, and the picture address is
// empty.
QJsonObject hotCustGoods(int i, int saleChannelType = 1)
{
    return QJsonObject{{"productId", "8801"},
                       {"productInstanceId", "98801"},
                       {"goodsName", QStringLiteral("商品%1").arg(i)},
                       {"goodsId", QString::number(300100 + i)},
                       {"imgUrl", ""},
                       {"tag", QStringLiteral("近7天销量%1件").arg(10 * i)},
                       {"minSalePrice", 10},
                       {"maxSalePrice", 12.5},
                       {"saleChannelType", saleChannelType}};
}

// The lists these cases are written against (the shared fixtures may change).
QJsonObject hotCustJson(const char *text)
{
    // fromJson gives a null document for text it cannot parse, and object() then gives an empty
    // object. A typing error in one of the lists below therefore shows up as a reply without data,
    // not as a parse error.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}
// The cases pick products by position, so the order matters. Position 1 is 300102 and is the tile
// tapped to open the page, position 2 has saleChannelType 2 and is the one refused for sharing,
// and position 4 has no picture. Five entries also keep the list just below the six that bring up
// 更多.
const char *const kHotCustHotList = R"json({"errcode": 0, "errmsg": "", "data": [{"productId": "8801", "productInstanceId": "98801", "goodsName": "春季新款纯棉衬衫", "goodsId": "300101", "imgUrl": "http://127.0.0.1:18080/download/album_red.png", "tag": "近7天销量128件，排名第1", "goodsBizType": 1, "isPutAway": true, "goodsShowType": 0, "isCanSell": true, "maxSalePrice": 199, "minSalePrice": 129.5, "saleChannelType": 1}, {"productId": "8801", "productInstanceId": "98801", "goodsName": "轻薄羽绒服", "goodsId": "300102", "imgUrl": "http://127.0.0.1:18080/download/album_green.png", "tag": "近7天销量96件，排名第2", "goodsBizType": 1, "isPutAway": true, "goodsShowType": 0, "isCanSell": true, "maxSalePrice": 459, "minSalePrice": 459, "saleChannelType": 1}, {"productId": "8801", "productInstanceId": "98801", "goodsName": "门店专享保温杯", "goodsId": "300103", "imgUrl": "http://127.0.0.1:18080/download/album_blue.png", "tag": "近7天销量57件，排名第3", "goodsBizType": 1, "isPutAway": true, "goodsShowType": 0, "isCanSell": true, "maxSalePrice": 89.9, "minSalePrice": 69.9, "saleChannelType": 2}, {"productId": "8801", "productInstanceId": "98801", "goodsName": "儿童运动鞋", "goodsId": "300104", "imgUrl": "http://127.0.0.1:18080/download/album_red.png", "tag": "近7天销量41件，排名第4", "goodsBizType": 1, "isPutAway": true, "goodsShowType": 0, "isCanSell": true, "maxSalePrice": 239, "minSalePrice": 199, "saleChannelType": 1}, {"productId": "8801", "productInstanceId": "98801", "goodsName": "有机燕麦片1kg", "goodsId": "300105", "imgUrl": "", "tag": "近7天销量33件，排名第5", "goodsBizType": 1, "isPutAway": true, "goodsShowType": 0, "isCanSell": true, "maxSalePrice": 45.8, "minSalePrice": 45.8, "saleChannelType": 1}]})json";
// Three customers with three, one and no behaviours, so the row counts 3 and 0 can be checked. The
// second has an empty nickName, which makes the panel fall back to the wid. The first behaviour of
// the first customer needs a picture address, because a test looks at what is appended to it.
const char *const kHotCustCustomers = R"json({"errcode": 0, "errmsg": "", "data": {"customerList": [{"nickName": "王小丫", "wid": "700201", "behaviorList": [{"iconUrl": "http://127.0.0.1:18080/download/album_red.png", "pageName": "商品详情", "content": "浏览了春季新款纯棉衬衫", "description": [], "style": true, "len": 3}, {"iconUrl": "http://127.0.0.1:18080/download/album_green.png", "pageName": "购物车", "content": "将轻薄羽绒服加入购物车", "description": [], "style": false, "len": 0}, {"iconUrl": "", "pageName": "优惠券", "content": "领取了满200减30优惠券", "description": [], "style": true, "len": 2}]}, {"nickName": "", "wid": "700202", "behaviorList": [{"iconUrl": "http://127.0.0.1:18080/download/album_blue.png", "pageName": "店铺首页", "content": "访问了店铺首页", "description": [], "style": false, "len": 0}]}, {"nickName": "陈先生", "wid": "700203", "behaviorList": []}]}})json";
// The link carries a concrete 4021 where the route key has a placeholder, and customWid in its
// query. detailOpensTheCustomersPage expects the router to match it to the customerdetail entry
// and to hand customWid over in useParams.
const char *const kHotCustDetail = R"json({"errcode": 0, "errmsg": "", "data": {"urlLink": "page://4021/guide/Orvandel/opportunities/customerdetail?customWid=700201"}})json";
} // namespace

// Qt Test runs the private slots in the order they are declared and calls init and cleanup around
// each data row, not just around each function. A slot ending in _data supplies the rows for the
// slot of the same name without the ending.
class tst_GCMainHotGoodsAndCustomers : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QNHostileMarkup m_hostile;
    // Filled by both router push blocks, so a test sees the route item whichever block the router
    // picks. It is emptied in init, which is why the tests can expect a size of exactly 1 after
    // one tap.
    QList<PZAppConfigRouterItemPtr> m_opened;
    // A QPointer, so it reads as null once the page has been deleted. It holds the page made by
    // the latest showCard call.
    QPointer<QNBaseViewController> m_page;
    // One host serves all the tests and init does not renew it, so whatever it keeps from one card
    // request is still there for the next.
    GCMainViewController m_host;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Asks the host for a card, as the workbench does, and puts it on screen.
    template<class Card>
    Card *showCard(bool (GCMainViewController::*make)(GCMainViewController::CardBlock), double *heightOut = nullptr)
    {
        // The card is held by a QPointer because the event loop runs between the callback and the
        // last use. If the view is deleted in that time, the final cast gives null instead of a
        // dangling pointer.
        QPointer<QWidget> card;
        // -1 marks that the callback has not come yet. Any height from 0 upwards ends the wait
        // below, so a card reported with height 0 would still count as delivered.
        double height = -1;
        if (!(m_host.*make)([&](QWidget *view, double h) {
                card = view;
                height = h;
            }))
            return nullptr;
        // The block may be called after the creator has returned, once the gateway's reply is in,
        // so the height is polled here while events are processed.
        if (!QNTestRunner::waitFor([&] { return height >= 0; }))
            return nullptr;
        if (heightOut)
            *heightOut = height;
        m_page = m_harness.push(new QNBaseViewController);
        // setParent hides a widget, so show() has to come after it. The card takes the full screen
        // width and the height the host reported, cut to whole pixels, as the workbench would size
        // it.
        card->setParent(m_page);
        card->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(height));
        card->show();
        if (!QNTestInput::settle(card))
            return nullptr;
        // Null here means the view is gone or is of another class. With the earlier returns, a
        // single QVERIFY(card) in a test covers a refused request, a timeout, a card that does not
        // settle and a wrong type.
        return qobject_cast<Card *>(card.data());
    }

private slots:
    void initTestCase()
    {
        // Sheets come up and go at once: the tests wait for what a user sees, not for the clock.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_harness.start(m_dir));
        Guide_MainModule::registerModule();
        // This comes after the harness has started, because the address is taken from its gateway.
        // From here on requests of this business go to the sandbox lists.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway()->baseUrl())});
        auto &router = PZAppConfigRouter::sharedInstance();
        // The route table is filled by hand in the loop below, so the flag saying that a
        // configuration is there is set by hand as well.
        router.hasConfigInfo = true;
        // Both blocks record the route item in place of pushing a page. The tests can thus check
        // which route was chosen and with what parameters without building the target page.
        router.registerOrginPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        router.registerOtherPushBlock = [this](quint64, const PZAppConfigRouterItemPtr &item) { m_opened << item; };
        // These are the four pages the taps in this class lead to: 更多 and the tiles to hotgoods,
        // the strip's last tile to customercues, the empty state's button to mycustomer and 详情 to
        // customerdetail. A new tap target needs its path here, or the router will not find it.
        for (const char *path : {"hotgoods", "customercues", "mycustomer", "customerdetail"}) {
            auto item = PZAppConfigRouterItemModel::create();
            item->virtualUrl = kHotCustPrefix + QString::fromLatin1(path);
            item->setAppKey(QStringLiteral("Guide_Main"));
            router.routerModel().routerMap.insert(item->virtualUrl, item);
        }
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init()
    {
        // The fixtures are set after the reset, so they are the ones in force when the test body
        // starts. A case that needs another list replaces the fixture before it calls showCard,
        // since the card asks for its list there.
        QVERIFY(m_harness.reset());
        gateway()->setFixture(kHotCustHotApi, hotCustJson(kHotCustHotList));
        gateway()->setFixture(kHotCustCustomerApi, hotCustJson(kHotCustCustomers));
        gateway()->setFixture(kHotCustDetailApi, hotCustJson(kHotCustDetail));
        m_opened.clear();
        GCCurrencySetting::sharedmanager().resetForTesting();
    }

    void cleanup()
    {
        // The list is copied first, because dismissing a sheet may change the presented list while
        // the loop runs. Sheets already on their way out are left alone, and the wait below covers
        // them too, so no sheet stays over the next test's card.
        const auto sheets = PZAlertController::presentedSheets();
        for (PZAlertController *sheet : sheets)
            if (sheet && !sheet->isDismissing())
                sheet->dismissSheetView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    // ---- hot products ----

    void hotGoodsFromTheGateway()
    {
        double height = 0;
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock, &height);
        QVERIFY(card);
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("热销商品"));
        QCOMPARE(card->items().size(), 5);
        QCOMPARE(card->items().at(0)->goodTitle()->text(), QStringLiteral("春季新款纯棉衬衫"));
        // The ranking "近7天销量128件，排名第1" is longer than the item's line: it shows its start and
        // ends in "…".
        GCMainHotGoodsItem *first = card->items().at(0);
        // The model keeps the full ranking while the label shows the shortened one, so shortening
        // must not be written back to the model. The label is checked with contains because its
        // text may hold markup around the numbers.
        QCOMPARE(first->infoModel().tag, QStringLiteral("近7天销量128件，排名第1"));
        QVERIFY(first->goodRanking()->text().contains(QStringLiteral("近")));
        QVERIFY(first->goodRanking()->text().contains(QChar(0x2026)));
        QCOMPARE(card->items().at(4)->goodTitle()->text(), QStringLiteral("有机燕麦片1kg"));
        // A name longer than its tile keeps its start on one line and ends in "…".
        GCMainHotGoodInfoModel longName = first->infoModel();
        // Works on a copy of the model and changes only the name, then sets it on the item that is
        // already on screen. This checks that a tile shortens a name again when it gets a new
        // model, not just when it is first built.
        longName.goodsName = QStringLiteral("春季新款纯棉长袖宽松休闲衬衫男女同款");
        first->setInfoModel(longName);
        const QString shownName = first->goodTitle()->text();
        QVERIFY2(shownName.startsWith(QStringLiteral("春季新款")) && shownName.endsWith(QChar(0x2026)), qPrintable(shownName));
        // Five goods: two rows and no "更多".
        QVERIFY(!card->moreButton()->isVisible());
        // Tiles stand three to a row, so position 3 is the first tile of the second row and has to
        // lie lower than position 0.
        QVERIFY(card->items().at(3)->y() > card->items().at(0)->y());
        QVERIFY(!card->noDataView()->isVisible());
        for (GCMainHotGoodsItem *item : card->items())
            QN_REACHABLE(item->shareBtn());
    }

    void tileGridAtTheDesignWidth()
    {
        // Seven products are more than the six needed for 更多, and they also fill the first row and
        // start a second, so both the third column and the second row can be measured.
        QJsonArray goods;
        for (int i = 0; i < 7; ++i)
            goods.append(hotCustGoods(i));
        gateway()->setFixture(kHotCustHotApi, QJsonObject{{"errcode", 0}, {"data", goods}});
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock);
        QVERIFY(card);
        // The numbers below hold for a 375-wide screen, so the width is checked first. Three tiles
        // and four gaps of 10 fill it: (375 - 40) / 3 = 111.67. The third column starts at 10 + 2
        // × 121.67 = 253.33, and the second row at 40 + 194.67 + 10 = 244.67.
        QCOMPARE(QNScreen::mainScreenWidth(), 375.0);
        // 111.67 × 194.67 tiles; the second row at 244.67, the third column at 253.33.
        const QRect first = card->items().at(0)->geometry();
        // Widget geometry is in whole pixels, and the fractions are rounded, not cut: 111.67
        // becomes 112, 194.67 becomes 195 and 244.67 becomes 245, while 253.33 becomes 253.
        QCOMPARE(first.width(), 112);
        QCOMPARE(first.height(), 195);
        QCOMPARE(first.topLeft(), QPoint(10, 40));
        QCOMPARE(card->items().at(2)->x(), 253);
        QCOMPARE(card->items().at(3)->y(), 245);
        // Six or more goods show "更多", which opens the hot-goods page with the identity keys.
        QN_TAP(card->moreButton());
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, kHotCustPrefix + QStringLiteral("hotgoods"));
        // The button opens the same page as a tile tap, but a tile also passes the product's id.
        // Without it the page is opened for the whole list.
        QVERIFY(!m_opened.first()->useParams.contains(QStringLiteral("id")));
        QCOMPARE(m_opened.first()->useParams.value(QStringLiteral("wid")).toString(),
                 Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable().wid());
    }

    void emptyHotGoods()
    {
        // An empty array with errcode 0 is a successful reply. The card is still delivered, and
        // shows its no-data view in place of tiles.
        gateway()->setFixture(kHotCustHotApi, QJsonObject{{"errcode", 0}, {"data", QJsonArray()}});
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock);
        QVERIFY(card);
        QVERIFY(card->noDataView()->isVisible());
        QVERIFY(card->noDataView()->titleStr().contains(QStringLiteral("暂无热销商品")));
        QVERIFY(!card->moreButton()->isVisible());
        QVERIFY(card->items().isEmpty());
    }

    void tileTapOpensTheHotGoodsPage()
    {
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock);
        QVERIFY(card);
        // The tap goes to the title label inside the tile, not to the tile itself, so this also
        // checks that a child label does not swallow the tap.
        QN_TAP(card->items().at(1)->goodTitle());
        QTRY_COMPARE(m_opened.size(), 1);
        const QVariantMap params = m_opened.first()->useParams;
        QCOMPARE(params.value(QStringLiteral("id")).toString(), QStringLiteral("300102"));
        QCOMPARE(params.value(QStringLiteral("saleChannelType")).toString(), QStringLiteral("1"));
    }

    void routeMissingShowsTheRoutersMessage()
    {
        // The reference matters: a copy of the map would leave the router's own table unchanged
        // and the tap would still find its route. take() removes the entry and returns it.
        auto &routes = PZAppConfigRouter::sharedInstance().routerModel().routerMap;
        const auto saved = routes.take(kHotCustPrefix + QStringLiteral("hotgoods"));
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock);
        QVERIFY(card);
        QN_TAP(card->items().at(0)->goodTitle());
        // The router's own message, whichever of its misses it is.
        QTRY_VERIFY(!PZToastPresenter::recentMessages().isEmpty());
        QVERIFY(PZToastPresenter::recentMessages().last().endsWith(QStringLiteral("联系app相关人员排查")));
        routes.insert(kHotCustPrefix + QStringLiteral("hotgoods"), saved);
        QVERIFY(m_opened.isEmpty());
    }

    void recommendOpensTheShareSheet()
    {
        auto *card = showCard<GCMainHotGoodsView>(&GCMainViewController::creatHotGoodSViewWithFinishedBlock);
        QVERIFY(card);
        const QString shareApi = QStringLiteral("OSGuide.guidegoods.getGuideGoodsShareInfo");
        // Not sold online: the guide is told so and nothing is asked.
        QN_TAP(card->items().at(2)->shareBtn());
        // Waiting for the toast first means the tap has been handled by the time the requests are
        // counted. A count taken right after the tap could be 0 simply because nothing had
        // happened yet.
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("当前商品暂不支持线上售卖")));
        QCOMPARE(gateway()->count(shareApi), 0);

        QN_TAP(card->items().at(0)->shareBtn());
        QTRY_VERIFY(PZShareView::presented() && PZShareView::presented()->isVisible());
        const QJsonObject param = gateway()->lastParam(shareApi);
        // toInteger() returns 0 for a JSON string, so this also checks that bizId goes out as a
        // number, although the list delivers goodsId as the string "300101".
        QCOMPARE(param.value(QStringLiteral("bizId")).toInteger(), 300101);
        QCOMPARE(param.value(QStringLiteral("shareType")).toString(), QStringLiteral("GOODS"));
        QCOMPARE(param.value(QStringLiteral("productInfo")).toObject().value(QStringLiteral("productInstanceId")).toString(),
                 QStringLiteral("98801"));
    }

    void rankingNumbersAreBoldAndTheTextEscaped()
    {
        // The input brings its own <b> tag. Numbers are made bold by a style attribute, so a
        // literal <b> in the result could come just from the server's text, and the check that
        // there is none proves the escaping.
        const QString html = GCMainHotGoodsItem::modifyNumberBold(QStringLiteral("销量12件<b>评分3.5</b>"));
        QVERIFY(html.contains(QStringLiteral("font-weight:bold;\">12<")));
        // The digits and the point are one run: 3.5 sits in a single bold span, not in one for 3
        // and one for 5.
        QVERIFY(html.contains(QStringLiteral("font-weight:bold;\">3.5<")));
        QVERIFY(html.contains(QStringLiteral("&lt;b&gt;")));
        QVERIFY(!html.contains(QStringLiteral("<b>")));
        // A number followed by a point takes the point.
        QVERIFY(GCMainHotGoodsItem::modifyNumberBold(QStringLiteral("第1.名")).contains(QStringLiteral("bold;\">1.<")));
        QVERIFY(GCMainHotGoodsItem::modifyNumberBold(QString()).isEmpty());
    }

    void priceText_data()
    {
        QTest::addColumn<double>("minPrice");
        QTest::addColumn<double>("maxPrice");
        QTest::addColumn<QString>("expected");
        QTest::newRow("range") << 10.0 << 12.5 << QStringLiteral("￥10.00~12.50");
        QTest::newRow("one price") << 12.5 << 12.5 << QStringLiteral("￥12.50");
        // Whether one price or a range is shown is decided after formatting. 12.501 and 12.504
        // both print as 12.50, so comparing the raw values would give the pointless range
        // 12.50~12.50.
        QTest::newRow("prices that print alike") << 12.501 << 12.504 << QStringLiteral("￥12.50");
        // 0.125 can be stored exactly in binary, so it is a true tie, and printf rounds it to the
        // even digit, 0.12. Code that rounds halves up would show 0.13.
        QTest::newRow("half a cent rounds as printf does") << 0.125 << 0.125 << QStringLiteral("￥0.12");
        // The texts are compared as the numbers they read back as.
        QTest::newRow("minus zero and zero are one price") << -0.001 << 0.001 << QStringLiteral("￥0.00");
        // Two prices a single-precision reading would take for one stay two (money is no float).
        QTest::newRow("prices alike in single precision") << 16777216.0 << 16777217.0
                                                          << QStringLiteral("￥16777216.00~16777217.00");
    }
    void priceText()
    {
        QFETCH(double, minPrice);
        QFETCH(double, maxPrice);
        QFETCH(QString, expected);
        GCMainHotGoodInfoModel model;
        model.minSalePrice = minPrice;
        model.maxSalePrice = maxPrice;
        GCMainHotGoodsPrice::fill(model);
        QCOMPARE(model.disPlaySalePrice, expected);
    }

    // ---- my customers ----

    void customersFromTheGateway()
    {
        double height = 0;
        auto *card = showCard<GCMainMineCustomerView>(&GCMainViewController::creatMineCustomerViewWithFinishedBlock, &height);
        QVERIFY(card);
        QCOMPARE(height, 370.0);
        QCOMPARE(card->titleLabel()->text(), QStringLiteral("我的客户"));
        QVERIFY(card->myCustomerView()->isVisible());
        QVERIFY(!card->freeView()->isVisible());
        const auto panels = card->myCustomerView()->panels();
        QCOMPARE(panels.size(), 3);
        QCOMPARE(panels.at(0)->customerNameLabel()->text(), QStringLiteral("王小丫"));
        QCOMPARE(panels.at(1)->customerNameLabel()->text(), QStringLiteral("700202")); // no nickname: the id
        QCOMPARE(panels.at(0)->rows().size(), 3);
        QCOMPARE(panels.at(2)->rows().size(), 0);
        QCOMPARE(panels.at(0)->detailBtn()->text(), QStringLiteral("详情"));
        QVERIFY(panels.at(0)->rows().at(0)->contentLabel()->text().contains(QStringLiteral("浏览了")));
        // The card appends this query to the picture address from the list, asking the picture
        // host for a 30 by 30 thumbnail in place of the full picture.
        QVERIFY(panels.at(0)->rows().at(0)->iconAddress().endsWith(QStringLiteral("?imageMogr2/thumbnail/30x30/quality/70")));
        QCOMPARE(card->myCustomerView()->pageControl()->numberOfPages(), 3);
        QCOMPARE(card->myCustomerView()->pageControl()->currentPage(), 0);
    }

    void swipingPagesTheStrip()
    {
        auto *card = showCard<GCMainMineCustomerView>(&GCMainViewController::creatMineCustomerViewWithFinishedBlock);
        QVERIFY(card);
        GCMainMineCustomerCardView *strip = card->myCustomerView();
        // The swipe starts on a label deep inside a panel, so it checks that the strip gets the
        // gesture even when it begins on a child widget. contentLabel's result is held as const
        // here, hence the cast for the macro.
        const QWidget *name = strip->panels().at(0)->rows().at(1)->contentLabel();
        QN_SWIPE(const_cast<QWidget *>(name), QPoint(-120, 0));
        QTRY_COMPARE(strip->currentPage(), 1);
        QCOMPARE(strip->pageControl()->currentPage(), 1);
        QN_SWIPE(strip->panels().at(1)->rows().at(0)->contentLabel(), QPoint(-120, 0));
        QTRY_COMPARE(strip->currentPage(), 2);
        // The last page stays the last; the "更多" tile shows beside it and takes the tap.
        QN_SWIPE(strip->panels().at(2)->customerNameLabel(), QPoint(-120, 0));
        // A plain compare, unlike the QTRY ones around it: the page should stay at 2, so there is
        // no change to wait for.
        QCOMPARE(strip->currentPage(), 2);
        QN_TAP(strip->moreDataView());
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, kHotCustPrefix + QStringLiteral("customercues"));
        QCOMPARE(m_opened.first()->useParams.value(QStringLiteral("tabletIndex")).toString(), QStringLiteral("0"));
        // Back again; a short drag is no page turn.
        QN_SWIPE(strip->panels().at(2)->customerNameLabel(), QPoint(120, 0));
        QTRY_COMPARE(strip->currentPage(), 1);
        // Together with the swipes above, this brackets the threshold: a drag of 120 turns the
        // page and one of 10 does not. The page dots have to agree with the strip afterwards.
        QN_SWIPE(strip->panels().at(1)->customerNameLabel(), QPoint(10, 0));
        QCOMPARE(strip->currentPage(), 1);
        QCOMPARE(strip->pageControl()->currentPage(), 1);
    }

    // The next panel shows at the strip's right edge and its "详情" takes the tap there.
    void detailOpensTheCustomersPage()
    {
        auto *card = showCard<GCMainMineCustomerView>(&GCMainViewController::creatMineCustomerViewWithFinishedBlock);
        QVERIFY(card);
        GCMainMineCustomerItemView *panel = card->myCustomerView()->panels().at(0);
        QN_TAP(panel->detailBtn());
        // The tapped panel stays dimmed: name and button at half opacity.
        for (QWidget *dimmed : {static_cast<QWidget *>(panel->detailBtn()), static_cast<QWidget *>(panel->customerNameLabel())}) {
            // graphicsEffect() is null on a widget without an effect, and the cast is null for an
            // effect of another kind. The QVERIFY therefore has to come before opacity() is read.
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(dimmed->graphicsEffect());
            QVERIFY(effect);
            QCOMPARE(effect->opacity(), 0.5);
        }
        QTRY_COMPARE(m_opened.size(), 1);
        // The tap first asks the gateway for the customer's link, and the router then opens that
        // link. Going through toVariant() accepts the id as a JSON string or a number, where
        // QJsonValue's own toString() would give an empty text for a number.
        QCOMPARE(gateway()->lastParam(kHotCustDetailApi).value(QStringLiteral("customWid")).toVariant().toString(),
                 QStringLiteral("700201"));
        QCOMPARE(m_opened.first()->virtualUrl, kHotCustPrefix + QStringLiteral("customerdetail"));
        QCOMPARE(m_opened.first()->useParams.value(QStringLiteral("customWid")).toString(), QStringLiteral("700201"));
    }

    void customerWithoutIdSendsNothing_data()
    {
        QTest::addColumn<QJsonObject>("customer");
        // Two ways to have no id: an empty wid and no wid at all. The second row also leaves out
        // behaviorList, so the panel has to cope with that key missing.
        QTest::newRow("empty id") << QJsonObject{{"nickName", "无名"}, {"wid", ""}, {"behaviorList", QJsonArray()}};
        QTest::newRow("no id") << QJsonObject{{"nickName", "无名"}};
    }
    void customerWithoutIdSendsNothing()
    {
        QFETCH(QJsonObject, customer);
        gateway()->setFixture(kHotCustCustomerApi,
                              QJsonObject{{"errcode", 0}, {"data", QJsonObject{{"customerList", QJsonArray{customer}}}}});
        auto *card = showCard<GCMainMineCustomerView>(&GCMainViewController::creatMineCustomerViewWithFinishedBlock);
        QVERIFY(card);
        QCOMPARE(card->myCustomerView()->panels().at(0)->customerNameLabel()->text(), QStringLiteral("无名"));
        QN_TAP(card->myCustomerView()->panels().at(0)->detailBtn());
        // Lets events already queued by the tap run, so a request started from the event loop has
        // a chance to be counted before the check for 0.
        QTest::qWait(0);
        QCOMPARE(gateway()->count(kHotCustDetailApi), 0);
        QVERIFY(m_opened.isEmpty());
    }

    void failedListShowsTheEmptyState_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("empty list") << false;
        QTest::newRow("request fails") << true;
    }
    void failedListShowsTheEmptyState()
    {
        QFETCH(bool, fails);
        // A list with nobody in it and a reply that cannot be read have to lead to the same card,
        // so the checks below are shared. The fault is set for the customer list's interface
        // alone.
        if (fails) {
            SandboxGateway::Behaviour fault;
            fault.malformedBody = true;
            gateway()->setBehaviour(kHotCustCustomerApi, fault);
        } else {
            gateway()->setFixture(kHotCustCustomerApi,
                                  QJsonObject{{"errcode", 0}, {"data", QJsonObject{{"customerList", QJsonArray()}}}});
        }
        double height = 0;
        auto *card = showCard<GCMainMineCustomerView>(&GCMainViewController::creatMineCustomerViewWithFinishedBlock, &height);
        QVERIFY(card);
        // The empty card is half as high as the filled one, 185 against 370. The height comes from
        // the host along with the view, so the host has to know the result of the request before
        // it reports.
        QCOMPARE(height, 185.0);
        QVERIFY(!card->myCustomerView()->isVisible());
        QVERIFY(card->freeView()->isVisible());
        QCOMPARE(card->freeView()->noDataView()->titleStr(), QStringLiteral("暂无客户动态，快去联系客户"));
        QN_TAP(card->freeView()->customerClueBtn());
        QTRY_COMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first()->virtualUrl, kHotCustPrefix + QStringLiteral("mycustomer"));
    }

    void behaviourText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("style");
        QTest::addColumn<qint64>("len");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<QString>("rest");
        QTest::newRow("three highlighted") << QStringLiteral("王小丫浏览了商品") << true << qint64(3)
                                           << QStringLiteral("王小丫") << QStringLiteral("浏览了商品");
        QTest::newRow("none with len 0") << QStringLiteral("浏览了商品") << true << qint64(0) << QString()
                                         << QStringLiteral("浏览了商品");
        // len comes from the server and may be larger than the text. With one character and len
        // 99, the highlight stops at the end of the text.
        QTest::newRow("len beyond the text") << QStringLiteral("短") << true << qint64(99) << QStringLiteral("短")
                                             << QString();
        // A negative len counts as 0: there is no highlighted part and the full text follows as
        // the rest.
        QTest::newRow("negative len") << QStringLiteral("文本") << true << qint64(-4) << QString() << QStringLiteral("文本");
        // With style false, len is ignored: 3 is given here, yet no span is expected.
        QTest::newRow("plain, escaped") << QStringLiteral("<img src=x>") << false << qint64(3) << QString()
                                        << QStringLiteral("&lt;img src=x&gt;");
        // len counts the characters of the server's text, not of the escaped one. The three
        // characters of <i> become nine after escaping, so the text has to be split first and each
        // part escaped afterwards. The other way round, the first three characters would be "&lt",
        // half an entity.
        QTest::newRow("highlight escaped") << QStringLiteral("<i>买了") << true << qint64(3)
                                           << QStringLiteral("&lt;i&gt;") << QStringLiteral("买了");
    }
    void behaviourText()
    {
        QFETCH(QString, content);
        QFETCH(bool, style);
        QFETCH(qint64, len);
        QFETCH(QString, highlighted);
        QFETCH(QString, rest);
        GCMainMineCustomerBehaviorInfoModel model;
        model.content = content;
        model.style = style;
        model.len = len;
        const QString html = GCMainCustomerBehaviorCell::contentHtml(model);
        if (highlighted.isEmpty())
            QVERIFY(!html.contains(QStringLiteral("<span")));
        else
            QVERIFY(html.contains(QStringLiteral(">") + highlighted + QStringLiteral("</span>")));
        QVERIFY(html.endsWith(rest));
    }

    // A behaviour row shows two lines at most: a longer text keeps its start and its end and is
    // cut in the middle; the highlighted name at its start stays highlighted.
    void behaviourTextKeepsToTwoLines_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short text, whole") << QStringLiteral("王小丫浏览了商品") << false;
        // The sentence has 17 characters, so six copies and the two closing ones make 104, more
        // than two lines of a 300-wide row can hold. The closing 完结 occurs nowhere else in the
        // text, so finding it proves that the real end is kept.
        QTest::newRow("long text, cut in the middle")
            << QStringLiteral("王小丫浏览了商品详情页并加入购物车").repeated(6) + QStringLiteral("完结") << true;
    }
    void behaviourTextKeepsToTwoLines()
    {
        QFETCH(QString, content);
        QFETCH(bool, cut);
        GCMainMineCustomerBehaviorInfoModel model;
        model.content = content;
        model.style = true;
        model.len = 3;
        QWidget card;
        card.resize(375, 240);
        GCMainCustomerBehaviorCell row(QRect(0, 0, 300, 60), &card);
        row.setInfoModel(model);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        auto *label = qobject_cast<QNMarkupLabel *>(row.contentLabel());
        QVERIFY(label);
        // shownText() is what is left after the cut, so it can be compared with the full content.
        // For the short text the two have to be equal, with no "…" added.
        const QString shown = label->shownText();
        if (!cut) {
            QCOMPARE(shown, content);
        } else {
            QVERIFY(shown.size() < content.size());
            QVERIFY(shown.contains(QChar(0x2026)));
            // The first eight characters are 王小丫浏览了商品, the highlighted name and some text after
            // it, so the cut may not start before them.
            QVERIFY(shown.startsWith(content.left(8)));
            QVERIFY(shown.endsWith(QStringLiteral("完结")));
        }
        // Lines are counted from the finished layout over the document's blocks. The lower bound
        // of 1 matters: a document that has not been laid out would count 0 lines and otherwise
        // pass as short enough.
        const QTextDocument *document = label->document();
        int lines = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            lines += block.layout() ? block.layout()->lineCount() : 0;
        QVERIFY2(lines >= 1 && lines <= 2, qPrintable(QString::number(lines)));
        QTextCursor name(const_cast<QTextDocument *>(document));
        // charFormat() gives the format of the character before the cursor, so position 1 reads
        // the first character, which belongs to the highlighted name. The cursor needs a non-const
        // document but is used here just to read.
        name.setPosition(1);
        QCOMPARE(name.charFormat().foreground().color(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")));
    }

    // A behaviour text that names a local picture, a background or a script shows as text, with
    // its highlighted part too, and makes the card load nothing.
    void hostileBehaviourText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("style");
        // A tag the card's own markup allows is still the server's text.
        QTest::newRow("bold tag, plain") << QStringLiteral("<b>王小丫</b>浏览了商品") << false;
        QTest::newRow("bold tag, highlighted") << QStringLiteral("<b>王小丫</b>浏览了商品") << true;
        // Each hostile text is run twice, since the plain and the highlighted form are put
        // together differently and either could miss the escaping. newRow copies the name, so the
        // temporary string is enough.
        for (const QNHostileMarkup::Case &c : m_hostile.cases()) {
            QTest::newRow(qPrintable(c.name + QStringLiteral(", plain"))) << c.text << false;
            QTest::newRow(qPrintable(c.name + QStringLiteral(", highlighted"))) << c.text << true;
        }
    }
    void hostileBehaviourText()
    {
        QFETCH(QString, content);
        QFETCH(bool, style);
        // The number of refused loads is read before the row exists, because building and laying
        // out the row could already add to it. checkShownLiterally gets this value as the starting
        // point.
        const int refused = QNSafeTextDocument::refusedLoads();
        GCMainMineCustomerBehaviorInfoModel model;
        model.content = content;
        model.style = style;
        // Six characters split the tagged samples in an awkward place: in <b>王小丫</b>浏览了商品 the
        // highlight ends right before </b>, so the opening tag falls into one part and the closing
        // tag into the other. Both have to appear as text.
        model.len = 6;
        // Wide enough for the whole text on the row's two lines, so none of it is cut.
        QWidget card;
        card.resize(1400, 240);
        GCMainCustomerBehaviorCell row(QRect(0, 0, 1400, 200), &card);
        row.setInfoModel(model);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // The helper returns a description of what went wrong, or an empty string if the text is
        // shown as it is, so the description can serve as the failure message.
        const QString fault = QNHostileMarkup::checkShownLiterally(row.contentLabel(), refused, content);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QN_TEST_MAIN(tst_GCMainHotGoodsAndCustomers)
#include "tst_GCMainHotGoodsAndCustomers.moc"
