// The sandbox's membership opening on its own: the card offers, one phone per phone-check
// answer, SMS codes per phone, the code check, and the binds: free cards, paid cards only with
// a paid opening order of the same customer and template (forged flags, unpaid, foreign and
// reused orders refused), the member data of a card that asks for it, rights and identity from
// the session, and the state file.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxTestService.h"
#include "SandboxOpenMembers.h"
#include "SandboxPayments.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// The route is a plain char string so that the service's route constants can be passed as they
// are. Store and session fall back to the shared test values; only refusals() overrides them.
QJsonObject omAsk(SandboxOpenMembers &service, const char *route, const QJsonObject &param,
                  const QString &store = SandboxTestService::kStoreId, const QString &session = SandboxTestService::kSessionWid)
{
    return SandboxTestService::askApi(service, QString::fromLatin1(route), param, store, session);
}

// The error code is compared as text throughout: "0" is success, anything else a refusal.
QString omCode(const QJsonObject &answer)
{
    return SandboxTestService::errcode(answer);
}
} // namespace

// All tests but the gateway's and the restored copy's work on one pair of services, so a test may
// rely only on what it set up itself after init().
class tst_SandboxOpenMembers : public QObject
{
    Q_OBJECT

    SandboxPayments m_payments;
    // Must stay below m_payments: members are initialised in declaration order, and this one is
    // given the payments service. Orders placed there later are what the paid-card binds are
    // checked against.
    SandboxOpenMembers m_service{SandboxGateway::defaultFixturesDir(), m_payments};

    // The code sent to `phone` and checked for `customerWid` (0: the phone's own customer).
    QString verified(const QString &phone, qint64 customerWid = 0)
    {
        // The same object serves both requests: the phone alone asks for the code, then checkCode
        // is added for the check.
        QJsonObject param{{"phone", phone}};
        // QVERIFY and QCOMPARE return without a value, so they cannot be used in a function that
        // returns a string. A failed step gives an empty code instead, which shows up in the
        // caller's own comparison.
        if (omCode(omAsk(m_service, SandboxOpenMembers::SendCodeApi, param)) != QLatin1String("0"))
            return {};
        // The code is read from the service itself, standing in for the customer reading it off
        // the phone.
        const QString code = m_service.smsCode(phone);
        param.insert("checkCode", code);
        // With 0 the field is left out altogether, which is a different request from naming
        // customer 0.
        if (customerWid)
            param.insert("customerWid", customerWid);
        if (omCode(omAsk(m_service, SandboxOpenMembers::VerifyCodeApi, param)) != QLatin1String("0"))
            return {};
        return code;
    }

    // Sends only the bind. The code must already have been checked, so callers run verified()
    // first, often as the argument itself, since arguments are evaluated before the call.
    QJsonObject bind(const QString &phone, const QString &code, qint64 wid, qint64 templateId, const QJsonObject &extra = {})
    {
        QJsonObject param{{"phone", phone}, {"checkCode", code}, {"customerWid", wid}, {"membershipCardTemplateId", templateId},
                          {"offlineCardWay", QJsonObject{{"type", 1}}}, {"isPaySuccess", false}, {"isQuickBindCard", true}};
        // insert() replaces a key that is already there, so `extra` can both add fields, such as
        // orderNo, and override the defaults above: paidCard() turns isPaySuccess to true this
        // way.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            param.insert(it.key(), it.value());
        return omAsk(m_service, SandboxOpenMembers::QuickBindApi, param);
    }

