// A leader's community information in the sandbox: the record both reads show and a save
// changes, the save refused for another community, without the right, with an empty community
// or a WeChat identity that is not the leader's; the split-account lookup for the leader's own
// phone only and rate-limited; the banks; the regions by position.

#include "QNTestMain.h"
#include "SandboxGateway.h"
#include "SandboxLeaderInfo.h"
#include "SandboxTestClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
const QString kSlitStore = QStringLiteral("7030");
// The trailing #all is part of the code that a save requires, and App#work alone is not enough.
const QString kSlitRights = QStringLiteral("App#work;zoDud#work.communityshop#all");
} // namespace

// Most tests call answerFor() directly, passing the acting store, the account and the rights by
// hand, which lets each be varied alone. The one test with a running gateway sends signed posts
// instead, so there these come from the session and the request. Saves change the shared service,
// hence the reset before each test.
class tst_SandboxLeaderInfo : public QObject
{
    Q_OBJECT

    SandboxLeaderInfo m_service{SandboxGateway::defaultFixturesDir()};

    // Shortens the checks. Because the helper is named code, a QFETCH of a column with that name
    // would hide it inside the test, which is why saveRefused() reads the column through QTEST
    // instead.
    QString code(const QJsonObject &answer) { return answer.value("errcode").toString(); }

private slots:
    // Qt Test also runs this before each data row, so every row of saveRefused starts from the
    // community name of the fixtures.
    void init() { m_service.reset(); }

    void saveShowsInBothReads()
    {
        const QJsonObject before = m_service.answerFor(SandboxLeaderInfo::LeaderApi, {}, kSlitStore, "10006", kSlitRights);
        QCOMPARE(before.value("data").toObject().value("communityName").toString(), QStringLiteral("翠苑社区团购点"));
        QCOMPARE(before.value("data").toObject().value("bankCardInfo").toObject().value("openingCode").toString(), "CMB");
        // No communityId is sent, so the save applies to the acting store's own community. The
        // payment object is named AliPayInfo in the request and aliPayInfo in the answer, while
        // aplipayAccount is spelled the same in both. The openid is accepted as one of the
        // leader's own.
        QJsonObject save{{"communityName", "翠苑新社区"}, {"payMethod", 1}, {"channelType", 9},
                         {"AliPayInfo", QJsonObject{{"aplipayAccount", "new@example.com"}, {"authName", "陈"}}},
                         {"openid", "o7030-old"}};
        const QJsonObject saved = m_service.answerFor(SandboxLeaderInfo::UpdateApi, save, kSlitStore, "10006", kSlitRights);
        QCOMPARE(code(saved), "0");
        QVERIFY(saved.value("data").toObject().value("result").toBool());
        const QJsonObject leader = m_service.answerFor(SandboxLeaderInfo::LeaderApi, {}, kSlitStore, "10006", kSlitRights)
                                       .value("data").toObject();
        QCOMPARE(leader.value("communityName").toString(), QStringLiteral("翠苑新社区"));
        QCOMPARE(leader.value("payMethod").toInt(), 1);
        QCOMPARE(leader.value("aliPayInfo").toObject().value("aplipayAccount").toString(), "new@example.com");
        // The bank card stays as it was.
        QCOMPARE(leader.value("bankCardInfo").toObject().value("openingCode").toString(), "CMB");
        // The community route must show the new name as well, so both reads have to draw on the
        // same record.
        const QJsonObject community = m_service.answerFor(SandboxLeaderInfo::CommunityApi, {}, kSlitStore, "10006", kSlitRights);
        QCOMPARE(community.value("data").toObject().value("communityName").toString(), QStringLiteral("翠苑新社区"));
    }

