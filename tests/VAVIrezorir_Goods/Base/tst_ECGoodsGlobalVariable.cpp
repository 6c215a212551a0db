// The goods rights read from the stored permission codes on every read: a grant, two
// restrictions and the statistics codes as substring tests, nothing stored, and the guide's id.

#include "QNTestMain.h"
#include "ECGlobalVariable.h"
#include "ECGoodsGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

// Each test writes a permission string or user record into the defaults store, then reads the
// rights object and compares the answers. Additive rights turn true when their code is present,
// while the filter and share rights are true until a code takes them away. The rights object is
// shared by the whole process, so init() has to empty both stored keys and put the scene type back
// to 0 before each test, or one test's state would decide the next one's result.
class tst_ECGoodsGlobalVariable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A failed QVERIFY in here leaves only this helper: the test is marked as failed, but the
    // calling function still runs on.
    static void storeCodes(const QString &codes)
    {
        QVERIFY(QNUserDefaults::setEncryptStr(codes, QString::fromLatin1(AMJurisdictionKeys)));
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The redirect comes before the removals, so that they act on the temporary file.
        QNUserDefaults::setStandardPathForTesting(m_dir.filePath(QStringLiteral("defaults.ini")));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMUserInfoModelKey));
        // The scene type is held by a shared object, so removing the keys does not reset it;
        // guideWidOnlyForAGuide() leaves it at 2.
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(0);
    }

    void rightsFromTheCodes_data()
    {
        QTest::addColumn<QString>("codes"); // null: nothing stored
        QTest::addColumn<bool>("addNew");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<bool>("share");
        QTest::addColumn<bool>("guiderStatistics");
        QTest::addColumn<bool>("storeStatistics");
        // Without codes the filter and share rights are granted, as their codes restrict.
        QTest::newRow("nothing stored") << QString() << false << true << true << false << false;
        QTest::newRow("add and share codes")
            << "zoDud#work.goods#new;zoDud#work.goods#share" << true << true << false << false << false;
        // Splitting at the semicolon would give no entry equal to the filter code, yet the right
        // is lost because the text occurs between x and Y.
        QTest::newRow("filter code inside a longer code: not held")
            << "a;xzoDud#work.goods#fillterY" << false << true << true << false << false;
        QTest::newRow("statistics codes")
            << "zoDud#work.guiderstatistics#all;zoDud#work.statistics#all" << false << true << true << true << true;
        QTest::newRow("case counts") << "ZODUD#WORK.GOODS#NEW" << false << true << true << false << false;
    }
    void rightsFromTheCodes()
    {
        QFETCH(QString, codes);
        QFETCH(bool, addNew);
        QFETCH(bool, filter);
        QFETCH(bool, share);
        QFETCH(bool, guiderStatistics);
        QFETCH(bool, storeStatistics);
        // A null string leaves the key absent, which is a different case from storing an empty
        // one.
        if (!codes.isNull())
            storeCodes(codes);
        const auto &rights = ECGoodsGlobalVariable::sharedECGoodsGlobalVariable();
        QCOMPARE(rights.hasAddNewGoods(), addNew);
        QCOMPARE(rights.hasGoodsFilleter(), filter);
        QCOMPARE(rights.hasGoodsShare(), share);
        QCOMPARE(rights.isGuiderStatistics(), guiderStatistics);
        QCOMPARE(rights.isStoreStatistics(), storeStatistics);
    }

    // Nothing is cached: a change of the stored codes counts at the next read.
    void aChangeCountsAtTheNextRead()
    {
        // This reference is taken before anything is stored and kept through both changes, so the
        // later answers cannot come from a fresh object.
        const auto &rights = ECGoodsGlobalVariable::sharedECGoodsGlobalVariable();
        QVERIFY(!rights.hasAddNewGoods());
        storeCodes(QStringLiteral("zoDud#work.goods#new"));
        QVERIFY(rights.hasAddNewGoods());
        storeCodes(QStringLiteral("zoDud#work.goods#share"));
        QVERIFY(!rights.hasAddNewGoods());
    }

    // The guide's id only while the user acts as a guide (scene 2 and the guide code).
    void guideWidOnlyForAGuide()
    {
        // The id is stored from the start, so an empty answer below comes from the scene or the
        // codes and not from a lacking record.
        QVERIFY(QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("9001")}},
                                        QString::fromLatin1(AMUserInfoModelKey)));
        storeCodes(QStringLiteral("zoDud#work.guider#all"));
        const auto &rights = ECGoodsGlobalVariable::sharedECGoodsGlobalVariable();
        QCOMPARE(rights.guideWid(), QString());
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(2);
        QCOMPARE(rights.guideWid(), QStringLiteral("9001"));
        // Storing replaces the whole string: the guide code is gone while the scene is still 2,
        // which shows that both conditions are needed.
        storeCodes(QStringLiteral("zoDud#work.goods#new"));
        QCOMPARE(rights.guideWid(), QString());
    }
};

QN_TEST_MAIN(tst_ECGoodsGlobalVariable)
#include "tst_ECGoodsGlobalVariable.moc"
