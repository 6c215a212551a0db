// The ship goods list's rules without widgets: the height it asks for, the lines chosen at the
// start by the kinds of lines and whether the order may be split, row taps, the select-all
// header, the copies it keeps, and the refusal of a choice that cannot ship.

#include "QNTestMain.h"
#include "ECShipGoodsChoice.h"

#include <QTest>

namespace {
// A list of lines from a short spelling: "o" an ordinary line, "o1"/"o2" one in after-sale
// state 1 or 2, "d" a distribution line; comma-separated. Each line's title is its position.
QList<ECOrderGoodsModel> shipChoiceLines(const QString &kinds)
{
    QList<ECOrderGoodsModel> lines;
    if (kinds.isEmpty())
        return lines;
    const QStringList parts = kinds.split(QLatin1Char(','));
    for (int i = 0; i < parts.size(); ++i) {
        ECOrderGoodsModel line;
        line.ID = QStringLiteral("L%1").arg(i);
        line.goodsTitle = QString::number(i);
        line.unDeliverySkuNum = 3;
        const QString &kind = parts.at(i);
        if (kind == QLatin1String("d"))
            line.goodsSourceType = 2;
        else if (kind.size() > 1)
            line.rightsStatus = kind.mid(1).toInt();
        lines << line;
    }
    return lines;
}

// The chosen lines as their positions in the input, in choice order ("0,2").
QString shipChoiceChosen(const ECShipGoodsChoice &choice)
{
    QStringList out;
    for (const ECOrderGoodsModel &line : choice.selectGoodsArray())
        out << line.goodsTitle;
    return out.join(QLatin1Char(','));
}

// Positions of the lines whose isSelect flag is on.
QString shipChoiceFlagged(const ECShipGoodsChoice &choice)
{
    QStringList out;
    for (const ECOrderGoodsModel &line : choice.itemList()) {
        if (line.isSelect)
            out << line.goodsTitle;
    }
    return out.join(QLatin1Char(','));
}
} // namespace

