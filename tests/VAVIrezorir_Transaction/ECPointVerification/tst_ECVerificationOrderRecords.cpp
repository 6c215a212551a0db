// The self-pickup records and the pickup customer's list logic without the network: what a
// pickup customer's order and a verification record derive from the server's JSON, how the
// information rows group into sections, how the awaiting-verification rows are arranged and
// selected, what the confirmation asks for which selection, what removing handled orders
// leaves, and the closed stock-up hint per signed-in user.

#include "QNTestMain.h"
#include "ECPVerificationCheckModel.h"
#include "ECPVerificationCheckViewModel.h"
#include "ECVerificationOrderListModel.h"
#include "ECVerificationOrderListViewModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fills the instance through its static meta object, so the derived fields that the tests read
// come out of the JSON mapping and not from setters. Returns a shared pointer because the view
// models hold their rows as shared base pointers.
ECVerificationOrderListModelPtr evrOrder(const QJsonObject &json)
{
    auto order = std::make_shared<ECVerificationOrderListModel>();
    QNModelMapper::mapInto(order.get(), ECVerificationOrderListModel::staticMetaObject, json);
    return order;
}

// "A:X" is order A carrying pickup code X; "A:X:r" has a line under after-sale, "A:X:re" one
// whose after-sale may be cancelled.
QList<QNBaseModelPtr> evrOrders(const QStringList &specs)
{
    // Two-part specs work because QStringList::value() gives an empty string for a missing index,
    // so "A:X" simply has no flags. "A:X:re" becomes order A with code X, one line with id "LA"
    // and rightsStatus 1, and enableHandle true. The two flags are independent: "A:X:e" has
    // nothing under after-sale but may still be handled.
    QList<QNBaseModelPtr> rows;
    for (const QString &spec : specs) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        const QString flags = parts.value(2);
        QJsonObject json{{"orderNo", parts.value(0)}, {"selfPickupCode", parts.value(1)},
                         {"itemList", QJsonArray{QJsonObject{{"id", "L" + parts.value(0)},
                                                             {"rightsStatus", flags.contains('r') ? 1 : 0}}}},
                         {"enableHandle", flags.contains('e')}};
        rows.append(evrOrder(json));
    }
    return rows;
}

// Rows as text: an order by its number, a separator as "|count"; selected orders end in "*".
QStringList evrShown(const ECVerificationOrderListViewModel &model)
{
    QStringList shown;
    for (const QNBaseModelPtr &row : model.dataList()) {
        // This check has to come before the cast below: static_pointer_cast does no runtime check,
        // and separators and orders share one list of base pointers.
        if (model.checkObjIsKindOfAptCellModel(row)) {
            shown << QStringLiteral("|%1").arg(std::static_pointer_cast<ECVerificationOrderListAdaptCellModel>(row)->count);
            continue;
        }
        const auto order = std::static_pointer_cast<ECVerificationOrderListModel>(row);
        // Selection is kept twice, as a flag on the order and as membership in the view model's
        // set. Both must change together. On a mismatch the function returns a single line naming
        // the order, so the comparison in the calling test fails with a readable reason instead of
        // passing on the flag alone.
        const bool inSet = model.selectedSet().contains(order);
        if (inSet != order->isSelected)
            return {QStringLiteral("flag and set disagree at %1").arg(order->orderNo)};
        shown << order->orderNo + (order->isSelected ? QStringLiteral("*") : QString());
    }
    return shown;
}

// A view model holding the arranged, default-selected rows of one load.
std::unique_ptr<ECVerificationOrderListViewModel> evrLoaded(quint64 type, const QString &code, bool phone,
                                                            const QStringList &specs)
{
    // The order of calls matters. Type, code and the phone flag decide how the rows are arranged,
    // so they are set first. The default selection takes no arguments and works on what the model
    // holds, so it runs after setDataList().
    auto model = std::make_unique<ECVerificationOrderListViewModel>();
    model->verificationType = type;
    model->code = code;
    model->searchPhone = phone;
    model->setDataList(model->handleVerificationCheckListModel(evrOrders(specs)));
    model->handleDefaultSelected();
    return model;
}

