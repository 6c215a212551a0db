// The coupon template record: a list row and a detail answer with the same keys give equal
// records, amounts keep the server's decimal digits (never a float's), ids and time stamps stay
// exact over 64 bits, and missing or ill-typed keys leave numbers at 0 and texts absent.

#include "QNTestMain.h"
#include "ECCouponsManagePageListModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
QJsonObject couponRecordJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A row as the valid list sends it, with every key.
constexpr const char *kCouponRecordRow = R"({"cardTemplateId":61001,"name":"满100减20","cashTicketCondition":100,
    "cashTicketAmt":"20.50","stock":80,"totalCount":100,"userTakeLimit":2,"expireDateType":1,
    "startDate":1766246400000,"expireDate":1768924799000,"startDayCount":0,"expDayCount":0,
    "useNotice":"限店内使用","couponDesc":"主播A","status":5,"settingVersion":3,"version":7})";
} // namespace

class tst_ECCouponsManagePageListModel : public QObject
{
    Q_OBJECT

private slots:
    void rowAndDetailMapAlike()
    {
        const QJsonObject row = couponRecordJson(kCouponRecordRow);
        // The detail answer: the same coupon, keys in another order, numbers as text.
        QJsonObject detail;
        for (auto it = row.begin(); it != row.end(); ++it)
            detail.insert(it.key(), it.value().isDouble() ? QJsonValue(QString::number(it.value().toInteger()))
                                                          : it.value());
        detail.insert(QStringLiteral("cashTicketCondition"), QStringLiteral("100"));
        const auto fromRow = QNModelMapper::map<ECCouponsManagePageListModel>(row);
        const auto fromDetail = QNModelMapper::map<ECCouponsManagePageListModel>(detail);
        QCOMPARE(fromRow, fromDetail);
        QCOMPARE(fromRow.cardTemplateId, 61001);
        QCOMPARE(fromRow.name, QStringLiteral("满100减20"));
        QCOMPARE(fromRow.stock, 80);
        QCOMPARE(fromRow.totalCount, 100);
        QCOMPARE(fromRow.userTakeLimit, 2);
        QCOMPARE(fromRow.expireDateType, 1);
        QCOMPARE(fromRow.startDate, Q_INT64_C(1766246400000));
        QCOMPARE(fromRow.expireDate, Q_INT64_C(1768924799000));
        QCOMPARE(fromRow.useNotice, QStringLiteral("限店内使用"));
        QCOMPARE(fromRow.couponDesc, QStringLiteral("主播A"));
        QCOMPARE(fromRow.status, 5);
        QCOMPARE(fromRow.settingVersion, 3);
        QCOMPARE(fromRow.version, 7);
        QCOMPARE(fromRow.cellHeight, -1.0);
    }

    // Amounts as the server writes them: text keeps its digits, numbers keep the decimal value.
    void amountsStayDecimal_data()
    {
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<QString>("held");
        QTest::newRow("text with trailing zero") << QJsonValue(QStringLiteral("20.50")) << QStringLiteral("20.50");
        QTest::newRow("whole number") << QJsonValue(100) << QStringLiteral("100");
        QTest::newRow("number with cents") << QJsonValue(0.1) << QStringLiteral("0.1");
        QTest::newRow("number not a float's") << QJsonValue(19.99) << QStringLiteral("19.99");
        QTest::newRow("large amount") << QJsonValue(QStringLiteral("99999999.99")) << QStringLiteral("99999999.99");
        QTest::newRow("null stays absent") << QJsonValue(QJsonValue::Null) << QString();
        QTest::newRow("object is no amount") << QJsonValue(QJsonObject{{"v", 1}}) << QString();
    }

    void amountsStayDecimal()
    {
        QFETCH(QJsonValue, sent);
        QFETCH(QString, held);
        const auto record = QNModelMapper::map<ECCouponsManagePageListModel>(
            QJsonObject{{"cashTicketAmt", sent}, {"cashTicketCondition", sent}});
        QCOMPARE(record.cashTicketAmt, held);
        QCOMPARE(record.cashTicketCondition, held);
        QCOMPARE(record.cashTicketAmt.isNull(), held.isNull());
    }

    void emptyRecordReadsZero_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::newRow("made empty") << QJsonObject();
        QTest::newRow("keys of the wrong kind") << couponRecordJson(R"({"cardTemplateId":"abc","stock":[1],
            "totalCount":{"n":1},"expireDateType":null,"startDate":"soon","name":[],"useNotice":{}})");
    }

    void emptyRecordReadsZero()
    {
        QFETCH(QJsonObject, json);
        const auto record = QNModelMapper::map<ECCouponsManagePageListModel>(json);
        const qint64 numbers[] = {record.cardTemplateId, record.stock, record.totalCount, record.userTakeLimit,
                                  record.expireDateType, record.startDate, record.expireDate, record.startDayCount,
                                  record.expDayCount, record.status, record.settingVersion, record.version};
        for (qint64 n : numbers)
            QCOMPARE(n, 0);
        QVERIFY(record.name.isNull());
        QVERIFY(record.cashTicketCondition.isNull());
        QVERIFY(record.cashTicketAmt.isNull());
        QVERIFY(record.useNotice.isNull());
        QVERIFY(record.couponDesc.isNull());
        QCOMPARE(record, ECCouponsManagePageListModel());
    }

    // Ids beyond a double's exact range survive both ways.
    void bigIdsExact()
    {
        const auto record = QNModelMapper::map<ECCouponsManagePageListModel>(
            couponRecordJson(R"({"cardTemplateId":"9007199254740993","version":"9223372036854775807"})"));
        QCOMPARE(record.cardTemplateId, Q_INT64_C(9007199254740993));
        QCOMPARE(record.version, Q_INT64_C(9223372036854775807));
        const QJsonObject back = QNModelMapper::toJson(record);
        QCOMPARE(QNModelMapper::map<ECCouponsManagePageListModel>(back), record);
    }

    // One record shared by the list and the form: an edit through one holder shows in the other.
    void sharedRecordEditsInPlace()
    {
        auto record = std::make_shared<ECCouponsManagePageListModel>(
            QNModelMapper::map<ECCouponsManagePageListModel>(couponRecordJson(kCouponRecordRow)));
        QList<ECCouponsManagePageListModelPtr> rows{record};
        ECCouponsManagePageListModelPtr form = rows.first();
        form->stock += 5;
        form->totalCount += 5;
        QCOMPARE(rows.first()->stock, 85);
        QCOMPARE(rows.first()->totalCount, 105);
    }
};

QN_TEST_MAIN(tst_ECCouponsManagePageListModel)
#include "tst_ECCouponsManagePageListModel.moc"
