// The customer permission answers by list type over the stored permission list (a substring
// test that only gates the interface), and the customer globals: the guide's wid and the two
// statistics rights.

#include "QNTestMain.h"
#include "ECCustomerGlobalVariable.h"
#include "ECCustomerPermissionsViewModel.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
using CustomerQuestion = bool (ECCustomerPermissionsViewModel::*)() const;

// The codes are joined with semicolons. The code for new tags is left out on purpose of the row
// "may not create tags" below, so adding it here would turn that row around.
const QString kCpGuideRights = QStringLiteral(
    "App#work;zoDud#work.guider#all;zoDud#work.mycustomer;zoDud#work.mycustomer#tagging;zoDud#work.sendticket#all;"
    "zoDud#work.mycustomer#sendMessage");
// The store's codes sit under customermanage, where the guide's sit under mycustomer or
// sendticket; list type 2 asks for these.
const QString kCpStoreRights = QStringLiteral(
    "App#work;zoDud#work.customermanage;zoDud#work.customermanage#all;zoDud#work.customermanage#tagging;"
    "zoDud#work.customermanage#sendCoupons;zoDud#work.customermanage#sendMessage;zoDud#work.customermanage#newTags");
// Holds both codes of each of the five questions in the table below, so a refusal under this list
// cannot come from a missing one of those ten.
const QString kCpEveryRight = QStringLiteral(
    "zoDud#work.mycustomer#tagging;zoDud#work.sendticket#all;zoDud#work.mycustomer#sendMessage;"
    "zoDud#work.mycustomer#modifyIntegral;zoDud#work.mycustomer#newTags;zoDud#work.customermanage#tagging;"
    "zoDud#work.customermanage#sendCoupons;zoDud#work.customermanage#sendMessage;"
    "zoDud#work.customermanage#modifyIntegral;zoDud#work.customermanage#newTags");

// A null string removes the key, while an empty but non-null one would be stored as an empty list.
// The rows passing QString() therefore test the case where nothing is stored.
void cpStoreRights(const QString &rights)
{
    if (rights.isNull())
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    else
        QNUserDefaults::setEncryptStr(rights, QString::fromLatin1(AMJurisdictionKeys));
}
} // namespace

// QTest keeps its column values in QVariant, so the pointer to a member function needs a metatype
// before addColumn and QFETCH can carry it. The macro has to stand at global scope.
Q_DECLARE_METATYPE(CustomerQuestion)

class tst_ECCustomerPermissions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway; // the signed-in session whose defaults hold the list

