// A customer's records as a user reaches them from the customer detail, against the sandbox
// gateway: each account item opens its ledger with the summary figures and the records drawn as
// the ledger draws them; a ledger pages and stops at the total; the coupons list switches its
// three tabs, each with its own request and colours; the transactions show the near-one-year
// notice until the user closes it, for that user only; the promoter performance folds its
// sections and pages; a customer without records shows the empty state; a malformed answer shows
// a Chinese message and keeps what was shown.

#include "QNTestMain.h"
#include "CTMediatorFallbackPage.h"
#include "ECCurrencySetting.h"
#include "ECAccountDetailCell.h"
#include "ECAccountDetailsHeaderItemView.h"
#include "ECAccountDetailsHeaderView.h"
#include "ECAccountDetailsViewController.h"
#include "ECCustomerDetailAccoutManageCell.h"
#include "ECCustomerDetailAccoutManageItem.h"
#include "ECCustomerDetailChildViewController.h"
#include "ECCustomerDetailNormalCell.h"
#include "ECMyCustomerCouponsDetailCell.h"
#include "ECMyCustomerCouponsDetailListViewController.h"
#include "ECMyCustomerCouponsDetailViewController.h"
#include "ECMyCustomerDetailDistributionHeaderView.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECNavTitleView.h"
#include "ECSprovinDetailCell.h"
#include "ECSprovinDetailHeaderView.h"
#include "ECSprovinDetailViewController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "ECTransactionDetailsCell.h"
#include "ECTransactionDetailsListViewController.h"
#include "ECTransactionDetailsNearOneTips.h"
#include "ECTransactionDetailsViewController.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNJumpVCViewModel.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNStyleKit.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxCustomerAccounts.h"
#include "SandboxCustomerDetail.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// These are the full paths under which the gateway counts requests and keeps the last parameters.
// A path from ECAccountDetailsViewModel::pathForStyle lacks the leading "/zodud/" and matches only
// once that is added.
const QString kCARGeneralInfo = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo");
const QString kCARPoints = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerPointList");
const QString kCARCards = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerCardList");
const QString kCARGoods = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGoodsOrderList");
const QString kCARConsume = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerConsumeOrderList");
const QString kCARAchievements = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerTuikeAchievementList");

// Takes seconds and milliseconds alike, told apart by length: 1765000000 has ten digits and is
// multiplied by 1000, 1765000000000 has thirteen and is used as it is, so both give the same text.
// The result is in the machine's local time zone.
QString carTime(qint64 stamp)
{
    const qint64 ms = QString::number(stamp).size() >= 11 ? stamp : stamp * 1000;
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

QColor carTextColour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }
} // namespace

