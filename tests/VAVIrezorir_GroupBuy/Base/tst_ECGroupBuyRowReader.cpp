// The hand readers of the group-buy list rows give the very records the lenient mapper gives,
// over a realistic answer and over odd values of every kind of field; and the rows' dates
// written directly read as the date functions write them, across a daylight-saving change.

#include "QNTestMain.h"
#include "ECGroupBuyActivityImages.h"
#include "ECGroupBuyActivityListModel.h"
#include "ECGroupBuyOperationModel.h"
#include "QNModelMapper.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <ctime>

namespace {
QJsonObject gbReaderRow(const char *json) { return QJsonDocument::fromJson(QByteArray(json)).object(); }
} // namespace

// Holds two ways of reading the same JSON against each other: QNModelMapper::map is the reference
// and the hand-written readJson must agree with it. The tables therefore hold only input and no
// expected values, and a new odd case is just one more row. A field treated differently by one of
// the two readers shows up as a mismatch here. The date test works in the same way, with
// QNString's function as the reference, under a time zone fixed for the whole class.
class tst_ECGroupBuyRowReader : public QObject
{
    Q_OBJECT

    QByteArray m_zone;

private slots:
    void initTestCase()
    {
        // Saved before it is overwritten, so that cleanupTestCase can put it back.
        m_zone = qgetenv("TZ");
        // A zone with daylight saving, so the cached offsets meet a change.
        qputenv("TZ", "America/New_York");
        // The C library keeps the zone it has read, so a changed TZ counts for its local times
        // only after this call.
        tzset();
    }
    void cleanupTestCase()
    {
        // qgetenv gives an empty value for a variable that was not set, and so that case is
        // restored by unsetting it.
        if (m_zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }

    void goodsAsTheMapper_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("as the server sends it")
            << QByteArray(R"({"goodsId": "4200101", "goodsCode": "GB4200101", "goodsTitle": "赣南脐橙", "imageUrl": "http://127.0.0.1/a.png",)"
                R"( "isSelected": true, "stockNum": 20, "minPrice": "9.90", "maxPrice": "12.90", "minCommission": "0.99",)"
                R"( "maxCommission": "1.29", "minOriginalPrice": "14.90", "maxOriginalPrice": "17.90", "isCanOperation": true, "noStockType": 0})");
        QTest::newRow("numbers as text") << QByteArray(R"({"stockNum": "12", "minPrice": "007", "maxPrice": "-3", "noStockType": "2", "operationType": "5"})");
        // A fraction for a whole number, blanks around a number, an exponent, a missing leading or
        // trailing digit, and 17 digits, which is more than a double can hold exactly at that
        // size.
        QTest::newRow("odd numbers")
            << QByteArray(R"({"stockNum": 12.7, "minPrice": " 9.9 ", "maxPrice": "1e3", "minCommission": "-.5", "maxCommission": "1.",)"
                R"( "minOriginalPrice": "12345678901234567", "maxOriginalPrice": "abc", "operationType": -4})");
        // 1e300 is far outside any integer type, and 9007199254740993 is 2^53 + 1, the first whole
        // number a double cannot hold. A reader that goes through a double could differ from one
        // that does not.
        QTest::newRow("huge and wrong kinds")
            << QByteArray(R"({"stockNum": 1e300, "minPrice": true, "maxPrice": [], "minCommission": {}, "noStockType": 1.9,)"
                R"( "operationType": 9007199254740993, "cellHeight": "88.5"})");
        // Flags come as text and as a number, texts as numbers, a flag and an object, and null
        // stands where a number belongs.
        QTest::newRow("flags and texts of other kinds")
            << QByteArray(R"({"isSelected": "true", "isCanOperation": 1, "goodsId": 123, "goodsCode": 1.5, "goodsTitle": true,)"
                R"( "imageUrl": {}, "noStockType": null, "stockNum": null})");
        QTest::newRow("yes/no words") << QByteArray(R"({"isSelected": "yes", "isCanOperation": "0", "stockNum": "true", "minPrice": "no"})");
        QTest::newRow("empty") << QByteArray("{}");
    }
    void goodsAsTheMapper()
    {
        QFETCH(QByteArray, json);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        // Text that fails to parse gives an empty object, on which both readers would agree and
        // prove nothing. Only the row that means to be empty may pass as such.
        QVERIFY(!object.isEmpty() || json == "{}");
        const auto mapped = QNModelMapper::map<ECGroupBuyActivityListGoodsModel>(object);
        const auto read = ECGroupBuyActivityListGoodsModel::readJson(object);
        // Single fields come first because a failed QCOMPARE prints both values, while the
        // comparison of the whole records at the end says only that they differ.
        QCOMPARE(read.stockNum, mapped.stockNum);
        QCOMPARE(read.minPrice, mapped.minPrice);
        QCOMPARE(read.noStockTypeDes(), mapped.noStockTypeDes());
        QVERIFY(read == mapped);
    }

