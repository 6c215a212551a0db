// The leader data's records and row texts: rank texts and colours of both rankings, reward and
// ledger amounts (exact cents, never a float's), month grouping by runs of equal months with
// continued titles across pages, paging by orders, the customers' request, explanation texts
// made safe, and the rights matched as whole codes.

#include "QNTestMain.h"
#include "ECGroupBuyAwardModel.h"
#include "ECGroupBuyAwardViewModel.h"
#include "ECGroupBuyCustomViewModel.h"
#include "ECGroupBuyCustomsCell.h"
#include "ECGroupBuyGoodsCell.h"
#include "ECGroupBuyGoodsViewModel.h"
#include "ECGroupBuyPerformanceCell.h"
#include "ECGroupBuyPerformanceCell_Cell.h"
#include "ECGroupBuyPerformanceListViewModel.h"
#include "ECGroupBuyDataStyle.h"
#include "QNButton.h"
#include "QNModelMapper.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTimeZone>

namespace {
// A pay time in milliseconds at noon of that day, local time.
QString gbdrStamp(int year, int month, int day)
{
    // Noon of the machine's own zone, so a row that formats the stamp in local time gives the same
    // day and hour back: orderRowTexts reads 2026-03-05 as "2026.03.05 12:00". A stamp made in UTC
    // would shift that text by the zone's offset.
    return QString::number(QDateTime(QDate(year, month, day), QTime(12, 0)).toMSecsSinceEpoch());
}

// Builds an order through fromJson, as an answer's order would be read. Its after-sales are
// numbered from 0 behind the order number, so order "a" with two of them holds "a0" and "a1". No
// orderAmount is set: these orders go straight to modelList or a cell and never pass readable,
// which would refuse them.
ECGroupBuyPerformanceListModelPtr gbdrOrder(const QString &no, const QString &time, int rights = 0)
{
    QJsonArray list;
    for (int i = 0; i < rights; ++i)
        list.append(QJsonObject{{"rightsNo", no + QString::number(i)}, {"rightsAmount", "-1.00"}});
    return ECGroupBuyPerformanceListModel::fromJson(QJsonObject{{"orderNo", no}, {"payTime", time}, {"rights", list}});
}

// The visible rows: "M:<month>", "O:<order>" or "R:<rights>".
QStringList gbdrRows(ECGroupBuyPerformanceListViewModel &model)
{
    QStringList rows;
    // dataList holds the rows visible now. A closed order adds its "O:" row and no "R:" rows,
    // which is how the tests below tell an open order from a closed one.
    for (int r = 0; r < model.nodeViewModel()->dataList().size(); ++r) {
        switch (model.kindAt(r)) {
        case ECGroupBuyPerformanceListViewModel::RowKind::Month:
            // A month title has no record of its own to ask for: its text is the node's value.
            // Orders and after-sales are fetched as typed records by the same row number.
            rows << "M:" + model.nodeViewModel()->nodeAtRow(r)->valueObjc.toString();
            break;
        case ECGroupBuyPerformanceListViewModel::RowKind::Order:
            rows << "O:" + model.orderAt(r)->orderNo;
            break;
        case ECGroupBuyPerformanceListViewModel::RowKind::Rights:
            rows << "R:" + model.rightsAt(r)->rightsNo;
            break;
        }
    }
    return rows;
}
} // namespace

