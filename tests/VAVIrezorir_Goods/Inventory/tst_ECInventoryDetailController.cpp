// One product's stock by store through real input against the sandbox gateway: the stores in
// the server's order with the user's own store standing out, paging with the first sort entry,
// the sort sheet under the title (a pick re-sorts, "取消" changes nothing), answers that drop a
// sort entry, failures that keep what is held, the phone buttons (a call, a toast for a store
// without phone, nothing for a short number) and the store search with its empty states.

#include "QNTestLines.h"
#include "QNTestMain.h"
#include "ECEditGateTextField.h"
#include "ECGlobalVariable.h"
#include "ECInventoryDetailCell.h"
#include "ECInventoryDetailController.h"
#include "ECInventorySearchDetailController.h"
#include "ECInventoryStoreSearchController.h"
#include "ECNavTitleView.h"
#include "ECSearchBarView.h"
#include "InventoryTestStage.h"
#include "PZThemeManager.h"
#include "QNCallManagerVC.h"
#include "QNFilterViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "SandboxStoreStock.h"

#include <QJsonArray>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {
namespace ITS = InventoryTestStage;
// The detail page and the store search ask on the same route; the storeName in the query tells a
// search apart.
const QString kInvStoreRoute = QStringLiteral("VAVIrezorir.stock.queryStoreStockWithPage");

// The order is added only when one is given. A request without a sort must lack the orderBy key
// altogether, and an empty array would not compare equal to that.
QJsonObject invStoreQuery(int page, const QJsonObject &query, const QJsonArray &orderBy = QJsonArray())
{
    QJsonObject body{{"pageSize", 10}, {"pageIndex", page}, {"queryParameter", query}};
    if (!orderBy.isEmpty())
        body.insert("orderBy", orderBy);
    return body;
}

// A request carries one sort entry at most, with its column under "field". The server's answers
// name the same column "code" and add a display name, so an entry from an answer cannot be
// compared with this directly.
QJsonArray invOrder(const char *field, const char *sort)
{
    return QJsonArray{QJsonObject{{"field", field}, {"sort", sort}}};
}
} // namespace

