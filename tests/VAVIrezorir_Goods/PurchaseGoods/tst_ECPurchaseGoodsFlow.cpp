// The guide goods pages against the sandbox gateway, as a guide uses them: the list opened by
// the goods router, its sort menu, the goods filter, the search by name and by an empty field,
// a scanned bar code, a row's share sheet and its sending to customers; a goods task's list with
// its progress and its appointed customers (the share goes straight to the customer picker);
// goods not sold online without a share button.

#include "../NewRetail/NRShareTestStage.h"
#include "CALayer_PZ.h"
#include "CTMediator.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECCusmainSearchBar.h"
#include "ECGoodsFiliterBottomView.h"
#include "ECGoodsFiliterCollectionViewCell.h"
#include "ECGoodsFiliterController.h"
#include "ECGoodsFiliterTableViewCell.h"
#include "ECNavTitleView.h"
#include "ECPurchaseGoodsViewController.h"
#include "ECPurchaseSearchViewController.h"
#include "ECPurchaseShareViewController.h"
#include "ECTaskProgressView.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNFilterViewController.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTable.h"
#include "PZImageView.h"
#include "UIImageView_QNExtension.h"
#include "SandboxGateway.h"
#include "QNNavigationViewController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
// The goods list and the search results both load from this path, so one request count runs on
// from one page to the other.
const QString kPurchaseFlowList = QStringLiteral("/zodud/ec/guideGoods/queryGuideGoodsList");
// Asked when a share sheet opens; a count of 0 therefore proves that no sheet was involved.
const QString kPurchaseFlowShare = QStringLiteral("/zodud/ec/guideGoods/queryGuideGoodsShareInfo");

// Holds what the call observer saw last. The fields are static because the observer is a lambda
// without captures; observeCustomerPicker() clears them before it starts watching.
struct PurchaseFlowCustomerCalls
{
    static inline QVariantMap received;
    static inline int calls = 0;
};
} // namespace

// The cases open the goods list through the router with openList(), tap their way on as a user
// would, and read what the gateway received. init() clears the received requests, so counts start
// at zero in each case. Calls to the customer picker are watched through the mediator's observer,
// which cleanup() takes off again.
class tst_ECPurchaseGoodsFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    NRShareTestStage::Doubles m_doubles;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // At rest means that no page transition is under way and no transfer is running. A request
    // count rises when the request arrives, so the cases pair it with this to have the answer
    // handled as well.
    bool settled() const
    {
        return GoodsTestStage::settled(nav()) && QNTestTransfers::running() == 0;
    }

    // The list the goods router opens from a page of the stack, once its first page is in.
    ECPurchaseGoodsViewController *openList(const QVariantMap &params)
    {
        // The router opens the list from a page already on the stack, so a plain one is pushed
        // first and left to finish its transition.
        QWidget *opener = m_stage.push(new QNBaseViewController);
        if (!QTest::qWaitFor([&] { return settled(); }, GoodsTestStage::kPatienceMs))
            return nullptr;
        // The router takes a pointer to a map it may change, so it gets a copy and the caller's
        // parameters stay as they are.
        QVariantMap handed = params;
        CTMediator_VAVIrezorir_Customer::goToECPurchaseGoods(opener, &handed);
        ECPurchaseGoodsViewController *page = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    // Looked up afresh on each poll, since the opener is still on top at first and
                    // the cast then gives null. The last condition asks for a first row, so a list
                    // that comes back empty runs into the time limit and yields null.
                    page = qobject_cast<ECPurchaseGoodsViewController *>(nav()->topViewController());
                    return page && settled() && gateway().count(kPurchaseFlowList) >= 1 && page->cellAt(0);
                },
                GoodsTestStage::kPatienceMs))
            return nullptr;
        return page;
    }

    static void observeCustomerPicker()
    {
        PurchaseFlowCustomerCalls::calls = 0;
        PurchaseFlowCustomerCalls::received.clear();
        // The observer sees all calls that go through the mediator; those to other targets pass
        // unrecorded. It stays in place until it is replaced or cleanup() removes it.
        CTMediator::sharedInstance()->setCallObserver(
            [](const QString &target, const QString &action, const QVariantMap &params, bool) {
                if (target == QLatin1String("VAVIrezorir_Customer") && action == QLatin1String("GoodsSelectCustomer")) {
                    PurchaseFlowCustomerCalls::received = params;
                    ++PurchaseFlowCustomerCalls::calls;
                }
            });
    }

