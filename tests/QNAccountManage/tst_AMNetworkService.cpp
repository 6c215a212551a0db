// The account request layer against the sandbox gateway: the server registration per
// environment, the bodies each operation sends (absent keys left out, the fixed values and the
// key names the server expects), auto-cancel per operation, and the key-pair answer handling.

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "AMNetworkUrlPath.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkOperateManager.h"
#include "PZNetworkTool.h"
#include "QNBuildSettings.h"
#include "QNNetworkGlobal.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using Call = std::function<void(AMNetworkService::Finish)>;
Q_DECLARE_METATYPE(Call)

namespace {
const QString kPage = QStringLiteral("tst-page");

struct Answer
{
    int calls = 0;
    bool success = false;
    PZNetworkResponseModel response;
};

AMNetworkService::Finish recordAnswerInto(Answer *answer)
{
    return [answer](bool success, const PZNetworkResponseModel &response) {
        ++answer->calls;
        answer->success = success;
        answer->response = response;
    };
}
} // namespace

class tst_AMNetworkService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    void pointAccountServerAt(const QString &base)
    {
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("manageapp"), {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), base)});
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
    }

    // The last request received on the route, with its parsed body.
    std::optional<SandboxGateway::Received> lastOn(const QString &routeKey) const
    {
        const auto received = m_gateway->received();
        for (auto it = received.crbegin(); it != received.crend(); ++it)
            if (it->routeKey == routeKey)
                return *it;
        return std::nullopt;
    }

    static QJsonObject bodyOf(const SandboxGateway::Received &request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }

    // Sends the call and waits for its one answer.
    Answer send(const Call &call)
    {
        Answer answer;
        call(recordAnswerInto(&answer));
        [&] { QTRY_COMPARE(answer.calls, 1); }();
        return answer;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
    }

    void init()
    {
        AMNetworkService::amNetworkServiceConfig();
        pointAccountServerAt(m_gateway->baseUrl() + QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), m_gateway->baseUrl())});
        m_gateway->clearReceived();
        m_gateway->clearBehaviours();
        m_gateway->clearFixtures();
    }

    // Five environments; the first three end in "/manageapp", release and ad hoc use the root;
    // the token refresh goes to the account server.
    void serverRegistration()
    {
        AMNetworkService::amNetworkServiceConfig();
        const auto domains = PZNetworkDomainManager::sharedManager().getDomainsForBusiness(QStringLiteral("manageapp"));
        QVERIFY(domains.has_value());
        QCOMPARE(domains->size(), 5);
        const QStringList titles{"dev", "qa", "pl", "release", "hoc"};
        const QStringList hosts{QNBuildSettings::QNAccountServerDev, QNBuildSettings::QNAccountServerTest,
                                QNBuildSettings::QNAccountServerPre, QNBuildSettings::QNAccountServerRelease,
                                QNBuildSettings::QNAccountServerRelease};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(domains->at(i).networkTitle, titles.at(i));
            QCOMPARE(domains->at(i).networkDomain, hosts.at(i));
        }
        QVERIFY(domains->at(0).networkDomain.endsWith(QStringLiteral("/manageapp")));
        QVERIFY(!domains->at(3).networkDomain.endsWith(QStringLiteral("/manageapp")));
        const auto &session = QNNetworkGlobal::sharedInstance();
        QCOMPARE(session.refreshTokenBusiness(), QStringLiteral("manageapp"));
        QCOMPARE(session.refreshTokenUrlPath(), QStringLiteral("/manage/token/refreshSecurity"));
        QCOMPARE(session.refreshTokenSecond(), 600.0);
    }

    // A root base (release) puts the path right after the host; a "/manageapp" base keeps it.
    void pathUnderBase_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expectedPath");
        QTest::newRow("manageapp base") << "/manageapp" << "/manageapp/manage/user/getAllZones";
        QTest::newRow("server root") << "" << "/manage/user/getAllZones";
    }
    void pathUnderBase()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, expectedPath);
        pointAccountServerAt(m_gateway->baseUrl() + suffix);
        send([](auto finish) { AMNetworkService::getAllZonesWithRequestVCName(kPage, finish); });
        const auto request = lastOn(QStringLiteral("/manage/user/getAllZones"));
        QVERIFY(request.has_value());
        QCOMPARE(request->path, expectedPath);
    }

    void requestBodies_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<QStringList>("absent");

        QTest::newRow("login") << Call([](auto f) {
            AMNetworkService::loginWithRequestVCName(kPage, "13800000001", "rsa-pw", "0086", "sk", "ek", f);
        }) << "/manage/user/login"
               << QJsonObject{{"phone", "13800000001"}, {"password", "rsa-pw"}, {"countryCode", "0086"},
                              {"shortKey", "sk"}, {"encryptKey", "ek"}}
               << QStringList();
        QTest::newRow("login without password") << Call([](auto f) {
            AMNetworkService::loginWithRequestVCName(kPage, "13800000001", QString(), "0086", "sk", "ek", f);
        }) << "/manage/user/login" << QJsonObject{{"phone", "13800000001"}} << QStringList{"password"};
        QTest::newRow("sms login without gid and device token") << Call([](auto f) {
            AMNetworkService::loginByPhoneCodeWithRequestVCName(kPage, "138", "0086", "m1", "246810", "sk", "ek",
                                                               QString(), QString(), f);
        }) << "/manage/user/loginByPhoneCode"
               << QJsonObject{{"msgId", "m1"}, {"verifyCode", "246810"}, {"encryptKey", "ek"}}
               << QStringList{"gid", "deviceToken"};
        QTest::newRow("code key type is a number") << Call([](auto f) {
            AMNetworkService::getCodeKeyWithRequestVCName(kPage, "1380000000100086", 1, f);
        }) << "/manage/exceedAuthority/getCodeKey" << QJsonObject{{"key", "1380000000100086"}, {"type", 1}}
               << QStringList();
        QTest::newRow("sms code without old phone") << Call([](auto f) {
            AMNetworkService::getPhoneCodeWithRequestVCName(kPage, "138", "cc", "0086", 4, QString(), QString(),
                                                           "1700000000000", f);
        }) << "/manage/user/getPhoneCode"
               << QJsonObject{{"checkCode", "cc"}, {"regionCode", "0086"}, {"type", 4}, {"timestamp", "1700000000000"}}
               << QStringList{"oldPhone", "oldRegionCode"};
        QTest::newRow("password change") << Call([](auto f) {
            AMNetworkService::modifyPasswordWithRequestVCName(kPage, "138", "rsa", "0086", "1234", "m1", 1, "sk", f);
        }) << "/manage/user/modifyPassword"
               << QJsonObject{{"password", "rsa"}, {"msgId", "m1"}, {"type", 1}, {"shortKey", "sk"}}
               << QStringList{"encryptKey"};
        QTest::newRow("registration without regions") << Call([](auto f) {
            AMNetworkService::registerAccountWithRequestVCName(kPage, "138", "0086", "sk", "ek", "m1", "1234", "1",
                                                              QString(), QString(), QString(), QString(), f);
        }) << "/manage/register/registerAccount" << QJsonObject{{"country", "1"}, {"msgId", "m1"}}
               << QStringList{"province", "city", "region", "address"};
        QTest::newRow("one-tap config type is a number") << Call([](auto f) {
            AMNetworkService::getOneClickConfigReasonWithRequestVCName(kPage, 2, f);
        }) << "/manage/register/getOneClickConfig" << QJsonObject{{"configType", 2}} << QStringList();
        QTest::newRow("countries default to the string 0") << Call([](auto f) {
            AMNetworkService::queryAllCountryWithRequestVCName(kPage, std::nullopt, f);
        }) << "/manage/register/queryAllCountry" << QJsonObject{{"areaCode", "0"}} << QStringList();
        QTest::newRow("countries with an area code") << Call([](auto f) {
            AMNetworkService::queryAllCountryWithRequestVCName(kPage, QStringLiteral("86"), f);
        }) << "/manage/register/queryAllCountry" << QJsonObject{{"areaCode", "86"}} << QStringList();
        QTest::newRow("areas without a parent") << Call([](auto f) {
            AMNetworkService::queryAllAreaWithRequestVCName(kPage, std::nullopt, f);
        }) << "/manage/register/queryAreaByParentCode" << QJsonObject() << QStringList{"areaCode"};
        QTest::newRow("switch status source is text") << Call([](auto f) {
            AMNetworkService::getSwitchStatusWithRequestVCName(kPage, f);
        }) << "/manage/registerV2/getSwitchStatus" << QJsonObject{{"source", "3"}} << QStringList();
        QTest::newRow("switch status V2 source is text") << Call([](auto f) {
            AMNetworkService::getSwitchStatusV2WithRequestVCName(kPage, f);
        }) << "/manage/registerV2/getSwitchStatusV2" << QJsonObject{{"source", "3"}} << QStringList();
        QTest::newRow("apps by solution") << Call([](auto f) {
            AMNetworkService::queryAppsBySolutionWithRequestVCName(kPage, "ind", "sol", f);
        }) << "/manage/registerV2/queryAppsBySolution" << QJsonObject{{"industryId", "ind"}, {"solutionInfoId", "sol"}}
               << QStringList{"solutionId"};
        QTest::newRow("cloud probation") << Call([](auto f) {
            AMNetworkService::newCloudProbationSolutionWithRequestVCName(kPage, "sol", QVariantList{"a1", "a2"}, f);
        }) << "/manage/registerV2/newCloudProbationSolution"
               << QJsonObject{{"solutionInfoId", "sol"}, {"solutionAppIds", QJsonArray{"a1", "a2"}}}
               << QStringList{"solutionId"};
        QTest::newRow("cloud probation V2") << Call([](auto f) {
            AMNetworkService::newCloudProbationSolutionV2WithRequestVCName(kPage, "sol", f);
        }) << "/manage/registerV2/newCloudProbationSolutionV2" << QJsonObject{{"solutionInfoId", "sol"}}
               << QStringList{"solutionId"};
        QTest::newRow("ops probation V2") << Call([](auto f) {
            AMNetworkService::newOpsProbationSolutionV2WithRequestVCName(kPage, "sol", f);
        }) << "/manage/registerV2/newOpsProbationSolutionV2" << QJsonObject{{"solutionInfoId", "sol"}}
               << QStringList{"solutionId"};
        QTest::newRow("create merchant keeps solutionId") << Call([](auto f) {
            AMNetworkService::createMerchantWithRequestVCName(kPage, "sol", f);
        }) << "/manage/register/createMerchant" << QJsonObject{{"solutionId", "sol"}} << QStringList{"solutionInfoId"};
        QTest::newRow("merchant status") << Call([](auto f) {
            AMNetworkService::checkMerchantStatusWithSolutionId("sol", "pack", 2, f);
        }) << "/manage/user/checkMerchantStatus"
               << QJsonObject{{"solutionId", "sol"}, {"packId", "pack"}, {"type", 2}} << QStringList();
        QTest::newRow("phone change by dictionary") << Call([](auto f) {
            AMNetworkService::modifyPhoneWithRequestVCName(kPage, QVariantMap{{"any", "value"}}, f);
        }) << "/manage/user/modifyPhone" << QJsonObject{{"any", "value"}} << QStringList{"modifyType"};
        QTest::newRow("feedback without a solution type") << Call([](auto f) {
            AMNetworkService::addFeedbackWithRequestVCName(kPage, "138", "shop", "text", "biz", "sol", "pack",
                                                          QVariant(), f);
        }) << "/manage/feedback/addFeedback" << QJsonObject{{"content", "text"}, {"bizSign", "biz"}}
               << QStringList{"solutionType"};
    }
    void requestBodies()
    {
        QFETCH(Call, call);
        QFETCH(QString, route);
        QFETCH(QJsonObject, expected);
        QFETCH(QStringList, absent);
        send(call);
        const auto request = lastOn(route);
        QVERIFY2(request.has_value(), qPrintable(route));
        const QJsonObject param = bodyOf(*request).value(QStringLiteral("param")).toObject();
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            QVERIFY2(param.value(it.key()) == it.value(), qPrintable(it.key()));
        for (const QString &key : absent)
            QVERIFY2(!param.contains(key), qPrintable(key));
        for (auto it = param.constBegin(); it != param.constEnd(); ++it)
            QVERIFY2(!it.value().isNull(), qPrintable(it.key())); // no key ever carries null
    }

    // The field-by-field phone change: the new code under countryCode, modifyType the number 0,
    // and the password AES-encrypted under the session's client key.
    void phoneChangeFieldByField()
    {
        send([](auto f) {
            AMNetworkService::modifyPhoneWithRequestVCName(kPage, "13800000001", "0086", "13800000005", "0852",
                                                           "246810", "m1", "Secret-1", f);
        });
        const auto request = lastOn(QStringLiteral("/manage/user/modifyPhone"));
        QVERIFY(request.has_value());
        const QJsonObject param = bodyOf(*request).value(QStringLiteral("param")).toObject();
        QCOMPARE(param.value("countryCode"), QJsonValue("0852"));
        QCOMPARE(param.value("oldCountryCode"), QJsonValue("0086"));
        QCOMPARE(param.value("newPhone"), QJsonValue("13800000005"));
        QCOMPARE(param.value("modifyType"), QJsonValue(0));
        QVERIFY(!param.contains("newCountryCode"));
        const QString password = param.value("password").toString();
        QVERIFY(password != QStringLiteral("Secret-1"));
        QCOMPARE(SandboxGateway::aesDecrypt(password, QString::fromLatin1(QNTestSession::kClientKey)),
                 std::optional<QString>(QStringLiteral("Secret-1")));
    }

    // Without a client key the password can be neither encrypted nor sent in clear.
    void phoneChangeWithoutClientKeySendsNothing()
    {
        PZNetworkTool::saveAESKey(QString());
        const Answer answer = send([](auto f) {
            AMNetworkService::modifyPhoneWithRequestVCName(kPage, "138", "0086", "139", "0086", "1", "m", "pw", f);
        });
        PZNetworkTool::saveAESKey(QString::fromLatin1(QNTestSession::kClientKey));
        QVERIFY(!answer.success);
        QVERIFY(!answer.response.message.isEmpty());
        QCOMPARE(m_gateway->count(QStringLiteral("/manage/user/modifyPhone")), 0);
    }

    // The gateway's default node: business "lumexor", the API name and wid at the top level.
    void defaultNodeGoesToTheGateway()
    {
        send([](auto f) { AMNetworkService::getDefaultNodeWithRequestVCName(kPage, "bos-7", f); });
        const auto request = lastOn(QStringLiteral("QNMerchantCenter.workbench.getDefaultNode"));
        QVERIFY(request.has_value());
        QVERIFY(!request->path.contains(QStringLiteral("manage")));
        const QJsonObject body = bodyOf(*request);
        QCOMPARE(body.value("appApiName"), QJsonValue("QNMerchantCenter.workbench.getDefaultNode"));
        QCOMPARE(body.value("wid"), QJsonValue(QNNetworkGlobal::sharedInstance().wid()));
        const QJsonObject param = body.value("param").toObject();
        QCOMPARE(param.value("bosId"), QJsonValue("bos-7"));
        QCOMPARE(param.value("pid"), QJsonValue(""));
    }

    // Requests are kept under the page's name (and cancelled with it) except the three
    // operations without auto-cancel and those sent without a page name.
    void autoCancel_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("keptUnderPage");
        QTest::newRow("zones") << Call([](auto f) { AMNetworkService::getAllZonesWithRequestVCName(kPage, f); })
                               << "/manage/user/getAllZones" << true;
        QTest::newRow("one-tap config") << Call([](auto f) {
            AMNetworkService::getOneClickConfigReasonWithRequestVCName(kPage, 1, f);
        }) << "/manage/register/getOneClickConfig" << false;
        QTest::newRow("account health") << Call([](auto f) {
            AMNetworkService::checkAccountHealthWithParams({}, f);
        }) << "/manage/version/checkAccountHealth" << false;
        QTest::newRow("secret version") << Call([](auto f) { AMNetworkService::getSecretVersionWithFinish(f); })
                                        << "/manage/version/getSecretVersion" << false;
    }
    void autoCancel()
    {
        QFETCH(Call, call);
        QFETCH(QString, route);
        QFETCH(bool, keptUnderPage);
        // Held on the server until the page goes away.
        SandboxGateway::Behaviour held;
        held.hold = true;
        m_gateway->setBehaviour(route, held);
        Answer answer;
        call(recordAnswerInto(&answer));
        QCOMPARE(PZNetworkOperateManager::hasCachedTasks(kPage), keptUnderPage);
        PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(kPage);
        m_gateway->clearBehaviours();
        QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, QNTestRunner::kPatienceMs);
        if (keptUnderPage)
            QVERIFY(!answer.success); // cancelled
        else
            QVERIFY(answer.response.errcode != QString::number(PZNetworkErrors::kCancelled));
    }

    // The key pair: both values on success, empty texts when missing, the message on failure.
    void keyPairAnswers_data()
    {
        QTest::addColumn<QJsonObject>("fixture");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("shortKey");
        QTest::addColumn<QString>("publicKey");
        QTest::addColumn<QString>("message");
        QTest::newRow("both") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"shortKey", "k1"}, {"publicKey", "PK"}}}}
                              << true << "k1" << "PK" << "";
        QTest::newRow("missing values") << QJsonObject{{"errcode", "0"}, {"data", QJsonObject{}}} << true << "" << ""
                                        << "";
        QTest::newRow("server failure") << QJsonObject{{"errcode", "500"}, {"errmsg", "系统繁忙"}} << false << "" << ""
                                        << "系统繁忙";
    }
    void keyPairAnswers()
    {
        QFETCH(QJsonObject, fixture);
        QFETCH(bool, success);
        QFETCH(QString, shortKey);
        QFETCH(QString, publicKey);
        QFETCH(QString, message);
        SandboxGateway::Behaviour answerWith;
        answerWith.rawBody = QJsonDocument(fixture).toJson(QJsonDocument::Compact);
        m_gateway->setBehaviour(QStringLiteral("/manage/exceedAuthority/getKeyPair"), answerWith);
        int successes = 0;
        int failures = 0;
        QString gotShort = QStringLiteral("unset");
        QString gotPublic;
        QString gotMessage;
        AMNetworkService::getKeyPairWithRequestVCName(
            kPage,
            [&](const QString &s, const QString &p) {
                ++successes;
                gotShort = s;
                gotPublic = p;
            },
            [&](const QString &m, const QVariant &) {
                ++failures;
                gotMessage = m;
            });
        QTRY_COMPARE(successes + failures, 1);
        QCOMPARE(successes, success ? 1 : 0);
        if (success) {
            QCOMPARE(gotShort, shortKey);
            QVERIFY(!gotShort.isNull());
            QCOMPARE(gotPublic, publicKey);
        } else {
            QCOMPARE(gotMessage, message);
        }
    }
};

QN_TEST_GUILESS_MAIN(tst_AMNetworkService)
#include "tst_AMNetworkService.moc"
