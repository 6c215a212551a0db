// The new-retail goods filter's rules without a page: a condition folds past 12 items to 11 and
// "更多", the choice rule keeps at most one item per condition (an item with sub-conditions only
// through one of them), the header texts follow the choice, reset clears every choice but keeps
// the open "更多" lists, and the hand-back rewrites the shared list in section order.

#include "QNTestMain.h"
#include "ECNRGoodsFiliterModel.h"
#include "ECNRGoodsFiliterViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// A condition of `count` items with ids from `firstId`; the first `withSub` have sub-conditions.
QJsonObject nrVmCondition(const QString &title, int type, int firstId, int count, int withSub = 0)
{
    QJsonArray items;
    // Ids run on from firstId while titles count from 1, so nrVmCondition("分组", 1, 101, 13, 2)
    // gives 101 "分组1" up to 113 "分组13", and only 101 and 102 carry hasSub.
    for (int i = 0; i < count; ++i)
        items.append(QJsonObject{{"id", firstId + i}, {"title", QStringLiteral("%1%2").arg(title).arg(i + 1)},
                                 {"type", type}, {"parentId", 0}, {"hasSub", i < withSub}});
    return QJsonObject{{"type", type}, {"title", title}, {"itemList", items}};
}

// A sub-condition is built by hand here because the condition JSON above carries only the hasSub
// flag, not the sub-conditions themselves. parentId ties it to its item and comes back in the
// hand-back. isSelected is left alone, so a test that needs it sets it.
ECNRGoodsFiliterItemModelPtr nrVmSub(qint64 id, const QString &title, qint64 type, qint64 parentId)
{
    auto sub = std::make_shared<ECNRGoodsFiliterItemModel>();
    sub->itemId = id;
    sub->title = title;
    sub->type = type;
    sub->parentId = parentId;
    return sub;
}

// Writes each entry as type:parent:id, so a whole hand-back compares as one string and its order
// counts. "1:101:1012" is sub-condition 1012 of item 101; a plain item has parent 0, as in
// "2:0:201". An empty list gives an empty string.
QString nrVmEntries(const ECNRGoodsFiliterConditionList &entries)
{
    QStringList parts;
    for (const ECNRGoodsFiliterCondition &entry : entries)
        parts << QStringLiteral("%1:%2:%3").arg(entry.filterType).arg(entry.parentId).arg(entry.filterId);
    return parts.join(QLatin1Char(';'));
}

// Keeps two answers apart that are easy to confuse: no value at all becomes "none", while a list
// without positions becomes "[]". The choice rule uses both, so they must not be merged.
QString nrVmPositions(const std::optional<QList<qint64>> &positions)
{
    if (!positions)
        return QStringLiteral("none");
    QStringList parts;
    for (qint64 p : *positions)
        parts << QString::number(p);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}
} // namespace

class tst_ECNRGoodsFiliterViewModel : public QObject
{
    Q_OBJECT

