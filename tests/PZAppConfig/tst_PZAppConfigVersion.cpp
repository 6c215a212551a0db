// The version check: path by signed-in flag, parameters, mapping of the answer and the rules
// that make an update forced.

#include "QNTestMain.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigHttpTool.h"
#include "PZAppConfigSDK.h"
#include "PZAppConfigVersion.h"
#include "QNBuildSettings.h"
#include "SandboxGateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
struct Result
{
    int calls = 0;
    bool success = false;
    std::optional<PZAppConfigVersionUpdateResponseModel> answer;
    QString message;
};

PZAppConfigVersion::FinishedBlock versionRecorder(Result &result)
{
    return [&result](bool success, const std::optional<PZAppConfigVersionUpdateResponseModel> &answer,
                     const QString &message) {
        ++result.calls;
        result.success = success;
        result.answer = answer;
        result.message = message;
    };
}
} // namespace

class tst_PZAppConfigVersion : public QObject
{
    Q_OBJECT

    SandboxGateway m_gateway;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_gateway.start(0));
        PZAppConfigClass::setServerAddresses(m_gateway.baseUrl(), m_gateway.baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, -1);
        PZAppConfigClass::sharedInstance().isPrintInsideLog = false;
    }

    void init()
    {
        m_gateway.clearReceived();
        m_gateway.clearBehaviours();
        m_gateway.clearFixtures();
    }

    void conversion_data()
    {
        QTest::addColumn<bool>("hasNew");
        QTest::addColumn<int>("isForceUp");
        QTest::addColumn<int>("networkStatus");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("cancelTitle");
        QTest::addColumn<QString>("confirmTitle");
        const QString later = QStringLiteral("以后再说");
        const QString now = QStringLiteral("立即升级");
        QTest::newRow("wifi-only on cellular") << true << 1 << 1 << false << later << now;
        QTest::newRow("wifi-only on wifi") << true << 1 << 2 << true << QString() << now;
        QTest::newRow("forced on cellular") << true << 2 << 1 << true << QString() << now;
        QTest::newRow("forced, status unknown") << true << 2 << -1 << true << QString() << now;
        QTest::newRow("not forced") << true << 0 << 2 << false << later << now;
        QTest::newRow("unknown policy") << true << 7 << 2 << false << later << now;
        QTest::newRow("no update") << false << 2 << 2 << false << QString() << QString();
    }

    void conversion()
    {
        QFETCH(bool, hasNew);
        QFETCH(int, isForceUp);
        QFETCH(int, networkStatus);
        PZAppConfigClass::sharedInstance().networkStatus = networkStatus;
        PZAppConfigVersionModel model;
        model.hasNew = hasNew;
        model.isForceUp = quint64(isForceUp);
        model.url = QStringLiteral("https://download.example.invalid/x");
        const auto answer = PZAppConfigVersionUpdateResponseModel::convertWithModel(model);
        QTEST(answer.isForceUpdate, "forced");
        QTEST(answer.cancelTitle, "cancelTitle");
        QTEST(answer.confirmTitle, "confirmTitle");
        QCOMPARE(answer.cancelTitle.isNull(), answer.isForceUpdate || !hasNew);
        QCOMPARE(answer.forceUpType, hasNew ? quint64(isForceUp) : quint64(0));
        QCOMPARE(answer.url.isEmpty(), !hasNew);
    }

    void invalidAddressGivesNoUrl()
    {
        PZAppConfigVersionModel model;
        model.hasNew = true;
        model.url = QStringLiteral("http://exa mple.invalid/%zz");
        QVERIFY(PZAppConfigVersionUpdateResponseModel::convertWithModel(model).url.isEmpty());
    }

    void request_data()
    {
        QTest::addColumn<bool>("isLogin");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<bool>("forced");
        QTest::newRow("signed in") << true << "/sdk/version/getNewestVersion" << QStringLiteral("登录后的新版本") << false;
        QTest::newRow("signed out") << false << "/sdk/version/getMainVersion" << QStringLiteral("主版本更新") << true;
    }

    void request()
    {
        QFETCH(bool, isLogin);
        QFETCH(QString, path);
        // The main version answers a forced update with the flag as text.
        m_gateway.setFixture(QStringLiteral("/sdk/version/getMainVersion"),
                             QJsonObject{{"errcode", "0"},
                                         {"message", "success"},
                                         {"data", QJsonObject{{"hasNew", true},
                                                              {"isForceUp", "2"},
                                                              {"description", QStringLiteral("主版本更新")},
                                                              {"url", "https://download.example.invalid/main"}}}});
        Result result;
        PZAppConfigVersion::versionRequestWithType(1, QStringLiteral("retail"), QStringLiteral("1001"), QString(),
                                                   QStringLiteral("商家助手"), QStringLiteral("p9"), QString(), isLogin,
                                                   versionRecorder(result));
        QTRY_COMPARE(result.calls, 1);
        QVERIFY(result.success);
        QVERIFY(result.answer->hasNew);
        QTEST(result.answer->desc, "desc");
        QTEST(result.answer->isForceUpdate, "forced");
        QCOMPARE(result.answer->productName, QStringLiteral("商家助手"));

        // The first check of a process renews the missing token through the server's code.
        QVERIFY(m_gateway.count(path) >= 1);
        QJsonObject param;
        for (const auto &received : m_gateway.received()) {
            if (received.path == path)
                param = QJsonDocument::fromJson(received.body).object().value(QStringLiteral("param")).toObject();
        }
        QCOMPARE(param.value(QStringLiteral("appInfoId")).toInt(), 1);
        QCOMPARE(param.value(QStringLiteral("bizSign")).toString(), QStringLiteral("retail"));
        QCOMPARE(param.value(QStringLiteral("pid")).toString(), QStringLiteral("p9"));
        QVERIFY(!param.contains(QStringLiteral("productId")));
        QVERIFY(!param.contains(QStringLiteral("productName")));
    }

    void failureCarriesTheServersMessage()
    {
        SandboxGateway::Behaviour failing;
        failing.errcode = QStringLiteral("1010920100042");
        failing.errmsg = QStringLiteral("产品不存在");
        m_gateway.setBehaviour(QStringLiteral("/sdk/version/getNewestVersion"), failing);
        Result result;
        PZAppConfigVersion::versionRequestWithParams({}, QStringLiteral("x"), true, versionRecorder(result));
        QTRY_COMPARE(result.calls, 1);
        QVERIFY(!result.success);
        QVERIFY(!result.answer);
        QCOMPARE(result.message, QStringLiteral("产品不存在"));
    }

    void missingDataMeansNoUpdate()
    {
        SandboxGateway::Behaviour bare;
        bare.rawBody = QByteArray(R"({"errcode":"0","data":"none"})");
        m_gateway.setBehaviour(QStringLiteral("/sdk/version/getMainVersion"), bare);
        Result result;
        PZAppConfigVersion::versionRequestWithParams({}, QStringLiteral("x"), false, versionRecorder(result));
        QTRY_COMPARE(result.calls, 1);
        QVERIFY(result.success);
        QVERIFY(!result.answer->hasNew);
        QVERIFY(result.answer->confirmTitle.isEmpty());
    }
};

QN_TEST_GUILESS_MAIN(tst_PZAppConfigVersion)
#include "tst_PZAppConfigVersion.moc"
