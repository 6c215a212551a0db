// The account module's records and small services without a server: the phone zone and its
// defaults, the user record's prepare / commit (secrets only in secure storage, nothing stored
// when an answer does not decrypt), region records, agreement addresses, consent flags, the
// analytics events and the code countdown on the injectable clock.

#include "QNTestMain.h"
#include "QNTestMetaTypes.h"
#include "AMConfig.h"
#include "AMDeadtimeTimer.h"
#include "AMLocationModel.h"
#include "AMPrivacyConsent.h"
#include "AMPrivacyPolicyModel.h"
#include "AMStatisticsPoint.h"
#include "AMUserInfoModel.h"
#include "AMZoneInfoModel.h"
#include "InstallAttribution.h"
#include "PZNetworkTool.h"
#include "QNAreaModel.h"
#include "QNClock.h"
#include "QNConfig.h"
#include "QNNetworkGlobal.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Emit = std::function<void()>;

namespace {
// Sixteen characters, and the key the fixture's secrets are encrypted under. Tests that expect
// success must hand this same key to the decrypting side.
const QString kKey = QStringLiteral("K0123456789ABCDE");

// Builds a complete sign-in answer with mixed value types: numbers as doubles, one flag as text,
// one as a bool. The three secrets are encrypted under the given key, so a test can later decrypt
// with another key and see the refusal.
QVariantMap signInAnswer(const QString &key)
{
    // A double, as JSON numbers arrive; the record must turn it into the text "10001", with no
    // decimal part.
    return {{"wid", 10001.0},
            {"phone", "13800000001"},
            {"nickName", "测试商家"},
            {"isNewAccount", "1"},
            {"isSetPassword", true},
            {"isLoginProtection", 0},
            {"token", PZNetworkTool::encrypt("plain-token", key)},
            {"signSalt", PZNetworkTool::encrypt("plain-salt", key)},
            {"refreshToken", PZNetworkTool::encrypt("plain-refresh", key)},
            {"expiresIn", 7200},
            {"timestamp", 1700000000000.0}};
}
} // namespace