// Each test walks the real pages on the stage's navigation. The helpers return nullptr or false
// when a step does not come about in time, and the tests check that with QVERIFY before going on,
// since a null page would crash the next line.
class tst_ECCustomerAccountRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory and so destroyed before it: the directory is still
    // there while the stage shuts down. The stage also hands out the gateway, which m_gateway only
    // points to and does not own.
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Changes only the user stored on the device. The gateway's session keeps the wid that init()
    // gives it, so a test can change users without signing in again.
    void signInAs(const char *wid)
    {
        QNUserDefaults::setDict({{"wid", QString::fromLatin1(wid)}}, QString::fromLatin1(AMUserInfoModelKey));
    }

    ECMyCustomerDetailViewController *openDetail(qint64 wid)
    {
        // The count is taken before opening, so that the wait ends on the request of this detail
        // and not on one left from a detail opened earlier in the same test.
        const int before = m_gateway->count(kCARGeneralInfo);
        return ECTestCustomerDetail::openDetail(nav(), wid, 2, [&](ECMyCustomerDetailViewController *) {
            return m_gateway->count(kCARGeneralInfo) > before;
        });
    }

    // Gives the first cell of the type among those on screen, or nullptr when there is none; a
    // cell scrolled out of view is not found.
    template<class Cell>
    static Cell *visibleCell(QNTableView *table)
    {
        for (QNTableViewCell *cell : table->visibleCells()) {
            if (auto *typed = qobject_cast<Cell *>(cell))
                return typed;
        }
        return nullptr;
    }

    // Waits until a page of the wanted class is on top, visible and no longer moving, because a
    // tap sent during the transition could miss. `from` is the page that was left and is not
    // accepted as the result; nullptr accepts any page of the class.
    template<class Page>
    Page *pushedPage(QWidget *from)
    {
        Page *page = nullptr;
        const bool shown = QNTestRunner::waitFor([&] {
            page = qobject_cast<Page *>(nav()->topViewController());
            return page && page != from && page->isVisible() && !nav()->viewTransitionInProgress()
                && !nav()->isTransitionRunning();
        });
        return shown ? page : nullptr;
    }

    // The page named by its class pushed through the jump table with `params`, once shown.
    template<class Page>
    Page *jumpTo(const QVariantMap &params)
    {
        // The class name is read from the page's own meta object, so it cannot drift from the type
        // that is returned. The pointer is handed on only once pushedPage sees a page of that
        // class settled on top.
        auto *page = qobject_cast<Page *>(QNJumpVCViewModel::viewController(
            nav()->topViewController(), QString::fromLatin1(Page::staticMetaObject.className()), false, params));
        return page && pushedPage<Page>(nullptr) ? page : nullptr;
    }

    // The account item captioned `lable` tapped on the detail of `wid`; the page it opened.
    template<class Page>
    Page *openFromAccountItem(qint64 wid, const QString &lable)
    {
        ECMyCustomerDetailViewController *detail = openDetail(wid);
        if (!detail)
            return nullptr;
        auto *account = visibleCell<ECCustomerDetailAccoutManageCell>(detail->tableView());
        if (!account)
            return nullptr;
        // Items are found by caption, which sits in detailLabel (titleLabel holds the figure),
        // because their number and order depend on the customer. A caption that is not there gives
        // nullptr, as does a failed tap.
        for (ECCustomerDetailAccoutManageItem *item : account->itemViews()) {
            if (item->detailLabel()->text() == lable) {
                if (!QNTestInput::tap(item))
                    return nullptr;
                return pushedPage<Page>(detail);
            }
        }
        return nullptr;
    }

    // A paged list's first load answered and applied.
    [[nodiscard]] static bool loaded(QNBaseGeneralTableController *list)
    {
        // No running transfer and an idle refresh header are also true of a list that has not
        // begun to load, so they are not enough on their own; the source of the empty state has to
        // be set as well. Transfers of other pages count too.
        return QNTestRunner::waitFor([list] {
            return QNTestTransfers::running() == 0 && !list->tableView()->refreshHeader()->isRefreshing()
                && list->tableView()->emptyDataSetSource() != nullptr;
        });
    }

    // Pulls the list up until it holds `rows` rows (or sections, with `sections`).
    [[nodiscard]] static bool pullUpTo(QNTableView *table, int rows, bool sections = false)
    {
        // The performance page holds its promoters as sections, which have no rows while folded,
        // so there the sections have to be counted.
        auto count = [&] { return sections ? table->numberOfSections() : table->numberOfRowsInSection(0); };
        // At most 20 pulls with up to a second each. A pull that brings nothing is not a failure
        // yet, hence the ignored result; the next round simply pulls again.
        for (int i = 0; i < 20 && count() < rows; ++i) {
            if (!QNTestInput::scroll(table, QPoint(0, -2400)))
                return false;
            (void)QNTestRunner::waitFor([&] { return count() >= rows; }, 1000);
        }
        // The count must be met exactly and with no transfer left: a list that loads past its
        // total fails here, though it would satisfy the loop above.
        return QNTestRunner::waitFor([&] { return count() == rows && QNTestTransfers::running() == 0; });
    }

    // With `details` the figures are read, without it their captions, both in the order of the
    // panel's items.
    static QStringList headerTexts(ECAccountDetailsViewController *page, bool details)
    {
        QStringList texts;
        for (ECAccountDetailsHeaderItemView *item : page->headerView()->itemViews())
            texts << (details ? item->detailLabel()->text() : item->titleLabel()->text());
        return texts;
    }

    // Found by its object name. The view can exist and be hidden, or be missing altogether, so
    // finding it does not yet mean that the empty state is shown.
    static QWidget *emptyView(QNTableView *table) { return table->findChild<QWidget *>(QStringLiteral("emptyDataSetView")); }

    // Swipes up on a row until the page no longer scrolls itself, which canScroll() tells by
    // turning false. It needs a normal cell on screen to swipe on and returns false without one.
    [[nodiscard]] bool dock(ECMyCustomerDetailViewController *page)
    {
        auto *row = visibleCell<ECCustomerDetailNormalCell>(page->tableView());
        if (!row || !QNTestInput::swipe(row, QPoint(0, -500)))
            return false;
        return QNTestRunner::waitFor([page] { return !page->canScroll(); });
    }

    // The item's rectangle is in the bar's own coordinates, which is what the tap takes. The wait
    // covers both the index and the visibility of the tab's list, since the tests read cells right
    // afterwards.
    [[nodiscard]] static bool tapMenu(QNBasePageController *page, int index)
    {
        QNPageMenuView *bar = page->menuView();
        if (!bar || !QNTestInput::tap(bar, bar->itemRect(index).center().toPoint()))
            return false;
        return QNTestRunner::waitFor([page, index] {
            return page->selectedIndex() == index && page->subControllers().at(index)->isVisible();
        });
    }

