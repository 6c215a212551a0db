// The order detail's data steps on orders as the server composes them: rows grouped into
// sections by their spacing, operations split into cancel, after-sale and bottom buttons (split
// packages leave some out), the server's action rows gathered into one operations row with
// "更多" past three entries, and the values handed to the receiver edit and the logistics row.

#include "QNTestMain.h"
#include "ECOrderDetailViewModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

// Feeds hand-built rows and server-shaped JSON to ECOrderDetailViewModel and checks what its data
// steps leave behind, without a page or a gateway. Small helpers build the input and reduce
// results to section sizes or row keys, so each table row can state its outcome in a few
// characters. The steps share state on the view model, so order matters: sepOrderOpListModel runs
// before loadOpBtnsModel, opData before sepData, and a cancel operation has to be in place before
// opData looks for it.
QNCommonCellModelPtr odvmRow(qint64 style, double upSpacing, const QString &key = QString(), bool underLine = false)
{
    auto row = std::make_shared<QNCommonCellModel>();
    row->style = style;
    row->upSpacing = upSpacing;
    row->setKey(key);
    row->showUnderLine = underLine;
    return row;
}

QJsonObject odvmOp(qint64 type, const QString &name)
{
    return {{"operationType", type}, {"name", name}};
}

// Section sizes as a compact text, e.g. "2,1".
QString odvmShape(const QList<QNCommonCellSection> &sections)
{
    // An empty section would print as "0", while no sections at all give an empty text, so the two
    // cases stay distinguishable.
    QStringList sizes;
    for (const QNCommonCellSection &section : sections)
        sizes << QString::number(section.size());
    return sizes.join(',');
}

// Lists rows by key so that a removed, moved or added row shows in the comparison. The gathered
// row is recognised by its style and printed as "[ops]", whatever key it carries.
QStringList odvmKeys(const QList<QNCommonCellModelPtr> &rows)
{
    QStringList keys;
    for (const QNCommonCellModelPtr &row : rows)
        keys << (row->style == ECOrderDetailViewModel::OperationsRow ? QStringLiteral("[ops]") : row->key());
    return keys;
}

} // namespace

