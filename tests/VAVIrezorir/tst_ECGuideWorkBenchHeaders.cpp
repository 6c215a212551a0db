// The guide workbench's bars and cards as a user sees and taps them: the user-info bar (layout,
// its blue and white styles, the "more" picture with the red point, the store, avatar and menu
// taps, the highlight while the page scrolls), the table header (heights from the figures and
// the apps grid, the "全部" tile) and the my-customer card (pages, dots, the "更多" tile, the
// "详情" button, swipes and taps beside the page).

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECCustomerBehaviorCell.h"
#include "ECDataBoardView.h"
#include "ECGlobalVariable.h"
#include "ECGuideComAppController.h"
#include "ECGuideWorkBenchViewController.h"
#include "ECMenuCell.h"
#include "ECNewbieTudorialView.h"
#include "ECPublicPageControl.h"
#include "ECWbMineCustomerFreeView.h"
#include "ECWorkBenMyCustomerBehaviorInfo.h"
#include "ECWorkBenMyCustomerCell.h"
#include "ECWorkBenMyCustomerView.h"
#include "ECWorkBenchMoreView.h"
#include "ECWorkBenchPrinter.h"
#include "ECWorkBenchTableHeaderView.h"
#include "ECWorkBenchUserInfoView.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNRoundedBox.h"
#include "ECGuideWorkBenchViewModel.h"
#include "QNPersistedKeys.h"
#include "QNScreen.h"
#include "QNTabBarViewController.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorirModule.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The gateway's fixtures, call counts and last parameters are all looked up by these names, so
// they have to match the requests the views send.
const QString kHeadersAppsApi = QStringLiteral("VAVIrezorir.workbench.queryUserAppList");
const QString kHeadersPerformanceApi = QStringLiteral("VAVIrezorir.workbench.queryUserInfoAndPerformanceData");
// For checks that wait on a gateway answer; the plain QTRY macros keep Qt's own default timeout.
constexpr int kHeadersWaitMs = QNTestRunner::kPatienceMs;

// The values run "1" to n and the title is the same throughout, because the header tests look at
// how many figures there are and not at what they say.
QList<ECGuideWorkBenchDataPerformanceInfoModel> headersFigures(int n)
{
    QList<ECGuideWorkBenchDataPerformanceInfoModel> list;
    for (int i = 0; i < n; ++i) {
        ECGuideWorkBenchDataPerformanceInfoModel item;
        item.dataValue = QString::number(i + 1);
        item.dataTitle = QStringLiteral("业绩");
        list << item;
    }
    return list;
}

// A successful answer with n apps whose ids and codes differ by index. With n = 0 it is still a
// success, with an empty list, which is a different case from the failure used in
// tableHeaderAppsFail.
QJsonObject headersApps(int n)
{
    QJsonArray apps;
    for (int i = 0; i < n; ++i)
        apps.append(QJsonObject{{"privilegeId", 2000 + i}, {"appName", QStringLiteral("应用%1").arg(i)},
                                {"privilegeCode", QStringLiteral("zoDud#work.app%1#all").arg(i)},
                                {"iconName", "QNMWB_Entry_Goods"}});
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", QJsonObject{{"userAppInfoList", apps}}}};
}

// The name is derived from the wid, so "88001" gives "客户88001"; customerDetail and
// customerBehaviourLines compare the name label with exactly that text.
ECGuiWorkBenchCustomerBehaviorListModel headersCustomer(const QString &wid, int behaviours = 2)
{
    ECGuiWorkBenchCustomerBehaviorListModel customer;
    customer.customerWid = wid;
    customer.customerName = QStringLiteral("客户") + wid;
    for (int i = 0; i < behaviours; ++i) {
        ECGuiWorkBenchCustomerBehaviorInfoModel behaviour;
        behaviour.content = QStringLiteral("浏览了 商品%1").arg(i);
        behaviour.pageName = QStringLiteral("商品详情");
        customer.behaviorList << behaviour;
    }
    return customer;
}
} // namespace

