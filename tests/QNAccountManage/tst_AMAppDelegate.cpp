// The account module's application delegate: what its launch starts and which attribution
// events each activation reports.

#include "QNTestMain.h"
#include "AMAppDelegate.h"
#include "AMPrivacyConsent.h"
#include "AMSelAccountModel.h"
#include "AMStatisticsPoint.h"
#include "InstallAttribution.h"
#include "OneTapLogin.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkTool.h"
#include "QNBuildSettings.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "QNUserDefaults.h"
#include "PZAppConfigClass.h"
#include "PZAppConfigSDK.h"
#include "QNAlertSortManager.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNNetworkGlobal.h"
#include "QNPersistedKeys.h"
#include "QNPublicVersionUpdateClass.h"
#include "QNPublicVersionUpdatePopController.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class tst_AMAppDelegate : public QObject
{
    Q_OBJECT

private:
    // Declared before the gateway that is started on it, so destruction runs the other way round
    // and the gateway goes first. cleanup() leaves the directory alone; the next init() replaces
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;
    // Borrowed, like m_attribution below: ownership moves into setInstance(), so neither pointer
    // may be used once cleanup() has replaced the instances.
    platform::ScriptedOneTapLogin *m_sdk = nullptr;
    platform::RecordingInstallAttribution *m_attribution = nullptr;
    // Filled by the observer in the order of reporting, which is why first() and last() can stand
    // for an earlier and a later activation.
    QList<QVariantMap> m_events;

    // Picks the events of one element and keeps their order. An element that was never reported
    // gives an empty list, so callers compare size() before they use first().
    QList<QVariantMap> events(const QString &elementId) const
    {
        QList<QVariantMap> found;
        for (const QVariantMap &event : m_events)
            if (event.value(QStringLiteral("elementid")).toString() == elementId)
                found.append(event);
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The gateway has to be running before its port can be read for QN_GATEWAY_PORT below.
        m_gateway = QNTestSession::start(*m_dir);
        QVERIFY(m_gateway);
        // A launch points the servers at the build's addresses: here at this case's own gateway,
        // never at whatever else may listen on the sandbox's usual port.
        qputenv("QN_GATEWAY_PORT", QByteArray::number(QUrl(m_gateway->baseUrl()).port()));
        auto sdk = std::make_unique<platform::ScriptedOneTapLogin>();
        // Taken before the move, because a moved-from unique_ptr returns null from get().
        m_sdk = sdk.get();
        platform::OneTapLogin::setInstance(std::move(sdk));
        auto attribution = std::make_unique<platform::RecordingInstallAttribution>(QStringLiteral("device-42"));
        m_attribution = attribution.get();
        platform::InstallAttribution::setInstance(std::move(attribution));
        m_events.clear();
        // The lambda holds this object's pointer, so cleanup() has to unregister it before the
        // object goes away.
        AMStatisticsPoint::setEventObserverForTesting([this](const QVariantMap &event) { m_events.append(event); });
    }

    // Qt Test runs this after a failed case too, where QVERIFY or QCOMPARE has returned early.
    // Process-wide state is therefore put back here and not at the end of each case.
    void cleanup()
    {
        AMStatisticsPoint::setEventObserverForTesting(nullptr);
        platform::OneTapLogin::setInstance(nullptr);
        platform::InstallAttribution::setInstance(nullptr);
        m_gateway.reset();
        qunsetenv("QN_GATEWAY_PORT");
        QNClock::reset();
    }

    void launchStartsTheServices()
    {
        AMAppDelegate delegate;
        QVERIFY(delegate.applicationDidFinishLaunchingWithOptions(nullptr, {}));
        // Nothing in this case registers the business, so a domain found here comes from the
        // launch.
        QVERIFY(PZNetworkDomainManager::sharedManager().currentDomainForBusiness(QStringLiteral("manageapp")).has_value());
        QCOMPARE(m_attribution->initCount(), 1);
        QCOMPARE(m_attribution->appKey(), QString::fromLatin1(QNBuildSettings::QNInstallAttributionAppKey));
        QCOMPARE(m_attribution->channel(), QStringLiteral("_default_"));
        QCOMPARE(m_sdk->appId(), QString::fromLatin1(QNBuildSettings::QNOneTapAppId));
        // False right after the launch and true later: the SDK's answer is delivered through the
        // event loop, which QTRY_VERIFY keeps turning.
        QVERIFY(!delegate.completeResult());
        QTRY_VERIFY(delegate.completeResult());
    }

    // Every activation, a return to the app included, runs the merchant check (a merchant
    // account without a store session, not checked within the day).
    void eachActivationChecksTheMerchant()
    {
        const QString route = QStringLiteral("/manage/user/checkMerchantStatus");
        AMAppDelegate delegate;
        delegate.applicationDidFinishLaunchingWithOptions(nullptr, {});
        // Comes after the launch, which sets server addresses of its own; registered earlier, this
        // entry could be overwritten.
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        QNNetworkGlobal::sharedInstance().setWid("9", "tok-1", "salt-1", "refresh-1", 7200,
                                                 double(QDateTime::currentMSecsSinceEpoch()));
        // A store session would suppress the merchant check, so the shop part of the session has
        // to be empty.
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalShopInfo();
        PZNetworkTool::saveAESKey(QString::fromLatin1(QNTestSession::kClientKey));
        // The gateway receives the same id, tokens, salt, key and lifetime as the client got
        // above, so both ends agree on one session.
        m_gateway->setSession({"9", "tok-1", "salt-1", "refresh-1", QString::fromLatin1(QNTestSession::kClientKey), 7200});
        // Type 1 makes the account one that is checked; type 0 or a missing type would send no
        // request.
        AMSelAccountModel::saveSelectedAccount(
            {{"pid", "7"}, {"type", 1}, {"solutionId", "s1"}, {"packId", "p1"}, {"isEffective", true}},
            QStringLiteral("VAVIrezorir"));
        AMPrivacyConsent::setCachedSecretVersion(QStringLiteral("7"));
        m_gateway->setFixture(QStringLiteral("/manage/version/getSecretVersion"),
                              QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"secretVersion", "7"}}}});
        m_gateway->setFixture(route, QJsonObject{{"errcode", "0"}, {"data", QJsonObject{{"result", true}, {"errorType", 0}}}});
        // Without a stored date the check counts as never done, so the first activation is bound
        // to ask.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSolutionDateKey));
        delegate.applicationDidBecomeActive(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(route), 1, QNTestRunner::kPatienceMs);
        // The count rises when the request arrives, but the date is stored only once the answer is
        // handled. Removing the date before that would let the late answer write it back, and the
        // second activation would stay quiet.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        // Back to the front a day later: asked again.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSolutionDateKey));
        // The clock does not move in this case; the missing date alone stands for the day that has
        // passed.
        delegate.applicationDidBecomeActive(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(route), 2, QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        AMSelAccountModel::removeAccount();
    }

    // The privacy-rules version is asked by the launch itself (its fifth step), once: the
    // activations that follow ask nothing more.
    void privacyVersionAskedAtLaunch()
    {
        const QString route = QStringLiteral("/manage/version/getSecretVersion");
        // The version the user agreed to already: the answer brings no prompt.
        AMPrivacyConsent::setCachedSecretVersion(QStringLiteral("7"));
        m_gateway->setFixture(route, QJsonObject{{"errcode", "0"},
                                                 {"errmsg", "success"},
                                                 {"data", QJsonObject{{"secretVersion", "7"}}}});
        AMAppDelegate delegate;
        // Building the delegate asks nothing, so the single request counted below belongs to the
        // launch.
        QCOMPARE(m_gateway->count(route), 0);
        // No business is registered by hand here: QN_GATEWAY_PORT, set in init(), leads the
        // launch's own addresses to this gateway.
        delegate.applicationDidFinishLaunchingWithOptions(nullptr, {});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(route), 1, QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        delegate.applicationDidBecomeActive(nullptr);
        delegate.applicationDidBecomeActive(nullptr);
        // Lets anything the two activations started run to its end, so an extra version request
        // would already be in the count compared next.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->count(route), 1);
    }

    // The carrier SDK's start result as each activation reports it.
    void activationReportsTheCarrierStart()
    {
        AMAppDelegate delegate;
        // Queued before the launch because the launch starts the SDK. The three arguments come
        // back below as errorCode 1011, desc and innerCode 2.
        m_sdk->queueStartResult(platform::OneTapResult::failure(1011, QStringLiteral("不可用"), 2));
        delegate.applicationDidFinishLaunchingWithOptions(nullptr, {});
        // Before the SDK answered: reported as a success.
        delegate.applicationDidBecomeActive(nullptr);
        // No event loop turn lies between the activation and this check, so the event has to be
        // reported within the call itself.
        QCOMPARE(events(QStringLiteral("SY_Register")).size(), 1);
        QCOMPARE(events(QStringLiteral("SY_Register")).first().value(QStringLiteral("requestStatus")),
                 QVariant(QStringLiteral("success")));
        QTRY_VERIFY(delegate.completeResult());
        delegate.applicationDidBecomeActive(nullptr);
        // The list still holds the first activation's success; last() picks the report made after
        // the SDK's answer.
        const QVariantMap failure = events(QStringLiteral("SY_Register")).last();
        QCOMPARE(failure.value(QStringLiteral("requestStatus")), QVariant(QStringLiteral("failure")));
        QCOMPARE(failure.value(QStringLiteral("errorCode")), QVariant(1011));
        QCOMPARE(failure.value(QStringLiteral("innerCode")), QVariant(2));
        QCOMPARE(failure.value(QStringLiteral("desc")), QVariant(QStringLiteral("不可用")));
        QCOMPARE(failure.value(QStringLiteral("sdkAppID")), QVariant(QString::fromLatin1(QNBuildSettings::QNOneTapAppId)));
        QCOMPARE(failure.value(QStringLiteral("pagename")), QVariant(QStringLiteral("activationApp")));
    }

    // Each activation (the first scene on screen, then each return to the app) asks for the
    // version again; the prompt it brings shows, unless the user put that product off
    // ("以后再说") within the last 24 hours.
    void eachActivationChecksTheVersion_data()
    {
        QTest::addColumn<bool>("putOff");
        QTest::newRow("not put off: the prompt shows") << false;
        QTest::newRow("put off within the day: quiet") << true;
    }
    // Goes through up to three activations: one that finds nothing new, one that finds a newer
    // version, and, only where the prompt is visible, one more that must ask nothing.
    void eachActivationChecksTheVersion()
    {
        QFETCH(bool, putOff);
        AMAppDelegate delegate;
        delegate.applicationDidFinishLaunchingWithOptions(nullptr, {});
        // The launch pointed the servers at the build's addresses: this gateway answers.
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        PZAppConfigClass::setServerAddresses(m_gateway->baseUrl(), m_gateway->baseUrl());
        PZAppConfigSDK::initWithSDKKey(QString::fromLatin1(QNBuildSettings::QNAppConfigSDKKeyA),
                                       QString::fromLatin1(QNBuildSettings::QNAppConfigSDKSecretA), false, -1);
        QNMainWindow window;
        window.setRootPage(new QWidget);
        window.show();
        QNAlertSortManager &order = QNAlertSortManager::sharedManager();
        // The pop-up order and the version check are shared instances that outlive a data row, so
        // both start from a clean state here.
        order.resetForTesting();
        QNPublicVersionUpdateClass::versionUpdate().resetForTesting();
        QNUserDefaults::removeObjectForKey(QStringLiteral("kPublicVersionUpdateNotForceUpMapKey"));
        // The stored value is the moment of putting off, in seconds as text with three decimals,
        // set one hour back. With a clock at 1760000000000 ms it reads "1759996400.000", well
        // inside the 24 hours.
        if (putOff)
            QNUserDefaults::setDict({{QNPublicVersionUpdateClass::promptKey(QString(), QString(), QString()),
                                      QString::number(double(QNClock::nowMs()) / 1000.0 - 3600, 'f', 3)}},
                                    QStringLiteral("kPublicVersionUpdateNotForceUpMapKey"));
        // Adds up both version routes, so the comparisons below hold whichever of them a check
        // uses.
        const auto versionRequests = [this] {
            return m_gateway->count(QStringLiteral("/sdk/version/getMainVersion"))
                + m_gateway->count(QStringLiteral("/sdk/version/getNewestVersion"));
        };
        // The launch's own check finds nothing new: a prompt of its own still on screen would be
        // the answer to the return.
        const QJsonObject nothingNew{{"errcode", "0"}, {"data", QJsonObject{{"hasNew", false}}}};
        m_gateway->setFixture(QStringLiteral("/sdk/version/getMainVersion"), nothingNew);
        m_gateway->setFixture(QStringLiteral("/sdk/version/getNewestVersion"), nothingNew);
        delegate.applicationDidBecomeActive(nullptr);
        // Has to be true straight after the call. Otherwise the wait for false on the next line
        // would pass at once without any check having run.
        QVERIFY(QNPublicVersionUpdateClass::versionUpdate().isChecking());
        QTRY_VERIFY_WITH_TIMEOUT(!QNPublicVersionUpdateClass::versionUpdate().isChecking(), QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        // Kept as a baseline and not compared with an exact number, since one check may touch
        // either route or both.
        const int first = versionRequests();
        QVERIFY(first >= 1);

        // A return to the app makes it active again: one check, which finds the newer version.
        m_gateway->clearFixtures();
        // With the fixtures cleared, the gateway's default answers apply, and these carry the
        // newer version.
        delegate.applicationDidBecomeActive(nullptr);
        QVERIFY(QNPublicVersionUpdateClass::versionUpdate().isChecking());
        QTRY_VERIFY_WITH_TIMEOUT(!QNPublicVersionUpdateClass::versionUpdate().isChecking(), QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QVERIFY(versionRequests() > first);
        // The start-up pop-ups settled (the privacy answer may have settled them already): the
        // prompt's turn.
        if (order.needAlertVersionUpdate())
            order.setCanAlertVersionUpdate(true);
        QNPublicVersionUpdatePopController *card = QNPublicVersionUpdatePopController::current();
        // Either no card or a hidden one counts as quiet. The row "not put off" expects a visible
        // card, the row "put off" expects none.
        QCOMPARE(card != nullptr && card->isVisible(), !putOff);
        // Active again while the prompt is on screen: the prompt is the answer, nothing is asked.
        if (card && card->isVisible()) {
            const int shown = versionRequests();
            delegate.applicationDidBecomeActive(nullptr);
            // Read without turning the event loop, so it shows that the activation did not even
            // begin a check.
            QVERIFY(!QNPublicVersionUpdateClass::versionUpdate().isChecking());
            QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
            QCOMPARE(versionRequests(), shown);
        }
        // Deleting null does nothing, which covers the quiet row. A card that was shown goes here,
        // before the window leaves its scope and before the next row looks for a current one.
        delete card;
        order.resetForTesting();
    }

    // Install and attribution events follow the stored account and the consent, every time.
    void activationEventsFollowTheStoredState_data()
    {
        // A QVariant column and not an int, so that an invalid value can stand for no stored
        // account, as distinct from 0 for an old one.
        QTest::addColumn<QVariant>("isNewAccount");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<bool>("installLaunch");
        QTest::newRow("new account, agreed") << QVariant(1) << true << true;
        QTest::newRow("new account, not agreed") << QVariant(1) << false << true;
        QTest::newRow("old account, agreed") << QVariant(0) << true << false;
        // Without an account the install event stays away, yet the attribution event is still
        // expected, because it depends on the consent alone.
        QTest::newRow("nobody signed in") << QVariant() << true << false;
    }
    void activationEventsFollowTheStoredState()
    {
        QFETCH(QVariant, isNewAccount);
        QFETCH(bool, agreed);
        QFETCH(bool, installLaunch);
        // Written before the launch so that the launch and both activations see the same stored
        // account. An invalid value writes no record at all.
        if (isNewAccount.isValid())
            QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("10002")},
                                     {QStringLiteral("isNewAccount"), isNewAccount}},
                                    QStringLiteral("AMUserInfoModel"));
        AMPrivacyConsent::setAgreeSecret(agreed);
        AMAppDelegate delegate;
        delegate.applicationDidFinishLaunchingWithOptions(nullptr, {});
        // Two activations show that the events repeat. The row "new account, not agreed" thus
        // expects two installLaunch events and no RY_Register event.
        for (int activation = 0; activation < 2; ++activation)
            delegate.applicationDidBecomeActive(nullptr);

        const QList<QVariantMap> install = events(QStringLiteral("installLaunch"));
        QCOMPARE(install.size(), installLaunch ? 2 : 0);
        if (installLaunch)
            QCOMPARE(install.first().value(QStringLiteral("eventtype")), QVariant(QStringLiteral("view")));
        const QList<QVariantMap> attribution = events(QStringLiteral("RY_Register"));
        QCOMPARE(attribution.size(), agreed ? 2 : 0);
        if (agreed) {
            // The device id is the one handed to the recording attribution in init(), so the event
            // takes it from the attribution service.
            QCOMPARE(attribution.first().value(QStringLiteral("DeviceId")), QVariant(QStringLiteral("device-42")));
            QCOMPARE(attribution.first().value(QStringLiteral("sdkAppKey")),
                     QVariant(QString::fromLatin1(QNBuildSettings::QNInstallAttributionAppKey)));
            QCOMPARE(attribution.first().value(QStringLiteral("eventtype")), QVariant(QStringLiteral("tap")));
        }
    }
};

// The version case shows real widgets, so this needs the main with a GUI application.
QN_TEST_MAIN(tst_AMAppDelegate)
#include "tst_AMAppDelegate.moc"
