// The coupon management list as a merchant works it, against the sandbox gateway: the valid and
// expired tabs with their requests and cards, paging to the total; a stock change up or down
// (never below 0) shown on the card and kept by the server; a deletion after the question (the row
// gone, a refusal's reason shown, the last row leaving the empty state); "新建" only with the
// create right and the empty state's button refused without it; the form opened for create and
// edit; a malformed answer keeping the rows.

#include "QNTestMain.h"
#include "ECCouponsManageCardCell.h"
#include "ECCouponsManageCardText.h"
#include "ECCouponsManageEmptyView.h"
#include "ECCouponsManageLabel.h"
#include "ECCouponsManageAttributedLabel.h"
#include "ECCouponsManageOverdueCell.h"
#include "ECCouponsManageSubViewController.h"
#include "ECCouponsManageValidCell.h"
#include "ECCouponsManageViewController.h"
#include "ECDeleteCouponsAlertViewController.h"
#include "PZAnimationClock.h"
#include "ECTestLostAnswer.h"
#include "ECTestStage.h"
#include "ECTestStore.h"
#include "ECUpdateInventoryIncrementVC.h"
#include "ECUpdateInventoryIncrementView.h"
#include "ECUpdateInventoryVC.h"
#include "ECUpdateInventoryView.h"
#include "ECUpdateCouponsViewController.h"
#include "QNBarButtonItem.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxMerchantCoupons.h"
#include "VAVIrezorir_MarketModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These keys select what the gateway counts, records, holds or replaces. They have to match the
// routes the page's requests go out under, or a check that nothing was sent would no longer watch
// the request it means.
const QString kCmList = QStringLiteral("ZODud.couponsManage.queryMerchantCouponList");
const QString kCmStock = QStringLiteral("ZODud.couponsManage.updateMerchantCouponStock");
const QString kCmDelete = QStringLiteral("ZODud.couponsManage.deleteMerchantCoupon");
// The two rights strings differ only in the last entry, zoDud#work.coupon#new, so the first two
// rows of createRight differ by the create right alone.
const QString kCmAllRights = QStringLiteral("App#work;zoDud#work.coupon;zoDud#work.coupon#new");
const QString kCmViewRights = QStringLiteral("App#work;zoDud#work.coupon");
} // namespace

