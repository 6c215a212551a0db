// The sandbox's stored identity cards on their own: the cards of one customer of the acting
// store, a card added for a customer or only for the order, and what an add is refused for
// (the number's check, a photo the gateway never handed out, a foreign store or customer).

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxIdentityCards.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The base address handed to answer() as the gateway's own host, against which photo links are
// judged. It is used as text only here, so the "own upload" and "another port" rows of
// refusesBadCards differ in nothing but port 9 against port 10 and the file name.
const QString kCardsHost = QStringLiteral("http://127.0.0.1:9");

// Wraps the fields as the {"param": ...} body that answer() expects. param is taken by value, so
// adding storeId does not touch the caller's object. An empty storeId leaves the key out
// altogether, which is how the "no store" row asks without a store, while the default 7001 is the
// store that customer 5001001 belongs to.
QJsonObject cardsAsk(SandboxIdentityCards &cards, const char *route, QJsonObject param,
                     const QString &storeId = QStringLiteral("7001"))
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    return cards.answer(QString::fromLatin1(route), QJsonObject{{"param", param}}, kCardsHost);
}

// The accepted baseline that the refusal tests change in one field. It has to stay valid as a
// whole, because otherwise a refused row would no longer show that its own field was the cause.
QJsonObject cardsValidAdd()
{
    return {{"idcardName", "王五"}, {"idcardNumber", "44030519900101123X"}, {"customerWid", 5001001}, {"customerType", 1}};
}
} // namespace

