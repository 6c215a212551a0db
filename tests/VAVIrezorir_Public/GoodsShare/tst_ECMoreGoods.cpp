// The multi-goods share page against the sandbox gateway: the default goods first and chosen
// when sellable, hidden rows (repeated default, unsellable in normal mode), paging by "start",
// the choice limits and their toasts, the poster request opening the poster page, guide mode,
// and the price text.

#include "QNTestMain.h"
#include "ECMoreGoodsCell.h"
#include "ECMoreGoodsController.h"
#include "ECMoreGoodsFooterView.h"
#include "ECMoreGoodsQRController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "ECGoodsMorePicsQRController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "VAVIrezorir_PublicModule.h"
#include "QNShareBgView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

namespace {
// Builds the goods that the page is opened from. Its id 9000 comes back in the sandbox list, the
// guide fixture and the expected selections, so changing it here breaks the repeated-default
// checks. The sellable flag is the one thing callers vary.
ECShareGoodsDefaultModel moreGoodsDefault(bool sellable)
{
    ECShareGoodsDefaultModel goods;
    goods.goodsId = 9000;
    goods.title = QStringLiteral("当前分享的商品");
    goods.isCanSell = sellable;
    return goods;
}
} // namespace

// The page tests push a real page through the harness, drive it by table delegate calls and taps,
// then compare the widgets, the view model and the last request the gateway recorded. The gateway,
// the navigation stack and the toast are shared between tests, so init() dismisses toasts and
// cleanup() resets the harness. The last tests work on pages that are never pushed, or on a static
// function.
class tst_ECMoreGoods : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    static void clearToast()
    {
        // Runs the event loop briefly before dismissing, so that work still queued from the
        // previous test is handled first and does not raise its toast afterwards.
        QTest::qWait(1);
        QNSVP::dismissAll();
    }

    // Sets the default goods, the guide flag and the request parameters before the push, because
    // the push is what leads to the first load. Returns nullptr if no server row arrives in time,
    // so callers check the result before using it.
    ECMoreGoodsController *open(bool sellableDefault, bool guide = false)
    {
        auto *page = new ECMoreGoodsController;
        page->setDetaultGoodsModel(moreGoodsDefault(sellableDefault));
        page->isGuide = guide;
        page->setRequestParam({{"bizId", 9000}, {"scene", "goods"}});
        m_harness.push(page);
        // The default goods alone already make one row, as malformedList() shows, so a size above
        // 1 means that the server's rows have been added.
        if (!QNTestRunner::waitFor([page] { return page->viewModel()->dataList().size() > 1; }))
            return nullptr;
        QTest::qWait(1); // the end-of-load step is queued
        return page;
    }

