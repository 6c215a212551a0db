// The data module's values read fresh from the stored account: the two statistics rights as
// substrings of the permission string, the guide's id only while acting as a guide, and the
// common parameters a statistics page sends.

#include "QNTestMain.h"
#include "ECBaseStatisticsController.h"
#include "ECDataGlobalVariable.h"
#include "ECTestData.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"

#include <QTemporaryDir>
#include <QTest>

// Runs against one sandbox gateway that lives for the whole class. The account cases first write
// the stored account, either the permission string alone or a whole user through
// ECTestData::actAs, and then read it back through the shared ECDataGlobalVariable. The page cases
// build their own ECBaseStatisticsController, so no selection carries over between rows.
class tst_ECDataGlobalVariable : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir so that it is destroyed first, while the directory it was started with
    // still exists.
    std::unique_ptr<SandboxGateway> m_gateway;

private slots:
    void initTestCase()
    {
        m_gateway = ECTestData::startGateway(m_dir);
        QVERIFY(m_gateway);
    }

    void rights_data()
    {
        QTest::addColumn<QString>("permissions");
        QTest::addColumn<bool>("store");
        QTest::addColumn<bool>("guide");
        QTest::newRow("none") << QString() << false << false;
        QTest::newRow("store") << "App#work;zoDud#work.statistics#all" << true << false;
        // Not a store right as well: "work.guiderstatistics" does not contain "work.statistics".
        // The right comes first here and last in the row above, so its place in the list must not
        // matter.
        QTest::newRow("guide") << "zoDud#work.guiderstatistics#all;App#work" << false << true;
        QTest::newRow("both") << "zoDud#work.statistics#all;zoDud#work.guiderstatistics#all" << true << true;
        // Whole codes: a longer code that contains the right is another code.
        QTest::newRow("inside a longer code") << "xzoDud#work.statistics#allx" << false << false;
        QTest::newRow("other statistics code") << "zoDud#work.statistics#part" << false << false;
    }
    void rights()
    {
        QFETCH(QString, permissions);
        QFETCH(bool, store);
        QFETCH(bool, guide);
        QNUserDefaults::setEncryptStr(permissions, QString::fromLatin1(AMJurisdictionKeys));
        // The same instance serves each row, so a right remembered from an earlier row would fail
        // here.
        auto &values = ECDataGlobalVariable::sharedECDataGlobalVariable();
        QCOMPARE(values.isStoreStatistics(), store);
        QCOMPARE(values.isGuiderStatistics(), guide);
    }

    void guideWidAndCommonParameters_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<qint64>("bizType");
        QTest::addColumn<QString>("guideWid");
        QTest::newRow("guide") << int(ECTestData::User::Guide) << qint64(1) << "10006";
        // The id follows the account, not the bizType: a guide still sends it with 0.
        QTest::newRow("guide, store data") << int(ECTestData::User::GuideOnly) << qint64(0) << "10006";
        QTest::newRow("manager on the store scene") << int(ECTestData::User::Manager) << qint64(0) << "";
        QTest::newRow("manager, date range") << int(ECTestData::User::DateRangeManager) << qint64(-1) << "";
    }
    void guideWidAndCommonParameters()
    {
        QFETCH(int, user);
        QFETCH(qint64, bizType);
        QFETCH(QString, guideWid);
        ECTestData::actAs(ECTestData::User(user));
        QCOMPARE(ECDataGlobalVariable::sharedECDataGlobalVariable().guideWid(), guideWid);
        ECBaseStatisticsController page;
        page.setBizType(bizType);
        // The whole map is compared, so an extra key fails, and for a manager guideWid must be
        // present but empty.
        const QVariantMap expected{{"bizType", bizType}, {"guideWid", guideWid}};
        QCOMPARE(page.filtrateParam(), expected);
        // QVariant compares numbers by value, so an int 1 would pass the comparison above; the
        // type needs its own check.
        QCOMPARE(page.filtrateParam().value("bizType").typeId(), QMetaType::LongLong);
    }

    void readsAfreshAfterAChange()
    {
        ECTestData::actAs(ECTestData::User::Guide);
        auto &values = ECDataGlobalVariable::sharedECDataGlobalVariable();
        QVERIFY(values.isStoreStatistics());
        ECTestData::actAs(ECTestData::User::GuideOnly);
        // Read through the reference taken before the switch of user, so callers may keep it.
        QVERIFY(!values.isStoreStatistics());
        QVERIFY(values.isGuiderStatistics());
        ECTestData::actAs(ECTestData::User::NoStatistics);
        QCOMPARE(values.guideWid(), QString());
    }

    void freshPageHoldsNoSelection()
    {
        ECBaseStatisticsController page;
        QVERIFY(page.selectFiltrateTypes().isEmpty());
        QCOMPARE(page.bizType(), qint64(0));
        QVERIFY(!page.pageController());
    }
};

// Q_OBJECT in a .cpp file needs its .moc included after the class.
QN_TEST_MAIN(tst_ECDataGlobalVariable)
#include "tst_ECDataGlobalVariable.moc"
