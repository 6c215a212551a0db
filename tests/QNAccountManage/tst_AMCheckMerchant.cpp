// The daily merchant check against the sandbox gateway: when it asks at all (account type,
// store session, the once-a-day rhythm on the injectable clock), and what each answer does
// (logout for an intolerable negative answer, otherwise the account marked and the workbench
// told), and that a failed request changes nothing.

#include "QNTestMain.h"
#include "AMCheckMerchantViewModel.h"
#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "AMVersionViewModel.h"
#include "SecureStorage.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkTool.h"
#include "QNClock.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kRoute = QStringLiteral("/manage/user/checkMerchantStatus");
const QString kLibrary = QStringLiteral("VAVIrezorir");

QVariantMap account(const QVariant &type)
{
    return {{"pid", "7"}, {"type", type}, {"solutionId", "s1"}, {"packId", "p1"}, {"isEffective", true}};
}
} // namespace

class tst_AMCheckMerchant : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    QObject m_observer;
    QList<QNNotification> m_logouts;
    int m_statusPosts = 0;

    void answerWith(const QJsonObject &body)
    {
        SandboxGateway::Behaviour behaviour;
        behaviour.rawBody = QJsonDocument(body).toJson(QJsonDocument::Compact);
        m_gateway->setBehaviour(kRoute, behaviour);
    }

    // Waits until every request sent before has been answered: a request sent after them on
    // the same road comes back last.
    void settle()
    {
        bool done = false;
        AMNetworkService::getAllZonesWithRequestVCName(QString(), [&](bool, const PZNetworkResponseModel &) {
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs);
        QTest::qWait(50);
    }

    int checks() const { return m_gateway->count(kRoute); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        auto &center = QNNotificationCenter::defaultCenter();
        center.addObserver(&m_observer, QNAccountLogoutNotificationName,
                           [this](const QNNotification &note) { m_logouts.append(note); });
        center.addObserver(&m_observer, QNAccountCheckMerchantStatus, [this](const QNNotification &) { ++m_statusPosts; });
    }

    void init()
    {
        QNClock::reset();
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZNetworkDomainManager::sharedManager().setCurrentNetworkEnvironment(0);
        // The logout notification clears the session: sign in again for every case.
        QNNetworkGlobal::sharedInstance().setWid("9", "tok-1", "salt-1", "refresh-1", 7200,
                                                 double(QDateTime::currentMSecsSinceEpoch()));
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalShopInfo();
        PZNetworkTool::saveAESKey(QString::fromLatin1(QNTestSession::kClientKey));
        m_gateway->setSession({"9", "tok-1", "salt-1", "refresh-1", QString::fromLatin1(QNTestSession::kClientKey), 7200});
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSolutionDateKey));
        AMSelAccountModel::saveSelectedAccount(account(1), kLibrary);
        answerWith({{"errcode", "0"}, {"data", QJsonObject{{"result", true}, {"errorType", 0}}}});
        m_gateway->clearReceived();
        m_logouts.clear();
        m_statusPosts = 0;
    }

    void cleanup() { QNClock::reset(); }

    // No request for an account without a product solution, without a chosen account, or for
    // a store session (checked by the store-status request instead).
    void noCheck_data()
    {
        QTest::addColumn<QVariant>("type");
        QTest::addColumn<bool>("storeSession");
        QTest::newRow("type 0") << QVariant(0) << false;
        QTest::newRow("type missing") << QVariant() << false;
        QTest::newRow("store session") << QVariant(1) << true;
    }
    void noCheck()
    {
        QFETCH(QVariant, type);
        QFETCH(bool, storeSession);
        AMSelAccountModel::saveSelectedAccount(account(type), kLibrary);
        if (storeSession)
            QNNetworkGlobal::sharedInstance().setPid("7", "bos-1", "店", "", "s1");
        AMCheckMerchantViewModel::checkBusiness();
        settle();
        QCOMPARE(checks(), 0);
        QVERIFY(!QNUserDefaults::idForKey(QString::fromLatin1(AMSolutionDateKey)).isValid());
    }

    void noAccountNoCheck()
    {
        AMSelAccountModel::removeAccount();
        AMCheckMerchantViewModel::checkBusiness();
        settle();
        QCOMPARE(checks(), 0);
    }

    // At most once a day: strictly more than 86400 seconds after the last completed check.
    void dailyRhythm_data()
    {
        QTest::addColumn<qint64>("secondsSinceLast"); // -1: never checked
        QTest::addColumn<bool>("asks");
        QTest::newRow("first activation") << qint64(-1) << true;
        QTest::newRow("an hour later") << qint64(3600) << false;
        QTest::newRow("exactly a day") << qint64(86400) << false;
        QTest::newRow("a day and a second") << qint64(86401) << true;
    }
    void dailyRhythm()
    {
        QFETCH(qint64, secondsSinceLast);
        QFETCH(bool, asks);
        const qint64 now = 1760000000000;
        QNClock::setFixed(now);
        if (secondsSinceLast >= 0)
            QNUserDefaults::setID(QDateTime::fromMSecsSinceEpoch(now - secondsSinceLast * 1000),
                                  QString::fromLatin1(AMSolutionDateKey));
        AMCheckMerchantViewModel::checkBusiness();
        settle();
        QCOMPARE(checks(), asks ? 1 : 0);
        if (asks) {
            // The completed check is the new reference: the next activation does not ask.
            QCOMPARE(QNUserDefaults::idForKey(QString::fromLatin1(AMSolutionDateKey)).toDateTime().toMSecsSinceEpoch(),
                     now);
            AMCheckMerchantViewModel::checkBusiness();
            settle();
            QCOMPARE(checks(), 1);
        }
    }

    void comparesStrictlyMoreThanADay()
    {
        QNClock::setFixed(1760000000000);
        QVERIFY(!AMCheckMerchantViewModel::dateComparewithDate(QNClock::now().addSecs(-86400)));
        QVERIFY(AMCheckMerchantViewModel::dateComparewithDate(QNClock::now().addSecs(-86401)));
        QVERIFY(!AMCheckMerchantViewModel::dateComparewithDate(QNClock::now()));
    }

    // A failed request stores no date (the next activation asks again) and tells nobody.
    void failedCheckChangesNothing()
    {
        SandboxGateway::Behaviour behaviour;
        behaviour.errcode = QStringLiteral("500");
        behaviour.errmsg = QStringLiteral("系统繁忙");
        m_gateway->setBehaviour(kRoute, behaviour);
        AMCheckMerchantViewModel::requestCheckMerchantStatus();
        settle();
        QCOMPARE(checks(), 1);
        QVERIFY(!QNUserDefaults::idForKey(QString::fromLatin1(AMSolutionDateKey)).isValid());
        QVERIFY(m_logouts.isEmpty());
        QCOMPARE(m_statusPosts, 0);
        QCOMPARE(AMSelAccountModel::selectedAccount()->value("isEffective").toBool(), true);
        AMCheckMerchantViewModel::requestCheckMerchantStatus();
        settle();
        QCOMPARE(checks(), 2);
    }

    // Negative answers end the session unless their error type is tolerated (0, 6, 7, 8);
    // everything else marks the account and tells the workbench.
    void answers_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<bool>("logout");
        QTest::addColumn<bool>("effective");
        QTest::newRow("valid") << QJsonObject{{"result", true}, {"errorType", 0}} << false << true;
        QTest::newRow("false, type 7") << QJsonObject{{"result", false}, {"errorType", 7}, {"message", "试用到期"}}
                                       << false << false;
        QTest::newRow("false, type 0") << QJsonObject{{"result", false}, {"errorType", 0}} << false << false;
        QTest::newRow("false, type 6") << QJsonObject{{"result", false}, {"errorType", 6}} << false << false;
        QTest::newRow("false, type 8") << QJsonObject{{"result", false}, {"errorType", 8}} << false << false;
        QTest::newRow("false, no type") << QJsonObject{{"result", false}} << false << false;
        QTest::newRow("result absent, type 3") << QJsonObject{{"errorType", 3}} << false << false;
        QTest::newRow("result null, type 3") << QJsonObject{{"errorType", 3}, {"result", QJsonValue::Null}} << false
                                             << false;
        QTest::newRow("true, type 3") << QJsonObject{{"result", true}, {"errorType", 3}} << false << true;
        QTest::newRow("false, type 3") << QJsonObject{{"result", false}, {"errorType", 3}, {"message", "商户已停用"}}
                                       << true << true;
        QTest::newRow("false, type 3 as text") << QJsonObject{{"result", false}, {"errorType", "3"}, {"message", "商户已停用"}}
                                               << true << true;
    }
    void answers()
    {
        QFETCH(QJsonObject, data);
        QFETCH(bool, logout);
        QFETCH(bool, effective);
        answerWith({{"errcode", "0"}, {"data", data}});
        AMCheckMerchantViewModel::requestCheckMerchantStatus();
        settle();
        QCOMPARE(checks(), 1);
        QVERIFY(QNUserDefaults::idForKey(QString::fromLatin1(AMSolutionDateKey)).isValid());
        QCOMPARE(m_logouts.size(), logout ? 1 : 0);
        if (logout) {
            QCOMPARE(m_logouts.first().object.toString(), data.value("message").toString());
            QCOMPARE(m_statusPosts, 0);
        } else {
            QCOMPARE(m_statusPosts, 1);
        }
        const auto stored = AMSelAccountModel::selectedAccount();
        QVERIFY(stored.has_value());
        QCOMPARE(stored->value("isEffective").toBool(), effective);
        QCOMPARE(stored->value("solutionId").toString(), QStringLiteral("s1"));
    }

    // The check re-stores the account in place: the user's permission codes and the module
    // name stay as they were (a fresh choice would drop the codes until the next rights fetch).
    void theCheckKeepsThePermissionCodes()
    {
        const QString codes = QStringLiteral("zoDud#work.order#all;zoDud#work.guider#all");
        QNUserDefaults::setEncryptStr(codes, QString::fromLatin1(AMJurisdictionKeys));
        answerWith({{"errcode", "0"}, {"data", QJsonObject{{"result", false}, {"errorType", 7}}}});
        AMCheckMerchantViewModel::requestCheckMerchantStatus();
        settle();
        QCOMPARE(m_statusPosts, 1);
        QCOMPARE(QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString()), codes);
        QCOMPARE(AMSelAccountModel::staticLibraryName(), kLibrary);
        QCOMPARE(AMSelAccountModel::selectedAccount()->value("isEffective").toBool(), false);
    }

    // The activation's version check: while signed in, the store-status request for a store
    // session and the account-health request otherwise; the update check runs every time.
    void versionCheck_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("storeSession");
        QTest::addColumn<QString>("route");
        QTest::newRow("signed out") << false << false << QString();
        QTest::newRow("account") << true << false << "/manage/version/checkAccountHealth";
        QTest::newRow("store") << true << true << "/manage/userV2/checkBosStatus";
    }
    void versionCheck()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, storeSession);
        QFETCH(QString, route);
        if (signedIn)
            platform::SecureStorage::instance().write(QStringLiteral("QNTokenKey"), QStringLiteral("enc-token"));
        else {
            // Signed out is a session without a token.
            platform::SecureStorage::instance().remove(QStringLiteral("QNTokenKey"));
            QNNetworkGlobal::sharedInstance().removeNetworkGlobalUserInfo();
        }
        if (storeSession)
            QNNetworkGlobal::sharedInstance().setPid("7", "bos-1", "店", "", "s1");
        int updateChecks = 0;
        AMVersionViewModel::setVersionUpdateCheck([&] { ++updateChecks; });
        AMVersionViewModel::checkVersion();
        AMVersionViewModel::setVersionUpdateCheck({});
        settle();
        QCOMPARE(updateChecks, 1);
        const int health = m_gateway->count(QStringLiteral("/manage/version/checkAccountHealth"));
        const int bos = m_gateway->count(QStringLiteral("/manage/userV2/checkBosStatus"));
        QCOMPARE(health + bos, route.isEmpty() ? 0 : 1);
        if (!route.isEmpty())
            QCOMPARE(m_gateway->count(route), 1);
    }
};

QN_TEST_GUILESS_MAIN(tst_AMCheckMerchant)
#include "tst_AMCheckMerchant.moc"
