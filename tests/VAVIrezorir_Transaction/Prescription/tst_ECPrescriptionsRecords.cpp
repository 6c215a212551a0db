// The prescription records from the server's JSON: the form's number under "id" only, nested
// prescription, review and disease records, goods lines, the filter condition with values kept
// as they came, and the permission filter run whenever the operation list is written.

#include "QNTestMain.h"
#include "ECPrescriptionsModel.h"
#include "ECPrescriptionsTypesModel.h"
#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A null `code` leaves "permissionCode" out of the object, while "" is not null and is written as
// an empty text. The two inputs reach the mapper as a missing key and an empty value, and the
// filter has to treat both as needing no permission.
QJsonObject prOp(const QString &name, const QString &code)
{
    QJsonObject op{{"name", name}, {"operationType", 1}};
    if (!code.isNull())
        op.insert(QStringLiteral("permissionCode"), code);
    return op;
}

// Keeps the order of the list, so comparing the result with `kept` checks the order of the
// surviving operations as well as which ones survive.
QStringList prNames(const QList<ECOrderOpListModel> &ops)
{
    QStringList names;
    for (const ECOrderOpListModel &op : ops)
        names << op.name;
    return names;
}
} // namespace

// Each case feeds hand-written JSON to the mapping code and compares the resulting fields. The
// permission cases also depend on user defaults, which are kept in a file inside `m_dir` and so
// last no longer than the run.
class tst_ECPrescriptionsRecords : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Has to run before any case touches the defaults, so that the codes stored below go to the
    // temporary file.
    void initTestCase() { QNUserDefaults::setStandardPathForTesting(m_dir.filePath("defaults.ini")); }
    // Qt Test calls this before every data row too. Without it a row with a null `stored` would
    // still see the codes of the row before.
    void init() { QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys)); }

    void formFields()
    {
        // The value types are mixed on purpose: numbers where the model holds text, and texts
        // where it holds integers. "ID" stands beside "id" with another value, so picking the
        // wrong key would show. The LL suffix is needed because 1797732000000 does not fit in 32
        // bits.
        const QJsonObject json{
            {"id", "RX1001"}, {"ID", "ignored"}, {"orderNo", "O9"}, {"createTime", 1797732000000LL},
            {"closeTime", "1797732000"}, {"medicalStatus", "3"}, {"medicalStatusName", "审核通过"},
            {"medicalGoodsInfos", QJsonArray{QJsonObject{{"goodsTitle", "阿莫西林"}, {"goodsId", "55"},
                                                         {"imageUrl", "http://x/a.png"}, {"skuNum", 2},
                                                         {"unit", "0.25g*24粒"}},
                                             QJsonObject{{"goodsTitle", "布洛芬"}, {"skuNum", 1}}}},
            {"prescriptionInfo", QJsonObject{{"prescriptionNo", "P-7"}, {"prescriptionImgUrl", "http://x/p.png"},
                                             {"prescriptionType", 2}}},
            {"verifyResult", QJsonObject{{"verifyUserName", "张药师"}, {"verifyTime", "1797732000000"}}},
            {"diseaseDesc", QJsonObject{{"diseaseImgs", QJsonArray{"http://x/1.png", "http://x/2.png"}}}}};
        const ECPrescriptionsModelPtr form = ECPrescriptionsModel::modelWithJson(json);
        QCOMPARE(form->ID, QStringLiteral("RX1001"));
        QCOMPARE(form->orderNo, QStringLiteral("O9"));
        // The JSON number becomes text with all 13 digits, not in exponent form.
        QCOMPARE(form->createTime, QStringLiteral("1797732000000"));
        // Ten digits stay ten digits: the mapper does not scale the time to match `createTime`.
        QCOMPARE(form->closeTime, QStringLiteral("1797732000"));
        QCOMPARE(form->medicalStatus, 3);
        QCOMPARE(form->medicalStatusName, QStringLiteral("审核通过"));
        QCOMPARE(form->medicalGoodsInfos.size(), 2);
        QCOMPARE(form->medicalGoodsInfos.at(0).goodsTitle, QStringLiteral("阿莫西林"));
        // "55" arrives as text and is read as the integer 55.
        QCOMPARE(form->medicalGoodsInfos.at(0).goodsId, 55);
        QCOMPARE(form->medicalGoodsInfos.at(0).skuNum, 2);
        QCOMPARE(form->medicalGoodsInfos.at(0).unit, QStringLiteral("0.25g*24粒"));
        QCOMPARE(form->medicalGoodsInfos.at(1).goodsTitle, QStringLiteral("布洛芬"));
        QCOMPARE(form->prescriptionInfo.prescriptionNo, QStringLiteral("P-7"));
        QCOMPARE(form->prescriptionInfo.prescriptionImgUrl, QStringLiteral("http://x/p.png"));
        QCOMPARE(form->prescriptionInfo.prescriptionType, 2);
        QCOMPARE(form->verifyResult.verifyUserName, QStringLiteral("张药师"));
        QCOMPARE(form->diseaseDesc.diseaseImgs, (QStringList{"http://x/1.png", "http://x/2.png"}));
        // The JSON has no "operationList", so the list stays empty and the footer stays hidden.
        QVERIFY(form->operationList().isEmpty());
        QVERIFY(!form->showListOpFooter());
    }

    void onlyLowerCaseIdFillsTheNumber()
    {
        QVERIFY(ECPrescriptionsModel::modelWithJson(QJsonObject{{"ID", "RX1"}})->ID.isEmpty());
        // Anything but an object is an empty form, never a crash.
        QVERIFY(ECPrescriptionsModel::modelWithJson(QJsonValue(QStringLiteral("junk")))->ID.isEmpty());
        // The bare 3 is skipped and not turned into an empty form, so three elements give two
        // forms.
        QCOMPARE(ECPrescriptionsModel::modelsWithJson(QJsonArray{QJsonObject{{"id", "A"}}, 3, QJsonObject{{"id", "B"}}})
                     .size(),
                 2);
        QVERIFY(ECPrescriptionsModel::modelsWithJson(QJsonObject{}).isEmpty());
    }

    void permissionFilter_data()
    {
        QTest::addColumn<QString>("stored"); // null: nothing stored
        QTest::addColumn<QJsonArray>("operations");
        QTest::addColumn<QStringList>("kept");

        // Without the code zoDud#work.medical#review only the middle operation may drop out; the
        // outer two carry no code.
        const QJsonArray three{prOp("审核", QString()), prOp("复核", "zoDud#work.medical#review"),
                               prOp("备注", "")};
        QTest::newRow("nothing stored keeps codeless ones") << QString() << three << QStringList{"审核", "备注"};
        QTest::newRow("second's code missing: first and third in order")
            << QStringLiteral("zoDud#work.order#all") << three << QStringList{"审核", "备注"};
        // The stored text is a list separated by ";", and the code matches its middle entry.
        QTest::newRow("code held whole") << QStringLiteral("App#work;zoDud#work.medical#review;x") << three
                                         << QStringList{"审核", "复核", "备注"};
        // The stored entry begins with the wanted code but goes on with "All". A plain substring
        // search would wrongly keep the second operation.
        QTest::newRow("code only inside a longer one") << QStringLiteral("App#work;zoDud#work.medical#reviewAll") << three
                                                       << QStringList{"审核", "备注"};
        // The order of the joined codes does not matter: "b#2;a#1" passes against "a#1;b#2".
        // "a#1;c#3" fails because c#3 is not held, though a#1 is.
        QTest::newRow("a joined code needs each of its codes")
            << QStringLiteral("a#1;b#2") << QJsonArray{prOp("甲", "a#1;b#2"), prOp("乙", "b#2;a#1"), prOp("丙", "a#1;c#3")}
            << QStringList{"甲", "乙"};
        QTest::newRow("nothing stored drops every coded one")
            << QString() << QJsonArray{prOp("甲", "a#1"), prOp("乙", "b#2")} << QStringList{};
        QTest::newRow("empty list") << QStringLiteral("a#1") << QJsonArray{} << QStringList{};
    }
    void permissionFilter()
    {
        QFETCH(QString, stored);
        QFETCH(QJsonArray, operations);
        QFETCH(QStringList, kept);
        // The codes must be in place before either form below gets its operations, because
        // filtering happens at that moment.
        if (!stored.isNull())
            QNUserDefaults::setEncryptStr(stored, QString::fromLatin1(AMJurisdictionKeys));
        // Through the mapper, as every answer arrives.
        const ECPrescriptionsModelPtr mapped =
            ECPrescriptionsModel::modelWithJson(QJsonObject{{"id", "RX"}, {"operationList", operations}});
        QCOMPARE(prNames(mapped->operationList()), kept);
        // The footer follows the operations that are left, not those sent: two coded ones with
        // nothing stored give no footer.
        QCOMPARE(mapped->showListOpFooter(), !kept.isEmpty());
        // And through the setter.
        ECPrescriptionsModel direct;
        // The same array goes in by the second route, so the mapper and a direct call must agree
        // on every row.
        direct.setOperationList(QNModelMapper::mapList<ECOrderOpListModel>(operations));
        QCOMPARE(prNames(direct.operationList()), kept);
        QCOMPARE(direct.showListOpFooter(), !kept.isEmpty());
    }

    void filterConditionKeepsValuesAsSent()
    {
        // The three entries cover a numeric value, a text value and no value at all.
        const QJsonObject json{{"filterName", "处方状态"},
                               {"filterSort", 1},
                               {"filterType", "4"},
                               {"fieldName", "medicalStatus"},
                               {"filterValueList", QJsonArray{QJsonObject{{"name", "全部"}, {"value", -1}},
                                                              QJsonObject{{"name", "待审核"}, {"value", "2"},
                                                                          {"permissionCode", "x#y"}},
                                                              QJsonObject{{"name", "无值"}}}}};
        const auto types = QNModelMapper::map<ECPrescriptionsTypesModel>(json);
        QCOMPARE(types.filterName, QStringLiteral("处方状态"));
        QCOMPARE(types.filterType, 4);
        QCOMPARE(types.fieldName, QStringLiteral("medicalStatus"));
        QCOMPARE(types.filterValueList.size(), 3);
        QCOMPARE(types.filterValueList.at(0).name, QStringLiteral("全部"));
        QCOMPARE(types.filterValueList.at(0).value.toInt(), -1);
        // The type is checked as well, since a number 2 would also give "2" from toString().
        QCOMPARE(types.filterValueList.at(1).value.typeId(), QMetaType::QString);
        QCOMPARE(types.filterValueList.at(1).value.toString(), QStringLiteral("2"));
        QCOMPARE(types.filterValueList.at(1).permissionCode, QStringLiteral("x#y"));
        // A missing "value" may come out as an invalid or a null variant, but not as a real value
        // such as 0.
        QVERIFY(!types.filterValueList.at(2).value.isValid() || types.filterValueList.at(2).value.isNull());
    }
};

QN_TEST_GUILESS_MAIN(tst_ECPrescriptionsRecords)
#include "tst_ECPrescriptionsRecords.moc"
