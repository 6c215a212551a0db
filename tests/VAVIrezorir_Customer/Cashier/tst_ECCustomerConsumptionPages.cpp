// The customer's consumption, coupon choice and recharge pages as a user meets them, opened by
// class name as the customer detail opens them, against the sandbox gateway: the consumption
// page's header, its five rows (10-point strips between them, whole numbers for points, amounts
// for balance and promo code), the member row's list changing nothing and the coupon row opening
// the coupon choice; the coupon rows by kind (cash, discount, picture, other), marks kept across
// pages and emptied by a refresh or a search, the marked coupons handed over in the order they
// were marked, the refusals of an empty search and of a send with nothing marked; the recharge
// page's amount on the keypad and its submit button following the field.

#include "QNTestMain.h"
#include "ECCashierButton.h"
#include "ECCashierKeyboard.h"
#include "ECCustomerConsumptionViewController.h"
#include "ECCustomerRechargeViewController.h"
#include "ECSelectCouponsCell.h"
#include "ECSelectCouponsViewController.h"
#include "QNTestBadAnswers.h"
#include "ECTestCustomerPages.h"
#include "ECTestStore.h"
#include "PZImageView.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Every gateway call about coupons is keyed by this path: the request count, the last parameters
// read back, the faults set on it and the canned answer.
const QString kCcpCoupons = QStringLiteral("/zodud/ec/guideCustomer/querySelectableCouponList");
} // namespace

