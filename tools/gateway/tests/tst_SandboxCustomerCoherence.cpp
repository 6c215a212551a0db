// The customer services read one another through the whole gateway, over loopback as the app
// sends its requests: a points change shows in the detail's points, the points ledger's first row
// and its summary; a card bound at the counter makes the customer a member in the customer list
// (its row, the members count and the members filter), the scanned-code look-up and the detail's
// general information, while the other customers answer as before.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxOpenMembers.h"
#include "SandboxTestClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace {
// Each helper that posts to the gateway acts at this store. The customers the tests name, 1001,
// 1002 and 1006, are read here.
const QString kScStore = QStringLiteral("7001");

// A route of the customer services, at the acting store.
QJsonObject scPost(SandboxGateway &gateway, const QString &path, QJsonObject param)
{
    // QJsonObject::insert replaces a key that is already there, so a storeId passed in by a test
    // would give way to this one. The object is taken by value, which leaves the caller's own
    // untouched.
    param.insert(QStringLiteral("storeId"), kScStore);
    return SandboxTestClient::signedPost(gateway, path, {{"param", param}});
}

// A named API call, at the acting store.
QJsonObject scCall(SandboxGateway &gateway, const char *api, QJsonObject param)
{
    param.insert(QStringLiteral("storeId"), kScStore);
    // Named calls share one path, so the name travels in the body beside param, not in the URL.
    return SandboxTestClient::signedPost(gateway, QStringLiteral("/api"), {{"appApiName", QString::fromLatin1(api)}, {"param", param}});
}

// Going through QVariant turns a numeric 0 and a string "0" into the same text, while
// QJsonValue::toString() would give an empty string for a number. A missing errcode comes out
// empty and so never equals "0".
QString scCode(const QJsonObject &answer) { return answer.value("errcode").toVariant().toString(); }
// Missing data becomes an empty object, and fields read from it fall back to 0, false or empty
// text. A test that expects false or an empty list must therefore first show that the answer is
// really there.
QJsonObject scData(const QJsonObject &answer) { return answer.value("data").toObject(); }

QJsonObject scGeneralInfo(SandboxGateway &gateway, qint64 wid)
{
    return scData(scPost(gateway, QStringLiteral("/zodud/ec/guideCustomer/queryCustomerGeneralInfo"), {{"queryWid", wid}}));
}

QJsonObject scPointLedger(SandboxGateway &gateway, qint64 wid)
{
    // Only the first ten ledger rows come back, so the number of rows is read from totalCount and
    // not from the size of pageList.
    return scData(scPost(gateway, QStringLiteral("/zodud/ec/guideCustomer/queryCustomerPointList"),
                         {{"queryWid", wid}, {"pageIndex", 1}, {"pageSize", 10}}));
}

// The store's whole customer list, with the query's conditions.
QJsonObject scList(SandboxGateway &gateway, const QJsonObject &query = {})
{
    // scRow searches just the page it is handed, so the page size must stay above the number of
    // customers in the store.
    QJsonObject param{{"pageIndex", 1}, {"pageSize", 100}};
    // Without conditions the queryParameter key is left out altogether instead of being sent as an
    // empty object.
    if (!query.isEmpty())
        param.insert(QStringLiteral("queryParameter"), query);
    return scData(scPost(gateway, QStringLiteral("/zodud/ec/guideCustomer/queryCustomerList"), param));
}

// The list's row of this customer; empty when the list does not hold it.
QJsonObject scRow(const QJsonObject &list, qint64 wid)
{
    for (const QJsonValue &row : list.value("userListInfoResultList").toObject().value("pageList").toArray()) {
        // toInteger() gives 0 for a wid that is not a number, so a row carrying its wid as text
        // would not be found.
        if (row.toObject().value("wid").toInteger() == wid)
            return row.toObject();
    }
    return {};
}
} // namespace

// Both tests change customer data and compare it with fixed starting figures, so each needs a
// gateway of its own. Sharing one would let the points or the card of one test reach the other.
class tst_SandboxCustomerCoherence : public QObject
{
    Q_OBJECT

    std::unique_ptr<SandboxGateway> m_gateway;

private slots:
    // Qt Test runs this before each test function. If start() fails, QVERIFY leaves init and the
    // test function is skipped.
    void init()
    {
        m_gateway = std::make_unique<SandboxGateway>();
        QVERIFY(m_gateway->start(0));
        // The first value is the acting user: 10006 comes back as the operator of the ledger row
        // in the points test, although no request there sends it.
        m_gateway->setSession({QStringLiteral("10006"), QStringLiteral("tok-sc-1"), QStringLiteral("salt-sc-1"),
                               QStringLiteral("refresh-sc-1"), QStringLiteral("K1234567890ABCDE"), 7200});
    }

