// The goods tab's models: the choice kept in the group models (by the bar's index and by the group
// page's index path) with the titles the bar draws from it, and the goods row's price, stock and
// tag texts as the search answer fills them.

#include "QNTestMain.h"
#include "ECOBGoodsClassifyModel.h"
#include "ECOpenBillGoodsListViewModel.h"
#include "ECSelectedGoodsModel.h"
#include "QNModelMapper.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <QTest>

namespace {
// "全部", then 上衣 (T恤, 衬衫), 饮品, as the group request leaves them.
QList<ECOBGoodsClassifyModelPtr> goodsModelsGroups()
{
    // The rows of choice_data() address these by position: section 0 is the whole-catalogue entry,
    // 1 the group with two children, 2 the childless one.
    QList<ECOBGoodsClassifyModelPtr> list;
    // Built by hand with no classifyId, which is why the rows that end on this group expect an
    // empty goodsClassifyId.
    auto all = std::make_shared<ECOBGoodsClassifyModel>();
    all->title = QStringLiteral("全部");
    // Chosen from the start, so a first step on section 0 changes nothing and must return false.
    all->isSelected = true;
    list.append(all);
    list.append(ECOBGoodsClassifyModel::fromJson(
        {{"classifyId", "101"},
         {"title", "上衣"},
         {"childrenClassify", QJsonArray{QJsonObject{{"classifyId", "10101"}, {"title", "T恤"}},
                                         QJsonObject{{"classifyId", "10102"}, {"title", "衬衫"}}}}}));
    list.append(ECOBGoodsClassifyModel::fromJson({{"classifyId", "102"}, {"title", "饮品"}}));
    return list;
}

// Each group as "S" (whole group chosen), "s:<sub-group>" (chosen through it) or "-".
QString goodsModelsChoice(const QList<ECOBGoodsClassifyModelPtr> &groups)
{
    // Gives one word per group, joined by blanks, so a row can state the whole choice in one
    // string, such as "- S -".
    QStringList out;
    for (const auto &group : groups) {
        // isSelected is asked first: a group that is not chosen prints "-" even if it still holds
        // a secondTitle.
        QString text = !group->isSelected ? QStringLiteral("-")
                       : group->secondTitle.isEmpty() ? QStringLiteral("S")
                                                      : QStringLiteral("s:") + group->secondTitle;
        // Children are looked at whether or not their group is chosen, so a flag left behind shows
        // up: a child still set after going back to the first group would give "S -* -".
        for (const auto &child : group->childrenClassify)
            text += child->isSelected ? QStringLiteral("*") : QString();
        out << text;
    }
    return out.join(QLatin1Char(' '));
}

// One tap, written in the order of the fields: {false, true, 1, 0} is the group page's header of
// section 1, {true, false, 2, 0} the bar's third title.
struct GoodsModelsStep
{
    bool byIndex = true; // the bar; else the group page
    // Read only for the group page, as is row; a step on the bar passes the section alone.
    bool isHeader = false;
    int section = 0;
    int row = 0;
};
} // namespace
// QTest keeps column values in QVariant, so the list of steps needs a metatype; the macro has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<GoodsModelsStep>)