// The tests open the detail page or the store search by class name, act on it through real input,
// and compare the gateway's last request with what the page shows. Most of the state checked is
// the sort: the answer brings the entries, the page remembers an index into them, and the next
// request is built from both.
class tst_ECInventoryDetailController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // The numbers the pages tried to call, in order, collected by the opener set in init().
    QList<QUrl> m_dialled;

    SandboxGateway *gateway() const { return m_stage.gateway(); }
    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    QJsonObject lastQuery() const { return ITS::businessParam(*gateway(), kInvStoreRoute); }

    // A template, so that it takes the detail page and the list inside the store search alike. The
    // page must have no transfer running and a header that has stopped refreshing.
    template<class Page>
    static bool loaded(Page *page)
    {
        QNRefreshHeader *header = page->tableView()->refreshHeader();
        return QNTestTransfers::running() == 0 && header && !header->isRefreshing();
    }

    // Each store is a section with a single row, so the section is the store's position in the
    // list and the row is 0. Gives nullptr while the table has no such cell.
    static ECInventoryDetailCell *card(ECInventoryDetailController *page, int section)
    {
        return qobject_cast<ECInventoryDetailCell *>(page->tableView()->cellForRowAtIndexPath({section, 0}));
    }

    // The ids in list order as text, so that one comparison checks both which stores are there and
    // how they are sorted. The cast is unchecked and relies on the rows being
    // ECInventoryDetailModel.
    static QStringList storeIds(ECInventoryDetailController *page)
    {
        QStringList ids;
        for (const QNBaseModelPtr &row : page->viewModel()->dataList())
            ids << QString::number(std::static_pointer_cast<ECInventoryDetailModel>(row)->storeId);
        return ids;
    }

    // The detail page opened by class name with the product, as the inventory list opens it.
    ECInventoryDetailController *openDetail(qint64 productId = 880001)
    {
        // The product id travels in the property map under its name, and the page is built from
        // its class name and pushed in the same call.
        QWidget *pushed = QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECInventoryDetailController"),
                                                            false, QVariantMap{{QStringLiteral("singleProductId"), productId}});
        auto *page = qobject_cast<ECInventoryDetailController *>(pushed);
        // Waits for the push to settle, for a full first page and for the refresh to end. A test
        // with a held, empty or refused first answer has to push the page itself, since ten rows
        // would not arrive.
        if (!page || !QNTestRunner::waitFor([page] {
                return ITS::settled(m_stageNav(page)) && page->viewModel()->dataList().size() == 10 && loaded(page);
            }))
            return nullptr;
        return page;
    }
    // Finds the navigation from the page, so the lambda in openDetail() needs to capture nothing
    // but the page.
    static QNNavigationViewController *m_stageNav(QWidget *page) { return QNNavigationViewController::navigationControllerOf(page); }

    // Opening the store search sends no request, so the end of the push is all there is to wait
    // for.
    ECInventoryStoreSearchController *openStoreSearch(qint64 productId = 880002)
    {
        QWidget *pushed = QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECInventoryStoreSearchController"),
                                                            false, QVariantMap{{QStringLiteral("singleProductId"), productId}});
        auto *page = qobject_cast<ECInventoryStoreSearchController *>(pushed);
        if (!page || !QNTestRunner::waitFor([this] { return ITS::settled(nav()); }))
            return nullptr;
        return page;
    }

    // Typing replaces the earlier key, so a test can search several times in a row on the same
    // page.
    static bool typeSearch(ECInventoryStoreSearchController *page, const QString &text)
    {
        return QNTestInput::type(page->searchBar()->textField(), text)
            && QNTestInput::key(page->searchBar()->textField(), Qt::Key_Return);
    }

    // Taps the title and waits for the sort sheet to stand still.
    QNFilterViewController *openSheet(ECInventoryDetailController *page)
    {
        // Also used to open the sheet a second time, after a pick has closed it.
        if (!QNTestInput::tap(page->titleView()))
            return nullptr;
        QNFilterViewController *sheet = nullptr;
        (void)QNTestRunner::waitFor([&] {
            // Asked again on each pass, because the page has no sheet until the first tap on its
            // title builds one.
            sheet = page->filterController();
            return sheet && sheet->isVisible() && !sheet->isAnimating();
        });
        // The page keeps its sheet after closing it, so a pointer alone does not show that the
        // sheet is open.
        return sheet && sheet->isVisible() ? sheet : nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(ITS::start(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsNewRetailStore();
        m_dialled.clear();
        // Stands in for the system's URL handler: it notes the address and reports success, so no
        // dialler opens during the tests.
        QNCallManagerVC::setUrlOpener([this](const QUrl &url) {
            m_dialled << url;
            return true;
        });
        QTRY_COMPARE(QNTestTransfers::running(), 0);
    }

    void cleanup()
    {
        // The opener captures this test object, so it is taken out again before the object can go
        // away.
        QNCallManagerVC::setUrlOpener(nullptr);
        QNSVP::dismissAll();
        QVERIFY(m_stage.reset());
    }

    // The first request has no sort; the stores come in the server's order, the user's own
    // store bold and dark; the next page carries the first sort entry.
    // The darkest colour `label` paints where it stands on its row: its text's own colour.
    static QColor darkestIn(QWidget *label)
    {
        // The label's geometry is given in its parent's coordinates, so the parent is what gets
        // drawn.
        QWidget *row = label->parentWidget();
        const QImage drawn = QNTestLines::drawn(row, 2, Qt::white);
        // The row is drawn at twice its size, so the label's place is doubled as well. A label at
        // (10, 8) is looked for from pixel (20, 16).
        const QRect area(label->geometry().topLeft() * 2, label->size() * 2);
        // Smoothed glyph edges are mixed with the light background, so the darkest pixel is the
        // one nearest to the pure text colour. Starting from white means a label that paints
        // nothing comes back white and fails the comparison.
        QColor darkest(Qt::white);
        // QRect's bottom() and right() are the last pixels inside, hence <=. The tests against the
        // image size keep a label that reaches past the row from reading outside the picture.
        for (int y = area.top(); y <= area.bottom() && y < drawn.height(); ++y)
            for (int x = area.left(); x <= area.right() && x < drawn.width(); ++x)
                if (drawn.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = drawn.pixelColor(x, y);
        return darkest;
    }

    void storesAndPaging()
    {
        ECInventoryDetailController *page = openDetail();
        QVERIFY(page);
        QCOMPARE(gateway()->count(kInvStoreRoute), 1);
        // Sort entries come with the answers, so the first request has none to send and carries no
        // orderBy.
        QCOMPARE(lastQuery(), invStoreQuery(1, QJsonObject{{"productId", 880001}}));
        // The user's own store, 7006, leads the server's order; the page does not move it there.
        QCOMPARE(storeIds(page), (QStringList{"7006", "7101", "7102", "7103", "7104", "7105", "7106", "7107", "7108", "7109"}));
        // Four sort names from the answer, with "取消" added behind them as the way out of the
        // sheet.
        QCOMPARE(page->viewModel()->titleList,
                 (QStringList{"默认排序", "实物库存从高到低", "实物库存从低到高", "可用库存从高到低", "取消"}));
        QCOMPARE(page->viewModel()->sortIndex, 0);
        QCOMPARE(QNNavigationViewController::titleView(page), page->titleView());
        QCOMPARE(page->titleView()->title(), QStringLiteral("库存详情"));
        QVERIFY(page->titleView()->isShowArrow());
        QTRY_COMPARE(page->titleView()->subTitle(), QStringLiteral("默认排序"));
        QCOMPARE(page->tableView()->numberOfSections(), 10);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 100.0);
        ECInventoryDetailCell *own = nullptr;
        QTRY_VERIFY((own = card(page, 0)) && own->isVisible());
        // The workbench id is what marks a store as the user's own, so the checks below hold only
        // while it is 7006.
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId(), QStringLiteral("7006"));
        QCOMPARE(own->cellTitle()->shownText(), QStringLiteral("新零售旗舰店"));
        QVERIFY(own->cellTitle()->font().bold());
        QCOMPARE(own->cellTitle()->palette().color(QPalette::WindowText), QColor(QStringLiteral("#191919")));
        QCOMPARE(own->cellRealLabel()->text(), QStringLiteral("实物库存：4"));
        QCOMPARE(own->cellCanUseLabel()->text(), QStringLiteral("可用库存：4"));
        ECInventoryDetailCell *other = card(page, 1);
        QVERIFY(other);
        QCOMPARE(other->cellTitle()->shownText(), QStringLiteral("西湖文化广场店"));
        QVERIFY(!other->cellTitle()->font().bold());
        // The other stores take their colour from the theme, so the expected value is looked up
        // there and not written down.
        QCOMPARE(other->cellTitle()->palette().color(QPalette::WindowText),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));
        QCOMPARE(other->cellRealLabel()->text(), QStringLiteral("实物库存：74"));
        // As drawn on the page: the current store's name in 191919, another's in kMain_four.
        QCOMPARE(darkestIn(own->cellTitle()), QColor(0x19, 0x19, 0x19));
        QCOMPARE(darkestIn(other->cellTitle()), PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four")));
        QCOMPARE(other->cellCanUseLabel()->text(), QStringLiteral("可用库存：72"));
        // Ten of twelve stores are held.
        QVERIFY(page->haveMoreDatas());
        // Tapping a card opens nothing.
        QN_TAP_ROW(page->tableView(), {1, 0});
        // Gives a page that the tap might have pushed the chance to appear before the top page is
        // compared.
        QTest::qWait(0);
        QCOMPARE(nav()->topViewController(), page);
        // Scrolls until the second request is counted, and gives up after 40 rounds so that a page
        // that does not fetch fails below instead of looping.
        for (int i = 0; i < 40 && gateway()->count(kInvStoreRoute) < 2; ++i) {
            QN_SCROLL(page->tableView()->viewport(), QPoint(0, -1200));
            QTRY_COMPARE(QNTestTransfers::running(), 0);
        }
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 2);
        // Index 0 now has an entry to point at, so page 2 names the default sort that page 1 had
        // to leave out.
        QCOMPARE(lastQuery(), invStoreQuery(2, QJsonObject{{"productId", 880001}}, invOrder("storeId", "asc")));
        // The second page brings the remaining 2 stores, and 10 + 2 reaches the total.
        QTRY_COMPARE(page->viewModel()->dataList().size(), 12);
        QTRY_VERIFY(!page->haveMoreDatas());
        QCOMPARE(page->tableView()->numberOfSections(), 12);
    }

    // The row is the place in the sheet, which is also the index into the sort entries. The stores
    // are the first ten of twelve in that order.
    void pickSort_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QJsonArray>("sent");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QStringList>("stores");
        // 7110 and 7111 are not on the unsorted first page but stand here, so the sort covers all
        // twelve stores before the page is cut. The last two, 7107 and 7006, fall to page 2.
        QTest::newRow("real stock high to low") << 1 << invOrder("realStockNum", "desc") << "实物库存从高到低"
                                                << QStringList{"7105", "7110", "7103", "7108", "7101",
                                                               "7106", "7111", "7104", "7109", "7102"};
        // The reverse of the order above: 7006 with its stock of 4 now leads, and 7110 and 7105
        // are the two left for page 2.
        QTest::newRow("real stock low to high") << 2 << invOrder("realStockNum", "asc") << "实物库存从低到高"
                                                << QStringList{"7006", "7107", "7102", "7109", "7104",
                                                               "7111", "7106", "7101", "7108", "7103"};
    }
    // A pick closes the sheet, shows its name, turns the arrow down and fetches page 1 sorted.
    void pickSort()
    {
        QFETCH(int, row);
        QFETCH(QJsonArray, sent);
        QFETCH(QString, subtitle);
        QFETCH(QStringList, stores);
        ECInventoryDetailController *page = openDetail();
        QVERIFY(page);
        // The sheet is built on the first tap, not with the page.
        QVERIFY(!page->filterController());
        QNFilterViewController *sheet = openSheet(page);
        QVERIFY(sheet);
        // The arrow points up while the sheet is open and must point down again after the pick.
        QCOMPARE(page->titleView()->arrowImageName(), QStringLiteral("ECNav_arrow_up"));
        QCOMPARE(sheet->slideDirection(), 1);
        QCOMPARE(sheet->showType(), 1);
        QVERIFY(sheet->isNeedSelectedStates());
        QCOMPARE(sheet->insets().top, 64.0);
        QCOMPARE(sheet->selectedIndex(), 0);
        // Four sort entries and "取消".
        QCOMPARE(sheet->dataList().size(), 5);
        QCOMPARE(sheet->dataList().last().toString(), QStringLiteral("取消"));
        QN_TAP_ROW(sheet->tableView(), {0, row});
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 2);
        // A new sort starts over at page 1, since pages fetched in different orders cannot be
        // joined.
        QCOMPARE(lastQuery(), invStoreQuery(1, QJsonObject{{"productId", 880001}}, sent));
        QTRY_VERIFY(loaded(page));
        QTRY_COMPARE(storeIds(page), stores);
        QCOMPARE(page->titleView()->subTitle(), subtitle);
        QCOMPARE(page->viewModel()->sortIndex, row);
        QCOMPARE(page->titleView()->arrowImageName(), QStringLiteral("ECNav_arrow_down"));
        QTRY_VERIFY(!sheet->isVisible());
        // The same sheet comes back, on the pick.
        QCOMPARE(openSheet(page), sheet);
        QCOMPARE(sheet->selectedIndex(), row);
    }

    // A tap on the title before the first answer builds no sheet (it would stay empty for the
    // page's life); once the entries came, the sheet lists them.
    void titleBeforeFirstAnswer()
    {
        SandboxGateway::Behaviour hold;
        // The answer is kept back until release() is called, and times limits this to one request,
        // so later requests are answered as usual.
        hold.hold = true;
        hold.times = 1;
        gateway()->setBehaviour(kInvStoreRoute, hold);
        // Pushed by hand, because openDetail() would wait for rows that are being held back.
        QWidget *pushed = QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECInventoryDetailController"),
                                                            false, QVariantMap{{QStringLiteral("singleProductId"), 880001}});
        auto *page = qobject_cast<ECInventoryDetailController *>(pushed);
        QVERIFY(page);
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 1);
        // The title is tapped only after the push has settled, so the tap meets a page standing
        // still.
        QTRY_VERIFY(ITS::settled(nav()));
        QN_TAP(page->titleView());
        QTest::qWait(0);
        QVERIFY(!page->filterController());
        // An arrow pointing up would promise a sheet that is not there.
        QCOMPARE(page->titleView()->arrowImageName(), QStringLiteral("ECNav_arrow_down"));
        gateway()->release(kInvStoreRoute);
        QTRY_VERIFY(loaded(page) && page->viewModel()->dataList().size() == 10);
        // The earlier tap must leave nothing behind that stops the sheet from opening now.
        QNFilterViewController *sheet = openSheet(page);
        QVERIFY(sheet);
        QCOMPARE(sheet->dataList().size(), 5);
    }

    // "取消" closes the sheet and sends nothing.
    void cancelChangesNothing()
    {
        ECInventoryDetailController *page = openDetail();
        QVERIFY(page);
        QTRY_COMPARE(page->titleView()->subTitle(), QStringLiteral("默认排序"));
        QNFilterViewController *sheet = openSheet(page);
        QVERIFY(sheet);
        // Rows 0 to 3 are the sort entries, so row 4 is "取消".
        QN_TAP_ROW(sheet->tableView(), {0, 4});
        QTRY_VERIFY(!sheet->isVisible());
        // Lets pending events run, so that a request sent by mistake would show in the count
        // below.
        QTest::qWait(0);
        QCOMPARE(gateway()->count(kInvStoreRoute), 1);
        QCOMPARE(page->viewModel()->sortIndex, 0);
        QCOMPARE(page->titleView()->subTitle(), QStringLiteral("默认排序"));
        QTRY_COMPARE(page->titleView()->arrowImageName(), QStringLiteral("ECNav_arrow_down"));
    }

    // An answer without the chosen entry: the next request carries no sort, and the subtitle
    // stays when the title list has no such entry either.
    void answerWithoutChosenEntry()
    {
        ECInventoryDetailController *page = openDetail();
        QVERIFY(page);
        QNFilterViewController *sheet = openSheet(page);
        QVERIFY(sheet);
        // Row 3 is the sort by available stock. It is chosen because index 3 falls outside the
        // shortened list used later.
        QN_TAP_ROW(sheet->tableView(), {0, 3});
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 2);
        QCOMPARE(lastQuery().value("orderBy").toArray(), invOrder("availableStockNum", "desc"));
        QTRY_VERIFY(loaded(page));
        QTRY_COMPARE(page->titleView()->subTitle(), QStringLiteral("可用库存从高到低"));
        // Takes a genuine answer from the sandbox's stock service, so rows and totals stay as the
        // page expects and just the sort entries need changing.
        QJsonObject answer = gateway()->service<SandboxStoreStock>().answer(
            kInvStoreRoute, QJsonObject{{"param", QJsonObject{{"storeId", "7006"}, {"queryParameter", QJsonObject{{"productId", 880001}}}}}},
            QString());
        // toObject() gives a copy, so the changed data has to be put back into the answer
        // afterwards.
        QJsonObject data = answer.value("data").toObject();
        data.insert("orderBy", QJsonArray{QJsonObject{{"name", "默认排序"}, {"code", "storeId"}, {"sort", "asc"}}});
        answer.insert("data", data);
        gateway()->setFixture(kInvStoreRoute, answer);
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 3);
        // This request was built before the shortened answer arrived, so it still names the entry
        // chosen earlier.
        QCOMPARE(lastQuery().value("orderBy").toArray(), invOrder("availableStockNum", "desc"));
        QTRY_VERIFY(loaded(page));
        QCOMPARE(page->viewModel()->titleList, (QStringList{"默认排序", "取消"}));
        // The index stays at 3 though one entry is left. The subtitle has no name to take from
        // there and keeps its old one.
        QCOMPARE(page->viewModel()->sortIndex, 3);
        QCOMPARE(page->titleView()->subTitle(), QStringLiteral("可用库存从高到低"));
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 4);
        // Index 3 has no entry any more, so the request goes out without a sort.
        QVERIFY(!lastQuery().contains("orderBy"));
    }

    // A refused refresh: the toast, and rows, sort entries, index and subtitle stay.
    void failedRefreshKeepsState()
    {
        ECInventoryDetailController *page = openDetail();
        QVERIFY(page);
        QNFilterViewController *sheet = openSheet(page);
        QVERIFY(sheet);
        // A sort other than the default is picked first, so a refresh that fell back to index 0
        // would be noticed.
        QN_TAP_ROW(sheet->tableView(), {0, 1});
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 2);
        QTRY_VERIFY(loaded(page));
        // Remembered as shown under the chosen sort, to compare the order as well as the stores.
        const QStringList before = storeIds(page);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50001");
        refuse.errmsg = QStringLiteral("门店库存查询失败");
        gateway()->setBehaviour(kInvStoreRoute, refuse);
        QN_SWIPE(page->tableView()->viewport(), QPoint(0, 400));
        QVERIFY(QNTestToast::appears(QStringLiteral("门店库存查询失败")));
        QTRY_VERIFY(loaded(page));
        QCOMPARE(storeIds(page), before);
        QCOMPARE(page->viewModel()->sortIndex, 1);
        // The entries must outlive the refusal, because the next request takes its sort from them.
        QCOMPARE(page->viewModel()->orderBy.size(), 4);
        QCOMPARE(page->titleView()->subTitle(), QStringLiteral("实物库存从高到低"));
    }

    // The section picks the store: 1 is 7101, 2 is 7102, 5 is 7105 and 6 is 7106. An empty column
    // means that no call, or no toast, is expected.
    void phoneButton_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("dialled");
        QTest::addColumn<QString>("toast");
        QTest::newRow("store phone") << 1 << "tel:0571-88887101" << QString();
        QTest::newRow("mobile phone") << 2 << "tel:13800007102" << QString();
        QTest::newRow("no phone") << 5 << QString() << "该门店未填写联系电话";
        // A number this short is neither dialled nor reported as missing, so both columns are
        // empty.
        QTest::newRow("five characters") << 6 << QString() << QString();
    }
    void phoneButton()
    {
        QFETCH(int, section);
        QFETCH(QString, dialled);
        QFETCH(QString, toast);
        ECInventoryDetailController *page = openDetail();
        QVERIFY(page);
        // A tap on the card itself opens nothing, so it does not disturb the check. The button is
        // used once the card is known to be visible.
        QN_TAP_ROW(page->tableView(), {section, 0});
        ECInventoryDetailCell *cell = nullptr;
        QTRY_VERIFY((cell = card(page, section)) && cell->isVisible());
        QN_TAP(cell->cellTelbtn());
        // Lets the tap take effect first; without this the checks that nothing happened would pass
        // too early.
        QTest::qWait(0);
        if (!dialled.isEmpty()) {
            QTRY_COMPARE(m_dialled.size(), 1);
            QCOMPARE(m_dialled.first(), QUrl(dialled));
        }
        if (!toast.isEmpty())
            QVERIFY(QNTestToast::appears(toast));
        // The absence of a call is checked as well, so that a toast and a call together would
        // fail.
        if (dialled.isEmpty())
            QVERIFY(m_dialled.isEmpty());
        if (toast.isEmpty())
            QVERIFY(!QNTestToast::shown(QStringLiteral("该门店未填写联系电话")));
    }

    // The store search: nothing on opening; a name search sends it with the product; later
    // searches carry the first sort entry; names show the key; the phone works there too.
    void storeSearch()
    {
        ECInventoryStoreSearchController *page = openStoreSearch();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("搜索门店"));
        QCOMPARE(page->searchBar()->textField()->placeholderText(), QStringLiteral("请输入门店名称"));
        ECInventorySearchDetailController *results = page->listViewController();
        QCOMPARE(results->singleProductId(), 880002);
        QCOMPARE(results->geometry(), page->listView()->rect());
        // The store search has a plain window title in place of the tappable one, so it offers no
        // sort sheet.
        QVERIFY(!QNNavigationViewController::titleView(page));
        QTest::qWait(0);
        QCOMPARE(gateway()->count(kInvStoreRoute), 0);
        // An empty field searches nothing.
        QVERIFY(typeSearch(page, QString()));
        // Gives a wrongly sent request time to be counted.
        QTest::qWait(0);
        QCOMPARE(gateway()->count(kInvStoreRoute), 0);
        QVERIFY(typeSearch(page, QStringLiteral("银泰")));
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 1);
        // No answer has come yet, so this first search has no sort entry to carry.
        QCOMPARE(lastQuery(), invStoreQuery(1, QJsonObject{{"storeName", "银泰"}, {"productId", 880002}}));
        QTRY_VERIFY(loaded(results));
        QCOMPARE(storeIds(results), (QStringList{"7103", "7110"}));
        ECInventoryDetailCell *first = nullptr;
        QTRY_VERIFY((first = card(results, 0)) && first->isVisible());
        QCOMPARE(first->cellTitle()->shownText(), QStringLiteral("城西银泰店"));
        QCOMPARE(ITS::highlightedPart(first->cellTitle()), QStringLiteral("银泰"));
        QN_TAP(first->cellTelbtn());
        // The whole list is compared, so a second call from the same tap would fail too.
        QTRY_COMPARE(m_dialled, QList<QUrl>{QUrl(QStringLiteral("tel:0571-88887103"))});
        QVERIFY(typeSearch(page, QStringLiteral("下沙")));
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 2);
        // The first search's answer brought the sort entries, so the second one names the first of
        // them.
        QCOMPARE(lastQuery(), invStoreQuery(1, QJsonObject{{"storeName", "下沙"}, {"productId", 880002}}, invOrder("storeId", "asc")));
        QTRY_VERIFY(loaded(results));
        // The name is part of the wait, because the card of the previous search may still stand in
        // section 0. The cell is fetched anew on each try for the same reason.
        QTRY_VERIFY((first = card(results, 0)) && first->isVisible() && first->cellTitle()->shownText() == QStringLiteral("下沙大学城店"));
        QN_TAP(first->cellTelbtn());
        QVERIFY(QNTestToast::appears(QStringLiteral("该门店未填写联系电话")));
        QVERIFY(typeSearch(page, QStringLiteral("不存在")));
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 3);
        QTRY_VERIFY(loaded(results));
        QTRY_COMPARE(ITS::emptyText(results->tableView()), QStringLiteral("未搜索到 \"不存在\""));
    }

    // Pulling the results down before any search sends the product alone; an empty answer
    // then shows the image without text.
    void storeSearchPullDown()
    {
        ECInventoryStoreSearchController *page = openStoreSearch();
        QVERIFY(page);
        ECInventorySearchDetailController *results = page->listViewController();
        QN_SWIPE(results->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 1);
        // Without a key the storeName entry is left out altogether; it is not sent empty.
        QCOMPARE(lastQuery(), invStoreQuery(1, QJsonObject{{"productId", 880002}}));
        QTRY_COMPARE(results->viewModel()->dataList().size(), 10);
        QTRY_VERIFY(loaded(results));
        // On this route the rows sit one level deeper than on the product list, under
        // paginationData, with the sort entries beside them.
        gateway()->setFixture(kInvStoreRoute,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                          {"data", QJsonObject{{"orderBy", QJsonArray{}},
                                                               {"paginationData", QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}}}}});
        QN_SWIPE(results->tableView()->viewport(), QPoint(0, 400));
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 2);
        QTRY_VERIFY(results->viewModel()->dataList().isEmpty());
        QTRY_COMPARE(ITS::emptyText(results->tableView()), QString());
        // An empty text would also be read if no empty state were shown, so its visibility is
        // checked separately.
        QVERIFY(results->tableView()->isEmptyDataSetVisible());
    }

    // The detail page's own empty state.
    void detailWithoutStores()
    {
        // Set before the page is pushed, since the first request follows at once. The answer has
        // no orderBy key at all.
        gateway()->setFixture(kInvStoreRoute,
                              QJsonObject{{"errcode", "0"}, {"errmsg", "success"},
                                          {"data", QJsonObject{{"paginationData", QJsonObject{{"pageList", QJsonArray{}}, {"totalCount", 0}}}}}});
        QWidget *pushed = QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECInventoryDetailController"),
                                                            false, QVariantMap{{QStringLiteral("singleProductId"), 880003}});
        auto *page = qobject_cast<ECInventoryDetailController *>(pushed);
        QVERIFY(page);
        QTRY_COMPARE(gateway()->count(kInvStoreRoute), 1);
        QTRY_VERIFY(loaded(page));
        QTRY_COMPARE(ITS::emptyText(page->tableView()), QStringLiteral("暂无数据"));
        // No sort entry came: "取消" alone is no subtitle.
        QCOMPARE(page->titleView()->subTitle(), QString());
        // Zero rows of a total of zero leave nothing for the footer to fetch.
        QVERIFY(!page->haveMoreDatas());
    }
};

// The class is declared in this .cpp file, so its moc output is included below; without it the
// program does not link.
QN_TEST_MAIN(tst_ECInventoryDetailController)
#include "tst_ECInventoryDetailController.moc"
