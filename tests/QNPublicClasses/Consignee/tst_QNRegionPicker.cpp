// The region sheet driven by taps: walking down the levels of each mode against the gateway's
// region fixtures, what "确定" demands, how a new choice clears and reloads the levels below,
// closing by a tap outside, and reopening with the earlier choice.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "QNGeneralButtonsView.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNSVP.h"
#include "QNSelectAreaListCell.h"
#include "QNSelectReceiveAddressController.h"
#include "QNTestInput.h"
#include "QNTestSession.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRegionPickerApi = QStringLiteral("App.Area.AreaListByParentId");

// The names come in model order, so a name's index here is also its table row, which is what
// tapRegion and reopeningKeepsTheChoice rely on. A page without rows gives an empty list.
QStringList regionPickerRowNames(QNSelectAreaListController *page)
{
    QStringList names;
    for (qsizetype i = 0; i < page->viewModel()->dataList().size(); ++i) {
        // The result is dereferenced unchecked, which holds because i stays below
        // dataList().size().
        const QNAreaModel area = *page->viewModel()->areaAt(i);
        names << (area.name.isEmpty() ? area.countryName : area.name); // as the row shows it
    }
    return names;
}

// An unset level reads "-", so it can't be mistaken for a level that is set but has an empty name.
// countryLevelOfModeZero needs that difference.
QString regionPickerName(const std::optional<QNAreaModel> &area)
{
    return area ? area->name : QStringLiteral("-");
}
} // namespace

