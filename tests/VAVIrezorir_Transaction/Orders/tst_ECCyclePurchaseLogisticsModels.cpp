// What the cycle-purchase package pages decide without widgets: the operations a period's tab
// keeps and the buttons it shows (reversed with the tip, a tap back to its operation), the
// notice above the bar, the rows of the package section by state, the rows handed to a city
// re-send, which package is in trouble and the tab a load opens (the opener's period clamped).

#include "QNTestMain.h"
#include "ECCyclePurchaseLogisticsDetailViewModel.h"
#include "ECCyclePurchaseLogistcsViewModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <ctime>

namespace {
using Row = ECCyclePurchaseLogisticsDetailViewModel::PackageRow;

// Puts the type number in the name, so operation 28 is called "操作28" and a wrong or misplaced
// button title shows at once which operation it came from.
QString cplName(qint64 type)
{
    return QStringLiteral("操作%1").arg(type);
}

// Builds a package the way a server reply would be read, through the JSON mapper, so the key names
// used in the tests have to be ones the mapper knows. The operation list is inserted last and
// replaces any "operationList" already in the fields. Without operations the package carries an
// empty array, not a missing key.
ECOrderBeatchLogisticsOrderModel cplPackage(const QJsonObject &fields, const QList<qint64> &operations = {})
{
    QJsonArray list;
    for (qint64 type : operations)
        list.append(QJsonObject{{"operationType", type}, {"name", cplName(type)}, {"permissionCode", ""}});
    QJsonObject json = fields;
    json.insert("operationList", list);
    return QNModelMapper::map<ECOrderBeatchLogisticsOrderModel>(json);
}

// Reduces operations to their type numbers in the same order, so one list comparison checks both
// which operations were kept and how they are ordered.
QList<qint64> cplTypes(const QList<ECOrderOpListModel> &operations)
{
    QList<qint64> types;
    for (const ECOrderOpListModel &operation : operations)
        types << operation.operationType;
    return types;
}
} // namespace

