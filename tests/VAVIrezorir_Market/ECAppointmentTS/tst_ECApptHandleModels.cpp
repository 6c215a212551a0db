// The appointment handling records and view models without a screen: the detail's grouping of
// the server's key/value rows and its sections per status, the consume text, the linked-order
// status names, and the amounts of a visit taken to the cent (typed texts and summed orders).

#include "QNTestMain.h"
#include "QNMoney.h"
#include "ECApptOrderDetailModel.h"
#include "ECApptOrderDetailViewModel.h"
#include "ECAsstOrderListDataInfo.h"
#include "ECAsstOrderListViewModel.h"
#include "ECCurrencySetting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Rows written "key:upSpacing".
QJsonArray hmRows(const QStringList &rows)
{
    QJsonArray array;
    for (const QString &row : rows)
        array.append(QJsonObject{{"key", row.section(':', 0, 0)},
                                 {"value", "v"},
                                 {"upSpacing", row.section(':', 1, 1).toDouble()}});
    return array;
}

// Groups written as their keys joined by ",".
QStringList hmGroupKeys(const QList<QNCommonCellSection> &groups)
{
    // Flattened to strings so that one list comparison covers both the group boundaries and the
    // order inside them: {c, d} and {f} read as "c,d", "f".
    QStringList keys;
    for (const QNCommonCellSection &group : groups) {
        QStringList row;
        for (const QNCommonCellModelPtr &each : group)
            row << each->key();
        // An empty group still adds an entry, an empty string, so it can't pass for having no
        // group.
        keys << row.join(',');
    }
    return keys;
}

// Builds the server's detail answer. `amount` fills consumeAmount alone; it isn't derived from the
// linked orders, which are 10.5 apiece however many are asked for.
QJsonObject hmDetail(int status, int consumeType, double amount, int orders, const QStringList &rows)
{
    QJsonArray related;
    // Numbers run upward from 2026121900000101. They don't fit 32 bits, hence the LL, but stay
    // below 2^53, so even a JSON double holds them exactly.
    for (int i = 0; i < orders; ++i)
        related.append(QJsonObject{{"orderNo", 2026121900000101LL + i}, {"orderAmount", 10.5}, {"createTime", "1"}});
    return QJsonObject{{"id", 880001}, {"status", status}, {"statusName", "s"}, {"consumeType", consumeType},
                       {"consumeAmount", amount}, {"keyValues", hmRows(rows)}, {"relatedOrderList", related}};
}
} // namespace

