// The customer list's answer reader against the lenient mapper it stands in for: over a table of
// rows (every field, none, each scalar of another kind, lists of other kinds and of scalars,
// numbers as text and text as numbers, nulls, fractions and values out of range) the reader's
// row equals the mapper's, field by field, nested operations and tags included; and over a
// table of answers (counts, sort options, the page and its rows, each of the wrong kind too) the
// whole answer does.

#include "QNTestMain.h"
#include "ECMyCustomerRowRead.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QTest>

namespace {
// The text has to be one JSON object: fromJson() answers a syntax error with a null document,
// whose object() is empty. A mistyped literal would therefore turn its row into a second "no
// field" case, on which reader and mapper can still agree.
QJsonObject mcrJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A row as the store's list sends it.
QJsonObject mcrFullRow()
{
    // "nickname" and "nickName" are two different keys here, told apart only by the case of one
    // letter, and both carry a value. The row mixes texts, whole numbers, yes/no values, lists and
    // one object, so mcrOtherKind() meets every branch when it is fed from it.
    return mcrJson(R"({
    "status": 1, "mid": "m1001", "nickname": "王芳", "discountRate": "9.5折", "appChannel": 0,
    "jointRate": "10%", "dealRate": "40", "balance": 0, "consumeAmount": 5000, "point": 50,
    "appChannelName": "H5", "cardType": 1, "headUrl": "/download/avatar_08.png",
    "tuike": true, "userOperationList": [{"uiType": "1", "parameter": "", "url": "", "name": "发券", "operationType": 1}],
    "consumptivePower": "高", "membership": true,
    "customerTagList": [{"tagType": 1, "sort": 1}, {"tagType": 2, "sort": 2}],
    "nextTimePurchase": 15, "phone": "13900001001", "isMembership": true, "lastConsumeTime": "1793462400000",
    "averageOrderPrice": 5000, "pid": 7, "consumeCount": 1, "subscribe": true,
    "userTagList": "高价值,近期活跃", "wid": 1001, "cardRankId": "101", "guiderName": "导购小王",
    "nickName": "芳", "rePurchasNum": 3, "cellHeight": 140,
    "storeId": "7001", "code": "QNCUST1001", "filters": {"fans": true, "crowdIds": [3001]}
    })");
}

// Every value turned into another kind: texts into numbers or objects, numbers into texts,
// yes/no into texts, lists into objects.
QJsonValue mcrOtherKind(const QJsonValue &value, int turn)
{
    // The parity of turn picks one of two replacements for each kind. Traced for the full row:
    // status 1 becomes [1] with turn 0 and "1" with turn 1; "9.5折" becomes 12 or {"text": "9.5折"};
    // true becomes "0" or "yes"; a list becomes the text "[]" or an object holding the list under
    // "0".
    switch (value.type()) {
    case QJsonValue::String:
        return turn % 2 ? QJsonValue(QJsonObject{{"text", value}}) : QJsonValue(12.0 + turn);
    case QJsonValue::Double:
        return turn % 2 ? QJsonValue(QStringLiteral("%1").arg(value.toDouble())) : QJsonValue(QJsonArray{value});
    case QJsonValue::Bool:
        return turn % 2 ? QJsonValue(QStringLiteral("yes")) : QJsonValue(QStringLiteral("0"));
    case QJsonValue::Array:
        return turn % 2 ? QJsonValue(QJsonObject{{"0", value}}) : QJsonValue(QStringLiteral("[]"));
    default:
        // Nulls and objects have no replacement, so "filters" passes through both turns as it was.
        return value;
    }
}

QJsonObject mcrEveryKindTurned(const QJsonObject &row, int turn)
{
    // Keys are kept and only the top level is turned. A list is replaced or wrapped whole, so the
    // records inside it keep the kinds they had; records with wrong kinds of their own have a
    // separate table row.
    QJsonObject turned;
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        turned.insert(it.key(), mcrOtherKind(it.value(), turn));
    return turned;
}
} // namespace