// The tests share no state: each builds its own cells and view models. Qt Test runs a slot ending
// in _data before its namesake and calls the namesake once per row; the columns are then read by
// name through QFETCH or QTEST, so a renamed column must be renamed in both places.
class tst_ECGroupBuyDataRecords : public QObject
{
    Q_OBJECT

private slots:
    // Two rules with different borders: the first three ranks have a colour each and all from 4 on
    // share one, while the padding to two digits ends at 10. Hence the rows 3 and 4 for the
    // colour, 9 and 10 for the text.
    void customerRankTextAndColour_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("first") << 1 << "01" << "F4C535";
        QTest::newRow("second") << 2 << "02" << "9797A1";
        QTest::newRow("third") << 3 << "03" << "D1956A";
        QTest::newRow("fourth") << 4 << "04" << "AFAFB6";
        QTest::newRow("ninth") << 9 << "09" << "AFAFB6";
        QTest::newRow("tenth") << 10 << "10" << "AFAFB6";
        QTest::newRow("twelfth") << 12 << "12" << "AFAFB6";
    }
    void customerRankTextAndColour()
    {
        QFETCH(int, rank);
        QFETCH(QString, colour);
        ECGroupBuyCustomsCell cell;
        cell.showRanking(rank);
        // QTEST fetches its expected value from the column named in its second argument, which is
        // why "text" has no QFETCH above.
        QTEST(cell.rankLabel()->text(), "text");
        // QColor::name gives "#" and lower-case digits, "#f4c535" for the first rank, so it is
        // raised to upper case and the table's value gets the "#".
        QCOMPARE(cell.rankLabel()->palette().color(QPalette::WindowText).name(QColor::HexRgb).toUpper(), "#" + colour);
    }

    // A rank shows either a picture or a number, never both: in each row one of the two columns is
    // empty. The numbers are padded to two digits from 1 upwards.
    void goodsRankPictureOrTitle_data()
    {
        QTest::addColumn<int>("sellSort");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("title");
        QTest::newRow("first") << 1 << "EC_GroupBuyActivity_fire_1" << "";
        QTest::newRow("third") << 3 << "EC_GroupBuyActivity_fire_3" << "";
        QTest::newRow("seventh") << 7 << "" << "07";
        QTest::newRow("tenth") << 10 << "" << "10";
        // Zero and negative places are neither padded nor given a picture: 0 stays "0", not "00",
        // and -2 stays "-2".
        QTest::newRow("zero") << 0 << "" << "0";
        QTest::newRow("below zero") << -2 << "" << "-2";
    }
    void goodsRankPictureOrTitle()
    {
        QFETCH(int, sellSort);
        QFETCH(QString, image);
        QFETCH(QString, title);
        ECGroupBuyGoodsCell cell;
        cell.showRanking(sellSort);
        QCOMPARE(cell.rankImage(), image);
        QCOMPARE(cell.rankBtn()->titleForState(QNControlState::Normal), title);
        // rankImage is only a name. This line checks that the button really received a picture for
        // it, and received none where a number is shown.
        QCOMPARE(cell.rankBtn()->imageForState(QNControlState::Normal).isNull(), image.isEmpty());
    }

    // The figures as the page writes them; the server's text keeps every cent.
    void rewardAmounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a half") << "12.5" << "12.50";
        QTest::newRow("zero") << "0" << "0.00";
        QTest::newRow("below zero") << "-3" << "-3.00";
        QTest::newRow("large") << "1234567.89" << "1234567.89";
        // A float would fail here: near 200000 its steps are 1/64, so 199999.99 becomes
        // 199999.984375 and prints as 199999.98. In the row above, 1234567.89 would become
        // 1234567.875.
        QTest::newRow("just under two hundred thousand") << "199999.99" << "199999.99";
        // A missing or unreadable amount is written as zero, so the page has a figure in every
        // case.
        QTest::newRow("missing") << "" << "0.00";
        QTest::newRow("spoilt") << "abc" << "0.00";
    }
    void rewardAmounts()
    {
        QFETCH(QString, amount);
        QTEST(ECGroupBuyAwardModel::amountText(amount), "shown");
    }

    // The mapper has to turn each double into a text without dropping digits. A conversion to six
    // significant digits, QString's default for doubles, would make "200000" of 199999.99 and
    // "1.23457e+06" of 1234567.89 before amountText ever saw them.
    void rewardMappedFromNumbers()
    {
        // Numbers as JSON doubles keep their cents too.
        const auto award = QNModelMapper::map<ECGroupBuyAwardModel>(
            QJsonObject{{"expectReward", 1234567.89}, {"waitRemitReward", 199999.99}, {"alreadyRemitReward", 12.5}});
        QCOMPARE(ECGroupBuyAwardModel::amountText(award.expectReward), "1234567.89");
        QCOMPARE(ECGroupBuyAwardModel::amountText(award.waitRemitReward), "199999.99");
        QCOMPARE(ECGroupBuyAwardModel::amountText(award.alreadyRemitReward), "12.50");
    }

    // The same amount is written by two kinds of row. An order row marks amounts of zero or more
    // with "+", an after-sales row leaves them bare; both put the minus before the currency sign,
    // "-¥12.50" and not "¥-12.50".
    void ledgerAmounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("rights");
        QTest::newRow("minus twelve fifty") << "-12.5" << "-¥12.50" << "-¥12.50";
        QTest::newRow("three") << "3" << "+¥3.00" << "¥3.00";
        QTest::newRow("zero") << "0" << "+¥0.00" << "¥0.00";
        QTest::newRow("large") << "1234567.89" << "+¥1234567.89" << "¥1234567.89";
    }
    void ledgerAmounts()
    {
        QFETCH(QString, amount);
        // Parsed once and given to both rows, so their texts can differ only by each row's own
        // rule for the sign.
        const QNMoney money = QNMoney::fromServerText(amount);
        QTEST(ECGroupBuyPerformanceCell::moneyText(money, "¥"), "order");
        QTEST(ECGroupBuyPerformanceCell_Cell::moneyText(money, "¥"), "rights");
    }

    // One cell takes two records in turn, as a reused table row does. The second record must undo
    // what the first one set: the colour of the amount and the choice between the two bottom
    // lines.
    void rightsRowColourAndClosing()
    {
        ECGroupBuyPerformanceCell_Cell cell;
        cell.currencySign = "¥";
        auto record = ECGroupBuyPerformanceModel::fromJson(QJsonObject{{"rightsNo", "R1"}, {"rightsAmount", "3"}});
        // Not part of the JSON: it marks the last after-sales record of an order. The cell then
        // hides its ordinary line and shows the closing one.
        record->isEndIndex = true;
        cell.setBaseModel(record);
        QCOMPARE(cell.cellMoneyLabel()->text(), "¥3.00");
        QCOMPARE(cell.cellMoneyLabel()->palette().color(QPalette::WindowText).name().toUpper(), "#8A8A8F");
        // isHidden is asked and not isVisible, because the cell itself is never shown and
        // isVisible would be false for all of its children.
        QVERIFY(cell.sepLine()->isHidden());
        QVERIFY(!cell.sepLastView()->isHidden());
        // isEndIndex is left at its default here, so the ordinary line has to come back. The
        // negative amount also switches the text's colour.
        auto minus = ECGroupBuyPerformanceModel::fromJson(QJsonObject{{"rightsNo", "R2"}, {"rightsAmount", "-0.5"}});
        cell.setBaseModel(minus);
        QCOMPARE(cell.cellMoneyLabel()->text(), "-¥0.50");
        QCOMPARE(cell.cellMoneyLabel()->palette().color(QPalette::WindowText).name().toUpper(), "#FF5050");
        QVERIFY(!cell.sepLine()->isHidden());
        QVERIFY(cell.sepLastView()->isHidden());
    }

    // The order type decides both captions. The indicator needs type 1 and at least one
    // after-sales record, so the settlement row has none in spite of its two records. The amount's
    // right-hand value moves with it: 42 beside the indicator, 15 without.
    void orderRowTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rights");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("timeLabel");
        QTest::addColumn<bool>("indicator");
        QTest::addColumn<int>("moneyRight");
        QTest::newRow("income with after-sales") << 1 << 2 << "订单编号:A1" << "支付时间" << true << 42;
        QTest::newRow("income without") << 1 << 0 << "订单编号:A1" << "支付时间" << false << 15;
        QTest::newRow("settlement") << 2 << 2 << "结算单号:A1" << "结算时间" << false << 15;
    }
    void orderRowTexts()
    {
        QFETCH(int, type);
        QFETCH(int, rights);
        ECGroupBuyPerformanceCell cell;
        // Type and currency sign go in before the record, since the texts are read straight after
        // setBaseModel.
        cell.performanceOrderType = quint64(type);
        cell.currencySign = "¥";
        cell.setBaseModel(gbdrOrder("A1", gbdrStamp(2026, 3, 5), rights));
        QTEST(cell.cellOrderNoLabel()->text(), "number");
        QTEST(cell.cellOrderTimeLabel()->text().section(':', 0, 0), "timeLabel");
        // Without an end, section runs to the last part and keeps the separators between, so the
        // colon inside "12:00" survives. The line above takes only what stands before the first
        // colon.
        QCOMPARE(cell.cellOrderTimeLabel()->text().section(':', 1), QStringLiteral("2026.03.05 12:00"));
        QTEST(!cell.cellShowOpenBtn()->isHidden(), "indicator");
        QTEST(cell.cellMoneyLabelRightCon(), "moneyRight");
    }

    // Titles follow the answer's order and nothing is sorted or merged: March, February, March
    // gives three titles, the last repeating the first.
    void monthTitles_data()
    {
        QTest::addColumn<QStringList>("months"); // one "MM" per order, in the answer's order
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("March, March, February")
            << QStringList{"03", "03", "02"} << QStringList{"M:2026年03月", "O:o1", "O:o2", "M:2026年02月", "O:o3"};
        QTest::newRow("March, February, March")
            << QStringList{"03", "02", "03"}
            << QStringList{"M:2026年03月", "O:o1", "M:2026年02月", "O:o2", "M:2026年03月", "O:o3"};
        // Orders without a pay time have an empty month, and two empty months are equal, so both
        // stand under one empty title.
        QTest::newRow("no time") << QStringList{"", ""} << QStringList{"M:", "O:o1", "O:o2"};
    }
    void monthTitles()
    {
        QFETCH(QStringList, months);
        ECGroupBuyPerformanceListViewModel model;
        QList<ECGroupBuyPerformanceListModelPtr> orders;
        for (int i = 0; i < months.size(); ++i)
            orders << gbdrOrder(QStringLiteral("o%1").arg(i + 1), months.at(i).isEmpty() ? QString() : gbdrStamp(2026, months.at(i).toInt(), 10));
        // modelList takes the titles loaded so far and returns the list to use from now on. It is
        // put back through the reference that monthNodes gives, and the visible rows follow from
        // it.
        model.monthNodes() = model.modelList(orders, model.monthNodes());
        QTEST(gbdrRows(model), "rows");
        // The first order of each title starts open, the others closed.
        QVERIFY(orders.first()->expand);
        // With equal months the second order belongs to the first title and must be closed. With
        // different months it opens a title of its own, so nothing is asked of it here.
        QVERIFY(!orders.at(1)->expand || months.at(1) != months.at(0));
    }

    // An order without its time or number is shown (empty texts, an empty month title); one
    // without its amount is not, which would show a figure the answer does not hold.
    void ledgerAnswersRead_data()
    {
        QTest::addColumn<QJsonObject>("order");
        QTest::addColumn<bool>("readable");
        QTest::newRow("whole") << QJsonObject{{"orderNo", "o1"}, {"orderAmount", 12.5}, {"payTime", "1767225600"}} << true;
        QTest::newRow("no time") << QJsonObject{{"orderNo", "o1"}, {"orderAmount", 12.5}} << true;
        QTest::newRow("no number") << QJsonObject{{"orderAmount", 12.5}, {"payTime", "1767225600"}} << true;
        QTest::newRow("no amount") << QJsonObject{{"orderNo", "o1"}, {"payTime", "1767225600"}} << false;
    }
    void ledgerAnswersRead()
    {
        QFETCH(QJsonObject, order);
        // readable judges a page's whole data object, so the order is wrapped as a page of one;
        // the refused order makes its page refused.
        const QJsonObject data{{"pageList", QJsonArray{order}}, {"totalCount", 1}};
        QTEST(ECGroupBuyPerformanceListViewModel::readable(data), "readable");
    }

    void firstOrderShowsItsAfterSalesAndPagesContinueTheTitle()
    {
        ECGroupBuyPerformanceListViewModel model;
        // Both orders fall in December 2026 and both have after-sales, yet only "a", first under
        // the title, starts open; "b" hides its record "b0".
        model.monthNodes() = model.modelList({gbdrOrder("a", gbdrStamp(2026, 12, 20), 2), gbdrOrder("b", gbdrStamp(2026, 12, 3), 1)},
                                             model.monthNodes());
        QCOMPARE(gbdrRows(model), (QStringList{"M:2026年12月", "O:a", "R:a0", "R:a1", "O:b"}));
        // Rows count from 0: title, order "a", "a0", "a1". Row 3 is therefore the last record of
        // its order and the only one of the two to be marked.
        QVERIFY(model.rightsAt(3)->isEndIndex);
        QVERIFY(!model.rightsAt(2)->isEndIndex);
        // The next page begins in the same month: no new title.
        model.monthNodes() = model.modelList({gbdrOrder("c", gbdrStamp(2026, 12, 1)), gbdrOrder("d", gbdrStamp(2026, 11, 28))},
                                             model.monthNodes());
        // "c" goes under the December title already there, and only "d" brings a new one. The rows
        // of the first page keep their places.
        QCOMPARE(gbdrRows(model), (QStringList{"M:2026年12月", "O:a", "R:a0", "R:a1", "O:b", "O:c", "M:2026年11月", "O:d"}));
        QCOMPARE(model.monthNodes().size(), 2);
    }

    // The next page is the loaded orders divided by ten, rounded up, plus one: 10 gives 1 + 1 = 2,
    // 15 gives 2 + 1 = 3 and 20 gives 2 + 1 = 3. Rounding down would ask for page 2 again after
    // 15.
    void ledgerPagesCountOrders_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("pageIndex");
        QTest::newRow("ten") << 10 << 2;
        QTest::newRow("fifteen") << 15 << 3;
        QTest::newRow("twenty") << 20 << 3;
    }
    void ledgerPagesCountOrders()
    {
        QFETCH(int, loaded);
        ECGroupBuyPerformanceListViewModel model;
        model.performanceOrderType = 2;
        model.loadTotalCount = loaded;
        const QVariantMap more = model.requestParams(false);
        QTEST(more.value("pageIndex").toInt(), "pageIndex");
        QCOMPARE(more.value("type").toInt(), 2);
        QCOMPARE(more.value("source").toInt(), 9);
        // A fresh start asks for page 1 however many orders are loaded.
        QCOMPARE(model.requestParams(true).value("pageIndex").toInt(), 1);
    }

    // Both rankings choose among options of one type but send the choice differently: the
    // customers' as an orderBy entry made of code and sort, the goods' as bizType within
    // queryParameter, taken from the option's type.
    void rankingRequests()
    {
        ECGroupBuyCustomViewModel customers;
        // Nothing chosen yet: no order, an empty query.
        QVariantMap first = customers.requestParams(true);
        QCOMPARE(first.value("pageSize").toInt(), 10);
        QCOMPARE(first.value("pageIndex").toInt(), 1);
        QVERIFY(!first.contains("orderBy"));
        QCOMPARE(first.value("queryParameter").toMap(), QVariantMap());
        auto option = [](const char *name, const char *code, const char *sort, qint64 type) {
            auto o = std::make_shared<ECGroupBuyGoodsSortModel>();
            o->name = name;
            o->code = code;
            o->sort = sort;
            o->type = type;
            return o;
        };
        customers.setLoadTitleList({option("贡献金额", "contributeAmount", "desc", 1), option("分享次数", "shareTimes", "asc", 2)});
        QCOMPARE(customers.sortIndex, 0);
        QCOMPARE(customers.titleList(), (QStringList{"贡献金额", "分享次数"}));
        customers.sortIndex = 1;
        customers.searchStr = QString();
        const QVariantMap chosen = customers.requestParams(true);
        // value(0) of an empty list is an invalid QVariant, so a missing entry fails the
        // comparisons below instead of reading past the end.
        const QVariantMap order = chosen.value("orderBy").toList().value(0).toMap();
        QCOMPARE(order.value("field").toString(), "shareTimes");
        QCOMPARE(order.value("sort").toString(), "asc");
        // With options set, bizName is sent even when the search text is null, as an empty text;
        // the untouched model above sent no such key.
        QCOMPARE(chosen.value("queryParameter").toMap(), (QVariantMap{{"bizName", ""}}));
        customers.sortIndex = 5; // outside the options: no order
        QVERIFY(!customers.requestParams(true).contains("orderBy"));

        ECGroupBuyGoodsViewModel goods;
        QVERIFY(!goods.requestParams(true).value("queryParameter").toMap().contains("bizType"));
        goods.setLoadTitleList({option("销量榜", "", "", 1), option("销售额榜", "", "", 2)});
        goods.sortIndex = 1;
        const QVariantMap goodsQuery = goods.requestParams(true);
        // sortIndex 1 is the second option, and its type 2 is what goes out, not the index.
        QCOMPARE(goodsQuery.value("queryParameter").toMap().value("bizType").toInt(), 2);
        QVERIFY(!goodsQuery.contains("orderBy"));
    }

    void explanationsEscapedButBold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("safe");
        QTest::newRow("bold kept") << "<b>预计奖励</b>：说明" << "<b>预计奖励</b>：说明";
        QTest::newRow("a link escaped") << "<a href='x'>点</a>" << "&lt;a href=&#x27;x&#x27;&gt;点&lt;/a&gt;";
        QTest::newRow("an image escaped") << "<img src=x>" << "&lt;img src=x&gt;";
    }
    void explanationsEscapedButBold()
    {
        QFETCH(QString, text);
        // Texts go in and come out as lists. value(0) gives an empty text should nothing come
        // back.
        const QString safe = ECGroupBuyAwardViewModel::safeExplanations({text}).value(0);
        QVERIFY2(!safe.contains("<a") && !safe.contains("<img"), qPrintable(safe));
        // The bold row is compared letter by letter; the others are held to containing no opened
        // link or image tag.
        if (text.startsWith("<b>"))
            QTEST(safe, "safe");
    }

    // The rights are one text of codes joined by ";". The longer code begins with the one sought,
    // so a plain search within the text would find it; only an entry equal from end to end counts.
    void rightsAreWholeCodes_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("held");
        QTest::newRow("held") << "App#work;zoDud#work.communitystatistics" << true;
        QTest::newRow("longer code") << "App#work;zoDud#work.communitystatistics#x" << false;
        QTest::newRow("none") << "App#work" << false;
    }
    void rightsAreWholeCodes()
    {
        QFETCH(QString, rights);
        QTEST(ECGroupBuyAwardViewModel::holdsRight(rights, "zoDud#work.communitystatistics"), "held");
    }
};

// The class stands in a .cpp, so the code moc generates for Q_OBJECT is included below it; without
// that the program does not link.
QN_TEST_MAIN(tst_ECGroupBuyDataRecords)
#include "tst_ECGroupBuyDataRecords.moc"
