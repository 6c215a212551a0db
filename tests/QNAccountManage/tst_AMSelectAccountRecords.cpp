// The user record's fields the account pages read (private merchant, country code, contact
// fields), its zone-and-masked-phone text, single-field edits that must never put a secret into
// user defaults, and the stored zone.

#include "QNTestMain.h"
#include "AMUserInfoModel.h"
#include "AMZoneInfoModel.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QTemporaryDir>
#include <QTest>

class tst_AMSelectAccountRecords : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static void storeRecord(const QVariantMap &record)
    {
        QNUserDefaults::setDict(record, QString::fromLatin1(AMUserInfoModelKey));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
    }

    void init()
    {
        AMUserInfoModel::removeUserInfo();
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMAreaDictKey));
    }

    void recordFields()
    {
        storeRecord({{"wid", 900000000001.0}, {"nickName", "小王"}, {"headImg", "https://img/x.png"}, {"weixin", "wx"},
                     {"qq", 12345}, {"mail", "a@b.c"}, {"isMerchantPrivate", "1"}, {"countryCode", "0852"},
                     {"expiresIn", "7200"}, {"isSetPassword", false}});
        const auto user = AMUserInfoModel::userInfo();
        QVERIFY(user);
        QCOMPARE(user->wid, QStringLiteral("900000000001"));
        QCOMPARE(user->nickName, QStringLiteral("小王"));
        QCOMPARE(user->qq, QStringLiteral("12345"));
        QVERIFY(user->isMerchantPrivate);
        QCOMPARE(user->countryCode, QStringLiteral("0852"));
        QCOMPARE(user->expiresIn, std::optional<double>(7200));
        QVERIFY(!user->timestamp.has_value());
    }

    void countryCodePhone_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mainland 11 digits") << "13812345678" << "0086" << "+86  138****5678";
        QTest::newRow("mainland 7 digits") << "1381234" << "0086" << "+86  138****";
        QTest::newRow("other code 8 digits") << "91234567" << "0852" << "+86  9123****";
        QTest::newRow("4 digits unmasked") << "1234" << "0086" << "+86  1234";
        QTest::newRow("no phone") << "" << "0086" << "";
    }

    void countryCodePhone()
    {
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        storeRecord({{"wid", "1"}, {"phone", phone}, {"countryCode", code}});
        AMUserInfoModel user = *AMUserInfoModel::userInfo();
        QCOMPARE(user.countryCodePhone(), expected);
    }

    void countryCodePhoneIsKeptPerInstance()
    {
        storeRecord({{"wid", "1"}});
        AMUserInfoModel user = *AMUserInfoModel::userInfo();
        QVERIFY(user.countryCodePhone().isEmpty());
        AMZoneInfoModel zone;
        zone.zone = QStringLiteral("0852");
        zone.zoneName = QStringLiteral("中国香港");
        zone.displayName = QStringLiteral("+852");
        AMZoneInfoModel::saveZoneInfoModel(zone);
        storeRecord({{"wid", "1"}, {"phone", "13812345678"}, {"countryCode", "0086"}});
        // Nothing was kept while there was no phone; the chosen zone's name is shown.
        QCOMPARE(user.countryCodePhone(), QStringLiteral("+852  138****5678"));
        storeRecord({{"wid", "1"}, {"phone", "13900000000"}, {"countryCode", "0086"}});
        QCOMPARE(user.countryCodePhone(), QStringLiteral("+852  138****5678"));
    }

    void saveUserInfoObject_data()
    {
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantMap>("expected");
        const QVariantMap record{{"wid", "1"}, {"nickName", "旧"}};
        QTest::newRow("sets a field") << true << QVariant("新") << "nickName"
                                      << QVariantMap{{"wid", "1"}, {"nickName", "新"}};
        QTest::newRow("no object") << true << QVariant() << "nickName" << record;
        QTest::newRow("empty key") << true << QVariant("x") << "" << record;
        QTest::newRow("nothing stored") << false << QVariant("https://img/h.png") << "headImg"
                                        << QVariantMap{{"headImg", "https://img/h.png"}};
        // A secret written through the plain record would land in user defaults.
        QTest::newRow("secret refused") << true << QVariant("tok") << "token" << record;
    }

    void saveUserInfoObject()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QVariant, object);
        QFETCH(QString, key);
        QFETCH(QVariantMap, expected);
        if (hasRecord)
            storeRecord({{"wid", "1"}, {"nickName", "旧"}});
        AMUserInfoModel::saveUserInfoObject(object, key);
        QCOMPARE(QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap()), expected);
    }

    void zoneWithEmptyCodeReadsMainland()
    {
        QNUserDefaults::setDict({{"zone", ""}, {"zoneName", "某地"}, {"displayName", "+1"}},
                                QString::fromLatin1(AMAreaDictKey));
        const AMZoneInfoModel zone = AMZoneInfoModel::zoneInfo();
        QCOMPARE(zone.zone, QStringLiteral("0086"));
        QCOMPARE(zone.zoneName, QStringLiteral("某地"));
        QCOMPARE(zone.displayName, QStringLiteral("+1"));
    }
};

QN_TEST_MAIN(tst_AMSelectAccountRecords)
#include "tst_AMSelectAccountRecords.moc"
