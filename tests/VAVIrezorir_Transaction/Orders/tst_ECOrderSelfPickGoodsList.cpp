// The stock-up goods list as a merchant meets it above the stock-up rows: its height by the
// kinds of goods, the first choice, row taps that choose and unchoose (refused for an order that
// may not be split, ignored for goods under after-sale and distribution goods), the select-all
// bar, and a quantity edit that the chosen sum follows at once.

#include "QNTestMain.h"
#include "ECEditSendGoodNumView.h"
#include "ECEditSendGoodsNumVC.h"
#include "ECOrderGoodsListHeaderView.h"
#include "ECOrderSelfPickPointBeachGoodsListController.h"
#include "ECStockupGoodsCell.h"
#include "PZAnimationClock.h"
#include "PZImageView.h"
#include "QNLine.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"
#include "QNTestToast.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// One goods line: its item id, source (2 distribution market), after-sale state and units to ship.
struct SPListLine
{
    // Just a pointer, so it must refer to a string literal or static storage that outlives the
    // test row.
    const char *itemId;
    qint64 source;
    // 1 means under after-sale, which also gives the line its status name; the rows here otherwise
    // use 0.
    qint64 rights;
    qint64 units;
};

// Turns the short specs into full goods models, keeping their order. The units go in twice, as the
// text skuNum and as the number unDeliverySkuNum, so ordered and still-to-ship quantities start
// out equal.
QList<ECOrderGoodsModel> spListLines(const QList<SPListLine> &specs)
{
    QList<ECOrderGoodsModel> lines;
    for (const SPListLine &spec : specs) {
        ECOrderGoodsModel line;
        line.itemId = QString::fromLatin1(spec.itemId);
        line.goodsTitle = QStringLiteral("商品 %1").arg(line.itemId);
        line.skuName = QStringLiteral("默认规格");
        line.skuNum = QString::number(spec.units);
        line.price = 59.9;
        line.goodsSourceType = spec.source;
        line.rightsStatus = spec.rights;
        line.rightsStatusName = spec.rights == 1 ? QStringLiteral("售后中") : QString();
        line.unDeliverySkuNum = spec.units;
        lines.append(line);
    }
    return lines;
}

// Gives the ids in the order the controller holds them, so comparing with a list checks the order
// of choice and reveals duplicates, not just membership.
QStringList spListChosen(const ECOrderSelfPickPointBeachGoodsListController *list)
{
    QStringList ids;
    for (const ECOrderGoodsModel &line : list->selectGoodsArray())
        ids << line.itemId;
    return ids;
}
} // namespace

Q_DECLARE_METATYPE(QList<SPListLine>)

