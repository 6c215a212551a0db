// The customer router target as the other modules and the workbench reach it: every opener of
// the mediator's categories arrives at its action and pushes the page that action names, with
// the whole dictionary, none of it or the fixed dictionary the action gives; the two actions
// the workbench's configuration names are the only ones a configured entry can start; the
// search takes its list type from the user's rights whatever was given; the groups action opens
// the tab page on its groups tab whatever was given; the tip pop-up and the detail answer with
// the missing-page toast while their pages are not part of the app.

#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_Goods.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "QNClassRegistry.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestToast.h"
#include "Target_VAVIrezorir_Customer.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {
// Every page name the target pushes: a stand-in page registered under each keeps what it was
// handed, so a test sees the page and its parameters as the pushed page would.
const QStringList kCustomerTargetPages{
    QStringLiteral("ECMyCustomerPageController"), QStringLiteral("ECMyCustomerViewController"),
    QStringLiteral("ECSettlementSelectCustomerViewController"), QStringLiteral("ECOpenMembersController"),
    QStringLiteral("ECOpenMembersResultController"), QStringLiteral("ECOpenMembersAddDataController"),
    QStringLiteral("ECSendCouponsPageController"), QStringLiteral("ECInviteCustomerViewController"),
    QStringLiteral("ECCustomerCluesViewController"), QStringLiteral("ECGuideTaskPageController"),
    QStringLiteral("ECGuideTaskCustomerPageController"), QStringLiteral("ECSendGoodsToCustomerController"),
    QStringLiteral("ECSearchCustomerViewController"), QStringLiteral("ECMyCustomerDetailViewController"),
};

class CustomerTargetPageDouble : public QWidget
{
    Q_OBJECT
public:
    Q_INVOKABLE CustomerTargetPageDouble() = default;
    QString registeredAs;
    QVariantMap handed;
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params)
    {
        handed = params;
        return params.keys();
    }
};
} // namespace

