// The sandbox's store stock on its own: product pages with their searches, one product's stores
// in fixture order and sorted both ways, the store-name search, and the stores, parameters and
// products refused.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxStoreStock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Both routes come from the class under test, so a request here carries the very text that class
// declares.
const QString kStockProducts = QString::fromLatin1(SandboxStoreStock::ProductListApi);
const QString kStockStores = QString::fromLatin1(SandboxStoreStock::StoreStockApi);

// Wraps the parameters as a request body, {"param": {...}}, and returns the whole answer, so each
// test judges errcode, errmsg and data itself. The parameters are taken by value because the store
// is added to them here. The last argument to answer() is the base address that productRow expects
// in front of the picture path.
QJsonObject stockAsk(const SandboxStoreStock &stock, const QString &route, QJsonObject param,
                     const QString &storeId = QStringLiteral("7006"))
{
    // An empty id leaves the key out instead of sending an empty text; the "no store" row of
    // refused_data depends on that.
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return stock.answer(route, QJsonObject{{"param", param}}, QStringLiteral("http://127.0.0.1:1"));
}

// Reads one field of each row as text, in answer order. The product route keeps pageList directly
// under data, the store route one level deeper under paginationData, hence the flag. A wrong flag
// or a refusal yields an empty list, not an error, so a test that expects no rows must check
// errcode as well.
QStringList stockColumn(const QJsonObject &answer, const char *key, bool paginated)
{
    QJsonObject data = answer.value("data").toObject();
    if (paginated)
        data = data.value("paginationData").toObject();
    QStringList values;
    for (const QJsonValue &row : data.value("pageList").toArray()) {
        const QJsonValue value = row.toObject().value(QLatin1String(key));
        // Numbers become decimal text, so 4 and "4" compare alike. A missing or null field is not
        // a string and reads as "0", which keeps it apart from a field that is present but empty.
        values << (value.isString() ? value.toString() : QString::number(value.toInteger()));
    }
    return values;
}
} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to fill its rows. The tests here build their own store stock from the fixtures, so they
// share no state and can run in any order.
class tst_SandboxStoreStock : public QObject
{
    Q_OBJECT

private slots:
    void productPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("searchType");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("total");
        // The null search text marks a row that sends no search at all. With 25 products and pages
        // of 10, page 3 holds the remaining 5.
        QTest::newRow("first page") << 1 << QString() << 0
                                    << QStringList{"880001", "880002", "880003", "880004", "880005",
                                                   "880006", "880007", "880008", "880009", "880010"}
                                    << 25;
        QTest::newRow("last page") << 3 << QString() << 0
                                   << QStringList{"880021", "880022", "880023", "880024", "880025"} << 25;
        // A page beyond the last is a normal answer with no rows, and the total stays 25.
        QTest::newRow("past the end") << 4 << QString() << 0 << QStringList{} << 25;
        // Type 7 finds by part of the name, by a whole bar code or by product code. Type 2 finds
        // the bar code but not the name, as the same word under both types shows.
        QTest::newRow("typed name part") << 1 << "橙汁" << 7 << QStringList{"880001", "880005"} << 2;
        QTest::newRow("typed bar code") << 1 << "6900008800036" << 7 << QStringList{"880003"} << 1;
        QTest::newRow("typed product code") << 1 << "P880012" << 7 << QStringList{"880012"} << 1;
        QTest::newRow("scanned bar code") << 1 << "6900008800043" << 2 << QStringList{"880004"} << 1;
        QTest::newRow("scanned name finds nothing") << 1 << "橙汁" << 2 << QStringList{} << 0;
        // The text is the first eight digits of 6900008800036, which the row for typed bar codes
        // finds in full.
        QTest::newRow("part of a bar code finds nothing") << 1 << "69000088" << 7 << QStringList{} << 0;
    }
    void productPages()
    {
        QFETCH(int, page);
        QFETCH(QString, search);
        QFETCH(int, searchType);
        QFETCH(QStringList, ids);
        QFETCH(int, total);
        const SandboxStoreStock stock(SandboxGateway::defaultFixturesDir());
        QJsonObject query{{"isQueryStock", true}};
        // Tests for null, not empty: the rows without a search hold QString(), and their
        // searchType of 0 is never sent.
        if (!search.isNull()) {
            query.insert("search", search);
            query.insert("searchType", searchType);
        }
        const QJsonObject answer =
            stockAsk(stock, kStockProducts, QJsonObject{{"pageSize", 10}, {"pageIndex", page}, {"queryParameter", query}});
        // Going through a variant accepts the code as a number or as text. It is checked before
        // the rows because a refusal would also read as an empty list.
        QCOMPARE(answer.value("errcode").toVariant().toString(), QStringLiteral("0"));
        QCOMPARE(stockColumn(answer, "singleProductId", false), ids);
        QCOMPARE(answer.value("data").toObject().value("totalCount").toInt(), total);
    }

    // A row carries what the list shows; the picture address is the gateway's own.
    void productRow()
    {
        const SandboxStoreStock stock(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = stockAsk(stock, kStockProducts, QJsonObject{{"pageSize", 1}, {"pageIndex", 1}});
        const QJsonObject row = answer.value("data").toObject().value("pageList").toArray().first().toObject();
        QCOMPARE(row.value("title").toString(), QStringLiteral("鲜榨橙汁 330ml"));
        QCOMPARE(row.value("productCode").toString(), QStringLiteral("P880001"));
        QCOMPARE(row.value("defaultImg").toString(), QStringLiteral("http://127.0.0.1:1/download/goods_orange_juice.png"));
        // The twelve stores' available stock of 880001 added up.
        QCOMPARE(row.value("availableStockNum").toString(), QStringLiteral("684"));
        // Bar codes can be searched for, yet the row does not carry them.
        QVERIFY(!row.contains("barCode"));
    }

    void storeOrder_data()
    {
        QTest::addColumn<QJsonValue>("orderBy");
        QTest::addColumn<QStringList>("stores");
        QTest::addColumn<QStringList>("real");
        // The null order makes storeOrder leave orderBy out. Stores 7110 and 7111 do not fit on
        // this page of ten.
        QTest::newRow("fixture order") << QJsonValue() << QStringList{"7006", "7101", "7102", "7103", "7104", "7105",
                                                                      "7106", "7107", "7108", "7109"}
                                       << QStringList{"4", "74", "24", "94", "44", "114", "64", "14", "84", "34"};
        // Sorting has to come before paging: 7110 with 104 pieces stands second here, though
        // fixture order puts it on page two. The two lowest, 7107 with 14 and 7006 with 4, drop
        // off.
        QTest::newRow("real stock descending")
            << QJsonValue(QJsonArray{QJsonObject{{"field", "realStockNum"}, {"sort", "desc"}}})
            << QStringList{"7105", "7110", "7103", "7108", "7101", "7106", "7111", "7104", "7109", "7102"}
            << QStringList{"114", "104", "94", "84", "74", "64", "54", "44", "34", "24"};
        QTest::newRow("real stock ascending")
            << QJsonValue(QJsonArray{QJsonObject{{"field", "realStockNum"}, {"sort", "asc"}}})
            << QStringList{"7006", "7107", "7102", "7109", "7104", "7111", "7106", "7101", "7108", "7103"}
            << QStringList{"4", "14", "24", "34", "44", "54", "64", "74", "84", "94"};
    }
    void storeOrder()
    {
        QFETCH(QJsonValue, orderBy);
        QFETCH(QStringList, stores);
        QFETCH(QStringList, real);
        const SandboxStoreStock stock(SandboxGateway::defaultFixturesDir());
        QJsonObject param{{"pageSize", 10}, {"pageIndex", 1}, {"queryParameter", QJsonObject{{"productId", 880001}}}};
        if (!orderBy.isNull())
            param.insert("orderBy", orderBy);
        const QJsonObject answer = stockAsk(stock, kStockStores, param);
        QCOMPARE(stockColumn(answer, "storeId", true), stores);
        QCOMPARE(stockColumn(answer, "realStockNum", true), real);
        const QJsonObject data = answer.value("data").toObject();
        // The total counts all twelve stores, not the ten rows of the page.
        QCOMPARE(data.value("paginationData").toObject().value("totalCount").toInt(), 12);
        const QJsonArray entries = data.value("orderBy").toArray();
        QCOMPARE(entries.size(), 4);
        // Compares the whole object, so an extra key in the entry fails as much as a changed one.
        QCOMPARE(entries.at(2).toObject(),
                 (QJsonObject{{"name", "实物库存从低到高"}, {"code", "realStockNum"}, {"sort", "asc"}}));
    }

    void storeNameSearchAndPhones()
    {
        const SandboxStoreStock stock(SandboxGateway::defaultFixturesDir());
        QJsonObject answer = stockAsk(
            stock, kStockStores,
            QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"queryParameter", QJsonObject{{"productId", 880002}, {"storeName", "银泰"}}}});
        QCOMPARE(stockColumn(answer, "storeName", true), (QStringList{"城西银泰店", "湖滨银泰店"}));
        answer = stockAsk(stock, kStockStores,
                          QJsonObject{{"pageSize", 10}, {"pageIndex", 1}, {"queryParameter", QJsonObject{{"productId", 880002}, {"storeName", "下沙"}}}});
        // One store matches and its phone must be present as an empty text; stockColumn would turn
        // a missing field into "0".
        QCOMPARE(stockColumn(answer, "storeTel", true), QStringList{QString()});
        // The second page of the twelve stores.
        answer = stockAsk(stock, kStockStores,
                          QJsonObject{{"pageSize", 10}, {"pageIndex", 2}, {"queryParameter", QJsonObject{{"productId", 880002}}}});
        QCOMPARE(stockColumn(answer, "storeId", true), (QStringList{"7110", "7111"}));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        const QJsonObject product{{"productId", 880001}};
        QTest::newRow("another store's products") << kStockProducts << "7002" << QJsonObject{} << "40301" << "无权查看该门店的库存";
        // The empty store makes stockAsk omit storeId, and the refusal is the same as for a store
        // that may not be looked at.
        QTest::newRow("no store") << kStockStores << "" << QJsonObject{{"queryParameter", product}} << "40301" << "无权查看该门店的库存";
        QTest::newRow("page size 0") << kStockProducts << "7006" << QJsonObject{{"pageSize", 0}} << "40002" << "参数错误";
        QTest::newRow("page 0") << kStockStores << "7006" << QJsonObject{{"pageIndex", 0}, {"queryParameter", product}} << "40002"
                                << "参数错误";
        QTest::newRow("unknown search type")
            << kStockProducts << "7006" << QJsonObject{{"queryParameter", QJsonObject{{"search", "橙汁"}, {"searchType", 3}}}}
            << "40002" << "参数错误";
        // The store name can be searched for and is part of a row, but it is no field to sort by.
        QTest::newRow("unknown sort field")
            << kStockStores << "7006"
            << QJsonObject{{"queryParameter", product}, {"orderBy", QJsonArray{QJsonObject{{"field", "storeName"}, {"sort", "asc"}}}}}
            << "40002" << "参数错误";
        QTest::newRow("unknown direction")
            << kStockStores << "7006"
            << QJsonObject{{"queryParameter", product}, {"orderBy", QJsonArray{QJsonObject{{"field", "realStockNum"}, {"sort", "up"}}}}}
            << "40002" << "参数错误";
        QTest::newRow("unknown product") << kStockStores << "7006" << QJsonObject{{"queryParameter", QJsonObject{{"productId", 990001}}}}
                                         << "40401" << "单品不存在";
    }
    void refused()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(QJsonObject, param);
        QFETCH(QString, code);
        QFETCH(QString, message);
        const SandboxStoreStock stock(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = stockAsk(stock, route, param, store);
        QCOMPARE(answer.value("errcode").toVariant().toString(), code);
        QCOMPARE(answer.value("errmsg").toString(), message);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that the build lacks the class's meta-object code.
QN_TEST_MAIN(tst_SandboxStoreStock)
#include "tst_SandboxStoreStock.moc"
