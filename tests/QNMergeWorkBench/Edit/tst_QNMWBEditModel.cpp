// The editor's records: row heights by module type and entry count, the sub-editor's chosen
// card, the limit refusals and the save body.

#include "QNTestMain.h"
#include "QNMWBEditModel.h"
#include "QNMWBEditViewModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// Builds the record most of these tests start from: entries m0, m1 and so on, all under product p.
// Since the ids differ, an order can be read back from them. Key, name and itemType keep their
// defaults, and zero entries leave the list empty.
QNMWBEModelPtr emModule(uint type, int entries, const QString &name = QString())
{
    auto module = std::make_shared<QNMWBEModel>();
    module->setModuleType(type);
    module->moduleName = name;
    for (int i = 0; i < entries; ++i) {
        QNMWBItemBaseModel item;
        item.menuId = QStringLiteral("m%1").arg(i);
        item.productInstanceId = QStringLiteral("p");
        module->menuList.append(item);
    }
    return module;
}
} // namespace

// Checks the editor's records in memory, with no window or gateway. A test with a _data partner
// runs once per row, and QFETCH reads each value back by column name and type, so literals must
// keep the column's type: 1u for uint, 80.0 for double.
class tst_QNMWBEditModel : public QObject
{
    Q_OBJECT

private slots:
    void editorRowHeights_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("entries");
        // With own true the height follows the module's own list; with own false it follows count,
        // as the seven-card row shows with its empty list.
        QTest::addColumn<bool>("own");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<double>("height");
        QTest::newRow("quick operations, 3") << 1u << 3 << true << 0 << false << 80.0;
        QTest::newRow("quick operations, empty") << 1u << 0 << true << 0 << false << 90.0;
        QTest::newRow("data overview, 4") << 2u << 4 << true << 0 << false << 132.0;
        QTest::newRow("data overview, empty") << 2u << 0 << true << 0 << false << 94.0;
        QTest::newRow("common functions, 9") << 3u << 9 << true << 0 << false << 160.0;
        // Function cards take 54 a line plus 20: four give 4 × 54 + 20 = 236, and twelve stop at
        // 10 × 54 + 20 = 560.
        QTest::newRow("function cards, 4") << 5u << 4 << true << 0 << false << 236.0;
        QTest::newRow("function cards, 12: ten lines") << 5u << 12 << true << 0 << false << 560.0;
        QTest::newRow("message notice shown") << 4u << 0 << true << 0 << false << 6.0;
        QTest::newRow("message notice hidden") << 4u << 0 << true << 0 << true << 36.0;
        // No extra 20 here: 3 × 54 = 162, although seven cards are counted.
        QTest::newRow("sub-editor's seven cards: three lines") << 5u << 0 << false << 7 << false << 162.0;
        // Three entries are given so that the zero comes from the type and not from an empty list.
        QTest::newRow("unknown type") << 9u << 3 << true << 0 << false << 0.0;
    }
    void editorRowHeights()
    {
        QFETCH(uint, type);
        QFETCH(int, entries);
        QFETCH(bool, own);
        QFETCH(int, count);
        QFETCH(bool, hidden);
        QFETCH(double, height);
        QNMWBEModelPtr module = emModule(type, entries);
        module->isHide = hidden;
        QCOMPARE(module->calcCellHeight(own, count), height);
    }

    void chosenCardHeights_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<double>("height");
        // One height from 0 to 5 chosen; five is also where limitRefusals expects the next card to
        // be refused.
        for (int n = 0; n <= 5; ++n)
            QTest::addRow("quick operations, %d", n) << 1u << n << 136.0;
        QTest::newRow("common functions, 5") << 3u << 5 << 136.0;
        // The sixth function adds 80: 136 becomes 216.
        QTest::newRow("common functions, 6") << 3u << 6 << 216.0;
        QTest::newRow("data overview, empty") << 2u << 0 << 136.0;
        QTest::newRow("data overview, 3") << 2u << 3 << 118.0;
        QTest::newRow("data overview, 4") << 2u << 4 << 174.0;
        QTest::newRow("function cards, 1") << 5u << 1 << 120.0;
        QTest::newRow("function cards, 2") << 5u << 2 << 174.0;
        // 66 plus 54 a line, for at most three lines: one card gives 120, two give 174, and seven
        // give 228 instead of 444.
        QTest::newRow("function cards, 7") << 5u << 7 << 228.0;
    }
    void chosenCardHeights()
    {
        QFETCH(uint, type);
        QFETCH(int, chosen);
        QFETCH(double, height);
        // The module is built empty, so the count can only come from the argument.
        QCOMPARE(emModule(type, 0)->chosenCardHeight(chosen), height);
    }

    void groupRowHeights_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("last");
        QTest::addColumn<double>("height");
        QTest::newRow("quick operations, 7") << 1u << 7 << false << 170.0;
        QTest::newRow("data overview, 4") << 2u << 4 << false << 132.0;
        QTest::newRow("function cards, 3") << 5u << 3 << false << 162.0;
        // The last group is 20 higher than the same group elsewhere: 162 becomes 182.
        QTest::newRow("function cards, 3, last") << 5u << 3 << true << 182.0;
    }
    void groupRowHeights()
    {
        QFETCH(uint, type);
        QFETCH(int, entries);
        QFETCH(bool, last);
        QFETCH(double, height);
        QNMWBEditSubPageModel group;
        group.setModuleType(type);
        group.menuList = emModule(type, entries)->menuList;
        QCOMPARE(group.calcCellHeight(last), height);
    }

    // The name column matters because the refusal text ends its count with the module's name. The
    // last row starts beyond its limit, at 11 of 10, where a test for equality alone would let
    // another card in.
    void limitRefusals_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("quick operations below") << 1u << "快捷操作" << 4 << "";
        QTest::newRow("quick operations at 5") << 1u << "快捷操作" << 5 << "工作台最多可添加5个快捷操作，请先移除后再添加";
        QTest::newRow("data overview at 6") << 2u << "数据概览" << 6 << "工作台最多可添加6个数据概览，请先移除后再添加";
        QTest::newRow("common functions at 9") << 3u << "常用功能" << 9 << "工作台最多可添加9个常用功能，请先移除后再添加";
        QTest::newRow("function cards over 10") << 5u << "功能卡片" << 11 << "工作台最多可添加10个功能卡片，请先移除后再添加";
    }
    void limitRefusals()
    {
        QFETCH(uint, type);
        QFETCH(QString, name);
        QFETCH(int, chosen);
        QFETCH(QString, refusal);
        QNMWBEBaseViewModel model;
        model.editModel = emModule(type, chosen, name);
        // Fills itemList from editModel, so it has to come after editModel is set and before
        // anything that counts the chosen items.
        model.takeItemsOfModule();
        QCOMPARE(model.checkProgress(), refusal);
        QNMWBItemBaseModel offered;
        offered.menuId = QStringLiteral("new");
        offered.productInstanceId = QStringLiteral("p");
        offered.key = QStringLiteral("new");
        // addItem must agree with checkProgress: with 4 quick operations it returns true and
        // leaves 5, with 5 it returns false and still leaves 5.
        QCOMPARE(model.addItem(offered), refusal.isEmpty());
        QCOMPARE(model.itemList.size(), chosen + (refusal.isEmpty() ? 1 : 0));
    }

    // The "全部" entry is found by its kind, whatever its name, and never copied.
    void theAllEntryIsLeftOut()
    {
        QNMWBEBaseViewModel model;
        model.editModel = emModule(3, 2, "常用功能");
        QNMWBItemBaseModel all;
        all.itemType = 1;
        all.name = QStringLiteral("更多");
        model.editModel->menuList.append(all);
        QNMWBItemBaseModel named;
        named.name = QStringLiteral("全部");
        named.menuId = QStringLiteral("x");
        model.editModel->menuList.append(named);
        model.takeItemsOfModule();
        // Four entries go in and three come out: the two built ones and the one merely named "全部",
        // which stays last. The itemType 1 entry is gone despite its other name.
        QCOMPARE(model.itemList.size(), 3);
        QCOMPARE(model.itemList.last().name, QString("全部"));
    }

    // Each expected object is complete, so a field too many fails like a field missing. Field
    // order inside an object does not count, but the order of menuList does.
    void saveBody_data()
    {
        QTest::addColumn<QJsonObject>("module");
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("items in order, ids only")
            << QJsonObject{{"moduleType", 1}, {"menuList", QJsonArray{QJsonObject{{"menuId", "b"}, {"productInstanceId", "p"}, {"key", "kb"}},
                                                                     QJsonObject{{"menuId", "a"}, {"name", "开单"}}}}}
            << QJsonObject{{"moduleType", 1}, {"isHide", 0},
                           {"menuList", QJsonArray{QJsonObject{{"menuId", "b"}, {"productInstanceId", "p"}}, QJsonObject{{"menuId", "a"}}}}};
        QTest::newRow("no items: hidden, no list") << QJsonObject{{"moduleType", 3}, {"menuList", QJsonArray{}}}
                                                   << QJsonObject{{"moduleType", 3}, {"isHide", 1}};
        // The type arrives as the string "2" and leaves as the number 2. The key goes along for
        // this type, whereas the quick operations row loses its "kb".
        QTest::newRow("data overview sends its key")
            << QJsonObject{{"moduleType", "2"}, {"menuList", QJsonArray{QJsonObject{{"menuId", "d"}, {"key", "k1"}}}}}
            << QJsonObject{{"moduleType", 2}, {"isHide", 0}, {"menuList", QJsonArray{QJsonObject{{"menuId", "d"}, {"key", "k1"}}}}};
        // isHide stays 0 though the sent list is empty: hiding depends on the list before unnamed
        // items are dropped, unlike the row that starts with no items.
        QTest::newRow("an item with nothing to name it is dropped")
            << QJsonObject{{"moduleType", 2}, {"menuList", QJsonArray{QJsonObject{{"name", "今日订单"}}}}}
            << QJsonObject{{"moduleType", 2}, {"isHide", 0}, {"menuList", QJsonArray{}}};
        QTest::newRow("the notice keeps its own switch") << QJsonObject{{"moduleType", 4}, {"isHide", false}}
                                                         << QJsonObject{{"moduleType", 4}, {"isHide", 0}};
        QTest::newRow("the notice switched off") << QJsonObject{{"moduleType", 4}, {"isHide", true}}
                                                 << QJsonObject{{"moduleType", 4}, {"isHide", 1}};
    }
    void saveBody()
    {
        QFETCH(QJsonObject, module);
        QFETCH(QJsonObject, sent);
        const QJsonObject body = QNMWBEditSave::body({QNMWBEModel::fromJson(module)});
        QCOMPARE(body.value("moduleList").toArray(), QJsonArray{sent});
    }

    void moveItemKeepsTheOthers()
    {
        QNMWBEModelPtr module = emModule(1, 4);
        QVERIFY(module->moveItem(3, 0));
        QStringList ids;
        for (const QNMWBItemBaseModel &item : module->menuList)
            ids << item.menuId;
        // The moved entry is inserted and the rest shift down in order; swapping the two ends
        // would give m3, m1, m2, m0.
        QCOMPARE(ids, (QStringList{"m3", "m0", "m1", "m2"}));
        // Index 4 is one past the end of four entries, so it is refused, as is a negative source.
        QVERIFY(!module->moveItem(0, 4));
        QVERIFY(!module->moveItem(-1, 0));
    }
};

QN_TEST_MAIN(tst_QNMWBEditModel)
#include "tst_QNMWBEditModel.moc"
