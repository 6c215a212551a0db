// The coupon detail sheet and what it opens, on the main window against the sandbox gateway
// through real input: the server's rows in sections titled by their first value, the rows that
// lead on with their arrow, the applicable goods paged by 10 and searched by name, the stores, a
// refused detail; and the face-to-face code page with its totals, its moves between codes and the
// QR request behind it.

#include "QNTestMain.h"
#include "ECBatchSendCouponsViewModel.h"
#include "ECCouponsDetailGoodsCell.h"
#include "ECCouponsDetailGoodsDataModel.h"
#include "ECCouponsDetailGoodsViewController.h"
#include "ECCouponsDetailStoreViewController.h"
#include "ECCouponsDetailViewController.h"
#include "ECNewCommonCell.h"
#include "ECFaceSendViewController.h"
#include "ECSearchCouponsGoodsListViewController.h"
#include "ECSearchCouponsGoodsViewController.h"
#include "ECSelectedCouponsViewController.h"
#include "ECSendCouponsPageListModel.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZViewAnimation.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNMainWindow.h"
#include "QNCommonSearchBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNRichTextLabel.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"

#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kCdpGoodsRoute = QStringLiteral("/zodud/ec/guideCoupon/queryCouponGoodsList");
const QString kCdpQrRoute = QStringLiteral("/zodud/ec/guideCoupon/getGuideSendCouponsQrCode");

// A chosen coupon with just the fields these tests use. The count goes into checkNumber, which
// later shows up as the number in the QR request and in the page's total.
ECSendCouponsRow cdpCoupon(qint64 id, const QString &title, qint64 count)
{
    auto coupon = std::make_shared<ECSendCouponsPageListModel>();
    coupon->couponTemplateId = id;
    coupon->couponTitle = title;
    coupon->checkNumber = count;
    return coupon;
}
} // namespace

