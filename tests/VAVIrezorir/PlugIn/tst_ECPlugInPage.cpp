// The plug-in page against the sandbox: the first visit without a plug-in store (no counters,
// taps refused), the counters once the store is known, the sections by rights, the counts
// (missing counts are 0, later answers replace them in place, a shipped order counted out) and
// the entries the rights allow.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECPlugInViewController.h"
#include "ECPlugInViewModel.h"
#include "ECPluginCell.h"
#include "ECPluginInitialize.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestTransfers.h"
#include "QNTestTable.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "SandboxOrderShipping.h"
#include "SandboxOrders.h"
#include "VAVIrezorirModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMargins>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {
// Requests are counted, held and answered per path, so these constants must match what the page
// asks for; a mismatch would leave the counts at 0 and the waits running out.
const QString kPipCountsPath = QStringLiteral("/zodud/ec/basicMsg/needDisposeOrderCount");
const QString kPipStorePath = QStringLiteral("/zodud/ec/basicMsg/pluginStoreInfo");
constexpr int kPipWaitMs = QNTestRunner::kPatienceMs;

// Keeps the rows' order, so comparing the result checks both which rows are there and how they are
// sorted.
QStringList pipTitles(const QList<ECPlugInRowPtr> &rows)
{
    QStringList titles;
    for (const ECPlugInRowPtr &row : rows)
        titles << row->titleName;
    return titles;
}

// The code may be empty or hold several codes separated by semicolons. Icon and target page are
// fixed fillers, because the case using these entries compares titles only.
QNBaseWorkbenchModel pipEntry(const QString &code, const QString &title)
{
    QNBaseWorkbenchModel entry;
    entry.jurisdictionCode = code;
    entry.titleName = title;
    entry.iconName = QStringLiteral("ec_workbench_order");
    entry.jumpVCName = QStringLiteral("SomePage");
    return entry;
}
} // namespace

// Qt Test runs the slots in the order they are declared, and the plug-in store id is static state
// that outlives a page. The first visit therefore has to stay the first case, while later cases
// that need an unknown store call storeChosen() themselves.
class tst_ECPlugInPage : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *gateway() const { return m_stage.gateway(); }
    // Writes the semicolon-separated right codes under the persisted key. The cases call it before
    // they push the page, so the page finds the rights from its first load on.
    static void setRights(const QString &rights)
    {
        QNUserDefaults::setEncryptStr(rights, QString::fromLatin1(AMJurisdictionKeys));
    }

