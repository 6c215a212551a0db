// The customer list answer mapped as the server sends it: rows with their nested lists, the two
// name keys, missing parts, and the hand-off row other pages build.

#include "QNTestMain.h"
#include "ECMyCustomerPageListModel.h"
#include "QNModelMapper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Feeds JSON literals through QNModelMapper::map and compares the typed fields that come out, then
// builds one row directly with handOff. The literals pass through object(), which gives the
// top-level object of the text, or an empty one if the text does not parse. The last case leaves
// the mapper aside and looks at sharing: a list of rows holds the same row as its maker, not a
// copy.
class tst_ECMyCustomerListRecords : public QObject
{
    Q_OBJECT

    static QJsonObject object(const char *json) { return QJsonDocument::fromJson(json).object(); }

private slots:
    void answerDataMapsRowsSortOptionsAndCounts()
    {
        // The second entry of pageList is a string, so it is expected to be dropped: two entries
        // go in and one row comes out. totalCount is still 25, because it is read from its own key
        // and not counted from the rows.
        const auto data = QNModelMapper::map<ECMyCustomerDataModel>(object(R"({
            "memberShipCount": 3,
            "sortFild": [{"name": "最近消费", "code": "lastConsumeTime", "sort": "desc"}],
            "userListInfoResultList": {"pageSize": 10, "totalCount": 25, "pageNum": 1, "pageList": [
                {"wid": 1001, "nickname": "张三", "phone": "13800000000", "dealRate": "80%",
                 "lastConsumeTime": "1700000000000", "tuike": true,
                 "customerTagList": [{"tagType": 2, "sort": 1}],
                 "userOperationList": [{"name": "发券", "operationType": 3}]},
                "not a row"]}})"));
        QCOMPARE(data.memberShipCount, qint64(3));
        QCOMPARE(data.sortFild.size(), 1);
        QCOMPARE(data.sortFild.first().name, QStringLiteral("最近消费"));
        QCOMPARE(data.sortFild.first().code, QStringLiteral("lastConsumeTime"));
        const auto &page = data.userListInfoResultList;
        QCOMPARE(page.totalCount, qint64(25));
        QCOMPARE(page.pageList.size(), 1);
        const ECMyCustomerPageListModel &row = page.pageList.first();
        QCOMPARE(row.wid, qint64(1001));
        QCOMPARE(row.nickname, QStringLiteral("张三"));
        QCOMPARE(row.lastConsumeTime, QStringLiteral("1700000000000"));
        QVERIFY(row.tuike);
        QCOMPARE(row.customerTagList.size(), 1);
        QCOMPARE(row.customerTagList.first().tagType, qint64(2));
        QCOMPARE(row.userOperationList.first().name, QStringLiteral("发券"));
        // The JSON has no such key, so the value is the one a mapped row starts with.
        QCOMPARE(row.selectBtnStatus, quint64(0));
    }

    void missingPartsGiveNoRowsAndTwoNameKeysStayApart()
    {
        const auto empty = QNModelMapper::map<ECMyCustomerDataModel>(QJsonObject{});
        QVERIFY(empty.sortFild.isEmpty());
        QVERIFY(empty.userListInfoResultList.pageList.isEmpty());
        QCOMPARE(empty.userListInfoResultList.totalCount, qint64(0));

        // Only the key with the capital N is sent. The two names differ by case alone, so 李四 must
        // land in nickName and leave nickname empty.
        const auto row = QNModelMapper::map<ECMyCustomerPageListModel>(object(R"({"nickName": "李四", "lastConsumeTime": ""})"));
        QVERIFY(row.nickname.isEmpty());
        QCOMPARE(row.nickName, QStringLiteral("李四"));
        QVERIFY(row.lastConsumeTime.isEmpty());
    }

    void handOffRowIsChosenAndShared()
    {
        const ECMyCustomerRow row = ECMyCustomerPageListModel::handOff(42, QStringLiteral("王五"));
        QCOMPARE(row->wid, qint64(42));
        QCOMPARE(row->nickname, QStringLiteral("王五"));
        QCOMPARE(row->selectBtnStatus, quint64(2));
        // The list is made while the status is 2. Reading 1 through it after the change shows that
        // both refer to one row.
        const ECMyCustomerRows held{row};
        row->selectBtnStatus = 1;
        QCOMPARE(held.first()->selectBtnStatus, quint64(1));
    }
};

QN_TEST_MAIN(tst_ECMyCustomerListRecords)
#include "tst_ECMyCustomerListRecords.moc"