// The tests share one stage, reset around each of them. Most go through openSheet, then waitTop
// for the page a tapped row leads to, and finally read the last requests from the stage's gateway.
class tst_ECCouponsDetailPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // The sheet of `id`, its answer in.
    ECCouponsDetailViewController *openSheet(qint64 id)
    {
        // Guarded because the waits below run the event loop, in which the sheet may be deleted;
        // the caller then gets null instead of a dangling pointer.
        QPointer<ECCouponsDetailViewController> sheet =
            ECCouponsDetailViewController::loadECCouponsDetailViewControllerWithCardTemplateId(id);
        sheet->show();
        if (!QNTestInput::settle(sheet->tableView()))
            return nullptr;
        // A settled table is not enough, as the detail may still be on its way; callers read
        // sections and requests straight after this.
        if (!QTest::qWaitFor([&] { return QNTestTransfers::running() == 0; }, ECTestCustomerDetail::kPatienceMs))
            return nullptr;
        return sheet;
    }
    static QWidget *topOf(ECCouponsDetailViewController *sheet)
    {
        // Null while a transition runs, so a page that is still moving in is never reported as the
        // top one and taps don't land on a moving target.
        QNNavigationViewController *nav = sheet->sheetNavigation();
        if (!nav || nav->viewTransitionInProgress() || nav->isTransitionRunning())
            return nullptr;
        return nav->topViewController();
    }
    template<class Page>
    Page *waitTop(ECCouponsDetailViewController *sheet)
    {
        Page *page = nullptr;
        // The cast turns any other page into null, so polling goes on while the page that was
        // tapped is still on top. The page is assigned inside the condition and is the one
        // returned.
        if (!QTest::qWaitFor([&] { return (page = qobject_cast<Page *>(topOf(sheet))) != nullptr; }, ECTestCustomerDetail::kPatienceMs))
            return nullptr;
        // The new page usually loads as it opens; waiting here lets callers look at its first rows
        // and count its requests.
        if (!QTest::qWaitFor([] { return QNTestTransfers::running() == 0; }, ECTestCustomerDetail::kPatienceMs))
            return nullptr;
        return page;
    }
    static QStringList goodsTitles(QNTableView *table)
    {
        QStringList titles;
        for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
            // Rows for which the table gives no goods cell are skipped, so the list can be shorter
            // than the number of rows.
            if (auto *cell = qobject_cast<ECCouponsDetailGoodsCell *>(table->cellForRowAtIndexPath({0, row})))
                titles << cell->titleLabel()->text();
        }
        return titles;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        auto &registry = QNClassRegistry::instance();
        // Done once, after the stage has started and before any test taps its way to one of these
        // pages.
        registry.registerClass<ECCouponsDetailGoodsViewController>();
        registry.registerClass<ECCouponsDetailStoreViewController>();
        registry.registerClass<ECSearchCouponsGoodsViewController>();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        // The role is set after the reset, the same order storesAndARefusedDetail keeps when it
        // resets halfway.
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStore();
    }
    void cleanup()
    {
        // A failed check leaves a test early, before it can put the clock back. The setting is
        // static, so without this line the next test would start with animations standing still.
        PZAnimationClock::setManual(false);
        QVERIFY(m_stage.reset());
    }

    // Both coupon sheets are presented with the cross-dissolve and dismissed the same way: the
    // 30 % mask and the table fade in and out together (0.3 s, easing in and out).
    void sheetsCrossDissolve_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::newRow("a coupon's detail") << true;
        QTest::newRow("the chosen coupons") << false;
    }

    void sheetsCrossDissolve()
    {
        QFETCH(bool, detail);
        // Set before the sheet is shown, so that the fade starts at exactly zero and moves only by
        // the advances below.
        PZAnimationClock::setManual(true);
        QPointer<QWidget> sheet;
        if (detail) {
            // Shown directly rather than through openSheet, because the opacity has to be read
            // before anything settles.
            auto *page = ECCouponsDetailViewController::loadECCouponsDetailViewControllerWithCardTemplateId(60001);
            page->show();
            sheet = page;
        } else {
            auto coupon = std::make_shared<ECSendCouponsPageListModel>();
            coupon->couponTemplateId = 60001;
            coupon->couponTitle = QStringLiteral("满100减10元券");
            coupon->stock = 10;
            coupon->userTakeLimit = 5;
            coupon->checkNumber = 1;
            auto *page = ECSelectedCouponsViewController::loadECSelectedCouponsViewControllerWithCouponsList({coupon}, {});
            page->show();
            sheet = page;
        }
        QPointer<QNNavigationViewController> nav;
        // The fade is applied to the navigation container around the sheet, not to the sheet
        // itself, so the parents are climbed until that container is found.
        for (QWidget *w = sheet; w && !nav; w = w->parentWidget())
            nav = qobject_cast<QNNavigationViewController *>(w);
        QVERIFY(nav);
        QCOMPARE(nav->parentWidget(), m_stage.window());
        QCOMPARE(nav->geometry().topLeft(), m_stage.window()->contentsRect().topLeft()); // no slide
        QCOMPARE(PZViewAnimation::opacityOf(nav), 0.0);
        // 0.075 s is a quarter of the 0.3 s. Easing in and out gives about 0.129 there, where a
        // linear fade would give 0.25, so this one sample also proves the curve.
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(nav) - 0.129) < 0.01, qPrintable(QString::number(PZViewAnimation::opacityOf(nav))));
        // 0.075 + 0.225 makes the full 0.3 s, so the end value can be compared exactly.
        PZAnimationClock::advance(0.225);
        QCOMPARE(PZViewAnimation::opacityOf(nav), 1.0);
        // The sheet's own requests are finished before it is dismissed, so the second half watches
        // the fade alone.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The guarded pointer is a plain QWidget, so the sheet is cast back to the type that the
        // same flag chose above in order to reach its dismissSelf.
        if (detail)
            static_cast<ECCouponsDetailViewController *>(sheet.data())->dismissSelf();
        else
            static_cast<ECSelectedCouponsViewController *>(sheet.data())->dismissSelf();
        // Halfway through, the symmetric curve is at one half, and the container must still exist
        // and be visible.
        PZAnimationClock::advance(0.15);
        QVERIFY(nav && nav->isVisible());
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(nav) - 0.5) < 0.01, qPrintable(QString::number(PZViewAnimation::opacityOf(nav))));
        PZAnimationClock::advance(0.15);
        // The sheet has to be destroyed, not merely hidden: the guard becomes null only on
        // deletion. The retry allows for a deletion that happens in a later turn of the event
        // loop.
        QTRY_VERIFY(!nav);
        PZAnimationClock::setManual(false);
    }

    // Sections begin at rows with upSpacing; each is titled by its first row's value; only the
    // goods and stores rows carry an arrow.
    void sheetShowsTheServersSections()
    {
        ECCouponsDetailViewController *sheet = openSheet(60001);
        QVERIFY(sheet);
        QNTableView *table = sheet->tableView();
        QTRY_COMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 4);
        QCOMPARE(table->numberOfRowsInSection(1), 4);
        QList<QLabel *> titles;
        for (QLabel *label : table->findChildren<QLabel *>(QStringLiteral("couponsDetailSectionTitle")))
            if (label->isVisible())
                titles << label;
        // findChildren follows the object tree, not the screen, so the visible titles are sorted
        // by their height within the table before their texts are compared in order.
        std::sort(titles.begin(), titles.end(), [table](QLabel *a, QLabel *b) { return a->mapTo(table, QPoint()).y() < b->mapTo(table, QPoint()).y(); });
        QStringList texts;
        for (QLabel *label : titles)
            texts << label->text();
        QCOMPARE(texts, QStringList({"满100减10元券", "领取后30天内有效"}));
        // Read through a variant so that the id compares equal whether it was sent as a number or
        // as text.
        QCOMPARE(QNTestRequests::lastBody(*m_stage.gateway(), "/zodud/ec/guideCoupon/getCouponTemplateDetail")
                     .value("param").toObject().value("cardTemplateId").toVariant().toLongLong(),
                 qint64(60001));
        // A missing cell or a cell without the label counts as no arrow, so the negative checks
        // hold for both; the positive ones need a real, visible label.
        const auto arrowShown = [table](int row) {
            QWidget *cell = table->cellForRowAtIndexPath({1, row});
            auto *arrow = cell ? cell->findChild<QLabel *>(QStringLiteral("couponsDetailArrow")) : nullptr;
            return arrow && arrow->isVisible();
        };
        QVERIFY(!arrowShown(0));
        QVERIFY(!arrowShown(1));
        // A title/value row: the title in #61616A, its content in #191919.
        bool checked = false;
        for (int row = 0; row < table->numberOfRowsInSection(1); ++row) {
            // Rows of another cell type are passed over, and the flag set at the end of the loop
            // body makes sure that at least one row was really compared.
            auto *line = qobject_cast<ECNewCommonCell *>(table->cellForRowAtIndexPath({1, row}));
            if (!line)
                continue;
            QCOMPARE(line->titleLabel()->palette().color(QPalette::WindowText), QColor(QStringLiteral("#61616A")));
            QCOMPARE(line->contentLabel()->palette().color(QPalette::WindowText), QColor(QStringLiteral("#191919")));
            QCOMPARE(line->contentLabel()->palette().color(QPalette::Text), QColor(QStringLiteral("#191919")));
            checked = true;
        }
        QVERIFY(checked);
        // Each row is as high as its value needs plus 16 (its 24 points of margin less 8): at
        // least a line of 19 points, never 16 points with the value cut.
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                auto *line = qobject_cast<ECNewCommonCell *>(table->cellForRowAtIndexPath({section, row}));
                if (!line)
                    continue;
                // The least height is 19 + 16 = 35. The second check is strict because bottom() is
                // the last pixel inside the label, so it must be below the row's height for the
                // value to fit.
                const double height = table->rectForRowAtIndexPath({section, row}).height();
                QVERIFY2(height >= 19 + 16, qPrintable(QStringLiteral("%1,%2: %3").arg(section).arg(row).arg(height)));
                QVERIFY(line->contentLabel()->geometry().bottom() < line->height());
            }
        }
        // Row 2 leads to the goods and row 3 to the stores; the tests below tap them by these
        // positions.
        QVERIFY(arrowShown(2));
        QVERIFY(arrowShown(3));
        // Pulling the table down at its top does not move it.
        QN_SCROLL(table, QPoint(0, 600));
        QTRY_COMPARE(table->contentOffsetY(), 0);
        // The dimmed area closes the sheet.
        QPointer<ECCouponsDetailViewController> alive(sheet);
        QN_TAP(sheet, QPoint(sheet->width() / 2, 20));
        // Closing may delete the sheet or only hide it, so the guard is tested before the pointer
        // is used.
        QTRY_VERIFY(!alive || !alive->isVisible());
    }

    // 25 goods: 10, 20, then 25 rows with pageIndex 1, 2, 3, and no more offered; the search
    // page shows all first, then the goods of a name, and its own empty state.
    void goodsPagedAndSearched()
    {
        ECCouponsDetailViewController *sheet = openSheet(60001);
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->tableView()->numberOfSections(), 2);
        QN_TAP_ROW(sheet->tableView(), {1, 2});
        auto *goods = waitTop<ECCouponsDetailGoodsViewController>(sheet);
        QVERIFY(goods);
        QCOMPARE(goods->windowTitle(), QStringLiteral("适用商品"));
        QNTableView *table = goods->tableView();
        QTRY_COMPARE(table->numberOfRowsInSection(0), 10);
        QCOMPARE(goodsTitles(table).value(0), QStringLiteral("经典白T恤"));
        // The fifth item has no stock, and its row must say 0 rather than leave the count out.
        auto *first = qobject_cast<ECCouponsDetailGoodsCell *>(table->cellForRowAtIndexPath({0, 4}));
        QVERIFY(first);
        QCOMPARE(first->countLabel()->text(), QStringLiteral("库存：0"));
        for (int loaded : {20, 25}) {
            // The previous page must be in and the footer idle before the next pull, so that each
            // round accounts for one request.
            QVERIFY(QTest::qWaitFor([] { return QNTestTransfers::running() == 0; }, ECTestCustomerDetail::kPatienceMs));
            QTRY_VERIFY(!table->refreshFooter()->isRefreshing());
            // The footer asks for the next page once the end of the rows is pulled past.
            for (int i = 0; i < 20 && table->numberOfRowsInSection(0) < loaded; ++i) {
                // One pull may not be enough to trigger the footer, so it is repeated up to 20
                // times, with up to a second for rows after each. The loop ends as soon as the
                // expected count is there.
                QN_SCROLL(table, QPoint(0, -2400));
                (void)QTest::qWaitFor([&] { return table->numberOfRowsInSection(0) >= loaded; }, 1000);
            }
            // Compared exactly, since the loop above only stops at "at least": a page loaded twice
            // would show up here as too many rows.
            QTRY_COMPARE(table->numberOfRowsInSection(0), loaded);
        }
        QVERIFY(QTest::qWaitFor([] { return QNTestTransfers::running() == 0; }, ECTestCustomerDetail::kPatienceMs));
        // Collected before the search page opens, because that page asks the same route and would
        // add its own requests. The exact list 1, 2, 3 rules out repeated and skipped pages.
        QList<int> pages;
        for (const QJsonObject &param : QNTestRequests::params(*m_stage.gateway(), kCdpGoodsRoute)) {
            pages << param.value("pageIndex").toVariant().toInt();
            QCOMPARE(param.value("cardTemplateId").toVariant().toLongLong(), qint64(60001));
            QVERIFY(!param.contains("searchName"));
        }
        QCOMPARE(pages, QList<int>({1, 2, 3}));
        QVERIFY(!goods->haveMoreDatas());

        auto *item = QNNavigationViewController::rightBarButtonItem(goods);
        QVERIFY(item);
        // The bar item is drawn by a custom view, so the tap goes to that view.
        QN_TAP(qobject_cast<QWidget *>(item->customView()));
        auto *search = waitTop<ECSearchCouponsGoodsViewController>(sheet);
        QVERIFY(search);
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索适用商品"));
        QCOMPARE(search->searchBar()->placeholder(), QStringLiteral("搜索商品名称"));
        // The search page holds its list in a controller of its own; this is that controller's
        // table, not the goods table still below it in the stack.
        QNTableView *found = search->listViewController()->tableView();
        QTRY_COMPARE(found->numberOfRowsInSection(0), 10);
        // Before anything is typed the key is left out altogether, not sent with an empty name.
        QVERIFY(!QNTestRequests::lastBody(*m_stage.gateway(), kCdpGoodsRoute).value("param").toObject().contains("searchName"));
        QVERIFY(QNTestInput::type(search->searchBar()->searchBarField(), QStringLiteral("咖啡")));
        QTest::keyClick(search->searchBar()->searchBarField(), Qt::Key_Return);
        QTRY_COMPARE(found->numberOfRowsInSection(0), 3);
        QTRY_COMPARE(goodsTitles(found), QStringList({"拿铁咖啡豆", "挂耳咖啡", "速溶咖啡"}));
        QCOMPARE(QNTestRequests::lastBody(*m_stage.gateway(), kCdpGoodsRoute).value("param").toObject().value("searchName").toString(),
                 QStringLiteral("咖啡"));
        // The new name takes the place of the old one: the empty state checked below quotes
        // exactly this word.
        QVERIFY(QNTestInput::type(search->searchBar()->searchBarField(), QStringLiteral("手机")));
        QTest::keyClick(search->searchBar()->searchBarField(), Qt::Key_Return);
        // No rows alone could also mean a list still being loaded, so the empty state is waited
        // for as well, and its text must name the search.
        QTRY_COMPARE(found->numberOfRowsInSection(0), 0);
        QTRY_VERIFY(found->isEmptyDataSetVisible());
        QVERIFY(search->listViewController()->noDataShowDetailContent().contains(QStringLiteral("“手机”")));
    }

    // A goods row's picture has no placeholder: without an address, or while it loads, the
    // view is empty (a reused row drops the picture of the goods before it).
    void goodsPictureHasNoPlaceholder()
    {
        // The cell stands alone, without a table or a page. The model gets only a title and a
        // stock, no picture address, so the null image shows what the cell does by itself.
        ECCouponsDetailGoodsCell cell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECCouponsDetailGoodsCell"));
        cell.resize(375, 80);
        auto goods = std::make_shared<ECCouponsDetailGoodsPageListModel>();
        goods->title = QStringLiteral("经典白T恤");
        goods->stock = 3;
        cell.setBaseModel(goods);
        QVERIFY(cell.imgView()->image().isNull());
        QCOMPARE(cell.titleLabel()->text(), QStringLiteral("经典白T恤"));
        QCOMPARE(cell.countLabel()->text(), QStringLiteral("库存：3"));
    }

    void storesAndARefusedDetail()
    {
        ECCouponsDetailViewController *sheet = openSheet(60001);
        QVERIFY(sheet);
        QTRY_COMPARE(sheet->tableView()->numberOfSections(), 2);
        QN_TAP_ROW(sheet->tableView(), {1, 3});
        auto *stores = waitTop<ECCouponsDetailStoreViewController>(sheet);
        QVERIFY(stores);
        QCOMPARE(stores->windowTitle(), QStringLiteral("适用门店"));
        QTRY_COMPARE(stores->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(stores->tableView()->cellForRowAtIndexPath({0, 0})->textLabel()->text(), QStringLiteral("旗舰店"));
        // One request for the ten rows shown: the list must not fetch a further page without being
        // pulled.
        QCOMPARE(QNTestRequests::params(*m_stage.gateway(), "/zodud/ec/guideCoupon/queryCouponStoreList").size(), 1);
        // The second half starts from a clean stage, so the toast and the empty sheet can only
        // come from the refused detail.
        QVERIFY(m_stage.reset());
        ECTestStore::actAsStore();

        // A refusal does not stop openSheet: the sheet is still shown and returned, only with no
        // sections, and the server's message appears as a toast.
        ECCouponsDetailViewController *refused = openSheet(69999);
        QVERIFY(refused);
        QVERIFY(QNTestToast::appears(QStringLiteral("优惠券不存在")));
        QCOMPARE(refused->tableView()->numberOfSections(), 0);
    }

    // The codes of the chosen coupons: totals, the request's keys and the moves between codes.
    void faceToFaceCodes()
    {
        ECBatchSendCouponsViewModel model;
        // Three kinds are chosen here; the first has a count of 3, which must come out as "number"
        // in the request's first entry.
        model.setSelectCouponsMArr({cdpCoupon(60001, QStringLiteral("满100减10元券"), 3), cdpCoupon(60004, QStringLiteral("会员券"), 1),
                                    cdpCoupon(60002, QStringLiteral("8折优惠券"), 1)});
        bool answered = false;
        model.getGuideSendCouponsQrCodeCycliQuestID(95002, 0, [&](bool) { answered = true; }, {});
        QTRY_VERIFY(answered);
        const QJsonObject param = QNTestRequests::lastBody(*m_stage.gateway(), kCdpQrRoute).value("param").toObject();
        QCOMPARE(param.value("operationSource").toInt(), 3);
        QCOMPARE(param.value("cyclicQuestId").toVariant().toLongLong(), qint64(95002));
        QVERIFY(!param.contains("tabType"));
        QCOMPARE(param.value("couponBatchIssueNumVoList").toArray().at(0).toObject().value("number").toInt(), 3);
        QCOMPARE(model.qrCodes.size(), 3);

        ECFaceSendViewController *page = ECFaceSendViewController::faceSendViewController();
        // The coupons and the codes are set separately and differ on purpose: two coupons, three
        // codes. The label sums the coupons, 3 + 1 = 4 of 2 kinds, while the pager follows the
        // codes.
        page->setSelectCouponsMArr({cdpCoupon(60001, QString(), 3), cdpCoupon(60002, QString(), 1)});
        page->setFaceSendQRCodeArr(model.qrCodes);
        page->show();
        QN_SETTLE(page->countLabel());
        QCOMPARE(page->countLabel()->text(), QStringLiteral("已选择2种，共计4张券"));
        QCOMPARE(page->promptTitle()->text(), QStringLiteral("请顾客使用微信扫码领取「8折优惠券」1张"));
        // Code i fills page i of the pager: a screen wide, 200 high, its picture fitted whole.
        QCOMPARE(page->codeViews().size(), 3);
        for (int i = 0; i < 3; ++i) {
            const PZImageView *code = page->codeViews().at(i);
            // Page i starts at i times the pager's width; on a pager 375 wide the third code would
            // begin at 750.
            QCOMPARE(code->geometry(), QRect(i * page->scrollView()->width(), 0, page->scrollView()->width(), 200));
            QCOMPARE(code->contentMode(), PZImageView::ContentMode::ScaleAspectFit);
        }
        QCOMPARE(page->scrollView()->width(), page->width());
        // In the order previous button, next button, dots. The first code hides only the previous
        // button, the middle one hides nothing and the last hides only the next button.
        const auto shown = [page] {
            return QList<bool>{page->preBtn()->isVisible(), page->nextBtn()->isVisible(), page->pageControl()->isVisible()};
        };
        QCOMPARE(shown(), QList<bool>({false, true, true}));
        QN_TAP(page->nextBtn());
        QCOMPARE(page->curIndex(), qint64(1));
        QCOMPARE(shown(), QList<bool>({true, true, true}));
        QN_TAP(page->nextBtn());
        QCOMPARE(shown(), QList<bool>({true, false, true}));
        QCOMPARE(page->pageControlCurrentPage(), 2);
        // A swipe that stops past half a page counts as the next code.
        QWidget *pager = page->scrollView();
        const int y = pager->height() / 2;
        // From the last code the drag goes 200 to the right, from 50 to 250, which has to be more
        // than half the pager's width to bring back code 1. The step at 150 makes it a continuous
        // drag.
        QTest::mousePress(pager, Qt::LeftButton, {}, QPoint(50, y));
        QTest::mouseMove(pager, QPoint(150, y));
        QTest::mouseMove(pager, QPoint(250, y));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, QPoint(250, y));
        QCOMPARE(page->curIndex(), qint64(1));
        // Only 50 to the left, less than half a page, so the pager returns to code 1 instead of
        // moving on to code 2.
        QTest::mousePress(pager, Qt::LeftButton, {}, QPoint(250, y));
        QTest::mouseMove(pager, QPoint(200, y));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, QPoint(200, y));
        QCOMPARE(page->curIndex(), qint64(1));
        // One code: no buttons and no dots.
        page->setFaceSendQRCodeArr({model.qrCodes.first()});
        QCOMPARE(shown(), QList<bool>({false, false, false}));
        QPointer<ECFaceSendViewController> alive(page);
        QN_TAP(page->closeBtn());
        QTRY_VERIFY(!alive || !alive->isVisible());
    }
};

QN_TEST_MAIN(tst_ECCouponsDetailPages)
#include "tst_ECCouponsDetailPages.moc"