// Each test opens a sheet, taps its way through it and compares three things: the picker's path,
// the rows of its pages and what the two handlers recorded. Plain QCOMPARE marks effects that must
// be there as soon as the tap returns; the QTRY forms mark those that wait for a gateway reply or
// for the sheet to hide.
class tst_QNRegionPicker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Null until openSheet runs. picker, currentPage and tapButton dereference it unchecked, so
    // openSheet has to come first in a test.
    std::unique_ptr<QNSelectReceiveAddressController> m_sheet;
    // Holds one path per answer given by the sheet, so an empty list means that it closed, or
    // stayed open, without answering.
    QList<QNSTAreaModel> m_closed;
    QList<QPair<qint64, QString>> m_choices;

    // Both handlers are set before show, so no choice can go unrecorded. The returned pointer is
    // only borrowed: m_sheet keeps ownership, and the next openSheet or init destroys the sheet.
    QNSelectReceiveAddressController *openSheet(quint64 mode)
    {
        m_sheet = std::make_unique<QNSelectReceiveAddressController>();
        m_sheet->setShowCountry(false);
        m_sheet->setAreasType(mode);
        m_sheet->setSelectAreasClose([this](const QNSTAreaModel &path) { m_closed << path; });
        m_sheet->setSelectAreasItemHandle([this](qint64 level, const QNAreaModel &area) {
            m_choices << qMakePair(level, area.name);
        });
        m_sheet->show(nullptr);
        return m_sheet.get();
    }

    QNSelectAreaController *picker() const { return m_sheet->selectArea(); }
    // The page follows the selected tab, and a choice moves that tab on, so successive tapRegion
    // calls walk down the levels by themselves. An index outside the list yields null, which
    // tapRegion checks.
    QNSelectAreaListController *currentPage() const
    {
        return picker()->subPageControllers().value(picker()->selectedIndex());
    }

    // Waits for the current tab's rows, then taps the row showing `name`.
    [[nodiscard]] bool tapRegion(const QString &name)
    {
        QNSelectAreaListController *page = currentPage();
        if (!page)
            return false;
        if (!QNTestRunner::waitFor([&] { return regionPickerRowNames(page).contains(name); })) {
            qWarning() << "no row" << name << "in" << regionPickerRowNames(page);
            return false;
        }
        // Looked up only after the wait has succeeded, so indexOf can't return -1 here.
        const int row = int(regionPickerRowNames(page).indexOf(name));
        QNTableViewCell *cell = nullptr;
        // The predicate assigns the cell itself, so after a successful wait it holds the one found
        // by the last poll. A row can be in the model before the table has a cell for it.
        if (!QNTestRunner::waitFor([&] { return (cell = page->tableView()->cellForRowAtIndexPath({0, row})) != nullptr; }))
            return false;
        return QNTestInput::tap(cell);
    }

    // Aims at the middle of a tab, taking the tabs as equally wide. With a width of 400 and four
    // tabs, index 0 gives 400 * 1 / 8 = 50 and index 1 gives 400 * 3 / 8 = 150. Multiplying before
    // the integer division keeps the rounding below one pixel.
    [[nodiscard]] bool tapTab(int index)
    {
        QNPageMenuView *menu = picker()->menuView();
        const int n = int(menu->titles().size());
        return QNTestInput::tap(menu, QPoint(menu->width() * (2 * index + 1) / (2 * n), menu->height() / 2));
    }

    // Finds the button by its text rather than its position, and returns false when neither index
    // carries that title.
    [[nodiscard]] bool tapButton(const QString &title)
    {
        for (int i = 0; i < 2; ++i) {
            auto *button = m_sheet->btnsView()->getButtonWithIndex(i);
            if (button && button->text() == title)
                return QNTestInput::tap(button);
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::SignedIn));
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
    }

    // The sheet goes before the stage on which it was shown.
    void cleanupTestCase()
    {
        m_sheet.reset();
        m_stage.finish();
    }

    // The old sheet is destroyed before the stage is reset, and the wait lets a toast from the
    // previous test disappear. The business is registered again after the reset. The lists are
    // cleared last, so anything a dying sheet still reports is dropped with them.
    void init()
    {
        m_sheet.reset();
        QVERIFY(m_stage.reset());
        QTRY_VERIFY(!QNSVP::isShowing());
        QNTestSession::registerBusiness(*m_stage.gateway(), QStringLiteral("lumexor"));
        m_closed.clear();
        m_choices.clear();
    }

    // Mode 0 puts the country in front and ends at the district; the other modes start at the
    // province and differ in how deep they go.
    void modeTabs_data()
    {
        QTest::addColumn<quint64>("mode");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("0") << quint64(0) << QStringList{"选择国家", "选择省", "选择市", "选择区"};
        QTest::newRow("1") << quint64(1) << QStringList{"选择省", "选择市", "选择区", "选择街道"};
        QTest::newRow("2") << quint64(2) << QStringList{"选择省", "选择市", "选择区"};
        QTest::newRow("3") << quint64(3) << QStringList{"选择省", "选择市"};
    }

    void modeTabs()
    {
        QFETCH(quint64, mode);
        QFETCH(QStringList, titles);
        openSheet(mode);
        QCOMPARE(picker()->menuView()->titles(), titles);
        picker()->setAreasType(9); // unknown: the tabs stay
        QCOMPARE(picker()->menuView()->titles(), titles);
        // The sheet takes 60 percent of the window: 480 for a height of 800.
        QCOMPARE(m_sheet->viewHeight(), 0.6 * m_stage.window()->height());
    }

    // The city is the last level of mode 3, so tapping one answers and closes the sheet without
    // the confirm button.
    void cityModeFinishesOnACity()
    {
        openSheet(3);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        QVERIFY(tapRegion("浙江省"));
        QCOMPARE(picker()->menuView()->selectedIndex(), 1);
        QCOMPARE(picker()->titleAtIndex(picker()->selectedIndex()), QStringLiteral("选择市"));
        QVERIFY(tapRegion("杭州市"));
        // The answer is there when the tap returns; only the hiding below has to be awaited.
        QCOMPARE(m_closed.size(), 1);
        QCOMPARE(regionPickerName(m_closed.first().stprovinceModel), QStringLiteral("浙江省"));
        QCOMPARE(m_closed.first().stcityModel->areaCode, QStringLiteral("330100"));
        QCOMPARE(m_closed.first().fullAreaName(), QStringLiteral("浙江省杭州市"));
        QTRY_VERIFY(!m_sheet->isVisible());
        // The reported levels are not tab indexes: the province is level 1 although its tab in
        // this mode has index 0.
        QCOMPARE(m_choices, (QList<QPair<qint64, QString>>{{1, "浙江省"}, {2, "杭州市"}}));
    }

    // Confirm names the topmost level still missing: with "广东省" picked, the toast asks for the
    // city, not the district. The last row stops at the district in a mode that has a street tab,
    // and is accepted.
    void confirmAsksForMissingLevels_data()
    {
        QTest::addColumn<quint64>("mode");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("toast"); // empty: accepted
        QTest::newRow("nothing") << quint64(2) << QStringList{} << "请选择省";
        QTest::newRow("province only") << quint64(2) << QStringList{"广东省"} << "请选择市";
        QTest::newRow("no district") << quint64(2) << QStringList{"广东省", "深圳市"} << "请选择区";
        QTest::newRow("street never required") << quint64(1) << QStringList{"浙江省", "杭州市", "西湖区"} << "";
    }

    void confirmAsksForMissingLevels()
    {
        QFETCH(quint64, mode);
        QFETCH(QStringList, picks);
        QFETCH(QString, toast);
        openSheet(mode);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        for (const QString &pick : picks)
            QVERIFY(tapRegion(pick));
        QVERIFY(tapButton("确定"));
        if (toast.isEmpty()) {
            QCOMPARE(m_closed.size(), 1);
            // The full name is the level names joined without a separator, so the joined picks
            // must equal it.
            QCOMPARE(m_closed.first().fullAreaName(), picks.join(QString()));
            QVERIFY(!m_closed.first().ststreedModel);
            QTRY_VERIFY(!m_sheet->isVisible());
        } else {
            QTRY_COMPARE(QNSVP::lastMessage(), toast);
            // The toast must not block the sheet, since the user has to go on choosing beneath it.
            QVERIFY(QNSVP::touchesPassThrough());
            QVERIFY(QNSVP::currentOffsetY() > 0); // below the centre
            QVERIFY(m_closed.isEmpty());
            QVERIFY(m_sheet->isVisible());
            // Taken down here so that the wait in init doesn't have to sit out the toast.
            QNSVP::dismiss();
        }
    }

    void newProvinceClearsTheLevelsBelow()
    {
        openSheet(1);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        QVERIFY(tapRegion("浙江省"));
        QVERIFY(tapRegion("杭州市"));
        QVERIFY(tapRegion("西湖区"));
        // The streets must have arrived first; otherwise the empty street list checked below could
        // simply mean that it was never loaded.
        QTRY_COMPARE(regionPickerRowNames(picker()->street()), (QStringList{"北山街道", "文新街道"}));
        QVERIFY(tapTab(0));
        QVERIFY(tapRegion("广东省"));
        QCOMPARE(picker()->selectedIndex(), 1);
        const QNSTAreaModel &path = picker()->stAreaModel();
        QCOMPARE(regionPickerName(path.stprovinceModel), QStringLiteral("广东省"));
        QVERIFY(!path.stcityModel && !path.stdistrictModel && !path.ststreedModel);
        QTRY_COMPARE(regionPickerRowNames(picker()->city()), (QStringList{"广州市", "深圳市"}));
        // By now the new cities have come, so these lists are compared without waiting: they were
        // emptied by the choice and nothing refills them.
        QVERIFY(regionPickerRowNames(picker()->district()).isEmpty());
        QVERIFY(regionPickerRowNames(picker()->street()).isEmpty());
        // The page's view model holds a choice apart from the picker's path, so it's checked on
        // its own.
        QVERIFY(!picker()->district()->viewModel()->stAreaModel);
        QVERIFY(m_closed.isEmpty());
    }

    // Picking the province that is already chosen counts as a fresh choice: the city is dropped,
    // the cities are requested again and the picker moves to their tab.
    void sameProvinceAgainStillMovesOn()
    {
        openSheet(2);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        QVERIFY(tapRegion("浙江省"));
        QVERIFY(tapRegion("宁波市"));
        // Waiting for the districts makes sure that their request is already counted before
        // clearReceived starts the count from zero.
        QTRY_COMPARE(regionPickerRowNames(picker()->district()), QStringList{"海曙区"});
        m_stage.gateway()->clearReceived();
        const QStringList provinces = regionPickerRowNames(picker()->province());
        QVERIFY(tapTab(0));
        QVERIFY(tapRegion("浙江省"));
        QCOMPARE(picker()->selectedIndex(), 1);
        QCOMPARE(regionPickerRowNames(picker()->province()), provinces);
        QVERIFY(!picker()->stAreaModel().stcityModel);
        QTRY_COMPARE(m_stage.gateway()->count(kRegionPickerApi), 1); // the cities again, nothing else
        QCOMPARE(m_stage.gateway()->lastParam(kRegionPickerApi).value("areaCode").toString(), QStringLiteral("330000"));
        QTRY_COMPARE(regionPickerRowNames(picker()->city()), (QStringList{"杭州市", "宁波市"}));
        QVERIFY(!picker()->city()->viewModel()->stAreaModel);
        QVERIFY(regionPickerRowNames(picker()->district()).isEmpty());
        // Counted again after the cities have arrived, so a late extra request, such as one for
        // districts, would show as 2.
        QCOMPARE(m_stage.gateway()->count(kRegionPickerApi), 1);
    }

    void countryLevelOfModeZero()
    {
        openSheet(0);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        QVERIFY(tapRegion("中国"));
        QCOMPARE(picker()->selectedIndex(), 1);
        QCOMPARE(regionPickerName(picker()->stAreaModel().stcountryModel), QString()); // countries carry countryName
        QCOMPARE(picker()->stAreaModel().stcountryModel->countryName, QStringLiteral("中国"));
        QTRY_COMPARE(regionPickerRowNames(picker()->province()), (QStringList{"北京市", "浙江省", "广东省", "四川省"}));
        QVERIFY(tapRegion("浙江省"));
        QVERIFY(tapRegion("杭州市"));
        // The country is part of the path but not of the full name.
        QCOMPARE(picker()->stAreaModel().fullAreaName(), QStringLiteral("浙江省杭州市"));

        // Another country empties the path and ends the picker at once; the sheet's confirm
        // then asks for a province and the sheet stays usable.
        QVERIFY(tapTab(0));
        QVERIFY(tapRegion("新加坡"));
        QVERIFY(!picker()->stAreaModel().stprovinceModel && !picker()->stAreaModel().stcityModel);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择省"));
        QVERIFY(m_closed.isEmpty());
        QVERIFY(m_sheet->isVisible());
        // The picker has to be a child of the sheet again before it can be used further, so this
        // is awaited.
        QTRY_COMPARE(picker()->parentWidget(), m_sheet.get());
        QVERIFY(QNTestInput::settle(picker()->menuView()));
        QNSVP::dismiss();
    }

    // Works on a bare picker without a sheet, since only the flags passed on to the page view
    // models matter here. The street page, which mode 0 doesn't show, stays without the register
    // flag.
    void registerModeReachesTheLoaders()
    {
        // A QWidget deletes its children, so a host destroyed first would free the picker that the
        // unique_ptr still owns.
        QWidget host; // outlives the picker
        auto picker = std::make_unique<QNSelectAreaController>();
        picker->setAreasType(0);
        picker->setIsRegister(true);
        QVERIFY(picker->country()->viewModel()->isShowCountryList);
        for (QNSelectAreaListController *page : {picker->country(), picker->province(), picker->city(), picker->district()})
            QVERIFY(page->viewModel()->isRegister);
        QVERIFY(!picker->street()->viewModel()->isRegister);
        QVERIFY(!picker->province()->viewModel()->isShowCountryList);
        picker->setShowCountry(true);
        QVERIFY(picker->province()->viewModel()->showCountry);
        // In register mode a finished picker stays where it is.
        picker->setParent(&host);
        int closes = 0;
        picker->setSelectAreasClose([&closes](const QNSTAreaModel &) { ++closes; });
        // Nothing has been chosen, yet closing still reports once.
        picker->close();
        QCOMPARE(closes, 1);
        QCOMPARE(picker->parentWidget(), &host);
    }

    void tapOutsideClosesWithoutAnswer()
    {
        openSheet(3);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        QVERIFY(tapRegion("四川省"));
        QCOMPARE(m_sheet->backgroundAlpha(), 0.6);
        // The point lies 40 below the top edge, in the part that the sheet's 60 percent leaves
        // free.
        QN_TAP(m_sheet->backgroundButton(), QPoint(m_sheet->width() / 2, 40));
        QTRY_VERIFY(!m_sheet->isVisible());
        // The province already tapped is discarded, not handed over as a partial path.
        QVERIFY(m_closed.isEmpty());
        QCOMPARE(m_sheet->backgroundAlpha(), 0.0);
    }

    void cancelClosesWithoutAnswer()
    {
        openSheet(2);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        QVERIFY(tapButton("取消"));
        QTRY_VERIFY(!m_sheet->isVisible());
        QVERIFY(m_closed.isEmpty());
    }

    // Calls show again on the same sheet object; openSheet would build a new one and lose the
    // choice.
    void reopeningKeepsTheChoice()
    {
        openSheet(3);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        QVERIFY(tapRegion("广东省"));
        QVERIFY(tapRegion("深圳市"));
        QTRY_VERIFY(!m_sheet->isVisible());
        const int requests = m_stage.gateway()->count(kRegionPickerApi);

        m_sheet->show(nullptr);
        QVERIFY(QNTestInput::settle(m_sheet->btnsView()->getButtonWithIndex(0)));
        QCOMPARE(picker()->selectedIndex(), 1);
        QNSelectAreaListController *cities = picker()->city();
        const int row = int(regionPickerRowNames(cities).indexOf(QStringLiteral("深圳市")));
        QTRY_VERIFY(cities->tableView()->cellForRowAtIndexPath({0, row}));
        auto *cell = qobject_cast<QNSelectAreaListCell *>(cities->tableView()->cellForRowAtIndexPath({0, row}));
        QVERIFY(cell && cell->isSelect());
        QCOMPARE(cell->cellTitleLabel()->palette().color(QPalette::WindowText), QColor(0x00, 0x7A, 0xFF));
        // 1 - row picks the other of exactly two cities: with "深圳市" in row 1 it gives row 0.
        auto *other = qobject_cast<QNSelectAreaListCell *>(cities->tableView()->cellForRowAtIndexPath({0, 1 - row}));
        QVERIFY(other && !other->isSelect());
        QCOMPARE(other->cellTitleLabel()->palette().color(QPalette::WindowText), QColor(Qt::black));
        // The reopened sheet shows the rows it already has and sends no request.
        QCOMPARE(m_stage.gateway()->count(kRegionPickerApi), requests);
        // The same choice confirmed from the reopened sheet.
        QVERIFY(tapButton("确定"));
        // The first answer came from tapping the city, the second from the confirm button.
        QCOMPARE(m_closed.size(), 2);
        QCOMPARE(m_closed.last().areaName(), QStringLiteral("深圳市"));
    }
};

QN_TEST_MAIN(tst_QNRegionPicker)
#include "tst_QNRegionPicker.moc"
