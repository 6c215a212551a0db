// The customer detail's account block and bottom actions as a user meets them, inside a tab bar
// like the app's, against the sandbox gateway: a customer row of the list opens the full detail;
// the account items and what they open (a page not built yet answers with the fallback page);
// the bar of the actions the stored permissions offer (none: no bar, the table 20 points short
// of the page's foot); each action's page, what it is handed and its analytics tap; "发消息"
// opening a conversation and then showing the "客服" tab (index 2 for a guide, 1 otherwise; none
// in scene 6, which has no such tab), or only the toast when the gateway refuses, also for a
// guide whose stored rights claim more than the gateway grants; a reload after a change elsewhere
// (new points, the promoter flag gone, fewer tabs: the chosen tab stays within them); calls only
// to numbers the call filter accepts, and phone numbers masked in the log.

#include "QNTestMain.h"
#include "ECAccountDetailsViewController.h"
#include "ECCustomerModifyIntegralViewController.h"
#include "ECSendCouponsPageController.h"
#include "ECTaggingViewController.h"
#include "ASCollectionData.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "ECCustomerDetailAccoutManageCell.h"
#include "ECCustomerDetailAccoutManageItem.h"
#include "ECCustomerDetailChildViewController.h"
#include "ECCustomerDetailInfoCell.h"
#include "ECMyCustomerCouponsDetailViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECMyCustomerDetailViewModel.h"
#include "ECMyCustomerPageListModel.h"
#include "ECMyCustomerViewController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZStatistics.h"
#include "PZThemeManager.h"
#include "QNCallManagerVC.h"
#include "QNClassRegistry.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTabBarViewController.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxCustomerDetail.h"
#include "StatisticsConfiguration.h"
#include "StatisticsObject.h"
#include "UIResponder_Callback.h"
#include "VAVIrezorir_CustomerModule.h"
#include "QNTestTable.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Paths of the gateway calls that the tests count, answer with a fixture or read the last
// parameters of.
const QString kCDAGeneralInfo = QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo");
const QString kCDAMessage = QStringLiteral("/zodud/ec/guideCustomer/customerMessage");
const QString kCDAVisitCall = QStringLiteral("ZODud.guideReturnVisit.visitCall");

// Rights are codes joined by semicolons. This set has codes of the work.mycustomer family but none
// of work.customermanage, so it offers actions for list type 1 and none for list type 2; it also
// lacks a code for changing points.
const QString kCDAGuideRights = QStringLiteral(
    "App#work;zoDud#work.guider#all;zoDud#work.mycustomer;zoDud#work.mycustomer#tagging;zoDud#work.sendticket#all;"
    "zoDud#work.mycustomer#sendMessage");
// Holds the codes of both families, so that list types 1 and 2 each offer all four actions.
const QString kCDAEveryRight = QStringLiteral(
    "zoDud#work.mycustomer#tagging;zoDud#work.sendticket#all;zoDud#work.mycustomer#sendMessage;"
    "zoDud#work.mycustomer#modifyIntegral;zoDud#work.customermanage#tagging;zoDud#work.customermanage#sendCoupons;"
    "zoDud#work.customermanage#sendMessage;zoDud#work.customermanage#modifyIntegral;zoDud#work.customermanage#all");

// Keeps the parameters of every analytics event the pipeline completes.
class CustomerDetailActionsDots : public IStatisticLifeCycle
{
public:
    QList<QVariantMap> records;
    // Stores a copy of the parameters in order of arrival; recordedDots() relies on that order to
    // find its sentinel last.
    void rebasedStatisticParams(StatisticsObject &object) override { records << object.requestParams(); }
};

// The e-commerce tab bar's tabs in its order for a guide, each a blank stack root.
class CustomerDetailActionsTabBar : public QNTabBarViewController
{
    Q_OBJECT
protected:
    // Left empty so that building the bar registers no mini app.
    void registerMiniApp() override {}
    void addAllChildVcs() override
    {
        // The order stays the same for every test, also for store staff. Index 2 is "客服" here,
        // while the index 1 expected for staff falls on "应用"; the tests therefore compare the
        // index and not the title.
        for (const char *title : {"工作台", "应用", "客服", "我的"})
            addOneChildVc(new QWidget, QString::fromUtf8(title), QString(), QString());
    }
};
} // namespace