    // Runs after a failed test too, so no gateway is left over when the next one starts.
    void cleanup() { m_gateway.reset(); }

    void pointsChangeShowsInTheDetailAndTheLedger()
    {
        SandboxGateway &gateway = *m_gateway;
        // The starting balance on which the later sums rest: 50 + 20 = 70, then 70 - 30 = 40.
        QCOMPARE(scGeneralInfo(gateway, 1001).value("currentPoint").toInteger(), qint64(50));
        const QJsonObject before = scPointLedger(gateway, 1001);
        // The ledger's summary gives its amounts as text while the general information gives a
        // number, hence the two kinds of comparison for one balance.
        QCOMPARE(before.value("currentPoint").toString(), QStringLiteral("50"));
        QCOMPARE(before.value("totalPoint").toString(), QStringLiteral("380"));
        QCOMPARE(before.value("pointRecodeResultList").toObject().value("totalCount").toInteger(), qint64(13));

        // operatorType carries the direction and changePoint the positive amount: 1 adds, 2 takes
        // away.
        const QJsonObject changed = scPost(gateway, QStringLiteral("/zodud/ec/guideCustomer/modifyPoint"),
                                           {{"widList", QJsonArray{1001}}, {"operatorType", 1}, {"changePoint", 20},
                                            {"changeReason", "店长-商家修改"}});
        QCOMPARE(scCode(changed), QStringLiteral("0"));
        // The outcome for the customers in widList is a flag of its own inside data, so it is
        // checked besides the errcode.
        QCOMPARE(scData(changed).value("allSuccess").toBool(), true);

        QCOMPARE(scGeneralInfo(gateway, 1001).value("currentPoint").toInteger(), qint64(70));
        const QJsonObject after = scPointLedger(gateway, 1001);
        QCOMPARE(after.value("currentPoint").toString(), QStringLiteral("70"));
        // The gain is added to the running total as well as to the balance: 380 + 20 = 400.
        QCOMPARE(after.value("totalPoint").toString(), QStringLiteral("400"));
        const QJsonObject list = after.value("pointRecodeResultList").toObject();
        // One change for one customer writes one row: 13 + 1 = 14.
        QCOMPARE(list.value("totalCount").toInteger(), qint64(14));
        // The newest change stands first, so index 0 is the row just written.
        const QJsonObject first = list.value("pageList").toArray().at(0).toObject();
        QCOMPARE(first.value("changeValue").toInteger(), qint64(20));
        QCOMPARE(first.value("changeReason").toString(), QStringLiteral("店长-商家修改"));
        // leftAmount is the balance after the change, not before it.
        QCOMPARE(first.value("leftAmount").toInteger(), qint64(70));
        QCOMPARE(first.value("operator").toString(), QStringLiteral("10006"));

        // A lowering shows the same way; the summary's total counts gains only.
        QCOMPARE(scCode(scPost(gateway, QStringLiteral("/zodud/ec/guideCustomer/modifyPoint"),
                               {{"widList", QJsonArray{1001}}, {"operatorType", 2}, {"changePoint", 30}, {"changeReason", "扣减"}})),
                 QStringLiteral("0"));
        QCOMPARE(scGeneralInfo(gateway, 1001).value("currentPoint").toInteger(), qint64(40));
        const QJsonObject lowered = scPointLedger(gateway, 1001);
        QCOMPARE(lowered.value("currentPoint").toString(), QStringLiteral("40"));
        // The balance fell from 70 to 40, yet this stays at 400.
        QCOMPARE(lowered.value("totalPoint").toString(), QStringLiteral("400"));
        // The request sent 30 with operatorType 2; the ledger row holds the sign itself, as -30.
        QCOMPARE(lowered.value("pointRecodeResultList").toObject().value("pageList").toArray().at(0).toObject()
                     .value("changeValue").toInteger(),
                 qint64(-30));

        // Another customer is untouched.
        QCOMPARE(scGeneralInfo(gateway, 1002).value("currentPoint").toInteger(), qint64(150));
    }

