// The account module's mediator target as other modules reach it.

#include "QNTestMain.h"
#include "AMAppDelegate.h"
#include "AMChooseSoulutionVC.h"
#include "AMChooseSoulutionViewModel.h"
#include "QNJumpVCViewModel.h"
#include "AMOneKeyLoginVC.h"
#include "AMSelAccountModel.h"
#include "AMSelectAccountVC.h"
#include "AMUserInfoModel.h"
#include "CTMediator_QNAccountManage.h"
#include "QNAccountManageModule.h"
#include "QNAccountManageRoutes.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Stands in for pages of other issues, registered under their class names.
class StandInPage : public QWidget
{
    Q_OBJECT
public:
    // Takes the place of pages that are not registered. The push test recognises it by its
    // meta-object's class name.
    Q_INVOKABLE explicit StandInPage(QWidget *parent = nullptr) : QWidget(parent) {}
};

// A main-scene module target answering its own business-settings rows.
class Target_SettingsLine : public QObject
{
    Q_OBJECT
public:
    // The target and its action are found by name: the library name "SettingsLine" leads to
    // Target_SettingsLine, and BusinessSetEnters to Action_BusinessSetEnters. Both have to be
    // invokable for that.
    Q_INVOKABLE Target_SettingsLine() = default;
    Q_INVOKABLE QVariant Action_BusinessSetEnters(const QVariantMap &)
    {
        return QVariantList{QVariantMap{{"title", "打印设置"}, {"vcName", "PrintVC"}}};
    }
};

// Keeps the order of the rows, which businessSetEnters compares too. An invalid answer gives an
// empty list, and a row without a title gives an empty text.
QStringList titlesOf(const QVariant &answer)
{
    QStringList titles;
    for (const QVariant &row : answer.toList())
        titles.append(row.toMap().value(QStringLiteral("title")).toString());
    return titles;
}
} // namespace

class tst_Target_AMAccountManage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SandboxGateway> m_gateway;

