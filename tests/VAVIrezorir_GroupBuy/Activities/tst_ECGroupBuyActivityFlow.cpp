// A group leader's way through the activities against the sandbox gateway, by taps: the list's
// tabs by state, a start reminder set and cancelled (an event in the calendar double and the
// attention state on the gateway, the row read again alone), a refused attention taking the
// calendar event back, the detail with its countdown and goods, a goods item chosen, the
// solitaire started and the opening list's row refreshed; the detail's own reminder, refused
// attention, countdown to the start and on to the end, a deadline passed before it drew, its
// bottom panel, its web detail's hosts, its share sheet and its condition tip; and a forged
// change for another community refused by the gateway.

#include "QNTestMain.h"
#include "ECGroupBuyOperationModel.h"
#include "CTMediatorFallbackPage.h"
#include "CalendarStore.h"
#include "ECGroupBuyActivityDetailController.h"
#include "ECGroupBuyActivityDetailInfoCell.h"
#include "ECGroupBuyActivityDetailFillInfoCell.h"
#include "ECGroupBuyActivityDetailSettingCell.h"
#include "ECGroupBuyActivityDetailTimeDownView.h"
#include "ECGroupBuyActivityGoodsCell.h"
#include "ECGroupBuyActivityHomeList.h"
#include "ECGroupBuyActivityList.h"
#include "ECGroupBuyActivityListCell.h"
#include "ECGroupBuyActivitySettingController.h"
#include "ECGroupBuyEventCalendarViewModel.h"
#include "ECGroupBuyShareController.h"
#include "ECService.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNClock.h"
#include "QNGeneralButtonsView.h"
#include "PZImageView.h"
#include "QNScreen.h"
#include "QNTimeCountDown.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNShareBgView.h"
#include "QNShareItemView.h"
#include "QNBarButtonItem.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNRefreshControl.h"
#include "QNTestToast.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxGroupBuyActivities.h"
#include "SystemPermissions.h"
#include "Target_VAVIrezorir_GroupBuy.h"
#include "VAVIrezorir_GroupBuyModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Qt Test carries data columns in a QVariant, so the type needs a metatype declaration at file
// scope before addColumn<SandboxGateway::Behaviour>() and its QFETCH can compile. It serves the
// rows of failedShareDataClosesTheSheetAtOnce.
Q_DECLARE_METATYPE(SandboxGateway::Behaviour)

namespace {
// Handed to the store in init(), so each test starts with the same rights.
const QString kGbFlowRights = QStringLiteral("App#work;zoDud#work.communityshop#all;zoDud#work.groupactivity#all");
} // namespace

// One stage and one gateway serve the whole class: initTestCase() starts them, and init() and
// cleanup() bring pages, sandbox activities, store, permissions and calendar back to a known state
// around each test. The tests tap the real pages, then compare three places: what the page shows,
// what the sandbox service holds and what the calendar double recorded. The opening helpers return
// null when a page does not load in time, so callers check the pointer before using it.
class tst_ECGroupBuyActivityFlow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once and reset before and after each test. The window, the navigation stack and the
    // gateway all come from here, so nothing below may run before start() has succeeded.
    QNPageHarness m_stage;
    // The plain page under everything a test opens. A QPointer reads null once the widget is
    // deleted, so a reset of the stack cannot leave a dangling address here.
    QPointer<QWidget> m_start;
    // Borrowed, not owned: init() moves the store into CalendarStore::setInstance() and keeps this
    // address to look at its events. It is replaced with each new store and must not be used after
    // cleanupTestCase() sets the instance to null.
    platform::MemoryCalendarStore *m_calendar = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    // Callers pair this with a check on topViewController(): a page counts as open only when it is
    // on top and neither transition flag is set.
    bool settled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }
    // A reference to the service inside the gateway, so a test can set its state and clock, and
    // can read what the server side holds independently of what the page draws.
    SandboxGroupBuyActivities &activities() const { return m_stage.gateway()->service<SandboxGroupBuyActivities>(); }

    // Opens the list through the module's target action, with the start page as the parent, and
    // waits until it is the settled top page.
    ECGroupBuyActivityHomeList *openList()
    {
        Target_VAVIrezorir_GroupBuy target;
        // The variant is made as QObject *, not QWidget *, because a QVariant keeps the exact
        // pointer type it was built with.
        target.Action_BuyActivityVC({{"superController", QVariant::fromValue<QObject *>(m_start.data())}});
        ECGroupBuyActivityHomeList *home = nullptr;
        // The cast can succeed while the transition is still running, so `home` may be set even
        // when the wait runs out. The explicit null return below keeps a half-opened page away
        // from the callers.
        if (!QNTestRunner::waitFor([&] {
                return (home = qobject_cast<ECGroupBuyActivityHomeList *>(nav()->topViewController())) && settled();
            }))
            return nullptr;
        return home;
    }
    // The tab `index` chosen by a tap on its title and its first page loaded.
    ECGroupBuyActivityList *showTab(ECGroupBuyActivityHomeList *home, int index)
    {
        // A tab that is already selected is not tapped; the wait below still applies to it,
        // because being selected does not mean that its first page has arrived.
        if (home->selectedIndex() != index
            && !QNTestInput::tap(home->menuView(), home->menuView()->itemRect(index).center().toPoint()))
            return nullptr;
        auto *list = qobject_cast<ECGroupBuyActivityList *>(home->subControllers().value(index));
        // The table has one section per activity, so equal counts mean that the table has caught
        // up with the model and sectionOf() can be used as a section number. A tab without
        // activities never meets this condition and gives null after the timeout, so the helper
        // suits only tabs that have data.
        if (!list || !QNTestRunner::waitFor([&] {
                return home->selectedIndex() == index && list->isVisible() && !list->viewModel()->dataList().isEmpty()
                       && !list->isLoadingShown() && QNTestTransfers::running() == 0
                       && list->tableView()->numberOfSections() == list->viewModel()->dataList().size();
            }))
            return nullptr;
        return list;
    }
    // Sheets are looked for under the window, not in the navigation stack. Hidden ones are passed
    // over, so a closed sheet that still exists as a child does not count. Only the first match is
    // returned; use sheetCount() to prove that there is no second.
    ECGroupBuyShareController *visibleSheet() const
    {
        for (auto *sheet : m_stage.window()->findChildren<ECGroupBuyShareController *>())
            if (sheet->isVisible())
                return sheet;
        return nullptr;
    }
    // Counts the visible sheets, since visibleSheet() would look the same with one sheet or two
    // stacked on each other.
    int sheetCount() const
    {
        int count = 0;
        for (auto *sheet : m_stage.window()->findChildren<ECGroupBuyShareController *>())
            count += sheet->isVisible() ? 1 : 0;
        return count;
    }
    // The activity's position in the model is its section in the table, where its cell is row 0.
    // The number holds only until the list changes, so callers ask again before each tap.
    static int sectionOf(ECGroupBuyActivityList *list, const QString &activityId)
    {
        return int(list->viewModel()->rowOfActivity(activityId));
    }
    // The cell is fetched anew on each call, because a reloaded row may have another cell. A
    // missing cell or a hidden button gives an empty string instead of a failure, which lets
    // QTRY_COMPARE poll until the row is drawn.
    static QString buttonOf(ECGroupBuyActivityList *list, const QString &activityId)
    {
        ECGroupBuyActivityListCell *cell = list->cellOfSection(sectionOf(list, activityId));
        return cell && !cell->cellTitleBtn()->isHidden() ? cell->cellTitleBtn()->text() : QString();
    }