    // Section 0: 13 items of type 1 (ids 101…, the first two with sub-conditions); section 1: two
    // items of type 2 (201, 202); section 2: exactly 12 items of type 3.
    static void fill(ECNRGoodsFiliterViewModel &vm)
    {
        const QJsonObject data{{"conditionList", QJsonArray{nrVmCondition("分组", 1, 101, 13, 2), nrVmCondition("类型", 2, 201, 2),
                                                            nrVmCondition("库存", 3, 301, 12)}}};
        // The view model takes base-class pointers, and a QList of derived shared pointers does
        // not convert to that type as a whole, so the rows are copied over one by one.
        QList<QNBaseModelPtr> rows;
        for (const ECNRGoodsFiliterListModelPtr &condition : ECNRGoodsFiliterModel::fromJson(data).conditionList)
            rows << condition;
        vm.setDataList(rows);
    }

private slots:
    // "shown" counts the "更多" chip too: 13 items give 11 + 1 = 12 chips, the same number as 12
    // unfolded items. Only hasMore tells those two cases apart.
    void folding_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("two") << 2 << 2 << false;
        QTest::newRow("exactly twelve: all, no 更多") << 12 << 12 << false;
        QTest::newRow("thirteen: eleven and 更多") << 13 << 12 << true;
        QTest::newRow("thirty") << 30 << 12 << true;
        QTest::newRow("none") << 0 << 0 << false;
    }
    void folding()
    {
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(bool, hasMore);
        // Decoded without a view model, since folding is settled by the condition itself.
        const ECNRGoodsFiliterListModelPtr condition = ECNRGoodsFiliterListModel::fromJson(nrVmCondition("分组", 1, 101, count));
        QCOMPARE(condition->hasMore, hasMore);
        QCOMPARE(condition->isMoreOpen, false);
        QCOMPARE(condition->lastSelectedItemIndex, qint64(-1));
        QCOMPARE(condition->itemList().size(), shown);
        QCOMPARE(condition->olItemList.size(), count);
        if (hasMore) {
            // Index 11 is the twelfth chip, right after items 0 to 10. It has id 0 and isMoreBtn
            // set, so it cannot pass for one of the items, whose ids start at 101.
            const ECNRGoodsFiliterItemModelPtr more = condition->itemList().at(11);
            QCOMPARE(more->title, QStringLiteral("更多"));
            QVERIFY(more->isMoreBtn);
            QCOMPARE(more->itemId, 0);
            // The first eleven are the very records of the whole list.
            for (int i = 0; i < 11; ++i)
                QCOMPARE(condition->itemList().at(i).get(), condition->olItemList.at(i).get());
            // Opening is only this flag: the next itemList() call gives the whole list, and index
            // 11 changes from the "更多" chip to the twelfth item.
            condition->isMoreOpen = true;
            QCOMPARE(condition->itemList().size(), count);
            QCOMPARE(condition->itemList().at(11)->title, QStringLiteral("分组12"));
        }
    }

    // Taps and sub-conditions in order ("t s i" a plain tap on item i of section s; "u s i k" the
    // sub-condition k confirmed for it); the answer of the last step, the hand-back and the
    // header texts of sections 0 and 1 afterwards.
    void choiceRule_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("lastAnswer");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("subTitles");
        QTest::newRow("a plain item") << QStringList{"t 1 0"} << "[0]" << "2:0:201" << "|类型1";
        // The answer is still [0] although nothing is chosen any more, because the chip has to be
        // drawn without its mark.
        QTest::newRow("the same item twice: unchosen") << QStringList{"t 1 0", "t 1 0"} << "[0]" << "" << "|";
        // Both positions come back, the chip that lost the choice and the one that gained it;
        // redrawing only the new one would leave two chips marked.
        QTest::newRow("another item of the condition") << QStringList{"t 1 0", "t 1 1"} << "[0,1]" << "2:0:202" << "|类型2";
        // The tap alone changes nothing, so the answer is an empty list rather than "none", and
        // neither an entry nor a header text appears until a sub-condition is confirmed.
        QTest::newRow("an item with sub-conditions asks for them") << QStringList{"t 0 0"} << "[]" << "" << "|";
        QTest::newRow("a sub-condition chooses the item") << QStringList{"u 0 0 1"} << "[0]" << "1:101:1012" << "分组1/子2|";
        QTest::newRow("a chosen item with sub-conditions is never unchosen by a tap")
            << QStringList{"u 0 0 1", "t 0 0"} << "[]" << "1:101:1012" << "分组1/子2|";
        // Item 0 stays the chosen one, so its chip has nothing new to show. The header text and
        // the entry still change, from 子2 and 1012 to 子1 and 1011.
        QTest::newRow("another sub-condition replaces the first without a redraw")
            << QStringList{"u 0 0 1", "u 0 0 0"} << "none" << "1:101:1011" << "分组1/子1|";
        QTest::newRow("a plain item replaces a sub-condition's item")
            << QStringList{"u 0 0 1", "t 0 5"} << "[0,5]" << "1:0:106" << "分组6|";
        // Section 1 is chosen first, yet its entry comes second: the order follows the sections,
        // not the taps.
        QTest::newRow("two conditions hand back in section order")
            << QStringList{"t 1 1", "u 0 1 0"} << "[1]" << "1:102:1021;2:0:202" << "分组2/子1|类型2";
        // Section 0 has 13 items and is folded, so index 11 is the "更多" chip and not item 112.
        QTest::newRow("the 更多 chip chooses nothing") << QStringList{"t 0 11"} << "none" << "" << "|";
        // Section 1 holds two items, so index 7 lies past its end and has to be turned down
        // without a change.
        QTest::newRow("no such item") << QStringList{"t 1 7"} << "none" << "" << "|";
    }
    void choiceRule()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, lastAnswer);
        QFETCH(QString, entries);
        QFETCH(QString, subTitles);
        ECNRGoodsFiliterViewModel vm;
        fill(vm);
        // setFiliterList() writes into this list and reports false when there is none, so it has
        // to be set before the hand-back is checked.
        vm.filiterConditionList = std::make_shared<ECNRGoodsFiliterConditionList>();
        QString answer;
        for (const QString &step : std::as_const(steps)) {
            const QStringList p = step.split(QLatin1Char(' '));
            const qint64 section = p.at(1).toLongLong();
            const qint64 index = p.at(2).toLongLong();
            if (p.at(0) == QLatin1String("t")) {
                const std::optional<QList<qint64>> redraw = vm.clickFiliterItem(section, index);
                answer = nrVmPositions(redraw);
                // As the page does: the header follows a tap that redraws chips.
                if (redraw && !redraw->isEmpty())
                    vm.getSubTitleSection(section, index);
            } else {
                const ECNRGoodsFiliterItemModelPtr item = vm.conditionAt(section)->itemAt(index);
                const qint64 k = p.at(3).toLongLong();
                // The made-up id follows from the item and k: for item 101 and k = 1 it is 101 *
                // 10 + 1 + 1 = 1012, titled "子2" because titles count from 1.
                const ECNRGoodsFiliterItemModelPtr sub =
                    nrVmSub(item->itemId * 10 + k + 1, QStringLiteral("子%1").arg(k + 1), item->type, item->itemId);
                // The header is told unconditionally here, while in the tap branch it depends on
                // the redraw answer. Confirming a second sub-condition answers "none" and must
                // still change the header.
                vm.getSubTitleSelectedItem(sub, section, index);
                answer = nrVmPositions(vm.subFiliterSelectedItem(sub, section, index));
            }
        }
        QCOMPARE(answer, lastAnswer);
        QCOMPARE(nrVmEntries(vm.getFilterList()), entries);
        QCOMPARE(vm.conditionAt(0)->subTitle + QLatin1Char('|') + vm.conditionAt(1)->subTitle, subTitles);
        // At most one chosen item per condition.
        for (const ECNRGoodsFiliterListModelPtr &condition : vm.conditions()) {
            // Counts over the whole list rather than itemList(), so a choice left behind on an
            // item folded under "更多" is found as well.
            int chosen = 0;
            for (const ECNRGoodsFiliterItemModelPtr &item : condition->olItemList)
                chosen += item->isSelected ? 1 : 0;
            QVERIFY(chosen <= 1);
        }
        // The hand-back rewrites the shared list in place.
        const ECNRGoodsFiliterConditionListPtr shared = vm.filiterConditionList;
        // The foreign entry 9:9:9 must be gone afterwards, which shows that the list is replaced
        // and not added to. The pointer must stay the same, since other holders of the list would
        // otherwise keep the old content.
        shared->append(ECNRGoodsFiliterCondition{9, 9, 9});
        // The return value tells whether anything is chosen, so it is false when the last choice
        // was taken back, even though the list is still emptied.
        QCOMPARE(vm.setFiliterList(), !entries.isEmpty());
        QCOMPARE(vm.filiterConditionList.get(), shared.get());
        QCOMPARE(nrVmEntries(*shared), entries);
    }

    void resetClearsChoicesKeepsOpenLists()
    {
        ECNRGoodsFiliterViewModel vm;
        fill(vm);
        vm.conditionAt(0)->isMoreOpen = true;
        // The sub-condition is marked by hand so that the reset has a mark to clear on it, besides
        // the one on its item.
        const ECNRGoodsFiliterItemModelPtr sub = nrVmSub(1011, "子1", 1, 101);
        sub->isSelected = true;
        vm.getSubTitleSelectedItem(sub, 0, 0);
        vm.subFiliterSelectedItem(sub, 0, 0);
        vm.clickFiliterItem(1, 1);
        vm.getSubTitleSection(1, 1);
        // Attached as if the item's sub-conditions had been loaded. The reset has to reach into
        // this list to clear the mark, but must keep the list itself.
        vm.conditionAt(0)->olItemList.at(0)->subModelList = {sub};
        vm.resetFiliterHasSelected();
        for (const ECNRGoodsFiliterListModelPtr &condition : vm.conditions()) {
            QCOMPARE(condition->subTitle, QString());
            QCOMPARE(condition->lastSelectedItemIndex, qint64(-1));
            for (const ECNRGoodsFiliterItemModelPtr &item : condition->olItemList) {
                QVERIFY(!item->isSelected);
                QVERIFY(!item->subSelectedModel);
            }
        }
        QVERIFY(!sub->isSelected);
        QVERIFY(vm.conditionAt(0)->isMoreOpen);
        QCOMPARE(vm.conditionAt(0)->olItemList.at(0)->subModelList.size(), 1);
        QVERIFY(vm.getFilterList().isEmpty());
        // Without the manager's list nothing is written and nothing is reported.
        QVERIFY(!vm.setFiliterList());
    }

    // Numbers may arrive as text ("1", "101") and hasSub as 1 instead of true. Entries that are
    // not objects are dropped without losing their neighbours: three list entries leave one item,
    // and two conditions leave one.
    void decodingIsLenient()
    {
        const QJsonObject data{{"conditionList", QJsonArray{QJsonObject{{"title", "分组"}, {"type", "1"},
                                                                        {"itemList", QJsonArray{QJsonObject{{"id", "101"}, {"title", "饮品"}, {"hasSub", 1}, {"parentId", "0"}},
                                                                                                "不是对象", 5}}},
                                                            "也不是"}}};
        const ECNRGoodsFiliterModel model = ECNRGoodsFiliterModel::fromJson(data);
        QCOMPARE(model.conditionList.size(), 1);
        QCOMPARE(model.conditionList.first()->type, 1);
        QCOMPARE(model.conditionList.first()->itemList().size(), 1);
        const ECNRGoodsFiliterItemModelPtr item = model.conditionList.first()->itemList().first();
        QCOMPARE(item->itemId, 101);
        QVERIFY(item->hasSub);
        // Text where the condition array belongs gives an empty list, not a failure.
        QVERIFY(ECNRGoodsFiliterModel::fromJson(QJsonObject{{"conditionList", "坏"}}).conditionList.isEmpty());
    }
};

// The class above declares Q_OBJECT inside a .cpp file, so the .moc include after this line has to
// stay or the test does not link.
QN_TEST_MAIN(tst_ECNRGoodsFiliterViewModel)
#include "tst_ECNRGoodsFiliterViewModel.moc"