private Q_SLOTS:
    void initTestCase()
    {
        m_gateway = QNTestSession::start(m_dir);
        QVERIFY(m_gateway);
        // Makes the target and the module's pages known by name. The tests below reach them
        // through the mediator or the class registry, so this has to come first.
        QNAccountManageModule::registerModule();
    }

    void entryTypeChoosesTheMode_data()
    {
        QTest::addColumn<bool>("login");
        QTest::newRow("login") << true;
        QTest::newRow("registration") << false;
    }
    void entryTypeChoosesTheMode()
    {
        QFETCH(bool, login);
        // Both entries answer with a navigation controller around the same page class. The mode in
        // isLogin() is what tells them apart.
        const QVariant answer = login ? CTMediator_QNAccountManage::accountManageToLoginController({})
                                      : CTMediator_QNAccountManage::accountManageToRegistController({});
        // The variant carries a plain pointer that nobody else here deletes, so the test takes it
        // over.
        std::unique_ptr<QObject> owned(qvariant_cast<QObject *>(answer));
        auto *navigation = qobject_cast<QNNavigationViewController *>(owned.get());
        QVERIFY(navigation);
        auto *entry = qobject_cast<AMOneKeyLoginVC *>(navigation->topViewController());
        QVERIFY(entry);
        QCOMPARE(entry->isLogin(), login);
    }

    void appDelegateIsANewObjectEachTime()
    {
        // Both objects are kept alive until the comparison. If the first were deleted earlier, the
        // second could get the same address and look like the same object.
        std::unique_ptr<QObject> first(qvariant_cast<QObject *>(CTMediator_QNAccountManage::getAMAppDelegate()));
        std::unique_ptr<QObject> second(qvariant_cast<QObject *>(CTMediator_QNAccountManage::getAMAppDelegate()));
        QVERIFY(qobject_cast<AMAppDelegate *>(first.get()));
        QVERIFY(qobject_cast<AMAppDelegate *>(second.get()));
        QVERIFY(first != second);
    }

    void pushActionsPushTheNamedPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("vcName");
        QTest::newRow("phone") << "PushToUpdatePhoneNumber" << "AMCheckUserPhoneNumberVC";
        QTest::newRow("password") << "PushToModifyPwdViewController" << "AMVerificationCodeVC";
        QTest::newRow("about") << "PushToAboutViewController" << "AMAboutTaveloVC";
        QTest::newRow("my account") << "PushToAMUserAccountController" << "AMUserInfoVC";
        QTest::newRow("store list") << "PushToSelAccountViewController" << "AMSelectAccountVC";
    }
    void pushActionsPushTheNamedPage()
    {
        QFETCH(QString, action);
        QFETCH(QString, vcName);
        auto &registry = QNClassRegistry::instance();
        const bool standIn = !registry.contains(vcName);
        if (standIn)
            registry.registerClass(vcName, &StandInPage::staticMetaObject, [] { return new StandInPage; });
        auto *root = new QWidget;
        QNNavigationViewController navigation(root);
        // The page is pushed on the stack that the given superController belongs to, so root has
        // to sit in a navigation controller before the call.
        CTMediator::sharedInstance()->performTarget(QStringLiteral("AMAccountManage"), action,
                                                    {{"superController", QVariant::fromValue<QObject *>(root)}}, false);
        QWidget *top = navigation.topViewController();
        QVERIFY(top != root);
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()),
                 standIn ? QStringLiteral("StandInPage") : vcName);
        // Only what this row added is taken out again, so the registry is left as the module
        // filled it.
        if (standIn)
            registry.unregisterClass(vcName);
    }

    // The creation wizard's pages are reachable by class name; the solution choice, which no
    // page opens, takes its industry from the route's parameters.
    void wizardPagesByName_data()
    {
        QTest::addColumn<QString>("vcName");
        QTest::newRow("industry") << "AMChooseIndustryVC";
        QTest::newRow("apps") << "AMChooseAppVC";
        QTest::newRow("solution") << "AMChooseSoulutionVC";
        QTest::newRow("created") << "AMSoulutionCreateSuccessViewController";
    }
    void wizardPagesByName()
    {
        QFETCH(QString, vcName);
        // Every row passes the industry, though the check below reads it from the solution page
        // alone. The page comes back without an owner and is deleted with the unique_ptr.
        std::unique_ptr<QWidget> page(QNJumpVCViewModel::needJumpToVCName(vcName, {{"industryId", "17"}}));
        QVERIFY(page);
        QCOMPARE(QString::fromLatin1(page->metaObject()->className()), vcName);
        // The cast gives null for the other three pages, so the industry is compared in the
        // "solution" row only.
        if (auto *solution = qobject_cast<AMChooseSoulutionVC *>(page.get()))
            QCOMPARE(solution->viewModel()->industryId, QStringLiteral("17"));
    }

    void businessSetEnters_data()
    {
        QTest::addColumn<bool>("token");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QVariant>("bosId"); // null: never stored
        QTest::addColumn<QString>("library");
        QTest::addColumn<QVariant>("serviceVal"); // null: no service record
        QTest::addColumn<QStringList>("titles");
        // The push right alone does not bring "消息设置": this row has "work.push" but no stored
        // token. The next row has both and gets the entry.
        QTest::newRow("nothing") << false << "work.push" << QVariant() << "" << QVariant()
                                 << QStringList{"设备管理"};
        QTest::newRow("push right") << true << "App#work;work.push" << QVariant() << "" << QVariant()
                                    << QStringList{"消息设置", "设备管理"};
        // A stored bosId brings "消息设置" even when it is empty and there is no token. QVariant("")
        // is not null, so the test stores it; QVariant() means it is never stored.
        QTest::newRow("empty bosId counts") << false << "" << QVariant("") << "" << QVariant()
                                            << QStringList{"消息设置", "设备管理"};
        // Fixes the order too: the module's own rows come after "设备管理" and before "客服设置", which
        // the service value "2" switches on.
        QTest::newRow("module rows and service")
            << false << "" << QVariant() << "SettingsLine" << QVariant("2")
            << QStringList{"设备管理", "打印设置", "客服设置"};
        // A library name without a target adds no rows and does no harm, and the service value "0"
        // leaves "客服设置" out.
        QTest::newRow("service off") << false << "" << QVariant() << "NoSuchLine" << QVariant("0")
                                     << QStringList{"设备管理"};
    }
    void businessSetEnters()
    {
        QFETCH(bool, token);
        QFETCH(QString, rights);
        QFETCH(QVariant, bosId);
        QFETCH(QString, library);
        QFETCH(QVariant, serviceVal);
        QFETCH(QStringList, titles);
        QNClassRegistry::instance().registerClass<Target_SettingsLine>();
        auto &secure = platform::SecureStorage::instance();
        if (token)
            secure.write(QString::fromLatin1(AMUserTokenKey), QStringLiteral("enc"));
        else
            secure.remove(QString::fromLatin1(AMUserTokenKey));
        // Written in each row, also when empty, so that the rights of the row before do not
        // remain.
        QNUserDefaults::setEncryptStr(rights, QString::fromLatin1(AMJurisdictionKeys));
        // Removes the bosId of an earlier row first. Otherwise a row with a null bosId would not
        // test the case of one never stored.
        QNNetworkGlobal::sharedInstance().removeNetworkGlobalShopInfo();
        if (!bosId.isNull())
            QNNetworkGlobal::sharedInstance().setPid("1", bosId.toString(), "店", "", "s");
        QNUserDefaults::setStr(library, QString::fromLatin1(QNStaticLibraryName));
        // No record and a record with "0" are separate cases, so a null value removes the record
        // instead of writing one.
        if (serviceVal.isNull())
            QNUserDefaults::removeObjectForKey(QStringLiteral("KFUserInfoModel"));
        else
            QNUserDefaults::setDict({{"val", serviceVal}}, QStringLiteral("KFUserInfoModel"));
        const QVariant answer = CTMediator::sharedInstance()->performTarget(
            QStringLiteral("AMAccountManage"), QStringLiteral("BusinessSetEnters"), {}, false);
        QCOMPARE(titlesOf(answer), titles);
    }

    void finishedSignInOpensTheStoreListWithoutWayBack()
    {
        auto *root = new QWidget;
        QNNavigationViewController navigation(root);
        QNAccountManageRoutes::openStoreList(root);
        auto *list = qobject_cast<AMSelectAccountVC *>(navigation.topViewController());
        QVERIFY(list);
        // Asked in two ways: the page's own flag, and the answer the navigation controller gives
        // for that page.
        QVERIFY(list->fd_interactivePopDisabled());
        QVERIFY(QNNavigationViewController::isInteractivePopDisabled(list));
    }

    void pushWithoutSuperControllerDoesNothing()
    {
        const QVariant answer = CTMediator::sharedInstance()->performTarget(
            QStringLiteral("AMAccountManage"), QStringLiteral("PushToSelAccountViewController"), {}, false);
        // Without a superController there is no stack to push on, and the action answers with an
        // invalid variant.
        QVERIFY(!answer.isValid());
    }
};

// The pages are widgets, so this test needs the main with a GUI application.
QN_TEST_MAIN(tst_Target_AMAccountManage)
#include "tst_Target_AMAccountManage.moc"
