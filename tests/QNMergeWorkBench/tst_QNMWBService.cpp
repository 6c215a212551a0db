// The merged workbench's one request service: every call carries the session's identity (the
// caller's keys win), the channel header and, for gateway calls, the API name.

#include "QNTestMain.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "QNMWBService.h"
#include "QNNetworkGlobal.h"
#include "QNTestRequests.h"
#include "QNTestSession.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// All tests talk to one sandbox gateway, and QtTest calls init() before every test function and
// every data row. Fixtures, recorded requests and the client's identity therefore start fresh each
// time; the gateway's own session does not, so a test that changes it has to put it back.
class tst_QNMWBService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        // QVERIFY returns from the function on failure, so the lines below can dereference the
        // pointer.
        QVERIFY(m_gateway);
        // The direct POST in the refusal test names this business, so its address has to lead to
        // the sandbox.
        PZNetworkDomainManager::sharedManager().setNetworkBusiness(
            QStringLiteral("lumexor"), {PZNetworkDomainModel::modelTitle("dev", m_gateway->baseUrl())});
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"));
    }

    void cleanupTestCase() { m_gateway->stop(); }

    void init()
    {
        m_gateway->clearFixtures();
        m_gateway->clearReceived();
        // Set again before every row, because one row of the identity test replaces it with a
        // session that has no merchant.
        QNNetworkGlobal::sharedInstance().setVid("v-7", "一号店", "2", "1/7", "门店", "mer-1");
    }

    void bodyCarriesIdentityAndChannel_data()
    {
        QTest::addColumn<bool>("gatewayCall");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<bool>("withMerchant");
        QTest::addColumn<QVariantMap>("expectedParam"); // identity keys and the caller's keys
        const QVariantMap identity{{"wid", "9"}, {"vid", "v-7"}, {"vidType", "2"}, {"merchantId", "mer-1"}};
        // Starts from the session's identity and overwrites one key: the result is wid 9, vid
        // v-99, vidType 2, merchantId mer-1 and page 2.
        QVariantMap own = identity;
        own.insert("vid", "v-99");
        own.insert("page", 2);
        QVariantMap noMerchant = identity;
        noMerchant.remove("merchantId");
        QTest::newRow("gateway, no data") << true << QVariantMap() << true << identity;
        QTest::newRow("gateway, caller's vid wins") << true << QVariantMap{{"vid", "v-99"}, {"page", 2}} << true << own;
        QTest::newRow("path, no data") << false << QVariantMap() << true << identity;
        QTest::newRow("session without merchant") << true << QVariantMap() << false << noMerchant;
    }

    void bodyCarriesIdentityAndChannel()
    {
        QFETCH(bool, gatewayCall);
        QFETCH(QVariantMap, data);
        QFETCH(bool, withMerchant);
        QFETCH(QVariantMap, expectedParam);
        // Runs after init(), so the empty merchant holds for this row only.
        if (!withMerchant)
            QNNetworkGlobal::sharedInstance().setVid("v-7", "一号店", "2", "1/7", "门店", QString());
        const QString api = QStringLiteral("QNMerchantCenter.workbench.getDefaultNode");
        const QString path = QStringLiteral("/manage/workbench/test");
        // The gateway finds a fixture by API name for gateway calls and by path for the others, so
        // the key follows the kind of call.
        m_gateway->setFixture(gatewayCall ? api : path, QJsonObject{{"code", 0}, {"data", QJsonObject{{"ok", 1}}}});
        // A copy taken before the call; comparing it afterwards shows whether the service wrote
        // its identity keys into the caller's map.
        const QVariantMap before = data;
        bool answered = false;
        bool ok = false;
        const auto finished = [&](bool success, const PZNetworkResponseModel &) {
            answered = true;
            ok = success;
        };
        if (gatewayCall)
            QNMWBService::postWithApiName(api, QStringLiteral("page"), data, finished);
        else
            QNMWBService::postForManagerDomainWithUrl(path, QStringLiteral("page"), data, finished);
        // The callback writes to locals through references, so the test waits for it here before
        // reading them.
        QTRY_VERIFY(answered);
        QVERIFY(ok);
        QCOMPARE(data, before); // the caller's dictionary is not changed
        const SandboxGateway::Received request = m_gateway->received().last();
        QCOMPARE(request.routeKey, gatewayCall ? api : path);
        const QJsonObject body = QNTestRequests::lastBody(*m_gateway);
        // keys() returns a separate list, which allows entries to be removed from the map inside
        // the loop.
        QVariantMap param = body.value("param").toObject().toVariantMap();
        // The engine adds its own common keys to "param"; only the service's keys are compared.
        for (const QString &key : param.keys())
            if (!expectedParam.contains(key) && key != QLatin1String("bosId"))
                param.remove(key);
        // The loop passes over bosId, so it is taken out here whatever its value.
        param.remove("bosId");
        QCOMPARE(param, expectedParam);
        // Looks at the raw body on purpose: in the row without a merchant the loop above has
        // already dropped merchantId from the filtered map, so the comparison before this line
        // could not notice it.
        QVERIFY(!body.value("param").toObject().contains("merchantId") || withMerchant);
        // toInt() gives 0 for a JSON string, so the channel has to be sent as the number 1 and not
        // as text.
        QCOMPARE(body.value("headers").toObject().value("channelType").toInt(), 1);
        QCOMPARE(body.contains("appApiName"), gatewayCall);
        if (gatewayCall)
            QCOMPARE(body.value("appApiName").toString(), api);
    }

    // The gateway answers the workbench's own calls only on its channel and for the signed-in
    // user: naming another user's id, or leaving the channel out, is refused.
    void gatewayRefusesForeignIdentityAndChannel_data()
    {
        QTest::addColumn<bool>("viaService");
        QTest::addColumn<QString>("gatewayUser"); // whom the gateway's session belongs to
        QTest::addColumn<bool>("refused");
        QTest::newRow("own user") << true << "9" << false;
        QTest::newRow("another user's session") << true << "10" << true;
        QTest::newRow("without the channel") << false << "9" << true;
    }

    // No fixture is set for this API, so the outcome is the gateway's own decision and not a
    // canned answer.
    void gatewayRefusesForeignIdentityAndChannel()
    {
        QFETCH(bool, viaService);
        QFETCH(QString, gatewayUser);
        QFETCH(bool, refused);
        // Only the gateway's side of the session changes. With "10" the two sides disagree about
        // the user, since the client still names its own.
        m_gateway->setSession({gatewayUser, "tok-1", "salt-1", "refresh-1", QString::fromLatin1(QNTestSession::kClientKey), 7200});
        const QString api = QStringLiteral("QNMerchantCenter.workbench.getScanTabList");
        QVariantMap data;
        bool answered = false;
        bool ok = false;
        const auto finished = [&](bool success, const PZNetworkResponseModel &response) {
            answered = true;
            // Both parts count: the call must have succeeded and the answer must report success as
            // well.
            ok = success && response.succeed();
        };
        if (viaService) {
            QNMWBService::postWithApiName(api, QStringLiteral("page"), false, data, finished);
        } else {
            // This branch goes round the service, so the user's id is added by hand. The missing
            // channel is then the only reason left for a refusal.
            data.insert("wid", "9");
            PZNetworkServiceManager::POST(QStringLiteral("lumexor"), QString(), QStringLiteral("page"), data,
                                          QVariantMap{{"appApiName", api}}, true, false, 0, finished);
        }
        QTRY_VERIFY(answered);
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and init() does not reset the gateway's session.
        m_gateway->setSession({"9", "tok-1", "salt-1", "refresh-1", QString::fromLatin1(QNTestSession::kClientKey), 7200});
        QCOMPARE(ok, !refused);
    }

    void failureCodeIsNoSuccess()
    {
        const QString api = QStringLiteral("QNMerchantCenter.workbench.getDefaultNode");
        m_gateway->setFixture(api, QJsonObject{{"code", "001460110021002"}, {"msg", "该码已被使用"}});
        bool answered = false;
        // Starts as true, so the check below passes only if the callback really reported a
        // failure.
        bool ok = true;
        QString message;
        QNMWBService::postWithApiName(api, QStringLiteral("page"), false, QVariantMap(),
                                      [&](bool success, const PZNetworkResponseModel &response) {
                                          answered = true;
                                          ok = success;
                                          message = response.message;
                                      });
        QTRY_VERIFY(answered);
        QVERIFY(!ok);
        QCOMPARE(message, QString("该码已被使用"));
    }
};

// The class with Q_OBJECT lives in this .cpp, so the generated .moc has to be included here, after
// the class definition.
QN_TEST_MAIN(tst_QNMWBService)
#include "tst_QNMWBService.moc"
