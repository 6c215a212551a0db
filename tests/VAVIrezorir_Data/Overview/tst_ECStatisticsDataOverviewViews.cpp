// The overview's views on a page of the main window, as a user sees and taps them: the
// indicator grid (plain and comparison items, their columns and arrows), the update time of the
// indicator header, the funnel's texts, the goods ranking's header, column title and rows, and
// the trend chart cell's tabs, legend and chart input.

#include "QNTestMain.h"
#include "ECStatisticsDataOverGoodsCell.h"
#include "ECStatisticsDataOverGoodsFirstCell.h"
#include "ECStatisticsDataOverIndicatorsCell.h"
#include "ECStatisticsDataOverIndicatorsChartCell.h"
#include "ECStatisticsDataOverIndicatorsChartLineType.h"
#include "ECStatisticsDataOverviewIndicatorsHeader.h"
#include "ECStatisticsDataOverviewIndicatorsOneItem.h"
#include "ECStatisticsDataOverviewIndicatorsTwoItem.h"
#include "ECStatisticsDataOverviewTradeTransformationCell.h"
#include "ECStatisticsDataOvervGoodsHeader.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNCurveAttributeModel.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNWave.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Every text comes from the number: 3 gives "指标3", "300.50" and "+3.00%". indicatorGrid() rebuilds
// the same texts from an item's position, so the two must change together. The default flag 1 is
// the one comparisonArrow_data() lists as up.
ECStatisticsDataOverIndicatorssModelPtr dovIndicator(int i, qint64 flag = 1)
{
    auto model = std::make_shared<ECStatisticsDataOverIndicatorssModel>();
    model->indexName = QStringLiteral("指标%1").arg(i);
    model->indexValue = QStringLiteral("%1.50").arg(i * 100);
    model->indexRatio = QStringLiteral("+%1.00%").arg(i);
    model->indexFlag = flag;
    return model;
}

// The three figures differ on purpose: 12 sold, 1,280.00 to receive and 90 views. A row that shows
// the figure of the wrong kind therefore fails in goodsRow(). No picture address is set.
ECStatisticsDataOverGoodsModelPtr dovGoods()
{
    auto goods = std::make_shared<ECStatisticsDataOverGoodsModel>();
    goods->goodsName = QStringLiteral("云南小粒咖啡");
    goods->saleNum = QStringLiteral("12");
    goods->paymentOrderAmount = QStringLiteral("1,280.00");
    goods->pageViewNum = QStringLiteral("90");
    return goods;
}

// Tab types count from 1 in the JSON, while the positions that chartTabs() sees reported count
// from 0. An empty list gives an empty array, the case of a chart without tabs.
ECStatisticsDataOverTabsModelPtr dovTabs(const QStringList &names)
{
    QJsonArray tabs;
    for (int i = 0; i < names.size(); ++i)
        tabs.append(QJsonObject{{"indexTabName", names.at(i)}, {"indexTabType", i + 1}});
    return ECStatisticsDataOverTabsModel::modelWithJson(tabs);
}

// A trend answer: per line its legend text, colour and [label, value] pairs.
ECStatisticsLinesModelPtr dovLines(const QJsonArray &lines)
{
    // The lines go through the model's own JSON reading instead of being set field by field, so
    // the chart tests also cover how colours and [label, value] pairs are read.
    return ECStatisticsLinesModel::modelWithJson(QJsonObject{{"data", lines}});
}
} // namespace

// Each test puts a single view on a new page through show(), feeds it through its setters and
// reads the result back from its labels, buttons and geometry. No test depends on what another one
// left behind: each makes its own view and its own models.
class tst_ECStatisticsDataOverviewViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once in initTestCase() and reset before each test. It is declared after m_dir, so it
    // is destroyed first, while the directory still exists.
    QNPageHarness m_stage;

    // `view` on a page of the window at the given frame, once the page is on screen.
    template<class View>
    View *show(View *view, const QRect &frame)
    {
        // As a child of the page the view is deleted with it, so the tests keep a plain pointer
        // and never delete it themselves.
        auto *page = new QNBaseViewController;
        view->setParent(page);
        view->setGeometry(frame);
        // setParent() leaves a widget hidden, so the view is shown explicitly. It comes on screen
        // together with the page.
        view->show();
        m_stage.push(page);
        // QVERIFY returns without a value and can't be used in a function that returns a pointer.
        // A page that isn't exposed in time gives null instead, and each caller has to check for
        // it before using the view.
        return QTest::qWaitForWindowExposed(page) && view->isVisible() ? view : nullptr;
    }