    void rowsAsTheMapper_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("as the server sends it")
            << QByteArray(R"({"activityId": "42001", "grouponId": "", "activityName": "周末鲜果团", "beginTime": "1766998800000",)"
                R"( "endTime": "1767171600000", "pickupBeginTime": "1767175200000", "pickupEndTime": "1767258000000", "activityState": 230,)"
                R"( "grouponDetailH5Url": "https://h5.sandbox.invalid/groupon/G1",)"
                R"( "goodsList": [{"goodsId": "1", "imageUrl": "a.png", "minPrice": "9.90"}, {"goodsId": "2", "stockNum": 0, "noStockType": 1}],)"
                R"( "operationList": [{"name": "发起接龙", "operationType": 210}]})");
        // The same moment as a number in milliseconds, as text in seconds and as text with blanks
        // around it, besides a short number with leading zeros.
        QTest::newRow("times of every form")
            << QByteArray(R"({"beginTime": 1766998800000, "endTime": "1766998800", "pickupBeginTime": " 1766998800000 ",)"
                R"( "pickupEndTime": "007"})");
        QTest::newRow("times that are no times")
            << QByteArray(R"({"beginTime": "abc", "endTime": -5, "pickupBeginTime": 1.5, "pickupEndTime": "0"})");
        QTest::newRow("times of the wrong kind") << QByteArray(R"({"beginTime": [], "endTime": {}, "pickupBeginTime": true, "pickupEndTime": null})");
        // Entries that are not objects stand between real ones, so the sizes compared below show
        // whether both readers keep or drop the same ones. The type 1e20 lies beyond a 64-bit
        // integer.
        QTest::newRow("lists with strays")
            << QByteArray(R"({"goodsList": [1, "x", {"goodsId": 7}, null, []], "operationList": [{"operationType": "211"}, 5,)"
                R"( {"operationType": -1, "name": 3}, {"operationType": 1e20}], "activityState": "300"})");
        QTest::newRow("lists of the wrong kind") << QByteArray(R"({"goodsList": {"goodsId": 1}, "operationList": "x", "activityName": 42})");
    }
    void rowsAsTheMapper()
    {
        QFETCH(QByteArray, json);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        QVERIFY(!object.isEmpty());
        const auto mapped = QNModelMapper::map<ECGroupBuyActivityListModel>(object);
        const auto read = ECGroupBuyActivityListModel::readJson(object);
        // These lines are built from the begin and end times, so they also check what the two
        // readers made of the odd stamps.
        QCOMPARE(read.activityTimeLine(), mapped.activityTimeLine());
        QCOMPARE(read.pickupTimeLine(), mapped.pickupTimeLine());
        QCOMPARE(read.goodsList.size(), mapped.goodsList.size());
        QCOMPARE(read.operationList.size(), mapped.operationList.size());
        QVERIFY(read == mapped);

        // The same row is read again inside a page, twice and with a stray 3 between, and the
        // total comes as text. Each odd row above thus passes through the page reader as well.
        const QJsonObject page{{"pageList", QJsonArray{object, 3, object}}, {"totalCount", "12"}};
        const auto mappedPage = QNModelMapper::map<ECGroupBuyActivityListDataModel>(page);
        const auto readPage = ECGroupBuyActivityListDataModel::readJson(page);
        QCOMPARE(readPage.totalCount, mappedPage.totalCount);
        QCOMPARE(readPage.pageList.size(), mappedPage.pageList.size());
        QVERIFY(readPage.pageList == mappedPage.pageList);
    }

    // A strip filled but never painted (a measured row, one scrolled past) starts no download;
    // shown, it loads its pictures.
    void picturesLoadOnceShown()
    {
        QWidget host;
        host.resize(375, 80);
        // The host owns the strip and deletes it when it goes out of scope.
        auto *strip = new ECGroupBuyActivityImages(&host);
        strip->setGeometry(0, 0, 345, 60);
        strip->setIsPrice(false);
        const QStringList urls{QStringLiteral("http://127.0.0.1:9/a.png"), QStringLiteral("http://127.0.0.1:9/b.png")};
        strip->setImageUrls(urls);
        // The slot knows its address at once, while the load stays pending and the label has no
        // current address yet.
        QCOMPARE(strip->slotSource(0), urls.at(0));
        QVERIFY(strip->isLoadPending(0) && strip->isLoadPending(1));
        QCOMPARE(UIImageView_QNExtension::currentURLString(strip->imageViews().at(0)), QString());
        host.show();
        // Painting happens in the event loop after show(), so the pending marks clear a little
        // later and have to be waited for.
        QTRY_VERIFY(!strip->isLoadPending(0) && !strip->isLoadPending(1));
        QCOMPARE(UIImageView_QNExtension::currentURLString(strip->imageViews().at(1)), urls.at(1));
        // The same pictures again load nothing anew.
        strip->setImageUrls(urls);
        // Checked without waiting: setting equal addresses must not mark a slot as pending again,
        // even for a moment.
        QVERIFY(!strip->isLoadPending(0));
    }

    // Every quarter hour around New York's spring and autumn changes, and far from them, in
    // milliseconds and in seconds: the row's date text is the date functions' text.
    void datesAsTheDateFunctions()
    {
        const qint64 spring = 1773558000; // 2026-03-15 07:00 UTC, around the spring change
        const qint64 autumn = 1793944800; // 2026-11-08 06:00 UTC, around the autumn change
        // The last base is the start of 1971. Its seconds have 8 digits and its milliseconds 11,
        // so the two forms are also told apart for small stamps.
        for (qint64 base : {spring - 3 * 3600, autumn - 3 * 3600, qint64(1766998800), qint64(86400 * 365)}) {
            // 899 seconds is one short of a quarter hour, so the second within the minute moves
            // back by one with each step and does not stay at 0.
            for (qint64 step = 0; step < 6 * 3600; step += 899) {
                const qint64 seconds = base + step;
                // The added 999 is the last millisecond of the second. At step 899 the clock
                // stands at second 59, where rounding up would already give the next minute and a
                // different text.
                for (const QString &stamp : {QString::number(seconds), QString::number(seconds * 1000 + 999)}) {
                    const QString expected = QNString::dateWithTimeIntervalString(stamp, QStringLiteral("yyyy.MM.dd HH:mm"));
                    // A plain comparison with QFAIL lets the message name the stamp along with
                    // both texts; QCOMPARE would show only the texts.
                    if (ECGroupBuyActivityListModel::formatted(stamp) != expected)
                        QFAIL(qPrintable(QStringLiteral("%1: %2, not %3").arg(stamp, ECGroupBuyActivityListModel::formatted(stamp), expected)));
                }
            }
        }
    }
};

QN_TEST_MAIN(tst_ECGroupBuyRowReader)
#include "tst_ECGroupBuyRowReader.moc"