private slots:
    // The stage has to start before the businesses are registered, since the gateway they are
    // registered on belongs to it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        PZAnimationClock::setInstant(true);
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        VAVIrezorirModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Qt Test calls this before each test function and again before each data row, so every row
    // begins on a reset stage.
    void init() { QVERIFY(m_stage.reset()); }

    // First, while no plug-in store is known: the store is asked for, no counters, taps refused;
    // the next appearance shows the counters.
    void firstVisitWithoutStore()
    {
        setRights(QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.rights#all"));
        auto *page = m_stage.push(new ECPlugInViewController);
        // Nothing in this case switches the plug-in mode on by hand; pushing the page must have
        // done it.
        QVERIFY(ECPluginInitialize::isPlugIn());
        QCOMPARE(page->windowTitle(), QStringLiteral("微商城"));
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kPipStorePath), 1, kPipWaitMs);
        QCOMPARE(page->viewModel()->sections().size(), 1);
        QCOMPARE(gateway()->count(kPipCountsPath), 0);
        // The id is known only after the store answer has arrived. Reloading before that would
        // still be a visit without a store and would bring no counters.
        QTRY_COMPARE_WITH_TIMEOUT(ECPluginInitialize::workbenchId(), QStringLiteral("7101"), kPipWaitMs);
        page->reloadTableView();
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->sections().size(), 2, kPipWaitMs);
        QCOMPARE(pipTitles(page->viewModel()->sections().first()), (QStringList{"待发货订单", "待处理售后"}));
        // The plug-in store 7101 has no orders and no after-sale cases.
        QCOMPARE(page->viewModel()->sections().first().at(0)->subTitleStr, QStringLiteral("0"));
        QCOMPARE(page->viewModel()->sections().first().at(1)->subTitleStr, QStringLiteral("0"));
        // The cast gives null when the row has no cell or one of another class, hence the check
        // before use. The label is then polled, which gives the cell time to follow the model.
        auto *counter = qobject_cast<ECPluginCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(counter);
        QTRY_COMPARE_WITH_TIMEOUT(counter->subTitleLabel()->text(), QStringLiteral("0"), kPipWaitMs);
        // A later answer replaces the counts in the same two rows.
        gateway()->setFixture(kPipCountsPath, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                          {"data", QJsonObject{{"needDeliveryOrderCount", 11}}}});
        // The new answer carries only needDeliveryOrderCount, so the first row goes to 11 while
        // the second, whose figure is missing, reads 0. The section count must stay 2: the answer
        // updates rows and does not append another section.
        page->reloadTableView();
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->sections().first().at(0)->subTitleStr, QStringLiteral("11"), kPipWaitMs);
        QCOMPARE(page->viewModel()->sections().first().at(1)->subTitleStr, QStringLiteral("0"));
        QCOMPARE(page->viewModel()->sections().size(), 2);
    }

    // A tap while no plug-in store is known is refused with a toast a sixth of the window's
    // height below its centre; the rows' separators leave 15 on both sides.
    void aTapWithoutStoreIsRefusedBelowTheCentre()
    {
        setRights(QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all"));
        ECPluginInitialize::storeChosen(); // no plug-in store left from an earlier case
        // Holding the store answer keeps the id empty for as long as the tap needs. Otherwise 7101
        // could arrive first and the tap would no longer be refused.
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        gateway()->setBehaviour(kPipStorePath, hold);
        auto *page = m_stage.push(new ECPlugInViewController);
        // Waits until the request is really held, so the empty id checked next is that of a store
        // asked for but not yet answered.
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->heldCount(kPipStorePath), 1, kPipWaitMs);
        QVERIFY(ECPluginInitialize::workbenchId().isEmpty());
        auto *cell = qobject_cast<ECPluginCell *>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QCOMPARE(cell->separatorInset(), QMargins(15, 0, 15, 0));
        QN_TAP_ROW(page->tableView(), {0, 0});
        QVERIFY(QNTestToast::appears(QStringLiteral("门店信息获取失败")));
        // Dividing by 6.0 keeps the fraction for the rounding: a height of 670 gives 111.67 and so
        // 112, where integer division would give 111.
        QCOMPARE(QNSVP::currentOffsetY(), int(std::lround(QNSVP::hud()->height() / 6.0)));
        QVERIFY(QNSVP::touchesPassThrough());
        QCOMPARE(m_stage.navigation()->topViewController(), page);
        // The behaviour is cleared before the held answer is released, so later store requests are
        // answered normally. Waiting for the id lets the request finish inside this case instead
        // of reaching into the next one.
        gateway()->clearBehaviours();
        gateway()->release(kPipStorePath);
        QTRY_COMPARE_WITH_TIMEOUT(ECPluginInitialize::workbenchId(), QStringLiteral("7101"), kPipWaitMs);
    }

    // The refusals' sentences, as the page shows them.
    void refusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("refusal");
        // Both rows run without a store, so this one also fixes the order of the checks: a missing
        // permission code is reported ahead of the missing store.
        QTest::newRow("no permission code") << "" << "权限暂未开通";
        QTest::newRow("no plug-in store") << "zoDud#work.order" << "门店信息获取失败";
    }
    void refusals()
    {
        QFETCH(QString, code);
        QFETCH(QString, refusal);
        ECPluginInitialize::storeChosen(); // no plug-in store left from an earlier case
        // No page is pushed here to turn the plug-in mode on, so the case does it itself.
        ECPluginInitialize::setPlugInMode(true);
        QVERIFY(ECPluginInitialize::workbenchId().isEmpty());
        ECPlugInViewModel model;
        ECPlugInOrderCountModel row;
        row.jurisdictionCode = code;
        QString why;
        QVERIFY(!model.isCanJumpWithModel(row, &why));
        QCOMPARE(why, refusal);
    }

    // The counters are the plug-in store's orders and cases: one of its orders shipped, the next
    // appearance counts one fewer.
    // Counts the page cannot read (no record, figures of other kinds) are told, and the counts
    // shown stay; the kinds that keep the figures readable are shown.
    void unreadableCountsAreTold_data()
    {
        // The column holds an index into QNTestBadAnswers::kinds(), which the test looks up again;
        // both sides rely on that list keeping its order.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        using F = SandboxGateway::DataFault;
        const auto all = QNTestBadAnswers::kinds();
        for (int k = 0; k < all.size(); ++k) {
            const F fault = all.at(k).fault;
            // For these four faults the figures can still be read, so the expected message is
            // empty, which the test takes as "no failure toast". The other faults expect the
            // sentence that toldFor gives for them.
            const bool read = fault == F::HugeRows || fault == F::InvalidUtf8 || fault == F::HtmlTexts || fault == F::FirstKeyOnly;
            QTest::newRow(all.at(k).name)
                << k << (read ? QString() : QNTestBadAnswers::toldFor(fault, QStringLiteral("数据加载失败，请稍后重试")));
        }
    }
    void unreadableCountsAreTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ECPluginInitialize::storeChosen();
        setRights(QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.rights#all"));
        // Store 7001 has 12 orders and 17 cases. With figures other than 0, counts wrongly wiped
        // by a bad answer would show up.
        gateway()->setFixture(kPipStorePath, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                         {"data", QJsonObject{{"id", 7001}}}});
        auto *page = m_stage.push(new ECPlugInViewController);
        QTRY_COMPARE_WITH_TIMEOUT(ECPluginInitialize::workbenchId(), QStringLiteral("7001"), kPipWaitMs);
        page->reloadTableView();
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->sections().size(), 2, kPipWaitMs);
        // The good counts must be in place before the fault is set, or there would be nothing to
        // compare with afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->sections().first().at(1)->subTitleStr, QStringLiteral("17"), kPipWaitMs);
        QNTestToast::clearAll();
        // The number of requests is noted before the reload. No running transfers alone could also
        // mean that the request has not started yet; a higher count together with none running
        // means the bad answer has come and been handled.
        const int asked = gateway()->count(kPipCountsPath);
        gateway()->setBehaviour(kPipCountsPath, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        page->reloadTableView();
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(kPipCountsPath) > asked && QNTestTransfers::running() == 0, kPipWaitMs);
        gateway()->clearBehaviours();
        // A readable answer may bring figures of its own, so these rows stop here and are not
        // compared with 12 and 17.
        if (message.isEmpty()) {
            QVERIFY(!QNTestToast::shown(QStringLiteral("数据加载失败，请稍后重试")));
            return;
        }
        QVERIFY(QNTestToast::consume(message));
        QCOMPARE(page->viewModel()->sections().first().at(0)->subTitleStr, QStringLiteral("12"));
        QCOMPARE(page->viewModel()->sections().first().at(1)->subTitleStr, QStringLiteral("17"));
    }

    void countsFollowTheOrders()
    {
        ECPluginInitialize::storeChosen();
        setRights(QStringLiteral("App#work;zoDud#work.order#all;zoDud#work.rights#all"));
        gateway()->setFixture(kPipStorePath, QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                                         {"data", QJsonObject{{"id", 7001}}}});
        auto *page = m_stage.push(new ECPlugInViewController);
        QTRY_COMPARE_WITH_TIMEOUT(ECPluginInitialize::workbenchId(), QStringLiteral("7001"), kPipWaitMs);
        page->reloadTableView();
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->sections().size(), 2, kPipWaitMs);
        QCOMPARE(page->viewModel()->sections().first().at(0)->subTitleStr, QStringLiteral("12"));
        QCOMPARE(page->viewModel()->sections().first().at(1)->subTitleStr, QStringLiteral("17"));

        // The order belongs to store 7001, the one the page counts for. It is sent as one unsplit
        // parcel with an empty item list.
        const QJsonObject ship{{"param", QJsonObject{{"storeId", "7001"}, {"orderNo", "2026121800000032"},
                                                      {"isSplitPackage", false}, {"isNeedLogistics", true},
                                                      {"deliveryCompanyCode", "YD"}, {"deliveryCompanyName", "韵达快递"},
                                                      {"deliveryNo", "YD20261229001"},
                                                      {"deliveryOrderItemList", QJsonArray{}}}}};
        // The shipping service is called directly, without the page. Its success code is checked
        // first, so that a refused shipment is not mistaken for a counter that fails to follow.
        QCOMPARE(gateway()->service<SandboxOrderShipping>().answer(QStringLiteral("/zodud/ec/order/deliveryOrder"), ship)
                     .value("errcode").toString(),
                 QStringLiteral("0"));
        // Shipping alone does not tell the page anything in this case; the reload asks for the
        // counts again. One order fewer makes 12 into 11, and the 17 after-sale cases stay.
        page->reloadTableView();
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->sections().first().at(0)->subTitleStr, QStringLiteral("11"), kPipWaitMs);
        QCOMPARE(page->viewModel()->sections().first().at(1)->subTitleStr, QStringLiteral("17"));
        // The shipment changed the sandbox's orders, so they are put back for the cases that
        // follow.
        gateway()->service<SandboxOrders>().reset();
    }

    void countsAndSections_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("sections");
        // The entries' section counts even when it is empty, which gives 1 without any matching
        // right. The counters add a second section only when both rights are held; one of them
        // alone still gives 1.
        QTest::newRow("both rights") << "zoDud#work.order#all;zoDud#work.rights#all" << 2;
        QTest::newRow("orders only") << "zoDud#work.order#all" << 1;
        QTest::newRow("after-sales only") << "zoDud#work.rights" << 1;
        QTest::newRow("neither") << "App#work" << 1;
    }
    void countsAndSections()
    {
        QFETCH(QString, rights);
        QFETCH(int, sections);
        ECPlugInViewModel model;
        model.setJurisdictionKeys(rights);
        model.readDataListFrom({});
        // Takes the inner data object, without the errcode envelope the gateway sends. The numbers
        // become text, so a count of 0 is shown as "0" and is not treated as missing.
        model.reloadOrderwithData(QJsonObject{{"needDeliveryOrderCount", 12}, {"needDealRightsCount", 0}});
        QCOMPARE(model.sections().size(), sections);
        if (sections == 2) {
            QCOMPARE(model.sections().first().at(0)->subTitleStr, QStringLiteral("12"));
            QCOMPARE(model.sections().first().at(1)->subTitleStr, QStringLiteral("0"));
        }
    }

    void entriesByRights()
    {
        ECPlugInViewModel model;
        model.setJurisdictionKeys(QStringLiteral("work;zoDud#work.order#all;zoDud#work.coupon"));
        // Order management passes because the right "zoDud#work.order#all" covers its code, and
        // the coupon entry because one of its two codes is held. "work" is left out although the
        // rights contain it, as are the after-sales entry, whose right is missing, and the entry
        // without a code. The entries that remain keep their order.
        model.readDataListFrom({pipEntry("zoDud#work.order", "订单管理"), pipEntry("work", "全部"),
                                pipEntry("zoDud#work.rights", "售后管理"), pipEntry("", "无权限码"),
                                pipEntry("zoDud#work.x;zoDud#work.coupon", "优惠券")});
        QCOMPARE(pipTitles(model.sections().first()), (QStringList{"订单管理", "优惠券"}));
        // The bundle's table lists for the same rights.
        model.readDataList();
        QVERIFY(model.sections().size() == 1);
    }

    // An entry row shows its icon; a counter row without a count shows "-" at 15 from the left.
    void cellLayouts()
    {
        setRights(QStringLiteral("zoDud#work.order#all;zoDud#work.rights#all"));
        auto *page = m_stage.push(new ECPlugInViewController);
        QTRY_COMPARE_WITH_TIMEOUT(page->viewModel()->sections().size(), 2, kPipWaitMs);
        ECPluginCell cell;
        cell.resize(375, 50);
        // The cell takes a shared row pointer, so the same row can be changed and handed over
        // again below.
        auto row = std::make_shared<ECPlugInOrderCountModel>();
        row->titleName = QStringLiteral("待发货订单");
        row->subTitleStr.clear();
        cell.setCellDataSource(row);
        QCOMPARE(cell.subTitleLabel()->text(), QStringLiteral("-"));
        QCOMPARE(cell.titleLabel()->x(), 15);
        // The icon name decides the layout: without it the title starts at 15 and the count is
        // shown, with it the title moves to 50 and the count is hidden. The row is set again so
        // that the cell lays itself out for the change.
        row->iconName = QStringLiteral("ec_workbench_order");
        cell.setCellDataSource(row);
        QCOMPARE(cell.titleLabel()->x(), 50);
        QVERIFY(cell.subTitleLabel()->isHidden());
    }
};

QN_TEST_MAIN(tst_ECPlugInPage)
#include "tst_ECPlugInPage.moc"
