// The session record (stored groups, secure credentials, logout) and the environment settings.

#include "QNTestMain.h"
#include "QNConfig.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNSessionParams.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_QNSessionAndConfig : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_defaults;

private Q_SLOTS:
    void initTestCase()
    {
        m_defaults = m_dir.filePath(QStringLiteral("defaults.ini"));
        QNUserDefaults::setStandardPathForTesting(m_defaults);
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    }

    void init() { QNNetworkGlobal::sharedInstance().removeNetworkGlobalInfo(); }

    void groupsRoundTrip()
    {
        auto &s = QNNetworkGlobal::sharedInstance();
        s.setWid("9", "tok", "salt", "refresh", 7200, 1700000000000.0);
        s.setPid("11", "22", "门店", QString(), "33");
        s.setVid("44", "华东", "2", "1/44", "区域", "55");
        QCOMPARE(s.wid(), QStringLiteral("9"));
        QCOMPARE(s.token(), QStringLiteral("tok"));
        QCOMPARE(s.expiresIn(), 7200.0);
        QCOMPARE(s.timestamp(), 1700000000000.0);
        QCOMPARE(s.shopName(), QStringLiteral("门店"));
        QVERIFY(!s.shopLogo().isNull()); // an absent text is stored as an empty one
        QVERIFY(s.shopLogo().isEmpty());
        QCOMPARE(s.vidPath(), QStringLiteral("1/44"));
        QCOMPARE(s.merchantId(), QStringLiteral("55"));
    }

    // Identity parameters: what the session holds travels, what it does not is left out (never
    // ""), and where the session is the authority a caller's value of an empty field goes too.
    void identityParams()
    {
        auto &s = QNNetworkGlobal::sharedInstance();
        s.setWid("9", "tok", "salt", "refresh", 7200, 1700000000000.0);
        s.setPid("11", "22", "门店", QString(), "33");
        s.setVid("44", "", "2", "1/44", "区域", "");

        const QVariantMap all = QNSessionParams::build(QNSessionParams::Workplace | QNSessionParams::Pid);
        const QVariantMap expected{{"wid", "9"}, {"pid", "11"}, {"bosId", "22"}, {"vid", "44"}, {"vidType", "2"}};
        QCOMPARE(all, expected);
        QCOMPARE(QNSessionParams::build(QNSessionParams::Organisation),
                 (QVariantMap{{"bosId", "22"}, {"vid", "44"}, {"vidType", "2"}}));

        // Caller values: the session's replace them; an empty session field keeps them...
        QVariantMap caller{{"bosId", "999"}, {"merchantId", "777"}, {"vidName", "假"}, {"other", 1}};
        QVariantMap inserted = caller;
        QNSessionParams::insertInto(inserted, QNSessionParams::BosId | QNSessionParams::MerchantId);
        QCOMPARE(inserted, (QVariantMap{{"bosId", "22"}, {"merchantId", "777"}, {"vidName", "假"}, {"other", 1}}));
        // ... unless the session is the authority: then no caller can name another merchant.
        QVariantMap enforced = caller;
        QNSessionParams::enforceOn(enforced, QNSessionParams::Workplace);
        QCOMPARE(enforced, (QVariantMap{{"wid", "9"}, {"bosId", "22"}, {"vid", "44"}, {"vidType", "2"}, {"other", 1}}));

        // Signed out: nothing at all.
        s.removeNetworkGlobalInfo();
        QVERIFY(QNSessionParams::build(QNSessionParams::Workplace | QNSessionParams::Pid).isEmpty());
    }

    void credentialsNeverInUserDefaults()
    {
        QNNetworkGlobal::sharedInstance().setWid("9", "secret-token", "secret-salt", "secret-refresh", 1, 1);
        QNUserDefaults::synchronize();
        QFile file(m_defaults);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains("secret-token"));
        QVERIFY(!content.contains("secret-salt"));
        QVERIFY(!content.contains("secret-refresh"));
        QCOMPARE(platform::SecureStorage::instance().read("QNNETWORKGLOBAL_TOKEN").value_or(QString()),
                 QStringLiteral("secret-token"));
    }

    void logoutClearsGroupsButNotLogoOrSettings()
    {
        auto &s = QNNetworkGlobal::sharedInstance();
        s.setWid("9", "tok", "salt", "r", 1, 1);
        s.setPid("11", "22", "", "", "");
        s.setVid("44", "", "", "", "", "");
        s.setMerchantLogo("logo.png");
        s.setRefreshTokenBusiness("manageapp", "/manage/token/refreshSecurity", 300);
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName, 42,
                                                                   {{"any", "info"}});
        QVERIFY(s.wid().isNull());
        QVERIFY(s.token().isEmpty());
        QVERIFY(s.bosId().isNull());
        QVERIFY(s.vid().isNull());
        QCOMPARE(s.expiresIn(), 0.0);
        QCOMPARE(s.merchantLogo(), QStringLiteral("logo.png"));
        QCOMPARE(s.refreshTokenSecond(), 300.0);
        QCOMPARE(s.refreshTokenUrlPath(), QStringLiteral("/manage/token/refreshSecurity"));
    }

    void environmentChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("serverType");
        QTest::addColumn<qint64>("mode");
        QTest::newRow("stored test") << QVariant(QVariantMap{{"environmentType", 0}}) << qint64(0) << qint64(1);
        QTest::newRow("stored without type reads test") << QVariant(QVariantMap{{"subEnvironmentTag", "x"}})
                                                        << qint64(0) << qint64(1);
        QTest::newRow("stored release") << QVariant(QVariantMap{{"environmentType", 2}}) << qint64(2) << qint64(3);
        QTest::newRow("nothing stored: the build's server")
            << QVariant() << QNConfig::bundledServerType() << QNConfig::bundledServerType() + 1;
        QTest::newRow("unknown environment") << QVariant(QVariantMap{{"environmentType", 5}}) << qint64(5) << qint64(0);
    }
    void environmentChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, serverType);
        QFETCH(qint64, mode);
        if (stored.isValid())
            QNUserDefaults::setDict(stored.toMap(), "PZEnvironmentConfiguration");
        else
            QNUserDefaults::removeObjectForKey("PZEnvironmentConfiguration");
        QNConfig::reloadForTesting();
        const auto &config = QNConfig::sharedQNConfig();
        QCOMPARE(config.serverType(), serverType);
        QCOMPARE(config.MCNetworkMode(), mode);
        if (serverType == 5) {
            QVERIFY(config.serverAddress().isEmpty());
            QVERIFY(config.appConfigSDKKey().isEmpty());
        } else {
            QCOMPARE(config.appConfigSDKKey().size(), 32);
            QVERIFY(!config.serverHtmlAddress().isEmpty() && config.serverHtmlAddress().endsWith('/'));
        }
    }

    void perEnvironmentValues()
    {
        QNUserDefaults::setDict({{"environmentType", -1}}, "PZEnvironmentConfiguration");
        QNConfig::reloadForTesting();
        auto &config = QNConfig::sharedQNConfig();
        QVERIFY(config.wxAppId().isEmpty()); // development has no messaging-platform id
        QCOMPARE(config.hemAppKey(), QStringLiteral("saasApp-DEV"));
        QVERIFY(config.serverAddress().endsWith(QStringLiteral("manageapp/")));
        const QString devKey = config.appConfigSDKKey();

        QNUserDefaults::setDict({{"environmentType", 3}}, "PZEnvironmentConfiguration");
        QNConfig::reloadForTesting();
        QVERIFY(config.wxAppId().isEmpty());
        QVERIFY(config.appConfigSDKKey() != devKey);
        QVERIFY(QNConfig::getLumexorURL().endsWith(QStringLiteral("lumexorProcess/getResultByLumexor")));
        QVERIFY(!QNConfig::getLumexorURL().contains(QStringLiteral("lumexor/lumexorProcess")));

        QNUserDefaults::setDict({{"environmentType", 0}}, "PZEnvironmentConfiguration");
        QNConfig::reloadForTesting();
        config.setServerType(2);
        QCOMPARE(config.serverType(), qint64(2));
        QCOMPARE(config.MCNetworkMode(), qint64(1)); // the addresses stay those of test
        QCOMPARE(config.hemAppKey(), QStringLiteral("saasApp-QA"));
    }
};

QN_TEST_GUILESS_MAIN(tst_QNSessionAndConfig)
#include "tst_QNSessionAndConfig.moc"