// Qt Test calls the private slots by name: initTestCase once, then init, a test and cleanup for
// every test or data row, with a _data slot supplying the rows of the test it is named after. The
// helpers above the slots are plain members, so they are not run as tests. Most tests call open(),
// act through taps, and then compare three views of one coupon: the card, the page's record and
// the sandbox's record.
class tst_ECCouponsManagePage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first: the directory the stage was started with
    // outlives the stage.
    QNPageHarness m_stage;
    // The plain page at the bottom of the stack, made anew by init and used by open() as the place
    // to navigate from. QPointer turns null if the widget is destroyed, so no dangling pointer is
    // left between tests.
    QPointer<QWidget> m_start;

    // Dereferences the stage's pointer, so it is for use after initTestCase has started the stage.
    SandboxGateway &gateway() { return *m_stage.gateway(); }
    // The sandbox's own coupon records. Tests read them to see what the server really holds, and
    // change them directly to play another user or a step the page did not take.
    SandboxMerchantCoupons &coupons() { return gateway().service<SandboxMerchantCoupons>(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    bool settled() const { return QNTestNavigation::atRest(*nav()); }

    // All three conditions must hold in the same poll: no transfer running, the header no longer
    // refreshing, and an empty-state source set on the table. The result is false on a timeout,
    // which is why it is marked nodiscard.
    [[nodiscard]] static bool loaded(ECCouponsManageSubViewController *list)
    {
        return QNTestRunner::waitFor([list] {
            return QNTestTransfers::running() == 0 && !list->tableView()->refreshHeader()->isRefreshing()
                && list->tableView()->emptyDataSetSource() != nullptr;
        });
    }

    // The page opened by class name as the router opens it, its valid list loaded.
    ECCouponsManageViewController *open()
    {
        // The cast gives null when the name leads to nothing or to another type; open() then
        // returns null and the caller's QVERIFY(page) reports it.
        auto *page = qobject_cast<ECCouponsManageViewController *>(
            QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECCouponsManageViewController"), false, QVariantMap()));
        // The null test comes first, so the wait never touches a missing page. The push must have
        // come to rest with this page on top before its lists are looked at or tapped.
        if (!page || !QNTestRunner::waitFor([&] { return settled() && nav()->topViewController() == page && page->isVisible(); }))
            return nullptr;
        // A non-null page therefore means the first page of the valid list has been answered, and
        // tests may count rows or read the last list request straight away.
        return loaded(page->validVC()) ? page : nullptr;
    }

    // Taps the middle of the tab's own rectangle as a user would, rather than setting the index.
    // Index 0 is the valid list and 1 the expired one, the same order as the titles.
    [[nodiscard]] static bool tapTab(ECCouponsManageViewController *page, int index)
    {
        QNPageMenuView *bar = page->menuView();
        if (!bar || !QNTestInput::tap(bar, bar->itemRect(index).center().toPoint()))
            return false;
        // The selected index and the visible sub-page are both awaited, so a caller does not go on
        // while the switch has only half happened.
        return QNTestRunner::waitFor([page, index] {
            return page->selectedIndex() == index && page->subControllers().at(index)->isVisible();
        });
    }

    // Scrolls to the end again and again until `rows` are loaded. From 10 rows with 12 wanted, one
    // answered page is enough: the count reaches 12 and the loop ends.
    [[nodiscard]] static bool pullUpTo(QNTableView *table, int rows)
    {
        // The limit of 20 turns makes a list that stops growing fail the test instead of hanging
        // it. A turn's own wait may time out without harm, since the next turn scrolls again.
        for (int i = 0; i < 20 && table->numberOfRowsInSection(0) < rows; ++i) {
            if (!QNTestInput::scroll(table, QPoint(0, -2400)))
                return false;
            (void)QNTestRunner::waitFor([&] { return table->numberOfRowsInSection(0) >= rows; }, 1000);
        }
        // The loop accepts at least `rows`, this check exactly `rows`: a page loaded twice, giving
        // 14 instead of 12, fails here.
        return QNTestRunner::waitFor([&] { return table->numberOfRowsInSection(0) == rows && QNTestTransfers::running() == 0; });
    }

    // The card of `row`, scrolled into view.
    static ECCouponsManageCardCell *card(ECCouponsManageSubViewController *list, int row)
    {
        // The row is scrolled to first, because a row outside the view need not have a cell. The
        // wait then looks the cell up again in every poll instead of holding on to an early one.
        list->tableView()->scrollToRowAtIndexPath({0, row});
        ECCouponsManageCardCell *cell = nullptr;
        (void)QNTestRunner::waitFor([&] { return (cell = list->cellAt(row)) && cell->isVisible(); });
        // Null when the last look-up found no cell, so callers check the result or the cast made
        // from it.
        return cell;
    }

    // The order is fixed: price, condition, limit per user, title, description, validity,
    // remaining stock. Every expected list compared with this has to follow it.
    static QStringList cardTexts(ECCouponsManageCardCell *cell)
    {
        return {cell->priceLabel()->text(),       cell->conditionsLabel()->text(), cell->limitedLabel()->text(),
                cell->titleLabel()->text(),       cell->descriptionLabel()->text(), cell->validTimeLabel()->text(),
                cell->remainingLabel()->text()};
    }

    // Tests name a coupon by id, since its row shifts once another is deleted. Only loaded rows
    // are searched: -1 means "not in the rows read so far", so a coupon on an unread second page
    // gives -1 too.
    static int rowOf(ECCouponsManageSubViewController *list, qint64 id)
    {
        for (int row = 0; row < list->viewModel()->dataList().size(); ++row) {
            if (list->viewModel()->couponAt(row)->cardTemplateId == id)
                return row;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        // Runs once for the whole class. The stage and the module registration are shared by all
        // tests, so whatever a single test changes has to be put back by init and cleanup.
        QVERIFY(ECTestStage::start(m_stage, m_dir));
        VAVIrezorir_MarketModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Tests really change the sandbox's stock and records. Without this, the second row of
        // restock would start from the 8/23 left by the first instead of 5/20.
        coupons().reset();
        // The default is a store with every right used here; createRight replaces it before
        // opening the page.
        ECTestStore::actAsStore(kCmAllRights);
        QNTestToast::clearAll();
        m_start = m_stage.push(new QWidget);
        // The push of the start page must be over and no transfer left running, so that nothing
        // from the set-up mixes with the requests a test counts.
        QTRY_VERIFY(settled());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    void cleanup()
    {
        // Cleanup also runs when a check fails, and a failed QVERIFY leaves the test function at
        // once. The manual clock is therefore switched back here as well, or animations in later
        // tests would stand still.
        PZAnimationClock::setManual(false);
        // Behaviours and fixtures are dropped for the same reason: a held route or a replaced list
        // answer would otherwise reach the next test.
        gateway().clearBehaviours();
        gateway().clearFixtures();
        QVERIFY(m_stage.reset());
    }

    // Valid list: page 1 then page 2 (12 in all) and no more; the expired tab asks for status 6.
    void tabsAndPaging()
    {
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("优惠券管理"));
        QCOMPARE(page->titles(), (QStringList{QStringLiteral("有效券"), QStringLiteral("已过期")}));
        QCOMPARE(page->titleColorSelected, QColor(0xE6, 0xE6, 0xE6));
        QCOMPARE(page->titleColorNormal, QColor(0x99, 0x99, 0x99));
        QCOMPARE(page->progressHeight, 2.0);
        QCOMPARE(page->progressWidth, 30.0);
        ECCouponsManageSubViewController *valid = page->validVC();
        // The sandbox holds 12 valid coupons and a page holds 10, so the first answer fills a
        // whole page and leaves 2 for the next.
        QCOMPARE(valid->tableView()->numberOfRowsInSection(0), 10);
        QJsonObject param = gateway().lastParam(kCmList);
        QCOMPARE(param.value("pageNum").toInteger(), 1);
        QCOMPARE(param.value("pageSize").toInteger(), 10);
        QCOMPARE(param.value("queryParameter").toObject().value("status").toInteger(), 5);
        // Page 2 adds the last 2 rows: 10 + 2 = 12.
        QVERIFY(pullUpTo(valid->tableView(), 12));
        QCOMPARE(gateway().lastParam(kCmList).value("pageNum").toInteger(), 2);
        // 12 rows loaded match the total of 12, so the footer must offer no further page.
        QTRY_COMPARE(valid->tableView()->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);
        QVERIFY(qobject_cast<ECCouponsManageValidCell *>(card(valid, 11)));
        QCOMPARE(card(valid, 11)->titleLabel()->text(), QStringLiteral("周末满减券6"));

        QVERIFY(tapTab(page, 1));
        ECCouponsManageSubViewController *overdue = page->overdueVC();
        QVERIFY(loaded(overdue));
        // Both tabs ask through the same route and differ by status: 5 for the valid list, 6 for
        // this one. The gateway gives back the latest parameters of a route, so this is read only
        // after the expired list has loaded.
        QCOMPARE(gateway().lastParam(kCmList).value("queryParameter").toObject().value("status").toInteger(), 6);
        QCOMPARE(overdue->tableView()->numberOfRowsInSection(0), 3);
        ECCouponsManageCardCell *expired = card(overdue, 0);
        QVERIFY(qobject_cast<ECCouponsManageOverdueCell *>(expired));
        // findChildren looks through all levels, so this rules out an edit, delete or stock button
        // anywhere in an expired card.
        QVERIFY(expired->findChildren<QPushButton *>().isEmpty());
        QCOMPARE(cardTexts(expired), (QStringList{"￥10", "满100元可用", "限领 1", "三月限时券", "券描述：",
                                                  "有效期：2024.03.01-2024.03.31", "剩余：3/10"}));
        QCOMPARE(expired->backgroundImageName(), QStringLiteral("ec_coupons_cm_bg_overdue"));
    }

    // The row numbers rely on the order in which the sandbox lists its coupons after a reset.
    // Together the rows cover fixed dates, validity counted from receipt with and without a delay,
    // and no time limit.
    void validCards_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("fixed dates") << 0
                                     << QStringList{"￥10", "满100元可用", "限领 2", "店庆满减券", "券描述：店庆专享",
                                                    "有效期：2024.03.01-2035.12.31", "剩余：5/20"};
        QTest::newRow("from receipt after a delay")
            << 1 << QStringList{"￥9.5", "满50元可用", "限领 1", "新客领取券", "券描述：新客", "有效期：领取2天后7天内有效", "剩余：30/30"};
        QTest::newRow("from receipt at once")
            << 2 << QStringList{"￥3.46", "满0元可用", "限领 3", "即领即用券", "券描述：", "有效期：领取后7天内有效", "剩余：12/15"};
        // Also the card of a coupon with no stock left: it stays in the valid list and shows 0/8.
        QTest::newRow("no time limit, no stock")
            << 3 << QStringList{"￥5", "无门槛", "限领 1", "长期无门槛券", "券描述：", "有效期：无限期", "剩余：0/8"};
    }
    // Checks the texts first and then the colours and fonts inside them, which the plain text of a
    // label does not show.
    void validCards()
    {
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageCardCell *cell = card(page->validVC(), row);
        QVERIFY(cell);
        QCOMPARE(cardTexts(cell), texts);
        QCOMPARE(cell->backgroundImageName(), QStringLiteral("ec_coupons_cm_bg_valid"));
        // The stock number is the bright part of the remaining line.
        const QNString::AttributedString remaining = cell->remainingLabel()->attributedText();
        // The character before the slash is the last digit of the stock. In "剩余：5/20" the slash is
        // at index 4, so index 3, the "5", must be bright; in "剩余：30/30" it is index 4, the second
        // digit.
        QCOMPARE(remaining.colorAt(remaining.string.indexOf(QLatin1Char('/')) - 1), QColor(0xE6, 0xE6, 0xE6));
        // Index 0 belongs to the leading words, which keep the grey of the rest of the line.
        QCOMPARE(remaining.colorAt(0), QColor(0x99, 0x99, 0x99));
        // The price in red, its sign smaller.
        const QNString::AttributedString price = cell->priceLabel()->attributedText();
        QCOMPARE(price.colorAt(0), QColor(0xFF, 0x1C, 0x66));
        // Index 0 is the "￥" sign at 16 points and index 1 the first digit at 25 points in bold,
        // so "￥10" changes its font between the sign and the "1".
        QCOMPARE(price.fontAt(0)->pointSize, 16.0);
        QCOMPARE(price.fontAt(1)->pointSize, 25.0);
        QVERIFY(price.fontAt(1)->bold);
    }

    // The texts of records the fixtures do not hold.
    void cardTexts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("style");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("validity");
        // Style 0 has no validity text, so the line is empty instead of showing a wrong period;
        // the row with style 7 checks the same for another value without a text.
        QTest::newRow("10.00, style 0") << "10.00" << qint64(0) << "￥10" << "";
        QTest::newRow("3.456 rounds up") << "3.456" << qint64(3) << "￥3.46" << "有效期：无限期";
        // 3.455 lies halfway between two cents and a binary double cannot hold it exactly, so
        // rounding through a double depends on which side the stored value falls. The row fixes
        // the answer at 3.46.
        QTest::newRow("3.455 rounds half up") << "3.455" << qint64(7) << "￥3.46" << "";
        // A missing amount and one that is no number both read as zero: the card shows "￥0" rather
        // than an empty price.
        QTest::newRow("no amount") << QString() << qint64(3) << "￥0" << "有效期：无限期";
        QTest::newRow("no number") << "abc" << qint64(3) << "￥0" << "有效期：无限期";
    }
    // Shares its name with the static helper that takes a cell. The two are overloads, and only
    // this one is a slot, so it is the one Qt Test runs. It calls the text functions on a bare
    // model, without a page or a request.
    void cardTexts()
    {
        QFETCH(QString, amount);
        QFETCH(qint64, style);
        QFETCH(QString, price);
        QFETCH(QString, validity);
        ECCouponsManagePageListModel coupon;
        coupon.cashTicketAmt = amount;
        coupon.expireDateType = style;
        QCOMPARE(ECCouponsManageCardText::priceText(coupon), price);
        QCOMPARE(ECCouponsManageCardText::assemblyTimeLabelText(coupon), validity);
    }

    // `sent` is the signed change expected in the request. It moves both figures on the card, the
    // stock and the total: 5/20 with +3 becomes 8/23, and with -2 becomes 3/18.
    void restock_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint64>("sent");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("increase 5 of 20 by 3") << qint64(61001) << true << "3" << qint64(3) << "剩余：8/23";
        // The amount typed is larger than the stock, so the change is cut to -5. The total drops
        // by the same 5 and not by 8: 20 - 5 = 15.
        QTest::newRow("decrease 5 by 8") << qint64(61001) << false << "8" << qint64(-5) << "剩余：0/15";
        QTest::newRow("decrease 5 by 2") << qint64(61001) << false << "2" << qint64(-2) << "剩余：3/18";
        // With nothing to take away the change is 0, yet the request is still sent and the card
        // stays at 0/8.
        QTest::newRow("decrease an empty stock") << qint64(61004) << false << "1" << qint64(0) << "剩余：0/8";
    }
    void restock()
    {
        QFETCH(qint64, id);
        QFETCH(bool, increase);
        QFETCH(QString, amount);
        QFETCH(qint64, sent);
        QFETCH(QString, remaining);
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        const int row = rowOf(valid, id);
        auto *cell = qobject_cast<ECCouponsManageValidCell *>(card(valid, row));
        QVERIFY(cell);
        // Kept to compare with the record in the same row later: a stock change has to update this
        // object, not put another in its place.
        const auto record = valid->viewModel()->couponAt(row);
        QN_TAP(cell->updateInventoryBtn());
        ECUpdateInventoryVC *dialog = valid->inventoryDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isPresented());
        QCOMPARE(dialog->inventoryCount(), record->stock);
        ECUpdateInventoryView *content = dialog->styleView();
        // The field has to be at rest before it is typed into, as the dialog may still be moving
        // when it first counts as presented.
        QN_SETTLE(content->textTF());
        QN_TYPE(content->textTF(), amount, false);
        // The dialog starts in increase mode, so only a decrease goes through the mode picker.
        if (!increase) {
            QN_TAP(content->increaseReduceBtn());
            ECUpdateInventoryIncrementVC *mode = dialog->incrementVC();
            QVERIFY(mode);
            QN_SETTLE(mode->styleView()->reduceBtn());
            QN_TAP(mode->styleView()->reduceBtn());
            // The picker must be gone before the test returns to the dialog beneath it and taps
            // the done button.
            QTRY_VERIFY(!mode->isPresented());
        }
        // Taken just before the tap, so the comparison below counts exactly the request this tap
        // causes.
        const int before = gateway().count(kCmStock);
        QN_SETTLE(content->doneBtn());
        QN_TAP(content->doneBtn());
        QTRY_COMPARE(gateway().count(kCmStock), before + 1);
        // The request carries the difference and not the new stock: a decrease of 5 by 2 sends -2,
        // not 3.
        QCOMPARE(gateway().lastParam(kCmStock).value("stockChange").toInteger(), sent);
        QCOMPARE(gateway().lastParam(kCmStock).value("cardTemplateId").toInteger(), id);
        QTRY_VERIFY(!valid->isLoadingShown() && QNTestTransfers::running() == 0);
        // The same record and card, changed in place.
        QCOMPARE(valid->viewModel()->couponAt(row), record);
        QCOMPARE(card(valid, row)->remainingLabel()->text(), remaining);
        // The server holds the change: a refresh shows the same figures.
        valid->tableHeaderBeginRefreshing();
        QVERIFY(loaded(valid));
        // The row is looked up by id again, because the refresh has read the list anew.
        QCOMPARE(card(valid, rowOf(valid, id))->remainingLabel()->text(), remaining);
        // A change that succeeds is shown by the card alone, without any message.
        QVERIFY(!QNTestToast::shown());
    }

    // The answer of a stock change or a deletion is lost after the server made it: the list read
    // again shows what the server holds, the user is told "网络异常，已刷新最新状态" and no failure,
    // and the change was made once.
    void lostAnswerOfAChange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("deletion");
        // Two data rows for every kind, so a kind added to the list is tried on both a stock
        // change and a deletion.
        for (const QString &kind : ECTestLostAnswer::kinds()) {
            QTest::newRow(qPrintable(QStringLiteral("stock, ") + kind)) << kind << false;
            QTest::newRow(qPrintable(QStringLiteral("deletion, ") + kind)) << kind << true;
        }
    }
    void lostAnswerOfAChange()
    {
        QFETCH(QString, kind);
        QFETCH(bool, deletion);
        // Lives until the test function is left, which includes leaving early through a failed
        // check.
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        // 61003 is a coupon the sandbox agrees to delete, and 61001 starts with a stock of 5 out
        // of 20.
        const qint64 id = deletion ? 61003 : 61001;
        const QString route = deletion ? kCmDelete : kCmStock;
        auto *cell = qobject_cast<ECCouponsManageValidCell *>(card(valid, rowOf(valid, id)));
        QVERIFY(cell);
        // Set after the page has loaded and only for the route of the change, so the list can
        // still be read again normally afterwards.
        gateway().setBehaviour(route, ECTestLostAnswer::behaviour(kind));
        if (deletion) {
            QN_TAP(cell->removeBtn());
            ECDeleteCouponsAlertViewController *alert = nullptr;
            // The page does not hand out its question, so it is searched for below the window. The
            // assignment is part of the polled condition, so it is repeated until the alert exists
            // and is presented.
            QTRY_VERIFY((alert = window()->findChild<ECDeleteCouponsAlertViewController *>()) && alert->isPresented());
            QN_SETTLE(alert->deleteButton());
            QN_TAP(alert->deleteButton());
        } else {
            QN_TAP(cell->updateInventoryBtn());
            ECUpdateInventoryVC *dialog = valid->inventoryDialog();
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->isPresented());
            ECUpdateInventoryView *content = dialog->styleView();
            QN_SETTLE(content->textTF());
            QN_TYPE(content->textTF(), QStringLiteral("3"), false);
            QN_SETTLE(content->doneBtn());
            QN_TAP(content->doneBtn());
        }
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY(!valid->isLoadingShown() && QNTestTransfers::running() == 0);
        // One request in all: the page reads the list again instead of sending the change a second
        // time.
        QCOMPARE(gateway().count(route), 1);
        if (deletion) {
            QVERIFY(rowOf(valid, id) < 0);
            // The row missing from the list is not enough; the server must have dropped the coupon
            // as well.
            QVERIFY(!coupons().coupon(QStringLiteral("7001"), id).has_value());
        } else {
            // The change made once: 5 + 3 = 8 of 20 + 3 = 23.
            QCOMPARE(card(valid, rowOf(valid, id))->remainingLabel()->text(), QStringLiteral("剩余：8/23"));
        }
        // None of the three failure messages may appear beside the notice, since the change did go
        // through.
        QVERIFY(!QNTestToast::shown(QStringLiteral("请求超时，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("服务出错，请稍后重试")));
        QVERIFY(!QNTestToast::shown(QStringLiteral("无法连接服务器，请稍后重试")));
    }

    // A lost answer whose re-read fails too: the failure is told and the card keeps its figures;
    // the same stock change once more goes under the same request id and the server, which made
    // it the first time, moves the stock no further.
    void secondStockChangeAfterALostAnswerIsDoneOnce()
    {
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        gateway().setBehaviour(kCmStock, ECTestLostAnswer::behaviour(QStringLiteral("truncated body")));
        // Set after open(), so that the page's own first load is not the request that fails. With
        // times = 1 it spoils one list answer, the re-read after the first change, and later reads
        // work again.
        SandboxGateway::Behaviour listDown;
        listDown.httpStatus = 502;
        listDown.malformedBody = true;
        listDown.times = 1;
        gateway().setBehaviour(QStringLiteral("ZODud.couponsManage.queryMerchantCouponList"), listDown);
        // Both rounds enter the same coupon and the same amount, because it is the repeat of an
        // identical change that has to keep its request id.
        for (int tap = 0; tap < 2; ++tap) {
            auto *cell = qobject_cast<ECCouponsManageValidCell *>(card(valid, rowOf(valid, 61001)));
            QVERIFY(cell);
            QN_TAP(cell->updateInventoryBtn());
            ECUpdateInventoryVC *dialog = valid->inventoryDialog();
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->isPresented());
            ECUpdateInventoryView *content = dialog->styleView();
            QN_SETTLE(content->textTF());
            QN_TYPE(content->textTF(), QStringLiteral("3"), false);
            QN_SETTLE(content->doneBtn());
            QN_TAP(content->doneBtn());
            QTRY_VERIFY(!valid->isLoadingShown() && QNTestTransfers::running() == 0);
            if (tap == 0) {
                QVERIFY(QNTestToast::appears(QStringLiteral("服务出错，请稍后重试")));
                // The server already holds 8/23 at this point, but the page could not learn it, so
                // the card still shows the figures it had.
                QCOMPARE(card(valid, rowOf(valid, 61001))->remainingLabel()->text(), QStringLiteral("剩余：5/20"));
                // The first dialog must be closed before the next round opens one, and its message
                // is cleared away so that it is not mistaken for a new one.
                QTRY_VERIFY(!dialog->isPresented());
                QNTestToast::clearAll();
            }
        }
        // Carried out twice, the change would have given 11/26.
        QTRY_COMPARE(card(valid, rowOf(valid, 61001))->remainingLabel()->text(), QStringLiteral("剩余：8/23"));
        QStringList ids = QNTestRequests::requestIds(gateway(), kCmStock);
        QCOMPARE(ids.size(), 2);
        // Without this check two empty ids would count as equal and the comparison below would
        // prove nothing.
        QVERIFY(!ids.first().isEmpty());
        QCOMPARE(ids.last(), ids.first());
        // The server moved the stock once: a refresh shows 8 of 23.
        valid->tableHeaderBeginRefreshing();
        QVERIFY(loaded(valid));
        QCOMPARE(card(valid, rowOf(valid, 61001))->remainingLabel()->text(), QStringLiteral("剩余：8/23"));
    }

    // A refused change keeps the card; the server's message is the toast.
    void restockRefused()
    {
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        auto *cell = qobject_cast<ECCouponsManageValidCell *>(card(valid, 0));
        QVERIFY(cell);
        // Someone else took the stock meanwhile.
        RequestContext taken;
        // This change goes straight to the sandbox service, so the page does not notice it: the
        // server drops to 5 - 4 = 1 while the card goes on showing 5.
        taken.routeKey = kCmStock;
        taken.isApi = true;
        taken.sessionWid = QString::fromLatin1(ECTestStore::kWid);
        taken.json = QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"cardTemplateId", 61001}, {"stockChange", -4}}}};
        QCOMPARE(coupons().answer(taken).status, 200);
        QCOMPARE(coupons().coupon(QStringLiteral("7001"), 61001)->value("stock").toInteger(), 1);
        QN_TAP(cell->updateInventoryBtn());
        ECUpdateInventoryView *content = valid->inventoryDialog()->styleView();
        QN_SETTLE(content->textTF());
        // The page limits a decrease by the stock it knows. That is still 5, so taking 5 away
        // passes unshortened, and it is the server, with 1 left, that has to refuse it.
        QN_TYPE(content->textTF(), "5", false);
        QN_TAP(content->increaseReduceBtn());
        ECUpdateInventoryIncrementVC *mode = valid->inventoryDialog()->incrementVC();
        QN_SETTLE(mode->styleView()->reduceBtn());
        QN_TAP(mode->styleView()->reduceBtn());
        QTRY_VERIFY(!mode->isPresented());
        QN_SETTLE(content->doneBtn());
        QN_TAP(content->doneBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("库存不足，不能再减少")));
        QTRY_VERIFY(!valid->isLoadingShown());
        // The card shows neither 0/15, as if the change had been made, nor the server's present
        // stock: a refusal leaves the old figures.
        QCOMPARE(card(valid, 0)->remainingLabel()->text(), QStringLiteral("剩余：5/20"));
    }

    // An empty toast means that no message at all may appear, which holds for a success and also
    // for a refusal that came without a reason.
    void deletion_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("toast");
        QTest::newRow("deleted") << qint64(61003) << true << "";
        QTest::newRow("refused with a reason") << qint64(61005) << false << "该券已有顾客领取，不能删除";
        QTest::newRow("refused without one") << qint64(61006) << false << "";
    }
    void deletion()
    {
        QFETCH(qint64, id);
        QFETCH(bool, gone);
        QFETCH(QString, toast);
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        // Found before the deletion, so the right card is tapped whatever its place in the list.
        const int row = rowOf(valid, id);
        auto *cell = qobject_cast<ECCouponsManageValidCell *>(card(valid, row));
        QVERIFY(cell);
        QN_TAP(cell->removeBtn());
        ECDeleteCouponsAlertViewController *alert = nullptr;
        QTRY_VERIFY((alert = window()->findChild<ECDeleteCouponsAlertViewController *>()) && alert->isPresented());
        QCOMPARE(gateway().count(kCmDelete), 0); // nothing before the answer
        QN_SETTLE(alert->deleteButton());
        QN_TAP(alert->deleteButton());
        QTRY_COMPARE(gateway().count(kCmDelete), 1);
        QCOMPARE(gateway().lastParam(kCmDelete).value("cardTemplateId").toInteger(), id);
        QTRY_VERIFY(!valid->isLoadingShown() && QNTestTransfers::running() == 0);
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        else
            QVERIFY(!QNTestToast::shown());
        QCOMPARE(rowOf(valid, id) < 0, gone);
        // The gap is not filled from page 2: of the 10 loaded rows 9 remain, although the server
        // has more coupons.
        QCOMPARE(valid->tableView()->numberOfRowsInSection(0), gone ? 9 : 10);
        // A refused coupon must still exist at the server, a deleted one must not.
        QCOMPARE(coupons().coupon(QStringLiteral("7001"), id).has_value(), !gone);
        // Re-read: the list agrees with the server.
        valid->tableHeaderBeginRefreshing();
        QVERIFY(loaded(valid));
        // Only the id is checked here, not the row count: 11 coupons are left at the server, so a
        // fresh first page can be full again with 10.
        QCOMPARE(rowOf(valid, id) < 0, gone);
    }

    // A deleted coupon's card slides out to the left over the closed-up list, easing in and out.
    void deletedCardSlidesOutLeft()
    {
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        QWidget *cell = card(valid, 1);
        QVERIFY(cell);
        // Taken before the deletion, while the card is still in its row; the sliding picture must
        // start from exactly this place.
        const QRect frame = cell->geometry();
        // The answer is held back so that the clock can be put under manual control before the
        // animation starts. The order further down matters: request held, clock manual, then
        // release.
        gateway().setBehaviour(kCmDelete, SandboxGateway::Behaviour{.hold = true});
        QN_TAP(qobject_cast<ECCouponsManageValidCell *>(cell)->removeBtn());
        ECDeleteCouponsAlertViewController *alert = nullptr;
        QTRY_VERIFY((alert = window()->findChild<ECDeleteCouponsAlertViewController *>()) && alert->isPresented());
        QN_SETTLE(alert->deleteButton());
        QN_TAP(alert->deleteButton());
        QTRY_COMPARE(gateway().heldCount(kCmDelete), 1);
        PZAnimationClock::setManual(true);
        gateway().release(kCmDelete);
        QLabel *slide = nullptr;
        // The sliding picture is a label in the table's viewport, found by its object name. It is
        // no row of the list any more.
        QTRY_VERIFY((slide = valid->tableView()->viewport()->findChild<QLabel *>(QStringLiteral("qn_table_deleted_row"))));
        // The list has closed up beneath at once.
        QCOMPARE(valid->tableView()->numberOfRowsInSection(0), 9);
        QCOMPARE(rowOf(valid, 61002), -1);
        // Until the clock is moved on, the picture lies exactly where the card was.
        QCOMPARE(slide->pos(), frame.topLeft());
        QCOMPARE(slide->height(), frame.height());
        QVERIFY(slide->isVisible());
        const int width = slide->width();
        // A tenth of the time eases in over about 2 % of the way (linear: 10 %), half of it
        // covers half.
        PZAnimationClock::advance(0.03);
        QVERIFY2(slide->x() < frame.x() && frame.x() - slide->x() < width * 0.05,
                 qPrintable(QString::number(slide->x())));
        // 0.03 + 0.12 = 0.15, half of the 0.3 the slide takes. An even ease in and out has covered
        // half the width by then, and 2 pixels are allowed for rounding.
        PZAnimationClock::advance(0.12);
        QVERIFY2(qAbs(slide->x() - (frame.x() - width / 2)) <= 2, qPrintable(QString::number(slide->x())));
        QCOMPARE(slide->y(), frame.y());
        // Brings the time to 0.3, the end of the slide.
        PZAnimationClock::advance(0.15);
        QPointer<QLabel> gone(slide);
        QTRY_VERIFY(!gone);
        PZAnimationClock::setManual(false);
    }

    // A refresh while the deletion is on its way: the answer takes out the refreshed row of that
    // coupon, and no other.
    void deletionAnsweredAfterARefresh()
    {
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        gateway().setBehaviour(kCmDelete, SandboxGateway::Behaviour{.hold = true});
        QN_TAP(qobject_cast<ECCouponsManageValidCell *>(card(valid, 1))->removeBtn());
        ECDeleteCouponsAlertViewController *alert = nullptr;
        QTRY_VERIFY((alert = window()->findChild<ECDeleteCouponsAlertViewController *>()) && alert->isPresented());
        QN_SETTLE(alert->deleteButton());
        QN_TAP(alert->deleteButton());
        QTRY_COMPARE(gateway().heldCount(kCmDelete), 1);
        // A refresh creates new records, so a different one in row 1 shows that the refreshed rows
        // have arrived and the old ones are replaced.
        const auto before = valid->viewModel()->couponAt(1);
        valid->tableHeaderBeginRefreshing();
        QTRY_VERIFY(valid->viewModel()->couponAt(1) != before && valid->viewModel()->dataList().size() == 10);
        // Only now does the page get the answer to its deletion, with a list other than the one
        // the card was tapped in.
        gateway().release(kCmDelete);
        QTRY_VERIFY(!valid->isLoadingShown() && QNTestTransfers::running() == 0);
        QCOMPARE(rowOf(valid, 61002), -1);
        QCOMPARE(valid->tableView()->numberOfRowsInSection(0), 9);
        // The neighbours close up to rows 0 and 1, which shows that the coupon was found by its id
        // and that no second row went with it.
        QCOMPARE(rowOf(valid, 61001), 0);
        QCOMPARE(rowOf(valid, 61003), 1);
    }

    // Cancelling the question sends nothing.
    void deletionCancelled()
    {
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        auto *cell = qobject_cast<ECCouponsManageValidCell *>(card(page->validVC(), 0));
        QN_TAP(cell->removeBtn());
        ECDeleteCouponsAlertViewController *alert = nullptr;
        QTRY_VERIFY((alert = window()->findChild<ECDeleteCouponsAlertViewController *>()) && alert->isPresented());
        QN_SETTLE(alert->cancelButton());
        QN_TAP(alert->cancelButton());
        // Waits until the alert no longer exists, so that a request sent while it closes would be
        // in the count below.
        QTRY_VERIFY(!window()->findChild<ECDeleteCouponsAlertViewController *>());
        QCOMPARE(gateway().count(kCmDelete), 0);
        QCOMPARE(page->validVC()->tableView()->numberOfRowsInSection(0), 10);
    }

    // The last row deleted shows the empty state with its create button.
    void deletingTheLastRow()
    {
        // Taken from the sandbox itself, so that the coupon in the replaced list really exists
        // there and its deletion succeeds.
        QJsonObject only = *coupons().coupon(QStringLiteral("7001"), 61001);
        gateway().setFixture(kCmList, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                  {"data", QJsonObject{{"pageList", QJsonArray{only}}, {"totalCount", 1},
                                                                       {"pageNum", 1}, {"pageSize", 10}}}});
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        // Checked first, so that the empty state seen at the end must have come from the deletion.
        QVERIFY(!valid->emptyView()->isVisible());
        QN_TAP(qobject_cast<ECCouponsManageValidCell *>(card(valid, 0))->removeBtn());
        ECDeleteCouponsAlertViewController *alert = nullptr;
        QTRY_VERIFY((alert = window()->findChild<ECDeleteCouponsAlertViewController *>()) && alert->isPresented());
        QN_SETTLE(alert->deleteButton());
        QN_TAP(alert->deleteButton());
        // The list fixture would still answer with that one row, so the empty state can only come
        // from the page taking the row out of its own list.
        QTRY_VERIFY(valid->emptyView()->isVisible());
        QCOMPARE(valid->tableView()->numberOfRowsInSection(0), 0);
        QCOMPARE(valid->emptyView()->image(), QStringLiteral("ec_coupons_cm_empty_valid"));
        QVERIFY(valid->emptyView()->couponsBtn()->isVisible());
    }

    // A user who may view coupons and one without any coupon right are treated alike here: the
    // page opens, but creating is refused.
    void createRight_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("create");
        QTest::newRow("with the create right") << kCmAllRights << true;
        QTest::newRow("viewing only") << kCmViewRights << false;
        QTest::newRow("no rights") << QStringLiteral("App#work") << false;
    }
    void createRight()
    {
        QFETCH(QString, rights);
        QFETCH(bool, create);
        // An empty store: both lists show their empty state.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"), rights);
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        // The page's own item and the one in the navigation bar have to agree: without the right
        // there is no "新建" at all, not a disabled one.
        QCOMPARE(page->createItem() != nullptr, create);
        QCOMPARE(QNNavigationViewController::rightBarButtonItem(page) != nullptr, create);
        ECCouponsManageSubViewController *valid = page->validVC();
        QTRY_VERIFY(valid->emptyView()->isVisible());
        QCOMPARE(valid->emptyView()->image(), QStringLiteral("ec_coupons_cm_empty_valid"));
        // The empty state's button is there with and without the right; the right is checked only
        // when it is tapped.
        QN_TAP(valid->emptyView()->couponsBtn());
        if (create) {
            QTRY_VERIFY(settled() && nav()->topViewController() != page);
            QVERIFY(!QNTestToast::shown());
        } else {
            QVERIFY(QNTestToast::appears(QStringLiteral("暂无权限,请联系管理员")));
            QCOMPARE(nav()->topViewController(), page);
        }
        if (create) {
            // Goes back to the list to try the second way into the form, the item in the bar.
            nav()->popViewControllerAnimated(false);
            QTRY_VERIFY(settled() && nav()->topViewController() == page);
            QN_TAP(page->createItem()->customView());
            ECUpdateCouponsViewController *form = nullptr;
            QTRY_VERIFY((form = qobject_cast<ECUpdateCouponsViewController *>(nav()->topViewController())) && settled());
            // 0 is the form opened to create; editRoundTrip expects 1 for the same form opened on
            // a coupon.
            QCOMPARE(form->displayType(), 0);
        }
        // The expired tab's empty state offers no create button.
        if (!create) {
            // Possible in this branch only, since the list is still on top; with the create right
            // the test ends on the form.
            QVERIFY(tapTab(page, 1));
            QVERIFY(loaded(page->overdueVC()));
            QTRY_VERIFY(page->overdueVC()->emptyView()->isVisible());
            QCOMPARE(page->overdueVC()->emptyView()->image(), QStringLiteral("ec_coupons_cm_empty_overdue"));
            QVERIFY(!page->overdueVC()->emptyView()->couponsBtn()->isVisible());
        }
    }

    // "新建" keeps off the screen's right edge by the margin the back arrow keeps off the left.
    void createTitleKeepsTheBarMargin()
    {
        // The margins are measured on a picture of the bar, since an item's rectangle can include
        // padding that a user does not see. Opened with all rights, as the "新建" item must exist.
        ECCouponsManageViewController *page = open();
        QVERIFY(page && page->createItem());
        QNNavigationBar *bar = nav()->navigationBar();
        QWidget *create = page->createItem()->customView();
        QWidget *back = bar->leftItem() ? bar->leftItem()->customView() : nullptr;
        QVERIFY(create && create->isVisible() && back && back->isVisible());
        QN_SETTLE(create);
        // The picture is in device pixels, while widget positions are in points; the scale
        // converts between the two. At a scale of 2, column 30 is point 15.
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = shot.devicePixelRatio();
        // A pixel at the top middle of the bar stands for its background, and everything else is
        // compared with it.
        const QColor plain(shot.pixel(shot.width() / 2, 1));
        // Adds up the differences of red, green and blue. A pixel counts as ink above 90, for
        // example when each channel differs by more than 30, so the faint rim of smoothed letters
        // does not shift the edge.
        auto ink = [&](int x, int y) {
            const QColor c(shot.pixel(x, y));
            return std::abs(c.red() - plain.red()) + std::abs(c.green() - plain.green()) + std::abs(c.blue() - plain.blue()) > 90;
        };
        // The outermost inked column of an item, in the bar's points.
        auto edgeInk = [&](const QWidget *item, bool rightmost) {
            const QRect r(item->mapTo(bar, QPoint(0, 0)) * scale, item->size() * scale);
            // Goes inwards column by column from the wanted side and stops at the first column
            // with ink. Pixels outside the picture are skipped, because an item may reach beyond
            // the bar.
            for (int i = 0; i < r.width(); ++i) {
                const int x = rightmost ? r.right() - i : r.left() + i;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    if (x >= 0 && x < shot.width() && y >= 0 && y < shot.height() && ink(x, y))
                        return x / scale;
            }
            return -1.0;
        };
        const double arrowLeft = edgeInk(back, false);
        const double textRight = edgeInk(create, true);
        // edgeInk gives -1 when an item has no ink at all, and that must not pass as a margin.
        QVERIFY(arrowLeft > 0 && textRight > 0);
        // The last column is width - 1: in a bar 375 wide, text ending at 358 leaves 374 - 358 =
        // 16.
        const double rightMargin = bar->width() - 1 - textRight;
        QVERIFY2(std::abs(rightMargin - arrowLeft) <= 3,
                 qPrintable(QStringLiteral("back arrow %1 in from the left, \"新建\" %2 in from the right").arg(arrowLeft).arg(rightMargin)));
    }

    // The edit button opens the form on that coupon; a saved edit shows its end date, notice and
    // description on the same card without a reload, and nothing else of the form's record.
    void editRoundTrip()
    {
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        auto *cell = qobject_cast<ECCouponsManageValidCell *>(card(valid, 0));
        QVERIFY(cell);
        const auto record = valid->viewModel()->couponAt(0);
        QN_TAP(cell->editBtn());
        ECUpdateCouponsViewController *form = nullptr;
        QTRY_VERIFY((form = qobject_cast<ECUpdateCouponsViewController *>(nav()->topViewController())) && settled());
        QCOMPARE(form->cardTemplateId(), 61001);
        QCOMPARE(form->displayType(), 1);
        // The form's record may only be changed once its details are loaded; before that, the
        // arriving answer could still fill the same fields.
        QTRY_VERIFY(form->isDetailLoaded() && QNTestTransfers::running() == 0);
        const int lists = gateway().count(kCmList);
        // What the form's pages would write into its record.
        form->editModel()->couponDesc = QStringLiteral("周年庆");
        form->editModel()->useNotice = QStringLiteral("满120元可用");
        form->editModel()->expireDate = 2114251200000LL; // 2036.12.30
        // This field is changed to show that it is not carried over: the card's title below must
        // remain the old one.
        form->editModel()->name = QStringLiteral("不该出现");
        QN_SETTLE(form->doneItem()->customView());
        QN_TAP(form->doneItem()->customView());
        QTRY_VERIFY(settled() && nav()->topViewController() == page);
        // The save must have reached the server, so the card is not merely showing what the form
        // held.
        QCOMPARE(coupons().coupon(QStringLiteral("7001"), 61001)->value("couponDesc").toString(), QStringLiteral("周年庆"));
        // The same record object as before the edit: the page updates it instead of replacing it.
        QCOMPARE(valid->viewModel()->couponAt(0), record);
        ECCouponsManageCardCell *shown = card(valid, 0);
        QCOMPARE(shown->descriptionLabel()->text(), QStringLiteral("券描述：周年庆"));
        QCOMPARE(shown->conditionsLabel()->text(), QStringLiteral("满120元可用"));
        QCOMPARE(shown->validTimeLabel()->text(), QStringLiteral("有效期：2024.03.01-2036.12.30"));
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("店庆满减券"));
        // No list request was sent since the form was opened, so the new texts came from the
        // form's report.
        QCOMPARE(gateway().count(kCmList), lists);
    }

    // After the form reports a create, the valid list reads page 1 again and shows the new coupon
    // first; the expired list is not asked again.
    void createRefreshesTheValidList()
    {
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        QN_SETTLE(page->createItem()->customView());
        QN_TAP(page->createItem()->customView());
        ECUpdateCouponsViewController *form = nullptr;
        QTRY_VERIFY((form = qobject_cast<ECUpdateCouponsViewController *>(nav()->topViewController())) && settled());
        // The test calls this callback itself further down, so the page must have set it.
        QVERIFY(form->onUpdateCouponsSuccess);
        // What the form's save did at the server.
        RequestContext add;
        add.routeKey = QString::fromLatin1(SandboxMerchantCoupons::AddApi);
        add.isApi = true;
        add.sessionWid = QString::fromLatin1(ECTestStore::kWid);
        add.json = QJsonObject{{"param", QJsonObject{{"storeId", "7001"}, {"name", "新建满减券"}, {"cashTicketCondition", 30},
                                                     {"cashTicketAmt", 3}, {"stock", 9}, {"userTakeLimit", 1},
                                                     {"expireDateType", 2}, {"startDayCount", 0}, {"expDayCount", 5}}}};
        QCOMPARE(coupons().answer(add).status, 200);
        // Taken after the coupon was added and before the form reports it, so that only the reload
        // caused by the report is counted.
        const int lists = gateway().count(kCmList);
        // The first argument tells an edit from a create: false here, true for the edit at the
        // end.
        form->onUpdateCouponsSuccess(false, form->editModel());
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(settled() && nav()->topViewController() == page);
        // Exactly one more request: a reload of the expired list would use the same route and make
        // it two.
        QTRY_COMPARE(gateway().count(kCmList), lists + 1);
        QVERIFY(loaded(page->validVC()));
        QCOMPARE(gateway().lastParam(kCmList).value("pageNum").toInteger(), 1);
        QCOMPARE(gateway().lastParam(kCmList).value("queryParameter").toObject().value("status").toInteger(), 5);
        QCOMPARE(card(page->validVC(), 0)->titleLabel()->text(), QStringLiteral("新建满减券"));
        // A new coupon starts with its total equal to its stock, 9 of 9.
        QCOMPARE(card(page->validVC(), 0)->remainingLabel()->text(), QStringLiteral("剩余：9/9"));
        // An edit's report reloads nothing.
        form = nullptr;
        QN_TAP(qobject_cast<ECCouponsManageValidCell *>(card(page->validVC(), 1))->editBtn());
        QTRY_VERIFY((form = qobject_cast<ECUpdateCouponsViewController *>(nav()->topViewController())) && settled());
        // The form's own loading has to finish first, so that the edit is reported by a form at
        // rest.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        form->onUpdateCouponsSuccess(true, form->editModel());
        QCOMPARE(gateway().count(kCmList), lists + 1);
    }

    // A page that is no list: a message, and the rows already shown stay.
    void malformedAnswer()
    {
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        // The answer says success with errcode "0", but its pageList is a text instead of an
        // array, so it can only be refused for its shape. It is set after the first load, so that
        // there are rows to keep.
        gateway().setFixture(kCmList, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                  {"data", QJsonObject{{"pageList", "none"}, {"totalCount", 3}}}});
        valid->tableHeaderBeginRefreshing();
        QVERIFY(QNTestToast::appears(QStringLiteral("优惠券数据格式错误")));
        QVERIFY(loaded(valid));
        QCOMPARE(valid->tableView()->numberOfRowsInSection(0), 10);
    }

    // A sparse answer is read as the model reads it: no list is the empty state, a row without a
    // name or a notice a card with an empty title and condition line, no page total no further
    // page; none of them is refused.
    void sparseAnswers_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<int>("rows");
        QTest::newRow("no list, no total") << QJsonObject{} << 0;
        // The totalCount inside the row is the coupon's own total and gives the 9 in "2/9"; the
        // page's total would stand beside pageList, where it is left out.
        QTest::newRow("row without a name, no total")
            << QJsonObject{{"pageList", QJsonArray{QJsonObject{{"cardTemplateId", 61001}, {"cashTicketAmt", 5},
                                                               {"stock", 2}, {"totalCount", 9}, {"userTakeLimit", 1}, {"expireDateType", 3}}}}}
            << 1;
    }
    void sparseAnswers()
    {
        QFETCH(QJsonObject, data);
        QFETCH(int, rows);
        // Set before the page opens, so the very first load already gets the sparse answer.
        gateway().setFixture(kCmList, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        ECCouponsManageViewController *page = open();
        QVERIFY(page);
        ECCouponsManageSubViewController *valid = page->validVC();
        QCOMPARE(valid->tableView()->numberOfRowsInSection(0), rows);
        if (rows == 0) {
            QTRY_VERIFY(valid->emptyView()->isVisible());
        } else {
            QCOMPARE(cardTexts(card(valid, 0)),
                     (QStringList{"￥5", "", "限领 1", "", "券描述：", "有效期：无限期", "剩余：2/9"}));
        }
        QVERIFY(!QNTestToast::shown(QStringLiteral("优惠券数据格式错误")));
    }

    // A decrease is limited to the stock, an increase is not: taking 8 from 5 gives -5, and taking
    // 1 from 0 gives 0. Taking 5 from 5 is the boundary where the limit changes nothing.
    void stockChangeNeverBelowZero_data()
    {
        QTest::addColumn<bool>("increase");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("stock");
        QTest::addColumn<qint64>("change");
        QTest::newRow("increase") << true << qint64(3) << qint64(5) << qint64(3);
        QTest::newRow("decrease less than the stock") << false << qint64(4) << qint64(5) << qint64(-4);
        QTest::newRow("decrease the whole stock") << false << qint64(5) << qint64(5) << qint64(-5);
        QTest::newRow("decrease past it") << false << qint64(8) << qint64(5) << qint64(-5);
        QTest::newRow("decrease no stock") << false << qint64(1) << qint64(0) << qint64(0);
    }
    void stockChangeNeverBelowZero()
    {
        QFETCH(bool, increase);
        QFETCH(qint64, amount);
        QFETCH(qint64, stock);
        QFETCH(qint64, change);
        // The rule is called directly, without a page; restock shows the same numbers going
        // through the dialog and the request.
        QCOMPARE(ECCouponsManageSubViewModel::stockChangeFor(increase, amount, stock), change);
    }

    // The padded label's fitted size holds the insets around its text.
    void paddedLabel()
    {
        ECCouponsManageLabel label;
        label.setText(QStringLiteral("限领 2"));
        const int plain = QFontMetrics(label.font()).horizontalAdvance(label.text());
        // 8 on the left and 8 on the right add 16 to the bare text, which is measured in the
        // label's own font. More is allowed, less would cut the text.
        QVERIFY(label.sizeHint().width() >= plain + 16);
        QCOMPARE(label.edgeInsets().left, 8.0);
        QCOMPARE(label.edgeInsets().right, 8.0);
        // The text rectangle depends on the label's size, so the label takes its fitted size
        // before the left edge is checked.
        label.resize(label.sizeHint());
        QCOMPARE(label.textRect().left(), 8);
    }

private:
    // The alerts are searched for below this window. Not a slot, so Qt Test does not run it as a
    // test.
    QWidget *window() const { return m_stage.window(); }
};

// The class is declared with Q_OBJECT in a .cpp, so the moc output has to be included here, after
// the class it refers to.
QN_TEST_MAIN(tst_ECCouponsManagePage)
#include "tst_ECCouponsManagePage.moc"
