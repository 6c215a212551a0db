// The promotion-suit pages and views as the cashier uses them, against the sandbox gateway's
// suits: opened by class name as the promotion list and the cart open them, goods priced by
// stepper taps and SKU choices (a failure puts the row back), the count-and-saving line and the
// bar's price, add to cart with "已加购" and the way back, the fixed suit's SKU rule; the views'
// texts, the group bar's selection; and the scanned-goods list's pick.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECActivitySuitBottomPriceBar.h"
#include "ECAlertController.h"
#include "ECActivitySuitDesciptionCell.h"
#include "ECActivitySuitDiscountAmountView.h"
#include "ECActivitySuitEmptyGroupCell.h"
#include "ECActivitySuitScrollTitleView.h"
#include "ECActivitySuitSingleGoodsCell.h"
#include "PZImageView.h"
#include "QNTestLines.h"
#include "ECCurrencySetting.h"
#include "ECFixSuitDetailViewController.h"
#include "ECFlexibleSuitDetailViewController.h"
#include "ECGoodsStepper.h"
#include "ECOBScanGoodsListCell.h"
#include "ECOBScanGoodsListView.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillGoodsSkuPopController.h"
#include "ECSelectSkuCell.h"
#include "ECSelectSkuInfoCollectionCell.h"
#include "ECToastView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNButton.h"
#include "QNDate.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "UIScreen_PZ.h"
#include "QNScreen.h"

#include <QScrollBar>
#include <algorithm>
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxSuits.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

// Drives the suit pages, their views and the scanned-goods list by simulated taps against one
// shared harness, whose gateway plays the server and counts the requests it receives. The harness
// starts once; before each test it is reset, and the shared billing, currency sign and messages
// are put back to a known state, so a test may change them freely. Page tests open a page, wait
// for it to load, tap a row, then compare the saving line, the bar and the gateway's counts.
// Answers arrive later, so the checks poll, and rows are looked up afresh after an answer.
class tst_ECPromotionSuitPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One harness serves the whole run. It is started in initTestCase, reset in init and finished
    // in cleanupTestCase, so the two accessors below are meant for use between start and finish.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // Loads a suit through a view model of its own, not through a page, to give tests the already
    // loaded model that the promotion list would pass on. It sends a detail request, so a test
    // that goes on to count requests has to call clearReceived() afterwards.
    ECPromotionSuitDetailModel suitDetail(qint64 activityId)
    {
        auto model = QNBaseViewModel::viewModelWithVC<ECFlexibleSuitDetailViewModel>(this);
        model->setActivityId(activityId);
        bool done = false;
        // Both blocks end the wait, so a refused request returns at once with whatever
        // detailModel() holds then; a caller that depends on the content has to check it.
        model->queryActivitySuitDetailWithSuccessBlock([&](bool) { done = true; }, [&] { done = true; });
        // QTRY_VERIFY_WITH_TIMEOUT leaves its function with a bare return on failure, which a
        // function returning a model can't contain. The void lambda takes that return: the test is
        // marked failed, yet this method still goes on to return a model.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs); }();
        return model->detailModel();
    }

    // Pushed as the promotion list pushes it (with the loaded suit) or as the cart's 继续添加
    // does (with the activity id only).
    template<class Page>
    Page *open(const typename Page::Args &args)
    {
        // A null result covers both a page that was not created and one that did not come to rest
        // in time, which is why the tests verify the pointer before they use it.
        auto *page = Page::open(nav(), args, false);
        if (!page || !QNTestRunner::waitFor([&] { return !nav()->isTransitionRunning() && page->isVisible(); }))
            return nullptr;
        return page;
    }

    // Finds a goods row by polling, since the table may still be building its cells. Goods live in
    // section 1, so {1, row} is section, then row. The cast gives null for another kind of cell,
    // such as the empty-group row. Look the row up again after a price answer rather than keep an
    // old pointer.
    static ECActivitySuitSingleGoodsCell *goodsRow(ECFlexibleSuitDetailViewController *page, int row)
    {
        ECActivitySuitSingleGoodsCell *cell = nullptr;
        (void)QNTestRunner::waitFor([&] {
            cell = qobject_cast<ECActivitySuitSingleGoodsCell *>(page->tableView()->cellForRowAtIndexPath({1, row}));
            return cell && cell->isVisible();
        }, 5000);
        return cell;
    }

    // The detail is in: the bar (or the empty state) is there.
    static bool waitLoaded(ECFlexibleSuitDetailViewController *page)
    {
        // Either outcome ends the wait: a suit with goods gets a bar, one without goods gets the
        // empty state. A test that expects one of them still has to check which it got.
        return QNTestRunner::waitFor([&] { return page->bottomBar() || page->tableView()->isEmptyDataSetVisible(); });
    }
    // The n-th request on the route has been answered and handled.
    bool waitAnswered(const char *api, int n)
    {
        // The count runs from the last reset or clearReceived(), so n is the total on that route
        // since then, not the number of further requests.
        if (!QNTestRunner::waitFor([&] { return gateway()->count(QString::fromLatin1(api)) >= n; }))
            return false;
        // The count only shows that the request reached the gateway. This pause runs the event
        // loop so that the page can take in the answer before a test checks that nothing changed.
        QTest::qWait(100);
        return true;
    }

    // Gives an empty string while no toast exists, so a test can poll the text with QTRY_COMPARE
    // without a null check.
    QString toastText() const
    {
        ECToastView *toast = m_harness.window()->findChild<ECToastView *>();
        return toast ? toast->textLabel()->text() : QString();
    }

