// The after-sale list record as the mapper fills it: "id" as the case, the flat goods fields,
// the containers; the suit kind derived from the goods line kinds; the operations a user sees
// (whole permission codes, a joined code needing each, the return-logistics entry never on a
// row, the offline transfer switched off by its code); and the row height, whatever order its
// two inputs are written in.

#include "QNTestMain.h"
#include "ECRightsDetailModel.h"
#include "ECRightsModel.h"
#include "ECRightsRecordTest.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds an operation by hand, without the mapper. With the default code it carries a null
// permission text, which the gate lets through, so the height tests that use it do not depend on
// the stored codes.
ECRightsOperationModel rmtOperation(qint64 type, const QString &code = QString())
{
    ECRightsOperationModel operation;
    operation.operationType = type;
    operation.permissionCode = code;
    operation.name = QStringLiteral("操作%1").arg(type);
    return operation;
}

// The merchant account's permission text as the workbench stores it.
const char *const kRmtStoreCodes = "App#work;zoDud#work.order#all;zoDud#work.order#shippingmanage;"
                                   "zoDud#work.rights#all;zoDud#work.ztorder";

} // namespace

// The stored permission text is state shared by the whole class: it sits in the application
// defaults, not in a member. A test that writes its own codes relies on init() to put the
// merchant's codes back before the next test or data row runs.
class tst_ECRightsModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this once before the other slots. If it fails, none of them run, so no test
    // writes permissions before the defaults have been redirected.
    void initTestCase()
    {
        // Checked first because an invalid temporary directory has no usable path to hand to the
        // next call.
        QVERIFY(m_dir.isValid());
        ECRightsRecordTest::useTemporaryDefaults(m_dir);
    }

    // Runs before each test function and also before each row of a data-driven one, so the codes
    // written for one operationFilter() row do not leak into the next.
    void init() { ECRightsRecordTest::setPermissions(QString::fromLatin1(kRmtStoreCodes)); }

    // Numbers arrive partly as JSON numbers and partly as text ("9201", "1", "2", "12.50", "3"),
    // and both forms must end up in the same numeric fields.
    void rowMapsEveryField()
    {
        // "id" and "rightsId" differ on purpose: 9201 against 777, so the first comparison shows
        // which key was read. The record's own "bizType" of 4 likewise differs from the 1 inside
        // the goods line.
        const auto row = QNModelMapper::map<ECRightsModel>(ECRightsRecordTest::json("{"
        "            \"id\": \"9201\", \"rightsId\": 777, \"orderNo\": \"2026121800000101\", \"rightsTypeLabel\": \"退货退款\","
        "            \"rightsType\": 1, \"orderRightsSource\": 0, \"refundMethod\": \"1\","
        "            \"imageUrl\": \"https://img/a.png\", \"goodTitle\": \"羊毛围巾\", \"skuName\": \"灰色\", \"skuNum\": \"2\","
        "            \"refundAmount\": \"12.50\", \"refundBalance\": 3, \"refundPoints\": 100,"
        "            \"rightsStatus\": 3, \"actualRightsStatus\": \"3\", \"rightsStatusName\": \"待商家收货\","
        "            \"amountReturnFailCode\": \"FAIL\", \"bizType\": 4, \"defaultAddressType\": 0,"
        "            \"tagInfo\": {\"insteadPrice\": true, \"insteadPriceDes\": \"代下单价\"},"
        "            \"rightsOuterCustomFieldVo\": {\"cloudCustom\": \"[{\\\"name\\\":\\\"刻字\\\",\\\"value\\\":\\\"福\\\"}]\"},"
        "            \"showFreightInsuranceInfo\": true,"
        "            \"bizInfoList\": [{\"bizType\": 1, \"subBizType\": 3}],"
        "            \"operationList\": [{\"name\": \"确认收货\", \"operationType\": 3, \"permissionCode\": \"zoDud#work.rights#all\", \"uiType\": 1}]"
        "        }"));
        QCOMPARE(row.rightsId, qint64(9201));
        // The sixteen-digit order number is below 2^53, about 9.007e15, so it stays exact even
        // where a JSON number is held as a double.
        QCOMPARE(row.orderNo, qint64(2026121800000101));
        QCOMPARE(row.rightsTypeLabel, QStringLiteral("退货退款"));
        QCOMPARE(row.rightsType, qint64(1));
        QCOMPARE(row.orderRightsSource, qint64(0));
        QCOMPARE(row.refundMethod, qint64(1));
        QCOMPARE(row.imageUrl, QStringLiteral("https://img/a.png"));
        QCOMPARE(row.goodTitle, QStringLiteral("羊毛围巾"));
        QCOMPARE(row.skuName, QStringLiteral("灰色"));
        QCOMPARE(row.skuNum, qint64(2));
        QCOMPARE(row.refundAmount, 12.5);
        QCOMPARE(row.refundBalance, 3.0);
        QCOMPARE(row.refundPoints, qint64(100));
        QCOMPARE(row.rightsStatus, qint64(3));
        QCOMPARE(row.actualRightsStatus, qint64(3));
        QCOMPARE(row.rightsStatusName, QStringLiteral("待商家收货"));
        QCOMPARE(row.amountReturnFailCode, QStringLiteral("FAIL"));
        QCOMPARE(row.bizType, qint64(4));
        QCOMPARE(row.defaultAddressType, qint64(0));
        QVERIFY(row.tagInfo.insteadPrice);
        QCOMPARE(row.tagInfo.insteadPriceDes, QStringLiteral("代下单价"));
        // cloudCustom() does not give back the JSON text that was sent. It returns the line built
        // from the fields' values, so one field with the value "福" gives just "福".
        QCOMPARE(row.rightsOuterCustomFieldVo.cloudCustom(), QStringLiteral("福"));
        QVERIFY(row.showFreightInsuranceInfo);
        QCOMPARE(row.bizInfoList().size(), 1);
        QCOMPARE(row.bizInfoList().at(0).subBizType, qint64(3));
        QCOMPARE(row.operationList().size(), 1);
        QCOMPARE(row.operationList().at(0).name, QStringLiteral("确认收货"));
        QCOMPARE(row.operationList().at(0).uiType, qint64(1));
        // The single operation needs "zoDud#work.rights#all", which init() stored, so it is kept.
        // One kept operation adds 50 to the plain height of 185, and no distribution text was sent
        // to add more: 235.
        QCOMPARE(row.cellHeight, 235.0);
    }

    // Each key is sent alone. With just "rightsId" the field stays at 0, so that key does not even
    // serve as a fallback when "id" is missing.
    void rightsIdComesFromIdOnly()
    {
        QCOMPARE(QNModelMapper::map<ECRightsModel>(ECRightsRecordTest::json("{\"rightsId\": 5}")).rightsId, qint64(0));
        QCOMPARE(QNModelMapper::map<ECRightsModel>(ECRightsRecordTest::json("{\"id\": 5}")).rightsId, qint64(5));
    }

    // The plain height has to be there from construction. In neither case is a list or a text
    // written that could trigger a calculation, yet a bare record and one mapped from an empty
    // object must both report 185.
    void newRecordIsAPlainRow()
    {
        const ECRightsModel row;
        QCOMPARE(row.cellHeight, 185.0);
        QCOMPARE(row.businessTypes, qint64(0));
        QVERIFY(row.operationList().isEmpty());
        QCOMPARE(QNModelMapper::map<ECRightsModel>(QJsonObject()).cellHeight, 185.0);
    }

    // Expected values in these rows: 0 when no list was written, 1 when a list holds no suit line,
    // 2 when at least one line has kind 12, 13 or 32. An absent list and an empty one therefore
    // differ: 0 against 1.
    void businessTypes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("businessTypes");
        QTest::addColumn<bool>("suit");

        QTest::newRow("no list: nothing derived") << QByteArray("{\"id\": 1}") << qint64(0) << false;
        // With no list to derive from, the value sent by the server stands, and isSuit() follows
        // it.
        QTest::newRow("no list, the server's own value") << QByteArray("{\"businessTypes\": 2}") << qint64(2) << true;
        QTest::newRow("empty list") << QByteArray("{\"bizInfoList\": []}") << qint64(1) << false;
        QTest::newRow("plain goods") << QByteArray("{\"bizInfoList\": [{\"bizType\": 1}, {\"bizType\": 4}]}") << qint64(1)
                                     << false;
        // One suit line is enough wherever it stands: 32 sits between 1 and 5, so neither the
        // first nor the last line may decide alone.
        QTest::newRow("a 32 among others")
            << QByteArray("{\"bizInfoList\": [{\"bizType\": 1}, {\"bizType\": 32}, {\"bizType\": 5}]}") << qint64(2) << true;
        QTest::newRow("12") << QByteArray("{\"bizInfoList\": [{\"bizType\": 12}]}") << qint64(2) << true;
        // The kind is compared as a number after conversion, so the text "13" counts the same as
        // 13.
        QTest::newRow("13 as text") << QByteArray("{\"bizInfoList\": [{\"bizType\": \"13\"}]}") << qint64(2) << true;
        // Kind 3 is not a suit kind, so the list derives 1, and that must replace the 2 sent
        // beside it. A record that kept the 2 would wrongly show as a suit.
        QTest::newRow("the list wins over a sent value")
            << QByteArray("{\"businessTypes\": 2, \"bizInfoList\": [{\"bizType\": 3}]}") << qint64(1) << false;
        // The bare 12 is the trap: as a line's kind it would make a suit, but as a list entry it
        // is no object and must not count. Only {"bizType": 3} is left, which gives 1.
        QTest::newRow("entries that are no objects")
            << QByteArray("{\"bizInfoList\": [null, 12, {\"bizType\": 3}]}") << qint64(1) << false;
    }

    // isSuit() is checked next to the raw number because callers can use either. In these rows it
    // must be true for 2 and false for 0 and 1.
    void businessTypes()
    {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, businessTypes);
        QFETCH(bool, suit);
        const auto row = QNModelMapper::map<ECRightsModel>(ECRightsRecordTest::json(answer.constData()));
        QCOMPARE(row.businessTypes, businessTypes);
        QCOMPARE(row.isSuit(), suit);
    }

    // Goes through the setter without the mapper, to show that the derivation belongs to the write
    // itself.
    void businessTypesFollowEveryWrite()
    {
        ECRightsModel row;
        ECOrderGoodsBizInfoModel suitLine;
        suitLine.bizType = 32;
        row.setBizInfoList({suitLine});
        QCOMPARE(row.businessTypes, qint64(2));
        // Writing an empty list recalculates from scratch: the value falls from 2 to 1. It does
        // not stay at 2, and it does not return to the 0 of a record whose list was never written.
        row.setBizInfoList({});
        QCOMPARE(row.businessTypes, qint64(1));
    }

    // Operations: 1 no code, 2 the after-sale right, 3 a code the user lacks, 4 a prefix of a
    // held code, 5 two held codes joined, 6 a held and a lacking code joined, 7 offline
    // transfer, 10 return logistics with no code.
    void operationFilter_data()
    {
        // Each row gives the stored codes and the operation types expected in the list record and
        // in the detail record. The two expectations differ by type 10 alone, which the detail
        // keeps and the row drops.
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<QList<qint64>>("rowKeeps");
        QTest::addColumn<QList<qint64>>("detailKeeps");

        const QString store = QString::fromLatin1(kRmtStoreCodes);
        // Type 3 falls for want of "zoDud#work.rights#refuse", and 6 falls because it needs that
        // code as well. Type 4 asks for "zoDud#work.rights", which is only the start of a held
        // code. Type 5 stays since both of its codes are held.
        QTest::newRow("the merchant's codes") << store << QList<qint64>{1, 2, 5, 7} << QList<qint64>{1, 2, 5, 7, 10};
        // This code works the other way round: holding it takes an operation away. Type 7
        // disappears although it asks for no permission itself, while the other types are as
        // before.
        QTest::newRow("offline transfer switched off")
            << store + QStringLiteral(";zoDud#work.rights#offlinetransfer") << QList<qint64>{1, 2, 5}
            << QList<qint64>{1, 2, 5, 10};
        // One more code lets in two operations: 3, which needs it alone, and 6, whose other half
        // was already held. Type 4 stays out, as the new code also merely begins with its text.
        QTest::newRow("the lacking code granted too")
            << store + QStringLiteral(";zoDud#work.rights#refuse") << QList<qint64>{1, 2, 3, 5, 6, 7}
            << QList<qint64>{1, 2, 3, 5, 6, 7, 10};
        QTest::newRow("nothing stored: only what needs no code") << QString() << QList<qint64>{1, 7}
                                                                  << QList<qint64>{1, 7, 10};
        // Type 5 needs "zoDud#work.order#all" too, so holding one of its two codes is not enough,
        // while type 2 needs just the held one.
        QTest::newRow("half a joined code") << QStringLiteral("zoDud#work.rights#all") << QList<qint64>{1, 2, 7}
                                            << QList<qint64>{1, 2, 7, 10};
        // Stored codes may be separated by commas and padded with blanks. Without trimming,
        // neither code would match as a whole, and 2 and 5 would be lost.
        QTest::newRow("codes with blanks and commas")
            << QStringLiteral(" zoDud#work.order#all , zoDud#work.rights#all ") << QList<qint64>{1, 2, 5, 7}
            << QList<qint64>{1, 2, 5, 7, 10};
    }

    void operationFilter()
    {
        QFETCH(QString, permissions);
        QFETCH(QList<qint64>, rowKeeps);
        QFETCH(QList<qint64>, detailKeeps);
        // Replaces the codes from init() and has to come before both mappings below, whose results
        // depend on them.
        ECRightsRecordTest::setPermissions(permissions);
        // Both records are mapped from this one answer, so a difference between the kept lists
        // comes from the record type and not from the data. Types 1 and 10 have no
        // "permissionCode" key while 7 has an empty one; both forms mean that no code is needed.
        const QJsonObject answer = ECRightsRecordTest::json("{\"id\": 9, \"operationList\": ["
        "            {\"name\": \"备注\", \"operationType\": 1},"
        "            {\"name\": \"同意退货\", \"operationType\": 2, \"permissionCode\": \"zoDud#work.rights#all\"},"
        "            {\"name\": \"拒绝\", \"operationType\": 3, \"permissionCode\": \"zoDud#work.rights#refuse\"},"
        "            {\"name\": \"确认已打款\", \"operationType\": 4, \"permissionCode\": \"zoDud#work.rights\"},"
        "            {\"name\": \"拒绝退款\", \"operationType\": 5, \"permissionCode\": \"zoDud#work.rights#all;zoDud#work.order#all\"},"
        "            {\"name\": \"重新退款\", \"operationType\": 6, \"permissionCode\": \"zoDud#work.rights#all;zoDud#work.rights#refuse\"},"
        "            {\"name\": \"线下转账\", \"operationType\": 7, \"permissionCode\": \"\"},"
        "            {\"name\": \"填写退货物流\", \"operationType\": 10}]}");
        const auto row = QNModelMapper::map<ECRightsModel>(answer);
        QCOMPARE(ECRightsRecordTest::typesOf(row.operationList()), rowKeeps);
        const auto detail = QNModelMapper::map<ECRightsDetailModel>(answer);
        QCOMPARE(ECRightsRecordTest::typesOf(detail.operationList()), detailKeeps);
    }

    // The gate on its own: each code of a joined code must be one whole stored code.
    void permissionGate_data()
    {
        // The rows are judged against the merchant's codes that init() stores. Several are picked
        // so that a plain text search in the stored string would give the wrong answer.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("permitted");
        QTest::newRow("no code") << QString() << true;
        // Blanks alone count as no code, so the operation is open to everyone.
        QTest::newRow("blank code") << QStringLiteral("  ") << true;
        QTest::newRow("a whole code") << QStringLiteral("zoDud#work.ztorder") << true;
        QTest::newRow("a prefix of a code") << QStringLiteral("zoDud#work.zt") << false;
        // This text does occur in the stored string, where "zoDud#work.rights#all" is followed by
        // "zoDud#work.ztorder". Split into codes, its first part is a bare "all", which nobody
        // holds, so the answer is no.
        QTest::newRow("a code across two codes") << QStringLiteral("all;zoDud#work.ztorder") << false;
        // These are the last and the first stored code, in reverse order. Each part is looked up
        // by itself, so neither order nor distance matters.
        QTest::newRow("two codes, not side by side") << QStringLiteral("zoDud#work.ztorder;App#work") << true;
        QTest::newRow("two codes, one lacking") << QStringLiteral("zoDud#work.ztorder;zoDud#work.push") << false;
        QTest::newRow("other case") << QStringLiteral("ZODUD#WORK.ZTORDER") << false;
    }

    // Asks the operation directly, so the offline-transfer and return-logistics rules of the
    // records play no part. The tokens are read anew from the stored text for each row.
    void permissionGate()
    {
        QFETCH(QString, code);
        QFETCH(bool, permitted);
        ECRightsOperationModel operation = rmtOperation(1, code);
        QCOMPARE(operation.isPermitted(ECRightsOperationModel::permissionTokens()), permitted);
    }

    // The heights add up from three parts: 185 for a plain row, 50 if at least one operation is
    // kept, 15 if there is a distribution text. Both together give 185 + 50 + 15 = 250.
    void rowHeight_data()
    {
        QTest::addColumn<QList<qint64>>("operations");
        QTest::addColumn<QString>("distribution");
        QTest::addColumn<double>("height");
        QTest::newRow("no operations") << QList<qint64>{} << QString() << 185.0;
        QTest::newRow("one operation") << QList<qint64>{3} << QString() << 235.0;
        // The number of operations does not matter: four kept ones give the same 235 as a single
        // one.
        QTest::newRow("four operations") << QList<qint64>{1, 2, 5, 6} << QString() << 235.0;
        // The height follows the kept operations, not the offered ones. Type 10 is dropped from a
        // row, so nothing is left to show and the 50 is not added.
        QTest::newRow("only the return logistics: none kept") << QList<qint64>{10} << QString() << 185.0;
        QTest::newRow("distribution text, no operations") << QList<qint64>{} << QStringLiteral("分销商待审核") << 200.0;
        QTest::newRow("distribution text and operations") << QList<qint64>{1} << QStringLiteral("分销商待审核") << 250.0;
    }

    // Reaches the same state by three routes: operations written first, text written first, and
    // the mapper. A setter that worked out the height from its own input alone would fail one of
    // the two orders in the rows with a distribution text.
    void rowHeight()
    {
        QFETCH(QList<qint64>, operations);
        QFETCH(QString, distribution);
        QFETCH(double, height);
        QList<ECRightsOperationModel> offered;
        for (qint64 type : operations)
            offered << rmtOperation(type);

        ECRightsModel operationsFirst;
        operationsFirst.setOperationList(offered);
        operationsFirst.setDistributionRightsStatusName(distribution);
        QCOMPARE(operationsFirst.cellHeight, height);

        ECRightsModel textFirst;
        textFirst.setDistributionRightsStatusName(distribution);
        textFirst.setOperationList(offered);
        QCOMPARE(textFirst.cellHeight, height);

        QJsonArray list;
        for (qint64 type : operations)
            list.append(QJsonObject{{"operationType", type}});
        QJsonObject answer{{"id", 1}, {"operationList", list}};
        // An empty text is left out of the answer altogether, so the mapper route also covers an
        // absent key, which must give the same height as writing an empty text.
        if (!distribution.isEmpty())
            answer.insert("distributionRightsStatusName", distribution);
        QCOMPARE(QNModelMapper::map<ECRightsModel>(answer).cellHeight, height);
    }

    // The height must also shrink when an input is taken away. With the text staying, 250 falls by
    // 50 to 200 once the list is empty, then by 15 to 185 once the text is cleared.
    void rowHeightFollowsAFreshList()
    {
        ECRightsModel row;
        row.setDistributionRightsStatusName(QStringLiteral("分销商待审核"));
        row.setOperationList({rmtOperation(1)});
        QCOMPARE(row.cellHeight, 250.0);
        row.setOperationList({});
        QCOMPARE(row.cellHeight, 200.0);
        row.setDistributionRightsStatusName(QString());
        QCOMPARE(row.cellHeight, 185.0);
    }

    // The detail nests the goods in an object while the row keeps them in flat fields, so the
    // conversion has to copy them across as well as the fields the two records share.
    void rowFromDetailCarriesTheListFields()
    {
        const auto detail = QNModelMapper::map<ECRightsDetailModel>(ECRightsRecordTest::json("{"
        "            \"id\": 9101, \"orderNo\": 31, \"rightsTypeLabel\": \"退货退款\", \"rightsType\": 1, \"refundMethod\": 1,"
        "            \"rightsStatusName\": \"待商家处理\", \"actualRightsStatus\": 1, \"orderRightsSource\": 0, \"defaultAddressType\": 0,"
        "            \"goods\": {\"goodsTitle\": \"围巾\", \"imageUrl\": \"https://img/b.png\", \"skuName\": \"红\", \"skuNum\": 3},"
        "            \"distributionRightsStatusName\": \"分销商待审核\", \"bizInfoList\": [{\"bizType\": 13}],"
        "            \"operationList\": [{\"operationType\": 2}, {\"operationType\": 10}]}"));
        const ECRightsModel row = ECRightsModel::fromDetail(detail);
        // The names differ by one letter: "goodsTitle" inside the detail's goods becomes
        // "goodTitle" on the row.
        QCOMPARE(row.goodTitle, QStringLiteral("围巾"));
        QCOMPARE(row.imageUrl, QStringLiteral("https://img/b.png"));
        QCOMPARE(row.skuName, QStringLiteral("红"));
        QCOMPARE(row.skuNum, qint64(3));
        QCOMPARE(row.rightsTypeLabel, QStringLiteral("退货退款"));
        QCOMPARE(row.rightsStatusName, QStringLiteral("待商家处理"));
        QCOMPARE(row.defaultAddressType, qint64(0));
        // Derived from the copied goods lines: the one line has kind 13, a suit kind, hence 2.
        QCOMPARE(row.businessTypes, qint64(2));
        // The detail itself keeps type 10. It has to fall out during the conversion, as it does
        // when a row is mapped directly.
        QCOMPARE(ECRightsRecordTest::typesOf(row.operationList()), QList<qint64>{2});
        // One operation is left and a distribution text is set, so 185 + 50 + 15. The conversion
        // must leave the height worked out, not at the plain 185.
        QCOMPARE(row.cellHeight, 250.0);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
// Without it the class has no meta-object code, through which Qt Test finds the slots.
QN_TEST_MAIN(tst_ECRightsModel)
#include "tst_ECRightsModel.moc"
