// The e-commerce public router target and the controller-stack callbacks: what a host's seed
// stores (and where the secrets go), what it leaves alone, that only code inside the app can
// seed; a result handed to a page down the stack, with and without popping back to it.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "ECControllerStackRouterModule.h"
#include "ECGlobalVariable.h"
#include "PZNetworkDomainManager.h"
#include "QNConfig.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"
#include "VAVIrezorir_PublicModule.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// A page that records the results handed to it.
class ECStackPage : public QWidget
{
    Q_OBJECT
public:
    // Filled by operationCallback, the method used when the caller names none.
    QList<QVariantMap> received;
    // Filled by refreshWithParams, which a caller has to name. Separate lists show which of the
    // two methods was chosen.
    QList<QVariantMap> refreshed;
    // Q_INVOKABLE puts the method into the meta-object, where it can be found by its name at run
    // time.
    Q_INVOKABLE void operationCallback(const QVariantMap &params) { received << params; }
    Q_INVOKABLE void refreshWithParams(const QVariantMap &params) { refreshed << params; }
};

// Inherits both recording methods and adds none. Its own Q_OBJECT gives it a class name of its
// own, so a search can tell it from its base while it still counts as an ECStackPage.
class ECStackPaymentPage : public ECStackPage
{
    Q_OBJECT
};

// Has neither callback method, so a result sent here has nowhere to go. It also fills the places
// in a stack that a class search must pass over.
class ECStackOtherPage : public QWidget
{
    Q_OBJECT
};

class tst_ECPublicRouter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

    // Goes through the mediator by target and action name, as code inside the app does, so the
    // module has to be registered first.
    static void seed(const QVariantMap &params)
    {
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Public"),
                                                    QStringLiteral("initLiveServiceData"), params, false);
    }

    // Gives nullopt when nothing is stored, which keeps a missing key apart from an empty value.
    static std::optional<QString> secure(const char *key)
    {
        return platform::SecureStorage::instance().read(QString::fromLatin1(key));
    }

    // Domains for this one business serve as the sign that the seed registered the hosts.
    static bool zodudRegistered()
    {
        return PZNetworkDomainManager::sharedManager().getDomainsForBusiness(QStringLiteral("zodud")).has_value();
    }