private slots:
    void initTestCase()
    {
        // With the clock set to instant, tests need not sit through animations.
        // titleBarCentresChoice turns this off for itself and must turn it on again for the tests
        // after it.
        PZAnimationClock::setInstant(true);
        // The colour checks look up theme colours by name, so the theme has to be in place before
        // any view is built.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        // This has to come before registerBusiness, which dereferences the harness's gateway.
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase()
    {
        ECOpenBillGoodsSingleton::clearInstance();
        m_harness.finish();
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        // The billing is a process-wide singleton holding the cart key, the customer and the
        // currency sign. Without this, a customer bound in limitedGoodsAsksForCustomer or a cart
        // key from an earlier add would leak into the next test.
        ECOpenBillGoodsSingleton::clearInstance();
        ECTestStore::actAsStore();
        // The expected texts spell out "￥", so a sign left over from a currency test would break
        // them.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
        QNSVP::dismissAll();
    }

    // ---- Views

    void barPrice_data()
    {
        // No price and a price of zero are different cases: the first shows the placeholder
        // "0.00", the second a plain "0". The other rows pin rounding to two decimals with
        // trailing zeros dropped: 99.999 becomes 100.00 and shows as "100", 128.50 shows as
        // "128.5", and 0.05 keeps both decimals.
        QTest::addColumn<QVariant>("price"); // invalid: none
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QVariant() << QStringLiteral("0.00");
        QTest::newRow("zero") << QVariant(0.0) << QStringLiteral("0");
        QTest::newRow("whole") << QVariant(100.0) << QStringLiteral("100");
        QTest::newRow("half") << QVariant(128.50) << QStringLiteral("128.5");
        QTest::newRow("rounds up") << QVariant(99.999) << QStringLiteral("100");
        QTest::newRow("cents") << QVariant(0.05) << QStringLiteral("0.05");
    }
    void barPrice()
    {
        QFETCH(QVariant, price);
        QFETCH(QString, shown);
        ECActivitySuitBottomPriceBar bar(QRect(0, 0, 375, 50));
        QCOMPARE(bar.suitTextLabel()->text(), QStringLiteral("套装价:￥"));
        // A new bar already shows the placeholder, before any price has been set.
        QCOMPARE(bar.suitPriceLabel()->text(), QStringLiteral("0.00"));
        bar.setPrice(price.isValid() ? std::optional<double>(price.toDouble()) : std::nullopt);
        QCOMPARE(bar.suitPriceLabel()->text(), shown);
    }

    void descriptionTexts_data()
    {
        QTest::addColumn<QJsonObject>("suit");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<qint64>("endMs");
        QTest::newRow("texts") << QJsonObject{{"name", "A"}, {"ruleName", "满2件"}, {"discountDesc", "8折"}, {"endDate", 1767196800000.0}}
                               << QStringLiteral("活动规则：满2件") << QStringLiteral("可用优惠：8折") << qint64(1767196800000);
        // Covers two ways for a text to be missing: ruleName is present but empty, discountDesc is
        // absent, and both must read "无". An end date of 0 is still a real time and is shown as
        // the epoch, not as missing.
        QTest::newRow("empty texts, epoch") << QJsonObject{{"name", "B"}, {"ruleName", ""}, {"endDate", 0}}
                                            << QStringLiteral("活动规则：无") << QStringLiteral("可用优惠：无") << qint64(0);
    }
    void descriptionTexts()
    {
        QFETCH(QJsonObject, suit);
        QFETCH(QString, rule);
        QFETCH(QString, offer);
        QFETCH(qint64, endMs);
        ECActivitySuitDesciptionCell cell;
        cell.setBaseModel(std::make_shared<ECPromotionSuitDetailModel>(QNModelMapper::map<ECPromotionSuitDetailModel>(suit)));
        QCOMPARE(cell.titleLabel()->text(), suit.value("name").toString());
        QCOMPARE(cell.ruleLabel()->text(), rule);
        QCOMPARE(cell.discountLabel()->text(), offer);
        // The expected text is worked out in the local time zone, as the cell shows it, so the
        // test doesn't depend on the zone of the machine it runs on.
        const QString end = QDateTime::fromMSecsSinceEpoch(endMs).toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        QCOMPARE(cell.endTimeLabel()->text(), QStringLiteral("结束时间：") + end);
    }

    // A goods row's picture fills its 70 x 70 square at the picture's ratio, cut to corners of 5.
    void goodsPictureFillsAndRounds()
    {
        QWidget host;
        host.resize(375, 120);
        auto *cell = new ECActivitySuitSingleGoodsCell(QNTableViewCell::CellStyle::Default, QString(), &host);
        cell->setGeometry(0, 0, 375, 100);
        host.show();
        PZImageView *icon = cell->goodsIcon();
        // The cell gets its 70 x 70 picture through layout, which may only happen after the host
        // is shown, so the size is polled before anything is drawn.
        QTRY_COMPARE(icon->size(), QSize(70, 70));
        // The helper supplies its own pictures through the lambda, so no goods model or download
        // is needed to test the fit.
        QVERIFY(QNTestLines::fillsAtPictureRatio(icon, [icon](const QImage &picture) { icon->setImage(picture); }));
        // A colour that stands apart from the blue expected inside the corner, so that pixels cut
        // away by the rounding show up as backdrop. The icon still holds a picture set through the
        // lambda above, as nothing else here sets one.
        const QColor backdrop(0x12, 0x34, 0x56);
        const QImage image = QNTestLines::drawn(icon, 2, backdrop);
        QN_COMPARE_CORNER(image, QRectF(icon->rect()), Qt::BottomRightCorner, 5, backdrop, QColor(Qt::blue));
    }

    // The first selection reports once; tapping the selected title again reports nothing; a tap
    // on another title moves the colour and the line; new titles keep the selection.
    void titleBarSelection()
    {
        // The host is the page already on the navigation stack, so the bar sits in a real window
        // and can be tapped. The host outlives the test, hence the delete at the end.
        auto *host = nav()->topViewController();
        auto *bar = new ECActivitySuitScrollTitleView(QRect(0, 100, 375, 60), host);
        bar->show();
        QList<QPair<qint64, QString>> calls;
        bar->didClickItemBlock = [&](qint64 index, const QString &title) { calls.append({index, title}); };
        bar->setTitleArray({QStringLiteral("上衣(必买1)"), QStringLiteral("饮品"), QStringLiteral("加料")});
        bar->manualSelectItem(0);
        // The report carries both index and title and has come by the time manualSelectItem
        // returns, so no polling is needed here.
        QCOMPARE(calls, (QList<QPair<qint64, QString>>{{0, QStringLiteral("上衣(必买1)")}}));
        QVERIFY(bar->items().at(0)->indicationLine()->isVisible());
        const QColor selected = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        const QColor other = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"));
        QCOMPARE(bar->items().at(0)->titleLabel()->palette().color(QPalette::WindowText), selected);
        QCOMPARE(bar->items().at(1)->titleLabel()->palette().color(QPalette::WindowText), other);
        QN_TAP(bar->items().at(0));
        // Still one call: the second tap on title 0 must not report, or a page would reload its
        // group for nothing.
        QCOMPARE(calls.size(), 1);
        QN_TAP(bar->items().at(1));
        QCOMPARE(calls.last(), (QPair<qint64, QString>{1, QStringLiteral("饮品")}));
        QVERIFY(bar->items().at(1)->isSelected());
        QVERIFY(!bar->items().at(0)->indicationLine()->isVisible());
        QCOMPARE(bar->items().at(1)->titleLabel()->palette().color(QPalette::WindowText), selected);
        QCOMPARE(bar->items().at(0)->titleLabel()->palette().color(QPalette::WindowText), other);
        // The new list is shorter, but index 1 still exists in it, so the selection stays there
        // and the new item at that place is drawn as selected. A shrink that drops the selected
        // index is not covered here.
        bar->setTitleArray({QStringLiteral("x"), QStringLiteral("y")});
        QCOMPARE(bar->selectedIndexPath(), std::optional<qint64>(1));
        QVERIFY(bar->items().at(1)->isSelected());
        delete bar;
    }

    // Titles wider than the bar scroll sideways; a chosen title glides to the bar's centre from
    // where the strip stood, and one near an end goes only as far as the strip lets it.
    void titleBarCentresChoice()
    {
        // With the instant clock the strip would already stand at its target when the check below
        // reads it, so the glide could not be seen. The guard restores the clock even when a
        // failed check returns early.
        PZAnimationClock::setInstant(false);
        const auto instant = qScopeGuard([] { PZAnimationClock::setInstant(true); });
        auto *host = nav()->topViewController();
        auto *bar = new ECActivitySuitScrollTitleView(QRect(0, 100, 375, 60), host);
        const auto gone = qScopeGuard([bar] { delete bar; });
        bar->show();
        QStringList titles;
        // Twelve titles are meant to overflow a bar 375 wide; the check on the scroll maximum
        // below confirms it, since without overflow there would be nothing to centre.
        for (int i = 0; i < 12; ++i)
            titles.append(QStringLiteral("第%1组商品").arg(i + 1));
        bar->setTitleArray(titles);
        QScrollBar *scroll = bar->collectionView()->horizontalScrollBar();
        QVERIFY(scroll->maximum() > 0);
        const int viewportCentre = bar->collectionView()->viewport()->width() / 2;
        // The order makes the strip travel both ways and ends at each edge: 3 and 8 to the right,
        // back to 0, then on to 11. Only index 3 is chosen by a tap; the others go through
        // manualSelectItem, which needs no visible item.
        for (int index : {3, 8, 0, 11}) {
            ECActivitySuitScrollItem *item = bar->items().at(index);
            const int before = scroll->value();
            if (index != 3) {
                bar->manualSelectItem(index);
            } else {
                QN_REACHABLE(item);
                QN_TAP(item);
            }
            QVERIFY(bar->items().at(index)->isSelected());
            // The offset that puts the item's centre in the middle of the viewport, held within
            // the scroll range. With a viewport centre of 187, an item centred at 40 asks for -147
            // and gets 0; one centred at 500 asks for 313 and gets it if the maximum allows.
            const int target = std::clamp(item->geometry().center().x() - viewportCentre, 0, scroll->maximum());
            // If the target equalled the present offset, the next two checks would pass without
            // any movement.
            QVERIFY(target != before);
            QCOMPARE(scroll->value(), before); // it moves, it does not jump
            QTRY_COMPARE(scroll->value(), target);
        }
    }

    // The bar casts its shadow over what lies above it, fading out above its top edge.
    void barShadowAboveTop()
    {
        auto *host = nav()->topViewController();
        auto *bar = new ECActivitySuitBottomPriceBar(QRect(0, 300, 375, 50), host);
        const auto gone = qScopeGuard([bar] { delete bar; });
        bar->show();
        QN_SETTLE(bar);
        // The host is grabbed, not the bar, because the shadow falls outside the bar's own
        // rectangle. The strip covers y 260 to 299, right up to the bar's top at 300, so image row
        // 5 is y 265 and row 37 is y 297.
        const QImage shot = host->grab(QRect(0, 260, 375, 40)).toImage();
        const QColor far = shot.pixelColor(187, 5);   // 35 above the bar
        const QColor near = shot.pixelColor(187, 37); // 3 above the bar
        // Each channel has to be darker near the bar than far from it. Comparing two points keeps
        // the test free of the page's background colour and the shadow's exact strength.
        QVERIFY2(near.red() < far.red() && near.green() < far.green() && near.blue() < far.blue(),
                 qPrintable(near.name() + QLatin1Char(' ') + far.name()));
    }

    // ---- Combination suit

    // From the promotion list: no detail request; the first group's goods; plus prices the goods
    // and the line and bar show the answer; add to cart says "已加购" and goes back.
    void flexibleSuitPricedAndAdded()
    {
        const ECPromotionSuitDetailModel detail = suitDetail(9001);
        // suitDetail() has just sent a detail request of its own. Dropping it here lets the zero
        // count below speak for the page alone.
        gateway()->clearReceived();
        auto *page = open<ECFlexibleSuitDetailViewController>({detail});
        QVERIFY(page);
        // Going back may delete the page, after which the raw pointer dangles. The guard turns
        // null instead, and the last wait accepts either a deleted page or one that has left the
        // navigation stack.
        QPointer<ECFlexibleSuitDetailViewController> guard(page);
        QVERIFY(waitLoaded(page));
        QCOMPARE(page->windowTitle(), QStringLiteral("活动详情"));
        QCOMPARE(gateway()->count(QString::fromLatin1(SandboxSuits::DetailApi)), 0);
        QCOMPARE(page->selectedTitleIndex(), 0);
        QVERIFY(page->scrollTitlView()->isVisible());
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("0.00"));
        QVERIFY(!page->discountAmountView());

        ECActivitySuitSingleGoodsCell *row = goodsRow(page, 0);
        QVERIFY(row);
        QCOMPARE(row->stepperView()->value(), 0);
        QVERIFY(!row->selectSkuButton()->isVisible());
        // The button is left to settle before the tap, as the row may still be moving or being
        // laid out.
        QN_SETTLE(row->stepperView()->plusButton());
        QN_TAP(row->stepperView()->plusButton());
        QTRY_VERIFY(page->discountAmountView());
        QCOMPARE(page->discountAmountView()->title(), QStringLiteral("已选1件，共优惠￥5"));
        // Line and bar are updated from the same answer, so once the line has appeared the bar's
        // price can be compared without polling. One piece costs 20 with 5 saved; two cost 40 with
        // 10 saved.
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("20"));
        row = goodsRow(page, 0);
        QCOMPARE(row->stepperView()->value(), 1);
        // The stepper's style follows the amount: 2 here with one piece chosen, and 0 once the
        // amount is back to none, as flexibleSuitFailureRollsBack checks.
        QCOMPARE(row->stepperView()->stepperStyle(), 2);
        QN_TAP(row->stepperView()->plusButton());
        QTRY_COMPARE(page->discountAmountView()->title(), QStringLiteral("已选2件，共优惠￥10"));
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("40"));

        QN_TAP(page->bottomBar()->addShoppingCartButton());
        QTRY_COMPARE(toastText(), QStringLiteral("已加购"));
        QTRY_VERIFY(!guard || !nav()->viewControllers().contains(guard.data()));
        // Exactly one add request, counted under the key the gateway logs for this API rather than
        // under its raw name.
        QCOMPARE(gateway()->count(QNChangeRequest::keyForLogs(ECFlexibleSuitDetailViewModel::AddApi)), 1);
        // The billing was cleared in init, so a key here can only have come during this test;
        // later adds can then go to the same cart.
        QVERIFY(!ECOpenBillGoodsSingleton::shareInstance()->cartKey.isEmpty());
    }

    // The page shows its billing's currency on the rows, the saving line and the bar, even when
    // the store picker switched the merchant's currency after the billing started.
    void suitPageKeepsTheBillingsCurrency()
    {
        const auto restore = qScopeGuard([] { ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥")); });
        const ECPromotionSuitDetailModel detail = suitDetail(9001);
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("HK$"));
        // The order matters. The merchant's sign is "HK$" when shareInstance() below builds a new
        // billing, which takes that sign over. Only then does the merchant's sign change to "$",
        // so a page reading the merchant's setting instead of the billing's would show the wrong
        // one.
        ECOpenBillGoodsSingleton::clearInstance();
        QCOMPARE(ECOpenBillGoodsSingleton::shareInstance()->currencySign(), QStringLiteral("HK$"));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("$"));

        auto *page = open<ECFlexibleSuitDetailViewController>({detail});
        QVERIFY(page);
        QVERIFY(waitLoaded(page));
        QCOMPARE(page->bottomBar()->suitTextLabel()->text(), QStringLiteral("套装价:HK$"));
        ECActivitySuitSingleGoodsCell *row = goodsRow(page, 0);
        QVERIFY(row);
        QVERIFY2(row->priceLabel()->text().startsWith(QStringLiteral("HK$")), qPrintable(row->priceLabel()->text()));
        QVERIFY2(row->stockLabel()->text().contains(QStringLiteral("HK$")), qPrintable(row->stockLabel()->text()));
        QN_SETTLE(row->stepperView()->plusButton());
        QN_TAP(row->stepperView()->plusButton());
        QTRY_VERIFY(page->discountAmountView());
        QCOMPARE(page->discountAmountView()->title(), QStringLiteral("已选1件，共优惠HK$5"));
    }

    // From the cart: the detail is asked for by id. A failed price leaves the row, line and bar
    // as they were; minus at 1 takes the goods out without a request and the bar reads "0.00".
    void flexibleSuitFailureRollsBack()
    {
        // No model and only an id: this is what makes the page request the detail itself, as the
        // next check on activityId confirms.
        auto *page = open<ECFlexibleSuitDetailViewController>({std::nullopt, 9001});
        QVERIFY(page);
        QVERIFY(waitLoaded(page));
        QCOMPARE(gateway()->lastParam(QString::fromLatin1(SandboxSuits::DetailApi)).value("activityId").toInteger(), 9001);
        ECActivitySuitSingleGoodsCell *row = goodsRow(page, 0);
        QVERIFY(row);
        SandboxGateway::Behaviour refusal;
        refusal.errcode = QStringLiteral("30109");
        refusal.errmsg = QStringLiteral("活动已结束");
        // The refusal holds for one request only, so the same tap further down is priced normally
        // without resetting the behaviour.
        refusal.times = 1;
        gateway()->setBehaviour(QString::fromLatin1(SandboxSuits::PriceApi), refusal);
        QN_SETTLE(row->stepperView()->plusButton());
        QN_TAP(row->stepperView()->plusButton());
        // The expected state after a refusal is the same as before the tap, so polling for it
        // would succeed before the answer arrived. The test has to wait for the request to be
        // handled first.
        QVERIFY(waitAnswered(SandboxSuits::PriceApi, 1));
        QCOMPARE(goodsRow(page, 0)->stepperView()->value(), 0);
        QVERIFY(!page->discountAmountView());
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("0.00"));
        // The view model must drop the goods as well. If only the row went back, the next price
        // request would still carry the refused piece.
        QVERIFY(page->viewModel()->groupInfoList().isEmpty());

        QN_TAP(goodsRow(page, 0)->stepperView()->plusButton());
        QTRY_VERIFY(page->discountAmountView());
        // Taken after the successful price, so that the comparison below shows the minus tap added
        // no request.
        const int requests = gateway()->count(QString::fromLatin1(SandboxSuits::PriceApi));
        row = goodsRow(page, 0);
        QN_SETTLE(row->stepperView()->minusButton());
        QN_TAP(row->stepperView()->minusButton());
        QTRY_VERIFY(!page->discountAmountView());
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("0.00"));
        QCOMPARE(gateway()->count(QString::fromLatin1(SandboxSuits::PriceApi)), requests);
        QCOMPARE(goodsRow(page, 0)->stepperView()->stepperStyle(), 0);
    }

    // Plus on a multi-spec goods without SKU opens the SKU choice; the chosen SKU is priced with
    // one piece. Another group by the title bar; an empty group shows its row.
    void flexibleSuitSkuAndGroups()
    {
        auto *page = open<ECFlexibleSuitDetailViewController>({std::nullopt, 9001});
        QVERIFY(page);
        QVERIFY(waitLoaded(page));
        // Row 1 of the first group is the multi-spec goods; row 0, used by the other tests, has no
        // SKU button.
        ECActivitySuitSingleGoodsCell *row = goodsRow(page, 1);
        QVERIFY(row);
        QVERIFY(row->selectSkuButton()->isVisible());
        QCOMPARE(row->skuLabel()->text(), QStringLiteral("请选择规格"));
        QN_SETTLE(row->stepperView()->plusButton());
        QN_TAP(row->stepperView()->plusButton());
        ECOpenBillGoodsSkuPopController *pop = nullptr;
        // The pop-up is searched for under the window, not under the page, and may take a moment
        // to appear. The assignment inside the condition renews the pointer on every poll.
        QTRY_VERIFY((pop = m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>()) && pop->isVisible());
        QCOMPARE(pop->rows().size(), 1);
        QCOMPARE(pop->rows().at(0)->items().size(), 2);
        QN_SETTLE(pop->rows().at(0)->items().at(0));
        QN_TAP(pop->rows().at(0)->items().at(0));
        // Tapping a value only marks it; the bottom button confirms the choice, and only then is
        // the goods priced.
        QN_TAP(pop->bottomBtn());
        QTRY_COMPARE(goodsRow(page, 1)->skuLabel()->text(), QStringLiteral("白色/M"));
        QCOMPARE(goodsRow(page, 1)->stepperView()->value(), 1);
        QTRY_COMPARE(page->discountAmountView()->title(), QStringLiteral("已选1件，共优惠￥6"));
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("24"));

        // Title 2 is the group without goods. Its section still has one row, at {1, 0}, of a
        // different cell class, so the cast also proves that it isn't a goods row.
        QN_TAP(page->scrollTitlView()->items().at(2));
        QCOMPARE(page->selectedTitleIndex(), 2);
        ECActivitySuitEmptyGroupCell *empty = nullptr;
        QTRY_VERIFY((empty = qobject_cast<ECActivitySuitEmptyGroupCell *>(page->tableView()->cellForRowAtIndexPath({1, 0}))));
        QCOMPARE(empty->emptyLabel()->text(), QStringLiteral("此分组无商品"));
        QN_TAP(page->scrollTitlView()->items().at(1));
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(1), 3);
    }

    // An empty group's row: "此分组无商品" on "kAssist_sex", half the space between the
    // navigation bar (under the status bar as it stands) and the bottom bar high.
    void emptyGroupRowHeight_data()
    {
        QTest::addColumn<double>("safeArea");
        QTest::addColumn<double>("barHeight");
        // The bar is 50 high plus the bottom safe area, so an inset of 34 gives 84, and the empty
        // row shrinks by half of that extra height.
        QTest::newRow("no bottom safe area") << 0.0 << 50.0;
        QTest::newRow("bottom safe area") << 34.0 << 84.0;
    }
    void emptyGroupRowHeight()
    {
        QFETCH(double, safeArea);
        QFETCH(double, barHeight);
        // Set before the page opens, so that the bar is built with this inset. The guard sets it
        // back to 0 for later tests, even after an early return.
        QNScreen::setBottomSafeAreaInset(safeArea);
        const auto restore = qScopeGuard([] { QNScreen::setBottomSafeAreaInset(0); });
        auto *page = open<ECFlexibleSuitDetailViewController>({std::nullopt, 9001});
        QVERIFY(page);
        QVERIFY(waitLoaded(page));
        QCOMPARE(double(page->bottomBar()->height()), barHeight);
        QN_SETTLE(page->scrollTitlView()->items().at(2));
        QN_TAP(page->scrollTitlView()->items().at(2));
        ECActivitySuitEmptyGroupCell *empty = nullptr;
        QTRY_VERIFY((empty = qobject_cast<ECActivitySuitEmptyGroupCell *>(page->tableView()->cellForRowAtIndexPath({1, 0}))));
        const double statusBar = UIScreen_PZ::statusBarFrameHeight();
        // With a status bar of height 0, the height check could not tell whether the page takes
        // the status bar into account.
        QVERIFY(statusBar > 0);
        // The 44 is the navigation bar. As an example, a screen 667 high with a status bar of 20
        // and a bar of 50 gives (667 - 64 - 50) * 0.5 = 276.5.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({1, 0}).height(),
                 (UIScreen_PZ::height() - (statusBar + 44) - barHeight) * 0.5);
        QCOMPARE(empty->emptyLabel()->palette().color(QPalette::Window),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));
    }

    // A limited goods asks for a customer while the cart has none, and prices nothing; with a
    // customer bound it is priced as any goods.
    void limitedGoodsAsksForCustomer()
    {
        auto *page = open<ECFlexibleSuitDetailViewController>({std::nullopt, 9001});
        QVERIFY(page);
        QVERIFY(waitLoaded(page));
        QN_SETTLE(page->scrollTitlView()->items().at(1));
        QN_TAP(page->scrollTitlView()->items().at(1));
        // The limited goods is row 1 of the second group, so the title has to be switched before
        // this lookup.
        ECActivitySuitSingleGoodsCell *row = goodsRow(page, 1);
        QVERIFY(row);
        QN_SETTLE(row->stepperView()->plusButton());
        QN_TAP(row->stepperView()->plusButton());
        ECAlertController *alert = nullptr;
        QTRY_VERIFY((alert = m_harness.window()->findChild<ECAlertController *>()) && alert->isVisible());
        QCOMPARE(alert->titleText(), QStringLiteral("该商品限购，请先选择客户"));
        QN_TAP(alert->buttonWithTag(0)); // 不选了
        // A dismissed alert may be deleted or merely hidden, and both count as gone.
        QTRY_VERIFY(!m_harness.window()->findChild<ECAlertController *>() ||
                    !m_harness.window()->findChild<ECAlertController *>()->isVisible());
        QCOMPARE(gateway()->count(QString::fromLatin1(SandboxSuits::PriceApi)), 0);
        QCOMPARE(goodsRow(page, 1)->stepperView()->value(), 0);

        ECSettlementSelectCustomerModel customer;
        customer.wid = 555;
        // The customer is put straight into the shared billing while the page stays open, so the
        // page has to look at the billing at the time of the tap, not remember what it saw on
        // opening.
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = customer;
        QN_TAP(goodsRow(page, 1)->stepperView()->plusButton());
        QTRY_VERIFY(page->discountAmountView());
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("8"));
    }

    // A suit whose groups are all empty: the empty text, no bar.
    void emptySuit()
    {
        auto *page = open<ECFlexibleSuitDetailViewController>({std::nullopt, 9003});
        QVERIFY(page);
        QVERIFY(waitLoaded(page));
        // waitLoaded() also returns when a bar appears, so the empty state is checked for itself
        // here.
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        auto *text = page->tableView()->emptyDataSetView()->findChild<QLabel *>(QStringLiteral("emptyText"));
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("暂无活动商品"));
        QVERIFY(!page->bottomBar());
    }

    // ---- Fixed suit

    // Opens priced from the suit itself; add waits for the multi-spec goods' SKU; its choice is
    // priced with the whole set; then the add goes through.
    void fixedSuitNeedsSkuThenAdds()
    {
        const ECPromotionSuitDetailModel detail = suitDetail(9002);
        gateway()->clearReceived();
        auto *page = open<ECFixSuitDetailViewController>({detail});
        QVERIFY(page);
        QPointer<ECFixSuitDetailViewController> guard(page);
        QVERIFY(waitLoaded(page));
        QTRY_VERIFY(page->discountAmountView());
        QCOMPARE(page->discountAmountView()->title(), QStringLiteral("已选3件，共优惠￥12"));
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("40"));
        // The first figures come with the suit's own detail, so opening the page costs no price
        // request.
        QCOMPARE(gateway()->count(QString::fromLatin1(SandboxSuits::PriceApi)), 0);
        QVERIFY(!page->scrollTitlView());
        ECActivitySuitSingleGoodsCell *multi = goodsRow(page, 2);
        QVERIFY(multi);
        // The amounts in a fixed set are not the cashier's to change, so the row offers a SKU
        // choice but no stepper.
        QVERIFY(!multi->stepperView()->isVisible());

        QN_TAP(page->bottomBar()->addShoppingCartButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请先选择规格"));
        // The missing SKU is caught on the page, before any add request goes out.
        QCOMPARE(gateway()->count(QNChangeRequest::keyForLogs(ECFlexibleSuitDetailViewModel::AddApi)), 0);

        QN_SETTLE(multi->selectSkuButton());
        QN_TAP(multi->selectSkuButton());
        ECOpenBillGoodsSkuPopController *pop = nullptr;
        QTRY_VERIFY((pop = m_harness.window()->findChild<ECOpenBillGoodsSkuPopController *>()) && pop->isVisible());
        QN_SETTLE(pop->rows().at(0)->items().at(0));
        QN_TAP(pop->rows().at(0)->items().at(0));
        QN_TAP(pop->bottomBtn());
        // The chosen SKU changes the split, not the total: 40 to pay with 12 saved before, 45 with
        // 7 saved now, 52 in both cases. The count stays at 3 because a SKU choice adds no piece.
        QTRY_COMPARE(page->discountAmountView()->title(), QStringLiteral("已选3件，共优惠￥7"));
        QCOMPARE(page->bottomBar()->suitPriceLabel()->text(), QStringLiteral("45"));
        const QJsonArray sent = gateway()->lastParam(QString::fromLatin1(SandboxSuits::PriceApi)).value("groupInfoList").toArray();
        // The request must hold one group with the full set of three goods, not just the one whose
        // SKU changed, since the price applies to the set as a whole.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value("goodsInfoList").toArray().size(), 3);

        QN_TAP(page->bottomBar()->addShoppingCartButton());
        QTRY_COMPARE(toastText(), QStringLiteral("已加购"));
        QTRY_VERIFY(!guard || !nav()->viewControllers().contains(guard.data()));
    }

    // The set is the first group: a first group without goods (while a later one has goods)
    // shows no goods rows, not even the empty-group row, and add to cart asks for goods.
    void fixedSuitEmptyFirstGroup()
    {
        ECPromotionSuitDetailModel detail = suitDetail(9002);
        // These two checks guard the setup: without goods in the group that was first, the suit
        // would be empty altogether and the page would show the empty state instead.
        QVERIFY(!detail.groupInfoList.isEmpty());
        QVERIFY(!detail.groupInfoList.first().goodsList.isEmpty());
        ECPromotionSuitDetailGroupInfoModel empty;
        empty.groupId = 599;
        empty.groupName = QStringLiteral("空组");
        // The change is made to a local model that is handed to the page, so the group with goods
        // moves to second place without touching the gateway's suit.
        detail.groupInfoList.prepend(empty);
        gateway()->clearReceived();
        auto *page = open<ECFixSuitDetailViewController>({detail});
        QVERIFY(page);
        QVERIFY(waitLoaded(page));
        QVERIFY(page->bottomBar());
        QTRY_VERIFY(page->discountAmountView());
        QCOMPARE(page->tableView()->numberOfSections(), 2);
        // The section is there but has no rows, unlike the flexible page, which gives an empty
        // group one row with a text.
        QCOMPARE(page->tableView()->numberOfRowsInSection(1), 0);
        QN_SETTLE(page->bottomBar()->addShoppingCartButton());
        QN_TAP(page->bottomBar()->addShoppingCartButton());
        // This message differs from the one for a missing SKU: with no goods in the set, the check
        // for goods is the one that answers.
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请先选商品"));
        QCOMPARE(gateway()->count(QNChangeRequest::keyForLogs(ECFlexibleSuitDetailViewModel::AddApi)), 0);
        QCOMPARE(gateway()->count(QString::fromLatin1(SandboxSuits::PriceApi)), 0);
    }

    // ---- Scanned goods

    void scannedListPick_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pick");
        // A pick of -1 means that nothing is tapped; the row only checks that an empty list has no
        // rows.
        QTest::newRow("empty") << 0 << -1;
        QTest::newRow("first of three") << 3 << 0;
        QTest::newRow("last of three") << 3 << 2;
    }
    void scannedListPick()
    {
        QFETCH(int, count);
        QFETCH(int, pick);
        auto *host = nav()->topViewController();
        ECOBScanGoodsListView *list = ECOBScanGoodsListView::createInstance(host);
        list->setGeometry(0, 200, 375, 400);
        list->show();
        QList<ECSelectedGoodsModel> goods;
        for (int i = 0; i < count; ++i) {
            // Ids run from 80001 in list order, so a cell's goods can be told from its index: pick
            // 2 must show goods 80003.
            goods.append(QNModelMapper::map<ECSelectedGoodsModel>(
                QJsonObject{{"goodsId", 80001 + i}, {"title", QStringLiteral("商品%1").arg(i)}, {"minSalePrice", 10 + i}}));
        }
        QList<qint64> picked;
        list->didClickItemBlock = [&](qint64 index) { picked.append(index); };
        list->setGoodsList(goods);
        QCOMPARE(list->tableView()->numberOfRowsInSection(0), count);
        if (pick >= 0) {
            ECOBScanGoodsListCell *cell = nullptr;
            QTRY_VERIFY((cell = qobject_cast<ECOBScanGoodsListCell *>(list->tableView()->cellForRowAtIndexPath({0, pick}))));
            QCOMPARE(cell->goodsModel().goodsId, 80001 + pick);
            QN_TAP(cell); // the row itself picks nothing
            QVERIFY(picked.isEmpty());
            QN_SETTLE(cell->selectButton());
            QN_TAP(cell->selectButton());
            // The block reports the row's index, not the goods id, so the receiver has to look the
            // goods up in the same list it passed in.
            QCOMPARE(picked, (QList<qint64>{pick}));
        }
        // The host page outlives this test, and the list's block refers to the local picked, so
        // the list must not stay behind.
        delete list;
    }
};

// The class is declared in a .cpp file, so the moc output included next supplies its meta-object
// code; without it the Q_OBJECT class would not link.
QN_TEST_MAIN(tst_ECPromotionSuitPages)
#include "tst_ECPromotionSuitPages.moc"