class tst_ECOpenBillGoodsModels : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QList<GoodsModelsStep>>("steps");
        // One expected return value per step. choice() reads both lists with the same index, so
        // they must be equally long.
        QTest::addColumn<QList<bool>>("changed");
        // The state after the last step, in the notation of goodsModelsChoice().
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("classifyId");
        using S = GoodsModelsStep;
        QTest::newRow("bar: another group") << QList<S>{{true, false, 2, 0}} << QList<bool>{true} << "- - S" << "102";
        QTest::newRow("bar: the chosen group") << QList<S>{{true, false, 0, 0}} << QList<bool>{false} << "S - -" << "";
        QTest::newRow("page: a sub-group") << QList<S>{{false, false, 1, 1}} << QList<bool>{true} << "- s:衬衫* -"
                                           << "10102";
        // Tapping the chosen sub-group again does not switch it off: the second step returns false
        // and the id stays 10102.
        QTest::newRow("page: the chosen sub-group again")
            << QList<S>{{false, false, 1, 1}, {false, false, 1, 1}} << QList<bool>{true, false} << "- s:衬衫* -"
            << "10102";
        // A single star proves that the first child was cleared; with both flags set the text
        // would read "s:T恤**".
        QTest::newRow("page: another sub-group") << QList<S>{{false, false, 1, 1}, {false, false, 1, 0}}
                                                 << QList<bool>{true, true} << "- s:T恤* -" << "10101";
        // The header widens the choice: secondTitle and the child's star go, and the id moves from
        // 10102 up to 101.
        QTest::newRow("page: whole group over its sub-group")
            << QList<S>{{false, false, 1, 1}, {false, true, 1, 0}} << QList<bool>{true, true} << "- S -" << "101";
        QTest::newRow("page: the chosen whole group") << QList<S>{{false, true, 0, 0}} << QList<bool>{false}
                                                      << "S - -" << "";
        // The bar does not widen it: the group already counts as chosen, so the id stays 10101 and
        // does not become 101.
        QTest::newRow("bar: a group chosen through a sub-group counts as chosen")
            << QList<S>{{false, false, 1, 0}, {true, false, 1, 0}} << QList<bool>{true, false} << "- s:T恤* -"
            << "10101";
        QTest::newRow("bar: back to all from a sub-group")
            << QList<S>{{false, false, 1, 0}, {true, false, 0, 0}} << QList<bool>{true, true} << "S - -" << "";
    }
    void choice()
    {
        QFETCH(QList<GoodsModelsStep>, steps);
        QFETCH(QList<bool>, changed);
        QFETCH(QString, choice);
        QFETCH(QString, classifyId);
        ECOpenBillGoodsListViewModel vm;
        vm.classifyInfoList = goodsModelsGroups();
        // The steps share one view model, so each starts from the choice the step before left.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const GoodsModelsStep &step = steps.at(i);
            const bool result = step.byIndex ? vm.handleClassifyListWithIndex(step.section)
                                             : vm.handleClassifyListWithIndexPath(step.section, step.row, step.isHeader);
            // Compared inside the loop, so a wrong return value stops the row at the step that
            // gave it.
            QCOMPARE(result, changed.at(i));
        }
        QCOMPARE(goodsModelsChoice(vm.classifyInfoList), choice);
        QCOMPARE(vm.goodsClassifyId, classifyId);
    }

    void barTitles_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("secondTitle");
        QTest::addColumn<QStringList>("runs");
        // Pixel sizes. This list, bold and colours run parallel to runs, one entry for each piece
        // of the title.
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<bool>>("bold");
        // Written in lower case because QColor::name() returns "#rrggbb" that way.
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("unchosen") << false << "" << QStringList{"上衣"} << QList<int>{14} << QList<bool>{false}
                                  << QStringList{"#8a8a8f"};
        QTest::newRow("chosen") << true << "" << QStringList{"上衣"} << QList<int>{16} << QList<bool>{true}
                                << QStringList{"#191919"};
        // The slash belongs to the second run, so it is drawn small and regular along with the
        // sub-group's title.
        QTest::newRow("chosen through a sub-group") << true << "衬衫" << QStringList{"上衣", "/衬衫"}
                                                    << QList<int>{16, 13} << QList<bool>{true, false}
                                                    << QStringList{"#191919", "#0d0d0d"};
    }
    void barTitles()
    {
        QFETCH(bool, selected);
        QFETCH(QString, secondTitle);
        QFETCH(QStringList, runs);
        QFETCH(QList<int>, sizes);
        QFETCH(QList<bool>, bold);
        QFETCH(QStringList, colours);
        ECOBGoodsClassifyModel group;
        group.title = QStringLiteral("上衣");
        group.isSelected = selected;
        group.secondTitle = secondTitle;
        // The runs come from title, isSelected and secondTitle, so all three are set before the
        // build.
        group.manualSettingAttributeString();
        QCOMPARE(group.attributeString.size(), runs.size());
        double width = 0;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const ECOBAttributedRun &run = group.attributeString.at(i);
            QCOMPARE(run.text, runs.at(i));
            QCOMPARE(run.font.pixelSize(), sizes.at(i));
            QCOMPARE(run.font.bold(), bold.at(i));
            QCOMPARE(run.color.name(), colours.at(i));
            // Each run is measured in its own font; a 16 pixel bold run and a 13 pixel regular one
            // cannot be measured as one string.
            width += QFontMetricsF(run.font).boundingRect(run.text).width();
        }
        QVERIFY(group.textWidth > 0);
        // Less than a pixel of difference is let through, which leaves room for rounding but not
        // for a missing run.
        QVERIFY(qAbs(group.textWidth - width) < 1.0);
        // Rebuilt from scratch: a second build does not add to the first.
        group.manualSettingAttributeString();
        QCOMPARE(group.attributeString.size(), runs.size());
    }

    void goodsRowTexts_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("stock");
        QTest::newRow("front prices when the highest is given")
            << QJsonObject{{"minFrontPrice", 8}, {"maxFrontPrice", 10}, {"minSalePrice", 9}, {"maxSalePrice", 12}}
            << "￥8" << "";
        // maxFrontPrice decides between the pairs: without it the lower front price of 8 is passed
        // over and the sale minimum of 9 is shown.
        QTest::newRow("sale prices without the highest front price")
            << QJsonObject{{"minFrontPrice", 8}, {"minSalePrice", 9}, {"maxSalePrice", 12}} << "￥9" << "";
        // The price arrives as the string "12.50" and is still read as a number, so its trailing
        // zero is gone from the text.
        QTest::newRow("maxPrice wins, minSalePrice without minPrice")
            << QJsonObject{{"maxPrice", 30}, {"maxSalePrice", 40}, {"minSalePrice", "12.50"}} << "￥12.5" << "";
        // 19.999 becomes 20.00 at two decimals, and the zeros and the point are then dropped.
        QTest::newRow("rounded to cents") << QJsonObject{{"minSalePrice", 19.999}} << "￥20" << "";
        QTest::newRow("a tenth") << QJsonObject{{"minSalePrice", 0.1}} << "￥0.1" << "";
        // 0.125 is exact in binary, so this is a true tie: it goes to the even digit, 0.12, where
        // rounding half up would give 0.13.
        QTest::newRow("half a cent rounds as printf") << QJsonObject{{"minSalePrice", 0.125}} << "￥0.12" << "";
        QTest::newRow("only the highest") << QJsonObject{{"maxSalePrice", 7}} << "￥7" << "";
        QTest::newRow("no prices") << QJsonObject{} << "￥0" << "";
        // A stock of 0 is still a stock and gets its text; only the rows without the key expect an
        // empty one.
        QTest::newRow("stock 0") << QJsonObject{{"avaliableStockNum", 0}} << "￥0" << " | 库存0";
        QTest::newRow("stock 999") << QJsonObject{{"avaliableStockNum", 999}} << "￥0" << " | 库存999";
        // 999 is the last whole number shown as it is; 1000 is capped, here also when it comes as
        // a string.
        QTest::newRow("stock 1000") << QJsonObject{{"avaliableStockNum", "1000"}} << "￥0" << " | 库存999+";
        QTest::newRow("stock 12.5") << QJsonObject{{"avaliableStockNum", 12.5}} << "￥0" << " | 库存12.5";
        QTest::newRow("stock 1000.5") << QJsonObject{{"avaliableStockNum", 1000.5}} << "￥0" << " | 库存999+";
        // A text from the server replaces the built one whole: no currency sign is put before it
        // and no " | " is added to the stock.
        QTest::newRow("server texts kept") << QJsonObject{{"appShowPrice", "￥1起"}, {"stockDesc", "充足"}} << "￥1起"
                                           << "充足";
    }
    void goodsRowTexts()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, price);
        QFETCH(QString, stock);
        const auto goods = QNModelMapper::map<ECSelectedGoodsModel>(json);
        QCOMPARE(goods.appShowPrice(QStringLiteral("￥")), price);
        QCOMPARE(goods.stockDesc(), stock);
    }

    void goodsRowFields()
    {
        const auto empty = QNModelMapper::map<ECSelectedGoodsModel>(QJsonObject{});
        // -1 marks a missing id, so it cannot be mistaken for an id of 0.
        QCOMPARE(empty.goodsId, -1);
        QVERIFY(empty.tagList.isEmpty());
        const auto goods = QNModelMapper::map<ECSelectedGoodsModel>(QJsonObject{
            {"goodsId", "80001"},
            {"imageUrl", "https://a.example/x.png"},
            {"activityTagList", QJsonArray{QJsonObject{{"text", "限时"}, {"textColor", "#FF4444"}, {"borderColor", "#000000"}},
                                           QJsonObject{{"text", "满减"}, {"textColor", "#00AA00"}}}}});
        QCOMPARE(goods.goodsId, 80001);
        QVERIFY(goods.imageUrl.isEmpty()); // only "defaultImageUrl" is the picture
        QCOMPARE(goods.tagList.size(), 2);
        QCOMPARE(goods.tagList.at(0).tagText, QStringLiteral("限时"));
        QCOMPARE(goods.tagList.at(0).textColor, QStringLiteral("#FF4444"));
        // The border takes the text's colour: the "#000000" sent as borderColor is not used.
        QCOMPARE(goods.tagList.at(0).borderColor, QStringLiteral("#FF4444"));
        QCOMPARE(goods.tagList.at(1).tagText, QStringLiteral("满减"));
        // The tags sent above carry no type, and -1 stands for that too.
        QCOMPARE(goods.activityTagList().first().activityType, -1);
        const auto page = QNModelMapper::map<ECSelectedGoodsTotalModel>(
            QJsonObject{{"totalCount", 12}, {"pageList", QJsonArray{QJsonObject{{"goodsId", 1}}, "bad", QJsonObject{}}}});
        QCOMPARE(page.totalCount, 12);
        // Of three entries the string is dropped and the empty object kept, so two rows remain;
        // totalCount stays the server's 12 whatever the page holds.
        QCOMPARE(page.pageList.size(), 2);
    }
};

QN_TEST_MAIN(tst_ECOpenBillGoodsModels)
#include "tst_ECOpenBillGoodsModels.moc"