// The tests share process-wide state: the defaults file, the secure storage instance, the network
// globals, the client key and the clock. They stay independent of one another only because init()
// puts that state back before every test function and data row.
class tst_AMAccountModels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the raw bytes of the defaults file, so that a test can search for a secret under
    // whatever key it might have been written. A file that cannot be opened gives an empty array.
    QByteArray defaultsText() const
    {
        // Pending writes must reach the disk first, since the file is read directly and not
        // through QNUserDefaults.
        QNUserDefaults::synchronize();
        QFile file(QNUserDefaults::standardPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Runs once before all tests. The defaults are redirected into the temporary directory and
    // secure storage is replaced by one in memory before any test touches them, so the real
    // settings and keychain of the machine stay out of it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
        // Differs from kKey, so an answer encrypted under kKey cannot be read with the default key
        // by accident.
        PZNetworkTool::setDefoutAesKey(QStringLiteral("DefaultKey123456"));
    }

    // QTest calls this before every test function and again before every data row. The checks that
    // nothing was stored, as in prepareSession, depend on this empty start: no zone, no user, no
    // session values and no client key.
    void init()
    {
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
        AMUserInfoModel::removeUserInfo();
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalUserInfo();
        PZNetworkTool::saveAESKey(QString());
        QNClock::reset();
    }

    // Runs after a failed test too, so a clock left fixed by an early return does not reach the
    // next one.
    void cleanup() { QNClock::reset(); }

    // Mainland China when nothing is stored; "0086" when a stored record has no zone.
    void zoneDefaults_data()
    {
        // An invalid variant means that nothing is written before the read.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("expected"); // zoneName, displayName, zone
        QTest::newRow("nothing stored") << QVariant() << QStringList{"中国大陆", "+86", "0086"};
        // Only the missing part is filled in: the stored names stay and the zone alone falls back
        // to "0086".
        QTest::newRow("empty zone") << QVariant(QVariantMap{{"zoneName", "中国香港"}, {"displayName", "+852"}, {"zone", ""}})
                                    << QStringList{"中国香港", "+852", "0086"};
        // Here the key is absent from the record altogether, which must give the same result as a
        // zone that is present but empty.
        QTest::newRow("null zone") << QVariant(QVariantMap{{"zoneName", "中国澳门"}, {"displayName", "+853"}})
                                   << QStringList{"中国澳门", "+853", "0086"};
        QTest::newRow("chosen zone") << QVariant(QVariantMap{{"zoneName", "中国台湾"}, {"displayName", "+886"}, {"zone", "00886"}})
                                     << QStringList{"中国台湾", "+886", "00886"};
        // A number is turned into text as it stands: 1 becomes "1", without padding to the four
        // digits of "0086".
        QTest::newRow("zone as a number") << QVariant(QVariantMap{{"zoneName", "x"}, {"displayName", "+1"}, {"zone", 1}})
                                          << QStringList{"x", "+1", "1"};
    }
    // Writes the row's record straight into user defaults, past saveZoneInfoModel, so that
    // incomplete and oddly typed records can be read back through zoneInfo().
    void zoneDefaults()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, expected);
        // init() has already removed the key, so skipping the write is enough to give the "nothing
        // stored" case.
        if (stored.isValid())
            QNUserDefaults::setDict(stored.toMap(), QString::fromLatin1(AMAreaDictKey));
        const AMZoneInfoModel zone = AMZoneInfoModel::zoneInfo();
        QCOMPARE(QStringList({zone.zoneName, zone.displayName, zone.zone}), expected);
    }

    // Saving and loading must be exact inverses. The zone is text, so the leading zeros of "00852"
    // have to survive the trip.
    void zoneRoundTrip()
    {
        const AMZoneInfoModel zone = AMZoneInfoModel::fromMap({{"zoneName", "中国香港"}, {"displayName", "+852"}, {"zone", "00852"}});
        AMZoneInfoModel::saveZoneInfoModel(zone);
        QCOMPARE(AMZoneInfoModel::zoneInfo(), zone);
    }

    // A sign-in answer makes a session only when every secret decrypts with the given key.
    void prepareSession_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        QTest::newRow("complete") << signInAnswer(kKey) << kKey << true;
        // The key has the right length, so it is the decryption itself that has to fail, not a
        // check of the key's size.
        QTest::newRow("another key") << signInAnswer(kKey) << QStringLiteral("ZZZZZZZZZZZZZZZZ") << false;
        QTest::newRow("no key") << signInAnswer(kKey) << QString() << false;
        // Removes one field at a time from an otherwise good answer. The wid is no secret, but
        // without it there is no user to sign in, so it is required in the same way.
        for (const char *field : {"token", "signSalt", "refreshToken", "wid"}) {
            QVariantMap data = signInAnswer(kKey);
            data.remove(QString::fromLatin1(field));
            QTest::addRow("without %s", field) << data << kKey << false;
        }
        // The token and refresh token still decrypt here; one unreadable secret is enough to
        // refuse the whole answer.
        QVariantMap garbled = signInAnswer(kKey);
        garbled.insert("signSalt", "not-a-cipher");
        QTest::newRow("garbled salt") << garbled << kKey << false;
        QVariantMap wrongType = signInAnswer(kKey);
        // A map in place of text counts as a missing secret and must not be converted into some
        // string that then passes.
        wrongType.insert("token", QVariantMap{{"a", 1}});
        QTest::newRow("token of the wrong type") << wrongType << kKey << false;
    }
    // Checks the result of preparing and then, for good and bad rows alike, that no store was
    // touched. Committing is a separate step, covered by commitKeepsSecretsOutOfDefaults.
    void prepareSession()
    {
        QFETCH(QVariantMap, data);
        QFETCH(QString, key);
        QFETCH(bool, valid);
        const auto session = AMUserInfoModel::prepareUserInfoDictionary(data, key);
        QCOMPARE(session.has_value(), valid);
        if (valid) {
            // The session carries the decrypted secrets, while its user part carries the plain
            // fields converted to their own types: the double 10001.0 to "10001" and the text "1"
            // to the number 1.
            QCOMPARE(session->token, QStringLiteral("plain-token"));
            QCOMPARE(session->signSalt, QStringLiteral("plain-salt"));
            QCOMPARE(session->refreshToken, QStringLiteral("plain-refresh"));
            QCOMPARE(session->user.wid, QStringLiteral("10001"));
            QCOMPARE(session->user.isNewAccount, qint64(1));
            QVERIFY(session->user.isSetPassword);
        }
        // Preparing never stores.
        QVERIFY(!AMUserInfoModel::userInfo().has_value());
        // The user record, the network globals and the client key are the places a commit fills,
        // so all three must still be empty after a successful prepare as well.
        QVERIFY(QNNetworkGlobal::sharedInstance().token().isEmpty());
        QVERIFY(!PZNetworkTool::getAESKey().has_value());
    }

    // The committed record keeps its plain fields in user defaults and its secrets in secure
    // storage only.
    void commitKeepsSecretsOutOfDefaults()
    {
        // Kept in a variable because the stored record is compared below with exactly these
        // ciphertexts.
        const QVariantMap data = signInAnswer(kKey);
        const auto session = AMUserInfoModel::prepareUserInfoDictionary(data, kKey);
        QVERIFY(session);
        // One call fills user defaults, secure storage, the network globals and the client key. It
        // is given nothing but the session, so the key used for preparing has to travel inside it.
        AMUserInfoModel::commitUserSession(*session);

        // Reads the record back from the stores instead of looking at the session, which shows
        // that the plain fields and the secrets are joined again on loading.
        const auto user = AMUserInfoModel::userInfo();
        QVERIFY(user);
        QCOMPARE(user->wid, QStringLiteral("10001"));
        QCOMPARE(user->phone, QStringLiteral("13800000001"));
        QCOMPARE(user->record.value("nickName").toString(), QStringLiteral("测试商家"));
        QCOMPARE(user->token, data.value("token").toString()); // as received, from secure storage
        QCOMPARE(user->signSalt, data.value("signSalt").toString());
        // The globals hold the decrypted values for use in requests, unlike the user record, whose
        // token and salt stay encrypted.
        const auto &global = QNNetworkGlobal::sharedInstance();
        QCOMPARE(global.wid(), QStringLiteral("10001"));
        QCOMPARE(global.token(), QStringLiteral("plain-token"));
        QCOMPARE(global.signSalt(), QStringLiteral("plain-salt"));
        QCOMPARE(global.refreshToken(), QStringLiteral("plain-refresh"));
        QCOMPARE(global.expiresIn(), 7200.0);
        // The key that decrypted the answer becomes the current client key. If it were not saved
        // together with the record, the stored ciphertexts could no longer be read.
        QCOMPARE(PZNetworkTool::getAESKey(), std::optional<QString>(kKey));
        QCOMPARE(platform::SecureStorage::instance().read("QNTokenKey"), std::optional<QString>(data.value("token").toString()));
        QCOMPARE(QNUserDefaults::strForKey("QNUserPhone"), std::optional<QString>("13800000001"));
        // The stored token deciphers under the current client key (the workbench relies on it).
        QCOMPARE(PZNetworkTool::AESKeyDecrypt(user->token), std::optional<QString>("plain-token"));

        const QByteArray text = defaultsText();
        // Looks for the secrets in both forms, decrypted and as received, and for the key itself.
        // On failure the message shows only the first six characters of the value found.
        for (const QString &secret : {QStringLiteral("plain-token"), QStringLiteral("plain-salt"),
                                      QStringLiteral("plain-refresh"), data.value("token").toString(),
                                      data.value("signSalt").toString(), data.value("refreshToken").toString(), kKey})
            QVERIFY2(!text.contains(secret.toUtf8()), qPrintable(secret.left(6)));

        // Removal has to clear both halves of the record; a token left in secure storage would
        // outlive the sign-out.
        AMUserInfoModel::removeUserInfo();
        QVERIFY(!AMUserInfoModel::userInfo());
        QVERIFY(!platform::SecureStorage::instance().read("QNTokenKey"));
    }

    // saveUserInfoDictionary decrypts with the current client key and stores nothing on failure.
    void saveWithCurrentKey()
    {
        // saveUserInfoDictionary takes no key argument, so the saved client key alone decides the
        // outcome. The same kind of answer is refused under this key and accepted once kKey is
        // saved.
        PZNetworkTool::saveAESKey(QStringLiteral("ZZZZZZZZZZZZZZZZ"));
        QVERIFY(!AMUserInfoModel::saveUserInfoDictionary(signInAnswer(kKey)));
        QVERIFY(!AMUserInfoModel::userInfo());
        // A refused answer must leave the network globals alone too, not just the stored record.
        QVERIFY(QNNetworkGlobal::sharedInstance().wid().isEmpty());
        PZNetworkTool::saveAESKey(kKey);
        QVERIFY(AMUserInfoModel::saveUserInfoDictionary(signInAnswer(kKey)));
        QCOMPARE(AMUserInfoModel::userInfo()->wid, QStringLiteral("10001"));
    }

    // Lenient record fields: numbers as text and text as numbers.
    void userRecordFields_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<qint64>("isNewAccount");
        QTest::addColumn<bool>("isSetPassword");
        QTest::addColumn<qint64>("isLoginProtection");
        QTest::addColumn<QVariant>("expiresIn"); // invalid: absent
        // The wid is larger than a 32-bit integer can hold and must be written out in full; Qt's
        // default formatting of this double would give "9e+11".
        QTest::newRow("typed") << QVariantMap{{"wid", 900000000001.0}, {"isNewAccount", 1}, {"isSetPassword", true},
                                              {"isLoginProtection", 1}, {"expiresIn", 7200}}
                               << "900000000001" << qint64(1) << true << qint64(1) << QVariant(7200.0);
        // The text "false" must read as false although it is not empty, and "3600.5" must keep its
        // fraction.
        QTest::newRow("as text") << QVariantMap{{"wid", "42"}, {"isNewAccount", "1"}, {"isSetPassword", "false"},
                                                {"isLoginProtection", "0"}, {"expiresIn", "3600.5"}}
                                 << "42" << qint64(1) << false << qint64(0) << QVariant(3600.5);
        // Values that cannot be read become an empty text, 0 or false, while expiresIn becomes
        // absent, so an unknown lifetime is not mistaken for one of 0 seconds. The text "x" reads
        // as false here, whereas QVariant::toBool would call it true.
        QTest::newRow("missing and wrong") << QVariantMap{{"isNewAccount", QVariantList{}}, {"isSetPassword", "x"},
                                                          {"expiresIn", "soon"}}
                                           << "" << qint64(0) << false << qint64(0) << QVariant();
        // An explicit null, as JSON may send it, is treated like a field that is not there.
        QTest::newRow("null time") << QVariantMap{{"wid", 7}, {"expiresIn", QVariant::fromValue(nullptr)}}
                                   << "7" << qint64(0) << false << qint64(0) << QVariant();
    }
    void userRecordFields()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QString, wid);
        QFETCH(qint64, isNewAccount);
        QFETCH(bool, isSetPassword);
        QFETCH(qint64, isLoginProtection);
        QFETCH(QVariant, expiresIn);
        const AMUserInfoModel user = AMUserInfoModel::fromRecord(record);
        // Presence is compared first: QCOMPARE returns on a mismatch, so the optional is
        // dereferenced below only when it holds a value.
        QCOMPARE(user.expiresIn.has_value(), expiresIn.isValid());
        if (expiresIn.isValid())
            QCOMPARE(*user.expiresIn, expiresIn.toDouble());
        QCOMPARE(user.wid, wid);
        QCOMPARE(user.isNewAccount, isNewAccount);
        QCOMPARE(user.isSetPassword, isSetPassword);
        QCOMPARE(user.isLoginProtection, isLoginProtection);
    }

    void areaModel_data()
    {
        QTest::addColumn<QVariantMap>("json");
        QTest::addColumn<QStringList>("expected"); // Id, name, country, countryName, areaCode
        // Fields missing from the JSON are expected as empty texts. QString's comparison treats
        // null and empty as equal, so these rows do not tell the two apart; areaPlaceholder does.
        QTest::newRow("country") << QVariantMap{{"id", 7}, {"country", "1"}, {"countryName", "中国"}}
                                 << QStringList{"7", "", "1", "中国", ""};
        // With no "name" in the JSON, "areaName" supplies it, and the numeric area code becomes
        // text.
        QTest::newRow("area name") << QVariantMap{{"areaName", "浙江省"}, {"areaCode", 330000}}
                                   << QStringList{"", "浙江省", "", "", "330000"};
        // When both names are present, "name" is taken and "areaName" is ignored.
        QTest::newRow("name wins") << QVariantMap{{"name", "杭州市"}, {"areaName", "other"}}
                                   << QStringList{"", "杭州市", "", "", ""};
    }
    void areaModel()
    {
        QFETCH(QVariantMap, json);
        QFETCH(QStringList, expected);
        const QNAreaModel area = QNAreaModel::fromMap(json);
        QCOMPARE(QStringList({area.Id, area.name, area.country, area.countryName, area.areaCode}), expected);
    }

    // The placeholder has an empty but non-null name, while its other fields are null. The null
    // checks are spelled out because comparing with an empty string would accept either state.
    void areaPlaceholder()
    {
        const QNAreaModel placeholder = QNAreaModel::placeholder();
        QVERIFY(!placeholder.name.isNull());
        QVERIFY(placeholder.name.isEmpty());
        QVERIFY(placeholder.areaCode.isNull());
        QVERIFY(placeholder.country.isNull());
        QCOMPARE(placeholder, QNAreaModel::fromMap({{"name", ""}}));
    }

    void locationModel()
    {
        // Every field comes in an unexpected type: numbers for texts, text for a number and a map
        // for the city. Numbers and texts are converted both ways; the map has no numeric reading
        // and gives 0.
        const AMLocationModel location = AMLocationModel::fromMap(
            {{"country", 1}, {"countryStr", "中国"}, {"province", "330000"}, {"city", QVariantMap()}, {"areaStr", 5}});
        QCOMPARE(location.country, QStringLiteral("1"));
        QCOMPARE(location.province, qint64(330000));
        QCOMPARE(location.city, qint64(0));
        QCOMPARE(location.areaStr, QStringLiteral("5"));
    }

    void privacyPolicyModel()
    {
        // The second element is not an object and is skipped, so two entries give a list of one
        // instead of a failure or a blank policy.
        const auto list = AMPrivacyPolicyModel::listFromVariant(
            {QVariantMap{{"id", 3}, {"description", "说明"}, {"url", "https://x/y.html"}, {"updateTime", 1700000000000.0}},
             QString("not an object")});
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().nid, QStringLiteral("3"));
        QCOMPARE(list.first().description_am, QStringLiteral("说明"));
        // The time is a double of 13 digits and must be kept as text with all of them, not in
        // exponent form.
        QCOMPARE(list.first().updateTime, QStringLiteral("1700000000000"));
    }

    // Agreement pages under the environment's HTML base; the server's privacy address wins
    // until cleared, then the default is stored as it is at that moment.
    void agreementAddresses()
    {
        // Taken from the configuration at run time, so the test holds in whichever environment is
        // selected.
        const QString base = QNConfig::sharedQNConfig().serverHtmlAddress();
        QCOMPARE(AMConfig::service_url(), base + "license.html");
        QCOMPARE(AMConfig::register_url(), base + "register.html");
        // Removes any stored address first, so that the next line reads the default.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMSecretUrlKey));
        QCOMPARE(AMConfig::secret_url(), base + "secret.html");
        AMConfig::setSecret_url(QStringLiteral("https://rules.example/v7.html"));
        QCOMPARE(AMConfig::secret_url(), QStringLiteral("https://rules.example/v7.html"));
        // Clearing writes the default address under the key instead of removing the key, which is
        // why the stored value is checked directly and not just the getter.
        AMConfig::setSecret_url(std::nullopt);
        QCOMPARE(QNUserDefaults::strForKey(QString::fromLatin1(AMSecretUrlKey)), std::optional<QString>(base + "secret.html"));
        AMConfig::setSecret_url(QString());
        QCOMPARE(AMConfig::secret_url(), base + "secret.html");
    }

    void consentFlags()
    {
        QNUserDefaults::removeObjectForKey(AMPrivacyConsent::AgreeSecretKey);
        QNUserDefaults::removeObjectForKey(AMPrivacyConsent::PolicyAlertShowingKey);
        QVERIFY(!AMPrivacyConsent::isAgreeSecret());
        QVERIFY(!AMPrivacyConsent::privacyPolicyShowing());
        // The flags are written under literal key names and read through the class. This pins the
        // names on disk: a renamed key would make the app forget consent already given.
        QNUserDefaults::setBool(true, "app_agreement_secret_key");
        QNUserDefaults::setBool(true, "app_privacy_policyAlert_showing");
        QVERIFY(AMPrivacyConsent::isAgreeSecret());
        QVERIFY(AMPrivacyConsent::privacyPolicyShowing());
        QNUserDefaults::removeObjectForKey(AMPrivacyConsent::CacheSecretVersionKey);
        // With no version cached, the answer is the text "-1", not an empty one.
        QCOMPARE(AMPrivacyConsent::cachedSecretVersion(), QStringLiteral("-1"));
    }

    // The events' fields; extra fields go over the defaults (an extra eventtype replaces "tap").
    void analyticsEvents_data()
    {
        // A row carries the call to make and the complete event it must produce; the maps are
        // compared whole, so a surplus field fails as well as a missing one.
        QTest::addColumn<Emit>("fire");
        QTest::addColumn<QVariantMap>("expected");
        QTest::newRow("login page") << Emit([] { AMStatisticsPoint::loginWithEventtype("view", "pwdLogin"); })
                                    << QVariantMap{{"pagename", "LoginPage"}, {"elementid", "pwdLogin"},
                                                   {"eventtype", "view"}, {"sdkAppKey", 1}};
        // The extra map does two things here: it replaces the default eventtype "tap" with "view"
        // and adds the new field "carrier".
        QTest::newRow("one tap with extra eventtype") << Emit([] {
            AMStatisticsPoint::oneKeyLoginElementid("quick", "OneKey", {{"eventtype", "view"}, {"carrier", "cm"}});
        }) << QVariantMap{{"pagename", "OneKey"}, {"elementid", "quick"}, {"eventtype", "view"}, {"carrier", "cm"}};
        QTest::newRow("policy") << Emit([] { AMStatisticsPoint::policyElementid("refuse", "PrivacyPolicy"); })
                                << QVariantMap{{"pagename", "PrivacyPolicy"}, {"elementid", "refuse"}, {"eventtype", "tap"}};
    }
    void analyticsEvents()
    {
        QFETCH(Emit, fire);
        QFETCH(QVariantMap, expected);
        QList<QVariantMap> events;
        // The observer refers to the local list, so it is removed before the comparisons: a
        // failing QCOMPARE returns from the function, and a later event would then write to a list
        // that no longer exists.
        AMStatisticsPoint::setEventObserverForTesting([&](const QVariantMap &event) { events.append(event); });
        fire();
        AMStatisticsPoint::setEventObserverForTesting({});
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first(), expected);
    }

    // The registration event without consent is not recorded, but attribution still hears of it;
    // missing values are empty texts.
    void registerEventAndConsent()
    {
        auto recording = std::make_unique<platform::RecordingInstallAttribution>(QString());
        // Ownership moves to InstallAttribution on the next line, so a plain pointer is kept to
        // read the reports. It is valid only until the instance is replaced further down.
        auto *attribution = recording.get();
        platform::InstallAttribution::setInstance(std::move(recording));
        QList<QVariantMap> events;
        AMStatisticsPoint::setEventObserverForTesting([&](const QVariantMap &event) { events.append(event); });
        AMPrivacyConsent::setAgreeSecret(false);
        AMStatisticsPoint::setRegisterWithAccountID("10002", "Default");
        QVERIFY(events.isEmpty());
        QCOMPARE(attribution->reports().size(), 1);
        AMPrivacyConsent::setAgreeSecret(true);
        // Now with consent but without an account ID, so the event is recorded and shows how
        // missing values are filled in.
        AMStatisticsPoint::setRegisterWithAccountID(QString(), "Default");
        AMStatisticsPoint::setEventObserverForTesting({});
        platform::InstallAttribution::setInstance(nullptr);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().value("pagename").toString(), QStringLiteral("TaveloRegistView"));
        QCOMPARE(events.first().value("channel").toString(), QStringLiteral("AppStore"));
        // The type is checked because toString() gives an empty text for an absent value as well;
        // the field has to be there as a string.
        QVERIFY(events.first().value("accountId").typeId() == QMetaType::QString);
        QCOMPARE(events.first().value("accountId").toString(), QString());
        QCOMPARE(events.first().value("DeviceId").toString(), QString());
        QVERIFY(!events.first().value("sdkAppKey").toString().isEmpty());
    }

    // The countdown on a fixed clock, as the login page runs it (deadline 59 s from now): the
    // first tick comes before the call returns and reads 58, then 57, ... 0; the tick at the
    // deadline ends it, about 59 s after the start.
    void countdown()
    {
        const qint64 start = 1700000000000;
        // Time now moves only through advance(), and tickForTesting() stands in for the timer. No
        // event loop runs between the steps, so the ticks counted are exactly those made here.
        QNClock::setFixed(start);
        AMDeadtimeTimer timer;
        QList<std::optional<AMTimeLeft>> ticks;
        timer.runWithDeadtime(QDateTime::fromMSecsSinceEpoch(start + 59000),
                              [&](std::optional<AMTimeLeft> left) { ticks.append(left); });
        // The shown value is the number of whole seconds strictly below the time left: 59.000 s
        // reads 58 and 58.000 s reads 57.
        QCOMPARE(ticks.size(), 1);
        QCOMPARE(ticks.last(), std::optional<AMTimeLeft>(AMTimeLeft{0, 0, 58}));
        QVERIFY(timer.timerIsRuning());
        QNClock::advance(1000);
        timer.tickForTesting();
        QCOMPARE(ticks.last(), std::optional<AMTimeLeft>(AMTimeLeft{0, 0, 57}));
        // 58 s have passed in all and 1000 ms are left. That reads 0, but the countdown is still
        // running; zero on display is not yet the end.
        QNClock::advance(57000);
        timer.tickForTesting();
        QCOMPARE(ticks.last(), std::optional<AMTimeLeft>(AMTimeLeft{0, 0, 0}));
        QVERIFY(timer.timerIsRuning());
        // At the deadline itself the callback gets an empty optional, which is the signal for the
        // end, and the timer stops.
        QNClock::advance(1000);
        timer.tickForTesting();
        QVERIFY(!ticks.last().has_value());
        QVERIFY(!timer.timerIsRuning());
        const int count = ticks.size();
        timer.tickForTesting(); // ended: no more ticks
        QCOMPARE(ticks.size(), count);
    }

    // The same on the real clock and the real timer, with a deadline 2 s away: every tick the
    // user sees, and nothing else, in order (1, 0, then the end).
    void countdownOnTheRealClock()
    {
        QNClock::reset();
        AMDeadtimeTimer timer;
        QList<std::optional<AMTimeLeft>> ticks;
        timer.runWithDeadtime(QNClock::now().addSecs(2), [&](std::optional<AMTimeLeft> left) { ticks.append(left); });
        // Waiting in this macro runs the event loop, without which the timer could not fire.
        QTRY_VERIFY_WITH_TIMEOUT(!timer.timerIsRuning(), QNTestRunner::kPatienceMs);
        // Comparing the whole list catches a repeated or skipped second, which a check of the last
        // tick would miss.
        const QList<std::optional<AMTimeLeft>> expected{AMTimeLeft{0, 0, 1}, AMTimeLeft{0, 0, 0}, std::nullopt};
        QCOMPARE(ticks, expected);
    }

    void countdownHoursAndMinutes()
    {
        QNClock::setFixed(1700000000000);
        AMDeadtimeTimer timer;
        std::optional<AMTimeLeft> left;
        // 2 h 5 min 7.9 s away. The part of a second left over is dropped, so the first tick reads
        // 2, 5, 7; with an exact 7 s it would read 6.
        timer.runWithDeadtime(QNClock::now().addSecs(2 * 3600 + 5 * 60 + 7).addMSecs(900),
                              [&](std::optional<AMTimeLeft> value) { left = value; });
        QCOMPARE(left, std::optional<AMTimeLeft>(AMTimeLeft{2, 5, 7}));
        // Stopping by hand ends the run before its deadline.
        timer.stop();
        QVERIFY(!timer.timerIsRuning());
    }

    // A deadline already passed ends at the first tick; a new run replaces the running one.
    void countdownRestartAndPast()
    {
        QNClock::setFixed(1700000000000);
        AMDeadtimeTimer timer;
        int oldTicks = 0;
        std::optional<AMTimeLeft> fresh;
        int freshTicks = 0;
        // Ticks once before the call returns and must then stay silent, because the next call
        // replaces it on the same timer. Its counter therefore remains 1 to the end.
        timer.runWithDeadtime(QNClock::now().addSecs(30), [&](auto) { ++oldTicks; });
        timer.runWithDeadtime(QNClock::now().addSecs(10), [&](std::optional<AMTimeLeft> value) {
            ++freshTicks;
            fresh = value;
        });
        QCOMPARE(oldTicks, 1);
        QNClock::advance(1000);
        timer.tickForTesting();
        QCOMPARE(oldTicks, 1);
        QCOMPARE(freshTicks, 2);
        QCOMPARE(fresh->second, qint64(8)); // 10 s away: 9 at once, 8 a second later

        bool ended = false;
        // The end is reported before the call returns, so the flag can be checked with no tick or
        // event loop in between. This run also replaces the 10 s one still going.
        timer.runWithDeadtime(QNClock::now().addSecs(-1), [&](std::optional<AMTimeLeft> value) { ended = !value; });
        QVERIFY(ended);
        QVERIFY(!timer.timerIsRuning());
    }

    // The real timer ticks on the event loop (driven by the clock, not by waiting for seconds).
    void countdownTicksOnTheEventLoop()
    {
        QNClock::setFixed(1700000000000);
        AMDeadtimeTimer timer;
        // Starts out holding a value, so an empty one at the end can only have come from the
        // callback.
        std::optional<AMTimeLeft> last = AMTimeLeft{};
        int ticks = 0;
        timer.runWithDeadtime(QNClock::now().addSecs(5), [&](std::optional<AMTimeLeft> value) {
            ++ticks;
            last = value;
        });
        // Jumps the fixed clock to the deadline. The first tick has already come from the call
        // itself; the second has to come from the real timer, which then finds no time left and
        // ends the run.
        QNClock::advance(5000);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, QNTestRunner::kPatienceMs);
        QVERIFY(!last.has_value());
        QVERIFY(!timer.timerIsRuning());
    }
};

// The generated moc source is included after this line because the Q_OBJECT class is defined in a
// .cpp file and has no header for moc to work from.
QN_TEST_GUILESS_MAIN(tst_AMAccountModels)
#include "tst_AMAccountModels.moc"