private slots:
    void initTestCase() { QVERIFY(NRShareTestStage::start(m_stage, m_dir, m_doubles)); }
    void cleanupTestCase() { NRShareTestStage::finish(m_stage); }
    void init()
    {
        QVERIFY(NRShareTestStage::beginCase(m_stage, m_doubles, true));
        NRShareTestStage::actAs(true);
        // The guide's store of the micro mall: its goods filter offers the micro mall's groups.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), NRShareTestStage::kGuideRight);
        // Comes last so that requests sent while the case is set up do not enter the exact counts
        // the cases compare.
        gateway().clearReceived();
    }
    void cleanup()
    {
        // The mediator is a single object shared by the process, so an observer left here would go
        // on counting in the next case.
        CTMediator::sharedInstance()->setCallObserver({});
        QNSVP::dismissAll();
    }

    // One long walk in which each step builds on the one before. The list requests are counted
    // through it: 1 for opening, 2 for sorting, 3 for filtering, 4 for the name, 5 for the empty
    // field and 6 for the scanned code. A step that loads twice, or not at all, fails at its own
    // count.
    void sortFilterSearchScanShareSend()
    {
        ECPurchaseGoodsViewController *page = openList({});
        QVERIFY(page);
        QCOMPARE(page->navTitleView()->title(), QStringLiteral("导购商品"));
        QCOMPARE(page->navTitleView()->subTitle(), QStringLiteral("默认排序"));
        QVERIFY(page->searchBar() && page->searchBar()->isVisible());
        QCOMPARE(page->searchBar()->searchPlaceholder(), QStringLiteral("请输入商品名称/SPU编码"));
        // The plain list has the search bar and no search button; a task's list has it the other
        // way round.
        QVERIFY(!page->searchButton());
        QJsonObject body = gateway().lastParam(kPurchaseFlowList);
        QCOMPARE(body.value("pageIndex").toInt(), 1);
        QCOMPARE(body.value("start").toInt(), 0);
        // Without a chosen sort or a task the keys are left out altogether, not sent empty.
        QVERIFY(!body.contains("orderBy"));
        QVERIFY(!body.contains("cyclicQuestId"));
        QTRY_COMPARE(page->viewModel()->dataList().size(), 10);

        // Sort: the server's options; the choice names the subtitle and the request's field.
        QN_TAP(page->navTitleView());
        // A row tapped while the menu is still moving could be missed, so the animation has to be
        // over.
        QTRY_VERIFY(page->sortMenu() && page->sortMenu()->isVisible() && !page->sortMenu()->isAnimating());
        QCOMPARE(page->sortMenu()->dataList().size(), 3);
        QN_TAP_ROW(page->sortMenu()->tableView(), {0, 0});
        QTRY_VERIFY(gateway().count(kPurchaseFlowList) == 2 && settled());
        QCOMPARE(page->navTitleView()->subTitle(), QStringLiteral("销量最高"));
        body = gateway().lastParam(kPurchaseFlowList);
        QCOMPARE(body.value("orderBy").toArray().first().toObject().value("field").toString(), QStringLiteral("salesNum"));
        // A new sort order starts again at the first page.
        QCOMPARE(body.value("pageIndex").toInt(), 1);
        QTRY_COMPARE(page->viewModel()->goodsAt(0)->title, QStringLiteral("冷萃咖啡液 12 支装"));

        // Filter: one chip and confirm; the list narrows and the button shows its active state.
        QN_TAP(page->filterButton());
        ECGoodsFiliterController *filter = page->filterViewController();
        QTRY_VERIFY(filter->isShown() && filter->conditionCell(0) && QNTestInput::settle(filter->bottomView()));
        QNClock::advance(1001);
        ECGoodsFiliterCollectionViewCell *newGoods = nullptr;
        // The chip is found by its title, so the order in which the server lists the filters does
        // not matter. If the title is missing, the check after the loop stops the case before the
        // tap.
        for (ECGoodsFiliterCollectionViewCell *chip : filter->conditionCell(0)->chips()) {
            if (chip->titleLabel()->text() == QStringLiteral("新品"))
                newGoods = chip;
        }
        QVERIFY(newGoods);
        QN_TAP(newGoods);
        QN_SETTLE(filter->bottomView()->confirmButton());
        QN_TAP(filter->bottomView()->confirmButton());
        QTRY_VERIFY(gateway().count(kPurchaseFlowList) == 3 && settled());
        body = gateway().lastParam(kPurchaseFlowList);
        const QJsonObject condition = body.value("filterConditionList").toArray().first().toObject();
        QCOMPARE(condition.value("filterId").toInt(), 11);
        QCOMPARE(condition.value("filterType").toInt(), 1);
        // The filter is added to the chosen sort and does not reset it.
        QVERIFY(body.contains("orderBy"));
        QTRY_COMPARE(page->viewModel()->dataList().size(), 3);
        // The button keeps the name of its image in a dynamic property, so its active state can be
        // read without comparing pixels.
        QCOMPARE(page->filterButton()->property("qnImageName").toString(), QStringLiteral("ECOrderMagageFilter_height"));

        // Search by name, then with an empty field (an empty scan key), then by a scanned code.
        QN_TAP(page->searchBar());
        ECPurchaseSearchViewController *search = nullptr;
        // The assignment is part of the polled condition: the cast gives null until the search
        // page is on top, and "search" is set once it is.
        QTRY_VERIFY((search = qobject_cast<ECPurchaseSearchViewController *>(nav()->topViewController())) && settled());
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索商品"));
        QCOMPARE(gateway().count(kPurchaseFlowList), 3); // nothing loads before a search
        QN_TYPE(search->searchBarTextFild(), QStringLiteral("咖啡"));
        // The name search starts with the Return key and the next one with the button, so both
        // ways are covered.
        QN_KEY(search->searchBarTextFild(), Qt::Key_Return);
        QTRY_VERIFY(gateway().count(kPurchaseFlowList) == 4 && settled());
        body = gateway().lastParam(kPurchaseFlowList);
        QCOMPARE(body.value("searchKey").toString(), QStringLiteral("咖啡"));
        QVERIFY(!body.contains("scanKey"));
        // The results belong to one controller inside the search page. It is fetched once and used
        // for all three searches.
        ECPurchaseSearchListViewController *results = search->purchaseListGoodsViewController();
        QTRY_COMPARE(results->viewModel()->dataList().size(), 2);
        search->searchBarTextFild()->clear();
        QN_TAP(search->searchButton());
        QTRY_VERIFY(gateway().count(kPurchaseFlowList) == 5 && settled());
        body = gateway().lastParam(kPurchaseFlowList);
        // The key must be present and empty. A missing key would also read as an empty text, hence
        // the check with contains().
        QVERIFY(body.contains("scanKey") && body.value("scanKey").toString().isEmpty());
        QTRY_VERIFY(results->viewModel()->dataList().isEmpty());
        QVERIFY(results->descriptionForEmptyDataSet(results->tableView()).contains(QStringLiteral("未搜索到")));

        QN_TAP(search->scanButton());
        ECPurchQrCodeViewController *scanner = nullptr;
        QTRY_VERIFY((scanner = qobject_cast<ECPurchQrCodeViewController *>(nav()->topViewController())) && settled());
        // The code is handed to the scanner page directly, so no camera is needed.
        scanner->scanResultWithCode(QStringLiteral("6901000000097"));
        // The scanner must have left the stack before the results are read: the search page is on
        // top again, and its request is the sixth.
        QTRY_VERIFY(nav()->topViewController() == search && settled() && gateway().count(kPurchaseFlowList) == 6);
        QCOMPARE(gateway().lastParam(kPurchaseFlowList).value("scanKey").toString(), QStringLiteral("6901000000097"));
        QTRY_VERIFY(results->cellAt(0));
        QCOMPARE(results->viewModel()->goodsAt(0)->title, QStringLiteral("柠檬红茶"));

        // Share the found row; the sheet asks for the goods' share record and offers nine items.
        QN_TAP(results->cellAt(0)->shareButton());
        QTRY_COMPARE(gateway().count(kPurchaseFlowShare), 1);
        QCOMPARE(gateway().lastParam(kPurchaseFlowShare).value("goodsId").toInteger(), qint64(88009));
        // The default of true makes a missing key fail: the page has to send false explicitly.
        QCOMPARE(gateway().lastParam(kPurchaseFlowShare).value("needPoster").toBool(true), false);
        ECPurchaseShareViewController *sheet = nullptr;
        // The sheet is looked for among the window's children, as it does not become the top page
        // of the navigation. Its items appear only with the answer, so the title count also waits
        // for that.
        QTRY_VERIFY((sheet = qobject_cast<ECPurchaseShareViewController *>(nav()->window()->findChild<ECPurchaseShareViewController *>()))
                    && NRShareTestStage::itemTitles(sheet->shareBGView()).size() == 9);
        // The panel slides up from below. QRect::bottom() is one less than the edge, so in a sheet
        // 812 high a panel in place ends at 811, and while it is still sliding it lies at 812 or
        // beyond.
        QTRY_VERIFY(sheet->contentView()->geometry().bottom() < sheet->height() && QNTestInput::settle(sheet->shareBGView()));
        observeCustomerPicker();
        QN_TAP(NRShareTestStage::itemTitled(sheet->shareBGView(), QStringLiteral("发送给客户"))->itemButton());
        QTRY_COMPARE(PurchaseFlowCustomerCalls::calls, 1);
        const QVariantMap params = PurchaseFlowCustomerCalls::received;
        QCOMPARE(params.value("elementid").toString(), QStringLiteral("sendgoods"));
        QCOMPARE(params.value("dataId").toString(), QStringLiteral("88009"));
        // The goods id is given twice: at the top level for the picker, and in this nested map
        // that describes the message to send.
        const QVariantMap message = params.value("sendCustomerParams").toMap();
        QCOMPARE(message.value("msgType").toInt(), 2);
        QCOMPARE(message.value("dataId").toLongLong(), qint64(88009));
        QCOMPARE(message.value("guiderWid").toLongLong(), NRShareTestStage::kSignedInWid);
    }

    // The sheet of goods 88001 (twelve images): saving keeps the first nine, copying the link.
    void saveAndCopyFromTheSheet()
    {
        ECPurchaseGoodsViewController *page = openList({});
        QVERIFY(page);
        QN_TAP(page->cellAt(0)->shareButton());
        ECPurchaseShareViewController *sheet = nullptr;
        // Ten items against the nine of the goods found by the scan: this one also has content
        // material, which comes last.
        QTRY_VERIFY((sheet = nav()->window()->findChild<ECPurchaseShareViewController *>())
                    && NRShareTestStage::itemTitles(sheet->shareBGView()).size() == 10);
        QCOMPARE(NRShareTestStage::itemTitles(sheet->shareBGView()).constLast(), QStringLiteral("内容素材"));
        QTRY_VERIFY(sheet->contentView()->geometry().bottom() < sheet->height() && QNTestInput::settle(sheet->shareBGView()));
        QN_TAP(NRShareTestStage::itemTitled(sheet->shareBGView(), QStringLiteral("保存图片"))->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("保存成功")));
        // Compared at once, without waiting: the success toast comes after the pictures are
        // written, so all nine are there by now.
        QCOMPARE(m_doubles.album->written.size(), 9);
        // The sheet stays open after saving, so the next item is tapped on the same one.
        QN_TAP(NRShareTestStage::itemTitled(sheet->shareBGView(), QStringLiteral("复制链接"))->itemButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("复制成功")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://shop.example.com/guide/goods?goodsId=88001"));
    }

    // A share query the server refuses: its message is told and the sheet, which never showed its
    // panel, is gone at once, without sliding out.
    void refusedShareQueryClosesTheSheetAtOnce()
    {
        ECPurchaseGoodsViewController *page = openList({});
        QVERIFY(page);
        // Only the share query is refused, so this can follow openList(), but it has to come
        // before the tap that sends the query.
        gateway().setBehaviour(kPurchaseFlowShare, {.errcode = QStringLiteral("50001"), .errmsg = QStringLiteral("商品已下架")});
        QN_TAP(page->cellAt(0)->shareButton());
        // The sheet may be deleted while the test waits. The QPointer then turns null instead of
        // dangling, and the checks below accept either a deleted sheet or a hidden one.
        QPointer<ECPurchaseShareViewController> sheet;
        QTRY_VERIFY((sheet = nav()->window()->findChild<ECPurchaseShareViewController *>()));
        QTRY_VERIFY(QNTestToast::shown(QStringLiteral("商品已下架")));
        QVERIFY(!sheet || !sheet->isVisible());
        QVERIFY(!sheet || !sheet->shareBGView() || NRShareTestStage::itemTitles(sheet->shareBGView()).isEmpty());
        // The refusal message is taken down so that it cannot be mistaken for a toast of a later
        // case.
        QNTestToast::clearAll();
    }

    void appointedTaskSendsStraightToCustomers()
    {
        // The dotted key sets a field of the page's view model and not of the page itself. The
        // task id is handed over as text here.
        ECPurchaseGoodsViewController *page = openList(
            {{"title", "推荐冬季新品"}, {"viewModel.cyclicQuestId", "95003"}, {"isAppointCustomer", true}});
        QVERIFY(page);
        QCOMPARE(page->navTitleView()->title(), QStringLiteral("推荐冬季新品"));
        QVERIFY(!page->searchBar());
        QVERIFY(page->searchButton() && page->searchButton()->isVisible());
        // toInteger() reads only a JSON number and gives 0 for text, so this also shows that the
        // id was converted before it was sent.
        QCOMPARE(gateway().lastParam(kPurchaseFlowList).value("cyclicQuestId").toInteger(), qint64(95003));
        // The progress view counts only once it has been placed in the page, so its parent is
        // checked as well as its visibility.
        QTRY_VERIFY(page->taskProgressView()->parentWidget() == page && page->taskProgressView()->isVisible());
        QTRY_VERIFY(page->cellAt(0)->progressLabel()->isVisible());
        QCOMPARE(page->cellAt(0)->progressLabel()->text(), QStringLiteral("任务进度1/5次"));
        // The task's search button opens the search with the task; its rows share as the list's.
        QN_TAP(page->searchButton());
        ECPurchaseSearchViewController *search = nullptr;
        QTRY_VERIFY((search = qobject_cast<ECPurchaseSearchViewController *>(nav()->topViewController())) && settled());
        QCOMPARE(search->cyclicQuestId(), qint64(95003));
        QN_TYPE(search->searchBarTextFild(), QStringLiteral("开衫"));
        QN_TAP(search->searchButton());
        // Waits for the search text itself, not for a request count, as the number of earlier list
        // requests does not matter here.
        QTRY_VERIFY(gateway().lastParam(kPurchaseFlowList).value("searchKey").toString() == QStringLiteral("开衫"));
        QCOMPARE(gateway().lastParam(kPurchaseFlowList).value("cyclicQuestId").toInteger(), qint64(95003));
        ECPurchaseSearchListViewController *results = search->purchaseListGoodsViewController();
        QTRY_VERIFY(results->cellAt(0) && settled());
        observeCustomerPicker();
        QN_TAP(results->cellAt(0)->shareButton());
        QTRY_COMPARE(PurchaseFlowCustomerCalls::calls, 1);
        const QVariantMap params = PurchaseFlowCustomerCalls::received;
        // Here the message fields lie at the top level, not in a nested sendCustomerParams map as
        // when the sheet sends the goods.
        QCOMPARE(params.value("isAppointCustomer").toBool(), true);
        QCOMPARE(params.value("msgType").toInt(), 2);
        QCOMPARE(params.value("dataId").toString(), QStringLiteral("88001"));
        QCOMPARE(params.value("cyclicQuestId").toLongLong(), qint64(95003));
        // Read after the picker was called, so a share query sent on the way there would already
        // be counted.
        QCOMPARE(gateway().count(kPurchaseFlowShare), 0); // no sheet
    }

    void goodsNotSoldOnlineHaveNoShareButton()
    {
        ECPurchaseGoodsViewController *page = openList({});
        QVERIFY(page);
        // 88003 is not sold online, 88006 not in store.
        QTRY_VERIFY(page->cellAt(2) && page->cellAt(5));
        QCOMPARE(page->viewModel()->goodsAt(2)->goodsId, qint64(88003));
        // Being unsold online is what takes the share button away; goods missing only from the
        // store, checked below, keep theirs.
        QVERIFY(!page->cellAt(2)->shareButton()->isVisible());
        QCOMPARE(page->cellAt(2)->onlineLabel()->text(), QStringLiteral("线上不可售"));
        QCOMPARE(page->cellAt(2)->priceLabel()->text(), QStringLiteral("￥199999.99"));
        QVERIFY(page->cellAt(5)->shareButton()->isVisible());
        QCOMPARE(page->cellAt(5)->offlineLabel()->text(), QStringLiteral("线下不可售"));
    }

    // Each row is a card 10 points in from the row's left, right and top, with corners of
    // radius 5 that clip what it holds.
    void rowCardsAreRoundedAndClipped()
    {
        ECPurchaseGoodsViewController *page = openList({});
        QVERIFY(page);
        ECPurchaseGoodsCell *cell = page->cellAt(0);
        QTRY_VERIFY(cell && cell->isVisible());
        auto *card = cell->findChild<QWidget *>(QStringLiteral("purchaseGoodsCard"));
        QVERIFY(card);
        // The card reaches the bottom of its row, so the gap between two cards is the 10 at the
        // top of the next row. In a content view of 375 by 120 the card is 355 by 110.
        QCOMPARE(card->geometry(), QRect(10, 10, cell->contentView()->width() - 20, cell->contentView()->height() - 10));
        QCOMPARE(CALayer_PZ::cornerRadius(card), 5.0);
        const QRegion clip = card->mask();
        // An empty region is how Qt reports a widget without a mask, so this comes before the
        // points are tested.
        QVERIFY(!clip.isEmpty());
        QVERIFY(!clip.contains(QPoint(0, 0)));
        QVERIFY(!clip.contains(QPoint(card->width() - 1, card->height() - 1)));
        // With a radius of 5 the arc meets the edges 5 points from the corner: these two points
        // are inside, while the corner itself was cut off above.
        QVERIFY(clip.contains(QPoint(5, 0)) && clip.contains(QPoint(0, 5)));
        QVERIFY(clip.contains(QPoint(card->width() / 2, card->height() / 2)));
    }

    // The rows on screen load their thumbnails from the gateway once they are painted.
    void rowsOnScreenShowTheirPictures()
    {
        ECPurchaseGoodsViewController *page = openList({});
        QVERIFY(page);
        QTRY_VERIFY(page->cellAt(0) && page->cellAt(0)->isVisible());
        auto *thumb = page->cellAt(0)->findChild<PZImageView *>();
        QVERIFY(thumb);
        // An image that is present may still be the placeholder. Copies of one image share a cache
        // key, so a different key means that the placeholder has been replaced.
        QTRY_VERIFY(!thumb->image().isNull()
                    && thumb->image().cacheKey() != UIImageView_QNExtension::defaultPlaceholder().cacheKey());
        QVERIFY(UIImageView_QNExtension::currentURLString(thumb).contains(QStringLiteral("goods_list_01.png")));
    }
};

QN_TEST_MAIN(tst_ECPurchaseGoodsFlow)
#include "tst_ECPurchaseGoodsFlow.moc"