private slots:
    void initTestCase()
    {
        // The session supplies the user defaults that the tests write to. The gateway is stopped
        // right away, as nothing here sends a request, but the object is kept for as long as the
        // tests run.
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        m_gateway->stop();
    }

    // All three keys are removed before each data row, so a row that leaves one of them out really
    // runs without it and not with the value of the row before.
    void init()
    {
        cpStoreRights(QString());
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECStoreSceneTypeKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMUserInfoModelKey));
    }

    // Permissions by list type: each question tests its list type's code.
    void permissionsByListType_data()
    {
        QTest::addColumn<qint64>("listType");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<CustomerQuestion>("question");
        QTest::addColumn<bool>("granted");
        using P = ECCustomerPermissionsViewModel;
        // own is the code that list types 0 and 1 ask for, store the one for type 2. A new
        // question added here gets all eight of its rows from the loop below.
        const struct
        {
            const char *name;
            CustomerQuestion question;
            const char *own;
            const char *store;
        } questions[] = {
            {"tagging", &P::isTaggingPermission, "zoDud#work.mycustomer#tagging", "zoDud#work.customermanage#tagging"},
            {"send coupons", &P::isSendCouponsPermission, "zoDud#work.sendticket#all", "zoDud#work.customermanage#sendCoupons"},
            {"send message", &P::isSendMessagePermission, "zoDud#work.mycustomer#sendMessage", "zoDud#work.customermanage#sendMessage"},
            {"modify points", &P::isModifyIntegralPermission, "zoDud#work.mycustomer#modifyIntegral",
             "zoDud#work.customermanage#modifyIntegral"},
            {"new tags", &P::isNewTagsPermission, "zoDud#work.mycustomer#newTags", "zoDud#work.customermanage#newTags"},
        };
        for (const auto &q : questions) {
            // Each type is tried with its own code and with only the other side's. The second row
            // shows that a store code does not open a guide's list.
            for (qint64 type : {0, 1}) {
                QTest::addRow("%s, type %lld, own code held", q.name, type) << type << QString::fromLatin1(q.own) << q.question << true;
                QTest::addRow("%s, type %lld, only the store's code", q.name, type)
                    << type << QString::fromLatin1(q.store) << q.question << false;
            }
            QTest::addRow("%s, type 2, store code held", q.name) << qint64(2) << QString::fromLatin1(q.store) << q.question << true;
            QTest::addRow("%s, type 2, only the guide's code", q.name) << qint64(2) << QString::fromLatin1(q.own) << q.question << false;
            // Type 3 has no code in any of the five questions, so the answer is no even when every
            // listed code is held.
            QTest::addRow("%s, type 3, everything held", q.name) << qint64(3) << kCpEveryRight << q.question << false;
            QTest::addRow("%s, no stored list", q.name) << qint64(1) << QString() << q.question << false;
        }
        // These two rights have no row that grants them: they are refused for types 0, 1 and 2
        // under the fullest list.
        for (qint64 type : {0, 1, 2}) {
            QTest::addRow("recharge, type %lld", type) << type << kCpEveryRight << CustomerQuestion(&P::isRechargePermission) << false;
            QTest::addRow("consumption, type %lld", type) << type << kCpEveryRight << CustomerQuestion(&P::isConsumptionPermission) << false;
        }
        QTest::newRow("the sandbox guide may tag") << qint64(1) << kCpGuideRights << CustomerQuestion(&P::isTaggingPermission) << true;
        QTest::newRow("the sandbox guide may send coupons")
            << qint64(1) << kCpGuideRights << CustomerQuestion(&P::isSendCouponsPermission) << true;
        QTest::newRow("the sandbox guide may not create tags")
            << qint64(1) << kCpGuideRights << CustomerQuestion(&P::isNewTagsPermission) << false;
        QTest::newRow("the sandbox store sends coupons by its own code")
            << qint64(2) << kCpStoreRights << CustomerQuestion(&P::isSendCouponsPermission) << true;
        // The stored entry begins with the asked code and goes on with "All". The answer is no, so
        // finding the code's text somewhere in the list is not enough: the entry has to end there.
        QTest::newRow("a code that is a prefix of a stored one is not held")
            << qint64(2) << QStringLiteral("zoDud#work.customermanage#taggingAll") << CustomerQuestion(&P::isTaggingPermission) << false;
    }
    void permissionsByListType()
    {
        QFETCH(qint64, listType);
        QFETCH(QString, rights);
        QFETCH(CustomerQuestion, question);
        QFETCH(bool, granted);
        // The list is stored before the question is put, since the answer is worked out from the
        // defaults at that moment.
        cpStoreRights(rights);
        const auto permissions = ECCustomerPermissionsViewModel::initWithCustomerListType(listType);
        // The brackets around permissions.*question are needed, because a call binds tighter than
        // the .* operator.
        QCOMPARE((permissions.*question)(), granted);
    }

    void isContainsStringAndIsPermission()
    {
        cpStoreRights(kCpGuideRights);
        // Every string contains the empty one, so a plain search would say yes; null and empty are
        // both refused.
        QVERIFY(!ECCustomerPermissionsViewModel::isContainsString(QString()));
        QVERIFY(!ECCustomerPermissionsViewModel::isContainsString(QStringLiteral("")));
        QVERIFY(ECCustomerPermissionsViewModel::isContainsString(QStringLiteral("zoDud#work.guider#all")));
        // "zoDud#work.guider" occurs in the stored list only as the start of a longer code, so it
        // is not held.
        QVERIFY(!ECCustomerPermissionsViewModel::isContainsString(QStringLiteral("zoDud#work.guider")));
        // isPermission() takes a table from list type key to code and picks the entry for the
        // object's own type. For type 1 that is the default key, so the merchant store entry alone
        // gives no although its code is held.
        const ECCustomerPermissionsViewModel guide(1);
        // A table without the list type's key tests nothing.
        QVERIFY(!guide.isPermission({{QString::fromLatin1(ECCustomerPermissionsViewModel::ListTypeMerchantStoreKey),
                                      QStringLiteral("zoDud#work.guider#all")}}));
        QVERIFY(guide.isPermission({{QString::fromLatin1(ECCustomerPermissionsViewModel::ListTypeDefaultKey),
                                     QStringLiteral("zoDud#work.guider#all")}}));
        // Read anew on every question.
        cpStoreRights(QStringLiteral("App#work"));
        // The same object answers differently once the stored list has changed, so nothing is
        // cached when it is made.
        QVERIFY(!guide.isTaggingPermission());
    }

    void globals_data()
    {
        QTest::addColumn<QString>("sceneType");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QVariantMap>("user");
        QTest::addColumn<QString>("guideWid");
        QTest::addColumn<bool>("guiderStatistics");
        QTest::addColumn<bool>("storeStatistics");
        const QVariantMap user{{"wid", "10006"}, {"nickName", "导购小王"}};
        // The wid is given only when three things meet: scene type "2", the guider right and a
        // stored user. The rows below take one of them away at a time, or store the wid as a
        // number, which still has to come out as "10006".
        QTest::newRow("a guide") << "2" << QStringLiteral("zoDud#work.guider#all;zoDud#work.guiderstatistics#all") << user << "10006"
                                 << true << false;
        QTest::newRow("a guide whose wid is a number") << "2" << QStringLiteral("zoDud#work.guider#all")
                                                       << QVariantMap{{"wid", qint64(10006)}} << "10006" << false << false;
        // The store statistics right counts here although the wid stays empty, so the two answers
        // do not depend on each other.
        QTest::newRow("guide right on the merchant scene") << "1" << QStringLiteral("zoDud#work.guider#all;zoDud#work.statistics#all")
                                                           << user << "" << false << true;
        QTest::newRow("guide scene without the right") << "2" << QStringLiteral("App#work") << user << "" << false << false;
        QTest::newRow("a guide without a stored user") << "2" << QStringLiteral("zoDud#work.guider#all") << QVariantMap() << ""
                                                       << false << false;
        QTest::newRow("nothing stored") << "" << QString() << QVariantMap() << "" << false << false;
    }
    void globals()
    {
        QFETCH(QString, sceneType);
        QFETCH(QString, rights);
        QFETCH(QVariantMap, user);
        QFETCH(QString, guideWid);
        QFETCH(bool, guiderStatistics);
        QFETCH(bool, storeStatistics);
        // Empty values are not written at all, so these rows test a missing key and not an empty
        // entry.
        if (!sceneType.isEmpty())
            QNUserDefaults::setStr(sceneType, QString::fromLatin1(ECStoreSceneTypeKey));
        cpStoreRights(rights);
        if (!user.isEmpty())
            QNUserDefaults::setDict(user, QString::fromLatin1(AMUserInfoModelKey));
        // The one shared object serves all rows, and each row expects other values from it, so it
        // must read the defaults anew instead of keeping its first answer.
        const ECCustomerGlobalVariable &globals = ECCustomerGlobalVariable::sharedECCustomerGlobalVariable();
        QCOMPARE(globals.guideWid(), guideWid);
        // QCOMPARE treats a null and an empty QString as equal, so the rule that the wid is at
        // least an empty string needs its own check.
        QVERIFY(!globals.guideWid().isNull());
        QCOMPARE(globals.isGuiderStatistics(), guiderStatistics);
        QCOMPARE(globals.isStoreStatistics(), storeStatistics);
        // Compares addresses: a second call has to return the same object, not an equal one.
        QCOMPARE(&ECCustomerGlobalVariable::sharedECCustomerGlobalVariable(), &globals);
    }
};

QN_TEST_MAIN(tst_ECCustomerPermissions)
#include "tst_ECCustomerPermissions.moc"
