// A guide task's material list against the sandbox's material promotion: opened as the router
// opens it (title, task id, appointed customers), the first page under the default condition
// (activity material) with the rows' time lines and progress and the task's progress badge, the
// material-type filter (the built-in definition with "活动素材" chosen, a wider choice, reset
// back to the default), a share fetching the share information once and opening the sheet, or
// for appointed customers the customer selection instead, and a row tap opening the web page
// or the toast for a material without one.

#include "QNTestMain.h"
#include "ECMateDetailWebViewController.h"
#include "HeavyModules.h"
#include "CTMediator.h"
#include "ECTestMaterialPromotion.h"
#include "ECMaterialListCell.h"
#include "ECMaterialListController.h"
#include "ECMaterialListFilterController.h"
#include "ECMaterialShareViewController.h"
#include "PZImageView.h"
#include "ECMateFilterBottomView.h"
#include "ECMateFilterHeaderView.h"
#include "ECMateFilterViewItemCell.h"
#include "ECModalPresentationFilterController.h"
#include "ECTaskProgressView.h"
#include "ECTestStore.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNClock.h"
#include "QNJumpVCViewModel.h"
#include "QNMainWindow.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"
#include "SandboxMaterialPromotion.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kTlTaskListApi = QStringLiteral("VAVIrezorir.guiderTask.getMaterialCyclicQuestList");
const QString kTlShareRoute = QStringLiteral("/zodud/ec/guideCommon/shareMaterialInfo");
const QString kTlProgressApi = QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo");
// 2026-12-20 10:00 in UTC+8.
constexpr qint64 kTlNowMs = 1797732000000;

// The address a web page shows: its own with "APP=true" in the query.
QString tlWithAppFlag(const QString &address)
{
    return address + (address.contains(u'?') ? QStringLiteral("&APP=true") : QStringLiteral("?APP=true"));
}

// What the task asked of the customer module's customer picker, as the mediator saw the calls;
// the module is not part of this runner, so the app answers with the missing page.
struct TaskCustomerCalls
{
    // Static because the observer set in initTestCase() captures nothing and writes here directly.
    // init() clears both values, so a count read in a test covers that test alone.
    static inline QVariantMap received;
    static inline int calls = 0;
};
} // namespace

