// The region picker and the phone-zone sheet against the sandbox account server: levels per
// choose type, the country that leads on versus the others, placeholders in the result, answers
// that fill the level they were asked for and stale answers, the menu and swipe moves, and the
// zone sheet's stored choice.

#include "QNTestMain.h"
#include "AMChooseCountryAreaView.h"
#include "AMSelectedAreaCodeView.h"
#include "AMZoneInfoModel.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZMenuBar.h"
#include "QNBaseViewController.h"
#include "QNCountryAreaTVCell.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNUserDefaults.h"
#include "UIView_PZ.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QSignalSpy>

namespace {
// The routes are the keys for everything done on the gateway: installing an answer, delaying one,
// and counting or reading the requests. A count of 0 on a route is how a test proves that nothing
// was asked.
const QString kCountries = QStringLiteral("/manage/register/queryAllCountry");
const QString kChildren = QStringLiteral("/manage/register/queryAreaByParentCode");
const QString kZones = QStringLiteral("/manage/user/getAllZones");

// Prefers countryName and falls back to name, so one helper can list countries as well as
// provinces and cities, in the order the level holds them.
QStringList names(const QList<QNAreaModel> &rows)
{
    QStringList list;
    for (const QNAreaModel &r : rows)
        list << (r.countryName.isEmpty() ? r.name : r.countryName);
    return list;
}
} // namespace

// All tests share one stage, window and gateway, so their independence rests on init() and
// cleanup(), which run around every test and every data row. Within a test the order matters too:
// a fixture has to be set before the picker or sheet is created, because creating it is what sends
// the first request.
class tst_AMChooseCountryArea : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the temporary directory it was started in.
    QNPageHarness m_stage;
    // Fetched from the stage in initTestCase() and never deleted here.
    SandboxGateway *m_gateway = nullptr;
    QNMainWindow *m_window = nullptr;

    // The countries with a parent code on the country that has provinces.
    void countriesWithCodes()
    {
        // The order of the records is the order of the rows: the tests tap {0, 0} for 中国, which
        // leads on, and {0, 1} for 新加坡, which does not.
        m_gateway->setFixture(kCountries, QJsonObject{
            {"errcode", "0"}, {"errmsg", "success"},
            {"data", QJsonObject{{"countryInfoList", QJsonArray{
                QJsonObject{{"country", "1"}, {"countryName", "中国"}, {"areaCode", "1"}},
                QJsonObject{{"country", "2"}, {"countryName", "新加坡"}, {"areaCode", "65"}},
            }}}}});
    }

    // Gives the parameters of the requests received on a route, oldest first: value(0) reads the
    // opening request, last() the newest.
    QList<QJsonObject> bodies(const QString &route) const
    {
        return QNTestRequests::params(*m_gateway, route);
    }

    // Builds the picker on its own, without a sheet, and shows it, since the isVisible() checks on
    // its children fail under a hidden parent. The caller owns it, so it goes away when the test
    // ends.
    std::unique_ptr<AMChooseCountryAreaView> picker(uint type)
    {
        auto view = std::make_unique<AMChooseCountryAreaView>(QRectF(0, 0, 375, 328), type);
        view->show();
        return view;
    }

    // Pending events run first, so that queued updates are in place before the look. Being
    // scrolled out of sight does not count as hidden for isVisible(), so this works for tables on
    // other pages too. A table without the tagged view gives false.
    static bool emptyShown(QNTableView *table)
    {
        QCoreApplication::processEvents();
        QWidget *empty = UIView_PZ::viewWithTag(table, UIView_PZ::EmptyViewTag);
        return empty && empty->isVisible();
    }

    // The result is null when the row's cell is of another type, and callers use it unchecked, so
    // wait until the level has its rows before calling this.
    static QNCountryAreaTVCell *cell(AMChooseCountryAreaView *view, int level, int row)
    {
        return qobject_cast<QNCountryAreaTVCell *>(view->tableViewArray().at(level)->cellForRowAtIndexPath({0, row}));
    }