    void boundCardMakesAMemberWhereverMembershipIsRead()
    {
        SandboxGateway &gateway = *m_gateway;
        const QJsonObject lookupBefore = scData(scCall(gateway, "ZODud.guideCustomer.sampleUserInfo", {{"searchWid", "1006"}}));
        // The wid is checked first because an empty answer would also read as "not a member" on
        // the next line.
        QCOMPARE(lookupBefore.value("wid").toInteger(), qint64(1006));
        QCOMPARE(lookupBefore.value("membership").toBool(), false);
        const QJsonObject listBefore = scList(gateway);
        // The same guard for the list: a row that was not found would read as false too.
        QVERIFY(!scRow(listBefore, 1006).isEmpty());
        QCOMPARE(scRow(listBefore, 1006).value("membership").toBool(), false);
        // Kept as a starting point, so the test needs no fixed number of members and only asks for
        // one more afterwards.
        const qint64 membersBefore = listBefore.value("memberShipCount").toInteger();
        // With membership set to 1 the list holds members only, so 1006 must be missing here and
        // present after the binding.
        QVERIFY(scRow(scList(gateway, {{"membership", 1}}), 1006).isEmpty());
        QVERIFY(scGeneralInfo(gateway, 1006).value("membershipLable").toArray().isEmpty());
        // Customer 1001 is a member from the start; the row and labels are kept to compare whole
        // at the end.
        const QJsonObject memberBefore = scRow(listBefore, 1001);
        QCOMPARE(memberBefore.value("membership").toBool(), true);
        const QJsonArray memberLabelsBefore = scGeneralInfo(gateway, 1001).value("membershipLable").toArray();
        QCOMPARE(memberLabelsBefore.size(), 2);

        const QString phone = QStringLiteral("13900001006");
        // The steps build on one another: a code is sent to the phone, read back, verified, and
        // then used again in the binding with the same phone.
        QCOMPARE(scCode(scCall(gateway, SandboxOpenMembers::SendCodeApi, {{"phone", phone}})), QStringLiteral("0"));
        // The code is taken from the gateway's own service object, since the test has no phone to
        // receive it.
        const QString code = gateway.service<SandboxOpenMembers>().smsCode(phone);
        QVERIFY(!code.isEmpty());
        QCOMPARE(scCode(scCall(gateway, SandboxOpenMembers::VerifyCodeApi, {{"phone", phone}, {"checkCode", code}})),
                 QStringLiteral("0"));
        // customerWid ties the card to 1006; the earlier calls carried only the phone and the
        // code.
        const QJsonObject bound = scCall(gateway, SandboxOpenMembers::QuickBindApi,
                                         {{"phone", phone}, {"checkCode", code}, {"customerWid", 1006},
                                          {"membershipCardTemplateId", 93001}, {"offlineCardWay", QJsonObject{{"type", 1}}},
                                          {"isPaySuccess", false}, {"isQuickBindCard", true}});
        QCOMPARE(scCode(bound), QStringLiteral("0"));
        QCOMPARE(scData(bound).value("result").toInt(), 1);

        const QJsonObject lookupAfter = scData(scCall(gateway, "ZODud.guideCustomer.sampleUserInfo", {{"searchWid", "1006"}}));
        QCOMPARE(lookupAfter.value("membership").toBool(), true);
        const QJsonObject listAfter = scList(gateway);
        QCOMPARE(scRow(listAfter, 1006).value("membership").toBool(), true);
        // One bound card must raise the count by exactly one.
        QCOMPARE(listAfter.value("memberShipCount").toInteger(), membersBefore + 1);
        QVERIFY(!scRow(scList(gateway, {{"membership", 1}}), 1006).isEmpty());
        const QJsonArray labels = scGeneralInfo(gateway, 1006).value("membershipLable").toArray();
        QCOMPARE(labels.size(), 2);
        // The second label holds the card number, which here ends in the customer's wid.
        QCOMPARE(labels.at(1).toObject().value("value").toString(), QStringLiteral("NO.1006"));

        // The customers without a new card answer as the fixtures say.
        QCOMPARE(scRow(listAfter, 1001), memberBefore);
        QCOMPARE(scGeneralInfo(gateway, 1001).value("membershipLable").toArray(), memberLabelsBefore);
        // Walks the earlier list and compares whole rows, so a change in any field fails. A
        // customer who dropped out of the later list gives an empty row and fails as well; 1006 is
        // skipped because its membership has changed.
        for (const QJsonValue &value : listBefore.value("userListInfoResultList").toObject().value("pageList").toArray()) {
            const qint64 wid = value.toObject().value("wid").toInteger();
            if (wid != 1006)
                QCOMPARE(scRow(listAfter, wid), value.toObject());
        }
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its .moc must be included after it for the
// meta-object code to be built in.
QN_TEST_MAIN(tst_SandboxCustomerCoherence)
#include "tst_SandboxCustomerCoherence.moc"
