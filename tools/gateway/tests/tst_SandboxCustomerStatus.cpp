// The sandbox's customer status check on its own: the error types of the counter customers for
// both scenes, a store without the counter, refused requests, a card opened later, the channel
// codes for the customer's scan and the 4003 push carrying a scanned customer.

#include "QNTestMain.h"
#include "SandboxCustomerBook.h"
#include "SandboxCustomerStatus.h"
#include "SandboxGateway.h"
#include "SandboxTestService.h"
#include "SandboxPushQueue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {
// Sends one request straight to the service, with no gateway running. A test that names neither
// store nor session gets the shared defaults, so rows about another store or a missing session
// must pass both themselves.
QJsonObject statusAsk(SandboxCustomerStatus &service, const char *route, const QJsonObject &param,
                      const QString &store = SandboxTestService::kStoreId, const QString &session = SandboxTestService::kSessionWid)
{
    return SandboxTestService::askApi(service, QString::fromLatin1(route), param, store, session);
}

QString statusCode(const QJsonObject &answer)
{
    return SandboxTestService::errcode(answer);
}
} // namespace

// Each test builds its own service from the default fixtures, so a member check or a push queue
// set in one test cannot reach the next. The customer numbers and expected results in the rows
// depend on those fixtures and have to change together with them.
class tst_SandboxCustomerStatus : public QObject
{
    Q_OBJECT

private slots:
    // By the row names, scene 1 is recharge and scene 2 is billing. The expected errorType is 0
    // for a usable customer, 1 for nobody found, 2 for no member, 3 for no phone, 4 for frozen and
    // 5 for a store without the counter.
    void errorTypeOfEachCustomer_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("errorType");
        QTest::newRow("member, billing") << "7001" << "10006" << qint64(1001) << 2 << 0;
        QTest::newRow("member, recharge") << "7001" << "10006" << qint64(1001) << 1 << 0;
        QTest::newRow("unbound member") << "7001" << "10006" << qint64(1002) << 1 << 0;
        // The same customer and scene return in cardOpenedLaterMakesAMember, where a member check
        // turns this 2 into 0.
        QTest::newRow("no member") << "7001" << "10006" << qint64(1006) << 1 << 2;
        QTest::newRow("no phone") << "7001" << "10006" << qint64(1003) << 2 << 3;
        QTest::newRow("frozen") << "7001" << "10006" << qint64(1008) << 2 << 4;
        QTest::newRow("counter member") << "7001" << "10006" << qint64(5001001) << 2 << 0;
        QTest::newRow("nobody") << "7001" << "10006" << qint64(999999) << 2 << 1;
        // A customer of another store gets the same 1 as a number that does not exist, so the
        // answer does not tell the two apart.
        QTest::newRow("another store's customer") << "7001" << "10006" << qint64(2001) << 2 << 1;
        // Customer 1001 gives 0 in this scene at store 7001, so the 5 here comes from the store
        // alone.
        QTest::newRow("store without the counter") << "7003" << "10006" << qint64(1001) << 1 << 5;
        QTest::newRow("guide's own customer") << "7002" << "10006" << qint64(2002) << 2 << 0;
    }
    void errorTypeOfEachCustomer()
    {
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(qint64, wid);
        QFETCH(int, scene);
        QFETCH(int, errorType);
        SandboxCustomerStatus service(SandboxGateway::defaultFixturesDir());
        // The wid goes out as text and the scene as a number; the refusal rows send the wid as a
        // number too, so both forms get exercised.
        const QJsonObject answer = statusAsk(service, SandboxCustomerStatus::StatusCheckApi,
                                             {{"customerWid", QString::number(wid)}, {"scene", scene}}, store, session);
        // Even a frozen or unknown customer is answered with errcode 0: the finding is data, not a
        // refused request.
        QCOMPARE(statusCode(answer), QStringLiteral("0"));
        // The default of -1 keeps a missing errorType from passing as 0, which is a real expected
        // value here.
        QCOMPARE(answer.value("data").toObject().value("errorType").toInt(-1), errorType);
    }

    // Every row spoils one thing in an otherwise usable request, so the code it expects points to
    // that one check.
    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        QTest::newRow("no session") << QJsonObject{{"customerWid", 1001}, {"scene", 2}} << "7001" << "" << "40101";
        QTest::newRow("no wid") << QJsonObject{{"scene", 2}} << "7001" << "10006" << "40002";
        QTest::newRow("wid no number") << QJsonObject{{"customerWid", "abc"}, {"scene", 2}} << "7001" << "10006" << "40002";
        // Scenes 1 and 2 are accepted above; 3 is the first number past them.
        QTest::newRow("scene 3") << QJsonObject{{"customerWid", 1001}, {"scene", 3}} << "7001" << "10006" << "40002";
        // Store 7002 shows a guide only his own customers: 10008's customer is not 10006's.
        QTest::newRow("another guide's customer") << QJsonObject{{"customerWid", 2013}, {"scene", 2}} << "7002" << "10006"
                                                  << "40304";
    }
    void refusals()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QString, code);
        SandboxCustomerStatus service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = statusAsk(service, SandboxCustomerStatus::StatusCheckApi, param, store, session);
        QCOMPARE(statusCode(answer), code);
        // A refusal has to carry a message and must not carry an errorType, or a caller reading
        // only the data could take it for a status.
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
        QVERIFY(!answer.value("data").toObject().contains("errorType"));
    }

    // The pickers' look-up: the bound guide, none for an unbound customer, and the counter's
    // own members (found only by the pickers' search type).
    void pickerLookUp_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<bool>("bound");
        QTest::addColumn<QString>("guideName");
        QTest::newRow("bound") << QJsonObject{{"mobileNo", "13900001001"}, {"searchType", 1}} << qint64(1001) << true << "导购小王";
        QTest::newRow("unbound") << QJsonObject{{"mobileNo", "13900001002"}, {"searchType", 1}} << qint64(1002) << false << "";
        // A member of the counter is found but has no bound guide, so bindGuide is false and the
        // name is empty, as for an unbound customer.
        QTest::newRow("counter member") << QJsonObject{{"mobileNo", "13900000001"}, {"searchType", 1}} << qint64(5001001) << false
                                        << "";
        QTest::newRow("counter member by wid") << QJsonObject{{"searchWid", 5001001}, {"searchType", 1}} << qint64(5001001)
                                               << false << "";
        // The same phone number as in the counter member row, but without searchType 1: the answer
        // changes from 5001001 to not found.
        QTest::newRow("counter member, other search") << QJsonObject{{"mobileNo", "13900000001"}} << qint64(0) << false << "";
        QTest::newRow("nobody") << QJsonObject{{"mobileNo", "13900009999"}, {"searchType", 1}} << qint64(0) << false << "";
    }
    // This one asks SandboxCustomerBook instead of the status service, because the pickers look
    // customers up through that route.
    void pickerLookUp()
    {
        QFETCH(QJsonObject, param);
        QFETCH(qint64, wid);
        QFETCH(bool, bound);
        QFETCH(QString, guideName);
        SandboxCustomerBook book(SandboxGateway::defaultFixturesDir());
        // The store is added here so that the rows hold nothing but the search fields.
        param.insert("storeId", "7001");
        const QJsonObject answer = book.answer(QStringLiteral("ZODud.guideCustomer.sampleUserInfo"), {{"param", param}},
                                               QStringLiteral("10006"));
        const QJsonObject data = answer.value("data").toObject();
        // A wid of 0 in a row means that nobody is expected, which turns the expected code into
        // 32001. The comparisons below then still hold, since missing fields read as 0, false and
        // an empty string.
        QCOMPARE(statusCode(answer), wid ? QStringLiteral("0") : QStringLiteral("32001"));
        QCOMPARE(data.value("wid").toInteger(), wid);
        QCOMPARE(data.value("bindGuide").toBool(), bound);
        QCOMPARE(data.value("guideName").toString(), guideName);
    }

    void cardOpenedLaterMakesAMember()
    {
        SandboxCustomerStatus service(SandboxGateway::defaultFixturesDir());
        QSet<qint64> members;
        // The lambda captures the set by reference, so a wid inserted later is seen by the next
        // request without setting the check again. The set has to outlive the requests that use
        // it.
        service.setMemberCheck([&members](qint64 wid) { return members.contains(wid); });
        const QJsonObject ask{{"customerWid", 1006}, {"scene", 1}};
        // The set is still empty, so the check says no and scene 1 gives 2; after the insert the
        // very same request gives 0.
        QCOMPARE(statusAsk(service, SandboxCustomerStatus::StatusCheckApi, ask).value("data").toObject().value("errorType").toInt(), 2);
        members.insert(1006);
        QCOMPARE(statusAsk(service, SandboxCustomerStatus::StatusCheckApi, ask).value("data").toObject().value("errorType").toInt(), 0);
    }

    void channelCodes_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<bool>("answered");
        QTest::newRow("scan codes") << QJsonObject{{"scene", 1}, {"genSource", 2}} << true;
        // Both fields are accepted as text as well as numbers, with the same answer.
        QTest::newRow("numbers as text") << QJsonObject{{"scene", "1"}, {"genSource", "2"}} << true;
        QTest::newRow("other source") << QJsonObject{{"scene", 1}, {"genSource", 1}} << false;
        QTest::newRow("nothing") << QJsonObject{} << false;
    }
    void channelCodes()
    {
        QFETCH(QJsonObject, param);
        QFETCH(bool, answered);
        SandboxCustomerStatus service(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = statusAsk(service, SandboxCustomerStatus::ScanCodesApi, param);
        QCOMPARE(statusCode(answer), answered ? QStringLiteral("0") : QStringLiteral("40002"));
        const QJsonObject data = answer.value("data").toObject();
        // In a refused row the field is missing and reads as an empty string, so the same line
        // also proves that no picture address is handed out.
        QCOMPARE(data.value("appletUrl").toString(),
                 answered ? QStringLiteral("http://127.0.0.1:1/download/scan_applet_qr.png") : QString());
        QCOMPARE(data.value("publicAccountUrl").toString(),
                 answered ? QStringLiteral("http://127.0.0.1:1/download/scan_account_qr.png") : QString());
    }

    // The pictures are real files the gateway serves.
    void channelCodePicturesExist()
    {
        // The loop uses the service's own constants, so renaming a picture there without renaming
        // the file fails here, with the picture's name as the message.
        for (const char *name : {SandboxCustomerStatus::AppletPicture, SandboxCustomerStatus::AccountPicture})
            QVERIFY2(QFile::exists(SandboxGateway::defaultFixturesDir() + "/files/" + name), name);
    }

    // The steps build on each other: no queue, then an unknown customer, then a real one. The
    // pending count after each attempt shows that a failed push leaves nothing behind.
    void scannedCustomerIsPushed()
    {
        SandboxCustomerStatus service(SandboxGateway::defaultFixturesDir());
        QVERIFY(!service.pushScannedCustomer(1001)); // no queue yet
        SandboxPushQueue pushes;
        // The service gets a callback for the base address and a pointer to the queue, so the
        // queue must stay alive while customers are pushed.
        service.attach([] { return QStringLiteral("http://127.0.0.1:1"); }, &pushes);
        QVERIFY(!service.pushScannedCustomer(424242));
        QCOMPARE(pushes.pending(), 0);
        QVERIFY(service.pushScannedCustomer(1001));
        QCOMPARE(pushes.pending(), 1);
        const auto [status, body] = pushes.answer(SandboxPushQueue::PollPath, QStringLiteral("t"), QStringLiteral("t"), {}, "0",
                                                  "0", [](int) { return false; });
        QCOMPARE(status, 200);
        const QJsonArray messages =
            QJsonDocument::fromJson(body).object().value("data").toObject().value("messages").toArray();
        QCOMPARE(messages.size(), 1);
        const QJsonObject push = messages.first().toObject();
        QCOMPARE(push.value("kind").toString(), QStringLiteral("instruction"));
        QCOMPARE(push.value("type").toInt(), 4003);
        // The message field is itself JSON written as a string, so it needs a second parse after
        // the one for the poll answer.
        const QJsonObject message = QJsonDocument::fromJson(push.value("message").toString().toUtf8()).object();
        const QJsonArray list = message.value("scannerList").toArray();
        QCOMPARE(list.size(), 1);
        // toInt gives 0 for a value held as text, so the wid must be a JSON number, while the
        // phone below must be a string.
        QCOMPARE(list.first().toObject().value("wid").toInt(), 1001);
        QCOMPARE(list.first().toObject().value("phone").toString(), QStringLiteral("13900001001"));
        // Customer 1001 does have a bound guide, as the picker look-up shows, and still the push
        // must not name one.
        QVERIFY(!list.first().toObject().contains("guiderWid"));
    }
};

QN_TEST_MAIN(tst_SandboxCustomerStatus)
#include "tst_SandboxCustomerStatus.moc"