class tst_ECOrderSelfPickGoodsList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One harness serves all tests: started once, reset before each test and finished at the end.
    QNPageHarness m_stage;

    // The split flag is set before the lines, so it is already in place when they arrive and the
    // first choice is made.
    ECOrderSelfPickPointBeachGoodsListController *showList(bool canSplit, const QList<SPListLine> &specs)
    {
        auto *list = m_stage.push(new ECOrderSelfPickPointBeachGoodsListController);
        list->setCanSplitPackage(canSplit);
        list->setItemList(spListLines(specs));
        return list;
    }

    // Section 0 holds own goods and section 1 distribution goods, each with its own row count from
    // 0. The result is null while the table has no such cell, so wait for it where layout may
    // still be pending.
    static ECStockupGoodsCell *cellAt(ECOrderSelfPickPointBeachGoodsListController *list, int section, int row)
    {
        return qobject_cast<ECStockupGoodsCell *>(list->tableView()->cellForRowAtIndexPath({section, row}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    // Clearing toasts here matters because the tests look for the same text, or for no toast at
    // all, and one left from an earlier test would decide the result.
    void init()
    {
        QVERIFY(m_stage.reset());
        QNTestToast::clearAll();
    }

    // The heights follow one sum: 155 for each goods, 40 more from two own goods on, and 20 more
    // when there are distribution goods. Three own and two distribution goods give 5 × 155 + 40 +
    // 20 = 835. One of each gives 2 × 155 + 20 = 330, without the 40, because distribution goods
    // do not count towards the two.
    void heightFollowsTheKindsOfGoods_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("distribution");
        QTest::addColumn<double>("height");
        QTest::newRow("one own goods") << 1 << 0 << 155.0;
        QTest::newRow("two own goods") << 2 << 0 << 350.0;
        QTest::newRow("three own, two distribution") << 3 << 2 << 835.0;
        QTest::newRow("only distribution goods") << 0 << 2 << 330.0;
        QTest::newRow("one of each") << 1 << 1 << 330.0;
    }

    void heightFollowsTheKindsOfGoods()
    {
        QFETCH(int, own);
        QFETCH(int, distribution);
        QFETCH(double, height);
        QList<SPListLine> specs;
        // Holds five ids, so own and distribution together must not exceed five in a data row; the
        // largest uses exactly 3 + 2.
        static const char *const ids[] = {"i1", "i2", "i3", "i4", "i5"};
        for (int i = 0; i < own + distribution; ++i)
            specs.append({ids[i], i < own ? 1 : 2, 0, 1});
        ECOrderSelfPickPointBeachGoodsListController *list = showList(true, specs);
        QCOMPARE(list->viewHeight(), height);
        // The controller sorts the single list it was given into these two by source, and no line
        // may be lost or counted twice.
        QCOMPARE(list->commonItemList().size(), own);
        QCOMPARE(list->distributionItemList().size(), distribution);
    }

    // The bar and the check marks appear together, from two own goods on. The bar takes taps when
    // the order may be split and at least one own goods is open, so it can be visible and still
    // refuse them.
    void firstChoice_data()
    {
        QTest::addColumn<bool>("canSplit");
        QTest::addColumn<QList<SPListLine>>("lines");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<bool>("barTakesTaps");
        QTest::addColumn<bool>("checksShown");
        // Being alone makes the exception: the same after-sale state keeps a goods out of the
        // choice as soon as there is another own goods, as the later rows show.
        QTest::newRow("a single goods under after-sale is chosen")
            << true << QList<SPListLine>{{"a", 1, 1, 2}} << QStringList{"a"} << false << false << false;
        QTest::newRow("no split: every open goods, bar refuses taps")
            << false << QList<SPListLine>{{"a", 1, 0, 2}, {"b", 1, 0, 3}} << QStringList{"a", "b"} << true << false
            << true;
        QTest::newRow("split: goods under after-sale left out")
            << true << QList<SPListLine>{{"a", 1, 0, 2}, {"b", 1, 1, 1}, {"c", 1, 0, 3}} << QStringList{"a", "c"}
            << true << true << true;
        QTest::newRow("every own goods under after-sale")
            << true << QList<SPListLine>{{"a", 1, 1, 2}, {"b", 1, 1, 1}} << QStringList{} << true << false << true;
        // Two lines but one own goods, so there is nothing to select between and neither bar nor
        // marks are shown.
        QTest::newRow("distribution goods are never chosen")
            << true << QList<SPListLine>{{"a", 1, 0, 2}, {"d", 2, 0, 1}} << QStringList{"a"} << false << false
            << false;
        QTest::newRow("only distribution goods")
            << true << QList<SPListLine>{{"d", 2, 0, 1}, {"e", 2, 0, 4}} << QStringList{} << false << false << false;
    }

    void firstChoice()
    {
        QFETCH(bool, canSplit);
        QFETCH(QList<SPListLine>, lines);
        QFETCH(QStringList, chosen);
        QFETCH(bool, barShown);
        QFETCH(bool, barTakesTaps);
        QFETCH(bool, checksShown);
        ECOrderSelfPickPointBeachGoodsListController *list = showList(canSplit, lines);
        QCOMPARE(spListChosen(list), chosen);
        QCOMPARE(list->checkHeader()->isVisible(), barShown);
        // For a hidden bar the touch state is not checked, so the value in those data rows has no
        // effect.
        if (barShown)
            QCOMPARE(list->isCheckHeaderTouchable(), barTakesTaps);
        // A list that starts with distribution goods has its first cell in section 1. The wait
        // gives the table time to create the cell before it is used.
        QTRY_VERIFY(cellAt(list, lines.first().source == 2 ? 1 : 0, 0));
        ECStockupGoodsCell *first = cellAt(list, lines.first().source == 2 ? 1 : 0, 0);
        QCOMPARE(first->selectBtn()->isVisible(), checksShown);
        // A distribution goods shows a disabled mark when marks are shown.
        if (checksShown && list->distributionItemList().size() > 0)
            QVERIFY(!cellAt(list, 1, 0)->selectBtn()->isEnabled());
    }

    void rowTapsChooseOpenGoodsOnly()
    {
        ECOrderSelfPickPointBeachGoodsListController *list =
            showList(true, {{"a", 1, 0, 2}, {"b", 1, 1, 1}, {"c", 1, 0, 3}, {"d", 2, 0, 4}});
        QCOMPARE(spListChosen(list), (QStringList{"a", "c"}));
        // Counts units, not goods: a has 2 and c has 3, while b and d are not chosen and add
        // nothing. Unchoosing a below therefore leaves 3.
        QCOMPARE(list->selectGoodsCount(), 5);

        QN_TAP_ROW(list->tableView(), {0, 0});
        QCOMPARE(spListChosen(list), QStringList{"c"});
        QCOMPARE(list->selectGoodsCount(), 3);
        QVERIFY(!cellAt(list, 0, 0)->selectBtn()->isChecked());
        QVERIFY(!list->checkHeader()->isCheckAll());
        // The row's look: the picture fills its square with corners of 4, and the line under it
        // is half a point of "E1E0E6", 15 below the picture and 15 in from both sides.
        ECStockupGoodsCell *row = cellAt(list, 0, 0);
        QCOMPARE(row->goodsImageView()->contentMode(), PZImageView::ContentMode::ScaleAspectFill);
        QCOMPARE(row->goodsImageView()->cornerRadius(), 4.0);
        auto *line = qobject_cast<QNLineView *>(row->lineView());
        QVERIFY(line);
        QCOMPARE(line->points(), 0.5);
        QCOMPARE(line->color(), QColor(QStringLiteral("#E1E0E6")));
        // QRect::bottom() is the last row of pixels inside the picture, so the 1 moves to the
        // first row beneath it before the gap of 15 is added.
        QCOMPARE(line->y(), row->goodsImageView()->geometry().bottom() + 1 + 15);
        QCOMPARE(line->x(), 15);
        QCOMPARE(line->width(), row->contentView()->width() - 30);

        // Chosen again, it comes last: the order of choice is kept.
        QN_TAP_ROW(list->tableView(), {0, 0});
        QCOMPARE(spListChosen(list), (QStringList{"c", "a"}));
        // All counts as chosen although b and d are not: goods that cannot be chosen do not hold
        // the state back, and neither does the changed order.
        QVERIFY(list->checkHeader()->isCheckAll());

        // Under after-sale: faded, its state instead of the quantity, never chosen.
        ECStockupGoodsCell *afterSale = cellAt(list, 0, 1);
        QVERIFY(afterSale->isMaskShown());
        QCOMPARE(afterSale->statusLabel()->text(), QStringLiteral("售后中"));
        QVERIFY(afterSale->statusLabel()->isVisible());
        QVERIFY(!afterSale->deliveryNumBgView()->isVisible());
        QN_TAP_ROW(list->tableView(), {0, 1});
        QCOMPARE(spListChosen(list), (QStringList{"c", "a"}));

        QN_TAP_ROW(list->tableView(), {1, 0});
        QCOMPARE(spListChosen(list), (QStringList{"c", "a"}));
        // Covers all the taps above: goods that cannot be chosen are passed over silently, unlike
        // the refusal for an order that may not be split.
        QVERIFY(!QNTestToast::shown());
    }

    void unsplittableOrderRefusesRowTaps()
    {
        ECOrderSelfPickPointBeachGoodsListController *list = showList(false, {{"a", 1, 0, 2}, {"b", 1, 0, 3}});
        QN_TAP_ROW(list->tableView(), {0, 0});
        QVERIFY(QNTestToast::appears(QStringLiteral("商品不可以编辑")));
        QCOMPARE(spListChosen(list), (QStringList{"a", "b"}));
        // The quantity of a goods of such an order is not edited: a tap on it is a row tap.
        QVERIFY(!cellAt(list, 0, 1)->canEdit());
        // The second tap must raise the same text again; without clearing, the first toast could
        // satisfy the check.
        QNTestToast::clearAll();
        ECStockupGoodsCell *cell = cellAt(list, 0, 1);
        // Taps the cell at the point where the quantity box lies, not the box itself, so the cell
        // decides whether the tap means the quantity or the row.
        QN_TAP(cell, cell->deliveryNumBgView()->geometry().center());
        QVERIFY(QNTestToast::appears(QStringLiteral("商品不可以编辑")));
        QVERIFY(!list->sendGoodsNumVC()->isShowing());
    }

    void selectAllClearsAndChoosesWithoutDuplicates()
    {
        ECOrderSelfPickPointBeachGoodsListController *list =
            showList(true, {{"a", 1, 0, 2}, {"b", 1, 1, 1}, {"c", 1, 0, 3}});
        // The first choice already took every open goods, so the bar starts in the all-chosen
        // state and its button offers to clear.
        QVERIFY(list->checkHeader()->isCheckAll());
        QCOMPARE(list->checkHeader()->selectBtn()->text().trimmed(), QStringLiteral("取消全选"));
        QN_TAP(list->checkHeader()->selectBtn());
        QCOMPARE(spListChosen(list), QStringList{});
        // The bar counts goods, whereas the list's selectGoodsCount() counts units: with a and c
        // chosen the bar says 2, the list 5.
        QCOMPARE(list->checkHeader()->selectCount(), 0);
        QVERIFY(!cellAt(list, 0, 2)->selectBtn()->isChecked());

        QCOMPARE(list->checkHeader()->selectBtn()->text().trimmed(), QStringLiteral("全选"));
        QN_TAP(list->checkHeader()->selectBtn());
        // Choosing all puts the goods back in list order, each once, and still leaves out b, which
        // is under after-sale.
        QCOMPARE(spListChosen(list), (QStringList{"a", "c"}));
        QCOMPARE(list->checkHeader()->selectCount(), 2);
        QVERIFY(cellAt(list, 0, 2)->selectBtn()->isChecked());
    }

    void editedQuantityCountsAtOnce()
    {
        ECOrderSelfPickPointBeachGoodsListController *list = showList(true, {{"a", 1, 0, 2}, {"b", 1, 0, 3}});
        QCOMPARE(list->selectGoodsCount(), 5);
        ECStockupGoodsCell *cell = cellAt(list, 0, 1);
        QCOMPARE(cell->deliveryNumLabel()->text(), QStringLiteral("发货数量：3"));
        QN_TAP(cell->deliveryNumBgView());
        // The editor view is fetched only after this wait, since it may not exist until the tap
        // has opened the editor.
        QTRY_VERIFY(list->sendGoodsNumVC()->sendGoodNumView());
        ECEditSendGoodNumView *editor = list->sendGoodsNumVC()->sendGoodNumView();
        QN_SETTLE(editor->goodsNumTextField());
        // The typed 1 must replace the 3 and not join it, as the sum and the label below confirm.
        QN_TYPE(editor->goodsNumTextField(), QStringLiteral("1"));
        QN_TAP(editor->sureBtn());
        QTRY_VERIFY(!list->sendGoodsNumVC()->isShowing());
        // 2 units of a plus the edited 1 of b; the sum is right without choosing the row again.
        QCOMPARE(list->selectGoodsCount(), 3);
        QCOMPARE(cellAt(list, 0, 1)->deliveryNumLabel()->text(), QStringLiteral("发货数量：1"));
        const QList<ECOrderGoodsModel> chosen = list->selectGoodsArray();
        QCOMPARE(chosen.size(), 2);
        // The edit travels with the chosen goods, so whoever reads the selection gets the new
        // quantity; b is at index 1 because the first choice follows list order.
        QCOMPARE(chosen.at(1).editDeliverySkuNum(), 1);

        // An unchosen goods' quantity is not edited: the tap chooses the row instead.
        QN_TAP_ROW(list->tableView(), {0, 0});
        QCOMPARE(spListChosen(list), QStringList{"b"});
        // Editing needs both conditions: the goods is chosen and the order may be split. Here the
        // first fails, while in the unsplittable order a chosen goods fails on the second.
        QVERIFY(!cellAt(list, 0, 0)->canEdit());
    }
};

QN_TEST_MAIN(tst_ECOrderSelfPickGoodsList)
#include "tst_ECOrderSelfPickGoodsList.moc"