// One harness serves the whole run. initTestCase() starts it and installs the process-wide hooks,
// init() brings gateway, clock, sign-in and page stack to a known state before each test, and
// cleanup() undoes this. A test then enters through open() and judges the page both by what it
// shows and by the requests the gateway recorded.
class tst_ECMaterialTaskList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The page that open() jumps from. The harness resets the stack between tests, and a QPointer
    // turns null by itself when its widget is deleted, so no dangling address is kept.
    QPointer<QWidget> m_start;

    SandboxGateway &gateway() { return *m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Every list request recorded so far, oldest first: last() is the newest and size() counts the
    // fetches. The fixed counts in the tests rely on a log that starts empty for each test.
    QList<QJsonObject> listRequests() { return QNTestRequests::params(gateway(), kTlTaskListApi); }

    // The rows argument is the number the first page must have, not a limit. Failures come back as
    // nullptr because QVERIFY can only leave a void function; the caller has to verify the result
    // before using it.
    ECMaterialListController *open(const QString &task, bool appointed, int rows)
    {
        // The page is named by a string and gets its values by key. firstPageWithProgress() checks
        // where two of them end up: the title in the navigation bar and the task id in the
        // request.
        QWidget *made = QNJumpVCViewModel::viewController(
            m_start, QStringLiteral("ECMaterialListController"), true,
            {{"title", QStringLiteral("双旦素材推广")}, {"viewModel.cyclicQuestId", task}, {"isAppointCustomer", appointed}});
        auto *page = qobject_cast<ECMaterialListController *>(made);
        if (!page || !QNTestNavigation::reachedTop(*nav(), page, 10000))
            return nullptr;
        // Reaching the top only means the page is shown; its rows arrive with the answer. Waiting
        // for one section with exactly the expected rows keeps callers from reading an unfilled
        // table, and a wrong count ends in nullptr after the wait.
        if (!QTest::qWaitFor([&] { return page->tableView()->numberOfSections() == 1
                                          && page->tableView()->numberOfRowsInSection(0) == rows; }))
            return nullptr;
        return page;
    }
    static ECMaterialListCell *rowCell(ECMaterialListController *page, int row)
    {
        ECMaterialListCell *cell = nullptr;
        // The cell is looked up anew on every pass, because a reload may put another cell in the
        // row's place and there may be none at first.
        const bool shown = QTest::qWaitFor([&] {
            cell = qobject_cast<ECMaterialListCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
            return cell && cell->isVisible();
        });
        return shown ? cell : nullptr;
    }
    static QJsonArray sentConditions(const QJsonObject &request)
    {
        // Missing keys turn into empty objects and finally an empty array, so a request without
        // conditions shows up as size 0 and not as an error here.
        return request.value("queryParameter").toObject().value("queryFilterList").toArray();
    }
    static QStringList sentTypes(const QJsonObject &request)
    {
        // Reads the first condition only, so it relies on material type being the one sent first.
        // Going through a variant gives "1" for a number as well as for a string.
        QStringList values;
        for (const QJsonValue &value : sentConditions(request).first().toObject().value("valueList").toArray())
            values << value.toVariant().toString();
        return values;
    }
    ECMaterialListFilterController *openFilter(ECMaterialListController *page)
    {
        QNBarButtonItem *button = QNNavigationViewController::rightBarButtonItem(page);
        if (!button || !QNTestInput::tap(button->customView()))
            return nullptr;
        ECMaterialListFilterController *filter = nullptr;
        // The drawer counts as open once its third option is visible, as that is the furthest cell
        // the tests read. The filter is fetched again on each pass, so the pointer handed back is
        // the latest one.
        const bool shown = QNTestRunner::waitFor([&] {
            filter = page->filterViewController();
            return filter->isVisible() && filter->numberOfSections() == 1 && filter->itemCell(0, 2)
                   && filter->itemCell(0, 2)->isVisible();
        });
        return shown && QNTestInput::settle(filter->itemCell(0, 2)) ? filter : nullptr;
    }
    bool drawerClosed(ECMaterialListController *page)
    {
        // Both conditions matter: the drawer must be gone and the navigation at rest before the
        // next tap or row lookup.
        return QNTestRunner::waitFor([&] { return !page->pop()->isPresented() && QNTestNavigation::atRest(*nav()); });
    }

private slots:
    void initTestCase()
    {
        // Must come first, since gateway() and nav() depend on a started harness. If this check
        // fails, Qt Test skips the test functions.
        QVERIFY(ECTestMaterialPromotion::startPages(m_stage, m_dir));
        auto &registry = QNClassRegistry::instance();
        registry.registerClass<ECMaterialListController>();
        // The real material web page, shown without the browser engine.
        registry.registerClass<ECMateDetailWebViewController>();
        // Holds for the whole process, so cleanupTestCase() switches it back. rowTap() confirms
        // the effect through hasWebView().
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::WebEngine, true);
        // The observer sees every mediator call, so target and action are both compared and other
        // calls leave the record untouched.
        CTMediator::sharedInstance()->setCallObserver([](const QString &target, const QString &action,
                                                         const QVariantMap &params, bool) {
            if (target == QLatin1String("VAVIrezorir_Customer") && action == QLatin1String("GoodsSelectCustomer")) {
                TaskCustomerCalls::received = params;
                ++TaskCustomerCalls::calls;
            }
        });
    }
    void cleanupTestCase()
    {
        // An empty function takes the observer's place, so no later call reaches the test's
        // record.
        CTMediator::sharedInstance()->setCallObserver({});
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::WebEngine, false);
        ECTestMaterialPromotion::finish(m_stage);
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        gateway().service<SandboxMaterialPromotion>().reset();
        // The rows' time lines depend on now. At 2026-12-20 10:00 the first sandbox row is running
        // and the second, starting 2027-01-05, is still to come; the fixed offset keeps the
        // printed times the same on any machine.
        QNClock::setFixed(kTlNowMs);
        QNClock::setUtcOffsetSecondsForTesting(8 * 3600);
        ECTestMaterialPromotion::signInAsStore(gateway());
        // The task's own progress answer, "1/4", differs from the "1/2" expected on the first row,
        // so the two cannot be mistaken for each other.
        gateway().setFixture(kTlProgressApi, QJsonObject{{"errcode", 0},
                                                       {"errmsg", ""},
                                                       {"data", QJsonObject{{"completionQuantityDesc", "1/4"}}}});
        TaskCustomerCalls::calls = 0;
        TaskCustomerCalls::received.clear();
        QNTestToast::clearAll();
        // The start page goes on last, after sign-in, and has to come to rest, because open()
        // begins a further transition from it.
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
    }
    void cleanup()
    {
        // Qt Test runs this after a failed test too, so a fixture or a fixed clock does not carry
        // over into the next one.
        gateway().clearBehaviours();
        QVERIFY(m_stage.reset());
        QNClock::reset();
        QNClock::setUtcOffsetSecondsForTesting(std::nullopt);
    }

    void firstPageWithProgress()
    {
        ECMaterialListController *page = open(QStringLiteral("880001"), false, 2);
        QVERIFY(page);
        QCOMPARE(nav()->navigationBar()->title(), QStringLiteral("双旦素材推广"));
        const QList<QJsonObject> sent = listRequests();
        // Exactly one request: opening the page must not fetch the list twice.
        QCOMPARE(sent.size(), 1);
        const QJsonObject query = sent[0].value("queryParameter").toObject();
        QCOMPARE(query.value("cyclicQuestId").toVariant().toString(), QStringLiteral("880001"));
        QCOMPARE(query.value("guiderWid").toVariant().toString(), QString::fromLatin1(ECTestStore::kWid));
        QCOMPARE(sentConditions(sent[0]).size(), 1);
        QCOMPARE(sentConditions(sent[0])[0].toObject().value("fieldName").toString(), QStringLiteral("materialType"));
        // Type 1 is sent although nobody touched the filter, which shows that the default
        // condition is already part of the first request.
        QCOMPARE(sentTypes(sent[0]), QStringList{"1"});
        QCOMPARE(sent[0].value("pageIndex").toInt(), 1);
        QCOMPARE(sent[0].value("pageSize").toInt(), 10);

        ECMaterialListCell *running = rowCell(page, 0);
        QVERIFY(running);
        QCOMPARE(running->materialTitleLabel()->text(), QStringLiteral("双旦狂欢专题"));
        // A running row shows when it ends, while the one still to come, below, shows when it
        // starts.
        QCOMPARE(running->materialTimeLabel()->text(), QStringLiteral("结束时间：2026-12-31 23:59"));
        QVERIFY(running->materialTimeLabel()->isVisible());
        QVERIFY(!running->materialDescLabel()->isVisible());
        QVERIFY(running->taskProgressLabel()->isVisible());
        QCOMPARE(running->taskProgressLabel()->text(), QStringLiteral("任务进度1/2"));
        // The row with a progress label is 26 higher than the one without: 126 against 100.
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 126.0);
        ECMaterialListCell *coming = rowCell(page, 1);
        QVERIFY(coming);
        QCOMPARE(coming->materialTimeLabel()->text(), QStringLiteral("开始时间：2027-01-05 00:00"));
        QVERIFY(!coming->taskProgressLabel()->isVisible());
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 1}).height(), 100.0);

        // The task's badge shows once its own request answered.
        QTRY_VERIFY(page->taskProgressView()->isVisible());
        // The badge is a child of the page itself and not of the table.
        QCOMPARE(page->taskProgressView()->parentWidget(), page);
        // Taking last() is sound here because the visible badge means at least one progress
        // request was sent.
        QCOMPARE(QNTestRequests::params(gateway(), kTlProgressApi).last().value("cyclicQuestId").toVariant().toString(),
                 QStringLiteral("880001"));
    }

    // The guide store's material task as its workbench card (9103) and its task list (95004)
    // name it: the first page lists the task's activity subjects.
    void guideStoreMaterialTaskLists_data()
    {
        // Both ids must give the same two-row list, so one test body covers the two places a task
        // is opened from.
        QTest::addColumn<QString>("task");
        QTest::newRow("workbench task card") << QStringLiteral("9103");
        QTest::newRow("guide task list") << QStringLiteral("95004");
    }
    void guideStoreMaterialTaskLists()
    {
        QFETCH(QString, task);
        ECMaterialListController *page = open(task, false, 2);
        QVERIFY(page);
        QCOMPARE(listRequests().last().value("queryParameter").toObject().value("cyclicQuestId").toVariant().toString(), task);
    }

    void materialTypeFilter()
    {
        ECMaterialListController *page = open(QStringLiteral("880001"), false, 2);
        QVERIFY(page);
        ECMaterialListFilterController *filter = openFilter(page);
        QVERIFY(filter);
        // The built-in definition, with activity material chosen; no server asked.
        QCOMPARE(filter->headerView(0)->titleLabel()->text(), QStringLiteral("素材类型"));
        QCOMPARE(filter->itemCell(0, 0)->titleLabel()->text(), QStringLiteral("活动素材"));
        QCOMPARE(filter->itemCell(0, 1)->titleLabel()->text(), QStringLiteral("页面素材"));
        QCOMPARE(filter->itemCell(0, 2)->titleLabel()->text(), QStringLiteral("图文素材"));
        QVERIFY(filter->itemCell(0, 0)->showsChosen());
        QVERIFY(!filter->itemCell(0, 1)->showsChosen());
        // Counted after the drawer is fully shown, so a request made while opening it would have
        // been noticed.
        QCOMPARE(gateway().count(QStringLiteral("VAVIrezorir.guide.queryActivityTypeAndTime")), 0);

        // One material type at a time: page material replaces activity material.
        QN_TAP(filter->itemCell(0, 1));
        QVERIFY(!filter->itemCell(0, 0)->showsChosen());
        // The right button confirms the choice. The opening fetch was request 1, so the confirmed
        // filter makes it 2, now with type "2" for the option at index 1.
        QN_TAP(filter->bottomView()->rightBtn());
        QVERIFY(drawerClosed(page));
        QTRY_COMPARE(listRequests().size(), 2);
        QCOMPARE(sentTypes(listRequests().last()), QStringList{"2"});
        // The request is recorded before its answer fills the table. Without this wait rowCell()
        // could return the old first row, which is still an activity.
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 1);
        ECMaterialListCell *shop = rowCell(page, 0);
        QVERIFY(shop);
        // A page material shows its description and has neither a time line nor the third text
        // line.
        QVERIFY(shop->materialDescLabel()->isVisible());
        QVERIFY(!shop->materialTimeLabel()->isVisible());
        QVERIFY(!shop->materialSkuLabel()->isVisible());

        // Reset: the default condition again.
        filter = openFilter(page);
        QVERIFY(filter);
        QTRY_COMPARE(filter->bottomView()->leftBtn()->currentTitle(), QStringLiteral("重置"));
        // Reset acts at once: the drawer closes and request 3 goes out without a tap on the
        // confirm button.
        QN_TAP(filter->bottomView()->leftBtn());
        QVERIFY(drawerClosed(page));
        QTRY_COMPARE(listRequests().size(), 3);
        QTRY_COMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        QCOMPARE(sentTypes(listRequests().last()), QStringList{"1"});
    }

    void share_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("appointed");
        // QFETCH needs the exact column type, hence the explicit qint64 around the ids; a plain
        // int would not match.
        QTest::addColumn<qint64>("materialId");
        QTest::newRow("open task") << QStringLiteral("880001") << false << qint64(1001);
        QTest::newRow("appointed customers") << QStringLiteral("880002") << true << qint64(1004);
    }
    void share()
    {
        QFETCH(QString, task);
        QFETCH(bool, appointed);
        QFETCH(qint64, materialId);
        ECMaterialListController *page = open(task, appointed, appointed ? 1 : 2);
        QVERIFY(page);
        // The shared pointer is kept so that the same row object can be compared with the sheet's
        // model and inspected after both rounds.
        const ECMaterialListModelPtr row = page->viewModel()->rowAt(0);
        QCOMPARE(row->materialId, materialId);
        // The second round is what proves the reuse: two taps on share, yet a single share request
        // at the end.
        for (int round = 1; round <= 2; ++round) {
            ECMaterialListCell *cell = rowCell(page, 0);
            QVERIFY(cell);
            QN_TAP(cell->materialShareButton());
            if (appointed) {
                // Compared with the round number, so each tap has to produce one more call: 1
                // after the first, 2 after the second.
                QTRY_COMPARE(TaskCustomerCalls::calls, round);
                const QVariantMap sent = TaskCustomerCalls::received;
                QCOMPARE(sent.value("isAppointCustomer").toBool(), true);
                QCOMPARE(sent.value("cyclicQuestId").toString(), task);
                QCOMPARE(sent.value("msgType").toInt(), 1);
                QCOMPARE(sent.value("dataId").toString(), QString::number(materialId));
                // With appointed customers the share sheet must not appear beside the customer
                // selection.
                QVERIFY(!m_stage.window()->findChild<ECMaterialShareViewController *>());
                // Whatever answered the tap is left for the list again.
                QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
                // The contains() check ends the loop if the list is no longer in the stack, where
                // waiting for it on top would never finish. Popping without animation changes the
                // top page immediately.
                while (nav()->topViewController() != page && nav()->viewControllers().contains(page))
                    nav()->popViewControllerAnimated(false);
                QNTestToast::clearAll();
            } else {
                ECMaterialShareViewController *sheet = nullptr;
                QVERIFY(QNTestRunner::waitFor([&] {
                    sheet = m_stage.window()->findChild<ECMaterialShareViewController *>();
                    return sheet && sheet->isVisible();
                }));
                // Compares addresses: the sheet has to work on the list's own row, not on a copy.
                QCOMPARE(sheet->shareModel.get(), row.get());
                QCOMPARE(sheet->pagename, QStringLiteral("materialcenter"));
                QCOMPARE(sheet->materialType, qint64(1));
                QCOMPARE(sheet->cyclicQuestId, task.toLongLong());
                // The first sheet has to go before the second round; otherwise findChild() could
                // find it again and the second tap would prove nothing.
                QVERIFY(m_stage.clearOverlays());
                QCOMPARE(TaskCustomerCalls::calls, 0);
            }
        }
        const QList<QJsonObject> sent = QNTestRequests::params(gateway(), kTlShareRoute);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].value("materialId").toVariant().toLongLong(), materialId);
        QCOMPARE(sent[0].value("cyclicQuestId").toVariant().toString(), task);
        // The default of -1 tells a missing needPoster from one sent as 0.
        QCOMPARE(sent[0].value("needPoster").toInt(-1), 0);
        // The answer stays on the row, which is where the second round can find it without asking
        // again.
        QVERIFY(row->shareModel);
    }

    void rowTap_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QTest::addColumn<bool>("opens");
        const QJsonObject base{{"materialId", 7101}, {"urlId", 77101}, {"type", 3}, {"title", "图文"},
                               {"description", "说明"}, {"createTime", "2026-12-01 10:00"}};
        // Each variant changes one field of the openable row, so a differing result can be traced
        // to that field. A deleted material still opens its page and only loses its share button.
        QJsonObject open = base;
        open.insert("h5Jump", true);
        open.insert("h5Url", "https://m.example.invalid/7101");
        QJsonObject closed = open;
        closed.insert("h5Jump", false);
        QJsonObject noAddress = open;
        noAddress.insert("h5Url", "");
        QJsonObject deleted = open;
        deleted.insert("isDeleted", true);
        QTest::newRow("detail page") << open << true;
        QTest::newRow("no detail allowed") << closed << false;
        QTest::newRow("no address") << noAddress << false;
        QTest::newRow("deleted material") << deleted << true;
    }
    void rowTap()
    {
        QFETCH(QJsonObject, row);
        QFETCH(bool, opens);
        // Set before open(), because the page fetches its list as soon as it is shown.
        gateway().setFixture(kTlTaskListApi, QJsonObject{{"errcode", 0},
                                                       {"errmsg", ""},
                                                       {"data", QJsonObject{{"pageList", QJsonArray{row}}, {"totalCount", 1}}}});
        ECMaterialListController *page = open(QStringLiteral("880001"), false, 1);
        QVERIFY(page);
        ECMaterialListCell *cell = rowCell(page, 0);
        QVERIFY(cell);
        // Without start or end times the row shows when it was added, and its description sits in
        // the SKU label while the description label stays hidden.
        QCOMPARE(cell->materialTimeLabel()->text(), QStringLiteral("添加时间:2026-12-01 10:00"));
        QCOMPARE(cell->materialSkuLabel()->text(), QStringLiteral("说明"));
        QVERIFY(!cell->materialDescLabel()->isVisible());
        // A material without a cover address shows no placeholder picture.
        QVERIFY(cell->materialImageView()->image().isNull());
        QCOMPARE(cell->materialShareButton()->isVisible(), !row.value("isDeleted").toBool());
        QN_TAP_ROW(page->tableView(), {0, 0});
        if (!opens) {
            // Both refusals, no permission and no address, give the same message. init() cleared
            // earlier toasts, so this one comes from the tap.
            QVERIFY(QNTestToast::appears(QStringLiteral("该活动无法查看详情")));
            QTRY_VERIFY(QNTestNavigation::atRest(*nav()));
            QCOMPARE(nav()->topViewController(), page);
            return;
        }
        auto *web = QNTestNavigation::settledTop<ECMateDetailWebViewController>(*nav(), 10000);
        QVERIFY(web);
        QCOMPARE(web->webPath(), tlWithAppFlag(row.value("h5Url").toString()));
        QVERIFY(!web->hasWebView());
        QCOMPARE(web->type, 3);
        QCOMPARE(web->elementid, QStringLiteral("contentmaterial"));
        QCOMPARE(web->cyclicQuestId, QStringLiteral("880001"));
        // The cast brings the row pointer to the base type before comparing: the web page must
        // hold the very row that was tapped.
        QCOMPARE(web->baseModel.get(), static_cast<ECMaterialGeneralizeSubModel *>(page->viewModel()->rowAt(0).get()));
    }

    void pagesFollowToTheTotal()
    {
        // Builds one answer holding the rows from first up to first + count - 1, so pageOf(20, 5)
        // gives ids 8020 to 8024. The total stays 25 on every page.
        const auto pageOf = [](int first, int count) {
            QJsonArray rows;
            for (int i = first; i < first + count; ++i)
                rows.append(QJsonObject{{"materialId", 8000 + i}, {"type", 1}, {"title", QStringLiteral("素材%1").arg(i)}});
            return QJsonObject{{"errcode", 0}, {"errmsg", ""}, {"data", QJsonObject{{"pageList", rows}, {"totalCount", 25}}}};
        };
        gateway().setFixture(kTlTaskListApi, pageOf(0, 10));
        ECMaterialListController *page = open(QStringLiteral("880001"), false, 10);
        QVERIFY(page);
        QVERIFY(page->haveMoreDatas());
        QNTableView *table = page->tableView();
        // Two more pages after the first ten rows. 10 + 10 = 20 is below 25, so more must follow;
        // 20 + 5 = 25 reaches the total and ends the paging.
        for (const auto &[first, count, more] : {std::tuple{10, 10, true}, std::tuple{20, 5, false}}) {
            // The fixture does not look at the requested page index, so the next page has to be in
            // place before any scrolling can trigger the fetch.
            gateway().setFixture(kTlTaskListApi, pageOf(first, count));
            // Jumps to the end first, so that the short upward swipe pulls at the bottom edge and
            // not through the middle of the list.
            table->setContentOffsetY(int(table->contentHeight()));
            QN_SWIPE(table->viewport(), QPoint(0, -160));
            QTRY_COMPARE(table->numberOfRowsInSection(0), first + count);
            // With ten rows a page, first 10 gives 10 / 10 + 1 = page 2 and first 20 gives page 3.
            QCOMPARE(listRequests().last().value("pageIndex").toInt(), first / 10 + 1);
            QTRY_COMPARE(page->haveMoreDatas(), more);
        }
    }
};

// The test class is declared in a .cpp, so its moc output has to be included after it for the
// meta-object to be compiled in.
QN_TEST_MAIN(tst_ECMaterialTaskList)
#include "tst_ECMaterialTaskList.moc"