private slots:
    // The stage has to start first, since the business is registered on its gateway. A failed
    // QVERIFY here makes Qt Test skip the test functions.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        // Animations finish at once in this class. A test that needs another mode has to put this
        // one back, as failedShareDataClosesTheSheetAtOnce does.
        PZAnimationClock::setInstant(true);
        VAVIrezorir_GroupBuyModule::registerModule();
        CTMediatorFallbackPage::install();
    }
    // The process-wide permission and calendar doubles are dropped before the stage is finished;
    // m_calendar points at nothing valid from here on.
    void cleanupTestCase()
    {
        platform::SystemPermissions::setInstance(nullptr);
        platform::CalendarStore::setInstance(nullptr);
        m_stage.finish();
    }
    // Runs before each test and each data row. The stage is emptied first, then the account,
    // store, stored keys and doubles are set, and only then is the start page pushed, so the page
    // comes up with everything in place.
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
        activities().reset();
        ECTestStore::actAsCounter(*m_stage.gateway());
        ECTestStore::actAsStoreOf(QStringLiteral("7030"), kGbFlowRights);
        QNUserDefaults::setStr(QStringLiteral("4"), QString::fromLatin1(ECStoreSceneTypeKey));
        QNUserDefaults::setDict({{"bizSign", "SIGN-10006"}}, QString::fromLatin1(AMSelAccountModelKey));
        // The identifier of an added event is kept in the user defaults, which a new calendar
        // double does not clear. It is blanked for the two activities that have not started, so a
        // reminder left by an earlier test cannot make one look already set.
        for (const QString &id : {QStringLiteral("42003"), QStringLiteral("42004")})
            QNUserDefaults::setStr(QString(), ECGroupBuyEventCalendarViewModel::storedKey(id));
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        // Calendar access is granted before the double is installed, so a reminder tap goes
        // straight on to the event.
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Calendar), platform::SystemPermissions::Authorized);
        platform::SystemPermissions::setInstance(std::move(permissions));
        auto calendar = std::make_unique<platform::MemoryCalendarStore>();
        // The address has to be taken before the move: after std::move the local unique_ptr is
        // null.
        m_calendar = calendar.get();
        platform::CalendarStore::setInstance(std::move(calendar));
        m_start = m_stage.push(new QWidget);
        QTRY_VERIFY(settled());
    }
    // Qt Test calls this after a failed test too, so the clock and the safe area, which some tests
    // change, are put back here as well as in the tests themselves.
    void cleanup()
    {
        QNClock::reset();
        QNScreen::setBottomSafeAreaInset(0);
        // Requests still on their way are waited out before the stage is reset, so no late reply
        // meets pages that are being taken down.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QVERIFY(m_stage.reset());
    }

    // The button column applies to the first activity of the tab only. On tab 0 the second one,
    // 42002, already has a group-buy and shows "分享活动" instead.
    void tabsByState_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("activities");
        QTest::addColumn<QString>("button");
        QTest::newRow("进行中") << 0 << QStringList{"42001", "42002"} << "发起接龙";
        QTest::newRow("未开始") << 1 << QStringList{"42003", "42004"} << "提醒我";
        QTest::newRow("已结束") << 2 << QStringList{"42005"} << "查看详情";
    }
    void tabsByState()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, activities);
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        QCOMPARE(home->windowTitle(), QStringLiteral("活动列表"));
        ECGroupBuyActivityList *list = showTab(home, tab);
        QVERIFY(list);
        QStringList shown;
        // The ids are gathered in model order and compared as one list, so a missing, an extra and
        // a misplaced activity all fail.
        for (qsizetype i = 0; i < list->viewModel()->dataList().size(); ++i)
            shown << list->viewModel()->activityAt(i)->activityId;
        QCOMPARE(shown, activities);
        QFETCH(QString, button);
        // Polled, because the model can be filled before the row's cell has drawn its button.
        QTRY_COMPARE(buttonOf(list, activities.first()), button);
    }

    // Follows one reminder through the four places that have to agree: the row's button, the
    // attention on the gateway, the calendar event and the stored event identifier. Cancelling has
    // to undo all four.
    void reminderSetAndCancelled()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 1);
        QVERIFY(list);
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
        QN_TAP(list->cellOfSection(sectionOf(list, QStringLiteral("42003")))->cellTitleBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("设置成功，将在活动开始前3分钟提醒您")));
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("取消提醒"));
        QVERIFY(activities().attention(QStringLiteral("42003")));
        QCOMPARE(m_calendar->events.size(), 1);
        const platform::CalendarStore::Event event = m_calendar->events.first();
        QCOMPARE(event.title, QStringLiteral("早餐面点团"));
        // The offset is in seconds relative to the start: 3 minutes × 60 = 180, negative because
        // the alarm comes before it. It matches the three minutes named in the message above.
        QCOMPARE(event.alarmOffsets, QList<qint64>{-180});
        QVERIFY(event.notes.startsWith(QStringLiteral("vorivedodo://paramater?params=")));
        // The notes carry a link whose parameters are percent-encoded, so the activity id can be
        // found only after decoding.
        QVERIFY(QUrl::fromPercentEncoding(event.notes.toUtf8()).contains(QStringLiteral("activityId:42003")));
        // The identifier is stored under a key of its own for each activity. It ties the activity
        // to its calendar event, so it has to equal that of the event just added.
        QCOMPARE(QNUserDefaults::strForKey(ECGroupBuyEventCalendarViewModel::storedKey(QStringLiteral("42003"))).value_or(QString()),
                 event.identifier);

        // The cell is looked up again instead of being kept from the first tap, because the row
        // was read anew in between and its cell may be another object.
        QN_TAP(list->cellOfSection(sectionOf(list, QStringLiteral("42003")))->cellTitleBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("已经取消提醒")));
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
        QVERIFY(!activities().attention(QStringLiteral("42003")));
        QVERIFY(m_calendar->events.isEmpty());
        // An absent key and an empty string both count as no reminder; value_or() makes them
        // compare equal.
        QCOMPARE(QNUserDefaults::strForKey(ECGroupBuyEventCalendarViewModel::storedKey(QStringLiteral("42003"))).value_or(QString()),
                 QString());
    }

    // The server refuses the attention change: the event just added goes again, and the row
    // keeps its button.
    void refusedAttentionTakesTheEventBack()
    {
        // The errcode is "0", so the request itself succeeds and the refusal lies only in
        // "isSucceed": false. A page that looked at the code alone would take this reply for a
        // success and keep the event.
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.updateAttentionStatus"),
                                      QJsonObject{{"errcode", "0"}, {"errmsg", "提醒名额已满"}, {"data", QJsonObject{{"isSucceed", false}}}});
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 1);
        QVERIFY(list);
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
        QN_TAP(list->cellOfSection(sectionOf(list, QStringLiteral("42003")))->cellTitleBtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("提醒名额已满")));
        // An empty calendar alone would also be true if no event had ever been added. The entry in
        // `removed` shows that one was there and was taken out again.
        QTRY_VERIFY(m_calendar->events.isEmpty() && !m_calendar->removed.isEmpty());
        QVERIFY(!activities().attention(QStringLiteral("42003")));
        QCOMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
        m_stage.gateway()->clearFixtures();
    }

    // The whole way of a leader on a running activity: open the detail, choose a goods item, start
    // the solitaire, close the sheet that follows and return to the list. Later steps rest on
    // earlier ones, so their order matters.
    void detailGoodsAndSolitaire()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 0);
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {sectionOf(list, QStringLiteral("42001")), 0});
        ECGroupBuyActivityDetailController *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled());
        // The record and the goods are both needed: detailModel alone does not say that the ten
        // goods are in.
        QTRY_VERIFY(detail->viewModel()->detailModel && detail->viewModel()->dataList().size() == 10 && !detail->isLoadingShown());
        QCOMPARE(detail->windowTitle(), QStringLiteral("周末鲜果团"));
        QCOMPARE(detail->goodsHeaderText(), QStringLiteral("选择商品,发起接龙"));
        QTRY_VERIFY(detail->timeDownHeaderView() && detail->timeDownHeaderView()->isVisible());
        // The countdown strip takes the top 40 and the table starts right below it, at 40. An
        // activity that has ended has no strip, and its table starts at 0.
        QCOMPARE(detail->countDownContainer()->geometry(), QRect(0, 0, detail->width(), 40));
        QCOMPARE(detail->tableView()->geometry().top(), 40);
        QCOMPARE(detail->timeDownHeaderView()->stateLabel()->text(), QStringLiteral("距结束"));
        // This layer is there while the strip counts to the end and is null while it counts to the
        // start; countDownToTheStartThenTheEnd checks both sides.
        QVERIFY(detail->timeDownHeaderView()->graduallayer());
        QVERIFY(detail->infoText().contains(QStringLiteral("活动名称：周末鲜果团")));

        // The first goods item into the solitaire: only its row turns.
        auto *goodsCell = qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 0}));
        // The detail's table has the information in section 0, the settings in section 1 and the
        // goods in section 2. Rows 0 and 2 are two different goods, one to tap and one to watch.
        auto *otherCell = qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 2}));
        QVERIFY(goodsCell && otherCell);
        QCOMPARE(goodsCell->switchImageName(), QStringLiteral("EC_GroupBuyActivity_Close"));
        QCOMPARE(goodsCell->cellPriceLabel()->text(), QStringLiteral("￥9.90"));
        QCOMPARE(goodsCell->cellOriginalPriceLabel()->text(), QStringLiteral("￥14.90"));
        QVERIFY(goodsCell->cellOriginalPriceLabel()->isVisible());
        QCOMPARE(goodsCell->cellUnitLabel()->text(), QStringLiteral("提成:￥0.99"));
        // A record of another row changed behind the table: only a reload of that row would show it.
        const QString otherPrice = otherCell->cellPriceLabel()->text();
        // A goods row in section 2 has the same index as its record in dataList(), so this changes
        // the record behind row {2, 2}. The cast is unchecked and relies on the list holding goods
        // models. The cell must go on showing otherPrice; a reload of the whole table would bring
        // up the raised price.
        std::static_pointer_cast<ECGroupBuyActivityListGoodsModel>(detail->viewModel()->dataList().at(2))->minPrice += 1;
        QN_TAP(goodsCell->cellSwitchBtn());
        QVERIFY(QNTestToast::consume(QStringLiteral("操作成功")));
        QTRY_VERIFY(activities().isSelected(QStringLiteral("42001"), QStringLiteral("4200101")));
        // The tapped row is fetched again on each poll, since its reload may put a new cell in
        // place of goodsCell.
        QTRY_COMPARE(qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 0}))->switchImageName(),
                     QStringLiteral("EC_GroupBuyActivity_Open"));
        QCOMPARE(otherCell->switchImageName(), QStringLiteral("EC_GroupBuyActivity_Close"));
        QCOMPARE(qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 2}))->cellPriceLabel()->text(),
                 otherPrice);

        // The solitaire started from the bottom panel; the list's row follows.
        QCOMPARE(detail->operationButtons().size(), 1);
        QCOMPARE(detail->operationButtons().first()->text(), QStringLiteral("发起接龙"));
        QN_TAP(detail->operationButtons().first());
        // The sandbox forms the group-buy's id from the activity's, "G" + "42001". Before the
        // start there is no such id, so this shows that the request reached the server.
        QTRY_COMPARE(activities().grouponId(QStringLiteral("42001")), QStringLiteral("G42001"));
        QTRY_VERIFY(detail->operationButtons().size() == 2 && !detail->isLoadingShown());
        QCOMPARE(detail->operationButtons().first()->text(), QStringLiteral("分享活动"));
        // The share sheet comes up once, by itself, for the activity now shared.
        ECGroupBuyShareController *sheet = nullptr;
        // The single = is meant: each poll assigns the sheet and tests it for null. No tap comes
        // before this wait.
        QTRY_VERIFY(sheet = visibleSheet());
        QCOMPARE(sheet->activityId, QStringLiteral("42001"));
        QCOMPARE(sheet->grouponId, QStringLiteral("G42001"));
        // The sheet can be visible before its share data has arrived, so its items are waited for
        // separately.
        QTRY_VERIFY(!sheet->shownItems().isEmpty());
        QCOMPARE(sheetCount(), 1);
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!visibleSheet());
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(detail);
        QVERIFY(back && back->customView());
        QN_TAP(back->customView());
        // Compared with the pointer from the start of the test: the same list page has to come
        // back, not a new one that would have loaded the new state anyway.
        QTRY_VERIFY(nav()->topViewController() == home && settled());
        // No refresh is made here; the new title shows that the detail's change reached the row of
        // the list underneath.
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42001")), QStringLiteral("分享活动"));
    }

    // The share button of a row: the sheet with the activity's items; the copied link is the
    // title and the link on two lines.
    void shareSheetFromTheList()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 0);
        QVERIFY(list);
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42002")), QStringLiteral("分享活动"));
        QN_TAP(list->cellOfSection(sectionOf(list, QStringLiteral("42002")))->cellTitleBtn());
        ECGroupBuyShareController *sheet = nullptr;
        // Visible, filled and no longer loading: the checks below read the items and tap them, so
        // all three are needed.
        QTRY_VERIFY((sheet = visibleSheet()) && !sheet->shownItems().isEmpty() && !sheet->isLoadingShown());
        // The event source depends on where the sheet was opened: this value from the list,
        // "communitygroup" from the detail, as shareOpensOneSheet checks.
        QCOMPARE(sheet->shareFromeDot, QStringLiteral("grouppurchaselisting"));
        // The sheet's tap events name the activity, the group-buy and the store; a store
        // without a workbench id sends no empty "communityid".
        const QVariantMap dot = sheet->dotParams(sheet->shareFromeDot, QStringLiteral("el"), QStringLiteral("tap"));
        QCOMPARE(dot.value("pagename").toString(), QStringLiteral("grouppurchaselisting"));
        QCOMPARE(dot.value("eventtype").toString(), QStringLiteral("tap"));
        QCOMPARE(dot.value("activityid").toString(), QStringLiteral("42002"));
        QCOMPARE(dot.value("dragonid").toString(), QStringLiteral("G42002"));
        QCOMPARE(dot.value("communityid").toString(), sheet->store.workbenchId);
        // Without this the comparison above would also pass with two empty strings.
        QVERIFY(!sheet->store.workbenchId.isEmpty());
        const QString workbench = sheet->store.workbenchId;
        // The sheet's own store is emptied for one call of dotParams() and then filled again, so
        // that the taps further down work with the real id.
        sheet->store.workbenchId.clear();
        QVERIFY(!sheet->dotParams(sheet->shareFromeDot, QStringLiteral("el"), QStringLiteral("tap")).contains("communityid"));
        sheet->store.workbenchId = workbench;
        QStringList titles;
        for (const QNShareItemModel &item : sheet->shownItems())
            titles << item.title;
        QVERIFY(titles.contains(QStringLiteral("复制链接")));
        QVERIFY(titles.contains(QStringLiteral("二维码海报")));
        QVERIFY(titles.contains(QStringLiteral("小程序海报")));
        QCOMPARE(titles.last(), QStringLiteral("多图分享"));
        const int at = int(titles.indexOf(QStringLiteral("复制链接")));
        // One view per item, in the same order: the index of a title can therefore be used as the
        // index of its view, as the two lookups below do.
        QCOMPARE(sheet->shareBGView()->itemViews().size(), titles.size());
        // One tap, one sheet: its poster item is not covered by a second one.
        QCOMPARE(sheetCount(), 1);
        QWidget *poster = sheet->shareBGView()->itemViews().at(int(titles.indexOf(QStringLiteral("二维码海报"))))->itemButton();
        QN_SETTLE(poster);
        QWidget *copy = sheet->shareBGView()->itemViews().at(at)->itemButton();
        QN_SETTLE(copy);
        QN_TAP(copy);
        QVERIFY(QNTestToast::consume(QStringLiteral("复制链接成功")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("社区粮油团https://h5.sandbox.invalid/activity/42002"));
        QTRY_VERIFY(!visibleSheet());
    }

    // The share data cannot be read: the sheet goes at once, without sliding out (the clock
    // stands still, so a slide would leave it on screen), and the server's message is the word.
    void failedShareDataClosesTheSheetAtOnce_data()
    {
        // The two rows fail at different stages: the first is refused by the server's code, the
        // second has a success code and fails only when its data is read.
        QTest::addColumn<SandboxGateway::Behaviour>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << SandboxGateway::Behaviour{.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("分享服务繁忙")}
                                 << QStringLiteral("分享服务繁忙");
        // Data of another kind is no share: told, since the request itself went through.
        SandboxGateway::Behaviour text;
        // Valid JSON with errcode "0", but "data" is a string where the sheet needs an object.
        // There is no server error to repeat, so the message is the app's own.
        text.rawBody = QByteArray(R"({"errcode": "0", "errmsg": "success", "data": "x"})");
        QTest::newRow("data of another kind") << text << QStringLiteral("分享数据格式错误");
    }
    void failedShareDataClosesTheSheetAtOnce()
    {
        QFETCH(SandboxGateway::Behaviour, answer);
        QFETCH(QString, message);
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 0);
        QVERIFY(list);
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42002")), QStringLiteral("分享活动"));
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.shareGrouponForLeader");
        // Set only after the list has loaded, and for this route alone, so nothing but the sheet's
        // request gets the bad answer.
        m_stage.gateway()->setBehaviour(route, answer);
        QWidget *button = list->cellOfSection(sectionOf(list, QStringLiteral("42002")))->cellTitleBtn();
        // The button is settled before the clock is stopped, because with the clock standing still
        // no animation under it could finish.
        QN_SETTLE(button);
        PZAnimationClock::setManual(true);
        // Before the tap there is no sheet either, so "no sheet visible" alone would be true at
        // once. Requiring a request beyond this count makes the wait cover the sheet's opening and
        // its answer.
        const int asked = m_stage.gateway()->count(route);
        QN_TAP(button);
        // The result is kept and not checked on the spot: a failed QVERIFY returns from the
        // function, which would leave the clock in manual mode for the tests that follow.
        const bool gone = QNTestRunner::waitFor([&] {
            return m_stage.gateway()->count(route) > asked && QNTestTransfers::running() == 0 && !visibleSheet();
        });
        PZAnimationClock::setManual(false);
        // Back to the mode set in initTestCase(), which leaving manual mode is not relied on to
        // restore.
        PZAnimationClock::setInstant(true);
        m_stage.gateway()->clearBehaviours();
        QVERIFY(gone);
        QVERIFY(QNTestToast::consume(message));
    }

    // The settings row opens "需用户填写" on the detail's own view model: a mandatory item stays,
    // a free one flips, "确定" saves and the detail reads its count again.
    void buyerInformationSettings()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 0);
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {sectionOf(list, QStringLiteral("42001")), 0});
        ECGroupBuyActivityDetailController *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(detail->viewModel()->detailModel && !detail->isLoadingShown());
        QCOMPARE(detail->settingText(), QStringLiteral("需用户填写    已设置2项"));
        QN_TAP_ROW(detail->tableView(), {1, 0});
        ECGroupBuyActivitySettingController *settings = nullptr;
        QTRY_VERIFY((settings = qobject_cast<ECGroupBuyActivitySettingController *>(nav()->topViewController())) && settled());
        QCOMPARE(settings->windowTitle(), QStringLiteral("需用户填写"));
        // The two pages share one view model object, not copies. That is why saved items can show
        // on the detail without being handed back.
        QCOMPARE(settings->viewModel(), detail->viewModel());
        QTRY_COMPARE(settings->viewModel()->userFillAray.size(), 4);
        QVERIFY(settings->viewModel()->canBeModify);
        QCOMPARE(settings->headerView()->height(), 32);
        QCOMPARE(settings->headerView()->titleLabel()->text(), QStringLiteral("接龙发起后，填写内容项不可修改"));
        // Looks the cell up on each call, so polls after a tap see the redrawn row and not a cell
        // that the reload may have replaced.
        const auto row = [settings](int at) {
            return qobject_cast<ECGroupBuyActivityDetailFillInfoCell *>(settings->tableView()->cellForRowAtIndexPath({0, at}));
        };
        QTRY_VERIFY(row(0) && row(2));
        QCOMPARE(row(0)->titleLabel()->text(), QStringLiteral("姓名"));
        QCOMPARE(row(0)->imageName(), QStringLiteral("EC_GroupBuyActivity_Select"));
        QCOMPARE(row(2)->imageName(), QStringLiteral("EC_GroupBuyActivity_unSelect"));
        // Row 0 starts selected and row 2 unselected. After one tap on each, both have to be
        // included: the mandatory one ignored its tap, the free one flipped.
        QN_TAP_ROW(settings->tableView(), {0, 0}); // 姓名: mandatory
        QN_TAP_ROW(settings->tableView(), {0, 2}); // 楼栋门牌号
        QVERIFY(settings->viewModel()->userFillAray.at(0).included);
        QVERIFY(settings->viewModel()->userFillAray.at(2).included);
        QTRY_COMPARE(row(0)->imageName(), QStringLiteral("EC_GroupBuyActivity_Select"));
        QTRY_COMPARE(row(2)->imageName(), QStringLiteral("EC_GroupBuyActivity_Select"));
        QN_TAP(settings->commitButton());
        QTRY_VERIFY(nav()->topViewController() == detail && settled());
        // Two items were set at the start and one free item was added, so the row counts 3; had
        // the mandatory item flipped as well, the count would have stayed at 2.
        QTRY_COMPARE(detail->settingText(), QStringLiteral("需用户填写    已设置3项"));
    }

    // The items cannot be read: the list stays as it was (empty), the server's message is the
    // only word, and the pull-down stays for another try.
    void settingsLoadFailureKeepsThePullDown()
    {
        // The detail is loaded before the failing answer is set, so only the settings page's own
        // request meets it.
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        const QString route = QStringLiteral("VAVIrezorir.communityGroupon.queryLeaderUserContent");
        m_stage.gateway()->setBehaviour(route, {.errcode = QStringLiteral("500"), .errmsg = QStringLiteral("服务繁忙")});
        // Taken before the tap: with no request running yet, "no transfers" would otherwise be
        // true before the settings page had asked at all.
        const int asked = m_stage.gateway()->count(route);
        QN_TAP_ROW(detail->tableView(), {1, 0});
        ECGroupBuyActivitySettingController *settings = nullptr;
        QTRY_VERIFY((settings = qobject_cast<ECGroupBuyActivitySettingController *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(m_stage.gateway()->count(route) > asked && QNTestTransfers::running() == 0);
        QVERIFY(QNTestToast::consume(QStringLiteral("服务繁忙")));
        QCOMPARE(settings->tableView()->numberOfRowsInSection(0), 0);
        QVERIFY(settings->tableView()->refreshHeader());
        // The header has to exist and also not be hidden; with an empty list, the pull-down is the
        // way to ask again.
        QVERIFY(!settings->tableView()->refreshHeader()->isRefreshHidden());
        m_stage.gateway()->clearBehaviours();
    }

    // The detail of the first running activity, loaded.
    ECGroupBuyActivityDetailController *openDetail()
    {
        // Qt Test runs only slots that return void, so this helper can stand among the tests
        // without being run as one. A failed step on the way to the detail gives null.
        ECGroupBuyActivityHomeList *home = openList();
        ECGroupBuyActivityList *list = home ? showTab(home, 0) : nullptr;
        if (!list || !QNTestTable::tapRow(list->tableView(), {sectionOf(list, QStringLiteral("42001")), 0}))
            return nullptr;
        ECGroupBuyActivityDetailController *detail = nullptr;
        // Besides the record, the wait asks for the panel's automatic button, because tests tap it
        // or read its position straight after this call.
        QNTestRunner::waitFor([&] {
            return (detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled()
                   && detail->viewModel()->detailModel && !detail->isLoadingShown() && QNTestTransfers::running() == 0
                   && detail->initiateButton();
        });
        return detail;
    }
    ECGroupBuyActivityDetailSettingCell *settingCell(ECGroupBuyActivityDetailController *detail)
    {
        // Section 1 has the settings in row 0. The cell is fetched on each call, so that a check
        // after a reload reads the one now in the table; the cast gives null while there is none.
        return qobject_cast<ECGroupBuyActivityDetailSettingCell *>(detail->tableView()->cellForRowAtIndexPath({1, 0}));
    }

    // Both automatic switches go to the gateway in their own forms, and the page shows what the
    // server then holds.
    void automaticSwitches()
    {
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        QCOMPARE(detail->initiateButton()->text(), QStringLiteral("下次活动自动发起接龙，可在编辑社区处关闭"));
        QVERIFY(!detail->initiateButton()->property("selected").toBool());
        QN_TAP(detail->initiateButton());
        QTRY_VERIFY(activities().autoStatus(QStringLiteral("7030")));
        // value(0) is the first request recorded on this route. The switch is sent as the string
        // "1".
        const QJsonObject sent = QNTestRequests::params(*m_stage.gateway(), QStringLiteral("VAVIrezorir.communityGroupon.updateAutoStatus")).value(0);
        QCOMPARE(sent.value("autoStatus"), QJsonValue(QStringLiteral("1")));
        // The button is asked for again and tested for null on each poll, since the panel can be
        // rebuilt after the change.
        QTRY_VERIFY(detail->initiateButton() && detail->initiateButton()->property("selected").toBool());

        ECGroupBuyActivityDetailSettingCell *cell = settingCell(detail);
        QVERIFY(cell);
        QCOMPARE(cell->settingLabel()->text(), QStringLiteral("已设置2项"));
        QVERIFY(!cell->switchButton()->property("selected").toBool());
        QN_TAP(cell->switchButton());
        QTRY_VERIFY(activities().autoGoodStatus(QStringLiteral("7030")));
        const QJsonObject goods = QNTestRequests::params(*m_stage.gateway(), QStringLiteral("VAVIrezorir.communityGroupon.updateAutoGoodStatus")).value(0);
        // This switch is sent as a JSON true, unlike the string "1" of the other one. QJsonValue
        // compares types as well, so mixing up the two forms fails here.
        QCOMPARE(goods.value("autoGoodStatus"), QJsonValue(true));
        QTRY_VERIFY(settingCell(detail) && settingCell(detail)->switchButton()->property("selected").toBool());
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    // A reply whose "result" is false is refused: the message shows and nothing changes.
    void refusedSwitchChangesNothing()
    {
        // Here too errcode is "0" and only "result" says no, so the page has to read the data
        // before it turns the switch. The fixture covers the update route only; the detail itself
        // loads as usual.
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.updateAutoGoodStatus"),
                                      QJsonObject{{"errcode", "0"}, {"errmsg", "社区暂不支持自动上架"}, {"data", QJsonObject{{"result", false}}}});
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        QN_TAP(settingCell(detail)->switchButton());
        QVERIFY(QNTestToast::appears(QStringLiteral("社区暂不支持自动上架")));
        // The model is checked as well as the button: a changed model would show the wrong state
        // at the next redraw.
        QVERIFY(!detail->viewModel()->detailModel->autoGoodStatus);
        QVERIFY(!settingCell(detail)->switchButton()->property("selected").toBool());
        m_stage.gateway()->clearFixtures();
    }

    // The long explanation shows one line until its arrow unfolds it; the section grows.
    void foldableRowUnfolds()
    {
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        // The information is a single cell in section 0, and its lines are labels inside it. The
        // foldable line is the last of valueLabels().
        auto *info = qobject_cast<ECGroupBuyActivityDetailInfoCell *>(detail->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(info);
        QCOMPARE(info->arrowButtons().size(), 1);
        // Asked from the controller's own row height method, which the table uses for its layout.
        // The folded height is kept to compare with after unfolding and after folding again.
        const double folded = detail->tableViewHeightForRowAtIndexPath(detail->tableView(), {0, 0});
        QLabel *text = info->valueLabels().last();
        QVERIFY(!text->wordWrap());
        // U+2026 is the ellipsis: the folded text is cut to one line, so its end is missing until
        // the arrow is tapped.
        QVERIFY(text->text().endsWith(QChar(0x2026)));
        QN_TAP(info->arrowButtons().first());
        QTRY_VERIFY(detail->tableViewHeightForRowAtIndexPath(detail->tableView(), {0, 0}) > folded);
        // Unfolding changes the row's height and may bring another cell, so the pointer is fetched
        // again before it is used for the text and for the second tap.
        info = qobject_cast<ECGroupBuyActivityDetailInfoCell *>(detail->tableView()->cellForRowAtIndexPath({0, 0}));
        QTRY_VERIFY(info && info->valueLabels().last()->wordWrap());
        QVERIFY(info->valueLabels().last()->text().endsWith(QStringLiteral("七天后结算。")));
        QN_TAP(info->arrowButtons().first());
        QTRY_COMPARE(detail->tableViewHeightForRowAtIndexPath(detail->tableView(), {0, 0}), folded);
    }

    void settingsShowTheirTip_data()
    {
        QTest::addColumn<double>("inset");
        QTest::addColumn<int>("bottom");
        // The bottom area is 100 high and grows by the whole inset: 100 + 34 = 134.
        QTest::newRow("no safe area") << 0.0 << 100;
        QTest::newRow("a bottom safe area") << 34.0 << 134;
    }
    void settingsShowTheirTip()
    {
        QFETCH(double, inset);
        // Set before any page is opened, so that the layout is built with it; cleanup() sets it
        // back to 0.
        QNScreen::setBottomSafeAreaInset(inset);
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        QN_TAP(settingCell(detail)->settingButton());
        ECGroupBuyActivitySettingController *settings = nullptr;
        QTRY_VERIFY((settings = qobject_cast<ECGroupBuyActivitySettingController *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(settings->tipsLabel()->isVisible());
        QTEST(settings->bottomBGView()->height(), "bottom");
        QCOMPARE(settings->tipsLabel()->text(), QStringLiteral("下次发起接龙时，默认使用上一次设置信息"));
        // The tip and the button have different parents, so their own coordinates cannot be
        // compared. mapTo() brings the button's top into the tip's parent, which has to be an
        // ancestor of the button for this to work.
        QVERIFY(settings->tipsLabel()->geometry().bottom() < settings->commitButton()->mapTo(settings->tipsLabel()->parentWidget(), QPoint(0, 0)).y());
        // "确定": a plain button in the platform's default title, the system font of 15, white,
        // 15 inside the white strip's sides, 10 below its top, 40 high.
        QPushButton *commit = settings->commitButton();
        QCOMPARE(commit->text(), QStringLiteral("确定"));
        QCOMPARE(commit->font().pixelSize(), 15);
        QVERIFY(!commit->font().bold());
        // The width leaves 15 on each side, hence the 30 taken from the full width.
        QCOMPARE(commit->geometry(), QRect(15, 10, settings->bottomBGView()->width() - 30, 40));
        // The button is at y 10 in its own parent and at 50 in the whole bottom area, so the white
        // strip begins 40 below the area's top, under the tip.
        QCOMPARE(commit->mapTo(settings->bottomBGView(), QPoint(0, 0)), QPoint(15, 50));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void endedActivityShowsNoCountdown()
    {
        ECGroupBuyActivityHomeList *home = openList();
        QVERIFY(home);
        ECGroupBuyActivityList *list = showTab(home, 2);
        QVERIFY(list);
        QN_TAP_ROW(list->tableView(), {0, 0});
        ECGroupBuyActivityDetailController *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled());
        QTRY_VERIFY(detail->viewModel()->detailModel && !detail->viewModel()->dataList().isEmpty() && !detail->isLoadingShown());
        QCOMPARE(detail->goodsHeaderText(), QStringLiteral("活动已经结束了，下次来早一点哦~"));
        // The container is not created at all, rather than hidden, so code that uses it has to
        // allow for null once an activity has ended.
        QVERIFY(!detail->countDownContainer());
        QCOMPARE(detail->tableView()->geometry().top(), 0);
        auto *goodsCell = qobject_cast<ECGroupBuyActivityGoodsCell *>(detail->tableView()->cellForRowAtIndexPath({2, 0}));
        QVERIFY(goodsCell && !goodsCell->cellSwitchBtn()->isEnabled());
        // isHidden() reads the widget's own flag, so the check holds even when a parent is not on
        // screen; !isVisible() would also pass for that other reason.
        QVERIFY(goodsCell->cellSwitchImageView()->isHidden() && goodsCell->cellLeftLabel()->isHidden());
    }

    // The detail of an activity of the list's tab `tab`, opened by a tap on its row and loaded.
    ECGroupBuyActivityDetailController *openDetailOf(int tab, const QString &activityId)
    {
        // The general form of openDetail(): the activity has to be on the given tab, or there is
        // no row to tap. It waits for the bottom panel instead of the automatic button, which is
        // all that callers looking for an operation button need.
        ECGroupBuyActivityHomeList *home = openList();
        ECGroupBuyActivityList *list = home ? showTab(home, tab) : nullptr;
        if (!list || !QNTestTable::tapRow(list->tableView(), {sectionOf(list, activityId), 0}))
            return nullptr;
        ECGroupBuyActivityDetailController *detail = nullptr;
        QNTestRunner::waitFor([&] {
            return (detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled()
                   && detail->viewModel()->detailModel && !detail->isLoadingShown() && QNTestTransfers::running() == 0
                   && detail->bottomBGView();
        });
        return detail;
    }
    static QAbstractButton *operation(ECGroupBuyActivityDetailController *detail, const QString &title)
    {
        // Found by title, because the panel's buttons change with the activity's state. Null means
        // that the panel has no such button now, so the call serves both as a check and as the
        // target of a tap; look it up again after each change.
        for (QAbstractButton *button : detail->operationButtons())
            if (button->text() == title)
                return button;
        return nullptr;
    }

    // The bottom panel: 110 high, 144 with a bottom safe area; the table ends above it.
    void bottomPanelHeight_data()
    {
        QTest::addColumn<double>("inset");
        QTest::addColumn<int>("height");
        // Two blocks make up the height, 50 for the automatic switch and 60 for the buttons: 50 +
        // 60 = 110. The inset is added below them: 110 + 34 = 144.
        QTest::newRow("no safe area") << 0.0 << 110;
        QTest::newRow("a bottom safe area") << 34.0 << 144;
    }
    void bottomPanelHeight()
    {
        QFETCH(double, inset);
        QNScreen::setBottomSafeAreaInset(inset);
        ECGroupBuyActivityDetailController *detail = openDetail();
        // The inset is in force only while the page opens, and is put back before the first check
        // that could leave the function.
        QNScreen::setBottomSafeAreaInset(0);
        QVERIFY(detail);
        QTEST(detail->bottomBGView()->height(), "height");
        // QRect::bottom() is top + height - 1, so the last row of pixels is height - 1 here, and
        // the line below adds 1 to compare the table's end with the panel's top.
        QCOMPARE(detail->bottomBGView()->geometry().bottom(), detail->height() - 1);
        QCOMPARE(detail->tableView()->geometry().bottom() + 1, detail->bottomBGView()->geometry().top());
        // The buttons keep their place whatever the inset is; in both data rows the extra height
        // stays empty beneath them.
        QCOMPARE(detail->buttonsView()->geometry(), QRect(0, 50, detail->width(), 60));
        QCOMPARE(detail->initiateButton()->geometry().top(), 10);
    }

    // The reminder from the detail's own panel: the calendar event, the attention on the
    // gateway, the panel's button turned, the list told; then cancelled the same way.
    void reminderFromTheDetail()
    {
        ECGroupBuyActivityDetailController *detail = openDetailOf(1, QStringLiteral("42003"));
        QVERIFY(detail);
        QVERIFY(operation(detail, QStringLiteral("提醒我")));
        QN_TAP(operation(detail, QStringLiteral("提醒我")));
        QVERIFY(QNTestToast::consume(QStringLiteral("设置成功，将在活动开始前3分钟提醒您")));
        // The new title can appear while the page is still reading its record again, so the end of
        // loading is part of the wait.
        QTRY_VERIFY(operation(detail, QStringLiteral("取消提醒")) && !detail->isLoadingShown());
        QVERIFY(activities().attention(QStringLiteral("42003")));
        QCOMPARE(m_calendar->events.size(), 1);
        QCOMPARE(m_calendar->events.first().title, QStringLiteral("早餐面点团"));
        // The second tap waits until nothing is on its way, so the cancel does not overlap with
        // requests from setting the reminder.
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QN_TAP(operation(detail, QStringLiteral("取消提醒")));
        QVERIFY(QNTestToast::consume(QStringLiteral("已经取消提醒")));
        QTRY_VERIFY(operation(detail, QStringLiteral("提醒我")) && !detail->isLoadingShown());
        QVERIFY(!activities().attention(QStringLiteral("42003")));
        QVERIFY(m_calendar->events.isEmpty());
        // The list's row was told (code 100 for the cancel too) and reads the server's state.
        QNBarButtonItem *back = QNNavigationViewController::leftBarButtonItem(detail);
        QN_TAP(back->customView());
        QTRY_VERIFY(qobject_cast<ECGroupBuyActivityHomeList *>(nav()->topViewController()) && settled());
        // openDetailOf() returns only the detail, so the list underneath is taken from the
        // navigation stack after going back.
        auto *home = qobject_cast<ECGroupBuyActivityHomeList *>(nav()->topViewController());
        auto *list = qobject_cast<ECGroupBuyActivityList *>(home->subControllers().value(1));
        QTRY_COMPARE(buttonOf(list, QStringLiteral("42003")), QStringLiteral("提醒我"));
    }

    // A refused attention from the detail takes the calendar event back; the panel keeps its button.
    void refusedAttentionFromTheDetail()
    {
        m_stage.gateway()->setFixture(QStringLiteral("VAVIrezorir.communityGroupon.updateAttentionStatus"),
                                      QJsonObject{{"errcode", "0"}, {"errmsg", "提醒名额已满"}, {"data", QJsonObject{{"isSucceed", false}}}});
        // The fixture is already in place when the page opens, but it answers only the attention
        // route, so the detail loads normally.
        ECGroupBuyActivityDetailController *detail = openDetailOf(1, QStringLiteral("42003"));
        QVERIFY(detail);
        QN_TAP(operation(detail, QStringLiteral("提醒我")));
        QVERIFY(QNTestToast::appears(QStringLiteral("提醒名额已满")));
        // Both halves are needed, as in the list's test: the event was added first and taken back
        // after the refusal.
        QTRY_VERIFY(m_calendar->events.isEmpty() && !m_calendar->removed.isEmpty());
        QVERIFY(!activities().attention(QStringLiteral("42003")));
        QVERIFY(operation(detail, QStringLiteral("提醒我")));
        m_stage.gateway()->clearFixtures();
    }

    // Counting to the start; when it runs out the page reads everything again and counts to the end.
    void countDownToTheStartThenTheEnd()
    {
        // Integer division drops the milliseconds: 1234567 / 1000 * 1000 = 1234000. The time left
        // is then a whole number of seconds, and the labels read exactly 05 minutes instead of
        // slipping to 04.
        const qint64 now = QDateTime::currentMSecsSinceEpoch() / 1000 * 1000;
        QNClock::setFixed(now);
        // The app and the sandbox have separate clocks. Both get the same moment, so the start
        // time the server gives out is the expected distance from the time the page counts with.
        activities().setNow(now);
        ECGroupBuyActivityDetailController *detail = openDetailOf(1, QStringLiteral("42003"));
        QVERIFY(detail);
        ECGroupBuyActivityDetailTimeDownView *strip = detail->timeDownHeaderView();
        QVERIFY(strip && strip->isVisible());
        QTRY_COMPARE(strip->stateLabel()->text(), QStringLiteral("距开始"));
        QVERIFY(!strip->graduallayer());
        QCOMPARE(strip->dayLabel()->text(), QStringLiteral("0"));
        QCOMPARE(strip->hourLabel()->text(), QStringLiteral("00"));
        QCOMPARE(strip->minuteLabel()->text(), QStringLiteral("05"));
        const auto records = [this] {
            return QNTestRequests::params(*m_stage.gateway(), QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponInfo")).size();
        };
        const qsizetype before = records();
        // 5 × 60 × 1000 + 1000 = 301000 ms, one second past the start. Both clocks are moved
        // before the tick: the tick makes the page ask again, and the sandbox must by then answer
        // with a running activity.
        QNClock::advance(5 * 60 * 1000 + 1000);
        activities().advance(5 * 60 * 1000 + 1000);
        // The countdown is ticked by hand, so the test does not wait for a real timer.
        QNTimeCountDown::tickAllForTesting();
        // Exactly one more read of the record: running out must reload once, not on every tick
        // that follows.
        QTRY_VERIFY(records() == before + 1 && detail->viewModel()->activityState() == 230 && !detail->isLoadingShown());
        QTRY_VERIFY(detail->timeDownHeaderView() && detail->timeDownHeaderView()->stateLabel()->text() == QStringLiteral("距结束"));
        QVERIFY(detail->timeDownHeaderView()->graduallayer());
        QCOMPARE(detail->timeDownHeaderView()->dayLabel()->text(), QStringLiteral("0"));
        // 0 days and 23 hours: less than a full day is left, counted from the moved clock to the
        // end and no longer to the start.
        QCOMPARE(detail->timeDownHeaderView()->hourLabel()->text(), QStringLiteral("23"));
        QNClock::reset();
    }

    // A deadline that passed before the page drew (the goods came late): zeros, and no reload
    // that would start over at once.
    void pastDeadlineDoesNotReload()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch() / 1000 * 1000;
        QNClock::setFixed(now);
        activities().setNow(now);
        const QString goodsRoute = QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponGoodsList");
        SandboxGateway::Behaviour hold;
        // With times = 1 only the first goods request is held back; a later one would be answered
        // as usual.
        hold.hold = true;
        hold.times = 1;
        ECGroupBuyActivityHomeList *home = openList();
        ECGroupBuyActivityList *list = home ? showTab(home, 1) : nullptr;
        QVERIFY(list);
        m_stage.gateway()->setBehaviour(goodsRoute, hold);
        QN_TAP_ROW(list->tableView(), {sectionOf(list, QStringLiteral("42003")), 0});
        ECGroupBuyActivityDetailController *detail = nullptr;
        QTRY_VERIFY((detail = qobject_cast<ECGroupBuyActivityDetailController *>(nav()->topViewController())) && settled());
        // The moment the test needs: the record, with its start time, has arrived, while the goods
        // have not, so the page is still loading.
        QTRY_VERIFY(detail->viewModel()->detailModel && m_stage.gateway()->heldCount(goodsRoute) == 1);
        // The start was five minutes away, so six minutes put it one minute in the past before the
        // goods are released. Only the app's clock moves.
        QNClock::advance(6 * 60 * 1000);
        m_stage.gateway()->release(goodsRoute);
        QTRY_VERIFY(detail->timeDownHeaderView() && QNTestTransfers::running() == 0 && !detail->isLoadingShown());
        QCOMPARE(detail->timeDownHeaderView()->stateLabel()->text(), QStringLiteral("距开始"));
        QCOMPARE(detail->timeDownHeaderView()->secondLabel()->text(), QStringLiteral("00"));
        // A strip that treated the past start as having just run out would ask for the record on
        // this tick; settling the table gives such a reload the chance to show.
        QNTimeCountDown::tickAllForTesting();
        QN_SETTLE(detail->tableView());
        // The single request is the one made when the page opened.
        QCOMPARE(QNTestRequests::params(*m_stage.gateway(), QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponInfo")).size(), 1);
        m_stage.gateway()->clearBehaviours();
        QNClock::reset();
    }

    // The web detail of a host the app does not know: refused with a message, no page.
    void webDetailOfAnotherHostRefused()
    {
        // The record written below starts an hour before this moment and ends an hour after it
        // (3600000 ms each way), so the activity counts as running. Its only operation is the one
        // under test.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        m_stage.gateway()->setFixture(
            QStringLiteral("VAVIrezorir.communityGroupon.queryGrouponInfo"),
            QJsonObject{{"errcode", "0"},
                        {"data", QJsonObject{{"activityId", "42002"}, {"grouponId", "G42002"}, {"activityName", "社区粮油团"},
                                             {"beginTime", QString::number(now - 3600000)}, {"endTime", QString::number(now + 3600000)},
                                             {"grouponDetailH5Url", "https://evil.example.com/groupon/G42002"},
                                             {"operationList", QJsonArray{QJsonObject{{"name", "查看接龙"}, {"operationType", 200}}}}}}});
        ECGroupBuyActivityDetailController *detail = openDetailOf(0, QStringLiteral("42002"));
        QVERIFY(detail);
        // Counted just before the tap, so the comparison at the end shows that no web page was
        // pushed, whatever the stack holds.
        const int pages = int(nav()->viewControllers().size());
        QN_TAP(operation(detail, QStringLiteral("查看接龙")));
        QVERIFY(QNTestToast::consume(QStringLiteral("链接地址无效")));
        QCOMPARE(int(nav()->viewControllers().size()), pages);
        m_stage.gateway()->clearFixtures();
    }

    // "分享活动" tapped twice before the sheet is up opens one sheet.
    void shareOpensOneSheet()
    {
        ECGroupBuyActivityDetailController *detail = openDetailOf(0, QStringLiteral("42002"));
        QVERIFY(detail);
        QAbstractButton *share = operation(detail, QStringLiteral("分享活动"));
        QVERIFY(share);
        // The pointer `share` is used for three clicks, so the test also relies on the panel not
        // being rebuilt while the sheet opens and closes.
        QN_TAP(share);
        // The second tap of a quick double tap reaches the button before the sheet covers it.
        QTest::mouseClick(share, Qt::LeftButton, {}, share->rect().center());
        ECGroupBuyShareController *sheet = nullptr;
        QTRY_VERIFY((sheet = visibleSheet()) && !sheet->shownItems().isEmpty() && !sheet->isLoadingShown());
        QCOMPARE(sheetCount(), 1);
        // This is the detail's own event source; the same sheet opened from a row of the list
        // reports another.
        QCOMPARE(sheet->shareFromeDot, QStringLiteral("communitygroup"));
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!visibleSheet());
        // Closed, it opens again.
        QN_TAP(share);
        // Whatever stops the second tap has to be lifted when the sheet closes, or this tap would
        // do nothing.
        QTRY_VERIFY((sheet = visibleSheet()) && !sheet->isLoadingShown());
        QCOMPARE(sheetCount(), 1);
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!visibleSheet());
    }

    // The condition row's info button shows the record's explanation beside it.
    void conditionsTipShows()
    {
        ECGroupBuyActivityDetailController *detail = openDetail();
        QVERIFY(detail);
        auto *info = qobject_cast<ECGroupBuyActivityDetailInfoCell *>(detail->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(info);
        QCOMPARE(info->desButtons().size(), 1);
        QN_TAP(info->desButtons().first());
        // The detail hands out its tip whether or not it is showing, so its state is read from
        // isShown() and not from the pointer.
        ECStatisticsDesMonostratumController *tip = detail->desMonostratumController();
        QTRY_VERIFY(tip->isShown());
        QCOMPARE(tip->dataArray(), QStringList{QStringLiteral("活动商品在活动时间内下单有效")});
        // The tap lands in the middle of the tip's width, 5 above its bottom edge, and closes it.
        QN_TAP(tip, QPoint(tip->width() / 2, tip->height() - 5));
        QTRY_VERIFY(!tip->isShown());
    }

    // Changes for an activity of another community: refused, nothing changes.
    void forgedChangeForAnotherCommunity_data()
    {
        QTest::addColumn<QVariantMap>("body");
        QTest::addColumn<QString>("message");
        // No community is named here, so the session's own, store 7030, applies, and the activity
        // is refused because it belongs to another.
        QTest::newRow("another community's activity") << QVariantMap{{"activityId", "42901"}, {"goodsId", "4290101"}, {"operationType", 1}}
                                                      << "活动不存在或不属于当前社区";
        // Here the other community is named outright, and the refusal comes from the account's
        // missing rights in that store, hence the different message.
        QTest::newRow("another community named") << QVariantMap{{"communityId", "7010"}, {"activityId", "42901"},
                                                                {"goodsId", "4290101"}, {"operationType", 1}}
                                                 << "当前账号在该门店没有此操作的权限";
        QTest::newRow("another activity's goods") << QVariantMap{{"activityId", "42002"}, {"goodsId", "4200102"}, {"operationType", 1}}
                                                  << "商品不在该活动中";
    }
    void forgedChangeForAnotherCommunity()
    {
        QFETCH(QVariantMap, body);
        QVariantMap sent = body;
        if (sent.value("activityId") == QLatin1String("42002"))
            sent.insert("goodsId", "4200101-x");
        bool done = false;
        QString message;
        // Posted straight through the service and not by a tap, because the pages offer only the
        // current community's activities and could not produce such a body.
        ECService::postWithLumexorUrl(QStringLiteral("VAVIrezorir.communityGroupon.updateGrouponGoods"), QString(), sent, false,
                                      [&](const PZNetworkResponseModel &) { done = true; },
                                      [&](const PZNetworkResponseModel &response, const PZNetworkError &) {
                                          // The text is taken only in the failure callback. If the
                                          // server accepted the change, `message` would stay empty
                                          // and the comparison below would fail.
                                          message = response.message;
                                          done = true;
                                      });
        QTRY_VERIFY(done);
        QTEST(message, "message");
        // Checked on the server's side: besides the error message, the other community's goods
        // item must still be unselected.
        QVERIFY(!activities().isSelected(QStringLiteral("42901"), QStringLiteral("4290101")));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its moc output has to be included at the
// end of this same file, after the full class.
QN_TEST_MAIN(tst_ECGroupBuyActivityFlow)
#include "tst_ECGroupBuyActivityFlow.moc"