// Drives the customer detail page through real taps in a tab bar, with the sandbox gateway
// answering its requests. Each test starts from the fresh stage that init() builds, may then
// change the rights, the scene or the gateway's data, and opens the page with openDetail(), which
// returns once loading has settled. Results are read from the widgets, the gateway's counters, the
// toasts, the dialled URLs and the recorded analytics events. Changes to the gateway's data have
// to be made before the load that is meant to show them.
class tst_ECMyCustomerDetailActions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, which keeps the temporary folder in place
    // while the stage is torn down.
    QNPageHarness m_stage;
    // Borrowed from the stage in initTestCase(); this class doesn't delete it.
    SandboxGateway *m_gateway = nullptr;
    // A guarded pointer, because init() replaces the bar for each test; it turns null when the old
    // bar is deleted.
    QPointer<CustomerDetailActionsTabBar> m_tabBar;
    // Filled by the URL opener set in initTestCase() in place of real dialling, and emptied by
    // init().
    QList<QUrl> m_dialled;
    // Shared with the analytics configuration. init() doesn't clear its records, so a test that
    // counts events first calls recordedDots() to drop the earlier ones.
    std::shared_ptr<CustomerDetailActionsDots> m_dots = std::make_shared<CustomerDetailActionsDots>();

    // The events recorded until now since the last clear, in order: a sentinel event follows
    // them through the same serial pipeline, so once it arrived everything before it has too.
    QList<QVariantMap> recordedDots()
    {
        QVariantMap sentinel{{"pagename", "sentinel"}};
        ASCollectionData::sharedASCollectionData()->collectionData(&sentinel);
        // Waiting for the sentinel to be last, rather than for a fixed time, also works when no
        // event was recorded: the list then holds the sentinel alone and the result is empty.
        const bool arrived = QNTestRunner::waitFor([this] {
            return !m_dots->records.isEmpty() && m_dots->records.last().value("pagename") == QLatin1String("sentinel");
        });
        // On a timeout the caller gets one entry that has neither a page name nor an event type,
        // so a comparison with expected events fails instead of passing on an empty list.
        if (!arrived)
            return {QVariantMap{{"error", "sentinel never arrived"}}};
        QList<QVariantMap> events = m_dots->records;
        // Takes the sentinel off the copy and empties the shared list, so that the next call
        // returns only newer events.
        events.removeLast();
        m_dots->records.clear();
        return events;
    }

    // The first tab's stack, where the customer pages are pushed.
    QNNavigationViewController *nav() const { return m_tabBar->viewControllers().at(0); }

    void actAs(const QString &store, const QString &rights, bool guide = false)
    {
        // Changes only the wid and writes the session back, so its other fields stay as they were.
        SandboxGateway::Session session = m_gateway->session();
        session.wid = QStringLiteral("10006");
        m_gateway->setSession(session);
        // Sets the store and the stored rights. Tests call this before they open the page, since
        // the bar's buttons follow the stored rights.
        ECTestStore::actAsStoreOf(store, rights);
        // Scene type "2" stands for a shopping guide in these tests. With guide false this
        // function leaves the key alone.
        if (guide)
            QNUserDefaults::setStr(QStringLiteral("2"), QString::fromLatin1(ECStoreSceneTypeKey));
    }

    ECMyCustomerDetailViewController *openDetail(qint64 wid, qint64 listType)
    {
        // Read before the page is opened: a load that started at once would otherwise be counted
        // already, and loadedDetail() would wait for another one.
        const int before = m_gateway->count(kCDAGeneralInfo);
        // Opens the page by its class name with the same two values that a list row hands over,
        // which spares most tests the way through the list.
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECMyCustomerDetailViewController"),
                                          false, {{QStringLiteral("queryWid"), wid}, {QStringLiteral("customerListType"), listType}});
        return loadedDetail(before);
    }

    ECMyCustomerDetailViewController *loadedDetail(int loadsBefore)
    {
        ECMyCustomerDetailViewController *page = nullptr;
        // All the conditions are needed: the right page on top, its transition over, a new
        // general-info request seen by the gateway, the loading sign gone and no transfer left.
        // Without the request count, a page that had not yet begun to load could pass for a loaded
        // one. The request may also have failed, so a returned page doesn't prove that there is
        // data.
        const bool shown = QNTestRunner::waitFor([&] {
            page = qobject_cast<ECMyCustomerDetailViewController *>(nav()->topViewController());
            return page && !nav()->isTransitionRunning() && m_gateway->count(kCDAGeneralInfo) > loadsBefore
                && !page->isLoadingShown() && QNTestTransfers::running() == 0;
        });
        // Null after a timeout. Helpers with a return value can't use QVERIFY, which returns
        // without a value, so each caller checks the pointer.
        return shown ? page : nullptr;
    }

    template<class Cell>
    static Cell *visibleCell(QNTableView *table)
    {
        // Looks only at the cells the table shows now and returns the first of the wanted type. A
        // cell scrolled out of view gives null, even if its row exists.
        for (QNTableViewCell *cell : table->visibleCells()) {
            if (auto *typed = qobject_cast<Cell *>(cell))
                return typed;
        }
        return nullptr;
    }

    static QStringList itemTexts(ECCustomerDetailAccoutManageCell *cell, bool values)
    {
        QStringList texts;
        // The names mislead here: titleLabel() carries the figure, such as "88.50", and
        // detailLabel() carries its name, such as "待结算金额". The order is that of the columns.
        for (auto *item : cell->itemViews())
            texts << (values ? item->titleLabel()->text() : item->detailLabel()->text());
        return texts;
    }

    // The page the action opened, once its push has ended.
    template<typename Page>
    Page *openedPage()
    {
        Page *opened = nullptr;
        // The cast is repeated on every try, so the detail page still on top at first counts as
        // not ready. If another page opens instead, the wait runs out and the result is null.
        const bool shown = QNTestRunner::waitFor([&] {
            opened = qobject_cast<Page *>(nav()->topViewController());
            return opened && !nav()->isTransitionRunning();
        });
        return shown ? opened : nullptr;
    }

    [[nodiscard]] bool tapAction(ECMyCustomerDetailViewController *page, const QString &operationType)
    {
        QNGeneralButtonsView *bar = page->bottomBtnView();
        // False when there is no bar, when the bar lacks this action or when the tap itself fails,
        // so the caller's QVERIFY covers all three.
        QAbstractButton *button = bar ? bar->getButtonWithoperationType(operationType) : nullptr;
        return button && QNTestInput::tap(button);
    }