class tst_ECShipGoodsChoice : public QObject
{
    Q_OBJECT

private slots:
    void firstChoice_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<bool>("canSplit");
        QTest::addColumn<double>("viewHeight");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("headerCount");
        QTest::addColumn<bool>("checkAll");
        QTest::addColumn<bool>("headerTouches");
        QTest::addColumn<bool>("beatchSend");
        QTest::newRow("empty") << "" << true << 0.0 << "" << 0 << false << true << false;
        QTest::newRow("one ordinary, one distribution") << "o,d" << true << 330.0 << "0" << 0 << true << true << false;
        QTest::newRow("three ordinary") << "o,o,o" << true << 505.0 << "0,1,2" << 3 << true << true << true;
        QTest::newRow("second in after-sale") << "o,o1,o" << true << 505.0 << "0,2" << 2 << true << true << true;
        QTest::newRow("one in after-sale state 2") << "o,o2,o" << true << 505.0 << "0,1,2" << 3 << false << true << true;
        QTest::newRow("only distribution") << "d,d" << true << 330.0 << "" << 0 << false << false << false;
        QTest::newRow("all ordinary in after-sale") << "o1,o1" << true << 350.0 << "" << 0 << false << false << true;
        QTest::newRow("three ordinary, no split") << "o,o,o" << false << 505.0 << "0,1,2" << 3 << true << false << true;
        QTest::newRow("single line in after-sale") << "o1" << true << 155.0 << "0" << 0 << false << false << false;
        QTest::newRow("mixed sections") << "o,d,o,d,d" << true << 835.0 << "0,2" << 2 << true << true << true;
    }

    void firstChoice()
    {
        QFETCH(QString, kinds);
        QFETCH(bool, canSplit);
        QFETCH(double, viewHeight);
        QFETCH(QString, chosen);
        QFETCH(int, headerCount);
        QFETCH(bool, checkAll);
        QFETCH(bool, headerTouches);
        QFETCH(bool, beatchSend);
        ECShipGoodsChoice choice;
        choice.setCanSplitPackage(canSplit);
        choice.setItemList(shipChoiceLines(kinds));
        QCOMPARE(choice.viewHeight(), viewHeight);
        QCOMPARE(shipChoiceChosen(choice), chosen);
        QCOMPARE(shipChoiceFlagged(choice), chosen);
        QCOMPARE(choice.headerCount(), headerCount);
        QCOMPARE(choice.isCheckAll(), checkAll);
        QCOMPARE(choice.headerTakesTouches(), headerTouches);
        QCOMPARE(choice.isBeatchSend(), beatchSend);
    }

    // The height is what the table shows: rows of 155 but the last of a section (145), headers
    // of 10 (ordinary) and 30 (distribution), the 40-point bar over two or more ordinary lines.
    void heightIsTheTable_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::newRow("one") << "o";
        QTest::newRow("two and one") << "o,d,o";
        QTest::newRow("five mixed") << "d,o,o,d,o";
        QTest::newRow("distribution only") << "d,d,d";
    }

    void heightIsTheTable()
    {
        QFETCH(QString, kinds);
        ECShipGoodsChoice choice;
        choice.setCanSplitPackage(true);
        choice.setItemList(shipChoiceLines(kinds));
        double table = choice.isBeatchSend() ? 40 : 0;
        for (int section = 0; section < 2; ++section) {
            if (choice.rowCount(section) == 0)
                continue;
            table += choice.headerHeight(section);
            for (int row = 0; row < choice.rowCount(section); ++row)
                table += choice.rowHeight(section, row);
        }
        QCOMPARE(choice.viewHeight(), table);
        QCOMPARE(choice.headerHeight(0) + choice.headerHeight(1) >= 10, true);
    }

    void sectionsKeepInputOrder()
    {
        ECShipGoodsChoice choice;
        choice.setItemList(shipChoiceLines(QStringLiteral("d,o,d,o")));
        QCOMPARE(choice.rowCount(0), 2);
        QCOMPARE(choice.rowCount(1), 2);
        QCOMPARE(choice.lineAt(0, 0)->goodsTitle, QStringLiteral("1"));
        QCOMPARE(choice.lineAt(0, 1)->goodsTitle, QStringLiteral("3"));
        QCOMPARE(choice.lineAt(1, 0)->goodsTitle, QStringLiteral("0"));
        QCOMPARE(choice.lineAt(1, 1)->goodsTitle, QStringLiteral("2"));
        QVERIFY(!choice.lineAt(2, 0));
        QVERIFY(!choice.lineAt(0, 2));
    }

    // Taps on "o,o1,o": the after-sale line and distribution rows never change; a line tapped
    // off and on again goes to the end of the choice.
    void rowTaps_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<bool>("canSplit");
        QTest::addColumn<QList<int>>("taps"); // section * 100 + row
        QTest::addColumn<int>("lastResult");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("headerCount");
        QTest::addColumn<bool>("checkAll");
        const int toggled = int(ECShipGoodsChoice::Tap::Toggled);
        const int ignored = int(ECShipGoodsChoice::Tap::Ignored);
        const int refused = int(ECShipGoodsChoice::Tap::NotEditable);
        QTest::newRow("after-sale line") << "o,o1,o" << true << QList<int>{1} << ignored << "0,2" << 2 << true;
        QTest::newRow("first off") << "o,o1,o" << true << QList<int>{0} << toggled << "2" << 1 << false;
        QTest::newRow("first off and on") << "o,o1,o" << true << QList<int>{0, 0} << toggled << "2,0" << 2 << true;
        QTest::newRow("distribution row") << "o,o,d" << true << QList<int>{100} << ignored << "0,1" << 2 << true;
        QTest::newRow("one ordinary line") << "o,d" << true << QList<int>{0} << ignored << "0" << 0 << true;
        QTest::newRow("no split") << "o,o,o" << false << QList<int>{1} << refused << "0,1,2" << 3 << true;
        QTest::newRow("state 2 off") << "o,o2,o" << true << QList<int>{1} << toggled << "0,2" << 2 << true;
    }

    void rowTaps()
    {
        QFETCH(QString, kinds);
        QFETCH(bool, canSplit);
        QFETCH(QList<int>, taps);
        QFETCH(int, lastResult);
        QFETCH(QString, chosen);
        QFETCH(int, headerCount);
        QFETCH(bool, checkAll);
        ECShipGoodsChoice choice;
        choice.setCanSplitPackage(canSplit);
        choice.setItemList(shipChoiceLines(kinds));
        ECShipGoodsChoice::Tap result = ECShipGoodsChoice::Tap::Ignored;
        for (int tap : taps)
            result = choice.tapRow(tap / 100, tap % 100);
        QCOMPARE(int(result), lastResult);
        QCOMPARE(shipChoiceChosen(choice), chosen);
        QCOMPARE(QStringList(shipChoiceFlagged(choice).split(QLatin1Char(','))).size(),
                 QStringList(chosen.split(QLatin1Char(','))).size());
        QCOMPARE(choice.headerCount(), headerCount);
        QCOMPARE(choice.isCheckAll(), checkAll);
    }

    void selectAll_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("afterOff");
        QTest::addColumn<QString>("afterOn");
        QTest::newRow("three ordinary") << "o,o,o" << "" << "0,1,2";
        QTest::newRow("one in after-sale") << "o,o1,o" << "" << "0,2";
        QTest::newRow("with distribution") << "d,o,o" << "" << "1,2";
        QTest::newRow("state 2 is selectable") << "o2,o" << "" << "0,1";
    }

    void selectAll()
    {
        QFETCH(QString, kinds);
        QFETCH(QString, afterOff);
        QFETCH(QString, afterOn);
        ECShipGoodsChoice choice;
        choice.setCanSplitPackage(true);
        choice.setItemList(shipChoiceLines(kinds));
        choice.tapRow(0, 0); // a changed choice: "on" must start afresh, in list order
        choice.showSelectAll(false);
        QCOMPARE(shipChoiceChosen(choice), afterOff);
        QCOMPARE(shipChoiceFlagged(choice), afterOff);
        QCOMPARE(choice.headerCount(), 0);
        QVERIFY(!choice.isCheckAll());
        choice.showSelectAll(true);
        QCOMPARE(shipChoiceChosen(choice), afterOn);
        QCOMPARE(shipChoiceFlagged(choice), afterOn);
        QCOMPARE(choice.headerCount(), int(afterOn.split(QLatin1Char(',')).size()));
        QVERIFY(choice.isCheckAll());
    }

    // The list works on copies: the caller's lines keep their flags, and the chosen copies
    // carry the quantities edited in the list.
    void copiesCarryEdits()
    {
        const QList<ECOrderGoodsModel> given = shipChoiceLines(QStringLiteral("o,o,o"));
        ECShipGoodsChoice choice;
        choice.setCanSplitPackage(true);
        choice.setItemList(given);
        for (const ECOrderGoodsModel &line : given)
            QVERIFY(!line.isSelect);
        choice.lineAt(0, 1)->setEditDeliverySkuNum(2);
        const QList<ECOrderGoodsModel> chosen = choice.selectGoodsArray();
        QCOMPARE(chosen.size(), 3);
        QCOMPARE(chosen.at(0).editDeliverySkuNum(), qint64(3));
        QCOMPARE(chosen.at(1).editDeliverySkuNum(), qint64(2));
        QCOMPARE(chosen.at(1).ID, QStringLiteral("L1"));
        QVERIFY(chosen.at(1).isSelect);
    }

    // A second list (the detail loaded again) starts a new choice: nothing of the old lines is
    // kept, so the ship request never gets a line twice or one of a reply that is gone.
    void newListStartsAfresh()
    {
        ECShipGoodsChoice choice;
        choice.setCanSplitPackage(true);
        choice.setItemList(shipChoiceLines(QStringLiteral("o,o,o")));
        choice.setItemList(shipChoiceLines(QStringLiteral("o,o")));
        QCOMPARE(shipChoiceChosen(choice), QStringLiteral("0,1"));
        QCOMPARE(choice.headerCount(), 2);
        QVERIFY(choice.isCheckAll());
        choice.setItemList({});
        QVERIFY(choice.selectGoodsArray().isEmpty());
        QCOMPARE(choice.viewHeight(), 0.0);
    }

    // A chosen line that cannot ship refuses the ship with a message; a clean choice passes.
    void unshippableChoice_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QString>("message");
        const QString afterSale = QStringLiteral("订单中存在售后商品，请前往售后列表处理");
        QTest::newRow("clean") << "o,o,d" << QList<int>{} << QString();
        QTest::newRow("single line in after-sale") << "o1,d" << QList<int>{} << afterSale;
        QTest::newRow("state 2 chosen") << "o,o2,o" << QList<int>{} << afterSale;
        QTest::newRow("state 2 unchosen") << "o,o2,o" << QList<int>{1} << QString();
        QTest::newRow("after-sale line never chosen") << "o,o1,o" << QList<int>{} << QString();
    }

    void unshippableChoice()
    {
        QFETCH(QString, kinds);
        QFETCH(QList<int>, taps);
        QFETCH(QString, message);
        ECShipGoodsChoice choice;
        choice.setCanSplitPackage(true);
        choice.setItemList(shipChoiceLines(kinds));
        for (int tap : taps)
            choice.tapRow(tap / 100, tap % 100);
        QCOMPARE(choice.unshippableSelectionMessage(), message);
    }

    // Handed a distribution line by another caller, the rule refuses it too.
    void distributionLineRefused()
    {
        const QList<ECOrderGoodsModel> lines = shipChoiceLines(QStringLiteral("o,d"));
        const QString message = ECShipGoodsChoice::unshippableMessage(lines);
        QVERIFY(message.contains(QStringLiteral("分销市场的商品由供货商发货")));
        QVERIFY(message.contains(QStringLiteral("1")));
        QVERIFY(ECShipGoodsChoice::unshippableMessage(lines.mid(0, 1)).isEmpty());
    }
};

QN_TEST_MAIN(tst_ECShipGoodsChoice)
#include "tst_ECShipGoodsChoice.moc"