private slots:
    // The stage has to be up before its gateway can be taken, and the module has to be registered
    // before a test opens one of its pages. If a check here fails, QTest runs none of the tests.
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        CTMediatorFallbackPage::install();
        VAVIrezorir_CustomerModule::registerModule();
    }
    // Brings back everything the tests change: the stage, toasts, sandbox data, session, store,
    // currency and the signed-in user. The order in which the tests run therefore does not matter.
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        m_gateway->service<SandboxCustomerDetail>().reset();
        // pointsChangedElsewhereLeadTheLedger adds a record through this hook. If it stayed, the
        // other points tests would read 80 and 410 where they expect 50 and 380.
        m_gateway->service<SandboxCustomerAccounts>().setPointRecords({});
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QStringLiteral("10006");
        m_gateway->setSession(session);
        ECTestStore::actAsStoreOf(QStringLiteral("7001"));
        ECCurrencySetting::sharedmanager().resetForTesting();
        signInAs("70001");
        // A request still under way from the reset would add to the counts, and tests that expect
        // an exact number, such as one request per ledger, would fail now and then.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }
    // QTest calls this after a failed test too, so gateway behaviours and the currency do not leak
    // into the next one.
    void cleanup()
    {
        m_gateway->clearBehaviours();
        ECCurrencySetting::sharedmanager().resetForTesting();
    }

    // The detail is opened while the store picker holds a store in Hong Kong dollars; the picker
    // then moves to a store in US dollars. The records opened from that detail keep the currency
    // of the store the detail was opened for.
    void recordsKeepTheCurrencyOfTheStoreTheyWereOpenedFor_data()
    {
        // The text picks the branch in the test. Whatever is neither "ledger" nor "coupons" goes
        // to the transactions.
        QTest::addColumn<QString>("record");
        QTest::newRow("promoter ledger") << "ledger";
        QTest::newRow("coupons") << "coupons";
        QTest::newRow("transactions") << "transactions";
    }
    void recordsKeepTheCurrencyOfTheStoreTheyWereOpenedFor()
    {
        QFETCH(QString, record);
        ECCurrencySetting &currency = ECCurrencySetting::sharedmanager();
        // Sign and name are both set because the pages use different ones: the ledger and the
        // transactions write HK$ before an amount, the coupons write 港元 after it.
        currency.setCurrencySign(QStringLiteral("HK$"));
        currency.setCurrencyName(QStringLiteral("港元"));
        ECMyCustomerDetailViewController *detail = openDetail(1001);
        QVERIFY(detail);
        // The change comes after the detail is open and before a record is opened from it. A
        // record page that read the shared setting on opening would show $ or 美元 and fail below.
        currency.setCurrencySign(QStringLiteral("$"));
        currency.setCurrencyName(QStringLiteral("美元"));
        // openFromAccountItem cannot be used here: it opens the detail itself and leaves no room
        // for the change of currency between the two steps.
        auto tapItem = [detail](const QString &lable) {
            auto *account = visibleCell<ECCustomerDetailAccoutManageCell>(detail->tableView());
            if (!account)
                return false;
            for (ECCustomerDetailAccoutManageItem *item : account->itemViews())
                if (item->detailLabel()->text() == lable)
                    return QNTestInput::tap(item);
            return false;
        };
        if (record == QLatin1String("ledger")) {
            QVERIFY(tapItem(QStringLiteral("待结算金额")));
            auto *page = pushedPage<ECAccountDetailsViewController>(detail);
            QVERIFY(page);
            QVERIFY(loaded(page));
            QTRY_VERIFY(page->headerView()->isVisible());
            QCOMPARE(headerTexts(page, true), QStringList({"HK$88.50", "HK$12.00", "HK$300.00"}));
            QVERIFY(page->cellAt(0));
            QCOMPARE(page->cellAt(0)->moneyLabel()->text(), QStringLiteral("HK$12.50"));
        } else if (record == QLatin1String("coupons")) {
            QVERIFY(tapItem(QStringLiteral("优惠券")));
            auto *page = pushedPage<ECMyCustomerCouponsDetailViewController>(detail);
            QVERIFY(page);
            auto *list = qobject_cast<ECMyCustomerCouponsDetailListViewController *>(page->subControllers().at(0));
            QVERIFY(list && list->isVisible());
            QVERIFY(loaded(list));
            QVERIFY(list->cellAt(0));
            QCOMPARE(list->cellAt(0)->disCountText().string, QStringLiteral("10 港元"));
        } else {
            // The transactions are not among the account items; they open from the header of the
            // detail's third section.
            QVERIFY(QNTestInput::tap(detail->tableView()->headerViewForSection(2)));
            auto *page = pushedPage<ECTransactionDetailsViewController>(detail);
            QVERIFY(page);
            QVERIFY(loaded(page->goodsListVC()));
            QVERIFY(page->goodsListVC()->cellAt(0));
            QCOMPARE(page->goodsListVC()->cellAt(0)->moneyLabel()->text(), QStringLiteral("实付:HK$1999"));
        }
    }

    void accountItemsOpenTheirLedgers_data()
    {
        // The expected titles, amounts and notes cover only the first rows of a ledger, between
        // three and five of the ten loaded. The three lists of one row must be equally long, as
        // the test walks them by one index.
        QTest::addColumn<QString>("lable");
        QTest::addColumn<quint64>("cellStyle");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("figureTitles");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<int>("headerHeight");
        QTest::addColumn<double>("rowHeight");
        QTest::addColumn<QStringList>("rowTitles");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("stored value") << "储值余额" << quint64(0) << "储值账户明细"
                                      << QStringList{"账户余额", "充值金额", "累计余额", "充值次数"}
                                      << QStringList{"0.00", "1200.00", "1200.00", "6"} << 96 << 97.0
                                      << QStringList{"门店充值", "线上消费", "后台调整"}
                                      << QStringList{"+￥100.00", "-￥20.50", "+￥0.00"}
                                      << QStringList{"备注：第1笔储值变动", "备注：第2笔储值变动", "备注：第3笔储值变动"};
        // The last two records have kinds outside 1 to 3 and fall back to the plain order caption.
        // Three figures need two lines, so the header is 96 high like that of the stored value
        // with its four.
        QTest::newRow("promoter account")
            << "待结算金额" << quint64(1) << "荐友账户明细" << QStringList{"待结算", "未入账", "已结算"}
            << QStringList{"￥88.50", "￥12.00", "￥300.00"} << 96 << 73.5
            << QStringList{"订单号：2026121800100000", "线上分账订单号：2026121800100001", "结算单号：2026121800100002",
                           "订单号：2026121800100003", "订单号：2026121800100004"}
            << QStringList{"￥12.50", "￥3.00", "￥88.50", "￥0.80", "￥12.50"}
            << QStringList{"待结算", "已结算", "未入账", "待结算", "已结算"};
        // Two figures fit on one line, so the header is 63, which is 33 less than with two lines.
        // Whole points show neither decimals nor a currency sign.
        QTest::newRow("points") << "积分" << quint64(2) << "积分明细" << QStringList{"当前积分", "累计积分"}
                                << QStringList{"50", "380"} << 63 << 97.0
                                << QStringList{"消费送积分", "积分抵扣", "签到", "后台调整"}
                                << QStringList{"+10", "-5", "+2", "+0"}
                                << QStringList{"第1笔积分变动", "第2笔积分变动", "第3笔积分变动", "第4笔积分变动"};
    }
    void accountItemsOpenTheirLedgers()
    {
        QFETCH(QString, lable);
        QFETCH(quint64, cellStyle);
        QFETCH(QString, title);
        QFETCH(QStringList, figureTitles);
        QFETCH(QStringList, figures);
        QFETCH(int, headerHeight);
        QFETCH(double, rowHeight);
        QFETCH(QStringList, rowTitles);
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, notes);
        auto *page = openFromAccountItem<ECAccountDetailsViewController>(1001, lable);
        QVERIFY(page);
        QCOMPARE(page->cellStyle(), cellStyle);
        QCOMPARE(page->queryWid(), qint64(1001));
        QCOMPARE(page->windowTitle(), title);
        QVERIFY(loaded(page));
        QNTableView *table = page->tableView();
        QTRY_VERIFY(page->headerView()->isVisible());
        QCOMPARE(headerTexts(page, false), figureTitles);
        QCOMPARE(headerTexts(page, true), figures);
        QCOMPARE(page->headerView()->height(), headerHeight);
        // The panel is its lines and the gaps around them: 15 + 18 + 15 = 48 for one line, 15 + 18
        // + 15 + 18 + 15 = 81 for two. The header is 15 higher than that.
        QCOMPARE(page->headerView()->bgView()->height(), headerHeight - 15);
        QCOMPARE(table->numberOfRowsInSection(0), 10);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), rowHeight);
        for (int i = 0; i < rowTitles.size(); ++i) {
            ECAccountDetailCell *cell = page->cellAt(i);
            QVERIFY2(cell && cell->isVisible(), qPrintable(QString::number(i)));
            QCOMPARE(cell->titleLabel()->text(), rowTitles.at(i));
            QCOMPARE(cell->moneyLabel()->text(), amounts.at(i));
            QCOMPARE(cell->noteLabel()->text(), notes.at(i));
            QCOMPARE(cell->moneyLabel()->textFormat(), Qt::PlainText);
        }
        // Stamps in milliseconds (stored value, promoter) and seconds (points) alike.
        const qint64 firstStamp = cellStyle == 2 ? 1765000000 : 1765000000000;
        QCOMPARE(page->cellAt(0)->timeLabel()->text(), carTime(firstStamp));
        // The promoter ledger is left out because its amounts carry no plus or minus for a gain or
        // a loss. In the other two the first record is a gain and the second a loss.
        if (cellStyle != 1) {
            // A gain in black, a loss in red.
            QCOMPARE(carTextColour(page->cellAt(0)->moneyLabel()), QColor(0, 0, 0));
            QCOMPARE(carTextColour(page->cellAt(1)->moneyLabel()), QColor(0xFF, 0x50, 0x50));
        }
        // pathForStyle gives the path without its prefix, for example
        // ec/guideCustomer/queryCustomerPointList, while the gateway files requests under the full
        // one.
        const QString route = ECAccountDetailsViewModel::pathForStyle(cellStyle).prepend("/zodud/");
        QCOMPARE(m_gateway->lastParam(route).value("queryWid").toInteger(), 1001);
        QCOMPARE(m_gateway->lastParam(route).value("pageIndex").toInteger(), 1);
        // The list's own start and the page's first load are one request.
        QCOMPARE(m_gateway->count(route), 1);
    }

    // The sandbox customer has 13 point records: the first page brings 10 and the second the
    // remaining 3. At that total the footer must say that there is no more.
    void ledgerPagesToItsTotal()
    {
        auto *page = openFromAccountItem<ECAccountDetailsViewController>(1001, QStringLiteral("积分"));
        QVERIFY(page);
        QVERIFY(loaded(page));
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfRowsInSection(0), 10);
        QVERIFY(pullUpTo(table, 13));
        QCOMPARE(m_gateway->lastParam(kCARPoints).value("pageIndex").toInteger(), 2);
        QCOMPARE(m_gateway->lastParam(kCARPoints).value("pageSize").toInteger(), 10);
        // The footer may change its state a little after the rows are in, so this waits where a
        // plain comparison could come too early.
        QTRY_COMPARE(table->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);
        // Figures come with every page.
        QCOMPARE(headerTexts(page, true), QStringList({"50", "380"}));
    }

    void pointsChangedElsewhereLeadTheLedger()
    {
        // Set before the ledger is opened, because the page loads as it opens. The hook answers
        // for customer 1001 alone and gives an empty list to others.
        m_gateway->service<SandboxCustomerAccounts>().setPointRecords([](qint64 wid) {
            return wid == 1001 ? QJsonArray{QJsonObject{{"changeValue", 30}, {"bizChannel", "商家修改"},
                                                        {"changeReason", "导购-商家修改"}, {"changeTime", 1766000000}}}
                               : QJsonArray();
        });
        auto *page = openFromAccountItem<ECAccountDetailsViewController>(1001, QStringLiteral("积分"));
        QVERIFY(page);
        QVERIFY(loaded(page));
        // The 30 added points raise both figures, 50 to 80 and 380 to 410. The new record has the
        // later time stamp, 1766000000 against 1765000000, and so comes first.
        QTRY_COMPARE(headerTexts(page, true), QStringList({"80", "410"}));
        QCOMPARE(page->cellAt(0)->moneyLabel()->text(), QStringLiteral("+30"));
        QCOMPARE(page->cellAt(0)->titleLabel()->text(), QStringLiteral("商家修改"));
    }

    // Customer 1002 has no records. The number of zeros shows that the panel keeps all its
    // captions, four for the stored value and two for the points.
    void customerWithoutRecordsShowsTheEmptyState_data()
    {
        QTest::addColumn<QString>("lable");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("stored value") << "储值余额" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("points") << "积分" << QStringList{"0", "0"};
    }
    void customerWithoutRecordsShowsTheEmptyState()
    {
        QFETCH(QString, lable);
        QFETCH(QStringList, figures);
        auto *page = openFromAccountItem<ECAccountDetailsViewController>(1002, lable);
        QVERIFY(page);
        QVERIFY(loaded(page));
        QTRY_VERIFY(page->headerView()->isVisible());
        // Figures the server leaves out show "0".
        QCOMPARE(headerTexts(page, true), figures);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 0);
        QWidget *empty = emptyView(page->tableView());
        QTRY_VERIFY(empty && empty->isVisible());
        bool said = false;
        // The text is looked for in all labels of the empty view, so the test does not depend on
        // which of them carries it.
        for (QLabel *label : empty->findChildren<QLabel *>())
            said = said || label->text() == QStringLiteral("暂无数据");
        QVERIFY(said);
    }

    void malformedAnswerShowsAMessageAndKeepsTheLedger()
    {
        auto *page = openFromAccountItem<ECAccountDetailsViewController>(1001, QStringLiteral("积分"));
        QVERIFY(page);
        QVERIFY(loaded(page));
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 10);
        // The answer reports success by its errcode, but the list is a string. The error therefore
        // has to be noticed while the data is read, not from the code.
        m_gateway->setFixture(kCARPoints, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"pointRecodeResultList", "不是列表"}}}});
        // Counted before the swipe, so that the wait below sees the refresh itself. Without it the
        // old rows could be checked before the bad answer had come, and the test would pass for
        // nothing.
        const int before = m_gateway->count(kCARPoints);
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 300));
        QTRY_VERIFY(m_gateway->count(kCARPoints) > before);
        QVERIFY(QNTestToast::appears(QStringLiteral("数据异常，请稍后重试")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 10);
        QCOMPARE(headerTexts(page, true), QStringList({"50", "380"}));
        // The fixture replaces the sandbox's answer for this path, so it is taken away again for
        // the tests that read real point records.
        m_gateway->clearFixtures();
    }

    void couponsTabsSwitch()
    {
        auto *page = openFromAccountItem<ECMyCustomerCouponsDetailViewController>(1001, QStringLiteral("优惠券"));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("优惠券"));
        QCOMPARE(page->titles(), QStringList({"未使用", "已使用", "已过期"}));
        // What differs between the tabs: the status sent is the index plus one, and only unused
        // coupons are drawn in the theme colour. The rows expected are the same for all three.
        struct Tab
        {
            int index;
            qint64 status;
            QColor colour;
            QString placeholder;
        };
        const QColor grey(0xA5, 0xA5, 0xAD);
        for (const Tab &tab : {Tab{0, 1, QNStyleKit::theme("kMain_one"), "ECSendCoupons_coupons"},
                               Tab{1, 2, grey, "ECSendCoupons_coupons_failure"},
                               Tab{2, 3, grey, "ECSendCoupons_coupons_failure"}}) {
            // The first tab is already shown when the page opens; tapping it would prove nothing.
            if (tab.index > 0)
                QVERIFY(tapMenu(page, tab.index));
            auto *list = qobject_cast<ECMyCustomerCouponsDetailListViewController *>(page->subControllers().at(tab.index));
            QVERIFY(list && list->isVisible());
            QVERIFY(loaded(list));
            QCOMPARE(list->queryWid(), qint64(1001));
            // lastParam holds only the latest request, so it is read right after this tab's list
            // has loaded and before another tab is tapped.
            QCOMPARE(m_gateway->lastParam(kCARCards).value("status").toInteger(), tab.status);
            QCOMPARE(list->tableView()->numberOfRowsInSection(0), 10);
            QCOMPARE(list->tableView()->rectForRowAtIndexPath({0, 0}).height(), 92.0);
            ECMyCustomerCouponsDetailCell *cash = list->cellAt(0);
            ECMyCustomerCouponsDetailCell *discount = list->cellAt(1);
            ECMyCustomerCouponsDetailCell *picture = list->cellAt(2);
            QVERIFY(cash && discount && picture);
            QCOMPARE(cash->titleLabel()->text(), QStringLiteral("满减券1"));
            QCOMPARE(cash->timeLabel()->text(), QStringLiteral("2026.01.01-2026.12.31"));
            QCOMPARE(cash->disCountText().string, QStringLiteral("10 元"));
            QCOMPARE(cash->disCountText().colorAt(0), std::optional<QColor>(tab.colour));
            QCOMPARE(discount->disCountText().string, QStringLiteral("8.5 折"));
            QCOMPARE(list->cellAt(3)->disCountText().string, QStringLiteral("10.5 元"));
            // The picture that does not load leaves the tab's placeholder.
            QCOMPARE(picture->disCountText().string, QString());
            QVERIFY(picture->disCountImageView()->isVisible());
            // The placeholder may be set only after the picture has failed to load, so the test
            // waits for it.
            QTRY_VERIFY(!picture->disCountImageView()->pixmap().isNull());
        }
        // The first tab kept its rows while the others were shown.
        QVERIFY(tapMenu(page, 0));
        QCOMPARE(qobject_cast<QNBaseGeneralTableController *>(page->subControllers().at(0))->tableView()->numberOfRowsInSection(0), 10);
        // One request per tab. Going back to the first one shows the rows it already had and must
        // not ask again.
        QCOMPARE(m_gateway->count(kCARCards), 3);
    }

    void couponsOfACustomerWithoutAny()
    {
        auto *page = openFromAccountItem<ECMyCustomerCouponsDetailViewController>(1002, QStringLiteral("优惠券"));
        QVERIFY(page);
        auto *list = qobject_cast<QNBaseGeneralTableController *>(page->subControllers().at(0));
        QVERIFY(loaded(list));
        QTRY_VERIFY(emptyView(list->tableView())->isVisible());
    }

    void transactionsShowTheNoticeUntilTheUserClosesIt()
    {
        // Opens the page the way a user does, through a new detail each time. The return type is
        // spelled out because nullptr and the page pointer would otherwise be deduced as different
        // types.
        auto open = [this]() -> ECTransactionDetailsViewController * {
            ECMyCustomerDetailViewController *detail = openDetail(1001);
            if (!detail || !QNTestInput::tap(detail->tableView()->headerViewForSection(2)))
                return nullptr;
            return pushedPage<ECTransactionDetailsViewController>(detail);
        };
        // The list lies inside other widgets, so its top is mapped to the page. That makes it
        // comparable with the notice: 44 without one, 44 + 30 = 74 below it.
        auto listTop = [](ECTransactionDetailsViewController *page) {
            return page->goodsListVC()->mapTo(page, QPoint(0, 0)).y();
        };
        ECTransactionDetailsViewController *page = open();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("交易明细"));
        QCOMPARE(page->queryWid(), qint64(1001));
        ECTransactionDetailsNearOneTips *tips = page->nearOneTips();
        QVERIFY(tips && tips->isVisible());
        // The notice lies directly under the tab bar, which ends at 44, and runs over the full
        // width of the page.
        QCOMPARE(tips->geometry(), QRect(0, 44, page->width(), 30));
        QTRY_COMPARE(listTop(page), 74);
        QVERIFY(loaded(page->goodsListVC()));
        ECTransactionDetailsCell *row = page->goodsListVC()->cellAt(0);
        QVERIFY(row);
        QCOMPARE(row->moneyLabel()->text(), QStringLiteral("实付:￥1999"));
        QCOMPARE(row->orderNOLabel()->text(), QStringLiteral("交易单号：2026121800200000"));
        QCOMPARE(row->typeOrFromLabel()->text(), QStringLiteral("来源：小程序"));
        QCOMPARE(row->timeLabel()->text(), QStringLiteral("交易时间:") + carTime(1765000000000));
        QCOMPARE(page->goodsListVC()->tableView()->rectForRowAtIndexPath({0, 0}).height(), 98.0);

        // From here on `tips` must not be used: the page gives up its notice and nearOneTips()
        // turns null.
        QN_TAP(tips->closeButton());
        QTRY_VERIFY(!page->nearOneTips());
        QTRY_COMPARE(listTop(page), 44);
        // The list kept its rows.
        QCOMPARE(page->goodsListVC()->tableView()->numberOfRowsInSection(0), 10);

        // The consume orders come from their own request.
        const int goodsLoads = m_gateway->count(kCARGoods);
        QVERIFY(tapMenu(page, 1));
        QVERIFY(loaded(page->consumptionListVC()));
        QCOMPARE(page->consumptionListVC()->cellAt(0)->typeOrFromLabel()->text(), QStringLiteral("交易类型：储值消费"));
        // Consume orders carry their time in seconds and goods orders in milliseconds; both must
        // come out as the same date.
        QCOMPARE(page->consumptionListVC()->cellAt(0)->timeLabel()->text(), QStringLiteral("交易时间:") + carTime(1765000000));
        QCOMPARE(m_gateway->count(kCARGoods), goodsLoads);
        QVERIFY(QNTestTransfers::running() == 0 && m_gateway->count(kCARConsume) >= 1);

        // The same user again: no notice; another user: the notice.
        QN_TAP(QNNavigationViewController::leftBarButtonItem(page)->customView());
        QTRY_VERIFY(!nav()->isTransitionRunning() && nav()->topViewController() != page);
        // The back button leads only to the detail. Going on to the root lets open() start from
        // the same place as the first time.
        nav()->popToRootViewControllerAnimated(false);
        page = open();
        QVERIFY(page);
        QVERIFY(!page->nearOneTips());
        QTRY_COMPARE(listTop(page), 44);
        nav()->popToRootViewControllerAnimated(false);
        // Only the stored user changes, and nothing else is reset. That the notice is back shows
        // its closing is remembered per user and not for the device.
        signInAs("70002");
        page = open();
        QVERIFY(page);
        QVERIFY(page->nearOneTips() && page->nearOneTips()->isVisible());
    }

    void transactionsPageToTheirTotal()
    {
        // Opened through the jump table with only a queryWid, so this test does not depend on the
        // detail page.
        auto *page = jumpTo<ECTransactionDetailsViewController>({{QStringLiteral("queryWid"), 1001}});
        QVERIFY(page);
        QVERIFY(loaded(page->goodsListVC()));
        QVERIFY(pullUpTo(page->goodsListVC()->tableView(), 13));
        QCOMPARE(m_gateway->lastParam(kCARGoods).value("pageIndex").toInteger(), 2);
        QTRY_COMPARE(page->goodsListVC()->tableView()->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);
    }

    // Goes from the detail's distribution tab to the promoter list. A section is a promoter: its
    // header is always shown, and its single row of figures only while the section is unfolded.
    void performanceFoldsAndPages()
    {
        ECMyCustomerDetailViewController *detail = openDetail(1001);
        QVERIFY(detail);
        QVERIFY(dock(detail));
        // The tab is looked up by its caption, as its position depends on which tabs the detail
        // has; indexOf gives -1 when it is missing.
        const int index = int(detail->titleArr().indexOf(QStringLiteral("分销信息")));
        QVERIFY(index >= 0);
        QNPageMenuView *bar = detail->titleView();
        QN_TAP(bar, bar->itemRect(index).center().toPoint());
        QTRY_VERIFY(detail->currentTabIndex() == index && detail->contentVCs().at(index)->isVisible());
        auto *tab = qobject_cast<ECCustomerDetailChildViewController *>(detail->contentVCs().at(index));
        QVERIFY(tab);
        QTRY_VERIFY(tab->tableView()->headerViewForSection(0));
        QN_TAP(tab->tableView()->headerViewForSection(0));
        auto *page = pushedPage<ECSprovinDetailViewController>(detail);
        QVERIFY(page);
        QCOMPARE(page->queryWid(), qint64(1001));
        QVERIFY(loaded(page));
        QNTableView *table = page->tableView();
        // The subtitle gives the total the server reports, 13, though only the first page of 10
        // promoters has been loaded.
        QTRY_COMPARE(page->navTitleView()->subTitle(), QStringLiteral("邀请荐友总数：13"));
        QCOMPARE(page->navTitleView()->title(), QStringLiteral("荐友业绩明细"));
        QCOMPARE(table->numberOfSections(), 10);
        for (int s = 0; s < 10; ++s)
            QCOMPARE(table->numberOfRowsInSection(s), 0);
        // Folded sections are no empty list.
        QVERIFY(!emptyView(table)->isVisible() || emptyView(table)->findChildren<QLabel *>().first()->pixmap().isNull());
        ECSprovinDetailHeaderView *first = page->headerAt(0);
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->nameLabel()->text(), QStringLiteral("荐友1"));
        QCOMPARE(first->phoneLabel()->text(), QStringLiteral("13900002001"));
        QCOMPARE(first->moneyLabel()->text(), QStringLiteral("12.50"));
        QCOMPARE(first->arrowImageName(), QStringLiteral("ECC_Filiter_More_down"));
        // A promoter without name or phone shows empty labels.
        QCOMPARE(page->headerAt(2)->nameLabel()->text(), QString());
        QCOMPARE(page->headerAt(2)->phoneLabel()->text(), QString());

        QN_TAP(first);
        // Unfolding adds one row to the tapped section only; the next one must stay at zero.
        QTRY_COMPARE(table->numberOfRowsInSection(0), 1);
        QCOMPARE(table->numberOfRowsInSection(1), 0);
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 120.0);
        ECSprovinDetailCell *cell = page->cellAt(0);
        QVERIFY(cell && cell->isVisible());
        QCOMPARE(cell->integralLabel()->text(), QStringLiteral("贡献积分：8"));
        QCOMPARE(cell->balanceLabel()->text(), QStringLiteral("贡献余额：100.00"));
        QCOMPARE(cell->payVisitorsLabel()->text(), QStringLiteral("支付访客量：1"));
        QCOMPARE(cell->payAmountLabel()->text(), QStringLiteral("支付单量：1"));
        QCOMPARE(cell->receivableAmountLabel()->text(), QStringLiteral("应收金额：199.90"));
        QCOMPARE(cell->orderPriceLabel()->text(), QStringLiteral("订单均价：66.63"));
        QCOMPARE(cell->activistAmountLabel()->text(), QStringLiteral("售后金额：10.00"));
        QCOMPARE(cell->rightsOrdersLabel()->text(), QStringLiteral("售后单量：0"));
        // The header is asked for again and not taken from `first`, since the table may have put
        // another view in its place when the section unfolded.
        QCOMPARE(page->headerAt(0)->arrowImageName(), QStringLiteral("ECC_Filiter_More_up"));
        QN_TAP(page->headerAt(0));
        QTRY_COMPARE(table->numberOfRowsInSection(0), 0);

        // Counted in sections, because all are folded again by now and have no rows: 10 from the
        // first page and 3 from the second.
        QVERIFY(pullUpTo(table, 13, true));
        QCOMPARE(m_gateway->lastParam(kCARAchievements).value("pageIndex").toInteger(), 2);
        QTRY_COMPARE(table->refreshFooter()->state(), QNRefreshFooter::State::NoMoreData);
    }

    void performanceOfACustomerWithoutPromoters()
    {
        // The unknown key must do no harm: the page still opens and still gets its queryWid.
        auto *page = jumpTo<ECSprovinDetailViewController>({{QStringLiteral("queryWid"), 1002}, {QStringLiteral("unknownKey"), 5}});
        QVERIFY(page);
        QVERIFY(loaded(page));
        QCOMPARE(page->queryWid(), qint64(1002));
        QTRY_VERIFY(emptyView(page->tableView())->isVisible());
        QCOMPARE(page->noDataShowDetailContent(), QStringLiteral("暂无数据"));
        // The total is written as 0 and not left out when the customer has invited nobody.
        QCOMPARE(page->navTitleView()->subTitle(), QStringLiteral("邀请荐友总数：0"));
    }
};

QN_TEST_MAIN(tst_ECCustomerAccountRecords)
#include "tst_ECCustomerAccountRecords.moc"
