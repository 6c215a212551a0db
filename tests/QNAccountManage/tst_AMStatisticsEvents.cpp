// The account module's analytics events as the analytics server receives them: the exact
// entries of each page's event (callers' entries replacing the base ones), the tracking basics
// under the activation events, and the sign-in / registration events: held back without privacy
// consent while the install-attribution service still hears of them, missing values as empty
// texts.

#include "QNTestMain.h"
#include "QNTestMetaTypes.h"
#include "AMPrivacyConsent.h"
#include "AMStatisticsPoint.h"
#include "InstallAttribution.h"
#include "QNBuildSettings.h"
#include "QNUserDefaults.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {
using Emit = std::function<void()>;
// init hands this id to the recorder, and accountEvents expects it back as the event's DeviceId
// entry.
const QString kDeviceId = QStringLiteral("device-42");
// Turns the build constant into a QString, so that it compares as text with the sdkAppKey entry of
// the account events.
QString attributionKey() { return QString::fromLatin1(QNBuildSettings::QNInstallAttributionAppKey); }
} // namespace

class tst_AMStatisticsEvents : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled by the observer from initTestCase and emptied before each test row. A size of 1
    // therefore means that this row's call sent exactly one event.
    QList<QVariantMap> m_events;
    // Borrowed: the recorder belongs to InstallAttribution once init has handed it over. It is
    // valid until the next setInstance call, which is why accountEventMissingValues sets it to
    // null.
    platform::RecordingInstallAttribution *m_attribution = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Has to come before any test that writes a record, so that entries such as
        // AMUserInfoModel land in the temporary directory.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        // The observer captures this object, so cleanupTestCase has to take it out before the test
        // object goes away.
        AMStatisticsPoint::setEventObserverForTesting([this](const QVariantMap &event) { m_events.append(event); });
    }

    void cleanupTestCase()
    {
        AMStatisticsPoint::setEventObserverForTesting({});
        platform::InstallAttribution::setInstance(nullptr);
    }

    // Qt Test runs this before each data row as well as before each plain test, so rows share
    // neither events nor reports.
    void init()
    {
        m_events.clear();
        auto recording = std::make_unique<platform::RecordingInstallAttribution>(kDeviceId);
        // The raw pointer has to be taken before the move, because the moved-from unique_ptr is
        // null afterwards.
        m_attribution = recording.get();
        platform::InstallAttribution::setInstance(std::move(recording));
        // The rows without consent leave it switched off, and the page event tests rely on it
        // being on.
        AMPrivacyConsent::setAgreeSecret(true);
    }

    // One event per call, exactly these entries.
    void pageEvents_data()
    {
        // The call itself is the row's data, so one test body serves methods with different
        // parameters.
        QTest::addColumn<Emit>("fire");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("welcome page view") << Emit([] {
            AMStatisticsPoint::welcomElementid("pv", "GuidePage", {{"eventtype", "view"}});
        }) << QVariantMap{{"pagename", "GuidePage"}, {"elementid", "pv"}, {"eventtype", "view"}};
        // With no entries from the caller the base eventtype "tap" stays. The row above passes
        // "view" and expects that in its place.
        QTest::newRow("welcome next") << Emit([] { AMStatisticsPoint::welcomElementid("next", "GuidePage", {}); })
                                      << QVariantMap{{"pagename", "GuidePage"}, {"elementid", "next"}, {"eventtype", "tap"}};
        // The second argument goes out as sdkAppID, while the sign-in page and the account events
        // use sdkAppKey. The spelling of the page name and the element id is part of what is
        // compared.
        QTest::newRow("registration page") << Emit([] { AMStatisticsPoint::registWithElementid("reguster", "13800000001"); })
                                           << QVariantMap{{"pagename", "RegusterPage"}, {"elementid", "reguster"},
                                                          {"eventtype", "tap"}, {"sdkAppID", "13800000001"}};
        QTest::newRow("store created") << Emit([] { AMStatisticsPoint::createAppSuccess_statisticsPoint(); })
                                       << QVariantMap{{"pagename", "ChooseSolutionPage"}, {"elementid", "createshop"},
                                                      {"eventtype", "tap"}, {"channel", "AppStore"}};
        // The caller's entries are laid over the base ones last: pagename "x" replaces the
        // "TaveloLoginView" given as page argument, while the untouched eventtype stays "tap".
        QTest::newRow("one tap, carrier answer") << Emit([] {
            AMStatisticsPoint::oneKeyLoginElementid("SY_Login", "TaveloLoginView",
                                                    {{"requestStatus", "failure"}, {"errorCode", "1011"}, {"pagename", "x"}});
        }) << QVariantMap{{"pagename", "x"}, {"elementid", "SY_Login"}, {"eventtype", "tap"},
                          {"requestStatus", "failure"}, {"errorCode", "1011"}};
        QTest::newRow("privacy refuse") << Emit([] { AMStatisticsPoint::policyElementid("refuse", "PrivacyPolicy"); })
                                        << QVariantMap{{"pagename", "PrivacyPolicy"}, {"elementid", "refuse"}, {"eventtype", "tap"}};
    }
    void pageEvents()
    {
        QFETCH(Emit, fire);
        QFETCH(QVariantMap, expected);
        fire();
        // Checked before first(), which needs a non-empty list. It also catches a call that sends
        // its event twice.
        QCOMPARE(m_events.size(), 1);
        // The whole maps are compared, so a surplus entry fails the row just as a missing one
        // does.
        QCOMPARE(m_events.first(), expected);
    }

    // The sign-in page's events carry the number 1 as application key, not a text.
    void loginPageKeyIsNumber()
    {
        AMStatisticsPoint::loginWithEventtype("tap", "clickLogin");
        QCOMPARE(m_events.size(), 1);
        const QVariant key = m_events.first().value("sdkAppKey");
        // The type has to be checked on its own, because toInt() would turn the text "1" into 1 as
        // well.
        QCOMPARE(key.typeId(), QMetaType::Int);
        QCOMPARE(key.toInt(), 1);
        QCOMPARE(m_events.first().value("eventtype").toString(), QStringLiteral("tap"));
    }

    // Activation events get the tracking basics underneath; the event's own entries win.
    void activationCarriesBasics()
    {
        // The wid is taken from this stored user record and not from the caller's entries, which
        // shows that the basics were added.
        QNUserDefaults::setDict({{"wid", "10086"}}, QStringLiteral("AMUserInfoModel"));
        AMStatisticsPoint::applocationElementid("installLaunch",
                                                {{"channel", "AppStore"}, {"eventtype", "view"}, {"platform", "desktop"}});
        // Removed before the first check: a failing QCOMPARE leaves the function at once and would
        // pass the record on to later tests.
        QNUserDefaults::removeObjectForKey(QStringLiteral("AMUserInfoModel"));
        QCOMPARE(m_events.size(), 1);
        const QVariantMap event = m_events.first();
        QCOMPARE(event.value("pagename").toString(), QStringLiteral("activationApp"));
        QCOMPARE(event.value("elementid").toString(), QStringLiteral("installLaunch"));
        QCOMPARE(event.value("eventtype").toString(), QStringLiteral("view"));
        QCOMPARE(event.value("channel").toString(), QStringLiteral("AppStore"));
        QCOMPARE(event.value("platform").toString(), QStringLiteral("desktop"));
        // toLongLong() reads a number and a numeric text alike, so this fixes the value and leaves
        // the entry's type open.
        QCOMPARE(event.value("wid").toLongLong(), 10086);
        QCOMPARE(event.value("StatType").toString(), QStringLiteral("saasapp"));
    }

    // Sign-in and registration: attribution always hears of them; the event needs consent.
    void accountEvents_data()
    {
        QTest::addColumn<bool>("consent");
        QTest::addColumn<bool>("registration");
        QTest::addColumn<QString>("type");
        QTest::newRow("login, consent") << true << false << "Default";
        QTest::newRow("login one tap, consent") << true << false << "SY_Quick";
        QTest::newRow("login, no consent") << false << false << "Default";
        QTest::newRow("register, consent") << true << true << "SY_Quick";
        QTest::newRow("register, no consent") << false << true << "Default";
    }
    void accountEvents()
    {
        QFETCH(bool, consent);
        QFETCH(bool, registration);
        QFETCH(QString, type);
        // Set before the call, since the call decides from it whether the event goes out.
        AMPrivacyConsent::setAgreeSecret(consent);
        if (registration)
            AMStatisticsPoint::setRegisterWithAccountID("10002", type);
        else
            AMStatisticsPoint::setLoginWithAccountID("10002", type);

        using Report = platform::InstallAttribution::Report;
        const Report expectedReport{registration ? Report::Register : Report::Login, QStringLiteral("10002"), type};
        // Checked ahead of the consent branch, so the rows without consent prove too that the
        // report was made, and made once.
        QCOMPARE(m_attribution->reports(), QList<Report>{expectedReport});
        if (!consent) {
            QVERIFY(m_events.isEmpty());
            return;
        }
        QCOMPARE(m_events.size(), 1);
        // Here sdkAppKey is the attribution key as text, unlike the number 1 in
        // loginPageKeyIsNumber. DeviceId comes from the recorder and not from an argument.
        const QVariantMap expected{
            {"pagename", registration ? "TaveloRegistView" : "TaveloLoginView"},
            {"elementid", registration ? "UserRegister" : "UserLogin"},
            {"eventtype", "tap"},
            {"channel", "AppStore"},
            {"type", type},
            {"sdkAppKey", attributionKey()},
            {"DeviceId", kDeviceId},
            {"accountId", "10002"},
        };
        QCOMPARE(m_events.first(), expected);
        // The comparison above takes the key from the same constant on both sides and would accept
        // an empty one too. This check asks for exactly 32 lower-case hex digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(attributionKey()).hasMatch());
    }

    // Missing values go out as empty texts, never as nulls.
    void accountEventMissingValues()
    {
        // This recorder has a null device id, which makes DeviceId a missing value next to the
        // four null arguments below.
        platform::InstallAttribution::setInstance(std::make_unique<platform::RecordingInstallAttribution>(QString()));
        m_attribution = nullptr;
        AMStatisticsPoint::login_RegistWithAccountid(QString(), QString(), QString(), QString());
        QCOMPARE(m_events.size(), 1);
        const QVariantMap event = m_events.first();
        for (const char *key : {"pagename", "elementid", "type", "DeviceId", "accountId"}) {
            const QVariant value = event.value(QString::fromLatin1(key));
            // Qt treats a null and an empty QString as equal, so the comparison below cannot tell
            // them apart and isNull() has to be asked here. The key serves as failure message and
            // names the entry.
            QVERIFY2(value.typeId() == QMetaType::QString && !value.toString().isNull(), key);
            QCOMPARE(value.toString(), QString(""));
        }
        AMPrivacyConsent::setAgreeSecret(false);
        AMStatisticsPoint::login_RegistWithAccountid("1", "TaveloLoginView", "UserLogin", "Default");
        // Still the one event from the first call: without consent the second call adds nothing,
        // although its values are complete.
        QCOMPARE(m_events.size(), 1);
    }
};

QN_TEST_GUILESS_MAIN(tst_AMStatisticsEvents)
#include "tst_AMStatisticsEvents.moc"
