// The stored version record and the activation checks: which account check goes out for each
// session, that the version-update check runs in every case, and the account-health parameters
// (fallback sign, optional keys left out when empty, the permission digest).

#include "QNTestMain.h"
#include "AMNetworkService.h"
#include "AMSelAccountModel.h"
#include "AMUserInfoModel.h"
#include "AMVersionViewModel.h"
#include "QNGlobalVariable.h"
#include "QNNetworkGlobal.h"
#include "QNTestBadAnswers.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Asked while no store is chosen; kBos takes its place once the session has a bosId. At most one
// of the two goes out per check.
const QString kHealth = QStringLiteral("/manage/version/checkAccountHealth");
const QString kBos = QStringLiteral("/manage/userV2/checkBosStatus");
} // namespace

class tst_AMVersionRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Lives as long as the test object. Its log of received requests is emptied before each row,
    // but behaviours set on it stay until clearBehaviours().
    std::unique_ptr<SandboxGateway> m_gateway;

    // Waits until the requests sent before have been answered (same road, answered in order).
    void settle()
    {
        // The answer's content and success flag are ignored: that an answer came at all shows that
        // the earlier requests are through.
        bool done = false;
        AMNetworkService::getAllZonesWithRequestVCName(QString(), [&](bool, const PZNetworkResponseModel &) { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, QNTestRunner::kPatienceMs);
    }

    // Sets or clears two separate things: the token in the session and its stored form in
    // SecureStorage. "tok-1" is also the token that spoiltAnswersAreIgnored expects to find
    // untouched.
    static void signIn(bool signedIn)
    {
        auto &session = QNNetworkGlobal::sharedInstance();
        if (signedIn) {
            session.setWid("9", "tok-1", "salt-1", "refresh-1", 7200, double(QDateTime::currentMSecsSinceEpoch()));
            platform::SecureStorage::instance().write(QString::fromLatin1(AMUserTokenKey), QStringLiteral("enc"));
        } else {
            session.removeNetworkGlobalUserInfo();
            platform::SecureStorage::instance().remove(QString::fromLatin1(AMUserTokenKey));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        AMNetworkService::amNetworkServiceConfig();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
    }

    // The session, the chosen account and the store live in shared objects, so each row starts
    // signed in, with no store, no account and no scene type. Rows then add just what they need.
    void init()
    {
        m_gateway->clearReceived();
        signIn(true);
        // Without shop info there is no bosId, which makes the health check the default of each
        // row.
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalShopInfo();
        AMSelAccountModel::removeAccount();
        QNUserDefaults::removeObjectForKey(QStringLiteral("EC_StoreSceneTypeKey"));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString());
    }

    void versionRecordRoundTrip()
    {
        // Needs a store without a record. init does not remove one, so the test clears up after
        // itself at its end.
        QVERIFY(!AMVersionModel::versionModel());
        AMVersionModel model;
        model.version = QStringLiteral("3.2.0");
        model.description_am = QStringLiteral("修复问题");
        model.scoreUrl = QStringLiteral("https://score.example.com");
        AMVersionModel::saveVersion(model);
        // The description is kept under its server name.
        QCOMPARE(QNUserDefaults::dictForKey(QStringLiteral("AMVersionModel"))->value("description").toString(),
                 QStringLiteral("修复问题"));
        // Compares the optional as a whole, so a record that could not be read back fails here
        // without being dereferenced.
        QCOMPARE(AMVersionModel::versionModel(), std::optional<AMVersionModel>(model));
        AMVersionModel::removeVersion();
        QVERIFY(!AMVersionModel::versionModel());
    }

    // An empty route stands for a session in which neither account check may go out.
    void checksPerSession_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("bosId");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("tokenStored");
        QTest::newRow("signed out") << false << "" << "" << false;
        QTest::newRow("no store chosen") << true << "" << kHealth << true;
        QTest::newRow("store chosen") << true << "bos-1" << kBos << true;
        // Signed in means the session holds a token, whatever the stored form says.
        QTest::newRow("session token only") << true << "" << kHealth << false;
    }

    void checksPerSession()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, bosId);
        QFETCH(QString, route);
        QFETCH(bool, tokenStored);
        signIn(signedIn);
        // Has to follow signIn(), which writes the stored form again whenever it signs in.
        if (!tokenStored)
            platform::SecureStorage::instance().remove(QString::fromLatin1(AMUserTokenKey));
        if (!bosId.isEmpty())
            QNNetworkGlobal::sharedInstance().setPid("7", bosId, "店", "", "s1");
        int updateChecks = 0;
        // Set just before checkVersion() and taken out right after it, so the count covers calls
        // made while checkVersion() runs. The lambda refers to a local variable and must not stay
        // installed.
        AMVersionViewModel::setVersionUpdateCheck([&] { ++updateChecks; });
        AMVersionViewModel::checkVersion();
        AMVersionViewModel::setVersionUpdateCheck({});
        // checkVersion() has already made its choice by now. Signing in again lets the settling
        // request go out with a session, in the signed-out row too.
        signIn(true);
        // The check may travel on another connection than the settling request: wait for it.
        if (!route.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(route), 1, QNTestRunner::kPatienceMs);
        // Gives a request that should not have been sent the time to arrive, so that the zero
        // counts below mean something.
        settle();
        QCOMPARE(updateChecks, 1);
        // Both routes are counted in each row. With a store chosen this gives 0 for kHealth and 1
        // for kBos; signed out, the empty route matches neither and both are 0.
        QCOMPARE(m_gateway->count(kHealth), route == kHealth ? 1 : 0);
        QCOMPARE(m_gateway->count(kBos), route == kBos ? 1 : 0);
    }

    // The account checks read nothing of their answers: one the app cannot read ends no
    // session, says nothing and holds back no version-update check.
    void spoiltAnswersAreIgnored_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("kind");
        const auto all = QNTestBadAnswers::kinds();
        // Crosses the two checks with the known kinds of bad answers. The row carries the index of
        // the kind, and the test looks the fault up again by it.
        for (const auto &[check, route] : {std::pair{"health", kHealth}, std::pair{"store", kBos}}) {
            for (int k = 0; k < all.size(); ++k)
                QTest::addRow("%s: %s", check, all.at(k).name) << route << k;
        }
    }
    void spoiltAnswersAreIgnored()
    {
        QFETCH(QString, route);
        QFETCH(int, kind);
        QNTestToast::clearAll();
        if (route == kBos)
            QNNetworkGlobal::sharedInstance().setPid("7", "bos-1", "店", "", "s1");
        // The fault is set for the checked route alone, so the settling request still gets a
        // normal answer.
        m_gateway->setBehaviour(route, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        int updateChecks = 0;
        AMVersionViewModel::setVersionUpdateCheck([&] { ++updateChecks; });
        AMVersionViewModel::checkVersion();
        AMVersionViewModel::setVersionUpdateCheck({});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(route), 1, QNTestRunner::kPatienceMs);
        // The count shows that the request reached the gateway, not that its answer was handled.
        // Once no transfer is running, the spoilt answer has had its effect on session and toasts.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        settle();
        // Taken back before the checks, because a failing check leaves the function at once and
        // init does not clear behaviours.
        m_gateway->clearBehaviours();
        QCOMPARE(updateChecks, 1);
        QCOMPARE(QNNetworkGlobal::sharedInstance().token(), QStringLiteral("tok-1"));
        QVERIFY(!QNTestToast::shown());
    }

    void healthParameters_data()
    {
        QTest::addColumn<QString>("bizSign"); // "-" for no chosen account
        QTest::addColumn<QString>("sceneType");
        QTest::addColumn<QString>("storeId");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QVariantMap>("expected");
        // The digest is the MD5 of the plain permission text in hex, although the text itself is
        // stored encrypted.
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray("App#work;work.plug"), QCryptographicHash::Md5).toHex());
        QTest::newRow("nothing chosen") << "-" << "" << "" << "" << QVariantMap{{"bizSign", "QNMainApp"}};
        // A sign of one space counts as no sign and falls back to "QNMainApp", the same as having
        // no chosen account.
        QTest::newRow("blank sign") << " " << "" << "" << "" << QVariantMap{{"bizSign", "QNMainApp"}};
        // Scene type "2" becomes the text "{sceneType:2}", whose key has no quotes. This row
        // stands last because the permission text it stores is not cleared by init, and the other
        // rows expect no authKeySign.
        QTest::newRow("everything")
            << "ZIZurUruzez" << "2" << "s-88" << "App#work;work.plug"
            << QVariantMap{{"bizSign", "ZIZurUruzez"}, {"extStr", "{sceneType:2}"}, {"storeId", "s-88"},
                           {"authKeySign", digest}};
    }

    void healthParameters()
    {
        QFETCH(QString, bizSign);
        QFETCH(QString, sceneType);
        QFETCH(QString, storeId);
        QFETCH(QString, keys);
        QFETCH(QVariantMap, expected);
        // "-" saves no account at all, which is a different case from an account whose sign is
        // blank.
        if (bizSign != QLatin1String("-"))
            AMSelAccountModel::saveSelectedAccount(AMSelAccountModel::fromRecord({{"pid", "1"}, {"bizSign", bizSign}}));
        if (!sceneType.isEmpty())
            QNUserDefaults::setStr(sceneType, QStringLiteral("EC_StoreSceneTypeKey"));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(storeId.isEmpty() ? QString() : storeId);
        if (!keys.isEmpty())
            QNUserDefaults::setEncryptStr(keys, QString::fromLatin1(AMJurisdictionKeys));
        // Comparing the whole map also shows that empty optional values leave their keys out,
        // rather than sending empty texts.
        QCOMPARE(AMVersionViewModel::checkPermissionParamDic(), expected);

        // Called directly, so the choice that checkVersion() makes from the session plays no part
        // here.
        AMVersionViewModel::checkAccountHealth();
        settle();
        const QList<SandboxGateway::Received> sent = m_gateway->received();
        auto it = std::find_if(sent.begin(), sent.end(), [](const auto &r) { return r.routeKey == kHealth; });
        QVERIFY(it != sent.end());
        const QJsonObject body = QJsonDocument::fromJson(it->body).object();
        // The parameters travel inside the body's "param" object. Of these, the sign is compared
        // by value and the digest by its presence.
        const QJsonObject param = body.value(QStringLiteral("param")).toObject();
        QCOMPARE(param.value(QStringLiteral("bizSign")).toString(), expected.value("bizSign").toString());
        QCOMPARE(param.contains(QStringLiteral("authKeySign")), expected.contains("authKeySign"));
    }
};

QN_TEST_GUILESS_MAIN(tst_AMVersionRecord)
#include "tst_AMVersionRecord.moc"