QJsonArray evrRows(const QList<double> &spacings)
{
    // Keys are numbered from one, so spacings {0, 10} give "row1" with upSpacing 0 and "row2" with
    // upSpacing 10. The expected sections can then be written as key names.
    QJsonArray rows;
    for (qsizetype i = 0; i < spacings.size(); ++i)
        rows.append(QJsonObject{{"key", QStringLiteral("row%1").arg(i + 1)}, {"upSpacing", spacings.at(i)}});
    return rows;
}

} // namespace

using EvrSections = QList<QStringList>;

// Most cases are table driven: Qt Test calls the slot ending in "_data" first, then runs the slot
// of the same name once per row, where QFETCH reads the columns by name and type. A column's name
// and type must therefore match in both slots. The temporary directory lives as long as the test
// object and holds the defaults file that the hint test writes to and reopens.
class tst_ECVerificationOrderRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this slot before the first test function, so the defaults written later go to
    // the temporary file and not to the user's real settings.
    void initTestCase() { QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini")); }

    // Of the rightsStatus values used here only 1 counts as after-sale; 0 and 2 do not. One line
    // with 1 is enough, wherever it stands in the list.
    void orderDerivedFields_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("hasRight");
        QTest::addColumn<QStringList>("itemIds");
        QTest::addColumn<int>("lines");
        QTest::newRow("after-sale among other states")
            << QJsonObject{{"itemList", QJsonArray{QJsonObject{{"id", "1"}, {"rightsStatus", 0}},
                                                   QJsonObject{{"id", "2"}, {"rightsStatus", 2}},
                                                   QJsonObject{{"id", "3"}, {"rightsStatus", 1}}}}}
            << true << QStringList{"1", "2", "3"} << 3;
        // The second id is a JSON number and is still expected as the text "2", so the id list
        // holds strings whichever type the server sends.
        QTest::newRow("no line in after-sale")
            << QJsonObject{{"itemList", QJsonArray{QJsonObject{{"id", "1"}, {"rightsStatus", 0}},
                                                   QJsonObject{{"id", 2}, {"rightsStatus", 2}}}}}
            << false << QStringList{"1", "2"} << 2;
        // A null id and a missing id are both left out of the id list, while their lines stay in
        // the goods list: four lines, two ids. The two lists therefore can't be matched by index.
        QTest::newRow("lines without id are skipped")
            << QJsonObject{{"itemList", QJsonArray{QJsonObject{{"id", "A"}}, QJsonObject{{"id", QJsonValue()}},
                                                   QJsonObject{{"skuName", "x"}}, QJsonObject{{"id", "C"}}}}}
            << false << QStringList{"A", "C"} << 4;
        QTest::newRow("no lines") << QJsonObject{{"itemList", QJsonArray{}}} << false << QStringList() << 0;
        QTest::newRow("second key when the first is absent")
            << QJsonObject{{"selfPickupGoodsList", QJsonArray{QJsonObject{{"id", "9"}, {"rightsStatus", 1}}}}}
            << true << QStringList{"9"} << 1;
        // The two keys are alternatives and are not merged. Line "9" is under after-sale, but it
        // belongs to the ignored key, so hasRight stays false and only id "1" is listed.
        QTest::newRow("first key wins")
            << QJsonObject{{"itemList", QJsonArray{QJsonObject{{"id", "1"}}}},
                           {"selfPickupGoodsList", QJsonArray{QJsonObject{{"id", "9"}, {"rightsStatus", 1}}}}}
            << false << QStringList{"1"} << 1;
        // A string where an array is expected leaves an order with no lines; the mapping doesn't
        // fail.
        QTest::newRow("lines of the wrong kind") << QJsonObject{{"itemList", "broken"}} << false << QStringList() << 0;
    }
    void orderDerivedFields()
    {
        QFETCH(QJsonObject, json);
        QFETCH(bool, hasRight);
        QFETCH(QStringList, itemIds);
        QFETCH(int, lines);
        const ECVerificationOrderListModelPtr order = evrOrder(json);
        QCOMPARE(order->hasRight(), hasRight);
        QCOMPARE(order->selfPickupItemIdList, itemIds);
        QCOMPARE(order->selfPickupGoodsList().size(), lines);
    }

    // Each row gives six texts in the order in which orderPickupFields() gathers them, so a field
    // that ends up in the wrong place shows as a shifted value.
    void orderPickupFields_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QStringList>("expected"); // user, time, type name, site, phone, status name
        const QJsonObject detail{{"deliveryTypeName", "到店自提"},
                                 {"selfPickupDetail", QJsonObject{{"selfPickupUser", "李明"},
                                                                  {"selfPickupTime", "09:00-21:00"},
                                                                  {"selfPickupSiteName", "文三路自提点"},
                                                                  {"selfPickupMobile", "13900000201"}}}};
        // The nested delivery detail is flattened into the order: deliveryTypeName ends up in
        // paymentTypeName, and the four pickup fields come from selfPickupDetail one level further
        // down.
        QTest::newRow("delivery detail copied")
            << QJsonObject{{"deliveryDetail", detail}, {"orderStatusName", "待核销"}}
            << QStringList{"李明", "09:00-21:00", "到店自提", "文三路自提点", "13900000201", "待核销"};
        // With selfPickupDetail missing, the type name is still taken over and the pickup texts
        // stay empty.
        QTest::newRow("detail without pickup person")
            << QJsonObject{{"deliveryDetail", QJsonObject{{"deliveryTypeName", "到店自提"}}},
                           {"selfPickupOrderStatusName", "待备货"}}
            << QStringList{"", "", "到店自提", "", "", "待备货"};
        // Without a delivery detail the order's own top-level fields count. A JSON null for the
        // user reads as empty text, and orderStatusName takes precedence over
        // selfPickupOrderStatusName when both are present.
        QTest::newRow("top-level fields, status name keys in order")
            << QJsonObject{{"selfPickupUser", QJsonValue()}, {"selfPickupTime", "明天"}, {"selfPickupMobile", "13900000301"},
                           {"orderStatusName", "待核销"}, {"selfPickupOrderStatusName", "其他"}}
            << QStringList{"", "明天", "", "", "13900000301", "待核销"};
    }
    void orderPickupFields()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QStringList, expected);
        const ECVerificationOrderListModelPtr order = evrOrder(json);
        // The extra parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{order->selfPickupUser(), order->selfPickupTime(), order->paymentTypeName,
                              order->selfPickupSiteName, order->selfPickupMobile, order->selfPickupOrderStatusName}),
                 expected);
        // QString's equality treats a null and an empty string as equal, so the comparison above
        // can't tell them apart. These two checks add that the getters return a non-null string
        // even when the server sent null or nothing.
        QVERIFY(!order->selfPickupUser().isNull());
        QVERIFY(!order->selfPickupTime().isNull());
    }

    void checkRecordFields_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("statusName");
        QTest::addColumn<bool>("hasRight");
        // The status is found under orderStatus when selfPickupOrderStatus is absent. The row
        // below has both, and there the value 2 of selfPickupOrderStatus wins over 3.
        QTest::newRow("status from the second key")
            << QJsonObject{{"orderStatus", 3}, {"selfPickupOrderStatusName", "已核销"}} << qint64(3) << "已核销" << false;
        QTest::newRow("first keys win")
            << QJsonObject{{"selfPickupOrderStatus", 2}, {"orderStatus", 3}, {"orderStatusName", "待核销"},
                           {"selfPickupOrderStatusName", "已核销"}}
            << qint64(2) << "待核销" << false;
        // The only line with status 1 comes last, so a check that looks at the first line alone,
        // or stops at the first nonzero status, would miss it.
        QTest::newRow("after-sale at the last line")
            << QJsonObject{{"selfPickupGoodsList", QJsonArray{QJsonObject{{"rightsStatus", 0}}, QJsonObject{{"rightsStatus", 2}},
                                                              QJsonObject{{"rightsStatus", 1}}}}}
            << qint64(0) << "" << true;
        QTest::newRow("no after-sale")
            << QJsonObject{{"selfPickupGoodsList", QJsonArray{QJsonObject{{"rightsStatus", 0}}, QJsonObject{{"rightsStatus", 2}}}}}
            << qint64(0) << "" << false;
        QTest::newRow("no lines") << QJsonObject{{"selfPickupGoodsList", QJsonArray{}}} << qint64(0) << "" << false;
    }
    void checkRecordFields()
    {
        QFETCH(QJsonObject, json);
        QFETCH(qint64, status);
        QFETCH(QString, statusName);
        QFETCH(bool, hasRight);
        const auto record = QNModelMapper::map<ECPVerificationCheckModel>(json);
        QCOMPARE(record.selfPickupOrderStatus, status);
        QCOMPARE(record.selfPickupOrderStatusName, statusName);
        QCOMPARE(record.hasRight(), hasRight);
        // No row sends a batch flag, so this pins the default that a freshly mapped record has.
        QCOMPARE(record.isBatch, false);
    }

    // The stamp may arrive as text or number, in seconds or milliseconds. "1766192400000" and
    // "1766192400" must give the same text, so the milliseconds are divided by 1000 before
    // formatting.
    void pickupStartTime_data()
    {
        QTest::addColumn<QJsonValue>("stamp");
        QTest::addColumn<qint64>("seconds"); // -1: empty text
        QTest::newRow("seconds") << QJsonValue("1766192400") << qint64(1766192400);
        QTest::newRow("milliseconds") << QJsonValue("1766192400000") << qint64(1766192400);
        QTest::newRow("a number") << QJsonValue(1766192400.0) << qint64(1766192400);
        QTest::newRow("empty") << QJsonValue("") << qint64(-1);
    }
    void pickupStartTime()
    {
        QFETCH(QJsonValue, stamp);
        QFETCH(qint64, seconds);
        const auto record = QNModelMapper::map<ECPVerificationCheckModel>(QJsonObject{{"selfPickupStartTime", stamp}});
        // The expected text is formatted here in local time instead of being written out, so the
        // test gives the same result in any time zone. The marker -1 stands for an empty stamp,
        // which must give empty text and not the epoch date.
        const QString expected = seconds < 0 ? QString()
                                             : QDateTime::fromSecsSinceEpoch(seconds).toString("yyyy.MM.dd HH:mm:ss");
        QCOMPARE(record.selfPickupStartTime(), expected);
    }

    // Sections of the information rows: rows ahead of the first opening row stay with the goods.
    void informationRowSections_data()
    {
        QTest::addColumn<QList<double>>("spacings");
        QTest::addColumn<EvrSections>("sections");
        // A row with spacing above zero opens a new section. For {0, 0, 10, 0}, row1 and row2 fill
        // the first section, row3 opens the second, and row4 joins it.
        QTest::newRow("two groups") << QList<double>{0, 0, 10, 0} << EvrSections{{"row1", "row2"}, {"row3", "row4"}};
        // When the very first row opens a section, an empty one is kept ahead of it. Index 0 thus
        // stays reserved for rows that belong with the goods, and the groups start at index 1.
        QTest::newRow("first row opens") << QList<double>{10, 0} << EvrSections{{}, {"row1", "row2"}};
        QTest::newRow("one opening row") << QList<double>{5} << EvrSections{{}, {"row1"}};
        QTest::newRow("one plain row") << QList<double>{0} << EvrSections{{"row1"}};
        QTest::newRow("every row opens") << QList<double>{0, 10, 10} << EvrSections{{"row1"}, {"row2"}, {"row3"}};
        // The empty leading section appears only when there are rows; an empty list gives no
        // sections at all.
        QTest::newRow("no rows") << QList<double>{} << EvrSections{};
    }
    void informationRowSections()
    {
        QFETCH(QList<double>, spacings);
        QFETCH(EvrSections, sections);
        const auto record = QNModelMapper::map<ECPVerificationCheckModel>(QJsonObject{{"keyValues", evrRows(spacings)}});
        EvrSections keys;
        qsizetype rows = 0;
        for (const QNCommonCellSection &section : record.keyValuesSection) {
            QStringList group;
            for (const QNCommonCellModelPtr &row : section) {
                group << row->key();
                // The counter runs on across the sections, so this checks that they follow the
                // order of the flat list and share its objects. Comparing the pointers matters: a
                // copied row would have the same key but would not follow later changes.
                QCOMPARE(row, record.keyValues().at(rows++)); // the same row objects
            }
            keys << group;
        }
        QCOMPARE(keys, sections);
    }

    // The awaiting-verification rows: the searched code's orders first (selected), then one
    // separator counting the person's other orders; a phone search selects all.
    void arrangedRows_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QStringList>("orders");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("allSelected");
        // A and C carry the searched code and move ahead of B, keeping their own order. The
        // separator then counts the one order left, and only the matches start selected.
        QTest::newRow("code over three orders") << quint64(1) << "X" << false << QStringList{"A:X", "B:Y", "C:X"}
                                                << QStringList{"A*", "C*", "|1", "B"} << false;
        // With no other orders to announce there is no separator, and the default selection
        // already covers everything.
        QTest::newRow("every order has the code") << quint64(1) << "X" << false << QStringList{"A:X", "B:X"}
                                                  << QStringList{"A*", "B*"} << true;
        // The separator comes first when nothing matches, so index 0 isn't necessarily an order.
        // Both orders follow it unselected.
        QTest::newRow("no order has the code") << quint64(1) << "X" << false << QStringList{"A:Y", "B:Z"}
                                               << QStringList{"|2", "A", "B"} << false;
        // The pickup codes play no part in a phone search: the separator counts all three orders
        // and stands first, and every order starts selected.
        QTest::newRow("phone") << quint64(1) << "13900000201" << true << QStringList{"A:X", "B:Y", "C:X"}
                               << QStringList{"|3", "A*", "B*", "C*"} << true;
        // An empty list reports "all selected" as true, so a caller can't take that answer as
        // proof that something is selected.
        QTest::newRow("nothing found") << quint64(1) << "X" << false << QStringList{} << QStringList{} << true;
        // Type 2 keeps the server's order, gets no separator and selects nothing by default.
        QTest::newRow("stock-up list unchanged") << quint64(2) << "13900000201" << false << QStringList{"A:X", "B:Y"}
                                                 << QStringList{"A", "B"} << false;
    }
    void arrangedRows()
    {
        QFETCH(quint64, type);
        QFETCH(QString, code);
        QFETCH(bool, phone);
        QFETCH(QStringList, orders);
        QFETCH(QStringList, shown);
        QFETCH(bool, allSelected);
        const auto model = evrLoaded(type, code, phone, orders);
        QCOMPARE(evrShown(*model), shown);
        QCOMPARE(model->checkIsSelectedAll(), allSelected);
        // The separator pointer must be set exactly when a separator is in the list. Searching the
        // joined text works because none of the order numbers used here contains '|'.
        QCOMPARE(bool(model->aptCellModel), shown.join(QString()).contains('|'));
    }

    void selectionOperations()
    {
        const auto model = evrLoaded(1, "X", false, {"A:X", "B:Y", "C:X"});
        // Rows are addressed by their index in the mixed list, so a tap can land on the separator;
        // it must change nothing.
        model->selectedIndexPath(2); // the separator
        QCOMPARE(evrShown(*model), (QStringList{"A*", "C*", "|1", "B"}));
        model->selectedIndexPath(3);
        QCOMPARE(evrShown(*model), (QStringList{"A*", "C*", "|1", "B*"}));
        // All three orders are selected while the separator is not, so the separator must be left
        // out of the "all selected" test.
        QVERIFY(model->checkIsSelectedAll());
        // selectedIndexPath() toggles, so a second tap takes A out again.
        model->selectedIndexPath(0);
        QCOMPARE(evrShown(*model), (QStringList{"A", "C*", "|1", "B*"}));
        QVERIFY(!model->checkIsSelectedAll());
        // Unlike the toggle, selectedIndex() sets a given state, and repeating it changes nothing.
        // C and B are selected at this point, which makes two.
        model->selectedIndex(1, true); // already selected: stays once
        QCOMPARE(model->selectedSet().size(), 2);
        // Index 2 is the separator and index 9 lies past the four rows. Both calls are ignored, so
        // the set keeps its two orders.
        model->selectedIndex(2, true);
        model->selectedIndex(9, true);
        QCOMPARE(model->selectedSet().size(), 2);
        model->selectedAll(true);
        QCOMPARE(evrShown(*model), (QStringList{"A*", "C*", "|1", "B*"}));
        // Three orders and not four rows: the separator never enters the set.
        QCOMPARE(model->selectedSet().size(), 3);
        model->selectedAll(false);
        QCOMPARE(evrShown(*model), (QStringList{"A", "C", "|1", "B"}));
        QVERIFY(model->selectedSet().isEmpty());
    }

    void removingHandledOrders_data()
    {
        QTest::addColumn<QList<int>>("select"); // row indexes of [A, C, |1, B]
        QTest::addColumn<QStringList>("left");
        // Removing A and C leaves B behind its separator, whose count stays 1 because it counts
        // only the orders after it.
        QTest::newRow("the code's orders") << QList<int>{0, 1} << QStringList{"|1", "B"};
        // With B gone nothing follows the separator, so it is removed too and the model's pointer
        // to it is cleared.
        QTest::newRow("the other order") << QList<int>{3} << QStringList{"A", "C"};
        QTest::newRow("one of the code's orders") << QList<int>{0} << QStringList{"C", "|1", "B"};
        QTest::newRow("everything") << QList<int>{0, 1, 3} << QStringList{};
        QTest::newRow("nothing selected") << QList<int>{} << QStringList{"A", "C", "|1", "B"};
    }
    void removingHandledOrders()
    {
        QFETCH(QList<int>, select);
        QFETCH(QStringList, left);
        const auto model = evrLoaded(1, "X", false, {"A:X", "B:Y", "C:X"});
        // Loading has already selected A and C. Without this reset, the row that picks only B
        // would remove all three orders.
        model->selectedAll(false);
        for (int row : select)
            model->selectedIndex(row, true);
        model->deleteSelectedsForDataList();
        QCOMPARE(evrShown(*model), left);
        // The removed orders must leave the set as well, or it would keep pointing at orders that
        // are no longer shown.
        QVERIFY(model->selectedSet().isEmpty());
        QCOMPARE(bool(model->aptCellModel), left.join(QString()).contains('|'));
    }

    // What the confirmation asks: an after-sale that may not be cancelled anywhere in the
    // selection blocks it, whatever else is selected.
    void confirmation_data()
    {
        QTest::addColumn<quint64>("type");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("buttons");
        const QStringList confirm{QStringLiteral("确认")};
        QTest::newRow("verify, no after-sale") << quint64(1) << QStringList{"A:X", "B:X"}
                                               << "确认要核销该笔订单?核销后将不能取消。" << confirm;
        QTest::newRow("stock up, no after-sale") << quint64(2) << QStringList{"A:X"}
                                                 << "确认要备货并核销该笔订单?备货并核销后将不能取消。" << confirm;
        // A is under after-sale and may be handled, so the message announces that the after-sale
        // will be cancelled automatically. One such order is enough; B has none.
        QTest::newRow("cancellable after-sale") << quint64(1) << QStringList{"A:X:re", "B:X"}
                                                << "确定要核销该笔订单?核销后将自动取消售后" << confirm;
        QTest::newRow("stock up, cancellable after-sale") << quint64(2) << QStringList{"A:X:re"}
                                                          << "确定要备货并核销该笔订单?备货并核销后将自动取消售后" << confirm;
        // An order with an after-sale but without enableHandle blocks the action: the message says
        // so and the button list is empty, so there is nothing to confirm with.
        QTest::newRow("uncancellable after-sale") << quint64(1) << QStringList{"A:X:r"}
                                                  << "订单中有商品退款中，无法进行核销操作" << QStringList();
        QTest::newRow("uncancellable and cancellable") << quint64(1) << QStringList{"A:X:re", "B:X:r"}
                                                       << "订单中有商品退款中，无法进行核销操作" << QStringList();
        // The blocking order B stands ahead of a cancellable one and a plain one. Rows that come
        // later must not replace its message, so the outcome can't depend on the last order looked
        // at.
        QTest::newRow("cancellable first, uncancellable last") << quint64(1) << QStringList{"B:X:r", "A:X:re", "C:X"}
                                                               << "订单中有商品退款中，无法进行核销操作" << QStringList();
        QTest::newRow("stock up, uncancellable") << quint64(2) << QStringList{"A:X:re", "B:X:r"}
                                                 << "订单中有商品退款中，无法进行备货并核销操作" << QStringList();
        // enableHandle alone changes nothing: without a line under after-sale the ordinary message
        // is used.
        QTest::newRow("may cancel, nothing to cancel") << quint64(1) << QStringList{"A:X:e"}
                                                       << "确认要核销该笔订单?核销后将不能取消。" << confirm;
    }
    void confirmation()
    {
        QFETCH(quint64, type);
        QFETCH(QStringList, selected);
        QFETCH(QString, message);
        QFETCH(QStringList, buttons);
        // The rows are set without arranging them, so there is no separator and the selection is
        // exactly the orders listed in the table row.
        auto model = std::make_unique<ECVerificationOrderListViewModel>();
        model->verificationType = type;
        model->code = QStringLiteral("X");
        model->setDataList(evrOrders(selected));
        model->selectedAll(true);
        int calls = 0;
        // QCOMPARE returns from the lambda only, not from the test, though a failure is still
        // recorded. The counter guards the other case: if the callback never ran, its comparisons
        // would be skipped silently. It is read right after the call, so the callback has to run
        // before the method returns.
        model->checkEnableHandleCompleteBlock([&](const QString &text, const QStringList &titles) {
            ++calls;
            QCOMPARE(text, message);
            QCOMPARE(titles, buttons);
        });
        QCOMPARE(calls, 1);
    }

    void whereACodeLeads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("batch");
        // A batch code is recognised by "HB" at the very start, in capitals. The next two rows
        // show that "hb" and an "HB" further inside the text don't count.
        QTest::newRow("batch code") << "HB2026122000401" << true;
        QTest::newRow("lower-case prefix") << "hb2026122000401" << false;
        QTest::newRow("prefix inside") << "ZTHB01" << false;
        QTest::newRow("pickup code") << "ZT0201" << false;
        QTest::newRow("phone") << "13900000201" << false;
        QTest::newRow("empty") << "" << false;
    }
    void whereACodeLeads()
    {
        QFETCH(QString, code);
        QFETCH(bool, batch);
        const auto model = ECPVerificationCheckViewModel::viewModelWithVC(this);
        model->setCode(code);
        QCOMPARE(model->isBatch(), batch);
        // The list's view model is a separate object with its own copy of the code and the phone
        // flag, so both setters have to pass their value on.
        QCOMPARE(model->listViewModel()->code, code); // the search looks for the same text
        model->setSearchPhone(true);
        QVERIFY(model->listViewModel()->searchPhone);
        QCOMPARE(model->listViewModel()->verificationType, quint64(1));
    }

    void firstOrderSkipsTheSeparator()
    {
        const auto model = ECPVerificationCheckViewModel::viewModelWithVC(this);
        // Before any data is set, the accessors must cope with an empty list: no rows, an empty
        // phone number and a null first order.
        QVERIFY(!model->checkHasVerificationDateList());
        QCOMPARE(model->selfPickupMobile(), QString());
        QVERIFY(!model->firstOrderModel());
        // No order carries "X", so the rows are the separator, A and B. Index 1 is therefore order
        // A, which is what makes the unchecked cast below valid.
        auto list = evrLoaded(1, "X", false, {"A:Y", "B:Z"});
        std::static_pointer_cast<ECVerificationOrderListModel>(list->dataList().at(1))->selfPickupMobile =
            QStringLiteral("13900000201");
        model->setDataList(list->dataList());
        QVERIFY(model->checkHasVerificationDateList());
        // The first row is the separator, so the first order has to be searched for. The phone
        // number is read from that same order, A.
        QCOMPARE(model->firstOrderModel()->orderNo, QStringLiteral("A"));
        QCOMPARE(model->selfPickupMobile(), QStringLiteral("13900000201"));
    }

    // The closed stock-up hint is remembered per signed-in user, under "<wid>&&<key>".
    void stockUpHintPerUser()
    {
        // Writes the signed-in user's record straight into the defaults. The save key is built
        // from its "wid", so calling this again switches user without a login.
        const auto signIn = [](const char *wid) {
            QNUserDefaults::setDict(QVariantMap{{"wid", wid}, {"nickName", "店员"}}, QString::fromLatin1(AMUserInfoModelKey));
        };
        signIn("1001");
        QCOMPARE(ECVerificationOrderListViewModel::getSaveKey(),
                 QStringLiteral("1001&&EC_VERIFICATIONSTOCKUP_UNSHOW_NEARONEYEAR_TIPS_KEY"));
        // A key that was never written reads as false, so the hint is shown until the user closes
        // it.
        QVERIFY(!ECVerificationOrderListViewModel::unShowNearOneTips());
        ECVerificationOrderListViewModel::closeShowNearOneTips();
        QVERIFY(ECVerificationOrderListViewModel::unShowNearOneTips());
        QVERIFY(QNUserDefaults::boolForKey(QStringLiteral("1001&&EC_VERIFICATIONSTOCKUP_UNSHOW_NEARONEYEAR_TIPS_KEY")));
        // Written to the defaults file at once, where the next launch reads it.
        QSettings stored(m_dir.filePath("defaults.ini"), QSettings::IniFormat);
        // A separate QSettings object opened on the same file sees only what has reached the disk,
        // not a value still held in memory by the defaults.
        QCOMPARE(stored.value(QStringLiteral("1001&&EC_VERIFICATIONSTOCKUP_UNSHOW_NEARONEYEAR_TIPS_KEY")).toBool(), true);
        // The key now starts with "1002&&", where nothing is stored, so the hint is open again for
        // this user. Going back to 1001 below shows that switching users didn't erase the earlier
        // choice.
        signIn("1002");
        QVERIFY(!ECVerificationOrderListViewModel::unShowNearOneTips());
        signIn("1001");
        QVERIFY(ECVerificationOrderListViewModel::unShowNearOneTips());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// so its generated meta-object code has to be compiled into this same unit.
QN_TEST_MAIN(tst_ECVerificationOrderRecords)
#include "tst_ECVerificationOrderRecords.moc"