private slots:
    void initTestCase()
    {
        // Has to come first: the gateway pointer below is taken from the started stage, and the
        // analytics address is built from it.
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        CTMediatorFallbackPage::install();
        QNMediatorRegistration::registerMediatorModule();
        VAVIrezorir_CustomerModule::registerModule();
        // The real pages the detail's actions open (the module registers them).
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled.append(url);
            return true;
        });
        // Keeps the analytics cache in the test's temporary folder, sends the events to the
        // sandbox gateway's own address and adds m_dots as the watcher that records them.
        ASCollectionData::setConfigurationPreparer([this](StatisticsConfiguration &configuration) {
            configuration.cacheFolder = m_dir.path();
            configuration.url = m_gateway->baseUrl() + QStringLiteral("/pz/post");
            configuration.setLifeCycleWatcher(m_dots);
        });
        ASCollectionData::registerWithServerType(0, false, false);
        // Set by hand, so that the status doesn't depend on the network of the machine that runs
        // the tests.
        PZStatistics::sharedManager()->setReachabilityStatus(PZStatistics::ReachabilityStatus::ViaWiFi);
    }
    // The opener captured this object, so it is taken out before the object goes away.
    void cleanupTestCase() { QNCallManagerVC::setUrlOpener({}); }
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        m_dialled.clear();
        // Puts the sandbox customers back to their starting state, since the tests count messages
        // and calls from zero and some of them override a customer's data.
        m_gateway->service<SandboxCustomerDetail>().reset();
        auto *tabBar = new CustomerDetailActionsTabBar;
        // The view is loaded before the bar becomes the root, so the tabs exist when nav() asks
        // for the first one.
        tabBar->loadViewIfNeeded();
        m_stage.setRoot(tabBar);
        m_tabBar = tabBar;
        // Taps need a visible window, and several tests later check that the selected tab is still
        // 0, which says something only if it was 0 at the start.
        QTRY_VERIFY_WITH_TIMEOUT(tabBar->isVisible() && tabBar->selectedIndex() == 0, QNTestRunner::kPatienceMs);
        // The default is store staff with every right. A test that needs other rights or a guide
        // calls actAs() again before opening the page.
        actAs(QStringLiteral("7001"), kCDAEveryRight);
    }

    void bottomActionsByPermission_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<qint64>("listType");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("operations");
        const QStringList every{"送优惠券", "修改积分", "打标签", "发消息"};
        const QStringList everyOps{"sendCoupons", "modifyIntegral", "tagging", "sendMessage"};
        // QString() is null, not merely empty, and the test body tells the two apart.
        QTest::newRow("no permission at all") << QString() << qint64(2) << QStringList() << QStringList();
        QTest::newRow("every right, store's customers") << kCDAEveryRight << qint64(2) << every << everyOps;
        QTest::newRow("every right, own customers") << kCDAEveryRight << qint64(1) << every << everyOps;
        // List type 0, the value when the opener named no list, still offers everything here,
        // while the unknown type 3 in the next row offers nothing, whatever the rights.
        QTest::newRow("every right, opener gave no type") << kCDAEveryRight << qint64(0) << every << everyOps;
        QTest::newRow("every right, unknown type") << kCDAEveryRight << qint64(3) << QStringList() << QStringList();
        QTest::newRow("guide's rights, own customers")
            << kCDAGuideRights << qint64(1) << QStringList{"送优惠券", "打标签", "发消息"}
            << QStringList{"sendCoupons", "tagging", "sendMessage"};
        // The same rights that give three actions for list type 1 give none for type 2, because
        // that list asks for codes of the work.customermanage family.
        QTest::newRow("guide's rights ask other codes for the store's customers")
            << kCDAGuideRights << qint64(2) << QStringList() << QStringList();
        QTest::newRow("store's points right only")
            << QStringLiteral("zoDud#work.customermanage#modifyIntegral") << qint64(2) << QStringList{"修改积分"}
            << QStringList{"modifyIntegral"};
    }
    void bottomActionsByPermission()
    {
        QFETCH(QString, rights);
        QFETCH(qint64, listType);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, operations);
        // A null value removes the stored key altogether, which tests a user for whom no rights
        // were ever stored; any other value is stored as it stands.
        if (rights.isNull())
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        else
            actAs(QStringLiteral("7001"), rights);
        // The view model is asked directly, without a page, so this covers the choice of actions
        // and their order apart from the drawing.
        ECMyCustomerDetailViewModel viewModel;
        viewModel.customerListType = listType;
        QStringList gotTitles;
        QStringList gotOperations;
        for (const QNGeneralButtonsModel &model : viewModel.bottomBtnViewDataSource()) {
            gotTitles << model.title;
            gotOperations << model.operationType;
            // Checked inside the loop, so it holds for each offered action; the row without
            // actions never gets here.
            QCOMPARE(model.generalButtonType, qint64(3));
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotOperations, operations);
    }

    void customerRowOpensTheFullDetail()
    {
        // The entry as the workbench would hand it over: a target, an action and the list type as
        // a number. The type 2 given here has to come out again on the detail page at the end of
        // the test.
        const QVariantMap entry{{QStringLiteral("frameWorkAction"), QStringLiteral("dispenseModules:parameter:")},
                                {QStringLiteral("target"), QStringLiteral("VAVIrezorir_Customer")},
                                {QStringLiteral("action"), QStringLiteral("CustomerManage")},
                                {QStringLiteral("customerListType"), 2}};
        CTMediator::sharedInstance()->performAction(QStringLiteral("dispenseModules:parameter:"),
                                                    {QVariant::fromValue<QObject *>(nav()->topViewController()), entry});
        ECMyCustomerViewController *list = nullptr;
        // Waits until the first row exists and the refresh has ended, so that the tap doesn't land
        // on a table that is about to be filled again.
        QTRY_VERIFY_WITH_TIMEOUT((list = qobject_cast<ECMyCustomerViewController *>(nav()->topViewController()))
                                     && !nav()->isTransitionRunning() && list->cellAt(0)
                                     && !list->tableView()->refreshHeader()->isRefreshing(),
                                 QNTestRunner::kPatienceMs);
        // Taken after the list has settled and just before the tap, so that only the load caused
        // by the tap can satisfy loadedDetail().
        const int before = m_gateway->count(kCDAGeneralInfo);
        QN_TAP_ROW(list->tableView(), {0, 0});
        ECMyCustomerDetailViewController *page = loadedDetail(before);
        QVERIFY(page);
        QCOMPARE(page->queryWid(), qint64(1001));
        QCOMPARE(page->customerListType(), qint64(2));
        auto *account = visibleCell<ECCustomerDetailAccoutManageCell>(page->tableView());
        QVERIFY(account && account->isVisible());
        QCOMPARE(itemTexts(account, false), QStringList({"储值余额", "待结算金额", "积分", "优惠券"}));
        QVERIFY(page->bottomBtnView() && page->bottomBtnView()->bgView()->isVisible());
        QVERIFY(page->bottomBtnView()->getButtonWithoperationType(QStringLiteral("sendCoupons"))->isVisible());
    }

    void accountBlockShowsTheFigures_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QStringList>("lables");
        QTest::addColumn<QStringList>("values");
        // The book keeps balances in cents; the coupon count is the wid mod 4.
        QTest::newRow("promoter") << qint64(1001) << QStringList{"储值余额", "待结算金额", "积分", "优惠券"}
                                  << QStringList{"0.00", "88.50", "50", "1"};
        // Without the promoter flag the pending amount is left out rather than shown as zero, so
        // three columns remain. 1000 cents give 10.00, and 1002 mod 4 = 2 coupons.
        QTest::newRow("no promoter") << qint64(1002) << QStringList{"储值余额", "积分", "优惠券"}
                                     << QStringList{"10.00", "150", "2"};
    }
    void accountBlockShowsTheFigures()
    {
        QFETCH(qint64, wid);
        QFETCH(QStringList, lables);
        QFETCH(QStringList, values);
        ECMyCustomerDetailViewController *page = openDetail(wid, 2);
        QVERIFY(page);
        QNTableView *table = page->tableView();
        auto *account = visibleCell<ECCustomerDetailAccoutManageCell>(table);
        QVERIFY(account);
        QCOMPARE(itemTexts(account, false), lables);
        QCOMPARE(itemTexts(account, true), values);
        QCOMPARE(account->height(), 70);
        // Equal columns across the screen.
        const auto items = account->itemViews();
        // Divided as a floating-point number and cut to whole points only at the end. Four items
        // give 93.75 each: the columns start at 0, 93, 187 and 281 and are 93 wide. Three items
        // give exactly 125. Cutting the width before multiplying would put the third column at
        // 186.
        const double width = 375.0 / double(items.size());
        for (int i = 0; i < items.size(); ++i) {
            QVERIFY(items.at(i)->isVisible());
            QCOMPARE(items.at(i)->x(), int(width * i));
            QCOMPARE(items.at(i)->width(), int(width));
            // Plain text makes the label draw markup in a value as it stands instead of
            // interpreting it.
            QCOMPARE(items.at(i)->titleLabel()->textFormat(), Qt::PlainText);
        }
        // Both customers are members: the account block is the fourth section. Its header
        // names the block and opens nothing.
        QCOMPARE(table->cellForRowAtIndexPath({3, 0}), static_cast<QNTableViewCell *>(account));
        QWidget *header = table->headerViewForSection(3);
        QVERIFY(header && header->isVisible());
        QCOMPARE(header->height(), 40);
        QN_TAP(header);
        // The tap on the header must leave the same page on top.
        QCOMPARE(nav()->topViewController(), page);
    }

    void accountItemsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("lable");
        QTest::addColumn<QVariant>("cellStyle"); // invalid: the coupons page
        // QVariant(0) is a valid value that happens to be zero, unlike the empty QVariant in the
        // last row, so the test asks isValid() and not whether the value is zero.
        QTest::newRow("stored value: ledger 0") << "储值余额" << QVariant(0);
        QTest::newRow("pending amount: ledger 1") << "待结算金额" << QVariant(1);
        QTest::newRow("points: ledger 2") << "积分" << QVariant(2);
        QTest::newRow("coupons: the coupons list") << "优惠券" << QVariant();
    }
    void accountItemsOpenTheirPages()
    {
        QFETCH(QString, lable);
        QFETCH(QVariant, cellStyle);
        // Customer 1001 is a promoter, so all four items are there, the pending amount included.
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        QVERIFY(page);
        auto *account = visibleCell<ECCustomerDetailAccoutManageCell>(page->tableView());
        QVERIFY(account);
        // The column is looked up by its name, because its position depends on which items the
        // customer has.
        const int index = int(itemTexts(account, false).indexOf(lable));
        QVERIFY(index >= 0);
        QN_TAP(account->itemViews().at(index));
        if (cellStyle.isValid()) {
            auto *opened = openedPage<ECAccountDetailsViewController>();
            QVERIFY(opened);
            QCOMPARE(qint64(opened->cellStyle()), cellStyle.toLongLong());
            QCOMPARE(opened->queryWid(), qint64(1001));
        } else {
            QWidget *top = nullptr;
            // Waits for any page other than the detail and checks its type afterwards, so a wrong
            // page fails at the cast below at once instead of by a timeout.
            QTRY_VERIFY_WITH_TIMEOUT((top = nav()->topViewController()) != page && !nav()->isTransitionRunning(),
                                     QNTestRunner::kPatienceMs);
            auto *coupons = qobject_cast<ECMyCustomerCouponsDetailViewController *>(top);
            QVERIFY(coupons);
            QCOMPARE(coupons->queryWid(), qint64(1001));
        }
    }

    void barOffersThePermittedActions_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("every right") << kCDAEveryRight << QStringList{"送优惠券", "修改积分", "打标签", "发消息"};
        QTest::newRow("only tagging") << QStringLiteral("zoDud#work.customermanage#tagging") << QStringList{"打标签"};
        // This user does have a stored right, but none that the bar asks for.
        QTest::newRow("none: no bar") << QStringLiteral("App#work") << QStringList();
    }
    void barOffersThePermittedActions()
    {
        QFETCH(QString, rights);
        QFETCH(QStringList, titles);
        actAs(QStringLiteral("7001"), rights);
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        QVERIFY(page);
        QNGeneralButtonsView *bar = page->bottomBtnView();
        if (titles.isEmpty()) {
            // No bar object is made at all, unlike after a failed load, where the bar exists but
            // is hidden.
            QVERIFY(!bar);
            QCOMPARE(page->tableView()->geometry(), QRect(0, 0, page->width(), page->height() - 20));
            return;
        }
        QVERIFY(bar && bar->bgView()->isVisible());
        const QStringList operations{"sendCoupons", "modifyIntegral", "tagging", "sendMessage"};
        const QStringList all{"送优惠券", "修改积分", "打标签", "发消息"};
        for (int i = 0; i < all.size(); ++i) {
            QAbstractButton *button = bar->getButtonWithoperationType(operations.at(i));
            // Compares in both directions: a permitted action must have a button and one that
            // isn't permitted must have none.
            QCOMPARE(button != nullptr, titles.contains(all.at(i)));
            if (button) {
                QVERIFY(button->isVisible());
                QCOMPARE(button->text(), all.at(i));
            }
        }
        // The table ends where the bar begins.
        QCOMPARE(page->tableView()->height(), page->height() - int(bar->viewHeight()));
        // QRect::bottom() is the last row inside the rectangle, so one is added to get the first
        // row below it. The bar's position is mapped into the page first, so that both numbers use
        // the same origin.
        QCOMPARE(bar->bgView()->mapTo(page, QPoint(0, 0)).y(), page->tableView()->geometry().bottom() + 1);
    }

    void failedLoadHidesTheBar()
    {
        // The fixture replaces the gateway's answer with an error. The request is still counted,
        // so openDetail() returns the page although it has no data.
        m_gateway->setFixture(kCDAGeneralInfo, QJsonObject{{"errcode", "50000"}, {"errmsg", "客户信息暂不可用"}});
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        QVERIFY(page);
        QVERIFY(QNTestToast::consume(QStringLiteral("客户信息暂不可用")));
        // The rights allow the actions, so the bar was built; the failed load only hides it.
        QVERIFY(page->bottomBtnView());
        QVERIFY(!page->bottomBtnView()->bgView()->isVisible());
        // Has to go before the reload, which would otherwise get the same error again.
        m_gateway->clearFixtures();
        // The same operation that other pages send after a change. Once the load succeeds, the bar
        // that was hidden must come back.
        page->operationCallback({{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_VERIFY_WITH_TIMEOUT(page->bottomBtnView()->bgView()->isVisible(), QNTestRunner::kPatienceMs);
    }

    void bottomActionsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<qint64>("listType");
        QTest::addColumn<QVariantMap>("handed"); // besides the chosen customers
        // List type 2 becomes 1 and the types 1 and 0 become 2, so the list type is not passed on
        // as it is.
        QTest::newRow("send coupons from the store's list: from 1")
            << "sendCoupons" << qint64(2) << QVariantMap{{"from", 1}};
        QTest::newRow("send coupons from own customers: from 2") << "sendCoupons" << qint64(1) << QVariantMap{{"from", 2}};
        QTest::newRow("send coupons, no list type: from 2") << "sendCoupons" << qint64(0) << QVariantMap{{"from", 2}};
        QTest::newRow("tagging") << "tagging" << qint64(2) << QVariantMap{{"queryWid", 1001}, {"customerListType", 2}};
        // Only the customer is checked for this page; the list type matters to coupons and
        // tagging.
        QTest::newRow("modify points") << "modifyIntegral" << qint64(1) << QVariantMap{{"queryWid", 1001}};
    }
    void bottomActionsOpenTheirPages()
    {
        QFETCH(QString, operation);
        QFETCH(qint64, listType);
        QFETCH(QVariantMap, handed);
        ECMyCustomerDetailViewController *page = openDetail(1001, listType);
        QVERIFY(page);
        QVERIFY(tapAction(page, operation));
        if (operation == QLatin1String("sendCoupons")) {
            auto *opened = openedPage<ECSendCouponsPageController>();
            QVERIFY(opened);
            QCOMPARE(qint64(opened->from()), handed.value(QStringLiteral("from")).toLongLong());
            // The coupons page gets a list of customers even from here, holding just the one whose
            // detail is open, already marked with status 2.
            const ECMyCustomerRows chosen = *opened->selectedCustomerArr();
            QCOMPARE(chosen.size(), 1);
            QCOMPARE(chosen.first()->wid, qint64(1001));
            QCOMPARE(chosen.first()->nickname, QStringLiteral("王芳"));
            QCOMPARE(chosen.first()->selectBtnStatus, quint64(2));
        } else if (operation == QLatin1String("tagging")) {
            auto *opened = openedPage<ECTaggingViewController>();
            QVERIFY(opened);
            QCOMPARE(opened->queryWid(), handed.value(QStringLiteral("queryWid")).toLongLong());
            QCOMPARE(opened->customerListType(), handed.value(QStringLiteral("customerListType")).toLongLong());
        } else {
            auto *opened = openedPage<ECCustomerModifyIntegralViewController>();
            QVERIFY(opened);
            QCOMPARE(opened->queryWid(), handed.value(QStringLiteral("queryWid")).toLongLong());
        }
    }

    void bottomActionsReportTheirTaps_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("events"); // "page name/element id", in order
        // One tap gives two events under different page names, and their order is part of the
        // check. The other actions give one each.
        QTest::newRow("send message: the detail's own event, then the bar's")
            << "sendMessage" << QStringList{"customerdetail/sendmessage", "specificcustomer/sendmessage"};
        QTest::newRow("send coupons") << "sendCoupons" << QStringList{"specificcustomer/sendcoupon"};
        QTest::newRow("tagging") << "tagging" << QStringList{"specificcustomer/label"};
        QTest::newRow("modify points") << "modifyIntegral" << QStringList{"specificcustomer/modifiedIntegra"};
    }
    void bottomActionsReportTheirTaps()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, events);
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        QVERIFY(page);
        // Throws away what opening the page recorded, so that only events of the tap are left to
        // compare.
        recordedDots();
        QVERIFY(tapAction(page, operation));
        QStringList got;
        QList<QVariantMap> records;
        // The events may come in over several rounds. Each call empties the recorder, so the
        // batches are added up until there are enough. An extra event in the same batch is kept
        // and makes the comparison below fail.
        QVERIFY(QNTestRunner::waitFor([&] {
            records << recordedDots();
            return records.size() >= events.size();
        }));
        for (const QVariantMap &event : records) {
            got << event.value("pagename").toString() + QLatin1Char('/') + event.value("elementid").toString();
            // This also catches the error entry of recordedDots(), whose event type is empty.
            QCOMPARE(event.value("eventtype").toString(), QStringLiteral("tap"));
        }
        QCOMPARE(got, events);
        // The detail's own event comes first, and it must name the customer.
        if (operation == QLatin1String("sendMessage"))
            QCOMPARE(records.first().value("customerid").toLongLong(), qint64(1001));
        // Lets requests started by the tap finish inside this test, so that they don't run on into
        // the next one, where init() resets the stage.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
    }

    void sendMessageShowsTheCustomerServiceTab_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<int>("tab");
        // The guide acts for store 7002 and opens customer 2002 from the own list, type 1, because
        // the guide's rights give no message button for type 2.
        QTest::newRow("shopping guide: the third tab") << true << qint64(2002) << 2;
        QTest::newRow("store staff: the second tab") << false << qint64(1001) << 1;
    }
    void sendMessageShowsTheCustomerServiceTab()
    {
        QFETCH(bool, guide);
        QFETCH(qint64, wid);
        QFETCH(int, tab);
        if (guide)
            actAs(QStringLiteral("7002"), kCDAGuideRights, true);
        ECMyCustomerDetailViewController *page = openDetail(wid, guide ? 1 : 2);
        QVERIFY(page);
        QVERIFY(tapAction(page, QStringLiteral("sendMessage")));
        // The sandbox counts a message only when it accepts it, so once this is 1 the request
        // below is there to be read.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->service<SandboxCustomerDetail>().messages(wid), 1, QNTestRunner::kPatienceMs);
        const QJsonObject sent = m_gateway->lastParam(kCDAMessage);
        QCOMPARE(sent.value("customerWid").toInteger(), wid);
        QCOMPARE(sent.value("terminal").toInt(), 2);
        // The tab changes only after the gateway has answered, hence the wait instead of a direct
        // comparison.
        QTRY_COMPARE_WITH_TIMEOUT(m_tabBar->selectedIndex(), tab, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_tabBar->selectedViewController()->isVisible(), QNTestRunner::kPatienceMs);
        // The detail belongs to the first tab, so it is out of sight once another tab is selected.
        QVERIFY(!page->isVisible());
    }

    void sceneWithoutCustomerServiceStaysOnItsTab()
    {
        // Scene 6's tab bar has no "客服"; its second tab would be "我的".
        QNUserDefaults::setStr(QStringLiteral("6"), QString::fromLatin1(ECStoreSceneTypeKey));
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        QVERIFY(page);
        QVERIFY(tapAction(page, QStringLiteral("sendMessage")));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->service<SandboxCustomerDetail>().messages(1001), 1, QNTestRunner::kPatienceMs);
        // The index was 0 all along, so a check before the answer came in would prove nothing. The
        // wait gives a wrong switch the time to happen.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QCOMPARE(m_tabBar->selectedIndex(), 0);
        QCOMPARE(nav()->topViewController(), page);
    }

    void refusedMessageOnlyToasts()
    {
        // Only the message call is refused; the detail itself loads as usual, so the button can be
        // tapped.
        m_gateway->setFixture(kCDAMessage, QJsonObject{{"errcode", "40301"}, {"errmsg", "当前账号没有给客户发消息的权限"}});
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        QVERIFY(page);
        QVERIFY(tapAction(page, QStringLiteral("sendMessage")));
        QVERIFY(QNTestToast::appears(QStringLiteral("当前账号没有给客户发消息的权限")));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        // Checked after the toast and the end of all transfers, so the refusal has been handled by
        // then.
        QCOMPARE(m_tabBar->selectedIndex(), 0);
        QCOMPARE(nav()->topViewController(), page);
    }

    void gatewayRefusesAnotherGuidesCustomer()
    {
        // The guide's stored list claims the store-wide rights: the buttons follow it, the
        // gateway does not.
        actAs(QStringLiteral("7002"), kCDAEveryRight, true);
        // List type 2 asks for the store-wide codes, which the stored rights claim, so the page
        // builds its bar although the gateway will refuse the customer.
        ECMyCustomerDetailViewController *page = openDetail(2013, 2);
        QVERIFY(page);
        // Taking this toast away matters: the message request below is refused with the same
        // words, and that check must not be met by the first toast.
        QVERIFY(QNTestToast::consume(QStringLiteral("无权查看该客户")));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(page->bottomBtnView());
        QVERIFY(!page->bottomBtnView()->bgView()->isVisible());
        // A conversation asked for all the same is refused and leaves the tab bar alone.
        page->sendMessageAction();
        QVERIFY(QNTestToast::appears(QStringLiteral("无权查看该客户")));
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        // Shows that the request did reach the gateway with this customer, so the count of 0 below
        // means refused and not unsent.
        QCOMPARE(m_gateway->lastParam(kCDAMessage).value("customerWid").toInteger(), qint64(2013));
        QCOMPARE(m_gateway->service<SandboxCustomerDetail>().messages(2013), 0);
        QCOMPARE(m_tabBar->selectedIndex(), 0);
    }

    void reloadAfterAChangeKeepsTheTabWithinTheOffer()
    {
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        QVERIFY(page);
        QCOMPARE(page->titleArr(), QStringList({"行为记录", "标签", "回访记录", "分销信息", "预约信息", "导购信息"}));
        // The bookings tab, fifth of six.
        auto *row = visibleCell<ECCustomerDetailInfoCell>(page->tableView());
        QVERIFY(row);
        // Scrolls up until the page stops scrolling itself and hands over to the table inside,
        // which brings the tab bar within reach of a tap.
        QN_SCROLL(row, QPoint(0, -1200));
        QTRY_VERIFY_WITH_TIMEOUT(!page->canScroll(), QNTestRunner::kPatienceMs);
        QNPageMenuView *bar = page->titleView();
        // Indexes start at 0, so 4 is "预约信息", the fifth tab.
        QN_TAP(bar, bar->itemRect(4).center().toPoint());
        QTRY_COMPARE_WITH_TIMEOUT(page->currentTabIndex(), 4, QNTestRunner::kPatienceMs);

        // Changed elsewhere: new points, no longer a promoter, no guide information.
        m_gateway->service<SandboxCustomerDetail>().overrideGeneralInfo(
            1001, {{"currentPoint", 80}, {"isTuike", false}, {"isDisplayGuider", false}});
        // Puts another page on top, so that the reload reaches the detail while it is covered, as
        // it does after a real change.
        QVERIFY(tapAction(page, QStringLiteral("modifyIntegral")));
        auto *above = openedPage<ECCustomerModifyIntegralViewController>();
        QVERIFY(above);
        // Counted here, so that the comparison below demands exactly one new load for one
        // callback.
        const int loads = m_gateway->count(kCDAGeneralInfo);
        // Sent from the upper page and addressed by class name to the detail below it in the
        // stack.
        UIResponder_Callback::performOperationWithCallbackControllers(
            above, {QStringLiteral("ECMyCustomerDetailViewController")},
            {{QStringLiteral("operationType"), QStringLiteral("reloadData")}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCDAGeneralInfo), loads + 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown() && QNTestTransfers::running() == 0, QNTestRunner::kPatienceMs);
        QVERIFY(!page->viewModel()->isTuike);
        QCOMPARE(page->titleArr(), QStringList({"行为记录", "标签", "回访记录", "预约信息"}));
        // Four tabs now: the choice is the last one still offered.
        QCOMPARE(page->currentTabIndex(), 3);
        QCOMPARE(page->titleView()->selectedIndex(), 3);

        // The new tab's content can be seen and scrolled only after the covering page is gone.
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController() == page && !nav()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->contentVCs().at(3)->isVisible(), QNTestRunner::kPatienceMs);
        // Scrolls the inner table back down, which hands scrolling back to the page and brings the
        // account block at its top into view; visibleCell() finds only cells that are shown.
        QN_SCROLL(page->contentVCs().at(3)->tableView()->viewport(), QPoint(0, 1200));
        QTRY_VERIFY_WITH_TIMEOUT(page->canScroll() && page->tableView()->contentOffsetY() == 0, QNTestRunner::kPatienceMs);
        auto *account = visibleCell<ECCustomerDetailAccoutManageCell>(page->tableView());
        QVERIFY(account);
        QCOMPARE(itemTexts(account, false), QStringList({"储值余额", "积分", "优惠券"}));
        // The points show the new 80 instead of 50, and the pending amount is gone together with
        // the promoter flag.
        QCOMPARE(itemTexts(account, true), QStringList({"0.00", "80", "1"}));
    }

    void phoneNumbersAreMaskedInTheLog()
    {
        QStringList lines;
        // Set before the page opens, so that the lines about the loaded answer are caught too.
        QNLogging::setSink([&lines](const QString &line) { lines << line; });
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        // A page that failed to open becomes a null cell here and is reported by the check on info
        // further down.
        auto *info = page ? visibleCell<ECCustomerDetailInfoCell>(page->tableView()) : nullptr;
        if (info && QNTestInput::tap(info->phoneBtn()))
            QTRY_COMPARE_WITH_TIMEOUT(m_dialled.size(), 1, QNTestRunner::kPatienceMs);
        QNLogging::setSink({});
        QVERIFY(info);
        QCOMPARE(m_dialled.size(), 1);
        // Joined into one text, so that a number in whichever line is found by a single search.
        const QString all = lines.join(QLatin1Char('\n'));
        // The answer with the customer's number was logged, masked.
        QVERIFY(all.contains(QStringLiteral("139****1001")));
        // Looks for the full number in everything logged from the opening of the page to the tap,
        // not only in the line with the answer.
        QVERIFY(!all.contains(QStringLiteral("13900001001")));
    }

    void callDialsOnlyWhatTheFilterAccepts_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("dialled");
        QTest::newRow("a mobile number") << "13900001001" << true;
        // Digits alone are not enough: a number of five characters is refused.
        QTest::newRow("five characters") << "12345" << false;
        // Starts like a mobile number but goes on with other text; none of it may reach the URL
        // opener.
        QTest::newRow("not a number") << "139;open http://x" << false;
    }
    void callDialsOnlyWhatTheFilterAccepts()
    {
        QFETCH(QString, phone);
        QFETCH(bool, dialled);
        // Has to be set before the page opens, because the phone number comes with the general
        // info.
        m_gateway->service<SandboxCustomerDetail>().overrideGeneralInfo(1001, {{"phone", phone}});
        ECMyCustomerDetailViewController *page = openDetail(1001, 2);
        QVERIFY(page);
        auto *info = visibleCell<ECCustomerDetailInfoCell>(page->tableView());
        QVERIFY(info);
        QN_TAP(info->phoneBtn());
        // The call is recorded either way; only a callable number is dialled.
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->service<SandboxCustomerDetail>().visitCalls(1001), 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
        if (dialled) {
            QTRY_COMPARE_WITH_TIMEOUT(m_dialled.size(), 1, QNTestRunner::kPatienceMs);
            // The opener must get a tel: URL that ends with the number as the gateway gave it.
            QCOMPARE(m_dialled.first().scheme(), QStringLiteral("tel"));
            QVERIFY(m_dialled.first().toString().endsWith(phone));
        } else {
            // That nothing was dialled can be told only after the recorded call has been answered,
            // so the test waits for all transfers to end first.
            QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
            QCOMPARE(m_dialled.size(), 0);
        }
    }
};

// The .moc include below is needed because both classes with Q_OBJECT, the tab bar and the test
// itself, are declared in a source file and not in a header.
QN_TEST_MAIN(tst_ECMyCustomerDetailActions)
#include "tst_ECMyCustomerDetailActions.moc"