// Qt Test runs each case once per row of the "_data" slot named after it. The two comparisons
// accept whatever value the mapper gives and ask only for agreement, so a deliberate change to the
// mapper's leniency has to be made in the reader too. fullRowArrives() is the one case with fixed
// expected values.
class tst_ECMyCustomerRowRead : public QObject
{
    Q_OBJECT

private slots:
    void readerMatchesMapper_data()
    {
        // The column's name and type must match the QFETCH in readerMatchesMapper(), which looks
        // the column up at run time.
        QTest::addColumn<QJsonObject>("row");
        const QJsonObject full = mcrFullRow();
        QTest::newRow("every field") << full;
        QTest::newRow("no field") << QJsonObject();
        QTest::newRow("only an id and a name") << mcrJson(R"({"wid": 1002, "nickname": "李雷"})");
        QTest::newRow("every scalar of another kind, one way") << mcrEveryKindTurned(full, 0);
        QTest::newRow("every scalar of another kind, the other way") << mcrEveryKindTurned(full, 1);
        // "9007199254740993" is 2^53 + 1, the first whole number a double cannot hold: a reader
        // going through double would end on ...992. " 5" brings a leading space, "4.0" a fraction
        // part in a whole-number field, and yes/no fields arrive as "true", 1, "no" and 0.
        QTest::newRow("numbers as text and text as numbers") << mcrJson(R"({
            "status": "2", "balance": "3000", "point": "-12", "wid": "1003", "consumeCount": "4.0",
            "rePurchasNum": " 5", "nextTimePurchase": "9007199254740993", "cellHeight": "88.5",
            "nickname": 42, "phone": 13900001003, "lastConsumeTime": 1793732400, "dealRate": 61.5,
            "tuike": "true", "membership": 1, "isMembership": "no", "subscribe": 0
        })");
        // Texts a number parser may take in part or in another notation: "12abc" starts with
        // digits and "1e3" is an exponent form. The empty text stands for both a number and a
        // yes/no field.
        QTest::newRow("texts that are no number") << mcrJson(R"({
            "status": "abc", "balance": "", "point": "12abc", "wid": "1e3", "cellHeight": "high",
            "tuike": "maybe", "membership": "", "subscribe": "2"
        })");
        QTest::newRow("nulls keep the defaults") << mcrJson(R"({
            "status": null, "nickname": null, "wid": null, "tuike": null, "userOperationList": null,
            "customerTagList": null, "cellHeight": null, "lastConsumeTime": null
        })");
        // 1e30 and -1e19 lie outside the signed 64-bit range, where a bare cast from double is
        // undefined in C++; 9223372036854775807 is the top of that range. 4.5e15 is still exact as
        // a double but far beyond 32 bits.
        QTest::newRow("fractions and out of range") << mcrJson(R"({
            "status": 1.9, "balance": -2.5, "point": 1e30, "wid": -1e19, "consumeAmount": 9223372036854775807,
            "pid": 4.5e15, "cellHeight": 1e308, "averageOrderPrice": "1e30"
        })");
        QTest::newRow("lists of other kinds") << mcrJson(R"({
            "userOperationList": {"name": "发券"}, "customerTagList": "1,2,3"
        })");
        // A number, a text, a null and an empty list stand beside one real record, so the two must
        // also agree on how many entries come out and in which order, not just on the values
        // inside the record.
        QTest::newRow("lists of scalars and records of the wrong kind") << mcrJson(R"({
            "userOperationList": [1, "发券", null, [], {"name": 7, "operationType": "2", "uiType": {"a": 1}, "parameter": [1]}],
            "customerTagList": [true, {"tagType": "3", "sort": 2.7, "cellHeight": "20"}, {"tagType": {}, "sort": null}]
        })");
        QTest::newRow("empty lists") << mcrJson(R"({"userOperationList": [], "customerTagList": []})");
    }
    void readerMatchesMapper()
    {
        QFETCH(QJsonObject, row);
        const auto mapped = QNModelMapper::map<ECMyCustomerPageListModel>(row);
        const ECMyCustomerPageListModel read = ECMyCustomerRowRead::row(row);
        // Field by field, for a failure that names the field.
        const QMetaObject &meta = ECMyCustomerPageListModel::staticMetaObject;
        // The loop goes over the properties the gadget declares, so a property added to the model
        // is compared without a change here. It does not see members that are not declared as
        // properties.
        for (int i = 0; i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            const QVariant readValue = property.readOnGadget(&read);
            const QVariant mappedValue = property.readOnGadget(&mapped);
            // QFAIL leaves the function, so the first differing property is the one reported.
            // QJsonDocument takes only an object or a list, which is why each value is wrapped
            // under "v": a message reads like status: read {"v":1}, mapped {"v":2}.
            if (readValue != mappedValue)
                QFAIL(qPrintable(QStringLiteral("%1: read %2, mapped %3")
                                     .arg(QLatin1String(property.name()),
                                          QString::fromUtf8(QJsonDocument(QJsonObject{{"v", QNModelMapper::toJson(read).value(QLatin1String(property.name()))}}).toJson(QJsonDocument::Compact)),
                                          QString::fromUtf8(QJsonDocument(QJsonObject{{"v", QNModelMapper::toJson(mapped).value(QLatin1String(property.name()))}}).toJson(QJsonDocument::Compact)))));
        }
        // The nested lists are compared once more as their own types, so the result does not hang
        // on how QVariant compares a list of records.
        QCOMPARE(read.userOperationList, mapped.userOperationList);
        QCOMPARE(read.customerTagList, mapped.customerTagList);
        QVERIFY(read == mapped);
    }

    void answerReaderMatchesMapper_data()
    {
        QTest::addColumn<QJsonObject>("data");
        const QJsonObject full = mcrFullRow();
        // One option has "sort" as text and the other as a number, and the second carries an extra
        // "field".
        const QJsonArray sortOptions{QJsonObject{{"name", "默认排序"}, {"code", "default"}, {"sort", "1"}},
                                     QJsonObject{{"name", "余额最少"}, {"code", "balance"}, {"sort", 0}, {"field", "x"}}};
        QTest::newRow("a page of two rows") << QJsonObject{
            {"memberShipCount", 17},
            {"sortFild", sortOptions},
            {"userListInfoResultList", QJsonObject{{"pageList", QJsonArray{full, mcrEveryKindTurned(full, 1)}},
                                                   {"pageSize", 10}, {"totalCount", 500}, {"pageNum", 3}}}};
        QTest::newRow("nothing") << QJsonObject();
        QTest::newRow("counts as text, options of other kinds") << QJsonObject{
            {"memberShipCount", "17"},
            {"sortFild", QJsonArray{1, "默认排序", QJsonObject{{"name", 5}, {"code", QJsonArray{}}, {"sort", true}}}},
            {"userListInfoResultList", QJsonObject{{"pageList", QJsonArray{"row", full}}, {"pageSize", "10"},
                                                   {"totalCount", "500"}, {"pageNum", 2.5}, {"cellHeight", "7"}}}};
        // Each member is wrong at the top: a list for the count, an object for the option list and
        // a text for the page object.
        QTest::newRow("page and options of the wrong kind") << QJsonObject{
            {"memberShipCount", QJsonArray{}}, {"sortFild", QJsonObject{{"name", "a"}}}, {"userListInfoResultList", "rows"}};
        // The count and the options are left out, the row list is an object, and QJsonValue() is a
        // JSON null for the total.
        QTest::newRow("rows of the wrong kind") << QJsonObject{
            {"userListInfoResultList", QJsonObject{{"pageList", QJsonObject{{"0", full}}}, {"totalCount", QJsonValue()}}}};
    }
    void answerReaderMatchesMapper()
    {
        QFETCH(QJsonObject, data);
        const auto mapped = QNModelMapper::map<ECMyCustomerDataModel>(data);
        const ECMyCustomerDataModel read = ECMyCustomerRowRead::answer(data);
        QCOMPARE(QNModelMapper::toJson(read), QNModelMapper::toJson(mapped));
        // Checked by itself so that a dropped or invented row shows up as two plain numbers.
        QCOMPARE(read.userListInfoResultList.pageList.size(), mapped.userListInfoResultList.pageList.size());
        QVERIFY(read == mapped);
    }

    // A reader that took every value as a default would pass the comparison above only on rows
    // the mapper also leaves empty: the full row's values arrive as sent.
    void fullRowArrives()
    {
        const ECMyCustomerPageListModel read = ECMyCustomerRowRead::row(mcrFullRow());
        QCOMPARE(read.wid, 1001);
        QCOMPARE(read.nickname, QStringLiteral("王芳"));
        // Together with the line above this catches a lookup that ignores case, which would give
        // both members the same name.
        QCOMPARE(read.nickName, QStringLiteral("芳"));
        QCOMPARE(read.lastConsumeTime, QStringLiteral("1793462400000"));
        QCOMPARE(read.rePurchasNum, 3);
        QCOMPARE(read.nextTimePurchase, 15);
        QCOMPARE(read.tuike, true);
        QCOMPARE(read.cellHeight, 140.0);
        QCOMPARE(read.userOperationList.size(), 1);
        QCOMPARE(read.userOperationList.at(0).name, QStringLiteral("发券"));
        QCOMPARE(read.userOperationList.at(0).operationType, 1);
        QCOMPARE(read.customerTagList.size(), 2);
        QCOMPARE(read.customerTagList.at(1).tagType, 2);
        // The row sent holds no such key, so this is the state a freshly read row starts in,
        // before any batch choice touches it.
        QCOMPARE(read.selectBtnStatus, ECMyCustomerPageListModel::SelectNone);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included below;
// without it the meta-object the test runner needs is undefined at link time.
QN_TEST_MAIN(tst_ECMyCustomerRowRead)
#include "tst_ECMyCustomerRowRead.moc"
