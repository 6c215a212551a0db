// The merchant accounts' stores: the e-commerce account's store list by scene, paged, and the
// rights a store grants to the accounts that work there.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxStores.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {
// The two routes are written out here, so a changed route in the class shows up as a failing test.
const QString kSstList = QStringLiteral("/zodud/ec/selfPickup/querySceneListWithPage");
const QString kSstRights = QStringLiteral("/manage/user/getWorkbenchAuthKey");
const QString kSstMerchant = QStringLiteral("10006");

// One instance, built from the fixtures on the first call, serves the tests that ask the stores
// directly. It is handed out const, so they read the same data through it.
const SandboxStores &sstStores()
{
    static const SandboxStores stores(SandboxGateway::defaultFixturesDir());
    return stores;
}

// Asks for one page of the list. An undefined index or size leaves its key out, while a null would
// be sent. If the class gives no answer, the empty object stands in for it, and its errcode reads
// as empty text, which matches neither "0" nor a refusal code.
QJsonObject sstPage(const QJsonValue &index, const QJsonValue &size, const QString &wid = kSstMerchant)
{
    QJsonObject param{{"storeId", "0"}, {"needDepartment", "1"}};
    if (!index.isUndefined())
        param.insert("pageIndex", index);
    if (!size.isUndefined())
        param.insert("pageSize", size);
    return sstStores().answer(kSstList, QJsonObject{{"param", param}}, wid).value_or(QJsonObject());
}

// The stores of one answer, flat, in answer order, each with its group's scene.
QList<QPair<qint64, qint64>> sstFlat(const QJsonObject &answer)
{
    // Each pair is store id, then scene. Flattening the groups lets a test count stores, since a
    // page's size is measured in stores and not in groups: 20 to a page means 20 pairs here.
    QList<QPair<qint64, qint64>> rows;
    for (const QJsonValue &group : answer.value("data").toObject().value("pageList").toArray()) {
        const qint64 scene = group.toObject().value("sceneType").toInteger();
        for (const QJsonValue &store : group.toObject().value("sceneItems").toArray())
            rows.append({store.toObject().value("itemId").toInteger(), scene});
    }
    return rows;
}
} // namespace

class tst_SandboxStores : public QObject
{
    Q_OBJECT

private slots:
    void pagesOfTheMerchantsStores_data()
    {
        QTest::addColumn<QJsonValue>("index");
        QTest::addColumn<QJsonValue>("size");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<int>("rows");
        // The merchant has 25 stores, so pages of 20 hold 20, then 5, then none; the page past the
        // end is still answered with "0".
        QTest::newRow("first page of 20") << QJsonValue(1) << QJsonValue(20) << "0" << 20;
        QTest::newRow("the short last page") << QJsonValue(2) << QJsonValue(20) << "0" << 5;
        QTest::newRow("past the end") << QJsonValue(3) << QJsonValue(20) << "0" << 0;
        // Index and size may arrive as text: page "2" of "10" covers the 11th to the 20th store.
        QTest::newRow("numbers as text") << QJsonValue("2") << QJsonValue("10") << "0" << 10;
        QTest::newRow("page 0") << QJsonValue(0) << QJsonValue(20) << "40002" << 0;
        QTest::newRow("size 0") << QJsonValue(1) << QJsonValue(0) << "40002" << 0;
    }
    void pagesOfTheMerchantsStores()
    {
        QFETCH(QJsonValue, index);
        QFETCH(QJsonValue, size);
        QFETCH(QString, errcode);
        QFETCH(int, rows);
        const QJsonObject answer = sstPage(index, size);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        QCOMPARE(sstFlat(answer).size(), rows);
        // The total is compared only for accepted pages. It stays 25 even on the page past the
        // end.
        if (errcode == QLatin1String("0"))
            QCOMPARE(answer.value("data").toObject().value("totalCount").toInteger(), 25);
    }