private slots:
    void initTestCase()
    {
        // Qt's test mode redirects the standard paths to test locations, so the user's real
        // settings and data are not touched. It comes before the harness starts and anything can
        // look up a path.
        QStandardPaths::setTestModeEnabled(true);
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        // The gateway is reached through the harness, so businesses can be registered only after
        // start() has succeeded.
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"));
        VAVIrezorir_PublicModule::registerModule();
    }

    void cleanupTestCase() { m_harness.finish(); }

    void init() { clearToast(); }
    // Qt Test calls cleanup() after a failed test function too, so a page left on the stack by an
    // early return does not reach the next test.
    void cleanup() { QVERIFY(m_harness.reset()); }

    // A sellable default is chosen from the start; the repeated default and goods off the
    // shelf are hidden; the first request asks for page 1 from row 0 with the normal filter.
    void opensWithDefault()
    {
        ECMoreGoodsController *page = open(true);
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("多商品海报"));
        // The 1 is the default goods itself: nothing has been tapped yet.
        QCOMPARE(page->footerView()->countLabel()->text(), QStringLiteral("1"));
        QCOMPARE(page->bottomBGView()->height(), 85);
        QNTableView *table = page->tableView();
        QCOMPARE(page->tableViewHeightForRowAtIndexPath(table, {0, 0}), 130.0);
        // A hidden row stays in the list and gets height 0, so row numbers and view model indexes
        // remain the same. Row 7 in the table is therefore goodsAt(7), hidden rows included.
        QCOMPARE(page->tableViewHeightForRowAtIndexPath(table, {0, 2}), 0.0); // the default again
        QCOMPARE(page->tableViewHeightForRowAtIndexPath(table, {0, 3}), 0.0); // off the shelf
        QCOMPARE(page->tableViewHeightForRowAtIndexPath(table, {0, 1}), 130.0);
        auto *first = qobject_cast<ECMoreGoodsCell *>(table->cellForRowAtIndexPath({0, 0}));
        // isVisible() is true only if the ancestors are shown as well, so this check depends on
        // the page having really been pushed. The cast is tested first because a missing or
        // different cell gives null.
        QVERIFY(first && first->cellCurrentLabel()->isVisible());
        QVERIFY(first->cellSelectBtn()->isChecked());
        auto *second = qobject_cast<ECMoreGoodsCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(second && !second->cellCurrentLabel()->isVisible());
        // Two different prices share one currency sign, and both get two decimals.
        QCOMPARE(second->cellPriceLabel()->text(), QStringLiteral("￥10.50~20.00"));
        const QJsonObject sent = gateway()->lastParam(QStringLiteral("/ec/goods/queryGoodsList"));
        QCOMPARE(sent.value("pageIndex").toInt(), 1);
        QCOMPARE(sent.value("pageSize").toInt(), 10);
        QCOMPARE(sent.value("start").toInt(), 0);
        QCOMPARE(sent.value("goodsStatus").toInt(), 0);
        QCOMPARE(sent.value("filterConditionList").toArray(),
                 (QJsonArray{QJsonObject{{"filterId", 1}, {"filterType", 5}, {"parentId", 0}}}));
        // The page's cyclicQuestId was not set, so the key must be left out altogether.
        QVERIFY(!sent.contains("cyclicQuestId"));
        QVERIFY(page->haveMoreDatas());

        // The next page starts at row 10; after the eleventh row there is no more.
        page->tableViewDidTriggerFooterRefresh();
        // 12 is the default row, ten rows from the first page and one from the second. "start"
        // counts server rows only: the list held 11 rows before this request, yet 10 is sent.
        QTRY_COMPARE(page->viewModel()->dataList().size(), qsizetype(12));
        const QJsonObject next = gateway()->lastParam(QStringLiteral("/ec/goods/queryGoodsList"));
        QCOMPARE(next.value("start").toInt(), 10);
        QCOMPARE(next.value("pageIndex").toInt(), 2);
        // Polled, because the step that ends a load is queued and can run after the rows have
        // already been added.
        QTRY_VERIFY(!page->haveMoreDatas());
        QCOMPARE(page->viewModel()->goodsAt(11)->disPlaySalePrice, QStringLiteral("￥8.12"));
    }

    // Five chosen at most ("最多可选5个商品"); removing one makes room; the default row and the
    // repeated default never toggle; a refresh keeps only the default.
    void choiceLimits()
    {
        ECMoreGoodsController *page = open(true);
        QVERIFY(page);
        // The tap itself is delivered and returns true; what must not change is the choice, so the
        // count stays 1.
        QVERIFY(QNTestTable::tapRow(page->tableView(), {0, 0}));
        QCOMPARE(page->footerView()->count(), 1);
        // Rows 2 and 3 are skipped because they have height 0. The default plus these four taps
        // makes exactly five, the limit.
        for (int row : {1, 4, 5, 6})
            QVERIFY(QNTestTable::tapRow(page->tableView(), {0, row}));
        QCOMPARE(page->footerView()->countLabel()->text(), QStringLiteral("5"));
        QVERIFY(QNTestTable::tapRow(page->tableView(), {0, 7}));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("最多可选5个商品"));
        // The refused tap must leave the model untouched too, otherwise the sixth goods would be
        // sent with the poster request.
        QVERIFY(!page->viewModel()->goodsAt(7)->custom_isSelect);
        QVERIFY(QNTestTable::tapRow(page->tableView(), {0, 4}));
        QVERIFY(QNTestTable::tapRow(page->tableView(), {0, 7}));
        // Row 4 went out and row 7 came in, so the total is five again: the default 9000 first,
        // then 9001, 9005, 9006 and 9007.
        QCOMPARE(page->viewModel()->selectGoodsIds(), (QVariantList{qint64(9000), qint64(9001), qint64(9005), qint64(9006), qint64(9007)}));
        page->tableViewDidTriggerHeaderRefresh();
        // One request from opening and one from the refresh. Waiting for the second shows that the
        // list was really asked for again before the choice is compared.
        QTRY_COMPARE(gateway()->count(QStringLiteral("/ec/goods/queryGoodsList")), 2);
        QTRY_COMPARE(page->footerView()->count(), 1);
        QCOMPARE(page->viewModel()->selectGoodsIds(), (QVariantList{qint64(9000)}));
    }

    // An unsellable default in normal mode: hidden, not chosen, "请选择商品" on the button.
    void unsellableDefault()
    {
        ECMoreGoodsController *page = open(false);
        QVERIFY(page);
        // The row is still in the list, since open() saw more than one entry; only its height
        // hides it.
        QCOMPARE(page->tableViewHeightForRowAtIndexPath(page->tableView(), {0, 0}), 0.0);
        QCOMPARE(page->footerView()->count(), 0);
        QN_TAP(page->footerView()->createPosterButton());
        // With nothing chosen the message differs from the one for a single chosen goods, which
        // makesPoster() checks.
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择商品"));
    }

    // A list that is not one: a clear message, and the page keeps its default row.
    void malformedList()
    {
        // The reply reports success with errcode 0, but pageList is a string where an array
        // belongs, so the error has to come from the shape check. The fixture must be in place
        // before the push starts the load.
        m_harness.gateway()->setFixture(QStringLiteral("/ec/goods/queryGoodsList"),
                                        QJsonObject{{"errcode", 0}, {"data", QJsonObject{{"pageList", "坏数据"}, {"totalCount", 3}}}});
        // open() cannot be used here: it waits for more than one row, and this reply adds none.
        auto *page = new ECMoreGoodsController;
        page->setDetaultGoodsModel(moreGoodsDefault(true));
        m_harness.push(page);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("商品列表数据格式错误"));
        QCOMPARE(page->viewModel()->dataList().size(), qsizetype(1));
        // The default goods is still chosen after the failed load, so the page remains usable.
        QTRY_COMPARE(page->footerView()->count(), 1);
    }

    // One chosen: "最少选2个商品"; two: the poster request, then the poster page with it.
    void makesPoster()
    {
        ECMoreGoodsController *page = open(true);
        QVERIFY(page);
        QN_TAP(page->footerView()->createPosterButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("最少选2个商品"));
        // The minimum is checked before anything is sent, so the refused tap must leave no request
        // behind.
        QCOMPARE(gateway()->count(QStringLiteral("VAVIrezorir.goods.generateMultiGoodsPoster")), 0);
        QVERIFY(QNTestTable::tapRow(page->tableView(), {0, 1}));
        QN_TAP(page->footerView()->createPosterButton());
        // The poster page can be on top while it is still sliding in, so both conditions are
        // awaited before its contents are read.
        QTRY_VERIFY(!m_harness.navigation()->isTransitionRunning()
                    && qobject_cast<ECMoreGoodsQRController *>(m_harness.navigation()->topViewController()));
        auto *poster = qobject_cast<ECMoreGoodsQRController *>(m_harness.navigation()->topViewController());
        // The poster page works on the very view model that made the request, not on one of its
        // own.
        QCOMPARE(poster->viewModel(), page->qrviewModel());
        const QJsonObject sent = gateway()->lastParam(QStringLiteral("VAVIrezorir.goods.generateMultiGoodsPoster"));
        // The default goods leads and the tapped row 1 follows. The bizId checked next comes from
        // the request parameters set in open().
        QCOMPARE(sent.value("goodsIds").toArray(), (QJsonArray{9000, 9001}));
        QCOMPARE(sent.value("bizId").toInt(), 9000);
        // No messaging app on the desktop: only the two save items remain.
        QCOMPARE(poster->shareBGView()->itemViews().size(), 2);
    }

    // Guide mode: the guide list, unsellable goods listed and choosable.
    void guideMode()
    {
        // Three guide goods, the last one off the shelf, in one page: the guide list's own
        // service would answer the store's whole catalogue.
        QJsonArray goods;
        // The first entry spells out std::tuple, which fixes the element type for the two brace
        // lists after it. Id 9000 repeats the default goods on purpose.
        for (const auto &[id, title, putAway] : {std::tuple{9001, "商品1", 0}, {9000, "商品2", 0}, {9003, "商品3", 1}})
            goods.append(QJsonObject{{"goodsId", id}, {"title", QString::fromUtf8(title)}, {"isPutAway", putAway},
                                     {"isCanSell", true}, {"goodsShowType", 0}, {"minSalePrice", 10.5},
                                     {"maxSalePrice", 20}});
        // The guide reply nests its rows one level deeper than the normal list, under
        // paginationData.
        gateway()->setFixture(QStringLiteral("/ec/guideGoods/queryGuideGoodsList"),
                              QJsonObject{{"errcode", 0}, {"errmsg", ""},
                                          {"data", QJsonObject{{"paginationData", QJsonObject{{"pageList", goods},
                                                                                              {"totalCount", 3}}}}}});
        ECMoreGoodsController *page = open(false, true);
        QVERIFY(page);
        QCOMPARE(gateway()->count(QStringLiteral("/ec/guideGoods/queryGuideGoodsList")), 1);
        // The normal list sends goodsStatus 0; the guide list must not filter by status, or goods
        // off the shelf would be missing.
        QVERIFY(!gateway()->lastParam(QStringLiteral("/ec/guideGoods/queryGuideGoodsList")).contains("goodsStatus"));
        QCOMPARE(page->tableViewHeightForRowAtIndexPath(page->tableView(), {0, 0}), 130.0);
        // Row 0 is the default, so row 3 is the third guide goods, 9003, which is off the shelf.
        // The same state gives height 0 in normal mode.
        QCOMPARE(page->tableViewHeightForRowAtIndexPath(page->tableView(), {0, 3}), 130.0);
        QVERIFY(QNTestTable::tapRow(page->tableView(), {0, 0}));
        // The default row does not toggle in guide mode either. As it is unsellable it was not
        // chosen at the start, so the count stays 0 until row 3 is tapped.
        QCOMPARE(page->footerView()->count(), 0);
        QVERIFY(QNTestTable::tapRow(page->tableView(), {0, 3}));
        QCOMPARE(page->footerView()->count(), 1);
        QVERIFY(!page->haveMoreDatas());
        gateway()->clearFixtures();
    }

    // The share sheets open the pages by class name: their own parameters are set, anything
    // else (a widget property, a path into the view model) is not.
    void openedByClassName()
    {
        ECShareGoodsDefaultModel shared = moreGoodsDefault(true);
        // The created page is never pushed, so the unique_ptr owns it and deletes it at the end of
        // the test.
        std::unique_ptr<QWidget> page(QNJumpVCViewModel::needJumpToVCName(
            QStringLiteral("ECMoreGoodsController"),
            {{"detaultGoodsModel", QVariant::fromValue(shared)}, {"isGuide", true}, {"cyclicQuestId", 12},
             {"requestParam", QVariantMap{{"bizId", 9000}}}, {"windowTitle", "伪造"}}));
        auto *goods = qobject_cast<ECMoreGoodsController *>(page.get());
        QVERIFY(goods);
        QCOMPARE(goods->detaultGoodsModel().goodsId, 9000);
        QVERIFY(goods->isGuide);
        QCOMPARE(goods->cyclicQuestId, 12);
        QCOMPARE(goods->requestParamMap().value("bizId").toInt(), 9000);
        QVERIFY(goods->windowTitle() != QStringLiteral("伪造"));

        std::unique_ptr<QWidget> pictures(QNJumpVCViewModel::needJumpToVCName(
            QStringLiteral("ECGoodsMorePicsQRController"),
            {{"goodsId", 8801}, {"extDotDict", QVariantMap{{"counttype", "sharegoods"}}},
             {"viewModel.goodsId", 1}}));
        auto *morePics = qobject_cast<ECGoodsMorePicsQRController *>(pictures.get());
        QVERIFY(morePics);
        QCOMPARE(morePics->goodsId, 8801);
        QVERIFY(morePics->extDotDict.has_value());
        // Both fields are optionals: the one named in the map holds a value, and the one left out
        // stays empty instead of becoming an empty map.
        QVERIFY(!morePics->requestParam.has_value());
        // Created with no parameters at all. Each page is deleted as soon as its pointer has been
        // tested, and the class name serves as the failure message.
        for (const char *name : {"ECShareFaceToFaceController", "ECMoreGoodsQRController"})
            QVERIFY2(std::unique_ptr<QWidget>(QNJumpVCViewModel::needJumpToVCName(QString::fromLatin1(name), {})), name);
    }

    // Default goods alone give no event parameters. Once the quest id and the extra dictionary are
    // set, the result merges them with the goods id: "from" passes through, while "counttype" is
    // left out.
    void eventParams()
    {
        ECMoreGoodsController page;
        page.setDetaultGoodsModel(moreGoodsDefault(true));
        QVERIFY(!page.eventParams());
        page.cyclicQuestId = 4;
        page.setExtDotDict({{"counttype", "sharegoods"}, {"from", "guide"}});
        QCOMPARE(*page.eventParams(), (QVariantMap{{"goodsid", 9000}, {"cyclic_quest_id", 4}, {"from", "guide"}}));
    }

    void priceText_data()
    {
        QTest::addColumn<double>("minPrice");
        QTest::addColumn<double>("maxPrice");
        QTest::addColumn<QString>("text");
        QTest::newRow("same") << 12.0 << 12.0 << QStringLiteral("￥12.00");
        QTest::newRow("range") << 9.9 << 19.9 << QStringLiteral("￥9.90~19.90");
        // 0.125 is exact in binary, so this is a true tie: rounding half to even gives 0.12, where
        // rounding half up would give 0.13.
        QTest::newRow("half cent rounds as printf") << 0.125 << 0.125 << QStringLiteral("￥0.12");
        // NaN is not equal to itself, so equal arguments still take the range form and the text
        // has two parts.
        QTest::newRow("not a number") << qQNaN() << qQNaN() << QStringLiteral("￥nan~nan");
    }
    void priceText()
    {
        QFETCH(double, minPrice);
        QFETCH(double, maxPrice);
        QFETCH(QString, text);
        QCOMPARE(ECShareGoodsDefaultModel::priceText(minPrice, maxPrice, QStringLiteral("￥")), text);
    }
};

QN_TEST_MAIN(tst_ECMoreGoods)
#include "tst_ECMoreGoods.moc"