private slots:
    void initTestCase()
    {
        // chartTabs() reads the marker line's geometry straight after a tap, without waiting, so
        // it relies on animations being over at once.
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }
    void cleanupTestCase() { m_stage.finish(); }
    // Qt Test runs init() before every data row, not once per test function, so each row of a
    // table gets a reset stage.
    void init() { QVERIFY(m_stage.reset()); }

    // Three items to a line, 125 points wide on a 375-point screen, 71 high for today's plain
    // items and 94 for the comparison items, the first line 15 points down.
    void indicatorGrid_data()
    {
        QTest::addColumn<qint64>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("itemHeight");
        QTest::addColumn<bool>("comparison");
        // Seven items make lines of three, three and one, so two line breaks are covered. The
        // seventh (i = 6) sits at x 0 and y 15 + 71 * 2 = 157, or 15 + 94 * 2 = 203 for comparison
        // items, which then ends at 297 within the 300-point cell.
        QTest::newRow("today, seven plain items") << qint64(0) << 7 << 71 << false;
        QTest::newRow("seven comparison items") << qint64(1) << 7 << 94 << true;
        QTest::newRow("two comparison items") << qint64(1) << 2 << 94 << true;
    }
    void indicatorGrid()
    {
        QFETCH(qint64, type);
        QFETCH(int, count);
        QFETCH(int, itemHeight);
        QFETCH(bool, comparison);
        auto *cell = show(ECStatisticsDataOverIndicatorsCell::xibView(), QRect(0, 100, 375, 300));
        QVERIFY(cell);
        // Type 0 has to give plain items and type 1 comparison items. It is set before the list so
        // that it is already in force when the items arrive.
        cell->setType(type);
        QList<ECStatisticsDataOverIndicatorssModelPtr> list;
        for (int i = 0; i < count; ++i)
            list.append(dovIndicator(i + 1));
        cell->setDataList(list);
        // A second list replaces the first: nothing of it stays.
        cell->setDataList(list);
        // The cell's own list and the widgets under its content view are counted separately. An
        // old item dropped from the list but left in the view would show up only in the second
        // count, and so would one merely handed to deleteLater(), as no events run between the
        // calls. Comparison items count too, since they derive from the plain item.
        const QList<ECStatisticsDataOverviewIndicatorsOneItem *> items = cell->items();
        QCOMPARE(items.size(), count);
        QCOMPARE(cell->contentView()->findChildren<ECStatisticsDataOverviewIndicatorsOneItem *>().size(), count);
        // The inset of the texts inside an item, by column. The fifth item (i = 4) is in column 4
        // % 3 = 1, so its texts start 20 points into it. leadingInsetByColumn() checks the same
        // three values on a single item.
        const int leftInsets[3] = {15, 20, 35};
        for (int i = 0; i < count; ++i) {
            ECStatisticsDataOverviewIndicatorsOneItem *item = items.at(i);
            // Integer division gives the line and the remainder the column: i = 4 is at x 125 and
            // y 15 + 71 = 86 for a plain item, 15 + 94 = 109 for a comparison item.
            QCOMPARE(item->geometry(), QRect(125 * (i % 3), 15 + itemHeight * (i / 3), 125, itemHeight));
            QVERIFY(item->isVisible());
            QCOMPARE(item->cellName()->text(), QStringLiteral("指标%1").arg(i + 1));
            QCOMPARE(item->cellValue()->text(), QStringLiteral("%1.50").arg((i + 1) * 100));
            QCOMPARE(item->cellName()->x(), leftInsets[i % 3]);
            QCOMPARE(item->cellValue()->x(), leftInsets[i % 3]);
            // The cast is null for a plain item, which tells the two classes apart. The ratio text
            // exists just on the comparison item, so it is checked only there.
            auto *two = qobject_cast<ECStatisticsDataOverviewIndicatorsTwoItem *>(item);
            QCOMPARE(two != nullptr, comparison);
            if (two) {
                QCOMPARE(two->cellRato()->text(), QStringLiteral("+%1.00%").arg(i + 1));
                QVERIFY(two->cellRato()->isVisible());
            }
        }
    }

    void comparisonArrow_data()
    {
        QTest::addColumn<qint64>("flag");
        QTest::addColumn<QString>("arrow"); // empty: no arrow
        QTest::newRow("no change") << qint64(0) << "";
        QTest::newRow("up") << qint64(1) << "ECStatistics_Indicators_up";
        QTest::newRow("down") << qint64(2) << "ECStatistics_Indicators_down";
        // Two flags, 2 and -1, lead to the same arrow, so code that handles flags can't take the
        // sign or a single value as the test for "down".
        QTest::newRow("minus one is down") << qint64(-1) << "ECStatistics_Indicators_down";
    }
    void comparisonArrow()
    {
        QFETCH(qint64, flag);
        QFETCH(QString, arrow);
        auto *item = show(new ECStatisticsDataOverviewIndicatorsTwoItem(QRect(0, 0, 125, 94)), QRect(0, 200, 125, 94));
        QVERIFY(item);
        item->setIndicatorssModel(dovIndicator(1, flag));
        // QString treats null and empty as equal, so for the "no change" row an arrow name that
        // was never set passes as well as one that was cleared.
        QCOMPARE(item->arrowName(), arrow);
        // isVisible() is true only when all the parents are on screen too, which is why the item
        // is put on a page first.
        QCOMPARE(item->cellImageView()->isVisible(), !arrow.isEmpty());
        if (!arrow.isEmpty()) {
            // The name alone could be right while no picture of that name is found; a non-null
            // image shows that it was loaded.
            QVERIFY(!item->cellImageView()->image().isNull());
            // The arrow follows the comparison text.
            QVERIFY(item->cellImageView()->x() > item->cellRato()->x());
        }
    }

    void leadingInsetByColumn_data()
    {
        QTest::addColumn<qint64>("leftType");
        QTest::addColumn<int>("inset");
        QTest::newRow("first column") << qint64(0) << 15;
        QTest::newRow("second column") << qint64(1) << 20;
        QTest::newRow("third column") << qint64(2) << 35;
        QTest::newRow("other value keeps it") << qint64(5) << 20;
    }
    void leadingInsetByColumn()
    {
        QFETCH(qint64, leftType);
        auto *item = show(new ECStatisticsDataOverviewIndicatorsOneItem(QRect(0, 0, 125, 71)), QRect(0, 200, 125, 71));
        QVERIFY(item);
        // Column 1 is set first so that the item starts from inset 20. The row with 5 then shows
        // that an unknown column leaves the inset as it was, not that it goes back to the one of a
        // new item.
        item->setLeftType(1);
        item->setLeftType(leftType);
        // QTEST compares with the named column of the current data row directly, so no QFETCH is
        // needed for "inset".
        QTEST(item->cellName()->x(), "inset");
        QTEST(item->cellValue()->x(), "inset");
    }

    void updateTimeButton_data()
    {
        QTest::addColumn<QString>("time");
        QTest::newRow("today's time") << "更新时间:2026.12.20 10:05:00";
        QTest::newRow("no time") << "";
    }
    void updateTimeButton()
    {
        QFETCH(QString, time);
        auto *header = show(ECStatisticsDataOverviewIndicatorsHeader::xibView(), QRect(0, 100, 375, 50));
        QVERIFY(header);
        // An earlier time goes in first. The empty row must then hide a button that had a text,
        // and the other row must replace the old text instead of keeping it.
        header->setUpdateTime(QStringLiteral("更新时间:2026.12.20 09:00:00"));
        header->setUpdateTime(time);
        QCOMPARE(header->timeBtn()->isVisible(), !time.isEmpty());
        if (!time.isEmpty())
            QCOMPARE(header->timeBtn()->text(), time);
        QPushButton *told = nullptr;
        // The handler gets the tapped button itself, so whoever receives it can tell which button
        // it came from.
        header->desActionBlock = [&told](QPushButton *button) { told = button; };
        QN_TAP(header->desBtn());
        QCOMPARE(told, header->desBtn());
    }

    void funnelShowsTheServerTexts()
    {
        auto *cell = show(ECStatisticsDataOverviewTradeTransformationCell::xibView(), QRect(0, 100, 375, 295));
        QVERIFY(cell);
        // The ratios fit the counts (60 / 300 = 20%, 45 / 60 = 75%, 45 / 300 = 15%), yet they are
        // passed in as finished texts. The test checks that they are shown as given, not that the
        // cell works them out.
        cell->setUserViewNum(QStringLiteral("300"));
        cell->setPlaceOrderPeopleNum(QStringLiteral("60"));
        cell->setPaymentOrderPeopleNum(QStringLiteral("45"));
        cell->setViewPlaceRatio(QStringLiteral("20.00%"));
        cell->setPlacePaymentRatio(QStringLiteral("75.00%"));
        cell->setViewPaymentRatio(QStringLiteral("15.00%"));
        // All six texts differ, so a setter that writes to a neighbour's label is caught.
        const QList<std::pair<QLabel *, QString>> shown{
            {cell->userViewNumLabel(), "300"},          {cell->placeOrderPeopleNumLabel(), "60"},
            {cell->paymentOrderPeopleNumLabel(), "45"}, {cell->viewPlaceRatioLabel(), "20.00%"},
            {cell->placePaymentRatioLabel(), "75.00%"}, {cell->viewPaymentRatioLabel(), "15.00%"}};
        for (const auto &[label, text] : shown) {
            QCOMPARE(label->text(), text);
            QVERIFY(label->isVisible());
            // A label narrower than its text would cut it off while text() still returned the
            // whole string, so the width is measured against the font as well.
            QVERIFY(label->width() > label->fontMetrics().horizontalAdvance(text));
        }
        // The stages run from visitors at the top to payers at the bottom.
        QVERIFY(cell->userViewNumLabel()->y() < cell->placeOrderPeopleNumLabel()->y());
        QVERIFY(cell->placeOrderPeopleNumLabel()->y() < cell->paymentOrderPeopleNumLabel()->y());
    }

    void columnTitleByKind_data()
    {
        QTest::addColumn<quint64>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("visitors") << quint64(3) << "访客量";
        QTest::newRow("receivable amount") << quint64(2) << "应收金额";
        QTest::newRow("sales") << quint64(1) << "销量榜";
        // Kind 0 has no title of its own and falls back to the sales title. goodsRow_data()
        // expects the same fallback for the figure, so title and figures stay in step.
        QTest::newRow("kind 0 as sales") << quint64(0) << "销量榜";
    }
    void columnTitleByKind()
    {
        QFETCH(quint64, kind);
        auto *cell = show(new ECStatisticsDataOverGoodsFirstCell, QRect(0, 100, 375, 45));
        QVERIFY(cell);
        cell->setGoodsTopTab(kind);
        QTEST(cell->cellDetailLabel()->text(), "title");
        QVERIFY(cell->cellDetailLabel()->isVisible());
    }

    // Ranks count from 1 and are padded to two digits: 9 gives "09" while 10 and 11 stay as they
    // are. The kind picks the figure from dovGoods(): 1 or 0 the number sold, 2 the amount, 3 the
    // views.
    void goodsRow_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<quint64>("kind");
        QTest::addColumn<bool>("isLast");
        QTest::addColumn<QString>("rank");
        QTest::addColumn<QString>("figure");
        QTest::newRow("first, sales") << qint64(1) << quint64(1) << false << "01" << "12";
        QTest::newRow("ninth, amount") << qint64(9) << quint64(2) << false << "09" << "1,280.00";
        QTest::newRow("tenth, visitors, last") << qint64(10) << quint64(3) << true << "10" << "90";
        QTest::newRow("eleventh, kind 0 as sales") << qint64(11) << quint64(0) << false << "11" << "12";
    }
    void goodsRow()
    {
        QFETCH(qint64, index);
        QFETCH(quint64, kind);
        QFETCH(bool, isLast);
        auto *cell = show(new ECStatisticsDataOverGoodsCell, QRect(0, 100, 375, 56));
        QVERIFY(cell);
        // As the page fills it: kind and rank before the goods.
        cell->setGoodsTopTab(kind);
        cell->setIndex(index);
        cell->setIsLast(isLast);
        cell->setGoodsModel(dovGoods());
        QTEST(cell->rankLabel()->text(), "rank");
        QTEST(cell->cellCountLabel()->text(), "figure");
        QCOMPARE(cell->cellTitleLabel()->text(), QStringLiteral("云南小粒咖啡"));
        // The line separates a row from the next one, so the last row has none.
        QCOMPARE(cell->sepLine()->isVisible(), !isLast);
        // No picture address: the placeholder shows.
        QTRY_VERIFY(!cell->cellImageView()->image().isNull());
    }

    // The header starts on the receivable amount without telling anyone; a tap on another kind
    // tells it and marks it; a tap on the chosen one does nothing.
    void rankingKindButtons()
    {
        auto *header = show(ECStatisticsDataOvervGoodsHeader::xibView(), QRect(0, 100, 375, 50));
        QVERIFY(header);
        // The extra parentheses are needed because the preprocessor would take the commas inside
        // the braces as separators between macro arguments.
        QCOMPARE(header->btns(), (QList<QPushButton *>{header->payBtn(), header->receiveBtn(), header->accessBtn()}));
        // The kind told on a tap is the tag less 100: 103 gives 3 and 101 gives 1 below. These are
        // the kinds that columnTitleByKind() and goodsRow() use, so changing a tag would change
        // what the ranking shows.
        QCOMPARE(header->payBtn()->property("tag").toInt(), 101);
        QCOMPARE(header->receiveBtn()->property("tag").toInt(), 102);
        QCOMPARE(header->accessBtn()->property("tag").toInt(), 103);
        QCOMPARE(header->currenBtn(), header->receiveBtn());
        QVERIFY(header->receiveBtn()->font().bold());
        QList<int> told;
        header->typeAction = [&told](int kind) { told.append(kind); };
        // The receivable amount is already chosen, so the list has to stay empty after this tap.
        QN_TAP(header->receiveBtn());
        QCOMPARE(told, QList<int>());
        QN_TAP(header->accessBtn());
        QCOMPARE(told, QList<int>{3});
        QCOMPARE(header->currenBtn(), header->accessBtn());
        QVERIFY(header->accessBtn()->font().bold());
        QVERIFY(!header->receiveBtn()->font().bold());
        // This second tap on the visitors button must leave no trace: the list checked below is 3
        // then 1, with no second 3 between them.
        QN_TAP(header->accessBtn());
        QN_TAP(header->payBtn());
        QCOMPARE(told, (QList<int>{3, 1}));
        QPushButton *explained = nullptr;
        header->desBtnAction = [&explained](QPushButton *button) { explained = button; };
        QN_TAP(header->desBtn());
        QCOMPARE(explained, header->desBtn());
    }

    // Tabs at x 0, then each after the previous title and 20 points; the row 5 points wider than
    // its last title's end. The chosen tab is reported on every build and on every tap.
    void chartTabs()
    {
        auto *cell = show(ECStatisticsDataOverIndicatorsChartCell::xibView(), QRect(0, 100, 375, 311));
        QVERIFY(cell);
        QList<qint64> reported;
        cell->setShowLineName(true);
        // The handler must be in place before the tabs, because setTabsModel() reports the first
        // tab during the call. Set afterwards, it would miss that first 0.
        cell->setBtnActionblock([&reported](qint64 index) { reported.append(index); });
        const ECStatisticsDataOverTabsModelPtr tabs = dovTabs({"支付金额", "访客数", "支付转化率"});
        cell->setTabsModel(tabs);
        QCOMPARE(reported, QList<qint64>{0});
        const QList<QPushButton *> buttons = cell->tabButtons();
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.at(0)->x(), 0);
        // With titles 60, 45 and 75 points wide, for example, the tabs would start at 0, 80 and 80
        // + 45 + 20 = 145, and the row would be 145 + 75 + 5 = 225 wide. The real widths depend on
        // the font, so they are read from the buttons.
        QCOMPARE(buttons.at(1)->x(), buttons.at(0)->width() + 20);
        QCOMPARE(buttons.at(2)->x(), buttons.at(1)->x() + buttons.at(1)->width() + 20);
        QCOMPARE(cell->scrollow()->widget()->width(), buttons.at(2)->x() + buttons.at(2)->width() + 5);
        for (QPushButton *button : buttons) {
            QCOMPARE(button->height(), 45);
            QVERIFY(button->width() >= button->fontMetrics().horizontalAdvance(button->text()));
        }
        QCOMPARE(cell->currentBtn(), buttons.at(0));
        QVERIFY(cell->moveLineView()->isVisible());
        QCOMPARE(cell->moveLineView()->size(), QSize(15, 3));

        QN_TAP(buttons.at(2));
        QCOMPARE(reported, (QList<qint64>{0, 2}));
        // The choice is written into the very model object passed in, so whoever holds that model
        // sees the tap too.
        QCOMPARE(tabs->selectTabModel, tabs->indexTabList.at(2));
        QCOMPARE(cell->currentBtn(), buttons.at(2));
        // The tolerances below absorb rounding to whole points. A button at y 0 puts the line's
        // top at 32.5, which an integer rectangle can hold only as 32 or 33.
        const QRect line = cell->moveLineView()->geometry();
        QVERIFY(qAbs(line.center().x() - buttons.at(2)->geometry().center().x()) <= 1);
        // Its top 10 points below the button's centre (22.5 down a 45-point button).
        QVERIFY(qAbs(line.top() - (buttons.at(2)->y() + 22.5 + 10)) <= 0.5);
        // The chosen tab again: reported again.
        QN_TAP(buttons.at(2));
        // This differs from the ranking header, where a tap on the chosen button is silent.
        QCOMPARE(reported, (QList<qint64>{0, 2, 2}));

        // New tabs: built anew, their first tab chosen and reported.
        cell->setTabsModel(dovTabs({"访客数", "浏览量"}));
        // The third tab was chosen before, a position that two tabs no longer have, so the choice
        // must go back to 0. `buttons` still lists the earlier tabs, so the new ones are fetched
        // again from the cell.
        QCOMPARE(reported, (QList<qint64>{0, 2, 2, 0}));
        QCOMPARE(cell->tabButtons().size(), 2);
        QCOMPARE(cell->tabButtons().at(0)->text(), QStringLiteral("访客数"));
        // No tabs: nothing marked, nothing reported.
        cell->setTabsModel(dovTabs({}));
        // The four reports are those made so far; an empty model adds none, as there is no first
        // tab to choose.
        QCOMPARE(reported.size(), 4);
        QVERIFY(cell->tabButtons().isEmpty());
        QVERIFY(!cell->moveLineView()->isVisible());
    }

    void chartLegendAndInput()
    {
        auto *cell = show(ECStatisticsDataOverIndicatorsChartCell::xibView(), QRect(0, 100, 375, 311));
        QVERIFY(cell);
        cell->setShowLineName(true);
        // Two lines without labels before a third with them; the second has no colour.
        cell->setLinesModel(dovLines(QJsonArray{
            QJsonObject{{"innerSize", "今日"}, {"colour", "FF8A00"}, {"data", QJsonArray{}}},
            QJsonObject{{"innerSize", "昨日"}, {"colour", ""}, {"data", QJsonArray{}}},
            QJsonObject{{"innerSize", "上周"}, {"colour", "00B578"},
                        {"data", QJsonArray{QJsonArray{"00:00", 3}, QJsonArray{"01:00", 8}, QJsonArray{"02:00", 5}}}},
        }));
        // A line gets its legend entry even when it has no points, so all three are here although
        // just the last has data.
        const QList<ECStatisticsDataOverIndicatorsChartLineType *> legend = cell->legendItems();
        QCOMPARE(legend.size(), 3);
        QCOMPARE(legend.at(0)->titleLabel()->text(), QStringLiteral("今日"));
        QCOMPARE(legend.at(1)->titleLabel()->text(), QStringLiteral("昨日"));
        // Colours come as hex digits without a leading "#": "FF8A00" is red 255, green 138, blue
        // 0. An empty colour falls back to 2589FF, for the legend here and for the curve further
        // down, so the two still match.
        QCOMPARE(legend.at(0)->colour(), QColor(0xFF, 0x8A, 0x00));
        QCOMPARE(legend.at(1)->colour(), QColor(0x25, 0x89, 0xFF));
        // Side by side from the left, 15 points of room after the last.
        QCOMPARE(legend.at(0)->x(), 0);
        // QRect::right() is the last column inside the rectangle, not the edge after it. An entry
        // at 0 that is 60 wide has right() 59, so the next one starts at 59 + 1 = 60.
        QCOMPARE(legend.at(1)->x(), legend.at(0)->geometry().right() + 1);
        QCOMPARE(legend.at(2)->x(), legend.at(1)->geometry().right() + 1);
        QCOMPARE(cell->indicScrollowView()->widget()->width(), legend.at(2)->geometry().right() + 1 + 15);
        QVERIFY(legend.at(2)->isVisible());

        const QNCurveAttributeModelPtr chart = cell->waveLines()->curveAttributeModel();
        QVERIFY(chart);
        QCOMPARE(chart->curveAttributeLineType(), 0u);
        // The labels come from the third line. A chart that looked at the first line alone would
        // have no times at all.
        QCOMPARE(chart->timesArray(), (QStringList{"00:00", "01:00", "02:00"}));
        QCOMPARE(chart->linesArray().size(), 3);
        QCOMPARE(chart->linesArray().at(1)->pathColor(), QColor(0x25, 0x89, 0xFF));
        QCOMPARE(chart->linesArray().at(2)->pathColor(), QColor(0x00, 0xB5, 0x78));
        // The values are 3, 8 and 5, so the maximum is the middle one and not the first or last
        // point.
        QCOMPARE(chart->linesArray().at(2)->maxLineValue(), 8.0);
        // The line has the legend text "上周", but the curve carries no title: the name is shown by
        // the legend alone.
        QCOMPARE(chart->linesArray().at(2)->lineTitle(), QString());
        // One scale for all lines: the largest maximum.
        QCOMPARE(chart->maxYValue(), 8.0);
        QCOMPARE(cell->waveLines()->titleArray(), (QStringList{"00:00", "01:00", "02:00"}));

        // Hidden legend keeps its entries.
        cell->setShowLineName(false);
        QVERIFY(!cell->indicScrollowView()->isVisible());
        // The entries stay while the legend is hidden, so showing it again needs no new call to
        // setLinesModel().
        QCOMPARE(cell->legendItems().size(), 3);
        cell->setShowLineName(true);
        QVERIFY(cell->legendItems().at(0)->isVisible());

        // No lines: an empty legend and a chart without curves.
        cell->setLinesModel(dovLines(QJsonArray{}));
        // Three lines were shown before, so this checks that they are cleared. The chart keeps a
        // model, one without lines, and the layers already drawn have to go as well.
        QVERIFY(cell->legendItems().isEmpty());
        QVERIFY(cell->waveLines()->curveAttributeModel()->linesArray().isEmpty());
        QVERIFY(cell->waveLines()->allLineLayers().isEmpty());
    }
};

// The class has Q_OBJECT but is defined in a .cpp file, so the generated .moc file must be
// included at the end, under this source file's own name.
QN_TEST_MAIN(tst_ECStatisticsDataOverviewViews)
#include "tst_ECStatisticsDataOverviewViews.moc"