// Data-driven tests: Qt Test pairs a slot with the slot of the same name ending in _data and runs
// it once per row, so renaming one of a pair means renaming both.
class tst_ECApptHandleModels : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and data row. The setting is a process-wide singleton, so
    // setting it here keeps a row from depending on what ran earlier.
    void init() { ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥")); }

    void keyValuesGroupAtPositiveSpacing_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("rows before the first spacing are left out")
            << QStringList{"a:0", "b:0", "c:10", "d:0"} << QStringList{"c,d"};
        QTest::newRow("each positive spacing opens a group")
            << QStringList{"a:15", "b:0", "c:10", "d:0", "e:0", "f:1"} << QStringList{"a,b", "c,d,e", "f"};
        QTest::newRow("a fraction above 0 counts") << QStringList{"a:0.5", "b:0"} << QStringList{"a,b"};
        // a:-5 opens no group and has none to join, so it is dropped; b:10 opens one; c:-1 doesn't
        // open another and joins b.
        QTest::newRow("negative spacing opens nothing") << QStringList{"a:-5", "b:10", "c:-1"} << QStringList{"b,c"};
        QTest::newRow("no spacing at all shows nothing") << QStringList{"a:0", "b:0"} << QStringList{};
        QTest::newRow("no rows") << QStringList{} << QStringList{};
    }
    void keyValuesGroupAtPositiveSpacing()
    {
        QFETCH(QStringList, rows);
        // Goes through the JSON parser instead of building rows by hand, so reading upSpacing is
        // covered along with the grouping.
        const auto model = ECApptOrderDetailModel::modelWithJson(hmDetail(1, 0, 0, 0, rows));
        QTEST(hmGroupKeys(ECApptOrderDetailViewModel::splitKeyValues(model->keyValues)), "groups");
    }

    // The status section, the consume section only for a visit that came (its row and one per
    // linked order), then one section per group.
    void sectionsFollowTheStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("orders");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<double>>("heights"); // the first row of each section
        // The trailing 2, 1 in these rows comes from the fixed key/values of the test: a:0 is
        // dropped, b:15 and c:0 form one group, d:10 another. A height of -1 is not checked.
        QTest::newRow("waiting") << 0 << 0 << QList<int>{1, 2, 1} << QList<double>{50, -1, -1};
        QTest::newRow("did not come") << 1 << 0 << QList<int>{1, 2, 1} << QList<double>{50, -1, -1};
        // The 4 is the consume row plus three orders.
        QTest::newRow("came, three orders") << 2 << 3 << QList<int>{1, 4, 2, 1} << QList<double>{50, 50, 50, 50};
        // With nothing linked the consume section stays, reduced to its own row.
        QTest::newRow("came, nothing linked") << 2 << 0 << QList<int>{1, 1, 2, 1} << QList<double>{50, 50, 50, 50};
        QTest::newRow("cancelled") << 3 << 0 << QList<int>{1, 2, 1} << QList<double>{50, -1, -1};
        // Two orders are supplied, yet no consume section appears: the status decides, not the
        // presence of orders.
        QTest::newRow("unknown status reads as did not come") << 7 << 2 << QList<int>{1, 2, 1} << QList<double>{50, -1, -1};
    }
    void sectionsFollowTheStatus()
    {
        QFETCH(int, status);
        QFETCH(int, orders);
        QFETCH(QList<int>, rows);
        QFETCH(QList<double>, heights);
        ECApptOrderDetailViewModel viewModel;
        viewModel.detailModel = ECApptOrderDetailModel::modelWithJson(hmDetail(status, 2, 0, orders, {"a:0", "b:15", "c:0", "d:10"}));
        // The model has to be in place before this call, and the counts and heights are read after
        // it.
        viewModel.groupDetailListData();
        // A mismatch ends the test here, so the loop never asks for a section that doesn't exist.
        // The cast is there because QCOMPARE wants both sides of the same type.
        QCOMPARE(viewModel.sectionCount(), int(rows.size()));
        for (int section = 0; section < rows.size(); ++section) {
            QCOMPARE(viewModel.cellCount(section), rows.at(section));
            if (heights.at(section) > 0)
                QCOMPARE(viewModel.cellHeight({section, 0}), heights.at(section));
        }
        if (status == 2 && orders > 0) {
            // Starts at 1 because row 0 of section 1 is the consume row, 50 high; the linked
            // orders below it are 40.
            for (int row = 1; row <= orders; ++row)
                QCOMPARE(viewModel.cellHeight({1, row}), 40.0);
        }
        QCOMPARE(viewModel.isShowConsumeList(), status == 2);
    }

    void consumeText_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("consumeType");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("came without spending") << 2 << 1 << 0.0 << QStringLiteral("未消费");
        QTest::newRow("came and spent") << 2 << 3 << 12.5 << QStringLiteral("￥12.50");
        // 0.125 is exact in binary, so it is a true tie and goes to the even digit, 0.12. Rounding
        // half up would give 0.13.
        QTest::newRow("spent, printf rounding") << 2 << 3 << 0.125 << QStringLiteral("￥0.12");
        // An amount is present but no text results: consumeType 2 shows its orders instead.
        QTest::newRow("came and placed orders") << 2 << 2 << 30.5 << QString();
        // The same type and amount as the ￥12.50 row; only the status differs, and it wins.
        QTest::newRow("did not come") << 1 << 3 << 12.5 << QString();
        QTest::newRow("waiting") << 0 << 1 << 0.0 << QString();
    }
    void consumeText()
    {
        QFETCH(int, status);
        QFETCH(int, consumeType);
        QFETCH(double, amount);
        const auto model = ECApptOrderDetailModel::modelWithJson(hmDetail(status, consumeType, amount, 0, {}));
        QTEST(model->consumeText(QStringLiteral("￥")), "text");
    }

    void malformedDetailKeepsDefaults()
    {
        // An array where an object belongs must still yield a model, since the result is
        // dereferenced straight away.
        const auto fromArray = ECApptOrderDetailModel::modelWithJson(QJsonArray{1, 2});
        QCOMPARE(fromArray->status, 0);
        QVERIFY(fromArray->keyValues.isEmpty());
        // Wrong types are handled field by field: the digits in "880001" are read as a number, "x"
        // falls back to 0, a string in place of a list gives an empty list, and the stray 3 among
        // the orders is skipped while the object after it is kept.
        const auto wrong = ECApptOrderDetailModel::modelWithJson(
            QJsonObject{{"id", "880001"}, {"status", "x"}, {"keyValues", "rows"}, {"relatedOrderList", QJsonArray{3, QJsonObject{{"orderNo", "2026121900000101"}}}}});
        QCOMPARE(wrong->apptId, 880001);
        QCOMPARE(wrong->status, 0);
        QVERIFY(wrong->keyValues.isEmpty());
        QCOMPARE(wrong->relatedOrderList.size(), 1);
        QCOMPARE(wrong->relatedOrderList.first()->orderNo, 2026121900000101LL);
    }

    void orderStatusNames_data()
    {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("name");
        // The position in this list is the status code, from 0 to 9, so the order matters.
        const QStringList names{"未支付", "部分支付", "已支付", "可发货", "部分发货", "已发货", "部分确认发货", "确认收货", "完成", "取消"};
        for (int code = 0; code < names.size(); ++code)
            QTest::addRow("%d", code) << qint64(code) << names.at(code);
        // The first code past the list; like a negative one, it gives an empty name.
        QTest::newRow("10 is unknown") << qint64(10) << QString();
        QTest::newRow("negative") << qint64(-1) << QString();
    }
    void orderStatusNames()
    {
        QFETCH(qint64, code);
        ECAsstOrderListDataInfo order;
        order.orderStatus = code;
        QTEST(order.orderStatusName(), "name");
    }

    void typedAmountInCents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1: refused
        QTest::newRow("whole") << "12" << qint64(1200);
        QTest::newRow("one decimal") << "12.5" << qint64(1250);
        QTest::newRow("two decimals") << "12.34" << qint64(1234);
        // A trailing point is accepted after a digit, while a point alone is refused below.
        QTest::newRow("point last") << "0." << qint64(0);
        QTest::newRow("leading zeros") << "007.10" << qint64(710);
        // 99999999900 cents exceeds 32 bits, so the amount needs a 64-bit integer.
        QTest::newRow("largest accepted") << "999999999" << qint64(99999999900);
        // A third decimal refuses the text; it is not rounded to 12.35 or cut to 12.34.
        QTest::newRow("three decimals") << "12.345" << qint64(-1);
        QTest::newRow("two points") << "1.2.3" << qint64(-1);
        QTest::newRow("letters") << "12a" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("only a point") << "." << qint64(-1);
    }
    void typedAmountInCents()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        const std::optional<QNMoney> read = QNMoney::fromText(text);
        // A refused text comes back as an empty optional and is mapped to -1, which no accepted
        // row expects.
        QCOMPARE(read ? read->cents() : qint64(-1), cents);
    }

    // The orders' amounts are summed to the cent and sent as that amount; the numbers go in the
    // order picked. The reservation is left out while unset.
    void linkedOrdersParams_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<double>("sent");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("10.5 and 20") << QList<double>{10.5, 20} << 30.5 << QByteArray("30.5");
        // Added as doubles these give 0.30000000000000004; as cents, 10 + 20 = 30, which is sent
        // as 0.3.
        QTest::newRow("0.1 and 0.2 are 0.3") << QList<double>{0.1, 0.2} << 0.3 << QByteArray("0.3");
        QTest::newRow("three") << QList<double>{99.9, 128, 45.25} << 273.15 << QByteArray("273.15");
    }
    void linkedOrdersParams()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(double, sent);
        QFETCH(QByteArray, json);
        ECAsstOrderListViewModel viewModel;
        QList<ECAsstOrderListDataInfoPtr> picked;
        QVariantList numbers;
        for (int i = 0; i < amounts.size(); ++i) {
            auto order = std::make_shared<ECAsstOrderListDataInfo>();
            // Numbers descend (125, 122, 119 at the end), so sorting them upward anywhere would
            // break the comparison with the picked order.
            order->orderNo = 2026121900000125LL - 3 * i;
            order->orderAmount = amounts.at(i);
            picked.append(order);
            numbers.append(order->orderNo);
        }
        // First call with reserveOrderId untouched, to see the key absent; the second call, below,
        // reuses the same view model and orders with it set.
        QVariantMap params = viewModel.dealParams(picked);
        QVERIFY(!params.contains("reserveOrderId"));
        QCOMPARE(params.value("status").toInt(), 2);
        QCOMPARE(params.value("consumeType").toInt(), 2);
        QCOMPARE(params.value("orderNoList").toList(), numbers);
        QCOMPARE(params.value("consumeAmount").toDouble(), sent);
        // QCOMPARE on doubles is approximate and would accept 0.30000000000000004 for 0.3.
        // Comparing the serialized bytes catches it, because the stray digits would show in the
        // text.
        const QByteArray body = QJsonDocument(QJsonObject{{"a", params.value("consumeAmount").toDouble()}}).toJson(QJsonDocument::Compact);
        QCOMPARE(body, QByteArray("{\"a\":") + json + "}");
        viewModel.reserveOrderId = 880004;
        params = viewModel.dealParams(picked);
        QCOMPARE(params.value("reserveOrderId").toLongLong(), 880004);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QN_TEST_MAIN(tst_ECApptHandleModels)
#include "tst_ECApptHandleModels.moc"