private slots:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // Without this the mediator has no module behind the target name, and the seeds would have
        // nothing to reach.
        VAVIrezorir_PublicModule::registerModule();
    }

    void cleanupTestCase() { m_gateway->stop(); }

    // Puts back everything a seed can write, so no test sees what the one before it stored. The
    // store id "1111" and server type -1 are marks: a value left alone can be told from one
    // overwritten with an empty string or 0.
    void init()
    {
        for (const char *key : {AMUserInfoModelKey, AMAccountPid, AMJurisdictionKeys, ECStoreSceneTypeKey})
            QNUserDefaults::removeObjectForKey(QString::fromLatin1(key));
        // Secure storage is separate from the defaults and has to be emptied by itself.
        for (const char *key : {AMUserInfoSecretsKey, AMUserTokenKey})
            platform::SecureStorage::instance().remove(QString::fromLatin1(key));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("1111"));
        QNConfig::sharedQNConfig().setServerType(-1);
        PZNetworkDomainManager::sharedManager().resetForTesting();
    }

    void seedsASignedInState()
    {
        // Every value is text, as a host may send it, including the server type, which is read
        // back below as the number 2.
        seed({{"wid", "20001"}, {"signSalt", "salt-1"}, {"timestamp", "1700000000000"}, {"expiresIn", "7200"},
              {"refreshToken", "refresh-1"}, {"phone", "13800000001"}, {"nickName", "小王"}, {"pid", "3001"},
              {"storeId", "5001"}, {"token", "token-1"}, {"authKey", "App#work;zoDud#work.recharge"},
              {"serverType", "2"}});

        const auto record = QNUserDefaults::dictForKey(QStringLiteral("AMUserInfoModel"));
        QVERIFY(record);
        QCOMPARE(record->value("wid").toString(), QStringLiteral("20001"));
        QCOMPARE(record->value("phone").toString(), QStringLiteral("13800000001"));
        QCOMPARE(record->value("nickName").toString(), QStringLiteral("小王"));
        QCOMPARE(record->value("timestamp").toString(), QStringLiteral("1700000000000"));
        QCOMPARE(record->value("expiresIn").toString(), QStringLiteral("7200"));
        // The session secrets live in secure storage only, never in the defaults file.
        for (const char *secret : {"signSalt", "refreshToken", "token"})
            QVERIFY(!record->contains(QLatin1String(secret)));
        // The raw file is searched as well as the record, so a secret written in plain text under
        // some other key would be found too.
        QFile defaults(QNUserDefaults::standardPath());
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        const QByteArray text = defaults.readAll();
        for (const char *secret : {"salt-1", "refresh-1", "token-1"})
            QVERIFY2(!text.contains(secret), secret);
        // The token has a secure entry of its own; the salt and the refresh token share a second
        // one.
        QCOMPARE(secure(AMUserTokenKey), std::optional<QString>(QStringLiteral("token-1")));
        // Looks for the values inside the entry, so the test does not depend on how the two are
        // laid out. A missing entry becomes an empty string and fails the checks below.
        const QString secrets = secure(AMUserInfoSecretsKey).value_or(QString());
        QVERIFY(secrets.contains(QStringLiteral("salt-1")));
        QVERIFY(secrets.contains(QStringLiteral("refresh-1")));

        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("AMAccountPid")), std::optional<QString>("3001"));
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), QStringLiteral("5001"));
        // The permission text is read with the decrypting reader and has to come back unchanged,
        // separators included.
        QCOMPARE(QNUserDefaults::decryptStrForKey(QStringLiteral("AMJurisdictionKeys")),
                 std::optional<QString>("App#work;zoDud#work.recharge"));
        QCOMPARE(QNConfig::sharedQNConfig().serverType(), 2);
        // The seed named no scene; a seed with parameters sets scene type 1.
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 1);
        QVERIFY(zodudRegistered());
    }

    void emptyKeysAreSkipped()
    {
        // Old values are stored first, so a skipped key shows as the old value still in place
        // instead of as nothing.
        QNUserDefaults::setDict({{"wid", "10001"}, {"phone", "13900000000"}}, QStringLiteral("AMUserInfoModel"));
        QNUserDefaults::setStr(QStringLiteral("old-pid"), QStringLiteral("AMAccountPid"));
        platform::SecureStorage::instance().write(QString::fromLatin1(AMUserTokenKey), QStringLiteral("old-token"));

        // Three spellings of "no value" are covered: the empty string, "<null>" and "null". The
        // phone and name are real values, but they belong to the record, which is not written
        // without a wid.
        seed({{"wid", ""}, {"phone", "13800000001"}, {"nickName", "小王"}, {"pid", "<null>"}, {"token", ""},
              {"authKey", "null"}});

        // No wid: the stored record stays as it was.
        const auto record = QNUserDefaults::dictForKey(QStringLiteral("AMUserInfoModel"));
        QCOMPARE(record->value("phone").toString(), QStringLiteral("13900000000"));
        QCOMPARE(QNUserDefaults::strForKey(QStringLiteral("AMAccountPid")), std::optional<QString>("old-pid"));
        QCOMPARE(secure(AMUserTokenKey), std::optional<QString>(QStringLiteral("old-token")));
        // No permissions were stored beforehand, so skipping "null" leaves the key absent, not set
        // to that text.
        QCOMPARE(QNUserDefaults::decryptStrForKey(QStringLiteral("AMJurisdictionKeys")), std::nullopt);
        // No store id: none is chosen any more; no server type: the test environment.
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), QString());
        QCOMPARE(QNConfig::sharedQNConfig().serverType(), 0);
        // The scene type is set even though most of the given values were blank.
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 1);
    }

    // The server type is the given value's integer value: its leading integer.
    void serverTypeIntegerValue_data()
    {
        // A QVariant column lets text and numbers go through the same seed, since a host may send
        // either.
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<int>("expected");
        QTest::newRow("text") << QVariant("2") << 2;
        QTest::newRow("number") << QVariant(3) << 3;
        QTest::newRow("decimal text") << QVariant("2.0") << 2;
        // Leading spaces are passed over before the digits are read.
        QTest::newRow("spaced") << QVariant(" 1") << 1;
        QTest::newRow("negative") << QVariant("-1") << -1;
        // Text without leading digits gives 0, the same as a missing server type.
        QTest::newRow("no number") << QVariant("dev") << 0;
    }
    void serverTypeIntegerValue()
    {
        QFETCH(QVariant, given);
        QFETCH(int, expected);
        seed({{"serverType", given}});
        QCOMPARE(QNConfig::sharedQNConfig().serverType(), expected);
    }

    // An empty map is not the same as a map of blank values. Here the store id stays "1111" and
    // the server type stays -1, whereas emptyKeysAreSkipped sees them become empty and 0. The
    // scene type reads 0 because init() removed its key.
    void noParametersOnlyRegistersTheHosts()
    {
        seed({});
        QVERIFY(zodudRegistered());
        QCOMPARE(ECGlobalVariable::sharedECGlobalVariable().sceneType(), 0);
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), QStringLiteral("1111"));
        QCOMPARE(QNConfig::sharedQNConfig().serverType(), -1);
    }

    // A link or web page can never seed a session.
    void notReachableFromOutside()
    {
        // Two ways in are tried: the outside call with a ready map, and a link that carries the
        // same values in its query. Neither may change anything.
        auto *mediator = CTMediator::sharedInstance();
        mediator->performOutsideTarget(QStringLiteral("VAVIrezorir_Public"), QStringLiteral("initLiveServiceData"),
                                       {{"token", "forged"}, {"storeId", "666"}});
        mediator->performActionWithUrl(QStringLiteral("app://VAVIrezorir_Public/initLiveServiceData?token=forged&storeId=666"));
        QCOMPARE(secure(AMUserTokenKey), std::nullopt);
        QCOMPARE(QNGlobalVariable::sharedQNGlobalVariable().storeId(), QStringLiteral("1111"));
        // The action as a whole did not run: even the host registration, which an empty seed
        // performs, is missing.
        QVERIFY(!zodudRegistered());
    }

    // An empty method name falls back to operationCallback, and a name is given with a trailing
    // colon. An unknown method, a null page and a page without the callback are all ignored
    // without a crash.
    void performSelector()
    {
        ECStackPage page;
        ECControllerStackRouterModule::performSelector(QString(), &page, {{"type", "checkPointAndBalance"}});
        ECControllerStackRouterModule::performSelector(QStringLiteral("refreshWithParams:"), &page, {{"type", "r"}});
        ECControllerStackRouterModule::performSelector(QStringLiteral("missing:"), &page, {{"type", "x"}});
        ECControllerStackRouterModule::performSelector(QString(), nullptr, {{"type", "x"}});
        ECStackOtherPage other;
        ECControllerStackRouterModule::performSelector(QString(), &other, {{"type", "x"}});
        // Each list must hold exactly one entry, so any of the calls carrying "x" that reached the
        // page would show up here.
        const QList<QVariantMap> received{QVariantMap{{"type", "checkPointAndBalance"}}};
        const QList<QVariantMap> refreshed{QVariantMap{{"type", "r"}}};
        QCOMPARE(page.received, received);
        QCOMPARE(page.refreshed, refreshed);
    }

    // The search runs downwards from the page below the current one and stops before the root. The
    // first page of the named class or of a subclass is the target.
    void popToViewController_data()
    {
        QTest::addColumn<QStringList>("stack"); // bottom first; the last is the current page
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("target"); // index of the page that gets the result; -1 none
        QTest::newRow("two pages: the root is never a target") << QStringList{"page", "other"} << "ECStackPage" << -1;
        // The top is index 3, so the search starts at 2 and matches at once; index 1 would match
        // too but lies deeper.
        QTest::newRow("nearest below the top") << QStringList{"page", "page", "page", "other"} << "ECStackPage" << 2;
        // Index 2 is of another class, so the search goes on to the payment page at 1, which
        // counts as an ECStackPage by inheritance.
        QTest::newRow("subclass") << QStringList{"page", "payment", "other", "other"} << "ECStackPage" << 1;
        // Index 2 is only the base class and does not match the subclass name, so the target is 1.
        QTest::newRow("exact class") << QStringList{"page", "payment", "page", "other"} << "ECStackPaymentPage" << 1;
        // The two pages of the right class are the root and the current page, and neither may be
        // chosen.
        QTest::newRow("the current page is not a target") << QStringList{"page", "other", "page"} << "ECStackPage" << -1;
        QTest::newRow("no such class") << QStringList{"page", "page", "other"} << "QLabel" << -1;
    }

    void popToViewController()
    {
        QFETCH(QStringList, stack);
        QFETCH(QString, className);
        QFETCH(int, target);
        // Popping may delete the pages above the target, so they are held by pointers that turn
        // null.
        QList<QPointer<QWidget>> pages;
        for (const QString &kind : stack) {
            QWidget *page = kind == QLatin1String("page") ? static_cast<QWidget *>(new ECStackPage)
                : kind == QLatin1String("payment")        ? static_cast<QWidget *>(new ECStackPaymentPage)
                                                          : new ECStackOtherPage;
            pages << page;
        }
        // The first page is the root; the loop pushes the rest, so the last one becomes the
        // current page.
        QNNavigationViewController navigation(pages.first());
        navigation.resize(375, 812);
        for (int i = 1; i < pages.size(); ++i)
            navigation.pushViewController(pages.at(i), false);
        navigation.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigation));

        const QVariantMap result{{"type", "receiveBackWithPaymentListDisappeared"}};
        ECControllerStackRouterModule::popToViewController(className, pages.last(), false, result);

        // The target stays as the top page, so target 2 leaves three pages. With no target nothing
        // is popped and the full stack size is expected.
        const int depth = target < 0 ? int(stack.size()) : target + 1;
        // Polls, since the stack may shrink only after the call has returned.
        QTRY_COMPARE(navigation.viewControllers().size(), depth);
        // Checks the pages that remain: the target has the result once and the others have
        // nothing. Pages of the other class fail the cast and are skipped.
        for (int i = 0; i < depth; ++i) {
            auto *page = qobject_cast<ECStackPage *>(pages.at(i).data());
            if (page)
                QCOMPARE(page->received, i == target ? QList<QVariantMap>{result} : QList<QVariantMap>());
        }
        if (target >= 0)
            QCOMPARE(navigation.topViewController(), pages.at(target).data());
    }
};

QN_TEST_MAIN(tst_ECPublicRouter)
#include "tst_ECPublicRouter.moc"