// All tests share one window harness and one list of recorded mediator calls, both brought back to
// a known state in init(). Qt Test runs the slots in the order they are declared, and
// allAppsTileSelectsAppsTab replaces the window's root, so it has to stay the last one.
class tst_ECGuideWorkBenchHeaders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the directory it was started with is
    // removed.
    QNPageHarness m_stage;
    // Calls in the order they were made, each as "target/action" with its parameters. The observer
    // set in initTestCase fills it.
    QList<QPair<QString, QVariantMap>> m_calls;

    SandboxGateway *gateway() const { return m_stage.gateway(); }

    // A page of the window holding `view` at the given height.
    template<class View>
    View *show(View *view, int height, QNBaseViewController **pageOut = nullptr)
    {
        // The page becomes the view's parent and so owns it; the tests never delete the views they
        // get back from here.
        auto *page = new QNBaseViewController();
        view->setParent(page);
        view->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), height);
        // QWidget::setParent hides the widget, so without this the view would stay invisible on
        // its page.
        view->show();
        m_stage.push(page);
        // Lets pending show and layout events run, so the caller can read geometry and visibility
        // straight away.
        QCoreApplication::processEvents();
        if (pageOut)
            *pageOut = page;
        return view;
    }

    // Drops the parameters, so a test can compare the whole sequence with one list; a superfluous
    // call fails such a comparison just as a missing one does.
    QStringList callNames() const
    {
        QStringList names;
        for (const auto &call : m_calls)
            names << call.first;
        return names;
    }

    // The codes form one string separated by ";" and replace the earlier set as a whole. A test
    // that still needs a right granted in init() has to name it again.
    static void setPermissions(const QString &codes)
    {
        QNUserDefaults::setEncryptStr(codes, QString::fromLatin1(AMJurisdictionKeys));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        // Style changes and menus reach their end state at once, which lets the tests check
        // geometry and colours directly after a call. Only userInfoStyleAnimates turns this off
        // for a while.
        PZAnimationClock::setInstant(true);
        // The registrations go to the harness's gateway, so they have to follow m_stage.start().
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorirModule::registerModule();
        // The observer captures this object while the mediator is a shared instance, so
        // cleanupTestCase has to take it off again.
        CTMediator::sharedInstance()->setCallObserver(
            [this](const QString &target, const QString &action, const QVariantMap &params, bool) {
                m_calls.append({target + QLatin1Char('/') + action, params});
            });
        // An empty function takes the place of the step that reconnects the last printer, so
        // opening the workbench page in a test does not run it.
        ECWorkBenchPrinter::setAutoConnectLastPrinter([] {});
    }

    void cleanupTestCase()
    {
        // Both hooks are shared state, so they are cleared before the harness is shut down.
        CTMediator::sharedInstance()->setCallObserver({});
        ECWorkBenchPrinter::setAutoConnectLastPrinter({});
        m_stage.finish();
    }

    // Runs before each test and also before each row of a data-driven one, so no row sees the
    // calls or rights of the row before it. If the reset fails, Qt Test does not run the test
    // function.
    void init()
    {
        QVERIFY(m_stage.reset());
        // Cleared after the reset, so calls made while the stage is being reset do not count for
        // the next test.
        m_calls.clear();
        setPermissions(QStringLiteral("App#work;zoDud#work.guider#all;zoDud#work.push#all"));
    }

    // ---- the user-info bar ----

    void userInfoLayout()
    {
        auto *bar = show(new ECWorkBenchUserInfoView, ECWorkBenchUserInfoView::headerHeight());
        ECGuideWorkBenchDataPerformanceModel model;
        model.jobNumber = QStringLiteral("G0086");
        model.guiderName = QStringLiteral("林导购");
        model.storeName = QStringLiteral("测试旗舰店");
        bar->setDataPerformanceModel(model);
        const int w = bar->width();
        const int h = bar->height();
        // Vertical positions are measured up from the bar's bottom edge, so they hold for whatever
        // height headerHeight() gives. With h = 90 the avatar starts at 53 and the 44-high button
        // at 46; both are centred on 68.
        QCOMPARE(bar->avatar()->geometry(), QRect(15, h - 7 - 30, 30, 30));
        QCOMPARE(bar->quickEntryBtn()->geometry(), QRect(w - 15 - 44, h - 7 - 15 - 22, 44, 44));
        // The title starts 5 right of the avatar (15 + 30 + 5) and ends 10 before the button. On a
        // bar 375 wide that makes 375 - 15 - 44 - 10 - 50 = 256.
        QCOMPARE(bar->userTitle()->geometry(), QRect(50, h - 37, w - 15 - 44 - 10 - 50, 15));
        QCOMPARE(bar->userTitle()->font().pixelSize(), 12);
        QVERIFY(bar->userTitle()->font().bold());
        QCOMPARE(bar->storeTitle()->geometry().bottom(), bar->avatar()->geometry().bottom());
        QCOMPARE(bar->storeTitle()->x(), 50);
        // Only an upper limit, because the label's width follows from the store name and the font;
        // the arrow below is therefore checked against the label's actual right edge.
        QVERIFY(bar->storeTitle()->width() <= int(QNScreen::mainScreenWidth()) - 150);
        QCOMPARE(bar->arrowIcon()->geometry(),
                 QRect(bar->storeTitle()->geometry().right() + 1, bar->storeTitle()->y(), 15, 15));
        // The clear button spans both text lines, from x 50 up to the quick entry button, and has
        // the avatar's top and height.
        QCOMPARE(bar->switchActionBtn()->geometry(), QRect(50, h - 37, bar->quickEntryBtn()->x() - 50, 30));
        QVERIFY(!bar->bottomLineView()->isVisible());
        QCOMPARE(bar->barColor(), QColor(QStringLiteral("#337DEC")));
        QCOMPARE(bar->userTitleColor(), QColor(Qt::white));

        // The white style: no store line, the hairline under the bar, the title centred on the avatar.
        bar->setIsHighlighted(true);
        QVERIFY(!bar->storeTitle()->isVisible());
        QVERIFY(!bar->switchActionBtn()->isVisible());
        QVERIFY(!bar->arrowIcon()->isVisible());
        QVERIFY(bar->bottomLineView()->isVisible());
        // QRect::bottom() is the last row inside the rectangle, so h - 1 means flush with the
        // bar's lower edge.
        QCOMPARE(bar->bottomLineView()->geometry().bottom(), h - 1);
        // A 15-high title in the 30-high avatar leaves 7.5 above it, taken as 8.
        QCOMPARE(bar->userTitle()->y(), h - 37 + 8);
        QCOMPARE(bar->barColor(), QColor(Qt::white));
        // Comparing rgb() looks at the 8-bit channels only; QColor's own comparison also takes in
        // the colour spec and the 16-bit components, which can differ for the same visible colour.
        QCOMPARE(bar->userTitleColor().rgb(), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_two")).rgb());
        bar->setIsHighlighted(false);
        QVERIFY(bar->storeTitle()->isVisible());
        QVERIFY(!bar->bottomLineView()->isVisible());
        QCOMPARE(bar->userTitle()->y(), h - 37);
    }

    // The switch between the styles takes its time when animations are on, and lands on the
    // white style's colours.
    void userInfoStyleAnimates()
    {
        auto *bar = show(new ECWorkBenchUserInfoView, ECWorkBenchUserInfoView::headerHeight());
        // Switched off only once the bar is on screen, so the change of style is the only thing
        // here that has to be waited for.
        PZAnimationClock::setInstant(false);
        bar->setIsHighlighted(true);
        // Read directly after the setter, before any event has been handled: the bar must not have
        // jumped to white yet. With the instant clock this check would fail.
        QVERIFY(bar->barColor() != QColor(Qt::white));
        QTRY_COMPARE(bar->barColor(), QColor(Qt::white));
        // The clock is shared with the tests that follow, and they count on seeing end states at
        // once.
        PZAnimationClock::setInstant(true);
    }

    // Two independent flags give four pictures, so every combination has its own row.
    void moreImage_data()
    {
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<bool>("redPoint");
        QTest::addColumn<QString>("image");
        QTest::newRow("blue") << false << false << "ECGuide_WB_StoreTitle_More";
        QTest::newRow("blue, unread") << false << true << "ECGuide_WB_StoreTitle_Unread_More";
        QTest::newRow("white") << true << false << "ECGuide_WB_StoreTitle_Light_More";
        QTest::newRow("white, unread") << true << true << "ECGuide_WB_StoreTitle_Light_Unread_More";
    }
    void moreImage()
    {
        QFETCH(bool, highlighted);
        QFETCH(bool, redPoint);
        QFETCH(QString, image);
        auto *bar = show(new ECWorkBenchUserInfoView, ECWorkBenchUserInfoView::headerHeight());
        // Either order of the two setters ends on the same picture.
        bar->setIsHighlighted(highlighted);
        bar->setIsShowRedPoint(redPoint);
        QCOMPARE(bar->quickEntryImageName(), image);
        // On this second bar the setters run in reverse. Each setter has to combine its own flag
        // with the one stored earlier; a setter that looked only at its own argument would fail in
        // one of the two orders.
        auto *other = show(new ECWorkBenchUserInfoView, ECWorkBenchUserInfoView::headerHeight());
        other->setIsShowRedPoint(redPoint);
        other->setIsHighlighted(highlighted);
        QCOMPARE(other->quickEntryImageName(), image);
        // Back to blue keeps the red point.
        other->setIsHighlighted(false);
        // In the white rows this goes from a "Light" picture to the matching blue one, and in the
        // blue rows the setter is given the value it already has. Either way only the red point
        // decides which name is expected.
        QCOMPARE(other->quickEntryImageName(), redPoint ? QStringLiteral("ECGuide_WB_StoreTitle_Unread_More")
                                                        : QStringLiteral("ECGuide_WB_StoreTitle_More"));
    }

    // The store line asks to switch the store (0); the avatar opens the account page.
    void userInfoTaps()
    {
        QNBaseViewController *page = nullptr;
        auto *bar = show(new ECWorkBenchUserInfoView, ECWorkBenchUserInfoView::headerHeight(), &page);
        ECGuideWorkBenchDataPerformanceModel model;
        model.guiderName = QStringLiteral("林导购");
        model.storeName = QStringLiteral("测试旗舰店");
        bar->setDataPerformanceModel(model);
        QList<qint64> reported;
        bar->setSubBtnActionBlock([&reported](qint64 value) { reported << value; });
        // The store name lies under the clear switch button: a tap on the name is the button's.
        QN_TAP(bar->switchActionBtn(), bar->switchActionBtn()->mapFrom(bar, bar->storeTitle()->geometry().center()));
        QCOMPARE(reported, QList<qint64>{0});
        // The bar only reports the wish to switch through the callback; it opens nothing by
        // itself.
        QVERIFY(m_calls.isEmpty());
        QN_TAP(bar->avatar());
        QCOMPARE(callNames(), QStringList{"AMAccountManage/PushToAMUserAccountController"});
        // The account page is opened from the page that holds the bar, which is why show() hands
        // that page out.
        QCOMPARE(qvariant_cast<QObject *>(m_calls.first().second.value(QStringLiteral("superController"))), page);
        // Still the single 0 from the store tap, so the avatar does not go through the callback.
        QCOMPARE(reported, QList<qint64>{0});
        // In the white style the store can no longer be switched from the bar.
        bar->setIsHighlighted(true);
        // whyUnreachable() gives the reason a user could not tap the widget, so a text that is not
        // empty is the wanted result here.
        QVERIFY(!QNUserInput::whyUnreachable(bar->switchActionBtn()).isEmpty());
    }

    // The menu: one row per entry the rights allow, 50 a row plus 5, right edge 10 from the
    // screen's, top at the status bar plus 34; a chosen row reports its kind.
    void quickEntryMenu_data()
    {
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QList<qint64>>("kinds");
        // Kind 2 also appears in the rows below, whose codes lack work.guider, so it does not hang
        // on that right. Kind 1 comes with the push code, and 3 and 4 show up only in the row that
        // adds the two customer codes.
        QTest::newRow("data management only") << "App#work;zoDud#work.guider#all" << QList<qint64>{2};
        QTest::newRow("messages") << "App#work;zoDud#work.push#all" << QList<qint64>{1, 2};
        QTest::newRow("everything") << "App#work;zoDud#work.push#all;zoDud#work.mycustomer#all;zoDud#work.invitecustomer#all"
                                    << QList<qint64>{1, 2, 3, 4};
    }
    void quickEntryMenu()
    {
        QFETCH(QString, codes);
        QFETCH(QList<qint64>, kinds);
        // Replaces the rights from init() before the bar is built and its menu opened, since
        // init() also grants the push code and the first row would otherwise show kind 1 as well.
        setPermissions(codes);
        auto *bar = show(new ECWorkBenchUserInfoView, ECWorkBenchUserInfoView::headerHeight());
        QList<qint64> reported;
        bar->setSubBtnActionBlock([&reported](qint64 value) { reported << value; });
        QN_TAP(bar->quickEntryBtn());
        // A QPointer turns null when the menu is deleted; the check after the second opening
        // relies on that.
        QPointer<ECMenuView> menu = bar->menuView();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isShowed());
        QList<qint64> shown;
        for (const ECMenuModel &entry : menu->dataSource())
            shown << entry.ecMenuType;
        QCOMPARE(shown, kinds);
        const int n = int(kinds.size());
        // Mapped to window coordinates, because the expected place is given relative to the screen
        // and not to the menu's parent.
        const QRect frame(menu->mapTo(menu->window(), QPoint(0, 0)), menu->size());
        // On a screen 375 wide the menu starts at x = 375 - 10 - 130 = 235. One row makes it 55
        // high, four rows 205.
        QCOMPARE(frame, QRect(int(QNScreen::mainScreenWidth()) - 10 - 130,
                              ECWorkBenchUserInfoView::statusBarHeight() + 34, 130, 50 * n + 5));
        QN_SETTLE(menu->rows().last());
        // The last row has a different kind in each data row but the second, and it only lands on
        // the right entry if the rows follow the order of the data source.
        QN_TAP(menu->rows().last());
        QTRY_VERIFY(!menu->isShowed());
        QCOMPARE(reported, QList<qint64>{kinds.last()});
        // The next opening builds a new menu.
        QN_TAP(bar->quickEntryBtn());
        QTRY_VERIFY(bar->menuView() && bar->menuView()->isShowed());
        // The first menu is not just hidden but gone, so nothing may hold on to a menu across two
        // openings.
        QVERIFY(!menu);
        bar->menuView()->hiddenMenu();
    }

    // On the page: a user scrolling the list down far enough gets the white bar, back up the blue.
    void userInfoHighlightsOnScroll()
    {
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(2);
        // A copy: the new wid takes effect only when the session is handed back with setSession().
        // The stored user below gets the same wid.
        SandboxGateway::Session session = gateway()->session();
        session.wid = QStringLiteral("20001");
        gateway()->setSession(session);
        QNUserDefaults::setDict({{"wid", "20001"}}, QString::fromLatin1(AMUserInfoModelKey));
        // Stored before the page is built, so the newbie tutorial counts as already shown and does
        // not lie over the list that is scrolled here.
        QNUserDefaults::setStr(QString::fromLatin1(ECNewbieTudorialView::kShownValue),
                               QString::fromLatin1(ECNewbieTudorialView::kIsNewUserKey));
        auto *page = m_stage.push(new ECGuideWorkBenchViewController);
        // The count tells only that the request was made; whether its answer has been used is
        // checked further down.
        QVERIFY(QNTestRunner::waitFor([this] { return gateway()->count(kHeadersPerformanceApi) >= 1; }, kHeadersWaitMs));
        QNTableView *table = page->tableView();
        // More than 400 of scroll range is needed twice: to get past 200 with the wheel, and later
        // to start at 400 and still be able to move further.
        QTRY_VERIFY_WITH_TIMEOUT(table->contentHeight() > table->height() + 400, kHeadersWaitMs);
        // Like a user, scroll once the page has loaded: every card has its answer and the
        // header has stopped spinning (a card answering later reloads the table under the wheel).
        ECGuideWorkBenchViewModel *cards = page->guideWbViewModel();
        // A list that is no longer empty is the sign that its card has been answered, so this
        // relies on the gateway returning at least one entry for each.
        QTRY_VERIFY_WITH_TIMEOUT(cards->hasRerformanceModel() && !cards->cyclicQuestList().isEmpty()
                                     && !cards->customerList().isEmpty() && !cards->hotGoodsList().isEmpty()
                                     && !table->refreshHeader()->isRefreshing(),
                                 kHeadersWaitMs);
        ECWorkBenchUserInfoView *bar = page->guiderInfoView();
        QVERIFY(bar->storeTitle()->isVisible());
        // Should a late answer still reload the table, the user turns the wheel again.
        for (int turn = 0; turn < 3 && table->contentOffsetY() < 200; ++turn) {
            QN_SCROLL(table->viewport(), QPoint(0, -720));
            (void)QNTestRunner::waitFor([table] { return table->contentOffsetY() >= 200; });
        }
        // The loop ignores whether its waits succeeded, so a list that never gets this far fails
        // here and not inside the loop.
        QTRY_VERIFY(table->contentOffsetY() >= 200);
        QVERIFY(bar->isHighlighted());
        QVERIFY(!bar->storeTitle()->isVisible());
        for (int turn = 0; turn < 3 && table->contentOffsetY() > 0; ++turn) {
            QN_SCROLL(table->viewport(), QPoint(0, 2400));
            (void)QNTestRunner::waitFor([table] { return table->contentOffsetY() == 0; });
        }
        // The blue bar is checked at the very top, at offset 0, so the test says nothing about the
        // exact offset where the style changes.
        QTRY_COMPARE(table->contentOffsetY(), 0);
        QVERIFY(!bar->isHighlighted());
        QVERIFY(bar->storeTitle()->isVisible());

        // An up-or-down drag that starts on the customer strip scrolls the page, not the strip.
        table->setContentOffsetY(400);
        // The customer card is row 3 of section 0. The table is scrolled first to bring that row
        // into view, and the cast gives null if another kind of cell sits there.
        auto *customers = qobject_cast<ECWorkBenMyCustomerCell *>(table->cellForRowAtIndexPath(QNIndexPath::indexPathForRow(3, 0)));
        QVERIFY(customers);
        ECWorkBenMyCustomerBehaviorInfo *card = customers->customerViews().first();
        QN_SWIPE(card, QPoint(0, -150));
        QVERIFY(table->contentOffsetY() > 400);
        // The strip scrolls sideways only, so it must pass a vertical drag on to the table without
        // moving itself.
        QCOMPARE(customers->myCustomerView()->contentOffset(), 0);
    }

    // ---- the table header ----

    void tableHeaderHeights_data()
    {
        // The board has rows of 68: one row for up to four figures, even for none, and two rows
        // from five on. The grid has rows of 80 with five tiles each, counting at most nine apps
        // plus "全部": 4 apps make 5 tiles and one row, 7 make 8 tiles and two rows, 12 are cut to 9
        // and make 10 tiles and two rows.
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("apps");
        QTest::addColumn<double>("board");
        QTest::addColumn<double>("grid");
        QTest::newRow("no figures, one row of apps") << 0 << 4 << 68.0 << 80.0;
        QTest::newRow("4 figures, two rows") << 4 << 7 << 68.0 << 160.0;
        QTest::newRow("5 figures") << 5 << 4 << 136.0 << 80.0;
        QTest::newRow("6 figures, apps capped at nine") << 6 << 12 << 136.0 << 160.0;
        // The large number shows that the board creates cells only for the places it has, whatever
        // the length of the list.
        QTest::newRow("100,000 figures, two rows of them") << 100000 << 4 << 136.0 << 80.0;
        QTest::newRow("only the 全部 tile") << 2 << 0 << 68.0 << 80.0;
    }
    void tableHeaderHeights()
    {
        QFETCH(int, figures);
        QFETCH(int, apps);
        QFETCH(double, board);
        QFETCH(double, grid);
        gateway()->setFixture(kHeadersAppsApi, headersApps(apps));
        auto *header = new ECWorkBenchTableHeaderView(QRect());
        QList<double> reported;
        // The header only reports the height it needs; whoever holds it has to resize it, and this
        // callback does so here.
        header->setHeaderViewHeightBlock([&reported, header](double height) {
            reported << height;
            header->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(height));
        });
        show(header, 400);
        header->setDataPerformanceList(headersFigures(figures));
        // Until the apps answer: the board's height, the placeholder card, nothing reported.
        QCOMPARE(header->dataBoardHeight(), board);
        QCOMPARE(header->commonAppHeight(), 102.0);
        QCOMPARE(header->topContentView()->height(), int(board + 105));
        // The picture covers the whole background, not a corner of it.
        QCOMPARE(header->topContentView()->pixmap().deviceIndependentSize().toSize(), header->topContentView()->size());
        QCOMPARE(header->dataBoardView()->geometry(), QRect(0, 20, header->width(), int(board)));
        // A figure for each place of the board's rows, none below them (three to a row past four).
        QCOMPARE(header->dataBoardView()->cells().size(), figures <= 4 ? figures : qMin(figures, 6));
        QVERIFY(reported.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, kHeadersWaitMs);
        // The 61 is made up of 20 above the board, 20 between board and card, 20 of the card
        // beyond its grid, and 1 below. With 4 figures and 7 apps that is 68 + 61 + 160 = 289.
        QCOMPARE(reported.first(), board + 61 + grid);
        // A single row of tiles makes 100, so the placeholder's 102 cannot be mistaken for a
        // loaded card.
        QCOMPARE(header->commonAppHeight(), grid + 20);
        QCOMPARE(header->commonAppController()->geometry(),
                 QRect(10, int(board + 40), header->width() - 20, int(grid + 20)));
        // In the 289 example the card starts at 108 and is 180 high, so its last row is 287 and
        // one row of the header stays free below it.
        QVERIFY(header->commonAppController()->geometry().bottom() < header->height());
        QCOMPARE(header->commonAppController()->tiles().size(), qMin(apps, 9) + 1);
        QCOMPARE(header->commonAppController()->items().last().appName, QStringLiteral("全部"));
        QCOMPARE(gateway()->lastParam(kHeadersAppsApi).value(QStringLiteral("bizSceneType")).toInt(), 1);
        for (QPushButton *tile : header->commonAppController()->tiles())
            QCOMPARE(tile->height(), 80);
    }

    // A failed apps load reports nothing and leaves the placeholder card; the page's own header
    // stays as it was.
    void tableHeaderAppsFail()
    {
        gateway()->setFixture(kHeadersAppsApi, QJsonObject{{"errcode", "50001"}, {"errmsg", "应用服务繁忙"}});
        auto *header = new ECWorkBenchTableHeaderView(QRect());
        int reports = 0;
        header->setHeaderViewHeightBlock([&reports](double) { ++reports; });
        show(header, 300);
        header->setDataPerformanceList(headersFigures(3));
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kHeadersAppsApi), 1, kHeadersWaitMs);
        // When nothing is supposed to happen there is no event to wait for, so the error answer
        // simply gets some time to arrive before the checks.
        QTest::qWait(200);
        QCOMPARE(reports, 0);
        QCOMPARE(header->commonAppHeight(), 102.0);
        // Without a height callback a successful load is harmless too.
        gateway()->clearFixtures();
        gateway()->setFixture(kHeadersAppsApi, headersApps(4));
        auto *bare = show(new ECWorkBenchTableHeaderView(QRect()), 300);
        bare->setDataPerformanceList(headersFigures(5));
        QTRY_COMPARE_WITH_TIMEOUT(bare->commonAppHeight(), 100.0, kHeadersWaitMs);
        // 277, the same sum a height callback would have received, so the needed height can be
        // read without one.
        QCOMPARE(bare->neededHeight(), 136.0 + 61 + 80);
    }

    // The header's own grey around a white apps card with a half-point "#E5E9ED" border and
    // corners of 10 that cut what the card holds, as drawn at a ratio of 2.
    void tableHeaderLook()
    {
        gateway()->setFixture(kHeadersAppsApi, headersApps(4));
        auto *header = new ECWorkBenchTableHeaderView(QRect());
        header->setHeaderViewHeightBlock([header](double height) {
            header->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(height));
        });
        show(header, 400);
        header->setDataPerformanceList(headersFigures(4));
        // The card has to be loaded, filled and visible before it is drawn; otherwise the picture
        // would show the placeholder.
        QTRY_COMPARE_WITH_TIMEOUT(header->commonAppHeight(), 100.0, kHeadersWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(header->commonAppController()->tiles().size(), 5, kHeadersWaitMs);
        QTRY_VERIFY(header->commonAppController()->tiles().last()->isVisible());
        const QNRoundedBox *box = QNRoundedBox::of(header->commonAppController());
        QVERIFY(box);
        QCOMPARE(box->look().radius, 10.0);
        QCOMPARE(box->look().borderWidth, 0.5);
        QCOMPARE(box->look().borderColor, QColor(0xE5, 0xE9, 0xED));
        QVERIFY(box->look().clip);

        // Twice the size in each direction with a ratio of 2, so the header still paints in its
        // own coordinates. pixelColor() counts real pixels, hence the factor 2 in the checks
        // below.
        QImage image(header->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        // Black is neither of the expected colours, so a spot the header leaves unpainted fails
        // the check.
        image.fill(Qt::black);
        header->render(&image);
        const QRect card = header->commonAppController()->geometry();
        // Beside the card, under the picture: the header's "#F7F9FD".
        QVERIFY(card.bottom() - 3 > header->topContentView()->geometry().bottom());
        QCOMPARE(image.pixelColor(2 * 4, 2 * (card.bottom() - 3)), QColor(0xF7, 0xF9, 0xFD));
        // Inside the card: white.
        QCOMPARE(image.pixelColor(2 * (card.left() + 30), 2 * (card.bottom() - 3)), QColor(Qt::white));
    }

    // ---- the my-customer card ----

    void customerStrip_data()
    {
        // Each card takes 310 (300 and a gap of 10) after a margin of 10, so 3 customers make 3 *
        // 310 + 10 = 940. The "更多" tile begins exactly there and is not part of the content width.
        QTest::addColumn<int>("customers");
        QTest::addColumn<int>("contentWidth");
        QTest::newRow("one") << 1 << 320;
        QTest::newRow("three") << 3 << 940;
    }
    void customerStrip()
    {
        QFETCH(int, customers);
        QFETCH(int, contentWidth);
        QList<ECGuiWorkBenchCustomerBehaviorListModel> list;
        for (int i = 0; i < customers; ++i)
            list << headersCustomer(QString::number(88001 + i));
        auto *cell = show(new ECWorkBenMyCustomerCell, 370);
        cell->setCustomerInfoList(list);
        ECWorkBenMyCustomerView *strip = cell->myCustomerView();
        QVERIFY(strip->isVisible());
        QVERIFY(!cell->freeView()->isVisible());
        QCOMPARE(cell->titleLabel()->text(), QStringLiteral("我的客户"));
        QCOMPARE(cell->titleLabel()->geometry(), QRect(10, 15, int(QNScreen::mainScreenWidth()) / 2, 15));
        // The strip fills the cell of 370 below the title area of 45.
        QCOMPARE(strip->geometry(), QRect(0, 45, int(QNScreen::mainScreenWidth()), 325));
        QCOMPARE(strip->contentSize(), QSize(contentWidth, 0));
        const auto cards = strip->customerViews();
        QCOMPARE(cards.size(), customers);
        for (int i = 0; i < customers; ++i)
            QCOMPARE(cards.at(i)->geometry(), QRect(310 * i + 10, 0, 300, 305));
        QCOMPARE(strip->moreDataView()->geometry(), QRect(310 * customers + 10, 0, 45, 305));
        ECPublicPageControl *dots = cell->pageControl();
        QCOMPARE(dots->numberOfPages(), qint64(customers));
        QCOMPARE(dots->currentPage(), qint64(0));
        QCOMPARE(dots->geometry(), QRect(0, 300, int(QNScreen::mainScreenWidth()), 30));
        QCOMPARE(dots->controlSize(), qint64(3));
        QCOMPARE(dots->controlSpacing(), qint64(7));
        QCOMPARE(dots->currentColor(), QColor(QStringLiteral("#004DA8")));
        QCOMPARE(dots->otherColor(), QColor(QStringLiteral("#E5E6E9")));
        QN_REACHABLE(cards.first()->detailBtn());

        // Swiping pages the strip one card at a time; it stops at the last card.
        for (int page = 1; page < customers + 1; ++page) {
            // Starts on the card that is showing, because a swipe needs a card the user can
            // actually touch.
            QN_SWIPE(strip->customerViews().at(qMin(page - 1, customers - 1)), QPoint(-200, 0));
            const int expected = qMin(page, customers - 1);
            QCOMPARE(strip->contentOffset(), 310 * expected);
            QCOMPARE(dots->currentPage(), qint64(expected));
        }
        // A short drag springs back.
        QN_SWIPE(strip->customerViews().last(), QPoint(20, 0));
        QCOMPARE(dots->currentPage(), qint64(customers - 1));
        // None of the swipes began on a card and ended up counting as a tap on it.
        QVERIFY(m_calls.isEmpty());
    }

    // What shows right of the page takes the tap: the edge of the next card opens nothing, the
    // "更多" tile opens the customer clues.
    void customerBesideThePage()
    {
        auto *cell = show(new ECWorkBenMyCustomerCell, 370);
        cell->setCustomerInfoList({headersCustomer("88001"), headersCustomer("88002")});
        ECWorkBenMyCustomerView *strip = cell->myCustomerView();
        // A page is 310 wide and the second card starts at 320, so x = 345 hits the visible edge
        // of that card while the first page is showing.
        QN_TAP(strip, QPoint(345, 150));
        QVERIFY(m_calls.isEmpty());
        QCOMPARE(strip->contentOffset(), 0);

        // With one customer the tile starts at 320 and can be tapped without scrolling; with two
        // it would start at 630.
        auto *single = show(new ECWorkBenMyCustomerCell, 370);
        single->setCustomerInfoList({headersCustomer("88003")});
        QN_TAP(single->myCustomerView()->moreDataView());
        QCOMPARE(callNames(), QStringList{"VAVIrezorir_Customer/CustomerClues"});
        QVariantMap sent = m_calls.first().second;
        // Apart from the page it is opened from, the call carries nothing, in particular no
        // customer wid.
        sent.remove(QStringLiteral("superController"));
        QVERIFY(sent.isEmpty());
    }

    // "详情" dims the name and the button for good and opens that customer by its wid.
    void customerDetail()
    {
        auto *cell = show(new ECWorkBenMyCustomerCell, 370);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold; if the wid passed through a
        // number on its way it would arrive ending in 992. It therefore has to stay a string all
        // the way.
        cell->setCustomerInfoList({headersCustomer("88001"), headersCustomer("9007199254740993")});
        ECWorkBenMyCustomerView *strip = cell->myCustomerView();
        // Brings the second card onto the screen, where its button can be tapped.
        strip->scrollToPage(1);
        ECWorkBenMyCustomerBehaviorInfo *card = strip->customerViews().at(1);
        QCOMPARE(card->customerNameLabel()->text(), QStringLiteral("客户9007199254740993"));
        QCOMPARE(card->detailBtn()->text(), QStringLiteral("详情"));
        QCOMPARE(card->detailBtn()->geometry(), QRect(300 - 10 - 60, 15, 60, 16));
        QCOMPARE(card->lineView()->geometry(), QRect(10, 50, 280, 1));
        QCOMPARE(card->verticalView()->geometry(), QRect(card->detailBtn()->x() - 5 - 1, 16, 1, 14));
        QCOMPARE(card->customerNameLabel()->geometry(), QRect(10, 15, 300 - 10 - 70, 16));
        QCOMPARE(card->openedAlpha(), 1.0);
        QN_TAP(card->detailBtn());
        QCOMPARE(callNames(), QStringList{"VAVIrezorir_Customer/CustomerDetail"});
        QCOMPARE(m_calls.first().second.value(QStringLiteral("customerWid")).toString(),
                 QStringLiteral("9007199254740993"));
        QCOMPARE(card->openedAlpha(), 0.5);
        // Qt lets a graphics effect sit on one widget only, so the button and the name each need
        // an effect of their own.
        for (QWidget *dimmed : {static_cast<QWidget *>(card->detailBtn()), static_cast<QWidget *>(card->customerNameLabel())}) {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(dimmed->graphicsEffect());
            QVERIFY(effect);
            QCOMPARE(effect->opacity(), 0.5);
        }
        // Tapped again, it opens again and stays dimmed.
        QN_TAP(card->detailBtn());
        QCOMPARE(m_calls.size(), 2);
        QCOMPARE(card->openedAlpha(), 0.5);
        // The dimming belongs to the one card that was opened, not to the strip.
        QCOMPARE(strip->customerViews().at(0)->openedAlpha(), 1.0);
    }

    // Behaviour lines: the first four at 55 + 60·i; a customer without any keeps name and rules.
    void customerBehaviourLines_data()
    {
        QTest::addColumn<int>("behaviours");
        QTest::addColumn<int>("lines");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("six") << 6 << 4;
    }
    void customerBehaviourLines()
    {
        QFETCH(int, behaviours);
        QFETCH(int, lines);
        auto *cell = show(new ECWorkBenMyCustomerCell, 370);
        cell->setCustomerInfoList({headersCustomer("88001", behaviours)});
        ECWorkBenMyCustomerBehaviorInfo *card = cell->customerViews().first();
        const auto cells = card->behaviorCells();
        QCOMPARE(cells.size(), lines);
        for (int i = 0; i < lines; ++i) {
            // The fourth line starts at 55 + 180 = 235 and ends at 295, which still fits the
            // card's height of 305; a fifth would not.
            QCOMPARE(cells.at(i)->geometry(), QRect(0, 55 + 60 * i, 300, 60));
            QCOMPARE(cells.at(i)->contentLabel()->text(), QStringLiteral("浏览了 商品%1").arg(i));
        }
        QCOMPARE(card->customerNameLabel()->text(), QStringLiteral("客户88001"));
        QVERIFY(card->lineView()->isVisible());
    }

    // An empty list: the empty card, whose "我的客户" opens the customer groups.
    void customerEmpty()
    {
        auto *cell = show(new ECWorkBenMyCustomerCell, 185);
        cell->setCustomerInfoList({});
        QVERIFY(!cell->myCustomerView()->isVisible());
        QVERIFY(cell->freeView()->isVisible());
        // The empty card starts at 45 like the strip does, so the title area is the same in both
        // states.
        QCOMPARE(cell->freeView()->geometry(), QRect(0, 45, int(QNScreen::mainScreenWidth()), 130));
        QN_TAP(cell->freeView()->customerClueBtn());
        QCOMPARE(callNames(), QStringList{"VAVIrezorir_Customer/CustomerMaintenance_Group"});
        // The strip itself ignores an empty list.
        ECWorkBenMyCustomerView strip;
        strip.setCustomerInfoList({});
        QVERIFY(strip.customerViews().isEmpty());
        QCOMPARE(strip.pageControl()->numberOfPages(), qint64(0));
    }

    // Last: the window's root becomes a tab bar. The "全部" tile shows its second tab ("应用");
    // any other tile leaves the tab bar alone.
    void allAppsTileSelectsAppsTab()
    {
        auto *tabBar = new QNTabBarViewController;
        auto *first = new QNBaseViewController;
        // The order of the two calls sets the tab index: this page is tab 0 and "应用" is tab 1, the
        // one the tile has to select.
        tabBar->addOneChildVc(first, QStringLiteral("工作台"), QString(), QString());
        tabBar->addOneChildVc(new QNBaseViewController, QStringLiteral("应用"), QString(), QString());
        m_stage.setRoot(tabBar);
        // Given the first tab's page, so the header lives inside the tab bar it is meant to
        // switch.
        auto *header = new ECWorkBenchTableHeaderView(QRect(), first);
        header->setHeaderViewHeightBlock([header](double height) {
            header->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), int(height));
        });
        header->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), 400);
        header->show();
        gateway()->setFixture(kHeadersAppsApi, headersApps(4));
        header->setDataPerformanceList(headersFigures(4));
        QTRY_COMPARE_WITH_TIMEOUT(header->commonAppController()->tiles().size(), 5, kHeadersWaitMs);
        QCOMPARE(tabBar->selectedIndex(), 0);
        // An app tile; "全部" is added behind the apps, so it is the last of the 5 tiles.
        QN_TAP(header->commonAppController()->tiles().first());
        QCOMPARE(tabBar->selectedIndex(), 0);
        QN_TAP(header->commonAppController()->tiles().last());
        QCOMPARE(tabBar->selectedIndex(), 1);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so moc's result is included after it; without
// that the meta-object would be undefined at link time.
QN_TEST_MAIN(tst_ECGuideWorkBenchHeaders)
#include "tst_ECGuideWorkBenchHeaders.moc"