    // A membership-opening order of 99.00 for the customer and template, paid in cash or left
    // unpaid (pay code method).
    qint64 openingOrder(qint64 wid, qint64 templateId, bool paid)
    {
        // The template is named twice, as a number in memberCardTemplateId and as text in ticket.
        // Both come from the same argument, so an order for the "wrong" template is wrong in both
        // places.
        const QJsonObject param{{"sceneSource", 2}, {"channelType", "9"}, {"sourceType", 3}, {"bizLineType", 8},
                                {"orderAmount", "99.00"}, {"productCode", paid ? 888 : 1005},
                                {"buyerInfo", QJsonObject{{"wid", wid}}},
                                {"rechargeInfo", QJsonObject{{"openCardRequestVo", QJsonObject{{"memberCardTemplateId", templateId}, {"cardType", 2}, {"ticket", QString::number(templateId)}}}}}};
        const QJsonObject answer = m_payments.answer(QStringLiteral("ZODud.recharge.commitDirectTradeConfirmOrder"),
                                                     QJsonObject{{"param", param}}, QStringLiteral("10006"));
        // Any missing step in this chain reads as an empty value, so a refused order comes back as
        // 0 and not as a crash. Callers that need an order can check for more than 0.
        return answer.value("data").toObject().value("orderInfo").toObject().value("parentOrderNo").toInteger();
    }

private slots:
    // Qt Test runs this before each test function and before each data row, so no card, sent code,
    // made customer or order carries over. It also restarts the wids of made customers, which is
    // why tests can expect 1900001.
    void init()
    {
        m_service.reset();
        m_payments.reset();
    }

    void registeredInTheGateway()
    {
        SandboxGateway gateway;
        // Asking for the service by type shows that the gateway holds one; the route checks below
        // go to the test's own m_service.
        QVERIFY(&gateway.service<SandboxOpenMembers>());
        for (const char *route : {SandboxOpenMembers::QueryCardApi, SandboxOpenMembers::VerifyPhoneApi, SandboxOpenMembers::SendCodeApi,
                                  SandboxOpenMembers::VerifyCodeApi, SandboxOpenMembers::QuickBindApi, SandboxOpenMembers::CardInfoApi,
                                  SandboxOpenMembers::BindDataApi})
            QVERIFY(m_service.handles(QString::fromLatin1(route)));
        QVERIFY(m_service.handles(QStringLiteral("ZODud.openMemeber.queryCardInfoByOffline")));
        // The accepted route is the one spelled openMemeber. This pair of checks fixes that
        // spelling, so changing it in the service breaks the test.
        QVERIFY(!m_service.handles(QStringLiteral("ZODud.openMember.queryCardInfoByOffline")));
    }

