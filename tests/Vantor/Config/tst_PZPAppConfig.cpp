// The container's configuration and debug log: the environment picks the server, the version
// texts never change, a switched-off log writes nothing, and a secret a caller put into a
// message never reaches the output.

#include "QNTestMain.h"
#include "PZPAppConfig.h"
#include "PZPLog.h"

#include <QLoggingCategory>
#include <QTest>

class tst_PZPAppConfig : public QObject
{
    Q_OBJECT

    QList<QByteArray> m_written;

private slots:
    void init()
    {
        PZPAppConfig::sharedConfig().resetForTesting();
        m_written.clear();
        PZPLog::setSinkForTesting([this](const QByteArray &text) { m_written.append(text); });
    }

    void cleanup() { PZPLog::setSinkForTesting({}); }

    void environmentPicksServer_data()
    {
        QTest::addColumn<qint64>("envType");
        QTest::addColumn<bool>("development");
        QTest::newRow("development") << qint64(-1) << true;
        QTest::newRow("production 0") << qint64(0) << false;
        QTest::newRow("production 1") << qint64(1) << false;
        QTest::newRow("any other") << qint64(42) << false;
        QTest::newRow("other negative") << qint64(-2) << false;
    }

    void environmentPicksServer()
    {
        QFETCH(qint64, envType);
        QFETCH(bool, development);
        PZPAppConfig &config = PZPAppConfig::sharedConfig();
        config.setServerAddress(QStringLiteral("https://elsewhere.example.invalid/"));
        config.setEnvType(envType);
        QCOMPARE(config.envType(), envType);
        QCOMPARE(config.serverAddress(),
                 development ? PZPAppConfig::developmentServer() : PZPAppConfig::productionServer());
        QVERIFY(config.serverAddress().endsWith(QLatin1Char('/')));
    }

    void freshConfiguration()
    {
        PZPAppConfig &config = PZPAppConfig::sharedConfig();
        QCOMPARE(config.envType(), qint64(0));
        QCOMPARE(config.serverAddress(), PZPAppConfig::productionServer());
        for (qint64 env : {qint64(-1), qint64(0), qint64(7)}) {
            config.setEnvType(env);
            QCOMPARE(config.envVersion(), QStringLiteral("develop"));
            QCOMPARE(config.sdkVersion(), QStringLiteral("1.0.1"));
        }
    }

    void logFrameAndSwitch()
    {
        PZPAppConfig &config = PZPAppConfig::sharedConfig();
        if (!PZPAppConfig::logAllowedInThisBuild()) {
            // A release build keeps the log off whatever the host asks.
            config.setEnableLog(true);
            QVERIFY(!config.enableLog());
            PZPLog::write(QStringLiteral("nothing"));
            QVERIFY(m_written.isEmpty());
            return;
        }
        QVERIFY(config.enableLog());
        PZPLog::write(QStringLiteral("开始 start"));
        QCOMPARE(m_written.size(), 1);
        QCOMPARE(QString::fromUtf8(m_written.first()),
                 QStringLiteral("\n###############🔭🔭🔭Vantor🔭🔭🔭###############\n开始 start\n"));
        config.setEnableLog(false);
        PZPLog::write(QStringLiteral("hidden"));
        QCOMPARE(m_written.size(), 1);
    }

    // Without the test's sink the frames go to the debug log's stream: a start without --debug
    // (the debug categories off) shows none of them, one with it shows each, masked.
    void logGoesToTheDebugLogOnly_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a start without --debug") << "*.debug=false" << false;
        QTest::newRow("a start with --debug") << "qn.vantor.log.debug=true" << true;
    }
    void logGoesToTheDebugLogOnly()
    {
        QFETCH(QString, rules);
        QFETCH(bool, shown);
        if (!PZPAppConfig::logAllowedInThisBuild())
            QSKIP("no debug log in a release build");
        PZPLog::setSinkForTesting({});
        static QStringList seen;
        seen.clear();
        QLoggingCategory::setFilterRules(rules);
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { seen.append(text); });
        PZPLog::write(QStringLiteral("registerSDK token:tok-123456"));
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(seen.size(), shown ? 1 : 0);
        if (shown) {
            QVERIFY(seen.first().contains(QStringLiteral("###############🔭🔭🔭Vantor🔭🔭🔭###############")));
            QVERIFY(!seen.first().contains(QStringLiteral("tok-123456")));
        }
    }

    void logMasksSecrets_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("secret");
        QTest::newRow("token") << QStringLiteral("{\"accessToken\":\"tok-123456\"}") << QStringLiteral("tok-123456");
        QTest::newRow("salt") << QStringLiteral("{\"signSalt\":\"salt-98765\"}") << QStringLiteral("salt-98765");
        QTest::newRow("phone") << QStringLiteral("user 13812345678 opened") << QStringLiteral("13812345678");
        QTest::newRow("a short password name") << QStringLiteral("passwd: hunter2") << QStringLiteral("hunter2");
        QTest::newRow("a cookie") << QStringLiteral("Cookie: SESSIONID=sess-4242; uid=7") << QStringLiteral("sess-4242");
        QTest::newRow("a private key") << QStringLiteral("-----BEGIN RSA PRIVATE KEY-----\nMIIEkey42\n-----END RSA PRIVATE KEY-----")
                                       << QStringLiteral("MIIEkey42");
        QTest::newRow("an identity in free text") << QStringLiteral("openid oAbc42defghij") << QStringLiteral("oAbc42defghij");
        QTest::newRow("a phone in groups") << QStringLiteral("tel +852 5123 4567") << QStringLiteral("5123 4567");
    }

    void logMasksSecrets()
    {
        QFETCH(QString, message);
        QFETCH(QString, secret);
        if (!PZPAppConfig::logAllowedInThisBuild())
            QSKIP("no debug log in a release build");
        PZPLog::write(message);
        QCOMPARE(m_written.size(), 1);
        QVERIFY2(!QString::fromUtf8(m_written.first()).contains(secret), m_written.first().constData());
    }
};

QN_TEST_GUILESS_MAIN(tst_PZPAppConfig)
#include "tst_PZPAppConfig.moc"