// Each test opens its page on the one stage that initTestCase starts, drives it by taps and
// swipes, and then checks three sides: the widgets, the page's view model and what the gateway
// received. The open helpers return null when a page does not settle, so a test verifies the
// pointer before its first use.
class tst_ECCustomerConsumptionPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Taken from the stage in initTestCase, so null until the stage has started. The class never
    // deletes it.
    SandboxGateway *m_gateway = nullptr;

    // Asked of the stage at each call instead of being stored, so no test works with a controller
    // remembered from before a reset.
    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Opens a page by its class name and waits until it is usable. `Page` and `name` must agree:
    // with another type on top the cast stays null and the wait runs out. `ready` adds a page's
    // own condition, such as ten coupons loaded, and may be left empty.
    template<class Page>
    Page *openByName(const char *name, const std::function<bool(Page *)> &ready = {})
    {
        QNJumpVCViewModel::viewController(nav()->topViewController(), QString::fromLatin1(name), false,
                                          {{QStringLiteral("queryWid"), 1001}});
        Page *page = nullptr;
        // The top controller is read again on each try, as the old page is still on top at first.
        // The order of the conditions matters: `ready` runs last, so it gets a page that is
        // non-null, at rest and without running transfers.
        const bool shown = QNTestRunner::waitFor([&] {
            page = qobject_cast<Page *>(nav()->topViewController());
            return page && !nav()->isTransitionRunning() && !nav()->viewTransitionInProgress()
                && QNTestTransfers::running() == 0 && (!ready || ready(page));
        });
        // After a timeout `page` can still point to a page that never settled; null is returned
        // instead, so the caller's check stops the test.
        return shown ? page : nullptr;
    }

    ECCustomerConsumptionViewController *openConsumption()
    {
        // Waits for the last of the five rows and for the header's keypad. Tests begin by tapping
        // that keypad's confirm key, which needs it on screen.
        return openByName<ECCustomerConsumptionViewController>("ECCustomerConsumptionViewController", [](auto *page) {
            return page->cellOfSection(4) && page->headView()->keyboard()->isVisible();
        });
    }

    // The row count alone is not enough: during a pull-down over ten rows the old ten are still
    // counted, so the refresh header must be at rest too.
    static bool couponsLoaded(ECSelectCouponsViewController *page, int rows)
    {
        return page->tableView()->numberOfRowsInSection(0) == rows && !page->tableView()->refreshHeader()->isRefreshing();
    }

    ECSelectCouponsViewController *openCoupons()
    {
        return openByName<ECSelectCouponsViewController>("ECSelectCouponsViewController",
                                                         [](auto *page) { return couponsLoaded(page, 10); });
    }

    // Finds the cell that shows a row at this moment. Null means the row is scrolled out of view
    // or its cell is of another type, so callers test the result and look it up again after
    // scrolling or reloading.
    static ECSelectCouponsCell *couponCell(ECSelectCouponsViewController *page, int row)
    {
        QNTableView *table = page->tableView();
        const QList<QNIndexPath> paths = table->indexPathsForVisibleRows();
        const QList<QNTableViewCell *> cells = table->visibleCells();
        // Paths and cells are matched by position in the two lists; the double bound keeps the
        // index inside the shorter one.
        for (qsizetype i = 0; i < paths.size() && i < cells.size(); ++i) {
            if (paths.at(i).row == row)
                return qobject_cast<ECSelectCouponsCell *>(cells.at(i));
        }
        return nullptr;
    }

    // The choice list shown over a window of the app, if any.
    static QNFilterViewController *shownList()
    {
        // The list is searched among the descendants of every top-level widget, because the test
        // does not know which window hosts it. Hidden lists are passed over, so one that has been
        // closed but not yet destroyed is not taken for the open one.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QNFilterViewController *list : top->findChildren<QNFilterViewController *>()) {
                if (list->isVisible())
                    return list;
            }
        }
        return nullptr;
    }

    // Takes digits and the point only: another character has the digit value -1, which stands for
    // no key. It stops at the first key that cannot be tapped, and the keys before it stay
    // entered.
    [[nodiscard]] static bool tapKeys(ECCashierKeyboard *keyboard, const QString &keys)
    {
        for (const QChar key : keys) {
            QWidget *target = key == QLatin1Char('.') ? keyboard->hasDotBtn() : keyboard->digitBtn(key.digitValue());
            if (!QNTestInput::tap(target))
                return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        // The stage must be up before its gateway is read; if the start fails, QVERIFY returns
        // here and the pointer stays null.
        QVERIFY(ECTestCustomerPages::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }
    void cleanupTestCase() { m_stage.finish(); }
    // The order counts: the gateway's record is emptied last, so nothing asked during the set-up
    // enters the counts. Tests that expect zero requests, or a second one after a refresh, rely on
    // this.
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        ECTestStore::actAsStore(QStringLiteral("zoDud#work.customermanage#all"));
        m_gateway->clearReceived();
    }
    void cleanup() { QNTestToast::clearAll(); }

    // An empty sub-title means that its label must be hidden. The decimal column is true also for
    // the member and coupon rows, which show no field: points is the one row in whole numbers.
    void consumptionRows_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subTitle");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<bool>("field");
        QTest::addColumn<bool>("decimal");
        QTest::newRow("member discount") << 0 << "高级会员" << "已优惠24.23元" << "" << false << true;
        QTest::newRow("points") << 1 << "积分" << "剩余：10000" << "请输入使用积分" << true << false;
        QTest::newRow("balance") << 2 << "余额" << "剩余：20000" << "请输入使用余额" << true << true;
        QTest::newRow("promo code") << 3 << "优惠码" << "" << "请输入优惠码" << true << true;
        QTest::newRow("coupon") << 4 << "优惠券" << "儿童节的分享折扣券" << "" << false << true;
    }
    void consumptionRows()
    {
        QFETCH(int, section);
        QFETCH(QString, title);
        QFETCH(QString, subTitle);
        QFETCH(QString, placeholder);
        QFETCH(bool, field);
        QFETCH(bool, decimal);
        ECCustomerConsumptionViewController *page = openConsumption();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("消费"));
        QCOMPARE(page->headView()->height(), 328);
        QCOMPARE(page->tableView()->numberOfSections(), 5);
        ECCustomerConsumptionCell *cell = page->cellOfSection(section);
        QVERIFY(cell);
        QCOMPARE(cell->height(), 44);
        QCOMPARE(cell->title(), title);
        QCOMPARE(cell->view()->titleLabel()->isVisible(), true);
        // Visibility is checked both ways, the text only where one is expected. For the promo code
        // row the label must be hidden and its text is not looked at.
        QCOMPARE(cell->view()->subTitleLabel()->isVisible(), !subTitle.isEmpty());
        if (!subTitle.isEmpty())
            QCOMPARE(cell->subTitle(), subTitle);
        QCOMPARE(cell->view()->inputTF()->isVisible(), field);
        QCOMPARE(cell->placeholder(), placeholder);
        QCOMPARE(cell->view()->keyboard()->isDecimalMode(), decimal);
        // Every section, the first included, opens with a 10-point strip.
        QWidget *strip = page->tableView()->headerViewForSection(section);
        QVERIFY(strip);
        QCOMPARE(strip->height(), 10);
        QCOMPARE(page->bottomBtnView()->getButtonWithoperationType(QStringLiteral("confirm"))->text(), QStringLiteral("确定"));
    }

    // Section -1 stands for the header's field. The texts follow the keypad's modes: "12.345"
    // loses its third decimal, "05" keeps its zero in whole numbers, "05.5" loses it since the 5
    // replaces a lone zero, and "0.12" keeps it because the point comes next.
    void consumptionFieldsOnTheirKeypads_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount in the header") << -1 << "12.345" << "12.34";
        QTest::newRow("points in whole numbers") << 1 << "05" << "05";
        QTest::newRow("balance as an amount") << 2 << "05.5" << "5.5";
        QTest::newRow("promo code as an amount") << 3 << "0.12" << "0.12";
    }
    void consumptionFieldsOnTheirKeypads()
    {
        QFETCH(int, section);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        ECCustomerConsumptionViewController *page = openConsumption();
        QVERIFY(page);
        QLineEdit *field = section < 0 ? page->headView()->inputTF() : page->cellOfSection(section)->view()->inputTF();
        if (section >= 0) {
            // Out of the header's field first: its keypad covers the lower rows.
            QN_TAP(page->headView()->keyboard()->returnBtn());
            QTRY_VERIFY(!page->headView()->keyboard()->isVisible());
            QN_TAP(field);
        }
        // The keypad is reached through its field, so the header and the rows take the same path
        // from here on.
        ECCashierKeyboard *keyboard = ECCashierKeyboard::inputViewOf(field);
        QVERIFY(keyboard);
        QTRY_VERIFY(keyboard->isVisible());
        QVERIFY(tapKeys(keyboard, keys));
        // Compared before the confirm key is tapped, since confirming in the decimal mode pads to
        // two decimals: "5.5" would then read "5.50".
        QCOMPARE(field->text(), text);
        // Confirming leaves the field; nothing is sent.
        QN_TAP(keyboard->returnBtn());
        QTRY_VERIFY(!keyboard->isVisible());
        // Counted since init, so opening the page must not have sent anything either.
        QCOMPARE(m_gateway->received().size(), 0);
    }

    void memberRowChangesNothing_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("不使用会员优惠") << 0;
        QTest::newRow("使用会员优惠") << 1;
    }
    // Both entries must leave the same page behind: choosing to use the discount and choosing not
    // to use it end with an identical sub-title and no request.
    void memberRowChangesNothing()
    {
        QFETCH(int, entry);
        ECCustomerConsumptionViewController *page = openConsumption();
        QVERIFY(page);
        QN_TAP(page->headView()->keyboard()->returnBtn());
        QTRY_VERIFY(!page->headView()->keyboard()->isVisible());
        QN_TAP_ROW(page->tableView(), {0, 0});
        QNFilterViewController *list = nullptr;
        // The assignment inside the condition keeps the list once it is found. Waiting for the end
        // of its animation lets the row tap below land on a list that no longer moves.
        QTRY_VERIFY((list = shownList()) && !list->isAnimating());
        QCOMPARE(list->dataList(), QVariantList({QStringLiteral("不使用会员优惠"), QStringLiteral("使用会员优惠")}));
        // Read before the tap: the first entry is the selected one, whichever entry the test then
        // picks.
        QCOMPARE(list->selectedIndex(), 0);
        QN_TAP_ROW(list->tableView(), {0, entry});
        QPointer<QNFilterViewController> closing(list);
        QTRY_VERIFY(!closing || !closing->isVisible());
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(page->cellOfSection(0)->subTitle(), QStringLiteral("已优惠24.23元"));
        QCOMPARE(m_gateway->received().size(), 0);
    }

    void couponRowOpensTheChoice()
    {
        ECCustomerConsumptionViewController *page = openConsumption();
        QVERIFY(page);
        QN_TAP(page->headView()->keyboard()->returnBtn());
        QTRY_VERIFY(!page->headView()->keyboard()->isVisible());
        QN_TAP_ROW(page->tableView(), {4, 0});
        ECSelectCouponsViewController *coupons = nullptr;
        // The page comes from a tap and not from openByName, so the wait for a settled transition
        // and ten loaded rows is written out here.
        QTRY_VERIFY((coupons = qobject_cast<ECSelectCouponsViewController *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning() && couponsLoaded(coupons, 10));
        QCOMPARE(coupons->windowTitle(), QStringLiteral("选择优惠券"));
        // The coupon list asks for the first ten.
        QCOMPARE(m_gateway->lastParam(kCcpCoupons).value("pageSize").toInteger(), qint64(10));
        // Pages count from 1; marksKeptAcrossPagesAndHandedInOrder sees 2 for the following one.
        // The expected value is a qint64 because QCOMPARE wants the same type on both sides.
        QCOMPARE(m_gateway->lastParam(kCcpCoupons).value("pageIndex").toInteger(), qint64(1));
    }

    // Rows for couponRows, which stands further down; Qt Test pairs the two by name. An empty
    // money text means that the label must be hidden. Whole values carry no decimals: "20 元"
    // beside "10.5 元", "8 折" beside "8.5 折".
    void couponRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("money");
        QTest::addColumn<bool>("picture");
        QTest::newRow("cash with a decimal") << 0 << "满100减10.5" << "代金券" << "10.5 元" << false;
        QTest::newRow("whole cash") << 1 << "满200减20" << "代金券" << "20 元" << false;
        QTest::newRow("half a yuan") << 2 << "无门槛0.5元" << "代金券" << "0.5 元" << false;
        QTest::newRow("discount") << 3 << "八折券" << "折扣券" << "8 折" << false;
        QTest::newRow("discount with a decimal") << 4 << "八五折券" << "折扣券" << "8.5 折" << false;
        QTest::newRow("shown by its picture") << 5 << "商品兑换券" << "商品券" << "" << true;
        QTest::newRow("another kind shows no value") << 6 << "神秘券" << "其他券" << "" << false;
    }
    // The coupons shown, then pulled down for a first page the choice cannot read: told, the
    // coupons stay, no "暂无可用优惠券".
    void couponRefreshIsTold_data()
    {
        // The rows show their texts as written, markup and all.
        QNTestBadAnswers::Telling telling;
        telling.markupShown = true;
        // This call also supplies the `kind` and `message` columns that the test fetches.
        QNTestBadAnswers::addRows(QStringLiteral("优惠券数据有误，请稍后重试"), telling);
    }
    void couponRefreshIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECSelectCouponsViewController *page = openCoupons();
        QVERIFY(page);
        // Opening the page has already asked once, so the refresh is recognised by a count above
        // this one.
        const int asked = m_gateway->count(kCcpCoupons);
        // Set only after the good first page has loaded: the test is about coupons already on
        // screen surviving a bad refresh.
        m_gateway->setBehaviour(kCcpCoupons, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 400));
        // The count comes first for a reason: until the pull has started a request, no transfer
        // runs and the header is at rest, so the other two conditions would hold at once.
        QTRY_VERIFY(m_gateway->count(kCcpCoupons) > asked && QNTestTransfers::running() == 0
                    && !page->tableView()->refreshHeader()->isRefreshing());
        m_gateway->clearBehaviours();
        // An empty message marks an answer the page can still read. Then nothing is told, the ten
        // rows are there, and the name label must be plain text so that markup in a name appears
        // literally.
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("优惠券数据有误，请稍后重试")));
            QCOMPARE(page->tableView()->numberOfRowsInSection(0), 10);
            auto *cell = couponCell(page, 0);
            QVERIFY(cell);
            QCOMPARE(cell->findChild<QLabel *>(QStringLiteral("labGoodsName"))->textFormat(), Qt::PlainText);
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 10);
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
    }

    // A page that leaves out its coupons is no coupons: the empty state, nothing told.
    void couponPageWithoutCouponsIsEmpty()
    {
        // Set before the page opens, because the page asks for its coupons on opening. The answer
        // reports success and a total, but has no list at all.
        m_gateway->setFixture(kCcpCoupons, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"total", 0}}}});
        ECSelectCouponsViewController *page = openByName<ECSelectCouponsViewController>(
            "ECSelectCouponsViewController", [](auto *shown) { return !shown->tableView()->refreshHeader()->isRefreshing(); });
        QVERIFY(page);
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(!QNTestToast::shown(QStringLiteral("优惠券数据有误，请稍后重试")));
        m_gateway->clearFixtures();
    }

    void couponRows()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, kind);
        QFETCH(QString, money);
        QFETCH(bool, picture);
        ECSelectCouponsViewController *page = openCoupons();
        QVERIFY(page);
        // Only rows in view have a cell, so lower rows are scrolled to first and the lookup below
        // is repeated until the cell is there.
        page->tableView()->scrollToRowAtIndexPath({0, row});
        ECSelectCouponsCell *cell = nullptr;
        QTRY_VERIFY((cell = couponCell(page, row)) && cell->isVisible());
        QCOMPARE(cell->labGoodsName()->text(), title);
        QCOMPARE(cell->labTime()->text(), kind);
        QCOMPARE(cell->labMoney()->isVisible(), !money.isEmpty());
        if (!money.isEmpty())
            QCOMPARE(cell->labMoney()->text(), money);
        QCOMPARE(cell->icon()->isVisible(), picture);
        QCOMPARE(cell->height(), 92);
        QVERIFY(!cell->isSelectedImageText());
    }

    // Rows 2, 0 and 1 are marked, 1 is unmarked, then 12 is marked on the second page. That leaves
    // 2, 0, 12, handed over as 95003, 95001, 95013; in list order 95001 would come first.
    void marksKeptAcrossPagesAndHandedInOrder()
    {
        ECSelectCouponsViewController *page = openCoupons();
        QVERIFY(page);
        QList<qint64> handed;
        int calls = 0;
        // Only the ids are copied out, as the page is destroyed after sending. The counter shows
        // that the block ran exactly once.
        page->sendImageTextEvent = [&](const QList<ECSelectCouponsRow> &chosen) {
            ++calls;
            for (const ECSelectCouponsRow &coupon : chosen)
                handed << coupon->hostId;
        };
        QN_TAP_ROW(page->tableView(), {0, 2});
        QN_TAP_ROW(page->tableView(), {0, 0});
        QN_TAP_ROW(page->tableView(), {0, 1});
        // A second tap takes the mark away.
        QN_TAP_ROW(page->tableView(), {0, 1});
        QTRY_VERIFY(couponCell(page, 2) && couponCell(page, 2)->isSelectedImageText());
        QVERIFY(couponCell(page, 1) && !couponCell(page, 1)->isSelectedImageText());
        // The next page keeps the marks.
        QNTableView *table = page->tableView();
        // The second page brings the rows from 10 to 13. Up to 20 scrolls are made, each with up
        // to a second for the rows to arrive; the result of the wait is ignored because the loop
        // condition and the check after it decide.
        for (int i = 0; i < 20 && table->numberOfRowsInSection(0) < 13; ++i) {
            QN_SCROLL(table, QPoint(0, -2400));
            (void)QNTestRunner::waitFor([&] { return table->numberOfRowsInSection(0) >= 13; }, 1000);
        }
        QTRY_COMPARE(table->numberOfRowsInSection(0), 13);
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(m_gateway->lastParam(kCcpCoupons).value("pageIndex").toInteger(), qint64(2));
        QN_TAP_ROW(table, {0, 12});
        QCOMPARE(page->viewModel()->selectedFileList().size(), 3);
        // Becomes null when the page is destroyed, which is how the closing is seen; the raw
        // pointer must not be used after the send.
        QPointer<ECSelectCouponsViewController> alive(page);
        QN_TAP(page->sendButton());
        QCOMPARE(calls, 1);
        QCOMPARE(handed, QList<qint64>({95003, 95001, 95013}));
        QTRY_VERIFY(!alive);
    }

    void refreshEmptiesTheMarks()
    {
        ECSelectCouponsViewController *page = openCoupons();
        QVERIFY(page);
        QN_TAP_ROW(page->tableView(), {0, 0});
        QCOMPARE(page->viewModel()->selectedFileList().size(), 1);
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 300));
        // Opening was the first request, the pull is the second. Ten rows were there before the
        // pull, so without the count this would pass before the refresh had begun.
        QTRY_VERIFY(m_gateway->count(kCcpCoupons) >= 2 && QNTestTransfers::running() == 0
                    && couponsLoaded(page, 10));
        QVERIFY(page->viewModel()->selectedFileList().isEmpty());
        // The model and the cell are checked separately: an emptied selection must also be drawn
        // as unmarked.
        QTRY_VERIFY(couponCell(page, 0) && !couponCell(page, 0)->isSelectedImageText());
    }

    void searchByKeyWord()
    {
        ECSelectCouponsViewController *page = openCoupons();
        QVERIFY(page);
        // This mark serves both halves: the refused search must keep it, the accepted one must
        // drop it.
        QN_TAP_ROW(page->tableView(), {0, 3});
        // An empty search is refused and changes nothing.
        QN_TAP(page->searchButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("请输入搜索内容")));
        QCOMPARE(page->viewModel()->selectedFileList().size(), 1);
        QN_TYPE(page->textView(), QStringLiteral("满减"));
        QN_KEY(page->textView(), Qt::Key_Return);
        // Going from ten rows to two shows that the search's answer, and not the first list, is on
        // screen.
        QTRY_VERIFY(couponsLoaded(page, 2) && QNTestTransfers::running() == 0);
        QCOMPARE(m_gateway->lastParam(kCcpCoupons).value("keyWord").toString(), QStringLiteral("满减"));
        QVERIFY(page->viewModel()->selectedFileList().isEmpty());
        QVERIFY(!page->textView()->hasFocus());
    }

    void sendWithNothingMarked()
    {
        ECSelectCouponsViewController *page = openCoupons();
        QVERIFY(page);
        int calls = 0;
        page->sendImageTextEvent = [&](const QList<ECSelectCouponsRow> &) { ++calls; };
        QN_TAP(page->sendButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("请选择要发送的优惠券消息")));
        // A refused send neither calls the block nor leaves the page.
        QCOMPARE(calls, 0);
        QCOMPARE(nav()->topViewController(), page);
        // Without a result block the send still closes the page.
        page->sendImageTextEvent = {};
        QN_TAP_ROW(page->tableView(), {0, 0});
        QPointer<ECSelectCouponsViewController> alive(page);
        QN_TAP(page->sendButton());
        QTRY_VERIFY(!alive);
    }

    void rechargeTakesAnAmount()
    {
        auto *page = openByName<ECCustomerRechargeViewController>(
            "ECCustomerRechargeViewController", [](auto *p) { return p->contentView()->keyboard()->isVisible(); });
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("充值"));
        ECCustomerRechargeContentView *view = page->contentView();
        QVERIFY(view->keyboard()->isDecimalMode());
        QCOMPARE(view->keyboard()->returnWord(), QStringLiteral("确认"));
        // The placeholder in CACCD1; the submit button BEDCFF while the field is empty, 2589FF
        // as soon as it holds a character.
        QCOMPARE(view->inputTF()->palette().color(QPalette::PlaceholderText), QColor(0xCA, 0xCC, 0xD1));
        // In the system font of 24.
        QCOMPARE(view->inputTF()->font().pixelSize(), 24);
        QVERIFY(!view->inputTF()->font().bold());
        // The button's colour is read from its style sheet. QColor::name() gives lower-case text
        // such as "#bedcff", hence the comparison without regard to case.
        const auto filled = [view](const QColor &colour) {
            return view->commitBtn()->styleSheet().contains(colour.name(), Qt::CaseInsensitive);
        };
        QVERIFY(!view->commitBtn()->isEnabled());
        QVERIFY(filled(QColor(0xBE, 0xDC, 0xFF)));
        QVERIFY(tapKeys(view->keyboard(), QStringLiteral("1")));
        QVERIFY(view->commitBtn()->isEnabled());
        QVERIFY(filled(QColor(0x25, 0x89, 0xFF)));
        // Deleting the only character must undo everything that typing it changed: the enabled
        // state, the fill and, checked below, the placeholder's colour.
        QN_TAP(view->keyboard()->deleteBtn());
        QVERIFY(!view->commitBtn()->isEnabled());
        QVERIFY(filled(QColor(0xBE, 0xDC, 0xFF)));
        QCOMPARE(view->inputTF()->palette().color(QPalette::PlaceholderText), QColor(0xCA, 0xCC, 0xD1));
        QVERIFY(tapKeys(view->keyboard(), QStringLiteral("12")));
        QN_TAP(view->keyboard()->returnBtn());
        // Confirming in the decimal mode pads the typed "12" to two decimals.
        QCOMPARE(view->inputTF()->text(), QStringLiteral("12.00"));
        QTRY_VERIFY(!view->keyboard()->isVisible());
        // Tapped once the keypad has gone. The tap leaves the page and the amount as they are and
        // sends no request.
        QN_TAP(view->commitBtn());
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(view->inputTF()->text(), QStringLiteral("12.00"));
        QCOMPARE(m_gateway->received().size(), 0);
    }
};

QN_TEST_MAIN(tst_ECCustomerConsumptionPages)
#include "tst_ECCustomerConsumptionPages.moc"