    // Each row breaks one condition and expects that condition's own code: 401xx for the session,
    // 40001 and 40002 for the request's content, 403xx for what the store may do or see.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("code");
        QTest::newRow("no session") << QByteArray(SandboxOpenMembers::QueryCardApi) << QJsonObject() << "7001" << "" << "40101";
        QTest::newRow("no store") << QByteArray(SandboxOpenMembers::QueryCardApi) << QJsonObject() << "" << "10006" << "40001";
        // The phone is well formed and the session valid, so only the store's missing right can
        // cause the refusal.
        QTest::newRow("store without the right") << QByteArray(SandboxOpenMembers::VerifyPhoneApi)
                                                 << QJsonObject{{"phone", "13900001006"}} << "7002" << "10006" << "40301";
        // 2001 is a proper id outside the store's reach and gives 40304; "abc" in the next row is
        // no id at all and gives 40002.
        QTest::newRow("another store's customer") << QByteArray(SandboxOpenMembers::QueryCardApi)
                                                  << QJsonObject{{"customerWid", 2001}} << "7001" << "10006" << "40304";
        QTest::newRow("customer id no number") << QByteArray(SandboxOpenMembers::QueryCardApi)
                                               << QJsonObject{{"customerWid", "abc"}} << "7001" << "10006" << "40002";
        QTest::newRow("phone too short") << QByteArray(SandboxOpenMembers::SendCodeApi) << QJsonObject{{"phone", "1390000"}}
                                         << "7001" << "10006" << "40002";
        // Eleven characters like a real number, so a check of the length alone would let it
        // through.
        QTest::newRow("phone with letters") << QByteArray(SandboxOpenMembers::VerifyPhoneApi)
                                            << QJsonObject{{"phone", "1390000100a"}} << "7001" << "10006" << "40002";
    }
    void refusals()
    {
        QFETCH(QByteArray, route);
        QFETCH(QJsonObject, param);
        QFETCH(QString, store);
        QFETCH(QString, session);
        QFETCH(QString, code);
        const QJsonObject answer = omAsk(m_service, route.constData(), param, store, session);
        QCOMPARE(omCode(answer), code);
        // A refusal must also carry a text, not just a code.
        QVERIFY(!answer.value("errmsg").toString().isEmpty());
    }

    void offers()
    {
        const QJsonObject data = omAsk(m_service, SandboxOpenMembers::QueryCardApi, {{"customerWid", 1006}}).value("data").toObject();
        QVERIFY(data.value("guideFlag").toBool());
        // The guide's wid is 10006, the same one that freeCardMakesAMember() finds recorded as the
        // card's operator.
        QCOMPARE(data.value("guiderInfo").toObject().value("guiderWid").toInteger(), 10006);
        const QJsonArray offers = data.value("cardInfoList").toArray();
        QCOMPARE(offers.size(), 3);
        QList<qint64> ids;
        QList<qint64> wayTypes;
        for (const QJsonValue &offer : offers) {
            const QJsonObject templateInfo = offer["cardTemplateInfo"].toObject();
            ids << templateInfo.value("membershipCardTemplateId").toInteger();
            wayTypes << templateInfo.value("offlineCardWay").toObject().value("type").toInteger();
            QCOMPARE(offer["userInfo"]["wid"].toInteger(), 1006);
            // The template's asksMemberData flag must not leak into the offers; what it leads to
            // is tested in memberData().
            QVERIFY(!offer.toObject().contains("asksMemberData"));
        }
        // Compared as lists, so the order of the offers counts too. 93002, the one with way type
        // 2, is the card that paidCard() needs an order for.
        QCOMPARE(ids, QList<qint64>({93001, 93002, 93003}));
        QCOMPARE(wayTypes, QList<qint64>({1, 2, 1}));
        QVERIFY(offers.at(2)["selected"].toBool());
        // The walk's card asks for every kind of field.
        QSet<QString> kinds;
        // A set, because only the presence of each kind matters, not how often or in which order
        // the fields come.
        for (const QJsonValue &field : offers.at(2)["cardTemplateInfo"]["cardFieldList"].toArray())
            kinds << field["optionType"].toString();
        QCOMPARE(kinds, QSet<QString>({"text", "number", "select", "checkbox", "image", "date"}));
        // Without a customerWid the cards are still offered, but the userInfo key is absent rather
        // than empty.
        QVERIFY(!omAsk(m_service, SandboxOpenMembers::QueryCardApi, {}).value("data")["cardInfoList"][0].toObject().contains("userInfo"));
    }

    // A customer of 0 means that the request names none. Status 4 appears when the phone belongs
    // to a customer other than the one named, and checkResult then tells what that other customer
    // has; in the other rows it stays 0.
    void phoneCheck_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<qint64>("customer");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("checkResult");
        QTest::addColumn<qint64>("bindWid");
        QTest::addColumn<bool>("otherCard");
        QTest::newRow("1006 without a card") << "13900001006" << qint64(1006) << 1 << 0 << qint64(1006) << false;
        // Nobody has this phone yet, so the bound wid is 0, while the status is the same 1 as for
        // a known customer without a card.
        QTest::newRow("new phone") << "13912345678" << qint64(0) << 1 << 0 << qint64(0) << false;
        // These three rows differ in the phone's real owner: 1009 has no card (2), 1001 is a
        // member (3) and 1012 has a card still to be activated (4).
        QTest::newRow("bound elsewhere, no card") << "13900004002" << qint64(1006) << 4 << 2 << qint64(1009) << false;
        QTest::newRow("bound elsewhere, member") << "13900004003" << qint64(1006) << 4 << 3 << qint64(1001) << false;
        QTest::newRow("bound elsewhere, waiting") << "13900004004" << qint64(1006) << 4 << 4 << qint64(1012) << false;
        QTest::newRow("member") << "13900003000" << qint64(0) << 3 << 0 << qint64(1002) << false;
        // 1012 again, this time with no customer named: the waiting card now shows as status 2
        // instead of checkResult 4.
        QTest::newRow("not activated") << "13900002000" << qint64(0) << 2 << 0 << qint64(1012) << false;
        QTest::newRow("other card") << "13900001100" << qint64(0) << 1 << 0 << qint64(1004) << true;
        QTest::newRow("unknown answer") << "13900009000" << qint64(0) << 9 << 0 << qint64(0) << false;
        QTest::newRow("book member's phone") << "13900001001" << qint64(0) << 3 << 0 << qint64(1001) << false;
        // The same outcome as 13900004002 above, reached with the phone number 1009 itself is
        // known by.
        QTest::newRow("another customer's phone") << "13900001009" << qint64(1006) << 4 << 2 << qint64(1009) << false;
    }
    void phoneCheck()
    {
        QFETCH(QString, phone);
        QFETCH(qint64, customer);
        QFETCH(int, status);
        QFETCH(int, checkResult);
        QFETCH(qint64, bindWid);
        QFETCH(bool, otherCard);
        QJsonObject param{{"phone", phone}, {"membershipCardTemplateId", 93001}};
        if (customer)
            param.insert("customerWid", customer);
        const QJsonObject data = omAsk(m_service, SandboxOpenMembers::VerifyPhoneApi, param).value("data").toObject();
        QCOMPARE(data.value("status").toInt(), status);
        // A field missing from the answer reads as 0 or false, which is also what the rows expect
        // where there is nothing to report.
        QCOMPARE(data.value("checkResult").toInt(), checkResult);
        QCOMPARE(data.value("phoneBindWid").toInteger(), bindWid);
        QCOMPARE(data.value("otherCard").toBool(), otherCard);
    }

    void codes()
    {
        QCOMPARE(omCode(omAsk(m_service, SandboxOpenMembers::SendCodeApi, {{"phone", "13900001006"}})), QStringLiteral("0"));
        // This phone's code is a fixed value that tests may spell out; for other phones the code
        // has to be read from smsCode().
        QCOMPARE(m_service.smsCode("13900001006"), QStringLiteral("123456"));
        QCOMPARE(omCode(omAsk(m_service, SandboxOpenMembers::SendCodeApi, {{"phone", "13912345678"}})), QStringLiteral("0"));
        const QString other = m_service.smsCode("13912345678");
        QCOMPARE(other.size(), 6);
        QVERIFY(other.toInt() >= 0);

        // A wrong try is refused but does not use up the code: the right one still passes for the
        // same phone below.
        QJsonObject wrong = omAsk(m_service, SandboxOpenMembers::VerifyCodeApi, {{"phone", "13900001006"}, {"checkCode", "654321"}});
        QCOMPARE(omCode(wrong), QStringLiteral("50101"));
        // 123456 is a live code, but for another phone, and 13900001009 was never sent one. Codes
        // count only for the phone they went to.
        QCOMPARE(omCode(omAsk(m_service, SandboxOpenMembers::VerifyCodeApi, {{"phone", "13900001009"}, {"checkCode", "123456"}})),
                 QStringLiteral("50101"));
        const QJsonObject right = omAsk(m_service, SandboxOpenMembers::VerifyCodeApi, {{"phone", "13900001006"}, {"checkCode", "123456"}});
        QCOMPARE(right.value("data")["customerWid"].toInteger(), 1006);
        QCOMPARE(right.value("data")["nickName"].toString(), QStringLiteral("杨丽"));
        // The default of true makes a missing field fail, so the answer has to say false itself.
        QCOMPARE(right.value("data")["memberCardExpired"].toBool(true), false);
        // Checking the code of a phone without a customer creates one. 1900001 is the first wid
        // given out after a reset.
        const QJsonObject made = omAsk(m_service, SandboxOpenMembers::VerifyCodeApi, {{"phone", "13912345678"}, {"checkCode", other}});
        QCOMPARE(made.value("data")["customerWid"].toInteger(), 1900001);
    }

    void freeCardMakesAMember()
    {
        const QString code = verified("13900001006");
        QCOMPARE(code, QStringLiteral("123456"));
        // The request claims operator 99999; the stored card must name the session's 10006
        // instead.
        const QJsonObject answer = bind("13900001006", code, 1006, 93001, {{"operatorWid", "99999"}});
        QCOMPARE(omCode(answer), QStringLiteral("0"));
        // 1 means that the card is active at once. A card that asks for member data answers 0
        // here, as memberData() shows.
        QCOMPARE(answer.value("data")["result"].toInt(), 1);
        QVERIFY(!answer.value("data")["cardCode"].toString().isEmpty());
        const auto card = m_service.card(1006);
        QVERIFY(card);
        QCOMPARE(card->value("operatorWid").toString(), QStringLiteral("10006"));
        QVERIFY(card->value("activated").toBool());
        // The next read shows the change, and the code was used up.
        QCOMPARE(omAsk(m_service, SandboxOpenMembers::VerifyPhoneApi, {{"phone", "13900001006"}}).value("data")["status"].toInt(), 3);
        QCOMPARE(omCode(bind("13900001006", code, 1006, 93001)), QStringLiteral("50102"));
        // A newly checked code gets past the 50102 check, so this refusal is about the card 1006
        // already holds, even though another template is asked for.
        QCOMPARE(omCode(bind("13900001006", verified("13900001006"), 1006, 93003)), QStringLiteral("50202"));
    }

    void bindNeedsTheVerifiedCustomer()
    {
        const QString code = verified("13900001006");
        // The code was checked for 1006, so it cannot bind a card to 1009.
        QCOMPARE(omCode(bind("13900001006", code, 1009, 93001)), QStringLiteral("50102"));
        QCOMPARE(omCode(bind("13900001006", QStringLiteral("000000"), 1006, 93001)), QStringLiteral("50102"));
        // The same code is used again after two refusals. Getting 50201 for the unknown template,
        // and not 50102, shows that a refused bind leaves the code usable.
        QCOMPARE(omCode(bind("13900001006", code, 1006, 99999)), QStringLiteral("50201"));
        QVERIFY(!m_service.card(1006));
    }

    // The order column is a keyword that paidCard() turns into a real order, because order numbers
    // exist only once the payments service has issued them.
    void paidCard_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("code");
        QTest::newRow("forged: flags, no order") << "none" << "50203";
        QTest::newRow("unpaid order") << "unpaid" << "50203";
        QTest::newRow("another customer's paid order") << "foreign" << "50203";
        QTest::newRow("paid for another template") << "template" << "50203";
        QTest::newRow("no such order") << "made-up" << "50203";
        QTest::newRow("paid order") << "paid" << "0";
    }
    void paidCard()
    {
        QFETCH(QString, order);
        QFETCH(QString, code);
        qint64 orderNo = 0;
        // Each bad order differs from the good one in a single point: not paid, paid by 1009
        // instead of 1006, or paid for 93001 instead of 93002. The made-up number was never
        // issued.
        if (order == QLatin1String("unpaid"))
            orderNo = openingOrder(1006, 93002, false);
        else if (order == QLatin1String("foreign"))
            orderNo = openingOrder(1009, 93002, true);
        else if (order == QLatin1String("template"))
            orderNo = openingOrder(1006, 93001, true);
        else if (order == QLatin1String("made-up"))
            orderNo = 987654321;
        else if (order == QLatin1String("paid"))
            orderNo = openingOrder(1006, 93002, true);
        // Without this check a failed order would leave 0, no orderNo would be sent, and the row
        // would get its expected 50203 for the wrong reason.
        if (order != QLatin1String("none") && order != QLatin1String("made-up"))
            QVERIFY(orderNo > 0);
        // Both flags are set in every row, the refused ones included: what the client says about
        // payment must not decide.
        QJsonObject extra{{"isPaySuccess", true}, {"isQuickBindCard", true}};
        // Sent as text here and as a number in paidOrderBindsOnce(); the service takes both.
        if (orderNo)
            extra.insert("orderNo", QString::number(orderNo));
        const QJsonObject answer = bind("13900001006", verified("13900001006"), 1006, 93002, extra);
        QCOMPARE(omCode(answer), code);
        QCOMPARE(m_service.card(1006).has_value(), code == QLatin1String("0"));
        // The refused rows end here, since the checks below read a card that exists only after a
        // successful bind.
        if (code != QLatin1String("0"))
            return;
        QCOMPARE(m_service.card(1006)->value("orderNo").toInteger(), orderNo);
        // The card information names the amount paid.
        const QJsonObject info = omAsk(m_service, SandboxOpenMembers::CardInfoApi,
                                       {{"customerWid", 1006}, {"membershipCardTemplateId", 93002}, {"qrCodeFlag", 1}}).value("data").toObject();
        QCOMPARE(info.value("userInfo")["payAmount"].toVariant().toString(), QStringLiteral("99.00"));
        QVERIFY(info.value("qrCodeInfo")["qrcodeUrl"].toString().startsWith("http://127.0.0.1:1/download/"));
    }

    void paidOrderBindsOnce()
    {
        const qint64 orderNo = openingOrder(1006, 93002, true);
        QCOMPARE(omCode(bind("13900001006", verified("13900001006"), 1006, 93002, {{"orderNo", orderNo}})), QStringLiteral("0"));
        // A new phone's customer cannot reuse it either.
        const QString code = verified("13912345678");
        // The second try comes from a customer who holds no card yet, so the refusal cannot be the
        // 50202 for an existing card.
        QCOMPARE(omCode(bind("13912345678", code, 1900001, 93002, {{"orderNo", orderNo}})), QStringLiteral("50203"));
    }

    void memberData()
    {
        // The bind succeeds and the card exists, but result 0 says that it waits for its member
        // data.
        QCOMPARE(bind("13900001006", verified("13900001006"), 1006, 93003).value("data")["result"].toInt(), 0);
        QVERIFY(!m_service.card(1006)->value("activated").toBool());
        QJsonObject info = omAsk(m_service, SandboxOpenMembers::CardInfoApi, {{"customerWid", 1006}, {"membershipCardTemplateId", 93003}})
                               .value("data").toObject();
        QJsonArray groups = info.value("cardTemplateInfo")["cardGroupList"].toArray();
        QCOMPARE(groups.size(), 3);
        // The groups go back just as they were read, with nothing filled in. The refusal names a
        // missing required field, here the name.
        const QJsonObject missing = omAsk(m_service, SandboxOpenMembers::BindDataApi,
                                          {{"customerWid", 1006}, {"membershipCardTemplateId", 93003}, {"cardGroupList", groups}});
        QCOMPARE(omCode(missing), QStringLiteral("50301"));
        QCOMPARE(missing.value("errmsg").toString(), QStringLiteral("请填写姓名"));
        // Fill every required field, the unit's too.
        for (int g = 0; g < groups.size(); ++g) {
            // Qt's JSON values are copies. Each level is taken out, changed and put back into its
            // parent, from the innermost outwards; leaving out one insert or replace would
            // silently drop the change.
            QJsonObject group = groups.at(g).toObject();
            QJsonArray fields = group.value("fieldList").toArray();
            for (int f = 0; f < fields.size(); ++f) {
                QJsonObject field = fields.at(f).toObject();
                if (field.value("required").toBool())
                    field.insert("value", field.value("optionType") == "select" ? "女" : "杨丽");
                fields.replace(f, field);
            }
            group.insert("fieldList", fields);
            // Groups without units pass through here as well: the missing value reads as an empty
            // object, the loop does nothing, and an empty unitValue is added.
            QJsonObject value = group.value("groupValue").toObject();
            QJsonArray units = value.value("unitValue").toArray();
            for (int u = 0; u < units.size(); ++u) {
                QJsonObject unit = units.at(u).toObject();
                QJsonArray entries = unit.value("fieldInfo").toArray();
                for (int e = 0; e < entries.size(); ++e) {
                    QJsonObject entry = entries.at(e).toObject();
                    entry.insert("fieldValue", "小明");
                    entries.replace(e, entry);
                }
                unit.insert("fieldInfo", entries);
                units.replace(u, unit);
            }
            value.insert("unitValue", units);
            group.insert("groupValue", value);
            groups.replace(g, group);
        }
        const QJsonObject bound = omAsk(m_service, SandboxOpenMembers::BindDataApi,
                                        {{"customerWid", 1006}, {"membershipCardTemplateId", 93003}, {"cardGroupList", groups}});
        QCOMPARE(omCode(bound), QStringLiteral("0"));
        // The code is the one on the stored card: sending the data activates the waiting card and
        // does not issue a second one.
        QCOMPARE(bound.value("data")["cardCode"].toString(), m_service.card(1006)->value("cardCode").toString());
        QVERIFY(m_service.card(1006)->value("activated").toBool());
        info = omAsk(m_service, SandboxOpenMembers::CardInfoApi, {{"customerWid", 1006}, {"membershipCardTemplateId", 93003}}).value("data").toObject();
        QCOMPARE(info.value("cardTemplateInfo")["cardGroupList"][0]["fieldList"][0]["value"].toString(), QStringLiteral("杨丽"));

        // 1009 has no card to complete, which is 50302. 1012 has one waiting, and its empty list
        // is accepted because it contains no required field left blank.
        QCOMPARE(omCode(omAsk(m_service, SandboxOpenMembers::BindDataApi,
                              {{"customerWid", 1009}, {"membershipCardTemplateId", 93003}, {"cardGroupList", QJsonArray()}})),
                 QStringLiteral("50302"));
        QCOMPARE(omCode(omAsk(m_service, SandboxOpenMembers::BindDataApi,
                              {{"customerWid", 1012}, {"membershipCardTemplateId", 93003}, {"cardGroupList", QJsonArray()}})),
                 QStringLiteral("0"));
        // A list of the wrong JSON type is refused as malformed, not treated as empty.
        QCOMPARE(omCode(omAsk(m_service, SandboxOpenMembers::BindDataApi,
                              {{"customerWid", 1006}, {"membershipCardTemplateId", 93003}, {"cardGroupList", "x"}})),
                 QStringLiteral("40002"));
    }

    void stateFile()
    {
        // Three kinds of state are set up: a bound card, a customer made for a new phone, and a
        // code sent but not yet checked. The first two must survive the restore, the third must
        // not.
        bind("13900001006", verified("13900001006"), 1006, 93001);
        verified("13912345678");
        QCOMPARE(omCode(omAsk(m_service, SandboxOpenMembers::SendCodeApi, {{"phone", "13900001009"}})), QStringLiteral("0"));
        const QJsonObject state = m_service.state();
        const QByteArray text = QJsonDocument(state).toJson();
        // Codes are never written down.
        QVERIFY(!text.contains("\"" + m_service.smsCode("13900001009").toUtf8() + "\""));
        QVERIFY(!text.contains("\"123456\""));
        // The restored service gets its own empty payments, so what it knows comes from the
        // fixtures and the saved state alone.
        SandboxPayments payments;
        SandboxOpenMembers restored(SandboxGateway::defaultFixturesDir(), payments);
        restored.restoreState(state);
        QVERIFY(restored.card(1006));
        QCOMPARE(restored.card(1006)->value("membershipCardTemplateId").toInteger(), 93001);
        QCOMPARE(omAsk(restored, SandboxOpenMembers::VerifyPhoneApi, {{"phone", "13900001006"}}).value("data")["status"].toInt(), 3);
        // A code pending at the time of saving is lost, so after a restore that phone has to ask
        // for a new one.
        QVERIFY(restored.smsCode("13900001009").isEmpty());
        // The customer made for a new phone keeps its wid.
        QCOMPARE(omAsk(restored, SandboxOpenMembers::QueryCardApi, {{"customerWid", 1900001}}).value("data")["cardInfoList"][0]["userInfo"]["mobileNo"].toString(),
                 QStringLiteral("13912345678"));
    }
};

QN_TEST_MAIN(tst_SandboxOpenMembers)
#include "tst_SandboxOpenMembers.moc"