private slots:
    // The gateway and window can only be fetched once the stage has started. Each QVERIFY returns
    // on failure, and Qt Test then runs none of the tests, so they never see null pointers.
    void initTestCase()
    {
        // Sheets come up and go at once: the tests wait for what a user sees, not for the clock.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        m_window = m_stage.window();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        m_stage.setRoot(new QNNavigationViewController(new QNBaseViewController));
    }

    // Emptying the received requests makes each test count from zero, which the exact counts of 0
    // and 1 rely on. The stored zone is removed because zoneSheet() writes it and
    // zoneSheetCancelledOrFailed() checks that it is absent.
    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
    }

    // Also runs after a failed test, so a sheet left open by an early return does not reach the
    // next one. The deferred deletes are sent explicitly, so that objects handed to deleteLater()
    // are gone before the next test starts.
    void cleanup()
    {
        for (PZAlertController *sheet : PZAlertController::presentedSheets())
            sheet->dismissSheetView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Levels, menu titles and the first request per choose type.
    void levelsPerType_data()
    {
        // Qt Test checks each value's type against its column, hence the u suffix on the numbers
        // in the rows.
        QTest::addColumn<uint>("type");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("firstRoute");
        QTest::newRow("0: country first") << 0u << QStringList{"国家", "省", "市", "区"} << kCountries;
        QTest::newRow("1: down to the street") << 1u << QStringList{"省", "市", "区", "街道"} << kChildren;
        QTest::newRow("2: down to the district") << 2u << QStringList{"省", "市", "区"} << kChildren;
        QTest::newRow("3: province and city") << 3u << QStringList{"省", "市"} << kChildren;
        // A type without levels still sends the children request; only type 0 starts with the
        // countries.
        QTest::newRow("other: no levels") << 7u << QStringList{} << kChildren;
    }
    void levelsPerType()
    {
        QFETCH(uint, type);
        QFETCH(QStringList, titles);
        QFETCH(QString, firstRoute);
        auto view = picker(type);
        QCOMPARE(view->titlesArray(), titles);
        QCOMPARE(view->menuBar()->titleItems(), titles);
        QCOMPARE(view->tableViewArray().size(), titles.size());
        QCOMPARE(view->selelctedModels().size(), titles.size());
        // A table's tag is 100000 plus its level, so type 1 has 100000 to 100003. Before any tap
        // every level already has an entry, the placeholder, so the choices can be read by level
        // at any time.
        for (int i = 0; i < titles.size(); ++i) {
            QCOMPARE(UIView_PZ::tag(view->tableViewArray().at(i)), 100000 + i);
            QCOMPARE(view->selelctedModels().at(i), QNAreaModel::placeholder());
        }
        // Nothing has been tapped: creating and showing the picker is enough to send exactly one
        // request.
        QTRY_COMPARE(m_gateway->count(firstRoute), 1);
        const QJsonObject param = bodies(firstRoute).value(0);
        if (firstRoute == kCountries)
            QCOMPARE(param.value("areaCode").toString(), QStringLiteral("0"));
        else
            QVERIFY(!param.contains("areaCode")); // no parent code: the key is left out
        // All four level keys exist whatever the number of levels.
        for (int level = 0; level < 4; ++level)
            QVERIFY(view->dataForLevel(level).isEmpty() || level == 0);
    }

    // Type 1 has four titles by default; two custom ones leave two tables, so the number of levels
    // follows the titles. For a type without levels, such as 9, custom titles are ignored and the
    // list stays empty.
    void customTitlesReplaceTheDefaults()
    {
        AMChooseCountryAreaView view(QRectF(0, 0, 375, 328), 1, {"省份", "城市"});
        QCOMPARE(view.titlesArray(), (QStringList{"省份", "城市"}));
        QCOMPARE(view.tableViewArray().size(), 2);
        AMChooseCountryAreaView other(QRectF(0, 0, 375, 328), 9, {"省份"});
        QVERIFY(other.titlesArray().isEmpty());
    }

    // The country "1" leads on to its provinces, cities and districts; the result has one
    // record per level.
    void chinaLeadsOnToTheDistrict()
    {
        countriesWithCodes();
        auto view = picker(0);
        QNTableView *first = view->tableViewArray().at(0);
        // The list arrives asynchronously, so the rows are waited for before any cell is read or
        // tapped.
        QTRY_COMPARE(first->numberOfRowsInSection(0), 2);
        QVERIFY(!emptyShown(first));
        QCOMPARE(cell(view.get(), 0, 0)->nameLabel()->text(), QStringLiteral("中国"));
        QVERIFY(cell(view.get(), 0, 0)->bottomLine()->isVisible());
        QVERIFY(!cell(view.get(), 0, 1)->bottomLine()->isVisible()); // last row: no divider

        // The tap goes to the table of the current level, looked up again each time because a tap
        // that leads on changes currentIndex().
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 0});
        // Compared without waiting: the picker moves on with the tap itself, before the provinces
        // have been answered.
        QCOMPARE(view->currentIndex(), 1);
        QCOMPARE(view->menuBar()->selectedIndex(), 1);
        // No fixture is set for the children, so these names and their order come from the sandbox
        // server's own data.
        QTRY_COMPARE(names(view->dataForLevel(1)), (QStringList{"上海市", "浙江省", "广东省"}));
        QCOMPARE(bodies(kChildren).last().value("areaCode").toString(), QStringLiteral("1"));
        // The level just left holds no rows until it is current again.
        QCOMPARE(first->numberOfRowsInSection(0), 0);
        // The level's data and the table's rows are separate things, so the rows are waited for as
        // well before one is tapped.
        QTRY_COMPARE(view->tableViewArray().at(1)->numberOfRowsInSection(0), 3);

        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 1}); // 浙江省
        QTRY_COMPARE(names(view->dataForLevel(2)), (QStringList{"杭州市", "宁波市"}));
        QTRY_COMPARE(view->tableViewArray().at(2)->numberOfRowsInSection(0), 2);
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 0}); // 杭州市
        QTRY_VERIFY(!view->dataForLevel(3).isEmpty());
        QTRY_VERIFY(view->tableViewArray().at(3)->numberOfRowsInSection(0) > 0);
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 0}); // a district: the last level stays and shows the check
        QCOMPARE(view->currentIndex(), 3);
        QVERIFY(cell(view.get(), 3, 0)->selectedImage()->isVisible());

        const QList<QNAreaModel> chosen = view->selelctedModels();
        QCOMPARE(chosen.size(), 4);
        QCOMPARE(chosen.at(0).countryName, QStringLiteral("中国"));
        QCOMPARE(chosen.at(1).name, QStringLiteral("浙江省"));
        QCOMPARE(chosen.at(2).name, QStringLiteral("杭州市"));
        // The district names are not fixed by this test; the choice is compared with whatever row
        // 0 of the level holds.
        QCOMPARE(chosen.at(3), view->dataForLevel(3).at(0));

        // Choosing another province resets the deeper choices; the district list keeps its
        // rows (reachable through the menu) until a city is chosen again.
        const QList<QNAreaModel> districts = view->dataForLevel(3);
        // The menu's action is called directly. It takes the item number in the first field of the
        // index path, while the row taps above use the second field for the row and leave the
        // first at 0.
        view->menuBar()->didSelectedItemAction()(PZIndexPath{1, 0});
        QCOMPARE(view->currentIndex(), 1);
        QTRY_COMPARE(view->tableViewArray().at(1)->numberOfRowsInSection(0), 3);
        // Going back keeps the choice: the check is still on row 1, 浙江省, and not on row 0.
        QVERIFY(cell(view.get(), 1, 1)->selectedImage()->isVisible());
        QVERIFY(!cell(view.get(), 1, 0)->selectedImage()->isVisible());
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 0}); // 上海市
        // 上海市 has a single city of the same name. Waiting for it also makes sure that the new
        // answer is in before the district list is compared with the old one.
        QTRY_COMPARE(names(view->dataForLevel(2)), QStringList{"上海市"});
        QCOMPARE(view->dataForLevel(3), districts);
        QCOMPARE(view->selelctedModels().at(2), QNAreaModel::placeholder());
        QCOMPARE(view->selelctedModels().at(3), QNAreaModel::placeholder());
    }

    // Any other country ends the choice: "确定" returns it and three placeholders.
    void otherCountryEndsTheChoice()
    {
        countriesWithCodes();
        QList<QNAreaModel> result;
        int calls = 0;
        // The picker is held by a QPointer, which turns null if it is destroyed, so the check at
        // the end can tell whether it outlived the sheet.
        QPointer<AMChooseCountryAreaView> view = AMChooseCountryAreaView::sheetChooseCountryAreaViewChooseType(
            0, [&](const QList<QNAreaModel> &chosen) {
                ++calls;
                result = chosen;
            });
        QVERIFY(view);
        QTRY_COMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 2);
        QN_TAP_ROW(view->tableViewArray().at(view->currentIndex()), {0, 1}); // 新加坡
        QCOMPARE(view->currentIndex(), 0);
        QCOMPARE(m_gateway->count(kChildren), 0);
        for (int level = 1; level < 4; ++level) {
            QVERIFY(view->dataForLevel(level).isEmpty());
            // The pages not reached show the empty view already, although no request was made for
            // them.
            QVERIFY(emptyShown(view->tableViewArray().at(level)));
        }
        QVERIFY(cell(view, 0, 1)->selectedImage()->isVisible());
        QTRY_VERIFY(!PZAlertController::presentedSheets().isEmpty());
        PZAlertController *sheet = PZAlertController::presentedSheets().value(0);
        QN_SETTLE(sheet->sureButton());
        QN_TAP(sheet->sureButton());
        QTRY_COMPARE(calls, 1);
        QCOMPARE(result.size(), 4);
        QCOMPARE(result.at(0).countryName, QStringLiteral("新加坡"));
        for (int level = 1; level < 4; ++level) {
            // QString equality does not tell empty from null, so this only asks for an empty name,
            // while the area code on the next line has to be null.
            QCOMPARE(result.at(level).name, QString(""));
            QVERIFY(result.at(level).areaCode.isNull());
        }
        // The picker outlives its sheet and keeps its choice.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The deferred deletes have just been sent, so a picker scheduled for deletion along with
        // its sheet would be null here.
        QVERIFY(view);
        QCOMPARE(view->selelctedModels().at(0).countryName, QStringLiteral("新加坡"));
    }

    void confirmWithoutChoiceAndCancel_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<bool>("sure");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("placeholders");
        QTest::newRow("type 0 confirmed") << 0u << true << 1 << 4;
        QTest::newRow("type 2 confirmed") << 2u << true << 1 << 3;
        // The sheet opens even for a type without levels, and confirming still calls back once,
        // with an empty list.
        QTest::newRow("type above 3: empty result") << 5u << true << 1 << 0;
        // Cancelling makes no call, so the result keeps its initial empty state and the expected
        // size is 0.
        QTest::newRow("cancelled") << 0u << false << 0 << 0;
    }
    void confirmWithoutChoiceAndCancel()
    {
        QFETCH(uint, type);
        QFETCH(bool, sure);
        QFETCH(int, calls);
        QFETCH(int, placeholders);
        int called = 0;
        QList<QNAreaModel> result;
        AMChooseCountryAreaView::sheetChooseCountryAreaViewChooseType(type, [&](const QList<QNAreaModel> &chosen) {
            ++called;
            result = chosen;
        });
        QTRY_VERIFY(!PZAlertController::presentedSheets().isEmpty());
        QPointer<PZAlertController> sheet = PZAlertController::presentedSheets().value(0);
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("请选择地区"));
        QN_SETTLE(sure ? sheet->sureButton() : sheet->cancelButton());
        QN_TAP(sure ? sheet->sureButton() : sheet->cancelButton());
        // Waits until the sheet itself is destroyed, so the count below also covers a call made
        // while it was closing.
        QTRY_VERIFY(!sheet);
        QCOMPARE(called, calls);
        QCOMPARE(result.size(), placeholders);
        for (const QNAreaModel &r : result)
            QCOMPARE(r, QNAreaModel::placeholder());
    }

    // A country row is titled by its "countryName", or by its "name" when it has none.
    void countryTitledByNameWithoutCountryName()
    {
        // The first record has only a name. The second has both, with different texts, so showing
        // 日本 proves that countryName wins over "Japan".
        m_gateway->setFixture(kCountries, QJsonObject{
            {"errcode", "0"}, {"errmsg", "success"},
            {"data", QJsonObject{{"countryInfoList", QJsonArray{
                QJsonObject{{"country", "2"}, {"name", "新加坡"}, {"areaCode", "65"}},
                QJsonObject{{"country", "3"}, {"countryName", "日本"}, {"name", "Japan"}, {"areaCode", "81"}},
            }}}}});
        auto view = picker(0);
        QTRY_COMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 2);
        QCOMPARE(cell(view.get(), 0, 0)->nameLabel()->text(), QStringLiteral("新加坡"));
        QCOMPARE(cell(view.get(), 0, 1)->nameLabel()->text(), QStringLiteral("日本"));
        QVERIFY(!emptyShown(view->tableViewArray().at(0)));
    }

    // A failed request or no list shows "暂无数据"; rows already held stay. (A list of another
    // kind is told as unreadable: see the account loads' test.)
    void failedListsShowTheEmptyState_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        // Only this row is an error by its code. The next two report "0", which is success, but
        // carry a null list and no list at all.
        QTest::newRow("errcode") << QJsonObject{{"errcode", "500"}, {"errmsg", "服务异常"}};
        QTest::newRow("list null") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"countryInfoList", QJsonValue()}}}};
        QTest::newRow("list missing") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{}}};
    }
    void failedListsShowTheEmptyState()
    {
        QFETCH(QJsonObject, answer);
        m_gateway->setFixture(kCountries, answer);
        auto view = picker(0);
        // Waiting for the request first makes sure that the picker has asked before its empty
        // state is judged. The count is a lower bound, so further requests would not fail the
        // test.
        QTRY_VERIFY(m_gateway->count(kCountries) >= 1);
        QTRY_VERIFY(emptyShown(view->tableViewArray().at(0)));
        QCOMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 0);
    }

    // The children answer fills the level it was asked for, even when the user moved away.
    void answerFillsTheLevelItWasAskedFor()
    {
        countriesWithCodes();
        auto view = picker(0);
        QTRY_COMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 2);
        // Set once the countries are loaded and limited to one use, so it holds back just the
        // provinces asked for by the next tap. The 300 ms leave time to go back to the countries
        // first.
        m_gateway->setBehaviour(kChildren, {.delayMs = 300, .times = 1});
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 0});
        QCOMPARE(view->currentIndex(), 1);
        view->menuBar()->didSelectedItemAction()(PZIndexPath{0, 0}); // back to the countries before the answer
        QCOMPARE(view->currentIndex(), 0);
        // The three provinces land in level 1 while level 0 is current; the checks below show that
        // the countries and their rows are untouched.
        QTRY_COMPARE(view->dataForLevel(1).size(), 3);
        QCOMPARE(names(view->dataForLevel(0)), (QStringList{"中国", "新加坡"}));
        QCOMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 2);
    }

    // An older answer for a level arriving after a newer one is dropped.
    void staleAnswerIsDropped()
    {
        countriesWithCodes();
        auto view = picker(0);
        QTRY_COMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 2);
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 0});
        QTRY_COMPARE(view->tableViewArray().at(1)->numberOfRowsInSection(0), 3);
        // 上海市's cities answer slowly; 浙江省's are asked for meanwhile. Whatever order the
        // answers come in, only the later question's fills the cities.
        QSignalSpy answered(view.get(), &AMChooseCountryAreaView::levelAnswered);
        // The provinces must be loaded by now, or their request would use up the single delay.
        // This way it falls on 上海市's cities, and 浙江省's, asked for second, are not held back.
        m_gateway->setBehaviour(kChildren, {.delayMs = 400, .times = 1});
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 0});
        QCOMPARE(view->currentIndex(), 2);
        view->menuBar()->didSelectedItemAction()(PZIndexPath{1, 0});
        QTRY_COMPARE(view->tableViewArray().at(1)->numberOfRowsInSection(0), 3);
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 1});
        // Both answers have to be in before the names are compared; otherwise the check could pass
        // before the late one had its chance to overwrite them.
        QTRY_COMPARE(answered.count(), 2);
        int applied = 0;
        for (const QList<QVariant> &args : std::as_const(answered)) {
            QCOMPARE(args.at(0).toInt(), 2);
            applied += args.at(1).toBool() ? 1 : 0;
        }
        // Both signals name level 2, but only one answer was applied. The names below show that it
        // was the one for 浙江省.
        QCOMPARE(applied, 1);
        QCOMPARE(names(view->dataForLevel(2)), (QStringList{"杭州市", "宁波市"}));
        QCOMPARE(view->selelctedModels().at(1).name, QStringLiteral("浙江省"));
    }

    // Menu taps move and reload; a swipe selects the menu item without reloading.
    void menuAndSwipeMoves()
    {
        countriesWithCodes();
        auto view = picker(0);
        QTRY_COMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 2);
        QN_TAP_ROW(view.get()->tableViewArray().at(view.get()->currentIndex()), {0, 0});
        QTRY_COMPARE(view->dataForLevel(1).size(), 3);
        QTRY_COMPARE(view->tableViewArray().at(1)->numberOfRowsInSection(0), 3);

        // Swipe back to the countries: the menu follows, the table is not reloaded.
        view->contentView()->setContentOffsetX(0, false);
        // The swipe is played by hand: the offset is set without animation, then the handler that
        // ends a swipe is called, which takes the page from the offset.
        view->scrollViewDidEndDecelerating();
        QCOMPARE(view->currentIndex(), 0);
        QCOMPARE(view->menuBar()->selectedIndex(), 0);
        // The countries gave up their rows when the tap led on to the provinces. Their data is
        // still held, but only a reload shows it again.
        QCOMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 0);

        // The menu item brings its rows back.
        view->menuBar()->didSelectedItemAction()(PZIndexPath{0, 0});
        QCOMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 2);
        // The index and the rows change at once, but the scroll position may follow later, so it
        // is waited for.
        QTRY_COMPARE(view->contentView()->contentOffsetX(), 0.0);

        // A level never loaded shows its empty state and no rows.
        view->menuBar()->didSelectedItemAction()(PZIndexPath{3, 0});
        QCOMPARE(view->currentIndex(), 3);
        // Compares where the scroll is heading, not where it is, so nothing has to be waited for.
        // Level 3 starts three page widths in: 1125 for a width of 375.
        QCOMPARE(view->contentView()->targetContentOffsetX(), 3.0 * view->contentView()->width());
        QCOMPARE(view->tableViewArray().at(3)->numberOfRowsInSection(0), 0);
        QVERIFY(emptyShown(view->tableViewArray().at(3)));
        // An index beyond the last level, here 9 with levels 0 to 3, is ignored and the current
        // page stays.
        view->contentScrollNextCurrentIndex(9);
        QCOMPARE(view->currentIndex(), 3);
    }

    // The events go to the table's viewport and not to the paging view, so this covers a sideways
    // drag that begins on top of a list.
    void dragOverTheTablesPages()
    {
        countriesWithCodes();
        auto view = picker(0);
        QTRY_COMPARE(view->tableViewArray().at(0)->numberOfRowsInSection(0), 2);
        QWidget *viewport = view->tableViewArray().at(0)->viewport();
        const QPoint start(300, 200);
        QMouseEvent press(QEvent::MouseButtonPress, start, viewport->mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &press);
        // Ten steps of 20 take the pointer from x = 300 to x = 100, a drag of 200 to the left on a
        // picker 375 wide, enough to turn one page.
        for (int dx = 20; dx <= 200; dx += 20) {
            const QPoint p = start - QPoint(dx, 0);
            QMouseEvent move(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(viewport, &move);
        }
        const QPoint end = start - QPoint(200, 0);
        QMouseEvent release(QEvent::MouseButtonRelease, end, viewport->mapToGlobal(end), Qt::LeftButton,
                            Qt::NoButton, {});
        QApplication::sendEvent(viewport, &release);
        QCOMPARE(view->currentIndex(), 1);
        QCOMPARE(view->menuBar()->selectedIndex(), 1);
        QCOMPARE(m_gateway->count(kChildren), 0); // swiping asks for nothing
    }

    // The zone sheet: rows "name  display", nothing preselected (the first row), "确定" stores it.
    void zoneSheet()
    {
        // A zone that is not the first row is stored beforehand. It shows that the sheet does not
        // preselect it, and that confirming replaces it.
        AMZoneInfoModel stored;
        stored.zoneName = QStringLiteral("中国香港");
        stored.displayName = QStringLiteral("+852");
        stored.zone = QStringLiteral("00852");
        AMZoneInfoModel::saveZoneInfoModel(stored);
        QList<AMZoneInfoModel> picked;
        AMSelectedAreaCodeView::sheetSelectedAreaCodeViewFinish([&](const AMZoneInfoModel &z) { picked << z; });
        // The sheet appears only after the zones have been answered, so it is waited for.
        QTRY_VERIFY(AMSelectedAreaCodeView::currentSheet());
        PZAlertController *sheet = AMSelectedAreaCodeView::currentSheet();
        QN_SETTLE(sheet->sureButton());
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("选择区域号"));
        auto *view = qobject_cast<AMSelectedAreaCodeView *>(sheet->contentView());
        QVERIFY(view);
        QCOMPARE(view->zones().size(), 4);
        QCOMPARE(AMSelectedAreaCodeView::rowTitle(view->zones().at(0)), QStringLiteral("中国大陆  +86"));
        QCOMPARE(view->selectedRow(), 0); // the stored zone is not preselected
        const QRectF row = view->tableView()->rectForRowAtIndexPath({0, 3});
        QN_TAP(view->tableView()->viewport(), row.center().toPoint());
        QCOMPARE(view->selectedRow(), 3);
        QN_TAP(sheet->sureButton());
        // The choice has to arrive in both places: the callback gets 00886 once, and the stored
        // zone changes from 00852 to the same value.
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).zone, QStringLiteral("00886"));
        QCOMPARE(AMZoneInfoModel::zoneInfo().zone, QStringLiteral("00886"));
    }

    void zoneSheetCancelledOrFailed_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("cancelled") << false;
        QTest::newRow("request failed") << true;
    }
    void zoneSheetCancelledOrFailed()
    {
        QFETCH(bool, fails);
        if (fails)
            m_gateway->setFixture(kZones, QJsonObject{{"errcode", "500"}, {"errmsg", "服务异常"}});
        int calls = 0;
        AMSelectedAreaCodeView::sheetSelectedAreaCodeViewFinish([&](const AMZoneInfoModel &) { ++calls; });
        QTRY_COMPARE(m_gateway->count(kZones), 1);
        if (fails) {
            // That something does not appear cannot be waited for with QTRY, so a fixed pause
            // gives the failed answer time to be handled before the check for sheets.
            QTest::qWait(100);
            QVERIFY(PZAlertController::presentedSheets().isEmpty());
        } else {
            QTRY_VERIFY(AMSelectedAreaCodeView::currentSheet());
            QPointer<PZAlertController> sheet = AMSelectedAreaCodeView::currentSheet();
            QN_SETTLE(sheet->cancelButton());
            QN_TAP(sheet->cancelButton());
            QTRY_VERIFY(!sheet);
        }
        QCOMPARE(calls, 0);
        // init() removed the key, so its absence shows that neither cancelling nor a failed
        // request stored a zone.
        QVERIFY(!QNUserDefaults::dictForKey(QString::fromLatin1(AMAreaDictKey)));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc file has to be included below; Qt
// Test finds the private slots through it.
QN_TEST_MAIN(tst_AMChooseCountryArea)
#include "tst_AMChooseCountryArea.moc"