// Qt Test pairs each slot with the slot of the same name plus "_data" and runs it once per row.
// Renaming one of a pair without the other cuts the test off from its rows. Each run builds its
// own model, so no state passes between rows.
class tst_ECCyclePurchaseLogisticsModels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so the zone is set before any shipping time
    // is formatted.
    void initTestCase()
    {
        // Shipping times are shown in the device's zone: pin it.
        qputenv("TZ", "Asia/Shanghai");
        // Makes the C library read TZ again; changing the variable alone may leave a zone that was
        // already loaded in use.
        tzset();
    }

    // The primary column is an index into the buttons as shown, not into the kept operations. In
    // these rows it is the last button, or -1 when there is none.
    void keptOperationsAndButtons_data()
    {
        QTest::addColumn<QList<qint64>>("offered");
        QTest::addColumn<QList<qint64>>("kept");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("primary");
        QTest::addColumn<QList<qint64>>("tapped"); // the operation each button runs, in button order
        // Type 28 is the tip. With it present the kept list stays 5, 28 but the buttons read 28,
        // 5, so button 1 is the primary one and runs operation 5.
        QTest::newRow("edit then tip: reversed, edit primary")
            << QList<qint64>{5, 28} << QList<qint64>{5, 28} << QStringList{"操作28", "操作5"} << 1
            << QList<qint64>{28, 5};
        QTest::newRow("view logistics dropped") << QList<qint64>{12, 5} << QList<qint64>{5} << QStringList{"操作5"} << 0
                                                << QList<qint64>{5};
        // Types 3 and 12 drop out. Without 28 there is no reversal, so the buttons follow the kept
        // order and the primary one is the last, 27 at index 5.
        QTest::newRow("every kept type, in the server's order")
            << QList<qint64>{3, 5, 9, 11, 12, 21, 22, 27} << QList<qint64>{5, 9, 11, 21, 22, 27}
            << QStringList{"操作5", "操作9", "操作11", "操作21", "操作22", "操作27"} << 5
            << QList<qint64>{5, 9, 11, 21, 22, 27};
        QTest::newRow("rider cancel and tip") << QList<qint64>{11, 27, 28} << QList<qint64>{11, 27, 28}
                                              << QStringList{"操作28", "操作27", "操作11"} << 2
                                              << QList<qint64>{28, 27, 11};
        // No button index equals -1, and with no buttons the per-button checks do not run; the
        // empty lists and the out-of-range lookups are what this row tests.
        QTest::newRow("nothing kept") << QList<qint64>{10, 12, 23} << QList<qint64>{} << QStringList{} << -1
                                      << QList<qint64>{};
    }

    void keptOperationsAndButtons()
    {
        // QFETCH needs exactly the type given to addColumn; a mismatch such as QList<int> for
        // QList<qint64> stops the test at run time.
        QFETCH(QList<qint64>, offered);
        QFETCH(QList<qint64>, kept);
        QFETCH(QStringList, titles);
        QFETCH(int, primary);
        QFETCH(QList<qint64>, tapped);
        ECCyclePurchaseLogisticsDetailViewModel model;
        model.setPackInfo(cplPackage({{"id", "P1"}}, offered));
        QCOMPARE(cplTypes(model.operationList()), kept);
        // The tip flag has to agree with the kept list, since the tip is also what turns the
        // button order round.
        QCOMPARE(model.isHasAddTips(), kept.contains(28));
        const QList<QNGeneralButtonsModel> buttons = model.loadOpBtnsModel();
        QStringList shown;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            shown << buttons.at(i).title;
            QCOMPARE(buttons.at(i).generalButtonType, i == primary ? qint64(1) : qint64(0));
        }
        QCOMPARE(shown, titles);
        QList<qint64> runs;
        // Follows a tap from button to operation. For 5, 28 button 0 maps to index 1 of the kept
        // list, which is operation 28; using the button index directly would run operation 5
        // instead.
        for (qsizetype i = 0; i < buttons.size(); ++i)
            runs << model.operationList().at(model.operationIndexOfButton(i)).operationType;
        QCOMPARE(runs, tapped);
        // One past the last button and -1 both give -1. When nothing is kept the size is 0, so
        // this also covers button 0 of an empty bar.
        QCOMPARE(model.operationIndexOfButton(buttons.size()), qsizetype(-1));
        QCOMPARE(model.operationIndexOfButton(-1), qsizetype(-1));
    }

    // Expected types are 0 for a plain notice, 1 for an error and -1 for none. The same state
    // reads differently by delivery method: 6 is plain for method 1 but an error for method 3, and
    // 2 is an error for method 1 but gives nothing for method 3.
    void notice_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("type");
        QTest::newRow("carrier 6: plain") << 1 << 6 << "面单余额不足" << 0;
        QTest::newRow("carrier 2: error") << 1 << 2 << "下单失败" << 1;
        QTest::newRow("carrier 7: error") << 1 << 7 << "取件失败" << 1;
        // Same method and state as the "下单失败" row, so the empty message alone is what suppresses
        // the notice.
        QTest::newRow("carrier 2 without a message") << 1 << 2 << "" << -1;
        QTest::newRow("carrier 5: none") << 1 << 5 << "骑手已取消" << -1;
        QTest::newRow("city 40: error") << 3 << 40 << "骑手已取消" << 1;
        QTest::newRow("city 5: error") << 4 << 5 << "配送异常" << 1;
        QTest::newRow("city 6: error") << 3 << 6 << "配送异常" << 1;
        // A message is present here, so the missing notice comes from the state and not from an
        // empty text.
        QTest::newRow("city 2: none") << 3 << 2 << "下单失败" << -1;
    }

    void notice()
    {
        QFETCH(int, method);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, type);
        ECCyclePurchaseLogisticsDetailViewModel model;
        model.setPackInfo(cplPackage({{"deliveryMethod", method}, {"logisticsStatus", status}, {"logisticsMessage", message}}));
        QCOMPARE(model.noticeType(), type);
    }

    // Titles and details are parallel lists, one entry per row. The leading empty pair is the
    // goods row, which has neither text.
    void packageRows_data()
    {
        QTest::addColumn<QJsonObject>("package");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("details");
        QTest::addColumn<QString>("status");
        const QString stamp = QStringLiteral("1765929600"); // 2025.12.17 08:00 in Shanghai
        // States 0 and 1 both read as awaiting delivery. Without an expected time the row stays
        // and shows "等待配送" in its place.
        QTest::newRow("awaiting, no expected time")
            << QJsonObject{{"packageStatus", 1}} << QStringList{"", "预定送达时间"} << QStringList{"", "等待配送"}
            << "待配送";
        QTest::newRow("awaiting 0 with a time") << QJsonObject{{"packageStatus", 0}, {"expectDeliveryTime", "2026-12-28"}}
                                               << QStringList{"", "预定送达时间"} << QStringList{"", "2026-12-28"}
                                               << "待配送";
        QTest::newRow("delivered without logistics")
            << QJsonObject{{"packageStatus", 2}, {"deliveryMethod", 2}, {"deliveryTime", stamp}}
            << QStringList{"", "发货时间", "发货方式"} << QStringList{"", "2025.12.17 08:00", "无需物流"} << "已配送";
        QTest::newRow("delivered by the merchant, no remark")
            << QJsonObject{{"packageStatus", 2}, {"deliveryMethod", 4}, {"deliveryTime", stamp}}
            << QStringList{"", "发货时间", "发货备注"} << QStringList{"", "2025.12.17 08:00", "暂无备注"} << "已配送";
        QTest::newRow("delivered by the merchant, a remark")
            << QJsonObject{{"packageStatus", 2}, {"deliveryMethod", 4}, {"deliveryTime", stamp}, {"deliveryRemark", "放门口"}}
            << QStringList{"", "发货时间", "发货备注"} << QStringList{"", "2025.12.17 08:00", "放门口"} << "已配送";
        QTest::newRow("delivered by express")
            << QJsonObject{{"packageStatus", 2}, {"deliveryMethod", 1}, {"deliveryTime", stamp},
                           {"deliveryCompanyName", "韵达快递"}, {"deliveryNo", "YD1200000001"}}
            << QStringList{"", "发货时间", "物流公司", "物流单号"}
            << QStringList{"", "2025.12.17 08:00", "韵达快递", "YD1200000001"} << "已配送";
        // A state outside 0, 1 and 2 gives no rows and an empty status text, not a fallback to one
        // of the known states.
        QTest::newRow("another state: nothing") << QJsonObject{{"packageStatus", 3}} << QStringList{} << QStringList{}
                                                << "";
    }

    void packageRows()
    {
        QFETCH(QJsonObject, package);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, details);
        QFETCH(QString, status);
        package.insert("itemList", QJsonArray{QJsonObject{{"imageUrl", "a"}}, QJsonObject{{"imageUrl", "b"}}});
        ECCyclePurchaseLogisticsDetailViewModel model;
        model.setPackInfo(cplPackage(package));
        // Two items were put into the package for every case, so the goods count below is expected
        // to be 2 even where no rows are shown.
        const QList<Row> rows = model.packageRows();
        QStringList shownTitles, shownDetails;
        for (const Row &row : rows) {
            shownTitles << row.title;
            shownDetails << row.detail;
        }
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownDetails, details);
        // The unknown state has no rows, and first() must not be called on an empty list.
        if (!rows.isEmpty()) {
            QCOMPARE(rows.first().kind, Row::Kind::Goods);
            QCOMPARE(rows.first().height, 80.0);
            // Starts at 1 because the goods row at 0 has its own height of 80.
            for (qsizetype i = 1; i < rows.size(); ++i)
                QCOMPARE(rows.at(i).height, 50.0);
        }
        // Only the express case expects a waybill title. The titles were already compared, so the
        // last row exists here and is that one.
        if (titles.contains("物流单号"))
            QCOMPARE(rows.last().kind, Row::Kind::Waybill);
        QCOMPARE(model.goodsStatusText(), status);
        QCOMPARE(model.goodsCountText(), QStringLiteral("共2件商品"));
    }

    // The company code and the waybill number are both required; each of the last two rows empties
    // one of them.
    void traceNeedsCompanyAndWaybill_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("trace");
        QTest::newRow("both") << "YD" << "YD1200000001" << true;
        QTest::newRow("no waybill number") << "YD" << "" << false;
        QTest::newRow("no company") << "" << "YD1200000001" << false;
    }

    void traceNeedsCompanyAndWaybill()
    {
        QFETCH(QString, code);
        QFETCH(QString, number);
        QFETCH(bool, trace);
        ECCyclePurchaseLogisticsDetailViewModel model;
        model.setPackInfo(cplPackage({{"deliveryCompanyCode", code}, {"deliveryNo", number}}));
        QCOMPARE(model.hasTrace(), trace);
    }

    // The last key and value belong to the receiver row that the test passes in. A missing cycle
    // or period name removes its row, while a missing time does not.
    void cityResendRows_data()
    {
        QTest::addColumn<QString>("cycle");
        QTest::addColumn<QJsonObject>("package");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("all three") << "每周一送" << QJsonObject{{"packageName", "第3期"}, {"expectDeliveryTime", "2026-12-28"}}
                                   << QStringList{"配送周期", "当前期数", "配送时间", "收货人"}
                                   << QStringList{"每周一送", "第3期", "2026-12-28", "张三"};
        // A period without a time reads "等待配送", which is a value.
        QTest::newRow("no cycle name, no period name") << "" << QJsonObject{}
                                                        << QStringList{"配送时间", "收货人"}
                                                        << QStringList{"等待配送", "张三"};
    }

    void cityResendRows()
    {
        QFETCH(QString, cycle);
        QFETCH(QJsonObject, package);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, values);
        ECCyclePurchaseLogisticsDetailViewModel model;
        model.setPackInfo(cplPackage(package));
        // Kept in a shared pointer of its own so that the end of the test can check identity and
        // not just equal text.
        auto receiver = std::make_shared<QNCommonCellModel>();
        receiver->setKey(QStringLiteral("收货人"));
        receiver->value = QStringLiteral("张三");
        const QList<QNCommonCellModelPtr> rows = model.cityResendKeyValues(cycle, {receiver});
        QStringList shownKeys, shownValues;
        for (const QNCommonCellModelPtr &row : rows) {
            shownKeys << row->key();
            shownValues << row->value;
        }
        QCOMPARE(shownKeys, keys);
        QCOMPARE(shownValues, values);
        // Stops before the last row: only the rows the model adds itself must be of type "show"
        // and underlined, while the receiver row is the caller's.
        for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
            QCOMPARE(rows.at(i)->type(), QStringLiteral("show"));
            QVERIFY(rows.at(i)->showUnderLine);
        }
        // Compares addresses: the caller's row has to come through as the same object, placed
        // after the added rows, not as a copy.
        QCOMPARE(rows.last().get(), receiver.get());
    }

    // The delivery method decides which states count as trouble: 5, 6 and 40 for the city methods
    // 3 and 4, 2 and 7 for method 1. State 6 is therefore trouble for method 4 but not for method
    // 2.
    void exceptionState_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("trouble");
        QTest::newRow("city 5") << 3 << 5 << true;
        QTest::newRow("city 6") << 4 << 6 << true;
        QTest::newRow("city 40") << 3 << 40 << true;
        QTest::newRow("city 2") << 3 << 2 << false;
        QTest::newRow("express 2") << 1 << 2 << true;
        QTest::newRow("express 7") << 1 << 7 << true;
        QTest::newRow("express 5") << 1 << 5 << false;
        QTest::newRow("no logistics 6") << 2 << 6 << false;
    }

    // These packages carry no message, so the verdict rests on method and state alone, whereas the
    // notice for method 1 in state 2 disappears without a message.
    void exceptionState()
    {
        QFETCH(int, method);
        QFETCH(int, status);
        QFETCH(bool, trouble);
        QCOMPARE(ECCyclePurchaseLogistcsViewModel::isExceptionPackage(
                     cplPackage({{"deliveryMethod", method}, {"logisticsStatus", status}})),
                 trouble);
    }

    // The current period is a zero-based index, so period number 0 arrives as -1. The last column
    // is the error request as it stands after the call.
    void openingTab_data()
    {
        QTest::addColumn<QList<int>>("statuses"); // express packages by logistics state
        QTest::addColumn<qint64>("current");
        QTest::addColumn<bool>("showError");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("stillAsked");
        QTest::newRow("current period") << QList<int>{1, 1, 1, 1} << qint64(1) << false << 1 << false;
        // Packages 2 and 3 are both in trouble (states 7 and 2); the first of them wins over the
        // current period 0, and the request is cleared.
        QTest::newRow("the first in trouble") << QList<int>{1, 1, 7, 2} << qint64(0) << true << 2 << false;
        // With nobody in trouble the current period opens and the request stays set.
        QTest::newRow("asked, none in trouble: current, still asked") << QList<int>{1, 1} << qint64(1) << true << 1
                                                                       << true;
        QTest::newRow("period number 0 opens the first") << QList<int>{1, 1, 1} << qint64(-1) << false << 0 << false;
        // Index 5 with two packages is clamped to the last tab, 1.
        QTest::newRow("beyond the periods: the last") << QList<int>{1, 1} << qint64(5) << false << 1 << false;
        // An empty list has no tab to clamp to, so the result is -1 and the request is kept.
        QTest::newRow("no packages") << QList<int>{} << qint64(1) << true << -1 << true;
    }

    // The fetched showError is both input and output: the call may clear it. It has to be compared
    // after the call, and must stay a plain variable that can be changed.
    void openingTab()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(qint64, current);
        QFETCH(bool, showError);
        QFETCH(int, tab);
        QFETCH(bool, stillAsked);
        QList<ECOrderBeatchLogisticsOrderModel> packages;
        for (int status : statuses)
            packages << cplPackage({{"deliveryMethod", 1}, {"logisticsStatus", status}});
        QCOMPARE(ECCyclePurchaseLogistcsViewModel::openingTab(packages, current, showError), tab);
        QCOMPARE(showError, stillAsked);
    }

    // The second argument is a zero-based index: 1 selects "第2期" and leaves its neighbours
    // unselected. The titles keep the order they were given in.
    void pickerItems()
    {
        ECCyclePurchaseLogistcsViewModel model;
        const QList<ECFiliterModel> items = model.getFiliterModelWithArray({"第1期", "第2期", "第3期"}, 1);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).title, QStringLiteral("第1期"));
        QCOMPARE(items.at(2).title, QStringLiteral("第3期"));
        QCOMPARE(items.at(0).isSelected, false);
        QCOMPARE(items.at(1).isSelected, true);
        QCOMPARE(items.at(2).isSelected, false);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included at the end, after the class is complete, or its meta-object code would be
// missing at link time.
QN_TEST_MAIN(tst_ECCyclePurchaseLogisticsModels)
#include "tst_ECCyclePurchaseLogisticsModels.moc"