    // Every scene the app serves, the head store, one invalid store, and the stores the walk and
    // the tests act in; each store once over the pages, each group of one scene per page.
    void everySceneOnce()
    {
        QHash<qint64, qint64> sceneOf;
        // Three pages of 10 cover the 25 stores as 10, 10 and 5.
        for (int page = 1; page <= 3; ++page) {
            const QJsonObject answer = sstPage(page, 10);
            // A fresh set for each page: a scene may go on over a page break and then has a group
            // on both pages, but never two on one page.
            QSet<qint64> scenesOfPage;
            for (const QJsonValue &group : answer.value("data").toObject().value("pageList").toArray()) {
                const qint64 scene = group.toObject().value("sceneType").toInteger();
                QVERIFY2(!scenesOfPage.contains(scene), "one group per scene on a page");
                scenesOfPage.insert(scene);
                QVERIFY(!group.toObject().value("sceneTypeName").toString().isEmpty());
            }
            for (const auto &[id, scene] : sstFlat(answer)) {
                // Together with the count of 25 after the loop, this proves that no store is
                // repeated over the pages.
                QVERIFY2(!sceneOf.contains(id), "a store on two pages");
                sceneOf.insert(id, scene);
            }
        }
        QCOMPARE(sceneOf.size(), 25);
        // A store absent from the list would read as scene 0 here, so these comparisons also prove
        // that the stores are listed.
        QCOMPARE(sceneOf.value(7001), 1);
        QCOMPARE(sceneOf.value(-1), 1);
        QCOMPARE(sceneOf.value(7002), 2);
        QCOMPARE(sceneOf.value(7006), 2);
        QCOMPARE(sceneOf.value(7010), 3);
        QCOMPARE(sceneOf.value(7030), 4);
        // An invalid store is still found by its id; callers have to ask isValid() as well as test
        // the result.
        const auto invalid = sstStores().store(7099);
        QVERIFY(invalid && !invalid->isValid());
        QCOMPARE(sstStores().store(7010)->siteId, QStringLiteral("7010"));
        QVERIFY(!sstStores().store(7030)->siteId.isEmpty());
    }

    void noSessionNoList()
    {
        QCOMPARE(sstPage(1, 20, QString()).value("errcode").toString(), QStringLiteral("40001"));
    }

    // The rights route answers the chosen store's rights to the accounts working there.
    void rightsOfTheChosenStore_data()
    {
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QJsonValue>("storeId");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("holds");
        // The last column names one code the store's rights must contain; other codes may stand
        // beside it. It is empty for refused rows, where only errcode is compared.
        QTest::newRow("guide's store") << kSstMerchant << QJsonValue("7002") << "0" << "zoDud#work.guider#all";
        QTest::newRow("pickup point, id as number") << kSstMerchant << QJsonValue(7010) << "0" << "zoDud#work.ztorder";
        QTest::newRow("new-retail store") << kSstMerchant << QJsonValue("7006") << "0" << "zoDud#work.newretailgoods";
        QTest::newRow("community store") << kSstMerchant << QJsonValue("7030") << "0" << "zoDud#work.communityshop#all";
        QTest::newRow("a store not the account's") << kSstMerchant << QJsonValue("8888") << "40003" << "";
        QTest::newRow("no store") << kSstMerchant << QJsonValue("") << "40003" << "";
        QTest::newRow("the merchant's owner: the store's rights") << QStringLiteral("10001") << QJsonValue("7001") << "0"
                                                        << "zoDud#work.order#all";
    }
    void rightsOfTheChosenStore()
    {
        QFETCH(QString, wid);
        QFETCH(QJsonValue, storeId);
        QFETCH(QString, errcode);
        QFETCH(QString, holds);
        const QJsonObject body{{"param", QJsonObject{{"storeId", storeId}, {"requestType", 2}}}};
        const std::optional<QJsonObject> answer = sstStores().answer(kSstRights, body, wid);
        // Ends the test when there is no answer, before the dereference in the next line.
        QVERIFY(answer);
        QCOMPARE(answer->value("errcode").toString(), errcode);
        // The keys are one text joined by semicolons. Splitting it compares whole codes; a plain
        // text search would also accept the beginning of a longer code.
        if (!holds.isEmpty())
            QVERIFY(answer->value("data").toObject().value("keys").toString().split(';').contains(holds));
    }

    void rightsWithoutSessionAreTheFixtures()
    {
        // Without an account this route gives no answer at all, unlike the list route, which
        // answers 40001. A caller must therefore handle the empty optional.
        QVERIFY(!sstStores().answer(kSstRights, QJsonObject{{"param", QJsonObject{{"storeId", "7001"}}}}, QString()));
    }

    void judgingAnOperation()
    {
        const SandboxStores &stores = sstStores();
        QVERIFY(stores.hasRight(kSstMerchant, 7002, QStringLiteral("zoDud#work.guider#all")));
        // The same account holds this right in 7002 but not in 7001, so rights depend on the
        // store.
        QVERIFY(!stores.hasRight(kSstMerchant, 7001, QStringLiteral("zoDud#work.guider#all")));
        // A whole code only: a prefix of a held code is no right.
        QVERIFY(!stores.hasRight(kSstMerchant, 7001, QStringLiteral("zoDud#work.order")));
        QVERIFY(!stores.hasRight(kSstMerchant, 8888, QStringLiteral("App#work")));
        QVERIFY(!stores.hasRight(QString(), 7001, QStringLiteral("App#work")));
        QVERIFY(stores.memberOf(kSstMerchant, SandboxStores::HeadStoreId));
        QCOMPARE(stores.storesOf(kSstMerchant).size(), 25);
    }