// Each test builds its own service from the default fixtures, so a card added in one is not seen
// by another. The counts rest on the fixtures holding exactly two cards for customer 5001001: 2
// means nothing was stored, 3 means one card was added.
class tst_SandboxIdentityCards : public QObject
{
    Q_OBJECT

private slots:
    void listsTheCustomersCards()
    {
        SandboxIdentityCards cards(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = cardsAsk(cards, SandboxIdentityCards::QueryApi, {{"customerWid", 5001001}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonArray list = answer.value("data").toObject().value("pageList").toArray();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).toObject().value("id").toString(), QStringLiteral("110"));
        QCOMPARE(list.at(1).toObject().value("idcardName").toString(), QStringLiteral("李四"));

        // The customer goes in as text here and as a number above, and both forms are accepted. A
        // customer of the store who has no cards gets errcode 0 with an empty list, not a refusal.
        const QJsonObject none = cardsAsk(cards, SandboxIdentityCards::QueryApi, {{"customerWid", "5001018"}});
        QCOMPARE(none.value("errcode").toString(), QStringLiteral("0"));
        QVERIFY(none.value("data").toObject().value("pageList").toArray().isEmpty());
    }

    void refusesForeignStoresAndCustomers_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<QString>("errcode");
        const QString query = QString::fromLatin1(SandboxIdentityCards::QueryApi);
        const QString add = QString::fromLatin1(SandboxIdentityCards::AddApi);
        // Two refusals are told apart: 40301 when the store is missing or unknown, 50005 when the
        // store is known but the customer is not one of its own. The qint64 casts are needed
        // because Qt Test checks that the type of each value matches its column.
        QTest::newRow("list, no store") << query << QString() << qint64(5001001) << "40301";
        QTest::newRow("list, unknown store") << query << "7999" << qint64(5001001) << "40301";
        QTest::newRow("list, another store's customer") << query << "7002" << qint64(5001001) << "50005";
        // The test body still sends customerWid, with the value 0, so this row shows that zero
        // counts as no customer of the store.
        QTest::newRow("list, no customer") << query << "7001" << qint64(0) << "50005";
        QTest::newRow("add, unknown store") << add << "7999" << qint64(5001001) << "40301";
        QTest::newRow("add, another store's customer") << add << "7002" << qint64(5001001) << "50005";
    }
    void refusesForeignStoresAndCustomers()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(qint64, customer);
        QFETCH(QString, errcode);
        SandboxIdentityCards cards(SandboxGateway::defaultFixturesDir());
        // The list route gets the full card as well and only needs customerWid from it. For the
        // add route the card is valid, so the store or the customer is the only ground for
        // refusal.
        QJsonObject param = cardsValidAdd();
        param.insert("customerWid", customer);
        QCOMPARE(cardsAsk(cards, route.toLatin1().constData(), param, store).value("errcode").toString(), errcode);
        // Reads the stored cards directly rather than through a route, so a refused add that had
        // stored its card anyway would show as 3.
        QCOMPARE(cards.cards(5001001).size(), 2);
    }

    void addsACardForTheCustomer()
    {
        SandboxIdentityCards cards(SandboxGateway::defaultFixturesDir());
        QJsonObject param = cardsValidAdd();
        // Only the front photo is sent. That is what lets the check further down show that a photo
        // not given is left out of the listed card instead of appearing as an empty field.
        param.insert("idcardFrontUrl", kCardsHost + "/download/album_green.png");
        const QJsonObject answer = cardsAsk(cards, SandboxIdentityCards::AddApi, param);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = answer.value("data").toObject();
        QCOMPARE(data.value("result").toBool(), true);
        const QString id = data.value("id").toString();
        QVERIFY(!id.isEmpty());
        const QJsonArray list = cardsAsk(cards, SandboxIdentityCards::QueryApi, {{"customerWid", 5001001}})
                                    .value("data").toObject().value("pageList").toArray();
        QCOMPARE(list.size(), 3);
        // The new card comes after the two from the fixtures, at index 2, and under the same id
        // that the add returned.
        QCOMPARE(list.at(2).toObject().value("id").toString(), id);
        QCOMPARE(list.at(2).toObject().value("idcardNumber").toString(), QStringLiteral("44030519900101123X"));
        QVERIFY(!list.at(2).toObject().contains("idcardBackUrl"));

        // Kept in the state file and back after a restart.
        SandboxIdentityCards again(SandboxGateway::defaultFixturesDir());
        // The second service starts with its own two fixture cards, so restoring a state of three
        // must replace them: 3 is expected, where adding the state on top would give 5.
        again.restoreState(cards.state());
        QCOMPARE(again.cards(5001001).size(), 3);
        // A reset drops the added card and brings back the two from the fixtures.
        cards.reset();
        QCOMPARE(cards.cards(5001001).size(), 2);
    }

    // With no customerWid the card serves the order alone. The add still succeeds with result
    // true, but the answer has no id key at all, so a caller has to test for the key before using
    // it.
    void aCardWithoutCustomerHasNoId()
    {
        SandboxIdentityCards cards(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = cardsAsk(cards, SandboxIdentityCards::AddApi,
                                            {{"idcardName", "王五"}, {"idcardNumber", "440305900101123"}, {"customerType", 0}});
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(answer.value("data").toObject().value("result").toBool(), true);
        QVERIFY(!answer.value("data").toObject().contains("id"));
    }

    // Each row replaces one field of the valid card. In an 18-character number, characters 7 to 14
    // are the date: 440305 19900231 1234 names 31 February. In the 15-digit form the year has two
    // digits, so 440305 901301 123 names month 13.
    void refusesBadCards_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("accepted");
        // The closing X is accepted in lower case too; the valid baseline covers the upper case.
        QTest::newRow("18 with X") << "idcardNumber" << QJsonValue("44030519900101123x") << true;
        QTest::newRow("15 digits") << "idcardNumber" << QJsonValue("440305900101123") << true;
        QTest::newRow("17 digits") << "idcardNumber" << QJsonValue("44030519900101123") << false;
        // The length is still 18, with the A standing in the month, so a check of the length alone
        // would let this through.
        QTest::newRow("letters inside") << "idcardNumber" << QJsonValue("4403051990A101123X") << false;
        QTest::newRow("month 00") << "idcardNumber" << QJsonValue("440305199000011234") << false;
        QTest::newRow("day 00") << "idcardNumber" << QJsonValue("440305199001001234") << false;
        QTest::newRow("31 February") << "idcardNumber" << QJsonValue("440305199002311234") << false;
        QTest::newRow("15, month 13") << "idcardNumber" << QJsonValue("440305901301123") << false;
        QTest::newRow("leading zero") << "idcardNumber" << QJsonValue("04030519900101123X") << false;
        // A JSON number is a double, which holds a 15-digit integer exactly because it lies below
        // 2 to the power 53.
        QTest::newRow("number as number") << "idcardNumber" << QJsonValue(440305900101123.0) << true;
        QTest::newRow("blank name") << "idcardName" << QJsonValue("  ") << false;
        // The limit of 20 counts characters and not bytes: this name takes 60 bytes in UTF-8 and
        // is accepted.
        QTest::newRow("name of 20") << "idcardName" << QJsonValue(QString(20, u'名')) << true;
        QTest::newRow("name of 21") << "idcardName" << QJsonValue(QString(21, u'名')) << false;
        QTest::newRow("own upload") << "idcardFrontUrl" << QJsonValue(kCardsHost + "/download/album_green.png") << true;
        QTest::newRow("foreign photo") << "idcardFrontUrl" << QJsonValue("https://img.example.com/a.png") << false;
        QTest::newRow("another port") << "idcardBackUrl" << QJsonValue("http://127.0.0.1:10/download/a.png") << false;
        // The link begins with the gateway's own download address, so comparing the prefix is not
        // enough to refuse it.
        QTest::newRow("path escape") << "idcardBackUrl" << QJsonValue(kCardsHost + "/download/../secret") << false;
        QTest::newRow("photo not text") << "idcardBackUrl" << QJsonValue(12) << false;
        // Null counts as a photo not given, unlike the number in the row above, which is refused
        // as a wrong type.
        QTest::newRow("no photo, null") << "idcardBackUrl" << QJsonValue(QJsonValue::Null) << true;
    }
    void refusesBadCards()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        SandboxIdentityCards cards(SandboxGateway::defaultFixturesDir());
        QJsonObject param = cardsValidAdd();
        param.insert(key, value);
        const QJsonObject answer = cardsAsk(cards, SandboxIdentityCards::AddApi, param);
        QCOMPARE(answer.value("errcode").toString(), accepted ? QStringLiteral("0") : QStringLiteral("40002"));
        QCOMPARE(cards.cards(5001001).size(), accepted ? 3 : 2);
        // The refusal never echoes the number it refused.
        const QString sent = param.value("idcardNumber").toString();
        // The isEmpty() guard serves the row that sends the number as a JSON number: toString()
        // then gives an empty string, which every string contains.
        QVERIFY(sent.isEmpty() || !answer.value("errmsg").toString().contains(sent));
    }
};

QN_TEST_MAIN(tst_SandboxIdentityCards)
#include "tst_SandboxIdentityCards.moc"