    void saveRefused_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QJsonObject>("save");
        QTest::addColumn<QString>("code");
        const QJsonObject ok{{"communityName", "改名"}};
        // The store, the rights and the name are all good here; only the communityId, which
        // differs from the acting store, causes the refusal.
        QTest::newRow("another community named") << kSlitStore << kSlitRights
                                                 << QJsonObject{{"communityName", "改名"}, {"communityId", "7001"}}
                                                 << SandboxLeaderInfo::NotLeaderCode;
        QTest::newRow("a store without a leader") << "7001" << kSlitRights << ok << SandboxLeaderInfo::NotLeaderCode;
        QTest::newRow("without the right") << kSlitStore << "App#work" << ok << SandboxLeaderInfo::NoRightCode;
        // Starts with the complete required code and then goes on, so matching by prefix or
        // substring would wrongly grant the save.
        QTest::newRow("a longer right only") << kSlitStore << "zoDud#work.communityshop#all#x" << ok << SandboxLeaderInfo::NoRightCode;
        // A single space counts as an empty name.
        QTest::newRow("empty community") << kSlitStore << kSlitRights << QJsonObject{{"communityName", " "}}
                                         << SandboxLeaderInfo::InvalidCode;
        QTest::newRow("someone else's WeChat") << kSlitStore << kSlitRights
                                               << QJsonObject{{"communityName", "改名"}, {"openid", "o-stranger"}}
                                               << SandboxLeaderInfo::ForeignIdentityCode;
    }
    void saveRefused()
    {
        QFETCH(QString, store);
        QFETCH(QString, rights);
        QFETCH(QJsonObject, save);
        const QJsonObject answer = m_service.answerFor(SandboxLeaderInfo::UpdateApi, save, store, "10006", rights);
        QTEST(code(answer), "code");
        // Nothing changed.
        QCOMPARE(m_service.record(kSlitStore).value("communityName").toString(), QStringLiteral("翠苑社区团购点"));
    }

    void splitAccountOfTheLeadersOwnPhone()
    {
        // The rights are empty in all the lookups: what decides is whether the phone is the
        // leader's own. This refused lookup is counted towards the limit as well.
        const QJsonObject other = m_service.answerFor(SandboxLeaderInfo::WechatApi, {{"phone", "13900000000"}}, kSlitStore, "10006", {});
        QCOMPARE(code(other), QString::fromLatin1(SandboxLeaderInfo::ForeignPhoneCode));
        // The phone may be sent as wechatPhone or as phone; the loop below uses the other key.
        const QJsonObject own = m_service.answerFor(SandboxLeaderInfo::WechatApi, {{"wechatPhone", "13800000030"}}, kSlitStore, "10006", {});
        const QJsonArray found = own.value("data").toObject().value("wechatInfoList").toArray();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().toObject().value("openid").toString(), "o7030-new");
        // The account found may be bound.
        const QJsonObject saved = m_service.answerFor(
            SandboxLeaderInfo::UpdateApi, {{"communityName", "翠苑"}, {"openid", "o7030-new"}}, kSlitStore, "10006", kSlitRights);
        QCOMPARE(code(saved), "0");
        // The save sent only the openid, so the nickname has to come from the account found and
        // not from the request.
        QCOMPARE(m_service.record(kSlitStore).value("nickname").toString(), QStringLiteral("陈的新微信"));
        // Five lookups a minute.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(code(m_service.answerFor(SandboxLeaderInfo::WechatApi, {{"phone", "13800000030"}}, kSlitStore, "10006", {})), "0");
        QCOMPARE(code(m_service.answerFor(SandboxLeaderInfo::WechatApi, {{"phone", "13800000030"}}, kSlitStore, "10006", {})),
                 QString::fromLatin1(SandboxLeaderInfo::RateLimitCode));
    }

    // Forged through a running gateway: the signed-in account works at 7001 too, but 7001 has
    // no leader, and naming 7001 while acting for 7030 changes nothing either.
    void forgedSaveThroughTheGateway()
    {
        SandboxGateway gateway;
        QVERIFY(gateway.start(0));
        // The session has to be in place before the first signed post; its account is the 10006
        // that the other tests pass by hand.
        gateway.setSession({"10006", "tok-li-1", "salt-li-1", "refresh-li-1", "K1234567890ABCDE", 7200});
        auto post = [&gateway](const QJsonObject &param) {
            return SandboxTestClient::signedPost(gateway, "/api", {{"appApiName", SandboxLeaderInfo::UpdateApi}, {"param", param}});
        };
        // Names a community that has no leader, while the store is left at 0.
        const QJsonObject other = post({{"storeId", "0"}, {"communityId", "7001"}, {"communityName", "偷改"}});
        QCOMPARE(other.value("errcode").toString(), QString::fromLatin1(SandboxLeaderInfo::NotLeaderCode));
        // The other way round: the community is the leader's own, but the request acts for a store
        // that has no leader.
        const QJsonObject named = post({{"storeId", "7001"}, {"communityId", "7030"}, {"communityName", "偷改"}});
        QCOMPARE(named.value("errcode").toString(), QString::fromLatin1(SandboxLeaderInfo::NotLeaderCode));
        const QJsonObject stranger = post({{"storeId", "0"}, {"communityId", "7030"}, {"communityName", "偷改"}, {"openid", "o-x"}});
        QCOMPARE(stranger.value("errcode").toString(), QString::fromLatin1(SandboxLeaderInfo::ForeignIdentityCode));
        // Read after all three refusals, so a single one that had been stored would show as a
        // changed name.
        const QJsonObject read = SandboxTestClient::signedPost(
            gateway, "/api", {{"appApiName", SandboxLeaderInfo::LeaderApi}, {"param", QJsonObject{{"storeId", "0"}, {"communityId", "7030"}}}});
        QCOMPARE(read.value("data").toObject().value("communityName").toString(), QStringLiteral("翠苑社区团购点"));
        // The same kind of request with matching values succeeds, which shows that the posts above
        // were refused for what they named and not because saving fails through the gateway.
        const QJsonObject saved = post({{"storeId", "0"}, {"communityId", "7030"}, {"communityName", "翠苑二期"}});
        QCOMPARE(saved.value("errcode").toString(), "0");
        // Looks into the gateway's own service, which is a different object from m_service and is
        // not touched by init().
        QCOMPARE(gateway.service<SandboxLeaderInfo>().record("7030").value("communityName").toString(), QStringLiteral("翠苑二期"));
    }

    void banksAndRegions()
    {
        const QJsonObject banks = m_service.answerFor(SandboxLeaderInfo::BankApi, {}, kSlitStore, "10006", {});
        const QJsonArray dictList = banks.value("data").toObject().value("dictList").toArray();
        QCOMPARE(dictList.size(), 6);
        QCOMPARE(dictList.first().toObject().value("label").toString(), QStringLiteral("招商银行"));
        QCOMPARE(dictList.first().toObject().value("value").toString(), QStringLiteral("CMB"));
        // The position is longitude, then latitude: 120.123456 could not be a latitude, which ends
        // at 90. The path goes through the same argument as the API names.
        const QJsonObject areas = m_service.answerFor(SandboxLeaderInfo::AreaPath, {{"location", "120.123456,30.123456"}},
                                                      kSlitStore, "10006", {});
        QCOMPARE(areas.value("data").toObject().value("responseVo").toArray().size(), 5);
        // The comma is there but both sides are empty, so finding the separator is not enough to
        // accept a position.
        const QJsonObject bad = m_service.answerFor(SandboxLeaderInfo::AreaPath, {{"location", ","}}, kSlitStore, "10006", {});
        QCOMPARE(code(bad), QString::fromLatin1(SandboxLeaderInfo::BadRequestCode));
    }
};

QN_TEST_MAIN(tst_SandboxLeaderInfo)
#include "tst_SandboxLeaderInfo.moc"