    // Who may act where: every account the sandbox knows is bound to its merchant's stores.
    void judgingByTheAccount_data()
    {
        // An empty errcode means that refusal() returns nothing and the request may go on.
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QString>("errcode"); // empty: allowed
        QTest::newRow("owner reads") << "10001" << "7001" << false << "";
        QTest::newRow("owner changes") << "10001" << "7002" << true << "";
        QTest::newRow("owner, the head store") << "10001" << "-1" << true << "";
        // 40003 stands for a store that is unknown or not among the account's own; 40005 in the
        // next row is for a store that belongs to another merchant.
        QTest::newRow("owner, a store the sandbox does not know") << "10001" << "5001" << false << "40003";
        QTest::newRow("owner, another merchant's store") << "10001" << "8001" << false << "40005";
        QTest::newRow("member of one store, there") << "10005" << "7003" << true << "";
        QTest::newRow("member of one store, elsewhere") << "10005" << "7001" << false << "40003";
        QTest::newRow("viewer reads") << "10007" << "7001" << false << "";
        QTest::newRow("viewer changes") << "10007" << "7001" << true << "40301";
        // A change by a viewer is refused even when no store is named, so the check cannot be
        // skipped by leaving the store out.
        QTest::newRow("viewer changes naming no store") << "10007" << "" << true << "40301";
        QTest::newRow("other merchant, own store") << "10008" << "8001" << true << "";
        QTest::newRow("other merchant, this merchant's store") << "10008" << "7001" << false << "40005";
        // An account without stores gets 40005 for this store, not 40003.
        QTest::newRow("new merchant without a store") << "10002" << "7001" << false << "40005";
        QTest::newRow("unknown account reads") << "99999" << "7001" << false << "40004";
        // An unknown account is refused for itself, with or without a store and even for reading.
        QTest::newRow("unknown account naming no store") << "99999" << "" << false << "40004";
        // Without a session reading is allowed and only the change is refused.
        QTest::newRow("no session reads") << "" << "7001" << false << "";
        QTest::newRow("no session changes") << "" << "7001" << true << "40001";
    }
    void judgingByTheAccount()
    {
        QFETCH(QString, wid);
        QFETCH(QString, storeId);
        QFETCH(bool, changes);
        QFETCH(QString, errcode);
        const std::optional<QJsonObject> refusal = sstStores().refusal(wid, storeId, changes);
        // Checks both directions: an unexpected refusal fails as well as a missing one. The code
        // is then read only if there is a refusal.
        QCOMPARE(refusal.has_value(), !errcode.isEmpty());
        if (refusal)
            QCOMPARE(refusal->value("errcode").toString(), errcode);
    }

    void theAccountsStores()
    {
        const SandboxStores &stores = sstStores();
        QCOMPARE(stores.storesOf("10001").size(), 25); // every store of the test merchant
        QCOMPARE(stores.storesOf("10005").size(), 1);
        QCOMPARE(stores.storesOf("10007").size(), 1);
        QCOMPARE(stores.storesOf("10008").size(), 1);
        // The size check above ends the test unless there is exactly one store, so taking the
        // first is valid here.
        QCOMPARE(stores.storesOf("10008").constFirst().id, 8001);
        QVERIFY(stores.storesOf("10002").isEmpty());
        QVERIFY(stores.storesOf("99999").isEmpty());
        // Two accounts at the same store 7001: the viewer lacks the code that the other account
        // holds, so rights depend on the account as well as on the store.
        QCOMPARE(stores.rightsOf("10007", 7001).split(';').contains("zoDud#work.order#shippingmanage"), false);
        QCOMPARE(stores.rightsOf("10006", 7001).split(';').contains("zoDud#work.order#shippingmanage"), true);
    }

    void theGatewayAsksIt()
    {
        // Builds a whole gateway instead of using sstStores(), to show that the service it holds
        // takes both routes. The third route shares its path with the list up to the last part and
        // is not taken, so a common prefix is not enough.
        SandboxGateway gateway;
        QVERIFY(gateway.service<SandboxStores>().handles(kSstList));
        QVERIFY(gateway.service<SandboxStores>().handles(kSstRights));
        QVERIFY(!gateway.service<SandboxStores>().handles(QStringLiteral("/zodud/ec/selfPickup/queryOrderList")));
    }
};

QN_TEST_MAIN(tst_SandboxStores)
#include "tst_SandboxStores.moc"