class tst_ECOrderDetailViewModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsGroupedBySpacing_data()
    {
        QTest::addColumn<QList<double>>("spacings");
        QTest::addColumn<QString>("shape");
        // The first 10 opens a section that the two zeros join, giving 3. The second 10 and its
        // zero give 2, and the 15 stands alone as 1.
        QTest::newRow("each spaced row opens a section") << QList<double>{10, 0, 0, 10, 0, 15} << "3,2,1";
        // The two leading zeros have no spaced row to join, so they form a section of their own
        // before the 10 opens the next.
        QTest::newRow("unspaced rows ahead of the first spaced one are kept") << QList<double>{0, 0, 10, 0} << "2,2";
        QTest::newRow("no spaced row at all: one section") << QList<double>{0, 0, 0} << "3";
        // Only a spacing above zero starts a section, so -5 joins the one opened by 10 just as 0
        // does.
        QTest::newRow("negative spacing opens nothing") << QList<double>{10, -5, 0} << "3";
        QTest::newRow("every row spaced") << QList<double>{1, 1, 1} << "1,1,1";
        QTest::newRow("no rows") << QList<double>{} << "";
    }
    void rowsGroupedBySpacing()
    {
        QFETCH(QList<double>, spacings);
        QFETCH(QString, shape);
        QList<QNCommonCellModelPtr> rows;
        for (double spacing : spacings)
            rows << odvmRow(0, spacing);
        const QList<QNCommonCellSection> sections = ECOrderDetailViewModel::sepdataBySpace(rows);
        QCOMPARE(odvmShape(sections), shape);
        // Every row is shown once, in its order.
        QList<QNCommonCellModelPtr> flat;
        // Flattening the sections must give back the input list. The rows are shared pointers, so
        // this compares identity: the sections have to hold the same row objects, not copies.
        for (const QNCommonCellSection &section : sections)
            flat << section;
        QCOMPARE(flat, rows);
        // The invoice rows are grouped the same way.
        QCOMPARE(odvmShape(ECOrderDetailViewModel::sepInvoicekeyValue(rows)), shape);
    }

    void operationsSplit_data()
    {
        QTest::addColumn<QList<qint64>>("types");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QList<qint64>>("bottom");
        QTest::addColumn<qint64>("cancel");
        QTest::addColumn<bool>("launched");
        // One list serves both of the first two rows, so only the split flag differs between them.
        // With split packages, 11, 9 and 21 drop out of the bar while 3 and 23 stay. The cancel
        // operation 4 is picked out in both cases and never appears among the bottom buttons.
        const QList<qint64> mixed{3, 11, 9, 2, 25, 8, 12, 13, 4, 23, 77, 21};
        QTest::newRow("one package") << mixed << false << QList<qint64>{3, 11, 9, 23, 21} << qint64(4) << true;
        QTest::newRow("split packages") << mixed << true << QList<qint64>{3, 23} << qint64(4) << true;
        // The split flag is on, yet the whole list comes through, so none of these types depends
        // on it.
        QTest::newRow("every bottom kind") << QList<qint64>{1, 3, 5, 6, 7, 14, 15, 18, 23, 26, 29} << true
                                           << QList<qint64>{1, 3, 5, 6, 7, 14, 15, 18, 23, 26, 29} << qint64(0) << false;
        // The types are all left out of the bar, and a cancel value of 0 means that no cancel
        // operation was found.
        QTest::newRow("nothing for the bar") << QList<qint64>{8, 12, 13, 1001} << false << QList<qint64>{} << qint64(0)
                                             << false;
    }
    void operationsSplit()
    {
        QFETCH(QList<qint64>, types);
        QFETCH(bool, split);
        QFETCH(QList<qint64>, bottom);
        QFETCH(qint64, cancel);
        QFETCH(bool, launched);
        QJsonArray ops;
        for (qint64 type : types)
            ops.append(odvmOp(type, QStringLiteral("op%1").arg(type)));
        ECOrderDetailViewModel vm;
        vm.orderDetail = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(
            QJsonObject{{"operationList", ops}, {"deliveryDetail", QJsonObject{{"isSplitPackage", split}}}}));
        // Fills the bottom list and the optional cancel and after-sale operations from the mapped
        // order. The buttons below are built after it and checked against the same expected list.
        vm.sepOrderOpListModel();
        QList<qint64> shown;
        for (const ECOrderOpListModel &op : vm.buttomOpListModelArray)
            shown << op.operationType;
        QCOMPARE(shown, bottom);
        QCOMPARE(vm.cancelOrderOpListModel ? vm.cancelOrderOpListModel->operationType : 0, cancel);
        QCOMPARE(vm.launchedRightOpListModel.has_value(), launched);
        // Buttons keep the order; only the last is the filled one.
        const QList<QNGeneralButtonsModel> buttons = vm.loadOpBtnsModel();
        QCOMPARE(buttons.size(), bottom.size());
        // For the bottom list 3, 11, 9, 23, 21 the button at index 4, "op21", has type 1 and the
        // four before it have type 0. With an empty list the loop does not run.
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons.at(i).title, QStringLiteral("op%1").arg(bottom.at(i)));
            QCOMPARE(buttons.at(i).generalButtonType, i == buttons.size() - 1 ? 1 : 0);
        }
    }

    // The server's action rows become one operations row in the first one's place.
    void operationsRowGathered_data()
    {
        QTest::addColumn<QList<qint64>>("styles");
        QTest::addColumn<bool>("hasCancel");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("more");
        // Rows are keyed by index, so the action styles here sit at r1, r3, r4 and r5. With a
        // cancel operation all four are gathered: the merged row takes the place of r1, the first
        // three become entries, and r5 moves behind "更多".
        const QList<qint64> four{0, -13, 0, -17, -14, -2, 0};
        QTest::newRow("four entries: three and 更多")
            << four << true << QStringList{"r0", "[ops]", "r2", "r6"} << QStringList{"r1", "r3", "r4", "更多"}
            << QStringList{"r5"};
        // Without the operation, the -2 row r5 stays an ordinary row. That leaves exactly three
        // entries, which fit without "更多".
        QTest::newRow("cancel row without a cancel operation stays")
            << four << false << QStringList{"r0", "[ops]", "r2", "r5", "r6"} << QStringList{"r1", "r3", "r4"}
            << QStringList{};
        // r0 and r2 share the style -4. Only the later one, r2, is dropped, and r3 becomes the
        // single entry of the gathered row.
        QTest::newRow("last removable row goes, the first stays")
            << QList<qint64>{-4, 0, -4, -21} << false << QStringList{"r0", "r1", "[ops]"} << QStringList{"r3"}
            << QStringList{};
        // The view model has no after-sale operation here, so the -15 row stays where it is and no
        // gathered row is created.
        QTest::newRow("after-sale entry needs its operation")
            << QList<qint64>{-15, 0} << false << QStringList{"r0", "r1"} << QStringList{} << QStringList{};
        QTest::newRow("no action rows") << QList<qint64>{0, 1, 2} << false << QStringList{"r0", "r1", "r2"}
                                        << QStringList{} << QStringList{};
    }
    void operationsRowGathered()
    {
        QFETCH(QList<qint64>, styles);
        QFETCH(bool, hasCancel);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, more);
        ECOrderDetailViewModel vm;
        vm.orderDetail = std::make_shared<ECOrderModel>();
        for (qsizetype i = 0; i < styles.size(); ++i)
            vm.orderDetail->editDetail().keyValues << odvmRow(styles.at(i), 0, QStringLiteral("r%1").arg(i));
        // Type 4 is the cancel operation, as in the split test. It is set directly because
        // sepOrderOpListModel is not called here.
        if (hasCancel) {
            ECOrderOpListModel cancel;
            cancel.operationType = 4;
            vm.cancelOrderOpListModel = cancel;
        }
        // Changes the order's own row list as well as filling the entry lists, so both are
        // checked.
        vm.opData();
        QCOMPARE(odvmKeys(vm.orderDetail->keyValues()), rows);
        QCOMPARE(odvmKeys(vm.opCommonModes), entries);
        // The overflow list is compared only where a row expects one, and the last entry must then
        // carry the MoreEntry style as well as its key.
        if (!more.isEmpty()) {
            QCOMPARE(odvmKeys(vm.opCommonMoreModes), more);
            QCOMPARE(vm.opCommonModes.last()->style, qint64(ECOrderDetailViewModel::MoreEntry));
        }
    }

    // The merged row keeps the first entry's place and underline, not its spacing.
    void operationsRowKeepsFirstUnderlineNotSpacing()
    {
        ECOrderDetailViewModel vm;
        vm.orderDetail = std::make_shared<ECOrderModel>();
        vm.orderDetail->setKeyValues({odvmRow(0, 10, "a"), odvmRow(-13, 20, "copy", true), odvmRow(-17, 0, "print")});
        // The rows must be gathered before they are cut into sections. The merged row has spacing
        // 0, so it joins "a" in one section of 2. Had it kept the 20 of "copy", it would have
        // opened a second section and the shape would be "1,1".
        vm.opData();
        vm.sepData();
        QCOMPARE(odvmShape(vm.sepArray), QStringLiteral("2"));
        const QNCommonCellModelPtr merged = vm.sepArray.at(0).at(1);
        QCOMPARE(merged->style, qint64(ECOrderDetailViewModel::OperationsRow));
        QVERIFY(merged->showUnderLine);
        QCOMPARE(merged->upSpacing, 0.0);
    }

    void receiverValuesByDeliveryKind_data()
    {
        QTest::addColumn<QJsonObject>("delivery");
        QTest::addColumn<QVariantMap>("expected");
        const QJsonArray crossBorderLines{QJsonObject{{"goodsType", 1}}};
        const QJsonObject person{{"receiverName", "张三"}, {"receiverMobile", "13800000006"},
                                 {"idCardNo", "330106199001011234"}, {"receiverZip", "310000"}};
        QJsonObject express = person;
        // The photos arrive nested under idCardExtraInfo but are expected as flat frontImg and
        // behindImg values.
        express.insert("idCardExtraInfo", QJsonObject{{"frontImg", "f.png"}, {"behindImg", "b.png"}});
        // orderNo is not part of the delivery JSON; it comes from the view model's own field, set
        // to N1 in the test.
        QVariantMap base{{"receiverName", "张三"}, {"receiverMobile", "13800000006"}, {"idCardNo", "330106199001011234"},
                         {"receiverZip", "310000"}, {"orderNo", "N1"}};
        QVariantMap expressValues = base;
        expressValues.insert({{"isHaiTao", true}, {"frontImg", "f.png"}, {"behindImg", "b.png"}});
        QTest::newRow("express") << QJsonObject{{"deliveryType", 1}, {"logisticsDeliveryDetail", express}} << expressValues;
        // The order's region, address and region codes are not among the values.
        QJsonObject placed = express;
        placed.insert("receiverProvince", "浙江省");
        placed.insert("receiverCity", "杭州市");
        placed.insert("receiverArea", "西湖区");
        placed.insert("receiverCounty", "文新街道");
        placed.insert("receiverAddress", "浙江省杭州市西湖区文新街道文三路 100 号");
        placed.insert("receiverExt", QJsonObject{{"provinceCode", "330000"}, {"cityCode", "330100"},
                                                 {"areaCode", "330106"}, {"countyCode", "330106012"}});
        QTest::newRow("express with its region") << QJsonObject{{"deliveryType", 1}, {"logisticsDeliveryDetail", placed}}
                                                 << expressValues;
        QJsonObject placedCity = person;
        placedCity.insert("receiverProvince", "浙江省");
        placedCity.insert("receiverAddress", "文三路 100 号");
        placedCity.insert("receiverExt", QJsonObject{{"provinceCode", "330000"}});
        QVariantMap cityValues = base;
        // The photo keys remain present with empty text, because the test compares the set of keys
        // as well as the values.
        cityValues.insert({{"isHaiTao", false}, {"frontImg", ""}, {"behindImg", ""}});
        QTest::newRow("city delivery: no photos, never cross-border")
            << QJsonObject{{"deliveryType", 2}, {"cityDeliveryDetail", person}} << cityValues;
        QTest::newRow("city delivery with its region")
            << QJsonObject{{"deliveryType", 2}, {"cityDeliveryDetail", placedCity}} << cityValues;
        // The person's details are supplied under logisticsDeliveryDetail but must be ignored for
        // delivery type 3. Only the order number is filled.
        QTest::newRow("self-pickup keeps the defaults")
            << QJsonObject{{"deliveryType", 3}, {"logisticsDeliveryDetail", person}}
            << QVariantMap{{"isHaiTao", false}, {"receiverName", ""}, {"receiverMobile", ""}, {"idCardNo", ""},
                           {"receiverZip", ""}, {"orderNo", "N1"}, {"frontImg", ""}, {"behindImg", ""}};
    }
    void receiverValuesByDeliveryKind()
    {
        QFETCH(QJsonObject, delivery);
        QFETCH(QVariantMap, expected);
        ECOrderDetailViewModel vm;
        vm.orderNo = QStringLiteral("N1");
        // Every row gets the same item with goodsType 1, so the delivery type alone decides
        // isHaiTao: true for type 1, false for types 2 and 3.
        vm.orderDetail = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(
            QJsonObject{{"deliveryDetail", delivery}, {"itemList", QJsonArray{QJsonObject{{"goodsType", 1}}}}}));
        const QVariantMap values = vm.orderEditReceiveInfokeyValue();
        // QVariantMap returns its keys sorted, so this demands exactly the same set of keys,
        // whatever order they were inserted in. An extra region or address value would fail here.
        QCOMPARE(values.keys(), expected.keys());
        // Values are compared as text, so a bool and its text form count as equal, as do a null
        // and an empty string.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(values.value(it.key()).toString(), it.value().toString());
    }

    void logisticsNumberByDeliveryKind_data()
    {
        QTest::addColumn<QJsonObject>("delivery");
        QTest::addColumn<QString>("number");
        // Two packages are given, and the number comes from the first in the list, SF1.
        QTest::newRow("express: first package") << QJsonObject{{"deliveryType", 1},
                                                               {"logisticsDeliveryDetail", QJsonObject{{"logisticsOrderList", QJsonArray{QJsonObject{{"deliveryNo", "SF1"}}, QJsonObject{{"deliveryNo", "SF2"}}}}}}}
                                                << "SF1";
        // City delivery has a single logisticsOrder object rather than a list, so the number is
        // read from another place.
        QTest::newRow("city delivery") << QJsonObject{{"deliveryType", 2},
                                                      {"cityDeliveryDetail", QJsonObject{{"logisticsOrder", QJsonObject{{"deliveryNo", "C9"}}}}}}
                                       << "C9";
        QTest::newRow("no packages") << QJsonObject{{"deliveryType", 1}} << "";
    }
    void logisticsNumberByDeliveryKind()
    {
        QFETCH(QJsonObject, delivery);
        QFETCH(QString, number);
        ECOrderDetailViewModel vm;
        vm.orderDetail = std::make_shared<ECOrderModel>(QNModelMapper::map<ECOrderModel>(QJsonObject{{"deliveryDetail", delivery}}));
        QCOMPARE(vm.deliveryNo(), number);
        // QCOMPARE treats a null and an empty string as equal, so the "no packages" row needs this
        // separate check that the result is empty but not null.
        QVERIFY(!vm.deliveryNo().isNull());
    }
};

QN_TEST_MAIN(tst_ECOrderDetailViewModel)
#include "tst_ECOrderDetailViewModel.moc"