class tst_Target_VAVIrezorir_Customer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    CustomerTargetPageDouble *pushedPage() const
    {
        CustomerTargetPageDouble *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            page = nav()->isTransitionRunning() ? nullptr
                                                : qobject_cast<CustomerTargetPageDouble *>(nav()->topViewController());
            return page != nullptr;
        });
        return page;
    }

    static void registerDoubles()
    {
        for (const QString &name : kCustomerTargetPages) {
            QNClassRegistry::instance().registerClass(name, &CustomerTargetPageDouble::staticMetaObject, [name] {
                auto *page = new CustomerTargetPageDouble;
                page->registeredAs = name;
                return static_cast<QObject *>(page);
            });
        }
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        QNMediatorRegistration::registerMediatorModule();
        QNClassRegistry::instance().registerClass<Target_VAVIrezorir_Customer>();
        for (const QString &action : Target_VAVIrezorir_Customer::configurationActions())
            CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Customer"), action);
    }

    void cleanupTestCase()
    {
        for (const QString &name : kCustomerTargetPages)
            QNClassRegistry::instance().unregisterClass(name);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        registerDoubles();
        ECTestStore::actAsStore();
        QNTestToast::clearAll();
    }

    // ---- the openers of the other modules

    void openerReachesItsPage_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("page");
        // "all": the caller's keys arrive; "none": nothing does.
        QTest::addColumn<bool>("handsAll");

        QTest::newRow("list") << "goToECCustomer_CustomerList:parameter:" << "ECMyCustomerViewController" << false;
        QTest::newRow("clues") << "goToECCustomer_CustomerClues:parameter:" << "ECCustomerCluesViewController" << true;
        QTest::newRow("invite") << "goToECCustomer_InviteCustomer:parameter:" << "ECInviteCustomerViewController" << true;
        QTest::newRow("revisit") << "goToECCustomer_MaintenanceRevisit:parameter:" << "ECGuideTaskPageController" << false;
        QTest::newRow("task") << "goToECCustomer_MaintenanceTask:parameter:" << "ECGuideTaskPageController" << false;
        QTest::newRow("task customers") << "goToGuideTaskCustomerRevisit:params:" << "ECGuideTaskCustomerPageController" << true;
        QTest::newRow("task coupons") << "goToGuideTaskSendCoupons:params:" << "ECSendCouponsPageController" << true;
        QTest::newRow("task list") << "goToGuideTaskList:params:" << "ECGuideTaskPageController" << true;
        QTest::newRow("send goods") << "gotoECCustomer_SelectCustomer:parameter:" << "ECSendGoodsToCustomerController" << true;
        QTest::newRow("picker") << "selectCustomer:parameter:" << "ECSettlementSelectCustomerViewController" << true;
        QTest::newRow("members result") << "gotoOpenMembersResult:parameter:" << "ECOpenMembersResultController" << true;
        QTest::newRow("members data") << "gotoOpenMembersAddData:parameter:" << "ECOpenMembersAddDataController" << true;
    }

    void openerReachesItsPage()
    {
        QFETCH(QString, opener);
        QFETCH(QString, page);
        QFETCH(bool, handsAll);

        QVERIFY(CTMediator::sharedInstance()->respondsToAction(opener, 2));
        const QVariantMap given{{QStringLiteral("queryWid"), 1001}, {QStringLiteral("cyclicQuestId"), 77}};
        CTMediator::sharedInstance()->performAction(opener, {QVariant::fromValue<QObject *>(nav()->topViewController()), given});
        CustomerTargetPageDouble *pushed = pushedPage();
        QVERIFY(pushed);
        QCOMPARE(pushed->registeredAs, page);
        if (handsAll) {
            QCOMPARE(pushed->handed.value(QStringLiteral("queryWid")).toInt(), 1001);
            QCOMPARE(pushed->handed.value(QStringLiteral("cyclicQuestId")).toInt(), 77);
        } else {
            QVERIFY2(pushed->handed.isEmpty(), qPrintable(pushed->handed.keys().join(',')));
        }
    }

    void groupsActionOpensTheGroupsTabOnly()
    {
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToECCustomer_Maintenance_Group:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("selectIndex"), 0}, {QStringLiteral("customerListType"), 2}}});
        CustomerTargetPageDouble *pushed = pushedPage();
        QVERIFY(pushed);
        QCOMPARE(pushed->registeredAs, QStringLiteral("ECMyCustomerPageController"));
        QCOMPARE(pushed->handed, (QVariantMap{{QStringLiteral("selectIndex"), 1}}));
    }

    void searchTakesTheListTypeOfTheRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("listType");
        QTest::newRow("store-wide") << "zoDud#work.customermanage;zoDud#work.customermanage#all" << 2;
        QTest::newRow("guide") << "zoDud#work.mycustomer;zoDud#work.guider#all" << 1;
        QTest::newRow("no rights") << "" << 1;
    }

    void searchTakesTheListTypeOfTheRights()
    {
        QFETCH(QString, rights);
        QFETCH(int, listType);
        ECTestStore::actAsStore(rights);
        CTMediator::sharedInstance()->performAction(
            QStringLiteral("goToSearchCustomerManual:parameter:"),
            {QVariant::fromValue<QObject *>(nav()->topViewController()),
             QVariantMap{{QStringLiteral("customerListType"), 7}, {QStringLiteral("from"), 3},
                         {QStringLiteral("searchKey"), QStringLiteral("张")}}});
        CustomerTargetPageDouble *pushed = pushedPage();
        QVERIFY(pushed);
        QCOMPARE(pushed->registeredAs, QStringLiteral("ECSearchCustomerViewController"));
        QCOMPARE(pushed->handed.value(QStringLiteral("customerListType")).toInt(), listType);
        QCOMPARE(pushed->handed.value(QStringLiteral("from")).toInt(), 0);
        QCOMPARE(pushed->handed.value(QStringLiteral("searchKey")).toString(), QStringLiteral("张"));
    }

    // ---- names from configuration

    void configurationReachesOnlyItsTwoActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("page");
        QTest::newRow("my customers") << "MyCustomer" << "ECMyCustomerPageController";
        QTest::newRow("customer management") << "CustomerManage" << "ECMyCustomerViewController";
        // Reachable from inside the app, never from a configured entry.
        QTest::newRow("search") << "SearchCustomerManual" << "";
        QTest::newRow("recharge") << "recharge" << "";
        QTest::newRow("list") << "CustomerList" << "";
    }

    void configurationReachesOnlyItsTwoActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, page);
        // As the workbench hands a "dispenseModules" entry on.
        const QVariantMap entry{{QStringLiteral("frameWorkAction"), QStringLiteral("dispenseModules:parameter:")},
                                {QStringLiteral("target"), QStringLiteral("VAVIrezorir_Customer")},
                                {QStringLiteral("action"), action},
                                {QStringLiteral("customerListType"), 2}};
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(QStringLiteral("dispenseModules:parameter:"),
                                                    {QVariant::fromValue<QObject *>(root), entry});
        if (page.isEmpty()) {
            // Refused at once: nothing is pushed, nothing starts to be.
            QVERIFY(!nav()->isTransitionRunning());
            QCOMPARE(nav()->topViewController(), root);
            return;
        }
        CustomerTargetPageDouble *pushed = pushedPage();
        QVERIFY(pushed);
        QCOMPARE(pushed->registeredAs, page);
        QCOMPARE(pushed->handed.value(QStringLiteral("customerListType")).toInt(), 2);
    }

    // ---- pages not part of the app

    void tipPopUpAnswersWithTheMissingPage()
    {
        CTMediator_VAVIrezorir_Goods::showCustomer_TipInfoPop(QVariantMap{{QStringLiteral("cyclicQuestId"), 9}});
        QVERIFY(QNTestToast::appears(CTMediator::kFallbackMessage));
    }

    void detailWithoutItsPageAnswersWithTheFallback()
    {
        Target_VAVIrezorir_Customer::setDetailOpener({});
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECCustomer_CoustomerDetail:parameter:"),
                                                    {QVariant::fromValue<QObject *>(root),
                                                     QVariantMap{{QStringLiteral("customerWid"), 1001}}});
        QTRY_VERIFY(!nav()->isTransitionRunning() && qobject_cast<CTMediatorFallbackPage *>(nav()->topViewController()));
    }

    void detailGoesThroughTheRelationCheck()
    {
        QWidget *checkedFrom = nullptr;
        QVariant checkedWid;
        Target_VAVIrezorir_Customer::setDetailOpener([&](QWidget *from, const QVariant &wid) {
            checkedFrom = from;
            checkedWid = wid;
        });
        QWidget *root = nav()->topViewController();
        CTMediator::sharedInstance()->performAction(QStringLiteral("goToECCustomer_CoustomerDetail:parameter:"),
                                                    {QVariant::fromValue<QObject *>(root),
                                                     QVariantMap{{QStringLiteral("customerWid"), QStringLiteral("1001")}}});
        Target_VAVIrezorir_Customer::setDetailOpener({});
        QCOMPARE(checkedFrom, root);
        QCOMPARE(checkedWid.toString(), QStringLiteral("1001"));
    }
};

QN_TEST_MAIN(tst_Target_VAVIrezorir_Customer)
#include "tst_Target_VAVIrezorir_Customer.moc"
